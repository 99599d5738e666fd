#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/Codes.h"
#include "input/Frm_InPutParam.h"
#include "qtui/CaptionCheck.h"
#include "qtui/Dialogs.h"
#include "qtui/GeometryCheck.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TabOrder.h"

namespace fs = std::filesystem;

namespace {

using plz::qtui::StackedControls;

// Where the windows lay controls over each other on purpose.
const std::vector<StackedControls>& Stacked() {
  static const std::vector<StackedControls> stacked = {
      // The "Out of Selection" panels cover the column of a side that the process does not
      // use, and the polishing frame is shown over the anion column.
      {"Frm_ChoiceLaYout", "Frame8", "*"},
      {"Frm_ChoiceLaYout", "Frame6", "*"},
      {"Frm_ChoiceLaYout", "Frame4", "*"},
      // The legend of the feed-water sources lies over the right-hand part of their table.
      {"Frm_FeedWaTer", "Frame4", "*"},
      // The title band of the design-parameter dialog lies over its operating-mode frame.
      {"Frm_InPutParam", "Frame4", "Frame1"},
      // The arsenic/perchlorate table opens its editor over the cell being typed in.
      {"Frm_AsPerchlo", "TxtFeed", "*"},
      // The cost-comparison panel of the information dialog covers its lines of text.
      {"Frm_YesNo", "Frame3", "*"},
      // A layered vessel's sheet shows the spanning diameter and regeneration cells in place of
      // the first column's, which it hides.
      {"Frm_ShtResult", "Label3(11)", "Label3(2)"},
      {"Frm_ShtResult", "Label3(12)", "Label3(4)"},
      // The bulb picture of the cost basics lies over its Alt+X button, which does the same.
      {"Frm_CostEco", "PicBulb", "CmdBulb"},
      // The literature window's empty-list picture covers the document icon, and the file
      // retrieval's heading picture the literature heading.
      {"Frm_TechDaTaShow", "Picture2", "OLE1"},
      {"Frm_TechDaTaShow", "Picture3", "Picture1"},
      // The about window's white cover slides off its line of text.
      {"frm_About", "FrCache", "LblDoIt"},
      // The treated-water window's polishing page lies over its first page.
      {"Frm_ExWaterQuality", "Frame2", "*"},
  };
  return stacked;
}

// The feed-water sources frame shows only its line of options until a mixture is chosen; the
// print setup's designer frame only its button until the references are opened; the resin
// frame of an existing plant cuts off the ionic forms as delivered.
const std::vector<plz::qtui::FoldingFrame>& Folding() {
  static const std::vector<plz::qtui::FoldingFrame> folding = {{"Frm_FeedWaTer", "Frame3"},
                                                               {"Frm_PrntConFig", "FraDesigner"},
                                                               {"Frm_ChoiCeReSin", "Frame1"},
                                                               {"Frm_CostEco", "Frame1"},
                                                               {"Frm_WasTeConc", "Frame1"}};
  return folding;
}

// Closes every modal box or window that a window's start opens, so the walk goes on; `seen`, when
// given, looks at each first.
QTimer* CloseModalsAsTheyOpen(std::function<void()> seen = {}) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [seen = std::move(seen)] {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
      if (seen) seen();
      if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      } else {
        w->close();
      }
    }
  });
  poll->start();
  return poll;
}

class GeometryTest : public plz::test::QtFixture {};

class Frm_Crowded : public plz::ui::Form {
 public:
  explicit Frm_Crowded(plz::ui::Ui& ui) : Form(ui, "Frm_Crowded") {
    SetCaption("Crowded");
    SetClientSize(4000, 3000);
    CmdApart.Move(120, 120, 1200, 375);
    CmdApart.SetCaption("Apart");
    CmdOut.Move(3400, 120, 1200, 375);  // past the right edge
    CmdOut.SetCaption("Out");
    CmdUnder.Move(120, 700, 1200, 375);
    CmdUnder.SetCaption("Under");
    FraCover.Move(60, 600, 2000, 800);  // made later, so drawn over CmdUnder
    FraPanel.Move(2200, 1500, 1700, 1400);
    LstBehind.Move(2300, 1600, 1400, 600);
    CmdBlank.Move(120, 2000, 600, 600);
    CmdBlank.SetStyle(1);
  }
  plz::ui::CommandButton& CmdApart = Add<plz::ui::CommandButton>("CmdApart");
  plz::ui::CommandButton& CmdOut = Add<plz::ui::CommandButton>("CmdOut");
  plz::ui::CommandButton& CmdUnder = Add<plz::ui::CommandButton>("CmdUnder");
  plz::ui::ListBox& LstBehind = Add<plz::ui::ListBox>("LstBehind");
  plz::ui::Frame& FraCover = Add<plz::ui::Frame>("FraCover");
  plz::ui::Frame& FraPanel = Add<plz::ui::Frame>("FraPanel");
  plz::ui::CommandButton& CmdBlank = Add<plz::ui::CommandButton>("CmdBlank");
};

