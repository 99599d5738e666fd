/*
 * Runs a form's life from design through loading, showing, hiding and unloading, and routes
 * simulated keys to its handlers and controls. Controls are adopted first, and EndDesign then
 * stores the state that Unload later restores. After that, Touch loads the form on first use,
 * while Changed tells the backend of new values only when the form is loaded. Handlers run inside
 * these methods and may hide or unload the form, so flags are set before a handler runs and tested
 * again after it.
 */
#include "ui/Form.h"

#include <algorithm>

#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

namespace {
// Borders and caption bar around the client area of a sizable window.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;
// The bars of an MDI form as drawn at the program's fonts.
constexpr int kMenuBarHeight = 330;
constexpr int kToolbarHeight = 600;
constexpr int kStatusBarHeight = 360;
}  // namespace

Form::Form(Ui& ui, std::string name) : ui_(&ui), name_(std::move(name)) {}

core::SkipLog& Form::Skips() const { return ui_->Skips(); }

Form::~Form() = default;

void Form::Adopt(std::unique_ptr<Control> c) {
  // The raw pointer must be taken before the move on the next line empties c; controls_ owns the
  // control, order_ keeps the creation order.
  order_.push_back(c.get());
  controls_.push_back(std::move(c));
}

void Form::EndDesign() {
  // The snapshot that Unload copies back; it is taken while designing_ is still set, so nothing
  // loads or notifies meanwhile.
  design_ = p_;
  for (Control* c : order_) c->SaveDesign();
  designing_ = false;
}

void Form::Touch() const {
  // Even reading a property loads the form, hence the cast in a const method. During design, or
  // while looking_ is set, the values are read as they stand.
  if (!loaded_ && !designing_ && !looking_) const_cast<Form*>(this)->Load();
}

void Form::Changed() {
  if (loaded_ && !designing_) ui_->TheBackend().FormChanged(*this);
}

void Form::RaiseForm(const std::function<void()>& call) {
  if (designing_) return;
  ui_->RunEvent(call);
}

void Form::Load() {
  if (loaded_ || designing_) return;
  // Set before the backend call and the Load handler, so that properties they use don't load the
  // form a second time through Touch.
  loaded_ = true;
  for (Control* c : order_) {
    if (c->Type() == ControlType::Timer) static_cast<Timer*>(c)->Restart();
  }
  ui_->TheBackend().FormLoaded(*this);
  if (on_.Load) RaiseForm(on_.Load);
}

void Form::Show(bool modal) {
  if (p_.MDIChild) {
    // a child shows inside its MDI window, which shows first
    for (Form* f : ui_->Forms()) {
      // A recursive Show places the MDI window and raises its events before this child goes on.
      if (f->IsMDIForm() && !f->IsShown()) f->Show();
    }
  }
  Load();
  if (!loaded_) return;  // the Load handler unloaded it
  // Tested after Load, so a Load handler that shows the form itself also makes a modal Show fail
  // here.
  if (modal && shown_) throw UiError(400, "Form already displayed; can't show modally: " + name_);
  Form* outer = ui_->ModalForm();
  // A form that is already shown passes, as does the modal form itself; only bringing up another
  // non-modal form is refused.
  if (!modal && !shown_ && outer && outer != this) {
    throw UiError(401, "Can't show non-modal form when modal form is displayed: " + name_ + " over " + outer->name_);
  }
  if (!shown_) {
    // shown_ is still false, so a Move made while placing raises no Resize.
    if (!IsMDIForm()) ui_->Place(*this);
    shown_ = true;
    ui_->TheBackend().FormShown(*this);
    if (on_.Resize) RaiseForm(on_.Resize);
    // The Resize handler may have hidden or unloaded the form, in which case nothing more is
    // announced.
    if (!IsShown()) return;
    ui_->FormShown(*this);
    // Once more for a window that its activation moved or sized.
    if (IsShown() && !IsMDIForm()) ui_->Place(*this);
    // The first control in tab order gets the focus, unless a handler has already given it to one.
    if (IsShown() && !focus_) {
      auto order = TabOrder();
      if (!order.empty()) order.front()->SetFocus();
    }
  } else {
    ui_->FormShown(*this);
  }
  if (modal && IsShown()) {
    modal_ = true;
    // Clears modal_ when the block is left, also when RunModal throws.
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{modal_};
    ui_->RunModal(*this);
  }
}

void Form::Hide() {
  // Hiding a form that isn't loaded loads it, with its Load event, though it never appears.
  Load();
  if (!shown_) return;
  shown_ = false;
  ui_->FormHiding(*this, false);
  ui_->TheBackend().FormHidden(*this);
}

