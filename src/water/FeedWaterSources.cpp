// The sources frame, the condensate frame and the permeate box of the feed-water window.
#include <cmath>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/CommandNames.h"
#include "ui/Ui.h"
#include "water/Frm_FeedWaTer.h"

namespace plz::water {

namespace {

// Heights of Frame3: folded it shows the line of options, at table height the whole table. The
// lowest control in it is Frame4, which ends at 680 + 1470 = 2150, so a row added below needs a
// larger kTableHeight.
constexpr int kFoldedHeight = 665;
constexpr int kTableHeight = 2200;

// One row of the condensate frame. Box is the index in Text6; Caption is -1 and Text null for a
// row without a caption of its own.
struct CondensateRow {
  int Box;
  int Caption;    // Label30
  int UnitLabel;  // Label32, -1 for none
  const char* Text;
};
// In the order the boxes are visited.
constexpr CondensateRow kCondensateRows[] = {
    {0, 0, -1, "pH"},
    {1, 1, 0, "Temperature"},
    {2, -1, 1, nullptr},
    {3, 2, 2, "Conductivity"},
    {4, 3, 3, "or   TDS as NaCl"},
    {7, 4, 4, "Silica as SiO2"},
    {8, 5, 5, "Suspended material"},
    {5, 6, 6, "Total cations"},
    {6, 7, 7, "Total anions *"},
};
// Indexed by UnitLabel, not by row or box. These are the metric texts; ShowCondensateFrame
// replaces entries 3 to 7 on the labels when US units are in use.
constexpr const char* kCondensateUnits[8] = {"°C", "°F", "µS/cm at 25°C", "mg/l", "mg/l", "mg/l", "meq/l", "meq/l"};

}  // namespace

// Lays out the table of sources, the help panel over it and the frame for editing sources.
// Everything starts in the state of a single feed, with the source columns disabled; ChooseSources
// opens them for a mixture.
void Frm_FeedWaTer::DesignSources() {
  // The table lies wholly below the folded height, so that the folded frame shows the line of
  // the two options alone: headings, flows, shares, condensate boxes, then the totals.
  constexpr int kHeadingTop = 720, kFlowTop = 1000, kShareTop = 1350, kCheckTop = 1720;
  constexpr int kFirstColumn = 820, kColumnStep = 460, kColumnWidth = 420;
  // The totals start right after the last source column: 820 + 5 x 460 = 3120, with their units at
  // 3660. Raising kMaxSources pushes both to the right, so the frame's width has to be checked
  // too.
  constexpr int kTotalLeft = kFirstColumn + kMaxSources * kColumnStep, kTotalUnitLeft = kTotalLeft + 540;
  Label23(0).SetCaption("Source");
  Label23(0).SetContainer(&Frame3);
  Label23(0).Move(120, kHeadingTop, 680, 255);
  Label24(1).SetCaption("m3/h");
  Label25(1).SetCaption("%");
  Label24(1).SetContainer(&Frame3);
  Label24(1).Move(120, kFlowTop + 30, 680, 255);
  Label25(1).SetContainer(&Frame3);
  Label25(1).Move(120, kShareTop + 30, 680, 255);
  for (int k = 1; k <= kMaxSources; ++k) {
    const int left = kFirstColumn + (k - 1) * kColumnStep;
    Label23(k).SetCaption(std::to_string(k));
    Label23(k).SetContainer(&Frame3);
    Label23(k).Move(left, kHeadingTop, kColumnWidth, 255);
    Label23(k).SetAlignment(2);
    Text3(k).SetContainer(&Frame3);
    Text3(k).Move(left, kFlowTop, kColumnWidth, 315);
    Text5(k).SetContainer(&Frame3);
    Text5(k).Move(left, kShareTop, kColumnWidth, 315);
    Check3(k).SetContainer(&Frame3);
    Check3(k).Move(left + (kColumnWidth - 255) / 2, kCheckTop, 255, 255);
    // Only sources from the second on can be marked as a condensate; the first one's check box is
    // laid out with the rest and hidden after the loop.
    if (k > 1) Check3(k).SetToolTipText("Check if source is a condensate");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label23(k), &Text3(k), &Text5(k), &Check3(k)}) {
      c->SetEnabled(false);
    }
  }
  Check3(1).SetVisible(false);
  Label27.SetCaption("Total");
  Label27.SetContainer(&Frame3);
  Label27.Move(kTotalLeft, kHeadingTop, 520, 255);
  Label24(0).SetCaption("m3/h");
  Label25(0).SetCaption("%");
  Label24(0).SetContainer(&Frame3);
  Label25(0).SetContainer(&Frame3);
  Label26(0).SetContainer(&Frame3);
  Label26(1).SetContainer(&Frame3);
  Label26(0).Move(kTotalLeft, kFlowTop + 30, 520, 255);
  Label26(1).Move(kTotalLeft, kShareTop + 30, 520, 255);
  Label24(0).Move(kTotalUnitLeft, kFlowTop + 30, 390, 255);  // inside the frame's border
  Label25(0).Move(kTotalUnitLeft, kShareTop + 30, 390, 255);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label24(0), &Label25(0), &NberSources}) {
    c->SetEnabled(false);
  }
  CmdOk.SetCaption("Ok");
  CmdOk.SetContainer(&Frame3);
  CmdOk.Move(kTotalLeft, kCheckTop - 30, 800, 375);
  ChkRecSce.SetCaption("Keep record of every source characteristics");
  // The box stays hidden, but its value still counts: FormMixture stores the number of sources
  // only while it is 1.
  ChkRecSce.SetValue(1);
  ChkRecSce.SetVisible(false);

  // The help panel starts at 820 + 920 - 40 = 1700 and so leaves the columns of sources 1 and 2
  // free. It covers Ok until a click in a flow or share box hides it.
  Frame4.SetContainer(&Frame3);
  // Over columns 3 to 5, the totals and Ok.
  Frame4.Move(kFirstColumn + 2 * kColumnStep - 40, kHeadingTop - 40, 2330, 1470);  // inside the table's border
  Label29(0).SetCaption("Fill-in either the m3/h or the percent box.");
  Label29(1).SetCaption("Check if source is a condensate. Do not insert condensate feed between normal water sources.");
  Label29(2).SetCaption("Not good !");
  Label29(3).SetCaption("Good !");
  for (int k = 0; k < 4; ++k) {
    Label29(k).SetContainer(&Frame4);
    Label29(k).SetWordWrap(true);
  }
  Label29(0).Move(60, 30, 2200, 390);
  Label29(1).Move(360, 420, 1900, 540);
  Label29(1).SetFontSize(7);
  Label29(2).Move(60, 970, 900, 220);
  Label29(3).Move(1050, 970, 900, 220);
  Check4(0).SetContainer(&Frame4);
  Check4(0).Move(60, 450, 255, 255);
  Check4(0).SetValue(1);
  // Two sample rows of condensate ticks. The ticked boxes 1 and 2 stand in second and fourth
  // place, between normal sources, while the ticked boxes 3 and 4 stand last in the good row.
  const int notGood[4] = {5, 1, 6, 2};
  const int good[4] = {7, 8, 3, 4};
  for (int n = 0; n < 4; ++n) {
    Check4(notGood[n]).SetContainer(&Frame4);
    Check4(notGood[n]).Move(60 + n * 220, 1200, 200, 255);
    Check4(good[n]).SetContainer(&Frame4);
    Check4(good[n]).Move(1050 + n * 220, 1200, 200, 255);
  }
  // The ticked samples stay enabled, and the Click handler in WireSources puts their tick back;
  // the others are disabled.
  for (int i : {1, 2, 3, 4}) Check4(i).SetValue(1);
  for (int i : {5, 6, 7, 8}) Check4(i).SetEnabled(false);

  FrEditSce.SetContainer(&Frame2);
  FrEditSce.Move(120, 5750, 4500, 500);
  // Hidden until FormMixture has a mixture whose sources can be edited.
  FrEditSce.SetVisible(false);
  CmdEditSce.SetCaption("Edit sources");
  CmdEditSce.SetContainer(&FrEditSce);
  CmdEditSce.Move(60, 60, 1400, 375);
  Label6.SetCaption("Opens a worksheet with the characteristics of the sources used to get the final feed water.");
  Label6.SetContainer(&FrEditSce);
  Label6.SetWordWrap(true);
  Label6.Move(1550, 30, 2900, 450);
}

