#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <filesystem>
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

// The open dialog on Qt: Escape leaves it as Cancel does, Enter on the file chosen in the list
// opens it.
TEST_F(WindowKeysTest, TheOpenDialogAnswersEscapeAndEnter) {
  namespace fs = std::filesystem;
  const fs::path projects = app.State().RunState.StartFolder / "ProjPlz";
  fs::create_directories(projects);
  fs::copy_file(fs::path(PLZ_SOURCE_DIR) / "tests/scenarios/files/condensate-mixed-bed-168h.k0",
                projects / "condensate-mixed-bed-168h.k0");
  Run([&] {
    ASSERT_TRUE(
        WaitUntil([&] { return app.Project().QuickSelection().IsShown(); }, "the quick selection", kEventWaitMs));
    Walk([&] { app.Project().QuickSelection().Hide(); });
    ui::Form* dialog = app.Ui().FindForm("Frm_OpenPzFiLe");
    ASSERT_NE(dialog, nullptr);
    for (const bool escape : {true, false}) {
      bool seen = false;
      WhenModal([&, escape](QWidget*) {
        seen = dialog->IsShown();
        if (!escape) {
          auto& files = dynamic_cast<ui::ListControl&>(ControlOf(app.Ui(), "Frm_OpenPzFiLe", "Filelist"));
          for (int i = 0; i < files.ListCount(); ++i) {
            if (files.List(i) == "condensate-mixed-bed-168h.k0") files.UserSelect(i);
          }
          backend.Refresh();
          QWidget* list = backend.WidgetOf(ControlOf(app.Ui(), "Frm_OpenPzFiLe", "Filelist"));
          if (list == nullptr) return;
          list->setFocus();
        }
        QTimer::singleShot(0, [escape] {
          if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, escape ? Qt::Key_Escape : Qt::Key_Return);
        });
      });
      Walk([&] { Click("Frm_MaiN", "mnu_OpenProject"); });
      EXPECT_TRUE(WaitUntil([&] { return seen && !dialog->IsShown(); }, "the dialog to close", kEventWaitMs))
          << (escape ? "Escape" : "Enter");
      EXPECT_EQ(app.State().RunState.ProcessCode, escape ? 0 : 6) << (escape ? "Escape" : "Enter");
    }
  });
  EXPECT_EQ(failure_, "");
}

// The unit converter on Qt: a temperature longer than its cells shows in one form in both, and
// Escape closes the window.
TEST_F(WindowKeysTest, TheUnitConverterShowsLongTemperaturesAlikeAndClosesWithEscape) {
  Run([&] {
    ASSERT_TRUE(
        WaitUntil([&] { return app.Project().QuickSelection().IsShown(); }, "the quick selection", kEventWaitMs));
    Walk([&] {
      app.Project().QuickSelection().Hide();
      Click("Frm_MaiN", "mnu_Tools");
      Click("Frm_ToolKit", "Picture1");
    });
    ASSERT_TRUE(WaitForTheKeys("Frm_UnitConverTer"));
    ui::Form& converter = *app.Ui().FindForm("Frm_UnitConverTer");
    Walk([&] {
      auto& list = dynamic_cast<ui::ListControl&>(ControlOf(app.Ui(), "Frm_UnitConverTer", "List1"));
      for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) == "Temperature") list.UserSelect(i);
      }
      Type("Frm_UnitConverTer", "Text1", 0, "9999999999999999999999999");
    });
    auto caption = [&](int row) {
      return dynamic_cast<ui::Label&>(ControlOf(app.Ui(), "Frm_UnitConverTer", "Label2", row)).Caption();
    };
    ASSERT_TRUE(WaitUntil([&] { return caption(1) == "1.800e+25"; }, "the converted temperature", kEventWaitMs));
    EXPECT_EQ(caption(0), "1.000e+25");
    EXPECT_TRUE(SaveWindow(converter, "unit-converter-long-temperature.png"));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !converter.IsShown(); }, "the converter to close", kEventWaitMs));
  });
  EXPECT_EQ(failure_, "");
}

// The windows this file's keys act on, drawn for a look: the polishing window back on [MB] after
// [SAC]-[SBA]-[SAC] with its buffer-bead box, and a result window with the keys on Next.
TEST_F(WindowKeysTest, TheChangedWindowsAreDrawn) {
  std::vector<std::string> answered;
  AnswerTheRoad(answered);
  Run([&] {
    ASSERT_TRUE(
        WaitUntil([&] { return app.Project().QuickSelection().IsShown(); }, "the quick selection", kEventWaitMs));
    Walk([&] {
      app.Project().QuickSelection().Hide();
      Click("Frm_MaiN", "MnuCondPolisH");
      Type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
      Click("frm_ProjReFerenCe", "CmdContinue");
      Click("frm_ProjReFerenCe", "CmdContinue");
      Click("Frm_CondAnaL", "PicBulb");
      Click("Frm_CondAnaL", "CmdContinue");
      for (auto [i, text] : {std::pair<int, const char*>{0, "500"}, {1, "2"}, {2, "1"}}) {
        Type("Frm_PlantParam", "ValPlant", i, text);
      }
      Click("Frm_PlantParam", "CmdContinue");
      Type("Frm_ExWaterQuality", "Text1", 0, "0.1");
      Type("Frm_ExWaterQuality", "Text1", 2, "0.01");
      Click("Frm_ExWaterQuality", "CmdNext");
      Click("Frm_ReGenPaRam", "CmdContinue");
      auto select = [&](const char* name, int entry) {
        dynamic_cast<ui::ListControl&>(ControlOf(app.Ui(), "Frm_ChoicePolish", name)).UserSelect(entry);
      };
      select("LstSAC", 0);
      select("LstVesCond", 0);
      select("LstVesCond", 2);
      select("LstVesCond", 0);
    });
    ASSERT_TRUE(WaitForTheKeys("Frm_ChoicePolish"));
    ui::Form& polish = *app.Ui().FindForm("Frm_ChoicePolish");
    EXPECT_TRUE(ControlOf(app.Ui(), "Frm_ChoicePolish", "Check1").Common().Visible);
    EXPECT_TRUE(SaveWindow(polish, "polishing-mb-after-sac-sba-sac.png"));

    std::string stage;
    Walk([&] {
      app.Project().CloseProject(true);
      CalculateDeminPlant(stage);
    });
    ASSERT_TRUE(WaitForTheKeys("Frm_ReSultShow")) << stage;
    Walk([&] { Click("Frm_ReSultShow", "CmdNext"); });
    ASSERT_TRUE(WaitForTheKeys("Frm_ResultDesiGn"));
    ui::Form& design = *app.Ui().FindForm("Frm_ResultDesiGn");
    EXPECT_EQ(design.ActiveControl(), &ControlOf(app.Ui(), "Frm_ResultDesiGn", "CmdNext"));
    EXPECT_TRUE(SaveWindow(design, "result-design-keys-on-next.png"));
  });
  EXPECT_EQ(failure_, "");
}

}  // namespace
}  // namespace plz::test
