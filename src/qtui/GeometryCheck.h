#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace plz::ui {
class Control;
class Form;
}  // namespace plz::ui

namespace plz::qtui {

// Two controls of one container that a window lays over each other on purpose: `Upper` covers
// `Lower` ("*": any control of its container) while both are shown.
struct StackedControls {
  std::string Form;
  std::string Upper;
  std::string Lower;
};

// A frame that folds to a height which shows only its first line: its controls that lie wholly
// below that height are hidden by the fold, not misplaced.
struct FoldingFrame {
  std::string Form;
  std::string Frame;
};

// The placement faults of a shown form as drawn, each as "Form.Control: what", for the controls
// shown (visible up to the form, on the current tab page):
// - a control that does not lie inside its container's client area;
// - a control inside a frame that paints over the frame's border lines, or that lies over the
//   frame's caption;
// - two controls of one container that overlap, unless `stacked` names them (lines and shapes
//   lie under the others and are left out);
// - an enabled command button, list or box whose centre a mouse click does not reach: the
//   widget there is another one, unless a control stacked over it on purpose;
// - a button (or a graphical option button) with neither a picture nor a caption.
std::vector<std::string> GeometryFaults(const ui::Form& form,
                                        const std::function<QWidget*(const ui::Control&)>& widgetOf,
                                        const std::vector<StackedControls>& stacked,
                                        const std::vector<FoldingFrame>& folding = {});

}  // namespace plz::qtui