// Places the condensate boxes from kCondensateRows. The order of the table sets both the lines on
// the frame and the tab order, so moving an entry changes both.
void Frm_FeedWaTer::DesignCondensate() {
  Label30(9).SetCaption("Condensate analysis");
  Label30(9).SetContainer(&Frame5);
  Label30(9).Move(120, 120, 3000, 255);
  // Counts printed lines, not table entries: the two temperatures share one line, so the nine
  // entries take eight.
  int line = 0;
  int tab = 100;
  for (const CondensateRow& r : kCondensateRows) {
    const int top = 500 + line * 360;
    ui::TextBox& box = Text6(r.Box);
    box.SetTabIndex(tab++);
    if (r.Caption >= 0) {
      Label30(r.Caption).SetCaption(r.Text);
      Label30(r.Caption).SetContainer(&Frame5);
      Label30(r.Caption).Move(120, top, 2800, 255);
    }
    const bool fahrenheit = r.Box == 2;
    // The Fahrenheit box goes back to the Celsius line, which has already advanced the count:
    // Celsius stands at 500 + 360 = 860 and leaves line at 2, and (2 - 1) x 360 gives 860 again.
    // Its entry must therefore follow the Celsius one directly.
    box.Move(fahrenheit ? 4900 : 3000, fahrenheit ? 500 + (line - 1) * 360 : top, 900, 315);
    if (r.UnitLabel >= 0) {
      ui::Label& unit = Label32(r.UnitLabel);
      unit.SetCaption(kCondensateUnits[r.UnitLabel]);
      unit.SetContainer(&Frame5);
      unit.Move(fahrenheit ? 5850 : 4000, fahrenheit ? 500 + (line - 1) * 360 : top, fahrenheit ? 600 : 1400, 255);
    }
    if (!fahrenheit) ++line;
  }
  Label30(8).SetCaption("* Total anions is excluding SiO2");
  Label30(8).SetContainer(&Frame5);
  Label30(8).Move(120, 500 + line * 360, 4000, 255);
  CmdCondOk.SetCaption("&Ok");
  CmdCondOk.SetContainer(&Frame5);
  CmdCondOk.SetTabIndex(tab);
  CmdCondOk.Move(5000, 3500, 1200, 375);
  // First texts only; RunSourceSequence sets the number, amount and unit of the source in turn.
  Label9(0).SetCaption("Source N° 1");
  Label9(2).SetCaption("m3/h");
  for (int k = 0; k < 3; ++k) {
    Label9(k).SetContainer(&Frame5);
    Label9(k).Move(4200 + k * 800, 120, 750, 255);
  }
}

