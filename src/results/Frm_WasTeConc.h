#pragma once
#include "core/DesignState.h"
#include "results/ResultBook.h"
#include "results/WasteSheet.h"
#include "ui/Form.h"

namespace plz::results {

// The estimated composition of the regeneration waste water: the demineralisation block (rows 0
// to 9) and the scavenger block (rows 10 to 14), each in a low-volume column (Label2) and a
// high-volume column (Label4) laid one over the other; Command2 switches the column seen. The
// window shows its sheet; everything else reads and writes the sheet.
class Frm_WasTeConc : public ui::Form {
 public:
  static constexpr int kHelpLow = 701;
  static constexpr int kHelpHigh = 702;

  Frm_WasTeConc(ui::Ui& ui, const core::DesignState& state, ResultPage<WasteSheet>& page);

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 1);   // block headings
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 16);  // row captions, notes
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 14);  // low-volume cells
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 14);  // high-volume cells
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 14);  // units
  ui::CommandButton& Command2 = Add<ui::CommandButton>("Command2");            // fraction switch
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");            // Close

  // The sheet as shown; a fresh sheet while the window is not loaded.
  const WasteSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const WasteSheet& sheet);

 private:
  void Paint();
  void SetUsCaptions();
  void Activated();
  void Switch();

  const core::DesignState& state_;
  PageLink<WasteSheet, Frm_WasTeConc> page_;  // the page it paints
};

}  // namespace plz::results
