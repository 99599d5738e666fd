/*
 * Runs the window where the engineer sets the regeneration of the resins: acid and caustic type,
 * chemical concentrations, neutralization, compaction and rinse water. The constructor lays out
 * the controls, attaches the handlers and then registers the window with the regeneration page of
 * the input book. Loading adapts the choices to the process and plant layout in the design state,
 * or continues at once for plants that need no entry here. Activation applies much of the same
 * rule set again from the current state, so a rule changed in one of the two usually has to be
 * changed in the other. Changing the acid or caustic closes the steps after this one and marks the
 * resins as not built.
 */
#include "input/Frm_ReGenPaRam.h"

#include <algorithm>
#include <initializer_list>

#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

constexpr int kRegenHelpTopic = 14;
constexpr int kRegenStep = core::nav::RegenParameters;

// Both caustic lists follow the index order of Option2, 0 cold, 1 warm and 2 hot, which the choice
// by water temperature relies on. A new entry has to go into both lists at the same place.
constexpr const char* kCausticMetric[] = {"Cold NaOH (min. 15°C)", "Warm NaOH (35°C)", "Hot NaOH (50°C)"};
constexpr const char* kCausticUs[] = {"Cold NaOH (min. 60 °F)", "Warm NaOH (95 °F)", "Hot NaOH (120 °F)"};
// Indexed like Text1 and LblConcChem, so the order has to match Hcl, H2so4, Naoh and the brine.
// The names serve as captions and again in the concentration message.
constexpr const char* kChemicals[] = {"HCl", "H2SO4", "NaOH", "NaCl"};

}  // namespace

Frm_ReGenPaRam::Frm_ReGenPaRam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                               shell::MessageRoutine& messages, const water::FeedWaterReading& feed,
                               shell::WindowServices& services, RegenParamHooks& hooks, core::InputBook& entries,
                               const core::InputSections& inputs)
    : WizardStep(ui, shell::form::Frm_ReGenPaRam, state, messages, services, kRegenHelpTopic),
      state_(state),
      stores_(stores),
      messages_(messages),
      feed_(feed),
      services_(services),
      hooks_(hooks),
      entries_(entries),
      inputs_(inputs) {
  // Design comes before Wire because it sets starting values on the option buttons. With the
  // handlers already attached, those settings could run RegenerantChanged, which closes later
  // steps and clears the resins flag while the window is still being built.
  Design();
  Wire();
  // Comes last, so the page meets a window whose controls are laid out and wired. The destructor
  // undoes it, and the input book therefore has to outlive this window.
  entries_.Regen.Paint(*this);
}

Frm_ReGenPaRam::~Frm_ReGenPaRam() { entries_.Regen.Unpaint(*this); }

