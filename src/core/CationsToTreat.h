#pragma once
#include "core/Codes.h"
#include "core/DesignState.h"

namespace plz::core {

// The cations of the water to treat, as FeedWater keeps them: for the electro-plating rinse
// water the concentration its window works out from the rinse and make-up waters, else the
// feed analysis; a DI-water polishing line has none, and no cations to treat are known.
inline double CationsToTreat(const DesignState& s) {
  if (s.RunState.ProcessCode == process::DiPolishing) return 0;
  return IsPlating(s.RunState.ProcessCode) ? s.FeedWater.PlatingCations : s.FeedWater.TotalCations;
}

}  // namespace plz::core
