#include <gtest/gtest.h>

#include <string>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "results/RegenFlowSheet.h"

namespace plz::results::test {
namespace {

namespace col = regen_col;
namespace rv = core::StoRegVa;
namespace sz = core::StoSizVa;

// A WAC+SAC and WBA+SBA plant with round figures; each test changes what it looks at.
RegenFillInputs Plant(bool metric = true) {
  RegenFillInputs in;
  in.Units.Metric = core::ToFlag(metric);
  core::SetUnitFactors(in.Units);
  in.Plant.CationLayout = 3;
  in.Plant.AnionLayout = 3;
  in.Plant.CationRegenSys = in.Plant.WacRegenSys = 1;
  in.Plant.AnionRegenSys = in.Plant.WbaRegenSys = 1;
  in.Plant.AcidType = 0;
  in.Regen.AcidStrength = 350;
  in.Regen.NaohStrength = 500;
  in.Regen.RegenTempC = 35;
  in.Regen.RegenTempF = 95;
  auto& r = in.R;
  r[rv::AcidStep1Concentration] = 4;
  r[rv::AcidStep1Term] = 30;
  r[rv::AcidInjectionFlow] = 5;
  r[rv::WacResinVolume] = 1.5;
  r[rv::SacResinVolume] = 2;
  r[rv::WbaResinVolume] = 2;
  r[rv::SbaResinVolume] = 3;
  r[rv::AcidDisplacementValue] = 3;
  r[rv::CationRinseValue] = 5;
  r[rv::GrossFlowRate] = 100;
  r[rv::SacBackwashVolume] = 2;
  r[rv::SacBackwashVolume2] = 0.5;
  r[rv::WacBackwashVolume] = 0.4;
  r[rv::NaohInjectionFlow] = 4;
  r[rv::NaohConcentration] = 4;
  r[rv::NaohInjectionTime] = 60;
  r[rv::NaohThroughWbaTime] = 25;
  r[rv::NaohDisplacementValue] = 3;
  r[rv::NaohDisplacementFlow] = 4;
  r[rv::AnionRinseValue] = 6;
  r[rv::SbaBackwashVolume] = 1.2;
  r[rv::SacNetThroughputExisting] = 0.3;
  r[rv::WacNetThroughputExisting] = 8;
  in.Sac.VesselArea = 2;
  in.Sac.RegenLevel = 60;
  in.Sac.RegenerantAmount = 120;
  in.CationTrain.SacVesselArea = 2;
  in.CationTrain.WacVesselArea = 1.5;
  in.CationTrain.CommonVesselArea = 2.5;
  in.CationTrain.AcidAmount = 120;
  in.Sba.VesselArea = 2;
  in.Sba.RegenLevel = 50;
  in.Sba.RegenerantAmount = 150;
  in.Wba.VesselArea = 1.8;
  in.Wba.RegenLevel = 40;
  in.Wba.RegenerantAmount = 80;
  in.AnionTrain.SbaVesselArea = 2;
  in.AnionTrain.WbaVesselArea = 1.8;
  in.AnionTrain.CommonVesselArea = 2.4;
  in.AnionTrain.CausticAmount = 150;
  in.SacBackWash = 12;
  in.SacComPaction = 10;
  in.SacRegLevSAC = 60;
  in.SacVelAcidSAC = 5;
  in.WacBackWash = 8;
  in.WacComPaction = 6;
  in.SbaBackWash = 6;
  in.SbaComPaction = 8;
  in.SbaRegLevSBA = 50;
  in.WbaBackWash = 5;
  in.WbaComPaction = 7;
  in.SacRegenSystemText = "Strativ";
  in.SbaRegenSystemText = "Strativ";
  return in;
}

RegenFlowSheetView Fill(const RegenFillInputs& in) {
  RegenFlowSheetView v;
  FillRegenFlowSheet(in, v);
  return v;
}

double N(const std::string& s) { return core::ParseNumber(s, core::SeparatorsFor('.')); }

// Rows 0, 1 and 8 of every cation layout and system of a new design.
TEST(RegenFlowSheet, CationBackwashAndCompactionRows) {
  struct Case {
    int layout, system, wacSystem;
    const char *row0, *row1, *remark1, *row8;
    double volume1;
  };
  for (const Case& c : {
           Case{2, 1, 1, "", " SAC compaction", "", " Resin settling", 2 * 10 * 3 / 60.0},
           Case{2, 7, 7, "", " SAC compaction", "", " Resin settling", 2 * 10 * 3 / 60.0},
           Case{2, 3, 3, "", " SAC backwash", "1/20 reg. *", "", 2},
           Case{2, 5, 5, "", " SAC backwash", "1/20 reg. *", "", 2 * 12 * 15 / 60.0},
           Case{2, 2, 2, "", "", "", "", 0},
           Case{3, 1, 1, " WAC compaction", " SAC compaction", "", " Resin settling", 0.5},
           // U.F.D, as Strativ, shows the compaction water; the backwash water is the blocked systems'.
           Case{3, 7, 7, " WAC compaction", " SAC compaction", "", " Resin settling", 0.5},
           Case{3, 3, 5, " WAC backwash", " SAC backwash", "1/20 reg. *", "", 2},
           Case{3, 2, 2, "", "", "", "", 0},
           Case{4, 1, 1, "", " LBC compaction", "", " Resin settling", 2.5 * 10 * 3 / 60.0},
           Case{5, 5, 5, "", " LBC backwash", "1/20 reg. *", "", 2},
       }) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " system " << c.system);
    RegenFillInputs in = Plant();
    in.Plant.CationLayout = static_cast<std::int16_t>(c.layout);
    in.Plant.CationRegenSys = static_cast<std::int16_t>(c.system);
    in.Plant.WacRegenSys = static_cast<std::int16_t>(c.wacSystem);
    const RegenFlowSheetView v = Fill(in);
    EXPECT_EQ(v(0, col::StepName), c.row0);
    EXPECT_EQ(v(1, col::StepName), c.row1);
    EXPECT_EQ(v(1, col::Remark), c.remark1);
    EXPECT_EQ(v(8, col::StepName), c.row8);
    EXPECT_NEAR(N(v(1, col::Volume)), c.volume1, 1e-9);
  }
  // Co-current on a single SAC whose results read "Co-Current": no remark.
  RegenFillInputs in = Plant();
  in.Plant.CationLayout = 2;
  in.Plant.CationRegenSys = 5;
  in.SacRegenSystemText = " Co-Current ";
  EXPECT_EQ(Fill(in)(1, col::Remark), "");
  EXPECT_EQ(Fill(in)(3, col::WaterKind), "Raw");
}

