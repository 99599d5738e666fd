/*
 * Builds and runs the window in which a feed water analysis is typed, converted, balanced and
 * handed to the design. The constructor lays out the controls, then attaches handlers. A figure
 * typed in an ion box is divided by the factor of its unit and written to the value label beside
 * it. Those labels are the working figures: totals, ion balance, free CO2 and the design state are
 * read back from their captions, not from the boxes. Progress flags keep the typing handler from
 * disturbing values while code fills or clears the boxes. Hiding rather than unloading keeps the
 * contents between visits, and snapshots and the input book carry them further.
 */
#include "water/Frm_FeedWaTer.h"

#include <cmath>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "ui/Ui.h"

namespace plz::water {

namespace {

// The position in the table, not Row, picks the Label3 control. Positions 9 and 10 must stay the
// two alkalinities, because Label3(9) and Label3(10) are renamed CO3 and HCO3 when carbonate entry
// is switched on.
struct RowDesign {
  int Row;
  const char* Caption;  // of the row label
};

// The typed rows and their captions; Label3(k) heads the k-th of them.
constexpr RowDesign kTypedRows[] = {
    {Row::Calcium, "Calcium"},          {Row::Magnesium, "Magnesium"},      {Row::Sodium, "Sodium"},
    {Row::Potassium, "Potassium"},      {Row::OtherCations, "Other"},       {Row::Chloride, "Chloride"},
    {Row::Nitrate, "Nitrate"},          {Row::Sulfate, "Sulfate"},          {Row::OtherAnions, "Other"},
    {Row::PAlkalinity, "p-Alkalinity"}, {Row::MAlkalinity, "m-Alkalinity"},
};

struct UnitDesign {
  const char* Caption;
  const char* ToolTip;
};
// The index is also the digit shown beside an entry: LblUnit stores it as text, and that digit is
// what a later conversion of the row starts from. Reordering the table without the Unit constants
// would give entries the wrong unit name, and digits already written to a snapshot depend on the
// numbering too.
constexpr UnitDesign kUnits[Unit::Count] = {
    {"meq/l", "International unit - Metric unit system"},
    {"French degree", "Metric unit system"},
    {"German degree", "Metric unit system"},
    {"ppm as ion", "Metric or US unit system"},
    {"ppm as CaCO3", "Metric or US unit system"},
    {"Gr. as CaCO3/US gal", "US unit system"},
};

// Second page: the row caption label, its box, the unit label (or -1).
struct FeedPageRow {
  // Index into Label19, not a text. ArrangeForBoron uses the same numbers to rename or disable
  // rows.
  int Caption;
  // Index into TxtWater, the array shared with the ion boxes of the first page.
  int Box;
  const char* Text;
};
constexpr FeedPageRow kFeedPageRows[] = {
    {0, Box::Silica, "Silica as SiO2"},
    {1, Box::Ph, "pH"},
    {2, Box::FreeCo2, "Free CO2"},
    {3, Box::TempC, "Temperature"},
    {4, Box::OrganicsKmno4, "Organics as KMnO4"},
    {5, Box::OrganicsO2, "Organics as O2"},
    {6, Box::NonPolar, "% non polar"},
    {7, Box::Suspended, "Suspended material (average)"},
    {8, Box::WaterCost, "Cost of filtered && pretreated water feed to IX plant"},
};
// Indexed like Label20, one entry per unit label and not per row: temperature has two units, while
// pH and % non polar have none.
constexpr const char* kFeedPageUnits[8] = {"mg/l", "mg/l", "°C", "°F", "mg/l", "mg/l", "mg/l", "USD per m3"};

constexpr int kRowHeight = 330;
constexpr int kFirstRowTop = 360;

// Top of an ion row inside the ion frame; CO3 and HCO3 lie over the two alkalinities.
int RowTop(int row) {
  // A row normally stands on the line of its own index: row 3 lies at 360 + 3 * 330 = 1350. The
  // exceptions below share a line with another row or move up by two lines.
  int line = row;
  if (row == Row::Carbonate) line = Row::PAlkalinity;
  if (row == Row::Bicarbonate) line = Row::MAlkalinity;
  if (row == Row::TotalHardness || row == Row::Fma) line = row - 2;
  return kFirstRowTop + line * kRowHeight;
}

// Total rows own an entry box and a unit digit like the ions do, but both stay hidden because
// their figures are calculated.
bool IsTotalRow(int row) { return row == Row::TotalCations || row == Row::TotalAnions; }

}  // namespace

Frm_FeedWaTer::Frm_FeedWaTer(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                             shell::MessageRoutine& messages, MainWaterState& main, shell::WindowServices& services,
                             FeedWaterHooks& hooks, Frm_DefWaTerList& list, core::InputBook& entries,
                             const core::InputSections& inputs)
    : Form(ui, shell::form::Frm_FeedWaTer),
      state_(state),
      stores_(stores),
      messages_(messages),
      main_(main),
      services_(services),
      hooks_(hooks),
      list_(list),
      entries_(entries),
      inputs_(inputs) {
  // Layout comes before wiring. The design steps set option buttons, and with Wire and WireSources
  // still to run those settings meet no handler that would act on a half-built window.
  Design();
  DesignSecondPage();
  DesignSources();
  DesignCondensate();
  Wire();
  WireSources();
  // Comes last, when the controls are laid out and the handlers attached; the destructor makes the
  // matching Unpaint call.
  entries_.FeedWater.Paint(*this);
}

// The body runs before the members are destroyed, so the controls still exist while the input book
// lets go of the window.
Frm_FeedWaTer::~Frm_FeedWaTer() { entries_.FeedWater.Unpaint(*this); }

void Frm_FeedWaTer::Design() {
  SetCaption("Feed water analysis");
  SetClientSize(11400, 7800);
  SetBorderStyle(3);

  Label1.SetCaption("Feed water origin");
  Label1.Move(240, 160, 1800, 255);
  Text4.Move(2100, 120, 4200, 315);
  Text4.SetTabIndex(0);               // the water's name first, the analysis boxes from 1
  Combo1.Move(7200, 120, 2000, 315);  // right of the bulb and its Alt+X button
  for (const char* item : {"Custom", "Africa", "Europe", "North America", "South America", "Pacific"}) {
    Combo1.AddItem(item);
  }
  Combo1.SetStyle(2);
  Combo1.SetVisible(false);

  // Frame7, Frame6, Frame5 and the second page's Frame2 share the same top left corner, so
  // visibility alone decides which of them the user works in.
  Frame7.Move(240, 600, 6600, 6300);
  Frame7.SetBorderStyle(1);
  for (int k = 0; k < 2; ++k) {
    Label17(k).SetCaption("meq/l");
    Label17(k).SetContainer(&Frame7);
    // The first heads the value column; the second names the unit beside the total of cations.
    if (k == 0) {
      Label17(k).Move(3900, 60, 1200, 255);
    } else {
      Label17(k).Move(5400, RowTop(Row::TotalCations), 1000, 255);
    }
  }
  // The bound must not exceed the number of entries in kTypedRows, which is 11; a larger one would
  // read past the table.
  for (int k = 0; k < 11; ++k) {
    ui::Label& caption = Label3(k);
    caption.SetCaption(kTypedRows[k].Caption);
    caption.SetContainer(&Frame7);
    caption.Move(120, RowTop(kTypedRows[k].Row), 1500, 255);
  }
  const struct {
    ui::Label& L;
    int Row;
    const char* Caption;
  } totals[] = {{Label4(0), Row::TotalCations, "Total cations"},
                {Label4(1), Row::TotalAnions, "Total anions"},
                {Label5(0), Row::TotalHardness, "Total Hardness"},
                {Label5(1), Row::Fma, "FMA"}};
  for (const auto& t : totals) {
    t.L.SetCaption(t.Caption);
    t.L.SetContainer(&Frame7);
    t.L.Move(120, RowTop(t.Row), 1500, 255);
  }
  Label4(1).SetToolTipText("Excluding silica and free CO2");

  for (int row = 0; row < Row::Count; ++row) {
    // Rows up to LastEntry have a box, a unit digit and a value label; the rows after it have only
    // the value label. Code that touches TxtWater or LblUnit by row therefore stops at LastEntry,
    // since higher box indexes belong to the second page.
    if (row <= Row::LastEntry) {
      ui::TextBox& box = TxtWater(row);
      box.SetContainer(&Frame7);
      box.Move(1700, RowTop(row), 1300, 315);
      box.SetAlignment(1);
      box.SetTabIndex(row + 1);
      ui::Label& digit = LblUnit(row);
      digit.SetContainer(&Frame7);
      digit.Move(3100, RowTop(row), 300, 255);
      digit.SetAlignment(2);
      // The carbonate boxes lie exactly over the alkalinity boxes, so one pair must be hidden.
      // AlkalinityAsCarbonateMode swaps the pairs.
      if (IsTotalRow(row) || row == Row::Carbonate || row == Row::Bicarbonate) {
        box.SetVisible(false);
        digit.SetVisible(false);
      }
    }
    ui::Label& value = LblWater(row);
    value.SetContainer(&Frame7);
    value.Move(3900, RowTop(row), 1400, 255);
    value.SetAlignment(1);
    value.SetBorderStyle(1);
    // These two value labels stay hidden even during carbonate entry. They hold the converted CO3
    // and HCO3, while the visible labels on the same lines show the alkalinities derived from
    // them.
    if (row == Row::Carbonate || row == Row::Bicarbonate) value.SetVisible(false);
  }

  Frame1.SetCaption("Concentration units");
  Frame1.Move(7000, 600, 4100, 2400);
  for (int k = 0; k < Unit::Count; ++k) {
    OptUnit(k).SetCaption(kUnits[k].Caption);
    OptUnit(k).SetToolTipText(kUnits[k].ToolTip);
    OptUnit(k).SetContainer(&Frame1);
    OptUnit(k).Move(500, 300 + k * 330, 3400, 285);
    // Shows the digit that LblUnit will carry for this unit, so it doubles as the legend of the
    // unit column; clicking it selects the unit.
    Label13(k).SetCaption(std::to_string(k));
    Label13(k).SetContainer(&Frame1);
    Label13(k).Move(150, 300 + k * 330, 300, 255);
  }
  OptUnit(Unit::Meq).SetValue(true);

  ChkOtherK.SetCaption("Input \"Other\" as monovalent cations");
  ChkOtherK.Move(7000, 3100, 4100, 285);
  Check1.SetCaption("Input Alk values as CO3 and HCO3");
  Check1.Move(7000, 3450, 4100, 285);

  Frame3.Move(7000, 3850, 4100, 1500);
  option1(0).SetCaption("Feed is one source");
  option1(1).SetCaption("Feed is a mixture of");
  for (int k = 0; k < 2; ++k) {
    option1(k).SetContainer(&Frame3);
    option1(k).Move(120, 120 + k * 255, 2200, 255);  // the second line above the fold
  }
  option1(0).SetValue(true);
  NberSources.SetCaption("2");
  NberSources.SetContainer(&Frame3);
  NberSources.Move(2400, 375, 300, 255);
  Label22.SetCaption("sources");
  Label22.SetContainer(&Frame3);
  Label22.Move(2750, 375, 900, 255);

  Label15.SetCaption("One source");
  Label15.Move(240, 6950, 1500, 255);
  Label16.SetCaption("100");
  Label16.Move(1800, 6950, 600, 255);
  Label14.SetCaption("%");
  Label14.Move(2450, 6950, 300, 255);

  Frame6.Move(240, 600, 6600, 2400);
  Frame6.SetVisible(false);
  Label8(0).SetCaption("Unbalanced feed water analysis !");
  Label8(0).SetContainer(&Frame6);
  Label8(0).Move(120, 120, 5000, 255);
  Label10.SetCaption("?");
  Label10.SetContainer(&Frame6);
  Label10.Move(6200, 120, 255, 255);
  option2(0).SetCaption("Correction by operator");
  option2(1).SetCaption("Plenzo' automatic balance by adding Na or Cl (recommended) ");
  option2(2).SetCaption("Unbalanced water analysis accepted");
  for (int k = 0; k < 3; ++k) {
    option2(k).SetContainer(&Frame6);
    option2(k).Move(240, 500 + k * 360, 6000, 285);
  }
  // Preselects the automatic balance, so a user who goes on without touching the panel gets sodium
  // or chloride added.
  option2(1).SetValue(true);

  Frame5.Move(240, 600, 6600, 4000);
  Frame5.SetVisible(false);
  for (int k = 0; k <= 8; ++k) {
    Text6(k).SetContainer(&Frame5);
    Text6(k).Move(3000, 200 + k * 360, 1200, 315);
  }

  PicBulb.SetToolTipText("Default analysis (Alt+X)");
  PicBulb.Move(6400, 100, 400, 400);
  PicBulb.SetBorderStyle(0);
  CmdBulb.SetCaption("&X");
  CmdBulb.SetToolTipText("Default analysis (Alt+X)");
  CmdBulb.Move(6850, 160, 255, 255);
  CmdClear.SetCaption("Clea&r All ");
  // Below the sources frame unfolded to its table.
  CmdClear.Move(7000, 6150, 1300, 375);
  CmdUnlock.SetCaption("&Unlock");
  CmdUnlock.Move(8400, 6150, 1300, 375);
  CmdBack.SetCaption("&Back");
  CmdBack.Move(7000, 7200, 1300, 375);
  CmdNext.SetCaption("&Next");
  CmdNext.Move(9800, 7200, 1300, 375);
  CmdNext.SetDefault(true);
  CmdCancel.SetCaption("Ca&ncel ");
  CmdCancel.SetToolTipText("Close current project");
  CmdCancel.Move(8400, 7200, 1300, 375);
  CmdCancel.SetVisible(false);
  PicPlenzo.Move(9800, 6150, 1300, 750);
  PicPlenzo.SetBorderStyle(0);
  LblF1.SetCaption("F1");
  LblF1.Move(10800, 120, 300, 255);
}

void Frm_FeedWaTer::DesignSecondPage() {
  // Same place and size as Frame7: the two pages replace each other in the window instead of
  // opening another one.
  Frame2.Move(240, 600, 6600, 6300);
  Frame2.SetVisible(false);
  Label7.SetContainer(&Frame2);
  Label7.Move(120, 120, 6000, 255);
  Label2.SetContainer(&Frame2);
  Label2.Move(120, 420, 2000, 255);
  // "One source" or "Source n", its flow or share, and the unit.
  const int sourceLefts[] = {2200, 3400, 4000}, sourceWidths[] = {1100, 500, 600};
  for (int k = 0; k < 3; ++k) {
    Label28(k).SetContainer(&Frame2);
    Label28(k).Move(sourceLefts[k], 420, sourceWidths[k], 255);
  }
  Label28(0).SetCaption("One source");
  Label28(1).SetCaption("100");
  Label28(2).SetCaption("%");
  // Tab reads the page row by row, the °F box right after the °C box beside it; the indexes
  // stay within those of the page's boxes, which follow the ion frame's.
  int line = 0, tab = Box::Silica + 1;
  for (const FeedPageRow& r : kFeedPageRows) {
    const int top = 900 + line * 420;
    Label19(r.Caption).SetCaption(r.Text);
    Label19(r.Caption).SetContainer(&Frame2);
    Label19(r.Caption).Move(120, top, 3000, 255);
    TxtWater(r.Box).SetContainer(&Frame2);
    TxtWater(r.Box).Move(3300, top, 900, 315);
    // Counting from s = Box::Silica, silica gets s + 1, pH s + 2, free CO2 s + 3, °C s + 4, °F s +
    // 5 and KMnO4 s + 6.
    TxtWater(r.Box).SetTabIndex(tab++);
    if (r.Box == Box::TempC) TxtWater(Box::TempF).SetTabIndex(tab++);
    ++line;
  }
  // The °F box beside the °C box; the spare suspended-material box beside its row, hidden.
  TxtWater(Box::TempF).SetContainer(&Frame2);
  TxtWater(Box::TempF).Move(4900, 900 + 3 * 420, 900, 315);
  TxtWater(Box::SuspendedSpare).SetContainer(&Frame2);
  TxtWater(Box::SuspendedSpare).Move(4900, 900 + 7 * 420, 900, 315);
  TxtWater(Box::SuspendedSpare).SetVisible(false);
  const int unitTops[8] = {0, 2, 3, 3, 4, 5, 7, 8};
  for (int k = 0; k < 8; ++k) {
    Label20(k).SetCaption(kFeedPageUnits[k]);
    Label20(k).SetContainer(&Frame2);
    // The °C caption ends before the °F box beside it.
    Label20(k).Move(k == 3 ? 5850 : 4250, 900 + unitTops[k] * 420, k == 2 || k == 3 ? 600 : 1000, 255);
  }
  Check2.SetCaption("Check the box if the water origin is a RO or NF or UF permeate");
  Check2.SetContainer(&Frame2);
  Check2.Move(120, 4800, 6200, 285);
  Label21.SetCaption("You may enter your own value for Free CO2 or have the program calculate the value by clicking ");
  Label21.SetContainer(&Frame2);
  Label21.SetWordWrap(true);
  Label21.Move(120, 5200, 4200, 500);
  CmdEval.SetCaption("&Evaluate free CO2");
  CmdEval.SetContainer(&Frame2);
  CmdEval.Move(4400, 5250, 2000, 375);
  // An estimate needs a pH, so the button waits until TypeInBox finds a figure above zero in the
  // pH box.
  CmdEval.SetEnabled(false);
  CmdContinue.SetCaption("&Continue");
  CmdContinue.SetContainer(&Frame2);
  CmdContinue.Move(5000, 5800, 1400, 375);
}

void Frm_FeedWaTer::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) {
    // The window refuses to close unless the whole program is ending. Back only hides it, so the
    // typed analysis is still there when the user returns.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };

  TxtWater.On().LostFocus = [this](int row) {
    // Tells RefocusBox that the focus is on its way out of this box, so a refused entry must
    // really take the focus back. It has to return to -1 afterwards, or a later refusal in the
    // same box would be judged as if the box were still being left.
    leaving_ = row;
    if (row <= Row::LastEntry) {
      LeaveIonBox(row);
    } else if (entered_ != row || TxtWater(row).Text() != enteredText_) {
      // A box only passed through leaves its partner as it stands: converting back and forth
      // would move a typed or loaded value by the rounding of the one shown.
      ConvertTemperatureAndOrganics(row);
    }
    leaving_ = -1;
  };
  // A figure of the second page that is no number, or lies beyond any water, keeps the focus in
  // its box: its twin box (degrees F, the other organics unit) would otherwise overwrite it from
  // its own figure without a word.
  TxtWater.On().Validate = [this](int row, bool& cancel) {
    // Ion rows pass here because LeaveIonBox checks them. An empty box or a lone decimal separator
    // counts as nothing entered and may be left.
    const std::string& text = TxtWater(row).Text();
    const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
    if (row <= Row::LastEntry || text.empty() || separatorAlone || AcceptableNumber(text)) return;
    cancel = true;
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    // Selects the refused text and also remembers it as the text at entry. Any correction then
    // differs from it, so leaving the box converts the twin box.
    EnterBox(row);
  };
  TxtWater.On().Change = [this](int row) { TypeInBox(row); };
  TxtWater.On().GotFocus = [this](int row) { EnterBox(row); };
  TxtWater.On().Click = [this](int row) {
    ui::TextBox& box = TxtWater(row);
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  };
  Check1.On().Click = [this](int) { AlkalinityAsCarbonateMode(); };
  Label13.On().Click = [this](int k) { OptUnit(k).SetValue(true); };
  PicBulb.On().Click = [this](int) { DefaultWaterFill(); };
  CmdBulb.On().Click = [this](int) { DefaultWaterFill(); };
  CmdClear.On().Click = [this](int) { ClearAll(); };
  CmdUnlock.On().Click = [this](int) {
    core::StepGuard steps(Skips());
    // The balance panel lies over the ion frame, so it is put away before the ion frame is shown
    // for editing.
    steps.Run([&] { Frame6.SetVisible(false); });
    steps.Run([&] { Frame7.SetVisible(true); });
    steps.Run([&] { Frame3.SetEnabled(true); });
    steps.Run([&] { ResetUnitOptions(); });
  };
  CmdBack.On().Click = [this](int) { Back(); };
  CmdCancel.On().Click = [this](int) { services_.CloseProject(); };
  CmdEval.On().Click = [this](int) { EstimateFreeCo2(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  LblF1.On().Click = [this](int) { HelpLabel(); };
  CmdNext.On().Click = [this](int) { NextPage(); };
  CmdContinue.On().Click = [this](int) { ContinuePage(); };
}

// ---- Lifecycle ----

void Frm_FeedWaTer::OnLoad() {
  const bool metric = Metric();
  const std::int16_t process = state_.RunState.ProcessCode;
  core::StepGuard steps(Skips());
  CondensateEntered = core::FlagFalse;
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  steps.Run([&] { Frame7.SetBorderStyle(0); });
  // The folded height. The second option line ends at 375 + 255 = 630 and so stays visible within
  // 665, while whatever lies lower in the frame is cut off.
  steps.Run([&] { Frame3.SetHeight(665); });
  steps.Run([&] {
    // In US units the value column holds ppm as CaCO3 instead of meq/l. The headings and the
    // selected unit must change together, because the Design defaults are metric.
    if (!metric) {
      Label17(0).SetCaption("ppm CaCO3");
      Label17(1).SetCaption("ppm CaCO3");
      OptUnit(Unit::PpmCaCO3).SetValue(true);
    }
  });
  steps.Run([&] {
    services_.SetNavigation(core::nav::EditSavedResults, false);
    if (!core::IsPlating(process)) services_.SetNavigation(core::nav::FeedWater, true);
  });
  steps.Run(
      [&] { Check2.SetEnabled(core::IsDemineralisationLine(process) || process == core::process::BoronRemoval); });
  // Works on the same object from which GatherInputs later takes Concentration and
  // ConvertTemperatureAndOrganics takes Organics.
  steps.Run([&] { core::SetUnitFactors(state_.UnitSystem); });
  steps.Run([&] {
    // Here the window defines a default water instead of a project's feed: there is no earlier
    // step to go back to, so Back and Unlock are disabled and Cancel appears.
    if (main_.ChanGeDeFault != core::FlagTrue) return;
    CmdBack.SetEnabled(false);
    CmdCancel.SetVisible(true);
    CmdUnlock.SetEnabled(false);
    Label1.SetCaption("Default water name");
    Text4.SetToolTipText("Make sure you enter accepted name by Windows");
  });
  steps.Run([&] {
    // A mixture already worked out stands for the whole feed, hence 100 %. With "2" in NberSources
    // the name becomes "Mixture of 2 sources". The bulb is hidden so that a default analysis
    // cannot replace the mixed figures.
    if (MixtureFormed != core::FlagTrue) return;
    Label15.SetCaption("Feed");
    Label16.SetCaption("100");
    Label14.SetCaption("%");
    Text4.SetText("Mixture of " + NberSources.Caption() + " sources");
    PicBulb.SetVisible(false);
    CmdBulb.SetVisible(false);
  });
  steps.Run([&] {
    for (int row = 0; row <= Row::LastEntry; ++row) {
      TxtWater(row).SetToolTipText("Enter value here");
      LblUnit(row).SetToolTipText("Concentration unit");
      LblWater(row).SetToolTipText(metric ? "Value in meq/l" : "Value in ppm as CaCO3");
    }
    // Loading starts from empty boxes. RestoreSnapshot and Put therefore call Load before they
    // write anything, so this clearing cannot wipe what they bring in.
    for (int row = 0; row <= Row::LastEntry; ++row) TxtWater(row).SetText("");
  });
  steps.Run([&] {
    if (state_.RunState.ChangeWater != core::FlagTrue) return;
    CmdBack.SetVisible(false);
    CmdCancel.SetVisible(true);
  });
}

void Frm_FeedWaTer::OnActivate() {
  core::StepGuard steps(Skips());
  steps.Run([&] { state_.RunState.ActiveForm = Name(); });
  steps.Run([&] { Frame3.SetHeight(665); });
  steps.Run([&] { services_.SetMenuEnabled(shell::menu::Mnu_CloseProject, true); });
  // Emptied at each activation; GatherInputs sets it again from the name box.
  steps.Run([&] { state_.FeedWater.Name.clear(); });
  const bool boron = state_.RunState.ProcessCode == core::process::BoronRemoval;
  // The Enter key must act on the page in use: the boron process works on the second page, where
  // Continue is the way on.
  steps.Run([&] { (boron ? CmdContinue : CmdNext).SetDefault(true); });
  steps.Run([&] { Combo1.SetListIndex(0); });
  if (boron) {
    // In the boron process this box takes the boron concentration, the first figure wanted.
    steps.Run([&] { TxtWater(Box::Silica).SetFocus(); });
    steps.Run([&] { PicBulb.SetVisible(false); });
  }
}

// ---- The ion boxes ----

int Frm_FeedWaTer::SelectedUnit() const {
  for (int k = 0; k < Unit::Count; ++k) {
    if (OptUnit(k).Value()) return k;
  }
  // Callers must allow for -1: LeaveIonBox and TypeInBox then leave the unit digit alone, and Put
  // ignores it when it comes back as EntryUnit.
  return -1;
}

// Turns the second page into the only page. The silica row is renamed to take boron, and free CO2,
// both organics, % non polar and water cost are disabled, which leaves pH, temperature and
// suspended material open.
void Frm_FeedWaTer::ArrangeForBoron() {
  Frame2.SetVisible(true);
  Frame7.SetVisible(false);
  Label7.SetCaption("Reverse Osmosis permeate");
  // The feed of this process is a reverse osmosis permeate, so the permeate box is ticked for the
  // user.
  Check2.SetValue(1);
  Label19(0).SetCaption("Boron concentration as B");
  for (int k : {2, 4, 5, 6, 8}) Label19(k).SetEnabled(false);
  for (int k : {1, 4, 5, 7}) Label20(k).SetEnabled(false);
  CmdEval.SetEnabled(false);
  Label21.SetEnabled(false);
  for (int k : {17, 19, 20, 24, 25}) {
    TxtWater(k).SetBackColor(13099753);
    TxtWater(k).SetEnabled(false);
  }
  TxtWater(Box::Silica).SetLeft(3300);
  Label20(0).SetLeft(4250);
}

bool Frm_FeedWaTer::AcceptableNumber(const std::string& text) const {
  const core::NumberSeparators seps = Separators();
  // Both tests must pass: the whole text is a plain number and no wrong decimal separator is
  // found, a result of 0 meaning none. This is stricter than the check during typing, which lets
  // unfinished numbers through.
  return core::IsPlainNumber(text, seps) &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

// The caption is read as state here, not just as decoration: AlkalinityAsCarbonateMode writes
// "CO3" to it, so a changed wording there must be followed here.
bool Frm_FeedWaTer::CarbonateEntry() const { return Label3(9).Caption() == "CO3" || Check1.Value() == 1; }

// True while code, not the user, is changing the boxes. TypeInBox then leaves ion rows alone;
// otherwise it would reset to "0" the very values being filled in.
bool Frm_FeedWaTer::InProgress() const {
  return core::IsSet(BalancingInProgress) || core::IsSet(ClearingInProgress) || core::IsSet(DefaultFillInProgress) ||
         restoring_;
}

// Reads the value label, which is in meq/l or ppm as CaCO3 whatever unit was typed. Figures of
// different rows can therefore be added and compared directly.
double Frm_FeedWaTer::IonValue(int row) const { return core::ParseNumber(LblWater(row).Caption(), Separators()); }

double Frm_FeedWaTer::BoxValue(int box) const { return core::ParseNumber(TxtWater(box).Text(), Separators()); }

void Frm_FeedWaTer::RefocusBox(int row) {
  ui::TextBox& box = TxtWater(row);
  // A hidden form or an unusable box cannot take the focus, so nothing is attempted.
  if (!IsShown() || !box.Usable()) return;
  // When the box still has the focus, setting it again would bring no new GotFocus event, so
  // EnterBox is called directly to select the text. In the other case SetFocus leads to EnterBox
  // through that event.
  if (leaving_ != row && ActiveControl() == &box) {
    EnterBox(row);
  } else {
    box.SetFocus();
  }
}

void Frm_FeedWaTer::RejectBox(int row, int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
  RefocusBox(row);
}

void Frm_FeedWaTer::LeaveIonBox(int row) {
  // Order matters on leaving an ion box: check the text, store the unit digit, convert with that
  // digit, derive the alkalinities if carbonates are entered, then total. Each step reads what the
  // one before it wrote.
  const std::string text = TxtWater(row).Text();
  if (!text.empty() && !AcceptableNumber(text)) {
    RejectBox(row, core::Msg::InvalidNumber);
    return;
  }
  // An emptied box counts as zero, so the totals drop the ion at once and there is nothing to
  // convert.
  if (text.empty()) SetValueLabel(row, "0");
  ActuTotal();
  if (text.empty()) return;
  const int unit = SelectedUnit();
  // The unit selected at the moment of leaving is the one the figure is taken to be in.
  // ReconvertIonRow reads this digit, not the option buttons.
  if (unit >= 0) LblUnit(row).SetCaption(std::to_string(unit));

  core::StepGuard steps(Skips());
  // "Other" names no particular ion, so there is no equivalent weight to turn ppm as ion into
  // equivalents. The entry is refused and the box emptied.
  if (OptUnit(Unit::PpmIon).Value() && (row == Row::OtherCations || row == Row::OtherAnions)) {
    steps.Run([&] { messages_.TheMessage().Number = core::Msg::IonUnitNotApplicable; });
    steps.Run([&] { messages_.ShowMessage(); });
    steps.Run([&] { TxtWater(row).SetText(""); });
    steps.Run([&] { RefocusBox(row); });
    return;
  }
  ReconvertIonRow(row);
  steps.Run([&] {
    // The hidden carbonate rows have just changed, so the alkalinity labels must be renewed before
    // the totals are taken again.
    if (CarbonateEntry()) DeriveAlkalinities();
  });
  steps.Run([&] { ActuTotal(); });
}

void Frm_FeedWaTer::ReconvertIonRow(int row) {
  const std::optional<int> unit = UnitOfDigit(LblUnit(row).Caption());
  if (!unit) return;  // no unit to convert from: the row keeps its value
  const std::optional<float> divisor = EntryDivisor(*unit, row, Metric());
  // A unit that cannot be applied to this row has no divisor; the value label then stays as it is.
  if (!divisor) return;
  EntryFactor = *divisor;
  const core::NumberSeparators seps = Separators();
  core::SkipOnFailure(Skips(), [&] {
    // The working value is the entry divided by the divisor: with a divisor of 20, a typed 40
    // becomes 2 before ConvertedText formats it.
    const double value = core::ParseNumber(TxtWater(row).Text(), seps) / static_cast<double>(EntryFactor);
    SetValueLabel(row, ConvertedText(value, seps));
  });
}

void Frm_FeedWaTer::DeriveAlkalinities() {
  const core::NumberSeparators seps = Separators();
  // Takes the converted CO3 and HCO3 labels, so it must follow their conversion. It overwrites
  // both alkalinity labels and is called only in carbonate entry, where the user types no
  // alkalinity.
  const Alkalinities alk = AlkalinitiesFromCarbonates(IonValue(Row::Carbonate), IonValue(Row::Bicarbonate));
  core::StepGuard steps(Skips());
  steps.Run([&] { SetValueLabel(Row::PAlkalinity, MagnitudeText(alk.P, seps)); });
  steps.Run([&] { SetValueLabel(Row::MAlkalinity, core::DoubleText(alk.M, seps)); });
}

void Frm_FeedWaTer::TypeInBox(int row) {
  const std::string text = TxtWater(row).Text();
  // Stands before the row test because pH is a box of the second page, and those boxes return on
  // the next line.
  if (BoxValue(Box::Ph) > 0) CmdEval.SetEnabled(true);
  if (row > Row::LastEntry || InProgress()) return;
  core::StepGuard steps(Skips());
  // The old value no longer belongs to the text being typed. It stays "0" until LeaveIonBox
  // converts the finished entry, so no total can be built on the former figure.
  steps.Run([&] { SetValueLabel(row, "0"); });
  steps.Run([&] {
    const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
    // While typing, a number on its way ("1,", "1e-3" of "1e-30") is taken; leaving the box checks it whole.
    const bool onItsWay = core::IsNumeric(text, Separators()) &&
                          core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
    if (text.empty() || separatorAlone || onItsWay) {
      const int unit = SelectedUnit();
      if (unit >= 0) LblUnit(row).SetCaption(std::to_string(unit));
    } else {
      // The box is not being left here, so RefocusBox selects its whole text and the next key
      // typed replaces the refused entry.
      RejectBox(row, core::Msg::InvalidNumber);
    }
  });
}

void Frm_FeedWaTer::EnterBox(int row) {
  ui::TextBox& box = TxtWater(row);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
  if (row > Row::LastEntry) {
    // Remembers the text at entry, so that LostFocus can tell a real change from a mere pass
    // through the box.
    entered_ = row;
    enteredText_ = box.Text();
    return;
  }
  const std::optional<int> unit = UnitOfDigit(LblUnit(row).Caption());
  if (!box.Text().empty() && unit) {
    // Returns to the unit in which this box was typed: digit "3" selects "ppm as ion" again.
    // Without it, leaving the box would relabel the old figure with whichever unit was used last
    // and convert it differently.
    OptUnit(*unit).SetValue(true);
  } else {
    LblUnit(row).SetCaption("");
  }
  // An alkalinity is not an ion, so "ppm as ion" makes sense only for CO3 and HCO3, and entry
  // switches to those boxes. The test follows the restoring of the box's own unit, so that unit is
  // the one examined.
  if ((row == Row::PAlkalinity || row == Row::MAlkalinity) && OptUnit(Unit::PpmIon).Value() && Check1.Value() == 0) {
    Check1.SetValue(1);
  }
}

void Frm_FeedWaTer::AlkalinityAsCarbonateMode() {
  const bool carbonate = Check1.Value() == 1;
  // The two pairs are exact opposites in either mode, so one pair is visible and the other hidden
  // after each switch.
  const int hide[2] = {carbonate ? Row::PAlkalinity : Row::Carbonate, carbonate ? Row::MAlkalinity : Row::Bicarbonate};
  const int show[2] = {carbonate ? Row::Carbonate : Row::PAlkalinity, carbonate ? Row::Bicarbonate : Row::MAlkalinity};
  for (int row : hide) {
    TxtWater(row).SetVisible(false);
    LblUnit(row).SetVisible(false);
  }
  // The pair going out of sight is emptied, so no unseen entry is left behind in it.
  for (int row : hide) TxtWater(row).SetText("");
  for (int row : show) {
    TxtWater(row).SetVisible(true);
    LblUnit(row).SetVisible(true);
  }
  if (carbonate) {
    Label3(9).SetCaption("CO3");
    Label3(10).SetCaption("HCO3");
    // Carbonate and bicarbonate are ions and start in ppm as ion; going back to alkalinities
    // returns to the working unit.
    OptUnit(Unit::PpmIon).SetValue(true);
  } else {
    Label3(9).SetCaption("p-alkalinity");
    Label3(10).SetCaption("m-alkalinity");
    OptUnit(WorkingUnitOption()).SetValue(true);
  }
}

// ---- Totals and free CO2 ----

void Frm_FeedWaTer::ActuTotal() {
  // Rows are collected from the value labels before any total is written, so the results do not
  // depend on the order of the writes below. Callers must have updated the row's label first,
  // since typed text is not looked at here.
  std::array<double, Row::Count> values{};
  for (int row = 0; row < Row::Count; ++row) values[static_cast<std::size_t>(row)] = IonValue(row);
  const IonTotals t = ComputeTotals(values);
  const core::NumberSeparators seps = Separators();
  SetValueLabel(Row::TotalHardness, MagnitudeText(t.TotalHardness, seps));
  SetValueLabel(Row::Fma, MagnitudeText(t.Fma, seps));
  SetValueLabel(Row::TotalCations, MagnitudeText(t.TotalCations, seps));
  SetValueLabel(Row::TotalAnions, MagnitudeText(t.TotalAnions, seps));
}

void Frm_FeedWaTer::EstimateFreeCo2() {
  const core::NumberSeparators seps = Separators();
  // An absurd pH or alkalinity gives no estimate: the box keeps its text.
  core::SkipOnFailure(Skips(), [&] {
    // Uses the pH box and the two alkalinity labels, and replaces any free CO2 the user has typed.
    // The selected unit is passed along as meq/l or not.
    TxtWater(Box::FreeCo2)
        .SetText(FreeCo2Text(BoxValue(Box::Ph), IonValue(Row::PAlkalinity), IonValue(Row::MAlkalinity),
                             OptUnit(Unit::Meq).Value(), seps));
  });
}

// ---- Ion balance ----

bool Frm_FeedWaTer::CheckIonBalance() {
  // Returns true when the user may go on. An unbalanced analysis takes two calls: the first opens
  // the panel and returns false, the second finds it open, closes it and acts on the chosen
  // option. A formed mixture is accepted without the test.
  if (MixtureFormed == core::FlagTrue) return true;
  // Cleared on each check, so a warning from an earlier analysis does not stay with one that has
  // since been balanced.
  stores_.WriteWarnFlag(core::StoWarn::UnbalancedAnalysisUsed, 0);
  if (IsBalanced(IonValue(Row::TotalCations), IonValue(Row::TotalAnions))) return true;
  if (!Frame6.Visible()) {
    Frame6.SetVisible(true);
    return false;
  }
  Frame6.SetVisible(false);
  // The user wants to correct the figures: the panel is gone, the ion boxes are accessible and the
  // step forward is refused.
  if (option2(0).Value()) return false;
  if (option2(1).Value()) {
    AutoBalanceAnalysis();
    return true;
  }
  messages_.TheMessage().Number = core::Msg::UnbalancedAnalysisWarning;
  messages_.ShowMessage();
  // Answering No to the warning withdraws the choice. Correction by the operator is selected
  // instead, ready for the next time the panel opens.
  if (core::ParseNumber(messages_.TheMessage().Answer, Separators()) == ui::mb::No) {
    option2(0).SetValue(true);
    return false;
  }
  stores_.WriteWarnFlag(core::StoWarn::UnbalancedAnalysisUsed, 1);
  return true;
}

void Frm_FeedWaTer::AutoBalanceAnalysis() {
  // Must be set before the entry text is written below, or TypeInBox would put the corrected value
  // back to "0".
  BalancingInProgress = core::FlagTrue;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const BalanceResult r =
        AutoBalance(IonValue(Row::TotalCations), IonValue(Row::TotalAnions), IonValue(Row::Sodium),
                    IonValue(Row::Chloride), LblUnit(Row::Sodium).Caption(), LblUnit(Row::Chloride).Caption(),
                    OptUnit(Unit::Meq).Value(), Metric(), Separators());
    SetValueLabel(r.Row, r.ValueText);
    // Without an entry text only the value label is corrected, and the box keeps what was typed.
    if (r.EntryText) TxtWater(r.Row).SetText(*r.EntryText);
  });
  // The totals still show the unbalanced sums until they are taken again with the added ion.
  steps.Run([&] { ActuTotal(); });
  BalancingInProgress = core::FlagFalse;
}

// ---- Second-page companions ----

void Frm_FeedWaTer::ConvertTemperatureAndOrganics(int row) {
  const core::NumberSeparators seps = Separators();
  core::SkipOnFailure(Skips(), [&] {
    // Only the partner of the box just left is rewritten, as 25 °C gives 77 °F, so a figure never
    // converts itself. An empty or zero temperature leaves the partner untouched.
    if (BoxValue(Box::TempC) > 0 && row == Box::TempC) {
      TxtWater(Box::TempF).SetText(*FahrenheitFromCelsius(BoxValue(Box::TempC), seps));
    } else if (BoxValue(Box::TempF) > 0 && row == Box::TempF) {
      TxtWater(Box::TempC).SetText(*CelsiusFromFahrenheit(BoxValue(Box::TempF), seps));
    }
    if (state_.RunState.ProcessCode == core::process::BoronRemoval) return;
    // One factor serves both directions, so the two organics boxes agree whichever of them was
    // typed.
    const float f = Metric() ? 4.0f : state_.UnitSystem.Organics;
    if (row == Box::OrganicsKmno4) {
      TxtWater(Box::OrganicsO2).SetText(OrganicsFromKmno4(BoxValue(Box::OrganicsKmno4), f, seps));
    } else if (row == Box::OrganicsO2) {
      TxtWater(Box::OrganicsKmno4).SetText(Kmno4FromOrganics(BoxValue(Box::OrganicsO2), f, seps));
    }
  });
}

// ---- Unit options ----

void Frm_FeedWaTer::LocK_UniTs() {
  // Disables the units not selected, so that the figures of a default water stay in the single
  // unit they were filled in. ResetUnitOptions opens them again.
  for (int k = 0; k < Unit::Count; ++k) OptUnit(k).SetEnabled(OptUnit(k).Value());
}

void Frm_FeedWaTer::ResetUnitOptions() {
  services_.SetMenuEnabled(shell::menu::Mnu_Default, true);
  for (int k = 0; k < Unit::Count; ++k) OptUnit(k).SetEnabled(true);
  OptUnit(Metric() ? Unit::Meq : Unit::Grains).SetValue(true);
  PicBulb.SetVisible(true);
  CmdBulb.SetVisible(true);
}

// ---- Commands ----

void Frm_FeedWaTer::DefaultWaterFill() {
  // Zero while the choice is open and 1 once a default water has been chosen; ClearAll puts it
  // back to zero.
  main_.DeFaultStep = 0;
  list_.EndSummary();
  list_.Load();
  list_.SetCaption("Default water selection");
  if (list_.List1.ListCount() < 2 && list_.List2.ListCount() == 0) {
    // Nothing to choose: the list's own OK takes the selected entry as it unloads.
    list_.LblForce.SetCaption("ok");
    list_.Unload();
  } else {
    list_.Show(true);
  }
  // Set before the unit and the carbonate switch are touched, since both the switch and the fill
  // below rewrite entry boxes.
  DefaultFillInProgress = core::FlagTrue;
  OptUnit(WorkingUnitOption()).SetValue(true);
  Check1.SetValue(0);
  // No file name means no water was chosen. The flag must be dropped on this way out too, or later
  // typing would be ignored.
  if (main_.FileDefaultName.empty()) {
    DefaultFillInProgress = core::FlagFalse;
    return;
  }
  main_.DeFaultStep = 1;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    if (hooks_.EnterDefoWater) hooks_.EnterDefoWater();
  });
  steps.Run([&] {
    const std::string digit = std::to_string(WorkingUnitOption());
    for (int row = 0; row <= Row::LastEntry; ++row) {
      // The value labels are copied back into the entry boxes. They are in the working unit
      // already, so each filled row gets the digit of that unit, and leaving a box later converts
      // from the right one.
      TxtWater(row).SetText(LblWater(row).Caption());
      if (!TxtWater(row).Text().empty()) LblUnit(row).SetCaption(digit);
    }
  });
  steps.Run([&] { ActuTotal(); });
  steps.Run([&] { Text4.SetFocus(); });
  steps.Run([&] { LocK_UniTs(); });
  steps.Run([&] { PicBulb.SetVisible(false); });
  steps.Run([&] { CmdBulb.SetVisible(false); });
  DefaultFillInProgress = core::FlagFalse;
  steps.Run([&] {
    if (list_.Loaded()) list_.Unload();
  });
}

