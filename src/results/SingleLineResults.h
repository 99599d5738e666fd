#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "design/Modcalc_WasTe.h"
#include "results/Frm_ReSultDSN.h"
#include "results/Frm_ReSultDSNreg.h"
#include "shell/WindowContext.h"

namespace plz::results {

// What the single-line result chain asks of the rest of the program; each hook does nothing
// while unset.
struct SingleLineChainHooks {
  // True while the saved results of the open project stand (no calculation).
  std::function<bool()> FullResultsLoaded;
  // Puts the saved captions of both windows back.
  std::function<void()> LoadSavedDsnResults;
  // The reminder of the mechanical design warnings.
  std::function<void()> CollectMechanicalWarnings;
  // The waste-water block of the flow sheet from the design's numbers (unset: left as it is).
  std::function<void()> CalcWasteComposition;
  // The salt names and the unit of the waste-water block over saved results, which do not hold
  // them (unset: left as they are).
  std::function<void()> WriteSavedWasteNames;
  // The captions of saved results that their saved numbers do not bring back in the re-format
  // ("10.00" kept as 10), put back over it (unset: the re-format stands).
  std::function<void()> PutSavedShownCaptions;
};

// The result chain of the single-line processes: the two windows, the fills of each process,
// the checks and the re-format of the cells. The program owns one; the Next button of the
// layout overview calls Next() for the processes this chain serves.
class SingleLineResults {
 public:
  explicit SingleLineResults(const shell::WindowContext& context);
  SingleLineResults(const SingleLineResults&) = delete;
  SingleLineResults& operator=(const SingleLineResults&) = delete;

  // Whether the current design is one this chain shows (the fill it would call exists).
  bool Serves() const;
  // The Next button of the layout overview: the fill of the process; a calculation error ends
  // the fill and leaves the cells written so far.
  void Next();
  // Saved results shown again: the saved cells put into the single-line sheets as Next puts them,
  // without going on; false for a design this chain does not show.
  bool PutSavedResults();

  void FillSoftSacDesign();
  void FillSoftSacRegen();
  // WAC lines (processes 3, 5, 10, 11 and any design with the WAC alone).
  void FillWacLineDesign();
  void FillWacRegen();
  // The SAC after the WAC of process 5, with the whole flow sheet of the process.
  void FillWacSacSecond();
  void FillWacSacSecondExisting();
  void FillDealkSbaDesign();
  // What the brine regenerations of dealkalisation on SBA and of nitrate removal differ in.
  struct AnionBrine {
    double VesselArea;  // of the design, for the backwash flow
    const char* Water;  // of the injection and displacement
    const char* InjectionName;
    double RegenerantAmount;
    bool PackedTakesBrine;  // a Strativ or U.F.D bed displaces at the brine flow
    int LastTimedRow;       // the last step row counted in the total minutes
  };
  bool StartAnionBrine();
  void FillAnionBrineSteps(const AnionBrine& b);
  void FillDealkSbaRegen();
  void FillNitrateDesign();
  void FillNitrateRegen();
  void FillScavengerDesign();
  void FillScavengerRegen();
  void FillBoronDesign();
  void FillBoronRegen();
  // The flow-diagram picture of process 5 for the layout codes.
  static const char* WacSacPicture(int cationLayout, int cationSystem, int wacSystem);

  // Target 2: both windows; any other target changes nothing.
  void FormatResultLabels(int target);
  void FormatDsnRegenLabels();
  void CheckFilteredLoad();
  void CheckDsnDiameter();
  // The waste block of the flow sheet: cells 0 to 4 of both fractions and the salt names.
  void WriteWasteBlock(const design::WasteComposition& composition, const design::WasteCells& cells);
  // The salt names and the unit of the waste block alone.
  void WriteWasteNames(const design::WasteComposition& composition);
  // Whether the waste block of the loaded flow sheet holds its volume: it is worked out once.
  bool WasteBlockWritten();
  // The volumes the waste water is worked out from, as the flow sheet shows them: the
  // backwashes (rows 0 and 1), the rinses (rows 6 and 7) and the total.
  void ReadWasteVolumes(design::WasteInputs& in);

