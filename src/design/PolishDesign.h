#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The polishing stage: filled by the polishing design and read by the result windows, reports,
// warnings, the waste-water calculation and the project file. Metric units given.
struct PolishDesign {
  double SacVolume = 0;         // the single polisher, the SAC polisher of layout 5; UPW: the whole bed, m3
  double SbaVolume = 0;         // anion resin of the polisher, m3
  double VesselDiameter = 0;    // the mixed-bed or polisher vessel, m
  double VesselArea = 0;        // m2
  double SacLayerHeight = 0;    // swollen cation and anion layers in the mixed-bed vessel, m
  double SbaLayerHeight = 0;
  double LeadSacVolume = 0;     // the first SAC vessel of condensate polishing (also layout 2)
  double LeadSacDiameter = 0;
  double LeadSacArea = 0;
  double TrailSacVolume = 0;    // the trailing SAC vessel of the condensate layout SAC, SBA, SAC
  double TrailSacDiameter = 0;
  double TrailSacArea = 0;
  double SepSbaVolume = 0;      // the separate SBA vessel (also layout 2)
  double SepSbaDiameter = 0;
  double SepSbaArea = 0;
  double SbaOrganicLoad = 0;    // g/l as KMnO4 per run
  double ServiceFlow = 0;       // through one polishing unit, m3/h
  double GrossThroughput = 0;   // per run, m3
  double SepRegenWater = 0;     // per regeneration, m3
  double AnionRun = 0;          // run as limited by the anion resin, the engineer's water-volume unit
};

}  // namespace plz::design
