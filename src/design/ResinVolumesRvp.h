#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The installed resin volumes of an existing plant in the regenerated form, m3 (ft3 in US units).
struct ResinVolumesRvp {
  double SacVolume = 0;                     // m3 (ft3)
  double WacVolume = 0;
  double WacVolumeCoFlow = 0;               // the WAC of a co-current regeneration
  double SbaVolume = 0;
  double WbaVolume = 0;
  double WbaVolumeCoFlow = 0;               // the WBA of a co-current regeneration
  double WbaSepVolume = 0;                  // the WBA of a separate vessel
  double WbaSepVolumeCoFlow = 0;
  double WbaSepInertDepth = 0;              // m (ft)
};

}  // namespace plz::design
