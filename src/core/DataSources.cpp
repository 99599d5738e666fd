#include "core/DataSources.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/BlankTrim.h"

namespace plz::core {

namespace {

constexpr int kDefaultRecords = 114;

std::string_view NextWord(std::string_view& rest) {
  rest = TrimBlanksAndReturn(rest);
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

[[noreturn]] void Fail(int line, const std::string& what) {
  throw SourceError("line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::vector<SourceLine> SourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimBlanksAndReturn(text.substr(0, end));
    ++number;
    if (!line.empty() && line.front() != '#') lines.push_back({number, std::string(line)});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

double ParseSourceNumber(std::string_view text, int line) {
  text = TrimBlanksAndReturn(text);
  double value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!text.empty() && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) {
    Fail(line, "not a number: \"" + std::string(text) + "\"");
  }
  return value;
}

std::vector<double> ParseDefaultTableSource(std::string_view text) {
  std::vector<double> values(kDefaultRecords, 0.0);
  std::vector<bool> seen(kDefaultRecords, false);
  for (const auto& line : SourceLines(text)) {
    std::string_view rest = line.text;
    const std::string_view recordText = NextWord(rest);
    int record = 0;
    const auto [ptr, ec] = std::from_chars(recordText.data(), recordText.data() + recordText.size(), record);
    if (ec != std::errc() || ptr != recordText.data() + recordText.size() || record < 1 || record > kDefaultRecords) {
      Fail(line.number, "record number 1 to 114 expected: \"" + std::string(recordText) + "\"");
    }
    if (seen[static_cast<std::size_t>(record - 1)])
      Fail(line.number, "record " + std::to_string(record) + " given twice");
    seen[static_cast<std::size_t>(record - 1)] = true;
    values[static_cast<std::size_t>(record - 1)] = ParseSourceNumber(NextWord(rest), line.number);
  }
  return values;
}

std::string EncodeDefaultTable(std::span<const double> values) {
  std::string bytes;
  bytes.reserve(values.size() * 8);
  for (const double v : values) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  return bytes;
}

}  // namespace plz::core
