/*
 * Runs the wizard step for flow, number of lines, regeneration time, vessel list, degasifier,
 * nitrate blending and ultra-pure-water settings. The constructor lays out and wires the controls;
 * loading then reveals the parts the process needs, and activation refreshes the CO2 value and the
 * captions that depend on the plant layout. Clicks and edits keep linked entries in step, such as
 * days with hours and Celsius with Fahrenheit. Read, Put and Held exchange one set of inputs with
 * the input book, taken from the live controls or from a stored section. Much of the control work
 * runs as separate guarded steps, so that a failure in one leaves the others to run.
 */
#include "input/Frm_PlantParam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/VesselListFile.h"
#include "input/FormHelpers.h"
#include "resins/UpwMixedBedClasses.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

constexpr int kPlantHelpTopic = 5;
constexpr int kPlantStep = core::nav::PlantCapacity;

// Label20(0) carries one of these two texts, because box 7 changes its meaning: without a
// degasifier it shows the computed CO2 after the cation stage, with one it holds the residual CO2
// wanted.
constexpr const char* kCationStageCo2 = "CO2 value after Cation exchanger stage";
constexpr const char* kResidualCo2 = "Residual CO2 value after degasifier";

// The position is the index of the Option5 button and the degasifier number exchanged with the
// input book, so reordering would change the meaning of stored inputs.
constexpr const char* kDegasifiers[] = {"Degasifier before SAC", "Degasifier before WBA",
                                        "Degas. before SBA or after WBA", "No degasifier"};

// The order must match resins::UpwMixedBedClassNames(), because ListUPW_Click uses the list index
// for both. Held also turns a stored index back into a text from this table.
constexpr const char* kUpwEntries[] = {"Tarvon Pellion MZ-3 UPW", "Tarvon Pellion MZ-600 UPW",
                                       "Tarvon Pellion MZ-480 UPW"};

// Where a box sits: its caption label and top, in twips.
struct BoxRow {
  int Box;
  int Top;
};
// The position in this table becomes the tab index, which is why box 8 stands before box 4. Design
// pairs each row with the caption at the same position of labelOf: the fifth row joins box 8 to
// caption 6, the sixth joins box 4 to caption 4.
constexpr BoxRow kCapacityRows[] = {{0, 855}, {1, 1260}, {2, 1665}, {3, 2070}, {8, 2475}, {4, 2880}};

}  // namespace

Frm_PlantParam::Frm_PlantParam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                               shell::MessageRoutine& messages, shell::Frm_YesNo& dialog, design::ResinSlots& slots,
                               const water::FeedWaterReading& feed, shell::WindowServices& services,
                               PlantParamHooks& hooks, core::InputPage<core::PlantParamInputs>& page,
                               const core::InputSections& sections)
    : WizardStep(ui, shell::form::Frm_PlantParam, state, messages, services, kPlantHelpTopic),
      state_(state),
      stores_(stores),
      messages_(messages),
      dialog_(dialog),
      slots_(slots),
      feed_(feed),
      services_(services),
      hooks_(hooks),
      page_(page),
      sections_(sections) {
  // The controls are laid out before any handler is attached, so the start texts and options set
  // in Design do not run the click and change handlers. The page is painted last, once the window
  // is complete.
  Design();
  Wire();
  page_.Paint(*this);
}

// Pairs with the Paint call of the constructor, so that the page is released from this window
// before it is destroyed.
Frm_PlantParam::~Frm_PlantParam() { page_.Unpaint(*this); }

