#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/DesignState.h"

// The resin price list "StoPrice.plz": 80 entries of five 46-byte records (name of 30
// characters, restriction flag of 1, ionic form of 5, price in US dollars per litre, position)
// and the date entry 80, whose price record holds the day number of the last update.
namespace plz::cost {

inline constexpr const char* PriceListFileName = "StoPrice.plz";
inline constexpr int PriceRecordLength = 46;
inline constexpr int PriceEntryCount = 80;
inline constexpr int PriceNameWidth = 30;
inline constexpr int PriceFlagWidth = 1;
inline constexpr int PriceFormWidth = 5;
inline constexpr const char* EmptyEntryName = "Nothing";

struct PriceEntry {
  std::string Name;  // without its blank padding
  std::string Flag;  // "R" restricted, "N" not
  std::string Form;  // "H", "Na", "OH", "Cl", "FB", "H/OH", "Inert"
  double Price = 0;  // US dollars per litre; 0 = no price
  std::int16_t Position = 0;
  bool operator==(const PriceEntry&) const = default;
};

struct PriceList {
  std::array<PriceEntry, PriceEntryCount> Entries;
  PriceEntry Date;  // "Updated on", "R", "NA", the day number, position 80
  bool operator==(const PriceList&) const = default;
};

// First record of entry k, and its price record (the number a resin model carries).
constexpr int EntryRecord(int k) { return 5 * k + 1; }
constexpr int PriceRecord(int k) { return 5 * k + 4; }

// An empty entry: "Nothing", "N", a blank ionic form, no price, its own position.
PriceEntry EmptyPriceEntry(int k);
// The date entry of a day number.
PriceEntry DateEntry(int dayNumber);
// Whether the entry is empty: its name is "Nothing", trailing blanks ignored.
bool IsEmptyEntry(std::string_view name);

// Every entry as stored; fields past the end of the file read 0 or empty. FileError when the
// file cannot be read.
PriceList ReadPriceListFile(const std::filesystem::path& path);
// The bytes of a complete file (18,630 bytes): each field at the start of its record, texts in
// Windows-1252 cut or padded with blanks, the rest of each record zero.
std::string EncodePriceListFile(const PriceList& list);

// An edit of the file in place: entries and positions written over its current bytes, every
// other byte kept; Save replaces the file as a whole, so a failure leaves it as it was. A
// missing file starts empty. FileError when it cannot be read or written.
class PriceFileEdit {
 public:
  explicit PriceFileEdit(std::filesystem::path path);
  void SetEntry(int k, const PriceEntry& entry);
  void SetPosition(int k, std::int16_t position);
  void Save() const;
  const std::string& Bytes() const { return bytes_; }

 private:
  void Put(int record, const std::string& bytes);
  std::filesystem::path path_;
  std::string bytes_;
};

// Price-list source: "entry | name | flag | form | price | note" per line (entries 0 to 79,
// each at most once; the others are empty) and one line "date | yyyy-mm-dd".
PriceList ParsePriceListSource(std::string_view text);

// The list price of a price record, in US dollars per litre in metric units and per ft3 in
// US units; the file in the start folder is read on every call. CalcError for a record below
// 1, FileError when the file cannot be read.
double GetResinPrice(const std::filesystem::path& startFolder, const core::UnitSystem& units, int record);

// Stored US dollars per litre to the engineer's currency per litre or ft3, and back. The way
// back has no result for a rate of 0.
double ShownPrice(double stored, double rate, float litreToFt3);
std::optional<double> StoredPrice(double shown, double rate, float litreToFt3);

}  // namespace plz::cost
