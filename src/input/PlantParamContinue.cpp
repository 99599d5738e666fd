/*
 * Checks the plant capacity window when the user continues and leads on to the next step.
 * CmdContinue_Click runs its checks in order and stops at the first refusal; ultrapure-water
 * processes branch off to UpwContinue, which fills the design state itself and starts the
 * calculation. For the other processes the road opens the next window, and GatherInputs copies the
 * boxes into the design state. WriteSnapshot and RestoreSnapshot share one fixed line order, so a
 * change to either needs the same change in the other.
 */
#include <initializer_list>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/VesselLimits.h"
#include "core/VesselListFile.h"
#include "input/FormHelpers.h"
#include "input/Frm_PlantParam.h"
#include "shell/FormNames.h"

namespace plz::input {

namespace {

constexpr int kFineTuning = core::nav::CustomVesselTuning;

}  // namespace

// Works out the share of silica in the anion load and asks the user when a layered anion layout
// meets more than 0.2. True lets the continue step go on; false leaves the answer in silicaAnswer_
// for CmdContinue_Click to act on.
bool Frm_PlantParam::CheckLayeredAnionSilica() {
  const std::int16_t process = state_.RunState.ProcessCode;
  if (!core::IsDemineralisationLine(process)) return true;
  // Cleared before the check, so that an answer given for an earlier feed does not linger; only
  // answer 3 sets it again.
  stores_.WriteWarnFlag(core::StoWarn::StepwiseSilicaAnswer, 0);
  const double u = U();
  const double alkalinity = Feed(FeedValue::MAlkalinity) - Feed(FeedValue::PAlkalinity);
  // With a degasifier the residual CO2 of box 7 replaces both the alkalinity and the free CO2 of
  // the feed. The divisors 44 and 60 are the molar masses of CO2 and silica, which puts the terms
  // on a common footing with the alkalinity.
  const double co2 = Degasifier() != NoDegasifier ? u * Value(7) / 44 : alkalinity + u * Feed(FeedValue::FreeCo2) / 44;
  const double silica = u * Feed(FeedValue::Silica) / 60;
  // With u = 1, silica 12 gives 0.2; with Fma 0.5 and co2 0.3 the total is 1.0 and the share 0.2,
  // which still passes. Silica 15 gives 0.25 of 1.05, about 0.24, and brings up the question.
  const double total = silica + Feed(FeedValue::Fma) + co2;
  // A feed without anions has no share to speak of.
  const float share = total > 0 ? static_cast<float>(silica) / static_cast<float>(total) : 0.0F;
  // An unset hook counts as not layered, so the question is then never asked.
  const bool layered = hooks_.AnionLayoutSelected && (hooks_.AnionLayoutSelected(4) || hooks_.AnionLayoutSelected(6));
  if (!layered || share <= 0.2F) return true;

  Hide();
  // Reset before the message, so an answer from an earlier question cannot be taken for this one.
  dialog_.YNaction = 0;
  Say(core::Msg::LayeredAnionHighSilica);
  silicaAnswer_ = dialog_.YNaction;
  // Answer 3 keeps the layered layout; every other value sends the caller to the layout window.
  if (silicaAnswer_ != 3) return false;
  stores_.WriteWarnFlag(core::StoWarn::StepwiseSilicaAnswer, 1);
  // The checks that follow put the focus back into this window: it is shown again.
  Form::Show();
  return true;
}

void Frm_PlantParam::CmdContinue_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const std::int16_t designType = state_.RunState.DesignType;
  const std::int16_t mode = state_.RunState.CustomVesselMode;
  const core::PlantConfig& plant = state_.PlantConfig;
  const bool series = mode == core::custom_vessels::Series || mode == core::custom_vessels::SeriesGivenVolumes;

