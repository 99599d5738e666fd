#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/ExistingPlantInputs.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "input/ExistingPlantLinks.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"

namespace plz::input {

// The existing-plant description: the vessels and resin beds that are given instead of designed,
// one exchanger per column (0 WAC, 1 layered cation vessel, 2 SAC, 3 WBA, 4 layered anion
// vessel, 5 SBA, 6 the separate WBA of anion layout 6). The boxes are the record of the plant;
// Next checks them against their limits and the beds against their vessels, then starts the
// calculation. On custom vessels a panel picks the vessels from the chosen standard list.
class Frm_FeedDaTaRvp : public shell::WizardStep, public core::InputSection {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kHelpTopic = 350;

  Frm_FeedDaTaRvp(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                  shell::MessageInputs& messageInputs, design::ResinSlots& slots, design::DesignRecords& records,
                  shell::WindowServices& services, ExistingPlantHooks& hooks);

  // Buttons.
  void CmdNext_Click();
  void CmdBack_Click();
  void CmdClear_Click();
  void CmdUnlock_Click();
  void CmdBulb_Click();
  void CmdOkStdEq_Click();
  void Label1_Click(int index);

  // Arranges the columns for the layouts, process and design type; run on every activation.
  void SetUpPlantFrames();
  void LockVesselBoxes();
  // Highlights the swollen height of column k: the bed of that column failed a check.
  void FlagMaxHeight(int k);
  // The bed checks of Next: swollen heights, free board and minimum heights.
  void CheckExistingResinBeds();
  // The velocity through every vessel of a new plant on custom vessels; false on a failure.
  void CheckVesselVelocity();

  // The standard-vessel panel.
  void FillStandardVesselCombo();
  double FindStandardVessel(int record) const;
  void ShowNextVesselToPick();
  // The vessel columns the arrangement shows, in the order they are picked.
  std::vector<int> PickColumns() const;
  void FocusFirstEmptyDiameter();

  // The inside cross-section of a vessel, in the window's units.
  double InsideDiameter(double diameter, double wall) const;
  double VesselArea(double diameter, double wall) const;
  void RecomputeArea(int k);
  // The area of column k from its boxes; empty while they give no inside diameter.
  void AreaFromBoxes(int k);

  bool SnapshotWanted() override;
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;
  // The boxes as the input book's record (loading the window first); the record shown as a
  // plant opened from a file: status open, the boxes set, the vessel boxes locked; and the record
  // from the lines WriteSnapshot wrote.
  core::ExistingPlantInputs Inputs();
  // A diameter (m, US ft) given to the vessel of column k in "Change vessel(s) diameter": the
  // column shows it, and the area follows from it as from a typed diameter.
  void ShowChangedDiameter(int k, double diameter);
  void ShowInputs(const core::ExistingPlantInputs& record);
  // The vessels of the size store in their columns, as a list vessel is written into the boxes:
  // those the last scan chose, for the engineer to fine-tune.
  void ShowStoredVessels();
  core::ExistingPlantInputs SnapshotInputs(core::SnapshotReader in) const;
  void ResetOwnFields() override;

  const core::RunState& RunStateOf() const { return state_.RunState; }

