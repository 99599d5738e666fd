/*
 * Tests the window that lists the computed performance of the resin columns. The fixture gives
 * resin models, stored values and design records known numbers; a test then sets layouts,
 * regeneration codes and units in the shared state, and Next() shows the overview and clicks its
 * button, which runs the fill through a hook. Inputs therefore have to be in place before Next().
 * The checks read the window's numbered cells, its labels, or the sheet taken from it. Further
 * tests cover the guard against a second fill, putting a sheet back, and the frame positions set
 * at load.
 */
#include <map>
#include <string>

#include "core/Codes.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "resins/SbaResinModel.h"
#include "results/BaseVolumes.h"
#include "results/DesignResultWindows.h"
#include "results/ResultsFixture.h"
#include "results/ShownResults.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;

struct PerformanceFixture : ResultsFixture {
  // Declared before w because members are initialised in declaration order and w is a reference
  // into this object. The base comes earlier still, since Context() and overview belong to it.
  DesignResultWindows design{Context(), overview};
  Frm_ResultDesiGn& w = design.Performance();

  PerformanceFixture() {
    // The overview's button reaches the performance fill through this hook, so a click in a test
    // runs the same fill path for all cases below.
    windows.Hooks().Next = [this] { design.PerformanceFill().OverviewNext(); };
    Model(slots.Sac, "OrvK1CFR");
    Model(slots.Sba, "OrvN1CFR");
    Model(slots.Wba, "OrvB1");
    Model(slots.Wac, "TWK4");
    // 50 per hour over 20 hours gives the 1,000 of cell 12. In US units the flow is per minute, so
    // the same pair gives 50 x 20 x 60 = 60,000 gallons.
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 20;
    // Feeds cell 51: 10 x 1,030 of SBA throughput / 2,400 litres of resin = 4.29.
    state.FeedWater.Silica = 10;
    // Metric volumes are held in m3 and shown in litres. 3.012 becomes 3,012, which is no multiple
    // of 25 and so shows the rounding to 3,025; 2.4 becomes 2,400 and stays.
    const std::pair<std::int16_t, double> regen[] = {
        {R::WacThroughput, 1100},   {R::WacResinVolume, 2.0},       {R::SacThroughput, 1050},
        {R::SacResinVolume, 3.012}, {R::WbaThroughput, 1040},       {R::WbaResinVolume, 1.6},
        {R::SbaThroughput, 1030},   {R::SbaResinVolume, 2.4},       {R::WacExtraThroughput, 20},
        {R::GrossFlowRate, 52.5},   {R::WbaOperatingCapacity, 900}, {R::RegenResult54, 1100},
    };
    for (auto [record, value] : regen) stores.WriteRegenValue(record, value);
    // For a lone SAC the ratio comes from level and capacity: 80 / 36.46 x 1,000 = 2,194 and 2,194
    // / 1,200 = 183 %. Working from the amount and the ionic load would give 196 %.
    records.SacDesign.OperatingCapacity = 1200;
    records.SacDesign.RegenLevel = 80;
    records.SacDesign.RegenerantAmount = 240;
    records.SacDesign.TotalCations = 3.2;
    records.NeutralBalance.AcidEqWeight = 36.46;
    records.NeutralBalance.NaOHEqWeight = 40;
    // Loads are multiplied by the throughput of their own column: 2.0 x 1,100 = 2,200 in cell 88
    // and 1.2 x 1,050 = 1,260 in cell 90.
    records.CationTrainDesign.WacIonicLoad = 2.0;
    records.CationTrainDesign.SacIonicLoad = 1.2;
    records.CationTrainDesign.WacRunCapacity = 1500;
    records.CationTrainDesign.SacOperatingCapacity = 1000;
    // One acid amount gives two levels: 300 / 3.012 = 99.6 over the SAC alone (cell 60) and 300 /
    // (2.0 + 3.012) = 59.9 over both cation resins (cell 59).
    records.CationTrainDesign.AcidAmount = 300;
    records.CationTrainDesign.RegenRatio = 110;
    records.CationTrainDesign.ResinLoading = 1250;
    // A WBA on its own takes its ratio from the load: 120 kg / 40 x 1,000 = 3,000 eq against 2.5 x
    // 1,040 = 2,600 eq is 115 %.
    records.WbaDesign.IonicLoad = 2.5;
    records.WbaDesign.RegenerantAmount = 120;
    records.WbaDesign.OrganicLoad = 0.8;
    records.SbaDesign.OperatingCapacity = 600;
    // 60 / 40 x 1,000 / 600 gives the 250 % of cell 75.
    records.SbaDesign.RegenLevel = 60;
    records.SbaDesign.RegenerantAmount = 144;
    records.SbaDesign.TotalAnions = 3.0;
    records.SbaDesign.OrganicLoad = 0.5;
    records.AnionTrainDesign.WbaIonicLoad = 2.0;
    records.AnionTrainDesign.SbaIonicLoad = 1.0;
    records.AnionTrainDesign.WbaRunCapacity = 950;
    records.AnionTrainDesign.SbaOperatingCapacity = 550;
    records.AnionTrainDesign.WbaOrganicLoad = 0.7;
    records.AnionTrainDesign.SbaOrganicLoad = 0.3;
    // In an anion train 160 / (1.6 + 2.4) = 40.0 goes to cell 62 and 160 / 2.4 = 66.7 to cell 63.
    records.AnionTrainDesign.CausticAmount = 160;
    records.AnionTrainDesign.RegenRatio = 130;
  }

