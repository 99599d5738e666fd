/*
 * Plays an engineer at the feed water window: picks a unit, types into a box, leaves it, then
 * reads the result labels, message boxes, focus and buttons. A typed text passes through the
 * selected unit's divisor into the row's value label, in meq/l or, with US units, in ppm as CaCO3,
 * and the unit is kept with the row as a digit. Conversion and totals run when the box loses the
 * focus, so a test must move on or leave before it reads them. Answers to message boxes and
 * scripts for modal windows are queued before the action that raises them.
 */
#include <gtest/gtest.h>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

using FeedWaterWindow = WaterFixture;

// Other areas read the window's values as numbers, with the program's decimal separator: the
// same number whichever separator the engineer works with, 0 for an empty or unreadable cell.
TEST_F(FeedWaterWindow, TheReadingGivesEachValueAsANumberWithTheProgramsSeparator) {
  struct Case {
    char Decimal;
    const char* Silica;
    const char* Calcium;
    double SilicaValue;
    double CalciumValue;
  };
  const Case cases[] = {
      {'.', "12.5", "0.35", 12.5, 0.35},
      {',', "12,5", "0,35", 12.5, 0.35},
      {',', "3", "", 3, 0},
      {'.', "x", "7", 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Silica);
    state.RunState.DecimalSeparator = c.Decimal;
    Open();
    w.TxtWater(Box::Silica).SetText(c.Silica);
    // Silica is read from its entry box but calcium from the value label, so the reading gives
    // calcium as converted and not as typed.
    w.LblWater(Row::Calcium).SetCaption(c.Calcium);
    const FeedWaterReading& reading = water.Reading();
    EXPECT_EQ(reading.Value(FeedValue::Silica), c.SilicaValue);
    EXPECT_EQ(reading.Value(FeedValue::Calcium), c.CalciumValue);
    // The text stays as it was written even where the number falls back to 0, as for "x".
    EXPECT_EQ(reading.Text(FeedValue::Silica), c.Silica);
  }
}

