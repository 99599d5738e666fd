/*
 * Drives the arsenic and perchlorate design window through its controls: cells are filled,
 * Continue is pressed and the results are read back as caption text. A write to a result box such
 * as the contact time starts a new run at once, so the order of writes and reads matters. Answers
 * to message and input boxes are set up before the click that raises the box. Tests that reopen
 * the window unload it first, with the ProgramUnload flag raised just for that step.
 */
#include <map>
#include <string>
#include <vector>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/SpecialFixture.h"

namespace plz::input {
namespace {

using core::design_type::Evaluation;
using core::design_type::NewPlant;
using core::process::ArsenicRemoval;
using core::process::PerchlorateRemoval;

// Shared helpers for the tests below. The reference to the window stays in use across Unload and a
// later Open, so one test can run several projects.
class AsPerchloTest : public SpecialFixture {
 protected:
  Frm_AsPerchlo& w = special.AsPerchlo();

  // The project's process, design type and units are set before Show, because the window lays
  // itself out for them when it opens.
  void Open(std::int16_t process, std::int16_t designType, bool metric) {
    Project(process, designType, metric);
    w.Show();
  }
  // Writes the captions directly, past the floating editor, so the checks made on leaving a cell
  // do not run. Use TypeCell where those checks matter.
  void Fill(const std::map<int, std::string>& cells) {
    for (const auto& [cell, text] : cells) w.LblVal(cell).SetCaption(text);
  }
  // Types into a cell through the floating editor, then moves the focus on (Validate runs).
  void TypeCell(int cell, const std::string& text) {
    // The click brings the editor to this cell; without it the text would go to whichever cell the
    // editor was on.
    w.LblVal(cell).UserClick();
    w.TxtFeed.SetText(text);
    w.CmdBack.SetFocus();
  }
  std::string Calc(int i) { return w.LblCalc(i).Caption(); }
  // The list grows over the whole test, which is why tests with several steps look at its last
  // entry or at the part added since a noted size.
  std::vector<int> Messages() { return test::MessageNumbers(backend); }
};

// The worked arsenic example: a new plant sized for a contact time of 2.5 minutes.
struct ArsenicCase {
  bool metric;
  // Flow, hours a day and days a week are the texts for cells 15, 16 and 17; the flow is in m3/h
  // or gpm.
  const char* flow;
  const char* hours;
  const char* days;
  // Ticks the unit box before the contact time is entered, so the treated volume is given in
  // acre-feet instead of thousand gallons.
  bool acreFeet;
  // Keyed by LblCalc index. Result cells left out of the map are not checked.
  std::map<int, std::string> expected;
};

class ArsenicDesign : public AsPerchloTest, public ::testing::WithParamInterface<ArsenicCase> {};

TEST_P(ArsenicDesign, ReproducesTheWorkedExample) {
  const ArsenicCase& c = GetParam();
  Open(ArsenicRemoval, NewPlant, c.metric);
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, c.flow}, {16, c.hours}, {17, c.days}, {27, "15"}});
  w.CmdContinue.UserClick();
  ASSERT_TRUE(w.FrResult.Visible());
  EXPECT_EQ(w.Caption(), "Arsenic removal design results");
  if (c.acreFeet) w.ChkThgals.UserClick();
  // This write runs the design again with 2.5 minutes, so the expected cells have to be read after
  // it.
  w.TxtCalc(0).SetText("2.5");
  for (const auto& [cell, text] : c.expected) EXPECT_EQ(Calc(cell), text) << "LblCalc(" << cell << ")";
  EXPECT_TRUE(Messages().empty());
}

// In US units 220 gpm x 2.5 min = 550 gallons, or 73.53 ft3 at 7.48 gallons each. 17,407 bed
// volumes of 550 gallons make 9,574 thousand gallons, which is 29 acre-feet in the last case. In
// the metric case 42,356 m3 at 50 x 20 = 1,000 m3 a day last 42 days, or 0.12 year.
INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, ArsenicDesign,
    ::testing::Values(ArsenicCase{true,
                                  "50",
                                  "20",
                                  "5",
                                  false,
                                  {{3, "2,085"},
                                   {8, "10.6"},
                                   {4, "20,308"},
                                   {5, "42,356"},
                                   {6, "42"},
                                   {7, "0.12"},
                                   {9, "16,003"},
                                   {10, "17,900"},
                                   {11, "37,333"},
                                   {12, "51"},
                                   {13, "0.14"},
                                   {14, "37,818"},
                                   {15, "78,875"},
                                   {16, "79"},
                                   {17, "0.22"}}},
                      ArsenicCase{false, "220", "24", "7", false, {{3, "73.53"}, {4, "17,407"}, {5, "9,574"}}},
                      ArsenicCase{false, "220", "24", "7", true, {{3, "73.53"}, {4, "17,407"}, {5, "29"}}}));

