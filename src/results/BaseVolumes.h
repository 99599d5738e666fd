#pragma once
#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "results/DesignSheet.h"

namespace plz::results {

// The base volumes of the design in memory (see BaseVolumeRow): a new plant's calculated resin
// volumes, a plant in place its installed ones; the SBA's only when it is delivered in the OH form.
BaseVolumeRow DesignBaseVolumes(const core::DesignState& state, core::WorkingStores& stores,
                                const design::DesignRecords& records);

}  // namespace plz::results
