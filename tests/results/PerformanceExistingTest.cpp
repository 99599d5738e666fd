// The performance results of existing plants from fixtures of the evaluation records, the
// scavenger column, the service-flow check and the fine tuning of the resin volumes.
#include <map>
#include <string>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/DesignResultWindows.h"
#include "results/ResultsFixture.h"
#include "shell/DesignWarningReminder.h"
#include "shell/Frm_CalcOver.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;
namespace C = core::StoCusPz;
namespace W = core::StoWarn;

// Builds one consistent existing plant: resins, regeneration systems, store values and evaluation
// records. The window is filled by Next, which goes through the overview. Tests therefore change
// state, stores or records first and call Next afterwards, because values changed later are not in
// the cells. Member order matters: w refers into design, and warnings takes reminder, so both must
// be declared after what they use.
struct ExistingPerformance : ResultsFixture {
  DesignResultWindows design{Context(), overview};
  Frm_ResultDesiGn& w = design.Performance();
  shell::Frm_ShowInfo& info = ui.AddForm<shell::Frm_ShowInfo>();
  shell::Frm_WarNingReMinder& reminder = ui.AddForm<shell::Frm_WarNingReMinder>();
  // The lambda looks the limit up in slots at the time of the check, so the resins the constructor
  // puts there after this member exists are the ones that count.
  shell::DesignWarningReminder warnings{
      stores, state, reminder, [this](core::WarningResin resin) { return ServiceFlowLimit(slots, resin); }, nullptr};

