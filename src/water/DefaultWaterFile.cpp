#include "water/DefaultWaterFile.h"

#include <cmath>

#include "core/CalcError.h"
#include "core/Files.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace plz::water {

namespace {

// Byte length of the first `count` characters of UTF-8 text.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
  // Each turn steps over one lead byte and its continuation bytes, so a two-byte letter counts
  // once and is not split; shorter text gives its whole length.
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  }
  return pos;
}

std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string FitField(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, PrefixBytes(text, width)));
  const std::size_t chars = CharCount(out);
  if (chars < width) out.append(width - chars, ' ');
  return out;
}

std::string ScaledValueLine(double value, const core::NumberSeparators& seps) {
  std::string digits;
  try {
    // Values are kept in thousandths: 7.25 becomes "7250" followed by six blanks.
    digits = core::Format(std::round(value * 1000), "###0", seps);
  } catch (const core::CalcError&) {
    digits = "0";  // beyond the number range
  }
  if (digits.size() < 10) digits.append(10 - digits.size(), ' ');
  return digits;
}

std::string StoredWaterText(const StoredWater& water, const core::NumberSeparators& seps) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out.append(text);
    out.append("\r\n");
  };
  line(FitField(water.Name, 30));
  line(FitField(water.Category, 30));
  line(water.Metric ? "meq/l" : "ppm CaCO3");
  for (double v : water.Values) line(ScaledValueLine(v, seps));
  line(std::to_string(water.Permeate));
  line("END OF FILE");
  return out;
}

StoredWaterLines ReadStoredWater(const std::filesystem::path& file) {
  core::TextFileReader in(file);
  StoredWaterLines r;
  auto next = [&in](std::string& into) {
    if (in.AtEnd()) return false;
    into = core::TrimText(in.ReadLine());
    return true;
  };
  // A file that ends within these three lines returns what was read so far.
  if (!next(r.Name) || !next(r.Category) || !next(r.UnitLine)) return r;
  std::string text;
  while (r.ValueLines.size() < static_cast<std::size_t>(kWaterValues) && next(text)) r.ValueLines.push_back(text);
  // A line is left here only after all 24 values were read.
  if (next(text)) r.PermeateLine = text;
  return r;
}

std::optional<std::string> StoredWaterFileName(std::string_view waterName, std::string_view extension) {
  const std::string name = core::TrimText(std::string_view(waterName).substr(0, PrefixBytes(waterName, 30)));
  // The name has to pass alone and again with its extension.
  if (!core::IsSafeFileName(name)) return std::nullopt;
  std::string file = name + std::string(extension);
  if (!core::IsSafeFileName(file)) return std::nullopt;
  return file;
}

}  // namespace plz::water
