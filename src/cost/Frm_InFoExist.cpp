/*
 * Takes in the figures of an existing plant and hands them to the cost comparison as
 * RetrofitFigures. The OK button tests the boxes, turns solution volumes into masses of pure
 * chemical, brings the resin volumes to reference forms in the hidden Label8 captions, raises
 * ExistingInfoGiven and starts the comparison. Figures reads the boxes and those captions, so the
 * window is hidden and not unloaded after OK. Leaving a concentration box makes the mass
 * conversion early, with the same strengths and formula. Cancel lowers the flag and unloads.
 */
#include "cost/Frm_InFoExist.h"

#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "shell/FormNames.h"
#include "shell/Message.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::cost {

namespace {

constexpr const char* kInstruction =
    "Please fill the boxes. This information will be used as reference for the cost evaluation comparison. "
    "Click Cancel if you miss any items.";
// "Deg" appears three times, so an entry is told apart by its place and not by its text.
// List1_LostFocus joins the ticked entries in this order.
constexpr const char* kLayoutEntries[] = {"WAC", "Deg", "SAC", "LBC", "Deg", "WBA", "Deg", "SBA", "LBA"};

// Box indexes.
constexpr int kLines = 0, kInService = 1, kFlow = 2, kThroughput = 3, kAcid = 4, kNaoh = 5;
// Boxes of one group must keep adjacent numbers, because the code reaches them as kDi + i, kWac +
// i or kAcid + i. Index 8 has no name here: it is kDi + 2, the filtered raw water.
constexpr int kDi = 6, kDc = 7, kDuration = 9, kWac = 10, kSac = 11, kWba = 12, kSba = 13;
constexpr int kAcidVolume = 14, kNaohVolume = 15, kAcidConc = 16, kNaohConc = 17;

}  // namespace

double SolutionToMass(double volume, double strength, const core::UnitSystem& units) {
  // Litres x g/l / 1000 give kg; US gallons / gallons per m3 x g/l give kg, / kg per lb pounds.
  const double perKilo = core::IsSet(units.Metric) ? 1000.0 : 1.0;
  return volume / units.WaterVolume * strength / perKilo / units.Mass;
}

// Both limits are included. At 60 % the acid decides: refused for HCl, accepted for H2SO4.
bool AcidConcentrationAccepted(bool hydrochloric, double concentration) {
  return concentration >= 10 && concentration <= (hydrochloric ? 40 : 98);
}

// 100 % means the mass of pure NaOH was entered, so it cannot go with a solution volume. 100
// passes without a volume and fails with one; 60 fails either way.
bool NaohConcentrationAccepted(double concentration, bool solutionGiven) {
  if (concentration >= 10 && concentration <= 50) return true;
  return concentration == 100 && !solutionGiven;
}

