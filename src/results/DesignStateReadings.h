#pragma once
#include "core/DesignState.h"
#include "core/NumberText.h"

// What the result windows read of the design state the same way: its number separators and its
// unit system.
namespace plz::results {

inline core::NumberSeparators Seps(const core::DesignState& s) {
  return core::SeparatorsFor(s.RunState.DecimalSeparator);
}
inline bool Metric(const core::DesignState& s) { return core::IsSet(s.UnitSystem.Metric); }

}  // namespace plz::results
