#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace plz::ui {

// The key code (KeyDown, KeyUp) of a key that types this character.
int KeyCodeOf(int keyAscii);

class Label : public Control {
 public:
  Label(Form& f, std::string name, int index);
  const std::string& Caption() const;
  void SetCaption(const std::string& v);  // Change when it differs
  int Alignment() const;                  // 0 left, 1 right, 2 centre
  void SetAlignment(int v);
  bool AutoSize() const;
  void SetAutoSize(bool v);
  bool WordWrap() const;
  void SetWordWrap(bool v);
  int BorderStyle() const;  // 0 none, 1 fixed single
  void SetBorderStyle(int v);
  int BackStyle() const;  // 0 transparent, 1 opaque
  void SetBackStyle(int v);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    int Alignment = 0;
    bool AutoSize = false;
    bool WordWrap = false;
    int BorderStyle = 0;
    int BackStyle = 1;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

// Text box; also the plain-text rich-text box (ControlType::RichTextBox).
class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index, ControlType type = ControlType::TextBox);
  bool Focusable() const override { return true; }
  const std::string& Text() const;
  void SetText(const std::string& v);  // Change when it differs
  bool Locked() const;
  void SetLocked(bool v);
  int MaxLength() const;  // 0: no limit
  void SetMaxLength(int v);
  bool MultiLine() const;
  void SetMultiLine(bool v);
  const std::string& PasswordChar() const;
  void SetPasswordChar(const std::string& v);
  int Alignment() const;
  void SetAlignment(int v);
  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  std::string SelText() const;
  void SetSelText(const std::string& v);  // replaces the selection (Change when it differs)

  // A user typing: each character goes through KeyPress and then replaces the selection; 8 is
  // backspace. A locked box fires KeyPress but keeps its text.
  void UserKeyPress(int keyAscii) override;
  // A user selecting the whole text and typing `text`.
  void UserType(const std::string& text);
  // An edit a backend's text widget made (paste, delete): the new text and caret; Change when
  // the text differs. Ignored on a locked box.
  void UserEdited(const std::string& text, int selStart);

  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Text;
    bool Locked = false;
    int MaxLength = 0;
    bool MultiLine = false;
    std::string PasswordChar;
    int Alignment = 0;
    int SelStart = 0;
    int SelLength = 0;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

class RichTextBox : public TextBox {
 public:
  RichTextBox(Form& f, std::string name, int index);
  // Loads a plain-text file into Text; error 53 when it does not exist.
  void LoadFile(const std::filesystem::path& file);
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, int index);
  bool Focusable() const override { return true; }
  const std::string& Caption() const;
  void SetCaption(const std::string& v);
  bool Default() const;
  void SetDefault(bool v);  // one default button per form: setting it clears the others
  bool Cancel() const;
  void SetCancel(bool v);  // likewise for the cancel button
  int Style() const;       // 0 standard, 1 graphical
  void SetStyle(int v);
  const std::string& Picture() const;
  void SetPicture(const std::string& file);
  // Value = True from code: fires Click.
  void Press();
  void UserClick() override;
  void UserKeyPress(int keyAscii) override;  // space clicks
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    bool Default = false;
    bool Cancel = false;
    int Style = 0;
    std::string Picture;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

// Option buttons form one group per container: setting one clears the others.
class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index);
  bool Focusable() const override { return true; }
  const std::string& Caption() const;
  void SetCaption(const std::string& v);
  bool Value() const;
  void SetValue(bool v);  // true: clears the group, then Click; only when it was false
  int Style() const;
  void SetStyle(int v);
  void UserClick() override;
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    bool Value = false;
    int Style = 0;
  };
  const Props& Data() const { return p_; }

 private:
  friend class Form;
  Props p_, design_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index);
  bool Focusable() const override { return true; }
  const std::string& Caption() const;
  void SetCaption(const std::string& v);
  int Value() const;                         // 0 clear, 1 checked, 2 grayed
  void SetValue(int v);                      // Click when it differs
  void UserClick() override;                 // 1 becomes 0, anything else 1
  void UserKeyPress(int keyAscii) override;  // space toggles
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    int Value = 0;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index);
  const std::string& Caption() const;
  void SetCaption(const std::string& v);
  int BorderStyle() const;
  void SetBorderStyle(int v);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    int BorderStyle = 1;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

struct ListItem {
  std::string Text;
  long ItemData = 0;
  bool Selected = false;
  bool operator==(const ListItem&) const = default;
};