// Acid injection, acid through the WAC, displacement and rinse by acid kind.
TEST(RegenFlowSheet, AcidRowsByAcidKind) {
  RegenFillInputs in = Plant();
  RegenFlowSheetView v = Fill(in);
  EXPECT_EQ(v(3, col::StepName), " HCl injection");
  EXPECT_EQ(v(3, col::FlowRate), "10");
  EXPECT_EQ(v(3, col::Volume), "3");  // 2 m3 x 60 g/l / (10 x 4 %)
  EXPECT_EQ(v(3, col::Duration), "18");
  EXPECT_EQ(v(3, col::WaterKind), "Demin");
  EXPECT_EQ(v(6, col::Volume), "0");
  EXPECT_EQ(v(6, col::WaterKind), "");
  EXPECT_EQ(v(6, col::FlowRate), "10");
  EXPECT_NEAR(N(v(6, col::Velocity)), 10 / 1.5, 1e-12);
  const double q = 10 - 60.0 * 120 / (350 * 30);
  EXPECT_NEAR(N(v(7, col::FlowRate)), q, 1e-12);
  EXPECT_NEAR(N(v(7, col::Velocity)), q / 2, 1e-12);
  EXPECT_NEAR(N(v(7, col::Volume)), 3.5 * 3, 1e-12);
  EXPECT_EQ(v(9, col::FlowRate), "100");
  EXPECT_EQ(v(9, col::Volume), "17.5");
  EXPECT_EQ(v.ContactState, 0);

  // Sulfuric acid at constant concentration: the flow and velocity through the WAC follow the
  // hydrochloric rule instead of staying empty.
  in.Plant.AcidType = 1;
  in.R[rv::AcidThroughWacConcentration] = 1.5;
  for (int layout : {3, 4, 5}) {
    in.Plant.CationLayout = static_cast<std::int16_t>(layout);
    v = Fill(in);
    SCOPED_TRACE(layout);
    EXPECT_EQ(v(3, col::StepName), " 1 step H2SO4");
    EXPECT_EQ(v(6, col::Remark), "1.5");
    EXPECT_EQ(v(6, col::Volume), "0");
    EXPECT_EQ(v(6, col::FlowRate), v(3, col::FlowRate));
    const double wacArea = layout == 3 ? 1.5 : 2.5;
    EXPECT_NEAR(N(v(6, col::Velocity)), N(v(3, col::FlowRate)) / wacArea, 1e-12);
    EXPECT_EQ(v(5, col::StepName), "");
  }
  // The raw water that dilutes the acid between the SAC and the WAC is the row's volume.
  in.R[rv::WacExtraThroughput] = 9;
  v = Fill(in);
  EXPECT_EQ(v(6, col::Volume), "9");
  EXPECT_EQ(v(6, col::WaterKind), "Raw");

  // Stepwise sulfuric acid in three steps: the average through the WAC.
  in = Plant();
  in.Plant.AcidType = 2;
  auto& r = in.R;
  r[rv::AcidStep2Concentration] = 6;
  r[rv::AcidStep3Concentration] = 8;
  for (int k = 0; k < 3; ++k) {
    r[rv::AcidStep1Dosage + k] = 20;
    r[rv::Step1Flow + k] = 12 + k;
    r[rv::Step1Velocity + k] = 8 + k;
  }
  r[rv::AcidThroughWacConcentration] = 1;
  v = Fill(in);
  EXPECT_EQ(v(4, col::StepName), " H2SO4 step 2");
  EXPECT_EQ(v.StepDosage[1], "20");
  EXPECT_EQ(v.StepDosage[4], "g/l");
  EXPECT_EQ(v(6, col::StepName), " Acid through WAC (Avge)");
  EXPECT_EQ(v(6, col::FlowRate), "13.0");
  EXPECT_EQ(v(6, col::Velocity), "9.0");
  EXPECT_TRUE(v.StepFrameVisible);
  EXPECT_EQ(v(18, col::Duration), v(3, col::Duration));
  // Step 1 lasts 20 x 2 / (10 x 4) x 60 / 10 = 6 minutes: flow 12 less the injection 10.
  EXPECT_NEAR(N(v(18, col::Volume)), 6 * (12 - 10) / 60.0, 1e-12);

  // Only one step: rows 4 and 5 keep "0", the dosage of step 1 is hidden.
  r[rv::AcidStep2Concentration] = r[rv::AcidStep3Concentration] = 0;
  r[rv::AcidStep2Dosage] = r[rv::AcidStep3Dosage] = 0;
  v = Fill(in);
  EXPECT_EQ(v(4, col::StepName), " H2SO4 step 2");
  EXPECT_EQ(v(4, col::Remark), "0");
  EXPECT_EQ(v(5, col::Remark), "0");
  EXPECT_EQ(v(4, col::FlowRate), "");
  EXPECT_TRUE(v.DosageHidden[0]);
  EXPECT_EQ(v(6, col::StepName), " Acid through WAC");
  EXPECT_EQ(v(6, col::FlowRate), v(18, col::FlowRate));
}

