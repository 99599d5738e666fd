/*
 * Turns texts and numbers into single lines of a project file and reads them back. LineEncoder
 * keeps a number as a whole count of thousandths, or of ten-thousandths for analysis values, and
 * LineDecoder divides it back and picks a display format, so both must be given the same
 * separators. Since that format can differ from what was on screen, UnlikeSavedCells plays a save
 * and reload in advance and notes the cells that would change, and PutShownCells restores them
 * after the real reload. The flag, caption and tuning lines share one shape: a tag word, then
 * key=value words, with unreadable words passed over.
 */
#include "projectfile/ProjectLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "core/Text.h"

namespace plz::projectfile {

// Steps from lead byte to lead byte, so the count is in characters: 0xC3 0xA9 is one character of
// two bytes. A stray continuation byte counts as one character. The result is a view into `text`,
// which must outlive it.
std::string_view CutChars(std::string_view text, std::size_t chars) {
  std::size_t pos = 0, n = 0;
  while (pos < text.size() && n < chars) {
    const auto b = static_cast<unsigned char>(text[pos]);
    pos += b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    ++n;
  }
  // A sequence cut short at the end of the text moves `pos` past the last byte, hence the limit.
  return text.substr(0, std::min(pos, text.size()));
}

std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there, count as
    // below 0x20 and blank out every accented letter.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return out;
}

std::string LineEncoder::Field(std::string_view text, std::size_t width) const {
  std::string out = OneLine(text);
  // Cut at a character boundary: a UTF-8 sequence is never split.
  if (out.size() > width) {
    out = std::string(CutChars(out, width));
    if (out.size() > width) return out;  // multibyte characters: already exactly `width` of them
  }
  // Padding is measured in characters by skipping continuation bytes: a two-byte letter in a field
  // of 3 gets two blanks and takes four bytes.
  std::size_t chars = 0;
  for (char c : out) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  }
  if (chars < width) out.append(width - chars, ' ');
  return out;
}

std::string LineEncoder::Scaled(double value) const { return core::Format(value * 1000.0, "###0", seps_); }

std::string LineEncoder::ScaledShownAlike(double value, std::string_view pattern) const {
  // Still a whole number of thousandths: the neighbour on the value's side where the nearest one
  // would show across a rounding edge.
  const std::string shown = core::Format(value, pattern, seps_);
  const std::string nearest = Scaled(value);
  const double n = core::ParseNumber(nearest, seps_);
  if (core::Format(n / 1000.0, pattern, seps_) == shown) return nearest;
  const double next = value * 1000.0 < n ? n - 1 : n + 1;
  // A pattern finer than thousandths may match neither neighbour, and then the nearest one is
  // kept: 1.23456 in "0.0000" is written as 1235.
  if (core::Format(next / 1000.0, pattern, seps_) != shown) return nearest;
  return core::Format(next, "###0", seps_);
}

std::string LineEncoder::ScaledText(std::string_view text) const { return Scaled(core::ParseNumber(text, seps_)); }

// The counterpart of AnalysisValue: "1.25" is written as 12500, so four decimals survive where the
// other numbers keep three.
std::string LineEncoder::AnalysisText(std::string_view text) const {
  return core::Format(core::ParseNumber(text, seps_) * 10000.0, "####0", seps_);
}

std::string LineEncoder::Printed(int value) const { return core::PrintedNumber(value, seps_); }

std::string LineEncoder::ResultText(std::string_view caption) const {
  if (core::IsNumeric(caption, seps_)) return ScaledText(caption);
  return OneLine(caption);
}

// A text read back is what the writer's OneLine leaves of it: control characters become blanks.
std::string LineDecoder::Trimmed30(std::string_view line) { return core::TrimText(OneLine(CutChars(line, 30))); }
// The cut comes before the trim, so leading blanks use up part of the 100 characters.
std::string LineDecoder::Trimmed100(std::string_view line) { return core::TrimText(OneLine(CutChars(line, 100))); }

namespace {
// A number too large for the platform reads as 0, as a text that is no number does.
double Finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e15 ? v : 0.0; }
}  // namespace