TEST_F(FeedWaterWindow, LoadsOnTheFirstPageInTheWorkingUnit) {
  Open();
  EXPECT_EQ(w.Caption(), "Feed water analysis");
  EXPECT_TRUE(w.OptUnit(Unit::Meq).Value());
  EXPECT_EQ(w.Label17(0).Caption(), "meq/l");
  EXPECT_TRUE(w.Frame7.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_FALSE(w.Frame6.Visible());
  EXPECT_EQ(w.Frame3.Height(), 665);
  EXPECT_TRUE(w.TxtWater(Row::PAlkalinity).Visible());
  EXPECT_FALSE(w.TxtWater(Row::Carbonate).Visible());
  EXPECT_FALSE(w.LblWater(Row::Carbonate).Visible());
  EXPECT_FALSE(w.LblUnit(Row::TotalCations).Visible());
  // The button waits for a pH; typing one enables it.
  EXPECT_FALSE(w.CmdEval.Enabled());
  EXPECT_FALSE(w.CmdCancel.Visible());
  EXPECT_EQ(w.LblWater(Row::Calcium).ToolTipText(), "Value in meq/l");
  EXPECT_EQ(state.RunState.ActiveForm, "Frm_FeedWaTer");
  EXPECT_TRUE(w.CmdNext.Default());
  EXPECT_EQ(w.Combo1.Text(), "Custom");
}

// On the second page the °C caption ends before the °F box that stands on its row.
TEST_F(FeedWaterWindow, TheCelsiusCaptionEndsBeforeTheFahrenheitBox) {
  Open();
  const ui::Label& celsius = w.Label20(2);
  const ui::TextBox& fahrenheit = w.TxtWater(Box::TempF);
  // Left and Top count from the container, so the comparisons below mean something only while both
  // controls share one.
  EXPECT_EQ(celsius.Container(), fahrenheit.Container());
  EXPECT_LT(celsius.Top(), fahrenheit.Top() + fahrenheit.Height());
  EXPECT_LE(celsius.Left() + celsius.Width(), fahrenheit.Left());
}

// US units change the working unit: the values are shown in ppm as CaCO3, which is 50 times the
// meq/l figure.
TEST_F(FeedWaterWindow, UsUnitsLoadInPpmAsCaCO3) {
  UseUsUnits();
  Open();
  EXPECT_TRUE(w.OptUnit(Unit::PpmCaCO3).Value());
  EXPECT_EQ(w.Label17(1).Caption(), "ppm CaCO3");
  EXPECT_EQ(w.LblWater(Row::Sodium).ToolTipText(), "Value in ppm as CaCO3");
}

TEST_F(FeedWaterWindow, CalciumAsIonInBothUnitSystems) {
  Open();
  Enter(Row::Calcium, Unit::PpmIon, "100");
  EXPECT_EQ(Value(Row::Calcium), "5.00");
  EXPECT_EQ(Digit(Row::Calcium), "3");
  // 100 ppm / 20 = 5 meq/l. Calcium is the only filled row, so total cations and total hardness
  // show the same 5.00.
  EXPECT_EQ(w.EntryFactor, 20.0f);
  EXPECT_EQ(Value(Row::TotalCations), "5.00");
  EXPECT_EQ(Value(Row::TotalHardness), "5.00");
}

TEST_F(FeedWaterWindow, CalciumAsIonInUsUnits) {
  UseUsUnits();
  Open();
  Enter(Row::Calcium, Unit::PpmIon, "100");
  // 100 / 0.4 = 250, the same water as 5 meq/l x 50. At this size the text has no decimals.
  EXPECT_EQ(Value(Row::Calcium), "250");
  EXPECT_EQ(w.EntryFactor, 0.4f);
}

TEST_F(FeedWaterWindow, RowsKeepTheUnitTheyWereTypedIn) {
  Open();
  Enter(Row::Calcium, Unit::FrenchDegree, "10");
  Enter(Row::Magnesium, Unit::GermanDegree, "5.6");
  // The unit belongs to the row, not to the window: picking another option later changes neither
  // the digits nor the values. 10 / 5 and 5.6 / 2.8 both give 2.00 meq/l.
  w.OptUnit(Unit::Meq).UserClick();
  EXPECT_EQ(Digit(Row::Calcium), "1");
  EXPECT_EQ(Digit(Row::Magnesium), "2");
  EXPECT_EQ(Value(Row::Calcium), "2.00");
  EXPECT_EQ(Value(Row::Magnesium), "2.00");
  // Entering a filled row selects its unit again.
  w.TxtWater(Row::Magnesium).SetFocus();
  EXPECT_TRUE(w.OptUnit(Unit::GermanDegree).Value());
  // The focus selects the whole text, "5.6", so that typing replaces it.
  EXPECT_EQ(w.TxtWater(Row::Magnesium).SelLength(), 3);
  // A label beside an option selects it.
  w.Label13(5).UserClick();
  EXPECT_TRUE(w.OptUnit(Unit::Grains).Value());
}

// The text passes through "24." on its way to "24.3", and that half-typed number must not raise a
// message. 24.3 / 12.15 = 2.00.
TEST_F(FeedWaterWindow, TypingDecimalsKeyByKey) {
  Open();
  Enter(Row::Magnesium, Unit::PpmIon, "24.3");
  EXPECT_EQ(Value(Row::Magnesium), "2.00");
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(FeedWaterWindow, CommaDecimalSeparator) {
  state.RunState.DecimalSeparator = ',';
  Open();
  Enter(Row::Sodium, Unit::Meq, "2,5");
  EXPECT_EQ(Value(Row::Sodium), "2,50");
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(FeedWaterWindow, EmptyAndZeroEntries) {
  Open();
  Enter(Row::Sodium, Unit::Meq, "0");
  // A typed 0 converts to an empty label, yet the row still records its unit.
  EXPECT_EQ(Value(Row::Sodium), "");
  EXPECT_EQ(Digit(Row::Sodium), "0");
  Type(Row::Sodium, "2");
  w.TxtWater(Row::Sodium).UserKeyPress(ui::key::Back);
  Leave();
  EXPECT_EQ(w.TxtWater(Row::Sodium).Text(), "");
  // An emptied box is not converted on leaving: the label keeps the "0" that typing wrote, unlike
  // the empty text after a typed 0.
  EXPECT_EQ(Value(Row::Sodium), "0");
}

// Editing a box writes 0 into its label at once. Code that reads the labels in the middle of
// typing therefore sees 0 for the row beside totals that still count the old value.
TEST_F(FeedWaterWindow, TypingZeroesTheRowUntilItIsLeft) {
  Open();
  Enter(Row::Chloride, Unit::Meq, "2");
  EXPECT_EQ(Value(Row::Chloride), "2.00");
  Type(Row::Chloride, "3");
  EXPECT_EQ(Value(Row::Chloride), "0");
  EXPECT_EQ(Value(Row::TotalAnions), "2.00");  // totals follow only when the box is left
  Leave();
  EXPECT_EQ(Value(Row::Chloride), "3.00");
  EXPECT_EQ(Value(Row::TotalAnions), "3.00");
}

TEST_F(FeedWaterWindow, OtherIonsCannotBeTypedAsIon) {
  Open();
  backend.AnswerMessageBox(ui::mb::OK, "mg/l or ppm as ion is not applicable to this item.");
  w.OptUnit(Unit::PpmIon).UserClick();
  Type(Row::OtherCations, "12");
  // The refusal comes on leaving the box, because no ion divisor exists for a mixed row. The text
  // is cleared and the focus is pulled back from nitrate.
  w.TxtWater(Row::Nitrate).SetFocus();
  EXPECT_EQ(LastMessageNumber(), core::Msg::IonUnitNotApplicable);
  EXPECT_EQ(w.TxtWater(Row::OtherCations).Text(), "");
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Row::OtherCations));
  EXPECT_EQ(Value(Row::OtherCations), "0");
  // The same text in another unit converts.
  Enter(Row::OtherAnions, Unit::PpmCaCO3, "12");
  // 12 / 50 = 0.24 meq/l.
  EXPECT_EQ(Value(Row::OtherAnions), "0.24");
  EXPECT_EQ(Digit(Row::OtherAnions), "4");
}

TEST_F(FeedWaterWindow, InvalidNumberKeepsTheFocus) {
  Open();
  backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
  w.TxtWater(Row::Calcium).SetFocus();
  // Bad text is refused already while typing, with the three characters selected for overwriting.
  // Leaving the box gives the second message, which makes two in all.
  w.TxtWater(Row::Calcium).UserEdited("abc", 3);
  EXPECT_EQ(Value(Row::Calcium), "0");
  EXPECT_EQ(w.TxtWater(Row::Calcium).SelLength(), 3);
  // Leaving it asks again and brings the focus back.
  backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
  w.TxtWater(Row::Magnesium).SetFocus();
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Row::Calcium));
  EXPECT_EQ(w.TxtWater(Row::Calcium).SelLength(), 3);
  EXPECT_EQ(backend.MessageBoxes().size(), 2u);
}

