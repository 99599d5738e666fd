/*
 * Fills the conversion factors of a UnitSystem from its Metric flag, which must be set before the
 * call; a later change of the flag needs another call.
 */
#include "core/DesignState.h"

namespace plz::core {

void SetUnitFactors(UnitSystem& u) {
  const bool metric = IsSet(u.Metric);
  // Each factor is 1 in metric units; the US value converts from metric.
  auto us = [metric](float usValue) { return metric ? 1.0f : usValue; };
  u.RegenLevel = us(0.062f);
  u.Capacity = us(21.85f);
  u.Velocity = us(0.41f);
  u.SpecificFlow = us(0.125f);
  u.BedVolumes = us(7.46f);
  u.Pressure = us(0.143f);
  u.Length = us(3.281f);
  u.LengthMm = us(0.003281f);
  u.MmToInch = us(0.0394f);
  u.InchToFt = us(static_cast<float>(1.0 / 12.0));
  // An exception to the rule above: 1000 in metric units, 1 in US units. MinutesMetric likewise is
  // 60 in metric units and 1 in US units.
  u.ResinVolume = metric ? 1000.0f : 1.0f;
  u.Concentration = us(2.92f);
  u.Organics = us(4.8f);
  u.WaterVolume = us(264.0f);
  u.LitreToFt3 = us(0.0353f);
  u.Ft3ToM3 = us(0.02832f);
  u.FlowRate = us(4.405f);
  u.FlowRateAux = us(4.405f);
  u.KiloUs = us(1000.0f);
  u.MinutesUs = us(60.0f);
  u.MinutesMetric = metric ? 60.0f : 1.0f;
  u.Mass = us(0.4536f);
  u.Area = us(10.76f);
  u.AreaLoad = us(0.205f);
}

}  // namespace plz::core