TEST(RegenFlowSheet, WaterBlockageAndRinseRecycling) {
  RegenFillInputs in = Plant();
  in.Plant.CationLayout = 2;
  in.Plant.CationRegenSys = 4;
  in.Sac.VesselArea = 1;
  in.R[rv::AcidInjectionFlow] = 10;
  in.Sac.RegenerantAmount = 5 * 350 * 30 / 60.0;  // a displacement flow of 5
  in.R[rv::BlockWaterVolumeCation] = 4;
  RegenFlowSheetView v = Fill(in);
  EXPECT_TRUE(v.Row26Shown);
  EXPECT_EQ(v(26, col::FlowRate), "13.0 to 6.5");
  EXPECT_EQ(v(26, col::WaterKind), "Raw");
  EXPECT_NEAR(N(v(26, col::Duration)), N(v(3, col::Duration)) + N(v(7, col::Duration)), 1e-9);
  EXPECT_EQ(v(26, col::Volume), "4");
  EXPECT_FALSE(v.Row27Shown);

  // The anion side's, from the NaOH injection and displacement.
  in = Plant();
  in.Plant.AnionLayout = 2;
  in.Plant.AnionRegenSys = 4;
  in.Sba.VesselArea = 1;
  in.R[rv::NaohInjectionFlow] = 10;
  in.Sba.RegenerantAmount = 5 * 500;  // a displacement flow of 5
  in.R[rv::BlockWaterVolumeAnion] = 4;
  v = Fill(in);
  EXPECT_TRUE(v.Row27Shown);
  EXPECT_FALSE(v.Row26Shown);
  EXPECT_EQ(v(27, col::FlowRate), "13.0 to 6.5");
  EXPECT_EQ(v(27, col::WaterKind), "Decat");
  EXPECT_NEAR(N(v(27, col::Duration)), 60 + 15 * 60 / 5.0, 1e-9);  // the injection and the displacement
  EXPECT_EQ(v(27, col::Volume), "4");

  in = Plant();
  in.Regen.RinseMode = 1;
  v = Fill(in);
  for (int c = 0; c < col::Count; ++c) {
    EXPECT_EQ(v(9, c), "");
    EXPECT_EQ(v(17, c), "");
  }
}

