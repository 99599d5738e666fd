/*
 * Carries the engineer's changes from the working state to one text line and back. On saving,
 * GatherDesignEdits collects flags, custom values and dialog captions, and DesignEditsLine writes
 * them as words. On opening, ReadDesignEditsLine filters the words and PutDesignEdits writes the
 * result into the stores, flags and dialog. The same record ranges and the same figure test serve
 * both directions, so a change to either affects saving and opening alike.
 */
#include "projectfile/DesignEdits.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "projectfile/ProjectLines.h"
#include "shell/FormNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::projectfile {

namespace {

constexpr std::string_view kEditsTag = "EDITS";
constexpr int kStages = 9;  // the stages of the diameters dialog
constexpr double kLargest = 1e9;

namespace C = core::StoCusPz;

// The records each change writes.
struct RecordRange {
  // Both ends belong to the range.
  std::int16_t First, Last;
};
// The tables rely on the numeric order of the record codes. GatherDesignEdits and
// ReadDesignEditsLine both stop at PolishDesignBvh2, so a range added above that record would be
// neither saved nor read until those limits move too.
constexpr RecordRange kDpRecords[] = {{C::MaxDpWac, C::MaxDpScavenger}};
constexpr RecordRange kRegenRecords[] = {{C::AcidStep1Velocity, C::NaohDisplacementValue},
                                         {C::RowValue25, C::AcidThroughWacConcentration}};
constexpr RecordRange kPolishRecords[] = {{C::PolishCationVolume, C::PolishSbaCapacity},
                                          {C::PolishDesignBvh1, C::PolishDesignBvh2}};

template <std::size_t N>
bool InRanges(const RecordRange (&ranges)[N], std::int16_t record) {
  for (const RecordRange& r : ranges) {
    if (record >= r.First && record <= r.Last) return true;
  }
  return false;
}

// Strictly between 0 and 1e9: 0, 1e9, NaN and infinity all fail.
bool Taken(double v) { return std::isfinite(v) && v > 0 && v < kLargest; }

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale, so the line does not depend on the user's separators. The fallback "0" is dropped on
// reading, because Taken refuses it.
std::string Number(double v) {
  char buffer[40];
  const auto r = std::to_chars(std::begin(buffer), std::end(buffer), v);
  return r.ec == std::errc{} ? std::string(buffer, r.ptr) : std::string("0");
}

// The whole text must be a number: "12x" or an empty text gives none. Texts such as "inf" do
// parse, which is why the caller still applies Taken.
std::optional<double> ParseFigure(std::string_view text) {
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// Overflow also gives none. A negative index parses, so the caller checks the range.
std::optional<int> ParseIndex(std::string_view text) {
  int v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

bool NewPlant(const core::DesignState& state) {
  const std::int16_t type = state.RunState.DesignType;
  return type == core::design_type::NewPlant || type == core::design_type::NewPlantCustomVessels;
}

// Null when the dialog has no such control or it is not a label; callers test for it.
ui::Label* StageLabel(ui::Form& dialog, int stage) {
  return dynamic_cast<ui::Label*>(dialog.Find("LblCustDia", stage));
}

}  // namespace

bool IsDesignEditRecord(std::int16_t record) {
  return InRanges(kRegenRecords, record) || InRanges(kPolishRecords, record);
}

std::string DesignEditsLine(const DesignEdits& edits) {
  // The flags decide: without one, Values and StageDiameters are not written even when filled.
  if (!edits.Any()) return std::string(kNothing);
  std::string line(kEditsTag);
  if (edits.Regen) line += " regen";
  if (edits.Polish) line += " polish";
  if (edits.DpLimits) line += " dp";
  if (edits.Diameters) line += " diameters";
  // With Regen set and record 12 at 4.5, the line reads "EDITS regen c12=4.5".
  for (const auto& [record, value] : edits.Values) {
    if (Taken(value)) line += " c" + std::to_string(record) + "=" + Number(value);
  }
  for (const auto& [stage, figure] : edits.StageDiameters) {
    if (Taken(figure)) line += " d" + std::to_string(stage) + "=" + Number(figure);
  }
  return line;
}

DesignEdits ReadDesignEditsLine(std::string_view line) {
  DesignEdits edits;
  std::istringstream words{std::string(line)};
  std::string word;
  if (!(words >> word) || word != kEditsTag) return edits;
  while (words >> word) {
    if (word == "regen") edits.Regen = true;
    else if (word == "polish") edits.Polish = true;
    else if (word == "dp") edits.DpLimits = true;
    else if (word == "diameters") edits.Diameters = true;
    const std::size_t eq = word.find('=');
    // A key needs its letter and at least one digit before the sign, so "c=5" (sign at 1) is
    // passed over, as are the plain flag words. "d3=1200" has the sign at 2 and gives stage 3 with
    // 1200.
    if (eq == std::string::npos || eq < 2) continue;
    const std::optional<int> key = ParseIndex(std::string_view(word).substr(1, eq - 1));
    const std::optional<double> value = ParseFigure(std::string_view(word).substr(eq + 1));
    if (!key || !value || !Taken(*value)) continue;
    if (word[0] == 'c' && *key >= 1 && *key <= C::PolishDesignBvh2) {
      // The cast loses nothing, since the key was just checked against the highest record.
      const auto record = static_cast<std::int16_t>(*key);
      // The flow sheet takes an acid through the WAC of 0.5 % and more only.
      if (record == C::AcidThroughWacConcentration && *value < 0.5) continue;
      edits.Values.emplace_back(record, *value);
    } else if (word[0] == 'd' && *key >= 0 && *key < kStages) {
      edits.StageDiameters.emplace_back(*key, *value);
    }
  }
  // Values without their change are none the calculation takes.
  std::erase_if(edits.Values, [&](const auto& v) {
    return !((edits.DpLimits && InRanges(kDpRecords, v.first)) || (edits.Regen && InRanges(kRegenRecords, v.first)) ||
             (edits.Polish && InRanges(kPolishRecords, v.first)));
  });
  // Without a figure the flag must fall, or PutDesignEdits would blank the dialog's labels and
  // still report changed diameters.
  if (edits.StageDiameters.empty()) edits.Diameters = false;
  return edits;
}

DesignEdits GatherDesignEdits(const core::DesignState& state, core::WorkingStores& stores, ui::Ui& ui) {
  DesignEdits edits;
  // A plant in place keeps its changed diameters in its own window; its other changes are not
  // calculated again from saved results.
  if (!NewPlant(state)) return edits;
  const core::CustomEdit& e = state.CustomEdit;
  edits.Regen = core::IsSet(e.Regen);
  edits.Polish = core::IsSet(e.MbRatio);
  edits.DpLimits = core::IsSet(e.DpLimits);
  // Ascending order, so the saved line lists its values by record number.
  for (std::int16_t record = 1; record <= C::PolishDesignBvh2; ++record) {
    const bool kept = (edits.DpLimits && InRanges(kDpRecords, record)) ||
                      (edits.Regen && InRanges(kRegenRecords, record)) ||
                      (edits.Polish && InRanges(kPolishRecords, record));
    if (!kept) continue;
    const double v = stores.ReadCustomValue(record);
    if (Taken(v)) edits.Values.emplace_back(record, v);
  }
  ui::Form* dialog = ui.FindForm(shell::form::Frm_CusTomDia);
  // Captions count only while the dialog is loaded and the flag is set.
  if (core::IsSet(e.Diameters) && dialog != nullptr && dialog->Loaded()) {
    const core::NumberSeparators seps = core::SeparatorsFor(state.RunState.DecimalSeparator);
    for (int stage = 0; stage < kStages; ++stage) {
      const ui::Label* label = StageLabel(*dialog, stage);
      if (label == nullptr || label->Caption().empty()) continue;
      // Captions are text as displayed, so they are parsed with the user's separators, unlike the
      // figures of the saved line.
      const double figure = core::ParseNumber(label->Caption(), seps);
      if (Taken(figure)) edits.StageDiameters.emplace_back(stage, figure);
    }
    edits.Diameters = !edits.StageDiameters.empty();
  }
  return edits;
}

void PutDesignEdits(const DesignEdits& edits, core::DesignState& state, core::WorkingStores& stores, ui::Ui& ui) {
  // The state must already hold the opened project's design type, because this test reads it.
  if (!NewPlant(state)) return;
  for (const auto& [record, value] : edits.Values) stores.WriteCustomValue(record, value);
  core::CustomEdit& e = state.CustomEdit;
  if (edits.Regen) e.Regen = core::FlagTrue;
  if (edits.Polish) e.MbRatio = core::FlagTrue;
  if (edits.DpLimits) e.DpLimits = core::FlagTrue;
  ui::Form* dialog = ui.FindForm(shell::form::Frm_CusTomDia);
  // Values and the other flags are in place by now; only the diameters need the dialog.
  if (!edits.Diameters || dialog == nullptr) return;
  // The dialog's labels are the diameters the sizing takes: loaded (it fills them with the
  // design's), then only the stages saved, as they were shown.
  const std::string active = state.RunState.ActiveForm;
  dialog->Load();
  // Puts back the active form noted before loading, so that filling the dialog in the background
  // does not change it.
  state.RunState.ActiveForm = active;
  const core::NumberSeparators seps = core::SeparatorsFor(state.RunState.DecimalSeparator);
  // Every stage is cleared first; otherwise a figure filled in by the loading would pass for a
  // saved one.
  for (int stage = 0; stage < kStages; ++stage) {
    if (ui::Label* label = StageLabel(*dialog, stage)) {
      label->SetCaption("");
      label->SetEnabled(false);
    }
  }
  for (const auto& [stage, figure] : edits.StageDiameters) {
    if (ui::Label* label = StageLabel(*dialog, stage)) {
      // Written with the same separators that GatherDesignEdits parses with, so a later save can
      // read the caption.
      label->SetCaption(core::DoubleText(figure, seps));
      label->SetEnabled(true);
    }
  }
  // Raised after the labels are filled, so the flag does not announce diameters that are not there
  // yet.
  e.Diameters = core::FlagTrue;
}

}  // namespace plz::projectfile
