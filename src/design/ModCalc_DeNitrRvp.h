#pragma once
// The brine-regenerated SBA columns of a plant on given vessels: nitrate removal (process 8) and
// dealkalisation on SBA (process 4). Each finds the capacity of the installed resin, the water
// per run, the regenerants per regeneration and the organic load (with the anion warning window),
// and the pressure drop; the organics check, its question and the hydraulics are one for both.
// Results in ctx.Records.NitrateRvp and ctx.Records.DealkSbaRvp.
#include "design/DesignContext.h"

namespace plz::design {

void CalcNitrateExisting(DesignContext& ctx);
void CalcDealkSbaExisting(DesignContext& ctx);

}  // namespace plz::design
