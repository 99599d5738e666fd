/*
 * Takes the quality required of the treated water and, on a second page laid over the first, the
 * data of the polishing stage. A limit can be typed in any of its unit columns: the Change
 * handlers convert it into the others while those are disabled, and leaving the box enables them
 * again. OnLoad fits captions and boxes to the process, and OnActivate applies the limits that
 * follow from plant layout and feed silica. GatherInputs turns the texts into design figures; Read
 * and Put, like the snapshot pair, carry the raw texts in a fixed order. The window refuses to
 * unload until the program ends.
 */
#include "water/Frm_ExWaterQuality.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"
#include "water/FeedWaterUnits.h"
#include "water/TreatedWaterRules.h"

namespace plz::water {

namespace {

constexpr int kHelpTopic = 11;
constexpr int kNavigationButton = core::nav::TreatedWater;

// The requirement rows: caption, the "or" label (-1 none), the container.
struct RequirementRow {
  const char* Caption;
  const char* AltCaption;  // the sodium caption of rows 0 and 1
};
// Rows 0 and 1 can be stated as conductivity or as sodium and so have a second caption; rows 2 and
// 3 hold silica alone.
constexpr RequirementRow kRequirementRows[4] = {
    {"Average conductivity", "Average cations leak as Na"},
    {"Max. conductivity at end-point", "Max. Na level at end-point"},
    {"Average silica leakage as SiO2", nullptr},
    {"Max. silica level at end-point", nullptr},
};

// Polishing page: caption label, unit label(s), frame.
struct PageRow {
  int Caption;
  const char* Text;
  int Box;
};
// The first number is an index of Label5, the last an index of Text5, and the two drift apart:
// caption 4 belongs to box 5. Index 7 of Label5 has no entry.
constexpr PageRow kPageRows[] = {
    {0, "Flow-rate per unit", 0}, {1, "Feed temperature", 1},    {2, "Number of polishing units", 3},
    {3, "Flow-rate per unit", 4}, {4, "Feed temperature", 5},    {5, "Conductivity at 25°C", 7},
    {6, "Silica as SiO2", 8},     {8, "Flow-rate per unit", 9},  {9, "pH", 10},
    {10, "Temperature", 11},      {11, "Acid conductivity", 13}, {12, "Ammonia as NH3", 14},
    {13, "Iron as Fe", 15},       {14, "Silica as SiO2", 16},
};
// Indexed by Label6, not by box; kBoxOfUnit in DesignPolishingPage links the two.
constexpr const char* kPageUnits[15] = {"m3/h", "°C", "°F", "m3/h",          "°C",   "°F",   "µS/cm", "mg/l",
                                        "m3/h", "°C", "°F", "µS/cm at 25°C", "mg/l", "mg/l", "mg/l"};

// The frame of a polishing box.
int FrameOfBox(int box) {
  // Boxes 0 to 2 lie in Frame4, 3 to 6 in Frame6, 7 and 8 in Frame7, and the rest in Frame5.
  if (box <= 2) return 4;
  if (box <= 6) return 6;
  if (box <= 8) return 7;
  return 5;
}

}  // namespace

Frm_ExWaterQuality::Frm_ExWaterQuality(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                       core::InputSections& inputs, core::InputBook& entries,
                                       shell::MessageRoutine& messages, shell::Frm_YesNo& dialog,
                                       Frm_FeedWaTer& feedWater, shell::WindowServices& services)
    : Form(ui, shell::form::Frm_ExWaterQuality),
      state_(state),
      stores_(stores),
      inputs_(inputs),
      entries_(entries),
      messages_(messages),
      dialog_(dialog),
      feed_(feedWater),
      services_(services) {
  // Both pages are laid out before the handlers are wired, so setting up the controls runs none of
  // them. Paint comes last, when boxes and handlers are in place.
  Design();
  DesignPolishingPage();
  Wire();
  entries_.Quality.Paint(*this);
}

// The counterpart of Paint in the constructor. entries_ is only a reference here, so it has to be
// told that this window is going.
Frm_ExWaterQuality::~Frm_ExWaterQuality() { entries_.Quality.Unpaint(*this); }

void Frm_ExWaterQuality::Design() {
  SetCaption("Outlet water quality requirements");
  SetClientSize(9600, 6900);
  SetBorderStyle(3);
  SetHelpContextID(kHelpTopic);

  Label1.SetCaption(
      "Please, enter the requirements for the demineralized water quality, before polishing stage, if any.");
  Label1.SetWordWrap(true);
  Label1.Move(1500, 200, 7800, 500);
  PicPlenzo.Move(120, 120, 1200, 900);

  Frame1.Move(240, 1100, 9100, 3000);
  // The end-point rows lie in borderless frames of their own, inside the frame's border.
  constexpr int kInset = 60;
  for (int row = 0; row < 4; ++row) {
    ui::Control* container = &Frame1;
    int top = 300 + row * 600;
    // The end-point rows get frames of their own so that OnLoad can hide a whole row at once.
    if (row == 1) container = &Frame10;
    if (row == 3) container = &Frame9;
    if (row == 1 || row == 3) top = 60;
    // Keeps the columns in line. Row 1 stands at 60 inside a frame placed at 840, which is 900 in
    // Frame1, the same as 300 + 1 * 600. The left edges lose 60 because the frame itself starts 60
    // further in.
    const int shift = container == &Frame1 ? 0 : kInset;
    Label2(row).SetCaption(kRequirementRows[row].Caption);
    Label2(row).SetContainer(container);
    Label2(row).Move(120 - shift, top, 2600, 255);
    Text1(row).SetContainer(container);
    Text1(row).Move(2800 - shift, top, 1000, 315);
    // Three tab positions are set aside for each row: row 1 has 4, 5 and 6. Rows 2 and 3 have no
    // third box and leave theirs unused.
    Text1(row).SetTabIndex(row * 3 + 1);
    Text2(row).SetContainer(container);
    // In the silica rows this box moves left to 4900, since no "or" and no sodium caption stand in
    // between.
    Text2(row).Move((row <= 1 ? 7000 : 4900) - shift, top, 1000, 315);
    Text2(row).SetTabIndex(row * 3 + 2);
    if (row <= 1) {
      Label4(row).SetCaption("or");
      Label4(row).SetContainer(container);
      Label4(row).Move(4000 - shift, top, 300, 255);
      // Label2 holds the second captions at 4 and 5, after the four row captions; 6 and 7 are the
      // organics captions.
      Label2(row + 4).SetCaption(kRequirementRows[row].AltCaption);
      Label2(row + 4).SetContainer(container);
      Label2(row + 4).Move(4400 - shift, top, 2500, 255);
      Text3(row).SetContainer(container);
      Text3(row).Move(8000 - shift, top, 900, 315);
      Text3(row).SetTabIndex(row * 3 + 3);
    }
  }
  Frame10.SetContainer(&Frame1);
  Frame10.Move(kInset, 840, 9100 - 2 * kInset, 420);
  Frame10.SetBorderStyle(0);
  Frame9.SetContainer(&Frame1);
  Frame9.Move(kInset, 2040, 9100 - 2 * kInset, 480);
  Frame9.SetBorderStyle(0);
  const char* unitTexts[5] = {"µS/cm", "µg/l (ppb)", "mg/l (ppm)", "µg/l (ppb)", "mg/l (ppm)"};
  for (int k = 0; k < 5; ++k) {
    units(k).SetCaption(unitTexts[k]);
    units(k).SetContainer(&Frame1);
    // The first three units head the columns of Text1, Text2 and Text3. The last two are placed
    // again just below.
    units(k).Move(k == 0 ? 2800 : (k == 1 || k == 3 ? 7000 : 8000), 50, 1000, 240);
  }
  // The silica rows' units stand over their own boxes.
  units(3).Move(4900, 1265, 1000, 235);
  units(4).Move(2800, 1265, 1000, 235);

  Label3.SetCaption(
      "Fill-in either the conductivity or Na-level boxes. Plenzo will automatically adjust the ppm or ppb levels. ");
  Label3.SetWordWrap(true);
  Label3.Move(240, 4150, 9100, 400);

  // Shares its place with Frame8. This one is shown for DI polishing, Frame8 for condensate
  // polishing.
  Frame3.Move(240, 4600, 9100, 800);
  Frame3.SetVisible(false);
  Label2(6).SetCaption("Organics mg/l (ppm) as KMnO4");
  Label2(7).SetCaption("mg/l (ppm) as O2");
  for (int k = 0; k < 2; ++k) {
    Label2(6 + k).SetContainer(&Frame3);
    Label2(6 + k).Move(120 + k * 4500, 300, 2600, 255);
    Text4(k).SetContainer(&Frame3);
    Text4(k).Move(2800 + k * 4500, 300, 1000, 315);
  }
  Frame8.Move(240, 4600, 9100, 800);
  Frame8.SetVisible(false);
  Check3.SetContainer(&Frame8);
  Check3.Move(120, 300, 300, 255);
  Label7.SetCaption(
      "By default, Plenzo does not take in account the SiO2 leakage to evaluate the SBA throughput. Checking this "
      "box will force Plenzo to remove the leakage. ");
  Label7.SetContainer(&Frame8);
  Label7.SetWordWrap(true);
  Label7.Move(500, 200, 8500, 500);

  Check1.SetCaption("Check if you want Plenzo to predict the achieved water quality.");
  Check1.Move(240, 5500, 7000, 285);
  Check1.SetVisible(false);
  Check2.SetCaption("Design polishing stage at conductivity breakthrough");
  Check2.Move(240, 5850, 7000, 285);
  Check2.SetVisible(false);

  PicBulb1.Move(8800, 5400, 480, 480);
  PicBulb1.SetToolTipText("Default values");
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(8800, 5920, 480, 300);  // the bulb's close button, under it
  CmdUnlock.SetCaption("&Unlock");
  CmdUnlock.Move(240, 6300, 1200, 375);
  CmdBack.SetCaption("&Back");
  CmdBack.Move(6600, 6300, 1200, 375);
  CmdNext.SetCaption("&Next");
  CmdNext.Move(8000, 6300, 1200, 375);
  CmdNext.SetDefault(true);
  PicF1.Move(1600, 6300, 375, 375);
  LblF1.SetCaption("F1");
  LblF1.SetContainer(&PicF1);
  LblF1.Move(60, 60, 255, 255);
  Line1.Move(0, 1000, 9600, 1000);
  Line2.Move(0, 6200, 9600, 6200);
}

void Frm_ExWaterQuality::DesignPolishingPage() {
  // Clear of the bulb's close button below it.
  Frame2.Move(240, 1100, 9100, 4800);
  Frame2.SetVisible(false);
  const struct {
    ui::Frame& F;
    const char* Caption;
    int Left, Top, Width, Height;
  } frames[] = {
      {Frame4, "Water from demineralization plant", 120, 240, 4400, 1300},
      {Frame6, "Polishing stage characteristics", 120, 1600, 4400, 1700},
      {Frame7, "Required quality after polishing stage", 120, 3400, 4400, 1100},
      {Frame5, "Condensate flow characteristics", 4600, 600, 4400, 3600},
  };
  for (const auto& f : frames) {
    f.F.SetCaption(f.Caption);
    f.F.SetContainer(&Frame2);
    f.F.Move(f.Left, f.Top, f.Width, f.Height);
  }
  // Returns a reference to the frame member, so the boxes, captions and units of one line end up
  // in the same container.
  auto frameOf = [&](int box) -> ui::Frame& {
    switch (FrameOfBox(box)) {
      case 4: return Frame4;
      case 6: return Frame6;
      case 7: return Frame7;
      default: return Frame5;
    }
  };
  // Line within its frame of each box; a Fahrenheit box shares the line of its Celsius box.
  static constexpr int kLine[18] = {0, 1, 1, 0, 1, 2, 2, 0, 1, 0, 1, 2, 2, 3, 4, 5, 6, 7};
  auto lineOf = [](int box) { return kLine[box]; };
  for (int box = 0; box <= 17; ++box) {
    const bool fahrenheit = box == 2 || box == 6 || box == 12;
    Text5(box).SetContainer(&frameOf(box));
    // A Celsius box ends at 2200 + 800 = 3000 and its Fahrenheit partner starts at 3250 on the
    // same line, which leaves a narrow gap for the unit between them.
    Text5(box).Move(fahrenheit ? 3250 : 2200, 300 + lineOf(box) * 390, fahrenheit ? 750 : 800, 315);
  }
  // This box has no caption and no unit, but its text is still carried by Read, Put and the
  // snapshot, which count 18 boxes.
  Text5(17).SetVisible(false);
  for (const PageRow& r : kPageRows) {
    Label5(r.Caption).SetCaption(r.Text);
    Label5(r.Caption).SetContainer(&frameOf(r.Box));
    Label5(r.Caption).Move(120, 330 + lineOf(r.Box) * 390, 2000, 255);
  }
  for (int k = 0; k <= 14; ++k) {
    // Unit k belongs to the box of its caption; the °F units to the Fahrenheit boxes.
    static constexpr int kBoxOfUnit[15] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    // Boxes 3 (number of units), 10 (pH) and 17 have no unit and are passed over, so unit 3
    // belongs to box 4.
    const int box = kBoxOfUnit[k];
    const bool fahrenheit = box == 2 || box == 6 || box == 12;
    // A Celsius unit leaves room for the Fahrenheit box beside it; every unit stays inside its frame.
    const bool celsius = box == 1 || box == 5 || box == 11;
    Label6(k).SetCaption(kPageUnits[k]);
    Label6(k).SetContainer(&frameOf(box));
    // A Celsius unit runs from 3050 to 3240, just short of the Fahrenheit box at 3250. The
    // Fahrenheit unit ends at 4280, inside the frame's 4400.
    Label6(k).Move(fahrenheit ? 4040 : 3050, 330 + lineOf(box) * 390, fahrenheit ? 240 : celsius ? 190 : 1300, 255);
  }
  ChkCondToDI.SetCaption("A condensate flow is added to water from DI plant");
  ChkCondToDI.SetContainer(&Frame2);
  ChkCondToDI.Move(4600, 240, 4400, 285);
  PicBulb2.SetContainer(&Frame2);
  PicBulb2.Move(8500, 4250, 480, 480);
  PicBulb2.SetToolTipText("Default values");
}

void Frm_ExWaterQuality::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) {
    // Refuses to close until the program itself is ending, so the typed entries outlive the
    // window's use. Back therefore hides it.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };

  // The first argument is the column typed in: 1 for Text1, 2 for Text2, 3 for Text3.
  // RequirementChanged and RequirementLeft choose their partner boxes by it.
  Text1.On().Change = [this](int row) { RequirementChanged(1, row); };
  Text2.On().Change = [this](int row) { RequirementChanged(2, row); };
  Text3.On().Change = [this](int row) { RequirementChanged(3, row); };
  Text1.On().LostFocus = [this](int) { RequirementLeft(1); };
  Text2.On().LostFocus = [this](int) { RequirementLeft(2); };
  Text3.On().LostFocus = [this](int) { RequirementLeft(3); };
  Text4.On().LostFocus = [this](int box) { OrganicsLeft(box); };
  Text5.On().LostFocus = [this](int box) { PolishingBoxLeft(box); };
  // A figure that is no number, or lies beyond any water, keeps the focus in its box: the boxes
  // that show it in other units (degrees F, ppm) would otherwise overwrite it without a word.
  Text1.On().Validate = [this](int box, bool& cancel) { NumberBoxValidate(Text1(box), cancel); };
  Text2.On().Validate = [this](int box, bool& cancel) { NumberBoxValidate(Text2(box), cancel); };
  Text3.On().Validate = [this](int box, bool& cancel) { NumberBoxValidate(Text3(box), cancel); };
  Text4.On().Validate = [this](int box, bool& cancel) { NumberBoxValidate(Text4(box), cancel); };
  Text5.On().Validate = [this](int box, bool& cancel) { NumberBoxValidate(Text5(box), cancel); };
  // The pointer is captured by value because the loop variable is gone by the time the events
  // fire.
  for (auto* array : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
    array->On().GotFocus = [this, array](int k) { SelectAll((*array)(k)); };
    array->On().Click = [this, array](int k) { SelectAll((*array)(k)); };
  }

  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  CmdNext.On().Click = [this](int) { CmdNext_Click(); };
  CmdUnlock.On().Click = [this](int) { Unlock(); };
  ChkCondToDI.On().Click = [this](int) { CondensateOption(); };
  PicBulb1.On().Click = [this](int) { PicBulb1_Click(); };
  PicBulb2.On().Click = [this](int) { PicBulb2_Click(); };
  CmdBulb.On().Click = [this](int) {
    // One button serves both pages, so the visible page decides which bulb's action runs.
    if (Frame2.Visible()) {
      PicBulb2_Click();
    } else {
      PicBulb1_Click();
    }
  };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  LblF1.On().Click = [this](int) { HelpLabel(); };
}

