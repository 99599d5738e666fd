#pragma once
#include <string>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "design/ResinSlots.h"
#include "input/Frm_PlantParam.h"
#include "input/PlantParamLinks.h"
#include "shell/Frm_YesNo.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The plant capacity window, registered once with the forms layer and as the snapshot section
// of its step. The window keeps a reference to the hooks: the object lives as long as the
// program runs it.
class PlantParam {
 public:
  PlantParam(const shell::WindowContext& context, const water::FeedWaterReading& feed);
  PlantParam(const PlantParam&) = delete;
  PlantParam& operator=(const PlantParam&) = delete;
  ~PlantParam();

  Frm_PlantParam& Window() const { return window_; }
  PlantParamHooks& Hooks() { return hooks_; }

  // Other windows read its boxes through input::PlantInputsReading.

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }

 private:
  core::InputSections& inputs_;
  PlantParamHooks hooks_;
  Frm_PlantParam& window_;
};

}  // namespace plz::input
