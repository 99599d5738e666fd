#pragma once
#include <cstdint>
#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/PlantParamInputs.h"
#include "design/ResinSlots.h"
#include "input/PlantParamLinks.h"
#include "resins/UpwMixedBedResinModel.h"
#include "shell/Frm_YesNo.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The plant capacity window: net flow per line, number of lines and lines in service, the time
// or volume between two regenerations, the degasifier position with the carbon dioxide behind
// it and the custom vessel list. Nitrate removal adds the blending with untreated water; the
// ultra-pure-water loops add the feed temperature, the mixed-bed resin and the design specific
// flow, and start the calculation from here. It paints the plant page of the input book.
class Frm_PlantParam : public shell::WizardStep,
                       public core::InputSection,
                       public core::InputPainter<core::PlantParamInputs> {
 public:
  // The degasifier options.
  static constexpr int NoDegasifier = 3;

  Frm_PlantParam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                 shell::Frm_YesNo& dialog, design::ResinSlots& slots, const water::FeedWaterReading& feed,
                 shell::WindowServices& services, PlantParamHooks& hooks, core::InputPage<core::PlantParamInputs>& page,
                 const core::InputSections& sections);
  ~Frm_PlantParam() override;

  void CmdContinue_Click();
  void CmdBack_Click();
  void PicBulb_Click();
  void SetPlantCaptions();
  // False when the engineer chose to go back and change the anion layout.
  bool CheckLayeredAnionSilica();

  // The chosen degasifier option, -1 when none is.
  int Degasifier() const;

  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  bool Loaded() const override { return WizardStep::Loaded(); }
  core::PlantParamInputs Read() override;
  void Put(const core::PlantParamInputs& record) override;
  core::PlantParamInputs Held() const override;

  double Value(int box) const { return core::ParseNumber(ValPlant(box).Text(), Separators()); }

  ui::Label& Label26 = Add<ui::Label>("Label26");
  ui::PictureBox& Picture5 = Add<ui::PictureBox>("Picture5");
  ui::Shape& Shape5 = Add<ui::Shape>("Shape5");
  ui::Shape& Shape6 = Add<ui::Shape>("Shape6");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::ControlArray<ui::Label>& Label22 = AddArray<ui::Label>("Label22", 0, 12);
  ui::ControlArray<ui::Label>& Label23 = AddArray<ui::Label>("Label23", 0, 7);
  ui::ControlArray<ui::TextBox>& ValPlant = AddArray<ui::TextBox>("ValPlant", 0, 13);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::ListBox& List1 = Add<ui::ListBox>("List1");
  ui::PictureBox& Picture3 = Add<ui::PictureBox>("Picture3");

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Label& Label25 = Add<ui::Label>("Label25");
  ui::Label& Label21 = Add<ui::Label>("Label21");
  ui::ControlArray<ui::Label>& Label20 = AddArray<ui::Label>("Label20", 0, 2);
  ui::ControlArray<ui::OptionButton>& Option5 = AddArray<ui::OptionButton>("Option5", 0, 3);

  ui::Frame& Frame10 = Add<ui::Frame>("Frame10");
  ui::ControlArray<ui::OptionButton>& Option6 = AddArray<ui::OptionButton>("Option6", 0, 1);
  ui::ControlArray<ui::Label>& Label24 = AddArray<ui::Label>("Label24", 1, 5);

  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ListBox& ListUPW = Add<ui::ListBox>("ListUPW");

  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void Wire();
  void OnLoad();
  void OnActivate();
  void FillVesselLists();
  void Option5_Click(int index);
  void Option6_Click(int index);
  void List1_Click();
  void ListUPW_Click();
  void ValPlant_Change(int index);
  void ValPlant_LostFocus(int index);
  void ValPlant_Validate(int index, bool& cancel);
  bool UpwContinue();

  // Feed water as shown, and the carbon dioxide after the cation stage, mg/l.
  double Feed(FeedValue value) const;
  double Co2AfterCation() const;
  // 1 in metric units, 50 in US units: a feed value over it is in meq/l.
  double U() const { return Metric() ? 1.0 : 50.0; }
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  bool WorkingMixedBed() const {
    return state_.PlantConfig.CationLayout == core::layout::WorkingMixedBed ||
           state_.PlantConfig.AnionLayout == core::layout::WorkingMixedBed;
  }
  bool AutomaticSelection() const { return state_.RunState.VesselSelect == core::vessel_select::Automatic; }
  bool Numeric(int box) const { return core::IsPlainNumber(ValPlant(box).Text(), Separators()); }
  bool NotEmptyNorNumber(int box) const { return !ValPlant(box).Text().empty() && !Numeric(box); }
  void Refuse(int message, int focus);
  void FocusBox(int box);
  void SelectAll(int box);
  resins::UpwMixedBedResinModel* UpwModel() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::Frm_YesNo& dialog_;
  design::ResinSlots& slots_;
  const water::FeedWaterReading& feed_;
  shell::WindowServices& services_;
  PlantParamHooks& hooks_;
  core::InputPage<core::PlantParamInputs>& page_;
  const core::InputSections& sections_;
  int silicaAnswer_ = 0;  // the button of the last silica share question
};

}  // namespace plz::input
