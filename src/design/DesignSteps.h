#pragma once
// The call points of a calculation: one per unit design and per later stage. The dispatchers
// call them in their order. The program fills every one once (src/app/WireCalculation.cpp); one
// left unset is a wiring fault, reported by the wiring test and, when called, by a debug build.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Wiring.h"
#include "design/DesignContext.h"

namespace plz::design {

struct DesignSteps {
  using Step = std::function<void(DesignContext&)>;
  using Check = std::function<bool(DesignContext&)>;

  // Start of every run, before the dispatcher (the anion train forgets its last restart).
  Step BeginRun;
  // After the dispatcher has returned: true when a unit design asks for the whole calculation
  // again with new design parameters (the anion train with hot caustic).
  Check RerunRequested;
  // The equivalent weights of the regenerants from the unit system and the acid.
  Step SetRegenerantEquivalents;

  // New plant: the unit designs.
  Step DesignScavenger;
  Step DesignCationTrain;
  Step DesignSacColumn;
  Step DesignWacColumn;
  Step DesignSofteningSac;
  Step DesignAnionTrain;
  Step DesignNitrateSba;
  Step DesignDealkSba;
  Step DesignSbaColumn;
  Step DesignWbaColumn;
  // New plant: the stages after the unit designs.
  Step DesignPolishing;
  Step DesignCationPolisher;
  Step CalcRegeneration;
  Step BalanceRegenerantWastes;

  // Existing plant.
  Step ClearExistingRegenResults;
  Step CalcExistingResinVolumes;
  Step RunPolishExisting;
  Step CalcPolishExisting;
  Step CalcScavengerExisting;
  Step CalcWacExisting;
  Step CalcSoftSacExisting;
  Step CalcSacExisting;
  Step CalcCationTrainExisting;
  Step CalcSbaExisting;
  Step CalcNitrateExisting;
  Step CalcDealkSbaExisting;
  Step CalcWbaExisting;
  Step CalcAnionTrainExisting;
  Step BalanceExistingRuns;
  // The automatic standard-vessel scan of a run on custom vessels.
  Step StandardVesselScan;

  // What the dispatch asks of the windows: the required-quality window restored from the
  // snapshot and unloaded again around a polishing design, and the two print-results menus.
  Step RestoreRequiredQuality;
  Step UnloadRequiredQuality;
  Step EnablePrintResults;
};

// Runs a call point; false when it is not set (a wiring fault: a debug build stops there).
inline bool RunStep(const DesignSteps::Step& step, DesignContext& ctx) {
  if (!core::CallPointSet(static_cast<bool>(step), "a call point of the calculation (DesignSteps)")) return false;
  step(ctx);
  return true;
}

// The unit-design call points by name, for the scenario runner and the tests.
inline std::vector<std::pair<std::string_view, DesignSteps::Step*>> NamedSteps(DesignSteps& s) {
  return {
      {"BeginRun", &s.BeginRun},
      {"SetRegenerantEquivalents", &s.SetRegenerantEquivalents},
      {"DesignScavenger", &s.DesignScavenger},
      {"DesignCationTrain", &s.DesignCationTrain},
      {"DesignSacColumn", &s.DesignSacColumn},
      {"DesignWacColumn", &s.DesignWacColumn},
      {"DesignSofteningSac", &s.DesignSofteningSac},
      {"DesignAnionTrain", &s.DesignAnionTrain},
      {"DesignNitrateSba", &s.DesignNitrateSba},
      {"DesignDealkSba", &s.DesignDealkSba},
      {"DesignSbaColumn", &s.DesignSbaColumn},
      {"DesignWbaColumn", &s.DesignWbaColumn},
      {"DesignPolishing", &s.DesignPolishing},
      {"DesignCationPolisher", &s.DesignCationPolisher},
      {"CalcRegeneration", &s.CalcRegeneration},
      {"BalanceRegenerantWastes", &s.BalanceRegenerantWastes},
      {"ClearExistingRegenResults", &s.ClearExistingRegenResults},
      {"CalcExistingResinVolumes", &s.CalcExistingResinVolumes},
      {"RunPolishExisting", &s.RunPolishExisting},
      {"CalcPolishExisting", &s.CalcPolishExisting},
      {"CalcScavengerExisting", &s.CalcScavengerExisting},
      {"CalcWacExisting", &s.CalcWacExisting},
      {"CalcSoftSacExisting", &s.CalcSoftSacExisting},
      {"CalcSacExisting", &s.CalcSacExisting},
      {"CalcCationTrainExisting", &s.CalcCationTrainExisting},
      {"CalcSbaExisting", &s.CalcSbaExisting},
      {"CalcNitrateExisting", &s.CalcNitrateExisting},
      {"CalcDealkSbaExisting", &s.CalcDealkSbaExisting},
      {"CalcWbaExisting", &s.CalcWbaExisting},
      {"CalcAnionTrainExisting", &s.CalcAnionTrainExisting},
      {"BalanceExistingRuns", &s.BalanceExistingRuns},
      {"StandardVesselScan", &s.StandardVesselScan},
      {"RestoreRequiredQuality", &s.RestoreRequiredQuality},
      {"UnloadRequiredQuality", &s.UnloadRequiredQuality},
      {"EnablePrintResults", &s.EnablePrintResults},
  };
}

// A call point by name (case-sensitive); null for an unknown name.
inline DesignSteps::Step* FindStep(DesignSteps& s, std::string_view name) {
  for (auto& [n, step] : NamedSteps(s)) {
    if (n == name) return step;
  }
  return nullptr;
}

}  // namespace plz::design
