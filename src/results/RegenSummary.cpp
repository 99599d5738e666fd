/*
 * Builds the regeneration summary from the rows of the flow sheet, the design records and the
 * stored register values. Figures travel as text: each step writes its result into a cell, and
 * later steps parse these cells back, so the steps must keep their order. A computing pass fills
 * times, waters and balance and then the consumptions; a repeated pass redoes the consumptions
 * only, and a loaded pass touches no figure but renews captions and units. The sheet is updated in
 * place and carries state from one pass to the next. Display rounding is a separate last step over
 * the cells.
 */
#include "results/RegenSummary.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "results/RegenFormat.h"

namespace plz::results {

namespace {

namespace col = regen_col;
namespace rv = core::StoRegVa;
namespace tcell = summary_time;
namespace bcell = summary_balance;
namespace cap = summary_caption;

// The captions the window is designed with.
void DesignTexts(RegenSummarySheet& v) {
  // The position is the caption index: entry 4 is DeminWater, entry 12 AcidToNeutralise. The loop
  // below reads summary_caption::Count entries, so the list must never be shorter than that.
  const char* times[] = {"Cation regeneration time",
                         "Anion regeneration time",
                         "Rinse recycling at ",
                         "Total regeneration time (1)",
                         "Demineralised water",
                         "Decationized water",
                         "Filtered raw water",
                         "Total water ",
                         "NaOH consumption as 30%",
                         "Service water ",
                         "Acid consumption as 30%",
                         "",
                         "Acid amount to neutral",
                         "NaOH amount to neutral",
                         "Water",
                         "Chemicals",
                         "Scavenger regeneration time"};
  for (int i = 0; i < summary_caption::Count; ++i) v.Captions[i] = times[i];
  // The metric units. The fourth time unit is hours because the total time, cell 3, is the one
  // time not shown in minutes.
  v.TimeUnits = {"mn", "mn", "mn", "hours", "mn"};
  v.WaterUnits = {"m3", "m3", "m3", "m3"};
  v.ConsumptionUnits = {"liters", "kg", "liters", "kg"};
  v.BalanceUnits = {"eq", "eq", "eq", "eq", "eq", "eq", "Kg 100%", "kg 100%", "liters 35%", "liters 50%"};
}

// Works for one call: it holds references to the inputs, the flow sheet and the result sheet, so
// all three must outlive it.
class Summary {
 public:
  Summary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, RegenSummarySheet& v)
      : in_(in), sheet_(sheet), v_(v), u_(in.Units) {}

  void Run(SummaryPass pass) {
    if (pass == SummaryPass::Computing) {
      if (core::scavenger::IsPlaced(in_.Plant.ScavengerPos)) Scavenger();
      Times();
      Waters();
      Balance();
    }
    // Must follow Balance, which works out the amounts to neutralise that are turned into volumes
    // here.
    if (pass != SummaryPass::Loaded) Consumptions();
    // The saved water figures hold the blocking water: their captions and note say so again.
    if (pass == SummaryPass::Loaded) {
      BlockCaptions();
      if (core::scavenger::IsPlaced(in_.Plant.ScavengerPos)) ScavengerCaptions();
    }
    Captions();
  }

 private:
  // T and P must use the same separators, since cells written by T are read back by P within the
  // same pass.
  std::string T(double x) const { return core::DoubleText(core::Checked(x), in_.Seps); }
  double P(const std::string& s) const { return core::ParseNumber(s, in_.Seps); }
  double Duration(int row) const { return P(sheet_(row, col::Duration)); }
  bool Metric() const { return core::IsSet(u_.Metric); }
  // A failing cell is left as it stands.
  void Try(const std::function<void()>& step) { core::SkipOnFailure(Skips(), step); }
  // Without a caller's log the failures go to a log that ends with this object, so nobody sees
  // them, but the remaining cells are still filled.
  core::SkipLog& Skips() { return in_.Skips ? *in_.Skips : ownSkips_; }

