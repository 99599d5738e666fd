/*
 * Drives the default-value editor through scripted clicks and checks what its captions show and
 * what ends up on disk. A test usually writes a binary table into the test folder, shows the
 * editor so that it loads that table, edits through queued dialog answers, then closes with or
 * without saving. The table is then read back as raw bytes, independently of the code that wrote
 * it. Two orders matter: the table and the unit settings must be in place before Show, and dialog
 * answers must be queued before the click that uses them.
 */
#include <cstring>
#include <filesystem>

#include "core/StoreRecords.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

constexpr int kRecords = core::WorkingStores::DefaultRecordCount;

// The editor is a reference into the windows held by the base class, which is constructed first.
// Unload followed by Show therefore acts on the same object, and a test has to force a new load
// itself when its settings change.
class DefaultEditorTest : public InputFixture {
 protected:
  Frm_DefaultValue& editor = windows.DefaultParameters();

  // Each unit system has its own file, so several tests use the absence of the other file to show
  // that a save went to the right one.
  std::filesystem::path TablePath(bool metric) const { return folder / (metric ? "DefoMetr.plz" : "DefoUSA.plz"); }
  // A table whose record n holds `value(n)`.
  void WriteTable(bool metric, const std::function<double(int)>& value) {
    std::vector<double> table(kRecords);
    // Records count from 1 and the vector from 0: record 36 sits at index 35, which is byte offset
    // 280 in the file.
    for (int n = 1; n <= kRecords; ++n) table[static_cast<std::size_t>(n - 1)] = value(n);
    stores.WriteDefaultTable(metric, table);
  }
  // The records of a table file, straight from its bytes (8-byte little-endian doubles).
  std::vector<double> FileRecords(bool metric) const {
    const std::string bytes = test::ReadFileBytes(TablePath(metric));
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the division below drops the incomplete last record.
    EXPECT_EQ(bytes.size() % 8, 0u);
    std::vector<double> out(bytes.size() / 8);
    for (std::size_t i = 0; i < out.size(); ++i) {
      std::uint64_t u = 0;
      // The cast to unsigned char matters where char is signed: a byte such as 0x93 would
      // otherwise become negative and set the higher bits too. Byte 6 of a record is shifted by 48
      // bits.
      for (std::size_t b = 0; b < 8; ++b) u |= std::uint64_t{static_cast<unsigned char>(bytes[i * 8 + b])} << (8 * b);
      std::memcpy(&out[i], &u, 8);
    }
    return out;
  }
  // Turns to the page that holds the control, as the engineer would.
  void TurnTo(const ui::Control& control) {
    const ui::Control* frame = control.Container();
    // A control in none of the three frames counts as being on page 1.
    const int page = frame == &editor.Frame1 ? 2 : frame == &editor.Frame2 ? 3 : frame == &editor.Frame3 ? 4 : 1;
    // Three steps back reach page 1 from any of the four pages, since Back does nothing on page 1.
    // The count forward then starts from a known place: a control in Frame2 is on page 3 and takes
    // two clicks on Next.
    for (int k = 0; k < 3; ++k) editor.CmdBack.UserClick();
    for (int k = 1; k < page; ++k) editor.CmdNext.UserClick();
  }
  // Queues exactly one answer, so it suits a valid number, an empty text or nullopt for Cancel. An
  // answer that the editor rejects needs a longer script, queued by the test itself.
  void Edit(int record, std::optional<std::string> answer) {
    backend.AnswerInputBox(std::move(answer));
    TurnTo(editor.LblDefo(record));
    editor.LblDefo(record).UserClick();
  }
  void Close(bool save) {
    TurnTo(editor.CmdClose);
    // This is a click, not an assignment, so pass true only while the box is unticked. The box is
    // clicked from the page that holds CmdClose, without turning again.
    if (save) editor.Check1.UserClick();
    editor.CmdClose.UserClick();
  }
  void SaveAndClose() { Close(true); }
};

