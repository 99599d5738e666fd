#pragma once
#include <functional>

#include "design/Modcalc_WasTe.h"
#include "results/Frm_ReSultReg.h"
#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishResultsSheet.h"
#include "results/RegenFlowSheet.h"
#include "results/RegenSummary.h"
#include "results/SavedOutletFigures.h"
#include "shell/WindowContext.h"

namespace plz::results {

// What the regeneration result windows need of the calculation; unset hooks do nothing.
struct RegenResultHooks {
  // The unrounded inputs of the waste composition of the finished design.
  std::function<design::WasteInputs()> WasteInputs;
  // FullReSultOk of the main window: -1 for complete or loaded results.
  std::function<core::Flag()> FullResultOk;
  // The regeneration warnings, after a fill that found a contact-time warning.
  std::function<void()> CollectRegenWarnings;
  // The figures saved with the results, while saved results are shown.
  std::function<SavedOutletFigures()> SavedFigures;
};

// The waters of the waste composition as the windows show them: the step volumes of the flow
// sheet, the summary's total water and excesses, the polishing steps, their excess to waste and
// the mixed bed's gross throughput (a cell that holds no number counts 0).
void ReadShownWasteFigures(const RegenFlowSheetView& flowSheet, const RegenSummarySheet& summary,
                           const PolishRegenSheet& polishRegen, const PolishResultsSheet& polishResults,
                           const core::NumberSeparators& seps, design::WasteInputs& in);
// Saved results of a working mixed bed: the acid and caustic amounts as the polishing results
// show them, and the excess as acid or caustic by the unit of the polishing flow sheet.
void ReadSavedPolishRegenerants(const PolishRegenSheet& polishRegen, const PolishResultsSheet& polishResults,
                                const core::NumberSeparators& seps, design::WasteInputs& in);

// The regeneration results of a demineralisation line: the flow sheet, the summary with its
// H/OH balance and the waste-water window, registered once with the forms layer. The
// application object owns one and joins its hooks.
class RegenResultWindows {
 public:
  explicit RegenResultWindows(const shell::WindowContext& context);
  RegenResultWindows(const RegenResultWindows&) = delete;
  RegenResultWindows& operator=(const RegenResultWindows&) = delete;

  RegenResultHooks& Hooks() { return hooks_; }
  Frm_WasTeConc& Waste() { return waste_; }
  Frm_ReSultReg& FlowSheet() { return flowSheet_; }
  Frm_ResultNeuTral& Summary() { return summary_; }

  // The mechanical results' Next: stores the shown vessel sizes, fills the flow sheet on a
  // computing pass and shows it, or passes on to the summary for polishing-only designs.
  void ShowFlowSheet();
  // The flow sheet's Next: the summary, the waste composition, then the summary window.
  void ShowSummary();
  // The summary's Next: the polishing results, or the end of the result chain.
  void SummaryNext();
  // Saved results: the flow sheet and the summary as their windows' passes put them, without
  // showing either.
  void PutSavedResults();

  // Computes the composition from the waters as the flow sheets and the summary show them and
  // the loads of the design, and writes it into the window without showing it.
  void CalcWasteComposition();
  // The composition last computed.
  const design::WasteComposition& Composition() const { return composition_; }

  // What the fills read, from the design state, the stores, the records and the windows.
  RegenFillInputs FillInputs() const;
  RegenSummaryInputs SummaryInputs() const;

 private:
  bool Locked() const { return hooks_.FullResultOk && core::IsSet(hooks_.FullResultOk()); }
  // The saved flow sheet in the format it was shown in; the saved summary computed again.
  void PutSavedFlowSheet();
  RegenSummarySheet PutSavedSummary();
  bool PassesOver() const;
  void StoreDisplayedSizes();
  void EndChain();

  const shell::WindowContext context_;
  core::DesignState& state_;
  RegenResultHooks hooks_;
  Frm_WasTeConc& waste_;
  Frm_ReSultReg& flowSheet_;
  Frm_ResultNeuTral& summary_;
  design::WasteComposition composition_;
  // The waste window holds the composition the summary's computing pass worked out.
  bool fromSummary_ = false;
};

}  // namespace plz::results
