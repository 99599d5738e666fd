#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WindowScans.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::scenario {
namespace {

// A result window in small: a column of names against a column of figures in a frame, a text
// box on a tab page, and a button the scan does not read.
class Frm_ResultSmall : public ui::Form {
 public:
  explicit Frm_ResultSmall(ui::Ui& ui, std::string name = "Frm_ResultSmall") : Form(ui, std::move(name)) {
    for (int k = 0; k < 3; ++k) {
      Names(k).SetCaption("Flow");
      Names(k).SetContainer(&Frame1);
      Names(k).Move(120, 300 + 300 * k);
      Figures(k).SetCaption("12.5");
      Figures(k).SetContainer(&Frame1);
      Figures(k).Move(2000, 300 + 300 * k);
    }
    SSTab1.SetTabs(2);
    TxtNote.SetContainer(&SSTab1, 0);
    TxtNote.SetText("1.5");
  }
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Names = AddArray<ui::Label>("Names", 0, 2);
  ui::ControlArray<ui::Label>& Figures = AddArray<ui::Label>("Figures", 0, 2);
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  ui::TextBox& TxtNote = Add<ui::TextBox>("TxtNote");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
};

class WindowScansTest : public ::testing::Test {
 protected:
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_ResultSmall& form = ui.AddForm<Frm_ResultSmall>();
  WindowScans scans;
  void SetUp() override { form.Load(); }
};

// A window is read as changed at its first scan and after any change a scan of it reads, once.
TEST_F(WindowScansTest, EveryChangeTheScanReadsCountsOnce) {
  struct Case {
    const char* What;
    std::function<void(Frm_ResultSmall&)> Change;
  };
  const std::vector<Case> cases = {
      {"a label's caption", [](Frm_ResultSmall& f) { f.Names(1).SetCaption(""); }},
      {"a figure's caption, same length", [](Frm_ResultSmall& f) { f.Figures(2).SetCaption("12.6"); }},
      {"a text box's text", [](Frm_ResultSmall& f) { f.TxtNote.SetText("NaN"); }},
      {"a label hidden", [](Frm_ResultSmall& f) { f.Figures(0).SetVisible(false); }},
      {"its frame hidden", [](Frm_ResultSmall& f) { f.Frame1.SetVisible(false); }},
      {"another tab page", [](Frm_ResultSmall& f) { f.SSTab1.SetTab(1); }},
      {"a label moved across", [](Frm_ResultSmall& f) { f.Names(0).SetLeft(2500); }},
      {"a label moved down", [](Frm_ResultSmall& f) { f.Names(2).SetTop(2000); }},
      {"a label in another frame", [](Frm_ResultSmall& f) { f.Names(1).SetContainer(&f.Frame2); }},
  };
  EXPECT_FALSE(scans.Unchanged(form));
  EXPECT_TRUE(scans.Unchanged(form));
  for (const Case& c : cases) {
    c.Change(form);
    EXPECT_FALSE(scans.Unchanged(form)) << c.What;
    EXPECT_TRUE(scans.Unchanged(form)) << c.What;
  }
}

// What the scan does not read leaves the window as it was: a button, a caption set to its own
// text, another window.
TEST_F(WindowScansTest, WhatTheScanDoesNotReadLeavesItUnchanged) {
  auto& other = ui.AddForm<Frm_ResultSmall>("Frm_ResultOther");
  other.Load();
  EXPECT_FALSE(scans.Unchanged(form));
  EXPECT_FALSE(scans.Unchanged(other));
  form.CmdNext.SetCaption("Next >");
  form.CmdNext.SetVisible(false);
  form.Figures(1).SetCaption("12.5");
  other.Figures(1).SetCaption("");
  EXPECT_TRUE(scans.Unchanged(form));
  EXPECT_FALSE(scans.Unchanged(other));
}

}  // namespace
}  // namespace plz::scenario
