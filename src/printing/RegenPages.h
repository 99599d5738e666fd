#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "printing/DesignReport.h"
#include "printing/LabelKey.h"

namespace plz::printing {

// The label lines of the waste-water table in its caller's section. Without a title the caller
// has read it into the job's saved label already.
struct WasteLabels {
  std::optional<LabelKey> Title;
  LabelKey FreeAcid;
  LabelKey FreeAlkalinity;
  LabelKey LowNote;
  LabelKey HighNote;
};

// What the regeneration page needs besides the report's environment.
struct RegenPageHooks {
  // Computes the waste composition of the current design into its window without showing it;
  // unset: the window's captions are printed as they stand.
  std::function<void()> CalcWasteComposition;
};

// The regeneration page of the detailed report: one line per regeneration step of the flow
// sheet with the commercial-chemical lines and the chemical consumption, then the regeneration
// times, the H/OH balance, the neutralisation, the estimated waste-water composition and the
// footer. The cells of the regeneration windows are printed as they are displayed: the summary
// and the waste water from their sheets through results::ShownResults. Both halves skip their
// failing statements; every path reads the same label lines.
class RegenPages {
 public:
  RegenPages(ReportEnv env, RegenPageHooks hooks)
      : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), hooks_(std::move(hooks)) {}

  // The flow-sheet lines, the notes and the consumption, from the 74 label lines after the
  // design parameters.
  void PrintRegenResults();
  // The "!!REGETIME" section below them: times, balance, neutralisation, waste table, footer.
  void PrintRegenTiming();
  // The waste-water table, its labels read by their keys in the caller's section. It has no
  // handling of its own: its first failure ends it and reaches the caller.
  void PrintWasteComposition(const WasteLabels& labels);

 private:
  void Step(const std::function<void()>& statement);

  bool Metric() const;
  double Parse(const std::string& text) const;
  std::string Fmt(double value, std::string_view pattern) const;
  std::string FmtText(const std::string& text, std::string_view pattern) const;
  // Flow-sheet cells of a row by column (results::regen_col), their trimmed text for
  // comparisons, and the dosage of an acid step.
  std::string Sheet(int column, int row) const;
  std::string Trimmed(int column, int row) const;
  std::string Dosage(int step) const;
  // Cells of the regeneration summary: its times and waters, its balance and chemicals.
  std::string Time(int cell) const;
  std::string Balance(int cell) const;
  bool SilicaRisk(int code) const;

  void Blue();
  void TextColour();
  void Rule();
  // The water word at column 95: the first label for "Demin", the second for `other`.
  std::string WaterWord(int row, const char* other, const LabelKey& deminKey, const LabelKey& otherKey);
  void RawWord(int row, const LabelKey& key);
  // The flow, velocity and duration columns of a row; `trim` prints them trimmed.
  void FlowColumns(int row, bool trim = false);
  void Volume(int row, bool trim = false);

  // The halves of the flow-sheet page.
  void PageFrame();
  void CationRows();
  void AcidInjection();
  void AcidLine(int row, int step);
  void AcidThroughWac();
  void CationTail();
  void AnionRows();
  void CausticLine(int row);
  void AnionTail();
  void Notes();
  void Consumption();

  // The commercial acid and caustic flows of an injection row.
  double AcidFlow(int row, int step) const;
  // Sulphuric acid in steps: the concentration of step 2 or 3 (0: none) and a step's share of the
  // acid, from the calculation's records or from the saved results shown.
  double AcidStepConcentration(int step) const;
  double AcidStepShare(int step) const;
  double CausticFlow(int row) const;

  ReportEnv env_;
  LabelReader labels_;
  RegenPageHooks hooks_;
  std::string causticName_;
  std::string causticWater_;
};

}  // namespace plz::printing