void Frm_PlantParam::Design() {
  SetCaption("Plant capacity parameters & degasifier");
  SetClientSize(10200, 7800);
  SetBorderStyle(3);
  SetBackColor(kBackground);
  SetHelpContextID(kPlantHelpTopic);

  Picture5.Move(0, 0, 10200, 700);
  Shape5.Move(60, 60, 10080, 7680);
  Shape6.Move(120, 760, 9960, 3300);
  // The title band holds the logo, the title and the help key.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label26, &PicPlenzo, &LblF1}) c->SetContainer(&Picture5);
  Label26.SetCaption("Plant parameters");
  Label26.Move(1500, 200, 4000, 400);
  PicPlenzo.Move(120, 60, 1200, 600);
  LblF1.SetCaption("F1");
  LblF1.Move(9600, 200, 400, 255);

  const char* captions[] = {"Net flow rate per line",
                            "Number of lines of same capacity",
                            "Number of lines possibly operating at the same time",
                            "Time between two regenerations",
                            "Volume of demin. water produced per line between two regenerations (actual)",
                            "Custom vessel line to be used",
                            " or days if appropriate",
                            "Feed water temperature",
                            "Tarvon resin selection (UPW grade)",
                            "Design specific flow rate",
                            "Feed water concentration",
                            "Boron",
                            "SiO2"};
  for (int k = 0; k <= 12; ++k) Label22(k).SetCaption(captions[k]);
  // The captions and unit labels lie on the colour of what holds them (the window, a frame),
  // without a grey strip behind each.
  for (int k = 0; k <= 12; ++k) Label22(k).SetBackStyle(0);
  for (int k = 0; k <= 7; ++k) Label23(k).SetBackStyle(0);
  for (int k = 0; k <= 2; ++k) Label20(k).SetBackStyle(0);
  for (int k = 1; k <= 5; ++k) Label24(k).SetBackStyle(0);
  for (ui::Label* l : {&Label1, &Label21, &Label25}) l->SetBackStyle(0);
  const int labelOf[] = {0, 1, 2, 3, 6, 4};
  for (std::size_t r = 0; r < std::size(kCapacityRows); ++r) {
    const BoxRow& row = kCapacityRows[r];
    Label22(labelOf[r]).Move(240, row.Top, 6900, 285);
    Label22(labelOf[r]).SetAlignment(1);
    ValPlant(row.Box).Move(7380, row.Top, 1000, 315);
    ValPlant(row.Box).SetTabIndex(static_cast<int>(r));
  }
  // Box 6 lies exactly over box 0 and takes the total flow of the nitrate blending. Option6_Click
  // shows one and hides the other.
  ValPlant(6).Move(7380, 855, 1000, 315);
  ValPlant(6).SetVisible(false);
  ValPlant(6).SetTabIndex(0);  // in place of the first box when shown
  Label1.Move(8500, 855, 1000, 285);
  Label1.SetVisible(false);
  Label23(0).SetCaption("m3/h");
  Label23(0).Move(8500, 855, 800, 285);
  Label23(1).SetCaption("hours");
  Label23(1).Move(8500, 2070, 800, 285);
  Label23(2).SetCaption("m3");
  Label23(2).Move(8500, 2880, 800, 285);

  Label22(5).Move(240, 3400, 3000, 285);
  Label22(5).SetEnabled(false);
  List1.Move(3400, 3400, 2600, 330);
  List1.SetEnabled(false);
  Picture3.Move(6200, 3400, 500, 500);

  // Degasifier.
  Frame1.Move(240, 4100, 5400, 2900);
  // Frame1, Frame10 and Frame2 share the same corner below the capacity rows and start hidden;
  // OnLoad reveals them according to the process.
  Frame1.SetVisible(false);
  Label25.SetCaption("Atmospheric Degasifier");
  Label21.SetCaption("Please select from the available options for a degasifier tower below.");
  Label21.SetWordWrap(true);
  Label20(0).SetCaption(kResidualCo2);
  Label20(1).SetCaption("mg/l (ppm)");
  Label20(2).SetCaption("You may change the residual CO2 value according  to your system");
  Label20(2).SetWordWrap(true);
  for (int k = 0; k <= 3; ++k) {
    Option5(k).SetCaption(kDegasifiers[k]);
    Option5(k).SetContainer(&Frame1);
    Option5(k).Move(240, 900 + k * 330, 3000, 285);
  }
  Option5(NoDegasifier).SetValue(true);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label25), static_cast<ui::Control*>(&Label21)}) {
    c->SetContainer(&Frame1);
  }
  Label25.Move(120, 120, 5000, 285);
  Label21.Move(120, 420, 5000, 450);
  for (int k = 0; k <= 2; ++k) Label20(k).SetContainer(&Frame1);
  Label20(0).Move(120, 2300, 3000, 285);
  Label20(1).Move(4300, 2300, 1000, 285);
  Label20(2).Move(3300, 900, 2000, 900);
  ValPlant(7).SetContainer(&Frame1);
  ValPlant(7).Move(3200, 2300, 1000, 315);
  ValPlant(7).SetText("10");

  // Nitrate blending.
  Frame10.SetCaption("You may");
  Frame10.Move(240, 4100, 9700, 2900);
  Frame10.SetVisible(false);
  Option6(0).SetCaption("Option1");
  Option6(1).SetCaption("Option2");
  Option6(1).SetValue(true);
  Label24(1).SetCaption(
      "1-  Either  enter the required total flow  of water and have Plenzo determine the net flow to be treated on "
      "the Tarvon I.X plant to achieve the required maximum nitrate level after mixing both flows,");
  Label24(2).SetCaption("2-  Or  enter  directly  the  net  flow to be treated by the Tarvon I.X plant.");
  Label24(3).SetCaption("Default is option 2");
  Label24(4).SetCaption("Maximum NO3 level in mixed water");
  Label24(5).SetCaption("mg/l");
  for (int k = 0; k <= 1; ++k) {
    Option6(k).SetContainer(&Frame10);
    Option6(k).Move(120, 300 + k * 800, 1200, 285);
  }
  for (int k = 1; k <= 5; ++k) {
    Label24(k).SetContainer(&Frame10);
    Label24(k).SetWordWrap(true);
  }
  Label24(1).Move(1400, 300, 8100, 700);
  Label24(2).Move(1400, 1100, 8100, 285);
  Label24(3).Move(1400, 1500, 8100, 285);
  Label24(4).Move(1400, 2100, 4000, 285);
  ValPlant(5).SetContainer(&Frame10);
  ValPlant(5).Move(5500, 2100, 1000, 315);
  ValPlant(5).SetText("25");
  Label24(5).Move(6600, 2100, 800, 285);

  // Ultra-pure-water loop.
  Frame2.Move(240, 4100, 9700, 2900);
  Frame2.SetVisible(false);
  for (int k : {7, 8, 9, 10, 11, 12}) Label22(k).SetContainer(&Frame2);
  Label22(8).Move(120, 120, 4000, 285);
  ListUPW.SetContainer(&Frame2);
  ListUPW.Move(120, 420, 4000, 900);
  for (const char* entry : kUpwEntries) ListUPW.AddItem(entry);
  Label22(7).Move(4400, 420, 2500, 285);
  Label22(9).Move(4400, 900, 2500, 285);
  Label22(10).Move(4400, 1400, 2500, 285);
  Label22(12).Move(4400, 1800, 1200, 285);
  Label22(11).Move(4400, 2200, 1200, 285);
  const char* upwUnits[] = {"°C", "°F", "Bv/hr", "ppb (µg/l)", "ppb (µg/l)"};
  for (int k = 3; k <= 7; ++k) {
    Label23(k).SetContainer(&Frame2);
    Label23(k).SetCaption(upwUnits[k - 3]);
  }
  const BoxRow upwBoxes[] = {{9, 420}, {11, 900}, {12, 1800}, {13, 2200}};
  for (const BoxRow& row : upwBoxes) {
    ValPlant(row.Box).SetContainer(&Frame2);
    ValPlant(row.Box).Move(7000, row.Top, 800, 315);
  }
  ValPlant(10).SetContainer(&Frame2);
  ValPlant(10).Move(8500, 420, 800, 315);
  Label23(3).Move(7850, 420, 500, 285);
  Label23(4).Move(9350, 420, 300, 285);
  Label23(5).Move(7850, 900, 1500, 285);
  Label23(6).Move(7850, 1800, 1500, 285);
  Label23(7).Move(7850, 2200, 1500, 285);
  // The silica and boron entries start disabled and are enabled in OnLoad for the UpwSilicaBoron
  // process.
  for (int k : {10, 11, 12}) Label22(k).SetEnabled(false);
  for (int k : {6, 7}) Label23(k).SetEnabled(false);
  ValPlant(12).SetEnabled(false);
  ValPlant(13).SetEnabled(false);

  PicBulb.Move(8800, 3400, 500, 500);
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(9350, 3400, 400, 400);
  CmdBack.Move(6500, 7100, 1500, 500);
  CmdContinue.Move(8200, 7100, 1500, 500);
  CmdContinue.SetDefault(true);
}

