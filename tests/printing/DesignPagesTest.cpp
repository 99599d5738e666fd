/*
 * Prints whole reports and checks where each text lands on the design-basis page, the
 * design-parameter page and the layout page. A test first sets the plant state, the stores, the
 * result cells or the saved snapshot, then prints, so whatever it sets after a print shows only in
 * the next one. Most checks look up a line by its label and read the text at a character column of
 * that line. The two page helpers share one stored document that each print replaces. One test
 * marks the language file itself to prove which of its lines each printed label comes from.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ReportFixture.h"
#include "input/Frm_Eplating.h"
#include "results/BaseVolumes.h"
#include "results/LayoutPlan.h"
#include "results/ResultWindows.h"
#include "support/Bitmaps.h"
#include "support/FeedWaterTable.h"
#include "support/TempFolder.h"
#include "water/Frm_DIoutIX.h"

namespace plz::test {
namespace {

// The requirement boxes the report prints, painting the quality page as the window does.
class FakeQualityWindow : public ui::Form, public core::InputPainter<core::QualityInputs> {
 public:
  // The box arrays are members with initialisers, so they exist by the time the constructor body
  // hands this window over as painter.
  FakeQualityWindow(ui::Ui& ui, core::InputBook& entries, core::InputSections& sections)
      : Form(ui, "Frm_ExWaterQuality"), entries_(entries), sections_(sections) {
    entries_.Quality.Paint(*this);
  }
  // Runs before the members are destroyed, so the input book lets go of this painter while its
  // boxes still exist.
  ~FakeQualityWindow() override { entries_.Quality.Unpaint(*this); }
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 3);
  ui::ControlArray<ui::TextBox>& Text3 = AddArray<ui::TextBox>("Text3", 0, 1);
  ui::ControlArray<ui::TextBox>& Text5 = AddArray<ui::TextBox>("Text5", 0, 17);

  bool Loaded() const override { return Form::Loaded(); }
  // Loads the form before touching the boxes, so reading has the side effect of loading a window
  // that was not loaded yet.
  core::QualityInputs Read() override {
    Load();
    core::QualityInputs q;
    q.AvgConductivity = Text1(0).Text();
    q.EndConductivity = Text1(1).Text();
    q.AvgSilica = Text1(2).Text();
    q.EndSilica = Text1(3).Text();
    q.AvgSodiumPpm = Text3(0).Text();
    q.EndSodiumPpm = Text3(1).Text();
    // Box k goes to field k of the member-pointer table, so the order of that table alone decides
    // which of the 18 boxes fills which field.
    for (int k = 0; k <= 17; ++k) q.*core::kQualityPolishing[k] = Text5(k).Text();
    return q;
  }
  // Leaves the boxes alone on purpose for these tests: what a test types, such as "9.9", stays
  // distinct from the saved values.
  void Put(const core::QualityInputs& /*record*/) override {}
  // Answers from the saved section and not from the boxes, which is how saved values can differ
  // from edits still standing in the window.
  core::QualityInputs Held() const override {
    return core::HeldQuality(sections_.ReadSection(core::Section::WaterQual));
  }

 private:
  core::InputBook& entries_;
  core::InputSections& sections_;
};

// Holds the last printed document, because the page helpers return references into it.
struct DesignPagesTest : ReportFixture {
  // Each call prints the whole report again and overwrites the stored document. A page reference
  // from an earlier call must therefore not be read after the next call as if it still showed the
  // old print.
  const ui::PrintedPage& BasisPage() {
    doc_ = PrintDetailed();
    return doc_.Pages.at(0);
  }
  // Shares the stored document with the other helper, so it also replaces the page that one
  // returned. A report of a single page makes at() throw, which fails the test.
  const ui::PrintedPage& ParameterPage() {
    doc_ = PrintDetailed();
    return doc_.Pages.at(1);
  }
  std::string At(const ui::PrintedPage& page, const std::string& label, int column, bool last = false) {
    const int line = last ? LastLineOf(page, label) : LineOf(page, label);
    // Setting PLZ_DUMP to any value writes the page to the error stream at each lookup, ahead of
    // the check, so the page also shows when the label is missing.
    if (std::getenv("PLZ_DUMP")) std::cerr << Dump(page);
    EXPECT_NE(line, 0) << label << " is not printed";
    return ui::TextAt(page, line, column);
  }
  ui::PrintedDocument doc_;
};

