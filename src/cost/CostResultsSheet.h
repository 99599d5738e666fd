#pragma once
#include <array>
#include <stdexcept>
#include <string>

#include "cost/CostEvaluation.h"

namespace plz::cost {

// The rows of the comparison table, by what they show: the figures of each design on page 1
// (3 to 20), its year and costs on page 2 (32 to 50).
namespace row {
inline constexpr int RegenSystem = 3;
inline constexpr int Lines = 4;
inline constexpr int CationVolume = 5;
inline constexpr int AnionVolume = 6;
inline constexpr int RunTime = 7;
inline constexpr int RegenDuration = 8;
inline constexpr int NetFlow = 9;
inline constexpr int Throughput = 10;
inline constexpr int Acid = 11;
inline constexpr int AcidAmount = 12;
inline constexpr int Caustic = 13;
inline constexpr int NaohAmount = 14;
inline constexpr int DiPerRegen = 15;
inline constexpr int DcPerRegen = 16;
inline constexpr int FrPerRegen = 17;
inline constexpr int AcidNet = 18;
inline constexpr int NaohNet = 19;
inline constexpr int RegensPerDay = 20;
inline constexpr int RegensPerYear = 32;
inline constexpr int AcidYear = 33;
inline constexpr int NaohYear = 34;
inline constexpr int DiYear = 35;
inline constexpr int DcYear = 36;
inline constexpr int FrYear = 37;
inline constexpr int ResinCost = 38;
inline constexpr int RelativeResinCost = 39;
inline constexpr int AcidCost = 40;
inline constexpr int NaohCost = 41;
inline constexpr int WaterCost = 42;
inline constexpr int RegenCost = 43;
inline constexpr int RegenCostPerM3 = 44;
inline constexpr int TenYearCost = 45;
inline constexpr int ProcessCost = 46;
inline constexpr int RelativeProcessCost = 47;
inline constexpr int RelativeSaving = 48;
inline constexpr int Production = 49;
inline constexpr int DiWaterCost = 50;
}  // namespace row

// The place of a row in the sheet; -1 for a number that is no row.
constexpr int CostRowIndex(int r) {
  if (r >= row::RegenSystem && r <= row::RegensPerDay) return r - row::RegenSystem;
  if (r >= row::RegensPerYear && r <= row::DiWaterCost) return r - row::RegensPerYear + 18;
  return -1;
}
inline constexpr int CostRowCount = 37;
static_assert(CostRowIndex(row::DiWaterCost) == CostRowCount - 1);

// The saving row: shown, hidden (a single column), or emptied and hidden (designs that are no new
// plants: its caption and unit go as well).
enum class SavingRow { Shown, Hidden, Dropped };

// The comparison table as the results window shows it: the head of each column (the project's
// name reference, "Existing" for the plant in place, empty over no design), the project file a
// column was read from, every value cell by row and column as display text, which columns' yearly
// production is framed as the largest, and the saving row. A fresh sheet is the window's design
// state.
struct CostResultsSheet {
  std::array<std::string, CostColumns> Heads{};
  std::array<std::string, CostColumns> Files{};
  std::array<std::array<std::string, CostColumns>, CostRowCount> Values{};
  std::array<bool, CostColumns> LargestProduction{};
  SavingRow Saving = SavingRow::Shown;

  // std::out_of_range for a number that is no row or column.
  std::string& operator()(int r, int column) { return Values.at(Index(r)).at(static_cast<std::size_t>(column)); }
  const std::string& operator()(int r, int column) const {
    return Values.at(Index(r)).at(static_cast<std::size_t>(column));
  }
  bool operator==(const CostResultsSheet&) const = default;

 private:
  static std::size_t Index(int r) {
    const int i = CostRowIndex(r);
    if (i < 0) throw std::out_of_range("no row " + std::to_string(r) + " in the cost comparison");
    return static_cast<std::size_t>(i);
  }
};

}  // namespace plz::cost
