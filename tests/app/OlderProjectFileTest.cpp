#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "projectfile/OlderProjectLayout.h"
#include "projectfile/ProjectLayout.h"
#include "shell/MainMenu.h"
#include "support/HeadlessUi.h"
#include "support/ProgramOptions.h"
#include "support/TempFolder.h"
#include "water/FeedWaterUnits.h"

namespace fs = std::filesystem;

namespace plz::app {
namespace {

const fs::path kFixtures = PLZ_OLDER_FIXTURES;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

class OlderProjectFileTest : public ::testing::Test {
 protected:
  OlderProjectFileTest() {
    test::ReportScriptFailures(backend);
    program->ProjectFile().Files().Hooks().Year = [] { return 2026; };
    fs::create_directories(tmp / "plenzo" / "ProjPlz");
  }

  core::DesignState& State() { return program->App().State(); }
  projectfile::ProjectFiles& Files() { return program->ProjectFile().Files(); }
  shell::ProjectFileState& File() { return program->App().Project().File(); }
  core::WorkingStores& Stores() { return program->App().Stores(); }

  // A fixture copied into the projects folder, changed line by line where a test says so.
  fs::path Fixture(const std::string& name, const std::vector<std::pair<std::size_t, std::string>>& edits = {}) {
    std::vector<std::string> lines = projectfile::SplitProjectLines(test::ReadFileBytes(kFixtures / name));
    for (const auto& [line, text] : edits) lines.at(line - 1) = text;
    const fs::path file = tmp / "plenzo" / "ProjPlz" / name;
    test::WriteFileBytes(file, Joined(lines));
    return file;
  }

  bool Open(const fs::path& file) {
    if (program->App().Project().ProjectOpen()) backend.AnswerMessageBox(ui::mb::Yes);
    return Files().OpenFile(file);
  }

  std::string FeedCaption(int row) { return program->Water().FeedWater().LblWater(row).Caption(); }

  test::TempFolder tmp;
  std::unique_ptr<Program> program = std::make_unique<Program>(test::ProgramOptions(tmp / "plenzo"));
  ui::HeadlessBackend& backend = *program->App().Headless();
};

struct Expected {
  const char* File;
  int Process;
  int DesignType;
  const char* Panel;
  std::vector<const char*> Feed;                // calcium, hardness, the four anions, net flow
  std::vector<std::pair<int, double>> Records;  // StoRegVa records the design parameters restored
};

const std::vector<const char*> kThousandths = {"2.00", "3.50", "3.75", "150"};

class EachFixture : public OlderProjectFileTest, public ::testing::WithParamInterface<Expected> {};

TEST_P(EachFixture, OpensIntoTheWindowsAndTheStores) {
  const Expected& e = GetParam();
  if (std::string(e.File) == "nitrate-bound.k0") {
    backend.AnswerMessageBox(ui::mb::Yes, "master.k0");
    backend.AnswerMessageBox(ui::mb::OK, "");
  }
  ASSERT_TRUE(Open(Fixture(e.File)));
  const core::RunState& run = State().RunState;
  EXPECT_EQ(run.ProcessCode, e.Process);
  EXPECT_EQ(run.DesignType, e.DesignType);
  EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Engineering Ltd");
  EXPECT_EQ(program->ProjectFile().Reference().Check1(1).Value(), 1);
  EXPECT_EQ(program->App().Shell().Main().StatusBar2.PanelAt(std::string(shell::names::PanelDesignType)).Text, e.Panel);
  // Calcium over the scale; the hardness in the format of the total anions, not its own.
  EXPECT_EQ(FeedCaption(water::Row::Calcium), e.Feed[0]);
  EXPECT_EQ(FeedCaption(15), e.Feed[1]);
  EXPECT_EQ(FeedCaption(16), e.Feed[2]);
  EXPECT_EQ(program->PlantParam().Window().ValPlant(0).Text(), e.Feed[3]);
  for (const auto& [record, value] : e.Records)
    EXPECT_DOUBLE_EQ(Stores().ReadRegenValue(static_cast<std::int16_t>(record)), value) << "record " << record;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, EachFixture,
    ::testing::Values(
        Expected{
            "demineralisation.k0",
            1,
            1,
            "NPD",
            kThousandths,
            {{116, 1.2}, {123, 0.95}, {115, 105}, {120, 2}, {101, 1.1}, {137, 115}, {140, 1}, {145, 120}, {134, 60}}},
        Expected{
            "softening-evaluation.k0", 2, 2, "EPE", {"2,000", "3,500", "3,750", "150,000"}, {{122, 80}, {123, 0.95}}},
        Expected{"condensate.k0", 6, 1, "NPD", kThousandths, {}},
        Expected{"plating.k0", 12, 1, "NPD", kThousandths, {}},
        Expected{"mixedbed-retrofit.k0", 1, 3, "EPR", kThousandths, {{145, 110}, {134, 50}}},
        Expected{"nitrate-bound.k0", 8, 1, "", kThousandths, {{130, 60}, {131, 0.95}, {135, 70}}}));

// Opened and saved in the current format, the project reopens into the same windows: a second
// save gives the same bytes but the reference number.
TEST_F(OlderProjectFileTest, AnOpenedFileSavesAndReopensUnchanged) {
  for (const char* name : {"demineralisation.k0", "condensate.k0", "plating.k0", "softening-evaluation.k0"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Open(Fixture(name)));
    File().NameofFiLe = (tmp / "plenzo" / "ProjPlz" / "current").string();
    ASSERT_TRUE(Files().WriteProjectFile(true));
    const fs::path saved = File().NameofFiLe;
    // The first reopening settles what the windows' own handling derives from the restored
    // choices (the scavenger is placed after the layout codes); every later one changes nothing.
    ASSERT_TRUE(Open(saved));
    ASSERT_TRUE(Files().WriteProjectFile(true));
    const std::string before = test::ReadFileBytes(saved);
    ASSERT_TRUE(Open(saved));
    ASSERT_TRUE(Files().WriteProjectFile(true));
    std::vector<std::string> a = projectfile::SplitProjectLines(before);
    std::vector<std::string> b = projectfile::SplitProjectLines(test::ReadFileBytes(saved));
    ASSERT_EQ(a.size(), b.size());
    a[1] = b[1] = "";
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k], b[k]) << "line " << k + 1;
  }
}

