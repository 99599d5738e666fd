#pragma once
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The navigation window: a narrow tool window beside the project windows with one button per
// input step, result page and re-run command, on three tabs. The project commands set its
// handlers; other windows enable and disable its buttons.
class Frm_Navigate : public ui::Form {
 public:
  static constexpr int kButtons = 25;

  explicit Frm_Navigate(ui::Ui& ui);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", {0});
  ui::Label& LblHelp = Add<ui::Label>("LblHelp");
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  ui::ControlArray<ui::CommandButton>& CmdNavig = AddArray<ui::CommandButton>("CmdNavig", 0, kButtons - 1);
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  ui::Shape& Shape2 = Add<ui::Shape>("Shape2");
  ui::Shape& Shape3 = Add<ui::Shape>("Shape3");
  ui::Shape& Shape5 = Add<ui::Shape>("Shape5");
  ui::Shape& Shape6 = Add<ui::Shape>("Shape6");

  // The tooltip of the tab control names the selected tab.
  void RefreshTabToolTip();
};

}  // namespace plz::shell
