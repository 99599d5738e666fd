/*
 * Opens the vessel pop-up from the result overview and checks what it shows for different layouts,
 * processes, design types and unit systems. A test writes volumes to the stores and sizes to the
 * stores or records, then calls Open, which rebuilds the overview from the current state and
 * clicks a vessel; Cell reads the captions. The number of a vessel depends on the layout, so the
 * same slot can be an SBA in one test and a degasifier in another. Expected texts are literals or
 * come from SheetFormat, whose rounding the first test pins down.
 */
#include <string>

#include "core/StoreRecords.h"
#include "core/Text.h"
#include "resins/ReadyMixedBedResinModel.h"
#include "results/ModelMembers.h"
#include "results/ResultsFixture.h"
#include "results/SheetRules.h"
#include "results/ShownResults.h"

namespace plz::results::test {
namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;

// Puts a resin model into the four main slots, from which the sheets take names and swelling.
// Tests with a polisher or scavenger add that model themselves.
struct Sheets : ResultsFixture {
  Sheets() {
    Model(slots.Sac, "OrvK1CFR");
    Model(slots.Wac, "TWK4");
    Model(slots.Wba, "OrvB1");
    Model(slots.Sba, "OrvN1CFR");
  }
  // The overview of the current layout, with the sheet of slot k opened.
  void Open(int k) {
    // Has to come before the click: the layout shown decides which vessel stands at position k.
    windows.ShowResultOverview();
    overview.ImgVessel(k).UserClick();
  }
  // Cells 0 to 4 hold resin, volume, diameter, height and regeneration system of the first resin,
  // and 5 to 9 the same for the second. For two resins in one vessel, 10 is the nozzle plate, 11
  // the shared diameter and 12 the shared system.
  std::string Cell(int i) { return sheet.Label3(i).Caption(); }
};

// The formatting rules that the sheet tests below rely on, checked without any window.
TEST(SheetRules, VolumesDiametersHeightsAndSystems) {
  core::UnitSystem metric;
  core::SetUnitFactors(metric);
  core::UnitSystem us;
  us.Metric = core::FlagFalse;
  core::SetUnitFactors(us);
  const SheetFormat m(metric, core::SeparatorsFor('.'));
  const SheetFormat u(us, core::SeparatorsFor('.'));
  EXPECT_EQ(m.Volume(1.0124), "1,025");  // 1000 litres and more go up to 25
  // Below 1,000 litres the volume goes to the nearest litre: 987.6 becomes 988, not 1,000.
  EXPECT_EQ(m.Volume(0.9876), "988");
  EXPECT_EQ(m.Volume(1.230), "1,250");
  // A volume entered by the user is rounded to the litre only, never up to the next 25.
  EXPECT_EQ(m.EnteredVolume(1.0124), "1,012");
  EXPECT_EQ(m.Diameter(1.6), "1,600");
  // Worked from the exact volume, 1012.4 / 2 = 506.2. ShownHeight on the next line starts from the
  // rounded text instead, 1025 / 2 = 512.5, and so gives 513.
  EXPECT_EQ(m.Height(1.0124, 2.0), "506");
  EXPECT_EQ(m.ShownHeight("1,025", 2.0), "513");
  EXPECT_EQ(u.Volume(1012.4), "1,012");  // no rounding up in US units
  EXPECT_EQ(u.Diameter(5.25), "5.3");
  EXPECT_EQ(u.Height(35.75, 21.6), "1.7");
  // A zero area throws instead of giving an infinite height; callers have to be ready for it.
  EXPECT_THROW(m.Height(1.0, 0), core::CalcError);
  const std::pair<int, const char*> systems[] = {{1, "Strativ"},    {7, "U.F.D"},       {2, "Packed Bed"},
                                                 {3, "Air Block"},  {4, "Water Block"}, {5, "Co-Current"},
                                                 {6, "Co-Current"}, {0, "Co-Current"},  {25, "Co-Current"}};
  // Codes without a text of their own, such as 0 and 25, fall back to co-current.
  for (const auto& [code, text] : systems) EXPECT_EQ(RegenSystemText(code, false), text) << code;
  // The flag selects a second spelling with a small b, which the sheet of a given WBA uses.
  EXPECT_EQ(RegenSystemText(core::regen::AirBlock, true), "Air block");
  EXPECT_EQ(RegenSystemText(core::regen::WaterBlock, true), "Water block");
}

// WAC and SAC share one vessel here, so diameter, plate and system appear once, in cells 10 to 12.
// Layout 5 has the nozzle plate and layout 4 has not.
TEST_F(Sheets, LayeredCationVesselInBothUnitSystems) {
  struct Case {
    bool Metric;
    int Process;
    bool HydrogenForm;
    int Layout;
    double Wac, Sac, Diameter, Area;
    // Expected captions. The WAC height comes from the exact volume: 1.0124 m3 on 2 m2 gives 506,
    // although the volume beside it is shown as 1,025.
    const char *WacVolume, *WacHeight, *DiameterText, *Plate, *Unit;
  };
  const Case cases[] = {
      {true, 1, false, 4, 1.0124, 1.5, 1.6, 2.0, "1,025", "506", "1,600", "No", "liters"},
      {true, 1, false, 5, 0.9876, 1.5, 1.6, 2.0, "988", "494", "1,600", "Yes", "liters"},
      {true, 5, true, 4, 0.9876, 1.5, 1.2, 1.0, "988", "988", "1,200", "No", "liters"},
      {false, 1, true, 4, 35.75, 50, 5.25, 21.6, "36", "1.7", "5.3", "No", "ft3"},
  };
  for (const Case& c : cases) {
    Metric(c.Metric);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    state.PlantConfig.CationLayout = static_cast<std::int16_t>(c.Layout);
    state.PlantConfig.CationHForm = core::ToFlag(c.HydrogenForm);
    state.PlantConfig.CationRegenSys = 1;
    stores.WriteRegenValue(R::WacResinVolume, c.Wac);
    stores.WriteRegenValue(R::SacResinVolume, c.Sac);
    // Process 5 sizes the shared vessel in the WAC record, the others in the train record.
    records.WacDesign.VesselDiameter = c.Process == 5 ? c.Diameter : 9;
    // The record that should not be read gets 9, which would show up at once in the diameter and
    // the heights.
    records.WacDesign.VesselArea = c.Process == 5 ? c.Area : 9;
    records.CationTrainDesign.CommonVesselDiameter = c.Process == 5 ? 9 : c.Diameter;
    records.CationTrainDesign.CommonVesselArea = c.Process == 5 ? 9 : c.Area;
    // Read before the sheet opens, for the comparison at the end of the case.
    const double storedSwelling = model::SwellinG(slots.Sac);
    Open(1);
    ASSERT_TRUE(sheet.IsShown());
    EXPECT_EQ(sheet.Caption(), "LBC vessel");
    EXPECT_EQ(Cell(1), c.WacVolume);
    EXPECT_EQ(Cell(3), c.WacHeight);
    EXPECT_EQ(Cell(11), c.DiameterText);
    EXPECT_EQ(Cell(10), c.Plate);
    EXPECT_EQ(Cell(12), "Strativ");
    EXPECT_EQ(sheet.Label2(0).Caption(), c.Unit);
    EXPECT_EQ(sheet.Label2(1).Caption(), c.Metric ? "mm" : "feet");
    // The diameter of the single column is hidden, as the shared one in cell 11 replaces it.
    EXPECT_FALSE(sheet.Label3(2).Visible());
    EXPECT_EQ(sheet.Label3(1).ForeColor(), ui::Rgb(255, 0, 0));
    // The swelling enters the SAC column outside process 5, and only for the hydrogen form.
    const double s = c.Process != 5 && c.HydrogenForm ? model::Swelling(slots.Sac) : 1.0;
    const SheetFormat f(state.UnitSystem, core::SeparatorsFor('.'));
    // The swelling is applied before the rounding, and the height below uses the swollen volume
    // too.
    EXPECT_EQ(Cell(6), f.Volume(c.Sac * s));
    EXPECT_EQ(Cell(8), f.Height(c.Sac * s, c.Area));
    // The model's stored swelling is left as the design left it.
    EXPECT_EQ(model::SwellinG(slots.Sac), storedSwelling);
  }
}

// Which setting the text comes from: a given WBA reads WbaRegenSys, a layered bed reads
// AnionRegenSys, and a new WBA ignores the 2 in AnionRegenSys.
TEST_F(Sheets, RegenerationSystemTextsOfWbaAndLayeredAnionSheets) {
  struct Case {
    int DesignType, Anion, AnionSys, WbaSys;
    const char* Text;
  };
  const Case cases[] = {
      {1, 1, 2, 0, "Co-Current"},  // a new WBA always reads co-current
      {3, 1, 2, 3, "Air block"},
      {1, 4, 3, 0, "Air Block"},
  };
  for (const Case& c : cases) {
    state.RunState.DesignType = static_cast<std::int16_t>(c.DesignType);
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = static_cast<std::int16_t>(c.Anion);
    state.PlantConfig.AnionRegenSys = static_cast<std::int16_t>(c.AnionSys);
    state.PlantConfig.WbaRegenSys = static_cast<std::int16_t>(c.WbaSys);
    // An area is set in each of the three places a case may take it from, because a zero area can
    // keep a sheet from being shown.
    records.WbaDesign.VesselArea = 1;
    records.AnionTrainDesign.CommonVesselArea = 1;
    stores.WriteSizeValue(Z::WbaArea, 1);
    Open(2);
    ASSERT_TRUE(sheet.IsShown()) << c.Text;
    // The WBA sheet has its system in cell 4, the layered sheet in the shared cell 12.
    EXPECT_EQ(Cell(c.Anion == 1 ? 4 : 12), c.Text);
  }
}

// Two volumes are kept apart on purpose: 1.0124 m3 as entered and 1.2 m3 in the records, each
// behind a different cell.
TEST_F(Sheets, EvaluationShowsTheEnteredSbaVolume) {
  state.RunState.DesignType = 2;
  stores.WriteSizeValue(Z::SbaResinVolume, 1.0124);
  stores.WriteSizeValue(Z::SbaDiameter, 1.4);
  stores.WriteSizeValue(Z::SbaArea, 1.5);
  records.ResinVolumesRvp.SbaVolume = 1.2;
  Open(2);
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Caption(), "SBA vessel");
  EXPECT_EQ(sheet.Label1(1).Caption(), "Resin volume as entered");
  EXPECT_EQ(sheet.Label1(3).Caption(), "Resin height");
  // The entered volume, to the litre; a designed one would go up to 1,025.
  EXPECT_EQ(Cell(1), "1,012");
  EXPECT_EQ(Cell(2), "1,400");
  // From the volume in the records: 1.2 m3 / 1.5 m2 = 800 mm. The entered 1.0124 m3 would give
  // 675.
  EXPECT_EQ(Cell(3), "800");
  EXPECT_EQ(Cell(0), core::TrimText(model::GradeResin(slots.Sba)) + " " + model::NameResin(slots.Sba));
  EXPECT_FALSE(sheet.Label1(5).Visible());
  EXPECT_EQ(sheet.Width(), 5550);
}

