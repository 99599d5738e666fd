/*
 * Runs the results chain for a softener on SAC and compares the captions of its design window and
 * its regeneration flow sheet with figures worked by hand. The fixture runs the design once on a
 * fake resin model and then writes the regeneration results, so a test changes its inputs
 * afterwards and calls a fill or a single step. State, stores and records are shared by the
 * design, the chain and both windows. Some tests go on as a user would, typing, clicking and
 * pressing buttons, with the answers to message and input boxes queued before the action that asks
 * for them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "design/DesignContext.h"
#include "design/FakeModels.h"
#include "design/ModCalc_SoftSAC.h"
#include "design/SingleDesignFixture.h"
#include "results/ShownResults.h"
#include "results/SingleLineResults.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;

// Softening on SAC (process 2) designed by the real design on a fake softening model: Ca 2,
// Mg 1 meq/l, 20 m3/h for 10 h, 150 g/l NaCl; the regeneration results written as the
// regeneration leaves them.
struct SofteningResults : plz::test::ShellHarness, ::testing::Test {
  // Members are initialised in order of declaration, and dsn and reg refer to windows obtained
  // from chain, so chain has to stay ahead of them.
  SingleLineResults chain{Context()};
  Frm_ReSultDSN& dsn = chain.DesignWindow();
  Frm_ReSultDSNreg& reg = chain.RegenWindow();
  design::test::FakeHost host;
  // Not an owner: slots.Sac holds the model once the constructor has moved it there. Tests use
  // this pointer to change model values after the design has run.
  design::test::FakeSoftening* soft = nullptr;
  // Last state reported for each menu. A menu that was not reported reads as false through
  // operator[], so a missing call fails the EXPECT_TRUE checks.
  std::map<std::string, bool> menus;

  SofteningResults() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = 2;
    state.RunState.AskDesignParams = core::FlagTrue;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.CationRegenSys = 2;
    state.FeedWater.TempC = 20;
    // The analysis balances: 2 + 1 + 1 = 4 meq/l of cations against 4 of anions, and sodium is 1
    // of 4, or 25 %. Change these figures together.
    auto& fw = state.FeedWater;
    fw.Calcium = 2;
    fw.Magnesium = 1;
    fw.Sodium = 1;
    fw.TotalCations = 4;
    fw.TotalAnions = 4;
    fw.MAlkalinity = 1;
    fw.SodiumPct = 25;
    state.PlantInput.NetFlow = 20;
    state.PlantInput.RunTime = 10;
    state.TreatedWaterSpec.HardnessLeak = 0.02;
    core::SetUnitFactors(state.UnitSystem);
    auto model = std::make_unique<design::test::FakeSoftening>(resins::ResinEnv{&state, &stores, {}});
    // Taken before the move below, which leaves model empty.
    soft = model.get();
    // The blanks around the name are deliberate: the window is expected to show "SX-10" without
    // them.
    soft->NameResin = " SX-10 ";
    soft->GradeResin = "Tarvon";
    slots.Sac = design::ResinSlot(std::move(model));
    // Stands in for the user at the parameter dialog and so has to be registered before the design
    // runs. Entry 5 is the 150 g/l of salt that the results show again.
    host.confirm["SAC"] = [](design::DesignParameterDialog& d) {
      d.CationParameter[5] = "150";
      d.CationParameter[1] = "0.9";
    };
    design::DesignContext ctx{state, stores, slots, records, host};
    // Fills records.SoftSacDesign. 3 meq/l x 20 m3/h x 10 h is 600 eq, and at 1,080 eq per m3 of
    // resin that needs 0.5556 m3.
    design::DesignSofteningSac(ctx);
    records.NeutralBalance.NaClEqWeight = 58.5;
    const auto& d = records.SoftSacDesign;
    stores.WriteRegenValue(R::SacResinVolume, d.ResinVolume);
    // Gross figures: 20.5 m3/h over 10 h. They differ from the net 20 and 200, so a cell that
    // takes the wrong one shows it.
    stores.WriteRegenValue(R::SacThroughput, 205);
    stores.WriteRegenValue(R::GrossFlowRate, 20.5);
    stores.WriteRegenValue(R::DsnChemicalConcentration, 10);
    stores.WriteRegenValue(R::ScavChemicalFlow, 2.5);
    stores.WriteRegenValue(R::ScavChemicalVolume, 0.25);
    stores.WriteRegenValue(R::ScavChemicalTime, 30);
    stores.WriteRegenValue(R::RegenResult60, 1);
    stores.WriteRegenValue(R::RegenResult64, 2);
    stores.WriteRegenValue(R::SacBackwashVolume, 3);
    state.RegenInput.NaclStrength = 300;
    services.OnMenuEnabled = [this](std::string_view n, bool on) { menus[std::string(n)] = on; };
  }
  // Reads a caption back as a number, for cells whose expected value is computed and can only be
  // met within the rounding of the display.
  double Num(const ui::Label& l) { return core::ParseNumber(l.Caption(), core::SeparatorsFor('.')); }
};

TEST_F(SofteningResults, NewPlantCellsFromTheDesignAndTheRegeneration) {
  chain.FillSoftSacDesign();
  const auto& d = records.SoftSacDesign;  // 0.5556 m3 in a 0.65 m vessel
  EXPECT_EQ(dsn.Label7(17).Caption(), "SX-10");
  EXPECT_EQ(dsn.Label7(0).Caption(), "556");  // whole litres
  EXPECT_EQ(dsn.Label7(4).Caption(), "205");
  EXPECT_EQ(dsn.Label7(6).Caption(), "1,080");
  EXPECT_EQ(dsn.Label7(7).Caption(), "615");  // 3 meq/l x 205 m3
  EXPECT_EQ(dsn.Label7(10).Caption(), "150");
  // 150 x 100000 / 58.5 / 1080
  EXPECT_EQ(dsn.Label7(12).Caption(), "237");
  EXPECT_EQ(dsn.Label7(13).Caption(), "Packed Bed");
  EXPECT_EQ(dsn.Label8(0).Caption(), "650");
  // The tolerances allow for rounding in the captions. A diameter of 0.65 m gives about 0.332 m2,
  // and litres over m2 come out directly in mm: 555.6 / 0.332 is about 1,674 mm.
  EXPECT_NEAR(Num(dsn.Label8(1)), d.VesselArea, 0.005);
  // Heights from the volume as written (555.6 l) over the area; exhausted x 1.05.
  EXPECT_NEAR(Num(dsn.Label8(2)), d.ResinVolume * 1000 / d.VesselArea, 0.5);
  EXPECT_NEAR(Num(dsn.Label8(4)), d.ResinVolume * 1050 / d.VesselArea, 0.5);
  EXPECT_EQ(dsn.Label8(5).Caption(), "");  // no inert depth
  EXPECT_EQ(dsn.Label7(14).Caption(), "");
  // Flow sheet, packed bed: row 1 empty, brine, displacement at brine less concentrate, rinse.
  EXPECT_EQ(reg.Label1(1).Caption(), "");
  EXPECT_EQ(reg.Label1(4).Caption(), "NaCl injection through SAC");
  EXPECT_EQ(reg.Label3(1).Caption(), "10.0");
  EXPECT_EQ(reg.Label4(22).Caption(), "30.0");
  // Displacement: 2.5 - 60 x 83.33 kg / 300 g/l / 30 min = 1.944 m3/h; 1 m3 in 30.9 minutes.
  EXPECT_EQ(reg.Label4(25).Caption(), "1.94");
  // The 83.33 kg of salt are 0.5556 m3 x 150 g/l. They take up 0.2778 m3 of concentrate, or 0.556
  // m3/h over 30 minutes, and 1 m3 x 60 / 1.944 gives the minutes here.
  EXPECT_EQ(reg.Label4(27).Caption(), "30.9");
  // The rinse is expected at the net flow of 20, not at the gross 20.5.
  EXPECT_EQ(reg.Label4(35).Caption(), "20.0");
  EXPECT_EQ(reg.Label4(37).Caption(), "6.00");  // 2 m3 x 60 / 20
  // The 3 m3 of backwash written by the fixture stay out of this total, since a packed bed leaves
  // row 1 empty.
  EXPECT_EQ(reg.Label4(46).Caption(), "3.25");  // 0.25 + 1 + 2
  EXPECT_EQ(reg.Label4(45).Caption(), "66.9");  // 30 + 30.9 + 6
  // The end of the chain.
  EXPECT_TRUE(dsn.IsShown());
  // The fill itself shows the window, sets this flag and enables the menus; the test makes no
  // further call for them.
  EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
  EXPECT_TRUE(menus["Mnu_PrntDesignResult"]);
  EXPECT_TRUE(menus["Mnu_PrntShortResult"]);
  EXPECT_TRUE(menus["mnu_Save"]);
  EXPECT_TRUE(services.Navigation[core::nav::ChangeDiameters]);
}

// Other areas meet both windows through their sheets: the cells as shown, named by what they
// hold, and a sheet put back is what the windows show.
TEST_F(SofteningResults, TheSheetsAreWhatTheWindowsShow) {
  chain.FillSoftSacDesign();
  const ShownResults shown(book);
  // Held by value, so the edits below reach the window only when the sheet is put back.
  SingleLineSheet design = shown.SingleLine();
  EXPECT_EQ(design(dsn_row::Name, dsn_col::First), "SX-10");
  EXPECT_EQ(design(dsn_row::Volume, dsn_col::First), "556");
  EXPECT_EQ(design(dsn_row::RegenSystem, dsn_col::First), "Packed Bed");
  EXPECT_EQ(design.Vessel(dsn_vessel::Diameter, dsn_col::First), "650");
  EXPECT_EQ(design.SecondSystemShown, dsn.Label10(dsn_row::RegenSystem).Visible());
  SingleLineRegenSheet regen = shown.SingleLineRegen();
  EXPECT_EQ(regen.Names[4], "NaCl injection through SAC");
  EXPECT_EQ(regen.Concentrations[1], "10.0");
  // Row r of the flow sheet starts at cell 5r, with the flow first and the minutes two further on:
  // row 5 holds cells 25 and 27, and row 8 has its minutes in cell 42.
  EXPECT_EQ(regen(5, dsn_regen_col::Flow), "1.94");
  EXPECT_EQ(regen(5, dsn_regen_col::Minutes), "30.9");
  EXPECT_EQ(regen.Cells[dsn_regen_cell::TotalVolume], "3.25");

  design(dsn_row::Grade, dsn_col::Second) = "GR-2";  // the second column keeps it in cell 14
  design.Vessel(dsn_vessel::Velocity, dsn_col::Second) = "21.5";
  shown.Put(design);
  EXPECT_EQ(dsn.Label10(14).Caption(), "GR-2");
  EXPECT_EQ(dsn.Label11(9).Caption(), "21.5");
  // Reading the sheet again has to give back every cell, not just the two that were edited.
  EXPECT_EQ(shown.SingleLine(), design);
  regen.Low[1] = "1,234";
  regen(8, dsn_regen_col::Minutes) = "8";
  shown.Put(regen);
  EXPECT_EQ(reg.Label9(1).Caption(), "1,234");
  EXPECT_EQ(reg.Label4(42).Caption(), "8");
  EXPECT_EQ(shown.SingleLineRegen(), regen);

  // Brackish-water softening shows the WAC column across both.
  state.RunState.ProcessCode = core::process::BrackishSoftening;
  // The same sheet is put again with no edit in between, so the new arrangement can only come from
  // the process code, which is read at the time of the put.
  shown.Put(design);
  EXPECT_FALSE(dsn.Label10(dsn_row::Volume).Visible());
  EXPECT_EQ(dsn.Label7(dsn_row::Volume).Left(), 3800);
  EXPECT_EQ(dsn.Label7(dsn_row::Name).Top(), 200);
}

TEST_F(SofteningResults, UsUnitsDivideTheCapacityAndSkipTheRounding) {
  state.UnitSystem.Metric = core::FlagFalse;
  core::SetUnitFactors(state.UnitSystem);
  // Replaces the volume written by the constructor. It is now taken as ft3 and shown as such,
  // without the factor of 1000 that turns m3 into litres.
  stores.WriteRegenValue(R::SacResinVolume, 1234.3);
  chain.FillSoftSacDesign();
  EXPECT_EQ(dsn.Label7(0).Caption(), "1,234");
  // The design ran in metric units before the switch, so the record still holds 1,080; divided by
  // 1000 it reads 1.08.
  EXPECT_EQ(dsn.Label7(6).Caption(), "1.08");  // kgr/ft3
  EXPECT_EQ(dsn.LblUnit(0).Caption(), "ft3");
  EXPECT_EQ(dsn.Label4(14).Caption(), "ft");
  EXPECT_EQ(dsn.Label1(8).Caption(), "Operating capacity (2)");
  EXPECT_TRUE(dsn.Label12.Visible());
  EXPECT_EQ(reg.Label2(5).Caption(), "gpm");
}

// Row 1 depends on the regeneration system: 1 shows a compaction of 3 minutes with 10 minutes of
// settling, while 3 and 5 show a backwash of 15 minutes and no settling.
TEST_F(SofteningResults, StrativAndAirBlockRows) {
  soft->ComPaction = 10;
  soft->BackWash = 8;
  struct Case {
    int sys;
    const char* name;
    const char* minutes;
    const char* settling;
    // Whether the remark beside the row is to stay. It is hidden for system 5, which backwashes in
    // every cycle.
    bool remark;
  } cases[] = {{1, "Compaction SAC", "3.00", "10.0", true},
               {3, " Backwash SAC", "15.0", "", true},
               {5, " Backwash SAC", "15.0", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sys);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.sys);
    // The previous fill has set this flag, so it is cleared to let each case start like the first.
    state.RunState.ResultsShown = core::FlagFalse;
    // Made visible first, so that a hidden remark after the fill is the work of that fill and not
    // left over from the case before.
    reg.Label3(2).SetVisible(true);
    chain.FillSoftSacDesign();
    EXPECT_EQ(reg.Label1(1).Caption(), c.name);
    EXPECT_EQ(reg.Label4(7).Caption(), c.minutes);
    EXPECT_EQ(reg.Label4(32).Caption(), c.settling);
    EXPECT_EQ(reg.Label3(2).Visible(), c.remark);
  }
}

// Saved results put back the cells of the flow sheet; the remark beside a co-current backwash,
// done every cycle as the total counts it, stays hidden.
TEST_F(SofteningResults, ReloadedCoCurrentBackwashHasNoTwentiethRemark) {
  state.PlantConfig.CationRegenSys = 5;
  // Makes the chain believe that saved results were loaded, the path on which the cells are put
  // back instead of worked out.
  chain.Hooks().FullResultsLoaded = [] { return true; };
  reg.Load();
  // Loading the window brings the remark up visible; without this check the test could pass on a
  // label that was hidden from the start.
  ASSERT_TRUE(reg.Label3(2).Visible());
  chain.FillSoftSacRegen();
  EXPECT_FALSE(reg.Label3(2).Visible());
  // The same window again with system 3: the fill has to turn the remark back on as well as off.
  state.PlantConfig.CationRegenSys = 3;
  chain.FillSoftSacRegen();
  EXPECT_TRUE(reg.Label3(2).Visible());
}

TEST_F(SofteningResults, ExistingVesselDomeLeavesTheHeights) {
  state.RunState.DesignType = 3;
  // With design type 3 the results come from these records and from the size store, not from the
  // design made in the constructor: the throughput reads 150 where a new plant shows 205.
  records.ResinVolumesRvp.SacVolume = 1.0;
  records.SoftSacRvp.OperatingCapacity = 1000;
  records.SoftSacRvp.Throughput = 150;
  stores.WriteSizeValue(core::StoSizVa::SacDiameter, 1.0);
  stores.WriteSizeValue(core::StoSizVa::SacArea, 0.785);
  stores.WriteSizeValue(core::StoSizVa::SacVesselType, 3);
  chain.FillSoftSacDesign();
  // In litres. It is taken off the 1,000 litres of resin before the height is worked out, which
  // leaves 870 on 0.785 m2.
  EXPECT_DOUBLE_EQ(chain.Dome, 130);
  EXPECT_EQ(dsn.Caption(), " Design Results - Existing Plant Retrofit");
  EXPECT_TRUE(dsn.Label6.Visible());
  EXPECT_EQ(dsn.Label8(2).Caption(), "1,108");  // (1000 - 130) / 0.785
  EXPECT_EQ(dsn.Label7(4).Caption(), "150");
}

// No fill here: the windows are loaded and single cells set by hand. Numbers get thousands
// separators or about three significant figures, zero and negative values become blank, and text
// is left alone. The two passes differ only at 0.1, shown as 0.100 by one and 0.10 by the other.
TEST_F(SofteningResults, ReformatRules) {
  dsn.Load();
  reg.Load();
  struct Case {
    const char* in;
    const char* formatted;
    const char* regenPass;
  } cases[] = {{"40555", "40,555", "40,555"},
               {"1.5", "1.50", "1.50"},
               {"0.05", "0.050", "0.050"},
               {"0.004", "0.0040", "0.0040"},
               {"0.1", "0.100", "0.10"},
               {"0", "", ""},
               {"-3", "", ""},
               {"Raw", "Raw", "Raw"},
               {"", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    reg.SetCell(DsnRegenCell(dsn_regen_row::SecondBackwash, dsn_regen_col::Volume), c.in);
    chain.FormatResultLabels(2);
    EXPECT_EQ(reg.Label4(9).Caption(), c.formatted);
    // Set again because the first pass has rewritten the cell; the second pass must start from the
    // raw text too.
    reg.SetCell(DsnRegenCell(dsn_regen_row::SecondBackwash, dsn_regen_col::Volume), c.in);
    chain.FormatDsnRegenLabels();
    EXPECT_EQ(reg.Label4(9).Caption(), c.regenPass);
  }
  dsn.SetCell(dsn_row::Volume, dsn_col::First, "12.4");
  // A resin name that looks like a number must come through the pass unchanged, while the volume
  // beside it is rounded to whole litres.
  dsn.SetCell(dsn_row::Name, dsn_col::First, "5");
  chain.FormatResultLabels(3);
  EXPECT_EQ(dsn.Label7(0).Caption(), "12.4");
  chain.FormatResultLabels(2);
  EXPECT_EQ(dsn.Label7(0).Caption(), "12");
  EXPECT_EQ(dsn.Label7(17).Caption(), "5");
}

// With Suspended at 1 and an area of 1 the load is the throughput / 1000, so 310 m3 is 0.31.
// System 1 gives classes 1 to 3 and system 2 gives 4 to 6; system 3 gives none even at 0.9. The
// cases sit on or near the limits: 0.30 still passes and 0.5 is still class 2.
TEST_F(SofteningResults, FilteredLoadClasses) {
  dsn.Load();
  struct Case {
    int sys;
    double load;
    int cls;
  } cases[] = {{1, 0.30, 0}, {1, 0.31, 1}, {1, 0.5, 2},  {1, 0.51, 3}, {2, 0.2, 0},
               {2, 0.25, 4}, {2, 0.35, 5}, {2, 0.41, 6}, {3, 0.9, 0}};
  state.FeedWater.Suspended = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.sys);
    state.PlantConfig.WacRegenSys = static_cast<std::int16_t>(c.sys);
    dsn.SetCell(dsn_row::GrossThroughput, dsn_col::First,
                core::DoubleText(c.load * 1000, core::SeparatorsFor('.')));  // m3 on 1 m2
    dsn.SetVessel(dsn_vessel::Area, dsn_col::First, "1");
    chain.CheckFilteredLoad();
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::FilteredLoadClass), c.cls);
    // Cases of class 0 follow cases with a warning, so this also checks that flag and colour are
    // reset, not just set.
    EXPECT_EQ(dsn.Label8(11).BackColor(), c.cls ? ui::Rgb(255, 0, 0) : ui::Rgb(243, 239, 226));
  }
  // 4,000 mm is still accepted and 4,001 is not. The larger value goes into the second column, so
  // both columns have to be checked.
  dsn.SetVessel(dsn_vessel::Diameter, dsn_col::First, "4000");
  chain.CheckDsnDiameter();
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::VesselDiameterUnrealistic), 0);
  dsn.SetVessel(dsn_vessel::Diameter, dsn_col::Second, "4001");
  chain.CheckDsnDiameter();
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::VesselDiameterUnrealistic), 1);
}

TEST_F(SofteningResults, RefusedVolumeIsNotStored) {
  chain.FillSoftSacDesign();  // 556 litres shown
  dsn.LblStatus.SetCaption("V");
  // The status "V" takes effect when the window is shown, hence the hide and show after setting
  // it.
  dsn.Hide();
  dsn.Show();
  ASSERT_TRUE(dsn.FrCustVol.Visible());
  EXPECT_FALSE(dsn.TxtVol(1).Enabled());
  bool cancel = false;
  dsn.TxtVol(0).UserType("700");
  // 700 / 556. Typing updates the factor and marks the design as edited, but nothing is stored
  // before validation.
  EXPECT_EQ(dsn.LblCustFactor(0).Caption(), "1.26");
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Design));
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::TuneSacVolume), 0);
  // 700 is 26 % above the design, outside the 15 % allowed, so validation asks. Answering No sets
  // cancel and leaves the store untouched.
  backend.AnswerMessageBox(ui::mb::No);
  dsn.TxtVol.On().Validate(0, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::TuneSacVolume), 0);
  cancel = false;
  dsn.TxtVol(0).UserType("600");  // within 15 %
  dsn.TxtVol.On().Validate(0, cancel);
  EXPECT_FALSE(cancel);
  // Stored in m3 although it is typed in litres. 600 / 556 is 8 % above the design, so no question
  // is expected and no answer is queued.
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::TuneSacVolume), 0.6);
  dsn.CmdCancelCustom.Press();
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::TuneSacVolume), 0);
  EXPECT_FALSE(dsn.FrCustVol.Visible());
}

TEST_F(SofteningResults, FlowSheetCustomValuesLimitAndUndo) {
  int reruns = 0;
  // Replaces the command that runs the calculation again with a counter, so the test sees that it
  // was called without a new design changing the cells.
  shell.SetCommand("Mnu_popup_ChangeParam", [&] { ++reruns; });
  chain.FillSoftSacDesign();
  reg.Show();
  backend.AnswerInputBox("16");
  backend.AnswerMessageBox(ui::mb::Yes);  // 16 is more than 1.5 x 10
  reg.Label3.On().Click(1);
  // The click stores 16 as entered; the limit of 15 is applied only when the calculation button is
  // pressed.
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::DsnStep1Concentration), 16);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Regen));
  reg.CmdCalc.Press();
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::DsnStep1Concentration), 15);  // a SAC in the layout
  EXPECT_EQ(reruns, 1);
  // A value that was not entered through a cell in this test, to see that a reset clears more than
  // the one clicked.
  stores.WriteCustomValue(core::StoCusPz::NaohConcentration, 3);
  backend.AnswerMessageBox(ui::mb::Yes);
  reg.CmdReset.Press();
  EXPECT_EQ(reruns, 2);
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Regen));
  for (std::int16_t r : {19, 22, 23, 24, 25}) EXPECT_EQ(stores.ReadCustomValue(r), 0) << r;
  // Cancelling the dialog drops a custom value.
  stores.WriteCustomValue(core::StoCusPz::DsnStep1Concentration, 7);
  backend.AnswerInputBox(std::nullopt);
  reg.Label3.On().Click(1);
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::DsnStep1Concentration), 0);
  // An empty cell takes no value: row 2 is unused by the softener.
  stores.WriteCustomValue(core::StoCusPz::DsnStep1Velocity, 7);
  reg.Label4.On().Click(11);
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::DsnStep1Velocity), 7);
}

TEST_F(SofteningResults, WasteToggleAndHighlight) {
  chain.FillSoftSacDesign();
  reg.Show();
  // A zero volume in cell 14 and a real one in cell 24: the click on the waste figure may mark
  // only the injection that has a volume.
  reg.SetCell(DsnRegenCell(dsn_regen_row::FirstInjection, dsn_regen_col::Volume), "0");
  reg.SetCell(DsnRegenCell(dsn_regen_row::SecondInjection, dsn_regen_col::Volume), "0.25");
  reg.Label9.On().Click(0);
  EXPECT_EQ(reg.Label4(24).ForeColor(), ui::Rgb(255, 0, 0));
  EXPECT_EQ(reg.Label4(14).ForeColor(), ui::Rgb(0, 0, 0));
  // Called directly in place of the timer; it puts the highlighted cell back to black.
  reg.HighlightTick();
  EXPECT_EQ(reg.Label4(24).ForeColor(), ui::Rgb(0, 0, 0));
  // Switches to the high-volume figures: Label12 replaces Label9 and the highlight timer stops.
  reg.CmdWaste.Press();
  EXPECT_EQ(reg.Label8(0).Caption(), "High volume");
  EXPECT_TRUE(reg.Label12(0).Visible());
  EXPECT_FALSE(reg.Label9(0).Visible());
  EXPECT_FALSE(reg.Timer1.Enabled());
  reg.CmdOk.Press();
  EXPECT_FALSE(reg.IsShown());
}

}  // namespace
}  // namespace plz::results::test
