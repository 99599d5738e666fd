#pragma once
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "results/SingleLineSheet.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// What the two single-line result windows ask of the windows around them. Each hook does nothing
// while unset.
struct SingleLineHooks {
  // The waste-water block of the flow sheet from its step volumes.
  std::function<void()> CalcWasteComposition;
  // The re-format of the flow-sheet cells (set by the result chain).
  std::function<void()> FormatRegenCells;
};

// The design results of the single-line processes: a performance table of one or two resin
// columns, a mechanical table of one or two vessel columns, notes, the button to the
// regeneration flow sheet and the panel that fine-tunes the resin volumes. The cells (Label7 and
// Label10, Label8 and Label11) are kept as a SingleLineSheet that the fills write and everything
// else reads and writes through ShownResults.
class Frm_ReSultDSN : public ui::Form {
 public:
  Frm_ReSultDSN(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks);

  // The cells as shown; an empty sheet while the window is not loaded.
  const SingleLineSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet, in the layout of brackish-water
  // softening for that process.
  void Put(const SingleLineSheet& sheet);
  // One performance or vessel cell written and shown; reading one loads the window, as reading
  // its caption does.
  void SetCell(int row, int col, const std::string& text);
  void SetVessel(int row, int col, const std::string& text);
  const std::string& Cell(int row, int col) {
    Load();
    return sheet_(row, col);
  }
  const std::string& Vessel(int row, int col) {
    Load();
    return sheet_.Vessel(row, col);
  }

  // The layouts the fills choose. The WAC line's leakage captions (the maximum hardness leak of
  // a full conversion).
  void ArrangeWacLine(bool maxHardnessLeak);
  // The WAC column alone across both, with the soda of its co-current step in the second.
  void ArrangeBrackishWater();
  // The WAC and SAC of process 5 in one vessel or in two.
  void ArrangeWacSac(bool oneVessel);
  // The organic-load caption of an anion column; narrow: the first column leaves room for a
  // second chemical.
  void ArrangeAnionColumn(bool narrow);
  // One column with a second regeneration chemical beside it (caustic with the brine).
  void ArrangeSecondChemical();
  // The boron rows' captions and units, and the resin name across the column.
  void ArrangeBoron();
  // The grade lines hidden where they are empty.
  void HideEmptyGrades();
  // The filtered-load cell in the warning colours or the plain ones.
  void MarkFilteredLoad(bool warned);
  // The remark on the anions of dealkalisation.
  void ShowAnionRemark();
  // The second column's regeneration system shown or hidden (kept in the sheet).
  void ShowSecondSystem(bool shown);

  // The custom-value record of the first resin of the process (0: none).
  std::int16_t FirstVolumeRecord() const;

  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 17);    // Performance
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 17);  // SecondColumn
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 11);    // Mechanical
  ui::ControlArray<ui::Label>& Label11 = AddArray<ui::Label>("Label11", 0, 11);  // MechanicalSecond
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 16);    // row captions
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 11);    // mechanical captions
  ui::ControlArray<ui::Label>& LblUnit = AddArray<ui::Label>("LblUnit", 0, 24);  // units
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", {14});     // delivered-height unit
  ui::Frame& FrMixed = Add<ui::Frame>("FrMixed");
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", {0, 1, 3, 4});  // mixed water
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& Label12 = Add<ui::Label>("Label12");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Image& Image1 = Add<ui::Image>("Image1");
  ui::PictureBox& PicGraph = Add<ui::PictureBox>("PicGraph");
  ui::CommandButton& CmdRegen = Add<ui::CommandButton>("CmdRegen");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  ui::Frame& FrCustVol = Add<ui::Frame>("FrCustVol");
  ui::ControlArray<ui::TextBox>& TxtVol = AddArray<ui::TextBox>("TxtVol", 0, 1);
  ui::ControlArray<ui::Label>& LblCustFactor = AddArray<ui::Label>("LblCustFactor", 0, 1);
  ui::CheckBox& ChkFactor = Add<ui::CheckBox>("ChkFactor");
  ui::CommandButton& CmdCancelCustom = Add<ui::CommandButton>("CmdCancelCustom");
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 1);
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");

 private:
  void Design();
  void OnLoad();
  void OnActivate();
  void VolumeChanged(int index);
  void VolumeValidate(int index, bool& cancel);
  void StoreVolume(int index);
  void Calc();
  void Undo();
  void CancelCustom();
  void ClearTuning();
  double ShownVolume(int index) const;
  bool Ask(int number);

  const shell::WindowContext context_;
  core::DesignState& state_;
  SingleLineHooks& hooks_;
  SingleLineSheet fresh_;  // the window's design
  SingleLineSheet sheet_;
};

// The regeneration flow sheet of the single-line processes: nine step rows of flow, velocity,
// minutes, water and volume, the totals, the regenerant concentrations, four cells that take a
// custom value for the next run and the waste-water block in its two fractions.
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
    return sheet_.Cells[static_cast<std::size_t>(cell)];
  }
  const std::string& Concentration(int index) {
    Load();
    return sheet_.Concentrations[static_cast<std::size_t>(index)];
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
  SingleLineRegenSheet fresh_;  // the window's design
  SingleLineRegenSheet sheet_;
};

}  // namespace plz::results
