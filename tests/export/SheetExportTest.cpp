/*
 * Runs the worksheet exports on a headless shell and reads the finished .xlsx files back to check
 * their cells. The fixture copies the templates into the start folder and supplies project name,
 * references and nitrate leakage through hooks. A test fills the shared state, records and stores,
 * queues answers for the messages it expects, runs an export and then inspects the file handed
 * over last. The unit system has to be chosen before the sample water is filled in, because the
 * water is scaled with the factors in force. Several failure tests also check that no file is left
 * behind and that busy mode and pointer are back to normal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "cost/PriceList.h"
#include "export/SheetExport.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "support/XlsxReader.h"
#include "water/FeedSources.h"

namespace plz::exports {
namespace {

namespace fs = std::filesystem;

// The exports on a headless shell whose start folder holds the shipped workbook templates.
class SheetExportTest : public ::testing::Test, public test::ShellHarness {
 protected:
  SheetExportTest() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.Version = "3.2.1";
    state.RunState.ProcessTitle = "Nitrate removal";
    core::SetUnitFactors(state.UnitSystem);
    test::ReportScriptFailures(backend);
    const char* data = std::getenv("PLZ_DATA_DIR");
    // A constructor cannot use the ASSERT macros, which return from the function, so a missing
    // variable is recorded here and the copy below is skipped. Building a path from a null pointer
    // would be undefined.
    EXPECT_NE(data, nullptr) << "the tests read the shipped templates";
    for (const std::int16_t kind :
         {workbook::IonicVariation, workbook::CodingInfo, workbook::Sources, workbook::IncidentReport}) {
      const std::string name = *TemplateName(kind);
      if (data != nullptr) fs::copy_file(fs::path(data) / name, folder / name);
    }
    // The hook reads the leakage when the export calls it, not now, so a test can set or clear it
    // later. An empty value plays a resin model that fails by throwing.
    exports.Hooks().NitrateLeak = [this] {
      if (!leak) throw core::CalcError("Object variable or With block variable not set");
      return *leak;
    };
    // The blanks around the name and after the reference are deliberate: the title and report
    // tests expect them trimmed away.
    exports.Hooks().ProjectFileName = [] { return " /home/engineer/Well 3.plz "; };
    exports.Hooks().ProjectReference = [] { return "REF-17 "; };
    exports.Hooks().ProjectReferences = [] {
      return std::array<std::string, 5>{"A. Smith", "Hydro Eng.", "Town works", "Brewery", "Lyon"};
    };
  }

  // Call this before NitrateWater. The factors are recomputed at once, but values already stored
  // in the old units are not converted.
  void UseUnits(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }

  // The example water of a nitrate-removal design: meq/l stored in the engineer's units.
  void NitrateWater() {
    // Multiplying by the concentration factor stores the same physical water in either unit
    // system. The four anions add up to the total: 1.5 + 2 + 1 + 3 = 7.5 meq/l.
    const double u = state.UnitSystem.Concentration;
    core::FeedWater& w = state.FeedWater;
    w.Nitrate = 1.5 * u;
    w.Chloride = 2 * u;
    w.Sulfate = 1 * u;
    w.MAlkalinity = 3 * u;
    w.TotalAnions = 7.5 * u;
    w.FreeCo2 = 10;
    state.RunState.DesignType = core::design_type::NewPlant;
    // 100 g/l of NaCl and 2000 m3 a run through 10 m3 of resin, held in the engineer's units.
    const core::UnitSystem& units = state.UnitSystem;
    records.NitrateDesign.RegenLevel = 100 * static_cast<double>(units.RegenLevel);
    stores.WriteRegenValue(core::StoRegVa::SbaThroughput, 2000 * static_cast<double>(units.WaterVolume));
    stores.WriteRegenValue(core::StoRegVa::SbaResinVolume, 10 / static_cast<double>(units.Ft3ToM3));
    state.PlantConfig.AnionRegenSys = 2;
    // Setting the leakage here also repairs it after a test has cleared it, so calling this method
    // again restores a complete, valid design.
    leak = 12;
  }

  // Runs an export whose workbook is handed over (its notice answered).
  void RunHandedOver(std::int16_t kind) {
    // The answer has to be queued before the export starts, since the notice appears while
    // RunExport is still running.
    backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
    exports.RunExport(kind);
  }

  // The first worksheet of the last workbook opened, read back from its file.
  const ui::Worksheet& Sheet() const {
    // Throwing ends the test with a clear reason, where back() on an empty list would be
    // undefined.
    if (backend.FilesOpened().empty()) throw std::runtime_error("no workbook was opened");
    const fs::path& file = backend.FilesOpened().back();
    // The parsed workbook is kept until another path is opened, so many cell checks cost one read.
    // This relies on a repeated export getting a new file name. The re-read destroys the old
    // workbook, so a reference taken from Sheet() must not be kept across exports.
    if (!read_ || read_->first != file) read_.emplace(file, test::ReadXlsxFile(file));
    return read_->second.Book.Sheet(1);
  }
  // Whole numbers may come back from the file as integers and others as doubles, so both are
  // accepted. Text or a blank cell records a failure and yields -1, which lets the test go on.
  double Num(const std::string& cell) const {
    const ui::CellValue v = Sheet().Value(cell);
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    ADD_FAILURE() << cell << " holds no number";
    return -1;
  }
  std::string Text(const std::string& cell) const {
    const ui::CellValue v = Sheet().Value(cell);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    ADD_FAILURE() << cell << " holds no text";
    return "";
  }
  std::vector<fs::path> WrittenFiles() const {
    std::vector<fs::path> files;
    std::error_code ec;
    // The folder does not exist until an export has made it. Iterating over a missing folder would
    // throw, so that case counts as no files.
    if (!fs::exists(exports.WorkbookFolder(), ec)) return files;
    for (const auto& e : fs::directory_iterator(exports.WorkbookFolder())) files.push_back(e.path());
    return files;
  }

  SheetExport exports{Context()};
  std::optional<double> leak;
  // Mutable because Sheet() is const, yet fills this cache on the first read.
  mutable std::optional<std::pair<fs::path, test::XlsxWorkbook>> read_;
};

// ---- ion variation

class IonVariationUnits : public SheetExportTest, public ::testing::WithParamInterface<bool> {};

// Runs once per unit system against one set of expected numbers: the inputs are scaled by the unit
// factors, so a forgotten conversion shows up as a difference in one of the two runs.
TEST_P(IonVariationUnits, OutletTableOfTheWorkedExample) {
  UseUnits(GetParam());
  NitrateWater();
  RunHandedOver(workbook::IonicVariation);

  EXPECT_NEAR(exports.AlkBreakPct, 32.5107, 1e-3);
  for (const char* c : {"D6", "H6", "N6"}) EXPECT_DOUBLE_EQ(Num(c), 0.1) << c;
  EXPECT_DOUBLE_EQ(Num("D4"), 0.1);
  // The nitrate row is numbers, so the chart plots it.
  for (const char* c : {"E4", "H4", "L4"}) EXPECT_DOUBLE_EQ(Num(c), 12.0) << c;
  // The last two columns are multiples of the leakage of 12: 1.5 × 12 = 18 and 3.5 × 12 = 42.
  EXPECT_DOUBLE_EQ(Num("M4"), 18.0);
  EXPECT_DOUBLE_EQ(Num("N4"), 42.0);
  EXPECT_DOUBLE_EQ(Num("D7"), 0.1);
  // Num() would accept a double as well, so the stored type is checked separately: this cell has
  // to be a whole number.
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(Sheet().Value("E7")));
  EXPECT_EQ(Num("E7"), 15);
  // N7 can be traced by hand: 3 meq/l of alkalinity × 61 = 183 mg/l. The break of 32.5 % falls in
  // band 2, whose bicarbonate factor for column N (index 8) is 1.07, and 183 × 1.07 = 195.81.
  const std::pair<const char*, double> numbers[] = {
      {"F7", 45.75},    {"I7", 173.85},  {"M7", 197.64},  {"N7", 195.81},  {"D5", 276.25},
      {"E5", 267.9625}, {"F5", 232.754}, {"I5", 168.854}, {"N5", 144.359},
  };
  for (const auto& [cell, value] : numbers) EXPECT_NEAR(Num(cell), value, 1e-3) << cell;
  EXPECT_EQ(Text("H9"), "Variation of ion concentration at IX plant outlet");
  // The process title, file name and reference are trimmed and joined with three spaces.
  EXPECT_EQ(Text("H10"), "Nitrate removal   /home/engineer/Well 3.plz   REF-17");
  EXPECT_EQ(Text("N3"), "End");  // the template's headings stay
  EXPECT_EQ(state.RunState.BusyMode, 0);
  EXPECT_EQ(ui.ScreenMousePointer(), ui::pointer::Default);
}

TEST_P(IonVariationUnits, BlendedTableOfTheWorkedExample) {
  UseUnits(GetParam());
  NitrateWater();
  state.PlantInput.TotalFlow = 100;
  state.PlantInput.NetFlow = 80;
  // The table is filled directly, without RunExport, so the test has to provide what the method
  // works on: an open workbook with a first sheet, and the alkalinity break.
  exports.Workbook = ui::Workbook("test");
  exports.Workbook->AddSheet("Sheet1");
  // 40 lies in band 3 (35 up to, but not including, 45), whereas the worked example's own 32.5
  // lies in band 2. The factors therefore differ from those of the outlet test.
  exports.AlkBreakPct = 40;
  exports.FillBlendedIonTable();
  const ui::Worksheet& sheet = exports.Workbook->Sheet(1);
  // This sheet is still in memory and has not been through a file, so the cells are read as
  // doubles directly. std::get throws if a cell holds another type.
  const auto num = [&](const char* c) { return std::get<double>(sheet.Value(c)); };

  // Of 100 total, 80 is treated and 20 bypasses. Sulfate: 1 meq/l × 48 = 48 mg/l raw and 0.1 at
  // the outlet, so (48 × 20 + 0.1 × 80) / 100 = 9.68.
  for (const char* c : {"D6", "I6", "N6"}) EXPECT_NEAR(num(c), 9.68, 1e-9) << c;
  // Nitrate: 1.5 meq/l × 62 = 93 mg/l raw, of which the bypass brings 93 × 0.2 = 18.6. Adding 0.8
  // × 12 gives 28.2, 0.8 × 18 gives 33.0 and 0.8 × 42 gives 52.2.
  for (const char* c : {"D4", "G4", "L4"}) EXPECT_DOUBLE_EQ(num(c), 28.2) << c;
  EXPECT_DOUBLE_EQ(num("M4"), 33.0);
  EXPECT_DOUBLE_EQ(num("N4"), 52.2);
  const std::pair<const char*, double> numbers[] = {
      {"D7", 48.6},     {"E7", 50.058},   {"F7", 68.808},   {"N7", 193.248},  {"D5", 233.6545},
      {"E5", 226.6449}, {"F5", 202.9592}, {"K5", 136.5032}, {"L5", 136.5032}, {"N5", 130.5392},
  };
  for (const auto& [cell, value] : numbers) EXPECT_NEAR(num(cell), value, 1e-4) << cell;
}

INSTANTIATE_TEST_SUITE_P(Units, IonVariationUnits, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Metric" : "US"; });

// Goes through RunExport, unlike the direct call above, to show that the two flows alone switch
// both the table and its title.
TEST_F(SheetExportTest, ABlendFlowChoosesTheBlendedTableAndTheMixedWaterTitle) {
  NitrateWater();
  state.PlantInput.TotalFlow = 100;
  state.PlantInput.NetFlow = 80;
  RunHandedOver(workbook::IonicVariation);
  EXPECT_NEAR(Num("D6"), 9.68, 1e-9);
  EXPECT_EQ(Text("H9"), "Variation of ion concentration in the mixed water");

  // A negative flow still blends, under the outlet title.
  state.PlantInput.TotalFlow = -100;
  RunHandedOver(workbook::IonicVariation);
  // The bypass is total minus net, here -100 - 80 = -180, so the sulfate is (-8640 + 8) / -100 =
  // 86.32. The sign has no physical meaning; the check pins down that the same formula is used.
  EXPECT_NEAR(Num("D6"), (48 * -180 + 0.1 * 80) / -100.0, 1e-9);
  EXPECT_EQ(Text("H9"), "Variation of ion concentration at IX plant outlet");
}

TEST_F(SheetExportTest, AnExistingPlantReadsItsOwnRecordsAndTheCoFlowSystemLowersTheEndLeak) {
  NitrateWater();
  state.RunState.DesignType = core::design_type::Evaluation;
  records.NitrateDesign.RegenLevel = 0;  // would stop the set-up if it were read
  stores.WriteRegenValue(core::StoRegVa::SbaResinVolume, 0);
  records.NitrateRvp.RegenLevel = 100;
  // 4000 through a resin volume of 20 is the same ratio of 200 as 2000 through 10 in the new-plant
  // example, which is why the break percentage below is again 32.5107.
  records.NitrateRvp.Throughput = 4000;
  records.ResinVolumesRvp.SbaVolume = 20;
  state.PlantConfig.AnionRegenSys = core::regen::CoFlow;
  RunHandedOver(workbook::IonicVariation);
  EXPECT_NEAR(exports.AlkBreakPct, 32.5107, 1e-3);
  // With co-flow regeneration the last column is 2.5 times the leakage, 2.5 × 12 = 30, in place of
  // the 42 expected in the worked example.
  EXPECT_DOUBLE_EQ(Num("N4"), 30.0);
}

TEST(ProfileBandTest, ALimitBelongsToTheHigherBand) {
  // The pairs sit on and just below the limits: 24.99 is still band 1 while 25 is already band 2.
  // Zero belongs to the lowest band, and band 6 has no upper limit among these values.
  const std::pair<float, int> cases[] = {{0, 1},  {24.99f, 1}, {25, 2},     {34.99f, 2}, {35, 3},
                                         {45, 4}, {55, 5},     {64.99f, 5}, {65, 6},     {400, 6}};
  for (const auto& [x, band] : cases) EXPECT_EQ(ProfileBand(x), band) << x;
  // Band 6 against band 5 at column I, and the two tables' own values at band 3, column K.
  EXPECT_EQ(BicarbonateFactor(6, 3), 0.32);
  EXPECT_EQ(BicarbonateFactor(5, 3), 0.35);
  EXPECT_EQ(BicarbonateFactor(3, 5), 0.95);
  EXPECT_EQ(ChlorideFactor(3, 5), 1);
  // Index 8 is column N. The two tables differ slightly here, 1.08 against 1.07, so mixing them up
  // would be noticed.
  EXPECT_EQ(ChlorideFactor(2, 8), 1.08);
  EXPECT_EQ(BicarbonateFactor(2, 8), 1.07);
}

TEST_F(SheetExportTest, AFailingSetUpOrAMissingModelWritesNothingAndEndsTheBusyNotice) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"no alkalinity", [this] { state.FeedWater.MAlkalinity = 0; }},
      {"no regeneration level", [this] { records.NitrateDesign.RegenLevel = 0; }},
      {"no resin volume", [this] { stores.WriteRegenValue(core::StoRegVa::SbaResinVolume, 0); }},
      {"no resin model", [this] { leak.reset(); }},
  };
  for (const Case& c : cases) {
    // Refills the design in each round, undoing the damage of the previous case, so that one input
    // at a time is wrong.
    NitrateWater();
    c.spoil();
    backend.AnswerMessageBox(ui::mb::OK, "No workbook was written.");
    exports.RunExport(workbook::IonicVariation);
    EXPECT_TRUE(backend.FilesOpened().empty()) << c.what;
    EXPECT_TRUE(WrittenFiles().empty()) << c.what;
    // The half-built workbook has to be dropped as well, otherwise the next export would find it
    // still there.
    EXPECT_FALSE(exports.Workbook.has_value()) << c.what;
    EXPECT_EQ(state.RunState.BusyMode, 0) << c.what;
    EXPECT_EQ(ui.ScreenMousePointer(), ui::pointer::Default) << c.what;
  }
}

TEST_F(SheetExportTest, TheRegenWorksheetAsksFirstAndNoEndsIt) {
  NitrateWater();
  backend.AnswerMessageBox(ui::mb::No);
  exports.ShowRegenWorksheet();
  EXPECT_EQ(test::MessageNumbers(backend), std::vector<int>{core::Msg::WorksheetFollows});
  EXPECT_TRUE(backend.FilesOpened().empty());
  // Refusing has to come before any busy notice: the pointer must not have changed even briefly,
  // which a check of its final state would miss.
  EXPECT_TRUE(backend.PointerChanges().empty());

  // Answers are queued in the order the messages appear: first the question, then the notice that
  // the file was opened.
  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  exports.ShowRegenWorksheet();
  EXPECT_EQ(backend.FilesOpened().size(), 1u);
}

// ---- incident report

TEST_F(SheetExportTest, TheIncidentReportAsksMessage89AndFillsVersionAndReference) {
  // The template's bytes are kept so that the end of the test can show that the export wrote to a
  // new file.
  const std::string shipped = test::ReadFileBytes(folder / "Plenzo Incident Report.sheet");
  backend.AnswerMessageBox(ui::mb::No);
  exports.IncidentReport();
  EXPECT_TRUE(backend.FilesOpened().empty());
  EXPECT_EQ(state.RunState.BusyMode, 0);
  EXPECT_TRUE(backend.PointerChanges().empty());

  backend.AnswerMessageBox(ui::mb::Yes);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  exports.IncidentReport();
  EXPECT_EQ(test::MessageNumbers(backend).front(), core::Msg::ReportProblemWorksheet);
  EXPECT_EQ(Text("F13"), "Version 3.2.1");
  // The shipped template has no customer number, so the suffix stands alone. A later test adds
  // 4711 and expects 4711CIR.
  EXPECT_EQ(Text("F136"), "CIR");
  EXPECT_EQ(Text("B2"), "Plenzo incident report");
  // The file is the new workbook beside the template, which stays as shipped.
  ASSERT_EQ(WrittenFiles().size(), 1u);
  EXPECT_EQ(WrittenFiles()[0], folder / "Workbooks" / "Plenzo Incident Report.xlsx");
  EXPECT_EQ(backend.FilesOpened().back(), WrittenFiles()[0]);
  EXPECT_EQ(test::ReadFileBytes(folder / "Plenzo Incident Report.sheet"), shipped);
}

TEST_F(SheetExportTest, TheIncidentReportNamesTheProjectAtHand) {
  state.RunState.DesignType = core::design_type::Retrofit;
  UseUnits(false);
  RunHandedOver(workbook::IncidentReport);
  EXPECT_EQ(Text("F15"), "Nitrate removal, Existing plant Retrofit");
  EXPECT_EQ(Text("F16"), "US unit system");
  EXPECT_EQ(Text("F17"), "Well 3.plz") << "the name, not where it lies";

  // No project open: nothing to say of it.
  state.RunState.DesignType = core::design_type::None;
  RunHandedOver(workbook::IncidentReport);
  // A monostate value is a blank cell. An empty text would not pass, nor would the value of the
  // preceding export, since this is a new workbook.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("F15")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("F17")));
}

TEST_F(SheetExportTest, TheIncidentReportGivesTheDayAndTheDesignerWhereTheyAreKnown) {
  exports.Hooks().Today = [] { return core::Date{2026, 12, 19}; };
  exports.Hooks().Designer = [] { return std::pair<std::string, std::string>{"Anne Martin", "Water Works Ltd"}; };
  RunHandedOver(workbook::IncidentReport);
  EXPECT_EQ(Text("F9"), "19-Dec-2026");
  EXPECT_EQ(Text("F10"), "Anne Martin");
  EXPECT_EQ(Text("F11"), "Water Works Ltd");
  // No designer in the print setup: the two cells stay for the engineer.
  exports.Hooks().Designer = [] { return std::pair<std::string, std::string>{}; };
  RunHandedOver(workbook::IncidentReport);
  EXPECT_EQ(Text("F9"), "19-Dec-2026");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("F10")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("F11")));
}

TEST_F(SheetExportTest, TheReferenceCellReadsBackTheCustomerNumberOfTheTemplate) {
  const fs::path tpl = folder / "Plenzo Incident Report.sheet";
  // Appends one line in the template's own source format, putting the number 4711 in E8. The
  // reference in F136 then has to start with it.
  test::WriteFileBytes(tpl, test::ReadFileBytes(tpl) + "number | E8 | 4711\n");
  RunHandedOver(workbook::IncidentReport);
  EXPECT_EQ(Text("F136"), "4711CIR");
  // A second export is a second file: the first, perhaps completed by the engineer, stays.
  RunHandedOver(workbook::IncidentReport);
  EXPECT_EQ(backend.FilesOpened().back(), folder / "Workbooks" / "Plenzo Incident Report (2).xlsx");
}

// ---- price list

TEST_F(SheetExportTest, TheCodingInfoListsEveryFieldBesideItsRecordNumber) {
  cost::PriceList list;
  // Fills all records with the empty entry first, so the two set below, at the first index and at
  // index 79, stand among valid blanks.
  for (int k = 0; k < cost::PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = cost::EmptyPriceEntry(k);
  list.Entries[0] = {"Tarvon NS-4", "R", "Cl", 5.25, 0};
  list.Entries[79] = {"Tarvon MB 10", "N", "H/OH", 12.5, 79};
  test::WriteFileBytes(folder / cost::PriceListFileName, cost::EncodePriceListFile(list));
  for (const bool metric : {true, false}) {
    UseUnits(metric);
    RunHandedOver(workbook::CodingInfo);
    EXPECT_EQ(Text("E1"), "Structure of file 'StorPrix' used to record resin pricing");
    EXPECT_EQ(Text("E2"), "Norvel Plenzo Team restricted");
    // Entry k is shown in row 5 + k, so index 79 appears in row 84. Texts keep the padding of
    // their fixed-width fields: the ionic form, for example, is five characters long.
    EXPECT_EQ(Text("D5"), "Tarvon NS-4                   ");
    EXPECT_EQ(Text("B5"), "R");
    EXPECT_EQ(Text("F5"), "Cl   ");
    EXPECT_EQ(Num("H5"), 5.25);  // US dollars per litre in both unit systems
    EXPECT_EQ(Num("E5"), 1);
    EXPECT_EQ(Num("C5"), 2);
    EXPECT_EQ(Num("G5"), 3);
    EXPECT_EQ(Num("I5"), 4);
    EXPECT_EQ(Text("D6"), "Nothing                       ");
    EXPECT_EQ(Text("F6"), "     ");
    EXPECT_EQ(Num("H6"), 0);
    EXPECT_EQ(Text("D84"), "Tarvon MB 10                  ");
    EXPECT_EQ(Num("E84"), 396);
    EXPECT_EQ(Num("I84"), 399);
    EXPECT_EQ(Num("H84"), 12.5);
  }
}

TEST_F(SheetExportTest, AMissingPriceListIsReportedNotExported) {
  backend.AnswerMessageBox(ui::mb::OK, "StoPrice.plz is missing");
  exports.CodingInfo();
  EXPECT_TRUE(backend.FilesOpened().empty());
  // Looking for the list must not create an empty one as a side effect.
  EXPECT_FALSE(fs::exists(folder / cost::PriceListFileName));
}

// ---- water sources

water::FeedSourceRecord Source(const std::string& share, bool condensate) {
  // Builds a source whose fields are nearly all different (ions 1.5, 2.5 and so on, boxes from 20,
  // condensate boxes from 40), so a value in the wrong row can be recognised.
  water::FeedSourceRecord s;
  s.Share = share;
  for (std::size_t k = 0; k < s.Ions.size(); ++k) s.Ions[k] = std::to_string(k + 1) + ".5";
  for (std::size_t k = 0; k < s.Boxes.size(); ++k) s.Boxes[k] = std::to_string(20 + k);
  s.Condensate = condensate;
  for (std::size_t k = 0; k < s.CondensateBoxes.size(); ++k) s.CondensateBoxes[k] = std::to_string(40 + k);
  return s;
}

TEST_F(SheetExportTest, TheSourcesSheetShowsReferencesUnitsAndEachSourceInItsColumn) {
  water::FeedSourceRecord well = Source("  60.123456789", false);  // 14 characters: cut to 10, trimmed
  well.Flow = "120";
  well.Ions[0] = "1.20";
  well.Ions[3] = "0.050";
  water::FeedSourceRecord cond = Source("40", true);
  test::WriteFileBytes(folder / water::SourceFileName(1), water::SourceFileText(well));
  test::WriteFileBytes(folder / water::SourceFileName(2), water::SourceFileText(cond));
  stores.WriteWarnFlag(core::StoWarn::SourceCount, 2);
  // The units change the labels but not the source values, so one table of expected cells serves
  // both rounds.
  for (const bool metric : {true, false}) {
    UseUnits(metric);
    backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
    exports.SourcesWorkbook();
    EXPECT_EQ(Text("I5"), metric ? "Metric system" : "US unit system");
    EXPECT_EQ(Text("D8"), "A. Smith");
    EXPECT_EQ(Text("D9"), "Hydro Eng.");
    EXPECT_EQ(Text("D10"), "Town works");
    EXPECT_EQ(Text("H9"), "Brewery");
    EXPECT_EQ(Text("H10"), "Lyon");
    // The flow and ion rows name their unit.
    EXPECT_EQ(Text("E14"), metric ? "m3/h" : "gpm");
    for (const char* ion : {"E15", "E20", "E25"}) EXPECT_EQ(Text(ion), metric ? "meq/l" : "ppm as CaCO3") << ion;
    // Every value is a number, shown with the decimals of its line.
    struct Expected {
      const char* cell;
      double value;
      int decimals;
    };
    // Rows follow the record: share in 13, flow in 14, ions from 15, boxes from 26, the condensate
    // flag in 36 and its boxes from 37. So F35 is Boxes[9] = 20 + 9 = 29, and G45 is
    // CondensateBoxes[8] = 40 + 8 = 48. The decimals are those typed: "0.050" is 0.05 shown with
    // three.
    const Expected cells[] = {
        {"F13", 60.12345, 5}, {"G13", 40, 0}, {"F14", 120, 0}, {"F15", 1.2, 2}, {"F18", 0.05, 3}, {"G15", 1.5, 1},
        {"F35", 29, 0},       {"G36", 1, 0},  {"F36", 0, 0},   {"G45", 48, 0},  {"F45", 0, 0},
    };
    for (const Expected& e : cells) {
      EXPECT_DOUBLE_EQ(Num(e.cell), e.value) << e.cell;
      EXPECT_EQ(Sheet().Cells().at(*ui::ParseCellAddress(e.cell)).Format.Decimals, e.decimals) << e.cell;
    }
    int texts = 0;
    for (const auto& [address, cell] : Sheet().Cells()) {
      // Starts at column 6 (F), because column E holds the unit names, which are rightly text.
      if (address.Row >= 13 && address.Row <= 45 && address.Column >= 6 &&
          std::holds_alternative<std::string>(cell.Value))
        ++texts;
    }
    EXPECT_EQ(texts, 0) << "a source value stored as text";
    // Column H is the template's own: empty below its heading.
    EXPECT_EQ(Text("H12"), "Source 3");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("H13")));
  }
}

// The source files hold the numbers in the program's decimal separator; an empty line (an empty
// box) leaves the cell blank.
TEST_F(SheetExportTest, SourceValuesReadWithTheProgramsDecimalSeparator) {
  state.RunState.DecimalSeparator = ',';
  water::FeedSourceRecord well = Source("60", false);
  well.Ions[0] = "1,20";
  // With a decimal comma the point groups thousands, so this reads as 1234.5 with one decimal, not
  // as 1.234.
  well.Ions[1] = "1.234,5";
  well.Boxes[0] = "";
  test::WriteFileBytes(folder / water::SourceFileName(1), water::SourceFileText(well));
  stores.WriteWarnFlag(core::StoWarn::SourceCount, 1);
  backend.AnswerMessageBox(ui::mb::OK, "opened in your spreadsheet program");
  exports.SourcesWorkbook();
  EXPECT_DOUBLE_EQ(Num("F15"), 1.2);
  EXPECT_EQ(Sheet().Cells().at(*ui::ParseCellAddress("F15")).Format.Decimals, 2);
  EXPECT_DOUBLE_EQ(Num("F16"), 1234.5);
  EXPECT_EQ(Sheet().Cells().at(*ui::ParseCellAddress("F16")).Format.Decimals, 1);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Sheet().Value("F26")));
}

TEST_F(SheetExportTest, AMissingShortOrOvercountedSourceIsReported) {
  struct Case {
    const char* what;
    int count;
    std::string file2;  // empty: no file
    const char* text;
  };
  const std::string shortFile = "Well\r\n60\r\n";
  const Case cases[] = {
      {"missing file", 2, "", "Source2.txt of source 2 is missing"},
      {"short file", 2, shortFile, "holds 2 of its 33 lines"},
      {"too many sources", 6, "", "at most 5"},
  };
  // Source 1 is valid throughout, so the first two messages can come from source 2 alone.
  test::WriteFileBytes(folder / water::SourceFileName(1), water::SourceFileText(Source("50", false)));
  for (const Case& c : cases) {
    std::error_code ec;
    // Clears the file left by the previous case. The error code keeps remove from throwing.
    fs::remove(folder / water::SourceFileName(2), ec);
    if (!c.file2.empty()) test::WriteFileBytes(folder / water::SourceFileName(2), c.file2);
    stores.WriteWarnFlag(core::StoWarn::SourceCount, static_cast<std::int16_t>(c.count));
    backend.AnswerMessageBox(ui::mb::OK, c.text);
    exports.SourcesWorkbook();
    EXPECT_TRUE(backend.FilesOpened().empty()) << c.what;
    EXPECT_TRUE(WrittenFiles().empty()) << c.what;
  }
}

// ---- every template

// The written workbook of each kind holds every cell of its template with the template's format
// (bold, fixed decimals) and, for the template's own texts and numbers, its value; the widths
// of its columns too.
TEST_F(SheetExportTest, EveryCellOfTheTemplateIsInTheWrittenWorkbook) {
  cost::PriceList list;
  for (int k = 0; k < cost::PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = cost::EmptyPriceEntry(k);
  // The price export needs this list on disk. Without it that kind would stop with a message and
  // write no workbook.
  test::WriteFileBytes(folder / cost::PriceListFileName, cost::EncodePriceListFile(list));
  NitrateWater();
  for (const std::int16_t kind :
       {workbook::IonicVariation, workbook::CodingInfo, workbook::Sources, workbook::IncidentReport}) {
    const std::string name = *TemplateName(kind);
    const ui::Workbook tpl = ui::ParseWorkbookSource(test::ReadFileBytes(folder / name), "t");
    RunHandedOver(kind);
    const fs::path file = backend.FilesOpened().back();
    EXPECT_EQ(file.filename(), fs::path(name).stem().string() + ".xlsx");
    const test::XlsxWorkbook back = test::ReadXlsxFile(file);
    ASSERT_EQ(back.Book.SheetCount(), tpl.SheetCount()) << name;
    for (int s = 1; s <= tpl.SheetCount(); ++s) {
      const ui::Worksheet& want = tpl.Sheet(s);
      const ui::Worksheet& got = back.Book.Sheet(s);
      EXPECT_EQ(got.Name(), want.Name());
      for (const auto& [address, cell] : want.Cells()) {
        const std::string where = name + " " + ui::CellName(address);
        const auto it = got.Cells().find(address);
        // Must be an ASSERT, because the iterator is dereferenced on the next line.
        ASSERT_NE(it, got.Cells().end()) << where;
        EXPECT_EQ(it->second.Format, cell.Format) << where;
        if (const auto* text = std::get_if<std::string>(&cell.Value)) {
          EXPECT_EQ(std::get<std::string>(it->second.Value), *text) << where;
        } else if (const auto* number = std::get_if<double>(&cell.Value)) {
          // A whole number may come back from the file as an integer although the template holds a
          // double, so both types are compared by value.
          const ui::CellValue& v = it->second.Value;
          EXPECT_EQ(
              std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(std::get<std::int64_t>(v)),
              *number)
              << where;
        }
      }
      for (const auto& [column, cm] : want.ColumnWidths()) {
        const auto& widths = back.WidthChars[static_cast<std::size_t>(s - 1)];
        ASSERT_EQ(widths.count(column), 1u) << name << " column " << ui::ColumnName(column);
        // Converts centimetres to character widths: 2.54 cm is 96 pixels, and (96 - 5) / 7 = 13
        // characters. A difference of up to one character is accepted.
        EXPECT_NEAR(widths.at(column), (cm / 2.54 * 96 - 5) / 7, 1.0) << name << " column " << ui::ColumnName(column);
      }
    }
  }
}

// ---- the workbook folder

TEST_F(SheetExportTest, AFolderThatCannotBeWrittenGivesAClearMessageAndNoFile) {
  // A folder below a file can never be made.
  test::WriteFileBytes(folder / "blocked", "a file");
  exports.SetWorkbookFolder(folder / "blocked" / "Workbooks");
  backend.AnswerMessageBox(ui::mb::OK, "blocked/Workbooks cannot be created");
  exports.RunExport(workbook::IncidentReport);
  EXPECT_TRUE(backend.FilesOpened().empty());
  EXPECT_EQ(test::ReadFileBytes(folder / "blocked"), "a file");
  EXPECT_EQ(state.RunState.BusyMode, 0);
  EXPECT_EQ(ui.ScreenMousePointer(), ui::pointer::Default);
}

TEST_F(SheetExportTest, AWorkbookNoProgramOpensIsStillWrittenAndTheEngineerToldWhere) {
  backend.FailNextOpen("no program for the file");
  backend.AnswerMessageBox(ui::mb::OK, "no spreadsheet program opened it (no program for the file)");
  exports.RunExport(workbook::IncidentReport);
  // An ASSERT, since the next line reads the first element.
  ASSERT_EQ(WrittenFiles().size(), 1u);
  EXPECT_NE(backend.MessageBoxes().back().Request.Prompt.find(WrittenFiles()[0].string()), std::string::npos);
}

TEST_F(SheetExportTest, AMissingTemplateIsNamed) {
  fs::remove(folder / "CodInfo.sheet");
  // No price list has been written in this test either, so the message also shows that the missing
  // template is reported ahead of the missing list.
  backend.AnswerMessageBox(ui::mb::OK, "\"CodInfo.sheet\" is missing");
  exports.CodingInfo();
  EXPECT_TRUE(backend.FilesOpened().empty());
}

}  // namespace
}  // namespace plz::exports