// What list boxes, combo boxes and the file and folder lists share.
class ListControl : public Control {
 public:
  ListControl(Form& f, ControlType type, std::string name, int index);
  bool Focusable() const override { return true; }
  // Adds an item at the end, at `index`, or in its sorted place when Sorted (without regard to case).
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();  // ListIndex becomes -1 without an event
  int ListCount() const;
  std::string List(int index) const;  // "" outside the list, as on the platform
  void SetList(int index, const std::string& text);
  long ItemData(int index) const;
  void SetItemData(int index, long v);
  int NewIndex() const;  // where the last AddItem put its item
  int ListIndex() const;
  void SetListIndex(int v);  // -1 .. ListCount-1, else error 380; Click when it differs
  bool Sorted() const;
  void SetSorted(bool v);  // design time
  int TopIndex() const;
  void SetTopIndex(int v);
  const std::vector<ListItem>& Items() const;
  // A user clicking entry `index`.
  virtual void UserSelect(int index);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::vector<ListItem> Items;
    int ListIndex = -1;
    int NewIndex = -1;
    bool Sorted = false;
    int TopIndex = 0;
  };
  const Props& ListData() const { return p_; }

 protected:
  virtual void ListIndexChanged() {}
  void CheckIndex(int index, bool allowMinusOne) const;
  Props p_, design_;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& f, std::string name, int index);
  int MultiSelect() const;  // 0 none, 1 simple, 2 extended
  void SetMultiSelect(int v);
  int Style() const;  // 0 standard, 1 check boxes
  void SetStyle(int v);
  bool Selected(int index) const;
  void SetSelected(int index, bool v);  // single-select: same as setting ListIndex
  int SelCount() const;
  std::string Text() const;             // the current item's text
  void UserSelect(int index) override;  // multi-select: toggles the entry
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 protected:
  void ListIndexChanged() override;

 private:
  int multiSelect_ = 0, multiSelectDesign_ = 0;
  int style_ = 0, styleDesign_ = 0;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& f, std::string name, int index);
  int Style() const;  // 0 drop-down combo, 1 simple combo, 2 drop-down list
  void SetStyle(int v);
  const std::string& Text() const;
  // Style 2: selects the matching item (error 383 when none matches). Else sets the text (Change
  // when it differs) and ListIndex follows the item with exactly this text, if any.
  void SetText(const std::string& v);
  void UserType(const std::string& text);  // style 0 and 1: typing into the edit part
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 protected:
  void ListIndexChanged() override;

 private:
  int style_ = 0, styleDesign_ = 0;
  std::string text_, textDesign_;
};

// A drawing operation of a picture box, kept in order until Cls.
enum class DrawKind { Text, Line, Box, FilledBox, Circle, Point, Picture };
struct DrawOp {
  DrawKind Kind = DrawKind::Text;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // Circle: centre and radius in X2
  Colour Color = 0;
  std::string Text;  // the text, or the picture file
  ui::Font Font;
  int DrawWidth = 1;
  bool operator==(const DrawOp&) const = default;
};