void Frm_FeedWaTer::ClearAll() {
  // A default water chosen before the clearing no longer fills the second page.
  main_.DeFaultStep = 0;
  // With a mixture selected, the figures, the name and the Text6 boxes are emptied, but the choice
  // of a mixture and the selected unit remain.
  if (option1(1).Value()) {
    for (int box = 0; box <= Box::WaterCost; ++box) TxtWater(box).SetText("");
    // Follows the emptying of the boxes because a change of text runs TypeInBox, which writes "0"
    // to the value label; the other order could leave zeros instead of blanks.
    for (int row = 0; row < Row::Count; ++row) SetValueLabel(row, "");
    for (int row = 0; row <= Row::LastEntry; ++row) LblUnit(row).SetCaption("");
    Text4.SetText("");
    PicBulb.SetVisible(true);
    CmdBulb.SetVisible(true);
    for (int k = 0; k <= 8; ++k) Text6(k).SetText("");
    return;
  }
  core::StepGuard steps(Skips());
  // Keeps TypeInBox quiet during the clearing, so the blanked value labels are not turned into "0"
  // when the boxes are emptied after them.
  ClearingInProgress = core::FlagTrue;
  steps.Run([&] { Frame6.SetVisible(false); });
  steps.Run([&] { Frame7.SetVisible(true); });
  steps.Run([&] { Frame3.SetEnabled(true); });
  steps.Run([&] {
    for (int row = 0; row < Row::Count; ++row) SetValueLabel(row, "");
  });
  steps.Run([&] {
    for (int row = 0; row <= Row::LastEntry; ++row) LblUnit(row).SetCaption("");
  });
  steps.Run([&] { Text4.SetText(""); });
  steps.Run([&] { Check1.SetValue(0); });
  steps.Run([&] {
    for (int box = 0; box <= Box::WaterCost; ++box) TxtWater(box).SetText("");
  });
  steps.Run([&] { Text4.SetFocus(); });
  steps.Run([&] { option1(0).SetValue(true); });
  ClearingInProgress = core::FlagFalse;
  // A default water may have left all units but one disabled; this opens them and brings the bulb
  // back.
  steps.Run([&] { ResetUnitOptions(); });
}

