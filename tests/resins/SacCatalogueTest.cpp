/*
 * Checks the strong acid cation catalogue: class order, identity, prices, warning records and
 * which optional operations each class offers. The price is fixed and the records are written
 * during creation, so the form flags and process code must be set first. Calculated fields stay
 * zero until a caller stores a result in them, since the f_ methods return values and leave
 * storing to the caller. An operation that a class lacks can still be called through the common
 * model type and then raises a CalcError.
 */
#include <gtest/gtest.h>

#include <string>

#include "SacFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/SacClasses.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSacSodiumFormOffered;
using core::StoWarn::SacSodiumFormOffered;

// Marks a record that creation leaves untouched. It occurs in the warn71 column alone, so warn69
// is compared directly.
constexpr int kNone = -1;

// One expected class. The three booleans tell whether f_CapSACinLeak, f_KBvH and f_ComPaction work
// or throw, and unit is the one in which sodium leakage is stated.
struct SacRow {
  const char* cls;
  const char* grade;
  const char* name;
  double priceH, priceNa;
  int warn69, warn71;
  bool capInLeak, kBvH, compaction;
  NaLeakUnit unit;
};

constexpr NaLeakUnit kPct = NaLeakUnit::PercentOfStrongAnions;
constexpr NaLeakUnit kUg = NaLeakUnit::MicrogramsPerLitreNa;

const SacRow kSacCatalogue[] = {
    {"OrvK1CFR", "Orvane", "K1", 14, 19, 1, 1, false, false, false, kPct},
    {"OrvK2CFR", "Orvane", "K2", 24, 29, 1, 1, true, true, true, kPct},
    {"OrvKMCFR", "Orvane", "KM", 179, 184, 1, 1, true, true, true, kPct},
    {"TKG1CFR", "", "KG-1", 274, 279, 1, 1, false, false, false, kPct},
    {"TKG2CFR", "", "KG-2", 254, 259, 1, 1, false, true, false, kPct},
    {"Pel710KCFR", "Pellion", "710K", 89, 89, 0, kNone, true, true, true, kPct},
    {"Pel640KCFr", "Pellion", "640K", 94, 94, 0, 0, true, true, true, kPct},
    {"OrvK1RFR", "Orvane", "K1", 14, 19, 1, 1, false, false, true, kUg},
    {"OrvK2RFR", "Orvane", "K2", 24, 29, 1, 1, true, false, true, kUg},
    {"OrvKMRFR", "Orvane", "KM", 179, 184, 1, 0, false, false, true, kUg},
    {"TKG1RFR", "", "KG-1", 274, 279, 1, 1, false, false, true, kUg},
    {"TKG2RFR", "", "KG-2", 254, 259, 1, 1, true, true, true, kUg},
    {"Pel710KRFR", "Pellion", "710K", 89, 89, 0, 0, true, true, true, kUg},
    {"PelK660RFR", "Strativ Pellion", "K-660", 144, 149, 1, kNone, false, false, true, kUg},
};

using SacCatalogue = SacFixture;

TEST_F(SacCatalogue, ClassNamesInCatalogueOrder) {
  const auto names = SacClassNames();
  ASSERT_EQ(names.size(), std::size(kSacCatalogue));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kSacCatalogue[i].cls);
  // The factory takes class names; the text of a list entry gives null.
  EXPECT_EQ(CreateSacModel("Orvane K1", ResinEnv{&state, &stores, {}}), nullptr);
}

TEST_F(SacCatalogue, CreationSetsIdentityPriceAndFormOfferRecords) {
  for (const auto& row : kSacCatalogue) {
    SCOPED_TRACE(row.cls);
    for (core::Flag hForm : {core::FlagTrue, core::FlagFalse}) {
      stores.WriteWarnFlag(SacSodiumFormOffered, 7);
      stores.WriteWarnFlag(PolishSacSodiumFormOffered, 7);
      // The flag is set before Make because the price is chosen during creation: OrvK1CFR costs 14
      // with it set and 19 without.
      state.PlantConfig.CationHForm = hForm;
      auto m = Make(row.cls);
      EXPECT_STREQ(m->ClassName(), row.cls);
      EXPECT_EQ(m->GradeResin, row.grade);
      EXPECT_EQ(m->NameResin, row.name);
      EXPECT_EQ(m->PriceSAC, hForm == core::FlagTrue ? row.priceH : row.priceNa);
      EXPECT_EQ(stores.ReadWarnFlag(SacSodiumFormOffered), row.warn69);
      EXPECT_EQ(stores.ReadWarnFlag(PolishSacSodiumFormOffered), row.warn71 == kNone ? 7 : row.warn71);
      EXPECT_EQ(m->LeakUnit(), row.unit);
      // Nothing else is computed at creation.
      EXPECT_EQ(m->CapTot, 0);
      EXPECT_EQ(m->BaseCapSAC, 0);
      EXPECT_EQ(m->RegLevSAC, 0);
    }
  }
}

