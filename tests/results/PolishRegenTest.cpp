// The regeneration flow sheet of the polishing stage: the row fills of every arrangement, the
// totals, the excess and the re-format, in both unit systems.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/StoreRecords.h"
#include "design/PolishModel.h"
#include "design/ResinCatalogue.h"
#include "resins/MixedBedClasses.h"
#include "resins/SacModel.h"
#include "resins/SbaModel.h"
#include "results/PolishRegenSheet.h"
#include "support/ShellHarness.h"

namespace plz::results {
namespace {

// Catalogue models whose regeneration figures a test chooses.
class TestSac final : public resins::SacModel {
 public:
  // The class data come from a real catalogue model, so everything not overridden below behaves as
  // in that resin class.
  TestSac(resins::ResinEnv env, const resins::sac::ClassData& data) : SacModel(std::move(env), data) {}
  double f_VelAcidSAC() const override { return velocity; }
  double f_DisplaceNoRecycl() const override { return displacement; }
  double f_Rinse() const override { return rinse; }
  // Plain public fields, so a test can change them after the model is in its slot; the overrides
  // read them at every call. Velocity is per vessel area, displacement and rinse are per resin
  // volume.
  double velocity = 5, displacement = 2, rinse = 6;
};

// The anion counterpart. It overrides f_DisplaceRecycl where the SAC overrides f_DisplaceNoRecycl.
class TestSba final : public resins::SbaModel {
 public:
  TestSba(resins::ResinEnv env, const resins::sba::ClassData& data) : SbaModel(std::move(env), data) {}
  double f_VelNaOH() const override { return velocity; }
  double f_DisplaceRecycl() const override { return displacement; }
  double f_Rinse() const override { return rinse; }
  double velocity = 4, displacement = 2.5, rinse = 5;
};

// Supplies state, stores, slots and records from the harness together with one sheet that the fill
// functions write to. A test sets inputs, calls a fill and compares the texts of the rows.
struct PolishRegenFixture : plz::test::ShellHarness, ::testing::Test {
  PolishRegenSheet sheet = PolishRegenSheet::Initial(true);

