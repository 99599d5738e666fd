#include "ui/Control.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Cp1252.h"
#include "core/Files.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

const char* TypeName(ControlType type) {
  switch (type) {
    case ControlType::Label: return "Label";
    case ControlType::TextBox: return "TextBox";
    case ControlType::CommandButton: return "CommandButton";
    case ControlType::OptionButton: return "OptionButton";
    case ControlType::CheckBox: return "CheckBox";
    case ControlType::Frame: return "Frame";
    case ControlType::ListBox: return "ListBox";
    case ControlType::ComboBox: return "ComboBox";
    case ControlType::PictureBox: return "PictureBox";
    case ControlType::Image: return "Image";
    case ControlType::Line: return "Line";
    case ControlType::Shape: return "Shape";
    case ControlType::Timer: return "Timer";
    case ControlType::TabControl: return "TabControl";
    case ControlType::UpDown: return "UpDown";
    case ControlType::ProgressBar: return "ProgressBar";
    case ControlType::RichTextBox: return "RichTextBox";
    case ControlType::DriveList: return "DriveListBox";
    case ControlType::DirList: return "DirListBox";
    case ControlType::FileList: return "FileListBox";
    case ControlType::Menu: return "Menu";
    case ControlType::Toolbar: return "Toolbar";
    case ControlType::StatusBar: return "StatusBar";
    case ControlType::CommonDialog: return "CommonDialog";
  }
  return "Control";
}

std::string PropText(bool v) { return v ? "True" : "False"; }
std::string PropText(int v) { return std::to_string(v); }
std::string PropText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

Control::Control(Form& form, ControlType type, std::string name, int index)
    : form_(&form), type_(type), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

std::string Control::FullName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::Touch() const {
  if (!form_->loaded_ && !form_->designing_ && !form_->looking_) form_->Load();
}

void Control::Changed() {
  if (form_->loaded_ && !form_->designing_) TheUi().TheBackend().ControlChanged(*this);
}

Ui& Control::TheUi() const { return form_->TheUi(); }
bool Control::Designing() const { return form_->designing_; }

void Control::RaiseGuarded(const std::function<void()>& call) { TheUi().RunEvent(call); }

#define PLZ_GETTER(type, name, field) \
  type Control::name() const {        \
    Touch();                          \
    return c_.field;                  \
  }
#define PLZ_SETTER(type, name, field) \
  void Control::name(type v) {        \
    Touch();                          \
    if (c_.field == v) return;        \
    c_.field = v;                     \
    Changed();                        \
  }

PLZ_GETTER(int, Left, Geometry.Left)
PLZ_GETTER(int, Top, Geometry.Top)
PLZ_GETTER(int, Width, Geometry.Width)
PLZ_GETTER(int, Height, Geometry.Height)
PLZ_GETTER(Rect, Geometry, Geometry)
PLZ_SETTER(int, SetLeft, Geometry.Left)
PLZ_SETTER(int, SetTop, Geometry.Top)
PLZ_SETTER(int, SetWidth, Geometry.Width)
PLZ_SETTER(int, SetHeight, Geometry.Height)
PLZ_GETTER(bool, Visible, Visible)
PLZ_GETTER(bool, Enabled, Enabled)
PLZ_GETTER(const ui::Font&, Font, Font)
PLZ_SETTER(const ui::Font&, SetFont, Font)
PLZ_SETTER(const std::string&, SetFontName, Font.Name)
PLZ_SETTER(double, SetFontSize, Font.Size)
PLZ_SETTER(bool, SetFontBold, Font.Bold)
PLZ_SETTER(bool, SetFontItalic, Font.Italic)
PLZ_GETTER(Colour, ForeColor, ForeColor)
PLZ_SETTER(Colour, SetForeColor, ForeColor)
PLZ_GETTER(Colour, BackColor, BackColor)
PLZ_SETTER(Colour, SetBackColor, BackColor)
PLZ_GETTER(const std::string&, ToolTipText, ToolTipText)
PLZ_SETTER(const std::string&, SetToolTipText, ToolTipText)
PLZ_GETTER(int, TabIndex, TabIndex)
void Control::SetTabIndex(int v) {
  Touch();
  if (c_.TabIndexSet && c_.TabIndex == v) return;
  c_.TabIndex = v;
  c_.TabIndexSet = true;
  Changed();
}
PLZ_GETTER(bool, TabStop, TabStop)
PLZ_SETTER(bool, SetTabStop, TabStop)
PLZ_GETTER(bool, CausesValidation, CausesValidation)
PLZ_SETTER(bool, SetCausesValidation, CausesValidation)
PLZ_GETTER(int, MousePointer, MousePointer)
PLZ_SETTER(int, SetMousePointer, MousePointer)
PLZ_GETTER(const std::string&, MouseIcon, MouseIcon)
PLZ_SETTER(const std::string&, SetMouseIcon, MouseIcon)
PLZ_GETTER(int, HelpContextID, HelpContextID)
PLZ_SETTER(int, SetHelpContextID, HelpContextID)
PLZ_GETTER(int, WhatsThisHelpID, WhatsThisHelpID)
PLZ_SETTER(int, SetWhatsThisHelpID, WhatsThisHelpID)
PLZ_GETTER(Control*, Container, Container)
PLZ_GETTER(const std::string&, Tag, Tag)
PLZ_SETTER(const std::string&, SetTag, Tag)