// ---- Lifecycle ----

bool Frm_ExWaterQuality::Coupled() const {
  // In these four processes the unit columns are converted into one another. In the others only
  // Text1 is open for entry, and the Change, LostFocus and organics handlers return at once.
  const std::int16_t p = state_.RunState.ProcessCode;
  return p == core::process::Demineralisation || p == core::process::CondensatePolishing ||
         p == core::process::RoPermeate || p == core::process::DiPolishing;
}

void Frm_ExWaterQuality::OnLoad() {
  // RequirementChanged falls back on these figures when a conversion gives no result, so they must
  // not survive from an earlier load.
  LastConductivity = 0;
  LastSodium = 0;
  Co2Conductivity = 0;
  PolishingInputRejected = core::FlagFalse;
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb1.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  steps.Run([&] { PicBulb2.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  // These two processes ask for averages only, so both end-point rows are hidden with their
  // frames.
  if (process == core::process::CondensatePolishing || process == core::process::DiPolishing) {
    steps.Run([&] { Frame9.SetVisible(false); });
    steps.Run([&] { Frame10.SetVisible(false); });
    if (process == core::process::DiPolishing) steps.Run([&] { Label2(4).SetCaption("Average NaOH leak as Na"); });
  }
  steps.Run([&] {
    if (process != core::process::NitrateRemoval && !core::IsPlating(process)) {
      services_.SetNavigation(kNavigationButton, true);
    }
  });
  // Softening uses the first two rows for hardness instead of conductivity. GatherInputs
  // accordingly reads Text1(0) and Text1(1) as hardness too.
  if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
    steps.Run([&] { Label2(0).SetCaption("Hardness leakage (plateau)"); });
    steps.Run([&] { Label2(1).SetCaption("Maximum hardness at end-point"); });
    steps.Run([&] {
      const char* unit = Metric() ? " meq/l" : " ppm CaCO3";
      units(0).SetCaption(unit);
      units(1).SetCaption(unit);
    });
    steps.Run([&] {
      // The feed's own silica is shown for both silica rows, rounded to a whole number: 12.4
      // becomes "12".
      const std::string silica = core::Format(FeedSilica(), "##0", seps);
      Text1(2).SetText(silica);
      Text1(3).SetText(silica);
    });
    steps.Run([&] { Label1.SetCaption("Please, enter the required quality for the treated water"); });
    steps.Run([&] { Label1.SetTop(325); });
    steps.Run([&] { Label3.SetVisible(false); });
    steps.Run([&] { SetHelpContextID(0); });
  }
  if (process == core::process::CondensatePolishing) {
    steps.Run([&] { Label1.SetCaption("Please, enter the required quality for the treated condensate"); });
    steps.Run([&] {
      // Polishing to conductivity breakthrough is offered only while the condensate holds no more
      // than 0.05 of silica.
      if (services_.Plant().CondensateSilica() <= 0.05) Check2.SetVisible(true);
    });
  }
  steps.Run([&] {
    if (process == core::process::Demineralisation && state_.RunState.DesignType == core::design_type::Evaluation) {
      Check1.SetVisible(true);
    } else {
      Check1.SetVisible(false);
      // Unticked as well as hidden; Read and the snapshot would otherwise still carry a tick
      // nobody can see.
      Check1.SetValue(0);
    }
  });
  if (process == core::process::DiPolishing) {
    steps.Run([&] {
      // Outside metric units the second organics box holds TOC, which goes with the other factor
      // used in OrganicsLeft.
      if (!Metric()) Label2(7).SetCaption("mg/l (ppm) TOC as C");
    });
    steps.Run([&] { Label1.SetCaption("Please enter the feed water quality to the polishing stage."); });
    steps.Run([&] { Frame3.SetVisible(true); });
    steps.Run([&] { SetCaption("Feed water quality to polisher"); });
  }
  // What follows closes the converted columns for the remaining processes. Unlock is disabled with
  // them, since it would open those boxes again.
  if (Coupled()) return;
  steps.Run([&] {
    for (int k = 0; k <= 3; ++k) Text2(k).SetEnabled(false);
    Text3(0).SetEnabled(false);
    Text3(1).SetEnabled(false);
  });
  steps.Run([&] { CmdUnlock.SetEnabled(false); });
}

// Runs at each activation, so the limits follow the plant layout and the feed silica of that
// moment. The early returns matter: each kind of layout gets its own rule, and later rules must
// not be applied on top of it.
void Frm_ExWaterQuality::OnActivate() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& plant = state_.PlantConfig;
  core::StepGuard steps(Skips());
  steps.Run([&] { state_.RunState.ActiveForm = Name(); });
  steps.Run([&] {
    if (process != core::process::NitrateRemoval && !core::IsPlating(process)) {
      services_.SetNavigation(kNavigationButton, true);
    }
  });
  steps.Run([&] { Frame8.SetVisible(Unlocked() && process == core::process::CondensatePolishing); });
  if (!Coupled()) {
    steps.Run([&] {
      for (int k = 0; k <= 3; ++k) Text2(k).SetEnabled(false);
      Text3(0).SetEnabled(false);
      Text3(1).SetEnabled(false);
    });
  }
  if (process == core::process::Softening || process == core::process::DealkalisationSoftening ||
      process == core::process::NitrateRemoval)
    return;
  // Without an anion stage there is no silica or conductivity limit to adjust.
  if (plant.AnionLayout == core::anion_layout::None) return;
  if (plant.AnionLayout == core::anion_layout::Wba || plant.AnionLayout == core::anion_layout::WbaThenPolisher) {
    steps.Run([&] {
      // For these layouts both silica limits are set to the feed's own figure, which asks for no
      // silica removal.
      const std::string silica = feed_.TxtWater(Box::Silica).Text();
      Text1(2).SetText(silica);
      Text1(3).SetText(silica);
    });
    return;
  }
  if (plant.CationRegenSys == core::regen::CoFlow) {
    steps.Run([&] {
      const double average = Value(Text1(0));
      // Keeps the end-point at 1.5 times the average or higher. An average of 10 with an end-point
      // of 12 raises it to 15, while 20 would stay. The caps further down do not apply to this
      // regeneration.
      if (average > 0 && 1.5 * average > Value(Text1(1))) SetNumber(Text1(1), 1.5 * average);
    });
    return;
  }
  // Mixed beds and DI polishing keep the figures as typed.
  if (plant.CationLayout >= core::layout::WorkingMixedBed || plant.AnionLayout >= core::layout::WorkingMixedBed ||
      process == core::process::DiPolishing)
    return;
  steps.Run([&] {
    // The end-point is capped at 4 and an average of 4 or more falls back to 2, so a pair of 5 and
    // 8 becomes 2 and 4. An average of 3.9 is kept.
    if (Value(Text1(1)) > 4) SetNumber(Text1(1), 4);
  });
  steps.Run([&] {
    if (Value(Text1(0)) >= 4) SetNumber(Text1(0), 2);
  });
  steps.Run([&] {
    // A limit that the feed water already meets is no requirement, so the box is emptied.
    if (FeedSilica() <= Value(Text1(2))) Text1(2).SetText("");
  });
  steps.Run([&] {
    if (FeedSilica() <= Value(Text1(3))) Text1(3).SetText("");
  });
}

