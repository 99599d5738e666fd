#include "ui/Controls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

// Plain property accessors: reading or writing loads the form; a write that changes nothing
// does nothing.
#define PLZ_GET(cls, type, name, field) \
  type cls::name() const {              \
    Touch();                            \
    return field;                       \
  }
#define PLZ_SET(cls, type, name, field) \
  void cls::name(type v) {              \
    Touch();                            \
    if (field == v) return;             \
    field = v;                          \
    Changed();                          \
  }
#define PLZ_PROP(cls, type, get, set, field) PLZ_GET(cls, type, get, field) PLZ_SET(cls, type, set, field)

namespace {}  // namespace

int KeyCodeOf(int keyAscii) {
  if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 32;
  return keyAscii;
}

namespace {

void CheckPictureFile(const std::string& file) {
  if (!file.empty() && !fs::is_regular_file(file)) throw UiError(53, "File not found: " + file);
}

}  // namespace

// ---- Label

Label::Label(Form& f, std::string name, int index) : Control(f, ControlType::Label, std::move(name), index) {}
PLZ_GET(Label, const std::string&, Caption, p_.Caption)
void Label::SetCaption(const std::string& v) {
  Touch();
  if (p_.Caption == v) return;
  p_.Caption = v;
  Changed();
  Raise(On().Change);
}
PLZ_PROP(Label, int, Alignment, SetAlignment, p_.Alignment)
PLZ_PROP(Label, bool, AutoSize, SetAutoSize, p_.AutoSize)
PLZ_PROP(Label, bool, WordWrap, SetWordWrap, p_.WordWrap)
PLZ_PROP(Label, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(Label, int, BackStyle, SetBackStyle, p_.BackStyle)
std::string Label::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Alignment")) return PropText(p_.Alignment);
  return Control::Property(name);
}
void Label::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Label::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- TextBox

TextBox::TextBox(Form& f, std::string name, int index, ControlType type) : Control(f, type, std::move(name), index) {
  Control::SetBackColor(sys::WindowBackground);
  Control::SetForeColor(sys::WindowText);
}
PLZ_GET(TextBox, const std::string&, Text, p_.Text)
void TextBox::SetText(const std::string& v) {
  Touch();
  if (p_.Text == v) return;
  p_.Text = v;
  p_.SelStart = 0;
  p_.SelLength = 0;
  Changed();
  Raise(On().Change);
}
PLZ_PROP(TextBox, bool, Locked, SetLocked, p_.Locked)
PLZ_PROP(TextBox, int, MaxLength, SetMaxLength, p_.MaxLength)
PLZ_PROP(TextBox, bool, MultiLine, SetMultiLine, p_.MultiLine)
PLZ_PROP(TextBox, const std::string&, PasswordChar, SetPasswordChar, p_.PasswordChar)
PLZ_PROP(TextBox, int, Alignment, SetAlignment, p_.Alignment)
PLZ_GET(TextBox, int, SelStart, p_.SelStart)
PLZ_GET(TextBox, int, SelLength, p_.SelLength)
void TextBox::SetSelStart(int v) {
  Touch();
  int len = static_cast<int>(p_.Text.size());
  if (v < 0) throw UiError(380, "Invalid property value: SelStart " + std::to_string(v));
  p_.SelStart = std::min(v, len);
  p_.SelLength = 0;
  Changed();
}
void TextBox::SetSelLength(int v) {
  Touch();
  if (v < 0) throw UiError(380, "Invalid property value: SelLength " + std::to_string(v));
  p_.SelLength = std::min(v, static_cast<int>(p_.Text.size()) - p_.SelStart);
  Changed();
}
std::string TextBox::SelText() const {
  Touch();
  return p_.Text.substr(static_cast<std::size_t>(p_.SelStart), static_cast<std::size_t>(p_.SelLength));
}
void TextBox::SetSelText(const std::string& v) {
  Touch();
  std::string t = p_.Text;
  t.replace(static_cast<std::size_t>(p_.SelStart), static_cast<std::size_t>(p_.SelLength), v);
  int caret = p_.SelStart + static_cast<int>(v.size());
  bool differs = t != p_.Text;
  p_.Text = t;
  p_.SelStart = caret;
  p_.SelLength = 0;
  Changed();
  if (differs) Raise(On().Change);
}

