/*
 * Installs three callbacks in the slots' hooks that look a capacity or load up in the design
 * records at the moment a resin model asks, so the models get the current figure without holding
 * the records themselves.
 */
#include "design/ModelRecordLinks.h"

namespace plz::design {

void LinkModelsToRecords(ResinSlots& slots, const DesignRecords& records) {
  // The callbacks keep this address, not a copy: the records must outlive the hooks, and a value
  // written after this call is still seen.
  const DesignRecords* r = &records;
  slots.Hooks.wacCapacity = [r](resins::WacCapacityRecord which) {
    switch (which) {
      case resins::WacCapacityRecord::WacDesignModelCapacity: return r->WacDesign.ModelCapacity;
      case resins::WacCapacityRecord::WacRvpModelCapacity: return r->WacRvp.ModelCapacity;
      case resins::WacCapacityRecord::CationTrainDesignWacRunCapacity: return r->CationTrainDesign.WacRunCapacity;
      case resins::WacCapacityRecord::CationTrainRvpWacRunCapacity: return r->CationTrainRvp.WacRunCapacity;
      default: return 0.0;
    }
  };
  slots.Hooks.wbaCapacity = [r](resins::WbaCapacityRecord which) {
    switch (which) {
      case resins::WbaCapacityRecord::WbaDesignOperatingCapacity: return r->WbaDesign.OperatingCapacity;
      case resins::WbaCapacityRecord::WbaRvpOperatingCapacity: return r->WbaRvp.OperatingCapacity;
      case resins::WbaCapacityRecord::AnionTrainDesignWbaOperatingCapacity:
        return r->AnionTrainDesign.WbaOperatingCapacity;
      case resins::WbaCapacityRecord::AnionTrainRvpWbaOperatingCapacity: return r->AnionTrainRvp.WbaOperatingCapacity;
      default: return 0.0;
    }
  };
  slots.Hooks.polishAnionLoad = [r] { return r->PolishDesign.AnionLoad; };
}

}  // namespace plz::design
