// The basic controls: labels, text boxes, buttons, option buttons, check boxes and frames.
#include "ui/Controls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Files.h"
#include "ui/ControlProps.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

// Letters share one key code whatever their case: 'a' (97) gives 65, the code of 'A'. Other values
// pass through unchanged.
int KeyCodeOf(int keyAscii) {
  if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 32;
  return keyAscii;
}

// ---- Label

Label::Label(Form& f, std::string name, int index) : Control(f, ControlType::Label, std::move(name), index) {}
PLZ_GET(Label, const std::string&, Caption, p_.Caption)
void Label::SetCaption(const std::string& v) {
  Touch();
  // An equal caption stops here, so a Change handler that writes the same caption again does not
  // set off another Change.
  if (p_.Caption == v) return;
  p_.Caption = v;
  Changed();
  // Raised last, so the handler already reads the new caption.
  Raise(On().Change);
}
// These setters store the value and tell the backend, but raise no event and check no range.
PLZ_PROP(Label, int, Alignment, SetAlignment, p_.Alignment)
PLZ_PROP(Label, bool, AutoSize, SetAutoSize, p_.AutoSize)
PLZ_PROP(Label, bool, WordWrap, SetWordWrap, p_.WordWrap)
PLZ_PROP(Label, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(Label, int, BackStyle, SetBackStyle, p_.BackStyle)
std::string Label::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Caption")) return p_.Caption;
  if (EqualNoCase(name, "Alignment")) return PropText(p_.Alignment);
  // Names not matched here go on to the base class, which has the common properties and raises
  // error 438 for unknown ones.
  return Control::Property(name);
}
void Label::SaveDesign() {
  // The base call is needed because the common properties are private to Control and keep their
  // own design copy there.
  Control::SaveDesign();
  design_ = p_;
}
void Label::ResetToDesign() {
  Control::ResetToDesign();
  // Copied straight into the fields instead of through SetCaption, so putting the caption back
  // raises no Change.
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
  // The old offsets may lie past the end of the new text, where substr, compare and replace would
  // throw, so the selection is reset before any handler can use it.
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
  // Offsets count bytes of the UTF-8 text, not characters. A start past the end moves to the end:
  // 10 in "abc" becomes 3. Dropping the selection keeps SelStart + SelLength within the text.
  p_.SelStart = std::min(v, len);
  p_.SelLength = 0;
  Changed();
}
void TextBox::SetSelLength(int v) {
  Touch();
  if (v < 0) throw UiError(380, "Invalid property value: SelLength " + std::to_string(v));
  // Cut to what follows the start: with 5 bytes of text and SelStart 3, a length of 10 becomes 2.
  p_.SelLength = std::min(v, static_cast<int>(p_.Text.size()) - p_.SelStart);
  Changed();
}
std::string TextBox::SelText() const {
  Touch();
  return p_.Text.substr(static_cast<std::size_t>(p_.SelStart), static_cast<std::size_t>(p_.SelLength));
}
void TextBox::SetSelText(const std::string& v) {
  Touch();
  // In place: the selection alone is compared and replaced, not the whole text copied at every key.
  const auto start = static_cast<std::size_t>(p_.SelStart);
  const auto length = static_cast<std::size_t>(p_.SelLength);
  // Must be compared before the replacement overwrites the selected bytes. Typing "b" over a
  // selected "b" moves the caret but raises no Change.
  const bool differs = p_.Text.compare(start, length, v) != 0;
  p_.Text.replace(start, length, v);
  int caret = p_.SelStart + static_cast<int>(v.size());
  // The caret ends up behind the inserted text: "abcd" with SelStart 1 and SelLength 2, given "X",
  // becomes "aXd" with SelStart 2.
  p_.SelStart = caret;
  p_.SelLength = 0;
  Changed();
  if (differs) Raise(On().Change);
}

