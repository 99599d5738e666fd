#pragma once
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::input {

// The arsenic and perchlorate removal window: the feed analysis, the plant capacity and the
// vessel in place are entered on the input side; Continue lays the results frame over it and
// the window designs one adsorber (arsenic) or one resin vessel (perchlorate) itself. Nothing
// of it is saved or read by any other window.
class Frm_AsPerchlo : public ui::Form {
 public:
  Frm_AsPerchlo(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                shell::WindowServices& services);

  // Working values; they live while the window is loaded.
  double CustomDiameter = 0;  // typed diameter in the display unit (mm, ft); 0 none
  double VesselDiameter = 0;  // m or ft
  double VesselArea = 0;      // m2 or ft2
  double BedVolume = 0;       // m3
  bool PressureDropAccepted = false;
  double BedChangeDays = 0;

  // The designs and the vessel sizing.
  void CalcArsenicDesign();
  // False when the engineer stopped the project set-up and the window is unloaded.
  bool CalcPerchlorateDesign();
  void SizeAdsorberVessel();
  bool CalcAdsorberPressureDrop();
  double CalcResinPressureGradient(double velocity) const;
  void CalcExistingVessel();
  // The design of the process, never inside itself.
  void RunDesign();

  // Loop bounds of the sizing and of the lengthening of the change-out time.
  static constexpr int kMaxWidening = 2000;
  static constexpr int kMaxLengthening = 100000;

  // Input side.
  ui::ControlArray<ui::Label>& LblVal = AddArray<ui::Label>("LblVal", 0, 30);
  ui::ControlArray<ui::Label>& LblInput = AddArray<ui::Label>("LblInput", 0, 35);
  ui::ControlArray<ui::Label>& LbsInput = AddArray<ui::Label>("LbsInput", 11, 11);
  ui::ControlArray<ui::Label>& LblUnit = AddArray<ui::Label>("LblUnit", 0, 36);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 11);
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
  ui::CheckBox& ChkThgals = Add<ui::CheckBox>("ChkThgals");

  // Results frame.
  ui::Frame& FrResult = Add<ui::Frame>("FrResult");
  ui::ControlArray<ui::TextBox>& TxtCalc = AddArray<ui::TextBox>("TxtCalc", 0, 2);
  ui::ControlArray<ui::Label>& LblCalc = AddArray<ui::Label>("LblCalc", 0, 21);
  ui::ControlArray<ui::Label>& LblResult = AddArray<ui::Label>("LblResult", 0, 12);
  ui::ControlArray<ui::Label>& LbResult = AddArray<ui::Label>("LbResult", 0, 0);
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");

  ui::TextBox& TxtFeed = Add<ui::TextBox>("TxtFeed");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void DesignResults();
  void Wire();
  void Form_Load();
  void Form_Activate();
  void LblVal_Click(int index);
  void OpenEditor(int index);
  void TxtFeed_Change();
  void TxtFeed_Validate(bool& cancel);
  void CmdContinue_Click();
  void CmdBack_Click();
  void LblCalc_Click(int index);
  void TxtCalc_Change(int index);
  void ChkThgals_Click();
  void PicBulb_Click();
  // The cell under the editor; -1 when none lies there.
  int CellUnderEditor() const;
  bool ResultsMode() const { return FrResult.Visible(); }
  // Shows or hides the results frame, which lies over the input area: the input controls under it
  // go while it is shown, so that neither a click nor Tab reaches them, and come back as they were.
  void ShowResults(bool shown);
  bool Arsenic() const;
  bool NewPlant() const;
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  // Widens VesselDiameter by the step of its band.
  void WidenDiameter();
  // Refuses an input of the perchlorate design that leaves it without a volume or a run.
  bool PerchlorateInputsUsable();

  core::NumberSeparators Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }
  double Val(int i) const { return core::ParseNumber(LblVal(i).Caption(), Seps()); }
  double Calc(int i) const { return core::ParseNumber(LblCalc(i).Caption(), Seps()); }
  double Num(const std::string& text) const { return core::ParseNumber(text, Seps()); }
  std::string Fmt(double value, const char* pattern) const { return core::Format(value, pattern, Seps()); }
  std::string Plain(double value) const { return core::DoubleText(value, Seps()); }
  void Say(int message);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  bool designing_ = false;
  int designRuns_ = 0;
  std::vector<ui::Control*> underResults_;  // the input controls the results frame hid
};

}  // namespace plz::input