void Frm_ExWaterQuality::CmdBack_Click() {
  // From the polishing page Back only uncovers the requirements; a second Back leaves the window.
  if (Frame2.Visible()) {
    Frame2.SetVisible(false);
    return;
  }
  Hide();
  services_.Road().ShowBack(shell::form::Frm_ExWaterQuality);
}

void Frm_ExWaterQuality::Unlock() {
  for (int i = 0; i <= 4; ++i) {
    // The arrays differ in length (Text3 has rows 0 and 1 only), so each index is tested before
    // use.
    if (Text2.Exists(i)) Text2(i).SetEnabled(true);
    if (Text3.Exists(i)) Text3(i).SetEnabled(true);
    if (Text1.Exists(i)) Text1(i).SetEnabled(true);
  }
}

void Frm_ExWaterQuality::CondensateOption() {
  const bool on = ChkCondToDI.Value() == 1;
  core::StepGuard steps(Skips());
  if (on) {
    steps.Run([&] {
      for (int k = 8; k <= 14; ++k) Label5(k).SetEnabled(true);
    });
    steps.Run([&] {
      for (int k = 9; k <= 16; ++k) Text5(k).SetEnabled(true);
    });
    // With condensate added, the flow to the polisher is no longer that of the DI plant alone, so
    // the copied figure is dropped.
    steps.Run([&] { Text5(4).SetText(""); });
    steps.Run([&] { Frame5.SetEnabled(true); });
  } else {
    steps.Run([&] {
      // Boxes are emptied as well as disabled, so that no condensate figure lingers while the
      // option is off. Box 17 is hidden and is left out in both branches.
      for (int k = 9; k <= 16; ++k) {
        Text5(k).SetEnabled(false);
        Text5(k).SetText("");
      }
    });
    steps.Run([&] {
      for (int k = 8; k <= 14; ++k) Label5(k).SetEnabled(false);
    });
    // Without condensate the polisher receives the DI flow alone: 50 in box 0 puts 50 in box 4.
    steps.Run([&] { Text5(4).SetText(Text5(0).Text()); });
    steps.Run([&] { Frame5.SetEnabled(false); });
  }
  stores_.WriteWarnFlag(core::StoWarn::CondensateToDi, on ? 1 : 0);
}

