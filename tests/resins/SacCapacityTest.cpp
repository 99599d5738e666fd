/*
 * Checks the capacity calculations of the strong acid cation models against the fit functions in
 * SacFits.h. A call to f_BaseCapSAC takes its path from the process code and the acid type: some
 * processes return a fixed capacity, condensate polishing in some classes uses a formula on the
 * stored level, and otherwise a fit is chosen by level, bounded, and multiplied by a class factor.
 * The expected values repeat those steps, so the tests pin which fit is used and where each limit
 * lies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SacFixture.h"
#include "core/CalcError.h"
#include "resins/SacFits.h"

namespace plz::resins::test {
namespace {

using namespace plz::resins::fits;

class SacCapacity : public SacFixture {
 protected:
  // Takes a metric level and scales it to the current unit system. A new model is made on each
  // call, so acid, process and units must be set beforehand; the result carries the capacity
  // factor of that system.
  double Base(const char* cls, double levelGl, double pNa = 30, double pAlk = 20) {
    return Make(cls)->f_BaseCapSAC(levelGl * U(), pNa, pAlk);
  }
};

TEST_F(SacCapacity, TotalAndInLeakCapacitiesInBothUnitSystems) {
  struct Row {
    const char* cls;
    double capTot, inLeak;
  };
  const Row rows[] = {{"OrvK1CFR", 1900, 0},      {"OrvK2CFR", 1900, 1000}, {"OrvKMCFR", 1600, 850},
                      {"TKG1CFR", 1900, 0},       {"TKG2CFR", 1900, 0},     {"Pel710KCFR", 2000, 1000},
                      {"Pel640KCFr", 2200, 1000}, {"OrvK1RFR", 1900, 0},    {"OrvK2RFR", 2000, 1000},
                      {"OrvKMRFR", 1600, 0},      {"TKG1RFR", 1900, 0},     {"TKG2RFR", 2000, 1000},
                      {"Pel710KRFR", 2000, 1000}, {"PelK660RFR", 1900, 0}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double cap = state.UnitSystem.Capacity;
    for (const auto& r : rows) {
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_CapTot(), r.capTot * cap) << r.cls;
      // A zero marks a class without an in-leak capacity; calling the method there would throw, so
      // it is skipped.
      if (r.inLeak > 0) {
        EXPECT_EQ(m->f_CapSACinLeak(), r.inLeak * cap) << r.cls;
      }
    }
  }
}

TEST_F(SacCapacity, CoFlowHydrochloricBoundsTheFitAt150ButNotTheLogFactor) {
  // The level enters twice: the fit sees it cut to 150, but the logarithmic factor sees the full
  // 200 and comes to about 1.034. Bounding both would lower the result.
  const double g200 = 0.1175 * std::log(200.0) + 0.4115;
  EXPECT_DOUBLE_EQ(Base("OrvK1CFR", 200), g200 * CF_H(150, 30));
  const double g100 = 0.1175 * std::log(100.0) + 0.4115;
  EXPECT_DOUBLE_EQ(Base("OrvK2CFR", 100), g100 * CF_H(100, 30) * 0.95);
  EXPECT_DOUBLE_EQ(Base("OrvKMCFR", 100), g100 * CF_H(100, 30) * 0.8);
}

TEST_F(SacCapacity, SulfuricSwitchesAbove150AndALevelAtABoundStays) {
  SetAcid(1);
  // The switch is strictly above 150: 150 itself still uses the first fit and 151 the second. The
  // second is bounded at 300, so 320 gives the value for 300.
  EXPECT_DOUBLE_EQ(Base("OrvK1CFR", 150), CF_S1(150, 30));
  EXPECT_DOUBLE_EQ(Base("OrvK1CFR", 151), CF_S2(151, 30));
  EXPECT_DOUBLE_EQ(Base("OrvK1CFR", 300), CF_S2(300, 30));
  EXPECT_DOUBLE_EQ(Base("OrvK1CFR", 320), CF_S2(300, 30));
  SetAcid(2);
  EXPECT_DOUBLE_EQ(Base("TKG1CFR", 150), CF_S3(150, 30));
  EXPECT_DOUBLE_EQ(Base("TKG1CFR", 320), CF_S4(320, 30));  // no bound
  // The counter-flow classes stop at 250 instead, so 280 is evaluated at 250. The 0.95 is the
  // factor of OrvK2RFR, applied after the fit.
  EXPECT_DOUBLE_EQ(Base("OrvK2RFR", 200), RF_S2(200, 30) * 0.95);
  EXPECT_DOUBLE_EQ(Base("OrvK2RFR", 280), RF_S2(250, 30) * 0.95);
  EXPECT_DOUBLE_EQ(Base("TKG1RFR", 280), RF_S3(250, 30));
}

TEST_F(SacCapacity, ALevelEqualToTheBoundAsASingleIsNotBounded) {
  SetMetric(false);
  SetAcid(1);
  const double bound = 300 * U();
  // The next double above the bound is greater as a double but equal once both are rounded to
  // single. The comparison works in single, so this level passes unbounded.
  const double level = std::nextafter(bound, 1e9);
  ASSERT_EQ(static_cast<float>(level), static_cast<float>(bound));
  const double cap = state.UnitSystem.Capacity;
  // The multiplications are written out in this order, with the factor 1, because the comparison
  // is exact and leaves no room for a rounding difference.
  EXPECT_EQ(Make("OrvK1CFR")->f_BaseCapSAC(level, 30, 20), CF_S2(level / U(), 30) * cap * 1);
  const double above = 301 * U();
  EXPECT_EQ(Make("OrvK1CFR")->f_BaseCapSAC(above, 30, 20), CF_S2(300, 30) * cap * 1);
}

TEST_F(SacCapacity, CounterFlowHydrochloricSwitchesAbove165) {
  EXPECT_DOUBLE_EQ(Base("OrvK1RFR", 165), RF_H1(165, 30));
  EXPECT_DOUBLE_EQ(Base("OrvK1RFR", 200), RF_H2(200, 30));
  EXPECT_DOUBLE_EQ(Base("OrvK1RFR", 260), RF_H2(250, 30));
  // These two classes use one fit bounded at 150, so 180 is evaluated at 150; the switch at 165
  // does not apply to them.
  EXPECT_DOUBLE_EQ(Base("TKG1RFR", 180), RF_H3(150, 30));
  EXPECT_DOUBLE_EQ(Base("TKG2RFR", 180), RF_H3(150, 30));
}

TEST_F(SacCapacity, UsUnitsGiveTheMetricCapacityTimesTheFactor) {
  const char* classes[] = {"OrvK1CFR", "TKG2CFR", "Pel640KCFr", "OrvK1RFR", "TKG1RFR", "Pel710KRFR", "PelK660RFR"};
  for (std::int16_t acid : {0, 1}) {
    SetAcid(acid);
    // The levels keep clear of the limits at 150, 165, 250 and 300, so rounding in the unit
    // conversion cannot send the two systems down different branches.
    for (double level : {80.0, 120.0, 149.0, 200.0, 280.0}) {
      for (const char* cls : classes) {
        SetMetric(true);
        const double metric = Base(cls, level, 40, 30);
        SetMetric(false);
        const double us = Base(cls, level, 40, 30);
        // The factor must be the single 21.85f. The double 21.85 differs from it by about 1.7e-8
        // in relative terms, more than the 1e-9 allowed.
        EXPECT_NEAR(us, metric * 21.85f, std::abs(metric) * 1e-9) << cls << " acid " << acid << " level " << level;
      }
    }
  }
}

TEST_F(SacCapacity, AlkalinityInterpolationOfOrvaneK1AndStrativ) {
  SetAcid(1);
  for (const char* cls : {"OrvK1RFR", "PelK660RFR"}) {
    // Three fits give the capacity at alkalinities 0, 50 and 100, and values between are
    // interpolated linearly. An alkalinity of 120 is not capped but continues the upper segment:
    // v50 plus 70/50 = 1.4 times its rise. Above the level bound, 310 is evaluated at 300.
    const double v0 = RF_A0L(100, 30), v50 = RF_A50L(100, 30), v100 = RF_A100L(100, 30);
    EXPECT_DOUBLE_EQ(Base(cls, 100, 30, 0), v0) << cls;
    EXPECT_DOUBLE_EQ(Base(cls, 100, 30, 25), v0 + (v50 - v0) / 50 * 25) << cls;
    EXPECT_NEAR(Base(cls, 100, 30, 50), v50, 1e-9) << cls;
    EXPECT_DOUBLE_EQ(Base(cls, 100, 30, 120), v50 + (v100 - v50) / 50 * 70) << cls;
    EXPECT_DOUBLE_EQ(Base(cls, 310, 30, 50), RF_A50H(300, 30)) << cls;
  }
}

TEST_F(SacCapacity, UniformBeadLevelFactorIsASingleCappedAtOne) {
  // The factor is rounded to single before use, so the expected value must be cast the same way.
  // At level 100 it is about 0.970; at 200 it would be about 1.011 and is capped at 1, leaving the
  // plain fit.
  const float k100 = static_cast<float>(0.0587 * std::log(100.0) + 0.7);
  EXPECT_NEAR(k100, 0.970, 0.0005);
  EXPECT_DOUBLE_EQ(Base("Pel710KRFR", 100), RF_H1(100, 30) * static_cast<double>(k100));
  EXPECT_DOUBLE_EQ(Base("Pel710KRFR", 200), RF_H2(200, 30));
  SetAcid(1);
  const float k200 = static_cast<float>(0.0571 * std::log(200.0) + 0.6766);
  EXPECT_DOUBLE_EQ(Base("Pel640KCFr", 200), CF_S2(200, 30) * static_cast<double>(k200));
}

TEST_F(SacCapacity, CondensateFormulaUsesTheLevelHeldInTheSacSlot) {
  state.RunState.ProcessCode = 6;
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double cap = state.UnitSystem.Capacity;
    auto m = Make("OrvK2CFR");
    // The formula reads RegLevSAC, not the level argument. At 120 the factor 0.333 * ln 120 -
    // 0.594 is just above 1 and is capped, giving 1150; at 110 it is about 0.971, giving about
    // 1117.
    m->RegLevSAC = 120 * U();
    EXPECT_EQ(m->f_BaseCapSAC(1, 30, 20), 1150 * cap);
    EXPECT_EQ(m->f_BaseCapSAC(500 * U(), 80, 90), 1150 * cap);  // the arguments are not used
    m->RegLevSAC = 110 * U();
    const double v = (0.333 * std::log(110.0) - 0.594) * 1150 * cap;
    EXPECT_NEAR(m->f_BaseCapSAC(1, 30, 20), v, std::abs(v) * 1e-9);
    EXPECT_LT(m->f_BaseCapSAC(1, 30, 20), 1150 * cap);
    // With acid type 1 the full 1150 is reached at 180 instead of 120, and 179 already falls
    // short.
    SetAcid(1);
    m->RegLevSAC = 180 * U();
    EXPECT_EQ(m->f_BaseCapSAC(1, 30, 20), 1150 * cap);
    m->RegLevSAC = 179 * U();
    EXPECT_LT(m->f_BaseCapSAC(1, 30, 20), 1150 * cap);
    // Acid type 0 is restored so that the pass in the other unit system starts from the same
    // state.
    SetAcid(0);
  }
}

TEST_F(SacCapacity, CondensateFormulaFailsOnAnEmptySlotOrNoLevel) {
  state.RunState.ProcessCode = 6;
  auto m = Make("Pel710KCFR");
  EXPECT_THROW(m->f_BaseCapSAC(100, 30, 20), core::CalcError);  // RegLevSAC still 0
  // Built directly so that the slot function can return null. The model's own RegLevSAC is filled
  // in and does not help, because the formula takes the level through the slot.
  Pel710KCFR noSlot(ResinEnv{&state, &stores, [] { return nullptr; }});
  noSlot.RegLevSAC = 120;
  EXPECT_THROW(noSlot.f_BaseCapSAC(100, 30, 20), core::CalcError);
}

TEST_F(SacCapacity, ProcessShortcuts) {
  struct Row {
    const char* cls;
    std::int16_t process, acid;
    double expected;  // in eq/m3; 0 when the fits apply
  };
  const Row rows[] = {
      {"OrvK1CFR", 6, 0, 1150},   {"OrvK1CFR", 6, 1, 1100},  {"OrvK1CFR", 12, 0, 1000}, {"OrvK1CFR", 13, 1, 800},
      {"TKG1CFR", 6, 0, 1150},    {"TKG1CFR", 6, 1, 0},      {"TKG2CFR", 6, 1, 1100},   {"OrvKMCFR", 12, 0, 800},
      {"OrvK1RFR", 6, 0, 0},      {"OrvK1RFR", 12, 0, 1100}, {"OrvK1RFR", 13, 1, 850},  {"OrvK2RFR", 6, 1, 1100},
      {"OrvKMRFR", 12, 0, 880},   {"OrvKMRFR", 13, 1, 680},  {"TKG1RFR", 12, 0, 0},     {"TKG2RFR", 13, 0, 1000},
      {"TKG2RFR", 12, 1, 800},    {"Pel710KCFR", 12, 0, 0},  {"Pel640KCFr", 13, 1, 0},  {"Pel710KRFR", 12, 1, 0},
      {"PelK660RFR", 12, 1, 850},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SetAcid(r.acid);
      // The previous row leaves its own process code behind, so it is set back to 1 before the
      // reference value from the fits is taken. Both calls use the same acid.
      state.RunState.ProcessCode = 1;
      const double fits = Base(r.cls, 110, 30, 20);
      state.RunState.ProcessCode = r.process;
      // The reference from the fits already carries the capacity factor; the fixed figures are
      // metric and still need it.
      const double expected = r.expected == 0 ? fits : r.expected * state.UnitSystem.Capacity;
      EXPECT_NEAR(Base(r.cls, 110, 30, 20), expected, 1e-9 * expected) << r.cls << " process " << r.process;
    }
  }
}

TEST_F(SacCapacity, LevelOfZeroFails) {
  EXPECT_THROW(Base("OrvK1CFR", 0), core::CalcError);
  EXPECT_THROW(Base("Pel710KRFR", 0), core::CalcError);
}

TEST_F(SacCapacity, PolishingFlowFactor) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    auto m = Make("TKG2RFR");
    const float sf = state.UnitSystem.SpecificFlow;
    // The factor falls as flow rises, passes 1 at a specific flow of 100 and goes below it at 150,
    // so it is not held at 1. Zero flow is an error.
    EXPECT_NEAR(m->f_KBvH(40 * sf), 1.198, 0.0005);
    EXPECT_NEAR(m->f_KBvH(100 * sf), 1.0000, 0.00005);
    EXPECT_LT(m->f_KBvH(150 * sf), 1);
    EXPECT_THROW(m->f_KBvH(0.0f), core::CalcError);
  }
}

}  // namespace
}  // namespace plz::resins::test
