#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

// A small modal question dialog written the way windows of the program are written: controls as
// members, design state and handlers in the constructor, an answer field that outlives Unload.
class Frm_Ask : public ui::Form {
 public:
  explicit Frm_Ask(ui::Ui& ui) : Form(ui, "Frm_Ask") {
    SetCaption("Question");
    SetClientSize(4500, 1800);
    SetBorderStyle(3);
    Label1(0).SetForeColor(ui::Rgb(255, 0, 0));
    Label1(0).SetFontBold(true);
    CmdYes.SetCaption("Yes");
    CmdYes.SetDefault(true);
    CmdNo.SetCaption("No");
    CmdNo.SetCancel(true);
    CmdHelp.SetCaption("&Cancel");
    CmdHelp.SetVisible(false);

    On().Activate = [this] {
      if (CmdNo.Default()) {
        CmdNo.SetFocus();
      } else {
        CmdYes.SetFocus();
      }
    };
    CmdNo.On().Click = [this](int) { Answer(1); };
    CmdYes.On().Click = [this](int) { Answer(2); };
    CmdHelp.On().Click = [this](int) {
      if (CmdHelp.Caption() == "Help") {
        TheUi().ShowHelp(HelpTopic);
      } else {
        Answer(3);
      }
    };
  }

  // Shows the question modally and returns the button pressed.
  int Ask(const std::string& line1, const std::string& line2) {
    Label1(0).SetCaption(line1);
    Label1(1).SetCaption(line2);
    Show(true);
    Unload();
    return Pressed;
  }

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 1);
  ui::CommandButton& CmdYes = Add<ui::CommandButton>("CmdYes");
  ui::CommandButton& CmdNo = Add<ui::CommandButton>("CmdNo");
  ui::CommandButton& CmdHelp = Add<ui::CommandButton>("CmdHelp");
  int Pressed = 0;
  int HelpTopic = 0;

 private:
  void Answer(int code) {
    Pressed = code;
    Hide();
  }
};

class DialogTest : public ::testing::Test {
 protected:
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_Ask& ask = ui.AddForm<Frm_Ask>();
};

TEST_F(DialogTest, KeysAndButtonsGiveTheAnswer) {
  struct Case {
    const char* name;
    bool noIsDefault;
    std::function<void(Frm_Ask&)> user;
    int answer;
  };
  const std::vector<Case> cases = {
      {"Enter on Yes", false, [](Frm_Ask& f) { f.UserKey(ui::key::Return); }, 2},
      {"Enter with No as default", true, [](Frm_Ask& f) { f.UserKey(ui::key::Return); }, 1},
      {"Escape", false, [](Frm_Ask& f) { f.UserKey(ui::key::Escape); }, 1},
      {"click Yes", true, [](Frm_Ask& f) { f.CmdYes.UserClick(); }, 2},
      {"space on the focused button", true, [](Frm_Ask& f) { f.UserKey(ui::key::Space); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.noIsDefault) ask.CmdNo.SetDefault(true);  // loads the dialog before it is shown
    backend.WhenModal("Frm_Ask", [&] { c.user(ask); });
    EXPECT_EQ(ask.Ask("Replace the file?", ""), c.answer);
    EXPECT_FALSE(ask.Loaded());
    EXPECT_EQ(ask.Pressed, c.answer);   // kept after the unload
    EXPECT_TRUE(ask.CmdYes.Default());  // the next load starts from the design state
    ask.Unload();
  }
}

TEST_F(DialogTest, AHelpButtonKeepsTheDialogOpen) {
  ask.CmdHelp.SetCaption("Help");
  ask.CmdHelp.SetVisible(true);
  ask.HelpTopic = 340;
  backend.WhenModal("Frm_Ask", [&] { ask.CmdHelp.UserClick(); });
  backend.WhenModal("Frm_Ask", [&] {
    EXPECT_TRUE(ask.IsShown());
    ask.CmdYes.UserClick();
  });
  EXPECT_EQ(ask.Ask("Too much silica", ""), 2);
  EXPECT_EQ(backend.HelpTopics(), (std::vector<int>{340}));
}

}  // namespace
}  // namespace plz::test
