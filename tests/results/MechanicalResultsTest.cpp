/*
 * Checks the window of mechanical sizes: how it loads, how its cells are calculated for new and
 * existing plants, which warnings it raises and how a retrofit's inert depth is edited. Inputs
 * come from four places that a case fills first: plant state, design or evaluation records, the
 * value stores and the texts of the performance window. Next() then runs the step from the
 * performance window to this one, and the results are read back as label texts. Expected values
 * are worked out again in the body and formatted with the window's own patterns. Some cases skip
 * Next(), type cells directly and call a single check.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/DesignResultWindows.h"
#include "results/MechanicalResultWindows.h"
#include "results/ResultsFixture.h"
#include "results/ShownResults.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;
namespace S = core::StoSizVa;
namespace C = core::StoCusPz;
namespace W = core::StoWarn;

// Joins the performance window to the size window, with resin models in place and feed water set,
// so a case has to add nothing but its plant. New plants are the starting point; the
// existing-plant and retrofit fixtures below build on this one.
struct MechanicalFixture : ResultsFixture {
  // The order of these members matters, since C++ initialises them as declared: perf refers into
  // design, mech is built on perf, and w refers into mech.
  DesignResultWindows design{Context(), overview};
  Frm_ResultDesiGn& perf = design.Performance();
  MechanicalResultWindows mech{Context(), perf};
  Frm_ReSultSize& w = mech.Window();
  // Names of the shell commands that were run, in call order.
  std::vector<std::string> commands;
  int warningCollections = 0;

  MechanicalFixture() {
    Model(slots.Sac, "OrvK1CFR");
    Model(slots.Sba, "OrvN1CFR");
    Model(slots.Wba, "OrvB1");
    Model(slots.Wac, "TWK4");
    state.FeedWater.Calcium = 3;
    state.FeedWater.Magnesium = 1;
    state.FeedWater.MAlkalinity = 3;
    // Both temperatures are given because the window picks the one of its unit system; rounded,
    // they appear as 13 and 55 in the pressure drop caption.
    state.FeedWater.TempC = 12.6;
    state.FeedWater.TempF = 54.7;
    // Replaces the collection of warnings by a counter, so a case can see how often a check asked
    // for it.
    mech.Fill().Hooks().CollectMechanicalWarnings = [this] { ++warningCollections; };
    for (const char* name : {"Results.ShowRegenFlowSheet", "Mnu_popup_ChangeParam"}) {
      // The name is captured by value: it points to a string literal and stays good after the
      // loop, whereas a reference to the loop variable would not.
      shell.SetCommand(name, [this, name] { commands.push_back(name); });
    }
    // The swellings as the performance results store them.
    slots.Sac.Get<resins::SacResinModel>().SwellinG = SacSw();
    slots.Sba.Get<resins::SbaResinModel>().SwellinG = SbaSw();
    perf.Load();
  }

  // The swellings are asked from the same models that the window uses. The cases therefore check
  // where a swelling factor is applied, not whether the factor itself is right.
  double SacSw() { return slots.Sac.Get<resins::SacResinModel>().f_Swelling(); }
  double WacSw() { return slots.Wac.Get<resins::WacResinModel>().f_Swelling(); }
  double WbaSw() { return slots.Wba.Get<resins::WbaResinModel>().f_Swelling(); }
  double SbaSw() { return slots.Sba.Get<resins::SbaResinModel>().f_Swelling(); }
  // Turns a volume over an area into the height shown. The metric cases further down write the
  // same factor as 1000, for metres to millimetres.
  double F() const { return static_cast<double>(state.UnitSystem.ResinVolume); }
  // Converts metres to the length unit of the run, so one set of metric inputs serves both unit
  // systems.
  double L() const { return static_cast<double>(state.UnitSystem.Length); }
  bool IsMetric() const { return core::IsSet(state.UnitSystem.Metric); }
  // Rounds up to the next step of 25 in metric units, so 1,340 becomes 1,350.
  double Up25(double v) const { return core::RoundUpTo25(v, IsMetric()); }

  // The performance window holds texts, so numbers go in as shown there, with thousands
  // separators.
  void PerfCell(int i, const std::string& text) { perf.SetCell(i, text); }
  // What the window shows for a value: its pattern by magnitude, empty for 0.
  std::string Shown(int cell, double value) {
    if (value == 0) return "";
    // The pattern is chosen by the absolute value, so a negative freeboard gets as many decimals
    // as a positive one. The separators are fixed to a decimal point, which keeps the texts
    // independent of the machine's locale.
    return core::Format(value, SizeCellPattern(cell, std::abs(value)), core::SeparatorsFor('.'));
  }
  double Num(int cell) { return core::ParseNumber(w.Cell(cell), core::SeparatorsFor('.')); }
  // Compares texts, so a value is checked to the decimals shown, and an expected 0 means an empty
  // cell. From cell 4 on, the cells run six to a row: WAC, cation pair, SAC, WBA, anion pair, SBA.
  // The rows start at 4 diameter, 10 area, 16, 22 and 28 heights delivered, regenerated and
  // exhausted, 34 inert height, 40 inert volume, 46 cylinder, 52 velocity, 58 pressure drop, 64
  // inert type and 82 freeboard. Cells 70 to 81 belong to a second WBA, and those from 96 to the
  // scavenger.
  void ExpectShown(const std::map<int, double>& cells) {
    for (const auto& [cell, value] : cells) EXPECT_EQ(w.Cell(cell), Shown(cell, value)) << "cell " << cell;
  }
  void Next() { mech.Fill().PerformanceNext(); }
};

// ---- The window ----

TEST_F(MechanicalFixture, LoadFollowsTheLayoutUnitsAndTemperature) {
  struct Case {
    std::int16_t Scavenger, Anion, DesignType;
    bool Metric;
    int Frame2Left, Frame4Left;
    // The literals below are split behind the degree sign because C and F are hex digits and would
    // otherwise be read as part of the escape.
    const char* Pressure;
    const char* Volume;
  };
  const Case cases[] = {
      {0, 2, 1, true, 3625, 7450,
       "Pressure drop at 13\xc2\xb0"
       "C (+)",
       "Volume as delivered"},
      {1, 6, 2, false, 4125, 8350,
       "Pressure drop at 55\xc2\xb0"
       "F (+)",
       "Volume as entered"},
      {1, 2, 3, true, 4125, 7950,
       "Pressure drop at 13\xc2\xb0"
       "C (+)",
       "Volume as delivered"},
  };
  // The window's width with both optional frames. It is derived in the first pass, where scavenger
  // and second WBA are both absent, by adding back the 333 and 400 they take.
  int fullWidth = 0;
  for (const Case& c : cases) {
    // The window refuses to unload unless the program itself is ending it. The flag is set for
    // this one call and cleared again, so that the window behaves normally afterwards.
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Metric(c.Metric);
    state.PlantConfig.ScavengerPos = c.Scavenger;
    state.PlantConfig.AnionLayout = c.Anion;
    state.RunState.DesignType = c.DesignType;
    // Layout, units and design type are read while loading, which is why the window is unloaded
    // first and loaded again for each case.
    w.Load();
    if (fullWidth == 0) fullWidth = w.Width() + 400 + 333;
    EXPECT_EQ(w.Frame2.Left(), c.Frame2Left);
    // The two shifts add up: a scavenger moves this frame by 500 and a second WBA by another 400,
    // so 7450 becomes 7950 or 8350.
    EXPECT_EQ(w.Frame4.Left(), c.Frame4Left);
    EXPECT_EQ(w.Frame1.Visible(), c.Scavenger > 0);
    EXPECT_EQ(w.Frame3.Visible(), c.Anion == 6);
    // The third case has a scavenger but no second WBA and must be narrower by 400; the second
    // case has both and loses nothing.
    EXPECT_EQ(fullWidth - w.Width(), (c.Anion == 6 ? 0 : 400) + (c.Scavenger > 0 ? 0 : 333));
    EXPECT_EQ(w.Label14(10).Caption(), c.Pressure);
    EXPECT_EQ(w.Label14(0).Caption(), c.Volume);
    EXPECT_EQ(w.Label14(3).Caption(),
              c.DesignType == core::design_type::Evaluation ? "Resin height as entered" : "Resin height as delivered");
    // The diameters of given vessels take the button-text colour.
    EXPECT_EQ(w.Label16(4).ForeColor(),
              c.DesignType == core::design_type::NewPlant ? ui::Rgb(0, 0, 0) : ui::sys::ButtonText);
  }
}

// Follows one sheet through its life: empty while the window is not loaded, the designed units
// after loading, edited values after Put, and a fresh start after a reload.
TEST_F(MechanicalFixture, TheWindowShowsItsSheetAndOthersReadIt) {
  const ShownResults shown(book);
  EXPECT_EQ(shown.Mechanical(), MechanicalSheet{}) << "a window not loaded reads as an empty sheet";
  ASSERT_TRUE(shown.LoadWindow(page::Mechanical));
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(w.Sheet().Units[size_row::Diameter], "mm") << "loaded: the units as designed";
  EXPECT_EQ(w.Sheet().Units[size_row::InertType], "");
  // A copy, so the edits below reach the labels no sooner than Put writes them back.
  MechanicalSheet sheet = w.Sheet();
  sheet(size_row::Diameter, size_col::Sba) = "1,800";
  sheet(size_row::FilteredLoad, size_col::Scavenger) = "0.45";
  sheet.Names[SizeName(size_name::Grade, size_name::Sba)] = "N1";
  sheet.Units[size_row::PressureDrop] = "bar";
  shown.Put(sheet);
  EXPECT_EQ(shown.Mechanical(), sheet);
  // Row and column of the sheet must land on the right label: the diameter row starts at 4 and SBA
  // is its sixth column, which makes 9.
  EXPECT_EQ(w.Label16(9).Caption(), "1,800");
  EXPECT_EQ(w.Label16(109).Caption(), "0.45");
  EXPECT_EQ(w.NameRes(10).Caption(), "N1");
  EXPECT_EQ(w.Label15(10).Caption(), "bar");
  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  EXPECT_EQ(shown.Mechanical(), MechanicalSheet{});
  w.Load();
  EXPECT_EQ(w.Cell(9), "") << "a reloaded window starts afresh";
  EXPECT_EQ(w.Sheet().Units[size_row::PressureDrop], "kPa");
}

TEST_F(MechanicalFixture, UsUnitsGoThroughTheSheet) {
  // The units have to be switched before Next(), because the window takes its unit texts when it
  // loads.
  Metric(false);
  Next();
  const MechanicalSheet& sheet = w.Sheet();
  const std::pair<int, const char*> units[] = {{size_row::Volume, "ft3"},
                                               {size_row::Diameter, "feet"},
                                               {size_row::Freeboard, "feet"},
                                               {size_row::InertVolume, "ft3"},
                                               {size_row::PressureDrop, "psi"},
                                               {size_row::InertType, ""},
                                               {size_row::Velocity, "gpm/ft\xc2\xb2"}};
  for (auto [row, text] : units) EXPECT_EQ(sheet.Units[row], text) << row;
  EXPECT_EQ(w.Label15(1).Caption(), "feet");
  EXPECT_EQ(w.Label15(11).Caption(), "feet");
}

TEST_F(MechanicalFixture, ADomeVesselMarksTheHeightRows) {
  // Written before Show, since the vessel types are looked at while the window loads. Type 3 is
  // the one whose bottom dome is taken off the resin heights in the cases below, hence the
  // asterisk on the height rows.
  stores.WriteSizeValue(S::SbaVesselType, 3);
  w.Show();
  EXPECT_TRUE(w.Label20.Visible());
  EXPECT_EQ(w.Label14(3).Caption(), "Resin height delivered *");
  EXPECT_EQ(w.Label14(5).Caption(), "Resin height exhausted *");
}

TEST_F(MechanicalFixture, CloseBoxIsRefusedAndBackShowsThePerformance) {
  w.Show();
  // Without the program's unload flag this counts as the close box: the window stays loaded, and
  // the user has to leave it by Back or Next.
  w.Unload();
  EXPECT_TRUE(w.Loaded());
  w.CmdBack.UserClick();
  EXPECT_FALSE(w.IsShown());
  EXPECT_TRUE(perf.IsShown());
  w.Show();
  w.CmdNext.UserClick();
  // The comparison covers the whole list, so it also proves that Back ran no command.
  EXPECT_EQ(commands, std::vector<std::string>{"Results.ShowRegenFlowSheet"});
}

// ---- New plants, cation side ----

struct CationCase {
  const char* Name;
  int Layout;
  bool Metric;
  // Codes for the SAC and the WAC. The SAC's choice between a packed and an open cylinder is
  // expected from its code.
  std::int16_t RegenSys, WacRegenSys;
  bool HForm;
  // The expected WAC cylinder is picked by this text and not by the code, so the two have to fit
  // each other within a row. The spelling counts as well, because the comparison is exact.
  const char* WacText;  // performance cell 76
  const char* SacText;  // performance cell 78
};

// Cation layouts 2 to 5 run through one body; the branches there say which columns each layout
// fills and which must stay empty.
class NewCation : public MechanicalFixture, public ::testing::WithParamInterface<CationCase> {};

TEST_P(NewCation, SizesTheColumnsOfTheLayout) {
  const CationCase& c = GetParam();
  // Has to come first: the factors read below depend on the unit system just set.
  Metric(c.Metric);
  state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Layout);
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.CationRegenSys = c.RegenSys;
  state.PlantConfig.AnionRegenSys = 4;
  state.PlantConfig.WacRegenSys = c.WacRegenSys;
  state.PlantConfig.CationInert = 3;  // an ion-exchange layer: 0.3 m in every system
  state.PlantConfig.CationHForm = core::ToFlag(c.HForm);
  const double l = L(), f = F();
  // The same vessel in both systems, given as 2.0 m, 3.0 m2 and 4.5 m3 and converted. In metric
  // units the unswollen SAC bed is then 4.5 * 1000 / 3 = 1500 mm high.
  const double d = 2.0 * l, a = 3.0 * l * l, vs = 4.5 / static_cast<double>(state.UnitSystem.Ft3ToM3);
  const double vw = 2.1 / static_cast<double>(state.UnitSystem.Ft3ToM3);
  stores.WriteRegenValue(R::SacResinVolume, vs);
  stores.WriteRegenValue(R::WacResinVolume, vw);
  // Every layout finds its sizes filled in, whichever record it reads. The diameters and areas are
  // equal on purpose of comparison, so it is the velocities that tell the records apart.
  records.SacDesign.VesselDiameter = records.CationTrainDesign.SacDiameter = d;
  records.SacDesign.VesselArea = records.CationTrainDesign.SacVesselArea = a;
  records.CationTrainDesign.WacDiameter = records.CationTrainDesign.CommonVesselDiameter = d;
  records.CationTrainDesign.WacVesselArea = records.CationTrainDesign.CommonVesselArea = a;
  // The SAC's 24, the WAC's 23 and the common vessel's 22 differ, so a cell that took the wrong
  // source shows a wrong number.
  records.SacDesign.Velocity = records.CationTrainDesign.SacVelocity = 24;
  records.CationTrainDesign.WacVelocity = 23;
  records.CationTrainDesign.CommonVelocity = 22;
  // Differs from 41 + 30 only in where it comes from: the layered vessel must show this recorded
  // total.
  records.CationTrainDesign.TotalPressureDrop = 71;
  slots.Sac.Get<resins::SacResinModel>().DpSAC = 41;
  slots.Wac.Get<resins::WacResinModel>().DpWAC = 30;
  // The volumes are taken over from these texts as they stand; the heights come from the stored
  // volumes instead.
  PerfCell(0, "2,100");
  PerfCell(1, "4,500");
  PerfCell(76, c.WacText);
  PerfCell(78, c.SacText);
  Next();
  ASSERT_TRUE(w.IsShown());
  EXPECT_FALSE(perf.IsShown());

  const double sws = SacSw(), sww = WacSw();
  const double depth = 0.3 * l;
  // The regenerated height is the reference for the SAC. The exhausted bed is 0.95 of it, and the
  // delivered bed equals it if the resin comes in the H form, otherwise it is the unswollen
  // height.
  const double regenerated = vs * f * sws / a;
  const bool packed =
      c.RegenSys == core::regen::Strativ || c.RegenSys == core::regen::PackedBed || c.RegenSys == core::regen::Ufd;
  EXPECT_EQ(w.Cell(1), "4,500");
  EXPECT_EQ(w.NameRes(2).Caption(), "Tarvon");
  ExpectShown({{24, regenerated}, {30, 0.95 * regenerated}, {18, c.HForm ? regenerated : vs * f / a}, {60, 41}});
  if (c.Layout == 2 || c.Layout == 3) {
    // A packed vessel gets the swollen bed, the inert layer and 0.05 m on top; an open one gets
    // 1.75 times the swollen bed, with no inert layer added.
    const double cyl = packed ? f * (vs * sws / a + depth + 0.05 * l) : f * 1.75 * vs * sws / a;
    ExpectShown({{6, f * d}, {12, a}, {36, f * depth}, {42, Up25(f * depth * a)}, {48, Up25(cyl)}, {54, 24}});
    EXPECT_EQ(w.Cell(66), "IX layer");
    // The freeboard starts from the cylinder after rounding up, but takes off the unrounded inert
    // height and the tallest of the three bed heights.
    ExpectShown(
        {{84, Up25(cyl) - (f * depth + Max(0.95 * regenerated, regenerated, c.HForm ? regenerated : vs * f / a))}});
  }
  if (c.Layout == 2) {
    // With a SAC alone the WAC cells stay empty, although the records and the performance cell do
    // hold WAC figures.
    EXPECT_EQ(w.Cell(0), "");
    EXPECT_EQ(w.NameRes(1).Caption(), "");
    return;
  }
  EXPECT_EQ(w.Cell(0), "2,100");
  EXPECT_EQ(w.NameRes(1).Caption(), "Tarvon");
  // The WAC behaves the other way round from the SAC: delivered and regenerated heights are equal
  // and it swells when exhausted. In metric units both are 2.1 * 1000 / 3 = 700 mm.
  ExpectShown({{16, vw * f / a}, {22, vw * f / a}, {28, sww * vw * f / a}, {58, 30}});
  if (c.Layout == 3) {
    // A co-flow WAC has no inert layer, even though the plant's setting names one; height, volume
    // and type then stay empty.
    const double dw = c.WacRegenSys == core::regen::CoFlow ? 0.0 : depth;
    const double bed = vw * sww / a;
    // The counter-flow WAC gets 1.15 times its swollen bed plus the inert layer, the co-current
    // one 1.75 times the bed.
    const double cyl = std::string(c.WacText) == "Co-Current" ? f * 1.75 * bed : f * (1.15 * bed + dw);
    ExpectShown({{4, f * d}, {10, a}, {34, f * dw}, {40, Up25(f * dw * a)}, {46, Up25(cyl)}, {52, 23}});
    EXPECT_EQ(w.Cell(64), dw != 0 ? "IX layer" : "");
    EXPECT_EQ(w.Cell(5), "");
  } else if (c.Layout == 4) {
    const double dw = c.WacRegenSys == core::regen::CoFlow ? 0.0 : depth;
    // In a packed layered vessel both swollen beds share one cylinder with a single inert layer
    // and a single 0.05 m.
    const double packedCyl = f * (vs * sws / a + vw * sww / a + dw + 0.05 * l);
    // In the open form the factor 1.75 covers the inert layer too, and the SAC enters with its
    // exhausted 0.95, unlike in a vessel of its own.
    const double cyl =
        std::string(c.WacText) == "Strativ" ? packedCyl : f * 1.75 * (0.95 * vs * sws / a + vw * sww / a + dw);
    ExpectShown({{5, f * d}, {11, a}, {35, f * dw}, {41, Up25(f * dw * a)}, {47, Up25(cyl)}, {53, 22}, {59, 71}});
    EXPECT_EQ(w.Cell(65), "IX layer");
    // The pair column sums the two layers.
    ExpectShown({{17, vw * f / a + (c.HForm ? regenerated : vs * f / a)},
                 {23, vw * f / a + regenerated},
                 {29, sww * vw * f / a + 0.95 * regenerated}});
    // The diameter, area, cylinder and velocity of a layered vessel belong to the pair column;
    // filled side columns would suggest two vessels.
    for (int cell : {4, 6, 10, 12, 34, 36, 46, 48, 52, 54}) EXPECT_EQ(w.Cell(cell), "") << cell;
  } else {
    // Layout 5: the SAC inert height shows the WAC layer's depth, its volume the SAC layer's.
    const double bed = vw * sww / a;
    const double wacCyl = std::string(c.WacText) == "Packed Bed" ? f * (1.15 * bed + depth) : f * 1.75 * bed;
    // Compared with separate vessels, the open SAC compartment takes an additional 0.95: 1.75 *
    // 0.95 of the swollen bed.
    const double sacCyl = packed ? f * (vs * sws / a + depth + 0.05 * l) : f * 1.75 * 0.95 * vs * sws / a;
    ExpectShown({{5, f * d},
                 {11, a},
                 {53, 22},
                 {34, f * depth},
                 {36, f * depth},
                 {42, Up25(f * depth * a)},
                 {46, Up25(wacCyl)},
                 {48, Up25(sacCyl)}});
    // Two compartments parted by a plate have no common bed, so unlike layout 4 there are no
    // summed heights, no pair cylinder and no total pressure drop.
    for (int cell : {4, 6, 17, 35, 47, 59}) EXPECT_EQ(w.Cell(cell), "") << cell;
  }
}

// Each row pairs codes with the texts that the performance window would show for them. A row whose
// text contradicts its code would mix two cylinder rules, since the body takes one from the code
// and the other from the text.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NewCation,
    ::testing::Values(CationCase{"SacStrativMetric", 2, true, 1, 1, false, "", "Strativ"},
                      CationCase{"SacWaterBlockUsHForm", 2, false, 4, 4, true, "", "Water Block"},
                      CationCase{"TrainCoCurrentWacMetric", 3, true, 1, 5, false, "Co-Current", "Strativ"},
                      CationCase{"TrainAirBlockUs", 3, false, 3, 3, false, "Air block", "Air Block"},
                      CationCase{"LayeredPackedMetric", 4, true, 1, 1, false, "Strativ", "Strativ"},
                      CationCase{"LayeredCoCurrentUs", 4, false, 5, 5, true, "Co-Current", "Co-Current"},
                      CationCase{"PlatePackedBedMetric", 5, true, 2, 2, false, "Packed Bed", "Packed Bed"},
                      CationCase{"PlateWaterBlockUs", 5, false, 4, 4, false, "Water block", "Water Block"}),
    [](const auto& p) { return std::string(p.param.Name); });

// ---- New plants, anion side ----

struct AnionCase {
  const char* Name;
  int Layout;
  bool Metric;
  // The WBA code decides here whether an inert layer is expected, code by code; the cylinder rule
  // comes from the texts below, or from RegenSys for vessels in common.
  std::int16_t RegenSys, WbaRegenSys;
  bool OhForm;
  const char* WbaText;  // performance cell 79
  const char* SbaText;  // performance cell 81
};

// Anion layouts 1 to 6 share one body. Layout 6 combines the separate WBA with a second WBA column
// of its own.
class NewAnion : public MechanicalFixture, public ::testing::WithParamInterface<AnionCase> {};

TEST_P(NewAnion, SizesTheColumnsOfTheLayout) {
  const AnionCase& c = GetParam();
  Metric(c.Metric);
  state.PlantConfig.CationLayout = 2;
  state.PlantConfig.CationRegenSys = 4;
  state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Layout);
  state.PlantConfig.AnionRegenSys = c.RegenSys;
  state.PlantConfig.WbaRegenSys = c.WbaRegenSys;
  // The same ion-exchange layer as on the cation side, so 0.3 m is expected wherever a layer
  // exists.
  state.PlantConfig.AnionInert = 3;
  state.PlantConfig.AnionOhForm = core::ToFlag(c.OhForm);
  const double l = L(), f = F();
  const double d = 1.8 * l, a = 2.5 * l * l;
  const double vw = 2.4 / static_cast<double>(state.UnitSystem.Ft3ToM3);
  const double vs = 3.3 / static_cast<double>(state.UnitSystem.Ft3ToM3);
  stores.WriteRegenValue(R::WbaResinVolume, vw);
  stores.WriteRegenValue(R::SbaResinVolume, vs);
  design::AnionTrainDesign& t = records.AnionTrainDesign;
  // One diameter and one area go to all records that a layout might read; the source is recognised
  // by the velocity, which differs from record to record.
  records.WbaDesign.VesselDiameter = records.SbaDesign.VesselDiameter = d;
  t.WbaDiameter = t.SbaDiameter = t.CommonVesselDiameter = d;
  records.WbaDesign.VesselArea = records.SbaDesign.VesselArea = a;
  t.WbaVesselArea = t.SbaVesselArea = t.CommonVesselArea = a;
  // Five different velocities, 21 down to 17, so the velocity cell gives away which record was
  // read.
  records.WbaDesign.Velocity = 21;
  t.WbaVelocity = 20;
  t.SbaVelocity = 19;
  t.CommonVelocity = 18;
  records.SbaDesign.Velocity = 17;
  t.TotalPressureDrop = 60;
  // The two pressure drops add up to 45, while the recorded total is 60. That separates layout 5,
  // which shows the sum, from layout 4, which shows the record.
  slots.Wba.Get<resins::WbaResinModel>().DpWBA = 12;
  slots.Sba.Get<resins::SbaResinModel>().DpSBA = 33;
  PerfCell(2, "2,400");
  PerfCell(3, "3,300");
  PerfCell(79, c.WbaText);
  PerfCell(81, c.SbaText);
  Next();
  ASSERT_TRUE(w.IsShown());

  const double sw = WbaSw(), ss = SbaSw();
  const double iw = c.WbaRegenSys == core::regen::CoFlow ? 0.0 : 0.3 * l, is = 0.3 * l;
  const bool packedCode =
      c.RegenSys == core::regen::Strativ || c.RegenSys == core::regen::PackedBed || c.RegenSys == core::regen::Ufd;
  // Matches the exact spelling of the performance window. Block systems and co-current give false
  // and so get the open cylinder.
  auto packed = [](const char* text) {
    const std::string system = text;
    return system == "Strativ" || system == "U.F.D" || system == "Packed Bed";
  };
  // Swollen bed heights before the unit factor. The WBA is at its tallest when exhausted, the SBA
  // when regenerated.
  const double wbaBed = vw * sw / a, sbaBed = vs * ss / a;
  if (c.Layout != 2) {
    EXPECT_EQ(w.Cell(2), "2,400");
    EXPECT_EQ(w.NameRes(3).Caption(), "Tarvon");
    // The WBA grows in two steps from the delivered height: 1.03 times when regenerated and its
    // full swelling when exhausted. In metric units that starts at 2.4 * 1000 / 2.5 = 960 mm and
    // 988.8 mm.
    ExpectShown({{19, f * vw / a}, {25, f * 1.03 * vw / a}, {31, sw * f * vw / a}, {61, 12}});
  }
  if (c.Layout > 1) {
    EXPECT_EQ(w.Cell(3), "3,300");
    // A resin delivered in the OH form is already swollen; in the chloride form it arrives at its
    // smallest height.
    const double k = c.OhForm ? ss : 1.0;
    // Exhausted, the SBA is back in its chloride form.
    ExpectShown({{21, f * vs * k / a}, {27, f * vs * ss / a}, {33, f * vs / a}, {63, 33}});
  }
  // Layout 6 counts as separate on both sides here, because its WBA and SBA columns are filled
  // like those of layout 3, apart from the cells excepted below.
  const bool separateWba = c.Layout == 1 || c.Layout == 3 || c.Layout == 6;
  const bool separateSba = c.Layout == 2 || c.Layout == 3 || c.Layout == 6;
  if (separateWba) {
    // The anion side uses 1.8 for an open vessel where the cation side uses 1.75; the packed form
    // has the same 0.05 m on top of bed and inert layer.
    const double cyl = packed(c.WbaText) ? f * (wbaBed + iw + 0.05 * l) : f * 1.8 * wbaBed;
    ExpectShown({{7, f * d}, {13, a}, {37, f * iw}, {43, Up25(f * a * iw)}, {49, Up25(cyl)}});
    EXPECT_EQ(w.Cell(67), iw != 0 ? "IX layer" : "");
    // Layout 1 reads the WBA's own design and layout 3 the train's, hence 21 and 20. Layout 6
    // leaves the velocity empty.
    EXPECT_EQ(w.Cell(55), c.Layout == 1 ? "21.0" : c.Layout == 3 ? "20.0" : "");
  }
  if (separateSba) {
    // The open SBA cylinder is measured on 0.95 of the regenerated bed, the open WBA cylinder on
    // its full one.
    const double cyl = packed(c.SbaText) ? f * (sbaBed + is + 0.05 * l) : f * 1.8 * 0.95 * sbaBed;
    ExpectShown({{39, f * is}, {45, Up25(f * a * is)}, {51, Up25(cyl)}});
    EXPECT_EQ(w.Cell(69), "IX layer");
    EXPECT_EQ(w.Cell(57), c.Layout == 2 ? "17.0" : "19.0");
    // For layout 6 the diameter stays empty although inert layer, cylinder and velocity are
    // filled.
    EXPECT_EQ(w.Cell(9), c.Layout == 6 ? "" : Shown(9, f * d));
  }
  if (c.Layout == 4) {
    // The inert layer is part of the bed here, so an open layered vessel multiplies it by 1.8
    // together with the resins.
    const double bed = wbaBed + is + 0.95 * sbaBed;
    ExpectShown({{8, f * d},
                 {14, a},
                 {38, f * is},
                 {44, Up25(f * a * is)},
                 {50, Up25(packedCode ? f * (bed + 0.05 * l) : f * 1.8 * bed)},
                 {56, 18},
                 {62, 60}});
    EXPECT_EQ(w.Cell(68), "IX layer");
    // The layered vessel's heights are the sums of its two layers.
    ExpectShown({{26, f * 1.03 * vw / a + f * vs * ss / a}, {32, sw * f * vw / a + f * vs / a}});
    for (int cell : {7, 9, 37, 39, 49, 51, 55, 57}) EXPECT_EQ(w.Cell(cell), "") << cell;
  }
  if (c.Layout == 5) {
    // The SBA compartment is always expected by the packed rule, even in the co-current row; only
    // the WBA compartment follows the regeneration code.
    ExpectShown({{8, f * d},
                 {14, a},
                 {56, 18},
                 {62, 45},
                 {37, f * iw},
                 {39, f * is},
                 {49, Up25(packedCode ? f * (wbaBed + iw + 0.05 * l) : f * 1.8 * wbaBed)},
                 {51, Up25(f * (sbaBed + is + 0.05 * l))}});
    // No sums for two compartments: each resin keeps its own height, inert layer and cylinder,
    // while diameter, area and velocity are shown once for the vessel.
    for (int cell : {20, 26, 32, 38, 50}) EXPECT_EQ(w.Cell(cell), "") << cell;
  }
  if (c.Layout == 6) {
    // The second WBA column is not sized for a new plant: no check warns about its empty height.
    EXPECT_EQ(w.Cell(73), "");
    // An empty height must not be read as 0 mm, which would lie under the minimum and raise the
    // flag.
    EXPECT_EQ(stores.ReadWarnFlag(W::WbaHeightLow), 0);
  }
}

// The rows cover each layout in both unit systems, and let packed and open vessels, co-flow WBAs
// and the OH form take turns. The empty texts belong to resins that the layout does not have.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NewAnion,
    ::testing::Values(AnionCase{"WbaPackedMetric", 1, true, 2, 2, false, "Packed Bed", ""},
                      AnionCase{"WbaCoCurrentUs", 1, false, 5, 5, false, "Co-Current", ""},
                      AnionCase{"SbaHydroxideUs", 2, false, 1, 1, true, "", "Strativ"},
                      AnionCase{"SbaChlorideAirBlockMetric", 2, true, 3, 3, false, "", "Air Block"},
                      AnionCase{"TrainCoCurrentWbaMetric", 3, true, 7, 5, false, "Co-Current", "U.F.D"},
                      AnionCase{"TrainWaterBlockUs", 3, false, 4, 4, true, "Water block", "Water Block"},
                      AnionCase{"LayeredStrativMetric", 4, true, 1, 1, false, "Strativ", "Strativ"},
                      AnionCase{"LayeredCoCurrentUs", 4, false, 5, 5, false, "Co-Current", "Co-Current"},
                      AnionCase{"PlatePackedMetric", 5, true, 2, 2, true, "Packed Bed", "Packed Bed"},
                      AnionCase{"PlateCoCurrentUs", 5, false, 5, 5, false, "Co-Current", "Co-Current"},
                      AnionCase{"SecondWbaMetric", 6, true, 1, 1, false, "Strativ", "Strativ"},
                      AnionCase{"SecondWbaUs", 6, false, 3, 5, false, "Co-Current", "Air Block"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(MechanicalFixture, BottomDomeOfAListVesselIsTakenOffTheWbaHeights) {
  Metric(true);
  state.PlantConfig.AnionLayout = 1;
  stores.WriteRegenValue(R::WbaResinVolume, 3.0);
  records.WbaDesign.VesselDiameter = 2.0;
  records.WbaDesign.VesselArea = 3.14;
  // Type 3 has a bottom dome that holds resin. The diameter is written to the store as well as to
  // the design record, so both sources agree on 2.0 m.
  stores.WriteSizeValue(S::WbaVesselType, 3);
  stores.WriteSizeValue(S::WbaDiameter, 2.0);
  PerfCell(79, "Co-Current");
  Next();
  // The dome holds 0.13 times the diameter cubed, so 1.04 m3 of the 3.0 m3. The remaining 1.96 m3
  // on 3.14 m2 stand about 624 mm high.
  const double dome = 0.13 * 8;
  ExpectShown({{19, 1000 * (3.0 - dome) / 3.14}, {31, WbaSw() * 1000 * (3.0 - dome) / 3.14}});
  // The cylindrical height still holds the whole volume.
  ExpectShown({{49, Up25(1000 * 1.8 * (3.0 * WbaSw() / 3.14))}});
}

TEST_F(MechanicalFixture, ScavengerColumnIsSizedFromThePerformanceVolume) {
  Metric(true);
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  state.FeedWater.Suspended = 2;
  // Given as 1.26 m3, while the performance cell below says 1,275 litres; the difference shows
  // which one the heights are based on.
  records.ScavengerDesign.ResinVolume = 1.26;
  records.ScavengerDesign.VesselDiameter = 1.2;
  records.ScavengerDesign.VesselArea = 1.26 / 1.02;
  records.ScavengerDesign.Velocity = 30;
  PerfCell(128, "1,275");
  PerfCell(113, "600");
  Next();
  EXPECT_EQ(w.Cell(96), "1,275");  // 1260 litres rounded up
  EXPECT_EQ(w.Cell(97), "1,200");
  // From the rounded 1275 litres this makes about 1032 mm. The exact 1260 litres would give 1020,
  // so the two cannot be confused in the cell.
  const double height = 1275 / (1.26 / 1.02);
  ExpectShown({{99, height}, {100, height * 1.03}, {101, height}, {105, Up25(1.75 * height)}});
  // Throughput times suspended solids over the area, divided by 1000 to get from grams to
  // kilograms: about 0.97 per square metre.
  ExpectShown({{109, 600 * 2.0 / (1.26 / 1.02) / 1000}});
  EXPECT_TRUE(w.Frame1.Visible());
  // The first cation vessel has no load of its own behind a scavenger.
  EXPECT_EQ(w.Cell(91), "");
}

// ---- Existing plants ----

struct ExistingFixture : MechanicalFixture {
  // A metric evaluation of given vessels, SAC and SBA, with an ion-exchange layer on each side.
  // Here the dimensions come from the size store and the volumes from the evaluation records, so
  // the window calculates heights but takes cylinders as entered.
  ExistingFixture() {
    Metric(true);
    state.RunState.DesignType = 2;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.CationInert = 3;
    state.PlantConfig.AnionInert = 3;
  }
  // The first three arguments are record numbers in the size store, the last three their values in
  // the unit of the run; the order is the same in both groups.
  void Vessel(std::int16_t diameter, std::int16_t area, std::int16_t cyl, double d, double a, double h) {
    stores.WriteSizeValue(diameter, d);
    stores.WriteSizeValue(area, a);
    stores.WriteSizeValue(cyl, h);
  }
};

TEST_F(ExistingFixture, SacHeightsExcludeTheResinInTheBottomDome) {
  for (const bool dome : {true, false}) {
    SCOPED_TRACE(dome);
    Vessel(S::SacDiameter, S::SacArea, S::SacCylHeight, 2.0, 3.14, 3.5);
    stores.WriteSizeValue(S::SacVesselType, dome ? 3 : 1);
    records.ResinVolumesRvp.SacVolume = 10;
    records.SacRvp.Velocity = 26;
    PerfCell(1, "10,000");
    // Put back so that both passes start from the same run state.
    state.RunState.ResultsShown = core::FlagFalse;
    Next();
    // With the dome 8.96 m3 stand on 3.14 m2, about 2,853 mm; without it the full 10 m3 make about
    // 3,185 mm.
    const double base = (10 - (dome ? 1.04 : 0)) * 1000 / 3.14;
    const double sw = SacSw();
    ExpectShown({{6, 2000}, {12, 3.14}, {18, base}, {24, sw * base}, {30, 0.95 * sw * base}, {48, 3500}, {54, 26}});
    EXPECT_EQ(w.Cell(1), "10,000");
    EXPECT_EQ(w.Cell(66), "IX layer");
    // The inert volume is 1000 * 3.14 * 0.3 = 942 litres and is rounded up to 950.
    ExpectShown({{36, 300}, {42, Up25(1000 * 3.14 * 0.3)}});
  }
}

TEST_F(ExistingFixture, UsDomeOfASixFootVessel) {
  Metric(false);
  Vessel(S::SbaDiameter, S::SbaArea, S::SbaCylHeight, 6.0, 28.27, 10);
  stores.WriteSizeValue(S::SbaVesselType, 3);
  records.ResinVolumesRvp.SbaVolume = 150;
  // In the OH form the SBA is delivered swollen, so its delivered and regenerated heights must be
  // equal.
  state.PlantConfig.AnionOhForm = core::FlagTrue;
  Next();
  // The dome rule works in metres: 6 ft are 1.829 m, cubed and times 0.13 that is 0.795 m3, and
  // the last division turns it into about 28.1 ft3.
  const double dome = 0.13 * std::pow(6.0 / 3.281, 3) / 0.02832;
  EXPECT_NEAR(dome, 28.1, 0.05);
  const double base = (150 - dome) / 28.27;
  ExpectShown({{21, SbaSw() * base}, {27, SbaSw() * base}, {51, 10}});
}

TEST_F(ExistingFixture, TopDomeFillsOnlyAnInertLayerThatExists) {
  state.RunState.DesignType = 3;  // a retrofit keeps the evaluation's depths
  Vessel(S::SacDiameter, S::SacArea, S::SacCylHeight, 2.0, 3.14, 3.5);
  stores.WriteSizeValue(S::SacVesselType, 2);
  records.ResinVolumesRvp.SacVolume = 8;
  auto& sac = slots.Sac.Get<resins::SacResinModel>();
  // Chosen backwards: on 3.14 m2 this depth makes exactly 300 litres, so the dome's share can be
  // read off the result.
  sac.InertDepth = 300.0 / 3140;
  Next();
  EXPECT_EQ(w.Cell(42), "1,350");  // 300 litres and 1040 litres of dome, rounded up
  // Without an inert layer the dome holds no inert resin.
  state.PlantConfig.CationInert = 0;
  sac.InertDepth = 0;
  Next();
  EXPECT_EQ(w.Cell(42), "");
  // An existing vessel without an inert layer says None; its volume cell stays empty and does not
  // show the 1040 litres of the dome.
  EXPECT_EQ(w.Cell(66), "None");
}

TEST_F(ExistingFixture, LayeredCationVesselTakesOneDepthAndTheTotals) {
  state.PlantConfig.CationLayout = 4;
  Vessel(S::LbcDiameter, S::LbcArea, S::LbcCylHeight, 2.5, 4.9, 4.0);
  records.ResinVolumesRvp.SacVolume = 5;
  records.ResinVolumesRvp.WacVolume = 3;
  records.CationTrainRvp.CommonVelocity = 21;
  records.CationTrainRvp.TotalPressureDrop = 88;
  Next();
  // Both layers stand on the common area of 4.9 m2, which gives about 612 and 1,020 mm.
  const double hw = 3 * 1000 / 4.9, hs = 5 * 1000 / 4.9;
  const double sw = SacSw(), sww = WacSw();
  // Pair heights are the sums of the layers in the same condition. The exhausted sum therefore
  // takes the swollen WAC with 0.95 of the swollen SAC.
  ExpectShown({{5, 2500},
               {11, 4.9},
               {16, hw},
               {22, hw},
               {28, sww * hw},
               {18, hs},
               {24, sw * hs},
               {17, hw + hs},
               {23, hw + sw * hs},
               {29, sww * hw + 0.95 * sw * hs},
               {35, 300},
               {47, 4000},
               {53, 21},
               {59, 88}});
  EXPECT_EQ(w.Cell(65), "IX layer");
  for (int cell : {4, 6, 34, 36, 46, 48}) EXPECT_EQ(w.Cell(cell), "") << cell;
}

TEST_F(ExistingFixture, WbaRegeneratedHeightSwellsOnlyOutsideAnEvaluation) {
  state.PlantConfig.AnionLayout = 3;
  Vessel(S::WbaDiameter, S::WbaArea, S::WbaCylHeight, 1.6, 2.0, 3.0);
  Vessel(S::SbaDiameter, S::SbaArea, S::SbaCylHeight, 1.8, 2.5, 3.2);
  records.ResinVolumesRvp.WbaVolume = 2.0;
  records.ResinVolumesRvp.SbaVolume = 3.0;
  Next();
  // An evaluation adds no 3 percent for the regenerated WBA: delivered and regenerated heights are
  // the same text.
  EXPECT_EQ(w.Cell(19), w.Cell(25));
  state.RunState.DesignType = 3;
  state.RunState.ResultsShown = core::FlagFalse;
  Next();
  // The same 2.0 m3 on 2.0 m2 as a retrofit: 1000 mm delivered and 1030 mm regenerated.
  ExpectShown({{19, 1000.0}, {25, 1030.0}, {31, WbaSw() * 1000}});
}

TEST_F(ExistingFixture, SecondWbaVesselOfLayoutSix) {
  state.PlantConfig.AnionLayout = 6;
  stores.WriteSizeValue(S::Vessel7Diameter, 1.4);
  stores.WriteSizeValue(S::Vessel7Area, 1.54);
  stores.WriteSizeValue(S::Vessel7CylHeight, 2.4);
  // Volume and area have the same number, which makes the delivered height 1000 mm and leaves the
  // factors easy to see in the other cells.
  records.ResinVolumesRvp.WbaSepVolume = 1.54;
  records.ResinVolumesRvp.WbaSepInertDepth = 0.25;
  records.AnionTrainRvp.WbaSepVelocity = 27;
  records.AnionTrainRvp.WbaSepPressureDrop = 19;
  PerfCell(94, "1,540");
  Next();
  ExpectShown({{70, 1400},
               {71, 1.54},
               {72, 1000},
               {73, 1030},
               {74, WbaSw() * 1000},
               {76, 250},
               {77, Up25(1000 * 1.54 * 0.25)},
               {78, 2400},
               {79, 27},
               {80, 19}});
  EXPECT_EQ(w.Cell(81), "1,540");
  EXPECT_EQ(w.Cell(75), "IX layer");
  // The same rule as for the other vessels: the cylinder of 2400 less the inert 250 and less the
  // tallest of the three bed heights.
  ExpectShown({{88, 2400 - (250 + Max(WbaSw() * 1000, 1030, 1000))}});
  // Co-current, the vessel shows no inert layer.
  records.ResinVolumesRvp.WbaSepVolume = 0;
  // Moving the volume from one field to the other is what makes this vessel co-current. The inert
  // depth of 0.25 is still in the record, so the empty cells below show that it is ignored.
  records.ResinVolumesRvp.WbaSepVolumeCoFlow = 1.54;
  state.RunState.ResultsShown = core::FlagFalse;
  Next();
  EXPECT_EQ(w.Cell(72), "1,000");
  for (int cell : {75, 76, 77}) EXPECT_EQ(w.Cell(cell), "") << cell;
}

TEST_F(ExistingFixture, SeparateWacAndSacVesselsWithACoCurrentWac) {
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.WacRegenSys = 5;
  Vessel(S::WacDiameter, S::WacArea, S::WacCylHeight, 1.6, 2.0, 2.5);
  Vessel(S::SacDiameter, S::SacArea, S::SacCylHeight, 1.8, 2.5, 3.0);
  records.ResinVolumesRvp.WacVolume = 9;  // the counter-flow volume is not the one in use
  records.ResinVolumesRvp.WacVolumeCoFlow = 2;
  records.ResinVolumesRvp.SacVolume = 3;
  records.CationTrainRvp.WacVelocity = 31;
  records.CationTrainRvp.SacVelocity = 25;
  Next();
  // The WAC heights come from the 2 m3 of the co-flow field; the 9 m3 would have given 4500 mm.
  // The SAC's 3 m3 on 2.5 m2 make 1200 mm before swelling.
  ExpectShown({{4, 1600},
               {10, 2.0},
               {16, 1000},
               {22, 1000},
               {28, WacSw() * 1000},
               {46, 2500},
               {52, 31},
               {6, 1800},
               {12, 2.5},
               {24, SacSw() * 1200},
               {36, 300},
               {48, 3000},
               {54, 25}});
  EXPECT_EQ(w.Cell(34), "");
  EXPECT_EQ(w.Cell(40), "");
  // Existing plants name the absent layer None, while the new plants above leave this cell empty.
  EXPECT_EQ(w.Cell(64), "None");
  EXPECT_EQ(w.Cell(66), "IX layer");
  EXPECT_EQ(w.Cell(5), "");
}

TEST_F(ExistingFixture, PlateVesselShowsTheSacDepthInBothCompartments) {
  state.PlantConfig.CationLayout = 5;
  Vessel(S::LbcDiameter, S::LbcArea, S::LbcCylHeight, 2.0, 3.14, 4.0);
  // Each compartment has a cylinder height of its own. These two must be shown, and the 4.0 m of
  // the whole vessel must not appear in the pair column.
  stores.WriteSizeValue(S::WacCylHeight, 1.5);
  stores.WriteSizeValue(S::SacCylHeight, 2.2);
  records.ResinVolumesRvp.WacVolume = 2;
  records.ResinVolumesRvp.SacVolume = 4;
  records.CationTrainRvp.CommonVelocity = 20;
  Next();
  // The one velocity of the vessel is repeated for both compartments, and so are the inert depth
  // and its 950 litres.
  ExpectShown({{5, 2000},
               {11, 3.14},
               {34, 300},
               {36, 300},
               {40, Up25(1000 * 3.14 * 0.3)},
               {42, Up25(1000 * 3.14 * 0.3)},
               {46, 1500},
               {48, 2200},
               {52, 20},
               {54, 20}});
  EXPECT_EQ(w.Cell(64), "None");  // the evaluation left the WAC without a depth of its own
  for (int cell : {4, 6, 17, 35, 47}) EXPECT_EQ(w.Cell(cell), "") << cell;
}

TEST_F(ExistingFixture, AnionLayoutsOneFourAndFive) {
  struct Case {
    int Layout;
    std::int16_t WbaRegen;
    // Expected values by cell number; the cells that must stay blank are listed separately, since
    // a forgotten entry here would go unnoticed.
    std::map<int, double> Shown;
    std::vector<int> Empty;
  };
  const double sw = WbaSw(), ss = SbaSw();
  // Heights of 2.0 and 3.0 m3 on 3.14 m2, about 637 and 955 mm. All three layouts use the same
  // area, so they share these numbers.
  const double hb = 2.0 * 1000 / 3.14, hs = 3.0 * 1000 / 3.14;
  const Case cases[] = {
      {1, 5, {{7, 2000}, {13, 3.14}, {19, hb}, {25, hb}, {31, sw * hb}, {49, 2800}, {55, 15}}, {37, 43, 67}},
      {4,
       4,
       {{8, 2000},
        {14, 3.14},
        {19, hb},
        {21, hs},
        {27, ss * hs},
        {38, 300},
        {50, 4000},
        {56, 14},
        {62, 70},
        {20, hb + hs},
        {26, hb + ss * hs},
        {32, sw * hb + hs}},
       {7, 9, 37, 39, 49, 51}},
      {5, 4, {{8, 2000}, {37, 300}, {39, 300}, {49, 1800}, {51, 2300}, {55, 14}, {57, 14}}, {20, 38, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Layout);
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Layout);
    state.PlantConfig.WbaRegenSys = c.WbaRegen;
    state.PlantConfig.AnionRegenSys = 4;
    // The WBA height serves layouts 1 and 5. For layout 4 it is a decoy: the layered vessel below
    // must give the 4000 that is expected.
    Vessel(S::WbaDiameter, S::WbaArea, S::WbaCylHeight, 2.0, 3.14, c.Layout == 1 ? 2.8 : 1.8);
    Vessel(S::LbaDiameter, S::LbaArea, S::LbaCylHeight, 2.0, 3.14, 4.0);
    stores.WriteSizeValue(S::SbaCylHeight, 2.3);
    // The 9 m3 are there to be ignored: the co-current case has to take the 2 m3 of the co-flow
    // field. For the other cases the line after next replaces them by 2.
    records.ResinVolumesRvp.WbaVolume = 9;
    records.ResinVolumesRvp.WbaVolumeCoFlow = 2;
    if (c.WbaRegen != 5) records.ResinVolumesRvp.WbaVolume = 2;
    records.ResinVolumesRvp.SbaVolume = 3;
    // Velocity 15 belongs to a WBA alone and 14 to a vessel in common, which shows the source by
    // the number.
    records.WbaRvp.Velocity = 15;
    records.AnionTrainRvp.CommonVelocity = 14;
    records.AnionTrainRvp.TotalPressureDrop = 70;
    state.RunState.ResultsShown = core::FlagFalse;
    Next();
    ExpectShown(c.Shown);
    for (int cell : c.Empty) EXPECT_EQ(w.Cell(cell), "") << cell;
  }
}

struct MarkCase {
  // Time between regenerations of the two sides in the existing plant.
  double Sac, Sba;
  std::vector<int> Green;
};

// Marking applies to a retrofit only and compares the two run lengths; the side that runs longer
// has capacity to spare and is the one whose inert layer may grow.
class RetrofitMarking : public ExistingFixture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RetrofitMarking, MarksTheLongerSide) {
  const MarkCase& c = GetParam();
  state.RunState.DesignType = 3;
  state.PlantConfig.AnionLayout = 3;
  stores.WriteRegenValue(R::SacRegenIntervalExisting, c.Sac);
  stores.WriteRegenValue(R::SbaRegenIntervalExisting, c.Sba);
  Vessel(S::SacDiameter, S::SacArea, S::SacCylHeight, 2.0, 3.14, 3.5);
  // Both sides get an inert depth, so the marked cells of either side can hold a text.
  slots.Sac.Get<resins::SacResinModel>().InertDepth = 0.2;
  slots.Sba.Get<resins::SbaResinModel>().InertDepth = 0.2;
  Vessel(S::SbaDiameter, S::SbaArea, S::SbaCylHeight, 1.8, 2.5, 3.2);
  Next();
  const ui::Colour green = ui::Rgb(0, 192, 0);
  for (int cell : {34, 35, 36, 37, 38, 39, 76}) {
    const bool marked = std::find(c.Green.begin(), c.Green.end(), cell) != c.Green.end();
    EXPECT_EQ(w.Label16(cell).ForeColor() == green, marked) << cell;
    // The colour goes to the whole group of cells, but the help context needs a text in the cell:
    // a marked empty cell is green and still has 0.
    EXPECT_EQ(w.Label16(cell).HelpContextID(), marked && !w.Cell(cell).empty() ? 465 : 0) << cell;
  }
}

// A gap of 0.2 counts as balanced and marks nothing; a gap of 2 marks the side with the larger
// number, whichever it is.
INSTANTIATE_TEST_SUITE_P(Intervals, RetrofitMarking,
                         ::testing::Values(MarkCase{10, 10.2, {}}, MarkCase{10, 12, {37, 38, 39, 76}},
                                           MarkCase{12, 10, {34, 35, 36}}));

// ---- Checks, freeboard, highlighting and number format ----

TEST_F(MechanicalFixture, VesselDiameterLimitInBothUnits) {
  struct Case {
    bool Metric;
    std::map<int, const char*> Cells;
    // The flag says whether any vessel is too wide, the count how often warnings were collected.
    int Flag, Collections;
  };
  // The limits themselves are allowed: 4000 mm and 14 ft pass, 4000.5 mm does not. In the third
  // case two vessels exceed the limit and give two collections; the scavenger's 9000 in cell 97
  // adds none.
  const Case cases[] = {{true, {{6, "4000"}}, 0, 0},
                        {true, {{6, "4000.5"}}, 1, 1},
                        {true, {{4, "4100"}, {9, "4200"}, {97, "9000"}}, 1, 2},
                        {false, {{6, "14"}}, 0, 0},
                        {false, {{70, "16.5"}}, 1, 1}};
  for (const Case& c : cases) {
    Metric(c.Metric);
    // Cells and counter are reset for each case. The flag is not, so the fourth case also needs
    // the 1 of the third one to be gone.
    w.Load();
    w.ClearCells();
    warningCollections = 0;
    for (const auto& [cell, text] : c.Cells) w.SetCell(cell, text);
    mech.Fill().CheckVesselDiameter();
    EXPECT_EQ(stores.ReadWarnFlag(W::VesselDiameterUnrealistic), c.Flag);
    EXPECT_EQ(warningCollections, c.Collections);
  }
}

TEST_F(MechanicalFixture, FreeboardIsCylinderLessInertAndTheTallestBed) {
  Metric(true);
  w.Load();
  // The SAC column has its tallest bed at 1560, which gives 2000 - 200 - 1560 = 240. The pair
  // column has 2950, and 3000 - 150 - 2950 is -100.
  const std::pair<int, const char*> cells[] = {{48, "2000"}, {36, "200"}, {18, "1500"}, {24, "1560"}, {30, "1480"},
                                               {47, "3000"}, {35, "150"}, {17, "1900"}, {23, "2950"}, {29, "2000"}};
  for (auto [cell, text] : cells) w.SetCell(cell, text);
  mech.Fill().SumLayeredHeights();
  EXPECT_EQ(w.Cell(84), "240");
  EXPECT_EQ(w.Label16(84).BackColor(), ui::Rgb(243, 239, 226));
  EXPECT_EQ(w.Cell(83), "-100");
  // A negative freeboard means the bed does not fit its vessel, so it is shown in yellow on red
  // and not hidden or set to 0.
  EXPECT_EQ(w.Label16(83).BackColor(), ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Label16(83).ForeColor(), ui::Rgb(255, 255, 0));
  EXPECT_EQ(w.Cell(82), "");  // no cylindrical height, no freeboard
  // The sign must survive the format pass, and the decimals must be those of a positive 12.3456.
  w.SetCell(83, "-12.3456");
  mech.Fill().FormatSizeLabels();
  EXPECT_EQ(w.Cell(83), "-12.3");
}

TEST_F(MechanicalFixture, FormatPassByMagnitude) {
  w.Load();
  // Each entry pairs a typed text with its shown form. Small values gain decimals, from 0.10 to
  // 0.0050, a zero disappears, text such as an inert type passes unchanged, and -1234.5 is rounded
  // away from zero.
  const std::pair<int, std::pair<const char*, const char*>> cells[] = {
      {0, {"12.4", "12"}},     {96, {"1275.2", "1,275"}}, {6, {"1600", "1,600"}},     {54, {"24.56", "24.6"}},
      {12, {"2.011", "2.01"}}, {58, {"0.1", "0.10"}},     {60, {"0.05", "0.050"}},    {62, {"0.005", "0.0050"}},
      {64, {"IN-8", "IN-8"}},  {42, {"0", ""}},           {84, {"-1234.5", "-1,235"}}};
  for (const auto& [cell, texts] : cells) w.SetCell(cell, texts.first);
  mech.Fill().FormatSizeLabels();
  for (const auto& [cell, texts] : cells) EXPECT_EQ(w.Cell(cell), texts.second) << cell;
}

struct DepthCase {
  const char* Name;
  bool Metric;
  int Cation, Anion;
  std::int16_t CationRegen, AnionRegen;
  // The heights typed into the window; a cell that is not listed stays empty and must not count as
  // too low.
  std::map<int, const char*> Cells;
  // The flags that must be raised. The body also checks that the other ones are 0.
  std::vector<std::int16_t> Flags;
};

class MinBedDepth : public MechanicalFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(MinBedDepth, FlagsTheShallowBeds) {
  const DepthCase& c = GetParam();
  Metric(c.Metric);
  state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Cation);
  state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
  state.PlantConfig.CationRegenSys = c.CationRegen;
  state.PlantConfig.AnionRegenSys = c.AnionRegen;
  w.Load();
  for (const auto& [cell, text] : c.Cells) w.SetCell(cell, text);
  // Called alone, so the flags depend on nothing but the typed heights and the layout codes.
  mech.Fill().CheckMinBedDepth();
  for (std::int16_t flag : {W::WacHeightLow, W::SacHeightLow, W::WbaHeightLow, W::SbaHeightLow}) {
    const bool expected = std::find(c.Flags.begin(), c.Flags.end(), flag) != c.Flags.end();
    EXPECT_EQ(stores.ReadWarnFlag(flag), expected ? 1 : 0) << flag;
  }
}

// The minimum itself passes: strong resins fail at 1249.9 mm and pass at 1250, weak ones fail at
// 799 and pass at 800. Co-current strong resins have a lower limit, so the same 1249.9 passes with
// system 5. In a layered vessel the strong resins are left out. A second WBA counts with its own
// cell 73, but not while that is empty.
INSTANTIATE_TEST_SUITE_P(
    Limits, MinBedDepth,
    ::testing::Values(
        DepthCase{"SacPackedJustUnder", true, 2, 2, 1, 1, {{24, "1249.9"}, {27, "1250"}}, {W::SacHeightLow}},
        DepthCase{"SacCoCurrentPasses", true, 2, 2, 5, 5, {{24, "1249.9"}, {27, "800"}}, {}},
        DepthCase{"TrainWeakResins",
                  true,
                  3,
                  3,
                  1,
                  1,
                  {{22, "799"}, {24, "1300"}, {25, "800"}, {27, "1200"}},
                  {W::WacHeightLow, W::SbaHeightLow}},
        DepthCase{"LayeredStrongNotChecked", true, 4, 4, 1, 1, {{22, "900"}, {25, "900"}}, {}},
        DepthCase{"UsFeet", false, 2, 2, 1, 5, {{24, "4.1"}, {27, "2.63"}}, {W::SacHeightLow}},
        DepthCase{"SecondWbaChecked", true, 2, 6, 1, 1, {{24, "1300"}, {25, "900"}, {73, "700"}}, {W::WbaHeightLow}},
        DepthCase{"SecondWbaEmpty", true, 2, 6, 1, 1, {{24, "1300"}, {25, "900"}}, {}}),
    [](const auto& p) { return std::string(p.param.Name); });

struct LoadCase {
  const char* Name;
  bool Metric;
  int Layout;
  std::int16_t CationRegen, WacRegen;
  double Suspended, Throughput;
  // The class as it is stored in the warning flag; 0 means no warning.
  int Class;
  int LoadCell;  // the cell coloured red, or -1
};

class FilteredLoad : public MechanicalFixture, public ::testing::WithParamInterface<LoadCase> {};

// Checks the solids filtered out per square metre and cycle. The load is throughput times
// suspended solids over the area, and its class depends on the regeneration system and the layout.
TEST_P(FilteredLoad, ClassAndColour) {
  const LoadCase& c = GetParam();
  Metric(c.Metric);
  state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Layout);
  state.PlantConfig.CationRegenSys = c.CationRegen;
  state.PlantConfig.WacRegenSys = c.WacRegen;
  state.FeedWater.Suspended = c.Suspended;
  const core::UnitSystem& u = state.UnitSystem;
  // One square metre of bed and the throughput per cycle in the engineer's units.
  const double area = static_cast<double>(u.Area);
  w.Load();
  // Written in full precision and not in the display format, because rounding would move a load
  // that lies exactly on a limit. All three cation columns get the area, whichever one the layout
  // reads.
  for (int cell : {10, 11, 12}) w.SetCell(cell, core::DoubleText(area, core::SeparatorsFor('.')));
  const std::string g = core::DoubleText(c.Throughput * static_cast<double>(u.WaterVolume), core::SeparatorsFor('.'));
  PerfCell(22, g);
  PerfCell(24, g);
  mech.Fill().HighlightSizeWarnings();
  EXPECT_EQ(stores.ReadWarnFlag(W::FilteredLoadClass), c.Class);
  // Without suspended solids the class must be 0, and neither load nor colours are looked at.
  if (c.Suspended <= 0) return;
  EXPECT_NEAR(state.DesignResult.FilteredLoad, c.Throughput * c.Suspended / 1000 * static_cast<double>(u.AreaLoad),
              1e-9);
  // The red cell is the first vessel the water meets: 89 for the WAC of a train and 91 for a SAC
  // alone. The other one must keep the normal background.
  for (int cell : {89, 91}) {
    const bool red = cell == c.LoadCell;
    EXPECT_EQ(w.Label16(cell).BackColor(), red ? ui::Rgb(255, 0, 0) : ui::Rgb(243, 239, 226)) << cell;
  }
}

// Packed beds: 0.08 gives no class, 0.2 gives 21 and 0.8 gives 124. Strativ: 0.4 in a train gives
// 2 and 0.32 on a SAC alone gives 1. A load of 0.6 gives none if the vessel is layered or the WAC
// is co-current, so there the layout decides and not the number.
INSTANTIATE_TEST_SUITE_P(Classes, FilteredLoad,
                         ::testing::Values(LoadCase{"PackedBedExactlyPointTwo", true, 2, 2, 2, 2, 100, 21, 91},
                                           LoadCase{"PackedBedBelowPointOne", true, 2, 2, 2, 2, 40, 0, -1},
                                           LoadCase{"PackedBedTooHighUs", false, 2, 2, 2, 2, 400, 124, 91},
                                           LoadCase{"StrativTrain", true, 3, 1, 1, 2, 200, 2, 89},
                                           LoadCase{"StrativLayeredNoClass", true, 4, 1, 1, 2, 300, 0, -1},
                                           LoadCase{"StrativCoCurrentWac", true, 3, 1, 5, 2, 300, 0, -1},
                                           LoadCase{"StrativSacAlone", true, 2, 1, 1, 2, 160, 1, 91},
                                           LoadCase{"NoSuspendedSolids", true, 2, 2, 2, 0, 100, 0, -1}),
                         [](const auto& p) { return std::string(p.param.Name); });

// ---- The inert depth of a retrofit ----

struct InertFixture : MechanicalFixture {
  // A retrofit whose cation side runs longer, 20 against 19, so the cation cells accept a new
  // inert depth and the anion cells do not. The window is shown before the cells are typed, since
  // loading starts with empty ones.
  InertFixture() {
    Metric(true);
    state.RunState.DesignType = 3;
    stores.WriteRegenValue(R::SacRegenIntervalExisting, 20);
    stores.WriteRegenValue(R::SbaRegenIntervalExisting, 19);
    w.Show();
    for (auto [cell, text] : {std::pair{34, "200"}, {35, "250"}, {36, "300"}, {37, "200"}}) {
      w.SetCell(cell, text);
    }
  }
};

TEST_F(InertFixture, BalancedSidesAndOtherDesignTypesOpenNothing) {
  // A gap of 0.4 still counts as balanced, while the 1.0 of the fixture does not. The second half
  // restores that gap but turns the plant into an evaluation, so there it is the design type that
  // blocks the click.
  stores.WriteRegenValue(R::SbaRegenIntervalExisting, 19.6);
  w.Label16(36).UserClick();
  state.RunState.DesignType = 2;
  stores.WriteRegenValue(R::SbaRegenIntervalExisting, 19);
  w.Label16(36).UserClick();
  EXPECT_TRUE(backend.InputBoxes().empty());
  EXPECT_FALSE(w.FrGoSet.Visible());
}

TEST_F(InertFixture, DeeperLayerIsStoredAndAwaitsCalc) {
  // Answers are queued before the click, because the box opens and closes within it.
  backend.AnswerInputBox("400", "in mm, then click the green [CALC] button.");
  w.Label16(36).UserClick();
  ASSERT_EQ(backend.InputBoxes().size(), 1u);
  EXPECT_EQ(backend.InputBoxes()[0].Title, "PLENZO - Custom Reg. Parameters");
  // The box offers the depth now shown in the cell, and the new one has to exceed it.
  EXPECT_EQ(backend.InputBoxes()[0].Default, "300");
  EXPECT_EQ(stores.ReadCustomValue(C::SacColumnInertDepth), 400);
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Sizes));
  EXPECT_TRUE(w.FrGoSet.Visible());
  // Next disappears while the sizes shown no longer match the entered depth; the way on is the
  // calculation.
  EXPECT_FALSE(w.CmdNext.Visible());
  // The anion side runs shorter: its cells take nothing.
  w.Label16(37).UserClick();
  EXPECT_EQ(backend.InputBoxes().size(), 1u);
  // The calculation is not done by this window: the button hands over to the command that runs the
  // changed parameters.
  w.CmdCalc.UserClick();
  EXPECT_EQ(commands, std::vector<std::string>{"Mnu_popup_ChangeParam"});
}

TEST_F(InertFixture, RefusalDropsOnlyThatCellsDepth) {
  // Deeper than the 200 in the cell, so it is accepted and gives the refusals below something to
  // leave alone.
  backend.AnswerInputBox("300");
  w.Label16(34).UserClick();
  backend.AnswerInputBox(std::nullopt);  // Cancel
  w.Label16(36).UserClick();
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 300);
  EXPECT_EQ(stores.ReadCustomValue(C::SacColumnInertDepth), 0);
  // The flag stands for any custom depth. Cancelling at the SAC must not clear it while the WAC
  // still has one.
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Sizes));
  backend.AnswerInputBox("150");  // not deeper
  w.Label16(34).UserClick();
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 0);
  // With the last custom depth dropped nothing custom is left, so the flag goes as well.
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Sizes));
}

TEST_F(InertFixture, LayeredCationDepthGoesToTheRecordItsEvaluationReads) {
  backend.AnswerInputBox("300");
  w.Label16(35).UserClick();
  // A depth entered in the pair column is stored for the SAC column; the record named after the
  // pair remains 0.
  EXPECT_EQ(stores.ReadCustomValue(C::SacColumnInertDepth), 300);
  EXPECT_EQ(stores.ReadCustomValue(C::CationPairInertDepth), 0);
}

TEST_F(InertFixture, FarValuesAskAndTyposAreRefused) {
  // More than twice the present depth is taken as a possible slip and must be confirmed; No leaves
  // nothing stored.
  backend.AnswerInputBox("500");  // 2.5 times 200
  backend.AnswerMessageBox(ui::mb::No);
  w.Label16(34).UserClick();
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 0);
  backend.AnswerInputBox("500");
  backend.AnswerMessageBox(ui::mb::Yes);
  w.Label16(34).UserClick();
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 500);
  // The ratio is measured against the 200 in the cell and not against the 500 stored before, so
  // 400 is on the limit.
  backend.AnswerInputBox("400");  // exactly twice: no question
  w.Label16(34).UserClick();
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 400);
  // Two letters o in place of zeros: the text is no number and must not be read as 4.
  backend.AnswerInputBox("4oo");
  backend.AnswerMessageBox(ui::mb::OK);
  w.Label16(36).UserClick();
  // The two questions carry number 44 and the refusal number 1. The depth of 400 raised no
  // message.
  EXPECT_EQ(plz::test::MessageNumbers(backend), (std::vector<int>{44, 44, 1}));
  EXPECT_EQ(stores.ReadCustomValue(C::WacInertDepth), 400);
}

TEST_F(InertFixture, AnionSideRespondsWithoutRunLengthsInFeet) {
  Metric(false);
  // With no run lengths on either side there is no longer side, and the anion cells are the ones
  // that respond; the click on cell 36 opens no second box.
  stores.WriteRegenValue(R::SacRegenIntervalExisting, 0);
  stores.WriteRegenValue(R::SbaRegenIntervalExisting, 0);
  w.SetCell(37, "0.66");
  backend.AnswerInputBox("1", "in feet,");
  w.Label16(37).UserClick();
  w.Label16(36).UserClick();
  EXPECT_EQ(backend.InputBoxes().size(), 1u);
  EXPECT_EQ(stores.ReadCustomValue(C::WbaInertDepth), 1);
}

TEST_F(InertFixture, UndoAsksThenRerunsWithoutCustomDepths) {
  state.CustomEdit.Sizes = core::FlagTrue;
  backend.AnswerMessageBox(ui::mb::No);
  // Calls the handler directly, without a click. After No neither the flag nor the run may change;
  // after Yes the flag is cleared and the plant is calculated again.
  w.CmdReset_Click();
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(core::IsSet(state.CustomEdit.Sizes));
  backend.AnswerMessageBox(ui::mb::Yes);
  w.CmdReset_Click();
  EXPECT_FALSE(core::IsSet(state.CustomEdit.Sizes));
  EXPECT_EQ(commands, std::vector<std::string>{"Mnu_popup_ChangeParam"});
}

}  // namespace
}  // namespace plz::results::test