// The swelling counts only for the hydrogen form, and not in process 2 even when that form is set.
// Without it 1,230 litres go up to 1,250.
TEST_F(Sheets, SacColumnRoundsTheSwollenVolume) {
  struct Case {
    int Process;
    bool HydrogenForm;
    bool Swells;
  };
  const Case cases[] = {{1, false, false}, {1, true, true}, {2, true, false}};
  for (const Case& c : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    // Process 2 is set up without an anion stage.
    state.PlantConfig.AnionLayout = c.Process == 2 ? 0 : 2;
    state.PlantConfig.CationHForm = core::ToFlag(c.HydrogenForm);
    stores.WriteRegenValue(R::SacResinVolume, 1.230);
    records.SacDesign.VesselDiameter = 1.2;
    records.SacDesign.VesselArea = 1.0;
    records.SoftSacDesign.VesselDiameter = 1.4;
    records.SoftSacDesign.VesselArea = 1.0;
    Open(1);
    ASSERT_TRUE(sheet.IsShown());
    const SheetFormat f(state.UnitSystem, core::SeparatorsFor('.'));
    const double s = c.Swells ? model::Swelling(slots.Sac) : 1.0;
    EXPECT_EQ(Cell(1), c.Swells ? f.Volume(1.230 * s) : "1,250");
    // The two design records have different diameters, so this tells which one was read: the
    // softening record for process 2, the SAC record otherwise.
    EXPECT_EQ(Cell(2), c.Process == 2 ? "1,400" : "1,200");
  }
}

