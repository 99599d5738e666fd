#pragma once
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qtui/Units.h"
#include "ui/Form.h"

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace plz::qtui {

class QtBackend;

// The client area of a form: its back colour and picture; the controls are its children.
class FormSurface : public QWidget {
 public:
  explicit FormSurface(QWidget* parent = nullptr);
  void SetClientSize(QSize s);
  QSize sizeHint() const override { return client_; }
  void SetPicture(const QImage& img);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QSize client_{320, 240};
  QImage picture_;
};

// The windows and widgets of one loaded form. Widgets only show the form's data; what the user
// does with them reaches the forms layer through the backend (its event filter and slots).
class FormView {
 public:
  FormView(QtBackend& backend, ui::Form& form);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  ui::Form& Model() const { return *form_; }
  // The top-level window (main window, window), or the MDI sub-window.
  QWidget* Window() const { return window_; }
  FormSurface* Surface() const { return surface_; }
  QMainWindow* Main() const { return main_; }
  QMdiArea* Area() const { return area_; }
  QMdiSubWindow* Sub() const { return sub_; }
  QWidget* WidgetOf(const ui::Control& c) const;
  ui::Control* ControlOfAction(const QAction* a) const;
  // Whether a visible caption of the window shows `letter` (lower case) as its access key.
  bool OwnsAccessKey(char letter) const;

  // Brings the widgets up to the form's data (all controls, or the changed ones).
  void Refresh(bool all);
  // The view taken again for the next load of its form: the next whole refresh brings every
  // widget up to the form's data, as for a new view.
  void Reuse();
  // For a form not shown: brings the hidden widgets up to its data (its design when it is not
  // loaded), then readies the view to be taken when the form is shown (see Reuse).
  void Prepare();
  void MarkChanged(ui::Control* c);  // null: the form itself
  // The form was hidden and its window left on screen until the next refresh: shown again before
  // it, the window comes to the front and takes the keys as one shown anew.
  void HideLater() {
    dirtyForm_ = true;
    appliedShown_ = false;
  }
  void SetModal(bool modal) {
    modal_ = modal;
    dirtyForm_ = true;
  }
  bool Modal() const { return modal_; }
  // The client rectangle last given to the surface, to tell the user's resizing from ours.
  QSize AppliedClient() const { return appliedClient_; }
  QPoint AppliedPos() const { return appliedPos_; }
  TwipsScale Scale() const { return TwipsScale::ForWidget(window_); }

 private:
  struct ControlView {
    ui::Control* Model = nullptr;
    QPointer<QWidget> Widget;
    QPointer<QAction> Action;                // menu entries
    QPointer<QMenu> Menu;                    // menu entries with entries below them
    std::vector<QPointer<QAction>> Buttons;  // toolbar buttons, by position
    std::vector<QPointer<QWidget>> Panels;   // status bar panels, by position
    bool Fresh = true;
    // What was last applied, so that unchanged data touches no widget.
    std::optional<ui::Rect> Geometry;
    std::optional<std::string> Text;
    std::optional<int> SelStart, SelLength;
    std::optional<int> TopIndex;
    std::optional<std::pair<int, std::string>> Pointer;  // MousePointer and MouseIcon
    // The model's font and the font made of it.
    std::optional<ui::Font> FontOf;
    QFont Font;
    // The back and fore colours the palette was made of.
    std::optional<std::pair<ui::Colour, ui::Colour>> ColoursOf;
    // A label's caption and the text made of it; whether it names an access key.
    std::optional<std::pair<std::string, QString>> Caption;
    bool Keyed = false;
    // A label's caption fitted to its room: the caption, room and font it was fitted for.
    std::optional<std::tuple<QString, QSize, ui::Font>> FitOf;
    QFont Fitted;
    // The fitted font last set on the label and the font the label showed then.
    std::optional<std::pair<QFont, QFont>> FittedSet;
    std::string Extra;  // a digest of the type's other data
  };

  void BuildWindow();
  void BuildControls();
  void BuildMenus();
  QWidget* CreateWidget(ControlView& v, QWidget* parent);
  QWidget* ContainerWidget(const ui::Control& c) const;
  void RefreshForm();
  // Draws the hidden window's controls once, off the screen, so that those that keep their own
  // pixels need only put them back at the first show.
  void DrawHidden();
  void RefreshControl(ControlView& v);
  void RefreshCommon(ControlView& v, QWidget* w);
  // The type's own look of a control.
  void RefreshLabel(ControlView& v, ui::Control* c, QWidget* w);
  void RefreshTextBox(ControlView& v, ui::Control* c, QWidget* w);
  // Every button's caption as shown, with its access key.
  std::map<const ui::Control*, std::string> ButtonCaptions() const;
  void RefreshButton(ControlView& v, ui::Control* c, QWidget* w);
  void RefreshOptionButton(ui::Control* c, QWidget* w);
  void RefreshCheckBox(ui::Control* c, QWidget* w);
  void RefreshFrame(ui::Control* c, QWidget* w);
  void RefreshList(ControlView& v, ui::Control* c, QWidget* w);
  void RefreshComboBox(ui::Control* c, QWidget* w);
  void RefreshPicture(ui::Control* c, QWidget* w);
  void RefreshImage(ui::Control* c, QWidget* w);
  void RefreshLine(ui::Control* c, QWidget* w);
  void RefreshShape(ui::Control* c, QWidget* w);
  void RefreshTabs(ui::Control* c, QWidget* w);
  void RefreshProgressBar(ui::Control* c, QWidget* w);
  void RefreshMenu(ControlView& v);
  void RefreshToolbar(ControlView& v);
  void RefreshStatusBar(ControlView& v);
  void ApplyFocus();
  void Register(QObject* o, ui::Control* c);

  QtBackend* backend_;
  ui::Form* form_;
  QPointer<QWidget> window_;
  QPointer<FormSurface> surface_;
  QPointer<QMainWindow> main_;
  QPointer<QMdiArea> area_;
  QPointer<QMdiSubWindow> sub_;
  QPointer<QMenuBar> menuBar_;
  std::map<const ui::Control*, ControlView> views_;
  std::vector<ui::Control*> changed_;
  // The buttons' captions within one refresh, worked out at the first button refreshed.
  std::optional<std::map<const ui::Control*, std::string>> captions_;
  std::optional<std::pair<ui::Colour, ui::Colour>> appliedColours_;
  bool dirtyForm_ = true;
  bool modal_ = false;
  bool shownOnce_ = false;
  bool appliedShown_ = false;
  QSize appliedClient_;
  QPoint appliedPos_;
  std::string appliedIcon_, appliedPicture_;
};

// Label captions: "&&" shows "&", a single "&" marks the access key and is not shown.
QString LabelText(const std::string& caption);
Qt::CursorShape CursorFor(int pointer);
// Positions and text between a text box's data (UTF-8 bytes, CR LF line ends) and its widget.
int WidgetPos(const std::string& modelText, int bytes);
int ModelPos(const QString& widgetText, int pos);
std::string ModelText(const QString& widgetText, bool multiLine);

}  // namespace plz::qtui