TEST_F(AsPerchloTest, ContactTimesFromThreeMinutesEnterAsTwoMinutes) {
  Open(ArsenicRemoval, NewPlant, true);
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, "50"}, {16, "24"}, {17, "7"}});
  w.CmdContinue.UserClick();
  // Returns the bed volumes as soon as the run is done, since the next contact time overwrites the
  // cell.
  auto bedVolumes = [&](const char* ebct) {
    w.TxtCalc(0).SetText(ebct);
    return Calc(4);
  };
  const std::string at299 = bedVolumes("2.99");
  const std::string at3 = bedVolumes("3");
  EXPECT_NE(at299, at3);            // 179.4 s against 120 s
  EXPECT_EQ(at3, bedVolumes("5"));  // every longer time enters as 120 s
  EXPECT_EQ(at3, bedVolumes("2"));  // 120 s again
}

TEST_F(AsPerchloTest, ExistingArsenicBedGetsItsContactTimeWithoutANestedRun) {
  Open(ArsenicRemoval, Evaluation, true);
  // Cell 22 holds the resin volume: 500 litres at 10 m3/h give 0.5 / 10 x 60 = 3 minutes, the
  // contact time expected below.
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, "10"}, {16, "24"}, {17, "7"}, {20, "450"}, {22, "500"}});
  w.CmdContinue.UserClick();
  EXPECT_TRUE(w.FrResult.Visible());
  EXPECT_EQ(w.TxtCalc(0).Text(), "3");
  // For a bed in place the time follows from volume and flow, so the box is locked against typing.
  EXPECT_TRUE(w.TxtCalc(0).Locked());
  EXPECT_EQ(Calc(3), "500");
  EXPECT_EQ(Calc(0), "450");  // the vessel in place is not resized
}

TEST_F(AsPerchloTest, RetrofitArsenicDesignKeepsItsVolumesThroughItsOwnContactTimeWrite) {
  // A design type with no treatment of its own takes the existing-plant branch; its write of
  // the contact time must not start a second run that turns the volume into litres twice.
  Open(ArsenicRemoval, core::design_type::Retrofit, true);
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, "10"}, {16, "24"}, {17, "7"}, {22, "500"}});
  w.CmdContinue.UserClick();
  // An edit of the other result box must leave the derived time and the volume in litres as they
  // were.
  w.TxtCalc(1).SetText("8.5");
  EXPECT_EQ(w.TxtCalc(0).Text(), "3");
  EXPECT_EQ(Calc(3), "500");
}

// The perchlorate worked example: change-out time lengthened to the 35 BV/h limit.
struct PerchlorateCase {
  bool metric;
  // Selected in the list before Continue, and expected again at the end of the capacity caption.
  const char* resin;
  const char* flow;
  std::map<int, std::string> results;
  // The change-out time expected in cell 19 after the run, not an input as the days of ArsenicCase
  // are.
  const char* days;
};

class PerchlorateDesign : public AsPerchloTest, public ::testing::WithParamInterface<PerchlorateCase> {};

TEST_P(PerchlorateDesign, ReproducesTheWorkedExample) {
  const PerchlorateCase& c = GetParam();
  Open(PerchlorateRemoval, NewPlant, c.metric);
  // Cell 19 is left unfilled, so the time found there afterwards is the window's own. Only 15
  // degrees Celsius is given; 15 x 1.8 + 32 = 59 must appear in cell 28.
  Fill({{11, "48"}, {10, "62"}, {9, "35.5"}, {24, "61"}, {12, "0.1"}, {15, c.flow}, {27, "15"}});
  w.Combo1.SetText(c.resin);
  w.CmdContinue.UserClick();
  ASSERT_TRUE(w.FrResult.Visible());
  EXPECT_EQ(w.TxtCalc(0).Text(), "10");
  EXPECT_EQ(w.LblVal(19).Caption(), c.days);
  EXPECT_EQ(w.LblVal(28).Caption(), "59");
  for (const auto& [cell, text] : c.results) EXPECT_EQ(Calc(cell), text) << "LblCalc(" << cell << ")";
  EXPECT_EQ(w.LblCalc(6).BackColor(), ui::Rgb(255, 192, 192));  // lengthened beyond 185 days
  EXPECT_EQ(w.LblInput(31).Caption(), std::string("Capacity of ") + c.resin);
  EXPECT_TRUE(Messages().empty());
}