// What stands after the 30th character is ignored. The result is finite and below 1e15 in size,
// and the other readers of numbers here rely on that.
double LineDecoder::Number(std::string_view line) const { return Finite(core::ParseNumber(CutChars(line, 30), seps_)); }

std::int16_t LineDecoder::Index(std::string_view line) const {
  const double v = std::nearbyint(Number(line));
  // Clamped before the cast, because converting a double outside the 16-bit range is undefined:
  // 40000 gives 32767.
  if (!(v > -32768.0)) return -32768;
  if (!(v < 32767.0)) return 32767;
  return static_cast<std::int16_t>(v);
}

std::string LineDecoder::Unscaled(std::string_view line) const {
  const std::string t = Trimmed30(line);
  const double n = Finite(core::ParseNumber(t, seps_));
  return core::Format(n / 1000.0, core::ChooseFormatByTrailingZeros(t, seps_), seps_);
}

std::string LineDecoder::ByMagnitude(double value) const {
  return core::Format(value, core::ChooseFormatByMagnitude(value), seps_);
}

std::string LineDecoder::AnalysisValue(std::string_view line) const { return ByMagnitude(Number(line) / 10000.0); }

std::string LineDecoder::Cell(std::string_view line) const {
  const std::string t = Trimmed30(line);
  if (core::IsNumeric(t, seps_)) return NumberCell(t);
  return t;
}

std::string LineDecoder::PlainText(std::string_view line, std::size_t chars) { return OneLine(CutChars(line, chars)); }

// Whether the line is a number is decided on its trimmed first 30 characters, but a text is taken
// from the line as it stands, so its leading blanks survive.
std::string LineDecoder::PlainCell(std::string_view line, std::size_t chars) const {
  const std::string t = Trimmed30(line);
  if (core::IsNumeric(t, seps_)) return NumberCell(t);
  return PlainText(line, chars);
}

std::string LineDecoder::NumberCell(std::string_view line) const {
  const double n = Number(line);
  // The number is first printed as bare digits, so the format is chosen from those and not from
  // the line's own spelling. Unscaled, by contrast, chooses from the stored text.
  const std::string digits = core::Format(n, "0", seps_);
  return core::Format(n / 1000.0, core::ChooseFormatByTrailingZeros(digits, seps_), seps_);
}

std::string LineDecoder::PositiveCell(std::string_view line) const {
  if (!(Number(line) > 0)) return {};
  return NumberCell(line);
}

namespace {
constexpr std::string_view kWarningFlagsTag = "WARNFLAGS";
// Writer and reader both hold records to this bound: one beyond it is left out of the line, and
// one found in a line is dropped.
constexpr int kLastWarningFlag = 108;
}  // namespace

std::string WarningFlagsLine(const WarningFlagList& flags) {
  std::string line(kWarningFlagsTag);
  bool any = false;
  for (const auto& [record, value] : flags) {
    // A clear flag is written only for the organic-load mark, which reopening sets otherwise.
    if (record < 1 || record > kLastWarningFlag || (value == 0 && record != core::StoWarn::AnionOrganicLoadExceeded))
      continue;
    line += " " + std::to_string(record) + "=" + std::to_string(value);
    any = true;
  }
  // The tag is not written alone: without a pair the line is the filler word, which the reader
  // takes for an empty list because its first word is not the tag.
  return any ? line : std::string(kNothing);
}

WarningFlagList ReadWarningFlagsLine(std::string_view line) {
  WarningFlagList flags;
  std::istringstream words{std::string(line)};
  std::string word;
  if (!(words >> word) || word != kWarningFlagsTag) return flags;
  while (words >> word) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    int record = 0, value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    const auto r = std::from_chars(first, first + eq, record);
    const auto v = std::from_chars(first + eq + 1, last, value);
    // Both numbers must use up their whole side of the "=", so "55=2x" and "55=" are passed over
    // rather than half read.
    if (r.ec != std::errc() || r.ptr != first + eq || v.ec != std::errc() || v.ptr != last) continue;
    // Checked while still int, since narrowing first would let a value such as 65537 wrap round to
    // a valid 1.
    if (record < 1 || record > kLastWarningFlag || value < -32768 || value > 32767) continue;
    flags.emplace_back(static_cast<std::int16_t>(record), static_cast<std::int16_t>(value));
  }
  return flags;
}

