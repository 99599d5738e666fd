/*
 * Tests two windows of the design: one where diameters per exchanger stage are typed over the
 * calculated ones, and one that lists the sizes of external regeneration vessels. In the first, a
 * single text box moves over the caption of the stage being edited; typing there updates the
 * caption, raises flags in the shared state and relaxes the stage's pressure drop limit in the
 * stores. Leaving the box checks the value. After closing, the window stays loaded and hidden, so
 * StageDiameter can still be asked. The second fills nine cells from the design by polishing
 * layout.
 */
#include "core/StoreRecords.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

// Process 1 with both layouts 2 enables two stages, 1 (SAC, 1.6 m) and 4 (SBA, 2.0 m); the
// captions show them in millimetres, as 1,600 and 2,000.
class CustomDiametersTest : public InputFixture {
 protected:
  CustomDiametersTest() {
    state.RunState.ProcessCode = 1;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    diameters.SacDesign = 1.6;
    diameters.SbaDesign = 2.0;
  }
  Frm_CusTomDia& dia = windows.CustomDiameters();
  // A modal Show returns when the window closes, so the steps are registered first and have to end
  // with a button that closes it. Unloading beforehand makes the window fill itself from the
  // current design.
  void RunWindow(const std::function<void()>& steps) {
    backend.WhenModal("Frm_CusTomDia", steps);
    dia.Unload();
    dia.Show(true);
    EXPECT_TRUE(dia.Loaded());
    EXPECT_FALSE(dia.IsShown());
  }
  std::vector<int> Filled() {
    std::vector<int> filled;
    for (int i = 0; i < Frm_CusTomDia::kStages; ++i) {
      if (dia.LblCustDia(i).Enabled()) filled.push_back(i);
    }
    return filled;
  }
};

TEST_F(CustomDiametersTest, SingleColumnsShowTheirDiametersAndTheBoxOpensOnTheFirst) {
  RunWindow([&] {
    EXPECT_EQ(dia.LblCustDia(1).Caption(), "1,600");
    EXPECT_EQ(dia.LblCustDia(4).Caption(), "2,000");
    EXPECT_EQ(Filled(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(dia.TxtFeed.Visible());
    EXPECT_EQ(dia.TxtFeed.Text(), "1,600");
    EXPECT_EQ(dia.TxtFeed.Left(), dia.LblCustDia(1).Left());
    EXPECT_EQ(dia.ActiveControl(), &dia.TxtFeed);
    EXPECT_EQ(state.RunState.ActiveForm, "Frm_CusTomDia");
    dia.CmdOk.UserClick();  // nothing changed: as Cancel
  });
  EXPECT_EQ(state.CustomEdit.Diameters, core::FlagFalse);
  EXPECT_TRUE(navigation.empty());
}

TEST_F(CustomDiametersTest, UsUnitsShowFeet) {
  UseUsUnits();
  diameters.SacDesign = 5.5;
  diameters.SbaDesign = 6;
  RunWindow([&] {
    EXPECT_EQ(dia.LblCustDia(1).Caption(), "5.5");
    EXPECT_EQ(dia.LblCustDia(4).Caption(), "6.0");
    EXPECT_EQ(dia.Lblmm(0).Caption(), "feet");
    EXPECT_EQ(dia.Lblmm(3).Caption(), "feet");
    dia.TxtFeed.UserType("6");
    dia.CmdOk.UserClick();
  });
  // 150 x 0.143 = 21.45. The factor is a float, so the exact check goes through 0.143f and the
  // second one allows for its rounding.
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 150.0 * static_cast<double>(0.143f));
  EXPECT_NEAR(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 21.45, 1e-5);
  EXPECT_DOUBLE_EQ(*dia.StageDiameter(1), 6.0);
}

// The flags and the limit change while typing, before Ok, and just for the typed stage: the SBA
// record stays 0.
TEST_F(CustomDiametersTest, TypingAChangeSetsTheFlagsAndRelaxesTheStage) {
  RunWindow([&] {
    dia.TxtFeed.UserType("1,800");  // 12.5 % more: no question
    EXPECT_EQ(dia.LblCustDia(1).Caption(), "1,800");
    EXPECT_EQ(state.CustomEdit.Diameters, core::FlagTrue);
    EXPECT_EQ(state.CustomEdit.DpLimits, core::FlagTrue);
    EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 150);
    EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSba), 0);
    dia.CmdOk.UserClick();
  });
  EXPECT_EQ(navigation[15], true);
  EXPECT_EQ(state.CustomEdit.Diameters, core::FlagTrue);
  // The sizing reads the hidden window.
  EXPECT_DOUBLE_EQ(*dia.StageDiameter(1), 1.8);
  EXPECT_DOUBLE_EQ(*dia.StageDiameter(4), 2.0);
  // A stage outside the design gives no value, and with the Diameters flag cleared stage 1 gives
  // none either, although it gave 1.8 just before.
  EXPECT_FALSE(dia.StageDiameter(0));
  state.CustomEdit.Diameters = core::FlagFalse;
  EXPECT_FALSE(dia.StageDiameter(1));
}

