#include <algorithm>
#include <cmath>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "printing/DesignReport.h"

namespace plz::printing {

namespace {

namespace R = core::StoRegVa;

// The sodium (ug/l) that goes with a conductivity x (uS/cm): as sodium chloride behind a line
// without SBA, else as caustic soda. A calculation error for x of 0 or less.
double SodiumFromConductivity(double x, int anionLayout) {
  if (anionLayout <= core::anion_layout::Wba || core::layout::IsMixedBed(anionLayout))
    return core::CheckedExp(core::CheckedLog(x) + 6.2151) * 23 / 58.5;
  return core::CheckedExp(0.9908 * core::CheckedLog(x) + 4.5579);
}

}  // namespace

void DesignReport::EstimateOutletQuality() {
  EstimateOutletQuality(env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{}, true);
}

results::SavedOutletFigures DesignReport::OutletFiguresToSave() {
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const PrintJob kept = env_.Job;
  results::SavedOutletFigures figures;
  // Saved results shown give their own figures again.
  const results::SavedOutletFigures saved = env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{};
  EstimateOutletQuality(saved, false);
  const PrintJob& job = env_.Job;
  if (Process() != core::process::DiPolishing) figures.Conductivity = job.EstimatedConductivity;
  figures.SbaOrganics = job.EstimatedSbaOrganics;
  figures.WbaOrganics = job.EstimatedWbaOrganics;
  figures.PolishOrganics = job.EstimatedPolishOrganics;
  figures.SilicaLeak = saved.SilicaLeak ? saved.SilicaLeak : (env_.SbaSilicaLeak ? env_.SbaSilicaLeak() : std::nullopt);
  figures.WbaArea = saved.WbaArea;
  if (!figures.WbaArea && c.AnionLayout == core::anion_layout::WbaSba) {
    figures.WbaArea = s.RunState.DesignType == core::design_type::NewPlant
                          ? env_.Records.AnionTrainDesign.WbaVesselArea
                          : env_.Stores.ReadSizeValue(core::StoSizVa::WbaArea);
  }
  figures.ThoroughfareNaoh = saved.ThoroughfareNaoh;
  const bool newPlant = s.RunState.DesignType == core::design_type::NewPlant;
  // The end-of-run conductivity and silica are those the design worked to: a SAC that cannot
  // reach the requirement raises the conductivity, an SBA that cannot reach it raises the silica
  // (an existing plant's prediction takes the place of the requirement), and the reopened project
  // holds only the typed requirement.
  if (!core::IsPolishingProcess(Process()) || !newPlant) {
    figures.EndConductivity = saved.EndConductivity.value_or(s.TreatedWaterSpec.EndConductivity);
    figures.EndSilica = saved.EndSilica.value_or(s.TreatedWaterSpec.EndSilica);
  }
  // A new plant's SBA base volume comes from a regeneration record the reopened project does not
  // have: it is kept as for an existing plant.
  figures.SbaBaseVolume = saved.SbaBaseVolume;
  if (!figures.SbaBaseVolume && core::IsSet(c.AnionOhForm)) {
    const double sba =
        newPlant ? env_.Stores.ReadRegenValue(R::SbaResinVolume) : env_.Records.ResinVolumesRvp.SbaVolume;
    figures.SbaBaseVolume = static_cast<double>(s.UnitSystem.ResinVolume) * sba;
  }
  // A polishing line runs no regeneration of a line in front, which alone gives this record.
  const bool regenerated = !core::IsPolishingProcess(Process());
  if (const double naoh = env_.Stores.ReadRegenValue(R::ThoroughfareNaoh);
      regenerated && !figures.ThoroughfareNaoh && naoh != 0)
    figures.ThoroughfareNaoh = naoh;
  if (figures.WbaArea == 0.0) figures.WbaArea.reset();
  // The flow sheet's rows of the second and third acid steps and the acid flow of each step come
  // from regeneration records the reopened project does not have.
  figures.AcidStep2Concentration = saved.AcidStep2Concentration;
  figures.AcidStep3Concentration = saved.AcidStep3Concentration;
  figures.AcidStepSacVolume = saved.AcidStepSacVolume;
  figures.AcidStepBasis = saved.AcidStepBasis;
  if (c.AcidType == core::acid::SulfuricStepwise && regenerated && !figures.AcidStepBasis) {
    figures.AcidStep2Concentration = env_.Stores.ReadRegenValue(R::AcidStep2Concentration);
    figures.AcidStep3Concentration = env_.Stores.ReadRegenValue(R::AcidStep3Concentration);
    figures.AcidStepSacVolume =
        newPlant ? env_.Stores.ReadRegenValue(R::SacResinVolume) : env_.Records.ResinVolumesRvp.SacVolume;
    figures.AcidStepBasis = env_.Stores.ReadRegenValue(R::AcidBasisVolume);
  }
  env_.Job = kept;
  return figures;
}

// Every estimate is worked out on its own from this print's design: one that fails (a zero
// throughput, the logarithm of a conductivity of 0) stays empty and prints nothing, and none
// keeps a value of an earlier print. The figures that need the calculation's records come from
// the saved results when these are shown and saved them.
void DesignReport::EstimateOutletQuality(const results::SavedOutletFigures& saved, bool polishSodium) {
  PrintJob& job = env_.Job;
  job.EstimatedConductivity.reset();
  job.EstimatedSodium.reset();
  job.EstimatedSodiumEnd.reset();
  job.EstimatedPolishSodium.reset();
  job.EstimatedPh.reset();
  job.EstimatedPhEnd.reset();
  job.EstimatedSbaOrganics.reset();
  job.EstimatedWbaOrganics.reset();
  job.EstimatedPolishOrganics.reset();

  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::FeedWater& f = s.FeedWater;
  const core::UnitSystem& u = s.UnitSystem;
  const design::DesignRecords& rec = env_.Records;
  const bool newPlant = s.RunState.DesignType == core::design_type::NewPlant;
  const bool di = Process() == core::process::DiPolishing;
  auto step = [&](const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); };
  auto litres = [&](double v) { return core::CheckedDiv(u.ResinVolume * v, u.LitreToFt3); };
  auto cubic = [&](double q) { return core::CheckedDiv(q, u.WaterVolume); };
  auto floor1 = [](double v) { return v < 1 ? 1.0 : v; };
  const double polarAfterScavenger = (100 - rec.ScavengerDesign.OrganicsRemoval) * f.OrganicsPolar / 100;