TEST_F(SacCatalogue, OptionalOperationsFailAsCalculationErrorsWhereMissing) {
  for (const auto& row : kSacCatalogue) {
    SCOPED_TRACE(row.cls);
    auto m = Make(row.cls);
    // Both outcomes are checked, so giving a class a new operation, or taking one away, requires
    // its row in the table to change too.
    if (row.capInLeak) {
      EXPECT_GT(m->f_CapSACinLeak(), 0);
    } else {
      EXPECT_THROW(m->f_CapSACinLeak(), core::CalcError);
    }
    if (row.kBvH) {
      EXPECT_GT(m->f_KBvH(40.0f), 0);
    } else {
      EXPECT_THROW(m->f_KBvH(40.0f), core::CalcError);
    }
    if (row.compaction) {
      EXPECT_GT(m->f_ComPaction(), 0);
    } else {
      EXPECT_THROW(m->f_ComPaction(), core::CalcError);
    }
  }
}

TEST_F(SacCatalogue, MissingOperationErrorNamesClassAndOperation) {
  auto m = Make("OrvK1CFR");
  try {
    m->f_KBvH(40.0f);
    // Reached when the call does not throw. The error is caught by hand because the message must
    // name both class and operation, for whoever has to trace a failed calculation.
    FAIL() << "no error";
  } catch (const core::CalcError& e) {
    EXPECT_NE(std::string(e.what()).find("OrvK1CFR.f_KBvH"), std::string::npos) << e.what();
  }
}

TEST_F(SacCatalogue, CondensatePolishingPricesFollowThePolishingFormForOrvaneK2AndKM) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.CationHForm = core::FlagFalse;
  // The two flags are set apart to show which one counts. With process 6, OrvK2CFR costs 24
  // through PolishHForm; back at process 1 it costs 29 through CationHForm.
  state.PlantConfig.PolishHForm = core::FlagTrue;
  EXPECT_EQ(Make("OrvK2CFR")->PriceSAC, 24);
  EXPECT_EQ(Make("OrvKMCFR")->PriceSAC, 179);
  EXPECT_EQ(Make("OrvK2RFR")->PriceSAC, 24);
  EXPECT_EQ(Make("OrvKMRFR")->PriceSAC, 179);
  // TKG2RFR, created for the same role, follows the cation form.
  EXPECT_EQ(Make("TKG2RFR")->PriceSAC, 259);
  state.RunState.ProcessCode = 1;
  EXPECT_EQ(Make("OrvK2CFR")->PriceSAC, 29);
}

TEST_F(SacCatalogue, OnlyPellion710KCounterFlowDeclaresKBvH) {
  // Made as its concrete class, not through the factory, to reach the KBvH field. The field starts
  // at zero and simply holds what is assigned; the slot function may be left empty for this.
  Pel710KRFR m(ResinEnv{&state, &stores, {}});
  EXPECT_EQ(m.KBvH, 0);
  m.KBvH = 1.2;
  EXPECT_EQ(m.KBvH, 1.2);
}

TEST_F(SacCatalogue, FieldsArePlainStorageForCallers) {
  auto m = Make("OrvK1RFR");
  m->SwellinG = m->f_Swelling();
  // A stored limit does not feed back into the calculation: f_MaxDpSAC still returns 100, so code
  // that should respect a custom limit has to read the field.
  m->MaxDpSAC = 123;  // a custom limit
  EXPECT_EQ(m->SwellinG, 1.08);
  EXPECT_EQ(m->MaxDpSAC, 123);
  EXPECT_EQ(m->f_MaxDpSAC(), 100);
}

TEST_F(SacCatalogue, AModelNeedsTheDesignStateAndStores) {
  // A missing state or store is rejected in the constructor with std::invalid_argument, not with
  // the CalcError used for failed calculations, so a handler for CalcError must not be relied on
  // here.
  EXPECT_THROW(OrvK1CFR(ResinEnv{nullptr, &stores, {}}), std::invalid_argument);
  EXPECT_THROW(OrvK1CFR(ResinEnv{&state, nullptr, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace plz::resins::test
