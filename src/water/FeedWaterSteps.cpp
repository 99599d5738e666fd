// Next and Continue of the feed-water window, the process rules and the hand-over.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Currency.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/FormNames.h"
#include "shell/Frm_YesNo.h"
#include "shell/MenuNames.h"
#include "ui/Ui.h"
#include "water/DefaultWaterFile.h"
#include "water/FeedWaterLimits.h"
#include "water/Frm_FeedWaTer.h"

namespace plz::water {

// The number goes into the shared message record before ShowMessage, and the answer is read back
// from that same record afterwards. The return is a copy, so a caller can still test it after
// another message has been asked.
std::string Frm_FeedWaTer::Ask(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
  return messages_.TheMessage().Answer;
}

// Focus and EnterBox form one guarded step: when SetFocus fails, EnterBox is left out too and the
// caller carries on.
void Frm_FeedWaTer::FocusBox(int box) {
  core::SkipOnFailure(Skips(), [&] {
    TxtWater(box).SetFocus();
    EnterBox(box);
  });
}

// Checks the boxes from first to last, both included, and stops at the first bad one with the
// focus on it. An empty box or a lone decimal separator passes, so callers that need a figure must
// test for it themselves.
bool Frm_FeedWaTer::PageNumbersOnly(int first, int last) {
  for (int i = first; i <= last; ++i) {
    const std::string text = TxtWater(i).Text();
    const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
    if (text.empty() || separatorAlone || AcceptableNumber(text)) continue;
    Ask(core::Msg::InvalidNumber);
    FocusBox(i);
    return false;
  }
  return true;
}

// Code and title change together so that the status panel and the later rules agree. Code that
// copied ProcessCode earlier still holds the old process and has to read it again.
void Frm_FeedWaTer::SwitchProcess(std::int16_t code, const std::string& title) {
  state_.RunState.ProcessTitle = title;
  state_.RunState.ProcessCode = code;
  services_.SetStatusPanel("ProgStep", title);
}

// ---- Next ----

void Frm_FeedWaTer::NextPage() {
  const double mostSalts = feed_limits::MostSalts(Metric());
  // Each Run is a step of its own, so one that fails does not hold back the next. A return inside
  // such a lambda leaves only that step, which is why the refusals that end Next stand outside the
  // steps.
  core::StepGuard steps(Skips());
  if (main_.ChanGeDeFault == core::FlagTrue && Text4.Text().empty()) {
    Ask(core::Msg::FillInBoxes);
    core::SkipOnFailure(Skips(), [&] { Text4.SetFocus(); });
    return;
  }
  // False leaves out the question about replacing an existing file; Continue asks it just before
  // saving.
  if (main_.ChanGeDeFault == core::FlagTrue && !DefaultWaterNameAccepted(false)) return;
  steps.Run([&] {
    Label28(0).SetCaption(Label15.Caption());
    Label28(1).SetCaption(Label16.Caption());
    Label28(2).SetCaption(Label14.Caption());
  });
  steps.Run([&] { Frame3.SetVisible(false); });
  steps.Run([&] {
    if (list_.Loaded()) list_.Unload();
  });
  steps.Run([&] {
    // A row with text but a value of 0 is converted again, and the totals are renewed after the
    // loop because they are summed from the rows. The salt, ion and balance checks below all read
    // these values, so this has to run first.
    for (int row = 0; row <= Row::LastEntry; ++row) {
      if (!TxtWater(row).Text().empty() && IonValue(row) == 0) ReconvertIonRow(row);
    }
    ActuTotal();
  });
  steps.Run([&] {
    OptUnit(WorkingUnitOption()).SetValue(true);
    LocK_UniTs();
  });
  for (int row = 0; row <= Row::LastEntry; ++row) {
    const std::string text = TxtWater(row).Text();
    const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
    if (text.empty() || separatorAlone || AcceptableNumber(text)) continue;
    Ask(core::Msg::InvalidNumber);
    FocusBox(row);
    return;
  }
  // Written as a negated "greater than" so that a value that is not a number is refused as well.
  // It runs before the balance, so the balance cannot stand in for a missing sodium or chloride.
  if (!(IonValue(Row::Calcium) > 0 && IonValue(Row::Sodium) > 0 && IonValue(Row::Chloride) > 0) ||
      !(IonValue(Row::MAlkalinity) > 0)) {
    Ask(core::Msg::FeedIonsMissing);
    return;
  }
  const bool limited = main_.ChanGeDeFault != core::FlagTrue && feed_limits::LimitsSalts(state_.RunState.ProcessCode) &&
                       !core::IsSet(state_.RunState.Unlocked);
  // A feed too salty whichever side a balance would raise is refused before anything changes.
  if (limited && std::max(IonValue(Row::TotalCations), IonValue(Row::TotalAnions)) > mostSalts) {
    Ask(core::Msg::TotalSaltsTooHigh);
    return;
  }
  if (!CheckIonBalance()) return;
  // After the balance the limit is tested again on the cations. The refusal is only noted here, so
  // the process rules below still report in the same press before the second page is held back.
  bool refused = false;
  if (limited && IonValue(Row::TotalCations) > mostSalts) {
    Ask(core::Msg::TotalSaltsTooHigh);
    refused = true;
  }
  steps.Run([&] {
    if (core::TrimText(Text4.Text()).empty()) Text4.SetText("Unknown");
  });
  if (!ApplyProcessRules()) return;
  if (refused) return;
  steps.Run([&] { Frame2.SetVisible(true); });
  steps.Run([&] { Frame7.SetVisible(false); });
  steps.Run([&] { CmdContinue.SetDefault(true); });
  steps.Run([&] { TxtWater(Box::Silica).SetFocus(); });
  PrepareSecondPage();
}

// Returns false when Next must stop, either with the nitrate too low or with the project closed.
// Each rule reads ProcessCode afresh, so a switch made by one rule decides whether the following
// ones apply.
bool Frm_FeedWaTer::ApplyProcessRules() {
  const bool metric = Metric();
  const core::NumberSeparators seps = Separators();
  if (state_.RunState.ProcessCode == core::process::NitrateRemoval) {
    if (IonValue(Row::Sulfate) <= 0) SetValueLabel(Row::Sulfate, core::DoubleText(0.01, seps));
    // Both limits are the same amount, since 0.1 meq/l x 50 = 5 ppm as CaCO3. Passing this test
    // also keeps the nitrate above 0 for the division below.
    if (IonValue(Row::Nitrate) < (metric ? 0.1 : 5)) {
      Ask(core::Msg::NitrateBelowDesignLimit);
      core::SkipOnFailure(Skips(), [&] { Show(); });
      return false;
    }
    const double so4 = IonValue(Row::Sulfate);
    const double no3 = IonValue(Row::Nitrate);
    // The ratio is by weight: 48 and 62 are the equivalent weights of sulfate and nitrate, and
    // 0.96 and 1.24 are the same divided by 50. Sulfate 4 and nitrate 1 meq/l give 192 / 62 = 3.1,
    // above 2.5; sulfate 2 gives 1.55 and stays below.
    sulfateToNitrate_ = metric ? so4 * 48 / (no3 * 62) : so4 * 0.96 / (no3 * 1.24);
    if (sulfateToNitrate_ > 2.5) {
      stores_.WriteWarnFlag(core::StoWarn::NitrateSelectiveState, 1);
      Ask(core::Msg::NitrateSelectiveResinOffered);
    } else {
      // The flag is written in both cases, so a 1 stored for an earlier analysis does not survive.
      stores_.WriteWarnFlag(core::StoWarn::NitrateSelectiveState, 0);
    }
  }
  auto toWacDealkalisation = [&] {
    SwitchProcess(core::process::DealkalisationWac, "Water Dealkalization on WAC");
    // CheckSecondPage reads the layout later, when it chooses between filling in silica and pH and
    // asking for them.
    state_.PlantConfig.CationLayout = 1;
  };
  // A division that fails leaves the ratio empty, and both rules below then leave the process as
  // it is.
  auto hardnessToAlk = [&]() -> std::optional<double> {
    std::optional<double> ratio;
    core::SkipOnFailure(Skips(),
                        [&] { ratio = core::CheckedDiv(IonValue(Row::TotalHardness), IonValue(Row::MAlkalinity)); });
    return ratio;
  };
  if (state_.RunState.ProcessCode == core::process::SofteningWac) {
    const std::optional<double> ratio = hardnessToAlk();
    // Hardness 5 over m-alkalinity 4 gives 1.25 and brings up the question. Answer "7" closes the
    // project; any other answer goes on with the WAC dealkalization. The next rule tests the
    // opposite side, and a ratio of exactly 1 meets either condition.
    if (ratio && *ratio >= 1) {
      if (Ask(core::Msg::WacSofteningNotPossible) == "7") {
        services_.CloseProject();
        return false;
      }
      toWacDealkalisation();
    }
  }
  if (state_.RunState.ProcessCode == core::process::DealkalisationSoftening) {
    const std::optional<double> ratio = hardnessToAlk();
    if (ratio && *ratio <= 1) {
      Ask(core::Msg::SofteningAfterWacNotPossible);
      toWacDealkalisation();
    }
  }
  // 1.5 meq/l and 75 ppm as CaCO3 are the same limit. Only answer "7" changes the process;
  // otherwise it stays a permeate and PrepareSecondPage fills its boxes accordingly.
  if (state_.RunState.ProcessCode == core::process::RoPermeate && IonValue(Row::TotalCations) > (metric ? 1.5 : 75)) {
    if (Ask(core::Msg::RoPermeateTdsHigh) == "7")
      SwitchProcess(core::process::Demineralisation, "Water demineralization");
  }
  return true;
}

// Runs after ApplyProcessRules, so the process read here already includes any switch. Some
// captions and boxes are written more than once, and the later step wins, so the order of the
// steps matters.
void Frm_FeedWaTer::PrepareSecondPage() {
  const bool metric = Metric();
  const std::int16_t process = state_.RunState.ProcessCode;
  core::StepGuard steps(Skips());
  steps.Run([&] {
    if (IonValue(Row::PAlkalinity) > 0) TxtWater(Box::FreeCo2).SetText("0");
  });
  steps.Run([&] {
    // NuMero is raised only from 0, so pressing Next again does not restart a count already under
    // way.
    if (option1(0).Value()) {
      Label28(2).SetCaption("%");
    } else if (NuMero == 0) {
      NuMero = 1;
    }
  });
  // Comes after the steps that copy the captions of the first page, because a formed mixture must
  // replace them.
  steps.Run([&] {
    if (MixtureFormed != core::FlagTrue) return;
    Label28(0).SetCaption("Feed");
    Label28(1).SetCaption("100");
    Label28(2).SetCaption("%");
  });
  steps.Run([&] {
    if (metric) return;
    Label19(5).SetCaption("Organics as TOC");
    for (int k : {0, 1, 4, 5, 6}) Label20(k).SetCaption("ppm");
  });
  steps.Run([&] { Label7.SetCaption(Text4.Text()); });
  // Named because it runs twice: once here and again after EnterDefoWater, so that the permeate
  // values stand whatever the hook puts into the boxes.
  auto permeate = [&] {
    if (process != core::process::RoPermeate) return;
    Check2.SetValue(1);
    TxtWater(Box::NonPolar).SetText("100");
  };
  steps.Run(permeate);
  steps.Run([&] { Label2.SetCaption(Label1.Caption()); });
  steps.Run([&] {
    ui::TextBox& co2 = TxtWater(Box::FreeCo2);
    std::string text = co2.Text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    co2.SetText(text);
    // Free CO2 is taken as 0 beside p-alkalinity, as EstimateFreeCo2 does, so the box is locked at
    // "0". The other branch has to enable it again, because an earlier press may have locked it.
    if (IonValue(Row::PAlkalinity) > 0) {
      co2.SetText("0");
      co2.SetEnabled(false);
    } else {
      co2.SetEnabled(true);
    }
  });
  if (main_.DeFaultStep == 1) {
    // Moved on before the hook runs, so a second press does not load the default water again over
    // what was typed.
    main_.DeFaultStep = 2;
    steps.Run([&] {
      if (hooks_.EnterDefoWater) hooks_.EnterDefoWater();
    });
    steps.Run([&] {
      if (TxtWater(Box::FreeCo2).Text().empty()) EstimateFreeCo2();
    });
    steps.Run([&] { FocusBox(Box::Silica); });
    steps.Run([&] { Label7.SetCaption(Text4.Text()); });
    steps.Run(permeate);
  }
  steps.Run([&] {
    // The currency must be loaded before its unit goes into the caption, which then reads as the
    // unit followed by "/m3" or "/thd.gals".
    core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
    Label20(7).SetCaption(core::TrimText(state_.CurrencyState.Unit) + (metric ? "/m3" : "/thd.gals"));
  });
}

// ---- Continue ----

void Frm_FeedWaTer::ContinuePage() {
  const bool metric = Metric();
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  bool refused = false;
  if (state_.RunState.ProcessCode == core::process::BoronRemoval) {
    if (!CheckBoronPage()) return;
  } else if (CondensateEntered != core::FlagTrue) {
    if (!CheckSecondPage(refused)) return;
  }
  // CheckSecondPage can return true and still have refused a value, so both results have to be
  // tested.
  if (refused) return;
  steps.Run([&] {
    // Permeate and a figure above 0 need no question. Otherwise answer "6" takes the stored
    // default and any other answer writes "0", so the box does not stay empty.
    if (Check2.Value() == 1 || BoxValue(Box::Suspended) > 0) return;
    if (Ask(core::Msg::DefaultSuspendedSolids) == "6") {
      TxtWater(Box::Suspended)
          .SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::FeedSuspendedSolids), seps));
    } else {
      TxtWater(Box::Suspended).SetText("0");
    }
  });
  steps.Run([&] {
    // The missing organics figure is worked out only when exactly one of the two is non-zero, so
    // two typed figures are never overwritten. In metric units KMnO4 8 gives O2 2, and O2 2 gives
    // KMnO4 8.
    const double factor = metric ? 4.0 : static_cast<double>(state_.UnitSystem.Organics);
    const double kmno4 = BoxValue(Box::OrganicsKmno4);
    const double other = BoxValue(Box::OrganicsO2);
    if (kmno4 != 0 && other == 0) {
      TxtWater(Box::OrganicsO2).SetText(MagnitudeText(kmno4 / factor, seps));
    } else if (other != 0 && kmno4 == 0) {
      TxtWater(Box::OrganicsKmno4).SetText(MagnitudeText(other * factor, seps));
    }
  });
  steps.Run([&] {
    // Tests the text and not the value, so an organics figure typed as 0 also gives an empty
    // non-polar box its "0".
    const bool organics = !TxtWater(Box::OrganicsKmno4).Text().empty() || !TxtWater(Box::OrganicsO2).Text().empty();
    if (organics && TxtWater(Box::NonPolar).Text().empty()) TxtWater(Box::NonPolar).SetText("0");
  });
  const int n = SourceCount();
  // With several sources Continue runs the source sequence instead of handing over. The limit is n
  // + 1, so with three sources NuMero may reach 4 before this branch is left; a mixture already
  // done also leaves it.
  if (option1(1).Value() && n >= 2 && MixtureDone != core::FlagTrue && NuMero <= n + 1) {
    RunSourceSequence();
    return;
  }
  if (main_.ChanGeDeFault == core::FlagTrue && !DefaultWaterNameAccepted(true)) return;
  HandOver();
}

