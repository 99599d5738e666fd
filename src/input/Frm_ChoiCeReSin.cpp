/*
 * Offers resin grades in four lists plus a scavenger list, preselects those that suit the process,
 * layout and regeneration system, and moves the wizard on once the choice passes its checks.
 * Loading trims the lists and picks defaults; activation then disables and clears the lists the
 * layout has no use for. Clicks in the SAC and SBA lists have the choices read through a hook and
 * adjust the ionic-form options from warn flags. Continue tests temperature, completeness and
 * silica share, then GoOn picks the next window or calculation. The same controls also serve the
 * project snapshot and the input book page, so list order and grade texts matter well beyond the
 * display.
 */
#include "input/Frm_ChoiCeReSin.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "input/InputPageParts.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/Project.h"
#include "ui/Ui.h"

namespace plz::input {

namespace {

constexpr int kExistingPlantStep = core::nav::ExistingPlant;
constexpr int kVesselDiameterStep = core::nav::ChangeDiameters;
constexpr int kHelpTopic = 999;
constexpr int kLegalTopic = 990;
// Indexed like Label1, in the order SAC, WAC, SBA, WBA; heading 2 opens topic 545.
constexpr int kHeadingTopics[] = {543, 542, 545, 544};

// The grade texts double as keys. Selection, removal, the corrections and the snapshot compare
// them literally, and RemoveStrativ goes by their first word, so a changed text has to be changed
// in those places as well.
constexpr const char* kSacGrades[] = {"Orvane K1",         "Orvane K2",   "Orvane KM",  "Pellion 710K",
                                      "Strativ Pel K-660", "Tarvon KG-1", "Tarvon KG-2"};
constexpr const char* kWacGrades[] = {"Tarvon WK-4", "Tarvon WK-4 PX", "Strativ WK-4"};
constexpr const char* kSbaGrades[] = {
    "Orvane N7",          "Orvane N1",         "Orvane NL",         "Orvane N2",          "Orvane NM",   "Pellion 620N",
    "Strativ Pel N2-560", "Strativ Pel N-560", "Strativ Pel N-690", "Strativ Pel NM-660", "Tarvon NM-3", "Tarvon NG-2"};
constexpr const char* kWbaGrades[] = {"Orvane B1", "Orvane B2", "Strativ Pel B-560", "Tarvon BW-2"};
constexpr const char* kScavengerGrades[] = {"Orvane N7", "Orvane NM"};
// Used for the temperature and silica checks in Continue. The texts must equal the entries of
// kSbaGrades exactly, or a grade slips past those checks.
constexpr const char* kType2Sba[] = {"Tarvon NM-3", "Strativ Pel N2-560", "Orvane N2"};
// Not part of kSbaGrades: it enters the SBA list through FillNitrateList.
constexpr const char* kNitrateSelective = "Tarvon NS-4";

}  // namespace

Frm_ChoiCeReSin::Frm_ChoiCeReSin(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                 shell::MessageRoutine& messages, const water::FeedWaterReading& feed,
                                 shell::WindowServices& services, ResinChoiceHooks& hooks, core::InputBook& entries,
                                 const core::InputSections& inputs)
    : WizardStep(ui, shell::form::Frm_ChoiCeReSin, state, messages, services, kHelpTopic),
      state_(state),
      stores_(stores),
      messages_(messages),
      feed_(feed),
      services_(services),
      hooks_(hooks),
      entries_(entries),
      inputs_(inputs) {
  // Design sets its starting values before Wire attaches the handlers, so those values do not run
  // the click rules. Paint follows when the controls exist and are filled.
  Design();
  Wire();
  entries_.Resin.Paint(*this);
}

Frm_ChoiCeReSin::~Frm_ChoiCeReSin() { entries_.Resin.Unpaint(*this); }

void Frm_ChoiCeReSin::Design() {
  SetCaption("Tarvon resin selection");
  SetClientSize(10200, 7800);
  SetBorderStyle(3);
  SetBackColor(kBackground);
  SetHelpContextID(kHelpTopic);

  PicPlenzo.Move(120, 60, 1200, 600);
  LblF1.SetCaption("F1");
  LblF1.SetToolTipText("Click to display relative help");
  LblF1.Move(9600, 200, 400, 255);

  Frame1.Move(240, 800, 9700, 5300);
  const char* headings[] = {"  S A C", " W A C", " S B A", " W B A"};
  ui::ListBox* lists[] = {&LstSAC, &LstWAC, &LstSBA, &LstWBA};
  for (int k = 0; k <= 3; ++k) {
    Label1(k).SetContainer(&Frame1);
    Label1(k).SetCaption(headings[k]);
    Label1(k).SetToolTipText("Click to display a cross-reference chart ");
    // The columns are 2380 apart. Column 2 starts at 120 + 2 * 2380 = 4880, which is also the left
    // edge of Frame4, so the anion ionic-form group stands under the SBA list.
    Label1(k).Move(120 + k * 2380, 240, 2200, 285);
    lists[k]->SetContainer(&Frame1);
    lists[k]->Move(120 + k * 2380, 600, 2200, 3500);
  }
  for (const char* grade : kSacGrades) LstSAC.AddItem(grade);
  for (const char* grade : kWacGrades) LstWAC.AddItem(grade);
  for (const char* grade : kSbaGrades) LstSBA.AddItem(grade);
  for (const char* grade : kWbaGrades) LstWBA.AddItem(grade);

  Frame5.SetContainer(&Frame1);
  Frame5.SetCaption("Ionic form as delivered");
  Frame5.Move(120, 4550, 2200, 700);
  Frame4.SetContainer(&Frame1);
  Frame4.SetCaption("Ionic form as delivered");
  Frame4.Move(4880, 4550, 2200, 700);
  option1(0).SetCaption("Hydrogen");
  option1(1).SetCaption("Sodium");
  option2(0).SetCaption("Hydroxide");
  option2(1).SetCaption("Chloride");
  for (int k = 0; k <= 1; ++k) {
    option1(k).SetContainer(&Frame5);
    option1(k).Move(120 + k * 1000, 300, 1000, 285);
    option2(k).SetContainer(&Frame4);
    option2(k).Move(120 + k * 1000, 300, 1000, 285);
  }
  // The starting forms are hydrogen for the cation resin and chloride for the anion resin.
  // WriteSnapshot writes the same pair, "0" and "1", for a window not yet loaded, so the two
  // places must agree.
  option1(0).SetValue(true);
  option2(1).SetValue(true);

  Check2(0).SetCaption("Hydrogen");
  Check2(1).SetCaption("Free-base");
  Check2(2).SetCaption("Chloride");
  Check2(0).SetContainer(&Frame1);
  Check2(0).Move(2500, 4850, 1500, 285);
  Check2(1).SetContainer(&Frame1);
  Check2(1).Move(7260, 4850, 1500, 285);

  Frame3.Move(240, 6200, 5000, 1400);
  Label4.SetCaption("Organic Scavenger");
  Label4.SetContainer(&Frame3);
  Label4.Move(120, 200, 2200, 285);
  LstSCAV.SetContainer(&Frame3);
  LstSCAV.Move(120, 520, 2200, 600);
  for (const char* grade : kScavengerGrades) LstSCAV.AddItem(grade);
  Check2(2).SetContainer(&Frame3);
  Check2(2).Move(2500, 520, 1500, 285);
  // The three boxes start ticked and Check2_Click keeps them so; they show a form rather than
  // offer a choice.
  for (int k = 0; k <= 2; ++k) Check2(k).SetValue(1);

  CmdOrgInfo.SetCaption("Organic load Info");
  CmdOrgInfo.Move(5400, 6300, 1800, 450);
  CmdLegal.SetCaption("Nitrate regulations");
  CmdLegal.Move(5400, 6850, 1800, 450);
  CmdLegal.SetVisible(false);
  CmdBack.Move(7400, 7100, 1200, 500);
  CmdContinue.Move(8700, 7100, 1200, 500);
  CmdContinue.SetDefault(true);
}

void Frm_ChoiCeReSin::Wire() {
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  On().Unload = [this](bool& cancel) { OnUnload(cancel); };
  LstSAC.On().Click = [this](int) { LstSAC_Click(); };
  LstSBA.On().Click = [this](int) { LstSBA_Click(); };
  Check2.On().Click = [this](int index) { Check2_Click(index); };
  // The range check keeps the index within the four entries of kHeadingTopics.
  Label1.On().Click = [this](int index) {
    if (index >= 0 && index <= 3) ShowResinHelp(kHeadingTopics[index]);
  };
  CmdLegal.On().Click = [this](int) { ShowResinHelp(kLegalTopic); };
  CmdOrgInfo.On().Click = [this](int) { services_.RunCommand(shell::command::mnu_OrgLoad); };
  // Comes before the assignments below, so that this window's own handlers for help, Back and
  // Continue are the ones that remain.
  ShareStepControls({PicPlenzo, LblF1, nullptr, CmdBack, CmdContinue});
  // Its help asks the Help menu the way its headings do.
  LblF1.On().Click = [this](int) { ShowResinHelp(kHelpTopic); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
}

// ---- Loading, activation and closing ----

void Frm_ChoiCeReSin::OnLoad() {
  const std::int16_t process = state_.RunState.ProcessCode;
  core::StepGuard steps(Skips());
  // From here on OnUnload refuses to close the window until Back lifts the lock or the program
  // ends.
  UnloadAllowed = false;
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  if (state_.RunState.DesignType == core::design_type::Evaluation) {
    steps.Run([&] {
      for (int k = 0; k <= 1; ++k) {
        option1(k).SetEnabled(false);
        option2(k).SetEnabled(false);
      }
    });
  }
  // Written to the shared plant data before the test on the next line, so that the scavenger
  // process also gets a grade preselected. Row 1 is "Orvane NM".
  if (process == core::process::OrganicScavenger) state_.PlantConfig.ScavengerPos = core::scavenger::InFront;
  if (state_.PlantConfig.ScavengerPos != core::scavenger::None) steps.Run([&] { LstSCAV.SetListIndex(1); });
  steps.Run([&] { FillResinLists(); });
  // Has to follow FillResinLists, because the nitrate list throws away the SBA rows and the
  // selection made there.
  if (process == core::process::NitrateRemoval) {
    steps.Run([&] { FillNitrateList(); });
    steps.Run([&] { CmdLegal.SetVisible(true); });
  }
  // Sets the state LstSAC_Click gives these two processes, so the window opens in the sodium form
  // even before a grade is clicked.
  if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
    steps.Run([&] {
      option1(0).SetEnabled(false);
      option1(1).SetValue(true);
    });
  }
  steps.Run([&] {
    services_.SetNavigation(kResinStep, true);
    services_.SetMenuEnabled(shell::menu::mnu_OrgLoad, true);
  });
}

void Frm_ChoiCeReSin::OnActivate() {
  core::StepGuard steps(Skips());
  // The ionic-form groups start at 4550 inside the frame, so a height of 4500 ends above them: an
  // existing plant is not asked for the delivered form.
  if (state_.RunState.DesignType != core::design_type::NewPlant) steps.Run([&] { Frame1.SetHeight(4500); });
  state_.RunState.ActiveForm = Name();
  steps.Run([&] {
    services_.SetNavigation(kResinStep, true);
    services_.SetMenuEnabled(shell::menu::mnu_OrgLoad, true);
  });
  steps.Run([&] { ApplyAvailability(); });
  // Cleared on every activation, so that GoOn reads the choices again unless they have been built
  // in the meantime.
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
}

void Frm_ChoiCeReSin::OnUnload(bool& cancel) {
  // Continue hides the window instead of unloading it, so Back and the end of the program are the
  // ways past this refusal.
  if (!UnloadAllowed && !core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
}

// ---- The grade offering ----

bool Frm_ChoiCeReSin::SelectText(ui::ListBox& list, std::string_view text) {
  // Compares the whole text. Without a match the present selection stays and the result is false,
  // so a caller may ask for a grade that was trimmed from the list.
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.List(k) == text) {
      list.SetListIndex(k);
      return true;
    }
  }
  return false;
}

