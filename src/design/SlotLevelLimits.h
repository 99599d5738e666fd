#pragma once
// The regeneration-level limits of the models in the slots, by the kinds of the level check:
// 1 the SAC slot, 2 the SBA slot, 3 the scavenger slot (its SBA limits), 4 the WAC slot, 5 and 6
// the SAC and SBA limits of the polishing slot.
#include <cstdint>
#include <optional>

#include "core/DesignState.h"
#include "core/Engineering.h"
#include "design/ResinSlots.h"

namespace plz::design {

class SlotLevelLimits final : public core::RegenLevelLimitSource {
 public:
  explicit SlotLevelLimits(const ResinSlots& slots) : slots_(slots) {}

  // No value when the slot of the kind is empty or the kind is unknown; CalcError when the model
  // held has no such limits.
  std::optional<core::RegenLevelLimits> RegenLevelLimitsOf(std::int16_t kind) override;

 private:
  const ResinSlots& slots_;
};

// Whether the level lies within the limits of the model of that kind, both included; the
// rounded limits are kept in RunState for the out-of-range message.
bool CheckRegenLevelRange(double level, std::int16_t kind, const ResinSlots& slots, core::RunState& run);

}  // namespace plz::design