void Frm_FeedWaTer::Back() {
  auto reference = [this] { services_.Road().ShowBack(shell::form::Frm_FeedWaTer); };
  // Boron has no first page to return to, so Back leaves the window at once.
  if (state_.RunState.ProcessCode == core::process::BoronRemoval) {
    Hide();
    reference();
    return;
  }
  // From the second page, Back only returns to the ion page of the same window, and Next becomes
  // the default button again.
  if (Frame2.Visible()) {
    Frame3.SetVisible(true);
    Frame7.SetVisible(true);
    Frame2.SetVisible(false);
    CmdNext.SetDefault(true);
    return;
  }
  Frame6.SetVisible(false);
  Frame7.SetVisible(true);
  // Leaving the first page backwards gives up a chosen mixture: the feed counts as one source
  // again.
  option1(0).SetValue(true);
  Hide();
  reference();
}

void Frm_FeedWaTer::HelpLabel() { services_.OpenHelpIfEnabled(7); }

// ---- Snapshot and design state ----

void Frm_FeedWaTer::WriteSnapshot(core::SnapshotWriter& out) {
  // The lines carry no names, so their order is the format: the water's name, three lines per row,
  // two check boxes, then the second page. RestoreSnapshot reads them in the same sequence, and a
  // change here needs the same change there.
  out.Line(Text4.Text());
  // Hardness and FMA are not written; RestoreSnapshot gets them back through ActuTotal.
  for (int row = 0; row <= Row::TotalAnions; ++row) {
    out.Line(TxtWater(row).Text());
    out.Line(LblUnit(row).Caption());
    out.Line(LblWater(row).Caption());
  }
  out.Line(std::to_string(Check2.Value()));
  out.Line(std::to_string(ChkOtherK.Value()));
  for (int box = Box::Silica; box <= Box::WaterCost; ++box) out.Line(TxtWater(box).Text());
}