  void Scavenger() {
    double time = 0, water = 0;
    for (int r = 21; r <= 24; ++r) {
      time += Duration(r);
      water += P(sheet_(r, col::Volume));
    }
    v_.Times[tcell::ScavengerTime] = T(time);
    v_.Times[tcell::ScavengerWater] = T(water);
    ScavengerCaptions();
  }

  void ScavengerCaptions() {
    v_.Captions[cap::DeminWater] = "demineralized water (2)";
    v_.ScavengerNote = true;
  }

  void Times() {
    double cation = 0, anion = 0;
    for (int r = 0; r <= 9; ++r) {
      // Row 6 is left out of the cation time, and row 14 of the anion time below, although Waters
      // counts the volumes of both.
      if (r != 6) cation += Duration(r);
    }
    // The second caustic injection is an anion step too.
    for (int r = 10; r <= 17; ++r) {
      if (r != 14) anion += Duration(r);
    }
    anion += Duration(25);
    v_.Times[tcell::CationTime] = T(cation);
    v_.Times[tcell::AnionTime] = T(anion);
    if (in_.Regen.RinseMode == core::rinse::Recycled) {
      Try([&] {
        const double designed = in_.RecycleTime ? *in_.RecycleTime : 0;
        // A custom time of 0 means none was given: custom 0 with a designed 12 shows 12, custom 20
        // shows 20.
        v_.Times[tcell::RecyclingTime] = T(in_.CustomRecyclingTime != 0 ? in_.CustomRecyclingTime : designed);
      });
    }
    // The recycling time is read back from its cell, so the step above has to come first.
    const double total = TotalRegenMinutes(cation, anion, P(v_.Times[tcell::RecyclingTime]), in_.Regen.RegenMode);
    v_.Times[tcell::TotalTime] = T(core::RoundUpToQuarterHour(total));
  }

  void Waters() {
    double raw = 0, demin = 0, decat = 0;
    // The kind is matched as exact text; a row with another kind or none adds to no total.
    auto add = [&](int r) {
      const std::string& kind = sheet_(r, col::WaterKind);
      const double volume = P(sheet_(r, col::Volume));
      if (kind == "Raw") raw += volume;
      if (kind == "Demin") demin += volume;
      if (kind == "Decat") decat += volume;
    };
    for (int r = 0; r <= 17; ++r) add(r);
    add(25);  // the second caustic injection uses its own water, counted in no other row
    raw += in_.R[rv::BlockWaterVolumeCation];
    decat += in_.R[rv::BlockWaterVolumeAnion];
    BlockCaptions();
    v_.Times[tcell::RawWater] = T(raw);
    v_.Times[tcell::DecatWater] = T(decat);
    // With a scavenger placed, the stored figure replaces the demineralised sum of the rows. The
    // total uses the same figure, so it stays the sum of the three waters shown: 30 raw, 12
    // decationized and 18 demineralised give 60.
    const double deminFigure = core::scavenger::IsPlaced(in_.Plant.ScavengerPos) ? in_.R[rv::LineGrossAddition] : demin;
    v_.Times[tcell::DeminWater] = T(deminFigure);
    v_.Times[tcell::TotalWater] = T(raw + decat + deminFigure);
  }

  // Only sets notes and captions and never clears them, so a sheet used again for another plant
  // keeps the earlier ones.
  void BlockCaptions() {
    if (in_.Plant.CationRegenSys == core::regen::WaterBlock) {
      v_.BlockNote = true;
      v_.Captions[cap::RawWater] = "Filtered Raw water (3)";
    }
    if (in_.Plant.AnionRegenSys == core::regen::WaterBlock) {
      v_.BlockNote = true;
      v_.Captions[cap::DecatWater] = "Decationized water (3)";
    }
  }

