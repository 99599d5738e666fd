#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/Codes.h"
#include "core/InputSections.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/ResinCatalogue.h"
#include "printing/Frm_PrintStarting.h"
#include "printing/PrintSetupFile.h"
#include "projectfile/ProjectFileNames.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/WindowData.h"
#include "results/ShownResults.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"
#include "water/FeedWaterUnits.h"

namespace fs = std::filesystem;

namespace plz::app {
namespace {

// A result window of the chain that is not part of this program yet, as its label arrays.
class StandIn : public ui::Form {
 public:
  StandIn(ui::Ui& ui, std::string name, std::initializer_list<std::pair<const char*, int>> arrays) : Form(ui, name) {
    for (const auto& [array, last] : arrays) AddArray<ui::Label>(array, 0, last);
  }
  ui::Frame& AddFrame(const char* name) { return Add<ui::Frame>(name); }
};

std::vector<std::string> Lines(const std::string& bytes) { return projectfile::SplitProjectLines(bytes); }

// A project of one process, entered into the windows as the engineer would have left them
// at the last calculation, saved and reopened through the program's own commands.
class ProjectFileTest : public ::testing::Test {
 protected:
  ProjectFileTest() {
    test::ReportScriptFailures(backend);
    program->ProjectFile().Files().Hooks().Year = [] { return 2026; };
    fs::create_directories(tmp / "plenzo" / "ProjPlz");
  }

  core::DesignState& State() { return program->App().State(); }
  projectfile::ProjectFiles& Files() { return program->ProjectFile().Files(); }
  shell::ProjectFileState& File() { return program->App().Project().File(); }

  // The lines as a project file of the name in the projects folder.
  fs::path WriteProject(const std::vector<std::string>& lines, const std::string& name) {
    const fs::path file = tmp / "plenzo" / "ProjPlz" / name;
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    test::WriteFileBytes(file, bytes);
    return file;
  }

  // A softening line on a packed bed, as the layout window gives it, so that the opened project
  // has it too.
  void EnterPackedBedSoftening() {
    Enter(core::process::Softening);
    State().PlantConfig.CationLayout = 2;
    State().PlantConfig.CationRegenSys = 2;
    auto& layout = program->ChoiceLayout().Window();
    layout.Load();
    layout.LstSysCat.SetListIndex(1);
  }

  // Enters a project of the process into the windows and the design state; a demineralisation
  // line with or without its mixed bed.
  void Enter(int process, bool mixedBed = true) {
    core::DesignState& s = State();
    s.RunState.ProcessCode = static_cast<std::int16_t>(process);
    s.RunState.DesignType = 1;
    s.RunState.ProcessTitle = "a project";
    s.RunState.Version = "1.0.0";
    program->App().Shell().Main().StatusBar2.SetPanelText("ProgStep", "a project");
    auto& ref = program->ProjectFile().Reference();
    ref.Text1(0).SetText("A. Engineer");
    ref.Text1(1).SetText("Engineering Ltd");
    ref.Text1(4).SetText("Plant Owner");
    ref.Check1(1).SetValue(1);
    auto& plant = program->PlantParam().Window();
    plant.ValPlant(0).SetText("150");
    plant.ValPlant(1).SetText("2");
    plant.ValPlant(3).SetText("12.5");
    if (process == core::process::UpwFinalLoop) return;
    water::Frm_FeedWaTer& feed = program->Water().FeedWater();
    feed.LblWater(water::Row::Calcium).SetCaption("1.23");
    feed.LblWater(water::Row::Sodium).SetCaption("0.050");
    feed.TxtWater(water::Box::TempC).SetText("25");
    if (process == core::process::Demineralisation) {
      auto& layout = program->ChoiceLayout().Window();
      layout.Load();
      layout.LstVesCat.SetListIndex(input::CatVes::WacSac);
      layout.LstVesAn.SetListIndex(input::AnVes::WbaSba);
      if (mixedBed) layout.LstPolish.SetListIndex(input::Polish::Mb);
      s.PlantConfig.CationLayout = 3;
      s.PlantConfig.AnionLayout = 3;
      s.PlantConfig.PolishLayout = mixedBed ? 1 : 0;
    }
    // The inputs as the last calculation gathered them.
    Files().Hooks().ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    Files().Hooks().ReadProcessChoices(design::ChoiceStep::PolishingOptions);
    s.PlantInput.DegasifierPos = static_cast<std::int16_t>(std::max(0, plant.Option5(0).Value()   ? 0
                                                                       : plant.Option5(1).Value() ? 1
                                                                       : plant.Option5(2).Value() ? 2
                                                                                                  : 3));
    program->App().Stores().WriteRegenValue(123, 0.95);
    program->App().Stores().WriteRegenValue(130, -2.5);
  }

  fs::path Save(const std::string& name = "plant") {
    File().NameofFiLe = (tmp / "plenzo" / "ProjPlz" / name).string();
    EXPECT_TRUE(Files().WriteProjectFile(false));
    return File().NameofFiLe;
  }

  bool Open(const fs::path& file) {
    if (program->App().Project().ProjectOpen()) backend.AnswerMessageBox(ui::mb::Yes);  // close the open one
    return Files().OpenFile(file);
  }

  // A [WAC]-[SAC] / [WBA]-[SBA] line as its calculation leaves it: the unit designs' records and
  // the stores, then the layout overview's Next fills the performance results.
  void CalculateDemineralisation() {
    core::DesignState& s = State();
    s.PlantConfig.CationRegenSys = 1;
    s.PlantConfig.AnionRegenSys = 3;
    s.PlantConfig.WacRegenSys = 1;
    s.PlantConfig.WbaRegenSys = 3;
    s.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
    s.PlantInput.NetFlow = 50;
    s.PlantInput.RunTime = 20;
    s.FeedWater.Silica = 10;
    shell::Application& app = program->App();
    resins::ResinEnv env{&s, &app.Stores(), {}};
    app.ResinSlots().Sac = design::CreateResinModel("OrvK1CFR", env);
    app.ResinSlots().Wac = design::CreateResinModel("TWK4", env);
    app.ResinSlots().Sba = design::CreateResinModel("OrvN1CFR", env);
    app.ResinSlots().Wba = design::CreateResinModel("OrvB1", env);
    namespace R = core::StoRegVa;
    const std::pair<std::int16_t, double> regen[] = {
        {R::WacThroughput, 1100}, {R::WacResinVolume, 2.0},       {R::SacThroughput, 1050}, {R::SacResinVolume, 3.0},
        {R::WbaThroughput, 1040}, {R::WbaResinVolume, 1.6},       {R::SbaThroughput, 1030}, {R::SbaResinVolume, 2.4},
        {R::GrossFlowRate, 52.5}, {R::WbaOperatingCapacity, 900}, {R::RegenResult54, 1100}};
    for (auto [record, value] : regen) app.Stores().WriteRegenValue(record, value);
    design::DesignRecords& r = app.Records();
    r.CationTrainDesign.WacIonicLoad = 2.0;
    r.CationTrainDesign.SacIonicLoad = 1.2;
    r.CationTrainDesign.WacRunCapacity = 1500;
    r.CationTrainDesign.SacOperatingCapacity = 1000;
    r.CationTrainDesign.AcidAmount = 300;
    r.CationTrainDesign.RegenRatio = 110;
    r.AnionTrainDesign.WbaIonicLoad = 2.0;
    r.AnionTrainDesign.SbaIonicLoad = 1.0;
    r.AnionTrainDesign.SbaOperatingCapacity = 550;
    r.AnionTrainDesign.WbaOrganicLoad = 0.7;
    r.AnionTrainDesign.CausticAmount = 160;
    r.AnionTrainDesign.RegenRatio = 130;
    program->Results().ShowResultOverview();
    program->Results().Overview().CmdNext.UserClick();
    // The waste-water window as the regeneration's balance left it.
    results::Frm_WasTeConc& waste = program->RegenResults().Waste();
    // Zeros as the window's patterns show them (one decimal for the free acid and the volumes).
    const char* low[] = {"12.5", "40",   "8.25", "1,500", "0.5", "35", "2", "70",
                         "0.0",  "1.25", "0.0",  "0",     "0",   "0",  "0"};
    results::WasteSheet sheet;
    for (int i = 0; i < results::waste_row::Count; ++i) {
      sheet.Low[i] = low[i];
      sheet.High[i] = i % 3 == 0 ? "" : "3.5";
    }
    waste.Put(sheet);
  }

  // The window of that name; a stand-in with these label arrays while the program has none.
  ui::Form& WindowOrStandIn(const char* name, std::initializer_list<std::pair<const char*, int>> arrays) {
    ui::Ui& ui = program->App().Ui();
    if (ui::Form* f = ui.FindForm(name)) return *f;
    return ui.AddForm<StandIn>(name, arrays);
  }

  // sameValue: a number may come back with other decimals ("10.0" as "10"), as the single-line
  // windows show a reloaded value with the decimals its stored digits give.
  static void ExpectSame(const std::map<std::string, std::string>& now, const std::map<std::string, std::string>& was,
                         bool sameValue = false) {
    EXPECT_EQ(now.size(), was.size());
    const core::NumberSeparators seps = core::SeparatorsFor('.');
    auto same = [&](const std::string& a, const std::string& b) {
      if (a == b) return true;
      return sameValue && core::IsNumeric(a, seps) && core::IsNumeric(b, seps) &&
             core::ParseNumber(a, seps) == core::ParseNumber(b, seps);
    };
    for (const auto& [name, text] : was) {
      const auto it = now.find(name);
      EXPECT_TRUE(it != now.end() && same(it->second, text))
          << name << ": \"" << text << "\" became \"" << (it == now.end() ? "(none)" : it->second) << "\"";
    }
  }

  // Every label and text box of a window: what it shows (saved texts come back trimmed), and
  // whether it is hidden.
  std::map<std::string, std::string> Shown(const char* form) {
    std::map<std::string, std::string> shown;
    ui::Form* f = program->App().Ui().FindForm(form);
    if (f == nullptr) return shown;
    for (ui::Control* c : f->Controls()) {
      const std::string hidden = c->Visible() ? "" : " (hidden)";
      if (auto* l = dynamic_cast<ui::Label*>(c)) shown[c->FullName()] = core::TrimText(l->Caption()) + hidden;
      if (auto* t = dynamic_cast<ui::TextBox*>(c)) shown[c->FullName()] = core::TrimText(t->Text()) + hidden;
    }
    return shown;
  }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
};

// A process, and for a demineralisation line whether it has its mixed bed.
class RoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<std::pair<int, bool>> {
 protected:
  // What the input windows show, window by window.
  std::vector<std::map<std::string, std::string>> InputWindows() {
    std::vector<std::map<std::string, std::string>> shown;
    for (const char* form : {"frm_ProjReFerenCe", "Frm_PlantParam", "Frm_FeedWaTer", "Frm_ChoiceLaYout",
                             "Frm_ExWaterQuality", "Frm_ReGenPaRam", "Frm_ChoiCeReSin", "Frm_ChoicePolish"})
      shown.push_back(Shown(form));
    return shown;
  }
};

TEST_P(RoundTrip, SaveOpenSaveGivesTheSameBytesButTheReference) {
  const int process = GetParam().first;
  Enter(process, GetParam().second);
  const fs::path first = Save();
  EXPECT_EQ(first.filename(), "plant.k0");
  // PLZ_PROJECT_CORPUS names a folder that collects the saved projects as fuzz seeds.
  if (const char* corpus = std::getenv("PLZ_PROJECT_CORPUS"))
    test::WriteFileBytes(
        fs::path(corpus) / ("process" + std::to_string(process) + (GetParam().second ? "" : "-nomb") + ".k0"),
        test::ReadFileBytes(first));
  // The windows entered by the test had no calculation behind them: the first reopening settles
  // what the windows' own handling derives, every later one must change nothing.
  ASSERT_TRUE(Open(first));
  ASSERT_TRUE(Files().WriteProjectFile(true));
  const std::string before = test::ReadFileBytes(first);
  ASSERT_TRUE(Open(first));
  const auto windows = InputWindows();
  EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Engineering Ltd");
  EXPECT_EQ(program->PlantParam().Window().ValPlant(0).Text(), "150");
  EXPECT_EQ(core::TrimText(File().NameRef), "PLZ26002");
  ASSERT_TRUE(Files().WriteProjectFile(true));
  EXPECT_EQ(File().NameofFiLe, first.string());
  std::vector<std::string> a = Lines(before), b = Lines(test::ReadFileBytes(first));
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(core::TrimText(b[1]), "PLZ26003");
  a[1] = b[1] = "";
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k], b[k]) << "line " << k + 1;
  // Opened once more, the windows show what they showed after the previous opening.
  ASSERT_TRUE(Open(first));
  const auto again = InputWindows();
  ASSERT_EQ(again.size(), windows.size());
  for (std::size_t k = 0; k < windows.size(); ++k) ExpectSame(again[k], windows[k]);
}

