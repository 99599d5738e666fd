#include "results/PerformanceResults.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/MixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/Frm_ReSultShow.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace R = core::StoRegVa;

namespace {

template <class Model>
Model& Need(Model* model) {
  if (model == nullptr) throw core::CalcError("Object variable not set: the resin slot is empty");
  return *model;
}

// The three name lines of resin column r and the model's swelling, stored into the model.
template <class Model>
void NameLines(Frm_ResultDesiGn& w, core::StepGuard& steps, Model* model, int r) {
  auto trim = [](std::string s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  steps.Run([&] { w.SetName(r, "Tarvon"); });
  steps.Run([&] { w.SetName(6 + r, trim(Need(model).GradeResin)); });
  steps.Run([&] { w.SetName(12 + r, trim(Need(model).NameResin)); });
  steps.Run([&] { Need(model).SwellinG = Need(model).f_Swelling(); });
}

}  // namespace

std::string WeakRegenSystemText(std::int16_t code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air block";
    case 4: return "Water block";
    default: return "Co-Current";
  }
}

std::string StrongRegenSystemText(std::int16_t code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air Block";
    case 4: return "Water Block";
    default: return "Co-Current";
  }
}

std::string WacRegenSystemText(std::int16_t code) { return WeakRegenSystemText(code); }

std::string ResultCellPattern(double value) {
  if (value >= 100) return "#,##0";
  if (value >= 10) return "#,##0.0";
  if (value > 0.1) return "0.00";
  if (value >= 0.01) return "0.000";
  return "0.0000";
}

PerformanceResults::PerformanceResults(const shell::WindowContext& context, Frm_ResultDesiGn& window,
                                       Frm_ReSultShow& overview)
    : context_(context), window_(window), overview_(overview) {}

core::NumberSeparators PerformanceResults::Seps() const {
  return core::SeparatorsFor(context_.State.RunState.DecimalSeparator);
}

void PerformanceResults::Put(int cell, double value) {
  window_.SetCell(cell, core::DoubleText(core::Checked(value), Seps()));
}

void PerformanceResults::Put(int cell, const std::string& text) { window_.SetCell(cell, text); }

double PerformanceResults::Num(int cell) const { return core::ParseNumber(window_.Cell(cell), Seps()); }

double PerformanceResults::Reg(std::int16_t record) const { return context_.Stores.ReadRegenValue(record); }

double PerformanceResults::Volume(std::int16_t record, double swelling) const {
  const core::UnitSystem& u = context_.State.UnitSystem;
  return core::RoundUpTo25(Reg(record) * static_cast<double>(u.ResinVolume) * swelling, core::IsSet(u.Metric));
}