TEST_F(DesignPagesTest, TheDesignBasisPrintsItsRowsInBothUnitSystems) {
  struct Case {
    bool metric;
    int titleLine;
    std::string unitHeading, calcium, anions, flow, flowUnit, concUnit, organicsLabel, temperature;
  };
  const std::vector<Case> cases = {
      {true, 4, "meq/l", "2.50", "2.40", "125.0", "m3/h", "mg/l", "Organics as KMnO4", "15"},
      {false, 3, "ppm as CaCO3", "42.8", "54", "125", "gpm", "ppm", "Organics as TOC", "59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metric ? "metric" : "US");
    // The switch to US units is not undone inside the loop, so the metric case has to come first.
    if (!c.metric) SetUs();
    const ui::PrintedPage& page = BasisPage();
    EXPECT_EQ(LineText(page, c.titleLine), "DESIGN BASIS") << "three blank lines in metric units, two in US";
    EXPECT_EQ(printing->Job().ReportTitle, "Ion-exchange plant design");
    EXPECT_EQ(At(page, "FEED-WATER ANALYSIS", 40), c.unitHeading);
    EXPECT_EQ(At(page, "Water :", 65), "Water :");
    EXPECT_EQ(At(page, "Calcium", 32), c.calcium);
    EXPECT_EQ(At(page, "Temperature", 110), c.temperature);
    EXPECT_EQ(At(page, "Silica", 100), c.concUnit);
    EXPECT_EQ(At(page, c.organicsLabel, 110), c.metric ? "5.0" : "1.0");
    EXPECT_EQ(At(page, "Total anions", 65), c.anions);
    EXPECT_EQ(At(page, "Non-polar organics", 110), "20") << "1 of 5 mg/l";
    EXPECT_EQ(At(page, "Net treated-water flow", 50), c.flow);
    EXPECT_EQ(At(page, "Net treated-water flow", 57), c.flowUnit);
    EXPECT_EQ(At(page, "Time between regenerations", 50), "20.0");
    EXPECT_EQ(At(page, "Number of lines", 50), "2");
    EXPECT_EQ(At(page, "Train", 50), "[WAC]-[SAC]-[Deg]-[WBA]-[SBA]");
    EXPECT_EQ(At(page, "Polishing stage", 50), "None");
    EXPECT_EQ(LineText(page, LineOf(page, "Polishing stage")).find("Units :"), std::string::npos)
        << "no number of units without a polishing stage";
    EXPECT_EQ(LineText(page, LineOf(page, "Regenerants")), "RegenerantsHCl   5%          NaOH   4%");
    EXPECT_EQ(LineText(page, LineOf(page, "This report holds")), "This report holds    4  pages, this one included.")
        << "three pages and the layout page";
    const int footer = LineOf(page, "Plenzo");
    EXPECT_EQ(LineText(page, footer), "Plenzo 1.0.0   0.00      0.00      0.00      0.00Page 1 ");
  }
}

// Covers the head of the first page: names and addresses from the saved section, the designer from
// the print setup, and the project file by its name.
TEST_F(DesignPagesTest, TheHeaderReadsTheReferencesFromTheSnapshot) {
  // The values are read by their place in the list, so the empty ones must stay. "Dr." is the
  // twelfth value, yet it is printed in front of the seventh, "J. Smith".
  WriteSnapshot({{"REFERENCE",
                  {"", "Acme Engineering", "Harbour Road 5", "Ref 12/7", "Mill Paper Co", "Riverside", "J. Smith", "",
                   "1", "0", "Nothing", "Dr."}}});
  printing->Setup().TxtID(0).SetText("A. Designer");
  // The ProjPlz folder is part of the path so that the last check can tell a bare file name from a
  // full path.
  project.File().NameofFiLe = (folder.Path() / "ProjPlz" / "Mill line 2.plz").string();
  const ui::PrintedPage& page = BasisPage();
  EXPECT_EQ(At(page, "Company :", 33), "Acme Engineering");
  EXPECT_NE(LineText(page, LineOf(page, "Company :")).find("To the attention of :   Dr. J. Smith"), std::string::npos);
  EXPECT_EQ(At(page, "Engineering company :", 38), "Acme Engineering - Harbour Road 5");
  EXPECT_NE(LineText(page, LineOf(page, "Engineering company :")).find("Harbour Road 5 - Ref 12/7"), std::string::npos)
      << "the references apart from the address";
  EXPECT_EQ(At(page, "Plant user :", 38), "Mill Paper Co");
  EXPECT_EQ(At(page, "Prepared by :", 75), "Prepared by :");
  EXPECT_NE(LineText(page, LineOf(page, "Prepared by :")).find("A. Designer"), std::string::npos)
      << "an empty 'prepared by' prints the designer of the print setup";
  const std::string file = LineText(page, LineOf(page, "Project file :"));
  EXPECT_NE(file.find("- NPD"), std::string::npos);
  EXPECT_NE(file.find("Mill line 2.plz"), std::string::npos) << file;
  EXPECT_EQ(file.find("ProjPlz"), std::string::npos) << "the file's name, not where it lies: " << file;
}

// A project opened and printed without a calculation names its water as it was saved.
TEST_F(DesignPagesTest, TheFeedWaterBlockNamesTheWater) {
  state.FeedWater.Name.clear();
  // With the name in the state cleared, the first value of this section is the only place the
  // printed name can come from.
  WriteSnapshot({{"FEEDWATER", {"River intake", "3", "", "3.00"}}});
  const ui::PrintedPage& opened = BasisPage();
  EXPECT_NE(LineOf(opened, "River intake"), 0) << Dump(opened);
  // After a calculation, the water it took.
  state.FeedWater.Name = "Well 4";
  // This print replaces the document that the earlier page refers to, so the checks on that page
  // stand before it.
  const ui::PrintedPage& calculated = BasisPage();
  EXPECT_NE(LineOf(calculated, "Well 4"), 0) << Dump(calculated);
}

// Sets a saved value, 0.2, against an unsaved edit, 9.9, in the open window: the print has to show
// the first as long as the snapshot exists and the second once it is gone.
TEST_F(DesignPagesTest, TheQualityRowsComeFromTheSnapshotAndAnOpenWindowKeepsItsEdits) {
  WriteQuality({"0.2", "1", "0.02", "0.05"}, {"0.04", "0.2"}, {});
  auto& window = ui.AddForm<FakeQualityWindow>(entries, sections);
  window.Show();
  window.Text1(0).SetText("9.9");  // an edit not saved yet
  struct Case {
    int printOutlet;
    int required, requiredEnd;
    std::string estimated;
  };
  // Printing the estimates moves the required values eight columns to the left, from 48 to 40 and
  // from 74 to 66, and fills column 52, which is otherwise empty.
  for (const Case& c : {Case{0, 48, 74, ""}, Case{1, 40, 66, "1.00"}}) {
    SCOPED_TRACE(c.printOutlet);
    stores.WriteWarnFlag(core::StoWarn::PrintOutletQuality, static_cast<std::int16_t>(c.printOutlet));
    const ui::PrintedPage& page = BasisPage();
    EXPECT_EQ(At(page, "Conductivity", c.required), "0.20");
    EXPECT_EQ(At(page, "Conductivity", c.requiredEnd), "1.00");
    EXPECT_EQ(At(page, "Conductivity", 52), c.estimated);
    EXPECT_EQ(At(page, "Conductivity", 100), "MicroSiemens/cm");
    EXPECT_EQ(At(page, "Sodium", c.required, true), "0.040");
    // The first and the last line with "pH" are the same line when only the feed analysis prints
    // it. They differ once the quality table adds a row of its own.
    EXPECT_EQ(LastLineOf(page, "pH") != LineOf(page, "pH"), c.printOutlet == 1)
        << "pH and organics only with the estimates";
    if (c.printOutlet == 1) {
      EXPECT_EQ(At(page, "Conductivity", 77), "12") << "12.4 prints as 12";
      EXPECT_EQ(At(page, "Sodium", 52, true), "0.095") << "1 uS/cm with an SBA";
      EXPECT_EQ(At(page, "TREATED-WATER QUALITY, REQUIRED AND ESTIMATED", 6),
                "TREATED-WATER QUALITY, REQUIRED AND ESTIMATED");
    }
  }
  EXPECT_TRUE(window.Visible()) << "the open window stays open";
  EXPECT_EQ(window.Text1(0).Text(), "9.9") << "and keeps its edit";
  // Without a snapshot section the open window's boxes are printed.
  std::filesystem::remove(sections.SnapshotPath());
  // The loop ended with the flag at 1. Setting it to 0 puts the required value back at column 48,
  // where the next check reads it.
  stores.WriteWarnFlag(core::StoWarn::PrintOutletQuality, 0);
  EXPECT_EQ(At(BasisPage(), "Conductivity", 48), "9.90");
}

// Checks that a print neither adds to nor keeps the estimates of the print before it, and that one
// estimate without a result does not take the others with it.
TEST_F(DesignPagesTest, EstimatesAreWorkedOutAfreshAndOneThatFailsPrintsNothing) {
  stores.WriteWarnFlag(core::StoWarn::PrintOutletQuality, 1);
  state.PlantConfig.PolishLayout = 1;
  WriteQuality({"0.2", "1"}, {}, {});  // the polishing requirement box is empty
  state.FeedWater.OrganicsPolar = 0;
  state.FeedWater.OrganicsNonPolar = 1.5;
  printing->Job().EstimatedPolishSodium = 99;  // a value of an earlier print
  // Two prints from unchanged inputs show up any adding up: organics kept from the first print
  // would give 3.0 instead of 1.5 in the second.
  for (int print = 1; print <= 2; ++print) {
    SCOPED_TRACE(print);
    const ui::PrintedPage& page = BasisPage();
    const printing::PrintJob& job = printing->Job();
    ASSERT_TRUE(job.EstimatedSbaOrganics.has_value());
    EXPECT_DOUBLE_EQ(*job.EstimatedSbaOrganics, 1.5) << "the non-polar organics once, not once per print";
    EXPECT_FALSE(job.EstimatedPolishSodium.has_value()) << "ln 0 of the empty box: no estimate";
    ASSERT_TRUE(job.EstimatedSodium.has_value()) << "the other estimates are still worked out";
    // e to the power 4.5579 is about 95.4. The 0.095 that the test above reads on the page is a
    // thousandth of that, rounded.
    EXPECT_NEAR(*job.EstimatedSodium, std::exp(4.5579), 1e-9);
    // The fallback of -1 keeps a missing estimate apart from a real estimate of 0.
    EXPECT_DOUBLE_EQ(job.EstimatedPolishOrganics.value_or(-1), 0) << "no polar organics";
    // Column 92 carries the polishing estimates and column 52 those of the main line, so the gap
    // here stands beside values that are printed.
    EXPECT_EQ(At(page, "Sodium", 92, true), "") << "nothing printed for the failed estimate";
    EXPECT_EQ(At(page, "Organics as KMnO4", 52, true), "1.50");
    EXPECT_EQ(At(page, "pH", 92, true), "7.0");
  }
  // An organics estimate at the floor prints with "<".
  state.FeedWater.OrganicsNonPolar = 0.2;
  // The estimate from 0.2 falls under the lowest value printed, so the page shows that limit with
  // the sign and not the figure itself.
  EXPECT_EQ(At(BasisPage(), "Organics as KMnO4", 52, true), "<1.00");
  // A WBA-only line: its pH from the carbon dioxide, no end-point pH.
  state.PlantConfig.AnionLayout = 1;
  state.PlantConfig.PolishLayout = 0;
  state.PlantInput.ResidualCo2 = 10;
  // Printed only to have the estimates in the job worked out again; the page is not looked at.
  BasisPage();
  // With 10 for the carbon dioxide this is 7.177 - 0.294 x 2.3026, about 6.50. A missing estimate
  // would count as 0 and fail.
  EXPECT_NEAR(printing->Job().EstimatedPh.value_or(0), 7.177 - 0.294 * std::log(10.0), 1e-12);
  EXPECT_FALSE(printing->Job().EstimatedPhEnd.has_value());
}

// Follows an evaluation of an existing plant through flow, volumes and row labels, then turns the
// same state into a new plant to show that the volume comes from another source.
TEST_F(DesignPagesTest, ExistingPlantsPrintTheSmallerNetFlowAndTheirInstalledVolumes) {
  state.RunState.DesignType = core::design_type::Evaluation;
  records.ResinVolumesRvp.SacVolume = 1.013;
  records.ResinVolumesRvp.SbaVolume = 0.8;
  state.PlantConfig.AnionOhForm = core::FlagTrue;
  stores.WriteRegenValue(core::StoRegVa::SacNetFlowExisting, 64.25);
  struct Case {
    std::int16_t cation, anion;
    std::string sac, wba, sba, flow;
  };
  // The flow is the smallest of the filled cells: 78.0 out of 80.0 and 78.0, or 80.0 out of 80.0
  // and 90.0. An empty cell is passed over and does not count as zero. With layouts 9 and 9 the
  // cells are ignored and the stored 64.25 is printed, its half rounded up to 64.3, where rounding
  // half to even would give 64.2.
  const std::vector<Case> cases = {
      {3, 3, "80.0", "", "78.0", "78.0"},
      {3, 3, "80.0", "", "80.0", "80.0"},
      {3, 1, "80.0", "90.0", "", "80.0"},
      {9, 9, "80.0", "", "78.0", "64.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    performance.SetCell(6, c.sac);
    performance.SetCell(7, c.wba);
    performance.SetCell(9, c.sba);
    EXPECT_EQ(At(BasisPage(), "Net treated-water flow", 50), c.flow);
  }
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  // The base volumes as the performance fill writes them.
  performance.SetBaseVolumes(results::DesignBaseVolumes(state, stores, records));
  const ui::PrintedPage& page = ParameterPage();
  // 1.013 m3 is 1013 litres, or 40.52 steps of 25, so 41 steps are printed: 1,025.
  EXPECT_EQ(At(page, "Resin volume (base form)", 59), "1,025") << "1013 litres up to the next 25";
  // 0.8 m3 is 800 litres, already a whole number of steps of 25, so rounding up leaves it as it
  // is.
  EXPECT_EQ(At(page, "Resin volume (base form)", 93), "800") << "hydroxide form: without the swelling";
  EXPECT_TRUE(PageHas(page, "Resin volume installed"));
  EXPECT_TRUE(PageHas(page, "Ionic form installed"));
  EXPECT_TRUE(PageHas(page, "Resin height installed"));
  EXPECT_FALSE(PageHas(page, "Resin volume as delivered"));
  // A new plant reads the design's volume from the store.
  state.RunState.DesignType = core::design_type::NewPlant;
  stores.WriteRegenValue(core::StoRegVa::SacResinVolume, 0.9);
  // The volumes were worked out for the evaluation, so they have to be filled again after the
  // design type changes. The record still holds 1.013; printing 900 shows that the stored 0.9 was
  // taken.
  performance.SetBaseVolumes(results::DesignBaseVolumes(state, stores, records));
  EXPECT_EQ(At(ParameterPage(), "Resin volume (base form)", 59), "900");
}

// Uses a layout with two WBA vessels to fix the column of each resin, in both unit systems.
TEST_F(DesignPagesTest, TheDesignParameterColumnsFollowTheLayoutAndUnits) {
  performance.SetCell(10, "250,000");
  performance.SetCell(12, "180,000");
  performance.SetCell(34, "1,100");
  performance.SetCell(47, "3.2");
  performance.SetName(5, "WBA two");
  stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, 1);
  state.PlantConfig.AnionLayout = 6;
  struct Case {
    bool metric;
    int sbaColumn;
  };
  // The SBA column is the same in both cases because the units do not move it. Metric again comes
  // first, as nothing in the loop sets it back.
  for (const Case& c : {Case{true, 110}, Case{false, 110}}) {
    SCOPED_TRACE(c.metric);
    if (!c.metric) SetUs();
    const ui::PrintedPage& page = ParameterPage();
    EXPECT_EQ(At(page, "DESIGN PARAMETERS", 2), "DESIGN PARAMETERS");
    EXPECT_EQ(At(page, "Resin", 43), "WAC resin");
    EXPECT_EQ(At(page, "Resin", 76), "WBA two") << "the second WBA at 76";
    EXPECT_EQ(At(page, "Resin", 93), "WBA resin");
    EXPECT_EQ(At(page, "Resin", c.sbaColumn), "SBA resin");
    EXPECT_EQ(At(page, "Net throughput per run", 34), "thd.m3");
    // The cell holds 250,000 and the row's unit is thousands of m3, so the print divides by 1000.
    EXPECT_EQ(At(page, "Net throughput per run", 43), "250");
    EXPECT_EQ(At(page, "Net throughput per run", 59), "180");
    const std::string capacity = c.metric ? "Operating capacity" : "Operating capacity as CaCO3";
    EXPECT_EQ(At(page, capacity, 43), "1,100");
    const std::string organics = c.metric ? "Organic load as KMnO4" : "Organic load as TOC";
    // Compares the last seven characters, the length of "3.2 (+)", so the check does not depend on
    // the column and proves that nothing follows the mark.
    EXPECT_EQ(LineText(page, LineOf(page, organics)).substr(LineText(page, LineOf(page, organics)).size() - 7),
              "3.2 (+)");
    EXPECT_TRUE(PageHas(page, "(+) High organic load: a regular brine wash is advised."));
    EXPECT_EQ(At(page, "Regenerant temperature", 34), c.metric ? "°C" : "°F");
    EXPECT_EQ(LineText(page, LineOf(page, "Page")), "Plenzo 1.0.0   Page 2") << "the footer";
  }
}

TEST_F(DesignPagesTest, TheVesselRowsReadTheMechanicalResultsOnceTheyExist) {
  // Has to be printed and checked before the mechanical window is added below, since both the
  // window and the next print change what this page shows.
  const ui::PrintedPage& before = ParameterPage();
  EXPECT_EQ(LineText(before, LineOf(before, "Vessel diameter")), "Vessel diameter")
      << "no mechanical results window yet: the labels alone";
  // Adding this window is what gives the vessel rows their values. Only a few cells are filled: a
  // SAC diameter, read at column 59, and a WAC load, read at column 43.
  auto& mechanical = ui.AddForm<results::Frm_ReSultSize>(Context());
  mechanical.SetCell(results::SizeCell(results::size_row::Diameter, results::size_col::Sac), "1,600");
  mechanical.SetUnit(results::size_row::Diameter, "mm");
  mechanical.SetCell(results::SizeCell(results::size_row::FilteredLoad, results::size_col::Wac), "0.8");
  const ui::PrintedPage& page = ParameterPage();
  EXPECT_EQ(At(page, "Vessel diameter", 34), "mm");
  EXPECT_EQ(At(page, "Vessel diameter", 59), "1,600");
  EXPECT_EQ(At(page, "Filtered material load", 43), "0.8");
  EXPECT_TRUE(PageHas(page, "Pressure drop at 15°C"));
  EXPECT_TRUE(PageHas(page, "Inert resin volume"));
}

// Prints a rinse-water plant, where the load items and flows take the place of the analysis, and
// then follows how the print unloads the plating window, including an unload that throws.
TEST_F(DesignPagesTest, ThePlatingPageTakesThePlaceOfTheFeedWater) {
  state.RunState.ProcessCode = core::process::PlatingRinse;
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 3;
  state.PlantInput.DegasifierPos = core::degasifier::BeforeSba;
  // The cations the plating window works out are printed, never a feed analysis.
  state.FeedWater.PlatingCations = 2;
  // Differs from the plating cations so that a mix-up shows. The right source prints 2.00, or 34.2
  // in US units, a factor of 17.1; this one would print 5.00.
  state.FeedWater.TotalCations = 5;
  // The plating windows give the print their inputs as the snapshot holds them, unloaded.
  test::FeedWaterTable feed;
  auto& load = ui.AddForm<input::Frm_EpltLoad>(state, routine, entries.PlatingLoad, sections);
  auto& plating =
      ui.AddForm<input::Frm_Eplating>(state, stores, routine, services, feed, load, entries.Plating, sections);
  // The load window is built first because the plating window takes it in its constructor; only
  // afterwards can it be told about its partner.
  load.Join(plating);
  // Values count by their place: the fourth, 12.5, is the waste-water flow and the twelfth, 1.5,
  // the total load. The names of the load items stand in front of their own figures.
  WriteSnapshot(
      {{"EPLATING", {"0",   "0", "0",      "12.5", "",     "",  "3", "",         "",   "",  "",    "1.5", "0.75",
                     "0.5", "2", "Nickel", "40",   "1.36", "0", "0", "Chromate", "20", "0", "0.1", "0.2"}}});
  struct Case {
    bool metric;
    std::string loadUnit, flowUnit, cations;
  };
  for (const Case& c : {Case{true, "g/h", "m3/h", "2.00"}, Case{false, "lbs/h", "gpm", "34.2"}}) {
    SCOPED_TRACE(c.metric);
    if (!c.metric) SetUs();
    const ui::PrintedPage& page = BasisPage();
    EXPECT_EQ(printing->Job().ReportTitle, "ELECTRO-PLATING RINSE-WATER RECYCLING");
    EXPECT_FALSE(PageHas(page, "Calcium")) << "no feed-water table";
    EXPECT_EQ(At(page, "Load items", 35), c.loadUnit);
    EXPECT_EQ(At(page, "Nickel", 35), "40");
    EXPECT_EQ(At(page, "Chromate", 85), "0.2");
    EXPECT_EQ(At(page, "Total load (eq/h)", 50), "1.50");
    EXPECT_EQ(LineText(page, LineOf(page, "Waste-water flow :")), "Waste-water flow :  12.5  " + c.flowUnit);
    EXPECT_NE(LineText(page, LineOf(page, "Make-up water flow :")).find(c.cations), std::string::npos);
    EXPECT_EQ(At(page, "Train", 50), "[SAC] - [WBA] - Deg - [SBA]");
    EXPECT_EQ(LineText(page, LineOf(page, "Plenzo")), "Plenzo 1.0.0");
    EXPECT_EQ(LineText(page, LineOf(page, "Page")), "Page 1 ");
  }
  // A plating window left loaded and hidden goes after its values are printed; when its unload
  // fails the page ends there, and the program's unload flag is back to false.
  plating.Load();
  // Makes the unload fail in the middle of the page. The make-up water row is printed before that
  // point and the train row after it, which is what the next checks rely on.
  plating.On().Unload = [](bool&) { throw std::runtime_error("the unload fails"); };
  backend.ExpectSkip("the unload fails");
  const ui::PrintedPage& page = BasisPage();
  EXPECT_TRUE(PageHas(page, "Make-up water flow :"));
  EXPECT_FALSE(PageHas(page, "Train"));
  EXPECT_FALSE(core::IsSet(state.RunState.ProgramUnload));
  // Without the throwing handler the next print can finish the unload that failed before, so the
  // window ends up not loaded.
  plating.On().Unload = nullptr;
  BasisPage();
  EXPECT_FALSE(plating.Loaded()) << "unloaded as the program's own";
  EXPECT_FALSE(core::IsSet(state.RunState.ProgramUnload));
}

// The English file with each line of the design-basis head and of the design-parameter section
// led by its place ("h12:", "p40:"), so that a label printed from another line shows, also where
// two lines read alike ("Required", "Sodium", "hours").
void MarkLanguageLines(const std::filesystem::path& file) {
  // Read as binary so that the line ends stay CR LF, which the search below splits on.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  // The lines ahead of the first "!!" heading are the head of the design basis, so marking starts
  // with "h".
  std::string section = "h";
  int number = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t end = bytes.find("\r\n", pos);
    // A last line without a line end runs to the end of the file. The step of two then goes past
    // the size, which ends the loop.
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(pos, end - pos);
    pos = end + 2;
    if (line.starts_with("!!")) {
      // Counting restarts at each heading, so the line right after "!!DESIGN PARAM" becomes "p1:".
      // Lines under other headings are copied without a mark.
      section = line == "!!DESIGN PARAM" ? "p" : "";
      number = 0;
      out += line + "\r\n";
      continue;
    }
    ++number;
    out += (section.empty() ? line : section + std::to_string(number) + ":" + line) + "\r\n";
  }
  // The whole content is already held in memory, so emptying the file here loses nothing.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << out;
}