void Form::Release() {
  if (!loaded_) ResetOwnFields();
}

bool Form::Unload(int reason) {
  // True means the form is not loaded, so unloading twice succeeds; a call made from a handler
  // during the unload gets false and changes nothing.
  if (!loaded_ || unloading_) return !loaded_;
  unloading_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{unloading_};
  bool cancel = false;
  // QueryUnload is asked first, then the children of an MDI form, and the form's own Unload event
  // last. Each can stop the unload; children that went before the refusal stay unloaded.
  if (on_.QueryUnload) RaiseForm([&] { on_.QueryUnload(cancel, reason); });
  if (cancel) return false;
  if (IsMDIForm()) {
    for (Form* f : ui_->Forms()) {
      if (f != this && f->loaded_ && f->p_.MDIChild && !f->Unload(unload::FormMDIForm)) return false;
    }
  }
  if (on_.Unload) RaiseForm([&] { on_.Unload(cancel); });
  if (cancel) return false;
  if (shown_) {
    shown_ = false;
    ui_->FormHiding(*this, true);
    ui_->TheBackend().FormHidden(*this);
  }
  // Cleared before the values are put back, so that Changed reports nothing to the backend during
  // the reset.
  loaded_ = false;
  focus_ = nullptr;
  p_ = design_;
  for (Control* c : order_) c->ResetToDesign();
  ui_->TheBackend().FormUnloaded(*this);
  return true;
}

// The getters load the form through Touch. The setters return early on an equal value, so the
// backend hears only of real changes. Width, Height and WindowState get only a getter here because
// their setters also have to deal with the client size or the Resize event.
#define PLZ_FGET(type, name, field) \
  type Form::name() const {         \
    Touch();                        \
    return p_.field;                \
  }
#define PLZ_FSET(type, name, field) \
  void Form::name(type v) {         \
    Touch();                        \
    if (p_.field == v) return;      \
    p_.field = v;                   \
    Changed();                      \
  }
#define PLZ_FPROP(type, get, set, field) PLZ_FGET(type, get, field) PLZ_FSET(type, set, field)

PLZ_FPROP(const std::string&, Caption, SetCaption, Caption)
PLZ_FPROP(int, Left, SetLeft, Geometry.Left)
PLZ_FPROP(int, Top, SetTop, Geometry.Top)
PLZ_FGET(int, Width, Geometry.Width)
PLZ_FGET(int, Height, Geometry.Height)
PLZ_FGET(int, ScaleWidth, ClientWidth)
PLZ_FGET(int, ScaleHeight, ClientHeight)
PLZ_FPROP(bool, Enabled, SetEnabled, Enabled)
PLZ_FPROP(Colour, BackColor, SetBackColor, BackColor)
PLZ_FPROP(Colour, ForeColor, SetForeColor, ForeColor)
PLZ_FPROP(const ui::Font&, Font, SetFont, Font)
PLZ_FPROP(int, BorderStyle, SetBorderStyle, BorderStyle)
PLZ_FPROP(bool, ControlBox, SetControlBox, ControlBox)
PLZ_FPROP(bool, KeyPreview, SetKeyPreview, KeyPreview)
PLZ_FPROP(bool, MDIChild, SetMDIChild, MDIChild)
PLZ_FPROP(int, MousePointer, SetMousePointer, MousePointer)
PLZ_FPROP(int, HelpContextID, SetHelpContextID, HelpContextID)
PLZ_FPROP(const std::string&, Icon, SetIcon, Icon)
PLZ_FPROP(const std::string&, Tag, SetTag, Tag)
PLZ_FGET(int, WindowState, WindowState)

#undef PLZ_FGET
#undef PLZ_FSET
#undef PLZ_FPROP

void Form::SetWindowState(int v) {
  Touch();
  if (p_.WindowState == v) return;
  p_.WindowState = v;
  Changed();
  if (shown_ && on_.Resize) RaiseForm(on_.Resize);
}

void Form::Move(int left, int top, int width, int height) {
  Touch();
  Rect r{left, top, width, height};
  if (p_.Geometry == r) return;
  // Must be worked out before the new geometry is stored; a move that keeps the size raises no
  // Resize.
  bool resized = r.Width != p_.Geometry.Width || r.Height != p_.Geometry.Height;
  p_.Geometry = r;
  // The client area follows the outer size: 4800 by 3600 leaves 4680 by 3195. A window smaller
  // than its frame gets 0, not a negative size.
  p_.ClientWidth = std::max(0, width - kFrameWidth);
  p_.ClientHeight = std::max(0, height - kFrameHeight);
  Changed();
  if (resized && shown_ && on_.Resize) RaiseForm(on_.Resize);
}