void Frm_PlantParam::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  // The button gives the bulb picture a keyboard access key, so both run the same handler.
  CmdBulb.On().Click = [this](int) { PicBulb_Click(); };
  Option5.On().Click = [this](int index) { Option5_Click(index); };
  Option6.On().Click = [this](int index) { Option6_Click(index); };
  List1.On().Click = [this](int) { List1_Click(); };
  ListUPW.On().Click = [this](int) { ListUPW_Click(); };
  ValPlant.On().Change = [this](int index) { ValPlant_Change(index); };
  ValPlant.On().LostFocus = [this](int index) { ValPlant_LostFocus(index); };
  ValPlant.On().Validate = [this](int index, bool& cancel) { ValPlant_Validate(index, cancel); };
  ValPlant.On().Click = [this](int index) { FocusBox(index); };
  ValPlant.On().GotFocus = [this](int index) { SelectAll(index); };
  ShareStepControls({PicPlenzo, LblF1, &PicBulb, CmdBack, CmdContinue});
}

// ---- Loading and activation ----

void Frm_PlantParam::OnLoad() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  steps.Run([&] { services_.SetNavigation(kPlantStep, true); });
  // Condensate polishing takes no regeneration time here, so the hours and days boxes are locked
  // and painted like the window.
  if (process == core::process::CondensatePolishing) {
    steps.Run([&] {
      for (int box : {3, 8}) {
        ValPlant(box).SetEnabled(false);
        ValPlant(box).SetBackColor(kBackground);
      }
      Label22(6).SetEnabled(false);
      List1.SetBackColor(kBackground);
    });
  }
  steps.Run([&] {
    const bool mixture = feed_.IsMixture();
    const std::string total = feed_.Text(FeedValue::SourcesTotal);
    // For a mixture of sources the flow is already known from the feed water. Label1 is moved over
    // the place of box 0 to show it, while the hidden box still receives the same text, because
    // the other methods read the flow from the box.
    if (mixture && core::ParseNumber(total, seps) != 0) {
      ValPlant(0).SetText(total);
      Label1.SetCaption(total);
      Label1.SetLeft(7380);
      Label1.SetVisible(true);
      ValPlant(0).SetVisible(false);
    }
  });
  // For an existing or custom design without automatic selection the regeneration time is not an
  // entry, so the days row disappears and the hours box is locked.
  if (state_.RunState.DesignType != core::design_type::NewPlant && !AutomaticSelection()) {
    steps.Run([&] {
      Label22(6).SetVisible(false);
      ValPlant(8).SetVisible(false);
      ValPlant(3).SetEnabled(false);
      ValPlant(3).SetBackColor(kBackground);
    });
  }
  if (IsOneOf(process,
              {core::process::Demineralisation, core::process::DealkalisationWac,
               core::process::DealkalisationSoftening, core::process::RoPermeate, core::process::SofteningWac}))
    steps.Run([&] { Frame1.SetVisible(true); });
  if (process == core::process::NitrateRemoval) steps.Run([&] { Frame10.SetVisible(true); });
  if (state_.RunState.CustomVesselMode != core::custom_vessels::None || AutomaticSelection())
    steps.Run([&] { FillVesselLists(); });
  // The test relies on the process codes from PlatingRinse to BoronRemoval being consecutive.
  // Within that range the default values are not offered, so both ways to call them are hidden.
  if (process >= core::process::PlatingRinse && process <= core::process::BoronRemoval) {
    steps.Run([&] {
      PicBulb.SetVisible(false);
      CmdBulb.SetVisible(false);
    });
  }
  if (process == core::process::OrganicScavenger) {
    steps.Run([&] {
      Label22(0).SetCaption("Net flow per vessel");
      Label22(6).SetEnabled(false);
      ValPlant(8).SetEnabled(false);
    });
  }
  if (core::IsUpw(process)) {
    steps.Run([&] { Frame2.SetVisible(true); });
    if (process == core::process::UpwSilicaBoron) {
      steps.Run([&] {
        for (int k : {10, 11, 12}) Label22(k).SetEnabled(true);
        for (int k : {6, 7}) Label23(k).SetEnabled(true);
        ValPlant(12).SetEnabled(true);
        ValPlant(13).SetEnabled(true);
      });
    }
  }
  // Caption and box numbers differ for the days row: caption 6 belongs to box 8. The other two
  // disabled rows, lines in service and produced volume, use the same number for both.
  if (process == core::process::BoronRemoval) {
    steps.Run([&] {
      Label22(0).SetCaption("Net flow per vessel");
      for (int k : {2, 4, 6}) Label22(k).SetEnabled(false);
      for (int k : {2, 4, 8}) ValPlant(k).SetEnabled(false);
    });
  }
}