TEST_F(DefaultEditorTest, LoadFormatsEveryValueByItsMagnitude) {
  // The number of decimals falls as the value grows: 0.0123 shows three, 7 shows two, 12.34 one
  // and 1234.6 none. The record counts as well: 85.26 keeps a decimal where 60 in record 114 has
  // none, and a zero is blank in record 1 but "0.0" for MaxWbaEndpointOverrun.
  struct Case {
    int record;
    double value;
    const char* point;  // decimal point '.'
    const char* comma;  // decimal point ','
  } cases[] = {
      {1, 0, "", ""},
      {2, 1234.6, "1,235", "1.235"},
      {3, 12.34, "12.3", "12,3"},
      {4, 0.0123, "0.012", "0,012"},
      {5, 0.5, "0.50", "0,50"},
      {6, -5, "-5.0000", "-5,0000"},
      {7, 49.96, "50.0", "50,0"},
      {core::Defaults::MaxWacEndpointOverrun, 85.26, "85.3", "85,3"},
      {core::Defaults::MaxWbaEndpointOverrun, 0, "0.0", "0,0"},
      {99, 7, "7.00", "7,00"},  // no row, loaded all the same
      {114, 60, "60", "60"},
  };
  for (const char decimal : {'.', ','}) {
    SCOPED_TRACE(decimal);
    WriteTable(true, [&](int n) {
      for (const Case& c : cases)
        if (c.record == n) return c.value;
      // Records not listed hold zero.
      return 0.0;
    });
    state.RunState.DecimalSeparator = decimal;
    // The separator is applied when the captions are built, so the second pass needs a fresh load
    // to replace the texts made with the point.
    editor.Unload();
    editor.Show();
    for (const Case& c : cases) {
      EXPECT_EQ(editor.LblDefo(c.record).Caption(), decimal == '.' ? c.point : c.comma) << c.record;
    }
    // The standard values do not come from the table written above, where no record holds 5000 or
    // 1.5, yet they follow the same separator.
    EXPECT_EQ(editor.LblStd(core::Defaults::MaxVesselCylHeight).Caption(), decimal == '.' ? "5,000" : "5.000");
    EXPECT_EQ(editor.LblStd(core::Defaults::MaxPressureDropFactor).Caption(), decimal == '.' ? "1.5" : "1,5");
  }
  EXPECT_FALSE(editor.IsModal());
  EXPECT_EQ(editor.Caption(), "Default parameters ------ Page 1");
  EXPECT_EQ(editor.Check1.Value(), 0);
  EXPECT_FALSE(editor.LblDefo(99).Visible());
  EXPECT_FALSE(editor.LblDefo(112).Visible());
  EXPECT_FALSE(editor.Frame1.Visible());
}

TEST_F(DefaultEditorTest, MetricAndUsCaptions) {
  // Rows whose two columns agree are here on purpose: they pin texts that must not change with the
  // units, such as °C in record 67.
  struct Case {
    int record;
    const char* metricUnit;
    const char* usUnit;
    const char* metricLabel;
    const char* usLabel;
  } cases[] = {
      {1, "g/l", "lbs/ft3", "SAC co-flow HCl", "SAC co-flow HCl"},
      {32, "USD/ton", "USD/Th.lbs", "HCl", "HCl"},
      {35, "USD/m3", "USD/Th.gals", "Pre-treated Water cost", "Pre-treated Water cost"},
      {40, "mm", "inch", "Diameter up to 950 mm", "Diameter up to 3 ft"},
      {41, "mm", "inch", "Diameter 1000 to 2500 mm", "Diameter 3.1 to 8.2 ft"},
      {42, "mm", "inch", "Diameter 2600 to 3500 mm", "Diameter 8.3 to 11.5 ft"},
      {43, "mm", "inch", "Diameter above 3500 mm", "Diameter above 11.5 ft"},
      {46, "mg/l", "ppm", "Avge SiO2", "Avge SiO2"},
      {58, "meq/l", "ppm CaCO3", "Avge Hardness", "Avge Hardness"},
      {59, "% of feed", "% of feed", "Max Hardness", "Max Hardness"},
      {62, "m3/h", "gpm", "Net flow rate", "Net flow rate"},
      {67, "°C", "°C", "Temperature", "Temperature"},
      {86, "g/l SBA", "g/l SBA", "Silica load on LBA to switch to stepwise reg.",
       "Silica load on LBA to switch to stepwise reg."},
      {core::Defaults::MaxCrudLoadFe, "g/l", "g/l", "Max. crud load, as Fe", "Max. crud load, as Fe"},
      {core::Defaults::MaxVesselCylHeight, "mm", "ft", "Max.Vessel cylindrical height",
       "Max.Vessel cylindrical height"},
      {85, "", "", "N.A", "N.A"},
      {91, "", "", "N.A.", "N.A."},
  };
  editor.Show();
  for (const Case& c : cases) {
    EXPECT_EQ(editor.LblUnit(c.record).Caption(), c.metricUnit) << c.record;
    EXPECT_EQ(editor.Label2(c.record).Caption(), c.metricLabel) << c.record;
  }
  // Unit and label texts are checked after a new load under the US setting, not on a window that
  // is already open.
  editor.Unload();
  UseUsUnits();
  editor.Show();
  for (const Case& c : cases) {
    EXPECT_EQ(editor.LblUnit(c.record).Caption(), c.usUnit) << c.record;
    EXPECT_EQ(editor.Label2(c.record).Caption(), c.usLabel) << c.record;
  }
  EXPECT_EQ(editor.LblStd(core::Defaults::MaxVesselCylHeight).Caption(), "16");
  EXPECT_EQ(editor.LblStd(core::Defaults::MinWacShareLbc).Caption(), "35");
  EXPECT_EQ(editor.LblStd(108).Caption(), "");
}