// A bed in place, entered 1.2 m (4 ft) high on 1 m2 (10 ft2): the sheet shows the height entered,
// whichever the form the resin was delivered in; the installed volume is in the Na form.
TEST_F(Sheets, GivenSacVesselShowsTheEnteredHeight) {
  struct Case {
    bool Metric;
    bool HydrogenForm;
    const char* Height;
  };
  const Case cases[] = {{true, true, "1,200"}, {true, false, "1,200"}, {false, true, "4.0"}, {false, false, "4.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Metric ? "metric" : "US") + (c.HydrogenForm ? ", H form" : ", Na form"));
    state.UnitSystem.Metric = core::ToFlag(c.Metric);
    // The factors do not follow Metric by themselves and have to be set again after each change.
    core::SetUnitFactors(state.UnitSystem);
    state.RunState.DesignType = 2;
    state.PlantConfig.CationHForm = core::ToFlag(c.HydrogenForm);
    const double area = c.Metric ? 1.0 : 10.0, entered = c.Metric ? 1.2 : 40.0;
    const double s = c.HydrogenForm ? model::Swelling(slots.Sac) : 1.0;
    stores.WriteSizeValue(Z::SacResinVolume, entered);
    stores.WriteSizeValue(Z::SacDiameter, c.Metric ? 1.128 : 3.57);
    stores.WriteSizeValue(Z::SacArea, area);
    // The records keep the volume in the Na form, so the entered one is divided by the swelling
    // here. The sheet has to multiply it back: 1.2 / s x s on 1 m2 is 1,200 mm, and 40 ft3 on 10
    // ft2 is 4.0 ft. Applying the swelling twice or not at all would spoil the H-form cases.
    records.ResinVolumesRvp.SacVolume = entered / s;
    Open(1);
    ASSERT_TRUE(sheet.IsShown());
    EXPECT_EQ(sheet.Label1(3).Caption(), "Resin height");
    EXPECT_EQ(Cell(3), c.Height);
  }
}

// Two SAC vessels with an SBA between them, at positions 1, 3 and 2. All three take their text
// from CationRegenSys.
TEST_F(Sheets, CondensateSacVesselsAndTheirRegenerationTexts) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 0;
  state.PlantConfig.PolishLayout = 8;
  design::PolishDesign& pd = records.PolishDesign;
  // Each vessel has its own diameter, so a sheet that reads the wrong one is noticed.
  pd.LeadSacVolume = 2, pd.LeadSacDiameter = 1.5, pd.LeadSacArea = 2;
  pd.TrailSacVolume = 1, pd.TrailSacDiameter = 1.0, pd.TrailSacArea = 1;
  pd.SepSbaVolume = 1, pd.SepSbaDiameter = 1.1, pd.SepSbaArea = 1;
  const std::pair<int, const char*> systems[] = {{30, "External"}, {21, "In-situ"}, {22, "Co-Current"}};
  for (const auto& [system, text] : systems) {
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(system);
    Open(1);
    ASSERT_TRUE(sheet.IsShown());
    EXPECT_EQ(Cell(2), "1,500");  // the lead vessel
    EXPECT_EQ(Cell(4), text);
    // Clicked on the overview already open, so the new sheet replaces the one shown.
    overview.ImgVessel(3).UserClick();  // the SAC behind the SBA: the trailing vessel
    EXPECT_EQ(Cell(2), "1,000");
    EXPECT_EQ(Cell(3), "1,000");
    overview.ImgVessel(2).UserClick();
    EXPECT_EQ(sheet.Caption(), "SBA vessel");
    EXPECT_EQ(Cell(4), text);
  }
}

