#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CostFixture.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "cost/CostComparison.h"
#include "cost/Frm_InFoExist.h"
#include "shell/Frm_CalcOver.h"

namespace fs = std::filesystem;

namespace plz::cost {
namespace {

// A saved design as the project writer lays it out: header, FEEDWATER with the cost (US dollars
// per m3 x 1000) on its 32nd line and the cleaning class on its 33rd, then ECODATA.
struct SavedDesign {
  std::string reference = "DEMO-1";
  std::string format = "SAVING FORMAT 6";
  std::string designType = "1";
  std::string process = "1";
  std::string units = "0";
  std::string waterCost = "500";
  std::string cleaningClass = "21";
  bool ecodata = true;
  std::vector<std::string> eco = {
      " 1 ",     " 1 ",     " 1 ",     " 1 ",     " 3 ",     " 3 ",     "[WAC]-Deg-[SAC]-[WBA]-[SBA]",
      "Strativ", "2",       "2",       "Strativ", "Strativ", "Strativ", "Strativ",
      "Nothing", "Nothing", "Nothing", "Nothing", "Nothing", "Nothing", "1000000",
      "1500000", "500000",  "1000000", "0",       "2000000", "22000",   "1",
      "200000",  "150000",  "20000",   "10000",   "30000",   "Nothing", "Nothing",
      "Nothing", "Nothing", "Nothing", "Nothing", "Nothing", "Nothing", "Nothing",
      "Nothing", " 4 ",     " 24 ",    " 44 ",    " 54 ",    "2000",    "2000",
      "5000"};

  std::string Text() const {
    std::string t = "Demineralisation [WAC]-[SAC] [WBA]-[SBA]\r\n" + reference + "\r\n" + format + "\r\n";
    const bool older = format == "NEW SAVING FORMAT";
    const bool metric = units == "0";
    t += (older ? (metric ? "METRIC_UNIT = TRUE" : "METRIC_UNIT = FALSE") : (metric ? "Metric" : "US unit"));
    t += "\r\nx\r\n" + designType + "\r\n";
    for (int i = 7; i <= 22; ++i) t += "line\r\n";
    t += process + "\r\nline 24\r\n";
    t += format == "NEW SAVING FORMAT" ? "WATER PART 2\r\n" : "FEEDWATER\r\n";
    const int before = format == "NEW SAVING FORMAT" ? 11 : 31;
    for (int i = 1; i <= before; ++i) t += (i == 1 ? units : std::string("0")) + "\r\n";
    t += waterCost + "\r\n" + cleaningClass + "\r\nNothing\r\n";
    if (!ecodata) return t;
    t += "ECODATA\r\n";
    for (const std::string& line : eco) t += line + "\r\n";
    for (int i = 0; i < 10; ++i) t += "Nothing\r\n";
    return t;
  }
};

class CostComparisonTest : public CostFixture {
 protected:
  CostComparisonTest() {
    core::CurrencyTable t;
    t[0] = {1, "US Dollar", "USD", 1};
    WriteCurrencies(t);
    PriceList list = SampleList();
    list.Entries[0] = {"Tarvon WK-4", "N", "H", 5, 0};
    list.Entries[4] = {"Orvane K2", "N", "H", 3, 4};
    list.Entries[8] = {"Orvane B1", "N", "FB", 8, 8};
    list.Entries[10] = {"Orvane N1", "N", "OH", 10, 10};
    list.Entries[13] = {"Orvane N2", "N", "OH", 12, 13};
    WritePrices(list);
    std::vector<double> table = stores.ReadDefaultTable(true);
    table[core::Defaults::ManpowerCostPerDay - 1] = 300;
    stores.WriteDefaultTable(true, table);
    stores.WriteWarnFlag(core::StoWarn::CostEvaluationInfoHidden, 1);
    windows.Hooks().CompareCount = [this] { return count; };
    windows.Hooks().PickProjectFile = [this] {
      if (picks.empty()) return fs::path();
      fs::path f = picks.front();
      picks.pop_front();
      return windows.Comparison().AcceptPickedFile(f) == CostComparison::Pick::Taken ? f : fs::path();
    };
    input.ShowInMode(Frm_CostEco::Mode::Start);
    input.Text1(0).SetText("200");
    input.Text1(1).SetText("100");
    input.Text1(2).SetText("400");
    input.Text1(5).SetText("1");
  }
  fs::path Write(const std::string& name, const SavedDesign& d) {
    const fs::path f = folder / name;
    test::WriteFileBytes(f, d.Text());
    return f;
  }
  std::string Cell(int r, int k) const { return results.Cell(r, k); }