void PerformanceResults::OverviewNext() {
  core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int process = s.RunState.ProcessCode;
  const core::Flag full = hooks_.FullResultOk ? hooks_.FullResultOk() : core::FlagFalse;
  overview_.ClosePopups();
  if (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron) {
    overview_.Unload();
    if (hooks_.PolishingResults) hooks_.PolishingResults();
    return;
  }
  if (full == core::FlagTrue) {
    // The headings are not saved: they come from the overview, as after a calculation.
    core::StepGuard steps(window_.Skips());
    SetHeadings(steps);
    overview_.Unload();
    if (process == core::process::Demineralisation || process == core::process::CondensatePolishing ||
        process == core::process::RoPermeate || process == core::process::DiPolishing ||
        process == core::process::PlatingRinse || process == core::process::PlatingRinse2) {
      if (hooks_.LoadSavedDiResults) hooks_.LoadSavedDiResults();
      if (!core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
          (process == core::process::Demineralisation || process == core::process::RoPermeate ||
           process == core::process::PlatingRinse2)) {
        FormatResultLabels();
        window_.Show();
      } else {
        // The chain passes the window by, but its cells are printed and read by the windows
        // after it: they take the format a calculation gives them too.
        if (!core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
            process == core::process::PlatingRinse)
          FormatResultLabels();
        window_.Next();
      }
    } else if (hooks_.SingleLineResults) {
      if (c.CationLayout == core::cation_layout::Wac) {
        context_.Services.SetNavigation(core::nav::TreatedWater, false);
        context_.Services.SetNavigation(core::nav::PolishingStage, false);
      }
      hooks_.SingleLineResults(true);
    }
    return;
  }
  if (full != core::FlagFalse) return;

  core::SkipOnFailure(window_.Skips(), [&] { CheckBvPerHour(); });
  if (!core::IsSet(s.RunState.ResultsShown) && hooks_.CollectProcessWarnings) hooks_.CollectProcessWarnings();
  s.RunState.AskDesignParams = core::FlagTrue;

  const bool ownWindow = c.CationLayout != core::cation_layout::Wac && process != core::process::Softening &&
                         process != core::process::DealkalisationSba &&
                         process != core::process::DealkalisationSoftening &&
                         process != core::process::CondensatePolishing && process != core::process::NitrateRemoval &&
                         process != core::process::DiPolishing && process != core::process::OrganicScavenger &&
                         process != core::process::BoronRemoval && c.CationRegenSys != core::regen::WorkingMixedBed;
  if (!ownWindow) {
    overview_.Unload();
    if (c.CationLayout == core::cation_layout::Wac) {
      context_.Services.SetNavigation(core::nav::TreatedWater, false);
      context_.Services.SetNavigation(core::nav::PolishingStage, false);
    }
    const bool polishing = c.CationRegenSys == core::regen::WorkingMixedBed ||
                           process == core::process::CondensatePolishing || process == core::process::DiPolishing;
    if (polishing && c.CationLayout != core::cation_layout::Wac && process != core::process::DealkalisationSoftening) {
      if (hooks_.PolishingResults) hooks_.PolishingResults();
    } else if (hooks_.SingleLineResults) {
      hooks_.SingleLineResults(false);
    }
    return;
  }
  if (core::IsSet(s.RunState.ResultsShown)) {
    Complete(false);
    return;
  }
  core::SkipOnFailure(window_.Skips(), [&] {
    window_.Unload();
    window_.Load();
    window_.ClearCells();
  });
  if (s.RunState.DesignType == core::design_type::NewPlant) {
    FillNewPlant();
  } else {
    FillExistingPlant();
  }
  Complete(true);
}

void PerformanceResults::FillNewPlant() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  if (c.ScavengerPos > 0) core::SkipOnFailure(window_.Skips(), [&] { FillScavengerColumn(); });
  if (!core::layout::IsMixedBed(c.CationLayout) && c.CationLayout != core::cation_layout::Sac) FillWac();
  FillSac();
  if (c.AnionLayout != core::anion_layout::Sba) FillWba();
  if (core::layout::HasStrongColumn(c.AnionLayout)) FillSba();
  FillAnionPair();
  CleanUp();
}

void PerformanceResults::FillWac() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, context_.Slots.Wac.Cation(), 1);
  steps.Run([&] {
    Put(0, Volume(R::WacResinVolume, 1));
    if (Num(0) == 0) Put(0, std::string());
  });
  steps.Run([&] { Put(4, s.PlantInput.NetFlow); });
  steps.Run([&] { Put(10, static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime); });
  steps.Run([&] { Put(16, Reg(R::GrossFlowRate)); });
  steps.Run([&] { Put(22, Reg(R::WacThroughput) + Reg(R::WacExtraThroughput)); });
  steps.Run([&] { Put(28, s.PlantInput.RunTime); });
  steps.Run([&] { Put(88, Reg(R::WacThroughput) * train.WacIonicLoad / static_cast<double>(u.KiloUs)); });
  steps.Run([&] {
    const double capacity = Reg(R::WacOperatingCapacity);
    Put(34, capacity != 0 ? capacity : train.WacRunCapacity);
  });
  steps.Run([&] { Put(40, std::string("Hydrogen")); });
  steps.Run([&] { Put(52, std::string(c.AcidType != core::acid::Hcl ? "H2SO4" : "HCl")); });
  steps.Run([&] { Put(76, WacRegenSystemText(c.WacRegenSys)); });
}

