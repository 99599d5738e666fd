#pragma once
// Resin models with figures the tests choose, so that a design can be followed by hand: every
// capacity factor is 1 unless a test sets it, the base capacities and leakages are constants.
#include <utility>
#include <vector>

#include "core/CalcError.h"
#include "resins/BoronResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design::test {

// Strong acid cation model in which the level can act on two results, the base capacity and the
// sodium leakage. Both slopes are zero by default, so a design on the defaults gets the same
// capacity and leakage at any level it tries, and its result can be worked out in one pass.
class FakeSac final : public resins::SacResinModel {
 public:
  explicit FakeSac(resins::ResinEnv env) : SacResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeSac"; }
  resins::NaLeakUnit LeakUnit() const override { return unit; }
  double f_Swelling() const override { return swelling; }
  double f_Rinse() const override { return rinse; }
  double f_CapTot() const override { return capTot; }
  double f_InertDepth(double) const override { return 0; }
  double f_DpSAC(double) const override { return dpGradient; }
  double f_DisplaceRecycl() const override { return displaceRecycl; }
  double f_DisplaceNoRecycl() const override { return displace; }
  double f_MaxDpSAC() const override { return maxDp; }
  double f_VelAcidSAC() const override { return velAcid; }
  double f_BackWash() const override { return backWash; }
  double f_BvHmax() const override { return 60; }
  double f_ComPaction() const override { return compaction; }
  double f_RegLevSAC_Min() const override { return levelMin; }
  double f_RegLevSAC_Max() const override { return levelMax; }
  double f_RegLevSAC(double, double) const override { return 0; }
  double f_EfficMax(double) const override { return 0; }
  double f_EfficMin(double) const override { return 0; }
  // Linear in the level, counted from zero and not from 100 as the leakage is: with `capPerLevel`
  // at 2, a level of 100 gives 1000 + 2 x 100 = 1200. The other two arguments have no effect.
  double f_BaseCapSAC(double level, double, double) const override { return baseCap + capPerLevel * level; }
  double f_CapSACinLeak() const override { return capInLeak; }
  double f_KBvH(float) const override { return 1; }
  double f_kSAC1(double, double) const override { return 1; }
  double f_kSAC2(double, double, double) const override { return 1; }
  double f_kSAC3(double) const override { return 1; }
  double f_kSAC4(double) const override { return 1; }
  double f_kSAC5(double) const override { return 1; }
  double f_kSAC6(double) const override { return 1; }
  double f_kSAC7(double flow) const override {
    // Noted before the neutral factor is returned, so the flow a design tried at each step can be
    // checked although it does not change the capacity. The method is const, hence the mutable
    // vector.
    specificFlows.push_back(flow);
    return 1;
  }
  double f_kSAC8(double) const override { return 1; }
  // The leakage falls by `leakPerLevel` for every g/l above 100.
  double f_NaLeak(double level, double, double) const override { return naLeak - leakPerLevel * (level - 100); }
  // Zero whatever the argument; the `naLeak` and `leakPerLevel` settings reach only f_NaLeak.
  double f_NaLeakvsHSAC(double) const override { return 0; }
  double f_K1(std::int16_t, double, double) const override { return 1; }

  // Returned by LeakUnit and not applied to the figures here: a test that changes it must also
  // choose `naLeak` in the new unit, as 200 stays 200.
  resins::NaLeakUnit unit = resins::NaLeakUnit::MicrogramsPerLitreNa;
  double swelling = 1.05, capTot = 2000, dpGradient = 2, maxDp = 100, levelMin = 40, levelMax = 200;
  // With `leakPerLevel` at 1, a level of 120 leaks 200 - 1 x 20 = 180 and a level of 80 leaks 220.
  // Nothing stops the result at zero, so the slope has to suit the levels between `levelMin` and
  // `levelMax`.
  double baseCap = 1000, capPerLevel = 0, naLeak = 200, leakPerLevel = 0;
  double capInLeak = 0;                       // the capacity under condenser in-leakage
  // Grows with every call and is not emptied here: after two calculations on the same object it
  // holds the flows of both, the latest at the back.
  mutable std::vector<double> specificFlows;  // the arguments of f_kSAC7, in turn
  // The regeneration figures, in the engineer's units.
  double rinse = 4, displace = 0, displaceRecycl = 0, velAcid = 0, backWash = 0, compaction = 0;
};

