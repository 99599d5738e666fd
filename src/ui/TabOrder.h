#pragma once
#include <string>
#include <vector>

namespace plz::ui {

class Control;
class Form;

// Whether `b` reads before `a` on their window: of the two outermost different containers on
// their container chains (or the controls themselves), the one above comes first, and of two
// side by side (their middles within each other's height) the one on the left.
bool ReadsBefore(const Control& b, const Control& a);

// The tab-order faults of a shown form, each as "Form.Box: what": Tab from one text box to the
// next that reads before it, and a command button reached between two boxes that reads after
// both (Tab from a box onto the window's ">" or OK while boxes are still to fill).
std::vector<std::string> TabOrderFaults(const Form& form);

// Gives every focusable control of a form a tab index in reading order (ReadsBefore), from 0:
// each control goes before the first of those placed so far that it reads before, in the order
// the controls were made. For windows whose boxes were made in another order than they read.
void PutTabOrderInReadingOrder(Form& form);

}  // namespace plz::ui
