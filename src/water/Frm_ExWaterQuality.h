#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/QualityInputs.h"
#include "shell/Frm_YesNo.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"
#include "water/Frm_FeedWaTer.h"
#include "water/RequiredQuality.h"

namespace plz::water {

// The treated-water requirements window: the average and end-point quality that the line must
// deliver (conductivity or sodium, silica; hardness for the softeners), and on a second page the
// data of a polishing stage with an optional condensate flow mixed into its feed. For the
// polishing of DI water it takes the quality of the water fed to the polisher.
class Frm_ExWaterQuality : public ui::Form, public core::InputSection, public core::InputPainter<core::QualityInputs> {
 public:
  Frm_ExWaterQuality(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, core::InputSections& inputs,
                     core::InputBook& entries, shell::MessageRoutine& messages, shell::Frm_YesNo& dialog,
                     Frm_FeedWaTer& feedWater, shell::WindowServices& services);
  ~Frm_ExWaterQuality() override;

  // The boxes as the input book's record.
  bool Loaded() const override { return Form::Loaded(); }
  core::QualityInputs Read() override;
  void Put(const core::QualityInputs& record) override;
  core::QualityInputs Held() const override;

  // The default bulbs of the two pages.
  void PicBulb1_Click();
  void PicBulb2_Click();
  // The Next button: checks, corrections, the option records, the polishing page, the next step.
  void CmdNext_Click();
  void CmdBack_Click();

  // The polishing page: prepared when Next opens it, checked when Next leaves it.
  void SetUpPolishingFields();
  void CheckPolishingFields();
  // The polishing feed temperature from the DI water and the condensate, and the highest
  // condensate temperature that keeps the mixture at 60 °C.
  void UpdateMixedFeedTemperature();
  // The conductivity that the carbon dioxide leaves behind a weak-base anion alone.
  void EstimateCo2Conductivity();

  // The snapshot section and the gathering of the requirements.
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  core::NumberSeparators Separators() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }
  // A box's text as a number (0 when empty or not a number).
  double Value(const ui::TextBox& box) const { return core::ParseNumber(box.Text(), Separators()); }
  // A requirement as the project file keeps it, in thousandths: the design of a typed 0.0125 is
  // the design of the 0.013 the saved project brings back.
  double Kept(const ui::TextBox& box) const;

  // Window variables: 0 when the window loads.
  double LastConductivity = 0;  // µS/cm, the last conversion from sodium
  double LastSodium = 0;        // µg/l, the last conversion from conductivity
  double Co2Conductivity = 0;   // µS/cm
  core::Flag PolishingInputRejected = core::FlagFalse;

  // Requirements page.
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame10 = Add<ui::Frame>("Frame10");
  ui::Frame& Frame9 = Add<ui::Frame>("Frame9");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 7);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);
  ui::ControlArray<ui::Label>& units = AddArray<ui::Label>("units", 0, 4);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 3);
  ui::ControlArray<ui::TextBox>& Text2 = AddArray<ui::TextBox>("Text2", 0, 3);
  ui::ControlArray<ui::TextBox>& Text3 = AddArray<ui::TextBox>("Text3", 0, 1);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::TextBox>& Text4 = AddArray<ui::TextBox>("Text4", 0, 1);
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::CheckBox& Check2 = Add<ui::CheckBox>("Check2");
  ui::Frame& Frame8 = Add<ui::Frame>("Frame8");
  ui::CheckBox& Check3 = Add<ui::CheckBox>("Check3");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::PictureBox& PicBulb1 = Add<ui::PictureBox>("PicBulb1");

  // Polishing page.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::Frame& Frame7 = Add<ui::Frame>("Frame7");
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 14);
  ui::ControlArray<ui::TextBox>& Text5 = AddArray<ui::TextBox>("Text5", 0, 17);
  ui::CheckBox& ChkCondToDI = Add<ui::CheckBox>("ChkCondToDI");
  ui::PictureBox& PicBulb2 = Add<ui::PictureBox>("PicBulb2");

  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdUnlock = Add<ui::CommandButton>("CmdUnlock");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::PictureBox& PicF1 = Add<ui::PictureBox>("PicF1");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::Line& Line2 = Add<ui::Line>("Line2");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void DesignPolishingPage();
  void Wire();
  void OnLoad();
  void OnActivate();
  void Unlock();
  void CondensateOption();
  void HelpLabel();
  // The requirement boxes in the record's order.
  std::array<ui::TextBox*, 12> RequirementBoxes();

  // Typing and focus of the requirement boxes.
  void RequirementChanged(int column, int row);
  void RequirementLeft(int column);
  void OrganicsLeft(int box);
  void PolishingBoxLeft(int box);
  void SelectAll(ui::TextBox& box);
  // The focus into a box with its text selected, when the box can take it.
  void FocusBox(ui::TextBox& box);
  void Refuse(int message, ui::TextBox* focus);
  bool Ask(int message, int answer);

  // The steps of Next.
  void DiWaterPolishingFeed();
  void RequirementChecks();
  bool GeneralChecks();  // false: refused or handed elsewhere
  bool CondensateChecks();
  void WeakBaseAnionStage();
  void HandOver();
  // The polishing page of Next: false while the page is opened or refused.
  bool PolishingPagePassed();
  void Softening();
  // Hidden, and on to a step of the road: the one named, or the one after this.
  void Leave(std::string_view step);
  void LeaveForNext();

  // Process groups.
  bool Coupled() const;  // the three columns of a row stay consistent
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  bool Unlocked() const { return state_.RunState.Unlocked == core::FlagTrue; }
  bool CationCoCurrent() const { return state_.PlantConfig.CationRegenSys == core::regen::CoFlow; }
  bool AnionCoCurrent() const { return state_.PlantConfig.AnionRegenSys == core::regen::CoFlow; }
  bool Numeric(const std::string& text) const;
  // Keeps the focus in a box that holds no plain number, with message 1.
  void NumberBoxValidate(ui::TextBox& box, bool& cancel);

  // Writing boxes: as the locale's general number form, or in a format.
  void SetNumber(ui::TextBox& box, double value);
  // Another window's entry as this window shows it: the number's text, empty for an empty entry.
  std::string EntryText(double value) const;
  void SetFormatted(ui::TextBox& box, double value, const std::string& pattern);
  double Default(std::int16_t record);
  double FeedSilica() const;
  // DI-water flow and temperature of the mixing: the page's own boxes for DI-water polishing,
  // else the plant's net flow and the feed temperature.
  double DiFlow() const;
  double DiTemperature() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  core::InputSections& inputs_;
  core::InputBook& entries_;
  shell::MessageRoutine& messages_;
  shell::Frm_YesNo& dialog_;
  Frm_FeedWaTer& feed_;
  shell::WindowServices& services_;
};

}  // namespace plz::water