// Softening model whose base capacity does not depend on the level. The level acts only through
// f_K1, and the depth and flow factors note their arguments without changing the capacity.
class FakeSoftening final : public resins::SofteningResinModel {
 public:
  explicit FakeSoftening(resins::ResinEnv env) : SofteningResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeSoftening"; }
  double f_Swelling() const override { return 1.05; }
  double f_Rinse() const override { return rinse; }
  double f_CapTot() const override { return 2000; }
  double f_InertDepth(double) const override { return inertDepth; }
  double f_DpSAC(double) const override { return dpGradient; }
  double f_DisplaceNoRecycl() const override { return displace; }
  double f_MaxDpSAC() const override { return 100; }
  double f_ComPaction() const override { return compaction; }
  double f_VelBrine() const override { return velBrine; }
  double f_BackWash() const override { return backWash; }
  double f_BvHmax() const override { return 60; }
  double f_RegLevSAC_Min() const override { return 50; }
  double f_RegLevSAC_Max() const override { return levelMax; }
  double f_BaseCapSAC(double) const override { return baseCap; }
  // The base class passes the argument by reference, here and in f_kSAC5, so a model may change
  // the caller's variable. These overrides leave it as it was.
  double f_kSAC1(double&) const override { return 1; }
  double f_kSAC2(double) const override { return 1; }
  double f_kSAC3(double depth) const override {
    // Keeps the depths in the order they were asked, so a test can follow a loop that rates the
    // bed again at a new depth; `back()` is the last one rated.
    depths.push_back(depth);
    return 1;
  }
  double f_kSAC4(double) const override { return 1; }
  double f_kSAC5(double&) const override { return 1; }
  double f_kSAC6(double flow) const override {
    flows.push_back(flow);
    return 1;
  }
  // meq/l, falling by `leakPerLevel` per g/l above 100.
  double f_LeakTH(double) const override { return leak; }
  // A factor without unit, 1 at a level of 100, while f_LeakTH stays at `leak`. With
  // `leakPerLevel` at 0.01, a level of 150 gives 0.5 and a level of 200 gives 0; beyond that it
  // turns negative, so a slope should be chosen with `levelMax` in mind.
  double f_K1(double level) const override { return 1 - leakPerLevel * (level - 100); }

  double dpGradient = 2, baseCap = 1200, leak = 1, leakPerLevel = 0, levelMax = 250, inertDepth = 0;
  mutable std::vector<double> depths, flows;  // the arguments of f_kSAC3 and f_kSAC6, in turn
  double rinse = 4, displace = 0, velBrine = 0, backWash = 0, compaction = 0;
};

// Weak acid cation model. Its capacity factors are neutral except f_kWAC2, which a test can make
// depend on the load to see a capacity that moves with the operating conditions.
class FakeWac final : public resins::WacResinModel {
 public:
  explicit FakeWac(resins::ResinEnv env) : WacResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeWac"; }
  double f_Swelling() const override { return 1.2; }
  double f_Rinse() const override { return rinse; }
  double f_CapTot() const override { return 4000; }
  double f_InertDepth(double d) const override {
    // Only the latest diameter is kept, unlike the vectors of the cation models above: earlier
    // ones are overwritten. It stays 0 until an inert depth is asked for.
    lastDiameter = d;
    return inertDepth;
  }
  double f_DpWAC(double) const override { return 2; }
  double f_Swelling_Max(double) const override { return 1.5; }
  double f_DisplaceRecycl() const override { return displaceRecycl; }
  double f_DisplaceNoRecycl() const override { return displace; }
  double f_MaxDpWAC() const override { return 100; }
  double f_ComPaction() const override { return compaction; }
  double f_VelAcidWAC() const override { return velAcid; }
  double f_BackWash() const override { return backWash; }
  double f_BvHmax() const override { return 60; }
  double f_RegLevWAC_Min() const override { return 50; }
  double f_RegLevWAC_Max() const override { return 180; }
  double f_BaseCapWAC(double, double, double) const override { return baseCap; }
  double f_kWAC1(double) const override { return 1; }
  // With `perLoad` at 0.001, a load of 50 gives 1.05; at the default of 0 the factor is 1 for any
  // load. The load comes by reference and is not altered.
  double f_kWAC2(double& load) const override { return 1 + perLoad * load; }
  double f_kWAC3() const override { return 1; }
  double f_kWAC4(double) const override { return 1; }
  double f_kWAC5(double) const override { return 1; }
  double f_HardLeakAvge(double) const override { return 0.05; }
  double f_HardLeakPlateau(double) const override { return plateau; }

  double baseCap = 2000, inertDepth = 0, plateau = 0;
  double perLoad = 0;               // kWAC2 grows by this per meq/l x h of load
  mutable double lastDiameter = 0;  // the vessel diameter of the last inert depth asked
  double rinse = 4, displace = 0, displaceRecycl = 0, velAcid = 0, backWash = 0, compaction = 0;
};

