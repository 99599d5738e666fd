#pragma once
#include "core/DesignState.h"
#include "results/OutletEstimates.h"
#include "shell/WindowContext.h"
#include "water/OutletQualityPopup.h"

namespace plz::results {

// Filling the outlet-quality pop-up from the layout overview: the average quality in the
// treated-water tank and, for a demineralisation line, the estimates at the sample point behind
// the anion side. The fill writes the pop-up's sheet, never its labels; the outlet estimates keep
// their values between clicks.
class QualityEstimates {
 public:
  QualityEstimates(const shell::WindowContext& context, water::OutletQualityPopup& popup);

  water::OutletQualityPopup& Popup() { return popup_; }

  // Whether the process has an estimate for the treated-water tank, for the sample point.
  bool HasTankEstimate() const;
  bool HasSampleEstimate() const;
  // Load the pop-up, fill it and show it.
  void ShowTank();
  void ShowSamplePoint();

  OutletEstimates Estimates;

 private:
  // The tank by line: softening and dealkalisation, demineralisation.
  void FillTankSoftening(water::OutletQualitySheet& s);
  void FillTankDemineralisation(water::OutletQualitySheet& s);
  // The estimates of a demineralisation line held to their floors and against the requirement.
  void CheckTankDemineralisation(water::OutletQualitySheet& s, float silicaFloor);
  // A WAC or SAC polishing stage behind the line.
  void FillTankPolishingStage(water::OutletQualitySheet& s, float silicaFloor);

  const shell::WindowContext context_;
  core::DesignState& state_;
  water::OutletQualityPopup& popup_;
};

}  // namespace plz::results