namespace {
constexpr std::string_view kShownTag = "SHOWN";

// Blanks separate the words and "=" splits each of them, so neither may occur inside a key or a
// caption. Bytes above 0x7f are allowed.
bool FitsWord(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c == '=' || static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}
}  // namespace

std::string ShownCaptionsLine(const std::vector<ShownCaption>& captions) {
  std::string line(kShownTag);
  bool any = false;
  for (const ShownCaption& c : captions) {
    if (!FitsWord(c.Key) || !FitsWord(c.Caption)) continue;
    line += " " + c.Key + "=" + c.Caption;
    any = true;
  }
  return any ? line : std::string(kNothing);
}

std::vector<ShownCaption> ReadShownCaptionsLine(std::string_view line) {
  std::vector<ShownCaption> captions;
  std::istringstream words{std::string(line)};
  std::string word;
  if (!(words >> word) || word != kShownTag) return captions;
  while (words >> word) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) continue;
    std::string caption = word.substr(eq + 1);
    // The split is at the first "=", so a second one would land in the caption. The writer leaves
    // such captions out, and "c1=10=3" is passed over here.
    if (caption.find('=') != std::string::npos) continue;
    captions.push_back({word.substr(0, eq), std::move(caption)});
  }
  return captions;
}

namespace {
constexpr std::string_view kTunedTag = "TUNED";
// The most records a line names: more words than that are no line this program wrote.
constexpr std::size_t kMaxTunedWords = 64;

std::string FullFigure(double value) {
  char text[32];
  // std::to_chars without a precision gives the shortest digits that read back as the same double,
  // with a point whatever the separators, and 32 characters are enough for them.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : std::string("0");
}
}  // namespace

std::string TunedRecordsLine(const TunedRecords& tuned) {
  std::string line(kTunedTag);
  bool any = false;
  auto add = [&](char kind, const std::vector<std::pair<std::int16_t, double>>& records) {
    for (auto [record, value] : records) {
      // Only figures above 0 are written, although the reader also accepts a 0.
      if (!std::isfinite(value) || value <= 0) continue;
      line += ' ';
      line += kind;
      line += std::to_string(record) + "=" + FullFigure(value);
      any = true;
    }
  };
  add('c', tuned.Custom);
  add('r', tuned.Regen);
  return any ? line : std::string(kNothing);
}

TunedRecords ReadTunedRecordsLine(std::string_view line) {
  TunedRecords tuned;
  std::istringstream words{std::string(line)};
  std::string word;
  if (!(words >> word) || word != kTunedTag) return tuned;
  // The limit counts the words taken from the line, readable or not.
  for (std::size_t n = 0; n < kMaxTunedWords && words >> word; ++n) {
    const std::size_t eq = word.find('=');
    // The shortest readable word has four characters, as in "c1=5": the letter, a digit, the sign
    // and a digit.
    if (word.size() < 4 || (word[0] != 'c' && word[0] != 'r') || eq == std::string::npos) continue;
    int record = 0;
    const char* first = word.data() + 1;
    const char* mid = word.data() + eq;
    if (auto [p, e] = std::from_chars(first, mid, record); e != std::errc{} || p != mid) continue;
    if (record < 1 || record > 200) continue;
    double value = 0;
    const char* last = word.data() + word.size();
    if (auto [p, e] = std::from_chars(mid + 1, last, value); e != std::errc{} || p != last) continue;
    // std::from_chars also reads "inf" and "nan" as doubles, so a word that parsed in full can
    // still be no usable figure.
    if (!std::isfinite(value) || value < 0) continue;
    (word[0] == 'c' ? tuned.Custom : tuned.Regen).emplace_back(static_cast<std::int16_t>(record), value);
  }
  return tuned;
}

// Compares what would be saved, not the texts: "10.00" and "10.0" both scale to 10000 and match,
// while "10.01" scales to 10010 and does not. A caption the scaling raises on stands for nothing.
bool CaptionStandsForCell(const std::string& caption, const std::string& cell, const LineEncoder& enc) {
  const core::NumberSeparators& seps = enc.Separators();
  if (!core::IsNumeric(caption, seps)) return false;
  try {
    if (cell.empty()) return enc.ResultText(caption) == "0";
    return core::IsNumeric(cell, seps) && enc.ResultText(caption) == enc.ResultText(cell);
  } catch (const core::CalcError&) {
    return false;
  }
}