TEST_F(DefaultEditorTest, EachUnitSystemShowsItsOwnTable) {
  // The two files differ in record 62, so a load from the wrong one shows in the caption.
  WriteTable(true, [](int n) { return n == 62 ? 100.0 : 0.0; });
  WriteTable(false, [](int n) { return n == 62 ? 440.0 : 0.0; });
  editor.Show();
  EXPECT_EQ(editor.LblDefo(62).Caption(), "100");
  editor.Unload();
  UseUsUnits();
  editor.Show();
  EXPECT_EQ(editor.LblDefo(62).Caption(), "440");
  EXPECT_FALSE(editor.ShowsMetric());
}

// Saving takes the values from the captions, so the display rounding becomes permanent: 1234.6 is
// shown as "1,235" and stored as 1235, even though nobody edited that record.
TEST_F(DefaultEditorTest, SaveWritesWhatThePagesShow) {
  WriteTable(true, [](int n) {
    switch (n) {
      case 1: return 1234.6;
      case 2: return 0.0123;
      case core::Defaults::MaxWacEndpointOverrun: return 85.26;
      case 99: return 3.14159;  // no row: saved rounded like the others
      case 113: return 42.0;
      default: return 0.0;
    }
  });
  editor.Show();
  Edit(36, "2.50");
  EXPECT_EQ(editor.LblDefo(36).Caption(), "2.50");
  // Surrounding spaces and the thousands separator are accepted; the stored value is -1000.5.
  Edit(40, " -1,000.5 ");
  SaveAndClose();
  EXPECT_FALSE(editor.Loaded());

  const std::vector<double> saved = FileRecords(true);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kRecords));
  std::vector<double> expected(kRecords, 0.0);
  expected[0] = 1235;
  expected[1] = 0.012;
  expected[core::Defaults::MaxWacEndpointOverrun - 1] = 85.3;
  expected[98] = 3.14;
  expected[112] = 42;
  expected[35] = 2.5;
  expected[39] = -1000.5;
  // Exact comparison of doubles works here because the saved numbers are parsed from short decimal
  // texts and equal the literals above.
  EXPECT_EQ(saved, expected);
  // Record 1 as little-endian IEEE bytes: 1235 = 0x40934C0000000000.
  const std::string bytes = test::ReadFileBytes(TablePath(true));
  // The length 8 is required: the text begins with a zero byte, and without a length the string
  // would be empty.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x00\x00\x00\x00\x4C\x93\x40", 8));
  EXPECT_FALSE(std::filesystem::exists(TablePath(false)));

  // The values take effect at the next read.
  EXPECT_EQ(stores.ReadDefaultValue(36), 2.5);
}