// Up to 20 % either way passes without a question, limits included: 1.6 x 0.8 = 1.280 and 1.6 x
// 1.2 = 1.920. At 1,279 the warning appears; Yes accepts the value, while No, tried with 2,000,
// keeps the focus in the box.
TEST_F(CustomDiametersTest, LeavingTheBoxChecksTheValue) {
  struct Case {
    const char* typed;
    int answer44;  // 0: no question
    bool stays;
  } cases[] = {{"1,280", 0, false}, {"1,920", 0, false}, {"1,279", ui::mb::Yes, false}, {"2,000", ui::mb::No, true}};
  for (const auto& c : cases) {
    RunWindow([&] {
      dia.TxtFeed.UserType(c.typed);
      if (c.answer44 != 0) backend.AnswerMessageBox(c.answer44, "Warning");
      // SetFocus returns false when the box refuses to let go. Going back to 1,600 below then lets
      // Cancel be clicked without another question.
      const bool left = dia.CmdCancel.SetFocus();
      EXPECT_EQ(!left, c.stays) << c.typed;
      if (c.stays) {
        EXPECT_EQ(dia.ActiveControl(), &dia.TxtFeed);
        dia.TxtFeed.UserType("1,600");
      }
      dia.CmdCancel.UserClick();
    });
    EXPECT_EQ(state.CustomEdit.Diameters, core::FlagFalse) << c.typed;
  }
}

// The click on stage 4 first has to leave the box with 2,500, 56 % above 1,600. No leaves the box
// over stage 1, and the next click asks again; after Yes the box moves to stage 4 and the typed
// value stays.
TEST_F(CustomDiametersTest, ClickingAnotherStageChecksTheBoxFirst) {
  RunWindow([&] {
    dia.TxtFeed.UserType("2,500");
    backend.AnswerMessageBox(ui::mb::No, "Warning");
    dia.LblCustDia(4).UserClick();
    EXPECT_EQ(dia.TxtFeed.Left(), dia.LblCustDia(1).Left());
    backend.AnswerMessageBox(ui::mb::Yes, "Warning");
    dia.LblCustDia(4).UserClick();
    EXPECT_EQ(dia.TxtFeed.Left(), dia.LblCustDia(4).Left());
    EXPECT_EQ(dia.TxtFeed.Text(), "2,000");
    EXPECT_EQ(dia.LblCustDia(1).Caption(), "2,500");
    dia.CmdOk.UserClick();
  });
  EXPECT_DOUBLE_EQ(*dia.StageDiameter(1), 2.5);
}

TEST_F(CustomDiametersTest, ANonNumberKeepsTheFocusInTheBox) {
  RunWindow([&] {
    dia.TxtFeed.UserType("abc");
    backend.AnswerMessageBox(ui::mb::OK, "valid number");
    EXPECT_FALSE(dia.CmdOk.SetFocus());
    // The whole text abc is selected, so the next key typed replaces it.
    EXPECT_EQ(dia.TxtFeed.SelLength(), 3);
    dia.TxtFeed.UserEdited("", 0);  // emptied: no custom diameter for the stage
    dia.CmdCancel.UserClick();
  });
  // Cancel keeps the raised limit and the typed captions, and clears the diameters flag.
  EXPECT_EQ(state.CustomEdit.DpLimits, core::FlagTrue);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 150);
  EXPECT_EQ(dia.LblCustDia(1).Caption(), "");
}

