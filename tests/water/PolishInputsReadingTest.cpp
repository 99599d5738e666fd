#include <gtest/gtest.h>

#include "water/PolishInputsReading.h"
#include "water/TreatedWaterFixture.h"

namespace plz::water {
namespace {

using PolishInputsTest = TreatedWaterFixture;

// The boxes of the polishing page reach the design through the snapshot of an unloaded window; an empty box reads 0, a
// comma decimal reads in the program's separator.
TEST_F(PolishInputsTest, FromTheSnapshotSection) {
  w.Load();
  const std::pair<int, const char*> boxes[] = {{0, "50"},   {4, "52.5"}, {5, "25"},   {6, "77"},    {9, "10"},
                                               {10, "9.2"}, {13, "0.2"}, {14, "0.5"}, {15, "0.01"}, {16, "0.02"}};
  for (const auto& [box, text] : boxes) w.Text5(box).SetText(text);
  w.Text1(2).SetText("0.01");
  w.Text3(0).SetText("0.002");
  w.Text4(0).SetText("");
  sections.Register(core::Section::WaterQual, w);
  sections.WriteWorkingSnapshot();
  (void)w.Unload();

  const design::PolishInputs in = PolishInputsFromSnapshot(sections, w);
  EXPECT_DOUBLE_EQ(in.DiFlow, 50);
  EXPECT_DOUBLE_EQ(in.PolisherFlow, 52.5);
  EXPECT_DOUBLE_EQ(in.FeedTempC, 25);
  EXPECT_DOUBLE_EQ(in.FeedTempF, 77);
  EXPECT_DOUBLE_EQ(in.CondensateFlow, 10);
  EXPECT_DOUBLE_EQ(in.CondensatePh, 9.2);
  EXPECT_DOUBLE_EQ(in.CondensateAcidConductivity, 0.2);
  EXPECT_DOUBLE_EQ(in.CondensateAmmonia, 0.5);
  EXPECT_DOUBLE_EQ(in.CondensateIron, 0.01);
  EXPECT_DOUBLE_EQ(in.CondensateSilica, 0.02);
  EXPECT_DOUBLE_EQ(in.AvgSilicaLeak, 0.01);
  EXPECT_DOUBLE_EQ(in.AvgSodiumLeak, 0.002);
  EXPECT_DOUBLE_EQ(in.DiOrganics, 0);
}

}  // namespace
}  // namespace plz::water
