#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "core/RecordFile.h"

// Custom vessel lists: files of 42-byte records, one value at the start of each record, the
// rest zero. A vessel takes six records (volume, external diameter, wall, area, height as
// 64-bit floats, then a 16-bit type code); a single-vessel entry is one vessel, a series entry
// a cation vessel followed by its anion vessel. The list ends at the first entry whose volume
// reads 0 or less (a record past the end reads 0).
namespace plz::core {

namespace VesselType {
inline constexpr std::int16_t NozzlePlates = 1;
inline constexpr std::int16_t CrossDistributors = 2;
inline constexpr std::int16_t CrossOnBottom = 3;
inline constexpr std::int16_t PredefinedVolume = 4;
inline constexpr std::int16_t SeriesOffset = 10;  // 11 to 14 for the entries of a series
}  // namespace VesselType

// An entry of a series (a cation-anion pair) has a code above 4.
constexpr bool IsSeriesCode(std::int16_t code) { return code > VesselType::PredefinedVolume; }
// Codes 4 and 14: the resin volume is given and the design keeps it.
constexpr bool IsPredefinedCode(std::int16_t code) {
  return code == VesselType::PredefinedVolume || code == VesselType::PredefinedVolume + VesselType::SeriesOffset;
}

// One vessel as the file holds it, in the list's units: volume m3 (US: ft3 x 0.0353),
// diameter mm (feet), wall mm (inch, 0 when none), area m2 (ft2), height mm (feet).
struct ListVessel {
  double Volume = 0;
  double Diameter = 0;
  double Wall = 0;
  double Area = 0;
  double Height = 0;
  std::int16_t TypeCode = 0;

  bool operator==(const ListVessel&) const = default;
};

// One entry: a single vessel, or a cation vessel with its anion vessel.
struct ListEntry {
  ListVessel Cation;
  std::optional<ListVessel> Anion;

  bool operator==(const ListEntry&) const = default;
};

class VesselListFile {
 public:
  static constexpr int RecordLength = 42;
  static constexpr int VesselRecords = 6;
  // Multiplier of US volumes in the file.
  static constexpr double UsVolumeFactor = 0.0353;

  // The file's bytes are read once and kept while it is unchanged (RecordFile).
  explicit VesselListFile(std::filesystem::path path) : path_(std::move(path)), file_(path_, RecordLength) {}

  // ".smt" in metric, ".sus" in US units.
  static const char* Extension(bool metric) { return metric ? ".smt" : ".sus"; }
  // The list name with the blanks around it removed; empty when what remains cannot be a
  // file name in the folder (empty, a separator, "..").
  static std::string CleanListName(std::string_view typed);
  // The file of a list in the folder, found without regard to case; nothing for a name that
  // CleanListName refuses.
  static std::optional<std::filesystem::path> PathFor(const std::filesystem::path& folder, std::string_view listName,
                                                      bool metric);
  // The list names of one unit system in the folder: file names with that extension, less the
  // extension, empty names left out, sorted without regard to case.
  static std::vector<std::string> ListNames(const std::filesystem::path& folder, bool metric);

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const;

  // The vessel whose six records start at `record`; zeros past the end of the file.
  ListVessel ReadVessel(int record) const;
  void WriteVessel(int record, const ListVessel& vessel);
  // The type code of the first entry (record 6): it decides the kind of the whole list.
  std::int16_t FirstTypeCode() const;
  // 6 for a list of single vessels, 12 for a series, by the first type code.
  int EntryLength() const;
  // The entry at `record` read by the list's kind; nothing when the list has ended there.
  std::optional<ListEntry> ReadEntry(int record) const;
  void WriteEntry(int record, const ListEntry& entry);
  // Every entry from the first to the end of the list (or of the file).
  std::vector<ListEntry> ReadEntries() const;

  // The bytes of a list holding these entries from record 1.
  static std::string Encode(const std::vector<ListEntry>& entries);

 private:
  std::filesystem::path path_;
  RecordFile file_;
};

// The volume that the file stores for a volume text: its first five characters read as a
// number, so "12.34" stays whole, "123.45" keeps one decimal and "1234.56" none.
double StoredListVolume(std::string_view displayed, const NumberSeparators& seps);
// The text whose first five characters are stored: metric the volume as displayed; US units
// the displayed ft3 times 0.0353 under "#,##0.00".
std::string ListVolumeText(std::string_view displayed, bool metric, const NumberSeparators& seps);
// A stored volume in the engineer's unit: metric m3 unchanged; US ft3 = stored / 0.0353,
// rounded to two decimals.
double DisplayedListVolume(double stored, bool metric);

// Rewrites the list in increasing order of the first volume of each entry, equal volumes
// keeping their order: the entries go to a fresh `scratch` file, which then replaces the
// list. Records are copied as they are. False when the list could not be replaced (the list
// stays as it was, or the scratch file remains beside it).
bool SortVesselList(const std::filesystem::path& list, const std::filesystem::path& scratch);

}  // namespace plz::core
