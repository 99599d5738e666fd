#pragma once
#include "design/DuoBedWindows.h"
#include "input/duobed/Frm_OptimDUArvp.h"
#include "input/duobed/Frm_OptimDUC.h"
#include "input/duobed/Frm_OptimDUCrvp.h"
#include "input/duobed/Frm_ScanDuoBed.h"
#include "input/duobed/frm_OptimDUA.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The progress window of the duo-bed scans and the assisted-design windows (new plant and given
// vessels), registered once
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
  Frm_OptimDUCrvp& ExistingCation() { return existingCation_; }
  Frm_OptimDUArvp& ExistingAnion() { return existingAnion_; }

 private:
  Frm_ScanDuoBed& progress_;
  Frm_OptimDUC& cation_;
  frm_OptimDUA& anion_;
  Frm_OptimDUCrvp& existingCation_;
  Frm_OptimDUArvp& existingAnion_;
  design::DuoBedWindows windows_;
};

}  // namespace plz::input
