#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/Frm_DIoutIX.h"
#include "water/Frm_ExWaterQuality.h"
#include "water/Frm_FeedWaTer.h"
#include "water/Frm_WarnAnions.h"

namespace plz::water {

// The treated-water windows: the requirements window with its polishing page, the anion warning
// dialog and the outlet-quality pop-up. It registers the requirements window's snapshot section
// and the values its messages quote, and the requirements window as a step of the input road.
class TreatedWater {
 public:
  TreatedWater(const shell::WindowContext& context, Frm_FeedWaTer& feedWater);
  TreatedWater(const TreatedWater&) = delete;
  TreatedWater& operator=(const TreatedWater&) = delete;
  ~TreatedWater();

  Frm_ExWaterQuality& Requirements() const { return quality_; }
  Frm_WarnAnions& WarnAnions() const { return warnAnions_; }
  Frm_DIoutIX& OutletQuality() const { return outlet_; }

 private:
  core::DesignState& state_;
  core::InputSections& inputs_;
  shell::MessageInputs& messageInputs_;
  Frm_ExWaterQuality& quality_;
  Frm_WarnAnions& warnAnions_;
  Frm_DIoutIX& outlet_;
};

}  // namespace plz::water