// Connects the controls of the three frames to their handlers. Flow boxes are worked out when they
// lose the focus, while shares typed by hand are checked only at Ok.
void Frm_FeedWaTer::WireSources() {
  option1.On().Click = [this](int) { ChooseSources(); };
  Text3.On().LostFocus = [this](int k) { LeaveFlowBox(k); };
  // Shared by the flow and share boxes: the first click also takes the help panel away and so
  // uncovers Ok.
  auto clickBox = [this](ui::TextBox& box) {
    box.SetFocus();
    SelectWholeText(box);
    if (Frame4.Visible()) Frame4.SetVisible(false);
  };
  Text3.On().Click = [this, clickBox](int k) { clickBox(Text3(k)); };
  Text5.On().Click = [this, clickBox](int k) { clickBox(Text5(k)); };
  Text3.On().GotFocus = [this](int k) { SelectWholeText(Text3(k)); };
  Text5.On().GotFocus = [this](int k) { SelectWholeText(Text5(k)); };
  Check4.On().Click = [this](int i) {
    if (Check4(i).Value() == 0 && Check4(i).Enabled()) Check4(i).SetValue(1);
  };
  CmdOk.On().Click = [this](int) { ConfirmSources(); };
  CmdEditSce.On().Click = [this](int) {
    // Any answer other than "6" leaves without touching the busy state.
    if (Ask(core::Msg::WorksheetFollows) != "6") return;
    state_.RunState.BusyMode = 2;
    TheUi().SetScreenMousePointer(11);
    // The command runs inside SkipOnFailure so that the pointer and BusyMode are put back after a
    // skipped failure as well.
    core::SkipOnFailure(Skips(), [&] { services_.RunCommand(shell::command::ShowSourcesWorkbook); });
    TheUi().SetScreenMousePointer(0);
    state_.RunState.BusyMode = 0;
  };

  Text6.On().Click = [this](int i) {
    Text6(i).SetFocus();
    SelectWholeText(Text6(i));
    // Clicking one temperature empties the other, because LeaveCondensateBox converts only into an
    // empty box. Without this a changed temperature would leave the old counterpart standing.
    if (i == 1) Text6(2).SetText("");
    if (i == 2) Text6(1).SetText("");
  };
  Text6.On().GotFocus = [this](int i) { SelectWholeText(Text6(i)); };
  Text6.On().LostFocus = [this](int i) { LeaveCondensateBox(i); };
  CmdCondOk.On().Click = [this](int) { ConfirmCondensate(); };
  Check2.On().Click = [this](int) { PermeateClick(); };
}