void Frm_PlantParam::FillVesselLists() {
  List1.SetEnabled(true);
  Label22(5).SetEnabled(true);
  // Emptied first, because otherwise a second filling would list the names twice.
  List1.Clear();
  for (const std::string& name : core::VesselListFile::ListNames(state_.RunState.StartFolder, Metric())) {
    List1.AddItem(name);
  }
  const int count = List1.ListCount();
  if (count > 0) List1.SetListIndex(0);
  // The height grows by 270 twips for each name after the first, up to four lines: no name or one
  // gives 330, three give 870, and ten give 1140.
  List1.SetHeight(330 + 270 * std::clamp(count - 1, 0, 3));
}

void Frm_PlantParam::OnActivate() {
  state_.RunState.ActiveForm = Name();
  services_.SetNavigation(kPlantStep, true);
  const std::int16_t process = state_.RunState.ProcessCode;
  // Adsorbers stop here, after the navigation has been updated, so neither the CO2 value nor the
  // layout captions are touched for them.
  if (core::IsAdsorber(process)) return;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // Three cases in order of precedence: without a degasifier the computed CO2 is shown,
    // otherwise a stored residual value is taken, and failing that a proposal is worked out.
    if (Option5(NoDegasifier).Value()) {
      // Without a degasifier its note is hidden, as the option's click hides it.
      Label20(2).SetVisible(false);
      Label20(0).SetCaption(kCationStageCo2);
      ValPlant(7).SetText(core::DoubleText(Co2AfterCation(), seps));
    } else if (state_.PlantInput.ResidualCo2 > 0) {
      ValPlant(7).SetText(core::DoubleText(state_.PlantInput.ResidualCo2, seps));
    } else {
      Label20(0).SetCaption(kResidualCo2);
      const double ct = Co2AfterCation();
      // The proposal starts at half of the CO2 after the cation stage and is replaced for higher
      // loads: 8 gives 4, 30 gives 5 and 60 gives 10. A working mixed bed uses 35 % of the free
      // CO2 in the feed instead.
      double proposal = 0.5 * ct;
      if (WorkingMixedBed()) {
        proposal = 0.35 * Feed(FeedValue::FreeCo2);
      } else if (ct > 50) {
        proposal = 10;
      } else if (ct > 10) {
        proposal = 5;
      }
      ValPlant(7).SetText(core::DoubleText(proposal, seps));
    }
  });
  // Reformats whatever the step above left in the box, so the stored, computed and proposed values
  // are shown with the same choice of decimals.
  steps.Run([&] {
    const double value = Value(7);
    ValPlant(7).SetText(core::Format(value, core::ChooseFormatByMagnitude(value), seps));
  });
  SetPlantCaptions();
}

