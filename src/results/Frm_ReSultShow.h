#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/GuardedStep.h"
#include "results/LayoutPlan.h"
#include "results/OverviewSheet.h"
#include "results/QualityEstimates.h"
#include "results/ResultBook.h"
#include "results/ResultsLinks.h"
#include "results/VesselPopupFill.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The layout overview, the first window of the result chain: the plant as a row of vessel
// pictures between the feed-water and the treated-water tank, with the water flowing along the
// pipe. A picture opens its vessel sheet (VesselPopupFill); the treated-water tank and the sample
// point open the quality estimates (QualityEstimates). The window shows its sheet (the slots,
// the feed tank, the sample point's vessel), which its load fills from the layout plan;
// everything else reads the sheet.
class Frm_ReSultShow : public ui::Form {
 public:
  Frm_ReSultShow(ui::Ui& ui, const shell::WindowContext& context, VesselPopupFill& vessels, QualityEstimates& quality,
                 ResultShowHooks& hooks);

  // Closes the pop-ups this window opened: the sheet, the feed-water list, the quality window.
  void ClosePopups();
  // One step of the flow animation.
  void AnimationStep();

  // The clicks that open the pop-ups.
  void ImgVessel_Click(int index);
  void LblOutTank_Click();
  void LblFeedTank_Click();
  void PicPlenzo_Click();
  void ImgSample_Click();

  // The sheet as shown; a fresh sheet while the window is not loaded.
  const OverviewSheet& Sheet() const;

  std::int16_t FlowStep = 0;
  core::Flag SheetOpened = core::FlagFalse;
  core::Flag FeedListOpened = core::FlagFalse;
  core::Flag QualityPopupOpen = core::FlagFalse;

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Shape& Shape3 = Add<ui::Shape>("Shape3");
  ui::ControlArray<ui::Image>& ImgVessel = AddArray<ui::Image>("ImgVessel", 1, 8);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 1, 8);
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 1, 8);
  ui::Image& ImgSample = Add<ui::Image>("ImgSample");
  ui::PictureBox& PicSample = Add<ui::PictureBox>("PicSample");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  ui::Label& LblFeedTank = Add<ui::Label>("LblFeedTank");
  ui::Shape& Shape2 = Add<ui::Shape>("Shape2");
  ui::Label& LblOutTank = Add<ui::Label>("LblOutTank");
  ui::ControlArray<ui::Shape>& Shape6 = AddArray<ui::Shape>("Shape6", 0, 104);
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::Line& Line2 = Add<ui::Line>("Line2");
  ui::Line& Line3 = Add<ui::Line>("Line3");
  ui::Line& Line4 = Add<ui::Line>("Line4");
  ui::Line& Line5 = Add<ui::Line>("Line5");
  ui::Line& Line9 = Add<ui::Line>("Line9");
  ui::Line& Line10 = Add<ui::Line>("Line10");
  ui::Line& Line11 = Add<ui::Line>("Line11");
  ui::Line& Line12 = Add<ui::Line>("Line12");
  ui::Line& Line13 = Add<ui::Line>("Line13");
  ui::Line& Line14 = Add<ui::Line>("Line14");
  ui::Line& Line15 = Add<ui::Line>("Line15");
  ui::Line& Line16 = Add<ui::Line>("Line16");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");

 private:
  void Design();
  void BuildLayout();
  // Writes the sheet from the plan, the pictures as `picture` finds them; gives the number of
  // slots counted.
  int Fill(const LayoutPlan& plan, const std::function<std::string(const std::string&)>& picture);
  void Paint(core::StepGuard& steps);
  void PlaceSamplePoint(int slots);
  bool SavedResultsShown() const { return hooks_.SavedResultsShown && hooks_.SavedResultsShown(); }

  const shell::WindowContext context_;
  core::DesignState& state_;
  VesselPopupFill& vessels_;
  QualityEstimates& quality_;
  ResultShowHooks& hooks_;
  PageLink<OverviewSheet, Frm_ReSultShow> page_;  // the page it paints
};

}  // namespace plz::results