// Each kind of fault is named once, and a stacking that the window means is left alone.
TEST_F(GeometryTest, EachPlacementFaultIsNamedAndMeantStackingIsNot) {
  plz::test::TempFolder tmp;
  plz::qtui::QtBackend backend(tmp / "help");
  plz::ui::Ui ui(backend);
  auto& f = ui.AddForm<Frm_Crowded>();
  f.Show();
  backend.Refresh();
  QApplication::processEvents();
  auto widgetOf = [&](const plz::ui::Control& c) { return backend.WidgetOf(c); };
  const std::vector<StackedControls> meant = {{"Frm_Crowded", "FraPanel", "LstBehind"}};
  const std::vector<std::string> faults = plz::qtui::GeometryFaults(f, widgetOf, meant);
  std::string all;
  for (const std::string& m : faults) all += m + "\n";
  const std::vector<std::string> expected = {
      "Frm_Crowded.CmdOut: (3400, 120, 1200 x 375) lies outside the window (4000 x 3000)",
      "Frm_Crowded.CmdUnder (120, 700, 1200 x 375) and FraCover (60, 600, 2000 x 800) overlap",
      "Frm_Crowded.CmdUnder: a click at its centre reaches FraCover",
      "Frm_Crowded.CmdBlank: a button without picture or caption",
  };
  EXPECT_EQ(faults, expected) << all;
  // Without the stacking named, the panel over the list is two faults more.
  EXPECT_EQ(plz::qtui::GeometryFaults(f, widgetOf, {}).size(), expected.size() + 2);
}

class Frm_Folding : public plz::ui::Form {
 public:
  explicit Frm_Folding(plz::ui::Ui& ui) : Form(ui, "Frm_Folding") {
    SetCaption("Folding");
    SetClientSize(4000, 3000);
    FraFold.Move(120, 120, 3000, 600);
    OptFirst.SetContainer(&FraFold);
    OptFirst.Move(120, 200, 2000, 255);
    LblPeeks.SetContainer(&FraFold);
    LblPeeks.Move(2200, 450, 500, 255);  // half under the fold
    TxtBelow.SetContainer(&FraFold);
    TxtBelow.Move(120, 900, 1200, 315);  // wholly under it
  }
  plz::ui::Frame& FraFold = Add<plz::ui::Frame>("FraFold");
  plz::ui::OptionButton& OptFirst = Add<plz::ui::OptionButton>("OptFirst");
  plz::ui::Label& LblPeeks = Add<plz::ui::Label>("LblPeeks");
  plz::ui::TextBox& TxtBelow = Add<plz::ui::TextBox>("TxtBelow");
};

// A folded frame hides what lies wholly below its height; what peeks out is still a fault.
TEST_F(GeometryTest, AFoldedFrameHidesWhatLiesWhollyBelowItsFold) {
  plz::test::TempFolder tmp;
  plz::qtui::QtBackend backend(tmp / "help");
  plz::ui::Ui ui(backend);
  auto& f = ui.AddForm<Frm_Folding>();
  f.Show();
  backend.Refresh();
  QApplication::processEvents();
  auto widgetOf = [&](const plz::ui::Control& c) { return backend.WidgetOf(c); };
  const std::string peeks = "Frm_Folding.LblPeeks: (2200, 450, 500 x 255) lies outside FraFold (3000 x 600)";
  EXPECT_EQ(plz::qtui::GeometryFaults(f, widgetOf, {}, {{"Frm_Folding", "FraFold"}}), std::vector<std::string>{peeks});
  const std::vector<std::string> unfolded = plz::qtui::GeometryFaults(f, widgetOf, {});
  EXPECT_EQ(unfolded.size(), 3u);  // the box outside the frame, its click, and the label
}

