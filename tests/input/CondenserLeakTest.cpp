/*
 * Checks the window that turns a condenser in-leakage into running hours of a condensate polisher.
 * The shared state supplies leak and plant data, a fake resin the capacity, and PolishLoads the
 * normal ion load and resin volume; CmdCalc combines them with the flows typed in the rows. Texts
 * pass through a view that the window shows and that can be read with Sheet or replaced with Put.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/CalcError.h"
#include "core/Msg.h"
#include "design/FakeModels.h"
#include "input/SpecialFixture.h"

namespace plz::input {
namespace {

// A [SAC]-[SBA]-[SAC] condensate polisher: the lead SAC of 2 m3 governs both sides, 1000 eq/m3
// under in-leakage; 100 m3/h of condensate with 0.01 meq/l of cations and anions.
class CondenserLeakTest : public SpecialFixture {
 protected:
  CondenserLeakTest() {
    state.RunState.ProcessCode = core::process::CondensatePolishing;
    state.RunState.DesignType = core::design_type::NewPlant;
    state.PlantConfig.PolishLayout = 8;
    state.PlantInput.NetFlow = 100;
    state.PlantInput.PolishRunMb = 1000;
    auto sac = std::make_unique<design::test::FakeSac>(resins::ResinEnv{&state, &stores, {}});
    sac->capInLeak = 1000;
    slots.Sac = design::ResinSlot(std::move(sac));
    w.PolishLoads = [](bool) { return PolishLeakLoads{0.01, 0.01, 2, 0, 0}; };
  }
  void Leak(double tds, double flow, double runLeak = 0) {
    state.PlantInput.CondenserLeakTds = tds;
    state.PlantInput.CondenserLeakFlow = flow;
    state.PlantInput.PolishRunLeak = runLeak;
  }
  Frm_ConDLeaK& w = special.CondenserLeak();
};

// Without leak data the message stands in for the window, which is not even loaded.
TEST_F(CondenserLeakTest, OpeningNeedsTheInLeakageOfTheAnalysis) {
  Leak(0, 0);
  Answer();
  w.ShowFromResults();
  EXPECT_EQ(test::MessageNumbers(backend), std::vector<int>({core::Msg::FillCondensateAnalysisItem}));
  EXPECT_FALSE(w.Loaded());
}

// 585 mg/l over 58.5 is 10.0 meq/l, and 10 x 50 = 500 ppm as CaCO3. Row 0 repeats the plant's leak
// flow and its hours from the state.
TEST_F(CondenserLeakTest, CaptionNamesTheLeakInTheUnitSystem) {
  for (const bool metric : {true, false}) {
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    Units(metric);
    Leak(585, 0.1, 12);
    w.ShowFromResults();
    EXPECT_EQ(w.Label1.Caption(), metric
                                      ? "This plant is likely to deal with an in-leakage flow of 10.0 meq/l TDS"
                                      : "This plant is likely to deal with an in-leakage flow of 500 ppm as CaCO3 TDS");
    EXPECT_EQ(w.Text1(0).Text(), "0.10");
    EXPECT_EQ(w.Label4(0).Caption(), "12");
  }
}

TEST_F(CondenserLeakTest, RowsShowTheHoursOfTheirLeakFlow) {
  // 1 m3/h of cooling water at 10 meq/l into 100 m3/h: (10 + 1) / 101 meq/l; 2000 eq / that / 100 m3/h.
  Leak(585, 0.1, 12);
  w.ShowFromResults();
  w.Text1(0).SetText("5");  // the design's own case stays in row 0
  w.Text1(1).SetText("1");
  w.Text1(2).SetText("");
  w.CmdCalc.UserClick();
  EXPECT_EQ(w.Text1(0).Text(), "0.10");
  EXPECT_EQ(w.Label4(0).Caption(), "12");
  EXPECT_EQ(w.Text1(1).Text(), "1.00");
  EXPECT_EQ(w.Label4(1).Caption(), "184");  // 2000 / (11 / 101) / 100 = 183.6
  // An empty flow counts as zero: it is written back as 0.00 and gets no hours.
  EXPECT_EQ(w.Text1(2).Text(), "0.00");
  EXPECT_EQ(w.Label4(2).Caption(), "");
}

TEST_F(CondenserLeakTest, AverageTdsIsConvertedFromItsUnitInUsUnits) {
  // 5 ppm as CaCO3 is 0.1 meq/l: in US units the loads are grains per gallon (2.92 per meq/l).
  Units(false);
  // The flow of 99999 goes with an average TDS, so Frame1 is shown and the TDS adds directly to
  // the normal load instead of being diluted by the flow.
  Leak(5, 99999, 0);
  w.PolishLoads = [this](bool) {
    const double grains = 0.01 * static_cast<double>(state.UnitSystem.Concentration);
    return PolishLeakLoads{grains, grains, 2, 0, 0};
  };
  w.ShowFromResults();
  EXPECT_TRUE(w.Frame1.Visible());
  w.Text1(1).SetText("1");
  w.CmdCalc.UserClick();
  const double load = (0.01 + 0.1) * static_cast<double>(state.UnitSystem.Concentration);
  // With 2.92 grains per meq/l the load is 0.11 x 2.92 = 0.3212, and 1000 x 2 / 0.3212 / 6000 is
  // about 1.04 hours, shown as 1.0; from 10 hours on the decimal is dropped.
  const double hours = 1000 * 2 / load / (60 * 100);
  EXPECT_EQ(w.Label4(1).Caption(), core::Format(hours, hours < 10 ? "0.0" : "#,##0", core::NumberSeparators{}));
}

TEST_F(CondenserLeakTest, TheWindowShowsItsViewAndKeepsTheTypedFlowsInIt) {
  Leak(585, 0.1, 12);
  w.ShowFromResults();
  EXPECT_EQ(w.Sheet().Flow[0], "0.10");
  EXPECT_EQ(w.Sheet().Capacity[0], "12");
  EXPECT_EQ(w.Sheet().AverageTds, "585");
  EXPECT_EQ(w.Sheet().AverageCapacity, "12");
  EXPECT_EQ(w.Label6(0).Caption(), "585");
  // Typing reaches the view at once and unformatted, as 1; CmdCalc then rewrites it as 1.00 and
  // fills in the hours.
  w.Text1(1).UserType("1");
  EXPECT_EQ(w.Sheet().Flow[1], "1") << "typed into the view";
  w.CmdCalc.UserClick();
  EXPECT_EQ(w.Sheet().Flow[1], "1.00");
  EXPECT_EQ(w.Sheet().Capacity[1], "184");
  EXPECT_EQ(w.Sheet().Flow[2], "0.00");

  // A view put from outside (a reopened project) is what the window shows.
  CondenserLeakView saved;
  saved.Flow = {"", "2.50", "7"};
  saved.Capacity = {"5", "", "90"};
  // Put replaces the whole view, so the average TDS shown until now becomes empty too.
  w.Put(saved);
  EXPECT_EQ(w.Sheet(), saved);
  EXPECT_EQ(w.Text1(1).Text(), "2.50");
  EXPECT_EQ(w.Label4(2).Caption(), "90");
  EXPECT_EQ(w.Label6(0).Caption(), "");

  state.RunState.ProgramUnload = core::FlagTrue;
  w.Unload();
  state.RunState.ProgramUnload = core::FlagFalse;
  EXPECT_EQ(w.Sheet(), CondenserLeakView{});
  // Unloading has emptied the view, and Put on an unloaded window loads it without showing it.
  w.Put(saved);
  EXPECT_TRUE(w.Loaded());
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(w.Text1(2).Text(), "7");
}

TEST_F(CondenserLeakTest, InvalidFlowStopsCalc) {
  Leak(585, 0.1, 0);
  w.ShowFromResults();
  w.Text1(1).SetText("1,5");
  Answer();
  w.CmdCalc.UserClick();
  EXPECT_EQ(test::MessageNumbers(backend), std::vector<int>({core::Msg::InvalidNumber}));
  EXPECT_EQ(w.Label4(1).Caption(), "");
}

}  // namespace
}  // namespace plz::input
