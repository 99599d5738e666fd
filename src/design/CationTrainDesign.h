#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The WAC+SAC train of cation layouts 3 to 8: filled by its design module and read by the result
// windows, reports, warnings, the waste-water calculation and the project file. Metric units given.
struct CationTrainDesign {
  double Conductivity = 0;          // expected treated-water conductivity after the train, uS/cm
  double CommonVesselDiameter = 0;  // the single vessel of cation layouts 4 and 5, m
  double CommonVesselArea = 0;      // m2
  double SacDiameter = 0;           // the separate vessels, m
  double SacVesselArea = 0;         // m2
  double WacDiameter = 0;
  double WacVesselArea = 0;
};

}  // namespace plz::design