// The anion rows of every anion layout, one and two caustic steps.
TEST(RegenFlowSheet, AnionRowsByLayoutAndSilicaRisk) {
  struct Case {
    int layout, system, wbaSystem, risk;
    const char *row10, *row11, *row14;
    double injectionArea;
  };
  for (const Case& c : {
           Case{1, 1, 1, 0, " WBA compaction", "", "", 1.8},
           Case{2, 1, 1, 0, "", " SBA compaction", "", 2},
           Case{2, 2, 2, 0, "", "", "", 2},
           Case{3, 1, 1, 0, " WBA compaction", " SBA compaction", " NaOH through WBA", 2},
           Case{3, 3, 5, 1, " WBA backwash", " SBA backwash", " NaOH through WBA", 2},
           Case{4, 1, 1, 2, "", " LBA compaction", "", 2.4},
           Case{5, 5, 5, 2, "", " LBA backwash", "", 2.4},
           Case{6, 1, 1, 2, " WBA compaction", " SBA compaction", "", 2.4},
           Case{7, 7, 7, 1, " WBA compaction", " SBA compaction", " NaOH through WBA", 2},
       }) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " system " << c.system);
    RegenFillInputs in = Plant();
    in.Plant.AnionLayout = static_cast<std::int16_t>(c.layout);
    in.Plant.AnionRegenSys = static_cast<std::int16_t>(c.system);
    in.Plant.WbaRegenSys = static_cast<std::int16_t>(c.wbaSystem);
    in.SilicaRisk = static_cast<std::int16_t>(c.risk);
    const RegenFlowSheetView v = Fill(in);
    EXPECT_EQ(v(10, col::StepName), c.row10);
    EXPECT_EQ(v(11, col::StepName), c.row11);
    EXPECT_EQ(v(14, col::StepName), c.row14);
    EXPECT_NEAR(N(v(13, col::FlowRate)), 4 * c.injectionArea, 1e-12);
    const std::string name = c.risk == 2 ? " NaOH injection at 35\xC2\xB0"
                                           "C (1)"
                                         : " NaOH injection at 35\xC2\xB0"
                                           "C";
    EXPECT_EQ(v(13, col::StepName), name);
    EXPECT_EQ(v.Row25Shown, c.risk == 2);
    if (c.risk == 2) {
      EXPECT_EQ(v(25, col::StepName),
                " NaOH injection at 35\xC2\xB0"
                "C (2)");
      EXPECT_EQ(v(25, col::Remark), "8");
      EXPECT_EQ(v(25, col::Duration), "30");
      EXPECT_EQ(v(25, col::FlowRate), v(13, col::FlowRate));
      // Each step's volume is its flow times its minutes.
      EXPECT_NEAR(N(v(25, col::Volume)), N(v(25, col::FlowRate)) * N(v(25, col::Duration)) / 60, 1e-12);
    }
    EXPECT_NEAR(N(v(13, col::Volume)), N(v(13, col::FlowRate)) * N(v(13, col::Duration)) / 60, 1e-12);
    EXPECT_EQ(v(14, col::Duration), c.risk == 1 ? "25" : "");
    EXPECT_EQ(v(17, col::StepName), " Anion rinse");
    EXPECT_NEAR(N(v(17, col::Volume)), 5 * 6, 1e-12);
  }
}