class PictureBox : public Control {
 public:
  PictureBox(Form& f, std::string name, int index);
  bool Focusable() const override { return true; }
  const std::string& Picture() const;
  // Loads a picture file ("" clears it); error 53 when the file does not exist.
  void SetPicture(const std::string& file);
  bool AutoRedraw() const;
  void SetAutoRedraw(bool v);
  bool AutoSize() const;
  void SetAutoSize(bool v);
  int BorderStyle() const;
  void SetBorderStyle(int v);
  double CurrentX() const;
  double CurrentY() const;
  void SetCurrentX(double v);
  void SetCurrentY(double v);
  int DrawWidth() const;
  void SetDrawWidth(int v);
  // Drawing, kept as a list of operations for the backend.
  void Cls();                           // clears the drawing, CurrentX/Y to 0
  void Print(const std::string& text);  // at CurrentX/Y in ForeColor and Font; then next line
  void DrawLine(double x1, double y1, double x2, double y2, Colour c);
  void DrawBox(double x1, double y1, double x2, double y2, Colour c, bool filled);
  void DrawCircle(double x, double y, double radius, Colour c);
  void PSet(double x, double y, Colour c);
  void PaintPicture(const std::string& file, double x, double y, double width, double height);
  const std::vector<DrawOp>& Drawing() const;
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Picture;
    bool AutoRedraw = false;
    bool AutoSize = false;
    int BorderStyle = 1;
    double CurrentX = 0, CurrentY = 0;
    int DrawWidth = 1;
    std::vector<DrawOp> Drawing;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

class Image : public Control {
 public:
  Image(Form& f, std::string name, int index);
  const std::string& Picture() const;
  void SetPicture(const std::string& file);  // error 53 when the file does not exist
  bool Stretch() const;
  void SetStretch(bool v);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string picture_, pictureDesign_;
  bool stretch_ = false, stretchDesign_ = false;
};

class Line : public Control {
 public:
  Line(Form& f, std::string name, int index);
  double X1() const;
  double Y1() const;
  double X2() const;
  double Y2() const;
  void SetEnds(double x1, double y1, double x2, double y2);
  Colour BorderColor() const;
  void SetBorderColor(Colour c);
  int BorderWidth() const;
  void SetBorderWidth(int v);
  int BorderStyle() const;
  void SetBorderStyle(int v);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Colour BorderColor = sys::WindowText;
    int BorderWidth = 1;
    int BorderStyle = 1;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

class Shape : public Control {
 public:
  Shape(Form& f, std::string name, int index);
  int ShapeKind() const;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  void SetShapeKind(int v);
  Colour FillColor() const;
  void SetFillColor(Colour c);
  int FillStyle() const;  // 0 solid, 1 transparent, ...
  void SetFillStyle(int v);
  Colour BorderColor() const;
  void SetBorderColor(Colour c);
  int BorderWidth() const;
  void SetBorderWidth(int v);
  int BorderStyle() const;
  void SetBorderStyle(int v);
  int BackStyle() const;
  void SetBackStyle(int v);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    int ShapeKind = 0;
    Colour FillColor = 0;
    int FillStyle = 1;
    Colour BorderColor = sys::WindowText;
    int BorderWidth = 1;
    int BorderStyle = 1;
    int BackStyle = 0;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

// Fires Timer every Interval milliseconds while Enabled and its form is loaded, whenever the
// event loop runs (a modal form, a wait, DoEvents, the test clock advancing).
class Timer : public Control {
 public:
  Timer(Form& f, std::string name, int index);
  int Interval() const;      // 0: never fires
  void SetInterval(int ms);  // restarts the count
  // Enabled is the common property; enabling restarts the count.
  std::optional<std::int64_t> Due() const;  // the next firing time, when it will fire
  void EnabledChanged() override;
  void Fired(std::int64_t now);  // called by Ui::FireDueTimers
  void Restart();
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  int interval_ = 0, intervalDesign_ = 0;
  std::optional<std::int64_t> due_;
};

class TabControl : public Control {
 public:
  TabControl(Form& f, std::string name, int index);
  bool Focusable() const override { return true; }
  int Tabs() const;
  void SetTabs(int n);  // design time: the number of tabs
  int Tab() const;      // the current tab
  void SetTab(int v);   // TabClick(previous) when it differs; error 380 out of range
  std::string TabCaption(int tab) const;
  void SetTabCaption(int tab, const std::string& v);
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool v);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool v);
  int TabsPerRow() const;
  void SetTabsPerRow(int v);
  int TabHeight() const;  // twips, one row of tabs
  void SetTabHeight(int v);
  void UserSelectTab(int tab);  // ignored on a disabled or hidden tab
  // The keys that step through the tabs: to the next usable tab (`step` 1) or the one before (-1),
  // round from the last to the first when `wrap`; nothing when there is none.
  void UserStepTab(int step, bool wrap);
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Page {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
  };
  struct Props {
    std::vector<Page> Pages{Page{"Tab 0"}, Page{"Tab 1"}, Page{"Tab 2"}};
    int Tab = 0;
    int TabsPerRow = 3;
    int TabHeight = 353;
  };
  const Props& Data() const { return p_; }

 private:
  void CheckTab(int tab) const;
  Props p_, design_;
};

class UpDown : public Control {
 public:
  UpDown(Form& f, std::string name, int index);
  int Min() const;
  int Max() const;
  void SetRange(int min, int max);
  int Value() const;
  void SetValue(int v);  // Change when it differs; error 380 outside Min..Max
  int Increment() const;
  void SetIncrement(int v);
  bool Wrap() const;
  void SetWrap(bool v);
  // The buddy text box shows the value (SyncBuddy).
  Control* Buddy() const;
  void SetBuddy(TextBox* buddy);
  void UserUp();
  void UserDown();
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    int Min = 0, Max = 10, Value = 0, Increment = 1;
    bool Wrap = false;
    TextBox* Buddy = nullptr;
  };
  const Props& Data() const { return p_; }

 private:
  void Step(int direction);
  Props p_, design_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form& f, std::string name, int index);
  double Min() const;
  double Max() const;
  void SetMin(double v);
  void SetMax(double v);
  double Value() const;
  void SetValue(double v);  // error 380 outside Min..Max
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  double min_ = 0, max_ = 100, value_ = 0;
  double minD_ = 0, maxD_ = 100, valueD_ = 0;
};

// The drive list: one entry, the root folder.
class DriveListBox : public ListControl {
 public:
  DriveListBox(Form& f, std::string name, int index);
  const std::string& Drive() const;
  void SetDrive(const std::string& v);  // Change when it differs
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string drive_ = "/", driveD_ = "/";
};

