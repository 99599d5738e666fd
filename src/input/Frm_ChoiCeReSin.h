#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/ResinInputs.h"
#include "input/ResinChoiceLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The resin selection window: the catalogue grade of each exchanger of the chosen layout and the
// ionic forms in which the SAC and SBA grades are delivered. Its Continue checks the grades
// against the feed water and the caustic temperature and ends the input sequence.
class Frm_ChoiCeReSin : public shell::WizardStep,
                        public core::InputSection,
                        public core::InputPainter<core::ResinInputs> {
 public:
  Frm_ChoiCeReSin(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                  const water::FeedWaterReading& feed, shell::WindowServices& services, ResinChoiceHooks& hooks,
                  core::InputBook& entries, const core::InputSections& inputs);
  ~Frm_ChoiCeReSin() override;

  // The page of the input book: the five lists, then the two ionic forms.
  bool Loaded() const override { return ui::Form::Loaded(); }
  core::ResinInputs Read() override;
  void Put(const core::ResinInputs& record) override;
  core::ResinInputs Held() const override;

  void CmdContinue_Click();
  void CmdBack_Click();
  // Fills the lists from the catalogue rules and preselects the usual grades.
  void FillResinLists();

  // Makes the first entry with exactly this text the selected one; false when there is none.
  static bool SelectText(ui::ListBox& list, std::string_view text);
  bool Type2SbaSelected() const;

  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ListBox& LstSAC = Add<ui::ListBox>("LstSAC");
  ui::ListBox& LstWAC = Add<ui::ListBox>("LstWAC");
  ui::ListBox& LstSBA = Add<ui::ListBox>("LstSBA");
  ui::ListBox& LstWBA = Add<ui::ListBox>("LstWBA");
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 3);
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::OptionButton>& option1 = AddArray<ui::OptionButton>("option1", 0, 1);
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::OptionButton>& option2 = AddArray<ui::OptionButton>("option2", 0, 1);
  ui::ControlArray<ui::CheckBox>& Check2 = AddArray<ui::CheckBox>("Check2", 0, 2);
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ListBox& LstSCAV = Add<ui::ListBox>("LstSCAV");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::CommandButton& CmdOrgInfo = Add<ui::CommandButton>("CmdOrgInfo");
  ui::CommandButton& CmdLegal = Add<ui::CommandButton>("CmdLegal");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");

  // Set only by Back around its own unload.
  bool UnloadAllowed = false;

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void Wire();
  void OnLoad();
  void OnActivate();
  void OnUnload(bool& cancel);
  void LstSAC_Click();
  void LstSBA_Click();
  void Check2_Click(int index);
  void ShowResinHelp(int topic);
  void FillNitrateList();
  void SelectNitrateDefault();
  void ApplyAvailability();
  void SacCorrection();
  void SbaCorrections();
  bool CheckSelections();
  void GoOn();

  void ReadChoices();
  bool SaidNo() const { return messages_.TheMessage().Answered(ui::mb::No); }
  double Feed(FeedValue value) const;
  // The feed-water window shows ions in meq/l, in US units in ppm as CaCO3.
  double IonDivisor() const { return core::IsSet(state_.UnitSystem.Metric) ? 1.0 : 50.0; }
  static void RemoveText(ui::ListBox& list, std::string_view text);
  static void RemoveStrativ(ui::ListBox& list);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  const water::FeedWaterReading& feed_;
  shell::WindowServices& services_;
  ResinChoiceHooks& hooks_;
  core::InputBook& entries_;
  const core::InputSections& inputs_;
};

}  // namespace plz::input
