// The polishing results window and the polishing flow-sheet window: the cells the engineer may
// change, the dosage checks per column, the help of the flow sheet and what a reopened project
// gets back.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "results/PolishResults.h"
#include "results/PolishResultsCells.h"
#include "results/ShownResults.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"

namespace plz::results {
namespace {

struct PolishWindowsFixture : plz::test::ShellHarness, ::testing::Test {
  PolishResults chain{Context()};
  Frm_ReSultMB& mb = chain.DesignWindow();
  Frm_ReSultRegMB& regen = chain.RegenWindow();

  PolishWindowsFixture() {
    plz::test::ReportScriptFailures(backend);
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = 1;
    core::SetUnitFactors(state.UnitSystem);
  }
  void Model(design::ResinSlot& slot, std::string_view className) {
    slot = design::CreateResinModel(className, resins::ResinEnv{&state, &stores, {}});
    ASSERT_FALSE(slot.Empty()) << className;
  }
};

struct CapacityCase {
  std::int16_t Layout;
  bool Asked;
};

class CapacityCell : public PolishWindowsFixture, public ::testing::WithParamInterface<CapacityCase> {};

// The capacity of cell 4 is read back only by the single polisher's design.
TEST_P(CapacityCell, EditableOnlyForTheSinglePolisher) {
  state.PlantConfig.PolishLayout = GetParam().Layout;
  if (GetParam().Layout == 8) state.RunState.ProcessCode = 6;
  mb.Load();
  mb.SetCell(4, "500");
  if (GetParam().Asked) backend.AnswerInputBox("520");
  mb.Label2(4).UserClick();
  EXPECT_EQ(backend.InputBoxes().size(), GetParam().Asked ? 1u : 0u);
  EXPECT_EQ(core::IsSet(state.CustomEdit.MbRatio), GetParam().Asked);
  EXPECT_EQ(stores.ReadCustomValue(core::StoCusPz::PolishSbaCapacity), GetParam().Asked ? 520 : 0);
  EXPECT_EQ(mb.FrGoSet.Visible(), GetParam().Asked);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CapacityCell,
                         ::testing::Values(CapacityCase{1, false}, CapacityCase{2, false}, CapacityCase{3, true},
                                           CapacityCase{4, true}, CapacityCase{5, true}, CapacityCase{8, false}));

struct DosageCase {
  int Cell;
  const char* Typed;
  bool Taken;
};

class SeparateVesselDosage : public PolishWindowsFixture, public ::testing::WithParamInterface<DosageCase> {};

// In [SAC]-[SBA]-[SAC] each dosage is checked against the resin of its own vessel: the SBA's
// caustic against the SBA model, the two SACs' acid against the SAC model. No mixed-bed model
// is in the polishing slot of this layout.
TEST_P(SeparateVesselDosage, AgainstItsOwnColumnsModel) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 8;
  state.PlantConfig.CationRegenSys = 25;
  Model(slots.Sac, "OrvK1CFR");
  Model(slots.Sba, "OrvN1CFR");
  mb.Load();
  mb.SetCell(GetParam().Cell, "120");
  backend.AnswerInputBox(GetParam().Typed);
  if (!GetParam().Taken) {
    backend.AnswerMessageBox(ui::mb::Yes);  // far from the design: confirmed
    backend.AnswerMessageBox(ui::mb::OK);
  }
  mb.Label2(GetParam().Cell).UserClick();
  EXPECT_EQ(core::IsSet(state.CustomEdit.MbRatio), GetParam().Taken);
  if (!GetParam().Taken) {
    EXPECT_EQ(plz::test::MessageNumbers(backend).back(), core::Msg::RegenDosageOutOfRange);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, SeparateVesselDosage,
                         ::testing::Values(DosageCase{10, "130", true}, DosageCase{11, "130", true},
                                           DosageCase{40, "130", true}, DosageCase{10, "1000", false},
                                           DosageCase{40, "1000", false}));

TEST_F(PolishWindowsFixture, EditsAreRefusedWhileSavedResultsAreShown) {
  chain.Hooks().SavedResultsShown = [] { return true; };
  state.PlantConfig.PolishLayout = 1;
  mb.Load();
  mb.SetCell(3, "20");
  mb.Label2(3).UserClick();
  EXPECT_TRUE(backend.InputBoxes().empty());
}

// The read-me of external regeneration opens the help file at its topic by the file's path; the
// program's current folder stays where it was.
TEST_F(PolishWindowsFixture, ReadMeOpensHelpByPath) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.CationRegenSys = 30;
  const std::filesystem::path before = std::filesystem::current_path();
  regen.Show();
  EXPECT_TRUE(regen.PicReadMe.Visible());
  regen.PicReadMe.UserClick();
  EXPECT_EQ(std::filesystem::current_path(), before);
  ASSERT_FALSE(services.HelpTopics.empty());
  EXPECT_EQ(services.HelpTopics.back(), 470);
}

// A project of an earlier version brings back the rows but not the totals line: it is
// recomputed from the rows, not shown with the window's placeholders.
TEST_F(PolishWindowsFixture, ReloadRecomputesTheTotalsLine) {
  state.PlantConfig.PolishLayout = 1;
  regen.Load();
  EXPECT_EQ(regen.Label1(1).Caption(), "3.75");
  const char* minutes[] = {"20", "10", "28", "30", "", "25", "35", "", "", "", "12", "4", "15"};
  PolishRegenSheet saved = regen.Sheet();
  for (int r = 0; r <= 12; ++r) {
    PolishRegenRow& row = saved.Rows[static_cast<std::size_t>(r)];
    row.Duration = minutes[r];
    row.Water = r == 0 ? "Raw" : "Demin";
    row.Volume = r == 0 ? "4.0" : "2.0";
  }
  regen.Put(saved);
  chain.RecomputeSavedResults();
  EXPECT_EQ(regen.Sheet().TotalHours, "3.00");  // 179 minutes, up to 180
  EXPECT_EQ(regen.Sheet().TotalWater, "24");    // the demineralised water of rows 1 to 12
  EXPECT_EQ(regen.Label1(1).Caption(), "3.00");
  EXPECT_EQ(regen.Label8(2).Caption(), "28.0") << "formatted once by its size, as the calculation's rows";
}

// The window keeps the sheet it shows; before it is loaded it reads as it would load, in the
// units and with the step names of the plant.
TEST_F(PolishWindowsFixture, TheFlowSheetReadsAsItWouldLoad) {
  state.PlantConfig.PolishLayout = core::polish_layout::Wac;
  state.PlantConfig.AcidType = 1;
  state.UnitSystem.Metric = core::FlagFalse;
  ASSERT_FALSE(regen.Loaded());
  const PolishRegenSheet opening = regen.Sheet();
  EXPECT_FALSE(regen.Loaded()) << "reading does not load the window";
  EXPECT_EQ(opening.Rows[14].Name, " H2SO4 injection through WAC");
  EXPECT_EQ(opening.Rows[12].Value, "75");  // the US default of the final rinse
  regen.Load();
  EXPECT_EQ(regen.Sheet(), opening);
  EXPECT_EQ(regen.Label3(14).Caption(), " H2SO4 injection through WAC");
  PolishRegenSheet changed = opening;
  changed.Summary[polish_regen_summary::TotalTime] = "2.50";
  changed.WideRow7 = true;
  regen.Put(changed);
  EXPECT_EQ(regen.Sheet(), changed);
  EXPECT_EQ(regen.Label15(0).Caption(), "2.50");
  EXPECT_EQ(regen.Label4(7).Left(), 3000);
}

// Cells 69 and 70, the floating-inert depths of the SBA and the trailing SAC, are not in the
// project file: they come back from the saved diameters.
TEST_F(PolishWindowsFixture, ReloadRecomputesTheInertDepths) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 8;
  state.PlantConfig.CationInert = 1;
  state.PlantConfig.AnionInert = 3;
  state.PlantConfig.CationRegenSys = state.PlantConfig.AnionRegenSys = 22;
  Model(slots.Sac, "OrvK1CFR");
  Model(slots.Sba, "OrvN1CFR");
  mb.Load();
  mb.SetCell(52, "2,000");
  mb.SetCell(61, "1,600");
  chain.RecomputeSavedResults();
  const auto& sba = slots.Sba.Get<resins::SbaResinModel>();
  const auto& sac = slots.Sac.Get<resins::SacResinModel>();
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  // Printing and the project file read the sheet, which the window shows.
  const PolishResultsSheet& sheet = ShownResults(book).PolishResults();
  namespace row = polish_row;
  namespace col = polish_col;
  EXPECT_EQ(sheet(row::FilteredLoad, col::Left),
            FormatPolishCell(69, core::DoubleText(1000 * sba.f_InertDepth(2.0), seps), seps));
  EXPECT_EQ(sheet(row::FilteredLoad, col::Right),
            FormatPolishCell(70, core::DoubleText(1000 * sac.f_InertDepth(1.6), seps), seps));
  EXPECT_FALSE(sheet.Cells[69].empty());
  for (int k = 0; k < kPolishCells; ++k) EXPECT_EQ(mb.Label2(k).Caption(), sheet.Cells[k]) << k;