// Every case reads the same sizes; only the regeneration text and the position of the bed change
// with process and layout.
TEST_F(Sheets, MixedBedRegenerationTexts) {
  state.RunState.ProcessCode = 6;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 0;
  Model(slots.Polishing, "MBGelOrv10");
  records.PolishDesign.VesselDiameter = 1.8;
  records.PolishDesign.SacLayerHeight = 0.5;
  records.PolishDesign.SbaLayerHeight = 0.9;
  // These would show 1,000 if the sheet took them; the volume cell is expected to read 800, from
  // the regeneration store.
  records.PolishDesign.LeadSacArea = 1;
  records.PolishDesign.LeadSacVolume = 1;
  stores.WriteRegenValue(R::PolishSacVolume, 0.8);
  stores.WriteRegenValue(R::PolishSbaVolume, 1.6);
  struct Case {
    int Process, Polish, System, Slot;
    bool Ready;
    int Resin;
    const char* Text;
  };
  const Case cases[] = {
      {6, 7, 30, 2, false, 0, "External"},       {6, 7, 21, 2, false, 0, "In situ"}, {1, 1, 1, 3, false, 0, "In situ"},
      {1, 6, 1, 3, false, 0, "In situ"},  // a mixed bed behind a lone WBA opens the mixed-bed sheet
      {1, 1, 1, 3, true, 12, "No regeneration"},
  };
  for (const Case& c : cases) {
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    // Process 6 has no cation or anion stage ahead of the bed, which puts it at position 2 instead
    // of 3.
    state.PlantConfig.CationLayout = c.Process == 6 ? 0 : 2;
    state.PlantConfig.AnionLayout = c.Process == 6 ? 0 : (c.Polish == 6 ? 1 : 2);
    state.PlantConfig.PolishLayout = static_cast<std::int16_t>(c.Polish);
    state.PlantConfig.CationRegenSys = static_cast<std::int16_t>(c.System);
    // A ready-to-use bed reads "No regeneration" whatever the regeneration system is set to; the
    // last case still has system 1.
    state.PlantConfig.ReadyToUse = core::ToFlag(c.Ready);
    state.PlantConfig.PolisherResin = static_cast<std::int16_t>(c.Resin);
    Open(c.Slot);
    ASSERT_TRUE(sheet.IsShown()) << c.Text;
    EXPECT_EQ(sheet.Caption(), "Polishing stage");
    EXPECT_EQ(Cell(12), c.Text);
    EXPECT_EQ(Cell(11), "1,800");
    // The layer heights come straight from the design, 0.5 and 0.9 m, and are not worked out from
    // volume and area.
    EXPECT_EQ(Cell(3), "500");
    EXPECT_EQ(Cell(8), "900");
    EXPECT_EQ(Cell(1), "800");
  }
}

