#include <gtest/gtest.h>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "results/RegenResultWindows.h"
#include "results/ResultChainEnd.h"
#include "shell/Frm_CalcOver.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results::test {
namespace {

namespace col = regen_col;
namespace cz = core::StoCusPz;

struct RegenWindowsTest : plz::test::ShellHarness, ::testing::Test {
  RegenResultWindows windows{Context()};
  Frm_ReSultReg& sheet = windows.FlowSheet();
  Frm_ResultNeuTral& summary = windows.Summary();
  int reRuns = 0;

  RegenWindowsTest() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = core::process::Demineralisation;
    state.RunState.DecimalSeparator = '.';
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    shell.SetCommand("Mnu_popup_ChangeParam", [this] { ++reRuns; });
    RegenFlowSheetView v;
    v(3, col::Remark) = "4";
    v(6, col::Remark) = "1.5";
    v(9, col::Remark) = "5";
    v(3, col::Velocity) = "5";
    v(13, col::Remark) = "4";
    sheet.Put(v);
  }
};

// A cancelled or refused edit drops only its own cell's value.
TEST_F(RegenWindowsTest, RefusedEditKeepsTheOtherCells) {
  backend.AnswerInputBox("5");
  sheet.Label14.On().Click(3);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidStep1Concentration), 5);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Regen));
  EXPECT_TRUE(sheet.FrGoSet.Visible());
  EXPECT_FALSE(sheet.CmdNext.Visible());
  EXPECT_EQ(sheet.Label14(3).Caption(), "4");  // shown again only after CALC

  backend.AnswerInputBox(std::nullopt);  // Cancel on the cation rinse
  sheet.Label14.On().Click(9);
  EXPECT_EQ(stores.ReadCustomValue(cz::CationRinseValue), 0);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidStep1Concentration), 5);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Regen));

  backend.AnswerInputBox("0");  // refused silently: a rinse must be above 0
  sheet.Label14.On().Click(9);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Regen));

  backend.AnswerInputBox(std::nullopt);  // the only custom value cancelled
  sheet.Label14.On().Click(3);
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Regen));
}

TEST_F(RegenWindowsTest, AcceptanceRulesAndTheFarValueQuestion) {
  state.PlantConfig.AcidType = 1;
  backend.AnswerInputBox("0.4");
  backend.AnswerMessageBox(ui::mb::Yes, "very different");  // kept by Yes, refused by the rule
  sheet.Label14.On().Click(6);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidThroughWacConcentration), 0);
  backend.AnswerInputBox("1");
  sheet.Label14.On().Click(6);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidThroughWacConcentration), 1);
  // 8 shown on the NaOH injection: 12.5 asks message 44, No drops it.
  sheet.Label14(13).SetCaption("8");
  backend.AnswerInputBox("12.5");
  backend.AnswerMessageBox(ui::mb::No, "very different");
  sheet.Label14.On().Click(13);
  EXPECT_EQ(stores.ReadCustomValue(cz::NaohConcentration), 0);
  backend.AnswerInputBox("12");
  sheet.Label14.On().Click(13);
  EXPECT_EQ(stores.ReadCustomValue(cz::NaohConcentration), 12);
  // The velocity of the first acid step.
  backend.AnswerInputBox("6");
  sheet.Label17.On().Click(3);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidStep1Velocity), 6);
}

// CALC re-runs; UNDO answered Yes clears every record the window writes, then re-runs.
TEST_F(RegenWindowsTest, CalcAndUndo) {
  backend.AnswerInputBox("6");
  sheet.Label17.On().Click(3);
  state.PlantConfig.AcidType = 1;
  backend.AnswerInputBox("1");
  sheet.Label14.On().Click(6);
  sheet.CmdCalc.On().Click(0);
  EXPECT_EQ(reRuns, 1);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidStep1Velocity), 6);

  backend.AnswerMessageBox(ui::mb::Yes, "reset the results");
  sheet.CmdReset.On().Click(0);
  EXPECT_EQ(reRuns, 2);
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Regen));
  for (std::int16_t r : {cz::AcidStep1Velocity, cz::AcidThroughWacConcentration, cz::AnionRinseValue,
                         cz::CationRinseValue, cz::AcidDisplacementValue, cz::NaohDisplacementValue}) {
    EXPECT_EQ(stores.ReadCustomValue(r), 0) << r;
  }
  stores.WriteCustomValue(cz::AcidStep1Velocity, 6);
  backend.AnswerMessageBox(ui::mb::No, "reset the results");
  sheet.CmdReset.On().Click(0);
  EXPECT_EQ(reRuns, 2);
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Pending));
}