void Form::Move(int left, int top) {
  Touch();
  Move(left, top, p_.Geometry.Width, p_.Geometry.Height);
}

void Form::SetWidth(int v) {
  Touch();
  Move(p_.Geometry.Left, p_.Geometry.Top, v, p_.Geometry.Height);
}

void Form::SetHeight(int v) {
  Touch();
  Move(p_.Geometry.Left, p_.Geometry.Top, p_.Geometry.Width, v);
}

void Form::SetClientSize(int width, int height) {
  Touch();
  // Adds the frame that Move takes off again, so a client of 4680 by 3195 asks for a window of
  // 4800 by 3600.
  Move(p_.Geometry.Left, p_.Geometry.Top, width + kFrameWidth, height + kFrameHeight);
}

bool Form::Visible() const {
  Touch();
  return shown_;
}

void Form::SetVisible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

Control* Form::ActiveControl() const { return focus_; }

CommandButton* Form::DefaultButton() const {
  for (Control* c : order_) {
    if (c->Type() == ControlType::CommandButton && static_cast<CommandButton*>(c)->Data().Default) {
      return static_cast<CommandButton*>(c);
    }
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : order_) {
    if (c->Type() == ControlType::CommandButton && static_cast<CommandButton*>(c)->Data().Cancel) {
      return static_cast<CommandButton*>(c);
    }
  }
  return nullptr;
}

void Form::SetDefaultButton(CommandButton* b) {
  // Takes the flag from the former holder so that two buttons don't share it; the flag of b itself
  // is not set here. A null b just clears the old one.
  CommandButton* old = DefaultButton();
  if (old && old != b) old->SetDefault(false);
}

void Form::SetCancelButton(CommandButton* b) {
  CommandButton* old = CancelButton();
  if (old && old != b) old->SetCancel(false);
}

Control* Form::Find(std::string_view name, int index) const {
  for (Control* c : order_) {
    // Both must match: the index exactly, the name without regard to case.
    if (c->Index() == index && text::EqualNoCase(c->Name(), name)) return c;
  }
  return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> v;
  for (Control* c : order_) {
    if (c->Focusable() && c->Common().TabStop && c->Usable()) v.push_back(c);
  }
  // By tab index; the controls never given one after, in the order they were made.
  std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) {
    const CommonProps& x = a->Common();
    const CommonProps& y = b->Common();
    // Controls with a tab index come before those without. Two without one compare as equal, and
    // the stable sort then keeps their creation order.
    if (x.TabIndexSet != y.TabIndexSet) return x.TabIndexSet;
    return x.TabIndexSet && x.TabIndex < y.TabIndex;
  });
  return v;
}

void Form::CheckCanTakeFocus() const {
  if (!shown_ || !p_.Enabled) {
    throw UiError(5, "Invalid procedure call or argument: form " + name_ + " is not shown and cannot take the focus");
  }
}

void Form::ControlLeaving(Control& c) {
  // Walks from the focus out through its containers, so a frame that leaves takes the focus away
  // from a control inside it too.
  for (Control* f = focus_; f; f = f->Common().Container) {
    if (f == &c) {
      focus_ = nullptr;
      ui_->TheBackend().FocusChanged(*this, nullptr);
      return;
    }
  }
  // The focus may also have become unusable without c being one of its containers.
  if (focus_ && !focus_->Usable()) {
    focus_ = nullptr;
    ui_->TheBackend().FocusChanged(*this, nullptr);
  }
}

void Form::ClearOptionGroup(OptionButton& except) {
  for (Control* c : order_) {
    if (c == &except || c->Type() != ControlType::OptionButton) continue;
    auto* o = static_cast<OptionButton*>(c);
    // Only buttons in the same container form a group. The value is written directly and Changed
    // called, so no other step of a setter runs for the button switched off.
    if (o->Common().Container == except.Common().Container && o->p_.Value) {
      o->p_.Value = false;
      o->Changed();
    }
  }
}

void Form::UserKey(int keyAscii) {
  if (!IsShown() || !p_.Enabled) return;
  int k = keyAscii;
  if (p_.KeyPreview && on_.KeyPress) {
    RaiseForm([&] { on_.KeyPress(k); });
    // The handler can change k: 0 swallows the key, another value goes on in its place.
    if (k == 0) return;
  }
  // With the focus on a command button, Return goes to that button and not to the default one.
  bool onButton = focus_ && focus_->Type() == ControlType::CommandButton;
  if (k == key::Return && !onButton) {
    if (CommandButton* d = DefaultButton(); d && d->Usable()) {
      d->Press();
      return;
    }
  }
  if (k == key::Escape) {
    if (CommandButton* c = CancelButton(); c && c->Usable()) {
      c->Press();
      return;
    }
  }
  if (focus_) focus_->UserKeyPress(k);
}

