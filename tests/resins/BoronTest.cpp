/*
 * Checks PelBSR, a resin model with a boron capacity, against fixed figures in metric and US
 * units. The fixture owns the design state and the working stores, and Env() hands the model
 * pointers to them, so a test sets the state, builds the model and then calls it. GoogleTest
 * builds a new fixture for each test, so no setting carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/PelBSR.h"

namespace plz::resins::test {
namespace {

class Boron : public AnionFixture {
 protected:
  Boron() { SetProcess(15); }
};

TEST_F(Boron, IdentityAndNoStoreWritten) {
  // The 4 is a marker stored before the model is built; a constructor that wrote this record would
  // replace it.
  stores.WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 4);
  PelBSR m(Env());
  EXPECT_STREQ(m.ClassName(), "PelBSR");
  EXPECT_EQ(m.GradeResin, "");
  EXPECT_EQ(m.NameResin, "KBS-70261.00");
  EXPECT_EQ(m.LeakBSR, 0);
  EXPECT_EQ(WarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered), 4);
}

TEST_F(Boron, ConstantsInBothUnitSystems) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    PelBSR m(Env());
    EXPECT_EQ(m.f_Swelling(), 1.28);
    // The US figures are rounded numbers of their own, not products of a unit factor: 14.9 / 2.0
    // is 7.45 but 22.4 / 3.0 is 7.467.
    EXPECT_DOUBLE_EQ(m.f_DisplaceNoRecycl(), metric ? 2.0 : 14.9);
    EXPECT_DOUBLE_EQ(m.f_Rinse(), metric ? 3.0 : 22.4);
    EXPECT_EQ(m.f_kWBA1(), 1);
    EXPECT_EQ(m.f_kWBA2(), 1);
    EXPECT_EQ(m.f_kWBA4(), 1);
    EXPECT_EQ(m.f_MaxDpWBA(), 100.0 * Units().Pressure);
    EXPECT_EQ(m.f_VelNaOH(), 4.0 * Units().Velocity);
    EXPECT_EQ(m.f_CapTot(), 800.0 * Units().Capacity);
    EXPECT_EQ(m.f_BackWash(), 3.0 * Units().Velocity);
    EXPECT_EQ(m.f_BvHmax(), 50.0 * Units().SpecificFlow);
    EXPECT_NEAR(m.f_DpWBA(10.0 * Units().Velocity), 8.98167, 1e-4);
    // Neither the temperature nor the regeneration system matters.
    state.FeedWater.TempC = 45;
    state.PlantConfig.AnionRegenSys = 1;
    EXPECT_EQ(m.f_VelNaOH(), 4.0 * Units().Velocity);
  }
}

TEST_F(Boron, BoronCapacityCarriesNoUnitFactor) {
  struct Row {
    double boron, bvh, capacity;  // mg/l, BV/h, g/m3
  };
  // At 20 BV/h the capacity stops at 4000, so 100 and 150 mg/l agree. From 60 BV/h it falls by
  // 21.6 per BV/h, reaching 0 at 107.5 and about -270 at 120: it is not clamped at zero.
  const Row rows[] = {{2, 20, 2200.0},   {0.5, 45, 1271.379545}, {100, 20, 4000.0},
                      {150, 20, 4000.0}, {2, 10, 2800.0},        {0.3, 5, 3079.452039},
                      {2, 60, 1026.0},   {2, 107.5, 0},          {2, 120, -0.2 / 0.76 * 1026.0}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    PelBSR m(Env());
    for (const auto& r : rows) {
      SCOPED_TRACE(std::to_string(r.boron) + " mg/l at " + std::to_string(r.bvh) + " BV/h");
      double boron = r.boron;
      double bvh = r.bvh * Units().SpecificFlow;
      EXPECT_NEAR(m.f_BaseCapWBA(boron, bvh), r.capacity, 2e-6 * 4000);
      EXPECT_EQ(boron, r.boron);
    }
  }
}

TEST_F(Boron, EndPointFactorAndLeakage) {
  PelBSR m(Env());
  // The figures follow a logarithm, which is why 0 throws: going from 5 to 10 adds 0.1444 * ln 2 =
  // 0.10009.
  EXPECT_NEAR(m.f_kWBA3(10), 1.0002933, 1e-7);
  EXPECT_NEAR(m.f_kWBA3(5), 0.9002028, 1e-7);
  EXPECT_NEAR(m.f_kWBA3(15), 1.0588424, 1e-7);
  EXPECT_THROW(m.f_kWBA3(0), core::CalcError);
  EXPECT_THROW(m.f_DpWBA(0), core::CalcError);
  for (bool metric : {true, false}) {
    SetMetric(metric);
    // Leakage rises by 0.01231 per unit up to 7 (0.01385 + 7 * 0.01231 = 0.10002) and stays there,
    // in either unit system.
    EXPECT_NEAR(m.f_LeakBSR(10), 0.10002, 1e-12);
    EXPECT_NEAR(m.f_LeakBSR(7), 0.10002, 1e-12);
    EXPECT_NEAR(m.f_LeakBSR(1), 0.02616, 1e-12);
    EXPECT_NEAR(m.f_LeakBSR(0), 0.01385, 1e-12);
  }
}

TEST_F(Boron, WbaOperationsItLacksFail) {
  PelBSR m(Env());
  EXPECT_THROW(m.f_DisplaceRecycl(), core::CalcError);
  EXPECT_THROW(m.f_BaseCapWBA_New(8), core::CalcError);
  EXPECT_THROW(m.f_MaxOrgWBA(), core::CalcError);
  EXPECT_THROW(m.f_OrgEffic(), core::CalcError);
  EXPECT_THROW(m.f_ComPaction(), core::CalcError);
  EXPECT_THROW(m.f_InertDepth(2), core::CalcError);
  EXPECT_THROW(m.f_kDpWBA(1000), core::CalcError);
  EXPECT_THROW(m.f_RecycleTime(), core::CalcError);
  // The loss of the exception is already caught by EXPECT_THROW above; this block only reads the
  // message, which must name class and method.
  try {
    m.f_ComPaction();
  } catch (const core::CalcError& e) {
    EXPECT_NE(std::string(e.what()).find("PelBSR.f_ComPaction"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace plz::resins::test
