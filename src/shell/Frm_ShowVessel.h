#pragma once
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The picture window: the window that opens it loads the pictures, sizes and places it; a click
// on the window or on either picture closes it.
class Frm_ShowVessel : public ui::Form {
 public:
  explicit Frm_ShowVessel(ui::Ui& ui);

  ui::ControlArray<ui::Image>& Image1 = AddArray<ui::Image>("Image1", 0, 1);
};

}  // namespace plz::shell
