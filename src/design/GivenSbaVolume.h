#pragma once
#include "design/DesignContext.h"
#include "design/DesignRecords.h"

namespace plz::design {

// The SBA resin volume of the given vessels.
inline double Volume(const DesignContext& ctx) { return ctx.Records.ResinVolumesRvp.SbaVolume; }

}  // namespace plz::design
