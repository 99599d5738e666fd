/*
 * Reads and writes controls that are named by window, control and index instead of being held as
 * typed members. Every access to a control goes through Find and then a cast to the kind of
 * control the method handles; a null from either step gives a neutral answer or leaves the windows
 * unchanged. List methods work on the common list type and separate list boxes, which mark entries
 * one by one, from lists that hold a single selected index. No state is kept besides the reference
 * to the user interface, which is why even the setters are const.
 */
#include "projectfile/WindowData.h"

#include "ui/Controls.h"

namespace plz::projectfile {

// Null when the window is missing and also when the window has no such control; callers do not
// tell the two apart.
ui::Control* WindowData::Find(std::string_view form, std::string_view control, int index) const {
  ui::Form* f = Window(form);
  return f == nullptr ? nullptr : f->Find(control, index);
}

// The kind of control decides which property is read; any other kind gives an empty text, the same
// as a missing control.
std::string WindowData::Text(std::string_view form, std::string_view control, int index) const {
  ui::Control* c = Find(form, control, index);
  if (auto* t = dynamic_cast<ui::TextBox*>(c)) return t->Text();
  if (auto* l = dynamic_cast<ui::Label*>(c)) return l->Caption();
  if (auto* b = dynamic_cast<ui::ComboBox*>(c)) return b->Text();
  return {};
}

// Writes text boxes and labels only. Any other kind, a combo box included, is left as it is.
void WindowData::SetText(std::string_view form, std::string_view control, int index, const std::string& text) const {
  ui::Control* c = Find(form, control, index);
  if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
    t->SetText(text);
  } else if (auto* l = dynamic_cast<ui::Label*>(c)) {
    l->SetCaption(text);
  }
}

int WindowData::Check(std::string_view form, std::string_view control, int index) const {
  auto* b = dynamic_cast<ui::CheckBox*>(Find(form, control, index));
  return b == nullptr ? 0 : b->Value();
}

void WindowData::SetCheck(std::string_view form, std::string_view control, int index, int value) const {
  auto* b = dynamic_cast<ui::CheckBox*>(Find(form, control, index));
  // A check box knows the states 0, 1 and 2 (unticked, ticked, greyed); another number read from a
  // file is dropped here.
  if (b != nullptr && value >= 0 && value <= 2) b->SetValue(value);
}

bool WindowData::OptionSet(std::string_view form, std::string_view array, int index) const {
  auto* o = dynamic_cast<ui::OptionButton*>(Find(form, array, index));
  return o != nullptr && o->Value();
}

// The lowest set index wins, and an empty range (first above last) gives -1.
int WindowData::Option(std::string_view form, std::string_view array, int first, int last) const {
  for (int k = first; k <= last; ++k) {
    if (OptionSet(form, array, k)) return k;
  }
  return -1;
}

void WindowData::SetOption(std::string_view form, std::string_view array, int index) const {
  if (auto* o = dynamic_cast<ui::OptionButton*>(Find(form, array, index))) o->SetValue(true);
}

namespace {
ui::ListControl* ListOf(const WindowData& w, std::string_view form, std::string_view list) {
  return dynamic_cast<ui::ListControl*>(w.Find(form, list));
}
// A list box may have several entries selected, so it is asked about each entry; the other lists
// have one index to compare.
bool EntrySelected(const ui::ListControl& l, int k) {
  if (auto* box = dynamic_cast<const ui::ListBox*>(&l)) return box->Selected(k);
  return l.ListIndex() == k;
}
}  // namespace

// Gives the first selected entry, so further selections in a list box are not reported. A missing
// list gives -1 too.
int WindowData::ListIndex(std::string_view form, std::string_view list) const {
  ui::ListControl* l = ListOf(*this, form, list);
  if (l == nullptr) return -1;
  for (int k = 0; k < l->ListCount(); ++k) {
    if (EntrySelected(*l, k)) return k;
  }
  return -1;
}

std::string WindowData::ListText(std::string_view form, std::string_view list, const std::string& none) const {
  ui::ListControl* l = ListOf(*this, form, list);
  const int k = ListIndex(form, list);
  // An index of 0 or more can only come from a list that was found, so l is not null when it is
  // used.
  return k < 0 ? none : l->List(k);
}

void WindowData::SelectListText(std::string_view form, std::string_view list, const std::string& text) const {
  ui::ListControl* l = ListOf(*this, form, list);
  if (l == nullptr) return;
  // The entries as the selections leave them: a click may refill the list.
  for (int k = 0; k < l->ListCount(); ++k) {
    // The search goes on after a match: with equal entries a list box gets all of them selected,
    // while another list ends on the last one.
    if (l->List(k) != text) continue;
    if (auto* box = dynamic_cast<ui::ListBox*>(l)) {
      box->SetSelected(k, true);
    } else {
      l->SetListIndex(k);
    }
  }
}

void WindowData::SelectListIndex(std::string_view form, std::string_view list, int index) const {
  ui::ListControl* l = ListOf(*this, form, list);
  if (l == nullptr || index < 0 || index >= l->ListCount()) return;
  if (auto* box = dynamic_cast<ui::ListBox*>(l)) {
    box->SetSelected(index, true);
  } else {
    l->SetListIndex(index);
  }
}

int WindowData::ListCount(std::string_view form, std::string_view list) const {
  ui::ListControl* l = ListOf(*this, form, list);
  return l == nullptr ? 0 : l->ListCount();
}

std::string WindowData::ListEntry(std::string_view form, std::string_view list, int index) const {
  ui::ListControl* l = ListOf(*this, form, list);
  return l == nullptr ? std::string() : l->List(index);
}

void WindowData::SetListEntry(std::string_view form, std::string_view list, int index, const std::string& text) const {
  ui::ListControl* l = ListOf(*this, form, list);
  if (l == nullptr || index < 0) return;
  // An index past the end appends instead of leaving a gap: index 7 in a list of three becomes
  // entry 3. Entries should therefore be written in ascending order from 0.
  if (index < l->ListCount()) {
    l->SetList(index, text);
  } else {
    l->AddItem(text);
  }
}

void WindowData::SetEnabled(std::string_view form, std::string_view control, int index, bool enabled) const {
  if (ui::Control* c = Find(form, control, index)) c->SetEnabled(enabled);
}

void WindowData::SetVisible(std::string_view form, std::string_view control, int index, bool visible) const {
  if (ui::Control* c = Find(form, control, index)) c->SetVisible(visible);
}

void WindowData::Load(std::string_view form) const {
  if (ui::Form* f = Window(form)) f->Load();
}

}  // namespace plz::projectfile