  void Balance() {
    const bool fresh = in_.DesignType == core::design_type::NewPlant;
    const int cl = in_.Plant.CationLayout;
    const int al = in_.Plant.AnionLayout;
    double acid = 0, caustic = 0;
    // A new plant takes its chemical amounts from the design records, any other design type from
    // the Rvp records. On the anion side, a layout that is neither a train nor Sba reads the WBA
    // record.
    if (fresh) {
      acid = core::layout::IsTrain(cl) ? in_.CationTrain.AcidAmount : in_.Sac.RegenerantAmount;
      caustic = core::layout::IsTrain(al)
                    ? in_.AnionTrain.CausticAmount
                    : (al == core::anion_layout::Sba ? in_.Sba.RegenerantAmount : in_.Wba.RegenerantAmount);
    } else {
      acid = core::layout::IsTrain(cl) ? in_.CationTrainRvp.AcidAmount : in_.SacRvp.RegenerantAmount;
      caustic = core::layout::IsTrain(al)
                    ? in_.AnionTrainRvp.CausticAmount
                    : (al == core::anion_layout::Sba ? in_.SbaRvp.RegenerantAmount : in_.WbaRvp.RegenerantAmount);
    }
    const design::NeutralBalance& b = in_.Balance;
    // Every salinity, chemical and excess figure is divided by this same factor, which keeps them
    // comparable when they are subtracted below.
    const double kilo = u_.KiloUs;
    Try([&] { v_.Balance[bcell::CationSalinity] = T(b.CationSalinity / kilo); });
    // The factor 1000 brings the amount to the unit of the equivalent weight: 73 at a weight of
    // 36.5 gives 2000 with a kilo of 1.
    Try([&] { v_.Balance[bcell::AcidUsed] = T(core::CheckedDiv(acid * 1000, b.AcidEqWeight) / kilo); });
    // Reads the two cells above. If one of them failed, its earlier text enters the subtraction.
    Try([&] {
      v_.Balance[bcell::ExcessAcid] = T(P(v_.Balance[bcell::AcidUsed]) - P(v_.Balance[bcell::CationSalinity]));
    });
    Try([&] { v_.Balance[bcell::AnionSalinity] = T(b.AnionSalinity / kilo); });
    Try([&] { v_.Balance[bcell::CausticUsed] = T(core::CheckedDiv(caustic * 1000, b.NaOHEqWeight) / kilo); });
    Try([&] { v_.Balance[bcell::ExcessAlkalinity] = T(b.ExcessCaustic / kilo); });
    // Excesses equal to the last digits of their text balance each other: nothing to neutralise,
    // not a residue of the subtraction shown as "0.0000".
    auto surplus = [&](int of, int against) {
      const double a = P(v_.Balance[of]), b2 = P(v_.Balance[against]);
      const double d = a - b2;
      return std::fabs(d) <= 1e-9 * std::max(std::fabs(a), std::fabs(b2)) ? 0.0 : d;
    };
    // The two amounts have opposite signs, or are both zero. Excess acid 120 against alkalinity 70
    // calls for caustic worth 50; the acid amount comes out negative and is set to "0" below.
    Try([&] {
      v_.Balance[bcell::CausticToNeutralise] =
          T(surplus(bcell::ExcessAcid, bcell::ExcessAlkalinity) * b.NaOHEqWeight / u_.ResinVolume);
    });
    Try([&] {
      v_.Balance[bcell::AcidToNeutralise] =
          T(surplus(bcell::ExcessAlkalinity, bcell::ExcessAcid) * b.AcidEqWeight / u_.ResinVolume);
    });
    for (int i : {bcell::CausticToNeutralise, bcell::AcidToNeutralise}) {
      if (P(v_.Balance[i]) < 0) v_.Balance[i] = "0";
    }
    // Taken after the negative amounts are cleared and before any display rounding, so a repeated
    // pass starts from the full figures.
    v_.CausticToNeutraliseAmount = P(v_.Balance[bcell::CausticToNeutralise]);
    v_.AcidToNeutraliseAmount = P(v_.Balance[bcell::AcidToNeutralise]);
    if (fresh) {
      v_.BalanceUnits[7] = Metric() ? "kg 100%" : "lbs 100%";
    } else {
      const double cation =
          core::PickSmallerNonZero(in_.R[rv::SacRegenIntervalExisting], in_.R[rv::WacRegenIntervalExisting]);
      const double anion =
          core::PickSmallerNonZero(in_.R[rv::SbaRegenIntervalExisting], in_.R[rv::WbaRegenIntervalExisting]);
      const double diff = std::fabs(cation - anion);
      // Both limits must be passed. Intervals 100 and 96 differ by 4, not above 5, and count as
      // balanced; 100 and 94 differ by 6, above 5 and 2.82, and set the flag. A zero on one side
      // only sets it too.
      v_.Unbalanced = diff > 0.05 * cation && diff > 0.03 * anion;
    }
  }

