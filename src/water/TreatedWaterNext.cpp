// The Next button of the treated-water requirements window and the procedures of its polishing
// page.
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"
#include "water/FeedWaterUnits.h"
#include "water/Frm_ExWaterQuality.h"
#include "water/TreatedWaterRules.h"

namespace plz::water {

namespace W = core::StoWarn;
namespace Msg = core::Msg;

// The number goes into the shared message record before the call, because ShowMessage takes no
// argument. A null focus leaves the focus where it is.
void Frm_ExWaterQuality::Refuse(int message, ui::TextBox* focus) {
  if (focus) FocusBox(*focus);
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

// Shows a question and tells whether the number in its answer equals the given code. Callers test
// for one code, so whatever else comes back counts as the other choice.
bool Frm_ExWaterQuality::Ask(int message, int answer) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
  return core::ParseNumber(messages_.TheMessage().Answer, Separators()) == answer;
}

// Goes to a step that the caller names, whereas LeaveForNext lets the road choose what follows
// this window.
void Frm_ExWaterQuality::Leave(std::string_view step) {
  Hide();
  services_.Road().Show(step);
}

void Frm_ExWaterQuality::LeaveForNext() {
  Hide();
  services_.Road().ShowNext(shell::form::Frm_ExWaterQuality);
}

// Stores the tick boxes, completes the temperature pair, then checks from general to specific:
// valid numbers, end points against averages, and finally the rules of the process. The first
// refusal ends the click, so later checks can rely on the earlier ones.
void Frm_ExWaterQuality::CmdNext_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& plant = state_.PlantConfig;
  const core::NumberSeparators seps = Separators();

  stores_.WriteWarnFlag(W::CondensateToDi, ChkCondToDI.Value() == 1 ? 1 : 0);
  stores_.WriteWarnFlag(W::PolishAtConductivityBreak, static_cast<std::int16_t>(Check2.Value()));
  stores_.WriteWarnFlag(W::PolishSbaOnSilicaMinusLeak, static_cast<std::int16_t>(Check3.Value()));

  core::SkipOnFailure(Skips(), [&] {
    const double celsius = Value(Text5(5));
    const double fahrenheit = Value(Text5(6));
    // Only a missing partner is filled: 25 °C alone gives 77 °F, and 77 °F alone gives 25 °C. When
    // both are filled, neither is changed. A zero counts as missing.
    if (celsius != 0 && fahrenheit == 0) {
      Text5(6).SetText(core::Format(celsius * 1.8 + 32, "##0", seps));
    } else if (celsius == 0 && fahrenheit != 0) {
      Text5(5).SetText(core::Format((fahrenheit - 32) * 5 / 9, "##0", seps));
    }
  });

  // Prediction is taken up only when both layouts come before the working mixed bed.
  // WeakBaseAnionStage reads the stored flag again and then skips its carbon dioxide question, as
  // there is no required average to compare with.
  if (Check1.Value() == 1 && plant.AnionLayout < core::layout::WorkingMixedBed &&
      plant.CationLayout < core::layout::WorkingMixedBed) {
    for (int i = 0; i <= 3; ++i) Text1(i).SetText("");
    // The other units are the same requirement: left filled, they would turn back into one
    // when the window is restored after the calculation, and be saved with the project. Each
    // is emptied disabled, so that its coupling writes nothing back.
    for (int i = 0; i <= 3; ++i) {
      for (ui::TextBox* box : {&Text2(i), Text3.Exists(i) ? &Text3(i) : nullptr}) {
        if (box == nullptr) continue;
        const bool enabled = box->Enabled();
        box->SetEnabled(false);
        box->SetText("");
        box->SetEnabled(enabled);
      }
    }
    stores_.WriteWarnFlag(W::PredictQuality, 1);
  } else {
    stores_.WriteWarnFlag(W::PredictQuality, 0);
  }

