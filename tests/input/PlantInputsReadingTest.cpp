#include <gtest/gtest.h>

#include "PlantParamFixture.h"
#include "input/PlantInputsReading.h"
#include "input/SpecialInputs.h"

namespace plz::input {
namespace {

// The plant inputs other areas read: each box as the number it holds, with the program's
// decimal separator, the same number the box's own text gives.
class PlantInputsReadingTest : public PlantParamFixture {
 protected:
  SpecialInputs special{Context(), feed};
  PlantInputsReading reading{state, plant, special};
};

TEST_F(PlantInputsReadingTest, EachBoxReadsAsTheNumberItsTextStandsFor) {
  struct Case {
    char Decimal;
    const char* Flow;
    const char* Co2;
    const char* Silica;
    double FlowValue;
    double Co2Value;
    double SilicaValue;
  };
  const Case cases[] = {
      {'.', "75.5", "8", "0.05", 75.5, 8, 0.05},
      {',', "75,5", "8", "0,05", 75.5, 8, 0.05},
      {'.', "", "x", "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Flow);
    state.RunState.DecimalSeparator = c.Decimal;
    w.ValPlant(0).SetText(c.Flow);
    w.ValPlant(1).SetText("3");
    w.ValPlant(7).SetText(c.Co2);
    special.CondAnal().Text1(6).SetText(c.Silica);
    special.Eplating().Text2(0).SetText(c.Flow);
    special.Eplating().Text2(3).SetText(c.Silica);
    EXPECT_EQ(reading.NetFlow(), c.FlowValue);
    EXPECT_EQ(reading.Lines(), 3);
    EXPECT_EQ(reading.ResidualCo2(), c.Co2Value);
    EXPECT_EQ(reading.CondensateSilica(), c.SilicaValue);
    EXPECT_EQ(reading.WasteWaterFlow(), c.FlowValue);
    EXPECT_EQ(reading.MakeUpWaterFlow(), c.SilicaValue);
    EXPECT_EQ(reading.LoadedNetFlowText(), c.Flow);
  }
}

// The vessel calculator's reading leaves an unloaded plant window unloaded, and finds nothing
// typed in it; the other readings load it, as touching its boxes does.
TEST_F(PlantInputsReadingTest, TheLoadedNetFlowLeavesTheWindowUnloaded) {
  ASSERT_FALSE(w.Loaded());
  EXPECT_EQ(reading.LoadedNetFlowText(), "");
  EXPECT_FALSE(w.Loaded());
  reading.NetFlow();
  EXPECT_TRUE(w.Loaded());
}

}  // namespace
}  // namespace plz::input