TEST_F(FeedWaterWindow, TwoRefusedBoxesDoNotChaseTheFocus) {
  Open();
  // A box holding bad text written while the typing handler was held off.
  w.ClearingInProgress = core::FlagTrue;
  // With the flag set, the bad text gets into the box without a message. Nitrate is then ready to
  // refuse as soon as it loses the focus.
  w.TxtWater(Row::Nitrate).SetText("x");
  w.ClearingInProgress = core::FlagFalse;
  w.TxtWater(Row::Calcium).SetFocus();
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  w.TxtWater(Row::Calcium).UserEdited("y", 1);
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  // Two messages come from this one move, as both boxes hold bad text. The focus must settle on
  // calcium, the box being left, and not bounce between the two with a new message each time.
  w.TxtWater(Row::Nitrate).SetFocus();
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Row::Calcium));
  EXPECT_EQ(backend.MessageBoxes().size(), 3u);
}

TEST_F(FeedWaterWindow, WrongDecimalSeparatorIsRefused) {
  Open();
  w.TxtWater(Row::Calcium).SetFocus();
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  // The comma is not the decimal separator here, so "1,5" is refused and not read as 15 or 1.5.
  w.TxtWater(Row::Calcium).UserEdited("1,5", 3);
  EXPECT_EQ(Value(Row::Calcium), "0");
  // The locale separator alone is accepted while typing.
  w.TxtWater(Row::Calcium).UserEdited(".", 1);
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
}

