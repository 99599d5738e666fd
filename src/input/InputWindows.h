#pragma once
#include <string>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/StandardVessels.h"
#include "core/WorkingStores.h"
#include "input/Frm_CusTomDia.h"
#include "input/Frm_CusTomLine.h"
#include "input/Frm_DefaultValue.h"
#include "input/Frm_ExtVesselSize.h"
#include "input/Frm_InPutParam.h"
#include "input/Frm_MaxDelTaP.h"
#include "input/InputLinks.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The custom-vessel windows and the default-parameter editor, registered once with the forms
// layer, and the standard-vessel selection. The application object owns one and fills its hooks.
class InputWindows {
 public:
  explicit InputWindows(const shell::WindowContext& context);
  InputWindows(const InputWindows&) = delete;
  InputWindows& operator=(const InputWindows&) = delete;

  InputHooks& Hooks() { return hooks_; }

  Frm_MaxDelTaP& PressureDropLimits() { return maxDeltaP_; }
  Frm_CusTomDia& CustomDiameters() { return customDia_; }
  Frm_CusTomLine& CustomVesselLists() { return customLine_; }
  Frm_ExtVesselSize& ExternalVesselSizes() { return extVessels_; }
  core::StandardVesselSelection& VesselSelection() { return selection_; }
  Frm_DefaultValue& DefaultParameters() { return defaults_; }
  // The design-parameter dialog a running calculation shows for each unit design.
  Frm_InPutParam& DesignParameters() { return inPutParam_; }

  // GatherDesignInputs(GatherMode::StandardVessels) runs the standard-vessel selection.
  void ConnectVesselSelection(core::InputSections& inputs);

  // The four custom vessel list menus: "Enter", "Modif", "Edit", "Delete"; modal.
  void OpenCustomVesselList(const std::string& mode);

 private:
  InputHooks hooks_;
  shell::MessageRoutine& messages_;
  Frm_MaxDelTaP& maxDeltaP_;
  Frm_CusTomDia& customDia_;
  Frm_CusTomLine& customLine_;
  Frm_ExtVesselSize& extVessels_;
  Frm_DefaultValue& defaults_;
  Frm_InPutParam& inPutParam_;
  core::StandardVesselSelection selection_;
};

}  // namespace plz::input