class Frm_Bordered : public plz::ui::Form {
 public:
  explicit Frm_Bordered(plz::ui::Ui& ui) : Form(ui, "Frm_Bordered") {
    SetCaption("Bordered");
    SetClientSize(6000, 3000);
    FraBox.Move(120, 120, 3000, 1500);
    FraBox.SetCaption("Boxes");
    TxtInside.SetContainer(&FraBox);
    TxtInside.Move(120, 300, 1200, 315);
    TxtOnEdge.SetContainer(&FraBox);
    TxtOnEdge.Move(1800, 300, 1200, 315);  // over the right border line
    LblOnEdge.SetContainer(&FraBox);
    LblOnEdge.Move(0, 900, 1200, 255);  // lets the border show through
    LblOnEdge.SetBackStyle(0);
    LblOnCaption.SetContainer(&FraBox);
    LblOnCaption.Move(150, 0, 600, 200);  // over the caption's letters, though transparent
    LblOnCaption.SetBackStyle(0);
    FraPlain.Move(3240, 120, 2600, 1500);
    FraPlain.SetBorderStyle(0);
    TxtPlain.SetContainer(&FraPlain);
    TxtPlain.Move(0, 0, 1200, 315);  // no border to cover
  }
  plz::ui::Frame& FraBox = Add<plz::ui::Frame>("FraBox");
  plz::ui::TextBox& TxtInside = Add<plz::ui::TextBox>("TxtInside");
  plz::ui::TextBox& TxtOnEdge = Add<plz::ui::TextBox>("TxtOnEdge");
  plz::ui::Label& LblOnEdge = Add<plz::ui::Label>("LblOnEdge");
  plz::ui::Label& LblOnCaption = Add<plz::ui::Label>("LblOnCaption");
  plz::ui::Frame& FraPlain = Add<plz::ui::Frame>("FraPlain");
  plz::ui::TextBox& TxtPlain = Add<plz::ui::TextBox>("TxtPlain");
};

// A box over a frame's border line cuts it off; a transparent label or a frame without a border
// does not. Any control over a frame's caption hides its letters.
TEST_F(GeometryTest, AControlOverAFramesBorderIsNamedUnlessTheBorderShowsThrough) {
  plz::test::TempFolder tmp;
  plz::qtui::QtBackend backend(tmp / "help");
  plz::ui::Ui ui(backend);
  auto& f = ui.AddForm<Frm_Bordered>();
  f.Show();
  backend.Refresh();
  QApplication::processEvents();
  auto widgetOf = [&](const plz::ui::Control& c) { return backend.WidgetOf(c); };
  EXPECT_EQ(plz::qtui::GeometryFaults(f, widgetOf, {}),
            (std::vector<std::string>{
                "Frm_Bordered.TxtOnEdge: (1800, 300, 1200 x 315) crosses the border of FraBox (3000 x 1500)",
                "Frm_Bordered.LblOnCaption: (150, 0, 600 x 200) covers the caption of FraBox"}));
}

// One program on the Qt backend, its windows checked as they are shown.
struct CheckedProgram {
  CheckedProgram(bool metric, const fs::path& folder) {
    plz::shell::ApplicationOptions options;
    options.StartFolder = folder / "plenzo";
    if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
    program = std::make_unique<plz::app::Program>(options, std::make_unique<plz::qtui::QtBackend>(folder / "help"));
    app().State().UnitSystem.Metric = metric ? plz::core::FlagTrue : plz::core::FlagFalse;
    plz::core::SetUnitFactors(app().State().UnitSystem);
    units = metric ? "metric" : "US";
  }
  plz::shell::Application& app() { return program->App(); }
  plz::qtui::QtBackend& backend() { return static_cast<plz::qtui::QtBackend&>(app().Ui().TheBackend()); }