// Captions are set for metric units here; FormLoad replaces them when the design uses US units.
Frm_InFoExist::Frm_InFoExist(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval)
    : Form(ui, shell::form::Frm_InFoExist),
      state_(context.State),
      messages_(context.Messages),
      services_(context.Services),
      eval_(eval) {
  SetCaption("Information on existing plant before retrofitting");
  SetBorderStyle(3);
  SetClientSize(9720, 8040);
  PicPlenzo.Move(120, 120, 1200, 600);
  PicPlenzo.SetBorderStyle(0);
  Label1.SetCaption(kInstruction);
  Label1.SetWordWrap(true);
  Label1.SetFontBold(true);
  Label1.Move(1500, 120, 7300, 620);
  PicBulb.Move(9050, 120, 500, 525);
  PicBulb.SetBorderStyle(0);
  PicBulb.SetToolTipText("Example values");

  // Plant size.
  const char* sizes[4] = {"Number of lines same capacity", "Lines in service at the same time",
                          "Net flow rate per line", "Net throughput per line"};
  // Label2, Text1 and Label3 share the box index, so a caption, its box and its unit are found
  // under one number.
  for (int i = 0; i < 4; ++i) {
    const int top = 900 + 360 * i;
    Label2(i).SetCaption(sizes[i]);
    Label2(i).Move(120, top + 40, 3000, 285);
    Text1(i).Move(3200, top, 900, 330);
  }
  Label3(kFlow).SetCaption("m3/h");
  Label3(kFlow).Move(4200, 900 + 360 * 2 + 40, 700, 285);
  Label3(kThroughput).SetCaption("m3");
  Label3(kThroughput).Move(4200, 900 + 360 * 3 + 40, 700, 285);

  // Chemicals of one regeneration.
  Frame3.SetCaption("Acid type");
  Frame3.Move(120, 2400, 4780, 620);
  Option1(0).SetCaption("HCl");
  Option1(1).SetCaption("H2SO4");
  for (int i = 0; i < 2; ++i) {
    Option1(i).SetContainer(&Frame3);
    Option1(i).Move(300 + 1400 * i, 250, 1100, 285);
  }
  Option1(0).SetValue(true);
  const char* chemicals[2] = {"Acid per regen.", "NaOH per regen."};
  // One row for acid and one for NaOH, each with a mass box or, as the other way in, a volume and
  // a concentration. A volume given takes precedence over the mass.
  for (int i = 0; i < 2; ++i) {
    const int top = 3150 + 400 * i;
    Label2(kAcid + i).SetCaption(chemicals[i]);
    Label2(kAcid + i).Move(120, top + 40, 1500, 285);
    Text1(kAcid + i).Move(1650, top, 800, 330);
    Label3(kAcid + i).SetCaption("kg 100%  or");
    Label3(kAcid + i).Move(2520, top + 40, 1050, 285);
    Text1(kAcidVolume + i).Move(3580, top, 800, 330);
    Label4(i).SetCaption("liters at");
    Label4(i).Move(4440, top + 40, 700, 285);
    Text1(kAcidConc + i).Move(5160, top, 560, 330);
    Label5(i).SetCaption("%");
    Label5(i).Move(5760, top + 40, 250, 285);
  }

  // Service waters and duration.
  Label6.SetCaption("Service water per regeneration (m3)");
  Label6.SetFontBold(true);
  Label6.Move(120, 4050, 4000, 285);
  const char* waters[3] = {"- Demineralized water (DI)", "- Decationized water (DC)", "- Filtered raw water (FR)"};
  for (int i = 0; i < 3; ++i) {
    const int top = 4380 + 360 * i;
    Label2(kDi + i).SetCaption(waters[i]);
    Label2(kDi + i).Move(300, top + 40, 2800, 285);
    Text1(kDi + i).Move(3200, top, 900, 330);
  }
  Label2(kDuration).SetCaption("Duration of one regeneration");
  Label2(kDuration).Move(120, 5580, 3000, 285);
  Text1(kDuration).Move(3200, 5540, 900, 330);
  Label3(kDuration).SetCaption("hours");
  Label3(kDuration).Move(4200, 5580, 700, 285);

  // Resin volumes per line and the ionic form each was reported in.
  Frame1.SetCaption("Volume of resin per line (liters)");
  Frame1.Move(6200, 900, 3400, 3700);
  Label7.SetContainer(&Frame1);
  Label7.SetCaption("Check the ionic form used to report the volume of resin");
  Label7.SetWordWrap(true);
  Label7.Move(120, 260, 3150, 450);
  const char* kinds[4] = {"WAC", "SAC", "WBA", "SBA"};
  // The frames are nested, and places count from the container: the last kind lies at 760 + 2100 =
  // 2860 inside Frame1 and ends at 3500 of its 3700.
  for (int i = 0; i < 4; ++i) {
    Frame2(i).SetContainer(&Frame1);
    Frame2(i).SetCaption(kinds[i]);
    Frame2(i).Move(120, 760 + 700 * i, 3150, 640);
    Text1(kWac + i).SetContainer(&Frame2(i));
    Text1(kWac + i).Move(120, 240, 950, 330);
  }
  // WAC and WBA offer one form each, so their volumes go on without conversion.
  Option2.SetContainer(&Frame2(0));
  Option2.SetCaption("H-form");
  Option2.Move(1200, 260, 1000, 285);
  Option2.SetValue(true);
  Option4.SetContainer(&Frame2(2));
  Option4.SetCaption("Free-base");
  Option4.Move(1200, 260, 1200, 285);
  Option4.SetValue(true);
  const char* cationForms[2] = {"H-form", "Na-form"};
  const char* anionForms[2] = {"OH-form", "Cl-form"};
  for (int i = 0; i < 2; ++i) {
    Option3(i).SetContainer(&Frame2(1));
    Option3(i).SetCaption(cationForms[i]);
    Option3(i).Move(1200 + 950 * i, 260, 950, 285);
    Option5(i).SetContainer(&Frame2(3));
    Option5(i).SetCaption(anionForms[i]);
    Option5(i).Move(1200 + 950 * i, 260, 950, 285);
  }
  // The first choice for SAC is the H-form, which CmdContinue_Click converts; for SBA it is the
  // Cl-form, already the reference.
  Option3(0).SetValue(true);
  Option5(1).SetValue(true);
  // Never shown: these captions store the reference-form volumes from the OK button until Figures
  // reads them.
  for (int i = 0; i < 4; ++i) {
    Label8(i).SetVisible(false);
    Label8(i).Move(120 + 1000 * i, 7500, 900, 285);
  }

  // The vessels of the layout.
  Frame4.SetCaption("Layout");
  Frame4.Move(6200, 4680, 3400, 2720);
  Label9.SetContainer(&Frame4);
  Label9.SetCaption("Please, check the appropriate vessels present in the layout.");
  Label9.SetWordWrap(true);
  Label9.Move(120, 240, 3150, 420);
  List1.SetContainer(&Frame4);
  List1.SetStyle(1);
  List1.Move(120, 660, 3150, 1980);
  for (const char* entry : kLayoutEntries) List1.AddItem(entry);

  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(6200, 7500, 1400, 425);
  CmdContinue.SetCaption("&Ok");
  CmdContinue.Move(8200, 7500, 1400, 425);

  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { state_.RunState.ActiveForm = Name(); };
  On().Unload = [this](bool& cancel) {
    // Only Cancel and the program's own unloading close it; the close box leaves it open.
    if (!cancelled_ && !core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdCancel.On().Click = [this](int) { CmdCancel_Click(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  // The accepted range and the strength depend on the acid, so a volume and concentration entered
  // for the other acid are dropped.
  Option1.On().Click = [this](int) {
    Text1(kAcidVolume).SetText("");
    Text1(kAcidConc).SetText("");
  };
  // This option stands alone in its frame, so it is held on; Option4 is treated alike.
  Option2.On().Click = [this](int) {
    if (!Option2.Value()) Option2.SetValue(true);
  };
  Option4.On().Click = [this](int) {
    if (!Option4.Value()) Option4.SetValue(true);
  };
  auto selectAll = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  Text1.On().GotFocus = selectAll;
  // Takes selectAll by copy, since the local object is gone when the constructor ends.
  Text1.On().Click = [this, selectAll](int i) {
    core::SkipOnFailure(Skips(), [&] { Text1(i).SetFocus(); });
    selectAll(i);
  };
  Text1.On().LostFocus = [this](int i) { Text1_LostFocus(i); };
  List1.On().LostFocus = [this](int) { List1_LostFocus(); };
  // Must stay after the controls have been placed, because the order follows their positions.
  ui::PutTabOrderInReadingOrder(*this);
}

core::NumberSeparators Frm_InFoExist::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

// Does no test of the text itself; the OK button runs PassesNumberTest on the boxes before it
// relies on these values.
double Frm_InFoExist::Number(int box) const { return core::ParseNumber(Text1(box).Text(), Separators()); }

void Frm_InFoExist::Say(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

void Frm_InFoExist::Focus(int box) {
  core::SkipOnFailure(Skips(), [&] { Text1(box).SetFocus(); });
  Text1(box).SetSelStart(0);
  Text1(box).SetSelLength(static_cast<int>(Text1(box).Text().size()));
}

// The message comes first, so that the focus is in the box once it has been answered.
void Frm_InFoExist::StopAt(int box, int message) {
  Say(message);
  Focus(box);
}

void Frm_InFoExist::FormLoad() {
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  // Without this reset, a window loaded again after a Cancel could be closed with the close box.
  cancelled_ = false;
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  // Entries last only as long as the window stays loaded; a new load starts with empty boxes.
  for (int i = 0; i < BoxCount; ++i) Text1(i).SetText("");
  Option1(0).SetValue(true);
  if (Metric()) return;
  Label3(kFlow).SetCaption("gpm");
  Label3(kThroughput).SetCaption("gals");
  for (int i = 0; i < 2; ++i) {
    Label3(kAcid + i).SetCaption("lbs 100% or");
    Label4(i).SetCaption("gals at");
  }
  Label6.SetCaption("Service water per regeneration (gals)");
  Frame1.SetCaption("Volume of resin per line (ft3)");
  for (int i = 0; i < 4; ++i) {
    Text1(i).SetWhatsThisHelpID(PlantSizeHelpTopic);
    Label2(i).SetWhatsThisHelpID(PlantSizeHelpTopic);
  }
}

// An empty box or a lone decimal separator passes as no entry. Whether the box may stay without a
// figure is decided later in CmdContinue_Click.
bool Frm_InFoExist::PassesNumberTest(int box) const {
  const std::string text = core::TrimText(Text1(box).Text());
  if (text.empty() || text == std::string(1, state_.RunState.DecimalSeparator)) return true;
  // A figure beyond any plant (1e308, 1e-320) is refused like letters: the comparison cannot
  // cost it.
  return core::ReadPlainNumber(text, Separators()).has_value() &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

// Sets the two strengths and no amounts. It must run before SolutionToMass is used, or the
// strengths belong to an earlier acid type or concentration.
void Frm_InFoExist::ComputeChemicalPerRegeneration() {
  const std::int16_t acid = Option1(0).Value() ? core::Chemical::Hcl : core::Chemical::H2so4;
  acidStrength_ = core::CalcRegenerantStrength(acid, Number(kAcidConc));
  naohStrength_ = core::CalcRegenerantStrength(core::Chemical::Naoh, Number(kNaohConc));
}

// The order of the checks matters: the number test comes before the values are compared, and the
// amounts are tested after the conversion that fills them. A refusal leaves the window open with
// the focus in the box concerned.
void Frm_InFoExist::CmdContinue_Click() {
  const core::NumberSeparators seps = Separators();
  for (int i = 0; i < BoxCount; ++i) {
    if (!PassesNumberTest(i)) return StopAt(i, core::Msg::InvalidNumber);
  }
  // No figure of a plant is negative.
  for (int i = 0; i < BoxCount; ++i) {
    if (Number(i) < 0) return StopAt(i, core::Msg::FillInBoxes);
  }
  // One of the two waters is enough, and likewise one of WBA and SBA below, while SAC is required.
  if (Number(kDi) == 0 && Number(kDc) == 0) return StopAt(kDc, core::Msg::FillInBoxes);
  if (Number(kSac) == 0) return StopAt(kSac, core::Msg::FillInBoxes);
  if (Number(kWba) == 0 && Number(kSba) == 0) return StopAt(kSba, core::Msg::FillInBoxes);
  // More than five lines is unusual but allowed: the engineer is asked, and No leads back to the
  // first box.
  if (Number(kLines) > 5 || Number(kInService) > 5) {
    Say(core::Msg::UnusualInput);
    if (messages_.TheMessage().Answered(ui::mb::No)) return Focus(kLines);
  }

  // Every concentration is looked at; the focus ends in the last one refused.
  const bool hydrochloric = Option1(0).Value();
  // Any text in the volume box counts as a solution, even "0", and then calls for a concentration.
  const bool acidSolution = !Text1(kAcidVolume).Text().empty();
  const bool naohSolution = !Text1(kNaohVolume).Text().empty();
  bool refused = false;
  auto refuse = [&](int box) {
    refused = true;
    Focus(box);
  };
  // An empty concentration passes here; it is refused below only when a volume needs it.
  if (!Text1(kAcidConc).Text().empty() && !AcidConcentrationAccepted(hydrochloric, Number(kAcidConc))) {
    refuse(kAcidConc);
  }
  if (!Text1(kNaohConc).Text().empty() && !NaohConcentrationAccepted(Number(kNaohConc), naohSolution)) {
    refuse(kNaohConc);
  }
  if (acidSolution && Text1(kAcidConc).Text().empty()) refuse(kAcidConc);
  if (naohSolution && Text1(kNaohConc).Text().empty()) refuse(kNaohConc);
  if (refused) return Say(core::Msg::ChemicalConcentrationLimits);

  core::StepGuard steps(Skips());
  // Worked out again, because the acid type may have changed since a box last lost the focus.
  ComputeChemicalPerRegeneration();
  const core::UnitSystem& units = state_.UnitSystem;
  if (acidSolution) {
    steps.Run([&] {
      // Overwrites a mass typed by hand, rounded to a whole number: 1,000 liters at 320 g/l show
      // as 320.
      Text1(kAcid).SetText(core::Format(SolutionToMass(Number(kAcidVolume), acidStrength_, units), "###0", seps));
    });
  }
  if (naohSolution) {
    steps.Run([&] {
      Text1(kNaoh).SetText(core::Format(SolutionToMass(Number(kNaohVolume), naohStrength_, units), "###0", seps));
    });
  }
  // Follows the conversion on purpose: before it, a plant described by solution volumes would be
  // refused for its empty mass boxes. A volume of "0" gives the mass 0 and is stopped here.
  for (int box : {kLines, kInService, kFlow, kThroughput, kAcid, kNaoh, kDuration}) {
    if (!(Number(box) > 0)) return StopAt(box, core::Msg::FillInBoxes);
  }

  // The volumes in the reference forms: SAC as Na-form, SBA as Cl-form.
  Label8(0).SetCaption(Text1(kWac).Text());
  // 5,500 liters of SAC in the H-form become 5,500 / 1.08 = 5,092.6 in the Na-form. A volume
  // already in the Na-form is passed on as typed.
  Label8(1).SetCaption(Option3(0).Value() ? core::DoubleText(Number(kSac) / 1.08, seps) : Text1(kSac).Text());
  Label8(2).SetCaption(Text1(kWba).Text());
  // 2,500 liters in the OH-form become 2,500 / 1.2 = 2,083.3 in the Cl-form.
  Label8(3).SetCaption(Option5(0).Value() ? core::DoubleText(Number(kSba) / 1.2, seps) : Text1(kSba).Text());
  // More lines in service than lines present are cut down without a message: 2 lines with 3 in
  // service become 2 and 2.
  if (Number(kLines) < Number(kInService)) Text1(kInService).SetText(Text1(kLines).Text());

  // Raised before the comparison starts. The window is then hidden and not unloaded, so that
  // Figures can still read its controls.
  eval_.ExistingInfoGiven = core::FlagTrue;
  steps.Run([&] { Hide(); });
  if (RunCostComparison) RunCostComparison();
}

void Frm_InFoExist::CmdCancel_Click() {
  // Must come before Unload, because the unload handler otherwise refuses to close the window.
  cancelled_ = true;
  eval_.ExistingInfoGiven = core::FlagFalse;
  Unload();
  if (CancelPicking) CancelPicking();
}

// Converts a solution when its concentration box is left, so the mass can be seen before OK.
// Leaving another box just renews the strengths. The lower limit of 10 % is left to the OK button.
void Frm_InFoExist::Text1_LostFocus(int box) {
  ComputeChemicalPerRegeneration();
  const core::NumberSeparators seps = Separators();
  const core::UnitSystem& units = state_.UnitSystem;
  core::StepGuard steps(Skips());
  if (box == kAcidConc && !Text1(kAcidVolume).Text().empty()) {
    if (Number(kAcidConc) > (Option1(0).Value() ? 40 : 98))
      return StopAt(kAcidConc, core::Msg::ChemicalConcentrationLimits);
    if (Number(kAcidVolume) > 0) {
      steps.Run([&] {
        Text1(kAcid).SetText(core::Format(SolutionToMass(Number(kAcidVolume), acidStrength_, units), "###0", seps));
      });
      return;
    }
    return StopAt(kAcidVolume, core::Msg::FillInBoxes);
  }
  if (box == kNaohConc && !Text1(kNaohVolume).Text().empty()) {
    // The limit is 50 and not 100, since a volume is present here and NaOH at 100 % goes with a
    // mass alone.
    if (!(Number(kNaohConc) <= 50)) return StopAt(kNaohConc, core::Msg::ChemicalConcentrationLimits);
    if (Number(kNaohVolume) > 0) {
      steps.Run([&] {
        Text1(kNaoh).SetText(core::Format(SolutionToMass(Number(kNaohVolume), naohStrength_, units), "###0", seps));
      });
      return;
    }
    StopAt(kNaohVolume, core::Msg::FillInBoxes);
  }
}

// Ticks on WAC and SAC give " - [WAC] - [SAC]"; no tick gives an empty line. The text is rebuilt
// from the start, so leaving the list again does not add to it.
void Frm_InFoExist::List1_LostFocus() {
  std::string line;
  for (int i = 0; i < List1.ListCount(); ++i) {
    if (List1.Selected(i)) line += " - [" + List1.List(i) + "]";
  }
  eval_.ProjectLines.at(ExistingLineSlot) = line;
}

void Frm_InFoExist::PicBulb_Click() {
  const core::NumberSeparators seps = Separators();
  struct Example {
    int box;
    double metric, us;
    bool grouped;
  };
  // Each box has its own figure per unit system; they are not exact conversions. Throughput shows
  // 850, or 225000 with grouping. The solution boxes 14 to 17 are not touched, so a volume still
  // standing there replaces the example mass on OK.
  const Example examples[] = {{0, 2, 2, false},      {1, 2, 2, false},     {2, 85, 385, false}, {3, 850, 225000, true},
                              {4, 550, 1200, true},  {5, 450, 1000, true}, {6, 0, 0, false},    {7, 85, 22500, true},
                              {8, 65, 17500, true},  {9, 5, 5, false},     {10, 0, 0, false},   {11, 5500, 200, true},
                              {12, 3500, 125, true}, {13, 2500, 90, true}};
  for (const Example& e : examples) {
    const double v = Metric() ? e.metric : e.us;
    Text1(e.box).SetText(e.grouped ? core::Format(v, "###,##0", seps) : core::DoubleText(v, seps));
  }
}

// Meaningful after an accepted OK, because Label8 is filled there and the solution masses are
// final.
RetrofitFigures Frm_InFoExist::Figures() const {
  const core::NumberSeparators seps = Separators();
  auto label = [&](int i) { return core::ParseNumber(Label8(i).Caption(), seps); };
  RetrofitFigures f;
  f.LinesText = Text1(kLines).Text();
  f.Lines = Number(kLines);
  f.LinesInService = Number(kInService);
  f.NetFlow = Number(kFlow);
  f.Throughput = Number(kThroughput);
  f.Hydrochloric = Option1(0).Value();
  f.Acid = Number(kAcid);
  f.Caustic = Number(kNaoh);
  f.DiWater = Number(kDi);
  f.DcWater = Number(kDc);
  // Filtered raw water may stay empty; the OK button asks for a figure only for the other waters.
  f.FrWater = Number(8);
  f.Duration = Number(kDuration);
  for (int i = 0; i < 4; ++i) f.Volumes[static_cast<std::size_t>(i)] = label(i);
  // Tests the text and not the value, so a typed "0" counts as given and an empty box does not.
  f.WbaVolumeGiven = !Label8(2).Caption().empty();
  return f;
}

}  // namespace plz::cost
