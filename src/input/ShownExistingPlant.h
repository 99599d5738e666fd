#pragma once
#include "ui/Ui.h"

namespace plz::input {

// The existing-plant description as the prints meet it: whether a top-distributor box of any
// vessel column is ticked. False while the window is not loaded or not part of the program.
bool TopDistributorTicked(const ui::Ui& ui);

}  // namespace plz::input
