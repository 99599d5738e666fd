#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "results/ResultBook.h"
#include "results/SingleLineHooks.h"
#include "results/SingleLineSheet.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The design results of the single-line processes: a performance table of one or two resin
// columns, a mechanical table of one or two vessel columns, notes, the button to the
// regeneration flow sheet and the panel that fine-tunes the resin volumes. The cells (Label7 and
// Label10, Label8 and Label11) are kept as a SingleLineSheet that the fills write and everything
// else reads and writes through ShownResults.
class Frm_ReSultDSN : public ui::Form {
 public:
  Frm_ReSultDSN(ui::Ui& ui, const shell::WindowContext& context, SingleLineHooks& hooks);
  // Opened from the navigation panel for an edit: "V" the resin volumes; read on activation.
  void MarkOpenedFor(const char* mode) { LblStatus.SetCaption(mode); }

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
    return page_.Held()(row, col);
  }
  const std::string& Vessel(int row, int col) {
    Load();
    return page_.Held().Vessel(row, col);
  }
  // Whether a cell was written since the re-format last marked the sheet formatted; a sheet
  // loaded or put whole counts as written.
  bool Written(int row, int col) const { return written_[col][DsnCell(row, col)]; }
  bool VesselWritten(int row, int col) const { return vesselWritten_[col][row]; }
  void MarkFormatted();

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
  // The flow diagram of the process, a picture of the start folder (a missing one leaves the
  // image empty).
  void ShowFlowDiagram(const char* picture);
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
  // The chemical amounts the re-run keeps, where no run left them in the store.
  void KeepShownAmounts();
  void Undo();
  void CancelCustom();
  void ClearTuning();
  double ShownVolume(int index) const;
  bool Ask(int number);

  const shell::WindowContext context_;
  core::DesignState& state_;
  SingleLineHooks& hooks_;
  SingleLineSheet fresh_;                          // the window's design
  PageLink<SingleLineSheet, Frm_ReSultDSN> page_;  // the page it paints
  void MarkAllWritten();
  std::array<std::array<bool, dsn_row::Count>, dsn_col::Count> written_{};
  std::array<std::array<bool, dsn_vessel::Count>, dsn_col::Count> vesselWritten_{};
};

}  // namespace plz::results
