#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "design/ResinSlots.h"
#include "printing/DesignReport.h"
#include "results/SingleLineSheet.h"

namespace plz::printing {

// What the single-stage report reads of the resin models and of the flow sheet through the
// areas that own them. A member that cannot be read raises; the report skips that item.
struct SingleStageHooks {
  std::function<std::string(const design::ResinSlot&)> GradeResin;
  std::function<std::string(const design::ResinSlot&)> NameResin;
  // The nitrate leakage that the nitrate design left in its model.
  std::function<double()> NitrateLeak;
  // Fills the waste block of the flow sheet from the design (unset: the block prints as shown).
  std::function<void()> CalcWasteComposition;
};

// The detailed report of the single-line processes (softening, dealkalisation on WAC or SBA,
// dealkalisation with softening, nitrate removal, WAC and brackish-water softening, organic
// scavenger, boron removal): the body from its section of the language file, with the
// regeneration table of the WAC+SAC line, and the closing block with the waste water, the
// disclaimer and the footer. Values are the result windows' cells as displayed, read through
// their sheets.
class SingleStageReport {
 public:
  SingleStageReport(ReportEnv env, design::ResinSlots& slots, SingleStageHooks hooks);

  // The body; every failing statement is skipped.
  void PrintSingleStageResult();
  // The closing block; a failure ends it and reaches the print job.
  void PrintSingleStageRegenOut();

 private:
  void Step(const std::function<void()>& statement);

  bool Metric() const;
  int Process() const;
  std::string Fmt(double value, std::string_view pattern) const;
  std::string ByMagnitude(double value) const;
  double Parse(const std::string& text) const;
  // The text of a number as the default conversion writes it ("10", "4.5").
  std::string Plain(double value) const;
  std::string Feed(double value) const { return ByMagnitude(value * feedFactor_); }
  // A caption as the flow sheet shows it, read as a number or formatted as text; an empty
  // pattern formats by magnitude.
  std::string NumberCell(int index, std::string_view pattern) const;
  std::string TextCell(int index, std::string_view pattern) const;
  // A performance or vessel cell of the design results as shown.
  std::string Dsn(int row, int col) const;
  std::string DsnVessel(int row, int col) const;
  // The flow sheet as shown.
  const results::SingleLineRegenSheet& Regen() const;
  double RegenValue(std::int16_t record) const;
  double Concentration(int index, std::int16_t record) const;
  bool Layered() const;
  bool CausticInBrine() const;
  void Blue();
  void TextColour();

  void Heading();
  void References();
  void ResinRow();
  void OperatingRows();
  void RegenerantRow();
  void IonicFormRow();
  void VesselRows();
  void LeakageRow();
  void RegenerationSteps();
  void PrintSingleStageRegen();
  void PrintSingleStageWaste();

  ReportEnv env_;
  LabelReader labels_;
  design::ResinSlots& slots_;
  SingleStageHooks hooks_;
  double feedFactor_ = 1;
  std::string keptWater_;
};

}  // namespace plz::printing