void Form::UserKeyStroke(int keyCode, int keyAscii, int shift) {
  if (!IsShown() || !p_.Enabled) return;
  auto upDown = [&](bool down) {
    // A fresh copy for each direction, so a code changed by a KeyDown handler does not carry over
    // to KeyUp.
    int code = keyCode;
    auto& formHandler = down ? on_.KeyDown : on_.KeyUp;
    if (p_.KeyPreview && formHandler) {
      RaiseForm([&] { formHandler(code, shift); });
      if (code == 0) return false;
    }
    // The focus is read at this moment; if it moved during the key press, the KeyUp goes to the
    // new control.
    if (Control* c = focus_) {
      auto& handler = down ? c->On().KeyDown : c->On().KeyUp;
      if (handler) RaiseForm([&] { handler(c->Index(), code, shift); });
    }
    return code != 0;
  };
  upDown(true);
  // Handlers may hide the form, so each later stage checks again that it is shown.
  if (keyAscii != 0 && IsShown()) UserKey(keyAscii);
  if (IsShown()) upDown(false);
}

std::vector<Control*> Form::TabStops() const {
  std::vector<Control*> order = TabOrder();
  auto chosen = [](const Control* c) {
    return c->Type() == ControlType::OptionButton && static_cast<const OptionButton*>(c)->Value();
  };
  // An option group counts as one stop, its chosen button. With A, B and C in one frame and B
  // chosen, only B stays; if A has the focus, A and B stay. With none chosen, all three do.
  auto passedBy = [&](const Control* c) {
    // The focus itself is where the walk goes on from.
    if (c->Type() != ControlType::OptionButton || chosen(c) || c == focus_) return false;
    return std::any_of(order.begin(), order.end(), [&](const Control* other) {
      return chosen(other) && other->Common().Container == c->Common().Container;
    });
  };
  std::vector<Control*> stops;
  for (Control* c : order) {
    if (!passedBy(c)) stops.push_back(c);
  }
  return stops;
}

void Form::UserTab() {
  if (!IsShown()) return;
  auto order = TabStops();
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focus_);
  // Wraps from the last stop to the first; with no focus, or one outside the stops, it also starts
  // at the first.
  Control* next = (it == order.end() || std::next(it) == order.end()) ? order.front() : *std::next(it);
  next->SetFocus();
}

void Form::UserBackTab() {
  if (!IsShown()) return;
  auto order = TabStops();
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focus_);
  Control* prev = (it == order.end() || it == order.begin()) ? order.back() : *std::prev(it);
  prev->SetFocus();
}

Rect ReckonedClientOnScreen(const Form& form) {
  const FormProps& p = form.Props();
  // The side borders are taken as equal and the bottom one as wide as a side; what is left of the
  // height is the caption. With the frame sizes above, 120 gives a border of 60 and 405 a caption
  // of 345, so a window at 1000, 1000 has its client at 1060, 1345.
  const int border = std::max(0, (p.Geometry.Width - p.ClientWidth) / 2);
  const int caption = std::max(0, p.Geometry.Height - p.ClientHeight - border);
  Rect r{p.Geometry.Left + border, p.Geometry.Top + caption, p.ClientWidth, p.ClientHeight};
  if (!form.IsMDIForm()) return r;
  bool menus = false, toolbar = false, status = false;
  for (const Control* c : form.Controls()) {
    if (!c->Common().Visible) continue;
    // Only a visible menu without a container brings up the menu bar; submenus don't count.
    if (c->Type() == ControlType::Menu && c->Common().Container == nullptr) menus = true;
    if (c->Type() == ControlType::Toolbar) toolbar = true;
    if (c->Type() == ControlType::StatusBar) status = true;
  }
  // With menus, toolbar and status bar all visible, the client starts 930 lower and loses 1290 of
  // its height.
  const int top = (menus ? kMenuBarHeight : 0) + (toolbar ? kToolbarHeight : 0);
  r.Top += top;
  r.Height = std::max(0, r.Height - top - (status ? kStatusBarHeight : 0));
  return r;
}

Rect Backend::ClientOnScreen(const Form& form) { return ReckonedClientOnScreen(form); }

}  // namespace plz::ui
