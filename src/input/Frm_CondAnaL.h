#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/AmineListFile.h"
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "core/inputs/CondensateInputs.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::input {

// The condensate analysis of condensate polishing, in the place of the feed-water window: the
// analysis with its derived TDS and totals, the condenser in-leakage situation, and the panel of
// pH-control chemicals whose load joins the totals. The boxes are the record of the condensate
// feed: the design state is filled from them when a calculation starts.
class Frm_CondAnaL : public ui::Form, public core::InputSection, public core::InputPainter<core::CondensateInputs> {
 public:
  Frm_CondAnaL(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, core::InputSections& inputs,
               core::InputBook& entries, shell::MessageRoutine& messages, shell::MessageInputs& messageInputs,
               shell::WindowServices& services);
  ~Frm_CondAnaL() override;

  // The boxes as the input book's record.
  bool Loaded() const override { return Form::Loaded(); }
  core::CondensateInputs Read() override;
  void Put(const core::CondensateInputs& record) override;
  core::CondensateInputs Held() const override;

  // The chemical list of the lists; ReadAmineList fills the lists, WriteAmineList saves them
  // when they differ from the file.
  void ReadAmineList();
  void WriteAmineList();
  void CalcExpectedChemicalConc();

  // The text of analysis box `box`, for the windows that read the condensate.
  std::string AnalysisText(int box) { return Text1(box).Text(); }

  bool SnapshotWanted() override;
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  // Window fields.
  double ExpectedChemicalConc = 0;  // mg/l
  double CationLoadSum = 0;
  double AnionLoadSum = 0;

  // Analysis side.
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 15);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 14);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 10);
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 1);
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::CommandButton& CmdAmin = Add<ui::CommandButton>("CmdAmin");
  ui::Label& LblAmine = Add<ui::Label>("LblAmine");
  ui::Frame& FrCondAnal = Add<ui::Frame>("FrCondAnal");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& CmdReadMe = Add<ui::CommandButton>("CmdReadMe");
  ui::CommandButton& CmdClear = Add<ui::CommandButton>("CmdClear");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");

  // The chemicals panel.
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 7);
  ui::ControlArray<ui::ListBox>& List1 = AddArray<ui::ListBox>("List1", 0, 4);
  ui::TextBox& TxtConc = Add<ui::TextBox>("TxtConc");
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 3);
  ui::CommandButton& CmdRemove = Add<ui::CommandButton>("CmdRemove");
  ui::CommandButton& CmdAdd = Add<ui::CommandButton>("CmdAdd");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::Label& LblConc = Add<ui::Label>("LblConc");
  ui::Image& Image2 = Add<ui::Image>("Image2");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void DesignPanel();
  void Wire();
  void Form_Load();
  void Form_Activate();
  void Text1_Change(int index);
  void Text1_LostFocus(int index);
  void DefaultFill();
  void ClearAll();
  void CmdContinue_Click();
  void OpenPanel();
  void ShowPanel(bool shown);
  void List1_Click();
  void TxtConc_Change();
  void CmdAdd_Click();
  void CmdRemove_Click();
  void CmdOk_Click();
  void OpenHelp(int topic);

  // A box's text is a number the window accepts (empty, the separator alone, or a number
  // without the wrong separator).
  // A whole number of a box; `typing`: a text on its way to one ("1,", "1e-3"), as checked at every key.
  bool Acceptable(const std::string& text, bool typing = false) const;
  // The totals rule: box 7 or 8 (without TDS) plus f x (TDS / 58.5 + hydrazine / 32 or silica / 60)
  // plus the chemicals' load of label 2 or 3.
  void Totals();
  void FocusSelected(ui::TextBox& box);
  // The row of the chemical that holds the load; the selected row when none or several do.
  int LoadRow() const;
  // Message 111's figure and unit: the expected concentration in the unit of the chemical's box.
  double ExpectedLoadWeight() const;
  std::string ExpectedLoadText() const;
  std::string ExpectedLoadUnit() const;
  double Factor() const { return core::IsSet(state_.UnitSystem.Metric) ? 1.0 : 50.0; }
  core::NumberSeparators Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }
  double Num(const std::string& text) const { return core::ParseNumber(text, Seps()); }
  double Box(int i) const { return Num(Text1(i).Text()); }
  std::string Magnitude(double value) const;
  void Say(int message);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  core::InputSections& inputs_;
  core::InputBook& entries_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;
  shell::WindowServices& services_;
  // The chemicals as the file held them; nothing when there was no readable file.
  std::optional<std::vector<core::AmineEntry>> fileAmines_;
};

}  // namespace plz::input
