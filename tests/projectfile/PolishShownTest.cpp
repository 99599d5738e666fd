#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/PolishShown.h"
#include "results/PolishResultsSheet.h"

namespace plz::projectfile {
namespace {

const core::NumberSeparators kPointSeps{'.', ','};

// Which design-result captions the file keeps beside their numbers: those the reload would read
// otherwise, after the numbers come back and are formatted again by their size.
TEST(PolishShown, KeepsTheCaptionsTheNumbersDoNotBringBack) {
  struct Case {
    const char* shown;
    bool kept;
  } cases[] = {
      {"0.0045", true},  // saved as 5 thousandths, it would read 0.0050
      {"0.100", true},   // formatted again from 0.1 it would read 0.10
      {"1.25", false},  {"1,250", false}, {"0.050", false}, {"", false}, {"n.a.", false},
  };
  const LineEncoder enc(kPointSeps);
  for (const Case& c : cases) {
    results::PolishResultsSheet sheet;
    sheet.Cells[26] = c.shown;
    const std::vector<ShownCaption> kept = UnlikeSavedPolish(sheet, enc);
    EXPECT_EQ(kept.size(), c.kept ? 1u : 0u) << c.shown;
    if (!kept.empty()) EXPECT_EQ(kept[0], (ShownCaption{"c26", c.shown}));
  }
}

// The vessel area goes through the padding line in full; a line written without it, or changed by
// hand to something that is no positive number, gives none.
TEST(PolishShown, KeepsTheVesselAreaInFull) {
  std::vector<ShownCaption> shown;
  AddPolishArea(shown, 12.566370614359172);
  EXPECT_EQ(ShownPolishArea(ReadShownCaptionsLine(ShownCaptionsLine(shown))), 12.566370614359172);
  for (double none : {0.0, -1.5}) {
    std::vector<ShownCaption> nothing;
    AddPolishArea(nothing, none);
    EXPECT_TRUE(nothing.empty()) << none;
  }
  for (const char* line : {"Nothing", "SHOWN c26=0.0045", "SHOWN area=12.5x", "SHOWN area=-3", "SHOWN area=nan",
                           "SHOWN area=inf", "SHOWN area=0"}) {
    EXPECT_EQ(ShownPolishArea(ReadShownCaptionsLine(line)), 0) << line;
  }
  EXPECT_EQ(ShownPolishArea(ReadShownCaptionsLine("SHOWN c26=0.0045 area=0.785")), 0.785);
}

// The WAC polisher's swelling goes through the same line in full beside the area, each under its
// own key; a line written before it was kept gives none, and the area still reads.
TEST(PolishShown, KeepsTheSwellingInFullBesideTheArea) {
  std::vector<ShownCaption> shown;
  AddPolishArea(shown, 2.7877431258051073);
  AddPolishSwelling(shown, 1.3119999999999998);
  const std::vector<ShownCaption> back = ReadShownCaptionsLine(ShownCaptionsLine(shown));
  EXPECT_EQ(ShownPolishSwelling(back), 1.3119999999999998);
  EXPECT_EQ(ShownPolishArea(back), 2.7877431258051073);
  for (double none : {0.0, -1.0}) {
    std::vector<ShownCaption> nothing;
    AddPolishSwelling(nothing, none);
    EXPECT_TRUE(nothing.empty()) << none;
  }
  for (const char* line : {"Nothing", "SHOWN c26=0.0045 area=0.785", "SHOWN swelling=1.3x", "SHOWN swelling=0"}) {
    EXPECT_EQ(ShownPolishSwelling(ReadShownCaptionsLine(line)), 0) << line;
  }
  EXPECT_EQ(ShownPolishArea(ReadShownCaptionsLine("SHOWN area=0.785 swelling=1.312")), 0.785);
}

// A kept caption comes back only over the number it was saved with; a key that names no cell, or
// a caption of another number (a file changed by hand), is passed over.
TEST(PolishShown, PutsBackOnlyWhatStandsForTheSavedNumber) {
  const LineEncoder enc(kPointSeps);
  results::PolishResultsSheet sheet;
  sheet.Cells[26] = "0.0050";
  sheet.Cells[3] = "0.10";
  sheet.Cells[4] = "7.00";
  PutShownPolish(sheet,
                 {{"c26", "0.0045"},
                  {"c3", "0.100"},
                  {"c4", "9.00"},
                  {"c69", "1"},
                  {"c", "1"},
                  {"x4", "7.0"},
                  {"c-1", "1"},
                  {"c99999999999999999999", "1"}},
                 enc);
  EXPECT_EQ(sheet.Cells[26], "0.0045");
  EXPECT_EQ(sheet.Cells[3], "0.100");
  EXPECT_EQ(sheet.Cells[4], "7.00");
  EXPECT_EQ(sheet.Cells[69], "");
}

// The flow sheet keeps its totals and the scavenger's water and time, which nothing else in the
// file holds, and the step cells the reload would read otherwise; a step's 0 comes back empty, as
// the window shows none.
TEST(PolishShown, TheFlowSheetKeepsItsTotals) {
  const LineEncoder enc(kPointSeps);
  results::PolishRegenSheet sheet;
  sheet.TotalHours = "5.75";
  sheet.TotalWater = "408";
  sheet.Rows[1].Duration = "46.2";  // read back and formatted, the same
  sheet.Rows[2].Flow = "0";
  sheet.Rows[3].Velocity = "60";  // formatted by its size it would read 60.0
  sheet.Summary[0] = "5.75";
  sheet.Summary[9] = "211";  // summed from the steps before they were rounded
  const std::vector<ShownCaption> kept = UnlikeSavedPolishRegen(sheet, enc);
  EXPECT_EQ(kept, (std::vector<ShownCaption>{{"r3.2", "60"}, {"hours", "5.75"}, {"water", "408"}, {"s9", "211"}}));

  results::PolishRegenSheet back;
  back.TotalHours = "5.50";
  back.TotalWater = "409";
  back.Rows[3].Velocity = "60.0";
  back.Rows[4].Volume = "3.0";
  PutShownPolishRegen(
      back,
      {{"r3.2", "60"}, {"r4.4", "2"}, {"r17.0", "1"}, {"r4", "1"}, {"hours", "5.75"}, {"water", "408"}, {"s9", "1"}},
      enc);
  EXPECT_EQ(back.Rows[3].Velocity, "60");
  EXPECT_EQ(back.Rows[4].Volume, "3.0");
  EXPECT_EQ(back.TotalHours, "5.75");
  EXPECT_EQ(back.TotalWater, "408");
  EXPECT_EQ(back.Summary[9], "") << "no scavenger steps shown";

  // Summed again from the rounded steps, the scavenger's time takes the figure calculated.
  back.Summary[9] = "212";
  PutShownPolishRegen(back, {{"s9", "211"}, {"s10", "1"}}, enc);
  EXPECT_EQ(back.Summary[9], "211");
}

}  // namespace
}  // namespace plz::projectfile