void Frm_ReGenPaRam::Design() {
  SetCaption("Regeneration parameters");
  SetClientSize(9600, 7400);
  SetBorderStyle(3);
  SetBackColor(kBackground);
  SetHelpContextID(kRegenHelpTopic);
  PicPlenzo.Move(120, 60, 1200, 600);
  LblF1.SetCaption("F1");
  LblF1.Move(9000, 200, 400, 255);

  // Places a column of option buttons in a frame at a pitch of 300, each 285 high, and selects the
  // starting one. With top 240 the third button sits at 240 + 2 * 300 = 840 and ends at 1125,
  // inside the 1200 high acid frame. There is no range check here: the number of captions must fit
  // the control array and chosen must be one of them.
  auto group = [](ui::ControlArray<ui::OptionButton>& options, ui::Frame& frame,
                  std::initializer_list<const char*> captions, int chosen, int top, int left = 120, int width = 3200) {
    int k = 0;
    for (const char* caption : captions) {
      options(k).SetContainer(&frame);
      options(k).SetCaption(caption);
      options(k).Move(left, top + k * 300, width, 285);
      ++k;
    }
    options(chosen).SetValue(true);
  };

  Frame1.SetCaption("Acid regeneration");
  Frame1.Move(120, 800, 3600, 1200);
  group(Option1, Frame1, {"Hydrochloric acid", "H2SO4 constant %", "H2SO4 stepwise %"}, 0, 240);

  Frame2.SetCaption("Caustic regeneration");
  Frame2.Move(3840, 800, 3600, 1200);
  group(Option2, Frame2, {kCausticMetric[0], kCausticMetric[1], kCausticMetric[2]}, 0, 240);

  Frame3.SetCaption("Concentration of chemicals for regeneration ");
  Frame3.Move(120, 2100, 3600, 1800);
  // The four rows follow the order of kChemicals. The last one starts at 300 + 3 * 360 = 1380, and
  // its box ends at 1695, within the frame height of 1800.
  for (int k = 0; k <= 3; ++k) {
    LblConcChem(k).SetContainer(&Frame3);
    LblConcChem(k).SetCaption(kChemicals[k]);
    LblConcChem(k).Move(240, 300 + k * 360, 900, 285);
    Text1(k).SetContainer(&Frame3);
    Text1(k).Move(1200, 300 + k * 360, 800, 315);
    Text1(k).SetTabIndex(k);
  }
  Label1.SetContainer(&Frame3);
  Label1.SetCaption("% w/w");
  Label1.Move(2100, 300, 900, 285);

  Frame4.SetCaption("Effluent neutralization");
  Frame4.Move(3840, 2100, 3600, 900);
  group(Option3, Frame4, {"Effluent neutralization required", "Effluent neutralization not required"}, 1, 240);

  Frame5.SetCaption("Regeneration mode");
  Frame5.Move(3840, 3100, 3600, 900);
  group(Option4, Frame5, {"Simultaneous cation/anion regeneration", "Separate cation/anion regeneration"}, 0, 240);

  Frame6.SetCaption("Water for bed compaction");
  Frame6.Move(120, 4100, 5200, 1500);
  Frame7.SetContainer(&Frame6);
  Frame7.Move(120, 240, 2400, 1200);
  Frame8.SetContainer(&Frame6);
  Frame8.Move(2640, 240, 2400, 1200);
  // The headings sit just below the frames' top lines and let them show through.
  Label2(0).SetContainer(&Frame7);
  Label2(0).SetCaption("Cation exchange resins");
  Label2(0).Move(120, 45, 2200, 255);
  Label2(1).SetContainer(&Frame8);
  Label2(1).SetCaption("Anion exchange resins");
  Label2(1).Move(120, 45, 2200, 255);
  for (int k = 0; k <= 1; ++k) Label2(k).SetBackStyle(0);
  group(Option5, Frame7, {"Filtered raw ", "Demineralized", "Decationized"}, 1, 300, 120, 2000);
  group(Option6, Frame8, {"Decationized", "Demineralized"}, 1, 300, 120, 2000);

  Frame9.SetCaption("Rinse mode");
  Frame9.Move(5440, 4100, 2000, 900);
  group(Option7, Frame9, {"Rinse to waste", "Rinse recycling"}, 1, 240, 120, 1700);

  // Takes the same place as the bed compaction frame and starts hidden. Loading swaps the two for
  // condensate polishing, so they are not meant to be visible together.
  Frame10.SetCaption("Water used for regeneration");
  Frame10.Move(120, 4100, 7300, 1500);
  Frame10.SetVisible(false);
  group(Option8, Frame10, {"Condensate", "Demineralized", "Other"}, 0, 240, 120, 1800);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label7), static_cast<ui::Control*>(&Label9)}) {
    c->SetContainer(&Frame10);
  }
  Label7.SetCaption("Temperature");
  Label7.Move(2200, 240, 1200, 285);
  Label9.SetCaption("TDS");
  Label9.Move(2200, 840, 1200, 285);
  const char* waterUnits[] = {"°C", "°F", "meq/l"};
  for (int k = 0; k <= 2; ++k) {
    Text2(k).SetContainer(&Frame10);
    Label8(k).SetContainer(&Frame10);
    Label8(k).SetCaption(waterUnits[k]);
  }
  Text2(TempC).Move(3500, 240, 700, 315);
  Label8(0).Move(4250, 240, 400, 285);
  Text2(TempF).Move(4800, 240, 700, 315);
  Label8(1).Move(5550, 240, 400, 285);
  Text2(Tds).Move(3500, 840, 700, 315);
  Label8(2).Move(4250, 840, 1400, 285);
  // The TDS row starts hidden because the group opens on Condensate; Option8_Click shows it once
  // Other is chosen.
  for (ui::Control* c : {static_cast<ui::Control*>(&Label9), static_cast<ui::Control*>(&Text2(Tds)),
                         static_cast<ui::Control*>(&Label8(2))}) {
    c->SetVisible(false);
  }

  Frame11.SetCaption("SAC regeneration");
  Frame11.Move(5350, 1000, 3600, 1800);
  Frame11.SetVisible(false);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&Label3)}) {
    c->SetContainer(&Frame11);
  }
  // In a caption a single ampersand marks the access key, as in "&X" below, so the doubled one is
  // needed to show the character itself.
  Label13.SetCaption("NaCl dilution && displacement");
  Label13.Move(120, 240, 3300, 285);
  group(Option9, Frame11, {"Filtered raw water", "Softened wated"}, 0, 540, 120, 3000);
  Label3.SetCaption("NaCl Solution temperature");
  Label3.Move(120, 1200, 2200, 285);
  // One temperature in both units: 15 * 1.8 + 32 = 59. The bulb replaces the pair with the feed
  // temperatures.
  const char* brine[] = {"15", "59"};
  const char* brineUnits[] = {"°C", "°F"};
  for (int k = 0; k <= 1; ++k) {
    Label11(k).SetContainer(&Frame11);
    Label11(k).SetCaption(brine[k]);
    Label11(k).Move(2400 + k * 600, 1200, 350, 285);
    Label10(k).SetContainer(&Frame11);
    Label10(k).SetCaption(brineUnits[k]);
    Label10(k).Move(2750 + k * 600, 1200, 220, 285);  // "°F" inside the frame's border
  }

  PicBulb.SetToolTipText("Default values (Alt+X)");
  // In the heading, clear of the frames that the processes move about.
  PicBulb.Move(7700, 100, 500, 500);
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(8300, 150, 400, 400);
  CmdBack.Move(5800, 6700, 1500, 500);
  CmdContinue.Move(7500, 6700, 1500, 500);
  CmdContinue.SetDefault(true);
}

