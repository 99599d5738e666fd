// The performance results of an existing plant (performance evaluation, retrofit, new plant on
// custom vessels): every column from the installed resin volumes, the evaluation records and
// the existing-plant records of the regeneration store. Each cell is a step of its own.
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/NeededModel.h"
#include "results/PerformanceResults.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;

namespace {

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Brand, product line and grade of resin name column r (design_name::Wac ...), and the model's swelling stored into it.
template <class Model>
void Names(PerformanceWindow& w, core::StepGuard& steps, Model* model, int r) {
  steps.Run([&] { w.SetName(DesignName(design_name::Maker, r), "Tarvon"); });
  steps.Run([&] { w.SetName(DesignName(design_name::Grade, r), Trimmed(Need(model).GradeResin)); });
  steps.Run([&] { w.SetName(DesignName(design_name::Name, r), Trimmed(Need(model).NameResin)); });
  steps.Run([&] { Need(model).SwellinG = Need(model).f_Swelling(); });
}

}  // namespace

void PerformanceResults::FillExistingPlant() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  const double wacInUse = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
  // Anion layout 6: the WBA layer of the layered vessel; the separate WBA has its own column.
  // Layouts without installed volumes of their own (7, 8) take the rule of the layouts 1 to 5.
  const double wbaInUse = c.AnionLayout != core::anion_layout::WbaThenLayered && c.WbaRegenSys == core::regen::CoFlow
                              ? v.WbaVolumeCoFlow
                              : v.WbaVolume;
  core::SkipOnFailure(window_.Skips(),
                      [&] { window_.SetName(DesignName(design_name::Maker, design_name::Sac), "Tarvon"); });
  ExistingCation(wacInUse);
  ExistingAnion(wbaInUse);
  GrossFlowsOverRun();
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) ExistingSecondWba();
  WriteBaseVolumes();
}

