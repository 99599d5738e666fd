/*
 * Fills the outlet-quality pop-up, either with the average quality in the treated-water tank or
 * with the estimates at the sample point. Both paths open the pop-up, work on a local sheet taken
 * from it, and hand that sheet back just before the pop-up is shown. For the tank, a softening or
 * demineralisation fill writes the rows first; the demineralisation check and the polishing-stage
 * fill then overwrite some of them, so their order matters. Steps pass numbers on as formatted
 * text in the cells, so a later step works with the rounded figure the user sees. The calculated
 * estimates stay in the shared Estimates member, where a Calc call must run before its result is
 * read.
 */
#include "results/QualityEstimates.h"

#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "results/ModelMembers.h"
#include "ui/Ui.h"
#include "water/RequiredQuality.h"

namespace plz::results {

namespace {

namespace P = core::process;
namespace outlet_row = water::outlet_row;
namespace sample_row = water::sample_row;

// The pH behind a WBA from the carbon dioxide left, held between 5.5 and 7.0.
double PhBehindWba(double co2) {
  // More carbon dioxide gives a lower pH. At a carbon dioxide of 1 the logarithm is 0 and the
  // formula gives 7.177, which is returned as 7.0; the lower limit takes over once the logarithm
  // passes about 5.7.
  const double ph = 7.177 - 0.294 * core::CheckedLog(co2);
  if (ph < 5.5) return 5.5;
  if (ph > 7.0) return 7.0;
  return ph;
}

// A sodium value in ug/l as the cells show it in mg/l.
std::string SodiumText(double microgram, const core::NumberSeparators& seps) {
  // The pattern is chosen from the unrounded value: 450 ug/l becomes 0.45 and shows as 0.450,
  // while 2500 ug/l becomes 2.5 and shows as 2.50.
  const double mg = microgram / 1000;
  return core::Format(mg, mg < 1 ? "0.000" : "##0.00", seps);
}

// The number of an organics cell; a bounded estimate reads "<=" before its value.
double OrganicsCellValue(const std::string& text, const core::NumberSeparators& seps) {
  // The prefix has to go before parsing, so that "<=0.12" counts as 0.12 in the test for an empty
  // estimate. The view points into the caller's text, which outlives this call.
  const std::string_view v = text.starts_with("<=") ? std::string_view(text).substr(2) : std::string_view(text);
  return core::ParseNumber(v, seps);
}

}  // namespace

// Estimates is declared ahead of context_ in the class and is therefore built first, which is why
// it takes its arguments from the parameter and not from the member. The state and the pop-up are
// held by reference and must outlive this object.
QualityEstimates::QualityEstimates(const shell::WindowContext& context, water::OutletQualityPopup& popup)
    : Estimates(context.State, context.Records, context.Stores, context.Ui.Skips()),
      context_(context),
      state_(context.State),
      popup_(popup) {}

// Works by exclusion: a process that is not named here counts as having a tank estimate. ShowTank
// does not repeat the test, so the caller has to ask first.
bool QualityEstimates::HasTankEstimate() const {
  const int process = state_.RunState.ProcessCode;
  return process != P::OrganicScavenger && process != P::DealkalisationSba && process != P::BrackishSoftening &&
         !core::IsPlating(process) && !core::IsUpw(process);
}

// Works by inclusion, unlike the tank test: three processes qualify, and then only if neither the
// cation nor the anion position is a working mixed bed, since the estimate is taken behind a
// separate anion stage.
bool QualityEstimates::HasSampleEstimate() const {
  const int process = state_.RunState.ProcessCode;
  const core::PlantConfig& c = state_.PlantConfig;
  if (process != P::Demineralisation && process != P::RoPermeate && process != P::DiPolishing) return false;
  return c.CationLayout != core::layout::WorkingMixedBed && c.AnionLayout != core::layout::WorkingMixedBed;
}

// Picks the fill by process and layout, then applies the corrections that overwrite it. The steps
// share one local sheet, and Put near the end makes the result visible in one go.
void QualityEstimates::ShowTank() {
  const int process = state_.RunState.ProcessCode;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  // Lowest silica figure the tank estimate may show. Unlocked runs keep 0.005; otherwise a feed
  // silica above 0.05 gives 0.02, and a lower one gives 0.01 without a polishing stage and 0.005
  // with one. A feed of 0.03 without polishing is therefore held at 0.01.
  float silicaFloor = 0.005f;
  if (!core::IsSet(state_.RunState.Unlocked)) {
    if (w.Silica > 0.05) {
      silicaFloor = 0.02f;
    } else if (!core::layout::HasStage(c.PolishLayout)) {
      silicaFloor = 0.01f;
    }
  }
  water::OutletQualityPopup& q = popup_;
  q.OpenForTank();
  // The sheet is taken after the pop-up has been opened, so a cell that no fill writes keeps what
  // the opened pop-up held.
  water::OutletQualitySheet s = q.Sheet();
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  // Each calculation that may fail runs as its own step. The cell is assigned after the
  // calculation, so a failure leaves that cell as it was and the remaining rows are still filled.
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };

  // Nitrate removal borrows the conductivity row for its nitrate figure, so the caption and unit
  // of that row are replaced and the silica row is hidden.
  if (process == P::NitrateRemoval) {
    s.Caption = " Outlet water quality";
    q.FitFirstTankRow();
    q.HideTankRow(outlet_row::Silica);
    s.Tank[outlet_row::Conductivity].Caption = "Outlet Nitrate level";
    s.Tank[outlet_row::Conductivity].Unit = metric ? "mg/l" : "ppm";
    steps.Run(
        [&] { s.Tank[outlet_row::Conductivity].Estimated = "<= " + fmt(model::LeakSBA(context_.Slots.Sba), "##0"); });
  } else {
    s.Caption = "Plant outlet water quality (average)";
    if (!metric) {
      s.Tank[outlet_row::Silica].Unit = "ppm";
      s.Tank[outlet_row::Organics].Unit = "ppm";
      s.Tank[outlet_row::HardnessOrSodium].Unit = "ppm CaCO3";
      s.Tank[outlet_row::Alkalinity].Unit = "ppm CaCO3";
      s.Tank[outlet_row::Organics].Caption = "Outlet organics as TOC";
    }
    // The cation layout is tested together with the process: a WAC line goes to the softening fill
    // whatever its process is, and the demineralisation fill takes what is left.
    if (c.CationLayout == core::cation_layout::Wac || process == P::Softening ||
        process == P::DealkalisationSoftening) {
      FillTankSoftening(s);
    } else {
      FillTankDemineralisation(s);
    }
  }

  // Both corrections must follow the fills because they replace estimates written there. The
  // polishing stage comes last, so its silica, conductivity and sodium are the ones shown for a
  // WAC or SAC polisher.
  if (process == P::Demineralisation) CheckTankDemineralisation(s, silicaFloor);
  if (c.PolishLayout == core::polish_layout::Wac || c.PolishLayout == core::polish_layout::Sac) {
    FillTankPolishingStage(s, silicaFloor);
  }

  // An estimate that reads as zero is blanked instead of being shown as 0.00. A bounded text such
  // as "<=0.12" counts with its number and stays.
  if (!(OrganicsCellValue(s.Tank[outlet_row::Organics].Estimated, seps) > 0))
    s.Tank[outlet_row::Organics].Estimated = "";
  q.Put(s);
  q.ShowPopup();
}