// In the first case 100 m3/h x 24 x 254 days = 609,600 m3, which is 212,552 volumes of a 2,868
// litre bed. That bed sees 100 / 2.868 = 34.9 volumes an hour, just under the limit. The days
// follow the capacity in cell 20, about 11.9 for each unit: 21.3 gives 254 and 51.5 gives 613.
INSTANTIATE_TEST_SUITE_P(
    GradesAndUnits, PerchlorateDesign,
    ::testing::Values(
        PerchlorateCase{true,
                        "Tarvon NG-0",
                        "100",
                        {{20, "21.3"}, {3, "2,868"}, {5, "609,600"}, {4, "212,552"}, {6, "254"}, {7, "0.70"}},
                        "254"},
        PerchlorateCase{true, "Tarvon NS-4", "100", {{20, "27.5"}, {6, "328"}}, "328"},
        PerchlorateCase{true, "Tarvon PX-2", "100", {{20, "51.5"}, {6, "613"}}, "613"},
        // 440.5 gpm: 60 x 253 x 24 / 1000 thousand gallons; 212,525 bed volumes of 101.0 ft3.
        PerchlorateCase{false,
                        "Tarvon NG-0",
                        "440.5",
                        {{20, "21.3"}, {3, "101.0"}, {5, "160,483"}, {4, "212,525"}, {6, "253"}, {7, "0.69"}},
                        "253"}));

TEST_F(AsPerchloTest, ShortEnoughChangeOutTimeStaysAndShowsWhite) {
  Open(PerchlorateRemoval, NewPlant, true);
  // Here cell 19 brings a change-out time of its own. It is kept, so the result row stays white
  // instead of turning pink.
  Fill({{11, "48"}, {10, "62"}, {9, "35.5"}, {24, "61"}, {12, "0.1"}, {15, "100"}, {27, "15"}, {19, "300"}});
  w.CmdContinue.UserClick();
  EXPECT_EQ(w.LblVal(19).Caption(), "300");
  EXPECT_EQ(w.LblCalc(6).BackColor(), ui::Rgb(255, 255, 255));
  // An edit of the end point starts again from the time remembered at Continue.
  w.TxtCalc(0).SetText("20");
  EXPECT_EQ(w.LblVal(19).Caption(), "300");
}

TEST_F(AsPerchloTest, ExistingPerchlorateBedGetsItsDaysAndKeepsItsVessel) {
  Open(PerchlorateRemoval, Evaluation, true);
  // For an evaluation the example values also fill the rows of the existing vessel, so nothing
  // else has to be entered before Continue.
  w.PicBulb.UserClick();
  w.CmdContinue.UserClick();
  ASSERT_TRUE(w.FrResult.Visible());
  // The 700 mm vessel has an area of 0.7 x 0.7 x 3.1416 / 4 = 0.385 m2, in which 429 litres stand
  // about 1,114 mm high.
  EXPECT_EQ(w.LblVal(21).Caption(), "0.385");
  EXPECT_EQ(w.LblVal(29).Caption(), "39.0");
  EXPECT_EQ(w.LblVal(23).Caption(), "1,114");
  EXPECT_EQ(w.LblVal(19).Caption(), "361");
  EXPECT_EQ(Calc(3), "429");
  EXPECT_EQ(Calc(0), "700");
  EXPECT_FALSE(Calc(19).empty());
}

TEST_F(AsPerchloTest, NonPositiveInputsStopThePerchlorateDesignWithAMessage) {
  Open(PerchlorateRemoval, NewPlant, true);
  Fill({{11, "48"}, {10, "62"}, {9, "35.5"}, {24, "61"}, {12, "0"}, {15, "100"}, {27, "15"}});
  Answer();
  w.CmdContinue.UserClick();
  EXPECT_EQ(Messages(), std::vector<int>({core::Msg::InputNotAccepted}));
  // The run stops before any result is written, so the volume cell is still empty.
  EXPECT_EQ(Calc(3), "");
  Answer();
  w.LblVal(12).SetCaption("0.1");
  w.LblVal(19).SetCaption("0");
  // Both the cell and the remembered time must be zero, because an edit of a result box starts
  // again from the time remembered at Continue.
  w.BedChangeDays = 0;
  w.TxtCalc(1).SetText("9");
  EXPECT_EQ(Messages().back(), core::Msg::InputNotAccepted);
}

