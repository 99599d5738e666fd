#pragma once
// The single SAC column of a plant on given vessels (cation layout 2, every process but
// softening): the level and safety coefficient, the sodium leakage and conductivity (raising the
// level when the engineer asks for a lower conductivity), the operating capacity, the acid per
// regeneration, the throughput per run and the pressure drop. Results in ctx.Records.SacRvp.
#include "core/DesignState.h"
#include "design/DesignContext.h"

namespace plz::design {

// The evaluation. With RegenRvp.Balancing set it evaluates the level held in SacRvp.RegenLevel
// without the dialog and without raising the level.
void CalcSacExisting(DesignContext& ctx);
// The run part; the regeneration runs it alone after it changed the acid time or level.
void EvalSacRunExisting(DesignContext& ctx);
// The service part for the convergence check of the regeneration: capacity at the current level
// and acid contact time, acid amount and throughput.
void RunSacServiceExisting(DesignContext& ctx);

// Steps.
void EvalSacCapacityFactorsExisting(DesignContext& ctx);
void CalcSacConductivityLeakageExisting(DesignContext& ctx);
void CalcSacPressureDropExisting(DesignContext& ctx);

// During the automatic standard-vessel scan the answers of the evaluations are remembered.
bool InVesselScan(const core::RunState& run);

}  // namespace plz::design
