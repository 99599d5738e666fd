#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "core/StoreRecords.h"
#include "qtui/CaptionCheck.h"
#include "qtui/Dialogs.h"
#include "qtui/GeometryCheck.h"
#include "qtui/QtProgramFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A saved design of two lines as the project writer lays it out, with its acid chosen.
std::string SavedDesign(const std::string& reference, const char* acid) {
  std::string t =
      "Demineralisation [WAC]-Deg-[SAC]-[WBA]-[SBA]\r\n" + reference + "\r\nSAVING FORMAT 6\r\nMetric\r\nx\r\n1\r\n";
  for (int i = 7; i <= 22; ++i) t += "line\r\n";
  t += "1\r\nline\r\nFEEDWATER\r\n";
  for (int i = 1; i <= 31; ++i) t += "0\r\n";
  t += "450\r\n21\r\nECODATA\r\n";
  const std::string eco[] = {" 1 ",     " 1 ", " 3 ", " 3 ",     " 3 ",     " 3 ",       "[WAC]-Deg-[SAC]-[WBA]-[SBA]3",
                             "Strativ", "2",   "1",   "Strativ", "Strativ", "Air Block", "Air Block"};
  for (const std::string& line : eco) t += line + "\r\n";
  for (int i = 15; i <= 20; ++i) t += "Nothing\r\n";
  const std::string figures[] = {"2000000", "3000000", "1600000", "2400000", "0",     "1000000", "20000",
                                 acid,      "300000",  "160000",  "25000",   "12000", "30000"};
  for (const std::string& line : figures) t += line + "\r\n";
  for (int i = 34; i <= 43; ++i) t += "Nothing\r\n";
  for (const char* line : {" 4 ", " 24 ", " 44 ", " 54 ", "2000", "3500", "4500"}) t += std::string(line) + "\r\n";
  for (int i = 0; i < 10; ++i) t += "Nothing\r\n";
  return t;
}

class CostWindowsScreenTest : public plz::test::QtProgramFixture {
 protected:
  void Check(plz::ui::Form& f, const std::string& name) {
    EXPECT_TRUE(SaveWindow(f, name + ".png"));
    for (const std::string& m :
         plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); })) {
      ADD_FAILURE() << name << ": " << m;
    }
  }
};

// The cost input window with the default costs, then the comparison of two saved designs on
// both pages of the results window.
TEST_F(CostWindowsScreenTest, CostInputAndResults) {
  app.Shell().Main().Show();
  app.Stores().WriteWarnFlag(plz::core::StoWarn::CostEvaluationInfoHidden, 1);
  plz::cost::CostWindows& cost = program.Cost();
  plz::cost::Frm_CostEco& input = cost.CostInput();
  input.ShowInMode(plz::cost::Frm_CostEco::Mode::Start);
  input.PicBulb.UserClick();
  Check(input, "Frm_CostEco-start");

  std::deque<fs::path> files;
  const std::pair<const char*, const char*> designs[] = {{"PLZ-2026-101", "1"}, {"PLZ-2026-102", "2"}};
  for (const auto& [reference, acid] : designs) {
    files.push_back(tmp / (std::string(reference) + ".k0"));
    plz::test::WriteFileBytes(files.back(), SavedDesign(reference, acid));
  }
  cost.Hooks().CompareCount = [] { return 2; };
  cost.Hooks().PickProjectFile = [&] {
    if (files.empty()) return fs::path();
    fs::path f = files.front();
    files.pop_front();
    return cost.Comparison().AcceptPickedFile(f) == plz::cost::CostComparison::Pick::Taken ? f : fs::path();
  };
  input.CmdContinue.UserClick();
  plz::cost::Frm_ResultEco& results = cost.Results();
  ASSERT_TRUE(results.IsShown());
  Check(results, "Frm_ResultEco-page1");
  // The project details of the second design.
  results.Label1(1).UserClick();
  plz::ui::Form* info = app.Ui().FindForm("Frm_ShowInfo");
  ASSERT_TRUE(info != nullptr && info->IsShown());
  EXPECT_TRUE(SaveWindow(*info, "Frm_ShowInfo-cost-details.png"));
  info->Unload();

  // Page 2 tells the evaluation is complete: the message box is answered OK.
  auto* answers = new QTimer(qApp);
  answers->setInterval(20);
  QObject::connect(answers, &QTimer::timeout, answers, [] {
    if (auto* box = qobject_cast<plz::qtui::MessageDialog*>(QApplication::activeModalWidget())) {
      box->ButtonFor(plz::ui::mb::OK)->click();
    }
  });
  answers->start();
  results.CmdPage.UserClick();
  answers->stop();
  EXPECT_TRUE(results.FrPage2.Visible());
  Check(results, "Frm_ResultEco-page2");
}