void Frm_FeedWaTer::SelectWholeText(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

int Frm_FeedWaTer::SourceCount() const {
  // The caption of NberSources is the one place that holds the number of sources. The result lies
  // between 0 and kMaxSources: text that is no number gives 0, and the upper limit is tested
  // before the cast, so a huge figure is not converted to int.
  const double n = core::ParseNumber(NberSources.Caption(), Separators());
  if (!(n > 0)) return 0;
  return n > kMaxSources ? kMaxSources : static_cast<int>(n);
}

// The range test comes first, so callers may pass a NuMero that has moved past the last source and
// get false.
bool Frm_FeedWaTer::SourceIsCondensate(int k) const { return k >= 1 && k <= kMaxSources && Check3(k).Value() == 1; }

std::string Frm_FeedWaTer::SourceAmount(int k) const {
  if (k < 1 || k > kMaxSources) return {};
  // A flow has priority over a share. SourceUnit makes the same choice, and the two have to stay
  // alike: a flow box with "30" shows "30" with the flow unit, an empty one shows the share with
  // "%".
  return Text3(k).Text().empty() ? Text5(k).Text() : Text3(k).Text();
}

std::string Frm_FeedWaTer::SourceUnit(int k) const {
  if (k < 1 || k > kMaxSources) return {};
  return Text3(k).Text().empty() ? Label25(1).Caption() : Label24(1).Caption();
}

void Frm_FeedWaTer::SetSourcePanel(int k) {
  Label15.SetCaption("Source " + std::to_string(k));
  Label16.SetCaption(SourceAmount(k));
  Label14.SetCaption(SourceUnit(k));
}

// ---- Choosing and confirming the sources ----

void Frm_FeedWaTer::ChooseSources() {
  // Opens the table for a mixture or folds it for a single feed. For a mixture, going on is locked
  // until ConfirmSources accepts the table.
  core::StepGuard steps(Skips());
  if (option1(1).Value()) {
    steps.Run([&] { CmdUnlock.SetEnabled(false); });
    steps.Run([&] { CmdNext.SetEnabled(false); });
    steps.Run([&] {
      // Leaves this step only; the steps after it still run in metric units.
      if (Metric()) return;
      Label24(0).SetCaption("gpm");
      Label24(1).SetCaption("gpm");
      Label29(0).SetCaption("Complete either the gpm or the percent box");
    });
    steps.Run([&] { Frame3.SetHeight(kTableHeight); });
    // A mixture starts with two sources, which is why just the first two columns are enabled
    // below. SourceCount reads this caption.
    steps.Run([&] { NberSources.SetCaption("2"); });
    steps.Run([&] {
      for (ui::Control* c : std::initializer_list<ui::Control*>{&Label24(0), &NberSources, &Label25(0)}) {
        c->SetEnabled(true);
      }
      for (int k = 1; k <= 2; ++k) {
        Label23(k).SetEnabled(true);
        Check3(k).SetEnabled(true);
        Text3(k).SetEnabled(true);
        Text5(k).SetEnabled(true);
      }
    });
    steps.Run([&] { Text5(1).SetText(""); });
    steps.Run([&] {
      // With ChangeWater set, the flows are closed again and the shares stay open. This has to
      // follow the step that enables the first two columns, or that step would undo it.
      if (state_.RunState.ChangeWater != core::FlagTrue) return;
      for (int k = 1; k <= kMaxSources; ++k) Text3(k).SetEnabled(false);
    });
    steps.Run([&] { Frame1.SetVisible(false); });
    return;
  }
  steps.Run([&] {
    CmdUnlock.SetEnabled(true);
    CmdNext.SetEnabled(true);
    CmdClear.SetEnabled(true);
  });
  steps.Run([&] { Frame3.SetHeight(kFoldedHeight); });
  steps.Run([&] { Frame4.SetVisible(true); });
  steps.Run([&] {
    // All five columns are emptied, not only those in use, since ConfirmSources adds up the shares
    // of all five and a leftover text would spoil the total.
    for (int k = 1; k <= kMaxSources; ++k) {
      Check3(k).SetValue(0);
      Text3(k).SetText("");
      Text5(k).SetText("");
    }
  });
  steps.Run([&] { Label26(0).SetCaption(""); });
  steps.Run([&] { NberSources.SetCaption("1"); });
  steps.Run([&] {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label24(0), &NberSources, &Label25(0)}) {
      c->SetEnabled(false);
    }
    for (int k = 1; k <= kMaxSources; ++k) {
      Label23(k).SetEnabled(false);
      Check3(k).SetEnabled(false);
      Text3(k).SetEnabled(false);
      Text5(k).SetEnabled(false);
    }
  });
  steps.Run([&] { Frame1.SetVisible(true); });
}

