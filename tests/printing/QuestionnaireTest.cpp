#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintingFixture.h"
#include "ui/Printer.h"

namespace plz::test {
namespace {

using printing::Questionnaire;

// All the text of a line of a page, left to right.
std::string LineText(const ui::PrintedPage& page, int line) {
  std::string out;
  for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) out += item->Text;
  return out;
}

const ui::PrintedItem* FindText(const ui::PrintedDocument& doc, const std::string& text, int* page = nullptr) {
  for (std::size_t p = 0; p < doc.Pages.size(); ++p) {
    for (const ui::PrintedItem& item : doc.Pages[p].Items) {
      if (item.Text == text) {
        if (page) *page = static_cast<int>(p) + 1;
        return &item;
      }
    }
  }
  return nullptr;
}

struct QuestionnaireTest : PrintingFixture {
  QuestionnaireTest() { StartUp(); }
  const ui::PrintedDocument& Print(Questionnaire which) {
    PassNotice();
    printing->PrintQuestionnaire(which);
    EXPECT_EQ(device.Documents().size(), 1U);
    return device.Documents().back();
  }
};

// Lines printed on each page, in both unit systems: the new plant's blank line, titles, the 47
// rows of the common part and 16 of its own; the two pages of the existing-plant questionnaires.
TEST_F(QuestionnaireTest, EachQuestionnairePrintsItsRowsInBothUnitSystems) {
  struct Case {
    Questionnaire which;
    std::vector<int> lines;  // line ends per page
  };
  const std::vector<Case> cases = {
      {Questionnaire::NewPlant, {1 + 2 + 47 + 16}},
      {Questionnaire::PlantEvaluation, {2 + 47 + 16, 56}},
      {Questionnaire::PlantRetrofit, {1 + 2 + 47 + 16, 54}},
  };
  for (const bool metric : {true, false}) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.which)) + (metric ? " metric" : " US"));
      device.ClearDocuments();
      const auto& doc = Print(c.which);
      std::vector<int> lines;
      for (const auto& page : doc.Pages) lines.push_back(page.LinesEnded);
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(doc.Orientation, ui::orientation::Portrait);
      EXPECT_EQ(doc.PrintQuality, ui::kHighPrintQuality);
      EXPECT_FALSE(ui.ThePrinter().DocumentOpen());
      EXPECT_EQ(printing->Job().CationTrainCode, "Other") << "line 19 of the common part";
      EXPECT_FALSE(printing->Notice().Loaded());
      EXPECT_EQ(printing->Job().FileNumber, 0) << "the language file is closed";
    }
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(QuestionnaireTest, TheCommonPartPutsLabelsAndFieldsAtTheirColumns) {
  const auto& doc = Print(Questionnaire::NewPlant);
  const auto& page = doc.Pages.at(0);
  // Line 1 blank, the titles on 2 and 3, the common part from line 4.
  EXPECT_EQ(ui::TextAt(page, 2, 4), "REQUESTED INFORMATION FOR A NEW PLANT");
  EXPECT_EQ(ui::TextAt(page, 3, 4), "ION-EXCHANGE PLANT DESIGN");
  EXPECT_EQ(ui::TextAt(page, 7, 6), "Company : ______________________________");
  EXPECT_EQ(ui::TextAt(page, 7, 70), "Date : ____________________");
  EXPECT_TRUE(ui::ItemsOnLine(page, 7)[0]->TextFont.Bold);
  EXPECT_EQ(ui::TextAt(page, 5, 5), std::string(103, '_'));
  // The analysis table: label and value field pairs at 14/35 and 45/66, 76/103, 114/124.
  const int row25 = 4 + 24;
  EXPECT_EQ(ui::TextAt(page, row25, 14), "Calcium (Ca)");
  EXPECT_EQ(ui::TextAt(page, row25, 35), "______");
  EXPECT_EQ(ui::TextAt(page, row25, 45), "Bicarb. (HCO3)");
  EXPECT_EQ(ui::TextAt(page, row25, 66), "______");
  EXPECT_EQ(ui::TextAt(page, row25 + 10, 114), "KMnO4");
  EXPECT_EQ(ui::TextAt(page, row25 + 14, 116), "Cl2");
  EXPECT_EQ(ui::TextAt(page, row25 + 14, 124), "______");
  EXPECT_EQ(ui::ItemsOnLine(page, 13)[0]->TextFont.Size, 9) << "9 points after the header";
  // The flows, with the metric unit; lines 20 and 27 of the section never reach the page.
  EXPECT_EQ(LineText(page, 4 + 44), "Net treated water flow m3/h :  _______Peak flow _______");
  EXPECT_EQ(FindText(doc, "(reserved)"), nullptr);
  EXPECT_EQ(FindText(doc, "Questionnaire"), nullptr);
  // The starred answer once more, with its field, in the form's own rows.
  EXPECT_EQ(ui::TextAt(page, 50 + 10, 45), "Other*");
  // The logo 14 cm from the left and 0.15 cm from the top, at its own size (2 x 0.8 inches).
  const ui::PrintedItem& logo = page.Items.at(0);
  ASSERT_EQ(logo.Type, ui::PrintedItem::Kind::Picture);
  EXPECT_NEAR(logo.X, 14.0 * ui::kTwipsPerCm, 1e-6);
  EXPECT_NEAR(logo.Y, 0.15 * ui::kTwipsPerCm, 1e-6);
  EXPECT_NEAR(logo.Width, 2 * 1440, 1);
  EXPECT_NEAR(logo.Height, 0.8 * 1440, 1);
}

