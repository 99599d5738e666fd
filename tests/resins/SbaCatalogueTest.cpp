/*
 * Checks the SBA resin classes against a table with one row of expected values per class, plus
 * short lists of hand-picked cases. The tests loop over the table, build each model by class name
 * through the fixture, and compare its identity, price, offer records and the operations it
 * answers. The models take their price and name from the design state while they are being built,
 * so a test sets the process and form flags before it calls Make. The warning records live in the
 * shared stores and outlast a model, so one creation can be seen by the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SbaFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSbaHydroxideFormOffered;
using core::StoWarn::SbaHydroxideFormOffered;

constexpr int kLeft = -1;  // the record is left alone

// Rows are filled by position, so the order of these members is part of the table. The eight bools
// at the end convert silently into each other, and swapping two of them still compiles.
struct SbaRow {
  const char* cls;
  const char* grade;
  const char* name;
  int type;
  double priceChloride, priceHydroxide;  // with the SBA form flag only, outside processes 6 and 8
  // Expected values of SbaHydroxideFormOffered and PolishSbaHydroxideFormOffered after creation;
  // kLeft marks a record the class does not write, which is different from writing 0.
  int warn70, warn72;
  bool coFlow;
  bool compaction, capSBAtoSI, dealk, nitrateRatios, nitrateLeak;
  // These describe the stored fields, which are independent of the operations of similar name:
  // OrvN1CFR answers f_CapSBAtoSI but has no CapSBAtoSI field, while OrvNMCFR has both.
  bool fieldOrgEffic, fieldCapSBAtoSI;
};

// The row order is checked too, because the first test compares it index by index with
// SbaClassNames. A new class needs its row at the matching position.
const SbaRow kSbaCatalogue[] = {
    {"OrvN1CFR", "Orvane", "N1", 1, 54, 59, 1, 1, true, true, true, false, true, true, true, false},
    {"OrvN1RFR", "Orvane", "N1", 1, 54, 59, 1, 1, false, true, false, false, true, true, true, false},
    {"OrvN2CFR", "Orvane", "N2", 2, 69, 69, kLeft, 0, true, true, false, true, false, false, true, false},
    {"OrvN2RFR", "Orvane", "N2", 2, 69, 69, kLeft, 0, false, true, false, true, false, false, true, false},
    {"OrvNLCFR", "Orvane", "NL", 1, 64, 64, kLeft, 0, true, false, false, false, false, false, true, false},
    {"OrvNLRFR", "Orvane", "NL", 1, 64, 64, kLeft, 0, false, true, false, false, false, false, true, false},
    {"OrvN7CFR", "Orvane", "N7", 1, 74, 74, kLeft, 0, true, true, false, false, false, false, true, false},
    {"OrvN7RFR", "Orvane", "N7", 1, 74, 74, kLeft, 0, false, true, false, false, false, true, true, false},
    {"OrvNMCFR", "Orvane", "NM", 1, 79, 79, 0, 0, true, true, true, false, false, false, false, true},
    {"OrvNMRFR", "Orvane", "NM", 1, 79, 84, 0, 0, false, true, false, false, false, false, false, false},
    {"Pel620NCFR", "Pellion", "620N", 1, 99, 104, 1, 1, true, true, true, false, false, false, false, true},
    {"Pel620NRFR", "Pellion", "620N", 1, 99, 104, 1, 1, false, true, false, false, false, false, true, false},
    {"PelN690RFR", "Strativ Pellion", "N-690", 1, 164, 164, 0, kLeft, false, true, false, false, false, false, true,
     false},
    {"PelN560RFR", "Strativ Pellion", "N-560", 1, 159, 159, 0, kLeft, false, true, false, false, true, true, true,
     false},
    {"PelNM660RFR", "Strativ Pellion", "NM-660", 1, 174, 174, 0, kLeft, false, true, false, false, false, false, true,
     false},
    {"PelN2560RFR", "Strativ Pellion", "N2-560", 2, 169, 169, 0, kLeft, false, true, false, true, false, false, true,
     false},
    {"TNG1CFR", "", "NG-1", 1, 329, 334, 1, 1, true, true, true, false, false, false, true, false},
    {"TNG1RFR", "", "NG-1", 1, 329, 334, 1, 1, false, true, true, false, false, false, true, false},
    {"TNG2CFR", "", "NG-2", 1, 324, 324, 0, 0, true, false, false, false, true, true, true, false},
    {"TNG2RFR", "", "NG-2", 1, 324, 324, 0, 0, false, true, false, false, true, true, true, false},
    {"TNM3CFR", "", "NM-3", 2, 319, 319, 0, kLeft, true, true, false, false, false, false, true, false},
};

using SbaCatalogue = SbaFixture;

TEST_F(SbaCatalogue, ClassNamesInCatalogueOrder) {
  const auto names = SbaClassNames();
  // This must be an ASSERT: with a longer name list the loop below would index past the end of the
  // table.
  ASSERT_EQ(names.size(), std::size(kSbaCatalogue));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kSbaCatalogue[i].cls);
  // The lookup takes the class name, not the grade and resin name, and answers an unknown name
  // with a null pointer. The factory is called directly because Make reports a null model as a
  // test failure.
  EXPECT_EQ(CreateSbaModel("Orvane N1", ResinEnv{&state, &stores, {}}), nullptr);
  EXPECT_EQ(CreateSbaModel("TNS4", ResinEnv{&state, &stores, {}}), nullptr);
}

TEST_F(SbaCatalogue, CreationSetsIdentityPriceAndFormOfferRecords) {
  for (const auto& row : kSbaCatalogue) {
    SCOPED_TRACE(row.cls);
    for (core::Flag ohForm : {core::FlagTrue, core::FlagFalse}) {
      // Seeds both records with 7, a value no row expects, so an untouched record can be told from
      // a written 0 or 1. For OrvN2CFR the first record must still read 7 and the second must read
      // 0.
      stores.WriteWarnFlag(SbaHydroxideFormOffered, 7);
      stores.WriteWarnFlag(PolishSbaHydroxideFormOffered, 7);
      state.PlantConfig.AnionOhForm = ohForm;
      auto m = Make(row.cls);
      EXPECT_STREQ(m->ClassName(), row.cls);
      EXPECT_EQ(m->GradeResin, row.grade);
      EXPECT_EQ(m->NameResin, row.name);
      EXPECT_EQ(m->TypeSBA, row.type);
      // The process stays at the fixture's 1, so AnionOhForm decides here: OrvN1CFR costs 54
      // without the flag and 59 with it, while OrvN2CFR costs 69 either way.
      EXPECT_EQ(m->PriceSBA, core::IsSet(ohForm) ? row.priceHydroxide : row.priceChloride);
      EXPECT_EQ(stores.ReadWarnFlag(SbaHydroxideFormOffered), row.warn70 == kLeft ? 7 : row.warn70);
      EXPECT_EQ(stores.ReadWarnFlag(PolishSbaHydroxideFormOffered), row.warn72 == kLeft ? 7 : row.warn72);
      // Nothing else is computed at creation.
      EXPECT_EQ(m->CapTot, 0);
      EXPECT_EQ(m->BaseCapSBA, 0);
      EXPECT_EQ(m->RegLevSBA, 0);
      EXPECT_EQ(m->LeakSBA, 0);
    }
  }
}

TEST_F(SbaCatalogue, PriceRulesReadTheFormFlagsOfTheProcess) {
  struct Row {
    const char* cls;
    std::int16_t process;
    core::Flag anionOh, polishOh;
    double price;
  };
  // Which flag counts depends on class and process. OrvN1CFR follows the anion flag in process 1
  // (59) but the polish flag in process 6, where the anion flag alone leaves 54. TNG1CFR still
  // follows the anion flag in process 6, and OrvNMRFR takes 84 from the polish flag in process 1
  // as well. The process can also move the base price: TNG1RFR drops from 329 to 294 in process 6.
  const Row rows[] = {
      {"OrvN1CFR", 1, core::FlagTrue, core::FlagFalse, 59},    {"OrvN1CFR", 6, core::FlagTrue, core::FlagFalse, 54},
      {"OrvN1CFR", 6, core::FlagFalse, core::FlagTrue, 59},    {"OrvN1RFR", 1, core::FlagFalse, core::FlagTrue, 54},
      {"OrvNMRFR", 1, core::FlagFalse, core::FlagTrue, 84},    {"OrvNMRFR", 6, core::FlagFalse, core::FlagTrue, 84},
      {"OrvNMCFR", 1, core::FlagTrue, core::FlagTrue, 79},     {"Pel620NRFR", 4, core::FlagFalse, core::FlagTrue, 104},
      {"Pel620NCFR", 6, core::FlagFalse, core::FlagFalse, 99}, {"TNG1CFR", 1, core::FlagFalse, core::FlagTrue, 329},
      {"TNG1CFR", 6, core::FlagTrue, core::FlagFalse, 334},    {"TNG1RFR", 6, core::FlagTrue, core::FlagFalse, 294},
      {"TNG1RFR", 6, core::FlagFalse, core::FlagTrue, 299},    {"TNG1RFR", 1, core::FlagTrue, core::FlagFalse, 334},
      {"TNG1RFR", 1, core::FlagFalse, core::FlagTrue, 329},    {"TNG2CFR", 8, core::FlagTrue, core::FlagTrue, 124},
      {"TNG2RFR", 8, core::FlagFalse, core::FlagFalse, 124},   {"TNG2RFR", 6, core::FlagTrue, core::FlagTrue, 324},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " in process " + std::to_string(r.process));
    SetProcess(r.process);
    state.PlantConfig.AnionOhForm = r.anionOh;
    state.PlantConfig.PolishOhForm = r.polishOh;
    EXPECT_EQ(Make(r.cls)->PriceSBA, r.price);
  }
}

TEST_F(SbaCatalogue, TarvonNamesFollowTheProcessAtCreation) {
  SetProcess(6);
  // Kept alive across the change of process below, to show that a later change of state does not
  // rename or reprice it.
  auto ng3 = Make("TNG1RFR");
  EXPECT_EQ(ng3->NameResin, "NG-3");
  EXPECT_EQ(Make("TNG1CFR")->NameResin, "NG-1");
  EXPECT_EQ(Make("TNG2RFR")->NameResin, "NG-2");
  SetProcess(8);
  EXPECT_EQ(Make("TNG2CFR")->NameResin, "NG-0");
  EXPECT_EQ(Make("TNG2RFR")->NameResin, "NG-0");
  EXPECT_EQ(Make("TNG1RFR")->NameResin, "NG-1");
  // An existing object keeps its identity.
  EXPECT_EQ(ng3->NameResin, "NG-3");
  // 294 is the process 6 price; the same class built in process 1 costs 329.
  EXPECT_EQ(ng3->PriceSBA, 294);
}

TEST_F(SbaCatalogue, ARecordAClassDoesNotWriteKeepsTheLastValue) {
  Make("OrvN1RFR");
  // The order matters: the first model writes 1 to both records, and the second writes 0 to the
  // polish record alone. The other record therefore still describes the earlier model.
  Make("OrvN2RFR");
  EXPECT_EQ(stores.ReadWarnFlag(SbaHydroxideFormOffered), 1);
  EXPECT_EQ(stores.ReadWarnFlag(PolishSbaHydroxideFormOffered), 0);
}

// Calls each optional operation on each class. An operation the class lacks must raise CalcError,
// not return a zero that could pass for a result.
TEST_F(SbaCatalogue, OptionalOperationsAndFieldsFailAsCalculationErrorsWhereMissing) {
  for (const auto& row : kSbaCatalogue) {
    SCOPED_TRACE(row.cls);
    auto m = Make(row.cls);
    if (row.compaction) {
      EXPECT_GT(m->f_ComPaction(), 0);
    } else {
      EXPECT_THROW(m->f_ComPaction(), core::CalcError);
    }
    if (row.capSBAtoSI) {
      EXPECT_GT(m->f_CapSBAtoSI(25, 1), 0);
    } else {
      EXPECT_THROW(m->f_CapSBAtoSI(25, 1), core::CalcError);
    }
    if (row.dealk) {
      EXPECT_GT(m->f_BaseCapSBA_DeALK(100, 1), 0);
      EXPECT_GT(m->f_BaseCapSBA_DeALK_With_OH(100, 1), 0);
    } else {
      EXPECT_THROW(m->f_BaseCapSBA_DeALK(100, 1), core::CalcError);
      EXPECT_THROW(m->f_BaseCapSBA_DeALK_With_OH(100, 1), core::CalcError);
    }
    if (row.nitrateRatios) {
      // Three shares select the ratio form of this overloaded name; the single argument further
      // down selects the level form. A class may have one without the other, as OrvN7RFR does.
      EXPECT_GT(m->f_BaseCapSBA_NO3(1.0f, 1.0f, 1.0f), 0);
    } else {
      EXPECT_THROW(m->f_BaseCapSBA_NO3(1.0f, 1.0f, 1.0f), core::CalcError);
    }
    if (row.nitrateLeak) {
      EXPECT_GT(m->f_LeakNO3(100, 15), 0);
    } else {
      EXPECT_THROW(m->f_LeakNO3(100, 15), core::CalcError);
    }
    if (row.fieldOrgEffic) {
      // The accessor returns something assignable, so the value is written through it and read
      // back. 65.5 has an exact 32-bit form, so the equality does not depend on rounding.
      m->OrgEffic() = 65.5f;
      EXPECT_EQ(m->OrgEffic(), 65.5f);
    } else {
      EXPECT_THROW(m->OrgEffic(), core::CalcError);
    }
    if (row.fieldCapSBAtoSI) {
      // 7.1 has no exact binary form, so this equality also requires the field to keep full double
      // precision.
      m->CapSBAtoSI() = 7.1;
      EXPECT_EQ(m->CapSBAtoSI(), 7.1);
    } else {
      EXPECT_THROW(m->CapSBAtoSI(), core::CalcError);
    }
    // The level form of the nitrate capacity belongs to OrvN7RFR alone.
    if (std::string(row.cls) == "OrvN7RFR") {
      EXPECT_NO_THROW(m->f_BaseCapSBA_NO3(100.0));
    } else {
      EXPECT_THROW(m->f_BaseCapSBA_NO3(100.0), core::CalcError);
    }
  }
}

TEST_F(SbaCatalogue, TheSilicaShareIsRequiredOfCoFlowClassesAndIgnoredByCounterFlowClasses) {
  for (const auto& row : kSbaCatalogue) {
    SCOPED_TRACE(row.cls);
    auto m = Make(row.cls);
    // 95 lies above the limit of 80 that classes such as OrvN1RFR apply to a silica share
    // elsewhere, so an unwanted clamp and write-back here would show in the last check of the
    // counter-flow branch.
    double pSi = 95;
    if (row.coFlow) {
      // Leaving the share out compiles for every class; a co-flow class rejects it at run time, so
      // a caller holding the base type must know the flow direction.
      EXPECT_THROW(m->f_BaseCapSBA(100), core::CalcError);
      EXPECT_THROW(m->f_RegLevSBA(3), core::CalcError);
      EXPECT_THROW(m->f_EfficMax(), core::CalcError);
      EXPECT_THROW(m->f_EfficMin(), core::CalcError);
    } else {
      EXPECT_EQ(m->f_BaseCapSBA(100, pSi), m->f_BaseCapSBA(100));
      EXPECT_EQ(m->f_RegLevSBA(3, pSi), m->f_RegLevSBA(3));
      EXPECT_EQ(m->f_EfficMax(pSi), m->f_EfficMax());
      EXPECT_EQ(m->f_EfficMin(pSi), m->f_EfficMin());
      EXPECT_EQ(pSi, 95);
    }
    // The chloride factor takes the level in the type-2 classes only.
    if (row.type == 2) {
      // The two forms exclude each other, so callers must choose by TypeSBA: type 2 needs the
      // level, and type 1 refuses it.
      EXPECT_THROW(m->f_kSBA2(30), core::CalcError);
      EXPECT_NO_THROW(m->f_kSBA2(30, 100));
    } else {
      EXPECT_NO_THROW(m->f_kSBA2(30));
      EXPECT_THROW(m->f_kSBA2(30, 100), core::CalcError);
    }
  }
}

TEST_F(SbaCatalogue, MissingOperationErrorNamesClassAndOperation) {
  auto m = Make("OrvNLCFR");
  try {
    m->f_ComPaction();
    // Reached when nothing was thrown; without it a missing error would let the test pass.
    FAIL() << "no error";
  } catch (const core::CalcError& e) {
    EXPECT_NE(std::string(e.what()).find("OrvNLCFR.f_ComPaction"), std::string::npos) << e.what();
  }
}

TEST_F(SbaCatalogue, ResultsDoNotDependOnTheFields) {
  auto fresh = Make("OrvN1CFR");
  auto used = Make("OrvN1CFR");
  // The fields get values that differ from the arguments, such as 250 against a level of 100, so a
  // method that read its field in place of its argument would give a different result.
  used->RegLevSBA = 250;
  used->BaseCapSBA = 1;
  used->SwellinG = 3;
  used->kSBA4 = 9;
  // Each model gets its own share variable because these methods may write a limited share back,
  // and one model's write must not become the other's input.
  double a = 20, b = 20;
  EXPECT_EQ(fresh->f_BaseCapSBA(100, a), used->f_BaseCapSBA(100, b));
  EXPECT_EQ(fresh->f_LeakSBA(100, a, 1.5), used->f_LeakSBA(100, b, 1.5));
  EXPECT_EQ(fresh->f_Swelling(), used->f_Swelling());
  EXPECT_EQ(fresh->f_RegLevSBA(3, a), used->f_RegLevSBA(3, b));
}

TEST_F(SbaCatalogue, AModelNeedsTheDesignStateAndStores) {
  // Built directly, not through the factory. A missing state or store is reported as
  // std::invalid_argument, not as the CalcError used for calculations.
  EXPECT_THROW(OrvN1CFR(ResinEnv{nullptr, &stores, {}}), std::invalid_argument);
  EXPECT_THROW(OrvN1CFR(ResinEnv{&state, nullptr, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace plz::resins::test
