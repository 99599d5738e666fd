#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/FeedWaterInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"
#include "water/FeedSources.h"
#include "water/FeedWaterUnits.h"
#include "water/Frm_DefWaTerList.h"
#include "water/WaterLinks.h"

namespace plz::water {

// The feed-water analysis window. First page: the ions, each typed in any of six units and
// converted at once into the working unit, with their totals. Second page: silica, pH, free CO2,
// temperature, organics, suspended material and the water cost.
class Frm_FeedWaTer : public ui::Form, public core::InputSection, public core::InputPainter<core::FeedWaterInputs> {
 public:
  Frm_FeedWaTer(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                MainWaterState& main, shell::WindowServices& services, FeedWaterHooks& hooks, Frm_DefWaTerList& list,
                core::InputBook& entries, const core::InputSections& inputs);
  ~Frm_FeedWaTer() override;

  // The window as the page of the input book.
  bool Loaded() const override { return Form::Loaded(); }
  core::FeedWaterInputs Read() override;
  void Put(const core::FeedWaterInputs& in) override;
  core::FeedWaterInputs Held() const override;

  // Totals, hardness and FMA from the converted values.
  void ActuTotal();
  // Only the selected unit option stays enabled.
  void LocK_UniTs();
  // Converts one ion row again from the digit it holds (no validation, no totals).
  void ReconvertIonRow(int row);
  // All unit options free again, the working unit's selected, the default bulb shown.
  void ResetUnitOptions();
  // The companion box of a temperature or organics box that was left.
  void ConvertTemperatureAndOrganics(int row);
  // The free CO2 box from pH and alkalinity.
  void EstimateFreeCo2();
  // The ion-balance step of Next: true when the command goes on, false when it ends here
  // (the unbalance frame shown, or the engineer corrects the analysis).
  bool CheckIonBalance();
  // Adds the difference of the totals to chloride or sodium.
  void AutoBalanceAnalysis();

  // Next of the ion page and Continue of the second page (also run by the condensate OK).
  void NextPage();
  void ContinuePage();
  // The captions and defaults of the second page as Next opens it.
  void PrepareSecondPage();
  // The mixture of the stored sources written into the window.
  void ShowMixedAnalysis(const MixedAnalysis& mix);
  // The window arranged for boron removal: the permeate frame, boron in the silica row, the
  // entries that the process does not use disabled.
  void ArrangeForBoron();
  // The file of source NuMero from the current boxes.
  void WriteSourceFile();
  // Mixes sources 1 to N into the window; false when a source file could not be read.
  bool MixSources();

  // The snapshot section and the gathering of the feed water.
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  // The converted value of a row, as a number.
  double IonValue(int row) const;
  // Whether the working unit is meq/l.
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  core::NumberSeparators Separators() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

  // Window state; it survives unloading.
  float EntryFactor = 0;
  core::Flag ClearingInProgress = core::FlagFalse;
  core::Flag DefaultFillInProgress = core::FlagFalse;
  core::Flag BalancingInProgress = core::FlagFalse;
  core::Flag MixtureFormed = core::FlagFalse;
  core::Flag MixtureDone = core::FlagFalse;
  core::Flag CondensateEntered = core::FlagFalse;
  std::int16_t NuMero = 0;