  // Series modes switch the fine-tuning entry off and single modes switch it on; in the remaining
  // modes it stays as it was.
  if (series) {
    services_.SetNavigation(kFineTuning, false);
    // The layout codes are compared by order, not only by equality, so a code inserted among them
    // changes which layouts are refused in series vessels.
    bool marked = plant.CationLayout > core::cation_layout::Sac;
    if (plant.AnionRegenSys == core::regen::Strativ) {
      if (plant.AnionLayout == core::anion_layout::WbaSba || plant.AnionLayout > core::anion_layout::WbaSbaLayered)
        marked = false;
    } else if (plant.AnionLayout > core::anion_layout::Sba) {
      marked = true;
    }
    if (marked) return Say(core::Msg::DuoVesselSacSbaOnly);
  } else if (mode == core::custom_vessels::Single || mode == core::custom_vessels::SingleGivenVolumes) {
    services_.SetNavigation(kFineTuning, true);
  }

  // This branch comes before the demineralisation and flow checks, which do not apply to these
  // processes. The result can be dropped because UpwContinue has already told the user what
  // stopped it.
  if (core::IsUpw(process)) {
    UpwContinue();
    return;
  }
  if (core::IsAdsorber(process)) return;

  if (series && !core::IsDemineralisationLine(process)) return Say(core::Msg::InputNotAccepted);

  if (!CheckLayeredAnionSilica()) {
    // Answer 1 selects layout entry 5 and answer 2 selects entry 3. Any other answer leaves the
    // selection alone, but the layout window opens all the same.
    if (hooks_.SelectAnionLayout) {
      if (silicaAnswer_ == 1) hooks_.SelectAnionLayout(5);
      if (silicaAnswer_ == 2) hooks_.SelectAnionLayout(3);
    }
    Hide();
    services_.Road().Show(shell::form::Frm_ChoiceLaYout);
    return;
  }

