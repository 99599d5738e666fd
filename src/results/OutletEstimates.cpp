#include "results/OutletEstimates.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"

namespace plz::results {

namespace R = core::StoRegVa;

double LeakCorrelation(double x) { return core::CheckedExp(0.9908 * core::CheckedLog(x) + 4.5579); }

double OutletEstimates::Litres(double v) const {
  return core::CheckedDiv(v * state_.UnitSystem.ResinVolume, state_.UnitSystem.LitreToFt3);
}

double OutletEstimates::Cubic(double q) const { return core::CheckedDiv(q, state_.UnitSystem.WaterVolume); }

double OutletEstimates::PolarAfterScavenger() const {
  // A plant without a scavenger takes nothing off, whatever an earlier design left.
  const double removal =
      core::scavenger::IsPlaced(state_.PlantConfig.ScavengerPos) ? records_.ScavengerDesign.OrganicsRemoval : 0.0;
  return state_.FeedWater.OrganicsPolar * (100 - removal) / 100;
}

double OutletEstimates::InstalledWba() const {
  const design::ResinVolumesRvp& v = records_.ResinVolumesRvp;
  return state_.PlantConfig.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume;
}

double OutletEstimates::Bounded(double average) const {
  const double withNonPolar = average + state_.FeedWater.OrganicsNonPolar;
  return withNonPolar < 1 ? 1 : withNonPolar;
}

double OutletEstimates::CationSideConductivity() const {
  const bool train = core::layout::IsTrain(state_.PlantConfig.CationLayout);
  if (NewPlant()) return train ? records_.CationTrainDesign.Conductivity : records_.SacDesign.Conductivity;
  return train ? records_.CationTrainRvp.Conductivity : records_.SacRvp.Conductivity;
}

double OutletEstimates::OutletCo2() const {
  const core::FeedWater& f = state_.FeedWater;
  if (state_.PlantInput.DegasifierPos == core::degasifier::None) {
    return core::CheckedDiv(f.MAlkalinity - f.PAlkalinity, state_.UnitSystem.Concentration) * 44 + f.FreeCo2;
  }
  return state_.PlantInput.ResidualCo2;
}

// The averages below sum only the anion records of the layout in use, so that a record left
// from another layout never counts. When the average cannot be worked out (a zero throughput)
// the estimate keeps its last value.
void OutletEstimates::CalcOutletOrganicsAnion() {
  if (state_.FeedWater.OrganicsPolar == 0) return;
  const int layout = state_.PlantConfig.AnionLayout;
  const bool single = layout == core::anion_layout::Wba || layout == core::anion_layout::Sba;
  const bool train = core::layout::IsTrain(layout);
  const bool all = !single && !train;
  const bool useWba = layout == core::anion_layout::Wba || all;
  const bool useSba = layout == core::anion_layout::Sba || all;
  const bool useTrain = train || all;
  const double p = PolarAfterScavenger();
  core::SkipOnFailure(skips_, [&] {
    if (NewPlant()) {
      const double sba = Litres(stores_.ReadRegenValue(R::SbaResinVolume));
      const double wba = Litres(stores_.ReadRegenValue(R::WbaResinVolume));
      OrganicsRetained = (useSba ? records_.SbaDesign.OrganicLoad * sba : 0) +
                         (useWba ? records_.WbaDesign.OrganicLoad * wba : 0) +
                         (useTrain ? records_.AnionTrainDesign.SbaOrganicLoad * sba : 0) +
                         (useTrain ? records_.AnionTrainDesign.WbaOrganicLoad * wba : 0);
      const double run = Cubic(stores_.ReadRegenValue(R::SbaThroughput));
      OrganicsFed = p * run;
      OutletOrganicsAnion = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
      return;
    }
    const design::ResinVolumesRvp& v = records_.ResinVolumesRvp;
    WbaVolumeInPlace = InstalledWba();
    const double separate = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    OrganicsRetained = (useSba ? records_.SbaRvp.OrganicLoad * Litres(v.SbaVolume) : 0) +
                       (useWba ? records_.WbaRvp.OrganicLoad * Litres(WbaVolumeInPlace) : 0) +
                       (useTrain ? records_.AnionTrainRvp.SbaOrganicLoad * Litres(v.SbaVolume) : 0) +
                       (useTrain ? records_.AnionTrainRvp.WbaOrganicLoad * Litres(WbaVolumeInPlace + separate) : 0);
    OrganicsFed = p * (Cubic(records_.SbaRvp.Throughput) + Cubic(records_.AnionTrainRvp.Throughput));
    const double run = Cubic(train ? records_.AnionTrainRvp.Throughput : records_.SbaRvp.Throughput);
    OutletOrganicsAnion = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
  });
}

void OutletEstimates::CalcOutletOrganicsDi() {
  const core::FeedWater& f = state_.FeedWater;
  const core::PlantConfig& c = state_.PlantConfig;
  const bool diWater = state_.RunState.ProcessCode == core::process::DiPolishing;
  if (f.OrganicsPolar == 0 && !diWater) {
    OutletOrganicsDi = 0;
    return;
  }
  core::SkipOnFailure(skips_, [&] {
    if (NewPlant()) {
      const design::PolishDesign& pd = records_.PolishDesign;
      OrganicsRetained = pd.SbaOrganicLoad * Litres(stores_.ReadRegenValue(R::PolishSbaVolume));
      const bool mixedBedLine =
          c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
      const double run =
          mixedBedLine || diWater
              ? Cubic(state_.UnitSystem.MinutesUs * pd.ServiceFlow * state_.PlantInput.PolishRunMb + pd.SepRegenWater)
              : Cubic(pd.GrossThroughput);
      if (c.CationLayout == core::layout::WorkingMixedBed) {
        OrganicsFed = PolarAfterScavenger() * run;
      } else {
        OrganicsFed = (diWater ? f.OrganicsPolar : OutletOrganicsAnion - f.OrganicsNonPolar) * run;
      }
      OutletOrganicsDi = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
      return;
    }
    const design::PolishRvp& pr = records_.PolishRvp;
    OrganicsRetained = pr.SbaOrganicLoad * Litres(pr.SbaVolume);
    const double run = Cubic(pr.AnionRun);
    OrganicsFed = run * f.OrganicsPolar;
    OutletOrganicsDi = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
  });
}

void OutletEstimates::CalcOutletOrganicsWba() {
  if (state_.FeedWater.OrganicsPolar == 0) return;
  core::SkipOnFailure(skips_, [&] {
    if (NewPlant()) {
      const double load = state_.PlantConfig.PolishLayout == core::polish_layout::SacSbaAfterWba
                              ? records_.AnionTrainDesign.WbaOrganicLoad
                              : records_.WbaDesign.OrganicLoad;
      OrganicsRetained = load * Litres(stores_.ReadRegenValue(R::WbaResinVolume));
      const double run = Cubic(stores_.ReadRegenValue(R::WbaThroughput));
      OrganicsFed = PolarAfterScavenger() * run;
      OutletOrganicsWba = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
      return;
    }
    WbaVolumeInPlace = InstalledWba();
    OrganicsRetained = records_.WbaRvp.OrganicLoad * Litres(WbaVolumeInPlace);
    const double run = Cubic(records_.WbaRvp.Throughput);
    OrganicsFed = run * state_.FeedWater.OrganicsPolar;
    OutletOrganicsWba = Bounded(core::CheckedDiv(OrganicsFed - OrganicsRetained, run));
  });
}

double OutletEstimates::LeakCorrelationByLayout(double x) const {
  if (x <= 0) return 0;
  if (state_.PlantConfig.AnionLayout <= core::anion_layout::Wba ||
      state_.PlantConfig.PolishLayout >= core::polish_layout::SacSbaAfterWba) {
    return core::CheckedExp(core::CheckedLog(x) + 6.2146) * 23 / 58.5;
  }
  return LeakCorrelation(x);
}

void OutletEstimates::CalcOutletSodium() { CalcOutletSodium(state_.TreatedWaterSpec.EndConductivity); }

void OutletEstimates::CalcOutletSodium(double endConductivity) {
  double c = 0;
  double k = 0;
  core::SkipOnFailure(skips_, [&] { c = CationSideConductivity(); });
  if (state_.PlantConfig.AnionLayout == core::anion_layout::Wba ||
      state_.PlantConfig.PolishLayout > core::polish_layout::Sac) {
    core::SkipOnFailure(skips_, [&] { k = core::CheckedExp(0.552 * core::CheckedLog(OutletCo2()) + 0.0095); });
  }
  if (c < 0.25) c = 0.25;
  core::SkipOnFailure(skips_, [&] { OutletSodium = LeakCorrelationByLayout(c - k); });
  core::SkipOnFailure(skips_, [&] { EndPointSodium = LeakCorrelationByLayout(endConductivity); });
}

}  // namespace plz::results
