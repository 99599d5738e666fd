/*
 * Checks that captions fit the controls they are drawn on, using real Qt widgets. Two small forms
 * with known misfits show that the check names the right controls, and a walk over the program's
 * own windows then expects no misfit at all. Each test shows a form, refreshes the backend and
 * only then asks for misfits, handing over a lambda that finds the widget behind a control. The
 * walk also saves a picture of each window it measures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "qtui/CaptionCheck.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace fs = std::filesystem;

namespace {

// An environment variable that is unset or empty falls back to the folder fixed at build time.
// Missing parent folders are created too, and an existing folder is no error.
fs::path ArtifactFolder(const std::string& sub) {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = (dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR)) / sub;
  fs::create_directories(p);
  return p;
}

class CaptionFitTest : public plz::test::QtFixture {
 protected:
  // Closes every modal box or window that a window's start opens, so the walk goes on.
  static void CloseModalsAsTheyOpen() {
    // Owned by the application object, so the timer outlives this call. It has to be a timer: a
    // modal box started inside Show() runs its own event loop, which still delivers timeouts while
    // the caller is blocked.
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [] {
      // Takes one modal widget a tick, so stacked boxes go one after another, 20 ms apart.
      if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(w)) {
          d->reject();
        } else {
          w->close();
        }
      }
    });
    poll->start();
  }
};

// The reference members are initialised before the constructor's body runs, so the controls exist
// by the time they are moved and captioned.
class Frm_TightButton : public plz::ui::Form {
 public:
  explicit Frm_TightButton(plz::ui::Ui& ui) : Form(ui, "Frm_TightButton") {
    SetCaption("Tight");
    Move(0, 0, 4000, 2000);
    CmdFits.Move(120, 120, 1800, 555);
    CmdFits.SetCaption(" Regeneration system && Layout");  // wraps onto two lines
    CmdLong.Move(120, 780, 900, 315);
    CmdLong.SetCaption("Calculate the whole plant again");
    ChkName.Move(120, 1200, 1200, 255);
    ChkName.SetCaption("Design's addressee");
  }
  plz::ui::CommandButton& CmdFits = Add<plz::ui::CommandButton>("CmdFits");
  plz::ui::CommandButton& CmdLong = Add<plz::ui::CommandButton>("CmdLong");
  plz::ui::CheckBox& ChkName = Add<plz::ui::CheckBox>("ChkName");
};

TEST_F(CaptionFitTest, ACaptionTooLongForItsControlIsNamed) {
  plz::test::TempFolder tmp;
  // Declared before the Ui that refers to it, so it is destroyed after it.
  plz::qtui::QtBackend backend(tmp / "help");
  plz::ui::Ui ui(backend);
  auto& f = ui.AddForm<Frm_TightButton>();
  f.Show();
  backend.Refresh();
  const std::vector<std::string> misfits =
      plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); });
  // Stops here on a wrong count, because the lines below index the list. The message may be built
  // for an empty list, hence the guard around front().
  ASSERT_EQ(misfits.size(), 2u) << (misfits.empty() ? "" : misfits.front());
  // rfind from position 0 yields 0 only when the text starts with this prefix; whatever follows it
  // in the message is left open.
  EXPECT_EQ(misfits[0].rfind("Frm_TightButton.CmdLong: \"Calculate the whole plant again\"", 0), 0u) << misfits[0];
  EXPECT_EQ(misfits[1].rfind("Frm_TightButton.ChkName: ", 0), 0u) << misfits[1];
}

class Frm_NarrowFrame : public plz::ui::Form {
 public:
  explicit Frm_NarrowFrame(plz::ui::Ui& ui) : Form(ui, "Frm_NarrowFrame") {
    SetCaption("Frames");
    Move(0, 0, 6000, 3000);
    FraWide.Move(120, 120, 3000, 900);
    FraWide.SetCaption("Plant");
    // As high as the other frame but 900 wide instead of 3000, with the longer caption, so width
    // alone decides.
    FraNarrow.Move(120, 1200, 900, 900);
    FraNarrow.SetCaption("Regeneration parameters");
  }
  plz::ui::Frame& FraWide = Add<plz::ui::Frame>("FraWide");
  plz::ui::Frame& FraNarrow = Add<plz::ui::Frame>("FraNarrow");
};

TEST_F(CaptionFitTest, AFrameCaptionWiderThanItsFrameIsNamed) {
  plz::test::TempFolder tmp;
  plz::qtui::QtBackend backend(tmp / "help");
  plz::ui::Ui ui(backend);
  auto& f = ui.AddForm<Frm_NarrowFrame>();
  f.Show();
  backend.Refresh();
  const std::vector<std::string> misfits =
      plz::qtui::CaptionMisfits(f, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); });
  ASSERT_EQ(misfits.size(), 1u) << (misfits.empty() ? "" : misfits.front());
  EXPECT_EQ(misfits[0].rfind("Frm_NarrowFrame.FraNarrow: \"Regeneration parameters\"", 0), 0u) << misfits[0];
}

// Every window of the program, in both unit systems: each caption fits its control as drawn,
// and a screenshot of each lands in the artifacts folder.
TEST_F(CaptionFitTest, EveryWindowsCaptionsFitTheirControls) {
  // Must run before the first Show(), which could otherwise block in a modal box.
  CloseModalsAsTheyOpen();
  std::vector<std::string> misfits;
  for (const bool metric : {true, false}) {
    plz::test::TempFolder tmp;
    plz::shell::ApplicationOptions options;
    options.StartFolder = tmp / "plenzo";
    if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
    plz::app::Program program(options, std::make_unique<plz::qtui::QtBackend>(tmp / "help"));
    plz::shell::Application& app = program.App();
    auto& backend = static_cast<plz::qtui::QtBackend&>(app.Ui().TheBackend());
    app.State().UnitSystem.Metric = metric ? plz::core::FlagTrue : plz::core::FlagFalse;
    // Follows the change of the flag and precedes the first window shown, so that windows start
    // with factors matching the unit system.
    plz::core::SetUnitFactors(app.State().UnitSystem);
    plz::ui::Form& main = app.Shell().Main();
    main.Show();
    const fs::path shots = ArtifactFolder(std::string("windows-") + (metric ? "metric" : "us"));
    // Shared by all windows of one round and started afresh for the other unit system.
    plz::qtui::CaptionCheckMemory captions;
    for (plz::ui::Form* f : app.Ui().Forms()) {
      if (f != &main) {
        try {
          f->Show();
        } catch (const std::exception& e) {
          // Records the failure without ending the test, so the remaining windows are still
          // checked.
          ADD_FAILURE() << f->Name() << " does not show: " << e.what();
          continue;
        }
      }
      backend.Refresh();
      // Lets queued events run before the window is tested, measured and grabbed.
      QApplication::processEvents();
      if (!f->Loaded()) continue;  // closed again by its own start
      if (QWidget* w = backend.WindowOf(*f)) {
        plz::test::SaveShot(w->grab(), QString::fromStdString((shots / (f->Name() + ".png")).string()));
      }
      for (std::string& m : plz::qtui::CaptionMisfits(
               *f, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); }, &captions)) {
        misfits.push_back((metric ? "metric " : "US ") + m);
      }
      // The main window stays loaded throughout the round; the others are unloaded once measured.
      // An exception while unloading is ignored, as the misfits are already collected.
      if (f != &main) {
        try {
          f->Unload();
        } catch (const std::exception&) {
        }
      }
    }
  }
  // Misfits of both rounds are reported together, one a line, each starting with "metric " or "US
  // ".
  std::string all;
  for (const std::string& m : misfits) all += m + "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " captions do not fit:\n" << all;
}

}  // namespace
