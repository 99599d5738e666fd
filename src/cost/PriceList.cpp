/*
 * Reads, edits and writes the fixed-record price list, parses its text source and converts prices
 * between stored and shown units. Reading goes record by record through RecordFile into a
 * PriceList, while writing goes through PriceFileEdit, which keeps the whole file in memory.
 * Changes made by SetEntry and SetPosition reach the disk only through Save. EncodePriceListFile
 * uses the same edit purely as a buffer, so both ways of writing share one layout.
 */
#include "cost/PriceList.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Cp1252.h"
#include "core/DataSources.h"
#include "core/Dates.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"

namespace plz::cost {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The conversion comes before the resize because the width counts Windows-1252 bytes: an accented
// letter takes two bytes in UTF-8 but one in the record.
std::string Padded(std::string_view utf8, int width) {
  std::string bytes = core::Utf8ToCp1252(utf8);
  bytes.resize(static_cast<std::size_t>(width), ' ');
  return bytes;
}

std::string Int16Bytes(std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// The bytes are written lowest first whatever the machine's own order. Infinity and NaN are
// refused here, before they can enter the buffer.
std::string DoubleBytes(double v) {
  if (!std::isfinite(v)) throw core::CalcError("price is not a finite number");
  std::string bytes(8, '\0');
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return bytes;
}

std::string RightTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The five fields lie in consecutive records: entry 2 starts at record 11, so its price is in
// record 14 and its position in record 15.
PriceEntry ReadEntry(const core::RecordFile& file, int k) {
  const int r = EntryRecord(k);
  PriceEntry e;
  e.Name = RightTrimmed(file.ReadText(r, PriceNameWidth));
  e.Flag = RightTrimmed(file.ReadText(r + 1, PriceFlagWidth));
  e.Form = RightTrimmed(file.ReadText(r + 2, PriceFormWidth));
  e.Price = file.ReadDouble(r + 3);
  e.Position = file.ReadInt16(r + 4);
  return e;
}

}  // namespace

PriceEntry EmptyPriceEntry(int k) { return {EmptyEntryName, "N", "", 0, static_cast<std::int16_t>(k)}; }

// The day number travels in the price field, so the date is read and written like any other entry.
PriceEntry DateEntry(int dayNumber) {
  return {"Updated on", "R", "NA", static_cast<double>(dayNumber), PriceEntryCount};
}

bool IsEmptyEntry(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name == EmptyEntryName;
}

PriceList ReadPriceListFile(const std::filesystem::path& path) {
  const core::RecordFile file(path, PriceRecordLength);
  PriceList list;
  for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = ReadEntry(file, k);
  list.Date = ReadEntry(file, PriceEntryCount);
  return list;
}

// A missing file is no error here: the buffer stays empty and Put lets it grow.
PriceFileEdit::PriceFileEdit(std::filesystem::path path) : path_(std::move(path)) {
  if (std::filesystem::exists(path_)) bytes_ = core::ReadWholeFile(path_);
}

void PriceFileEdit::Put(int record, const std::string& bytes) {
  // Records count from 1, so record 14 starts at byte 13 * 46 = 598.
  const auto at = static_cast<std::size_t>((record - 1) * PriceRecordLength);
  // Growth is filled with zeros, so a record can be written beyond the current end. Bytes between
  // the end of a field and the next record are left alone.
  if (bytes_.size() < at + bytes.size()) bytes_.resize(at + bytes.size(), '\0');
  bytes_.replace(at, bytes.size(), bytes);
}

void PriceFileEdit::SetEntry(int k, const PriceEntry& e) {
  const int r = EntryRecord(k);
  Put(r, Padded(e.Name, PriceNameWidth));
  Put(r + 1, Padded(e.Flag, PriceFlagWidth));
  Put(r + 2, Padded(e.Form, PriceFormWidth));
  Put(r + 3, DoubleBytes(e.Price));
  Put(r + 4, Int16Bytes(e.Position));
}

void PriceFileEdit::SetPosition(int k, std::int16_t position) { Put(EntryRecord(k) + 4, Int16Bytes(position)); }

void PriceFileEdit::Save() const { core::SaveFileAtomically(path_, bytes_); }

std::string EncodePriceListFile(const PriceList& list) {
  PriceFileEdit edit("");
  for (int k = 0; k < PriceEntryCount; ++k) edit.SetEntry(k, list.Entries[static_cast<std::size_t>(k)]);
  edit.SetEntry(PriceEntryCount, list.Date);
  std::string bytes = edit.Bytes();
  // The last field, the date's position, ends at byte 18,586. The resize fills its record up to
  // the full 405 * 46 = 18,630 bytes.
  bytes.resize(static_cast<std::size_t>((PriceEntryCount + 1) * 5 * PriceRecordLength), '\0');
  return bytes;
}

PriceList ParsePriceListSource(std::string_view text) {
  PriceList list;
  // Every entry starts empty with its own position, so numbers the source leaves out are still
  // valid entries.
  for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = EmptyPriceEntry(k);
  std::array<bool, PriceEntryCount> seen{};
  bool dated = false;
  for (const auto& line : core::SourceLines(text)) {
    const std::string where = "line " + std::to_string(line.number) + ": ";
    std::vector<std::string_view> fields;
    std::string_view rest = line.text;
    while (true) {
      const std::size_t bar = rest.find('|');
      // Without a further bar the search gives npos, and substr then takes the whole rest as the
      // last field.
      fields.push_back(Trim(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest = rest.substr(bar + 1);
    }
    if (fields[0] == "date") {
      int y = 0, m = 0, d = 0;
      const std::string date(fields.size() > 1 ? fields[1] : "");
      if (dated || std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || !core::IsValidDate({y, m, d})) {
        throw core::SourceError(where + "one date yyyy-mm-dd expected");
      }
      list.Date = DateEntry(core::DayNumber({y, m, d}));
      dated = true;
      continue;
    }
    if (fields.size() < 5) throw core::SourceError(where + "entry | name | flag | form | price expected");
    const double number = core::ParseSourceNumber(fields[0], line.number);
    const bool inRange = number >= 0 && number < PriceEntryCount;
    // The range is tested before the cast, and -1 never reaches the seen array because the test
    // below stops at inRange. A fraction such as 12.5 becomes 12, differs from the number read and
    // is refused.
    const int k = inRange ? static_cast<int>(number) : -1;
    if (!inRange || k != number || seen[static_cast<std::size_t>(k)]) {
      throw core::SourceError(where + "entry 0 to 79, each once, expected");
    }
    seen[static_cast<std::size_t>(k)] = true;
    PriceEntry e{std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                 core::ParseSourceNumber(fields[4], line.number), static_cast<std::int16_t>(k)};
    // Lengths are measured after conversion, as Padded does, so an accepted text is never cut when
    // written. A price of 0 passes.
    if (core::Utf8ToCp1252(e.Name).size() > PriceNameWidth || (e.Flag != "R" && e.Flag != "N") ||
        core::Utf8ToCp1252(e.Form).size() > PriceFormWidth || e.Price < 0) {
      throw core::SourceError(where + "name of 30 characters, flag R or N, form of 5 and a price expected");
    }
    list.Entries[static_cast<std::size_t>(k)] = e;
  }
  if (!dated) throw core::SourceError("no date line");
  return list;
}

// The record is the price record itself, not the entry number: entry 0 has its price in record 4.
double GetResinPrice(const std::filesystem::path& startFolder, const core::UnitSystem& units, int record) {
  if (record < 1) throw core::CalcError("price record " + std::to_string(record) + " is no record");
  const core::RecordFile file(core::ResolveFileNoCase(startFolder, PriceListFileName), PriceRecordLength);
  if (!std::filesystem::exists(file.Path())) throw core::FileError("price list missing: " + file.Path().string());
  const double price = file.ReadDouble(record);
  return core::CheckedDiv(price, units.LitreToFt3);
}

double ShownPrice(double stored, double rate, float litreToFt3) {
  if (litreToFt3 == 0) throw core::CalcError("division by zero");
  return stored * rate / litreToFt3;
}

// Inverse of ShownPrice: with a rate of 0.5 and a factor of 1, a stored 4 is shown as 2, and 2 /
// 0.5 gives 4 again. At rate 0 every price shows as 0, so nothing can be recovered.
std::optional<double> StoredPrice(double shown, double rate, float litreToFt3) {
  if (rate == 0) return std::nullopt;
  return shown * litreToFt3 / rate;
}

}  // namespace plz::cost