void Frm_PlantParam::SetPlantCaptions() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const std::int16_t designType = state_.RunState.DesignType;
  const core::PlantConfig& plant = state_.PlantConfig;
  core::StepGuard steps(Skips());
  // The captions that the layout changes go back first, so a new layout never keeps the old ones.
  steps.Run([&] {
    for (int k = 0; k <= 3; ++k) {
      Option5(k).SetEnabled(true);
      Option5(k).SetCaption(kDegasifiers[k]);
    }
  });
  // The options are first restored above and then restricted by the layout. The following steps
  // only take options away or rename them, so their conditions can overlap without one undoing
  // another.
  if (plant.CationLayout != core::cation_layout::WacSac) steps.Run([&] { Option5(0).SetEnabled(false); });
  if (plant.AnionLayout == core::anion_layout::Sba) steps.Run([&] { Option5(1).SetEnabled(false); });
  if (core::anion_layout::HasSharedVessel(plant.AnionLayout)) steps.Run([&] { Option5(2).SetEnabled(false); });
  if (WorkingMixedBed()) {
    steps.Run([&] {
      // With a working mixed bed, RO permeate keeps the choice between a degasifier ahead of the
      // bed and none; other processes have no choice left here.
      if (process == core::process::RoPermeate) {
        Option5(0).SetEnabled(false);
        Option5(1).SetEnabled(false);
        Option5(2).SetCaption("Degasifier before Mixed Bed unit");
      } else {
        for (int k = 0; k <= 3; ++k) Option5(k).SetEnabled(false);
      }
    });
  }
  steps.Run([&] {
    if (plant.CationLayout == core::cation_layout::Wac) {
      Option5(1).SetEnabled(false);
      Option5(2).SetCaption("Degasifier after WAC");
    } else if (process == core::process::DealkalisationSoftening) {
      Option5(1).SetCaption("Degasifier after SAC");
      Option5(2).SetEnabled(false);
    }
  });
  if (core::IsUpw(process)) {
    steps.Run([&] {
      Label22(0).SetCaption("Maximum gross flow rate per MB unit");
      Label22(0).SetAlignment(0);
      // Moved right, the captions end before their boxes.
      Label22(0).Move(4100, Label22(0).Top(), ValPlant(0).Left() - 60 - 4100, Label22(0).Height());
      Label22(1).SetCaption("Number of units");
      Label22(1).Move(5650, Label22(1).Top(), ValPlant(1).Left() - 60 - 5650, Label22(1).Height());
    });
  }
  // Comes after the ultra-pure-water captions, so for a design other than a new plant the wording
  // chosen here replaces the one set above.
  if (designType != core::design_type::NewPlant) {
    steps.Run([&] {
      if (designType == core::design_type::Evaluation) Label22(0).SetCaption("Gross flow rate per line");
      if (designType == core::design_type::Retrofit || designType == core::design_type::NewPlantCustomVessels)
        Label22(0).SetCaption("Maximum gross flow rate per line");
    });
  }
  // In plating the flow is not a free entry: it is the sum of waste water and make-up water,
  // rewritten at each activation. Flows of 12 and 3 give 15.
  if (core::IsPlating(process)) {
    steps.Run([&] {
      const core::NumberSeparators seps = Separators();
      const double waste = services_.Plant().WasteWaterFlow();
      const double makeUp = services_.Plant().MakeUpWaterFlow();
      ValPlant(0).SetText(core::DoubleText(core::Checked(waste + makeUp), seps));
    });
  }
  if (!Metric()) {
    steps.Run([&] {
      Label23(0).SetCaption("gpm");
      Label23(2).SetCaption("gals");
      Label23(5).SetCaption("gpm/ft3");
      Label24(5).SetCaption("ppm");
    });
  }
  if (process == core::process::CondensatePolishing || designType == core::design_type::Retrofit ||
      designType == core::design_type::NewPlantCustomVessels) {
    steps.Run([&] {
      Label22(3).SetEnabled(false);
      Label23(1).SetEnabled(false);
      ValPlant(3).SetEnabled(false);
    });
  }
  // Must follow the step above, which has just disabled the hours row for this design type. With
  // automatic selection the time is needed again, now as a minimum that the selection has to
  // respect.
  if (designType == core::design_type::NewPlantCustomVessels && AutomaticSelection()) {
    steps.Run([&] {
      ValPlant(3).SetEnabled(true);
      Label22(3).SetEnabled(true);
      Label23(1).SetEnabled(true);
      Label22(5).SetEnabled(true);
      Label22(3).SetCaption("Min. time between 2 regenerations");
    });
  }
  steps.Run([&] {
    const bool mixture = feed_.IsMixture();
    const std::string total = feed_.Text(FeedValue::SourcesTotal);
    // A mixture fixes the flow, so box 0 is locked. The bulb is hidden too, because PicBulb_Click
    // would overwrite that flow with the default.
    if (mixture && !total.empty()) {
      ValPlant(0).SetText(total);
      ValPlant(0).SetEnabled(false);
      PicBulb.SetVisible(false);
      CmdBulb.SetVisible(false);
    }
  });
  steps.Run([&] {
    // Evaluated at each activation because the vessel mode lives in the shared run state. A
    // disabled list shrinks back to the height of one line.
    const bool lists = state_.RunState.CustomVesselMode != core::custom_vessels::None || AutomaticSelection();
    List1.SetEnabled(lists);
    Label22(5).SetEnabled(lists);
    if (!lists) List1.SetHeight(330);
  });
  if (process == core::process::OrganicScavenger)
    steps.Run([&] { Label22(3).SetCaption("Min. time between 2 regenerations(optional)"); });
}

// ---- Choices ----

void Frm_PlantParam::Option5_Click(int index) {
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  const double ct = Co2AfterCation();
  // Without a degasifier box 7 is purely a result, so the stored residual value is not consulted
  // and the note inviting a change is hidden.
  if (index == NoDegasifier) {
    steps.Run([&] { Label20(2).SetVisible(false); });
    steps.Run([&] { Label20(0).SetCaption(kCationStageCo2); });
    // Ct as the window shows it when it comes up without a degasifier (47.2, not 47), so that the
    // option clicked back shows what it showed.
    steps.Run([&] { ValPlant(7).SetText(core::Format(ct, core::ChooseFormatByMagnitude(ct), seps)); });
    return;
  }
  steps.Run([&] { Label20(2).SetVisible(true); });
  steps.Run([&] { Label20(0).SetCaption(kResidualCo2); });
  steps.Run([&] {
    const double stored = state_.PlantInput.ResidualCo2;
    // A stored residual value is taken back only while it is below the CO2 that reaches the
    // degasifier. With 47.2 arriving, rounded to 47, a stored 8 is shown again, whereas a stored
    // 47 is passed over and the proposal becomes 5.
    if (stored > 0 && stored < core::RoundHalfEven(ct)) {
      ValPlant(7).SetText(core::DoubleText(stored, seps));
    } else if (WorkingMixedBed()) {
      ValPlant(7).SetText(core::Format(0.35 * Feed(FeedValue::FreeCo2), "#0.0", seps));
    } else if (ct > 50) {
      ValPlant(7).SetText("10");
    } else if (ct > 10) {
      ValPlant(7).SetText("5");
    } else {
      ValPlant(7).SetText(core::Format(0.5 * ct, "#0", seps));
    }
  });
}

