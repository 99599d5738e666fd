#pragma once
#include "results/Frm_ReSultShow.h"
#include "results/Frm_ShtResult.h"
#include "shell/WindowContext.h"

namespace plz::water {
class Frm_DIoutIX;
}  // namespace plz::water

namespace plz::results {

// The windows of the layout overview, registered once with the forms layer: the overview and
// its vessel sheet (the quality pop-up belongs to the water windows). The application object
// owns one and joins its hooks.
class ResultWindows {
 public:
  ResultWindows(const shell::WindowContext& context, water::Frm_DIoutIX& quality);
  ResultWindows(const ResultWindows&) = delete;
  ResultWindows& operator=(const ResultWindows&) = delete;

  ResultShowHooks& Hooks() { return hooks_; }
  Frm_ReSultShow& Overview() { return overview_; }
  Frm_ShtResult& Sheet() { return sheet_; }

  // The end of a calculation: clears the flow-rate warnings of the run once (not for condensate
  // polishing), builds the overview anew from the finished design state and shows it, not modal.
  void ShowResultOverview();

 private:
  core::DesignState& state_;
  core::WorkingStores& stores_;
  ResultShowHooks hooks_;
  Frm_ShtResult& sheet_;
  Frm_ReSultShow& overview_;
};

}  // namespace plz::results
