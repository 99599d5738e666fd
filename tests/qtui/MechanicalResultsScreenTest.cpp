#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "qtui/Dialogs.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"

namespace {

class MechanicalResultsScreenTest : public plz::test::QtProgramFixture {};

// The real program walks the wizard of a demineralisation plant (WAC+SAC and WBA+SBA trains),
// calculates it, and goes on from the layout overview through the performance results to the
// mechanical results, which are drawn and saved as a picture.
TEST_F(MechanicalResultsScreenTest, MechanicalResultsAfterACalculationAreDrawn) {
  QMainWindow* main = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);

  // The road's questions are answered and checked after the run.
  std::vector<std::string> answered;
  AnswerTheRoad(answered);

  bool shown = false;
  std::string diameter, volume, failure, stage;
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
      plz::test::ControlOf(app.Ui(), "Frm_ReSultShow", "CmdNext").UserClick();
      app.Shell().RunCommand("Results.ShowMechanicalResults");
    });
    plz::results::Frm_ReSultSize& w = program.MechanicalResults().Window();
    EXPECT_TRUE(WaitForTheKeys(w));
    shown = w.IsShown();
    diameter = w.Cell(6);
    volume = w.Cell(1);
    if (QWidget* window = backend.WindowOf(w))
      plz::test::SaveShot(window->grab(), plz::test::ArtifactFile("mechanical-results.png"));
    QCoreApplication::exit(0);
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  EXPECT_EQ(failure, "") << stage;
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion, plz::test::kLowAlkalinityQuestion,
                                           plz::test::kSacConductivityReminder});
  EXPECT_EQ(stage, "results");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(diameter.empty());
  EXPECT_FALSE(volume.empty());
}

}  // namespace
