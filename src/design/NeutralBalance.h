#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The regenerant equivalent weights and the figures of the neutralisation balance, read by the
// designs, the regeneration summary and the waste-water composition.
struct NeutralBalance {
  // Equivalent weight of the cation regenerant acid: 36.5 (HCl) or 49 (H2SO4) g/eq, 0.1048 or 0.1395
  // in US units; the WAC and boron designs set it.
  double AcidEqWeight = 0;
  // Equivalent weight of the anion neutralisation chemical: NaOH 40 g/eq (0.1144 US); the WBA and
  // boron designs set it at every run, the boron design with Na2CO3 53 (0.1509 US).
  double NaOHEqWeight = 0;
  // Sodium chloride: 58.5 g/eq (0.1675 US).
  double NaClEqWeight = 0;

  // The balance of the acid and caustic wastes: set while a balance runs in this calculation.
  core::Flag Started = core::FlagFalse;
  double CationSalinity = 0;  // cations removed per cycle: eq (grains as CaCO3 in US units)
  double AnionSalinity = 0;
  double ExcessAcid = 0;     // acid equivalents per regeneration minus the cation salinity
  double ExcessCaustic = 0;  // caustic equivalents plus half the weak anions minus the anion salinity
  double Co2Load = 0;        // carbon dioxide reaching the anion exchangers
};

}  // namespace plz::design