// A file cut short is refused with the line where it ends, and the open project stays. Only
// the rest that is optional may be missing: the scavenger section, and without a working mixed
// bed the "SAFETY FACTOR" line, so the design parameters then read to the end of the file.
TEST_F(OlderProjectFileTest, ACutFileOpensNothingWhereverItIsCut) {
  for (const char* name : {"demineralisation.k0", "plating.k0", "mixedbed-retrofit.k0", "softening-evaluation.k0"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = projectfile::SplitProjectLines(test::ReadFileBytes(kFixtures / name));
    const projectfile::OlderResult whole = projectfile::ReadOlderProject(lines, true, core::SeparatorsFor('.'));
    ASSERT_TRUE(whole.Project);
    const projectfile::OlderProject& layout = *whole.Project;
    ASSERT_TRUE(layout.WorkingMb || layout.SafetyFactor);
    const bool plating = std::string(name) == "plating.k0";
    const fs::path cut = tmp / "plenzo" / "ProjPlz" / "cut.k0";
    fs::path open = Fixture(name);
    ASSERT_TRUE(Open(open));
    program->ProjectFile().Reference().Text1(1).SetText("Still open");
    // The file cut after line n is the first n lines of the whole, joined.
    const std::string joined = Joined(lines);
    std::size_t end = 0;
    for (std::size_t n = 1; n < lines.size(); ++n) {
      end += lines[n - 1].size() + 2;
      if (projectfile::LineDecoder::Trimmed30(lines[n]) == "SCAVENGER") continue;
      test::WriteFileBytes(cut, joined.substr(0, end));
      if (!layout.WorkingMb && n > layout.Parameters && n <= *layout.SafetyFactor) {
        EXPECT_TRUE(Open(cut)) << "cut after line " << n;
        open = cut;
        program->ProjectFile().Reference().Text1(1).SetText("Still open");
        continue;
      }
      // The plating file's count of load items is on line 65, its three items end on line 80.
      const std::string message = n < 3 ? std::string("cannot be opened")
                                  : plating && n >= 65 && n < 80
                                      ? std::string("line 65: more load items than the file holds")
                                      : "(line " + std::to_string(n + 1) + ": the file ends inside";
      backend.AnswerMessageBox(ui::mb::OK, message);
      EXPECT_FALSE(Files().OpenFile(cut)) << "cut after line " << n;
      EXPECT_EQ(File().NameofFiLe, open.string()) << "cut after line " << n;
      EXPECT_EQ(program->ProjectFile().Reference().Text1(1).Text(), "Still open") << "cut after line " << n;
    }
  }
}

struct Variant {
  const char* What;
  std::vector<std::pair<std::size_t, std::string>> Edits;
  const char* LastEntryOf;  // a layout list left on its last entry, or none
  double Record116;         // a design parameter, "1150" in the fixture
  double Record145;         // the scavenger's record: 0 when its section is not read
  // The layout window's own notice for the last entry, which it then leaves.
  const char* Notice = "";
};

class LayoutVariant : public OlderProjectFileTest, public ::testing::WithParamInterface<Variant> {};

// Layouts the previous program wrote open, with every section after them in its place.
TEST_P(LayoutVariant, OpensWithTheSectionsAfterItInPlace) {
  const Variant& v = GetParam();
  if (*v.Notice) backend.AnswerMessageBox(ui::mb::OK, v.Notice);
  ASSERT_TRUE(Open(Fixture("demineralisation.k0", v.Edits))) << v.What;
  if (*v.LastEntryOf) {
    auto* list = dynamic_cast<ui::ListControl*>(program->App().Ui().FindForm("Frm_ChoiceLaYout")->Find(v.LastEntryOf));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ListIndex(), list->ListCount() - 1) << v.What;
  }
  EXPECT_DOUBLE_EQ(Stores().ReadRegenValue(116), v.Record116) << v.What;
  EXPECT_DOUBLE_EQ(Stores().ReadRegenValue(145), v.Record145) << v.What;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LayoutVariant,
    ::testing::Values(
        Variant{"as written", {}, "", 1.2, 120},
        Variant{"cation vessel line without 1", {{108, "[WAC] - [SAC]"}}, "LstVesCat", 1.2, 120},
        Variant{"anion vessel line without 1", {{113, "[WBA] - [SBA]"}}, "", 1.2, 120, "not available in this context"},
        Variant{"polishing line without 1", {{114, "[MB]"}}, "LstPolish", 1.2, 120},
        Variant{"no safety-factor line", {{290, "SAFETY"}}, "", 1.2, 0},
        Variant{"no scavenger section", {{295, "Nothing"}}, "", 1.2, 0},
        Variant{"numbers as they stand", {{5, "9,999.99"}}, "", 1200, 120000}));

