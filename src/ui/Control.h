#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace plz::ui {

class Control;
class Form;
class Ui;

enum class ControlType {
  Label,
  TextBox,
  CommandButton,
  OptionButton,
  CheckBox,
  Frame,
  ListBox,
  ComboBox,
  PictureBox,
  Image,
  Line,
  Shape,
  Timer,
  TabControl,
  UpDown,
  ProgressBar,
  RichTextBox,
  DriveList,
  DirList,
  FileList,
  Menu,
  Toolbar,
  StatusBar,
  CommonDialog,
};

const char* TypeName(ControlType type);

// Event handlers of a control. The elements of a control array share one set, as on the platform;
// every handler gets the element's index (-1 outside an array).
struct Handlers {
  std::function<void(int index)> Click, DblClick, Change, GotFocus, LostFocus, Timer;
  std::function<void(int index)> PathChange, PatternChange;  // file lists
  std::function<void(int index, bool& cancel)> Validate;     // focus is about to leave
  std::function<void(int index, int& keyAscii)> KeyPress;    // set keyAscii to 0 to drop the key
  std::function<void(int index, int&keyCode, int shift)> KeyDown, KeyUp;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown, MouseUp, MouseMove;
  std::function<void(int index, int previousTab)> TabClick;            // tabbed control
  std::function<void(int index, const std::string& key)> ButtonClick;  // toolbar button, by key
  std::function<void(int index, const std::string& key)> PanelClick;   // status bar panel, by key
};

// Properties every control has. Geometry is in twips, in the container's coordinates.
struct CommonProps {
  Rect Geometry{0, 0, 1215, 375};
  bool Visible = true;
  bool Enabled = true;
  ui::Font Font;
  Colour ForeColor = sys::ButtonText;
  Colour BackColor = sys::ButtonFace;
  std::string ToolTipText;
  int TabIndex = 0;
  bool TabIndexSet = false;  // a control never given a tab index comes after those given one
  bool TabStop = true;
  bool CausesValidation = true;
  int MousePointer = pointer::Default;
  std::string MouseIcon;  // picture file for pointer::Custom
  int HelpContextID = 0;
  int WhatsThisHelpID = 0;
  Control* Container = nullptr;  // null: the form
  int ContainerTab = -1;         // the tab page when the container is a tabbed control
  std::string Tag;
};