INSTANTIATE_TEST_SUITE_P(Processes, RoundTrip,
                         ::testing::Values(std::pair{1, true}, std::pair{1, false}, std::pair{2, false},
                                           std::pair{6, false}, std::pair{9, false}, std::pair{16, false}));

TEST_F(ProjectFileTest, KeywordLinesOfADemineralisationProjectSitWhereTheLayoutPutsThem) {
  Enter(1);
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(Save()));
  const std::pair<int, const char*> keywords[] = {
      {3, "SAVING FORMAT 6"}, {22, "ProcessNum"},      {34, "REFERENCE"},      {50, "ELECTROPLATING"},
      {51, "FEEDWATER"},      {93, "CONDENSATE"},      {94, "PLANTPARAMETER"}, {116, "LAYOUT"},
      {138, "WATERQUALITY"},  {191, "REGENERATION"},   {219, "RESIN"},         {237, "POLISHING"},
      {259, "EXISTING"},      {260, "NEWPARAMETERS"},  {316, "DESIGN_RESULT"}, {317, "DI"},
      {486, "RESULTSIZE"},    {617, "RESULTREG"},      {860, "RESULTNEUTRAL"}, {903, "RESULTMB"},
      {997, "RESULTREGMB"},   {1193, "SIZE EXTERNAL"}, {1209, "WASTE COMPO"},  {1240, "ECODATA"},
      {1301, "Version 1.0.0"}};
  ASSERT_EQ(lines.size(), 1301u);
  for (const auto& [line, keyword] : keywords) EXPECT_EQ(core::TrimText(lines[line - 1]), keyword) << line;
  EXPECT_EQ(lines[3], "Metric" + std::string(24, ' '));
  EXPECT_EQ(lines[52 - 1], "0");            // entry unit meq/l
  EXPECT_EQ(lines[53 + 1 - 1], "12300");    // calcium 1.23
  EXPECT_EQ(lines[260 + 23 - 1], "950");    // record 123
  EXPECT_EQ(lines[260 + 30 - 1], "-2500");  // record 130
  EXPECT_EQ(lines[48 - 1], " 0 ");          // Check1(0), REFERENCE line 15
  EXPECT_EQ(lines[49 - 1], " 1 ");
}

TEST_F(ProjectFileTest, EditResultsAfterOpeningShowsTheSavedCellsWithoutCalculating) {
  Enter(1);
  CalculateDemineralisation();
  results::Frm_ResultDesiGn& performance = program->DesignResults().Performance();
  ASSERT_TRUE(performance.IsShown());
  ASSERT_EQ(performance.Cell(0), "2,000");
  const auto design = Shown("Frm_ResultDesiGn");
  const auto waste = Shown("Frm_WasTeConc");
  const fs::path file = Save();
  ASSERT_TRUE(program->App().Project().CloseProject(true));
  EXPECT_FALSE(performance.Loaded());

  ASSERT_TRUE(Open(file));
  program->Calc().Steps().DesignSacColumn = [](design::DesignContext&) { FAIL() << "calculated"; };
  ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
  ASSERT_TRUE(program->Results().Overview().IsShown());
  program->Results().Overview().CmdNext.UserClick();
  ASSERT_TRUE(performance.IsShown());
  ExpectSame(Shown("Frm_ResultDesiGn"), design);
  ExpectSame(Shown("Frm_WasTeConc"), waste);
  EXPECT_EQ(State().SavedResult.RunTime, 20);
  EXPECT_EQ(State().SavedResult.VolumeText, "3,000");
  EXPECT_EQ(performance.Sheet().BaseVolume(results::column::Sac), "3,000") << "the print reads the saved text";
  // Loaded results are not saved again.
  EXPECT_FALSE(program->App().Shell().Main().Mnu("mnu_Save").Enabled());
  EXPECT_FALSE(program->App().Shell().Main().Mnu("Mnu_SaveAs").Enabled());
}

// A waste volume's pattern follows its value: "100.0" (99.96) comes back as shown from a file
// written now, whose RESULTNEUTRAL keeps its caption on a padding line, and as "100" from one
// written before, which holds "Nothing" there. No line moves.
TEST_F(ProjectFileTest, EditResultsShowsAWasteVolumeAtItsPatternsEdgeAsCalculated) {
  Enter(1);
  CalculateDemineralisation();
  namespace row = results::waste_row;
  results::Frm_WasTeConc& window = program->RegenResults().Waste();
  results::WasteSheet sheet = window.Sheet();
  sheet.Low[row::Volume] = "100.0";
  sheet.High[row::Volume] = "100";
  sheet.Low[row::ScavengerVolume] = "100.0";
  window.Put(sheet);
  const auto waste = Shown("Frm_WasTeConc");
  const fs::path file = Save();
  std::vector<std::string> lines = Lines(test::ReadFileBytes(file));
  ASSERT_EQ(lines.size(), 1301u);
  ASSERT_EQ(core::TrimText(lines[860 - 1]), "RESULTNEUTRAL");
  const std::size_t captions = 860 - 1 + 1 + 8 + 14 + 1;
  EXPECT_EQ(lines[captions], "SHOWN c0=100.0 c20=100.0");
  EXPECT_EQ(lines[captions + 1], "Nothing");
  EXPECT_EQ(core::TrimText(lines[1209 - 1]), "WASTE COMPO");
  EXPECT_EQ(core::TrimText(lines[1209]), "100000");

  auto editResults = [&](const fs::path& f) {
    ASSERT_TRUE(Open(f));
    ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
    program->Results().Overview().CmdNext.UserClick();
  };
  editResults(file);
  ExpectSame(Shown("Frm_WasTeConc"), waste);
  EXPECT_EQ(window.Label2(row::Volume).Caption(), "100.0");

  lines[captions] = "Nothing";
  const fs::path older = WriteProject(lines, "older.k0");
  editResults(older);
  EXPECT_EQ(window.Label2(row::Volume).Caption(), "100");
  EXPECT_EQ(window.Label4(row::Volume).Caption(), "100");
  EXPECT_EQ(window.Label2(row::ScavengerVolume).Caption(), "100");
}

// A calculation unloads the reference window; the detailed report then prints the references
// the engineer typed, from the working snapshot of that calculation, without loading the window.
TEST_F(ProjectFileTest, TheReportOfACalculatedPlantPrintsTheTypedReferences) {
  Enter(1);
  auto& ref = program->ProjectFile().Reference();
  ref.Text1(3).SetText("Make-up water, line 1");
  CalculateDemineralisation();
  program->App().Inputs().WriteWorkingSnapshot();
  State().RunState.ProgramUnload = core::FlagTrue;
  ASSERT_TRUE(ref.Unload());
  State().RunState.ProgramUnload = core::FlagFalse;
  ASSERT_FALSE(ref.Loaded());

  backend.WhenWaiting([this] { backend.Advance(printing::Frm_PrintStarting::kShowMs); });
  backend.PrintRecorder().ClearDocuments();
  program->Printing().PrintDetailedResults();
  ASSERT_FALSE(backend.PrintRecorder().Documents().empty());
  std::string page;
  for (const ui::PrintedItem& item : backend.PrintRecorder().Documents().back().Pages.at(0).Items)
    page += item.Text + "|";
  for (const char* typed : {"Engineering Ltd", "Plant Owner", "Make-up water, line 1"})
    EXPECT_NE(page.find(typed), std::string::npos) << typed;
  EXPECT_FALSE(ref.Loaded());
}

// Both result prints of a project never saved offer a save first: Yes opens the save dialog
// before the report prints, No prints at once; a saved project is not asked.
TEST_F(ProjectFileTest, PrintingAProjectNeverSavedOffersASaveFirst) {
  Enter(1);
  CalculateDemineralisation();
  const auto notice = [this] {
    backend.WhenWaiting([this] { backend.Advance(printing::Frm_PrintStarting::kShowMs); });
  };
  for (const char* command : {"Mnu_PrntDesignResult", "Mnu_PrntShortResult"}) {
    SCOPED_TRACE(command);
    State().RunState.ProjectSaved = core::FlagFalse;
    bool dialogShown = false;
    backend.PrintRecorder().ClearDocuments();
    backend.AnswerMessageBox(ui::mb::Yes, "not yet saved");
    backend.WhenModal("Frm_SavePzFiLe", [&] {
      dialogShown = backend.PrintRecorder().Documents().empty();  // before anything printed
      Files().SaveDialog().CmdCancel.UserClick();
    });
    notice();
    ASSERT_TRUE(program->App().Shell().RunCommand(command));
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(backend.PrintRecorder().Documents().empty());

    backend.PrintRecorder().ClearDocuments();
    backend.AnswerMessageBox(ui::mb::No, "not yet saved");
    notice();
    ASSERT_TRUE(program->App().Shell().RunCommand(command));
    EXPECT_FALSE(backend.PrintRecorder().Documents().empty());

    State().RunState.ProjectSaved = core::FlagTrue;
    backend.PrintRecorder().ClearDocuments();
    notice();
    ASSERT_TRUE(program->App().Shell().RunCommand(command));  // no message waits
    EXPECT_FALSE(backend.PrintRecorder().Documents().empty());
  }
}

// A calculation unloads the layout window; the save restores it from the working snapshot and
// writes "Nothing" for the hidden weak-vessel lists that had no choice, in LAYOUT and ECODATA.
TEST_F(ProjectFileTest, WeakVesselListsWithoutAChoiceAreSavedAsNothingAfterACalculation) {
  Enter(1, false);
  auto& layout = program->ChoiceLayout().Window();
  layout.Unload();
  layout.LstSysCat.SetListIndex(input::Sys::CoCurrent);
  layout.LstVesCat.SetListIndex(input::CatVes::WacSac);
  layout.LstSysAn.SetListIndex(input::Sys::CoCurrent);
  layout.LstVesAn.SetListIndex(input::AnVes::WbaSba);
  ASSERT_EQ(layout.LstSysWAC.ListIndex(), -1);
  ASSERT_EQ(layout.LstSysWBA.ListIndex(), -1);
  Files().Hooks().ReadProcessChoices(design::ChoiceStep::LayoutCodes);
  program->App().Inputs().WriteWorkingSnapshot();
  layout.Unload();
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(Save()));
  auto at = [&](const char* keyword) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (core::TrimText(lines[k]) == keyword) return k;
    }
    ADD_FAILURE() << "no " << keyword;
    return std::size_t{0};
  };
  const std::size_t l = at("LAYOUT"), e = at("ECODATA");
  ASSERT_LT(e + 14, lines.size());
  EXPECT_EQ(core::TrimText(lines[l + 3]), "Co-Current");  // the cation system itself
  EXPECT_EQ(core::TrimText(lines[l + 8]), "Nothing");     // LstSysWAC
  EXPECT_EQ(core::TrimText(lines[l + 9]), "Nothing");     // LstSysWBA
  EXPECT_EQ(core::TrimText(lines[e + 12]), "Nothing");    // the WAC's system
  EXPECT_EQ(core::TrimText(lines[e + 14]), "Nothing");    // the WBA's system
}

// A project just opened is its file: printing it asks no save.
TEST_F(ProjectFileTest, PrintingAProjectJustOpenedOffersNoSave) {
  Enter(1);
  CalculateDemineralisation();
  const fs::path file = Save();
  ASSERT_TRUE(program->App().Project().CloseProject(true));
  EXPECT_FALSE(core::IsSet(State().RunState.ProjectSaved));
  ASSERT_TRUE(Open(file));
  EXPECT_TRUE(core::IsSet(State().RunState.ProjectSaved));
  backend.WhenWaiting([this] { backend.Advance(printing::Frm_PrintStarting::kShowMs); });
  backend.PrintRecorder().ClearDocuments();
  ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_PrntDesignResult"));  // no message waits
  EXPECT_FALSE(backend.PrintRecorder().Documents().empty());
}

// A project saved twice before anything was calculated keeps its references: no snapshot holds
// them yet, so the window that shows them is the only copy.
TEST_F(ProjectFileTest, ASecondSaveBeforeAnyCalculationKeepsTheReferences) {
  Enter(1);
  std::filesystem::remove(program->App().Inputs().SnapshotPath());
  Save();
  const std::string first = test::ReadFileBytes(File().NameofFiLe);
  ASSERT_NE(first.find("Engineering Ltd"), std::string::npos);
  ASSERT_TRUE(Files().WriteProjectFile(true));
  const std::string second = test::ReadFileBytes(File().NameofFiLe);
  EXPECT_NE(second.find("Engineering Ltd"), std::string::npos);
  EXPECT_NE(second.find("Plant Owner"), std::string::npos);
}