  PolishRegenFixture() {
    state.RunState.DesignType = 1;
    state.RunState.ProcessCode = 1;
    Metric(true);
  }
  void Metric(bool metric) {
    // The flag has to be set first, because SetUnitFactors works out the conversion factors from
    // it.
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
    // The sheet is replaced as a whole, so a text planted in a row before Metric() is lost. Tests
    // plant their leftovers after it.
    sheet = PolishRegenSheet::Initial(metric);
  }
  resins::ResinEnv Env() { return resins::ResinEnv{&state, &stores, {}}; }
  // ASSERT_FALSE needs a function returning void and leaves only this helper, not the calling
  // test.
  void Model(design::ResinSlot& slot, std::string_view className) {
    slot = design::CreateResinModel(className, Env());
    ASSERT_FALSE(slot.Empty()) << className;
  }
  TestSac& Sac() {
    // This model is needed only for its class data. The reference cast throws std::bad_cast if the
    // catalogue class is not a SacModel.
    design::ResinSlot real = design::CreateResinModel("OrvK1CFR", Env());
    auto model = std::make_unique<TestSac>(Env(), dynamic_cast<resins::SacModel&>(*real.Cation()).Data());
    // Taken before the move, as model is empty afterwards. The slot owns the object, so the
    // reference holds until the slot gets another model, for example by a second call of Sac().
    TestSac& ref = *model;
    slots.Sac = design::ResinSlot(std::unique_ptr<resins::CationResinModel>(std::move(model)));
    return ref;
  }
  TestSba& Sba() {
    design::ResinSlot real = design::CreateResinModel("OrvN1CFR", Env());
    auto model = std::make_unique<TestSba>(Env(), dynamic_cast<resins::SbaModel&>(*real.Anion()).Data());
    TestSba& ref = *model;
    slots.Sba = design::ResinSlot(std::unique_ptr<resins::AnionResinModel>(std::move(model)));
    return ref;
  }
  // The empty texts leave the shown resin volumes blank; a test that needs them sets the fields on
  // its own copy. The last text is the acid name that appears in the row captions.
  PolishRegenInputs In() { return {state, stores, slots, records, ui.Skips(), "", "", "HCl"}; }
  // at() throws for a row that does not exist, and a negative number becomes a huge index and
  // throws as well.
  const PolishRegenRow& Row(int r) const { return sheet.Rows.at(static_cast<std::size_t>(r)); }
  // The seven cells of a row joined: value|flow|velocity|minutes|water|volume.
  std::string Cells(int r) const {
    // An empty field leaves two bars side by side, so five bars alone mean an empty row. The name
    // is not included and has to be checked separately.
    const PolishRegenRow& x = Row(r);
    return x.Value + "|" + x.Flow + "|" + x.Velocity + "|" + x.Duration + "|" + x.Water + "|" + x.Volume;
  }
};

// ---- Lead SAC of condensate polishing ----

struct LeadSacCase {
  // Used for both the cation and the anion system, so one code drives the backwash rows 1, 7 and
  // 13 together.
  std::int16_t Code;
  const char* Row13;
  const char* Name13;
  const char* Name1;  // the SBA's backwash
  const char* Name7;  // the trailing SAC's backwash
};

class LeadSacCodes : public PolishRegenFixture, public ::testing::WithParamInterface<LeadSacCase> {};

TEST_P(LeadSacCodes, WorkedExampleMetric) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 8;
  state.PlantConfig.CationRegenSys = GetParam().Code;
  state.PlantConfig.AnionRegenSys = GetParam().Code;
  TestSac& sac = Sac();
  // 80 g/l on 2 m3 is 160 kg of acid. At 5 % this makes the 3.2 m3 of row 14, and at 5.0 x 1.2 =
  // 6.0 m3/h it takes 32 minutes.
  sac.RegLevSAC = 80;
  Sba();
  auto& d = records.PolishDesign;
  d.LeadSacVolume = 2;
  d.LeadSacArea = 1.2;
  d.SacBackwashVelocity = 15;
  d.AcidConcentration = 5;
  state.RegenInput.AcidStrength = 360;
  const PolishWaterKinds w{"Condensate", "Condensate"};
  FillCondensateLeadSacSteps(sheet, In(), w);
  FillCondensateSbaSacSteps(sheet, In(), w);
  // Flow is velocity times area, 15 x 1.2 = 18.0, and fifteen minutes of it are the 4.5 m3 shown.
  EXPECT_EQ(Cells(13), GetParam().Row13);
  EXPECT_EQ(Row(13).Name, GetParam().Name13);
  EXPECT_EQ(Row(1).Name, GetParam().Name1);
  EXPECT_EQ(Row(7).Name, GetParam().Name7);
  EXPECT_EQ(Cells(14), "5.0|6.0|5.0|32.00|Condensate|3.2");
  // The minutes keep two decimals (the worked example's whole 46), so that 5.2 m3/h for them
  // make the 4.0 m3 shown.
  EXPECT_EQ(Cells(15), "2.0|5.2|4.3|46.15|Condensate|4.0");
  // The rinse flow is 40 bed volumes an hour: 40 x 2 = 80.0 m3/h, or 66.7 m/h over 1.2 m2. The 6 x
  // 2 = 12 m3 then take 9 minutes.
  EXPECT_EQ(Cells(16), "6.0|80.0|66.7|9.00|Condensate|12.0");
}

// Code 25 gives a backwash of 15 minutes and code 21 a compaction of 3. Code 22 has no such step,
// so figures and names are both empty.
INSTANTIATE_TEST_SUITE_P(Codes, LeadSacCodes,
                         ::testing::Values(LeadSacCase{25, "|18.0|15.0|15|Condensate|4.5", " Backwash SAC",
                                                       " Backwash SBA", " Backwash SAC2"},
                                           LeadSacCase{21, "|18.0|15.0|3|Condensate|4.5", " Compaction SAC",
                                                       " Compaction SBA", " Compaction SAC2"},
                                           LeadSacCase{22, "|||||", "", "", ""},
                                           // A backwash that shows its figures shows its name.
                                           LeadSacCase{23, "|18.0|15.0||Condensate|4.5", " Backwash SAC",
                                                       " Backwash SBA", " Backwash SAC2"}));

// The stock-acid flow subtracted from the injection flow is in gpm too: 350 lb of acid at 360 g/l
// over 35 minutes are 3.3 gpm, so the displacement runs at 21 gpm (not 23).
TEST_F(PolishRegenFixture, LeadSacDisplacementInUsUnits) {
  Metric(false);
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 7;
  state.PlantConfig.CationRegenSys = 25;
  TestSac& sac = Sac();
  // 5 lb/ft3 on 70 ft3 is the 350 lb of acid that the injection volume and the stock flow are
  // based on.
  sac.RegLevSAC = 5;
  sac.velocity = 2;
  // Neither 14.9 nor 44.8 is whole, which shows whether later cells use the raw number or the
  // rounded text: 15 x 70 = 1,050, where 14.9 x 70 would give 1,043.
  sac.displacement = 14.9;
  sac.rinse = 44.8;
  auto& d = records.PolishDesign;
  d.LeadSacVolume = 70;
  d.LeadSacArea = 12;
  d.SacBackwashVelocity = 6;
  d.AcidConcentration = 5;
  state.RegenInput.AcidStrength = 360;
  FillCondensateLeadSacSteps(sheet, In(), {"Demin", "Demin"});
  EXPECT_EQ(Cells(13), "|72|6.0|15|Demin|1,080");
  // 2 gpm/ft2 x 12 ft2 = 24 gpm. The minutes come from the shown volume, 838 / 24 = 34.92.
  EXPECT_EQ(Cells(14), "5.0|24|2.0|34.92|Demin|838");
  EXPECT_EQ(Row(15).Flow, "21");
  EXPECT_EQ(Row(15).Value, "15");
  EXPECT_EQ(Row(15).Volume, "1,050");
  EXPECT_EQ(Row(16).Value, "45");
  EXPECT_EQ(Row(16).Flow, "350");  // 40 x 0.125 gpm/ft3 x 70 ft3
}

TEST(PolishStockFlow, OneRuleForBothUnitSystems) {
  // Left at its default, which is metric; only the other system has its flag changed before the
  // factors are set.
  core::UnitSystem metric, us;
  core::SetUnitFactors(metric);
  us.Metric = core::FlagFalse;
  core::SetUnitFactors(us);
  // 160 kg at 360 g/l over 32 minutes: 0.444 m3 in 32 min is 0.833 m3/h.
  EXPECT_NEAR(StockSolutionFlow(metric, 160, 360, 32), 0.8333, 1e-4);
  // The same stock in US units: 352.7 lb is 160 kg, 0.01389 m3/min is 3.667 gpm.
  EXPECT_NEAR(StockSolutionFlow(us, 160 / 0.4536, 360, 32), 0.44444 / 32 * 264, 1e-3);
  // Zero minutes would be a division by zero, and the function reports it as a CalcError instead
  // of returning infinity.
  EXPECT_THROW(StockSolutionFlow(metric, 160, 360, 0), core::CalcError);
}

TEST_F(PolishRegenFixture, SbaAndTrailingSacOfLayout8) {
  for (bool metric : {true, false}) {
    Metric(metric);
    state.RunState.ProcessCode = 6;
    state.PlantConfig.PolishLayout = 8;
    // Code 22 is the system without a backwash, so row 1 must come out empty in figures and name.
    state.PlantConfig.CationRegenSys = 22;
    state.PlantConfig.AnionRegenSys = 22;
    Sac().RegLevSAC = 80;
    Sba().RegLevSBA = 60;
    auto& d = records.PolishDesign;
    d.SepSbaVolume = d.TrailSacVolume = 2;
    d.SepSbaArea = d.TrailSacArea = 1.2;
    d.AcidConcentration = d.CausticConcentration = 5;
    state.RegenInput.AcidStrength = state.RegenInput.NaohStrength = 400;
    // Row 5 is a gap between the anion and the cation steps. The planted text proves that the fill
    // empties it and does not merely skip it.
    sheet.Rows[5].Volume = "left over";
    // The two water kinds differ here on purpose of the check: the caustic injection in row 2
    // takes the second and the acid injection in row 8 the first.
    FillCondensateSbaSacSteps(sheet, In(), {"Raw", "Decat"});
    EXPECT_EQ(Cells(1), "|||||") << metric;
    EXPECT_EQ(Row(1).Name, "");
    EXPECT_EQ(Row(5).Volume, "");
    EXPECT_EQ(Row(2).Name, " NaOH injection through SBA");
    EXPECT_EQ(Row(2).Water, "Decat");
    EXPECT_EQ(Row(8).Water, "Raw");
    EXPECT_EQ(Row(10).Value, metric ? "20.0" : "149");
    EXPECT_EQ(sheet.Unit[PolishRegenSheet::UnitOf(3)], metric ? "Bv" : "gals/ft3");
    EXPECT_TRUE(sheet.SeparatorShown);
  }
}

// ---- [SAC]-[SBA] polishers ----

TEST_F(PolishRegenFixture, SacSbaPolisherWorkedExample) {
  state.PlantConfig.PolishLayout = 2;
  Model(slots.Polishing, "MBGelOrv08");
  // The accessor returns a reference into the model in the slot, so the assignment sets the level
  // the fill will read. 100 g/l on 1 m3 is 100 kg, or 2.0 m3 at 5 %.
  design::PolishModel(slots.Polishing).RegLevSAC_PoLish() = 100;
  design::PolishModel(slots.Polishing).RegLevSBA_PoLish() = 80;
  auto& d = records.PolishDesign;
  d.LeadSacArea = 0.5;
  d.SacVolume = d.LeadSacVolume = 1.0;
  d.SacBackwashVelocity = 12;
  d.AcidConcentration = 5;
  // Sets the rinse in row 4: 20 m3/h over 0.5 m2 is 40.0 m/h, and the 10 m3 of ten bed volumes
  // take 30 minutes.
  d.ServiceFlow = 20;
  d.SepSbaArea = 0.5;
  d.SbaVolume = 1;
  d.CausticConcentration = 4;
  state.RegenInput.AcidStrength = 350;
  state.RegenInput.NaohStrength = 400;
  sheet.Rows[12].Volume = "9.9";
  FillSacSbaPolisherSteps(sheet, In(), {"Demin", "Demin"});
  EXPECT_EQ(Cells(1), "|6.0|12.0|15|Demin|1.5");
  EXPECT_EQ(Cells(2), "5.0|2.0|4.0|60.00|Demin|2.0");
  // The stock acid is 100 / 350 = 0.286 m3 in 60 minutes, so 2.0 - 0.286 gives 1.7 m3/h. The
  // minutes use that shown flow: 2.5 / 1.7 x 60 = 88.24.
  EXPECT_EQ(Cells(3), "2.5|1.7|3.4|88.24|Demin|2.5");
  EXPECT_EQ(Cells(4), "10.0|20.0|40.0|30.00|Demin|10.0");
  EXPECT_EQ(Row(2).Name, " HCl injection through SAC");
  EXPECT_EQ(Row(12).Volume, "");
  EXPECT_EQ(Row(12).Name, "");

  // No cation column area: the fill ends at the velocity of the acid injection.
  d.LeadSacArea = 0;
  // A fresh sheet, so that no figure of the first fill can be mistaken for a result of the second.
  sheet = PolishRegenSheet::Initial(true);
  FillSacSbaPolisherSteps(sheet, In(), {"Demin", "Demin"});
  EXPECT_EQ(Cells(1), "|0.0|12.0|15|Demin|0.0");
  // Concentration and flow are written before the step that needs the area, so they remain while
  // velocity, minutes, water and volume stay empty.
  EXPECT_EQ(Cells(2), "5.0|0.0||||");
  EXPECT_EQ(Cells(3), "|||||");
  EXPECT_EQ(Cells(7), "|||||");
  // The steps not reached keep no name either.
  EXPECT_EQ(Row(1).Name, " Backwash SAC");
  EXPECT_EQ(Row(2).Name, " HCl injection through SAC");
  for (int row : {3, 4, 6, 7, 9, 10}) EXPECT_EQ(Row(row).Name, "") << "row " << row;
}

// ---- Mixed bed of a new design ----

struct MixedBedCase {
  bool Metric;
  // Both texts are bed volumes in the unit of the sheet: 2.5 x 7.48 = 18.7 gal/ft3 shows as 19,
  // and 5 x 7.48 = 37.4 as 37.
  const char* Displacement;
  const char* Rinse;
};

class MixedBedUnits : public PolishRegenFixture, public ::testing::WithParamInterface<MixedBedCase> {};

TEST_P(MixedBedUnits, RowsOfANewMixedBed) {
  Metric(GetParam().Metric);
  state.PlantConfig.PolishLayout = 1;
  Model(slots.Polishing, "MBGelOrv08");
  auto& d = records.PolishDesign;
  const bool metric = GetParam().Metric;
  // The US figures describe nearly the same bed: 10.8 ft2 is about 1 m2, 28 and 42 ft3 are about
  // 0.8 and 1.2 m3, and 210 lb is about 95 kg.
  d.VesselArea = metric ? 1.0 : 10.8;
  d.VesselDiameter = metric ? 1.13 : 3.7;
  d.CylindricalHeight = metric ? 2500 : 8.2;
  d.SacVolume = metric ? 0.8 : 28;
  d.SbaVolume = metric ? 1.2 : 42;
  d.CausticAmount = metric ? 96 : 210;
  d.AcidAmount = metric ? 80 : 175;
  d.CausticConcentration = 4;
  d.AcidConcentration = 6.1;
  d.BackwashVelocity = metric ? 8 : 3.3;
  state.RegenInput.AcidStrength = 360;
  state.RegenInput.NaohStrength = 400;
  sheet.Rows[14].Flow = "old";
  FillMixedBedSteps(sheet, In(), {"Demin", "Demin"});
  EXPECT_EQ(Row(3).Value, GetParam().Displacement);
  EXPECT_EQ(Row(12).Value, GetParam().Rinse);
  EXPECT_EQ(Row(0).Duration, "20");
  EXPECT_EQ(Row(1).Duration, "10");
  EXPECT_EQ(Row(9).Velocity, metric ? "60" : "25");
  EXPECT_EQ(Row(14).Flow, "");  // layout 1 empties the upper rows
  // Shown texts carry a comma between thousands, so they are parsed with the separators they were
  // written with.
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  auto P = [&](const std::string& t) { return core::ParseNumber(t, seps); };
  // The backwash water is twenty minutes of the flow as shown.
  EXPECT_NEAR(P(Row(0).Volume), P(Row(0).Flow) * (metric ? 1.0 / 3 : 20), metric ? 0.05 : 0.5);
  // The displacement volume is the shown value times the anion volume; row 4 carries the sum.
  EXPECT_NEAR(P(Row(3).Volume), P(Row(3).Value) * d.SbaVolume, metric ? 0.05 : 0.5);
  EXPECT_NEAR(P(Row(4).Volume), P(Row(2).Volume) + P(Row(3).Volume), metric ? 0.05 : 0.5);
  // The displacement runs at the injection flow less the stock flow in the same unit.
  const double stock = StockSolutionFlow(state.UnitSystem, d.CausticAmount, 400, P(Row(2).Duration));
  // The duration passed to the stock flow is the one shown in row 2, so stock and injection cover
  // the same minutes.
  EXPECT_NEAR(P(Row(3).Flow), P(Row(2).Flow) - stock, metric ? 0.05 : 0.5);
  if (!metric) {
    EXPECT_GT(stock, 0.5);  // the stock flow in gpm, not in m3/h
  }
}

INSTANTIATE_TEST_SUITE_P(Units, MixedBedUnits,
                         ::testing::Values(MixedBedCase{true, "2.5", "5.0"}, MixedBedCase{false, "19", "37"}));

TEST_F(PolishRegenFixture, SimultaneousInjectionEndsTogether) {
  state.PlantConfig.PolishLayout = 1;
  // Mode 2 runs both chemicals at once: rows 2 and 3 are the caustic side, rows 5 and 6 the acid
  // side.
  state.PlantConfig.MbRegenMode = 2;
  Model(slots.Polishing, "MBGelOrv08");
  auto& d = records.PolishDesign;
  d.VesselArea = 1;
  d.SacVolume = 0.8;
  d.SbaVolume = 1.2;
  d.CausticAmount = 96;
  // Only 40 kg against 96 kg of caustic, which leaves the acid side with time to make up.
  d.AcidAmount = 40;
  d.CausticConcentration = 4;
  d.AcidConcentration = 6.1;
  state.RegenInput.AcidStrength = 360;
  state.RegenInput.NaohStrength = 400;
  PolishRegenInputs in = In();
  // These are texts in litres as the user sees them; 800 corresponds to the 0.8 m3 used as divisor
  // in the value check below.
  in.ShownCationVolume = "800";
  in.ShownAnionVolume = "1,200";
  FillMixedBedSteps(sheet, in, {"Demin", "Demin"});
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  auto P = [&](const std::string& t) { return core::ParseNumber(t, seps); };
  // The acid side is shorter: the SAC displacement is lengthened to end with the caustic side.
  EXPECT_DOUBLE_EQ(P(Row(5).Duration) + P(Row(6).Duration), P(Row(2).Duration) + P(Row(3).Duration));
  // Once the minutes are lengthened, the volume follows from flow and time, and the bed volumes in
  // the value cell follow from that volume. Changing the minutes alone would break both relations.
  EXPECT_NEAR(P(Row(6).Volume), P(Row(6).Flow) * P(Row(6).Duration) / 60, 0.05);
  EXPECT_NEAR(P(Row(6).Value), P(Row(6).Volume) / 0.8, 0.05);
  // Rows 4 and 7 carry no flow, water or volume when both sides run together.
  for (int r : {4, 7}) EXPECT_EQ(Row(r).Flow + Row(r).Water + Row(r).Volume, "") << r;
}

// ---- External regeneration of a condensate mixed bed ----

TEST_F(PolishRegenFixture, ExternalMixedBedRows) {
  // Metric() at the start of each pass also renews the sheet, so the second pass does not see rows
  // of the first.
  for (bool metric : {true, false}) {
    Metric(metric);
    state.RunState.ProcessCode = 6;
    state.PlantConfig.PolishLayout = 1;
    state.PlantConfig.CationRegenSys = 30;
    Model(slots.Polishing, "MBGelOrv08");
    auto& d = records.PolishDesign;
    d.ExtMbVesselArea = metric ? 1.5 : 16;
    d.ExtAnionVesselArea = 0;  // no anion vessel: its velocities and minutes stay empty
    d.CausticAmount = metric ? 100 : 220;
    d.AcidAmount = metric ? 80 : 176;
    d.SbaVolume = metric ? 1.2 : 42;
    d.SacVolume = metric ? 0.8 : 28;
    d.BackwashVelocity = 8;
    d.SacBackwashVelocity = 10;
    state.RegenInput.AcidStrength = 360;
    state.RegenInput.NaohStrength = 400;
    // The external regeneration has no step in row 15, and the fill has to clear what stood there.
    sheet.Rows[15].Flow = "old";
    FillExternalMbRegenSteps(sheet, In(), {"Raw", "Decat"});
    EXPECT_EQ(Row(0).Name, " Backwash MB (separation)");
    EXPECT_EQ(Row(0).Duration, "20");
    EXPECT_EQ(Row(1).Name, " Transfer SBA to anion exchanger regeneration vessel");
    EXPECT_EQ(Cells(5), "|||||");
    EXPECT_EQ(Row(15).Flow, "");
    // The displacement and rinse values need no vessel area, so they are filled although the anion
    // vessel is missing.
    EXPECT_EQ(Row(3).Value, metric ? "2.5" : "19");
    EXPECT_EQ(Row(4).Value, metric ? "5.0" : "37");
    // Velocity times zero area is a valid zero and is shown. Dividing by that flow or area is not
    // possible, hence the empty minutes and velocity.
    EXPECT_EQ(Row(2).Flow, metric ? "0.0" : "0");
    EXPECT_EQ(Row(2).Duration, "");
    EXPECT_EQ(Row(2).Velocity, "");
    EXPECT_EQ(Row(2).Water, "Decat");
    EXPECT_EQ(Row(8).Water, "Raw");
    EXPECT_EQ(Row(8).Value, "5.0");
    EXPECT_EQ(Row(7).Duration, "15");
  }
}

// ---- Mixed bed of a plant on given vessels ----

TEST_F(PolishRegenFixture, ExistingWorkingMixedBedFromRecords) {
  namespace R = core::StoRegVa;
  namespace Z = core::StoSizVa;
  // A plant on given vessels is read from the size and regeneration stores and from PolishRvp;
  // PolishDesign plays no part in this test.
  state.RunState.DesignType = 2;
  // Layout 9 on both sides marks the working mixed bed, and PolishLayout is not set.
  state.PlantConfig.CationLayout = state.PlantConfig.AnionLayout = 9;
  state.PlantConfig.CationRegenSys = 6;
  Model(slots.Polishing, "MBGelOrv08");
  stores.WriteSizeValue(Z::MbArea, 1.0);
  stores.WriteSizeValue(Z::MbCylHeight, 2.5);
  stores.WriteSizeValue(Z::MbDiameter, 1.13);
  stores.WriteRegenValue(R::RegenResult51, 8);
  // The caustic strength and the flow of the next record set row 2: 96 kg at 4 % is 2.4 m3, which
  // takes 48 minutes at 3.0 m3/h.
  stores.WriteRegenValue(R::NaohConcentration, 4);
  stores.WriteRegenValue(R::RegenResult71, 3);
  stores.WriteRegenValue(R::AcidStep1Concentration, 5);
  stores.WriteRegenValue(R::AcidInjectionFlow, 3);
  // One block water record is positive and the other zero, to show both outcomes: a number is
  // formatted, while zero gives an empty cell and not 0.00.
  stores.WriteRegenValue(R::BlockWaterVolumeAnion, 2.345);
  stores.WriteRegenValue(R::BlockWaterVolumeCation, 0);
  auto& e = records.PolishRvp;
  e.SbaVolume = 1.2;
  e.SacVolume = 0.8;
  e.CausticAmount = 96;
  e.AcidAmount = 80;
  state.RegenInput.AcidStrength = 360;
  state.RegenInput.NaohStrength = 400;
  FillPolishRegenRows(sheet, In(), WaterKindsFor(state));
  // 8.0 m/h on 1.0 m2 for 20 minutes is 2.67 m3, shown as 2.7.
  EXPECT_EQ(Cells(0), "|8.0|8.0|20|Raw|2.7");
  EXPECT_EQ(Cells(2), "4.0|3.0|3.0|48.00|Demin|2.4");
  EXPECT_EQ(Row(4).Volume, "2.35");  // record 1 by its magnitude
  EXPECT_EQ(Row(7).Volume, "");      // record 2 is 0
  EXPECT_EQ(Row(8).Flow, "");
  EXPECT_EQ(Row(12).Water, "Raw");
  EXPECT_EQ(Row(11).Water, "Raw");  // the rinse kind of a working mixed bed

  // No mixed-bed vessel in the size store: the fill ends at the caustic velocity.
  stores.WriteSizeValue(Z::MbArea, 0);
  sheet = PolishRegenSheet::Initial(true);
  FillPolishRegenRows(sheet, In(), WaterKindsFor(state));
  // A zero area still gives a backwash row with flow and volume 0.0. The first division by the
  // area is the caustic velocity, and nothing that depends on it is filled.
  EXPECT_EQ(Cells(0), "|0.0|8.0|20|Raw|0.0");
  EXPECT_EQ(Row(2).Value + "|" + Row(2).Flow + "|" + Row(2).Velocity, "4.0|3.0|");
  EXPECT_EQ(Row(3).Value, "2.5");
  EXPECT_EQ(Row(3).Flow, "");
}

// ---- Scavenger and single polisher ----

TEST_F(PolishRegenFixture, ScavengerRowsInBothUnits) {
  namespace R = core::StoRegVa;
  for (bool metric : {true, false}) {
    Metric(metric);
    Model(slots.Scavenger, "OrvN7scav");
    if (slots.Scavenger.Empty()) GTEST_SKIP();
    auto& sc = records.ScavengerDesign;
    sc.VesselArea = metric ? 1.0 : 10.8;
    sc.NaClLevel = metric ? 160 : 10;
    sc.ResinVolume = metric ? 1 : 35;
    sc.Velocity = 20;
    // With no NaOH level the brine is the only chemical, and the caption in row 14 names NaCl
    // alone.
    sc.NaOHLevel = 0;
    state.RegenInput.NaclStrength = 300;
    // Flow, volume and time agree with each other: 1.6 m3 at 2 m3/h is 48 minutes, and 420 gallons
    // at 9 gpm is 46.7.
    stores.WriteRegenValue(R::ScavChemicalFlow, metric ? 2 : 9);
    stores.WriteRegenValue(R::ScavChemicalVolume, metric ? 1.6 : 420);
    stores.WriteRegenValue(R::ScavChemicalTime, metric ? 48 : 46.7);
    FillScavengerSteps(sheet, In());
    EXPECT_EQ(Row(14).Name, " Chemical injection - 10% NaCl");
    EXPECT_EQ(Row(13).Duration, "30");
    EXPECT_FALSE(Row(14).ValueShown);
    const core::NumberSeparators seps = core::SeparatorsFor('.');
    auto P = [&](const std::string& t) { return core::ParseNumber(t, seps); };
    // The backwash lasts 30 minutes, half of an hourly metric flow or 30 times a flow in gpm.
    EXPECT_NEAR(P(Row(13).Volume), P(Row(13).Flow) * (metric ? 0.5 : 30), 1);
    // 350 lb of NaCl at 300 g/l over 46.7 min is 2.9 gpm of brine stock.
    const double stock = metric ? 160.0 / 300 * 60 / 48 : 350 * 0.4536 / 300 / 46.7 * 264;
    EXPECT_NEAR(P(Row(15).Flow), (metric ? 2 : 9) - stock, metric ? 0.05 : 0.5);
  }
}

TEST_F(PolishRegenFixture, WacPolisherTakesRawWaterEverywhere) {
  state.PlantConfig.PolishLayout = 3;
  Model(slots.Polishing, "TKG2polish");
  if (slots.Polishing.Empty()) GTEST_SKIP();
  auto& d = records.PolishDesign;
  d.VesselArea = 0.8;
  // Has more decimals than the cell shows. The flow is 11.6 x 0.8 = 9.28, shown as 9.3.
  d.BackwashVelocity = 11.64;
  d.AcidConcentration = 5;
  d.SacRegenLevel = 80;
  d.SacVolume = 1;
  state.RegenInput.AcidStrength = 360;
  // The last row takes its flow from this record, not from a velocity.
  stores.WriteRegenValue(core::StoRegVa::GrossFlowRate, 30);
  const PolishWaterKinds w = WaterKindsFor(state);
  FillSinglePolisherSteps(sheet, In(), w);
  EXPECT_EQ(Row(13).Velocity, "11.6");
  EXPECT_EQ(Row(13).Flow, "9.3");  // from the velocity as shown
  EXPECT_EQ(Row(13).Duration, "15");
  for (int r = 13; r <= 16; ++r) EXPECT_EQ(Row(r).Water, "Raw") << r;
  EXPECT_EQ(Row(16).Flow, "30.0");
}

// ---- Totals, excess and re-format ----

struct TotalCase {
  std::int16_t Layout, Mode;
  // Row 1 stands for the first resin's side and row 6 for the second's. Whether the two are added
  // or the longer one counts depends on layout and mode.
  double First, Second;  // minutes in row 1 and row 6
  const char* Hours;
};

class Totals : public PolishRegenFixture, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(Totals, RoundedUpToTheQuarterHour) {
  state.PlantConfig.PolishLayout = GetParam().Layout;
  state.PlantConfig.MbRegenMode = GetParam().Mode;
  // The initial sheet may already hold minutes, and these would be added to the total.
  for (auto& r : sheet.Rows) r.Duration.clear();
  sheet.Rows[1].Duration = core::DoubleText(GetParam().First, core::SeparatorsFor('.'));
  sheet.Rows[6].Duration = core::DoubleText(GetParam().Second, core::SeparatorsFor('.'));
  TotalPolishRegen(sheet, state);
  EXPECT_EQ(sheet.TotalHours, GetParam().Hours);
}

// 91 minutes are 1.52 h and go up to 1.75, while 90 are exactly 1.50 and stay. In layout 2, 40 +
// 55 = 95 minutes give 1.75 one after the other; in mode 1 the longer 55 count alone and give
// 1.00. Layout 1 in mode 2 likewise takes 60, not 90.
INSTANTIATE_TEST_SUITE_P(Cases, Totals,
                         ::testing::Values(TotalCase{1, 0, 91, 0, "1.75"}, TotalCase{1, 0, 90, 0, "1.50"},
                                           TotalCase{2, 0, 40, 55, "1.75"}, TotalCase{2, 1, 40, 55, "1.00"},
                                           TotalCase{1, 2, 60, 30, "1.00"}));

TEST_F(PolishRegenFixture, CondensateTotalWaterIsTheSumOfTheRows) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.PolishLayout = 8;
  // Raw appears twice, so that a total which adds a kind once for every row it occurs in would be
  // too high.
  const char* kinds[] = {"Raw", "Decat", "Raw", "Condensate"};
  const char* volumes[] = {"4.5", "3.2", "4.0", "12.0"};
  for (int k = 0; k < 4; ++k) {
    sheet.Rows[static_cast<std::size_t>(13 + k)].Water = kinds[k];
    sheet.Rows[static_cast<std::size_t>(13 + k)].Volume = volumes[k];
  }
  TotalPolishRegen(sheet, state);
  EXPECT_EQ(sheet.Summary[3], "24");   // 4.5 + 3.2 + 4.0 + 12.0, the raw water once
  // The two raw rows together: 4.5 + 4.0. The rest, 3.2 + 12.0 = 15.2, is shown as 15 in the next
  // cell.
  EXPECT_EQ(sheet.Summary[5], "8.5");  // raw
  EXPECT_EQ(sheet.Summary[4], "15");   // everything but the raw water
  EXPECT_EQ(sheet.Summary[6], "0.0");
}

