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

  // The mechanical window as the fill paints it.
  class SizeSide final : public SizeWindow {
   public:
    explicit SizeSide(Frm_ReSultSize& window) : window_(window) {}
    core::SkipLog& Skips() override { return window_.Skips(); }
    const std::string& Cell(int index) override { return window_.Cell(index); }
    const MechanicalSheet& Sheet() override { return window_.Sheet(); }
    void SetCell(int cell, const std::string& text) override { window_.SetCell(cell, text); }
    void SetName(int line, const std::string& text) override { window_.SetName(line, text); }
    void SetUnit(int row, const std::string& text) override { window_.SetUnit(row, text); }
    void ClearCells() override { window_.ClearCells(); }
    ui::Label& CellLabel(int cell) override { return window_.Label16(cell); }
    void ShowHeading(int column, const std::string& text) override;
    void Load() override { window_.Load(); }
    void Unload() override { window_.Unload(); }
    void Show() override { window_.Show(); }
    void Hide() override { window_.Hide(); }

   private:
    Frm_ReSultSize& window_;
  };

  Frm_ReSultSize& window_;
  SizeSide size_;
  PerformanceSide performance_;
  MechanicalResults fill_;
};

}  // namespace plz::results
