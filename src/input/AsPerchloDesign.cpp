// The designs of the arsenic and perchlorate window: the arsenic adsorber, the perchlorate resin
// bed, and the sizing and pressure drop of the one vessel both end with. Every step reads the
// results of the steps before it back from their cells, so each display rounding carries on.
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "input/Frm_AsPerchlo.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr ui::Colour kLengthened = ui::Rgb(255, 192, 192);

// One coefficient set of the breakthrough model.
struct Breakthrough {
  // The order is fixed by BreakthroughFraction: b[0] is the constant, b[1] to b[4] belong to
  // arsenic, pH, contact time and silica, b[5], b[7] and b[8] to the squares, and b[6] to the
  // product of pH and time.
  double b[9];
};
constexpr Breakthrough kSingleVessel = {{0.933276459648974, 2.60834525292708e-05, -0.078184520282998,
                                         0.00092982145085817, -0.0155618985782849, 0.0547461037345911,
                                         -0.000868065598885843, -1.9668886340017e-06, 0.000388756163790039}};
constexpr Breakthrough kByPass = {{0.611508528, 7.45881501857077e-05, -0.0536780524100074, 0.000776636201784569,
                                   -0.0102628973886194, 0.0202910987973345, -0.000661308576665313, 9.592674078194e-07,
                                   0.000184016277143528}};
constexpr Breakthrough kLeadBed = {{1.30909726530574, 0.000452904550650432, -0.130527408237183, 0.00142999940028747,
                                    -0.0132105803113794, 0.0460781039344501, -0.000942415335457558,
                                    -1.14529978596029e-05, 0.000228596055973257}};

// Takes arsenic in ppb and t in seconds. The linear terms use the raw inputs; only the squares and
// the product use distances from the centres, so centres and coefficients must change together. At
// the three centres with 50 ppb, kSingleVessel gives about 0.064, which the caller multiplies by
// the full capacity in bed volumes.
double BreakthroughFraction(const Breakthrough& set, double asPpb, double ph, double t, double silica) {
  const double dph = ph - 7.89583333333333;
  const double dt = t - 86.875;
  const double ds = silica - 21.4583333333333;
  return set.b[0] + set.b[1] * asPpb + set.b[2] * ph + set.b[3] * t + set.b[4] * silica + set.b[5] * dph * dph +
         set.b[6] * dph * dt + set.b[7] * dt * dt + set.b[8] * ds * ds;
}

// Capacity coefficients of a perchlorate resin grade.
struct Grade {
  // Used as e - d * ln(x), so a smaller x, whose logarithm is more negative, gives a larger
  // capacity.
  double e, d;
};
// A text that matches neither name, an empty one included, gets the last set.
Grade GradeOf(const std::string& resin) {
  if (resin == "Tarvon NG-0") return {10992, 1478.3};
  if (resin == "Tarvon NS-4") return {15722, 1704.6};
  return {28651, 3290.6};
}

}  // namespace

// ---- Arsenic ----