void PerformanceResults::FillSac() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::SacDesign& sac = context_.Records.SacDesign;
  const design::CationTrainDesign& train = context_.Records.CationTrainDesign;
  const design::NeutralBalance& balance = context_.Records.NeutralBalance;
  const bool trainLayout = core::layout::IsTrain(c.CationLayout);
  resins::CationResinModel* model = context_.Slots.Sac.Cation();
  const double netThroughput = static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, model, 2);
  steps.Run([&] {
    const double swelling = core::IsSet(c.CationHForm) ? Need(model).SwellinG : 1.0;
    Put(1, Volume(R::SacResinVolume, swelling));
  });
  steps.Run([&] { Put(41, std::string(core::IsSet(c.CationHForm) ? "Hydrogen" : "Sodium")); });
  steps.Run([&] { Put(30, s.PlantInput.RunTime); });
  steps.Run([&] { Put(6, s.PlantInput.NetFlow); });
  steps.Run([&] { Put(12, netThroughput); });
  steps.Run([&] { Put(24, Reg(R::SacThroughput)); });
  steps.Run([&] { Put(18, Reg(R::GrossFlowRate)); });
  steps.Run([&] { Put(36, sac.OperatingCapacity); });
  steps.Run([&] { Put(66, sac.RegenerantAmount); });
  steps.Run([&] { Put(60, sac.RegenLevel); });
  if (trainLayout) {
    steps.Run([&] { Put(90, Reg(R::SacThroughput) * train.SacIonicLoad / static_cast<double>(u.KiloUs)); });
    steps.Run([&] { Put(36, train.SacOperatingCapacity); });
    steps.Run([&] { Put(60, core::CheckedDiv(train.AcidAmount, Reg(R::SacResinVolume))); });
    steps.Run([&] { Put(66, train.AcidAmount); });
    steps.Run([&] { Put(59, core::CheckedDiv(train.AcidAmount, Reg(R::SacResinVolume) + Reg(R::WacResinVolume))); });
  }
  steps.Run([&] { Put(54, std::string(c.AcidType != core::acid::Hcl ? "H2SO4" : "HCl")); });
  steps.Run([&] { Put(78, StrongRegenSystemText(c.CationRegenSys)); });
  if (trainLayout) {
    steps.Run([&] { Put(35, train.ResinLoading); });
    steps.Run([&] { Put(65, train.AcidAmount); });
    steps.Run([&] { Put(71, train.RegenRatio); });
  } else {
    steps.Run([&] {
      Put(72, core::CheckedDiv(core::CheckedDiv(sac.RegenLevel, balance.AcidEqWeight) * 100000, sac.OperatingCapacity));
    });
    steps.Run([&] { Put(90, Reg(R::SacThroughput) * sac.TotalCations / static_cast<double>(u.KiloUs)); });
  }
}

void PerformanceResults::FillWba() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::WbaDesign& wba = context_.Records.WbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const int layout = c.AnionLayout;
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, context_.Slots.Wba.As<resins::WbaResinModel>(), 3);
  steps.Run([&] { Put(2, Volume(R::WbaResinVolume, 1)); });
  steps.Run([&] { Put(7, s.PlantInput.NetFlow); });
  steps.Run([&] { Put(13, static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime); });
  steps.Run([&] { Put(25, Reg(R::WbaThroughput)); });
  steps.Run([&] { Put(42, std::string("Free base")); });
  steps.Run([&] { Put(55, std::string("NaOH")); });
  steps.Run([&] { Put(31, s.PlantInput.RunTime); });
  steps.Run([&] { Put(19, Reg(R::GrossFlowRate)); });
  if (core::layout::IsTrain(layout)) {
    steps.Run([&] {
      const double capacity = Reg(R::WbaOperatingCapacity);
      Put(37, capacity != 0 ? capacity : train.WbaRunCapacity);
    });
    steps.Run([&] { Put(46, core::CheckedDiv(train.WbaOrganicLoad, static_cast<double>(u.Organics))); });
    steps.Run([&] { Put(91, Reg(R::WbaThroughput) * train.WbaIonicLoad / static_cast<double>(u.KiloUs)); });
  } else {
    steps.Run([&] { Put(37, Reg(R::WbaOperatingCapacity)); });
    steps.Run([&] { Put(46, core::CheckedDiv(wba.OrganicLoad, static_cast<double>(u.Organics))); });
  }
  if (layout == core::anion_layout::Wba) {
    steps.Run([&] { Put(67, wba.RegenerantAmount); });
    steps.Run([&] { Put(61, core::CheckedDiv(wba.RegenerantAmount, Reg(R::WbaResinVolume))); });
    steps.Run([&] { Put(91, Reg(R::WbaThroughput) * wba.IonicLoad / static_cast<double>(u.KiloUs)); });
    steps.Run([&] {
      const double eq =
          core::CheckedDiv(Num(67) * static_cast<double>(u.ResinVolume), context_.Records.NeutralBalance.NaOHEqWeight);
      Put(73, core::CheckedDiv(eq, Num(91)) * 100);
    });
  }
  steps.Run([&] {
    const bool layered = core::anion_layout::HasSharedVessel(layout);
    Put(79, WeakRegenSystemText(layered ? c.AnionRegenSys : c.WbaRegenSys));
  });
}

