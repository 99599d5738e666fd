// The list controls: list and combo boxes, and the drive, folder and file lists.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "ui/ControlProps.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

// ---- ListControl

ListControl::ListControl(Form& f, ControlType type, std::string name, int index)
    : Control(f, type, std::move(name), index) {
  Control::SetBackColor(sys::WindowBackground);
  Control::SetForeColor(sys::WindowText);
}

// Only a caller that sets the selection allows -1, which means nothing is selected. On an empty
// list -1 is then the only index that passes; with three entries 0 to 2 pass and 3 raises the
// error.
void ListControl::CheckIndex(int index, bool allowMinusOne) const {
  int n = static_cast<int>(p_.Items.size());
  if (index < (allowMinusOne ? -1 : 0) || index >= n) {
    throw UiError(allowMinusOne ? 380 : 381,
                  std::string(allowMinusOne ? "Invalid property value" : "Invalid property array index") + ": " +
                      FullName() + " has no entry " + std::to_string(index));
  }
}

// An index of -1 lets the control choose the place: the end, or the slot found below when the list
// is sorted. An explicit index is obeyed even in a sorted list and may equal the count, which
// appends.
void ListControl::AddItem(const std::string& text, int index) {
  Touch();
  int n = static_cast<int>(p_.Items.size());
  if (index > n || index < -1)
    throw UiError(5, "Invalid procedure call or argument: AddItem at " + std::to_string(index));
  int at = index;
  if (at < 0) {
    at = n;
    if (p_.Sorted) {
      std::string key = text::Lower(text);
      // The <= puts a new entry after those that differ only in case: adding "b" to "A", "B", "C"
      // stops at 2 and gives "A", "B", "b", "C". The scan relies on the entries being in order
      // already.
      at = 0;
      while (at < n && text::Lower(p_.Items[static_cast<std::size_t>(at)].Text) <= key) ++at;
    }
  }
  p_.Items.insert(p_.Items.begin() + at, ListItem{text});
  // The selection follows its entry, not its position: with entry 1 selected, an insert at 0 or 1
  // makes it 2. No Click is raised, as the same entry stays selected.
  if (p_.ListIndex >= at) ++p_.ListIndex;
  p_.NewIndex = at;
  Changed();
}

void ListControl::RemoveItem(int index) {
  Touch();
  CheckIndex(index, false);
  p_.Items.erase(p_.Items.begin() + index);
  // Removing the selected entry clears the selection and tells the subclass, so a ComboBox empties
  // its text. Removing an earlier one only shifts the number: with 3 selected, removing 1 leaves
  // 2.
  if (p_.ListIndex == index) {
    p_.ListIndex = -1;
    ListIndexChanged();
  } else if (p_.ListIndex > index) {
    --p_.ListIndex;
  }
  Changed();
}

void ListControl::Clear() {
  Touch();
  p_.Items.clear();
  p_.ListIndex = -1;
  p_.NewIndex = -1;
  p_.TopIndex = 0;
  // Must come after ListIndex is -1, or the ComboBox override would index into the emptied list.
  ListIndexChanged();
  Changed();
}