void Frm_ChoiCeReSin::RemoveText(ui::ListBox& list, std::string_view text) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.List(k) == text) {
      // The row count changes here, so the method returns at once instead of going on with the old
      // index.
      list.RemoveItem(k);
      return;
    }
  }
}

void Frm_ChoiCeReSin::RemoveStrativ(ui::ListBox& list) {
  // Runs backwards because a removal moves the later rows up. The full SBA list has Strativ grades
  // in rows 6 to 9; going forwards, removing row 6 would bring the next one into row 6 while the
  // loop went on to row 7.
  for (int k = list.ListCount() - 1; k >= 0; --k) {
    if (list.List(k).rfind("Strativ", 0) == 0) list.RemoveItem(k);
  }
}

void Frm_ChoiCeReSin::FillResinLists() {
  // While the lists are being restored, neither the trimming nor the default choice may interfere.
  if (stores_.ReadWarnFlag(core::StoWarn::ResinListsRestoring) == 1) return;
  const core::PlantConfig& config = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;

  // Cation side.
  const bool strativCation = config.CationRegenSys == core::regen::Strativ;
  // A plant without the Strativ system loses the Strativ grades. A Strativ plant keeps the full
  // list and merely gets a Strativ grade preselected.
  if (!strativCation) {
    RemoveStrativ(LstSAC);
    RemoveStrativ(LstWAC);
  }
  // Relies on the numeric order of the layout codes, as does the WAC test below; a new code has to
  // be placed with both comparisons in mind.
  if (config.CationLayout > core::cation_layout::Wac)
    SelectText(LstSAC, strativCation ? "Strativ Pel K-660" : "Orvane K1");
  if (config.CationLayout < core::layout::WorkingMixedBed && config.CationLayout != core::cation_layout::Sac) {
    // Co-flow regeneration of the WAC decides first: even with a Strativ cation system it gives
    // "Tarvon WK-4". Otherwise the system picks between the Strativ grade and the PX grade.
    const char* wac =
        config.WacRegenSys == core::regen::CoFlow ? "Tarvon WK-4" : (strativCation ? "Strativ WK-4" : "Tarvon WK-4 PX");
    SelectText(LstWAC, wac);
  }

  // Anion side.
  const bool strativAnion = config.AnionRegenSys == core::regen::Strativ;
  // The same limit as in CmdContinue_Click, which refuses type 2 grades above 35. At exactly 35
  // such a grade can still be preselected here and passes there.
  const bool lowCaustic = config.CausticTemp <= 35;
  if (strativAnion) {
    SelectText(LstSBA, config.AnionLayout == core::anion_layout::WbaSbaLayered ||
                               config.AnionLayout == core::anion_layout::WbaThenLayered
                           ? "Strativ Pel N-690"
                           : "Strativ Pel N-560");
    if (core::layout::HasStage(config.AnionLayout) && config.AnionLayout != core::anion_layout::Sba)
      SelectText(LstWBA, "Strativ Pel B-560");
  } else {
    RemoveStrativ(LstSBA);
    RemoveStrativ(LstWBA);
    // For a layered bed with caustic above 35 no SBA grade is picked here; the choice is left to
    // the engineer, and CheckSelections holds Continue back while an enabled list has none.
    if (config.AnionLayout == core::anion_layout::WbaSbaLayered) {
      if (lowCaustic) SelectText(LstSBA, "Orvane NL");
    } else {
      SelectText(LstSBA, "Orvane N1");
    }
    if (config.AnionLayout != core::anion_layout::Sba) SelectText(LstWBA, "Orvane B1");
  }
  // Comes after the general choice in order to replace it: with caustic at 30 and no Strativ
  // system, "Orvane N1" is selected first and "Orvane N2" then takes its place.
  if ((process == core::process::DealkalisationSba || process == core::process::PlatingRinse2) && lowCaustic)
    SelectText(LstSBA, strativAnion ? "Strativ Pel N2-560" : "Orvane N2");

  // Orvane B2 has no capacity law for the rinse waters of the plating shop: it is not offered there.
  if (config.AnionLayout == core::anion_layout::WbaSbaLayered ||
      config.AnionLayout == core::anion_layout::WbaSbaPlate || core::IsPlating(process))
    RemoveText(LstWBA, "Orvane B2");
  if (IsOneOf(process,
              {core::process::DealkalisationWac, core::process::SofteningWac, core::process::BrackishSoftening})) {
    LstSAC.SetEnabled(false);
    LstSBA.SetEnabled(false);
    LstWBA.SetEnabled(false);
    // Row 0 is "Tarvon WK-4" and replaces whatever the cation rules above selected in this list.
    LstWAC.SetListIndex(0);
  }
  // Replaces the SAC and SBA defaults chosen above, so it has to stay after them.
  if (process == core::process::RoPermeate) {
    SelectText(LstSAC, "Pellion 710K");
    SelectText(LstSBA, "Pellion 620N");
  }
  if (process == core::process::DealkalisationSba) {
    // Leaves the two named type 2 grades, or just "Orvane N2" where the Strativ rows have already
    // gone. Backwards for the same reason as in RemoveStrativ.
    for (int k = LstSBA.ListCount() - 1; k >= 0; --k) {
      const std::string grade = LstSBA.List(k);
      if (grade != "Orvane N2" && grade != "Strativ Pel N2-560") LstSBA.RemoveItem(k);
    }
  }
}

