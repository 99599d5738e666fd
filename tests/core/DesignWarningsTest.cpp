/*
 * Checks how warning flags stored by the design calculations become the texts shown to the user.
 * DesignWarningTexts reads flags and resin flow limits from a WarningSources and builds an ordered
 * list for one kind of warning; process code, unit system and decimal sign affect the wording.
 * CollectDesignWarnings puts such a list into a WarningReminder, then either shows and empties it
 * or, while printing, keeps it growing. A map-based fake supplies the inputs, and a recorder
 * captures what is written and shown.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/CalcError.h"
#include "core/DesignWarnings.h"
#include "core/StoreRecords.h"

namespace plz::core {
namespace {

// Stands in for the stored flags and the resin models. Both maps are public, so a test can change
// the inputs between two calls.
class FakeSources : public WarningSources {
 public:
  std::map<std::int16_t, std::int16_t> Flags;
  std::map<WarningResin, double> Limits;

  // A record that was not set reads as 0, no warning, so tests list just the flags they need.
  std::int16_t ReadWarnFlag(std::int16_t record) override {
    const auto it = Flags.find(record);
    return it == Flags.end() ? 0 : it->second;
  }
  // A resin without a limit throws instead of returning 0. Tests that leave Limits empty therefore
  // also prove that no limit was asked for.
  double BvhMax(WarningResin resin) override {
    const auto it = Limits.find(resin);
    if (it == Limits.end()) throw CalcError("no resin model");
    return it->second;
  }
};

using Texts = std::vector<std::string>;

TEST(DesignWarnings, NoFlagsNoTexts) {
  FakeSources sources;
  // The values are process code, metric units, decimal sign and the factor that converts a
  // specific flow.
  const WarningSettings settings{1, true, '.', 1};
  for (auto kind :
       {WarningKind::ProcessDesign, WarningKind::MechanicalDesign, WarningKind::Regeneration, WarningKind::Polishing})
    EXPECT_TRUE(DesignWarningTexts(kind, sources, settings).empty());
}

TEST(DesignWarnings, ProcessDesignFlowLimitsTakeTheirOwnFlagValues) {
  FakeSources sources;
  sources.Limits = {{WarningResin::Wac, 40},
                    {WarningResin::Sac, 48.6},
                    {WarningResin::Wba, 32.5},
                    {WarningResin::Sba, 40},
                    {WarningResin::Polishing, 50}};
  // Flag 57 is set to 1 but gives no text: the SBA warning needs the value 2, and so does the SAC
  // one at flag 55. The other three react to 1.
  sources.Flags = {{54, 1}, {55, 2}, {56, 1}, {57, 1}, {58, 1}};
  WarningSettings settings{1, true, ',', 1};
  // Metric limits are rounded to whole numbers with halves going up: 48.6 becomes 49 and 32.5
  // becomes 33. The decimal comma therefore has nothing to act on here.
  EXPECT_EQ(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings),
            (Texts{"Specific flow rate through WAC above 40 Bv/h ! It is strongly advisable to modify the design !",
                   "Specific flow rate through SAC above 49 Bv/h ! It is strongly advisable to modify the design !",
                   "Specific flow rate through WBA above 33 Bv/h ! It is strongly advisable to modify the design !",
                   "Specific flow rate through MB above 50 Bv/h ! It is strongly advisable to modify the design !"}));
  // US units: one decimal, the other unit text, the MB limit converted.
  settings.Metric = false;
  // The factor applies to the MB limit alone: 50 * 0.124675 = 6.23, shown as 6,2. The SBA limit of
  // 40 is taken as it stands and shown as 40,0.
  settings.SpecificFlow = 0.124675f;
  sources.Flags = {{57, 2}, {58, 1}};
  EXPECT_EQ(
      DesignWarningTexts(WarningKind::ProcessDesign, sources, settings),
      (Texts{"Specific flow rate through SBA above 40,0 gpm/ft3 !  It is strongly advisable to modify the design !",
             "Specific flow rate through MB above 6,2 gpm/ft3 !  It is strongly advisable to modify the design !"}));
  // Condensate polishing lists its flow warnings with the polishing kind instead.
  settings.ProcessCode = 6;
  // The flags from the previous call are still set, so the empty list is due to the process code.
  EXPECT_TRUE(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings).empty());
}

TEST(DesignWarnings, ProcessDesignResultFlags) {
  FakeSources sources;
  sources.Flags = {{StoWarn::WbaOrganicLoadHigh, 1},
                   {StoWarn::WbaRegenRatioLow, 1},
                   {StoWarn::Type2SbaTemperatureWarning, 1},
                   {StoWarn::Type2SbaHighRatioWarning, 1}};
  const WarningSettings settings{1, true, '.', 1};
  const Texts texts = DesignWarningTexts(WarningKind::ProcessDesign, sources, settings);
  // Fatal, because the texts are indexed next.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Organic load on WBA too high !");
  EXPECT_EQ(texts[1], "WBA Regeneration ratio below recommended minimum !");
  EXPECT_EQ(texts[2],
            "Use of a type 2 strong base anion exchange resin is not recommended at this water temperature !");
  EXPECT_EQ(texts[3],
            "Use of a type 2 strong base anion exchange resin is not recommended to demineralize this high SiO2 + CO2 "
            "ratio feed water !");
}

TEST(DesignWarnings, ASacLeakageAboveTheRequirementIsReported) {
  struct Case {
    std::int16_t Process;
    const char* Text;
  };
  // The process code decides what the single SAC leakage flag means: conductivity for 1, 7 and 12,
  // hardness for 2, 5, 10 and 11.
  const Case cases[] = {
      {1, "Conductivity out of SAC higher than requested !"},
      {7, "Conductivity out of SAC higher than requested !"},
      {12, "Conductivity out of SAC higher than requested !"},
      {2, "Hardness leakage out of SAC higher than requested !"},
      {5, "Hardness leakage out of SAC higher than requested !"},
      {10, "Hardness leakage out of SAC higher than requested !"},
      {11, "Hardness leakage out of SAC higher than requested !"},
  };
  for (const Case& c : cases) {
    // Names the process in a failure message; the compared texts alone would not tell two
    // processes with the same wording apart.
    SCOPED_TRACE(c.Process);
    FakeSources sources;
    sources.Flags = {{StoWarn::SacLeakHigh, 1}};
    const WarningSettings settings{c.Process, true, '.', 1};
    EXPECT_EQ(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings), (Texts{c.Text}));
    // A process-design warning only: the other kinds do not repeat it.
    EXPECT_TRUE(DesignWarningTexts(WarningKind::MechanicalDesign, sources, settings).empty());
    // After the other result warnings.
    sources.Flags[StoWarn::WbaRegenRatioLow] = 1;
    EXPECT_EQ(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings),
              (Texts{"WBA Regeneration ratio below recommended minimum !", c.Text}));
  }
}

TEST(DesignWarnings, ADesignLoopThatDidNotSettleIsReported) {
  FakeSources sources;
  // The flag does not suppress the results: the text says that the last pass is shown, so the user
  // has to be told it is not a settled one.
  sources.Flags = {{StoWarn::DesignLoopNotSettled, 1}};
  const WarningSettings settings{1, true, '.', 1};
  EXPECT_EQ(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings),
            (Texts{"A unit design did not settle within its pass limit ! Its last pass is shown; check the design "
                   "inputs."}));
}

TEST(DesignWarnings, ATrainStoppedAtALimitIsReported) {
  FakeSources sources;
  // A flag of its own, apart from the unsettled loop: this text concerns a duo-bed train and
  // points to the design parameters, the other a single unit and its inputs.
  sources.Flags = {{StoWarn::TrainDesignIncomplete, 1}};
  const WarningSettings settings{1, true, '.', 1};
  EXPECT_EQ(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings),
            (Texts{"A duo-bed train design stopped at one of its limits ! Its last pass is shown; check the design "
                   "parameters."}));
}

TEST(DesignWarnings, AMissingResinModelReachesTheCaller) {
  FakeSources sources;
  // The flag calls for a flow limit, but Limits is empty, so BvhMax throws. The exception is
  // neither caught nor replaced by a text without a number, and callers have to deal with it.
  sources.Flags = {{StoWarn::WacFlowRateHigh, 1}};
  const WarningSettings settings{1, true, '.', 1};
  EXPECT_THROW(DesignWarningTexts(WarningKind::ProcessDesign, sources, settings), CalcError);
}

TEST(DesignWarnings, MechanicalDesignInItsOrder) {
  FakeSources sources;
  // Flags 27 and 40 to 43 are plain switches, while 59 holds a class: its value 2 selects the text
  // with the air brush and 2 to 4 cleanings a year.
  sources.Flags = {{27, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 1}, {59, 2}};
  WarningSettings settings{1, true, '.', 1};
  Texts texts = DesignWarningTexts(WarningKind::MechanicalDesign, sources, settings);
  EXPECT_EQ(texts, (Texts{"Vessel diameter above 4000 mm is not realistic ! Reducing time between two regenerations "
                          "and/or changing layout is strongly recommended.",
                          "Strong Acid Cation resin height below recommended minimum!",
                          "Strong Base Anion resin height below recommended minimum!",
                          "Weak Acid Cation resin height below recommended minimum!",
                          "Weak Base Anion resin height below recommended minimum!",
                          "Filtered material load will make special cleaning procedure, including air brush, required "
                          "about 2 to 4 times a year! Consult help index to obtain information about cleaning "
                          "procedure."}));
  settings.Metric = false;
  // Replacing the whole map leaves the diameter flag alone, so its text is the one at index 0.
  sources.Flags = {{27, 1}};
  EXPECT_EQ(DesignWarningTexts(WarningKind::MechanicalDesign, sources, settings)[0],
            "Vessel diameter above 5000 mm (16 feet)  is not realistic ! Reducing time between two regenerations "
            "and/or changing layout is strongly recommended.");
}

TEST(DesignWarnings, FilteredLoadClasses) {
  struct Case {
    std::int16_t Class;
    // Just the beginning of a text is compared, up to the part that tells the classes apart.
    std::string_view Start;  // empty: no text
  };
  // Two-digit classes pack two yearly counts, tens for the cation vessel and units for the anion
  // vessel: 21 means 2 and 1, 72 means 7 and 2. 124 gives the "too high" text. The single digits 4
  // and 6 and the negative value give no text.
  const Case cases[] = {
      {1, "Filtered material load will make special cleaning procedure required about twice a year!"},
      {3,
       "Filtered material load will make special cleaning procedure, including air brush, required about once a "
       "week! Cleaning frequency to be determined by experience."},
      {21,
       "Filtered material load will make special cleaning procedure required about 2 times a year on the cation "
       "vessel and once a year on the anion vessel!"},
      {72,
       "Filtered material load will make special cleaning procedure required about 7 times a year on the cation "
       "vessel and 2 times a year on the anion vessel!"},
      {124, "Filtered material load is too high!"},
      {4, ""},
      {6, ""},
      {-1, ""},
  };
  const WarningSettings settings{1, true, '.', 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Class);
    FakeSources sources;
    sources.Flags = {{StoWarn::FilteredLoadClass, c.Class}};
    const Texts texts = DesignWarningTexts(WarningKind::MechanicalDesign, sources, settings);
    // Checked apart, because starts_with holds for an empty prefix whatever the text is.
    if (c.Start.empty()) {
      EXPECT_TRUE(texts.empty());
    } else {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_TRUE(texts[0].starts_with(c.Start)) << texts[0];
    }
  }
}

TEST(DesignWarnings, RegenerationContactTime) {
  // The value is a state code, not the step number: 3 stands for step 1, 4 for step 2, and both 2
  // and 5 for step 3. 1 is the opposite case, a contact time that is too long.
  const struct {
    std::int16_t Value;
    std::string_view Text;
  } cases[] = {
      {0, ""},
      {1, "Sulfuric acid contact time above 1 hour. High risk of CaSO4 precipitation !"},
      {2, "Sulfuric acid contact time of step 3 too short!... Regeneration steps review strongly recommended."},
      {3, "Sulfuric acid contact time of step 1 too short!... Regeneration steps review strongly recommended."},
      {4, "Sulfuric acid contact time of step 2 too short!... Regeneration steps review strongly recommended."},
      {5, "Sulfuric acid contact time of step 3 too short!... Regeneration steps review strongly recommended."},
  };
  const WarningSettings settings{1, true, '.', 1};
  for (const auto& c : cases) {
    FakeSources sources;
    sources.Flags = {{StoWarn::SulfuricContactState, c.Value}};
    const Texts texts = DesignWarningTexts(WarningKind::Regeneration, sources, settings);
    // An empty list is mapped to an empty string, so the row for 0 needs no branch of its own.
    EXPECT_EQ(texts.empty() ? std::string() : texts[0], c.Text) << c.Value;
  }
}

TEST(DesignWarnings, PolishingFlags) {
  FakeSources sources;
  // Each of these flags gives one text under process 6. Limits stays empty, because polishing
  // texts quote no number and so must not ask for a limit. Flag 55 reacts to 1 here, whereas the
  // process design text needs 2.
  sources.Flags = {{28, 1}, {31, 1}, {55, 1}, {57, 2}, {58, 3}, {67, 1}, {68, 2}};
  WarningSettings settings{6, true, '.', 1};
  EXPECT_EQ(DesignWarningTexts(WarningKind::Polishing, sources, settings),
            (Texts{"Pressure drop through mixed bed above maximum recommended value !",
                   "Pressure drop through SBA above maximum recommended value !",
                   "Specific flow rate through SAC(1) above maximum recommended value!",
                   "Specific flow rate through SBA above maximum recommended value!",
                   "Specific flow rate through MB above maximum recommended value!",
                   "SAC(1) throughput is controlled by the maximum crud filtered load (as Fe)!",
                   "Polisher throughput is controlled by the maximum operating capacity on SBA."}));
  settings.ProcessCode = 9;
  // Under process 9 the same values read differently: flag 68 at 2 now means the organic load
  // instead of the operating capacity, and flag 55 gives no text.
  sources.Flags = {{67, 2}, {68, 2}, {55, 1}};
  EXPECT_EQ(DesignWarningTexts(WarningKind::Polishing, sources, settings),
            (Texts{"MB throughput is controlled by the maximum crud filtered load (as Fe)!",
                   "Polisher throughput is controlled by the maximum accepted organic load on SBA."}));
  sources.Flags = {{68, 1}};
  EXPECT_EQ(DesignWarningTexts(WarningKind::Polishing, sources, settings),
            (Texts{"Polisher throughput is controlled by the maximum SBA capacity to remove SiO2 before breaking"}));
}

// Records what a collection does: Writes holds record and value pairs in call order, Shown one
// list per display.
struct Recorder {
  std::vector<std::pair<std::int16_t, std::int16_t>> Writes;
  std::vector<Texts> Shown;
  // The returned callbacks capture this, so the Recorder has to outlive the collection and stay in
  // place.
  WarningCollection Collection(bool printReady) {
    return {printReady, [this](std::int16_t r, std::int16_t v) { Writes.emplace_back(r, v); },
            [this](const Texts& t) { Shown.push_back(t); }};
  }
};

TEST(CollectDesignWarnings, ShowsTheTextsThenEmptiesTheList) {
  FakeSources sources;
  sources.Flags = {{StoWarn::SacHeightLow, 1}};
  const WarningSettings settings{1, true, '.', 1};
  WarningReminder reminder;
  // An old text must neither be shown with the new ones nor survive the call.
  reminder.Texts = {"left over"};
  Recorder rec;
  CollectDesignWarnings(WarningKind::MechanicalDesign, reminder, sources, settings, rec.Collection(false));
  ASSERT_EQ(rec.Shown.size(), 1u);
  EXPECT_EQ(rec.Shown[0], Texts{"Strong Acid Cation resin height below recommended minimum!"});
  // One write marks that warnings were collected, whatever their number.
  EXPECT_EQ(rec.Writes, (std::vector<std::pair<std::int16_t, std::int16_t>>{{StoWarn::WarningsCollected, 1}}));
  EXPECT_EQ(reminder.Count(), 0);
}

TEST(CollectDesignWarnings, NothingSetShowsNothingAndWritesNothing) {
  FakeSources sources;
  const WarningSettings settings{1, true, '.', 1};
  WarningReminder reminder;
  Recorder rec;
  // With no texts the collected mark is not written either, so its record keeps whatever it held
  // before.
  CollectDesignWarnings(WarningKind::ProcessDesign, reminder, sources, settings, rec.Collection(false));
  EXPECT_TRUE(rec.Shown.empty());
  EXPECT_TRUE(rec.Writes.empty());
}

TEST(CollectDesignWarnings, WhilePrintingAppendsAndKeepsTheList) {
  FakeSources sources;
  sources.Flags = {{StoWarn::SacHeightLow, 1}, {StoWarn::SulfuricContactState, 1}};
  const WarningSettings settings{1, true, '.', 1};
  WarningReminder reminder;
  Recorder rec;
  // Both calls share one reminder. With printReady set, the second call must add to the list of
  // the first, so the SAC height text stays at index 0 and the contact time text lands at index 1.
  CollectDesignWarnings(WarningKind::MechanicalDesign, reminder, sources, settings, rec.Collection(true));
  CollectDesignWarnings(WarningKind::Regeneration, reminder, sources, settings, rec.Collection(true));
  EXPECT_TRUE(rec.Shown.empty());
  EXPECT_EQ(reminder.Count(), 2);
  EXPECT_EQ(reminder.Texts[1], "Sulfuric acid contact time above 1 hour. High risk of CaSO4 precipitation !");
  // One mark per call, even though nothing was shown.
  EXPECT_EQ(rec.Writes.size(), 2u);
}

}  // namespace
}  // namespace plz::core
