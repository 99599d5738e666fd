/*
 * Gives the Qt tests a running program in a temporary folder and the means to drive it like a
 * user. Helpers find controls by form and control name, run the event loop under a time limit,
 * call command-line tools and store pictures. The fixture can fill a design state directly, or
 * walk the wizard while a timer answers the modal windows that open on the way. The walk and the
 * timer share only the program: the walk blocks inside a dialog's event loop, and the timer firing
 * in that loop lets it go on.
 */
#include "qtui/QtProgramFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "input/Frm_InPutParam.h"
#include "qtui/Dialogs.h"
#include "qtui/MovedClockBackend.h"
#include "qtui/Screenshot.h"
#include "ui/Controls.h"
#include "ui/Ui.h"

namespace plz::test {

namespace fs = std::filesystem;

namespace {

// Called while the fixture's members are being built, so it may use nothing but the folder it is
// given. Without PLZ_DATA_DIR, ShippedFolder keeps its default.
shell::ApplicationOptions OptionsIn(const TempFolder& tmp) {
  shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  return options;
}

}  // namespace

// A variable that is set but empty counts as unset and gives the build folder. An existing folder
// is no error for create_directories.
fs::path ArtifactFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR);
  fs::create_directories(p);
  return p;
}

QString ArtifactFile(const std::string& name) { return QString::fromStdString((ArtifactFolder() / name).string()); }

// Binary mode keeps the line ends as they are in the file. A marker that does not occur makes find
// return npos, and substr(0, npos) then keeps the whole text; with marker "#", "ab#cd" gives "ab".
std::string ScenarioText(const fs::path& file, const std::string& marker) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  if (!marker.empty()) script = script.substr(0, script.find(marker));
  return script;
}

// Blocks the test for up to 10 s until the tool starts and up to 60 s until it ends. Only standard
// output is returned, so what a tool writes to standard error is not in the text.
std::string RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForStarted(10000)) {
    ADD_FAILURE() << tool.toStdString() << " is not installed";
    return "";
  }
  p.waitForFinished(60000);
  return p.readAllStandardOutput().toStdString();
}

void RenderPages(const fs::path& pdf, int first, int last, int dpi, const fs::path& prefix) {
  const TempFolder pages;
  RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(first), "-l", QString::number(last),
                       QString::fromStdString(pdf.string()), QString::fromStdString((pages / "page").string())});
  for (const fs::directory_entry& e : fs::directory_iterator(pages.Path())) {
    const std::string name = e.path().stem().string();  // page-N
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (e.path().extension() != ".ppm" || name.rfind("page-", 0) != 0) continue;
    const QImage page(QString::fromStdString(e.path().string()), "PPM");
    // Dropping the four letters of "page" keeps the hyphen: "page-1" with prefix "out/plan"
    // becomes "out/plan-1.png".
    SaveShot(page, QString::fromStdString(prefix.string() + name.substr(4) + ".png"));
  }
}

::testing::AssertionResult RunUntilDone(int ms) {
  // The flag tells the guard's exit from a handler that itself ends the loop with 3, so each gets
  // its own message. The guard is a local and dies on return, so it cannot end a later loop.
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(3);
  });
  guard.start(ms);
  const int code = QApplication::exec();
  if (timedOut) return ::testing::AssertionFailure() << "a window waited for an answer until the time ran out";
  if (code != 0) return ::testing::AssertionFailure() << "the event loop ended with " << code;
  return ::testing::AssertionSuccess();
}

void ExpectAnsweredOnly(const std::vector<std::string>& answered, std::initializer_list<std::string_view> questions) {
  std::string said;
  for (const std::string& a : answered) said += "[" + a + "] ";
  // The assertion leaves the function on a different count, which keeps the index below in range;
  // the message lists every text recorded.
  ASSERT_EQ(answered.size(), questions.size()) << said;
  std::size_t i = 0;
  for (std::string_view q : questions) {
    EXPECT_NE(answered[i].find(q), std::string::npos) << "box " << i << ": " << answered[i];
    ++i;
  }
}

// Throws rather than returning null, so a chain of clicks stops at the first name that does not
// exist, and the exception names it.
ui::Control& ControlOf(ui::Ui& ui, const char* form, const char* name, int index) {
  ui::Form* f = ui.FindForm(form);
  if (f == nullptr) throw std::runtime_error(std::string("no form ") + form);
  ui::Control* c = f->Find(name, index);
  if (c == nullptr) throw std::runtime_error(std::string("no control ") + form + "." + name);
  return *c;
}

