#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BoxRanges.h"
#include "OptionOrders.h"
#include "OptionSpace.h"
#include "PlenzoProgram.h"
#include "Scenario.h"
#include "UnitSystems.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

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

// The time between regenerations is typed alike in the walk and the walk again; a road that
// types none has none to vary.
TEST(BoxRanges, RunTimeOfBothWalks) {
  EXPECT_EQ(TypedRunTime(kWalk), "12");
  const std::string text = WithRunTime(kWalk, "24");
  EXPECT_EQ(text.find("ValPlant(3) \"12\""), std::string::npos);
  EXPECT_NE(text.find("ValPlant(0) \"100\"\ntype Frm_PlantParam.ValPlant(3) \"24\"\ntype Frm_Eplating"),
            std::string::npos);
  const std::string again = std::string(kWalk) + "options again\ntype Frm_PlantParam.ValPlant(3) \"12\"\n";
  EXPECT_NE(WithRunTime(again, "4").find("options again\ntype Frm_PlantParam.ValPlant(3) \"4\"\n"), std::string::npos);
  EXPECT_EQ(WithRunTime(again, "4").find("\"12\""), std::string::npos);
  // Another box of the same window, or a box typed with a word, is no run time.
  EXPECT_EQ(TypedRunTime("type Frm_PlantParam.ValPlant(2) \"1\"\ntype Frm_PlantParam.ValPlant(3) \"${RUN}\"\n"),
            std::nullopt);
}

// Only a whole line that types a plain figure is a run time: the first such line counts, and
// every such line takes the new time, the others keep their text.
TEST(BoxRanges, RunTimeLinesOnly) {
  const std::string line = "type Frm_PlantParam.ValPlant(3) \"";
  struct Case {
    std::string Text;
    std::optional<std::string> Typed;
    std::string With4;
  };
  const Case cases[] = {
      {line + "8\"", "8", line + "4\""},
      {line + "12.5\"\n", "12.5", line + "4\"\n"},
      {line + "12.\"\n" + line + "6\"", "6", line + "12.\"\n" + line + "4\""},
      {line + ".5\"\n", std::nullopt, line + ".5\"\n"},
      {line + "12", std::nullopt, line + "12"},
      {line + "1e3\"", std::nullopt, line + "1e3\""},
      {"x" + line + "8\"", std::nullopt, "x" + line + "8\""},
      {"\n\n" + line + "8\"\n" + line + "9\"", "8", "\n\n" + line + "4\"\n" + line + "4\""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedRunTime(c.Text), c.Typed) << c.Text;
    EXPECT_EQ(WithRunTime(c.Text, "4"), c.With4) << c.Text;
  }
}

// A message quotes an empty figure where "=" stands before nothing, a line end, a word or a unit,
// or where " is" ends a line before a new sentence or ends the message.
TEST(OptionChecks, MessageQuotingAnEmptyFigure) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Conductivity = microsiemens/cm", true},
      {"Flow =", true},
      {"Flow = \t", true},
      {"Flow =\r\nnext", true},
      {"Flow = \xC2\xB5S/cm", true},
      {"Flow = % of", true},
      {"Flow = 12 m3/h", false},
      {"Flow = -3", false},
      {"a = 1, b = 2", false},
      {"a = 1, b =", true},
      {"The flow is", true},
      {"The flow is \nToo low", true},
      {"The flow is\r\nToo low", true},
      {"The flow is\ntoo low", false},
      {"The flow is 12", false},
      {"This island", false},
      {"The flow is\r", false},
      {"", false},
  };
  for (const auto& [prompt, quotes] : cases) EXPECT_EQ(QuotesEmptyFigure(prompt), quotes) << prompt;
}

