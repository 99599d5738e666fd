#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "results/MechanicalSheet.h"
#include "results/ResultBook.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The mechanical design results of a demineralisation line: the vessel sizing of every
// exchanger. The cells (Label16), resin names (NameRes) and units (Label15) are kept as a
// MechanicalSheet that the fill writes and everything else reads through ShownResults.
class Frm_ReSultSize : public ui::Form {
 public:
  Frm_ReSultSize(ui::Ui& ui, const shell::WindowContext& context);

  // Every cell and name line to the empty text.
  void ClearCells();
  // One cell as shown; reading it loads the window, as reading its caption does.
  const std::string& Cell(int index) {
    Load();
    return page_.Held().Cells[index];
  }
  const std::string& Cell(int row, int col) { return Cell(SizeCell(row, col)); }
  // The sheet as shown; an empty sheet while the window is not loaded.
  const MechanicalSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const MechanicalSheet& sheet);
  // One cell, resin name line or row unit written and shown.
  void SetCell(int cell, const std::string& text);
  void SetName(int line, const std::string& text);
  void SetUnit(int row, const std::string& text);

  // The inert-depth entry of a retrofit: the click on an inert-height cell, the input box,
  // CALC and UNDO.
  void Label16_Click(int index);
  void CmdCalc_Click();
  void CmdReset_Click();

  // frm_MaiN.FullReSultOk: -1 when the results are complete or were loaded (unset: 0).
  std::function<core::Flag()> FullResultOk;

  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 109);
  ui::ControlArray<ui::Label>& NameRes = AddArray<ui::Label>("NameRes", 0, 17);
  ui::ControlArray<ui::Label>& Label21 = AddArray<ui::Label>("Label21", 0, 7);
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 13);
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 12);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::Label& Label20 = Add<ui::Label>("Label20");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  void Design();
  void OnLoad();
  void Activated();
  // The depth typed for the current one; empty for no change.
  std::string AskInertDepth(double current);
  core::NumberSeparators Seps() const;

  const shell::WindowContext context_;
  core::DesignState& state_;
  MechanicalSheet fresh_;                           // the design state
  PageLink<MechanicalSheet, Frm_ReSultSize> page_;  // the page it paints
};

// The custom-value record that receives the inert depth typed into cell `index`; 0 for a cell
// that takes none. The layered cation vessel's depth goes to the SAC record, which its
// evaluation reads.
std::int16_t InertDepthRecord(int index);

}  // namespace plz::results
