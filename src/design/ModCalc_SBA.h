#pragma once
// The single SBA column (anion layout 2), regenerated with NaOH: the level that meets the required
// silica, the operating capacity and resin volume, the organic-load and NaOH-to-silica checks and
// the vessel, until bed depth and specific flow agree with the values the capacity was rated at.
// Results in ctx.Records.SbaDesign.
#include <cstdint>

#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeSbaVessel, CheckSbaSwollenHeight, CalcSbaPressureDrop

namespace plz::design {

// Entry of a new design: the parameters from the dialog (code "SBA") or the stores, then the loop.
void DesignSbaColumn(DesignContext& ctx);
// The design loop; called again by the regeneration and the regenerant-waste balance.
void RunSbaDesignLoop(DesignContext& ctx);

// Steps of the loop. The checks return -1 when they accept, 0 when they corrected the design.
void EvalSbaCapacity(DesignContext& ctx);
std::int16_t CheckSbaOrganics(DesignContext& ctx);
std::int16_t CheckSbaNaohToSilica(DesignContext& ctx);
// The anion warning window, kind 1 organic load or 2 silica load; -1 when the engineer chose to
// correct, 0 otherwise.
std::int16_t ShowSbaWarning(DesignContext& ctx, std::int16_t kind);
// The same window with the figures of any SBA record (new plant or given vessels).
std::int16_t AskSbaLoadWarning(DesignContext& ctx, std::int16_t kind, double organicLoad, double silicaLoad,
                               double naohToSilica, bool highlightLoad);

// The organics reaching an anion column: the feed's polar organics less what a scavenger of the
// line removes (none without a scavenger), mg/l as KMnO4.
double OrganicsAfterScavenger(const DesignContext& ctx);

}  // namespace plz::design
