/*
 * Plain arithmetic on unit-scaled values, without state of its own: the loads are mixed by flow,
 * and the volumes come out in the water-volume unit. Inject builds on RegenerantVolume and is the
 * one function here that changes a caller's value, the concentration.
 */
#include "design/PolishShared.h"

#include "core/CalcError.h"
#include "core/Checked.h"
#include "design/PolishCommon.h"

namespace plz::design::polish {

using core::CheckedDiv;

LeakLoads CondenserLeakLoads(const core::DesignState& s, double cationLoad, double anionLoad) {
  const double Q = s.PlantInput.NetFlow;
  const double tds = s.PlantInput.CondenserLeakTds;
  const double QL = s.PlantInput.CondenserLeakFlow;
  // The marker is compared exactly, before QL can enter the mixing as a flow.
  if (QL == kLeakTdsGiven) return {cationLoad + tds, anionLoad + tds};
  // With unit factors of 1, a TDS of 58.5 at QL 1 gives a leak of 1; a load of 2 at Q 99 then
  // becomes (198 + 1) / 100 = 1.99.
  const double leak = tds / 58.5 * F(s.UnitSystem.Concentration) * QL;
  return {CheckedDiv(cationLoad * Q + leak, Q + QL), CheckedDiv(anionLoad * Q + leak, Q + QL)};
}

double MixedBedFreeVolume(const core::UnitSystem& u, double diameter, double area, double cylHeight,
                          double resinVolume) {
  const double D = diameter;
  return (0.13 * D * D * D + area * cylHeight - resinVolume) * F(u.Ft3ToM3) * F(u.WaterVolume);
}

double RegenerantVolume(const core::UnitSystem& u, double amount, double concentration) {
  // Percent times 10 is kg per m3: 100 kg at 5 % gives 100 / 50 = 2 m3.
  return CheckedDiv(amount * F(u.Mass), concentration * 10) * F(u.WaterVolume);
}

double BackwashWater(const core::UnitSystem& u, double area, double velocity, double minutes) {
  return area * velocity * minutes / F(u.MinutesMetric);
}

Injection Inject(DesignContext& ctx, double& concentration, double amount, double area, double velocity,
                 double minMinutes) {
  // With no regenerant the time never grows.
  if (!(amount > 0)) throw core::CalcError("Invalid procedure call or argument: regenerant amount not above 0");
  const auto& u = ctx.State.UnitSystem;
  Injection in;
  for (int pass = 0;; ++pass) {
    in.Volume = RegenerantVolume(u, amount, concentration);
    in.Flow = area * velocity;
    in.Time = CheckedDiv(F(u.MinutesMetric), in.Flow) * in.Volume;
    // Lowered before the time is tested, so even an injection that is long enough at once leaves
    // the concentration reduced.
    concentration *= 0.98;
    if (in.Time >= minMinutes) break;
    if (pass == kMaxShareSteps) {
      NoteLoopBound(ctx);
      break;
    }
  }
  return in;
}

}  // namespace plz::design::polish