  // Every shown limit, in whichever unit it was typed, is a number before any is compared: a
  // figure beyond any water or "1,5" would otherwise reach the design through its other units.
  for (ui::ControlArray<ui::TextBox>* column : {&Text1, &Text2, &Text3, &Text4}) {
    for (int i = 0; i <= 3; ++i) {
      if (!column->Exists(i)) continue;
      ui::TextBox& box = (*column)(i);
      const std::string text = core::TrimText(box.Text());
      // Hidden and disabled boxes are passed over, and an empty box counts as no entry. The first
      // bad figure gets the focus.
      if (box.Showing() && box.Enabled() && !text.empty() && !Numeric(text)) {
        Refuse(Msg::InvalidNumber, &box);
        return;
      }
    }
  }
  // Equal figures pass here, for softening too; GeneralChecks is stricter about conductivity and
  // refuses an average equal to its end point.
  if (process != core::process::CondensatePolishing && process != core::process::DiPolishing) {
    if (Value(Text1(1)) < Value(Text1(0)) || Value(Text1(3)) < Value(Text1(2))) {
      Refuse(Msg::EndpointBelowAverage, nullptr);
      return;
    }
  }
  if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
    Softening();
    return;
  }
  // The loop above skipped hidden and disabled boxes. This one tests Text1 whatever its state,
  // because the checks that follow read these rows either way.
  for (int i = 0; i <= 3; ++i) {
    const std::string text = core::TrimText(Text1(i).Text());
    if (!text.empty() && !Numeric(text)) {
      Refuse(Msg::InvalidNumber, &Text1(i));
      return;
    }
  }
  // Cleared so that a rejection from an earlier click does not carry over.
  PolishingInputRejected = core::FlagFalse;
  if (process == core::process::DiPolishing) {
    DiWaterPolishingFeed();
  } else {
    RequirementChecks();
  }
}

void Frm_ExWaterQuality::DiWaterPolishingFeed() {
  // For this process the requirement boxes describe the water entering the polisher. Conductivity
  // from 0.1 to 50 and silica from 0.005 to 1 are accepted, with Text3(0) at most 8.
  if (Value(Text1(0)) < 0.1 || Value(Text1(2)) < 0.005) {
    Refuse(Msg::PolishingInletMinimums, nullptr);
    return;
  }
  if (Value(Text1(0)) > 50 || Value(Text1(2)) > 1 || Value(Text3(0)) > 8) {
    // The message routine hides this window before its dialog.
    dialog_.YNaction = 0;
    Refuse(Msg::PolishingFeedTooSalty, nullptr);
    // A 2 brings the window back for new figures; any other result closes the project before the
    // second message.
    if (dialog_.YNaction == 2) {
      Show();
    } else {
      services_.CloseProject();
      Refuse(Msg::WorkingMbProcedure, nullptr);
    }
    return;
  }
  if (!PolishingPagePassed()) return;
  // Ready-to-use resins need no regeneration data, so that step is left out and the polishing
  // resins come next.
  Leave(core::IsSet(state_.PlantConfig.ReadyToUse) ? shell::form::Frm_ChoicePolish : shell::form::Frm_ReGenPaRam);
}

// Takes at least two clicks on Next. The first opens the page and returns false so that it can be
// filled in; a later one checks it. On false the caller just stops, since the page has either been
// opened or already shown its refusal.
bool Frm_ExWaterQuality::PolishingPagePassed() {
  if (!Frame2.Visible()) {
    Frame2.SetVisible(true);
    SetUpPolishingFields();
    return false;
  }
  PolishingInputRejected = core::FlagFalse;
  CheckPolishingFields();
  return PolishingInputRejected == core::FlagFalse;
}

void Frm_ExWaterQuality::RequirementChecks() {
  // Check1 switches off the checks of the limits, but the weak-base stage below still runs because
  // it also hands over to the next step.
  if (Check1.Value() != 1) {
    const bool goOn =
        state_.RunState.ProcessCode == core::process::CondensatePolishing ? CondensateChecks() : GeneralChecks();
    if (!goOn) return;
  }
  WeakBaseAnionStage();
}

