/*
 * Tests how the treated-water window looks and reacts for the different processes, before Next is
 * pressed, together with its calculation rules, the anion warning dialog and the outlet-quality
 * pop-up. The state is set before the window opens, because captions, visible rows and locked
 * boxes are chosen from it. Typing goes through UserType where the reaction to an engineer
 * matters; conversions that run on leaving a box need the focus to move. The later tests read
 * stored flags and the snapshot to see what the windows leave behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "water/TreatedWaterFixture.h"
#include "water/TreatedWaterRules.h"

namespace plz::water {
namespace {

namespace W = core::StoWarn;

// The second argument is the anion layout: 1 has a correlation of its own, so 1000 µg/l of sodium
// gives 5.28 and not 10.71. Sodium and conductivity have to be above 0, otherwise there is no
// result. The CO2 formula takes a logarithm, so for 0 and below it gives 0 instead.
TEST(TreatedWaterRules, CorrelationsOfSodiumAndConductivity) {
  EXPECT_NEAR(*ConductivityFromSodium(1000, 2), 10.71, 0.005);
  EXPECT_NEAR(*ConductivityFromSodium(1000, 1), 5.28, 0.005);
  EXPECT_NEAR(*SodiumFromConductivity(1.0, 3), 95.38, 0.005);
  EXPECT_FALSE(ConductivityFromSodium(0, 2));
  EXPECT_FALSE(SodiumFromConductivity(-1, 1));
  EXPECT_NEAR(Co2ConductivityOf(10), 3.60, 0.005);
  EXPECT_EQ(Co2ConductivityOf(0), 0);
  EXPECT_EQ(Co2ConductivityOf(-3), 0);
}

// Steps go on until the end point is clear of the leakage: from 0.3, four steps give 0.365 and the
// fifth 0.383. Zero or a negative value would not grow by multiplying, so it becomes 1.25 times
// the leakage, 0.25 for 0.2. With no leakage the result is 0, and the raising still ends.
TEST(TreatedWaterRules, EndPointHardnessIsRaisedInFivePerCentSteps) {
  EXPECT_NEAR(RaiseEndPointHardness(0.3, 0.3), 0.3 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05, 1e-15);
  EXPECT_EQ(RaiseEndPointHardness(0.5, 0.3), 0.5);
  EXPECT_EQ(RaiseEndPointHardness(0, 0.2), 0.25);
  EXPECT_EQ(RaiseEndPointHardness(-1, 0.2), 0.25);
  EXPECT_EQ(RaiseEndPointHardness(0, 0), 0);
}

using WindowTest = TreatedWaterFixture;

// Process 2 turns the first two rows into hardness and leaves the last two to the feed silica.
// Unlocking makes no sense here, so its button is off.
TEST_F(WindowTest, SofteningShowsHardnessRowsAndTheRoundedFeedSilica) {
  state.RunState.ProcessCode = 2;
  Feed(12.6);
  Open();
  EXPECT_EQ(T1(2), "13");
  EXPECT_EQ(T1(3), "13");
  EXPECT_EQ(w.Label2(0).Caption(), "Hardness leakage (plateau)");
  EXPECT_EQ(w.Label2(1).Caption(), "Maximum hardness at end-point");
  EXPECT_EQ(w.units(0).Caption(), " meq/l");
  EXPECT_EQ(w.Label1.Caption(), "Please, enter the required quality for the treated water");
  EXPECT_FALSE(w.Label3.Visible());
  EXPECT_FALSE(w.CmdUnlock.Enabled());
  // Typing changes nothing else in a softening project.
  w.Text1(0).UserType("0.5");
  EXPECT_EQ(w.Text2(0).Text(), "");
  EXPECT_EQ(w.Text3(0).Text(), "");
}

// The end-point rows sit in borderless frames that leave the requirement frame's border whole,
// each box where the rows above have theirs.
TEST_F(WindowTest, TheEndPointRowsLeaveTheFramesBorderWhole) {
  state.RunState.ProcessCode = 1;
  Open();
  constexpr int kBorder = 30;  // two pixels of border
  for (ui::Frame* row : {&w.Frame10, &w.Frame9}) {
    SCOPED_TRACE(row->Name());
    EXPECT_GE(row->Left(), kBorder);
    EXPECT_LE(row->Left() + row->Width(), w.Frame1.Width() - kBorder);
  }
  // A control inside a frame is placed relative to that frame, so the frame's own left edge is
  // added before comparing with the rows that lie directly in the requirement frame.
  EXPECT_EQ(w.Frame10.Left() + w.Text1(1).Left(), w.Text1(0).Left());
  EXPECT_EQ(w.Frame9.Left() + w.Text2(3).Left(), w.Text2(2).Left());
  EXPECT_EQ(w.Frame10.Left() + w.Text3(1).Left(), w.Text3(0).Left());
}

// Both default bulbs show the bulb: the polishing page's is not a blank box.
TEST_F(WindowTest, BothPagesShowTheirBulb) {
  state.RunState.ProcessCode = 1;
  const std::string bulb = (state.RunState.StartFolder / "bulb.bmp").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // window looks for it. Two bytes are enough, since only the path is compared.
  std::ofstream(bulb) << "BM";
  Open();
  EXPECT_EQ(w.PicBulb1.Picture(), bulb);
  EXPECT_EQ(w.PicBulb2.Picture(), bulb);
}

// Process 5 shows the hardness rows too, in ppm CaCO3 instead of meq/l.
TEST_F(WindowTest, SofteningUnitsInUsUnits) {
  UseUsUnits();
  state.RunState.ProcessCode = 5;
  Open();
  EXPECT_EQ(w.units(1).Caption(), " ppm CaCO3");
}

// The limit 0.05 itself still offers the option and 0.051 no longer does. The end-point rows in
// Frame9 and Frame10 are hidden for this process, and Frame8 stays hidden as long as the state is
// not unlocked.
TEST_F(WindowTest, CondensatePolishingOffersBreakthroughDesignOnlyForLowSilica) {
  state.RunState.ProcessCode = 6;
  for (auto [silica, shown] : {std::pair{"0.05", true}, {"0.051", false}}) {
    SCOPED_TRACE(silica);
    condensateSilica = silica;
    Open();
    EXPECT_EQ(w.Check2.Visible(), shown);
    EXPECT_FALSE(w.Frame9.Visible());
    EXPECT_FALSE(w.Frame10.Visible());
    EXPECT_FALSE(w.Frame8.Visible());
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// Design type 2 offers the option. It must start unticked, because a ticked box empties the
// requirements at the next press.
TEST_F(WindowTest, PredictionOptionOnlyForExistingPlantEvaluation) {
  for (auto [type, shown] : {std::pair{1, false}, {2, true}}) {
    state.RunState.DesignType = static_cast<std::int16_t>(type);
    Open();
    EXPECT_EQ(w.Check1.Visible(), shown);
    EXPECT_EQ(w.Check1.Value(), 0);
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// For this process the window asks for the water entering the polisher, so its title, the sodium
// heading and the extra frame change and an end-point row goes away.
TEST_F(WindowTest, DiWaterPolishingShape) {
  state.RunState.ProcessCode = 9;
  Open();
  EXPECT_EQ(w.Caption(), "Feed water quality to polisher");
  EXPECT_EQ(w.Label2(4).Caption(), "Average NaOH leak as Na");
  EXPECT_TRUE(w.Frame3.Visible());
  EXPECT_FALSE(w.Frame9.Visible());
  EXPECT_TRUE(w.CmdUnlock.Enabled());
}

// Typed is what the rows hold when the window is hidden, Expected what they hold once it is opened
// again.
struct ActivationCase {
  const char* Name;
  std::int16_t AnionLayout, CationRegen;
  const char* Typed[4];
  const char* Expected[4];
};

TEST_F(WindowTest, ActivationCorrectsTheRequirementsEnteredEarlier) {
  const ActivationCase cases[] = {
      {"counter-current WBA-SBA", 3, 1, {"4", "6", "0.02", "0.4"}, {"2", "4", "0.02", "0.4"}},
      {"silica equal to the feed is emptied", 3, 1, {"1", "2", "0.5", "0.6"}, {"1", "2", "", ""}},
      {"co-current end point at 1.5 times the average", 3, 5, {"2", "2.5", "0.1", "0.2"}, {"2", "3", "0.1", "0.2"}},
      {"co-current without an average", 3, 5, {"", "2.5", "0.1", "0.2"}, {"", "2.5", "0.1", "0.2"}},
      {"WBA alone keeps the feed silica", 1, 1, {"5", "8", "0.01", "0.02"}, {"5", "8", "0.5", "0.5"}},
      {"no anion stage", 0, 1, {"5", "8", "0.6", "0.7"}, {"5", "8", "0.6", "0.7"}},
  };
  Feed(0.5);
  for (const ActivationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    state.PlantConfig.AnionLayout = c.AnionLayout;
    state.PlantConfig.CationRegenSys = c.CationRegen;
    Open();
    Require(c.Typed[0], c.Typed[1], c.Typed[2], c.Typed[3]);
    // Hiding keeps the window loaded with its texts, so the second Open only activates it, and
    // that is where the corrections are made.
    w.Hide();
    Open();
    for (int row = 0; row < 4; ++row) EXPECT_EQ(T1(row), c.Expected[row]) << "row " << row;
  }
}

// Text1 holds conductivity or silica in mg/l, Text2 the same row in µg/l and Text3 sodium in mg/l.
// Typing 1 gives 95 µg/l of sodium and 0.095 mg/l, and the two filled boxes lock so that only one
// figure leads.
TEST_F(WindowTest, TypingInOneUnitFillsAndLocksTheOthersUntilTheBoxIsLeft) {
  Open();
  w.Text1(0).UserType("1");
  EXPECT_EQ(w.Text2(0).Text(), "95");
  EXPECT_EQ(w.Text3(0).Text(), "0.095");
  EXPECT_FALSE(w.Text2(0).Enabled());
  EXPECT_FALSE(w.Text3(0).Enabled());
  w.Text1(2).UserType("0.02");
  // Typing in another row moved the focus, which released the boxes locked before.
  EXPECT_TRUE(w.Text2(0).Enabled());
  EXPECT_EQ(w.Text2(2).Text(), "20");
  w.Text2(1).UserType("1000");
  EXPECT_EQ(T1(1), "10.71");
  EXPECT_EQ(w.Text3(1).Text(), "1.00");
  // Any of the three boxes can lead: 0.5 mg/l gives 500 µg/l and from that the conductivity 5.32.
  // Silica needs no correlation, just the factor 1000.
  w.Text3(0).UserType("0.5");
  EXPECT_EQ(T1(0), "5.32");
  EXPECT_EQ(w.Text2(0).Text(), "500");
  w.Text2(3).UserType("50");
  EXPECT_EQ(T1(3), "0.050");
}

// The same 1000 µg/l gives 10.71 for the other layout, so the box and the rule must read the same
// layout code.
TEST_F(WindowTest, WeakBaseAnionAloneHasItsOwnCorrelation) {
  state.PlantConfig.AnionLayout = 1;
  Open();
  w.Text2(0).UserType("1000");
  EXPECT_EQ(T1(0), "5.28");
  EXPECT_EQ(w.Text3(0).Text(), "1.00");
}

// An empty box has no sodium to convert. The conductivity found last, about 0.01, is written back,
// while the mg/l box is emptied along with it.
TEST_F(WindowTest, ClearingTheSodiumBoxWritesTheLastConductivity) {
  Open();
  w.Text2(0).UserType("1");
  w.Text2(0).SetText("");
  EXPECT_NEAR(w.LastConductivity, 0.01, 0.0001);
  EXPECT_EQ(T1(0), "0.01");
  EXPECT_EQ(w.Text3(0).Text(), "");
}

TEST_F(WindowTest, UnlockEnablesTheOtherUnitsAgain) {
  Open();
  w.Text1(0).UserType("2");
  ASSERT_FALSE(w.Text2(0).Enabled());
  w.CmdUnlock.UserClick();
  EXPECT_TRUE(w.Text2(0).Enabled());
  EXPECT_TRUE(w.Text3(0).Enabled());

  // In process 3 the other units are locked from the start and the button that would release them
  // is off. The window is unloaded first, so that it is set up again for the new process.
  state.RunState.ProcessCode = 3;
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  Open();
  EXPECT_FALSE(w.CmdUnlock.Enabled());
  EXPECT_FALSE(w.Text2(0).Enabled());
  EXPECT_FALSE(w.Text3(1).Enabled());
}

// Organics are converted when the box is left, not while typing, so the focus moves before the
// twin is read. In metric units 8 becomes 8 / 4 = 2.00, in US units 8 / 4.8 = 1.67.
TEST_F(WindowTest, OrganicsPairInBothUnitSystems) {
  state.RunState.ProcessCode = 9;
  Open();
  w.Text4(0).UserType("8");
  w.Text4(1).SetFocus();
  EXPECT_EQ(w.Text4(1).Text(), "2.00");
  // No number: refused where it is typed, and the twin keeps its figure.
  w.Text4(1).UserType("x");
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  // The refused text holds the focus, so SetFocus reports false. The answer is queued after the
  // typing, because the message comes only now.
  EXPECT_FALSE(w.Text4(0).SetFocus());
  EXPECT_EQ(w.Text4(1).Text(), "x");
  EXPECT_EQ(w.Text4(0).Text(), "8");
  // A valid number has to replace the "x" before the box can be left again.
  w.Text4(1).UserType("2");
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  UseUsUnits();
  Open();
  w.Text4(0).UserType("8");
  w.Text4(1).SetFocus();
  EXPECT_EQ(w.Text4(1).Text(), "1.67");
}

// Ticking the option stores the flag, opens the condensate boxes and empties the total flow, which
// is unknown until the condensate flow is given. Unticking clears and locks those boxes, and the
// total is the feed of 100 alone again.
TEST_F(WindowTest, CondensateOptionSwitchesTheCondensateBoxes) {
  state.PlantConfig.PolishLayout = 2;
  Open();
  w.Frame2.SetVisible(true);
  w.Text5(0).SetText("100");
  w.ChkCondToDI.UserClick();
  EXPECT_EQ(stores.ReadWarnFlag(W::CondensateToDi), 1);
  EXPECT_TRUE(w.Text5(9).Enabled());
  EXPECT_TRUE(w.Frame5.Enabled());
  EXPECT_EQ(T5(4), "");
  w.Text5(9).SetText("50");
  w.ChkCondToDI.UserClick();
  EXPECT_EQ(stores.ReadWarnFlag(W::CondensateToDi), 0);
  EXPECT_EQ(T5(9), "");
  EXPECT_FALSE(w.Text5(9).Enabled());
  EXPECT_FALSE(w.Label5(8).Enabled());
  EXPECT_EQ(T5(4), "100");
}

// Temperatures are completed in the other unit when their box is left: 20 °C gives 68 °F, and 176
// °F gives 80 °C.
TEST_F(WindowTest, PolishingBoxesConvertTemperaturesAndMixTheFeed) {
  state.RunState.ProcessCode = 9;
  Open();
  w.Frame2.SetVisible(true);
  w.ChkCondToDI.UserClick();
  w.Text5(0).UserType("100");
  w.Text5(1).UserType("20");
  w.Text5(9).SetFocus();
  EXPECT_EQ(T5(2), "68");
  w.Text5(9).UserType("50");
  w.Text5(12).UserType("176");
  w.Text5(10).SetFocus();
  EXPECT_EQ(T5(11), "80");
  // (100 x 20 + 50 x 80) / 150 = 40 °C, worked out as soon as both flows and both temperatures are
  // known.
  EXPECT_EQ(T5(5), "40");
  EXPECT_EQ(T5(6), "104");
  EXPECT_EQ(T5(17), "140");
  EXPECT_EQ(T5(4), "150");
  w.Text5(12).UserType("50");
  w.Text5(10).SetFocus();
  EXPECT_EQ(T5(11), "10");
}

// A cation exchanger does not take up silica, so the outlet figure is that of the line and its box
// is locked.
TEST_F(WindowTest, CationPolisherTakesTheLineSilica) {
  state.PlantConfig.PolishLayout = 4;
  Open();
  w.Text1(2).SetText("0.03");
  w.Frame2.SetVisible(true);
  w.SetUpPolishingFields();
  EXPECT_EQ(T5(8), "0.03");
  EXPECT_FALSE(w.Text5(8).Enabled());
}

// Flows change to gpm and a concentration to ppm; conductivity keeps its unit in both systems.
TEST_F(WindowTest, PolishingPageUnitsInUsUnits) {
  UseUsUnits();
  state.PlantConfig.PolishLayout = 2;
  Open();
  w.SetUpPolishingFields();
  EXPECT_EQ(w.Label6(0).Caption(), "gpm");
  EXPECT_EQ(w.Label6(8).Caption(), "gpm");
  EXPECT_EQ(w.Label6(14).Caption(), "ppm");
  EXPECT_EQ(w.Label6(11).Caption(), "µS/cm at 25°C");
}

// The window can be left through its own buttons only, so the wizard does not lose its place.
TEST_F(WindowTest, TheWindowResistsTheCloseBox) {
  Open();
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.IsShown());
}

// ---- The anion warning dialog and the outlet-quality pop-up ----

class WarnAnionsTest : public TreatedWaterFixture {
 protected:
  // The brine wash decision compares these two cells: the highest load allowed with a wash and the
  // load the SBA actually gets.
  void Fill(const char* maxWithWash, const char* actualSba) {
    d.Label18(7).SetCaption(maxWithWash);
    d.Label18(2).SetCaption(actualSba);
  }
  Frm_WarnAnions& d = treated.WarnAnions();
};

// Refusing the wash is the starting choice, and the limit with a wash stays hidden until it is
// accepted.
TEST_F(WarnAnionsTest, LoadsWithTheBrineWashRefused) {
  d.Load();
  EXPECT_TRUE(d.Option1(1).Value());
  EXPECT_FALSE(d.Label18(7).Visible());
  EXPECT_EQ(d.Height(), 5650);
  EXPECT_EQ(d.Label19(0).Caption(), "g/l KMnO4");
}

// One decimal in every cell; the loads over their limits (the WBA's, the SBA's, the silica) in
// red on yellow, the others as designed.
TEST_F(WarnAnionsTest, FiguresWithOneDecimalAndTheLoadsOverTheirLimitsMarked) {
  d.Load();
  // Taken before the figures are put in, while no cell is marked yet.
  const ui::Colour normal = d.Label18(1).BackColor();
  std::array<bool, 8> empty{};
  // Cell 6 has a value in the list below but must stay blank: the flag wins over the figure.
  empty[6] = true;
  std::array<bool, 8> over{};
  over[0] = true;
  over[4] = true;
  d.PutFigures({12.345, 10, 0.26, 4, 1.06, 3.1, 2.5, 6}, empty, over);
  const char* texts[] = {"12.3", "10.0", "0.3", "4.0", "1.1", "3.1", "", "6.0"};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.Label18(k).Caption(), texts[k]);
    const bool marked = k == 0 || k == 4;
    EXPECT_EQ(d.Label18(k).BackColor(), marked ? ui::Rgb(255, 255, 0) : normal);
    if (marked) EXPECT_EQ(d.Label18(k).ForeColor(), ui::Rgb(255, 0, 0));
  }
}

// A running design's warning: the window shows its figures and case, answers with the button
// pressed and is gone again afterwards.
TEST_F(WarnAnionsTest, AskShowsTheWarningModallyAndAnswersWithTheButtonPressed) {
  // Ack is 0 for Yes and -1 for No. A null title means that the title is not checked.
  struct Case {
    const char* Name;
    std::int16_t Kind;
    bool Yes;
    std::int16_t Ack;
    const char* Title;
  };
  const Case cases[] = {
      {"organic load, corrected", 1, true, 0, nullptr},
      {"organic load, kept", 1, false, -1, nullptr},
      {"silica load, kept", 2, false, -1, "High silica load !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    design::AnionWarning warning;
    warning.Kind = c.Kind;
    warning.Cells = {12.345, 10, 0.26, 4, 1.06, 3.1, 2.5, 6};
    warning.Empty[6] = true;
    warning.HighlightLoad = true;
    // If the dialog never opened, the checks inside the handler would be skipped unnoticed; this
    // flag proves that they ran.
    bool shown = false;
    // Ask returns only after a button is pressed, so the handler must be in place before the call.
    backend.WhenModal("Frm_WarnAnions", [&] {
      shown = true;
      EXPECT_EQ(d.Label18(0).Caption(), "12.3");
      EXPECT_EQ(d.Label18(6).Caption(), "");
      // HighlightLoad marks the cell of the actual SBA load for both kinds of warning.
      EXPECT_EQ(d.Label18(2).BackColor(), ui::Rgb(255, 255, 0));
      EXPECT_EQ(d.Frame1.Visible(), c.Kind == 1);
      if (c.Title != nullptr) EXPECT_EQ(d.Label13.Caption(), c.Title);
      if (c.Yes) {
        d.CmdYes.UserClick();
      } else {
        d.CmdNo.UserClick();
      }
    });
    EXPECT_EQ(d.Ask(warning), c.Ack);
    EXPECT_TRUE(shown);
    // The next warning then loads a new dialog and cannot show figures left from this one.
    EXPECT_FALSE(d.Loaded());
  }
}

// The organic cells change to TOC; the unit of cell 4 does not, as it is not an organic load.
TEST_F(WarnAnionsTest, UsUnitsShowOrganicsAsToc) {
  UseUsUnits();
  d.Load();
  for (int k : {0, 1, 2, 3, 7}) EXPECT_EQ(d.Label19(k).Caption(), "g/l as TOC");
  EXPECT_EQ(d.Label19(4).Caption(), "g/l");
}

// A FlagAfterYes of -1 only fills the field: Yes is disabled in that case and is not tried.
struct BrineCase {
  const char* Name;
  const char* MaxWithWash;
  bool Accept;
  bool YesEnabled;
  int FlagAfterYes;
  int FlagAfterNo;
};

// The SBA load is 3.5. A wash that allows 4.0 covers it, so there is nothing to correct: Yes is
// off and No stores 1. A wash that allows 3.0 does not, so Yes stores 1 and No 0. With the wash
// refused both answers store 0, even at 4.0.
TEST_F(WarnAnionsTest, BrineWashDecisionAndAnswer) {
  const BrineCase cases[] = {
      {"wash covers the load", "4.0", true, false, -1, 1},
      {"wash does not cover the load", "3.0", true, true, 1, 0},
      {"wash refused", "4.0", false, true, 0, 0},
  };
  for (const BrineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (bool yes : {true, false}) {
      if (yes && !c.YesEnabled) continue;
      d.Load();
      // The cells are filled before the option changes, because the choice reads them to decide
      // whether Yes stays enabled.
      Fill(c.MaxWithWash, "3.5");
      d.Option1(c.Accept ? 0 : 1).SetValue(true);
      EXPECT_EQ(d.Label18(7).Visible(), c.Accept);
      EXPECT_EQ(d.CmdYes.Enabled(), c.YesEnabled);
      // 9 is a value no answer stores, so the flag read afterwards must have been written by the
      // answer.
      stores.WriteWarnFlag(W::AnionOrganicLoadExceeded, 9);
      // The caller may answer for a dialog it does not show.
      if (yes) {
        d.CmdYes_Click();
      } else {
        d.CmdNo_Click();
      }
      EXPECT_EQ(d.Ack, yes ? 0 : -1);
      EXPECT_EQ(stores.ReadWarnFlag(W::AnionOrganicLoadExceeded), yes ? c.FlagAfterYes : c.FlagAfterNo);
      d.Unload();
    }
  }
}

// The cells hold 4.0 against 3.5, which an accepted wash would cover. With the wash frame hidden
// the choice stays at refused, so No stores 0 and not 1.
TEST_F(WarnAnionsTest, SilicaCaseKeepsTheBrineWashRefused) {
  d.Load();
  d.PrepareSilicaCase();
  Fill("4.0", "3.5");
  EXPECT_FALSE(d.Frame1.Visible());
  EXPECT_EQ(d.Frame2.Top(), 1000);
  EXPECT_EQ(d.Label13.Caption(), "High silica load !");
  backend.WhenModal("Frm_WarnAnions", [&] { d.CmdNo.UserClick(); });
  d.Show(true);
  EXPECT_EQ(d.Ack, -1);
  EXPECT_EQ(stores.ReadWarnFlag(W::AnionOrganicLoadExceeded), 0);
}

// A click on the frame or on the bare window closes the pop-up, and closing unloads it, so figures
// must be written again for the next showing.
TEST_F(TreatedWaterFixture, OutletQualityPopUpClosesOnAClick) {
  Frm_DIoutIX& pop = treated.OutletQuality();
  pop.Label3(0).SetCaption("0.10");
  pop.Show();
  EXPECT_EQ(pop.Caption(), "Outlet water quality");
  EXPECT_EQ(pop.Label1(0).Caption(), "Outlet Water Conductivity");
  EXPECT_EQ(pop.Label7.Caption(), "(*) Less than or equal to");
  pop.Frame1.UserClick();
  EXPECT_FALSE(pop.Loaded());
  pop.Show();
  EXPECT_EQ(pop.Label3(0).Caption(), "");  // every cell starts empty again
  pop.On().Click();                        // a click on the bare window
  EXPECT_FALSE(pop.Loaded());
}

// The averages come from the saved section and not from the boxes: 0.2 is read back although the
// box already shows 0.9. Reading must not touch the window either, so the unsaved edit stays.
TEST_F(TreatedWaterFixture, RequiredAveragesAreReadFromTheSnapshotWithoutTheWindow) {
  w.Load();
  w.Text1(0).SetText("0.2");
  w.Text1(1).SetText("0.5");
  w.Text3(0).SetText("0.015");
  w.Text3(1).SetText("0.04");
  sections.WriteWorkingSnapshot();
  w.Text1(0).SetText("0.9");  // an edit not saved yet
  core::SnapshotReader section = sections.ReadSection(core::Section::WaterQual);
  const RequiredAverages r = ReadRequiredAverages(section);
  EXPECT_EQ(r.Conductivity, "0.2");
  EXPECT_EQ(r.Sodium, "0.015");
  EXPECT_EQ(w.Text1(0).Text(), "0.9");  // the window keeps what the engineer typed
  // No snapshot: nothing to read.
  std::filesystem::remove(sections.SnapshotPath());
  // Without the file the section has no lines, and the averages come back as empty texts instead
  // of an error.
  core::SnapshotReader none = sections.ReadSection(core::Section::WaterQual);
  EXPECT_EQ(ReadRequiredAverages(none).Conductivity, "");
}

// Fixes the layout of the pop-up: the plant-outlet rows above the frame and the sample-point table
// inside it. Cells are found by index, and the indexes do not follow the order on screen.
TEST_F(TreatedWaterFixture, OutletQualityPopUpHoldsBothTables) {
  Frm_DIoutIX& pop = treated.OutletQuality();
  pop.Load();
  EXPECT_EQ(pop.ScaleWidth(), 7065);
  EXPECT_EQ(pop.ScaleHeight(), 4830);
  EXPECT_EQ(pop.Label5.Caption(), "Required");
  EXPECT_EQ(pop.Label6.Caption(), "Estimated");
  EXPECT_EQ(pop.Label5.Left(), 4250);
  EXPECT_EQ(pop.Label6.Left(), 5500);
  // Plant-outlet rows from the top: caption, unit, required and estimated cells.
  struct Row {
    int Cell, Unit;
    const char* Caption;
    const char* UnitText;
  };
  // Listed from top to bottom. Cell 2, the pH, stands fifth and has no unit, which the -1 marks.
  const Row rows[] = {{0, 0, "Outlet Water Conductivity", "MicroS/cm"},
                      {1, 1, "Outlet Water SiO2", "mg/l"},
                      {3, 2, "Outlet Water hardness", "meq/l"},
                      {4, 3, "Outlet Water Alkalinity", "meq/l"},
                      {2, -1, "Outlet Water pH", ""},
                      {5, 4, "Outlet organics as KMnO4", "mg/l"}};
  // Carries the top of the row before, so the loop proves the order on screen as well as the
  // positions.
  int previousTop = 0;
  for (const Row& r : rows) {
    EXPECT_EQ(pop.Label1(r.Cell).Caption(), r.Caption);
    EXPECT_EQ(pop.Label1(r.Cell).Left(), 195);
    if (r.Unit >= 0) {
      EXPECT_EQ(pop.Label2(r.Unit).Caption(), r.UnitText);
      EXPECT_EQ(pop.Label2(r.Unit).Left(), 3100);
    }
    EXPECT_EQ(pop.Label3(r.Cell).Geometry(), (ui::Rect{4250, pop.Label3(r.Cell).Top(), 1000, 285}));
    EXPECT_EQ(pop.Label4(r.Cell).Geometry(), (ui::Rect{5500, pop.Label3(r.Cell).Top(), 1000, 285}));
    EXPECT_EQ(pop.Label4(r.Cell).BackColor(), ui::Rgb(128, 255, 255));
    EXPECT_GT(pop.Label3(r.Cell).Top(), previousTop);
    EXPECT_LT(pop.Label3(r.Cell).Top() + 285, 2300);  // above the frame
    previousTop = pop.Label3(r.Cell).Top();
  }
  // The sample-point table inside the frame: caption, average, end-point and unit cells.
  EXPECT_EQ(pop.Frame1.Geometry(), (ui::Rect{0, 2300, 7095, 2350}));
  EXPECT_TRUE(pop.Frame1.Visible());
  struct SampleRow {
    int Caption, Average, EndCaption, EndPoint, Unit;
    const char* Text;
    const char* UnitText;
  };
  // An index of -1 stands for a cell that the row does not have: organics and pH have no end
  // point, and pH has no unit.
  const SampleRow sample[] = {{12, 13, 11, 12, 9, "Conductivity (*)", "µS/cm"},
                              {6, 6, 7, 7, 6, "Sodium as Na (*)", "mg/l"},
                              {10, 11, 9, 10, 8, "Silica as SiO2 (*)", "mg/l"},
                              {5, 8, -1, -1, 7, "Organics", "mg/l as KMnO4"},
                              {8, 9, -1, -1, -1, "pH", ""}};
  for (const SampleRow& r : sample) {
    EXPECT_EQ(pop.Label2(r.Caption).Caption(), r.Text);
    EXPECT_EQ(pop.Label2(r.Caption).Container(), &pop.Frame1);
    EXPECT_EQ(pop.Label2(r.Caption).Left(), 1050);
    EXPECT_EQ(pop.Label4(r.Average).Left(), 2850);
    EXPECT_EQ(pop.Label4(r.Average).Width(), 855);
    EXPECT_EQ(pop.Label4(r.Average).BackColor(), ui::Rgb(0, 255, 255));
    if (r.EndPoint >= 0) {
      EXPECT_EQ(pop.Label2(r.EndCaption).Caption(), "End-point");
      EXPECT_EQ(pop.Label2(r.EndCaption).Left(), 3900);
      EXPECT_EQ(pop.Label4(r.EndPoint).Left(), 5145);
      EXPECT_EQ(pop.Label4(r.EndPoint).Top(), pop.Label4(r.Average).Top());
    }
    if (r.Unit >= 0) {
      EXPECT_EQ(pop.Label3(r.Unit).Caption(), r.UnitText);
      // The organics unit stands at 3900, in the column that the other rows use for their
      // end-point caption.
      EXPECT_EQ(pop.Label3(r.Unit).Left(), r.Unit == 7 ? 3900 : 6150);
    }
  }
  EXPECT_EQ(pop.Image1.Container(), &pop.Frame1);
  EXPECT_LT(pop.Image1.Top(), pop.Image3.Top());  // the tap above the glass
}

}  // namespace
}  // namespace plz::water
