#pragma once
// Small rules that several cation families share.
#include <cstdint>

#include "core/DesignState.h"

namespace plz::resins::rules {

// x as a 32-bit float (CalcError when out of range).
float F32(double x);

// True when value, as a 32-bit float, is above limit as a 32-bit float; equal values stay.
bool AboveAsSingle(double value, double limit);
// True when value, as a 32-bit float, is below limit as a 32-bit float.
bool BelowAsSingle(double value, double limit);

// The inert-layer depth in the engineer's length unit for a vessel of that inner diameter:
// `firstRule` when the regeneration system takes the IN-8 rule, `secondRule` when it takes the
// IN-7 rule, `airBlock` when the cation system is an air block; `inert` is PlantConfig.CationInert.
double InertLayerDepth(double vesselDia, const core::UnitSystem& units, bool firstRule, bool secondRule, bool airBlock,
                       std::int16_t inert);

}  // namespace plz::resins::rules
