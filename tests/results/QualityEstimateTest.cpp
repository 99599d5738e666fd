/*
 * Opens the water quality pop-up by clicking on the result overview and checks its text, colours
 * and size against expected figures. A test writes its inputs into the run state, design records,
 * regeneration store or resin models, calls Tank() or Sample(), then reads the captions through
 * Estimated() or the label arrays. Tank() gives the plant-outlet view and Sample() the view behind
 * the anion exchanger. Inputs must be in place before the click. Within a test they persist from
 * one table row to the next, so a row has to set again whatever an earlier one changed.
 */
#include <fstream>
#include <string>

#include "core/InputSections.h"
#include "core/StoreRecords.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "results/ResultsFixture.h"

namespace plz::results::test {
namespace {

// The constructor loads the resin models before NaLeak() runs, because the leak setters write
// through the typed model in the slot and need a model of that type there.
struct Quality : ResultsFixture {
  water::Frm_DIoutIX& q = quality;
  Quality() {
    Model(slots.Sac, "OrvK1CFR");
    Model(slots.Sba, "OrvN1CFR");
    Model(slots.Wba, "OrvB1");
    NaLeak(40);
  }
  void NaLeak(double v) { slots.Sac.As<resins::SacResinModel>()->NaLeak = v; }
  void SilicaLeak(double v) { slots.Sba.As<resins::SbaResinModel>()->LeakSBA = v; }
  // The requirement window's snapshot section: average conductivity and sodium.
  void Requirement(const std::string& conductivity, const std::string& sodium) {
    // Opening the stream truncates the file, so a second call replaces the earlier requirement.
    // The stream closes when the function returns, which puts the text on disk before a later
    // click reads it.
    std::ofstream f(folder.Path() / core::InputSections::SnapshotFileName);
    f << core::SectionKeyword(core::Section::WaterQual) << "\r\n" << conductivity << "\r\n";
    // The position carries the meaning: conductivity is the first line after the keyword and
    // sodium the ninth, with seven blank lines between. Changing the count would move the sodium
    // to another field.
    for (int i = 0; i < 7; ++i) f << "\r\n";
    f << sodium << "\r\n";
  }
  // The tank label belongs to the overview, so the overview is shown before the click. Whether the
  // pop-up opened is left to the caller, since some tests expect it to stay closed.
  void Tank() {
    windows.ShowResultOverview();
    overview.LblOutTank.UserClick();
  }
  void Sample() {
    windows.ShowResultOverview();
    overview.ImgSample.UserClick();
  }
  // Both views share one label array: cells 0 to 5 belong to the plant outlet and 6 to 13 to the
  // sample point.
  std::string Estimated(int i) { return q.Label4(i).Caption(); }
};

// The refusals come first, while the pop-up has never been loaded, so Loaded() can show that the
// click did nothing. The last click differs from the one before it just in savedResults, which
// pins the refusal on that flag.
TEST_F(Quality, TankOpensNothingForProcessesWithoutAnEstimate) {
  for (int process : {14, 4, 11, 12, 13, 16, 17}) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(process);
    Tank();
    EXPECT_FALSE(q.Loaded()) << process;
  }
  state.RunState.ProcessCode = 1;
  savedResults = true;
  Tank();
  EXPECT_FALSE(q.Loaded());
  savedResults = false;
  Tank();
  EXPECT_TRUE(q.IsShown());
  EXPECT_EQ(q.Height(), 2950);
  EXPECT_EQ(q.Caption(), "Plant outlet water quality (average)");
}

TEST_F(Quality, NitrateRemovalShowsOneRow) {
  state.RunState.ProcessCode = 8;
  state.PlantConfig.CationLayout = 0;
  // For this process the leak value of the SBA model is read as nitrate: 12.4 is rounded and shown
  // as the bound "<= 12".
  SilicaLeak(12.4);
  Tank();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(q.Caption(), " Outlet water quality");
  EXPECT_EQ(q.Height(), 1350);
  EXPECT_EQ(q.Label1(0).Caption(), "Outlet Nitrate level");
  EXPECT_EQ(q.Label2(0).Caption(), "mg/l");
  EXPECT_EQ(Estimated(0), "<= 12");
  EXPECT_FALSE(q.Label4(1).Visible());
}

TEST_F(Quality, WacAloneHardnessAlkalinityAndPh) {
  struct Case {
    bool Metric;
    int Process, Degasifier;
    double Ca, Mg, M, Param120, Endpoint;
    const char *Hardness, *Alkalinity, *Ph;
  };
  // Hardness is calcium plus magnesium less alkalinity: 3 + 1 - 2 = 2.00. In the second row 1 +
  // 0.5 - 3 is negative, so the 0.05 hardness leak is shown. Alkalinity is 5 % of the feed's: 0.05
  // x 3 = 0.15. The US row holds the same kind of figures times 2.92: 6 - 4 = 2 meq/l, at 50 ppm
  // CaCO3 each, gives 100.0, and 0.05 x 4 x 50 gives 10.0.
  const Case cases[] = {
      {true, 3, 3, 3, 1, 2, 1, 0, "2.00", "0.10", "ab. 4.5"},
      {true, 3, 0, 1, 0.5, 3, 1, 0, "0.05", "0.15", "ab. 5.5"},
      {true, 3, 0, 1, 0.5, 4, 1, 0, "0.05", "0.20", "ab. 5.5"},
      {true, 10, 3, 3, 1, 2, 1, 0, "2.00", "", "6.5"},
      {true, 3, 0, 3, 1, 2, 0, 0.05, "2.00", "0.10", "3.8"},
      {true, 3, 3, 3, 1, 2, 0, 0.05, "2.00", "0.10", "3.3"},
      {false, 3, 0, 2.92 * 6, 0, 2.92 * 4, 1, 0, "100.0", "10.0", "ab. 5.5"},
  };
  // Each row writes all its inputs, including the unit system, so no result depends on the row
  // before it.
  for (const Case& c : cases) {
    Metric(c.Metric);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.PlantConfig.CationLayout = 1;
    state.PlantConfig.AnionLayout = 0;
    state.PlantInput.DegasifierPos = static_cast<std::int16_t>(c.Degasifier);
    state.FeedWater.Calcium = c.Ca;
    state.FeedWater.Magnesium = c.Mg;
    state.FeedWater.MAlkalinity = c.M;
    state.TreatedWaterSpec.HardnessLeak = 0.05;
    records.WacDesign.Param120 = c.Param120;
    stores.WriteRegenValue(core::StoRegVa::WacEndpointValue, c.Endpoint);
    Tank();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(Estimated(3), c.Hardness) << c.Ca << " " << c.M;
    EXPECT_EQ(Estimated(4), c.Alkalinity);
    EXPECT_EQ(Estimated(2), c.Ph);
    EXPECT_EQ(q.Label3(0).Caption(), "");
    // The unit labels skip the pH row, so unit 2 belongs to row 3, the hardness.
    EXPECT_EQ(q.Label2(2).Caption(), c.Metric ? "meq/l" : "ppm CaCO3");
  }
}

// Feed silica of 12.6 appears rounded as "13" in the required column while its estimate stays
// blank. The feed pH goes to the estimated column instead, 7.43 as "7.4".
TEST_F(Quality, SofteningPutsTheFeedInTheRequiredColumn) {
  state.RunState.ProcessCode = 2;
  state.PlantConfig.AnionLayout = 0;
  Model(slots.Sac, "OrvK1soft");
  state.FeedWater.Silica = 12.6;
  state.FeedWater.Ph = 7.43;
  Tank();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(q.Label3(1).Caption(), "13");
  EXPECT_EQ(Estimated(1), "");
  EXPECT_EQ(Estimated(2), "7.4");
}

TEST_F(Quality, DemineralisationConductivitySodiumAndSilica) {
  struct Case {
    double Cation;
    bool Unlocked;
    double FeedSilica, Leak;
    const char *Conductivity, *Sodium, *Silica;
  };
  // While locked, a cation figure of 0.1 is raised to 0.25; unlocked it shows as 0.10, yet the
  // sodium stays at 0.024. The locked silica floor is 0.010 for a feed of 0.05 and 0.020 for 0.06.
  // A leak of 0.03 lies above the floor and is shown as it is.
  const Case cases[] = {
      {0.1, false, 0.05, 0.004, "0.25", "0.024", "0.010"},
      {0.1, true, 0.05, 0.004, "0.10", "0.024", "0.004"},
      {12.345, false, 0.06, 0.004, "12.3", "1.15", "0.020"},
      {9.876, false, 0.06, 0.03, "9.88", "0.922", "0.030"},
  };
  Requirement("0.5", "0.02");
  for (const Case& c : cases) {
    records.SacDesign.Conductivity = c.Cation;
    state.RunState.Unlocked = core::ToFlag(c.Unlocked);
    state.FeedWater.Silica = c.FeedSilica;
    SilicaLeak(c.Leak);
    Tank();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(Estimated(0), c.Conductivity) << c.Cation;
    EXPECT_EQ(Estimated(3), c.Sodium) << c.Cation;
    EXPECT_EQ(Estimated(1), c.Silica) << c.Cation;
    EXPECT_EQ(q.Label1(3).Caption(), "Outlet water Na");
    // The requirement comes from the snapshot of the requirement window.
    EXPECT_EQ(q.Label3(0).Caption(), "0.50");
    EXPECT_EQ(q.Label3(3).Caption(), "0.020");
    // 40 ug/l of NaOH at 40 g/mol is 1 umol/l, a pOH of 6 and so a pH of 8.0. It holds for every
    // row, whatever the conductivity.
    EXPECT_EQ(Estimated(2), "8.0");  // 40 ug/l of caustic leakage
  }
}

TEST_F(Quality, EstimatedCellsAreColouredAgainstTheRequirement) {
  records.SacDesign.Conductivity = 0.1;
  state.TreatedWaterSpec.AvgSilica = 0.02;
  SilicaLeak(0.01);
  struct Case {
    const char* Required;
    int Predict;
    ui::Colour Back;
    const char* RequiredShown;
  };
  // The cation figure of 0.1 gives an estimate of 0.25. That exceeds a requirement of 0.10, hence
  // red, and meets 0.50. With the PredictQuality flag set, the requirement is blank and the same
  // 0.10 no longer turns the cell red.
  const Case cases[] = {{"0.10", 0, ui::Rgb(255, 0, 0), "0.10"},
                        {"0.50", 0, ui::Rgb(128, 255, 255), "0.50"},
                        {"0.10", 1, ui::Rgb(128, 255, 255), ""}};
  for (const Case& c : cases) {
    Requirement(c.Required, "0.01");
    stores.WriteWarnFlag(core::StoWarn::PredictQuality, static_cast<std::int16_t>(c.Predict));
    Tank();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(q.Label3(0).Caption(), c.RequiredShown);
    EXPECT_EQ(q.Label4(0).BackColor(), c.Back) << c.Required;
    if (c.Back == ui::Rgb(255, 0, 0)) {
      EXPECT_EQ(q.Label4(0).ForeColor(), ui::Rgb(255, 255, 0));
    }
  }
}

TEST_F(Quality, WbaAlonePhAndSodium) {
  state.PlantConfig.AnionLayout = 1;
  records.SacDesign.Conductivity = 4.0;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSac;
  // More residual carbon dioxide means a lower pH. The value 10 is set again after the loop
  // because the last row leaves 100 behind, which would change the sodium.
  const std::pair<double, const char*> cases[] = {{10, "6.5"}, {1, "7.0"}, {100, "5.8"}};
  for (const auto& [co2, ph] : cases) {
    state.PlantInput.ResidualCo2 = co2;
    Tank();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(Estimated(2), ph) << co2;
  }
  state.PlantInput.ResidualCo2 = 10;
  Tank();
  EXPECT_EQ(Estimated(3), "0.079");  // the carbon dioxide accounts for about 3.60 uS/cm
}

TEST_F(Quality, PolishingWacOrSacConductivity) {
  struct Case {
    double Required, Cation;
    bool Unlocked;
    const char* Shown;
  };
  // The rows fit the cation figure divided by 1.2, then held up by the requirement: 0.6 / 1.2 =
  // 0.50, while 0.2 / 1.2 = 0.17 gives way to a required 0.30. With 0.1 required, 0.17 is raised
  // to 0.20 when locked and stays 0.17 when unlocked.
  const Case cases[] = {
      {0.3, 0.6, false, "0.50"}, {0.3, 0.2, false, "0.30"}, {0.1, 0.2, false, "0.20"}, {0.1, 0.2, true, "0.17"}};
  for (const Case& c : cases) {
    state.PlantConfig.PolishLayout = 4;
    state.TreatedWaterSpec.PolishConductivity = c.Required;
    records.SacDesign.Conductivity = c.Cation;
    state.RunState.Unlocked = core::ToFlag(c.Unlocked);
    Tank();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(Estimated(0), c.Shown) << c.Required << " " << c.Cation;
    EXPECT_EQ(Estimated(2), "6.0");
  }
}

TEST_F(Quality, OrganicsOfTheAnionLayoutInUse) {
  // Anion layout 2: only the single SBA holds organics back; a train record left from another
  // layout does not count.
  state.FeedWater.OrganicsPolar = 4;
  stores.WriteRegenValue(core::StoRegVa::SbaResinVolume, 2);    // 2000 litres
  stores.WriteRegenValue(core::StoRegVa::SbaThroughput, 1000);  // m3 per run
  records.SbaDesign.OrganicLoad = 1;                            // 2000 g held back
  // Were this record counted, 5 g/l on 2000 litres would hold back 10000 g, more than the 4000 g
  // fed, and the cell would show its bound instead of 2.00.
  records.AnionTrainDesign.SbaOrganicLoad = 5;
  Tank();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(Estimated(5), "2.00");  // (4 x 1000 - 2000) / 1000
  // An estimate at its lower bound reads as bounded.
  records.SbaDesign.OrganicLoad = 3;
  // Now 3 x 2000 = 6000 g could be held back from 4000 g fed. The balance is negative, so the
  // lower bound of 1.00 appears.
  Tank();
  EXPECT_EQ(Estimated(5), "<=1.00");
  // A feed without polar organics leaves the cell empty.
  state.FeedWater.OrganicsPolar = 0;
  overview.Unload();
  Tank();
  EXPECT_EQ(Estimated(5), "");
}

TEST_F(Quality, TankClickClosesAnOpenSheet) {
  records.SacDesign.VesselArea = 1;
  windows.ShowResultOverview();
  overview.ImgVessel(1).UserClick();
  // Without this check the later Loaded() test would also pass if the sheet had never opened.
  ASSERT_TRUE(sheet.IsShown());
  overview.LblOutTank.UserClick();
  EXPECT_FALSE(sheet.Loaded());
  EXPECT_TRUE(q.IsShown());
}

TEST_F(Quality, SamplePointGuards) {
  struct Case {
    int Process, Cation, Anion;
    bool Saved, Opens;
  };
  // The blocked rows cover saved results, a plant with anion layout 0, and layout codes of 9.
  const Case cases[] = {{1, 2, 2, false, true},
                        {1, 2, 2, true, false},
                        {3, 1, 0, false, false},
                        {1, 9, 9, false, false},
                        {7, 2, 2, false, true}};
  for (const Case& c : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Cation);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
    savedResults = c.Saved;
    // Closes the pop-up left by an earlier row; otherwise a refused click would still find it
    // shown.
    q.Unload();
    windows.ShowResultOverview();
    overview.ImgSample_Click();
    EXPECT_EQ(q.IsShown(), c.Opens) << c.Process << " " << c.Cation;
  }
}