void Frm_ChoiCeReSin::FillNitrateList() {
  LstSBA.Clear();
  if (state_.PlantConfig.AnionRegenSys == core::regen::Strativ) {
    LstSBA.AddItem("Strativ Pel N-560");
  } else {
    LstSBA.AddItem("Orvane N1");
    LstSBA.AddItem("Tarvon NG-0");
  }
  LstSBA.AddItem(kNitrateSelective);
  // Fits the height to the rows: 330 for the first and 270 for each further one, so two rows give
  // 600 and three give 870.
  LstSBA.SetHeight(330 + 270 * (LstSBA.ListCount() - 1));
  SelectNitrateDefault();
}

void Frm_ChoiCeReSin::SelectNitrateDefault() {
  // The flag decides, not the row last selected, because ApplyAvailability calls this again on
  // every activation. The list may have been cleared just before, hence the count test.
  if (stores_.ReadWarnFlag(core::StoWarn::NitrateSelectiveState) <= 0) {
    if (LstSBA.ListCount() > 0) LstSBA.SetListIndex(0);
  } else {
    SelectText(LstSBA, kNitrateSelective);
  }
}

void Frm_ChoiCeReSin::ApplyAvailability() {
  const core::PlantConfig& config = state_.PlantConfig;
  const std::int16_t process = state_.RunState.ProcessCode;
  const std::int16_t cation = config.CationLayout;
  const std::int16_t anion = config.AnionLayout;
  // The order must match the lists below and the headings in Label1, since one index serves all
  // three.
  const bool usable[] = {core::layout::HasStrongColumn(cation),
                         cation == core::cation_layout::Wac || core::layout::IsTrain(cation),
                         core::layout::HasStrongColumn(anion) && process != core::process::OrganicScavenger,
                         anion >= core::anion_layout::Wba && anion != core::anion_layout::Sba};
  ui::ListBox* lists[] = {&LstSAC, &LstWAC, &LstSBA, &LstWBA};
  for (int k = 0; k <= 3; ++k) {
    lists[k]->SetEnabled(usable[k]);
    Label1(k).SetEnabled(usable[k]);
    // Clearing also drops the selection, so a grade that does not belong to the layout is not
    // written to the snapshot.
    if (!usable[k]) lists[k]->Clear();
  }
  // The hook's answer takes precedence over the stored position, which counts when no hook is set.
  const bool noScavenger =
      hooks_.ScavengerNoneChosen ? hooks_.ScavengerNoneChosen() : config.ScavengerPos == core::scavenger::None;
  Frame3.SetVisible(process == core::process::OrganicScavenger || !noScavenger);
  if (process == core::process::NitrateRemoval) SelectNitrateDefault();
}