PLZ_GET(ListControl, int, ListCount, static_cast<int>(p_.Items.size()))
std::string ListControl::List(int index) const {
  Touch();
  // Reading out of range gives an empty string, not an error. ListBox::Text and
  // FileListBox::FileName rely on this when ListIndex is -1.
  if (index < 0 || index >= static_cast<int>(p_.Items.size())) return "";
  return p_.Items[static_cast<std::size_t>(index)].Text;
}
void ListControl::SetList(int index, const std::string& text) {
  Touch();
  CheckIndex(index, false);
  p_.Items[static_cast<std::size_t>(index)].Text = text;
  // A combo box holds the selected text separately, so renaming the selected entry has to refresh
  // it.
  if (index == p_.ListIndex) ListIndexChanged();
  Changed();
}
long ListControl::ItemData(int index) const {
  Touch();
  CheckIndex(index, false);
  return p_.Items[static_cast<std::size_t>(index)].ItemData;
}
void ListControl::SetItemData(int index, long v) {
  Touch();
  CheckIndex(index, false);
  p_.Items[static_cast<std::size_t>(index)].ItemData = v;
}
PLZ_GET(ListControl, int, NewIndex, p_.NewIndex)
PLZ_GET(ListControl, int, ListIndex, p_.ListIndex)
void ListControl::SetListIndex(int v) {
  Touch();
  CheckIndex(v, true);
  // Click is raised only for a real change. ListIndexChanged runs before the event, so a handler
  // finds Selected or Text already in step with ListIndex.
  if (p_.ListIndex == v) return;
  p_.ListIndex = v;
  ListIndexChanged();
  Changed();
  Raise(On().Click);
}
PLZ_GET(ListControl, bool, Sorted, p_.Sorted)
void ListControl::SetSorted(bool v) {
  Touch();
  // Only the flag changes. AddItem reads it for later entries; those already in the list keep
  // their order.
  p_.Sorted = v;
}
PLZ_GET(ListControl, int, TopIndex, p_.TopIndex)
void ListControl::SetTopIndex(int v) {
  Touch();
  CheckIndex(v, false);
  p_.TopIndex = v;
  Changed();
}
PLZ_GET(ListControl, const std::vector<ListItem>&, Items, p_.Items)
void ListControl::UserSelect(int index) {
  if (!Usable()) return;
  if (!SetFocus()) return;
  SetListIndex(index);
}
std::string ListControl::Property(std::string_view name) const {
  Touch();
  auto [base, arg] = text::SplitArgument(name);
  // An argument on a name not listed here falls through to the plain names below, which compare
  // the whole string. An index out of range reads as empty text for List but raises an error for
  // ItemData and Selected.
  if (arg) {
    int i = text::ToInt(*arg);
    if (EqualNoCase(base, "List")) return List(i);
    if (EqualNoCase(base, "ItemData")) return PropText(static_cast<double>(ItemData(i)));
    if (EqualNoCase(base, "Selected")) {
      CheckIndex(i, false);
      return PropText(p_.Items[static_cast<std::size_t>(i)].Selected);
    }
  }
  if (EqualNoCase(name, "ListIndex")) return PropText(p_.ListIndex);
  if (EqualNoCase(name, "ListCount")) return PropText(static_cast<int>(p_.Items.size()));
  if (EqualNoCase(name, "List")) {
    std::string all;
    for (std::size_t i = 0; i < p_.Items.size(); ++i) all += (i ? "|" : "") + p_.Items[i].Text;
    return all;
  }
  return Control::Property(name);
}
void ListControl::SaveDesign() {
  Control::SaveDesign();
  // The snapshot holds the entries and the selection. ResetToDesign puts it back by plain
  // assignment, so ListIndexChanged does not run for it, and a subclass must restore by itself
  // what it keeps outside p_.
  design_ = p_;
}
void ListControl::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- ListBox

ListBox::ListBox(Form& f, std::string name, int index) : ListControl(f, ControlType::ListBox, std::move(name), index) {}
PLZ_GET(ListBox, int, MultiSelect, multiSelect_)
void ListBox::SetMultiSelect(int v) {
  Touch();
  multiSelect_ = v;
}
PLZ_PROP(ListBox, int, Style, SetStyle, style_)
bool ListBox::Selected(int index) const {
  Touch();
  CheckIndex(index, false);
  return p_.Items[static_cast<std::size_t>(index)].Selected;
}
void ListBox::SetSelected(int index, bool v) {
  Touch();
  CheckIndex(index, false);
  // With MultiSelect and Style both 0 the selection is ListIndex itself, so the call goes through
  // SetListIndex, and ListIndexChanged sets the flags. Clearing an entry that is not selected
  // changes nothing.
  if (multiSelect_ == 0 && style_ == 0) {
    if (v) {
      SetListIndex(index);
    } else if (p_.ListIndex == index) {
      SetListIndex(-1);
    }
    return;
  }
  auto& item = p_.Items[static_cast<std::size_t>(index)];
  if (item.Selected == v) return;
  item.Selected = v;
  // In the other modes the flags are independent, and ListIndex moves to the entry just changed.
  // It is written directly because SetListIndex would raise a Click of its own besides the one
  // below.
  p_.ListIndex = index;
  Changed();
  Raise(On().Click);
}
int ListBox::SelCount() const {
  Touch();
  return static_cast<int>(
      std::count_if(p_.Items.begin(), p_.Items.end(), [](const ListItem& i) { return i.Selected; }));
}
std::string ListBox::Text() const {
  Touch();
  return List(p_.ListIndex);
}
void ListBox::UserSelect(int index) {
  if (!Usable()) return;
  if (!SetFocus()) return;
  CheckIndex(index, false);
  if (multiSelect_ == 0 && style_ == 0) {
    SetListIndex(index);
  } else {
    SetSelected(index, !p_.Items[static_cast<std::size_t>(index)].Selected);
  }
}
void ListBox::ListIndexChanged() {
  // With single selection the flags mirror ListIndex, and at -1 none is set. In the other modes
  // they belong to SetSelected and must not be overwritten here.
  if (multiSelect_ != 0 || style_ != 0) return;
  for (std::size_t i = 0; i < p_.Items.size(); ++i) p_.Items[i].Selected = static_cast<int>(i) == p_.ListIndex;
}
std::string ListBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Text")) return Text();
  if (EqualNoCase(name, "SelCount")) return PropText(SelCount());
  return ListControl::Property(name);
}
void ListBox::SaveDesign() {
  ListControl::SaveDesign();
  multiSelectDesign_ = multiSelect_;
  styleDesign_ = style_;
}
void ListBox::ResetToDesign() {
  ListControl::ResetToDesign();
  multiSelect_ = multiSelectDesign_;
  style_ = styleDesign_;
}

