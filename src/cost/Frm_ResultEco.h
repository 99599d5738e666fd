#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "cost/CostEvaluation.h"
#include "cost/CostResultsSheet.h"
#include "cost/YearlyCost.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::cost {

class Frm_CostEco;

// The comparison table of up to five designs, one per column, on two pages under one header
// row; the cheapest column blinks once page 2 was shown. The table is kept as a CostResultsSheet
// that the comparison run writes and reads back (CostRows) and printing reads through ShownCost.
class Frm_ResultEco : public ui::Form, public CostRows {
  // The value arrays by their number; page 1's are made before the page-2 frame, which covers
  // them when it shows.
  std::array<ui::ControlArray<ui::Label>*, 51> rows_{};
  bool page1Made_ = MakePage1Rows();

 public:
  static constexpr int FirstColumnLeft = 4150;
  static constexpr int ColumnStep = 1450;
  static constexpr int HelpTopic = 282;

  Frm_ResultEco(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval, Frm_CostEco& input);

  // The number of designs compared (the file dialog's count) and whether the plant in place
  // takes part; read when the window loads.
  std::function<int()> CompareCount;

  // CostRows: the value cells of the sheet. A write loads the window and shows the cell.
  std::string Cell(int row, int column) const override;
  void SetCell(int row, int column, const std::string& text) override;
  // The head and project file of a column, the frame of the largest yearly production and the
  // saving row, written to the sheet and shown (loading the window).
  void SetHead(int column, const std::string& text);
  void SetFile(int column, const std::string& path);
  void SetLargestProduction(int column, bool largest);
  void SetSavingRow(SavingRow saving);
  // The table as shown; a fresh sheet while the window is not loaded.
  const CostResultsSheet& Sheet() const { return sheet_; }
  // The labels of a row of the sheet.
  ui::ControlArray<ui::Label>& Row(int row);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 4);
  // Caption (Label23) and unit (Label22) of value array n are element n - 1; Label23(0) is the
  // caption of the total NaOH cost on page 2.
  ui::ControlArray<ui::Label>& Label22 = AddArray<ui::Label>("Label22", 2, 19);
  ui::ControlArray<ui::Label>& Label23 =
      AddArray<ui::Label>("Label23", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  ui::ControlArray<ui::Label>& LblSyst = AddArray<ui::Label>("LblSyst", 0, 4);
  ui::Frame& FrPage2 = Add<ui::Frame>("FrPage2");
  // Caption of value array n on page 2: element n - 31 (Label41's is Label23(0)); unit likewise.
  ui::ControlArray<ui::Label>& LblPage2 =
      AddArray<ui::Label>("LblPage2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  ui::ControlArray<ui::Label>& LblUnit = AddArray<ui::Label>("LblUnit", 1, 19);
  ui::CommandButton& CmdAbout = Add<ui::CommandButton>("CmdAbout");
  ui::CommandButton& CmdPage = Add<ui::CommandButton>("CmdPage");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

  // The page switch; page 2 completes the evaluation.
  void CmdPage_Click();
  // One blink step of the cheapest column (RunState.VesselSelect).
  void Timer1_Timer();

 private:
  void FormLoad();
  void FormUnload();
  void CmdAbout_Click();
  // The project details of a column in the information window, not modal.
  void Label1_Click(int column);
  core::NumberSeparators Separators() const;
  bool MakePage1Rows();
  // The caption and unit of the saving row as the window loads them.
  void CaptionSavingRow();

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostEvaluation& eval_;
  Frm_CostEco& input_;
  bool detailsShown_ = false;
  std::string symbol_;  // the currency symbol of the unit captions
  CostResultsSheet sheet_;
};

}  // namespace plz::cost