// Another copy of the program on the same data folder calculated its own design in between: the
// working snapshot on disk holds that design's inputs. The save writes this design's own.
TEST_F(ProjectFileTest, ASaveWritesItsOwnInputsWhateverTheSnapshotOnDiskHolds) {
  Enter(1);
  CalculateDemineralisation();
  core::InputSections& inputs = program->App().Inputs();
  ASSERT_TRUE(inputs.WriteWorkingSnapshot());  // as the calculation's start writes it
  test::WriteFileBytes(inputs.SnapshotPath(),
                       "REFERENCE\r\nB. Keller\r\nOther Works\r\n\r\n\r\nCondensate owner\r\n\r\n\r\n\r\n0\r\n0\r\n"
                       "Nothing\r\n\r\nPLANTPARAM\r\n1\r\n0\r\n\r\n-1\r\n75\r\n1\r\n\r\n20\r\n");
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(Save()));
  auto has = [&](std::string_view text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return core::TrimText(l) == text; });
  };
  EXPECT_TRUE(has("A. Engineer"));
  EXPECT_TRUE(has("Engineering Ltd"));
  EXPECT_TRUE(has("Plant Owner"));
  EXPECT_FALSE(has("B. Keller"));
  EXPECT_FALSE(has("Other Works"));
  const auto plant = std::find(lines.begin(), lines.end(), "PLANTPARAMETER");
  ASSERT_NE(plant, lines.end());
  EXPECT_EQ(core::TrimText(plant[1]), "150000") << "the net flow of this design";
  EXPECT_EQ(core::TrimText(plant[4]), "12500");
}

// A save reads the inputs back into their windows, whose rules run as they are filled; the design
// in memory stays as the calculation left it, and it calculates again as before.
TEST_F(ProjectFileTest, ASaveChangesNothingOfTheDesign) {
  Enter(1);
  CalculateDemineralisation();
  core::DesignState& s = State();
  s.PlantConfig.ResinsBuilt = core::FlagTrue;
  ASSERT_TRUE(program->App().Inputs().WriteWorkingSnapshot());
  design::ResinSlots& slots = program->App().ResinSlots();
  const resins::CationResinModel* sac = slots.Sac.Cation();
  const resins::CationResinModel* wac = slots.Wac.Cation();
  const resins::AnionResinModel* sba = slots.Sba.Anion();
  const resins::AnionResinModel* wba = slots.Wba.Anion();
  const double netFlow = s.PlantInput.NetFlow;
  Save();
  EXPECT_TRUE(core::IsSet(s.PlantConfig.ResinsBuilt)) << "the models stay made";
  EXPECT_EQ(slots.Sac.Cation(), sac);
  EXPECT_EQ(slots.Wac.Cation(), wac);
  EXPECT_EQ(slots.Sba.Anion(), sba);
  EXPECT_EQ(slots.Wba.Anion(), wba);
  EXPECT_EQ(s.PlantInput.NetFlow, netFlow);
}

// The polishing flow sheet's totals come back as the window showed them at the save, not summed
// again from the rounded rows; from a file of an earlier version, which did not keep them, Edit
// results recomputes them from the restored rows.
TEST_F(ProjectFileTest, EditResultsBringsBackOrRecomputesThePolishingTotals) {
  results::Frm_ReSultRegMB& regen = program->PolishResults().RegenWindow();
  Enter(1);
  results::PolishRegenSheet steps = regen.Sheet();
  steps.Rows[0].Duration = "60";
  steps.Rows[1].Duration = "30";
  steps.Rows[0].Water = "Demin";
  steps.Rows[0].Volume = "5";
  steps.TotalHours = "1.75";  // the calculation's own minutes, before the rows were rounded
  steps.TotalWater = "5.5";
  regen.Put(steps);
  const fs::path file = Save();
  ASSERT_TRUE(program->App().Project().CloseProject(true));
  const std::string written = test::ReadFileBytes(file);

  auto editResults = [&] {
    ASSERT_TRUE(Open(file));
    steps = regen.Sheet();
    steps.TotalHours = steps.TotalWater = "stale";
    regen.Put(steps);
    ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
    program->Results().Overview().CmdNext.UserClick();
  };
  editResults();
  EXPECT_EQ(regen.Sheet().Rows[0].Duration, "60");
  EXPECT_EQ(regen.Sheet().TotalHours, "1.75");
  EXPECT_EQ(regen.Sheet().TotalWater, "5.5");
  EXPECT_EQ(regen.Label1(1).Caption(), "1.75");
  ASSERT_TRUE(program->App().Project().CloseProject(true));

  // The line that keeps them is a padding line of earlier files.
  const std::size_t at = written.find("SHOWN ", written.find("RESULTREGMB"));
  ASSERT_NE(at, std::string::npos);
  ASSERT_NE(written.find("hours=1.75 water=5.5\r\n", at), std::string::npos);
  test::WriteFileBytes(file, written.substr(0, at) + "Nothing" + written.substr(written.find("\r\n", at)));
  editResults();
  EXPECT_EQ(regen.Sheet().Rows[0].Duration, "60.0") << "formatted by its size";
  EXPECT_EQ(regen.Sheet().TotalHours, "1.50");  // 90 minutes
  EXPECT_EQ(regen.Sheet().TotalWater, "5.0");
  EXPECT_EQ(regen.Label1(1).Caption(), "1.50");
}

// Softening: the design window and the regeneration flow sheet as the fill leaves them, with
// numbers of every number of decimals, words and empty cells.
TEST_F(ProjectFileTest, EditResultsOfASofteningProjectRefillsBothSingleLineWindows) {
  EnterPackedBedSoftening();
  results::SingleLineResults& chain = program->SingleResults();
  results::Frm_ReSultDSN& dsn = chain.DesignWindow();
  results::Frm_ReSultDSNreg& reg = chain.RegenWindow();
  State().FeedWater.TempC = 25;
  dsn.Load();
  reg.Load();
  // Words only in the rows that hold words: a word in a number row is a damaged file.
  const char* numbers[] = {"556", "1.25", "1,080", "", "0.005", "12.5"};
  const char* words[] = {"Packed Bed", "", "Tarvon"};
  namespace row = results::dsn_row;
  auto wordRow = [](int r) {
    return r == row::IonicForm || r == row::Regenerant || r == row::RegenSystem || r == row::Grade || r == row::Name;
  };
  results::SingleLineSheet sheet = dsn.Sheet();
  namespace col = results::dsn_col;
  for (int r = 0; r < row::Count; ++r) {
    sheet(r, col::First) = wordRow(r) ? words[r % 3] : numbers[r % 6];
    sheet(r, col::Second) = wordRow(r) ? words[(r + 1) % 3] : numbers[(r + 3) % 6];
  }
  for (int r = 0; r < results::dsn_vessel::Count; ++r) {
    const bool word = r == results::dsn_vessel::InertType;
    sheet.Vessel(r, col::First) = word ? words[0] : numbers[(r + 1) % 6];
    sheet.Vessel(r, col::Second) = word ? words[2] : numbers[(r + 5) % 6];
  }
  dsn.Put(sheet);
  results::SingleLineRegenSheet flow = reg.Sheet();
  const char* steps[] = {"0.44", "10.0", "135", "Soft", "6.00"};
  for (std::size_t i = 0; i <= 46; ++i) flow.Cells[i] = steps[i % 5];
  for (std::size_t i = 0; i <= 7; ++i) flow.Names[i] = " Step " + std::to_string(i);
  flow.Concentrations[0] = "10.0";
  flow.Concentrations[1] = "26.5";
  for (std::size_t i = 0; i <= 4; ++i) {
    flow.Low[i] = steps[i];
    flow.High[i] = "1,500";
  }
  flow.Low[3] = "3.5";
  // The salt names a softening calculation gives its waste block.
  flow.Salts[2] = "CaCl2";
  flow.Salts[3] = "MgCl2";
  flow.Salts[4] = "";
  reg.Put(flow);
  chain.FormatResultLabels(2);
  const auto design = Shown("Frm_ReSultDSN");
  const auto regen = Shown("Frm_ReSultDSNreg");
  const fs::path file = Save();
  ASSERT_TRUE(program->App().Project().CloseProject(true));

  ASSERT_TRUE(Open(file));
  ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
  ASSERT_TRUE(program->Results().Overview().IsShown());
  program->Results().Overview().CmdNext.UserClick();
  ASSERT_TRUE(dsn.IsShown());
  ExpectSame(Shown("Frm_ReSultDSN"), design, true);
  ExpectSame(Shown("Frm_ReSultDSNreg"), regen, true);
}

// A softening waste volume's pattern follows its value: "100.0" (99.96) comes back as shown from a
// file written now, which keeps its caption on the padding line after the waste cells, and as "100"
// from one written before, which holds "Nothing" there. No line moves.
TEST_F(ProjectFileTest, EditResultsShowsASofteningWasteVolumeAtItsPatternsEdgeAsCalculated) {
  EnterPackedBedSoftening();
  results::SingleLineResults& chain = program->SingleResults();
  results::Frm_ReSultDSN& dsn = chain.DesignWindow();
  results::Frm_ReSultDSNreg& reg = chain.RegenWindow();
  dsn.Load();
  reg.Load();
  results::SingleLineRegenSheet flow = reg.Sheet();
  flow.Low[0] = "100.0";
  flow.High[0] = "100";
  flow.Low[1] = "1,500";
  // The salt names a softening calculation gives its waste block.
  flow.Salts[2] = "CaCl2";
  flow.Salts[3] = "MgCl2";
  flow.Salts[4] = "";
  reg.Put(flow);
  const auto regen = Shown("Frm_ReSultDSNreg");
  const fs::path file = Save();
  std::vector<std::string> lines = Lines(test::ReadFileBytes(file));
  const auto keyword = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return core::TrimText(l) == "RESULTRDSNREG"; });
  ASSERT_NE(keyword, lines.end());
  // After the names, their padding, the concentrations, the steps, their padding, the totals and
  // the high then low volume's cells.
  const std::size_t captions = static_cast<std::size_t>(keyword - lines.begin()) + 1 + 11 + 11 + 2 + 45 + 15 + 2 + 10;
  const std::size_t count = lines.size();
  EXPECT_EQ(core::TrimText(lines[captions - 5]), "100000");
  EXPECT_EQ(lines[captions], "SHOWN c5=100.0");
  EXPECT_EQ(lines[captions + 1], "Nothing");
  ASSERT_TRUE(program->App().Project().CloseProject(true));

  auto editResults = [&](const fs::path& f) {
    ASSERT_TRUE(Open(f));
    ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
    program->Results().Overview().CmdNext.UserClick();
    ASSERT_TRUE(dsn.IsShown());
  };
  editResults(file);
  ExpectSame(Shown("Frm_ReSultDSNreg"), regen);
  EXPECT_EQ(reg.Label9(0).Caption(), "100.0");
  EXPECT_EQ(reg.Label12(0).Caption(), "100");

  lines[captions] = "Nothing";
  const fs::path older = WriteProject(lines, "older.k0");
  editResults(older);
  EXPECT_EQ(reg.Label9(0).Caption(), "100");
  EXPECT_EQ(reg.Label9(1).Caption(), "1,500");
  EXPECT_EQ(Lines(test::ReadFileBytes(older)).size(), count);
}