void Frm_ChoiCeReSin::SacCorrection() {
  const std::int16_t process = state_.RunState.ProcessCode;
  if (process != core::process::Softening && process != core::process::DealkalisationSoftening) return;
  // Swaps "Pellion 710K" for the default of the regeneration system without a message. Should the
  // new selection raise another click, that pass finds a different grade and ends here.
  if (LstSAC.ListIndex() < 0 || LstSAC.Text() != "Pellion 710K") return;
  SelectText(LstSAC, state_.PlantConfig.CationRegenSys == core::regen::Strativ ? "Strativ Pel K-660" : "Orvane K1");
}

void Frm_ChoiCeReSin::SbaCorrections() {
  if (LstSBA.ListIndex() < 0) return;
  // "Tarvon NM-3" is accepted with co-flow regeneration alone; otherwise the engineer is told and
  // "Orvane N2" is selected instead.
  if (LstSBA.Text() == "Tarvon NM-3" && state_.PlantConfig.AnionRegenSys != core::regen::CoFlow) {
    Say(core::Msg::ResinCoFlowOnly);
    SelectText(LstSBA, "Orvane N2");
  }
  if (state_.PlantConfig.AnionLayout == core::anion_layout::WbaSbaLayered) {
    // Both tests read the list afresh, because the correction before them may have changed the
    // selection. A layered bed turns "Orvane NM" into "Orvane NL" and "Strativ Pel NM-660" into
    // "Strativ Pel N-690", without a message.
    if (LstSBA.ListIndex() >= 0 && LstSBA.Text() == "Orvane NM") SelectText(LstSBA, "Orvane NL");
    if (LstSBA.ListIndex() >= 0 && LstSBA.Text() == "Strativ Pel NM-660") SelectText(LstSBA, "Strativ Pel N-690");
  }
}