void Frm_ExWaterQuality::HelpLabel() { services_.OpenHelpIfEnabled(kHelpTopic); }

// ---- Requirement boxes ----

void Frm_ExWaterQuality::RequirementChanged(int column, int row) {
  if (!Coupled()) return;
  ui::TextBox& box = column == 1 ? Text1(row) : column == 2 ? Text2(row) : Text3(row);
  // Stops the conversion from echoing. The partners are disabled before they are written, so a
  // Change event they raise ends here instead of converting back and overwriting what is being
  // typed. Disabling has to stay ahead of the writing.
  if (!box.Enabled()) return;
  const bool sodiumRow = row <= 1;
  if (column != 1) Text1(row).SetEnabled(false);
  if (column != 2) Text2(row).SetEnabled(false);
  if (column != 3 && sodiumRow) Text3(row).SetEnabled(false);

  const core::NumberSeparators seps = Separators();
  const std::int16_t layout = state_.PlantConfig.AnionLayout;
  const double value = Value(box);
  // Writes the full value first, reads it back, and lets the size of the figure as read choose the
  // number of decimals.
  auto magnitude = [&](ui::TextBox& target, double v) {
    target.SetText(core::DoubleText(v, seps));
    const double shown = Value(target);
    target.SetText(core::FormatText(target.Text(), core::ChooseFormatByMagnitude(shown), seps));
  };
  core::StepGuard steps(Skips());
  if (column == 1) {
    if (sodiumRow) {
      // The conversion depends on the anion layout and may give nothing; the partners then show
      // the last figure that could be converted. LastSodium is in µg/l, hence the division by 1000
      // for the mg/l box: 50 gives 0.05.
      if (auto sodium = SodiumFromConductivity(value, layout)) LastSodium = *sodium;
      steps.Run([&] { SetFormatted(Text2(row), LastSodium, "#,##0"); });
      steps.Run([&] { magnitude(Text3(row), LastSodium / 1000); });
    } else {
      // Silica needs only the change of unit: 0.02 mg/l shows as 20 µg/l.
      steps.Run([&] { SetFormatted(Text2(row), value * 1000, "#,##0"); });
    }
  } else if (column == 2) {
    if (sodiumRow) {
      if (auto conductivity = ConductivityFromSodium(value, layout)) LastConductivity = *conductivity;
      steps.Run([&] { SetFormatted(Text1(row), LastConductivity, "##0.00"); });
      steps.Run([&] {
        if (row == 1) {
          // The end-point row is cut to three decimals before the format is chosen: 12.4 µg/l
          // becomes 0.0124 and then "0.012". The average row skips this step.
          Text3(row).SetText(core::Format(value / 1000, "##0.000", seps));
          magnitude(Text3(row), Value(Text3(row)));
        } else {
          magnitude(Text3(row), value / 1000);
        }
      });
    } else {
      steps.Run([&] { magnitude(Text1(row), value / 1000); });
    }
  } else {
    // ConductivityFromSodium takes µg/l, as in the second column, so the mg/l typed here is
    // multiplied by 1000.
    if (auto conductivity = ConductivityFromSodium(value * 1000, layout)) LastConductivity = *conductivity;
    steps.Run([&] { SetFormatted(Text1(row), LastConductivity, core::ChooseFormatByMagnitude(LastConductivity)); });
    steps.Run([&] { SetFormatted(Text2(row), value * 1000, "#,##0"); });
  }
}

