/*
 * Checks the regenerant level: its lowest and highest values, the efficiency bounds, the level
 * worked out for an efficiency, and the range check that uses the limits. The figures depend on
 * the class, the acid code and in part on the process code, which the model reads from the shared
 * state at each call. Table levels are in g/l and are multiplied by U(), but the fixed levels for
 * process 6 are given separately for each unit system. The last test connects a model to
 * CheckRegenLevelRange through SacSlotLimits.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SacFixture.h"
#include "core/Engineering.h"

namespace plz::resins::test {
namespace {

using SacRegenLevel = SacFixture;

// Figures in g/l. The Plating columns hold for processes 12 and 13, the others for processes 1 and
// 6 as tried below.
struct MinRow {
  const char* cls;
  double acid0, acid0Plating, acid1, acid2, acid1Plating, acid2Plating;
};

TEST_F(SacRegenLevel, LowestLevelByAcidAndProcess) {
  const MinRow rows[] = {
      {"OrvK1CFR", 50, 100, 60, 60, 150, 150}, {"OrvK2CFR", 50, 100, 60, 60, 150, 150},
      {"OrvKMCFR", 65, 100, 85, 85, 150, 150}, {"TKG1CFR", 50, 100, 60, 60, 150, 150},
      {"TKG2CFR", 50, 100, 60, 60, 150, 150},  {"Pel710KCFR", 50, 50, 60, 60, 60, 60},
      {"Pel640KCFr", 50, 50, 60, 60, 60, 60},  {"OrvK1RFR", 30, 65, 50, 60, 90, 90},
      {"OrvK2RFR", 30, 65, 50, 60, 90, 90},    {"OrvKMRFR", 30, 65, 50, 60, 90, 90},
      {"TKG1RFR", 30, 65, 50, 60, 90, 90},     {"TKG2RFR", 50, 100, 50, 60, 150, 150},
      {"Pel710KRFR", 30, 30, 50, 60, 50, 60},  {"PelK660RFR", 30, 65, 50, 60, 90, 90},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      auto m = Make(r.cls);
      struct Case {
        std::int16_t acid, process;
        double figure;
      };
      // Seven cases for six columns: acid 0 is tried under both 12 and 13, while acid 1 takes 12
      // and acid 2 takes 13.
      const Case cases[] = {{0, 1, r.acid0}, {0, 12, r.acid0Plating}, {0, 13, r.acid0Plating}, {1, 1, r.acid1},
                            {2, 6, r.acid2}, {1, 12, r.acid1Plating}, {2, 13, r.acid2Plating}};
      for (const auto& c : cases) {
        SetAcid(c.acid);
        state.RunState.ProcessCode = c.process;
        EXPECT_EQ(m->f_RegLevSAC_Min(), U() * c.figure) << r.cls << " acid " << c.acid << " process " << c.process;
      }
    }
  }
}

TEST_F(SacRegenLevel, HighestLevelInUsUnitsKeepsTheSingleFactor) {
  SetMetric(false);
  for (std::string_view cls : SacClassNames()) {
    auto m = Make(cls);
    const bool tarvonRfr = cls == "TKG1RFR" || cls == "TKG2RFR";
    SetAcid(0);
    // These are 150 and 250 times 0.062 held as a 32-bit float. Writing the products out pins the
    // factor itself, which a comparison against U() would not do.
    EXPECT_EQ(m->f_RegLevSAC_Max(), tarvonRfr ? 9.299999848008156 : 15.49999974668026) << cls;
    SetAcid(1);
    EXPECT_EQ(m->f_RegLevSAC_Max(), (cls == "TKG1RFR" ? 250 : 300) * U()) << cls;
    // Process 12 raises the lowest level in many classes but leaves the highest one alone.
    state.RunState.ProcessCode = 12;
    EXPECT_EQ(m->f_RegLevSAC_Max(), (cls == "TKG1RFR" ? 250 : 300) * U()) << cls;
    state.RunState.ProcessCode = 1;
  }
}

TEST_F(SacRegenLevel, CoFlowEfficiencyBounds) {
  struct Row {
    const char* cls;
    double max, min;
  };
  // The OrvKMCFR bounds under acid 0 are 1.2 times those of OrvK1CFR: 1.3132662 * 1.2 is about
  // 1.57592.
  const Row rows[] = {
      {"OrvK1CFR", 3.0821363, 1.3132662}, {"TKG1CFR", 3.2443539, 1.3823855}, {"OrvKMCFR", 3.6985635, 1.5759195}};
  for (const auto& r : rows) {
    auto m = Make(r.cls);
    SetAcid(0);
    EXPECT_NEAR(m->f_EfficMax(50), r.max, 1e-7) << r.cls;
    EXPECT_NEAR(m->f_EfficMin(50), r.min, 1e-7) << r.cls;
    SetAcid(1);
    const bool km = std::string_view(r.cls) == "OrvKMCFR";
    for (double pNa : {0.0, 50.0, 80.0}) {
      EXPECT_EQ(m->f_EfficMax(pNa), km ? 10.5 : 8.5);
      EXPECT_EQ(m->f_EfficMin(pNa), km ? 2.5 : 2);
    }
  }
}

TEST_F(SacRegenLevel, CounterFlowEfficiencyBoundsAreConstants) {
  struct Row {
    const char* cls;
    double maxH, maxS, minH, minS;
  };
  const Row rows[] = {
      {"OrvK1RFR", 7.3, 5.1, 1.15, 1.65},
      {"OrvK2RFR", 3.4, 5.1, 1.15, 1.65},
      {"OrvKMRFR", 8.76, 6.119999999999999, 1.38, 1.9799999999999998},
      {"TKG1RFR", 3.4, 5.8, 1.15, 2},
      {"TKG2RFR", 3.4, 5.8, 1.15, 2},
      {"Pel710KRFR", 7.3, 5.1, 1.15, 1.65},
      {"PelK660RFR", 7.3, 5.1, 1.15, 1.65},
  };
  for (const auto& r : rows) {
    auto m = Make(r.cls);
    for (double pNa : {0.0, 40.0, 80.0}) {
      SetAcid(0);
      EXPECT_DOUBLE_EQ(m->f_EfficMax(pNa), r.maxH) << r.cls;
      EXPECT_DOUBLE_EQ(m->f_EfficMin(pNa), r.minH) << r.cls;
      SetAcid(2);
      EXPECT_DOUBLE_EQ(m->f_EfficMax(pNa), r.maxS) << r.cls;
      EXPECT_DOUBLE_EQ(m->f_EfficMin(pNa), r.minS) << r.cls;
    }
  }
  // The acid code is still 2 from the loop. Exact equality asks for the 64-bit product 5.1 * 1.2,
  // where EXPECT_DOUBLE_EQ would accept a value a few steps away.
  EXPECT_EQ(Make("OrvKMRFR")->f_EfficMax(0), 5.1 * 1.2);
}

struct LevelRow {
  const char* cls;
  std::int16_t acid;
  double effi, pNa, expected, tolerance;
};

TEST_F(SacRegenLevel, LevelForAnEfficiencyValue) {
  // The first two rows differ by the factor 1.2 of OrvKMCFR (80.55196424 * 1.2 = 96.662357088).
  // TKG1RFR gives the same level for shares of 10 and 70, so its acid 0 fit does not use the
  // share. Negative levels are returned as they are, so a caller has to check the range.
  const LevelRow rows[] = {
      {"OrvK1CFR", 0, 2, 0, 80.55196424, 5e-9},
      {"OrvKMCFR", 0, 2, 0, 96.662357088, 5e-9},
      {"OrvK1CFR", 0, 3, 30, 163.9462, 5e-5},
      {"OrvK1RFR", 0, 3.29, 30, 167.1199, 5e-5},
      {"OrvK1RFR", 0, 3.3, 30, 165.5673, 5e-5},
      {"TKG1RFR", 0, 2, 10, 90.8011, 5e-5},
      {"TKG1RFR", 0, 2, 70, 90.8011, 5e-5},
      {"TKG1RFR", 1, 4, 20, 120.3799, 5e-5},
      {"OrvK1CFR", 1, 4, 20, 152.6587, 5e-5},
      {"TKG1CFR", 2, 4, 20, 151.4940, 5e-5},
      {"OrvK1RFR", 1, 3, 20, 132.1837, 5e-5},
      {"OrvK1CFR", 1, 8.5, 40, -1961.79, 5e-3},  // the fit goes negative at its upper bound
      {"OrvK1CFR", 1, 8.5, 0, -207.47, 5e-3},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SetAcid(r.acid);
      EXPECT_NEAR(Make(r.cls)->f_RegLevSAC(r.effi, r.pNa), r.expected * U(), r.tolerance * U())
          << r.cls << " at " << r.effi;
    }
  }
}

TEST_F(SacRegenLevel, FixedCondensatePolishingLevel) {
  state.RunState.ProcessCode = 6;
  struct Case {
    bool metric;
    std::int16_t acid;
    double level;
  };
  // The US figures are not conversions: 120 g/l * 0.062 would be 7.44 and 180 g/l would be 11.16,
  // not 7.5 and 11.
  const Case cases[] = {{true, 0, 120}, {false, 0, 7.5}, {true, 1, 180}, {false, 2, 11}};
  for (const char* cls : {"OrvK2CFR", "OrvKMCFR", "Pel710KCFR", "Pel640KCFr", "OrvK2RFR", "TKG2RFR", "Pel710KRFR"}) {
    for (const auto& c : cases) {
      SetMetric(c.metric);
      SetAcid(c.acid);
      auto m = Make(cls);
      EXPECT_EQ(m->f_RegLevSAC(2, 30), c.level) << cls;
      EXPECT_EQ(m->f_RegLevSAC(7, 0), c.level) << cls;
    }
  }
  // The other classes evaluate their fit in condensate polishing too.
  SetMetric(false);
  SetAcid(1);
  auto tkg2 = Make("TKG2CFR");
  state.RunState.ProcessCode = 1;
  const double fit = tkg2->f_RegLevSAC(4, 20);
  state.RunState.ProcessCode = 6;
  EXPECT_EQ(tkg2->f_RegLevSAC(4, 20), fit);
  EXPECT_NEAR(fit, 151.4940 * U(), 5e-5);
}

}  // namespace
}  // namespace plz::resins::test

namespace plz::resins::test {
namespace {

// The range check asks the SAC slot for its limits (kind 1).
class SacSlotLimits : public core::RegenLevelLimitSource {
 public:
  // Keeps a reference, so the model must outlive this object. The limits are read anew on each
  // request and so follow a change of unit system.
  explicit SacSlotLimits(const SacResinModel& m) : model_(m) {}
  std::optional<core::RegenLevelLimits> RegenLevelLimitsOf(std::int16_t kind) override {
    if (kind != 1) return std::nullopt;
    return core::RegenLevelLimits{model_.f_RegLevSAC_Min(), model_.f_RegLevSAC_Max()};
  }

 private:
  const SacResinModel& model_;
};

TEST_F(SacRegenLevel, RangeCheckSeesTheLimitsInTheEngineersUnit) {
  auto m = Make("OrvK1CFR");
  SacSlotLimits limits(*m);
  auto& run = state.RunState;
  // Both limits belong to the allowed range.
  EXPECT_TRUE(core::CheckRegenLevelRange(50, 1, limits, run));
  EXPECT_TRUE(core::CheckRegenLevelRange(250, 1, limits, run));
  EXPECT_FALSE(core::CheckRegenLevelRange(250.5, 1, limits, run));
  EXPECT_FALSE(core::CheckRegenLevelRange(49.5, 1, limits, run));
  EXPECT_EQ(run.RegLevelMax, 250);
  SetMetric(false);
  EXPECT_TRUE(core::CheckRegenLevelRange(3.1, 1, limits, run));
  EXPECT_TRUE(core::CheckRegenLevelRange(15, 1, limits, run));
  EXPECT_EQ(run.RegLevelMin, 3);   // 3.0999999 shown as "3"
  EXPECT_EQ(run.RegLevelMax, 15);  // 15.4999997 shown as "15"
  // The check compares with the unrounded limit: 15.5 fails against 15.4999997, just as 3.1 passed
  // against 3.0999999. The whole numbers in run do not decide the outcome.
  EXPECT_FALSE(core::CheckRegenLevelRange(15.5, 1, limits, run));
}

}  // namespace
}  // namespace plz::resins::test
