#pragma once
// The design records that the resin models read while they answer (the WAC swelling reads the WAC
// capacity, the WBA pressure drop the WBA capacity), joined to the slots' environment so that
// every model created into the slots reads the records of the running design.
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"

namespace plz::design {

void LinkModelsToRecords(ResinSlots& slots, const DesignRecords& records);

}  // namespace plz::design