TEST(RegenFlowSheet, DisplacementVelocityFloor) {
  // Without a custom NaOH velocity a slow displacement is raised to 0.95 x the base velocity.
  RegenFillInputs in = Plant();
  in.AnionTrain.CausticAmount = 900;  // 60 x 900 / 500 / 60 = 1.8 m3/h of caustic
  RegenFlowSheetView v = Fill(in);
  EXPECT_NEAR(N(v(15, col::Velocity)), 0.95 * 4, 1e-12);
  EXPECT_NEAR(N(v(15, col::FlowRate)), 0.95 * 4 * 2, 1e-12);
  EXPECT_FALSE(v.DisplacementRaised);

  // A custom NaOH velocity leaves a slow but positive flow as computed.
  in.C[core::StoCusPz::NaohVelocity] = 4;
  v = Fill(in);
  EXPECT_NEAR(N(v(15, col::FlowRate)), 8 - 1.8, 1e-12);
  EXPECT_FALSE(v.DisplacementRaised);

  // A flow at or below zero is raised to the minimum velocity with a notice, so that the step
  // keeps a flow and a duration.
  in.AnionTrain.CausticAmount = 5000;
  v = Fill(in);
  EXPECT_TRUE(v.DisplacementRaised);
  EXPECT_EQ(v(15, col::Velocity), "3");
  EXPECT_EQ(v(15, col::FlowRate), "6");
  EXPECT_GT(N(v(15, col::Duration)), 0);
  EXPECT_EQ(v(17, col::StepName), " Anion rinse");  // the fill went on

  // A single WBA: the floor is 3 m/h (1.23 gpm/ft2 in US units).
  for (bool metric : {true, false}) {
    in = Plant(metric);
    in.Plant.AnionLayout = 1;
    in.Wba.RegenerantAmount = 2000;
    v = Fill(in);
    EXPECT_EQ(v(15, col::Velocity), metric ? "3" : "1.23") << metric;
  }
}

