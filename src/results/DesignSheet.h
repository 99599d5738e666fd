#pragma once
#include <array>
#include <optional>
#include <string>

#include "results/ResinNameLines.h"

namespace plz::results {

// The columns of the performance and mechanical results, in index order.
namespace column {
inline constexpr int Wac = 0;
inline constexpr int CationPair = 1;
inline constexpr int Sac = 2;
inline constexpr int Wba = 3;
inline constexpr int AnionPair = 4;
inline constexpr int Sba = 5;
inline constexpr int SecondWba = 6;
inline constexpr int Scavenger = 7;
inline constexpr int Count = 8;
}  // namespace column

// The rows of the performance results, top to bottom.
namespace design_row {
inline constexpr int Volume = 0;
inline constexpr int NetFlow = 1;
inline constexpr int NetThroughput = 2;
inline constexpr int GrossFlow = 3;
inline constexpr int GrossThroughput = 4;
inline constexpr int RunTime = 5;
inline constexpr int OperatingCapacity = 6;
inline constexpr int IonicLoad = 7;
inline constexpr int IonicForm = 8;
inline constexpr int OrganicLoad = 9;
inline constexpr int SilicaLoad = 10;
inline constexpr int Regenerant = 11;
inline constexpr int Dosage = 12;
inline constexpr int ChemicalAmount = 13;
inline constexpr int RegenRatio = 14;
inline constexpr int RegenSystem = 15;
inline constexpr int Count = 16;
}  // namespace design_row

namespace design_name = resin_name;

inline constexpr int kDesignCellCount = 133;
inline constexpr int kDesignNameCount = design_name::Lines * design_name::Count;

// The cell of each row and column of the performance results (-1: no cell), the order in which
// the project file keeps them. The scavenger's chemical rows 11 to 13 hold two cells; this table
// gives the NaCl one, the NaOH one is the cell before it. Cells 129 to 132 repeat the second
// WBA's rows 6 to 9 beside its column.
inline constexpr std::array<std::array<int, column::Count>, design_row::Count> kDesignCells = {{
    {0, -1, 1, 2, -1, 3, 94, 128},
    {4, 5, 6, 7, 8, 9, 95, 110},
    {10, 11, 12, 13, 14, 15, 96, 111},
    {16, 17, 18, 19, 20, 21, 97, 112},
    {22, 23, 24, 25, 26, 27, 98, 113},
    {28, 29, 30, 31, 32, 33, 99, 114},
    {34, 35, 36, 37, 38, 39, 100, 115},
    {88, 89, 90, 91, 92, 93, 101, 116},
    {40, 82, 41, 42, 87, 43, 102, 117},
    {44, 83, 45, 46, 86, 47, 103, 118},
    {48, 84, 49, 50, 85, 51, 104, 119},
    {52, 53, 54, 55, 56, 57, 105, 121},
    {58, 59, 60, 61, 62, 63, 106, 123},
    {64, 65, 66, 67, 68, 69, 107, 125},
    {70, 71, 72, 73, 74, 75, 108, 126},
    {76, 77, 78, 79, 80, 81, 109, 127},
}};

constexpr int DesignCell(int row, int col) { return kDesignCells[row][col]; }
// The NaOH half of a scavenger chemical row (rows 11 to 13).
constexpr int ScavengerNaohCell(int row) { return kDesignCells[row][column::Scavenger] - 1; }
// The copy of a second-WBA row (rows 6 to 9) drawn beside its column.
constexpr int SecondWbaCopyCell(int row) { return 129 + row - design_row::OperatingCapacity; }
// The columns with a resin volume, in the order the fills go through them.
inline constexpr std::array<int, 6> kVolumeColumns = {column::Wac, column::Sac,       column::Wba,
                                                      column::Sba, column::SecondWba, column::Scavenger};
// Whether a cell is one of the resin volumes (formatted without decimals).
constexpr bool IsDesignVolumeCell(int cell) {
  for (int col : kVolumeColumns) {
    if (kDesignCells[design_row::Volume][col] == cell) return true;
  }
  return false;
}
// A resin-name line (design_name::Maker ...) of a name column (design_name::Wac ...).
constexpr int DesignName(int line, int nameColumn) { return line * design_name::Count + nameColumn; }

// The resin volumes of a column before the swelling of the delivered ionic form, where they are
// not the delivered volumes of the Volume row: the SAC's (rounded up to 25 like the delivered
// one) and the SBA's when it is delivered in the OH form (as calculated).
using BaseVolumeRow = std::array<std::optional<std::string>, column::Count>;

// The performance results as the window shows them: the cells by number (see DesignCell), the
// resin names by DesignName and the unit caption of each row (none for the text rows). The base
// volumes are not shown; the project file keeps only the SAC's.
struct DesignSheet {
  std::array<std::string, kDesignCellCount> Cells{};
  std::array<std::string, kDesignNameCount> Names{};
  std::array<std::string, design_row::Count> Units{};
  BaseVolumeRow BaseVolumes{};

  // A column's base volume: its own where it has one, its delivered volume otherwise.
  const std::string& BaseVolume(int col) const {
    return BaseVolumes[col] ? *BaseVolumes[col] : Cells[DesignCell(design_row::Volume, col)];
  }

  std::string& operator()(int row, int col) { return Cells[DesignCell(row, col)]; }
  const std::string& operator()(int row, int col) const { return Cells[DesignCell(row, col)]; }
  bool operator==(const DesignSheet&) const = default;
};

}  // namespace plz::results
