#pragma once
// The cells of the polishing results window of a new design, as functions over the polishing
// record, the stores and the resin models: the window lays them out. A numeric cell holds its
// number as plain text in full precision; FormatPolishCell formats it for showing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "design/DesignContext.h"
#include "results/PolishResultsSheet.h"

namespace plz::results {

inline constexpr int kPolishCellCount = kPolishCells;

class PolishCells {
 public:
  explicit PolishCells(core::NumberSeparators seps) : seps_(seps) {}

  // Cells 0 to 70 (Label2); unset: not written by the fill.
  std::array<std::optional<std::string>, kPolishCellCount> Cell;
  // Resin name lines Label1(0..3); unset: not written.
  std::array<std::optional<std::string>, 4> NameLine;
  // Row captions the fill changes; unset: the window's own.
  std::optional<std::string> TimeRowCaption;       // Label5(4)
  std::optional<std::string> HeightRowCaption;     // Label5(15)
  std::optional<std::string> PressureDropCaption;  // Label5(18)
  std::optional<std::string> SilicaCaption;        // Label5(8)
  std::optional<std::string> OrganicRowCaption;    // Label5(9)
  // Cells made visible or hidden by the fill, in the order it did so (name lines 1 to 3 as -1 to
  // -3, the scavenger's heading as -4).
  std::vector<int> Shown;
  std::vector<int> Hidden;
  // Cells set back to the default mouse pointer and the window-text colour.
  std::vector<int> PlainCells;
  // Condensate polishing: the crud load of the bed (cell 26) stands in column C.
  bool CrudInColumnC = false;
  // The mixed bed's volumes as cells 0 and 1 show them, litres (ft3).
  double ShownCationVolume = 0;
  double ShownAnionVolume = 0;

  void Set(int cell, double value);
  void SetText(int cell, std::string text) { Cell.at(static_cast<std::size_t>(cell)) = std::move(text); }
  // The number a cell reads back as (0 when empty, unset or not a number).
  double Value(int cell) const;
  const core::NumberSeparators& Separators() const { return seps_; }

 private:
  core::NumberSeparators seps_;
};

// Resins delivered ready to use: the caption of the time row, and the cells shown and hidden
// for a bed of the ready-to-use list shown as one bed.
inline constexpr const char* kReadyTimeCaption = "Estimated autonomy";
inline constexpr int kReadyBedShown[] = {66, 67, 12, -3};
inline constexpr int kReadyBedHidden[] = {0, 1, 24, 25, 18, 20, -1, -2};

// The feed temperature of the UPW loop as the plant window holds it.
struct UpwFeedTemperature {
  double Celsius = 0;
  double Fahrenheit = 0;
};

// The cells of the polishing stage, or of the UPW loop: lead SAC, separate SBA and trailing SAC of
// condensate polishing, the [SAC]-[SBA] pair, the single cation polisher, the mixed bed and the
// UPW bed; row captions by unit system and process. A run on given vessels shows its mixed bed
// and its condensate vessels from the existing-plant record and the vessel store.
PolishCells FillPolishResultCells(design::DesignContext& ctx, const UpwFeedTemperature& upw = {});

// The single cation polisher of a demineralisation line shows its regenerated and, in brackets,
// its exhausted bed height in one cell, under this caption.
inline constexpr const char* kTwoHeightsCaption = "Resin height regen.(exhausted)";
bool ShowsSingleCationPolisher(const core::DesignState& s);

// The text a cell is shown with: a numeric caption not above 0 becomes empty, others take the
// pattern of their magnitude (whole numbers from 100 and in the volume cells 0, 1, 31, 66); a
// text that is not a number is kept.
std::string FormatPolishCell(int cell, const std::string& caption, const core::NumberSeparators& seps);

// Whether a shown diameter (cells 16, 42, 52, 61) exceeds 4000 mm (16.4 ft in US units).
bool PolishDiameterTooLarge(const PolishCells& cells, const core::UnitSystem& units);

}  // namespace plz::results
