#pragma once
#include <functional>
#include <string>

#include "results/DesignSheet.h"
#include "results/Frm_ReSultMB.h"
#include "results/Frm_ReSultRegMB.h"
#include "shell/WindowContext.h"

namespace plz::results {

class PolishCells;

// What the polishing result chain asks of the rest of the program; unset hooks do nothing.
struct PolishChainHooks {
  // The cells of the polishing design of the run.
  std::function<PolishCells()> Cells;
  // frm_MaiN.FullReSultOk.
  std::function<bool()> SavedResultsShown;
  // The performance results as shown, their window loaded first.
  std::function<const DesignSheet&()> Performance;
  // The waste-water composition of the finished design.
  std::function<void()> CalcWasteComposition;
  // The design warnings: the mechanical ones after a too large diameter, the polishing ones at
  // every showing of a design with regenerable resins.
  std::function<void()> CollectMechanicalWarnings;
  std::function<void()> CollectPolishWarnings;
};

// The last two windows of the result chain of a design with a polishing stage: the design
// results and, from their Next button, the regeneration flow sheet.
class PolishResults {
 public:
  explicit PolishResults(const shell::WindowContext& context);
  PolishResults(const PolishResults&) = delete;
  PolishResults& operator=(const PolishResults&) = delete;

  // Fills the design results of the run (or shows the saved ones) and shows the window.
  void ShowPolishResults();
  // The Next button of the design results: the flow sheet computed, totalled and shown.
  void Next();
  // After a project with saved results was opened: the totals line from the restored rows and
  // the floating-inert depths of the separate SBA and trailing SAC from the saved diameters.
  void RecomputeSavedResults();

  Frm_ReSultMB& DesignWindow() { return design_; }
  Frm_ReSultRegMB& RegenWindow() { return regen_; }
  PolishChainHooks& Hooks() { return hooks_; }
  PolishWindowHooks& WindowHooks() { return windowHooks_; }

 private:
  bool Saved() const { return hooks_.SavedResultsShown && hooks_.SavedResultsShown(); }
  PolishRegenInputs Inputs() const;
  void StoreDisplayedDesignValues();
  void SetVesselHeadings();
  void Navigation();
  void EndChain();

  const shell::WindowContext context_;
  core::DesignState& state_;
  PolishChainHooks hooks_;
  PolishWindowHooks windowHooks_;
  Frm_ReSultMB& design_;
  Frm_ReSultRegMB& regen_;
};

}  // namespace plz::results