  // Unloaded, the window reads as its design state; a sheet put back loads it hidden.
  state.RunState.ProgramUnload = core::FlagTrue;
  ASSERT_TRUE(mb.Unload());
  state.RunState.ProgramUnload = core::FlagFalse;
  PolishResultsSheet saved = ShownResults(book).PolishResults();
  EXPECT_EQ(saved.Cells[69], "");
  EXPECT_EQ(saved.RowCaptions[row::VolumePerVessel], "Volume per vessel");
  saved.ResinNames[polish_name::MixedBed] = "Pellion 670QB";
  saved(row::PressureDrop, col::MixedBed) = "12";
  ShownResults(book).Put(saved);
  EXPECT_TRUE(mb.Loaded());
  EXPECT_FALSE(mb.IsShown());
  EXPECT_EQ(mb.Label1(polish_name::MixedBed).Caption(), "Pellion 670QB");
  EXPECT_EQ(mb.Label2(PolishCell(row::PressureDrop, col::MixedBed)).Caption(), "12");
  EXPECT_EQ(ShownResults(book).PolishResults(), saved);
}

TEST_F(PolishWindowsFixture, CloseBoxIsRefused) {
  mb.Show();
  EXPECT_FALSE(mb.UserClose());
  EXPECT_TRUE(mb.Loaded());
  state.RunState.ProgramUnload = core::FlagTrue;
  EXPECT_TRUE(mb.Unload());
}