void Frm_AsPerchlo::CalcArsenicDesign() {
  // The design runs as a chain of guarded steps whose order matters, since later steps read
  // captions written by earlier ones. The locals start at zero so that a step that did not finish
  // leaves a defined value.
  core::StepGuard steps(Skips());
  const bool metric = Metric();
  const bool newPlant = NewPlant();
  double Q = 0, U = 0, q = 0, bvCap = 0, ebct = 0, t = 0, f1 = 0, f2 = 0, f3 = 0, h = 0;
  const double ph = Val(0);
  const double as = Val(1);
  const double silica = 2.15 * Val(2);
  const double asPpb = 1000 * as;
  // Q is in gallons a minute from here on: 10 m3/h becomes 44.05. The volumes below stay in US
  // units until the display conversion near the end.
  steps.Run([&] { Q = metric ? Val(15) * 4.405 : Val(15); });

  // Capacity model, one term a step.
  const double phCentre = ph - 7.61363636363636;
  steps.Run([&] { U = 2.00201182687766; });
  steps.Run([&] { U += -0.0023123303794616 * silica; });
  steps.Run([&] { U += -0.0815650598266149 * ph; });
  steps.Run([&] { U += 0.230692523457881 * core::CalcLog10(as); });
  steps.Run([&] { U += -0.0262113360934115 * phCentre * phCentre; });
  steps.Run(
      [&] { U += 0.000998553852317503 * (core::CalcLog10(as) + 0.824753038181818) * (silica - 32.2727272727273); });
  steps.Run([&] {
    // The shifted logarithm is zero at an arsenic value of about 0.15, so this term and the silica
    // product before it vanish there.
    const double l = core::CalcLog10(as) + 0.824753038181818;
    U += -0.0261226779903614 * l * l;
  });
  // U is the base-10 logarithm of the capacity: U = 1 gives q = 10.
  steps.Run([&] { q = core::CheckedPow(10, U); });

  // Bed volume and contact time (ft3 until the metric display).
  if (newPlant) {
    // Flow times contact time, at 7.48 gallons a cubic foot: 100 gpm for 3 minutes gives 40.11.
    steps.Run([&] { LblCalc(3).SetCaption(Fmt(Q * Num(TxtCalc(0).Text()) / 7.48, "##0.00")); });
  } else {
    steps.Run([&] { LblCalc(3).SetCaption(Fmt(metric ? Val(22) / 28.32 : Val(22), "##0.00")); });
    // An existing bed has a fixed volume, so the contact time is worked out and kept in whole
    // minutes. 10 ft3 at 50 gpm is 1.496 minutes, shown as 1, and the model below reads that 1.
    steps.Run([&] { TxtCalc(0).SetText(Fmt(core::CheckedDiv(Calc(3) * 7.48, Q), "#0")); });
  }
  steps.Run([&] {
    const double blend = Num(TxtCalc(1).Text());
    const double control = Num(TxtCalc(2).Text());
    // Share of the feed that may by-pass the bed: a feed of 50 ppb, a blend goal of 8 and a
    // control break of 2 give 6 / 48, or 12.5 %. The divisor is zero when feed and control break
    // are equal.
    LblCalc(8).SetCaption(Fmt(core::CheckedDiv(blend - control, 1000 * as - control) * 100, "##0.0"));
  });
  steps.Run([&] {
    ebct = Num(TxtCalc(0).Text());
    // Three minutes and more enter as 120 s: the regression was fitted that way.
    t = ebct < 3 ? 60 * ebct : 120;
  });
  // Bed volumes at full capacity, which the breakthrough fractions scale down: q = 10 with arsenic
  // at 0.05 gives 141,000.
  steps.Run([&] { bvCap = core::CheckedDiv(1e3 * (q * 0.705), as); });
  steps.Run([&] { h = Val(16) / 24; });
  // Shorter daily operation lengthens the run. 24 hours give a factor of 1, 18 hours (h = 0.75)
  // give 1.25, and from h = 0.6 down it stays at 1.4, the value 2 - h reaches there, so the curve
  // has no jump.
  auto hoursCorrected = [&](double bedVolumes) { return h > 0.6 ? bedVolumes * (2 - h) : bedVolumes * 1.4; };

  // Single vessel to 8 ppb.
  steps.Run([&] { f1 = BreakthroughFraction(kSingleVessel, asPpb, ph, t, silica); });
  steps.Run([&] { LblCalc(4).SetCaption(Fmt(hoursCorrected(f1 * bvCap), "#,##0")); });
  steps.Run([&] { LblCalc(5).SetCaption(Fmt(Calc(4) * Calc(3) * 7.48, "#,##0")); });
  // Gallons divided by gallons a day. Calc(5) must still be in gallons here, so the unit
  // conversion of cells 5, 11 and 15 may not move above these steps.
  steps.Run([&] { LblCalc(6).SetCaption(Fmt(core::CheckedDiv(Calc(5), Q * 60 * Val(16)), "#,##0")); });
  steps.Run([&] { LblCalc(7).SetCaption(Fmt(Calc(6) / 365, "#0.00")); });

  // One bed to the control break with a by-pass.
  steps.Run([&] { f2 = BreakthroughFraction(kByPass, asPpb, ph, t, silica); });
  steps.Run([&] { LblCalc(9).SetCaption(Fmt(hoursCorrected(f2 * bvCap), "#,##0")); });
  // Adds the by-passed water to what the bed treats: 87,500 bed volumes at a by-pass of 12.5 %
  // give 100,000. A by-pass of 100 % makes the divisor zero.
  steps.Run([&] { LblCalc(10).SetCaption(Fmt(core::CheckedDiv(Calc(9), 1 - Calc(8) / 100), "#,##0")); });
  steps.Run([&] { LblCalc(11).SetCaption(Fmt(Calc(10) * Calc(3) * 7.48, "#,##0")); });
  // The divisor is the gallons of a year, from hours a day, days a week and 52 weeks. Years come
  // first here and the days are taken from the rounded years, so 1.25 years shows 456 days.
  steps.Run([&] { LblCalc(13).SetCaption(Fmt(core::CheckedDiv(Calc(11), Q * 60 * Val(16) * Val(17) * 52), "#0.00")); });
  steps.Run([&] { LblCalc(12).SetCaption(Fmt(Calc(13) * 365, "#,##0")); });

  // Lead bed of a lead/lag pair to 50 %.
  steps.Run([&] { f3 = BreakthroughFraction(kLeadBed, asPpb, ph, t, silica); });
  steps.Run([&] { LblCalc(14).SetCaption(Fmt(hoursCorrected(f3 * bvCap), "#,##0")); });
  steps.Run([&] { LblCalc(15).SetCaption(Fmt(Calc(14) * Calc(3) * 7.48, "#,##0")); });
  steps.Run([&] { LblCalc(16).SetCaption(Fmt(core::CheckedDiv(Calc(15), Q * 60 * Val(16)), "#,##0")); });
  steps.Run([&] { LblCalc(17).SetCaption(Fmt(Calc(16) / 365, "#0.00")); });

  // Gallons to thousands of gallons or acre-feet, then the metric display.
  const bool acreFeet = ChkThgals.Value() == 1;
  // Acre-feet are reached through thousands of gallons, 325.923 to the acre-foot: 32,592,300
  // gallons show as 100.
  for (int i : {5, 11, 15}) {
    steps.Run([&] { LblCalc(i).SetCaption(Fmt(acreFeet ? Calc(i) / 1000 / 325.923 : Calc(i) / 1000, "#,##0")); });
  }
  if (metric) {
    // Only now may the bed volume turn from cubic feet into litres, because the steps above
    // multiply it by 7.48 gallons a cubic foot.
    steps.Run([&] { LblCalc(3).SetCaption(Fmt(Calc(3) * 28.32, "#,##0")); });
    for (int i : {5, 11, 15}) steps.Run([&] { LblCalc(i).SetCaption(Fmt(Calc(i) / 0.264, "#,##0")); });
  }
  // Has to follow the conversion: SizeAdsorberVessel takes cell 3 as litres in metric display and
  // as cubic feet otherwise.
  if (newPlant) SizeAdsorberVessel();
  steps.Run([&] {
    // The same factor of 30 limits the velocity in SizeAdsorberVessel; change both together, or
    // the tip shows another limit than the sizing keeps.
    const double limit = 30 * static_cast<double>(state_.UnitSystem.Velocity);
    LblCalc(2).SetToolTipText("maximum " + Fmt(limit, metric ? "#,##0" : "#0.00") + (metric ? " m/h" : " gpm/ft²"));
  });
}

