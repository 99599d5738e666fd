/*
 * Creates the duo-bed progress window and the four assisted-design windows through the forms
 * layer, then gathers their addresses in one record, so that a caller reaches every window through
 * Windows() without knowing its form class.
 */
#include "input/duobed/DuoBedTrialWindows.h"

#include "ui/Ui.h"

namespace plz::input {

DuoBedTrialWindows::DuoBedTrialWindows(const shell::WindowContext& context)
    : progress_(context.Ui.AddForm<Frm_ScanDuoBed>(context.Services, context.State.RunState)),
      cation_(context.Ui.AddForm<Frm_OptimDUC>(context)),
      anion_(context.Ui.AddForm<frm_OptimDUA>(context)),
      existingCation_(context.Ui.AddForm<Frm_OptimDUCrvp>(context)),
      existingAnion_(context.Ui.AddForm<Frm_OptimDUArvp>(context)) {
  windows_.Progress = &progress_;
  windows_.Cation = &cation_;
  windows_.Anion = &anion_;
  windows_.ExistingCation = &existingCation_;
  windows_.ExistingAnion = &existingAnion_;
}

}  // namespace plz::input