void TextBox::UserKeyPress(int keyAscii) {
  int k = FireKeyPress(keyAscii);
  if (k == 0 || p_.Locked) return;
  if (k == key::Back) {
    if (p_.SelLength == 0 && p_.SelStart > 0) {
      // the whole UTF-8 character before the caret
      int start = p_.SelStart - 1;
      while (start > 0 && (static_cast<unsigned char>(p_.Text[static_cast<std::size_t>(start)]) & 0xC0) == 0x80)
        --start;
      // a line end goes as one: CR LF
      if (start > 0 && p_.Text.compare(static_cast<std::size_t>(start) - 1, 2, "\r\n") == 0) --start;
      p_.SelLength = p_.SelStart - start;
      p_.SelStart = start;
    }
    SetSelText("");
    return;
  }
  if (k == key::Return && !p_.MultiLine) return;
  if (k < key::Space && k != key::Return && k != key::Tab) return;
  std::string ch = k == key::Return ? std::string("\r\n") : text::FromCodePoint(k);
  if (p_.MaxLength > 0 && static_cast<int>(text::CodePoints(p_.Text).size()) - p_.SelLength >= p_.MaxLength) {
    return;
  }
  SetSelText(ch);
}

void TextBox::UserType(const std::string& text) {
  if (!Usable()) return;
  if (!SetFocus()) return;
  p_.SelStart = 0;
  p_.SelLength = static_cast<int>(p_.Text.size());
  for (int cp : text::CodePoints(text)) {
    Parent().UserKeyStroke(KeyCodeOf(cp), cp);
    if (Parent().ActiveControl() != this) break;  // a key moved the focus away
  }
}

void TextBox::UserEdited(const std::string& text, int selStart) {
  if (!Usable() || p_.Locked) return;
  bool differs = text != p_.Text;
  p_.Text = text;
  p_.SelStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
  p_.SelLength = 0;
  if (differs) Raise(On().Change);
}

std::string TextBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Text")) return p_.Text;
  if (EqualNoCase(name, "Locked")) return PropText(p_.Locked);
  if (EqualNoCase(name, "MaxLength")) return PropText(p_.MaxLength);
  if (EqualNoCase(name, "SelStart")) return PropText(p_.SelStart);
  if (EqualNoCase(name, "SelLength")) return PropText(p_.SelLength);
  return Control::Property(name);
}
void TextBox::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void TextBox::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

RichTextBox::RichTextBox(Form& f, std::string name, int index)
    : TextBox(f, std::move(name), index, ControlType::RichTextBox) {
  SetMultiLine(true);
}
void RichTextBox::LoadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UiError(53, "File not found: " + file.string());
  std::ostringstream s;
  s << in.rdbuf();
  SetText(s.str());
}

// ---- CommandButton

CommandButton::CommandButton(Form& f, std::string name, int index)
    : Control(f, ControlType::CommandButton, std::move(name), index) {}
PLZ_GET(CommandButton, const std::string&, Caption, p_.Caption)
PLZ_SET(CommandButton, const std::string&, SetCaption, p_.Caption)
PLZ_GET(CommandButton, bool, Default, p_.Default)
PLZ_GET(CommandButton, bool, Cancel, p_.Cancel)
void CommandButton::SetDefault(bool v) {
  Touch();
  if (v) Parent().SetDefaultButton(this);
  if (p_.Default == v) return;
  p_.Default = v;
  Changed();
}
void CommandButton::SetCancel(bool v) {
  Touch();
  if (v) Parent().SetCancelButton(this);
  if (p_.Cancel == v) return;
  p_.Cancel = v;
  Changed();
}
PLZ_PROP(CommandButton, int, Style, SetStyle, p_.Style)
PLZ_GET(CommandButton, const std::string&, Picture, p_.Picture)
void CommandButton::SetPicture(const std::string& file) {
  Touch();
  CheckPictureFile(file);
  if (p_.Picture == file) return;
  p_.Picture = file;
  Changed();
}
void CommandButton::Press() {
  Touch();
  Raise(On().Click);
}
void CommandButton::UserClick() { Control::UserClick(); }
void CommandButton::UserKeyPress(int keyAscii) {
  int k = FireKeyPress(keyAscii);
  if (k == key::Space || k == key::Return) Raise(On().Click);
}
std::string CommandButton::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Default")) return PropText(p_.Default);
  if (EqualNoCase(name, "Cancel")) return PropText(p_.Cancel);
  if (EqualNoCase(name, "Picture")) return p_.Picture;
  return Control::Property(name);
}
void CommandButton::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void CommandButton::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- OptionButton

OptionButton::OptionButton(Form& f, std::string name, int index)
    : Control(f, ControlType::OptionButton, std::move(name), index) {}
PLZ_GET(OptionButton, const std::string&, Caption, p_.Caption)
PLZ_SET(OptionButton, const std::string&, SetCaption, p_.Caption)
PLZ_GET(OptionButton, bool, Value, p_.Value)
void OptionButton::SetValue(bool v) {
  Touch();
  if (p_.Value == v) return;
  if (v) Parent().ClearOptionGroup(*this);
  p_.Value = v;
  Changed();
  if (v) Raise(On().Click);
}
PLZ_PROP(OptionButton, int, Style, SetStyle, p_.Style)
void OptionButton::UserClick() {
  if (!Usable()) return;
  if (!SetFocus()) return;
  SetValue(true);
}
std::string OptionButton::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Value")) return PropText(p_.Value);
  return Control::Property(name);
}
void OptionButton::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void OptionButton::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- CheckBox

