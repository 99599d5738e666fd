#pragma once
#include <array>
#include <string>

#include "design/Modcalc_WasTe.h"

namespace plz::results {

// The rows of the waste-water sheet: the demineralisation block, then the scavenger block.
namespace waste_row {
inline constexpr int Volume = 0;  // the fraction's volume, m3 (gals)
inline constexpr int Calcium = 1;
inline constexpr int Magnesium = 2;
inline constexpr int Sodium = 3;
inline constexpr int Potassium = 4;
inline constexpr int Chloride = 5;
inline constexpr int Nitrate = 6;
inline constexpr int Sulfate = 7;
inline constexpr int FreeAcid = 8;
inline constexpr int FreeAlkalinity = 9;
inline constexpr int ScavengerVolume = 10;
inline constexpr int ScavengerNacl = 11;
inline constexpr int ScavengerNa2so4 = 12;
inline constexpr int Spare = 13;  // an empty row of the window
inline constexpr int ScavengerOrganics = 14;
inline constexpr int Count = 15;
}  // namespace waste_row

// The estimated waste-water composition as the window shows it: per row the text of the
// low-volume fraction (injections and displacements) and of the high-volume fraction (the whole
// regeneration but backwash and compaction). A fresh sheet is the window's design state.
struct WasteSheet {
  std::array<std::string, waste_row::Count> Low{};
  std::array<std::string, waste_row::Count> High{};

  bool operator==(const WasteSheet&) const = default;
};

// Writes the cells the composition has (the rows with a pattern); a process without a window
// composition leaves the sheet as it is and gives false.
bool WriteWasteComposition(const design::WasteComposition& w, const design::WasteCells& cells, WasteSheet& sheet);

}  // namespace plz::results