// The places of the marked lines printed on a page, in print order.
std::vector<std::string> MarkedLines(const ui::PrintedPage& page, char section) {
  std::vector<std::string> out;
  for (const ui::PrintedItem& item : page.Items) {
    const std::string& t = item.Text;
    // One printed item can hold several labels, so the search goes on through the text, one
    // character after each find.
    for (std::size_t at = t.find(section); at != std::string::npos; at = t.find(section, at + 1)) {
      std::size_t digits = at + 1;
      while (digits < t.size() && std::isdigit(static_cast<unsigned char>(t[digits]))) ++digits;
      // Takes a mark only when digits and a colon follow the letter and a space or the start of
      // the text comes before it. "h12:" gives "h12", while the h in "hours" has no digits after
      // it and is passed over.
      if (digits > at + 1 && digits < t.size() && t[digits] == ':' && (at == 0 || t[at - 1] == ' ')) {
        out.push_back(t.substr(at, digits - at));
      }
    }
  }
  return out;
}

// Compares the full list of marks in print order, so a label that is missing, extra, swapped or
// taken from a neighbouring line makes it fail even where the wording is the same.
TEST_F(DesignPagesTest, EachLabelOfTheDesignPagesIsTheLineOfItsRow) {
  MarkLanguageLines(folder / "English.lge");
  struct Case {
    const char* name;
    bool metric, estimates, evaluation;
    std::vector<std::string> basis, parameters;
  };
  // The lines each page prints: the rows a branch leaves out take no label of the rows after them.
  const std::vector<std::string> header = {"h1",  "h8",  "h9",  "h10", "h11", "h13", "h14", "h15", "h16", "h17",
                                           "h18", "h19", "h20", "h21", "h22", "h23", "h24", "h25", "h26", "h27",
                                           "h29", "h30", "h31", "h32", "h33", "h34", "h35", "h36", "h37", "h38"};
  auto basis = [&](std::vector<std::string> rows) {
    std::vector<std::string> all = header;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
  };
  // The line before these, h39, is left out here because only the metric cases print it; they add
  // it themselves.
  const std::vector<std::string> feedEnd = {"h40", "h41", "h42", "h43", "h44", "h45", "h46", "h47",
                                            "h48", "h49", "h50", "h51", "h52", "h53", "h55", "h56"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> closing = {"h75", "h77", "h78", "h85", "h87"};
  // Metric units add p6, p14, p30 and p47. An evaluation prints p13, p16 and p41 where a new plant
  // prints p12, p15 and p40.
  auto parameters = [](bool metric, bool evaluation) {
    std::vector<std::string> p = {"p1", "p3", "p4", "p5"};
    if (metric) p.push_back("p6");
    for (const char* l : {"p7", "p8", "p9", "p10", "p11"}) p.emplace_back(l);
    p.emplace_back(evaluation ? "p13" : "p12");
    if (metric) p.push_back("p14");
    p.emplace_back(evaluation ? "p16" : "p15");
    for (const char* l : {"p17", "p18", "p19", "p20", "p22", "p23", "p24", "p25", "p26", "p27", "p28", "p29"})
      p.emplace_back(l);
    if (metric) p.push_back("p30");
    for (const char* l : {"p31", "p32", "p33", "p34", "p35", "p36", "p37", "p38", "p39"}) p.emplace_back(l);
    p.emplace_back(evaluation ? "p41" : "p40");
    for (const char* l : {"p42", "p43", "p44", "p45", "p46"}) p.emplace_back(l);
    if (metric) p.push_back("p47");
    for (const char* l : {"p48", "p49", "p50", "p51", "p53", "p56", "p57", "p59"}) p.emplace_back(l);
    return p;
  };
  // Without estimates the quality table opens with h60 in place of h59 and drops h65 to h68 and
  // h72. With them its last row is h74 in the US case and h73 in the metric evaluation.
  const std::vector<Case> cases = {
      {"requirements only", true, false, false,
       basis(join(join({"h39"}, feedEnd), join({"h60", "h61", "h62", "h63", "h64", "h69", "h70", "h71"}, closing))),
       parameters(true, false)},
      {"estimates, US units", false, true, false,
       basis(join(feedEnd, join({"h59", "h61", "h62", "h63", "h64", "h65", "h66", "h67", "h68", "h69", "h70", "h71",
                                 "h72", "h74"},
                                closing))),
       parameters(false, false)},
      {"evaluation with estimates", true, true, true,
       basis(join(join({"h39"}, feedEnd), join({"h59", "h61", "h62", "h63", "h64", "h65", "h66", "h67", "h68", "h69",
                                                "h70", "h71", "h72", "h73"},
                                               closing))),
       parameters(true, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases go from metric to US and back, so the flag is set outright each time, and the
    // factors are worked out again after it to match.
    state.UnitSystem.Metric = c.metric ? core::FlagTrue : core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
    stores.WriteWarnFlag(core::StoWarn::PrintOutletQuality, c.estimates ? 1 : 0);
    state.RunState.DesignType = c.evaluation ? core::design_type::Evaluation : core::design_type::NewPlant;
    const ui::PrintedDocument& doc = PrintDetailed();
    // Ends the test here if the second page is missing, since the index below is not checked.
    ASSERT_GE(doc.Pages.size(), 2U);
    EXPECT_EQ(MarkedLines(doc.Pages[0], 'h'), c.basis);
    EXPECT_EQ(MarkedLines(doc.Pages[1], 'p'), c.parameters);
    // The title comes from line h6, which is in none of the page lists, so it is checked through
    // the job.
    EXPECT_EQ(printing->Job().ReportTitle.substr(0, 3), "h6:");
  }
}

TEST_F(DesignPagesTest, TheLayoutPageShowsTheVesselsSideBySide) {
  auto& quality = ui.AddForm<water::Frm_DIoutIX>();
  results::ResultWindows windows(Context(), quality);
  // The fixture's line draws a WAC, a SAC, the degasifier, a WBA and a SBA.
  const std::string bmp = MakeBmp(40, 80, 3780);
  // The first character of each name is cut off before joining. A name with a leading separator
  // would count as a path from the root and replace the folder.
  for (std::string_view name : results::kLayoutPictures) WriteFileBytes(folder / std::string(name.substr(1)), bmp);
  for (const char* name : {"plenzoZovova.bmp", "samplepoint.bmp", "samplevalve.bmp", "resnext.bmp"}) {
    WriteFileBytes(folder / name, bmp);
  }
  windows.Overview().Load();
  // Keeps its own copy of the document, so the page reference stays good to the end of the test.
  const ui::PrintedDocument doc = PrintDetailed();
  const ui::PrintedPage& page = doc.Pages.back();
  EXPECT_TRUE(PageHas(page, "PLANT LAYOUT"));
  std::vector<double> xs;
  std::vector<std::string> names;
  for (const ui::PrintedItem& item : page.Items) {
    if (item.Type == ui::PrintedItem::Kind::Picture) {
      xs.push_back(item.X / ui::kTwipsPerCm);
      names.push_back(item.PictureFile.filename().string());
      // All pictures share one height on the page; only the distance from the left edge differs.
      EXPECT_NEAR(item.Y / ui::kTwipsPerCm, 3.8, 1e-9);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"wacstv.bmp", "sacpbed.bmp", "atmodeg.bmp", "wbastv.bmp", "sbastv.bmp"}));
  // Five vessels stand 3.0 - 5 x 0.063 = 2.685 cm apart. The first is at 8.0 - 1.075 x 5 = 2.625
  // cm and the fifth at 2.625 + 4 x 2.685 = 13.365 cm.
  const double d = 3.0 - 5 * 0.063;
  ASSERT_EQ(xs.size(), 5U);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], 8.0 - 1.075 * 5 + i * d, 1e-9);
  EXPECT_EQ(LineText(page, LineOf(page, "Page")), "Page " + std::to_string(doc.Pages.size()));
}

}  // namespace
}  // namespace plz::test