// Attaches the handlers. Of the option groups, the acid and the caustic reset the later steps and
// the water group refills the temperatures; the remaining groups get no click handler here, so
// changing them does not touch the resins flag.
void Frm_ReGenPaRam::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  PicBulb.On().Click = [this](int) { PicBulb_Click(); };
  CmdBulb.On().Click = [this](int) { PicBulb_Click(); };
  LblConcChem.On().Click = [this](int index) { LblConcChem_Click(index); };
  Option1.On().Click = [this](int) { RegenerantChanged(); };
  Option2.On().Click = [this](int) { RegenerantChanged(); };
  Option8.On().Click = [this](int) { Option8_Click(); };
  Text2.On().Validate = [this](int index, bool& cancel) { Text2_Validate(index, cancel); };
  Text2.On().LostFocus = [this](int index) { Text2_LostFocus(index); };
  // The lambdas copy the pointer to the control array, not the loop variable, so they stay valid
  // after the loop ends. The arrays belong to the window and live as long as it does.
  for (ui::ControlArray<ui::TextBox>* boxes : {&Text1, &Text2}) {
    boxes->On().Click = [this, boxes](int index) { FocusBox((*boxes)(index)); };
    // Selects the whole text on entry, so that typing replaces the old value instead of adding to
    // it.
    boxes->On().GotFocus = [boxes](int index) {
      ui::TextBox& b = (*boxes)(index);
      b.SetSelStart(0);
      b.SetSelLength(static_cast<int>(b.Text().size()));
    };
  }
  ShareStepControls({PicPlenzo, LblF1, &PicBulb, CmdBack, CmdContinue});
}

// ---- Loading and activation ----

bool Frm_ReGenPaRam::PassesThrough() const {
  // True when there is nothing to enter: a ready-to-use plant with a working mixed bed on the
  // anion side, or di-polishing. Loading and activation both ask here, so that a window which
  // continues by itself does not set the navigation either.
  return core::IsSet(state_.PlantConfig.ReadyToUse) &&
         (state_.PlantConfig.AnionRegenSys == core::regen::WorkingMixedBed ||
          state_.RunState.ProcessCode == core::process::DiPolishing);
}

// Writes the quotient to share and returns true when both figures are above zero; otherwise share
// keeps its value and the caller must not use it. The negated comparisons also turn away a NaN.
// Calcium 60 in a cation total of 240 gives 0.25.
bool Frm_ReGenPaRam::Share(double calcium, double divisor, double& share) {
  if (!(calcium > 0) || !(divisor > 0)) return false;
  share = calcium / divisor;
  return true;
}

