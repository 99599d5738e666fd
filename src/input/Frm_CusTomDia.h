#pragma once
#include <array>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "input/InputLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

class Frm_MaxDelTaP;

// The custom vessel diameters: the diameters the design proposed, one label per stage, which
// the engineer overwrites in place. The window stays loaded after OK or Cancel; its captions
// (CustomDiameterScreen.StageDiameter) are the diameters of the re-run while
// CustomEdit.Diameters is set.
class Frm_CusTomDia : public ui::Form {
 public:
  static constexpr int kStages = 9;

  Frm_CusTomDia(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                Frm_MaxDelTaP& pressureDrops, shell::WindowServices& services, const InputHooks& hooks);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 0);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 3);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 3);
  ui::ControlArray<ui::Label>& Lblmm = AddArray<ui::Label>("Lblmm", 0, 3);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, kStages - 1);
  ui::ControlArray<ui::Label>& LblCustDia = AddArray<ui::Label>("LblCustDia", 0, kStages - 1);
  ui::TextBox& TxtFeed = Add<ui::TextBox>("TxtFeed");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Image& ImgDp = Add<ui::Image>("ImgDp");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");

  // Fills the labels from the design records.
  void ShowDesignDiameters();
  // 150 kPa (in the engineer's pressure unit) as the custom pressure-drop limit of the stage.
  void RelaxStagePressureDropLimit(int stage);
  // The diameter a sizing step takes for a stage, m (US ft): only while CustomEdit.Diameters is
  // set and the stage's caption is not empty.
  std::optional<double> StageDiameter(int stage) const;
  // The diameter the last fill proposed for the stage, as displayed.
  double ProposedDiameter(int stage) const { return proposed_[static_cast<std::size_t>(stage)]; }

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Form_Load();
  void Form_Activate();
  void LblCustDia_Click(int index);
  void TxtFeed_Change();
  void TxtFeed_Validate(bool& cancel);
  void CmdOk_Click();
  void CmdCancel_Click();
  void SelectFeedText();
  void ShowStage(int stage, double diameter);
  core::NumberSeparators Separators() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  Frm_MaxDelTaP& pressureDrops_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
  std::array<double, kStages> proposed_{};
  int editStage_ = -1;  // the label under the edit box
};

}  // namespace plz::input
