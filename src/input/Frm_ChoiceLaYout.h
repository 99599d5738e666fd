#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/inputs/LayoutInputs.h"
#include "design/ProcessChoices.h"
#include "input/ChoiceLayoutLinks.h"
#include "shell/Frm_ShowVessel.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "shell/WizardStep.h"
#include "ui/Form.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// Items of the layout lists; a position is the code of its item.
namespace Sys {
inline constexpr int Strativ = 0, PackedBed = 1, AirBlock = 2, WaterBlock = 3, CoCurrent = 4, WorkingMb = 5, Ufd = 6;
}  // namespace Sys
namespace Inert {
inline constexpr int None = 0, In8 = 1, In7 = 2, IxLayer = 3;
}  // namespace Inert
namespace CatVes {
inline constexpr int None = 0, Wac = 1, Sac = 2, WacSac = 3, Layered = 4, Plated = 5;
}  // namespace CatVes
namespace AnVes {
inline constexpr int None = 0, Wba = 1, Sba = 2, WbaSba = 3, Layered = 4, Plated = 5, WbaLayered = 6;
}  // namespace AnVes
namespace Polish {
inline constexpr int None = 0, Mb = 1, SacSba = 2, Wac = 3, Sac = 4;
}  // namespace Polish
namespace Scav {
inline constexpr int None = 0, Front = 1, BehindWac = 2;
}  // namespace Scav

// The files of one vessel preview: none, one or two pictures, and the window width.
struct VesselPictures {
  std::vector<std::string> Files;  // "\sacstv.bmp" etc.; an empty name leaves its slot empty
  int Width = 0;                   // 0: the window keeps its design width
};

// The regeneration system and layout window: per side the regeneration system, the inert top
// layer and the vessel layout, the system of a separate weak-resin vessel, the polishing stage
// and the organic-scavenger position, with vessel pictures on request.
class Frm_ChoiceLaYout : public shell::WizardStep,
                         public core::InputSection,
                         public core::InputPainter<core::LayoutInputs> {
 public:
  Frm_ChoiceLaYout(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                   shell::MessageInputs& messageInputs, shell::Frm_ShowVessel& pictures,
                   const water::FeedWaterReading& feed, shell::WindowServices& services, ChoiceLayoutHooks& hooks,
                   core::InputBook& entries, const core::InputSections& inputs);
  ~Frm_ChoiceLaYout() override;

  // The page of the input book: the lists, options and check box as a record, set in the order
  // of the file's lines (a click may refill a later list).
  bool Loaded() const override { return ui::Form::Loaded(); }
  core::LayoutInputs Read() override;
  void Put(const core::LayoutInputs& record) override;
  core::LayoutInputs Held() const override;

  // The working snapshot's layout section: the selected texts of the nine lists, the scavenger
  // and polishing options and the check box, restored through the lists' own click handling.
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;

  // The window's lists and options as ReadProcessChoices reads them.
  design::ProcessChoiceInput::LayoutWindow Choices() const;

  void CmdContinue_Click();
  void ApplySuggestedLayout();
  void InitLayoutDefaults();
  void FillWacSystemList();
  void FillWbaSystemList();
  void HideDefaultBulb();

  // The preview files for the current choices (the routines below show them).
  VesselPictures CationPictures() const;
  VesselPictures AnionPictures() const;
  VesselPictures PolishPictures() const;
  void ShowCationVesselPicture();
  void ShowAnionVesselPicture();
  void ShowPolishVesselPicture();
  void ShowScavengerPicture();

  ui::Frame& Frame9 = Add<ui::Frame>("Frame9");
  ui::Label& Label1 = Add<ui::Label>("Label1");                               // "Cation Exchanger Stage"
  ui::Label& Label2 = Add<ui::Label>("Label2");                               // "Anion Exchanger Stage"
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 5);  // list captions
  ui::ListBox& LstSysCat = Add<ui::ListBox>("LstSysCat");
  ui::ListBox& LstSysAn = Add<ui::ListBox>("LstSysAn");
  ui::ListBox& LstSysWAC = Add<ui::ListBox>("LstSysWAC");
  ui::ListBox& LstSysWBA = Add<ui::ListBox>("LstSysWBA");
  ui::ListBox& LstInCat = Add<ui::ListBox>("LstInCat");
  ui::ListBox& LstInAn = Add<ui::ListBox>("LstInAn");
  ui::ListBox& LstVesCat = Add<ui::ListBox>("LstVesCat");
  ui::ListBox& LstVesAn = Add<ui::ListBox>("LstVesAn");
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 3);
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  // Made after the lists they cover, so that they lie over them.
  ui::Frame& Frame8 = Add<ui::Frame>("Frame8");
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::ControlArray<ui::Image>& ImgOut = AddArray<ui::Image>("ImgOut", 0, 1);
  ui::ControlArray<ui::Label>& LblOut = AddArray<ui::Label>("LblOut", 0, 1);

  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Label& Label6 = Add<ui::Label>("Label6");  // "Polishing Stage"
  ui::ListBox& LstPolish = Add<ui::ListBox>("LstPolish");
  ui::Label& Label7 = Add<ui::Label>("Label7");  // "  Polishing stage regeneration  "
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 2);

  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::OptionButton>& Option4 = AddArray<ui::OptionButton>("Option4", 0, 2);

  ui::CommandButton& CmdPolish = Add<ui::CommandButton>("CmdPolish");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdUnlock = Add<ui::CommandButton>("CmdUnlock");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CheckBox& Check2 = Add<ui::CheckBox>("Check2");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");

  // The picture window was loaded by this window; the next cation or anion picture is shown
  // whatever Check2 says.
  bool PreviewLoaded = false;
  bool PreviewForced = false;
  // A vessel picture was shown over the window since it was last activated.
  bool PictureShownOver = false;

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void Wire();
  void OnLoad();
  void OnActivate();
  void LstSysCat_Click();
  void LstSysAn_Click();
  void SystemClick(bool cation);
  void InertRules(bool cation);
  void LstVesCat_Click();
  void LstVesAn_Click();
  void LstPolish_Click();
  void Option4_Click();
  void CmdPolish_Click();
  void CmdUnlock_Click();
  void CmdBack_Click();
  void FillWeakSystemList(bool cation);
  void ShowPreview(const VesselPictures& pictures, bool rightOfCentre, const std::string& caption, bool show);
  // Whether the common first steps of a cation or anion preview let it go on.
  bool PreviewWanted(bool forcible);

  int Scavenger() const;
  void SetScavenger(int option) { Option4(option).SetValue(true); }
  static void Select(ui::ListBox& list, int index);
  static bool Is(const ui::ListBox& list, int index) { return list.ListIndex() == index; }
  bool IsOneOfProcesses(std::initializer_list<int> processes) const;
  void DisableCalculateSame();
  bool Ask(int message);  // a Yes/No message: true on Yes
  double Feed(FeedValue value) const;
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;
  shell::Frm_ShowVessel& pictures_;
  const water::FeedWaterReading& feed_;
  shell::WindowServices& services_;
  ChoiceLayoutHooks& hooks_;
  core::InputBook& entries_;
  const core::InputSections& inputs_;
  bool quietWba_ = false;        // the polishing list is putting itself back to "None" behind a WBA
  bool restoring_ = false;       // the lists are being set to the choices a project or snapshot holds
  std::vector<int> anionRound_;  // the anion layouts one click of the list has gone through
};

}  // namespace plz::input