TEST_F(Quality, SamplePointBehindTheSba) {
  struct Case {
    double Cation, Leak, FeedSilica;
    bool Unlocked;
    const char *Conductivity, *Silica, *EndSilica;
  };
  // Conductivity and average silica follow the same floors as at the plant outlet. The end-point
  // silica is blank for a feed of 0.05 and shows the required 0.05 once the feed is 0.06.
  const Case cases[] = {{0.1, 0.004, 0.05, false, "0.25", "0.010", ""},
                        {0.1, 0.004, 0.06, false, "0.25", "0.020", "0.05"},
                        {0.1, 0.004, 0.06, true, "0.10", "0.004", "0.05"}};
  state.TreatedWaterSpec.EndSilica = 0.05;
  for (const Case& c : cases) {
    records.SacDesign.Conductivity = c.Cation;
    SilicaLeak(c.Leak);
    state.FeedWater.Silica = c.FeedSilica;
    state.RunState.Unlocked = core::ToFlag(c.Unlocked);
    Sample();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(q.Caption(), "Estimated DI water quality after SBA");
    EXPECT_EQ(q.Height(), 2500);
    EXPECT_EQ(q.Frame1.Top(), -50);
    EXPECT_EQ(Estimated(13), c.Conductivity);
    EXPECT_EQ(Estimated(11), c.Silica);
    EXPECT_EQ(Estimated(10), c.EndSilica);
    EXPECT_EQ(Estimated(9), "8.0");
  }
}

