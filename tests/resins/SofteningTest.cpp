/*
 * Checks the softening resin models, which a factory builds from a class name, against tables of
 * expected identities, constants and fitted curves. A test sets process, layout, feed water and
 * units in the fixture's shared state, builds a model and calls its f_ methods. Expected values
 * stand in metric figures and are multiplied by the factors from Units(), so the unit system has
 * to be set before a factor is read. Some methods write a limit back into their argument, which
 * makes the order of calls matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "CationFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/SofteningClasses.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSacSodiumFormOffered;
using core::StoWarn::SacSodiumFormOffered;

class Softening : public CationFixture {
 protected:
  Softening() { state.RunState.ProcessCode = 2; }

  // cls has to be a catalogue class, since callers use the pointer without a check of their own.
  // EXPECT is used because ASSERT can only leave a function that returns void.
  std::unique_ptr<SofteningResinModel> Make(std::string_view cls) {
    auto model = CreateSofteningModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
  // Base capacity at a level in g/l, in the engineer's units.
  double Base(std::string_view cls, double levelGl) { return Make(cls)->f_BaseCapSAC(levelGl * Units().RegenLevel); }
};

struct SofteningRow {
  const char* cls;
  const char* entry;
  const char* grade;
  const char* name;
  double price;
};

// The order counts: row i is compared with name i of SofteningClassNames().
const SofteningRow kSofteningCatalogue[] = {
    {"OrvK1soft", "Orvane K1", "Orvane", "K1", 19},
    {"OrvK2soft", "Orvane K2", "Orvane", "K2", 29},
    {"OrvKMsoft", "Orvane KM", "Orvane", "KM", 184},
    {"TKG1Soft", "Tarvon KG-1", "", "KG-1", 279},
    {"TKG2soft", "Tarvon KG-2", "", "KG-2", 259},
    {"PelK660soft", "Strativ Pel K-660", "Strativ Pellion", "K-660", 149},
};

const char* const kClasses[] = {"OrvK1soft", "OrvK2soft", "OrvKMsoft", "TKG1Soft", "TKG2soft", "PelK660soft"};

TEST_F(Softening, CatalogueOrderAndListEntries) {
  const auto names = SofteningClassNames();
  ASSERT_EQ(names.size(), std::size(kSofteningCatalogue));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], kSofteningCatalogue[i].cls);
    EXPECT_EQ(SofteningClassForEntry(kSofteningCatalogue[i].entry), kSofteningCatalogue[i].cls);
  }
  // An entry outside the catalogue gives an empty name, and the match is case-sensitive. The
  // factory in turn answers null to a class it does not list and to an entry text given in place
  // of a class name.
  EXPECT_EQ(SofteningClassForEntry("Pellion 710K"), "");
  EXPECT_EQ(SofteningClassForEntry("Orvane k1"), "");
  EXPECT_EQ(CreateSofteningModel("OrvK1CFR", Env()), nullptr);
  EXPECT_EQ(CreateSofteningModel("Orvane K1", Env()), nullptr);
}

TEST_F(Softening, CreationSetsIdentityAndPriceAndWritesNoStore) {
  for (const auto& row : kSofteningCatalogue) {
    SCOPED_TRACE(row.cls);
    for (core::Flag hForm : {core::FlagTrue, core::FlagFalse}) {
      state.PlantConfig.CationHForm = hForm;
      // 7 is only a marker: if construction set or cleared either flag, the reads below would no
      // longer find it.
      stores.WriteWarnFlag(SacSodiumFormOffered, 7);
      stores.WriteWarnFlag(PolishSacSodiumFormOffered, 7);
      auto m = Make(row.cls);
      EXPECT_STREQ(m->ClassName(), row.cls);
      EXPECT_EQ(m->GradeResin, row.grade);
      EXPECT_EQ(m->NameResin, row.name);
      EXPECT_EQ(m->PriceSAC, row.price);  // the sodium-form record whatever the delivered form
      EXPECT_EQ(stores.ReadWarnFlag(SacSodiumFormOffered), 7);
      EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), 7);
      EXPECT_EQ(m->CapTot, 0);
      EXPECT_EQ(m->BaseCapSAC, 0);
      EXPECT_EQ(m->LeakTH, 0);
    }
  }
}

// usRinse has its own column because the US result is a rounded figure, not rinse times one
// factor: 3 gives 22.4 (ratio 7.467) but 5 gives 37.3 (ratio 7.46).
struct SofteningConstantRow {
  const char* cls;
  double swelling, rinse, capTot, maxDp, backWash, bvhMax;
  double usRinse;  // rinse bed volumes in US gallons per cubic foot, one decimal
};

const SofteningConstantRow kSofteningConstants[] = {
    {"OrvK1soft", 0.95, 3, 1900, 100, 15, 60, 22.4}, {"OrvK2soft", 0.95, 3, 2000, 100, 16, 60, 22.4},
    {"OrvKMsoft", 0.97, 3, 1700, 120, 14, 60, 22.4}, {"TKG1Soft", 0.95, 5, 1900, 100, 13, 50, 37.3},
    {"TKG2soft", 0.95, 5, 1900, 100, 13, 50, 37.3},  {"PelK660soft", 0.95, 3, 1900, 100, 15, 60, 22.4},
};

TEST_F(Softening, BedAndStepConstantsInBothUnitSystems) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const auto& u = Units();
    for (const auto& r : kSofteningConstants) {
      SCOPED_TRACE(r.cls);
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_Swelling(), r.swelling);
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? r.rinse : r.usRinse);
      EXPECT_DOUBLE_EQ(m->f_DisplaceNoRecycl(), metric ? 2 : 14.9);
      EXPECT_EQ(m->f_CapTot(), r.capTot * u.Capacity);
      EXPECT_EQ(m->f_MaxDpSAC(), r.maxDp * u.Pressure);
      EXPECT_EQ(m->f_BackWash(), r.backWash * u.Velocity);
      EXPECT_EQ(m->f_BvHmax(), r.bvhMax * u.SpecificFlow);
    }
  }
}

TEST_F(Softening, NaclLevelBoundsRiseOnlyForTheLayeredWacSacVessel) {
  struct Row {
    std::int16_t process, layout;
    double min;
  };
  // The minimum of 200 g/l needs process 5 and layout 4 together. {5, 3} and {2, 4} each keep one
  // of the two and fall back to 50 g/l.
  const Row rows[] = {{5, 4, 200}, {5, 3, 50}, {5, 5, 50}, {2, 4, 50}, {2, 2, 50}};
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double u = Units().RegenLevel;
    for (const auto& r : rows) {
      state.RunState.ProcessCode = r.process;
      state.PlantConfig.CationLayout = r.layout;
      for (const char* cls : kClasses) {
        auto m = Make(cls);
        EXPECT_EQ(m->f_RegLevSAC_Min(), r.min * u) << cls << " process " << r.process << " layout " << r.layout;
        EXPECT_EQ(m->f_RegLevSAC_Max(), 300 * u) << cls;
      }
    }
  }
}

TEST_F(Softening, BaseCapacityCurves) {
  struct Row {
    const char* cls;
    double level, capacity;
  };
  // OrvK2soft is OrvK1soft times 0.95 up to 150 g/l (1550 x 0.95 = 1472.5) and equal to it at 200
  // g/l (1670). Levels over 300 g/l are held at 300, so OrvK1soft gives 1738 at both 300 and 400.
  const Row rows[] = {
      {"OrvK1soft", 50, 725},     {"OrvK1soft", 100, 1250},     {"OrvK1soft", 150, 1550},
      {"OrvK1soft", 200, 1670},   {"OrvK1soft", 250, 1710},     {"OrvK1soft", 300, 1738},
      {"PelK660soft", 150, 1550}, {"PelK660soft", 250, 1710},   {"TKG1Soft", 200, 1400},
      {"TKG1Soft", 250, 1435},    {"TKG2soft", 300, 1460},      {"OrvK2soft", 150, 1472.5},
      {"OrvK2soft", 100, 1187.5}, {"OrvK2soft", 200, 1670},     {"OrvK1soft", 400, 1738},
      {"TKG2soft", 900, 1460},    {"OrvKMsoft", 300, 1356.561}, {"OrvKMsoft", 1000, 1356.561},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    for (const auto& r : rows) {
      const double expected = r.capacity * Units().Capacity;
      EXPECT_NEAR(Base(r.cls, r.level), expected, 0.002 * Units().Capacity) << r.cls << " at " << r.level;
    }
  }
}

TEST_F(Softening, OrvaneK2FactorEndsAt150AsASingle) {
  auto k1 = Make("OrvK1soft");
  auto k2 = Make("OrvK2soft");
  EXPECT_DOUBLE_EQ(k2->f_BaseCapSAC(150), 0.95 * k1->f_BaseCapSAC(150));
  EXPECT_EQ(k2->f_BaseCapSAC(150.01), k1->f_BaseCapSAC(150.01));
  // 9.3 lb/ft3 and 150 x 0.062 are the same single: the factor still applies.
  SetMetric(false);
  // Both preconditions are needed for the case to prove something: as singles the two levels are
  // equal, but as doubles 9.3 is the larger, so a comparison in double precision would drop the
  // 0.95.
  ASSERT_EQ(static_cast<float>(9.3), static_cast<float>(150.0 * Units().RegenLevel));
  ASSERT_GT(9.3, 150.0 * Units().RegenLevel);
  EXPECT_NEAR(k1->f_BaseCapSAC(9.3), 1550.0 * 21.85f, 0.01);
  EXPECT_DOUBLE_EQ(k2->f_BaseCapSAC(9.3), 0.95 * k1->f_BaseCapSAC(9.3));
  EXPECT_EQ(k2->f_BaseCapSAC(9.31), k1->f_BaseCapSAC(9.31));
}

TEST_F(Softening, ALevelEqualTo300AsASingleIsEvaluatedAsItStands) {
  SetMetric(false);
  const double u = Units().RegenLevel;
  const float single = static_cast<float>(300.0 * u);
  const double level = single;  // a hair above 300 g/l, the same single as 300 x 0.062
  ASSERT_GT(level, 300.0 * u);
  auto m = Make("OrvK1soft");
  // 400 g/l is over the limit and is replaced by 300, so this is the capacity at exactly 300 g/l.
  // The level built above counts as equal to 300, is not replaced, and so gives a slightly
  // different result.
  const double at300 = m->f_BaseCapSAC(400.0 * u);
  EXPECT_EQ(m->f_BaseCapSAC(300.0 * u), at300);
  const double atLevel = m->f_BaseCapSAC(level);
  EXPECT_NE(atLevel, at300);  // the level itself goes into the curve
  EXPECT_NEAR(atLevel, at300, 1e-6 * at300);
  // 100 lies above 18.6, so nextafter steps up by one single, to the smallest single that counts
  // as over the limit and is held.
  EXPECT_EQ(m->f_BaseCapSAC(std::nextafter(single, 100.0f)), at300);
}

// f_kSAC1 takes the share by reference and writes its floor of 0.01 back, so the caller goes on
// with the raised value. At 0.01 the cubic is practically 1 - 0.0013343 x 0.01 = 0.9999867.
TEST_F(Softening, SodiumShareFactorRaisesAShareBelowAHundredthInPlace) {
  auto m = Make("TKG2soft");
  double pNa = 0;
  EXPECT_NEAR(m->f_kSAC1(pNa), 0.9999867, 1e-7);
  EXPECT_EQ(pNa, 0.01);
  pNa = -5;
  m->f_kSAC1(pNa);
  EXPECT_EQ(pNa, 0.01);
  pNa = 40;
  const double expected = 1 - 0.0013343 * 40 + 0.00001602135 * 1600 - 4.2681e-7 * 64000;
  EXPECT_DOUBLE_EQ(m->f_kSAC1(pNa), expected);
  EXPECT_EQ(pNa, 40);
  pNa = 0.01;
  m->f_kSAC1(pNa);
  EXPECT_EQ(pNa, 0.01);
}

TEST_F(Softening, TemperatureFactorLowersATemperatureAbove80InPlace) {
  auto m = Make("OrvK1soft");
  state.FeedWater.TempC = 90;
  const double at90 = m->f_kSAC5(state.FeedWater.TempC);
  EXPECT_EQ(state.FeedWater.TempC, 80);
  EXPECT_NEAR(at90, 1.103, 0.0005);
  EXPECT_EQ(m->f_kSAC5(state.FeedWater.TempC), at90);
  double t = 25;
  const double expected =
      0.8556984 + 0.010218253968 * 25 - 0.000154166667 * 625 + 4.960317e-7 * 15625 + 3.968253968e-9 * 390625;
  EXPECT_DOUBLE_EQ(m->f_kSAC5(t), expected);
  EXPECT_EQ(t, 25);
  // The leakage fit then reads 80 too: its temperature factor is 1.1149 - 0.0057 x 80.
  state.FeedWater.TempC = 95;
  // This call has to come before f_LeakTH. With 95 left in the state the leakage factor would be
  // 1.1149 - 0.5415 = 0.5734, lifted to the floor of 0.6; after the call it is 1.1149 - 0.456 =
  // 0.6589.
  m->f_kSAC5(state.FeedWater.TempC);
  const double leak = m->f_LeakTH(10);
  EXPECT_NEAR(leak / std::exp(1.7779 * std::log(10.0) - 5.8652), 0.6589, 1e-12);
}

TEST_F(Softening, SalinityDepthAndVelocityFactorsInBothUnitSystems) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const auto& u = Units();
    for (const char* cls : kClasses) {
      SCOPED_TRACE(cls);
      auto m = Make(cls);
      const double t = 12;
      EXPECT_NEAR(m->f_kSAC2(t * u.Concentration),
                  1.06571428 - 0.00847619 * t + 0.000208829365 * t * t - 2.35615079e-6 * t * t * t, 1e-12);
      const double h = 1.5;
      EXPECT_NEAR(m->f_kSAC3(h * u.Length), 0.9 + 0.19222222 * h - 0.08888888889 * h * h + 0.0138271605 * h * h * h,
                  1e-12);
      // At 3 m the cubic reaches 0.9 + 0.5767 - 0.8 + 0.3733 = 1.05, so the hold beyond it joins
      // without a step. Unheld, it would climb to about 3.83 at 8 m.
      EXPECT_NEAR(m->f_kSAC3(3.0 * u.Length), 1.05, 1e-8);
      EXPECT_EQ(m->f_kSAC3(3.1 * u.Length), 1.05);
      EXPECT_EQ(m->f_kSAC3(8.0 * u.Length), 1.05);
      EXPECT_NEAR(m->f_kSAC6(25.0 * u.Velocity), 1.138 - 0.051 * std::log(25.0), 1e-12);
      EXPECT_NEAR(m->f_kSAC6(60.0 * u.Velocity), 1.138 - 0.051 * std::log(60.0), 1e-12);  // no bound
    }
  }
}

// The logarithmic fit reaches 1.1 at an end point of about 9.005, so 8.9 has to stay just under
// the cap while 9.1 and 50 sit exactly on it. PelK660soft follows a quadratic and is checked
// apart.
TEST_F(Softening, EndPointFactorIsCappedAt1point1) {
  for (const char* cls : {"OrvK1soft", "OrvK2soft", "OrvKMsoft", "TKG1Soft", "TKG2soft"}) {
    auto m = Make(cls);
    EXPECT_DOUBLE_EQ(m->f_kSAC4(5), 0.9 + 0.091 * std::log(5.0)) << cls;
    EXPECT_LT(m->f_kSAC4(8.9), 1.1) << cls;
    EXPECT_EQ(m->f_kSAC4(9.1), 1.1) << cls;
    EXPECT_EQ(m->f_kSAC4(50), 1.1) << cls;
  }
  auto pel = Make("PelK660soft");
  EXPECT_DOUBLE_EQ(pel->f_kSAC4(5), 0.8495 + 0.06305 * 5 - 0.0043 * 25);
  // The quadratic peaks at 0.06305 / 0.0086, about 7.33, with a value near 1.0806. It stays under
  // 1.1 by itself, so the scan looks for the peak and not for a cap.
  double peak = 0;
  for (double e = 0; e <= 30; e += 0.01) peak = std::max(peak, pel->f_kSAC4(e));
  EXPECT_NEAR(peak, 1.081, 0.0005);
  EXPECT_DOUBLE_EQ(pel->f_kSAC4(0), 0.8495);  // the quadratic takes no logarithm
}

TEST_F(Softening, HardnessLeakageInBothUnitSystems) {
  state.FeedWater.TempC = 15;
  struct Row {
    const char* cls;
    double a, b, r, s;
  };
  const Row rows[] = {{"OrvK1soft", 1.7779, 5.8652, 1.4873, 6.3188}, {"OrvK2soft", 1.9125, 5.9524, 1.4873, 6.3188},
                      {"OrvKMsoft", 1.9125, 5.9524, 1.4873, 6.3188}, {"TKG1Soft", 1.9125, 5.9524, 1.7208, 7.3108},
                      {"TKG2soft", 1.9125, 5.9524, 1.7208, 7.3108},  {"PelK660soft", 1.9125, 5.9524, 1.4873, 6.3188}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    SetMetric(true);
    const double metric = Make(r.cls)->f_LeakTH(8);
    EXPECT_NEAR(metric, std::exp(r.a * std::log(8.0) - r.b) * 1.0294, 1e-12);
    const double k1 = Make(r.cls)->f_K1(120);
    EXPECT_NEAR(k1, std::exp(r.s - r.r * std::log(120.0)), 1e-12);
    SetMetric(false);
    // The leakage comes out in the user's unit: 1 meq/l is 50 mg/l as CaCO3, hence the 50. For
    // f_K1 only the level argument is converted; the result is the same number in both systems.
    EXPECT_NEAR(Make(r.cls)->f_LeakTH(8.0 * Units().Concentration), 50 * metric, 1e-9);
    EXPECT_NEAR(Make(r.cls)->f_K1(120.0 * Units().RegenLevel), k1, 1e-12);
  }
}

// The line gives 0.6019 at 90 degrees and 0.5962 at 91, so the floor takes over between them.
// f_kSAC5 is not called here: it would lower the temperature to 80 and the floor would not be
// reached.
TEST_F(Softening, LeakageTemperatureFactorFloorsAt0point6) {
  SetMetric(true);
  auto m = Make("OrvK2soft");
  const double base = std::exp(1.9125 * std::log(8.0) - 5.9524);
  state.FeedWater.TempC = 90;
  EXPECT_NEAR(m->f_LeakTH(8), base * (1.1149 - 0.0057 * 90), 1e-12);
  state.FeedWater.TempC = 91;
  EXPECT_DOUBLE_EQ(m->f_LeakTH(8), base * 0.6);
  state.FeedWater.TempC = 150;
  EXPECT_DOUBLE_EQ(m->f_LeakTH(8), base * 0.6);
}

TEST_F(Softening, PressureDropGradientAt20MetresPerHour) {
  struct Row {
    const char* cls;
    double gradient;
  };
  const Row rows[] = {{"OrvK1soft", 18.0}, {"PelK660soft", 18.0}, {"OrvK2soft", 16.2},
                      {"OrvKMsoft", 28.0}, {"TKG1Soft", 20.0},    {"TKG2soft", 17.0}};
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    for (const auto& r : rows) {
      EXPECT_NEAR(Make(r.cls)->f_DpSAC(20.0 * Units().Velocity), r.gradient, 0.005) << r.cls;
    }
  }
  EXPECT_DOUBLE_EQ(Make("TKG2soft")->f_DpSAC(12), 0.85 * Make("TKG1Soft")->f_DpSAC(12));
}

TEST_F(Softening, RegenerationVelocities) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double v = Units().Velocity;
    state.FeedWater.TempC = 20;
    for (const char* cls : kClasses) {
      SCOPED_TRACE(cls);
      auto m = Make(cls);
      for (std::int16_t system : {1, 7}) {
        // The system is changed on a model already built, so f_VelBrine has to read it at the call
        // and not at creation.
        state.PlantConfig.CationRegenSys = system;
        EXPECT_NEAR(m->f_VelBrine(), 9.16597 * v, 1e-9);
      }
      for (std::int16_t system : {2, 3, 4, 5}) {
        state.PlantConfig.CationRegenSys = system;
        EXPECT_EQ(m->f_VelBrine(), 5 * v);
      }
      EXPECT_NEAR(m->f_ComPaction(), (23.33 + 2 + 0.006667 * 400) * v * 1.35, 1e-9);
    }
  }
}

TEST_F(Softening, InertLayerDepth) {
  struct Row {
    std::int16_t system, inert;
    double dia, depth;
  };
  // System and inert code decide together. Systems 1 and 7 with inert 1 go from 0.2 m to 0.29 m at
  // 3 m diameter, system 2 with inert 2 from 0.15 m to 0.3 m. Inert 3 gives 0.3 m, as does system
  // 3 with a nonzero code. The other pairs, such as system 1 with inert 2, give 0.
  const Row rows[] = {
      {1, 1, 1.0, 0.2}, {1, 1, 3.0, 0.29}, {7, 1, 3.0, 0.29}, {1, 1, 2.0, 0.2}, {2, 2, 2.0, 0.15}, {2, 2, 3.0, 0.2},
      {2, 2, 4.5, 0.3}, {3, 0, 3.0, 0},    {1, 2, 3.0, 0},    {1, 3, 3.0, 0.3}, {3, 1, 3.0, 0.3},  {3, 2, 1.0, 0.3},
      {5, 1, 3.0, 0},   {5, 3, 2.0, 0.3},  {2, 1, 3.0, 0},    {4, 2, 3.0, 0},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double length = Units().Length;
    for (const auto& r : rows) {
      state.PlantConfig.CationRegenSys = r.system;
      state.PlantConfig.CationInert = r.inert;
      for (const char* cls : {"OrvK1soft", "TKG1Soft"}) {
        EXPECT_NEAR(Make(cls)->f_InertDepth(r.dia * length), r.depth * length, 1e-9)
            << cls << " system " << r.system << " inert " << r.inert << " diameter " << r.dia;
      }
    }
  }
}

TEST_F(Softening, LogarithmOfANonPositiveArgumentFails) {
  auto m = Make("OrvK1soft");
  EXPECT_THROW(m->f_DpSAC(0), core::CalcError);
  EXPECT_THROW(m->f_kSAC4(0), core::CalcError);
  EXPECT_THROW(m->f_kSAC6(-1), core::CalcError);
  EXPECT_THROW(m->f_LeakTH(0), core::CalcError);
  EXPECT_THROW(m->f_K1(0), core::CalcError);
}

}  // namespace
}  // namespace plz::resins::test