  // The overview as the end of a calculation shows it, then its Next.
  void Next() {
    windows.ShowResultOverview();
    // The click unloads the overview, so a test that needs something from it must read it before
    // this point.
    overview.CmdNext.UserClick();
  }
};

// One layout with its four regeneration codes and the texts expected from them. The codes belong
// to separate vessels, and the layout decides which of them a column reads.
struct FillCase {
  const char* Name;
  int Cation, Anion;
  bool Metric;
  std::int16_t CationRegen, AnionRegen, WacRegen, WbaRegen;
  // Column positions differ from row to row: volumes use 0 to 3 for WAC, SAC, WBA and SBA, while
  // the regeneration systems use 76, 78, 79 and 81.
  std::map<int, std::string> Cells;  // "" for an empty cell
};

class NewPlantFill : public PerformanceFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(NewPlantFill, WritesTheColumnsOfTheLayout) {
  const FillCase& c = GetParam();
  Metric(c.Metric);
  state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Cation);
  state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
  state.PlantConfig.CationRegenSys = c.CationRegen;
  state.PlantConfig.AnionRegenSys = c.AnionRegen;
  state.PlantConfig.WacRegenSys = c.WacRegen;
  state.PlantConfig.WbaRegenSys = c.WbaRegen;
  if (!c.Metric) stores.WriteRegenValue(R::GrossFlowRate, 5);  // gpm, within every resin's limit
  Next();
  // Without a visible window the cell comparisons would say nothing useful, so the test ends here.
  ASSERT_TRUE(w.Visible());
  EXPECT_FALSE(overview.Loaded());
  // A cell missing from the map is not compared. One that must stay empty has to be listed with an
  // empty text.
  for (const auto& [cell, text] : c.Cells) EXPECT_EQ(w.Cell(cell), text) << "cell " << cell;
}

