#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"

// The stored water analyses: default waters (".dfo") and the shipped typical analyses (".wat"),
// one value per line.
namespace plz::water {

// Number of value lines: 13 ions in the working unit, then silica, pH, free CO2, deg C,
// organics as KMnO4, organics as O2 (TOC in US units), deg F, suspended material, the spare
// box, % non polar and the water cost in US dollars.
inline constexpr int kWaterValues = 24;
namespace WaterValue {
inline constexpr int FirstOther = 13;  // silica
inline constexpr int OrganicsKmno4 = 17;
inline constexpr int OrganicsO2 = 18;
inline constexpr int Cost = 23;
}  // namespace WaterValue

struct StoredWater {
  std::string Name;      // line 1
  std::string Category;  // line 2
  bool Metric = true;    // line 3: "meq/l", else "ppm CaCO3"
  std::array<double, kWaterValues> Values{};
  int Permeate = 0;  // line 28
};

// The text cut or padded with blanks to exactly `width` characters.
std::string FitField(std::string_view text, std::size_t width);
// A value line: value x 1000 rounded, "###0", padded to 10 characters; a figure that needs
// more than 10 characters is written whole rather than cut.
std::string ScaledValueLine(double value, const core::NumberSeparators& seps);
// The 29 lines of a stored water, each ended by CRLF.
std::string StoredWaterText(const StoredWater& water, const core::NumberSeparators& seps);

// The lines of a stored water as read back, trimmed. The raw value lines are kept so that
// the trailing-zero format can be chosen from the stored whole number.
struct StoredWaterLines {
  std::string Name;
  std::string Category;
  std::string UnitLine;
  std::vector<std::string> ValueLines;  // as many as the file holds, up to 24
  std::optional<std::string> PermeateLine;
  bool MetricFile() const { return UnitLine == "meq/l"; }
};
// Reads the lines; FileError when the file cannot be read. A short file gives fewer lines.
StoredWaterLines ReadStoredWater(const std::filesystem::path& file);

// The file name under which a water of that name is stored: the name as line 1 keeps it
// (cut to 30 characters, trimmed) plus the extension; nothing when that would not be a safe
// file name of the folder.
std::optional<std::string> StoredWaterFileName(std::string_view waterName, std::string_view extension);

}  // namespace plz::water