// Strong base anion model, which also serves the dealkalisation and nitrate capacities. Several
// functions exist in two overloads, and both of a pair return the same figure, so a test need not
// know which one a calculation calls.
class FakeSba final : public resins::SbaResinModel {
 public:
  // The type lives in a base class field and not behind an override, so it is set here; a test can
  // assign another one after construction.
  explicit FakeSba(resins::ResinEnv env) : SbaResinModel(std::move(env)) { TypeSBA = core::sba_type::Type1; }
  const char* ClassName() const override { return "FakeSba"; }
  double f_DpSBA(double) const override { return 2; }
  double f_MaxDpSBA() const override { return maxDp; }
  double f_Swelling() const override { return 1.1; }
  double f_CapTot() const override { return 1300; }
  double f_BackWash() const override { return backWash; }
  double f_ComPaction() const override { return compaction; }
  double f_InertDepth(double) const override { return inertDepth; }
  double f_BvHmax() const override { return 60; }
  // The second argument is a reference the model could write through. It is left untouched, so the
  // caller keeps the value it passed in.
  double f_BaseCapSBA(double, double&) const override { return baseCap; }
  double f_BaseCapSBA(double) const override { return baseCap; }
  double f_kSBA1(double&) const override { return 1; }
  double f_kSBA2(double) const override { return 1; }
  double f_kSBA2(double, double) const override { return 1; }
  double f_kSBA3(double) const override { return 1; }
  double f_kSBA4(double&) const override { return 1; }
  double f_kSBA5(double) const override { return 1; }
  double f_kSBA6(double end, double avg) const override {
    // The one factor here that can fail: an end value equal to the average is refused as well as a
    // lower one, so 0.02 against 0.02 throws and 0.03 against 0.02 gives 1. It lets tests reach
    // the path where a model raises a CalcError in the middle of a calculation.
    if (end <= avg) throw core::CalcError("Invalid procedure call or argument");
    return 1;
  }
  double f_kSBA7(double, double) const override { return 1; }
  double f_kSBA8(double) const override { return 1; }
  // mg/l SiO2, falling by `leakPerLevel` per g/l above 60.
  double f_LeakSBA(double level, double&, double) const override { return silicaLeak - leakPerLevel * (level - 60); }
  double f_DisplaceRecycl() const override { return displaceRecycl; }
  double f_DisplaceNoRecycl() const override { return displace; }
  double f_Rinse() const override { return rinse; }
  double f_VelNaOH() const override { return velNaoh; }
  double f_RecycleTime() const override { return 0; }
  double f_RegLevSBA_Min() const override { return 30; }
  double f_RegLevSBA_Max() const override { return levelMax; }
  double f_MaxOrgSBA() const override { return maxOrg; }
  double f_OrgSBAbrine() const override { return orgBrine; }
  double f_OrgEffic() const override { return 70; }
  double f_EfficMax(double&) const override { return 0; }
  double f_EfficMax() const override { return 0; }
  double f_EfficMin(double&) const override { return 0; }
  double f_EfficMin() const override { return 0; }
  double f_RegLevSBA(double, double&) const override { return 0; }
  double f_RegLevSBA(double) const override { return 0; }
  double f_MinNaOHtoSi(double) const override { return minNaohToSi; }
  double f_CapSBAtoSI(double, double) const override { return 0; }
  // The chloride argument is added to the capacity so that it shows in the result: 30 gives 530
  // here and 730 in the variant with OH, which tells a test both which function was called and
  // with what chloride.
  double f_BaseCapSBA_DeALK(double, double cl) const override { return dealkCap + cl; }
  double f_BaseCapSBA_DeALK_With_OH(double, double cl) const override { return dealkCapOh + cl; }
  double f_BaseCapSBA_NO3(float, float, float) const override { return nitrateCap; }
  double f_BaseCapSBA_NO3(double) const override { return nitrateCap; }
  double f_LeakNO3(double, double) const override { return nitrateLeak; }
  // Hands out a reference to a member, so the caller can store a value in the model and read it
  // back through the same call. f_OrgEffic does not look at it and keeps returning 70. CapSBAtoSI
  // and f_CapSBAtoSI are separate in the same way.
  float& OrgEffic() override { return orgEffic_; }
  double& CapSBAtoSI() override { return capSbaToSi_; }

  // The silica leakage counts the level from 60: with `leakPerLevel` at 0.0001, a level of 100
  // leaks 0.02 - 0.0001 x 40 = 0.016. A level below 60 leaks more than `silicaLeak`.
  double baseCap = 600, silicaLeak = 0.02, leakPerLevel = 0, levelMax = 160, maxOrg = 10, orgBrine = 20, inertDepth = 0;
  double minNaohToSi = 1, dealkCap = 500, dealkCapOh = 700, nitrateCap = 400, nitrateLeak = 5;
  double maxDp = 100;

  double rinse = 0, displace = 0, displaceRecycl = 0, velNaoh = 0, backWash = 0, compaction = 0;

 private:
  // Starts at the figure f_OrgEffic returns, so the two agree until a caller writes through
  // OrgEffic().
  float orgEffic_ = 70;
  double capSbaToSi_ = 0;
};

