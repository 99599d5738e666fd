#include "projectfile/PolishShown.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/CalcError.h"
#include "core/NumberText.h"
#include "results/PolishResultsCells.h"

namespace plz::projectfile {

namespace {

using PolishRow = results::PolishRegenRow;
// The numeric cells of a flow-sheet row, by their column in the key.
constexpr std::array<std::string PolishRow::*, 5> kRowCells = {
    &PolishRow::Value, &PolishRow::Flow, &PolishRow::Velocity, &PolishRow::Duration, &PolishRow::Volume};
constexpr int kSavedSummary = results::polish_regen_summary::StockVolume;  // the last one the file keeps
constexpr std::array<int, 2> kScavengerSummary = {results::polish_regen_summary::ScavengerWater,
                                                  results::polish_regen_summary::ScavengerTime};
constexpr int kSavedCells = 69;  // Label2(0) to Label2(68); the inert heights after them are not kept
constexpr const char* kAreaKey = "area";
constexpr const char* kSwellingKey = "swelling";

// A saved line as the reload reads it back: a number unscaled, with the flow sheet's 0 blanked.
std::string Reloaded(const std::string& caption, bool asNumber, bool zeroBlank, const LineEncoder& enc) {
  const LineDecoder dec(enc.Separators());
  const std::string line = enc.ResultText(caption);
  std::string back = asNumber ? dec.NumberCell(line) : dec.Cell(line);
  if (zeroBlank && back == "0") back.clear();
  return back;
}

void AddIfUnlike(std::vector<ShownCaption>& out, std::string key, const std::string& caption, const std::string& back,
                 const LineEncoder& enc) {
  if (!core::IsNumeric(caption, enc.Separators()) || back == caption) return;
  out.push_back({std::move(key), caption});
}

}  // namespace

std::vector<ShownCaption> UnlikeSavedPolish(const results::PolishResultsSheet& sheet, const LineEncoder& enc) {
  std::vector<ShownCaption> unlike;
  for (int k = 0; k < kSavedCells; ++k) {
    const std::string& cell = sheet.Cells[static_cast<std::size_t>(k)];
    try {
      // The reload formats each cell again by its size.
      const std::string back = results::FormatPolishCell(k, Reloaded(cell, false, false, enc), enc.Separators());
      AddIfUnlike(unlike, "c" + std::to_string(k), cell, back, enc);
    } catch (const core::CalcError&) {
      // Only the file's scaling raises here, and the writer puts this very cell through it in
      // its own line: the save stops there with its message, so nothing is lost by passing it.
    }
  }
  return unlike;
}

std::vector<ShownCaption> UnlikeSavedPolishRegen(const results::PolishRegenSheet& sheet, const LineEncoder& enc) {
  std::vector<ShownCaption> unlike;
  try {
    // The sheet as the reload makes it: the numbers read back, then formatted by their size.
    results::PolishRegenSheet back = sheet;
    for (results::PolishRegenRow& row : back.Rows) {
      for (std::size_t i = 0; i < kRowCells.size(); ++i)
        row.*kRowCells[i] = Reloaded(row.*kRowCells[i], i != 0, true, enc);
    }
    for (int k = 0; k <= kSavedSummary; ++k) {
      std::string& cell = back.Summary[static_cast<std::size_t>(k)];
      cell = Reloaded(cell, false, false, enc);
    }
    results::FormatPolishRegenSheet(back, enc.Separators());
    for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
      for (std::size_t i = 0; i < kRowCells.size(); ++i) {
        // A step's 0 comes back empty, as the window's format shows it.
        const std::string& cell = sheet.Rows[r].*kRowCells[i];
        if (core::ParseNumber(cell, enc.Separators()) == 0) continue;
        AddIfUnlike(unlike, "r" + std::to_string(r) + "." + std::to_string(i), cell, back.Rows[r].*kRowCells[i], enc);
      }
    }
    for (int k = 0; k <= kSavedSummary; ++k) {
      const auto at = static_cast<std::size_t>(k);
      AddIfUnlike(unlike, "s" + std::to_string(k), sheet.Summary[at], back.Summary[at], enc);
    }
  } catch (const core::CalcError&) {
    // Only the file's scaling raises here, and the writer puts these rows and the summary through
    // it in their own lines: the save stops there with its message, so nothing is lost.
  }
  // The totals are kept nowhere else, nor the scavenger's water and time: summed from its rows
  // before they were formatted again, they need not be the sum of the rows the file keeps.
  if (core::IsNumeric(sheet.TotalHours, enc.Separators())) unlike.push_back({"hours", sheet.TotalHours});
  if (core::IsNumeric(sheet.TotalWater, enc.Separators())) unlike.push_back({"water", sheet.TotalWater});
  for (int k : kScavengerSummary) {
    const std::string& cell = sheet.Summary[static_cast<std::size_t>(k)];
    if (core::IsNumeric(cell, enc.Separators())) unlike.push_back({"s" + std::to_string(k), cell});
  }
  return unlike;
}