void PerformanceResults::ExistingCation(double wacInUse) {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const double rv = static_cast<double>(s.UnitSystem.ResinVolume);
  const double kilo = static_cast<double>(s.UnitSystem.KiloUs);
  const bool metric = core::IsSet(s.UnitSystem.Metric);
  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  const design::SacRvp& sac = context_.Records.SacRvp;
  const design::CationTrainRvp& train = context_.Records.CationTrainRvp;
  const bool trainLayout = core::layout::IsTrain(c.CationLayout);
  const std::string acid = c.AcidType != core::acid::Hcl ? "H2SO4" : "HCl";
  core::StepGuard steps(window_.Skips());

  if (trainLayout) {
    Names(window_, steps, context_.Slots.Wac.Cation(), design_name::Wac);
    steps.Run([&] { Put(design_row::Volume, column::Wac, core::RoundUpTo25(wacInUse * rv, metric)); });
    steps.Run([&] { Put(design_row::NetFlow, column::Wac, Reg(R::WacNetFlowExisting)); });
    steps.Run([&] { Put(design_row::IonicForm, column::Wac, std::string("Hydrogen")); });
    steps.Run([&] { Put(design_row::NetThroughput, column::Wac, Reg(R::WacNetThroughputExisting)); });
    steps.Run([&] { Put(design_row::GrossFlow, column::Wac, Reg(R::GrossFlowRate)); });
    steps.Run([&] { Put(design_row::GrossThroughput, column::Wac, train.Throughput + Reg(R::WacExtraThroughput)); });
    steps.Run([&] { Put(design_row::RunTime, column::Wac, Reg(R::WacRegenIntervalExisting)); });
    steps.Run([&] {
      Put(design_row::IonicLoad, column::Wac,
          (train.Throughput + Reg(R::WacExtraThroughput)) * train.WacIonicLoad / kilo);
    });
    steps.Run([&] {
      Put(design_row::OperatingCapacity, column::Wac,
          core::CheckedDiv(Num(design_row::IonicLoad, column::Wac), wacInUse) * kilo);
    });
    steps.Run([&] { Put(design_row::Regenerant, column::Wac, acid); });
    steps.Run([&] { Put(design_row::RegenSystem, column::Wac, WacRegenSystemText(c.WacRegenSys)); });
  }

  resins::CationResinModel* model = context_.Slots.Sac.Cation();
  Names(window_, steps, model, design_name::Sac);
  steps.Run([&] {
    const double swelling = c.CationHForm == core::FlagTrue ? Need(model).SwellinG : 1.0;
    Put(design_row::Volume, column::Sac, core::RoundUpTo25(swelling * rv * v.SacVolume, metric));
  });
  steps.Run([&] {
    Put(design_row::IonicForm, column::Sac, std::string(c.CationHForm == core::FlagTrue ? "Hydrogen" : "Sodium"));
  });
  steps.Run([&] { Put(design_row::NetFlow, column::Sac, Reg(R::SacNetFlowExisting)); });
  steps.Run([&] { Put(design_row::GrossFlow, column::Sac, Reg(R::GrossFlowRate)); });
  if (trainLayout) {
    steps.Run([&] { Put(design_row::GrossThroughput, column::Sac, train.Throughput); });
    steps.Run([&] { Put(design_row::IonicLoad, column::Sac, train.Throughput * train.SacIonicLoad / kilo); });
    steps.Run([&] {
      Put(design_row::OperatingCapacity, column::Sac,
          core::CheckedDiv(Num(design_row::IonicLoad, column::Sac), v.SacVolume) * kilo);
    });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Sac, train.AcidAmount); });
  } else {
    steps.Run([&] { Put(design_row::GrossThroughput, column::Sac, sac.Throughput); });
    steps.Run([&] { Put(design_row::IonicLoad, column::Sac, sac.Throughput * sac.TotalCations / kilo); });
    steps.Run([&] { Put(design_row::OperatingCapacity, column::Sac, sac.OperatingCapacity); });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Sac, sac.RegenerantAmount); });
  }
  steps.Run([&] { Put(design_row::RunTime, column::Sac, Reg(R::SacRegenIntervalExisting)); });
  steps.Run([&] {
    Put(design_row::Dosage, column::Sac,
        core::CheckedDiv(trainLayout ? train.AcidAmount : sac.RegenerantAmount, v.SacVolume));
  });
  steps.Run([&] { Put(design_row::NetThroughput, column::Sac, Reg(R::SacNetThroughputExisting)); });
  steps.Run([&] { Put(design_row::Regenerant, column::Sac, acid); });
  steps.Run([&] { Put(design_row::RegenSystem, column::Sac, StrongRegenSystemText(c.CationRegenSys)); });

  const design::NeutralBalance& balance = context_.Records.NeutralBalance;
  if (trainLayout) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::CationPair, train.ResinLoading); });
    steps.Run([&] {
      Put(design_row::Dosage, column::CationPair, core::CheckedDiv(train.AcidAmount, v.SacVolume + wacInUse));
    });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::CationPair, train.AcidAmount); });
    steps.Run([&] { Put(design_row::RegenRatio, column::CationPair, train.RegenRatio); });
  } else {
    steps.Run([&] {
      Put(design_row::RegenRatio, column::Sac,
          core::CheckedDiv(core::CheckedDiv(sac.RegenLevel, balance.AcidEqWeight) * 100000, sac.OperatingCapacity));
    });
  }
}