  // Degasifier() is negative while no option is chosen, so that case counts as no degasifier here.
  // The flag also decides further down whether box 7 is stored.
  const bool degasifier = Frame1.Visible() && Degasifier() >= 0 && Degasifier() != NoDegasifier;
  const double u = U();
  const double mAlkalinity = Feed(FeedValue::MAlkalinity);
  if (degasifier) {
    const std::string& text = ValPlant(7).Text();
    if (!Numeric(7) || core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) != 0) {
      return Refuse(core::Msg::InvalidNumber, 7);
    }
    const double residual = Value(7);
    // The residual cannot exceed the free CO2 plus what the alkalinity can yield, nor 100. With u
    // = 1, free CO2 10 and alkalinity 2 the limit is 10 + 88 = 98; with alkalinity 3 it would be
    // 142, so 100 applies.
    if (residual <= 0 || residual > 100 || residual > Feed(FeedValue::FreeCo2) + 44 * mAlkalinity / u) {
      return Refuse(core::Msg::ResidualCo2NotSupported, 7);
    }
  }
  // A recommendation, not a refusal: Yes goes on without a degasifier. An alkalinity ratio of
  // exactly 2 does not raise it.
  if (plant.CationRegenSys != core::regen::WorkingMixedBed && Frame1.Visible() &&
      process != core::process::DealkalisationSoftening && plant.CationLayout > core::cation_layout::Wac &&
      Degasifier() == NoDegasifier && mAlkalinity / u > 2) {
    Say(core::Msg::DegasifierRecommended);
    if (!messages_.TheMessage().Answered(ui::mb::Yes)) return;
  }
  // Only text that is no number is refused here; empty boxes pass and are left to the checks
  // below, which know which boxes the process needs.
  for (int box = 0; box <= 6; ++box) {
    if (NotEmptyNorNumber(box)) return Refuse(core::Msg::InvalidNumber, box);
  }
  if (process == core::process::NitrateRemoval) {
    if (ValPlant(6).Visible() && Value(6) == 0) return Refuse(core::Msg::FillInBoxes, 6);
    // The box is set to the limit and the step still stops, so the user sees the changed figure
    // before continuing.
    if (Option6(0).Value() && Value(5) > 50) {
      ValPlant(5).SetText("50");
      return Refuse(core::Msg::InputNotAccepted, 5);
    }
  }
  if (ValPlant(0).Visible() && process != core::process::BoronRemoval) {
    const bool runTimeMissing = designType == core::design_type::NewPlant &&
                                process != core::process::CondensatePolishing &&
                                process != core::process::OrganicScavenger && Value(3) <= 0;
    // Box 1 holds the lines and box 2 those in service, so 2 lines with 3 in service are refused.
    // Whichever condition fails, box 0 is the one passed to Refuse.
    if (Value(0) <= 0 || Value(1) <= 0 || Value(2) <= 0 || Value(1) < Value(2) || runTimeMissing) {
      return Refuse(core::Msg::InputNotAccepted, 0);
    }
    // A line needs a vessel: beyond the flow the widest vessel passes, or below what the
    // narrowest one needs, no plant is designed and none could be saved.
    const core::vessel_limits::LineFlowRange range = core::vessel_limits::LineFlowLimits(state_.UnitSystem, process);
    if (Value(0) < range.Lowest || Value(0) > range.Highest) {
      const core::NumberSeparators seps = Separators();
      TheUi().MsgBox("The box \"" + core::TrimText(Label22(0).Caption()) + "\" takes from " +
                         core::Format(range.Lowest, "0.00", seps) + " to " +
                         core::Format(range.Highest, "#,##0", seps) + (Metric() ? " m3/h" : " gpm") +
                         (Value(0) > range.Highest
                              ? ": no vessel is wide enough for more.\nPlease spread the flow over more lines."
                              : ": the narrowest vessel needs as much.\nPlease check the figure."),
                     ui::mb::OKOnly | ui::mb::Exclamation);
      FocusBox(0);
      return;
    }
  }
  // Days take precedence over typed hours: 2 in box 8 writes 48 into box 3. This has to precede
  // the run-time checks so that they judge the converted figure; if the conversion fails, box 3
  // keeps its text.
  if (!ValPlant(8).Text().empty()) {
    core::SkipOnFailure(Skips(),
                        [&] { ValPlant(3).SetText(core::DoubleText(core::Checked(Value(8) * 24), Separators())); });
  }
  // The least run time of a design on custom vessels chooses the vessels as the run time of a new
  // plant sizes them: it is checked the same way.
  const bool runTimeTyped = designType == core::design_type::NewPlant ||
                            (designType == core::design_type::NewPlantCustomVessels && ValPlant(3).Enabled());
  if (runTimeTyped && process != core::process::CondensatePolishing && ValPlant(3).Visible()) {
    const std::string& text = ValPlant(3).Text();
    // An organic scavenger may leave the run time blank; elsewhere blank text is refused with a
    // different message from unreadable text.
    const bool skippable = process == core::process::OrganicScavenger && core::TrimText(text).empty();
    if (!skippable && !core::ReadPlainNumber(text, Separators())) {
      return Refuse(core::TrimText(text).empty() ? core::Msg::InputNotAccepted : core::Msg::InvalidNumber, 3);
    }
  }
  if (runTimeTyped && process != core::process::CondensatePolishing) {
    const double hours = Value(3);
    const bool skipped = process == core::process::OrganicScavenger && hours == 0;
    // A run time of 4 hours passes for demineralisation but is refused for an organic scavenger,
    // where only 0 or at least 5 is taken.
    const double minimum = process == core::process::OrganicScavenger ? 5 : 3;
    if (!skipped && hours < minimum) return Refuse(core::Msg::RegenIntervalOutOfLimits, 3);
  }
  if ((plant.CationLayout == core::cation_layout::WacSac || plant.AnionLayout == core::anion_layout::WbaSba) &&
      mode == core::custom_vessels::Series) {
    return Say(core::Msg::LayoutNotInVesselSeries);
  }
  // The next activation offers the stored residual CO2 in place of the proposal: keep the one
  // accepted here, so a return to this window before a calculation shows what was typed.
  if (degasifier) state_.PlantInput.ResidualCo2 = Value(7);

  Hide();
  // The step after this one is the road's; some processes read their choices first.
  shell::InputRoad& road = services_.Road();
  // A process named in none of these branches gets no next window although this one is already
  // hidden, so a new process has to be added to one of them.
  if (process == core::process::OrganicScavenger || process == core::process::BoronRemoval) {
    road.ShowNext(shell::form::Frm_PlantParam);
  } else if (process == core::process::CondensatePolishing) {
    // The condensate line takes its resins from the pair lists, never ready-to-use beds (which
    // an ultrapure-water loop before it may have chosen).
    state_.PlantConfig.ReadyToUse = core::FlagFalse;
    road.ShowNext(shell::form::Frm_PlantParam);
  } else if (IsOneOf(process,
                     {core::process::DealkalisationWac, core::process::DealkalisationSba, core::process::NitrateRemoval,
                      core::process::SofteningWac, core::process::BrackishSoftening, core::process::PlatingRinse,
                      core::process::PlatingRinse2})) {
    // The layout codes are read before the road moves on, so the next step starts from the choices
    // as they now stand.
    if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    road.ShowNext(shell::form::Frm_PlantParam);
  } else if (IsOneOf(process,
                     {core::process::Demineralisation, core::process::Softening, core::process::DealkalisationSoftening,
                      core::process::RoPermeate, core::process::DiPolishing})) {
    if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    road.ShowNext(shell::form::Frm_PlantParam);
  }
}