// Applies the process and layout rules from general to special, and later steps deliberately
// override earlier ones, for example by enabling an acid option that the calcium test has just
// disabled. Moving a block can therefore change which options end up open.
void Frm_ReGenPaRam::OnLoad() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& config = state_.PlantConfig;
  core::StepGuard steps(Skips());
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  // A window that passes through runs the Continue handler instead of being centred and adapted.
  // The two blocks after this branch are outside it and run in either case.
  if (PassesThrough()) {
    steps.Run([&] { CmdContinue_Click(); });
  } else {
    steps.Run([&] { services_.CenterOnMainForm(*this); });
    steps.Run([&] { services_.SetNavigation(kRegenStep, true); });
    if (!Metric()) {
      steps.Run([&] {
        for (int k = 0; k <= 2; ++k) Option2(k).SetCaption(kCausticUs[k]);
      });
    }
    if (!IsOneOf(process, {core::process::CondensatePolishing, core::process::DiPolishing, core::process::PlatingRinse,
                           core::process::PlatingRinse2, core::process::BoronRemoval}) &&
        config.CationLayout != core::cation_layout::Wac) {
      steps.Run([&] {
        // The feed water in the design state has priority; the feed reading steps in when one of
        // its two figures is not above zero. If neither gives a share, both sulfuric options stay
        // as they are.
        double share = 0;
        bool found = Share(state_.FeedWater.Calcium, state_.FeedWater.TotalCations, share);
        if (!found)
          found = Share(feed_.Value(water::FeedValue::Calcium), feed_.Value(water::FeedValue::TotalCations), share);
        if (!found) return;
        // Above 0.15 the constant % option is closed, otherwise the stepwise one. A share of 0.25
        // closes option 1, while 45 / 300 = 0.15 is not above the limit and closes option 2. This
        // only disables; AcidByFeedWindow also moves the selection when the window is activated.
        Option1(share > 0.15 ? 1 : 2).SetEnabled(false);
      });
    }
    // Co-flow on either side selects separate regeneration. The simultaneous option is not
    // disabled by this step, and activation repeats the selection.
    if (config.CationRegenSys == core::regen::CoFlow || config.AnionRegenSys == core::regen::CoFlow)
      steps.Run([&] { Choose(Option4, 1); });
    if (config.CationLayout == core::cation_layout::WacSacLayered) {
      steps.Run([&] {
        Option1(1).SetEnabled(false);
        Option1(2).SetEnabled(false);
      });
    }
    if (process == core::process::DiPolishing) {
      steps.Run([&] {
        for (int k = 0; k <= 1; ++k) {
          Option4(k).SetEnabled(false);
          Option7(k).SetEnabled(false);
        }
        Option1(2).SetEnabled(false);
      });
    }
    if (process == core::process::BoronRemoval) {
      steps.Run([&] {
        Option1(2).SetEnabled(false);
        // Rinse to waste is chosen before recycling is closed, since recycling is the starting
        // value and would otherwise remain selected on a disabled button.
        Choose(Option7, 0);
        Option7(1).SetEnabled(false);
        Frame4.SetEnabled(false);
        Frame5.SetEnabled(false);
        Frame6.SetEnabled(false);
      });
    }
    if (process == core::process::CondensatePolishing) {
      steps.Run([&] {
        Option1(2).SetEnabled(false);
        // Reopens the constant % acid and closes the stepwise one whatever the calcium share, as
        // condensate polishing is left out of the calcium test above.
        Option1(1).SetEnabled(true);
        for (int k = 0; k <= 1; ++k) {
          Option3(k).SetEnabled(false);
          Option4(k).SetEnabled(false);
          Option7(k).SetEnabled(false);
        }
        Frame6.SetVisible(false);
        Frame7.SetVisible(false);
        Frame8.SetVisible(false);
        Frame10.SetVisible(true);
        // The water frame ends at 120 + 7300 = 7420, so 7540 leaves a gap of 120. With its width
        // of 2000 the rinse frame then ends at 9540, just inside the client width of 9600.
        Frame9.SetLeft(7540);  // beside the wider water frame
      });
      if (!Metric()) steps.Run([&] { Label8(2).SetCaption("ppm as CaCO3"); });
      // The temperatures must be in the boxes before the next step, which reads them from there to
      // pick the caustic. Empty texts lead to the cold caustic.
      steps.Run([&] {
        Text2(TempC).SetText(CondensateBox(1));
        Text2(TempF).SetText(CondensateBox(2));
      });
      steps.Run([&] { SelectCausticByWaterTemperature(); });
    }
    if (config.CationLayout == core::layout::WorkingMixedBed || config.AnionLayout == core::layout::WorkingMixedBed ||
        (process == core::process::DealkalisationSoftening &&
         config.CationLayout != core::cation_layout::WacSacLayered)) {
      // Enables the constant % acid again after the calcium test may have closed it, so this block
      // has to stay behind that test.
      steps.Run([&] {
        Option4(0).SetEnabled(false);
        Choose(Option4, 1);
        Option1(1).SetEnabled(true);
      });
    }
    if (IsOneOf(process, {core::process::Softening, core::process::DealkalisationSba,
                          core::process::DealkalisationSoftening, core::process::NitrateRemoval})) {
      // For these processes the salt frame takes over from the caustic frame. The frames for
      // neutralization, mode, compaction and rinse are locked, with rinse to waste selected first.
      steps.Run([&] {
        if (process == core::process::DealkalisationSba || process == core::process::NitrateRemoval)
          Frame11.SetCaption("SBA regeneration");
        Frame11.SetVisible(true);
        Frame11.SetTop(1000);
        Frame2.SetVisible(false);
        for (ui::Frame* f : {&Frame4, &Frame5, &Frame6, &Frame9}) f->SetEnabled(false);
        Choose(Option7, 0);
        // Co-flow leaves filtered raw water as the one open choice for diluting the brine;
        // otherwise the second water is opened as well.
        if (config.CationRegenSys == core::regen::CoFlow) {
          Choose(Option9, 0);
          Option9(1).SetEnabled(false);
        } else {
          Option9(1).SetEnabled(true);
        }
        if (process == core::process::NitrateRemoval) {
          Frame11.SetLeft(2300);
          Frame11.SetWidth(7000);
        } else {
          Frame11.SetLeft(5350);
          Frame11.SetWidth(3600);
        }
        // Of the four processes in this block, dealkalisation with softening is the one that keeps
        // its acid frame open.
        if (process != core::process::DealkalisationSoftening) Frame1.SetEnabled(false);
        // A softener takes brine alone: the acid and caustic boxes stay out of the way, so the
        // focus opens in the NaCl box.
        if (process == core::process::Softening) {
          for (int k : {Hcl, H2so4, Naoh}) {
            Text1(k).SetEnabled(false);
            LblConcChem(k).SetEnabled(false);
          }
        }
        // The frames it comes to lie over have no use here: they give it their place.
        const ui::Rect& over = Frame11.Common().Geometry;
        for (ui::Frame* f : {&Frame1, &Frame3, &Frame4, &Frame5}) {
          const ui::Rect& r = f->Common().Geometry;
          if (r.Left < over.Left + over.Width && over.Left < r.Left + r.Width && r.Top < over.Top + over.Height &&
              over.Top < r.Top + r.Height)
            f->SetVisible(false);
        }
      });
    }
    if (process == core::process::NitrateRemoval) {
      steps.Run([&] {
        Frame11.SetForeColor(ui::Rgb(0, 0, 192));
        Frame11.SetCaption("SBA regeneration");
        // The second option of both groups gets another meaning here while its index stays 1. Code
        // that reads the index therefore has to know the process to tell which water was chosen.
        Option9(1).SetCaption("No nitrate water");
        Option6(1).SetCaption("Filtered raw");
        Choose(Option9, 0);
      });
    }
    if (core::IsPlating(process)) {
      steps.Run([&] {
        Choose(Option3, 1);
        Frame4.SetEnabled(false);
      });
    }
  }
  // Stands after the process rules and so has the last word on the acid for this layout:
  // hydrochloric and constant % open, stepwise closed. The calcium test skips this layout, so the
  // feed does not change that.
  if (config.CationLayout == core::cation_layout::Wac) {
    steps.Run([&] {
      Option1(0).SetEnabled(true);
      Option1(1).SetEnabled(true);
      Option1(2).SetEnabled(false);
    });
  }
  if (process == core::process::DealkalisationSoftening) {
    steps.Run([&] {
      Text1(Naoh).SetEnabled(false);
      Option1(2).SetEnabled(false);
      Option1(1).SetEnabled(true);
    });
  }
}