// Two stored chemical-cost lists make the list taller after the bulb: the note on the chemicals
// "* As 100% w/w" stays whole beside it, and every control stays in place.
TEST_F(CostWindowsScreenTest, TheTallerListOfTwoStoredListsLeavesTheNoteWhole) {
  for (const char* list : {"CHEM Winter 2006.txt", "CHEM Summer.txt"}) {
    plz::test::WriteFileBytes(app.StartFolder() / list, "x\r\n100\r\n200\r\n300\r\n");
  }
  app.Shell().Main().Show();
  plz::cost::Frm_CostEco& input = program.Cost().CostInput();
  input.ShowInMode(plz::cost::Frm_CostEco::Mode::Start);
  input.PicBulb.UserClick();
  ASSERT_GE(input.List1.ListCount(), 3);
  EXPECT_EQ(input.List1.Height(), 540);
  EXPECT_TRUE(input.Label7.Visible());
  backend.Refresh();
  QApplication::processEvents();
  // The bulb lies over its Alt+X button on purpose; the chemical frame folds to its mode's height.
  for (const std::string& m :
       plz::qtui::GeometryFaults(input, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); },
                                 {{"Frm_CostEco", "PicBulb", "CmdBulb"}}, {{"Frm_CostEco", "Frame1"}})) {
    ADD_FAILURE() << m;
  }
  Check(input, "Frm_CostEco-two-lists");
}

// The retrofit reference window with its example and a solution volume, then the comparison of
// one saved design with the plant in place beside it.
TEST_F(CostWindowsScreenTest, RetrofitReferenceAndTheExistingColumn) {
  app.Shell().Main().Show();
  app.Stores().WriteWarnFlag(plz::core::StoWarn::CostEvaluationInfoHidden, 1);
  plz::cost::CostWindows& cost = program.Cost();
  plz::cost::Frm_CostEco& input = cost.CostInput();
  input.ShowInMode(plz::cost::Frm_CostEco::Mode::Start);
  input.PicBulb.UserClick();
  input.Check1.UserClick();
  std::deque<fs::path> files{tmp / "PLZ-2026-101.k0"};
  plz::test::WriteFileBytes(files.front(), SavedDesign("PLZ-2026-101", "1"));
  cost.Hooks().CompareCount = [] { return 1; };
  cost.Hooks().PickProjectFile = [&] {
    if (files.empty()) return fs::path();
    fs::path f = files.front();
    files.pop_front();
    return cost.Comparison().AcceptPickedFile(f) == plz::cost::CostComparison::Pick::Taken ? f : fs::path();
  };
  input.CmdContinue.UserClick();
  plz::cost::Frm_InFoExist& plant = cost.RetrofitReference();
  ASSERT_TRUE(plant.IsShown());
  plant.PicBulb.UserClick();
  plant.Text1(15).SetText("1,500");
  plant.Text1(17).SetText("30");
  for (int i : {0, 1, 2, 5, 6, 7}) plant.List1.UserSelect(i);
  plant.Text1(17).SetFocus();
  plant.Text1(0).SetFocus();
  EXPECT_EQ(plant.Text1(5).Text(), "598");
  Check(plant, "Frm_InFoExist");
  plant.CmdContinue.UserClick();
  plz::cost::Frm_ResultEco& results = cost.Results();
  ASSERT_TRUE(results.IsShown());
  EXPECT_EQ(results.Label1(1).Caption(), "Existing");
  Check(results, "Frm_ResultEco-existing");
}

}  // namespace