TEST_F(FeedWaterWindow, AlkalinityAsCarbonateAndBicarbonate) {
  Open();
  w.OptUnit(Unit::PpmIon).UserClick();
  // Entering p-alkalinity with the ion unit selected ticks Check1, which swaps the p- and
  // m-alkalinity boxes for carbonate and bicarbonate.
  w.TxtWater(Row::PAlkalinity).SetFocus();
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_FALSE(w.TxtWater(Row::PAlkalinity).Visible());
  EXPECT_TRUE(w.TxtWater(Row::Carbonate).Visible());
  EXPECT_EQ(w.Label3(9).Caption(), "CO3");
  EXPECT_EQ(w.Label3(10).Caption(), "HCO3");
  Type(Row::Carbonate, "60");
  Type(Row::Bicarbonate, "122");
  Leave();
  // 60 / 30 = 2 meq/l carbonate and 122 / 61 = 2 meq/l bicarbonate. From these p = 2 / 2 = 1 and m
  // = 2 + 2 = 4. The anion total counts m alone, so it is 4.00 and not 5.00.
  EXPECT_EQ(Value(Row::PAlkalinity), "1.00");
  EXPECT_EQ(Value(Row::MAlkalinity), "4");
  EXPECT_EQ(Value(Row::TotalAnions), "4.00");
  // Back to p- and m-alkalinity.
  w.Check1.UserClick();
  EXPECT_TRUE(w.TxtWater(Row::MAlkalinity).Visible());
  EXPECT_FALSE(w.TxtWater(Row::Bicarbonate).Visible());
  EXPECT_EQ(w.TxtWater(Row::Bicarbonate).Text(), "");
  EXPECT_EQ(w.Label3(9).Caption(), "p-alkalinity");
  EXPECT_EQ(w.Label3(10).Caption(), "m-alkalinity");
  EXPECT_TRUE(w.OptUnit(Unit::Meq).Value());
}

TEST_F(FeedWaterWindow, TotalsHardnessAndFma) {
  Open();
  const struct {
    int Row;
    const char* Text;
  } entries[] = {{Row::Calcium, "2"},  {Row::Magnesium, "1"}, {Row::Sodium, "3"},
                 {Row::Chloride, "2"}, {Row::Sulfate, "1"},   {Row::MAlkalinity, "3"}};
  // Typing into the next box leaves the one before it, which converts that row. The last box has
  // no successor and needs Leave.
  for (const auto& e : entries) Type(e.Row, e.Text);
  Leave();
  EXPECT_EQ(Value(Row::TotalCations), "6.00");
  EXPECT_EQ(Value(Row::TotalAnions), "6.00");
  // Hardness is calcium + magnesium = 3, and FMA is chloride + sulfate = 3. Nitrate and other
  // anions would count in FMA too, as the 0.5 below shows.
  EXPECT_EQ(Value(Row::TotalHardness), "3.00");
  EXPECT_EQ(Value(Row::Fma), "3.00");
  Enter(Row::OtherAnions, Unit::Meq, "0.5");
  EXPECT_EQ(Value(Row::Fma), "3.50");
  EXPECT_EQ(Value(Row::TotalAnions), "6.50");
  Enter(Row::Sodium, Unit::Meq, "8");
  // 2 + 1 + 8 = 11 is shown with one decimal; 1,503 below has none but gets the thousands
  // separator.
  EXPECT_EQ(Value(Row::TotalCations), "11.0");
  Enter(Row::Sodium, Unit::Meq, "1500");
  EXPECT_EQ(Value(Row::TotalCations), "1,503");
}

TEST_F(FeedWaterWindow, AnalysisOfZerosLeavesTotalsEmpty) {
  Open();
  Enter(Row::Calcium, Unit::Meq, "0");
  Enter(Row::Chloride, Unit::Meq, "0");
  for (int row : {Row::TotalCations, Row::TotalAnions, Row::TotalHardness, Row::Fma}) EXPECT_EQ(Value(row), "");
}

TEST_F(FeedWaterWindow, TemperatureCompanions) {
  Open();
  // The temperature and organics boxes stand on the second page, which is hidden after loading.
  // The tests show it directly and so skip the checks behind Next.
  w.Frame2.SetVisible(true);
  Type(Box::TempC, "20");
  // Silica is typed only to take the focus away, since the companion box is filled on leaving. 20
  // °C x 1.8 + 32 = 68 °F.
  Type(Box::Silica, "1");
  EXPECT_EQ(w.TxtWater(Box::TempF).Text(), "68");
  Type(Box::TempF, "77");
  Type(Box::Silica, "1");
  EXPECT_EQ(w.TxtWater(Box::TempC).Text(), "25");
  Type(Box::TempC, "0");
  Type(Box::Silica, "1");
  // A temperature of 0 has no companion value, so the °F box keeps its 77.
  EXPECT_EQ(w.TxtWater(Box::TempF).Text(), "77");
  EXPECT_EQ(w.TxtWater(Box::TempC).Text(), "0");
}

