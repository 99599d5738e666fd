#pragma once
#include <optional>

#include "core/Codes.h"
#include "design/DesignContext.h"

namespace plz::design {

// What the vessel sizings share: pi as they take it, the unit system and a diameter the
// engineer typed for a vessel entry.
inline constexpr double kPi = 3.14159265359;

inline bool Metric(const DesignContext& ctx) { return core::IsSet(ctx.State.UnitSystem.Metric); }

inline std::optional<double> CustomDiameter(const DesignContext& ctx, int entry) {
  if (!core::IsSet(ctx.State.CustomEdit.Diameters)) return std::nullopt;
  return ctx.Host.CustomStageDiameter(entry);
}

}  // namespace plz::design