  ExistingPerformance() {
    // Routes the overview's Next button to the performance fill. Without this hook the click in
    // Next() would not reach the window under test.
    windows.Hooks().Next = [this] { design.PerformanceFill().OverviewNext(); };
    // Connects the fill to the warning collector, so a flag set by the service-flow check can come
    // up as text in the reminder window.
    design.PerformanceFill().Hooks().CollectProcessWarnings = [this] { warnings.CollectDesignWarnings(1); };
    Model(slots.Sac, "OrvK1CFR");
    Model(slots.Sba, "OrvN1CFR");
    Model(slots.Wba, "OrvB1");
    Model(slots.Wac, "TWK4");
    state.RunState.DesignType = core::design_type::Retrofit;
    // Feeds the silica loading of the SBA: 10 mg/l over 1,030 m3 is 10,300 g, on 2,400 litres 4.29
    // g/l, the value expected in cell 51.
    state.FeedWater.Silica = 10;
    state.PlantConfig.WacRegenSys = 1;
    // The regeneration codes start at 1. The parameterized fill replaces those of WAC, WBA and
    // anion side per case, while the cation code stays 1 throughout.
    state.PlantConfig.WbaRegenSys = 1;
    state.PlantConfig.CationRegenSys = 1;
    state.PlantConfig.AnionRegenSys = 1;
    // All values differ, so a cell that reads the wrong record fails its comparison.
    // WacExtraThroughput is added to the train's throughput to give the WAC figure: 1,100 + 20 =
    // 1,120.
    const std::pair<std::int16_t, double> regen[] = {
        {R::GrossFlowRate, 52.5},           {R::WacExtraThroughput, 20},        {R::WacNetThroughputExisting, 1000},
        {R::SacNetThroughputExisting, 990}, {R::WbaNetThroughputExisting, 980}, {R::SbaNetThroughputExisting, 970},
        {R::WacRegenIntervalExisting, 21},  {R::SacRegenIntervalExisting, 22},  {R::WbaRegenIntervalExisting, 23},
        {R::SbaRegenIntervalExisting, 24},  {R::SacNetFlowExisting, 51},        {R::WacNetFlowExisting, 52},
        {R::SbaNetFlowExisting, 49},        {R::WbaNetFlowExisting, 48},
    };
    for (auto [record, value] : regen) stores.WriteRegenValue(record, value);
    design::DesignRecords& r = records;
    r.ResinVolumesRvp.WacVolume = 2.0;
    // Replaces WacVolume when the WAC is regenerated co-currently (code 5): the cell then shows
    // 1,800 litres instead of 2,000, and the capacity follows it, 2,240 / 1.8 = 1,244.
    r.ResinVolumesRvp.WacVolumeCoFlow = 1.8;
    // Deliberately no multiple of 25 litres: 3,012 is displayed as 3,025, rounded up although
    // 3,000 is nearer. Figures per litre still use the exact volume: 240 kg / 3.012 m3 gives 79.7,
    // where the rounded one would give 79.3.
    r.ResinVolumesRvp.SacVolume = 3.012;
    r.ResinVolumesRvp.WbaVolume = 1.6;
    r.ResinVolumesRvp.WbaVolumeCoFlow = 1.5;
    r.ResinVolumesRvp.SbaVolume = 2.4;
    // Belongs to the separate WBA vessel of anion layout 6 and appears in the second WBA column as
    // 1,100, next to the 1,600 of WbaVolume.
    r.ResinVolumesRvp.WbaSepVolume = 1.1;
    // The equivalent weights turn kilograms of regenerant into equivalents for the regenerant
    // ratios, for example 144 kg NaOH / 40 = 3,600 eq.
    r.NeutralBalance.AcidEqWeight = 36.46;
    r.NeutralBalance.NaOHEqWeight = 40;
    // Gross throughput of the single SAC. Times TotalCations it gives the ionic load, 1,050 x 3.2
    // = 3,360, and over the 22 h run the gross flow of 47.7.
    r.SacRvp.Throughput = 1050;
    r.SacRvp.TotalCations = 3.2;
    r.SacRvp.OperatingCapacity = 1100;
    r.SacRvp.RegenerantAmount = 240;
    r.SacRvp.RegenLevel = 80;
    // The train records carry figures other than the single-unit records, 1,100 here against 1,050
    // for the single SAC, so taking the wrong record for a layout shows up in the cells.
    r.CationTrainRvp.Throughput = 1100;
    r.CationTrainRvp.WacIonicLoad = 2.0;
    // Gives the SAC part of the train its load and capacity: 1,100 x 1.2 = 1,320, and 1,320 /
    // 3.012 = 438.
    r.CationTrainRvp.SacIonicLoad = 1.2;
    // One acid amount serves both vessels. Per volume of the SAC it is 300 / 3.012 = 99.6, and
    // over the train with the co-flow WAC 300 / (1.8 + 3.012) = 62.3.
    r.CationTrainRvp.AcidAmount = 300;
    r.CationTrainRvp.ResinLoading = 1250;
    r.CationTrainRvp.RegenRatio = 110;
    r.WbaRvp.Throughput = 1040;
    r.WbaRvp.IonicLoad = 2.5;
    r.WbaRvp.OperatingCapacity = 880;
    r.WbaRvp.OrganicLoad = 0.8;
    r.WbaRvp.RegenerantAmount = 120;
    r.SbaRvp.Throughput = 1030;
    r.SbaRvp.TotalAnions = 3.0;
    r.SbaRvp.OperatingCapacity = 600;
    r.SbaRvp.OrganicLoad = 0.5;
    r.SbaRvp.RegenerantAmount = 144;
    r.SbaRvp.RegenLevel = 60;
    r.AnionTrainRvp.Throughput = 1020;
    r.AnionTrainRvp.WbaIonicLoad = 2.0;
    r.AnionTrainRvp.SbaIonicLoad = 1.0;
    r.AnionTrainRvp.WbaRunCapacity = 950;
    r.AnionTrainRvp.SbaOperatingCapacity = 550;
    r.AnionTrainRvp.WbaOrganicLoad = 0.7;
    r.AnionTrainRvp.SbaOrganicLoad = 0.3;
    // One caustic amount for both anion resins: 160 / 2.4 = 66.7 on the SBA alone and 160 / (1.6 +
    // 2.4) = 40.0 over the train. The separate 1.1 m3 vessel does not enter this sum.
    r.AnionTrainRvp.CausticAmount = 160;
    r.AnionTrainRvp.ResinLoading = 1150;
    r.AnionTrainRvp.RegenRatio = 130;
  }

  // Sets both layout codes together. In these tests 2 on either side is the single strong resin, 3
  // the weak and strong train, and anion layout 1 a WBA alone.
  void Layouts(int cation, int anion) {
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(anion);
  }

  // Takes the user's path instead of calling the fill directly, so the hooks, the service-flow
  // check and the warnings run as well. A volume too small for the gross flow can thus bring up
  // the modal reminder.
  void Next() {
    windows.ShowResultOverview();
    overview.CmdNext.UserClick();
  }
};

// One plant configuration with the cell texts it must produce. Cells not listed in the map are not
// checked, so a column that has to stay blank needs an explicit empty entry.
struct ExistingCase {
  // Becomes part of the test name, so it must be unique within the suite and consist of letters
  // and digits.
  const char* Name;
  int Cation, Anion;
  bool Metric;
  // Codes that choose the regeneration texts and, with 5, the co-flow volumes. The cases cover 5
  // as "Co-Current", 4 as "Water Block", 3 as "Air block" and 2 as "Packed Bed".
  std::int16_t WacRegen, WbaRegen, AnionRegen;
  std::map<int, std::string> Cells;  // "" for an empty cell
};