// Returns false when the caller must stop, which means either a refusal or that the window has
// already moved on. Some checks correct the boxes in place, so the later ones work on the changed
// figures and their order matters.
bool Frm_ExWaterQuality::GeneralChecks() {
  const core::PlantConfig& plant = state_.PlantConfig;
  const bool locked = !Unlocked();
  const bool line =
      plant.CationLayout < core::layout::WorkingMixedBed && plant.AnionLayout < core::layout::WorkingMixedBed;
  if (Value(Text1(0)) < 0.25 && locked && line) {
    Refuse(Msg::AvgConductivityTooLow, &Text1(0));
    return false;
  }
  // An average of 1 with an end point of 1 passed the comparison in CmdNext_Click but is refused
  // here.
  if ((Value(Text1(1)) < 1 || Value(Text1(0)) >= Value(Text1(1))) && locked && line) {
    Refuse(Msg::ConductivityEndpointOutOfRange, &Text1(1));
    return false;
  }
  // Low silica needs a low end-point conductivity.
  if (plant.CationRegenSys != core::regen::CoFlow && plant.CationRegenSys != core::regen::WorkingMixedBed &&
      plant.AnionLayout > core::anion_layout::Wba && Value(Text1(2)) < 0.05 && Value(Text1(1)) > 2 && locked) {
    // The engineer is told what was changed, and to what.
    std::string told = "With a residual silica below 0.05 mg/l the end-point conductivity is limited:\n" +
                       core::TrimText(Text1(1).Text()) + " was changed to 2 microsiemens/cm";
    // The old figures go into the text before they are overwritten. An average of 3 with an end
    // point of 8 becomes 1 and 2, which keeps the average below the end point.
    SetNumber(Text1(1), 2);
    if (Value(Text1(0)) >= 2) {
      told += ",\nthe average conductivity " + core::TrimText(Text1(0).Text()) + " to 1 microsiemens/cm";
      SetNumber(Text1(0), 1);
    }
    TheUi().MsgBox(told + ".", ui::mb::OKOnly + ui::mb::Information, "Treated water");
  }
  // This minimum does not depend on the lock, unlike the conductivity limits above.
  if (Value(Text1(2)) < 0.005) {
    Refuse(Msg::ResidualSilicaOutOfRange, &Text1(2));
    return false;
  }
  // The end-point silica stays close to the average.
  const double average = Value(Text1(2));
  // With an average of 0.1 and an end point of 0.8, the end point drops to 0.15 when neither side
  // is in co-flow, and to 0.6 when the anion side is.
  if (average + 0.05 < Value(Text1(3)) && plant.CationRegenSys != core::regen::CoFlow &&
      plant.AnionRegenSys != core::regen::CoFlow && locked) {
    SetNumber(Text1(3), average + 0.05);
  } else if (average + 0.5 < Value(Text1(3)) && plant.AnionRegenSys == core::regen::CoFlow && locked) {
    SetNumber(Text1(3), average + 0.5);
  }
  // Figures such as 0.10 and 0.12 lie closer than 0.03 and bring up a question. It is passed over
  // while the message record still carries its number, so it is not repeated straight away. An
  // empty average brings no question.
  if (Value(Text1(3)) - Value(Text1(2)) < 0.03 && !core::TrimText(Text1(2).Text()).empty() &&
      messages_.TheMessage().Number != Msg::SilicaLeakEndpointClose && plant.AnionLayout != core::anion_layout::Wba &&
      plant.AnionLayout != core::anion_layout::WbaThenPolisher) {
    if (Ask(Msg::SilicaLeakEndpointClose, 7)) {
      FocusBox(Text1(3));
      return false;
    }
  }
  // HandOver has already run when this returns false. Returning true would send the caller on to
  // WeakBaseAnionStage, which would hand over a second time.
  if (plant.CationLayout >= core::layout::WorkingMixedBed && plant.AnionLayout >= core::layout::WorkingMixedBed) {
    HandOver();
    return false;
  }
  if (plant.AnionLayout == core::anion_layout::Wba) return true;
  if ((plant.CationRegenSys == core::regen::CoFlow || plant.AnionRegenSys == core::regen::CoFlow) &&
      Value(Text1(2)) < 0.02 && locked) {
    // Answer 7 keeps the layout and raises the average to 0.02; any other answer leads to the
    // layout step. An end point below 0.1 is then set to 0.05, which keeps it 0.03 above the
    // average.
    if (!Ask(Msg::LowSilicaNeedsCounterCurrent, 7)) {
      Leave(shell::form::Frm_ChoiceLaYout);
      return false;
    }
    SetNumber(Text1(2), 0.02);
    if (Value(Text1(3)) < 0.1) SetNumber(Text1(3), 0.05);
  }
  return true;
}

