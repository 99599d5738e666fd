#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NumberText.h"

// The line kinds of a project file: fixed-width fields, scaled numbers, analysis numbers,
// printed integers and code digits, each written as one line and read back the same way.
namespace plz::projectfile {

inline constexpr std::string_view kNothing = "Nothing";
// The first padding line of the regeneration flow sheet when the water-blockage rows follow it
// (results::kWaterBlockageRows by results::kWaterBlockageColumns, one cell a line).
inline constexpr std::string_view kWaterBlockageTag = "WATERBLOCKAGE";
inline constexpr int kWaterBlockageLines = 8;

// The first `chars` characters of a UTF-8 text.
std::string_view CutChars(std::string_view text, std::size_t chars);

// A typed or displayed text made fit for one line: carriage returns, line feeds and other
// control characters become blanks, so a text can never add or split a line.
std::string OneLine(std::string_view text);

// The warning flags of the saved results (record and value, records 1 to 108), on one line of
// the results' padding: "WARNFLAGS 55=2 100=1", or "Nothing" without any. The reading takes the
// pairs it can read and passes over any other word.
using WarningFlagList = std::vector<std::pair<std::int16_t, std::int16_t>>;
std::string WarningFlagsLine(const WarningFlagList& flags);
WarningFlagList ReadWarningFlagsLine(std::string_view line);

// Result captions that their saved number does not bring back as shown ("10.00" is kept as
// 10000, which reads "10.0"), each under the key of its cell, on one line of the results'
// padding: "SHOWN c1.10=10.00 v0.3=2.50", or "Nothing" without any. A caption with a blank or an
// "=" is left out; the reading passes over any word it cannot read.
struct ShownCaption {
  std::string Key;
  std::string Caption;
  bool operator==(const ShownCaption&) const = default;
};
std::string ShownCaptionsLine(const std::vector<ShownCaption>& captions);
std::vector<ShownCaption> ReadShownCaptionsLine(std::string_view line);

// The fine tuning of a design, on one line of the results' padding: the custom-value records of
// the tuned volumes and of the chemical amounts kept ("c54=613.5"), and the kept amounts of the
// regeneration records ("r22=1840"): "TUNED c54=613.5 c57=1 r22=1840", or "Nothing" for a design
// not tuned. The figures are written in full, whatever the decimal separator; the reading takes
// the finite figures of 0 or more it can read and passes over any other word.
struct TunedRecords {
  std::vector<std::pair<std::int16_t, double>> Custom;
  std::vector<std::pair<std::int16_t, double>> Regen;
  bool operator==(const TunedRecords&) const = default;
};
std::string TunedRecordsLine(const TunedRecords& tuned);
TunedRecords ReadTunedRecordsLine(std::string_view line);

// Writing.
class LineEncoder {
 public:
  explicit LineEncoder(core::NumberSeparators seps) : seps_(seps) {}
  // The text blank-padded or cut to exactly `width` characters.
  std::string Field(std::string_view text, std::size_t width) const;
  std::string Field30(std::string_view text) const { return Field(text, 30); }
  std::string Field100(std::string_view text) const { return Field(text, 100); }
  // Format(v x 1000, "###0"); CalcError for a value that cannot be formed.
  std::string Scaled(double value) const;
  // Scaled, but a thousandth nearer the value's side where the nearest whole thousandths, read back
  // and divided by 1000, would show otherwise in `pattern`: a value just under an edge stays under it.
  std::string ScaledShownAlike(double value, std::string_view pattern) const;
  // The number of a text scaled by 1000 (0 for an empty or non-numeric text).
  std::string ScaledText(std::string_view text) const;
  // Format(v x 10000, "####0") of the number of a text.
  std::string AnalysisText(std::string_view text) const;
  // A 16-bit value as a print statement writes it: " 5 ", "-1 ".
  std::string Printed(int value) const;
  // A 16-bit code as its digits alone.
  static std::string Digits(int value) { return std::to_string(value); }
  // A result caption: the scaled number when it reads as a number, else the text itself.
  std::string ResultText(std::string_view caption) const;
  const core::NumberSeparators& Separators() const { return seps_; }

 private:
  core::NumberSeparators seps_;
};

// Reading.
class LineDecoder {
 public:
  explicit LineDecoder(core::NumberSeparators seps) : seps_(seps) {}
  // The line as the 30-character buffer holds it (cut to 30), trimmed.
  static std::string Trimmed30(std::string_view line);
  static std::string Trimmed100(std::string_view line);
  double Number(std::string_view line) const;  // ParseNumber of the line cut to 30
  // ParseNumber rounded to a 16-bit integer (the nearest, halves to even), clamped.
  std::int16_t Index(std::string_view line) const;
  // n / 1000 in the format that the stored digits choose ("12500" gives "12.5").
  std::string Unscaled(std::string_view line) const;
  // n / 10000 in the format that its magnitude chooses ("0" gives "").
  std::string AnalysisValue(std::string_view line) const;
  // A value shown by magnitude.
  std::string ByMagnitude(double value) const;
  // Result cells: a numeric line unscaled, a word trimmed.
  std::string Cell(std::string_view line) const;
  // Always a number (0 for a word or an empty line).
  std::string NumberCell(std::string_view line) const;
  // A number above 0 unscaled, anything else empty.
  std::string PositiveCell(std::string_view line) const;
  // A line written as it stood (not padded): a numeric line unscaled, any other text kept with
  // its blanks, as the caption showed it (" WAC backwash"), cut to `chars` characters.
  std::string PlainCell(std::string_view line, std::size_t chars = 30) const;
  static std::string PlainText(std::string_view line, std::size_t chars);
  const core::NumberSeparators& Separators() const { return seps_; }

 private:
  core::NumberSeparators seps_;
};

// A shown caption stands for the number its cell came back from (an empty cell: a saved 0).
bool CaptionStandsForCell(const std::string& caption, const std::string& cell, const LineEncoder& enc);
// The number of a shown caption's key after its letter ("12" of "c12"); nullopt for other text.
std::optional<std::size_t> ShownKeyIndex(std::string_view digits);

// The numeric cells whose saved number, read back and formatted again by `formatAgain(cell index,
// text read back)`, would not show as they did: their captions, keyed "c<cell>". And the words
// that lose a blank at an end to the padding of their field ("NaOH "), keyed "t<cell>", with
// '%', '=', blanks and control characters written "%XX" so that the caption stays one word.
std::vector<ShownCaption> UnlikeSavedCells(std::span<const std::string> cells,
                                           const std::function<std::string(int, const std::string&)>& formatAgain,
                                           const LineEncoder& enc);
// Those captions put back over the cells the reload made; a caption that does not stand for the
// number its cell was saved with, a word that is not the cell's with blanks at its ends, or a key
// that names no cell, is passed over.
void PutShownCells(std::span<std::string> cells, const std::vector<ShownCaption>& shown, const LineEncoder& enc);

}  // namespace plz::projectfile
