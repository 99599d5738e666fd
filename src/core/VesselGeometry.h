#pragma once
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"

// The computed figures of a custom vessel as the vessel list window shows them. D is the
// external diameter (mm, US feet), w the wall (mm, US inch), H the height between the plates
// or the available cylindrical height (mm, US feet).
namespace plz::core {

inline constexpr double kListPi = 3.14159265359;

// Internal diameter in m (US ft): D / RV - 2 w F / RV.
double ListInternalDiameter(double diameter, double wall, const UnitSystem& units);
// The area text: pi/4 Di^2 under "#0.00".
std::string ListAreaText(double diameter, double wall, const UnitSystem& units, const NumberSeparators& seps);
// The available-volume text: pi/4 Di^2 H / RV under "#0.00"; with a cross on the bottom the
// dished bottom, 0.13 Di^3, is added to the value shown and formatted again.
std::string ListVolumeTextFromGeometry(double diameter, double wall, double height, bool crossOnBottom,
                                       const UnitSystem& units, const NumberSeparators& seps);

}  // namespace plz::core
