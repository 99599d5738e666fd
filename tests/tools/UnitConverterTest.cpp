/*
 * Drives the unit converter window as a user would and compares the captions it shows with literal
 * texts. A test opens the window, picks a quantity from the list, types into one of six rows and
 * reads the rows back; Text1, Label1 and Label2 share the row number as entry box, unit and value.
 * Two kinds of value captions occur: fixed reference captions while the boxes are empty, and
 * formatted results once a box has been converted. Settings in state are changed before the window
 * opens.
 */
#include "ToolsFixture.h"
#include "tools/converter/Frm_UnitConverTer.h"

namespace plz::tools {
namespace {

using Rows = std::vector<std::string>;

// The window object outlives its closing: f stays bound to it, so a test can ask Loaded() after a
// close and open it again.
class UnitConverterTest : public ToolsFixture {
 protected:
  Frm_UnitConverTer& f = tools.UnitConverter();

  void Open() { tools.ShowUnitConverter(); }
  // Looks the quantity up by its text, so the tests do not depend on the order of the list. FAIL()
  // returns from this helper only; the calling test goes on with the quantity chosen before.
  void Pick(const std::string& quantity) {
    for (int i = 0; i < f.List1.ListCount(); ++i) {
      if (f.List1.List(i) == quantity) {
        f.List1.UserSelect(i);
        return;
      }
    }
    FAIL() << "no list item " << quantity;
  }
  void Type(int row, const std::string& text) { f.Text1(row).UserType(text); }
  // The value captions of rows 0 .. n-1.
  Rows Values(int n = 6) const {
    Rows v;
    for (int i = 0; i < n; ++i) v.push_back(f.Label2(i).Caption());
    return v;
  }
  Rows Units(int n) const {
    Rows v;
    for (int i = 0; i < n; ++i) v.push_back(f.Label1(i).Caption());
    return v;
  }
  // One flag per row stands for the box and both labels, since the labels are compared with the
  // box on the way. EXPECT is used because ASSERT cannot return from a function with a result.
  std::vector<bool> Visible() const {
    std::vector<bool> v;
    for (int i = 0; i < 6; ++i) {
      const bool shown = f.Text1(i).Visible();
      EXPECT_EQ(f.Label1(i).Visible(), shown) << i;
      EXPECT_EQ(f.Label2(i).Visible(), shown) << i;
      v.push_back(shown);
    }
    return v;
  }
};

// The reference captions are not in the format of converted values: row 2 opens as "1.0" and row 4
// as "2.41909", while typing 1 into row 2 gives "1.000" and "2.419". Row 5 is hidden, so five rows
// are read.
TEST_F(UnitConverterTest, OpensOnAbsoluteViscosityInItsReferenceDisplay) {
  Open();
  EXPECT_EQ(f.Caption(), "PLENZO Tool - Unit Converter");
  EXPECT_EQ(f.ScaleWidth(), 6510);
  EXPECT_EQ(f.ScaleHeight(), 5250);
  EXPECT_EQ(f.List1.ListCount(), 15);
  EXPECT_EQ(f.List1.ListIndex(), 0);
  EXPECT_EQ(f.List1.Text(), "Absolute Viscosity");
  EXPECT_EQ(Values(5), (Rows{"0.001", "6.71969e-4", "1.0", "0.01", "2.41909"}));
  EXPECT_EQ(Units(5), (Rows{"Pa s", "lb/ft s", "cP", "Poise = g/cm s", "lb/ft h"}));
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_FALSE(f.Line1.Visible());
  EXPECT_FALSE(f.Line4.Visible());
  EXPECT_EQ(f.SetUpDone, 1);
  EXPECT_EQ(f.Label4.Caption(), "Enter value here");
  EXPECT_EQ(f.Label5.Caption(), "Converted values are displayed below");
  EXPECT_EQ(f.Label3.Caption(), "Unit type");
}

// The format follows the size of the result. Area 2 in row 0 gives 2 x 10.764 = "21.528" with
// three decimals, 2 x 1,550.003 = "3,100" grouped without decimals, and 2,000,000 as "2.000e+6".
// Small results such as "6.944e-3" turn scientific too, and 0 reads "0.000e+0".
TEST_F(UnitConverterTest, TypingConvertsIntoTheOtherUnits) {
  const struct {
    const char* Quantity;
    int Row;
    const char* Text;
    Rows Shown;
  } cases[] = {
      {"Area", 0, "2", {"2.000", "21.528", "20,000", "2.000e+6", "3,100"}},
      {"Area", 4, "1", {"6.452e-4", "6.944e-3", "6.452", "645.160", "1.000"}},
      {"Area", 0, "0.092903", {"0.093", "1.000", "929.030", "92,903", "144.000"}},
      {"Volume", 0, "1", {"1.000", "35.315", "1,000", "1.000e+6", "264.173", "219.969"}},
      {"Volume", 4, "1", {"3.785e-3", "0.134", "3.785", "3,785", "1.000", "0.833"}},
      {"Pressure", 2, "0", {"0.000e+0", "0.000e+0", "0.000e+0", "0.000e+0", "0.000e+0", "0.000e+0"}},
      {"Ion Concentration", 3, "1", {"0.357", "17.857", "1.786", "1.000", "1.043"}},
      {"Length", 5, "1", {"0.025", "0.083", "2.540", "25.400", "2.540e+8", "1.000"}},
      {"Absolute Viscosity", 2, "1", {"1.000e-3", "6.720e-4", "1.000", "0.010", "2.419"}},
      {"Volume Flow Rate", 5, "1", {"0.272", "1.198", "0.076", "4.533", "0.020", "1.000"}},
      {"Volume Flow Rate", 0, "10", {"10.000", "44.050", "2.778", "166.667", "0.734", "36.760"}},
      {"Linear Flow Rate", 1, "1", {"2.440", "1.000", "0.824", "6.777e-4"}},
      {"Density", 3, "1", {"119.826", "7.481", "0.120", "1.000"}},
      {"Concentration", 5, "1", {"120.000", "120,000", "1.200e+8", "7,000", "7.482", "1.000"}},
      {"Mass", 2, "1", {"1.000e-3", "2.205e-3", "1.000", "1.000e-6", "0.035", "1.102e-6"}},
      {"Mass", 5, "1", {"907.185", "2,000", "907,185", "0.907", "32,000", "1.000"}},
      {"Organics concentration", 2, "1", {"0.752", "3.000", "1.000"}},
  };
  Open();
  for (const auto& c : cases) {
    Pick(c.Quantity);
    Type(c.Row, c.Text);
    // Only as many rows are compared as the case lists; a sixth row is left out where five are
    // given.
    EXPECT_EQ(Values(static_cast<int>(c.Shown.size())), c.Shown) << c.Quantity << " row " << c.Row;
    EXPECT_EQ(f.Text1(c.Row).Text(), c.Text);
  }
}

// The typed row shows its number plainly and the others are rounded by rules that depend on the
// typed row: row 3 reads "179" for 5000 / 28 from row 4, but "228.83" for 5000 / 21.85 from row 5.
// The entry -5 is replaced by 1 before it is converted.
TEST_F(UnitConverterTest, ExchangeCapacityFormatsItsOwnValues) {
  const struct {
    int Row;
    const char* Text;
    const char* BoxAfter;
    Rows Shown;
  } cases[] = {
      {0, "1", "1", {"1", "1,000", "50.00", "5,000", "28.00", "21.85"}},
      {1, "2", "2", {"0.00", "2", "0.10", "10", "0.06", "0.04"}},
      {4, "-5", "1", {"0.04", "36", "1.79", "179", "1", "0.78"}},
      {5, "1", "1", {"0.05", "46", "2.29", "228.83", "1.28", "1"}},
      {3, "abc", "abc", {"", "", "", "", "", ""}},
  };
  Open();
  for (const auto& c : cases) {
    Pick("Ion Exchange Capacity");
    Type(c.Row, c.Text);
    EXPECT_EQ(Values(), c.Shown) << "row " << c.Row;
    EXPECT_EQ(f.Text1(c.Row).Text(), c.BoxAfter);
  }
}

// The converted cell has one decimal: (212 - 32) / 1.8 = "100.0". One figure that is too long
// turns both cells scientific: 999999 in row 0 gives 1800030.2 in row 1, so row 0 reads "1.000e+6"
// as well. The same entry in row 1 gives 555537.2, which still fits.
TEST_F(UnitConverterTest, TemperatureByItsOffsets) {
  const struct {
    int Row;
    const char* Text;
    Rows Shown;
  } cases[] = {
      {0, "-40", {"-40", "-40.0"}},
      {1, "212", {"100.0", "212"}},
      {1, "98.6", {"37.0", "98.6"}},
      {0, "1000", {"1000", "1832.0"}},
      {0, "0.00001", {"1E-05", "32.0"}},
      // Figures longer than the cells: both cells in one scientific form.
      {0, "9999999999999999999999999", {"1.000e+25", "1.800e+25"}},
      {1, "-2000000", {"-1.111e+6", "-2.000e+6"}},
      {0, "999999", {"1.000e+6", "1.800e+6"}},
      {1, "999999", {"555537.2", "999999"}},
  };
  Open();
  for (const auto& c : cases) {
    Pick("Temperature");
    Type(c.Row, c.Text);
    EXPECT_EQ(Values(2), c.Shown) << c.Text;
    EXPECT_EQ(f.Text1(c.Row).Text(), c.Text);  // no replacement of a negative value
  }
}

// The replacement is written into the box itself, and the rows then show the conversion of 1, not
// of the amount without its sign.
TEST_F(UnitConverterTest, NegativeEntryBecomesOne) {
  Open();
  Pick("Pressure");
  Type(4, "-3");
  EXPECT_EQ(f.Text1(4).Text(), "1");
  EXPECT_EQ(Values(), (Rows{"100,000", "14.504", "100.000", "0.987", "1.000", "750.062"}));
  Pick("Specific Flow");
  Type(0, "-7");
  EXPECT_EQ(f.Text1(0).Text(), "1");
  EXPECT_EQ(Values(3), (Rows{"1.000", "0.125", "0.104"}));
}

// "1,5" is refused because the decimal separator is a point here, and 400 nines exceed the range
// of a double. Label5 carries the message and gets its usual caption back with the next entry that
// can be converted.
TEST_F(UnitConverterTest, TextThatIsNoNumberConvertsToNothingAndSaysSo) {
  Open();
  const std::string texts[] = {"abc", "Nothing", "1,5", "NaN", std::string(400, '9')};
  for (const std::string& text : texts) {
    Pick("Area");
    Type(1, text);
    EXPECT_EQ(Values(), (Rows{"", "", "", "", "", ""})) << text;
    EXPECT_EQ(f.Label5.Caption(), "Not a number that can be converted") << text;
    EXPECT_EQ(f.Text1(1).Text(), text);
  }
  // The decimal separator alone stands for 0, as a number on its way.
  Pick("Area");
  Type(1, ".");
  EXPECT_EQ(Values(), (Rows{"0.000e+0", "0.000e+0", "0.000e+0", "0.000e+0", "0.000e+0", ""}));
  EXPECT_EQ(f.Label5.Caption(), "Converted values are displayed below");
}

// Rows 0 to 2 and rows 3 to 5 are separate groups. Typing 8 into row 1 converts the first group
// only; the second is merely reformatted, "6.25" becoming "6.250". Typing 2 into row 5 then gives
// 2 / 6.25 = 0.320 in row 3 and leaves the first group alone.
TEST_F(UnitConverterTest, SpecificFlowConvertsOneGroupOnly) {
  Open();
  Pick("Specific Flow");
  EXPECT_TRUE(f.Line1.Visible());
  EXPECT_TRUE(f.Line2.Visible());
  EXPECT_TRUE(f.Line3.Visible());
  EXPECT_TRUE(f.Line4.Visible());
  EXPECT_EQ(Values(), (Rows{"1.0", "0.125", "0.104", "1.0", "7.463", "6.25"}));
  Type(1, "8");
  EXPECT_EQ(Values(), (Rows{"64.160", "8.000", "6.669", "1.000", "7.463", "6.250"}));
  Type(3, "1");
  EXPECT_EQ(Values(), (Rows{"64.160", "8.000", "6.669", "1.000", "7.463", "6.250"}));
  Type(5, "2");
  EXPECT_EQ(Values(), (Rows{"64.160", "8.000", "6.669", "0.320", "2.388", "2.000"}));
  Pick("Volume");
  EXPECT_FALSE(f.Line1.Visible());
  EXPECT_FALSE(f.Line2.Visible());
}

// Backspace removes the only character of the box that still has the focus. With no text left in
// the boxes the reference captions return, "1,550.003" instead of a converted "3,100".
TEST_F(UnitConverterTest, EmptyingTheLastBoxReturnsToTheReferenceDisplay) {
  Open();
  Pick("Area");
  Type(0, "2");
  EXPECT_EQ(f.Label2(4).Caption(), "3,100");
  f.UserKey(ui::key::Back);
  EXPECT_EQ(f.Text1(0).Text(), "");
  EXPECT_EQ(Values(), (Rows{"1", "10.764", "10,000", "1,000,000", "1,550.003", ""}));
}

// The first click leaves all boxes empty, so the reference captions return: "264.172", where a
// typed 1 shows "264.173".
TEST_F(UnitConverterTest, ClickingABoxEmptiesTheOthers) {
  Open();
  Pick("Volume");
  Type(0, "2");
  f.Text1(1).UserClick();
  EXPECT_EQ(f.Text1(0).Text(), "");
  EXPECT_EQ(f.ActiveControl(), &f.Text1(1));
  EXPECT_EQ(Values(), (Rows{"1", "35.315", "1,000", "1,000,000", "264.172", "219.969"}));

  // With text in the clicked box the emptied boxes convert 0.
  Type(1, "1");
  f.Text1(2).SetText("5");
  f.Text1(1).UserClick();
  EXPECT_EQ(f.Text1(2).Text(), "");
  EXPECT_EQ(f.Text1(1).Text(), "1");
  EXPECT_EQ(f.Text1(1).SelLength(), 1);
  // The row of the clicked box reads zero too, although its box still holds 1.
  EXPECT_EQ(Values(), Rows(6, "0.000e+0"));
}

// Temperature uses two rows. Row 2 keeps "dm3 or liter" from Volume, so captions say something
// about the current quantity only in visible rows.
TEST_F(UnitConverterTest, ChoosingAnotherQuantityEmptiesTheBoxes) {
  Open();
  Pick("Volume");
  Type(2, "12");
  Pick("Temperature");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Text1(i).Text(), "") << i;
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(Values(2), (Rows{"0.00", "32.0"}));
  EXPECT_EQ(Units(2), (Rows{"°C", "°F"}));
  // Captions of hidden rows are not touched.
  EXPECT_EQ(f.Label1(2).Caption(), "dm3 or liter");
}

// Row 5 is hidden under Absolute Viscosity. Its text is not converted, but the reference captions
// pass through the formatter, "0.001" becoming "1.000e-3".
TEST_F(UnitConverterTest, AChangeOfAHiddenRowOnlyReformats) {
  Open();
  f.Text1(5).SetText("3");
  EXPECT_EQ(Values(), (Rows{"1.000e-3", "6.720e-4", "1.000", "0.010", "2.419", ""}));

  // Under Temperature nothing is written at all.
  Pick("Temperature");
  Type(0, "20");
  f.Text1(3).SetText("7");
  EXPECT_EQ(Values(2), (Rows{"20", "68.0"}));
}

// 0.0099999 is below 0.01 and so becomes scientific, rounded to "1.000e-2". The second pass reads
// that caption as exactly 0.01, which is no longer below the limit, and writes "0.010".
TEST_F(UnitConverterTest, AReformattedValueIsFormattedAgainFromItsRoundedText) {
  Open();
  Pick("Area");
  Type(0, "0.0099999");
  EXPECT_EQ(f.Label2(0).Caption(), "1.000e-2");
  f.Text1(5).SetText("x");  // a hidden row: only the display pass runs
  EXPECT_EQ(f.Label2(0).Caption(), "0.010");
}

// A double ends near 1.8E308. 1E306 x 1,000 and 1E308 x 1.8 + 32 lie beyond it, while 1E305 x
// 1,000 = 1E308 still fits. The entry itself is a valid number, so Label5 keeps its usual caption.
TEST_F(UnitConverterTest, AResultBeyondAnyNumberReadsTooLarge) {
  Open();
  // No row keeps the result of the figure typed before.
  Pick("Ion Exchange Capacity");
  f.Text1(0).SetText("1E306");
  EXPECT_EQ(f.Label2(0).Caption(), "1E+306");
  EXPECT_EQ(f.Label2(1).Caption(), "too large");
  EXPECT_EQ(f.Label2(3).Caption(), "too large");

  Pick("Temperature");
  f.Text1(0).SetText("1E308");
  EXPECT_EQ(Values(2), (Rows{"1E+308", "too large"}));

  // The rows that fit are formatted as always.
  Pick("Concentration");
  f.Text1(0).SetText("1E305");
  EXPECT_EQ(Values(), (Rows{"1.000e+305", "1.000e+308", "too large", "5.842e+306", "6.240e+303", "8.345e+302"}));
  EXPECT_EQ(f.Label5.Caption(), "Converted values are displayed below");
}

// The converted figures equal those of the metric case in the typing test: the unit system changes
// the captions, not the conversion.
TEST_F(UnitConverterTest, OrganicsCaptionsInUsUnits) {
  state.UnitSystem.Metric = core::FlagFalse;
  Open();
  Pick("Organics concentration");
  EXPECT_EQ(Units(3), (Rows{"ppm as O2", "ppm as KMnO4", "TOC ppm as C"}));
  EXPECT_EQ(Values(3), (Rows{"1", "4.00", "1.33"}));
  Type(2, "1");
  EXPECT_EQ(Values(3), (Rows{"0.752", "3.000", "1.000"}));
}

// Both separators change places. "5.000" is five thousand, 0.5 x 10,000, and "775,002" is 0.5 x
// 1,550.003 with three decimals.
TEST_F(UnitConverterTest, DecimalCommaOfTheProgram) {
  state.RunState.DecimalSeparator = ',';
  Open();
  Pick("Area");
  EXPECT_EQ(f.Label2(4).Caption(), "1.550,003");
  Type(0, "0,5");
  EXPECT_EQ(Values(), (Rows{"0,500", "5,382", "5.000", "500.000", "775,002", ""}));
}

// The window is not modal, so the second call meets it still open with Mass chosen and a figure
// typed. List, boxes and captions must all start over.
TEST_F(UnitConverterTest, OpensAfreshEachTime) {
  Open();
  Pick("Mass");
  Type(1, "4");
  Open();
  EXPECT_EQ(f.List1.Text(), "Absolute Viscosity");
  EXPECT_EQ(f.Text1(1).Text(), "");
  EXPECT_EQ(Values(5), (Rows{"0.001", "6.71969e-4", "1.0", "0.01", "2.41909"}));
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(f.IsModal());
}

// The window has its own way out, and Escape from any of its boxes takes it.
TEST_F(UnitConverterTest, ClosesWithItsButtonOrEscape) {
  Open();
  ASSERT_TRUE(f.IsShown());
  EXPECT_TRUE(f.CmdClose.Visible());
  EXPECT_TRUE(f.CmdClose.Cancel());
  f.CmdClose.UserClick();
  EXPECT_FALSE(f.Loaded());
  Open();
  Pick("Temperature");
  Type(0, "20");
  f.Text1(0).SetFocus();
  f.UserKey(ui::key::Escape);
  EXPECT_FALSE(f.Loaded());
  // Opening again after Escape shows that the closed window can be loaded anew and does not return
  // with Temperature chosen.
  Open();
  EXPECT_EQ(f.List1.Text(), "Absolute Viscosity");
}

TEST_F(UnitConverterTest, EntryBoxSelectsItsTextOnFocus) {
  Open();
  f.Text1(0).SetText("123");
  f.Text1(0).SetSelStart(1);
  f.Text1(0).SetSelLength(0);
  // Box 1 takes the focus first, so that the return to box 0 is a real change of focus; the
  // selection was reduced to a bare caret before.
  f.Text1(1).SetFocus();
  f.Text1(0).SetFocus();
  EXPECT_EQ(f.Text1(0).SelStart(), 0);
  EXPECT_EQ(f.Text1(0).SelLength(), 3);
}

}  // namespace
}  // namespace plz::tools