// ---- Perchlorate ----

bool Frm_AsPerchlo::PerchlorateInputsUsable() {
  const double competition = Val(11) + Val(10) + Val(9) + Val(24);
  bool usable = Val(12) > 0 && Val(15) > 0 && competition > 0;
  if (NewPlant()) {
    usable = usable && Val(19) > 0;
  } else {
    usable = usable && Val(22) > 0;
  }
  if (!usable) Say(core::Msg::InputNotAccepted);
  return usable;
}

// Returns false only after the window has been unloaded, so a caller must not go on with the form
// then. True does not mean that a design was made: refused input and a failed capacity step return
// it too.
bool Frm_AsPerchlo::CalcPerchlorateDesign() {
  const bool metric = Metric();
  const bool newPlant = NewPlant();
  const core::UnitSystem& units = state_.UnitSystem;
  if (!PerchlorateInputsUsable()) return true;
  core::StepGuard steps(Skips());
  const double clo4 = Val(12);
  const double flow = Val(15);
  double capacity = 0;
  const bool computed = steps.Run([&] {
    // Weighs the competing ions. With Val(11) = 48 and the others zero, s is 0.425; perchlorate at
    // 0.05 then makes x about 0.00022, and the last grade at 10 minutes a capacity near 56,200,
    // shown as 56.2.
    const double s = (85 * Val(11) / 48 + 65 * Val(10) / 62 + 22 * Val(9) / 35.5 + 6 * Val(24) / 61) / 200;
    const double x = s * clo4 / 95.5;
    const Grade grade = GradeOf(Combo1.Text());
    const double l = grade.e - grade.d * core::CheckedLog(x);
    // Filled in before it is read, so an empty contact time counts as 10 minutes and is seen by
    // the user.
    if (TxtCalc(0).Text().empty()) TxtCalc(0).SetText("10");
    const double f = Num(TxtCalc(0).Text()) * 0.0174 + 0.8235;
    capacity = core::Checked(f * l);
  });
  if (!computed) return true;
  if (capacity / 1000 < 0.3) {
    messages_.TheMessage().Number = core::Msg::PerchlorateCapacityTooLow;
    messages_.ShowMessage();
    if (messages_.TheMessage().Answer == "7") {
      {
        // The guard covers just the two unloads; its block ends before the start window is shown.
        const core::ProgramUnloadGuard unloading(state_.RunState);
        Unload();
        if (ui::Form* reference = services_.FindForm(shell::form::frm_ProjReFerenCe)) reference->Unload();
      }
      services_.ShowForm(shell::form::Frm_StartFast);
      return false;
    }
  }
  const double minutes = units.MinutesUs;
  const double waterVolume = units.WaterVolume;
  const double flowAux = units.FlowRateAux;
  double days = Val(19);
  double treated = 0;  // m3, existing plant
  if (newPlant) {
    const double startDays = days;
    double volume = 0;
    int steps_taken = 0;
    // A longer life needs more resin, which lowers the hourly bed volumes. A rate of 70 at 10 days
    // comes down to 35 at 20 days, where the loop ends because 35 itself is accepted. When the
    // limit of added days is passed, the method leaves with BedVolume unchanged.
    for (;;) {
      volume = core::CheckedDiv(flow * minutes * days * 24 * clo4 / waterVolume, capacity);
      if (!(core::CheckedDiv(flow / flowAux, volume) > 35)) break;
      if (++steps_taken > kMaxLengthening) {
        Say(core::Msg::InputNotAccepted);
        return true;
      }
      days += 1;
    }
    BedVolume = volume;
    // The caption is rewritten only when days were added; otherwise the entry stays as it was.
    if (days != startDays) LblVal(19).SetCaption(Plain(days));
    steps.Run([&] { LblCalc(3).SetCaption(Fmt(volume * 1000 / (metric ? 1 : 28.32), metric ? "#,##0" : "#,##0.0")); });
  } else {
    // BedVolume is in cubic metres in both unit systems: 100 ft3 are kept as 2.832.
    BedVolume = Val(22) / 1000 * (metric ? 1 : 28.32);
    LblCalc(3).SetCaption(Plain(Val(22)));
    steps.Run([&] {
      // Reverses the new-plant formula: with the volume fixed, the capacity gives the water
      // treated, and that divided by the hourly flow gives the life. The days are then read back
      // from the caption, hence rounded.
      treated = capacity * BedVolume / clo4;
      LblVal(19).SetCaption(Fmt(treated / (flow / flowAux) / 24, "#,##0"));
    });
    days = Val(19);
  }
  // The life shows light red exactly when it is longer than the change-out time entered.
  LblCalc(6).SetBackColor(newPlant && days > BedChangeDays ? kLengthened : kWhite);
  steps.Run([&] { LblCalc(20).SetCaption(Fmt(capacity / 1000, "#,##0.0")); });
  steps.Run([&] {
    const double volume = newPlant ? flow * minutes * days * 24 / (metric ? 1 : 1000)
                                   : treated * waterVolume / static_cast<double>(units.KiloUs);
    LblCalc(5).SetCaption(Fmt(volume, "#,##0"));
  });
  steps.Run([&] {
    // Both volumes are brought to cubic metres before dividing: 264 thousand gallons over 100 ft3
    // are 1000 / 2.832, shown as 353. This must come before the acre-feet step, which changes what
    // cell 5 holds.
    const double water = Calc(5) * (metric ? 1 : 1000) / (metric ? 1 : 264);
    const double resin = 0.001 * (metric ? 1 : 28.32) * Calc(3);
    LblCalc(4).SetCaption(Fmt(core::CheckedDiv(water, resin), "#,##0"));
  });
  steps.Run([&] {
    LblCalc(6).SetCaption(Plain(Val(19)));
    LblCalc(7).SetCaption(Fmt(Val(19) / 365, "#0.00"));
  });
  if (ChkThgals.Value() == 1) {
    steps.Run([&] {
      LblCalc(5).SetCaption(Fmt(Calc(5) / 325.923, "#,##0"));
      LblUnit(18).SetCaption("acre-ft");
    });
  }
  // Copied after the conversion, so both cells show the same unit.
  LblVal(18).SetCaption(LblCalc(5).Caption());
  steps.Run([&] {
    const float limit = 40.0f * units.Velocity;
    LblCalc(2).SetToolTipText("maximum " + core::SingleText(limit, Seps()) + (metric ? " m/h" : " gpm/ft²"));
  });
  if (newPlant) {
    SizeAdsorberVessel();
  } else {
    VesselArea = Val(21);
    PressureDropAccepted = CalcAdsorberPressureDrop();
  }
  return true;
}

