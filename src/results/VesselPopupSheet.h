#pragma once
#include <string>

namespace plz::results {

// One resin column of the vessel pop-up, by row.
struct VesselColumn {
  std::string Resin;
  std::string Volume;
  std::string Diameter;
  std::string Height;
  std::string RegenSystem;

  bool operator==(const VesselColumn&) const = default;
};

// The vessel pop-up of the layout overview as the window shows it: its caption; the first resin
// column (the one resin of a single vessel, the weak resin of a layered vessel, the cation resin
// of a mixed bed) and the second; the cells both resins share (the vessel's diameter and
// regeneration system, the nozzle plate between them); the captions and units of the rows; the
// carbon dioxide of the degasifier. Colours, visibility and size stay with the window. A fresh
// sheet is the window's design state.
struct VesselPopupSheet {
  std::string Caption;
  VesselColumn First;
  VesselColumn Second;
  std::string SharedDiameter;
  std::string SharedRegenSystem;
  std::string NozzlePlate;

  std::string VolumeCaption = "Resin volume as delivered";
  std::string HeightCaption = "Resin height as delivered";
  std::string VolumeUnit = "liters";
  std::string DiameterUnit = "mm";
  std::string HeightUnit = "mm";

  std::string InletCo2;
  std::string OutletCo2;
  std::string Co2Unit = "mg/l ";

  bool operator==(const VesselPopupSheet&) const = default;
};

}  // namespace plz::results
