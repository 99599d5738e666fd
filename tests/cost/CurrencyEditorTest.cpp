/*
 * Checks the editor of the currency table: selecting a row, entering names, symbols and rates
 * through input boxes, and writing the table back on Close. Most tests write a table, open the
 * window, click and then compare the file, either byte for byte or decoded. The window also
 * reports to the outside through calls, in an order that depends on whether it was opened from the
 * main window or at start-up. Replies for input boxes and messages are set up before the click
 * that asks for them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CostFixture.h"
#include "core/Files.h"

namespace plz::cost {
namespace {

class CurrencyEditorTest : public CostFixture {
 protected:
  Frm_CurrencyUpd& Open() {
    w.ShowInMainContext();
    return w;
  }
  // Five filled rows with Krone in row 4 as the selected one, flagged by the first field. The rows
  // after it are empty, which gives the tests room to add a currency or to click on an empty row.
  static core::CurrencyTable Sample() {
    core::CurrencyTable t;
    t[0] = {0, "US Dollar", "USD", 1};
    t[1] = {0, "European Currency", "Euro", 0.92};
    t[2] = {0, "Pound", "£UK", 0.79};
    t[3] = {0, "Yen", "Yen", 150};
    t[4] = {1, "Krone", "DKK", 6.9};
    return t;
  }
  // Gives the first option that is set, or -1 when none is.
  int Selected() const {
    for (int k = 0; k < Frm_CurrencyUpd::Rows; ++k)
      if (w.Option1(k).Value()) return k;
    return -1;
  }
  std::string FileBytes() const { return test::ReadFileBytes(folder / core::CurrencyFileName); }
  Frm_CurrencyUpd& w = windows.CurrencyEditor();
};

TEST_F(CurrencyEditorTest, AbsentTableOpensAsDesignedAndTheFirstSaveWritesItWhole) {
  Open();
  EXPECT_TRUE(std::filesystem::exists(folder / core::CurrencyFileName));
  EXPECT_EQ(w.LblCurrency(0).Caption(), "US Dollar");
  EXPECT_EQ(w.LblRate(0).Caption(), "1.00");
  EXPECT_EQ(w.LblSymbol(1).Caption(), "Euro");
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(w.Label6.Visible());
  // Row 1 has a name but no rate.
  Answer("not accepted");
  // The refused save leaves the file as Open created it, present but empty. After the rate is
  // entered, the same button writes the table with row 0 flagged, as that row was selected on
  // opening.
  w.CmdClose.UserClick();
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(FileBytes(), "");
  backend.AnswerInputBox("0.95", "rate of the European Currency");
  w.LblRate(1).UserClick();
  w.CmdClose.UserClick();
  EXPECT_FALSE(w.Loaded());
  core::CurrencyTable expected;
  expected[0] = {1, "US Dollar", "USD", 1};
  expected[1] = {0, "European Currency", "Euro", 0.95};
  EXPECT_EQ(FileBytes(), core::EncodeCurrencyFile(expected));
  EXPECT_EQ(calls, (std::vector<std::string>{"panel USD", "close project"}));
}

TEST_F(CurrencyEditorTest, StoredSelectionOpensSelectedAndSaveRoundTripsByteForByte) {
  WriteCurrencies(Sample());
  const std::string before = FileBytes();
  Open();
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(w.LblCurrency(4).Caption(), "Krone");
  EXPECT_EQ(w.LblRate(3).Caption(), "150");
  EXPECT_EQ(w.LblRate(4).Caption(), "6.9");
  EXPECT_EQ(w.Picture1.Picture(), "");  // no picture for that symbol
  w.CmdClose.UserClick();
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(calls.front(), "panel DKK");
}

TEST_F(CurrencyEditorTest, TwoFlaggedEntriesShowAndKeepTheLaterOne) {
  auto t = Sample();
  // Rows 1 and 4 are now both flagged, and the two readers differ: LoadSelectedCurrency takes the
  // first, Euro, while the editor lets the later one win and shows row 4. Saving leaves one flag,
  // so from then on both agree. The unit comes back padded with spaces to ten characters.
  t[1].Selected = 1;
  WriteCurrencies(t);
  core::LoadSelectedCurrency(folder.Path(), state.CurrencyState);
  EXPECT_EQ(state.CurrencyState.Unit, "Euro      ");
  Open();
  EXPECT_EQ(Selected(), 4);
  w.CmdClose.UserClick();
  const auto saved = Currencies();
  EXPECT_EQ(saved[1].Selected, 0);
  EXPECT_EQ(saved[4].Selected, 1);
}

TEST_F(CurrencyEditorTest, SelectingAnEmptyRowSelectsUsDollar) {
  WriteCurrencies(Sample());
  Open();
  w.Option1(7).UserClick();
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(w.Picture1.Visible());
}

TEST_F(CurrencyEditorTest, ReadingStopsAtTheFirstEmptyName) {
  auto t = Sample();
  // Leaves a gap before the flagged Rand in row 6. The editor stops reading at the gap, so row 6
  // stays blank and the selection falls back to row 0. LoadSelectedCurrency goes past the gap and
  // finds the rate 18.
  t[4] = {};
  t[6] = {1, "Rand", "ZAR", 18};
  WriteCurrencies(t);
  Open();
  EXPECT_EQ(w.LblCurrency(6).Caption(), "");
  EXPECT_EQ(Selected(), 0);
  core::LoadSelectedCurrency(folder.Path(), state.CurrencyState);
  EXPECT_EQ(state.CurrencyState.Rate, 18);
}

TEST_F(CurrencyEditorTest, AddingACurrencyAndItsChecks) {
  WriteCurrencies(Sample());
  Open();
  // Rows 0 and 1 keep their names and symbols; row 0 its rate (no input box is asked).
  w.LblCurrency(0).UserClick();
  w.LblCurrency(1).UserClick();
  w.LblSymbol(1).UserClick();
  w.LblRate(0).UserClick();
  // A name longer than its field is refused with the reason, and asked again.
  backend.AnswerInputBox("Swiss Franc of Switzerland", "Enter your new currency");
  Answer("at most 20 characters");
  backend.AnswerInputBox("Swiss Franc", "Enter your new currency");
  w.LblCurrency(5).UserClick();
  Answer("not accepted");  // no symbol yet
  w.CmdClose.UserClick();
  backend.AnswerInputBox("CHF", "symbol of the Swiss Franc");
  w.LblSymbol(5).UserClick();
  Answer("not accepted");  // no rate yet
  w.CmdClose.UserClick();
  // A rate is a positive number.
  for (const char* refused : {"abc", "-5", "(5)", "0"}) {
    backend.AnswerInputBox(refused, "rate of the Swiss Franc");
    Answer("valid number");
  }
  backend.AnswerInputBox("0.88", "rate of the Swiss Franc");
  // This one click uses up all five replies: the window refuses four texts with a message each and
  // asks again, until 0.88 is accepted.
  w.LblRate(5).UserClick();
  EXPECT_EQ(w.LblRate(5).Caption(), "0.88");
  backend.AnswerInputBox(std::nullopt);  // Cancel keeps the name
  w.LblCurrency(5).UserClick();
  w.Option1(5).UserClick();
  w.CmdClose.UserClick();
  const auto saved = Currencies();
  // Names are stored padded to 20 characters and symbols to 10, so the comparisons include the
  // spaces; the unused row 6 comes back as 20 spaces.
  EXPECT_EQ(saved[5].Name, "Swiss Franc         ");
  EXPECT_EQ(saved[5].Unit, "CHF       ");
  EXPECT_EQ(saved[5].Rate, 0.88);
  EXPECT_EQ(saved[5].Selected, 1);
  EXPECT_EQ(saved[4].Selected, 0);
  EXPECT_EQ(saved[6].Name, std::string(20, ' '));
  EXPECT_EQ(calls.front(), "panel CHF");
}

TEST_F(CurrencyEditorTest, RateTextsAtSave) {
  const struct {
    const char* rate;
    bool accepted;
    double stored;
  } cases[] = {{".", true, 0}, {"1,5", false, 0}, {"12,5", false, 0}, {"1,250.5", true, 1250.5}, {"x", false, 0}};
  for (const auto& c : cases) {
    auto t = Sample();
    // A stored rate of 1 makes a refused save visible, as the file must still hold 1 afterwards.
    // SetCaption goes round the input box and its check, so the text meets the check at save.
    // There a comma has to separate thousands: 1,250.5 is read as 1250.5, while 1,5 and 12,5 are
    // refused.
    t[3].Rate = 1;
    WriteCurrencies(t);
    Open();
    w.LblRate(3).SetCaption(c.rate);
    if (!c.accepted) Answer("valid number");
    w.CmdClose.UserClick();
    EXPECT_EQ(w.Loaded(), !c.accepted) << c.rate;
    EXPECT_EQ(Currencies()[3].Rate, c.accepted ? c.stored : 1) << c.rate;
    if (w.Loaded()) w.Unload();
  }
}

TEST_F(CurrencyEditorTest, StartUpContext) {
  WriteCurrencies(Sample());
  // Opened at start-up, both ways out lead to the quick selection instead of Close Project; Cancel
  // skips the panel update, as nothing was saved.
  w.ShowInStartUpContext();
  EXPECT_EQ(w.Lblstarted.Caption(), "yes");
  EXPECT_FALSE(w.Label6.Visible());
  w.CmdCancel.UserClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"quick selection"}));
  calls.clear();
  w.ShowInStartUpContext();
  w.CmdClose.UserClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"panel DKK", "quick selection"}));
  // Opened again from the main window, the caution is back.
  Open();
  EXPECT_TRUE(w.Label6.Visible());
  EXPECT_EQ(w.Lblstarted.Caption(), "");
}

TEST_F(CurrencyEditorTest, CancelWritesNothing) {
  WriteCurrencies(Sample());
  const std::string before = FileBytes();
  Open();
  w.Option1(1).UserClick();
  w.CmdCancel.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(calls.empty());
}

TEST_F(CurrencyEditorTest, SymbolPictures) {
  auto t = Sample();
  t[4].Selected = 0;
  t[1].Selected = 1;
  WriteCurrencies(t);
  for (const char* name : {"euro2.bmp", "3dlrsign.wmf", "Pound.wmf", "Yen.wmf"}) {
    test::WriteFileBytes(folder / name, "picture");
  }
  Open();
  EXPECT_EQ(w.Picture1.Picture(), (folder / "euro2.bmp").string());
  const struct {
    int row;
    const char* file;
  } cases[] = {{0, "3dlrsign.wmf"}, {2, "Pound.wmf"}, {3, "Yen.wmf"}, {4, ""}};
  for (const auto& c : cases) {
    w.Option1(c.row).UserClick();
    // The empty file name needs its own branch: joining "" to the folder would give the folder
    // path with a separator, not an empty string.
    EXPECT_EQ(w.Picture1.Picture(), *c.file ? (folder / c.file).string() : "") << c.row;
  }
}

TEST_F(CurrencyEditorTest, ShippedTableOpensWithUsDollarAndThePoundInItsPictureRow) {
  const char* dir = std::getenv("PLZ_DATA_DIR");
  // Stops the test here when the variable is not set, because a path must not be built from a null
  // pointer.
  ASSERT_NE(dir, nullptr);
  std::filesystem::copy_file(std::filesystem::path(dir) / core::CurrencyFileName, folder / core::CurrencyFileName);
  test::WriteFileBytes(folder / "Pound.wmf", "picture");
  Open();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(w.LblSymbol(2).Caption(), "£UK");
  EXPECT_EQ(w.LblSymbol(3).Caption(), "Yen");
  w.Option1(2).UserClick();
  EXPECT_EQ(w.Picture1.Picture(), (folder / "Pound.wmf").string());
}

}  // namespace
}  // namespace plz::cost