// ---- Vessel sizing and pressure drop ----

void Frm_AsPerchlo::WidenDiameter() {
  const bool metric = Metric();
  double& d = VesselDiameter;
  if (d < 0.25) {
    d += metric ? 0.01 : 0.02;
  } else if (d < 1) {
    d += metric ? 0.05 : 0.1;
  } else {
    d += metric ? 0.1 : 0.5;
  }
}

// Finds the diameter in two rounds: the first widens until the velocity is within its limit, the
// second until the pressure drop is accepted. Both work on VesselDiameter through the reference d.
void Frm_AsPerchlo::SizeAdsorberVessel() {
  core::StepGuard steps(Skips());
  const bool metric = Metric();
  const core::UnitSystem& units = state_.UnitSystem;
  const double volumeFactor = units.ResinVolume;
  double& d = VesselDiameter;
  if (CustomDiameter > 0) {
    // A custom diameter is only the starting value; the rounds below can still widen it.
    d = CustomDiameter / volumeFactor;
  } else {
    steps.Run([&] {
      const double v = Calc(3) / 1000 * (metric ? 1 : 28.32);
      // Bed depth in metres from the volume in cubic metres; the two curves nearly meet at 0.1 m3,
      // at about 0.78. A volume of 1 gives a depth of 1.2159 and a diameter of 1.023 before the
      // length factor.
      const double depth = v < 0.1 ? 0.0768 * core::CheckedLog(v) + 0.9568 : 0.1889 * core::CheckedLog(v) + 1.2159;
      d = core::CheckedSqrt(core::CheckedDiv(4 * v, kPi * depth)) * static_cast<double>(units.Length);
    });
  }
  // The area goes first, because depth and velocity divide by the area as displayed. Call this
  // again after each change of d.
  auto showGeometry = [&] {
    steps.Run([&] {
      VesselArea = kPi * d * d / 4;
      LblCalc(1).SetCaption(Fmt(VesselArea, "#0.000"));
    });
    steps.Run([&] { LblCalc(18).SetCaption(Fmt(core::CheckedDiv(Calc(3), Calc(1)), metric ? "#,##0" : "#0.00")); });
    steps.Run([&] { LblCalc(2).SetCaption(Fmt(core::CheckedDiv(Val(15), Calc(1)), metric ? "#,##0" : "#0.0")); });
  };
  const float limit = (Arsenic() ? 30.0f : 40.0f) * units.Velocity;
  for (int pass = 0;; ++pass) {
    if (pass > kMaxWidening) {
      Say(core::Msg::InputNotAccepted);
      return;
    }
    // Brings d to a practical size before the velocity test. Rounding can make the vessel
    // narrower, so testing first could accept a size that is then too small.
    steps.Run([&] {
      if (metric) {
        if (d < 0.25) {
          d = Num(Fmt(d, "#0.000"));
        } else if (d < 1) {
          d = core::RoundToNearest005(d);
        } else {
          d = core::RoundHalfUp(d, 1);
        }
      } else if (d < 3) {
        d = Num(Fmt(d, "#0.00"));
      } else {
        d = core::RoundToNearestHalf(d);
      }
    });
    steps.Run([&] { LblCalc(0).SetCaption(Fmt(d * volumeFactor, metric ? "#,##0" : "#0.00")); });
    showGeometry();
    if (!(Calc(2) > static_cast<double>(limit))) break;
    WidenDiameter();
  }
  for (int pass = 0;; ++pass) {
    if (pass > kMaxWidening) {
      Say(core::Msg::InputNotAccepted);
      return;
    }
    showGeometry();
    // A refusal has already widened d, so the loop only has to refresh the geometry and ask again.
    PressureDropAccepted = CalcAdsorberPressureDrop();
    if (PressureDropAccepted) break;
  }
  // Waits until both rounds are over, since they read the area back from this cell in its
  // three-decimal form.
  steps.Run([&] { LblCalc(1).SetCaption(Fmt(VesselArea, core::ChooseFormatByMagnitude(VesselArea).c_str())); });
  if (metric) return;
  steps.Run([&] {
    // Below one foot the diameter is also shown in inches, 0.5 as 6, and label 27 moves down while
    // that line is visible.
    if (d >= 1) {
      LblCalc(21).SetVisible(false);
      LblUnit(34).SetVisible(false);
      LblInput(27).SetTop(150);
    } else {
      LblCalc(21).SetCaption(Fmt(Calc(0) * 12, "#,##0"));
      LblCalc(21).SetVisible(true);
      LblUnit(34).SetVisible(true);
      LblInput(27).SetTop(315);
    }
  });
}

