#include "design/ModelRecordLinks.h"

namespace plz::design {

void LinkModelsToRecords(ResinSlots& slots, const DesignRecords& records) {
  const DesignRecords* r = &records;
  // The train records join once the train designs keep their capacities; until then they read 0.
  slots.Hooks.wacCapacity = [r](resins::WacCapacityRecord which) {
    switch (which) {
      case resins::WacCapacityRecord::WacDesignModelCapacity:
        return r->WacDesign.ModelCapacity;
      case resins::WacCapacityRecord::WacRvpModelCapacity:
        return r->WacRvp.ModelCapacity;
      default:
        return 0.0;
    }
  };
  slots.Hooks.wbaCapacity = [r](resins::WbaCapacityRecord which) {
    switch (which) {
      case resins::WbaCapacityRecord::WbaDesignOperatingCapacity:
        return r->WbaDesign.OperatingCapacity;
      case resins::WbaCapacityRecord::WbaRvpOperatingCapacity:
        return r->WbaRvp.OperatingCapacity;
      default:
        return 0.0;
    }
  };
  slots.Hooks.polishAnionLoad = [r] { return r->PolishDesign.AnionLoad; };
}

}  // namespace plz::design