TEST_F(AsPerchloTest, TooLowCapacityAsksAndNoEndsTheWindowThere) {
  Open(PerchlorateRemoval, NewPlant, true);
  Fill({{11, "48000"}, {10, "62"}, {9, "35.5"}, {24, "61"}, {12, "400"}, {15, "100"}, {27, "15"}});
  // Yes accepts the low capacity and goes on to the results; No, further down, closes the window.
  Answer(ui::mb::Yes);
  w.CmdContinue.UserClick();
  EXPECT_EQ(Messages(), std::vector<int>({core::Msg::PerchlorateCapacityTooLow}));
  EXPECT_TRUE(w.FrResult.Visible());
  // Each run asks again; No closes the window, which the rest of Continue leaves closed.
  w.CmdBack.UserClick();
  Answer(ui::mb::No);
  w.CmdContinue.UserClick();
  EXPECT_FALSE(w.Loaded());
  // The flag must be down again after the close, or it would still be raised for whatever is
  // closed next.
  EXPECT_EQ(state.RunState.ProgramUnload, core::FlagFalse);
}

TEST_F(AsPerchloTest, TypedDiameterIsRoundedWidenedOnlyWhenNeededAndRaisesTheLimit) {
  Open(ArsenicRemoval, NewPlant, true);
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, "5"}, {16, "24"}, {17, "7"}});
  w.CmdContinue.UserClick();
  w.TxtCalc(0).SetText("2.5");
  // The typed 1234 mm becomes 1200, and 1.2 x 1.2 x 3.1416 / 4 gives the area of 1.13 m2 checked
  // below.
  backend.AnswerInputBox("1234");
  w.LblCalc(0).UserClick();
  EXPECT_EQ(Calc(0), "1200");
  EXPECT_EQ(Calc(1), "1.13");
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSba), 150);
  // Any other result cell forgets the typed diameter without a run.
  w.LblCalc(3).UserClick();
  // Zero means that no diameter has been typed; the vessel already sized keeps its 1200 mm.
  EXPECT_EQ(w.CustomDiameter, 0);
  EXPECT_EQ(Calc(0), "1200");
}

TEST_F(AsPerchloTest, UsDiameterEntryConvertsBetweenFeetAndInches) {
  Open(ArsenicRemoval, NewPlant, false);
  Fill({{0, "7.5"}, {1, "0.05"}, {2, "12"}, {15, "3"}, {16, "24"}, {17, "7"}});
  w.CmdContinue.UserClick();
  w.TxtCalc(0).SetText("2.5");
  ASSERT_FALSE(Calc(0).empty());
  // Cell 0 takes feet and cell 21 inches, so 2.5 ft must show as 30.00 inches.
  backend.AnswerInputBox("2.5");
  w.LblCalc(0).UserClick();
  EXPECT_EQ(Calc(21), "30.00");
  // The limit of 150 is stored converted, about 21.45. The factor is a float widened to double; a
  // plain 0.143 would differ in the last digits and fail this exact comparison.
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSba), 150 * static_cast<double>(0.143f));
  // Shown by hand so that the inch row can be clicked; after the 9 inch entry it has to stay
  // visible.
  w.LblCalc(21).SetVisible(true);
  backend.AnswerInputBox("9");
  w.LblCalc(21).UserClick();
  EXPECT_EQ(Calc(0), "0.75");  // 9 inches, sized as typed
  EXPECT_EQ(Calc(21), "9");    // the inch row of a vessel below 1 ft
  EXPECT_TRUE(w.LblCalc(21).Visible());
  backend.AnswerInputBox("abc");
  // Two boxes follow the click: the input box, answered with the text, and then the message that
  // it is not a number.
  Answer();
  w.LblCalc(0).UserClick();
  EXPECT_EQ(Messages().back(), core::Msg::InvalidNumber);
}

