#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Checked.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "ui/Controls.h"

// What the input windows share in giving their boxes as a record and showing one.
namespace plz::input {

// The text of the first selected entry of a list; none while nothing is selected.
inline std::optional<std::string> SelectedText(const ui::ListBox& list) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.Selected(k)) return list.List(k);
  }
  return std::nullopt;
}

// Selects every entry whose text is `text`; the entries as the selections leave them, since a
// click may refill the list.
inline void SelectEveryEntry(ui::ListBox& list, const std::string& text) {
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.List(k) == text) list.SetSelected(k, true);
  }
}

// The index of the set button of a group in first..last; -1 while none is.
inline int SetMember(const ui::ControlArray<ui::OptionButton>& group, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (group.Exists(k) && group(k).Value()) return k;
  }
  return -1;
}

// Sets the button of that index; an index the group does not have changes nothing.
inline void ChooseMember(ui::ControlArray<ui::OptionButton>& group, int index) {
  if (group.Exists(index)) group(index).SetValue(true);
}

// Sets a check box to 0, 1 or 2; any other value changes nothing.
inline void SetTicked(ui::CheckBox& box, int value) {
  if (value >= 0 && value <= 2) box.SetValue(value);
}

// The lines of a section as the working snapshot of the last calculation holds them: the one held
// in memory, else the file.
inline core::SnapshotReader HeldLines(const core::InputSections& inputs, std::int16_t section) {
  return inputs.HoldsSnapshot() ? inputs.HeldSection(section) : inputs.ReadSection(section);
}

// A held line as a list's selected text: an empty line is none.
inline std::optional<std::string> HeldText(const std::optional<std::string>& line) {
  if (!line || line->empty()) return std::nullopt;
  return line;
}

// A held line as a whole number; `otherwise` when there is no line or it is out of range.
inline int HeldNumber(const std::optional<std::string>& line, const core::NumberSeparators& seps, int otherwise) {
  if (!line) return otherwise;
  const double v = core::ParseNumber(*line, seps);
  return v >= -32768 && v <= 32767 ? core::ToInt16(v) : otherwise;
}

}  // namespace plz::input
