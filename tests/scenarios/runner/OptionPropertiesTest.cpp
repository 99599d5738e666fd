#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BoxRanges.h"
#include "UnitSystems.h"

namespace plz::scenario {
namespace {

constexpr const char* kWalk =
    "click Frm_MaiN.MnuDemin\n"
    "type frm_ProjReFerenCe.Text1(0) \"A. Martin\"\n"
    "type Frm_PlantParam.ValPlant(0) \"100\"\n"
    "type Frm_PlantParam.ValPlant(3) \"12\"\n"
    "type Frm_Eplating.Text1(0) \"0.108\"\n"
    "type Frm_Eplating.Text1(0) \"154.7\"\n"
    "options done\n"
    "type Frm_PlantParam.ValPlant(0) \"100\"\n";

// The number boxes of the walk, each turn of a box typed again its own; names and texts and the
// lines after the walk are not.
TEST(BoxRanges, NumberBoxesOfTheWalk) {
  const std::vector<TypedBox> boxes = TypedBoxes(kWalk);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].Box, "Frm_PlantParam.ValPlant(0)");
  EXPECT_EQ(boxes[0].Name, "PlantParam.ValPlant(0)");
  EXPECT_EQ(boxes[3].Name, "Eplating.Text1(0) (2)");
  EXPECT_EQ(boxes[3].Figure, "154.7");
  const std::string text = WithEdgeFigure(kWalk, boxes[0], 0);
  EXPECT_NE(text.find("ValPlant(0) \"100000\"\ntype Frm_PlantParam.ValPlant(3) \"12\""), std::string::npos);
  // The line after the walk keeps its figure.
  EXPECT_NE(text.find("options done\ntype Frm_PlantParam.ValPlant(0) \"100\""), std::string::npos);
}

// The same plant designed again after another project types the edge figure at the same turn of
// the same box; the other turn, and the lines after that walk, keep theirs.
TEST(BoxRanges, TheWalkAgainTypesTheSameEdgeFigure) {
  const std::string walk =
      "type Frm_Eplating.Text1(0) \"0.108\"\n"
      "type Frm_Eplating.Text1(0) \"154.7\"\n"
      "options done\n"
      "click Frm_MaiN.Mnu_CloseProject\n"
      "options again\n"
      "type Frm_Eplating.Text1(0) \"0.108\"\n"
      "type Frm_Eplating.Text1(0) \"154.7\"\n"
      "options done\n"
      "type Frm_Eplating.Text1(0) \"154.7\"\n";
  const std::vector<TypedBox> boxes = TypedBoxes(walk);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(WithEdgeFigure(walk, boxes[1], 5),
            "type Frm_Eplating.Text1(0) \"0.108\"\n"
            "type Frm_Eplating.Text1(0) \"0.000001\"\n"
            "options done\n"
            "click Frm_MaiN.Mnu_CloseProject\n"
            "options again\n"
            "type Frm_Eplating.Text1(0) \"0.108\"\n"
            "type Frm_Eplating.Text1(0) \"0.000001\"\n"
            "options done\n"
            "type Frm_Eplating.Text1(0) \"154.7\"\n");
}

// Each edge as a box shows a figure (no exponent); the two beyond the range are the refused ones.
TEST(BoxRanges, EdgeFiguresAsTyped) {
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {0, "108"},         {1, "0.000108"}, {2, "10000000000"}, {3, "9990000000"},
      {4, "10010000000"}, {5, "0.000001"}, {6, "0.0000009"}};
  for (const auto& [edge, figure] : cases) {
    EXPECT_EQ(EdgeFigure("0.108", edge), figure) << EdgeFigures()[edge];
    EXPECT_EQ(BeyondRange(edge), edge == 4 || edge == 6) << EdgeFigures()[edge];
  }
}

// A figure typed in one system, converted for the unit the window shows in the other.
TEST(UnitSystems, FiguresConvertedByTheUnitsBesideTheBoxes) {
  struct Case {
    std::string figure, from, to;
    bool toUs;
    std::optional<std::string> converted;
  };
  const std::vector<Case> cases = {
      {"10", "m3/h", "gpm", true, "44.03"},
      {"44.03", "gpm", "m3/h", false, "10"},
      {"15", "°C", "°F", true, "59"},
      // A level as the program converts levels and their limits: 150 g/l is 9.3 lbs/ft3.
      {"150", "g/l as 100%, based on Na-form", "lbs/ft3 as 100%, based on Na-form", true, "9.3"},
      {"9.3", "lbs/ft3", "g/l", false, "150"},
      {"12", "hours", "hours", true, "12"},
      {"5", "m3/h", "lbs", true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertedFigure(c.figure, c.from, c.to, c.toUs), c.converted) << c.figure << " " << c.from;
  }
}

// The same plant in both systems: figures beside units agree as converted within the rounding
// of what is typed and shown (a time in quarter hours within a quarter); a concentration that is
// another figure in the other system does not.
TEST(UnitSystems, CellsCompareByTheirUnits) {
  const std::map<std::string, ResultCell> metric = {
      {"Frm_ReSultReg.Label14(3)", {"3.25", "%"}},    {"Frm_ReSultReg.Label9(0)", {"2.1", "m3"}},
      {"Frm_ReSultReg.Label9(1)", {"746", "liters"}}, {"Frm_ReSultReg.Label5(0)", {"24.1", ""}},
      {"Frm_ReSultReg.Label5(1)", {"6.00", "hours"}}, {"Frm_ReSultReg.Label5(2)", {"2.75", "hours"}},
  };
  const std::map<std::string, ResultCell> us = {
      {"Frm_ReSultReg.Label14(3)", {"7.00", "%"}},    {"Frm_ReSultReg.Label9(0)", {"555", "gals"}},
      {"Frm_ReSultReg.Label9(1)", {"103", "gals"}},   {"Frm_ReSultReg.Label5(0)", {"110", ""}},
      {"Frm_ReSultReg.Label5(1)", {"6.00", "hours"}}, {"Frm_ReSultReg.Label5(2)", {"2.50", "hours"}},
  };
  const std::vector<std::string> faults = UnitSystemFaults(metric, us);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("Label14(3) shows \"3.25 %\" in metric units, \"7.00 %\""), std::string::npos);
  EXPECT_NE(faults[1].find("Label9(1) shows \"746 liters\""), std::string::npos);
}

}  // namespace
}  // namespace plz::scenario