TEST_F(Quality, SamplePointRaisesTheEndPointOnlyInThePopUp) {
  records.SacDesign.Conductivity = 0.1;
  // The end point may not fall below 1.25 times the average: 0.25 x 1.25 = 0.3125, shown as 0.31.
  // A requirement of 1.0 is above that and stays.
  const std::pair<double, const char*> cases[] = {{0.3, "0.31"}, {1.0, "1.00"}};
  for (const auto& [required, shown] : cases) {
    state.TreatedWaterSpec.EndConductivity = required;
    Sample();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(Estimated(12), shown);
    EXPECT_EQ(state.TreatedWaterSpec.EndConductivity, required);  // the requirement stays as entered
  }
  // The end-point sodium follows the raised figure: 0.3125 uS/cm.
  state.TreatedWaterSpec.EndConductivity = 0.3;
  Sample();
  EXPECT_EQ(Estimated(7), "0.030");
}

TEST_F(Quality, SamplePointLeavesTheOrganicLoadsAlone) {
  // Three different loads, so that a swap between the fields would show as well as an overwrite.
  records.AnionTrainDesign.SbaOrganicLoad = 2;
  records.AnionTrainDesign.WbaOrganicLoad = 3;
  records.SbaDesign.OrganicLoad = 4;
  Sample();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(records.AnionTrainDesign.SbaOrganicLoad, 2);
  EXPECT_EQ(records.AnionTrainDesign.WbaOrganicLoad, 3);
  EXPECT_EQ(records.SbaDesign.OrganicLoad, 4);
}

