#pragma once
#include "results/Frm_ReSultShow.h"
#include "results/Frm_ResultDesiGn.h"
#include "results/PerformanceResults.h"
#include "shell/WindowContext.h"

namespace plz::results {

// The performance and mechanical results of a demineralisation line, registered once with the
// forms layer; the application object owns one and joins the overview's Next to it.
class DesignResultWindows {
 public:
  DesignResultWindows(const shell::WindowContext& context, Frm_ReSultShow& overview);
  DesignResultWindows(const DesignResultWindows&) = delete;
  DesignResultWindows& operator=(const DesignResultWindows&) = delete;

  Frm_ResultDesiGn& Performance() { return performance_; }
  PerformanceResults& PerformanceFill() { return fill_; }

 private:
  // The overview's part of the hand-over to the fill.
  class OverviewSide final : public OverviewHandOver {
   public:
    explicit OverviewSide(Frm_ReSultShow& window) : window_(window) {}
    void ClosePopups() override;
    void Unload() override;

   private:
    Frm_ReSultShow& window_;
  };

  Frm_ResultDesiGn& performance_;
  OverviewSide overview_;
  PerformanceResults fill_;
};

}  // namespace plz::results
