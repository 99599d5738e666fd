#pragma once
#include <array>
#include <string>

namespace plz::results {

// The rows of the polishing results, top to bottom.
namespace polish_row {
inline constexpr int VolumePerVessel = 0;
inline constexpr int IonicForm = 1;
inline constexpr int FlowRate = 2;
inline constexpr int RunTime = 3;  // time between two regenerations
inline constexpr int NetThroughput = 4;
inline constexpr int GrossThroughput = 5;
inline constexpr int OperatingCapacity = 6;
inline constexpr int SilicaLoad = 7;
inline constexpr int OrganicLoad = 8;  // or the crud load of condensate polishing
inline constexpr int RegenerantChemical = 9;
inline constexpr int RegenerantDosage = 10;
inline constexpr int RegenerantAmount = 11;
inline constexpr int VesselDiameter = 12;
inline constexpr int VesselArea = 13;
inline constexpr int RegeneratedHeight = 14;
inline constexpr int CylindricalHeight = 15;
inline constexpr int LinearVelocity = 16;
inline constexpr int PressureDrop = 17;
inline constexpr int FilteredLoad = 18;  // or the floating inert of the lead SAC
inline constexpr int Count = 19;
}  // namespace polish_row

// The vessel columns: the first vessel (a lead SAC), the left and right columns (cation and anion
// of separate vessels, or the polisher) and the mixed bed.
namespace polish_col {
inline constexpr int First = 0;
inline constexpr int Left = 1;
inline constexpr int MixedBed = 2;
inline constexpr int Right = 3;
inline constexpr int Count = 4;
}  // namespace polish_col

// The resin names over the columns.
namespace polish_name {
inline constexpr int First = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int MixedBed = 3;
inline constexpr int Count = 4;
}  // namespace polish_name

inline constexpr int kPolishCells = 71;

// The number of the cell of a row and column, the order in which the project file keeps them;
// -1 where the row has no cell in that column.
constexpr int PolishCell(int row, int col) {
  constexpr int kCells[polish_row::Count][polish_col::Count] = {
      {31, 0, 66, 1},   {30, 24, 67, 25}, {32, 48, 2, 57},  {33, 49, 3, 58},  {34, 50, 28, 59},
      {35, 51, 29, 60}, {36, 4, -1, 5},   {37, 6, -1, 7},   {38, 26, -1, 27}, {39, 8, -1, 9},
      {40, 10, 12, 11}, {41, 14, 13, 15}, {42, 52, 16, 61}, {43, 53, 17, 62}, {44, 18, 19, 20},
      {45, 54, 21, 63}, {46, 55, 22, 64}, {47, 56, 23, 65}, {68, 69, -1, 70}};
  return kCells[row][col];
}

// The polishing design results as the window shows them: the cells by number (see PolishCell),
// the resin names and the row captions that follow the design. A fresh sheet is the window's
// design state.
struct PolishResultsSheet {
  std::array<std::string, kPolishCells> Cells{};
  std::array<std::string, polish_name::Count> ResinNames{};
  std::array<std::string, polish_row::Count> RowCaptions{};

  std::string& operator()(int row, int col) { return Cells[PolishCell(row, col)]; }
  const std::string& operator()(int row, int col) const { return Cells[PolishCell(row, col)]; }
  bool operator==(const PolishResultsSheet&) const = default;
};

}  // namespace plz::results