// The windows of the chain built elsewhere take their saved cells by their names alone, each by
// the rule of its column.
TEST_F(ProjectFileTest, EditResultsFillsResultWindowsAddedLaterByTheirNames) {
  ui::Ui& ui = program->App().Ui();
  WindowOrStandIn("Frm_ResultNeuTral", {{"Label5", 9}, {"Label2", 13}});
  WindowOrStandIn("Frm_ReSultMB", {{"Label1", 3}, {"Label2", 70}, {"Label5", 18}});
  const std::string longName = " Backwash of the cation exchanger, then settling";  // 49 characters
  // The flow sheet's cells by row and column; a column of -1 is the dosage of an acid step.
  namespace col = results::regen_col;
  struct RegenCase {
    int Row;
    int Column;
    const char* Shown;
    const char* Back;
  };
  const RegenCase regenCases[] = {
      {0, col::StepName, " WAC backwash", " WAC backwash"},  // the leading blank kept
      {3, col::Remark, "2.50", "2.5"},
      {3, col::FlowRate, "0", ""},            // a flow of 0 is left empty
      {3, col::Velocity, "", ""},             // an empty cell stays empty (a word there is refused)
      {25, col::Duration, "12.5", "12.5"},    // the second NaOH injection
      {9, col::WaterKind, "Demin", "Demin"},  // water kinds stay words
      {24, col::Volume, "0.75", "0.75"},      // a scavenger row
      {0, -1, "0", "0"},                      // dosages keep their 0
  };
  const results::ShownResults sheets(program->Book());
  auto putRegen = [&](bool shown) {
    results::RegenFlowSheetView reg = sheets.RegenFlowSheet();
    for (const RegenCase& c : regenCases)
      (c.Column < 0 ? reg.StepDosage[c.Row] : reg(c.Row, c.Column)) = shown ? c.Shown : "stale";
    sheets.Put(reg);
    results::PolishRegenSheet mbRegen = sheets.PolishRegen();
    mbRegen.Rows[7].Name = shown ? longName : "stale";
    mbRegen.Rows[7].Value = shown ? "0" : "stale";
    mbRegen.Rows[16].Water = shown ? "Demin" : "stale";
    mbRegen.Summary[results::polish_regen_summary::StockVolume] = shown ? "3.25" : "stale";
    mbRegen.Summary[results::polish_regen_summary::ScavengerWater] = shown ? "7" : "stale";
    mbRegen.StockUnit = shown ? "m3" : "stale";
    sheets.Put(mbRegen);
  };
  projectfile::WindowData w(ui);
  Enter(1);
  putRegen(true);
  // The summary's cells go through its sheet.
  namespace t = results::summary_time;
  namespace b = results::summary_balance;
  results::RegenSummarySheet summary = sheets.RegenSummary();
  summary.Times[t::TotalTime] = "5.00";
  summary.Balance[b::CausticConsumptionMass] = "1,500";
  sheets.Put(summary);
  namespace pr = results::polish_row;
  results::PolishResultsSheet polish = sheets.PolishResults();
  polish.ResinNames[results::polish_name::Left] = "Polisher resin";
  polish(pr::FilteredLoad, results::polish_col::First) = "2.5";
  polish.RowCaptions[pr::PressureDrop] = "Pressure drop at 25 C";
  sheets.Put(polish);
  // The mechanical cells go through theirs: numbers and words alike, a 0 kept.
  namespace sr = results::size_row;
  namespace sc = results::size_col;
  ASSERT_TRUE(sheets.LoadWindow(results::page::Mechanical));
  results::MechanicalSheet size = sheets.Mechanical();
  size(sr::Diameter, sc::Wac) = "1,250";
  size(sr::InertType, sc::Wac) = "IN-8";
  size(sr::FilteredLoad, sc::Scavenger) = "0";
  sheets.Put(size);
  // The in-leakage rows go by their view: positive numbers come back, anything else empty.
  input::Frm_ConDLeaK& leakWindow = program->Special().CondenserLeak();
  input::CondenserLeakView leak;
  leak.Flow = {"12.50", "", "-3"};
  leak.Capacity = {"480", "0", "-5"};
  leak.AverageTds = "585";  // not saved
  leakWindow.Put(leak);
  // The external regeneration vessels go by theirs, when the polishing choice regenerates outside.
  w.SetOption("Frm_ChoicePolish", "Option8", 0);
  input::Frm_ExtVesselSize& vesselWindow = program->Inputs().ExternalVesselSizes();
  input::ExternalVesselView vessels;
  vessels(input::ext_vessel::Cation, input::ext_col::Diameter) = "1,250";
  vessels(input::ext_vessel::Anion, input::ext_col::Height) = "2,000";
  vesselWindow.Put(vessels);
  const fs::path file = Save();
  ASSERT_TRUE(program->App().Project().CloseProject(true));
  putRegen(false);
  summary.Times[t::TotalTime] = summary.Balance[b::CausticConsumptionMass] = "stale";
  sheets.Put(summary);
  polish.ResinNames[results::polish_name::Left] = polish(pr::FilteredLoad, results::polish_col::First) =
      polish.RowCaptions[pr::PressureDrop] = "stale";
  sheets.Put(polish);
  size(sr::Diameter, sc::Wac) = size(sr::InertType, sc::Wac) = size(sr::FilteredLoad, sc::Scavenger) = "stale";
  sheets.Put(size);
  input::CondenserLeakView stale;
  stale.Flow.fill("stale");
  stale.Capacity.fill("stale");
  leakWindow.Put(stale);
  vesselWindow.Put(input::ExternalVesselView{});

  ASSERT_TRUE(Open(file));
  State().PlantConfig.AcidType = 2;  // sulfuric acid in steps
  State().PlantConfig.CationRegenSys = core::regen::CondensateExternal;
  ASSERT_TRUE(program->App().Shell().RunCommand("Mnu_popup_DisPlayReSult"));
  program->Results().Overview().CmdNext.UserClick();
  EXPECT_EQ(sheets.RegenSummary().Times[t::TotalTime], "5");
  EXPECT_EQ(sheets.RegenSummary().Balance[b::CausticConsumptionMass], "1,500");
  EXPECT_EQ(sheets.PolishResults().ResinNames[results::polish_name::Left], "Polisher resin");
  EXPECT_EQ(sheets.PolishResults()(pr::FilteredLoad, results::polish_col::First), "2.5") << "as it was shown";
  EXPECT_EQ(sheets.PolishResults().RowCaptions[pr::PressureDrop], "Pressure drop at 25 C");
  const results::RegenFlowSheetView& reg = sheets.RegenFlowSheet();
  for (const RegenCase& c : regenCases)
    EXPECT_EQ(c.Column < 0 ? reg.StepDosage[c.Row] : reg(c.Row, c.Column), c.Back) << c.Row << "," << c.Column;
  // The rows of the acid steps through the WAC sit in a frame shown only for them.
  EXPECT_TRUE(reg.StepFrameVisible);
  const results::PolishRegenSheet& mbRegen = sheets.PolishRegen();
  EXPECT_EQ(mbRegen.Rows[7].Name, longName);
  EXPECT_EQ(mbRegen.Rows[7].Value, "") << "a 0 comes back empty";
  EXPECT_EQ(mbRegen.Rows[16].Water, "Demin");
  EXPECT_EQ(mbRegen.Summary[results::polish_regen_summary::StockVolume], "3.25");
  EXPECT_EQ(mbRegen.Summary[results::polish_regen_summary::ScavengerWater], "") << "the scavenger summary is not saved";
  EXPECT_EQ(mbRegen.StockUnit, "m3");
  EXPECT_TRUE(program->RegenResults().FlowSheet().Frame1.Visible());
  EXPECT_EQ(sheets.Mechanical()(sr::Diameter, sc::Wac), "1,250");
  EXPECT_EQ(sheets.Mechanical()(sr::InertType, sc::Wac), "IN-8");
  EXPECT_EQ(sheets.Mechanical()(sr::FilteredLoad, sc::Scavenger), "0");
  input::CondenserLeakView back;
  back.Flow[0] = "12.5";
  back.Capacity[0] = "480";
  EXPECT_EQ(leakWindow.Sheet(), back);
  EXPECT_EQ(leakWindow.Text1(0).Text(), "12.5");
  EXPECT_EQ(vesselWindow.Sheet(), vessels);
  EXPECT_EQ(vesselWindow.Label4(8).Caption(), "2,000");
}

// Results saved in the previous layout: display texts by position, a "DI" line or none, the
// optional blocks behind their block lines; the file may end among the blocks.
class OlderResults : public ProjectFileTest {
 protected:
  const fs::path kFixtures = PLZ_OLDER_FIXTURES;

  // The demineralisation fixture with its results; cutAfter: the block stops after that many lines.
  fs::path DiFile(bool kindLine, std::size_t cutAfter = std::string::npos) {
    std::vector<std::string> block = {"DESIGN_RESULT"};
    if (kindLine) block.emplace_back("DI");
    auto add = [&](int n, const std::string& stem) {
      for (int i = 0; i < n; ++i) block.push_back(stem + std::to_string(i));
    };
    add(15, "Name ");
    add(110, "Cell ");
    add(20, "filler ");
    block.emplace_back(" 1,500 ");
    block.emplace_back("position");
    add(78, "Mech ");
    add(20, "filler ");
    block.emplace_back("position");
    add(168, "Step ");
    add(10, "filler ");
    add(6, "Dose ");
    add(10, "filler ");
    block.emplace_back("position");
    add(8, "Time ");
    add(14, "Balance ");
    add(20, "filler ");
    block.emplace_back("position");
    if (polish) add(285, "Polish ");
    block.emplace_back("12");  // the run time
    runTimeLine = block.size();
    block.emplace_back("SIZE EXTERNAL");
    add(9, "Vessel ");
    for (const char* leak : {"0", "5", "-1", "2.50", "", "x"}) block.emplace_back(leak);
    block.emplace_back("WASTE COMPO");
    for (int i = 0; i < 10; ++i) {
      block.push_back("Low " + std::to_string(i));
      block.emplace_back(i % 2 == 0 ? "0" : "2.50");
    }
    block.emplace_back("SCAVRESULT NEW");
    add(54, "Scav ");
    block.emplace_back("WASTE COMPO SCAV");
    add(10, "ScavWaste ");
    if (cutAfter < block.size()) block.resize(cutAfter);
    std::vector<std::string> lines =
        projectfile::SplitProjectLines(test::ReadFileBytes(kFixtures / "demineralisation.k0"));
    lines.insert(lines.end(), block.begin(), block.end());
    const fs::path file = tmp / "plenzo" / "ProjPlz" / "older.k0";
    test::WriteFileBytes(file, Join(lines));
    return file;
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
  }
  std::string Cell(const char* form, const char* control, int index) {
    return projectfile::WindowData(program->App().Ui()).Text(form, control, index);
  }

  bool polish = true;  // the fixture has a polishing stage
  std::size_t runTimeLine = 0;
};

TEST_F(OlderResults, DemineralisationCellsComeBackAsTheyWereShown) {
  WindowOrStandIn("Frm_ReSultMB", {{"Label1", 3}, {"Label2", 70}, {"Label5", 18}});
  for (bool kindLine : {true, false}) {
    SCOPED_TRACE(kindLine ? "with the kind line" : "without it");
    ASSERT_TRUE(Open(DiFile(kindLine)));
    const auto& c = State().PlantConfig;
    ASSERT_TRUE(c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed ||
                c.PolishLayout > core::polish_layout::None);
    program->Water().Main().FullReSultOk = core::FlagTrue;  // as Edit results leaves it
    Files().Reload().LoadSavedDiResults();
    EXPECT_EQ(Cell("Frm_ResultDesiGn", "NameRes", 1), "Name 0");
    EXPECT_EQ(Cell("Frm_ResultDesiGn", "NameRes", 17), "Name 14");
    EXPECT_EQ(Cell("Frm_ResultDesiGn", "NameRes", 12), "Scav 0");
    EXPECT_EQ(Cell("Frm_ResultDesiGn", "Label16", 109), "Cell 109");
    EXPECT_EQ(Cell("Frm_ResultDesiGn", "Label16", 128), "Scav 20");
    EXPECT_EQ(State().SavedResult.VolumeText, "1,500");
    EXPECT_EQ(State().SavedResult.RunTime, 12);
    namespace col = results::regen_col;
    const results::RegenFlowSheetView& reg = program->RegenResults().FlowSheet().Sheet();
    EXPECT_EQ(reg(0, col::StepName), "Step 0");
    EXPECT_EQ(reg(20, col::Volume), "Step 167");
    EXPECT_EQ(reg.StepDosage[5], "Dose 5");
    const results::PolishResultsSheet& polish = program->PolishResults().DesignWindow().Sheet();
    EXPECT_EQ(polish.ResinNames[results::polish_name::Left], "Polish 0");
    EXPECT_EQ(polish.Cells[67], "Polish 69");
    EXPECT_EQ(reg(21, col::FlowRate), "Scav 34");  // the scavenger rows of the new block
    EXPECT_EQ(reg(24, col::Volume), "Scav 53");
    // In-leakage and high-volume waste: the text when it is a number above 0, else empty.
    const input::CondenserLeakView& leak = program->Special().CondenserLeak().Sheet();
    EXPECT_EQ(leak.Flow[0], "");
    EXPECT_EQ(leak.Capacity[0], "5");
    EXPECT_EQ(leak.Flow[1], "");
    EXPECT_EQ(leak.Capacity[1], "2.50");
    EXPECT_EQ(program->Special().CondenserLeak().Label4(1).Caption(), "2.50") << "the window shows its view";
    namespace row = results::waste_row;
    const results::WasteSheet& waste = program->RegenResults().Waste().Sheet();
    EXPECT_EQ(waste.Low[row::FreeAlkalinity], "Low 9");
    EXPECT_EQ(waste.High[row::Volume], "");
    EXPECT_EQ(waste.High[row::Calcium], "2.50");
    EXPECT_EQ(waste.Low[row::ScavengerOrganics], "ScavWaste 8");
    EXPECT_EQ(program->RegenResults().Waste().Label2(row::ScavengerOrganics).Caption(), "ScavWaste 8")
        << "the window shows its sheet";
    EXPECT_FALSE(program->App().Shell().Main().Mnu("mnu_Save").Enabled());
  }
}

