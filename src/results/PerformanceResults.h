#pragma once
#include <functional>
#include <string>

#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "results/Frm_ResultDesiGn.h"
#include "shell/WindowContext.h"

namespace plz::results {

class Frm_ReSultShow;

// What the performance results hand over to windows built elsewhere; unset hooks do nothing.
struct PerformanceHooks {
  // frm_MaiN.FullReSultOk: -1 when the results are complete or were loaded.
  std::function<core::Flag()> FullResultOk;
  // The saved figures of a demineralisation line into the result windows.
  std::function<void()> LoadSavedDiResults;
  // The single-line results of processes without this window (saved: true for loaded results).
  std::function<void(bool saved)> SingleLineResults;
  // The polishing results (processes 16 and 17, working mixed beds, condensate and DI polishing).
  std::function<void()> PolishingResults;
  // The service-flow check of the new design and the process-design warnings (kind 1).
  std::function<void()> CheckBvPerHour;
  std::function<void()> CollectProcessWarnings;
};

// Filling the performance results of a demineralisation line: the layout overview's Next.
class PerformanceResults {
 public:
  PerformanceResults(const shell::WindowContext& context, Frm_ResultDesiGn& window, Frm_ReSultShow& overview);

  PerformanceHooks& Hooks() { return hooks_; }

  // The Next button of the layout overview.
  void OverviewNext();
  // The cells of a new plant, then the completion (filled: the cells were written in this pass).
  void FillNewPlant();
  void Complete(bool filled);
  // Every cell: numeric and not above 0 becomes empty, other numbers by magnitude.
  void FormatResultLabels();

 private:
  core::NumberSeparators Seps() const;
  void Put(int cell, double value);
  void Put(int cell, const std::string& text);
  double Num(int cell) const;
  double Reg(std::int16_t record) const;
  double Volume(std::int16_t record, double swelling) const;

  void FillWac();
  void FillSac();
  void FillWba();
  void FillSba();
  void FillAnionPair();
  void CleanUp();
  void SetHeadings(core::StepGuard& steps);

  const shell::WindowContext context_;
  Frm_ResultDesiGn& window_;
  Frm_ReSultShow& overview_;
  PerformanceHooks hooks_;
};

// The regeneration-system texts of the columns; the weak-resin columns write some in lower case.
std::string WeakRegenSystemText(std::int16_t code);
std::string StrongRegenSystemText(std::int16_t code);
// The number format of a performance cell by its magnitude ("#,##0" from 100).
std::string ResultCellPattern(double value);

}  // namespace plz::results