  // The required conductivity after polishing: for DI-water polishing as for the others.
  if (polishSodium && (core::layout::HasStage(c.PolishLayout) || di)) {
    step([&] { job.EstimatedPolishSodium = SodiumFromConductivity(Parse(quality_.PolishingData[7]), c.AnionLayout); });
  }
  if (!di) {
    const bool train = core::layout::IsTrain(c.CationLayout);
    double conductivity = newPlant ? (train ? rec.CationTrainDesign.Conductivity : rec.SacDesign.Conductivity)
                                   : (train ? rec.CationTrainRvp.Conductivity : rec.SacRvp.Conductivity);
    if (saved.Conductivity) conductivity = *saved.Conductivity;
    if (conductivity < 0.25) conductivity = 0.25;
    job.EstimatedConductivity = conductivity;
    const double end = saved.EndConductivity.value_or(s.TreatedWaterSpec.EndConductivity);
    step([&] { job.EstimatedSodiumEnd = SodiumFromConductivity(end, c.AnionLayout); });
    if (c.AnionLayout == core::anion_layout::Wba) {
      double co2 = 0;
      step([&] {
        co2 = s.PlantInput.DegasifierPos == core::degasifier::None
                  ? core::CheckedDiv(f.MAlkalinity - f.PAlkalinity, u.Concentration) * 44 + f.FreeCo2
                  : s.PlantInput.ResidualCo2;
        const double ph = 7.177 - 0.294 * core::CheckedLog(co2);
        job.EstimatedPh = std::clamp(ph, 5.5, 7.0);
      });
      // When the carbon dioxide alone gives the conductivity, no sodium is left to estimate.
      step([&] {
        const double fromCo2 = core::CheckedExp(0.552 * core::CheckedLog(co2) + 0.0095);
        job.EstimatedSodium = SodiumFromConductivity(conductivity - fromCo2, c.AnionLayout);
      });
    } else {
      step([&] { job.EstimatedSodium = SodiumFromConductivity(conductivity, c.AnionLayout); });
      if (job.EstimatedSodium) step([&] { job.EstimatedPh = core::CalcPhFromCausticLeakage(*job.EstimatedSodium); });
      if (job.EstimatedSodiumEnd) {
        step([&] { job.EstimatedPhEnd = core::CalcPhFromCausticLeakage(*job.EstimatedSodiumEnd); });
      }
    }
    if (c.AnionLayout == core::anion_layout::Wba && saved.WbaOrganics) {
      job.EstimatedWbaOrganics = saved.WbaOrganics;
    } else if (c.AnionLayout == core::anion_layout::Wba) {
      // Organics after a WBA alone; without polar organics only the non-polar ones pass.
      step([&] {
        double average = 0;
        if (f.OrganicsPolar != 0) {
          double run = 0, fed = 0, taken = 0;
          if (newPlant) {
            run = cubic(env_.Stores.ReadRegenValue(R::WbaThroughput));
            fed = polarAfterScavenger * run;
            const double load = c.PolishLayout == core::polish_layout::SacSbaAfterWba
                                    ? rec.AnionTrainDesign.WbaOrganicLoad
                                    : rec.WbaDesign.OrganicLoad;
            taken = litres(env_.Stores.ReadRegenValue(R::WbaResinVolume)) * load;
          } else {
            const double wba = c.WbaRegenSys == core::regen::CoFlow ? rec.ResinVolumesRvp.WbaVolumeCoFlow
                                                                    : rec.ResinVolumesRvp.WbaVolume;
            run = cubic(rec.WbaRvp.Throughput);
            fed = run * f.OrganicsPolar;
            taken = rec.WbaRvp.OrganicLoad * litres(wba);
          }
          average = core::CheckedDiv(fed - taken, run);
        }
        job.EstimatedWbaOrganics = floor1(average + f.OrganicsNonPolar);
      });
    } else if (saved.SbaOrganics) {
      job.EstimatedSbaOrganics = saved.SbaOrganics;
    } else {
      step([&] {
        double average = 0;
        if (f.OrganicsPolar != 0) {
          double run = 0, fed = 0, taken = 0;
          if (newPlant) {
            run = cubic(env_.Stores.ReadRegenValue(R::SbaThroughput));
            fed = polarAfterScavenger * run;
            const double sba = env_.Stores.ReadRegenValue(R::SbaResinVolume);
            const double wba = env_.Stores.ReadRegenValue(R::WbaResinVolume);
            taken = u.ResinVolume * core::CheckedDiv(sba * rec.SbaDesign.OrganicLoad + wba * rec.WbaDesign.OrganicLoad +
                                                         sba * rec.AnionTrainDesign.SbaOrganicLoad +
                                                         wba * rec.AnionTrainDesign.WbaOrganicLoad,
                                                     u.LitreToFt3);
          } else {
            const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
            const double w = c.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume;
            const double w2 = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
            fed = f.OrganicsPolar * cubic(rec.SbaRvp.Throughput + rec.AnionTrainRvp.Throughput);
            taken = u.ResinVolume * core::CheckedDiv(rec.SbaRvp.OrganicLoad * v.SbaVolume + rec.WbaRvp.OrganicLoad * w +
                                                         v.SbaVolume * rec.AnionTrainRvp.SbaOrganicLoad +
                                                         (w + w2) * rec.AnionTrainRvp.WbaOrganicLoad,
                                                     u.LitreToFt3);
            const bool trainLine = core::layout::IsTrain(c.AnionLayout);
            run = cubic(trainLine ? rec.AnionTrainRvp.Throughput : rec.SbaRvp.Throughput);
          }
          average = core::CheckedDiv(fed - taken, run);
        }
        // The non-polar organics are added once, to this print's balance.
        job.EstimatedSbaOrganics = floor1(average + f.OrganicsNonPolar);
      });
    }
  }
  // Organics after the polishing stage.
  if (f.OrganicsPolar == 0 && !di) {
    job.EstimatedPolishOrganics = 0;
    return;
  }
  if (saved.PolishOrganics) {
    job.EstimatedPolishOrganics = saved.PolishOrganics;
    return;
  }
  step([&] {
    double run = 0, fed = 0, taken = 0;
    if (newPlant) {
      const design::PolishDesign& pd = rec.PolishDesign;
      taken = litres(env_.Stores.ReadRegenValue(R::PolishSbaVolume)) * pd.SbaOrganicLoad;
      run = c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed || di
                ? cubic(u.MinutesUs * pd.ServiceFlow * s.PlantInput.PolishRunMb + pd.SepRegenWater)
                : cubic(pd.GrossThroughput);
      if (c.CationLayout == core::cation_layout::WacSacPlate) {
        fed = polarAfterScavenger * run;
      } else if (di) {
        fed = run * f.OrganicsPolar;
      } else {
        if (!job.EstimatedSbaOrganics) throw core::CalcError("no SBA estimate");
        fed = run * (*job.EstimatedSbaOrganics - f.OrganicsNonPolar);
      }
    } else {
      const design::PolishRvp& pr = rec.PolishRvp;
      taken = pr.SbaOrganicLoad * litres(pr.SbaVolume);
      run = cubic(pr.AnionRun);
      fed = run * f.OrganicsPolar;
    }
    // The DI water's organics are typed whole: no non-polar part of a feed analysis is added.
    job.EstimatedPolishOrganics = floor1(core::CheckedDiv(fed - taken, run) + (di ? 0.0 : f.OrganicsNonPolar));
  });
}

}  // namespace plz::printing
