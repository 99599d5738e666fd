/*
 * Places two images of 2400 by 3600 side by side and routes clicks on the form and on both images
 * to Unload.
 */
#include "shell/Frm_ShowVessel.h"

#include "shell/FormNames.h"

namespace plz::shell {

Frm_ShowVessel::Frm_ShowVessel(ui::Ui& ui) : Form(ui, form::Frm_ShowVessel) {
  SetCaption("Selection");
  SetBorderStyle(4);
  SetClientSize(4800, 3600);
  Image1(0).Move(0, 0, 2400, 3600);
  Image1(1).Move(2400, 0, 2400, 3600);
  On().Click = [this] { Unload(); };
  Image1.On().Click = [this](int) { Unload(); };
}

}  // namespace plz::shell
