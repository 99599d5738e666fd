#pragma once
#include <string>

#include "results/Frm_ShtResult.h"
#include "results/SheetRules.h"
#include "results/VesselPopupSheet.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"

namespace plz::results {

// Filling the vessel pop-up of the layout overview: the resin, volume, diameter, height and
// regeneration system of the unit in a slot, from the design records (new plants) or the given
// vessels (existing plants), written into the pop-up's sheet.
class VesselPopupFill {
 public:
  VesselPopupFill(const shell::WindowContext& context, Frm_ShtResult& popup);

  Frm_ShtResult& Popup() { return popup_; }

  // Loads the pop-up, fills the sheet of the unit of `kind` ("SAC", "DEG", "MB" ...) shown in
  // overview slot `slot` and shows it; a kind without a sheet leaves the pop-up loaded, unseen.
  void Show(const std::string& kind, int slot);

 private:
  SheetFormat Format() const;
  void Put();

  void PrepareTwoColumns(const char* caption, ui::Colour colour);
  void PrepareOneColumn(const char* caption, ui::Colour colour, int width);
  void CommonCaptions(bool rowCaptions, bool units);
  void FillLayeredCation();
  void FillLayeredAnion();
  void FillWba();
  void FillSba();
  void FillScavenger();
  void FillSac(int variant);
  void FillWac();
  void FillPolishSingle();
  void FillPolishMixed();
  void FillReadyMixedBed();
  void FillDegasifier();

  const shell::WindowContext context_;
  core::DesignState& state_;
  Frm_ShtResult& popup_;
  VesselPopupSheet sheet_;
};

}  // namespace plz::results