// Checks the flow just left, then works out all shares from the flows. Flows of 30 and 10 give a
// total of 40 and shares of 75.0 and 25.0.
void Frm_FeedWaTer::LeaveFlowBox(int k) {
  const core::NumberSeparators seps = Separators();
  ui::TextBox& box = Text3(k);
  if (!box.Text().empty() && !AcceptableNumber(box.Text())) {
    Ask(core::Msg::InvalidNumber);
    core::SkipOnFailure(Skips(), [&] {
      box.SetFocus();
      SelectWholeText(box);
    });
    return;
  }
  bool anyFlow = false;
  double total = 0;
  for (int j = 1; j <= kMaxSources; ++j) {
    anyFlow = anyFlow || !Text3(j).Text().empty();
    total += core::ParseNumber(Text3(j).Text(), seps);
  }
  // With no flow entered, the shares were typed by hand and must not be overwritten.
  if (!anyFlow) return;
  core::SkipOnFailure(Skips(),
                      [&] { Label26(0).SetCaption(core::Format(total, core::ChooseFormatByMagnitude(total), seps)); });
  // The shares below are divided by this total.
  if (total == 0) return;
  core::SkipOnFailure(Skips(), [&] {
    double shares = 0;
    for (int j = 1; j <= kMaxSources; ++j) {
      Text5(j).SetText(core::Format(core::ParseNumber(Text3(j).Text(), seps) * 100 / total, "##0.0", seps));
      // Adds the share as shown, read back after rounding: three equal flows show 33.3 each, and
      // their sum of 99.9 is displayed as 100.
      shares += core::ParseNumber(Text5(j).Text(), seps);
    }
    Label26(1).SetCaption(core::Format(shares, "##0", seps));
  });
}

// Accepts the table in stages, each of which returns with a message when it fails: an amount for
// every source, then flows for all or for none, then shares that total 100. Only after these does
// it move on to the characteristics of the sources.
void Frm_FeedWaTer::ConfirmSources() {
  const core::NumberSeparators seps = Separators();
  const int n = SourceCount();
  auto number = [&](const ui::TextBox& box) { return core::ParseNumber(box.Text(), seps); };
  bool failed = false;
  for (int k = 1; k <= n; ++k) {
    // One positive amount, flow or share, is enough for a source.
    if (number(Text3(k)) <= 0 && number(Text5(k)) <= 0) failed = true;
  }
  if (failed) {
    Ask(core::Msg::InvalidNumber);
    // The focus moves with each empty box found, so it ends on the last one.
    for (int k = 1; k <= n; ++k) {
      if (Text3(k).Text().empty()) core::SkipOnFailure(Skips(), [&] { Text3(k).SetFocus(); });
      if (Text5(k).Text().empty()) core::SkipOnFailure(Skips(), [&] { Text5(k).SetFocus(); });
    }
    Frame1.SetVisible(true);
    return;
  }
  if (option1(1).Value()) {
    CmdUnlock.SetEnabled(true);
    CmdNext.SetEnabled(true);
    CmdClear.SetEnabled(true);
    bool anyFlow = false;
    for (int k = 1; k <= n; ++k) anyFlow = anyFlow || !Text3(k).Text().empty();
    if (anyFlow) {
      for (int k = 1; k <= n; ++k) {
        // Once one source has a flow, all need one, because LeaveFlowBox divides by the total flow
        // and counts an empty box as 0.
        if (!Text3(k).Text().empty()) continue;
        Ask(core::Msg::InvalidNumber);
        core::SkipOnFailure(Skips(), [&] {
          Text3(k).SetFocus();
          SelectWholeText(Text3(k));
        });
        return;
      }
    }
    double shares = 0;
    for (int k = 1; k <= kMaxSources; ++k) shares += number(Text5(k));
    // Stays "0" when the sum cannot be formatted, and so fails the test for 100 below.
    std::string total = "0";
    core::SkipOnFailure(Skips(), [&] { total = core::Format(shares, "##0", seps); });
    Label26(1).SetCaption(total);
    // Compares the rounded text, which leaves room for rounded shares: 99.9 passes as "100", 99.4
    // becomes "99" and is refused.
    if (total != "100") {
      Ask(core::Msg::TotalNot100);
      core::SkipOnFailure(Skips(), [&] {
        Text5(1).SetFocus();
        SelectWholeText(Text5(1));
      });
      return;
    }
  }
  // More sources than NuMero means that characteristics are still to be entered, so the table
  // gives way to the panel of source 1. Otherwise the table only folds.
  if (n > NuMero) {
    SetSourcePanel(1);
    Ask(core::Msg::EnterSourceCharacteristics);
    Frame3.SetVisible(false);
    Frame3.SetEnabled(false);
  } else {
    Frame3.SetHeight(kFoldedHeight);
  }
  Frame1.SetVisible(true);
}

