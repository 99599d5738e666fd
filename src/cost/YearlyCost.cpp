/*
 * Works out the yearly consumption and cost of one design column and writes them into the result
 * rows. RunDesignColumnYear leads: it derives regenerations per day, downtime and regenerations
 * per year, then chemicals and water, and calls ComputeColumnCosts for the money. CostEvaluation
 * carries the figures from step to step, so the order matters. The rows are input as well as
 * output: some steps read back numbers that earlier steps formatted. Each step runs under a guard,
 * and a failure in either of the two deciding steps blanks the column's costs.
 */
#include "cost/YearlyCost.h"

#include <cstdlib>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"

namespace plz::cost {

namespace {

bool Cleaned(std::int16_t system) { return system == core::regen::PackedBed || system == core::regen::Ufd; }
bool Blocked(std::int16_t system) { return system == core::regen::AirBlock || system == core::regen::WaterBlock; }

// Reads the cell's text, so a value written by Put comes back rounded to its pattern.
double Number(const CostRows& rows, int r, int k, const core::NumberSeparators& seps) {
  return core::ParseNumber(rows.Cell(r, k), seps);
}

void Put(CostRows& rows, int r, int k, double value, const char* pattern, const core::NumberSeparators& seps) {
  rows.SetCell(r, k, core::Format(value, pattern, seps));
}

}  // namespace

// The class packs two counts into one number: 12 means 1 cation cleaning and 2 anion cleanings.
Cleanings CleaningsOfClass(int filteredLoadClass) {
  Cleanings c;
  c.Cation = static_cast<int>(core::RoundHalfAwayFromZero(filteredLoadClass / 10.0));
  c.Anion = std::abs(filteredLoadClass % 10);
  return c;
}

void ComputeRegenerationsPerDay(CostEvaluation& eval, const CostRows& rows, const core::NumberSeparators& seps) {
  const double n = Number(rows, row::Lines, eval.Column, seps);
  const double s = eval.LinesInService;
  const double t = eval.RunTime;
  double perDay = 0;
  // With every line in service, a line's cycle is its run plus its regeneration: 2 lines, a run of
  // 20 and a regeneration of 4 give 48 / 24 = 2 a day. More than three lines in service are
  // treated the same way. Otherwise the cycle is a multiple of the run alone: 2 lines with one in
  // service and a run of 12 give 48 / 24 = 2.
  if (n == s || s > 3) perDay = core::CheckedDiv(n * 24, t + eval.RegenDuration);
  else if (n == 2) perDay = core::CheckedDiv(n * 24, 2 * t);
  else perDay = core::CheckedDiv(n * 24, 1.5 * t);
  eval.RegensPerDay = core::ToSingle(perDay);
}

// Needs RegensPerYear, DowntimeDays and CleaningDiWater in the evaluation and the AcidNet and
// NaohNet cells filled. A failed check leaves the evaluation partly updated, so the caller must
// not show its costs.
void ComputeColumnCosts(CostEvaluation& eval, const CostRows& rows, const CostInputs& in) {
  const int k = eval.Column;
  const core::UnitSystem& u = in.Units;
  const double resin = u.ResinVolume, kilo = u.KiloUs, water = u.WaterVolume;
  const double t = in.WaterCost, r = in.Rate;
  const double pa = in.Config.AcidType == core::acid::Hcl ? in.Hcl : in.H2so4;
  const double pc = in.Naoh;
  const double a = Number(rows, row::AcidNet, k, in.Seps);
  const double c = Number(rows, row::NaohNet, k, in.Seps);
  const double R = eval.RegensPerYear;
  // Deionised water is used to make deionised water, so its cost depends on itself. Starting from
  // 0 makes the first pass use an estimate, and the next two passes use the cost found by the pass
  // before.
  eval.DiWaterCost = 0;
  for (int pass = 0; pass < 3; ++pass) {
    eval.AcidCost = core::Checked(R * eval.AcidPerRegen / 1000 * pa);
    eval.NaohCost = core::Checked(R * eval.NaohPerRegen / 1000 * pc);
    double e = 0;
    if (eval.DiWaterCost != 0) {
      e = core::Checked(R * core::CheckedDiv(eval.DiWaterPerRegen, kilo) * eval.DiWaterCost);
    } else {
      const double estimate = t + core::CheckedDiv(0.05, water) * kilo * r * eval.TotalCations;
      const double volume = core::CheckedDiv(R * eval.DiWaterPerRegen + eval.CleaningDiWater, kilo);
      const double chemicals = 1 + core::CheckedDiv(a, resin) * pa / 1000 + core::CheckedDiv(c, resin) * pc / 1000;
      e = core::Checked(estimate * volume * chemicals);
    }
    // The DcWater is priced like the first estimate, but with the smaller 0.02 term and the acid
    // share only. The FrWater below is charged at the plain water cost.
    const double g =
        core::Checked((t + core::CheckedDiv(0.02, water) * kilo * r * eval.TotalCations) *
                      core::CheckedDiv(R * eval.DcWaterPerRegen, kilo) * (1 + core::CheckedDiv(a, resin) * pa / 1000));
    const double f = core::Checked(t * core::CheckedDiv(R * eval.FrWaterPerRegen, kilo));
    eval.ServiceWaterCost = g + e + f;
    eval.RegenCost = core::Checked(2.0 * eval.DowntimeDays * in.ManpowerPerDay * eval.CurrencyRate + eval.NaohCost +
                                   eval.AcidCost + eval.ServiceWaterCost);
    const double resinCost =
        core::Checked(eval.SacVolume * eval.SacPrice + eval.WacVolume * eval.WacPrice + eval.WbaVolume * eval.WbaPrice +
                      eval.SbaVolume * eval.SbaPrice + eval.InertVolume * eval.InertPrice);
    eval.ResinCosts.at(static_cast<std::size_t>(k)) = resinCost;
    // The anion resins are paid twice in ten years, every other resin once.
    eval.TenYearCost = core::Checked(resinCost + eval.WbaVolume * eval.WbaPrice + eval.SbaVolume * eval.SbaPrice +
                                     10 * eval.RegenCost);
    // A tenth of the ten-year cost is spread over the year's net production, then the water cost
    // is added. A ten-year cost of 360 over 72 production units gives 36 / 72 = 0.5 plus the water
    // cost.
    eval.DiWaterCost = core::CheckedDiv(eval.TenYearCost / 10, R * eval.NetThroughput) * kilo + t;
    eval.RegenCosts.at(static_cast<std::size_t>(k)) = eval.RegenCost;
  }
}

// The relative rows are blanked too, although they are not filled here, so no comparison based on
// an older cost remains.
void ClearColumnCosts(CostRows& rows, int column) {
  for (int r : {row::ResinCost, row::RelativeResinCost, row::AcidCost, row::NaohCost, row::WaterCost, row::RegenCost,
                row::RegenCostPerM3, row::TenYearCost, row::ProcessCost, row::RelativeProcessCost, row::RelativeSaving,
                row::DiWaterCost}) {
    rows.SetCell(r, column, "");
  }
}

bool RunDesignColumnYear(CostEvaluation& eval, CostRows& rows, const CostInputs& in, int filteredLoadClass,
                         core::SkipLog& skips) {
  core::StepGuard steps(skips);
  const int k = eval.Column;
  const core::PlantConfig& pc = in.Config;
  const core::UnitSystem& u = in.Units;
  const core::NumberSeparators& seps = in.Seps;
  const Cleanings cl = CleaningsOfClass(filteredLoadClass);
  const double C = cl.Cation, A = cl.Anion;
  const bool blocked = Blocked(pc.CationRegenSys) || Blocked(pc.AnionRegenSys);
  const bool cationCleaned = Cleaned(pc.CationRegenSys), anionCleaned = Cleaned(pc.AnionRegenSys);

  // Regenerations a day kept from an earlier column would cost this one wrongly.
  bool costed = steps.Run([&] { ComputeRegenerationsPerDay(eval, rows, seps); });
  if (blocked) {
    // Two factors of 0.95 turn 2 regenerations a day into 1.805, and each takes a tenth more
    // water. The values are scaled in place, before anything yearly is derived; running again on
    // the same evaluation would raise the water volumes again.
    steps.Run([&] {
      eval.RegensPerDay = eval.RegensPerDay * 0.95f * 0.95f;
      eval.DiWaterPerRegen *= 1.1;
      eval.DcWaterPerRegen *= 1.1;
      eval.FrWaterPerRegen *= 1.1;
    });
  }
  steps.Run([&] { Put(rows, row::RegensPerDay, k, eval.RegensPerDay, "#0.0", seps); });
  steps.Run([&] {
    // Cleared first, then one day per cleaning, doubled when the second bed of a pair is cleaned
    // too, or 1.5 for a plate layout. Class 12 with a cleaned Sac and a fully cleaned WbaSba gives
    // 1 + 4 = 5 days, so 10 for two lines.
    eval.DowntimeDays = 0;
    double days = 0;
    if (cationCleaned) {
      if (pc.CationLayout == core::cation_layout::Sac) days += C;
      else if (pc.CationLayout == core::cation_layout::WacSac) days += Cleaned(pc.WacRegenSys) ? 2 * C : C;
      else if (pc.CationLayout == core::cation_layout::WacSacPlate) days += 1.5 * C;
    }
    if (anionCleaned) {
      if (pc.AnionLayout == core::anion_layout::Sba) days += A;
      else if (pc.AnionLayout == core::anion_layout::WbaSba) days += Cleaned(pc.WbaRegenSys) ? 2 * A : A;
      else if (pc.AnionLayout == core::anion_layout::WbaSbaPlate) days += 1.5 * A;
    }
    eval.DowntimeDays = core::ToSingle(days * eval.Lines);
  });
  // Downtime comes off a year of 350 days: 10 days down at 2 a day leave 680 regenerations.
  steps.Run([&] { eval.RegensPerYear = core::ToSingle((350 - eval.DowntimeDays) * eval.RegensPerDay); });
  const double R = eval.RegensPerYear;
  steps.Run([&] { Put(rows, row::RegensPerYear, k, R, "#,##0", seps); });
  steps.Run([&] {
    // Each cleaning costs two extra regenerations of acid: 680 regenerations and 1 cleaning are
    // charged as 682.
    Put(rows, row::AcidYear, k, (R * eval.AcidPerRegen + 2 * C * eval.AcidPerRegen) / 1000, "###,##0", seps);
  });
  steps.Run([&] {
    Put(rows, row::NaohYear, k, (R * eval.NaohPerRegen + 2 * A * eval.NaohPerRegen) / 1000, "###,##0", seps);
  });
  if (eval.DowntimeDays > 0) {
    const char* net = core::IsSet(u.Metric) ? "###,##0" : "##0.0";
    for (const auto& [target, source] :
         {std::pair{row::AcidNet, row::AcidYear}, std::pair{row::NaohNet, row::NaohYear}}) {
      steps.Run([&, to = target, from = source] {
        // Taken from the yearly cell, so the net figure starts from an amount already rounded to a
        // whole number.
        const double yearly = Number(rows, from, k, seps);
        Put(rows, to, k,
            core::CheckedDiv(core::CheckedDiv(yearly * 1000, R) * u.ResinVolume * u.KiloUs, eval.NetThroughput), net,
            seps);
      });
    }
  }
  steps.Run([&] {
    // Cleaning takes 28 volumes of water per volume of cation resin and 30 per volume of anion
    // resin, for each cleaning of that side. ComputeColumnCosts uses the sum in its first
    // estimate, so this step must come earlier.
    eval.CleaningDiWater = 0;
    double extra = 0;
    if (cationCleaned) extra += C * ((eval.WacVolume + eval.SacVolume) / u.ResinVolume * 28);
    if (anionCleaned) extra += (eval.WbaVolume + eval.SbaVolume) / u.ResinVolume * 30 * A;
    if (cationCleaned || anionCleaned) extra += 2 * C * eval.DiWaterPerRegen;
    eval.CleaningDiWater = core::ToSingle(extra);
  });
  if (blocked) {
    // Replaces the yearly amount written above with one a tenth higher and without the cleaning
    // regenerations. The net rows are already derived and stay as they are.
    steps.Run([&] { Put(rows, row::AcidYear, k, R * eval.AcidPerRegen * 1.1 / 1000, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::NaohYear, k, R * eval.NaohPerRegen * 1.1 / 1000, "###,##0", seps); });
  }
  // The run stands before the && so that it happens even when the regenerations per day failed;
  // costed then stays false.
  costed = steps.Run([&] { ComputeColumnCosts(eval, rows, in); }) && costed;

  const double kilo = u.KiloUs, t = in.WaterCost;
  steps.Run(
      [&] { Put(rows, row::DiYear, k, (eval.CleaningDiWater + R * eval.DiWaterPerRegen) / kilo, "###,##0", seps); });
  steps.Run([&] {
    // Cleaning the anion side adds four regenerations' worth of DcWater; the FrWater below depends
    // on the cation side in the same way.
    const double extra = anionCleaned ? 4 * eval.DcWaterPerRegen : 0.0;
    Put(rows, row::DcYear, k, (extra + R * eval.DcWaterPerRegen) / kilo, "###,##0", seps);
  });
  steps.Run([&] {
    const double extra = cationCleaned ? 4 * eval.FrWaterPerRegen : 0.0;
    Put(rows, row::FrYear, k, (extra + R * eval.FrWaterPerRegen) / kilo, "###,##0", seps);
  });
  if (costed) {
    steps.Run([&] { Put(rows, row::ResinCost, k, eval.ResinCosts.at(static_cast<std::size_t>(k)), "###,##0", seps); });
    steps.Run([&] { Put(rows, row::AcidCost, k, eval.AcidCost, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::NaohCost, k, eval.NaohCost, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::WaterCost, k, eval.ServiceWaterCost, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::RegenCost, k, eval.RegenCost, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::TenYearCost, k, eval.TenYearCost, "###,##0", seps); });
    steps.Run([&] { Put(rows, row::DiWaterCost, k, eval.DiWaterCost, "#0.000", seps); });
    steps.Run([&] { Put(rows, row::ProcessCost, k, eval.DiWaterCost - t, "#0.##0", seps); });
  }
  // Production is no cost, so it is written even for a column without costs. It must precede the
  // cost per volume, which reads this cell back.
  steps.Run([&] { Put(rows, row::Production, k, R * eval.NetThroughput / kilo, "###,##0", seps); });
  // Only the cost rows are blanked; consumption and production stay visible.
  if (!costed) {
    ClearColumnCosts(rows, k);
    return false;
  }
  steps.Run([&] {
    Put(rows, row::RegenCostPerM3, k, core::CheckedDiv(eval.RegenCost, Number(rows, row::Production, k, seps)) + t,
        "##0.##0", seps);
  });
  return true;
}

}  // namespace plz::cost