CheckBox::CheckBox(Form& f, std::string name, int index) : Control(f, ControlType::CheckBox, std::move(name), index) {}
PLZ_GET(CheckBox, const std::string&, Caption, p_.Caption)
PLZ_SET(CheckBox, const std::string&, SetCaption, p_.Caption)
PLZ_GET(CheckBox, int, Value, p_.Value)
void CheckBox::SetValue(int v) {
  Touch();
  if (v < 0 || v > 2) throw UiError(380, "Invalid property value: " + FullName() + ".Value " + std::to_string(v));
  if (p_.Value == v) return;
  p_.Value = v;
  Changed();
  Raise(On().Click);
}
void CheckBox::UserClick() {
  if (!Usable()) return;
  if (!SetFocus()) return;
  SetValue(p_.Value == 1 ? 0 : 1);
}
void CheckBox::UserKeyPress(int keyAscii) {
  int k = FireKeyPress(keyAscii);
  if (k == key::Space) SetValue(p_.Value == 1 ? 0 : 1);
}
std::string CheckBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Value")) return PropText(p_.Value);
  return Control::Property(name);
}
void CheckBox::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void CheckBox::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Frame

Frame::Frame(Form& f, std::string name, int index) : Control(f, ControlType::Frame, std::move(name), index) {}
PLZ_GET(Frame, const std::string&, Caption, p_.Caption)
PLZ_SET(Frame, const std::string&, SetCaption, p_.Caption)
PLZ_PROP(Frame, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
std::string Frame::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  return Control::Property(name);
}
void Frame::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Frame::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- ListControl

ListControl::ListControl(Form& f, ControlType type, std::string name, int index)
    : Control(f, type, std::move(name), index) {
  Control::SetBackColor(sys::WindowBackground);
  Control::SetForeColor(sys::WindowText);
}

void ListControl::CheckIndex(int index, bool allowMinusOne) const {
  int n = static_cast<int>(p_.Items.size());
  if (index < (allowMinusOne ? -1 : 0) || index >= n) {
    throw UiError(allowMinusOne ? 380 : 381,
                  std::string(allowMinusOne ? "Invalid property value" : "Invalid property array index") + ": " +
                      FullName() + " has no entry " + std::to_string(index));
  }
}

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
      at = 0;
      while (at < n && text::Lower(p_.Items[static_cast<std::size_t>(at)].Text) <= key) ++at;
    }
  }
  p_.Items.insert(p_.Items.begin() + at, ListItem{text});
  if (p_.ListIndex >= at) ++p_.ListIndex;
  p_.NewIndex = at;
  Changed();
}

void ListControl::RemoveItem(int index) {
  Touch();
  CheckIndex(index, false);
  p_.Items.erase(p_.Items.begin() + index);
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
  ListIndexChanged();
  Changed();
}

PLZ_GET(ListControl, int, ListCount, static_cast<int>(p_.Items.size()))
std::string ListControl::List(int index) const {
  Touch();
  if (index < 0 || index >= static_cast<int>(p_.Items.size())) return "";
  return p_.Items[static_cast<std::size_t>(index)].Text;
}
void ListControl::SetList(int index, const std::string& text) {
  Touch();
  CheckIndex(index, false);
  p_.Items[static_cast<std::size_t>(index)].Text = text;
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
  if (p_.ListIndex == v) return;
  p_.ListIndex = v;
  ListIndexChanged();
  Changed();
  Raise(On().Click);
}
PLZ_GET(ListControl, bool, Sorted, p_.Sorted)
void ListControl::SetSorted(bool v) {
  Touch();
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
  text_ = textDesign_;
}

// ---- PictureBox

PictureBox::PictureBox(Form& f, std::string name, int index)
    : Control(f, ControlType::PictureBox, std::move(name), index) {}