void PerformanceResults::FillSba() {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const core::UnitSystem& u = s.UnitSystem;
  const design::SbaDesign& sba = context_.Records.SbaDesign;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const bool trainLayout = core::layout::IsTrain(c.AnionLayout);
  resins::SbaResinModel* model = context_.Slots.Sba.As<resins::SbaResinModel>();
  core::StepGuard steps(window_.Skips());
  NameLines(window_, steps, model, 4);
  steps.Run([&] {
    const double swelling = core::IsSet(c.AnionOhForm) ? Need(model).SwellinG : 1.0;
    Put(3, Volume(R::SbaResinVolume, swelling));
  });
  steps.Run([&] { Put(9, s.PlantInput.NetFlow); });
  steps.Run([&] { Put(15, static_cast<double>(u.MinutesUs) * s.PlantInput.NetFlow * s.PlantInput.RunTime); });
  steps.Run([&] { Put(27, Reg(R::SbaThroughput)); });
  steps.Run([&] { Put(43, std::string(core::IsSet(c.AnionOhForm) ? "Hydroxide" : "Chloride")); });
  steps.Run([&] { Put(57, std::string("NaOH ")); });
  steps.Run([&] { Put(21, Reg(R::GrossFlowRate)); });
  if (c.AnionLayout == core::anion_layout::Sba) {
    steps.Run([&] { Put(39, sba.OperatingCapacity); });
    steps.Run([&] { Put(47, core::CheckedDiv(sba.OrganicLoad, static_cast<double>(u.Organics))); });
    steps.Run([&] { Put(93, Reg(R::SbaThroughput) * sba.TotalAnions / static_cast<double>(u.KiloUs)); });
    steps.Run([&] { Put(69, sba.RegenerantAmount); });
  } else if (trainLayout) {
    steps.Run([&] { Put(39, train.SbaOperatingCapacity); });
    steps.Run([&] { Put(47, core::CheckedDiv(train.SbaOrganicLoad, static_cast<double>(u.Organics))); });
    steps.Run([&] { Put(93, Reg(R::SbaThroughput) * train.SbaIonicLoad / static_cast<double>(u.KiloUs)); });
  }
  steps.Run([&] {
    const double water = core::CheckedDiv(Num(27), static_cast<double>(u.WaterVolume)) * s.FeedWater.Silica;
    Put(51, core::CheckedDiv(water, core::CheckedDiv(Num(3), static_cast<double>(u.LitreToFt3))));
  });
  steps.Run([&] {
    if (trainLayout) {
      Put(63, core::CheckedDiv(train.CausticAmount, Reg(R::SbaResinVolume)));
    } else if (c.AnionLayout == core::anion_layout::Sba) {
      Put(63, core::CheckedDiv(sba.RegenerantAmount, Reg(R::SbaResinVolume)));
    }
  });
  steps.Run([&] { Put(33, s.PlantInput.RunTime); });
  steps.Run([&] { Put(81, StrongRegenSystemText(c.AnionRegenSys)); });
}

