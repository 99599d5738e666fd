/*
 * Checks the resin price list editor in its update, add, replace and delete modes. The list on
 * file is in US dollars per liter; the window shows it in the selected currency and volume unit,
 * and saving in update mode converts the shown texts back, so rounding on screen reaches the file.
 * Tests write the list and the currency first, open the window in a mode, then click and compare
 * the file. In update mode OK writes the list when Check1 is ticked, and a message then asks about
 * the date.
 */
#include <gtest/gtest.h>

#include "CostFixture.h"

namespace plz::cost {
namespace {

// Cell colours: yellow is the background of an empty cell on offer in add mode, white that of a
// chosen or changed cell, and red the text of cells picked for deletion.
constexpr ui::Colour kYellow = ui::Rgb(0xFF, 0xFF, 0x80);
constexpr ui::Colour kWhite = ui::Rgb(0xFF, 0xFF, 0xFF);
constexpr ui::Colour kRed = ui::Rgb(0xFF, 0, 0);

class PriceEditorTest : public CostFixture {
 protected:
  // With the dollar at rate 1, shown and stored prices differ by rounding alone, unless a test
  // selects another currency.
  PriceEditorTest() { UseCurrency("US Dollar", "USD", 1); }
  void UseCurrency(const std::string& name, const std::string& unit, double rate) {
    core::CurrencyTable t;
    t[0] = {1, name, unit, rate};
    WriteCurrencies(t);
  }
  Frm_UpdPriCing& Open(PricingMode mode = PricingMode::Update) {
    windows.ShowPriceEditor(mode);
    return w;
  }
  std::string FileBytes() const { return test::ReadFileBytes(folder / PriceListFileName); }
  // Fills the new-resin frame and confirms it with "Ok".
  void NewResin(const char* name, const char* price, int restriction, int form) {
    // The two indexes pick option buttons: restriction 0 is stored as R and 1 as N, form 2 as OH
    // and 3 as Cl. This first Ok writes nothing yet; the cell must be chosen next, and a second
    // press of the same button then saves.
    w.Text3(0).SetText(name);
    w.Text3(1).SetText(price);
    w.Option1(restriction).UserClick();
    w.Option2(form).UserClick();
    w.CmdOk2.UserClick();
  }
  Frm_UpdPriCing& w = windows.PriceEditor();
};

TEST_F(PriceEditorTest, UpdateModeShowsTheListInTheCurrency) {
  WritePrices(SampleList());
  Open();
  EXPECT_EQ(w.Caption(), "Tarvon resins pricing update - USD per liter");
  EXPECT_EQ(w.Label4(5).Caption(), "USD/liter");
  EXPECT_FALSE(w.Modifying());
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.34");
  // The unrounded price decides the number of decimals: 100.00 is a price just below 100 that was
  // rounded up, while 100.0 has already lost a decimal.
  EXPECT_EQ(w.LblPrice(1).Caption(), "100.0");
  EXPECT_EQ(w.LblPrice(2).Caption(), "100.00");
  EXPECT_EQ(w.LblPrice(3).Caption(), "");  // no price
  EXPECT_EQ(w.Label1(2).Caption(), "Orvane NM");
  EXPECT_EQ(w.Label2(2).Caption(), "OH");
  // Entry 4 is empty, so its cell is disabled; entry 3 has a name but no price and stays enabled,
  // so that a price can be entered.
  EXPECT_EQ(w.Label1(4).Caption(), "Nothing");
  EXPECT_FALSE(w.Label1(4).Enabled());
  EXPECT_FALSE(w.LblPrice(4).Enabled());
  EXPECT_TRUE(w.LblPrice(3).Enabled());
  EXPECT_EQ(w.Label5(50).ForeColor(), kRed);
  EXPECT_TRUE(w.CmdGlobalChange.Visible());
  EXPECT_FALSE(w.Frame1.Visible());
  w.CmdPage.UserClick();
  EXPECT_TRUE(w.Frame1.Visible());
  EXPECT_EQ(w.CmdPage.Caption(), "Show &Page 1");
  w.CmdPage.UserClick();
  EXPECT_FALSE(w.Frame1.Visible());
  EXPECT_EQ(w.CmdPage.Caption(), "Show &Page 2");
}

TEST_F(PriceEditorTest, ChangedPriceIsStoredInUsDollarsWithTheDate) {
  UseCurrency("Krone", "DKK", 2);
  WritePrices(SampleList());
  Open();
  EXPECT_EQ(w.Caption(), "Tarvon resins pricing update - DKK per liter");
  EXPECT_EQ(w.LblPrice(0).Caption(), "24.68");
  backend.AnswerInputBox("abc", "To modify the Tarvon Orvane K1 (H) price");
  Answer("valid number");
  backend.AnswerInputBox("30", "To modify the Tarvon Orvane K1 (H) price");
  w.LblPrice(0).UserClick();
  EXPECT_EQ(w.LblPrice(0).Caption(), "30");
  EXPECT_EQ(w.LblPrice(0).BackColor(), kWhite);
  w.Check1.UserClick();
  Answer("Last pricing update", ui::mb::Yes);
  w.CmdOk1.UserClick();
  EXPECT_FALSE(w.Loaded());
  PriceList expected = SampleList();
  // The typed 30 is divided by the rate 2. The other prices change too, although nobody touched
  // them, because saving reads each one back from its rounded text.
  expected.Entries[0].Price = 15;
  expected.Entries[1].Price = 100;
  expected.Entries[2].Price = 100;  // as shown, 200.00 in the currency
  expected.Entries[50].Price = 4;
  expected.Date = DateEntry(46357);
  EXPECT_EQ(Prices(), expected);
}

TEST_F(PriceEditorTest, DateStaysWhenTheEngineerSaysNoAndNothingIsSavedUnticked) {
  WritePrices(SampleList());
  const std::string before = FileBytes();
  Open();
  // Check1 is not ticked yet, so this OK leaves the file alone. The second half ticks it and
  // answers No: prices are written, but the old date stays.
  w.CmdOk1.UserClick();
  EXPECT_EQ(FileBytes(), before);
  Open();
  w.Check1.UserClick();
  Answer("Last pricing update", ui::mb::No);
  w.CmdOk1.UserClick();
  const PriceList saved = Prices();
  EXPECT_EQ(saved.Date, DateEntry(37656));
  EXPECT_EQ(saved.Entries[0].Price, 12.34);
  EXPECT_EQ(saved.Entries[3].Price, 0);
  EXPECT_EQ(saved.Entries[4], EmptyPriceEntry(4));
}

TEST_F(PriceEditorTest, BadPriceTextKeepsTheWindowOpen) {
  WritePrices(SampleList());
  const std::string before = FileBytes();
  Open();
  w.Check1.UserClick();
  // Set directly on the label, because the input box would refuse this text before it got there;
  // the check at save has to catch it.
  w.LblPrice(1).SetCaption("1,5");
  Answer("valid number");
  w.CmdOk1.UserClick();
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(PriceEditorTest, UsUnitsShowPerFt3) {
  state.UnitSystem.Metric = core::FlagFalse;
  PriceList list = SampleList();
  // Stored per liter, the 10 shows as 283.3 per ft3.
  list.Entries[0].Price = 10;
  WritePrices(list);
  Open();
  EXPECT_EQ(w.Caption(), "Tarvon resins pricing update - USD per ft3");
  EXPECT_EQ(w.Label4(5).Caption(), "USD/ft3");
  EXPECT_EQ(w.LblPrice(0).Caption(), "283.3");
}

TEST_F(PriceEditorTest, RateOfZeroWorksInUsDollars) {
  // A rate of 0 would show each price as 0 and make the way back a division by zero, so the window
  // works in dollars instead, in the caption as well as in the prices.
  UseCurrency("Unknown", "XX", 0);
  WritePrices(SampleList());
  Open();
  EXPECT_EQ(w.Caption(), "Tarvon resins pricing update - USD per liter");
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.34");
  w.Check1.UserClick();
  Answer("Last pricing update", ui::mb::No);
  w.CmdOk1.UserClick();
  EXPECT_EQ(Prices().Entries[0].Price, 12.34);
}

TEST_F(PriceEditorTest, GlobalChange) {
  PriceList list = SampleList();
  // Both prices show as 909.1, and the change is applied to the shown text: 909.1 plus 10 % is
  // 1000.01, which has reached 1000 and loses its decimals. From the stored 909.09 it would be
  // 999.999 and keep one.
  list.Entries[1].Price = 909.09;
  list.Entries[2].Price = 909.08;
  WritePrices(list);
  Open();
  w.CmdGlobalChange.UserClick();
  EXPECT_TRUE(w.Frame5.Visible());
  EXPECT_FALSE(w.CmdGlobalChange.Visible());
  w.CmdApply.UserClick();  // 0 %: nothing happens
  EXPECT_TRUE(w.Frame5.Visible());
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.34");
  // A click moves the change by 0.5 %, so 21 up and 1 down make 10.00.
  for (int i = 0; i < 21; ++i) w.CmdRaise.UserClick();
  w.CmdLower.UserClick();
  EXPECT_EQ(w.Label9.Caption(), "10.00");
  w.CmdApply.UserClick();
  EXPECT_FALSE(w.Frame5.Visible());
  EXPECT_TRUE(w.CmdGlobalChange.Visible());
  EXPECT_EQ(w.LblPrice(0).Caption(), "13.57");
  EXPECT_EQ(w.LblPrice(1).Caption(), "1,000");  // 909.1 shown
  EXPECT_EQ(w.LblPrice(2).Caption(), "1,000");
  EXPECT_EQ(w.LblPrice(3).Caption(), "0.00");  // named, no price
  EXPECT_EQ(w.LblPrice(4).Caption(), "");      // empty entry
  w.Check1.UserClick();
  Answer("Last pricing update", ui::mb::No);
  w.CmdOk1.UserClick();
  EXPECT_EQ(Prices().Entries[0].Price, 13.57);
  EXPECT_EQ(Prices().Entries[1].Price, 1000);  // as shown
}

TEST_F(PriceEditorTest, GlobalChangeJustBelowAThousandKeepsOneDecimal) {
  PriceList list = SampleList();
  // One step up gives 995 x 1.005 = 999.975. That is still below 1000, so one decimal is kept
  // although the rounded text reads 1,000.0.
  list.Entries[1].Price = 995;
  WritePrices(list);
  Open();
  w.CmdGlobalChange.UserClick();
  w.CmdRaise.UserClick();
  w.CmdApply.UserClick();
  EXPECT_EQ(w.LblPrice(1).Caption(), "1,000.0");  // 999.98
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.40");
}

TEST_F(PriceEditorTest, CancelOfTheGlobalChangeChangesNothing) {
  WritePrices(SampleList());
  Open();
  w.CmdGlobalChange.UserClick();
  w.CmdRaise.UserClick();
  w.CmdCancelChange.UserClick();
  EXPECT_FALSE(w.Frame5.Visible());
  EXPECT_TRUE(w.CmdGlobalChange.Visible());
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.34");
}

TEST_F(PriceEditorTest, AbsentListIsCreatedEmpty) {
  Open();
  EXPECT_TRUE(std::filesystem::exists(folder / PriceListFileName));
  EXPECT_EQ(w.Label1(0).Caption(), "Nothing");
  EXPECT_EQ(w.Label1(1).Caption(), "");
  EXPECT_FALSE(w.CmdGlobalChange.Visible());
}

TEST_F(PriceEditorTest, AddPutsTheResinInAnEmptyCellAndRenumbersPositions) {
  PriceList list = SampleList();
  // A wrong position on purpose: adding must put it right to 7, whereas the replace test expects
  // the 9 to survive.
  list.Entries[7].Position = 9;
  WritePrices(list);
  UseCurrency("Krone", "DKK", 2);
  Open(PricingMode::Add);
  EXPECT_TRUE(w.Modifying());
  EXPECT_NE(w.Caption().find("Modification to price list"), std::string::npos);
  EXPECT_EQ(w.LblPrice(5).BackColor(), kYellow);
  EXPECT_TRUE(w.LblPrice(5).Enabled());
  // Incomplete data.
  w.Text3(0).SetText("Orvane NL");
  Answer("not accepted");
  w.CmdOk2.UserClick();
  NewResin("Orvane NL", "11", 1, 3);
  EXPECT_EQ(w.CmdOk2.Caption(), "Add");
  EXPECT_TRUE(w.Frame2.Visible());
  Answer("Only empty boxes");
  w.LblPrice(0).UserClick();
  EXPECT_EQ(w.Label6.Caption(), "");
  w.LblPrice(5).UserClick();
  EXPECT_EQ(w.Label6.Caption(), "5");
  EXPECT_EQ(w.Label3.Caption(), "26");
  EXPECT_EQ(w.LblPrice(5).BackColor(), kWhite);
  w.CmdOk2.UserClick();
  // Shown again in update mode with the new list.
  EXPECT_TRUE(w.IsShown());
  EXPECT_FALSE(w.Modifying());
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_EQ(w.Label1(5).Caption(), "Orvane NL");
  EXPECT_EQ(w.LblPrice(5).Caption(), "11.00");
  const PriceList saved = Prices();
  // The price 11 was typed in kroner at rate 2 and is stored as 5.5 dollars; the position equals
  // the index of the chosen cell.
  EXPECT_EQ(saved.Entries[5], (PriceEntry{"Orvane NL", "N", "Cl", 5.5, 5}));
  EXPECT_EQ(saved.Entries[7].Position, 7);
  EXPECT_EQ(saved.Date, DateEntry(37656));
}

TEST_F(PriceEditorTest, ReplaceWritesOnlyTheChosenEntry) {
  PriceList list = SampleList();
  list.Entries[7].Position = 9;
  WritePrices(list);
  Open(PricingMode::Replace);
  NewResin("Orvane N1 new", "8.5", 0, 2);
  w.LblPrice(1).UserClick();  // any cell in replace mode
  w.CmdOk2.UserClick();
  // Comparing the whole file shows that nothing else moved, neither the date nor the position 9 of
  // entry 7.
  list.Entries[1] = {"Orvane N1 new", "R", "OH", 8.5, 1};
  EXPECT_EQ(FileBytes(), EncodePriceListFile(list));
}

TEST_F(PriceEditorTest, AddWithoutAPositionWritesNothing) {
  WritePrices(SampleList());
  const std::string before = FileBytes();
  Open(PricingMode::Add);
  NewResin("Orvane NL", "11", 1, 3);
  Answer("not accepted");
  w.CmdOk2.UserClick();
  EXPECT_TRUE(w.Frame3.Visible());
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(PriceEditorTest, DeleteTakesTheLastChosenCell) {
  WritePrices(SampleList());
  Open(PricingMode::Delete);
  EXPECT_EQ(w.CmdOk1.Caption(), "Del");
  EXPECT_FALSE(w.CmdGlobalChange.Visible());
  Answer("not accepted");  // nothing chosen yet
  w.CmdOk1.UserClick();
  EXPECT_TRUE(w.IsShown());
  w.LblPrice(1).UserClick();
  // Both cells turn red, but the second click replaces the first choice: entry 2 is emptied and
  // entry 1 stays.
  w.LblPrice(2).UserClick();
  EXPECT_EQ(w.Label1(1).ForeColor(), kRed);
  EXPECT_EQ(w.Label1(2).ForeColor(), kRed);
  w.CmdOk1.UserClick();
  EXPECT_FALSE(w.Loaded());
  PriceList expected = SampleList();
  expected.Entries[2] = EmptyPriceEntry(2);
  EXPECT_EQ(FileBytes(), EncodePriceListFile(expected));
}

TEST_F(PriceEditorTest, ActivationReadsTheListAgain) {
  WritePrices(SampleList());
  Open();
  // An unsaved text that must be gone once the window is activated again, after another window has
  // been shown in between.
  w.LblPrice(0).SetCaption("99");
  windows.CurrencyEditor().ShowInMainContext();
  w.Show();
  EXPECT_EQ(w.LblPrice(0).Caption(), "12.34");
}

TEST_F(PriceEditorTest, NewResinBoxesSelectTheirWholeText) {
  WritePrices(SampleList());
  Open(PricingMode::Add);
  w.Text3(1).SetText("12.5");
  w.Text3(1).SetFocus();
  EXPECT_EQ(w.Text3(1).SelStart(), 0);
  EXPECT_EQ(w.Text3(1).SelLength(), 4);
  w.Text3(0).SetText("Orvane");
  w.Text3(0).UserClick();
  EXPECT_EQ(w.Text3(0).SelText(), "Orvane");
}

TEST_F(PriceEditorTest, CancelWritesNothing) {
  WritePrices(SampleList());
  const std::string before = FileBytes();
  Open();
  // Ticked and with a changed price, this would be written by OK, so the unchanged file is due to
  // Cancel alone.
  w.Check1.UserClick();
  w.LblPrice(0).SetCaption("99");
  w.CmdCancel.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace plz::cost