TEST_F(Sheets, ReadyToUseBedRoundsTheAnionPartFirst) {
  Model(slots.Polishing, "MBOrvMZ");
  state.PlantConfig.PolishLayout = 1;
  state.PlantConfig.ReadyToUse = core::FlagTrue;
  state.PlantConfig.PolisherResin = core::polisher_resin::ReadyMixed2;
  // 1,080 litres of anion and 630 of cation resin after swelling.
  stores.WriteRegenValue(R::PolishSbaVolume, 1.080);
  stores.WriteRegenValue(R::PolishSacVolume, 0.630);
  // As gives a null pointer when the slot holds another kind of model, so this has to stop the
  // test before the pointer is used below.
  ASSERT_NE(slots.Polishing.As<resins::ReadyMixedBedResinModel>(), nullptr);
  // A swelling of 1 leaves the two volumes as written, so the rounding alone decides the result.
  slots.Polishing.As<resins::ReadyMixedBedResinModel>()->SwellingSAC = 1;
  slots.Polishing.As<resins::ReadyMixedBedResinModel>()->SwellingSBA = 1;
  records.PolishDesign.VesselDiameter = 1.4;
  records.PolishDesign.VesselArea = 1.75;
  Open(3);
  ASSERT_TRUE(sheet.IsShown());
  // The anion part goes up to 1,100 first; with the cation resin that makes 1,730 or more, and so
  // 1,750. Rounding the plain sum of 1,710 would give 1,725.
  EXPECT_EQ(Cell(1), "1,750");
  // From the volume shown: 1,750 litres on 1.75 m2. The exact 1,710 litres would give 977 mm.
  EXPECT_EQ(Cell(3), "1,000");
  EXPECT_EQ(Cell(4), "No regen.");
  EXPECT_EQ(Cell(0), "Orvane MZ");
}