bool Frm_ExWaterQuality::CondensateChecks() {
  // The floor is 0.06 here, against 0.25 in GeneralChecks, and it holds whether or not the program
  // is locked.
  if (Value(Text1(0)) < 0.06) {
    Refuse(Msg::AvgConductivityTooLow, &Text1(0));
    return false;
  }
  // When Check2 is ticked, polishing ends at the conductivity break and silica is not checked.
  // Otherwise the limit must be at least 0.005 and below the silica of the condensate itself.
  if (Check2.Value() != 1) {
    const double condensateSilica = services_.Plant().CondensateSilica();
    if (Value(Text1(2)) < 0.005 || condensateSilica <= Value(Text1(2))) {
      Refuse(Msg::ResidualSilicaOutOfRange, &Text1(2));
      return false;
    }
  }
  return true;
}

void Frm_ExWaterQuality::WeakBaseAnionStage() {
  if (state_.PlantConfig.AnionLayout == core::anion_layout::Wba) {
    EstimateCo2Conductivity();
    // A weak-base resin does not take up carbon dioxide, so the conductivity it causes stays in
    // the water and an average at or below it cannot be reached. Answer 6 returns to the plant
    // step; any other answer stays here, and neither hands over.
    if (Value(Text1(0)) <= Co2Conductivity && stores_.ReadWarnFlag(W::PredictQuality) == 0) {
      if (Ask(Msg::Co2ConductivityTooHigh, 6)) {
        // Back to the plant step with the entries discarded.
        {
          // The inner block keeps the guard alive just for the unloading, so it has ended before
          // the plant step is shown.
          const core::ProgramUnloadGuard unloading(state_.RunState);
          Unload();
        }
        services_.Road().Show(shell::form::Frm_PlantParam);
      }
      return;
    }
  }
  HandOver();
}

// Adjusts the limits and goes to the regeneration step when either side is a working mixed bed.
// Otherwise a layout with a polishing stage must first pass its page.
void Frm_ExWaterQuality::HandOver() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& plant = state_.PlantConfig;
  if (plant.CationLayout == core::layout::WorkingMixedBed || plant.AnionLayout == core::layout::WorkingMixedBed) {
    Hide();
    const bool locked = !Unlocked();
    core::StepGuard steps(Skips());
    steps.Run([&] {
      const double cations = feed_.IonValue(Row::TotalCations);
      // For a feed with few salts, below 1.0 in metric units or 50 otherwise, the conductivity
      // limits are raised to at least 0.2 and 1.
      if (cations < (Metric() ? 1.0 : 50.0) && locked) {
        if (Value(Text1(0)) < 0.2) SetNumber(Text1(0), 0.2);
        if (Value(Text1(1)) < 1) SetNumber(Text1(1), 1);
      }
    });
    steps.Run([&] {
      const double silica = FeedSilica();
      // Feed silica up to 1 leaves the boxes alone. Above 3 the average is held to at least 0.02
      // while locked; in between, to 0.01 even when unlocked. The end point then follows at least
      // 0.03 higher: at a feed silica of 2, limits of 0.005 and 0.02 become 0.01 and 0.04.
      if (silica <= 1) return;
      if (silica > 3) {
        if (Value(Text1(2)) < 0.02 && locked) SetNumber(Text1(2), 0.02);
      } else if (Value(Text1(2)) < 0.01) {
        SetNumber(Text1(2), 0.01);
      }
      if (Value(Text1(2)) + 0.03 > Value(Text1(3))) SetNumber(Text1(3), Value(Text1(2)) + 0.03);
    });
    // With ready-to-use resins the regeneration step is only loaded: its load passes on.
    if (core::IsSet(plant.ReadyToUse)) {
      services_.Road().Load(shell::form::Frm_ReGenPaRam);
    } else {
      services_.Road().Show(shell::form::Frm_ReGenPaRam);
    }
    return;
  }
  if (process != core::process::CondensatePolishing && core::layout::HasStage(plant.PolishLayout) &&
      !PolishingPagePassed())
    return;
  LeaveForNext();
}