TEST_F(OlderResults, AFileEndingAmongTheBlocksKeepsWhatCameBeforeOneEndingEarlierChangesNothing) {
  DiFile(false);
  const std::size_t runTime = runTimeLine;
  ASSERT_TRUE(Open(DiFile(false, runTime)));  // ends with the run-time line
  results::WasteSheet stale;
  stale.Low[results::waste_row::Volume] = "stale";
  program->RegenResults().Waste().Put(stale);
  Files().Reload().LoadSavedDiResults();
  EXPECT_EQ(Cell("Frm_ResultDesiGn", "Label16", 0), "Cell 0");
  EXPECT_EQ(State().SavedResult.RunTime, 12);
  EXPECT_EQ(program->RegenResults().Waste().Sheet().Low[results::waste_row::Volume], "stale");

  ASSERT_TRUE(Open(DiFile(false, runTime - 1)));  // the run time is missing
  program->DesignResults().Performance().SetCell(0, "stale");
  backend.AnswerMessageBox(ui::mb::OK, "cannot be shown");
  Files().Reload().LoadSavedDiResults();
  EXPECT_EQ(Cell("Frm_ResultDesiGn", "Label16", 0), "stale");
}

TEST_F(OlderResults, SingleLineResultsOfAnotherKindShowMessage82AndChangeNothing) {
  std::vector<std::string> lines =
      projectfile::SplitProjectLines(test::ReadFileBytes(kFixtures / "softening-evaluation.k0"));
  lines.emplace_back("DESIGN_RESULT");
  lines.emplace_back("DI");
  for (int i = 0; i < 197; ++i) lines.push_back("Value " + std::to_string(i));
  const fs::path file = tmp / "plenzo" / "ProjPlz" / "soft.k0";
  test::WriteFileBytes(file, Join(lines));
  ASSERT_TRUE(Open(file));
  results::Frm_ReSultDSN& dsn = program->SingleResults().DesignWindow();
  dsn.Label7(17).SetCaption("stale");
  backend.AnswerMessageBox(ui::mb::OK, "do not allow the Edit results step");
  Files().Reload().LoadSavedDsnResults();
  EXPECT_EQ(dsn.Label7(17).Caption(), "stale");

  lines[lines.size() - 198] = "DSN";
  test::WriteFileBytes(file, Join(lines));
  Files().Reload().LoadSavedDsnResults();
  EXPECT_EQ(dsn.Label7(17).Caption(), "Value 0");  // the first resin's grade code
  EXPECT_EQ(dsn.Label7(0).Caption(), "Value 4");
  EXPECT_EQ(Cell("Frm_ReSultDSNreg", "Label1", 7), "Value 122");
  EXPECT_EQ(Cell("Frm_ReSultDSNreg", "Label4", 46), "Value 196");
}

// The keyword lines of a canned project of each kind, at the line numbers that the section
// lengths of the layout give.
struct Keywords {
  const char* Kind;
  int Process;
  bool MixedBed;
  std::size_t Lines;
  std::vector<std::pair<int, const char*>> At;
};

class KeywordLines : public ProjectFileTest, public ::testing::WithParamInterface<Keywords> {};

TEST_P(KeywordLines, SitWhereTheLayoutPutsThem) {
  Enter(GetParam().Process, GetParam().MixedBed);
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(Save()));
  EXPECT_EQ(lines.size(), GetParam().Lines);
  for (const auto& [line, keyword] : GetParam().At) {
    ASSERT_LE(static_cast<std::size_t>(line), lines.size());
    EXPECT_EQ(core::TrimText(lines[line - 1]), keyword) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, KeywordLines,
    ::testing::Values(
        Keywords{"DeminWithoutMixedBed",
                 1,
                 false,
                 992,
                 {{34, "REFERENCE"},
                  {51, "FEEDWATER"},
                  {93, "CONDENSATE"},
                  {237, "POLISHING"},
                  {238, "EXISTING"},
                  {239, "NEWPARAMETERS"},
                  {295, "DESIGN_RESULT"},
                  {296, "DI"},
                  {465, "RESULTSIZE"},
                  {596, "RESULTREG"},
                  {839, "RESULTNEUTRAL"},
                  {882, "RESULTMB"},
                  {884, "SIZE EXTERNAL"},
                  {900, "WASTE COMPO"},
                  {931, "ECODATA"},
                  {992, "Version 1.0.0"}}},
        Keywords{"Softening",
                 2,
                 false,
                 554,
                 {{237, "POLISHING"},
                  {238, "EXISTING"},
                  {239, "NEWPARAMETERS"},
                  {295, "DESIGN_RESULT"},
                  {296, "DSN"},
                  {387, "RESULTRDSNREG"},
                  {493, "ECODATA"},
                  {554, "Version 1.0.0"}}},
        Keywords{"CondensatePolishing",
                 6,
                 false,
                 1349,
                 {{93, "CONDENSATE"},      {142, "PLANTPARAMETER"}, {164, "LAYOUT"},    {186, "WATERQUALITY"},
                  {239, "REGENERATION"},   {267, "RESIN"},          {285, "POLISHING"}, {307, "EXISTING"},
                  {308, "NEWPARAMETERS"},  {364, "DESIGN_RESULT"},  {365, "DI"},        {534, "RESULTSIZE"},
                  {665, "RESULTREG"},      {908, "RESULTNEUTRAL"},  {951, "RESULTMB"},  {1045, "RESULTREGMB"},
                  {1241, "SIZE EXTERNAL"}, {1257, "WASTE COMPO"},   {1288, "ECODATA"},  {1349, "Version 1.0.0"}}},
        Keywords{"DiWaterPolishing",
                 9,
                 false,
                 1301,
                 {{237, "POLISHING"},
                  {259, "EXISTING"},
                  {316, "DESIGN_RESULT"},
                  {903, "RESULTMB"},
                  {997, "RESULTREGMB"},
                  {1193, "SIZE EXTERNAL"},
                  {1240, "ECODATA"},
                  {1301, "Version 1.0.0"}}},
        Keywords{"UpwLoop",
                 16,
                 false,
                 170,
                 {{34, "REFERENCE"}, {50, "UPW sizing"}, {76, "RESULTMB"}, {170, "Version 1.0.0"}}}),
    [](const auto& kind) { return std::string(kind.param.Kind); });

TEST_F(ProjectFileTest, ATruncatedProjectOpensNothingWhereverItIsCut) {
  Enter(2);
  const fs::path file = Save();
  const std::string bytes = test::ReadFileBytes(file);
  const fs::path cut = tmp / "plenzo" / "ProjPlz" / "cut.k0";
  // The open project stays as it is: nothing of the cut file reaches the windows.
  program->ProjectFile().Reference().Text1(1).SetText("Still open");
  std::size_t pos = 0, cuts = 0;
  while ((pos = bytes.find("\r\n", pos)) != std::string::npos && pos + 2 < bytes.size()) {
    pos += 2;
    test::WriteFileBytes(cut, bytes.substr(0, pos));
    const std::size_t boxes = backend.MessageBoxes().size();
    backend.AnswerMessageBox(ui::mb::OK, "cannot be opened");
    EXPECT_FALSE(Files().OpenFile(cut)) << "cut after byte " << pos;
    EXPECT_EQ(backend.MessageBoxes().size(), boxes + 1);
    ++cuts;
  }
  EXPECT_GT(cuts, 300u);
  EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open");
  EXPECT_EQ(File().NameofFiLe, file.string());
}

// A line that does not hold what its place asks for (a number, a code of its range) is refused
// as a truncated file is, with its line named, before anything is changed.
TEST_F(ProjectFileTest, ALineThatHoldsNoNumberWhereOneBelongsOpensNothing) {
  Enter(2);
  const fs::path file = Save();
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(file));
  auto lineOf = [&](const std::string& keyword, std::size_t k) {
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return core::TrimText(l) == keyword; });
    return static_cast<std::size_t>(at - lines.begin()) + k;  // 1-based: the keyword is line k = 1
  };
  const struct {
    const char* what;
    std::size_t line;
    const char* text;
    const char* said;
  } cases[] = {
      {"the calcium of the feed water", lineOf("FEEDWATER", 4), "xx#?!garbage", "a number expected"},
      {"the feed water's unit option", lineOf("FEEDWATER", 2), "7", "a code from 0 to 4 expected"},
      {"a feed-water check box", lineOf("FEEDWATER", 21), "checked", "a code from 0 to 2 expected"},
      {"the feed water's cost", lineOf("FEEDWATER", 33), "12 dollars", "a number expected"},
      {"the net flow", lineOf("PLANTPARAMETER", 2), "", "a number expected"},
      {"a layout option", lineOf("LAYOUT", 11), "-1", "a code from 0 to 2 expected"},
      {"a treated-water value", lineOf("WATERQUALITY", 26), "zz@@", "a number expected"},
      {"a regeneration option", lineOf("REGENERATION", 2), "3", "a code from 0 to 2 expected"},
      {"a resin option", lineOf("RESIN", 7), "Nothing", "a code from 0 to 1 expected"},
      {"a net flow beyond any box", lineOf("PLANTPARAMETER", 2), "1E+308",
       "a figure from 0 to 10,000,000,000 expected"},
      {"a negative run time", lineOf("PLANTPARAMETER", 5), "-20000", "a figure from 0 to 10,000,000,000 expected"},
      {"a negative calcium", lineOf("FEEDWATER", 4), "-30000", "a figure from 0 to 10,000,000,000 expected"},
      {"a chloride beyond any box", lineOf("FEEDWATER", 10), "2E+14", "a figure from 0 to 10,000,000,000 expected"},
      {"a temperature beyond any box", lineOf("FEEDWATER", 26), "-1E+20",
       "a figure from -10,000,000,000 to 10,000,000,000 expected"},
  };
  program->ProjectFile().Reference().Text1(1).SetText("Still open");
  program->Water().FeedWater().LblWater(water::Row::Calcium).SetCaption("2.5");
  const fs::path damaged = tmp / "plenzo" / "ProjPlz" / "damaged.k0";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> changed = lines;
    changed.at(c.line - 1) = c.text;
    std::string bytes;
    for (const std::string& l : changed) bytes += l + "\r\n";
    test::WriteFileBytes(damaged, bytes);
    backend.AnswerMessageBox(ui::mb::OK, "The file damaged.k0 is damaged or incomplete (line " +
                                             std::to_string(c.line) + ": " + c.said +
                                             ").\nIt cannot be opened; nothing was changed.");
    EXPECT_FALSE(Files().OpenFile(damaged));
  }
  EXPECT_EQ(backend.MessageBoxes().size(), std::size(cases));
  EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open");
  EXPECT_EQ(program->Water().FeedWater().LblWater(water::Row::Calcium).Caption(), "2.5");
  EXPECT_EQ(File().NameofFiLe, file.string());
  // The file as saved still opens.
  ASSERT_TRUE(Open(file));
}