#undef PLZ_GETTER
#undef PLZ_SETTER

void Control::Move(int left, int top, int width, int height) {
  Touch();
  Rect r{left, top, width, height};
  if (c_.Geometry == r) return;
  c_.Geometry = r;
  Changed();
}

void Control::Move(int left, int top) {
  Touch();
  Move(left, top, c_.Geometry.Width, c_.Geometry.Height);
}

void Control::SetVisible(bool v) {
  Touch();
  if (c_.Visible == v) return;
  c_.Visible = v;
  if (!v) form_->ControlLeaving(*this);
  Changed();
}

void Control::SetEnabled(bool v) {
  Touch();
  if (c_.Enabled == v) return;
  c_.Enabled = v;
  if (!v) form_->ControlLeaving(*this);
  EnabledChanged();
  Changed();
}

int Control::ContainerTab() const {
  Touch();
  return c_.ContainerTab;
}

void Control::SetContainer(Control* container, int tab) {
  Touch();
  for (Control* c = container; c; c = c->c_.Container) {
    if (c == this) throw UiError(5, "Invalid procedure call or argument: " + FullName() + " cannot contain itself");
  }
  c_.Container = container;
  c_.ContainerTab = tab;
  Changed();
}

bool Control::Showing() const {
  if (!c_.Visible) return false;
  const Control* box = c_.Container;
  if (!box) return true;
  if (box->type_ == ControlType::TabControl && c_.ContainerTab >= 0 &&
      static_cast<const TabControl*>(box)->Data().Tab != c_.ContainerTab) {
    return false;
  }
  return box->Showing();
}

bool Control::Usable() const {
  if (!Showing()) return false;
  for (const Control* c = this; c; c = c->c_.Container) {
    if (!c->c_.Enabled) return false;
  }
  return form_->p_.Enabled;
}

// Every text the program keeps goes into Windows-1252 files: a typed character that they cannot
// hold is refused when the box is left, instead of coming back as "?".
bool Control::KeepsStoredText() {
  auto* box = dynamic_cast<TextBox*>(this);
  if (box == nullptr || Type() != ControlType::TextBox || box->Locked()) return true;
  const std::string& text = box->Text();
  if (core::Cp1252ToUtf8(core::Utf8ToCp1252(text)) == text) return true;
  TheUi().MsgBox(core::TypedNameProblemText(core::TypedNameProblem::NotCp1252), mb::OKOnly | mb::Exclamation);
  box->SetSelStart(0);
  box->SetSelLength(static_cast<int>(text.size()));
  return false;
}