bool Frm_FeedWaTer::DefaultWaterNameAccepted(bool askToReplace) {
  const std::string name = core::TrimText(Text4.Text());
  core::TypedNameProblem problem = core::CheckTypedFileName(name);
  const std::optional<std::string> file = StoredWaterFileName(name, ".dfo");
  // A name that passes the typed check but yields no file name is treated as unsafe. This also
  // guarantees that file holds a value wherever it is dereferenced below.
  if (problem == core::TypedNameProblem::None && !file) problem = core::TypedNameProblem::Unsafe;
  bool accepted = problem == core::TypedNameProblem::None;
  if (!accepted) {
    TheUi().MsgBox(core::TypedNameProblemText(problem), ui::mb::OKOnly + ui::mb::Exclamation, "Default water");
  } else if (askToReplace) {
    const std::optional<std::filesystem::path> existing = core::FindFileNoCase(state_.RunState.StartFolder, *file);
    // Saving under the name of the default water being modified needs no question, and case is
    // ignored in the comparison. For another existing file the second button, No, is preselected,
    // so a hasty Enter does not replace it.
    if (existing && !core::SameNameNoCase(existing->filename().string(), main_.ModifiedDefaultFile)) {
      const std::string question =
          "A default water named \"" + existing->stem().string() + "\" already exists. Do you want to replace it?";
      accepted = TheUi().MsgBox(question, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, "Default water") ==
                 ui::mb::Yes;
    }
  }
  if (!accepted) core::SkipOnFailure(Skips(), [&] { Text4.SetFocus(); });
  return accepted;
}

