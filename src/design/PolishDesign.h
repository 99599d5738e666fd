#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The values of the treated-water window's polishing page that the polishing design reads. The
// window is unloaded while a calculation runs, so the caller fills them before the design (from
// the window restored out of the working snapshot). Numbers as the boxes read; 0 for an empty box.
struct PolishInputs {
  double DiFlow = 0;                      // Text5(0): DI-plant water flow per unit
  double PolisherFlow = 0;                // Text5(4): polisher flow per unit
  double FeedTempC = 0;                   // Text5(5)
  double FeedTempF = 0;                   // Text5(6)
  double RequiredConductivity = 0;        // Text5(7), uS/cm at 25 deg C
  double CondensateFlow = 0;              // Text5(9)
  double CondensatePh = 0;                // Text5(10)
  double CondensateAcidConductivity = 0;  // Text5(13), uS/cm at 25 deg C
  double CondensateAmmonia = 0;           // Text5(14), mg/l as NH3
  double CondensateIron = 0;              // Text5(15), mg/l as Fe
  double CondensateSilica = 0;            // Text5(16), mg/l as SiO2
  double AvgSilicaLeak = 0;               // Text1(2): required average silica leakage, mg/l
  double AvgSodiumLeak = 0;               // Text3(0): average cation leakage as Na, mg/l
  double DiOrganics = 0;                  // Text4(0): organics before polishing, mg/l as KMnO4
};

// The polishing stage of a new plant: the mixed bed or polisher pair behind a demineralisation
// line, the working mixed bed, the condensate polishers, the DI-water polisher and the final bed
// of the UPW loop. Values in the engineer's unit system; cylindrical heights as
// UnitSystem.ResinVolume x height (mm metric, ft US).
struct PolishDesign {
  core::Flag ParamsKnown = core::FlagFalse;
  double ServiceFlow = 0;
  double WaterTemp = 0;   // deg C
  double WaterTempF = 0;  // deg F
  double SacVolume = 0;   // cation resin of the mixed bed, SAC polisher or the whole UPW bed
  double SbaVolume = 0;   // anion resin of the mixed bed or SBA polisher
  double VesselDiameter = 0;
  double VesselArea = 0;
  double BedHeight = 0;
  double Velocity = 0;
  double CylindricalHeight = 0;
  double SacLayerHeight = 0;
  double SbaLayerHeight = 0;
  double SacCapacity = 0;
  double SbaCapacity = 0;
  double SilicaLoading = 0;  // g SiO2 per litre of anion resin per cycle
  double SacRegenLevel = 0;
  double SacSafetyFactor = 0;
  double SbaRegenLevel = 0;
  double SbaSafetyFactor = 0;
  double AcidAmount = 0;     // kg (lb) as 100 %
  double CausticAmount = 0;  // kg (lb) as 100 %
  double CationLoad = 0;     // meq/l x concentration factor; the cation polisher: eq per demineralisation cycle
  double AnionLoad = 0;
  double SbaOrganicLoad = 0;  // g/l as KMnO4 per cycle
  double BackwashVelocity = 0;
  double AnionRun = 0;  // run as limited by the anion resin, the engineer's water-volume unit
  double GrossThroughput = 0;
  double RegenWater = 0;
  double CationEqRemoved = 0;
  double AnionEqRemoved = 0;
  double ExcessAcidEq = 0;
  double ExcessCausticEq = 0;
  double AcidEqApplied = 0;
  double CausticEqApplied = 0;
  double AcidBalanceAddition = 0;
  double CausticBalanceAddition = 0;
  double TrailSacPressureDrop = 0;
  double LeadSacVolume = 0;
  double SepSbaVolume = 0;
  double TrailSacVolume = 0;
  double LeadSacSolidsLoad = 0;  // crud on the lead SAC per run, g/l
  double MbSolidsLoad = 0;       // crud on the mixed bed or separate SBA per run, g/l
  double TrailSacDiameter = 0;
  double LeadSacDiameter = 0;
  double SepSbaDiameter = 0;
  double TrailSacCylHeight = 0;
  double LeadSacCylHeight = 0;
  double SepSbaCylHeight = 0;
  double TrailSacArea = 0;
  double LeadSacArea = 0;
  double SepSbaArea = 0;
  double TrailSacBedHeight = 0;
  double LeadSacBedHeight = 0;
  double SepSbaBedHeight = 0;
  double LeadSacVelocity = 0;
  double TrailSacVelocity = 0;
  double SepSbaVelocity = 0;
  double TrailSacRegenLevel = 0;
  double SbaNaohVelocity = 0;
  double SacBackwashVelocity = 0;
  double SbaBackwashVelocity = 0;
  double AcidConcentration = 0;     // %
  double CausticConcentration = 0;  // %
  double SepRegenWater = 0;         // water of one regeneration of the whole stage
  double ExtMbVesselDiameter = 0;
  double ExtCationVesselDiameter = 0;
  double ExtAnionVesselDiameter = 0;
  double ExtMbVesselHeight = 0;
  double ExtCationVesselHeight = 0;
  double ExtAnionVesselHeight = 0;
  double ExtMbVesselArea = 0;
  double ExtCationVesselArea = 0;
  double ExtAnionVesselArea = 0;
  float PolisherCapacity = 0;
  double NaohToSilicaRatio = 0;
  double SacBackwashWater = 0;
  double SbaBackwashWater = 0;
  double OrganicsRemoval = 0;  // %
  double MbSpecificFlow = 0;
  float LeadSacSpecificFlow = 0;
  double WallThickness = 0;      // m (inch)
  double CondensateHcl = 0;      // mg/l as HCl
  double CondensateSilica = 0;   // mg/l as SiO2
  double InletIron = 0;          // mg/l as Fe
  double CondensateAmmonia = 0;  // mg/l as NH3
  double InletSilica = 0;        // mg/l as SiO2
  double BestRunTime = 0;        // h
  double SacBaseCapacity = 0;
  double SbaBaseCapacity = 0;
  core::Flag PassDone = core::FlagFalse;
  core::Flag LoopDone = core::FlagFalse;
  double WorkDiameter = 0;
  double LeakCationLoad = 0;
  double LeakAnionLoad = 0;
  double SacDisplacementWater = 0;
  double SbaDisplacementWater = 0;
  double SacRinseWater = 0;
  double SbaRinseWater = 0;
  double MaxBedDepth = 0;     // m
  double MbDesignDepth = 0;   // m
  double SbaDesignDepth = 0;  // m
  float AnionRinseSodium = 0;
  core::Flag DpWithinLimit = core::FlagFalse;
  double Viscosity = 0;  // cP
  double DesignBvh = 0;
  double CationShare = 0;
  float MbAnionShare = 0;
  core::Flag VariantPassDone = core::FlagFalse;
  double Co2Load = 0;
  double SepSbaSilicaCapacity = 0;  // silica capacity figure of the separate SBA (layout 8)

  // The treated-water boxes of the last run, filled by the caller.
  PolishInputs Inputs;
};

}  // namespace plz::design