TEST_F(DefaultEditorTest, EditingAsksUntilTheAnswerIsANumberOrEmpty) {
  WriteTable(true, [](int n) { return n == 36 ? 33.0 : 0.0; });
  editor.Show();
  // The last character is the letter O, not a zero. The five answers are queued in the order the
  // dialogs appear, because a single click runs the whole loop; Edit could queue only one.
  backend.AnswerInputBox("3O");
  backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
  backend.AnswerInputBox("1E999");  // overflows: not a number either
  backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
  backend.AnswerInputBox("31");
  TurnTo(editor.LblDefo(36));
  editor.LblDefo(36).UserClick();
  EXPECT_EQ(editor.LblDefo(36).Caption(), "31");
  // Counted before the later edits, which open further input boxes.
  ASSERT_EQ(backend.InputBoxes().size(), 3u);
  for (const ui::InputBoxRequest& box : backend.InputBoxes()) {
    EXPECT_EQ(box.Title, "Plenzo - Change N°36");
    EXPECT_EQ(box.Prompt,
              "To modify the HCl Default value, enter a new value into this box. Be careful, Plenzo can't check "
              "your input!");
    EXPECT_EQ(box.Default, "33.0");  // the former text each time
  }

  Edit(36, std::nullopt);  // Cancel
  EXPECT_EQ(editor.LblDefo(36).Caption(), "31");
  Edit(36, "");
  EXPECT_EQ(editor.LblDefo(36).Caption(), "31");
  // No range test: any number is taken.
  Edit(36, "-400");
  EXPECT_EQ(editor.LblDefo(36).Caption(), "-400");
}

TEST_F(DefaultEditorTest, ClosingWithoutTheBoxLeavesTheTableAlone) {
  // These values have more decimals than the captions show, so even an unedited save would alter
  // the bytes: 1.111 in record 1 would be written back rounded.
  WriteTable(true, [](int n) { return n * 1.111; });
  const std::string before = test::ReadFileBytes(TablePath(true));
  for (const bool byTitleBar : {false, true}) {
    SCOPED_TRACE(byTitleBar);
    editor.Show();
    Edit(5, "77");
    if (byTitleBar) {
      TurnTo(editor.Check1);
      editor.Check1.UserClick();  // ticked, but the title bar does not save
      editor.UserClose();
    } else {
      Close(false);
    }
    EXPECT_FALSE(editor.Loaded());
    EXPECT_EQ(test::ReadFileBytes(TablePath(true)), before);
  }
}

TEST_F(DefaultEditorTest, ShortAndMissingTables) {
  // The file holds a single record; those past its end load as blank, like zeros.
  test::WriteFileBytes(TablePath(true), std::string("\x00\x00\x00\x00\x00\x00\x24\x40", 8));  // record 1 = 10
  editor.Show();
  EXPECT_EQ(editor.LblDefo(1).Caption(), "10.0");
  EXPECT_EQ(editor.LblDefo(2).Caption(), "");
  SaveAndClose();
  // 114 records of 8 bytes: the save writes the full table, whatever length was loaded.
  EXPECT_EQ(test::ReadFileBytes(TablePath(true)).size(), 912u);
  EXPECT_EQ(FileRecords(true)[0], 10);

  // A missing table is created empty when the window loads; saving completes it.
  UseUsUnits();
  editor.Show();
  ASSERT_TRUE(std::filesystem::exists(TablePath(false)));
  EXPECT_EQ(std::filesystem::file_size(TablePath(false)), 0u);
  EXPECT_EQ(editor.LblDefo(62).Caption(), "");
  SaveAndClose();
  // Blank captions are stored as zeros.
  EXPECT_EQ(FileRecords(false), std::vector<double>(kRecords, 0.0));
}

TEST_F(DefaultEditorTest, SavesIntoTheTableItLoadedEvenAfterAUnitSwitch) {
  WriteTable(true, [](int n) { return n == 1 ? 100.0 : 0.0; });
  editor.Show();
  // The switch comes between load and save, so a path worked out again at save time would point to
  // the US file.
  UseUsUnits();  // Close Project enabled the unit entries and the engineer chose US units
  Edit(1, "120");
  SaveAndClose();
  EXPECT_EQ(FileRecords(true)[0], 120);
  EXPECT_FALSE(std::filesystem::exists(TablePath(false)));
}

