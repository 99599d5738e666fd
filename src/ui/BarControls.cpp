// Menus, toolbars, status bars and the common dialog.
#include <filesystem>

#include "ui/ControlProps.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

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
void StatusBar::SetPanelToolTip(const std::string& key, const std::string& v) {
  Touch();
  int i = Find(key);
  if (i == 0) throw UiError(35601, "Element not found: status bar panel '" + key + "'");
  SetPanelToolTip(i, v);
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
