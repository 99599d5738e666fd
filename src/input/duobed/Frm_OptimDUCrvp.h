#pragma once
#include "input/duobed/ExistingDuoBedForm.h"

namespace plz::input {

// The assisted design of a WAC + SAC pair on given vessels: the alkalinity end point, the WAC
// share of a layered bed, the safety coefficients, the ratio or the acid of a trial; Continue
// accepts every trial.
class Frm_OptimDUCrvp : public ExistingDuoBedForm {
 public:
  Frm_OptimDUCrvp(ui::Ui& ui, const shell::WindowContext& context);

  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 11);  // units
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 6);   // results
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 9);   // optimum
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 2, 8);
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 1);
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // the table
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");  // guidelines
  ui::Label& Label7 = Add<ui::Label>("Label7");  // "Plenzo' optimum"
  ui::Label& Label8 = Add<ui::Label>("Label8");  // "* As CaCO3"

 protected:
  bool CmdCalc_Click() override;
  void CmdContinue_Click() override;
  void FillGuidelines() override;
  ui::Frame& GuidelinePanel() override { return Frame4; }
  double SolutionStrength() const override { return state_.RegenInput.AcidStrength; }

 private:
  void Form_Load();
  bool Layered() const;
  bool CheckDucRvpInputs();
};

}  // namespace plz::input