// The process and layout codes decide which stages are enabled and what captions 6 and 7 say,
// although the design holds diameters for the other stages too. Process 6 with polishing layout 8,
// for example, gives stages 1, 4 and 7 and the caption SAC2, and process 18 gives none despite
// layouts 2 and 2.
TEST_F(CustomDiametersTest, StagesByProcessAndLayout) {
  diameters = DesignDiameters{};
  diameters.SoftSacDesign = 1.1;
  diameters.WacDesign = 1.2;
  diameters.Polish = 1.3;
  diameters.PolishLeadSac = 1.4;
  diameters.PolishSepSba = 1.5;
  diameters.PolishTrailSac = 1.6;
  diameters.CationTrainCommon = 1.7;
  diameters.AnionTrainWba = 1.8;
  diameters.AnionTrainSba = 1.9;
  diameters.ScavengerDesign = 0.9;
  diameters.WbaDesign = 0.8;
  struct Case {
    std::int16_t process, cation, anion, polish, scavenger;
    std::vector<int> stages;
    const char* label6;
    const char* label7;
  } cases[] = {
      {2, 0, 0, 0, 0, {1}, " WAC", " SBA"},
      {11, 0, 0, 0, 0, {0}, " WAC", " SBA"},
      {5, 3, 0, 0, 0, {0, 1}, " WAC", " SBA"},
      {5, 4, 0, 0, 0, {2}, " WAC", " SBA"},
      {6, 0, 0, 1, 0, {6}, "MB", " SBA"},
      {6, 0, 0, 7, 0, {1, 6}, "MB", " SBA"},
      {6, 0, 0, 8, 0, {1, 4, 7}, " WAC", "SAC2"},
      {9, 9, 9, 0, 0, {6}, "MB", " SBA"},
      {14, 0, 0, 0, 1, {8}, " WAC", " SBA"},
      {15, 0, 1, 0, 0, {3}, " WAC", " SBA"},
      {1, 4, 3, 2, 1, {2, 3, 4, 6, 7, 8}, "SAC", "SBA"},
      {12, 5, 6, 3, 0, {2, 3, 6}, "WAC", " SBA"},
      {18, 2, 2, 0, 0, {}, " WAC", " SBA"},
  };
  for (const auto& c : cases) {
    state.RunState.ProcessCode = c.process;
    state.PlantConfig.CationLayout = c.cation;
    state.PlantConfig.AnionLayout = c.anion;
    state.PlantConfig.PolishLayout = c.polish;
    state.PlantConfig.ScavengerPos = c.scavenger;
    dia.Unload();
    dia.Load();
    EXPECT_EQ(Filled(), c.stages) << "process " << c.process;
    EXPECT_EQ(dia.Label2(6).Caption(), c.label6) << "process " << c.process;
    EXPECT_EQ(dia.Label2(7).Caption(), c.label7) << "process " << c.process;
  }
  EXPECT_EQ(dia.LblCustDia(0).Caption(), "");
}

// Stage 6 writes the cation record with polishing layout 2 and the mixed bed record with layout 1.
TEST_F(CustomDiametersTest, ThePolishingStageRelaxesItsRecordByLayout) {
  state.PlantConfig.PolishLayout = 2;
  dia.Load();
  dia.RelaxStagePressureDropLimit(6);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpPolishCation), 150);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpMixedBed), 0);
  state.PlantConfig.PolishLayout = 1;
  dia.RelaxStagePressureDropLimit(6);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpMixedBed), 150);
  const std::pair<int, std::int16_t> stages[] = {{0, 1}, {2, 2}, {3, 3}, {5, 4}, {7, 6}, {8, 8}};
  for (const auto& [stage, record] : stages) {
    // Zeroed first, so the 150 has to come from the call that follows.
    stores.WriteCustomValue(record, 0);
    dia.RelaxStagePressureDropLimit(stage);
    EXPECT_DOUBLE_EQ(stores.ReadCustomValue(record), 150) << stage;
  }
}

TEST_F(CustomDiametersTest, ThePressureDropDialogOpensFromTheWindowAndTypedDiametersStay) {
  limits[ResinDpLimit::Sac] = 120;
  RunWindow([&] {
    dia.TxtFeed.UserType("1,700");
    // The inner dialog is modal as well, so its steps are registered before the click on Label5
    // that opens it.
    backend.WhenModal("Frm_MaxDelTaP", [&] { windows.PressureDropLimits().CmdCancel.UserClick(); });
    dia.Label5.UserClick();
    EXPECT_EQ(dia.LblCustDia(1).Caption(), "1,700");
    dia.LblF1.UserClick();
    dia.CmdOk.UserClick();
  });
  EXPECT_EQ(helpTopics, std::vector<int>{20});
  // The dialog's Cancel cleared the limits flag; the raised record stays.
  EXPECT_EQ(state.CustomEdit.DpLimits, core::FlagFalse);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 150);
  EXPECT_EQ(state.CustomEdit.Diameters, core::FlagTrue);
}

