#include "ToolsFixture.h"
#include "tools/vessel/Frm_CalcAid.h"

namespace plz::tools {
namespace {

// The plant capacity window's net flow as the calculator reads it, without loading the window.
struct PlantFlow : shell::PlantReading {
  std::string LoadedNetFlowText() const override { return Flow; }
  std::string Flow;
};

class VesselCalculatorTest : public ToolsFixture {
 protected:
  Frm_CalcAid& f = tools.VesselCalculator();

  void Open() { tools.ShowVesselCalculator(); }
  void Type(int box, const std::string& text) { f.Text1(box).UserType(text); }
  void Calc() { f.Command2.UserClick(); }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> v;
    for (int i : {0, 1, 2, 3, 5}) v.push_back(f.Text1(i).Text());
    v.push_back(f.Label4.Caption());
    return v;
  }
  void ExpectInvalidNumberMessage() {
    backend.AnswerMessageBox(ui::mb::OK, "Please fill in the boxes with a valid number");
  }
};

using Figures = std::vector<std::string>;  // diameter, area, height, volume, flow, velocity

TEST_F(VesselCalculatorTest, LayoutInMetricUnits) {
  Open();
  EXPECT_EQ(f.Caption(), "Plenzo tool");
  EXPECT_EQ(f.ScaleWidth(), 3735);
  EXPECT_EQ(f.ScaleHeight(), 3975);
  EXPECT_EQ(f.Label1.Caption(), "Enter  either  the diameter or the area and the height or the volume");
  EXPECT_FALSE(f.Text1.Exists(4));
  const char* const names[] = {"Diameter", "Area", "Resin height", "Resin volume", "Flow velocity", "Flow rate"};
  const char* const units[] = {"mm", "m²", "mm", "liters", "m/h", "m3/h"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f.Label2(i).Caption(), names[i]);
    EXPECT_EQ(f.Label3(i).Caption(), units[i]);
  }
  EXPECT_EQ(f.Text1(0).BackColor(), ui::Rgb(0, 255, 255));
  EXPECT_EQ(f.Text1(3).BackColor(), ui::Rgb(0, 255, 0));
  EXPECT_EQ(f.Text1(5).BackColor(), ui::Rgb(255, 255, 0));
  EXPECT_EQ(f.Text1(5).Top(), 2400);
  EXPECT_EQ(f.Label4.Top(), 2800);
  EXPECT_EQ(f.Command1.Caption(), "Clear");
  EXPECT_EQ(f.Command2.Caption(), "Calc");
}

TEST_F(VesselCalculatorTest, MetricWorkedExample) {
  Open();
  Type(0, "1000");
  Type(2, "1500");
  Type(5, "25");
  Calc();
  EXPECT_EQ(Boxes(), (Figures{"1000", "0.79", "1500", "1,185", "25", "31.6"}));
}

// The volume and the velocity come from the area as its box shows it (1.77 m2, not 1.767), the
// volume grouped with the thousands separator of the program's decimal separator.
TEST_F(VesselCalculatorTest, FiguresFromTheShownAreaWithThousandsGrouped) {
  const std::pair<char, Figures> cases[] = {
      {'.', {"1500", "1.77", "2000", "3,540", "50", "28.2"}},
      {',', {"1500", "1,77", "2000", "3.540", "50", "28,2"}},
  };
  for (const auto& [decimal, shown] : cases) {
    SCOPED_TRACE(decimal);
    state.RunState.DecimalSeparator = decimal;
    Open();
    Type(0, "1500");
    Type(2, "2000");
    Type(5, "50");
    Calc();
    EXPECT_EQ(Boxes(), shown);
  }
  state.RunState.DecimalSeparator = '.';
}

TEST_F(VesselCalculatorTest, UsWorkedExampleWithTheFactorsOfTheUnitSystem) {
  state.UnitSystem.Metric = core::FlagFalse;  // the factors are set again when the window loads
  Open();
  EXPECT_EQ(f.Label3(0).Caption(), "feet");
  EXPECT_EQ(f.Label3(1).Caption(), "ft²");
  EXPECT_EQ(f.Label3(2).Caption(), "feet");
  EXPECT_EQ(f.Label3(3).Caption(), "ft3");
  EXPECT_EQ(f.Label3(4).Caption(), "gpm/ft²");
  EXPECT_EQ(f.Label3(5).Caption(), "gpm");
  Type(0, "3");
  Type(2, "6");
  Type(5, "200");
  Calc();
  EXPECT_EQ(Boxes(), (Figures{"3", "7.07", "6", "42.4", "200", "28.3"}));

  // From the area: the diameter in feet with one decimal.
  f.Command1.UserClick();
  Type(1, "7.07");
  Calc();
  EXPECT_EQ(f.Text1(0).Text(), "3.0");
}