void PerformanceResults::FillAnionPair() {
  const core::PlantConfig& c = context_.State.PlantConfig;
  const design::AnionTrainDesign& train = context_.Records.AnionTrainDesign;
  const design::SbaDesign& sba = context_.Records.SbaDesign;
  core::StepGuard steps(window_.Skips());
  if (core::layout::IsTrain(c.AnionLayout)) {
    steps.Run([&] { Put(38, Reg(R::RegenResult54)); });
    steps.Run([&] { Put(62, core::CheckedDiv(train.CausticAmount, Reg(R::WbaResinVolume) + Reg(R::SbaResinVolume))); });
    steps.Run([&] { Put(68, train.CausticAmount); });
    steps.Run([&] { Put(74, train.RegenRatio); });
    steps.Run([&] { Put(63, core::CheckedDiv(train.CausticAmount, Reg(R::SbaResinVolume))); });
  } else if (c.AnionLayout == core::anion_layout::Sba) {
    steps.Run([&] {
      const double eq = core::CheckedDiv(sba.RegenLevel, context_.Records.NeutralBalance.NaOHEqWeight);
      Put(75, core::CheckedDiv(eq * 100000, sba.OperatingCapacity));
    });
  }
}

void PerformanceResults::CleanUp() {
  const int process = context_.State.RunState.ProcessCode;
  for (int cell : {46, 47, 51}) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const std::string& text = window_.Cell(cell);
      const auto value = core::ReadNumber(text, Seps());
      if (process == core::process::PlatingRinse || process == core::process::PlatingRinse2 || !value || *value <= 0)
        Put(cell, std::string());
    });
  }
}

// The column headings "Vessel n" of a demineralisation line, from the codes of the overview
// (loaded first: its load builds the row from the design state).
void PerformanceResults::SetHeadings(core::StepGuard& steps) {
  const core::DesignState& s = context_.State;
  if (s.RunState.ProcessCode == core::process::Demineralisation) {
    struct Heading {
      const char* Code;
      int Column;
    };
    const int anion = s.PlantConfig.AnionLayout;
    const Heading headings[] = {{"SCA", column::Scavenger},
                                {"WAC", column::Wac},
                                {"DUC", column::CationPair},
                                {"SAC", column::Sac},
                                {"WBA", anion == core::anion_layout::WbaThenLayered ? column::SecondWba : column::Wba},
                                {"DUA", column::AnionPair}};
    auto setHeading = [&](int k, const std::string& code) {
      const double n = core::ParseNumber(code.substr(code.size() - 1), Seps());
      window_.Label20(k).SetVisible(true);
      window_.Label20(k).SetCaption("Vessel " + std::to_string(static_cast<int>(core::RoundHalfEven(n))));
    };
    for (const Heading& h : headings) {
      for (int p = 1; p <= 7; ++p) {
        steps.Run([&] {
          overview_.Load();
          const std::string& code = overview_.Sheet().Slot(p).Code;
          if (code.size() >= 4 && code.compare(0, 3, h.Code) == 0) setHeading(h.Column, code);
        });
      }
    }
    for (int p = 1; p <= 7; ++p) {
      steps.Run([&] {
        overview_.Load();
        const std::string& code = overview_.Sheet().Slot(p).Code;
        if (code.size() < 4) return;
        if (code.compare(0, 3, "SBA") == 0 ||
            (code.compare(0, 3, "PSA") == 0 && s.PlantConfig.PolishLayout == core::polish_layout::SacSbaAfterWba)) {
          setHeading(column::Sba, code);
        }
      });
    }
  }
}