// In LayeredBothSides cell 79 shows the text of anion code 2 although WbaRegen is 7, and in
// SecondWbaLayout it follows anion code 3, not WbaRegen 1. In the US case capacities and loads are
// divided by 1,000: 1,000 reads 1.00, and 1.2 x 1,050 reads 1.26.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NewPlantFill,
    ::testing::Values(
        // A single SAC and a single SBA: volume rounded up to 25 litres, the SAC ratio from the level.
        FillCase{"SingleSacSingleSba",
                 2,
                 2,
                 true,
                 3,
                 4,
                 0,
                 0,
                 {{1, "3,025"},        {41, "Sodium"},   {36, "1,200"},     {60, "80.0"}, {66, "240"},
                  {72, "183"},         {90, "3,360"},    {78, "Air Block"}, {54, "HCl"},  {12, "1,000"},
                  {18, "52.5"},        {0, ""},          {35, ""},          {59, ""},     {76, ""},
                  {3, "2,400"},        {43, "Chloride"}, {57, "NaOH "},     {39, "600"},  {47, "0.50"},
                  {93, "3,090"},       {69, "144"},      {51, "4.29"},      {63, "60.0"}, {75, "250"},
                  {81, "Water Block"}, {2, ""},          {42, ""},          {38, ""},     {68, ""}}},
        // WAC and SAC in two vessels: the train figures; a co-current WAC reads "Co-Current".
        FillCase{"WacSacTrainWbaAlone",
                 3,
                 1,
                 true,
                 1,
                 2,
                 5,
                 4,
                 {{0, "2,000"},        {22, "1,120"},     {88, "2,200"}, {34, "1,500"}, {40, "Hydrogen"}, {52, "HCl"},
                  {76, "Co-Current"},  {36, "1,000"},     {60, "99.6"},  {59, "59.9"},  {66, "300"},      {35, "1,250"},
                  {65, "300"},         {71, "110"},       {72, ""},      {90, "1,260"}, {78, "Strativ"},  {2, "1,600"},
                  {37, "900"},         {46, "0.80"},      {67, "120"},   {61, "75.0"},  {91, "2,600"},    {73, "115"},
                  {79, "Water block"}, {42, "Free base"}, {55, "NaOH"},  {3, ""},       {39, ""},         {51, ""}}},
        // A layered WAC+SAC vessel with an unknown WAC system code: "Co-Current", never "Water block".
        FillCase{"LayeredCationOtherCode", 4, 3, true, 7, 1, 6, 3, {{76, "Co-Current"}, {78, "U.F.D"},  {37, "900"},
                                                                    {46, "0.70"},       {91, "2,080"},  {39, "550"},
                                                                    {47, "0.30"},       {93, "1,030"},  {38, "1,100"},
                                                                    {62, "40.0"},       {68, "160"},    {74, "130"},
                                                                    {63, "66.7"},       {61, ""},       {67, ""},
                                                                    {73, ""},           {69, ""},       {75, ""},
                                                                    {79, "Air block"},  {81, "Strativ"}}},
        // Layered cation with a separate WAC system 3; a layered anion vessel reads the anion code.
        FillCase{"LayeredBothSides",
                 5,
                 4,
                 true,
                 2,
                 2,
                 3,
                 7,
                 {{76, "Air block"}, {78, "Packed Bed"}, {79, "Packed Bed"}, {81, "Packed Bed"}}},
        FillCase{"SecondWbaLayout",
                 3,
                 6,
                 true,
                 4,
                 3,
                 4,
                 1,
                 {{76, "Water block"}, {79, "Air block"}, {94, ""}, {95, ""}, {129, ""}}},
        // US units: volumes in ft3 not rounded, capacities in kilograins, gallons.
        FillCase{"UsUnits",
                 3,
                 3,
                 false,
                 3,
                 3,
                 3,
                 3,
                 {{1, "3"},
                  {0, "2"},
                  {36, "1.00"},
                  {34, "1.50"},
                  {39, "0.55"},
                  {37, "0.90"},
                  {38, "1.10"},
                  {12, "60,000"},
                  {13, "60,000"},
                  {88, "2.20"},
                  {90, "1.26"}}}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.Name); });

TEST_F(PerformanceFixture, DeliveredFormsSwellTheStrongResins) {
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.CationHForm = core::FlagTrue;
  state.PlantConfig.AnionOhForm = core::FlagTrue;
  Next();
  // The factors are asked of the models, so the expected texts follow the class data. Swelling is
  // applied to the litres before rounding up; the other order could leave a volume that is no
  // multiple of 25.
  const double sac = slots.Sac.Cation()->f_Swelling();
  const double sba = slots.Sba.As<resins::SbaResinModel>()->f_Swelling();
  const auto seps = core::SeparatorsFor(state.RunState.DecimalSeparator);
  EXPECT_EQ(w.Cell(1), core::Format(core::RoundUpTo25(3012 * sac, true), "#,##0", seps));
  EXPECT_EQ(w.Cell(3), core::Format(core::RoundUpTo25(2400 * sba, true), "#,##0", seps));
  EXPECT_EQ(w.Cell(41), "Hydrogen");
  EXPECT_EQ(w.Cell(43), "Hydroxide");
  EXPECT_EQ(slots.Sac.Cation()->SwellinG, sac);
  EXPECT_EQ(w.NameRes(2).Caption(), "Tarvon");
  EXPECT_FALSE(w.NameRes(8).Caption().empty());
  EXPECT_FALSE(w.NameRes(14).Caption().empty());
  EXPECT_TRUE(w.NameRes(1).Caption().empty());  // no WAC column
}

