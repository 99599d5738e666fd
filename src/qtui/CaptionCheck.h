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

// The captions of a form's labels, buttons, check boxes, option buttons, frames and tabs that do not fit
// their controls as drawn, each as "Form.Control: caption (w x h pixels)". Controls that are
// hidden, grow with their caption (AutoSize labels) or show a picture are left out.
std::vector<std::string> CaptionMisfits(const ui::Form& form,
                                        const std::function<QWidget*(const ui::Control&)>& widgetOf);

}  // namespace plz::qtui