void Frm_ExWaterQuality::RequirementLeft(int column) {
  if (!Coupled()) return;
  // Undoes the disabling done while typing. All rows are enabled, not just the one that was left,
  // and the column being left is skipped because it was open already.
  for (int k = 0; k <= 3; ++k) {
    if (column != 1) Text1(k).SetEnabled(true);
    if (column != 2) Text2(k).SetEnabled(true);
    if (column != 3 && Text3.Exists(k)) Text3(k).SetEnabled(true);
  }
}

void Frm_ExWaterQuality::OrganicsLeft(int box) {
  if (!Coupled()) return;
  const std::string text = core::TrimText(Text4(box).Text());
  if (!text.empty() && !Numeric(text)) return;
  // The factor between the two organics scales. In metric units 40 as KMnO4 gives 10 as O2, and 10
  // as O2 gives 40 back.
  const double d = Metric() ? 4.0 : static_cast<double>(state_.UnitSystem.Organics);
  const int other = box == 0 ? 1 : 0;
  core::SkipOnFailure(Skips(), [&] {
    const double value = Value(Text4(box));
    // A zero or empty entry does not overwrite the other box, which is then only formatted again.
    // A failed division likewise leaves the other box as it was.
    if (value > 0) SetNumber(Text4(other), box == 0 ? core::CheckedDiv(value, d) : d * value);
    const double v = Value(Text4(other));
    SetFormatted(Text4(other), v, core::ChooseFormatByMagnitude(v));
  });
}

