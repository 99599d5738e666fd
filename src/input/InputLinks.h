#pragma once
#include <functional>
#include <optional>

// What the custom-vessel windows need of the resin models and the unit designs; the shell's
// services come through shell::WindowServices; the program joins the hooks to the resin models and
// the design records. An unset hook does nothing (a value hook gives nothing).
namespace plz::input {

// The pressure-drop limits that the resin models state, in the engineer's unit.
enum class ResinDpLimit {
  Wac,        // f_MaxDpWAC of ResinSlots.Wac
  Sac,        // f_MaxDpSAC of ResinSlots.Sac
  Wba,        // f_MaxDpWBA of ResinSlots.Wba
  Sba,        // f_MaxDpSBA of ResinSlots.Sba
  MixedBed,   // f_MaxDpMB of ResinSlots.Polishing
  Scavenger,  // f_MaxDpSBA of ResinSlots.Scavenger
};

// The vessel diameters of the last design, m (US ft), as the unit design records hold them.
struct DesignDiameters {
  double SacDesign = 0;          // SacDesign.VesselDiameter
  double WacDesign = 0;          // WacDesign.VesselDiameter
  double SoftSacDesign = 0;      // SoftSacDesign.VesselDiameter
  double SbaDesign = 0;          // SbaDesign.VesselDiameter
  double WbaDesign = 0;          // WbaDesign.VesselDiameter
  double NitrateDesign = 0;      // NitrateDesign.VesselDiameter
  double DealkSbaDesign = 0;     // DealkSbaDesign.VesselDiameter
  double ScavengerDesign = 0;    // ScavengerDesign.VesselDiameter
  double CationTrainSac = 0;     // CationTrainDesign.SacDiameter
  double CationTrainWac = 0;     // CationTrainDesign.WacDiameter
  double CationTrainCommon = 0;  // CationTrainDesign.CommonVesselDiameter
  double AnionTrainWba = 0;      // AnionTrainDesign.WbaDiameter
  double AnionTrainSba = 0;      // AnionTrainDesign.SbaDiameter
  double AnionTrainCommon = 0;   // AnionTrainDesign.CommonVesselDiameter
  double Polish = 0;             // PolishDesign.VesselDiameter
  double PolishLeadSac = 0;      // PolishDesign.LeadSacDiameter
  double PolishSepSba = 0;       // PolishDesign.SepSbaDiameter
  double PolishTrailSac = 0;     // PolishDesign.TrailSacDiameter
};

// The external regeneration vessels of a condensate polisher (PolishDesign.Ext...): diameter
// m (US ft), area m2 (ft2), cylindrical height mm (US feet).
struct ExternalVessel {
  double Diameter = 0;
  double Area = 0;
  double Height = 0;
};
struct ExternalVesselSizes {
  ExternalVessel Cation;    // PolishDesign.ExtCationVessel...
  ExternalVessel MixedBed;  // PolishDesign.ExtMbVessel...
  ExternalVessel Anion;     // PolishDesign.ExtAnionVessel...
};

struct InputHooks {
  // The limit of a resin model; nothing when the model cannot be asked (an empty slot).
  std::function<std::optional<double>(ResinDpLimit)> ResinPressureDropLimit;
  std::function<DesignDiameters()> Diameters;
  std::function<ExternalVesselSizes()> ExternalVessels;
};

}  // namespace plz::input
