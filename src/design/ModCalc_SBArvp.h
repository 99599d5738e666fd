#pragma once
// The single SBA column of a plant on given vessels (anion layout 2): the silica leakage (raising
// the NaOH level when the engineer asks for it), the operating capacity and throughput of the
// installed resin, the organic-load and NaOH-to-silica checks with the anion warning window, and
// the pressure drop. Results in ctx.Records.SbaRvp.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

// The evaluation. With RegenRvp.Balancing set it evaluates the level held in SbaRvp.RegenLevel
// without the dialog and raises no level of its own; a silica leakage above the target ends the
// balancing (RegenRvp.Balancing 0).
void CalcSbaExisting(DesignContext& ctx);

// Steps; the checks return -1 when they changed nothing, 0 when they changed the safety
// coefficient or the level.
void EvalSbaServiceExisting(DesignContext& ctx);
void EvalSbaCapacityExisting(DesignContext& ctx);
std::int16_t CheckSbaOrganicsExisting(DesignContext& ctx);
std::int16_t CheckSbaNaohToSilicaExisting(DesignContext& ctx);
void CalcSbaPressureDropExisting(DesignContext& ctx);

}  // namespace plz::design