// Members are built in the order of their declaration: the folder, the program that starts in it,
// then the references into that program. The cast relies on the backend passed here being a
// QtBackend.
QtProgramFixture::QtProgramFixture()
    : program(OptionsIn(tmp), std::make_unique<MovedClockBackend>(tmp / "help")),
      app(program.App()),
      backend(static_cast<qtui::QtBackend&>(app.Ui().TheBackend())) {}

::testing::AssertionResult QtProgramFixture::WaitForTheKeys(const ui::Form& form) {
  // The window is looked up again on each check, because it may not exist yet when the wait
  // begins.
  return WaitUntil(
      [&] {
        if (!form.IsShown()) return false;
        QWidget* w = backend.WindowOf(form);
        if (w == nullptr || !w->isVisible()) return false;
        // For a form inside the MDI area two things must hold: it is the area's active child, and
        // the top-level window around it is active.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
          return backend.MdiArea()->activeSubWindow() == sub && sub->window()->isActiveWindow();
        }
        return w->isActiveWindow();
      },
      form.Name() + " to have the keys");
}

::testing::AssertionResult QtProgramFixture::WaitForTheKeys(const char* form) {
  const ui::Form* f = app.Ui().FindForm(form);
  if (f == nullptr) return ::testing::AssertionFailure() << form << " is not loaded";
  return WaitForTheKeys(*f);
}

::testing::AssertionResult QtProgramFixture::SaveWindow(const ui::Form& form, const std::string& name) {
  // The refresh and the pending events come before the grab, so that the picture shows the form's
  // current state.
  backend.Refresh();
  QApplication::processEvents();
  QWidget* window = backend.WindowOf(form);
  if (window == nullptr) return ::testing::AssertionFailure() << "no window for " << name;
  if (!plz::test::SaveShot(window->grab(), ArtifactFile(name)))
    return ::testing::AssertionFailure() << name << " not written";
  return ::testing::AssertionSuccess();
}

// Each model gets pointers to this program's state and stores, so the models must not be used
// after the program is gone.
void QtProgramFixture::LoadDeminResins() {
  resins::ResinEnv env{&app.State(), &app.Stores(), {}};
  app.ResinSlots().Sac = design::CreateResinModel("OrvK1CFR", env);
  app.ResinSlots().Wac = design::CreateResinModel("TWK4", env);
  app.ResinSlots().Sba = design::CreateResinModel("OrvN1CFR", env);
  app.ResinSlots().Wba = design::CreateResinModel("OrvB1", env);
}

// Sets the state and the regeneration records by hand, without running the calculation. The net
// need is 50 m3/h x 20 h = 1000 m3; the throughputs 1100, 1050, 1040 and 1030 fall along the line
// and stay above it.
void QtProgramFixture::SetDeminLine() {
  namespace R = core::StoRegVa;
  core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 1;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 3;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 3;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 3;
  s.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
  s.PlantInput.NetFlow = 50;
  s.PlantInput.RunTime = 20;
  LoadDeminResins();
  const std::pair<std::int16_t, double> regen[] = {
      {R::WacThroughput, 1100}, {R::WacResinVolume, 2.0},       {R::SacThroughput, 1050}, {R::SacResinVolume, 3.0},
      {R::WbaThroughput, 1040}, {R::WbaResinVolume, 1.6},       {R::SbaThroughput, 1030}, {R::SbaResinVolume, 2.4},
      {R::GrossFlowRate, 52.5}, {R::WbaOperatingCapacity, 900}, {R::RegenResult54, 1100}};
  for (auto [record, value] : regen) app.Stores().WriteRegenValue(record, value);
}

bool QtProgramFixture::ConfirmReminder(QWidget* w, std::vector<std::string>& answered) {
  ui::Form* reminder = app.Ui().FindForm("Frm_WarNingReMinder");
  // A form that is loaded but hidden, or another modal window in front, is not taken for the
  // reminder, so the caller can go on to test for other windows.
  if (reminder == nullptr || !reminder->IsShown() || w != backend.WindowOf(*reminder)) return false;
  answered.push_back("reminder: " +
                     dynamic_cast<ui::Label&>(ControlOf(app.Ui(), "Frm_WarNingReMinder", "LblWarning")).Caption());
  backend.Dispatch([&] { ControlOf(app.Ui(), "Frm_WarNingReMinder", "CmdOK").UserClick(); });
  return true;
}

