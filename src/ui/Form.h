#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SkipLog.h"
#include "ui/Controls.h"

namespace plz::ui {

class Ui;

struct FormHandlers {
  std::function<void()> Load, Activate, Deactivate, Resize, Click, DblClick;
  std::function<void(bool& cancel, int reason)> QueryUnload;  // reason: ui::unload::...
  std::function<void(bool& cancel)> Unload;
  std::function<void(int& keyAscii)> KeyPress;  // with KeyPreview, before the control's
  std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
};

struct FormProps {
  std::string Caption;
  Rect Geometry{0, 0, 4800, 3600};  // outer twips
  int ClientWidth = 4680;           // ScaleWidth
  int ClientHeight = 3195;          // ScaleHeight
  bool Enabled = true;
  Colour BackColor = sys::ButtonFace;
  Colour ForeColor = sys::ButtonText;
  ui::Font Font;
  int BorderStyle = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window
  bool ControlBox = true;
  bool MinButton = true;
  bool MaxButton = true;
  int WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
  int StartUpPosition = 0;
  bool KeyPreview = false;
  bool MDIChild = false;
  int MousePointer = pointer::Default;
  int HelpContextID = 0;
  std::string Icon;
  std::string Picture;
  std::string Tag;
};

// A window. Later windows derive from Form, add their controls as members and set their design
// state and handlers in the constructor:
//
//   class Frm_Sample : public ui::Form {
//    public:
//     explicit Frm_Sample(ui::Ui& ui);
//     ui::Label& LblName = Add<ui::Label>("LblName");
//     ui::ControlArray<ui::TextBox>& TxtValue = AddArray<ui::TextBox>("TxtValue", {0, 1, 3});
//     ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");
//     int Answer = 0;  // fields of the object survive Unload; controls go back to design state
//   };
//   Frm_Sample::Frm_Sample(ui::Ui& ui) : Form(ui, "Frm_Sample") {
//     SetCaption("Sample");
//     CmdOK.SetCaption("OK");
//     CmdOK.SetDefault(true);
//     CmdOK.On().Click = [this](int) { Answer = 1; Hide(); };
//     On().Load = [this] { LblName.SetCaption("loaded"); };
//   }
//
// and are registered with ui.AddForm<Frm_Sample>(), which ends the design: what the constructor
// set is the design state that every Unload restores. Forms are never destroyed while the
// program runs, so a handler may unload its own form.
class Form {
 public:
  Form(Ui& ui, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Ui& TheUi() const { return *ui_; }
  // The skip log the guarded steps of this form record in.
  core::SkipLog& Skips() const;
  const std::string& Name() const { return name_; }
  FormHandlers& On() { return on_; }

  // Lifecycle.
  bool Loaded() const { return loaded_; }  // never loads
  bool Designing() const { return designing_; }
  void Load();                    // Load event on the first call after an unload
  void Show(bool modal = false);  // modal: returns when the form is hidden or unloaded
  void Hide();
  // QueryUnload, then Unload (either may cancel); hides the form, puts every control and form
  // property back to its design state. False when cancelled.
  bool Unload(int reason = unload::FormCode);
  // While one lives, reading the form and its controls does not load the form: a backend looks at
  // a form that is not loaded, whose properties are then those of its design.
  class LookWithoutLoading {
   public:
    explicit LookWithoutLoading(const Form& f) : form_(f), was_(f.looking_) { form_.looking_ = true; }
    ~LookWithoutLoading() { form_.looking_ = was_; }
    LookWithoutLoading(const LookWithoutLoading&) = delete;
    LookWithoutLoading& operator=(const LookWithoutLoading&) = delete;

   private:
    const Form& form_;
    bool was_;
  };
  // The form released for good after its unload: its own variables go back to their initial
  // values (ResetOwnFields), so that its next use starts afresh. A loaded form is left alone.
  void Release();
  bool IsShown() const { return loaded_ && shown_; }  // never loads
  bool IsModal() const { return modal_; }
  // The user closing the window with its close box.
  bool UserClose() { return Unload(unload::FormControlMenu); }

  // Properties (reading or writing one loads the form).
  const std::string& Caption() const;
  void SetCaption(const std::string& v);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void Move(int left, int top, int width, int height);
  void Move(int left, int top);
  int ScaleWidth() const;
  int ScaleHeight() const;
  // The client area; the outer size follows (borders and caption bar).
  void SetClientSize(int width, int height);
  bool Visible() const;
  void SetVisible(bool v);  // Show or Hide
  bool Enabled() const;
  void SetEnabled(bool v);
  Colour BackColor() const;
  void SetBackColor(Colour c);
  Colour ForeColor() const;
  void SetForeColor(Colour c);
  const ui::Font& Font() const;
  void SetFont(const ui::Font& f);
  int BorderStyle() const;
  void SetBorderStyle(int v);
  bool ControlBox() const;
  void SetControlBox(bool v);
  int WindowState() const;
  void SetWindowState(int v);
  bool KeyPreview() const;
  void SetKeyPreview(bool v);
  bool MDIChild() const;
  void SetMDIChild(bool v);  // design time
  int MousePointer() const;
  void SetMousePointer(int v);
  int HelpContextID() const;
  void SetHelpContextID(int v);
  const std::string& Icon() const;
  void SetIcon(const std::string& file);
  const std::string& Tag() const;
  void SetTag(const std::string& v);
  const FormProps& Props() const { return p_; }  // raw data for a backend, never loads

  // The control that has the focus, null when none.
  Control* ActiveControl() const;
  // Default and cancel buttons (null when none).
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;

  // Controls in the order they were added.
  const std::vector<Control*>& Controls() const { return order_; }
  // By name (without regard to case) and index (-1 outside an array); null when none.
  Control* Find(std::string_view name, int index = -1) const;
  // The tab order: usable, focusable controls with TabStop by TabIndex; those never given a tab
  // index follow, in the order they were added.
  std::vector<Control*> TabOrder() const;
  // Where Tab and Shift+Tab stop: the tab order with one stop for each group of option buttons
  // (those of one container) that has a chosen one, at the chosen one.
  std::vector<Control*> TabStops() const;

  // A user typing one key into the form: KeyPreview, then Enter clicks the default button and
  // Escape the cancel button, else the key goes to the focused control.
  void UserKey(int keyAscii);
  // A user pressing Tab: the focus moves on in tab order (Validate may keep it).
  void UserTab();
  // Shift+Tab: the focus moves back in tab order.
  void UserBackTab();
  // A key pressed and released: KeyDown, then (for a key that gives a character, keyAscii not 0)
  // UserKey, then KeyUp; the form sees KeyDown and KeyUp first when KeyPreview is set.
  void UserKeyStroke(int keyCode, int keyAscii, int shift = 0);

  virtual bool IsMDIForm() const { return false; }
  // What Release puts back: a form with variables of its own overrides it.
  virtual void ResetOwnFields() {}

  // Error 5 unless the form is shown and enabled.
  void CheckCanTakeFocus() const;

 protected:
  template <class T>
  T& Add(std::string name) {
    auto c = std::make_unique<T>(*this, std::move(name), -1);
    T& ref = *c;
    Adopt(std::move(c));
    return ref;
  }
  // A control array with these indices (gaps allowed).
  template <class T>
  ControlArray<T>& AddArray(std::string name, std::initializer_list<int> indices) {
    auto a = std::make_unique<ControlArray<T>>(*this, std::move(name));
    ControlArray<T>& ref = *a;
    arrays_.push_back(std::shared_ptr<void>(a.release(), [](void* p) { delete static_cast<ControlArray<T>*>(p); }));
    for (int i : indices) ref.Add(i);
    return ref;
  }
  // A control array with the indices first..last.
  template <class T>
  ControlArray<T>& AddArray(std::string name, int first, int last) {
    ControlArray<T>& ref = AddArray<T>(std::move(name), {});
    for (int i = first; i <= last; ++i) ref.Add(i);
    return ref;
  }

 private:
  friend class Ui;
  friend class Control;
  friend class OptionButton;
  friend class CommandButton;
  friend class TabControl;
  friend class TextBox;
  template <class T>
  friend class ControlArray;

  void Adopt(std::unique_ptr<Control> c);
  void EndDesign();
  void Touch() const;
  void Changed();
  void RaiseForm(const std::function<void()>& call);
  void SetFocusTo(Control* c) { focus_ = c; }
  void ControlLeaving(Control& c);  // a control became hidden or disabled
  void ClearOptionGroup(OptionButton& except);
  void SetDefaultButton(CommandButton* b);
  void SetCancelButton(CommandButton* b);

  Ui* ui_;
  std::string name_;
  FormHandlers on_;
  FormProps p_, design_;
  bool designing_ = true;
  mutable bool looking_ = false;  // see LookWithoutLoading
  bool loaded_ = false;
  bool shown_ = false;
  bool modal_ = false;
  bool unloading_ = false;
  Control* focus_ = nullptr;
  bool focusLeaving_ = false;          // a LostFocus handler runs
  bool focusReturning_ = false;        // the focus goes back where a LostFocus asked for it
  Control* focusAfterMove_ = nullptr;  // asked for by a LostFocus handler
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> order_;
  std::vector<std::shared_ptr<void>> arrays_;
};

// The MDI main window: child forms with MDIChild show inside it; unloading it first unloads
// them (reason FormMDIForm), and any of them may cancel.
class MDIForm : public Form {
 public:
  MDIForm(Ui& ui, std::string name) : Form(ui, std::move(name)) {}
  bool IsMDIForm() const override { return true; }
};

// A form's client area on the screen (twips) reckoned from its geometry: inside its borders and
// below its caption bar; for an MDI form also below its menu bar and toolbar and above its status
// bar, while they are shown.
Rect ReckonedClientOnScreen(const Form& form);

template <class T>
T& ControlArray<T>::Add(int index) {
  if (Exists(index)) throw UiError(360, "Object already loaded: " + name_ + "(" + std::to_string(index) + ")");
  // An array's indices are those of a 16-bit count, which also bounds its slots.
  if (index < -32768 || index > 32767) {
    throw UiError(340, "Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
  }
  if (slots_.empty()) {
    first_ = index;
  } else if (index < first_) {
    slots_.insert(slots_.begin(), static_cast<std::size_t>(first_ - index), nullptr);
    first_ = index;
  }
  const auto slot = static_cast<std::size_t>(index - first_);
  if (slot == slots_.size()) {
    slots_.push_back(nullptr);  // the usual case: indices added in order
  } else if (slot > slots_.size()) {
    slots_.resize(slot + 1, nullptr);
  }
  auto c = std::make_unique<T>(*form_, name_, index);
  c->ShareHandlers(on_);
  T& ref = *c;
  form_->Adopt(std::move(c));
  slots_[slot] = &ref;
  ++count_;
  return ref;
}

// The arrays of the control types the windows use most are compiled once, in the forms layer
// (ControlArrays.cpp), not again in every window.
extern template class ControlArray<Label>;
extern template ControlArray<Label>& Form::AddArray<Label>(std::string, std::initializer_list<int>);
extern template ControlArray<Label>& Form::AddArray<Label>(std::string, int, int);
extern template class ControlArray<TextBox>;
extern template ControlArray<TextBox>& Form::AddArray<TextBox>(std::string, std::initializer_list<int>);
extern template ControlArray<TextBox>& Form::AddArray<TextBox>(std::string, int, int);
extern template class ControlArray<OptionButton>;
extern template ControlArray<OptionButton>& Form::AddArray<OptionButton>(std::string, std::initializer_list<int>);
extern template ControlArray<OptionButton>& Form::AddArray<OptionButton>(std::string, int, int);

}  // namespace plz::ui
