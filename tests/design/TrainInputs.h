#pragma once
// A demineralisation line with a WAC + SAC cation train and a WBA + SBA anion train, with the
// program's own resin models and stored design parameters, as the Calculate command leaves it
// before the dispatcher. Shared by the train tests and the benchmark.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/AnionTrain.h"
#include "design/CationTrain.h"
#include "design/DesignContext.h"
#include "design/GatheredInputs.h"
#include "design/ModelRecordLinks.h"
#include "design/ResinCatalogue.h"
#include "design/ResinSlots.h"

namespace plz::design::trains {

struct Line {
  std::int16_t CationLayout = 3;
  std::int16_t AnionLayout = 3;
  double CationMode = 3;  // StoRegVa 120
  double AnionMode = 3;   // StoRegVa 140
  bool Metric = true;
};

// Fills the state and stores of a new demineralisation plant and creates its four models.
inline void Prepare(const Line& line, core::DesignState& state, core::WorkingStores& stores, ResinSlots& slots,
                    DesignRecords& records) {
  state = core::DesignState{};
  state.RunState.DesignType = 1;
  state.RunState.ProcessCode = 1;
  state.UnitSystem.Metric = core::ToFlag(line.Metric);
  core::SetUnitFactors(state.UnitSystem);
  stores.ClearWarnFlags();
  stores.ClearRegenValues();
  slots.ReleaseAll();
  records = DesignRecords{};
  LinkModelsToRecords(slots, records);
  const auto& u = state.UnitSystem;
  const double c = static_cast<double>(u.Concentration);

  auto& fw = state.FeedWater;
  fw.Calcium = 3 * c;
  fw.Magnesium = 1 * c;
  fw.Sodium = 1.5 * c;
  fw.Potassium = 0.1 * c;
  fw.TotalCations = 5.6 * c;
  fw.Chloride = 2 * c;
  fw.Sulfate = 1 * c;
  fw.Nitrate = 0.2 * c;
  fw.MAlkalinity = 2.4 * c;
  fw.StrongAnions = 3.2 * c;
  fw.TotalAnions = 5.6 * c;
  fw.Silica = 8;
  fw.FreeCo2 = 10;
  fw.TempC = 20;
  fw.TempF = 68;
  fw.OrganicsPolar = 2;
  state.PlantInput.NetFlow = 100 * static_cast<double>(u.FlowRate);
  state.PlantInput.RunTime = 16;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;  // before the WBA
  state.PlantInput.ResidualCo2 = 5;
  auto& spec = state.TreatedWaterSpec;
  spec.AvgConductivity = 5;
  spec.EndConductivity = 10;
  spec.AvgSilica = 0.05;
  spec.EndSilica = 0.1;
  state.RegenInput.RegenTempC = 20;
  state.RegenInput.RegenTempF = 68;
  auto& p = state.PlantConfig;
  p.CationLayout = line.CationLayout;
  p.AnionLayout = line.AnionLayout;
  p.CationRegenSys = p.AnionRegenSys = p.WacRegenSys = p.WbaRegenSys = 2;
  p.CationHForm = p.AnionOhForm = core::FlagTrue;

  gathered::Put(slots, slots.Wac, "TWK4", state, stores);
  gathered::Put(slots, slots.Sac, "OrvK1RFR", state, stores);
  gathered::Put(slots, slots.Wba, "OrvB1", state, stores);
  gathered::Put(slots, slots.Sba, "OrvN1RFR", state, stores);

  namespace rv = core::StoRegVa;
  stores.WriteRegenValue(rv::WacSafetyCoefficient, 0.95);
  stores.WriteRegenValue(rv::SacSafetyCoefficient, 0.9);
  stores.WriteRegenValue(rv::CationRegenRatio, 110);
  stores.WriteRegenValue(rv::CationOperatingMode, line.CationMode);
  stores.WriteRegenValue(rv::WbaSafetyCoefficient, 1);
  stores.WriteRegenValue(rv::SbaSafetyCoefficient, 0.9);
  stores.WriteRegenValue(rv::AnionRegenRatio, 130);
  stores.WriteRegenValue(rv::SbaOrganicRemoval, 80);
  stores.WriteRegenValue(rv::AnionOperatingMode, line.AnionMode);
}

// The calls of a train designed on its own: no regeneration results to clear.
inline TrainCalls Alone() {
  return TrainCalls{[] {}};
}

// The cation train, then the anion train, as the dispatcher calls them.
inline void Design(DesignContext& ctx) {
  DesignCationTrain(ctx, Alone());
  DesignAnionTrain(ctx);
}

}  // namespace plz::design::trains