// ---- Clicks ----

void Frm_ChoiCeReSin::LstSAC_Click() {
  core::StepGuard steps(Skips());
  // Read before the forms are set, because the flag tested below depends on the resin model
  // chosen.
  steps.Run([&] { ReadChoices(); });
  steps.Run([&] {
    const std::int16_t process = state_.RunState.ProcessCode;
    if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
      // A softener's resin stays in the sodium form the window's load chose: a softening model
      // notes no form it is offered in.
      option1(0).SetEnabled(false);
      option1(1).SetValue(true);
    } else if (stores_.ReadWarnFlag(core::StoWarn::SacSodiumFormOffered) == 0) {
      // Hydrogen is selected before sodium is disabled, so the disabled option is not left as the
      // chosen one. In the other branch sodium becomes available but the present form stays.
      option1(0).SetValue(true);
      option1(1).SetEnabled(false);
    } else {
      option1(1).SetEnabled(true);
    }
  });
  // Resins built from the earlier grade no longer apply; with the flag down GoOn reads the choices
  // again.
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
  steps.Run([&] { SacCorrection(); });
}

void Frm_ChoiCeReSin::LstSBA_Click() {
  core::StepGuard steps(Skips());
  // Corrections come before the reading, so that the hook and the form flag deal with the grade
  // that finally stands in the list.
  steps.Run([&] { SbaCorrections(); });
  steps.Run([&] { ReadChoices(); });
  steps.Run([&] {
    if (stores_.ReadWarnFlag(core::StoWarn::SbaHydroxideFormOffered) != 0) {
      option2(0).SetEnabled(true);
    } else {
      option2(1).SetValue(true);
      option2(0).SetEnabled(false);
    }
  });
  state_.PlantConfig.ResinsBuilt = core::FlagFalse;
}