TEST_F(Quality, SamplePointBehindTheWba) {
  state.PlantConfig.AnionLayout = 1;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSac;
  records.SacDesign.Conductivity = 4.0;
  state.FeedWater.Silica = 8.25;
  const std::pair<double, const char*> cases[] = {{10, "6.5"}, {1, "7.0"}, {1000, "5.5"}};
  for (const auto& [co2, ph] : cases) {
    state.PlantInput.ResidualCo2 = co2;
    Sample();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(q.Caption(), "Estimated DI water quality after WBA");
    EXPECT_EQ(Estimated(9), ph) << co2;
    // The feed silica passes the WBA unchanged, in both the average and the end-point cell. 8.25
    // is shown as 8.3, so the half is rounded up.
    EXPECT_EQ(Estimated(11), "8.3");
    EXPECT_EQ(Estimated(10), "8.3");
    EXPECT_EQ(Estimated(13), "4.00");
  }
}

TEST_F(Quality, SamplePointOfDiWaterPolishing) {
  state.RunState.ProcessCode = 9;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.PolishLayout = 1;
  state.TreatedWaterSpec.AvgConductivity = 1.0;
  state.TreatedWaterSpec.AvgSilica = 0.01;
  Sample();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(q.Caption(), "Water quality after SBA");
  EXPECT_EQ(q.Label2(8).Caption(), "Estimated pH");
  EXPECT_EQ(Estimated(6), "0.095");
  EXPECT_EQ(Estimated(9), "8.4");
  EXPECT_EQ(Estimated(13), "1.00");
  // This process has no end-point figures, so the conductivity and sodium cells of that column
  // must be blank.
  EXPECT_EQ(Estimated(12), "");
  EXPECT_EQ(Estimated(7), "");
}