void PutShownPolish(results::PolishResultsSheet& sheet, const std::vector<ShownCaption>& shown,
                    const LineEncoder& enc) {
  for (const ShownCaption& c : shown) {
    if (c.Key.size() < 2 || c.Key.front() != 'c') continue;
    const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
    if (!k || *k >= static_cast<std::size_t>(kSavedCells)) continue;
    std::string& cell = sheet.Cells[*k];
    if (CaptionStandsForCell(c.Caption, cell, enc)) cell = c.Caption;
  }
}

void PutShownPolishRegen(results::PolishRegenSheet& sheet, const std::vector<ShownCaption>& shown,
                         const LineEncoder& enc) {
  for (const ShownCaption& c : shown) {
    if (!core::IsNumeric(c.Caption, enc.Separators())) continue;
    if (c.Key == "hours") {
      sheet.TotalHours = c.Caption;
      continue;
    }
    if (c.Key == "water") {
      sheet.TotalWater = c.Caption;
      continue;
    }
    const std::string_view key(c.Key);
    std::string* cell = nullptr;
    if (key.size() >= 2 && key.front() == 's') {
      const std::optional<std::size_t> k = ShownKeyIndex(key.substr(1));
      if (k && std::find(kScavengerSummary.begin(), kScavengerSummary.end(), static_cast<int>(*k)) !=
                   kScavengerSummary.end()) {
        // No saved number to stand for; the reload summed the rounded steps again where the
        // window shows the scavenger's steps.
        if (!sheet.Summary[*k].empty()) sheet.Summary[*k] = c.Caption;
        continue;
      }
      if (k && *k <= static_cast<std::size_t>(kSavedSummary)) cell = &sheet.Summary[*k];
    } else if (key.size() >= 4 && key.front() == 'r') {
      const std::size_t dot = key.find('.');
      if (dot == std::string_view::npos) continue;
      const std::optional<std::size_t> r = ShownKeyIndex(key.substr(1, dot - 1));
      const std::optional<std::size_t> i = ShownKeyIndex(key.substr(dot + 1));
      if (r && i && *r < sheet.Rows.size() && *i < kRowCells.size()) cell = &(sheet.Rows[*r].*kRowCells[*i]);
    }
    if (cell != nullptr && CaptionStandsForCell(c.Caption, *cell, enc)) *cell = c.Caption;
  }
}

namespace {

// A positive number in full precision under its key.
void AddFullNumber(std::vector<ShownCaption>& shown, const char* key, double value) {
  if (!std::isfinite(value) || value <= 0) return;
  std::array<char, 32> text{};
  const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return;
  shown.push_back({key, std::string(text.data(), end)});
}

double ShownFullNumber(const std::vector<ShownCaption>& shown, const char* key) {
  for (const ShownCaption& c : shown) {
    if (c.Key != key) continue;
    double value = 0;
    const char* end = c.Caption.data() + c.Caption.size();
    const auto [at, ec] = std::from_chars(c.Caption.data(), end, value);
    if (ec == std::errc() && at == end && std::isfinite(value) && value > 0) return value;
  }
  return 0;
}

}  // namespace

void AddPolishArea(std::vector<ShownCaption>& shown, double area) { AddFullNumber(shown, kAreaKey, area); }

double ShownPolishArea(const std::vector<ShownCaption>& shown) { return ShownFullNumber(shown, kAreaKey); }

void AddPolishSwelling(std::vector<ShownCaption>& shown, double swelling) {
  AddFullNumber(shown, kSwellingKey, swelling);
}

double ShownPolishSwelling(const std::vector<ShownCaption>& shown) { return ShownFullNumber(shown, kSwellingKey); }

}  // namespace plz::projectfile
