#pragma once
#include <cstdint>
#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/PolishInputs.h"
#include "design/ResinSlots.h"
#include "input/PolishChoiceLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"

namespace plz::input {

// The polishing stage window: the polishing resin pair or ready-to-use mixed bed, the scavenger
// of a working mixed bed, the delivered ionic forms, the mixed-bed regeneration mode, the buffer
// beads and the maximum design flow; for condensate polishing also the layout, the regeneration
// place and system, the run times and the maximum design velocity. Continue starts the
// calculation or goes on to the existing-plant description.
class Frm_ChoicePolish : public shell::WizardStep, public core::InputSection {
 public:
  Frm_ChoicePolish(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                   design::ResinSlots& slots, shell::WindowServices& services, PolishChoiceHooks& hooks);

  void CmdContinue_Click();
  void CmdBack_Click();
  // Creates the mixed-bed model of the selected pair and fills the design flow and the forms.
  void ShowPolisherDesignFlow();

  // The lists and options as they stand, for ReadProcessChoices.
  PolishChoices Choices() const;

  bool SnapshotWanted() override;
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;
  // The boxes as the input book's record (loading the window first), the record shown in the
  // boxes as the engineer would set them, and the record from the lines WriteSnapshot wrote.
  core::PolishInputs Inputs();
  void ShowInputs(const core::PolishInputs& record);
  core::PolishInputs SnapshotInputs(core::SnapshotReader in) const;

  double Value(int box) const { return core::ParseNumber(Text1(box).Text(), Separators()); }

  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");

  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ListBox& LstSAC = Add<ui::ListBox>("LstSAC");
  ui::ListBox& LstSBA = Add<ui::ListBox>("LstSBA");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::ControlArray<ui::Frame>& Frame1 = AddArray<ui::Frame>("Frame1", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 1);

  ui::Frame& Frame7 = Add<ui::Frame>("Frame7");
  ui::ListBox& LstMBready = Add<ui::ListBox>("LstMBready");
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 1);
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 1);

  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ListBox& LstScav = Add<ui::ListBox>("LstScav");
  ui::CheckBox& Check2 = Add<ui::CheckBox>("Check2");

  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::OptionButton>& Option6 = AddArray<ui::OptionButton>("Option6", 0, 3);

  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ListBox& LstVesCond = Add<ui::ListBox>("LstVesCond");
  ui::ControlArray<ui::OptionButton>& Option8 = AddArray<ui::OptionButton>("Option8", 0, 1);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 3);
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 9);

  ui::Frame& Frame8 = Add<ui::Frame>("Frame8");
  ui::ControlArray<ui::OptionButton>& OptReg = AddArray<ui::OptionButton>("OptReg", 1, 5);
  ui::CheckBox& Check3 = Add<ui::CheckBox>("Check3");

  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");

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
  void EnableSteps();
  void LstSAC_Click();
  void LstSBA_Click();
  void LstMBready_Click();
  void LstVesCond_Click();
  void Option8_Click();
  void Text1_Change();
  // Selects the entry of the other list of the pair, without running its click.
  void Pair(ui::ListBox& to, int position);

  bool Condensate() const { return state_.RunState.ProcessCode == core::process::CondensatePolishing; }
  bool ReadyToUse() const { return core::IsSet(state_.PlantConfig.ReadyToUse); }
  bool NewPlant() const { return state_.RunState.DesignType == core::design_type::NewPlant; }
  bool InSitu() const { return Option8(1).Value(); }
  bool Numeric(int box) const { return core::IsPlainNumber(Text1(box).Text(), Separators()); }
  void FocusBox(int box);
  void SelectAll(int box);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  design::ResinSlots& slots_;
  shell::WindowServices& services_;
  PolishChoiceHooks& hooks_;
  bool pairing_ = false;  // a pair selection is under way
};

}  // namespace plz::input