void Frm_ExWaterQuality::SelectAll(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

void Frm_ExWaterQuality::FocusBox(ui::TextBox& box) {
  // Does nothing for a box that cannot take the focus, so callers need not test for it.
  if (!box.Enabled() || !IsShown() || !box.Usable()) return;
  core::SkipOnFailure(Skips(), [&] {
    // The focus is set only when it is elsewhere, while the text is selected in either case.
    if (ActiveControl() != &box) box.SetFocus();
    SelectAll(box);
  });
}

// ---- Helpers ----

void Frm_ExWaterQuality::NumberBoxValidate(ui::TextBox& box, bool& cancel) {
  const std::string text = core::TrimText(box.Text());
  // Empty text and a lone decimal separator pass as an unfinished or absent figure; any other text
  // must be a plain number.
  if (text.empty() || text == std::string(1, state_.RunState.DecimalSeparator) || Numeric(text)) return;
  // Set before the message, so the focus stays in the box, and the text is selected afterwards for
  // retyping.
  cancel = true;
  messages_.TheMessage().Number = core::Msg::InvalidNumber;
  messages_.ShowMessage();
  SelectAll(box);
}

bool Frm_ExWaterQuality::Numeric(const std::string& text) const { return core::IsPlainNumber(text, Separators()); }

double Frm_ExWaterQuality::Kept(const ui::TextBox& box) const {
  const core::NumberSeparators seps = Separators();
  // Rounds to three decimals by way of text: 0.0124 becomes 12.4, then "12", then 0.012. The
  // design therefore gets figures in steps of 0.001, whatever was typed.
  return core::ParseNumber(core::Format(Value(box) * 1000, "###0", seps), seps) / 1000;
}

void Frm_ExWaterQuality::SetNumber(ui::TextBox& box, double value) {
  box.SetText(core::DoubleText(value, Separators()));
}

std::string Frm_ExWaterQuality::EntryText(double value) const {
  // Zero stands for "no entry" and gives an empty text instead of "0".
  return value == 0 ? std::string() : core::DoubleText(value, Separators());
}

void Frm_ExWaterQuality::SetFormatted(ui::TextBox& box, double value, const std::string& pattern) {
  box.SetText(core::Format(value, pattern, Separators()));
}

double Frm_ExWaterQuality::Default(std::int16_t record) { return stores_.ReadDefaultValue(record); }

double Frm_ExWaterQuality::FeedSilica() const {
  return core::ParseNumber(feed_.TxtWater(Box::Silica).Text(), Separators());
}

double Frm_ExWaterQuality::DiFlow() const {
  // In DI polishing the flow is typed on the polishing page; in the other processes it comes from
  // the plant. DiTemperature chooses in the same way between this page and the feed-water window.
  if (state_.RunState.ProcessCode == core::process::DiPolishing) return Value(Text5(0));
  return services_.Plant().NetFlow();
}

double Frm_ExWaterQuality::DiTemperature() const {
  if (state_.RunState.ProcessCode == core::process::DiPolishing) return Value(Text5(1));
  return core::ParseNumber(feed_.TxtWater(Box::TempC).Text(), Separators());
}

// ---- Snapshot and design state ----

void Frm_ExWaterQuality::WriteSnapshot(core::SnapshotWriter& out) {
  // The lines carry no names, so their position is their only meaning. RestoreSnapshot and
  // ReadRequiredAverages rely on this order; a line added or moved here must be matched in both.
  // There are 34 lines: 12 requirement texts, 3 check values, 18 polishing texts and the last
  // check.
  for (int i = 0; i <= 3; ++i) {
    out.Line(Text1(i).Text());
    out.Line(Text2(i).Text());
  }
  for (int i = 0; i <= 1; ++i) {
    out.Line(Text3(i).Text());
    out.Line(Text4(i).Text());
  }
  out.Line(std::to_string(Check1.Value()));
  out.Line(std::to_string(Check2.Value()));
  out.Line(std::to_string(ChkCondToDI.Value()));
  for (int k = 0; k <= 17; ++k) out.Line(Text5(k).Text());
  out.Line(std::to_string(Check3.Value()));
}

void Frm_ExWaterQuality::RestoreSnapshot(core::SnapshotReader& in) {
  // Loaded first, because OnLoad writes defaults that would otherwise replace the restored texts.
  Load();
  core::StepGuard steps(Skips());
  auto line = [&](auto&& apply) {
    // The line is taken outside the guarded step, so a box that refuses its text still uses up its
    // line and the following ones stay in place. When the snapshot runs out, the remaining boxes
    // keep what they have.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  // Any text other than "1" or "2" counts as unticked.
  auto checkValue = [](const std::string& text) { return text == "1" ? 1 : (text == "2" ? 2 : 0); };
  for (int i = 0; i <= 3; ++i) {
    line([&](const std::string& t) { Text1(i).SetText(t); });
    line([&](const std::string& t) { Text2(i).SetText(t); });
  }
  for (int i = 0; i <= 1; ++i) {
    line([&](const std::string& t) { Text3(i).SetText(t); });
    line([&](const std::string& t) { Text4(i).SetText(t); });
  }
  line([&](const std::string& t) { Check1.SetValue(checkValue(t)); });
  line([&](const std::string& t) { Check2.SetValue(checkValue(t)); });
  // Restored ahead of the Text5 lines, so whatever CondensateOption empties or copies is replaced
  // by the stored figures.
  line([&](const std::string& t) { ChkCondToDI.SetValue(checkValue(t)); });
  for (int k = 0; k <= 17; ++k) {
    line([&](const std::string& t) { Text5(k).SetText(t); });
  }
  line([&](const std::string& t) { Check3.SetValue(checkValue(t)); });
}

std::array<ui::TextBox*, 12> Frm_ExWaterQuality::RequirementBoxes() {
  // Paired by position with core::kQualityRequirements, so the order must match that table. It is
  // also the order of the first twelve snapshot lines.
  return {&Text1(0), &Text2(0), &Text1(1), &Text2(1), &Text1(2), &Text2(2),
          &Text1(3), &Text2(3), &Text3(0), &Text4(0), &Text3(1), &Text4(1)};
}

core::QualityInputs Frm_ExWaterQuality::Read() {
  Load();
  core::QualityInputs q;
  const std::array<ui::TextBox*, 12> boxes = RequirementBoxes();
  // Each table entry is a pointer to a member of QualityInputs, so entry k receives the text of
  // box k. The texts are taken as typed, without parsing.
  for (std::size_t k = 0; k < boxes.size(); ++k) q.*core::kQualityRequirements[k] = boxes[k]->Text();
  q.PredictQuality = Check1.Value();
  q.PolishAtConductivityBreak = Check2.Value();
  q.CondensateToDi = ChkCondToDI.Value();
  for (int k = 0; k <= 17; ++k) q.*core::kQualityPolishing[k] = Text5(k).Text();
  q.RemoveSilicaLeak = Check3.Value();
  return q;
}

// Each box in a step of its own, as a project file sets them; a check value outside 0 to 2
// leaves its box as it is.
void Frm_ExWaterQuality::Put(const core::QualityInputs& q) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  auto text = [&](ui::TextBox& box, const std::string& t) { steps.Run([&] { box.SetText(t); }); };
  auto check = [&](ui::CheckBox& box, int v) {
    steps.Run([&] {
      if (v >= 0 && v <= 2) box.SetValue(v);
    });
  };
  const std::array<ui::TextBox*, 12> boxes = RequirementBoxes();
  for (std::size_t k = 0; k < boxes.size(); ++k) text(*boxes[k], q.*core::kQualityRequirements[k]);
  check(Check1, q.PredictQuality);
  check(Check2, q.PolishAtConductivityBreak);
  // Set before the polishing texts for the same reason as in RestoreSnapshot: the condensate
  // option empties some of those boxes.
  check(ChkCondToDI, q.CondensateToDi);
  for (int k = 0; k <= 17; ++k) text(Text5(k), q.*core::kQualityPolishing[k]);
  check(Check3, q.RemoveSilicaLeak);
}

core::QualityInputs Frm_ExWaterQuality::Held() const {
  // Answers from the stored section and not from the boxes, so it neither loads the window nor
  // sees text typed since the section was written.
  return core::HeldQuality(inputs_.ReadSection(core::Section::WaterQual));
}

RequiredAverages ReadRequiredAverages(core::SnapshotReader& in) {
  // The lines in the order WriteSnapshot writes them: Text1(i) and Text2(i) for i 0 to 3, then
  // Text3(0).
  RequiredAverages r;
  if (std::optional<std::string> text = in.Next()) r.Conductivity = *text;
  for (int skip = 0; skip < 7; ++skip) in.Next();
  if (std::optional<std::string> text = in.Next()) r.Sodium = *text;
  return r;
}

// Copies the typed limits into the design state, rounded by Kept. Other gather modes leave the
// state untouched.
void Frm_ExWaterQuality::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows) return;
  const std::int16_t process = state_.RunState.ProcessCode;
  core::TreatedWaterSpec& spec = state_.TreatedWaterSpec;
  spec.AvgConductivity = Kept(Text1(0));
  // In nitrate removal the plant window holds the end value (the highest nitrate wanted).
  if (process != core::process::NitrateRemoval) spec.EndConductivity = Kept(Text1(1));
  spec.AvgSilica = Kept(Text1(2));
  spec.EndSilica = Kept(Text1(3));
  spec.PolishConductivity = Kept(Text5(7));
  spec.PolishSilica = Kept(Text5(8));
  // The same box as AvgConductivity: in softening it holds the hardness leakage, so both fields
  // are filled and the process decides which one has meaning.
  spec.HardnessLeak = Kept(Text1(0));
  // Zeroed first, so that a division that fails below, as with a feed without hardness, does not
  // leave the percentage of an earlier run.
  spec.EndHardnessPct = 0;
  // Here the typed figure is replaced by a fixed leakage. The two values are the same amount,
  // since 0.005 meq/l times 50 is 0.25 ppm CaCO3.
  if (process == core::process::BrackishSoftening) spec.HardnessLeak = Metric() ? 0.005 : 0.25;
  core::SkipOnFailure(Skips(), [&] {
    const double hardness = feed_.IonValue(Row::Calcium) + feed_.IonValue(Row::Magnesium);
    // The end-point as a share of calcium plus magnesium in the feed: 0.5 against a hardness of 10
    // gives 5 percent.
    spec.EndHardnessPct = core::CheckedDiv(Kept(Text1(1)) * 100, hardness);
  });
  if (process == core::process::DiPolishing) {
    state_.PlantInput.Lines = Value(Text5(3));
    // The DI water has no feed-water window: its temperature and organics are typed here.
    state_.FeedWater.TempC = Value(Text5(1));
    state_.FeedWater.TempF = Value(Text5(2));
    state_.FeedWater.OrganicsPolar = Value(Text4(0));
  }
}

void Frm_ExWaterQuality::ResetOwnFields() {
  // Clears what the conversions remember; the texts in the boxes are not touched.
  LastConductivity = LastSodium = Co2Conductivity = 0;
  PolishingInputRejected = core::FlagFalse;
}

}  // namespace plz::water
