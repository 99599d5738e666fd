#pragma once
#include <array>
#include <string>

#include "results/ResinNameLines.h"

namespace plz::results {

// The rows of the mechanical results, top to bottom.
namespace size_row {
inline constexpr int Volume = 0;
inline constexpr int Diameter = 1;
inline constexpr int Area = 2;
inline constexpr int HeightDelivered = 3;
inline constexpr int HeightRegenerated = 4;
inline constexpr int HeightExhausted = 5;
inline constexpr int InertType = 6;
inline constexpr int InertHeight = 7;
inline constexpr int InertVolume = 8;
inline constexpr int CylindricalHeight = 9;
inline constexpr int Freeboard = 10;
inline constexpr int Velocity = 11;
inline constexpr int PressureDrop = 12;
inline constexpr int FilteredLoad = 13;
inline constexpr int Count = 14;
}  // namespace size_row

// The vessel columns: the WAC, the WAC and SAC of one vessel, the SAC, the WBA, the WBA and SBA
// of one vessel, the SBA, the second WBA and the scavenger.
namespace size_col {
inline constexpr int Wac = 0;
inline constexpr int WacSac = 1;
inline constexpr int Sac = 2;
inline constexpr int Wba = 3;
inline constexpr int WbaSba = 4;
inline constexpr int Sba = 5;
inline constexpr int SecondWba = 6;
inline constexpr int Scavenger = 7;
inline constexpr int Count = 8;
}  // namespace size_col

namespace size_name = resin_name;

inline constexpr int kSizeCellCount = 110;
inline constexpr int kSizeNameCount = size_name::Lines * size_name::Count;

// The cell number of each row and column, the order in which the project file keeps them;
// -1: no cell.
inline constexpr std::array<std::array<int, size_col::Count>, size_row::Count> kSizeCells = {{
    {0, -1, 1, 2, -1, 3, 81, 96},
    {4, 5, 6, 7, 8, 9, 70, 97},
    {10, 11, 12, 13, 14, 15, 71, 98},
    {16, 17, 18, 19, 20, 21, 72, 99},
    {22, 23, 24, 25, 26, 27, 73, 100},
    {28, 29, 30, 31, 32, 33, 74, 101},
    {64, 65, 66, 67, 68, 69, 75, 102},
    {34, 35, 36, 37, 38, 39, 76, 103},
    {40, 41, 42, 43, 44, 45, 77, 104},
    {46, 47, 48, 49, 50, 51, 78, 105},
    {82, 83, 84, 85, 86, 87, 88, 106},
    {52, 53, 54, 55, 56, 57, 79, 107},
    {58, 59, 60, 61, 62, 63, 80, 108},
    {89, 90, 91, 93, 94, 95, 92, 109},
}};

constexpr int SizeCell(int row, int col) { return kSizeCells[row][col]; }
constexpr int SizeName(int line, int column) { return line * size_name::Count + column; }
// Whether a cell is one of the resin volumes (formatted without decimals).
constexpr bool IsSizeVolumeCell(int cell) {
  for (int n : kSizeCells[size_row::Volume]) {
    if (n >= 0 && n == cell) return true;
  }
  return false;
}

// The mechanical results as the window shows them: the cells by number (see SizeCell), the
// resin names by SizeName and the unit caption of each row (none for the inert type). A window
// not loaded shows an empty sheet.
struct MechanicalSheet {
  std::array<std::string, kSizeCellCount> Cells{};
  std::array<std::string, kSizeNameCount> Names{};
  std::array<std::string, size_row::Count> Units{};

  std::string& operator()(int row, int col) { return Cells[SizeCell(row, col)]; }
  const std::string& operator()(int row, int col) const { return Cells[SizeCell(row, col)]; }
  bool operator==(const MechanicalSheet&) const = default;
};

}  // namespace plz::results