bool Frm_FeedWaTer::CheckBoronPage() {
  if (!PageNumbersOnly(Box::Silica, Box::Suspended)) return false;
  // Both temperatures are converted before the loop asks for both, so typing one of them can be
  // enough. The loop wants values above 0, so a temperature of 0 counts as not filled in.
  ConvertTemperatureAndOrganics(Box::TempC);
  ConvertTemperatureAndOrganics(Box::TempF);
  for (int box : {Box::Silica, Box::Ph, Box::TempC, Box::TempF}) {
    if (BoxValue(box) > 0) continue;
    Ask(core::Msg::FillInBoxes);
    FocusBox(box);
    return false;
  }
  return true;
}

// False means stop at once, because a box holds no number or the project was closed. True means
// the checks ran to the end, and refused then tells whether a value was turned down.
bool Frm_FeedWaTer::CheckSecondPage(bool& refused) {
  const bool metric = Metric();
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.SetMenuEnabled(shell::menu::mnu_FeedWater, true); });
  steps.Run([&] {
    if (!core::IsPlating(process)) services_.SetToolButtonVisible(shell::toolbar::FeedWater, true);
  });
  if (!PageNumbersOnly(Box::Silica, Box::WaterCost)) return false;
  refused = false;
  steps.Run([&] { core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState); });
  auto refuse = [&](int box) {
    FocusBox(box);
    refused = true;
  };
  // A refusal is reported and the checks after it still run, so that one press shows every
  // value refused; the focus stays on the box refused last and the step stops after the checks.
  auto check = [&](const std::function<void()>& step) { steps.Run(step); };
  check([&] {
    if (TxtWater(Box::WaterCost).Text().empty()) return;
    const double cost = BoxValue(Box::WaterCost);
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    // The limit is 10 per m3 or 30 per thousand gallons times the currency rate, so a rate of 2
    // gives 20 or 60. An empty cost is accepted without a question, while a typed 0 is questioned.
    const double limit = static_cast<double>((metric ? 10.0f : 30.0f) * rate);
    if ((cost <= 0 || cost > limit) && Ask(core::Msg::FeedWaterCostUnrealistic) == "7") refuse(Box::WaterCost);
  });
  check([&] {
    if (Check2.Value() != 1) return;
    if (BoxValue(Box::Suspended) > 0 && Ask(core::Msg::PermeateSuspendedSolids) == "7") refuse(Box::Suspended);
    if (BoxValue(Box::NonPolar) < 100 && Ask(core::Msg::PermeateOrganicsNonPolar) == "7") refuse(Box::NonPolar);
  });
  check([&] {
    const double c = BoxValue(Box::TempC);
    const double f = BoxValue(Box::TempF);
    // Only an empty companion is filled, so a typed pair stays as it is: 25 °C gives 77 °F, and 68
    // °F gives 20 °C.
    if (c != 0 && TxtWater(Box::TempF).Text().empty()) {
      TxtWater(Box::TempF).SetText(core::Format(c * 1.8 + 32, "##0", seps));
    } else if (f != 0 && TxtWater(Box::TempC).Text().empty()) {
      TxtWater(Box::TempC).SetText(core::Format(5.0 / 9.0 * (f - 32), "##0", seps));
    }
  });
  check([&] {
    const std::int16_t layout = state_.PlantConfig.CationLayout;
    // These layouts and processes go on with silica 8 and pH 7.5 when the figures are missing; the
    // others must have them typed. It runs before the silica and pH checks so that those see the
    // filled-in values.
    if (layout == core::cation_layout::Wac || layout == core::cation_layout::Sac ||
        process == core::process::NitrateRemoval || process == core::process::DealkalisationSoftening) {
      if (BoxValue(Box::Silica) <= 0) TxtWater(Box::Silica).SetText("8");
      if (BoxValue(Box::Ph) <= 0) TxtWater(Box::Ph).SetText(core::DoubleText(7.5, seps));
    } else if (BoxValue(Box::Silica) <= 0 || BoxValue(Box::Ph) <= 0) {
      Ask(core::Msg::SilicaPhMissing);
      refuse(Box::Silica);
    }
  });
  check([&] {
    if (BoxValue(Box::Silica) <= 100) return;
    if (Ask(core::Msg::SilicaQuiteHigh) == "7") refused = true;
    // The focus goes to silica even when the high value is accepted; only answer "7" refuses it.
    FocusBox(Box::Silica);
  });
  check([&] {
    if (BoxValue(Box::Silica) >= 0.02) return;
    Ask(core::Msg::FeedSilicaTooLow);
    refuse(Box::Silica);
  });
  check([&] {
    const double ph = BoxValue(Box::Ph);
    const double pAlk = IonValue(Row::PAlkalinity);
    // P-alkalinity appears only above about pH 8.3, so the two figures must agree: pH 7.5 with
    // p-alkalinity 0.5 is refused, and so is pH 8.6 with none. The range of 4.5 to 11 is tested
    // only when they agree.
    if ((pAlk > 0 && ph <= 8.3) || (pAlk <= 0 && ph > 8.3)) {
      refused = true;
      Ask(core::Msg::PhAlkalinityConflict);
      FocusBox(Box::Ph);
    } else if (ph < 4.5 || ph > 11) {
      Ask(core::Msg::PhOutOfRange);
      refuse(Box::Ph);
    }
  });
  check([&] {
    // The estimate rests on the pH, so it waits until nothing has been refused, and a typed figure
    // is kept.
    if (!TxtWater(Box::FreeCo2).Text().empty() || refused) return;
    if (process != core::process::RoPermeate || BoxValue(Box::Ph) >= 8) {
      EstimateFreeCo2();
      return;
    }
    EstimateFreeCo2();
    Hide();
    // Ask is not used because the choice is read from YNaction of the dialog form. Action 2 sets
    // 0, action 1 empties the box and sends the user back to it, and anything else, a form not
    // found included, keeps the estimate.
    messages_.TheMessage().Number = core::Msg::ChooseFreeCo2;
    messages_.ShowMessage();
    Show();
    const auto* dialog = dynamic_cast<const shell::Frm_YesNo*>(TheUi().FindForm(shell::form::Frm_YesNo));
    const std::int16_t action = dialog ? dialog->YNaction : 0;
    if (action == 2) {
      TxtWater(Box::FreeCo2).SetText("0");
    } else if (action == 1) {
      TxtWater(Box::FreeCo2).SetText("");
      refuse(Box::FreeCo2);
    }
  });
  bool closed = false;
  check([&] {
    const double tmax = (process == core::process::SofteningWac || process == core::process::BrackishSoftening)
                            ? 90
                            : (process == core::process::Softening ? 110 : 45);
    const double c = BoxValue(Box::TempC);
    const double f = BoxValue(Box::TempF);
    // Refused only when both scales are out of range, so 25 °C passes beside a Fahrenheit box that
    // reads 0. A limit of 45 °C corresponds to 113 °F, and 4 °C to 39.2, taken as 39.
    const bool out = (c < 4 || c > tmax) && (f < 39 || f > tmax * 1.8 + 32);
    if (!out) return;
    if (!option1(1).Value()) {
      Ask(core::Msg::TemperatureOutOfRange);
      refuse(metric ? Box::TempC : Box::TempF);
      return;
    }
    Hide();
    const std::string answer = Ask(core::Msg::FeedTemperatureOutsideLimits);
    Show();
    if (answer == "6") {
      // The temperature is moved to the nearer limit in both boxes: with a limit of 45, an entry
      // of 50 °C becomes 45 and 113, and 2 °C becomes 4 and 39.
      const bool low = c < 4;
      TxtWater(Box::TempC).SetText(low ? "4" : core::DoubleText(tmax, seps));
      TxtWater(Box::TempF).SetText(low ? "39" : core::DoubleText(tmax * 1.8 + 32, seps));
    } else if (answer == "7" && Ask(core::Msg::ProjectWillClose) == "6") {
      closed = true;
      services_.CloseProject();
    }
  });
  // The return inside the step above ends only that step, so the flag carries the closing out and
  // nothing more is done on this page.
  if (closed) return false;
  check([&] {
    const double share = BoxValue(Box::NonPolar);
    if (share < 0 || share > 100) {
      Ask(core::Msg::InputNotAccepted);
      refused = true;
    }
  });
  return true;
}

