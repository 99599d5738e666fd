#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/CalcError.h"
#include "core/Msg.h"

namespace plz::test {
namespace {

// The marks that tell the pages of a report apart: titles of this area's pages and the texts
// that the stand-ins of the other areas' sections print.
const std::vector<std::string> kMarks = {"DESIGN BASIS",
                                         "ULTRA-PURE WATER, FINAL LOOP",
                                         "DESIGN PARAMETERS",
                                         "REGEN",
                                         "TIMING",
                                         "POLISH",
                                         "SCAVENGER",
                                         "COND1",
                                         "COND2",
                                         "SINGLE",
                                         "REGEOUT",
                                         "COST",
                                         "PLANT LAYOUT",
                                         "DESIGN WARNINGS"};

// Builds one string per page from the marks in print order, joined by blanks, such as "REGEN
// TIMING" for two sections sharing a page. Only an item whose whole text equals a mark counts, so
// a caption that merely contains one is ignored. A page without marks gives an empty string, which
// keeps the number of entries equal to the number of pages.
std::vector<std::string> PageMarks(const ui::PrintedDocument& doc) {
  std::vector<std::string> pages;
  for (const ui::PrintedPage& page : doc.Pages) {
    std::string marks;
    for (const ui::PrintedItem& item : page.Items) {
      for (const std::string& mark : kMarks) {
        if (item.Text == mark) marks += (marks.empty() ? "" : " ") + mark;
      }
    }
    pages.push_back(marks);
  }
  return pages;
}

struct PrintJobsTest : ReportFixture {
  std::vector<std::string> calls;