struct ExcessCase {
  // Equivalents of both chemicals left over after regeneration. The larger one decides the kind of
  // excess, and the other chemical is what neutralises it.
  double Caustic, Acid, NaohConc;
  const char* Excess;
  const char* Unit;
  const char* Stock;
  const char* Volume;  // cell 7 after the blanking
};

class Excess : public PolishRegenFixture, public ::testing::WithParamInterface<ExcessCase> {};

TEST_P(Excess, NeutralisedByTheOtherChemical) {
  state.PlantConfig.PolishLayout = 1;
  records.PolishDesign.ExcessCausticEq = GetParam().Caustic;
  records.PolishDesign.ExcessAcidEq = GetParam().Acid;
  records.NeutralBalance.AcidEqWeight = 36.5;
  records.NeutralBalance.NaOHEqWeight = 40;
  state.RegenInput.AcidStrength = 350;
  state.RegenInput.NaohStrength = 400;
  state.RegenInput.HclConc = 33;
  state.RegenInput.NaohConc = GetParam().NaohConc;
  // SetPolishExcess writes the stock volume and BlankPolishRegenCells may empty it again, so the
  // two have to run in this order.
  SetPolishExcess(sheet, In());
  BlankPolishRegenCells(sheet, state);
  EXPECT_EQ(sheet.Summary[1], GetParam().Excess);
  EXPECT_EQ(sheet.ExcessUnit, GetParam().Unit);
  EXPECT_EQ(sheet.StockUnit, GetParam().Stock);
  EXPECT_EQ(sheet.Summary[7], GetParam().Volume);
}