// ---- The source sequence ----

void Frm_FeedWaTer::RunSourceSequence() {
  // Moves on by one source. The normal source just entered is written to its file and NuMero
  // advances; then the window is made ready for the next source, or the mixture is formed when
  // none is left. With two normal sources, the first run writes Source1.txt and the second writes
  // Source2.txt and calls FormMixture.
  const int n = SourceCount();
  core::StepGuard steps(Skips());
  const int k = NuMero;
  // A condensate is not written here: ConfirmCondensate has its own write and advance, and doing
  // both would skip a source.
  if (k <= n && !SourceIsCondensate(k)) {
    steps.Run([&] { Frame7.SetVisible(true); });
    WriteSourceFile();
    NuMero = static_cast<std::int16_t>(k + 1);
  }
  // NuMero may have advanced above, so this asks about the next source, not the one held in k.
  if (NuMero <= n && SourceIsCondensate(NuMero)) {
    ShowCondensateFrame();
    steps.Run([&] {
      Label9(0).SetCaption("Source " + std::to_string(NuMero));
      Label9(1).SetCaption(SourceAmount(NuMero));
      Label9(2).SetCaption(SourceUnit(NuMero));
    });
  }
  if (NuMero <= n) {
    // Clearing comes after WriteSourceFile, which takes the values of the finished source from the
    // window.
    steps.Run([&] { ClearAll(); });
    // For a condensate, ShowCondensateFrame has already set the frames, and these steps would hide
    // its frame again.
    if (!SourceIsCondensate(NuMero)) {
      steps.Run([&] { Frame2.SetVisible(false); });
      steps.Run([&] { Frame5.SetVisible(false); });
      steps.Run([&] { Frame7.SetVisible(true); });
      steps.Run([&] { CmdNext.SetDefault(true); });
    }
    steps.Run([&] { SetSourcePanel(NuMero); });
    return;
  }
  FormMixture();
}

void Frm_FeedWaTer::FormMixture() {
  // Ends the sequence: brings the normal page back, fills it with the mixture and labels it as the
  // whole feed at 100 %. All source files have to be written by now, since MixSources reads them
  // from the start folder.
  const int n = SourceCount();
  core::StepGuard steps(Skips());
  steps.Run([&] { Frame7.SetVisible(true); });
  steps.Run([&] { Frame2.SetVisible(false); });
  steps.Run([&] { Frame5.SetVisible(false); });
  steps.Run([&] {
    CmdNext.SetVisible(true);
    CmdBack.SetVisible(true);
    CmdNext.SetDefault(true);
  });
  // MixtureFormed is set before the cells are filled, MixtureDone after.
  MixtureFormed = core::FlagTrue;
  MixSources();
  MixtureDone = core::FlagTrue;
  steps.Run([&] {
    Label15.SetCaption("Feed ");
    Label14.SetCaption("%");
    Label16.SetCaption("100");
  });
  steps.Run([&] { Text4.SetText("Mixture of " + NberSources.Caption() + " different sources"); });
  steps.Run([&] {
    // Stores 0 instead of the number of sources when no record is to be kept.
    stores_.WriteWarnFlag(core::StoWarn::SourceCount, static_cast<std::int16_t>(ChkRecSce.Value() == 1 ? n : 0));
  });
  steps.Run([&] { FrEditSce.SetVisible(true); });
}

void Frm_FeedWaTer::WriteSourceFile() {
  const int k = NuMero;
  // NuMero can stand past the last column, and the boxes below exist for sources 1 to 5 only.
  if (k < 1 || k > kMaxSources) return;
  FeedSourceRecord r;
  core::SkipOnFailure(Skips(), [&] {
    r.Share = Text5(k).Text();
    r.Flow = Text3(k).Text();
    // Row 5, the total of the cations, is left out, and so are the totals after row 11;
    // ShowMixedAnalysis works them out again from the mixed ions.
    const int ionRows[11] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 11; ++i) r.Ions[static_cast<std::size_t>(i)] = LblWater(ionRows[i]).Caption();
    for (int i = 0; i < 10; ++i) r.Boxes[static_cast<std::size_t>(i)] = TxtWater(Box::Silica + i).Text();
    r.Condensate = SourceIsCondensate(k);
    for (int i = 0; i < 9; ++i) r.CondensateBoxes[static_cast<std::size_t>(i)] = Text6(i).Text();
    // Part of the same step as the reading above, so a failure there skips the save and no
    // half-filled record is written.
    core::SaveFileAtomically(state_.RunState.StartFolder / SourceFileName(k), SourceFileText(r));
  });
}