// Adds the parameter through WithParamInterface because the fixture already brings the test base
// class; TestWithParam would add that base a second time.
class ExistingPlantFill : public ExistingPerformance, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingPlantFill, WritesTheColumnsFromTheEvaluationRecords) {
  const ExistingCase& c = GetParam();
  Metric(c.Metric);
  if (!c.Metric) stores.WriteRegenValue(R::GrossFlowRate, 5);  // gpm, within every resin's limit
  Layouts(c.Cation, c.Anion);
  state.PlantConfig.WacRegenSys = c.WacRegen;
  state.PlantConfig.WbaRegenSys = c.WbaRegen;
  state.PlantConfig.AnionRegenSys = c.AnionRegen;
  Next();
  // Stops here if the window did not open, since the cell comparisons below would then only repeat
  // that one failure many times.
  ASSERT_TRUE(w.Visible());
  for (const auto& [cell, text] : c.Cells) EXPECT_EQ(w.Cell(cell), text) << "cell " << cell;
}

// The regenerant ratios have two bases. For the single SAC, 240 kg HCl / 36.46 is 6,583 eq against
// capacity times volume, 1,100 x 3.012 = 3,313 eq, so 199 %. For the single WBA, 120 kg NaOH / 40
// is 3,000 eq against the ionic load, 1,040 x 2.5 = 2,600 eq, so 115 %. In US units the loads are
// divided by 1,000: 1,120 x 2.0 reads 2.24.
INSTANTIATE_TEST_SUITE_P(
    Records, ExistingPlantFill,
    ::testing::Values(
        // Single SAC and SBA: figures of the unit records, net figures and run times of the store;
        // a gross flow is the gross throughput over the run (1,050 m3 in 22 h).
        ExistingCase{"SingleSacSingleSba",
                     2,
                     2,
                     true,
                     1,
                     1,
                     4,
                     {{1, "3,025"},  {41, "Sodium"},  {6, "51.0"},   {12, "990"},
                      {18, "47.7"},  {24, "1,050"},   {30, "22.0"},  {90, "3,360"},
                      {36, "1,100"}, {60, "79.7"},    {66, "240"},   {72, "199"},
                      {54, "HCl"},   {78, "Strativ"}, {0, ""},       {34, ""},
                      {76, ""},      {35, ""},        {3, "2,400"},  {43, "Chloride"},
                      {9, "49.0"},   {15, "970"},     {27, "1,030"}, {33, "24.0"},
                      {39, "600"},   {47, "0.50"},    {93, "3,090"}, {51, "4.29"},
                      {63, "60.0"},  {69, "144"},     {75, "250"},   {81, "Water Block"},
                      {57, "NaOH "}, {2, ""},         {42, ""},      {38, ""},
                      {128, ""},     {110, ""}}},
        // WAC+SAC train with a co-current WAC: the co-flow volume, "Co-Current"; a single WBA.
        ExistingCase{
            "TrainCoCurrentWacSingleWba", 3, 1, true, 5, 5, 1, {{0, "1,800"},  {4, "52.0"},      {10, "1,000"},
                                                                {22, "1,120"}, {28, "21.0"},     {88, "2,240"},
                                                                {34, "1,244"}, {40, "Hydrogen"}, {76, "Co-Current"},
                                                                {24, "1,100"}, {90, "1,320"},    {36, "438"},
                                                                {60, "99.6"},  {66, "300"},      {35, "1,250"},
                                                                {59, "62.3"},  {65, "300"},      {71, "110"},
                                                                {72, ""},      {2, "1,500"},     {7, "48.0"},
                                                                {31, "23.0"},  {25, "1,040"},    {37, "880"},
                                                                {46, "0.80"},  {91, "2,600"},    {61, "80.0"},
                                                                {67, "120"},   {73, "115"},      {79, "Co-Current"},
                                                                {55, "NaOH"},  {3, ""},          {39, ""}}},
        // A layered cation vessel regenerated co-currently reads "Co-Current", never "Water block";
        // anion layout 6 fills the second WBA column from the separate vessel.
        ExistingCase{"LayeredCationSecondWba",
                     4,
                     6,
                     true,
                     5,
                     3,
                     2,
                     {{76, "Co-Current"},
                      {2, "1,600"},
                      {94, "1,100"},
                      {95, "48.0"},
                      {96, "980"},
                      {97, "44.3"},
                      {98, "1,020"},
                      {99, "23.0"},
                      {100, "950"},
                      {101, "2,040"},
                      {102, "Free base"},
                      {103, "0.70"},
                      {105, "NaOH"},
                      {109, "Air block"},
                      {79, "Packed Bed"},
                      {129, "950"},
                      {130, "2,040"},
                      {131, "Free base"},
                      {132, "0.70"},
                      {38, "1,150"},
                      {62, "40.0"},
                      {68, "160"},
                      {69, "160"},
                      {74, "130"},
                      {63, "66.7"},
                      {27, "1,020"},
                      {61, ""},
                      {73, ""},
                      {75, ""}}},
        // US units: volumes in ft3 not rounded, capacities in kilograins, ionic loads in kgr.
        ExistingCase{"UsUnitsTrains",
                     3,
                     3,
                     false,
                     1,
                     1,
                     1,
                     {{0, "2"},
                      {1, "3"},
                      {2, "2"},
                      {3, "2"},
                      {88, "2.24"},
                      {34, "1.12"},
                      {90, "1.32"},
                      {36, "0.44"},
                      {35, "1.25"},
                      {37, "0.95"},
                      {38, "1.15"},
                      {39, "0.55"},
                      {91, "2.04"},
                      {93, "1.02"},
                      {46, "0.15"},
                      {76, "Strativ"}}}),
    [](const ::testing::TestParamInfo<ExistingCase>& p) { return std::string(p.param.Name); });