// ---- ComboBox

ComboBox::ComboBox(Form& f, std::string name, int index)
    : ListControl(f, ControlType::ComboBox, std::move(name), index) {}
PLZ_PROP(ComboBox, int, Style, SetStyle, style_)
PLZ_GET(ComboBox, const std::string&, Text, text_)
void ComboBox::SetText(const std::string& v) {
  Touch();
  // Style 2 takes only text that is in the list. The first entry equal apart from case is
  // selected, which raises Click, not Change, and the text takes the entry's spelling: "red"
  // becomes "Red".
  if (style_ == 2) {
    for (std::size_t i = 0; i < p_.Items.size(); ++i) {
      if (EqualNoCase(p_.Items[i].Text, v)) {
        SetListIndex(static_cast<int>(i));
        return;
      }
    }
    throw UiError(383, "'Text' property is read-only: " + FullName() + " has no entry '" + v + "'");
  }
  if (text_ == v) return;
  text_ = v;
  // In the other styles the text leads and ListIndex follows, by an exact match that respects
  // case. It is written directly, since SetListIndex would raise Click as well.
  p_.ListIndex = -1;
  for (std::size_t i = 0; i < p_.Items.size(); ++i) {
    if (p_.Items[i].Text == v) p_.ListIndex = static_cast<int>(i);
  }
  Changed();
  Raise(On().Change);
}
void ComboBox::UserType(const std::string& typed) {
  if (!Usable() || style_ == 2) return;
  if (!SetFocus()) return;
  // Typing replaces the old text: t starts empty and is set after each key, so "ab" passes through
  // "a" and "ab". The key that FireKeyPress returns is the one used, and 0 drops it. Backspace
  // removes a whole code point.
  std::string t;
  for (int cp : text::CodePoints(typed)) {
    int k = FireKeyPress(cp);
    if (k == 0) continue;
    if (k == key::Back) {
      auto cps = text::CodePoints(t);
      if (!cps.empty()) cps.pop_back();
      t.clear();
      for (int c : cps) t += text::FromCodePoint(c);
    } else if (k >= key::Space) {
      t += text::FromCodePoint(k);
    } else {
      continue;
    }
    SetText(t);
  }
}
void ComboBox::ListIndexChanged() {
  text_ = p_.ListIndex < 0 ? std::string() : p_.Items[static_cast<std::size_t>(p_.ListIndex)].Text;
}
std::string ComboBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Text")) return text_;
  if (EqualNoCase(name, "Style")) return PropText(style_);
  return ListControl::Property(name);
}
void ComboBox::SaveDesign() {
  ListControl::SaveDesign();
  styleDesign_ = style_;
  textDesign_ = text_;
}
void ComboBox::ResetToDesign() {
  ListControl::ResetToDesign();
  style_ = styleDesign_;
  // Restored on its own, because typed text may match no entry and could not be rebuilt from
  // ListIndex.
  text_ = textDesign_;
}

// ---- Drive, folder and file lists

DriveListBox::DriveListBox(Form& f, std::string name, int index)
    : ListControl(f, ControlType::DriveList, std::move(name), index) {
  AddItem("/");
  // Set directly, so that building the control raises no Click.
  p_.ListIndex = 0;
}
PLZ_GET(DriveListBox, const std::string&, Drive, drive_)
void DriveListBox::SetDrive(const std::string& v) {
  Touch();
  if (drive_ == v) return;
  drive_ = v;
  Changed();
  Raise(On().Change);
}
std::string DriveListBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Drive")) return drive_;
  return ListControl::Property(name);
}
void DriveListBox::SaveDesign() {
  ListControl::SaveDesign();
  driveD_ = drive_;
}
void DriveListBox::ResetToDesign() {
  ListControl::ResetToDesign();
  drive_ = driveD_;
}