TEST_F(PolishWindowsFixture, BalanceToggleOfAScavengerLine) {
  state.PlantConfig.CationLayout = state.PlantConfig.AnionLayout = 9;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  regen.Show();
  EXPECT_TRUE(regen.CmdBalance.Visible());
  EXPECT_FALSE(regen.Label1(1).Visible());
  regen.CmdBalance.UserClick();
  EXPECT_EQ(regen.CmdBalance.Caption(), "&Hide balance");
  EXPECT_TRUE(regen.Frame5.Visible());
  regen.CmdBalance.UserClick();
  EXPECT_EQ(regen.Frame1.Top(), 1700);
  EXPECT_TRUE(regen.Frame2.Visible());
}

// The Waste button of a working mixed bed carries its icon over the blank part of its caption;
// without the icon's file no empty box lies over the button.
TEST_F(PolishWindowsFixture, TheWasteButtonShowsItsIconOrNoBox) {
  state.PlantConfig.CationLayout = state.PlantConfig.AnionLayout = 9;
  state.RunState.StartFolder = folder.Path();
  regen.Show();
  EXPECT_TRUE(regen.CmdWaste.Visible());
  EXPECT_FALSE(regen.PicWaste.Visible());
  regen.Hide();
  state.RunState.ProgramUnload = core::FlagTrue;
  regen.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;

  plz::test::WriteFileBytes(folder.Path() / "wastesmall.bmp", "BM");
  regen.Show();
  EXPECT_TRUE(regen.CmdWaste.Visible());
  ASSERT_TRUE(regen.PicWaste.Visible());
  EXPECT_EQ(regen.PicWaste.Picture(), (folder.Path() / "wastesmall.bmp").string());
}

}  // namespace
}  // namespace plz::results

