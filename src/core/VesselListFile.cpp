/*
 * Turns vessels into runs of fixed-length records and back, and sorts a list file on disk. The
 * append helpers pack each value into a zero-filled record of its own; WriteVessel and Encode both
 * use them, so a vessel changed in place and a list built in memory have the same layout. Reading
 * follows the type code of the first entry, which sets how many records an entry spans.
 * SortVesselList moves raw bytes rather than decoded vessels, so entries come out of it exactly as
 * they went in.
 */
#include "core/VesselListFile.h"

#include <algorithm>
#include <bit>
#include <system_error>

#include "core/BlankTrim.h"
#include "core/Checked.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"

namespace fs = std::filesystem;

namespace plz::core {
namespace {

// The shifts write the low byte first whatever the byte order of the machine. Bytes 8 to 41 of the
// record stay zero.
void AppendDouble(std::string& out, double value) {
  std::string record(VesselListFile::RecordLength, '\0');
  const auto bits = std::bit_cast<std::uint64_t>(Checked(value));
  for (int i = 0; i < 8; ++i) record[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  out += record;
}

// The cast to unsigned makes the shift bring in zeros: code 14 is stored as bytes 14 and 0, and -1
// as 255 and 255.
void AppendInt16(std::string& out, std::int16_t value) {
  std::string record(VesselListFile::RecordLength, '\0');
  const auto bits = static_cast<std::uint16_t>(value);
  record[0] = static_cast<char>(bits & 0xFF);
  record[1] = static_cast<char>(bits >> 8);
  out += record;
}

// The order of these calls is the file layout: ReadVessel finds each value by its position here,
// so the two must change together.
void AppendVessel(std::string& out, const ListVessel& v) {
  AppendDouble(out, v.Volume);
  AppendDouble(out, v.Diameter);
  AppendDouble(out, v.Wall);
  AppendDouble(out, v.Area);
  AppendDouble(out, v.Height);
  AppendInt16(out, v.TypeCode);
}

}  // namespace

// Blanks go before the check, so that the name judged is the name used. An empty result means
// refusal, which PathFor turns into nothing.
std::string VesselListFile::CleanListName(std::string_view typed) {
  const std::string_view name = TrimBlanks(typed);
  return IsSafeFileName(name) ? std::string(name) : std::string();
}

std::optional<fs::path> VesselListFile::PathFor(const fs::path& folder, std::string_view listName, bool metric) {
  const std::string name = CleanListName(listName);
  if (name.empty()) return std::nullopt;
  return ResolveFileNoCase(folder, name + Extension(metric));
}

std::vector<std::string> VesselListFile::ListNames(const fs::path& folder, bool metric) {
  std::vector<std::string> names;
  for (const std::string& file : ListFiles(folder, std::string("*") + Extension(metric))) {
    // Both extensions have four characters: "A.smt" gives "A", while a file called just ".smt"
    // would give an empty name and is passed over.
    if (file.size() > 4) names.push_back(file.substr(0, file.size() - 4));
  }
  return names;
}

bool VesselListFile::Exists() const {
  // The error code overload makes a failed lookup count as "not there" instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(path_, ec);
}

ListVessel VesselListFile::ReadVessel(int record) const {
  // One read fetches all six records, 252 bytes; the type code is then at byte 5 x 42 = 210.
  const std::string bytes = file_.ReadRecords(record, VesselRecords);
  auto at = [](int i) { return static_cast<std::size_t>(i * RecordLength); };
  ListVessel v;
  v.Volume = RecordFile::DoubleAt(bytes, at(0));
  v.Diameter = RecordFile::DoubleAt(bytes, at(1));
  v.Wall = RecordFile::DoubleAt(bytes, at(2));
  v.Area = RecordFile::DoubleAt(bytes, at(3));
  v.Height = RecordFile::DoubleAt(bytes, at(4));
  v.TypeCode = RecordFile::Int16At(bytes, at(5));
  return v;
}

void VesselListFile::WriteVessel(int record, const ListVessel& vessel) {
  std::string bytes;
  AppendVessel(bytes, vessel);
  // Whole records, so that the bytes after each value are zero.
  for (int i = 0; i < VesselRecords; ++i) {
    const auto at = static_cast<std::size_t>(i * RecordLength);
    file_.WriteRecord(record + i, std::string_view(bytes).substr(at, RecordLength));
  }
}

std::int16_t VesselListFile::FirstTypeCode() const { return file_.ReadInt16(VesselRecords); }

// The code of an empty list reads 0, so such a list counts as one of single vessels.
int VesselListFile::EntryLength() const { return IsSeriesCode(FirstTypeCode()) ? 2 * VesselRecords : VesselRecords; }

std::optional<ListEntry> VesselListFile::ReadEntry(int record) const {
  ListEntry entry;
  entry.Cation = ReadVessel(record);
  // Written as a negation so that a NaN volume would end the list too.
  if (!(entry.Cation.Volume > 0)) return std::nullopt;
  if (EntryLength() > VesselRecords) entry.Anion = ReadVessel(record + VesselRecords);
  return entry;
}

// The entry itself decides whether an anion is written, whereas ReadEntry goes by the kind of the
// list. A series entry at record 13 fills records 13 to 24.
void VesselListFile::WriteEntry(int record, const ListEntry& entry) {
  WriteVessel(record, entry.Cation);
  if (entry.Anion) WriteVessel(record + VesselRecords, *entry.Anion);
}

std::vector<ListEntry> VesselListFile::ReadEntries() const {
  std::vector<ListEntry> entries;
  const int records = file_.RecordCount();
  const int length = EntryLength();
  // Entries start at records 1, 7, 13 in a list of single vessels and at 1, 13, 25 in a series.
  for (int r = 1; r <= records; r += length) {
    auto entry = ReadEntry(r);
    if (!entry) break;
    entries.push_back(*entry);
  }
  return entries;
}

std::string VesselListFile::Encode(const std::vector<ListEntry>& entries) {
  std::string bytes;
  for (const ListEntry& e : entries) {
    AppendVessel(bytes, e.Cation);
    if (e.Anion) AppendVessel(bytes, *e.Anion);
  }
  return bytes;
}

double StoredListVolume(std::string_view displayed, const NumberSeparators& seps) {
  return ParseNumber(displayed.substr(0, std::min<std::size_t>(5, displayed.size())), seps);
}

std::string ListVolumeText(std::string_view displayed, bool metric, const NumberSeparators& seps) {
  if (metric) return std::string(displayed);
  // 100.00 ft3 gives "3.53", which DisplayedListVolume turns back into 100.00.
  return Format(ParseNumber(displayed, seps) * VesselListFile::UsVolumeFactor, "#,##0.00", seps);
}

double DisplayedListVolume(double stored, bool metric) {
  if (metric) return stored;
  return RoundHalfAwayFromZero(stored / VesselListFile::UsVolumeFactor * 100.0) / 100.0;
}

bool SortVesselList(const fs::path& list, const fs::path& scratch) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(list);
  } catch (const FileError&) {
    return false;
  }
  const VesselListFile file(list);
  const bool series = IsSeriesCode(file.FirstTypeCode());
  const std::size_t length = static_cast<std::size_t>(file.EntryLength() * VesselListFile::RecordLength);
  struct Item {
    double volume;
    std::size_t offset;
  };
  std::vector<Item> items;
  const RecordFile records(list, VesselListFile::RecordLength);
  // Offsets count bytes from 0 and records count from 1: in a single-vessel list offset 252 is
  // record 7.
  for (std::size_t offset = 0; offset < bytes.size(); offset += length) {
    const int record = static_cast<int>(offset / VesselListFile::RecordLength) + 1;
    const double volume = records.ReadDouble(record);
    if (!(volume > 0)) break;
    // The first entry decides the kind of the whole list: a damaged list that mixes kinds is
    // left as it is, since a sorted copy would be read by another kind.
    if (IsSeriesCode(records.ReadInt16(record + VesselListFile::VesselRecords - 1)) != series) return false;
    items.push_back({volume, offset});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.volume < b.volume; });
  std::string sorted;
  for (const Item& item : items) {
    std::string entry = bytes.substr(item.offset, length);
    entry.resize(length, '\0');  // a short last entry reads as zeros
    sorted += entry;
  }
  try {
    std::error_code ec;
    fs::remove(scratch, ec);  // never add to a file left by an interrupted save
    SaveFileAtomically(scratch, sorted);
    // The rename needs both paths on one file system; across two it throws, and the list stays as
    // it was.
    fs::rename(scratch, list);
  } catch (const FileError&) {
    return false;
  } catch (const fs::filesystem_error&) {
    return false;
  }
  return true;
}

}  // namespace plz::core
