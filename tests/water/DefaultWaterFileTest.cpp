/*
 * Checks how a water analysis is turned into lines of text and brought back, first with plain
 * functions and then through the feed-water window. The StoredWaterLines tests build a
 * StoredWater, write it with StoredWaterText, read it with ReadStoredWater and compare bytes. The
 * DefaultWaterFiles tests type into the window's boxes instead, save with SaveDefoWater and refill
 * with EnterDefoWater. That refill works in two passes picked by DeFaultStep, 1 before 2, and
 * finds its file through FileDefaultName, which the save also sets.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Files.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "water/DefaultWaterFile.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

// Passed both when lines are written and when they are parsed back, so the two sides agree on the
// decimal sign.
const core::NumberSeparators kFileSeps = core::SeparatorsFor('.');

// A value is stored as whole thousandths, padded with blanks to 10 characters: 7.25 becomes 7250
// and six blanks. Halves round away from zero, so -1.2345 gives -1235 and 0.0005 gives 1, while
// 0.0004 is lost as 0.
TEST(StoredWaterLines, ScaledValuesAndFields) {
  const struct {
    double Value;
    const char* Line;
  } cases[] = {
      {2.5, "2500      "},    {0, "0         "},      {7.25, "7250      "},        {-1.2345, "-1235     "},
      {0.0004, "0         "}, {0.0005, "1         "}, {12345678.9, "12345678900"},  // too long: whole, not cut
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledValueLine(c.Value, kFileSeps), c.Line) << c.Value;
  EXPECT_EQ(FitField("Lake", 6), "Lake  ");
  // In UTF-8 the ü takes two bytes, so a cut after 8 bytes would end one letter earlier, at
  // "Zürichs".
  EXPECT_EQ(FitField("Zürichsee West", 8), "Zürichse");  // characters, not bytes
  EXPECT_EQ(FitField(std::string(35, 'x'), 30), std::string(30, 'x'));
}

TEST(StoredWaterLines, FileNames) {
  EXPECT_EQ(StoredWaterFileName("North Lake", ".dfo"), "North Lake.dfo");
  // Line 1 keeps 30 characters: the file is named after them, so the list leads back to it.
  EXPECT_EQ(StoredWaterFileName("A very long water name for the plant", ".dfo"), "A very long water name for the.dfo");
  // Trailing blanks are dropped before the extension is added, so a name read from a padded line
  // gives the same file.
  EXPECT_EQ(StoredWaterFileName("Well 3   ", ".dfo"), "Well 3.dfo");
  // A name that is blank, holds a path part or has one of these characters gives no file name at
  // all, so a caller has to test the result before using it.
  for (const char* bad : {"", "   ", "../up", "sub/dir", "a:b", "x*"}) {
    EXPECT_FALSE(StoredWaterFileName(bad, ".dfo")) << bad;
  }
}

// A water analysis written and read back as bytes.
TEST(StoredWaterLines, TextRoundTripByteForByte) {
  StoredWater w;
  w.Name = "North Lake";
  w.Category = "Custom";
  w.Metric = true;
  // In file order: indexes 0 to 4 add up to the total at 5 (2.5 + 1 + 1.5 = 5), and the second
  // group has its total at 12 (2 + 1 + 2 = 5). Index 14 is the pH.
  w.Values = {2.5, 1, 1.5, 0, 0, 5, 2, 0, 1, 0, 0, 2, 5, 8, 7.25, 3.1, 15, 6, 1.5, 59, 2, 0, 20, 0.12};
  w.Permeate = 1;
  // Name and category are padded to 30 characters, the unit line is not padded, and lines end in
  // CR LF whatever the platform.
  std::string expected = "North Lake                    \r\nCustom                        \r\nmeq/l\r\n";
  for (const char* v :
       {"2500", "1000", "1500", "0",    "0",     "5000", "2000", "0",     "1000", "0", "0",     "2000",
        "5000", "8000", "7250", "3100", "15000", "6000", "1500", "59000", "2000", "0", "20000", "120"}) {
    expected += std::string(v) + std::string(10 - std::string(v).size(), ' ') + "\r\n";
  }
  expected += "1\r\nEND OF FILE\r\n";
  const std::string text = StoredWaterText(w, kFileSeps);
  EXPECT_EQ(text, expected);

  test::TempFolder folder;
  test::WriteFileBytes(folder / "North Lake.dfo", text);
  // The reader strips the padding: the line holds 30 characters, yet the name comes back as the 10
  // that were typed.
  const StoredWaterLines back = ReadStoredWater(folder / "North Lake.dfo");
  EXPECT_EQ(back.Name, "North Lake");
  EXPECT_EQ(back.Category, "Custom");
  EXPECT_TRUE(back.MetricFile());
  ASSERT_EQ(back.ValueLines.size(), 24u);
  StoredWater again;
  again.Name = back.Name;
  again.Category = back.Category;
  again.Metric = back.MetricFile();
  // Dividing by 1000 undoes the scaling. The comparison is made on the text written again, not on
  // the doubles, so a tiny error in the division is rounded away.
  for (std::size_t k = 0; k < 24; ++k) again.Values[k] = core::ParseNumber(back.ValueLines[k], kFileSeps) / 1000;
  again.Permeate = std::atoi(back.PermeateLine->c_str());
  EXPECT_EQ(StoredWaterText(again, kFileSeps), text);
}

// The shipped typical analyses are balanced waters in the stored layout.
TEST(StoredWaterLines, ShippedTypicalAnalyses) {
  // Must be set in the environment; the test stops here without it, because a path cannot be built
  // from a null pointer.
  const char* dir = std::getenv("PLZ_DATA_DIR");
  ASSERT_NE(dir, nullptr);
  const std::vector<std::string> files = core::ListFiles(dir, "*.wat");
  // With an empty list the loop below would pass without having checked a single analysis.
  ASSERT_GE(files.size(), 2u);
  for (const std::string& name : files) {
    const StoredWaterLines w = ReadStoredWater(std::filesystem::path(dir) / name);
    EXPECT_EQ(w.Name + ".wat", name);
    // The list window offers typical analyses for download but leaves out those in the custom
    // category, so a shipped file marked custom would not be seen there.
    EXPECT_NE(core::UpperText(w.Category), "CUSTOM");
    // Has to stop the test on a wrong count, since the lambda below indexes the lines without a
    // check.
    ASSERT_EQ(w.ValueLines.size(), 24u) << name;
    auto v = [&](int k) { return core::ParseNumber(w.ValueLines[static_cast<std::size_t>(k)], kFileSeps); };
    // The values stay in stored thousandths, not divided by 1000; sums of whole numbers are exact
    // in a double, so plain equality works.
    EXPECT_EQ(v(0) + v(1) + v(2) + v(3) + v(4), v(5)) << name;
    // Index 10 is not part of this total: it takes 6 to 9 and 11.
    EXPECT_EQ(v(6) + v(7) + v(8) + v(9) + v(11), v(12)) << name;
    EXPECT_EQ(v(5), v(12)) << name;
    EXPECT_GT(v(14), 6000) << name;  // pH
  }
}

class DefaultWaterFiles : public WaterFixture {
 protected:
  // At a rate of 1 the currency leaves the costs alone, so the expected costs depend on the units
  // of volume only.
  DefaultWaterFiles() { state.CurrencyState.Rate = 1; }
  // A small analysis with the second page filled.
  void TypeWater(const std::string& name) {
    Open();
    w.Text4.SetText(name);
    // Cations 2.5 + 1.5 and anions 2 + 2 both come to 4 meq/l, which keeps the water balanced.
    Enter(Row::Calcium, Unit::Meq, "2.5");
    Enter(Row::Sodium, Unit::Meq, "1.5");
    Enter(Row::Chloride, Unit::Meq, "2");
    Enter(Row::MAlkalinity, Unit::Meq, "2");
    w.TxtWater(Box::Silica).SetText("8");
    w.TxtWater(Box::Ph).SetText("7.25");
    // Both temperature boxes are set by hand to matching values, 15 x 1.8 + 32 = 59, so the saved
    // file does not depend on a conversion in the window.
    w.TxtWater(Box::TempC).SetText("15");
    w.TxtWater(Box::TempF).SetText("59");
    w.TxtWater(Box::OrganicsKmno4).SetText("6");
    w.TxtWater(Box::OrganicsO2).SetText("1.5");
    w.TxtWater(Box::WaterCost).SetText("0.12");
  }
};

TEST_F(DefaultWaterFiles, SavedWaterEnteredInUsUnits) {
  TypeWater("North Lake");
  // Raised first, so that finding it lowered afterwards shows that the save did it.
  main().ChanGeDeFault = core::FlagTrue;
  water.SaveDefoWater();
  EXPECT_EQ(main().FileDefaultName, "North Lake.dfo");
  EXPECT_EQ(main().ChanGeDeFault, core::FlagFalse);
  const std::string bytes = test::ReadFileBytes(folder / "North Lake.dfo");
  // The length adds up the first four lines with their line ends: 30 + 2 for the name, 30 + 2 for
  // the category, 5 + 2 for the unit and 10 + 2 for the first value.
  EXPECT_EQ(bytes.substr(0, 32 + 32 + 7 + 12), std::string("North Lake") + std::string(20, ' ') + "\r\n" + "Custom" +
                                                   std::string(24, ' ') + "\r\nmeq/l\r\n2500      \r\n");
  EXPECT_NE(bytes.find("\r\n7250      \r\n"), std::string::npos);

  // Read back by the window of a program now in US units.
  Reload();
  UseUsUnits();
  // The first pass fills the name and the ions; the boxes of the second page wait for pass 2
  // below.
  main().DeFaultStep = 1;
  water.EnterDefoWater();
  EXPECT_EQ(w.Text4.Text(), "North Lake");
  // 2.5 meq/l x 50 = 125 ppm as CaCO3; the total below is likewise (2.5 + 1.5) x 50 = 200.
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "125");
  EXPECT_EQ(Value(Row::Calcium), "125");
  EXPECT_EQ(Digit(Row::Calcium), "4");
  EXPECT_EQ(Value(Row::TotalCations), "200");
  // A stored 0 leaves an ion's box empty, whereas on the second page it shows as "0", as for the
  // suspended matter below.
  EXPECT_EQ(w.TxtWater(Row::Magnesium).Text(), "");
  main().DeFaultStep = 2;
  water.EnterDefoWater();
  EXPECT_EQ(w.TxtWater(Box::Ph).Text(), "7.25");
  EXPECT_EQ(w.TxtWater(Box::TempC).Text(), "15");
  EXPECT_EQ(w.TxtWater(Box::Suspended).Text(), "0");
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "1.25");  // KMnO4 / 4.8, as the list and the window convert
  EXPECT_EQ(w.TxtWater(Box::WaterCost).Text(), "0.45");   // 0.12 x 1000 / 264
}

TEST_F(DefaultWaterFiles, SameUnitsRoundTripOfTheFile) {
  TypeWater("North Lake");
  w.Check2.SetEnabled(true);
  water.SaveDefoWater();
  const std::string first = test::ReadFileBytes(folder / "North Lake.dfo");
  Reload();
  main().FileDefaultName = "North Lake.dfo";
  main().DeFaultStep = 1;
  water.EnterDefoWater();
  main().DeFaultStep = 2;
  water.EnterDefoWater();
  EXPECT_EQ(w.TxtWater(Box::WaterCost).Text(), "0.12");
  // Removed so that the comparison reads what the second save wrote; a save that did nothing would
  // otherwise pass on the old file.
  std::filesystem::remove(folder / "North Lake.dfo");
  water.SaveDefoWater();
  EXPECT_EQ(test::ReadFileBytes(folder / "North Lake.dfo"), first);
}

TEST_F(DefaultWaterFiles, NameThatWouldLeaveTheFolderWritesNothing) {
  TypeWater("../outside");
  main().ChanGeDeFault = core::FlagTrue;
  water.SaveDefoWater();
  EXPECT_EQ(main().FileDefaultName, "");
  // The parent folder is searched too, since that is where "../outside" would have led.
  EXPECT_TRUE(core::ListFiles(folder.Path().parent_path(), "outside.dfo").empty());
  EXPECT_TRUE(core::ListFiles(folder.Path(), "*.dfo").empty());
  EXPECT_EQ(main().ChanGeDeFault, core::FlagFalse);
}

TEST_F(DefaultWaterFiles, MissingOrShortFileGivesMessage37) {
  Open();
  main().FileDefaultName = "Nowhere.dfo";
  main().DeFaultStep = 1;
  backend.AnswerMessageBox(ui::mb::OK, "does not exist");
  water.EnterDefoWater();
  // Three head lines and a single value: enough to start filling the window, too few to finish.
  test::WriteFileBytes(folder / "Short.dfo", "Short\r\nCustom\r\nmeq/l\r\n2500\r\n");
  main().FileDefaultName = "Short.dfo";
  backend.AnswerMessageBox(ui::mb::OK, "does not exist");
  water.EnterDefoWater();
  EXPECT_EQ(w.Text4.Text(), "Short");  // filled before the error
  EXPECT_EQ(LastMessageNumber(), core::Msg::FileNotFound);
}

TEST_F(DefaultWaterFiles, UsFileOnTheSheetInMetricUnits) {
  StoredWater us;
  us.Name = "Prairie Well";
  us.Category = "North America";
  us.Metric = false;
  us.Values[Row::Calcium] = 125;
  us.Values[Row::Sodium] = 75;
  us.Values[Row::TotalCations] = 200;
  us.Values[Row::MAlkalinity] = 100;
  us.Values[Row::TotalAnions] = 200;
  us.Values[WaterValue::OrganicsKmno4] = 8;
  us.Values[WaterValue::Cost] = 0.5;
  test::WriteFileBytes(folder / "Prairie Well.dfo", StoredWaterText(us, kFileSeps));
  main().FileDefaultName = "Prairie Well.dfo";
  // The file is in ppm as CaCO3 and the window in meq/l, so the ions are divided by 50 on the way
  // to the sheet: 125 becomes 2.50 and 200 becomes 4.00.
  water.EditDefoWater();
  Frm_DefWaTerList& l = water.DefaultWaterList();
  EXPECT_EQ(l.Label4.Caption(), "meq/l");
  EXPECT_EQ(l.Label10.Caption(), "North America");
  EXPECT_EQ(l.Label2(Row::Calcium).Caption(), "2.50");
  EXPECT_EQ(l.Label2(Row::TotalCations).Caption(), "4.00");
  EXPECT_EQ(l.Label2(WaterValue::OrganicsO2).Caption(), "2.00");  // KMnO4 / 4
  EXPECT_EQ(l.Label2(WaterValue::Cost).Caption(), "0.13");        // 0.5 / 3.8
  EXPECT_EQ(l.Label2(WaterValue::FirstOther).Caption(), "");      // silica 0 shows empty
  // Agrees with sodium over total cations, 75 / 200 = 37.5 %, rounded; the 1.25 below agrees with
  // calcium over alkalinity, 125 / 100.
  EXPECT_EQ(l.Label7(0).Caption(), "38%");
  EXPECT_EQ(l.Label7(3).Caption(), "1.25");
}

}  // namespace
}  // namespace plz::water
