#pragma once
#include "input/duobed/ExistingDuoBedForm.h"

namespace plz::input {

// The assisted design of a WBA + SBA pair on given vessels: the FMA end point, the WBA share of a
// layered bed, the safety coefficients, the ratio or the caustic and the dump step of a trial;
// Continue accepts the trial after the ratio, organics and NaOH-to-silica checks.
class Frm_OptimDUArvp : public ExistingDuoBedForm {
 public:
  Frm_OptimDUArvp(ui::Ui& ui, const shell::WindowContext& context);

  void SetCationThroughput(const std::string& text) override { Label2.SetCaption(text); }
  // 1 organic load, 2 NaOH-to-silica: -1 when the engineer keeps the design, 0 to correct it.
  std::int16_t OutOfRange(std::int16_t kind);

  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 15);    // units
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 15);    // results
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 15);  // optimum
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 2, 8);   // guideline limits
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 4);   // guideline captions
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");                                  // the table
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");                                  // guidelines
  ui::Label& Label10 = Add<ui::Label>("Label10");                                // "Cation exchanger(s)"
  ui::Label& Label5 = Add<ui::Label>("Label5");                                  // "Potential gross throughput"
  ui::Label& Label2 = Add<ui::Label>("Label2");                                  // the cation throughput
  ui::Label& Label3 = Add<ui::Label>("Label3");                                  // its unit
  ui::Label& Label16 = Add<ui::Label>("Label16");                                // "Plenzo' Optimum"

 protected:
  bool CmdCalc_Click() override;
  void CmdContinue_Click() override;
  void FillGuidelines() override;
  ui::Frame& GuidelinePanel() override { return Frame1; }
  double SolutionStrength() const override { return state_.RegenInput.NaohStrength; }

 private:
  void Form_Load();
  bool Layered() const;
  bool CheckDuaRvpInputs();
};

}  // namespace plz::input
