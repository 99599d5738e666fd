#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Balances.h"
#include "MoreBalances.h"
#include "PlenzoProgram.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessBackend.h"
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
      // A step with its flow and minutes but no water, and a chemical amount not of its dosage.
      {"Frm_ReSultReg", "Label20", 3, "", "but no volume"},
      {"Frm_ResultDesiGn", "Label16", 66, "1.00", "SAC: chemical amount"},
      {"Frm_ResultNeuTral", "Label5", 3, "9.50", "quarter hour"},
      {"Frm_ResultNeuTral", "Label2", 6, "9,999", "neutral"},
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

// A result window of label arrays (each from index 0), loaded, its cells written by a case.
class CellWindow : public ui::Form {
 public:
  CellWindow(ui::Ui& ui, std::string name, const std::vector<std::pair<std::string, int>>& arrays)
      : Form(ui, std::move(name)) {
    for (const auto& [array, last] : arrays) AddArray<ui::Label>(array, 0, last);
  }
  void Put(const std::string& array, int index, const std::string& text) {
    auto* label = dynamic_cast<ui::Label*>(Find(array, index));
    ASSERT_NE(label, nullptr) << array << "(" << index << ")";
    label->SetCaption(text);
  }
};

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

// The SAC backwash of a single-line flow sheet: its full water, or a twentieth where it is made
// once in twenty cycles, as the remark says or, on a plant in place without the remark, as the
// regeneration system of the backwashed vessel (the second column's where there are two) is
// blocked by air or water.
TEST(Balances, AllowsATwentiethOfTheBackwashOnlyWhereItIsMadeOnceInTwentyCycles) {
  struct Case {
    const char* volume;
    bool remark;
    const char* first;  // the regeneration systems of the design results
    const char* second;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"3.60", false, "Co-Current", "", true},
      {"0.18", false, "Water Block", "", true},
      {"0.18", false, "Air Block", "", true},
      {"0.18", false, "Co-Current", "", false},
      {"0.18", false, "Air Block", "Co-Current", false},
      {"0.18", false, "Co-Current", "Water Block", true},
      {"0.18", true, "Co-Current", "", true},
      {"0.50", false, "Water Block", "", false},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& sheet = ui.AddForm<CellWindow>(
        "Frm_ReSultDSNreg",
        std::vector<std::pair<std::string, int>>{
            {"Label1", 10}, {"Label2", 9}, {"Label3", 2}, {"Label4", 46}, {"Label9", 4}, {"Label12", 4}});
    auto& design = ui.AddForm<CellWindow>("Frm_ReSultDSN",
                                          std::vector<std::pair<std::string, int>>{{"Label7", 17}, {"Label10", 17}});
    sheet.Load();
    design.Load();
    sheet.Put("Label2", 9, "m3");
    sheet.Put("Label1", 1, "Backwash SAC");
    sheet.Put("Label4", 5, "14.4");
    sheet.Put("Label4", 7, "15.0");
    sheet.Put("Label4", 9, c.volume);
    sheet.Put("Label4", 45, "15.0");
    sheet.Put("Label4", 46, c.volume);
    sheet.Put("Label3", 2, "1/20 cycles");
    sheet.Find("Label3", 2)->SetVisible(c.remark);
    design.Put("Label7", 13, c.first);
    design.Put("Label10", 13, c.second);
    const std::string all = Joined(BalanceFaults(ui));
    const std::string what = std::string(c.volume) + " " + c.first + "/" + c.second;
    if (c.holds) {
      EXPECT_EQ(all, "") << what;
    } else {
      EXPECT_NE(all.find("row 1 (Backwash SAC)"), std::string::npos) << what << "\n" << all;
    }
  }
}