  // Window-level state.
  std::int16_t CheckPass = 0;
  std::int16_t FailedColumn = -1;
  bool VelocityOk = true;
  bool UnloadByProgram = false;
  std::int16_t VesselsToPick = 0;
  std::int16_t VesselsPicked = 0;
  std::int16_t PickColumn = 0;
  std::array<bool, kColumns> PickDone{};

  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::Label& Label16 = Add<ui::Label>("Label16");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 10);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 6);
  ui::ControlArray<ui::Frame>& Frame1 = AddArray<ui::Frame>("Frame1", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& TxtDia = AddArray<ui::TextBox>("TxtDia", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& TxtWall = AddArray<ui::TextBox>("TxtWall", 0, kColumns - 1);
  ui::ControlArray<ui::Label>& LblArea = AddArray<ui::Label>("LblArea", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& TxtCyl = AddArray<ui::TextBox>("TxtCyl", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& TxtRefH = AddArray<ui::TextBox>("TxtRefH", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& TxtVol = AddArray<ui::TextBox>("TxtVol", 0, kColumns - 1);
  ui::ControlArray<ui::Label>& LblMaxH = AddArray<ui::Label>("LblMaxH", 0, kColumns - 1);
  // The total capacity of the WAC and WBA columns: kept with the window, never saved or locked.
  ui::ControlArray<ui::TextBox>& TxtCapa = AddArray<ui::TextBox>("TxtCapa", {0, 3, 6});
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option3 = AddArray<ui::OptionButton>("Option3", 0, 1);
  ui::ControlArray<ui::OptionButton>& Option4 = AddArray<ui::OptionButton>("Option4", 0, 1);
  ui::ControlArray<ui::CheckBox>& Check1 = AddArray<ui::CheckBox>("Check1", 0, kColumns - 1);
  ui::ControlArray<ui::CheckBox>& Check2 = AddArray<ui::CheckBox>("Check2", 0, kColumns - 1);
  ui::Label& Label17 = Add<ui::Label>("Label17");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::CheckBox& Check3 = Add<ui::CheckBox>("Check3");

  // The standard-vessel panel and its cover.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 0);
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 3);
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::ControlArray<ui::ComboBox>& Combo1 = AddArray<ui::ComboBox>("Combo1", 0, 1);
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 2);
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 2);
  ui::CommandButton& CmdOkStdEq = Add<ui::CommandButton>("CmdOkStdEq");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label3 = Add<ui::Label>("Label3");

  // The limits found by the bed checks, read by their message.
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");

  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdUnlock = Add<ui::CommandButton>("CmdUnlock");
  ui::CommandButton& CmdClear = Add<ui::CommandButton>("CmdClear");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  void Design();
  void Wire();
  void OnLoad();
  void OnActivate();
  void OnUnload(bool& cancel);
  void TxtRefH_Change(int k);
  void TxtDia_LostFocus(int k);
  void TxtWall_LostFocus(int k);
  bool RefusedWithoutInside(int k);
  void ApplyStandardVessel();
  void PicBulb_Click();

  // Next, step by step; false stops it.
  bool CheckEntries();
  bool CheckSpecificFlows();
  bool AskFlow(double limit, double q, int message, std::int16_t flag, ui::TextBox& box, ui::TextBox* second);
  // The bed checks.
  void CationChecks();
  void AnionChecks();
  void CoFlowChecks();
  void MixedBedChecks();
  void MinimumHeightHighlights();
  void EndBedChecks();
  void InertLayer(const design::ResinSlot& slot, bool anion, int d);
  void Freeboard(double h, int p, int a, int f, std::int16_t record, double divisor, bool withInert = true);
  void Minimum(double h, double limitMm, std::int16_t code);
  void WriteMaxH(int k, double height);
  double H(int k) const;

  // Column boxes.
  double Num(const std::string& text) const { return core::ParseNumber(text, Separators()); }
  double Dia(int k) const { return Num(TxtDia(k).Text()); }
  double Wall(int k) const { return Num(TxtWall(k).Text()); }
  double Cyl(int k) const { return Num(TxtCyl(k).Text()); }
  double Vol(int k) const { return Num(TxtVol(k).Text()); }
  double RefH(int k) const { return Num(TxtRefH(k).Text()); }
  double Area(int k) const { return Num(LblArea(k).Caption()); }
  bool Numeric(const ui::TextBox& box) const;
  // Puts the focus into a box with its whole text selected; nothing when it cannot take it.
  void FocusBox(ui::TextBox& box);
  bool Said(int message, int answer);
  bool Opened() const { return LblStatus.Caption() == "Open"; }
  bool CustomVessels() const { return state_.RunState.CustomVesselMode != core::custom_vessels::None; }
  bool AutomaticVessels() const {
    return CustomVessels() && state_.RunState.VesselSelect == core::vessel_select::Automatic;
  }
  void Run(const std::function<void()>& hook) const {
    if (hook) hook();
  }

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  design::ResinSlots& slots_;
  design::DesignRecords& records_;
  shell::WindowServices& services_;
  ExistingPlantHooks& hooks_;

  // Working values of one run of the bed checks.
  double wacSwelling_ = 1, sacSwelling_ = 1, wbaSwelling_ = 1, sbaSwelling_ = 1;
  double bedExpansion_ = 0, freeboardAllowance_ = 0, inertHeight_ = 0;
};

}  // namespace plz::input
