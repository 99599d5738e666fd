#pragma once
// The resin volumes installed in the given vessels: from the volumes entered for the plant, from
// the chosen custom vessels, or from the vessel geometry in StoSizVa (bottoms, allowances, inert
// layers, co-flow reference heights, the split of layered vessels). Results in
// ctx.Records.ResinVolumesRvp, the swelling and inert depth of the four resin models, and for
// condensate polishing the PolishRvp volumes.
#include "design/DesignContext.h"

namespace plz::design {

// Each store read and each assignment is a step of its own: a failing one (an empty slot, a
// swelling of 0) leaves its field as it was and the rest goes on.
void CalcExistingResinVolumes(DesignContext& ctx);

// The geometry terms, in the engineer's units (D, H in m or ft; A in m2 or ft2).
// Dished bottom: 0.13 D^3 for bottom code 3, else nothing.
double DishedBottomVolume(double diameter, double bottomCode);
// Packed bed: A (H - (allowance L + inert)) / swelling.
double PackedBedVolume(double area, double height, double allowance, double length, double inert, double swelling);
// Bed with freeboard: A ((H - inert) / 1.5) / swelling.
double FreeboardBedVolume(double area, double height, double inert, double swelling);
// Co-flow bed: A R for a reference height R above 0, else A (H / expansion) / swelling.
double CoFlowBedVolume(double area, double height, double refHeight, double expansion, double swelling);

}  // namespace plz::design
