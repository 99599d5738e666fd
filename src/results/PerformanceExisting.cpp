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
#include "results/PerformanceResults.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;

namespace {

template <class Model>
Model& Need(Model* model) {
  if (model == nullptr) throw core::CalcError("Object variable not set: the resin slot is empty");
  return *model;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Brand, product line and grade of resin column r, and the model's swelling stored into it.
template <class Model>
void Names(Frm_ResultDesiGn& w, core::StepGuard& steps, Model* model, int r) {
  steps.Run([&] { w.SetName(r, "Tarvon"); });
  steps.Run([&] { w.SetName(6 + r, Trimmed(Need(model).GradeResin)); });
  steps.Run([&] { w.SetName(12 + r, Trimmed(Need(model).NameResin)); });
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
  core::SkipOnFailure(window_.Skips(), [&] { window_.SetName(2, "Tarvon"); });
  ExistingCation(wacInUse);
  ExistingAnion(wbaInUse);
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) ExistingSecondWba();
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
    Names(window_, steps, context_.Slots.Wac.Cation(), 1);
    steps.Run([&] { Put(0, core::RoundUpTo25(wacInUse * rv, metric)); });
    steps.Run([&] { Put(4, Reg(R::WacNetFlowExisting)); });
    steps.Run([&] { Put(40, std::string("Hydrogen")); });
    steps.Run([&] { Put(10, Reg(R::WacNetThroughputExisting)); });
    steps.Run([&] { Put(16, Reg(R::GrossFlowRate)); });
    steps.Run([&] { Put(22, train.Throughput + Reg(R::WacExtraThroughput)); });
    steps.Run([&] { Put(28, Reg(R::WacRegenIntervalExisting)); });
    steps.Run([&] { Put(88, (train.Throughput + Reg(R::WacExtraThroughput)) * train.WacIonicLoad / kilo); });
    steps.Run([&] { Put(34, core::CheckedDiv(Num(88), wacInUse) * kilo); });
    steps.Run([&] { Put(52, acid); });
    steps.Run([&] { Put(76, WacRegenSystemText(c.WacRegenSys)); });
  }

  resins::CationResinModel* model = context_.Slots.Sac.Cation();
  Names(window_, steps, model, 2);
  steps.Run([&] {
    const double swelling = c.CationHForm == core::FlagTrue ? Need(model).SwellinG : 1.0;
    Put(1, core::RoundUpTo25(swelling * rv * v.SacVolume, metric));
  });
  steps.Run([&] { Put(41, std::string(c.CationHForm == core::FlagTrue ? "Hydrogen" : "Sodium")); });
  steps.Run([&] { Put(6, Reg(R::SacNetFlowExisting)); });
  steps.Run([&] { Put(18, Reg(R::GrossFlowRate)); });
  if (trainLayout) {
    steps.Run([&] { Put(24, train.Throughput); });
    steps.Run([&] { Put(90, train.Throughput * train.SacIonicLoad / kilo); });
    steps.Run([&] { Put(36, core::CheckedDiv(Num(90), v.SacVolume) * kilo); });
    steps.Run([&] { Put(66, train.AcidAmount); });
  } else {
    steps.Run([&] { Put(24, sac.Throughput); });
    steps.Run([&] { Put(90, sac.Throughput * sac.TotalCations / kilo); });
    steps.Run([&] { Put(36, sac.OperatingCapacity); });
    steps.Run([&] { Put(66, sac.RegenerantAmount); });
  }
  steps.Run([&] { Put(30, Reg(R::SacRegenIntervalExisting)); });
  steps.Run([&] { Put(60, core::CheckedDiv(trainLayout ? train.AcidAmount : sac.RegenerantAmount, v.SacVolume)); });
  steps.Run([&] { Put(12, Reg(R::SacNetThroughputExisting)); });
  steps.Run([&] { Put(54, acid); });
  steps.Run([&] { Put(78, StrongRegenSystemText(c.CationRegenSys)); });