TEST_F(VesselCalculatorTest, FiguresFromTheBoxesAsShown) {
  const struct {
    Figures Typed;  // diameter, area, height, volume, flow
    Figures First;
    Figures Second;  // after a second Calc
  } cases[] = {
      // The diameter wins over a typed area.
      {{"1000", "5", "", "", ""}, {"1000", "0.79", "", "", "", "0.0"}, {"1000", "0.79", "", "", "", "0.0"}},
      // From the area; the next pass recomputes the area from the rounded diameter.
      {{"", "2", "", "", ""}, {"1,596", "2", "", "", "", "0.0"}, {"1,596", "2.00", "", "", "", "0.0"}},
      // The height from the volume; the next pass the volume from the rounded height.
      {{"1200", "", "", "1000", "30"},
       {"1200", "1.13", "885", "1000", "30", "26.5"},
       {"1200", "1.13", "885", "1,000", "30", "26.5"}},
      // The height wins over a typed volume.
      {{"1000", "", "2000", "5", ""},
       {"1000", "0.79", "2000", "1,580", "", "0.0"},
       {"1000", "0.79", "2000", "1,580", "", "0.0"}},
      // A zero area: the height and the velocity stay as they were.
      {{"", "0", "", "1000", "25"}, {"0", "0", "", "1000", "25", "9.9"}, {"0", "0.00", "", "1000", "25", "9.9"}},
      // A negative area: no diameter.
      {{"", "-2", "", "", "25"}, {"", "-2", "", "", "25", "-12.5"}, {"", "-2", "", "", "25", "-12.5"}},
      // Nothing typed: nothing changes.
      {{"", "", "", "", ""}, {"", "", "", "", "", "9.9"}, {"", "", "", "", "", "9.9"}},
  };
  for (const auto& c : cases) {
    Open();
    f.Label4.SetCaption("9.9");
    const int boxes[] = {0, 1, 2, 3, 5};
    for (int k = 0; k < 5; ++k) f.Text1(boxes[k]).SetText(c.Typed[static_cast<std::size_t>(k)]);
    f.RecalculateVessel();
    EXPECT_EQ(Boxes(), c.First) << testing::PrintToString(c.Typed);
    f.RecalculateVessel();
    EXPECT_EQ(Boxes(), c.Second) << testing::PrintToString(c.Typed);
  }
}

// A step that cannot be calculated is skipped and recorded in the skip log with the calculator's
// place; the steps before it are done.
TEST_F(VesselCalculatorTest, AStepThatCannotBeCalculatedIsRecorded) {
  Open();
  f.Label4.SetCaption("9.9");
  f.Text1(1).SetText("0");
  f.Text1(3).SetText("1000");
  f.Text1(5).SetText("25");
  f.RecalculateVessel();
  EXPECT_EQ(f.Text1(0).Text(), "0");
  EXPECT_EQ(f.Label4.Caption(), "9.9");
  ASSERT_EQ(ui.Skips().Count(), 2u);  // the height from the volume, the velocity
  for (const core::SkippedStep& step : ui.Skips().Skipped()) {
    EXPECT_EQ(step.Kind, core::SkipKind::Calculation);
    EXPECT_NE(step.Where.find("src/tools/vessel/Frm_CalcAid.cpp"), std::string::npos) << step.Where;
  }
}

TEST_F(VesselCalculatorTest, LeavingABoxCalculates) {
  Open();
  Type(0, "1000");
  EXPECT_EQ(f.Text1(1).Text(), "");
  Type(2, "1500");  // the diameter box is left
  EXPECT_EQ(f.Text1(1).Text(), "0.79");
  f.UserTab();  // the height box is left
  EXPECT_EQ(f.Text1(3).Text(), "1,185");
}