TEST_F(DefaultEditorTest, AnUnreadableTableIsNeverWrittenBack) {
  // A directory in the file's place makes reading fail without relying on file permissions.
  std::filesystem::create_directory(TablePath(true));  // cannot be read as a file
  editor.Show();
  EXPECT_EQ(editor.LblDefo(1).Caption(), "");
  EXPECT_FALSE(editor.Check1.Enabled());
  // Called directly because the disabled box blocks the usual way to a save; the method must
  // refuse by itself.
  EXPECT_FALSE(editor.SaveDefaultParameters());
  Close(false);
  EXPECT_FALSE(editor.Loaded());
  EXPECT_TRUE(std::filesystem::is_directory(TablePath(true)));
}

TEST_F(DefaultEditorTest, AFailedSaveIsReportedAndKeepsTheWindowOpen) {
  WriteTable(true, [](int n) { return n == 1 ? 100.0 : 0.0; });
  editor.Show();
  Edit(1, "120");
  // The table is replaced only after loading, so the editor holds good values and just the write
  // fails.
  std::filesystem::remove(TablePath(true));
  std::filesystem::create_directory(TablePath(true));  // now it cannot be written
  backend.AnswerMessageBox(ui::mb::OK, "The default parameters could not be saved:\nCannot save " +
                                           TablePath(true).string() +
                                           ": Is a directory\nThe file on disk is unchanged.");
  // Two messages follow one failed save, and the answers must be queued in this order.
  backend.AnswerMessageBox(ui::mb::OK, "File not saved");
  SaveAndClose();
  EXPECT_TRUE(editor.IsShown());
  EXPECT_EQ(editor.LblDefo(1).Caption(), "120");

  // Once the file can be written again, the same values go in.
  std::filesystem::remove(TablePath(true));
  // Passing true would click the box again and untick it, and the retry would not save.
  Close(false);  // still ticked
  EXPECT_FALSE(editor.Loaded());
  EXPECT_EQ(FileRecords(true)[0], 120);
}

TEST_F(DefaultEditorTest, PagesTurnForwardAndBack) {
  editor.Show();
  // The frames add up instead of replacing each other: page 4 shows all three, and Back hides the
  // last one. Next disappears on page 4.
  struct Step {
    ui::CommandButton* button;
    int page;
    bool frame1, frame2, frame3, next;
  } steps[] = {
      {&editor.CmdBack, 1, false, false, false, true},  // nothing changes on page 1
      {&editor.CmdNext, 2, true, false, false, true},  {&editor.CmdNext, 3, true, true, false, true},
      {&editor.CmdNext, 4, true, true, true, false},   {&editor.CmdBack, 3, true, true, false, true},
      {&editor.CmdBack, 2, true, false, false, true},  {&editor.CmdBack, 1, false, false, false, true},
  };
  for (const Step& s : steps) {
    s.button->UserClick();
    EXPECT_EQ(editor.Caption(), "Default parameters ------ Page " + std::to_string(s.page));
    EXPECT_EQ(editor.Frame1.Visible(), s.frame1) << s.page;
    EXPECT_EQ(editor.Frame2.Visible(), s.frame2) << s.page;
    EXPECT_EQ(editor.Frame3.Visible(), s.frame3) << s.page;
    EXPECT_EQ(editor.CmdNext.Visible(), s.next) << s.page;
  }
  // Rows lie on their pages.
  EXPECT_EQ(editor.LblDefo(23).Container(), nullptr);
  EXPECT_EQ(editor.LblDefo(44).Container(), &editor.Frame1);
  EXPECT_EQ(editor.CmdClose.Container(), &editor.Frame2);
  EXPECT_EQ(editor.LblStd(100).Container(), &editor.Frame3);
}

TEST_F(DefaultEditorTest, ReadMeOpensItsHelpTopicWhenHelpIsAvailable) {
  editor.Show();
  // Three clicks lead to page 4 before the button is used.
  for (int page = 2; page <= 4; ++page) editor.CmdNext.UserClick();
  helpEnabled = false;
  editor.CmdReadMe.UserClick();
  EXPECT_TRUE(helpTopics.empty());
  helpEnabled = true;
  editor.CmdReadMe.UserClick();
  // Exactly one topic is expected, so this also confirms that the click made while help was off
  // left nothing behind.
  EXPECT_EQ(helpTopics, std::vector<int>{523});
}

}  // namespace
}  // namespace plz::input
