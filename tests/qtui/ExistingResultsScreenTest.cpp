/*
 * Drives the whole program through its Qt windows, from the welcome screen to three result
 * windows, by clicking and typing as a user would. The test body only queues this work and then
 * runs the event loop; the queued callback does the clicking through the backend's Dispatch, waits
 * for each result window and takes its picture. Findings go into local strings and lists, which
 * are judged after the loop has ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>

#include "app/Program.h"
#include "qtui/CaptionCheck.h"
#include "qtui/Dialogs.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgramFixture.h"
#include "ui/Controls.h"

namespace {

// The real program on the Qt backend evaluates a softener in place (design type 2) from the
// existing-plant description, and its result windows are drawn with the figures of that
// evaluation: the captions fit, and each window is saved as a picture.
class ExistingResultsScreenTest : public plz::test::QtProgramFixture {
 protected:
  // Each window's boxes are filled before its continue button is clicked, as the next window's
  // controls are used straight after. `stage` is set ahead of each group of steps, so when a step
  // throws it still names the group that was reached.
  void EvaluateSoftener(std::string& stage) {
    plz::ui::Ui& u = app.Ui();
    auto click = [&](const char* form, const char* name) { plz::test::ControlOf(u, form, name).UserClick(); };
    auto type = [&](const char* form, const char* name, int index, const char* text) {
      // A cast to a reference throws std::bad_cast when the control is no text box, which the
      // caller catches and reports with the stage.
      dynamic_cast<plz::ui::TextBox&>(plz::test::ControlOf(u, form, name, index)).UserType(text);
    };
    if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
    stage = "reference";
    click("Frm_MaiN", "MnuSoftSAC");
    type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
    type("frm_ProjReFerenCe", "Text1", 3, "Softener in place");
    click("frm_ProjReFerenCe", "CmdContinue");
    dynamic_cast<plz::ui::TabControl&>(plz::test::ControlOf(u, "frm_ProjReFerenCe", "SSTab1")).UserSelectTab(1);
    click("frm_ProjReFerenCe", "CmdContinue");
    stage = "feed water";
    // Each pair is a box index and its text: {6, "3"} types 3 into TxtWater(6). Boxes 15, 16 and
    // 18 are filled after CmdNext.
    const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
    for (auto [i, text] : water) type("Frm_FeedWaTer", "TxtWater", i, text);
    click("Frm_FeedWaTer", "CmdNext");
    type("Frm_FeedWaTer", "TxtWater", 15, "10");
    type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
    type("Frm_FeedWaTer", "TxtWater", 18, "15");
    click("Frm_FeedWaTer", "CmdContinue");
    stage = "layout";
    click("Frm_ChoiceLaYout", "CmdContinue");
    for (auto [i, text] : {std::pair<int, const char*>{0, "20"}, {1, "1"}, {2, "1"}}) {
      type("Frm_PlantParam", "ValPlant", i, text);
    }
    click("Frm_PlantParam", "CmdContinue");
    type("Frm_ExWaterQuality", "Text1", 0, "0.02");
    type("Frm_ExWaterQuality", "Text1", 1, "0.1");
    click("Frm_ExWaterQuality", "CmdNext");
    click("Frm_ReGenPaRam", "CmdContinue");
    click("Frm_ChoiCeReSin", "CmdContinue");
    stage = "vessels";
    const std::pair<const char*, const char*> vessel[] = {
        {"TxtDia", "1200"}, {"TxtWall", "8"}, {"TxtCyl", "2000"}, {"TxtVol", "1000"}};
    for (auto [box, text] : vessel) type("Frm_FeedDaTaRvp", box, 2, text);
    click("Frm_FeedDaTaRvp", "CmdNext");
    stage = "calculation";
    click("Frm_FeedDaTaRvp", "CmdNext");  // the evaluation, with its design dialog
    stage = "results";
  }
};

TEST_F(ExistingResultsScreenTest, ResultWindowsOfASoftenerInPlace) {
  // The road's questions are answered and checked after the run.
  std::vector<std::string> answered;
  AnswerTheRoad(answered);

  std::string failure, stage;
  std::vector<std::string> shots, misfits;
  auto shoot = [&](const char* form, const std::string& name) {
    plz::ui::Form* f = app.Ui().FindForm(form);
    // Returning here leaves `shots` one short, so the count of three fails as well as the check
    // for an empty `failure`.
    if (f == nullptr || !f->IsShown()) {
      failure = std::string(form) + " is not shown";
      return;
    }
    if (SaveWindow(*f, name)) shots.push_back(name);
    for (const std::string& m :
         plz::qtui::CaptionMisfits(*f, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); })) {
      misfits.push_back(std::string(form) + ": " + m);
    }
  };
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(plz::ui::key::Return); });
    backend.Dispatch([&] {
      // Qt does not support exceptions passing through its event loop, so a failed step is turned
      // into text here.
      try {
        EvaluateSoftener(stage);
      } catch (const std::exception& e) {
        failure = e.what();
      }
    });
    // EXPECT, not ASSERT: an early return from this callback would skip the exit call at its end
    // and leave the event loop running.
    EXPECT_TRUE(WaitForTheKeys("Frm_ReSultShow"));
    shoot("Frm_ReSultShow", "existing-softener-overview.png");
    backend.Dispatch([&] { plz::test::ControlOf(app.Ui(), "Frm_ReSultShow", "CmdNext").UserClick(); });
    EXPECT_TRUE(WaitForTheKeys("Frm_ReSultDSN"));
    shoot("Frm_ReSultDSN", "existing-softener-results.png");
    backend.Dispatch([&] { plz::test::ControlOf(app.Ui(), "Frm_ReSultDSN", "CmdRegen").UserClick(); });
    EXPECT_TRUE(WaitForTheKeys("Frm_ReSultDSNreg"));
    shoot("Frm_ReSultDSNreg", "existing-softener-regeneration.png");
    QCoreApplication::exit(0);
  });
  EXPECT_TRUE(plz::test::RunUntilDone());
  EXPECT_EQ(failure, "") << stage;
  plz::test::ExpectAnsweredOnly(answered, {plz::test::kSuspendedMaterialQuestion});
  EXPECT_EQ(stage, "results");
  EXPECT_EQ(shots.size(), 3u);
  for (const std::string& m : misfits) ADD_FAILURE() << m;
}

}  // namespace