// The WAC layout is tested before the process, so a softening process on a WAC line takes the
// first branch. Silica is copied from the feed in each branch.
void QualityEstimates::FillTankSoftening(water::OutletQualitySheet& s) {
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  const int process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const float conc = state_.UnitSystem.Concentration;
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const double a = w.MAlkalinity;
  const bool noDegasifier = state_.PlantInput.DegasifierPos == core::degasifier::None;
  // Remaining alkalinity taken as 5 % of the feed's. A metric value of 4 gives 0.20; in the other
  // unit system it is first divided by the concentration factor and multiplied by 50, so 4 with a
  // factor of 1 gives 10.0.
  auto fivePercent = [&] {
    return metric ? fmt(a * 0.05, "#0.00") : fmt(core::CheckedDiv(a, conc) * 50 * 0.05, "##0.0");
  };
  auto hardnessLeakText = [&] { return fmt(state_.TreatedWaterSpec.HardnessLeak, metric ? "#0.000" : "##0"); };
  if (c.CationLayout == core::cation_layout::Wac) {
    s.Tank[outlet_row::Conductivity].Required = "";
    s.Tank[outlet_row::Silica].Estimated = fmt(w.Silica, "##0.0");
    steps.Run([&] {
      // The parameter comes from the record that belongs to the design type. A value of 1 selects
      // the fixed pH texts below, other values the formula, and the WAC softening process
      // overrides both with 6.5.
      const double mode = state_.RunState.DesignType == core::design_type::NewPlant
                              ? context_.Records.WacDesign.Param120
                              : context_.Records.WacRvp.Param120;
      if (process == P::SofteningWac) {
        s.Tank[outlet_row::Ph].Estimated = "6.5";
      } else if (mode != 1) {
        // The formula result is rounded to one decimal before the 0.5 for a missing degasifier
        // comes off: a raw 2.2854 counts as 2.3 in the subtraction.
        const double r = 100 * context_.Stores.ReadRegenValue(core::StoRegVa::WacEndpointValue);
        double ph = core::ParseNumber(fmt(0.9618 * core::CheckedLog(r) + 2.2854, "#0.0"), seps);
        if (noDegasifier) ph -= 0.5;
        s.Tank[outlet_row::Ph].Estimated = core::DoubleText(ph, seps);
      } else {
        s.Tank[outlet_row::Ph].Estimated = noDegasifier ? "ab. 4.5" : "ab. 5.5";
      }
    });
    steps.Run([&] {
      // Where hardness reaches or exceeds the alkalinity, the excess is shown as leaving the WAC:
      // hardness 5 and alkalinity 4 give 1.00. Otherwise the hardness leak of the specification is
      // used.
      const double h = w.Calcium + w.Magnesium;
      std::string text;
      if (core::CheckedDiv(h, a) >= 1) {
        text = metric ? fmt(h - a, "##0.00") : fmt(core::CheckedDiv(h - a, conc) * 50, "##0.0");
      } else {
        text = fmt(state_.TreatedWaterSpec.HardnessLeak, "##0.00");
      }
      // Holds the shown hardness at zero or above, whichever of the two sources supplied it.
      if (core::ParseNumber(text, seps) < 0) text = "0";
      s.Tank[outlet_row::HardnessOrSodium].Estimated = text;
    });
    if (w.OrganicsPolar > 0)
      s.Tank[outlet_row::Organics].Estimated = fmt(w.OrganicsPolar / state_.UnitSystem.Organics, "#0.00");
    steps.Run([&] { s.Tank[outlet_row::Alkalinity].Estimated = process == P::SofteningWac ? "" : fivePercent(); });
  } else if (process == P::Softening) {
    // Softening exchanges hardness only, so the silica, alkalinity and pH rows repeat the feed,
    // and only the hardness estimate is calculated.
    s.Tank[outlet_row::Conductivity].Required = "";
    s.Tank[outlet_row::Silica].Required = fmt(w.Silica, "##0");
    steps.Run(
        [&] { s.Tank[outlet_row::Alkalinity].Required = fmt(metric ? a : core::CheckedDiv(a * 50, conc), "##0.0"); });
    s.Tank[outlet_row::Ph].Estimated = fmt(w.Ph, "#0.0");
    s.Tank[outlet_row::HardnessOrSodium].Required = hardnessLeakText();
    steps.Run([&] {
      s.Tank[outlet_row::HardnessOrSodium].Estimated =
          fmt(model::LeakTH(context_.Slots.Sac), metric ? "#0.000" : "##0");
    });
  } else if (process == P::DealkalisationSoftening) {
    s.Tank[outlet_row::Conductivity].Required = "";
    s.Tank[outlet_row::Silica].Estimated = fmt(w.Silica, "##0");
    s.Tank[outlet_row::HardnessOrSodium].Required = hardnessLeakText();
    steps.Run([&] { s.Tank[outlet_row::Alkalinity].Estimated = fivePercent(); });
    s.Tank[outlet_row::Ph].Estimated = noDegasifier ? "ab. 4.5" : "ab. 5.5";
  }
}

