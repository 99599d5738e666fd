#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/Codes.h"
#include "core/NumberText.h"
#include "design/Modcalc_WasTe.h"
#include "projectfile/ProjectFileNames.h"
#include "projectfile/ProjectLines.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace plz::projectfile {
namespace {

const core::NumberSeparators kPoint{'.', ','};

TEST(ProjectLines, ScaledValuesComeBackWithTheirDecimals) {
  struct Case {
    const char* typed;
    const char* line;
    const char* back;
  } cases[] = {{"12.5", "12500", "12.5"}, {"0.25", "250", "0.25"},      {"150", "150000", "150"},
               {"0.125", "125", "0.125"}, {"-0.5", "-500", "-0.5"},     {"", "0", "0"},
               {"abc", "0", "0"},         {"1000", "1000000", "1,000"}, {"0.0046", "5", "0.005"}};
  const LineEncoder enc(kPoint);
  const LineDecoder dec(kPoint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(enc.ScaledText(c.typed), c.line);
    EXPECT_EQ(dec.Unscaled(c.line), c.back);
  }
}

TEST(ProjectLines, ScaledValuesJustUnderARoundingEdgeStayUnderIt) {
  struct Case {
    double value;
    char decimal;
    const char* line;
    const char* tenth;
  } cases[] = {{1.2499358, '.', "1249", "1.2"}, {1.2503, '.', "1250", "1.3"},    {12.0, '.', "12000", "12.0"},
               {0.04999, '.', "49", "0.0"},     {1.2499358, ',', "1249", "1,2"}, {-1.2499358, '.', "-1249", "-1.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const core::NumberSeparators seps{c.decimal, c.decimal == '.' ? ',' : '.'};
    const std::string line = LineEncoder(seps).ScaledShownAlike(c.value, "#,##0.0");
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(core::Format(LineDecoder(seps).Number(line) / 1000.0, "#,##0.0", seps), c.tenth);
  }
}

TEST(ProjectLines, AnalysisValuesComeBackByMagnitude) {
  struct Case {
    const char* shown;
    const char* line;
    const char* back;
  } cases[] = {{"1.23", "12300", "1.23"}, {"0.050", "500", "0.050"}, {"", "0", ""},
               {"7.5", "75000", "7.50"},  {"25", "250000", "25.0"},  {"60", "600000", "60"}};
  const LineEncoder enc(kPoint);
  const LineDecoder dec(kPoint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(enc.AnalysisText(c.shown), c.line);
    EXPECT_EQ(dec.AnalysisValue(c.line), c.back);
  }
}

TEST(ProjectLines, FieldsHaveTheirWidthAndTypedTextsStayOnOneLine) {
  const LineEncoder enc(kPoint);
  EXPECT_EQ(enc.Field30("Metric"), "Metric" + std::string(24, ' '));
  EXPECT_EQ(enc.Field30(std::string(40, 'x')), std::string(30, 'x'));
  EXPECT_EQ(enc.Field100("a\r\nb").size(), 100u);
  EXPECT_EQ(enc.Field100("a\r\nb").substr(0, 4), "a  b");
  EXPECT_EQ(OneLine("Version 5\nECODATA"), "Version 5 ECODATA");
  // Characters are counted, not bytes: "°" is one character.
  EXPECT_EQ(enc.Field30("35°C").size(), std::string("35°C").size() + 26);
  EXPECT_EQ(enc.Printed(1), " 1 ");
  EXPECT_EQ(enc.Printed(-1), "-1 ");
  EXPECT_EQ(enc.ResultText("Hydrogen"), "Hydrogen");
  EXPECT_EQ(enc.ResultText("2.5"), "2500");
}

TEST(ProjectLines, ResultCellsAndHugeNumbers) {
  const LineDecoder dec(kPoint);
  EXPECT_EQ(dec.Cell("1500000" + std::string(23, ' ')), "1,500");
  EXPECT_EQ(dec.Cell("5000"), "5");
  EXPECT_EQ(dec.Cell("  Packed Bed   "), "Packed Bed");
  EXPECT_EQ(dec.PositiveCell("-3000"), "");
  EXPECT_EQ(dec.NumberCell("word"), "0");
  // A number beyond what a project holds reads as 0 instead of failing.
  EXPECT_EQ(dec.Unscaled("1e400"), "0.0");
  EXPECT_EQ(dec.Index("99999999"), 32767);
}

// Lines written as the caption stood (the flow-sheet step names, the plain result lines) come
// back as they were shown: a text keeps its blanks, a number is unscaled.
TEST(ProjectLines, PlainLinesComeBackAsTheCaptionStood) {
  struct Case {
    const char* shown;
    const char* back;
  } cases[] = {{" WAC backwash", " WAC backwash"},
               {" NaOH injection at 15°C", " NaOH injection at 15°C"},
               {"Demin", "Demin"},
               {"", ""},
               {"12.5", "12.5"},
               {"1,500", "1,500"},
               {" 0.75 ", "0.75"}};
  const LineEncoder enc(kPoint);
  const LineDecoder dec(kPoint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(dec.PlainCell(enc.ResultText(c.shown)), c.back);
  }
  // The step names of the polishing flow sheet keep up to 60 characters, their blank included.
  const std::string name = " Backwash of the cation exchanger, then settling";
  EXPECT_EQ(LineDecoder::PlainText(name, 60), name);
  EXPECT_EQ(LineDecoder::PlainText(name, 30), name.substr(0, 30));
}

// A waste cell shown in its pattern, saved and read back as a cell, then formatted in the same
// pattern, shows what it showed: an empty cell stays empty, a zero keeps its decimal.
TEST(ProjectLines, WasteCellsComeBackInTheirPatterns) {
  namespace P = core::process;
  struct Case {
    bool singleLine;
    std::int16_t process;
    bool metric;
    int row;
    bool low;
    double value;
    const char* shown;
  } cases[] = {
      {true, P::Softening, true, 0, false, 4.0, "4.0"},           // a small volume
      {true, P::DealkalisationWac, true, 0, true, 8.0, "8.0"},    // a WAC line's volume, metric
      {true, P::DealkalisationWac, false, 0, true, 413, "413"},   // and in gallons
      {true, P::SofteningWac, false, 4, false, 195, "195.0"},     // the free acid
      {true, P::Softening, true, 2, true, 1500, "1,500"},         // a salt
      {false, P::Demineralisation, true, 9, true, 0, "0.0"},      // free alkalinity, low volume
      {false, P::Demineralisation, true, 9, false, 12, "12"},     // and high volume
      {false, P::Demineralisation, true, 0, true, 150.4, "150"},  // a large volume
  };
  const LineEncoder enc(kPoint);
  const LineDecoder dec(kPoint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const char* pattern = design::WasteCellPattern(c.singleLine, c.process, c.metric, c.row, c.low, c.value);
    ASSERT_EQ(core::Format(c.value, pattern, kPoint), c.shown);
    const std::string back = dec.Cell(enc.ResultText(c.shown));
    const double v = core::ParseNumber(back, kPoint);
    EXPECT_EQ(core::Format(v, design::WasteCellPattern(c.singleLine, c.process, c.metric, c.row, c.low, v), kPoint),
              c.shown);
  }
  // An empty cell is written empty and read back empty, not as 0.
  EXPECT_EQ(dec.Cell(enc.ResultText("")), "");
}

TEST(ProjectFileNames, CopyExtensionIsTheFileNamesOwn) {
  struct Case {
    const char* name;
    int number;  // -1 none
  } cases[] = {{"plant.k0", 0},    {"plant.k7", 7}, {"plant.K12", 12}, {"plant.k99", 99},
               {"plant.k100", -1}, {"plant.k", -1}, {"keys.kdbx", -1}, {"map.kml", -1},
               {"plant", -1},      {"a.b.k3", 3},   {"plant.kit", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto n = CopyNumber(c.name);
    EXPECT_EQ(n.value_or(-1), c.number);
  }
  // A folder whose name holds ".k" changes nothing of the file's own name.
  EXPECT_EQ(WithProjectExtension("/work/proj.k1/plant"), fs::path("/work/proj.k1/plant.k0"));
  EXPECT_EQ(CopyPath("/work/proj.k1/plant.k0", 4), fs::path("/work/proj.k1/plant.k4"));
  EXPECT_EQ(WithProjectExtension("/work/plant.K3"), fs::path("/work/plant.K3"));
}

TEST(ProjectFileNames, NumberedCopiesTakeTheFirstFreeNameAndNeverDelete) {
  test::TempFolder tmp;
  const fs::path base = tmp / "plant.k0";
  EXPECT_EQ(FreeCopyPath(base), base);
  for (const char* n : {"plant.k0", "plant.k1", "plant.k2"}) test::WriteFileBytes(tmp / n, "x");
  EXPECT_EQ(FreeCopyPath(base), tmp / "plant.k3");
  // A file that exists but cannot be read counts as taken.
  test::WriteFileBytes(tmp / "plant.k3", "x");
  ::chmod((tmp / "plant.k3").c_str(), 0);
  test::WriteFileBytes(tmp / "plant.k7", "x");
  EXPECT_EQ(FreeCopyPath(tmp / "plant.k7"), tmp / "plant.k4");
  for (int n = 4; n <= 99; ++n) test::WriteFileBytes(tmp / ("plant.k" + std::to_string(n)), "x");
  EXPECT_FALSE(FreeCopyPath(base).has_value());
  EXPECT_EQ(test::ReadFileBytes(base), "x");
  ::chmod((tmp / "plant.k3").c_str(), 0644);
}

TEST(ReferenceCounter, CountsWithinTheYearAndStartsAgain) {
  test::TempFolder tmp;
  fs::create_directories(tmp / "ProjPlz");
  ReferenceCounter counter(tmp.Path());
  EXPECT_EQ(counter.Draw(2026), "PLZ26001");  // no file yet
  EXPECT_EQ(counter.Draw(2026), "PLZ26002");
  EXPECT_EQ(test::ReadFileBytes(counter.Path()), "2   \r\n2026\r\n");
  EXPECT_EQ(counter.Draw(2027), "PLZ27001");       // a new year
  test::WriteFileBytes(counter.Path(), "12\r\n");  // damaged: one line, and no project to go on from
  EXPECT_EQ(counter.Draw(2027), "PLZ27001");
  test::WriteFileBytes(counter.Path(), "1233\r\n2027\r\n");
  EXPECT_EQ(counter.Draw(2027), "PLZ271234");
  EXPECT_EQ(ReferenceCounter::ReferenceText(2026, 7), "PLZ26007");
}

// A counter that is missing or cannot be read goes on from the highest reference of the year in
// the project files of the folders, so that no reference is given twice.
TEST(ReferenceCounter, AnUnreadableCounterGoesOnFromTheProjectsOfTheYear) {
  test::TempFolder tmp;
  const fs::path own = tmp / "ProjPlz", other = tmp / "jobs";
  fs::create_directories(own);
  fs::create_directories(other);
  auto project = [](const fs::path& file, const std::string& reference) {
    test::WriteFileBytes(file, "Plenzo\r\n" + reference + std::string(30 - reference.size(), ' ') + "\r\nmore\r\n");
  };
  project(own / "a.k0", "PLZ26004");
  project(other / "b.k3", "PLZ261207");
  project(other / "c.k1", "PLZ25980");    // another year
  project(other / "d.txt", "PLZ269000");  // not a project file
  test::WriteFileBytes(other / "e.k0", "one line only");
  const ReferenceCounter counter(tmp.Path());
  struct Case {
    const char* counterBytes;  // nullptr: no counter file
    std::vector<fs::path> folders;
    int number;
    bool rebuilt;
  } cases[] = {
      {"7   \r\n2026\r\n", {own, other}, 8, false},  // read: the projects are not asked
      {nullptr, {}, 1, false},                       // a first save
      {nullptr, {own}, 5, true},
      {nullptr, {own, other}, 1208, true},
      {"\r\n", {own, other}, 1208, true},
      {"x\r\n2026\r\n", {}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    fs::remove(counter.Path());
    if (c.counterBytes) test::WriteFileBytes(counter.Path(), c.counterBytes);
    const NextReference next = counter.Next(2026, c.folders);
    EXPECT_EQ(next.Number, c.number);
    EXPECT_EQ(next.Rebuilt, c.rebuilt);
  }
  EXPECT_EQ(ReferenceCounter::NumberOf("PLZ26012", 2026), 12);
  EXPECT_EQ(ReferenceCounter::NumberOf("PLZ25012", 2026), std::nullopt);
  EXPECT_EQ(ReferenceCounter::NumberOf("PLZ26x12", 2026), std::nullopt);
}

// The warning flags kept in the padding of the saved results: what a file holds is read back
// pair by pair; a damaged or foreign word is passed over, never taken for a record.
TEST(WarningFlagsLineTest, ReadsThePairsItWroteAndPassesOverTheRest) {
  EXPECT_EQ(WarningFlagsLine({}), "Nothing");
  EXPECT_EQ(WarningFlagsLine({{55, 0}}), "Nothing");
  EXPECT_EQ(WarningFlagsLine({{55, 2}, {200, 1}, {0, 1}, {100, 1}}), "WARNFLAGS 55=2 100=1");
  // The organic-load mark is kept clear too: reopening would set it from the brine-wash option.
  EXPECT_EQ(WarningFlagsLine({{16, 0}, {55, 0}, {100, 1}}), "WARNFLAGS 16=0 100=1");
  struct Case {
    const char* line;
    WarningFlagList flags;
  } cases[] = {
      {"WARNFLAGS 55=2 100=1", {{55, 2}, {100, 1}}},
      {"WARNFLAGS 16=0 100=1", {{16, 0}, {100, 1}}},
      {"Nothing", {}},
      {"", {}},
      {"55=2", {}},                                   // no tag: not a flag line
      {"WARNFLAGS 3=-1 108=7", {{3, -1}, {108, 7}}},  // the last flag the results keep
      {"WARNFLAGS 109=1 0=1 -4=1 x=1 5= =5 5=x 5=1x 7=40000", {}},
      {"WARNFLAGS  9=1   12=3 ", {{9, 1}, {12, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadWarningFlagsLine(c.line), c.flags);
  }
}

// The fine tuning kept in the padding of the saved results: every figure is read back to the
// last bit whatever the decimal separator; a damaged, negative or foreign word is passed over.
TEST(TunedRecordsLineTest, ReadsTheFiguresItWroteAndPassesOverTheRest) {
  EXPECT_EQ(TunedRecordsLine({}), "Nothing");
  EXPECT_EQ(TunedRecordsLine({{{54, 0}, {53, -1}}, {{22, 0}}}), "Nothing");
  const TunedRecords kept{{{54, 0.1 + 0.2}, {57, 1}}, {{22, 1840.25}}};
  EXPECT_EQ(TunedRecordsLine(kept), "TUNED c54=0.30000000000000004 c57=1 r22=1840.25");
  EXPECT_EQ(ReadTunedRecordsLine(TunedRecordsLine(kept)), kept);
  struct Case {
    const char* line;
    TunedRecords tuned;
  } cases[] = {
      {"Nothing", {}},
      {"", {}},
      {"c54=920", {}},  // no tag: not a tuning line
      {"TUNED c54=-3 c0=1 c201=1 x54=1 c54= c=5 c54=9x c54=nan c54=inf r20=1e999", {}},
      {"TUNED  c9=12.5   r72=3 ", {{{9, 12.5}}, {{72, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadTunedRecordsLine(c.line), c.tuned);
  }
}

// The captions kept beside numbers that read back otherwise: written only when one fits a word,
// read back caption by caption; a damaged word is passed over.
TEST(ShownCaptionsLineTest, ReadsTheCaptionsItWroteAndPassesOverTheRest) {
  EXPECT_EQ(ShownCaptionsLine({}), "Nothing");
  EXPECT_EQ(ShownCaptionsLine({{"c1.10", ""}, {"c0.2", "1 0"}, {"c0.3", "a=b"}, {"", "5"}}), "Nothing");
  const std::vector<ShownCaption> kept = {{"c1.10", "10.00"}, {"v0.3", "1,250.0"}};
  EXPECT_EQ(ShownCaptionsLine(kept), "SHOWN c1.10=10.00 v0.3=1,250.0");
  EXPECT_EQ(ReadShownCaptionsLine(ShownCaptionsLine(kept)), kept);
  struct Case {
    const char* line;
    std::vector<ShownCaption> captions;
  } cases[] = {
      {"Nothing", {}},
      {"", {}},
      {"c1.10=10.00", {}},  // no tag: not a caption line
      {"SHOWN =5 c1= c2 c3=4=5", {}},
      {"SHOWN  c0.5=9.50   x=y ", {{"c0.5", "9.50"}, {"x", "y"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadShownCaptionsLine(c.line), c.captions);
  }
}

}  // namespace
}  // namespace plz::projectfile