namespace plz::results {
namespace {

struct EndCase {
  std::int16_t Process, DesignType;
  bool Ready;
  bool FlowSheet;
};

class DriverEnd : public PolishWindowsFixture, public ::testing::WithParamInterface<EndCase> {};

// Ready-to-use resins (the UPW loops among them) and condensate polishing of given vessels have
// no flow sheet: Next ends the chain. Every other plant shows the flow sheet.
TEST_P(DriverEnd, FlowSheetOrEndOfTheChain) {
  state.RunState.ProcessCode = GetParam().Process;
  state.RunState.DesignType = GetParam().DesignType;
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.ReadyToUse = core::ToFlag(GetParam().Ready);
  Model(slots.Polishing, GetParam().Ready ? "PelMZ3UPW" : "MBGelOrv08");
  int ended = 0;
  shell.SetCommand("Results.EndChain", [&ended] { ++ended; });
  mb.Show();
  mb.CmdNext.UserClick();
  EXPECT_FALSE(mb.IsShown());
  EXPECT_EQ(regen.IsShown(), GetParam().FlowSheet);
  EXPECT_EQ(ended, GetParam().FlowSheet ? 0 : 1);
  EXPECT_TRUE(core::IsSet(state.RunState.ResultsShown));
  if (core::IsUpw(GetParam().Process)) {
    EXPECT_FALSE(services.Navigation[core::nav::Calculate]);
    EXPECT_TRUE(services.Navigation[core::nav::PlantCapacity]);
  }
}

INSTANTIATE_TEST_SUITE_P(Plants, DriverEnd,
                         ::testing::Values(EndCase{16, 1, true, false}, EndCase{17, 1, true, false},
                                           EndCase{9, 1, true, false}, EndCase{6, 2, false, false},
                                           EndCase{1, 1, false, true}, EndCase{9, 1, false, true}));

// A second Next recomputes nothing: the sheet shown stays as it was.
TEST_F(PolishWindowsFixture, SecondNextShowsTheSameSheet) {
  state.PlantConfig.PolishLayout = 1;
  Model(slots.Polishing, "MBGelOrv08");
  records.PolishDesign.VesselArea = 1;
  records.PolishDesign.BackwashVelocity = 8;
  mb.Show();
  mb.CmdNext.UserClick();
  ASSERT_TRUE(regen.IsShown());
  EXPECT_EQ(regen.Label6(0).Caption(), "8.00");
  records.PolishDesign.BackwashVelocity = 12;
  regen.CmdBack.UserClick();
  mb.CmdNext.UserClick();
  EXPECT_EQ(regen.Label6(0).Caption(), "8.00");
}

// A re-run of the design with another feed water ends the chain at the regeneration summary: the
// polishing results are neither filled nor shown.
TEST_F(PolishWindowsFixture, AnotherFeedWaterShowsNoPolishingResults) {
  int ended = 0;
  shell.SetCommand("Results.EndChain", [&] { ++ended; });
  state.PlantConfig.PolishLayout = 1;
  state.RunState.ChangeWater = core::FlagTrue;
  chain.ShowPolishResults();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(mb.IsShown());
}

// With simultaneous injections the injection and displacement names of a mixed bed point to the
// help on that mode; the steps of an external regeneration carry no help topic.
TEST_F(PolishWindowsFixture, StepNameHelpOfSimultaneousInjections) {
  for (bool external : {false, true}) {
    SCOPED_TRACE(external ? "external" : "in place");
    state.RunState.ProcessCode = external ? core::process::CondensatePolishing : core::process::Demineralisation;
    state.RunState.ResultsShown = core::FlagFalse;
    state.PlantConfig.PolishLayout = 1;
    state.PlantConfig.CationRegenSys = external ? core::regen::CondensateExternal : 0;
    state.PlantConfig.MbRegenMode = 2;
    Model(slots.Polishing, "MBGelOrv08");
    records.PolishDesign.VesselArea = 1;
    records.PolishDesign.ExtMbVesselArea = 1.5;
    records.PolishDesign.BackwashVelocity = 8;
    mb.Show();
    mb.CmdNext.UserClick();
    ASSERT_TRUE(regen.IsShown());
    for (int r : {2, 3, 5, 6}) EXPECT_EQ(regen.Label3(r).HelpContextID(), external ? 0 : 460) << r;
    state.RunState.ProgramUnload = core::FlagTrue;
    regen.Unload();
    mb.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
  }
}

}  // namespace
}  // namespace plz::results