TEST_F(RegenWindowsTest, DosageChecksAtCalc) {
  namespace rv = core::StoRegVa;
  stores.WriteRegenValue(rv::AcidStep1Dosage, 20);
  stores.WriteRegenValue(rv::AcidStep2Dosage, 20);
  stores.WriteRegenValue(rv::AcidStep3Dosage, 10);
  stores.WriteCustomValue(cz::AcidStep2Dosage, 25);
  backend.AnswerMessageBox(ui::mb::OK, "cannot be changed alone");
  sheet.CmdCalc.On().Click(0);
  EXPECT_EQ(reRuns, 0);
  EXPECT_EQ(stores.ReadCustomValue(cz::AcidStep2Dosage), 0);
  EXPECT_TRUE(sheet.CmdNext.Visible());
  // 1.02 times the calculated 50 passes, more does not.
  stores.WriteCustomValue(cz::AcidStep1Dosage, 21);
  stores.WriteCustomValue(cz::AcidStep2Dosage, 20);
  stores.WriteCustomValue(cz::AcidStep3Dosage, 10);
  sheet.CmdCalc.On().Click(0);
  EXPECT_EQ(reRuns, 1);
  stores.WriteCustomValue(cz::AcidStep1Dosage, 22);
  backend.AnswerMessageBox(ui::mb::OK, "review the values");
  sheet.CmdCalc.On().Click(0);
  EXPECT_EQ(reRuns, 1);
}