  Frm_CostEco& input = windows.CostInput();
  Frm_ResultEco& results = windows.Results();
  CostEvaluation& eval = windows.Evaluation();
  std::deque<fs::path> picks;
  int count = 1;
};

// The design of the yearly model's metric case, read from its file: two lines of 1,000 /
// 1,500 / 500 / 1,000 litres, 2,000 m3 a cycle, 22 hours, HCl.
TEST_F(CostComparisonTest, OneDesignIsReadAndCosted) {
  const int designed = results.Width();
  picks.push_back(Write("demo.k0", SavedDesign{}));
  input.CmdContinue.UserClick();
  EXPECT_TRUE(results.IsShown());
  EXPECT_FALSE(input.IsShown());
  EXPECT_EQ(eval.Column, 1);
  EXPECT_EQ(eval.Picking, core::FlagTrue);
  EXPECT_EQ(results.Label1(0).Caption(), "DEMO-1");
  EXPECT_EQ(results.LblSyst(0).Caption(), (folder / "demo.k0").string());
  EXPECT_EQ(eval.ProjectLines[0], "[WAC]-Deg-[SAC]-[WBA]-[SBA]");
  EXPECT_EQ(eval.ProcessDescriptions[0], "Demineralisation [WAC]-[SAC] [WBA]-[SBA]");
  EXPECT_EQ(eval.WaterCosts[0], "0.5");
  EXPECT_EQ(state.PlantConfig.CationLayout, core::cation_layout::WacSac);
  EXPECT_EQ(state.PlantConfig.AcidType, core::acid::Hcl);
  const std::pair<int, const char*> page1[] = {
      {row::RegenSystem, "Strativ"}, {row::Lines, "2"},          {row::CationVolume, "5,000"},
      {row::AnionVolume, "3,000"},   {row::RunTime, "22.0"},     {row::RegenDuration, "2.00"},
      {row::NetFlow, "90.9"},        {row::Throughput, "2,000"}, {row::Acid, "HCl "},
      {row::AcidAmount, "200"},      {row::Caustic, "NaOH"},     {row::NaohAmount, "150"},
      {row::DiPerRegen, "20"},       {row::AcidNet, "100"},      {row::NaohNet, "75"},
      {row::RegensPerDay, "2.0"},
  };
  for (const auto& [r, text] : page1) EXPECT_EQ(Cell(r, 0), text) << "row " << r;
  const std::pair<int, const char*> page2[] = {
      {row::RegensPerYear, "700"},         {row::ResinCost, "47,000"},     {row::RegenCost, "92,787"},
      {row::TenYearCost, "1,002,872"},     {row::DiWaterCost, "0.572"},    {row::RelativeResinCost, "100.0"},
      {row::RelativeProcessCost, "100.0"}, {row::Production, "1,400,000"},
  };
  for (const auto& [r, text] : page2) EXPECT_EQ(Cell(r, 0), text) << "row " << r;
  EXPECT_EQ(state.RunState.VesselSelect, core::vessel_select::None);
  EXPECT_EQ(results.Caption(), "Cost Evaluation - Page 1");
  // One design: the window 3,050 twips narrower than designed; a single column saves nothing.
  EXPECT_EQ(results.Width(), designed - 3050);
  EXPECT_FALSE(results.LblPage2(17).Visible());
}

// A click on a design's header shows its project details; one over no design opens nothing.
TEST_F(CostComparisonTest, HeaderClickShowsTheProjectDetails) {
  auto& info = ui.AddForm<shell::Frm_ShowInfo>();
  SavedDesign d;
  d.eco[11] = "Nothing";  // no separate WAC
  d.eco[13] = "Nothing";  // no separate WBA
  d.eco[12] = "Air Block";
  picks.push_back(Write("details.k0", d));
  input.CmdContinue.UserClick();
  ASSERT_TRUE(results.IsShown());
  results.Label1(1).UserClick();
  EXPECT_FALSE(info.Loaded());
  results.Label1(0).UserClick();
  ASSERT_TRUE(info.IsShown());
  EXPECT_EQ(info.Label1(0).Caption(), (folder / "details.k0").string());
  EXPECT_EQ(info.Label1(1).Caption(), "Demineralisation [WAC]-[SAC] [WBA]-[SBA]");
  EXPECT_EQ(info.Label1(2).Caption(), "Retained Layout");
  EXPECT_EQ(info.Label1(3).Caption(), "[WAC]-Deg-[SAC]-[WBA]-[SBA]");
  EXPECT_EQ(info.Label7(0).Caption(), "");
  EXPECT_EQ(info.Label7(1).Caption(), "Strativ");
  EXPECT_EQ(info.Label7(2).Caption(), "");
  EXPECT_EQ(info.Label7(3).Caption(), "Air Block");
  EXPECT_EQ(info.Label3(0).Caption(), "200");  // the HCl cost, the column's acid
  EXPECT_EQ(info.Label3(1).Caption(), "400");
  EXPECT_EQ(info.Label3(2).Caption(), "0.50");
  EXPECT_EQ(info.Label4(0).Caption(), "USD/Ton");
  EXPECT_EQ(info.Label4(2).Caption(), "USD/m3");
  EXPECT_EQ(info.Height(), 4800);
  // A second click replaces the window.
  results.Label1(0).UserClick();
  EXPECT_TRUE(info.IsShown());
}

TEST_F(CostComparisonTest, TwoDesignsAreComparedAndTheCheaperMarked) {
  count = 2;
  SavedDesign sulphuric;
  sulphuric.reference = "DEMO-2";
  sulphuric.eco[27] = "2";  // H2SO4 at half the price of HCl
  picks.push_back(Write("a.k0", SavedDesign{}));
  picks.push_back(Write("b.k0", sulphuric));
  input.CmdContinue.UserClick();
  ASSERT_TRUE(results.IsShown());
  EXPECT_EQ(Cell(row::Acid, 1), "H2SO4 ");
  EXPECT_EQ(state.PlantConfig.AcidType, core::acid::SulfuricConstant);
  EXPECT_EQ(state.RunState.VesselSelect, core::vessel_select::Automatic);
  EXPECT_EQ(Cell(row::RelativeResinCost, 0), "100.0");
  EXPECT_EQ(Cell(row::RelativeResinCost, 1), "100.0");
  EXPECT_EQ(Cell(row::RelativeProcessCost, 1), "100.0");
  EXPECT_GT(core::ParseNumber(Cell(row::RelativeProcessCost, 0), {}), 100);
  EXPECT_EQ(Cell(row::RelativeSaving, 0), "0");  // the dearer one saves nothing
  const double perM3 =
      core::ParseNumber(Cell(row::ProcessCost, 0), {}) - core::ParseNumber(Cell(row::ProcessCost, 1), {});
  EXPECT_EQ(Cell(row::RelativeSaving, 1), core::Format(perM3 * 1400000, "###,##0", {}));
  EXPECT_NE(Cell(row::RelativeSaving, 1), "0");
  // Equal yearly production: both cells marked; the saving row shows for two new plants.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(results.Row(row::Production)(k).BorderStyle(), 1) << k;
  EXPECT_EQ(results.Row(row::Production)(2).BorderStyle(), 0);
  EXPECT_TRUE(results.LblPage2(17).Visible());
  EXPECT_FALSE(results.Label1(2).Visible());
}

TEST_F(CostComparisonTest, StoredNumbersFollowTheirFormatAndRate) {
  core::CurrencyTable t;
  t[0] = {1, "Krone", "DKK", 1.5};
  WriteCurrencies(t);
  input.CmdCancel.UserClick();
  input.ShowInMode(Frm_CostEco::Mode::Start);
  for (int i = 0; i < 3; ++i) input.Text1(i).SetText("100");
  input.Text1(5).SetText("1");
  SavedDesign d;
  d.waterCost = "120";    // 0.12 dollars: 0.18 krone
  d.cleaningClass = "0";  // falls back to 21
  d.eco[20] = "2500000";  // 2,500 litres a line
  d.eco[8] = "3";         // three lines
  d.eco[9] = "3";
  picks.push_back(Write("dkk.k0", d));
  input.CmdContinue.UserClick();
  EXPECT_EQ(eval.WaterCosts[0], "0.18");
  EXPECT_DOUBLE_EQ(eval.WacVolume, 7500);
  EXPECT_DOUBLE_EQ(eval.WacPrice, 5 * 1.5);  // the list price in the currency, coefficient 1
  EXPECT_EQ(Cell(row::CationVolume, 0), "12,000");
}

TEST_F(CostComparisonTest, OlderFormatTakesItsNumbersAsTheyStand) {
  SavedDesign d;
  d.format = "NEW SAVING FORMAT";
  d.waterCost = "0.5";
  for (int i = 20; i < 33; ++i) d.eco[static_cast<std::size_t>(i)] = "0";
  d.eco[20] = "1000";
  d.eco[25] = "2000";
  d.eco[26] = "22";
  d.process = "RO POLISHING";  // an RO-permeate design: the process title follows
  picks.push_back(Write("old.k5", d));
  input.CmdContinue.UserClick();
  EXPECT_EQ(state.RunState.ProcessTitle, "RO permeate demineralization");
  EXPECT_EQ(eval.WaterCosts[0], "0.5");
  EXPECT_DOUBLE_EQ(eval.WacVolume, 2000);
  EXPECT_DOUBLE_EQ(eval.RunTime, 22);
}

TEST_F(CostComparisonTest, FilesThatCannotBeComparedAreRefused) {
  SavedDesign noEco;
  noEco.ecodata = false;
  SavedDesign softening;
  softening.process = "2";
  SavedDesign us;
  us.units = "4";
  SavedDesign olderUs = us;
  olderUs.format = "NEW SAVING FORMAT";
  olderUs.process = "DEMINERALISATION";
  const std::pair<SavedDesign, const char*> cases[] = {
      {noEco, "does not allow Economical evaluation"},
      {softening, "does not allow Economical evaluation"},
      {us, "different Unit System"},
      {olderUs, "different Unit System"},
  };
  int n = 0;
  for (const auto& [design, text] : cases) {
    const fs::path f = Write("refused" + std::to_string(n++) + ".k0", design);
    Answer(text);
    EXPECT_EQ(windows.Comparison().AcceptPickedFile(f), CostComparison::Pick::Refused) << f;
  }
}

// A file without a water cost is left to the dialog to ask; the cost typed there, or the
// program's default in the selected currency, goes into the cost input window.
TEST_F(CostComparisonTest, AFileWithoutCostLeavesTheCostToTheEngineer) {
  std::vector<double> table = stores.ReadDefaultTable(true);
  table[core::Defaults::PriceWater - 1] = 0.4;
  stores.WriteDefaultTable(true, table);
  SavedDesign d;
  d.waterCost = "0";
  for (const auto& [format, process] : {std::pair{"SAVING FORMAT 6", "1"}, {"NEW SAVING FORMAT", "DEMINERALISATION"}}) {
    d.format = format;
    d.process = process;
    EXPECT_EQ(windows.Comparison().AcceptPickedFile(Write("nocost.k0", d)), CostComparison::Pick::NoCost) << format;
  }
  windows.Comparison().TakeWaterCost("0.75");
  EXPECT_EQ(input.Text1(3).Text(), "0.75");
  state.CurrencyState.Rate = 2;
  EXPECT_EQ(windows.Comparison().DefaultWaterCost(), "0.80");
  state.RunState.ProcessTitle = "RO permeate demineralization";
  EXPECT_EQ(windows.Comparison().DefaultWaterCost(), "4.20");
}

TEST_F(CostComparisonTest, CancelAtTheFirstPickEndsThePicking) {
  count = 2;
  input.CmdContinue.UserClick();
  EXPECT_EQ(eval.Picking, core::FlagFalse);
  EXPECT_FALSE(input.Loaded());
  EXPECT_FALSE(results.Loaded());
  EXPECT_EQ(eval.Column, 0);
}

TEST_F(CostComparisonTest, AFileWithoutEcodataEndsTheRunWithMessage74) {
  count = 2;
  SavedDesign broken;
  broken.ecodata = false;
  picks.push_back(Write("good.k0", SavedDesign{}));
  picks.push_back(Write("broken.k0", broken));
  // The dialog's check is passed by: the file vanished meanwhile is read all the same.
  windows.Hooks().PickProjectFile = [this] {
    if (picks.empty()) return fs::path();
    fs::path f = picks.front();
    picks.pop_front();
    return f;
  };
  Answer("does not allow Economical evaluation");
  input.CmdContinue.UserClick();
  EXPECT_TRUE(results.Loaded());
  EXPECT_FALSE(results.IsShown());
  EXPECT_EQ(results.Label1(0).Caption(), "DEMO-1");  // the first column stays
  EXPECT_EQ(eval.Picking, core::FlagFalse);
}

// The plant in place before a retrofit: one more column headed "Existing", priced from fixed
// records without the list coefficient.
TEST_F(CostComparisonTest, RetrofitAddsTheExistingColumn) {
  state.RunState.PriceCoefficient = 1;
  eval.ExistingInfoGiven = core::FlagTrue;
  windows.Comparison().ReadRetrofit = [] {
    RetrofitFigures f;
    f.LinesText = "2";
    f.Lines = 2;
    f.LinesInService = 2.5;  // counts as 2 for the regenerations, 2.5 nowhere else
    f.NetFlow = 100;
    f.Throughput = 2000;
    f.Hydrochloric = false;
    f.Acid = 300;
    f.Caustic = 150;
    f.DiWater = 20;
    f.DcWater = 10;
    f.FrWater = 30;
    f.Duration = 4;
    f.Volumes = {0, 3000, 0, 2000};
    f.WbaVolumeGiven = false;
    return std::optional<RetrofitFigures>(f);
  };
  picks.push_back(Write("new.k0", SavedDesign{}));
  eval.Column = 0;
  windows.Comparison().ReadDesignColumn(picks.front());
  eval.Column = 1;
  windows.Comparison().FillExistingColumn(*windows.Comparison().ReadRetrofit());
  EXPECT_EQ(results.Label1(1).Caption(), "Existing");
  EXPECT_EQ(eval.ProjectFiles[1], "Existing");
  EXPECT_EQ(Cell(row::Acid, 1), "H2SO4 ");
  EXPECT_EQ(Cell(row::RunTime, 1), "20.0");
  EXPECT_EQ(Cell(row::CationVolume, 1), "6,000");
  EXPECT_EQ(eval.LinesInService, 2);
  EXPECT_FLOAT_EQ(eval.RegensPerDay, 2.0f);  // 2 x 24 / (20 + 4)
  EXPECT_EQ(Cell(row::RegensPerYear, 1), "700");
  EXPECT_EQ(Cell(row::AcidYear, 1), "210");
  EXPECT_DOUBLE_EQ(eval.SbaPrice, 12);           // Orvane N2 without a WBA volume
  EXPECT_EQ(Cell(row::ResinCost, 1), "66,000");  // 6,000 litres SAC x 3 + 4,000 litres SBA x 12
}

// Figures of the plant in place whose costs overflow or divide by no regeneration: its cost cells
// are empty, it is neither the cheapest nor the reference of the relative rows, and the engineer
// is told.
TEST_F(CostComparisonTest, APlantInPlaceWithoutComputableCostsIsShownMissing) {
  struct Case {
    const char* what;
    void (*spoil)(RetrofitFigures&);
    bool costed;
  };
  const Case cases[] = {
      {"sound figures", [](RetrofitFigures&) {}, true},
      {"NaOH 1e308 kg", [](RetrofitFigures& f) { f.Caustic = 1e308; }, false},
      {"DI water 1e308 m3", [](RetrofitFigures& f) { f.DiWater = 1e308; }, false},
      {"SAC volume 1e308 l", [](RetrofitFigures& f) { f.Volumes[1] = 1e308; }, false},
      {"throughput 1e308 m3: no regeneration", [](RetrofitFigures& f) { f.Throughput = 1e308; }, false},
      {"regeneration of 1e308 h", [](RetrofitFigures& f) { f.Duration = 1e308; }, false},
  };
  const int costRows[] = {row::ResinCost,   row::RelativeResinCost,   row::AcidCost,       row::NaohCost,
                          row::WaterCost,   row::RegenCost,           row::RegenCostPerM3, row::TenYearCost,
                          row::ProcessCost, row::RelativeProcessCost, row::RelativeSaving, row::DiWaterCost};
  const fs::path design = Write("new.k0", SavedDesign{});
  for (const Case& c : cases) {
    RetrofitFigures f;
    f.LinesText = "2";
    f.Lines = 2;
    f.LinesInService = 2;
    f.NetFlow = 100;
    f.Throughput = 2000;
    f.Acid = 300;
    f.Caustic = 150;
    f.DiWater = 20;
    f.DcWater = 10;
    f.FrWater = 30;
    f.Duration = 4;
    f.Volumes = {0, 3000, 0, 2000};
    c.spoil(f);
    eval.Column = 0;
    ASSERT_TRUE(windows.Comparison().ReadDesignColumn(design)) << c.what;
    eval.Column = 1;
    windows.Comparison().FillExistingColumn(f);
    if (!c.costed) Answer("could not be computed");
    windows.Comparison().CompareAndShow(true);
    EXPECT_EQ(eval.CostMissing[1], !c.costed) << c.what;
    EXPECT_EQ(results.Label1(1).Caption(), "Existing") << c.what;
    for (int r : costRows) EXPECT_EQ(Cell(r, 1).empty(), !c.costed) << c.what << ", row " << r;
    if (!c.costed) {
      EXPECT_EQ(state.RunState.VesselSelect, core::vessel_select::None) << c.what;
      EXPECT_EQ(Cell(row::RelativeResinCost, 0), "100.0") << c.what;
      EXPECT_EQ(Cell(row::RelativeProcessCost, 0), "100.0") << c.what;
    }
    state.RunState.ProgramUnload = core::FlagTrue;
    results.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

}  // namespace
}  // namespace plz::cost

namespace plz::cost {
namespace {

// The plant in place described in the retrofit reference window and compared with one saved
// design: the window's figures reach the "Existing" column, priced from fixed records.
struct PlantCase {
  const char* what;
  bool hydrochloric;
  const char* wba;                                 // WBA volume per line; given, the SBA is priced as Orvane N1
  std::vector<std::pair<int, const char*>> cells;  // of the existing column
  const char* relativeResin;                       // of the existing column
  std::array<const char*, 2> relativeProcess;      // of both columns
  int cheapest;
};

class RetrofitComparisonTest : public CostComparisonTest {
 protected:
  void Describe(const PlantCase& c) {
    Frm_InFoExist& plant = windows.RetrofitReference();
    const char* boxes[14] = {"2", "2", "100", "2000", "300", "150", "20", "10", "30", "4", "0", "3240", c.wba, "2000"};
    for (int i = 0; i < 14; ++i) plant.Text1(i).SetText(boxes[i]);
    plant.Option1(c.hydrochloric ? 0 : 1).SetValue(true);
    plant.Option3(0).SetValue(true);  // 3,240 litres of H-form are 3,000 of Na-form
    plant.Option5(1).SetValue(true);
    plant.List1.SetFocus();
    for (int i = 0; i < plant.List1.ListCount(); ++i) plant.List1.SetSelected(i, i == 2 || i == 7);
    plant.Text1(0).SetFocus();
  }
};

TEST_F(RetrofitComparisonTest, TheExistingColumnStandsBesideTheDesigns) {
  const PlantCase cases[] = {
      {"HCl, no WBA",
       true,
       "",
       {{row::Lines, "2"},
        {row::CationVolume, "6,000"},
        {row::AnionVolume, "4,000"},
        {row::RunTime, "20.0"},
        {row::RegenDuration, "4.0"},
        {row::Acid, "HCl "},
        {row::RegensPerYear, "700"},
        {row::AcidYear, "210"},
        {row::NaohYear, "105"},
        {row::DiYear, "14,000"},
        {row::DcYear, "7,000"},
        {row::FrYear, "21,000"},
        {row::ResinCost, "66,000"},  // SAC 6,000 x 3 + SBA 4,000 x 12
        {row::AcidCost, "42,000"},   // 210 t x 200
        {row::NaohCost, "42,000"}},
       "140.4",
       {"100.0", "118.1"},
       0},
      {"H2SO4 with WBA",
       false,
       "500",
       {{row::AnionVolume, "5,000"},
        {row::Acid, "H2SO4 "},
        {row::ResinCost, "66,000"},  // SAC 18,000 + WBA 1,000 x 8 + SBA 4,000 x 10
        {row::AcidCost, "21,000"}},  // 210 t x 100
       "140.4",
       {"104.3", "100.0"},  // the plant in place is the cheaper now
       1},
  };
  for (const PlantCase& c : cases) {
    picks.push_back(Write("new.k0", SavedDesign{}));
    input.ShowInMode(Frm_CostEco::Mode::Start);
    input.Check1.SetValue(1);
    input.CmdContinue.UserClick();
    ASSERT_TRUE(windows.RetrofitReference().IsShown()) << c.what;
    Describe(c);
    windows.RetrofitReference().CmdContinue.UserClick();
    ASSERT_TRUE(results.IsShown()) << c.what;
    EXPECT_EQ(results.Label1(0).Caption(), "DEMO-1") << c.what;
    EXPECT_EQ(results.Label1(1).Caption(), "Existing") << c.what;
    EXPECT_EQ(eval.ProjectFiles[1], "Existing") << c.what;
    EXPECT_EQ(eval.ProjectLines[ExistingLineSlot], " - [SAC] - [SBA]") << c.what;
    for (const auto& [r, text] : c.cells) EXPECT_EQ(Cell(r, 1), text) << c.what << ", row " << r;
    EXPECT_EQ(Cell(row::RelativeResinCost, 0), "100.0") << c.what;
    EXPECT_EQ(Cell(row::RelativeResinCost, 1), c.relativeResin) << c.what;
    EXPECT_EQ(Cell(row::RelativeProcessCost, 0), c.relativeProcess[0]) << c.what;
    EXPECT_EQ(Cell(row::RelativeProcessCost, 1), c.relativeProcess[1]) << c.what;
    EXPECT_EQ(state.RunState.VesselSelect, c.cheapest) << c.what;
    // Two columns: the window ends 3,050 twips narrower than designed.
    EXPECT_EQ(results.Label1(2).Caption(), "") << c.what;
    state.RunState.ProgramUnload = core::FlagTrue;
    results.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// A comparison started without the retrofit box after a retrofit one has no plant in place,
// whatever an existing-plant scan left in its own flag, and leaves that flag alone.
TEST_F(RetrofitComparisonTest, ALaterComparisonWithoutTheBoxHasNoExistingColumn) {
  const PlantCase plant{"plant", true, "", {}, "", {"", ""}, 0};
  picks.push_back(Write("first.k0", SavedDesign{}));
  input.Check1.SetValue(1);
  input.CmdContinue.UserClick();
  Describe(plant);
  windows.RetrofitReference().CmdContinue.UserClick();
  ASSERT_EQ(results.Label1(1).Caption(), "Existing");
  state.RunState.ProgramUnload = core::FlagTrue;
  results.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;

  state.RunState.ExistingInfoGiven = core::FlagTrue;  // a duo-bed scan showed its progress
  picks.push_back(Write("second.k0", SavedDesign{}));
  input.ShowInMode(Frm_CostEco::Mode::Start);
  input.Check1.SetValue(0);
  input.CmdContinue.UserClick();
  ASSERT_TRUE(results.IsShown());
  EXPECT_EQ(results.Label1(1).Caption(), "");
  EXPECT_EQ(Cell(row::ResinCost, 1), "");
  EXPECT_EQ(eval.ExistingInfoGiven, core::FlagFalse);
  EXPECT_EQ(state.RunState.ExistingInfoGiven, core::FlagTrue);
}

}  // namespace
}  // namespace plz::cost