  double AcidConcentration() const {
    // Any acid type other than Hcl counts as sulphuric. AcidName makes the same test, and the two
    // must agree or a caption would pair one acid with the other's concentration.
    return in_.Plant.AcidType != core::acid::Hcl ? in_.Regen.H2so4Conc : in_.Regen.HclConc;
  }
  const char* AcidName() const { return in_.Plant.AcidType != core::acid::Hcl ? "H2SO4" : "HCl"; }

  void Consumptions() {
    const int cl = in_.Plant.CationLayout;
    const int al = in_.Plant.AnionLayout;
    // Column 0 serves a Wac layout, 2 a Sac layout and 1 any other. The amount is parsed from the
    // text shown in the performance results, so it is only as precise as that text.
    const double a =
        P(in_.ChemicalAmount[cl == core::cation_layout::Wac ? 0 : (cl == core::cation_layout::Sac ? 2 : 1)]);
    const double perVolume = u_.Mass * u_.ResinVolume;
    const double c = AcidConcentration();
    Try([&] {
      v_.Balance[bcell::AcidConsumption] = T(core::CheckedDiv(a * perVolume, in_.Regen.AcidStrength) * u_.WaterVolume);
    });
    v_.Captions[cap::AcidConsumption] = std::string(AcidName()) + " consumption as " + T(c) + " %";
    // Pure chemical divided by its share in the commercial product: 100 at 32 % gives 312.5.
    Try([&] { v_.Balance[bcell::AcidConsumptionMass] = T(core::CheckedDiv(a, c / 100)); });
    // From the amounts as computed: a repeated pass finds their cells rounded by the first one.
    const double acidToNeutralise = v_.AcidToNeutraliseAmount.value_or(P(v_.Balance[bcell::AcidToNeutralise]));
    const double causticToNeutralise = v_.CausticToNeutraliseAmount.value_or(P(v_.Balance[bcell::CausticToNeutralise]));
    Try([&] {
      v_.Balance[bcell::AcidToNeutraliseVolume] =
          T(core::CheckedDiv(acidToNeutralise * perVolume, in_.Regen.AcidStrength) * u_.WaterVolume);
    });
    Try([&] {
      v_.Balance[bcell::CausticToNeutraliseVolume] =
          T(core::CheckedDiv(causticToNeutralise * perVolume, in_.Regen.NaohStrength) * u_.WaterVolume);
    });
    // Columns 3, 4 and 5 mirror the acid side: Wba, any other layout, Sba.
    const double n = P(in_.ChemicalAmount[al == core::anion_layout::Wba ? 3 : (al == core::anion_layout::Sba ? 5 : 4)]);
    Try([&] {
      v_.Balance[bcell::CausticConsumption] =
          T(core::CheckedDiv(n * perVolume, in_.Regen.NaohStrength) * u_.WaterVolume);
    });
    Try([&] { v_.Balance[bcell::CausticConsumptionMass] = T(core::CheckedDiv(n, in_.Regen.NaohConc / 100)); });
    v_.Captions[cap::AcidToNeutralise] =
        in_.Plant.AcidType == core::acid::Hcl ? "HCl amount to neutral" : "H2SO4 amount to neutral";
    // At exactly 100 % both caustic volumes are blanked and the mass stays. This must come after
    // the steps above, which would fill the cells again.
    if (in_.Regen.NaohConc == 100)
      v_.Balance[bcell::CausticToNeutraliseVolume] = v_.Balance[bcell::CausticConsumption] = "";
  }