// Layouts without a SAC or an anion exchanger leave their side empty and the other side filled.
TEST(RegenFlowSheet, SidesWithoutExchangers) {
  struct Case {
    int cation, anion;
    bool cationRows, anionRows;
  };
  for (const Case& c : {Case{1, 1, false, true}, Case{0, 2, false, true}, Case{9, 9, false, false},
                        Case{2, 0, true, false}, Case{3, 9, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.cation << "/" << c.anion);
    RegenFillInputs in = Plant();
    in.Plant.CationLayout = static_cast<std::int16_t>(c.cation);
    in.Plant.AnionLayout = static_cast<std::int16_t>(c.anion);
    const RegenFlowSheetView v = Fill(in);
    EXPECT_EQ(v(3, col::StepName).empty(), !c.cationRows);
    EXPECT_EQ(v(7, col::StepName).empty(), !c.cationRows);
    EXPECT_EQ(v(13, col::StepName).empty(), !c.anionRows);
    EXPECT_EQ(v(15, col::FlowRate).empty(), !c.anionRows);
  }
}

TEST(RegenFlowSheet, UsUnits) {
  RegenFillInputs in = Plant(false);
  in.Plant.AcidType = 2;
  in.R[rv::AcidStep1Dosage] = 2;
  RegenFlowSheetView v = Fill(in);
  EXPECT_EQ(v.StepDosage[3], "lbs/ft3");
  EXPECT_EQ(v(7, col::RemarkUnit), "gals/ft3");
  EXPECT_EQ(v(9, col::RemarkUnit), "gals/ft3");
  EXPECT_EQ(v(13, col::StepName),
            " NaOH injection at 95\xC2\xB0"
            "F");
  // Times without the factor 60: gallons over gpm.
  EXPECT_NEAR(N(v(3, col::Duration)), N(v(3, col::Volume)) / N(v(3, col::FlowRate)), 1e-12);
}

TEST(RegenFlowSheet, FailureEndsTheNewDesignFill) {
  RegenFillInputs in = Plant();
  in.ProcessCode = core::process::BoronRemoval;  // its caustic volume is the level's
  in.SbaRegLevSBA.reset();                       // no SBA model
  core::SkipLog skips;
  in.Skips = &skips;
  const RegenFlowSheetView v = Fill(in);
  // The failure is skipped, not hidden: the log names it and the fill's guard.
  ASSERT_EQ(skips.Count(), 1u);
  EXPECT_EQ(skips.Skipped()[0].Kind, core::SkipKind::Calculation);
  EXPECT_NE(skips.Skipped()[0].What.find("RegLevSBA"), std::string::npos);
  EXPECT_NE(skips.Skipped()[0].Where.find("src/results/RegenFlowSheet.cpp"), std::string::npos);
  EXPECT_EQ(v(13, col::StepName),
            " NaOH injection at 35\xC2\xB0"
            "C");
  EXPECT_EQ(v(13, col::Volume), "");
  EXPECT_EQ(v(15, col::StepName), "");
  EXPECT_EQ(v(17, col::StepName), "");
  EXPECT_EQ(v.ContactState, -1);
}

TEST(RegenFlowSheet, ScavengerRows) {
  for (bool metric : {true, false}) {
    RegenFillInputs in = Plant(metric);
    in.Plant.ScavengerPos = core::scavenger::InFront;
    in.Scavenger.VesselArea = 2;
    in.ScavBackWash = 4;
    in.ScavDisplct = 3;
    in.ScavRinse = 6;
    const RegenFlowSheetView v = Fill(in);
    EXPECT_EQ(v(21, col::Remark), "10% NaCl");
    EXPECT_EQ(v(21, col::FlowRate), "8");
    EXPECT_EQ(v(21, col::Volume), metric ? "4" : "240");
    EXPECT_EQ(v(24, col::FlowRate), "100");
    EXPECT_EQ(v(21, col::WaterKind), "Raw");
    EXPECT_EQ(v(22, col::WaterKind), "Demin");
  }
}

// The plant in place reads its areas from the vessel sizes and its volumes from the twins.
TEST(RegenFlowSheet, ExistingPlantRows) {
  RegenFillInputs in = Plant();
  in.DesignType = core::design_type::Evaluation;
  in.Size[sz::SacArea] = 3;
  in.Size[sz::WacArea] = 2;
  in.Size[sz::SbaArea] = 2.5;
  in.Size[sz::WbaArea] = 2;
  in.Size[sz::LbaArea] = 3.2;
  in.Volumes.SacVolume = 4;
  in.Volumes.WacVolume = 2;
  in.Volumes.SbaVolume = 5;
  in.Volumes.WbaVolume = 3;
  in.CationTrainRvp.AcidAmount = 200;
  in.AnionTrainRvp.CausticAmount = 250;
  in.GrossFlowSac = "120.5";
  in.GrossFlowSba = "118";
  // A failing SAC model read leaves the cell empty and the fill goes on.
  RegenFlowSheetView v = Fill(in);
  EXPECT_EQ(v(1, col::StepName), " SAC compaction");
  EXPECT_EQ(v(1, col::FlowRate), "30");  // compaction 10 m/h x 3 m2
  EXPECT_EQ(v(0, col::StepName), " WAC Compaction");
  EXPECT_EQ(v(3, col::FlowRate), "15");
  EXPECT_NEAR(N(v(3, col::Volume)), 4 * 60.0 / (10 * 4), 1e-12);
  EXPECT_EQ(v(9, col::FlowRate), "120.5");
  EXPECT_NEAR(N(v(9, col::Volume)), 5 * (2 + 4), 1e-12);
  EXPECT_EQ(v(13, col::FlowRate), "10");  // layout 3: the SBA area
  EXPECT_EQ(v(14, col::Duration), "60");  // no silica risk: the injection time again
  EXPECT_EQ(v(17, col::FlowRate), "118");
  EXPECT_NEAR(N(v(17, col::Volume)), 6 * (3 + 5), 1e-12);
  EXPECT_FALSE(v.Row26Shown);

  // Sulfuric acid at constant concentration on a train: flow and velocity of the injection, and
  // the raw water that dilutes the acid between the SAC and the WAC, which the regeneration
  // counts in its filtered raw water.
  in.Plant.AcidType = 1;
  in.R[rv::WacExtraThroughput] = 12;
  v = Fill(in);
  EXPECT_EQ(v(6, col::FlowRate), "15");
  EXPECT_EQ(v(6, col::Velocity), "7.5");
  EXPECT_EQ(v(6, col::Volume), "12");
  EXPECT_EQ(v(6, col::WaterKind), "Raw");
  in.R[rv::WacExtraThroughput] = 0;

  // Without a SAC model the existing-plant fill passes over the failing cells.
  in.SacComPaction.reset();
  in.SacRegLevSAC.reset();
  v = Fill(in);
  EXPECT_EQ(v(1, col::StepName), " SAC compaction");
  EXPECT_EQ(v(1, col::Velocity), "");
  EXPECT_EQ(v(3, col::Volume), "");
  EXPECT_EQ(v(7, col::StepName), " Acid displacement");

  // Layout 6 with two caustic steps: the separate WBA and the sum of both injections.
  in = Plant();
  in.DesignType = core::design_type::Retrofit;
  in.Plant.AnionLayout = 6;
  in.SilicaRisk = core::silica_risk::TwoSteps;
  in.Size[sz::WbaArea] = 2;
  in.Size[sz::LbaArea] = 3;
  in.Volumes.SbaVolume = 5;
  in.Volumes.WbaSepVolume = 1;
  in.R[rv::RegenResult100] = 7;
  v = Fill(in);
  EXPECT_EQ(v(10, col::StepName), " WBA compaction");
  EXPECT_EQ(v(11, col::StepName), " LBA compaction");
  EXPECT_EQ(v(25, col::Remark), "7");
  EXPECT_EQ(v(14, col::Duration), "90");
  EXPECT_EQ(v(15, col::Velocity), "");
  EXPECT_EQ(v(14, col::Remark), "");

  // The anion bed that is displaced and rinsed: the layered WBA share, the separate WBA and the
  // SBA in layout 6 (a co-flow system still counts the counter-flow share there); a single WBA
  // in layout 1; no WBA in layout 2.
  struct BedCase {
    int layout, wbaSystem;
    double bed;
  };
  for (const BedCase& c : {BedCase{6, 3, 2 + 1 + 5}, BedCase{6, 5, 2 + 1 + 5}, BedCase{3, 5, 0.5 + 1 + 5},
                           BedCase{3, 3, 2 + 1 + 5}, BedCase{1, 5, 0.5 + 5}, BedCase{1, 3, 2 + 5}, BedCase{2, 3, 5}}) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " WBA system " << c.wbaSystem);
    in.Plant.AnionLayout = static_cast<std::int16_t>(c.layout);
    in.Plant.WbaRegenSys = static_cast<std::int16_t>(c.wbaSystem);
    in.Volumes.WbaVolume = 2;
    in.Volumes.WbaVolumeCoFlow = 0.5;
    in.GrossFlowWba = in.GrossFlowSba = "120";
    v = Fill(in);
    EXPECT_NEAR(N(v(15, col::Volume)), 3 * c.bed, 1e-12);
    EXPECT_NEAR(N(v(17, col::Volume)), 6 * c.bed, 1e-12);
    EXPECT_NEAR(N(v(17, col::Duration)), 60.0 / 120 * 6 * c.bed, 1e-9);
  }
}