  // The faults of a shown form, each once, with the arrangement it was seen in.
  void Check(const plz::ui::Form& f, const std::string& arrangement) {
    backend().Refresh();
    QApplication::processEvents();
    if (!f.Loaded() || !f.IsShown()) return;
    for (const std::string& m : plz::qtui::GeometryFaults(
             f, [&](const plz::ui::Control& c) { return backend().WidgetOf(c); }, Stacked(), Folding())) {
      faults.emplace(m, units + ", " + arrangement);
    }
    for (const std::string& m : plz::ui::TabOrderFaults(f)) faults.emplace(m, units + ", " + arrangement);
    for (const std::string& m : plz::qtui::CaptionMisfits(
             f, [&](const plz::ui::Control& c) { return backend().WidgetOf(c); }, &captions)) {
      faults.emplace(m, units + ", " + arrangement);
    }
    CheckPictures(f, arrangement);
    CheckPlace(f, arrangement);
  }
  // Every picture a shown picture box holds is drawn whole: none is larger than its box.
  void CheckPictures(const plz::ui::Form& f, const std::string& arrangement) {
    for (const plz::ui::Control* c : f.Controls()) {
      const auto* box = dynamic_cast<const plz::ui::PictureBox*>(c);
      if (box == nullptr || box->Picture().empty() || !c->Visible()) continue;
      const QWidget* w = backend().WidgetOf(*c);
      if (w == nullptr || !w->isVisible()) continue;
      const std::optional<QSize>& extent = DrawnOf(box->Picture());
      if (!extent) continue;
      const int right = extent->width(), bottom = extent->height();
      const QRect room = w->contentsRect();
      if (right > room.width() || bottom > room.height()) {
        faults.emplace(f.Name() + "." + c->FullName() + ": its picture, drawn over " + std::to_string(right) + " x " +
                           std::to_string(bottom) + " pixels, is cut by its box of " + std::to_string(room.width()) +
                           " x " + std::to_string(room.height()),
                       units + ", " + arrangement);
      }
    }
  }
  // What a picture file draws: the pixels unlike its corner, its margin left out; none for a file
  // that holds no picture. Each file is read once.
  const std::optional<QSize>& DrawnOf(const std::string& file) {
    if (auto at = drawn.find(file); at != drawn.end()) return at->second;
    std::optional<QSize>& size = drawn[file];
    const QImage picture(QString::fromStdString(file));
    if (picture.isNull()) return size;
    const QRgb margin = picture.pixel(0, 0);
    int right = 0, bottom = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) != margin) {
          right = std::max(right, x + 1);
          bottom = std::max(bottom, y + 1);
        }
    size = QSize(right, bottom);
    return size;
  }
  // A window opens inside the main window's client area, left of the navigation window's column
  // (the navigation window at its right edge); one larger than that room keeps its top left
  // corner inside.
  void CheckPlace(const plz::ui::Form& f, const std::string& arrangement) {
    const plz::ui::Form& main = app().Shell().Main();
    const plz::ui::Form& nav = app().Project().Navigation();
    if (&f == &main) return;
    const plz::ui::Rect area = app().Ui().ClientOnScreen(main);
    const plz::ui::Rect& g = f.Props().Geometry;
    const int right = area.Left + area.Width - (&f == &nav ? 0 : nav.Props().Geometry.Width);
    const int bottom = area.Top + area.Height;
    auto where = [](const plz::ui::Rect& r) {
      return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Width) + " x " +
             std::to_string(r.Height) + ")";
    };
    const bool inside =
        g.Left >= area.Left && g.Top >= area.Top && (g.Width > right - area.Left || g.Left + g.Width <= right) &&
        (g.Height > area.Height || g.Top + g.Height <= bottom) && (&f != &nav || g.Left + g.Width == right);
    if (!inside) {
      faults.emplace(f.Name() + ": " + where(g) + " opens outside the main window's client area " + where(area) +
                         " or over the navigation window's column",
                     units + ", " + arrangement);
    }
  }
  // Shows `f` (when it shows at all), checks it, unloads it.
  void ShowAndCheck(plz::ui::Form& f, const std::string& arrangement,
                    const std::function<void(plz::ui::Form&)>& then = nullptr) {
    try {
      f.Show();
    } catch (const std::exception& e) {
      faults.emplace(f.Name() + " does not show: " + e.what(), units + ", " + arrangement);
      return;
    }
    Check(f, arrangement);
    if (then && f.Loaded()) {
      then(f);
      Check(f, arrangement);
    }
    try {
      f.Unload();
    } catch (const std::exception&) {
    }
  }

  std::unique_ptr<plz::app::Program> program;
  std::string units;
  std::map<std::string, std::string> faults;          // fault, where first seen
  std::map<std::string, std::optional<QSize>> drawn;  // of each picture file, by DrawnOf
  plz::qtui::CaptionCheckMemory captions;             // the captions' fitting, found once
};