// The same plant designed again after another project types the edge figure at the same turn of
// the same box; the other turn, another box and the lines after that walk keep theirs.
TEST(BoxRanges, TheWalkAgainTypesTheSameEdgeFigure) {
  const std::string walk =
      "type Frm_Eplating.Text1(0) \"0.108\"\n"
      "type Frm_Eplating.Text1(0) \"154.7\"\n"
      "options done\n"
      "click Frm_MaiN.Mnu_CloseProject\n"
      "property 4 after another project\n"
      "options again\n"
      "type Frm_PlantParam.ValPlant(3) \"12\"\n"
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
            "property 4 after another project\n"
            "options again\n"
            "type Frm_PlantParam.ValPlant(3) \"12\"\n"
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

// A window's own limits are played at the limit, a thousandth inside and a thousandth beyond, each
// typed to six digits on its side of the limit; a box without them has the edges of every box.
TEST(BoxRanges, EdgesOfAWindowsOwnLimits) {
  const std::optional<WindowLimits> flow = WindowLimitsOf("Frm_PlantParam.ValPlant(0)", "01-demineralisation", true);
  ASSERT_TRUE(flow && flow->Least && flow->Most);
  EXPECT_EQ(flow->Named, "flow rate per line");
  const std::vector<std::string> names = EdgeFiguresOf(flow);
  ASSERT_EQ(names.size(), 13u);
  struct Case {
    std::string edge;
    bool beyond;
    double least, most;  // the figure lies within
  };
  const double low = *flow->Least, high = *flow->Most;
  const std::vector<Case> cases = {
      {"the least its window takes", false, low, low * 1.0001},
      {"just inside the least its window takes", false, low * 1.0009, low * 1.0011},
      {"just below the least its window takes", true, low * 0.9989, low * 0.9991},
      {"the most its window takes", false, high * 0.9999, high},
      {"just inside the most its window takes", false, high * 0.9989, high * 0.9991},
      {"just beyond the most its window takes", true, high * 1.0009, high * 1.0011},
  };
  for (const Case& c : cases) {
    const std::size_t edge = EdgeOf(c.edge);
    EXPECT_TRUE(WindowEdge(edge)) << c.edge;
    EXPECT_FALSE(BeyondRange(edge)) << c.edge;
    EXPECT_EQ(BeyondWindowLimit(edge), c.beyond) << c.edge;
    const std::string figure = EdgeFigure("100", edge, flow);
    const double v = std::stod(figure);
    EXPECT_GE(v, c.least) << c.edge << ": " << figure;
    EXPECT_LE(v, c.most) << c.edge << ": " << figure;
    EXPECT_EQ(figure.find('e'), std::string::npos) << figure;
  }
  // The run time has a least only; the widest US vessel is wider; no limits of its own, none.
  const std::optional<WindowLimits> run = WindowLimitsOf("Frm_PlantParam.ValPlant(3)", "08-nitrate-removal", false);
  ASSERT_TRUE(run && run->Least && !run->Most);
  EXPECT_EQ(EdgeFiguresOf(run).size(), 10u);
  EXPECT_EQ(EdgeFigure("24", EdgeOf("just below the least its window takes"), run), "2.997");
  const auto metricDia = WindowLimitsOf("Frm_FeedDaTaRvp.TxtDia(2)", "01-demineralisation-evaluation", true);
  const auto usDia = WindowLimitsOf("Frm_FeedDaTaRvp.TxtDia(2)", "01-demineralisation-evaluation", false);
  ASSERT_TRUE(metricDia && usDia);
  EXPECT_EQ(EdgeFigure("1600", EdgeOf("the most its window takes"), metricDia), "4000");
  EXPECT_GT(*usDia->Most * 304.8, 4999.0);
  EXPECT_EQ(WindowLimitsOf("Frm_PlantParam.ValPlant(0)", "14-organic-scavenger", true)->Named, "net flow per vessel");
  EXPECT_EQ(WindowLimitsOf("Frm_PlantParam.ValPlant(0)", "14-organic-scavenger-evaluation", true)->Named,
            "flow rate per line");
  EXPECT_FALSE(WindowLimitsOf("Frm_PlantParam.ValPlant(0)", "16-upw-final-loop", true));
  EXPECT_FALSE(WindowLimitsOf("Frm_PlantParam.ValPlant(3)", "06-condensate-polishing", true));
  EXPECT_FALSE(WindowLimitsOf("Frm_PlantParam.ValPlant(1)", "01-demineralisation", true));
  EXPECT_EQ(EdgeFiguresOf(std::nullopt), std::vector<std::string>(EdgeFigures().begin(), EdgeFigures().begin() + 7));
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

// A header names its unit as the whole caption, in brackets or as a word of its own.
TEST(UnitSystems, HeaderNamesItsUnit) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"m3/h", "m3/h"},
      {"Volume (m3)", "m3"},
      {"Flow\ngpm", "gpm"},
      {"Time [min]", "min"},
      {"Step", ""},
      {"Water quality", ""},
      {"", ""},
  };
  for (const auto& [caption, unit] : cases) EXPECT_EQ(HeaderUnit(caption), unit) << caption;
}

