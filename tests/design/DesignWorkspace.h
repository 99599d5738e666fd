#pragma once

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "support/TempFolder.h"

namespace plz::design::test {

// A design state with its stores in a fresh folder, the resin slots, the design records and a
// host, joined in one design context.
template <class Host>
struct DesignWorkspace {
  plz::test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ResinSlots slots;
  DesignRecords records;
  Host host;
  DesignContext ctx{state, stores, slots, records, host};
};

}  // namespace plz::design::test
