#pragma once
// Dealkalisation on an SBA in chloride form (process 4), regenerated with brine, optionally with
// NaOH added: capacity, volume, organic load and vessel until the bed depth settles. Results in
// ctx.Records.DealkSbaDesign.
#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeDealkVessel, CheckDealkSwollenHeight, CalcDealkPressureDrop

namespace plz::design {

// Entry of a new design: the parameters from the dialog (code "SBA", NaCl caption) or the
// stores, then the loop.
void DesignDealkSba(DesignContext& ctx);
// The design loop; called again by the regeneration.
void RunDealkLoop(DesignContext& ctx);

// Steps: ionic load, capacity, volume and regenerant amounts; the organic-load check (true when
// accepted, false when it lowered the capacity); the warning window (true: correct).
void EvalDealkCapacity(DesignContext& ctx);
bool CheckDealkOrganics(DesignContext& ctx);
bool ShowDealkWarning(DesignContext& ctx);
// Ends the calculation at the message that names the resin when its operating capacity is 0 or
// below (a new plant or one in place).
void RefuseCapacityNotAboveZero(DesignContext& ctx, double capacity);

}  // namespace plz::design