// The pop-up paints its page of the book: the cells read by name are the captions shown, and a
// closed pop-up reads as a fresh sheet.
TEST_F(Sheets, SheetNamesWhatThePopupShows) {
  Metric(false);
  state.PlantConfig.CationLayout = 5;
  state.PlantConfig.CationHForm = core::FlagTrue;
  state.PlantConfig.CationRegenSys = 1;
  stores.WriteRegenValue(R::WacResinVolume, 35.75);
  stores.WriteRegenValue(R::SacResinVolume, 50);
  records.CationTrainDesign.CommonVesselDiameter = 5.25;
  records.CationTrainDesign.CommonVesselArea = 21.6;
  Open(1);
  ASSERT_TRUE(sheet.IsShown());
  // Read s only before the click that closes the pop-up, since closing resets its page in the
  // book.
  const VesselPopupSheet& s = ShownResults(book).VesselPopup();
  EXPECT_EQ(sheet.Sheet(), s);
  EXPECT_EQ(s.Caption, "LBC vessel");
  EXPECT_EQ(s.First.Volume, "36");
  EXPECT_EQ(s.First.Height, "1.7");
  EXPECT_EQ(s.SharedDiameter, "5.3");
  EXPECT_EQ(s.NozzlePlate, "Yes");
  EXPECT_EQ(s.SharedRegenSystem, "Strativ");
  EXPECT_EQ(s.VolumeUnit, "ft3");
  EXPECT_EQ(s.HeightUnit, "feet");
  // Listed in the order of the cell numbers, as the loop below pairs entry i with Cell(i); a new
  // field has to go in at its own number.
  const std::string* cells[] = {&s.First.Resin,       &s.First.Volume,       &s.First.Diameter, &s.First.Height,
                                &s.First.RegenSystem, &s.Second.Resin,       &s.Second.Volume,  &s.Second.Diameter,
                                &s.Second.Height,     &s.Second.RegenSystem, &s.NozzlePlate,    &s.SharedDiameter,
                                &s.SharedRegenSystem};
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(*cells[i], Cell(i)) << "cell " << i;
  EXPECT_EQ(sheet.Caption(), s.Caption);
  EXPECT_EQ(sheet.Label2(0).Caption(), s.VolumeUnit);
  EXPECT_EQ(sheet.Label2(2).Caption(), s.HeightUnit);
  EXPECT_EQ(sheet.Label1(1).Caption(), s.VolumeCaption);
  sheet.On().Click();
  // Closing clears the page as well as the window, so nothing of the old vessel is left in the
  // book.
  EXPECT_EQ(sheet.Sheet(), VesselPopupSheet{});
  EXPECT_EQ(ShownResults(book).VesselPopup(), VesselPopupSheet{});

  // The degasifier rows in US units.
  state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
  state.PlantConfig.CationLayout = 2;
  // In US units 2.92 corresponds to 1 meq/l, which is where the 1 in the sum below comes from. The
  // free CO2 of 6 is added without conversion.
  state.FeedWater.MAlkalinity = 2.92;
  state.FeedWater.FreeCo2 = 6;
  state.PlantInput.ResidualCo2 = 5;
  records.SacDesign.VesselArea = 1;
  Open(2);
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Sheet().Caption, "Atmospheric degasifier");
  EXPECT_EQ(sheet.Sheet().InletCo2, "50");  // 1 x 44 + 6
  EXPECT_EQ(sheet.Sheet().OutletCo2, "5");
  EXPECT_EQ(sheet.Sheet().Co2Unit, "ppm");
  EXPECT_EQ(sheet.Label4(0).Caption(), "50");
  EXPECT_EQ(sheet.Label5.Caption(), "ppm");
}