TEST_F(QuestionnaireTest, UsUnitsChangeOnlyTheUnitWords) {
  struct Case {
    Questionnaire which;
    bool metric;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
      {Questionnaire::NewPlant, true, {"KMnO4", "µS/cm"}, {"or TOC"}},
      {Questionnaire::NewPlant, false, {"or TOC", "µS/cm"}, {"KMnO4"}},
      {Questionnaire::PlantEvaluation, true, {"mm", "litres", "kg 100%", "°C", "µS/cm"}, {"ft3", "°F"}},
      {Questionnaire::PlantEvaluation, false, {"feet", "ft3", "Lbs 100%", "°F", "µmho/cm"}, {"litres", "mm"}},
      {Questionnaire::PlantRetrofit, false, {"feet", " ft3", "µmho/cm"}, {"litres", "ft3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.which)) + (c.metric ? " metric" : " US"));
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    device.ClearDocuments();
    const auto& doc = Print(c.which);
    for (const std::string& text : c.present) EXPECT_NE(FindText(doc, text), nullptr) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(FindText(doc, text), nullptr) << text;
    EXPECT_NE(FindText(doc, c.metric ? "m3/h : " : "gpm : "), nullptr);
  }
}

TEST_F(QuestionnaireTest, PagesEndWithTheirNumbers) {
  const auto& doc = Print(Questionnaire::PlantEvaluation);
  ASSERT_EQ(doc.Pages.size(), 2U);
  for (int p = 0; p < 2; ++p) {
    const auto& page = doc.Pages[static_cast<std::size_t>(p)];
    const int last = page.LinesEnded;
    EXPECT_EQ(ui::TextAt(page, last, 130), "Page");
    EXPECT_EQ(ui::ItemsOnLine(page, last).back()->Text, " " + std::to_string(p + 1) + " ");
  }
  // The second page's title and its logo 0.1 cm from the top.
  EXPECT_EQ(ui::TextAt(doc.Pages[1], 2, 4), "REQUESTED INFORMATION FOR AN EXISTING PLANT");
  EXPECT_NEAR(doc.Pages[1].Items.at(0).Y, 0.1 * ui::kTwipsPerCm, 1e-6);
}

TEST_F(QuestionnaireTest, AMissingSectionGivesMessage67AndNoDocument) {
  struct Case {
    const char* removed;
    Questionnaire which;
  };
  const std::string shipped = ReadFileBytes(folder / "English.lge");
  for (const Case& c :
       {Case{"!!PRINT FORM\r\n", Questionnaire::NewPlant}, Case{"!!PRINT NEW FORM\r\n", Questionnaire::NewPlant},
        Case{"!!PRINT EVALUATION FORM\r\n", Questionnaire::PlantEvaluation},
        Case{"!!PRINT RETROFIT FORM\r\n", Questionnaire::PlantRetrofit}}) {
    SCOPED_TRACE(c.removed);
    std::string bytes = shipped;
    bytes.erase(bytes.find(c.removed), std::string(c.removed).size());
    WriteFileBytes(folder / "English.lge", bytes);
    PassNotice();
    ExpectMessage("printer is not ready");
    printing->PrintQuestionnaire(c.which);
    EXPECT_TRUE(device.Documents().empty());
    EXPECT_FALSE(ui.ThePrinter().DocumentOpen()) << "the next job starts on a fresh document";
    EXPECT_FALSE(printing->Notice().Loaded());
    EXPECT_FALSE(printing->Busy());
  }
  // A language file that is not there at all: the same.
  std::filesystem::remove(folder / "English.lge");
  PassNotice();
  ExpectMessage("printer is not ready");
  printing->PrintQuestionnaire(Questionnaire::PlantRetrofit);
  EXPECT_TRUE(device.Documents().empty());
  // The printer refusing the document at its end.
  WriteFileBytes(folder / "English.lge", shipped);
  device.FailNextPrint();
  PassNotice();
  ExpectMessage("printer is not ready");
  printing->PrintQuestionnaire(Questionnaire::NewPlant);
  EXPECT_TRUE(device.Documents().empty());
  EXPECT_EQ(MessageNumbers(backend), (std::vector<int>(6, 67)));
}

TEST_F(QuestionnaireTest, CommandsThatWouldDisturbAJobWaitForItsEnd) {
  // During the notice's wait the engineer asks for another questionnaire and Close Project.
  std::vector<bool> allowed;
  backend.WhenWaiting([&] {
    EXPECT_TRUE(printing->Busy());
    for (const char* name : {"Mnu_FormPlantEval", "Mnu_CloseProject", "Mnu_PrntDesignResult", "Mnu_Tools"}) {
      allowed.push_back(printing->CommandAllowed(name));
    }
    printing->PrintQuestionnaire(Questionnaire::PlantEvaluation);  // refused: no second wait
    backend.Advance(printing::Frm_PrintStarting::kShowMs);
  });
  printing->PrintQuestionnaire(Questionnaire::NewPlant);
  EXPECT_EQ(allowed, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(device.Documents().size(), 1U);
  EXPECT_FALSE(printing->Busy());
  EXPECT_TRUE(printing->CommandAllowed("Mnu_CloseProject"));
}

TEST_F(QuestionnaireTest, TheNoticeNamesThePrinterAndTheLanguage) {
  backend.WhenWaiting([&] {
    EXPECT_TRUE(printing->Notice().IsShown());
    EXPECT_EQ(printing->Notice().Label2.Caption(), "Office Laser");
    EXPECT_EQ(printing->Notice().Label4.Caption(), "English");
    printing->Notice().Command1.UserClick();  // hides it; the job still waits out the 3 seconds
    EXPECT_FALSE(printing->Notice().IsShown());
    backend.Advance(printing::Frm_PrintStarting::kShowMs);
  });
  const auto start = backend.NowMs();
  printing->PrintQuestionnaire(Questionnaire::NewPlant);
  EXPECT_EQ(backend.NowMs() - start, printing::Frm_PrintStarting::kShowMs);
  EXPECT_EQ(device.Documents().size(), 1U);
}

}  // namespace
}  // namespace plz::test