bool Control::SetFocus() {
  Touch();
  if (!Focusable()) throw UiError(438, "Object doesn't support this property or method: " + FullName() + ".SetFocus");
  form_->CheckCanTakeFocus();
  if (!Usable()) {
    throw UiError(5, "Invalid procedure call or argument: " + form_->Name() + "." + FullName() +
                         " is hidden or disabled and cannot take the focus");
  }
  Form& f = *form_;
  // As on the platform, a LostFocus handler that sends the focus somewhere (typically back to
  // the control it refuses) takes effect once the focus has arrived where it was going.
  if (f.focusLeaving_) {
    if (!f.focusReturning_) f.focusAfterMove_ = this;
    return true;
  }
  Control* current = f.focus_;
  if (current == this) return true;
  if (current && c_.CausesValidation && !current->KeepsStoredText()) return false;
  if (current && c_.CausesValidation) {
    bool cancel = false;
    current->Raise(current->On().Validate, cancel);
    if (cancel) return false;
  }
  if (current) {
    f.focusLeaving_ = true;
    try {
      current->Raise(current->On().LostFocus);
    } catch (...) {
      f.focusLeaving_ = false;
      f.focusAfterMove_ = nullptr;
      throw;
    }
    f.focusLeaving_ = false;
  }
  f.focus_ = this;
  TheUi().TheBackend().FocusChanged(f, this);
  Raise(On().GotFocus);
  if (Control* back = std::exchange(f.focusAfterMove_, nullptr); back && back != this && back->Usable()) {
    // One round only: a control refused on the way back does not send the focus off again.
    f.focusReturning_ = true;
    try {
      back->SetFocus();
    } catch (...) {
      f.focusReturning_ = false;
      throw;
    }
    f.focusReturning_ = false;
  }
  return true;
}

std::string Control::Property(std::string_view name) const {
  Touch();
  using text::EqualNoCase;
  if (EqualNoCase(name, "Name")) return name_;
  if (EqualNoCase(name, "Index")) return PropText(index_);
  if (EqualNoCase(name, "Left")) return PropText(c_.Geometry.Left);
  if (EqualNoCase(name, "Top")) return PropText(c_.Geometry.Top);
  if (EqualNoCase(name, "Width")) return PropText(c_.Geometry.Width);
  if (EqualNoCase(name, "Height")) return PropText(c_.Geometry.Height);
  if (EqualNoCase(name, "Visible")) return PropText(c_.Visible);
  if (EqualNoCase(name, "Enabled")) return PropText(c_.Enabled);
  if (EqualNoCase(name, "Showing")) return PropText(Showing());
  if (EqualNoCase(name, "FontName")) return c_.Font.Name;
  if (EqualNoCase(name, "FontSize")) return PropText(c_.Font.Size);
  if (EqualNoCase(name, "FontBold")) return PropText(c_.Font.Bold);
  if (EqualNoCase(name, "FontItalic")) return PropText(c_.Font.Italic);
  if (EqualNoCase(name, "ForeColor")) return PropText(static_cast<double>(c_.ForeColor));
  if (EqualNoCase(name, "BackColor")) return PropText(static_cast<double>(c_.BackColor));
  if (EqualNoCase(name, "ToolTipText")) return c_.ToolTipText;
  if (EqualNoCase(name, "TabIndex")) return PropText(c_.TabIndex);
  if (EqualNoCase(name, "TabStop")) return PropText(c_.TabStop);
  if (EqualNoCase(name, "MousePointer")) return PropText(c_.MousePointer);
  if (EqualNoCase(name, "HelpContextID")) return PropText(c_.HelpContextID);
  if (EqualNoCase(name, "WhatsThisHelpID")) return PropText(c_.WhatsThisHelpID);
  if (EqualNoCase(name, "Container")) return c_.Container ? c_.Container->FullName() : form_->Name();
  if (EqualNoCase(name, "Tag")) return c_.Tag;
  if (EqualNoCase(name, "HasFocus")) return PropText(form_->focus_ == this);
  throw UiError(438, "Object doesn't support this property or method: " + FullName() + "." + std::string(name));
}

void Control::UserClick() {
  if (!Usable()) return;
  if (Focusable() && !SetFocus()) return;
  Raise(On().Click);
}

void Control::UserDblClick() {
  if (!Usable()) return;
  Raise(On().DblClick);
}

int Control::FireKeyPress(int keyAscii) {
  Raise(On().KeyPress, keyAscii);
  return keyAscii;
}

void Control::UserKeyPress(int keyAscii) { FireKeyPress(keyAscii); }

void Control::SaveDesign() { design_ = c_; }
void Control::ResetToDesign() { c_ = design_; }

}  // namespace plz::ui