// One control of a form. Reading or writing a property of a control whose form is not loaded
// loads the form first (its Load event runs), as on the platform. Setting a value from code
// fires the same Change or Click event as the user would, and only when the value changes.
class Control {
 public:
  Control(Form& form, ControlType type, std::string name, int index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return *form_; }
  ControlType Type() const { return type_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array
  std::string FullName() const;         // "Label1(3)" or "CmdOK"

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  Rect Geometry() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void Move(int left, int top, int width, int height);
  void Move(int left, int top);

  bool Visible() const;
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);
  const ui::Font& Font() const;
  void SetFont(const ui::Font& f);
  void SetFontName(const std::string& name);
  void SetFontSize(double size);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);
  Colour ForeColor() const;
  void SetForeColor(Colour c);
  Colour BackColor() const;
  void SetBackColor(Colour c);
  const std::string& ToolTipText() const;
  void SetToolTipText(const std::string& t);
  int TabIndex() const;
  void SetTabIndex(int v);
  bool TabStop() const;
  void SetTabStop(bool v);
  bool CausesValidation() const;
  void SetCausesValidation(bool v);
  int MousePointer() const;
  void SetMousePointer(int v);
  const std::string& MouseIcon() const;
  void SetMouseIcon(const std::string& pictureFile);
  int HelpContextID() const;
  void SetHelpContextID(int v);
  int WhatsThisHelpID() const;
  void SetWhatsThisHelpID(int v);
  Control* Container() const;
  int ContainerTab() const;
  void SetContainer(Control* container, int tab = -1);
  const std::string& Tag() const;
  void SetTag(const std::string& t);

  // The raw property data, for a backend drawing a loaded form (never loads the form).
  const CommonProps& Common() const { return c_; }

  // Shown on the screen: visible itself, every container visible, on the current tab page.
  bool Showing() const;
  // Usable: Showing and enabled along the container chain.
  bool Usable() const;
  // Whether this type of control can hold the focus at all.
  virtual bool Focusable() const { return false; }

  // Moves the focus here: Validate of the control losing it (may cancel), its LostFocus, then
  // GotFocus here. Raises error 5 when the form is hidden or the control is hidden or disabled.
  // Returns false when Validate kept the focus where it was.
  bool SetFocus();

  // Made at the first use: most controls never get a handler, and an array's elements share
  // the array's.
  Handlers& On() { return Made(); }
  const Handlers& On() const { return Made(); }

  // A property as text, for scripts ("Caption", "Text", "Value", "List(2)", ...); booleans read
  // "True" or "False". Raises error 438 for a property the control does not have.
  virtual std::string Property(std::string_view name) const;

  // What a user does. They fire the events the platform fires for the same action and do
  // nothing on a control that is not Usable (the caller checks Usable to report that).
  virtual void UserClick();
  void UserDblClick();
  // One key typed while this control has the focus (after the form's KeyPreview and the default
  // and cancel buttons have had their turn: see Form::UserKey).
  virtual void UserKeyPress(int keyAscii);

  // Design state: taken when the form's construction ends, put back when it unloads.
  virtual void SaveDesign();
  virtual void ResetToDesign();

  void ShareHandlers(std::shared_ptr<Handlers> h) { on_ = std::move(h); }

 protected:
  virtual void EnabledChanged() {}
  void Touch() const;  // loads the form when it is not loaded
  void Changed();      // tells the backend
  // False, after saying why, when a text box holds a character the program's files cannot store.
  bool KeepsStoredText();
  Ui& TheUi() const;
  bool Designing() const;
  // Runs a handler through the recursion guard; nothing runs while the form is being designed.
  template <class Fn, class... Args>
  void Raise(const Fn& handler, Args&&... args) {
    if (!handler || Designing()) return;
    RaiseGuarded([&] { handler(index_, std::forward<Args>(args)...); });
  }
  void RaiseGuarded(const std::function<void()>& call);
  // The key a user's typing would insert, after KeyPress; 0 when it was dropped.
  int FireKeyPress(int keyAscii);

 private:
  Form* form_;
  ControlType type_;
  std::string name_;
  int index_;
  CommonProps c_;
  CommonProps design_;
  mutable std::shared_ptr<Handlers> on_;

  Handlers& Made() const {
    if (!on_) on_ = std::make_shared<Handlers>();
    return *on_;
  }
};

// A control array: elements by index, with gaps allowed; they share one set of handlers.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name)
      : form_(&form), name_(std::move(name)), on_(std::make_shared<Handlers>()) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // The element; error 340 when the array has no element with this index.
  T& operator()(int index) const {
    T* e = Find(index);
    if (e == nullptr) {
      throw UiError(340, "Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ + ")");
    }
    return *e;
  }
  bool Exists(int index) const { return Find(index) != nullptr; }
  int Count() const { return count_; }
  int LBound() const { return slots_.empty() ? 0 : first_; }
  int UBound() const { return slots_.empty() ? -1 : first_ + static_cast<int>(slots_.size()) - 1; }
  std::vector<T*> Elements() const {
    std::vector<T*> v;
    for (T* e : slots_) {
      if (e != nullptr) v.push_back(e);
    }
    return v;
  }
  const std::string& Name() const { return name_; }
  Handlers& On() { return *on_; }

  // Adds element index (design time); see Form::AddArray.
  T& Add(int index);

 private:
  Form* form_;
  std::string name_;
  std::shared_ptr<Handlers> on_;
  // Slot i holds element first_ + i, or nullptr in a gap: an element is found by its index at
  // once, where the windows look their cells up thousands of times a fill.
  std::vector<T*> slots_;
  int first_ = 0;
  int count_ = 0;

  T* Find(int index) const {
    const long slot = static_cast<long>(index) - first_;
    if (slot < 0 || slot >= static_cast<long>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(slot)];
  }
};

// Text of numbers and booleans in properties.
std::string PropText(bool v);
std::string PropText(int v);
std::string PropText(double v);

}  // namespace plz::ui