void TextBox::UserKeyPress(int keyAscii) {
  // KeyPress runs before the Locked test, so a locked box still fires it. The selection is read
  // only afterwards, because the handler may have moved it or changed the text.
  int k = FireKeyPress(keyAscii);
  if (k == 0 || p_.Locked) return;
  if (k == key::Back) {
    // With a selection, backspace just deletes it. With none, the range before the caret is
    // selected first; at position 0 nothing is selected and SetSelText changes nothing.
    if (p_.SelLength == 0 && p_.SelStart > 0) {
      // the whole UTF-8 character before the caret
      int start = p_.SelStart - 1;
      // UTF-8 continuation bytes have the top bits 10. For a two-byte character ending at caret 2,
      // start goes from 1 to 0, so both bytes are removed and no broken sequence stays behind.
      while (start > 0 && (static_cast<unsigned char>(p_.Text[static_cast<std::size_t>(start)]) & 0xC0) == 0x80)
        --start;
      // a line end goes as one: CR LF
      if (start > 0 && p_.Text.compare(static_cast<std::size_t>(start) - 1, 2, "\r\n") == 0) --start;
      // The length is taken before SelStart moves, as it depends on the old caret. For "a\r\n"
      // with the caret at 3, start is 1 and the length 2.
      p_.SelLength = p_.SelStart - start;
      p_.SelStart = start;
    }
    SetSelText("");
    return;
  }
  if (k == key::Return && !p_.MultiLine) return;
  // Of the control characters only Return and Tab are inserted; backspace was handled above.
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
  // Selected after SetFocus, since a GotFocus handler may change the selection. The first key
  // accepted then replaces the old text; an empty `text` sends no key and leaves the old text in
  // place.
  p_.SelStart = 0;
  p_.SelLength = static_cast<int>(p_.Text.size());
  for (int cp : text::CodePoints(text)) {
    // Keys go through the form instead of straight to UserKeyPress, so the form's own key handling
    // takes part as it would for a real user.
    Parent().UserKeyStroke(KeyCodeOf(cp), cp);
    if (Parent().ActiveControl() != this) break;  // a key moved the focus away
  }
}

void TextBox::UserEdited(const std::string& text, int selStart) {
  if (!Usable() || p_.Locked) return;
  bool differs = text != p_.Text;
  p_.Text = text;
  // The caret comes from outside, so it is clamped to the new text to keep later substr and
  // replace calls in range. Unlike SetText, this path does not call Changed.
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
  // Without this, UserKeyPress would drop Return.
  SetMultiLine(true);
}
void RichTextBox::LoadFile(const fs::path& file) {
  std::string bytes;
  try {
    bytes = core::ReadWholeFile(file);
  } catch (const std::exception&) {
    throw UiError(53, "File not found: " + file.string());
  }
  // Outside the try block, so an exception from a Change handler is not turned into error 53.
  SetText(bytes);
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
  // The form is told even when the flag is already set. Clearing the flag does not involve the
  // form.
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
  // Checked before the comparison and the store: a missing file raises error 53 even if its name
  // is the current one, and the old picture stays. An empty name passes and clears the picture.
  CheckPictureFile(file);
  if (p_.Picture == file) return;
  p_.Picture = file;
  Changed();
}
void CommandButton::Press() {
  Touch();
  // Neither tests Usable nor moves the focus, so code can press a disabled or hidden button.
  Raise(On().Click);
}
void CommandButton::UserClick() { Control::UserClick(); }
void CommandButton::UserKeyPress(int keyAscii) {
  int k = FireKeyPress(keyAscii);
  // Tests the key KeyPress left, so a handler that sets it to 0 also prevents the Click.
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
  // Form is a friend and can reach the other buttons' values directly. The group is cleared before
  // this button is set, so a Click handler sees the finished choice. Setting false leaves the
  // group alone and raises no Click.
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
  // Each button gets its own saved value back without clearing its group or raising Click.
  p_ = design_;
}

// ---- CheckBox

CheckBox::CheckBox(Form& f, std::string name, int index) : Control(f, ControlType::CheckBox, std::move(name), index) {}
PLZ_GET(CheckBox, const std::string&, Caption, p_.Caption)
PLZ_SET(CheckBox, const std::string&, SetCaption, p_.Caption)
PLZ_GET(CheckBox, int, Value, p_.Value)
void CheckBox::SetValue(int v) {
  Touch();
  // Rejected before anything is stored, so a value outside 0 to 2 leaves the box as it was.
  if (v < 0 || v > 2) throw UiError(380, "Invalid property value: " + FullName() + ".Value " + std::to_string(v));
  if (p_.Value == v) return;
  p_.Value = v;
  Changed();
  Raise(On().Click);
}
void CheckBox::UserClick() {
  if (!Usable()) return;
  if (!SetFocus()) return;
  // A grayed box (2) becomes checked, then alternates: 2, 1, 0, 1. Only code can set 2 again.
  SetValue(p_.Value == 1 ? 0 : 1);
}
void CheckBox::UserKeyPress(int keyAscii) {
  int k = FireKeyPress(keyAscii);
  // Goes through SetValue so that the space key raises Click just as the mouse does.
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

}  // namespace plz::ui