void Frm_PlantParam::Option6_Click(int index) {
  core::StepGuard steps(Skips());
  // Index 0 means that the engineer gives the total flow after mixing, typed in box 6; index 1
  // means that the net flow is typed directly in box 0.
  if (index == 0) {
    steps.Run([&] { Label22(0).SetCaption("Total flow after mixing"); });
    steps.Run([&] {
      ValPlant(6).SetTop(855);
      ValPlant(6).SetVisible(true);
    });
    steps.Run([&] { ValPlant(0).SetVisible(false); });
  } else {
    // The flow per line as the window's set-up names it for the design type, so that the entry
    // taken back leaves the caption as it was ("Gross flow rate per line" in an evaluation).
    steps.Run([&] {
      const std::int16_t designType = state_.RunState.DesignType;
      Label22(0).SetCaption(designType == core::design_type::Evaluation ? "Gross flow rate per line"
                            : designType == core::design_type::Retrofit ||
                                    designType == core::design_type::NewPlantCustomVessels
                                ? "Maximum gross flow rate per line"
                                : "Net flow rate per line");
    });
    steps.Run([&] { ValPlant(0).SetVisible(true); });
    steps.Run([&] { ValPlant(6).SetVisible(false); });
  }
}

void Frm_PlantParam::List1_Click() {
  if (List1.ListIndex() < 0) return;
  // Stays 0 when no file belongs to the selected name. No mode matches 0, so the vessel mode and
  // the icon are then left as they were.
  std::int16_t code = 0;
  const bool read = core::SkipOnFailure(Skips(), [&] {
    const std::optional<std::filesystem::path> path =
        core::VesselListFile::PathFor(state_.RunState.StartFolder, List1.Text(), Metric());
    if (path) code = core::VesselListFile(*path).FirstTypeCode();
  });
  if (!read) return;
  std::int16_t mode = 0;
  const char* icon = "OneVessel.ico";
  // Turns the type code of the file into the vessel mode: 1 to 3 give mode 1, 4 gives 3, 11 to 13
  // give 2 and 14 gives 4. A file whose first code is 12 therefore selects mode 2 and the second
  // icon. Other codes change nothing.
  if (code >= 1 && code <= 3) {
    mode = 1;
  } else if (code == 4) {
    mode = 3;
  } else if (code >= 11 && code <= 13) {
    mode = 2;
    icon = "Plenzo2.ico";
  } else if (code == 14) {
    mode = 4;
    icon = "Plenzo2.ico";
  }
  if (mode != 0) {
    state_.RunState.CustomVesselMode = mode;
    core::SkipOnFailure(Skips(), [&] { Picture3.SetPicture((state_.RunState.StartFolder / icon).string()); });
  }
  // Reads the mode from the run state and not from the local variable, so a mode kept from an
  // earlier choice is checked against the process as well.
  const std::int16_t current = state_.RunState.CustomVesselMode;
  if ((current == core::custom_vessels::Series || current == core::custom_vessels::SeriesGivenVolumes) &&
      !IsOneOf(state_.RunState.ProcessCode,
               {core::process::Demineralisation, core::process::DealkalisationSoftening, core::process::RoPermeate})) {
    Say(core::Msg::InputNotAccepted);
  }
}

resins::UpwMixedBedResinModel* Frm_PlantParam::UpwModel() const {
  // The slot keeps ownership of the model, so the pointer must not be held after ListUPW_Click has
  // put another model into the slot.
  return slots_.Polishing.As<resins::UpwMixedBedResinModel>();
}

void Frm_PlantParam::ListUPW_Click() {
  const int entry = ListUPW.ListIndex();
  const auto classes = resins::UpwMixedBedClassNames();
  // The index is checked against the class names, since it is used below to pick the class that is
  // created.
  if (entry < 0 || static_cast<std::size_t>(entry) >= classes.size()) return;
  // A copy of the shared hooks, completed for this one model; the hooks in the slots stay as they
  // are.
  resins::ResinEnv env = slots_.Hooks;
  env.state = &state_;
  env.stores = &stores_;
  design::ResinSlots* slots = &slots_;
  // The SAC resin is looked up each time the model asks for it, so a later change of that slot is
  // seen. This requires the slots to outlive the model.
  env.sacSlot = [slots] { return static_cast<const resins::CationResinModel*>(slots->Sac.Cation()); };
  std::unique_ptr<resins::AnionResinModel> model = resins::CreateUpwMixedBedModel(classes[entry], env);
  if (!model) return;
  // The new model replaces the one in the polishing slot, and the flag is cleared with it so that
  // the resins no longer count as built. When no model could be created, the return above leaves
  // both unchanged.
  slots_.Polishing = design::ResinSlot(std::move(model));
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
  core::StepGuard steps(Skips());
  // For silica and boron removal the specific flow depends on the feed concentrations and is
  // worked out in ValPlant_LostFocus, so the model's own figure is not written here.
  if (state_.RunState.ProcessCode != core::process::UpwSilicaBoron) {
    steps.Run([&] { ValPlant(11).SetText(core::DoubleText(UpwModel()->f_Bvh_PoLish(), Separators())); });
  }
  steps.Run([&] { ValPlant(11).SetEnabled(true); });
}

