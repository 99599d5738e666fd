#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/SummaryShown.h"
#include "results/RegenSummary.h"

namespace plz::projectfile {
namespace {

const core::NumberSeparators kSummarySeps{'.', ','};

// The summary keeps the scavenger's time and water, which the file holds nowhere else, and the
// figures its saved thousandths do not bring back; a figure they bring back is not repeated.
TEST(SummaryShown, KeepsTheScavengerCellsAndWhatTheNumbersDoNotBringBack) {
  const LineEncoder enc(kSummarySeps);
  results::RegenSummarySheet sheet;
  sheet.Times[results::summary_time::CationTime] = "75.7";
  sheet.Times[results::summary_time::ScavengerTime] = "208";
  sheet.Times[results::summary_time::ScavengerWater] = "7,813";
  sheet.Balance[results::summary_balance::AcidUsed] = "1,302";
  sheet.Balance[results::summary_balance::AcidToNeutralise] = "0.0001";  // kept as 0
  const std::vector<ShownCaption> kept = UnlikeSavedSummary(sheet, enc);
  const std::vector<ShownCaption> due = {{"t8", "208"}, {"t9", "7,813"}, {"b7", "0.0001"}};
  EXPECT_EQ(kept, due);
}

// Put back over the sheet the reload made of the numbers: a balance caption only over the number
// it was saved with, the scavenger's cells as they come; a key that names no cell is passed over.
TEST(SummaryShown, PutsBackOnlyWhatStandsForTheSavedNumber) {
  const LineEncoder enc(kSummarySeps);
  results::RegenSummarySheet sheet;
  sheet.Balance[results::summary_balance::AcidToNeutralise] = "0";
  sheet.Balance[results::summary_balance::AcidUsed] = "1,302";
  PutShownSummary(sheet,
                  {{"t8", "208"},
                   {"t9", "132"},
                   {"b7", "0.0001"},
                   {"b1", "1,400"},
                   {"b14", "1"},
                   {"t99", "1"},
                   {"x1", "1"},
                   {"b", "1"},
                   {"t8x", "5"}},
                  enc);
  EXPECT_EQ(sheet.Times[results::summary_time::ScavengerTime], "208");
  EXPECT_EQ(sheet.Times[results::summary_time::ScavengerWater], "132");
  EXPECT_EQ(sheet.Balance[results::summary_balance::AcidToNeutralise], "0.0001");
  EXPECT_EQ(sheet.Balance[results::summary_balance::AcidUsed], "1,302");
}

}  // namespace
}  // namespace plz::projectfile