// The regeneration summary counts the water of a water block ("(3)" beside the water) also where
// the flow sheet of a plant in place shows no row for it: the summary's water is then at least
// the rows', and exactly the rows' with the blockage row where the sheet shows one.
TEST(Balances, CountsAWaterBlockTheFlowSheetShowsNoRowFor) {
  struct Case {
    const char* caption;
    const char* blockage;  // the volume of the water-blockage row
    const char* water;     // the summary's filtered raw water
    bool holds;
  };
  const std::vector<Case> cases = {
      {"Filtered Raw water (3)", "", "9,521", true},      {"Filtered Raw water (3)", "", "131", true},
      {"Filtered Raw water (3)", "", "100", false},       {"Filtered raw water", "", "9,521", false},
      {"Filtered Raw water (3)", "9,390", "9,521", true}, {"Filtered Raw water (3)", "9,000", "9,521", false},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& sheet = ui.AddForm<CellWindow>(
        "Frm_ReSultReg",
        std::vector<std::pair<std::string, int>>{
            {"Label12", 0}, {"Label13", 27}, {"Label16", 27}, {"Label18", 27}, {"Label19", 27}, {"Label20", 27}});
    auto& summary = ui.AddForm<CellWindow>(
        "Frm_ResultNeuTral", std::vector<std::pair<std::string, int>>{{"Label2", 13}, {"Label5", 9}, {"Label6", 16}});
    sheet.Load();
    summary.Load();
    sheet.Put("Label12", 0, "gals");
    sheet.Put("Label19", 17, "Raw");
    sheet.Put("Label20", 17, "131");
    sheet.Put("Label20", 26, c.blockage);
    summary.Put("Label6", 6, c.caption);
    summary.Put("Label5", 6, c.water);
    summary.Put("Label5", 7, c.water);
    const std::string all = Joined(BalanceFaults(ui));
    const std::string what = std::string(c.caption) + " " + c.blockage + " " + c.water;
    if (c.holds) {
      EXPECT_EQ(all, "") << what;
    } else {
      EXPECT_NE(all.find("filtered raw water"), std::string::npos) << what << "\n" << all;
    }
  }
}

// The summary's total time is a quarter hour as its one decimal shows it: 25.75 hours is "25.8".
TEST(Balances, TakesTheTotalTimeAsTheQuarterHourItsDigitsShow) {
  struct Case {
    const char* total;
    bool holds;
  };
  const std::vector<Case> cases = {{"25.8", true}, {"25.75", true}, {"25.9", false}, {"26.0", false}, {"25.5", false}};
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& summary = ui.AddForm<CellWindow>(
        "Frm_ResultNeuTral", std::vector<std::pair<std::string, int>>{{"Label2", 13}, {"Label5", 9}, {"Label6", 16}});
    summary.Load();
    summary.Put("Label5", 0, "1,209");
    summary.Put("Label5", 1, "332");
    summary.Put("Label5", 3, c.total);
    const std::string all = Joined(BalanceFaults(ui));
    if (c.holds) {
      EXPECT_EQ(all.find("quarter hour"), std::string::npos) << c.total << "\n" << all;
    } else {
      EXPECT_NE(all.find("quarter hour"), std::string::npos) << c.total << "\n" << all;
    }
  }
}