void Frm_FeedWaTer::RestoreSnapshot(core::SnapshotReader& in) {
  const std::int16_t process = state_.RunState.ProcessCode;
  if (process == core::process::CondensatePolishing || process == core::process::DiPolishing ||
      core::IsPlating(process))
    return;
  // Loading empties the boxes, so it must be over before the first line is applied.
  Load();
  // The row's text is restored before its value. With this flag TypeInBox does not answer the new
  // text by resetting the value or the unit digit.
  restoring_ = true;
  core::StepGuard steps(Skips());
  auto line = [&](auto&& apply) {
    // The line is taken before the guarded step runs, so a control that cannot accept its text
    // does not shift the lines of the controls after it. When the lines run out, the remaining
    // controls keep their state.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  // Accepts the three check box states; any other text counts as unchecked.
  auto checkValue = [](const std::string& text) { return text == "1" ? 1 : (text == "2" ? 2 : 0); };
  line([&](const std::string& t) { Text4.SetText(t); });
  for (int row = 0; row <= Row::TotalAnions; ++row) {
    line([&](const std::string& t) { TxtWater(row).SetText(t); });
    line([&](const std::string& t) { LblUnit(row).SetCaption(t); });
    line([&](const std::string& t) { LblWater(row).SetCaption(t); });
  }
  line([&](const std::string& t) { Check2.SetValue(checkValue(t)); });
  line([&](const std::string& t) { ChkOtherK.SetValue(checkValue(t)); });
  for (int box = Box::Silica; box <= Box::WaterCost; ++box) {
    line([&](const std::string& t) { TxtWater(box).SetText(t); });
  }
  restoring_ = false;
  steps.Run([&] { ActuTotal(); });
}

void Frm_FeedWaTer::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows) return;
  const std::int16_t process = state_.RunState.ProcessCode;
  if (process == core::process::CondensatePolishing || process == core::process::DiPolishing ||
      core::IsPlating(process))
    return;  // their water comes from elsewhere
  core::FeedWater& w = state_.FeedWater;
  w.Name = Text4.Text();
  // The window shows meq/l, or ppm as CaCO3 in US units; the design holds meq/l times the
  // concentration factor (grains per US gallon as CaCO3 in US units).
  const double concentration = state_.UnitSystem.Concentration;
  // Dividing by 50, the equivalent weight of CaCO3, turns ppm as CaCO3 into meq/l: 250 ppm is 5
  // meq/l, which is then multiplied by the concentration factor.
  auto ion = [&](int row) { return Metric() ? IonValue(row) : IonValue(row) / 50 * concentration; };
  w.Calcium = ion(Row::Calcium);
  w.Magnesium = ion(Row::Magnesium);
  w.Sodium = ion(Row::Sodium);
  w.Potassium = ion(Row::Potassium);
  w.OtherCations = ion(Row::OtherCations);
  w.TotalCations = ion(Row::TotalCations);
  w.Chloride = ion(Row::Chloride);
  w.Nitrate = ion(Row::Nitrate);
  w.Sulfate = ion(Row::Sulfate);
  w.OtherAnions = ion(Row::OtherAnions);
  w.PAlkalinity = ion(Row::PAlkalinity);
  w.MAlkalinity = ion(Row::MAlkalinity);
  w.TotalAnions = ion(Row::TotalAnions);
  w.StrongAnions = w.Chloride + w.Nitrate + w.Sulfate + w.OtherAnions;
  auto share = [](double part, double whole) {
    // Percentages never fall below 1: 30 of 120 gives 25, 0.5 of 120 gives 1 instead of about
    // 0.42, and an empty analysis with a whole of 0 gives 1 without dividing. The negated test
    // also catches a whole that is not a number.
    if (!(whole > 0)) return 1.0;
    const double pct = part * 100 / whole;
    return pct < 1 ? 1.0 : pct;
  };
  // The tick decides whether the other cations count as monovalent. With sodium 2, potassium 1,
  // others 1 and a total of 10, SodiumPct is 40 when ticked and 30 when not.
  const double monovalent = w.Sodium + w.Potassium + (ChkOtherK.Value() == 1 ? w.OtherCations : 0.0);
  w.SodiumPct = share(monovalent, w.TotalCations);
  w.AlkalinityPct = share(w.MAlkalinity, w.TotalAnions);
  w.MagnesiumPct = share(w.Magnesium, w.Calcium + w.Magnesium);
  // In the boron process the silica box is captioned for boron, so this field then carries the
  // boron figure.
  w.Silica = BoxValue(Box::Silica);
  w.Ph = BoxValue(Box::Ph);
  w.FreeCo2 = BoxValue(Box::FreeCo2);
  w.TempC = BoxValue(Box::TempC);
  w.TempF = BoxValue(Box::TempF);
  const double organics = BoxValue(Box::OrganicsKmno4);
  const double nonPolar = BoxValue(Box::NonPolar);
  // Splits the KMnO4 figure: 10 with 20 % non polar gives 2 non polar and 8 polar. Without a
  // percentage the whole amount counts as polar.
  w.OrganicsNonPolar = nonPolar > 0 ? organics * nonPolar / 100 : 0.0;
  w.OrganicsPolar = organics - w.OrganicsNonPolar;
  w.Suspended = BoxValue(Box::Suspended);
}

