/*
 * Collects one line of text for each placement fault of a form, reading both the form's data and
 * its live widgets. GeometryFaults first gathers the controls in view together with their widgets,
 * then runs separate passes over that list, so one control can be reported by several of them. The
 * bounds and overlap passes compare the data's rectangles alone; the others ask the widgets for
 * their geometry, fonts, visibility or captions. The window must therefore be shown and laid out
 * before the call.
 */
#include "qtui/GeometryCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPoint>
#include <QRadioButton>
#include <map>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::qtui {

namespace {

using ui::ControlType;

// The pixels of a frame's etched border on each side.
constexpr int kFrameBorder = 2;

// Visible itself and in every container up to the form, and on its tab page.
bool ShownOnTab(const ui::Control& c) {
  // The walk covers each container as well, so a control inside a frame on a tab page that is not
  // current is out too, although its own tab number says nothing of it.
  for (const ui::Control* k = &c; k; k = k->Container()) {
    if (!k->Visible()) return false;
    const ui::Control* box = k->Container();
    // A negative ContainerTab ties the control to no page and is not compared. With page 1
    // current, a control of page 0 fails here.
    if (box && box->Type() == ControlType::TabControl && k->Common().ContainerTab >= 0 &&
        static_cast<const ui::TabControl*>(box)->Data().Tab != k->Common().ContainerTab) {
      return false;
    }
  }
  return true;
}

// Whether a control's widget paints over what lies under it: a label, check box or option button
// without a background of its own lets a frame's border show through.
bool Opaque(const QWidget& w) {
  if (w.autoFillBackground()) return true;
  return !qobject_cast<const QLabel*>(&w) && !qobject_cast<const QCheckBox*>(&w) &&
         !qobject_cast<const QRadioButton*>(&w);
}

// A disabled container disables what it holds, so a control's own flag is not enough.
bool Enabled(const ui::Control& c) {
  for (const ui::Control* k = &c; k; k = k->Container()) {
    if (!k->Enabled()) return false;
  }
  return true;
}

// Controls that the window draws as a place of their own (not menus, timers, bars, dialogs).
bool Placed(ControlType t) {
  switch (t) {
    case ControlType::Menu:
    case ControlType::Timer:
    case ControlType::CommonDialog:
    case ControlType::Toolbar:
    case ControlType::StatusBar:
    // Shapes are not in this list: the bounds pass still checks them, while the border, caption
    // and overlap passes skip them themselves.
    case ControlType::Line: return false;
    default: return true;
  }
}

bool Clickable(ControlType t) {
  switch (t) {
    case ControlType::CommandButton:
    case ControlType::ListBox:
    case ControlType::ComboBox:
    case ControlType::TextBox:
    case ControlType::RichTextBox:
    case ControlType::DriveList:
    case ControlType::DirList:
    case ControlType::FileList: return true;
    default: return false;
  }
}

// The casts rely on the type tag tested just before them.
bool Graphical(const ui::Control& c) {
  switch (c.Type()) {
    case ControlType::CommandButton: return static_cast<const ui::CommandButton&>(c).Data().Style == 1;
    case ControlType::OptionButton: return static_cast<const ui::OptionButton&>(c).Data().Style == 1;
    default: return false;
  }
}

bool Matches(const std::string& pattern, const ui::Control& c) {
  return pattern == "*" || pattern == c.FullName() || pattern == c.Name();
}

// The order of the two controls matters here: a caller that cannot tell which one lies on top has
// to ask both ways.
bool IsStacked(const std::vector<StackedControls>& stacked, const ui::Form& form, const ui::Control& upper,
               const ui::Control& lower) {
  for (const StackedControls& s : stacked) {
    if (s.Form != form.Name()) continue;
    if (Matches(s.Upper, upper) && Matches(s.Lower, lower)) return true;
  }
  return false;
}

// The strict comparisons let neighbours share an edge: with Left 0 and Width 100, a control at
// Left 100 does not overlap, one at Left 99 does.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

std::string Where(const ui::Rect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Width) + " x " +
         std::to_string(r.Height) + ")";
}

}  // namespace

