#pragma once
// The single WBA column (anion layout 1), and for process 15 the boron-selective column in the same
// slot and record. The WBA rates its capacity by the carbon dioxide reaching it and an assumed
// specific flow, limits the flow to 60 BV/h and checks the organic load (message 148); the boron
// column rates the boron capacity and limits the flow to 25 BV/h by lengthening the time between
// regenerations (message 212). Results in ctx.Records.WbaDesign; sets NeutralBalance.NaOHEqWeight
// (and AcidEqWeight for process 15) at every design.
#include <cstdint>

#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeWbaVessel, CheckWbaSwollenHeight, CalcWbaPressureDrop

namespace plz::design {

// Entry of a new design: the parameters from the dialog (code "WBA", or "BSR" for process 15) or
// the stores, then the loop.
void DesignWbaColumn(DesignContext& ctx);
// The design loop; called again by the regeneration.
void RunWbaDesignLoop(DesignContext& ctx);

// Steps: the boron capacity loop, the WBA capacity and volume loop and the organic-load check
// (-1 accepted, 0 corrected).
void EvalWbaCapacityFactors(DesignContext& ctx);
void CalcWbaResinVolume(DesignContext& ctx);
std::int16_t CheckWbaOrganics(DesignContext& ctx);

}  // namespace plz::design
