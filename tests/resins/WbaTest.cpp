/*
 * Checks the four weak-base anion resin models that a factory builds from a class name: catalogue,
 * constants, base capacity, correction factors and regeneration figures. Tests put layout,
 * regeneration systems, temperature and unit system into the fixture's state, and running
 * capacities into its wbaCapacity array, then compare a method's result with metric figures times
 * the unit factor. Three of the classes follow similar fits, while OrvB2 has laws of its own and
 * is mostly checked apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/WbaClasses.h"

namespace plz::resins::test {
namespace {

class Wba : public AnionFixture {
 protected:
  std::unique_ptr<WbaResinModel> Make(std::string_view cls) {
    auto model = CreateWbaModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
  // Cap() and Sf() read the factors at each call, so they follow the last SetMetric; a value kept
  // from before a switch would be in the old unit.
  double Cap() const { return Units().Capacity; }
  double Sf() const { return Units().SpecificFlow; }
};

TEST_F(Wba, CatalogueIdentityAndNoStoreWritten) {
  struct Row {
    const char* cls;
    const char* entry;
    const char* grade;
    const char* name;
    double price;
  };
  const Row rows[] = {{"TBW2", "Tarvon BW-2", "", "BW-2", 284},
                      {"PelB560", "Strativ Pel B-560", "Strativ Pellion", "B-560", 154},
                      {"OrvB1", "Orvane B1", "Orvane", "B1", 44},
                      {"OrvB2", "Orvane B2", "Orvane", "B2", 49}};
  const auto names = WbaClassNames();
  // Asserted, not expected, because the loop below indexes rows with the number of names.
  ASSERT_EQ(names.size(), std::size(rows));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.cls);
    EXPECT_EQ(names[i], r.cls);
    EXPECT_EQ(WbaClassForEntry(r.entry), r.cls);
    stores.WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 5);
    auto m = Make(r.cls);
    EXPECT_STREQ(m->ClassName(), r.cls);
    EXPECT_EQ(m->GradeResin, r.grade);
    EXPECT_EQ(m->NameResin, r.name);
    EXPECT_EQ(m->PriceWBA, r.price);
    EXPECT_EQ(m->BaseCapWBA, 0);
    EXPECT_EQ(WarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered), 5);
  }
  EXPECT_EQ(WbaClassForEntry("Orvane B3"), "");
  EXPECT_EQ(CreateWbaModel("TBW3", Env()), nullptr);
}

TEST_F(Wba, ConstantsInBothUnitSystems) {
  struct Row {
    const char* cls;
    double swelling, displaceRecycl, rinse, maxOrg, capTot, backWash, recycleTime;
    double usDisplaceRecycl, usRinse;
  };
  // The two US columns are rounded figures and cannot be had from one factor: 2.5 gives 18.7 but 5
  // gives 37.3. Organic load limit and recycle time carry no factor and are the same numbers in
  // both systems.
  const Row rows[] = {{"TBW2", 1.22, 3.5, 5, 12, 1200, 4, 30, 26.1, 37.3},
                      {"PelB560", 1.2, 2.5, 3, 15, 1300, 3, 20, 18.7, 22.4},
                      {"OrvB1", 1.22, 2.5, 3, 15, 1300, 3, 20, 18.7, 22.4},
                      {"OrvB2", 1.25, 2.5, 3, 15, 1800, 4, 20, 18.7, 22.4}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + (metric ? " metric" : " US"));
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_Swelling(), r.swelling);
      EXPECT_DOUBLE_EQ(m->f_DisplaceRecycl(), metric ? r.displaceRecycl : r.usDisplaceRecycl);
      EXPECT_DOUBLE_EQ(m->f_DisplaceNoRecycl(), metric ? 2.0 : 14.9);
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? r.rinse : r.usRinse);
      EXPECT_EQ(m->f_kWBA1(), 1);
      EXPECT_EQ(m->f_MaxOrgWBA(), r.maxOrg);
      EXPECT_EQ(m->f_OrgEffic(), 65);
      EXPECT_EQ(m->f_MaxDpWBA(), 100.0 * Units().Pressure);
      EXPECT_EQ(m->f_CapTot(), r.capTot * Cap());
      EXPECT_EQ(m->f_BackWash(), r.backWash * Units().Velocity);
      EXPECT_EQ(m->f_RecycleTime(), r.recycleTime);
    }
  }
}

TEST_F(Wba, PressureDropGradient) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = 10.0 * Units().Velocity;
    EXPECT_NEAR(Make("TBW2")->f_DpWBA(v), 12.7037, 1e-4);
    for (const char* cls : {"PelB560", "OrvB1", "OrvB2"}) EXPECT_NEAR(Make(cls)->f_DpWBA(v), 8.98167, 1e-4) << cls;
  }
  auto m = Make("OrvB1");
  EXPECT_THROW(m->f_DpWBA(0), core::CalcError);
  EXPECT_THROW(m->f_DpWBA(-2), core::CalcError);
}

TEST_F(Wba, SpecificFlowLimitByLayout) {
  struct Row {
    std::int16_t layout;
    double bvh;
  };
  // Layout 1 gives 40 BV/h, 3 gives 45 and the other codes, 0 included, 60. OrvB2 stays at 40
  // whatever the layout.
  const Row rows[] = {{1, 40}, {3, 45}, {2, 60}, {4, 60}, {6, 60}, {0, 60}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      state.PlantConfig.AnionLayout = r.layout;
      for (const char* cls : {"TBW2", "PelB560", "OrvB1"}) {
        EXPECT_EQ(Make(cls)->f_BvHmax(), r.bvh * Sf()) << cls << " layout " << r.layout;
      }
      EXPECT_EQ(Make("OrvB2")->f_BvHmax(), 40 * Sf()) << "layout " << r.layout;
    }
  }
}

TEST_F(Wba, FittedBaseCapacity) {
  struct Row {
    const char* cls;
    double co2, bvh, capacity;  // mg/l, BV/h, eq/m3
  };
  // CO2 is held at 200 mg/l, so TBW2 gives 679.89 at both 200 and 250, and OrvB1 800 at both 200
  // and 300. Above 60 BV/h a further factor applies: at 200 mg/l and 80 BV/h it is 0.95, which
  // turns 800 into 760.
  const Row rows[] = {
      {"TBW2", 200, 60, 679.885690}, {"TBW2", 250, 60, 679.885690},  {"TBW2", 50, 20, 920.0},
      {"TBW2", 10, 5, 986.574712},   {"TBW2", 200, 80, 645.891514},  {"TBW2", 100, 70, 723.236543},
      {"TBW2", 0, 0, 1050.059212},   {"PelB560", 200, 60, 800.0},    {"PelB560", 50, 20, 929.483806},
      {"OrvB1", 10, 5, 1002.615385}, {"OrvB1", 200, 80, 760.000128}, {"OrvB1", 100, 70, 748.800074},
      {"OrvB1", 300, 60, 800.0},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " at " + std::to_string(r.co2) + " mg/l, " + std::to_string(r.bvh) + " BV/h");
      double co2 = r.co2, bvh = r.bvh * Sf();
      // The tolerance is relative, 1e-5 of the expected capacity, so it is equally strict in both
      // unit systems.
      EXPECT_NEAR(Make(r.cls)->f_BaseCapWBA(co2, bvh), r.capacity * Cap(), 1e-5 * r.capacity * Cap());
      EXPECT_EQ(co2, r.co2);  // limits apply to copies
    }
  }
}

// The factor is 1 + (flow - 60) / 20 x (m - 1), with m a quadratic in CO2. At 200 mg/l m is
// 0.01835 + 0.03247 + 0.89918 = 0.95, so 80 BV/h gives 0.95 and 100 BV/h gives 0.9. Just above 60
// it has to join the unreduced capacity without a step.
TEST_F(Wba, HighFlowFactorIsOneAtSixtyAndMAtEighty) {
  auto m = Make("TBW2");
  const double at60 = m->f_BaseCapWBA(200, 60);
  const double m200 = 4.58839e-7 * 200 * 200 + 0.000162348 * 200 + 0.899177;
  EXPECT_NEAR(m->f_BaseCapWBA(200, 80), at60 * m200, 1e-9 * at60);
  EXPECT_NEAR(m->f_BaseCapWBA(200, 60.000001), at60, 1e-3);
  // Straight line beyond 80 BV/h.
  EXPECT_NEAR(m->f_BaseCapWBA(200, 100), at60 * (1 + 2 * (m200 - 1)), 1e-9 * at60);
}

TEST_F(Wba, PelB560AndOrvB1AreOneModel) {
  auto p = Make("PelB560");
  auto o = Make("OrvB1");
  // These settings lead into the branches that compute: anion system 7 for the caustic velocity,
  // WBA system 1 with inert 1 for a depth that depends on the diameter. With other codes both
  // models could agree on a mere constant.
  state.PlantConfig.AnionRegenSys = 7;
  state.PlantConfig.WbaRegenSys = 1;
  state.PlantConfig.AnionInert = 1;
  EXPECT_EQ(p->f_DpWBA(12), o->f_DpWBA(12));
  EXPECT_EQ(p->f_BaseCapWBA(70, 33), o->f_BaseCapWBA(70, 33));
  EXPECT_EQ(p->f_kWBA2(), o->f_kWBA2());
  EXPECT_EQ(p->f_kWBA3(40), o->f_kWBA3(40));
  EXPECT_EQ(p->f_kWBA4(90), o->f_kWBA4(90));
  EXPECT_EQ(p->f_BaseCapWBA_New(12), o->f_BaseCapWBA_New(12));
  EXPECT_EQ(p->f_ComPaction(), o->f_ComPaction());
  EXPECT_EQ(p->f_VelNaOH(), o->f_VelNaOH());
  EXPECT_EQ(p->f_InertDepth(2.5), o->f_InertDepth(2.5));
  EXPECT_EQ(p->f_kDpWBA(2000), o->f_kDpWBA(2000));
  EXPECT_NE(p->f_Swelling(), o->f_Swelling());
}

TEST_F(Wba, TemperatureAndChlorideFactors) {
  state.FeedWater.TempC = 20;
  EXPECT_NEAR(Make("TBW2")->f_kWBA2(), 0.97, 1e-12);
  EXPECT_NEAR(Make("OrvB1")->f_kWBA2(), 0.9750014, 1e-12);
  EXPECT_NEAR(Make("OrvB2")->f_kWBA2(), 0.1243 * std::log(20.0) + 0.6, 1e-12);
  EXPECT_NEAR(Make("TBW2")->f_kWBA3(30), 1.0164, 1e-12);
  EXPECT_NEAR(Make("PelB560")->f_kWBA3(30), 1.0088, 1e-12);
  EXPECT_EQ(Make("OrvB2")->f_kWBA3(30), 1);
  // An extreme share shows that OrvB2 ignores the argument; a fit that used it could not return
  // exactly 1.
  EXPECT_EQ(Make("OrvB2")->f_kWBA3(-1e300), 1);
  state.FeedWater.TempC = 0;
  // OrvB2 takes the logarithm of the temperature, so 0 degrees fails, while the TBW2 fit still
  // gives 0.886.
  EXPECT_THROW(Make("OrvB2")->f_kWBA2(), core::CalcError);
  EXPECT_NEAR(Make("TBW2")->f_kWBA2(), 0.886, 1e-12);
}

TEST_F(Wba, LevelFactorHeldBetweenSixtyAndHundredTwenty) {
  struct Row {
    double level, factor;  // g/l
  };
  // Levels are held between 60 and 120 g/l: 40 and -5 give the factor of 60, and 150 that of 120.
  const Row rows[] = {{40, 1.0001139}, {60, 1.0001139}, {150, 1.1001351}, {120, 1.1001351}, {-5, 1.0001139}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      for (const char* cls : {"TBW2", "PelB560", "OrvB1"}) {
        double level = r.level * Units().RegenLevel;
        EXPECT_NEAR(Make(cls)->f_kWBA4(level), r.factor, 2e-6) << cls << " at " << r.level;
      }
    }
  }
}

TEST_F(Wba, OrvB2LevelFactorReadsTheRunningCapacity) {
  using R = WbaCapacityRecord;
  struct Row {
    std::int16_t layout, designType;
    R record;
    double capacity, level, factor;
  };
  // Layouts 3 and 8 read the records of the anion train, 1 and 9 those of the WBA alone; design
  // type 1 picks the design record, 2 and 3 the RVP one. The factor depends on level and capacity
  // together: 80 g/l at 2000 gives 0.9513 through each of the four records.
  const Row rows[] = {
      {1, 1, R::WbaDesignOperatingCapacity, 1000, 120, 1.1},  // the fit gives 1.1296
      {1, 1, R::WbaDesignOperatingCapacity, 2000, 80, 0.9513},
      {1, 2, R::WbaRvpOperatingCapacity, 3000, 40, 0.8388022},
      {3, 1, R::AnionTrainDesignWbaOperatingCapacity, 2000, 80, 0.9513},
      {8, 3, R::AnionTrainRvpWbaOperatingCapacity, 2000, 80, 0.9513},
      {9, 2, R::WbaRvpOperatingCapacity, 2000, 80, 0.9513},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE("layout " + std::to_string(r.layout) + ", design type " + std::to_string(r.designType));
      state.PlantConfig.AnionLayout = r.layout;
      state.RunState.DesignType = r.designType;
      // Cleared for each row, so that a capacity left by the row before cannot stand in for the
      // record under test.
      wbaCapacity.fill(0);
      auto m = Make("OrvB2");
      // Only the record of this layout and design type is read; without a running capacity the
      // factor is 1.
      EXPECT_DOUBLE_EQ(m->f_kWBA4(r.level * Units().RegenLevel), 1);
      // The capacity is stored after the model was built and after a first call, so the factor has
      // to look it up anew at each call.
      wbaCapacity[static_cast<std::size_t>(r.record)] = r.capacity * Cap();
      EXPECT_NEAR(m->f_kWBA4(r.level * Units().RegenLevel), r.factor, 1e-6);
    }
  }
}

TEST_F(Wba, OrvB2LogarithmicCapacity) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    state.FeedWater.StrongAnions = 3.0 * Units().Concentration;
    auto m = Make("OrvB2");
    EXPECT_NEAR(m->f_BaseCapWBA(10, 20 * Sf()), 1571.0037 * Cap(), 1e-4 * Cap());
    EXPECT_NEAR(m->f_BaseCapWBA(25, 20 * Sf()), 1571.0037 * Cap(), 1e-4 * Cap());  // CO2 held at 10
    // The floor keeps the logarithm defined at zero CO2. The result itself has no lower bound, so
    // the capacity comes out negative. Zero flow or zero strong anions is not replaced by a floor
    // and fails instead.
    EXPECT_NEAR(m->f_BaseCapWBA(0, 20 * Sf()), -240.4944 * Cap(), 1e-4 * Cap());   // ratio floor 0.01
    EXPECT_THROW(m->f_BaseCapWBA(10, 0), core::CalcError);
    state.FeedWater.StrongAnions = 0;
    EXPECT_THROW(m->f_BaseCapWBA(10, 20 * Sf()), core::CalcError);
  }
}

TEST_F(Wba, RinseWaterCapacity) {
  struct Row {
    const char* cls;
    std::int16_t process;
    double hours, capacity;
  };
  // In processes 12 and 13 the capacity is a constant of the resin and the hours do not count:
  // TBW2 gives 800 at 5 and at 100 hours. Elsewhere it grows with the hours and is held from 30
  // on, so 30 and 40 both give 958.13.
  const Row rows[] = {{"TBW2", 12, 5, 800},    {"TBW2", 13, 100, 800},       {"PelB560", 12, 5, 850},
                      {"OrvB1", 13, 0, 850},   {"TBW2", 1, 8, 860.7824788},  {"TBW2", 1, 30, 958.13},
                      {"TBW2", 1, 40, 958.13}, {"OrvB1", 1, 8, 916.0660308}, {"PelB560", 7, 45, 1011.0}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " in process " + std::to_string(r.process));
      SetProcess(r.process);
      EXPECT_NEAR(Make(r.cls)->f_BaseCapWBA_New(r.hours), r.capacity * Cap(), 1e-6 * r.capacity * Cap());
    }
  }
  // Orvane B2 has no law for it.
  SetProcess(12);
  EXPECT_THROW(Make("OrvB2")->f_BaseCapWBA_New(5), core::CalcError);
}

TEST_F(Wba, PressureDropFactorOfTarvonOnly) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    auto t = Make("TBW2");
    // The factor is 1 up to 900 eq/m3 and rises to 1.45 at 1200. The argument is in the user's
    // capacity unit, so it is scaled here.
    EXPECT_EQ(t->f_kDpWBA(500 * Cap()), 1);
    EXPECT_NEAR(t->f_kDpWBA(900 * Cap()), 1, 1e-12);
    EXPECT_NEAR(t->f_kDpWBA(1200 * Cap()), 1.45, 1e-6);
    EXPECT_EQ(Make("OrvB2")->f_kDpWBA(1200 * Cap()), 1);
  }
}

TEST_F(Wba, CompactionAndCausticVelocity) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = Units().Velocity;
    state.FeedWater.TempC = 20;
    EXPECT_NEAR(Make("TBW2")->f_ComPaction(), 17.996668 * v, 1e-9);
    EXPECT_NEAR(Make("OrvB2")->f_ComPaction(), 13.4 * v, 1e-9);
    // Anion systems 1 and 7 give a velocity that differs between TBW2 and the others; system 2
    // gives a fixed 4 m/h. The WBA system is set to the opposite kind each time it is assigned, so
    // reading it by mistake would fail.
    state.PlantConfig.AnionRegenSys = 7;
    state.PlantConfig.WbaRegenSys = 2;  // the anion system decides
    EXPECT_NEAR(Make("TBW2")->f_VelNaOH(), 6.102272 * v, 1e-6);
    for (const char* cls : {"PelB560", "OrvB1", "OrvB2"}) EXPECT_NEAR(Make(cls)->f_VelNaOH(), 6.03691 * v, 1e-6);
    state.PlantConfig.AnionRegenSys = 1;
    EXPECT_NEAR(Make("OrvB1")->f_VelNaOH(), 6.03691 * v, 1e-6);
    state.PlantConfig.AnionRegenSys = 2;
    state.PlantConfig.WbaRegenSys = 1;
    EXPECT_EQ(Make("TBW2")->f_VelNaOH(), 4 * v);
  }
}

TEST_F(Wba, InertDepthReadsTheWbaSystem) {
  struct Row {
    std::int16_t wbaSys, anionSys, inert;
    double diameter, depth;  // m
  };
  // The WBA system selects the rule for inert 1 and 2: {5, 1, 1} gives 0 although the anion system
  // is 1, and {1, 2, 2} gives 0 because inert 2 belongs to WBA system 2. Anion system 3 overrides
  // this with 0.3 m, even in {2, 3, 1}, unless the inert code is 0. Inert 3 gives 0.3 m without
  // either.
  const Row rows[] = {{5, 3, 1, 3.0, 0.3}, {1, 1, 1, 3.0, 0.29}, {1, 1, 1, 1.0, 0.2},  {7, 2, 1, 3.0, 0.29},
                      {5, 1, 1, 3.0, 0},   {2, 2, 2, 3.0, 0.2},  {2, 1, 2, 1.0, 0.15}, {1, 2, 2, 3.0, 0},
                      {5, 5, 3, 2.0, 0.3}, {5, 3, 0, 2.0, 0},    {2, 3, 1, 2.0, 0.3}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double u = Units().Length;
    for (const auto& r : rows) {
      SCOPED_TRACE("WBA system " + std::to_string(r.wbaSys) + ", anion system " + std::to_string(r.anionSys) +
                   ", inert " + std::to_string(r.inert));
      state.PlantConfig.WbaRegenSys = r.wbaSys;
      state.PlantConfig.AnionRegenSys = r.anionSys;
      state.PlantConfig.AnionInert = r.inert;
      EXPECT_NEAR(Make("OrvB2")->f_InertDepth(r.diameter * u), r.depth * u, 1e-6);
    }
  }
}

}  // namespace
}  // namespace plz::resins::test
