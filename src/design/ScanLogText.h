#pragma once
#include <string>

#include "core/DesignState.h"
#include "design/DesignContext.h"

namespace plz::design {

// 1 in metric units, 1000 in US units: the capacity lines are written in thousands there.
inline double CapacityDivisor(const DesignContext& ctx) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? 1.0 : 1000.0;
}

// The first ten characters of a log line, without the blanks around them.
inline std::string Cut10(const std::string& line) {
  std::string s = line.substr(0, 10);
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

}  // namespace plz::design