TEST_F(FeedWaterWindow, OrganicsCompanions) {
  Open();
  w.Frame2.SetVisible(true);
  Type(Box::OrganicsKmno4, "10");
  Type(Box::Silica, "1");
  // 10 / 4 = 2.50, and the way back below is 5 x 4 = 20.0.
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "2.50");
  Type(Box::OrganicsO2, "5");
  Type(Box::Silica, "1");
  EXPECT_EQ(w.TxtWater(Box::OrganicsKmno4).Text(), "20.0");
}

TEST_F(FeedWaterWindow, OrganicsAsTocInUsUnits) {
  UseUsUnits();
  Open();
  w.Frame2.SetVisible(true);
  Type(Box::OrganicsKmno4, "10");
  Type(Box::Silica, "1");
  // US units divide by 4.8 in place of 4: 10 / 4.8 = 2.08.
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "2.08");
}

TEST_F(FeedWaterWindow, BoronRemovalConvertsNoOrganics) {
  state.RunState.ProcessCode = 15;
  Open();
  w.Frame2.SetVisible(true);
  Type(Box::OrganicsKmno4, "10");
  Type(Box::Silica, "1");
  // The box stays empty where the same 10 gives 2.50 in the other metric test.
  EXPECT_EQ(w.TxtWater(Box::OrganicsO2).Text(), "");
  EXPECT_TRUE(w.CmdContinue.Default());
}

TEST_F(FeedWaterWindow, FreeCo2FromPhAndAlkalinity) {
  Open();
  Enter(Row::MAlkalinity, Unit::Meq, "2");
  w.Frame2.SetVisible(true);
  Type(Box::Ph, "7.3");
  EXPECT_TRUE(w.CmdEval.Enabled());
  w.CmdEval.UserClick();
  // P-alkalinity is left empty and counts as 0; with some of it present the estimate would be 0.
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "10.0");
  Type(Box::Ph, "");
  EXPECT_TRUE(w.CmdEval.Enabled());  // never disabled again
}

TEST_F(FeedWaterWindow, ClearAllAndUnlock) {
  UseUsUnits();
  Open();
  EXPECT_TRUE(w.OptUnit(Unit::PpmCaCO3).Value());
  Enter(Row::Calcium, Unit::PpmCaCO3, "100");
  w.LocK_UniTs();
  EXPECT_FALSE(w.OptUnit(Unit::Meq).Enabled());
  w.Frame6.SetVisible(true);
  bool menuEnabled = false;
  services.OnMenuEnabled = [&](std::string_view name, bool on) {
    if (name == "Mnu_Default") menuEnabled = on;
  };
  w.CmdClear.UserClick();
  EXPECT_TRUE(menuEnabled);
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "");
  // The labels end empty, not at the "0" that an edit of the box leaves.
  EXPECT_EQ(Value(Row::Calcium), "");
  EXPECT_EQ(Digit(Row::Calcium), "");
  EXPECT_EQ(Value(Row::TotalCations), "");
  EXPECT_FALSE(w.Frame6.Visible());
  // Clearing selects grains in US units, although the window loads with ppm as CaCO3.
  EXPECT_TRUE(w.OptUnit(Unit::Grains).Value());
  for (int k = 0; k < Unit::Count; ++k) EXPECT_TRUE(w.OptUnit(k).Enabled());
  EXPECT_EQ(w.ActiveControl(), &w.Text4);
  // Clearing has already freed the units, so they are locked again to test the unlock button by
  // itself.
  w.LocK_UniTs();
  w.CmdUnlock.UserClick();
  EXPECT_TRUE(w.OptUnit(Unit::Meq).Enabled());
}

TEST_F(FeedWaterWindow, DefaultFillWithoutAWater) {
  Open();
  w.OptUnit(Unit::GermanDegree).UserClick();
  w.Check1.UserClick();
  w.CmdBulb.UserClick();
  EXPECT_TRUE(w.OptUnit(Unit::Meq).Value());
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_EQ(w.DefaultFillInProgress, core::FlagFalse);
  for (int k = 0; k < Unit::Count; ++k) EXPECT_TRUE(w.OptUnit(k).Enabled());
  EXPECT_TRUE(w.PicBulb.Visible());
  EXPECT_FALSE(water.DefaultWaterList().Loaded());
  // An ordinary entry must still convert after a fill that brought no water.
  Enter(Row::Calcium, Unit::Meq, "1");
  EXPECT_EQ(Value(Row::Calcium), "1.00");
}

