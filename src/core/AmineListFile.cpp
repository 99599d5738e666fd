/*
 * Converts the chemical list between fixed-record bytes, readable source text and AmineEntry
 * values. Text is code page 1252 in the bytes and UTF-8 in memory. DecodeAmineList and
 * EncodeAmineList use the same offsets, so a change of layout must go into both. ReadAmineListFile
 * turns a failure into an empty optional, while WriteAmineListFile encodes the whole list before
 * saving and lets errors through.
 */
#include "core/AmineListFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Cp1252.h"
#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/NumberText.h"

namespace plz::core {
namespace {

constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kFormulaWidth = 15;
// The stride of one chemical, 4 * 61 = 244 bytes: the name at 0, the formula at 61, the weights at
// 122 and 183.
constexpr std::size_t kChemical = 4 * AmineRecordLength;

std::string TrimAmineField(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}

// Builds the bits from the highest byte down, so the result does not depend on the byte order of
// the machine. The caller must make sure that eight bytes lie from the offset on.
double ReadDouble(std::string_view bytes, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(bits);
}

void PutDouble(std::string& out, std::size_t at, double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < 8; ++i) {
    out[at + i] = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
}

void PutText(std::string& out, std::size_t at, std::string_view utf8, std::size_t width) {
  std::string text = Utf8ToCp1252(utf8);
  // The width counts bytes of the file, so the cut or padding comes after the conversion: an
  // accented letter takes two bytes in UTF-8 but one here. The exact width also keeps the later
  // offsets in place.
  text.resize(width, ' ');
  out.replace(at, width, text);
}

}  // namespace

// Only trisodium phosphate has an anion weight; its cation weight is a third of it, 164 / 3 =
// 54.7, for the three sodium ions.
std::vector<AmineEntry> StandardAmines() {
  return {{"Ammonia", "NH3", 17, 0},
          {"Morpholine", "C4H9NO", 87, 0},
          {"Monoethanolamine", "C2H7NO", 61, 0},
          {"Cyclohexylamine", "C6H11NH2", 99, 0},
          {"Trisodium phosphate", "Na3PO4", 54.7, 164},
          {"Caustic soda", "NaOH", 40, 0}};
}

std::vector<AmineEntry> DecodeAmineList(std::string_view bytes) {
  std::vector<AmineEntry> entries;
  // The bound is the end of the last weight, 183 + 8 = 191, not the full stride: 191 bytes give
  // one chemical, 190 give none.
  for (std::size_t at = 0; at + 3 * AmineRecordLength + 8 <= bytes.size(); at += kChemical) {
    AmineEntry e;
    e.Name = TrimAmineField(Cp1252ToUtf8(bytes.substr(at, kNameWidth)));
    e.Formula = TrimAmineField(Cp1252ToUtf8(bytes.substr(at + AmineRecordLength, kFormulaWidth)));
    e.CationEquivalentWeight = ReadDouble(bytes, at + 2 * AmineRecordLength);
    e.AnionEquivalentWeight = ReadDouble(bytes, at + 3 * AmineRecordLength);
    // A weight that is no finite number reads as none.
    if (!std::isfinite(e.CationEquivalentWeight)) e.CationEquivalentWeight = 0;
    if (!std::isfinite(e.AnionEquivalentWeight)) e.AnionEquivalentWeight = 0;
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string EncodeAmineList(const std::vector<AmineEntry>& entries) {
  // Sized and zeroed up front, because the Put helpers overwrite in place and leave the filler
  // bytes as they are.
  std::string out(entries.size() * kChemical, '\0');
  std::size_t at = 0;
  for (const AmineEntry& e : entries) {
    PutText(out, at, e.Name, kNameWidth);
    PutText(out, at + AmineRecordLength, e.Formula, kFormulaWidth);
    PutDouble(out, at + 2 * AmineRecordLength, e.CationEquivalentWeight);
    PutDouble(out, at + 3 * AmineRecordLength, e.AnionEquivalentWeight);
    at += kChemical;
  }
  return out;
}

std::optional<std::vector<AmineEntry>> ReadAmineListFile(const std::filesystem::path& folder) {
  const std::optional<std::filesystem::path> path = FindFileNoCase(folder, AmineListFileName);
  if (!path) return std::nullopt;
  try {
    // Bytes too few for one chemical give an empty list, which is not the same as nothing.
    return DecodeAmineList(ReadWholeFile(*path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WriteAmineListFile(const std::filesystem::path& folder, const std::vector<AmineEntry>& entries) {
  SaveFileAtomically(ResolveFileNoCase(folder, AmineListFileName), EncodeAmineList(entries));
}

std::vector<AmineEntry> ParseAmineListSource(std::string_view text) {
  std::vector<AmineEntry> entries;
  int lineNumber = 0;
  const NumberSeparators seps{'.', '\0'};
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so an error names the line of the source
    // text.
    ++lineNumber;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (TrimAmineField(line).empty()) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      const std::size_t bar = line.find('|', start);
      fields.push_back(
          TrimAmineField(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
      // Leaves only after the push, so the text behind the last bar counts as a field even when
      // empty: "a|b|" gives three.
      if (bar == std::string_view::npos) break;
      start = bar + 1;
    }
    // Throws on every call, so the checks below may rely on those before them: the field count
    // first, then the indexes.
    auto fail = [&](const std::string& why) { throw SourceError("line " + std::to_string(lineNumber) + ": " + why); };
    if (fields.size() != 4) fail("four fields expected");
    if (fields[0].empty() || fields[0].size() > kNameWidth) fail("name empty or longer than 30 characters");
    if (fields[1].size() > kFormulaWidth) fail("formula longer than 15 characters");
    const std::optional<double> cation = ReadNumber(fields[2], seps);
    const std::optional<double> anion = ReadNumber(fields[3], seps);
    if (!cation || !anion || *cation < 0 || *anion < 0) fail("equivalent weights must be numbers of 0 or more");
    entries.push_back({fields[0], fields[1], *cation, *anion});
  }
  return entries;
}

}  // namespace plz::core