// Returns false only for a new plant above the limit, after widening the diameter; the caller must
// then renew area and depth. An existing plant gets its drop displayed even above the limit.
bool Frm_AsPerchlo::CalcAdsorberPressureDrop() {
  const core::UnitSystem& units = state_.UnitSystem;
  const double pressure = units.Pressure;
  const double viscosity = core::CalcWaterViscosity(Val(27));
  // Cleared at the start of each pass, so a warning from a narrower diameter does not outlive the
  // widening.
  stores_.WriteWarnFlag(core::StoWarn::SbaPressureDropHigh, 0);
  const double velocity = VesselArea > 0 ? Val(15) / VesselArea : 0.0;
  // Without a flow or an area there is no pressure drop to show, and nothing to widen.
  if (!(velocity > 0)) {
    LblCalc(19).SetCaption("");
    return true;
  }
  const double gradient = CalcResinPressureGradient(velocity);
  const double drop = Calc(18) / static_cast<double>(units.ResinVolume) / static_cast<double>(units.Length) * gradient *
                      viscosity * pressure;
  const double custom = stores_.ReadCustomValue(core::StoCusPz::MaxDpSba);
  // A custom limit above zero replaces the default; zero or less means none is set.
  const double limit = custom > 0 ? custom : 100 * pressure;
  const bool newPlant = NewPlant();
  bool accepted = true;
  if (drop > limit && newPlant) {
    WidenDiameter();
    accepted = false;
  } else {
    LblCalc(19).SetCaption(Fmt(drop, Metric() ? "#,##0" : "##0.0"));
    // The second sizing round changes the diameter without writing its cell, so the accepted value
    // is shown here.
    if (newPlant) LblCalc(0).SetCaption(Plain(VesselDiameter * static_cast<double>(units.ResinVolume)));
  }
  // Tested against the default limit whatever the custom one is: with a custom limit above the
  // default, a drop between the two is accepted and still flagged.
  if (static_cast<float>(drop) > 100.0f * units.Pressure) stores_.WriteWarnFlag(core::StoWarn::SbaPressureDropHigh, 1);
  return accepted;
}

double Frm_AsPerchlo::CalcResinPressureGradient(double velocity) const {
  const double x = velocity / static_cast<double>(state_.UnitSystem.Velocity);
  if (Combo1.Text() == "Tarvon NG-0") return core::CheckedExp(1.1066 * core::CheckedLog(x) - 0.3193);
  return core::CheckedExp(0.9769 * core::CheckedLog(x) + 0.2925);
}

}  // namespace plz::input
