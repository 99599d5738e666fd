#pragma once
#include "design/DuoBedWindows.h"
#include "input/duobed/Frm_OptimDUC.h"
#include "input/duobed/Frm_ScanDuoBed.h"
#include "input/duobed/frm_OptimDUA.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The progress window of the duo-bed scans and the two assisted-design windows, registered once
// with the forms layer. The calculation's host hands Windows() to the train designs.
class DuoBedTrialWindows {
 public:
  explicit DuoBedTrialWindows(const shell::WindowContext& context);
  DuoBedTrialWindows(const DuoBedTrialWindows&) = delete;
  DuoBedTrialWindows& operator=(const DuoBedTrialWindows&) = delete;

  design::DuoBedWindows& Windows() { return windows_; }
  Frm_ScanDuoBed& Progress() { return progress_; }
  Frm_OptimDUC& Cation() { return cation_; }
  frm_OptimDUA& Anion() { return anion_; }

 private:
  Frm_ScanDuoBed& progress_;
  Frm_OptimDUC& cation_;
  frm_OptimDUA& anion_;
  design::DuoBedWindows windows_;
};

}  // namespace plz::input
