/*
 * Drives the special-process windows of a complete program on the Qt backend, in metric and in US
 * units, and saves a picture of the states it passes through. A test sets the process and the
 * units in the shared application state, shows the window, works its controls and hands it to
 * Shoot, which also checks the captions and the placing. Chosen values are compared as the widgets
 * show them. One program serves both passes of a test, so a window is unloaded at the end of a
 * pass, with the ProgramUnload flag raised around it and lowered before the next window is shown.
 * The file pick is the exception: it is modal and drawn once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "core/Codes.h"
#include "projectfile/ProjectDialogs.h"
#include "projectfile/ProjectFiles.h"
#include "qtui/CaptionCheck.h"
#include "qtui/Dialogs.h"
#include "qtui/DrawnChecks.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path SpecialShotFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  // A variable that is set but empty counts as not set, and the build's own folder is taken
  // instead.
  fs::path p = (dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR)) / "special";
  fs::create_directories(p);
  return p;
}

// The special-process windows drawn in the states an engineer works in, each saved whole; the
// captions of every state fit their controls.
class SpecialWindowsTest : public plz::test::QtFixture {
 protected:
  // The ASSERT lines leave only this helper, not the calling test: after a missing widget the test
  // goes on with its next step. The picture is saved before the captions are checked, so it is
  // there to look at when one of them does not fit.
  void Shoot(plz::ui::Form& f, const std::string& name) {
    // The backend carries the form's changes to its widgets first; then Qt handles what that has
    // queued. A grab before both could show the previous state.
    backend().Refresh();
    QApplication::processEvents();
    QWidget* w = backend().WindowOf(f);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(
        plz::test::SaveShot(w->grab(), QString::fromStdString((SpecialShotFolder() / (name + ".png")).string())));
    for (const std::string& m :
         plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend().WidgetOf(c); })) {
      // A non-fatal failure, so one run lists all the captions that do not fit, not just the
      // first.
      ADD_FAILURE() << name << ": " << m;
    }
    ExpectPlaced(f, name);
  }
  // No control that Tab reaches lies under `cover` unless it is inside it.
  void ExpectTabStaysOutFrom(plz::ui::Form& f, const plz::ui::Control& cover, const std::string& name) {
    // Both rectangles are brought to the form's client area before they are compared, as a
    // control's own geometry counts from its container.
    const plz::ui::Rect area = OnForm(cover);
    for (const plz::ui::Control* c : f.TabOrder()) {
      bool inside = false;
      // Climbs from the control through its containers; the walk starts at the control itself, so
      // the cover counts as inside too.
      for (const plz::ui::Control* k = c; k != nullptr && !inside; k = k->Container()) inside = k == &cover;
      const plz::ui::Rect r = OnForm(*c);
      // The comparisons are strict, so controls that merely touch do not overlap: with a cover
      // from 100 to 300, a control starting at 300 fails 300 < 300 and is not under it.
      const bool under = r.Left < area.Left + area.Width && area.Left < r.Left + r.Width &&
                         r.Top < area.Top + area.Height && area.Top < r.Top + r.Height;
      if (!inside && under) ADD_FAILURE() << name << ": Tab reaches " << c->FullName() << " under " << cover.FullName();
    }
  }
  // A control's place in its form's client area.
  static plz::ui::Rect OnForm(const plz::ui::Control& c) {
    // Works on a copy, so the control stays where it is. A control at 120, 60 in a frame at 300,
    // 400 comes out at 420, 460; width and height are kept.
    plz::ui::Rect r = c.Common().Geometry;
    for (const plz::ui::Control* k = c.Container(); k != nullptr; k = k->Container()) {
      r.Left += k->Common().Geometry.Left;
      r.Top += k->Common().Geometry.Top;
    }
    return r;
  }
  void ExpectPlaced(plz::ui::Form& f, const std::string& name) { plz::test::ExpectPlaced(backend(), f, name); }
  std::string Shown(const plz::ui::Control& c) { return plz::test::ShownText(backend(), c); }
  // The unchecked cast holds because the program below is built with a QtBackend; a different
  // backend there would make it undefined behaviour.
  plz::qtui::QtBackend& backend() { return static_cast<plz::qtui::QtBackend&>(program.App().Ui().TheBackend()); }
  // Puts the application into a process and a unit system, as a new plant. It is called before the
  // window is shown. The factors are set after the Metric flag, from the same UnitSystem that
  // holds it, so the two must keep this order.
  void Project(std::int16_t process, bool metric) {
    auto& state = program.App().State();
    state.UnitSystem.Metric = metric ? plz::core::FlagTrue : plz::core::FlagFalse;
    plz::core::SetUnitFactors(state.UnitSystem);
    state.RunState.ProcessCode = process;
    state.RunState.DesignType = plz::core::design_type::NewPlant;
  }

  // The order of these three members matters: the options take their start folder from the
  // temporary folder, and the program takes both. Members are built from top to bottom and
  // destroyed in reverse, so the program is gone before the folder it works in.
  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options = [this] {
    plz::shell::ApplicationOptions o;
    o.StartFolder = tmp / "plenzo";
    // Without the variable ShippedFolder keeps its default.
    if (const char* data = std::getenv("PLZ_DATA_DIR")) o.ShippedFolder = data;
    return o;
  }();
  plz::app::Program program{options, std::make_unique<plz::qtui::QtBackend>(tmp / "help")};
};

// Follows one window through two processes: arsenic with its inputs, results and further tabs,
// then perchlorate. The results cover the inputs, so after the way back the inputs are drawn again
// to show that nothing of the results stays behind.
TEST_F(SpecialWindowsTest, ArsenicAndPerchlorateResults) {
  program.App().Shell().Main().Show();
  for (const bool metric : {true, false}) {
    Project(plz::core::process::ArsenicRemoval, metric);
    plz::input::Frm_AsPerchlo& w = program.Special().AsPerchlo();
    w.Show();
    w.PicBulb.UserClick();
    Shoot(w, std::string("Frm_AsPerchlo-arsenic-inputs-") + (metric ? "metric" : "us"));
    w.CmdContinue.UserClick();
    // The contact time is in minutes in both unit systems, so the same text serves both passes.
    // The results are read without another button press.
    w.TxtCalc(0).SetText("2.5");
    Shoot(w, std::string("Frm_AsPerchlo-arsenic-results-") + (metric ? "metric" : "us"));
    // The worked figures are metric; the US pass checks only the drawing.
    if (metric) {
      // 5 m3/h for 2.5 minutes through a vessel 550 mm across: 0.238 m2, 21 m/h, 208 litres.
      EXPECT_EQ(Shown(w.LblCalc(0)), "550");
      EXPECT_EQ(Shown(w.LblCalc(1)), "0.24");
      EXPECT_EQ(Shown(w.LblCalc(2)), "21");
      EXPECT_EQ(Shown(w.LblCalc(3)), "208");
      // 9,625 m3 at 5 m3/h for 8 hours a day: 240 days, 0.66 years.
      EXPECT_EQ(Shown(w.LblCalc(5)), "9,625");
      EXPECT_EQ(Shown(w.LblCalc(6)), "240");
      EXPECT_EQ(Shown(w.LblCalc(7)), "0.66");
    }
    // The bypass and lead-lag pages are tabs of the results, so they are drawn while the results
    // are still up.
    w.SSTab1.SetTab(1);
    Shoot(w, std::string("Frm_AsPerchlo-arsenic-bypass-") + (metric ? "metric" : "us"));
    w.SSTab1.SetTab(2);
    Shoot(w, std::string("Frm_AsPerchlo-arsenic-lead-lag-") + (metric ? "metric" : "us"));
    // Back to the inputs, which the results covered.
    w.CmdBack.UserClick();
    Shoot(w, std::string("Frm_AsPerchlo-arsenic-inputs-again-") + (metric ? "metric" : "us"));
    // The flag stays up across the unload and the change of process, and must be down again before
    // the window is shown for perchlorate.
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    Project(plz::core::process::PerchlorateRemoval, metric);
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
    w.Show();
    w.PicBulb.UserClick();
    // The perchlorate inputs offer the resin choice.
    Shoot(w, std::string("Frm_AsPerchlo-perchlorate-inputs-") + (metric ? "metric" : "us"));
    w.CmdContinue.UserClick();
    Shoot(w, std::string("Frm_AsPerchlo-perchlorate-results-") + (metric ? "metric" : "us"));
    w.CmdBack.UserClick();
    Shoot(w, std::string("Frm_AsPerchlo-perchlorate-inputs-again-") + (metric ? "metric" : "us"));
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

// Goes through the chemicals panel by its two ways out: Ok, which changes the analysis behind it,
// and Cancel, after the panel is opened a second time from its value.
TEST_F(SpecialWindowsTest, CondensateAnalysisAndItsChemicalsPanel) {
  // The typical values come from the shipped default tables.
  if (const char* data = std::getenv("PLZ_DATA_DIR")) {
    // The start folder lies in the test's temporary folder, so it is created before the tables are
    // copied into it. This happens before the window is shown, and without the variable nothing is
    // copied.
    fs::create_directories(program.App().StartFolder());
    for (const char* table : {"DefoMetr.plz", "DefoUSA.plz"}) {
      fs::copy_file(fs::path(data) / table, program.App().StartFolder() / table, fs::copy_options::overwrite_existing);
    }
  }
  program.App().Shell().Main().Show();
  for (const bool metric : {true, false}) {
    Project(plz::core::process::CondensatePolishing, metric);
    plz::input::Frm_CondAnaL& w = program.Special().CondAnal();
    w.Show();
    w.PicBulb.UserClick();
    const std::string units = metric ? "metric" : "us";
    Shoot(w, "Frm_CondAnaL-typical-" + units);
    // Cleared, the chemicals are entered anew in their panel.
    w.CmdClear.UserClick();
    w.CmdAmin.UserClick();
    w.List1(0).SetListIndex(4);
    w.TxtConc.SetText("16.4");
    w.CmdAdd.UserClick();
    Shoot(w, "Frm_CondAnaL-chemicals-" + units);
    // The panel's picture of pH and conductivity against the concentration, which opens its help.
    EXPECT_TRUE(w.Image2.Visible());
    EXPECT_TRUE(w.Image2.Picture().ends_with("curves.bmp")) << w.Image2.Picture();
    // The panel lies over the analysis, whose boxes must drop out of the tab order while it is
    // open; otherwise the keys would go to boxes that cannot be seen.
    ExpectTabStaysOutFrom(w, w.Frame3, "Frm_CondAnaL-chemicals-" + units);
    if (metric) {
      // 16.4 mg/l of trisodium phosphate, 54.7 mg/l to one meq/l of cations, 164 of anions.
      EXPECT_EQ(Shown(w.TxtConc), "16.4");
      // 16.4 / 54.7 = 0.30 and 16.4 / 164 = 0.10: a mole of the salt weighs 164 g and brings three
      // sodium ions, so a third of that weight carries one equivalent of cations, while the
      // phosphate counts as one equivalent of anions.
      EXPECT_EQ(Shown(w.Label9(0)), "0.30");
      EXPECT_EQ(Shown(w.Label9(1)), "0.10");
    }
    // Ok: the analysis again, its conductivity row gone with the anions the chemical brings.
    w.CmdOk.UserClick();
    EXPECT_FALSE(w.Frame3.Visible());
    EXPECT_FALSE(w.Text1(3).Visible());
    Shoot(w, "Frm_CondAnaL-after-ok-" + units);
    // The panel opened from its value and cancelled.
    w.LblAmine.UserClick();
    // Checked again because the panel was opened another way this time, from the value instead of
    // the button.
    ExpectTabStaysOutFrom(w, w.Frame3, "Frm_CondAnaL-reopened-" + units);
    w.CmdCancel.UserClick();
    Shoot(w, "Frm_CondAnaL-after-cancel-" + units);
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

// The ammonia of the typical analysis judged against a pH of 9.6: the drawn question quotes the
// ammonia the pH calls for in the unit of the ammonia box; No opens the chemicals panel.
TEST_F(SpecialWindowsTest, CondensateAmmoniaQuestionInTheUnitOfItsBox) {
  if (const char* data = std::getenv("PLZ_DATA_DIR")) {
    fs::create_directories(program.App().StartFolder());
    for (const char* table : {"DefoMetr.plz", "DefoUSA.plz"}) {
      fs::copy_file(fs::path(data) / table, program.App().StartFolder() / table, fs::copy_options::overwrite_existing);
    }
  }
  program.App().Shell().Main().Show();
  for (const bool metric : {true, false}) {
    Project(plz::core::process::CondensatePolishing, metric);
    plz::input::Frm_CondAnaL& w = program.Special().CondAnal();
    w.Show();
    w.PicBulb.UserClick();
    w.Text1(0).SetText("9.6");
    const std::string units = metric ? "metric" : "us";
    // Filled by the timer's handler; it stays empty when no question appears, and the search for
    // the quoted ammonia then fails.
    std::string text;
    QTimer answer;
    answer.setInterval(20);
    // Looks for the question every 20 ms. Ticks that find no visible message box do nothing, so
    // the question may take its time to open.
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<plz::qtui::MessageDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      // Stopped before the picture and the click, so that no further tick can answer the same box
      // twice.
      answer.stop();
      text = box->TextLabel()->text().toStdString();
      plz::test::SaveShot(
          box->grab(), QString::fromStdString((SpecialShotFolder() / ("ammonia-question-" + units + ".png")).string()));
      box->ButtonFor(plz::ui::mb::No)->click();
    });
    // The timer must run before the click: the question is modal and holds CmdContinue.UserClick
    // until it is answered, so code after the click could not answer it.
    answer.start();
    w.CmdContinue.UserClick();
    // Ends the timer also when no question came up.
    answer.stop();
    EXPECT_EQ(Shown(w.Label2(7)), metric ? "meq/l" : "ppm as CaCO3");
    // One meq/l is 50 ppm as CaCO3, so 6.74 ppm are 0.1348 meq/l, shown as 0.13. The line break in
    // the expected text makes sure that the unit ends the line.
    EXPECT_NE(text.find(metric ? "close to 0.13 meq/l\n" : "close to 6.74 ppm as CaCO3\n"), std::string::npos) << text;
    EXPECT_TRUE(w.Frame3.Visible());
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

// Walks the steps of the plating window forwards and backwards, with the two small windows it
// opens on the way. Command1 goes back one step, CmdStepOk leaves the type step, and the Option4
// choice made there decides whether the species or the ions come next.
TEST_F(SpecialWindowsTest, ElectroPlatingStepsAndItsSmallWindows) {
  program.App().Shell().Main().Show();
  for (const bool metric : {true, false}) {
    const std::string units = metric ? "metric" : "us";
    Project(plz::core::process::PlatingRinse2, metric);
    program.App().State().RunState.StartFolder = program.App().StartFolder();
    plz::input::Frm_Eplating& w = program.Special().Eplating();
    w.Show();
    Shoot(w, "Frm_Eplating-type-" + units);
    w.CmdStepOk.UserClick();
    w.List1(0).SetListIndex(2);
    w.List1(0).UserClick();
    w.Text1(0).SetText("154.7");
    w.CmdSum.UserClick();
    Shoot(w, "Frm_Eplating-species-" + units);
    // The load typed for the species chosen, as its total.
    EXPECT_EQ(Shown(w.Text1(4)), metric ? "154.70" : "154.7");
    w.Image3.UserClick();
    Shoot(program.Special().EpltLoad(), "Frm_EpltLoad-" + units);
    // The column headings of the reminder start with their words, as the other windows' do.
    for (const plz::ui::Label* head : {&program.Special().EpltLoad().Label15, &program.Special().EpltLoad().Label8,
                                       &program.Special().EpltLoad().Label13, &program.Special().EpltLoad().Label2}) {
      EXPECT_FALSE(Shown(*head).starts_with(" ")) << head->FullName() << ": \"" << Shown(*head) << "\"";
    }
    program.Special().EpltLoad().Command1.UserClick();
    w.CmdAddSp.UserClick();
    Shoot(program.Special().AddSpecie(), "Frm_AddSpecie-" + units);
    program.Special().AddSpecie().Unload();
    w.CmdNext.UserClick();
    w.Option2(1).SetValue(true);
    Shoot(w, "Frm_Eplating-plant-" + units);
    // Twice back from the plant step: first to the species, then to the type step, where Option4
    // can be changed.
    w.Command1.UserClick();
    w.Command1.UserClick();
    w.Option4(1).SetValue(true);
    w.CmdStepOk.UserClick();
    Shoot(w, "Frm_Eplating-ions-" + units);
    // The acid water's ions, and its species, from the type step again.
    w.Command1.UserClick();
    w.Combo1.SetListIndex(1);
    w.CmdStepOk.UserClick();
    Shoot(w, "Frm_Eplating-ions-acid-" + units);
    w.Command1.UserClick();
    // The first option leads to the species again, now with the acid water chosen in Combo1.
    w.Option4(0).SetValue(true);
    w.CmdStepOk.UserClick();
    Shoot(w, "Frm_Eplating-species-acid-" + units);
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    // The reminder is a window of its own, so unloading the plating window is not relied on to
    // unload it; the US pass then opens it anew.
    program.Special().EpltLoad().Unload();
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

// Opens the calculator the way the results do, so the plant's stored leak figures have to be there
// before it is shown.
TEST_F(SpecialWindowsTest, CondenserInLeakageCalculator) {
  program.App().Shell().Main().Show();
  for (const bool metric : {true, false}) {
    Project(plz::core::process::CondensatePolishing, metric);
    auto& plant = program.App().State().PlantInput;
    plant.CondenserLeakTds = 585;
    // The same leak in the unit of the pass: 0.1 m3/h times 4.403 is 0.44 gpm. The 1 and 4.4 typed
    // further down are such a pair as well.
    plant.CondenserLeakFlow = metric ? 0.1 : 0.44;
    plant.PolishRunLeak = 12;
    plz::input::Frm_ConDLeaK& w = program.Special().CondenserLeak();
    w.ShowFromResults();
    w.Text1(1).SetText(metric ? "1" : "4.4");
    Shoot(w, std::string("Frm_ConDLeaK-") + (metric ? "metric" : "us"));
    ExpectPlaced(w, std::string("Frm_ConDLeaK-") + (metric ? "metric" : "us"));
    // 585 mg/l of dissolved salts are 10 meq/l, 500 ppm as CaCO3; 0.1 m3/h are 0.44 gpm.
    EXPECT_NE(Shown(w.Label1).find(metric ? "10.0 meq/l" : "500 ppm as CaCO3"), std::string::npos) << Shown(w.Label1);
    EXPECT_EQ(Shown(w.Text1(0)), metric ? "0.10" : "0.44");
    EXPECT_EQ(Shown(w.Label4(0)), "12");
    program.App().State().RunState.ProgramUnload = plz::core::FlagTrue;
    w.Unload();
    program.App().State().RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

// The cost evaluation's file pick shows the program's logo under the folder list, clear of the
// lists and of the frame that counts the files to compare.
TEST_F(SpecialWindowsTest, CostPickDialogShowsTheLogo) {
  program.App().Shell().Main().Show();
  plz::projectfile::Frm_OpenPzFiLe& dialog = program.ProjectFile().Files().OpenDialog();
  bool drawn = false;
  // Set up before Run, which does not return while the dialog is open; the checks therefore happen
  // inside the callback, and its Cancel click lets Run come back.
  WhenModal([&](QWidget*) {
    Shoot(dialog, "cost-pick-dialog");
    ExpectPlaced(dialog, "cost-pick-dialog");
    EXPECT_TRUE(dialog.Frame2.Visible());
    EXPECT_EQ(fs::path(dialog.PicPlenzo.Picture()).filename(), "logosmall.png");
    QWidget* logo = backend().WidgetOf(dialog.PicPlenzo);
    drawn = logo != nullptr && logo->isVisible();
    dialog.CmdCancel.UserClick();
  });
  dialog.Run(plz::projectfile::Frm_OpenPzFiLe::Mode::CostPick);
  // Still false when the callback never ran, so the test cannot pass without having seen the
  // dialog.
  EXPECT_TRUE(drawn);
  EXPECT_FALSE(dialog.IsShown());
}

}  // namespace