// An evaluation takes its volumes from the size values the user entered and not from the fixture's
// evaluation records: 1.25 m3 appears as 1,250, while 3.012 m3 would have given 3,025.
TEST_F(ExistingPerformance, EvaluationShowsTheEnteredVolumesAndFormsAsEntered) {
  state.RunState.DesignType = core::design_type::Evaluation;
  Layouts(2, 2);
  // Switches the cation form in cell 41 to "Hydrogen"; the retrofit case with the same cation
  // layout, which leaves this flag alone, expects "Sodium".
  state.PlantConfig.CationHForm = core::FlagTrue;
  stores.WriteSizeValue(core::StoSizVa::SacResinVolume, 1.25);
  stores.WriteSizeValue(core::StoSizVa::SbaResinVolume, 2.5);
  Next();
  EXPECT_EQ(w.Label14(0).Caption(), "Volume as entered");
  EXPECT_EQ(w.Cell(1), "1,250");
  EXPECT_EQ(w.Cell(3), "2,500");
  EXPECT_EQ(w.Cell(41), "Hydrogen");
  EXPECT_EQ(slots.Sac.Cation()->SwellinG, slots.Sac.Cation()->f_Swelling());
}

// The layouts give a run-time cell to WAC (28), SAC (30), SBA (33) and the second WBA (99). Cation
// cells light up red and anion cells blue with white text.
TEST_F(ExistingPerformance, RunTimesBlinkOnExistingPlantsOnly) {
  Layouts(3, 6);
  Next();
  EXPECT_EQ(w.Label16(28).BackColor(), ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Label16(33).BackColor(), ui::Rgb(0, 0, 255));
  EXPECT_EQ(w.Label16(99).BackColor(), ui::Rgb(0, 0, 255));
  EXPECT_EQ(w.Label16(33).ForeColor(), ui::Rgb(255, 255, 255));
  // The first step of the clock puts the cells back to their plain colours, and the second, below,
  // lights them again.
  backend.Advance(1800);
  EXPECT_EQ(w.Label16(28).BackColor(), ui::Rgb(243, 239, 226));
  EXPECT_EQ(w.Label16(99).BackColor(), ui::Rgb(243, 239, 226));
  EXPECT_EQ(w.Label16(99).ForeColor(), ui::Rgb(0, 0, 0));
  backend.Advance(1800);
  EXPECT_EQ(w.Label16(30).BackColor(), ui::Rgb(255, 0, 0));
}

// ---- the organic-scavenger column of a new plant ----

struct ScavengerCase {
  const char* Name;
  bool Metric;
  // Volume in m3 or ft3 depending on Metric. A NaOH level of 0 means regeneration with plain
  // brine, and the caustic cells 120, 122 and 124 then stay empty.
  double Volume, NaOH;
  std::map<int, std::string> Cells;
};

class ScavengerColumn : public ExistingPerformance, public ::testing::WithParamInterface<ScavengerCase> {};