void PerformanceResults::ExistingAnion(double wbaInUse) {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const double rv = static_cast<double>(u.ResinVolume);
  const double kilo = static_cast<double>(u.KiloUs);
  const double organics = static_cast<double>(u.Organics);
  const bool metric = core::IsSet(u.Metric);
  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  const design::WbaRvp& wba = context_.Records.WbaRvp;
  const design::SbaRvp& sba = context_.Records.SbaRvp;
  const design::AnionTrainRvp& train = context_.Records.AnionTrainRvp;
  const design::NeutralBalance& balance = context_.Records.NeutralBalance;
  const int layout = c.AnionLayout;
  const bool trainLayout = core::layout::IsTrain(layout);
  core::StepGuard steps(window_.Skips());

  if (layout != core::anion_layout::Sba) {
    resins::WbaResinModel* model = context_.Slots.Wba.As<resins::WbaResinModel>();
    steps.Run([&] { window_.SetName(DesignName(design_name::Maker, design_name::Wba), "Tarvon"); });
    steps.Run(
        [&] { window_.SetName(DesignName(design_name::Grade, design_name::Wba), Trimmed(Need(model).GradeResin)); });
    steps.Run(
        [&] { window_.SetName(DesignName(design_name::Name, design_name::Wba), Trimmed(Need(model).NameResin)); });
    if (layout == core::anion_layout::Wba)
      steps.Run([&] { Put(design_row::Dosage, column::Wba, core::CheckedDiv(wba.RegenerantAmount, wbaInUse)); });
    steps.Run([&] { Need(model).SwellinG = Need(model).f_Swelling(); });
    steps.Run([&] { Put(design_row::Volume, column::Wba, core::RoundUpTo25(rv * wbaInUse, metric)); });
    steps.Run([&] { Put(design_row::RunTime, column::Wba, Reg(R::WbaRegenIntervalExisting)); });
    steps.Run([&] { Put(design_row::IonicForm, column::Wba, std::string("Free base")); });
    steps.Run([&] { Put(design_row::NetThroughput, column::Wba, Reg(R::WbaNetThroughputExisting)); });
    steps.Run([&] { Put(design_row::NetFlow, column::Wba, Reg(R::WbaNetFlowExisting)); });
    steps.Run([&] { Put(design_row::GrossFlow, column::Wba, Reg(R::GrossFlowRate)); });
    if (trainLayout) {
      steps.Run([&] { Put(design_row::GrossThroughput, column::Wba, train.Throughput); });
      steps.Run([&] { Put(design_row::GrossThroughput, column::Sba, train.Throughput); });
      steps.Run([&] { Put(design_row::OperatingCapacity, column::Wba, train.WbaRunCapacity); });
      steps.Run([&] { Put(design_row::OrganicLoad, column::Wba, core::CheckedDiv(train.WbaOrganicLoad, organics)); });
      steps.Run([&] { Put(design_row::IonicLoad, column::Wba, train.Throughput * train.WbaIonicLoad / kilo); });
    } else if (layout == core::anion_layout::Wba) {
      steps.Run([&] { Put(design_row::OperatingCapacity, column::Wba, wba.OperatingCapacity); });
      steps.Run([&] { Put(design_row::OrganicLoad, column::Wba, core::CheckedDiv(wba.OrganicLoad, organics)); });
      steps.Run([&] { Put(design_row::ChemicalAmount, column::Wba, wba.RegenerantAmount); });
      steps.Run([&] { Put(design_row::GrossThroughput, column::Wba, wba.Throughput); });
      steps.Run([&] { Put(design_row::IonicLoad, column::Wba, wba.Throughput * wba.IonicLoad / kilo); });
      steps.Run([&] {
        const double eq = core::CheckedDiv(Num(design_row::ChemicalAmount, column::Wba) * rv, balance.NaOHEqWeight);
        Put(design_row::RegenRatio, column::Wba, core::CheckedDiv(eq, Num(design_row::IonicLoad, column::Wba)) * 100);
      });
    }
    steps.Run([&] { Put(design_row::Regenerant, column::Wba, std::string("NaOH")); });
    steps.Run([&] {
      Put(design_row::RegenSystem, column::Wba,
          WeakRegenSystemText(core::anion_layout::HasSharedVessel(layout) ? c.AnionRegenSys : c.WbaRegenSys));
    });
  }

  if (core::layout::HasStrongColumn(layout)) {
    resins::SbaResinModel* model = context_.Slots.Sba.As<resins::SbaResinModel>();
    Names(window_, steps, model, design_name::Sba);
    steps.Run([&] {
      const double swelling = core::IsSet(c.AnionOhForm) ? Need(model).SwellinG : 1.0;
      Put(design_row::Volume, column::Sba, core::RoundUpTo25(v.SbaVolume * swelling * rv, metric));
    });
    steps.Run([&] {
      Put(design_row::IonicForm, column::Sba, std::string(core::IsSet(c.AnionOhForm) ? "Hydroxide" : "Chloride"));
    });
    steps.Run([&] { Put(design_row::NetFlow, column::Sba, Reg(R::SbaNetFlowExisting)); });
    steps.Run([&] { Put(design_row::GrossFlow, column::Sba, Reg(R::GrossFlowRate)); });
    if (layout == core::anion_layout::Sba) {
      steps.Run([&] { Put(design_row::GrossThroughput, column::Sba, sba.Throughput); });
      steps.Run([&] { Put(design_row::OperatingCapacity, column::Sba, sba.OperatingCapacity); });
      steps.Run([&] { Put(design_row::OrganicLoad, column::Sba, core::CheckedDiv(sba.OrganicLoad, organics)); });
      steps.Run([&] { Put(design_row::IonicLoad, column::Sba, sba.Throughput * sba.TotalAnions / kilo); });
    } else {
      steps.Run([&] { Put(design_row::OperatingCapacity, column::Sba, train.SbaOperatingCapacity); });
      steps.Run([&] { Put(design_row::OrganicLoad, column::Sba, core::CheckedDiv(train.SbaOrganicLoad, organics)); });
      steps.Run([&] { Put(design_row::IonicLoad, column::Sba, train.Throughput * train.SbaIonicLoad / kilo); });
    }
    steps.Run([&] {
      const double water =
          core::CheckedDiv(Num(design_row::GrossThroughput, column::Sba), static_cast<double>(u.WaterVolume)) *
          s.FeedWater.Silica;
      Put(design_row::SilicaLoad, column::Sba,
          core::CheckedDiv(water,
                           core::CheckedDiv(Num(design_row::Volume, column::Sba), static_cast<double>(u.LitreToFt3))));
    });
    steps.Run([&] { Put(design_row::RunTime, column::Sba, Reg(R::SbaRegenIntervalExisting)); });
    steps.Run([&] { Put(design_row::NetThroughput, column::Sba, Reg(R::SbaNetThroughputExisting)); });
    steps.Run([&] { Put(design_row::Regenerant, column::Sba, std::string("NaOH ")); });
    steps.Run([&] { Put(design_row::RegenSystem, column::Sba, StrongRegenSystemText(c.AnionRegenSys)); });
    steps.Run([&] {
      Put(design_row::Dosage, column::Sba,
          core::CheckedDiv(trainLayout ? train.CausticAmount : sba.RegenerantAmount, v.SbaVolume));
    });
    if (layout == core::anion_layout::Sba)
      steps.Run([&] { Put(design_row::ChemicalAmount, column::Sba, sba.RegenerantAmount); });
  }

  if (trainLayout) {
    steps.Run([&] { Put(design_row::OperatingCapacity, column::AnionPair, train.ResinLoading); });
    steps.Run([&] {
      Put(design_row::Dosage, column::AnionPair, core::CheckedDiv(train.CausticAmount, v.SbaVolume + wbaInUse));
    });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::Sba, train.CausticAmount); });
    steps.Run([&] { Put(design_row::ChemicalAmount, column::AnionPair, train.CausticAmount); });
    steps.Run([&] { Put(design_row::RegenRatio, column::AnionPair, train.RegenRatio); });
  } else if (layout == core::anion_layout::Sba) {
    steps.Run([&] {
      const double eq = core::CheckedDiv(sba.RegenLevel, balance.NaOHEqWeight);
      Put(design_row::RegenRatio, column::Sba, core::CheckedDiv(eq * 100000, sba.OperatingCapacity));
    });
  }
}