TEST_F(VesselCalculatorTest, NotANumberIsRejectedAndTakesTheFocus) {
  Open();
  Type(1, "2");
  Type(0, "abc");
  ExpectInvalidNumberMessage();
  Type(2, "1500");  // leaving the diameter box
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(f.ActiveControl(), &f.Text1(0));
  EXPECT_EQ(f.Text1(0).SelStart(), 0);
  EXPECT_EQ(f.Text1(0).SelLength(), 3);
  EXPECT_EQ(Boxes(), (Figures{"abc", "2", "", "", "", "0.0"}));

  // Calc with the focus in the rejected box: one message, nothing computed.
  ExpectInvalidNumberMessage();
  Calc();
  EXPECT_EQ(backend.MessageBoxes().size(), 2u);
  EXPECT_EQ(f.ActiveControl(), &f.Text1(0));
  EXPECT_EQ(Boxes(), (Figures{"abc", "2", "", "", "", "0.0"}));
}

TEST_F(VesselCalculatorTest, TheFirstRejectedBoxGetsTheFocus) {
  Open();
  Type(3, "100");
  f.Text1(1).SetText("x1");
  f.Text1(2).SetText("y");
  ExpectInvalidNumberMessage();
  Type(5, "20");  // leaving the volume box
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(f.ActiveControl(), &f.Text1(1));
  EXPECT_EQ(f.Text1(1).SelLength(), 2);
  EXPECT_EQ(f.Text1(5).Text(), "");

  // A flow rate that is no number reads as 0.
  f.Text1(1).SetText("0.5");
  f.Text1(2).SetText("");
  f.Text1(5).SetText("fast");
  f.Text1(0).SetText("800");
  Calc();
  EXPECT_EQ(Boxes(), (Figures{"800", "0.50", "200", "100", "fast", "0.0"}));
}

TEST_F(VesselCalculatorTest, ClearEmptiesTheVesselFigures) {
  Open();
  Type(0, "1000");
  Type(2, "1500");
  Type(5, "25");
  Calc();
  f.Command1.UserClick();
  EXPECT_EQ(Boxes(), (Figures{"", "", "", "", "25", "31.6"}));
  EXPECT_EQ(f.ActiveControl(), &f.Text1(0));
}

TEST_F(VesselCalculatorTest, ClickSelectsTheWholeText) {
  Open();
  Type(2, "1500");
  f.Text1(2).SetSelStart(2);
  f.Text1(2).SetSelLength(0);
  f.Text1(2).UserClick();
  EXPECT_EQ(f.Text1(2).SelStart(), 0);
  EXPECT_EQ(f.Text1(2).SelLength(), 4);
}

TEST_F(VesselCalculatorTest, FlowRateFromTheDesignOrThePlantWindow) {
  Open();
  EXPECT_EQ(f.Text1(5).Text(), "");  // no plant window

  // The plant window's text as it stands, not the number written anew.
  PlantFlow plant;
  f.Plant = &plant;
  for (const char* typed : {"42.5", "25.50", "0", "1,250", ""}) {
    plant.Flow = typed;
    Open();
    EXPECT_EQ(f.Text1(5).Text(), typed);
  }

  state.FeedWater.Name = "Well 3";
  state.PlantInput.NetFlow = 120.25;
  plant.Flow = "42.5";
  Open();
  EXPECT_EQ(f.Text1(5).Text(), "120.25");
  f.Plant = nullptr;
}

TEST_F(VesselCalculatorTest, OpensAfresh) {
  state.FeedWater.Name = "Well 3";
  state.PlantInput.NetFlow = 80;
  Open();
  Type(0, "1000");
  Type(5, "10");
  Calc();
  Open();
  EXPECT_EQ(Boxes(), (Figures{"", "", "", "", "80", ""}));
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(f.IsModal());
}

TEST_F(VesselCalculatorTest, ClosingClosesTheToolsWindow) {
  Frm_ToolKit& toolKit = tools.ToolKit();
  tools.ShowToolKit();
  Open();
  f.UserClose();
  EXPECT_FALSE(toolKit.Loaded());
  EXPECT_FALSE(f.Loaded());

  // Nothing to close when it is not open.
  Open();
  f.UserClose();
  EXPECT_FALSE(toolKit.Loaded());
}

TEST_F(VesselCalculatorTest, DecimalCommaOfTheProgram) {
  state.RunState.DecimalSeparator = ',';
  Open();
  Type(0, "1000");
  Type(5, "12,5");
  Calc();
  EXPECT_EQ(Boxes(), (Figures{"1000", "0,79", "", "", "12,5", "15,8"}));
  Type(3, "2000");
  Calc();
  EXPECT_EQ(f.Text1(2).Text(), "2.532");
}

}  // namespace
}  // namespace plz::tools
