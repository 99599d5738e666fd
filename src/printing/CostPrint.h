#pragma once
#include <array>
#include <functional>
#include <string>

#include "cost/CostInputView.h"
#include "cost/CostResultsSheet.h"
#include "printing/DesignReport.h"
#include "printing/LabelKey.h"

namespace plz::printing {

// What the print takes of the cost comparison's own state (not of its windows).
struct CostComparisonValues {
  int Columns = 0;                          // project files compared, the plant in place not counted
  std::array<std::string, 6> WaterCosts;    // the water-cost text each column was filled with
  std::array<std::string, 5> ProjectLines;  // the project line of each compared column
  std::string ExistingLine;                 // the layout line of the plant in place
  bool Existing = false;                    // the plant in place follows as one more column
};

struct CostPrintHooks {
  // Unset: nothing was compared.
  std::function<CostComparisonValues()> Comparison;
  // Opens the print-language file anew; on a failure nothing is open.
  std::function<void()> OpenLanguageFile;
  // A numbered message to the engineer.
  std::function<void(int)> ShowMessage;
};

// The printed cost comparison: three design columns to a portrait page, columns 4 and 5 on a
// second page that repeats the whole page. Labels come from the "!!ECONOMICS" section, 61
// lines a page; values are the sheet of the cost results window and the entries of the cost
// input window (cost::ShownCost), printed as they show.
class CostPrint {
 public:
  CostPrint(ReportEnv env, CostPrintHooks hooks)
      : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), hooks_(std::move(hooks)) {}

  // Opens and closes the language file itself; only a refused page orientation shows message
  // 67 (nothing printed), every other failing statement is skipped.
  void PrintCostEvaluation();

 private:
  // A cell of a row's design column; its text as the window shows it.
  using CellText = std::function<std::string(int column)>;

  void Step(const std::function<void()>& statement);
  bool Metric() const;
  // A cell, a column head, a chemical cost (0 HCl, 1 H2SO4, 2 NaOH) as shown; empty without
  // the window or past the columns.
  std::string Result(int row, int column) const;
  std::string Head(int column) const;
  std::string ChemicalCost(int chemical) const;
  std::string Currency() const;
  CellText Row(int row) const;

  void PrintPage();
  void Top();
  void PlantRows();
  void ChemicalRows();
  void CostRows();
  void Footer();

  // A section heading in blue with its rule.
  void Heading(const LabelKey& key);
  // The key's label at column 5, and a unit text at column 45.
  void Label(const LabelKey& key);
  void UnitText(const std::string& unit);
  // The three print columns of the page: cell p at 60, p + 1 at 80 when there are two columns
  // or more (or `always80`), p + 2 at 103 on the first page; then the line ends. A cell for
  // which `bold` holds prints bold.
  void Cells(const CellText& cell, const std::function<bool(int)>& bold = {}, bool always80 = false);
  // A unit that is the key's label line: printed in both unit systems, or in metric units only
  // with `us` in its place.
  std::string ReadUnit(const LabelKey& key, const char* us = nullptr);
  std::string Pair(const char* metric, const char* us) const { return Metric() ? metric : us; }

  ReportEnv env_;
  LabelReader labels_;
  CostPrintHooks hooks_;
  CostComparisonValues values_;
  const cost::CostResultsSheet* results_ = nullptr;  // none: the results window is not loaded
  cost::CostInputView input_;
  int n_ = 1;  // the columns of the comparison
  int p_ = 0;  // the first column of the page
};

}  // namespace plz::printing