// A caustic excess of 2,000 eq needs 2,000 x 36.5 = 73,000 g of HCl, which is 209 litres at 350
// g/l. For an acid excess the volume is blanked when NaOH is at 100 %; the same concentration
// leaves the HCl volume alone. Equal amounts fall to the acid side with a zero excess.
INSTANTIATE_TEST_SUITE_P(
    Cases, Excess,
    ::testing::Values(ExcessCase{3000, 1000, 50, "2,000", "eq as OH ions", "liters HCl 33%", "209"},
                      ExcessCase{3000, 1000, 100, "2,000", "eq as OH ions", "liters HCl 33%", "209"},
                      ExcessCase{1000, 3000, 100, "2,000", "eq as H ions", "liters NaOH 100%", ""},
                      ExcessCase{1000, 1000, 50, "0", "eq as H ions", "liters NaOH 50%", "0"}));

TEST(PolishRegenFormat, ByMagnitude) {
  PolishRegenSheet s = PolishRegenSheet::Initial(true);
  // One value for each range of the format: the decimals grow as the number gets smaller, while
  // zero and negative numbers become empty.
  const char* in[] = {"15", "120", "0.5", "0.05", "0.005", "0", "-3", "1234.5"};
  const char* out[] = {"15.0", "120", "0.50", "0.050", "0.0050", "", "", "1,235"};
  for (int k = 0; k < 8; ++k) s.Rows[static_cast<std::size_t>(k)].Duration = in[k];
  s.Summary[0] = "0";
  FormatPolishRegenSheet(s, core::SeparatorsFor('.'));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(s.Rows[static_cast<std::size_t>(k)].Duration, out[k]) << in[k];
  // A range is not a number, so the re-format leaves the text as it is.
  EXPECT_EQ(s.Rows[9].Value, "0.3-0.5");
  EXPECT_EQ(s.Summary[0], "");
  EXPECT_EQ(s.Rows[0].Water, "");
}