// A saved result whose row holds a number in every design is refused when it holds a word; the
// rows of words (forms, regenerants, inert types) take any text.
class SavedResultCells : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavedResultCells, AWordWhereANumberBelongsOpensNothingAWordRowOpens) {
  const bool singleLine = GetParam() == core::process::Softening;
  Enter(GetParam(), false);
  const fs::path file = Save();
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(file));
  const std::string block = singleLine ? "DSN" : "DI";
  const auto at =
      std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return core::TrimText(l) == block; });
  ASSERT_NE(at, lines.end());
  // 1-based line of the k-th line after the block's kind line.
  auto lineAfter = [&](std::size_t k) { return static_cast<std::size_t>(at - lines.begin()) + 1 + k; };
  const struct {
    const char* what;
    int process;
    std::size_t line;
    const char* text;
    bool refused;
  } cases[] = {
      {"the time between regenerations", core::process::Softening, lineAfter(1 + 5), "zz@@", true},
      {"the second column's leakage", core::process::Softening, lineAfter(1 + 18 + 16), "high", true},
      {"the second vessel's diameter", core::process::Softening, lineAfter(1 + 54 + 12), "1.2.3", true},
      {"a regenerant", core::process::Softening, lineAfter(1 + 9), "Brine", false},
      {"the inert resin type", core::process::Softening, lineAfter(1 + 54 + 5), "Inert IR-3", false},
      {"the SAC operating capacity", core::process::Demineralisation, lineAfter(18 + 36 + 1), "n/a", true},
      {"the scavenger's caustic dosage", core::process::Demineralisation, lineAfter(18 + 122 + 1), "-", true},
      {"the SAC regenerant", core::process::Demineralisation, lineAfter(18 + 54 + 1), "Acid", false},
      {"the SBA ionic form", core::process::Demineralisation, lineAfter(18 + 43 + 1), "Hydroxide", false},
  };
  const fs::path damaged = tmp / "plenzo" / "ProjPlz" / "damaged.k0";
  for (const auto& c : cases) {
    if (c.process != GetParam()) continue;
    SCOPED_TRACE(c.what);
    std::vector<std::string> changed = lines;
    changed.at(c.line - 1) = c.text;
    std::string bytes;
    for (const std::string& l : changed) bytes += l + "\r\n";
    test::WriteFileBytes(damaged, bytes);
    if (!c.refused) {
      EXPECT_TRUE(Open(damaged));
      continue;
    }
    program->ProjectFile().Reference().Text1(1).SetText("Still open");
    backend.AnswerMessageBox(ui::mb::OK, "The file damaged.k0 is damaged or incomplete (line " +
                                             std::to_string(c.line) +
                                             ": a number expected in the saved results).\nIt cannot be opened; "
                                             "nothing was changed.");
    EXPECT_FALSE(Files().OpenFile(damaged));
    EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open");
  }
}

// The result sections after DESIGN_RESULT: the figures the windows show and the cost comparison
// reads are numbers or blank, the names, remarks, units and water kinds any text.
TEST_F(ProjectFileTest, AWordInAResultSectionsNumberCellOpensNothingAndIsNamed) {
  Enter(core::process::Demineralisation, false);
  const fs::path file = Save();
  const std::vector<std::string> lines = Lines(test::ReadFileBytes(file));
  auto lineOf = [&](const std::string& keyword, std::size_t k) {
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return core::TrimText(l) == keyword; });
    EXPECT_NE(at, lines.end()) << keyword;
    return static_cast<std::size_t>(at - lines.begin()) + k;  // 1-based: the keyword is line k = 1
  };
  const struct {
    const char* what;
    std::size_t line;
    const char* text;
    bool refused;
  } cases[] = {
      {"the WAC volume", lineOf("RESULTSIZE", 2), "zz@@", true},
      {"the SBA pressure drop", lineOf("RESULTSIZE", 2 + 63), "low", true},
      {"the WAC inert type", lineOf("RESULTSIZE", 2 + 64), "IN-8", false},
      {"the WAC backwash flow", lineOf("RESULTREG", 5), "zz@@", true},
      {"the WAC backwash volume", lineOf("RESULTREG", 9), "much", true},
      {"a step name", lineOf("RESULTREG", 2), " WAC compaction", false},
      {"a remark", lineOf("RESULTREG", 3), "1/20 reg. *", false},
      {"a water kind", lineOf("RESULTREG", 8), "Decat", false},
      {"the second caustic injection's volume", lineOf("RESULTREG", 202), "?", true},
      {"the first acid step's dosage", lineOf("RESULTREG", 228), "x", true},
      {"a dosage unit", lineOf("RESULTREG", 231), "g/l", false},
      {"the cation regeneration time", lineOf("RESULTNEUTRAL", 2), "zz@@", true},
      {"the caustic consumption", lineOf("RESULTNEUTRAL", 23), "-", true},
      {"the run time", lineOf("RESULTMB", 2), "zz@@", true},
      {"the last free alkalinity", lineOf("WASTE COMPO", 31), "zz@@", true},
      {"the cation regeneration system", lineOf("ECODATA", 2), "five", true},
      {"the lines in service", lineOf("ECODATA", 11), "one", true},
      {"the WAC volume of the cost figures", lineOf("ECODATA", 22), "zz@@", true},
      {"the cations to treat", lineOf("ECODATA", 51), "zz@@", true},
      {"the train", lineOf("ECODATA", 8), "[SAC] - [SBA]", false},
  };
  const fs::path damaged = tmp / "plenzo" / "ProjPlz" / "damaged.k0";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> changed = lines;
    changed.at(c.line - 1) = c.text;
    std::string bytes;
    for (const std::string& l : changed) bytes += l + "\r\n";
    test::WriteFileBytes(damaged, bytes);
    if (!c.refused) {
      EXPECT_TRUE(Open(damaged));
      continue;
    }
    program->ProjectFile().Reference().Text1(1).SetText("Still open");
    backend.AnswerMessageBox(ui::mb::OK, "The file damaged.k0 is damaged or incomplete (line " +
                                             std::to_string(c.line) +
                                             ": a number expected in the saved results).\nIt cannot be opened; "
                                             "nothing was changed.");
    EXPECT_FALSE(Files().OpenFile(damaged));
    EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open");
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, SavedResultCells,
                         ::testing::Values(core::process::Softening, core::process::Demineralisation),
                         [](const auto& p) {
                           return std::string(p.param == core::process::Softening ? "SingleLine" : "Demineralisation");
                         });

// A named pipe under a project's name is refused at once: opening it never waits for a writer.
TEST_F(ProjectFileTest, APipeUnderAProjectNameOpensNothingAndNeverWaits) {
  const fs::path pipe = tmp / "plenzo" / "ProjPlz" / "stuck.k0";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  backend.AnswerMessageBox(ui::mb::OK);
  EXPECT_FALSE(Files().OpenFile(pipe));
  ASSERT_EQ(backend.MessageBoxes().size(), 1U);
  EXPECT_EQ(backend.MessageBoxes()[0].Request.Number, core::Msg::FileNotFound);
  EXPECT_FALSE(Files().SayIfDamaged(pipe));
}

TEST_F(ProjectFileTest, TypedTextsThatSpellKeywordsChangeNothing) {
  Enter(1);
  File().UserFileDescri = "Version 5.0.0";
  program->ProjectFile().Reference().Text1(2).SetText("ECODATA");
  program->ProjectFile().Reference().Text1(3).SetText("Bound to Master\r\nFEEDWATER");
  const fs::path file = Save();
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(File().MasterFiLe, "");
  EXPECT_FALSE(File().BoundToMaster);
  EXPECT_EQ(File().UserFileDescri, "Version 5.0.0");  // restored, so that Save keeps it
  EXPECT_EQ(program->ProjectFile().Reference().Text1(2).Text(), "ECODATA");
  EXPECT_EQ(program->ProjectFile().Reference().Text1(3).Text(), "Bound to Master  FEEDWATER");
  EXPECT_EQ(State().RunState.ChangeWater, core::FlagFalse);
}

TEST_F(ProjectFileTest, AMetricFileOpenedInUsUnitsFillsNothing) {
  Enter(2);
  const fs::path file = Save();
  program->ProjectFile().Reference().Text1(1).SetText("Still open");
  program->PlantParam().Window().ValPlant(0).SetText("75");
  File().NameofFiLe = "other.k0";
  State().UnitSystem.Metric = core::FlagFalse;
  backend.AnswerMessageBox(ui::mb::OK, "different Unit System");
  EXPECT_FALSE(Files().OpenFile(file));
  EXPECT_EQ(test::MessageNumbers(backend), (std::vector<int>{core::Msg::UnitSystemMismatch}));
  EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open");
  EXPECT_EQ(program->PlantParam().Window().ValPlant(0).Text(), "75");
  EXPECT_EQ(File().NameofFiLe, "other.k0");
}

// Opening sets all three regenerant equivalent weights of the file's units and acid.
TEST_F(ProjectFileTest, OpeningSetsTheRegenerantEquivalentWeights) {
  struct Case {
    bool metric;
    double nacl, naoh, acid;
  };
  for (const Case c : {Case{true, 58.5, 40, 36.5}, Case{false, 0.1675, 0.1144, 0.1048}}) {
    State().UnitSystem.Metric = c.metric ? core::FlagTrue : core::FlagFalse;
    Enter(2);
    const fs::path file = Save(c.metric ? "metric" : "us");
    program->App().Records().NeutralBalance = design::NeutralBalance{};
    ASSERT_TRUE(Open(file));
    const design::NeutralBalance& n = program->App().Records().NeutralBalance;
    EXPECT_EQ(n.NaClEqWeight, c.nacl) << c.metric;
    EXPECT_EQ(n.NaOHEqWeight, c.naoh) << c.metric;
    EXPECT_EQ(n.AcidEqWeight, c.acid) << c.metric;
    ASSERT_TRUE(program->App().Project().CloseProject(true));
  }
}

TEST_F(ProjectFileTest, NumberedCopiesInAFolderWhoseNameHoldsK) {
  Enter(2);
  fs::create_directories(tmp / "plenzo" / "jobs.k1");
  File().NameofFiLe = (tmp / "plenzo" / "jobs.k1" / "plant").string();
  ASSERT_TRUE(Files().WriteProjectFile(false));
  EXPECT_EQ(File().NameofFiLe, (tmp / "plenzo" / "jobs.k1" / "plant.k0").string());
  File().NameofFiLe = (tmp / "plenzo" / "jobs.k1" / "plant.k0").string();
  ASSERT_TRUE(Files().WriteProjectFile(false));
  EXPECT_EQ(File().NameofFiLe, (tmp / "plenzo" / "jobs.k1" / "plant.k1").string());
  EXPECT_TRUE(fs::is_directory(tmp / "plenzo" / "jobs.k1"));
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheProjectUnsavedAndTheOldFile) {
  Enter(2);
  const fs::path file = Save();
  const std::string old = test::ReadFileBytes(file);
  State().RunState.ProjectSaved = core::FlagFalse;
  // A value that cannot be written as a number ends the save before anything is replaced.
  Enter(2);
  program->PlantParam().Window().ValPlant(0).SetText("1E+307");
  backend.AnswerMessageBox(ui::mb::OK, "could not be saved");
  backend.AnswerMessageBox(ui::mb::OK, "File not saved");
  EXPECT_FALSE(Files().WriteProjectFile(true));
  EXPECT_EQ(State().RunState.ProjectSaved, core::FlagFalse);
  EXPECT_EQ(test::ReadFileBytes(file), old);
}