// Derives the restrictions again from the current state, so that they also hold when the layout or
// the feed has changed since the window was loaded. Besides closing options it moves selections,
// which can replace a choice the engineer made earlier.
void Frm_ReGenPaRam::OnActivate() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& config = state_.PlantConfig;
  core::StepGuard steps(Skips());
  state_.RunState.ActiveForm = Name();
  if (!PassesThrough()) {
    steps.Run([&] { services_.SetNavigation(kRegenStep, true); });
  }
  // The water for bed compaction is a choice for Strativ and Ufd alone. With another cation
  // system, or in di-polishing, the frame and its buttons are locked; the next block does the same
  // for the anion side.
  if (process == core::process::DiPolishing ||
      (config.CationRegenSys != core::regen::Strativ && config.CationRegenSys != core::regen::Ufd)) {
    steps.Run([&] {
      Frame7.SetEnabled(false);
      for (int k = 0; k <= 2; ++k) Option5(k).SetEnabled(false);
    });
  }
  if (process == core::process::DiPolishing ||
      (config.AnionRegenSys != core::regen::Strativ && config.AnionRegenSys != core::regen::Ufd)) {
    steps.Run([&] {
      Frame8.SetEnabled(false);
      for (int k = 0; k <= 1; ++k) Option6(k).SetEnabled(false);
    });
  }
  if (config.CationLayout == core::cation_layout::WacSacLayered) {
    steps.Run([&] {
      Option1(1).SetEnabled(false);
      Option1(2).SetEnabled(false);
    });
  }
  // Closes the anion side, the caustic and the regeneration mode. Filtered raw water and rinse to
  // waste are selected because the alternatives in their groups have just been disabled.
  if (config.CationLayout == core::cation_layout::Wac) {
    steps.Run([&] {
      Option1(2).SetEnabled(false);
      Option1(1).SetEnabled(true);
      for (ui::OptionButton* o : {&Option3(0), &Option5(1), &Option5(2), &Option7(1)}) o->SetEnabled(false);
      Choose(Option5, 0);
      Choose(Option7, 0);
      Frame8.SetEnabled(false);
      Frame2.SetEnabled(false);
      Frame5.SetEnabled(false);
    });
  }
  // Neutralization is open to new plants alone; for other design types the group is locked on "not
  // required".
  if (state_.RunState.DesignType != core::design_type::NewPlant) {
    steps.Run([&] {
      Option3(0).SetEnabled(false);
      Option3(1).SetEnabled(false);
      Choose(Option3, 1);
    });
  }
  if (config.CationRegenSys == core::regen::CoFlow || config.AnionRegenSys == core::regen::CoFlow)
    steps.Run([&] { Choose(Option4, 1); });
  // Sets the state in both directions, so a change away from co-flow opens the second water again.
  steps.Run([&] { Option9(1).SetEnabled(config.CationRegenSys != core::regen::CoFlow); });
  if (config.CationLayout == core::layout::WorkingMixedBed || config.AnionLayout == core::layout::WorkingMixedBed ||
      (process == core::process::DealkalisationSoftening &&
       config.CationLayout == core::cation_layout::WacSacLayered)) {
    steps.Run([&] {
      Option4(0).SetEnabled(false);
      Choose(Option4, 1);
      Option1(1).SetEnabled(true);
    });
  }
  // The same exceptions as for the calcium test at loading; the two lists have to stay alike. It
  // runs after the mixed-bed step above and can close the constant % acid which that step has
  // opened.
  if (!IsOneOf(process, {core::process::CondensatePolishing, core::process::DiPolishing, core::process::PlatingRinse,
                         core::process::PlatingRinse2, core::process::BoronRemoval}) &&
      config.CationLayout != core::cation_layout::Wac)
    steps.Run([&] { AcidByFeedWindow(); });
  if (process == core::process::DealkalisationSoftening) {
    steps.Run([&] {
      Text1(Naoh).SetEnabled(false);
      Option1(2).SetEnabled(false);
      Option1(1).SetEnabled(true);
    });
  }
}