bool Frm_FeedWaTer::MixSources() {
  std::vector<bool> condensate;
  // Source 1 goes to index 0, as MixSourceFiles expects; all five are passed even when fewer are
  // in use.
  for (int k = 1; k <= kMaxSources; ++k) condensate.push_back(SourceIsCondensate(k));
  const std::optional<MixedAnalysis> mix =
      MixSourceFiles(state_.RunState.StartFolder, SourceCount(), condensate, OptUnit(Unit::Meq).Value(), Separators());
  // Returns before anything is shown, so the cells keep their contents.
  if (!mix) return false;
  ShowMixedAnalysis(*mix);
  return true;
}

void Frm_FeedWaTer::ShowMixedAnalysis(const MixedAnalysis& m) {
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  // Stays set while the code itself fills the cells and has to be lowered at the end, so an early
  // return must not be added between the two.
  restoring_ = true;
  steps.Run([&] { Frame3.SetHeight(615); });
  steps.Run([&] {
    // Empties every box first, because some get no value below. A mixture without a pH then shows
    // a blank instead of the pH of the last source.
    for (int box = 0; box <= Box::NonPolar; ++box) TxtWater(box).SetText("");
  });
  const auto& ion = m.Ions;
  auto label = [&](int row, double value) { steps.Run([&] { SetValueLabel(row, MagnitudeText(value, seps)); }); };
  for (int i = 0; i < 5; ++i) label(i, ion[static_cast<std::size_t>(i)]);
  label(Row::TotalCations, ion[0] + ion[1] + ion[2] + ion[3] + ion[4]);
  label(Row::TotalHardness, ion[0] + ion[1]);
  // The row is one higher than the ion index from here on, because row 5 holds the total of the
  // cations: chloride is ion 5 and goes to row 6.
  for (int i = 5; i < 11; ++i) label(i + 1, ion[static_cast<std::size_t>(i)]);
  // Sums chloride, nitrate, sulphate and the other anions. The total below adds the m-alkalinity
  // alone, not the p-alkalinity: 2 + 0.5 + 1 + 0 gives 3.5, and with an m-alkalinity of 3 the
  // total is 6.5.
  const double fma = ion[5] + ion[6] + ion[7] + ion[8];
  label(Row::TotalAnions, fma + ion[10]);
  label(Row::Fma, fma);
  auto box = [&](int b, const std::string& pattern, double value) {
    // An empty pattern picks the number of decimals by the size of the value.
    steps.Run([&] {
      TxtWater(b).SetText(pattern.empty() ? MagnitudeText(value, seps) : core::Format(value, pattern, seps));
    });
  };
  box(Box::Silica, "", m.Silica);
  if (m.Ph) box(Box::Ph, "#0.0", *m.Ph);
  box(Box::TempC, "#0", m.TempC);
  box(Box::TempF, "#0", m.TempF);
  box(Box::OrganicsKmno4, "", m.OrganicsKmno4);
  // Derived from the mixed KMnO4 figure, since the source lines with this value are skipped in
  // mixing. In metric units 10 gives 2.5.
  box(Box::OrganicsO2, "", m.OrganicsKmno4 / (Metric() ? 4.0 : static_cast<double>(state_.UnitSystem.Organics)));
  box(Box::Suspended, "#0.00", m.Suspended);
  box(Box::NonPolar, "##0", static_cast<double>(m.NonPolar));
  restoring_ = false;
}

// ---- The condensate frame ----

void Frm_FeedWaTer::ShowCondensateFrame() {
  core::StepGuard steps(Skips());
  // Lowered for each condensate and raised again by ConfirmCondensate.
  CondensateEntered = core::FlagFalse;
  steps.Run([&] {
    if (Metric()) return;
    for (int k : {3, 4, 5}) Label32(k).SetCaption("ppm");
    for (int k : {6, 7}) Label32(k).SetCaption("ppm as CaCO3");
  });
  steps.Run([&] { Frame7.SetVisible(false); });
  steps.Run([&] { Frame5.SetVisible(true); });
  steps.Run([&] { Frame2.SetVisible(false); });
  // With Next and Back hidden, the frame's own Ok is the way on; ConfirmCondensate shows both
  // again.
  steps.Run([&] { CmdNext.SetVisible(false); });
  steps.Run([&] { CmdBack.SetVisible(false); });
}

