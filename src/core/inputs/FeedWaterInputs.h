#pragma once
#include <array>
#include <string>

#include "core/InputSections.h"
#include "core/NumberText.h"

namespace plz::core {

namespace feed_water {

// Rows of the analysis; one index for the entry box, the unit digit and the converted value.
namespace Row {
inline constexpr int Calcium = 0;
inline constexpr int Magnesium = 1;
inline constexpr int Sodium = 2;
inline constexpr int Potassium = 3;
inline constexpr int OtherCations = 4;
inline constexpr int TotalCations = 5;
inline constexpr int Chloride = 6;
inline constexpr int Nitrate = 7;
inline constexpr int Sulfate = 8;
inline constexpr int OtherAnions = 9;
inline constexpr int PAlkalinity = 10;
inline constexpr int MAlkalinity = 11;
inline constexpr int TotalAnions = 12;
inline constexpr int Carbonate = 13;
inline constexpr int Bicarbonate = 14;
inline constexpr int TotalHardness = 15;
inline constexpr int Fma = 16;
inline constexpr int LastEntry = 14;  // rows 0..14 have an entry box and a unit digit
inline constexpr int Count = 17;
}  // namespace Row

// The boxes of the second page.
namespace Box {
inline constexpr int Silica = 15;
inline constexpr int Ph = 16;
inline constexpr int FreeCo2 = 17;
inline constexpr int TempC = 18;
inline constexpr int OrganicsKmno4 = 19;
inline constexpr int OrganicsO2 = 20;
inline constexpr int TempF = 21;
inline constexpr int Suspended = 22;
inline constexpr int SuspendedSpare = 23;
inline constexpr int NonPolar = 24;
inline constexpr int WaterCost = 25;
inline constexpr int First = Silica;
inline constexpr int Last = WaterCost;
}  // namespace Box

}  // namespace feed_water

// The feed-water analysis as the engineer entered it: texts as the boxes and labels hold them,
// check boxes as their values.
struct FeedWaterInputs {
  // The order in which Put sets the boxes. A box's events can change another one (the permeate
  // check box fills the non-polar and suspended boxes), so each project-file format keeps the
  // order in which it sets them; an older file leaves the other-cations check box as it is.
  enum class PutOrder { Current, Older };

  // The water's name, the selected entry unit option (-1 none), and whether the source caption
  // reads "Mixture".
  std::string Origin;
  int EntryUnit = -1;
  bool Mixture = false;
  // By row: the entries as typed, each entry's unit digit, the values in the working unit.
  std::array<std::string, feed_water::Row::LastEntry + 1> Entries;
  std::array<std::string, feed_water::Row::LastEntry + 1> EntryUnits;
  std::array<std::string, feed_water::Row::Count> Values;
  // The other cations count with sodium; the water is a permeate.
  int OtherCationsMonovalent = 0;
  int Permeate = 0;
  // The second page by box number: silica to the water cost.
  std::array<std::string, feed_water::Box::Last - feed_water::Box::First + 1> Conditions;
  PutOrder Order = PutOrder::Current;

  std::string& Condition(int box) { return Conditions.at(static_cast<std::size_t>(box - feed_water::Box::First)); }
  const std::string& Condition(int box) const {
    return Conditions.at(static_cast<std::size_t>(box - feed_water::Box::First));
  }
  std::string& Value(int row) { return Values.at(static_cast<std::size_t>(row)); }
  const std::string& Value(int row) const { return Values.at(static_cast<std::size_t>(row)); }
};

// The total hardness (calcium and magnesium) and the FMA (chloride, nitrate, sulfate and the
// other anions) of the converted values, as numbers.
struct HardnessAndFma {
  double Hardness = 0;
  double Fma = 0;
};
inline HardnessAndFma HardnessAndFmaOf(const FeedWaterInputs& in, const NumberSeparators& seps) {
  namespace Row = feed_water::Row;
  auto n = [&](int row) { return ParseNumber(in.Value(row), seps); };
  return {n(Row::Calcium) + n(Row::Magnesium),
          n(Row::Chloride) + n(Row::Nitrate) + n(Row::Sulfate) + n(Row::OtherAnions)};
}

// The record as the feed water's lines of the working snapshot hold it; a missing line keeps
// the field's default.
inline FeedWaterInputs HeldFeedWater(SnapshotReader lines) {
  FeedWaterInputs in;
  auto line = [&](std::string& field) {
    if (std::optional<std::string> text = lines.Next()) field = *text;
  };
  auto checkLine = [&](int& field) {
    if (std::optional<std::string> text = lines.Next()) field = *text == "1" ? 1 : (*text == "2" ? 2 : 0);
  };
  line(in.Origin);
  for (int row = 0; row <= feed_water::Row::TotalAnions; ++row) {
    line(in.Entries[static_cast<std::size_t>(row)]);
    line(in.EntryUnits[static_cast<std::size_t>(row)]);
    line(in.Value(row));
  }
  checkLine(in.Permeate);
  checkLine(in.OtherCationsMonovalent);
  for (int box = feed_water::Box::First; box <= feed_water::Box::Last; ++box) line(in.Condition(box));
  return in;
}

}  // namespace plz::core
