#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "results/MechanicalSheet.h"
#include "shell/WindowContext.h"

namespace plz::ui {
class Label;
}  // namespace plz::ui

namespace plz::results {

// What the mechanical results ask of windows and services built elsewhere; unset hooks do nothing.
struct MechanicalHooks {
  // frm_MaiN.FullReSultOk: -1 when the results are complete or were loaded.
  std::function<core::Flag()> FullResultOk;
  // The mechanical design warnings (kind 2) into the warning reminder.
  std::function<void()> CollectMechanicalWarnings;
};

// The installed volumes in use during one existing-plant fill, m3 (ft3).
struct SizeFillState {
  double WbaVolume = 0;
  double WacVolume = 0;
};

// The performance window's part when the mechanical results take over from it; its cells are
// read from its page of the book. The window set that owns both windows gives it.
class PerformanceHandOver {
 public:
  // Closes the fine tuning of the resin volumes.
  virtual void CloseTuning() = 0;
  // Hides the window and stops its blinking.
  virtual void Leave() = 0;
  virtual void Hide() = 0;
  // The heading of a column as shown; none while it is hidden.
  virtual std::optional<std::string> Heading(int column) = 0;

 protected:
  ~PerformanceHandOver() = default;
};

// The mechanical results window as its fill paints it: cells, resin names and units go to the
// window's page and labels, a cell label takes the warning colours. The window set that owns the
// window gives it.
class SizeWindow {
 public:
  virtual core::SkipLog& Skips() = 0;
  // A cell as shown; reading it loads the window, as reading its caption does.
  virtual const std::string& Cell(int index) = 0;
  virtual const MechanicalSheet& Sheet() = 0;
  // One cell, resin name line or row unit written and shown; every cell and name emptied.
  virtual void SetCell(int cell, const std::string& text) = 0;
  virtual void SetName(int line, const std::string& text) = 0;
  virtual void SetUnit(int row, const std::string& text) = 0;
  virtual void ClearCells() = 0;
  virtual ui::Label& CellLabel(int cell) = 0;
  // A column heading shown with its text.
  virtual void ShowHeading(int column, const std::string& text) = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  ~SizeWindow() = default;
};

// Filling the mechanical results of a demineralisation line from the performance results, the
// design records (new plants) or the evaluation records and the given vessels (existing plants):
// the Next of the performance results.
class MechanicalResults {
 public:
  MechanicalResults(const shell::WindowContext& context, PerformanceHandOver& performance, SizeWindow& window);

  MechanicalHooks& Hooks() { return hooks_; }

  // The Next button of the performance results: fills, checks, formats and shows the window.
  void PerformanceNext();

  // The steps of the fill, in the order PerformanceNext runs them.
  void FillScavenger();
  void FillCationNew();
  void FillAnionNew();
  void FillExisting();
  void CheckVesselDiameter();
  // The layered sums and the freeboards; a pass over cells already shown (filled false) only colours them.
  void SumLayeredHeights(bool filled = true);
  void CheckMinBedDepth();
  // The filtered load and its class; a pass over cells already shown (filled false) puts back the
  // load the fill worked out, and saved results keep theirs.
  void HighlightSizeWarnings(bool filled = true);
  // The filtered-load cell coloured by the class the warning store holds.
  void MarkFilteredLoad();
  void FormatSizeLabels();
  // Saved results: the unit captions and the format the window's pass gives their cells, without
  // showing the window.
  void PutSavedCells();

 private:
  // The unit captions of the US system over the metric ones the window starts with.
  void PutUsUnits();
  core::NumberSeparators Seps() const;
  // A cell of the sheet by row and column (size_row, size_col), as text or as the number shown.
  void Put(int row, int col, double value);
  void Put(int row, int col, const std::string& text);
  double Num(int row, int col) const;
  bool Empty(int row, int col) const { return window_.Cell(SizeCell(row, col)).empty(); }
  ui::Label& CellLabel(int row, int col) { return window_.CellLabel(SizeCell(row, col)); }
  // A performance cell or resin name line as shown (design_row, column), read as reading the
  // window's caption does (the window loaded first), and whether a column's regeneration system
  // is a packed bed.
  const std::string& PerfCell(int row, int col) const;
  const std::string& PerfName(int line) const;
  double PerfNum(int row, int col) const;
  bool PerfPacked(int col) const;
  double Reg(std::int16_t record) const;
  double Siz(std::int16_t record) const;
  double F() const;
  double L() const;
  // 0.13 D^3 of a vessel of diameter record D (m or ft) as a volume in m3 (ft3).
  double DomeVolume(double diameter) const;
  double DomeOfType3(std::int16_t typeRecord, std::int16_t diameterRecord) const;
  std::string InertText(std::int16_t option) const;
  double RoundUp25(double v) const;
  bool Warn(std::int16_t record, std::int16_t value);

  void FillSizeCationNew();
  void FillSizeAnionNew();
  void FillSizeSacExisting();
  void FillSizeWacSacExisting();
  void FillSizeWbaExisting();
  void FillSizeSbaExisting();
  void FillSizeWbaSbaExisting();
  void Complete(bool filled);

  const shell::WindowContext context_;
  PerformanceHandOver& performance_;
  SizeWindow& window_;
  MechanicalHooks hooks_;
  SizeFillState fill_;
};

// The larger of three values, the first of equal largest.
double Max(double a, double b, double c);
// The number pattern of a mechanical cell by its value ("#,##0" for volumes and from 100).
std::string SizeCellPattern(int index, double value);
// A mechanical cell as the window shows it: a number formatted by its size, a 0 empty, a word as
// it stands.
std::string FormatSizeCell(int index, const std::string& text, const core::NumberSeparators& seps);

}  // namespace plz::results
