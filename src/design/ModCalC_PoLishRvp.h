#pragma once
// The polishing stage on given vessels: a working mixed bed or a mixed bed or polisher pair of
// cation or anion layout 9, and the condensate polishers of process 6 ([MB], [SAC]-[MB],
// [SAC]-[SBA]-[SAC]) with their crud loads, condenser-leak run and regeneration water. Results in
// ctx.Records.PolishRvp, the run times in PlantInput and the warning flags of the stores.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

// Entries of the existing-plant dispatcher: cation or anion layout 9, and process 6.
void CalcPolishExisting(DesignContext& ctx);
void RunPolishExisting(DesignContext& ctx);

// The parts of the evaluation of a mixed bed or pair.
void CalcPolishCapacitiesExisting(DesignContext& ctx);
// -1 when nothing changed, 0 when PolishRvp.SbaSafetyFactor was lowered.
std::int16_t CheckPolishOrganicsExisting(DesignContext& ctx);
std::int16_t CheckPolishNaohToSilicaExisting(DesignContext& ctx);
// Velocities, pressure drops and warning flags 28 to 31 of the polishing vessels; a vessel
// without an area is skipped and its flag left as it is.
void CheckPolishPressureDropsExisting(DesignContext& ctx);

// Condensate polishing. Each statement of the entry from its silica capacity on, and of the lead
// SAC capacities, is a step of its own (a failing one is skipped and recorded in the skip log);
// a failure in the run times or the leak run ends that procedure and is recorded the same way.
void CalcCondensatePolishExisting(DesignContext& ctx);
void CalcLeadSacCapacityExisting(DesignContext& ctx);
void CalcCondensateRunsExisting(DesignContext& ctx);
void CheckPolishCrudLoadExisting(DesignContext& ctx);
void CalcCondenserLeakRunExisting(DesignContext& ctx);
// The water of one regeneration of each condensate polishing vessel. An injection without
// regenerant is skipped (and recorded); a failure ends it and raises to its caller.
void CalcPolishRegenWaterExisting(DesignContext& ctx);

}  // namespace plz::design
