#pragma once
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/RegenInputs.h"
#include "input/RegenParamLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The regeneration parameters window: the acid for the cation exchangers, the caustic
// temperature, the concentrations of the four chemicals, effluent neutralisation, simultaneous
// or separate regeneration, the water for bed compaction, the rinse mode and, by process, the
// water used to regenerate a condensate polisher or the brine water of a softener. The entries
// stay in the controls until a calculation gathers them.
class Frm_ReGenPaRam : public shell::WizardStep,
                       public core::InputSection,
                       public core::InputPainter<core::RegenInputs> {
 public:
  // Boxes of Text1 and Text2.
  static constexpr int Hcl = 0, H2so4 = 1, Naoh = 2, Nacl = 3;
  static constexpr int TempC = 0, TempF = 1, Tds = 2;

  Frm_ReGenPaRam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                 const water::FeedWaterReading& feed, shell::WindowServices& services, RegenParamHooks& hooks,
                 core::InputBook& entries, const core::InputSections& inputs);
  ~Frm_ReGenPaRam() override;

  // The page of the input book: the nine option groups, then the concentration and water boxes.
  bool Loaded() const override { return ui::Form::Loaded(); }
  core::RegenInputs Read() override;
  void Put(const core::RegenInputs& record) override;
  core::RegenInputs Held() const override;

  void CmdContinue_Click();
  void CmdBack_Click();
  void PicBulb_Click();
  void LblConcChem_Click(int index);
  // Leaves the input-error flag set when a blocking check failed, after its message.
  void CheckRegenerationInputs();
  void CalcRegenerantStrengths();
  void SelectCausticByWaterTemperature();

  bool InputError() const { return inputError_; }
  // The chosen button of a group, -1 when none is.
  int AcidChoice() const { return Chosen(Option1, 2); }
  int CausticChoice() const { return Chosen(Option2, 2); }
  // The information text of the last chemical label clicked.
  const std::string& ConcentrationInfo() const { return info_; }

  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 2);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 2);
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 3);
  ui::ControlArray<ui::Label>& LblConcChem = AddArray<ui::Label>("LblConcChem", 0, 3);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::OptionButton>& Option3 = AddArray<ui::OptionButton>("Option3", 0, 1);
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::OptionButton>& Option4 = AddArray<ui::OptionButton>("Option4", 0, 1);
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::Frame& Frame7 = Add<ui::Frame>("Frame7");
  ui::Frame& Frame8 = Add<ui::Frame>("Frame8");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option5 = AddArray<ui::OptionButton>("Option5", 0, 2);
  ui::ControlArray<ui::OptionButton>& Option6 = AddArray<ui::OptionButton>("Option6", 0, 1);
  ui::Frame& Frame9 = Add<ui::Frame>("Frame9");
  ui::ControlArray<ui::OptionButton>& Option7 = AddArray<ui::OptionButton>("Option7", 0, 1);
  ui::Frame& Frame10 = Add<ui::Frame>("Frame10");
  ui::ControlArray<ui::OptionButton>& Option8 = AddArray<ui::OptionButton>("Option8", 0, 2);
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::ControlArray<ui::TextBox>& Text2 = AddArray<ui::TextBox>("Text2", 0, 2);
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 2);
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Frame& Frame11 = Add<ui::Frame>("Frame11");
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::ControlArray<ui::OptionButton>& Option9 = AddArray<ui::OptionButton>("Option9", 0, 1);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::ControlArray<ui::Label>& Label11 = AddArray<ui::Label>("Label11", 0, 1);
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 1);
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void Wire();
  void OnLoad();
  void OnActivate();
  void RegenerantChanged();
  void Option8_Click();
  void Text2_Validate(int index, bool& cancel);
  void Text2_LostFocus(int index);
  void ShowConcentrationInfo();

  // Whether the window passes itself on load: ready-to-use resins on a working mixed bed or
  // DI-water polishing.
  bool PassesThrough() const;
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  double Number(const std::string& text) const { return core::ParseNumber(text, Separators()); }
  double Concentration(int box) const { return Number(Text1(box).Text()); }
  double Water(int box) const { return Number(Text2(box).Text()); }
  // Not empty and not a number, or a short text with the other decimal separator.
  bool Refused(const std::string& text) const;
  std::string Whole(double value) const { return core::Format(value, "##0", Separators()); }
  std::string CondensateBox(int box) const;
  // The calcium share of the cations from a calcium and a divisor; nothing unless both are above 0.
  static bool Share(double calcium, double divisor, double& share);
  // Sets the acid buttons from the calcium share of the feed-water window (activation).
  void AcidByFeedWindow();
  static int Chosen(const ui::ControlArray<ui::OptionButton>& group, int last);
  void Choose(ui::ControlArray<ui::OptionButton>& group, int index);
  void FocusBox(ui::TextBox& box);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  const water::FeedWaterReading& feed_;
  shell::WindowServices& services_;
  RegenParamHooks& hooks_;
  core::InputBook& entries_;
  const core::InputSections& inputs_;
  bool inputError_ = false;
  std::string info_;
};

}  // namespace plz::input
