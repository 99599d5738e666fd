#pragma once
#include <string>
#include <string_view>

#include "ui/Ui.h"

// The windows as records: controls reached by window name, control name and index. A window or
// control that does not exist (its window is not part of the program yet) reads as empty and
// takes nothing, so every line of the file keeps its place. Reading a control of a window
// that is not loaded loads it, as the platform does.
namespace plz::projectfile {

class WindowData {
 public:
  explicit WindowData(ui::Ui& ui) : ui_(ui) {}

  ui::Form* Window(std::string_view form) const { return ui_.FindForm(form); }
  bool Exists(std::string_view form) const { return Window(form) != nullptr; }
  ui::Control* Find(std::string_view form, std::string_view control, int index = -1) const;

  // The text of a text box, the caption of a label, the text of a combo box.
  std::string Text(std::string_view form, std::string_view control, int index = -1) const;
  void SetText(std::string_view form, std::string_view control, int index, const std::string& text) const;
  void SetText(std::string_view form, std::string_view control, const std::string& text) const {
    SetText(form, control, -1, text);
  }
  // The value of a check box (0 when there is none).
  int Check(std::string_view form, std::string_view control, int index = -1) const;
  void SetCheck(std::string_view form, std::string_view control, int index, int value) const;
  // The index of the set member of an option array in first..last; -1 when none is set.
  int Option(std::string_view form, std::string_view array, int first, int last) const;
  bool OptionSet(std::string_view form, std::string_view array, int index) const;
  // Sets a member; an index outside the array changes nothing.
  void SetOption(std::string_view form, std::string_view array, int index) const;
  // The text of the first selected entry of a list; nothing selected gives `none`.
  std::string ListText(std::string_view form, std::string_view list, const std::string& none) const;
  int ListIndex(std::string_view form, std::string_view list) const;
  // Selects every entry whose text equals `text`.
  void SelectListText(std::string_view form, std::string_view list, const std::string& text) const;
  // Selects the entry of that index; an index outside the list changes nothing.
  void SelectListIndex(std::string_view form, std::string_view list, int index) const;
  int ListCount(std::string_view form, std::string_view list) const;
  std::string ListEntry(std::string_view form, std::string_view list, int index) const;
  void SetListEntry(std::string_view form, std::string_view list, int index, const std::string& text) const;
  void SetEnabled(std::string_view form, std::string_view control, int index, bool enabled) const;
  void SetVisible(std::string_view form, std::string_view control, int index, bool visible) const;
  void Load(std::string_view form) const;

 private:
  ui::Ui& ui_;
};

}  // namespace plz::projectfile
