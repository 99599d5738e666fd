#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "printing/DesignReport.h"
#include "printing/LabelKey.h"
#include "results/ShownResults.h"

namespace plz::printing {

// The condensate analysis of the last calculation as the report prints it.
struct CondensateValues {
  std::array<std::string, 16> Text;        // the analysis boxes Text1(0) to Text1(15)
  std::vector<std::string> ChemicalLoads;  // the concentration of each pH-control chemical, by row
};

// The condensate-polishing report: its first page (references, condensate analysis, plant data,
// treated-water quality, regenerants, disclaimer and footer) and its design page (the polishing
// unit's design table, the condenser in-leakage block and, for a new plant, the regeneration of
// the unit). Both read the "!!PRINTCOND" section of the open language file forward, the design
// page from where the first page stopped; every statement that fails is skipped.
class CondensateReport {
 public:
  explicit CondensateReport(ReportEnv env)
      : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), reader_(env_) {}

  void PrintCondensateBasis();
  void PrintCondensateDesign();
  // The regeneration of a new plant's polishing unit; its first failure ends it.
  void PrintPolishingRegen();

  // The analysis from the working snapshot when it holds the section, else from the window when
  // it is loaded; never loads or unloads it.
  CondensateValues ReadCondensate() const;

 private:
  void Step(const std::function<void()>& statement);
  bool Metric() const;
  std::string Fmt(double value, std::string_view pattern) const;
  std::string FmtText(const std::string& text, std::string_view pattern) const;
  std::string ByMagnitude(double value) const;
  std::string TextByMagnitude(const std::string& text) const;
  double Parse(const std::string& text) const;
  void Blue();
  void TextColour();
  void Rule();
  std::string ReportFont() const;
  std::string DesignKindMark() const;
  // The polishing results, a cell by its row and column (results::polish_row, polish_col).
  const results::PolishResultsSheet& Results() const;
  std::string ResultCell(int row, int col) const;
  // The polishing regeneration flow sheet, and a step row of it.
  const results::PolishRegenSheet& RegenSheet() const;
  const results::PolishRegenRow& RegenRow(int row) const;

  // Blocks of the first page.
  void BasisHead();
  void BasisReferences();
  void BasisAnalysis();
  void BasisPlantData();
  void BasisClosing();
  // Blocks of the design page.
  void DesignHead();
  void PerformanceRows();
  void VesselRows();
  void BedDepthRow();
  void LeakageBlock();
  void ClosingLines();
  // The step table of the regeneration page.
  void RegenSteps();
  void RegenTotals();
  void ExternalVessels();

  ReportEnv env_;
  LabelReader labels_;
  DesignReport reader_;
};

}  // namespace plz::printing