TEST_P(ScavengerColumn, FillsFromTheScavengerDesign) {
  const ScavengerCase& c = GetParam();
  Metric(c.Metric);
  // Replaces the fixture's 52.5, so the service-flow check that Next runs has no flow to hold
  // against a limit and the test stays with the scavenger column.
  stores.WriteRegenValue(R::GrossFlowRate, 0);
  state.RunState.DesignType = core::design_type::NewPlant;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  Layouts(2, 2);
  Model(slots.Scavenger, "OrvN7scav");
  design::ScavengerDesign& d = records.ScavengerDesign;
  // Display and chemicals use different volumes: 2.01 m3 is shown as 2,025 litres, but the brine
  // is 100 x 2.01 = 201 kg on the exact volume.
  d.ResinVolume = c.Volume;
  d.ServiceFlow = c.Metric ? 50 : 220;
  d.NetThroughput = c.Metric ? 1200 : 316800;
  // Subtracted from the throughput before the run time is formed: (1,200 - 20) / 50 = 23.6 h. In
  // US units the flow is per minute, hence (316,800 - 5,280) / 220 / 60 = 23.6 h.
  d.RegenWater = c.Metric ? 20 : 5280;
  d.OrganicLoading = 2.4;
  d.NaClLevel = 100;
  d.NaOHLevel = c.NaOH;
  Next();
  for (const auto& [cell, text] : c.Cells) EXPECT_EQ(w.Cell(cell), text) << "cell " << cell;
  EXPECT_EQ(w.NameRes(0).Caption(), "Tarvon");
  EXPECT_FALSE(w.NameRes(12).Caption().empty());
  EXPECT_TRUE(w.Frame1.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ScavengerColumn,
    ::testing::Values(ScavengerCase{"MetricBrineAndCaustic",
                                    true,
                                    2.01,
                                    10,
                                    {{128, "2,025"},
                                     {110, "50.0"},
                                     {111, "1,180"},
                                     {112, "50.0"},
                                     {113, "1,200"},
                                     {114, "23.6"},
                                     {117, "Chloride"},
                                     {118, "2.40"},
                                     {121, "NaCl"},
                                     {123, "100"},
                                     {125, "201"},
                                     {120, "NaOH"},
                                     {122, "10.0"},
                                     {124, "20.1"},
                                     {127, "Co-Current"},
                                     {115, ""},
                                     {116, ""},
                                     {119, ""},
                                     {126, ""}}},
                      ScavengerCase{"MetricPlainBrineBelow1000Litres",
                                    true,
                                    0.8,
                                    0,
                                    {{128, "800"}, {125, "80.0"}, {120, ""}, {122, ""}, {124, ""}}},
                      // US units: gallons over gpm over 60 give hours; no rounding of the ft3.
                      ScavengerCase{
                          "UsUnits", false, 60, 0, {{128, "60"}, {111, "311,520"}, {114, "23.6"}, {118, "0.50"}}}),
    [](const ::testing::TestParamInfo<ScavengerCase>& p) { return std::string(p.param.Name); });

// The scavenger is chosen, has a resin and a volume, and still nothing may appear: the design
// type, Retrofit from the fixture, decides before the scavenger's position does.
TEST_F(ExistingPerformance, ExistingPlantLeavesTheScavengerColumnEmpty) {
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  Model(slots.Scavenger, "OrvN7scav");
  records.ScavengerDesign.ResinVolume = 2;
  Layouts(2, 2);
  Next();
  EXPECT_EQ(w.Cell(128), "");
  EXPECT_EQ(w.NameRes(0).Caption(), "");
}

// ---- the service-flow check ----

struct FlowCase {
  const char* Name;
  std::int16_t DesignType, Process;
  int Cation, Anion;
  double SacVolume;  // m3; the others are large
  double WbaVolume;  // 0: a little above the limit
  std::map<std::int16_t, std::int16_t> Flags;
};

class ServiceFlowCheck : public ExistingPerformance, public ::testing::WithParamInterface<FlowCase> {};

// Q is 90 m3/h; the SAC limit decides whether a SAC volume passes.
TEST_P(ServiceFlowCheck, SetsTheFlagOfEachExchangerAboveItsLimit) {
  const FlowCase& c = GetParam();
  state.RunState.DesignType = c.DesignType;
  state.RunState.ProcessCode = c.Process;
  Layouts(c.Cation, c.Anion);
  // The limits come from the resin models themselves, so the volumes below stay at or just above
  // the limit if the resin data change.
  const double sacLimit = slots.Sac.Get<resins::SacResinModel>().f_BvHmax();
  const double wbaLimit = slots.Wba.Get<resins::WbaResinModel>().f_BvHmax();
  const double q = 90;
  stores.WriteRegenValue(R::GrossFlowRate, q);
  const double sac = c.SacVolume > 0 ? c.SacVolume : q / sacLimit;  // 0: at the limit
  // A volume 5 % too small raises the specific flow to 1 / 0.95, about 1.05 times the limit.
  const double wba = c.WbaVolume > 0 ? c.WbaVolume : q / wbaLimit * 0.95;
  // The volumes go to the store and, below, to the evaluation records too, because the check reads
  // the store for a new plant and the records for an existing one. WAC and SBA get 100 m3, which
  // is 0.9 BV/h and far from a limit.
  for (auto [record, value] : {std::pair{R::SacResinVolume, sac},
                               {R::WbaResinVolume, wba},
                               {R::WacResinVolume, 100.0},
                               {R::SbaResinVolume, 100.0}}) {
    stores.WriteRegenValue(record, value);
  }
  records.ResinVolumesRvp.SacVolume = sac;
  records.ResinVolumesRvp.WbaVolume = wba;
  records.ResinVolumesRvp.WacVolume = records.ResinVolumesRvp.SbaVolume = 100;
  int shown = 0;
  // Counts the reminder and closes it at once, so that an unexpected modal window fails the test
  // through the counter and does not hold it up.
  backend.WhenModal("Frm_WarNingReMinder", [&] {
    ++shown;
    ui.FindForm("Frm_WarNingReMinder")->Hide();
  });
  design.PerformanceFill().CheckBvPerHour();
  // Walks the flow-rate flags as one range, which relies on their numbers being consecutive from
  // WAC to mixed bed.
  for (std::int16_t flag = W::WacFlowRateHigh; flag <= W::MbFlowRateHigh; ++flag) {
    const auto it = c.Flags.find(flag);
    EXPECT_EQ(stores.ReadWarnFlag(flag), it == c.Flags.end() ? 0 : it->second) << "flag " << flag;
  }
  EXPECT_EQ(shown, 0);  // the check itself shows nothing
}

INSTANTIATE_TEST_SUITE_P(Limits, ServiceFlowCheck,
                         ::testing::Values(
                             // Equal to the limit is not above it; a smaller volume is.
                             FlowCase{"NewSacAtTheLimit", 1, 1, 2, 1, 0, 100, {}},
                             FlowCase{"NewWbaAboveTheLimit", 1, 1, 2, 1, 100, 0, {{W::WbaFlowRateHigh, 1}}},
                             // Boron removal: no WBA test for a new plant, one for an existing plant.
                             FlowCase{"NewBoronNoWbaTest", 1, 15, 2, 1, 100, 0, {}},
                             FlowCase{"ExistingBoronWbaTested", 3, 15, 2, 1, 100, 0, {{W::WbaFlowRateHigh, 1}}},
                             // Condensate polishing: never a flag.
                             FlowCase{"CondensateNeverFlags", 1, 6, 2, 1, 0.01, 0.01, {}},
                             // Existing process 5 with a train: neither WAC nor SAC is tested.
                             FlowCase{"ExistingDealkSofteningTrain", 3, 5, 3, 1, 0.01, 100, {}},
                             FlowCase{"ExistingTrainSacTested", 3, 1, 3, 1, 0.01, 100, {{W::SacFlowRateHigh, 2}}}),
                         [](const ::testing::TestParamInfo<FlowCase>& p) { return std::string(p.param.Name); });

// With 99 % of the volume needed, the flow is only about 1 % over the limit and the flag is
// already set. The SAC flag takes the value 2, where the WBA flag takes 1.
TEST_F(ExistingPerformance, NewSacSlightlyAboveTheLimitSetsFlagTwo) {
  state.RunState.DesignType = core::design_type::NewPlant;
  Layouts(2, 2);
  const double limit = slots.Sac.Get<resins::SacResinModel>().f_BvHmax();
  stores.WriteRegenValue(R::GrossFlowRate, 90);
  stores.WriteRegenValue(R::SacResinVolume, 90 / limit * 0.99);
  stores.WriteRegenValue(R::SbaResinVolume, 100);
  design.PerformanceFill().CheckBvPerHour();
  EXPECT_EQ(stores.ReadWarnFlag(W::SacFlowRateHigh), 2);
  EXPECT_EQ(stores.ReadWarnFlag(W::SbaFlowRateHigh), 0);
}

// The overview's Next runs the check and the process-design warnings show its text.
TEST_F(ExistingPerformance, NextShowsTheFlowRateWarning) {
  Layouts(2, 1);
  records.ResinVolumesRvp.WbaVolume = 0.5;  // 52.5 m3/h over 0.5 m3: 105 BV/h
  std::string text;
  // The caption is read while the window is open, then OK is clicked so that Next can go on and
  // show the results.
  backend.WhenModal("Frm_WarNingReMinder", [&] {
    text = reminder.LblWarning.Caption();
    reminder.CmdOK.UserClick();
  });
  Next();
  EXPECT_EQ(stores.ReadWarnFlag(W::WbaFlowRateHigh), 1);
  // The limit stands between the two fragments and depends on the resin, so only the fixed text
  // around it is compared.
  EXPECT_EQ(text.rfind("Specific flow rate through WBA above ", 0), 0u) << text;
  EXPECT_NE(text.find(" Bv/h !"), std::string::npos) << text;
  EXPECT_TRUE(w.Visible());
}

// ---- fine tuning of the resin volumes ----

struct PerformanceTuning : ExistingPerformance {
  int reruns = 0;
  PerformanceTuning() {
    state.RunState.DesignType = core::design_type::NewPlant;
    Layouts(3, 3);
    const std::pair<std::int16_t, double> regen[] = {{R::WacResinVolume, 2.0},
                                                     {R::SacResinVolume, 1.25},
                                                     {R::WbaResinVolume, 1.6},
                                                     {R::SbaResinVolume, 2.4},
                                                     {R::GrossFlowRate, 10}};
    for (auto [record, value] : regen) stores.WriteRegenValue(record, value);
    shell.SetCommand("Mnu_popup_ChangeParam", [this] { ++reruns; });
  }
  // The navigation window's request, then the window's activation.
  void Open() {
    // The window has to be loaded and hidden first: the "V" in LblStatus is the request, and it is
    // the following Show that acts on it.
    Next();
    w.Hide();
    w.LblStatus.SetCaption("V");
    w.Show();
  }
  // In metric units the tuned volumes are stored in litres, unlike the resin volumes in the store,
  // which are in m3; in US units they are in ft3.
  double Record(std::int16_t r) { return stores.ReadCustomValue(r); }
};

TEST_F(PerformanceTuning, TypingShowsTheFactorAndCalcWritesTheRoundedVolumes) {
  Layouts(2, 2);
  Open();
  ASSERT_TRUE(w.FrCustVol.Visible());
  EXPECT_FALSE(w.FrGoSet.Visible());
  w.Text1(1).SetText("1500");
  EXPECT_EQ(w.LblCustFactor(1).Caption(), "1.20");  // over 1,250 litres
  EXPECT_TRUE(w.FrGoSet.Visible());
  // The last text before Calc counts. 1,510 is rounded up to the next 25 litres, so 1,525 is
  // stored and displayed.
  w.Text1(1).SetText("1510");
  w.Text1(3).SetText("1");    // keeps the current volume
  w.Text1(2).SetText("-40");  // refused: 0
  w.Text1(0).SetText("abc");  // not a number: 0
  w.ChkKeepHOH.SetValue(1);
  w.CmdCalc.UserClick();
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(Record(C::TuneSacVolume), 1525);
  EXPECT_EQ(Record(C::TuneSbaVolume), 2400);
  EXPECT_EQ(Record(C::TuneWbaVolume), 0);
  EXPECT_EQ(Record(C::TuneWacVolume), 0);
  EXPECT_EQ(Record(C::KeepChemicalAmounts), 1);
  EXPECT_EQ(state.CustomEdit.Design, core::FlagTrue);
  EXPECT_EQ(w.Cell(1), "1,525");
  EXPECT_TRUE(w.CmdReset.Visible());
}

// The trains are designed on both volumes once one is tuned: the untouched one keeps its volume.
TEST_F(PerformanceTuning, TrainKeepsTheVolumeOfTheUntouchedPart) {
  // Only the SAC of the cation train is typed. The WAC record must nevertheless receive its
  // current 2,000 litres, because a 0 there would stand for an untuned volume.
  Open();
  w.Text1(1).SetText("1510");
  w.CmdCalc.UserClick();
  EXPECT_EQ(Record(C::TuneSacVolume), 1525);
  EXPECT_EQ(Record(C::TuneWacVolume), 2000);
  EXPECT_EQ(Record(C::TuneWbaVolume), 0);  // the anion train was not tuned
  EXPECT_EQ(Record(C::TuneSbaVolume), 0);
  EXPECT_EQ(w.Cell(0), "2,000");
}

// The 25-litre steps do not apply in US units: 52.4 ft3 is stored as 52.
TEST_F(PerformanceTuning, UsVolumesAreWholeCubicFeet) {
  Metric(false);
  // Lowers the flow to 1 gpm because the fixture's volumes now count as ft3, with the smallest
  // only 1.25 ft3.
  stores.WriteRegenValue(R::GrossFlowRate, 1);
  stores.WriteRegenValue(R::SbaResinVolume, 50);
  Open();
  w.Text1(3).SetText("52.4");
  w.CmdCalc.UserClick();
  EXPECT_EQ(Record(C::TuneSbaVolume), 52);
}

TEST_F(PerformanceTuning, UndoAnsweredNoChangesNothingYesClearsTheVolumes) {
  // Stands for a design tuned earlier: both the stored volume and the Design flag are set before
  // the window loads.
  stores.WriteCustomValue(C::TuneSacVolume, 1525);
  state.CustomEdit.Design = core::FlagTrue;
  Next();
  ASSERT_TRUE(w.CmdReset.Visible());  // a tuned design offers UNDO on load
  // The answer must be queued before the click, which asks for confirmation. After No there is no
  // rerun and the tuned volume stays.
  backend.AnswerMessageBox(ui::mb::No);
  w.CmdReset.UserClick();
  EXPECT_EQ(reruns, 0);
  EXPECT_EQ(Record(C::TuneSacVolume), 1525);
  w.Text1(1).SetText("1800");  // a typed box does not survive UNDO
  backend.AnswerMessageBox(ui::mb::Yes);
  w.CmdReset.UserClick();
  // Yes triggers exactly one rerun, and by then the tuned volumes and both edit flags must be
  // cleared, so that the new run starts from the untuned design.
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(Record(C::TuneSacVolume), 0);
  EXPECT_EQ(state.CustomEdit.Design, core::FlagFalse);
  EXPECT_EQ(state.CustomEdit.Pending, core::FlagFalse);
}

TEST_F(PerformanceTuning, CancelHidesBothFramesAndEmptiesTheBoxes) {
  Open();
  w.Text1(1).SetText("1500");
  // Set by hand because typing alone does not run Calc. Cancel has to take the flag back, or the
  // design would still count as tuned.
  state.CustomEdit.Design = core::FlagTrue;
  w.CmdCust.UserClick();
  EXPECT_FALSE(w.FrCustVol.Visible());
  EXPECT_FALSE(w.FrGoSet.Visible());  // emptying the boxes is not an edit
  EXPECT_EQ(w.Text1(1).Text(), "");
  EXPECT_EQ(w.LblCustFactor(1).Caption(), "");
  EXPECT_EQ(state.CustomEdit.Design, core::FlagFalse);
}

// The evaluation of existing plants runs on the installed volumes: tuning is not offered there.
TEST_F(PerformanceTuning, ExistingPlantsAreNotOfferedTuning) {
  // Undoes the new-plant setting of the fixture while leaving the Design flag on, so the design
  // type alone must keep the frames closed.
  state.RunState.DesignType = core::design_type::Retrofit;
  state.CustomEdit.Design = core::FlagTrue;
  Open();
  EXPECT_FALSE(w.FrCustVol.Visible());
  EXPECT_FALSE(w.FrGoSet.Visible());
  EXPECT_FALSE(services.Navigation.at(core::nav::FineTuneVolumes));
  // Even with a volume typed and Calc pressed, nothing may be stored or rerun.
  w.Text1(1).SetText("1500");
  w.CmdCalc.Press();
  EXPECT_EQ(reruns, 0);
  EXPECT_EQ(Record(C::TuneSacVolume), 0);
}

// The first activation uses up the request. The second Show comes without a new "V" and must leave
// the frame closed, or it would reopen each time the window is activated.
TEST_F(PerformanceTuning, TheRequestOpensTheFrameOnce) {
  Open();
  EXPECT_TRUE(w.FrCustVol.Visible());
  w.FrCustVol.SetVisible(false);
  w.Hide();
  w.Show();
  EXPECT_FALSE(w.FrCustVol.Visible());
}

// The text combines the concentration with both temperatures as stored; 35°C and 95°F are the same
// temperature.
TEST_F(PerformanceTuning, CausticCellShowsTheRegenerantInformation) {
  state.RegenInput.NaohConc = 4;
  state.RegenInput.RegenTempC = 35;
  state.RegenInput.RegenTempF = 95;
  Next();
  w.Label16(57).UserClick();
  ASSERT_TRUE(info.Visible());
  EXPECT_EQ(info.Label1(3).Caption(), "NaOH 4% w/w  at 35°C (95°F)");
  // Closed by hand so that the last check proves the second click opens nothing. With a WBA alone,
  // cell 57 has no caustic information to show.
  info.Hide();
  state.PlantConfig.AnionLayout = 1;
  w.Label16(57).UserClick();
  EXPECT_FALSE(info.Visible());
}

TEST_F(PerformanceTuning, NextHandsOverToTheMechanicalResults) {
  // Creates empty files under the picture names, because the buttons are expected to refer to
  // files in this folder once the window has loaded.
  for (const char* name : {Frm_ResultDesiGn::kBackPicture, Frm_ResultDesiGn::kNextPicture}) {
    std::ofstream(folder.Path() / name);
  }
  Next();
  w.CmdNext.UserClick();  // nothing registered yet: the window stays
  EXPECT_TRUE(w.Visible());
  int mechanical = 0;
  // Once the command exists, the same click calls it once and hides the results window; before
  // that, the user would have been left without any window.
  shell.SetCommand("Results.ShowMechanicalResults", [&] { ++mechanical; });
  w.CmdNext.UserClick();
  EXPECT_EQ(mechanical, 1);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.CmdNext.Style(), 1);
  EXPECT_NE(w.CmdNext.Picture().find(Frm_ResultDesiGn::kNextPicture), std::string::npos);
  EXPECT_NE(w.CmdBack.Picture().find(Frm_ResultDesiGn::kBackPicture), std::string::npos);
}

}  // namespace
}  // namespace plz::results::test
