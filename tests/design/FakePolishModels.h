/*
 * Stands in for the resin figures of a mixed bed and of a cation polisher with plain numbers,
 * behind the virtual functions that a design calls. A test puts one of the models in the polishing
 * slot, changes a public field where it needs another figure, and runs a design step. Nothing is
 * calculated here and the functions ignore their arguments, so a result can be traced back to the
 * numbers below.
 */
#pragma once
// Polishing models with figures the tests choose: constant capacities, gradients and regeneration
// figures, so that a polishing design can be followed by hand.
#include <utility>

#include "resins/MixedBedResinModel.h"
#include "resins/PolishCationResinModel.h"

namespace plz::design::test {

class FakeMixedBed final : public resins::MixedBedResinModel {
 public:
  explicit FakeMixedBed(resins::ResinEnv env) : MixedBedResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeMixedBed"; }
  // One field answers for the mixed bed and for both resins alone, so changing dpGradient moves
  // the three together. A bed of 1.5 m at the default 10 gives 15 times the water viscosity,
  // whatever the velocity.
  double f_DpMB(double) const override { return dpGradient; }
  double f_DpSAC(double) const override { return dpGradient; }
  double f_DpSBA(double) const override { return dpGradient; }
  double f_SwellingSAC() const override { return swellSac; }
  double f_SwellingSBA() const override { return swellSba; }
  double f_MaxDpMB() const override { return maxDp; }
  double f_Bvh_PoLish() const override { return bvh; }
  double f_BvHmax() const override { return bvhMax; }
  double f_PropSACpolish() const override { return propSac; }
  double f_RegLevSAC_PoLish() const override { return levelSac; }
  double f_RegLevSBA_PoLish() const override { return levelSba; }
  // The limits are fixed while the levels are fields; the default levels 100 and 80 lie between 40
  // and 200.
  double f_RegLevSAC_Min() const override { return 40; }
  double f_RegLevSAC_Max() const override { return 200; }
  double f_RegLevSBA_Min() const override { return 40; }
  double f_RegLevSBA_Max() const override { return 200; }
  double f_BackWashMB() const override { return backwashMb; }
  double f_BackWashSBA() const override { return 8; }
  double f_BackWashSAC() const override { return 12; }
  double f_VelHOH() const override { return velHoh; }
  double f_Displct() const override { return displacement; }
  double f_Rinse() const override { return rinse; }
  double f_BaseCapSAC(double) const override { return baseCapSac; }
  double f_BaseCapSBA(double) const override { return baseCapSba; }
  double f_CapSACinLeak() const override { return capInLeak; }
  double f_CapSBAtoSI(double, double) const override { return capSi; }
  double f_MaxOrgSBAMB() const override { return maxOrg; }
  double f_OrgEffic(double) const override { return orgEffic; }
  double f_MinNaOHtoSi(double) const override { return minNaohToSi; }
  // A factor of 1 leaves whatever it multiplies unchanged. The parameter must stay float, since
  // override compiles only when the type matches the base function.
  double f_KBvH(float) const override { return 1; }
  double f_kSAC1(double) const override { return 1; }
  double f_kSAC2(double) const override { return 1; }
  double f_kSBA1(double) const override { return 1; }
  double f_kSBA2(double) const override { return 1; }
  double f_kSBA3(double) const override { return 1; }
  double f_kSBA4(double) const override { return 1; }

  // Read at each call, so a value set after construction counts the next time a design asks for
  // it.
  double dpGradient = 10, swellSac = 1.1, swellSba = 1.2, maxDp = 100, bvh = 50, bvhMax = 120, propSac = 40;
  double levelSac = 100, levelSba = 80, velHoh = 5, baseCapSac = 1500, baseCapSba = 800, capInLeak = 1000;
  double capSi = 20, maxOrg = 10, orgEffic = 50, minNaohToSi = 2;
  double backwashMb = 10, displacement = 2, rinse = 5;
};

class FakePolishCation final : public resins::PolishCationResinModel {
 public:
  explicit FakePolishCation(resins::ResinEnv env) : PolishCationResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakePolishCation"; }
  double f_Swelling() const override { return 1.1; }
  double f_Rinse() const override { return 4; }
  double f_CapTot() const override { return 2000; }
  double f_InertDepth(double) const override { return 0; }
  double f_DpMB(double) const override { return 10; }
  double f_Displct() const override { return 2; }
  double f_Cap_PoLish() const override { return capacity; }
  double f_MaxDpMB() const override { return 100; }
  double f_Bvh_PoLish() const override { return 40; }
  double f_RegLevSAC_PoLish() const override { return 120; }
  double f_RegLevSAC_Min() const override { return 40; }
  double f_RegLevSAC_Max() const override { return 200; }
  double f_BackWashMB() const override { return 10; }
  double f_VelHOH() const override { return 5; }

  // At 1200 per volume, 0.25 of resin (a flow of 10 at 40 bed volumes per hour) holds 300 eq; a
  // load of 0.01 eq per m3 then lasts 30000 m3, or 3000 h.
  double capacity = 1200;
};

}  // namespace plz::design::test