class ExternalVesselsTest : public InputFixture {
 protected:
  ExternalVesselsTest() {
    // Diameter, area, height. The areas are shown as given, not computed: a circle of 1.2 m has
    // 1.13 m2, and the cell reads 1.09.
    external.Cation = {1.2, 1.09, 2525};
    external.MixedBed = {1.6, 1.95, 3000};
    external.Anion = {1.0, 0.75, 2000};
  }
  Frm_ExtVesselSize& ext = windows.ExternalVesselSizes();
  // Row by row, cation, mixed bed and anion, each with diameter, area and height.
  std::vector<std::string> Cells() {
    std::vector<std::string> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(ext.Label4(i).Caption());
    return cells;
  }
};

// The layout picks the rows: 1 shows mixed bed and anion, 7 adds the cation vessel, 8 has cation
// and anion, with one cation vessel serving both SAC columns. Rows not picked stay empty although
// the design holds sizes for them.
TEST_F(ExternalVesselsTest, RowsByPolishingLayout) {
  state.PlantConfig.PolishLayout = 1;
  ext.Load();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"", "", "", "1,600", "1.95", "3,000", "1,000", "0.75", "2,000"}));
  ext.Unload();
  state.PlantConfig.PolishLayout = 7;
  ext.Load();
  EXPECT_EQ(Cells(),
            (std::vector<std::string>{"1,200", "1.09", "2,525", "1,600", "1.95", "3,000", "1,000", "0.75", "2,000"}));
  EXPECT_EQ(ext.Label3(0).Caption(), "Cation exchanger regeneration vessel SAC (1)");
  ext.Unload();
  state.PlantConfig.PolishLayout = 8;
  ext.Load();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1,200", "1.09", "2,525", "", "", "", "1,000", "0.75", "2,000"}));
  EXPECT_EQ(ext.Label3(0).Caption(), "Cation exchanger regeneration vessel SAC (1) and SAC (2)");
}

TEST_F(ExternalVesselsTest, TheWindowShowsItsView) {
  state.PlantConfig.PolishLayout = 1;
  EXPECT_EQ(ext.Sheet(), ExternalVesselView{}) << "not loaded";
  ext.Load();
  EXPECT_EQ(ext.Sheet()(ext_vessel::MixedBed, ext_col::Diameter), "1,600");
  EXPECT_EQ(ext.Sheet()(ext_vessel::Anion, ext_col::Height), "2,000");
  EXPECT_EQ(ext.Sheet()(ext_vessel::Cation, ext_col::Area), "");
  // A view put from a saved project replaces the filled one; an unloaded window fills itself
  // first.
  ext.Unload();
  ExternalVesselView saved;
  saved(ext_vessel::Cation, ext_col::Diameter) = "900";
  saved(ext_vessel::Anion, ext_col::Area) = "0.64";
  ext.Put(saved);
  EXPECT_TRUE(ext.Loaded());
  EXPECT_FALSE(ext.IsShown());
  EXPECT_EQ(ext.Sheet(), saved);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"900", "", "", "", "", "", "", "0.64", ""}));
}

// Feet are shown with one decimal and not multiplied by 1000. Ok hides the window without
// unloading it, so its cells can still be read.
TEST_F(ExternalVesselsTest, UsUnitsAndOkKeepsTheCells) {
  UseUsUnits();
  external.Anion = {4, 12.57, 6.5};
  state.PlantConfig.PolishLayout = 1;
  ext.Show();
  EXPECT_EQ(ext.Label4(6).Caption(), "4.0");
  EXPECT_EQ(ext.Label4(7).Caption(), "12.57");
  EXPECT_EQ(ext.Label4(8).Caption(), "6.5");
  EXPECT_EQ(ext.Label2(0).Caption(), "feet");
  EXPECT_EQ(ext.Label2(1).Caption(), "ft²");
  EXPECT_EQ(ext.Label2(2).Caption(), "feet");
  ext.Command1.UserClick();
  EXPECT_FALSE(ext.IsShown());
  EXPECT_TRUE(ext.Loaded());
  EXPECT_EQ(ext.Label4(6).Caption(), "4.0");
}

}  // namespace
}  // namespace plz::input
