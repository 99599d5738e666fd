/*
 * Checks the seven mixed-bed resin models made by CreateMixedBedModel, mostly with tables that
 * hold one row per class or per operating case. A test writes its case into the shared design
 * state, builds a model through Make() and compares the results, usually in both unit systems.
 * Prices are settled when a model is built, while the process, polishing layout and unit system
 * are looked up on each call, so the order of setting, building and calling matters. Some results
 * carry a unit factor, some are separate metric and US figures and some are the same number in
 * both, and the tables keep these kinds apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/MixedBedClasses.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSacSodiumFormOffered;
using core::StoWarn::PolishSbaHydroxideFormOffered;

class MixedBed : public AnionFixture {
 protected:
  // Process 9 and layout 1 are the starting case; tests that depend on another process or layout
  // set it themselves.
  MixedBed() {
    SetProcess(9);
    state.PlantConfig.PolishLayout = 1;
  }
  // Goes through the factory and reports a null result, its answer to an unknown name, as a test
  // failure. Each call builds a new model, so whatever is settled at creation follows the state at
  // that moment.
  std::unique_ptr<MixedBedResinModel> Make(std::string_view cls) {
    auto model = CreateMixedBedModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
  double Cap() const { return Units().Capacity; }
};

// For tests whose figures are shared by all classes or split by a simple condition. Nothing
// compares this list with MixedBedClassNames(), so a new class has to be added here by hand.
constexpr const char* kAll[] = {"MBGelPel10",   "MBGelPel12", "MBGelOrv08", "MBGelOrv10",
                                "MBGel10mpOrv", "MBmpOrvan",  "MBGel10"};

TEST_F(MixedBed, IdentityPriceRecordsAndFormOfferRecords) {
  struct Row {
    const char* cls;
    const char* grade;
    const char* cation;
    const char* anion;
    int w71, w72;
    double priceH, priceNa, priceOh, priceCl;
  };
  // Where w71 is 0 the two cation prices are equal, as with 89 and 89; where it is 1 the hydrogen
  // form costs 5 less than the sodium form. The hydroxide form costs 5 more than the chloride form
  // in every row.
  const Row rows[] = {
      {"MBGelPel10", "Pellion", "710K", "620N", 0, 1, 89, 89, 104, 99},
      {"MBGelPel12", "Pellion", "640K", "620N", 0, 1, 94, 94, 104, 99},
      {"MBGelOrv08", "Orvane", "K1", "N1", 1, 1, 14, 19, 59, 54},
      {"MBGelOrv10", "Orvane", "K2", "N1", 1, 1, 24, 29, 59, 54},
      {"MBGel10mpOrv", "Orvane", "K2", "NM", 1, 1, 24, 29, 84, 79},
      {"MBmpOrvan", "Orvane", "KM", "NM", 1, 1, 34, 39, 84, 79},
      {"MBGel10", "", "KG-2", "NG-3", 1, 1, 254, 259, 299, 294},
  };
  const auto names = MixedBedClassNames();
  // The rows are matched to the names by index, so their order is part of the check, and a
  // different count must stop the test before the loop.
  ASSERT_EQ(names.size(), std::size(rows));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.cls);
    EXPECT_EQ(names[i], r.cls);
    // Neither expected value is 9, so a record the constructor failed to write shows up, whether 0
    // or 1 was due.
    stores.WriteWarnFlag(PolishSacSodiumFormOffered, 9);
    stores.WriteWarnFlag(PolishSbaHydroxideFormOffered, 9);
    state.PlantConfig.PolishHForm = core::FlagTrue;
    state.PlantConfig.PolishOhForm = core::FlagTrue;
    auto m = Make(r.cls);
    EXPECT_STREQ(m->ClassName(), r.cls);
    EXPECT_EQ(m->GradeResin, r.grade);
    EXPECT_EQ(m->NameCationMB, r.cation);
    EXPECT_EQ(m->NameAnionMB, r.anion);
    EXPECT_EQ(m->PriceSACMB, r.priceH);
    EXPECT_EQ(m->PriceSBAMB, r.priceOh);
    EXPECT_EQ(WarnFlag(PolishSacSodiumFormOffered), r.w71);
    EXPECT_EQ(WarnFlag(PolishSbaHydroxideFormOffered), r.w72);
    state.PlantConfig.PolishHForm = core::FlagFalse;
    state.PlantConfig.PolishOhForm = core::FlagFalse;
    auto n = Make(r.cls);
    EXPECT_EQ(n->PriceSACMB, r.priceNa);
    EXPECT_EQ(n->PriceSBAMB, r.priceCl);
    // Identity is fixed at creation.
    state.PlantConfig.PolishHForm = core::FlagTrue;
    EXPECT_EQ(n->PriceSACMB, r.priceNa);
  }
  // Calls the factory directly because Make() would count the expected null as a failure.
  EXPECT_EQ(CreateMixedBedModel("MBOrvMZ", Env()), nullptr);
}

TEST_F(MixedBed, PressureDropGradients) {
  struct Law {
    const char* cls;
    double mb, sac, sba;
  };
  const Law laws[] = {
      {"MBGelOrv08", 8.879368, 7.952822, 11.556730}, {"MBmpOrvan", 8.879368, 6.248836, 8.191380},
      {"MBGelOrv10", 8.346606, 7.157539, 11.556730}, {"MBGel10mpOrv", 8.346606, 7.157539, 11.556730},
      {"MBGelPel10", 5.855844, 6.248836, 8.191380},  {"MBGelPel12", 6.558545, 13.244626, 8.191380},
      {"MBGel10", 12.541026, 7.952822, 7.952822},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    // The velocity is given in the active units, yet the expected gradients are the same numbers
    // in both systems.
    const double v = 10.0 * Units().Velocity;
    for (const auto& l : laws) {
      SCOPED_TRACE(l.cls);
      auto m = Make(l.cls);
      EXPECT_NEAR(m->f_DpMB(v), l.mb, 1e-5);
      EXPECT_NEAR(m->f_DpSAC(v), l.sac, 1e-5);
      EXPECT_NEAR(m->f_DpSBA(v), l.sba, 1e-5);
    }
  }
  // The loop ends in US units, so metric is restored before the velocities below are passed as
  // plain numbers.
  SetMetric(true);
  auto p12 = Make("MBGelPel12");
  EXPECT_NEAR(p12->f_DpSAC(1), 1.1016400, 1e-7);
  EXPECT_NEAR(Make("MBGelPel10")->f_DpSAC(1), 0.3409566, 1e-7);
  EXPECT_THROW(p12->f_DpMB(0), core::CalcError);
  EXPECT_THROW(p12->f_DpSAC(-1), core::CalcError);
  EXPECT_THROW(p12->f_DpSBA(0), core::CalcError);
}

TEST_F(MixedBed, BedConstants) {
  struct Row {
    const char* cls;
    double swSAC, swSBA, maxDp6, maxDp, bvh, bwMB, bwSAC, bwSBA;
  };
  // maxDp6 is the limit in process 6 and maxDp the one in process 9. They differ for MBmpOrvan,
  // MBGelPel10 and MBGelPel12, which drop from 150 to 120.
  const Row rows[] = {
      {"MBGelOrv08", 1.08, 1.2, 100, 100, 50, 8, 13.5, 6},  {"MBGelOrv10", 1.07, 1.2, 100, 100, 50, 8, 15, 6},
      {"MBGel10mpOrv", 1.07, 1.15, 150, 150, 50, 8, 15, 6}, {"MBmpOrvan", 1.04, 1.15, 150, 120, 50, 7, 12, 6},
      {"MBGel10", 1.07, 1.2, 150, 150, 40, 10, 14, 8},      {"MBGelPel10", 1.08, 1.25, 150, 120, 50, 8, 15, 6},
      {"MBGelPel12", 1.06, 1.25, 150, 120, 50, 8, 15, 6},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = Units().Velocity;
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + (metric ? " metric" : " US"));
      SetProcess(6);
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_MaxDpMB(), r.maxDp6 * Units().Pressure);
      // The model built in process 6 is kept, so the second limit shows that the process is read
      // when the method is called.
      SetProcess(9);
      EXPECT_EQ(m->f_MaxDpMB(), r.maxDp * Units().Pressure);
      EXPECT_EQ(m->f_SwellingSAC(), r.swSAC);
      EXPECT_EQ(m->f_SwellingSBA(), r.swSBA);
      EXPECT_EQ(m->f_Bvh_PoLish(), r.bvh * Units().SpecificFlow);
      EXPECT_EQ(m->f_BackWashMB(), r.bwMB * v);
      EXPECT_EQ(m->f_BackWashSAC(), r.bwSAC * v);
      EXPECT_EQ(m->f_BackWashSBA(), r.bwSBA * v);
    }
  }
}

TEST_F(MixedBed, RegenerationStepsByPolishingLayout) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : kAll) {
      SCOPED_TRACE(std::string(cls) + (metric ? " metric" : " US"));
      const bool tarvon = std::string_view(cls) == "MBGel10";
      state.PlantConfig.PolishLayout = 2;
      auto m = Make(cls);
      EXPECT_EQ(m->f_VelHOH(), 4.0 * Units().Velocity);
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? 10 : 74.6);
      EXPECT_DOUBLE_EQ(m->f_Displct(), metric ? 2.5 : 18.7);
      // Layout 2 is the special case; 0, 1 and 7 show that other values share one branch. There
      // the velocity factor falls from 4 to 3 and the metric rinse from 10 to 5, or to 8 for
      // MBGel10.
      for (std::int16_t layout : {0, 1, 7}) {
        state.PlantConfig.PolishLayout = layout;
        EXPECT_EQ(m->f_VelHOH(), 3.0 * Units().Velocity);
        EXPECT_DOUBLE_EQ(m->f_Rinse(), tarvon ? (metric ? 8 : 59.7) : (metric ? 5 : 37.3));
      }
    }
  }
}

TEST_F(MixedBed, CationShareWithReadyToUseResins) {
  for (const char* cls : kAll) {
    const std::string_view name = cls;
    const bool orvaneGel = name == "MBGelOrv08" || name == "MBGelOrv10" || name == "MBGel10mpOrv";
    state.PlantConfig.ReadyToUse = core::FlagTrue;
    EXPECT_EQ(Make(cls)->f_PropSACpolish(), orvaneGel ? 30 : 35) << cls;
    // A plain 1 has to count as set, just as core::FlagTrue does. Only the three classes picked by
    // orvaneGel then change, from 35 to 30; MBmpOrvan stays at 35.
    state.PlantConfig.ReadyToUse = 1;
    EXPECT_EQ(Make(cls)->f_PropSACpolish(), orvaneGel ? 30 : 35) << cls;
    state.PlantConfig.ReadyToUse = core::FlagFalse;
    EXPECT_EQ(Make(cls)->f_PropSACpolish(), 35) << cls;
  }
}

TEST_F(MixedBed, RegenerationLevelLimits) {
  struct Row {
    const char* cls;
    std::int16_t process, acid;
    double sacMin, sacMax;
  };
  // Acid type 0 caps the cation level at 250, types 1 and 2 at 350. The minimum depends on the
  // class too: MBGel10 goes from 60 to 80 with the acid type, while MBGelOrv08 stays at 60.
  const Row rows[] = {
      {"MBGelOrv08", 9, 0, 60, 250},  {"MBGelOrv08", 9, 1, 60, 350}, {"MBGelPel12", 6, 0, 80, 250},
      {"MBGelPel12", 6, 2, 100, 350}, {"MBmpOrvan", 1, 1, 60, 350},  {"MBGel10", 6, 0, 60, 250},
      {"MBGel10", 9, 1, 80, 350},     {"MBGel10", 6, 2, 80, 350},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double u = Units().RegenLevel;
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " process " + std::to_string(r.process) + " acid " + std::to_string(r.acid));
      SetProcess(r.process);
      state.PlantConfig.AcidType = r.acid;
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_RegLevSAC_Min(), r.sacMin * u);
      EXPECT_EQ(m->f_RegLevSAC_Max(), r.sacMax * u);
      EXPECT_EQ(m->f_RegLevSBA_Min(), 80.0 * u);
      EXPECT_EQ(m->f_RegLevSBA_Max(), 300.0 * u);
    }
  }
}

TEST_F(MixedBed, RecommendedLevelsArePairsWithoutUnitFactor) {
  struct Row {
    const char* cls;
    std::int16_t process, acid;
    double sac, usSac, sba, usSba;
  };
  // Each level is a metric and US pair rounded on its own: 120 goes with 8, a ratio of 15, but 100
  // with 7, about 14.3. Acid types 1 and 2 raise the metric cation level by half, as from 120 to
  // 180. Process 6 raises the levels of MBGelOrv10 but not those of MBGel10.
  const Row rows[] = {
      {"MBGelOrv10", 6, 0, 120, 8, 120, 8}, {"MBGelOrv10", 6, 1, 180, 12, 120, 8},
      {"MBGelOrv10", 9, 0, 100, 7, 100, 7}, {"MBGelPel10", 1, 2, 150, 10, 100, 7},
      {"MBGel10", 6, 0, 100, 7, 100, 7},    {"MBGel10", 6, 1, 150, 10, 100, 7},
      {"MBGel10", 9, 1, 150, 10, 100, 7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " process " + std::to_string(r.process) + " acid " + std::to_string(r.acid));
    SetProcess(r.process);
    state.PlantConfig.AcidType = r.acid;
    SetMetric(true);
    auto m = Make(r.cls);
    EXPECT_EQ(m->f_RegLevSAC_PoLish(), r.sac);
    EXPECT_EQ(m->f_RegLevSBA_PoLish(), r.sba);
    // The same model must now give the US figure, so the unit system may not be stored at
    // creation.
    SetMetric(false);
    EXPECT_EQ(m->f_RegLevSAC_PoLish(), r.usSac);
    EXPECT_EQ(m->f_RegLevSBA_PoLish(), r.usSba);
  }
}

TEST_F(MixedBed, WorkingBedSpecificFlowLimit) {
  struct Row {
    std::int16_t cationSys;
    double cations, load, bvh;  // meq/l
  };
  // A load of exactly 0 leaves the anion side out: system 2 then gives 40, while system 6 goes by
  // the cations, with 0.4 giving 60, 0.5 giving 50 and 1.0 giving 40. Other loads are graded in
  // the same steps, so -1 gives 60. For system 6 one low figure is enough, as 3 with 0.2 and 0.2
  // with 3 both give 60.
  const Row rows[] = {
      {2, 0.1, 0, 40}, {2, 5, 0, 40},   {6, 0.7, 0, 50}, {6, 0.4, 0, 60}, {6, 1.0, 0, 40}, {6, 0.5, 0, 50},
      {2, 5, 0.3, 60}, {2, 5, 0.8, 50}, {2, 5, 1.0, 40}, {6, 3, 0.2, 60}, {6, 0.2, 3, 60}, {2, 0, -1, 60},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double uc = Units().Concentration;
    for (const auto& r : rows) {
      SCOPED_TRACE("system " + std::to_string(r.cationSys) + ", cations " + std::to_string(r.cations) + ", load " +
                   std::to_string(r.load));
      state.PlantConfig.CationRegenSys = r.cationSys;
      state.FeedWater.TotalCations = r.cations * uc;
      polishAnionLoad = r.load * uc;
      // The limit is compared without a unit factor, unlike f_Bvh_PoLish; only the two
      // concentrations are converted.
      for (const char* cls : kAll) EXPECT_EQ(Make(cls)->f_BvHmax(), r.bvh) << cls;
    }
  }
}

TEST_F(MixedBed, ConstantCapacitiesIgnoreTheLevel) {
  struct Row {
    const char* cls;
    double sac, sba, inLeak, maxOrg;
  };
  // An inLeak of 0 is not a capacity: it marks MBGelOrv08, for which f_CapSACinLeak must throw.
  const Row rows[] = {
      {"MBGelOrv08", 900, 400, 0, 3},    {"MBGelOrv10", 900, 400, 900, 3}, {"MBGel10mpOrv", 900, 350, 900, 7},
      {"MBmpOrvan", 800, 350, 750, 7},   {"MBGel10", 900, 400, 900, 3},    {"MBGelPel10", 1000, 400, 900, 2},
      {"MBGelPel12", 1000, 400, 900, 2},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + (metric ? " metric" : " US"));
      auto m = Make(r.cls);
      // Zero, negative and huge levels must neither throw nor change the result.
      for (double level : {0.0, -10.0, 100.0, 1e6}) {
        EXPECT_EQ(m->f_BaseCapSAC(level), r.sac * Cap());
        EXPECT_EQ(m->f_BaseCapSBA(level), r.sba * Cap());
      }
      if (r.inLeak > 0) {
        EXPECT_EQ(m->f_CapSACinLeak(), r.inLeak * Cap());
      } else {
        EXPECT_THROW(m->f_CapSACinLeak(), core::CalcError);
      }
      EXPECT_EQ(m->f_MaxOrgSBAMB(), r.maxOrg);
      for (double share : {0.0, 37.5, 100.0}) {
        EXPECT_EQ(m->f_kSAC1(share), 1);
        EXPECT_EQ(m->f_kSAC2(share), 1);
        EXPECT_EQ(m->f_kSBA1(share), 1);
        EXPECT_EQ(m->f_kSBA2(share), 1);
        EXPECT_EQ(m->f_kSBA3(share), 1);
        EXPECT_EQ(m->f_kSBA4(share), 1);
      }
    }
  }
}

TEST_F(MixedBed, SilicaCapacity) {
  struct Row {
    double temp, silica, capacity;
  };
  // 10 deg C gives the same capacity as 25, so cold water earns no extra, while 30 deg C lowers it
  // from 7.10 to 5.37.
  const Row rows[] = {
      {25, 1, 7.096841}, {10, 1, 7.096841}, {30, 1, 5.367871}, {25, 10, 21.252667}, {40, 0.05, 0.694911}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : kAll) {
      auto m = Make(cls);
      for (const auto& r : rows) {
        double temp = r.temp;
        EXPECT_NEAR(m->f_CapSBAtoSI(temp, r.silica), r.capacity, 1e-6) << cls << " at " << r.temp;
        // The caller's temperature has to survive the call, also at 10 deg C, where the result is
        // that of 25.
        EXPECT_EQ(temp, r.temp);
      }
      EXPECT_THROW(m->f_CapSBAtoSI(25, 0), core::CalcError);
      EXPECT_THROW(m->f_CapSBAtoSI(25, -1), core::CalcError);
    }
  }
}

TEST_F(MixedBed, OrganicsEfficiencyAndCausticRatio) {
  struct Row {
    const char* cls;
    double effic20, efficCapped, naoh0, naoh30;
  };
  const double gel0 = 1.5 * 34.6111, gel30 = 15.11901465;
  // MBGel10mpOrv combines both groups: its organics efficiency is that of MBmpOrvan, its caustic
  // figures are those of the gel classes. The efficCapped inputs are negative only to drive the
  // efficiency up to its limit of 50.
  const Row rows[] = {
      {"MBGelOrv08", 9.999, -300, gel0, gel30},  {"MBGelOrv10", 9.999, -300, gel0, gel30},
      {"MBGel10", 9.999, -300, gel0, gel30},     {"MBGelPel10", 9.999, -300, gel0, gel30},
      {"MBGelPel12", 9.999, -300, gel0, gel30},  {"MBGel10mpOrv", 28, -40, gel0, gel30},
      {"MBmpOrvan", 28, -40, 63.9, 17.72561907},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    auto m = Make(r.cls);
    EXPECT_NEAR(m->f_OrgEffic(20), r.effic20, 1e-9);
    EXPECT_EQ(m->f_OrgEffic(r.efficCapped), 50);
    EXPECT_NEAR(m->f_MinNaOHtoSi(0), r.naoh0, 1e-9);
    EXPECT_NEAR(m->f_MinNaOHtoSi(30), r.naoh30, 1e-7);
  }
  // The gel efficiency falls by 0.1667 per unit: 13.333 - 20 * 0.1667 = 9.999. At 81 it is about
  // -0.17, so there is an upper limit but no lower one.
  EXPECT_NEAR(Make("MBGelOrv08")->f_OrgEffic(0), 13.333, 1e-12);
  EXPECT_LT(Make("MBGelOrv08")->f_OrgEffic(81), 0);
}

TEST_F(MixedBed, SpecificFlowFactorOfTheCationResin) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : {"MBGelOrv10", "MBGel10", "MBGelPel10", "MBGelPel12"}) {
      auto m = Make(cls);
      EXPECT_NEAR(m->f_KBvH(100), 1.0000412, 1e-7) << cls;  // the argument as passed
      EXPECT_THROW(m->f_KBvH(0), core::CalcError);
    }
    // Orvane KM reads the argument in bed volumes per hour.
    EXPECT_NEAR(Make("MBmpOrvan")->f_KBvH(static_cast<float>(100 * Units().SpecificFlow)), 1.0000412, 1e-6);
    // These two have no such factor and throw even for a valid flow. MBGel10mpOrv does so although
    // its cation resin, K2, is also that of MBGelOrv10, which returns one.
    EXPECT_THROW(Make("MBGelOrv08")->f_KBvH(100), core::CalcError);
    EXPECT_THROW(Make("MBGel10mpOrv")->f_KBvH(100), core::CalcError);
  }
}

}  // namespace
}  // namespace plz::resins::test
