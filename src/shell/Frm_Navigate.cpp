/*
 * Lays out the navigation window from one table of buttons. The constructor walks the table once
 * and derives each button's container, row and place in the keyboard order from it, so the order
 * of the table is the order on screen. Other code reaches a button by its CmdNavig index, which is
 * independent of that order. The tooltip of the tab control is set at the end and again whenever
 * RefreshTabToolTip is called.
 */
#include "shell/Frm_Navigate.h"

#include "shell/FormNames.h"

namespace plz::shell {

namespace {

// Index is the element of CmdNavig and has to stay below kButtons; it need not follow the row
// order, as 24 closes the second tab and 18 stands after 20. In a caption, two ampersands show as
// one.
struct NavButton {
  int Index;
  int Tab;  // -1: outside the tabs
  const char* Caption;
};

// Tab by tab, top to bottom.
constexpr NavButton kNavButtons[] = {
    {0, 0, "Feed water analysis"},
    {1, 0, " Regeneration system && Layout"},
    {2, 0, " Plant capacity && degasifier "},
    {3, 0, "Outlet water quality requirements"},
    {4, 0, " Regeneration parameters"},
    {5, 0, " Tarvon resins selection"},
    {6, 0, "Polishing stage parameters"},
    {7, 0, " Existing plant parameters"},
    {8, 1, " Plant diagram"},
    {9, 1, " Performance design results"},
    {10, 1, " Mechanical design results"},
    {11, 1, " Regeneration flow sheet"},
    {12, 1, " H/OH effluents balance"},
    {13, 1, "Polishing design results"},
    {14, 1, "Polishing regeneration flow sheet"},
    {24, 1, "Edit saved results"},
    {16, 2, "CALCULATE"},
    {17, 2, "Run same design with different feed water"},
    {19, 2, "Change vessel(s) diameter"},
    {20, 2, "Final resin volumes fine tune"},
    {18, 2, " Modify regeneration parameter(s)"},
    {22, 2, "Change design Bv/h (gpm/ft3)"},
    {21, 2, "Change C/A volume ratio in MB"},
    {23, 2, "Custom vessel(s) fine tuning"},
    {15, -1, "Calculate same"},
};

constexpr const char* kTabToolTips[] = {"Feed data input", "Design result pages edition",
                                        "Start calculate process & Customize section"};

constexpr int kClientWidth = 2520;
constexpr int kButtonTop = 480;
// Rows are 555 + 60 = 615 apart. The eighth button of a tab starts at 480 + 7 * 615 = 4785 and
// ends at 5340, inside the background shape, which ends at 420 + 5640 = 6060.
constexpr int kButtonHeight = 555;
constexpr int kButtonGap = 60;

}  // namespace

Frm_Navigate::Frm_Navigate(ui::Ui& ui) : Form(ui, form::Frm_Navigate) {
  SetCaption("Menu");
  SetBorderStyle(4);
  SetClientSize(kClientWidth, 6480);

  Shape1.Move(0, 0, kClientWidth, 6480);
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(ui::Rgb(230, 238, 247));
  Label1(0).Move(60, 60, 1560, 255);
  Label1(0).SetFontBold(true);
  Label1(0).SetCaption("Navigation menu");
  LblHelp.Move(1740, 45, 240, 255);
  LblHelp.SetAlignment(2);
  LblHelp.SetFontBold(true);
  LblHelp.SetForeColor(ui::Rgb(255, 255, 255));
  LblHelp.SetBackColor(ui::Rgb(0, 0, 255));
  LblHelp.SetCaption("?");
  LblHelp.SetToolTipText("Click to have help about these items");

  SSTab1.Move(0, 360, kClientWidth, 6120);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);
  // Two lines of the small tab font, so "CALC & CUSTOMIZE" shows whole.
  SSTab1.SetTabHeight(420);
  SSTab1.SetFontSize(7.5);
  SSTab1.SetTabCaption(0, "INPUT");
  SSTab1.SetTabCaption(1, "RESULTS");
  SSTab1.SetTabCaption(2, "CALC && CUSTOMIZE");
  Shape2.SetContainer(&SSTab1, 0);
  Shape2.Move(45, 420, kClientWidth - 90, 5640);
  Shape3.SetContainer(&SSTab1, 1);
  Shape3.Move(45, 420, kClientWidth - 90, 5640);
  Shape5.SetContainer(&SSTab1, 2);
  Shape5.Move(45, 420, kClientWidth - 90, 5640);
  // Sets off the first row of the third tab: it spans 420 to 1095, around the CALCULATE button at
  // 480 to 1035. The second row starts right at its lower edge.
  Shape6.SetContainer(&SSTab1, 2);
  Shape6.Move(45, 420, kClientWidth - 90, 675);

  // The hidden "Calculate same" button stands first in the tab order.
  int row[3] = {};
  SSTab1.SetTabIndex(1);
  int tabIndex = 2;
  for (const NavButton& b : kNavButtons) {
    ui::CommandButton& button = CmdNavig(b.Index);
    button.SetCaption(b.Caption);
    // This branch has to leave the loop before row is used, because a Tab of -1 would index
    // outside the array. Left 2640 lies beyond the client width of 2520, so the button is out of
    // sight.
    if (b.Tab < 0) {
      button.Move(2640, 600, 1800, kButtonHeight);
      button.SetTabIndex(0);
      continue;
    }
    button.SetContainer(&SSTab1, b.Tab);
    button.Move(105, kButtonTop + row[b.Tab]++ * (kButtonHeight + kButtonGap), kClientWidth - 210, kButtonHeight);
    // Counting starts at 2, after the 0 of the button outside the tabs and the 1 of the tab
    // control.
    button.SetTabIndex(tabIndex++);
  }
  CmdNavig(16).SetFontSize(12);
  CmdNavig(16).SetFontBold(true);
  RefreshTabToolTip();
}

// Reads the selected tab from the control, so it has to run again after a change of tab. A tab
// number outside 0 to 2 leaves the old tooltip in place.
void Frm_Navigate::RefreshTabToolTip() {
  const int tab = SSTab1.Tab();
  if (tab >= 0 && tab < 3) SSTab1.SetToolTipText(kTabToolTips[tab]);
}

}  // namespace plz::shell