// Windows whose placement faults are known and not mended yet: they are listed, not failed.
// Every other window, the wizard's among them, must be free of faults.
const std::vector<std::string> kNotYetMended = {};

// Controls placed outside their window on purpose: the navigation window's "Calculate same"
// stands right of its client area, reached from code and the keyboard only.
const std::vector<std::string> kOutsideOnPurpose = {"Frm_Navigate.CmdNavig(15): "};

// Single faults known and not mended yet in windows that are otherwise checked.
// The outlet-quality pop-up's borderless sample frame runs 30 twips past the window's right edge,
// which cuts it off unseen.
const std::vector<std::string> kKnownFaults = {"Frm_DIoutIX.Frame1: (0, 2300, 7095 x 2350) lies outside the window"};

// Windows whose boxes Tab visits in the order they were made, not as they read: known, not
// mended yet (listed, not failed).
const std::vector<std::string> kTabOrderNotYetMended = {};

// Boxes that Tab visits in an order of their own that reads right, though not row by row: the
// existing plant's vessel table row by row through its columns (one frame per vessel), and the
// treated water's polishing page down its left column of frames before the tall right one.
const std::vector<std::string> kTabOrdersMeant = {"Frm_FeedDaTaRvp.", "Frm_ExWaterQuality.Text5("};

// The windows whose arrangement follows the process and the design type.
const char* const kArranged[] = {"Frm_ChoiceLaYout", "Frm_PlantParam",  "Frm_ExWaterQuality", "Frm_ReGenPaRam",
                                 "Frm_FeedWaTer",    "Frm_ChoiCeReSin", "Frm_ChoicePolish",   "Frm_FeedDaTaRvp"};