// ---- Entry boxes ----

void Frm_PlantParam::ValPlant_Change(int index) {
  // The link runs one way: days typed in box 8 set the hours in box 3, so 1.5 days gives 36. Text
  // that is not a number leaves the hours alone, and a change of the hours does not alter the
  // days.
  if (index != 8) return;
  core::SkipOnFailure(Skips(), [&] {
    const std::optional<double> days = core::ReadNumber(ValPlant(8).Text(), Separators());
    if (days) ValPlant(3).SetText(core::DoubleText(core::Checked(*days * 24), Separators()));
  });
}

void Frm_PlantParam::ValPlant_LostFocus(int index) {
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // The box just left decides the direction of the conversion: 20 in the Celsius box writes 68
    // in the other, and 50 in the Fahrenheit box writes 10. Values of 0 or less are not converted.
    if (index == 9 && Value(9) > 0) ValPlant(10).SetText(core::Format(Value(9) * 1.8 + 32, "##0", seps));
    if (index == 10 && Value(10) > 0) ValPlant(9).SetText(core::Format((Value(10) - 32) * 5 / 9, "##0", seps));
  });
  steps.Run([&] {
    // Needs a flow and both concentrations above 0, which also keeps the logarithm defined. When
    // the concentrations add up to 1 the logarithm is 0, so the result is 58.0587 times the unit
    // factor. The step runs on leaving any of the boxes and replaces what box 11 held.
    if (Value(0) > 0 && Value(12) > 0 && Value(13) > 0) {
      const double flow = (58.0587 - 5.0071 * core::CheckedLog(Value(12) + Value(13))) *
                          static_cast<double>(state_.UnitSystem.SpecificFlow);
      ValPlant(11).SetText(core::Format(flow, Metric() ? "##0" : "#0.0", seps));
    }
  });
}

void Frm_PlantParam::ValPlant_Validate(int index, bool& cancel) {
  // An empty box may be left, so that the engineer can move on and fill it later. Other text that
  // is not a number cancels the move, and the entry is selected for retyping.
  if (ValPlant(index).Text().empty() || Numeric(index)) return;
  cancel = true;
  Say(core::Msg::InvalidNumber);
  SelectAll(index);
}

void Frm_PlantParam::SelectAll(int box) {
  ui::TextBox& b = ValPlant(box);
  b.SetSelStart(0);
  b.SetSelLength(static_cast<int>(b.Text().size()));
}

void Frm_PlantParam::FocusBox(int box) {
  ui::TextBox& b = ValPlant(box);
  // A box that is hidden or disabled, or whose window is not up yet, cannot take the focus, so the
  // request is dropped without a message.
  if (!IsShown() || !b.Usable()) return;
  core::SkipOnFailure(Skips(), [&] {
    if (ActiveControl() != &b) b.SetFocus();
    SelectAll(box);
  });
}

// ---- Defaults ----

void Frm_PlantParam::PicBulb_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // Condensate polishing has its own default flow record; the other processes share the one for
    // the plant net flow.
    const std::int16_t record =
        process == core::process::CondensatePolishing ? core::Defaults::CondFlow : core::Defaults::PlantNetFlow;
    ValPlant(0).SetText(core::DoubleText(stores_.ReadDefaultValue(record), seps));
  });
  steps.Run([&] {
    ValPlant(1).SetText(core::Format(stores_.ReadDefaultValue(core::Defaults::PlantLines), "0", seps));
    ValPlant(2).SetText(core::Format(stores_.ReadDefaultValue(core::Defaults::PlantLinesInService), "0", seps));
  });
  if (process != core::process::CondensatePolishing) {
    steps.Run([&] {
      // The proposed hours fall as the cation load rises: where the load divided by U() is 1, the
      // logarithm is 0 and the proposal is 24. A failure in the calculation leaves the box
      // unchanged.
      const double cations = core::CheckedDiv(Feed(FeedValue::TotalCations), U());
      ValPlant(3).SetText(core::Format(24 - 6.5735 * core::CheckedLog(cations), "##0", seps));
    });
  }
  // Placed after the general proposal so that the fixed 10 hours replaces it for this process.
  if (process == core::process::BrackishSoftening) steps.Run([&] { ValPlant(3).SetText("10"); });
  steps.Run([&] {
    // Both scales are written together, as the conversion is tied to leaving a box: 25 * 1.8 + 32
    // = 77.
    ValPlant(9).SetText("25");
    ValPlant(10).SetText("77");
  });
  steps.Run([&] { FocusBox(0); });
}

// ---- The plant page of the input book ----

namespace {

// The text of the first selected entry; `none` when no entry is selected.
std::string SelectedText(const ui::ListBox& list, const char* none) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.Selected(k)) return list.List(k);
  }
  return none;
}

