/*
 * Checks two families of mixed bed resin models, ready-to-use and UPW, each created by class name
 * through its own factory under its own process code. Both leave the form-offer records that are
 * seeded here as they were. They part ways on silica capacity: the ready-to-use models return a
 * constant even for zero silica, while the UPW models calculate it from temperature and
 * concentration and raise an error at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/ReadyMixedBedClasses.h"
#include "resins/UpwMixedBedClasses.h"

namespace plz::resins::test {
namespace {

// Process 9 and the ReadyToUse flag are set in the constructor, so they are in place before a test
// body creates its first model.
class ReadyMixedBed : public AnionFixture {
 protected:
  ReadyMixedBed() {
    SetProcess(9);
    state.PlantConfig.ReadyToUse = core::FlagTrue;
  }
  std::unique_ptr<ReadyMixedBedResinModel> Make(std::string_view cls) {
    auto model = CreateReadyMixedBedModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
};

TEST_F(ReadyMixedBed, IdentityAndNoStoreWritten) {
  struct Row {
    const char* cls;
    const char* entry;
    const char* grade;
    const char* name;
    double price;
    const char* sac;
    const char* sba;
  };
  const Row rows[] = {{"MBOrvMZ", "Orvane MZ", "Orvane", "MZ", 134, "OrvK1CFR", "OrvN1CFR"},
                      {"MBX5", "Tarvon MX-5", "", "MX-5", 129, "TKG1CFR", "TNG1CFR"}};
  const auto names = ReadyMixedBedClassNames();
  ASSERT_EQ(names.size(), std::size(rows));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.cls);
    EXPECT_EQ(names[i], r.cls);
    EXPECT_EQ(ReadyMixedBedClassForEntry(r.entry), r.cls);
    // The seed 3 must survive creation; unlike the polishing cation models, these write no
    // form-offer record.
    stores.WriteWarnFlag(core::StoWarn::PolishSacSodiumFormOffered, 3);
    stores.WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 3);
    auto m = CreateReadyMixedBedModel(r.cls, Env());
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->ClassName(), r.cls);
    EXPECT_EQ(m->GradeResin, r.grade);
    EXPECT_EQ(m->NameResin, r.name);
    EXPECT_EQ(m->PriceMB, r.price);
    // Data() is reached through the concrete type. static_cast makes no run-time check, so this
    // relies on the factory returning a ReadyMixedBedModel for these classes.
    const auto& data = static_cast<const ReadyMixedBedModel&>(*m).Data();
    EXPECT_STREQ(data.sacComponent, r.sac);
    EXPECT_STREQ(data.sbaComponent, r.sba);
    EXPECT_EQ(WarnFlag(core::StoWarn::PolishSacSodiumFormOffered), 3);
    EXPECT_EQ(WarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered), 3);
  }
  // An entry and a class name that do not belong to this family give an empty name and a null
  // pointer, not an error.
  EXPECT_EQ(ReadyMixedBedClassForEntry("Orvane K1"), "");
  EXPECT_EQ(CreateReadyMixedBedModel("MBGelOrv08", Env()), nullptr);
}

TEST_F(ReadyMixedBed, ConstantsInBothUnitSystems) {
  struct Row {
    const char* cls;
    double bvh, share, capSAC, bvhMax;
  };
  const Row rows[] = {{"MBOrvMZ", 50, 40, 1250, 80}, {"MBX5", 40, 50, 1150, 60}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + (metric ? " metric" : " US"));
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_SwellingSAC(), 1.08);
      EXPECT_EQ(m->f_SwellingSBA(), 1.2);
      EXPECT_EQ(m->f_MaxDpMB(), 100.0 * Units().Pressure);
      EXPECT_EQ(m->f_Bvh_PoLish(), r.bvh * Units().SpecificFlow);
      EXPECT_EQ(m->f_PropSACpolish(), r.share);
      EXPECT_EQ(m->f_MaxOrgSBAMB(), 25);
      EXPECT_EQ(m->f_BvHmax(), r.bvhMax * Units().SpecificFlow);
      // The base capacities ignore the regeneration level, so zero and negative levels return the
      // same constant as 120 and raise no error.
      for (double level : {0.0, -5.0, 120.0}) {
        EXPECT_EQ(m->f_BaseCapSAC(level), r.capSAC * Units().Capacity);
        EXPECT_EQ(m->f_BaseCapSBA(level), 500.0 * Units().Capacity);
      }
      // A constant that carries the regeneration-level factor, also for no silica.
      EXPECT_NEAR(m->f_CapSBAtoSI(10, 0), metric ? 15 : 0.93, 1e-7);
      // Another temperature and a negative silica value give the same 15 times the level factor,
      // which shows that neither argument enters the result.
      EXPECT_EQ(m->f_CapSBAtoSI(60, -3), 15.0 * Units().RegenLevel);
    }
  }
  SetMetric(false);
  // The capacity factor is held as a single, so 21.85 is off by about 3.8e-7; times 1250 that is
  // roughly 0.0005, inside the tolerance. The 0.125 below is exact in binary and needs no such
  // margin.
  EXPECT_NEAR(Make("MBOrvMZ")->f_BaseCapSAC(7), 1250 * 21.85, 1e-3);
  EXPECT_DOUBLE_EQ(Make("MBX5")->f_Bvh_PoLish(), 40 * 0.125);
}

TEST_F(ReadyMixedBed, PressureDropAndOrganics) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    // The velocity is scaled to the current system but the expected drop is not, so the same
    // physical flow must give the same figure in both.
    EXPECT_NEAR(Make("MBOrvMZ")->f_DpMB(10.0 * Units().Velocity), 8.879368, 1e-6);
    EXPECT_NEAR(Make("MBX5")->f_DpMB(10.0 * Units().Velocity), 12.541026, 1e-6);
  }
  for (const char* cls : {"MBOrvMZ", "MBX5"}) {
    auto m = Make(cls);
    EXPECT_NEAR(m->f_OrgEffic(25), 9.1655, 1e-12);
    EXPECT_NEAR(m->f_OrgEffic(0), 13.333, 1e-12);
    EXPECT_LT(m->f_OrgEffic(81), 0);
    EXPECT_EQ(m->f_OrgEffic(-300), 50);
    EXPECT_THROW(m->f_DpMB(0), core::CalcError);
  }
}

class UpwMixedBed : public AnionFixture {
 protected:
  UpwMixedBed() { SetProcess(16); }
  std::unique_ptr<UpwMixedBedResinModel> Make(std::string_view cls) {
    auto model = CreateUpwMixedBedModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
};

TEST_F(UpwMixedBed, IdentityAndConstants) {
  struct Row {
    const char* cls;
    const char* entry;
    const char* name;
    double bvh;
  };
  const Row rows[] = {{"PelMZ3UPW", "Tarvon Pellion MZ-3 UPW", "MZ-3 UPW", 60},
                      {"PelMZ600UPW", "Tarvon Pellion MZ-600 UPW", "MZ-600 UPW", 60},
                      {"PelMZ480UPW", "Tarvon Pellion MZ-480 UPW", "MZ-480 UPW", 70}};
  const auto names = UpwMixedBedClassNames();
  ASSERT_EQ(names.size(), std::size(rows));
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Row& r = rows[i];
      SCOPED_TRACE(r.cls);
      EXPECT_EQ(names[i], r.cls);
      EXPECT_EQ(UpwMixedBedClassForEntry(r.entry), r.cls);
      // Seeded again before each creation, so a write by any one of the classes shows up in its
      // own pass.
      stores.WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 2);
      auto m = Make(r.cls);
      EXPECT_STREQ(m->ClassName(), r.cls);
      EXPECT_EQ(m->GradeResin, "Pellion");
      EXPECT_EQ(m->NameResin, r.name);
      EXPECT_EQ(m->Bvh_PoLish, 0);
      EXPECT_EQ(m->f_MaxDpMB(), 100.0 * Units().Pressure);
      EXPECT_EQ(m->f_Bvh_PoLish(), r.bvh * Units().SpecificFlow);
      EXPECT_EQ(m->f_BvHmax(), 80.0 * Units().SpecificFlow);
      EXPECT_EQ(WarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered), 2);
    }
  }
  // The lookup needs the full entry: without the trailing "UPW" nothing matches. The factory
  // likewise refuses a class of the ready-to-use family.
  EXPECT_EQ(UpwMixedBedClassForEntry("Tarvon Pellion MZ-3"), "");
  EXPECT_EQ(CreateUpwMixedBedModel("MBX5", Env()), nullptr);
}

TEST_F(UpwMixedBed, PressureDropLaws) {
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double v = 100.0 * Units().Velocity;
    EXPECT_NEAR(Make("PelMZ480UPW")->f_DpMB(v), 206.6443, 1e-4);
    EXPECT_NEAR(Make("PelMZ3UPW")->f_DpMB(v), 93.4737, 1e-4);
    // Exact equality holds because these two classes share one pressure drop law; PelMZ480UPW has
    // its own, with more than twice the drop at this velocity.
    EXPECT_EQ(Make("PelMZ3UPW")->f_DpMB(v), Make("PelMZ600UPW")->f_DpMB(v));
  }
  EXPECT_THROW(Make("PelMZ600UPW")->f_DpMB(0), core::CalcError);
}

TEST_F(UpwMixedBed, SilicaCapacityOfMicrogramsPerLitre) {
  struct Row {
    double temp, silica, capacity;  // deg C, microgram per litre
  };
  // At 1000 micrograms per litre, 5 and 25 degrees give the same capacity, while 30 degrees gives
  // less, so cooling below 25 brings no gain. The capacities are expected unscaled in both unit
  // systems.
  const Row rows[] = {{25, 1000, 7.096841}, {5, 1000, 7.096841}, {30, 1000, 5.367871}, {20, 10, 0.791350}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const char* cls : {"PelMZ3UPW", "PelMZ600UPW", "PelMZ480UPW"}) {
      auto m = Make(cls);
      for (const auto& r : rows) {
        // The copy is compared again after the call: the caller's temperature must stay as given,
        // even at 5 degrees, where the result equals that for 25.
        double temp = r.temp;
        EXPECT_NEAR(m->f_CapSBAtoSI(temp, r.silica), r.capacity, 1e-6) << cls << " at " << r.temp;
        EXPECT_EQ(temp, r.temp);
      }
      // Zero silica is an error here, so a caller must not pass it as a way of saying that there
      // is none.
      EXPECT_THROW(m->f_CapSBAtoSI(25, 0), core::CalcError);
    }
  }
}

}  // namespace
}  // namespace plz::resins::test