void Frm_ChoiCeReSin::Check2_Click(int index) {
  // Puts the tick back. The test for 0 ends the matter if setting the value raises a click of its
  // own.
  if (Check2(index).Value() == 0) Check2(index).SetValue(1);
}

void Frm_ChoiCeReSin::ShowResinHelp(int topic) { services_.OpenHelpIfEnabled(topic); }

void Frm_ChoiCeReSin::CmdBack_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  // The lock is lifted just for this one Unload and set again afterwards, so any other attempt to
  // close stays refused.
  UnloadAllowed = true;
  Unload();
  UnloadAllowed = false;
  // A co-current softener returns to the treated water; every other plant to the road's step.
  if (process == core::process::Softening && state_.PlantConfig.CationRegenSys == core::regen::CoFlow) {
    services_.Road().Show(shell::form::Frm_ExWaterQuality);
  } else {
    services_.Road().ShowBack(shell::form::Frm_ChoiCeReSin);
  }
}

// ---- Continue ----

bool Frm_ChoiCeReSin::Type2SbaSelected() const {
  // No selection counts as not type 2, and the text is not asked for without a selected row.
  if (LstSBA.ListIndex() < 0) return false;
  const std::string grade = LstSBA.Text();
  return std::any_of(std::begin(kType2Sba), std::end(kType2Sba), [&](const char* t) { return grade == t; });
}

bool Frm_ChoiCeReSin::CheckSelections() {
  for (ui::ListBox* list : {&LstSAC, &LstWAC, &LstSBA, &LstWBA}) {
    // Disabled lists are passed over, since ApplyAvailability has emptied them. The scavenger list
    // counts only when a scavenger is placed.
    if (list->Enabled() && list->ListIndex() < 0) return false;
  }
  return !core::scavenger::IsPlaced(state_.PlantConfig.ScavengerPos) || LstSCAV.ListIndex() >= 0;
}