// Replaces the estimates of the general fill by those of the line without polishing, or by the
// polishing figures of the specification. A mixed-bed line without a polishing stage keeps what
// the fill wrote. The comparison with the requirement comes last, because it reads the final
// texts.
void QualityEstimates::CheckTankDemineralisation(water::OutletQualitySheet& s, float silicaFloor) {
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const bool mixedBedLine =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  if (c.PolishLayout == core::polish_layout::None && !mixedBedLine) {
    steps.Run([&] {
      // Conductivity is calculated first: if it fails, the outer step ends and none of the three
      // rows is written. Silica sits in an inner step, so its failure still lets conductivity and
      // sodium through.
      const double cond = Estimates.CationSideConductivity();
      steps.Run([&] {
        // An anion layout above the WBA contains SBA resin and gets the calculated leak. A WBA
        // alone does not hold back silica, so the feed value is shown.
        s.Tank[outlet_row::Silica].Estimated = c.AnionLayout > core::anion_layout::Wba
                                                   ? fmt(model::LeakSBA(context_.Slots.Sba), "#0.000")
                                                   : fmt(w.Silica, "##0.0");
      });
      s.Tank[outlet_row::Conductivity].Estimated = fmt(cond, cond >= 10 ? "##0.0" : "#0.00");
      if (!unlocked) {
        // The floors compare the shown text, not the raw result: 0.18 is replaced by 0.25. Silica
        // is cast to float because the floor is a float; a shown 0.020 then equals the floor
        // exactly.
        if (core::ParseNumber(s.Tank[outlet_row::Conductivity].Estimated, seps) < 0.25)
          s.Tank[outlet_row::Conductivity].Estimated = fmt(0.25, "#0.00");
        if (static_cast<float>(core::ParseNumber(s.Tank[outlet_row::Silica].Estimated, seps)) < silicaFloor) {
          s.Tank[outlet_row::Silica].Estimated = fmt(silicaFloor, "0.000");
        }
      }
      Estimates.CalcOutletSodium();
      s.Tank[outlet_row::HardnessOrSodium].Estimated = SodiumText(Estimates.OutletSodium, seps);
    });
  } else if (core::layout::HasStage(c.PolishLayout)) {
    s.Tank[outlet_row::Conductivity].Estimated = fmt(state_.TreatedWaterSpec.PolishConductivity, "#0.00");
    if (c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
      steps.Run([&] {
        s.Tank[outlet_row::Silica].Estimated = fmt(model::LeakSBA(context_.Slots.Sba), "#0.000");
        if (static_cast<float>(core::ParseNumber(s.Tank[outlet_row::Silica].Estimated, seps)) < silicaFloor) {
          s.Tank[outlet_row::Silica].Estimated = fmt(silicaFloor, "0.000");
        }
      });
    } else {
      s.Tank[outlet_row::Silica].Estimated = fmt(state_.TreatedWaterSpec.PolishSilica, "##0.00");
    }
  }
  // A flag of 0 compares both rows with their requirement, so 0.50 required against 0.45 estimated
  // passes. A flag of 1 without polishing blanks the requirements instead, and other values change
  // nothing.
  const std::int16_t predict = context_.Stores.ReadWarnFlag(core::StoWarn::PredictQuality);
  if (predict == 0) {
    for (int row : {outlet_row::Conductivity, outlet_row::Silica}) {
      const double required = core::ParseNumber(s.Tank[row].Required, seps);
      const double estimated = core::ParseNumber(s.Tank[row].Estimated, seps);
      popup_.MarkEstimate(row, required >= estimated);
    }
  } else if (predict == 1 && c.PolishLayout == core::polish_layout::None) {
    s.Tank[outlet_row::Conductivity].Required = "";
    s.Tank[outlet_row::Silica].Required = "";
  }
}

