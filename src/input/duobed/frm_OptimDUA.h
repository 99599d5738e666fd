#pragma once
#include <cstdint>

#include "input/duobed/DuoBedTrialForm.h"

namespace plz::input {

// The assisted-design window of the WBA + SBA pair: the anion counterpart of Frm_OptimDUC, with
// the organic and silica loads of both resins; before it accepts a trial, OK checks the overall
// capacity, the organic loads, the NaOH-to-silica ratio and the regeneration ratio.
class frm_OptimDUA : public DuoBedTrialForm {
 public:
  frm_OptimDUA(ui::Ui& ui, const shell::WindowContext& context);

  // 1 organic loads, 2 silica: the anion warning window; -1 when the engineer keeps the design.
  std::int16_t OutOfRange(std::int16_t kind);

  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 1, 1);  // the instruction
  ui::Label& Label1 = Add<ui::Label>("Label1");                               // "Optimum"
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 20);

 protected:
  void CheckRanges() override;
  void CmdOk_Click() override;
  void FillGuidelines() override;

 private:
  void Form_Load();
};

}  // namespace plz::input