// Every window of the program, in both unit systems, and the wizard windows in each process and
// design type: every control inside its container, none over another unless meant, every button,
// list and box reached by a click at its centre, every picture button with a picture or caption.
TEST_F(GeometryTest, EveryWindowKeepsItsControlsInPlaceApartAndWithinReach) {
  CheckedProgram* current = nullptr;
  // The modal windows' places, seen before they are closed.
  const std::unique_ptr<QTimer> poll(CloseModalsAsTheyOpen([&current] {
    if (current == nullptr) return;
    if (plz::ui::Form* modal = current->app().Ui().ModalForm()) current->CheckPlace(*modal, "shown modal");
  }));
  std::map<std::string, std::string> faults;
  for (const bool metric : {true, false}) {
    plz::test::TempFolder tmp;
    CheckedProgram p(metric, tmp.Path());
    current = &p;
    plz::ui::Form& main = p.app().Shell().Main();
    main.Show();
    p.Check(main, "main window");
    // The navigation window stays open beside the others, as in a project.
    p.app().Project().ShowNavigation(0);
    for (plz::ui::Form* f : p.app().Ui().Forms()) {
      if (f != &main) p.ShowAndCheck(*f, "as loaded");
    }
    // The cost basics in each of the modes its menu entries open it in.
    for (const char* menu : {"mnu_EconEval", "mnu_ChemCostEntry", "mnu_ChemCostEdit", "mnu_ChemCostDel"}) {
      p.app().Shell().RunCommand(menu);
      plz::ui::Form* cost = p.app().Ui().FindForm("Frm_CostEco");
      if (cost == nullptr || !cost->Loaded()) continue;
      p.Check(*cost, menu);
      p.app().State().RunState.ProgramUnload = plz::core::FlagTrue;
      cost->Unload();
      p.app().State().RunState.ProgramUnload = plz::core::FlagFalse;
    }
    // The price editor's new resin, filled in and accepted: its position frame beside the new
    // resin's frame and its "Add".
    for (const char* menu : {"mnu_AddResinToPrice", "mnu_ReplaceResin"}) {
      p.app().Shell().RunCommand(menu);
      plz::ui::Form* pricing = p.app().Ui().FindForm("Frm_UpdPriCing");
      if (pricing == nullptr || !pricing->IsShown()) {
        p.faults.emplace(std::string("Frm_UpdPriCing does not show from ") + menu, p.units);
        continue;
      }
      p.Check(*pricing, menu);
      if (auto* name = dynamic_cast<plz::ui::TextBox*>(pricing->Find("Text3", 0))) name->SetText("Orvane NX");
      if (auto* price = dynamic_cast<plz::ui::TextBox*>(pricing->Find("Text3", 1))) price->SetText("5");
      if (auto* open = dynamic_cast<plz::ui::OptionButton*>(pricing->Find("Option1", 1))) open->UserClick();
      if (auto* form = dynamic_cast<plz::ui::OptionButton*>(pricing->Find("Option2", 0))) form->UserClick();
      if (auto* ok = dynamic_cast<plz::ui::CommandButton*>(pricing->Find("CmdOk2"))) ok->UserClick();
      p.Check(*pricing, std::string(menu) + ", position frame shown");
      if (const char* dir = std::getenv("PLZ_ARTIFACT_DIR"); dir != nullptr && metric) {
        if (QWidget* window = p.backend().WindowOf(*pricing))
          plz::test::SaveShot(window->grab(),
                              QString::fromStdString((fs::path(dir) / (std::string(menu) + "-position.png")).string()));
      }
      pricing->Unload();
    }
    // The custom vessel list, started on a new list: its instructions beside the distribution
    // frame.
    p.app().Shell().RunCommand("Mnu_CustLineEntry");
    if (plz::ui::Form* line = p.app().Ui().FindForm("Frm_CusTomLine"); line != nullptr && line->IsShown()) {
      if (auto* name = dynamic_cast<plz::ui::ComboBox*>(line->Find("Combo1"))) name->UserType("Line A");
      if (auto* start = dynamic_cast<plz::ui::CommandButton*>(line->Find("CmdStart"))) start->UserClick();
      p.Check(*line, "a new list started");
      line->Unload();
    }
    namespace dt = plz::core::design_type;
    // Every process as a new plant; the existing plants and custom vessels for demineralisation.
    std::vector<std::pair<int, int>> arrangements;
    for (int process = 1; process <= 19; ++process) arrangements.emplace_back(process, dt::NewPlant);
    for (int designType : {dt::Evaluation, dt::Retrofit, dt::NewPlantCustomVessels})
      arrangements.emplace_back(1, designType);
    for (const auto& [process, designType] : arrangements) {
      plz::core::RunState& run = p.app().State().RunState;
      run.ProcessCode = static_cast<std::int16_t>(process);
      run.DesignType = static_cast<std::int16_t>(designType);
      run.CustomVesselMode = designType == dt::NewPlantCustomVessels ? 1 : 0;
      const std::string arrangement =
          "process " + std::to_string(process) + ", design type " + std::to_string(designType);
      for (const char* name : kArranged) {
        plz::ui::Form* f = p.app().Ui().FindForm(name);
        if (f == nullptr) continue;
        p.ShowAndCheck(*f, arrangement, [&](plz::ui::Form& w) {
          // The treated water's polishing page, as its Next shows it over the first page.
          if (w.Name() == "Frm_ExWaterQuality") {
            if (plz::ui::Control* page = w.Find("Frame2")) page->SetVisible(true);
            return;
          }
          // The feed water's second page, as its Next shows it, then its table of sources, unfolded.
          if (w.Name() == "Frm_FeedWaTer") {
            plz::ui::Control* first = w.Find("Frame7");
            plz::ui::Control* second = w.Find("Frame2");
            if (first != nullptr && second != nullptr) {
              first->SetVisible(false);
              second->SetVisible(true);
              p.Check(w, arrangement + ", second page");
              second->SetVisible(false);
              first->SetVisible(true);
            }
            auto* mixture = dynamic_cast<plz::ui::OptionButton*>(w.Find("option1", 1));
            if (mixture && mixture->Visible() && mixture->Enabled()) mixture->UserClick();
            return;
          }
          // The layout window's polishing frame, and its working mixed bed.
          if (w.Name() != "Frm_ChoiceLaYout") return;
          auto* polish = dynamic_cast<plz::ui::CommandButton*>(w.Find("CmdPolish"));
          if (polish && polish->Visible() && polish->Enabled()) polish->UserClick();
          p.Check(w, arrangement + ", polishing frame shown");
          auto* system = dynamic_cast<plz::ui::ListBox*>(w.Find("LstSysCat"));
          if (system && system->Visible() && system->Enabled()) system->UserSelect(5);
        });
      }
    }
    // The feed water as Create Default Water opens it: its category box shown beside the bulb.
    p.app().Shell().RunCommand("Mnu_CreateDefoWaTer");
    if (plz::ui::Form* feed = p.app().Ui().FindForm("Frm_FeedWaTer"); feed != nullptr && feed->IsShown()) {
      p.Check(*feed, "creating a default water");
    }
    faults.insert(p.faults.begin(), p.faults.end());
    current = nullptr;
  }
  std::string all, pending;
  size_t failing = 0;
  for (const auto& [fault, where] : faults) {
    const std::string form = fault.substr(0, fault.find('.'));
    if (std::any_of(kOutsideOnPurpose.begin(), kOutsideOnPurpose.end(),
                    [&fault](const std::string& meant) { return fault.rfind(meant, 0) == 0; })) {
      continue;
    }
    const bool tabOrder = fault.find(": Tab from ") != std::string::npos;
    if (tabOrder && fault.find("but it reads before") != std::string::npos &&
        std::any_of(kTabOrdersMeant.begin(), kTabOrdersMeant.end(),
                    [&fault](const std::string& w) { return fault.rfind(w, 0) == 0; })) {
      continue;
    }
    const bool later = std::find(kNotYetMended.begin(), kNotYetMended.end(), form) != kNotYetMended.end() ||
                       (tabOrder && std::any_of(kTabOrderNotYetMended.begin(), kTabOrderNotYetMended.end(),
                                                [&fault](const std::string& w) { return fault.rfind(w, 0) == 0; })) ||
                       std::any_of(kKnownFaults.begin(), kKnownFaults.end(),
                                   [&fault](const std::string& known) { return fault.rfind(known, 0) == 0; });
    (later ? pending : all) += fault + "   [" + where + "]\n";
    if (!later) ++failing;
  }
  if (!pending.empty()) std::cout << "Placement faults of windows not yet mended:\n" << pending;
  EXPECT_EQ(failing, 0u) << failing << " placement faults:\n" << all;
}

