/*
 * Checks TNS4, a nitrate resin model, against fixed figures and against formulas written out in
 * the tests. Regeneration system 5 has its own brine limits and logarithmic laws for leakage and
 * the f_kSBA7 factor, while the other systems tried there share simpler ones. The model reads the
 * design state through a pointer, so tests change the system, process or units between calls on
 * one object. Inputs are scaled to the active units first, and results are compared with or
 * without a unit factor as each method requires.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/TNS4.h"

namespace plz::resins::test {
namespace {

class Nitrate : public AnionFixture {
 protected:
  Nitrate() {
    SetProcess(8);
    state.PlantConfig.AnionRegenSys = 2;
  }
  void SetSystem(std::int16_t s) { state.PlantConfig.AnionRegenSys = s; }
  double U() const { return Units().RegenLevel; }
};

TEST_F(Nitrate, IdentityAndNoStoreWritten) {
  for (std::int16_t process : {8, 1}) {
    SetProcess(process);
    state.PlantConfig.AnionOhForm = core::FlagTrue;
    // The 7s are markers: with the hydroxide form selected and in either process, building the
    // model must leave both records alone.
    stores.WriteWarnFlag(core::StoWarn::SbaHydroxideFormOffered, 7);
    stores.WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 7);
    TNS4 m(Env());
    EXPECT_STREQ(m.ClassName(), "TNS4");
    EXPECT_EQ(m.NameResin, "NS-4");
    EXPECT_EQ(m.GradeResin, "");
    EXPECT_EQ(m.TypeSBA, core::sba_type::Type1);
    EXPECT_EQ(m.PriceSBA, 339);
    EXPECT_EQ(m.LeakSBA, 0);
    EXPECT_EQ(WarnFlag(core::StoWarn::SbaHydroxideFormOffered), 7);
    EXPECT_EQ(WarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered), 7);
  }
}

TEST_F(Nitrate, ConstantsInBothUnitSystems) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    TNS4 m(Env());
    EXPECT_EQ(m.f_Swelling(), 0.95);
    EXPECT_EQ(m.f_CapTot(), 900.0 * Units().Capacity);
    EXPECT_EQ(m.f_MaxDpSBA(), 100.0 * Units().Pressure);
    EXPECT_EQ(m.f_BackWash(), 6.0 * Units().Velocity);
    EXPECT_EQ(m.f_BvHmax(), 40.0 * Units().SpecificFlow);
    EXPECT_DOUBLE_EQ(m.f_DisplaceRecycl(), metric ? 2.5 : 18.7);
    EXPECT_DOUBLE_EQ(m.f_DisplaceNoRecycl(), metric ? 2.0 : 14.9);
    EXPECT_DOUBLE_EQ(m.f_Rinse(), metric ? 6.0 : 44.8);
    EXPECT_EQ(m.f_MaxOrgSBA(), 5);
    EXPECT_EQ(m.f_OrgSBAbrine(), 8);
    EXPECT_EQ(m.f_OrgEffic(), 75);
  }
}

TEST_F(Nitrate, PressureDropGradient) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    TNS4 m(Env());
    EXPECT_NEAR(m.f_DpSBA(1.0 * Units().Velocity), 1.33977, 1e-5);
    EXPECT_NEAR(m.f_DpSBA(10.0 * Units().Velocity), 12.7037, 1e-4);
  }
  TNS4 m(Env());
  EXPECT_THROW(m.f_DpSBA(0), core::CalcError);
}

TEST_F(Nitrate, BrineLimitsLeakageAndFactorsBySystem) {
  struct Row {
    std::int16_t system;
    double level, temp;  // g/l, deg C
    double min, max, leak, k6, k7;
  };
  const double coLeak = (0.16488 * 15 - 21.228) * std::log(200.0) + (123.51 - 0.969 * 15);
  const double coK7 = (0.32823 - 0.0026 * 15) * std::log(200.0) + (0.01614 * 15 - 0.8879);
  // Outside system 5 the level has no effect and the last factor is 0.9786 + 0.0014 * temp, so 10
  // deg C gives 0.9926. In system 5 both laws use ln(level): 200 g/l at 15 deg C gives a leakage
  // of about 9.61. At 5000 g/l and 0 deg C the leakage is about -57.3, not clamped, while the
  // factor would be 1.91 and is held at 1.05.
  const Row rows[] = {
      {2, 100, 10, 80, 350, 3, 0.8763, 0.9926},
      {1, 300, 50, 80, 350, 3, 0.8763, 1.0486},
      {7, 0.5, 20, 80, 350, 3, 0.8763, 1.0066},
      {5, 200, 15, 150, 250, coLeak, 0.9363, coK7},
      {5, 5000, 0, 150, 250, (-21.228) * std::log(5000.0) + 123.51, 0.9363, 1.05},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE("system " + std::to_string(r.system) + ", " + std::to_string(r.level) + " g/l");
      SetSystem(r.system);
      TNS4 m(Env());
      EXPECT_EQ(m.f_RegLevSBA_Min(), r.min * U());
      EXPECT_EQ(m.f_RegLevSBA_Max(), r.max * U());
      const double level = r.level * U();
      EXPECT_NEAR(m.f_LeakNO3(level, r.temp), r.leak, 1e-9);
      EXPECT_EQ(m.f_kSBA6(0, 0), r.k6);
      EXPECT_NEAR(m.f_kSBA7(r.temp, level), r.k7, 1e-9);
    }
  }
}

TEST_F(Nitrate, CoFlowLawsNeedAPositiveLevel) {
  SetSystem(5);
  TNS4 m(Env());
  EXPECT_THROW(m.f_LeakNO3(0, 15), core::CalcError);
  EXPECT_THROW(m.f_kSBA7(15, -1), core::CalcError);
  EXPECT_LE(m.f_kSBA7(80, 1e6), 1.05);
  // The same model now takes the other branch, which has no logarithm and so accepts a level of 0.
  SetSystem(2);
  EXPECT_EQ(m.f_LeakNO3(0, 15), 3);
  EXPECT_NEAR(m.f_kSBA7(15, 0), 0.9996, 1e-12);
}

TEST_F(Nitrate, CapacityAndLevelFactor) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    TNS4 m(Env());
    EXPECT_NEAR(m.f_BaseCapSBA_NO3(0, 0, 0), 524.0 * Units().Capacity, 1e-9);
    // Starting from 524, the arguments 2, 3 and 4 take off 78, 57 and 40, leaving 349. The first
    // costs 39 per unit, so 20 alone gives 524 - 780 = -256 below.
    EXPECT_NEAR(m.f_BaseCapSBA_NO3(2, 3, 4), (0.524 - 0.078 - 0.057 - 0.04) * 1000.0 * Units().Capacity, 1e-9);
    EXPECT_NEAR(m.f_BaseCapSBA_NO3(20, 0, 0), -256.0 * Units().Capacity, 1e-9);  // not clamped
    EXPECT_NEAR(m.f_kSBA1(100 * U()), 0.816, 1e-6);
    // The same in every process.
    SetProcess(1);
    EXPECT_NEAR(m.f_kSBA1(100 * U()), 0.816, 1e-6);
    EXPECT_EQ(m.f_kSBA6(1, 5), 0.8763);
    // Puts process 8 back so that the US pass starts like the metric one.
    SetProcess(8);
  }
}

TEST_F(Nitrate, CompactionVelocityAndInertDepth) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = Units().Velocity;
    state.FeedWater.TempC = 20;
    TNS4 m(Env());
    // The first pass gets here in system 2 and the second in system 5, left over from the end of
    // the loop; the compaction velocity must be the same in both.
    EXPECT_NEAR(m.f_ComPaction(), 22.75025 * v, 1e-6);
    SetSystem(1);
    // Comes to 6.21429 * 1.2, about 7.457, before the unit factor. System 21 shares this result,
    // while system 7 has a flat 5.
    EXPECT_NEAR(m.f_VelNaOH(), (0.00238095 * 400 + 0.016667 * 20 + 4.92857) * 1.2 * v, 1e-6);
    SetSystem(21);
    EXPECT_NEAR(m.f_VelNaOH(), (0.00238095 * 400 + 0.016667 * 20 + 4.92857) * 1.2 * v, 1e-6);
    SetSystem(7);
    EXPECT_EQ(m.f_VelNaOH(), 5 * v);

    const double u = Units().Length;
    state.PlantConfig.AnionInert = 1;
    for (std::int16_t s : {1, 7, 21}) {
      SetSystem(s);
      EXPECT_NEAR(m.f_InertDepth(3 * u), 0.29 * u, 1e-6) << s;
    }
    state.PlantConfig.AnionInert = 2;
    SetSystem(22);
    EXPECT_NEAR(m.f_InertDepth(3 * u), 0.2 * u, 1e-6);
    SetSystem(5);
    // System 5 gets no inert layer even though AnionInert is still 2, which gave 0.2 in system 22.
    EXPECT_EQ(m.f_InertDepth(3 * u), 0);
  }
}

}  // namespace
}  // namespace plz::resins::test