// Both tests take the calcium share of the cations: the stepwise acid suits a feed rich in
// calcium, the constant acid one poor in it.
void Frm_ReGenPaRam::AcidByFeedWindow() {
  // Uses the feed reading alone. Without a usable share it returns at once and leaves options and
  // selection untouched.
  double share = 0;
  if (!Share(feed_.Value(water::FeedValue::Calcium), feed_.Value(water::FeedValue::TotalCations), share)) return;
  // Has to be read before the selection is moved. It records whether either sulfuric option was
  // chosen, so the engineer's kind of acid survives and just the variant follows the feed.
  const bool sulfuric = Option1(1).Value() || Option1(2).Value();
  // With a share of 0.25, constant % gives way to stepwise, while hydrochloric acid stays
  // selected. A share of exactly 0.15 belongs to the lower branch. The layered layout is left as
  // it is in the upper one.
  if (share > 0.15 && state_.PlantConfig.CationLayout != core::cation_layout::WacSacLayered) {
    Option1(1).SetEnabled(false);
    Option1(2).SetEnabled(true);
    Choose(Option1, sulfuric ? 2 : 0);
  } else if (share <= 0.15) {
    Option1(2).SetEnabled(false);
    Option1(1).SetEnabled(true);
    Choose(Option1, sulfuric ? 1 : 0);
  }
}