// Under a file-size limit smaller than the project the save fails and says why; the program
// goes on with its session and the old file stays.
TEST_F(ProjectFileTest, ASaveOverAFileSizeLimitSaysFileTooLargeAndTheProgramGoesOn) {
  Enter(2);
  const fs::path file = Save();
  const std::string old = test::ReadFileBytes(file);
  State().RunState.ProjectSaved = core::FlagFalse;
  EXPECT_EXIT(
      {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = old.size() / 2;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        backend.OnFailure([](const std::string& text) {
          std::fprintf(stderr, "%s\n", text.c_str());
          std::_Exit(3);
        });
        backend.AnswerMessageBox(ui::mb::OK);
        backend.AnswerMessageBox(ui::mb::OK);
        const bool saved = Files().WriteProjectFile(true);
        const auto& boxes = backend.MessageBoxes();
        const bool said = !boxes.empty() &&
                          boxes[0].Request.Prompt.find("The project could not be saved") != std::string::npos &&
                          boxes[0].Request.Prompt.find(file.string() + ": File too large") != std::string::npos;
        std::fprintf(stderr, "%s\n", boxes.empty() ? "no box" : boxes[0].Request.Prompt.c_str());
        std::_Exit(
            !saved && said && State().RunState.ProjectSaved == core::FlagFalse && test::ReadFileBytes(file) == old ? 0
                                                                                                                   : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ProjectFileTest, ASaveKilledBeforeTheRenameLeavesThePreviousFile) {
  Enter(2);
  const fs::path file = Save();
  const std::string old = test::ReadFileBytes(file);
  Files().Hooks().BeforeRename = [file](const fs::path& saved) {
    if (saved == file) std::raise(SIGKILL);
  };
  EXPECT_EXIT(Files().WriteProjectFile(true), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(test::ReadFileBytes(file), old);
}

// Two programs saving on one folder at once: the second waits for the counter while the first
// holds it, and gives up with a message instead of drawing the same reference.
TEST_F(ProjectFileTest, TwoProgramsSavingAtOnceNeverDrawOneReferenceTwice) {
  Program other(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& otherBackend = *other.App().Headless();
  test::ReportScriptFailures(otherBackend);
  other.ProjectFile().Files().Hooks().Year = [] { return 2026; };
  shell::ProjectFileState& otherFile = other.App().Project().File();
  bool otherSaved = true, once = false;
  Files().Hooks().BeforeRename = [&](const fs::path& saved) {
    if (saved.filename() != projectfile::ReferenceCounter::FileName || once) return;
    once = true;
    otherFile.NameofFiLe = (tmp / "plenzo" / "ProjPlz" / "other").string();
    otherBackend.AnswerMessageBox(ui::mb::OK, "PLZNum.pro is in use by another copy of Plenzo");
    otherBackend.AnswerMessageBox(ui::mb::OK, "File not saved");
    otherSaved = other.ProjectFile().Files().WriteProjectFile(false);
  };
  Enter(2);
  const fs::path first = Save();
  EXPECT_FALSE(otherSaved);
  EXPECT_FALSE(fs::exists(tmp / "plenzo" / "ProjPlz" / "other.k0"));
  EXPECT_EQ(otherBackend.MessageBoxes().size(), 2u);
  EXPECT_EQ(core::TrimText(Lines(test::ReadFileBytes(first)).at(1)), "PLZ26001");
  // Once the first is done, the other draws the next number.
  otherSaved = other.ProjectFile().Files().WriteProjectFile(false);
  EXPECT_TRUE(otherSaved);
  EXPECT_EQ(core::TrimText(Lines(test::ReadFileBytes(tmp / "plenzo" / "ProjPlz" / "other.k0")).at(1)), "PLZ26002");
}

// A stop (a kill, a power cut) at any file of a save over a project may waste a reference, but
// the next project saved never gets one that a file holds already.
TEST_F(ProjectFileTest, ASaveStoppedAtAnyOfItsFilesNeverGivesAReferenceTwice) {
  const fs::path folder = tmp / "plenzo" / "ProjPlz";
  for (const char* stopAt : {projectfile::ReferenceCounter::FileName, "plant.k0"}) {
    SCOPED_TRACE(stopAt);
    fs::remove_all(folder);
    fs::create_directories(folder);
    Enter(2);
    ASSERT_EQ(Save().filename(), "plant.k0");
    Files().Hooks().BeforeRename = [stopAt](const fs::path& saved) {
      if (saved.filename() == stopAt) std::raise(SIGKILL);
    };
    File().NameofFiLe = (folder / "plant.k0").string();
    EXPECT_EXIT(Files().WriteProjectFile(true), ::testing::KilledBySignal(SIGKILL), "");
    Files().Hooks().BeforeRename = nullptr;
    Save("line2");
    std::map<std::string, std::vector<std::string>> holders;
    for (const std::string& name : {"plant.k0", "line2.k0"})
      holders[core::TrimText(Lines(test::ReadFileBytes(folder / name))[1])].push_back(name);
    EXPECT_EQ(holders.size(), 2u) << "two projects carry one reference";
  }
}

// A counter that is lost or cannot be read goes on from the saved projects, and says so.
TEST_F(ProjectFileTest, AnUnreadableCounterGoesOnFromTheSavedProjects) {
  Enter(2);
  Save("first");
  Save("second");
  const fs::path counter = tmp / "plenzo" / "ProjPlz" / projectfile::ReferenceCounter::FileName;
  for (const char* damage : {"", "x\r\n"}) {
    SCOPED_TRACE(damage);
    if (*damage == '\0') {
      fs::remove(counter);
    } else {
      test::WriteFileBytes(counter, damage);
    }
    backend.AnswerMessageBox(ui::mb::OK, "highest reference of the saved projects");
    const fs::path third = Save(*damage == '\0' ? "third" : "fourth");
    EXPECT_EQ(test::MessageNumbers(backend).back(), core::Msg::ReferenceCounterRebuilt);
    EXPECT_EQ(core::TrimText(Lines(test::ReadFileBytes(third))[1]), *damage == '\0' ? "PLZ26003" : "PLZ26004");
  }
}

TEST_F(ProjectFileTest, SaveDialogRefusesNamesThatLeaveTheFolder) {
  Enter(2);
  auto& dialog = Files().SaveDialog();
  for (const char* name : {"../plant", "sub/plant", "plant.", ".."}) {
    SCOPED_TRACE(name);
    backend.WhenModal("Frm_SavePzFiLe", [&, name] {
      dialog.Text1.SetText(name);
      backend.AnswerMessageBox(ui::mb::OK, "invalid");
      dialog.CmdOk.UserClick();
      EXPECT_TRUE(dialog.IsShown());  // nothing changed, the dialog stays
      dialog.CmdCancel.UserClick();
    });
    Files().SaveAs();
    EXPECT_EQ(File().NameofFiLe, "");
    EXPECT_FALSE(File().FileName_Entered);
  }
  EXPECT_TRUE(fs::is_empty(tmp / "plenzo" / "ProjPlz") || !fs::exists(tmp / "plenzo" / "ProjPlz" / "plant.k0"));
}

TEST_F(ProjectFileTest, EnterInTheSaveDialogSavesAndEscapeCancels) {
  Enter(2);
  auto& dialog = Files().SaveDialog();
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    dialog.Text1.SetFocus();
    dialog.UserKey(ui::key::Escape);
  });
  Files().SaveAs();
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(File().NameofFiLe, "") << "Escape saves nothing";
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    dialog.Text1.SetFocus();
    dialog.Text1.UserType("keyed");
    dialog.UserKey(ui::key::Return);
  });
  Files().SaveAs();
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(fs::path(File().NameofFiLe).filename(), "keyed.k0") << "Enter is OK";
  EXPECT_TRUE(fs::exists(File().NameofFiLe));
}

// The dialog opens in the name box with its proposal selected, so that a typed name replaces it.
TEST_F(ProjectFileTest, TheSaveDialogOpensInTheNameBoxWithItsProposalSelected) {
  Enter(2);
  auto& dialog = Files().SaveDialog();
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    EXPECT_EQ(dialog.ActiveControl(), &dialog.Text1);
    EXPECT_EQ(dialog.Text1.SelStart(), 0);
    EXPECT_EQ(dialog.Text1.SelLength(), static_cast<int>(dialog.Text1.Text().size()));
    dialog.UserKey(ui::key::Escape);
  });
  Files().SaveAs();
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(ProjectFileTest, MailPageComposesTheMessageWithItsAttachments) {
  test::WriteFileBytes(tmp / "a.k0", "a");
  test::WriteFileBytes(tmp / "b.k0", "b");
  auto& dialog = Files().SaveDialog();
  auto fill = [&](const std::string& second) {
    dialog.TxtToWho(0).SetText("ann");
    dialog.TxtToWho(1).SetText("example.org");
    dialog.TxtSubject.SetText("Plant design");
    dialog.RTBbody.SetText("Here it is.");
    dialog.TxtSigned.SetText("Ann");
    dialog.SetAttachmentCount(3);
    dialog.TxtAttach(1).SetText((tmp / "a.k0").string());
    dialog.TxtAttach(2).SetText("");  // an empty box is skipped
    dialog.TxtAttach(3).SetText(second);
  };
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    fill((tmp / "b.k0").string());
    backend.AnswerMessageBox(ui::mb::OK, "mail program was opened");
    dialog.CmdSend.UserClick();
    // A missing attachment is named and nothing is sent.
    fill((tmp / "missing.k0").string());
    backend.AnswerMessageBox(ui::mb::OK, "missing.k0");
    dialog.CmdSend.UserClick();
    // A mail tool that fails gives message 215.
    fill((tmp / "b.k0").string());
    backend.FailNextMail("exit 3");
    backend.AnswerMessageBox(ui::mb::OK, "No connection to your mail system");
    dialog.CmdSend.UserClick();
    dialog.CmdClose.UserClick();
  });
  Files().SendByMail();
  ASSERT_EQ(backend.MailsComposed().size(), 2u);
  const std::vector<std::string> expected = {"xdg-email",
                                             "--utf8",
                                             "--subject",
                                             "Plant design",
                                             "--body",
                                             "Here it is.\r\nAnn",
                                             "--attach",
                                             (tmp / "a.k0").string(),
                                             "--attach",
                                             (tmp / "b.k0").string(),
                                             "mailto:ann@example.org"};
  EXPECT_EQ(backend.MailsComposed()[0], expected);
}

// The mail program's helper pastes the address and the attachments' names into a list of fields
// unquoted: an address part holds only the characters of an address, and a file whose name holds
// others goes as a copy under a plain name, so that nothing typed or saved can add a field.
TEST_F(ProjectFileTest, NothingTypedOrSavedAddsAFieldToTheMail) {
  auto& dialog = Files().SaveDialog();
  const std::pair<const char*, const char*> refused[] = {
      {"someone", "example.org',attachment='/etc/passwd"},
      {"x',bcc='spy@example.org,'y", "example.org"},
      {"ann,bob", "example.org"},
      {"ann", "example.org?cc=spy@example.org"},
      {"ann", "example.org&attach=/etc/passwd"},
      {"-ann", "example.org"},
      {"ann", "example..org"},
      {"ann", "exa%2Cmple.org"},
      {"ann\"", "example.org"},
  };
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    for (const auto& [local, domain] : refused) {
      dialog.TxtToWho(0).SetText(local);
      dialog.TxtToWho(1).SetText(domain);
      dialog.TxtSubject.SetText("Design");
      dialog.RTBbody.SetText("See the file.");
      backend.AnswerMessageBox(ui::mb::OK, "The e-mail address is not valid.");
      dialog.CmdSend.UserClick();
    }
    dialog.CmdClose.UserClick();
  });
  Files().SendByMail();
  EXPECT_TRUE(backend.MailsComposed().empty());
  EXPECT_EQ(backend.MessageBoxes().size(), std::size(refused));

  // A project saved under a name that would end the attachment's field, sent with the design.
  Enter(2);
  const fs::path saved = Save("x',bcc='spy@example.org,'y");
  State().RunState.ProjectSaved = core::FlagTrue;
  const fs::path other = tmp / "a,b" / "plant.k0";
  test::WriteFileBytes(other, "another project");
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    EXPECT_EQ(dialog.TxtAttach(1).Text(), saved.string());
    dialog.TxtToWho(0).SetText("ann.lee+plz");
    dialog.TxtToWho(1).SetText("mail-1.example.org");
    dialog.TxtSubject.SetText("Design");
    dialog.RTBbody.SetText("See the file.");
    dialog.SetAttachmentCount(2);
    dialog.TxtAttach(2).SetText(other.string());
    backend.AnswerMessageBox(ui::mb::OK, "mail program was opened");
    dialog.CmdSend.UserClick();
    dialog.CmdClose.UserClick();
  });
  Files().SendByMail();
  ASSERT_EQ(backend.MailsComposed().size(), 1u);
  const std::vector<std::string>& args = backend.MailsComposed()[0];
  EXPECT_EQ(args.back(), "mailto:ann.lee+plz@mail-1.example.org");
  std::vector<fs::path> attached;
  for (std::size_t k = 0; k + 1 < args.size(); ++k) {
    if (args[k] == "--attach") attached.emplace_back(args[k + 1]);
  }
  const fs::path copies = tmp / "plenzo" / "Mail";
  EXPECT_EQ(attached, (std::vector<fs::path>{copies / "x__bcc__spy_example.org__y.k0", copies / "plant.k0"}));
  EXPECT_EQ(test::ReadFileBytes(attached.at(0)), test::ReadFileBytes(saved));
  EXPECT_EQ(test::ReadFileBytes(attached.at(1)), "another project");
  EXPECT_TRUE(fs::exists(saved)) << "the project itself stays";
}

// Where no plain copy can be made (the program's own folder has such a name), the mail is refused
// and says why.
TEST(ProjectFileMail, AnAttachmentWithoutAPlainCopyIsRefused) {
  test::TempFolder tmp;
  Program program(test::ProgramOptions(tmp / "o'brien, plans" / "plenzo"));
  ui::HeadlessBackend& backend = *program.App().Headless();
  test::ReportScriptFailures(backend);
  const fs::path file = tmp / "o'brien, plans" / "plant.k0";
  test::WriteFileBytes(file, "a project");
  auto& dialog = program.ProjectFile().Files().SaveDialog();
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    dialog.TxtToWho(0).SetText("ann");
    dialog.TxtToWho(1).SetText("example.org");
    dialog.TxtSubject.SetText("Design");
    dialog.RTBbody.SetText("See the file.");
    dialog.SetAttachmentCount(1);
    dialog.TxtAttach(1).SetText(file.string());
    backend.AnswerMessageBox(ui::mb::OK,
                             "cannot be handed to your mail program: its name holds characters (such as ' "
                             "or ,) that the mail program would read as part of the message");
    dialog.CmdSend.UserClick();
    dialog.CmdClose.UserClick();
  });
  program.ProjectFile().Files().SendByMail();
  EXPECT_TRUE(backend.MailsComposed().empty());
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_NE(backend.MessageBoxes().at(0).Request.Prompt.find("Nothing was sent."), std::string::npos);
}