void Frm_ChoiCeReSin::CmdContinue_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& config = state_.PlantConfig;

  // Either unit can trigger the question, as 80 C equals 176 F. It is a warning: any answer but No
  // lets the design go on with the grade.
  if (process == core::process::Softening && (Feed(FeedValue::TempC) > 80 || Feed(FeedValue::TempF) > 176) &&
      LstSAC.ListIndex() >= 0 && (LstSAC.Text() == "Orvane K1" || LstSAC.Text() == "Tarvon KG-1")) {
    Say(core::Msg::HighTempCrossLinkedSac);
    if (SaidNo()) return;
  }
  if (config.CausticTemp > 35 && Type2SbaSelected()) {
    Say(core::Msg::Type2SbaTemperatureLimit);
    // A refusal rather than a question: the selection is dropped, so Continue cannot pass until
    // another SBA grade is chosen.
    LstSBA.SetListIndex(-1);
    return;
  }
  if (!CheckSelections()) return Say(core::Msg::SelectAtLeastOne);

  double co2 = 0;
  core::SkipOnFailure(Skips(), [&] {
    // Without a degasifier the carbon dioxide comes from the alkalinity difference and the free
    // CO2 of the feed; with one, the residual after it counts. 44 is the molar mass of CO2, so 8.8
    // of free CO2 adds 0.2. If the reading fails, the value stays 0.
    co2 = state_.PlantInput.DegasifierPos == core::degasifier::None
              ? (Feed(FeedValue::MAlkalinity) - Feed(FeedValue::PAlkalinity)) / IonDivisor() +
                    Feed(FeedValue::FreeCo2) / 44.0
              : state_.PlantInput.ResidualCo2 / 44.0;
  });
  core::SkipOnFailure(Skips(), [&] {
    // Both flags are cleared first, so that a warning from an earlier pass with another grade does
    // not linger.
    stores_.WriteWarnFlag(core::StoWarn::Type2SbaHighRatioWarning, 0);
    stores_.WriteWarnFlag(core::StoWarn::Type2SbaTemperatureWarning, 0);
  });

  if (!IsOneOf(process, {core::process::PlatingRinse, core::process::PlatingRinse2, core::process::OrganicScavenger}) &&
      Type2SbaSelected()) {
    // 60 is the molar mass of silica. With silica 12 the term is 0.2; if the Fma term is 0.5 and
    // co2 is 0.1, the share is 0.2 / 0.8 = 0.25, which is above 0.2, so the question appears with
    // 25.0%.
    const double silica = Feed(FeedValue::Silica) / 60.0;
    const double denominator = Feed(FeedValue::Fma) / IonDivisor() + silica + co2;
    // An analysis without any of these values has no share to judge, and the division is skipped.
    if (denominator != 0) {
      const double share = silica / denominator;
      if (share > 0.2) {
        messages_.TheMessage().Arg = core::Format(share * 100, "#0.0", Separators()) + "%";
        Say(core::Msg::Type2SbaNotRecommended);
        if (SaidNo()) return;
        stores_.WriteWarnFlag(core::StoWarn::Type2SbaHighRatioWarning, 1);
      }
    }
  }

  // A plating design has its temperature in the plating window, with its make-up water.
  const double tempC = core::IsPlating(process) ? services_.Plant().PlatingTempC() : Feed(FeedValue::TempC);
  // A temperature of zero or less counts as not given: the value already in the feed water stays
  // and is the one tested next.
  if (tempC > 0) state_.FeedWater.TempC = tempC;
  if (state_.FeedWater.TempC > 30 && Type2SbaSelected()) {
    // The same message serves the silica question above; clearing the argument keeps its
    // percentage out of this one.
    messages_.TheMessage().Arg.clear();
    Say(core::Msg::Type2SbaNotRecommended);
    if (SaidNo()) return;
    stores_.WriteWarnFlag(core::StoWarn::Type2SbaTemperatureWarning, 1);
  }

  core::SkipOnFailure(Skips(), [&] { services_.SetMenuEnabled(shell::menu::mnu_OrgLoad, false); });
  services_.CurrentProject().File().UnheldResins.clear();
  // Hidden, not unloaded, so the selections stay available to the snapshot and for a return to
  // this step.
  Hide();
  GoOn();
}

void Frm_ChoiCeReSin::GoOn() {
  const core::PlantConfig& config = state_.PlantConfig;
  // The order of the tests matters: a WAC polisher goes straight to the calculation and must be
  // caught before the general polisher test, which would open the polishing window.
  if (config.PolishLayout == core::polish_layout::Wac) return Run(hooks_.RunNewDesignCalculation);
  if (core::layout::HasStage(config.PolishLayout) || config.CationRegenSys == core::regen::WorkingMixedBed)
    return services_.Road().Show(shell::form::Frm_ChoicePolish);
  // Reached by plants without a polishing step. A failed reading is skipped and the wizard still
  // moves on.
  if (!core::IsSet(config.ResinsBuilt)) core::SkipOnFailure(Skips(), [&] { ReadChoices(); });
  services_.SetNavigation(kVesselDiameterStep, false);
  if (state_.RunState.DesignType == core::design_type::NewPlant) return Run(hooks_.StartCalcNew);
  services_.SetNavigation(kExistingPlantStep, true);
  // Custom vessels chosen automatically run the step on without showing it.
  services_.Road().Show(shell::form::Frm_FeedDaTaRvp);
}

// ---- Snapshot ----