namespace plz::results {
namespace {

// The bed-volume-rate panel of a mixed bed without a lead SAC: "Ok" stores the two boxes, the
// empty SAC1 box as 0; "Cancel change" after it drops both and re-runs.
TEST_F(PolishWindowsFixture, BedVolumeRatePanel) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 1;
  records.PolishDesign.LeadSacSpecificFlow = 60;
  records.PolishDesign.MbSpecificFlow = 80.4;
  int reruns = 0;
  shell.SetCommand("Mnu_popup_ChangeParam", [&reruns] { ++reruns; });
  mb.Show();
  mb.LblStatus.SetCaption("B");
  mb.Hide();
  mb.Show();
  ASSERT_TRUE(mb.FrCustBvh.Visible());
  EXPECT_EQ(mb.CmdCustBvh.Caption(), "Cancel change");
  EXPECT_EQ(mb.TxtBvh(0).Text(), "");
  EXPECT_EQ(mb.TxtBvh(1).Text(), "80");
  EXPECT_EQ(mb.Label5(26).Caption(), "MB");
  EXPECT_EQ(mb.LblStatus.Caption(), "N");
  mb.BvhStep(1, 1);
  EXPECT_EQ(mb.TxtBvh(1).Text(), "81");
  mb.CmdOkBvh.UserClick();
  namespace C = core::StoCusPz;
  EXPECT_EQ(stores.ReadCustomValue(C::PolishDesignBvh1), 0);
  EXPECT_EQ(stores.ReadCustomValue(C::PolishDesignBvh2), 81);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.MbRatio));
  EXPECT_TRUE(mb.FrGoSet.Visible());
  mb.CmdCustBvh.UserClick();
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(stores.ReadCustomValue(C::PolishDesignBvh2), 0);
  EXPECT_FALSE(core::IsSet(state.CustomEdit.MbRatio));
  EXPECT_EQ(mb.CmdCustBvh.Caption(), "Change design Bvh");
}

// The ratio spinner stops at 65 % and 35 % of SAC; a step shares the unchanged basis volume.
TEST_F(PolishWindowsFixture, RatioSpinnerLimits) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 1;
  Model(slots.Polishing, "MBGelOrv08");
  records.PolishDesign.SacVolume = 1.2;
  records.PolishDesign.SbaVolume = 1.8;
  mb.Show();
  mb.CustRatio();
  EXPECT_EQ(mb.TxtProp(0).Text(), "40.0");
  EXPECT_EQ(mb.TxtProp(1).Text(), "60.0");
  mb.RatioStep(1);
  EXPECT_EQ(mb.TxtProp(0).Text(), "41");
  EXPECT_EQ(mb.TxtProp(1).Text(), "59");
  EXPECT_EQ(mb.Label2(0).Caption(), "1,250");  // 1,230 litres up to 25
  EXPECT_NEAR(stores.ReadCustomValue(core::StoCusPz::PolishCationVolume), 1.25, 1e-9);
  mb.TxtProp(0).SetText("65");
  mb.RatioStep(1);
  EXPECT_EQ(mb.TxtProp(0).Text(), "65");
  mb.TxtProp(0).SetText("35");
  mb.RatioStep(-1);
  EXPECT_EQ(mb.TxtProp(0).Text(), "35");
}

}  // namespace
}  // namespace plz::results
