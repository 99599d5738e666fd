#pragma once
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "cost/CostComparison.h"
#include "cost/CostEvaluation.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::cost {

// Kilograms as 100 % (pounds in US units) in a solution volume of litres (US gallons) whose
// strength is in g/l.
double SolutionToMass(double volume, double strength, const core::UnitSystem& units);

// Whether a concentration typed for a regenerant is within its limits: acids from 10 % to 40 %
// (HCl) or 98 % (H2SO4); NaOH from 10 % to 50 %, or 100 % for solid caustic, which no solution
// volume can be given for.
bool AcidConcentrationAccepted(bool hydrochloric, double concentration);
bool NaohConcentrationAccepted(double concentration, bool solutionGiven);

// The plant in place before a retrofit, as the engineer describes it for the cost comparison:
// plant size, the chemicals, service waters and duration of one regeneration, the resin volumes
// per line with the ionic form they were reported in, and the vessels of the layout. Never
// modal; its Ok hides it with its entries and starts the comparison, which reads them.
class Frm_InFoExist : public ui::Form {
 public:
  static constexpr int PlantSizeHelpTopic = 329;
  static constexpr int BoxCount = 18;

  Frm_InFoExist(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval);

  // Ok starts the comparison with the plant in place; Cancel ends the retrofit sequence and
  // hands the picking back as a cancelled file pick does.
  std::function<void()> RunCostComparison;
  std::function<void()> CancelPicking;

  // The figures the comparison takes from the window, as Ok left them.
  RetrofitFigures Figures() const;

  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 9);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, BoxCount - 1);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", {2, 3, 4, 5, 9});
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 1);
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::ControlArray<ui::Frame>& Frame2 = AddArray<ui::Frame>("Frame2", 0, 3);
  ui::OptionButton& Option2 = Add<ui::OptionButton>("Option2");
  ui::ControlArray<ui::OptionButton>& Option3 = AddArray<ui::OptionButton>("Option3", 0, 1);
  ui::OptionButton& Option4 = Add<ui::OptionButton>("Option4");
  ui::ControlArray<ui::OptionButton>& Option5 = AddArray<ui::OptionButton>("Option5", 0, 1);
  // The reference volumes per line (WAC H-form, SAC Na-form, WBA free base, SBA Cl-form).
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 3);
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::ListBox& List1 = Add<ui::ListBox>("List1");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");

  void CmdContinue_Click();
  void CmdCancel_Click();

 private:
  void FormLoad();
  void Text1_LostFocus(int box);
  void List1_LostFocus();
  void PicBulb_Click();
  void ComputeChemicalPerRegeneration();
  double Number(int box) const;
  bool PassesNumberTest(int box) const;
  // The message shown, the focus put in the box and its text selected.
  void StopAt(int box, int message);
  void Focus(int box);
  void Say(int message);
  core::NumberSeparators Separators() const;
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostEvaluation& eval_;
  bool cancelled_ = false;
  double acidStrength_ = 0;  // g/l
  double naohStrength_ = 0;
};

}  // namespace plz::cost