void PerformanceResults::Complete(bool filled) {
  core::DesignState& s = context_.State;
  const core::UnitSystem& u = s.UnitSystem;
  core::StepGuard steps(window_.Skips());
  if (filled) {
    if (core::IsSet(s.RunState.ChangeWater)) {
      for (int b = core::nav::FeedWater; b <= core::nav::PolishingStage; ++b) {
        steps.Run([&] { context_.Services.SetNavigation(b, false); });
      }
    }
    if (s.RunState.DesignType == core::design_type::Evaluation && !core::IsSet(s.RunState.ChangeWater)) {
      const std::int16_t records[] = {core::StoSizVa::WacResinVolume, core::StoSizVa::SacResinVolume,
                                      core::StoSizVa::WbaResinVolume, core::StoSizVa::SbaResinVolume};
      for (int i = 0; i < 4; ++i) {
        steps.Run([&] { Put(i, context_.Stores.ReadSizeValue(records[i]) * static_cast<double>(u.ResinVolume)); });
      }
    }
    if (!core::IsSet(u.Metric)) {
      for (int cell : {34, 35, 36, 37, 38, 39, 100}) {
        steps.Run([&] {
          if (!window_.Cell(cell).empty()) Put(cell, Num(cell) / 1000);
        });
      }
      steps.Run([&] { Put(129, Num(129) / 1000); });
    }
  }
  SetHeadings(steps);
  steps.Run([&] { overview_.Unload(); });
  for (int cell : {0, 1, 2, 3, 94, 128}) {
    steps.Run([&] {
      if (Num(cell) == 0) Put(cell, std::string());
    });
  }
  FormatResultLabels();
  steps.Run([&] { window_.Show(); });
}

void PerformanceResults::FormatResultLabels() {
  const core::NumberSeparators seps = Seps();
  for (int i = 0; i < kDesignCellCount; ++i) {
    core::SkipOnFailure(window_.Skips(), [&] {
      const auto value = core::ReadNumber(window_.Cell(i), seps);
      if (!value) return;
      if (*value <= 0) {
        window_.SetCell(i, "");
        return;
      }
      const bool volume = i <= 3 || i == 94 || i == 128;
      window_.SetCell(i, core::Format(*value, volume ? "#,##0" : ResultCellPattern(*value), seps));
    });
  }
}

}  // namespace plz::results