// The metric counterpart: alkalinity 3 x 44 + 10 of free CO2 = 142 at the inlet, and the residual
// value of 10 at the outlet.
TEST_F(Sheets, DegasifierCarbonDioxide) {
  state.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
  state.FeedWater.MAlkalinity = 3;
  state.FeedWater.FreeCo2 = 10;
  state.PlantInput.ResidualCo2 = 10;
  records.SacDesign.VesselArea = 1;
  Open(2);
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Caption(), "Atmospheric degasifier");
  EXPECT_TRUE(sheet.Frame2.Visible());
  EXPECT_EQ(sheet.Label4(0).Caption(), "142");
  EXPECT_EQ(sheet.Label4(1).Caption(), "10");
  EXPECT_EQ(sheet.Width(), 5350);
}

TEST_F(Sheets, WacAndScavengerSheets) {
  state.PlantConfig.CationLayout = 1;
  state.PlantConfig.AnionLayout = 0;
  // The scavenger takes position 1 and moves the WAC vessel to 2.
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  Model(slots.Scavenger, "OrvN7scav");
  stores.WriteRegenValue(R::WacResinVolume, 1.0);
  records.WacDesign.VesselDiameter = 1.0;
  records.WacDesign.VesselArea = 0.8;
  Open(2);
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Caption(), "WAC vessel");
  EXPECT_EQ(Cell(4), "Co-Current");
  // 1.0 m3 / 0.8 m2 = 1,250 mm.
  EXPECT_EQ(Cell(3), "1,250");
  // Given vessels: the scavenger sheet names its resin and leaves the sizes empty.
  state.RunState.DesignType = 3;
  Open(1);
  ASSERT_TRUE(sheet.IsShown());
  EXPECT_EQ(sheet.Caption(), "Organic Scavenger vessel");
  EXPECT_EQ(Cell(0), model::GradeResin(slots.Scavenger) + " " + model::NameResin(slots.Scavenger));
  EXPECT_EQ(Cell(1), "");
  EXPECT_EQ(Cell(4), "Co-Current");
}

// A zero area has two outcomes: the SAC sheet opens with an empty height, while the SBA sheet does
// not open at all. Neither may block the clicks that follow.
TEST_F(Sheets, ClicksOpenReplaceAndCloseSheets) {
  records.SacDesign.VesselArea = 0;  // the SAC sheet cannot work out its height
  records.SbaDesign.VesselArea = 1;
  Open(1);
  EXPECT_TRUE(sheet.IsShown());  // the SAC sheet skips the height and shows the rest
  EXPECT_EQ(Cell(3), "");
  overview.ImgVessel(2).UserClick();
  EXPECT_EQ(sheet.Caption(), "SBA vessel");
  sheet.Label3(1).UserClick();  // a cell does nothing
  EXPECT_TRUE(sheet.IsShown());
  sheet.On().Click();  // the bare area closes it
  // The pop-up is unloaded, not just hidden, so the next click starts with a fresh one.
  EXPECT_FALSE(sheet.Loaded());

  // A zero area ends the SBA sheet unshown; the next click works.
  records.SbaDesign.VesselArea = 0;
  overview.ImgVessel(2).UserClick();
  EXPECT_FALSE(sheet.IsShown());
  // Restoring the area is enough, without rebuilding the overview: the sizes are read at the
  // moment of the click.
  records.SbaDesign.VesselArea = 1;
  overview.ImgVessel(2).UserClick();
  EXPECT_TRUE(sheet.IsShown());

  // Saved results shown: nothing opens and nothing closes.
  savedResults = true;
  overview.ImgVessel(1).UserClick();
  EXPECT_EQ(sheet.Caption(), "SBA vessel");
  EXPECT_TRUE(sheet.IsShown());
}

}  // namespace
}  // namespace plz::results::test