// Picks the caustic from the water temperature; either box is enough, and an empty one takes no
// part. At 35 °C cold is closed and warm selected, at 45 °C hot alone remains open, and at 20 °C
// or with both boxes empty cold is selected. The warm range is tested first, so it wins if the two
// boxes disagree. Each call replaces a caustic chosen by hand.
void Frm_ReGenPaRam::SelectCausticByWaterTemperature() {
  const std::string c = Text2(TempC).Text();
  const std::string f = Text2(TempF).Text();
  const double tc = Number(c);
  const double tf = Number(f);
  const bool hasC = !c.empty();
  const bool hasF = !f.empty();
  // 40 deg C (104 deg F) itself counts as hot.
  if ((hasC && tc >= 30 && tc < 40) || (hasF && tf > 86 && tf < 104)) {
    Option2(0).SetEnabled(false);
    Option2(1).SetEnabled(true);
    Choose(Option2, 1);
    return;
  }
  if ((hasC && tc >= 40) || (hasF && tf >= 104)) {
    Option2(0).SetEnabled(false);
    Option2(1).SetEnabled(false);
    Choose(Option2, 2);
    return;
  }
  Option2(0).SetEnabled(true);
  Option2(1).SetEnabled(true);
  Choose(Option2, 0);
}

// ---- Small handlers ----

void Frm_ReGenPaRam::RegenerantChanged() {
  // Later steps rest on the regenerant, so they are closed and the resins have to be built again.
  // The flag is cleared outside the guarded call, apart from the closing of the steps.
  core::SkipOnFailure(Skips(), [&] { services_.Road().CloseAfter(shell::form::Frm_ReGenPaRam); });
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
}

void Frm_ReGenPaRam::PicBulb_Click() {
  core::StepGuard steps(Skips());
  // Listed in the index order of Text1, as the loop below pairs them by position. A swap would put
  // one chemical's default into another's box.
  const std::int16_t records[] = {core::Defaults::ConcHcl, core::Defaults::ConcH2so4, core::Defaults::ConcNaoh,
                                  core::Defaults::ConcNaclBrine};
  for (int k = 0; k <= 3; ++k) {
    steps.Run([&] { Text1(k).SetText(Whole(stores_.ReadDefaultValue(records[k]))); });
  }
  steps.Run([&] { Label11(0).SetCaption(Whole(feed_.Value(water::FeedValue::TempC))); });
  steps.Run([&] { Label11(1).SetCaption(Whole(feed_.Value(water::FeedValue::TempF))); });
}

// Turns the entered percentage into g/l, stores it in the design state for that chemical and shows
// it. An empty or zero concentration leaves the stored strength as it was. The strength is stored
// before ShowConcentrationInfo checks the inputs, so a failed check suppresses the message but not
// the stored value.
void Frm_ReGenPaRam::LblConcChem_Click(int index) {
  if (index < 0 || index > 3) return;
  core::SkipOnFailure(Skips(), [&] { services_.UnloadInformation(); });
  const double value = Concentration(index);
  if (!(value > 0)) return;
  const double strength = core::CalcRegenerantStrength(static_cast<std::int16_t>(index), value);
  if (index == Hcl || index == H2so4) {
    state_.RegenInput.AcidStrength = strength;
  } else if (index == Naoh) {
    state_.RegenInput.NaohStrength = strength;
  } else {
    state_.RegenInput.NaclStrength = strength;
  }
  const std::string shown = index == Naoh && value > 50 ? std::string("??") : Whole(strength);
  info_ = std::string(kChemicals[index]) + " " + Text1(index).Text() + "%" + " concentration = " + shown + " g/l";
  ShowConcentrationInfo();
}

