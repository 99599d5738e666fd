/*
 * Builds the input for one polishing stage and runs its design. PreparePolish first loads the
 * gathered SacSba line and then overwrites what the stage needs in the state, the stores, the
 * resin slots and the records. DesignStage writes no input itself, so PreparePolish has to run
 * before it, with the same stage. A new stage needs its own case both in Name and in
 * PreparePolish.
 */
#pragma once
// Polishing stages on the gathered single-column inputs with the program's own resin models:
// a demineralisation line with a regenerable mixed bed, a working mixed bed and condensate
// polishing. Shared by the real-model tests and the benchmark.
#include "core/Codes.h"
#include "design/GatheredInputs.h"
#include "design/ModCalC_PoLish.h"

namespace plz::design::gathered {

// The three condensate values share one case in PreparePolish; they differ there only in the
// layout code and in the resin slots that get filled.
enum class Stage { DeminMixedBed, WorkingMixedBed, CondensateMixedBed, CondensateLeadSac, CondensateThreeVessels };

inline const char* Name(Stage stage) {
  // Without a default label the compiler can warn when an enumerator has no case. A value outside
  // the enum falls through to the empty string below.
  switch (stage) {
    case Stage::DeminMixedBed: return "DeminMixedBed";
    case Stage::WorkingMixedBed: return "WorkingMixedBed";
    case Stage::CondensateMixedBed: return "CondensateMixedBed";
    case Stage::CondensateLeadSac: return "CondensateLeadSac";
    case Stage::CondensateThreeVessels: return "CondensateThreeVessels";
  }
  return "";
}

// Fills the metric and the US table alike, so a design finds wall values in either unit system.
// The record constants count from 1, hence the - 1 on the index. Records not set here are written
// as 0.
inline void WriteWallDefaults(core::WorkingStores& stores) {
  for (bool metric : {true, false}) {
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0);
    table[core::Defaults::WallUpTo950 - 1] = metric ? 5 : 0.2;
    table[core::Defaults::Wall1000To2500 - 1] = metric ? 8 : 0.3;
    table[core::Defaults::Wall2600To3500 - 1] = metric ? 10 : 0.4;
    table[core::Defaults::WallAbove3500 - 1] = metric ? 12 : 0.5;
    table[core::Defaults::WorkingMbCoefficient - 1] = 0.9;
    table[core::Defaults::MaxCrudLoadFe - 1] = 1;
    stores.WriteDefaultTable(metric, table);
  }
}