// ---- The record of the input book ----

core::FeedWaterInputs Frm_FeedWaTer::Read() {
  // The record keeps texts as they stand in the controls, not parsed numbers, so an unfinished or
  // unusual entry passes through unchanged.
  Load();
  core::FeedWaterInputs in;
  in.Origin = Text4.Text();
  in.EntryUnit = SelectedUnit();
  // The caption of Label15 serves as the mark of a mixture, and Put writes the same word, so the
  // two must match exactly.
  in.Mixture = Label15.Caption() == "Mixture";
  for (int row = 0; row <= Row::LastEntry; ++row) {
    in.Entries[static_cast<std::size_t>(row)] = TxtWater(row).Text();
    in.EntryUnits[static_cast<std::size_t>(row)] = LblUnit(row).Caption();
  }
  for (int row = 0; row < Row::Count; ++row) in.Value(row) = LblWater(row).Caption();
  in.OtherCationsMonovalent = ChkOtherK.Value();
  in.Permeate = Check2.Value();
  for (int box = Box::First; box <= Box::Last; ++box) in.Condition(box) = TxtWater(box).Text();
  return in;
}

void Frm_FeedWaTer::Put(const core::FeedWaterInputs& in) {
  Load();
  core::StepGuard steps(Skips());
  auto check = [](ui::CheckBox& box, int value) {
    // A value outside the three check box states leaves the box as it is.
    if (value >= 0 && value <= 2) box.SetValue(value);
  };
  auto unit = [&] {
    if (in.EntryUnit >= 0 && in.EntryUnit < Unit::Count) OptUnit(in.EntryUnit).SetValue(true);
  };
  auto values = [&] {
    // Only the value labels are set, not the typed entries. The later calculations read those
    // labels, so the analysis is complete without the boxes.
    for (int row = 0; row <= Row::TotalAnions; ++row) steps.Run([&] { LblWater(row).SetCaption(in.Value(row)); });
    steps.Run([&] {
      LblWater(Row::TotalHardness).SetCaption(in.Value(Row::TotalHardness));
      LblWater(Row::Fma).SetCaption(in.Value(Row::Fma));
    });
  };
  auto mixture = [&] {
    // Only ever sets the mark; a record that is no mixture leaves the caption alone.
    if (in.Mixture) Label15.SetCaption("Mixture");
  };
  auto conditions = [&] {
    for (int box = Box::Silica; box <= Box::NonPolar; ++box)
      steps.Run([&] { TxtWater(box).SetText(in.Condition(box)); });
  };
  auto cost = [&] { TxtWater(Box::WaterCost).SetText(in.Condition(Box::WaterCost)); };
  // This order writes the values before the unit is selected and leaves ChkOtherK untouched; the
  // other order selects the unit first and also sets that box.
  if (in.Order == core::FeedWaterInputs::PutOrder::Older) {
    values();
    steps.Run(unit);
    steps.Run([&] { Text4.SetText(in.Origin); });
    steps.Run(mixture);
    conditions();
    steps.Run([&] { check(Check2, in.Permeate); });
    steps.Run(cost);
    return;
  }
  steps.Run(unit);
  steps.Run([&] {
    Text4.SetText(in.Origin);
    mixture();
  });
  values();
  steps.Run([&] { check(ChkOtherK, in.OtherCationsMonovalent); });
  steps.Run([&] { check(Check2, in.Permeate); });
  conditions();
  steps.Run(cost);
}

core::FeedWaterInputs Frm_FeedWaTer::Held() const {
  // A held snapshot takes precedence; the section is read directly only when there is none.
  return core::HeldFeedWater(inputs_.HoldsSnapshot() ? inputs_.HeldSection(core::Section::FeedWater)
                                                     : inputs_.ReadSection(core::Section::FeedWater));
}

void Frm_FeedWaTer::ResetOwnFields() {
  EntryFactor = 0;
  // A flag left set would keep InProgress true, and TypeInBox would then ignore what is typed in
  // the ion boxes.
  ClearingInProgress = DefaultFillInProgress = BalancingInProgress = core::FlagFalse;
  MixtureFormed = MixtureDone = CondensateEntered = core::FlagFalse;
  NuMero = 0;
  restoring_ = false;
  // -1 stands for no box being left, since 0 is a valid row.
  leaving_ = -1;
  sulfateToNitrate_ = 0;
  // A default water being created, changed or entered here ends with the window.
  main_.ChanGeDeFault = core::FlagFalse;
  main_.DeFaultStep = 0;
  main_.ModifiedDefaultFile.clear();
}

}  // namespace plz::water
