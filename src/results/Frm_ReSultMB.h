#pragma once
#include <string>

#include "core/DesignState.h"
#include "results/PolishResultsSheet.h"
#include "results/PolishWindowHooks.h"
#include "results/ResultBook.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

class PolishCells;

// The polishing stage design results: four vessel columns of nineteen rows (cells Label2, kept as
// a PolishResultsSheet that everything else reads and writes), the change of result cells, of the mixed bed's
// cation/anion ratio and of the design bed volumes per hour, each re-run with CALC and undone with UNDO.
class Frm_ReSultMB : public ui::Form {
 public:
  static constexpr int kCells = kPolishCells;
  Frm_ReSultMB(ui::Ui& ui, const shell::WindowContext& context, PolishWindowHooks& hooks);
  // Opened from the navigation panel for an edit: "R" the resin ratio, "B" the backwash; read on
  // activation.
  void MarkOpenedFor(const char* mode) { LblStatus.SetCaption(mode); }

  // Writes the cells of a new design and shows the re-formatted numbers.
  void WriteCells(const PolishCells& cells);
  // Saved results put back: the cells take the format a new design shows them in, and the row
  // captions that follow the units and the process (not saved) are set as for a new design.
  void ShowSavedCells();
  // The control a shown or hidden entry of the cells names.
  ui::Control& ShownControl(int k);
  // The sheet as shown; a fresh sheet while the window is not loaded.
  const PolishResultsSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const PolishResultsSheet& sheet);
  // One cell, resin name or row caption written and shown.
  void SetCell(int cell, const std::string& text);
  void SetName(int column, const std::string& text);
  void SetRowCaption(int row, const std::string& text);

  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, kCells - 1);  // cells
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 3);           // resin names
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 4);           // vessel headings
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 28);          // row captions
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 16);          // units
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::CommandButton& CmdCustRatio = Add<ui::CommandButton>("CmdCustRatio");
  ui::CommandButton& CmdCustBvh = Add<ui::CommandButton>("CmdCustBvh");
  ui::Frame& FrCustRatio = Add<ui::Frame>("FrCustRatio");
  ui::ControlArray<ui::TextBox>& TxtProp = AddArray<ui::TextBox>("TxtProp", 0, 1);
  ui::UpDown& UpDown1 = Add<ui::UpDown>("UpDown1");
  ui::Label& LblRatioText = Add<ui::Label>("LblRatioText");
  ui::Frame& FrCustBvh = Add<ui::Frame>("FrCustBvh");
  ui::ControlArray<ui::TextBox>& TxtBvh = AddArray<ui::TextBox>("TxtBvh", 0, 1);
  ui::ControlArray<ui::UpDown>& UpDown2 = AddArray<ui::UpDown>("UpDown2", 0, 1);
  ui::CommandButton& CmdOkBvh = Add<ui::CommandButton>("CmdOkBvh");
  ui::Label& LblBvhText = Add<ui::Label>("LblBvhText");
  ui::PictureBox& PicCondLeak = Add<ui::PictureBox>("PicCondLeak");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  ui::Label& LblSystUsed = Add<ui::Label>("LblSystUsed");

  // Click-to-edit: the value before the edit and the text typed.
  double EditOldValue = 0;
  std::string EditNewText;
  void AskNewResultValue();
  void CellClicked(int index);
  void Calc();
  void Reset();
  void CustRatio();
  void CustBvh();
  void RatioStep(int direction);
  void BvhStep(int box, int direction);
  void OkBvh();
  void ApplyCustomMbRatio();
  void CondenserLeak();

 private:
  void Design();
  void OnLoad();
  void OnActivate();
  void Pending();
  void ShowMessage(int number);
  // The regeneration-level check of an edited dosage cell against its own column's model.
  bool DosageInRange(int cell, double v);
  // The cells a click leaves alone (saved results shown, cells the design fixes).
  bool ClickIgnored(int index) const;
  // A cell shown without the edit mark.
  void Unmark(int cell, ui::Colour fore = ui::Rgb(0, 0, 0));
  double Value(int cell) const;
  bool Condensate() const;

  const shell::WindowContext context_;
  core::DesignState& state_;
  PolishWindowHooks& hooks_;
  bool spinning_ = false;
  PolishResultsSheet fresh_;                         // the design state
  PageLink<PolishResultsSheet, Frm_ReSultMB> page_;  // the page it paints
};

}  // namespace plz::results
