/*
 * Works out which captions of the regeneration summary a save and reload would change, and puts
 * those captions back afterwards. For the save, numeric captions are sent through the same
 * encoding, decoding and formatting the reload will use, and those that come out different are
 * kept. For the reload, a kept caption replaces what the cell holds if it stands for the same
 * number, so the cells have to be filled from the saved numbers first. Both directions depend on
 * the same key letter and cell index.
 */
#include "projectfile/SummaryShown.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/CalcError.h"
#include "core/NumberText.h"
#include "results/RegenFormat.h"

namespace plz::projectfile {

namespace {

namespace tcell = results::summary_time;
namespace bcell = results::summary_balance;

// The amounts to neutralise come back blank from a saved 0; the other balance cells as "0.0000".
bool Neutralising(int i) {
  return i == bcell::CausticToNeutralise || i == bcell::AcidToNeutralise || i == bcell::AcidToNeutraliseVolume ||
         i == bcell::CausticToNeutraliseVolume;
}

// A saved cell as the reload reads it back and the window formats it again.
std::string ReloadedRegenCell(const std::string& caption, bool balanceZero, const LineEncoder& enc) {
  const core::NumberSeparators& seps = enc.Separators();
  const LineDecoder dec(seps);
  const std::string line = enc.ResultText(caption);
  std::string back = dec.Cell(line);
  // The numeric test comes first because Number also gives 0 for a word, which would otherwise
  // turn into "0.0000".
  if (balanceZero && core::IsNumeric(back, seps) && dec.Number(line) == 0) back = core::Format(0, "0.0000", seps);
  return results::FormatRegenCell(back, false, seps);
}

void AddIfReloadedUnlike(std::vector<ShownCaption>& out, std::string key, const std::string& caption, bool balanceZero,
                         const LineEncoder& enc) {
  // A word is not kept: the thousandths can only change a number.
  if (!core::IsNumeric(caption, enc.Separators())) return;
  try {
    if (ReloadedRegenCell(caption, balanceZero, enc) == caption) return;
  } catch (const core::CalcError&) {
    // Only the file's scaling raises here, and the cell's own line goes through it too: the
    // save stops there with its message.
    return;
  }
  out.push_back({std::move(key), caption});
}

}  // namespace

std::vector<ShownCaption> UnlikeSavedSummary(const results::RegenSummarySheet& sheet, const LineEncoder& enc) {
  std::vector<ShownCaption> unlike;
  for (int i = 0; i <= tcell::TotalWater; ++i)
    AddIfReloadedUnlike(unlike, "t" + std::to_string(i), sheet.Times[static_cast<std::size_t>(i)], false, enc);
  // Kept nowhere else.
  for (int i : {tcell::ScavengerTime, tcell::ScavengerWater}) {
    // No comparison here: these two have no saved line to be rebuilt from, so a numeric caption is
    // kept as it stands.
    const std::string& cell = sheet.Times[static_cast<std::size_t>(i)];
    if (core::IsNumeric(cell, enc.Separators())) unlike.push_back({"t" + std::to_string(i), cell});
  }
  for (int i = 0; i < bcell::Count; ++i)
    AddIfReloadedUnlike(unlike, "b" + std::to_string(i), sheet.Balance[static_cast<std::size_t>(i)], !Neutralising(i),
                        enc);
  return unlike;
}

void PutShownSummary(results::RegenSummarySheet& sheet, const std::vector<ShownCaption>& shown,
                     const LineEncoder& enc) {
  for (const ShownCaption& c : shown) {
    if (c.Key.size() < 2 || !core::IsNumeric(c.Caption, enc.Separators())) continue;
    // The key is a letter and an index: "t12" gives 12, looked up in Times. An index past the
    // array is passed over.
    const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
    if (!k) continue;
    if (c.Key.front() == 't' && *k < sheet.Times.size()) {
      std::string& cell = sheet.Times[*k];
      const bool scavenger = *k == tcell::ScavengerTime || *k == tcell::ScavengerWater;
      // The scavenger's cells skip the comparison because no saved number was read into them.
      if (scavenger || CaptionStandsForCell(c.Caption, cell, enc)) cell = c.Caption;
    } else if (c.Key.front() == 'b' && *k < sheet.Balance.size()) {
      std::string& cell = sheet.Balance[*k];
      if (CaptionStandsForCell(c.Caption, cell, enc)) cell = c.Caption;
    }
  }
}

}  // namespace plz::projectfile
