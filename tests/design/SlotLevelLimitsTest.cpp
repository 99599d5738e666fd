/*
 * Checks regeneration levels against the limits of the resin model in the slot that the level's
 * kind selects. Each test fills the slots it needs from the catalogue by class name, then passes a
 * level and a kind to the range check, which returns accepted or refused and leaves the rounded
 * limits in the run state. Expected limits are read from the held models themselves, so the tests
 * follow the catalogue data. A slot that cannot supply limits must end in a CalcError, not in a
 * refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "DesignFixture.h"
#include "core/CalcError.h"
#include "design/ResinCatalogue.h"
#include "design/SlotLevelLimits.h"
#include "resins/MixedBedResinModel.h"
#include "resins/PolishCationResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design::test {
namespace {

class SlotLevelLimitsTest : public DesignFixture {
 protected:
  // Returns void because ASSERT_FALSE leaves by a plain return; a failure therefore ends Hold
  // itself, not the test that called it.
  void Hold(ResinSlot& slot, const char* className) {
    slot = CreateResinModel(className, SlotEnv(Targets()));
    ASSERT_FALSE(slot.Empty()) << className;
  }
  bool Check(double level, std::int16_t kind) { return CheckRegenLevelRange(level, kind, slots, state.RunState); }
  float Whole(double v) { return static_cast<float>(std::round(v)); }
};

TEST_F(SlotLevelLimitsTest, EachKindAsksItsSlot) {
  Hold(slots.Sac, "OrvK1RFR");
  Hold(slots.Sba, "OrvN1RFR");
  Hold(slots.Scavenger, "OrvN7scav");
  Hold(slots.Wac, "TWK4");
  Hold(slots.Polishing, "MBGelOrv08");
  const auto& sac = slots.Sac.Get<resins::SacResinModel>();
  const auto& sba = slots.Sba.Get<resins::SbaResinModel>();
  const auto& scav = slots.Scavenger.Get<resins::ScavengerResinModel>();
  const auto& wac = slots.Wac.Get<resins::WacResinModel>();
  const auto& mb = slots.Polishing.Get<resins::MixedBedResinModel>();
  struct Case {
    std::int16_t kind;
    double min, max;
  };
  // Kinds 5 and 6 share the polishing slot: a mixed bed answers with its cation limits for 5 and
  // its anion limits for 6.
  const Case cases[] = {
      {1, sac.f_RegLevSAC_Min(), sac.f_RegLevSAC_Max()},   {2, sba.f_RegLevSBA_Min(), sba.f_RegLevSBA_Max()},
      {3, scav.f_RegLevSBA_Min(), scav.f_RegLevSBA_Max()}, {4, wac.f_RegLevWAC_Min(), wac.f_RegLevWAC_Max()},
      {5, mb.f_RegLevSAC_Min(), mb.f_RegLevSAC_Max()},     {6, mb.f_RegLevSBA_Min(), mb.f_RegLevSBA_Max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    ASSERT_LT(c.min, c.max);
    // The first check also stores the limits that the next two lines read, so it has to come
    // before them. Both ends are inclusive after rounding: limits of 39.6 and 150.2 would become
    // 40 and 150, with 40 and 150 taken, 39 and 151 refused.
    EXPECT_TRUE(Check(Whole(c.min), c.kind));
    EXPECT_EQ(state.RunState.RegLevelMin, Whole(c.min));
    EXPECT_EQ(state.RunState.RegLevelMax, Whole(c.max));
    EXPECT_TRUE(Check(Whole(c.max), c.kind));
    EXPECT_FALSE(Check(Whole(c.max) + 1, c.kind));
    EXPECT_FALSE(Check(Whole(c.min) - 1, c.kind));
  }
}

TEST_F(SlotLevelLimitsTest, ThePolishingSlotHoldingACationPolisher) {
  Hold(slots.Polishing, "OrvK1pOLish");
  const auto& polisher = slots.Polishing.Get<resins::PolishCationResinModel>();
  EXPECT_TRUE(Check(Whole(polisher.f_RegLevSAC_Max()), 5));
  EXPECT_EQ(state.RunState.RegLevelMax, Whole(polisher.f_RegLevSAC_Max()));
  // A cation polisher has no anion levels.
  EXPECT_THROW(Check(100, 6), core::CalcError);
}

TEST_F(SlotLevelLimitsTest, TheSofteningAndNitrateModelsAnswerTheirKinds) {
  Hold(slots.Sac, "OrvK1soft");
  Hold(slots.Sba, "TNS4");
  SlotLevelLimits limits(slots);
  EXPECT_TRUE(limits.RegenLevelLimitsOf(1).has_value());
  EXPECT_TRUE(limits.RegenLevelLimitsOf(2).has_value());
}

TEST_F(SlotLevelLimitsTest, AnEmptySlotIsACalculationError) {
  SlotLevelLimits limits(slots);
  for (std::int16_t kind = 1; kind <= 6; ++kind) {
    SCOPED_TRACE(kind);
    // The lookup itself only reports that there are no limits; it is the range check that turns
    // this into the exception.
    EXPECT_FALSE(limits.RegenLevelLimitsOf(kind).has_value());
    EXPECT_THROW(Check(100, kind), core::CalcError);
  }
}

TEST_F(SlotLevelLimitsTest, AModelWithoutLevelsIsACalculationError) {
  Hold(slots.Polishing, "MBOrvMZ");  // ready-to-use: never regenerated
  EXPECT_THROW(Check(100, 5), core::CalcError);
  EXPECT_THROW(Check(100, 6), core::CalcError);
}

// In US units the limits are kept to a tenth of a lbs/ft3: the level that is the metric top in
// the program's own factor (the SBA's 9.3 lbs/ft3 for 150 g/l) is taken, a tenth above it refused,
// and the bottom a tenth below it too (48 g/l, which the metric dialog refuses).
TEST_F(SlotLevelLimitsTest, UsLevelsAreCheckedToATenth) {
  state.UnitSystem.Metric = core::FlagFalse;
  // The factors follow the Metric flag only through this call, and the table below copies the
  // limits as plain numbers, so the units must be set first.
  core::SetUnitFactors(state.UnitSystem);
  Hold(slots.Sac, "OrvK1RFR");
  Hold(slots.Sba, "OrvN1RFR");
  const auto& sac = slots.Sac.Get<resins::SacResinModel>();
  const auto& sba = slots.Sba.Get<resins::SbaResinModel>();
  struct Case {
    std::int16_t kind;
    double min, max;
  };
  const Case cases[] = {{1, sac.f_RegLevSAC_Min(), sac.f_RegLevSAC_Max()},
                        {2, sba.f_RegLevSBA_Min(), sba.f_RegLevSBA_Max()}};
  // 9.34 becomes 93.4, then 93, then 9.3. The cast matters because 9.3 differs between float and
  // double, and EXPECT_EQ compares exactly.
  auto tenth = [](double v) { return static_cast<float>(std::round(v * 10) / 10); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.min << " to " << c.max);
    // Limits that a whole number would move by more than a tenth.
    ASSERT_GT(std::abs(c.max - std::round(c.max)), 0.1);
    EXPECT_TRUE(Check(tenth(c.max), c.kind));
    EXPECT_EQ(state.RunState.RegLevelMax, tenth(c.max));
    EXPECT_EQ(state.RunState.RegLevelMin, tenth(c.min));
    EXPECT_TRUE(Check(tenth(c.min), c.kind));
    EXPECT_FALSE(Check(tenth(c.max) + 0.1, c.kind));
    EXPECT_FALSE(Check(tenth(c.min) - 0.1, c.kind));
  }
}

TEST_F(SlotLevelLimitsTest, AnUnknownKindComparesWithTheLimitsKeptLast) {
  Hold(slots.Sac, "OrvK1RFR");
  const double max = slots.Sac.Get<resins::SacResinModel>().f_RegLevSAC_Max();
  // Called only to leave the SAC limits in the run state; kinds 9 and 0 select no slot, so they
  // neither throw nor replace them.
  Check(100, 1);
  EXPECT_TRUE(Check(Whole(max), 9));
  EXPECT_FALSE(Check(Whole(max) + 1, 0));
}

}  // namespace
}  // namespace plz::design::test
