/*
 * Judges and sets a form's tab order by where its controls stand on the window. Chain lists a
 * control's containers from the outside in, and ChainReadsBefore compares two such chains at the
 * first place where they differ. TabOrderFaults only reports where the present order goes against
 * that comparison, while PutTabOrderInReadingOrder writes new tab indexes from it.
 */
#include "ui/TabOrder.h"

#include <algorithm>

#include "ui/Control.h"
#include "ui/Form.h"

namespace plz::ui {

namespace {

// The chain of containers from the form down to the control itself.
std::vector<const Control*> Chain(const Control& c) {
  std::vector<const Control*> chain;
  for (const Control* k = &c; k != nullptr; k = k->Common().Container) chain.push_back(k);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool IsTextBox(const Control& c) { return c.Type() == ControlType::TextBox; }

bool ChainReadsBefore(const std::vector<const Control*>& cb, const std::vector<const Control*>& ca) {
  std::size_t level = 0;
  while (level < cb.size() && level < ca.size() && cb[level] == ca[level]) ++level;
  // One inside the other: the container reads first.
  if (level == cb.size()) return true;
  if (level == ca.size()) return false;
  const Rect& gb = cb[level]->Common().Geometry;
  const Rect& ga = ca[level]->Common().Geometry;
  // With b at top 0 and height 20, its middle is 10: an a at top 15 lies below it, while one at
  // top 5 is on the same line and Left decides.
  const bool bAbove = gb.Top + gb.Height / 2 < ga.Top;
  const bool aAbove = ga.Top + ga.Height / 2 < gb.Top;
  if (bAbove != aAbove) return bAbove;
  return gb.Left < ga.Left;
}

}  // namespace

bool ReadsBefore(const Control& b, const Control& a) { return ChainReadsBefore(Chain(b), Chain(a)); }

std::vector<std::string> TabOrderFaults(const Form& form) {
  std::vector<std::string> faults;
  const std::vector<Control*> order = form.TabOrder();
  const Control* box = nullptr;         // the last text box reached
  std::vector<const Control*> between;  // the buttons reached since
  for (const Control* c : order) {
    // Buttons reached before the first text box are not collected.
    if (c->Type() == ControlType::CommandButton && box != nullptr) between.push_back(c);
    if (!IsTextBox(*c)) continue;
    if (box != nullptr) {
      if (ReadsBefore(*c, *box)) {
        faults.push_back(form.Name() + "." + c->FullName() + ": Tab from " + box->FullName() +
                         " reaches it, but it reads before that box");
      }
      for (const Control* button : between) {
        if (ReadsBefore(*box, *button) && ReadsBefore(*c, *button)) {
          faults.push_back(form.Name() + "." + button->FullName() + ": Tab from " + box->FullName() +
                           " reaches it before " + c->FullName());
        }
      }
    }
    // Each button is judged only against the boxes right before and after it in tab order; those
    // after the last box are never reported.
    between.clear();
    box = c;
  }
  return faults;
}

void PutTabOrderInReadingOrder(Form& form) {
  // Each control's chain of containers is worked out once: the insertion below compares every
  // pair.
  struct Placed {
    Control* C;
    std::vector<const Control*> Chain;
  };
  std::vector<Placed> order;
  for (Control* c : form.Controls()) {
    if (!c->Focusable()) continue;
    std::vector<const Control*> chain = Chain(*c);
    // Staggered controls can read before one another in a circle, which std::sort does not allow
    // in a comparison; inserting one by one still ends in a definite order.
    auto at = std::find_if(order.begin(), order.end(),
                           [&chain](const Placed& placed) { return ChainReadsBefore(chain, placed.Chain); });
    order.insert(at, Placed{c, std::move(chain)});
  }
  for (std::size_t k = 0; k < order.size(); ++k) order[k].C->SetTabIndex(static_cast<int>(k));
}

}  // namespace plz::ui