// Anion layout 6: the separate WBA vessel in front of the layered WBA+SBA vessel. Its figures
// are those of the WBA column as they stand now, and four copies sit beside the column.
void PerformanceResults::ExistingSecondWba() {
  const core::DesignState& s = context_.State;
  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  core::StepGuard steps(window_.Skips());
  for (int row = 0; row < design_row::Count; ++row) {
    steps.Run([&] { window_.CellLabel(DesignCell(row, column::SecondWba)).SetVisible(true); });
  }
  for (int line : {design_name::Maker, design_name::Grade, design_name::Name}) {
    steps.Run([&] {
      window_.SetName(DesignName(line, design_name::SecondWba), window_.ResinName(DesignName(line, design_name::Wba)));
    });
  }
  steps.Run([&] {
    const double volume = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    Put(design_row::Volume, column::SecondWba,
        core::RoundUpTo25(volume * static_cast<double>(s.UnitSystem.ResinVolume), core::IsSet(s.UnitSystem.Metric)));
  });
  // The WBA column's rows into its own column, then rows 6 to 9 into the copies beside it.
  for (int row : {design_row::NetFlow, design_row::NetThroughput, design_row::GrossFlow, design_row::GrossThroughput,
                  design_row::RunTime, design_row::OperatingCapacity, design_row::IonicLoad, design_row::IonicForm,
                  design_row::OrganicLoad, design_row::Regenerant}) {
    steps.Run([&] { Put(row, column::SecondWba, window_.Cell(row, column::Wba)); });
  }
  for (int row = design_row::OperatingCapacity; row <= design_row::OrganicLoad; ++row) {
    steps.Run([&] { Write(SecondWbaCopyCell(row), window_.Cell(row, column::Wba)); });
  }
  steps.Run([&] { Put(design_row::RegenSystem, column::SecondWba, WeakRegenSystemText(s.PlantConfig.WbaRegenSys)); });
}

}  // namespace plz::results
