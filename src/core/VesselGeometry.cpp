/*
 * Turns a list vessel's outer diameter and wall into its internal diameter, and from that into
 * area and volume texts.
 */
#include "core/VesselGeometry.h"

namespace plz::core {

double ListInternalDiameter(double diameter, double wall, const UnitSystem& units) {
  const double rv = units.ResinVolume;
  const double f = units.InchToFt;
  // Metric 2000 with wall 10 gives 2 - 0.02 = 1.98; US 6 with wall 0.5 gives 6 - 1/12 = 5.917.
  return diameter / rv - 2.0 * wall * f / rv;
}

std::string ListAreaText(double diameter, double wall, const UnitSystem& units, const NumberSeparators& seps) {
  const double di = ListInternalDiameter(diameter, wall, units);
  return Format(kListPi / 4.0 * di * di, "#0.00", seps);
}

std::string ListVolumeTextFromGeometry(double diameter, double wall, double height, bool crossOnBottom,
                                       const UnitSystem& units, const NumberSeparators& seps) {
  const double di = ListInternalDiameter(diameter, wall, units);
  std::string text = Format(kListPi / 4.0 * di * di * height / units.ResinVolume, "#0.00", seps);
  // The addition starts from the volume already rounded to two decimals.
  if (crossOnBottom) text = Format(ParseNumber(text, seps) + 0.13 * di * di * di, "#0.00", seps);
  return text;
}

}  // namespace plz::core
