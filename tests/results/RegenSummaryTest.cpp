/*
 * Feeds plant and chemical inputs plus a flow sheet of text cells through ComputeRegenSummary and
 * compares the summary's texts, units and captions. Inputs() and Sheet() give a common starting
 * point, each test changes the fields it is about, and Summarise() runs the calculation into a new
 * summary sheet. Computed amounts come back as text, so those that may carry floating-point
 * residue are parsed with std::stod and compared with a tolerance. FormatBalanceLabels is a
 * separate later step that turns the raw texts into what the window displays.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "results/RegenSummary.h"

namespace plz::results::test {
namespace {

namespace col = regen_col;
namespace rv = core::StoRegVa;

// Layouts, strengths, concentrations and equivalent weights that the expected figures below are
// worked out from. The unit flag is set before SetUnitFactors, which works on the same Units
// record. With metric false only the units change: the equivalent weights stay metric, so a US
// balance test must replace them.
RegenSummaryInputs Inputs(bool metric = true) {
  RegenSummaryInputs in;
  in.Units.Metric = core::ToFlag(metric);
  core::SetUnitFactors(in.Units);
  in.Plant.CationLayout = 3;
  in.Plant.AnionLayout = 3;
  in.Regen.AcidStrength = 350;
  in.Regen.NaohStrength = 500;
  in.Regen.HclConc = 30;
  in.Regen.NaohConc = 50;
  in.RecycleTime = 30;
  in.Balance.AcidEqWeight = 36.5;
  in.Balance.NaOHEqWeight = 40;
  return in;
}

// Durations of rows 0 to 9 (78 minutes without row 6) and 10 to 17 (140 without row 14).
RegenFlowSheetView Sheet() {
  RegenFlowSheetView v;
  // Position in the array is the row, so the blanks hold their places. All the cation texts add up
  // to 108, and the expected 78 shows that the 30 of row 6 is left out. The anion texts add up to
  // 160, less the 20 of row 14.
  const char* cation[] = {"5", "10", "", "20", "", "", "30", "8", "10", "25"};
  const char* anion[] = {"5", "10", "", "60", "20", "15", "10", "40"};
  for (int r = 0; r <= 9; ++r) v(r, col::Duration) = cation[r];
  for (int r = 0; r <= 7; ++r) v(10 + r, col::Duration) = anion[r];
  return v;
}

// Starts from an empty summary sheet. A test that needs earlier contents to survive a pass has to
// call ComputeRegenSummary itself.
RegenSummarySheet Summarise(const RegenSummaryInputs& in, const RegenFlowSheetView& sheet,
                            SummaryPass pass = SummaryPass::Computing) {
  RegenSummarySheet v;
  ComputeRegenSummary(in, sheet, pass, v);
  return v;
}

TEST(RegenSummary, TimesAndTotal) {
  struct Case {
    std::int16_t rinse, mode;
    double custom;
    const char *recycling, *total;
  };
  // Simultaneous regeneration takes the longer of the two times, sequential regeneration their
  // sum. The recycling time is added when the rinse mode is 1, and the result is rounded up to a
  // quarter of an hour and shown in hours: 218 becomes 225, or 3.75. The last case lands on 180
  // exactly and gains nothing.
  for (const Case& c : {
           Case{1, 0, 0, "30", "3"},     // simultaneous: 140 + 30 = 170 -> 180 minutes
           Case{0, 0, 0, "", "2.5"},     // 140 -> 150
           Case{0, 1, 0, "", "3.75"},    // one after the other: 78 + 140 = 218 -> 225
           Case{1, 1, 0, "30", "4.25"},  // and the recycling: 248 -> 255
           Case{1, 0, 40, "40", "3"},    // a custom recycling time: 180
       }) {
    SCOPED_TRACE(testing::Message() << "rinse " << c.rinse << " mode " << c.mode);
    RegenSummaryInputs in = Inputs();
    in.Regen.RinseMode = c.rinse;
    in.Regen.RegenMode = c.mode;
    in.CustomRecyclingTime = c.custom;
    const RegenSummarySheet v = Summarise(in, Sheet());
    EXPECT_EQ(v.Times[summary_time::CationTime], "78");
    EXPECT_EQ(v.Times[summary_time::AnionTime], "140");
    EXPECT_EQ(v.Times[summary_time::RecyclingTime], c.recycling);
    EXPECT_EQ(v.Times[summary_time::TotalTime], c.total);
  }
  // The rule of the summary window's own recomputation is the same one.
  EXPECT_EQ(TotalRegenMinutes(95, 120, 40, 0), 160);
  // Plain minutes without the quarter-hour rounding: 95 + 120 + 40 = 255 one after the other, and
  // the simultaneous 120 + 40 above stays 160.
  EXPECT_EQ(TotalRegenMinutes(95, 120, 40, 1), 255);
  EXPECT_EQ(TotalRegenMinutes(120, 120, 0, 0), 120);
}

TEST(RegenSummary, SecondCausticInjectionCounts) {
  RegenFlowSheetView sheet = Sheet();
  // Row 25 lies apart from the anion rows 10 to 17 but still counts: 140 + 30 = 170 minutes, and 4
  // + 2 = 6 of demineralised water.
  sheet(25, col::Duration) = "30";
  sheet(25, col::Volume) = "2";
  sheet(25, col::WaterKind) = "Demin";
  sheet(13, col::Volume) = "4";
  sheet(13, col::WaterKind) = "Demin";
  const RegenSummarySheet v = Summarise(Inputs(), sheet);
  EXPECT_EQ(v.Times[summary_time::AnionTime], "170");
  EXPECT_EQ(v.Times[summary_time::DeminWater], "6");
}

TEST(RegenSummary, WatersByKind) {
  RegenFlowSheetView sheet;
  const char* kinds[] = {"Raw", "Demin", "Decat", "Soft", "", "raw", "Raw"};
  for (int r = 0; r < 7; ++r) {
    sheet(r, col::WaterKind) = kinds[r];
    sheet(r, col::Volume) = "1.5";
  }
  sheet(20, col::WaterKind) = "Raw";  // rows 18 to 24 are not counted
  sheet(20, col::Volume) = "9";
  RegenSummaryInputs in = Inputs();
  in.Plant.CationRegenSys = 4;
  // This block water joins the raw water: two counted rows of 1.5 plus 2 give 5. The total is then
  // 5 + 1.5 + 1.5 = 8, so the soft water and the row without a kind add nothing to it.
  in.R[rv::BlockWaterVolumeCation] = 2;
  RegenSummarySheet v = Summarise(in, sheet);
  EXPECT_EQ(v.Times[summary_time::RawWater], "5");
  EXPECT_EQ(v.Times[summary_time::DeminWater], "1.5");
  EXPECT_EQ(v.Times[summary_time::DecatWater], "1.5");
  EXPECT_EQ(v.Times[summary_time::TotalWater], "8");
  EXPECT_EQ(v.Captions[summary_caption::RawWater], "Filtered Raw water (3)");
  EXPECT_TRUE(v.BlockNote);
  // With a scavenger the demineralised water is the line's whole regeneration water.
  in.Plant.ScavengerPos = core::scavenger::InFront;
  // Replaces the 1.5 summed from the rows instead of being added to it.
  in.R[rv::LineGrossAddition] = 12;
  sheet(22, col::Duration) = "40";
  sheet(22, col::Volume) = "3";
  v = Summarise(in, sheet);
  EXPECT_EQ(v.Times[summary_time::DeminWater], "12");
  EXPECT_EQ(v.Times[summary_time::ScavengerTime], "40");
  EXPECT_EQ(v.Times[summary_time::ScavengerWater], "3");
  EXPECT_EQ(v.Captions[summary_caption::DeminWater], "demineralized water (2)");
}

TEST(RegenSummary, BalanceAndNeutralisation) {
  RegenSummaryInputs in = Inputs();
  in.Plant.AcidType = 1;
  in.Regen.H2so4Conc = 96;
  in.Balance.AcidEqWeight = 49;
  // Amounts become equivalents by amount x 1000 / equivalent weight: 5.39 kg gives 110 eq, less
  // the salinity of 100 leaves 10 eq of excess acid.
  in.CationTrain.AcidAmount = 49 * 110 / 1000.0;  // 110 eq
  in.Balance.CationSalinity = 100;
  in.Balance.AnionSalinity = 90;
  in.Balance.ExcessCaustic = 30;
  in.AnionTrain.CausticAmount = 4.8;  // 120 eq
  in.ChemicalAmount = {"", "5.39", "", "", "4.8", ""};
  in.GrossFlowSac = "100.0";
  RegenSummarySheet v = Summarise(in, Sheet());
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::ExcessAcid]), 10, 1e-9);
  EXPECT_EQ(v.Balance[summary_balance::CausticUsed], "120");
  EXPECT_EQ(v.Balance[summary_balance::ExcessAlkalinity], "30");
  EXPECT_EQ(v.Balance[summary_balance::CausticToNeutralise], "0");  // -0.8 kg of caustic
  // The excess caustic of 30 eq outweighs the 10 eq of acid, so 20 eq remain: 20 x 49 / 1000 =
  // 0.98 kg of acid.
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::AcidToNeutralise]), 0.98, 1e-9);
  EXPECT_EQ(v.Captions[summary_caption::AcidToNeutralise], "H2SO4 amount to neutral");
  EXPECT_EQ(v.Captions[summary_caption::AcidConsumption], "H2SO4 consumption as 96 %");
  EXPECT_EQ(v.Captions[summary_caption::RecyclingTime], "Rinse recycling at 100.0 m3/h");
  EXPECT_EQ(v.BalanceUnits[8], "liters 96 %");
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::AcidConsumption]), 5.39 * 1000 / 350, 1e-9);
  // 4.8 kg of pure NaOH delivered at 50 % weighs 9.6 kg.
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::CausticConsumptionMass]), 4.8 / 0.5, 1e-9);
  // Caustic of 100 %: no solution volumes.
  in.Regen.NaohConc = 100;
  v = Summarise(in, Sheet());
  EXPECT_EQ(v.Balance[summary_balance::CausticToNeutraliseVolume], "");
  EXPECT_EQ(v.Balance[summary_balance::CausticConsumption], "");
  EXPECT_NE(v.Balance[summary_balance::CausticConsumptionMass], "");
}

// Excesses that differ only in the last digits of their texts leave nothing to neutralise: the
// window shows the amounts blank, not a residue as "0.0000"; a true small surplus still shows.
TEST(RegenSummary, BalancedExcessesLeaveNothingToNeutralise) {
  struct Case {
    double excessCaustic;  // eq; the excess acid is 10 eq
    const char *caustic, *causticVolume, *acid;
  };
  const Case cases[] = {{10.0000000000001, "", "", ""},
                        {9.9999999999999, "", "", ""},
                        {9.99, "0.0004", "0.0008", ""},
                        {10.01, "", "", "0.0004"}};
  // With 9.99 the acid is 0.01 eq ahead: 0.01 x 40 / 1000 = 0.0004 kg of caustic, or 0.0008 litres
  // at a strength of 500. With 10.01 the acid needed is 0.01 x 36.5 / 1000 = 0.000365, shown as
  // 0.0004.
  for (const Case& c : cases) {
    RegenSummaryInputs in = Inputs();
    in.Balance.AcidEqWeight = 36.5;
    in.Balance.NaOHEqWeight = 40;
    in.CationTrain.AcidAmount = 36.5 * 110 / 1000.0;  // 110 eq
    in.Balance.CationSalinity = 100;
    in.Balance.ExcessCaustic = c.excessCaustic;
    in.ChemicalAmount = {"", "4", "", "", "4.8", ""};
    RegenSummarySheet v = Summarise(in, Sheet());
    // The blanks are checked after formatting, because this step also turns a zero text into an
    // empty one.
    FormatBalanceLabels(v, in.Seps);
    EXPECT_EQ(v.Balance[summary_balance::CausticToNeutralise], c.caustic) << c.excessCaustic;
    EXPECT_EQ(v.Balance[summary_balance::CausticToNeutraliseVolume], c.causticVolume) << c.excessCaustic;
    EXPECT_EQ(v.Balance[summary_balance::AcidToNeutralise], c.acid) << c.excessCaustic;
  }
}

// US units: the balance in kilograins, the amounts in lb and the solutions in gallons.
TEST(RegenSummary, BalanceInUsUnits) {
  RegenSummaryInputs in = Inputs(false);
  in.Balance.AcidEqWeight = 0.1048;
  in.Balance.NaOHEqWeight = 0.1144;
  in.Balance.CationSalinity = 7200;  // grains as CaCO3
  in.Balance.ExcessCaustic = 1000;
  // 1.048 / 0.1048 = 10 kilograins. Less 7.2 of salinity this leaves 2.8 of excess acid, and less
  // the 1 of excess alkalinity 1.8 remain for caustic to neutralise.
  in.CationTrain.AcidAmount = 1.048;  // lb: 10 kilograins
  in.ChemicalAmount = {"", "100", "", "", "", ""};
  const RegenSummarySheet v = Summarise(in, Sheet());
  EXPECT_EQ(v.Balance[summary_balance::CationSalinity], "7.2");
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::AcidUsed]), 10, 1e-9);
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::ExcessAcid]), 2.8, 1e-9);
  EXPECT_EQ(v.Balance[summary_balance::ExcessAlkalinity], "1");
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::CausticToNeutralise]), 1.8 * 0.1144,
              1e-9);  // lb of caustic to neutralise
  // 100 lb of acid at 350 g/l: 0.4536 x 100 / 350 m3, in gallons.
  EXPECT_NEAR(std::stod(v.Balance[summary_balance::AcidConsumption]), 0.4536f * 100 / 350 * 264, 1e-3);
  EXPECT_EQ(v.BalanceUnits[7], "lbs 100%");
  EXPECT_EQ(v.ConsumptionUnits[1], "lbs");
}

TEST(RegenSummary, UnbalancedThroughputsOfAnExistingPlant) {
  struct Case {
    double wbaHours;
    bool shown;
  };
  // Against the 20 hours of the other interval, a difference of one hour is tolerated and one of
  // two hours raises the flag.
  for (const Case& c : {Case{21, false}, Case{22, true}}) {
    RegenSummaryInputs in = Inputs();
    in.DesignType = core::design_type::Evaluation;
    in.R[rv::SacRegenIntervalExisting] = 20;
    in.R[rv::WbaRegenIntervalExisting] = c.wbaHours;
    EXPECT_EQ(Summarise(in, Sheet()).Unbalanced, c.shown) << c.wbaHours;
  }
}

TEST(RegenSummary, PassesAndUsCaptions) {
  RegenSummaryInputs in = Inputs(false);
  RegenSummarySheet before;
  before.Times[summary_time::CationTime] = "12.0";
  // The earlier "12.0" shows whether a pass computes: Sheet() would give 78. The Loaded pass still
  // fills units, headings and captions, while both passes leave the time alone.
  RegenSummarySheet v = before;
  ComputeRegenSummary(in, Sheet(), SummaryPass::Loaded, v);
  EXPECT_EQ(v.Times[summary_time::CationTime], "12.0");  // nothing computed
  EXPECT_EQ(v.WaterUnits[0], "gals");
  EXPECT_EQ(v.BalanceUnits[0], "kgr.");
  EXPECT_EQ(v.BalanceUnits[6], "lbs 100%");
  EXPECT_TRUE(v.CaCO3Headings);
  EXPECT_EQ(v.Captions[summary_caption::RecyclingTime], "Rinse recycling at  gpm");
  v = before;
  ComputeRegenSummary(in, Sheet(), SummaryPass::Repeated, v);
  EXPECT_EQ(v.Times[summary_time::CationTime], "12.0");
  EXPECT_NE(v.Captions[summary_caption::CausticConsumption], "NaOH consumption as 30%");
}

TEST(RegenSummary, FormatBalanceLabels) {
  RegenSummarySheet v;
  // Smaller values get more decimals, from none at 1500 to four at 0.005. Zero and negative values
  // become blank.
  const char* in[] = {"1500", "75", "2.75", "12.5", "0.5", "0.05", "0.005", "0", "-3", ""};
  const char* out[] = {"1,500", "75.0", "2.75", "12.5", "0.50", "0.050", "0.0050", "", "", ""};
  for (int i = 0; i < 10; ++i) v.Times[i] = in[i];
  v.Balance[summary_balance::CationSalinity] = "abc";
  FormatBalanceLabels(v, core::SeparatorsFor('.'));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(v.Times[i], out[i]) << in[i];
  // Text that is not a number passes through unchanged.
  EXPECT_EQ(v.Balance[summary_balance::CationSalinity], "abc");
}

}  // namespace
}  // namespace plz::results::test