// Prepare has to come first: the assignments after it replace parts of the SacSba data, and a
// later Prepare could undo them.
inline void PreparePolish(Stage stage, core::DesignState& state, core::WorkingStores& stores, ResinSlots& slots,
                          DesignRecords& records) {
  Prepare(Line::SacSba, state, stores, slots, records);
  WriteWallDefaults(stores);
  records.NeutralBalance.AcidEqWeight = 36.5;
  records.NeutralBalance.NaOHEqWeight = 40;
  auto& c = state.PlantConfig;
  PolishInputs& in = records.PolishDesign.Inputs;
  // Both scales are set by hand and must agree: 20 * 1.8 + 32 = 68.
  in.FeedTempC = 20;
  in.FeedTempF = 68;
  namespace rv = core::StoRegVa;
  switch (stage) {
    case Stage::DeminMixedBed:
      c.PolishLayout = 1;
      Put(slots, slots.Polishing, "MBGel10", state, stores);
      in.DiFlow = in.PolisherFlow = state.PlantInput.NetFlow;
      // Gross flow is set 5 % above net flow, so a net flow of 100 gives 105.
      stores.WriteRegenValue(rv::GrossFlowRate, state.PlantInput.NetFlow * 1.05);
      break;
    case Stage::WorkingMixedBed:
      // System 6 with layout 9 on both sides is the code set that the layout window yields for a
      // working mixed bed.
      c.CationRegenSys = c.AnionRegenSys = 6;
      c.CationLayout = c.AnionLayout = 9;
      state.PlantInput.DegasifierPos = core::degasifier::None;
      // A balanced weak water: the ions add up to the totals, as the feed-water window requires.
      state.FeedWater.Calcium = 0.1;
      state.FeedWater.Magnesium = 0.05;
      state.FeedWater.Sodium = 0.14;
      state.FeedWater.Potassium = 0.01;
      // 0.1 + 0.05 + 0.14 + 0.01 = 0.3; changing one cation means changing this total and the
      // percentages below.
      state.FeedWater.TotalCations = 0.3;
      state.FeedWater.Chloride = 0.12;
      state.FeedWater.Sulfate = 0.07;
      state.FeedWater.Nitrate = 0.01;
      state.FeedWater.StrongAnions = 0.2;
      // Strong anions 0.12 + 0.07 + 0.01 = 0.2, plus alkalinity 0.1, give 0.3, equal to the
      // cations.
      state.FeedWater.TotalAnions = 0.3;
      state.FeedWater.MAlkalinity = 0.1;
      // The sodium share includes potassium: (0.14 + 0.01) / 0.3 = 50 %.
      state.FeedWater.SodiumPct = 50;
      state.FeedWater.AlkalinityPct = 33.3;
      state.FeedWater.MagnesiumPct = 16.7;
      state.FeedWater.FreeCo2 = 2;
      state.FeedWater.Silica = 0.5;
      state.FeedWater.OrganicsPolar = 0.5;
      Put(slots, slots.Polishing, "MBGel10", state, stores);
      stores.WriteRegenValue(rv::PolishSacDosage, 100);
      stores.WriteRegenValue(rv::PolishSacSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::PolishSbaDosage, 80);
      stores.WriteRegenValue(rv::PolishSbaSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::PolishSbaOrganicRemoval, 60);
      break;
    case Stage::CondensateMixedBed:
    case Stage::CondensateLeadSac:
    case Stage::CondensateThreeVessels:
      state.RunState.ProcessCode = 6;
      c.CationRegenSys = c.AnionRegenSys = 22;
      c.PolishLayout = stage == Stage::CondensateMixedBed ? 1 : (stage == Stage::CondensateLeadSac ? 7 : 8);
      state.PlantInput.NetFlow = 500;
      state.FeedWater.TotalCations = 0.05;
      state.FeedWater.TotalAnions = 0.03;
      state.FeedWater.SodiumPct = 80;
      state.FeedWater.Silica = 0.02;
      state.FeedWater.Suspended = 0.01;
      state.FeedWater.TempC = 40;
      state.FeedWater.TempF = 104;
      state.PlantInput.CondenserLeakFlow = 0.1;
      state.PlantInput.CondenserLeakTds = 500;
      state.TreatedWaterSpec.AvgSilica = 0.005;
      // The condensate resins of one family, as the resin choice fills the slots: its SAC for
      // layouts 7 and 8, its condensate SBA for layout 8, its mixed bed.
      slots.Sac.Release();
      slots.Sba.Release();
      // The comparison relies on the order of the codes: 7 and 8 pass, while 1 leaves the SAC and
      // SBA slots as released.
      if (c.PolishLayout >= core::polish_layout::SacMixedBed) Put(slots, slots.Sac, "TKG2RFR", state, stores);
      if (c.PolishLayout == core::polish_layout::SacSbaSac) Put(slots, slots.Sba, "TNG1RFR", state, stores);
      Put(slots, slots.Polishing, "MBGel10", state, stores);
      break;
  }
}

// Only the demineralisation stage has a line ahead of the polisher, and that line is designed
// before the polishing. The other stages go straight to DesignPolishing with the water set by
// PreparePolish.
inline void DesignStage(Stage stage, DesignContext& ctx) {
  if (stage == Stage::DeminMixedBed) Design(Line::SacSba, ctx);
  DesignPolishing(ctx);
}

}  // namespace plz::design::gathered
