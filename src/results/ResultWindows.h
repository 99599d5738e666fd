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
  ui::Ui& ui_;
  // The vessel pop-up as its fill lays it out.
  class PopupSide final : public VesselPopupWindow {
   public:
    explicit PopupSide(Frm_ShtResult& window) : window_(window) {}
    void Load() override { window_.Load(); }
    void Unload() override { window_.Unload(); }
    void Show() override { window_.Show(); }
    void SetCellColour(int cell, ui::Colour colour) override { window_.Label3(cell).SetForeColor(colour); }
    void ShowCell(int cell, bool shown) override { window_.Label3(cell).SetVisible(shown); }
    void ShowNozzlePlateCaption(bool shown) override { window_.Label1(5).SetVisible(shown); }
    void ShowDegasifierRows(bool shown) override { window_.Frame2.SetVisible(shown); }
    void SetWidth(int width) override { window_.SetWidth(width); }
    void SetHeight(int height) override { window_.SetHeight(height); }

   private:
    Frm_ShtResult& window_;
  };

  core::DesignState& state_;
  core::WorkingStores& stores_;
  ResultShowHooks hooks_;
  Frm_ShtResult& sheet_;
  PopupSide popupSide_;
  VesselPopupFill vesselFill_;
  QualityEstimates quality_;
  Frm_ReSultShow& overview_;
};

}  // namespace plz::results