// The base row: the SAC before its swelling rounded up to 25, the SBA's only when delivered in
// the OH form; every other column reads its delivered volume.
TEST_F(PerformanceFixture, TheBaseVolumesAreTheStrongResinsBeforeTheirSwelling) {
  // sbaOwn is true exactly where ohForm is set. The SAC base stays 3,025 whatever hForm says,
  // because it is taken before the swelling.
  struct Case {
    core::Flag hForm, ohForm;
    const char* sac;
    bool sbaOwn;
  };
  for (const Case& c :
       {Case{core::FlagTrue, core::FlagTrue, "3,025", true}, Case{core::FlagTrue, core::FlagFalse, "3,025", false},
        Case{core::FlagFalse, core::FlagTrue, "3,025", true}}) {
    SCOPED_TRACE(std::to_string(c.hForm) + "/" + std::to_string(c.ohForm));
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.CationHForm = c.hForm;
    state.PlantConfig.AnionOhForm = c.ohForm;
    // ResultsShown is not raised by this test, so each pass fills the same window again with the
    // new flags.
    Next();
    const DesignSheet& sheet = w.Sheet();
    EXPECT_EQ(sheet.BaseVolume(column::Sac), c.sac);
    EXPECT_EQ(sheet.BaseVolume(column::Sba), c.sbaOwn ? "2,400" : w.Cell(3));
    EXPECT_EQ(sheet.BaseVolume(column::Wba), w.Cell(2));
    EXPECT_EQ(sheet.BaseVolume(column::Wac), w.Cell(0));
  }
  // A plant in place: its installed volumes.
  state.RunState.DesignType = core::design_type::Evaluation;
  // 1.013 m3 is 1,013 litres, rounded up to 1,025, while 800 is already a multiple of 25. These
  // come from ResinVolumesRvp, not from the regeneration store the design cases use.
  records.ResinVolumesRvp.SacVolume = 1.013;
  records.ResinVolumesRvp.SbaVolume = 0.8;
  // Both layouts are still 2 from the loop, so there is no WBA and its entry holds no value.
  const BaseVolumeRow existing = DesignBaseVolumes(state, stores, records);
  EXPECT_EQ(existing[column::Sac].value_or("none"), "1,025");
  EXPECT_EQ(existing[column::Sba].value_or("none"), "800");
  EXPECT_FALSE(existing[column::Wba].has_value());
}

TEST_F(PerformanceFixture, ElectroplatingEmptiesOrganicAndSilicaCells) {
  for (std::int16_t process : {core::process::PlatingRinse, core::process::RoPermeate}) {
    state.RunState.ProcessCode = process;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 3;
    // A negative load empties cell 46 for the permeate, while the SBA load and the silica figure
    // remain. For the plating rinse all three cells are empty even with a positive load.
    records.AnionTrainDesign.WbaOrganicLoad = process == core::process::RoPermeate ? -1 : 0.7;
    Next();
    EXPECT_EQ(w.Cell(46), "") << process;
    EXPECT_EQ(w.Cell(47), process == core::process::PlatingRinse ? "" : "0.30") << process;
    EXPECT_EQ(w.Cell(51), process == core::process::PlatingRinse ? "" : "4.29") << process;
  }
}

TEST_F(PerformanceFixture, HeadingsFollowTheOverviewCodes) {
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  // Next() is not used here because the codes must be read between showing the overview and the
  // click that unloads it.
  windows.ShowResultOverview();
  const std::string codes = Codes();
  overview.CmdNext.UserClick();
  const std::map<std::string, int> column = {{"WAC", 0}, {"SAC", 2}, {"WBA", 3}, {"SBA", 5}};
  int seen = 0;
  // Each code takes four characters, three letters and the vessel number, and one separator, hence
  // the step of five. Codes of other vessels are passed over.
  for (std::size_t at = 0; at + 4 <= codes.size(); at += 5) {
    const std::string code = codes.substr(at, 4);
    auto it = column.find(code.substr(0, 3));
    if (it == column.end()) continue;
    ++seen;
    EXPECT_TRUE(w.Label20(it->second).Visible()) << code;
    EXPECT_EQ(w.Label20(it->second).Caption(), "Vessel " + code.substr(3)) << code;
  }
  // Guards the loop: if no code matched, its checks would never run and the test would pass
  // without testing.
  EXPECT_EQ(seen, 4) << codes;
  EXPECT_FALSE(w.Label20(1).Visible());
  EXPECT_FALSE(w.Label20(4).Visible());
}

TEST_F(PerformanceFixture, SecondNextAfterTheChainKeepsTheCells) {
  Metric(false);
  stores.WriteRegenValue(R::GrossFlowRate, 5);
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  Next();
  EXPECT_EQ(w.Cell(36), "1.20");
  state.RunState.ResultsShown = core::FlagTrue;
  // A refill would show this value as 10.00, and a second division by 1,000 would turn 1.20 into
  // 0.00.
  records.SacDesign.OperatingCapacity = 9999;
  Next();
  EXPECT_EQ(w.Cell(36), "1.20");  // neither refilled nor divided again
}

