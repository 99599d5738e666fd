/*
 * Drives the existing-plant window through a real Qt backend and checks what its widgets show, not
 * only what the controls hold. Each test sets the process, design type and layout in the program's
 * state before it shows the window, then fills boxes or picks a vessel. Two tests save a picture
 * and check captions and placement; the third sends mouse and key events to the boxes. The fixture
 * gives each test its own program and start folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "core/Codes.h"
#include "core/VesselListFile.h"
#include "qtui/CaptionCheck.h"
#include "qtui/DrawnChecks.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The environment variable wins only when it is set and not empty; otherwise the build's own
// folder is used. Creating a folder that already exists is no error, so every picture may ask for
// it.
fs::path ShotFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = (dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR)) / "existing";
  fs::create_directories(p);
  return p;
}

// The existing-plant description drawn as the engineer fills it in, after the first press of
// Next; its captions fit their controls.
class ExistingPlantScreenTest : public plz::test::QtFixture {
 protected:
  // The refresh and the event run come before the grab, so that the picture and the caption check
  // see the controls' latest values. A failed ASSERT leaves only this helper, and the calling test
  // goes on. Misfits are added one by one, so a single run reports them all.
  void Shoot(plz::ui::Form& f, const std::string& name) {
    backend().Refresh();
    QApplication::processEvents();
    QWidget* w = backend().WindowOf(f);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(plz::test::SaveShot(w->grab(), QString::fromStdString((ShotFolder() / (name + ".png")).string())));
    for (const std::string& m :
         plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend().WidgetOf(c); })) {
      ADD_FAILURE() << name << ": " << m;
    }
  }
  void ExpectPlaced(plz::ui::Form& f, const std::string& name) { plz::test::ExpectPlaced(backend(), f, name); }
  std::string Shown(const plz::ui::Control& c) { return plz::test::ShownText(backend(), c); }
  // The cast is unchecked and holds because the program below is built with a QtBackend.
  plz::qtui::QtBackend& backend() { return static_cast<plz::qtui::QtBackend&>(program.App().Ui().TheBackend()); }

  // The order of these three members is part of the set-up: the options read the temporary folder,
  // and the program takes both. They are destroyed in reverse, so the program ends before the
  // folder object does.
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options = [this] {
    plz::shell::ApplicationOptions o;
    o.StartFolder = tmp / "plenzo";
    if (const char* data = std::getenv("PLZ_DATA_DIR")) o.ShippedFolder = data;
    return o;
  }();
  plz::app::Program program{options, std::make_unique<plz::qtui::QtBackend>(tmp / "help")};
};

TEST_F(ExistingPlantScreenTest, PerformanceEvaluationOfADemineralisationLine) {
  program.App().Shell().Main().Show();
  auto& state = program.App().State();
  state.RunState.ProcessCode = plz::core::process::Demineralisation;
  state.RunState.DesignType = plz::core::design_type::Evaluation;
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  state.PlantConfig.CationRegenSys = 2;
  state.PlantConfig.AnionRegenSys = 2;
  plz::input::Frm_FeedDaTaRvp& w = program.ExistingPlant().Window();
  w.Show();
  const char* boxes[4][4] = {{"1600", "8", "2500", "2000"},
                             {"2000", "10", "3000", "4500"},
                             {"1600", "8", "2500", "1800"},
                             {"2000", "10", "3000", "4200"}};
  // The columns this layout fills; 1 and 4 are left out. Row i of the boxes, and of the expected
  // texts below, belongs to column columns[i].
  const int columns[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i) {
    const int k = columns[i];
    w.TxtDia(k).SetText(boxes[i][0]);
    w.TxtWall(k).SetText(boxes[i][1]);
    w.TxtCyl(k).SetText(boxes[i][2]);
    w.TxtVol(k).SetText(boxes[i][3]);
    // Called once the column's diameter, wall, height and volume are all in place.
    w.RecomputeArea(k);
  }
  w.CmdNext.UserClick();
  Shoot(w, "Frm_FeedDaTaRvp-evaluation");
  ExpectPlaced(w, "Frm_FeedDaTaRvp-evaluation");
  // Inside 1,584 and 1,980 mm across: 1.97 and 3.08 m2; the bed heights of the volumes given.
  const char* shown[4][2] = {{"1.97", "1,015"}, {"3.08", "1,461"}, {"1.97", "914"}, {"3.08", "1,364"}};
  // Litres over square metres give millimetres. The expected heights follow the area as shown,
  // rounded to two decimals: 1,800 / 1.97 is 913.7, shown as 914, while the unrounded 1.9706 would
  // give 913.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Shown(w.LblArea(columns[i])), shown[i][0]) << columns[i];
    EXPECT_EQ(Shown(w.LblMaxH(columns[i])), shown[i][1]) << columns[i];
  }
}

// A click into a box the program filled selects its text, so what is typed replaces it rather
// than landing where the mouse put the caret.
TEST_F(ExistingPlantScreenTest, AClickIntoAFilledBoxReplacesItsText) {
  program.App().Shell().Main().Show();
  auto& state = program.App().State();
  state.RunState.ProcessCode = plz::core::process::Demineralisation;
  state.RunState.DesignType = plz::core::design_type::Retrofit;
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 2;
  plz::input::Frm_FeedDaTaRvp& w = program.ExistingPlant().Window();
  w.Show();
  w.TxtDia(2).SetText("2000");
  w.TxtWall(2).SetText("10");
  w.TxtCyl(2).SetText("3000");
  backend().Refresh();
  QWidget* window = backend().WindowOf(w);
  ASSERT_NE(window, nullptr);
  // Keyboard focus needs an active window, so the clicks wait until the window has become active.
  window->window()->activateWindow();
  ASSERT_TRUE(plz::test::WaitActive(window));
  struct Case {
    plz::ui::TextBox* box;
    Qt::Key key;
    const char* typed;
  } cases[] = {{&w.TxtWall(2), Qt::Key_8, "8"}, {&w.TxtCyl(2), Qt::Key_4, "4"}, {&w.TxtDia(2), Qt::Key_3, "3"}};
  for (const Case& c : cases) {
    auto* e = qobject_cast<QLineEdit*>(backend().WidgetOf(*c.box));
    ASSERT_NE(e, nullptr) << c.box->FullName();
    // The box must not have the focus yet, or the click would not show that entering it selects
    // the text.
    ASSERT_NE(w.ActiveControl(), c.box);
    // The click lands four pixels from the right edge, away from the start of the text. Without
    // the selection the typed key would join the old text: an 8 typed after the wall's "10" would
    // give "108" instead of "8".
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
    ASSERT_EQ(w.ActiveControl(), c.box) << c.box->FullName();
    QTest::keyClick(e, c.key);
    EXPECT_EQ(c.box->Text(), c.typed) << c.box->FullName();
  }
}

TEST_F(ExistingPlantScreenTest, CustomVesselsPickedFromAStandardList) {
  program.App().Shell().Main().Show();
  auto& state = program.App().State();
  state.RunState.ProcessCode = plz::core::process::Demineralisation;
  state.RunState.DesignType = plz::core::design_type::NewPlantCustomVessels;
  state.RunState.CustomVesselMode = 1;
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.AnionLayout = 4;
  state.PlantConfig.CationRegenSys = 3;
  state.PlantConfig.AnionRegenSys = 3;
  std::vector<plz::core::ListEntry> entries;
  entries.push_back({{2.5, 1400, 6, 1.52, 2200, 1}, std::nullopt});
  entries.push_back({{4.0, 1800, 8, 2.50, 2600, 2}, std::nullopt});
  // The stream is a temporary, closed at the end of this statement, so the list is wholly on disk
  // before the window asks for it. Binary mode keeps the encoded bytes unchanged.
  std::ofstream(state.RunState.StartFolder / "Shop series.smt", std::ios::binary)
      << plz::core::VesselListFile::Encode(entries);
  // Answers with the list's name alone, without the ".smt" that the file on disk carries.
  program.ExistingPlant().Hooks().VesselListName = [] { return std::string("Shop series"); };
  plz::input::Frm_FeedDaTaRvp& w = program.ExistingPlant().Window();
  w.Show();
  w.Combo1(0).SetListIndex(1);
  w.CmdOkStdEq.UserClick();
  Shoot(w, "Frm_FeedDaTaRvp-custom-vessels");
  ExpectPlaced(w, "Frm_FeedDaTaRvp-custom-vessels");
  // The second vessel of the list in the SAC column: 1,800 mm across, 8 mm wall, 2.50 m2, 2,600 mm.
  EXPECT_EQ(Shown(w.TxtDia(2)), "1800");
  EXPECT_EQ(Shown(w.TxtWall(2)), "8");
  // The list's own 2.50 and the area worked out from the inside diameter agree here: 1,800 less
  // two walls of 8 is 1,784 mm, or 2.50 m2. This check therefore does not tell which of the two is
  // shown.
  EXPECT_EQ(Shown(w.LblArea(2)), "2.50");
  EXPECT_EQ(Shown(w.TxtCyl(2)), "2600");
}

}  // namespace