// The design-parameter dialog of the WBA+SBA train, in both unit systems: its anion frame in
// place and every caption whole.
TEST_F(GeometryTest, TheAnionTrainDialogShowsItsControlsInPlaceAndItsCaptionsWhole) {
  CloseModalsAsTheyOpen();
  std::string all;
  for (const bool metric : {true, false}) {
    plz::test::TempFolder tmp;
    CheckedProgram p(metric, tmp.Path());
    p.app().Shell().Main().Show();
    plz::core::DesignState& s = p.app().State();
    s.RunState.ProcessCode = plz::core::process::Demineralisation;
    s.RunState.DesignType = plz::core::design_type::NewPlant;
    plz::ui::Form* f = p.app().Ui().FindForm("Frm_InPutParam");
    ASSERT_NE(f, nullptr);
    f->Load();
    auto* code = dynamic_cast<plz::ui::Label*>(f->Find("Label9"));
    ASSERT_NE(code, nullptr);
    code->SetCaption("DUA");
    f->Show();
    p.Check(*f, "DUA");
    for (const std::string& m :
         plz::qtui::CaptionMisfits(*f, [&](const plz::ui::Control& c) { return p.backend().WidgetOf(c); })) {
      all += p.units + " " + m + "\n";
    }
    ASSERT_NE(f->Find("Label5", 8), nullptr);
    EXPECT_TRUE(f->Find("Label5", 8)->Visible());
    s.RunState.ProgramUnload = plz::core::FlagTrue;
    f->Unload();
    s.RunState.ProgramUnload = plz::core::FlagFalse;
    for (const auto& [fault, where] : p.faults) all += fault + "   [" + where + "]\n";
  }
  EXPECT_TRUE(all.empty()) << all;
}

