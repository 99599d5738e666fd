/*
 * Drives the window for chemical costs as a user would: a test writes currency and list files,
 * shows the window in one of its modes, types and clicks, then reads back captions, files and the
 * hand-over calls that were recorded. Lists lie on file in US dollars; the window multiplies by
 * the rate of the selected currency when it shows them and divides by it when it saves. The
 * replies to messages are therefore set up before the click that raises them, and the files before
 * the window is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CostFixture.h"
#include "core/StoreRecords.h"
#include "core/TextFile.h"
#include "cost/Frm_CostEco.h"

namespace fs = std::filesystem;

namespace plz::cost {
namespace {

// Puts recorders in place of the two hand-over handlers, so that the strings in calls tell which
// way OK went. The reference w is bound before the constructor body runs, which is why the body
// can assign through it.
class CostInputTest : public CostFixture {
 protected:
  CostInputTest() {
    w.RunCostComparison = [this] { calls.push_back("comparison"); };
    w.ShowRetrofitReference = [this] { calls.push_back("retrofit"); };
    // The information panel on the comparison table is hidden unless a test wants it.
    stores.WriteWarnFlag(core::StoWarn::CostEvaluationInfoHidden, 1);
    // The Defaults constants count from 1 and the vector from 0, hence the - 1. One table is
    // written under both flags, so the expected prices are the same whichever is read. At the rate
    // 2 of the bulb test, 150 shows as 300 and 0.4 as 0.8, while the coefficient 1.3 is not money
    // and stays 1.3.
    std::vector<double> table = stores.ReadDefaultTable(true);
    table[core::Defaults::PriceHcl - 1] = 150;
    table[core::Defaults::PriceH2so4 - 1] = 120;
    table[core::Defaults::PriceNaoh - 1] = 400;
    table[core::Defaults::PriceWater - 1] = 0.4;
    table[core::Defaults::ResinPriceCoefficient - 1] = 1.3;
    stores.WriteDefaultTable(true, table);
    stores.WriteDefaultTable(false, table);
  }
  // Selects entry 1 and leaves the dollar at entry 0 unselected, so the given rate is on file even
  // for the symbol USD.
  void UseCurrency(const char* symbol, double rate) {
    core::CurrencyTable t;
    t[0] = {0, "US Dollar", "USD", 1};
    t[1] = {1, "Test money", symbol, rate};
    WriteCurrencies(t);
  }
  // The name decides the file name alone. The first line of the text may differ from it, as for
  // "plenzo old", whose first line is x; the three lines after it are the dollar costs for boxes 0
  // to 2.
  void WriteList(const std::string& name, const std::string& text) {
    test::WriteFileBytes(ChemicalCostFile(folder.Path(), name), text);
  }
  void FillCosts(const char* hcl, const char* h2so4, const char* naoh, const char* coefficient) {
    w.Text1(0).SetText(hcl);
    w.Text1(1).SetText(h2so4);
    w.Text1(2).SetText(naoh);
    w.Text1(5).SetText(coefficient);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> e;
    for (int i = 0; i < w.List1.ListCount(); ++i) e.push_back(w.List1.List(i));
    return e;
  }
  Frm_CostEco& w = windows.CostInput();
};

TEST_F(CostInputTest, StartShowsTheSelectedCurrencyAndItsUnits) {
  UseCurrency("EUR", 0.9);
  w.ShowInMode(Frm_CostEco::Mode::Start);
  EXPECT_EQ(w.Caption(), "Basics for cost comparative evaluation");
  EXPECT_EQ(w.Label12.Caption(), "START");
  EXPECT_EQ(w.Label6(0).Caption(), "Test money");
  EXPECT_EQ(w.Label6(1).Caption(), "EUR");
  EXPECT_EQ(w.Label6(2).Caption(), "0.9");
  EXPECT_EQ(w.Label3(2).Caption(), "EUR/Ton");
  EXPECT_EQ(w.Frame1.Height(), 2350);
  EXPECT_TRUE(w.Frame3.Visible());
  EXPECT_TRUE(w.Check1.Visible());
  EXPECT_TRUE(w.PicBulb.Visible());
  EXPECT_FALSE(w.List1.Visible());
  EXPECT_EQ(w.Text1(5).Text(), "");
  w.Unload(ui::unload::FormControlMenu);  // the close box does nothing
  EXPECT_TRUE(w.IsShown());

  state.UnitSystem.Metric = core::FlagFalse;
  w.CmdCancel.UserClick();
  EXPECT_FALSE(w.Loaded());
  w.ShowInMode(Frm_CostEco::Mode::Start);
  EXPECT_EQ(w.Label3(0).Caption(), "EUR/1,000 lbs");
}

// One refused input: the texts for boxes 0 to 2 and for box 5, the box that must get the focus,
// and a part of the expected message.
struct Refusal {
  const char* costs[3];
  const char* coefficient;
  int box;
  const char* message;
};

TEST_F(CostInputTest, OkRefusesTheFirstBadBoxAndKeepsTheFocusThere) {
  // The first bad box wins: with 100, 0, -5 both later costs are bad, yet the focus goes to box 1.
  // The coefficients 0.99 and 2.01 lie just outside the accepted range, whose ends 1 and 2 are
  // accepted in the next test.
  const Refusal cases[] = {
      {{"", "100", "200"}, "1.2", 0, "valid number"},      {{"100", "abc", "200"}, "1.2", 1, "valid number"},
      {{"100", "0", "-5"}, "1.2", 1, "fill in the boxes"}, {{"100", "200", "-5"}, "1.2", 2, "fill in the boxes"},
      {{"100", "200", "1,5"}, "1.2", 2, "valid number"},  // a wrong decimal separator
      {{"100", "200", "300"}, "", 5, "not accepted"},      {{"100", "200", "300"}, "0.99", 5, "not accepted"},
      {{"100", "200", "300"}, "2.01", 5, "not accepted"},
  };
  w.ShowInMode(Frm_CostEco::Mode::Start);
  for (const Refusal& c : cases) {
    FillCosts(c.costs[0], c.costs[1], c.costs[2], c.coefficient);
    Answer(c.message);
    w.CmdContinue.UserClick();
    EXPECT_TRUE(w.IsShown()) << c.message;
    EXPECT_EQ(w.ActiveControl(), &w.Text1(c.box)) << c.costs[0] << " " << c.costs[1] << " " << c.costs[2];
    EXPECT_EQ(w.Text1(c.box).SelLength(), static_cast<int>(w.Text1(c.box).Text().size()));
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(CostInputTest, OkTakesTheCoefficientHidesAndHandsOver) {
  UseCurrency("USD", 1.05);
  w.ShowInMode(Frm_CostEco::Mode::Start);
  FillCosts("100", "200", "300", "2");
  w.CmdContinue.UserClick();
  EXPECT_FALSE(w.IsShown());
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(state.RunState.PriceCoefficient, 2);
  EXPECT_EQ(w.Label6(2).Caption(), "1.00");  // the dollar always counts 1
  EXPECT_EQ(calls, (std::vector<std::string>{"comparison"}));

  // The retrofit box hands over to the retrofit reference instead; the information panel is
  // shown first while it is not hidden.
  calls.clear();
  stores.WriteWarnFlag(core::StoWarn::CostEvaluationInfoHidden, 0);
  // The window was hidden, not unloaded, so boxes 0 to 2 still hold 100, 200 and 300 and the
  // coefficient alone is typed anew.
  w.Show();
  w.Check1.SetValue(1);
  w.Text1(5).SetText("1");
  // Proves that the callback ran; if the panel did not come up, the check inside the callback
  // would be skipped unnoticed.
  bool panel = false;
  backend.WhenModal("Frm_YesNo", [&] {
    panel = true;
    EXPECT_FALSE(w.IsShown());
    dialog.CmdYes.UserClick();
  });
  w.CmdContinue.UserClick();
  EXPECT_TRUE(panel);
  EXPECT_EQ(calls, (std::vector<std::string>{"retrofit"}));
}

TEST_F(CostInputTest, BulbFillsTheDefaultsInTheCurrencyAndListsTheStoredLists) {
  UseCurrency("usd", 2);  // small letters: the rate is kept
  WriteList("Winter 2006", "Winter 2006\r\n200\r\n100\r\n300\r\n");
  WriteList("plenzo old", "x\r\n1\r\n2\r\n3\r\n");
  test::WriteFileBytes(folder / "chem lower.txt", "x\r\n1\r\n2\r\n3\r\n");
  test::WriteFileBytes(folder / "other.txt", "x");
  w.ShowInMode(Frm_CostEco::Mode::Start);
  w.PicBulb.UserClick();
  EXPECT_EQ(Entries(), (std::vector<std::string>{DefaultCostListName, "Winter 2006", "plenzo old"}));
  EXPECT_EQ(w.Text1(0).Text(), "300");
  EXPECT_EQ(w.Text1(1).Text(), "240");
  EXPECT_EQ(w.Text1(2).Text(), "800");
  EXPECT_EQ(w.Text1(3).Text(), "0.8");
  EXPECT_EQ(w.Text1(5).Text(), "1.3");
  EXPECT_EQ(w.Text1(4).Text(), DefaultCostListName);
  EXPECT_EQ(w.List1.Height(), 540);
  // A stored list in the currency; the one named in small letters is read from its file.
  w.List1.SetListIndex(1);
  EXPECT_EQ(w.Text1(0).Text(), "400");
  EXPECT_EQ(w.Text1(2).Text(), "600");
  w.List1.SetListIndex(2);
  EXPECT_EQ(w.Text1(0).Text(), "2");
  EXPECT_EQ(w.Text1(4).Text(), "plenzo old");
  // The bulb again lists each file once.
  w.CmdBulb.UserClick();
  EXPECT_EQ(w.List1.ListCount(), 3);
  FillCosts("1", "1", "1", "1.3");
  w.CmdContinue.UserClick();
  EXPECT_EQ(w.Label6(2).Caption(), "2");
}

TEST_F(CostInputTest, EnterSavesInDollarsAndReadsBackInTheCurrency) {
  UseCurrency("EUR", 0.5);
  w.ShowInMode(Frm_CostEco::Mode::Enter);
  EXPECT_EQ(w.CmdContinue.Caption(), "Close");
  EXPECT_FALSE(w.Check1.Visible());
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_FALSE(w.PicBulb.Visible());
  EXPECT_FALSE(w.CmdNewList.Visible());
  w.Text1(4).SetText("Summer");
  // An empty coefficient does not stop a list from being saved, and a cost of 0 is stored as 0,
  // although OK in start mode refuses a 0.
  FillCosts("100", "150.4", "0", "");
  Answer("valid number");
  w.Text1(1).SetText("abc");
  w.CmdSave.UserClick();
  EXPECT_FALSE(fs::exists(ChemicalCostFile(folder.Path(), "Summer")));
  w.Text1(1).SetText("150.4");
  w.CmdSave.UserClick();
  // Divided by the rate 0.5 the costs are 200, 300.8 and 0. The file holds whole dollars, so 300.8
  // becomes 301, which is 150.5 in the currency and no longer the 150.4 typed.
  EXPECT_EQ(test::ReadFileBytes(ChemicalCostFile(folder.Path(), "Summer")), "Summer\r\n200\r\n301\r\n0\r\n");
  EXPECT_TRUE(w.CmdNewList.Visible());
  w.CmdNewList.UserClick();
  EXPECT_EQ(w.Text1(0).Text(), "");
  EXPECT_EQ(w.Text1(4).Text(), "Summer");
  // A name that would leave the start folder is refused.
  FillCosts("1", "2", "3", "");
  w.Text1(4).SetText("../Summer");
  Answer("file name");
  w.CmdSave.UserClick();
  EXPECT_FALSE(fs::exists(folder / ".." / "CHEM ..txt"));
  w.CmdContinue.UserClick();
  EXPECT_FALSE(w.Loaded());

  // A large rate: 1500 dollars show as 1,500,000.
  UseCurrency("Yen", 1000);
  WriteList("Big", "Big\r\n1500\r\n1\r\n1\r\n");
  w.ShowInMode(Frm_CostEco::Mode::Edit);
  // Entry 0 is the default list. Summer, saved above, is in the folder as well, and Big stands
  // before it.
  w.List1.SetListIndex(1);
  EXPECT_EQ(w.Text1(0).Text(), "1,500,000");
}

// Saving protects less than deleting does: the default list is refused in both, but a stored list
// whose name starts with the product name can be saved here, while the delete test below has such
// a list refused.
TEST_F(CostInputTest, EditProtectsTheDefaultListAndSavesAStoredOne) {
  UseCurrency("USD", 1);
  WriteList("plenzo kept", "plenzo kept\r\n10\r\n20\r\n30\r\n");
  w.ShowInMode(Frm_CostEco::Mode::Edit);
  EXPECT_EQ(w.Label1.Caption(), "You may modify the costs at any moment. Remember to click [Save] before closing");
  EXPECT_EQ(Entries(), (std::vector<std::string>{DefaultCostListName, "plenzo kept"}));
  EXPECT_EQ(w.Text1(0).Text(), "150");  // the default list chosen
  Answer("not possible to modify or delete");
  w.CmdSave.UserClick();
  w.List1.SetListIndex(1);
  w.Text1(0).SetText("11");
  w.CmdSave.UserClick();
  EXPECT_EQ(test::ReadFileBytes(ChemicalCostFile(folder.Path(), "plenzo kept")), "plenzo kept\r\n11\r\n20\r\n30\r\n");
}

TEST_F(CostInputTest, DeleteAsksRemovesAndComesBackInDeleteMode) {
  WriteList("Old", "Old\r\n1\r\n2\r\n3\r\n");
  WriteList("plenzo mine", "x\r\n1\r\n2\r\n3\r\n");
  w.ShowInMode(Frm_CostEco::Mode::Delete);
  EXPECT_TRUE(w.CmdDel.Visible());
  EXPECT_FALSE(w.CmdSave.Visible());
  EXPECT_FALSE(w.Text1(4).Visible());
  Answer("not possible to modify or delete");
  w.CmdDel.UserClick();  // the default entry
  w.List1.SetListIndex(2);
  Answer("not possible to modify or delete");
  w.CmdDel.UserClick();  // any capitals of the product name
  w.List1.SetListIndex(1);
  Answer("remove the 'Old' item", ui::mb::No);
  w.CmdDel.UserClick();
  EXPECT_TRUE(fs::exists(ChemicalCostFile(folder.Path(), "Old")));
  Answer("remove the 'Old' item", ui::mb::Yes);
  w.CmdDel.UserClick();
  EXPECT_FALSE(fs::exists(ChemicalCostFile(folder.Path(), "Old")));
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(w.Label12.Caption(), "DEL");
  EXPECT_EQ(Entries(), (std::vector<std::string>{DefaultCostListName, "plenzo mine"}));
  EXPECT_EQ(w.List1.ListIndex(), 0);
}

TEST_F(CostInputTest, CancelEndsThePickingAndClosesInEveryMode) {
  // Picking is set again on each pass because the Cancel of the pass before has cleared it;
  // otherwise the later passes would prove nothing.
  for (auto mode : {Frm_CostEco::Mode::Start, Frm_CostEco::Mode::Enter, Frm_CostEco::Mode::Delete}) {
    windows.Evaluation().Picking = core::FlagTrue;
    w.ShowInMode(mode);
    w.CmdCancel.UserClick();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(windows.Evaluation().Picking, core::FlagFalse);
  }
}

}  // namespace
}  // namespace plz::cost
