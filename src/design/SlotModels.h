#pragma once
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/ResinSlots.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design {

// The resin model a slot holds, as the design steps read it.
inline resins::SacResinModel& SacModel(DesignContext& ctx) { return ctx.Slots.Sac.Get<resins::SacResinModel>(); }
inline resins::SbaResinModel& SbaModel(DesignContext& ctx) { return ctx.Slots.Sba.Get<resins::SbaResinModel>(); }
inline resins::SofteningResinModel& SofteningModel(DesignContext& ctx) {
  return ctx.Slots.Sac.Get<resins::SofteningResinModel>();
}
inline resins::WacResinModel& WacModel(DesignContext& ctx) { return ctx.Slots.Wac.Get<resins::WacResinModel>(); }

// Whether the engineer fine-tuned the SBA volume.
inline bool SbaVolumeTuned(DesignContext& ctx) { return ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSbaVolume) > 0; }

}  // namespace plz::design
