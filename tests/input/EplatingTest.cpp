/*
 * Drives the electro-plating rinse window through its own boxes, lists and buttons, and checks
 * what it shows, what it writes to disk and what it hands to the design. A typical path picks a
 * water type and entry mode, enters a load, presses Next to have the load checked and presses it
 * again to complete the plant data. Loads become equivalent totals in Text1, and GatherInputs
 * mixes them with the make-up water into state.FeedWater. The species and ion tables live in a
 * file of the test folder, which opening the window creates or repairs.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Msg.h"
#include "core/PlatingDataFile.h"
#include "input/SpecialFixture.h"

namespace plz::input {
namespace {

namespace fs = std::filesystem;

// The references stay in use after Unload, so one test body can close a window and open it again.
// The tests that loop over window cases rely on this: they unload at the top of each round, so
// that nothing typed in the round before is left in the boxes.
class EplatingTest : public SpecialFixture {
 protected:
  Frm_Eplating& w = special.Eplating();
  Frm_EpltLoad& reminder = special.EpltLoad();

  // A project of the plating menu (process 13), with the water type and entry mode chosen.
  void Open(bool acid, int mode, bool metric = true) {
    // The project starts with PlatingRinse2 for either water. The choice in Combo1 changes that
    // only when the step is confirmed: index 1 then stores PlatingRinse.
    Project(core::process::PlatingRinse2, core::design_type::NewPlant, metric);
    w.Show();
    w.Combo1.SetListIndex(acid ? 1 : 0);
    w.Option4(mode).SetValue(true);
    // Modes 0 and 1 need this confirmation before the tables are used. In mode 2 the totals are
    // typed straight into Text1, and the first press of Next takes the place of the step's own
    // button.
    if (mode != 2) w.CmdStepOk.UserClick();
  }
  // Finds a row by its shown name and both selects and clicks it, as a user would. Where a table
  // holds two rows of one name, the first is taken. A name that is not found marks the test as
  // failed but does not stop it, so later checks may fail as a consequence.
  void Pick(int table, const std::string& name) {
    ui::ListBox& names = w.TableLists(table)(0);
    for (int r = 0; r < names.ListCount(); ++r) {
      if (names.List(r) == name) {
        names.SetListIndex(r);
        names.UserClick();
        return;
      }
    }
    ADD_FAILURE() << name << " not in table " << table;
  }
  std::string L4(int i) { return w.Label4(i).Caption(); }
  std::vector<int> Messages() { return test::MessageNumbers(backend); }
  fs::path File() { return folder.Path() / core::PlatingDataFileName; }
};

TEST_F(EplatingTest, WaterTypeSetsTheProcessAndTheCaption) {
  Project(core::process::PlatingRinse2, core::design_type::NewPlant, true);
  w.Show();
  EXPECT_EQ(w.Caption(), "Electro-plating rinse recycling - Alkaline cyanide water");
  // Next stays locked until the step is confirmed with CmdStepOk; the last check of this test sees
  // it released.
  EXPECT_FALSE(w.CmdNext.Enabled());
  w.Combo1.SetListIndex(1);
  w.CmdStepOk.UserClick();
  EXPECT_EQ(state.RunState.ProcessCode, core::process::PlatingRinse);
  EXPECT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(w.CmdAddSp.Caption(), "Add specie");
  EXPECT_TRUE(w.CmdNext.Enabled());
}

TEST_F(EplatingTest, EntryEquivalentsOfSpeciesAndIons) {
  struct Case {
    bool metric;
    int mode;
    int unit;  // -1 the unit of the unit system
    int table;
    const char* row;
    const char* load;
    const char* cation;
    const char* weak;
    const char* strong;
  };
  using namespace core::plating;
  // The load is a mass and the labels show equivalents. 154.7 of NiSO4 is one mole with a double
  // charge, so 2.00 on both sides. In US units the load is in pounds: 453.59 g / 154.7 x 2 = 5.86.
  // Boric acid has no metal ion, so its cation label is empty, and its one equivalent counts as
  // weak.
  const Case cases[] = {
      {true, 0, -1, AcidSpecies, "NiSO4", "154.7", "2.00", "0", "2.00"},
      {false, 0, -1, AcidSpecies, "NiSO4", "1", "5.86", "0", "5.86"},
      {true, 0, -1, AcidSpecies, "Cr2(SO4)3", "392", "6.00", "0", "6.00"},  // two Cr3+: six equivalents
      {true, 0, -1, AcidSpecies, "H3BO3", "61.8", "", "1.00", "0"},
  };
  for (const Case& c : cases) {
    // The flag is raised for the program's own unload only and lowered before the window opens
    // again. The first round unloads a window that was never shown, which has to work too.
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(true, c.mode, c.metric);
    Pick(c.table, c.row);
    w.Text1(0).SetText(c.load);
    EXPECT_EQ(L4(1), c.cation) << c.row;
    EXPECT_EQ(L4(2), c.weak) << c.row;
    EXPECT_EQ(L4(3), c.strong) << c.row;
  }
}

TEST_F(EplatingTest, IonEntryOnTheAnionSide) {
  struct Case {
    bool metric;
    int unit;
    const char* load;
    const char* strong;
  };
  // Sulfate weighs 48 per equivalent, so 96 gives 2.00 in the first metric unit. In US units the
  // same entry is shown as CaCO3: 2 x 50 = 100.00. With unit 1 the entry already is in equivalents
  // and passes through as 3.50.
  for (const Case& c : {Case{true, 0, "96", "2.00"}, Case{false, 0, "96", "100.00"}, Case{true, 1, "3.5", "3.50"}}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(true, 1, c.metric);
    w.Option3(c.unit).SetValue(true);
    w.CmdEnterA.UserClick();
    Pick(core::plating::AcidAnions, "SO4");
    w.Text1(0).SetText(c.load);
    EXPECT_EQ(L4(3), c.strong);
    EXPECT_EQ(L4(2), "0");
  }
}

TEST_F(EplatingTest, AddAndRemoveKeepTheTotals) {
  Open(true, 0);
  Pick(core::plating::AcidSpecies, "NiSO4");
  // 154.7 of NiSO4 brings 2 equivalents and 242.1 of ZnSO4 (1.5 moles of 161.4) brings 3, so the
  // totals reach 5.00 and the mass 154.7 + 242.1 = 396.80. Taking NiSO4 out again must leave 3.00.
  w.Text1(0).SetText("154.7");
  w.CmdSum.UserClick();
  Pick(core::plating::AcidSpecies, "ZnSO4");
  w.Text1(0).SetText("242.1");
  w.CmdSum.UserClick();
  EXPECT_EQ(w.Text1(1).Text(), "5.00");
  EXPECT_EQ(w.Text1(3).Text(), "5.00");
  EXPECT_EQ(w.Text1(4).Text(), "396.80");
  EXPECT_EQ(reminder.NbrItem.Caption(), "2");
  w.Image3.UserClick();
  ASSERT_TRUE(reminder.IsShown());
  reminder.List1(0).SetListIndex(0);
  // The answer is queued before the click, because the question comes up while the click is still
  // being handled.
  Answer(ui::mb::Yes);
  reminder.Command2.UserClick();
  EXPECT_EQ(w.Text1(1).Text(), "3.00");
  EXPECT_EQ(reminder.NbrItem.Caption(), "1");
  EXPECT_EQ(reminder.List1(0).List(0), "ZnSO4");
  // The selection moves to the item that slid into the removed one's place, so another removal can
  // follow at once.
  EXPECT_EQ(reminder.List1(0).ListIndex(), 0);
}

TEST_F(EplatingTest, OkChecksTheLoadAndNextCompletesThePlantData) {
  Open(true, 2);
  Answer();
  w.CmdNext.UserClick();
  EXPECT_EQ(Messages(), std::vector<int>({core::Msg::FillInBoxes}));
  // The weak anion box stays empty and 10 cations stand against 8 anions: neither stops the first
  // press. It checks the load only and opens the plant data, which the next press completes.
  w.Text1(1).SetText("10");
  w.Text1(3).SetText("8");
  w.CmdNext.UserClick();
  ASSERT_EQ(w.CmdNext.Caption(), "Next");
  EXPECT_TRUE(w.Frame4.Visible());
  w.Text2(0).SetText("10");
  w.Text2(1).SetText("25");
  w.Text2(3).SetText("5");
  w.Option2(1).SetValue(true);
  w.Text2(4).SetText("1170");
  w.Text2(6).SetText("10");
  w.CmdNext.UserClick();
  // The second press fills the derived boxes: 25 C is 77 F, 1170 mg/l of salts at 58.5 per
  // equivalent is 20.00 meq/l, and 10 C is 50 F.
  EXPECT_EQ(w.Text2(2).Text(), "77");
  EXPECT_EQ(w.Text2(5).Text(), "20.00");
  EXPECT_EQ(w.Text2(7).Text(), "50");
  EXPECT_FALSE(w.IsShown());
  // A rinse flow of 0 is refused: it divides the load.
  w.Show();
  w.Text2(0).SetText("0");
  Answer();
  w.CmdNext.UserClick();
  EXPECT_EQ(Messages().back(), core::Msg::InputNotAccepted);
  EXPECT_TRUE(w.IsShown());
  // Every plant box is checked as a number.
  w.Text2(0).SetText("10");
  w.Text2(6).SetText("1x");
  Answer();
  w.CmdNext.UserClick();
  EXPECT_EQ(Messages().back(), core::Msg::InvalidNumber);
  // With the make-up analysis given, the disabled make-up boxes keep their text and are passed
  // over: the window goes on to the make-up water's analysis.
  const std::size_t said = Messages().size();
  // The message count is taken before this so that the press can be shown to add none, although
  // "1x" is still in the box that was refused a moment ago.
  w.Option2(0).SetValue(true);
  ASSERT_FALSE(w.Text2(6).Enabled());
  w.CmdNext.UserClick();
  EXPECT_EQ(Messages().size(), said);
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(w.Text2(6).Text(), "1x");
}

TEST_F(EplatingTest, EquivalentsAreConvertedOnceWithTheirUnit) {
  struct Case {
    bool metric;
    int unit;
    const char* entered;
    const char* after;
    int unitAfter;
  };
  // One meq/l equals 50 ppm as CaCO3. The metric case turns 1000 ppm into 1000 / 50 = 20 meq/l,
  // the US case turns 4 meq/l into 4 x 50 = 200 ppm. The unit option has to move along with the
  // numbers, or the next press would convert them again.
  for (const Case& c : {Case{true, 2, "1000", "20", 1}, Case{false, 1, "4", "200", 2}}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(true, 1, c.metric);
    w.Option3(c.unit).SetValue(true);
    w.Text1(1).SetText(c.entered);
    w.Text1(3).SetText(c.entered);
    w.CmdNext.UserClick();
    w.Text2(0).SetText("10");
    w.Text2(1).SetText("25");
    w.CmdNext.UserClick();
    EXPECT_EQ(w.Text1(1).Text(), c.after);
    EXPECT_TRUE(w.Option3(c.unitAfter).Value());
    // Shown again at the plant step, Next converts nothing more.
    w.Show();
    w.CmdNext.UserClick();
    EXPECT_EQ(w.Text1(1).Text(), c.after);
  }
}

TEST_F(EplatingTest, GatheringMixesRinseAndMakeUpWaterByFlow) {
  // 10 m3/h of rinse water (10 cations, 2 weak, 8 strong meq/l, 25 C) and 5 m3/h of make-up
  // water of 585 mg/l salts (10 meq/l, half as NaCl, half as NaHCO3, 10 C):
  // cations (10x10 + 5x10) / 15 = 10, weak (10x2 + 5x5) / 15 = 3, strong (10x8 + 5x5) / 15 = 7,
  // temperature (10x25 + 5x10) / 15 = 20 C.
  Open(true, 2);
  w.Text1(1).SetText("10");
  w.Text1(2).SetText("2");
  w.Text1(3).SetText("8");
  w.CmdNext.UserClick();
  w.Text2(0).SetText("10");
  w.Text2(1).SetText("25");
  w.Text2(3).SetText("5");
  w.Option2(1).SetValue(true);
  w.Text2(4).SetText("585");
  w.Text2(6).SetText("10");
  w.CmdNext.UserClick();
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingCations, 10);
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingWeakAnions, 3);
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingStrongAnions, 7);
  EXPECT_DOUBLE_EQ(state.FeedWater.TempC, 20);

  // Species loads in eq/h over the rinse flow; an analysed make-up water from the feed window.
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  // The anions of this water are FMA 3 on the strong side and three single equivalents on the weak
  // side: alkalinity 1, 44 mg/l of CO2 and 60 mg/l of silica. With equal flows of 10 and 10 m3/h
  // each result is a plain average, and the temperature is (20 + 16) / 2 = 18.
  feed.Values = {{water::FeedValue::TotalCations, "4"}, {water::FeedValue::Fma, "3"},
                 {water::FeedValue::MAlkalinity, "1"},  {water::FeedValue::FreeCo2, "44"},
                 {water::FeedValue::Silica, "60"},      {water::FeedValue::TempC, "16"}};
  Open(true, 0);
  Pick(core::plating::AcidSpecies, "NiSO4");
  w.Text1(0).SetText("1547");  // 20 eq/h
  w.CmdSum.UserClick();
  w.CmdNext.UserClick();
  w.Text2(0).SetText("10");
  w.Text2(1).SetText("20");
  w.Text2(3).SetText("10");
  w.CmdNext.UserClick();
  w.GatherInputs(core::GatherMode::AllWindows);
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingCations, (2.0 + 4) / 2);  // 20 eq/h over 10 m3/h
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingWeakAnions, (0 + 1 + 1 + 1) / 2.0);
  EXPECT_DOUBLE_EQ(state.FeedWater.PlatingStrongAnions, (2.0 + 3) / 2);
  EXPECT_DOUBLE_EQ(state.FeedWater.TempC, 18);
}

// The equivalent totals reach the design in meq/l times the concentration factor, whichever
// ion unit they were entered in.
TEST_F(EplatingTest, GatheringConvertsTheEquivalentTotalsOfEachIonUnit) {
  struct Case {
    bool metric;
    int unit;
    const char *cations, *weak, *strong;
  } cases[] = {
      {true, 1, "10", "2", "8"},
      {false, 2, "500", "100", "400"},  // ppm as CaCO3
      {false, 1, "10", "2", "8"},       // meq/l, also in US units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.metric) + " " + std::to_string(c.unit));
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(true, 2, c.metric);
    w.Option3(c.unit).SetValue(true);
    w.Text1(1).SetText(c.cations);
    w.Text1(2).SetText(c.weak);
    w.Text1(3).SetText(c.strong);
    w.CmdNext.UserClick();
    w.Text2(0).SetText("10");
    w.Text2(1).SetText("25");
    w.Text2(3).SetText("0");
    w.CmdNext.UserClick();
    w.GatherInputs(core::GatherMode::AllWindows);
    // The factor is held in single precision. As a double, 2.92f lies about 7.6e-8 above 2.92, so
    // writing 2.92 here would miss the 1e-9 tolerance.
    const double held = c.metric ? 1 : static_cast<double>(2.92f);
    EXPECT_NEAR(state.FeedWater.PlatingCations, 10 * held, 1e-9);
    EXPECT_NEAR(state.FeedWater.PlatingWeakAnions, 2 * held, 1e-9);
    EXPECT_NEAR(state.FeedWater.PlatingStrongAnions, 8 * held, 1e-9);
  }
}

TEST_F(EplatingTest, MissingTablesFileIsWrittenFromTheBuiltInTables) {
  Open(true, 0);
  // Opening the window alone must have written the file; nothing else in this test creates it.
  ASSERT_TRUE(fs::exists(File()));
  const std::string text = core::ReadWholeFile(File());
  EXPECT_EQ(text, core::EncodePlatingFile(core::BuiltInPlatingTables(), core::NumberSeparators{}));
  std::size_t lines = 0;
  for (char ch : text) lines += ch == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 381u);
  // A title is padded with blanks to 25 characters and closed by CR LF, which makes the 27
  // compared here.
  EXPECT_EQ(text.substr(0, 27), "Alkaline water           \r\n");
  EXPECT_NE(text.find("\r\n154700\r\n"), std::string::npos);
}

TEST_F(EplatingTest, FileEndingEarlyIsKeptAsideAndCompleted) {
  std::string text = core::EncodePlatingFile(core::BuiltInPlatingTables(), core::NumberSeparators{});
  text.resize(text.find("Cations") + 40);  // inside the acid cations
  core::SaveFileAtomically(File(), text);
  backend.AnswerMessageBox(ui::mb::OK, "EPlating-damaged.txt");
  Open(true, 0);
  // The cut text must survive byte for byte under the second name, while the file under the usual
  // name is written anew and complete.
  EXPECT_EQ(core::ReadWholeFile(folder.Path() / "EPlating-damaged.txt"), text);
  // Empty tables are passed in, so the 17 rows checked below can only come from the file itself
  // and not from built-in tables lent to the decoder.
  const core::PlatingReadResult again =
      core::DecodePlatingFile(core::ReadWholeFile(File()), core::PlatingTables{}, core::NumberSeparators{});
  EXPECT_TRUE(again.Complete);
  EXPECT_EQ(again.Tables[core::plating::CyanideAnions].Rows.size(), 17u);  // not reached: built in
}

TEST_F(EplatingTest, DeleteRemovesTheSelectedRowOfTwoWithOneName) {
  Open(false, 0);
  ui::ListBox& names = w.List1(0);
  ASSERT_EQ(names.List(4), "KCN");
  ASSERT_EQ(names.List(9), "KCN");
  // The second KCN is selected, and its weight is changed so that the two rows differ. A delete
  // that searched by name would take row 4 and leave 66 behind; the 65 still in row 4 shows that
  // the selected row went.
  names.SetListIndex(9);
  w.List1(0).UserClick();
  w.List1(1).SetList(9, "66");  // tell the two apart
  Answer(ui::mb::Yes);
  w.CmdDelSp.UserClick();
  EXPECT_EQ(names.ListCount(), 12);
  EXPECT_EQ(w.List1(1).List(4), "65");  // the first KCN stays
  EXPECT_EQ(names.ListIndex(), 0);
  EXPECT_TRUE(w.TablesChanged);
}

TEST_F(EplatingTest, SpeciesEntryChecksItsBoxesAndRefusesTitles) {
  Open(true, 0);
  Frm_AddSpecie& add = special.AddSpecie();
  struct Case {
    std::vector<std::pair<int, std::string>> boxes;
    int message;  // 0: added
  };
  // Each case overrides a valid NiSO4 entry in the boxes it lists. "Cations" is refused because it
  // is also a title in the tables file, and the long name has 30 characters where a field holds
  // 25. The last case shows that 1000 is still accepted in box 1.
  const Case cases[] = {
      {{{2, "0"}}, core::Msg::InvalidNumber},
      {{{3, "1001"}}, core::Msg::InvalidNumber},
      {{{0, "Cations"}}, core::Msg::InputNotAccepted},
      {{{0, "A species name beyond 25 chars"}}, core::Msg::InputNotAccepted},
      {{{4, "Ni\tx"}}, core::Msg::InputNotAccepted},
      {{{5, ""}}, core::Msg::FillInBoxes},
      {{{1, "1000"}, {0, "NiSO4b"}}, 0},
  };
  for (const Case& c : cases) {
    w.CmdAddSp.UserClick();
    ASSERT_TRUE(add.IsShown());
    add.Command3.UserClick();
    for (int i = 0; i <= 5; ++i)
      add.Text1(i).SetText(i == 1 ? "154.7" : i == 0 ? "NiSO4" : i == 4 ? "Ni" : i == 5 ? "SO4" : "2");
    add.Option1(1).SetValue(true);
    for (const auto& [box, text] : c.boxes) add.Text1(box).SetText(text);
    const int before = w.List2(0).ListCount();
    if (c.message != 0) Answer();
    add.Command1.UserClick();
    if (c.message != 0) {
      EXPECT_EQ(Messages().back(), c.message);
      EXPECT_EQ(w.List2(0).ListCount(), before);
      add.Command2.UserClick();
    } else {
      EXPECT_EQ(w.List2(0).ListCount(), before + 1);
      EXPECT_EQ(w.List2(0).List(before), "NiSO4b");
      EXPECT_EQ(w.List2(4).List(before), "Strong");
      EXPECT_FALSE(add.Loaded());
    }
  }
  EXPECT_TRUE(w.TablesChanged);
}

TEST_F(EplatingTest, IonEntryAddsTheCationWhenBothGroupsAreFilled) {
  Open(false, 1);
  Frm_AddSpecie& add = special.AddSpecie();
  w.CmdAddSp.UserClick();
  EXPECT_EQ(add.Caption(), "Adding ions");
  const int cations = w.List5(0).ListCount();
  const int anions = w.List6(0).ListCount();
  add.Frame2.SetVisible(false);
  add.Command1.SetVisible(true);
  add.Command1.UserClick();  // the example: Ni and SO4
  // With both groups filled, one press adds the cation alone and the anion list keeps its length.
  // F2 is added further down because only the anion group is filled there; Option1(0) marks it as
  // weak, "W".
  EXPECT_EQ(w.List5(0).ListCount(), cations + 1);
  EXPECT_EQ(w.List6(0).ListCount(), anions);
  w.CmdAddSp.UserClick();
  add.Command3.UserClick();  // empty boxes, no strength
  add.Text1(5).SetText("F2");
  add.Text1(6).SetText("38");
  add.Text1(3).SetText("2");
  add.Option1(0).SetValue(true);
  add.Command1.UserClick();
  EXPECT_EQ(w.List6(0).List(anions), "F2");
  EXPECT_EQ(w.List6(3).List(anions), "W");
}

TEST_F(EplatingTest, SnapshotRestoresTheLoadAndThePlantData) {
  Open(true, 0);
  Pick(core::plating::AcidSpecies, "NiSO4");
  w.Text1(0).SetText("154.7");
  w.CmdSum.UserClick();
  w.Text2(0).SetText("10");
  sections.WriteWorkingSnapshot();
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  // The reminder list is emptied too, so the item found in it after the restore can only come from
  // the snapshot.
  reminder.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  state.RunState.ProcessCode = core::process::PlatingRinse;
  sections.RestoreFormSection(core::Section::EPlating);
  EXPECT_EQ(w.Text2(0).Text(), "10");
  EXPECT_EQ(w.Text1(1).Text(), "2.00");
  EXPECT_EQ(reminder.List1(0).ListCount(), 1);
  // A further add counts the restored item too.
  w.LblStatus.SetCaption("Open");
  w.Show();
  Pick(core::plating::AcidSpecies, "NiSO4");
  w.Text1(0).SetText("154.7");
  w.CmdSum.UserClick();
  EXPECT_EQ(w.Text1(1).Text(), "4.00");
  EXPECT_EQ(w.LblStatus.Caption(), "");
}

// Every box of the entry window selects its whole text when the focus comes into it.
TEST_F(EplatingTest, SpeciesEntryBoxesSelectTheirTextOnFocus) {
  Open(true, 0);
  Frm_AddSpecie& add = special.AddSpecie();
  w.CmdAddSp.UserClick();
  ASSERT_TRUE(add.IsShown());
  add.Command3.UserClick();
  add.Text1(0).SetText("NiSO4");
  add.Text1(1).SetText("154.7");
  // Box 1 takes the focus first, so that moving to box 0 is a real change of focus and triggers
  // the selection.
  add.Text1(1).SetFocus();
  add.Text1(0).SetFocus();
  EXPECT_EQ(add.Text1(0).SelStart(), 0);
  EXPECT_EQ(add.Text1(0).SelLength(), 5);
  add.Text1(1).SetFocus();
  EXPECT_EQ(add.Text1(1).SelLength(), 5);
  add.Command2.UserClick();
}

}  // namespace
}  // namespace plz::input