TEST_F(FeedWaterWindow, DefaultFillTakesTheWaterOfTheFile) {
  test::WriteFileBytes(folder / "Lake.dfo", "Lake\r\nEurope\r\n");
  // The hook takes the place of reading the water and writes value labels only. The fill itself
  // must copy them into the entry boxes, set the unit digits and compute the totals.
  water.Hooks().EnterDefoWater = [&] {
    w.LblWater(Row::Calcium).SetCaption("2.00");
    w.LblWater(Row::Chloride).SetCaption("1.50");
    w.Text4.SetText("Lake");
  };
  Open();
  // The script is set before the click because a modal list holds up the click until it closes.
  backend.WhenModal("Frm_DefWaTerList", [&] {
    auto& list = water.DefaultWaterList();
    list.List1.UserSelect(1);
    list.CmdOk.UserClick();
  });
  w.PicBulb.UserClick();
  EXPECT_EQ(water.Main().FileDefaultName, "Lake.dfo");
  EXPECT_EQ(water.Main().DeFaultStep, 1);
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "2.00");
  EXPECT_EQ(Digit(Row::Calcium), "0");
  // A row without a value gets no unit digit.
  EXPECT_EQ(Digit(Row::Magnesium), "");
  EXPECT_EQ(Value(Row::Calcium), "2.00");
  EXPECT_EQ(Value(Row::TotalCations), "2.00");
  EXPECT_EQ(Value(Row::TotalAnions), "1.50");
  EXPECT_FALSE(w.PicBulb.Visible());
  // After a fill the units are locked except the working unit, in which the copied values stand.
  EXPECT_FALSE(w.OptUnit(Unit::FrenchDegree).Enabled());
  EXPECT_TRUE(w.OptUnit(Unit::Meq).Enabled());
  EXPECT_FALSE(water.DefaultWaterList().Loaded());
}

TEST_F(FeedWaterWindow, OnlyTheProgramClosesTheWindow) {
  Open();
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.IsShown());
  state.RunState.ProgramUnload = core::FlagTrue;
  EXPECT_TRUE(w.Unload());
}

TEST_F(FeedWaterWindow, DefaultWaterEditAndChangeWaterShowCancel) {
  // The flag is set before opening, because the buttons and the caption are checked straight after
  // loading.
  water.Main().ChanGeDeFault = core::FlagTrue;
  Open();
  EXPECT_FALSE(w.CmdBack.Enabled());
  EXPECT_TRUE(w.CmdCancel.Visible());
  EXPECT_FALSE(w.CmdUnlock.Enabled());
  EXPECT_EQ(w.Label1.Caption(), "Default water name");
  bool closed = false;
  services.OnCloseProject = [&] { closed = true; };
  w.CmdCancel.UserClick();
  EXPECT_TRUE(closed);
}

TEST_F(FeedWaterWindow, BackToTheFirstPageOrTheReferenceWindow) {
  int shown = 0;
  StandInStep(shell::form::frm_ProjReFerenCe, [&] { ++shown; });
  Open();
  // The second page is set up by hand: both frames and the default button. The first Back only
  // turns the page; the second hides the window and opens the step before it.
  w.Frame2.SetVisible(true);
  w.Frame7.SetVisible(false);
  w.CmdContinue.SetDefault(true);
  w.CmdBack.UserClick();
  EXPECT_TRUE(w.Frame7.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_TRUE(w.CmdNext.Default());
  EXPECT_EQ(shown, 0);
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(shown, 1);
}

TEST_F(FeedWaterWindow, HelpLabelOnlyWithTheHelpMenu) {
  bool helpEnabled = false;
  services.HelpEnabled = [&] { return helpEnabled; };
  Open();
  w.LblF1.UserClick();
  EXPECT_TRUE(backend.HelpTopics().empty());
  // The help state is asked at the click, so switching it on after loading takes effect.
  helpEnabled = true;
  w.LblF1.UserClick();
  ASSERT_EQ(backend.HelpTopics().size(), 1u);
  EXPECT_EQ(backend.HelpTopics()[0], 7);
}

}  // namespace
}  // namespace plz::water
