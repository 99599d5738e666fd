#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "shell/Project.h"
#include "ui/Controls.h"
#include "ui/Ui.h"

namespace plz::test {
namespace {

// The keys of the program's windows on Qt, from the main menu as the engineer goes: the access
// keys the captions draw, and Escape and Enter of the windows that have a way out.
class WindowKeysTest : public QtProgramFixture {
 protected:
  void Click(const char* form, const char* name, int index = -1) { ControlOf(app.Ui(), form, name, index).UserClick(); }
  void Type(const char* form, const char* name, int index, const char* text) {
    dynamic_cast<ui::TextBox&>(ControlOf(app.Ui(), form, name, index)).UserType(text);
  }
  // A demineralisation project from the main menu up to its design-type page.
  void ToDesignTypePage() {
    if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
    Click("Frm_MaiN", "MnuDemin");
    Type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
    Type("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1");
    Click("frm_ProjReFerenCe", "CmdContinue");
  }
  // On from the design-type page (a new plant) to the resin selection.
  void ToResinSelection() {
    Click("frm_ProjReFerenCe", "CmdContinue");
    const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
    for (auto [i, text] : water) Type("Frm_FeedWaTer", "TxtWater", i, text);
    Click("Frm_FeedWaTer", "CmdNext");
    Type("Frm_FeedWaTer", "TxtWater", 15, "10");
    Type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
    Type("Frm_FeedWaTer", "TxtWater", 18, "15");
    Click("Frm_FeedWaTer", "CmdContinue");
    for (auto [list, entry] :
         {std::pair<const char*, int>{"LstSysCat", 4}, {"LstVesCat", 3}, {"LstSysAn", 4}, {"LstVesAn", 3}}) {
      dynamic_cast<ui::ListControl&>(ControlOf(app.Ui(), "Frm_ChoiceLaYout", list)).UserSelect(entry);
    }
    Click("Frm_ChoiceLaYout", "CmdContinue");
    const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
    for (auto [i, text] : plant) Type("Frm_PlantParam", "ValPlant", i, text);
    Click("Frm_PlantParam", "CmdContinue");
    const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
    for (auto [i, text] : quality) Type("Frm_ExWaterQuality", "Text1", i, text);
    Click("Frm_ExWaterQuality", "CmdNext");
    Click("Frm_ReGenPaRam", "CmdContinue");
  }
  // Starts the program, runs `steps` once the event loop runs, and ends the loop.
  void Run(const std::function<void()>& steps) {
    QMainWindow* main = qtui::CreateMainWindow(app);
    ASSERT_NE(main, nullptr);
    QTimer::singleShot(0, [&] {
      backend.Dispatch([&] { app.Shell().Welcome().UserKey(ui::key::Return); });
      steps();
      QCoreApplication::exit(0);
    });
    ASSERT_TRUE(RunUntilDone());
  }
  // Runs a road part in a handler; its failure is kept for the test to report.
  void Walk(const std::function<void()>& part) {
    backend.Dispatch([&, part] {
      try {
        part();
      } catch (const std::exception& e) {
        failure_ = e.what();
      }
    });
  }
  // A key pressed in the window that has the keys.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) w = QApplication::activeWindow();
    ASSERT_NE(w, nullptr) << "no window has the keys";
    QTest::keyClick(w, key, mods);
  }
  std::string failure_;
};

// "1 - &New", "2 - &Evaluate" and "3 - &Retrofit" draw N, E and R underlined: Alt and the
// letter choose the tab, from the button that has the keys.
TEST_F(WindowKeysTest, TheDesignTypeTabsAnswerTheirAccessKeys) {
  Run([&] {
    Walk([&] { ToDesignTypePage(); });
    ASSERT_TRUE(WaitForTheKeys("frm_ProjReFerenCe"));
    auto& tabs = dynamic_cast<ui::TabControl&>(ControlOf(app.Ui(), "frm_ProjReFerenCe", "SSTab1"));
    ASSERT_EQ(tabs.Tab(), 0);
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_E, 1}, {Qt::Key_R, 2}, {Qt::Key_N, 0}, {Qt::Key_R, 2}};
    for (auto [key, tab] : keys) {
      Press(key, Qt::AltModifier);
      EXPECT_TRUE(WaitUntil([&] { return tabs.Tab() == tab; }, "tab " + std::to_string(tab), kEventWaitMs))
          << "Alt+" << QKeySequence(key).toString().toStdString();
    }
    EXPECT_TRUE(SaveWindow(*app.Ui().FindForm("frm_ProjReFerenCe"), "design-type-tabs-after-alt-r.png"));
  });
  EXPECT_EQ(failure_, "");
}

// The organic-load sheet opened from the resin selection closes with Escape and with its own
// button, and the resin selection has the keys again.
TEST_F(WindowKeysTest, TheOrganicLoadSheetClosesAndGivesTheKeysBack) {
  std::vector<std::string> answered;
  AnswerTheRoad(answered);
  Run([&] {
    Walk([&] {
      ToDesignTypePage();
      ToResinSelection();
    });
    ASSERT_TRUE(WaitForTheKeys("Frm_ChoiCeReSin"));
    ui::Form& sheet = *app.Ui().FindForm("Frm_ShowInfo");
    for (const bool escape : {true, false}) {
      Walk([&] { Click("Frm_ChoiCeReSin", "CmdOrgInfo"); });
      ASSERT_TRUE(WaitForTheKeys(sheet));
      if (escape) {
        EXPECT_TRUE(SaveWindow(sheet, "organic-load-sheet.png"));
        Press(Qt::Key_Escape);
      } else {
        QWidget* close = backend.WidgetOf(ControlOf(app.Ui(), "Frm_ShowInfo", "CmdClose"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
      }
      EXPECT_TRUE(WaitUntil([&] { return !sheet.IsShown(); }, "the sheet to close", kEventWaitMs))
          << (escape ? "Escape" : "Close");
      EXPECT_TRUE(WaitForTheKeys("Frm_ChoiCeReSin")) << (escape ? "Escape" : "Close");
    }
  });
  EXPECT_EQ(failure_, "");
  ExpectAnsweredOnly(answered, {kSuspendedMaterialQuestion, kLowAlkalinityQuestion});
}

}  // namespace
}  // namespace plz::test
