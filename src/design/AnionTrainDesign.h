#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WBA+SBA train of anion layouts 3 to 8: filled by its design module and read by the result
// windows, reports, warnings, the waste-water calculation and the project file. Metric units given.
struct AnionTrainDesign {
  double CommonVesselDiameter = 0;  // the single vessel of anion layouts 4 and 5, m
  double CommonVesselArea = 0;      // m2
  double WbaDiameter = 0;           // the separate vessels, m
  double WbaVesselArea = 0;         // m2
  double SbaDiameter = 0;           // also the SBA of polishing layout 5
  double SbaVesselArea = 0;
  double WbaOrganicLoad = 0;        // g/l as KMnO4 per run
  double SbaOrganicLoad = 0;
  double Throughput = 0;            // per run, the engineer's water-volume unit
};

}  // namespace plz::design