void Frm_ReGenPaRam::ShowConcentrationInfo() {
  CheckRegenerationInputs();
  // The error flag is used up here. Left set, it would still stand when the next action looks at
  // it.
  if (inputError_) {
    inputError_ = false;
    return;
  }
  services_.ShowInformationText(info_);
}

// Condensate takes its temperatures from the condensate analysis; the other two waters empty both
// boxes, including anything typed there. The caustic is chosen last because it reads the new
// texts.
void Frm_ReGenPaRam::Option8_Click() {
  core::StepGuard steps(Skips());
  const bool other = Option8(2).Value();
  steps.Run([&] {
    Label9.SetVisible(other);
    Text2(Tds).SetVisible(other);
    Label8(2).SetVisible(other);
  });
  steps.Run([&] {
    const bool condensate = Option8(0).Value();
    Text2(TempC).SetText(condensate ? CondensateBox(1) : std::string());
    Text2(TempF).SetText(condensate ? CondensateBox(2) : std::string());
  });
  steps.Run([&] { SelectCausticByWaterTemperature(); });
}

// A refused text keeps the focus in its box and converts nothing.
void Frm_ReGenPaRam::Text2_Validate(int index, bool& cancel) {
  if (!Refused(Text2(index).Text())) return;
  cancel = true;
  Say(core::Msg::InvalidNumber);
  ui::TextBox& box = Text2(index);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
  inputError_ = false;
}

// Keeps the two temperature boxes in step: 35 °C fills in 35 * 1.8 + 32 = 95 °F, and 95 °F gives 5
// / 9 * 63 = 35 °C. A value of zero or below is not converted and leaves the other box with its
// old text. The caustic is chosen again after leaving any of the water boxes, even if nothing was
// changed.
void Frm_ReGenPaRam::Text2_LostFocus(int index) {
  inputError_ = false;
  core::StepGuard steps(Skips());
  if (index == TempC && Water(TempC) > 0) {
    steps.Run([&] { Text2(TempF).SetText(Whole(Water(TempC) * 1.8 + 32)); });
  } else if (index == TempF && Water(TempF) > 0) {
    steps.Run([&] { Text2(TempC).SetText(Whole(5.0 / 9.0 * (Water(TempF) - 32))); });
  }
  steps.Run([&] { SelectCausticByWaterTemperature(); });
}

void Frm_ReGenPaRam::CmdBack_Click() {
  Hide();
  services_.Road().ShowBack(shell::form::Frm_ReGenPaRam);
}

// ---- Helpers ----

bool Frm_ReGenPaRam::Refused(const std::string& text) const {
  // An empty box is accepted, so the engineer can leave it without being held there. Other text
  // must be a plain number and also use the decimal separator in force.
  if (text.empty()) return false;
  return !core::IsPlainNumber(text, Separators()) ||
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) > 0;
}

// The hook is optional. Without it the result is an empty text, which the caustic choice treats as
// no temperature given.
std::string Frm_ReGenPaRam::CondensateBox(int box) const {
  return hooks_.CondensateAnalysisText ? hooks_.CondensateAnalysisText(box) : std::string();
}

// Returns the index of the first selected button, or -1 when none is. The parameter last is the
// highest index itself, not the count: 2 for a group of three.
int Frm_ReGenPaRam::Chosen(const ui::ControlArray<ui::OptionButton>& group, int last) {
  for (int k = 0; k <= last; ++k) {
    if (group(k).Value()) return k;
  }
  return -1;
}

void Frm_ReGenPaRam::Choose(ui::ControlArray<ui::OptionButton>& group, int index) { group(index).SetValue(true); }

void Frm_ReGenPaRam::FocusBox(ui::TextBox& box) {
  // Focus is not requested for a box that is hidden or disabled, or while the window is not shown.
  // A box that already has the focus is not given it again; its text is just selected.
  if (!IsShown() || !box.Usable()) return;
  core::SkipOnFailure(Skips(), [&] {
    if (ActiveControl() != &box) box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  });
}

// Clears the window's own variables, the error flag and the last message text; the controls are
// not touched here.
void Frm_ReGenPaRam::ResetOwnFields() {
  inputError_ = false;
  info_.clear();
}

}  // namespace plz::input