  void Captions() {
    // Only the US texts are written here; metric relies on those the sheet was constructed with,
    // so a sheet once switched to US units does not return to metric by itself.
    if (!Metric()) {
      v_.WaterUnits = {"gals", "gals", "gals", "gals"};
      v_.BalanceUnits[6] = "lbs 100%";
      for (int i = 0; i <= 5; ++i) v_.BalanceUnits[i] = "kgr.";
      v_.ConsumptionUnits = {"gals", "lbs", "gals", "lbs"};
      v_.CaCO3Headings = true;
    }
    v_.Captions[cap::RecyclingTime] = "Rinse recycling at " + in_.GrossFlowSac + (Metric() ? " m3/h" : " gpm");
    v_.Captions[cap::AcidToNeutralise] =
        in_.Plant.AcidType == core::acid::Hcl ? "HCl amount to neutral" : "H2SO4 amount to neutral";
    const double c = AcidConcentration();
    v_.Captions[cap::AcidConsumption] = std::string(AcidName()) + " consumption as " + T(c) + " %";
    v_.Captions[cap::CausticConsumption] = "NaOH consumption as " + T(in_.Regen.NaohConc) + " %";
    // Units 7 to 9 are written for both unit systems, and 8 and 9 carry the concentration, so they
    // follow a change of it on every pass.
    v_.BalanceUnits[8] = std::string(Metric() ? "liters " : "gals ") + T(c) + " %";
    v_.BalanceUnits[7] = Metric() ? "kg 100%" : "lbs 100%";
    v_.BalanceUnits[9] = std::string(Metric() ? "liters " : "gals ") + T(in_.Regen.NaohConc) + " %";
  }

  const RegenSummaryInputs& in_;
  const RegenFlowSheetView& sheet_;
  RegenSummarySheet& v_;
  const core::UnitSystem& u_;
  core::SkipLog ownSkips_;  // when the caller gives no log
};

}  // namespace

RegenSummarySheet::RegenSummarySheet() { DesignTexts(*this); }

// With cation 100, anion 80 and recycling 20, a nonzero mode gives 200 and mode 0 gives 120.
double TotalRegenMinutes(double cation, double anion, double recycling, std::int16_t regenMode) {
  // The recycling, not the anion rinse: the anion time holds its rinse already, and a recycled
  // rinse shows no rinse row; the edit of the recycling time adds it the same way.
  return regenMode != 0 ? recycling + anion + cation : recycling + (cation > anion ? cation : anion);
}

// A repeated or loaded pass expects in v the figures of an earlier one, as it fills only part of
// the sheet or none of its cells.
void ComputeRegenSummary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, SummaryPass pass,
                         RegenSummarySheet& v) {
  Summary(in, sheet, v).Run(pass);
}

// Replaces the full figures by rounded text, so it belongs after the pass. The two stored amounts
// to neutralise are left alone, and a repeated pass writes its consumption cells unrounded again,
// so they need this step once more.
void FormatBalanceLabels(RegenSummarySheet& v, const core::NumberSeparators& seps) {
  for (std::string& s : v.Times) s = FormatRegenCell(s, false, seps);
  for (std::string& s : v.Balance) s = FormatRegenCell(s, false, seps);
}

}  // namespace plz::results
