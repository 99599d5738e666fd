/*
 * Writes a set of design changes to one line of text, reads it back and compares, then gives the
 * reader lines made by hand to see what it drops. Flags and figures on a line depend on each
 * other: a figure counts only when the word for its change stands on the same line. The last test
 * checks which records IsDesignEditRecord accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/StoreRecords.h"
#include "projectfile/DesignEdits.h"
#include "projectfile/ProjectLines.h"

namespace plz::projectfile {
namespace {

namespace C = core::StoCusPz;

TEST(DesignEdits, LineComesBackAsWritten) {
  DesignEdits edits;
  // The flags must be up for the figures to survive: without Regen, the reader would drop
  // AcidThroughWacConcentration.
  edits.Regen = edits.Polish = edits.DpLimits = edits.Diameters = true;
  edits.Values = {{C::MaxDpSac, 150}, {C::AcidThroughWacConcentration, 2.125}, {C::PolishDesignBvh2, 99}};
  edits.StageDiameters = {{0, 2050}, {3, 6.75}};
  const DesignEdits back = ReadDesignEditsLine(DesignEditsLine(edits));
  EXPECT_TRUE(back.Regen && back.Polish && back.DpLimits && back.Diameters);
  EXPECT_EQ(back.Values, edits.Values);
  EXPECT_EQ(back.StageDiameters, edits.StageDiameters);
}

TEST(DesignEdits, NoChangeIsTheEmptyPaddingLine) {
  EXPECT_EQ(DesignEditsLine(DesignEdits{}), std::string(kNothing));
  EXPECT_FALSE(ReadDesignEditsLine(kNothing).Any());
  EXPECT_FALSE(ReadDesignEditsLine("").Any());
  EXPECT_FALSE(ReadDesignEditsLine("SHOWN f3=1.00").Any());
}

// A line from a file takes only what the windows take: positive finite figures of the records
// and stages the changes write, each with its change.
TEST(DesignEdits, LineFromAFileTakesOnlyWhatTheWindowsTake) {
  struct Case {
    const char* line;
    std::vector<std::pair<std::int16_t, double>> values;
    std::vector<std::pair<int, double>> stages;
  } cases[] = {
      {"EDITS regen c52=2", {{C::AcidThroughWacConcentration, 2}}, {}},
      {"EDITS c52=2", {}, {}},          // the value without its change
      {"EDITS polish c52=2", {}, {}},   // the flow sheet's record under the polishing change
      {"EDITS regen c52=0.4", {}, {}},  // below the sheet's 0.5 %
      {"EDITS regen c52=-2 c13=0 c14=nan", {}, {}},
      {"EDITS regen c13=inf c14=1e400 c15=1e30", {}, {}},
      {"EDITS regen c60=5 c0=5 c-1=5 cx=5 c=5 c13=", {}, {}},
      {"EDITS regen c13=4.5abc c14=4,5", {}, {}},
      {"EDITS dp c2=150 c9=3 c54=1.5", {{C::MaxDpSac, 150}}, {}},  // the fine tuning is no change of these
      {"EDITS polish c59=99", {{C::PolishDesignBvh2, 99}}, {}},
      {"EDITS diameters d0=2050 d8=1.5 d9=3 d-1=3 d2=0", {}, {{0, 2050}, {8, 1.5}}},
      {"EDITS regen diameters", {}, {}},
      {"EDITS   regen   c52=2   regen", {{C::AcidThroughWacConcentration, 2}}, {}},
  };
  for (const Case& c : cases) {
    const DesignEdits e = ReadDesignEditsLine(c.line);
    EXPECT_EQ(e.Values, c.values) << c.line;
    EXPECT_EQ(e.StageDiameters, c.stages) << c.line;
    // The word alone does not set the flag: "EDITS regen diameters" gives no stage, so Diameters
    // must come back false. From d0=2050 d8=1.5 d9=3 d-1=3 d2=0, stages 0 and 8 remain and set it;
    // 9 and -1 are no stages, and a 0 diameter is not positive.
    EXPECT_EQ(e.Diameters, !c.stages.empty()) << c.line;
  }
}

TEST(DesignEdits, OnlyTheFlowSheetAndPolishingRecordsAreChanges) {
  EXPECT_TRUE(IsDesignEditRecord(C::AcidThroughWacConcentration));
  EXPECT_TRUE(IsDesignEditRecord(C::AcidStep1Velocity));
  EXPECT_TRUE(IsDesignEditRecord(C::PolishDesignBvh1));
  // The reader takes MaxDpSac under dp, yet MaxDpWac is refused here: this check is narrower than
  // what a line can carry.
  EXPECT_FALSE(IsDesignEditRecord(C::MaxDpWac));
  EXPECT_FALSE(IsDesignEditRecord(C::TuneSacVolume));
  EXPECT_FALSE(IsDesignEditRecord(C::KeepChemicalAmounts));
}

}  // namespace
}  // namespace plz::projectfile
