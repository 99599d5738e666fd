/*
 * Checks the polishing cation resin models by creating each by class name and comparing its
 * identity, constants and calculations with tables of expected figures. Price and form-offer
 * records are settled while a model is created, so the form flags and the seeded records must be
 * in place before Make is called. The pressure limit instead follows the process code held in the
 * shared fixture state when the method is called. Tests that loop over both unit systems scale
 * inputs and expected results by the factors from Units(), except where a row holds a separate
 * literal for each system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "CationFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/PolishCationClasses.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSacSodiumFormOffered;
using core::StoWarn::SacSodiumFormOffered;

class PolishCation : public CationFixture {
 protected:
  // Process code 1 is the starting point because f_MaxDpMB depends on the code: with 6, two of the
  // classes return a higher limit.
  PolishCation() { state.RunState.ProcessCode = 1; }

  // An unknown class name comes back as null and is reported here as a non-fatal failure, so a
  // caller that dereferences the result would still go on to use the null pointer.
  std::unique_ptr<PolishCationResinModel> Make(std::string_view cls) {
    auto model = CreatePolishCationModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
};

// Marks a warning record that creation must leave alone; the expected value is then the seed
// written beforehand, not -1.
constexpr int kUnchanged = -1;

// One expected model. priceH applies when CationHForm is set and priceNa when it is not; warn69
// and warn71 are the values expected in SacSodiumFormOffered and PolishSacSodiumFormOffered.
struct CatalogueRow {
  const char* cls;
  const char* entry;  // "" for none
  const char* grade;
  const char* name;
  double priceH, priceNa;
  int warn69, warn71;
};

const CatalogueRow kCatalogue[] = {
    {"OrvK1pOLish", "Orvane K1", "Orvane", "K1", 14, 19, 1, 1},
    {"OrvK2Polish", "Orvane K2", "Orvane", "K2", 24, 29, 1, 1},
    {"OrvKMpoLish", "Orvane KM", "Orvane", "KM", 34, 39, 1, 1},
    {"TKG1poLish", "", "", "KG-1", 274, 279, 1, 1},
    {"TKG2polish", "Tarvon KG-2", "", "KG-2", 254, 259, 1, 1},
    {"Pel710KpoLish", "Pellion 710K", "Pellion", "710K", 89, 89, 0, 0},
    {"Pel640Kpolish", "Pellion 640K", "Pellion", "640K", 94, 94, 0, 0},
    {"TWK4poLish", "", "", "WK-4", 4, 4, kUnchanged, kUnchanged},
};

TEST_F(PolishCation, CatalogueOrderAndListEntries) {
  const auto names = PolishCationClassNames();
  ASSERT_EQ(names.size(), std::size(kCatalogue));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], kCatalogue[i].cls);
    // Rows without a list entry are skipped, since looking up "" gives "" and not a class name.
    if (*kCatalogue[i].entry != '\0') {
      EXPECT_EQ(PolishCationClassForEntry(kCatalogue[i].entry), kCatalogue[i].cls);
    }
  }
  // TKG1poLish can be created by class name, yet no list entry leads to it, so the lookup returns
  // an empty name.
  EXPECT_EQ(PolishCationClassForEntry("Tarvon KG-1"), "");
  EXPECT_EQ(PolishCationClassForEntry("Strativ Pel K-660"), "");
  EXPECT_EQ(PolishCationClassForEntry(""), "");
  EXPECT_EQ(CreatePolishCationModel("TWK4", Env()), nullptr);
}

TEST_F(PolishCation, CreationSetsIdentityPriceAndFormOfferRecords) {
  for (const auto& row : kCatalogue) {
    SCOPED_TRACE(row.cls);
    for (core::Flag hForm : {core::FlagTrue, core::FlagFalse}) {
      state.PlantConfig.CationHForm = hForm;
      // The two form flags are kept opposite so that a model reading the wrong one gets the wrong
      // price: with CationHForm set, OrvK1pOLish must cost 14, while PolishHForm would lead to 19.
      state.PlantConfig.PolishHForm = core::ToFlag(!core::IsSet(hForm));  // not the flag the polishers read
      // The seed 7 differs from the 0 and 1 that models write, so an untouched record can be told
      // from a written one.
      stores.WriteWarnFlag(SacSodiumFormOffered, 7);
      stores.WriteWarnFlag(PolishSacSodiumFormOffered, 7);
      auto m = Make(row.cls);
      EXPECT_STREQ(m->ClassName(), row.cls);
      EXPECT_EQ(m->GradeResin, row.grade);
      EXPECT_EQ(m->NameResin, row.name);
      EXPECT_EQ(m->PriceWAC, hForm == core::FlagTrue ? row.priceH : row.priceNa);
      EXPECT_EQ(stores.ReadWarnFlag(SacSodiumFormOffered), row.warn69 == kUnchanged ? 7 : row.warn69);
      EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), row.warn71 == kUnchanged ? 7 : row.warn71);
      EXPECT_EQ(m->CapTot, 0);
      EXPECT_EQ(m->Cap_PoLish, 0);
      EXPECT_EQ(m->DpMB, 0);
    }
  }
}

struct ConstantRow {
  const char* cls;
  double swelling, capacity, capTot, maxDp, maxDpCondensate, bvh, backWash;
};

const ConstantRow kConstants[] = {
    {"OrvK1pOLish", 1.08, 1000, 1900, 100, 100, 50, 13.5}, {"OrvK2Polish", 1.07, 1000, 2000, 100, 100, 50, 15},
    {"OrvKMpoLish", 0.965, 800, 1600, 100, 100, 50, 12},   {"TKG1poLish", 1.08, 1000, 1900, 100, 100, 40, 13.5},
    {"TKG2polish", 1.07, 1000, 2000, 100, 100, 40, 15},    {"Pel710KpoLish", 1.08, 1000, 2000, 120, 150, 50, 15},
    {"Pel640Kpolish", 1.06, 1000, 2200, 120, 150, 50, 15}, {"TWK4poLish", 1.312, 1200, 3200, 100, 100, 40, 11},
};

TEST_F(PolishCation, ConstantsInBothUnitSystems) {
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const auto& u = Units();
    for (const auto& r : kConstants) {
      SCOPED_TRACE(r.cls);
      auto m = Make(r.cls);
      EXPECT_NEAR(m->f_Swelling(), r.swelling, 1e-9);
      EXPECT_EQ(m->f_Cap_PoLish(), r.capacity * u.Capacity);
      EXPECT_EQ(m->f_CapTot(), r.capTot * u.Capacity);
      EXPECT_EQ(m->f_Bvh_PoLish(), r.bvh * u.SpecificFlow);
      EXPECT_EQ(m->f_BackWashMB(), r.backWash * u.Velocity);
      EXPECT_EQ(m->f_VelHOH(), 4.0 * u.Velocity);
      // These two have a literal for each system because no single factor fits both: 10 becomes
      // 74.6 (7.46 times), but 2 becomes 14.9 (7.45 times).
      EXPECT_DOUBLE_EQ(m->f_Displct(), metric ? 2 : 14.9);
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? 10 : 74.6);
      // The model already exists when the code changes, so the limit has to be looked up at call
      // time. Codes 1, 9 and 7 share the normal limit; 6 selects the condensate one, which for
      // Pel710KpoLish is 150 instead of 120.
      for (std::int16_t process : {1, 9, 7}) {
        state.RunState.ProcessCode = process;
        EXPECT_EQ(m->f_MaxDpMB(), r.maxDp * u.Pressure) << process;
      }
      state.RunState.ProcessCode = 6;
      EXPECT_EQ(m->f_MaxDpMB(), r.maxDpCondensate * u.Pressure);
      state.RunState.ProcessCode = 1;
    }
  }
}

TEST_F(PolishCation, RegenerationLevelsFollowTheAcidOnly) {
  struct Row {
    std::int16_t acid;
    double min, max, sacMetric, sacUs, wacMetric, wacUs;
  };
  const Row rows[] = {{0, 60, 250, 100, 6, 60, 4}, {1, 80, 350, 150, 9, 80, 5}, {2, 80, 350, 150, 9, 80, 5}};
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double u = Units().RegenLevel;
    for (const auto& r : rows) {
      state.PlantConfig.AcidType = r.acid;
      for (std::int16_t process : {1, 6, 9}) {
        state.RunState.ProcessCode = process;
        for (const auto& c : kCatalogue) {
          SCOPED_TRACE(c.cls);
          auto m = Make(c.cls);
          EXPECT_EQ(m->f_RegLevSAC_Min(), r.min * u);
          EXPECT_EQ(m->f_RegLevSAC_Max(), r.max * u);
          const bool wac = std::string_view(c.cls) == "TWK4poLish";
          // The bounds scale with the unit factor but the working level does not: it is a rounded
          // figure per system. For acid 0, 100 pairs with 6 and 60 with 4, which are different
          // ratios.
          const double level = wac ? (metric ? r.wacMetric : r.wacUs) : (metric ? r.sacMetric : r.sacUs);
          EXPECT_EQ(m->f_RegLevSAC_PoLish(), level) << "acid " << r.acid;
        }
      }
    }
  }
}

TEST_F(PolishCation, PressureDropGradient) {
  struct Row {
    const char* cls;
    double a, b, m;
  };
  const Row rows[] = {
      {"OrvK1pOLish", 1.1786, -0.6403, 1}, {"OrvK2Polish", 1.1786, -0.6403, 0.9}, {"OrvKMpoLish", 1.08, 0.0968, 1},
      {"TKG1poLish", 1.155, -0.4643, 1},   {"TKG2polish", 1.155, -0.4643, 0.85},  {"Pel710KpoLish", 1.2631, -1.076, 1},
      {"Pel640Kpolish", 1.08, 0.0968, 1},  {"TWK4poLish", 1.2847, -0.6298, 1},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    for (const auto& r : rows) {
      for (double v : {10.0, 35.0}) {
        // The fit works on the metric velocity, so v is scaled on the way in and the result is the
        // same in both systems. For OrvK1pOLish at 10 it is exp(1.1786 * ln 10 - 0.6403), about
        // 7.95; OrvK2Polish takes a further factor of 0.9.
        const double expected = std::exp(r.a * std::log(v) + r.b) * r.m;
        EXPECT_NEAR(Make(r.cls)->f_DpMB(v * Units().Velocity), expected, 1e-9 * expected) << r.cls << " at " << v;
      }
    }
  }
  SetMetric(true);
  state.PlantConfig.CationLayout = 1;  // the WAC polisher takes no layout factor
  EXPECT_NEAR(Make("TWK4poLish")->f_DpMB(20), std::exp(1.2847 * std::log(20.0) - 0.6298), 1e-9);
  // The logarithm of a zero velocity is minus infinity, which exp would turn into a believable
  // drop of 0; the call must raise an error instead.
  EXPECT_THROW(Make("OrvK1pOLish")->f_DpMB(0), core::CalcError);
}

TEST_F(PolishCation, InertLayerDepthTestsTheCationSystem) {
  struct Row {
    std::int16_t system, wacSystem, inert;
    double dia, depth;
  };
  // Rows 1 and 3 swap the two regeneration systems: cation system 1 gives a layer of 0.2, while
  // cation system 5 with 1 in WacRegenSys gives 0. TWK4poLish must follow CationRegenSys as well.
  const Row rows[] = {
      {1, 5, 1, 1.0, 0.2}, {7, 5, 1, 3.0, 0.29}, {5, 1, 1, 3.0, 0}, {2, 5, 2, 3.0, 0.2}, {5, 2, 2, 3.0, 0},
      {3, 5, 2, 2.0, 0.3}, {5, 5, 3, 2.0, 0.3},  {3, 5, 0, 2.0, 0}, {21, 5, 1, 3.0, 0},  {22, 5, 2, 3.0, 0},
  };
  for (bool metric : kBothUnitSystems) {
    SetMetric(metric);
    const double length = Units().Length;
    for (const auto& r : rows) {
      state.PlantConfig.CationRegenSys = r.system;
      state.PlantConfig.WacRegenSys = r.wacSystem;
      state.PlantConfig.CationInert = r.inert;
      for (const char* cls : {"OrvKMpoLish", "TWK4poLish"}) {
        EXPECT_NEAR(Make(cls)->f_InertDepth(r.dia * length), r.depth * length, 1e-9)
            << cls << " system " << r.system << " inert " << r.inert;
      }
    }
  }
}

TEST_F(PolishCation, TheLastModelCreatedLeavesTheFormOfferRecords) {
  auto sac = Make("OrvK2Polish");
  EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), 1);
  auto pellion = Make("Pel710KpoLish");
  EXPECT_EQ(stores.ReadWarnFlag(SacSodiumFormOffered), 0);
  EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), 0);
  // This class writes neither record, so the zeros left by the previous model stay, although the
  // first model, which wrote 1, is still alive.
  auto wac = Make("TWK4poLish");
  EXPECT_EQ(stores.ReadWarnFlag(SacSodiumFormOffered), 0);
  EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), 0);
}

}  // namespace
}  // namespace plz::resins::test
