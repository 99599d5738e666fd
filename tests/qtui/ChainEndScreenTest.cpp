#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Program.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "ui/Controls.h"

namespace {

class ChainEndScreenTest : public plz::test::QtProgramFixture {};

// The real program calculates a demineralisation plant (WAC+SAC and WBA+SBA trains) and walks
// its result chain with Next to the end window, which is drawn over the main window and saved as
// a picture; printing and saving are enabled then.
TEST_F(ChainEndScreenTest, TheEndWindowAfterTheWholeChain) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  auto click = [&](const char* form, const char* name) { plz::test::ControlOf(app.Ui(), form, name).UserClick(); };
  // The road's questions are answered and checked after the run.
  std::vector<std::string> answered;
  AnswerTheRoad(answered);

  bool shown = false, printing = false, saving = false;
  std::string failure, stage;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      try {
        CalculateDeminPlant(stage);
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    backend.Dispatch([&] {
      try {
        click("Frm_ReSultShow", "CmdNext");
        click("Frm_ResultDesiGn", "CmdNext");
        click("Frm_ReSultSize", "CmdNext");
        click("Frm_ReSultReg", "CmdNext");
        click("Frm_ResultNeuTral", "CmdNext");
        stage = "end";
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    EXPECT_TRUE(WaitForTheKeys("Frm_CalcOver"));
    plz::ui::Form* end = app.Ui().FindForm("Frm_CalcOver");
    shown = end != nullptr && end->IsShown();
    printing = app.Shell().Main().Mnu("Mnu_PrntDesignResult").Enabled() &&
               app.Shell().Main().Mnu("Mnu_PrntShortResult").Enabled();
    saving = app.Shell().Main().Mnu("mnu_Save").Enabled() && app.Shell().Main().Mnu("Mnu_SaveAs").Enabled();
    plz::test::SaveShot(main->grab(), plz::test::ArtifactFile("chain-end-main.png"));
    if (end != nullptr) {
      if (QWidget* window = backend.WindowOf(*end))
        plz::test::SaveShot(window->grab(), plz::test::ArtifactFile("chain-end-calc-over.png"));
    }
    QCoreApplication::exit(0);
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  EXPECT_EQ(failure, "") << stage;
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion, plz::test::kLowAlkalinityQuestion,
                                           plz::test::kSacConductivityReminder});
  EXPECT_EQ(stage, "end");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(printing);
  EXPECT_TRUE(saving);
}

// "Calculate same" unloads the result windows and the chain loads them again: each window then
// takes back the widgets of its last load. Walked twice over the same results, every window of
// the chain draws the same picture as the first time, when its widgets were new.
TEST_F(ChainEndScreenTest, TheChainAfterCalculateSameDrawsAsTheFirstTime) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  std::vector<std::string> answered;
  AnswerTheRoad(answered);

  const char* chain[] = {"Frm_ReSultShow", "Frm_ResultDesiGn", "Frm_ReSultSize", "Frm_ReSultReg", "Frm_ResultNeuTral"};
  std::vector<QImage> pictures[2];
  std::vector<QWidget*> windows[2];
  std::string failure, stage;
  // One walk: each window drawn as shown, then Next.
  auto walk = [&](int round) {
    for (const char* name : chain) {
      plz::ui::Form* f = app.Ui().FindForm(name);
      if (f == nullptr || !f->IsShown()) throw std::runtime_error(std::string(name) + " not shown");
      // The overview's flow animation steps on its own clock: both pictures at its first step.
      if (auto* t = f->Find("Timer1")) backend.Dispatch([&] { t->SetEnabled(false); });
      // Each picture with the window active, as the engineer sees it.
      if (!WaitForTheKeys(*f)) throw std::runtime_error(std::string(name) + " never had the keys");
      QWidget* w = backend.WindowOf(*f);
      windows[round].push_back(w);
      pictures[round].push_back(w->grab().toImage());
      backend.Dispatch([&] { plz::test::ControlOf(app.Ui(), name, "CmdNext").UserClick(); });
    }
  };
  QTimer::singleShot(0, [&] {
    try {
      backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
      backend.Dispatch([&] { CalculateDeminPlant(stage); });
      stage = "first walk";
      walk(0);
      stage = "calculate same";
      backend.Dispatch([&] {
        if (!app.Shell().RunCommand("Mnu_popup_StartCalcSame")) throw std::runtime_error("no Calculate same");
      });
      stage = "second walk";
      walk(1);
      stage = "end";
    } catch (const std::exception& e) {
      failure = e.what();
    }
    QCoreApplication::exit(0);
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  ASSERT_EQ(failure, "") << stage;
  // The reminder comes after each walk's overview.
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion, plz::test::kLowAlkalinityQuestion,
                                           plz::test::kSacConductivityReminder, plz::test::kSacConductivityReminder});
  ASSERT_EQ(pictures[1].size(), std::size(chain));
  for (std::size_t i = 0; i < std::size(chain); ++i) {
    SCOPED_TRACE(chain[i]);
    EXPECT_EQ(windows[1][i], windows[0][i]) << "the window of the first walk, taken again";
    EXPECT_EQ(pictures[1][i].size(), pictures[0][i].size());
    if (pictures[1][i] != pictures[0][i]) {
      plz::test::SaveShot(pictures[0][i],
                          plz::test::ArtifactFile(std::string("chain-reuse-first-") + chain[i] + ".png"));
      plz::test::SaveShot(pictures[1][i],
                          plz::test::ArtifactFile(std::string("chain-reuse-second-") + chain[i] + ".png"));
      ADD_FAILURE() << "drawn otherwise than the first time (pictures in the artifact folder)";
    }
  }
}

}  // namespace

namespace {

class InformationWindowScreenTest : public plz::test::QtProgramFixture {};

// The three notes that the result windows open in the information window, drawn on Qt: each
// shows its last line whole inside the window, and a second note replaces the first.
TEST_F(InformationWindowScreenTest, EachNoteShowsItsLineInsideTheWindow) {
  plz::shell::WindowServices& services = app.Services();
  ASSERT_TRUE(services.HasInformation());
  plz::shell::Frm_ShowInfo& info = program.Calc().ShowInfo();
  struct Case {
    const char* shot;
    std::function<void()> show;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"info-step-flow.png", [&] { services.ShowStepFlowInformation("HCl 30% = 0.43 m3/h"); }, "HCl 30% = 0.43 m3/h"},
      {"info-thoroughfare.png", [&] { services.ShowThoroughfareInformation("The first 12 kg 100% NaOH out of SBA"); },
       "The first 12 kg 100% NaOH out of SBA"},
      {"info-note.png", [&] { services.ShowInformationNote("NaOH 4% w/w  at 35°C (95°F)"); },
       "NaOH 4% w/w  at 35°C (95°F)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    services.UnloadInformation();
    EXPECT_FALSE(info.Loaded());
    c.show();
    ASSERT_TRUE(info.IsShown());
    const plz::ui::Label& line = info.Label1(3);
    EXPECT_EQ(line.Caption(), c.text);
    EXPECT_TRUE(line.Visible());
    for (int i = 0; i <= 3; ++i) {
      const plz::ui::Label& l = info.Label1(i);
      if (l.Visible()) EXPECT_LE(l.Left() + l.Width(), info.Frame1.Width()) << "line " << i << " cut by its frame";
    }
    EXPECT_LE(info.Frame1.Left() + info.Frame1.Width(), info.ScaleWidth());
    EXPECT_LE(info.Frame1.Top() + line.Top() + line.Height(), info.ScaleHeight());
    ASSERT_TRUE(SaveWindow(info, c.shot));
  }
}

}  // namespace