namespace {

std::vector<std::string> SortedNames(const std::string& folder, bool folders, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing; the list then holds
  // what was read before the failure, perhaps nothing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    bool isDir = it->is_directory(ec2);
    if (isDir != folders) continue;
    // A file list shows files only: a pipe, socket or device there cannot be read as one.
    if (!folders && !it->is_regular_file(ec2)) continue;
    std::string n = it->path().filename().string();
    if (!folders && !MatchesPattern(n, pattern)) continue;
    names.push_back(n);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = text::Lower(a), lb = text::Lower(b);
    // Names that differ only in case are ordered by a plain comparison, "B" before "b", so the
    // result does not depend on the order in which the folder was read.
    return la != lb ? la < lb : a < b;
  });
  return names;
}

// Compares the whole name, ignoring case. A star tries each tail of the name down to the empty
// one: "*.txt" on "a.TXT" first fails at the "a", then succeeds once the star has taken it.
bool MatchOne(const char* n, const char* p) {
  for (; *p; ++p, ++n) {
    if (*p == '*') {
      for (const char* s = n;; ++s) {
        if (MatchOne(s, p + 1)) return true;
        if (!*s) return false;
      }
    }
    if (!*n) return false;
    if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*n)))
      return false;
  }
  return *n == 0;
}

}  // namespace

bool MatchesPattern(const std::string& fileName, const std::string& patterns) {
  std::stringstream s(patterns);
  std::string one;
  // Semicolons separate alternatives, so "*.txt; *.csv" accepts either kind. A list with no
  // pattern in it matches no name.
  while (std::getline(s, one, ';')) {
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    while (!one.empty() && one.back() == ' ') one.pop_back();
    if (one.empty()) continue;
    // "*.*" matches every name, with or without an extension, as on the platform
    if (one == "*.*" || MatchOne(fileName.c_str(), one.c_str())) return true;
  }
  return false;
}

DirListBox::DirListBox(Form& f, std::string name, int index)
    : ListControl(f, ControlType::DirList, std::move(name), index) {}
PLZ_GET(DirListBox, const std::string&, Path, path_)
void DirListBox::SetPath(const std::string& v) {
  Touch();
  // Checked before anything changes, so a bad path leaves the old folder and its entries in place.
  // The path is stored before Refresh, which reads it, and Change comes last, when the new entries
  // are there.
  if (!fs::is_directory(v)) throw UiError(76, "Path not found: " + v);
  if (path_ == v) return;
  path_ = v;
  Refresh();
  Raise(On().Change);
}
void DirListBox::Refresh() {
  Touch();
  p_.Items.clear();
  for (auto& n : SortedNames(path_, true, "")) p_.Items.push_back(ListItem{n});
  p_.ListIndex = -1;
  Changed();
}
void DirListBox::UserOpen(int index) {
  if (!Usable()) return;
  CheckIndex(index, false);
  SetPath((fs::path(path_) / p_.Items[static_cast<std::size_t>(index)].Text).string());
}
std::string DirListBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Path")) return path_;
  return ListControl::Property(name);
}
void DirListBox::SaveDesign() {
  ListControl::SaveDesign();
  pathD_ = path_;
}
void DirListBox::ResetToDesign() {
  ListControl::ResetToDesign();
  // The entries come back with the base snapshot; the folder is not read again.
  path_ = pathD_;
}

FileListBox::FileListBox(Form& f, std::string name, int index)
    : ListControl(f, ControlType::FileList, std::move(name), index) {}
PLZ_GET(FileListBox, const std::string&, Path, path_)
void FileListBox::SetPath(const std::string& v) {
  Touch();
  if (!fs::is_directory(v)) throw UiError(76, "Path not found: " + v);
  if (path_ == v) return;
  path_ = v;
  Refresh();
  Raise(On().PathChange);
}
PLZ_GET(FileListBox, const std::string&, Pattern, pattern_)
void FileListBox::SetPattern(const std::string& v) {
  Touch();
  if (pattern_ == v) return;
  pattern_ = v;
  Refresh();
  Raise(On().PatternChange);
}
std::string FileListBox::FileName() const {
  Touch();
  return List(p_.ListIndex);
}
void FileListBox::Refresh() {
  Touch();
  p_.Items.clear();
  if (!path_.empty()) {
    for (auto& n : SortedNames(path_, false, pattern_)) p_.Items.push_back(ListItem{n});
  }
  p_.ListIndex = -1;
  Changed();
}
std::string FileListBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Path")) return path_;
  if (EqualNoCase(name, "Pattern")) return pattern_;
  if (EqualNoCase(name, "FileName")) return FileName();
  return ListControl::Property(name);
}
void FileListBox::SaveDesign() {
  ListControl::SaveDesign();
  pathD_ = path_;
  patternD_ = pattern_;
}
void FileListBox::ResetToDesign() {
  ListControl::ResetToDesign();
  path_ = pathD_;
  pattern_ = patternD_;
}

}  // namespace plz::ui
