#pragma once
#include "results/Frm_ReSultSize.h"
#include "results/Frm_ResultDesiGn.h"
#include "results/MechanicalResults.h"
#include "shell/WindowContext.h"

namespace plz::results {

// The mechanical results window of a demineralisation line and its fill, registered once with
// the forms layer; the application object owns one and joins it to the performance results.
class MechanicalResultWindows {
 public:
  MechanicalResultWindows(const shell::WindowContext& context, Frm_ResultDesiGn& performance);
  MechanicalResultWindows(const MechanicalResultWindows&) = delete;
  MechanicalResultWindows& operator=(const MechanicalResultWindows&) = delete;

  Frm_ReSultSize& Window() { return window_; }
  MechanicalResults& Fill() { return fill_; }

 private:
  // The performance window's part of the hand-over to the fill.
  class PerformanceSide final : public PerformanceHandOver {
   public:
    explicit PerformanceSide(Frm_ResultDesiGn& window) : window_(window) {}
    void CloseTuning() override;
    void Leave() override;
    void Hide() override;
    std::optional<std::string> Heading(int column) override;

   private:
    Frm_ResultDesiGn& window_;
  };

  Frm_ReSultSize& window_;
  PerformanceSide performance_;
  MechanicalResults fill_;
};

}  // namespace plz::results