// The mail command: its introduction, then the mail page signed with the designer references of
// the print setup; without a designer the print setup is offered first.
TEST_F(ProjectFileTest, MailCommandIntroducesItselfAndSignsWithTheDesignerReferences) {
  std::vector<std::string> setup(printing::kPrintSetupLines, "");
  setup[0] = "A. Engineer";
  const char* references[] = {"A. Engineer", "Process engineer", "Engineering Ltd", "ann@example.org", "+44 1", "",
                              "+44 7"};
  for (int k = 0; k < 7; ++k) setup[12 + k] = references[k];
  test::WriteFileBytes(tmp / "plenzo" / printing::kPrintSetupFileName, printing::FormatPrintSetupFile(setup));
  core::WorkingStores& stores = program->App().Stores();
  stores.WriteWarnFlag(core::StoWarn::MailIntroPending, 1);
  State().RunState.ProjectSaved = core::FlagTrue;
  auto& dialog = Files().SaveDialog();
  std::string signature;
  backend.AnswerMessageBox(ui::mb::Yes, "use the e-mail function at anytime");
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    signature = dialog.TxtSigned.Text();
    dialog.CmdClose.UserClick();
  });
  ASSERT_TRUE(program->App().Shell().RunCommand("MnuSendMail"));
  EXPECT_EQ(signature,
            "\r\nA. Engineer\r\nProcess engineer\r\nEngineering Ltd\r\nE-mail: ann@example.org\r\nTel. +44 1\r\n"
            "\r\nMobile +44 7");
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::MailIntroPending), 0);
  EXPECT_EQ(test::MessageNumbers(backend), (std::vector<int>{core::Msg::EmailFunctionInfo}));
  EXPECT_EQ(backend.MessageBoxes()[0].Request.Prompt.find("Outlook"), std::string::npos);

  // No to the introduction ends the command; the sentence of the first time is gone.
  backend.AnswerMessageBox(ui::mb::No);
  ASSERT_TRUE(program->App().Shell().RunCommand("MnuSendMail"));
  EXPECT_EQ(backend.MessageBoxes().back().Request.Prompt.find("at anytime"), std::string::npos);
  EXPECT_FALSE(dialog.Loaded());

  // Without a designer: No to the print setup still shows the mail page, unsigned.
  fs::remove(tmp / "plenzo" / printing::kPrintSetupFileName);
  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::No, "signed automatically");
  bool shown = false;
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    shown = true;
    EXPECT_EQ(dialog.TxtSigned.Text(), "");
    dialog.CmdClose.UserClick();
  });
  ASSERT_TRUE(program->App().Shell().RunCommand("MnuSendMail"));
  EXPECT_TRUE(shown);
}

// The mail page takes the focus into the address; opened from the print setup it has that
// caller's caption.
TEST_F(ProjectFileTest, MailPageCaptionFollowsItsCallerAndFocusesTheAddress) {
  auto& dialog = Files().SaveDialog();
  const std::pair<bool, const char*> callers[] = {{false, "PLENZO - Send Design results"},
                                                  {true, "PLENZO - Send file through Internet"}};
  for (const auto& [fromPrintSetup, caption] : callers) {
    std::string shownCaption;
    bool focused = false;
    backend.WhenModal("Frm_SavePzFiLe", [&] {
      shownCaption = dialog.Caption();
      focused = dialog.ActiveControl() == &dialog.TxtToWho(0);
      dialog.CmdClose.UserClick();
    });
    Files().SendByMail(fromPrintSetup);
    EXPECT_EQ(shownCaption, caption);
    EXPECT_TRUE(focused) << caption;
  }
}

// The default name of Save As is drawn from the project reference window, which is then unloaded.
TEST_F(ProjectFileTest, SaveAsUnloadsTheReferenceWindowAfterTheDefaultName) {
  program->ProjectFile().Reference().Load();
  Enter(2);
  auto& dialog = Files().SaveDialog();
  std::string name;
  bool referenceLoaded = true;
  backend.WhenModal("Frm_SavePzFiLe", [&] {
    name = dialog.Text1.Text();
    referenceLoaded = program->ProjectFile().Reference().Loaded();
    dialog.CmdCancel.UserClick();
  });
  Files().SaveAs();
  EXPECT_EQ(name, "Engineering Ltd - Plant Owner");
  EXPECT_FALSE(referenceLoaded);
}

// The cost evaluation's call point: it decides whether a picked project can be compared.
TEST_F(ProjectFileTest, CostPickHandsTheFileToTheCostEvaluationsCheck) {
  Enter(2);
  const fs::path file = Save();
  auto& dialog = Files().OpenDialog();
  std::vector<fs::path> checked;
  bool comparable = false;
  dialog.CostPickCheck = [&](const fs::path& f) {
    checked.push_back(f);
    return comparable ? projectfile::Frm_OpenPzFiLe::CostPick::Taken : projectfile::Frm_OpenPzFiLe::CostPick::Refused;
  };
  backend.WhenModal("Frm_OpenPzFiLe", [&] {
    EXPECT_EQ(dialog.Caption(), "File loading for cost evaluation . . ");
    EXPECT_FALSE(dialog.CmdDel.Enabled());
    dialog.Filelist.SetPath(file.parent_path().string());
    // The click already tells that a softening design cannot be compared.
    backend.AnswerMessageBox(ui::mb::OK, "does not allow Economical evaluation");
    for (int k = 0; k < dialog.Filelist.ListCount(); ++k)
      if (dialog.Filelist.List(k) == file.filename().string()) dialog.Filelist.SetListIndex(k);
    dialog.CmdOpen.UserClick();
    EXPECT_TRUE(dialog.IsShown());  // refused: the dialog stays for another pick
    comparable = true;
    dialog.CmdOpen.UserClick();
  });
  EXPECT_EQ(Files().PickFileForCost(), file);
  EXPECT_EQ(checked, (std::vector<fs::path>{file, file}));
}

// A calculated demineralisation line, saved, runs through the cost evaluation of the Tools
// menu: the file dialog picks it, its column is read as the writer stored it and costed.
TEST_F(ProjectFileTest, ASavedDesignRunsThroughTheCostEvaluation) {
  Enter(1, false);
  CalculateDemineralisation();
  State().PlantInput.Lines = 2;  // as the plant window's Continue took them
  State().PlantInput.LinesInService = 1;
  const fs::path file = Save("costed");
  program->App().Stores().WriteWarnFlag(core::StoWarn::CostEvaluationInfoHidden, 1);
  backend.AnswerMessageBox(ui::mb::Yes, "close the current project");
  ASSERT_TRUE(program->App().Shell().RunCommand("mnu_EconEval"));
  cost::Frm_CostEco& input = program->Cost().CostInput();
  ASSERT_TRUE(input.IsShown());
  input.PicBulb.UserClick();  // the default costs and coefficient
  input.Text1(0).SetText("200");
  input.Text1(1).SetText("100");
  input.Text1(2).SetText("400");
  auto& dialog = Files().OpenDialog();
  backend.WhenModal("Frm_OpenPzFiLe", [&] {
    EXPECT_TRUE(dialog.Frame2.Visible());
    EXPECT_EQ(dialog.Label6.Caption(), "2");
    dialog.CmdLess.UserClick();
    dialog.CmdLess.UserClick();  // not below one
    EXPECT_EQ(dialog.CompareCount(), 1);
    EXPECT_FALSE(program->App().Shell().Main().Mnu("Mnu_DelProject").Enabled());
    dialog.Filelist.SetPath(file.parent_path().string());
    for (int k = 0; k < dialog.Filelist.ListCount(); ++k)
      if (dialog.Filelist.List(k) == file.filename().string()) dialog.Filelist.SetListIndex(k);
    dialog.CmdOpen.UserClick();
    ASSERT_TRUE(dialog.Frame1.Visible()) << "the file holds no feed-water cost";
    dialog.Text1.SetText("0.5");
    dialog.CmdOK.UserClick();
  });
  input.CmdContinue.UserClick();
  cost::Frm_ResultEco& results = program->Cost().Results();
  ASSERT_TRUE(results.IsShown());
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  EXPECT_EQ(results.Label1(0).Caption(), File().NameRef.empty() ? results.Label1(0).Caption() : File().NameRef);
  EXPECT_FALSE(results.Label1(0).Caption().empty());
  EXPECT_EQ(results.Cell(cost::row::RunTime, 0), "20.0");
  EXPECT_EQ(results.Cell(cost::row::Throughput, 0), "1,000");  // 50 m3/h for 20 hours
  EXPECT_EQ(results.Cell(cost::row::Acid, 0), "HCl ");
  EXPECT_EQ(results.Cell(cost::row::Lines, 0), "2");
  EXPECT_GT(core::ParseNumber(results.Cell(cost::row::CationVolume, 0), seps), 0);
  EXPECT_GT(core::ParseNumber(results.Cell(cost::row::ResinCost, 0), seps), 0);
  EXPECT_GT(core::ParseNumber(results.Cell(cost::row::DiWaterCost, 0), seps), 0.5);
  EXPECT_EQ(program->Cost().Evaluation().WaterCosts[0], "0.5");
  // Page 2 completes it; closing the window closes the project.
  backend.AnswerMessageBox(ui::mb::OK, "Comparative cost evaluation completed.");
  results.CmdPage.UserClick();
  EXPECT_EQ(program->App().Stores().ReadWarnFlag(core::StoWarn::CostEvaluationDone), 1);
  results.CmdClose.UserClick();
  EXPECT_FALSE(results.Loaded());
  EXPECT_FALSE(input.Loaded());
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(program->App().Stores().ReadWarnFlag(core::StoWarn::CostEvaluationDone), 0);
}

// A re-run with another feed water is bound to its master: opening it asks, then shows the saved
// results as Edit results does; No opens nothing.
TEST_F(ProjectFileTest, ABoundFileOpensIntoItsSavedResults) {
  Enter(1);
  CalculateDemineralisation();
  State().RunState.ChangeWater = core::FlagTrue;
  File().MasterFiLe = (tmp / "plenzo" / "ProjPlz" / "master.k0").string();
  File().BoundToMaster = true;
  const fs::path file = Save("bound");
  ASSERT_TRUE(program->App().Project().CloseProject(true));
  backend.AnswerMessageBox(ui::mb::No, "master.k0");
  EXPECT_FALSE(Files().OpenFile(file));
  EXPECT_FALSE(program->Results().Overview().IsShown());

  backend.AnswerMessageBox(ui::mb::Yes, "master.k0");
  ASSERT_TRUE(Files().OpenFile(file));
  EXPECT_TRUE(core::IsSet(program->Water().Main().FullReSultOk));
  ASSERT_TRUE(program->Results().Overview().IsShown());
  program->Results().Overview().CmdNext.UserClick();
  EXPECT_EQ(program->DesignResults().Performance().Cell(0), "2,000");
}

}  // namespace
}  // namespace plz::app

namespace plz::app {
namespace {

// The described vessels of a performance evaluation go into the file through the working
// snapshot and come back into the existing-plant window, locked until Unlock.
TEST_F(ProjectFileTest, TheExistingPlantDescriptionComesBackLocked) {
  Enter(1, false);
  State().RunState.DesignType = core::design_type::Evaluation;
  input::Frm_FeedDaTaRvp& w = program->ExistingPlant().Window();
  w.Show();
  for (int k : {0, 2, 3, 5}) {
    w.TxtDia(k).SetText("1600");
    w.TxtCyl(k).SetText("2500");
    w.TxtVol(k).SetText("2000");
    w.RecomputeArea(k);
  }
  w.Check2(2).SetValue(1);
  w.Option4(1).SetValue(true);
  program->App().Inputs().WriteWorkingSnapshot();
  const fs::path file = Save();
  State().RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  State().RunState.ProgramUnload = core::FlagFalse;
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(w.LblStatus.Caption(), "Open");
  EXPECT_EQ(w.TxtDia(3).Text(), "1,600");  // as the file spells it
  EXPECT_EQ(w.TxtVol(5).Text(), "2,000");
  EXPECT_EQ(w.LblArea(0).Caption(), "2.01");
  EXPECT_EQ(w.Check2(2).Value(), 1);
  EXPECT_TRUE(w.Option4(1).Value());
  EXPECT_FALSE(core::IsSet(State().PlantConfig.AnionOhForm));
  w.Show();
  EXPECT_FALSE(w.TxtDia(0).Enabled());
  w.CmdUnlock.UserClick();
  EXPECT_TRUE(w.TxtDia(0).Enabled());
}

}  // namespace
}  // namespace plz::app
