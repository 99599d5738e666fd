#pragma once
#include <filesystem>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "shell/MessageRoutine.h"
#include "tools/converter/Frm_UnitConverTer.h"
#include "tools/toolkit/Frm_ToolKit.h"
#include "tools/vessel/Frm_CalcAid.h"
#include "ui/Ui.h"

namespace plz::tools {

// The stand-alone tool windows, registered once with the forms layer. The application object
// owns one; the menu commands and the tools window open the windows through it.
class ToolWindows {
 public:
  // pictureFolder: the shipped pictures of the tools window; empty for none.
  ToolWindows(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
              const std::filesystem::path& pictureFolder = {});
  ToolWindows(const ToolWindows&) = delete;
  ToolWindows& operator=(const ToolWindows&) = delete;

  Frm_UnitConverTer& UnitConverter() { return converter_; }
  Frm_CalcAid& VesselCalculator() { return calcAid_; }
  Frm_ToolKit& ToolKit() { return toolKit_; }

  // Opens the window afresh and not modal: an open copy is closed first, so it starts from its
  // initial state.
  void ShowUnitConverter();
  void ShowVesselCalculator();
  // The tools window, not modal; an open one comes to the front as it is.
  void ShowToolKit();

 private:
  Frm_UnitConverTer& converter_;
  Frm_CalcAid& calcAid_;
  Frm_ToolKit& toolKit_;
};

}  // namespace plz::tools
