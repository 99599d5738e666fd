/*
 * Builds the quick selection window from a table of process buttons and a short list of command
 * buttons. The constructor places each process button on its tab in table order, then stacks the
 * commands at the right and continues the same keyboard order. It sets no click handlers; other
 * code finds a process button through CmdCWhat by its process number, and the table through
 * QuickProcessButtons.
 */
#include "shell/Frm_StartFast.h"

#include "shell/FormNames.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {
// The first number has to be one of the indices that CmdCWhat is created with, so a new process
// needs an entry in both places. The second is the tab, 0 to 4.
constexpr QuickProcessButton kButtons[] = {
    {1, 0, "Water &Demineralization", 121},
    {9, 0, "Demineralized Water &Polishing", 122},
    {6, 0, "Cond&ensate Polishing", 130},
    {7, 0, "Re&verse Osmosis Permeate Demineralization", 123},
    {2, 1, "Water &Softening on SAC (Na-cycle)", 124},
    {10, 1, "Water Softening on &WAC (H-cycle)", 125},
    {11, 1, "&Brackish Water Softening on WAC (H/Na-cycle)", 126},
    {3, 2, "Water De&alkalization on WAC (H-cycle)", 127},
    {4, 2, "Water Deal&kalization on SBA (Cl-cycle)", 128},
    {5, 2, "Water Dealkali&zation (WAC-H) && Softening (SAC-Na)", 129},
    {15, 3, "Boron Re&moval with boron specific resin", 135},
    {8, 3, "&Nitrate Removal on SBA (Cl-cycle)", 131},
    {18, 3, "Arsen&ic removal", 138},
    {19, 3, "Perchlo&rate removal", 139},
    {13, 4, "Electro-Plating rinse water rec&ycling", 132},
    {14, 4, "Organic Remova&l on SBA Scavenger (Cl-cycle)", 134},
};
}  // namespace

// The span points to static data, so it stays valid as long as the program runs.
std::span<const QuickProcessButton> QuickProcessButtons() { return kButtons; }

// The logo path is only put together here; the file is neither opened nor checked.
Frm_StartFast::Frm_StartFast(ui::Ui& ui, const fs::path& pictureFolder)
    : Form(ui, form::Frm_StartFast), logo_(pictureFolder / "logosmall.png") {
  SetCaption("Quick Process Selection");
  SetBorderStyle(3);
  SetClientSize(9480, 5520);

  SSTab1.Move(120, 120, 6600, 4200);
  SSTab1.SetTabs(5);
  SSTab1.SetTabsPerRow(5);
  const char* tabs[] = {"Demineralization", "Softening", "Dealkalization", "Water remediation", "Others"};
  for (int t = 0; t < 5; ++t) SSTab1.SetTabCaption(t, tabs[t]);

  // One row counter per tab. The fourth button of a tab starts at 600 + 3 * 780 = 2940 and ends at
  // 3540; a fifth would end at 4320, past the tab control's height of 4200.
  int row[5] = {};
  int tabIndex = 1;
  for (const QuickProcessButton& b : QuickProcessButtons()) {
    ui::CommandButton& button = CmdCWhat(b.Process);
    button.SetContainer(&SSTab1, b.Tab);
    button.Move(360, 600 + row[b.Tab]++ * 780, 5880, 600);
    button.SetCaption(b.Caption);
    button.SetMousePointer(ui::pointer::ArrowQuestion);
    button.SetHelpContextID(b.HelpTopic);
    button.SetTabIndex(tabIndex++);
  }
  // Enter starts process 1 unless another button has the focus.
  CmdCWhat(1).SetDefault(true);

  PicPlenzo.Move(6900, 120, 2460, 1080);
  PicPlenzo.SetBorderStyle(0);
  PicPlenzo.SetTabStop(false);

  Check1.Move(6900, 1320, 2460, 300);
  Check1.SetCaption("Hide at next start-up");
  Check1.SetVisible(false);

  struct Cmd {
    ui::CommandButton& Button;
    const char* Caption;
  };
  // The entries hold references, so the loop changes the form's own buttons. They follow the 16
  // process buttons with tab indices 17 to 20. The last one ends at 1800 + 3 * 615 + 495 = 4140,
  // within Shape1, which runs from 1740 to 4260.
  Cmd commands[] = {{CmdHelp, "&Help "}, {CmdOpen, "&Open file"}, {CmdCurr, "Change c&urrency"}, {CmdClose, "&Close"}};
  int top = 1800;
  for (Cmd& c : commands) {
    c.Button.Move(6900, top, 2460, 495);
    c.Button.SetCaption(c.Caption);
    c.Button.SetTabIndex(tabIndex++);
    top += 615;
  }

  Shape1.Move(6840, 1740, 2580, 2520);

  Frame2(0).Move(120, 4440, 9240, 960);
  Frame2(0).SetCaption("");
  Label3(0).SetContainer(&Frame2(0));
  Label3(0).Move(120, 180, 9000, 660);
  Label3(0).SetWordWrap(true);
  Label3(0).SetCaption(
      "This screen offers to your choice a quick way to start with a Plenzo design. Just click the tab "
      "corresponding to your selection.");
}

}  // namespace plz::shell