// Ends in one of three ways: the default water is saved and the project closed, a changed water
// starts a new calculation, or the road leads on to the next form.
void Frm_FeedWaTer::HandOver() {
  const bool metric = Metric();
  core::StepGuard steps(Skips());
  if (main_.ChanGeDeFault == core::FlagTrue) {
    steps.Run([&] {
      if (TxtWater(Box::FreeCo2).Text().empty()) EstimateFreeCo2();
    });
    bool saved = true;
    steps.Run([&] {
      if (hooks_.SaveDefoWater) saved = hooks_.SaveDefoWater();
    });
    // A default water that is not written keeps the window open with the analysis typed.
    if (!saved) return;
    steps.Run([&] {
      TheUi().MsgBox("The default water \"" + core::TrimText(Text4.Text()) + "\" was saved.",
                     ui::mb::OKOnly + ui::mb::Information, "Default water");
    });
    steps.Run([&] { Hide(); });
    steps.Run([&] { services_.CloseProject(); });
    return;
  }
  steps.Run([&] { Hide(); });
  if (state_.RunState.ChangeWater == core::FlagTrue) {
    steps.Run([&] {
      if (state_.PlantConfig.AcidType != core::acid::SulfuricConstant) return;
      // Calcium 2 of 10 total cations is 0.2, above 0.15, and changes the acid mode. This must
      // come before StartCalcNew so that the calculation finds the new mode.
      if (core::CheckedDiv(IonValue(Row::Calcium), IonValue(Row::TotalCations)) > 0.15) {
        Ask(core::Msg::SulfuricStepwiseMode);
        state_.PlantConfig.AcidType = core::acid::SulfuricStepwise;
      }
    });
    steps.Run([&] {
      if (hooks_.StartCalcNew) hooks_.StartCalcNew();
    });
    return;
  }
  const std::int16_t process = state_.RunState.ProcessCode;
  if (process == core::process::OrganicScavenger || process == core::process::BoronRemoval) {
    services_.Road().ShowNext(shell::form::Frm_FeedWaTer);
    return;
  }
  bool condensate = false;
  steps.Run([&] {
    const double anions = IonValue(Row::TotalAnions);
    const double cations = IonValue(Row::TotalCations);
    // Silica that is high against the anions, in warm water with few ions, points to condensate.
    // In metric units silica 2 over anions 0.04 gives 50, above 10. If the division fails the flag
    // stays false and the usual road follows.
    const double silicaShare = core::CheckedDiv(BoxValue(Box::Silica), anions);
    condensate = silicaShare > (metric ? 10 : 0.2) && BoxValue(Box::TempC) > 35 &&
                 (cations <= (metric ? 0.05 : 2.5) || anions <= (metric ? 0.05 : 0.25));
  });
  if (condensate && Ask(core::Msg::EvaporatorCondensateLike) == "6") {
    // The process is switched before the condensate form is shown, so the form opens with the new
    // code in place.
    SwitchProcess(core::process::CondensatePolishing, "Condensate Polishing");
    // The condensate road starts afresh at its analysis.
    services_.Road().Show(shell::form::Frm_CondAnaL);
    return;
  }
  services_.Road().ShowNext(shell::form::Frm_FeedWaTer);
}

}  // namespace plz::water