// A polishing line whose key names no entry selects nothing: the list keeps the "None" it was
// loaded with, and the file is read without the polishing part, the sections after it in place.
TEST_F(OlderProjectFileTest, APolishingLineNamingNoEntryLeavesNoStage) {
  for (const char* line : {"None1", "None 1", "[mb]1", "[SAC] -[SBA]1"}) {
    ASSERT_TRUE(Open(Fixture("softening-evaluation.k0", {{114, line}}))) << line;
    ui::Ui& ui = program->App().Ui();
    auto* polish = dynamic_cast<ui::ListControl*>(ui.FindForm("Frm_ChoiceLaYout")->Find("LstPolish"));
    ASSERT_NE(polish, nullptr);
    EXPECT_EQ(polish->ListIndex(), 0) << line;
    EXPECT_EQ(Stores().ReadWarnFlag(core::StoWarn::PredictQuality), 1) << line;
    ui::Form* existing = ui.FindForm("Frm_FeedDaTaRvp");
    auto* diameter = dynamic_cast<ui::TextBox*>(existing->Find("TxtDia", 2));
    auto* volume = dynamic_cast<ui::TextBox*>(existing->Find("TxtVol", 2));
    ASSERT_NE(diameter, nullptr);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(diameter->Text(), "1,600") << line;
    EXPECT_EQ(volume->Text(), "3,000") << line;
  }
}

struct Damage {
  const char* What;
  std::size_t Line;
  const char* Text;
  const char* Message;
};

class DamagedFile : public OlderProjectFileTest, public ::testing::WithParamInterface<Damage> {};

