#pragma once
#include <cstdint>

#include "core/DesignState.h"

namespace plz::design {

// The record of one unit design, filled by its design module and read by the result windows,
// reports, warnings, the waste-water calculation and the project file.
struct NeutralBalance {
  // Equivalent weight of the cation regenerant acid: 36.5 (HCl) or 49 (H2SO4) g/eq, 0.1048 or 0.1395
  // in US units; the WAC and boron designs set it.
  double AcidEqWeight = 0;
  // Equivalent weight of the anion neutralisation chemical: NaOH 40 g/eq (0.1144 US); the WBA and
  // boron designs set it at every run, the boron design with Na2CO3 53 (0.1509 US).
  double NaOHEqWeight = 0;
  double NaClEqWeight = 0;                  // 58.5 g/eq
  // Per cycle: the salinity of the cation and anion wastes and the excess acid or caustic, eq.
  double CationSalinity = 0;
  double AnionSalinity = 0;
  double ExcessAcid = 0;
  double ExcessCaustic = 0;
  double Co2Load = 0;
  core::Flag Started = core::FlagFalse;     // the balance of this run has begun
};

}  // namespace plz::design
