#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The installed resin volumes of the given vessels of an existing plant, m3 (ft3 in US units):
// set by the existing-plant resin-volume calculation and kept until it runs again; read by the
// result windows, reports and the project file.
struct ResinVolumesRvp {
  double SacVolume = 0;           // from the entered volume or the vessel geometry and the SAC swelling
  double WacVolume = 0;           // packed-bed or counter-flow regeneration
  double WacVolumeCoFlow = 0;     // co-flow regeneration
  double WbaVolume = 0;           // counter-flow rule
  double WbaVolumeCoFlow = 0;     // co-flow rule
  double WbaSepVolume = 0;        // separate WBA vessel of anion layout 6; 0 when the WBA system is 5
  double WbaSepVolumeCoFlow = 0;  // the same, co-flow; 0 when the WBA system is not 5
  double SbaVolume = 0;
  double WbaSepInertDepth = 0;  // m (ft)
};

}  // namespace plz::design