// The chemical that neutralises the wastes is the net excess of the other side times its
// equivalent weight, one of the two at most, and its solution has the strength of the
// consumption row.
TEST(Balances, NeutralisesTheNetExcessWithOneChemicalAtTheStrengthOfItsConsumption) {
  struct Case {
    const char* what;
    bool us;
    const char* acid;  // the acid's name on the row of its amount to neutral
    const char* excessAcid;
    const char* excessAlkali;
    const char* naoh;  // NaOH to neutral, mass and solution
    const char* naohSolution;
    const char* acidMass;  // acid to neutral, mass and solution
    const char* acidSolution;
    const char* found;  // empty: the balances hold
  };
  // 20.3 eq of free acid beyond the alkalinity: 0.812 kg NaOH; at 1,520 litres for 2,000 kg of
  // 50 % caustic, 1.23 litres. 5.00 eq of alkalinity beyond: 0.183 kg HCl, 0.245 kg H2SO4.
  const std::vector<Case> cases = {
      {"caustic", false, "HCl", "120.5", "100.2", "0.81", "1.23", "", "", ""},
      {"caustic off", false, "HCl", "120.5", "100.2", "1.50", "2.28", "", "", "NaOH amount to neutral"},
      {"caustic solution off", false, "HCl", "120.5", "100.2", "0.81", "2.46", "", "", "NaOH as solution"},
      {"both", false, "HCl", "120.5", "100.2", "0.81", "1.23", "0.50", "", "both chemicals"},
      {"acid missing", false, "HCl", "95.2", "100.2", "", "", "", "", "HCl amount to neutral"},
      {"hydrochloric", false, "HCl", "95.2", "100.2", "", "", "0.183", "0.610", ""},
      {"sulphuric", false, "H2SO4", "95.2", "100.2", "", "", "0.245", "", ""},
      {"sulphuric at the weight of HCl", false, "H2SO4", "95.2", "100.2", "", "", "0.183", "", "H2SO4 amount"},
      {"acid solution off", false, "HCl", "95.2", "100.2", "", "", "0.183", "0.183", "HCl as solution"},
      // 20.3 kgr as CaCO3: 2.32 lbs NaOH.
      {"US caustic", true, "HCl", "120.5", "100.2", "2.32", "", "", "", ""},
      {"US caustic at the metric weight", true, "HCl", "120.5", "100.2", "812", "", "", "", "NaOH amount"},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& summary = ui.AddForm<CellWindow>(
        "Frm_ResultNeuTral",
        std::vector<std::pair<std::string, int>>{{"Label2", 13}, {"Label3", 9}, {"Label5", 9}, {"Label6", 16}});
    summary.Load();
    summary.Put("Label3", 0, c.us ? "kgr." : "eq");
    summary.Put("Label6", 12, std::string(c.acid) + " amount to neutral");
    summary.Put("Label6", 10, std::string(c.acid) + " consumption as 30 %");
    summary.Put("Label6", 8, "NaOH consumption as 50 %");
    summary.Put("Label2", 2, c.excessAcid);
    summary.Put("Label2", 5, c.excessAlkali);
    summary.Put("Label2", 6, c.naoh);
    summary.Put("Label2", 9, c.naohSolution);
    summary.Put("Label2", 7, c.acidMass);
    summary.Put("Label2", 8, c.acidSolution);
    // 1,000 litres of 30 % acid for 300 kg of it; 1,520 litres of caustic for 2,000 kg of 50 %.
    summary.Put("Label2", 10, "1,000");
    summary.Put("Label2", 11, "1,000");
    summary.Put("Label2", 12, "1,520");
    summary.Put("Label2", 13, "2,000");
    const std::string all = Joined(BalanceFaults(ui));
    if (*c.found == 0) {
      EXPECT_EQ(all.find("neutral"), std::string::npos) << c.what << "\n" << all;
      EXPECT_EQ(all.find("solution"), std::string::npos) << c.what << "\n" << all;
    } else {
      EXPECT_NE(all.find(c.found), std::string::npos) << c.what << "\n" << all;
    }
  }
}

// The flow sheet of the demineralisation line, with the frame of the sulphuric-acid step rows.
class FlowSheetWindow : public CellWindow {
 public:
  explicit FlowSheetWindow(ui::Ui& ui)
      : CellWindow(
            ui, "Frm_ReSultReg",
            {{"Label12", 0}, {"Label13", 27}, {"Label16", 27}, {"Label18", 27}, {"Label19", 27}, {"Label20", 27}}),
        Steps(Add<ui::Frame>("Frame1")) {}
  ui::Frame& Steps;
};

