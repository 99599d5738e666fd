#pragma once
// What the polishing design of a new plant and the evaluation of given polishing vessels share:
// the loads mixed with condenser in-leakage, the free water volume of a mixed-bed vessel and the
// regenerant injections and backwash of the regeneration.
#include "core/DesignState.h"
#include "design/DesignContext.h"

namespace plz::design::polish {

// Condenser in-leakage value of PlantInput.CondenserLeakFlow that means an average in-leakage
// TDS entered in meq/l in place of a leakage flow.
inline constexpr double kLeakTdsGiven = 99999;

struct LeakLoads {
  double Cation = 0;
  double Anion = 0;
};

// The condensate loads mixed with the condenser in-leakage: a leakage flow of cooling water whose
// TDS counts as NaCl (58.5 mg per meq), weighted with the condensate flow; or, for an average
// in-leakage TDS, the plain sums.
LeakLoads CondenserLeakLoads(const core::DesignState& state, double cationLoad, double anionLoad);

// The water held in a mixed-bed vessel around its resin, m3 (US gal): the cylinder of area x
// height (m2 x m or ft2 x ft) and the dished bottom 0.13 D^3, less the resin volume (m3 or ft3),
// brought to the water-volume unit once.
double MixedBedFreeVolume(const core::UnitSystem& u, double diameter, double area, double cylHeight,
                          double resinVolume);

// Diluted regenerant of an amount (kg or lb as 100 %) at a concentration in %, m3 (US gal).
double RegenerantVolume(const core::UnitSystem& u, double amount, double concentration);

// Backwash water of `minutes` at a velocity through a vessel area, m3 (US gal).
double BackwashWater(const core::UnitSystem& u, double area, double velocity, double minutes);

struct Injection {
  double Volume = 0;
  double Flow = 0;
  double Time = 0;
};

// An injection lasting at least `minMinutes`: the concentration falls by 2 % a pass until the
// injection is long enough; `concentration` ends 0.98 times the one of the last volume. An
// amount not above 0 raises a calculation error (no time would ever be long enough); the loop
// stops after kMaxShareSteps passes with StoWarn::PolishLoopBound.
Injection Inject(DesignContext& ctx, double& concentration, double amount, double area, double velocity,
                 double minMinutes);

}  // namespace plz::design::polish