TEST_F(Quality, SamplePointUnitsInUsUnits) {
  Metric(false);
  Sample();
  ASSERT_TRUE(q.IsShown());
  EXPECT_EQ(q.Label3(9).Caption(), "µmhos");
  EXPECT_EQ(q.Label3(8).Caption(), "ppm");
  EXPECT_EQ(q.Label3(6).Caption(), "ppm");
  EXPECT_EQ(q.Label3(7).Caption(), "ppm TOC");
}

// The sheet names each cell the pop-up shows, in both unit systems, and reads fresh once the
// pop-up is closed.
TEST_F(Quality, SheetNamesWhatThePopupShows) {
  namespace R = water::outlet_row;
  namespace S = water::sample_row;
  // Plant-outlet rows: unit label (-1 none). Sample rows: caption, average, end-point, unit.
  const int tankUnit[] = {0, 1, -1, 2, 3, 4};
  // The four columns index different label arrays: caption in Label2, average and end-point in
  // Label4, unit in Label3. In the conductivity row 12 is therefore both a caption and an
  // end-point cell. A -1 means the comparison is skipped, not that the field is expected to be
  // empty.
  const int sampleCells[][4] = {{12, 13, 12, 9}, {6, 6, 7, 6}, {10, 11, 10, 8}, {5, 8, -1, 7}, {8, 9, -1, -1}};
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US");
    Metric(metric);
    Tank();
    ASSERT_TRUE(q.IsShown());
    // Bound once and read again after Sample(), so Sheet() has to return a reference to an object
    // the pop-up updates in place. A returned copy would still hold the tank view's caption.
    const water::OutletQualitySheet& sheet = q.Sheet();
    EXPECT_EQ(sheet.Caption, q.Caption());
    for (int row = 0; row < R::Count; ++row) {
      const water::OutletRow& r = sheet.Tank[row];
      EXPECT_EQ(r.Caption, q.Label1(row).Caption()) << row;
      if (tankUnit[row] >= 0) EXPECT_EQ(r.Unit, q.Label2(tankUnit[row]).Caption()) << row;
      EXPECT_EQ(r.Required, q.Label3(row).Caption()) << row;
      EXPECT_EQ(r.Estimated, q.Label4(row).Caption()) << row;
    }
    EXPECT_EQ(sheet.Tank[R::HardnessOrSodium].Caption, "Outlet water Na");
    EXPECT_EQ(sheet.Tank[R::HardnessOrSodium].Unit, metric ? "mg/l" : "ppm");
    EXPECT_EQ(sheet.Tank[R::Organics].Caption, metric ? "Outlet organics as KMnO4" : "Outlet organics as TOC");
    EXPECT_FALSE(sheet.Tank[R::Conductivity].Estimated.empty());

    Sample();
    ASSERT_TRUE(q.IsShown());
    EXPECT_EQ(sheet.Caption, q.Caption());
    for (int row = 0; row < S::Count; ++row) {
      const water::SampleRow& r = sheet.Sample[row];
      const int* cells = sampleCells[row];
      EXPECT_EQ(r.Caption, q.Label2(cells[0]).Caption()) << row;
      EXPECT_EQ(r.Average, q.Label4(cells[1]).Caption()) << row;
      if (cells[2] >= 0) EXPECT_EQ(r.EndPoint, q.Label4(cells[2]).Caption()) << row;
      if (cells[3] >= 0) EXPECT_EQ(r.Unit, q.Label3(cells[3]).Caption()) << row;
    }
    EXPECT_EQ(sheet.Sample[S::Conductivity].Unit, metric ? "µS/cm" : "µmhos");
    EXPECT_FALSE(sheet.Sample[S::Conductivity].EndPoint.empty());

    // Unloading must clear both the sheet and the labels, or figures of the metric pass could
    // remain for the US pass.
    q.Unload();
    EXPECT_EQ(q.Sheet(), water::OutletQualitySheet{});
    EXPECT_EQ(q.Label4(R::Conductivity).Caption(), "");
  }
}

}  // namespace
}  // namespace plz::results::test