PLZ_GET(PictureBox, const std::string&, Picture, p_.Picture)
void PictureBox::SetPicture(const std::string& file) {
  Touch();
  CheckPictureFile(file);
  if (p_.Picture == file) return;
  p_.Picture = file;
  Changed();
}
PLZ_PROP(PictureBox, bool, AutoRedraw, SetAutoRedraw, p_.AutoRedraw)
PLZ_PROP(PictureBox, bool, AutoSize, SetAutoSize, p_.AutoSize)
PLZ_PROP(PictureBox, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(PictureBox, double, CurrentX, SetCurrentX, p_.CurrentX)
PLZ_PROP(PictureBox, double, CurrentY, SetCurrentY, p_.CurrentY)
PLZ_PROP(PictureBox, int, DrawWidth, SetDrawWidth, p_.DrawWidth)
void PictureBox::Cls() {
  Touch();
  p_.Drawing.clear();
  p_.CurrentX = 0;
  p_.CurrentY = 0;
  Changed();
}
void PictureBox::Print(const std::string& text) {
  Touch();
  DrawOp op;
  op.Kind = DrawKind::Text;
  op.X1 = p_.CurrentX;
  op.Y1 = p_.CurrentY;
  op.Color = ForeColor();
  op.Text = text;
  op.Font = Font();
  p_.Drawing.push_back(op);
  p_.CurrentX = 0;
  p_.CurrentY += TextHeight(text);
  Changed();
}
void PictureBox::DrawLine(double x1, double y1, double x2, double y2, Colour c) {
  Touch();
  p_.Drawing.push_back(DrawOp{DrawKind::Line, x1, y1, x2, y2, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x2;
  p_.CurrentY = y2;
  Changed();
}
void PictureBox::DrawBox(double x1, double y1, double x2, double y2, Colour c, bool filled) {
  Touch();
  p_.Drawing.push_back(DrawOp{filled ? DrawKind::FilledBox : DrawKind::Box, x1, y1, x2, y2, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x2;
  p_.CurrentY = y2;
  Changed();
}
void PictureBox::DrawCircle(double x, double y, double radius, Colour c) {
  Touch();
  p_.Drawing.push_back(DrawOp{DrawKind::Circle, x, y, radius, 0, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x;
  p_.CurrentY = y;
  Changed();
}
void PictureBox::PSet(double x, double y, Colour c) {
  Touch();
  p_.Drawing.push_back(DrawOp{DrawKind::Point, x, y, x, y, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x;
  p_.CurrentY = y;
  Changed();
}
void PictureBox::PaintPicture(const std::string& file, double x, double y, double width, double height) {
  Touch();
  CheckPictureFile(file);
  p_.Drawing.push_back(DrawOp{DrawKind::Picture, x, y, x + width, y + height, 0, file, {}, p_.DrawWidth});
  Changed();
}
PLZ_GET(PictureBox, const std::vector<DrawOp>&, Drawing, p_.Drawing)
int PictureBox::TextWidth(const std::string& text) const {
  Touch();
  return TheUi().TheBackend().TextWidth(Common().Font, text);
}
int PictureBox::TextHeight(const std::string& text) const {
  Touch();
  return TheUi().TheBackend().TextHeight(Common().Font, text);
}
std::string PictureBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Picture")) return p_.Picture;
  if (EqualNoCase(name, "CurrentX")) return PropText(p_.CurrentX);
  if (EqualNoCase(name, "CurrentY")) return PropText(p_.CurrentY);
  if (EqualNoCase(name, "Drawing")) {
    std::string all;
    for (const DrawOp& op : p_.Drawing) {
      if (op.Kind == DrawKind::Text) all += (all.empty() ? "" : "|") + op.Text;
    }
    return all;
  }
  return Control::Property(name);
}
void PictureBox::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void PictureBox::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Image

Image::Image(Form& f, std::string name, int index) : Control(f, ControlType::Image, std::move(name), index) {}
PLZ_GET(Image, const std::string&, Picture, picture_)
void Image::SetPicture(const std::string& file) {
  Touch();
  CheckPictureFile(file);
  if (picture_ == file) return;
  picture_ = file;
  Changed();
}
PLZ_PROP(Image, bool, Stretch, SetStretch, stretch_)
std::string Image::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Picture")) return picture_;
  if (EqualNoCase(name, "Stretch")) return PropText(stretch_);
  return Control::Property(name);
}
void Image::SaveDesign() {
  Control::SaveDesign();
  pictureDesign_ = picture_;
  stretchDesign_ = stretch_;
}
void Image::ResetToDesign() {
  Control::ResetToDesign();
  picture_ = pictureDesign_;
  stretch_ = stretchDesign_;
}

// ---- Line

Line::Line(Form& f, std::string name, int index) : Control(f, ControlType::Line, std::move(name), index) {}
PLZ_GET(Line, double, X1, p_.X1)
PLZ_GET(Line, double, Y1, p_.Y1)
PLZ_GET(Line, double, X2, p_.X2)
PLZ_GET(Line, double, Y2, p_.Y2)
void Line::SetEnds(double x1, double y1, double x2, double y2) {
  Touch();
  p_.X1 = x1;
  p_.Y1 = y1;
  p_.X2 = x2;
  p_.Y2 = y2;
  Changed();
}
PLZ_PROP(Line, Colour, BorderColor, SetBorderColor, p_.BorderColor)
PLZ_PROP(Line, int, BorderWidth, SetBorderWidth, p_.BorderWidth)
PLZ_PROP(Line, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
std::string Line::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "X1")) return PropText(p_.X1);
  if (EqualNoCase(name, "Y1")) return PropText(p_.Y1);
  if (EqualNoCase(name, "X2")) return PropText(p_.X2);
  if (EqualNoCase(name, "Y2")) return PropText(p_.Y2);
  if (EqualNoCase(name, "BorderColor")) return PropText(static_cast<double>(p_.BorderColor));
  return Control::Property(name);
}
void Line::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Line::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Shape

Shape::Shape(Form& f, std::string name, int index) : Control(f, ControlType::Shape, std::move(name), index) {}
PLZ_PROP(Shape, int, ShapeKind, SetShapeKind, p_.ShapeKind)
PLZ_PROP(Shape, Colour, FillColor, SetFillColor, p_.FillColor)
PLZ_PROP(Shape, int, FillStyle, SetFillStyle, p_.FillStyle)
PLZ_PROP(Shape, Colour, BorderColor, SetBorderColor, p_.BorderColor)
PLZ_PROP(Shape, int, BorderWidth, SetBorderWidth, p_.BorderWidth)
PLZ_PROP(Shape, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(Shape, int, BackStyle, SetBackStyle, p_.BackStyle)
std::string Shape::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Shape")) return PropText(p_.ShapeKind);
  if (EqualNoCase(name, "FillColor")) return PropText(static_cast<double>(p_.FillColor));
  if (EqualNoCase(name, "FillStyle")) return PropText(p_.FillStyle);
  if (EqualNoCase(name, "BorderColor")) return PropText(static_cast<double>(p_.BorderColor));
  return Control::Property(name);
}
void Shape::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Shape::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Timer

Timer::Timer(Form& f, std::string name, int index) : Control(f, ControlType::Timer, std::move(name), index) {}
PLZ_GET(Timer, int, Interval, interval_)
void Timer::SetInterval(int ms) {
  Touch();
  if (ms < 0) throw UiError(380, "Invalid property value: " + FullName() + ".Interval " + std::to_string(ms));
  interval_ = ms;
  Restart();
}
void Timer::EnabledChanged() { Restart(); }
std::optional<std::int64_t> Timer::Due() const {
  if (!Parent().Loaded() || !Common().Enabled || interval_ <= 0) return std::nullopt;
  return due_;
}
void Timer::Restart() {
  if (Designing() || !Parent().Loaded()) {
    due_.reset();
    return;
  }
  due_ = TheUi().NowMs() + interval_;
  TheUi().TheBackend().TimersChanged();
}
void Timer::Fired(std::int64_t now) {
  due_ = now + interval_;
  Raise(On().Timer);
}
std::string Timer::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Interval")) return PropText(interval_);
  return Control::Property(name);
}
void Timer::SaveDesign() {
  Control::SaveDesign();
  intervalDesign_ = interval_;
}
void Timer::ResetToDesign() {
  Control::ResetToDesign();
  interval_ = intervalDesign_;
  due_.reset();
}

// ---- TabControl

TabControl::TabControl(Form& f, std::string name, int index)
    : Control(f, ControlType::TabControl, std::move(name), index) {}
void TabControl::CheckTab(int tab) const {
  if (tab < 0 || tab >= static_cast<int>(p_.Pages.size())) {
    throw UiError(380, "Invalid property value: " + FullName() + " has no tab " + std::to_string(tab));
  }
}
PLZ_GET(TabControl, int, Tabs, static_cast<int>(p_.Pages.size()))
void TabControl::SetTabs(int n) {
  Touch();
  if (n < 1) throw UiError(380, "Invalid property value: Tabs " + std::to_string(n));
  while (static_cast<int>(p_.Pages.size()) < n) p_.Pages.push_back(Page{"Tab " + std::to_string(p_.Pages.size())});
  p_.Pages.resize(static_cast<std::size_t>(n));
  if (p_.Tab >= n) p_.Tab = n - 1;
  Changed();
}
PLZ_GET(TabControl, int, Tab, p_.Tab)
void TabControl::SetTab(int v) {
  Touch();
  CheckTab(v);
  if (p_.Tab == v) return;
  int previous = p_.Tab;
  p_.Tab = v;
  Parent().ControlLeaving(*this);
  Changed();
  Raise(On().TabClick, previous);
}
std::string TabControl::TabCaption(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Caption;
}
void TabControl::SetTabCaption(int tab, const std::string& v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Caption = v;
  Changed();
}
bool TabControl::TabEnabled(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Enabled;
}
void TabControl::SetTabEnabled(int tab, bool v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Enabled = v;
  Changed();
}
bool TabControl::TabVisible(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Visible;
}
void TabControl::SetTabVisible(int tab, bool v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Visible = v;
  Changed();
}
PLZ_PROP(TabControl, int, TabsPerRow, SetTabsPerRow, p_.TabsPerRow)
PLZ_PROP(TabControl, int, TabHeight, SetTabHeight, p_.TabHeight)
void TabControl::UserSelectTab(int tab) {
  if (!Usable()) return;
  CheckTab(tab);
  const Page& page = p_.Pages[static_cast<std::size_t>(tab)];
  if (!page.Enabled || !page.Visible) return;
  SetTab(tab);
}
std::string TabControl::Property(std::string_view name) const {
  Touch();
  auto [base, arg] = text::SplitArgument(name);
  if (arg) {
    int i = text::ToInt(*arg);
    if (EqualNoCase(base, "TabCaption")) return TabCaption(i);
    if (EqualNoCase(base, "TabEnabled")) return PropText(TabEnabled(i));
    if (EqualNoCase(base, "TabVisible")) return PropText(TabVisible(i));
  }
  if (EqualNoCase(name, "Tab")) return PropText(p_.Tab);
  if (EqualNoCase(name, "Tabs")) return PropText(static_cast<int>(p_.Pages.size()));
  return Control::Property(name);
}
void TabControl::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void TabControl::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- UpDown

UpDown::UpDown(Form& f, std::string name, int index) : Control(f, ControlType::UpDown, std::move(name), index) {}
PLZ_GET(UpDown, int, Min, p_.Min)
PLZ_GET(UpDown, int, Max, p_.Max)
void UpDown::SetRange(int min, int max) {
  Touch();
  p_.Min = min;
  p_.Max = max;
  p_.Value = std::clamp(p_.Value, std::min(min, max), std::max(min, max));
  Changed();
}
PLZ_GET(UpDown, int, Value, p_.Value)
void UpDown::SetValue(int v) {
  Touch();
  if (v < std::min(p_.Min, p_.Max) || v > std::max(p_.Min, p_.Max)) {
    throw UiError(380, "Invalid property value: " + FullName() + ".Value " + std::to_string(v));
  }
  if (p_.Value == v) return;
  p_.Value = v;
  Changed();
  if (p_.Buddy) p_.Buddy->SetText(std::to_string(v));
  Raise(On().Change);
}
PLZ_PROP(UpDown, int, Increment, SetIncrement, p_.Increment)
PLZ_PROP(UpDown, bool, Wrap, SetWrap, p_.Wrap)
Control* UpDown::Buddy() const {
  Touch();
  return p_.Buddy;
}
void UpDown::SetBuddy(TextBox* buddy) {
  Touch();
  p_.Buddy = buddy;
  Changed();
}
void UpDown::Step(int direction) {
  if (!Usable()) return;
  int lo = std::min(p_.Min, p_.Max), hi = std::max(p_.Min, p_.Max);
  int v = p_.Value + direction * p_.Increment * (p_.Min <= p_.Max ? 1 : -1);
  if (v > hi) v = p_.Wrap ? lo : hi;
  if (v < lo) v = p_.Wrap ? hi : lo;
  SetValue(v);
}
void UpDown::UserUp() { Step(1); }
void UpDown::UserDown() { Step(-1); }
std::string UpDown::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Value")) return PropText(p_.Value);
  if (EqualNoCase(name, "Min")) return PropText(p_.Min);
  if (EqualNoCase(name, "Max")) return PropText(p_.Max);
  return Control::Property(name);
}
void UpDown::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void UpDown::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- ProgressBar

ProgressBar::ProgressBar(Form& f, std::string name, int index)
    : Control(f, ControlType::ProgressBar, std::move(name), index) {}
PLZ_GET(ProgressBar, double, Min, min_)
PLZ_GET(ProgressBar, double, Max, max_)
void ProgressBar::SetMin(double v) {
  Touch();
  if (v >= max_) throw UiError(380, "Invalid property value: " + FullName() + ".Min must stay below Max");
  min_ = v;
  value_ = std::max(value_, min_);
  Changed();
}
void ProgressBar::SetMax(double v) {
  Touch();
  if (v <= min_) throw UiError(380, "Invalid property value: " + FullName() + ".Max must stay above Min");
  max_ = v;
  value_ = std::min(value_, max_);
  Changed();
}
PLZ_GET(ProgressBar, double, Value, value_)
void ProgressBar::SetValue(double v) {
  Touch();
  if (v < min_ || v > max_) throw UiError(380, "Invalid property value: " + FullName() + ".Value " + PropText(v));
  if (value_ == v) return;
  value_ = v;
  Changed();
}
std::string ProgressBar::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Value")) return PropText(value_);
  if (EqualNoCase(name, "Min")) return PropText(min_);
  if (EqualNoCase(name, "Max")) return PropText(max_);
  return Control::Property(name);
}
void ProgressBar::SaveDesign() {
  Control::SaveDesign();
  minD_ = min_;
  maxD_ = max_;
  valueD_ = value_;
}
void ProgressBar::ResetToDesign() {
  Control::ResetToDesign();
  min_ = minD_;
  max_ = maxD_;
  value_ = valueD_;
}

// ---- Drive, folder and file lists

DriveListBox::DriveListBox(Form& f, std::string name, int index)
    : ListControl(f, ControlType::DriveList, std::move(name), index) {
  AddItem("/");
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
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    bool isDir = it->is_directory(ec2);
    if (isDir != folders) continue;
    std::string n = it->path().filename().string();
    if (!folders && !MatchesPattern(n, pattern)) continue;
    names.push_back(n);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = text::Lower(a), lb = text::Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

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

// ---- Menu

Menu::Menu(Form& f, std::string name, int index) : Control(f, ControlType::Menu, std::move(name), index) {}
PLZ_GET(Menu, const std::string&, Caption, p_.Caption)
PLZ_SET(Menu, const std::string&, SetCaption, p_.Caption)
PLZ_PROP(Menu, bool, Checked, SetChecked, p_.Checked)
PLZ_PROP(Menu, const std::string&, Shortcut, SetShortcut, p_.Shortcut)
void Menu::UserClick() {
  if (!Usable()) return;
  Raise(On().Click);
}
std::string Menu::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Checked")) return PropText(p_.Checked);
  if (EqualNoCase(name, "Shortcut")) return p_.Shortcut;
  return Control::Property(name);
}
void Menu::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Menu::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Toolbar

Toolbar::Toolbar(Form& f, std::string name, int index) : Control(f, ControlType::Toolbar, std::move(name), index) {}
void Toolbar::AddButton(const Button& b) {
  Touch();
  if (!b.Key.empty() && Find(b.Key) >= 0) throw UiError(35602, "Key is not unique in collection: " + b.Key);
  b_.push_back(b);
  Changed();
}
PLZ_GET(Toolbar, int, ButtonCount, static_cast<int>(b_.size()))
int Toolbar::Find(const std::string& key) const {
  for (std::size_t i = 0; i < b_.size(); ++i) {
    if (b_[i].Key == key) return static_cast<int>(i);
  }
  return -1;
}
const Toolbar::Button& Toolbar::ButtonAt(const std::string& key) const {
  Touch();
  int i = Find(key);
  if (i < 0) throw UiError(35601, "Element not found: toolbar button '" + key + "'");
  return b_[static_cast<std::size_t>(i)];
}
const Toolbar::Button& Toolbar::ButtonAt(int index) const {
  Touch();
  if (index < 1 || index > static_cast<int>(b_.size())) {
    throw UiError(35600, "Index out of bounds: toolbar button " + std::to_string(index));
  }
  return b_[static_cast<std::size_t>(index - 1)];
}
Toolbar::Button& Toolbar::Mutable(const std::string& key) { return const_cast<Button&>(ButtonAt(key)); }
void Toolbar::SetButtonEnabled(const std::string& key, bool v) {
  Mutable(key).Enabled = v;
  Changed();
}
void Toolbar::SetButtonVisible(const std::string& key, bool v) {
  Mutable(key).Visible = v;
  Changed();
}
void Toolbar::SetButtonValue(const std::string& key, int v) {
  Mutable(key).Value = v;
  Changed();
}
void Toolbar::SetButtonToolTip(const std::string& key, const std::string& v) {
  Mutable(key).ToolTipText = v;
  Changed();
}
void Toolbar::SetButtonImage(const std::string& key, const std::string& v) {
  Mutable(key).Image = v;
  Changed();
}
PLZ_GET(Toolbar, const std::vector<Toolbar::Button>&, Buttons, b_)
void Toolbar::UserClickButton(const std::string& key) {
  if (!Usable()) return;
  Button& b = Mutable(key);
  if (!b.Enabled || !b.Visible || b.Style == 3) return;
  if (b.Style == 1) {
    b.Value = b.Value ? 0 : 1;
    Changed();
  }
  Raise(On().ButtonClick, key);
}
std::string Toolbar::Property(std::string_view name) const {
  Touch();
  auto [base, arg] = text::SplitArgument(name);
  if (arg) {
    const Button& b = ButtonAt(*arg);
    if (EqualNoCase(base, "Enabled")) return PropText(b.Enabled);
    if (EqualNoCase(base, "Visible")) return PropText(b.Visible);
    if (EqualNoCase(base, "Value")) return PropText(b.Value);
    if (EqualNoCase(base, "ToolTipText")) return b.ToolTipText;
    if (EqualNoCase(base, "Image")) return b.Image;
    if (EqualNoCase(base, "Caption")) return b.Caption;
  }
  return Control::Property(name);
}
void Toolbar::SaveDesign() {
  Control::SaveDesign();
  design_ = b_;
}
void Toolbar::ResetToDesign() {
  Control::ResetToDesign();
  b_ = design_;
}

// ---- StatusBar

StatusBar::StatusBar(Form& f, std::string name, int index)
    : Control(f, ControlType::StatusBar, std::move(name), index) {}
void StatusBar::AddPanel(const Panel& p) {
  Touch();
  if (!p.Key.empty() && Find(p.Key) > 0) throw UiError(35602, "Key is not unique in collection: " + p.Key);
  p_.push_back(p);
  Changed();
}
PLZ_GET(StatusBar, int, PanelCount, static_cast<int>(p_.size()))
int StatusBar::Find(const std::string& key) const {
  for (std::size_t i = 0; i < p_.size(); ++i) {
    if (p_[i].Key == key) return static_cast<int>(i) + 1;
  }
  return 0;
}
void StatusBar::CheckIndex(int index) const {
  if (index < 1 || index > static_cast<int>(p_.size())) {
    throw UiError(35600, "Index out of bounds: status bar panel " + std::to_string(index));
  }
}
const StatusBar::Panel& StatusBar::PanelAt(const std::string& key) const {
  Touch();
  int i = Find(key);
  if (i == 0) throw UiError(35601, "Element not found: status bar panel '" + key + "'");
  return p_[static_cast<std::size_t>(i - 1)];
}
const StatusBar::Panel& StatusBar::PanelAt(int index) const {
  Touch();
  CheckIndex(index);
  return p_[static_cast<std::size_t>(index - 1)];
}
void StatusBar::SetPanelText(int index, const std::string& v) {
  Touch();
  CheckIndex(index);
  p_[static_cast<std::size_t>(index - 1)].Text = v;
  Changed();
}
void StatusBar::SetPanelText(const std::string& key, const std::string& v) {
  Touch();
  int i = Find(key);
  if (i == 0) throw UiError(35601, "Element not found: status bar panel '" + key + "'");
  SetPanelText(i, v);
}
void StatusBar::SetPanelPicture(int index, const std::string& file) {
  Touch();
  CheckIndex(index);
  CheckPictureFile(file);
  p_[static_cast<std::size_t>(index - 1)].Picture = file;
  Changed();
}
void StatusBar::SetPanelToolTip(int index, const std::string& v) {
  Touch();
  CheckIndex(index);
  p_[static_cast<std::size_t>(index - 1)].ToolTipText = v;
  Changed();
}
PLZ_GET(StatusBar, const std::vector<StatusBar::Panel>&, Panels, p_)
void StatusBar::UserClickPanel(int index) {
  if (!Usable()) return;
  CheckIndex(index);
  Raise(On().PanelClick, p_[static_cast<std::size_t>(index - 1)].Key);
}
std::string StatusBar::Property(std::string_view name) const {
  Touch();
  auto [base, arg] = text::SplitArgument(name);
  if (arg) {
    int i = Find(*arg);
    const Panel& p = i > 0 ? p_[static_cast<std::size_t>(i - 1)] : PanelAt(text::ToInt(*arg));
    if (EqualNoCase(base, "Text")) return p.Text;
    if (EqualNoCase(base, "Picture")) return p.Picture;
    if (EqualNoCase(base, "ToolTipText")) return p.ToolTipText;
  }
  return Control::Property(name);
}
void StatusBar::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void StatusBar::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- CommonDialog

CommonDialog::CommonDialog(Form& f, std::string name, int index)
    : Control(f, ControlType::CommonDialog, std::move(name), index) {}
PLZ_PROP(CommonDialog, const std::string&, HelpFile, SetHelpFile, helpFile_)
PLZ_PROP(CommonDialog, int, HelpContext, SetHelpContext, helpContext_)
void CommonDialog::ShowHelp() {
  Touch();
  TheUi().TheBackend().ShowHelp(helpFile_.empty() ? TheUi().HelpFile() : fs::path(helpFile_), helpContext_);
}
std::string CommonDialog::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "HelpFile")) return helpFile_;
  if (EqualNoCase(name, "HelpContext")) return PropText(helpContext_);
  return Control::Property(name);
}
void CommonDialog::SaveDesign() {
  Control::SaveDesign();
  helpFileD_ = helpFile_;
  helpContextD_ = helpContext_;
}
void CommonDialog::ResetToDesign() {
  Control::ResetToDesign();
  helpFile_ = helpFileD_;
  helpContext_ = helpContextD_;
}

}  // namespace plz::ui
