#include "results/RegenSummary.h"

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

// The captions the window is designed with.
void DesignTexts(RegenSummaryView& v) {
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
  for (int i = 0; i < 17; ++i) v.Label6[i] = times[i];
  v.Label12 = {"mn", "mn", "mn", "hours", "mn"};
  v.Label7 = {"m3", "m3", "m3", "m3"};
  v.Label9 = {"liters", "kg", "liters", "kg"};
  v.Label3 = {"eq", "eq", "eq", "eq", "eq", "eq", "Kg 100%", "kg 100%", "liters 35%", "liters 50%"};
}

class Summary {
 public:
  Summary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, RegenSummaryView& v)
      : in_(in), sheet_(sheet), v_(v), u_(in.Units) {}

  void Run(SummaryPass pass) {
    if (pass == SummaryPass::Computing) {
      if (in_.Plant.ScavengerPos > 0) Scavenger();
      Times();
      Waters();
      Balance();
    }
    if (pass != SummaryPass::Loaded) Consumptions();
    Captions();
  }

 private:
  std::string T(double x) const { return core::DoubleText(core::Checked(x), in_.Seps); }
  double P(const std::string& s) const { return core::ParseNumber(s, in_.Seps); }
  double Duration(int row) const { return P(sheet_(row, col::Duration)); }
  bool Metric() const { return core::IsSet(u_.Metric); }
  // A failing cell is left as it stands.
  void Try(const std::function<void()>& step) { core::SkipOnFailure(Skips(), step); }
  core::SkipLog& Skips() { return in_.Skips ? *in_.Skips : ownSkips_; }

  void Scavenger() {
    double time = 0, water = 0;
    for (int r = 21; r <= 24; ++r) {
      time += Duration(r);
      water += P(sheet_(r, col::Volume));
    }
    v_.Label5[8] = T(time);
    v_.Label5[9] = T(water);
    v_.Label6[4] = "demineralized water (2)";
    v_.ScavengerNote = true;
  }

  void Times() {
    double cation = 0, anion = 0;
    for (int r = 0; r <= 9; ++r) {
      if (r != 6) cation += Duration(r);
    }
    // The second caustic injection is an anion step too.
    for (int r = 10; r <= 17; ++r) {
      if (r != 14) anion += Duration(r);
    }
    anion += Duration(25);
    v_.Label5[0] = T(cation);
    v_.Label5[1] = T(anion);
    if (in_.Regen.RinseMode == 1) {
      Try([&] {
        const double designed = in_.RecycleTime ? *in_.RecycleTime : 0;
        v_.Label5[2] = T(in_.CustomRecyclingTime != 0 ? in_.CustomRecyclingTime : designed);
      });
    }
    const double total = TotalRegenMinutes(cation, anion, P(v_.Label5[2]), in_.Regen.RegenMode);
    v_.Label5[3] = T(core::RoundUpToQuarterHour(total));
  }

  void Waters() {
    double raw = 0, demin = 0, decat = 0;
    auto add = [&](int r) {
      const std::string& kind = sheet_(r, col::WaterKind);
      const double volume = P(sheet_(r, col::Volume));
      if (kind == "Raw") raw += volume;
      if (kind == "Demin") demin += volume;
      if (kind == "Decat") decat += volume;
    };
    for (int r = 0; r <= 17; ++r) add(r);
    add(25);
    raw += in_.R[rv::BlockWaterVolumeCation];
    decat += in_.R[rv::BlockWaterVolumeAnion];
    if (in_.Plant.CationRegenSys == core::regen::WaterBlock) {
      v_.BlockNote = true;
      v_.Label6[6] = "Filtered Raw water (3)";
    }
    if (in_.Plant.AnionRegenSys == core::regen::WaterBlock) {
      v_.BlockNote = true;
      v_.Label6[5] = "Decationized water (3)";
    }
    v_.Label5[6] = T(raw);
    v_.Label5[5] = T(decat);
    const double deminFigure = in_.Plant.ScavengerPos > 0 ? in_.R[rv::LineGrossAddition] : demin;
    v_.Label5[4] = T(deminFigure);
    v_.Label5[7] = T(raw + decat + deminFigure);
  }

  void Balance() {
    const bool fresh = in_.DesignType == core::design_type::NewPlant;
    const int cl = in_.Plant.CationLayout;
    const int al = in_.Plant.AnionLayout;
    double acid = 0, caustic = 0;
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
    const double kilo = u_.KiloUs;
    Try([&] { v_.Label2[0] = T(b.CationSalinity / kilo); });
    Try([&] { v_.Label2[1] = T(core::CheckedDiv(acid * 1000, b.AcidEqWeight) / kilo); });
    Try([&] { v_.Label2[2] = T(P(v_.Label2[1]) - P(v_.Label2[0])); });
    Try([&] { v_.Label2[3] = T(b.AnionSalinity / kilo); });
    Try([&] { v_.Label2[4] = T(core::CheckedDiv(caustic * 1000, b.NaOHEqWeight) / kilo); });
    Try([&] { v_.Label2[5] = T(b.ExcessCaustic / kilo); });
    Try([&] { v_.Label2[6] = T((P(v_.Label2[2]) - P(v_.Label2[5])) * b.NaOHEqWeight / u_.ResinVolume); });
    Try([&] { v_.Label2[7] = T((P(v_.Label2[5]) - P(v_.Label2[2])) * b.AcidEqWeight / u_.ResinVolume); });
    for (int i : {6, 7}) {
      if (P(v_.Label2[i]) < 0) v_.Label2[i] = "0";
    }
    if (fresh) {
      v_.Label3[7] = Metric() ? "kg 100%" : "lbs 100%";
    } else {
      const double cation =
          core::PickSmallerNonZero(in_.R[rv::SacRegenIntervalExisting], in_.R[rv::WacRegenIntervalExisting]);
      const double anion =
          core::PickSmallerNonZero(in_.R[rv::SbaRegenIntervalExisting], in_.R[rv::WbaRegenIntervalExisting]);
      const double diff = std::fabs(cation - anion);
      v_.Unbalanced = diff > 0.05 * cation && diff > 0.03 * anion;
    }
  }

  double AcidConcentration() const { return in_.Plant.AcidType != 0 ? in_.Regen.H2so4Conc : in_.Regen.HclConc; }
  const char* AcidName() const { return in_.Plant.AcidType != 0 ? "H2SO4" : "HCl"; }

  void Consumptions() {
    const int cl = in_.Plant.CationLayout;
    const int al = in_.Plant.AnionLayout;
    const double a =
        P(in_.ChemicalAmount[cl == core::cation_layout::Wac ? 0 : (cl == core::cation_layout::Sac ? 2 : 1)]);
    const double perVolume = u_.Mass * u_.ResinVolume;
    const double c = AcidConcentration();
    Try([&] { v_.Label2[10] = T(core::CheckedDiv(a * perVolume, in_.Regen.AcidStrength) * u_.WaterVolume); });
    v_.Label6[10] = std::string(AcidName()) + " consumption as " + T(c) + " %";
    Try([&] { v_.Label2[11] = T(core::CheckedDiv(a, c / 100)); });
    Try([&] {
      v_.Label2[8] = T(core::CheckedDiv(P(v_.Label2[7]) * perVolume, in_.Regen.AcidStrength) * u_.WaterVolume);
    });
    Try([&] {
      v_.Label2[9] = T(core::CheckedDiv(P(v_.Label2[6]) * perVolume, in_.Regen.NaohStrength) * u_.WaterVolume);
    });
    const double n = P(in_.ChemicalAmount[al == core::anion_layout::Wba ? 3 : (al == core::anion_layout::Sba ? 5 : 4)]);
    Try([&] { v_.Label2[12] = T(core::CheckedDiv(n * perVolume, in_.Regen.NaohStrength) * u_.WaterVolume); });
    Try([&] { v_.Label2[13] = T(core::CheckedDiv(n, in_.Regen.NaohConc / 100)); });
    v_.Label6[12] = in_.Plant.AcidType == 0 ? "HCl amount to neutral" : "H2SO4 amount to neutral";
    if (in_.Regen.NaohConc == 100) v_.Label2[9] = v_.Label2[12] = "";
  }

  void Captions() {
    if (!Metric()) {
      v_.Label7 = {"gals", "gals", "gals", "gals"};
      v_.Label3[6] = "lbs 100%";
      for (int i = 0; i <= 5; ++i) v_.Label3[i] = "kgr.";
      v_.Label9 = {"gals", "lbs", "gals", "lbs"};
      v_.CaCO3Headings = true;
    }
    v_.Label6[2] = "Rinse recycling at " + in_.GrossFlowSac + (Metric() ? " m3/h" : " gpm");
    v_.Label6[12] = in_.Plant.AcidType == 0 ? "HCl amount to neutral" : "H2SO4 amount to neutral";
    const double c = AcidConcentration();
    v_.Label6[10] = std::string(AcidName()) + " consumption as " + T(c) + " %";
    v_.Label6[8] = "NaOH consumption as " + T(in_.Regen.NaohConc) + " %";
    v_.Label3[8] = std::string(Metric() ? "liters " : "gals ") + T(c) + " %";
    v_.Label3[7] = Metric() ? "kg 100%" : "lbs 100%";
    v_.Label3[9] = std::string(Metric() ? "liters " : "gals ") + T(in_.Regen.NaohConc) + " %";
  }

  const RegenSummaryInputs& in_;
  const RegenFlowSheetView& sheet_;
  RegenSummaryView& v_;
  const core::UnitSystem& u_;
  core::SkipLog ownSkips_;  // when the caller gives no log
};

}  // namespace

RegenSummaryView::RegenSummaryView() { DesignTexts(*this); }

double TotalRegenMinutes(double cation, double anion, double recycling, std::int16_t regenMode) {
  return regenMode != 0 ? recycling + anion + cation : recycling + (cation > anion ? cation : anion);
}

void ComputeRegenSummary(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet, SummaryPass pass,
                         RegenSummaryView& v) {
  Summary(in, sheet, v).Run(pass);
}

void FormatBalanceLabels(RegenSummaryView& v, const core::NumberSeparators& seps) {
  for (std::string& s : v.Label5) s = FormatRegenCell(s, false, seps);
  for (std::string& s : v.Label2) s = FormatRegenCell(s, false, seps);
}

}  // namespace plz::results