TEST(RegenFlowSheet, FormatPass) {
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  RegenFlowSheetView v;
  v(3, col::Remark) = "0";
  v(9, col::Remark) = "0";
  v(1, col::Remark) = "1/20 reg. *";
  v(0, col::Duration) = "15";
  v(0, col::Volume) = "0.5";
  v(0, col::FlowRate) = "1234.5";
  v(0, col::Velocity) = "0.005";
  v(26, col::FlowRate) = "13.0 to 6.5";
  v(0, col::StepName) = "12";  // names are never formatted
  v.StepDosage[0] = "-3";
  v.StepDosage[3] = "g/l";
  FormatRegenFlowSheet(v, 2, seps);
  EXPECT_EQ(v(3, col::Remark), "0");
  EXPECT_EQ(v(9, col::Remark), "");
  EXPECT_EQ(v(1, col::Remark), "1/20 reg. *");
  EXPECT_EQ(v(0, col::Duration), "15.0");
  EXPECT_EQ(v(0, col::Volume), "0.50");
  EXPECT_EQ(v(0, col::FlowRate), "1,235");
  EXPECT_EQ(v(0, col::Velocity), "0.0050");
  EXPECT_EQ(v(26, col::FlowRate), "13.0 to 6.5");
  EXPECT_EQ(v(0, col::StepName), "12");
  EXPECT_EQ(v.StepDosage[0], "");
  EXPECT_EQ(v.StepDosage[3], "g/l");
  v(3, col::Remark) = "0";
  FormatRegenFlowSheet(v, 0, seps);
  EXPECT_EQ(v(3, col::Remark), "");
}

}  // namespace
}  // namespace plz::results::test
