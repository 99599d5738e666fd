#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Balances.h"
#include "PlenzoProgram.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::scenario {
namespace {

// A shown figure is rounded by half a unit of its last digit.
TEST(Balances, ReadsTheRoundingOfTheDigitsShown) {
  struct Case {
    const char* text;
    bool shown;
    double value;
    double rounding;
  };
  const std::vector<Case> cases = {
      {"1,234", true, 1234, 0.5},   {"12.5", true, 12.5, 0.05}, {"0.0040", true, 0.004, 0.00005},
      {" 75.0 ", true, 75, 0.05},   {"", false, 0, 0},          {"24.4 to 21.2", false, 0, 0},
      {"1/20 reg. *", false, 0, 0},
  };
  for (const Case& c : cases) {
    const ShownFigure f = ReadShownFigure(c.text);
    EXPECT_EQ(f.Shown, c.shown) << c.text;
    EXPECT_DOUBLE_EQ(f.Value, c.value) << c.text;
    EXPECT_DOUBLE_EQ(f.Rounding, c.rounding) << c.text;
  }
}

// A total or a product of rounded figures holds within the rounding of each, and no further.
TEST(Balances, HoldWithinTheRoundingOfEachFigure) {
  auto f = [](const char* text) { return ReadShownFigure(text); };
  auto sum = [&](std::vector<const char*> parts, const char* total) {
    std::vector<std::pair<double, ShownFigure>> terms;
    for (const char* p : parts) terms.emplace_back(1.0, f(p));
    return SumHolds(terms, f(total));
  };
  EXPECT_TRUE(sum({"5.41", "35.6", "8.40", "19.7"}, "69.1"));
  EXPECT_FALSE(sum({"5.41", "35.6", "8.40", "19.7"}, "69.3"));
  EXPECT_TRUE(sum({"15.0", "30.8", "80.3", "15.4"}, "142"));
  EXPECT_FALSE(sum({"15.0", "30.8", "80.3"}, "142"));
  EXPECT_TRUE(SumHolds({{1.0, f("12.0")}, {-1.0, f("2.5")}}, f("9.50")));
  // 7.70 m3/h for 15 minutes: 1.925 m3, shown 1.93, not 1.90.
  EXPECT_TRUE(ProductHolds(f("7.70"), f("15.0"), 60, f("1.93")));
  EXPECT_FALSE(ProductHolds(f("7.70"), f("15.0"), 60, f("1.90")));
  // 7.79 gpm for 15 minutes: 117 gallons.
  EXPECT_TRUE(ProductHolds(f("7.79"), f("15.0"), 1, f("117")));
  EXPECT_FALSE(ProductHolds(f("7.79"), f("15.0"), 1, f("5.84")));
}

std::string Scenario(const char* name) {
  std::ifstream in(std::filesystem::path(PLZ_SCENARIO_DIR) / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The result windows of a calculated demineralisation plant keep their balances; a volume, a
// total or a concentration changed on them is found, by its window and cell.
TEST(Balances, FindsAFigureThatBreaksABalanceOfTheCalculatedChain) {
  struct Case {
    const char* window;
    const char* cell;
    int index;
    const char* text;
    const char* found;  // empty: the balances hold
  };
  const std::vector<Case> cases = {
      {"", "", 0, "", ""},
      {"Frm_ReSultReg", "Label20", 3, "99.0", "Frm_ReSultReg row 3"},
      {"Frm_ReSultReg", "Label18", 13, "999", "anion regeneration time"},
      {"Frm_ResultNeuTral", "Label5", 7, "1", "total water"},
      {"Frm_ResultNeuTral", "Label2", 2, "9,999", "excess acid"},
      {"Frm_WasTeConc", "Label4", 5, "1", "Frm_WasTeConc row 5"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults;
    PlenzoProgram program;
    Runner runner(program, "balances.scn", Scenario("calc-demin-full-chain.scn") + "\nbalances\n");
    AddPlenzoCommands(runner);
    runner.AddCommand("balances", [&](Runner& run, const std::vector<Token>&) {
      if (*c.window != 0) {
        auto* label = dynamic_cast<ui::Label*>(run.TheUi().FindForm(c.window)->Find(c.cell, c.index));
        ASSERT_NE(label, nullptr);
        label->SetCaption(c.text);
      }
      faults = BalanceFaults(run.TheUi());
    });
    const Result r = runner.Run();
    ASSERT_TRUE(r.Passed) << r.Message;
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    if (*c.found == 0) {
      EXPECT_TRUE(faults.empty()) << all;
    } else {
      EXPECT_NE(all.find(c.found), std::string::npos) << c.window << "." << c.cell << "(" << c.index << "):\n" << all;
    }
  }
}

}  // namespace
}  // namespace plz::scenario
