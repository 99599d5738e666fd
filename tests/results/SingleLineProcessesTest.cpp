/*
 * Runs the single-line results chain on fake resin models and compares the captions, positions and
 * visibility in the design and regeneration windows with worked examples. A fixture writes the run
 * state, design records and register values directly, then Next fills both windows from them. The
 * process fixtures build on one base fixture, so each test starts from the same flow, temperature
 * and fakes and overrides what its example needs, after the preparing call that would otherwise
 * overwrite it. A further run in the same test first clears the flag saying the results are shown,
 * and often unloads the windows too. The closing tests repaint the stored sheets and recalculate
 * them, expecting identical text.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "design/FakeModels.h"
#include "results/ShownResults.h"
#include "results/SingleLineResults.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;
namespace P = core::process;
using design::test::FakeBoron;
using design::test::FakeSba;
using design::test::FakeScavenger;
using design::test::FakeSoftening;
using design::test::FakeWac;

// The single-line chain on fixtures of the design records, the regeneration store and fake
// resin models: each test sets the figures of its worked example.
struct SingleLine : plz::test::ShellHarness, ::testing::Test {
  // Members are initialised in the order they are declared, so the chain has to stand before the
  // two references bound to its windows.
  SingleLineResults chain{Context()};
  Frm_ReSultDSN& dsn = chain.DesignWindow();
  Frm_ReSultDSNreg& reg = chain.RegenWindow();
  // The raw pointers are taken before each unique_ptr is moved into its slot. The slot owns the
  // model and the test keeps a handle for setting its figures.
  FakeWac* wac = nullptr;
  FakeSoftening* soft = nullptr;
  FakeSba* sba = nullptr;
  FakeScavenger* scav = nullptr;
  FakeBoron* boron = nullptr;
  // Holds the last enabled state reported for each menu name. Looking up a name that was never
  // reported inserts false, so a menu the chain did not touch fails an EXPECT_TRUE.
  std::map<std::string, bool> menus;

  // Sets what the processes have in common. With a net flow of 60 m3/h, a rinse of 10 m3 takes
  // exactly 10 minutes, which is why so many rinse cells read 10.0. The equivalent weight 58.5
  // enters the regeneration ratios, as in 117 x 100000 / 58.5 / 1000 = 200.
  SingleLine() {
    // Installed before anything else runs, so that a message box without a scripted answer fails
    // the test instead of passing unnoticed.
    plz::test::ReportScriptFailures(backend);
    state.RunState.DesignType = 1;
    core::SetUnitFactors(state.UnitSystem);
    state.FeedWater.TempC = 20;
    state.PlantInput.NetFlow = 60;
    state.PlantInput.RunTime = 10;
    records.NeutralBalance.NaClEqWeight = 58.5;
    // The fakes get pointers to this fixture's state and stores, so figures a test writes later
    // are the ones the models see.
    const resins::ResinEnv env{&state, &stores, {}};
    auto w = std::make_unique<FakeWac>(env);
    wac = w.get();
    // The blanks around the name are deliberate: the window is expected to show WK-4 without them.
    wac->NameResin = " WK-4 ";
    slots.Wac = design::ResinSlot(std::move(w));
    auto s = std::make_unique<FakeSoftening>(env);
    soft = s.get();
    soft->NameResin = "SX-10";
    soft->GradeResin = "Tarvon";
    slots.Sac = design::ResinSlot(std::move(s));
    auto a = std::make_unique<FakeSba>(env);
    sba = a.get();
    sba->NameResin = "AX-2";
    slots.Sba = design::ResinSlot(std::move(a));
    auto c = std::make_unique<FakeScavenger>(env);
    scav = c.get();
    scav->NameResin = "SC-1";
    slots.Scavenger = design::ResinSlot(std::move(c));
    auto b = std::make_unique<FakeBoron>(env);
    boron = b.get();
    boron->NameResin = "BX-7";
    slots.Wba = design::ResinSlot(std::move(b));
    services.OnMenuEnabled = [this](std::string_view n, bool on) { menus[std::string(n)] = on; };
  }
  // Switches the flag and then the factors, which must agree before a figure is converted. Nothing
  // already written is converted: a volume of 1.01 m3 stays 1.01, so tests that switch units write
  // their own US figures, such as 1010, where the size matters.
  void Us() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }
  // Reads a caption back as a number with the point as decimal sign, so a grouped caption such as
  // 1,675 can be compared within a tolerance. The result carries the rounding of the caption, and
  // the tolerances have to allow for that.
  double Num(const ui::Label& l) { return core::ParseNumber(l.Caption(), core::SeparatorsFor('.')); }
  void Reg(std::int16_t r, double v) { stores.WriteRegenValue(r, v); }
  void Size(std::int16_t r, double v) { stores.WriteSizeValue(r, v); }
  // A new run: the result windows unloaded, the results not shown yet.
  void Rerun() {
    // The unload flag is raised around the two Unload calls and lowered again before the next run.
    // ResultsShown is cleared last because a finished run leaves it set.
    state.RunState.ProgramUnload = core::FlagTrue;
    dsn.Unload();
    reg.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    state.RunState.ResultsShown = core::FlagFalse;
  }
  // Every cell of both windows shows its sheet's text.
  void ExpectPaintedSheets() {
    const SingleLineSheet& d = dsn.Sheet();
    for (int c : {dsn_col::First, dsn_col::Second}) {
      const ui::ControlArray<ui::Label>& perf = c == dsn_col::First ? dsn.Label7 : dsn.Label10;
      const ui::ControlArray<ui::Label>& vessel = c == dsn_col::First ? dsn.Label8 : dsn.Label11;
      // Performance labels are found through DsnCell because their index depends on the column as
      // well as the row: the resin name is Label7(17) for the first system but Label10(15) for the
      // second. Vessel labels use the plain row in both arrays.
      for (int r = 0; r < dsn_row::Count; ++r) EXPECT_EQ(perf(DsnCell(r, c)).Caption(), d(r, c)) << r << " " << c;
      for (int r = 0; r < dsn_vessel::Count; ++r) EXPECT_EQ(vessel(r).Caption(), d.Vessel(r, c)) << r << " " << c;
    }
    // One label of the second column stands for the layout: its visibility has to match the flag
    // stored in the sheet.
    EXPECT_EQ(d.SecondSystemShown, dsn.Label10(dsn_row::RegenSystem).Visible());
    const SingleLineRegenSheet& g = reg.Sheet();
    for (int i = 0; i < dsn_regen_name::Count; ++i) EXPECT_EQ(reg.Label1(i).Caption(), g.Names[i]) << i;
    for (int i = 0; i < dsn_regen_cell::Count; ++i) EXPECT_EQ(reg.Label4(i).Caption(), g.Cells[i]) << i;
    for (int i = 0; i < dsn_regen_conc::Count; ++i) EXPECT_EQ(reg.Label3(i).Caption(), g.Concentrations[i]) << i;
    for (int i = 0; i < kDsnWasteRows; ++i) {
      EXPECT_EQ(reg.Label8(i).Caption(), g.Salts[i]) << i;
      EXPECT_EQ(reg.Label9(i).Caption(), g.Low[i]) << i;
      EXPECT_EQ(reg.Label12(i).Caption(), g.High[i]) << i;
      EXPECT_EQ(reg.Label10(i).Caption(), g.WasteUnits[i]) << i;
    }
  }
  // The fill of the prepared design: its sheets are what the windows show, the same sheets put
  // into windows loaded anew show them again, and a second calculation gives the same sheets.
  void ExpectSheetsStand() {
    chain.Next();
    ExpectPaintedSheets();
    // Both sheets are copied by value, since the windows are unloaded and filled again below and a
    // reference would then compare a sheet with itself.
    const SingleLineSheet design = dsn.Sheet();
    const SingleLineRegenSheet regen = reg.Sheet();
    // Two blank sheets would also compare equal, so a volume on each must be filled before the
    // comparisons mean anything.
    EXPECT_FALSE(design(dsn_row::Volume, dsn_col::First).empty());
    EXPECT_FALSE(regen.Cells[dsn_regen_cell::TotalVolume].empty());
    // The windows are emptied first, so the text checked after the two Put calls comes from the
    // stored sheets and not from the earlier fill.
    Rerun();
    const ShownResults shown(book);
    shown.Put(design);
    shown.Put(regen);
    ExpectPaintedSheets();
    SingleLineSheet repainted = shown.SingleLine();
    repainted.SecondSystemShown = design.SecondSystemShown;  // the layout is the fill's
    EXPECT_EQ(repainted, design);
    EXPECT_EQ(shown.SingleLineRegen(), regen);
    // Unloaded once more, so the second calculation cannot pass on text left by the repaint.
    Rerun();
    chain.Next();
    ExpectPaintedSheets();
    EXPECT_EQ(dsn.Sheet(), design);
    EXPECT_EQ(reg.Sheet(), regen);
  }
  // Checks the state the chain leaves behind when it has run to its end: window shown, results
  // flagged as shown and two print menus enabled. A run that stops halfway can still have filled
  // cells, which is why tests call this after their caption checks.
  void ExpectChainClosed() {
    EXPECT_TRUE(dsn.IsShown());
    EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
    EXPECT_TRUE(menus["Mnu_PrntDesignResult"]);
    EXPECT_TRUE(menus["Mnu_PrntShortResult"]);
  }

  // Dealkalisation on WAC (process 3), 2 m2 vessel of 1.6 m, 50 kg HCl at 350 g/l.
  void WacLine() {
    // Writes a complete metric example for a new plant on regeneration system 1. Other tests call
    // it first and then change the process, system or units, so anything they set before the call
    // may be overwritten.
    state.RunState.ProcessCode = P::DealkalisationWac;
    auto& c = state.PlantConfig;
    c.CationLayout = 1;
    c.CationRegenSys = 1;
    c.WacRegenSys = 1;
    auto& d = records.WacDesign;
    d.VesselDiameter = 1.6;
    d.VesselArea = 2;
    d.OperatingCapacity = 1500;
    d.RegenerantAmount = 50;
    d.RegenRatio = 105;
    d.Velocity = 30;
    // The stock strength decides how much of the step flow is dilution water: 50 kg at 350 g/l is
    // 0.143 m3, or 0.286 m3/h over the 30 minutes of injection, leaving 9.714 of the 10 m3/h.
    state.RegenInput.AcidStrength = 350;
    Reg(R::WacResinVolume, 1.01);
    Reg(R::WacThroughput, 620);
    Reg(R::RegenResult76, 1240);
    Reg(R::AcidThroughWacConcentration, 5);
    Reg(R::Step1Flow, 10);
    Reg(R::RegenResult66, 30);
    Reg(R::WacExtraThroughput, 5);
    Reg(R::RegenResult60, 3);
    Reg(R::RegenResult64, 10);
    // The two volumes differ so that a test can tell which one row zero took: 0.5 m3 with the
    // compaction of system 1, 2.5 m3 with the backwash of systems 3 and 5.
    Reg(R::WacBackwashVolume, 0.5);
    Reg(R::WacCompactionVolume, 2.5);
    wac->ComPaction = 5;
    wac->BackWash = 6;
  }
};

// ---------------------------------------------------------------------------------------------
// WAC line and its flow sheet

TEST_F(SingleLine, WacLineNewPlantCellsAndStrativFlowSheet) {
  WacLine();
  chain.Next();
  EXPECT_EQ(dsn.Label7(17).Caption(), "WK-4");
  EXPECT_EQ(dsn.Label7(0).Caption(), "1,025");  // 1010 litres rounded up to 25
  EXPECT_EQ(dsn.Label7(8).Caption(), "Hydrogen");
  EXPECT_EQ(dsn.Label7(9).Caption(), "HCl");
  EXPECT_EQ(dsn.Label7(13).Caption(), "Strativ");
  // The level is worked out on the stored 1.01 m3, giving 49.5 g/l. The rounded 1,025 litres in
  // the volume cell would give 48.8, outside the tolerance.
  EXPECT_NEAR(Num(dsn.Label7(10)), 50 / 1.01, 0.05);
  EXPECT_EQ(dsn.Label7(7).Caption(), "1,240");
  EXPECT_EQ(dsn.Label1(16).Caption(), "Hardness leak (avge)");
  // Heights from the stored volume: 1010 / 2 = 505 mm; exhausted x 1.2; cylinder 1.75 x 606 = 1060.5 -> 1074.5.
  EXPECT_EQ(dsn.Label8(2).Caption(), "505");
  EXPECT_EQ(dsn.Label8(4).Caption(), "606");
  EXPECT_EQ(dsn.Label8(8).Caption(), "1,075");
  EXPECT_EQ(reg.Label1(0).Caption(), "Compaction WAC");
  EXPECT_EQ(reg.Label1(2).Caption(), "HCl injection through WAC");
  EXPECT_EQ(reg.Label1(3).Caption(), "Displacement WAC");
  // The trailing blank belongs to the caption, and the comparison is exact.
  EXPECT_EQ(reg.Label1(5).Caption(), "Resin settling ");
  EXPECT_EQ(reg.Label1(6).Caption(), "Rinse WAC");
  EXPECT_EQ(reg.Label1(1).Caption(), "");
  EXPECT_EQ(reg.Label1(4).Caption(), "");
  EXPECT_EQ(reg.Label3(1).Caption(), "");
  EXPECT_EQ(reg.Label4(0).Caption(), "10.0");  // 2 m2 x 5 m/h
  // Displacement at the dilution water: 10 - 50 / 350 x 60 / 30 = 9.714 m3/h.
  EXPECT_NEAR(Num(reg.Label4(15)), 9.714, 0.005);
  EXPECT_EQ(reg.Label4(32).Caption(), "10.0");  // 10 m3 at 60 m3/h
  EXPECT_EQ(reg.Label4(27).Caption(), "10.0");  // settling
  EXPECT_EQ(reg.Label4(25).Caption(), "");
  // 3 + 30 + 18.5 + 10 (settling) + 10 minutes.
  EXPECT_NEAR(Num(reg.Label4(45)), 3 + 30 + 3 * 60 / 9.714 + 10 + 10, 0.5);
  // Compaction, acid, displacement and rinse add up to 18.5 m3. Settling adds its 10 minutes to
  // the total time but no water.
  EXPECT_NEAR(Num(reg.Label4(46)), 0.5 + 5 + 3 + 10, 0.01);
  ExpectChainClosed();
}

TEST_F(SingleLine, WacLineRowZeroBySystem) {
  // Runs the same plant under three regeneration systems to show what the first row of the flow
  // sheet becomes. System 2 leaves it blank with no volume, while 3 and 5 show a 15 minute
  // backwash. The acid type changes along with it, 0 giving HCl and 1 giving H2SO4 in the
  // injection row.
  WacLine();
  struct Case {
    std::int16_t sys, acid;
    const char* row0;
    const char* minutes;
    const char* acidName;
    double volume;
  } cases[] = {{2, 0, "", "", "HCl injection through WAC", 0},
               {3, 1, "Backwash WAC", "15.0", "H2SO4 injection through WAC", 2.5},
               {5, 0, "Backwash WAC", "15.0", "HCl injection through WAC", 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sys);
    state.PlantConfig.CationRegenSys = c.sys;
    state.PlantConfig.WacRegenSys = c.sys;
    state.PlantConfig.AcidType = c.acid;
    // Unloading between passes matters most for blank cells: a name or time left from the previous
    // system would otherwise still stand in them.
    Rerun();
    chain.Next();
    EXPECT_EQ(reg.Label1(0).Caption(), c.row0);
    EXPECT_EQ(reg.Label4(2).Caption(), c.minutes);
    EXPECT_EQ(reg.Label1(2).Caption(), c.acidName);
    EXPECT_NEAR(Num(reg.Label4(4)), c.volume, 1e-9);
    EXPECT_EQ(reg.Label4(27).Caption(), "");  // no settling outside systems 1 and 7
    // System 2 has no backwash, so there is no velocity to check for it.
    if (c.sys != 2) {
      EXPECT_EQ(reg.Label4(1).Caption(), "6.00");  // 12 m3/h over the shown 2 m2
    }
  }
}

TEST_F(SingleLine, WacLineInertDepthFromTheDesignDiameterWithoutDome) {
  WacLine();
  wac->inertDepth = 0.2;
  Size(Z::WacDiameter, 3.5);  // stale from an earlier existing-plant run
  // Type 2 adds a dome to the inert volume when the vessel exists, so a stale type being used
  // would show in the 400 litres expected below.
  Size(Z::WacVesselType, 2);
  chain.Next();
  // The fake keeps the diameter it was last asked about. It must be the 1.6 m of the design
  // record, not the 3.5 m left in the size store.
  EXPECT_DOUBLE_EQ(wac->lastDiameter, 1.6);
  EXPECT_EQ(dsn.Label8(5).Caption(), "None");
  EXPECT_EQ(dsn.Label8(6).Caption(), "200");
  EXPECT_EQ(dsn.Label8(7).Caption(), "400");  // 2 m2 x 0.2 m, no dome for a new vessel
}

// Follows a 1040 litre dome, for a vessel of 2 m diameter, through three vessel types. Type 3
// holds resin in the dome, so the bed height counts 2000 - 1040 = 960 litres over 3.1416 m2, about
// 306 mm. Type 2 holds inert there, 628 + 1040 = 1668 litres, and keeps the full height of about
// 637 mm. Type 1 counts no dome in either figure.
TEST_F(SingleLine, WacLineExistingVesselDomes) {
  WacLine();
  state.RunState.DesignType = 4;
  wac->inertDepth = 0.2;
  records.ResinVolumesRvp.WacVolume = 2;
  records.WacRvp.Throughput = 500;
  records.WacRvp.OperatingCapacity = 1400;
  records.WacRvp.RegenerantAmount = 40;
  Size(Z::WacDiameter, 2);
  Size(Z::WacArea, 3.1416);
  Size(Z::WacCylHeight, 2.2);
  Reg(R::WacRegenIntervalExisting, 12);
  struct Case {
    int type;
    double height, inert;
  } cases[] = {{3, (2 - 1.04) * 1000 / 3.1416, 3.1416 * 200},
               {2, 2000 / 3.1416, 3.1416 * 200 + 1040},
               {1, 2000 / 3.1416, 628.32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Size(Z::WacVesselType, c.type);
    state.RunState.ResultsShown = core::FlagFalse;
    chain.Next();
    EXPECT_DOUBLE_EQ(wac->lastDiameter, 2);
    EXPECT_EQ(dsn.Caption(), " Design Results - Existing Plant Retrofit");
    EXPECT_NEAR(Num(dsn.Label8(2)), c.height, 0.5);
    // The inert volume is shown rounded up to a step of 25 litres, hence a tolerance as wide as
    // the step.
    EXPECT_NEAR(Num(dsn.Label8(7)), c.inert, 25);
    EXPECT_EQ(dsn.Label8(8).Caption(), "2,200");
    // These figures come from the existing-plant record and register. The new-plant throughput of
    // 620 written by the preparing call must not show through.
    EXPECT_EQ(dsn.Label7(4).Caption(), "500");
    EXPECT_EQ(dsn.Label7(5).Caption(), "12.0");
    EXPECT_EQ(dsn.Label7(2).Caption(), "720");
  }
}

TEST_F(SingleLine, WacLineUsUnits) {
  // The same example with US figures written over the metric ones. Capacity and load are divided
  // by 1000 for display, so 1500 reads 1.50 and 1240 reads 1.24. A volume in gallons over a flow
  // in gpm is already in minutes, whereas m3 over m3/h needs the factor 60.
  WacLine();
  Us();
  Reg(R::WacResinVolume, 1010);
  state.PlantInput.NetFlow = 100;
  records.WacDesign.VesselArea = 20;
  Reg(R::RegenResult64, 1000);
  chain.Next();
  EXPECT_EQ(dsn.Label7(0).Caption(), "1,010");  // no rounding to 25
  EXPECT_EQ(dsn.Label7(6).Caption(), "1.50");   // kgr/ft3
  EXPECT_EQ(dsn.Label7(7).Caption(), "1.24");   // kilograins
  EXPECT_EQ(dsn.LblUnit(12).Caption(), "ppm(2)");
  EXPECT_TRUE(dsn.Label12.Visible());
  EXPECT_EQ(reg.Label4(32).Caption(), "10.0");  // 1,000 gallons at 100 gpm
}

TEST_F(SingleLine, WacSofteningPlateauAndBrackishSodaColumn) {
  WacLine();
  // Set after the preparing call, which writes its own process code.
  state.RunState.ProcessCode = P::SofteningWac;
  // A plateau above zero changes the leakage row: its name, its unit and its value of 0.30 all
  // follow from the model's answer.
  wac->plateau = 0.3;
  state.FeedWater.Calcium = 2;
  state.FeedWater.MAlkalinity = 2;
  chain.Next();
  EXPECT_EQ(dsn.Label1(0).Caption(), "Hardness leak (plateau)");
  EXPECT_EQ(dsn.LblUnit(11).Caption(), "meq/l");
  EXPECT_EQ(dsn.Label7(14).Caption(), "0.30");
  EXPECT_TRUE(dsn.PicGraph.Visible());

  state.RunState.ProcessCode = P::BrackishSoftening;
  state.RunState.ResultsShown = core::FlagFalse;
  // The soda step is built from these registers: 30 kg at 5 % makes 0.60 m3 of solution, and 4 m/h
  // over the 2 m2 vessel gives 8 m3/h.
  Reg(R::FullConversion, 1);
  Reg(R::RegenResult72, 30);
  Reg(R::RegenResult73, 5);
  Reg(R::RegenResult44, 4);
  dsn.Unload();
  state.RunState.ProgramUnload = core::FlagTrue;
  dsn.Unload();
  reg.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  chain.Next();
  EXPECT_EQ(dsn.Label1(16).Caption(), "Max. hardness leak");
  // The model still answers with its plateau of 0.3, but the brackish process has to leave this
  // cell empty.
  EXPECT_EQ(dsn.Label7(14).Caption(), "");
  EXPECT_EQ(dsn.Label10(9).Caption(), "Na2CO3");
  EXPECT_EQ(dsn.Label10(13).Caption(), "Co-Current");
  // The first column moves to 3800 to make room for the second regenerant. With a single
  // regenerant it stands at 2900, as the SBA tests check.
  EXPECT_EQ(dsn.Label7(3).Left(), 3800);
  EXPECT_FALSE(dsn.Label10(3).Visible());
  EXPECT_EQ(reg.Label1(4).Caption(), "Na2CO3 through WAC");
  EXPECT_EQ(reg.Label1(5).Caption(), "Displacement WAC");  // no settling row
  EXPECT_EQ(reg.Label4(20).Caption(), "8.00");             // 4 m/h x 2 m2
  // The soda displacement runs at the flow of the soda injection, and its volume equals that of
  // the acid displacement, so both are compared cell with cell.
  EXPECT_EQ(reg.Label4(25).Caption(), reg.Label4(20).Caption());
  EXPECT_EQ(reg.Label4(24).Caption(), "0.60");  // 30 kg at 5 %
  EXPECT_EQ(reg.Label4(29).Caption(), reg.Label4(19).Caption());
}

// ---------------------------------------------------------------------------------------------
// WAC followed by the softener (process 5)

struct WacSac : SingleLine {
  // Layout 3 puts the two resins in separate vessels, while 4 and 5 share one. The WAC example has
  // to be written first, because this one replaces some of its registers: RegenResult60 goes from
  // 3 to 2, and the 3 m3 displaced through the WAC then comes from RegenResult63.
  void Prepare(std::int16_t layout, std::int16_t sys, std::int16_t wacSys) {
    WacLine();
    state.RunState.ProcessCode = P::DealkalisationSoftening;
    state.PlantConfig.CationLayout = layout;
    state.PlantConfig.CationRegenSys = sys;
    state.PlantConfig.WacRegenSys = wacSys;
    auto& s = records.SoftSacDesign;
    s.VesselDiameter = 1.6;
    s.VesselArea = 2;
    s.RunTime = 10;
    s.Hardness = 1;
    s.OperatingCapacity = 1000;
    s.RegenLevel = 117;
    s.RegenerantAmount = 120;
    s.Velocity = 30;
    state.RegenInput.NaclStrength = 300;
    Reg(R::SacResinVolume, 1.0);
    Reg(R::SacThroughput, 600);
    Reg(R::DsnChemicalConcentration, 10);
    Reg(R::ScavChemicalFlow, 10);
    Reg(R::ScavChemicalVolume, 2);
    Reg(R::ScavChemicalTime, 40);
    Reg(R::RegenResult60, 2);
    Reg(R::RegenResult63, 3);
    Reg(R::RegenResult65, 2);
    Reg(R::SacBackwashVolume, 1.5);
    Reg(R::SacBackwashVolume2, 0.4);
    soft->BackWash = 5;
    soft->ComPaction = 4;
  }
};

// Both vessels on system 5, each with its own backwash row and its own column of cells. The second
// half repeats the run in the other regeneration mode, to show how the two sequences combine into
// one total time.
TEST_F(WacSac, SeparateVesselsCoCurrent) {
  Prepare(3, 5, 5);
  chain.Next();
  EXPECT_EQ(dsn.Label10(15).Caption(), "SX-10");
  EXPECT_EQ(dsn.Label10(0).Caption(), "1,000");
  EXPECT_EQ(dsn.Label10(12).Caption(), "200");  // 117 x 100000 / 58.5 / 1000
  EXPECT_EQ(dsn.Label10(8).Caption(), "Sodium");
  EXPECT_TRUE(dsn.Label10(1).Visible());
  EXPECT_EQ(dsn.Label7(1).Width(), 1100);
  EXPECT_EQ(reg.Label1(0).Caption(), "Backwash WAC");
  EXPECT_EQ(reg.Label4(2).Caption(), "15.0");
  EXPECT_EQ(reg.Label1(1).Caption(), "Backwash SAC");
  EXPECT_EQ(reg.Label4(7).Caption(), "15.0");
  EXPECT_EQ(reg.Label4(9).Caption(), "1.50");
  EXPECT_FALSE(reg.Label3(2).Visible());
  EXPECT_EQ(reg.Label1(10).Caption(), "");
  // The SAC displacement: 10 - 120 / 300 x 60 / 40 = 9.4 m3/h, and 2 m3 at its own flow.
  EXPECT_EQ(reg.Label4(25).Caption(), "9.40");
  EXPECT_EQ(reg.Label4(27).Caption(), "12.8");
  // W: backwash, acid, 3 m3 displaced at 9.714 m3/h, 2 m3 rinsed at 60 m3/h; S: backwash, brine,
  // displacement, 10 m3 rinsed at 60 m3/h.
  const double w = 15 + 30 + 3 * 60 / 9.714286 + 2;
  const double s = 15 + 12 + 2 * 60 / 9.4 + 10;
  // The two vessels regenerate side by side, so the longer sequence counts: about 65.5 minutes for
  // the WAC against 49.8 for the SAC.
  EXPECT_NEAR(Num(reg.Label4(45)), std::max(w, s), 0.5);
  state.RunState.ResultsShown = core::FlagFalse;
  // In mode 1 the vessels follow each other, and the total becomes the sum, about 115.3 minutes.
  state.RegenInput.RegenMode = 1;
  chain.Next();
  EXPECT_NEAR(Num(reg.Label4(45)), w + s, 0.5);
  ExpectChainClosed();
}

// A NaCl stock weaker than the 10 % brine asks more than the brine flow: the SAC displacement is
// raised to 3 m/h (1.23 gpm/ft2) on the 2 m2 (ft2) and the engineer told; a Strativ bed displaces
// at the brine flow and is left alone.
TEST_F(WacSac, WeakStockRaisesTheSacDisplacement) {
  // A raised flow must also change the time: 2 m3 at 6 m3/h takes 20 minutes, and 2 gallons at
  // 2.46 gpm take 0.81. The Strativ case keeps its 10 m3/h, which is 5 m/h over 2 m2 and 12
  // minutes. A null text means no message is expected.
  struct Case {
    bool us;
    std::int16_t sys;
    const char* flow;
    const char* velocity;
    const char* minutes;
    const char* said;
  } cases[] = {{false, 5, "6.00", "3.00", "20.0", "below 3 m/h"},
               {true, 5, "2.46", "1.23", "0.81", "below 1.23 gpm/ft\xC2\xB2"},
               {false, 1, "10.0", "5.00", "12.0", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    Rerun();
    state.UnitSystem.Metric = c.us ? core::FlagFalse : core::FlagTrue;
    core::SetUnitFactors(state.UnitSystem);
    Prepare(3, c.sys, c.sys);
    // Written after the preparing call, which sets the strength to 300.
    state.RegenInput.NaclStrength = 15;  // 10 - 120 / 15 x 60 / 40 = -2 m3/h
    // The answer has to be queued before the run, because the box opens inside Next.
    if (c.said) backend.AnswerMessageBox(ui::mb::OK, c.said);
    const std::size_t said = backend.MessageBoxes().size();
    chain.Next();
    // Counts the boxes of this pass alone, so the case without a message proves that none appeared
    // and the others that it appeared once.
    EXPECT_EQ(backend.MessageBoxes().size(), said + (c.said ? 1 : 0));
    EXPECT_EQ(reg.Label4(25).Caption(), c.flow);
    EXPECT_EQ(reg.Label4(26).Caption(), c.velocity);
    EXPECT_EQ(reg.Label4(27).Caption(), c.minutes);  // 2 m3 (gal) displaced
    EXPECT_FALSE(reg.Label4(45).Caption().empty());
  }
}

// With both resins in one vessel, steps and vessel figures are merged: the rinses add up to 12 m3,
// the pressure drops to 12 + 20 = 32, and one height covers both beds. The second vessel column
// disappears and the shared labels widen from 1100 to 2550.
TEST_F(WacSac, LayeredBedSharesTheVesselCells) {
  Prepare(4, 1, 1);
  state.RegenInput.RegenWater = core::regen_water::Softened;
  wac->DpWAC = 12;
  soft->DpSAC = 20;
  chain.Next();
  EXPECT_EQ(reg.Label1(0).Caption(), "");
  EXPECT_EQ(reg.Label1(1).Caption(), "Compaction SAC");
  EXPECT_EQ(reg.Label4(8).Caption(), "Soft");
  EXPECT_EQ(reg.Label1(7).Caption(), "Rinse layered bed");
  EXPECT_EQ(reg.Label4(39).Caption(), "12.0");  // 10 + 2
  EXPECT_EQ(reg.Label1(10).Caption(), "Settling resin beds");
  EXPECT_EQ(reg.Label4(42).Caption(), "10.0");
  EXPECT_EQ(reg.Label4(25).Caption(), "10.0");  // the brine flow for Strativ
  EXPECT_EQ(dsn.Label8(10).Caption(), "32.0");
  EXPECT_EQ(dsn.Label7(1).Width(), 2550);
  EXPECT_FALSE(dsn.Label10(1).Visible());
  EXPECT_FALSE(dsn.Label11(0).Visible());
  // 1.75 x (1.0 + 1.01) m3 / 2 m2 = 1758.75 mm -> 1775.
  EXPECT_EQ(dsn.Label8(8).Caption(), "1,775");
}

TEST_F(WacSac, ExistingLayeredBedAndDome) {
  Prepare(5, 2, 2);
  state.RunState.DesignType = 2;
  records.SoftSacRvp.Throughput = 550;
  records.SoftSacRvp.OperatingCapacity = 900;
  records.SoftSacRvp.RegenLevel = 100;
  records.WacRvp.Throughput = 520;
  records.ResinVolumesRvp.WacVolume = 1;
  // This register supplies the 5 m3 behind the bed height, from which the dome of the type 3
  // vessel is taken before dividing by the area.
  Reg(R::SacVolumeAddition, 5);
  Reg(R::RegenResult99, 2.2);
  Reg(R::SacRegenIntervalExisting, 9);
  Size(Z::SacDiameter, 2);
  Size(Z::SacArea, 3.14);
  Size(Z::WacArea, 3.14);
  Size(Z::SacVesselType, 3);
  chain.Next();
  EXPECT_DOUBLE_EQ(chain.Dome, 1040);
  EXPECT_EQ(dsn.Label11(2).Caption(), "1,261");  // (5000 - 1040) / 3.14
  EXPECT_EQ(dsn.Label10(4).Caption(), "550");
  EXPECT_EQ(dsn.Label10(5).Caption(), "9.00");
  EXPECT_EQ(reg.Label1(1).Caption(), "Backwash Layered bed");
  EXPECT_EQ(reg.Label4(9).Caption(), "2.20");
  EXPECT_EQ(reg.Label4(19).Caption(), "2.00");  // the layered bed's displacement from record 60
}

TEST_F(WacSac, ExistingSeparateVesselsStrativCompactions) {
  Prepare(3, 1, 1);
  state.RunState.DesignType = 2;
  wac->ComPaction = 6;
  records.SoftSacRvp.Throughput = 550;
  records.SoftSacRvp.OperatingCapacity = 900;
  records.SoftSacRvp.RegenLevel = 100;
  records.SoftSacRvp.RegenerantAmount = 120;
  records.WacRvp.Throughput = 520;
  records.WacRvp.RegenerantAmount = 50;
  records.ResinVolumesRvp.WacVolume = 1;
  Reg(R::SacVolumeAddition, 1);
  Reg(R::WacBackwashVolume, 0.3);
  Size(Z::SacDiameter, 1.6);
  Size(Z::SacArea, 2);
  Size(Z::WacArea, 2.5);
  chain.Next();
  EXPECT_EQ(reg.Label1(0).Caption(), "Compaction WAC");
  EXPECT_EQ(reg.Label4(0).Caption(), "15.0");  // 2.5 m2 x 6 m/h
  EXPECT_EQ(reg.Label4(4).Caption(), "0.30");
  EXPECT_EQ(reg.Label1(1).Caption(), "Compaction SAC");
  EXPECT_EQ(reg.Label4(5).Caption(), "8.00");  // 2 m2 x 4 m/h
  EXPECT_EQ(reg.Label4(9).Caption(), "0.40");
  EXPECT_EQ(reg.Label1(4).Caption(), "Upward NaCl through SAC");
  EXPECT_EQ(reg.Label1(10).Caption(), "Settling resin beds");
  // The ratio uses the level and capacity of the existing plant, 100 and 900. The new-plant
  // figures, 117 and 1000, would give 200.
  EXPECT_EQ(dsn.Label10(12).Caption(), "190");  // 100 x 100000 / 58.5 / 900
  EXPECT_EQ(dsn.Caption(), " Design Results - Existing Plant performance Evaluation");
}

// The picture depends on the layout and on both regeneration systems. In separate vessels with the
// SAC on system 1, a WAC on system 5 gives DSStvCF.bmp and one on system 1 gives DSStvAll.bmp. The
// function is static, so the table needs no run.
TEST_F(WacSac, FlowDiagramPictureByLayout) {
  struct Case {
    int layout, sys, wacSys;
    const char* picture;
  } cases[] = {{3, 1, 5, "DSStvCF.bmp"},  {3, 1, 1, "DSStvAll.bmp"}, {3, 2, 5, "DSPbedCF.bmp"},
               {3, 2, 2, "DSPbedAL.bmp"}, {3, 7, 7, "TwoColDS.bmp"}, {5, 1, 1, "DucSepDS.bmp"},
               {4, 3, 3, "DUCDS.bmp"}};
  for (const Case& c : cases) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(SingleLineResults::WacSacPicture(c.layout, c.sys, c.wacSys), c.picture) << c.layout << c.sys;
  }
}

// ---------------------------------------------------------------------------------------------
// SBA dealkalisation (process 4) and nitrate removal (process 8)

struct AnionLine : SingleLine {
  // A caustic level of 0 means plain brine and leaves the NaOH cells blank; 20 adds 20 g/l x 4 m3
  // = 80 kg of NaOH in the second column. The regeneration system is set to 5 here, so a test that
  // wants another one has to change it after this call.
  void Dealk(double caustic) {
    state.RunState.ProcessCode = P::DealkalisationSba;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.AnionRegenSys = 5;
    auto& d = records.DealkSbaDesign;
    d.VesselDiameter = 1.6;
    d.VesselArea = 2;
    d.IonicLoad = 2;
    d.OperatingCapacity = 500;
    d.RegenLevel = 150;
    d.CausticLevel = caustic;
    d.RegenerantAmount = 150;
    d.Velocity = 30;
    d.OrganicLoad = 4.8;
    Common();
  }
  // Starts on regeneration system 1, unlike the dealkalisation example. The nitrate of 1.5 sets
  // the load: 600 m3 x 1.5 = 900.
  void Nitrate() {
    state.RunState.ProcessCode = P::NitrateRemoval;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.AnionRegenSys = 1;
    auto& d = records.NitrateDesign;
    d.VesselDiameter = 1.6;
    d.VesselArea = 2;
    d.OperatingCapacity = 600;
    d.RegenLevel = 150;
    d.RegenerantAmount = 150;
    d.Velocity = 30;
    state.FeedWater.Nitrate = 1.5;
    Common();
  }
  // Registers and model figures that both anion processes share. Brine at 10 m3/h for 30 minutes
  // makes the 5 m3, and 150 kg of salt from a 300 g/l stock uses 0.5 m3 of it, or 1 m3/h, leaving
  // 9 m3/h to displace with.
  void Common() {
    state.RegenInput.NaclStrength = 300;
    Reg(R::SbaResinVolume, 4);
    Reg(R::SbaThroughput, 600);
    Reg(R::DsnChemicalConcentration, 10);
    Reg(R::ScavChemicalFlow, 10);
    Reg(R::ScavChemicalTime, 30);
    Reg(R::ScavChemicalVolume, 5);
    Reg(R::RegenResult58, 3);
    Reg(R::RegenResult59, 10);
    sba->BackWash = 6;
    sba->ComPaction = 5;
  }
};

TEST_F(AnionLine, DealkalisationWithoutCaustic) {
  Dealk(0);
  chain.Next();
  EXPECT_EQ(dsn.Label7(0).Caption(), "4,000");
  EXPECT_EQ(dsn.Label7(8).Caption(), "Chloride");
  EXPECT_EQ(dsn.Label7(11).Caption(), "600");  // 4 m3 x 150 g/l
  EXPECT_EQ(dsn.Label10(9).Caption(), "");
  EXPECT_EQ(dsn.Label10(10).Caption(), "");
  EXPECT_EQ(dsn.Label7(7).Caption(), "1,200");
  EXPECT_EQ(dsn.Label7(15).Caption(), "4.80");
  EXPECT_EQ(dsn.Label1(16).Caption(), "Organic load KMnO4");
  EXPECT_TRUE(dsn.Label5.Visible());
  EXPECT_EQ(dsn.Label8(8).Caption(), "3,500");  // 1.75 x 4 / 2 for co-current
  EXPECT_EQ(dsn.Label7(3).Left(), 2900);
  EXPECT_EQ(reg.Label1(4).Caption(), "NaCl injection through SBA");
  EXPECT_EQ(reg.Label1(1).Caption(), "Backwash SBA");
  EXPECT_EQ(reg.Label4(5).Caption(), "12.0");  // 2 m2 x 6 m/h
  EXPECT_EQ(reg.Label4(9).Caption(), "3.00");  // 12 x 15 / 60
  // Q = 10 - 150 / 300 x 60 / 30 = 9 m3/h; 3 m3 in 20 minutes.
  EXPECT_EQ(reg.Label4(25).Caption(), "9.00");
  EXPECT_EQ(reg.Label4(27).Caption(), "20.0");
  EXPECT_EQ(reg.Label4(37).Caption(), "10.0");
  EXPECT_EQ(reg.Label4(45).Caption(), "75.0");  // 15 + 30 + 20 + 10
  EXPECT_TRUE(menus["mnu_PrinT"]);
  ExpectChainClosed();
}

// The second regenerant needs cells of its own, so the first column shifts and the NaOH column
// opens. System 1 also replaces the backwash with a compaction and adds a settling row, which the
// co-current example does not have.
TEST_F(AnionLine, DealkalisationWithCausticMovesTheColumns) {
  Dealk(20);
  state.PlantConfig.AnionRegenSys = 1;
  chain.Next();
  EXPECT_EQ(dsn.Label10(9).Caption(), "NaOH");
  EXPECT_EQ(dsn.Label10(11).Caption(), "80.0");
  EXPECT_EQ(dsn.Label7(3).Left(), 3800);
  EXPECT_FALSE(dsn.Label10(3).Visible());
  EXPECT_TRUE(dsn.Label10(10).Visible());
  EXPECT_EQ(dsn.Label7(13).Width(), 2300);
  EXPECT_EQ(reg.Label1(4).Caption(), "Alkaline NaCl brine");
  EXPECT_EQ(reg.Label1(1).Caption(), "Compaction SBA");
  EXPECT_EQ(reg.Label1(6).Caption(), "Resin settling");
  EXPECT_EQ(reg.Label4(32).Caption(), "10.0");
  // Cylinder with the inert depth 0 and 0.05 m: 1000 x (2 + 0.05).
  EXPECT_EQ(dsn.Label8(8).Caption(), "2,050");
}

TEST_F(AnionLine, WeakBrineDisplacementIsRaisedAndWarned) {
  Dealk(0);
  state.RegenInput.NaclStrength = 100;  // 10 - 150 / 100 x 60 / 30 = 7 m3/h ... then weaker
  Reg(R::ScavChemicalFlow, 2);          // 2 - 3 = -1 m3/h
  backend.AnswerMessageBox(ui::mb::OK, "below 3 m/h");
  chain.Next();
  EXPECT_EQ(reg.Label4(25).Caption(), "6.00");  // 3 m/h x 2 m2
  EXPECT_EQ(reg.Label4(26).Caption(), "3.00");
  // The time follows the raised flow: 3 m3 at 6 m3/h is 30 minutes. The calculated flow of -1
  // would have no meaningful time.
  EXPECT_EQ(reg.Label4(27).Caption(), "30.0");
}

TEST_F(AnionLine, DealkalisationExistingAndUs) {
  Dealk(0);
  state.RunState.DesignType = 3;
  records.ResinVolumesRvp.SbaVolume = 5;
  records.DealkSbaRvp.Throughput = 700;
  records.DealkSbaRvp.IonicLoad = 2;
  records.DealkSbaRvp.OperatingCapacity = 400;
  records.DealkSbaRvp.RegenLevel = 120;
  records.DealkSbaRvp.RegenerantAmount = 600;
  sba->inertDepth = 0.2;
  Size(Z::SbaDiameter, 2);
  Size(Z::SbaArea, 3.1416);
  Size(Z::SbaCylHeight, 3);
  Size(Z::SbaVesselType, 3);
  // The existing plant has its own net flow, and the window must show this 55 instead of the 60 of
  // the plant input.
  Reg(R::SbaNetFlowExisting, 55);
  // 10 - 600 / 300 x 60 / 30 = 6 m3/h on 3.14 m2 is below 3 m/h: raised to 9.42 m3/h.
  backend.AnswerMessageBox(ui::mb::OK);
  chain.Next();
  EXPECT_EQ(reg.Label4(25).Caption(), "9.42");
  // The type 3 vessel again holds resin in its dome: (5000 - 1040) / 3.1416 = 1260.5 mm.
  EXPECT_NEAR(Num(dsn.Label8(2)), 1260.5, 0.5);
  EXPECT_EQ(dsn.Label7(1).Caption(), "55.0");
  EXPECT_EQ(dsn.Label7(4).Caption(), "700");
  EXPECT_EQ(dsn.Label7(11).Caption(), "600");
  EXPECT_EQ(dsn.Label8(8).Caption(), "3,000");
  EXPECT_TRUE(dsn.Label6.Visible());

  // The second half goes back to a new plant, now in US units. The windows are unloaded so that
  // captions and column positions from the existing plant cannot remain.
  state.RunState.DesignType = 1;
  state.RunState.ResultsShown = core::FlagFalse;
  state.RunState.ProgramUnload = core::FlagTrue;
  dsn.Unload();
  reg.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  sba->inertDepth = 0;
  Us();
  Reg(R::SbaResinVolume, 1010);
  chain.Next();
  EXPECT_EQ(dsn.Label7(0).Caption(), "1,010");
  EXPECT_EQ(dsn.Label7(6).Caption(), "0.50");
  EXPECT_EQ(dsn.Label7(15).Caption(), "1.00");  // 4.8 / 4.8 as TOC
  EXPECT_EQ(dsn.Label1(16).Caption(), "Organic load TOC");
}

TEST_F(AnionLine, NitrateNewPlant) {
  Nitrate();
  // The model's name is not copied as it stands here: the window has to show the full resin name
  // expected below.
  sba->NameResin = " 1 ";
  sba->inertDepth = 0.2;
  state.PlantConfig.AnionInert = 1;
  chain.Next();
  EXPECT_EQ(dsn.Label7(17).Caption(), "Tarvon NG-0");
  // The literal is split after the degree sign because a hex escape takes in each hex digit that
  // follows. C is one, so an unbroken literal would read B0C as a single value.
  EXPECT_EQ(dsn.Label7(9).Caption(),
            "NaCl 0\xC2\xB0"
            "C");
  EXPECT_EQ(dsn.Label7(12).Caption(), "427");   // 150 x 100000 / 58.5 / 600
  EXPECT_EQ(dsn.Label7(7).Caption(), "900");    // 600 m3 x 1.5
  EXPECT_EQ(dsn.Label8(8).Caption(), "2,250");  // 1000 x (2 + 0.2 + 0.05)
  EXPECT_EQ(dsn.Label8(5).Caption(), "IN-8");
  EXPECT_EQ(dsn.Label8(2).Caption(), "2,000");
  EXPECT_EQ(dsn.Label8(4).Caption(), "2,200");  // x 1.1
  EXPECT_EQ(reg.Label1(1).Caption(), "Compaction SBA");
  EXPECT_EQ(reg.Label4(7).Caption(), "3.00");
  EXPECT_EQ(reg.Label4(32).Caption(), "10.0");
  EXPECT_EQ(reg.Label4(25).Caption(), "10.0");  // Strativ: the injection flow
  EXPECT_EQ(reg.Label4(23).Caption(), "Raw");
  state.RunState.ResultsShown = core::FlagFalse;
  state.RegenInput.RegenWater = core::regen_water::Softened;
  // Switching to the co-current system turns three rows around: the compaction becomes a backwash,
  // the settling row goes, and the displacement drops from the injection flow to the 9 m3/h of
  // dilution water.
  state.PlantConfig.AnionRegenSys = 5;
  chain.Next();
  // The chosen regeneration water appears at this step, while the final rinse stays on raw water.
  EXPECT_EQ(reg.Label4(23).Caption(), "No nitrate");
  EXPECT_EQ(reg.Label4(38).Caption(), "Raw");
  EXPECT_EQ(reg.Label4(25).Caption(), "9.00");
  EXPECT_EQ(reg.Label1(6).Caption(), "");
  // Backwashed every cycle, as the total counts it.
  EXPECT_EQ(reg.Label1(1).Caption(), "Backwash SBA");
  EXPECT_FALSE(reg.Label3(2).Visible());
  EXPECT_EQ(dsn.Label8(8).Caption(), "3,500");  // 1000 x 1.75 x 4 / 2 for co-current
  ExpectChainClosed();
}

TEST_F(AnionLine, NitrateExistingVesselTypes) {
  Nitrate();
  state.RunState.DesignType = 2;
  sba->inertDepth = 0.2;
  records.ResinVolumesRvp.SbaVolume = 5;
  records.NitrateRvp.OperatingCapacity = 600;
  records.NitrateRvp.RegenLevel = 150;
  records.NitrateRvp.Throughput = 400;
  Size(Z::SbaDiameter, 2);
  Size(Z::SbaArea, 3.1416);
  Size(Z::SbaVesselType, 2);
  chain.Next();
  // The resin height ignores the dome of this vessel type, but the inert volume below includes it:
  // 3.1416 x 200 + 1040 = 1668.3 litres.
  EXPECT_EQ(dsn.Label8(2).Caption(), "1,592");  // 5000 / 3.1416, no dome taken out
  EXPECT_NEAR(Num(dsn.Label8(7)), 1675, 0.5);   // 1668.3 rounded up to 25 with its fraction
  EXPECT_EQ(dsn.Label7(4).Caption(), "400");
}

TEST_F(WacSac, UsUnitsDivideTheCapacityAndKeepTheVolume) {
  Prepare(3, 2, 2);
  Us();
  Reg(R::SacResinVolume, 1010);
  records.SoftSacDesign.VesselArea = 20;
  // The preparing call left 10 here, which over 20 ft2 is 0.5 gpm/ft2, under the lowest
  // displacement velocity of 1.23.
  Reg(R::ScavChemicalFlow, 40);  // 2 gpm/ft2
  state.PlantInput.NetFlow = 100;
  Reg(R::RegenResult64, 1000);
  chain.Next();
  EXPECT_EQ(dsn.Label10(0).Caption(), "1,010");
  EXPECT_EQ(dsn.Label10(6).Caption(), "1.00");  // kgr/ft3
  // Packed bed: 1010 / 20 + 0.05 m in feet, unrounded.
  EXPECT_NEAR(Num(dsn.Label11(8)), 1010 / 20.0 + 0.05 * 3.281, 0.05);
  EXPECT_EQ(reg.Label1(1).Caption(), "");       // no SAC backwash for the packed bed
  EXPECT_EQ(reg.Label4(37).Caption(), "10.0");  // 1,000 gallons at 100 gpm
}

TEST_F(AnionLine, NitrateUsUnits) {
  Nitrate();
  Us();
  state.PlantConfig.AnionRegenSys = 5;
  Reg(R::SbaResinVolume, 141);
  records.NitrateDesign.VesselArea = 5;
  records.NitrateDesign.OrganicLoad = 9.6;
  state.PlantInput.NetFlow = 100;
  Reg(R::RegenResult59, 1000);
  chain.Next();
  EXPECT_EQ(dsn.Label1(16).Caption(), "Organic load TOC");
  EXPECT_EQ(dsn.Label1(9).Caption(), "NO3 load as CaCO3");
  EXPECT_EQ(dsn.Label7(15).Caption(), "2.00");  // 9.6 / 4.8
  EXPECT_EQ(dsn.Label7(6).Caption(), "0.60");
  EXPECT_NEAR(Num(dsn.Label8(8)), 1.75 * 141 / 5.0, 0.05);  // unrounded
  // Split for the same reason as the Celsius caption, since F is a hex digit too.
  EXPECT_EQ(dsn.Label7(9).Caption(),
            "NaCl 0\xC2\xB0"
            "F");
  EXPECT_EQ(reg.Label4(37).Caption(), "10.0");
}

// A displacement of 3.001 m/h is not raised, in metric units nor for the same plant in US units,
// where it reads 1.2286 gpm/ft2, under the 1.23 that 3 m/h is quoted as.
TEST_F(AnionLine, NitrateDisplacementAtTheLowestVelocityInBothUnitSystems) {
  // The same plant is worked in both unit systems with figures placed just above and just below
  // the limit. Each pass starts from the metric example and overwrites the area, salt and flow
  // with converted values, so the unit factors must be set before those lines.
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric);
    Nitrate();
    state.PlantConfig.AnionRegenSys = 5;
    // 10 - 599.7 / 300 x 60 / 30 = 6.002 m3/h on 2 m2.
    const double kg = 599.7;
    if (metric) {
      state.UnitSystem.Metric = core::FlagTrue;
      core::SetUnitFactors(state.UnitSystem);
    } else {
      Us();
    }
    const core::UnitSystem& u = state.UnitSystem;
    records.NitrateDesign.VesselArea = 2 * static_cast<double>(u.Area);
    // Mass is divided by its factor, while area and flow are multiplied by theirs.
    records.NitrateDesign.RegenerantAmount = kg / static_cast<double>(u.Mass);
    Reg(R::ScavChemicalFlow, 10 * static_cast<double>(u.FlowRate));
    Rerun();
    chain.Next();  // no box: an unexpected one fails the test
    EXPECT_NEAR(Num(reg.Label4(25)), 6.002 * static_cast<double>(u.FlowRate), 0.05);
    // Just under 3 m/h it is raised in both, to the quoted velocity.
    records.NitrateDesign.RegenerantAmount = 600.3 / static_cast<double>(u.Mass);
    // With 600.3 kg the flow is 10 - 600.3 / 300 x 2 = 5.998 m3/h, or 2.999 m/h. This time the
    // message must come and the velocity reads the limit itself.
    backend.AnswerMessageBox(ui::mb::OK, metric ? "below 3 m/h" : "below 1.23 gpm/ft");
    Rerun();
    chain.Next();
    EXPECT_EQ(reg.Label4(26).Caption(), metric ? "3.00" : "1.23");
  }
}

// ---------------------------------------------------------------------------------------------
// Organic scavenger (process 14)

struct Scavenger : SingleLine {
  // This process takes its resin volume, throughput and levels from the design record, and only
  // the brine step from registers. Those agree with each other: 2 m3/h for 48 minutes is 1.6 m3.
  void Prepare(double naoh) {
    state.RunState.ProcessCode = P::OrganicScavenger;
    state.PlantConfig.ScavengerPos = core::scavenger::InFront;
    auto& d = records.ScavengerDesign;
    d.ResinVolume = 1.01;
    d.NetThroughput = 600;
    d.RegenWater = 12;
    d.NaClLevel = 160;
    d.NaOHLevel = naoh;
    d.OrganicLoading = 9.6;
    d.VesselDiameter = 1.2;
    d.VesselArea = 1.131;
    d.Velocity = 25;
    state.FeedWater.OrganicsPolar = 10;
    state.RegenInput.NaclStrength = 300;
    Reg(R::ScavChemicalFlow, 2);
    Reg(R::ScavChemicalVolume, 1.6);
    Reg(R::ScavChemicalTime, 48);
    scav->BackWash = 5;
    scav->Displct = 2;
    scav->Rinse = 5;
  }
};

TEST_F(Scavenger, PlainBrineNewPlant) {
  Prepare(0);
  // Suspended matter is present in the feed, so the empty cell checked below is the scavenger's
  // own rule and not the result of a zero.
  state.FeedWater.Suspended = 5;
  chain.Next();
  EXPECT_EQ(dsn.Label7(0).Caption(), "1,025");
  // The throughput shown includes the water used for regeneration: 600 + 12 = 612.
  EXPECT_EQ(dsn.Label7(4).Caption(), "612");
  EXPECT_EQ(dsn.Label7(5).Caption(), "10.0");
  EXPECT_EQ(dsn.Label7(14).Caption(), "4.00");  // 10 x (100 - 60) / 100
  EXPECT_EQ(dsn.Label7(13).Caption(), "Co-current");
  EXPECT_EQ(dsn.Label10(9).Caption(), "");
  EXPECT_EQ(dsn.Label8(2).Caption(), dsn.Label8(4).Caption());
  EXPECT_EQ(dsn.Label8(11).Caption(), "");  // no filtered load for the scavenger
  EXPECT_EQ(dsn.Label1(0).Caption(), "Avge leak as KMnO4");
  EXPECT_EQ(reg.Label1(4).Caption(), "NaCl injection through SBA");
  EXPECT_EQ(reg.Label3(1).Caption(), "10.0");
  EXPECT_EQ(reg.Label4(7).Caption(), "15.0");
  EXPECT_EQ(reg.Label4(23).Caption(), "Demin");
  EXPECT_FALSE(reg.FrWaste.Visible());
  EXPECT_FALSE(services.Navigation[core::nav::RegenParameters]);
  EXPECT_TRUE(menus["mnu_PrinT"]);
  ExpectChainClosed();
}

TEST_F(Scavenger, AlkalineBrineExistingPlantUs) {
  Prepare(20);
  state.RunState.DesignType = 2;
  Us();
  // The cast copies the design part alone and leaves the fields that belong only to the
  // existing-plant record as they are. The volume and area are replaced afterwards, since the copy
  // would overwrite them.
  static_cast<design::ScavengerDesign&>(records.ScavengerRvp) = records.ScavengerDesign;
  records.ScavengerRvp.ResinVolume = 40;
  records.ScavengerRvp.VesselArea = 12;
  Size(Z::SbaCylHeight, 8);
  state.PlantInput.NetFlow = 100;
  Reg(R::ScavChemicalFlow, 30);
  chain.Next();
  EXPECT_EQ(dsn.Label7(0).Caption(), "40");
  EXPECT_EQ(dsn.Label10(9).Caption(), "NaOH");
  EXPECT_EQ(dsn.Label7(3).Left(), 3800);
  EXPECT_EQ(dsn.Label8(8).Caption(), "8.00");
  EXPECT_EQ(dsn.Label1(0).Caption(), "Avge Organic leak as TOC");
  EXPECT_EQ(reg.Label1(4).Caption(), "Alkaline brine injection (*)");
  // The NaOH strength keeps the proportion of the two levels: 10 % x 20 / 160 = 1.25 %.
  EXPECT_EQ(reg.Label3(1).Caption(), "(*) 10% NaCl + 1.25% NaOH");
  EXPECT_EQ(reg.Label3(1).Left(), 250);
  EXPECT_FALSE(reg.Label1(9).Visible());
  EXPECT_EQ(reg.Label4(5).Caption(), "60.0");  // 5 x 12 ft2
}

// ---------------------------------------------------------------------------------------------
// Boron removal (process 15)

struct Boron : SingleLine {
  // The first argument switches the neutralisation step on or off. The second picks the chemical:
  // above 0 it is the NaOH ratio, while 0 with the step switched on falls back to soda ash and its
  // ratio of 60.
  void Prepare(double neutral, double naoh) {
    state.RunState.ProcessCode = P::BoronRemoval;
    state.PlantConfig.AnionLayout = 1;
    state.PlantInput.NetFlow = 50;
    state.PlantInput.RunTime = 20;
    state.FeedWater.Silica = 2;
    auto& d = records.WbaDesign;
    d.ResinVolume = 2;
    d.OperatingCapacity = 1500;
    d.VesselDiameter = 1.6;
    d.VesselArea = 2;
    d.RegenerantAmount = 20;
    d.OrganicLoad = 30;
    state.RegenInput.AcidStrength = 300;
    Reg(R::WbaGrossAddition, 10);
    Reg(R::BoronEndpoint, 20);
    Reg(R::BoronHclRatio, 300);
    Reg(R::BoronH2so4Ratio, 350);
    Reg(R::BoronNeutralizationStep, neutral);
    Reg(R::BoronNaohNeutralization, naoh);
    Reg(R::BoronSodaAshNeutralization, 60);
    Reg(R::AcidThroughWacConcentration, 5);
    Reg(R::Step1Flow, 10);
    Reg(R::RegenResult66, 30);
    Reg(R::WacExtraThroughput, 0.6);
    Reg(R::RegenResult58, 3);
    Reg(R::RegenResult71, 4);
    Reg(R::NaohConcentration, 3.5);
    Reg(R::NaohInjectionTime, 60);
    boron->BackWash = 3;
  }
};

TEST_F(Boron, NeutralisedWithNaohAndPrintable) {
  Prepare(1, 85);
  chain.Next();
  EXPECT_EQ(dsn.Label1(0).Caption(), "Boron endpoint as % of feed");
  EXPECT_EQ(dsn.Label7(7).Caption(), "2,020");  // 2 x (10 + 50 x 20)
  EXPECT_EQ(dsn.Label7(4).Caption(), "1,010");
  EXPECT_EQ(dsn.Label7(6).Caption(), "1.50");
  EXPECT_EQ(dsn.Label7(12).Caption(), "300");
  EXPECT_EQ(dsn.Label10(9).Caption(), "NaOH");
  EXPECT_EQ(dsn.Label10(12).Caption(), "85.0");
  EXPECT_EQ(dsn.Label7(15).Caption(), "0.050");
  EXPECT_EQ(reg.Label1(0).Caption(), "Backwash resin");
  // The flow sheet is formatted when the engineer opens it.
  EXPECT_EQ(reg.Label4(0).Caption(), "6");  // 2 m2 x 3 m/h
  EXPECT_EQ(reg.Label4(4).Caption(), "1.5");
  EXPECT_EQ(reg.Label1(2).Caption(), "HCl injection");
  EXPECT_EQ(reg.Label1(4).Caption(), "NaOH recirculation");
  EXPECT_EQ(reg.Label1(5).Caption(), "NaOH displacement");
  EXPECT_EQ(reg.Label4(19).Caption(), "2");
  EXPECT_EQ(reg.Label4(29).Caption(), "1");
  EXPECT_EQ(reg.Label4(26).Caption(), "8");
  EXPECT_EQ(reg.Label4(25).Caption(), "16");
  // 15 + 30 + the two displacements + 60 minutes of recirculation; 1.5 + 0.6 + 2 + 1 + 20 kg at 3.5 %.
  EXPECT_NEAR(Num(reg.Label4(45)), 15 + 30 + 2 * 60 / (10 - 30 / 300.0 * 60 / 30) + 60 + 1 * 60 / 16.0, 1e-6);
  EXPECT_NEAR(Num(reg.Label4(46)), 1.5 + 0.6 + 2 + 20 / 35.0 + 1, 1e-6);
  EXPECT_EQ(reg.Label4(3).Caption(), "Permeate");
  // The closing steps run: the design can be printed.
  ExpectChainClosed();
  EXPECT_TRUE(menus["mnu_Save"]);
  EXPECT_TRUE(services.Navigation[core::nav::ChangeDiameters]);
  // Opening the flow sheet from the design window is what formats it: the same cell goes from 6 to
  // 6.00.
  dsn.CmdRegen.Press();
  EXPECT_EQ(reg.Label4(0).Caption(), "6.00");
  EXPECT_TRUE(reg.IsShown());
}

// Sulfuric acid takes its own ratio, 350 instead of the 300 of HCl. With neutralisation off, the
// second column and the recirculation rows have to stay blank.
TEST_F(Boron, WithoutNeutralisationAndSulfuric) {
  Prepare(0, 0);
  state.PlantConfig.AcidType = 1;
  chain.Next();
  EXPECT_EQ(dsn.Label7(9).Caption(), "H2SO4");
  EXPECT_EQ(dsn.Label7(12).Caption(), "350");
  EXPECT_EQ(dsn.Label10(9).Caption(), "");
  EXPECT_EQ(dsn.Label10(11).Caption(), "");
  EXPECT_EQ(reg.Label1(2).Caption(), "H2SO4 injection");
  EXPECT_EQ(reg.Label1(4).Caption(), "");
  EXPECT_EQ(reg.Label3(1).Caption(), "");
  EXPECT_EQ(reg.Label4(20).Caption(), "");
  ExpectChainClosed();
}

TEST_F(Boron, SodaAshUs) {
  Prepare(1, 0);
  Us();
  chain.Next();
  EXPECT_EQ(dsn.Label10(9).Caption(), "Na2CO3");
  EXPECT_EQ(dsn.Label10(12).Caption(), "60.0");
  EXPECT_EQ(reg.Label1(4).Caption(), "Na2CO3 recirculation");
  EXPECT_EQ(reg.Label4(26).Caption(), "3.28");  // 8 x 0.41 gpm/ft2, single precision
  EXPECT_EQ(dsn.LblUnit(12).Caption(), "ppm");
}

// ---------------------------------------------------------------------------------------------
// The volume panel's CALC keeps the flow sheet's custom values and their flag.

TEST_F(SingleLine, VolumeCalcLeavesTheRegenerationFlag) {
  WacLine();
  int reruns = 0;
  // The rerun command is replaced by a counter, so pressing CALC shows that one recalculation is
  // requested without running it.
  shell.SetCommand("Mnu_popup_ChangeParam", [&] { ++reruns; });
  chain.Next();
  state.CustomEdit.Regen = core::FlagTrue;
  stores.WriteCustomValue(core::StoCusPz::DsnStep2Concentration, 6);
  dsn.LblStatus.SetCaption("V");
  dsn.Hide();
  dsn.Show();
  bool cancel = false;
  dsn.TxtVol(0).UserType("1100");
  // The validation event is raised by hand after the typing. It converts the entry, so 1100 litres
  // is stored as 1.1 m3.
  dsn.TxtVol.On().Validate(0, cancel);
  // Stops the test here if the entry is refused, because the checks after it depend on the stored
  // volume.
  ASSERT_FALSE(cancel);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::TuneWacVolume), 1.1);
  dsn.CmdCalc.Press();
  EXPECT_EQ(reruns, 1);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Regen));
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::DsnStep2Concentration), 6);
}

// ---------------------------------------------------------------------------------------------
// The sheets of every fill

TEST_F(SingleLine, TheWacLineSheetsStand) {
  WacLine();
  ExpectSheetsStand();
}

TEST_F(SingleLine, TheBrackishWaterSheetsStand) {
  WacLine();
  state.RunState.ProcessCode = P::BrackishSoftening;
  Reg(R::FullConversion, 1);
  Reg(R::RegenResult72, 30);
  Reg(R::RegenResult73, 5);
  Reg(R::RegenResult44, 4);
  ExpectSheetsStand();
  EXPECT_EQ(dsn.Sheet()(dsn_row::Regenerant, dsn_col::Second), "Na2CO3");
}

TEST_F(WacSac, TheSheetsStandInOneVesselAndInTwo) {
  for (std::int16_t layout : {3, 4}) {
    SCOPED_TRACE(layout);
    Prepare(layout, 1, 1);
    ExpectSheetsStand();
    EXPECT_EQ(dsn.Sheet().SecondSystemShown, layout == 3);
    // The next layout has to start from unloaded windows, as the two-vessel pass leaves a second
    // column that one vessel must not show.
    Rerun();
  }
}

TEST_F(AnionLine, TheSheetsStandWithCausticAndForNitrate) {
  Dealk(20);
  ExpectSheetsStand();
  // NaOH fills cells of the second column, but there is still one vessel, so the sheet must not
  // claim a second system.
  EXPECT_FALSE(dsn.Sheet().SecondSystemShown);
  Rerun();
  // The units change before the nitrate figures are written. Those are the metric numbers taken as
  // US ones, which is enough here because the test compares sheets with each other and not with
  // worked values.
  Us();
  Nitrate();
  ExpectSheetsStand();
}

TEST_F(Scavenger, TheAlkalineBrineSheetsStand) {
  Prepare(20);
  ExpectSheetsStand();
  EXPECT_EQ(reg.Sheet().Concentrations[dsn_regen_conc::SecondInjection], "(*) 10% NaCl + 1.25% NaOH");
}

TEST_F(Boron, TheNeutralisedSheetsStand) {
  Prepare(1, 85);
  ExpectSheetsStand();
}

}  // namespace
}  // namespace plz::results::test