// Selects every entry of that text.
void SelectEntries(ui::ListBox& list, const std::string& text) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.List(k) == text) list.SetSelected(k, true);
  }
}

}  // namespace

core::PlantParamInputs Frm_PlantParam::Read() {
  core::PlantParamInputs r;
  // The texts are taken as typed, without parsing, so an unfinished entry is kept exactly as it
  // stands.
  for (int k = 0; k < core::PlantParamInputs::ValueCount; ++k) r.Value(k) = ValPlant(k).Text();
  r.Degasifier = Degasifier();
  // -1 records that neither option is chosen; Put ignores it because of its range check.
  r.FlowEntry = Option6(0).Value() ? 0 : Option6(1).Value() ? 1 : -1;
  r.VesselList = SelectedText(List1, core::PlantParamInputs::NoEntry);
  r.UpwResin = SelectedText(ListUPW, core::PlantParamInputs::NoEntry);
  return r;
}

// Each box is set on its own: one whose handling fails leaves the others set.
void Frm_PlantParam::Put(const core::PlantParamInputs& r) {
  core::StepGuard steps(Skips());
  // The window is loaded before the values are put in, because OnLoad fills the vessel list and
  // writes to some boxes. Loading afterwards would overwrite what was just set.
  steps.Run([&] { Load(); });
  for (int k = 0; k < core::PlantParamInputs::ValueCount; ++k) {
    if (r.Puts.Values[static_cast<std::size_t>(k)]) steps.Run([&] { ValPlant(k).SetText(r.Value(k)); });
  }
  if (r.Puts.UpwResin) steps.Run([&] { SelectEntries(ListUPW, r.UpwResin); });
  // The Puts flags say which inputs are to be set. The range check also keeps the -1 returned for
  // no choice from being used as an index.
  if (r.Puts.Degasifier && r.Degasifier >= 0 && r.Degasifier <= 3)
    steps.Run([&] { Option5(r.Degasifier).SetValue(true); });
  if (r.Puts.FlowEntry && r.FlowEntry >= 0 && r.FlowEntry <= 1) steps.Run([&] { Option6(r.FlowEntry).SetValue(true); });
  if (r.Puts.VesselList) steps.Run([&] { SelectEntries(List1, r.VesselList); });
}

// The lines as WriteSnapshot writes them.
core::PlantParamInputs Frm_PlantParam::Held() const {
  core::PlantParamInputs r;
  // A snapshot already held takes precedence; the stored section is read when there is none.
  core::SnapshotReader in = sections_.HoldsSnapshot() ? sections_.HeldSection(core::Section::PlantParam)
                                                      : sections_.ReadSection(core::Section::PlantParam);
  const core::NumberSeparators seps = Separators();
  auto index = [&](const std::string& t) { return core::ToInt32(core::ParseNumber(t, seps)); };
  // The lines have no names, so their order is the format: degasifier, flow entry, vessel list,
  // resin index, then the box texts. Each line must be consumed even when its value is rejected,
  // or the following ones would land in the wrong field.
  if (std::optional<std::string> t = in.Next()) {
    if (const int k = index(*t); k >= 0 && k <= 3) r.Degasifier = k;
  }
  // Any value other than 0 is read as the direct entry of the net flow, which is also the window's
  // default.
  if (std::optional<std::string> t = in.Next()) r.FlowEntry = index(*t) == 0 ? 0 : 1;
  if (std::optional<std::string> t = in.Next(); t && !t->empty()) r.VesselList = *t;
  if (std::optional<std::string> t = in.Next()) {
    // The resin is stored as an index but handed on as a text: 1 gives the second entry of
    // kUpwEntries. An index outside the table leaves the field at its initial value.
    if (const int k = index(*t); k >= 0 && k < static_cast<int>(std::size(kUpwEntries))) r.UpwResin = kUpwEntries[k];
  }
  for (int k = 0; k < core::PlantParamInputs::ValueCount; ++k) {
    // A section that ends early leaves the remaining boxes at their initial values.
    if (std::optional<std::string> t = in.Next()) r.Value(k) = *t;
  }
  return r;
}

// ---- Helpers ----

double Frm_PlantParam::Feed(FeedValue value) const { return feed_.Value(value); }

double Frm_PlantParam::Co2AfterCation() const {
  const double f = Metric() ? 44.0 : 0.88;
  // The difference between M and P alkalinity is converted to CO2 and added to the free CO2 of the
  // feed. In metric units an M value of 1, a P value of 0 and 3.2 of free CO2 give 44 + 3.2 =
  // 47.2.
  return f * (Feed(FeedValue::MAlkalinity) - Feed(FeedValue::PAlkalinity)) + Feed(FeedValue::FreeCo2);
}

int Frm_PlantParam::Degasifier() const {
  for (int k = 0; k <= 3; ++k) {
    if (Option5(k).Value()) return k;
  }
  // No option is set, which callers must tell apart from 0, the first degasifier position.
  return -1;
}

void Frm_PlantParam::Refuse(int message, int focus) {
  // The message comes first, so that the focus is on the box once it has been answered. A negative
  // box number means that no single box is to blame.
  Say(message);
  if (focus >= 0) FocusBox(focus);
}

// Clears just the answer kept in this class; the texts and options in the controls are not
// touched.
void Frm_PlantParam::ResetOwnFields() { silicaAnswer_ = 0; }

}  // namespace plz::input