TEST_F(AsPerchloTest, ContinueReportsTheFirstMissingCell) {
  struct Case {
    std::int16_t process;
    bool metric;
    std::map<int, std::string> cells;
    // The cell the editor must be moved to, being the first one missing in the window's order of
    // checks.
    int reported;
  };
  const std::map<int, std::string> arsenic = {{0, "7.5"}, {1, "0.05"}, {2, "9"}, {15, "5"}, {16, "8"}, {17, "7"}};
  const std::map<int, std::string> perchlorate = {{9, "41"},  {10, "12"},  {11, "18"}, {12, "0.075"},
                                                  {15, "15"}, {24, "175"}, {27, "15"}};
  // The map is taken by value, so the complete sets stay whole for the next case.
  auto without = [](std::map<int, std::string> cells, std::initializer_list<int> gone) {
    for (int g : gone) cells.erase(g);
    return cells;
  };
  // With both 16 and 17 missing, 16 is reported. A missing temperature is reported at cell 27 in
  // metric units but at 28, the Fahrenheit cell, in US units.
  const Case cases[] = {
      {ArsenicRemoval, true, without(arsenic, {0}), 0},
      {ArsenicRemoval, true, without(arsenic, {17}), 17},
      {ArsenicRemoval, true, without(arsenic, {16, 17}), 16},
      {ArsenicRemoval, true, without(arsenic, {16}), 16},
      {PerchlorateRemoval, true, without(perchlorate, {27}), 27},
      {PerchlorateRemoval, false, without(perchlorate, {27}), 28},
      {PerchlorateRemoval, true, without(perchlorate, {24}), 24},
  };
  for (const Case& c : cases) {
    // The flag is raised only around Unload. Without the reload, cells filled by the previous case
    // would stay and hide the gap this case tests.
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(c.process, NewPlant, c.metric);
    Fill(c.cells);
    Answer();
    w.CmdContinue.UserClick();
    EXPECT_EQ(Messages().back(), core::Msg::InputNotAccepted);
    EXPECT_FALSE(w.FrResult.Visible());
    // The floating editor lies over the cell being edited, so equal positions show which cell was
    // reported.
    EXPECT_EQ(w.TxtFeed.Left(), w.LblVal(c.reported).Left()) << c.reported;
    EXPECT_EQ(w.TxtFeed.Top(), w.LblVal(c.reported).Top()) << c.reported;
  }
}

TEST_F(AsPerchloTest, PerchlorateTemperaturesAreCompletedAtContinue) {
  struct Case {
    const char* celsius;
    const char* fahrenheit;
    const char* celsiusAfter;
    const char* fahrenheitAfter;
  };
  // The missing scale is worked out from the other: (59 - 32) / 1.8 = 15. When both are given
  // Celsius wins, so 20 replaces 59 by 20 x 1.8 + 32 = 68.
  for (const Case& c : {Case{"15", "", "15", "59"}, Case{"", "59", "15", "59"}, Case{"20", "59", "20", "68"}}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(PerchlorateRemoval, NewPlant, true);
    Fill({{9, "41"},
          {10, "12"},
          {11, "18"},
          {12, "0.075"},
          {15, "15"},
          {24, "175"},
          {27, c.celsius},
          {28, c.fahrenheit}});
    w.CmdContinue.UserClick();
    EXPECT_EQ(w.LblVal(27).Caption(), c.celsiusAfter);
    EXPECT_EQ(w.LblVal(28).Caption(), c.fahrenheitAfter);
  }
}

TEST_F(AsPerchloTest, EditorChecksHoursAndDaysWhenLeft) {
  Open(ArsenicRemoval, NewPlant, true);
  struct Case {
    int cell;
    const char* text;
    std::vector<int> messages;
  };
  // Hours are accepted from 1 to 24, and 8 days exceed a week. Text that is no number gives two
  // messages in the hours cell, as it also fails the range check, but one in cell 2, which has no
  // such check here.
  const Case cases[] = {
      {16, "0", {core::Msg::InputNotAccepted}},
      {16, "25", {core::Msg::InputNotAccepted}},
      {16, "24", {}},
      {16, "1", {}},
      {17, "8", {core::Msg::InputNotAccepted}},
      {16, "abc", {core::Msg::InvalidNumber, core::Msg::InputNotAccepted}},
      {2, "abc", {core::Msg::InvalidNumber}},
  };
  for (const Case& c : cases) {
    // Noted before typing, so that only the messages of this case are compared.
    const std::size_t before = Messages().size();
    for (std::size_t k = 0; k < c.messages.size(); ++k) Answer();
    TypeCell(c.cell, c.text);
    const std::vector<int> all = Messages();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.messages) << c.text;
    EXPECT_EQ(w.LblVal(c.cell).Caption(), c.text);  // the text stays in its cell
    // A refused entry keeps the focus in the editor; an accepted one lets it move on.
    EXPECT_EQ(w.ActiveControl() == &w.TxtFeed, !c.messages.empty()) << c.text;
    // Emptied so that the focus can leave the editor before the next case, even after a refused
    // entry.
    w.TxtFeed.SetText("");
    w.CmdBack.SetFocus();
  }
}

