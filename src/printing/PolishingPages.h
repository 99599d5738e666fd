#pragma once
#include <functional>
#include <optional>
#include <string>

#include "printing/DesignReport.h"
#include "printing/RegenPages.h"
#include "results/ShownResults.h"

namespace plz::printing {

// What the polishing and scavenger sections ask of the program besides the report's own.
struct PolishingHooks {
  // The swelling ratio kept in the polishing slot's model; none when the slot holds no model or
  // one without it.
  std::function<std::optional<double>()> PolishSwelling;
  // Prints the estimated waste-water composition table, which reads its four label lines itself
  // by the keys given; nothing is read or printed when the table is not available. Failures reach
  // the caller.
  std::function<void(const WasteLabels&)> WasteComposition;
  // Works out the waste-water composition of the design in memory into its window's page.
  std::function<void()> CalcWasteComposition;
};

// The polishing-stage section and the organic-scavenger section of the detailed report. Each
// reads forward from the open language file to its marker, takes its values from the result
// windows by name, the design state and the records, and skips its own failing statements (the
// scavenger's regeneration block alone ends at its first failure).
class PolishingPages {
 public:
  PolishingPages(ReportEnv env, PolishingHooks hooks)
      : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), hooks_(std::move(hooks)) {}

  // The "!!MIXBED" section (with "!!NEWPOLISH" for the separate vessels): heading, design table,
  // regeneration steps and summary, the added condensate flow, the notes and the page footer.
  // For the ultra-pure-water processes the polishing layout becomes a mixed bed and stays one.
  void PrintPolishingStage();
  // The "!!SCAVENGER" section: the scavenger's service and vessel rows, then its regeneration.
  void PrintScavengerStage();

 private:
  // Labels and statements.
  // Reads the key's line when called: the water of a step row.
  std::function<std::string()> LabelOf(const LabelKey& key);
  void Step(const std::function<void()>& statement);
  void Tab(int column);
  void Put(const std::string& text);
  void PutAt(int column, const std::function<std::string()>& text);
  void End();
  void Rule();
  void Bold(bool on);
  void Italic(bool on);
  void Size(double points);
  void Blue();
  void TextColour();

  // Values.
  // The polishing results, a cell by its row and column (results::polish_row, polish_col).
  const results::PolishResultsSheet& ShownPolish() const { return results::ShownResults(env_.Book).PolishResults(); }
  std::string Mb(int row, int col) const { return ShownPolish()(row, col); }
  // The polishing regeneration flow sheet, and a step row of it.
  const results::PolishRegenSheet& RegSheet() const { return results::ShownResults(env_.Book).PolishRegen(); }
  const results::PolishRegenRow& RegRow(int row) const { return RegSheet().Rows.at(static_cast<std::size_t>(row)); }
  std::string Fmt(double value, std::string_view pattern) const;
  std::string FmtText(const std::string& text, std::string_view pattern) const;
  std::string ByMagnitude(double value) const;
  std::string TextByMagnitude(const std::string& text) const;
  double Parse(const std::string& text) const;
  double Quotient(const std::string& volume, const std::string& area) const;
  bool Metric() const;
  std::string Unit(const char* metric, const char* us) const { return Metric() ? metric : us; }
  std::string PressureTemperature() const;
  // A warning flag; a store that cannot be read counts as set.
  bool FlagSet(std::int16_t record);

  // The cases of the polishing table.
  bool ReadyToUse() const;
  bool LayoutNine() const;
  bool AnyMixedBed() const;
  bool Separate() const;
  bool SinglePolisher() const;

  // The stretches of the polishing section.
  void PolishHeading();
  void ServiceRows();
  void ChemicalRows();
  void VesselRows();
  // A row of the polishing results (results::polish_row).
  void VesselRow(const std::string& caption, const std::string& unit, int row,
                 const std::function<std::string(const std::string&)>& format);
  void RegenHeading();
  void MixedBedSteps();
  bool SeparateBedSteps();
  void RegenSummary();
  void CondensateFlow();
  void PageEnd();
  void StepRow(const std::string& name, int row, const std::function<std::string()>& water, bool endLine);

  void PrintScavengerRegen();

  ReportEnv env_;
  LabelReader labels_;
  PolishingHooks hooks_;
};

}  // namespace plz::printing