// Faults come out pass by pass, and within a pass in the order of the form's controls. An empty
// result means that no pass found one.
std::vector<std::string> GeometryFaults(const ui::Form& form,
                                        const std::function<QWidget*(const ui::Control&)>& widgetOf,
                                        const std::vector<StackedControls>& stacked,
                                        const std::vector<FoldingFrame>& folding) {
  std::vector<std::string> out;
  const std::string prefix = form.Name() + ".";
  // Under a folded frame, wholly below its height.
  auto foldedAway = [&](const ui::Control& c) {
    // Each level up is tested, so what lies in a box inside the folding frame goes with that box.
    // With the frame folded to a height of 20, a child at Top 20 is left out and one at Top 19 is
    // still checked.
    for (const ui::Control* k = &c; k->Container(); k = k->Container()) {
      const ui::Control& box = *k->Container();
      for (const FoldingFrame& f : folding) {
        if (f.Form == form.Name() && Matches(f.Frame, box) && k->Common().Geometry.Top >= box.Height()) return true;
      }
    }
    return false;
  };
  std::vector<const ui::Control*> shown;
  std::map<const QWidget*, const ui::Control*> controlOf;
  // Each control's widget, looked up once: the checks below ask for it again and again.
  std::map<const ui::Control*, QWidget*> widgets;
  for (const ui::Control* c : form.Controls()) {
    if (!Placed(c->Type()) || !ShownOnTab(*c) || foldedAway(*c)) continue;
    shown.push_back(c);
    QWidget* w = widgetOf(*c);
    widgets.emplace(c, w);
    if (w) controlOf[w] = c;
  }
  auto widgetOfShown = [&](const ui::Control& c) -> QWidget* {
    // A null widget is stored as well and comes back as null, so each pass has to deal with it.
    if (auto it = widgets.find(&c); it != widgets.end()) return it->second;
    return widgetOf(c);
  };
  // The control a widget shows: the widget itself or the nearest of its parents.
  auto owner = [&](const QWidget* w) -> const ui::Control* {
    // A hit can land on an inner part of a control, such as the viewport of a list, which is not
    // in the map itself; its parents lead to the control.
    for (; w; w = w->parentWidget()) {
      if (auto it = controlOf.find(w); it != controlOf.end()) return it->second;
    }
    return nullptr;
  };

  for (const ui::Control* c : shown) {
    const ui::Rect& r = c->Common().Geometry;
    const ui::Control* box = c->Container();
    const int width = box ? box->Width() : form.Props().ClientWidth;
    const int height = box ? box->Height() : form.Props().ClientHeight;
    // A client width of zero or less gives nothing to measure against, so controls directly on the
    // form are then not checked; those in a container still are.
    if (form.Props().ClientWidth > 0 || box) {
      if (r.Left < 0 || r.Top < 0 || r.Left + r.Width > width || r.Top + r.Height > height) {
        out.push_back(prefix + c->FullName() + ": " + Where(r) + " lies outside " +
                      (box ? box->FullName() : std::string("the window")) + " (" + std::to_string(width) + " x " +
                      std::to_string(height) + ")");
      }
    }
  }

  // Inside a frame with a border: the border's lines stay clear of the controls that would cut
  // them off.
  for (const ui::Control* c : shown) {
    const ui::Control* box = c->Container();
    if (!box || box->Type() != ControlType::Frame || c->Type() == ControlType::Shape) continue;
    const ui::Frame::Props& d = static_cast<const ui::Frame*>(box)->Data();
    QWidget* w = widgetOfShown(*c);
    QWidget* frame = widgetOfShown(*box);
    if (d.BorderStyle == 0 || !w || !frame || !Opaque(*w)) continue;
    const ui::Rect& r = c->Common().Geometry;
    // The bounds pass has already reported these, so they are not named a second time for the
    // border.
    if (r.Left < 0 || r.Top < 0 || r.Left + r.Width > box->Width() || r.Top + r.Height > box->Height()) continue;
    // With a caption, the top border line runs through the middle of the text. A font 16 pixels
    // high gives 8, so the free area starts at 10 pixels; without a caption it starts at 2.
    const int top = d.Caption.empty() ? 0 : QFontMetrics(frame->font()).height() / 2;
    const QRect inner = frame->rect().adjusted(kFrameBorder, top + kFrameBorder, -kFrameBorder, -kFrameBorder);
    if (!inner.contains(w->geometry())) {
      out.push_back(prefix + c->FullName() + ": " + Where(r) + " crosses the border of " + box->FullName() + " (" +
                    std::to_string(box->Width()) + " x " + std::to_string(box->Height()) + ")");
    }
  }

  // A frame's caption stays clear of its controls, transparent ones included: the caption is
  // drawn first, so any control over it hides or garbles its letters.
  std::map<const ui::Control*, QRect> titles;  // of each frame, measured once
  for (const ui::Control* c : shown) {
    const ui::Control* box = c->Container();
    if (!box || box->Type() != ControlType::Frame || c->Type() == ControlType::Shape) continue;
    const std::string& caption = static_cast<const ui::Frame*>(box)->Data().Caption;
    QWidget* w = widgetOfShown(*c);
    QWidget* frame = widgetOfShown(*box);
    if (caption.empty() || !w || !frame) continue;
    auto title = titles.find(box);
    if (title == titles.end()) {
      const QFontMetrics fm(frame->font());
      // In the frame's own pixels: a caption 80 wide and 16 high takes x 6 to 89 and y 0 to 15, so
      // a control whose widget starts at y 16 is clear of it.
      title = titles.emplace(box, QRect(6, 0, fm.horizontalAdvance(QString::fromStdString(caption)) + 4, fm.height()))
                  .first;
    }
    if (title->second.intersects(w->geometry())) {
      out.push_back(prefix + c->FullName() + ": " + Where(c->Common().Geometry) + " covers the caption of " +
                    box->FullName());
    }
  }

  for (size_t i = 0; i < shown.size(); ++i) {
    const ui::Control& a = *shown[i];
    if (a.Type() == ControlType::Shape) continue;
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ui::Control& b = *shown[j];
      // Rectangles count from their own container, so only siblings can be compared.
      if (b.Type() == ControlType::Shape || a.Container() != b.Container()) continue;
      if (a.Common().ContainerTab != b.Common().ContainerTab) continue;
      if (!Overlap(a.Common().Geometry, b.Common().Geometry)) continue;
      // The data's rectangles do not tell which of the two is on top, so either order of the pair
      // excuses it.
      if (IsStacked(stacked, form, a, b) || IsStacked(stacked, form, b, a)) continue;
      out.push_back(prefix + a.FullName() + " " + Where(a.Common().Geometry) + " and " + b.FullName() + " " +
                    Where(b.Common().Geometry) + " overlap");
    }
  }

  for (const ui::Control* c : shown) {
    if (!Clickable(c->Type()) || !Enabled(*c)) continue;
    QWidget* w = widgetOfShown(*c);
    // A widget is also not visible while its window is hidden, so on a hidden form each enabled
    // control of these types would be reported here.
    if (!w || !w->isVisible()) {
      out.push_back(prefix + c->FullName() + ": not drawn");
      continue;
    }
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QWidget* hit = top->childAt(at);
    // A hit on a child of the widget still reaches the control.
    if (hit == w || (hit && w->isAncestorOf(hit))) continue;
    const ui::Control* over = owner(hit);
    if (over) {
      // A control stacked over it on purpose, or one inside such a control.
      bool meant = false;
      // Going up from the control that was hit excuses a label inside a frame when only the frame
      // is named as stacked. Here the order counts: the control hit must be the upper one.
      for (const ui::Control* k = over; k && !meant; k = k->Container()) meant = IsStacked(stacked, form, *k, *c);
      if (meant) continue;
    }
    // A widget that belongs to no control in view is given by its object name; "nothing" means
    // that the window has no child at that point.
    out.push_back(prefix + c->FullName() + ": a click at its centre reaches " +
                  (over  ? over->FullName()
                   : hit ? hit->objectName().toStdString()
                         : std::string("nothing")));
  }

  for (const ui::Control* c : shown) {
    // Command buttons are checked in either style, option buttons only in the graphical one.
    if (!Graphical(*c) && c->Type() != ControlType::CommandButton) continue;
    // A null widget, or one that is not a Qt button, fails the cast and is passed over.
    if (auto* b = qobject_cast<QAbstractButton*>(widgetOfShown(*c)); b && b->icon().isNull() && b->text().isEmpty()) {
      out.push_back(prefix + c->FullName() + ": a button without picture or caption");
    }
  }
  return out;
}

}  // namespace plz::qtui