void Frm_FeedWaTer::LeaveCondensateBox(int i) {
  // Checks the box just left, then fills in what follows from the entries. The order matters: the
  // TDS comes from the conductivity, and the ion totals then come from the TDS.
  const core::NumberSeparators seps = Separators();
  ui::TextBox& box = Text6(i);
  const std::string text = box.Text();
  // A lone decimal separator is let through without a message.
  const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
  if (!text.empty() && !separatorAlone && !AcceptableNumber(text)) {
    Ask(core::Msg::InvalidNumber);
    core::SkipOnFailure(Skips(), [&] {
      box.SetText("");
      box.SetFocus();
      SelectWholeText(box);
    });
    return;
  }
  auto value = [&](int k) { return core::ParseNumber(Text6(k).Text(), seps); };
  const double ph = value(0);
  // Accepts a pH from 2 up to but not including 8.3, so 8.2 passes and 8.3 is refused. The test
  // for empty text is needed because an empty box reads as 0.
  if (!Text6(0).Text().empty() && (ph < 2 || ph >= 8.3)) {
    Ask(core::Msg::NeutralizeCondensate);
    core::SkipOnFailure(Skips(), [&] {
      Text6(0).SetText("");
      Text6(0).SetFocus();
    });
    return;
  }
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // Converts only when exactly one temperature is filled: 25 °C gives 77 °F and 77 °F gives 25
    // °C. With both filled, neither is changed.
    if (!Text6(1).Text().empty() && Text6(2).Text().empty()) {
      Text6(2).SetText(core::Format(value(1) * 1.8 + 32, "##0", seps));
    } else if (!Text6(2).Text().empty() && Text6(1).Text().empty()) {
      Text6(1).SetText(core::Format(5.0 / 9.0 * (value(2) - 32), "##0", seps));
    }
  });
  steps.Run([&] {
    const double conductivity = value(3);
    // The formula is applied only for a pH from 4.5 to below 8.3. An empty pH box reads as 0, so
    // the TDS is then left as entered.
    if (Text6(3).Text().empty() || !(ph >= 4.5 && ph < 8.3)) return;
    if (!(conductivity > 0)) return;  // no logarithm: the TDS keeps its text
    // A conductivity of 100 gives exp(0.9794 x 4.605 - 0.7263), shown as 43.99.
    Text6(4).SetText(core::Format(std::exp(0.9794 * std::log(conductivity) - 0.7263), "##0.00", seps));
  });
  steps.Run([&] {
    // The TDS counts as NaCl, about 58.5 g per equivalent, so cations and anions get the same
    // figure: a TDS of 58.5 gives 1.000 meq/l, or 50.0 ppm as CaCO3 in US units.
    const double equivalents = value(4) / 58.5;
    const std::string text6 =
        Metric() ? core::Format(equivalents, "#0.000", seps) : core::Format(equivalents * 50, "##0.0", seps);
    Text6(5).SetText(text6);
    Text6(6).SetText(text6);
  });
}

void Frm_FeedWaTer::ConfirmCondensate() {
  // WriteSourceFile names the file by NuMero, so it has to run before the advance. ContinuePage
  // comes last, when the frame is closed and NuMero stands on the next source.
  core::StepGuard steps(Skips());
  CondensateEntered = core::FlagTrue;
  WriteSourceFile();
  NuMero = static_cast<std::int16_t>(NuMero + 1);
  steps.Run([&] { Frame5.SetVisible(false); });
  steps.Run([&] {
    CmdNext.SetVisible(true);
    CmdBack.SetVisible(true);
  });
  ContinuePage();
}

// ---- The permeate box ----

void Frm_FeedWaTer::PermeateClick() {
  // Ticking the box enters 100 % non polar and no suspended material, then brings the process into
  // line with a permeate feed.
  core::StepGuard steps(Skips());
  if (Check2.Value() != 1) {
    steps.Run([&] { TxtWater(Box::NonPolar).SetText(""); });
    steps.Run([&] { Check2.SetEnabled(true); });
    return;
  }
  steps.Run([&] { TxtWater(Box::NonPolar).SetText("100"); });
  steps.Run([&] { TxtWater(Box::Suspended).SetText("0"); });
  const std::int16_t process = state_.RunState.ProcessCode;
  if (process == core::process::RoPermeate) {
    // In this process the feed stays a permeate, so the tick is locked.
    steps.Run([&] { Check2.SetEnabled(false); });
    return;
  }
  // Boron removal keeps its process without a question.
  if (process == core::process::BoronRemoval) return;
  if (Ask(core::Msg::SwitchToRoPermeate) == "6") {
    SwitchProcess(core::process::RoPermeate, "RO Permeate Demineralization");
  } else {
    // Any answer but "6" keeps the process and takes the tick back.
    steps.Run([&] { Check2.SetValue(0); });
  }
}

}  // namespace plz::water
