/*
 * Runs an Application that was given no UI backend and drives its forms, message boxes and clock
 * through Headless(). A second test keeps two such programs side by side and checks that captions
 * and time do not leak between them.
 */
#include <gtest/gtest.h>

#include "results/ResultBook.h"
#include "shell/Application.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

class Frm_Small : public ui::Form {
 public:
  // Lbl is initialised before this body runs, so its caption can be set here.
  explicit Frm_Small(ui::Ui& ui) : Form(ui, "Frm_Small") { Lbl.SetCaption("x"); }
  ui::Label& Lbl = Add<ui::Label>("Lbl");
};

TEST(ApplicationUi, WithoutABackendTheProgramRunsHeadless) {
  TempFolder tmp;
  results::ResultBook book;
  shell::Application app({tmp / "plenzo", {}}, book);
  ASSERT_NE(app.Headless(), nullptr);
  auto& f = app.Ui().AddForm<Frm_Small>();
  // The lookup ignores case: "frm_small" finds the form named "Frm_Small".
  EXPECT_EQ(app.Ui().FindForm("frm_small"), &f);
  app.Headless()->AnswerMessageBox(ui::mb::OK);
  EXPECT_EQ(app.Ui().MsgBox(f.Lbl.Caption()), ui::mb::OK);
  app.Headless()->Advance(1000);
  EXPECT_EQ(app.Ui().NowMs(), 1000);
}

TEST(ApplicationUi, TwoApplicationsShareNothing) {
  TempFolder tmp;
  results::ResultBook bookA, bookB;
  shell::Application a({tmp / "a", {}}, bookA);
  shell::Application b({tmp / "b", {}}, bookB);
  a.Ui().AddForm<Frm_Small>().Lbl.SetCaption("changed");
  auto& other = b.Ui().AddForm<Frm_Small>();
  EXPECT_EQ(other.Lbl.Caption(), "x");
  a.Headless()->Advance(500);
  EXPECT_EQ(b.Ui().NowMs(), 0);
}

}  // namespace
}  // namespace plz::test