// The flow sheet asks no dump-step question (the calculation did): switching to the anion frame
// shows only the notice of a stepwise regeneration, and only for a line with a WBA.
TEST_F(RegenWindowsTest, SwitchingToTheAnionFrameAsksNoSilicaQuestion) {
  const struct {
    const char* Name;
    std::int16_t AnionLayout;
    std::int16_t Risk;
    bool Notice;
  } cases[] = {
      {"SBA alone, risk 1", 2, 1, false},
      {"SBA alone, risk 2", 2, 2, false},
      {"WBA - SBA, risk 1", 3, 1, false},
      {"layered WBA SBA, risk 2", 4, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    state.PlantConfig.AnionLayout = c.AnionLayout;
    records.RegenDesign.SilicaRisk = c.Risk;
    message.Number = 0;
    const size_t before = backend.MessageBoxes().size();
    if (c.Notice) backend.AnswerMessageBox(ui::mb::Yes, "silica precipitation");  // the answer is not read
    sheet.Show();
    if (!sheet.Frame4.Visible()) sheet.CmdSwitchTo.UserClick();
    ASSERT_TRUE(sheet.Frame4.Visible());
    EXPECT_EQ(backend.MessageBoxes().size(), before + (c.Notice ? 1 : 0));
    sheet.CmdSwitchTo.UserClick();  // back to the cation frame
    sheet.Hide();
  }
  records.RegenDesign.SilicaRisk = core::silica_risk::None;
}

TEST_F(RegenWindowsTest, RowFourteenBlinksOncePerSecondUnderSilicaRisk) {
  records.RegenDesign.SilicaRisk = core::silica_risk::AskStepwise;
  sheet.Show();
  const ui::Colour first = sheet.Label13(14).ForeColor();
  backend.Advance(1000);
  EXPECT_NE(sheet.Label13(14).ForeColor(), first);
  backend.Advance(1000);
  EXPECT_EQ(sheet.Label13(14).ForeColor(), first);
  sheet.Hide();
  records.RegenDesign.SilicaRisk = core::silica_risk::None;
  sheet.Show();
  const ui::Colour still = sheet.Label13(14).ForeColor();
  backend.Advance(3000);
  EXPECT_EQ(sheet.Label13(14).ForeColor(), still);
}

// The rinse-recycling time of the summary: Cancel keeps what is shown and stored.
TEST_F(RegenWindowsTest, RinseRecyclingTime) {
  state.RegenInput.RinseMode = 1;
  namespace t = summary_time;
  RegenSummarySheet times;
  times.Times[t::CationTime] = "95";
  times.Times[t::AnionTime] = "120";
  times.Times[t::RecyclingTime] = "60";
  summary.Put(times);
  backend.AnswerInputBox("37.6");
  summary.Label5.On().Click(2);
  EXPECT_EQ(summary.Sheet().Times[t::RecyclingTime], "38");
  EXPECT_EQ(summary.Label5(t::RecyclingTime).Caption(), "38") << "the window shows its sheet";
  EXPECT_EQ(stores.ReadCustomValue(cz::RinseRecyclingFlow), 37.6);
  EXPECT_EQ(summary.Sheet().Times[t::TotalTime], "2.75");  // 120 + 38 = 158 -> 165 minutes
  backend.AnswerInputBox(std::nullopt);
  summary.Label5.On().Click(2);
  EXPECT_EQ(stores.ReadCustomValue(cz::RinseRecyclingFlow), 37.6);
  EXPECT_EQ(summary.Sheet().Times[t::RecyclingTime], "38");
  backend.AnswerInputBox("14");
  backend.AnswerMessageBox(ui::mb::OK, "minimum of 15 minutes");
  summary.Label5.On().Click(2);
  EXPECT_EQ(stores.ReadCustomValue(cz::RinseRecyclingFlow), 37.6);
  // One after the other.
  state.RegenInput.RegenMode = 1;
  backend.AnswerInputBox("40");
  summary.Label5.On().Click(2);
  EXPECT_EQ(summary.Sheet().Times[t::TotalTime], "4.25");
}

// The flow of the chemical as delivered of an injection step, in both unit systems.
TEST_F(RegenWindowsTest, FlowPopUp) {
  shell::Frm_ShowInfo& info = ui.AddForm<shell::Frm_ShowInfo>();
  struct Case {
    bool metric;
    const char *amount, *minutes, *text;
  };
  for (const Case& c :
       {Case{true, "100", "40", "HCl 30% = 0.43 m3/h"}, Case{false, "220", "45", "HCl 30% = 1.67 gpm"}}) {
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    state.RegenInput.AcidStrength = 350;
    state.RegenInput.HclConc = 30;
    sheet.DesignCell = [&](int index) { return std::string(index == 66 ? c.amount : ""); };
    sheet.Label18(3).SetCaption(c.minutes);
    sheet.Label16.On().Click(3);
    EXPECT_EQ(sheet.StepInfoText, c.text);
    EXPECT_TRUE(info.Visible());
    EXPECT_EQ(info.Label1(3).Caption(), c.text);
  }
  // A step without a duration shows nothing and closes the open window.
  sheet.DesignCell = [](int) { return std::string("100"); };
  sheet.Label18(3).SetCaption("");
  sheet.Label16.On().Click(3);
  EXPECT_FALSE(info.Loaded());
}

TEST_F(RegenWindowsTest, ThoroughfarePopUp) {
  shell::Frm_ShowInfo& info = ui.AddForm<shell::Frm_ShowInfo>();
  sheet.Label13.On().Click(14);
  EXPECT_FALSE(info.Loaded());  // no silica risk
  records.RegenDesign.SilicaRisk = core::silica_risk::AskStepwise;
  stores.WriteRegenValue(core::StoRegVa::ThoroughfareNaoh, 12.4);
  sheet.Label18.On().Click(14);
  EXPECT_TRUE(info.Visible());
  EXPECT_EQ(info.Label1(0).Caption(), "Thoroughfare regeneration");
  EXPECT_EQ(info.Label1(3).Caption(), "The first 12 kg 100% NaOH out of SBA");
  EXPECT_TRUE(sheet.ThoroughfareShown);
}

// The waste composition is computed from the numbers once per calculation: neither a revisit
// nor the waste-water button computes it again.
TEST_F(RegenWindowsTest, WasteComputedOncePerCalculation) {
  int calls = 0;
  windows.Hooks().WasteInputs = [&] {
    ++calls;
    design::WasteInputs in;
    in.ProcessCode = core::process::Demineralisation;
    return in;
  };
  windows.ShowSummary();
  EXPECT_TRUE(summary.Visible());
  EXPECT_FALSE(sheet.Visible());
  summary.CmdWaste.On().Click(0);
  EXPECT_TRUE(windows.Waste().Visible());
  state.RunState.ResultsShown = core::FlagTrue;
  windows.ShowSummary();
  summary.CmdWaste.On().Click(0);
  EXPECT_EQ(calls, 1);
}

// The waste-water button's icon beside it, or no empty box when the icon's file is missing; the
// electro-plating lines have no waste button at all.
TEST_F(RegenWindowsTest, TheWasteIconStandsBesideItsButton) {
  struct Case {
    std::int16_t process;
    bool iconFile, button, icon;
  };
  const Case cases[] = {{core::process::Demineralisation, true, true, true},
                        {core::process::Demineralisation, false, true, false},
                        {core::process::PlatingRinse, true, false, false}};
  state.RunState.StartFolder = folder.Path();
  for (const Case& c : cases) {
    std::filesystem::remove(folder.Path() / "waste.bmp");
    if (c.iconFile) plz::test::WriteFileBytes(folder.Path() / "waste.bmp", "BM");
    state.RunState.ProcessCode = c.process;
    summary.Load();
    EXPECT_EQ(summary.CmdWaste.Visible(), c.button) << c.process << c.iconFile;
    EXPECT_EQ(summary.PicWaste.Visible(), c.icon) << c.process << c.iconFile;
    if (c.icon) EXPECT_EQ(summary.PicWaste.Picture(), (folder.Path() / "waste.bmp").string());
    state.RunState.ProgramUnload = core::FlagTrue;
    summary.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

// The summary's Next: the polishing results by their command, otherwise the end of the chain.
TEST_F(RegenWindowsTest, SummaryNext) {
  int polish = 0;
  shell.SetCommand("Results.ShowPolishResults", [&] { ++polish; });
  shell.SetCommand("Results.EndChain", [this] { EndResultChain(Context(), {}); });
  std::vector<std::string> shown;
  services.OnShowForm = [&](std::string_view name) { shown.emplace_back(name); };
  state.PlantConfig.PolishLayout = 1;
  windows.SummaryNext();
  EXPECT_EQ(polish, 1);
  EXPECT_TRUE(shown.empty());
  state.PlantConfig.PolishLayout = 0;
  windows.SummaryNext();
  EXPECT_EQ(polish, 1);
  EXPECT_EQ(shown, std::vector<std::string>{"Frm_CalcOver"});
  EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
  // A polishing-only layout passes the flow sheet and the summary without showing them.
  state.RunState.ResultsShown = core::FlagFalse;
  state.PlantConfig.CationLayout = 9;
  state.PlantConfig.PolishLayout = 1;
  windows.ShowFlowSheet();
  EXPECT_FALSE(sheet.Visible());
  EXPECT_FALSE(summary.Visible());
  EXPECT_EQ(polish, 2);
}

// The window keeps the sheet it shows: read back as put, painted into its cells, and the design
// state again once the window is unloaded.
TEST_F(RegenWindowsTest, TheWindowShowsAndKeepsItsSheet) {
  RegenFlowSheetView v = sheet.Sheet();
  EXPECT_EQ(v(3, col::Remark), "4");
  EXPECT_EQ(v(regen_row::WacAcidStep1, col::StepName), "") << "the fill's sheet replaced the design captions";
  v(regen_row::AcidDisplacement, col::FlowRate) = "12.5";
  v.StepDosage[1] = "30";
  v.StepFrameVisible = true;
  sheet.Put(v);
  EXPECT_EQ(sheet.Sheet(), v);
  EXPECT_EQ(sheet.Label16(regen_row::AcidDisplacement).Caption(), "12.5");
  EXPECT_EQ(sheet.Label22(1).Caption(), "30");
  EXPECT_TRUE(sheet.Frame1.Visible());

  state.RunState.ProgramUnload = core::FlagTrue;
  ASSERT_TRUE(sheet.Unload());
  const RegenFlowSheetView designed = DesignedRegenFlowSheet();
  EXPECT_EQ(sheet.Sheet(), designed);
  EXPECT_EQ(designed(regen_row::WacAcidStep1, col::StepName), "Step 1");
  EXPECT_EQ(designed(regen_row::ScavengerBackwash, col::StepName), "Backwash");
  sheet.Load();
  EXPECT_EQ(sheet.Sheet(), designed);
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r)
    EXPECT_EQ(sheet.Label13(r).Caption(), designed(r, col::StepName)) << "row " << r;
  EXPECT_EQ(sheet.Label14(regen_row::ScavengerRinse).Caption(), "10% NaCl+1.25% NaOH");
}

}  // namespace
}  // namespace plz::results::test
