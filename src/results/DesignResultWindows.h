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

  // The performance window as the fill paints it.
  class PerformanceSide final : public PerformanceWindow {
   public:
    explicit PerformanceSide(Frm_ResultDesiGn& window) : window_(window) {}
    core::SkipLog& Skips() override { return window_.Skips(); }
    const std::string& Cell(int index) override { return window_.Cell(index); }
    const std::string& ResinName(int line) override { return window_.ResinName(line); }
    void SetCell(int cell, const std::string& text) override { window_.SetCell(cell, text); }
    void SetName(int line, const std::string& text) override { window_.SetName(line, text); }
    void SetBaseVolumes(const BaseVolumeRow& row) override { window_.SetBaseVolumes(row); }
    void ClearCells() override { window_.ClearCells(); }
    ui::Label& CellLabel(int cell) override { return window_.Label16(cell); }
    void ShowHeading(int column, const std::string& text) override;
    void Load() override { window_.Load(); }
    void Unload() override { window_.Unload(); }
    void Show() override { window_.Show(); }
    void Next() override { window_.Next(); }

   private:
    Frm_ResultDesiGn& window_;
  };

  Frm_ResultDesiGn& performance_;
  PerformanceSide side_;
  OverviewSide overview_;
  PerformanceResults fill_;
};

}  // namespace plz::results
