#pragma once
// The vessels of the two duo-bed trains: size the weak- and strong-resin vessels (or the single
// layered vessel of layouts 4 and 5) from the resin volumes, check the swollen bed height and the
// pressure drops, and widen a vessel by one diameter step while a check rejects it. The curves and
// diameters are computed in metres and m3 and converted once into the engineer's length unit.
// The checks return -1 when they accept the vessels unchanged and 0 when they widened one.
#include <cstdint>

#include "core/Codes.h"
#include "design/DesignContext.h"

namespace plz::design {

// Cation train (CationTrainDesign, ResinSlots.Wac and Sac).
void SizeCationTrainVessels(DesignContext& ctx);
std::int16_t CheckCationTrainSwollenHeight(DesignContext& ctx);
std::int16_t CalcCationTrainPressureDrop(DesignContext& ctx);

// Anion train (AnionTrainDesign, ResinSlots.Wba and Sba).
void SizeAnionTrainVessels(DesignContext& ctx);
std::int16_t CheckAnionTrainSwollenHeight(DesignContext& ctx);
std::int16_t CalcAnionTrainPressureDrop(DesignContext& ctx);

// Bed depth of curve L in m for vm m3: 0.362 ln(vm) + 1.9 g, g the small-volume factor for the
// regeneration systems 3, 4 and 5, else 1.
double TrainCurveL(double vm, std::int16_t regenSystem);

// Both layouts whose two resins share one vessel.
inline bool IsLayeredLayout(std::int16_t layout) {
  return layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate;
}

}  // namespace plz::design