void Frm_ExWaterQuality::Softening() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const bool leakEmpty = core::TrimText(Text1(0).Text()).empty();
  if (leakEmpty || core::TrimText(Text1(1).Text()).empty()) {
    // When both boxes are empty, the focus goes to the average.
    Refuse(Msg::FillInBoxes, leakEmpty ? &Text1(0) : &Text1(1));
    return;
  }
  const char separator = state_.RunState.DecimalSeparator;
  for (int i = 0; i <= 1; ++i) {
    const std::string text = Text1(i).Text();
    const bool separatorAlone = text.size() == 1 && text[0] == separator;
    if ((!Numeric(text) || core::FindWrongDecimalSeparator(text, separator) != 0) && !separatorAlone && !text.empty()) {
      Refuse(Msg::InvalidNumber, &Text1(i));
      return;
    }
  }
  PolishingInputRejected = core::FlagFalse;
  const double hardness = feed_.IonValue(Row::Calcium) + feed_.IonValue(Row::Magnesium);
  // Brings the total on the feed-water window into line with the calcium and magnesium used in the
  // check below.
  core::SkipOnFailure(Skips(),
                      [&] { feed_.LblWater(Row::TotalHardness).SetCaption(core::DoubleText(hardness, Separators())); });
  if (!SofteningLeakAccepted(Value(Text1(0)), process, hardness, feed_.IonValue(Row::MAlkalinity))) {
    PolishingInputRejected = core::FlagTrue;
    Refuse(Msg::InputNotAccepted, &Text1(0));
    return;
  }
  LeaveForNext();
}

// ---- Carbon dioxide ----

void Frm_ExWaterQuality::EstimateCo2Conductivity() {
  // With a degasifier the plant step supplies the residual carbon dioxide; without one it is
  // worked out from the alkalinity and free carbon dioxide of the feed.
  const bool degasifier = !services_.Plant().NoDegasifier();
  double co2 = 0;
  if (degasifier) {
    co2 = services_.Plant().ResidualCo2();
  } else {
    // The flag is raised only while the inputs are gathered. Gathering must come before
    // state_.FeedWater is read below.
    state_.RunState.SnapshotSaved = core::FlagTrue;
    core::SkipOnFailure(Skips(), [&] { inputs_.GatherDesignInputs(core::GatherMode::AllWindows); });
    state_.RunState.SnapshotSaved = core::FlagFalse;
    const core::FeedWater& w = state_.FeedWater;
    co2 = Co2WithoutDegasifier(w.MAlkalinity, w.PAlkalinity, state_.UnitSystem.Concentration, w.FreeCo2);
  }
  // Kept in a member because the message text quotes it after this method has returned.
  Co2Conductivity = Co2ConductivityOf(co2);
}

// ---- Polishing page ----

