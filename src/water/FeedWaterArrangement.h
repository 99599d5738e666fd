#pragma once
#include "ui/Ui.h"

namespace plz::water {

// The feed-water window loaded (not shown) and arranged for boron removal, for the windows of
// other areas that start a boron project. Nothing while the window is not part of the program.
void ArrangeFeedWaterForBoron(ui::Ui& ui);

}  // namespace plz::water
