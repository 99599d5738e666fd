#pragma once
#include "results/Frm_ReSultShow.h"
#include "results/Frm_ShtResult.h"
#include "results/QualityEstimates.h"
#include "results/VesselPopupFill.h"
#include "shell/WindowContext.h"

namespace plz::results {

// The windows of the layout overview, registered once with the forms layer, and the fills of its
// pop-ups: the overview, its vessel sheet and the vessel sheet fill, and the quality estimates
// (the quality pop-up belongs to the water windows). The application object owns one and joins
// its hooks.
class ResultWindows {
 public:
  ResultWindows(const shell::WindowContext& context, water::OutletQualityPopup& quality);
  ResultWindows(const ResultWindows&) = delete;
  ResultWindows& operator=(const ResultWindows&) = delete;

  ResultShowHooks& Hooks() { return hooks_; }
  Frm_ReSultShow& Overview() { return overview_; }
  Frm_ShtResult& Sheet() { return sheet_; }
  VesselPopupFill& VesselFill() { return vesselFill_; }
  QualityEstimates& Quality() { return quality_; }

  // The end of a calculation: clears the flow-rate warnings of the run once (not for condensate
  // polishing), builds the overview anew from the finished design state and shows it, not modal.
  void ShowResultOverview();

 private:
  core::DesignState& state_;
  core::WorkingStores& stores_;
  ResultShowHooks hooks_;
  Frm_ShtResult& sheet_;
  VesselPopupFill vesselFill_;
  QualityEstimates quality_;
  Frm_ReSultShow& overview_;
};

}  // namespace plz::results