void Frm_ExWaterQuality::SetUpPolishingFields() {
  const std::int16_t polish = state_.PlantConfig.PolishLayout;
  core::StepGuard steps(Skips());
  // DI-water polishing has no plant or feed figures to take over, so its flow and temperatures
  // stay as entered on the page.
  if (state_.RunState.ProcessCode != core::process::DiPolishing) {
    steps.Run([&] { Text5(0).SetText(EntryText(services_.Plant().NetFlow())); });
    steps.Run([&] { Text5(1).SetText(feed_.TxtWater(Box::TempC).Text()); });
    steps.Run([&] { Text5(2).SetText(feed_.TxtWater(Box::TempF).Text()); });
  }
  steps.Run([&] {
    if (polish == core::polish_layout::Wac || polish == core::polish_layout::Sac) {
      Text5(8).SetText(Text1(2).Text());
      Text5(8).SetEnabled(false);
    } else {
      Text5(8).SetEnabled(true);
    }
  });
  if (!Metric()) {
    steps.Run([&] {
      for (int k : {0, 3, 8}) Label6(k).SetCaption("gpm");
      for (int k : {7, 12, 13, 14}) Label6(k).SetCaption("ppm");
    });
  }
  if (ChkCondToDI.Value() != 1) {
    steps.Run([&] {
      // Without condensate these boxes are closed, and CheckPolishingFields then tests the numbers
      // only up to Text5(8).
      for (int k = 9; k <= 14; ++k) Text5(k).SetEnabled(false);
      Frame5.SetEnabled(false);
    });
  }
  steps.Run([&] {
    // Only an empty total is filled, so a figure already there survives the opening of the page.
    if (Text5(4).Text().empty()) Text5(4).SetText(Text5(0).Text());
  });
}

void Frm_ExWaterQuality::PolishingBoxLeft(int box) {
  if (box != 0 && box != 1 && box != 2 && box != 9 && box != 10 && box != 11 && box != 12) return;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  // The partner unit is written first, because the mixing below reads Celsius: leaving Text5(12)
  // at 104 puts 40 into Text5(11).
  steps.Run([&] {
    if (box == 1) SetFormatted(Text5(2), Value(Text5(1)) * 1.8 + 32, "##0");
    if (box == 2) SetFormatted(Text5(1), (Value(Text5(2)) - 32) * 5 / 9, "##0");
    if (box == 11) SetFormatted(Text5(12), Value(Text5(11)) * 1.8 + 32, "##0");
    if (box == 12) SetFormatted(Text5(11), (Value(Text5(12)) - 32) * 5 / 9, "##0");
  });
  steps.Run([&] { UpdateMixedFeedTemperature(); });
  steps.Run([&] { Text5(4).SetText(core::DoubleText(Value(Text5(0)) + Value(Text5(9)), seps)); });
}

void Frm_ExWaterQuality::UpdateMixedFeedTemperature() {
  const double condensateFlow = Value(Text5(9));
  const double condensateTemp = Value(Text5(11));
  core::StepGuard steps(Skips());
  steps.Run([&] {
    const double flow = DiFlow();
    // The mixed temperature is weighted by flow: 40 of condensate at 50 °C and 60 of DI water at
    // 20 °C give (2000 + 1200) / 100 = 32.
    SetNumber(Text5(5),
              core::CheckedDiv(condensateFlow * condensateTemp + flow * DiTemperature(), condensateFlow + flow));
  });
  steps.Run([&] {
    if (!(condensateFlow > 0)) return;
    const double flow = DiFlow();
    // The same balance solved for the condensate temperature that brings the mix to exactly 60 °C:
    // 40 of condensate with 60 of DI water at 20 °C allow (6000 - 1200) / 40 = 120. Text5(17)
    // keeps it for the message text.
    double highest = core::CheckedDiv((condensateFlow + flow) * 60 - flow * DiTemperature(), condensateFlow);
    if (!Metric()) highest = highest * 1.8 + 32;
    SetNumber(Text5(17), highest);
  });
  // Rounding Celsius before deriving Fahrenheit keeps the two boxes consistent: 21.4 shows as 21
  // and 70, not as 21 and 71.
  steps.Run([&] { SetFormatted(Text5(5), Value(Text5(5)), "##0"); });
  steps.Run([&] { SetFormatted(Text5(6), Value(Text5(5)) * 1.8 + 32, "##0"); });
}