// The folder list: the sub-folders of Path, sorted without regard to case.
class DirListBox : public ListControl {
 public:
  DirListBox(Form& f, std::string name, int index);
  const std::string& Path() const;
  void SetPath(const std::string& v);  // Change when it differs; error 76 when it is no folder
  void Refresh();
  void UserOpen(int index);  // double click on a sub-folder
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string path_, pathD_;
};

// The file list: the files of Path matching Pattern ("*.prj;*.txt", without regard to case).
class FileListBox : public ListControl {
 public:
  FileListBox(Form& f, std::string name, int index);
  const std::string& Path() const;
  void SetPath(const std::string& v);  // PathChange when it differs; error 76 when it is no folder
  const std::string& Pattern() const;
  void SetPattern(const std::string& v);  // PatternChange when it differs
  std::string FileName() const;           // the current entry's name, "" when none
  void Refresh();
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string path_, pathD_;
  std::string pattern_ = "*.*", patternD_ = "*.*";
};

bool MatchesPattern(const std::string& fileName, const std::string& patterns);

// A menu entry; its Container is the parent menu (null for the menu bar).
class Menu : public Control {
 public:
  Menu(Form& f, std::string name, int index);
  const std::string& Caption() const;  // "-" is a separator
  void SetCaption(const std::string& v);
  bool Checked() const;
  void SetChecked(bool v);
  const std::string& Shortcut() const;  // "Ctrl+N", "F1", ...
  void SetShortcut(const std::string& v);
  void SetParentMenu(Menu* parent) { SetContainer(parent); }
  void UserClick() override;
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

  struct Props {
    std::string Caption;
    bool Checked = false;
    std::string Shortcut;
  };
  const Props& Data() const { return p_; }

 private:
  Props p_, design_;
};

class Toolbar : public Control {
 public:
  struct Button {
    std::string Key{};
    std::string Caption{};
    std::string ToolTipText{};
    std::string Image{};  // picture file or image key
    int Style = 0;        // 0 button, 1 check, 3 separator
    bool Enabled = true;
    bool Visible = true;
    int Value = 0;  // 1 pressed
  };
  Toolbar(Form& f, std::string name, int index);
  void AddButton(const Button& b);  // design time
  int ButtonCount() const;
  // Buttons by key or by 1-based index; error 35601 "Element not found" otherwise.
  const Button& ButtonAt(const std::string& key) const;
  const Button& ButtonAt(int index) const;
  void SetButtonEnabled(const std::string& key, bool v);
  void SetButtonVisible(const std::string& key, bool v);
  void SetButtonValue(const std::string& key, int v);
  void SetButtonToolTip(const std::string& key, const std::string& v);
  void SetButtonImage(const std::string& key, const std::string& v);
  const std::vector<Button>& Buttons() const;
  // A user clicking a button: a check button toggles, then ButtonClick with its key.
  void UserClickButton(const std::string& key);
  std::string Property(std::string_view name) const override;  // "Enabled(key)", "Value(key)", ...
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  int Find(const std::string& key) const;
  Button& Mutable(const std::string& key);
  std::vector<Button> b_, design_;
};

class StatusBar : public Control {
 public:
  struct Panel {
    std::string Key{};
    std::string Text{};
    std::string Picture{};
    std::string ToolTipText{};
    int Width = 1440;
    int Alignment = 0;
    bool Visible = true;
  };
  StatusBar(Form& f, std::string name, int index);
  void AddPanel(const Panel& p);  // design time
  int PanelCount() const;
  const Panel& PanelAt(const std::string& key) const;
  const Panel& PanelAt(int index) const;  // 1-based
  void SetPanelText(int index, const std::string& v);
  void SetPanelText(const std::string& key, const std::string& v);
  void SetPanelPicture(int index, const std::string& file);
  void SetPanelToolTip(int index, const std::string& v);
  void SetPanelToolTip(const std::string& key, const std::string& v);
  const std::vector<Panel>& Panels() const;
  void UserClickPanel(int index);
  std::string Property(std::string_view name) const override;  // "Text(1)", "Text(key)", ...
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  int Find(const std::string& key) const;  // 1-based
  void CheckIndex(int index) const;
  std::vector<Panel> p_, design_;
};

// The help part of the common dialog: shows the help file at a topic.
class CommonDialog : public Control {
 public:
  CommonDialog(Form& f, std::string name, int index);
  const std::string& HelpFile() const;
  void SetHelpFile(const std::string& v);
  int HelpContext() const;
  void SetHelpContext(int v);
  void ShowHelp();  // the topic HelpContext, or the contents when it is 0
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string helpFile_, helpFileD_;
  int helpContext_ = 0, helpContextD_ = 0;
};

}  // namespace plz::ui