  // First page.
  ui::Frame& Frame7 = Add<ui::Frame>("Frame7");
  ui::ControlArray<ui::TextBox>& TxtWater = AddArray<ui::TextBox>("TxtWater", 0, 25);
  ui::ControlArray<ui::Label>& LblUnit = AddArray<ui::Label>("LblUnit", 0, 14);
  ui::ControlArray<ui::Label>& LblWater = AddArray<ui::Label>("LblWater", 0, 16);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 10);  // rows typed
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);   // the totals
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 1);   // hardness, FMA
  ui::ControlArray<ui::Label>& Label17 = AddArray<ui::Label>("Label17", 0, 1);
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::OptionButton>& OptUnit = AddArray<ui::OptionButton>("OptUnit", 0, 5);
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 5);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::TextBox& Text4 = Add<ui::TextBox>("Text4");
  ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
  ui::CheckBox& ChkOtherK = Add<ui::CheckBox>("ChkOtherK");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::OptionButton>& option1 = AddArray<ui::OptionButton>("option1", 0, 1);
  ui::Label& NberSources = Add<ui::Label>("NberSources");
  ui::Label& Label22 = Add<ui::Label>("Label22");
  ui::ControlArray<ui::Label>& Label23 = AddArray<ui::Label>("Label23", 0, 5);      // source headings
  ui::ControlArray<ui::TextBox>& Text3 = AddArray<ui::TextBox>("Text3", 1, 5);      // flows
  ui::ControlArray<ui::TextBox>& Text5 = AddArray<ui::TextBox>("Text5", 1, 5);      // shares
  ui::ControlArray<ui::CheckBox>& Check3 = AddArray<ui::CheckBox>("Check3", 1, 5);  // condensates
  ui::ControlArray<ui::Label>& Label24 = AddArray<ui::Label>("Label24", 0, 1);
  ui::ControlArray<ui::Label>& Label25 = AddArray<ui::Label>("Label25", 0, 1);
  ui::ControlArray<ui::Label>& Label26 = AddArray<ui::Label>("Label26", 0, 1);  // total flow, share
  ui::Label& Label27 = Add<ui::Label>("Label27");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CheckBox& ChkRecSce = Add<ui::CheckBox>("ChkRecSce");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::Label>& Label29 = AddArray<ui::Label>("Label29", 0, 3);
  ui::ControlArray<ui::CheckBox>& Check4 = AddArray<ui::CheckBox>("Check4", 0, 8);
  ui::Label& Label14 = Add<ui::Label>("Label14");
  ui::Label& Label15 = Add<ui::Label>("Label15");
  ui::Label& Label16 = Add<ui::Label>("Label16");
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 0);
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::ControlArray<ui::OptionButton>& option2 = AddArray<ui::OptionButton>("option2", 0, 2);
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::TextBox>& Text6 = AddArray<ui::TextBox>("Text6", 0, 8);
  ui::ControlArray<ui::Label>& Label30 = AddArray<ui::Label>("Label30", 0, 9);
  ui::ControlArray<ui::Label>& Label32 = AddArray<ui::Label>("Label32", 0, 7);
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 2);
  ui::CommandButton& CmdCondOk = Add<ui::CommandButton>("CmdCondOk");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdClear = Add<ui::CommandButton>("CmdClear");
  ui::CommandButton& CmdUnlock = Add<ui::CommandButton>("CmdUnlock");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");

  // Second page.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label19 = AddArray<ui::Label>("Label19", 0, 8);
  ui::ControlArray<ui::Label>& Label20 = AddArray<ui::Label>("Label20", 0, 7);
  ui::ControlArray<ui::Label>& Label28 = AddArray<ui::Label>("Label28", 0, 2);
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::CheckBox& Check2 = Add<ui::CheckBox>("Check2");
  ui::Label& Label21 = Add<ui::Label>("Label21");
  ui::CommandButton& CmdEval = Add<ui::CommandButton>("CmdEval");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::Frame& FrEditSce = Add<ui::Frame>("FrEditSce");
  ui::CommandButton& CmdEditSce = Add<ui::CommandButton>("CmdEditSce");
  ui::Label& Label6 = Add<ui::Label>("Label6");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void DesignSecondPage();
  void Wire();
  void OnLoad();
  void OnActivate();
  // Handlers of the ion boxes.
  void LeaveIonBox(int row);
  void TypeInBox(int row);
  void EnterBox(int row);
  // Check1: the alkalinity as carbonate and bicarbonate, or as p- and m-alkalinity.
  void AlkalinityAsCarbonateMode();
  void DefaultWaterFill();
  void ClearAll();
  void Back();
  // The help label.
  void HelpLabel();
  void DesignSources();
  void DesignCondensate();
  void WireSources();

  // Next: the process rules; false when the command ends here.
  bool ApplyProcessRules();
  void SwitchProcess(std::int16_t code, const std::string& title);
  // Continue: the checks of the second page; false when the command stops at once.
  bool CheckSecondPage(bool& refused);
  bool CheckBoronPage();
  void HandOver();
  // The name of a default water being created or changed becomes its file name: false, with the
  // reason shown and the focus on the name, when it cannot, or when the engineer declines to
  // replace another default water of that name.
  bool DefaultWaterNameAccepted(bool askToReplace);
  // Message n; returns the answer ("6" Yes, "7" No).
  std::string Ask(int message);
  void FocusBox(int box);
  bool PageNumbersOnly(int first, int last);

  // The sources frame.
  void ChooseSources();
  void LeaveFlowBox(int k);
  void ConfirmSources();
  void RunSourceSequence();
  void FormMixture();
  int SourceCount() const;
  bool SourceIsCondensate(int k) const;
  // The text of a source's flow box when it holds text, else of its share box; and the unit.
  std::string SourceAmount(int k) const;
  std::string SourceUnit(int k) const;
  void SetSourcePanel(int k);
  void SelectWholeText(ui::TextBox& box);

  // The condensate frame and the permeate box.
  void ShowCondensateFrame();
  void LeaveCondensateBox(int i);
  void ConfirmCondensate();
  void PermeateClick();

  // Message 1 or 100 for a box, then the focus back into it with its text selected.
  void RejectBox(int row, int message);
  void RefocusBox(int row);
  // The index of the selected unit option; -1 when none is.
  int SelectedUnit() const;
  // The working unit's option: 0 in metric units, 4 in US units.
  int WorkingUnitOption() const { return Metric() ? Unit::Meq : Unit::PpmCaCO3; }
  bool AcceptableNumber(const std::string& text) const;
  bool CarbonateEntry() const;
  void DeriveAlkalinities();
  void SetValueLabel(int row, const std::string& text) { LblWater(row).SetCaption(text); }
  double BoxValue(int box) const;
  bool InProgress() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  MainWaterState& main_;
  shell::WindowServices& services_;
  FeedWaterHooks& hooks_;
  Frm_DefWaTerList& list_;
  core::InputBook& entries_;
  const core::InputSections& inputs_;
  bool restoring_ = false;  // the snapshot is writing the boxes
  int leaving_ = -1;        // the ion box whose LostFocus runs
  // The second-page box that has the focus and its text when it got it.
  int entered_ = -1;
  std::string enteredText_;
  double sulfateToNitrate_ = 0;
};

}  // namespace plz::water
