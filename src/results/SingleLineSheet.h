#pragma once
#include <array>
#include <string>

namespace plz::results {

// The performance rows of the single-line design results, top to bottom, then the resin's
// grade and name above the column.
namespace dsn_row {
inline constexpr int Volume = 0;
inline constexpr int NetFlow = 1;
inline constexpr int NetThroughput = 2;
inline constexpr int GrossFlow = 3;
inline constexpr int GrossThroughput = 4;
inline constexpr int RunTime = 5;
inline constexpr int OperatingCapacity = 6;
inline constexpr int IonicLoad = 7;
inline constexpr int IonicForm = 8;
inline constexpr int Regenerant = 9;
inline constexpr int Dosage = 10;
inline constexpr int Amount = 11;
inline constexpr int RegenRatio = 12;
inline constexpr int RegenSystem = 13;
inline constexpr int Leakage = 14;
inline constexpr int OrganicLoad = 15;
inline constexpr int Grade = 16;
inline constexpr int Name = 17;
inline constexpr int Count = 18;
}  // namespace dsn_row

// The mechanical rows, top to bottom.
namespace dsn_vessel {
inline constexpr int Diameter = 0;
inline constexpr int Area = 1;
inline constexpr int HeightDelivered = 2;
inline constexpr int HeightRegenerated = 3;
inline constexpr int HeightExhausted = 4;
inline constexpr int InertType = 5;
inline constexpr int InertHeight = 6;
inline constexpr int InertVolume = 7;
inline constexpr int CylindricalHeight = 8;
inline constexpr int Velocity = 9;
inline constexpr int PressureDrop = 10;
inline constexpr int FilteredLoad = 11;
inline constexpr int Count = 12;
}  // namespace dsn_vessel

// The two resin (and vessel) columns.
namespace dsn_col {
inline constexpr int First = 0;
inline constexpr int Second = 1;
inline constexpr int Count = 2;
}  // namespace dsn_col

// The cell number of a performance row in its column, the order in which the project file keeps
// them: the second column keeps the grade and name before the leakage and the organic load.
constexpr int DsnCell(int row, int col) {
  if (col == dsn_col::First) return row;
  switch (row) {
    case dsn_row::Leakage: return 16;
    case dsn_row::OrganicLoad: return 17;
    case dsn_row::Grade: return 14;
    case dsn_row::Name: return 15;
    default: return row;
  }
}

// The single-line design results as the window shows them: the performance cells of each column
// by cell number (see DsnCell) and the vessel cells by dsn_vessel row. A window not loaded shows
// an empty sheet.
struct SingleLineSheet {
  std::array<std::array<std::string, dsn_row::Count>, dsn_col::Count> Cells{};
  std::array<std::array<std::string, dsn_vessel::Count>, dsn_col::Count> Vessels{};
  // Whether the second column's regeneration system is shown (the fill's layout decides it;
  // painting the sheet leaves it).
  bool SecondSystemShown = false;

  std::string& operator()(int row, int col) { return Cells[col][DsnCell(row, col)]; }
  const std::string& operator()(int row, int col) const { return Cells[col][DsnCell(row, col)]; }
  std::string& Vessel(int row, int col) { return Vessels[col][row]; }
  const std::string& Vessel(int row, int col) const { return Vessels[col][row]; }
  bool operator==(const SingleLineSheet&) const = default;
};

// The step columns of the single-line regeneration flow sheet.
namespace dsn_regen_col {
inline constexpr int Flow = 0;
inline constexpr int Velocity = 1;
inline constexpr int Minutes = 2;
inline constexpr int Water = 3;
inline constexpr int Volume = 4;
inline constexpr int Count = 5;
}  // namespace dsn_regen_col

// The step rows of the flow sheet, top to bottom in cell order: the steps of the first resin
// column (the WAC of a WAC line) and of the second (the SAC, or the one column of an anion
// process), then the settling of the beds.
namespace dsn_regen_row {
inline constexpr int FirstBackwash = 0;
inline constexpr int SecondBackwash = 1;
inline constexpr int FirstInjection = 2;
inline constexpr int FirstDisplacement = 3;
inline constexpr int SecondInjection = 4;
inline constexpr int SecondDisplacement = 5;
inline constexpr int FirstRinse = 6;
inline constexpr int SecondRinse = 7;
inline constexpr int Settling = 8;
}  // namespace dsn_regen_row

// The name lines of the flow sheet: a step name per row, the "%" beside each injection's
// concentration, then the settling step's name.
namespace dsn_regen_name {
inline constexpr int FirstBackwash = 0;
inline constexpr int SecondBackwash = 1;
inline constexpr int FirstInjection = 2;
inline constexpr int FirstDisplacement = 3;
inline constexpr int SecondInjection = 4;
inline constexpr int SecondDisplacement = 5;
inline constexpr int FirstRinse = 6;
inline constexpr int SecondRinse = 7;
inline constexpr int FirstPercent = 8;
inline constexpr int SecondPercent = 9;
inline constexpr int Settling = 10;
inline constexpr int Count = 11;
}  // namespace dsn_regen_name

// The cells beside the step names: the concentration of each injection and the backwash
// frequency.
namespace dsn_regen_conc {
inline constexpr int FirstInjection = 0;
inline constexpr int SecondInjection = 1;
inline constexpr int BackwashFrequency = 2;
inline constexpr int Count = 3;
}  // namespace dsn_regen_conc

// The cells of the flow sheet: nine step rows of five, then the total minutes and volume.
namespace dsn_regen_cell {
inline constexpr int Steps = 9;
inline constexpr int TotalMinutes = 45;
inline constexpr int TotalVolume = 46;
inline constexpr int Count = 47;
}  // namespace dsn_regen_cell

constexpr int DsnRegenCell(int row, int col) { return row * dsn_regen_col::Count + col; }

// The rows of the waste-water block: the unit row, then a row per salt.
inline constexpr int kDsnWasteRows = 5;
namespace dsn_waste_row {
inline constexpr int Volume = 0;  // the fraction's volume, m3 (gals)
inline constexpr int FirstSalt = 1;
}  // namespace dsn_waste_row

// The regenerant concentrations beside the steps, %.
namespace dsn_concentration {
inline constexpr int Acid = 0;      // the acid through the WAC
inline constexpr int Chemical = 1;  // the brine, or the second regenerant
}  // namespace dsn_concentration

// The single-line regeneration flow sheet as the window shows it: the step names, the cells by
// number (see DsnRegenCell), the regenerant concentrations and the waste-water block in its two
// fractions. A window not loaded shows an empty sheet.
struct SingleLineRegenSheet {
  std::array<std::string, dsn_regen_name::Count> Names{};
  std::array<std::string, dsn_regen_cell::Count> Cells{};
  std::array<std::string, dsn_regen_conc::Count> Concentrations{};
  std::array<std::string, kDsnWasteRows> Salts{};
  std::array<std::string, kDsnWasteRows> Low{};
  std::array<std::string, kDsnWasteRows> High{};
  std::array<std::string, kDsnWasteRows> WasteUnits{};

  std::string& operator()(int row, int col) { return Cells[DsnRegenCell(row, col)]; }
  const std::string& operator()(int row, int col) const { return Cells[DsnRegenCell(row, col)]; }
  bool operator==(const SingleLineRegenSheet&) const = default;
};

}  // namespace plz::results