// Returns true only once the calculation has been started. The design state and the resin model
// are written after the last check, so a refusal leaves both as they were.
bool Frm_PlantParam::UpwContinue() {
  const std::int16_t process = state_.RunState.ProcessCode;
  if (Value(0) <= 0 || Value(1) <= 0) {
    Say(core::Msg::FillInBoxes);
    return false;
  }
  for (int box : {0, 1, 9, 10, 11}) {
    if (NotEmptyNorNumber(box)) {
      Refuse(core::Msg::InvalidNumber, box);
      return false;
    }
  }
  // A selected list entry alone is not enough: the model pointer is used below without a further
  // test, so a null one must stop here.
  resins::UpwMixedBedResinModel* model = UpwModel();
  if (ListUPW.ListIndex() < 0 || model == nullptr) {
    Say(core::Msg::SelectAtLeastOne);
    return false;
  }
  const double c = Value(9);
  const double f = Value(10);
  // A match in either unit is enough. The limits are the same temperatures twice: 10 to 55 °C is
  // 50 to 131 °F, and 20 to 25 °C is 68 to 77 °F.
  const bool inRange = process == core::process::UpwSilicaBoron ? (c >= 10 && c <= 55) || (f >= 50 && f <= 131)
                                                                : (c >= 20 && c <= 25) || (f >= 68 && f <= 77);
  if (!inRange) {
    Say(core::Msg::FeedTemperatureOutsideLimits);
    return false;
  }
  // The silica bed of process 17 is sized on the typed design flow and silica: neither may be
  // missing, or the calculation would stop at a division by zero.
  if (process == core::process::UpwSilicaBoron) {
    for (int box : {11, 12}) {
      if (Value(box) <= 0) {
        Refuse(core::Msg::FillInBoxes, box);
        return false;
      }
    }
  }
  // A figure other than the resin's own needs a Yes. Any other answer puts the resin's figure back
  // and ends the step, so the user has to continue again.
  if (process == core::process::UpwFinalLoop && Value(11) != model->f_Bvh_PoLish()) {
    Say(core::Msg::ChangeDesignBvh);
    if (!messages_.TheMessage().Answered(ui::mb::Yes)) {
      ValPlant(11).SetText(core::DoubleText(model->f_Bvh_PoLish(), Separators()));
      return false;
    }
  }
  // From here on the accepted values are stored; the calculation started below depends on these
  // writes coming first.
  model->Bvh_PoLish = Value(11);
  state_.FeedWater.TempC = c;
  state_.FeedWater.TempF = f;
  state_.PlantInput.NetFlow = Value(0);
  state_.PlantInput.Lines = Value(1);
  state_.FeedWater.Silica = Value(12);
  state_.FeedWater.Chloride = Value(13);  // the boron of the loop feed, ppb
  state_.PlantConfig.ReadyToUse = core::FlagTrue;
  Hide();
  Run(hooks_.RunNewDesignCalculation);
  return true;
}

// Going back checks nothing and stores nothing.
void Frm_PlantParam::CmdBack_Click() {
  Hide();
  services_.Road().ShowBack(shell::form::Frm_PlantParam);
}

