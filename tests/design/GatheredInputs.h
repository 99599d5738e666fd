/*
 * Sets up and runs a small complete design for each process line. Prepare wipes what an earlier
 * line left, writes a common feed water and plant, then adds the resin models and stored
 * parameters of the chosen line; Design calls the matching column designs on the same data. The
 * models keep pointers to the caller's state, stores and slots, so these must outlive them and
 * stay where they are. QuietHost lets a design run without a user.
 */
#pragma once
// The gathered inputs of one design per single-column process with the program's own resin
// models: a feed water, plant data, treated-water requirements and the stored design parameters,
// as the Calculate command leaves them before the dispatcher. Shared by the real-model tests and
// the benchmark.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/ModCalc_DeAlkSBA.h"
#include "design/ModCalc_DeNitr.h"
#include "design/ModCalc_SAC.h"
#include "design/ModCalc_SBA.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/ModCalc_WAC.h"
#include "design/ModCalc_WBA.h"
#include "design/ModelRecordLinks.h"
#include "design/ResinCatalogue.h"
#include "design/ResinSlots.h"
#include "design/modCalc_SCAV.h"

namespace plz::design::gathered {

// A new value needs a case in Name, Prepare and Design. Their switches have no default, so without
// one Prepare would leave the common water with no resin and Design would do nothing.
enum class Line { SacSba, WacWba, Softening, WacDealk, SbaDealk, Nitrate, Scavenger, Boron };

inline const char* Name(Line line) {
  switch (line) {
    case Line::SacSba: return "SacSba";
    case Line::WacWba: return "WacWba";
    case Line::Softening: return "Softening";
    case Line::WacDealk: return "WacDealk";
    case Line::SbaDealk: return "SbaDealk";
    case Line::Nitrate: return "Nitrate";
    case Line::Scavenger: return "Scavenger";
    case Line::Boron: return "Boron";
  }
  // Reached only by a value without a case above; callers get an empty text and never a null
  // pointer.
  return "";
}

// A host for the stored-parameter runs: every question answered No, no window.
class QuietHost final : public DesignHost {
 public:
  // Notes the number before answering, so a caller can see afterwards which messages came up. The
  // text "7" is the Windows code of the No button.
  std::string ShowMessage(int number, const std::string& = {}) override {
    messages.push_back(number);
    return "7";
  }
  // The dialog is left untouched, so the parameters in it stay as the design filled them in.
  void ShowDesignParameters(DesignParameterDialog&) override {}
  bool ShowWindow(std::string_view, bool) override { return false; }
  void DoEvents() override {}
  void SetBusy(bool) override {}
  // In the order shown, repeats included; nothing here empties it between runs.
  std::vector<int> messages;
};

// Builds a model of the named class and places it in the slot. The environment is a copy, so
// slots.Hooks itself keeps its own state and stores pointers.
inline void Put(ResinSlots& slots, ResinSlot& slot, const char* cls, core::DesignState& state,
                core::WorkingStores& stores) {
  resins::ResinEnv env = slots.Hooks;
  env.state = &state;
  env.stores = &stores;
  ResinSlots* s = &slots;
  // Looks the slot up when called, not now, so a model created before the SAC still finds it
  // later. It holds the address of slots, which must therefore not move.
  env.sacSlot = [s] { return static_cast<const resins::CationResinModel*>(s->Sac.Cation()); };
  slot = CreateResinModel(cls, env);
}

// Fills the state and stores of a metric new plant for the line and creates its models.
inline void Prepare(Line line, core::DesignState& state, core::WorkingStores& stores, ResinSlots& slots,
                    DesignRecords& records) {
  // Assigned in place, so pointers to the state stay valid while every field returns to its
  // default.
  state = core::DesignState{};
  state.RunState.DesignType = 1;
  state.RunState.ProcessCode = 1;
  // Has to follow the reset above, which would otherwise wipe the factors.
  core::SetUnitFactors(state.UnitSystem);
  // The stores object is kept, so the parameters of an earlier line are cleared here; a softening
  // run would otherwise still hold the SBA dosages of a SacSba run.
  stores.ClearWarnFlags();
  stores.ClearRegenValues();
  // Models of the earlier line go before the records are reset and linked anew.
  slots.ReleaseAll();
  records = DesignRecords{};
  // Comes before the first Put, because each model gets a copy of slots.Hooks as it stands at that
  // moment.
  LinkModelsToRecords(slots, records);

  auto& fw = state.FeedWater;
  fw.Calcium = 2;
  fw.Magnesium = 1;
  fw.Sodium = 1.5;
  fw.Potassium = 0.1;
  // The sum of the four cations: 2 + 1 + 1.5 + 0.1. Totals and percentages are entered, not
  // calculated, so a changed ion needs them changed by hand.
  fw.TotalCations = 4.6;
  fw.Chloride = 2;
  fw.Sulfate = 1;
  fw.Nitrate = 0.2;
  fw.MAlkalinity = 1.4;
  // Chloride, sulfate and nitrate, 2 + 1 + 0.2; with the alkalinity of 1.4 the anions come to 4.6
  // and balance the cations.
  fw.StrongAnions = 3.2;
  fw.TotalAnions = 4.6;
  // Counts potassium with sodium: 1.6 / 4.6 = 34.8 %. The alkalinity share is 1.4 / 4.6 = 30.4 %.
  fw.SodiumPct = 34.8;
  fw.AlkalinityPct = 30.4;
  // A share of the hardness, not of all cations: 1 / (2 + 1) = 33.3 %.
  fw.MagnesiumPct = 33.3;
  fw.Silica = 8;
  fw.FreeCo2 = 10;
  fw.TempC = 20;
  fw.OrganicsPolar = 3;
  state.PlantInput.NetFlow = 50;
  state.PlantInput.RunTime = 12;
  state.PlantInput.DegasifierPos = core::degasifier::None;
  auto& spec = state.TreatedWaterSpec;
  spec.AvgConductivity = 5;
  spec.EndConductivity = 10;
  spec.AvgSilica = 0.05;
  spec.EndSilica = 0.1;
  spec.HardnessLeak = 0.02;
  spec.EndHardnessPct = 5;
  state.RegenInput.RegenTempC = 20;
  auto& c = state.PlantConfig;
  c.CationRegenSys = c.AnionRegenSys = c.WacRegenSys = c.WbaRegenSys = 2;

  namespace rv = core::StoRegVa;
  switch (line) {
    case Line::SacSba:
      c.CationLayout = c.AnionLayout = 2;
      // Only this line has a degasifier; the others keep None from the common settings.
      state.PlantInput.DegasifierPos = core::degasifier::BeforeSba;
      state.PlantInput.ResidualCo2 = 5;
      Put(slots, slots.Sac, "OrvK1RFR", state, stores);
      Put(slots, slots.Sba, "OrvN1RFR", state, stores);
      stores.WriteRegenValue(rv::SacAcidDosage, 80);
      stores.WriteRegenValue(rv::SacSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::SbaNaohDosage, 60);
      stores.WriteRegenValue(rv::SbaSafetyCoefficient, 0.85);
      stores.WriteRegenValue(rv::SbaOrganicRemoval, 80);
      break;
    case Line::WacWba:
      c.CationLayout = c.AnionLayout = 1;
      Put(slots, slots.Wac, "TWK4", state, stores);
      Put(slots, slots.Wba, "OrvB1", state, stores);
      stores.WriteRegenValue(rv::WacSafetyCoefficient, 0.9);
      // The WAC ratio goes under the general cation key, although its safety coefficient has a WAC
      // key of its own.
      stores.WriteRegenValue(rv::CationRegenRatio, 110);
      stores.WriteRegenValue(rv::WbaSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::WbaRegenRatio, 130);
      break;
    case Line::Softening:
      state.RunState.ProcessCode = 2;
      c.CationLayout = 2;
      Put(slots, slots.Sac, "OrvK1soft", state, stores);
      // The softener stores its dosage under the same key as the SAC of the SacSba line.
      stores.WriteRegenValue(rv::SacAcidDosage, 150);
      stores.WriteRegenValue(rv::SacSafetyCoefficient, 0.9);
      break;
    case Line::WacDealk:
      state.RunState.ProcessCode = 3;
      c.CationLayout = 1;
      Put(slots, slots.Wac, "TWK4", state, stores);
      stores.WriteRegenValue(rv::WacSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::CationRegenRatio, 110);
      break;
    case Line::SbaDealk:
      // From here on the lines set no column layout and keep the one of the reset state.
      state.RunState.ProcessCode = 4;
      Put(slots, slots.Sba, "OrvN2RFR", state, stores);
      stores.WriteRegenValue(rv::SbaNaohDosage, 150);
      stores.WriteRegenValue(rv::SbaSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::SbaOrganicRemoval, 60);
      break;
    case Line::Nitrate:
      state.RunState.ProcessCode = 8;
      fw.Nitrate = 1;
      Put(slots, slots.Sba, "OrvN1RFR", state, stores);
      stores.WriteRegenValue(rv::SbaNaohDosage, 100);
      stores.WriteRegenValue(rv::SbaSafetyCoefficient, 0.9);
      stores.WriteRegenValue(rv::SbaOrganicRemoval, 60);
      break;
    case Line::Scavenger:
      state.RunState.ProcessCode = 14;
      Put(slots, slots.Scavenger, "OrvN7scav", state, stores);
      stores.WriteRegenValue(rv::ScavNaclDosage, 100);
      stores.WriteRegenValue(rv::ScavSafetyCoefficient, 1);
      stores.WriteRegenValue(rv::ScavOrganicRemoval, 60);
      break;
    case Line::Boron:
      state.RunState.ProcessCode = 15;
      fw.Silica = 1;  // boron as B
      Put(slots, slots.Wba, "PelBSR", state, stores);
      stores.WriteRegenValue(rv::WbaSafetyCoefficient, 1);
      stores.WriteRegenValue(rv::BoronEndpoint, 10);
      // Both acids get a ratio, so a stored value is there whichever one the design reads.
      stores.WriteRegenValue(rv::BoronHclRatio, 150);
      stores.WriteRegenValue(rv::BoronH2so4Ratio, 150);
      stores.WriteRegenValue(rv::BoronNaohNeutralization, 85);
      stores.WriteRegenValue(rv::BoronNeutralizationStep, 1);
      break;
  }
}

// The unit designs of the line, in the dispatcher's order.
inline void Design(Line line, DesignContext& ctx) {
  // The line must be the one given to Prepare. Nothing checks it: Boron after a softening Prepare
  // would start the WBA design with an empty Wba slot.
  switch (line) {
    case Line::SacSba:
      DesignSacColumn(ctx);
      DesignSbaColumn(ctx);
      break;
    case Line::WacWba:
      DesignWacColumn(ctx);
      DesignWbaColumn(ctx);
      break;
    case Line::Softening: DesignSofteningSac(ctx); break;
    case Line::WacDealk: DesignWacColumn(ctx); break;
    case Line::SbaDealk: DesignDealkSba(ctx); break;
    case Line::Nitrate: DesignNitrateSba(ctx); break;
    case Line::Scavenger: DesignScavenger(ctx); break;
    // Shares its function with the WacWba line; Prepare has set process code 15 here and 1 there.
    case Line::Boron: DesignWbaColumn(ctx); break;
  }
}

}  // namespace plz::design::gathered
