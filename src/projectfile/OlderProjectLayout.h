#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/ProjectLayout.h"

// The structure of a project file of the previous format: one value a line, every section at
// its place by the process, the design type and the layout texts, the design parameters up to
// the "SAFETY FACTOR" line (or, without one, to the end of the file) and an optional scavenger
// section. The whole file is laid out before anything is filled from it; an unknown process, a
// count of load items the file cannot hold or a file that ends inside a section is refused with
// its line.
namespace plz::projectfile {

inline constexpr int kOlderHeaderLines = 50;
inline constexpr std::string_view kSafetyFactorKeyword = "SAFETY FACTOR";
inline constexpr std::string_view kScavengerKeyword = "SCAVENGER";

namespace older {
inline constexpr int PlatingFixed = 15;
inline constexpr int PlatingPerItem = 5;
inline constexpr int FeedWater = 43;
inline constexpr int CondensateFirst = 1;
inline constexpr int CondensateRest = 33;
inline constexpr int PlantParam = 12;
inline constexpr int Layout = 23;
inline constexpr int WaterQuality = 25;
inline constexpr int WaterPolishing = 28;
inline constexpr int PlantEnd = 8;
inline constexpr int Regeneration = 27;
inline constexpr int Resin = 18;
inline constexpr int Polishing = 20;
inline constexpr int Existing = 66;
inline constexpr int SafetyFactorTail = 4;  // lines after the keyword line
inline constexpr int Scavenger = 13;        // with its keyword line
// The design-parameter blocks of a working mixed bed, which have no safety-factor line after them.
inline constexpr int MixedBedBlocksNew = 15 + 17;
inline constexpr int MixedBedBlocksOther = 18 + 20;
}  // namespace older

struct OlderProject {
  std::vector<std::string> Lines;
  std::string Description;  // line 1, whole
  std::string NameRef;      // line 2, whole
  bool Metric = true;
  double Scale = 1;  // 1000 when line 5 says so
  std::int16_t DesignType = 1;
  std::int16_t CustomVesselMode = 0;
  std::int16_t VesselSelect = 0;
  bool ChangeWater = false;
  bool Unlocked = false;
  bool DumpStep = false;
  std::int16_t ProcessCode = 1;
  std::string ProcessTitle;
  std::string References[8];
  std::int16_t Addressee[2] = {0, 0};

  Span Plating, FeedWater, Condensate, PlantParam, Layout, WaterQuality, PlantEnd, Regeneration, Resin, Polishing,
      Existing;
  int PlatingRows = 0;
  // The list keys of the vessel and polishing lines of the layout section: the text before its
  // "1"; none when the line holds no "1" (the list then ends on its last entry).
  std::optional<std::string> CationVesselKey, AnionVesselKey, PolishKey;
  bool WaterPolishing = false;              // the treated-water section has its polishing part
  bool WorkingMb = false;                   // a working mixed bed: no safety-factor line follows the parameters
  std::size_t Parameters = 0;               // index of the opening line of the design parameters
  std::size_t BlockLimit = 0;               // the first index the parameter blocks may not read
  std::optional<std::size_t> SafetyFactor;  // none: the scan ran to the end of the file
  Span Scavenger;
  bool Bound = false;
  std::string Master;

  // Line k (1-based) of a section.
  const std::string& At(const Span& s, std::size_t k) const { return Lines[s.First + k - 1]; }
};

struct OlderResult {
  std::optional<OlderProject> Project;
  LayoutError Error;
  // The file does not fit the program's unit system (96) or number format (98); nothing else
  // was checked.
  int Mismatch = 0;
  std::string FormatUsed;
};

// The process of an older-format process keyword (any capitals); 0 for an unknown keyword.
std::int16_t OlderProcessCode(std::string_view keyword);
std::string OlderProcessTitle(std::int16_t process);

// The part of a line's 30-character buffer before its first "1"; nothing when it holds none.
std::optional<std::string> TextBeforeOne(std::string_view line);

// Checks an older-format file for a program in the given unit system and number format.
OlderResult ReadOlderProject(std::vector<std::string> lines, bool metricNow, const core::NumberSeparators& seps);

}  // namespace plz::projectfile