// ---- Snapshot and design state ----

// The section: the degasifier option, the nitrate entry option, the custom vessel list's entry
// text and the UPW resin entry (-1 none), then the fourteen boxes in index order. The choices
// come first because their handling writes into the boxes.
void Frm_PlantParam::WriteSnapshot(core::SnapshotWriter& out) {
  out.Line(std::to_string(Degasifier()));
  // 0 stands for the first option and 1 for every other state, which is how RestoreSnapshot reads
  // the line.
  out.Line(Option6(0).Value() ? "0" : "1");
  out.Line(List1.ListIndex() >= 0 ? List1.Text() : std::string());
  out.Line(std::to_string(ListUPW.ListIndex()));
  // Box 8 is written too, although its text is not put back on restoring, because its line keeps
  // the later boxes in place.
  for (int k = 0; k <= 13; ++k) out.Line(ValPlant(k).Text());
}

// The window is loaded first so that its lists are filled before entries are looked up. Each line
// is applied as a guarded step, so one that fails does not keep the following lines from being
// restored.
void Frm_PlantParam::RestoreSnapshot(core::SnapshotReader& in) {
  Load();
  core::StepGuard steps(Skips());
  const core::NumberSeparators seps = Separators();
  auto line = [&](auto&& apply) {
    // The line is consumed whether or not its value can be used, which keeps the rest aligned.
    // When the snapshot runs out, the remaining controls keep what they have.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  auto index = [&](const std::string& t) { return core::ToInt32(core::ParseNumber(t, seps)); };
  line([&](const std::string& t) {
    const int k = index(t);
    if (k >= 0 && k <= 3) Option5(k).SetValue(true);
  });
  line([&](const std::string& t) { Option6(index(t) == 0 ? 0 : 1).SetValue(true); });
  line([&](const std::string& t) {
    if (t.empty()) return;
    // The list entry is found by its text, so it survives a change of order; a name no longer in
    // the list leaves the selection untouched.
    for (int k = 0; k < List1.ListCount(); ++k) {
      if (List1.List(k) == t) {
        List1.SetListIndex(k);
        break;
      }
    }
  });
  line([&](const std::string& t) {
    const int k = index(t);
    // An index of -1 or one past the end of the present list selects nothing new.
    if (k >= 0 && k < ListUPW.ListCount()) ListUPW.SetListIndex(k);
  });
  for (int k = 0; k <= 13; ++k) {
    line([&](const std::string& t) {
      // The days box would overwrite the restored hours as it changes.
      if (k != 8) ValPlant(k).SetText(t);
    });
  }
}

void Frm_PlantParam::GatherInputs(core::GatherMode mode) {
  // Other gather modes leave the design state as it is.
  if (mode != core::GatherMode::AllWindows) return;
  const std::int16_t process = state_.RunState.ProcessCode;
  core::PlantInput& input = state_.PlantInput;
  input.NetFlow = Value(0);
  input.TotalFlow = Value(6);
  input.Lines = Value(1);
  input.LinesInService = Value(2);
  input.RunTime = Value(3);
  // With custom vessels the run target is the run time of box 3; otherwise it has its own box 4.
  input.RunTarget = state_.RunState.CustomVesselMode != core::custom_vessels::None ? Value(3) : Value(4);
  // For these two exceptions the stored residual CO2 is kept, not overwritten from the box.
  if (state_.PlantConfig.CationLayout != core::cation_layout::Wac && process != core::process::OrganicScavenger)
    input.ResidualCo2 = Value(7);
  if (process == core::process::NitrateRemoval) state_.TreatedWaterSpec.EndConductivity = Value(5);
  // With no option chosen the earlier degasifier position stays in the state.
  if (const int degasifier = Degasifier(); degasifier >= 0) input.DegasifierPos = static_cast<std::int16_t>(degasifier);
  // The extension depends on the unit system, so the same entry names a different file in metric
  // and in other units; no selection gives an empty name.
  state_.VesselScan.ListName =
      List1.ListIndex() >= 0 ? List1.Text() + core::VesselListFile::Extension(Metric()) : std::string();
}

}  // namespace plz::input
