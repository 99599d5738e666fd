#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "AnionFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "resins/ScavengerClasses.h"

namespace plz::resins::test {
namespace {

using core::StoWarn::PolishSbaHydroxideFormOffered;

class Scavenger : public AnionFixture {
 protected:
  Scavenger() { SetProcess(14); }
  std::unique_ptr<ScavengerResinModel> Make(std::string_view cls) {
    auto model = CreateScavengerModel(cls, Env());
    EXPECT_NE(model, nullptr) << cls;
    return model;
  }
};

TEST_F(Scavenger, CatalogueIdentityAndFormOfferRecord) {
  struct Row {
    const char* cls;
    const char* entry;
    const char* name;
    double price;
  };
  const Row rows[] = {{"OrvN7scav", "Orvane N7", "N7", 74}, {"OrvNMscav", "Orvane NM", "NM", 79}};
  const auto names = ScavengerClassNames();
  ASSERT_EQ(names.size(), std::size(rows));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.cls);
    EXPECT_EQ(names[i], r.cls);
    EXPECT_EQ(ScavengerClassForEntry(r.entry), r.cls);
    stores.WriteWarnFlag(PolishSbaHydroxideFormOffered, 1);
    stores.WriteWarnFlag(core::StoWarn::SbaHydroxideFormOffered, 1);
    auto m = Make(r.cls);
    EXPECT_STREQ(m->ClassName(), r.cls);
    EXPECT_EQ(m->GradeResin, "Orvane");
    EXPECT_EQ(m->NameResin, r.name);
    EXPECT_EQ(m->TypeSBA, core::sba_type::Type1);
    EXPECT_EQ(m->PriceSBA, r.price);
    EXPECT_EQ(WarnFlag(PolishSbaHydroxideFormOffered), 0);
    EXPECT_EQ(WarnFlag(core::StoWarn::SbaHydroxideFormOffered), 1);
  }
  EXPECT_EQ(ScavengerClassForEntry("Orvane N1"), "");
  EXPECT_EQ(CreateScavengerModel("OrvN1scav", Env()), nullptr);
}

TEST_F(Scavenger, ConstantsInBothUnitSystems) {
  struct Row {
    const char* cls;
    double orgEffic, capTot, backWash;
  };
  const Row rows[] = {{"OrvN7scav", 60, 1200, 8}, {"OrvNMscav", 75, 1000, 7}};
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + (metric ? " metric" : " US"));
      auto m = Make(r.cls);
      EXPECT_EQ(m->f_Swelling(), 1.0);
      EXPECT_DOUBLE_EQ(m->f_Displct(), metric ? 2.5 : 18.7);
      EXPECT_DOUBLE_EQ(m->f_Rinse(), metric ? 10 : 74.6);
      EXPECT_EQ(m->f_RegLevSBA_Min(), 200.0 * Units().RegenLevel);
      EXPECT_EQ(m->f_RegLevSBA_Max(), 500.0 * Units().RegenLevel);
      EXPECT_EQ(m->f_OrgEffic(), r.orgEffic);
      EXPECT_EQ(m->f_MaxDpSBA(), 50.0 * Units().Pressure);
      EXPECT_EQ(m->f_CapTot(), r.capTot * Units().Capacity);
      EXPECT_EQ(m->f_VelBrine(), 4.0 * Units().Velocity);
      EXPECT_EQ(m->f_BackWash(), r.backWash * Units().Velocity);
      EXPECT_NEAR(m->f_DpSBA(10.0 * Units().Velocity), 11.557, 5e-4);
    }
  }
  EXPECT_THROW(Make("OrvNMscav")->f_DpSBA(0), core::CalcError);
}

TEST_F(Scavenger, OrganicsCapacityCappedAbove) {
  struct Row {
    const char* cls;
    double brine, capacity;  // g/l, g/l as KMnO4
  };
  const Row rows[] = {
      {"OrvN7scav", 0, 1.05769},     {"OrvN7scav", 100, 5.019205}, {"OrvN7scav", 200, 8.49995},
      {"OrvN7scav", 300, 11.499925}, {"OrvN7scav", 400, 11.5},     {"OrvN7scav", 1500, 9.999565},
      {"OrvNMscav", 100, -3},        {"OrvNMscav", 200, 10},       {"OrvNMscav", 250, 13.5},
      {"OrvNMscav", 312.5, 15},      {"OrvNMscav", 400, 12},       {"OrvNMscav", 500, 1},
      {"OrvNMscav", 0, -24},
  };
  for (bool metric : {true, false}) {
    SetMetric(metric);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.cls) + " at " + std::to_string(r.brine) + " g/l");
      EXPECT_NEAR(Make(r.cls)->f_BaseCapSBA(r.brine), r.capacity, 1e-9);
    }
  }
}

TEST_F(Scavenger, BrineStrengthOfTheDesignIsUnitFree) {
  // 150 g/l NaCl with 25 g/l caustic, as the scavenger design forms it.
  for (bool metric : {true, false}) {
    SetMetric(metric);
    const double u = Units().RegenLevel;
    const double myReg = (150 * u + 2 * 25 * u) / u;
    EXPECT_NEAR(Make("OrvNMscav")->f_BaseCapSBA(myReg), 10, 1e-6);
  }
}

}  // namespace
}  // namespace plz::resins::test