// The acid through the WAC is the water of the acid steps where the sheet shows them; with one
// constant step it shows the dilution water, and there are no step rows to add up.
TEST(Balances, AddsTheAcidThroughTheWacFromItsStepsWhereTheyAreShown) {
  struct Case {
    bool frame;            // the step rows' frame shown
    const char* steps[3];  // the volumes of steps 1 to 3
    const char* through;   // the volume of the acid through the WAC
    bool holds;
  };
  const std::vector<Case> cases = {
      {true, {"1,200", "900", ""}, "2,100", true}, {true, {"1,200", "900", ""}, "2,369", false},
      {true, {"", "", ""}, "2,369", false},        {false, {"", "", ""}, "2,369", true},
      {false, {"1,200", "", ""}, "2,369", false},  {false, {"1,200", "", ""}, "1,200", true},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& sheet = ui.AddForm<FlowSheetWindow>();
    sheet.Load();
    sheet.Steps.SetVisible(c.frame);
    sheet.Put("Label12", 0, "gals");
    for (int k = 0; k < 3; ++k) sheet.Put("Label20", 18 + k, c.steps[k]);
    sheet.Put("Label20", 6, c.through);
    const std::string all = Joined(BalanceFaults(ui));
    const std::string what = std::string(c.frame ? "steps shown " : "no steps ") + c.through;
    if (c.holds) {
      EXPECT_EQ(all, "") << what;
    } else {
      EXPECT_NE(all.find("row 6 volume"), std::string::npos) << what << "\n" << all;
    }
  }
}

// A program that holds one record: the WAC's service throughput of the regeneration.
class ServiceThroughput : public Program {
 public:
  ServiceThroughput(ui::Ui& ui, ui::HeadlessBackend& backend, std::string throughput)
      : ui_(ui), backend_(backend), throughput_(std::move(throughput)) {}
  void Build(const std::filesystem::path&) override {}
  void StartUp() override {}
  void Stop() override {}
  ui::Ui& TheUi() override { return ui_; }
  ui::HeadlessBackend& Backend() override { return backend_; }
  std::optional<std::string> ReadRecord(std::string_view name) override {
    if (name == "StoRegVa.10") return throughput_;
    return std::nullopt;
  }

 private:
  ui::Ui& ui_;
  ui::HeadlessBackend& backend_;
  std::string throughput_;
};

// The WAC's gross throughput less its service throughput is the acid through the WAC of the flow
// sheet, within the rounding of both; in steps, within half a percent more: the regeneration
// works its steps out on the SAC volume of its last pass, the sheet on the volume that pass ends
// with, and the passes end within half a percent of it.
TEST(Balances, TakesTheAcidThroughTheWacInStepsWithinTheVolumeThePassesEndWithin) {
  struct Case {
    bool steps;           // the step rows' frame shown
    const char* service;  // the regeneration's record
    const char* gross;    // the design window's WAC gross throughput
    const char* through;  // the flow sheet's acid through the WAC
    bool holds;
  };
  const std::vector<Case> cases = {
      // 78.34 against 78.9: 0.135 % apart, and the rounding of the gross throughput.
      {true, "1293.66", "1,372", "78.9", true},        {false, "1293.66", "1,372", "78.9", false},
      {false, "1293.66", "1,372", "78.4", true},       {true, "1293.66", "1,372", "79.5", false},
      {true, "885720", "1,125,977", "240,931", true},  {true, "885720", "1,125,977", "242,000", false},
      {true, "885720", "1,125,977", "238,600", false},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    ui::Ui ui(backend);
    auto& design =
        ui.AddForm<CellWindow>("Frm_ResultDesiGn", std::vector<std::pair<std::string, int>>{{"Label16", 132}});
    design.Load();
    design.Put("Label16", 22, c.gross);
    auto& sheet = ui.AddForm<FlowSheetWindow>();
    sheet.Load();
    sheet.Steps.SetVisible(c.steps);
    sheet.Put("Label20", 6, c.through);
    ServiceThroughput program(ui, backend, c.service);
    const std::string all = Joined(RecordBalanceFaults(ui, program));
    const std::string what =
        std::string(c.steps ? "in steps " : "one step ") + c.gross + " less " + c.service + " against " + c.through;
    if (c.holds) {
      EXPECT_EQ(all, "") << what;
    } else {
      EXPECT_NE(all.find("acid through the WAC"), std::string::npos) << what << "\n" << all;
    }
  }
}

}  // namespace
}  // namespace plz::scenario
