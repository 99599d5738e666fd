#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

// A reference page: a name box on the window, three boxes in a frame below it, a title list
// beside the last of them, and "<" and ">" at the bottom.
class Frm_Boxes : public ui::Form {
 public:
  explicit Frm_Boxes(ui::Ui& ui) : Form(ui, "Frm_Boxes") {
    SetClientSize(8000, 6000);
    CmdNext.Move(6500, 5400, 900, 435);
    CmdBack.Move(5400, 5400, 900, 435);
    Text1(0).Move(2400, 120, 4800, 315);
    Frame2.Move(120, 600, 7200, 4500);
    for (int k = 1; k <= 3; ++k) {
      Text1(k).SetContainer(&Frame2);
      Text1(k).Move(2280, 480 * k, 3000, 315);
    }
    Combo2.SetContainer(&Frame2);
    Combo2.Move(5400, 1440, 900, 315);
  }
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 3);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ComboBox& Combo2 = Add<ui::ComboBox>("Combo2");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
};

class TabOrderTest : public ::testing::Test {
 protected:
  TabOrderTest() { ReportScriptFailures(backend); }
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_Boxes& f = ui.AddForm<Frm_Boxes>();
};

TEST_F(TabOrderTest, ReadingOrderGoesByRowsThenLeftToRightAndContainersFirst) {
  EXPECT_TRUE(ui::ReadsBefore(f.Text1(0), f.Text1(1))) << "the box on the window above the frame's";
  EXPECT_FALSE(ui::ReadsBefore(f.Text1(1), f.Text1(0)));
  EXPECT_TRUE(ui::ReadsBefore(f.Text1(3), f.Combo2)) << "side by side: the left one";
  EXPECT_TRUE(ui::ReadsBefore(f.Text1(3), f.CmdBack));
  EXPECT_TRUE(ui::ReadsBefore(f.CmdBack, f.CmdNext));
  EXPECT_TRUE(ui::ReadsBefore(f.Frame2, f.Text1(1))) << "a frame before what it holds";
}

TEST_F(TabOrderTest, TabIndexesInReadingOrderHaveNoFault) {
  int tab = 0;
  for (int k = 0; k <= 3; ++k) f.Text1(k).SetTabIndex(tab++);
  f.Combo2.SetTabIndex(tab++);
  f.CmdBack.SetTabIndex(tab++);
  f.CmdNext.SetTabIndex(tab++);
  f.Show();
  EXPECT_EQ(ui::TabOrderFaults(f), std::vector<std::string>{});
}

TEST_F(TabOrderTest, ControlsNeverGivenATabIndexFollowThoseGivenOne) {
  // Only the boxes numbered, from 0: the buttons, made after the first box, come after the last.
  for (int k = 0; k <= 3; ++k) f.Text1(k).SetTabIndex(k);
  f.Show();
  std::vector<std::string> order;
  for (const ui::Control* c : f.TabOrder()) order.push_back(c->FullName());
  EXPECT_EQ(order,
            (std::vector<std::string>{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Combo2", "CmdBack", "CmdNext"}));
  EXPECT_EQ(ui::TabOrderFaults(f), std::vector<std::string>{});
}

TEST_F(TabOrderTest, AButtonBetweenTheBoxesAndABoxOutOfOrderAreFaults) {
  // The buttons at the first box's index come right after it, so a blank typed there turns the page.
  f.CmdBack.SetTabIndex(0);
  f.CmdNext.SetTabIndex(0);
  f.Text1(0).SetTabIndex(0);
  f.Text1(1).SetTabIndex(1);
  f.Text1(3).SetTabIndex(2);
  f.Text1(2).SetTabIndex(3);
  f.Show();
  EXPECT_EQ(ui::TabOrderFaults(f), (std::vector<std::string>{
                                       "Frm_Boxes.CmdBack: Tab from Text1(0) reaches it before Text1(1)",
                                       "Frm_Boxes.CmdNext: Tab from Text1(0) reaches it before Text1(1)",
                                       "Frm_Boxes.Text1(2): Tab from Text1(3) reaches it, but it reads before that box",
                                   }));
}

TEST_F(TabOrderTest, PuttingTheTabOrderInReadingOrderFollowsThePlacesNotTheMaking) {
  // The last box of the frame moved above the others, and ">" left of "<".
  f.Text1(3).Move(2280, 120, 3000, 315);
  f.Combo2.Move(5400, 120, 900, 315);
  f.CmdNext.Move(4300, 5400, 900, 435);
  ui::PutTabOrderInReadingOrder(f);
  f.Show();
  std::vector<std::string> order;
  for (const ui::Control* c : f.TabOrder()) order.push_back(c->FullName());
  EXPECT_EQ(order,
            (std::vector<std::string>{"Text1(0)", "Text1(3)", "Combo2", "Text1(1)", "Text1(2)", "CmdNext", "CmdBack"}));
  EXPECT_EQ(ui::TabOrderFaults(f), std::vector<std::string>{});
}

// A units page: a name box, a group of three units in a frame, and ">".
class Frm_Units : public ui::Form {
 public:
  explicit Frm_Units(ui::Ui& ui) : Form(ui, "Frm_Units") {
    SetClientSize(6000, 4000);
    Text1.Move(120, 120, 3000, 315);
    Frame1.Move(120, 600, 4000, 1500);
    for (int k = 0; k <= 2; ++k) {
      OptUnit(k).SetContainer(&Frame1);
      OptUnit(k).Move(240, 300 + 330 * k, 3000, 285);
    }
    CmdNext.Move(4800, 3400, 900, 435);
  }
  ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::OptionButton>& OptUnit = AddArray<ui::OptionButton>("OptUnit", 0, 2);
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
};

// Tab and Shift+Tab enter an option group at its chosen option and leave it at the next stop;
// a group with nothing chosen is walked option by option.
TEST(OptionGroupTabTest, TabEntersAGroupAtItsChosenOption) {
  ui::HeadlessBackend backend;
  ReportScriptFailures(backend);
  ui::Ui ui{backend};
  Frm_Units& f = ui.AddForm<Frm_Units>();
  f.Show();
  auto walk = [&](bool back, int steps) {
    std::vector<std::string> seen;
    for (int k = 0; k < steps; ++k) {
      if (back) f.UserBackTab();
      else f.UserTab();
      seen.push_back(f.ActiveControl() ? f.ActiveControl()->FullName() : "(none)");
    }
    return seen;
  };
  f.Text1.SetFocus();
  EXPECT_EQ(walk(false, 4), (std::vector<std::string>{"OptUnit(0)", "OptUnit(1)", "OptUnit(2)", "CmdNext"}))
      << "nothing chosen";
  f.OptUnit(2).SetValue(true);
  f.Text1.SetFocus();
  EXPECT_EQ(walk(false, 3), (std::vector<std::string>{"OptUnit(2)", "CmdNext", "Text1"}));
  EXPECT_EQ(walk(true, 3), (std::vector<std::string>{"CmdNext", "OptUnit(2)", "Text1"}));
  f.OptUnit(1).SetValue(true);
  f.CmdNext.SetFocus();
  EXPECT_EQ(walk(true, 2), (std::vector<std::string>{"OptUnit(1)", "Text1"}));
  // The chosen option disabled: the others are the group's stops again.
  f.OptUnit(1).SetEnabled(false);
  f.Text1.SetFocus();
  EXPECT_EQ(walk(false, 3), (std::vector<std::string>{"OptUnit(0)", "OptUnit(2)", "CmdNext"}));
}

}  // namespace
}  // namespace plz::test