  Frm_ReSultDSN& DesignWindow() { return design_; }
  Frm_ReSultDSNreg& RegenWindow() { return regen_; }
  SingleLineChainHooks& Hooks() { return hooks_; }
  SingleLineHooks& WindowHooks() { return windowHooks_; }

  // The bottom dome of an existing vessel, in the unit of the displayed resin volume.
  double Dome = 0;

 private:
  bool Loaded() const { return hooks_.FullResultsLoaded && hooks_.FullResultsLoaded(); }
  // The steps every fill ends with, after its cells: flow sheet, checks, waste, format, show.
  void FinishFill(const std::function<void()>& regenFill, bool checks);
  void CloseChain();
  // The WAC column, its flow sheet and the soda column of brackish-water softening.
  struct WacLineValues;
  void WacLineCaptions();
  void WacLinePerformanceColumn(const WacLineValues& v);
  void WacLineVesselColumn(const WacLineValues& v);
  void WacLineSodaColumn();
  double WacRegenArea();
  void WacRegenBackwash(double shownArea);
  void WacRegenAcidRows(double shownArea);
  void WacRegenRinse(double shownArea);
  void WacRegenSodaRows();
  // The SAC column and the flow sheet of process 5 for either design type, a step a function.
  void WacSacCells();
  struct WacSacValues;
  void WacSacPerformanceColumn(const WacSacValues& v);
  void WacSacVesselColumn(const WacSacValues& v);
  void WacSacStepRow(int r, double area, double velocity, const char* minutes, const char* water, double volume);
  void WacSacBackwashRows(const WacSacValues& v);
  void WacSacSacBackwash(const WacSacValues& v);
  void WacSacAcidRows(const WacSacValues& v);
  void WacSacBrineRows(const WacSacValues& v);
  // When the brine displacement flow is raised to the lowest velocity on the shown area, with a
  // warning: an anion column's whenever it comes out below it, a softening SAC's only when no
  // dilution water is left (a slow displacement of a softener is its design).
  enum class BrineFloor { LowestVelocity, NoneLeft };
  // The brine displacement flow of a softening SAC or an anion column.
  double BrineDisplacementFlow(double brineFlow, double amount, double brineTime, double area, BrineFloor floor);
  // A performance or vessel cell of the design results, a step cell or a concentration of the
  // flow sheet, written as the number's text and read back as a number.
  void Put(int row, int col, double value);
  void PutVessel(int row, int col, double value);
  void PutRegen(int cell, double value);
  void PutConcentration(int index, double value);
  double Read(int row, int col);
  // The gross flow of a column: its gross throughput over its run, once both cells are written.
  void PutGrossFlowOverRun(int col, double fallback);
  double ReadVessel(int row, int col);
  double ReadRegen(int cell);
  // The step cells before `end` to the empty text.
  void ClearRegenCells(int end);
  // The re-format of the flow sheet's cells; the pass of the flow sheet's button keeps 0.1 in
  // two decimals.
  void FormatRegenCells(bool regenPass);

  // A number the fill wrote into a design cell, with the text the cell shows for it: a later pass
  // over the same cells (a second walk) reads the number, not the text the format pass rounded.
  struct WrittenNumber {
    std::string Text;
    double Number = 0;
  };
  using WrittenColumns =
      std::array<std::array<std::optional<WrittenNumber>, std::max(dsn_row::Count, dsn_vessel::Count)>, dsn_col::Count>;
  static std::optional<double> WrittenFor(const WrittenColumns& written, int row, int col, const std::string& shown);
  static void FollowFormat(WrittenColumns& written, int row, int col, const std::string& before,
                           const std::string& after);

  const shell::WindowContext context_;
  core::DesignState& state_;
  WrittenColumns perfWritten_{};
  WrittenColumns vesselWritten_{};
  SingleLineChainHooks hooks_;
  SingleLineHooks windowHooks_;
  Frm_ReSultDSN& design_;
  Frm_ReSultDSNreg& regen_;
};

// The inert top-layer text of a result cell.
const char* InertText(int code);
// The regeneration-system text of the WAC line's cell ("Air block", "Water block").
const char* WacSystemText(int code);

}  // namespace plz::results
