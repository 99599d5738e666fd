#pragma once
#include <string>

#include "results/SheetRules.h"
#include "results/VesselPopupSheet.h"
#include "shell/WindowContext.h"
#include "ui/Types.h"

namespace plz::results {

// The vessel pop-up as its fill lays it out; the window set gives it. Its text is the page of
// the book. The value cells are numbered down the columns: the first resin column's five rows
// (0-4), the second's (5-9), then the nozzle plate, the shared diameter and the shared
// regeneration system (10-12).
class VesselPopupWindow {
 public:
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Show() = 0;
  virtual void SetCellColour(int cell, ui::Colour colour) = 0;
  virtual void ShowCell(int cell, bool shown) = 0;
  // The caption of the nozzle-plate row.
  virtual void ShowNozzlePlateCaption(bool shown) = 0;
  // The group of degasifier rows over the resin grid.
  virtual void ShowDegasifierRows(bool shown) = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;

 protected:
  ~VesselPopupWindow() = default;
};

// Filling the vessel pop-up of the layout overview: the resin, volume, diameter, height and
// regeneration system of the unit in a slot, from the design records (new plants) or the given
// vessels (existing plants), written into the pop-up's page of the book.
class VesselPopupFill {
 public:
  VesselPopupFill(const shell::WindowContext& context, VesselPopupWindow& popup);

  VesselPopupWindow& Popup() { return popup_; }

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
  VesselPopupWindow& popup_;
  VesselPopupSheet sheet_;
};

}  // namespace plz::results
