/*
 * Drives the condensate analysis window through its boxes, buttons and chemical lists, and reads
 * back texts, captions, recorded messages and the shared state. A typical case opens the window in
 * one unit system, types into boxes and leaves them so that derived figures appear, then presses
 * Continue or opens the chemical panel. Answers to message boxes are queued before the action that
 * raises them, because the box opens inside that call. Where unit systems alternate, the window is
 * unloaded between passes, with ProgramUnload raised just around the Unload.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/AmineListFile.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/SpecialFixture.h"

namespace plz::input {
namespace {

namespace D = core::Defaults;

class CondAnalTest : public SpecialFixture {
 protected:
  CondAnalTest() { state.RunState.ProcessCode = core::process::CondensatePolishing; }
  Frm_CondAnaL& w = special.CondAnal();

  void Open(bool metric = true) {
    Units(metric);
    w.Show();
  }
  // Types into box i and leaves it (its leave handling runs).
  void Enter(int i, const std::string& text) {
    // The leave handling needs the box to hold the focus first; moving to CmdReadMe then ends the
    // entry. A plain SetText, as several tests use, fills a box without leaving it.
    w.Text1(i).SetFocus();
    w.Text1(i).SetText(text);
    w.CmdReadMe.SetFocus();
  }
  std::string T(int i) { return w.Text1(i).Text(); }
  std::vector<int> Messages() { return test::MessageNumbers(backend); }
  void WriteDefaults(bool metric) {
    std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
    // Records count from 1 and the vector from 0, so record n lands in slot n - 1; records not
    // named below stay 0.
    auto set = [&](std::int16_t record, double value) { table[static_cast<std::size_t>(record - 1)] = value; };
    set(D::CondPh, 9.2);
    set(D::CondTempC, 40);
    set(D::CondTempF, 104);
    set(D::CondAcidConductivity, 0.2);
    set(D::CondTdsNacl, 0.1);
    set(D::CondAmmonia, 0.58);
    set(D::CondSilica, 0.02);
    set(D::CondIron, 0.05);
    set(D::CondHydrazine, 0.02);
    set(D::LeakFlow, 0.1);
    set(D::LeakTds, 1000);
    stores.WriteDefaultTable(metric, table);
  }
};

// The same conductivity of 1 gives less TDS at pH 9 (0.15) than at pH 7 (0.48), and none at pH 4,
// so the pH has to be in its box before box 3 is left. A typed TDS is just reformatted, 0.5 to
// 0.50, and feeds the totals: 0.0092 meq/l of cations, which is 0.0092 x 50 = 0.46 in US units.
TEST_F(CondAnalTest, LeavingABoxDerivesTdsAndTotals) {
  struct Case {
    bool metric;
    const char* ph;
    const char* conductivity;
    const char* tds;
    const char* tdsAfter;
    const char* cations;
    const char* anions;
  };
  const Case cases[] = {
      {true, "7", "1", "", "0.48", "0.0088", "0.0085"},
      {true, "9", "1", "", "0.15", "0.0032", "0.0029"},
      {true, "4", "1", "", "", "", ""},  // too acid for the conductivity rule: nothing derived
      {true, "7.5", "", "0.5", "0.50", "0.0092", "0.0089"},
      {false, "7.5", "", "0.5", "0.50", "0.46", "0.44"},
  };
  for (const Case& c : cases) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(c.metric);
    Enter(0, c.ph);
    Enter(10, "0.02");
    Enter(6, "0.02");
    // An empty string in the table means the box is not entered; each row supplies either the TDS
    // or the conductivity.
    if (*c.tds) Enter(4, c.tds);
    if (*c.conductivity) Enter(3, c.conductivity);
    EXPECT_EQ(T(4), c.tdsAfter) << c.ph;
    if (*c.cations) {
      EXPECT_EQ(T(11), c.cations) << c.ph;
      EXPECT_EQ(T(12), c.anions) << c.ph;
    }
  }
}

// The limit belongs to the lower side: 8.4 still reads Conductivity and 8.41 already Acid
// conductivity. With the pH emptied, the chemical load of 0.03 in box 5 decides instead.
TEST_F(CondAnalTest, ConductivityCaptionFollowsPhOrTheChemicalLoad) {
  Open();
  Enter(0, "8.4");
  EXPECT_EQ(w.Label1(1).Caption(), "Conductivity");
  Enter(0, "8.41");
  EXPECT_EQ(w.Label1(1).Caption(), "Acid conductivity");
  Enter(0, "");
  w.Text1(5).SetText("0.03");
  Enter(6, "0.02");
  EXPECT_EQ(w.Label1(1).Caption(), "Acid conductivity");
}

// 20 °C is 20 x 1.8 + 32 = 68 °F, and 100 °F is 68 / 1.8 = 37.8 °C, shown as 38. Clicking one box
// empties its partner, so a new entry does not stand beside a temperature from the old one.
TEST_F(CondAnalTest, TemperaturesCompleteEachOther) {
  Open();
  Enter(1, "20");
  EXPECT_EQ(T(2), "68");
  w.Text1(2).UserClick();
  EXPECT_EQ(T(1), "");
  Enter(2, "100");
  EXPECT_EQ(T(1), "38");
}

// Box 15 holds the average in-leakage, boxes 13 and 14 the TDS and flow of the cooling water.
// SetText is enough to trigger the exclusion, so the rule acts on the change and not on leaving
// the box.
TEST_F(CondAnalTest, AverageInLeakageExcludesTheCoolingWaterPair) {
  Open();
  Enter(13, "1000");
  Enter(14, "0.1");
  w.Text1(15).SetText("2");
  EXPECT_EQ(T(13), "");
  EXPECT_EQ(T(14), "");
  w.Text1(13).SetText("5");
  EXPECT_EQ(T(13), "");  // removed again at once
  w.Text1(15).SetText("");
  w.Text1(13).SetText("5");
  EXPECT_EQ(T(13), "5");
}

TEST_F(CondAnalTest, InvalidNumberOnLeavingEmptiesTheBox) {
  Open();
  Answer();
  Enter(6, "1,5");
  EXPECT_EQ(Messages(), std::vector<int>({core::Msg::InvalidNumber}));
  EXPECT_EQ(T(6), "");
}

TEST_F(CondAnalTest, ExpectedConcentrationOfAmmoniaAndMorpholine) {
  struct Case {
    const char* chemical;
    const char* ph;
    const char* expected;
  };
  // The last row must stay last: the check after the loop expects its 4.00 to be still there when
  // the chemical is a mixture.
  const Case cases[] = {{"Ammonia", "9.2", "0.58"},
                        {"Ammonia", "8.3", "0"},
                        {"Morpholine", "9", "3.77"},
                        {"Morpholine", "9.2", "9.00"},
                        {"Morpholine", "9.016", "4.00"}};
  Open();
  for (const Case& c : cases) {
    w.Label1(7).SetCaption(c.chemical);
    w.Text1(0).SetText(c.ph);
    w.CalcExpectedChemicalConc();
    EXPECT_EQ(w.LblConc.Caption(), c.expected) << c.chemical << " " << c.ph;
  }
  // Another chemical keeps the previous value.
  w.Label1(7).SetCaption("Mixture of chemicals");
  w.CalcExpectedChemicalConc();
  EXPECT_EQ(w.LblConc.Caption(), "4.00");
}

// The typical ammonia of 0.58 mg/l is 0.58 / 17 = 0.034 meq/l and agrees with the value expected
// at pH 9.2, so Continue closes the window without a message. Filling in typical values also
// disables CmdAmin.
TEST_F(CondAnalTest, TypicalValuesPassContinueWithoutTheConcentrationQuestion) {
  WriteDefaults(true);
  Open();
  w.PicBulb.UserClick();
  EXPECT_EQ(T(0), "9.2");
  EXPECT_EQ(T(5), "0.034");
  EXPECT_EQ(w.Label9(2).Caption(), "0.034");
  EXPECT_EQ(w.List1(4).List(0), "0.58");
  EXPECT_FALSE(w.CmdAmin.Enabled());
  EXPECT_EQ(w.Label1(1).Caption(), "Acid conductivity");
  EXPECT_FALSE(T(11).empty());
  w.CmdContinue.UserClick();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(w.IsShown());
  // The list came from the standard chemicals and is written once it is left.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / core::AmineListFileName), 6u * 244u);
}

// The expected ammonia of pH 9.2 is 0.582 mg/l: the message quotes it as the ammonia box shows
// the load, 0.582 / 17 meq/l or 50 times that in ppm as CaCO3.
TEST_F(CondAnalTest, MismatchedLoadAsksAndNoOpensThePanel) {
  struct Case {
    bool metric;
    const char* expected;
  };
  for (const Case& c : {Case{true, "close to 0.034 meq/l\n"}, Case{false, "close to 1.71 ppm as CaCO3\n"}}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(c.metric);
    Enter(0, "9.2");
    Enter(6, "0.02");
    // 1.20 is about twice the 0.58 that belongs to pH 9.2, enough for the question. Answering No
    // keeps the window open with the chemical panel shown, and the list file is not written.
    w.List1(4).SetList(0, "1.20");
    Answer(ui::mb::No);
    w.CmdContinue.UserClick();
    EXPECT_EQ(Messages().back(), core::Msg::ConcentrationPhMismatch);
    EXPECT_TRUE(w.Frame3.Visible());
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / core::AmineListFileName));
    const std::string& text = backend.MessageBoxes().back().Request.Prompt;
    EXPECT_NE(text.find("Value for Ammonia does not correspond"), std::string::npos) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
}

// The temperature is tested before silica and pH: 150 °F is completed to (150 - 32) / 1.8 = 65.6,
// shown as 66, and refused even though box 1 was emptied. With 40 °C the next check is reached and
// stops on the empty boxes 0 and 6.
TEST_F(CondAnalTest, ContinueStopsAtHotOrSilicaFreeCondensate) {
  Open();
  Enter(2, "150");
  w.Text1(1).SetText("");
  Answer();
  w.CmdContinue.UserClick();
  EXPECT_EQ(T(1), "66");
  EXPECT_EQ(Messages().back(), core::Msg::TemperatureOutOfRange);
  w.Text1(1).SetText("40");
  Answer();
  w.CmdContinue.UserClick();
  EXPECT_EQ(Messages().back(), core::Msg::SilicaPhMissing);
  EXPECT_TRUE(w.IsShown());
}

// Concentration over equivalent weight gives the load: 12.5 / 17 = 0.74 meq/l for ammonia, times
// 50 = 36.8 in US units. Trisodium phosphate gives 16.4 / 54.7 = 0.30 of cations and a third of
// that, 0.10, of anions.
TEST_F(CondAnalTest, EntryFiguresOfAChemical) {
  struct Case {
    bool metric;
    int row;
    const char* concentration;
    const char* cations;
    const char* anions;
  };
  const Case cases[] = {
      {true, 0, "12.5", "0.74", ""}, {false, 0, "12.5", "36.8", ""}, {true, 4, "16.4", "0.30", "0.10"}};
  for (const Case& c : cases) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(c.metric);
    w.CmdAmin.UserClick();
    w.List1(0).SetListIndex(c.row);
    w.TxtConc.SetText(c.concentration);
    EXPECT_EQ(w.Label9(0).Caption(), c.cations);
    EXPECT_EQ(w.Label9(1).Caption(), c.anions);
  }
}

// Each chemical adds 0.1 meq/l, 1.7 / 17 and 8.7 / 87, so the load is 0.20. Adding row 1 again is
// refused and clears the typed concentration, while the load stays as it was; Ok then carries the
// sum to box 5.
TEST_F(CondAnalTest, LoadOfTwoChemicalsIsAMixtureAndASecondAddIsRefused) {
  Open();
  w.CmdAmin.UserClick();
  w.List1(0).SetListIndex(0);
  w.TxtConc.SetText("1.7");
  w.CmdAdd.UserClick();
  w.List1(0).SetListIndex(1);
  w.TxtConc.SetText("8.7");
  w.CmdAdd.UserClick();
  EXPECT_EQ(w.Label9(2).Caption(), "0.20");
  Answer();
  w.TxtConc.SetText("1");
  w.CmdAdd.UserClick();
  EXPECT_EQ(Messages(), std::vector<int>({core::Msg::ClearLoadBeforeChange}));
  EXPECT_EQ(w.TxtConc.Text(), "");
  w.CmdOk.UserClick();
  EXPECT_EQ(w.Label1(7).Caption(), "Mixture of chemicals");
  EXPECT_EQ(T(5), "0.20");
  EXPECT_EQ(w.LblAmine.Caption(), "0.20");
  EXPECT_FALSE(w.Frame3.Visible());
}

TEST_F(CondAnalTest, OneChemicalInTheLoadNamesTheRowAndIsChecked) {
  // Morpholine in the load, Ammonia selected when Ok is pressed: the row is the loaded one.
  Open();
  Enter(0, "9");
  Enter(6, "0.02");
  w.CmdAmin.UserClick();
  w.List1(0).SetListIndex(1);
  w.TxtConc.SetText("3.77");
  w.CmdAdd.UserClick();
  w.List1(0).SetListIndex(0);
  w.CmdOk.UserClick();
  EXPECT_EQ(w.Label1(7).Caption(), "Morpholine");
  w.CmdContinue.UserClick();  // 3.77 mg/l of morpholine fits pH 9: no question
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(w.IsShown());
}

TEST_F(CondAnalTest, ClearAllEmptiesTheBoxesAndTheLoadButKeepsTheCaption) {
  WriteDefaults(true);
  Open();
  w.PicBulb.UserClick();
  w.Label1(7).SetCaption("Morpholine");
  w.CmdClear.UserClick();
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(T(i), "") << i;
  EXPECT_EQ(w.List1(4).List(0), "0");
  EXPECT_EQ(w.Label1(7).Caption(), "Morpholine");
  EXPECT_TRUE(w.CmdAmin.Enabled());
  EXPECT_EQ(w.CationLoadSum, 0);
}

TEST_F(CondAnalTest, ChemicalListFromTheFileOrTheStandardOnes) {
  w.CationLoadSum = 1;  // left by an earlier loading
  Open();
  EXPECT_EQ(w.List1(0).ListCount(), 6);
  EXPECT_EQ(w.List1(0).List(4), "Trisodium phosphate");
  EXPECT_EQ(w.List1(2).List(4), "54.7");
  EXPECT_EQ(w.List1(0).ListIndex(), 0);
  EXPECT_EQ(w.List1(4).ListIndex(), 0);
  EXPECT_EQ(w.CationLoadSum, 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / core::AmineListFileName));  // reading creates nothing

  std::vector<core::AmineEntry> list = core::StandardAmines();
  list.push_back({"Diethylhydroxylamine", "C4H11NO", 89, 0});
  core::WriteAmineListFile(folder.Path(), list);
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  Open();
  EXPECT_EQ(w.List1(0).ListCount(), 7);
  EXPECT_EQ(w.List1(4).ListCount(), 7);
  EXPECT_EQ(w.List1(0).List(6), "Diethylhydroxylamine");
}

TEST_F(CondAnalTest, GatheringFillsTheFeedAndTheLeak) {
  struct Case {
    bool metric;
    const char* average;
    double leakTds, leakFlow, cations;
  };
  // A typed average takes the place of the leak TDS and sets the flow to 99999. In US units 0.5
  // ppm becomes 0.5 / 50 x 2.92 = 0.0292; the expected value is written with 2.92f because a
  // double 2.92 would differ in the last digits.
  for (const Case& c : {Case{true, "", 1000, 0.1, 0.5}, Case{true, "0.2", 0.2, 99999, 0.5},
                        Case{false, "", 1000, 0.1, 0.5 / 50 * 2.92f}}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(c.metric);
    for (auto [i, t] :
         {std::pair{0, "9.2"}, {1, "40"}, {2, "104"}, {6, "0.02"}, {9, "0.05"}, {13, "1000"}, {14, "0.1"}}) {
      w.Text1(i).SetText(t);
    }
    // Box 15 is written after 13 and 14, because a filled average empties that pair and an empty
    // one leaves it.
    w.Text1(15).SetText(c.average);
    w.Text1(11).SetText("0.5");
    w.Text1(12).SetText("0.4");
    w.GatherInputs(core::GatherMode::AllWindows);
    EXPECT_EQ(state.FeedWater.Ph, 9.2);
    EXPECT_EQ(state.FeedWater.TempC, 40);
    EXPECT_EQ(state.FeedWater.Silica, 0.02);
    EXPECT_DOUBLE_EQ(state.FeedWater.TotalCations, c.cations);
    EXPECT_EQ(state.PlantInput.CondenserLeakTds, c.leakTds);
    EXPECT_EQ(state.PlantInput.CondenserLeakFlow, c.leakFlow);
  }
}

TEST_F(CondAnalTest, SnapshotRestoresTheBoxesAndTheLoad) {
  Open();
  w.Text1(0).SetText("9.2");
  w.Text1(6).SetText("0.02");
  w.List1(4).SetList(1, "3.77");
  w.Label1(7).SetCaption("Morpholine");
  w.Label9(2).SetCaption("0.043");
  // The window is unloaded between writing and restoring, so the values have to come from the
  // snapshot; the restore loads the window itself, without Open.
  sections.WriteWorkingSnapshot();
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  sections.RestoreFormSection(core::Section::CondAnal);
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(T(0), "9.2");
  EXPECT_EQ(T(6), "0.02");
  EXPECT_EQ(w.List1(4).List(1), "3.77");
  EXPECT_EQ(w.Label1(7).Caption(), "Morpholine");
  EXPECT_EQ(w.Label9(2).Caption(), "0.043");
}

}  // namespace
}  // namespace plz::input