  PrintJobsTest() {
    auto section = [this](const char* mark) {
      return [this, mark] {
        calls.emplace_back(mark);
        ui.ThePrinter().PrintLine({ui::Tab(5), mark});
      };
    };
    printing::ReportSections& s = printing->Sections();
    s.PrintRegenResults = section("REGEN");
    s.PrintRegenTiming = section("TIMING");
    s.PrintPolishingStage = section("POLISH");
    s.PrintScavengerStage = section("SCAVENGER");
    s.PrintCondensateBasis = section("COND1");
    s.PrintCondensateDesign = section("COND2");
    s.PrintSingleStageResult = section("SINGLE");
    s.PrintSingleStageRegenOut = section("REGEOUT");
    s.PrintCostEvaluation = section("COST");
    // SHORT is not among the known marks, so a page with it gives an empty string in PageMarks.
    // The short job is therefore checked through the call list.
    s.PrintShortResultPage = section("SHORT");
  }
  // The number of copies is held as the text of a caption on the setup form, so it is set here as
  // text too.
  void SetCopies(int n) { printing->Setup().Label4.SetCaption(std::to_string(n)); }
  void Layout(bool on) { printing->Setup().Check4.SetValue(on ? 1 : 0); }
};

TEST_F(PrintJobsTest, TheReportKindAndItsPagesFollowProcessAndLayout) {
  struct Case {
    const char* name;
    std::int16_t process, cation, anion, polish, scavenger;
    bool changeWater, costDone, layout;
    std::vector<std::string> pages;
  };
  // The cases run in the same fixture, so each one names all the settings it depends on. An empty
  // string in the page list stands for a page that is printed but carries no known mark, as on the
  // mixed-bed line. With costs evaluated, the condensate report shrinks to the cost page, and even
  // the requested layout page is dropped.
  const std::vector<Case> cases = {
      {"demineralisation with a mixed bed",
       1,
       3,
       3,
       1,
       0,
       false,
       false,
       true,
       {"DESIGN BASIS", "DESIGN PARAMETERS", "REGEN TIMING", "POLISH", "PLANT LAYOUT"}},
      {"without the layout page",
       1,
       3,
       3,
       0,
       0,
       false,
       false,
       false,
       {"DESIGN BASIS", "DESIGN PARAMETERS", "REGEN TIMING"}},
      {"with a scavenger",
       1,
       2,
       2,
       0,
       1,
       false,
       false,
       false,
       {"DESIGN BASIS", "DESIGN PARAMETERS", "REGEN TIMING", "SCAVENGER"}},
      {"other feed water: no polishing stage",
       1,
       3,
       3,
       1,
       0,
       true,
       false,
       false,
       {"DESIGN BASIS", "DESIGN PARAMETERS", "REGEN TIMING"}},
      {"ultra-pure water: polishing on the first page",
       16,
       0,
       0,
       0,
       0,
       false,
       false,
       true,
       {"ULTRA-PURE WATER, FINAL LOOP POLISH", "PLANT LAYOUT"}},
      {"mixed-bed line: no design parameters", 1, 9, 9, 0, 0, false, false, false, {"DESIGN BASIS", ""}},
      {"condensate", 6, 0, 0, 1, 0, false, false, true, {"COND1", "COND2", "PLANT LAYOUT"}},
      {"condensate, costs evaluated", 6, 0, 0, 1, 0, false, true, true, {"COST"}},
      {"softening: single stage whatever the costs",
       2,
       2,
       0,
       0,
       0,
       false,
       true,
       true,
       {"SINGLE REGEOUT", "PLANT LAYOUT"}},
      {"a WAC alone: single stage", 1, 1, 3, 0, 0, false, false, false, {"SINGLE REGEOUT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.RunState.DesignType = core::design_type::NewPlant;  // a project is open
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    state.PlantConfig.PolishLayout = c.polish;
    state.PlantConfig.ScavengerPos = c.scavenger;
    state.RunState.ChangeWater = core::ToFlag(c.changeWater);
    stores.WriteWarnFlag(core::StoWarn::CostEvaluationDone, c.costDone ? 1 : 0);
    Layout(c.layout);
    const auto& doc = PrintDetailed();
    EXPECT_EQ(PageMarks(doc), c.pages);
    EXPECT_EQ(doc.Orientation, ui::orientation::Portrait);
    // These two checks hold after each job, whatever its kind: the notice is gone and the job no
    // longer keeps a file number.
    EXPECT_FALSE(printing->Notice().Loaded());
    EXPECT_EQ(printing->Job().FileNumber, 0);
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(PrintJobsTest, CopiesAreWholeIdenticalDocumentsEachReadFromTheFirstLine) {
  stores.WriteWarnFlag(core::StoWarn::WarningsCollected, 1);
  stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);
  // Zero copies is a valid setting and must finish without printing a document or showing a
  // message.
  for (const int copies : {2, 0}) {
    SCOPED_TRACE(copies);
    SetCopies(copies);
    PassNotice();
    device.ClearDocuments();
    calls.clear();
    printing->PrintDetailedResults();
    ASSERT_EQ(device.Documents().size(), static_cast<std::size_t>(copies));
    // There is no document to look at after zero copies, and the lines below index the first two.
    if (copies == 0) continue;
    const auto& first = device.Documents()[0];
    const auto& second = device.Documents()[1];
    ASSERT_EQ(first.Pages.size(), second.Pages.size());
    for (std::size_t p = 0; p < first.Pages.size(); ++p) {
      // An ASSERT, because the loop below uses the first copy's index on the second one. If a copy
      // started reading in the middle of the language file, its labels would differ here.
      ASSERT_EQ(first.Pages[p].Items.size(), second.Pages[p].Items.size()) << "page " << p + 1;
      for (std::size_t i = 0; i < first.Pages[p].Items.size(); ++i) {
        EXPECT_EQ(first.Pages[p].Items[i].Text, second.Pages[p].Items[i].Text);
        EXPECT_EQ(first.Pages[p].Items[i].X, second.Pages[p].Items[i].X);
        EXPECT_EQ(first.Pages[p].Items[i].Line, second.Pages[p].Items[i].Line);
      }
    }
    EXPECT_EQ(PageMarks(second).back(), "PLANT LAYOUT DESIGN WARNINGS");
    EXPECT_EQ(printing->ReportWarnings().size(), 1U) << "the list is emptied for every copy";
    EXPECT_EQ(printing->Job().CopyIndex, 2);
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

// The mark that warnings were collected outlives the warnings themselves (a later calculation
// without any, a reopened project): with nothing to report there is no warning heading, and the
// layout page keeps its own page number.
TEST_F(PrintJobsTest, AnEmptyCollectionPrintsNoWarningPage) {
  stores.WriteWarnFlag(core::StoWarn::WarningsCollected, 1);
  Layout(true);
  // The pass without the hook must come first. Once CollectForReport is set it stays set, and the
  // job's own list would no longer be used.
  for (const bool joined : {false, true}) {
    SCOPED_TRACE(joined ? "the reminder's collection" : "the job's own list");
    if (joined) printing->Sections().CollectForReport = [](const auto& print) { print({}); };
    const auto& doc = PrintDetailed();
    ASSERT_FALSE(doc.Pages.empty());
    EXPECT_EQ(PageMarks(doc).back(), "PLANT LAYOUT");
    const ui::PrintedPage& last = doc.Pages.back();
    const int line = LineOf(last, "Page");
    EXPECT_NE(line, 0) << "the layout page is numbered";
    // The number on the page line must equal the count of printed pages, and it must stand on the
    // same line as the caption. A warning page that was reckoned with but not printed would upset
    // this.
    EXPECT_EQ(LineOf(last, std::to_string(doc.Pages.size())), line);
  }
}

// With the program's reminder joined, the warning page prints what the reminder collects for
// the report, and the page count reckons with it; a failure of that collection ends the job.
TEST_F(PrintJobsTest, TheWarningPagePrintsTheTextsCollectedForTheReport) {
  stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);  // the job's own list would print this
  int collections = 0;
  printing::ReportSections& s = printing->Sections();
  s.CollectForReport = [&](const std::function<void(const std::vector<std::string>&)>& print) {
    ++collections;
    print({"Collected for the report"});
  };
  // The page count is needed apart from the collection itself, so the number of warnings has its
  // own hook. It must agree with the one text handed over above.
  s.WarningCount = [] { return 1; };
  Layout(false);  // the warning page alone adds a page
  const auto& doc = PrintDetailed();
  EXPECT_EQ(collections, 1);
  EXPECT_EQ(PageMarks(doc).back(), "DESIGN WARNINGS");
  EXPECT_TRUE(PageHas(doc.Pages.back(), "Collected for the report"));
  EXPECT_FALSE(PageHas(doc.Pages.back(), "Vessel diameter above"));
  EXPECT_EQ(printing->Job().PageCount, 4) << "design basis, parameters, regeneration and the warning page";

  // Replaces the working collection, so the failure comes only when the job reaches its warning
  // page, after the earlier pages have been laid out. Even so, no part of the document may come
  // out.
  s.CollectForReport = [](const auto&) { throw core::CalcError("Object variable not set"); };
  PassNotice();
  device.ClearDocuments();
  ExpectMessage("Your printer is not ready");
  printing->PrintDetailedResults();
  EXPECT_TRUE(device.Documents().empty());
  EXPECT_FALSE(printing->Busy());
}

TEST_F(PrintJobsTest, AMissingSectionGivesMessage67AndDiscardsTheDocument) {
  // The shipped file without its design-parameter section.
  std::ifstream in(folder / "English.lge", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::size_t at = bytes.find("!!DESIGN PARAM");
  // Replacing at npos would throw, so the test stops here if the marker is not in the file. The
  // new text has the same 14 characters as the old one, so all the other bytes keep their place.
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 14, "!!DESIGN PARAX");
  // The temporary stream closes at the end of this statement, so the changed file is completely
  // written before the job opens it.
  std::ofstream(folder / "English.lge", std::ios::binary) << bytes;
  PassNotice();
  ExpectMessage("Your printer is not ready");
  printing->PrintDetailedResults();
  EXPECT_TRUE(device.Documents().empty()) << "nothing is printed";
  EXPECT_FALSE(ui.ThePrinter().DocumentOpen()) << "the unfinished copy is dropped";
  EXPECT_FALSE(printing->Notice().Loaded());
  EXPECT_FALSE(printing->LanguageFile().IsOpen());
  EXPECT_FALSE(printing->Busy());
  // The next job starts on a fresh document.
  state.PlantConfig.CationLayout = 1;
  PassNotice();
  printing->PrintDetailedResults();
  ASSERT_EQ(device.Documents().size(), 1U);
  EXPECT_EQ(PageMarks(device.Documents()[0]).front(), "SINGLE REGEOUT");
}

TEST_F(PrintJobsTest, AMissingLanguageFileEndsTheJobSilently) {
  std::filesystem::remove(folder / "English.lge");
  // Both jobs must stop before the notice is loaded, so no PassNotice is needed here.
  printing->PrintDetailedResults();
  printing->PrintShortResults();
  EXPECT_TRUE(device.Documents().empty());
  EXPECT_FALSE(printing->Notice().Loaded());
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(PrintJobsTest, AMixedBedDesignLeavesTheOutletQualityOptionAsItWas) {
  stores.WriteWarnFlag(core::StoWarn::PrintOutletQuality, 1);
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.AnionLayout = 9;
  const auto& mixed = PrintDetailed();
  EXPECT_FALSE(PageHas(mixed.Pages.at(0), "Estimated")) << "no estimate for a mixed-bed design";
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintOutletQuality), 1) << "the store is left alone";
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  const auto& later = PrintDetailed();
  EXPECT_TRUE(PageHas(later.Pages.at(0), "Estimated")) << "a later design prints its estimates";
}

TEST_F(PrintJobsTest, TheShortJobPrintsItsPageOncePerCopyWithItsOwnWarnings) {
  stores.WriteWarnFlag(core::StoWarn::WarningsCollected, 1);
  stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);
  SetCopies(2);
  struct Case {
    std::int16_t process, cation;
    int documents;
    int orientation;
    const char* mark;
  };
  // Two copies are set for both cases, but only the landscape page is printed twice; the
  // single-stage result comes out as one portrait document.
  for (const Case& c :
       {Case{1, 3, 2, ui::orientation::Landscape, "SHORT"}, Case{1, 1, 1, ui::orientation::Portrait, "SINGLE"}}) {
    SCOPED_TRACE(c.cation);
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.CationLayout = c.cation;
    calls.clear();
    device.ClearDocuments();
    PassNotice();
    printing->PrintShortDesignResults();
    ASSERT_EQ(device.Documents().size(), static_cast<std::size_t>(c.documents));
    EXPECT_EQ(device.Documents()[0].Orientation, c.orientation);
    // Round brackets are needed to get a list with the mark repeated once per document. Comparing
    // the whole list also shows that no other section was called, not even the regeneration page
    // that follows the single stage in the detailed report.
    EXPECT_EQ(calls, std::vector<std::string>(static_cast<std::size_t>(c.documents), c.mark));
    EXPECT_EQ(printing->ReportWarnings().size(), 1U) << "emptied before each collection";
  }
  // A working mixed bed prints the detailed report.
  state.PlantConfig.CationLayout = 3;
  // With cation layout 3 alone the first case printed the short page; it is this regeneration
  // system that switches to the detailed report. The copy count is still 2, hence two documents.
  state.PlantConfig.CationRegenSys = 6;
  device.ClearDocuments();
  PassNotice();
  printing->PrintShortDesignResults();
  ASSERT_EQ(device.Documents().size(), 2U);
  EXPECT_EQ(PageMarks(device.Documents()[0]).front(), "DESIGN BASIS");
}

}  // namespace
}  // namespace plz::test
