/*
 * Puts a design into the program's state, stores and records, opens result windows drawn by the Qt
 * backend, saves pictures of them and checks a few captions, sizes and visibilities. Two tests
 * write their values by hand. The other two run a scenario in a second, headless program, and a
 * `snap` command registered on its runner carries the results over while that program still holds
 * them. In each test the main window is shown first, and a window gets its data before it is
 * shown. The code compares no picture with a stored one, so how a window looks is judged by
 * opening the files.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <clocale>
#include <filesystem>

#include "PlenzoProgram.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"

namespace {

// `app`, `program`, `backend` and `SaveWindow` come from the base fixture.
class RegenResultsTest : public plz::test::QtProgramFixture {};

// The waste-water window of a demineralisation line with a scavenger, drawn whole.
TEST_F(RegenResultsTest, WasteWaterWindowIsDrawnWhole) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::Demineralisation;
  s.RunState.DecimalSeparator = '.';
  s.PlantConfig.ScavengerPos = plz::core::scavenger::InFront;

  // The process code and the scavenger position stand both in the state above and in these inputs,
  // so change them together.
  plz::design::WasteInputs in;
  in.ProcessCode = plz::core::process::Demineralisation;
  in.ScavengerPos = plz::core::scavenger::InFront;
  in.Feed.Calcium = 2.5;
  in.Feed.Magnesium = 1;
  in.Feed.Sodium = 1.2;
  in.Feed.Chloride = 1.5;
  in.Feed.Sulfate = 1.1;
  in.CationThroughput = 800;
  in.AnionThroughput = 800;
  in.AcidAmount = 180;
  in.CausticAmount = 150;
  in.FlowSheetVolume[3] = 9.5;
  in.FlowSheetVolume[7] = 6;
  in.FlowSheetVolume[13] = 12;
  in.FlowSheetVolume[15] = 8;
  in.TotalWaterVolume = 96;
  in.ExcessAcid = 1500;
  in.ExcessAlkalinity = 900;
  in.ScavThroughput = 800;
  in.ScavNaclAmount = 120;
  in.ScavBrineVolume = 4;
  in.ScavDisplacementVolume = 3;
  in.ScavRinseVolume = 10;
  // The hook stands in for the program's own source of inputs and must be set before the
  // calculation. It holds `in` by reference but returns a copy, so an edit to `in` would show at
  // the next call.
  program.RegenResults().Hooks().WasteInputs = [&] { return in; };

  app.Shell().Main().Show();
  program.RegenResults().CalcWasteComposition();
  plz::results::Frm_WasTeConc& waste = program.RegenResults().Waste();
  waste.Show();
  backend.Refresh();
  QWidget* window = backend.WindowOf(waste);
  ASSERT_NE(window, nullptr);
  // The grab is a picture of its own, so `low` keeps the first view when the click below changes
  // the window.
  const QImage low = window->grab().toImage();
  ASSERT_TRUE(plz::test::SaveShot(low, plz::test::ArtifactFile("waste-water-low.png")));
  waste.Command2.UserClick();
  backend.Refresh();
  const QImage high = window->grab().toImage();
  ASSERT_TRUE(plz::test::SaveShot(high, plz::test::ArtifactFile("waste-water-high.png")));
  // Compares the pixels: a button that changed nothing on the window would leave the two pictures
  // equal.
  EXPECT_NE(low, high);
  // The height is in the widget's pixels, not in the twips of the form.
  EXPECT_GE(window->height(), 380);
}

// The flow sheet and the summary of a SAC and SBA plant in place, filled from its stored
// regeneration results and drawn whole.
TEST_F(RegenResultsTest, FlowSheetAndSummaryAreDrawnWhole) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::Demineralisation;
  s.RunState.DesignType = plz::core::design_type::Evaluation;
  s.RunState.DecimalSeparator = '.';
  s.PlantConfig.CationLayout = 2;
  s.PlantConfig.AnionLayout = 2;
  s.PlantConfig.CationRegenSys = s.PlantConfig.AnionRegenSys = 3;
  s.RegenInput.AcidStrength = 350;
  s.RegenInput.NaohStrength = 500;
  s.RegenInput.HclConc = 30;
  s.RegenInput.NaohConc = 50;
  s.RegenInput.RegenTempC = 35;
  plz::core::WorkingStores& st = app.Stores();
  namespace rv = plz::core::StoRegVa;
  // Each pair is a record number and its value, which the loop below writes to the regeneration
  // store.
  const std::pair<std::int16_t, double> values[] = {
      {rv::AcidStep1Concentration, 5}, {rv::AcidStep1Term, 30},        {rv::AcidInjectionFlow, 5},
      {rv::AcidDisplacementValue, 3},  {rv::CationRinseValue, 5},      {rv::GrossFlowRate, 100},
      {rv::SacBackwashVolume, 9},      {rv::NaohInjectionFlow, 4},     {rv::NaohConcentration, 4},
      {rv::NaohInjectionTime, 60},     {rv::NaohDisplacementValue, 3}, {rv::NaohDisplacementFlow, 4},
      {rv::AnionRinseValue, 6},        {rv::SbaBackwashVolume, 6}};
  for (const auto& [record, value] : values) st.WriteRegenValue(record, value);
  namespace sz = plz::core::StoSizVa;
  st.WriteSizeValue(sz::SacArea, 3.14);
  st.WriteSizeValue(sz::SbaArea, 2.54);
  // The flow sheet takes the vessel areas as the mechanical results show them.
  plz::results::Frm_ReSultSize& sizes = program.MechanicalResults().Window();
  // These texts repeat the two areas just stored, 3.14 and 2.54, with the point chosen as decimal
  // separator above. Change the store and the cells together.
  sizes.SetCell(12, "3.14");
  sizes.SetCell(15, "2.54");
  plz::design::DesignRecords& r = app.Records();
  r.ResinVolumesRvp.SacVolume = 4.5;
  r.ResinVolumesRvp.SbaVolume = 5.2;
  // The amount is the level times the resin volume set above: 80 x 4.5 = 360 for the SAC and 60 x
  // 5.2 = 312 for the SBA. A new volume or level needs a new amount.
  r.SacRvp.RegenLevel = 80;
  r.SacRvp.RegenerantAmount = 360;
  r.SbaRvp.RegenLevel = 60;
  r.SbaRvp.RegenerantAmount = 312;
  // 36.5 and 40 are the equivalent weights of HCl and NaOH in grams.
  r.NeutralBalance.AcidEqWeight = 36.5;
  r.NeutralBalance.NaOHEqWeight = 40;
  r.NeutralBalance.CationSalinity = 7200;
  r.NeutralBalance.AnionSalinity = 6100;
  r.NeutralBalance.ExcessCaustic = 1500;

  app.Shell().Main().Show();
  plz::results::RegenResultWindows& regen = program.RegenResults();
  // All values above must be in place by now, as the sheet is filled from them.
  regen.ShowFlowSheet();
  plz::results::Frm_ReSultReg& sheet = regen.FlowSheet();
  ASSERT_TRUE(sheet.Visible());
  ASSERT_TRUE(SaveWindow(sheet, "regen-flowsheet-cation.png"));
  // The same form shows both sides, so `sheet` stays valid and only its content changes between
  // the two pictures.
  sheet.CmdSwitchTo.UserClick();
  ASSERT_TRUE(SaveWindow(sheet, "regen-flowsheet-anion.png"));
  // The summary is reached through the button and not opened directly, so the assertion on
  // `Visible` also checks the step between the windows.
  sheet.CmdNext.UserClick();
  plz::results::Frm_ResultNeuTral& summary = regen.Summary();
  ASSERT_TRUE(summary.Visible());
  ASSERT_TRUE(SaveWindow(summary, "regen-summary.png"));
  EXPECT_EQ(summary.Label5(0).Caption().empty(), false);
  // Only the end of the path is compared, which keeps the test free of the folder where the
  // pictures lie.
  EXPECT_TRUE(summary.PicWaste.Picture().ends_with("waste.bmp")) << summary.PicWaste.Picture();
}

// A demineralisation plant calculated through its windows (headless, as the scenario does),
// then its flow sheet and summary drawn by the Qt backend with the cells of that calculation.
TEST_F(RegenResultsTest, FlowSheetAndSummaryOfACalculatedPlant) {
  std::string script = plz::test::ScenarioText(std::filesystem::path(PLZ_SCENARIO_DIR) / "calc-demin-overview.scn",
                                               "# The vessel sheets");
  // Without this stop an empty text would go unnoticed, as the commands added next would still
  // make a script.
  ASSERT_FALSE(script.empty());
  // The warning about the conductivity is expected by its text and closed before the flow sheet is
  // asked for. The word after `snap` tells the handler below which window to copy.
  script +=
      "click Frm_ReSultShow.CmdNext\nexpect Frm_WarNingReMinder.LblWarning.Caption = \"Conductivity out of SAC higher "
      "than requested !\"\nclick Frm_WarNingReMinder.CmdOK\ncommand Results.ShowRegenFlowSheet\nsnap sheet\nclick "
      "Frm_ReSultReg.CmdNext\nsnap summary\n";

  app.Shell().Main().Show();

  plz::scenario::PlenzoProgram calculated;
  plz::scenario::Runner runner(calculated, "regen-screenshots", script);
  plz::scenario::AddPlenzoCommands(runner);
  int shots = 0;
  // The handler works on locals by reference and runs only inside `runner.Run()`, while both
  // programs are alive.
  runner.AddCommand("snap", [&](plz::scenario::Runner&, const std::vector<plz::scenario::Token>& args) {
    plz::results::RegenResultWindows& from = calculated.Plenzo().RegenResults();
    plz::results::RegenResultWindows& to = program.RegenResults();
    // The plant and regeneration inputs are copied before the cells are put and the window is
    // shown, so that it is first drawn with the calculated design.
    app.State().PlantConfig = calculated.Plenzo().App().State().PlantConfig;
    app.State().RegenInput = calculated.Plenzo().App().State().RegenInput;
    plz::ui::Form* shown = nullptr;
    std::string name;
    // `at` throws if `snap` comes without a word; a word other than "sheet" selects the summary.
    if (args.at(0).Text == "sheet") {
      to.FlowSheet().Put(from.FlowSheet().Sheet());
      to.FlowSheet().Show();
      shown = &to.FlowSheet();
      name = "regen-flowsheet-calculated.png";
    } else {
      to.Summary().Put(from.Summary().Sheet());
      to.Summary().Show();
      shown = &to.Summary();
      name = "regen-summary-calculated.png";
    }
    // A picture that could not be saved does not stop the run; it shows only in the count of 2
    // checked at the end.
    if (SaveWindow(*shown, name)) ++shots;
  });
  // The calculated program reads its decimal separator from the C locale, as run_scenario does.
  std::setlocale(LC_ALL, "C");
  const plz::scenario::Result r = runner.Run();
  ASSERT_TRUE(r.Passed) << r.Message;
  EXPECT_EQ(shots, 2);
}

// A demineralisation line with a mixed bed of resins delivered ready to use, calculated through its
// windows (headless), then its polishing results drawn by the Qt backend from that sheet, as a
// reopened project shows them: one bed in the mixed-bed column.
TEST_F(RegenResultsTest, ReadyToUseMixedBedPolishResults) {
  std::string script = plz::test::ScenarioText(
      std::filesystem::path(PLZ_SCENARIO_DIR) / "units" / "ready-to-use-mixed-bed-chain-and-saved-results.scn",
      "remember Frm_ReSultMB.Label2(66).Caption");
  ASSERT_FALSE(script.empty());
  const std::pair<std::string, std::string> values[] = {{"${UNITS}", "mnu_Metric"},
                                                        {"${CA}", "3"},
                                                        {"${MG}", "1"},
                                                        {"${NA}", "1"},
                                                        {"${CL}", "3"},
                                                        {"${SO4}", "1"},
                                                        {"${ALK}", "1"}};
  // The search goes on from the place just replaced, which ends because no value contains its own
  // placeholder. The closing brace is part of the name, so "${CA}" becomes "3" and no longer name
  // is touched.
  for (const auto& [name, value] : values) {
    for (std::size_t at = script.find(name); at != std::string::npos; at = script.find(name, at)) {
      script.replace(at, name.size(), value);
    }
  }
  // A placeholder left over means that the scenario has a variable with no value in the table
  // above.
  ASSERT_EQ(script.find("${"), std::string::npos);
  script += "snap\n";

  app.Shell().Main().Show();

  plz::scenario::PlenzoProgram calculated;
  plz::scenario::Runner runner(calculated, "ready-to-use-screenshot", script);
  plz::scenario::AddPlenzoCommands(runner);
  int shots = 0;
  runner.AddCommand("snap", [&](plz::scenario::Runner&, const std::vector<plz::scenario::Token>&) {
    const plz::core::DesignState& from = calculated.Plenzo().App().State();
    plz::core::DesignState& to = app.State();
    to.PlantConfig = from.PlantConfig;
    to.UnitSystem = from.UnitSystem;
    to.CustomEdit = from.CustomEdit;
    // Three fields of the run state are taken one by one; the rest stays as the drawing program
    // has it.
    to.RunState.ProcessCode = from.RunState.ProcessCode;
    to.RunState.DesignType = from.RunState.DesignType;
    to.RunState.DecimalSeparator = from.RunState.DecimalSeparator;
    plz::results::Frm_ReSultMB& window = program.PolishResults().DesignWindow();
    // The sheet goes in after the state and before the recomputation, which is to start from the
    // calculated design.
    window.Put(calculated.Plenzo().PolishResults().DesignWindow().Sheet());
    program.PolishResults().RecomputeSavedResults();
    // The vessel headings follow the layout overview of the calculated program, not the sheet.
    const plz::results::Frm_ReSultMB& shown = calculated.Plenzo().PolishResults().DesignWindow();
    // Copied after the recomputation, so that these headings are the ones drawn.
    for (int k = 0; k <= 4; ++k) window.Label3(k).SetCaption(shown.Label3(k).Caption());
    window.Show();
    // These checks do not end the handler, so the picture is still saved when one of them fails
    // and can help to find out why.
    EXPECT_TRUE(window.Label2(66).Visible());
    EXPECT_FALSE(window.Label2(0).Visible());
    EXPECT_FALSE(window.Label1(1).Visible());
    EXPECT_TRUE(window.Label1(3).Visible());
    EXPECT_EQ(window.Label5(4).Caption(), "Estimated autonomy");
    if (SaveWindow(window, "polish-results-ready-to-use.png")) ++shots;
  });
  // The calculated program reads its decimal separator from the C locale, as run_scenario does.
  std::setlocale(LC_ALL, "C");
  const plz::scenario::Result r = runner.Run();
  ASSERT_TRUE(r.Passed) << r.Message;
  EXPECT_EQ(shots, 1);
}

}  // namespace