  const design::NeutralBalance& balance = context_.Records.NeutralBalance;
  if (trainLayout) {
    steps.Run([&] { Put(35, train.ResinLoading); });
    steps.Run([&] { Put(59, core::CheckedDiv(train.AcidAmount, v.SacVolume + wacInUse)); });
    steps.Run([&] { Put(65, train.AcidAmount); });
    steps.Run([&] { Put(71, train.RegenRatio); });
  } else {
    steps.Run([&] {
      Put(72, core::CheckedDiv(core::CheckedDiv(sac.RegenLevel, balance.AcidEqWeight) * 100000, sac.OperatingCapacity));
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
    steps.Run([&] { window_.SetName(3, "Tarvon"); });
    steps.Run([&] { window_.SetName(9, Trimmed(Need(model).GradeResin)); });
    steps.Run([&] { window_.SetName(15, Trimmed(Need(model).NameResin)); });
    if (layout == core::anion_layout::Wba)
      steps.Run([&] { Put(61, core::CheckedDiv(wba.RegenerantAmount, wbaInUse)); });
    steps.Run([&] { Need(model).SwellinG = Need(model).f_Swelling(); });
    steps.Run([&] { Put(2, core::RoundUpTo25(rv * wbaInUse, metric)); });
    steps.Run([&] { Put(31, Reg(R::WbaRegenIntervalExisting)); });
    steps.Run([&] { Put(42, std::string("Free base")); });
    steps.Run([&] { Put(13, Reg(R::WbaNetThroughputExisting)); });
    steps.Run([&] { Put(7, Reg(R::WbaNetFlowExisting)); });
    steps.Run([&] { Put(19, Reg(R::GrossFlowRate)); });
    if (trainLayout) {
      steps.Run([&] { Put(25, train.Throughput); });
      steps.Run([&] { Put(27, train.Throughput); });
      steps.Run([&] { Put(37, train.WbaRunCapacity); });
      steps.Run([&] { Put(46, core::CheckedDiv(train.WbaOrganicLoad, organics)); });
      steps.Run([&] { Put(91, train.Throughput * train.WbaIonicLoad / kilo); });
    } else if (layout == core::anion_layout::Wba) {
      steps.Run([&] { Put(37, wba.OperatingCapacity); });
      steps.Run([&] { Put(46, core::CheckedDiv(wba.OrganicLoad, organics)); });
      steps.Run([&] { Put(67, wba.RegenerantAmount); });
      steps.Run([&] { Put(25, wba.Throughput); });
      steps.Run([&] { Put(91, wba.Throughput * wba.IonicLoad / kilo); });
      steps.Run([&] {
        const double eq = core::CheckedDiv(Num(67) * rv, balance.NaOHEqWeight);
        Put(73, core::CheckedDiv(eq, Num(91)) * 100);
      });
    }
    steps.Run([&] { Put(55, std::string("NaOH")); });
    steps.Run([&] {
      Put(79, WeakRegenSystemText(core::anion_layout::HasSharedVessel(layout) ? c.AnionRegenSys : c.WbaRegenSys));
    });
  }

  if (core::layout::HasStrongColumn(layout)) {
    resins::SbaResinModel* model = context_.Slots.Sba.As<resins::SbaResinModel>();
    Names(window_, steps, model, 4);
    steps.Run([&] {
      const double swelling = core::IsSet(c.AnionOhForm) ? Need(model).SwellinG : 1.0;
      Put(3, core::RoundUpTo25(v.SbaVolume * swelling * rv, metric));
    });
    steps.Run([&] { Put(43, std::string(core::IsSet(c.AnionOhForm) ? "Hydroxide" : "Chloride")); });
    steps.Run([&] { Put(9, Reg(R::SbaNetFlowExisting)); });
    steps.Run([&] { Put(21, Reg(R::GrossFlowRate)); });
    if (layout == core::anion_layout::Sba) {
      steps.Run([&] { Put(27, sba.Throughput); });
      steps.Run([&] { Put(39, sba.OperatingCapacity); });
      steps.Run([&] { Put(47, core::CheckedDiv(sba.OrganicLoad, organics)); });
      steps.Run([&] { Put(93, sba.Throughput * sba.TotalAnions / kilo); });
    } else {
      steps.Run([&] { Put(39, train.SbaOperatingCapacity); });
      steps.Run([&] { Put(47, core::CheckedDiv(train.SbaOrganicLoad, organics)); });
      steps.Run([&] { Put(93, train.Throughput * train.SbaIonicLoad / kilo); });
    }
    steps.Run([&] {
      const double water = core::CheckedDiv(Num(27), static_cast<double>(u.WaterVolume)) * s.FeedWater.Silica;
      Put(51, core::CheckedDiv(water, core::CheckedDiv(Num(3), static_cast<double>(u.LitreToFt3))));
    });
    steps.Run([&] { Put(33, Reg(R::SbaRegenIntervalExisting)); });
    steps.Run([&] { Put(15, Reg(R::SbaNetThroughputExisting)); });
    steps.Run([&] { Put(57, std::string("NaOH ")); });
    steps.Run([&] { Put(81, StrongRegenSystemText(c.AnionRegenSys)); });
    steps.Run(
        [&] { Put(63, core::CheckedDiv(trainLayout ? train.CausticAmount : sba.RegenerantAmount, v.SbaVolume)); });
    if (layout == core::anion_layout::Sba) steps.Run([&] { Put(69, sba.RegenerantAmount); });
  }

  if (trainLayout) {
    steps.Run([&] { Put(38, train.ResinLoading); });
    steps.Run([&] { Put(62, core::CheckedDiv(train.CausticAmount, v.SbaVolume + wbaInUse)); });
    steps.Run([&] { Put(69, train.CausticAmount); });
    steps.Run([&] { Put(68, train.CausticAmount); });
    steps.Run([&] { Put(74, train.RegenRatio); });
  } else if (layout == core::anion_layout::Sba) {
    steps.Run([&] {
      const double eq = core::CheckedDiv(sba.RegenLevel, balance.NaOHEqWeight);
      Put(75, core::CheckedDiv(eq * 100000, sba.OperatingCapacity));
    });
  }
}

// Anion layout 6: the separate WBA vessel in front of the layered WBA+SBA vessel. Its figures
// are those of the WBA column as they stand now, and four copies sit beside the column.
void PerformanceResults::ExistingSecondWba() {
  const core::DesignState& s = context_.State;
  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  core::StepGuard steps(window_.Skips());
  for (int i = 94; i <= 109; ++i) steps.Run([&] { window_.Label16(i).SetVisible(true); });
  for (auto [to, from] : {std::pair{5, 3}, {11, 9}, {17, 15}}) {
    steps.Run([&] { window_.SetName(to, window_.ResinName(from)); });
  }
  steps.Run([&] {
    const double volume = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    Put(94,
        core::RoundUpTo25(volume * static_cast<double>(s.UnitSystem.ResinVolume), core::IsSet(s.UnitSystem.Metric)));
  });
  const std::pair<int, int> copies[] = {{95, 7},   {96, 13},  {97, 19},  {98, 25},  {99, 31},  {100, 37}, {101, 91},
                                        {102, 42}, {103, 46}, {105, 55}, {129, 37}, {130, 91}, {131, 42}, {132, 46}};
  for (auto [to, from] : copies) steps.Run([&] { Put(to, window_.Cell(from)); });
  steps.Run([&] { Put(109, WeakRegenSystemText(s.PlantConfig.WbaRegenSys)); });
}

}  // namespace plz::results
