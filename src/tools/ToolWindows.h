#pragma once
#include "core/DesignState.h"
#include "shell/MessageRoutine.h"
#include "tools/converter/Frm_UnitConverTer.h"
#include "tools/vessel/Frm_CalcAid.h"
#include "ui/Ui.h"

namespace plz::tools {

// The stand-alone tool windows, registered once with the forms layer. The application object
// owns one; the menu commands and the tools window open the windows through it.
class ToolWindows {
 public:
  ToolWindows(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages);
  ToolWindows(const ToolWindows&) = delete;
  ToolWindows& operator=(const ToolWindows&) = delete;

  Frm_UnitConverTer& UnitConverter() { return converter_; }
  Frm_CalcAid& VesselCalculator() { return calcAid_; }

  // Opens the window afresh and not modal: an open copy is closed first, so it starts from its
  // initial state.
  void ShowUnitConverter();
  void ShowVesselCalculator();

 private:
  Frm_UnitConverTer& converter_;
  Frm_CalcAid& calcAid_;
};

}  // namespace plz::tools
