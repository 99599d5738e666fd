#pragma once
#include "input/duobed/DuoBedTrialForm.h"

namespace plz::input {

// The assisted-design window of the WAC + SAC pair: trials at falling WAC specific flows side by
// side; the engineer changes the safety coefficients, the regeneration ratio or the flow of a
// further trial and accepts the trial calculated last.
class Frm_OptimDUC : public DuoBedTrialForm {
 public:
  Frm_OptimDUC(ui::Ui& ui, const shell::WindowContext& context);

  void ShowOptimumPanel() override;

  ui::Label& Label1 = Add<ui::Label>("Label1");    // "Safety coeff. SAC"
  ui::Label& Label2 = Add<ui::Label>("Label2");    // " WAC"
  ui::Label& Label3 = Add<ui::Label>("Label3");    // "Reg.ratio %"
  ui::Label& Label8 = Add<ui::Label>("Label8");    // "  Overall efficiency"
  ui::Label& Label9 = Add<ui::Label>("Label9");    // the instruction
  ui::Label& Label10 = Add<ui::Label>("Label10");  // "Optimum"
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 15);

 protected:
  void CheckRanges() override;
  void CmdOk_Click() override;
  void FillGuidelines() override;

 private:
  void Form_Load();
};

}  // namespace plz::input
