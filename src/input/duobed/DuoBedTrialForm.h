#pragma once
// What the two assisted-design windows of the duo-bed trains share: the trial table of label rows
// (columns 1..5 the automatic trials, 6 the engineer's; column 0 a blank spacer), the four yellow
// input boxes, Calc, OK and Guidelines, the guidelines panel and the "Optimum" column. The engine
// writes the cells and boxes through design::DuoBedTrialView; Calc and OK hand the turn back.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DuoBedWindows.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

class DuoBedTrialForm : public ui::Form, public design::DuoBedTrialView {
 public:
  static constexpr int kColumns = 7;  // 0 spacer, 1..5 automatic trials, 6 the engineer's
  // Why the calculation stops when the engineer closes the window during a turn.
  static constexpr const char* kClosedText =
      "The assisted design window was closed before a trial was accepted with OK.";

  // design::DuoBedTrialView.
  void Open(design::DesignContext& ctx) override;
  void Close() override;
  bool IsOpen() const override { return Loaded(); }
  void ShowOptimumPanel() override;
  void SetCell(std::string_view row, int column, const std::string& text) override;
  std::string Cell(std::string_view row, int column) const override;
  void SetOptimum(int index, const std::string& text) override;
  void SetBox(int index, const std::string& text) override { Text8(index).SetText(text); }
  std::string Box(int index) const override { return Text8(index).Text(); }
  void LockInputs(bool locked) override;
  void SetInvisible() override { Hide(); }
  void ShowModeless() override { Show(); }
  void TakeTurn() override;
  void Calc() override { CmdCalc_Click(); }
  void Ok() override { CmdOk_Click(); }
  bool Complete() const override { return Completed == core::FlagTrue; }

  // One table row: its cells, caption label and unit label, and whether it is emphasised.
  struct RowSpec {
    const char* Name;
    int Caption;  // index into Label6; -1 when the window places its own caption label
    int Unit;     // index into Label6; -1 none
    const char* Text;
    const char* MetricUnit;
    bool Emphasised;
  };
  struct Look {
    ui::Colour EmphasisFore, EmphasisBack, PlainBack;
  };

  // DesignDUCComplete / DesignDUAComplete: -1 once OK accepted the entries, 0 at each activation.
  core::Flag Completed = core::FlagFalse;

  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");  // the trial table
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // guidelines
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");  // optimum
  ui::Label& Label4 = Add<ui::Label>("Label4");  // header caption
  ui::Label& Label7 = Add<ui::Label>("Label7");  // header unit
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, kColumns - 1);
  ui::ControlArray<ui::TextBox>& Text8 = AddArray<ui::TextBox>("Text8", 0, 3);
  ui::CommandButton& CmdGuide = Add<ui::CommandButton>("CmdGuide");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::Label& Label11 = Add<ui::Label>("Label11");                               // "Guidelines for this case"
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 5);  // guideline lines
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 8);  // guideline values
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 6);  // guideline units

 protected:
  DuoBedTrialForm(ui::Ui& ui, const shell::WindowContext& context, const char* name);

  // Builds the table rows below the header, the boxes and buttons under it; returns the top of
  // the line below the table.
  int BuildTable(const std::vector<RowSpec>& rows, const Look& look, int captionWidth);
  ui::ControlArray<ui::Label>& Row(std::string_view name) const;
  ui::Label& Label6(int index) const;
  void SetOptimumCells(ui::ControlArray<ui::Label>& cells) { optimum_ = &cells; }
  // Hides the guideline labels that the window placed nowhere in its guidelines panel.
  void HideUnplacedGuidelines();

  core::NumberSeparators Separators() const;
  double Value(int box) const;
  bool ShowMessage(int number);  // true when the answer was Yes
  void FocusBox(int box);
  bool KeepSameData() const;
  design::DesignContext* Design() const { return design_; }

  // The check of the four boxes (numeric first, then the window's range tests); sets
  // InputRejected.
  virtual void CheckRanges() = 0;
  void CheckInputs();
  virtual void CmdOk_Click() = 0;
  virtual void FillGuidelines() = 0;
  void CmdCalc_Click();
  // Shows the window again without blocking; during the engineer's turn once the turn has ended,
  // as hiding the window ends the modal display first.
  void ShowAgainWithoutBlocking();
  // OK's acceptance: the entries are complete and the window hides; a re-show that a warning of
  // this OK asked for is overtaken by it.
  void Accept();

  core::Flag InputRejected = core::FlagFalse;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;  // the values that messages quote
  shell::WindowServices& services_;
  int captionWidth_;

 private:
  void CmdGuide_Click();
  void Form_Activate();

  design::DesignContext* design_ = nullptr;
  bool reshowPending_ = false;
  int pendingFocus_ = -1;      // the box to take the focus once the window is shown again
  bool closedByUser_ = false;  // the close box ended the turn
  std::map<std::string, ui::ControlArray<ui::Label>*, std::less<>> rows_;
  ui::ControlArray<ui::Label>* captions_ = nullptr;
  ui::ControlArray<ui::Label>* optimum_ = nullptr;
};

}  // namespace plz::input