TEST(PolishRegenSheetInitial, UsCaptions) {
  const PolishRegenSheet s = PolishRegenSheet::Initial(false);
  // These are starting texts. A mixed-bed fill replaces them with computed values, for instance 19
  // in row 3 and 37 in row 12.
  EXPECT_EQ(s.Rows[3].Value, "20");
  EXPECT_EQ(s.Rows[6].Value, "20");
  EXPECT_EQ(s.Rows[12].Value, "75");
  EXPECT_EQ(s.Unit[PolishRegenSheet::UnitOf(4)], "Bv");
  for (int r : {3, 6, 12, 15, 16}) EXPECT_EQ(s.Unit[PolishRegenSheet::UnitOf(r)], "gals/ft3") << r;
  EXPECT_EQ(s.Unit[PolishRegenSheet::UnitOf(9)], "psi");
}

}  // namespace
}  // namespace plz::results

namespace plz::results {
namespace {

// US units: a backwash of 100 gpm gives 1,500 gal; the displacement runs at the injection flow
// less the stock flow in gpm.
TEST_F(PolishRegenFixture, SacSbaPolisherInUsUnits) {
  Metric(false);
  state.PlantConfig.PolishLayout = 2;
  Model(slots.Polishing, "MBGelOrv08");
  // 6 lb/ft3 on 40 ft3 is 240 lb of acid, the amount that returns in the expected stock flow at
  // the end.
  design::PolishModel(slots.Polishing).RegLevSAC_PoLish() = 6;
  design::PolishModel(slots.Polishing).RegLevSBA_PoLish() = 5;
  auto& d = records.PolishDesign;
  d.LeadSacArea = d.SepSbaArea = 20;
  d.SacVolume = d.LeadSacVolume = d.SbaVolume = 40;
  d.SacBackwashVelocity = 5;
  d.SbaBackwashVelocity = 2.5;
  d.AcidConcentration = d.CausticConcentration = 5;
  d.ServiceFlow = 400;
  state.RegenInput.AcidStrength = 350;
  state.RegenInput.NaohStrength = 400;
  FillSacSbaPolisherSteps(sheet, In(), {"Demin", "Demin"});
  EXPECT_EQ(Cells(1), "|100|5.0|15|Demin|1,500");
  EXPECT_EQ(Row(3).Value, "19");  // 2.5 bed volumes, 18.7 gal/ft3
  EXPECT_EQ(Row(4).Value, "75");  // 10 bed volumes
  EXPECT_EQ(sheet.Unit[PolishRegenSheet::UnitOf(3)], "gals/ft3");
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  const double injection = core::ParseNumber(Row(2).Flow, seps);
  const double minutes = core::ParseNumber(Row(2).Duration, seps);
  // Pounds are turned into kilograms, divided by the strength to give m3, spread over the shown
  // minutes and converted at 264 gallons per m3.
  const double stock = 6 * 40 * 0.4536 / 350 / minutes * 264;
  EXPECT_NEAR(core::ParseNumber(Row(3).Flow, seps), injection - stock, 0.5);
}

TEST_F(PolishRegenFixture, ExistingMixedBedInUsUnits) {
  namespace R = core::StoRegVa;
  namespace Z = core::StoSizVa;
  Metric(false);
  // Type 3 reads the given vessels and PolishRvp in the same way as type 2. Here PolishLayout is 1
  // and neither resin side is set to 9.
  state.RunState.DesignType = 3;
  state.PlantConfig.PolishLayout = 1;
  Model(slots.Polishing, "MBGelOrv08");
  stores.WriteSizeValue(Z::MbArea, 10.8);
  stores.WriteSizeValue(Z::MbCylHeight, 8.2);
  stores.WriteSizeValue(Z::MbDiameter, 3.7);
  stores.WriteRegenValue(R::RegenResult51, 3.3);
  stores.WriteRegenValue(R::NaohConcentration, 4);
  // Read as the caustic injection flow, now in gpm.
  stores.WriteRegenValue(R::RegenResult71, 13);
  stores.WriteRegenValue(R::AcidStep1Concentration, 5);
  stores.WriteRegenValue(R::AcidInjectionFlow, 1.2);
  auto& e = records.PolishRvp;
  e.SbaVolume = 42;
  e.SacVolume = 28;
  e.CausticAmount = 210;
  e.AcidAmount = 175;
  state.RegenInput.AcidStrength = 360;
  state.RegenInput.NaohStrength = 400;
  FillPolishRegenRows(sheet, In(), WaterKindsFor(state));
  EXPECT_EQ(Row(3).Value, "19");
  EXPECT_EQ(Row(6).Value, "19");
  EXPECT_EQ(Row(12).Value, "37");
  // Adjacent literals are joined by the language, so the velocities of rows 9 to 12 are compared
  // as one text without separators. A failure shows the whole run and not the row at fault.
  EXPECT_EQ(Row(9).Velocity + Row(10).Velocity + Row(11).Velocity + Row(12).Velocity,
            "252"
            "10"
            "10");
  EXPECT_EQ(Row(11).Water, "Demin");  // the rinse kind of a line without a layout 9
  EXPECT_EQ(Row(12).Water, "Raw");
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  // The volume follows the shown 19 and not the exact 18.7: 19 x 42 = 798 gallons, where 18.7 x 42
  // would be 785 and outside the tolerance.
  EXPECT_NEAR(core::ParseNumber(Row(3).Volume, seps), 19 * 42, 0.5);
  EXPECT_NEAR(core::ParseNumber(Row(4).Volume, seps),
              core::ParseNumber(Row(2).Volume, seps) + core::ParseNumber(Row(3).Volume, seps), 0.5);
}

}  // namespace
}  // namespace plz::results