void Frm_ExWaterQuality::CheckPolishingFields() {
  const bool condensate = ChkCondToDI.Value() == 1;
  const std::int16_t polish = state_.PlantConfig.PolishLayout;
  const int last = condensate ? 16 : 8;
  for (int i = 0; i <= last; ++i) {
    const std::string text = core::TrimText(Text5(i).Text());
    if (!text.empty() && !Numeric(text)) {
      PolishingInputRejected = core::FlagTrue;
      Refuse(Msg::InvalidNumber, &Text5(i));
      return;
    }
  }
  PolishingInputRejected = core::FlagFalse;
  auto reject = [&](int message, ui::TextBox& box) {
    PolishingInputRejected = core::FlagTrue;
    Refuse(message, &box);
  };
  const double c = Value(Text5(1));
  const double f = Value(Text5(2));
  // Both ranges describe nearly the same span, as 45 °C is 113 °F, and one valid unit is enough.
  // The chain stops at its first failure, so it shows at most one message.
  if (!((c >= 4 && c <= 45) || (f >= 39 && f <= 113))) {
    reject(Msg::TemperatureOutOfRange, Text5(1));
  } else if (!(Value(Text5(3)) >= 1 && Value(Text5(3)) <= 10 && Value(Text5(0)) > 0)) {
    reject(Msg::InputNotAccepted, Text5(3));
  } else if (!(Value(Text5(7)) >= 0.08 && Value(Text1(0)) > Value(Text5(7)))) {
    // The polished water must be better than the required average from Text1(0), but no target
    // below 0.08 is accepted.
    reject(Msg::MbConductivityOutOfRange, Text5(7));
  } else if (!(polish == core::polish_layout::Wac || polish == core::polish_layout::Sac ||
               (Value(Text5(8)) >= 0.005 && Value(Text1(2)) > Value(Text5(8))))) {
    reject(Msg::MbSilicaOutOfRange, Text5(8));
  }

  if (condensate) {
    stores_.WriteWarnFlag(W::CondensateToDi, 1);
    // Zero or negative traces are raised to a small positive figure instead of being refused; flow
    // and temperature, below, have to be entered.
    if (Value(Text5(13)) <= 0) SetNumber(Text5(13), 0.01);
    if (Value(Text5(15)) <= 0) SetNumber(Text5(15), 0.005);
    if (Value(Text5(16)) <= 0) SetNumber(Text5(16), 0.005);
    if (Value(Text5(9)) <= 0) reject(Msg::InputNotAccepted, Text5(9));
    if (Value(Text5(11)) <= 0 && Value(Text5(12)) <= 0) reject(Msg::InputNotAccepted, Text5(11));
    // Recomputed first, so that the 60 °C limit is tested against the flows and temperatures now
    // in the boxes.
    UpdateMixedFeedTemperature();
    if (Value(Text5(5)) > 60) {
      PolishingInputRejected = core::FlagTrue;
      Refuse(Msg::MixedCondensateTooHot, nullptr);
    }
  } else {
    stores_.WriteWarnFlag(W::CondensateToDi, 0);
  }
  // DI-water polishing takes its number of lines from this page, so the figure is passed to the
  // plant input from here.
  if (state_.RunState.ProcessCode == core::process::DiPolishing) state_.PlantInput.Lines = Value(Text5(3));
  // Fills in the mixed temperature when an accepted page has it in neither unit, so that the
  // design does not read zero.
  if (PolishingInputRejected == core::FlagFalse && Value(Text5(5)) == 0 && Value(Text5(6)) == 0) {
    UpdateMixedFeedTemperature();
  }
}

}  // namespace plz::water