namespace plz::results {

void PerformanceResults::FillScavengerColumn() {
  const core::UnitSystem& u = context_.State.UnitSystem;
  const design::ScavengerDesign& d = context_.Records.ScavengerDesign;
  window_.SetName(0, "Tarvon");
  resins::ScavengerResinModel& model = Need(context_.Slots.Scavenger.As<resins::ScavengerResinModel>());
  window_.SetName(6, model.GradeResin);
  window_.SetName(12, model.NameResin);
  Put(128, core::RoundUpTo25(static_cast<double>(u.ResinVolume) * d.ResinVolume, core::IsSet(u.Metric)));
  Put(110, d.ServiceFlow);
  Put(111, d.NetThroughput - d.RegenWater);
  Put(112, d.ServiceFlow);
  Put(113, d.NetThroughput);
  Put(114, core::CheckedDiv(core::CheckedDiv(d.NetThroughput - d.RegenWater, d.ServiceFlow),
                            static_cast<double>(u.MinutesUs)));
  Put(117, std::string("Chloride"));
  Put(118, core::CheckedDiv(d.OrganicLoading, static_cast<double>(u.Organics)));
  Put(121, std::string("NaCl"));
  Put(123, d.NaClLevel);
  Put(125, d.NaClLevel * d.ResinVolume);
  if (d.NaOHLevel > 0) {  // brine with caustic: the right half of the regenerant rows
    Put(120, std::string("NaOH"));
    Put(122, d.NaOHLevel);
    Put(124, d.NaOHLevel * d.ResinVolume);
  }
  Put(127, std::string("Co-Current"));
}

double ServiceFlowLimit(const design::ResinSlots& slots, core::WarningResin resin) {
  switch (resin) {
    case core::WarningResin::Wac: return slots.Wac.Get<resins::WacResinModel>().f_BvHmax();
    case core::WarningResin::Sac: return slots.Sac.Get<resins::SacResinModel>().f_BvHmax();
    case core::WarningResin::Wba: return slots.Wba.Get<resins::WbaResinModel>().f_BvHmax();
    case core::WarningResin::Sba: return slots.Sba.Get<resins::SbaResinModel>().f_BvHmax();
    case core::WarningResin::Polishing: return slots.Polishing.Get<resins::MixedBedResinModel>().f_BvHmax();
  }
  return 0;
}

void PerformanceResults::CheckBvPerHour() {
  namespace W = core::StoWarn;
  using core::WarningResin;
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const int process = s.RunState.ProcessCode;
  if (process == core::process::CondensatePolishing || process == core::process::DiPolishing) return;
  const double q = Reg(R::GrossFlowRate);
  const double specificFlow = static_cast<double>(s.UnitSystem.SpecificFlow);
  core::StepGuard steps(window_.Skips());
  // The flow per volume above the resin's limit sets the resin's flag. A volume that was never
  // computed (0 or less) gives no ratio: that test is skipped.
  auto test = [&](double volume, WarningResin resin, double limitFactor = 1.0) {
    steps.Run([&] {
      if (volume <= 0) return;
      if (q / volume <= ServiceFlowLimit(context_.Slots, resin) * limitFactor) return;
      switch (resin) {
        case WarningResin::Wac: context_.Stores.WriteWarnFlag(W::WacFlowRateHigh, 1); break;
        case WarningResin::Sac: context_.Stores.WriteWarnFlag(W::SacFlowRateHigh, 2); break;
        case WarningResin::Wba: context_.Stores.WriteWarnFlag(W::WbaFlowRateHigh, 1); break;
        case WarningResin::Sba: context_.Stores.WriteWarnFlag(W::SbaFlowRateHigh, 2); break;
        case WarningResin::Polishing: context_.Stores.WriteWarnFlag(W::MbFlowRateHigh, 1); break;
      }
    });
  };
  const bool mixedBed =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  const bool cationTrain = core::layout::IsTrain(c.CationLayout);
  const bool anionTrain = core::layout::IsTrain(c.AnionLayout);

  if (s.RunState.DesignType == core::design_type::NewPlant) {
    const double wac = Reg(R::WacResinVolume), sac = Reg(R::SacResinVolume);
    const double wba = Reg(R::WbaResinVolume), sba = Reg(R::SbaResinVolume);
    if (mixedBed) {
      test(sac + sba, WarningResin::Polishing, specificFlow);
    } else if (c.CationLayout == core::cation_layout::Sac) {
      test(sac, WarningResin::Sac);
    }
    if (c.CationLayout == core::cation_layout::Wac) test(wac, WarningResin::Wac);
    if (cationTrain) {
      test(wac, WarningResin::Wac);
      test(sac, WarningResin::Sac);
    }
    if (c.AnionLayout == core::anion_layout::Sba) test(sba, WarningResin::Sba);
    if (c.AnionLayout == core::anion_layout::Wba && process != core::process::BoronRemoval)
      test(wba, WarningResin::Wba);
    if (anionTrain) {
      test(wba, WarningResin::Wba);
      test(sba, WarningResin::Sba);
    }
    return;
  }

  const design::ResinVolumesRvp& v = context_.Records.ResinVolumesRvp;
  if (mixedBed) {
    const design::PolishRvp& mb = context_.Records.PolishRvp;
    test(mb.SbaVolume + mb.SacVolume, WarningResin::Polishing, specificFlow);
    return;
  }
  const double wac = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
  if (c.CationLayout == core::cation_layout::Sac) test(v.SacVolume, WarningResin::Sac);
  if (c.CationLayout == core::cation_layout::Wac) test(wac, WarningResin::Wac);
  if (cationTrain && process != core::process::DealkalisationSoftening) {
    test(wac, WarningResin::Wac);
    test(v.SacVolume, WarningResin::Sac);
  }
  if (c.AnionLayout == core::anion_layout::Sba) test(v.SbaVolume, WarningResin::Sba);
  if (c.AnionLayout == core::anion_layout::Wba)
    test(c.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume, WarningResin::Wba);
  if (anionTrain) {
    // The WBA of the train, with the separate WBA vessel of anion layout 6.
    const double layered = c.WbaRegenSys == core::regen::CoFlow && c.AnionLayout != core::anion_layout::WbaThenLayered
                               ? v.WbaVolumeCoFlow
                               : v.WbaVolume;
    const double separate = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    test(layered + separate, WarningResin::Wba);
    test(v.SbaVolume, WarningResin::Sba);
  }
}

}  // namespace plz::results
