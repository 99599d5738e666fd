/*
 * Checks how CalcWasteComposition turns a WasteInputs into ion loads in grams, a low and a high
 * waste volume, and the concentration of each load in both. The process code, the column layouts
 * and the scavenger position decide which calculation runs, so a test sets these first and then
 * the figures that calculation needs. FormatWasteComposition takes the result together with the
 * same inputs and writes the text cells. The meaning of a row index depends on the calculation:
 * calcium is row 1 for demineralisation and row 2 for a single line. No state is shared between
 * tests.
 */
#include <gtest/gtest.h>

#include "core/Codes.h"
#include "design/Modcalc_WasTe.h"

namespace plz::design::test {
namespace {

namespace p = core::process;

// Works on a copy, so the caller has to assign the result. Volumes already in the inputs are not
// converted: set them after this call, as multiples of WaterVolume.
WasteInputs Us(WasteInputs in) {
  in.Metric = false;
  in.WaterVolume = 264;
  in.KiloUs = 1000;
  return in;
}

// Demineralisation: one feed ion of 1 unit and 1 m3 of throughput gives its factor in grams.
TEST(WasteComposition, IonFactorsInBothUnits) {
  struct Case {
    bool metric;
    double calcium;
  };
  for (const Case& c : {Case{true, 20}, Case{false, 6.85}}) {
    WasteInputs in;
    in.ProcessCode = p::Demineralisation;
    in.Feed.Calcium = 1;
    if (!c.metric) in = Us(in);
    in.CationThroughput = in.WaterVolume;  // 1 m3 as displayed
    // The flow sheet volume gives the low fraction and the total gives the high one, so the same
    // load is half as concentrated in the high fraction: 20 g is 20 in 1 m3 and 10 in 2 m3.
    in.FlowSheetVolume[3] = in.WaterVolume;
    in.TotalWaterVolume = 2 * in.WaterVolume;
    const WasteComposition w = CalcWasteComposition(in);
    ASSERT_TRUE(w.Written);
    EXPECT_NEAR(w.CalciumLoad, c.calcium, 1e-12);
    EXPECT_NEAR(w.LowVolume, 1, 1e-12);
    EXPECT_NEAR(w.HighVolume, 2, 1e-12);
    EXPECT_NEAR(w.Low[1], c.calcium, 1e-12);
    EXPECT_NEAR(w.High[1], c.calcium / 2, 1e-12);
  }
}

TEST(WasteComposition, ExcessesNetEachOther) {
  struct Case {
    double acid, alkalinity, freeAcid, freeAlkalinity;
  };
  // The smaller excess is used up by the larger: acid 5 against alkalinity 3 leaves 2 of acid and
  // no alkalinity. Equal amounts leave neither.
  const Case cases[] = {{5, 3, 2, 0}, {3, 5, 0, 2}, {4, 4, 0, 0}};
  for (const Case& c : cases) {
    WasteInputs in;
    in.ProcessCode = p::Demineralisation;
    in.ExcessAcid = c.acid;
    in.ExcessAlkalinity = c.alkalinity;
    const WasteComposition w = CalcWasteComposition(in);
    EXPECT_EQ(w.FreeAcid, c.freeAcid);
    EXPECT_EQ(w.FreeAlkalinity, c.freeAlkalinity);
  }
}

TEST(WasteComposition, RegenerantIonsFollowTheAcid) {
  WasteInputs in;
  in.ProcessCode = p::Demineralisation;
  // Amounts are in kg and loads in g: 36.5 kg of HCl is 1000 mol and brings 35500 g of chloride,
  // and 40 kg of NaOH brings 23000 g of sodium.
  in.AcidAmount = 36.5;
  in.CausticAmount = 40;
  const WasteComposition hcl = CalcWasteComposition(in);
  EXPECT_NEAR(hcl.ChlorideLoad, 35500, 1e-9);
  EXPECT_EQ(hcl.SulfateLoad, 0);
  EXPECT_NEAR(hcl.SodiumLoad, 23000, 1e-9);
  in.AcidType = 2;
  in.AcidAmount = 98;
  const WasteComposition sulfuric = CalcWasteComposition(in);
  EXPECT_NEAR(sulfuric.SulfateLoad, 96000, 1e-9);
  EXPECT_EQ(sulfuric.ChlorideLoad, 0);
}

TEST(WasteComposition, CellPatterns) {
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  WasteInputs in;
  in.ProcessCode = p::Demineralisation;
  // 99.96 shows the rounding: one decimal gives 100.0 in the low column, while the high column has
  // no decimals.
  in.FlowSheetVolume[3] = 99.96;
  in.TotalWaterVolume = 100;
  WasteComposition w = CalcWasteComposition(in);
  WasteCells cells = FormatWasteComposition(w, in, seps);
  EXPECT_EQ(cells.Low[0], "100.0");
  EXPECT_EQ(cells.High[0], "100");
  EXPECT_EQ(cells.Low[8], "0.0");
  EXPECT_EQ(cells.High[8], "0");
  // US: 1 kilograin of free acid in 1000 gallons.
  in = Us(WasteInputs{});
  in.ProcessCode = p::Demineralisation;
  in.FlowSheetVolume[3] = 1000;
  in.TotalWaterVolume = 1000;
  in.ExcessAcid = 1;
  w = CalcWasteComposition(in);
  cells = FormatWasteComposition(w, in, seps);
  EXPECT_EQ(cells.Low[8], "1.0");
  EXPECT_EQ(cells.High[8], "1");
  // A zero fraction leaves its concentrations empty.
  in = WasteInputs{};
  in.ProcessCode = p::Demineralisation;
  w = CalcWasteComposition(in);
  cells = FormatWasteComposition(w, in, seps);
  // With no volume to divide by, the cell is blank. That differs from the 0.0 above, which is a
  // true zero concentration in an existing volume.
  EXPECT_EQ(cells.Low[1], "");
  EXPECT_EQ(cells.High[5], "");
}

// WAC dealkalisation per m3 of throughput, hydrochloric acid.
TEST(WasteComposition, WacDealkalisationSalts) {
  struct Case {
    double ca, mg, alk, caSalt, mgSalt, naSalt;
    bool naEmpty;
  };
  // Alkalinity limits the hardness taken up. In the first row 2 of alkalinity is split 2:1 over
  // calcium and magnesium, so calcium gets 1.333 x 55.5 = 74 g. In the second, hardness 2 leaves 1
  // of alkalinity to sodium, 58.5 g as NaCl.
  const Case cases[] = {
      {2, 1, 2, 2 * 2.0 / 3 * 55.5, 2 * 1.0 / 3 * 47.65, 0, true},  // hardness above alkalinity
      {1.5, 0.5, 3, 1.5 * 55.5, 0.5 * 47.65, 58.5, false},          // sodium alkalinity left
      {2, 1, 3, 2 * 55.5, 47.65, 0, true},                          // equal: all hardness, no sodium
  };
  for (const Case& c : cases) {
    WasteInputs in;
    in.ProcessCode = p::DealkalisationWac;
    in.Feed.Calcium = c.ca;
    in.Feed.Magnesium = c.mg;
    in.Feed.MAlkalinity = c.alk;
    in.LineThroughput = 1;
    in.LineTotalVolume = 10;
    // The four unit steps account for the gap between the total of 10 and the low volume of 6; the
    // high volume of 8 leaves out two of them.
    in.LineStepVolume = {1, 1, 0, 0, 0, 0, 1, 1};
    const WasteComposition w = CalcWasteComposition(in);
    SCOPED_TRACE(c.alk);
    ASSERT_TRUE(w.SingleLine);
    EXPECT_NEAR(w.HighVolume, 8, 1e-12);
    EXPECT_NEAR(w.LowVolume, 6, 1e-12);
    EXPECT_NEAR(w.CalciumLoad, c.caSalt, 1e-9);
    EXPECT_NEAR(w.MagnesiumLoad, c.mgSalt, 1e-9);
    EXPECT_NEAR(w.SodiumLoad, c.naSalt, 1e-9);
    // The sodium cell is flagged empty when no sodium is left, although the volume is not zero.
    EXPECT_EQ(w.LowEmpty[1], c.naEmpty);
    EXPECT_NEAR(w.Low[2], c.caSalt / 6, 1e-9);
    EXPECT_EQ(w.SaltName[4], "HCl");
  }
}

TEST(WasteComposition, NitrateBicarbonateShare) {
  WasteInputs in;
  in.ProcessCode = p::NitrateRemoval;
  in.Feed.MAlkalinity = 2;
  in.LineThroughput = 1;
  in.LineTotalVolume = 1;
  // 8 % of the alkalinity counts, weighed as sodium bicarbonate at 84 g/mol: 13.44 g.
  EXPECT_NEAR(CalcWasteComposition(in).BicarbonateLoad, 2 * 0.08 * 84, 1e-9);
  in.Feed.MAlkalinity = 0;
  EXPECT_EQ(CalcWasteComposition(in).BicarbonateLoad, 0);
}

TEST(WasteComposition, ScavengerSulfateCappedByCapacity) {
  WasteInputs in;
  in.ProcessCode = p::Demineralisation;
  in.ScavengerPos = core::scavenger::InFront;
  in.Feed.Sulfate = 2;
  in.ScavThroughput = 1000;   // 2000 eq of sulfate
  in.ScavVolumeShown = 1000;  // litres: 1 m3
  in.ScavTotalCapacity = 1500;
  in.ScavNaclAmount = 200;
  in.ScavBrineVolume = 2;
  in.ScavDisplacementVolume = 1;
  in.ScavRinseVolume = 3;
  const WasteComposition w = CalcWasteComposition(in);
  ASSERT_TRUE(w.Scavenger);
  // The 2000 eq offered exceed the capacity, so 1500 eq leave as sodium sulfate at 71 g/eq. The
  // 200 kg of salt lose those same 1500 eq, which leaves 112250 g of NaCl.
  EXPECT_NEAR(w.SulfateLoad, 1500 * 71, 1e-9);
  EXPECT_NEAR(w.SodiumLoad, (200 * 1000 / 58.5 - 1500) * 58.5, 1e-6);
  // Brine and displacement, 2 + 1, make the low volume; the rinse of 3 is added for the high one.
  EXPECT_NEAR(w.Low[10], 3, 1e-12);
  EXPECT_NEAR(w.High[10], 6, 1e-12);
}

// Polishing waste: rows 2 to 8 are the low volume, 2 to 12 the high volume; one throughput for
// every ion; the excess is free caustic only when the balance left more caustic in a new design.
TEST(WasteComposition, PolishingWasteFromItsFlowSheet) {
  struct Case {
    bool metric;
    std::int16_t acid;
    std::int16_t designType;
    double ca, na, cl, so4;  // g per regeneration
    bool freeCaustic;
    double excessCell;  // row 8 or 9, low volume
  };
  const double clAcid = 1000 * 35.5 / 36.5, so4Acid = 1000 * 96.0 / 98;
  // Calcium in the first row is 1 x 10 m3 x 20 = 200 g. Sodium adds the feed's 460 g to 1150 g
  // from 2 kg of NaOH.
  const Case cases[] = {
      {true, 0, 1, 200, 460 + 1150, 355 + clAcid, 0, true, 5 / 4.0},
      {true, 1, 1, 200, 460 + 1150, 355, so4Acid, true, 5 / 4.0},
      {true, 0, 3, 200, 460 + 1150, 355 + clAcid, 0, false, 5 / 4.0},
      {false, 0, 1, 68.5, 157.6 + 1150, 121.6 + clAcid, 0, true, 5 / (264 * 4 / 1000.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "metric " << c.metric << " acid " << c.acid << " type " << c.designType);
    WasteInputs in;
    in.ProcessCode = p::Demineralisation;
    in.CationLayout = in.AnionLayout = 9;
    in.AcidType = c.acid;
    in.DesignType = c.designType;
    if (!c.metric) in = Us(in);
    const double wv = in.WaterVolume;
    in.Feed.Calcium = 1;
    in.Feed.Sodium = 2;
    in.Feed.Chloride = 1;
    // Backwash rows and the scavenger rows do not count.
    in.PolishVolume[0] = in.PolishVolume[1] = 100 * wv;
    // The low volume is 1 + 1 + 2 = 4 m3; rows 9 and 12 add 3 + 1 to make 8.
    in.PolishVolume[2] = wv;
    in.PolishVolume[5] = wv;
    in.PolishVolume[8] = 2 * wv;
    in.PolishVolume[9] = 3 * wv;
    in.PolishVolume[12] = wv;
    in.PolishVolume[13] = in.PolishVolume[14] = 50 * wv;
    in.PolishThroughput = 10 * wv;
    in.PolishAcidAmount = 1;
    in.PolishCausticAmount = 2;
    in.PolishExcess = 5;
    in.BalanceExcessAcid = 1;
    in.BalanceExcessCaustic = 10;
    // The demineralisation figures are not read.
    in.CationThroughput = in.AnionThroughput = 1e6;
    // Figures this large would swamp the expected loads if they entered the sum.
    in.AcidAmount = in.CausticAmount = 1e6;
    const WasteComposition w = CalcWasteComposition(in);
    ASSERT_TRUE(w.Written);
    EXPECT_NEAR(w.LowVolume, 4, 1e-12);
    EXPECT_NEAR(w.HighVolume, 8, 1e-12);
    EXPECT_NEAR(w.CalciumLoad, c.ca, 1e-9);
    EXPECT_NEAR(w.SodiumLoad, c.na, 1e-9);
    EXPECT_NEAR(w.ChlorideLoad, c.cl, 1e-9);
    EXPECT_NEAR(w.SulfateLoad, c.so4, 1e-9);
    EXPECT_NEAR(w.Low[1], c.ca / 4, 1e-9);
    EXPECT_NEAR(w.High[1], c.ca / 8, 1e-9);
    EXPECT_NEAR(w.Low[0], 4 * wv, 1e-9);
    // Design type 3 reports the excess of 5 as free acid even though the balance holds 10 of
    // caustic against 1 of acid.
    EXPECT_EQ(w.FreeAlkalinity, c.freeCaustic ? 5 : 0);
    EXPECT_EQ(w.FreeAcid, c.freeCaustic ? 0 : 5);
    EXPECT_NEAR(w.Low[c.freeCaustic ? 9 : 8], c.excessCell, 1e-9);
    EXPECT_NEAR(w.Low[c.freeCaustic ? 8 : 9], 0, 1e-12);
  }
}

}  // namespace
}  // namespace plz::design::test