// The window shows its sheet: every cell, name line and unit caption is the sheet's text, in
// both unit systems; the sheet put back into a window that was unloaded comes back as it was.
TEST_F(PerformanceFixture, WindowShowsItsSheetAndTakesItBack) {
  for (const bool metric : {true, false}) {
    w.Unload();
    // ProgramUnload is raised just for this call, so every pass starts from a window that is
    // really unloaded, and it is lowered again before the fill.
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Metric(metric);
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    Next();
    // A copy held by the test, so it outlives the unload below and can be put back and compared.
    const DesignSheet shown = ShownResults(book).Design();
    for (int i = 0; i < kDesignCellCount; ++i) EXPECT_EQ(shown.Cells[i], w.Label16(i).Caption()) << i;
    for (int i = 0; i < kDesignNameCount; ++i) EXPECT_EQ(shown.Names[i], w.NameRes(i).Caption()) << i;
    EXPECT_EQ(shown(design_row::Volume, column::Sac), w.Label16(1).Caption());
    EXPECT_EQ(shown(design_row::RegenSystem, column::Sba), w.Label16(81).Caption());
    EXPECT_EQ(shown.Names[DesignName(0, 2)], "Tarvon");
    EXPECT_FALSE(shown(design_row::Volume, column::Wac).empty());
    EXPECT_EQ(shown.Units[design_row::Volume], metric ? "liters" : "ft3");
    EXPECT_EQ(shown.Units[design_row::IonicLoad], w.Label15(9).Caption());
    EXPECT_TRUE(shown.Units[design_row::Regenerant].empty());

    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    EXPECT_TRUE(w.Sheet().Cells[1].empty());  // not loaded: the window's design
    // Putting a sheet back loads the window without showing it, which the next two checks tell
    // apart.
    ShownResults(book).Put(shown);
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(w.Sheet(), shown);
    EXPECT_EQ(w.Label16(1).Caption(), shown.Cells[1]);
    EXPECT_EQ(w.NameRes(8).Caption(), shown.Names[8]);
  }
}

TEST_F(PerformanceFixture, WindowLoadFollowsTheLayoutAndUnits) {
  struct Case {
    std::int16_t Scavenger, Anion, DesignType;
    bool Metric;
    int Frame2Left, Frame4Left;
    const char* VolumeCaption;
    const char* VolumeUnit;
  };
  // The first row must be the one with both the scavenger and the second WBA, since its width
  // becomes the reference for the others.
  const Case cases[] = {
      {1, 6, 2, false, 4200, 8400, "Volume as entered", "ft3"},
      {0, 2, 1, true, 3700, 7500, "Volume as delivered", "liters"},
      {0, 6, 3, true, 3700, 7900, "Volume as delivered", "liters"},
  };
  int fullWidth = 0;
  for (const Case& c : cases) {
    w.Unload();
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Metric(c.Metric);
    state.PlantConfig.ScavengerPos = c.Scavenger;
    state.PlantConfig.AnionLayout = c.Anion;
    state.RunState.DesignType = c.DesignType;
    w.Load();
    if (fullWidth == 0) fullWidth = w.Width();
    EXPECT_EQ(w.Frame2.Left(), c.Frame2Left);
    EXPECT_EQ(w.Frame4.Left(), c.Frame4Left);
    EXPECT_EQ(w.Frame1.Visible(), c.Scavenger > 0);
    EXPECT_EQ(w.Frame3.Visible(), c.Anion == 6);
    EXPECT_EQ(w.Frame5.Visible(), c.Anion == 6);
    EXPECT_EQ(w.Label14(0).Caption(), c.VolumeCaption);
    EXPECT_EQ(w.Label15(0).Caption(), c.VolumeUnit);
    // Each missing column narrows the window by its own amount: row two lacks both, 400 + 333 =
    // 733, and row three lacks the scavenger alone, 333.
    const int shrink = (c.Anion == 6 ? 0 : 400) + (c.Scavenger > 0 ? 0 : 333);
    EXPECT_EQ(fullWidth - w.Width(), shrink);
  }
  // The close box is refused; the window stays.
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.Loaded());
}

}  // namespace
}  // namespace plz::results::test