// The information on the cost comparison (message 198): the dialog holds its panel's whole text
// and its buttons below it, in both unit systems.
TEST_F(GeometryTest, TheCostComparisonInformationShowsItsWholeText) {
  std::string all;
  for (const bool metric : {true, false}) {
    plz::test::TempFolder tmp;
    CheckedProgram p(metric, tmp.Path());
    p.app().Shell().Main().Show();
    p.backend().Refresh();  // drawn, as the main window is before any dialog opens over it
    QApplication::processEvents();
    plz::shell::Frm_YesNo& dialog = p.app().Dialog();
    bool seen = false;
    WhenModal([&](QWidget*) {
      seen = dialog.IsShown() && dialog.Frame3.Visible();
      p.Check(dialog, "message 198");
      for (const std::string& m :
           plz::qtui::CaptionMisfits(dialog, [&](const plz::ui::Control& c) { return p.backend().WidgetOf(c); })) {
        all += p.units + " " + m + "\n";
      }
      p.backend().Dispatch([&] { dialog.CmdYes.UserClick(); });
    });
    p.app().Messages().TheMessage().Number = 198;
    p.app().Messages().ShowMessage();
    EXPECT_TRUE(seen);
    for (const auto& [fault, where] : p.faults) all += fault + "   [" + where + "]\n";
  }
  EXPECT_TRUE(all.empty()) << all;
}

// The layout window's lists show every row without a scroll bar, in both unit systems.
TEST_F(GeometryTest, TheLayoutListsShowEveryRow) {
  CloseModalsAsTheyOpen();
  std::string all;
  for (const bool metric : {true, false}) {
    plz::test::TempFolder tmp;
    CheckedProgram p(metric, tmp.Path());
    p.app().Shell().Main().Show();
    p.app().State().RunState.ProcessCode = plz::core::process::Demineralisation;
    p.app().State().RunState.DesignType = plz::core::design_type::NewPlant;
    plz::ui::Form* f = p.app().Ui().FindForm("Frm_ChoiceLaYout");
    ASSERT_NE(f, nullptr);
    f->Show();
    p.Check(*f, "process 1");
    auto scrolling = [&](const char* when) {
      p.backend().Refresh();
      for (const char* name :
           {"LstSysCat", "LstSysWAC", "LstInCat", "LstVesCat", "LstSysAn", "LstSysWBA", "LstInAn", "LstVesAn"}) {
        auto* l = qobject_cast<QListWidget*>(p.backend().WidgetOf(*f->Find(name)));
        ASSERT_NE(l, nullptr) << name;
        if (l->isVisible() && l->verticalScrollBar()->isVisible())
          all += p.units + " " + when + ": " + name + " scrolls\n";
      }
    };
    scrolling("as loaded");
    // The weak vessels' own lists hold Co-Current and the system of their side.
    auto select = [&](const char* name, int entry) {
      dynamic_cast<plz::ui::ListControl&>(*f->Find(name)).UserSelect(entry);
    };
    select("LstSysCat", 0);
    select("LstVesCat", 3);
    select("LstSysAn", 0);
    select("LstVesAn", 3);
    ASSERT_TRUE(f->Find("LstSysWAC")->Common().Visible);
    ASSERT_EQ(dynamic_cast<plz::ui::ListControl&>(*f->Find("LstSysWBA")).ListCount(), 2);
    scrolling("[WAC] - [SAC], [WBA] - [SBA] with Strativ");
    // Nor do they reach over the captions below them.
    p.Check(*f, "[WAC] - [SAC], [WBA] - [SBA] with Strativ");
    for (const auto& [fault, where] : p.faults) all += fault + "   [" + where + "]\n";
    if (QWidget* w = p.backend().WindowOf(*f)) {
      EXPECT_TRUE(
          plz::test::SaveShot(w->grab(), plz::test::ArtifactFile("layout-weak-vessel-lists-" + p.units + ".png")));
    }
    f->Unload();
  }
  EXPECT_TRUE(all.empty()) << all;
}

}  // namespace