// `answered` is held by reference, so it must outlive every event loop that runs while the timer
// lives. A second call replaces the first timer.
void QtProgramFixture::AnswerTheRoad(std::vector<std::string>& answered) {
  input::Frm_InPutParam& dialog = program.Inputs().DesignParameters();
  answers_ = std::make_unique<QTimer>();
  answers_->setInterval(20);
  QObject::connect(answers_.get(), &QTimer::timeout, [this, &answered, &dialog] {
    QWidget* w = QApplication::activeModalWidget();
    // A modal window that none of the branches below knows is left open; under RunUntilDone it
    // then ends in the timeout failure.
    if (w == nullptr || !w->isVisible()) return;
    if (auto* box = qobject_cast<qtui::MessageDialog*>(w)) {
      answered.push_back(box->TextLabel()->text().toStdString());
      // A box without a Yes button gives null here, and its OK button is clicked instead.
      QPushButton* yes = box->ButtonFor(ui::mb::Yes);
      (yes != nullptr ? yes : box->ButtonFor(ui::mb::OK))->click();
    } else if (ConfirmReminder(w, answered)) {
    } else if (w == backend.WindowOf(dialog)) {
      backend.Dispatch([&dialog] {
        dialog.CmdBulb.UserClick();
        dialog.Command1.UserClick();
      });
    }
  });
  answers_->start();
}

// `stage` is set before the steps it names, so after an exception it still holds the part being
// walked. Arm AnswerTheRoad or another answer first, as a modal question blocks the click that
// raised it.
void QtProgramFixture::CalculateDeminPlant(std::string& stage, const char* feedName) {
  ui::Ui& u = app.Ui();
  auto click = [&](const char* form, const char* name) { ControlOf(u, form, name).UserClick(); };
  auto type = [&](const char* form, const char* name, int index, const char* text) {
    // The cast to a reference throws std::bad_cast when the control is not a text box, so a wrong
    // kind of control also stops the walk.
    dynamic_cast<ui::TextBox&>(ControlOf(u, form, name, index)).UserType(text);
  };
  auto select = [&](const char* form, const char* name, int entry) {
    dynamic_cast<ui::ListControl&>(ControlOf(u, form, name)).UserSelect(entry);
  };
  if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
  stage = "reference";
  click("Frm_MaiN", "MnuDemin");
  type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
  type("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1");
  click("frm_ProjReFerenCe", "CmdContinue");
  click("frm_ProjReFerenCe", "CmdContinue");
  // Pairs of array index and typed text; entries not listed keep what the form put there.
  const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
  for (auto [i, text] : water) type("Frm_FeedWaTer", "TxtWater", i, text);
  // Index -1 is the default of ControlOf, used for a control addressed by its name alone.
  if (feedName != nullptr) type("Frm_FeedWaTer", "Text4", -1, feedName);
  click("Frm_FeedWaTer", "CmdNext");
  type("Frm_FeedWaTer", "TxtWater", 15, "10");
  type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
  type("Frm_FeedWaTer", "TxtWater", 18, "15");
  click("Frm_FeedWaTer", "CmdContinue");
  stage = "layout";
  select("Frm_ChoiceLaYout", "LstSysCat", 4);
  select("Frm_ChoiceLaYout", "LstVesCat", 3);
  select("Frm_ChoiceLaYout", "LstSysAn", 4);
  select("Frm_ChoiceLaYout", "LstVesAn", 3);
  click("Frm_ChoiceLaYout", "CmdContinue");
  const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
  for (auto [i, text] : plant) type("Frm_PlantParam", "ValPlant", i, text);
  click("Frm_PlantParam", "CmdContinue");
  stage = "quality";
  const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
  for (auto [i, text] : quality) type("Frm_ExWaterQuality", "Text1", i, text);
  click("Frm_ExWaterQuality", "CmdNext");
  stage = "regeneration";
  click("Frm_ReGenPaRam", "CmdContinue");
  stage = "calculation";
  click("Frm_ChoiCeReSin", "CmdContinue");  // the calculation with its two dialogs
  // Reached only once the calculation click has returned, that is, after its dialogs were
  // answered.
  stage = "results";
}

}  // namespace plz::test