TEST_F(AsPerchloTest, ExistingVesselGeometryInBothUnitSystems) {
  struct Case {
    bool metric;
    std::map<int, std::string> entered;
    std::map<int, std::string> expected;
  };
  // A 2 ft vessel is 24 inches wide with an area of 3.142 ft2; 12 gpm over it is 3.82 and 8 ft3 in
  // it stand 2.55 ft high. The second case goes the other way, from 30 inches to 2.50 ft. In the
  // last case no volume is given, so the height stays empty.
  const Case cases[] = {
      {false, {{20, "2"}, {15, "12"}, {22, "8"}}, {{30, "24"}, {21, "3.142"}, {29, "3.82"}, {23, "2.55"}}},
      {false, {{30, "30"}}, {{20, "2.50"}}},
      {true, {{20, "450"}, {15, "5"}, {22, "235"}}, {{21, "0.159"}, {29, "31.4"}, {23, "1,478"}}},
      {true, {{20, "450"}, {15, "5"}}, {{21, "0.159"}, {29, "31.4"}, {23, ""}}},
  };
  for (const Case& c : cases) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Open(ArsenicRemoval, Evaluation, c.metric);
    Fill(c.entered);
    // Called directly, without Continue, so just the vessel rows are worked out.
    w.CalcExistingVessel();
    for (const auto& [cell, text] : c.expected) EXPECT_EQ(w.LblVal(cell).Caption(), text) << cell;
  }
  EXPECT_EQ(Calc(3), "");  // without a volume the result frame is left alone
}

TEST_F(AsPerchloTest, ExampleValuesLandInTheCellsAndTheEditor) {
  Open(ArsenicRemoval, NewPlant, true);
  w.PicBulb.UserClick();
  EXPECT_EQ(w.LblVal(0).Caption(), "7.5");
  // The editor covers cell 0, so it must take the example value too, or it would show the old text
  // on top of it.
  EXPECT_EQ(w.TxtFeed.Text(), "7.5");
  EXPECT_EQ(w.LblVal(15).Caption(), "5");
  EXPECT_EQ(w.LblVal(20).Caption(), "");  // existing-plant rows only for an evaluation
}

TEST_F(AsPerchloTest, ResultsContinueAsksToCloseAndTheTitleBarCannotClose) {
  Open(ArsenicRemoval, NewPlant, true);
  w.PicBulb.UserClick();
  w.CmdContinue.UserClick();
  ASSERT_TRUE(w.FrResult.Visible());
  // Closing by the title bar is refused without a question; the way out is Continue with Yes.
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.Loaded());
  Answer(ui::mb::No);
  w.CmdContinue.UserClick();
  EXPECT_TRUE(w.FrResult.Visible());
  Answer(ui::mb::Yes);
  w.CmdContinue.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(state.RunState.ProgramUnload, core::FlagFalse);
}

TEST_F(AsPerchloTest, ThgalsCaptionsSwitchBackAndForth) {
  Open(ArsenicRemoval, NewPlant, false);
  EXPECT_EQ(w.LblUnit(18).Caption(), "Th.gals");
  w.ChkThgals.UserClick();
  EXPECT_EQ(w.LblUnit(18).Caption(), "acre-ft");
  EXPECT_EQ(w.LblUnit(29).Caption(), "acre-ft");
  w.ChkThgals.UserClick();
  // The second click must bring back every unit label of a treated volume, not just the two looked
  // at above.
  for (int i : {11, 18, 24, 29}) EXPECT_EQ(w.LblUnit(i).Caption(), "Th.gals") << i;
}

}  // namespace
}  // namespace plz::input