// Weak base anion model. Both base capacity functions return `baseCap`, and `kWba4` is the one
// capacity factor a test can move away from 1.
class FakeWba final : public resins::WbaResinModel {
 public:
  explicit FakeWba(resins::ResinEnv env) : WbaResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeWba"; }
  double f_DpWBA(double) const override { return 2; }
  double f_Swelling() const override { return 1.2; }
  double f_MaxDpWBA() const override { return 100; }
  double f_CapTot() const override { return 1600; }
  double f_InertDepth(double) const override { return 0; }
  double f_kDpWBA(double) const override { return 1; }
  double f_BackWash() const override { return backWash; }
  double f_BvHmax() const override { return 40; }
  double f_BaseCapWBA(double co2, double) const override {
    // Shows which carbon dioxide figure the calculation passed on. Only this function notes it:
    // after a call to f_BaseCapWBA_New alone, `lastCo2` keeps its earlier value.
    lastCo2 = co2;
    return baseCap;
  }
  double f_kWBA1() const override { return 1; }
  double f_kWBA2() const override { return 1; }
  double f_kWBA3(double) const override { return 1; }
  double f_kWBA4(double) const override { return kWba4; }
  double f_BaseCapWBA_New(double) const override { return baseCap; }
  double f_MaxOrgWBA() const override { return maxOrg; }
  double f_OrgEffic() const override { return 50; }
  double f_DisplaceRecycl() const override { return displaceRecycl; }
  double f_DisplaceNoRecycl() const override { return displace; }
  double f_Rinse() const override { return rinse; }
  double f_ComPaction() const override { return compaction; }
  double f_VelNaOH() const override { return 0; }
  double f_RecycleTime() const override { return 0; }

  double baseCap = 1000, kWba4 = 1, maxOrg = 50;
  mutable double lastCo2 = 0;  // the carbon dioxide of the last capacity asked
  double rinse = 0, displace = 0, displaceRecycl = 0, backWash = 0, compaction = 0;
};

// Boron model with a single setting, `baseCap`. The backwash, rinse and displacement figures are
// zero, so they bring no water of their own into a balance.
class FakeBoron final : public resins::BoronResinModel {
 public:
  explicit FakeBoron(resins::ResinEnv env) : BoronResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeBoron"; }
  double f_DpWBA(double) const override { return 2; }
  double f_Swelling() const override { return 1.1; }
  double f_MaxDpWBA() const override { return 100; }
  double f_CapTot() const override { return 700; }
  double f_BackWash() const override { return 0; }
  double f_BvHmax() const override { return 25; }
  double f_BaseCapWBA(double, double) const override { return baseCap; }
  double f_kWBA1() const override { return 1; }
  double f_kWBA2() const override { return 1; }
  double f_kWBA3(double) const override { return 1; }
  double f_kWBA4() const override { return 1; }
  double f_LeakBSR(double) const override { return 0.05; }
  double f_DisplaceNoRecycl() const override { return 0; }
  double f_Rinse() const override { return 0; }
  double f_VelNaOH() const override { return 0; }
  double f_DisplaceRecycl() const override { return 0; }
  // Zero here, where FakeWba returns its `baseCap`: a calculation that took its capacity from this
  // function would get none, and changing `baseCap` would not help.
  double f_BaseCapWBA_New(double) const override { return 0; }
  double f_MaxOrgWBA() const override { return 0; }
  double f_OrgEffic() const override { return 0; }
  double f_ComPaction() const override { return 0; }
  double f_InertDepth(double) const override { return 0; }
  double f_kDpWBA(double) const override { return 0; }
  double f_RecycleTime() const override { return 0; }

  double baseCap = 500;
};

// Scavenger model without settings. Its capacity follows the brine strength alone: a strength of
// 100 gives 10 and the maximum level of 250, taken as strength, gives 25.
class FakeScavenger final : public resins::ScavengerResinModel {
 public:
  explicit FakeScavenger(resins::ResinEnv env) : ScavengerResinModel(std::move(env)) {}
  const char* ClassName() const override { return "FakeScavenger"; }
  double f_DpSBA(double) const override { return 2; }
  double f_Swelling() const override { return 1.1; }
  double f_MaxDpSBA() const override { return 100; }
  double f_CapTot() const override { return 900; }
  double f_BackWash() const override { return 0; }
  double f_Displct() const override { return 0; }
  double f_Rinse() const override { return 0; }
  double f_VelBrine() const override { return 0; }
  double f_RegLevSBA_Min() const override { return 50; }
  double f_RegLevSBA_Max() const override { return 250; }
  // g/l of organics per litre and run: 0.1 per g/l of brine strength.
  double f_BaseCapSBA(double strength) const override { return 0.1 * strength; }
  double f_OrgEffic() const override { return 60; }
};

}  // namespace plz::design::test
