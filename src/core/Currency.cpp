#include "core/Currency.h"

#include <bit>
#include <cstdint>

#include "core/Cp1252.h"
#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"

namespace plz::core {

namespace {

int FlagRecord(int entry) { return 4 * entry + 1; }

std::string_view TrimCurrencyField(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Padded(std::string_view utf8, int width) {
  std::string bytes = Utf8ToCp1252(utf8);
  bytes.resize(static_cast<std::size_t>(width), ' ');
  return bytes;
}

}  // namespace

CurrencyTable ReadCurrencyFile(const std::filesystem::path& path) {
  const RecordFile file(path, CurrencyRecordLength);
  CurrencyTable table;
  for (int k = 0; k < CurrencyEntryCount; ++k) {
    auto& e = table[static_cast<std::size_t>(k)];
    e.Selected = file.ReadInt16(FlagRecord(k));
    e.Name = file.ReadText(FlagRecord(k) + 1, CurrencyNameWidth);
    e.Unit = file.ReadText(FlagRecord(k) + 2, CurrencyUnitWidth);
    e.Rate = file.ReadDouble(FlagRecord(k) + 3);
  }
  return table;
}

std::string EncodeCurrencyFile(const CurrencyTable& table) {
  std::string bytes(static_cast<std::size_t>(CurrencyEntryCount * 4 * CurrencyRecordLength), '\0');
  auto put = [&bytes](int record, const std::string& field) {
    bytes.replace(static_cast<std::size_t>((record - 1) * CurrencyRecordLength), field.size(), field);
  };
  for (int k = 0; k < CurrencyEntryCount; ++k) {
    const auto& e = table[static_cast<std::size_t>(k)];
    const auto flag = static_cast<std::uint16_t>(e.Selected);
    put(FlagRecord(k), std::string{static_cast<char>(flag & 0xFF), static_cast<char>(flag >> 8)});
    put(FlagRecord(k) + 1, Padded(e.Name, CurrencyNameWidth));
    put(FlagRecord(k) + 2, Padded(e.Unit, CurrencyUnitWidth));
    std::string rate(8, '\0');
    const auto u = std::bit_cast<std::uint64_t>(e.Rate);
    for (std::size_t i = 0; i < 8; ++i) rate[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    put(FlagRecord(k) + 3, rate);
  }
  return bytes;
}

void LoadSelectedCurrency(const std::filesystem::path& startFolder, CurrencyState& currency) {
  try {
    const RecordFile file(ResolveFileNoCase(startFolder, CurrencyFileName), CurrencyRecordLength);
    for (int k = 0; k < CurrencyEntryCount; ++k) {
      if (file.ReadInt16(FlagRecord(k)) != 1) continue;
      currency.Selected = 1;
      currency.Name = file.ReadText(FlagRecord(k) + 1, CurrencyNameWidth);
      currency.Unit = file.ReadText(FlagRecord(k) + 2, CurrencyUnitWidth);
      currency.Rate = file.ReadDouble(FlagRecord(k) + 3);
      return;
    }
  } catch (const FileError&) {
    // An unreadable table leaves the currency as it was.
  }
}

CurrencyTable ParseCurrencySource(std::string_view text) {
  CurrencyTable table;
  std::size_t next = 0;
  for (const auto& line : SourceLines(text)) {
    if (next == table.size()) throw SourceError("line " + std::to_string(line.number) + ": more than 11 currencies");
    std::string_view fields[5];
    std::string_view rest = line.text;
    int n = 0;
    for (; n < 5 && !rest.empty(); ++n) {
      const std::size_t bar = rest.find('|');
      fields[n] = TrimCurrencyField(rest.substr(0, bar));
      rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    if (n < 4) throw SourceError("line " + std::to_string(line.number) + ": selected | name | symbol | rate expected");
    auto& e = table[next++];
    const double selected = ParseSourceNumber(fields[0], line.number);
    if (selected != 0 && selected != 1 && selected != -1) {
      throw SourceError("line " + std::to_string(line.number) + ": selected must be 0, 1 or -1");
    }
    e.Selected = static_cast<std::int16_t>(selected);
    e.Name = std::string(fields[1]);
    e.Unit = std::string(fields[2]);
    e.Rate = ParseSourceNumber(fields[3], line.number);
    if (Utf8ToCp1252(e.Name).size() > CurrencyNameWidth || Utf8ToCp1252(e.Unit).size() > CurrencyUnitWidth) {
      throw SourceError("line " + std::to_string(line.number) + ": name or symbol too long");
    }
  }
  return table;
}

}  // namespace plz::core