void QualityEstimates::FillTankPolishingStage(water::OutletQualitySheet& s, float silicaFloor) {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  steps.Run([&] { s.Tank[outlet_row::Silica].Estimated = fmt(model::LeakSBA(context_.Slots.Sba), "#0.000"); });
  steps.Run([&] {
    const double cond = Estimates.CationSideConductivity();
    const double required = state_.TreatedWaterSpec.PolishConductivity;
    // A conductivity above the requirement is divided by 1.2, so 6 with a requirement of 1 shows
    // 5.00. At or below the requirement, the requirement itself is shown.
    s.Tank[outlet_row::Conductivity].Estimated = cond > required ? fmt(cond / 1.2, "##0.00") : fmt(required, "#0.00");
  });
  if (!unlocked) {
    // The conductivity floor behind a polishing stage is 0.2, lower than the 0.25 of the
    // unpolished line.
    if (core::ParseNumber(s.Tank[outlet_row::Conductivity].Estimated, seps) < 0.2)
      s.Tank[outlet_row::Conductivity].Estimated = fmt(0.2, "#0.00");
    if (static_cast<float>(core::ParseNumber(s.Tank[outlet_row::Silica].Estimated, seps)) < silicaFloor) {
      s.Tank[outlet_row::Silica].Estimated = fmt(silicaFloor, "0.000");
    }
  }
  steps.Run([&] {
    // Sodium is derived from the conductivity text after the floor has been applied, so both rows
    // describe the same water. Moving this ahead of the floor would break that match.
    Estimates.OutletSodium = LeakCorrelation(core::ParseNumber(s.Tank[outlet_row::Conductivity].Estimated, seps));
    s.Tank[outlet_row::HardnessOrSodium].Estimated = SodiumText(Estimates.OutletSodium, seps);
  });
}

void QualityEstimates::FillTankDemineralisation(water::OutletQualitySheet& s) {
  const core::PlantConfig& c = state_.PlantConfig;
  const int process = state_.RunState.ProcessCode;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  // An organics value of exactly 1 stands for an upper bound and gets the "<=" prefix; with a unit
  // factor of 1 it reads "<=1.00". OrganicsCellValue takes the prefix off again.
  auto organicsText = [&](double v) {
    const std::string text = fmt(v / state_.UnitSystem.Organics, "#0.00");
    return v == 1 ? "<=" + text : text;
  };
  const core::TreatedWaterSpec& spec = state_.TreatedWaterSpec;

  s.Tank[outlet_row::HardnessOrSodium].Caption = "Outlet water Na";
  s.Tank[outlet_row::HardnessOrSodium].Unit = metric ? "mg/l" : "ppm";
  // With polishing, the requirement is the polishing specification, and its sodium is derived from
  // the required conductivity. The same sodium fills the estimate too, until a later step replaces
  // it.
  if (process == P::DiPolishing || (c.PolishLayout != core::polish_layout::None && process != P::CondensatePolishing)) {
    s.Tank[outlet_row::Conductivity].Required = fmt(spec.PolishConductivity, "#0.00");
    s.Tank[outlet_row::Silica].Required = fmt(spec.PolishSilica, "##0.000");
    steps.Run([&] {
      Estimates.OutletSodium = LeakCorrelation(spec.PolishConductivity);
      s.Tank[outlet_row::HardnessOrSodium].Required = SodiumText(Estimates.OutletSodium, seps);
      s.Tank[outlet_row::HardnessOrSodium].Estimated = SodiumText(Estimates.OutletSodium, seps);
    });
  } else {
    // The requirement before polishing as the requirement window last saved it; the window
    // itself, with what the engineer may be editing there, is left alone.
    core::SnapshotReader section = context_.Inputs.ReadSection(core::Section::WaterQual);
    const water::RequiredAverages required = water::ReadRequiredAverages(section);
    s.Tank[outlet_row::Conductivity].Required = core::FormatText(required.Conductivity, "##0.00", seps);
    s.Tank[outlet_row::HardnessOrSodium].Required = core::FormatText(required.Sodium, "##0.000", seps);
    s.Tank[outlet_row::Silica].Required = fmt(spec.AvgSilica, "##0.000");
  }

  // The order of the branches decides: condensate polishing comes first and writes no organics,
  // then a WBA, then the mixed-bed and SAC-SBA polishers. The pH is written last, so a failure
  // within a branch leaves the pH cell unchanged.
  steps.Run([&] {
    double ph = 7.0;
    if (process == P::CondensatePolishing) {
      ph = 7.0;
    } else if (c.AnionLayout == core::anion_layout::Wba) {
      ph = PhBehindWba(Estimates.OutletCo2());
      Estimates.CalcOutletOrganicsWba();
      s.Tank[outlet_row::Organics].Estimated = organicsText(Estimates.OutletOrganicsWba);
    } else if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba ||
               c.PolishLayout == core::polish_layout::SacSbaAfterWba ||
               c.PolishLayout == core::polish_layout::MixedBedAfterWba ||
               c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
      ph = 7.0;
      Estimates.CalcOutletOrganicsAnion();
      Estimates.CalcOutletOrganicsDi();
      s.Tank[outlet_row::Organics].Estimated = organicsText(Estimates.OutletOrganicsDi);
    } else if (c.PolishLayout == core::polish_layout::Wac || c.PolishLayout == core::polish_layout::Sac) {
      ph = 6.0;
      Estimates.CalcOutletOrganicsAnion();
      s.Tank[outlet_row::Organics].Estimated = organicsText(Estimates.OutletOrganicsAnion);
    } else {
      Estimates.CalcOutletOrganicsAnion();
      s.Tank[outlet_row::Organics].Estimated = organicsText(Estimates.OutletOrganicsAnion);
      ph = core::CalcPhFromCausticLeakage(model::NaLeak(context_.Slots.Sac));
    }
    s.Tank[outlet_row::Ph].Estimated = fmt(ph, "#0.0");
  });
}

