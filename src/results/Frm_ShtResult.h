#pragma once
#include "core/DesignState.h"
#include "results/ResultBook.h"
#include "results/VesselPopupSheet.h"
#include "ui/Form.h"

namespace plz::results {

// The vessel sheet of the layout overview: a grid of six rows (resin, volume, diameter, height,
// regeneration system, nozzle plate) in two columns, and a hidden group of degasifier rows.
// The window paints its page of the book, which the vessel sheet fill writes; a click on its bare
// area closes it.
class Frm_ShtResult : public ui::Form {
 public:
  Frm_ShtResult(ui::Ui& ui, const core::DesignState& state, ResultBook& book);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 6);   // row captions
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 4);   // units; degasifier rows
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 12);  // value cells
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");                                // degasifier rows
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);   // degasifier values
  ui::Label& Label5 = Add<ui::Label>("Label5");                                // degasifier unit

  // The sheet as shown; a fresh sheet while the window is not loaded.
  const VesselPopupSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const VesselPopupSheet& sheet);

 private:
  const core::DesignState& state_;
  PageLink<VesselPopupSheet, Frm_ShtResult> page_;  // the page it paints
};

}  // namespace plz::results