// Each of these stops before anything is filled: the open project stays as it is.
TEST_P(DamagedFile, GivesItsMessageAndChangesNothing) {
  const Damage& d = GetParam();
  State().RunState.ProcessCode = 2;
  backend.AnswerMessageBox(ui::mb::OK, d.Message);
  EXPECT_FALSE(Files().OpenFile(Fixture("demineralisation.k0", {{d.Line, d.Text}}))) << d.What;
  EXPECT_EQ(File().NameofFiLe, "");
  EXPECT_EQ(State().RunState.ProcessCode, core::process::Softening);
}

INSTANTIATE_TEST_SUITE_P(Lines, DamagedFile,
                         ::testing::Values(Damage{"unknown process", 23, "DESALINATION", "unknown process"},
                                           Damage{"US units", 4, "METRIC_UNIT = FALSE", "different Unit System"},
                                           Damage{"US unit word", 4, "US unit", "different Unit System"}));

TEST_F(OlderProjectFileTest, UnitsAndNumberFormatsAreCheckedAgainstTheProgram) {
  // A metric word in any capitals is accepted.
  ASSERT_TRUE(Open(Fixture("demineralisation.k0", {{4, "Metric"}})));
  // The US program refuses a metric file with message 96, also with the scale line.
  State().UnitSystem.Metric = core::FlagFalse;
  backend.AnswerMessageBox(ui::mb::OK, "different Unit System");
  EXPECT_FALSE(Open(Fixture("demineralisation.k0")));
  State().UnitSystem.Metric = core::FlagTrue;
  State().RunState.DecimalSeparator = ',';
  // A program with a decimal comma opens a file with its own sample, and the numbers read as written.
  ASSERT_TRUE(Open(Fixture("softening-evaluation.k0", {{5, "9.999,99"}, {96, "150000,5"}})));
  EXPECT_EQ(program->PlantParam().Window().ValPlant(0).Text(), "150.001");
}

// The file holds the feed water as the window shows it, ppm as CaCO3 in US units; the design
// gets it as grains per US gallon, converted once when the inputs are gathered.
TEST_F(OlderProjectFileTest, AUsFileReachesTheDesignInGrainsPerGallon) {
  State().UnitSystem.Metric = core::FlagFalse;
  ASSERT_TRUE(Open(Fixture("demineralisation.k0", {{4, "METRIC_UNIT = FALSE"}})));
  EXPECT_EQ(FeedCaption(water::Row::Calcium), "2.00");
  program->App().Inputs().GatherDesignInputs(core::GatherMode::AllWindows);
  EXPECT_NEAR(State().FeedWater.Calcium, 2.0 / 50 * static_cast<double>(2.92f), 1e-9);
}

struct ValueCase {
  const char* Line;  // the net flow rate, scale 1000
  const char* Shown;
};

// Value lines choose their display format by the value over the scale; store value lines keep
// the decimals that format shows.
TEST_F(OlderProjectFileTest, ValueLinesShowAndStoreWhatTheirFormatShows) {
  const ValueCase shown[] = {{"2500", "2.50"},  {"50", "0.050"},  {"150000", "150"},     {"0", "0"},
                             {"-20", "-0.020"}, {"Nothing", "0"}, {"12345678", "12,346"}};
  for (const ValueCase& c : shown) {
    ASSERT_TRUE(Open(Fixture("demineralisation.k0", {{96, c.Line}})));
    EXPECT_EQ(program->PlantParam().Window().ValPlant(0).Text(), c.Shown) << c.Line;
  }
  const std::pair<const char*, double> stored[] = {{"1150", 1.15}, {"12345", 12.3}, {"46", 0.046}, {"1234600", 1235}};
  for (const auto& [line, value] : stored) {
    ASSERT_TRUE(Open(Fixture("demineralisation.k0", {{258, line}})));
    EXPECT_DOUBLE_EQ(Stores().ReadRegenValue(116), value) << line;
  }
  const std::pair<const char*, int> brine[] = {{"  Brinewash  ", 1}, {"brinewash", 0}, {"", 0}};
  for (const auto& [line, flag] : brine) {
    ASSERT_TRUE(Open(Fixture("demineralisation.k0", {{279, line}})));
    EXPECT_EQ(Stores().ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded), flag) << line;
  }
}

}  // namespace
}  // namespace plz::app