namespace {
// A text caption as one word of the captions line: '%', '=', blanks and control characters as
// "%XX" (hexadecimal, capitals).
std::string WordOfText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string word;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // The percent sign is escaped too, so that TextOfWord can tell an escape from a plain
    // character: "NaOH " becomes "NaOH%20".
    if (c == '%' || c == '=' || b <= 0x20 || b == 0x7f) {
      word += '%';
      word += kHex[b >> 4];
      word += kHex[b & 0xf];
    } else {
      word += c;
    }
  }
  return word;
}

std::optional<std::string> TextOfWord(std::string_view word) {
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    unsigned value = 0;
    // An escape needs two characters after the percent sign. One broken escape rejects the whole
    // word, so no half-decoded text reaches a cell.
    if (i + 2 >= word.size()) return std::nullopt;
    const auto r = std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
    if (r.ec != std::errc() || r.ptr != word.data() + i + 3) return std::nullopt;
    text += static_cast<char>(value);
    i += 2;
  }
  return text;
}
}  // namespace

std::vector<ShownCaption> UnlikeSavedCells(std::span<const std::string> cells,
                                           const std::function<std::string(int, const std::string&)>& formatAgain,
                                           const LineEncoder& enc) {
  std::vector<ShownCaption> unlike;
  const LineDecoder dec(enc.Separators());
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const std::string& cell = cells[k];
    if (!core::IsNumeric(cell, enc.Separators())) {
      // A word loses the blanks at its ends to the padding of its field ("NaOH " reads "NaOH").
      const std::string back = dec.Cell(enc.Field30(cell));
      // Recorded only when blanks at the ends are the whole difference. A word that was also cut
      // to its 30 characters fails the last test and gets no entry.
      if (!back.empty() && back != cell && back == core::TrimText(cell))
        unlike.push_back({"t" + std::to_string(k), WordOfText(cell)});
      continue;
    }
    try {
      // The same path as a real save and reload: "10.00" is scaled to 10000 and read as "10.0",
      // and `formatAgain` then shows it as its window would. Any difference is kept under the
      // cell's index.
      const std::string back = formatAgain(static_cast<int>(k), dec.Cell(enc.ResultText(cell)));
      if (back != cell) unlike.push_back({"c" + std::to_string(k), cell});
    } catch (const core::CalcError&) {
      // Only the file's scaling raises here, and the writer puts this very cell through it in
      // its own line: the save stops there with its message, so nothing is lost by passing it.
    }
  }
  return unlike;
}

void PutShownCells(std::span<std::string> cells, const std::vector<ShownCaption>& shown, const LineEncoder& enc) {
  for (const ShownCaption& c : shown) {
    if (c.Key.size() >= 2 && c.Key.front() == 't') {
      const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
      const std::optional<std::string> text = TextOfWord(c.Caption);
      if (!k || *k >= cells.size() || !text) continue;
      // Only the blanks the field's padding took: the word itself is the one the cell came back with.
      if (!cells[*k].empty() && core::TrimText(*text) == cells[*k]) cells[*k] = *text;
      continue;
    }
    if (c.Key.size() < 2 || c.Key.front() != 'c' || !core::IsNumeric(c.Caption, enc.Separators())) continue;
    const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
    // The index comes from the file, so it is checked against the cells before it is used.
    if (!k || *k >= cells.size()) continue;
    std::string& cell = cells[*k];
    // The caption must scale to the same saved number as the cell, so a leftover caption cannot
    // change a result, only the way it is shown.
    if (CaptionStandsForCell(c.Caption, cell, enc)) cell = c.Caption;
  }
}

// The whole text must be digits that fit: "12" gives 12, while an empty text, "1.10", "-1" or a
// number too large for std::size_t gives nullopt.
std::optional<std::size_t> ShownKeyIndex(std::string_view digits) {
  std::size_t n = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace plz::projectfile