// A flow sheet's columns under one header: each figure of a column takes the unit its header
// names (the figures of the rows above it are no header), and a column whose header names no
// unit gives none; a figure with its unit beside it keeps that one.
class TableWindow : public ui::Form {
 public:
  explicit TableWindow(ui::Ui& ui, bool us) : Form(ui, "Frm_ResultTable") {
    auto& flowHead = Add<ui::Label>("Label8");
    flowHead.Move(1000, 100, 800, 250);
    flowHead.SetCaption(us ? "gpm" : "m3/h");
    auto& stepHead = Add<ui::Label>("Label9");
    stepHead.Move(3000, 100, 800, 250);
    stepHead.SetCaption("Step");
    auto& flows = AddArray<ui::Label>("Label16", 0, 2);
    auto& steps = AddArray<ui::Label>("Label17", 0, 2);
    const char* metricFlows[] = {"7.70", "12.5", "3.00"};
    const char* usFlows[] = {"33.9", "55.0", "3.00"};
    for (int k = 0; k < 3; ++k) {
      flows(k).Move(1000, 400 + k * 300, 800, 250);
      flows(k).SetCaption(us ? usFlows[k] : metricFlows[k]);
      steps(k).Move(3000, 400 + k * 300, 800, 250);
      steps(k).SetCaption(std::to_string(k + 1));
    }
    auto& total = Add<ui::Label>("Label20");
    total.Move(1000, 1400, 800, 250);
    total.SetCaption(us ? "2,000" : "7.57");
    auto& totalUnit = Add<ui::Label>("Label21");
    totalUnit.Move(2000, 1400, 600, 250);
    totalUnit.SetCaption(us ? "gals" : "m3");
  }
};

TEST(UnitSystems, ColumnsTakeTheUnitOfTheirHeader) {
  ui::HeadlessBackend backend;
  ui::Ui metricUi(backend);
  metricUi.AddForm<TableWindow>(false).Show();
  ui::HeadlessBackend usBackend;
  ui::Ui usUi(usBackend);
  usUi.AddForm<TableWindow>(true).Show();
  const auto metric = ResultFigures(metricUi);
  const auto us = ResultFigures(usUi);
  EXPECT_EQ(metric.at("Frm_ResultTable.Label16(0)").Unit, "m3/h");
  EXPECT_EQ(metric.at("Frm_ResultTable.Label16(2)").Unit, "m3/h");
  EXPECT_EQ(us.at("Frm_ResultTable.Label16(1)").Unit, "gpm");
  EXPECT_EQ(metric.at("Frm_ResultTable.Label17(1)").Unit, "");
  EXPECT_EQ(metric.at("Frm_ResultTable.Label20").Unit, "m3");
  // 3.00 m3/h is not 3.00 gpm; the other flows and the total agree.
  const std::vector<std::string> faults = UnitSystemFaults(metric, us);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Label16(2) shows \"3.00 m3/h\" in metric units, \"3.00 gpm\""), std::string::npos);
}

// The regeneration flow sheet of a calculated plant: its flows, minutes and volumes stand under
// the headers of their columns, in the units of each system.
TEST(UnitSystems, FlowSheetColumnsTakeTheUnitsOfTheirHeaders) {
  std::ifstream in(std::filesystem::path(PLZ_SCENARIO_DIR) / "calc-demin-full-chain.scn");
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, ResultCell> cells;
  PlenzoProgram program;
  Runner runner(program, "columns.scn", text.str() + "\ncolumns\n");
  AddPlenzoCommands(runner);
  runner.AddCommand("columns", [&](Runner& run, const std::vector<Token>&) { cells = ResultFigures(run.TheUi()); });
  const Result r = runner.Run();
  ASSERT_TRUE(r.Passed) << r.Message;
  int flows = 0;
  for (const auto& [cell, shown] : cells) {
    if (!cell.starts_with("Frm_ReSultReg.Label") || core::TrimText(shown.Text).empty()) continue;
    const std::string array = cell.substr(cell.find('.') + 1, cell.find('(') - cell.find('.') - 1);
    const std::string want = array == "Label16"   ? "m3/h"
                             : array == "Label18" ? "minutes"
                             : array == "Label20" ? "m3"
                                                  : "";
    if (want.empty()) continue;
    EXPECT_EQ(shown.Unit, want) << cell << " \"" << shown.Text << "\"";
    flows += array == "Label16" ? 1 : 0;
  }
  EXPECT_GE(flows, 5);
}

// The design of a plant whose options went through other values first is compared cell by cell
// with the one set directly: a cell that differs, or shows in one only, is named.
TEST(OptionOrders, DesignComparedCellByCell) {
  const std::map<std::string, ResultCell> direct = {{"Frm_ResultDesiGn.Label16(1)", {"216", "liters"}},
                                                    {"Frm_ResultDesiGn.Label16(66)", {"20.2", ""}},
                                                    {"Frm_ResultNeuTral.Label2(6)", {"4.48", ""}}};
  std::map<std::string, ResultCell> rounds = direct;
  EXPECT_TRUE(OrderDesignFaults(direct, rounds).empty());
  rounds["Frm_ResultDesiGn.Label16(66)"].Text = "8.09";
  rounds.erase("Frm_ResultNeuTral.Label2(6)");
  const std::vector<std::string> faults = OrderDesignFaults(direct, rounds);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0],
            "Frm_ResultDesiGn.Label16(66) shows \"8.09\" with the options set through other values, \"20.2\" set "
            "directly");
  EXPECT_NE(faults[1].find("Frm_ResultNeuTral.Label2(6) shows \"\" with"), std::string::npos);
}

}  // namespace
}  // namespace plz::scenario
