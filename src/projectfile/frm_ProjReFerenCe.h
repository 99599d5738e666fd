#pragma once
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "core/inputs/ReferenceInputs.h"
#include "projectfile/ProjectFileLinks.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// The first window of every project: the project references (a record other subsystems read
// and write through its controls), then the kind of design, then the first input window of the
// process. An information frame covers both pages for a project just opened.
class frm_ProjReFerenCe : public ui::Form, public core::InputSection, public core::InputPainter<core::ReferenceInputs> {
 public:
  frm_ProjReFerenCe(ui::Ui& ui, const shell::WindowContext& context, ProjectReferenceHooks& hooks);
  ~frm_ProjReFerenCe() override;

  // The window as the page of the input book.
  bool Loaded() const override { return Form::Loaded(); }
  core::ReferenceInputs Read() override;
  void Put(const core::ReferenceInputs& in) override;
  core::ReferenceInputs Held() const override;
  // A project just read cannot go back past its references.
  void LockBack() { CmdBack.SetEnabled(false); }

  // The references in the working snapshot: Text1(0) to Text1(7), the two addressee boxes, a
  // spare line and the courtesy text. A loaded window holds what the engineer sees and keeps
  // it: only an unloaded one is refilled from the snapshot.
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;

  // True when the last check found a custom vessel list of the current unit system.
  bool ListsAvailable() const { return listsAvailable_; }

  // Reference page. Text1(7) is a further addressee line that is never shown.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 7);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 7);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);  // block headings
  ui::ControlArray<ui::CheckBox>& Check1 = AddArray<ui::CheckBox>("Check1", 0, 1);
  ui::ComboBox& Combo2 = Add<ui::ComboBox>("Combo2");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");

  // Design-type page.
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Label& Label4 = Add<ui::Label>("Label4");  // the question
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  ui::ControlArray<ui::PictureBox>& PicKpro = AddArray<ui::PictureBox>("PicKpro", 0, 2);
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 2);
  ui::ControlArray<ui::Label>& LblKPro = AddArray<ui::Label>("LblKPro", 1, 3);
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 2);
  ui::CheckBox& ChkCustLine = Add<ui::CheckBox>("ChkCustLine");
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::OptionButton>& OptCustVessel = AddArray<ui::OptionButton>("OptCustVessel", 0, 1);

  // Information frame over both pages.
  ui::Frame& FrInfo = Add<ui::Frame>("FrInfo");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 8);
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 3);
  ui::CheckBox& Check2 = Add<ui::CheckBox>("Check2");

  // The arrows, made last so that they stay over the information frame that they close.
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");

 private:
  void DesignReferencePage();
  void DesignTypePage();
  void DesignInfoFrame();
  void Wire();
  void FormLoad();
  void FormActivate();
  void CheckCustomVesselLists();
  int CountVesselLists() const;
  void AddresseeClicked();
  void CustomVesselsClicked();
  void TabChanged();
  void Continue();
  void Back();
  void ShowDesignType();
  void ShowNextWindow();
  void AdaptFeedWaterForBoron();
  int Process() const { return state_.RunState.ProcessCode; }

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::WindowServices& services_;
  shell::Shell& shell_;
  shell::Project& project_;
  ProjectReferenceHooks& hooks_;
  core::InputBook& entries_;
  const core::InputSections& inputs_;
  bool listsAvailable_ = false;
};

}  // namespace plz::projectfile
