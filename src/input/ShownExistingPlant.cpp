/*
 * Finds the existing-plant form by name and looks through its check boxes, one for each column,
 * without loading a window that is not open.
 */
#include "input/ShownExistingPlant.h"

#include "input/Frm_FeedDaTaRvp.h"
#include "shell/FormNames.h"

namespace plz::input {

bool TopDistributorTicked(const ui::Ui& ui) {
  const auto* form = dynamic_cast<const Frm_FeedDaTaRvp*>(ui.FindForm(shell::form::Frm_FeedDaTaRvp));
  if (form == nullptr || !form->Loaded()) return false;
  bool ticked = false;
  for (int i = 0; i < Frm_FeedDaTaRvp::kColumns; ++i) {
    if (form->Check1(i).Value() == 1) ticked = true;
  }
  return ticked;
}

}  // namespace plz::input
