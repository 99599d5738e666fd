#pragma once
#include <cstdint>
#include <string>

#include "core/DesignState.h"

namespace plz::design {

// The values a unit design exchanges with the design-parameter dialog while a calculation
// runs: the exchanger code, the values written before the dialog shows, and what the engineer
// confirmed (read back from the boxes or written by the validators).
struct DesignParameterDialog {
  std::string ExchangerCode;  // "SAC", "WAC", "DUC", "SBA", "WBA", "BSR", "DUA", "SCAV"
  core::Flag Rejected = core::FlagFalse;  // -1 while a validator refuses an entry
};

}  // namespace plz::design
