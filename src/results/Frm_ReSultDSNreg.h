#pragma once
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "results/ResultBook.h"
#include "results/SingleLineHooks.h"
#include "results/SingleLineSheet.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The regeneration flow sheet of the single-line processes: nine step rows of flow, velocity,
// minutes, water and volume, the totals, the regenerant concentrations, four cells that take a
// custom value for the next run and the waste-water block in its two fractions. What it shows
// is kept as a SingleLineRegenSheet that the fills write and everything else reads and writes
// through ShownResults.
class Frm_ReSultDSNreg : public ui::Form {
 public:
  Frm_ReSultDSNreg(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks);

  // The cells as shown; an empty sheet while the window is not loaded.
  const SingleLineRegenSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const SingleLineRegenSheet& sheet);
  // One part of the sheet written and shown: a step cell by number (see DsnRegenCell), a name
  // line, a concentration, a line of the waste-water block.
  void SetCell(int cell, const std::string& text);
  void SetName(int line, const std::string& text);
  void SetConcentration(int index, const std::string& text);
  void SetSalt(int row, const std::string& text);
  void SetLow(int row, const std::string& text);
  void SetHigh(int row, const std::string& text);
  void SetWasteUnit(int row, const std::string& text);
  // One step cell as shown; reading it loads the window.
  const std::string& Cell(int cell) {
    Load();
    return page_.Held().Cells[static_cast<std::size_t>(cell)];
  }
  const std::string& Concentration(int index) {
    Load();
    return page_.Held().Concentrations[static_cast<std::size_t>(index)];
  }

  // The layouts the fills choose: the backwash frequency beside the SAC backwash, and the
  // remark on the alkaline brine below the steps (placed as a new design's or an existing
  // plant's).
  void ShowBackwashFrequency(bool shown);
  void ArrangeBrineRemark(bool remark, bool fresh);

  // The text of the last custom entry (empty: nothing to apply) and the value shown in the
  // clicked cell.
  std::string EntryText;
  double ShownValue = 0;

  // The custom-value dialog: reads ShownValue, leaves the answer in EntryText.
  void AskDsnRegenParameter();
  void HighlightTick();

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 10);   // step names, "%"
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 46);   // step cells, totals
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 2);    // concentrations
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 9);    // column heads
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 1);  // total units
  ui::Frame& FrWaste = Add<ui::Frame>("FrWaste");
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 4);    // waste salts
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 4);    // low volume
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 4);  // high volume
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 4);  // waste units
  ui::CommandButton& CmdWaste = Add<ui::CommandButton>("CmdWaste");
  ui::Image& ImgTick = Add<ui::Image>("ImgTick");
  ui::Image& ImgArrow = Add<ui::Image>("ImgArrow");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  // The ion-variation worksheet of a nitrate-removal design.
  ui::CommandButton& CmdIonVar = Add<ui::CommandButton>("CmdIonVar");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::Label& LblTitle = Add<ui::Label>("LblTitle");
  ui::Label& LblTotal = Add<ui::Label>("LblTotal");
  ui::Label& LblWasteTitle = Add<ui::Label>("LblWasteTitle");
  ui::Label& LblCaCO3 = Add<ui::Label>("LblCaCO3");

 private:
  void Design();
  void OnLoad();
  void OnActivate();
  void CellClicked(const std::string& shown, std::int16_t record);
  // Every label of the sheet to its text.
  void Paint();
  void Calc();
  void Undo();
  void ToggleWaste();
  void StartHighlight(int index);
  void StopHighlight();

  const shell::WindowContext context_;
  core::DesignState& state_;
  SingleLineHooks& hooks_;
  SingleLineRegenSheet fresh_;                             // the window's design
  PageLink<SingleLineRegenSheet, Frm_ReSultDSNreg> page_;  // the page it paints
};

}  // namespace plz::results