// Fills the sample-point rows in one of three ways: behind a WBA, behind the SBA with calculated
// leaks, or, for DI polishing, straight from the specification.
void QualityEstimates::ShowSamplePoint() {
  const core::FeedWater& w = state_.FeedWater;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::TreatedWaterSpec& spec = state_.TreatedWaterSpec;
  const int process = state_.RunState.ProcessCode;
  const float silicaFloor = w.Silica > 0.05 ? 0.02f : 0.01f;
  water::OutletQualityPopup& q = popup_;
  q.OpenForSamplePoint(state_.RunState.StartFolder);
  water::OutletQualitySheet s = q.Sheet();
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  auto organicsText = [&](double v) {
    const std::string text = fmt(v / state_.UnitSystem.Organics, "#0.00");
    return v == 1 ? "<=" + text : text;
  };
  core::StepGuard steps(context_.Ui.Skips());
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    s.Sample[sample_row::Conductivity].Unit = "µmhos";
    s.Sample[sample_row::Silica].Unit = "ppm";
    s.Sample[sample_row::Sodium].Unit = "ppm";
    s.Sample[sample_row::Organics].Unit = "ppm TOC";
  }
  // The required end-point conductivity raised to 1.25 times the average shown where it is
  // lower: the figure of this pop-up only, the requirement itself stays as entered.
  auto endPoint = [&] {
    const double average = core::ParseNumber(s.Sample[sample_row::Conductivity].Average, seps);
    double end = spec.EndConductivity;
    // With an average of 2, an entered end point of 2 is raised to 2.5, while an entered 3 stays
    // because 3 / 1.25 is above 2. The average must be on the sheet before this runs.
    if (!(end / 1.25 > average)) end = 1.25 * average;
    s.Sample[sample_row::Conductivity].EndPoint = fmt(end, end > 1 ? "#0.0" : "#0.00");
    return end;
  };
  auto sodium = [&](double end) {
    // One call produces the average and the end-point sodium. It takes the end conductivity
    // returned by endPoint, so the sodium fits the raised figure and not the entered one.
    Estimates.CalcOutletSodium(end);
    s.Sample[sample_row::Sodium].Average = SodiumText(Estimates.OutletSodium, seps);
    s.Sample[sample_row::Sodium].EndPoint = SodiumText(Estimates.EndPointSodium, seps);
  };

  if (c.AnionLayout == core::anion_layout::Wba || c.PolishLayout > core::polish_layout::Sac) {
    s.Caption = "Estimated DI water quality after WBA";
    double ph = 0;
    // The pH is worked out in its own step and its success remembered, so that a failure leaves
    // the pH cell alone instead of showing the initial 0.
    const bool phKnown = steps.Run([&] { ph = PhBehindWba(Estimates.OutletCo2()); });
    Estimates.CalcOutletOrganicsWba();
    s.Sample[sample_row::Organics].Average = organicsText(Estimates.OutletOrganicsWba);
    s.Sample[sample_row::Silica].Average = fmt(w.Silica, "##0.0");
    s.Sample[sample_row::Silica].EndPoint = fmt(w.Silica, "##0.0");
    if (phKnown) s.Sample[sample_row::Ph].Average = fmt(ph, "#0.0");
    steps.Run([&] { s.Sample[sample_row::Conductivity].Average = fmt(Estimates.CationSideConductivity(), "##0.00"); });
    sodium(endPoint());
  } else {
    s.Caption = "Estimated DI water quality after SBA";
    steps.Run([&] {
      const double ph = process == P::DiPolishing
                            ? core::CalcPhFromCausticLeakage(LeakCorrelation(spec.AvgConductivity))
                            : core::CalcPhFromCausticLeakage(model::NaLeak(context_.Slots.Sac));
      s.Sample[sample_row::Ph].Average = fmt(ph, "#0.0");
    });
    // DI polishing shows the entered averages and the feed organics. No floors are applied to them
    // and no end-point figures are written.
    if (process == P::DiPolishing) {
      s.Caption = "Water quality after SBA";
      s.Sample[sample_row::Ph].Caption = "Estimated pH";
      s.Sample[sample_row::Conductivity].Average = fmt(spec.AvgConductivity, "#0.00");
      s.Sample[sample_row::Silica].Average = fmt(spec.AvgSilica, "#0.000");
      steps.Run(
          [&] { s.Sample[sample_row::Sodium].Average = fmt(LeakCorrelation(spec.AvgConductivity) / 1000, "#0.000"); });
      s.Sample[sample_row::Organics].Average = fmt(w.OrganicsPolar / state_.UnitSystem.Organics, "#0.00");
    } else {
      const double cond = Estimates.CationSideConductivity();
      steps.Run([&] { s.Sample[sample_row::Silica].Average = fmt(model::LeakSBA(context_.Slots.Sba), "#0.000"); });
      s.Sample[sample_row::Conductivity].Average = fmt(cond, cond >= 10 ? "##0.0" : "#0.00");
      if (!core::IsSet(state_.RunState.Unlocked)) {
        if (core::ParseNumber(s.Sample[sample_row::Conductivity].Average, seps) < 0.25)
          s.Sample[sample_row::Conductivity].Average = fmt(0.25, "#0.00");
        if (static_cast<float>(core::ParseNumber(s.Sample[sample_row::Silica].Average, seps)) < silicaFloor) {
          s.Sample[sample_row::Silica].Average = fmt(silicaFloor, "0.000");
        }
      }
      // Must follow the floors, because the end point is built on the shown average: an average
      // lifted to 0.25 gives an end point of at least 0.3125, shown as 0.31.
      const double end = endPoint();
      if (w.Silica > 0.05) s.Sample[sample_row::Silica].EndPoint = fmt(spec.EndSilica, "0.00");
      sodium(end);
      Estimates.CalcOutletOrganicsAnion();
      s.Sample[sample_row::Organics].Average = organicsText(Estimates.OutletOrganicsAnion);
    }
  }
  if (!(OrganicsCellValue(s.Sample[sample_row::Organics].Average, seps) > 0))
    s.Sample[sample_row::Organics].Average = "";
  q.Put(s);
  q.ShowPopup();
}

}  // namespace plz::results