// The section: the selected texts of the SAC, WAC, SBA, WBA and scavenger lists (empty when
// none), then the chosen positions of the two ionic-form groups. The lists come first because
// their clicks set the ionic forms.
void Frm_ChoiCeReSin::WriteSnapshot(core::SnapshotWriter& out) {
  // Reading a control would load the window and run its load rules; a window never shown has
  // no choice yet.
  if (!Loaded()) {
    // Writes the same seven lines as a loaded window, so that a reader stays in step: five empty
    // choices, then hydrogen and chloride.
    for (int k = 0; k < 5; ++k) out.Line("");
    out.Line("0");
    out.Line("1");
    return;
  }
  for (ui::ListBox* list : {&LstSAC, &LstWAC, &LstSBA, &LstWBA, &LstSCAV}) {
    out.Line(list->ListIndex() >= 0 ? list->Text() : std::string());
  }
  out.Line(option1(0).Value() ? "0" : "1");
  out.Line(option2(0).Value() ? "0" : "1");
}

void Frm_ChoiCeReSin::RestoreSnapshot(core::SnapshotReader& in) {
  // Loading first lets the load rules trim the lists and set defaults; the stored choices then go
  // on top of them.
  Load();
  core::StepGuard steps(Skips());
  for (ui::ListBox* list : {&LstSAC, &LstWAC, &LstSBA, &LstWBA, &LstSCAV}) {
    // The line is taken outside the guarded step, so a failed selection still uses up its own line
    // and the next list gets the right one. An empty text leaves the default standing.
    if (std::optional<std::string> text = in.Next()) {
      steps.Run([&] {
        if (!text->empty()) SelectText(*list, *text);
      });
    }
  }
  for (ui::ControlArray<ui::OptionButton>* group : {&option1, &option2}) {
    if (std::optional<std::string> text = in.Next()) {
      // "0" picks the first option and any other text the second; a missing line leaves the group
      // as it is.
      steps.Run([&] { (*group)(*text == "0" ? 0 : 1).SetValue(true); });
    }
  }
}

// ---- Input book page ----

core::ResinInputs Frm_ChoiCeReSin::Read() {
  // Loads the window if need be, so the page shows the preselected grades where WriteSnapshot
  // would write empty lines.
  Load();
  core::ResinInputs r;
  r.Sac = SelectedText(LstSAC);
  r.Wac = SelectedText(LstWAC);
  r.Sba = SelectedText(LstSBA);
  r.Wba = SelectedText(LstWBA);
  r.Scavenger = SelectedText(LstSCAV);
  r.SacForm = SetMember(option1, 0, 1);
  r.SbaForm = SetMember(option2, 0, 1);
  return r;
}

void Frm_ChoiCeReSin::Put(const core::ResinInputs& r) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  const std::pair<ui::ListBox*, const std::optional<std::string>*> lists[] = {
      {&LstSAC, &r.Sac}, {&LstWAC, &r.Wac}, {&LstSBA, &r.Sba}, {&LstWBA, &r.Wba}, {&LstSCAV, &r.Scavenger}};
  for (const auto& [list, text] : lists) {
    // A field without a value leaves its list untouched. The forms follow after the lists, because
    // a click in a list can change them.
    if (*text) steps.Run([&] { SelectEveryEntry(*list, **text); });
  }
  steps.Run([&] { ChooseMember(option1, r.SacForm); });
  steps.Run([&] { ChooseMember(option2, r.SbaForm); });
}

core::ResinInputs Frm_ChoiCeReSin::Held() const {
  // Works from the stored lines without touching the controls, so the order here must follow
  // WriteSnapshot: five texts, then two forms. A form is -1 when its line is missing, 0 for "0"
  // and 1 for anything else.
  core::SnapshotReader in = HeldLines(inputs_, core::Section::Resin);
  core::ResinInputs r;
  for (std::optional<std::string>* text : {&r.Sac, &r.Wac, &r.Sba, &r.Wba, &r.Scavenger}) *text = HeldText(in.Next());
  for (int* form : {&r.SacForm, &r.SbaForm}) {
    const std::optional<std::string> line = in.Next();
    *form = !line ? -1 : *line == "0" ? 0 : 1;
  }
  return r;
}

// ---- Helpers ----

void Frm_ChoiCeReSin::ReadChoices() {
  // Does nothing when no hook is set; the callers then go on with the flags as they stand.
  if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels);
}

double Frm_ChoiCeReSin::Feed(FeedValue value) const { return feed_.Value(value); }

void Frm_ChoiCeReSin::ResetOwnFields() { UnloadAllowed = false; }

}  // namespace plz::input
