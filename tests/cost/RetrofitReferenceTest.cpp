/*
 * Drives the window that takes the figures of an existing plant, through its boxes, options and
 * buttons, and checks what it refuses, converts and hands on. A test fills in a valid plant,
 * changes a few boxes, queues the answer to an expected message and then clicks Ok or moves the
 * focus. The cost comparison is replaced by a recorder, so a test can tell whether Ok went through
 * without running one. The window stays loaded after Ok, so its options and labels outlast a case
 * until it is unloaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CostFixture.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "cost/Frm_InFoExist.h"

namespace plz::cost {
namespace {

class RetrofitReferenceTest : public CostFixture {
 protected:
  RetrofitReferenceTest() {
    // Stands in for the real comparison; Ran looks for this entry at the end of calls, so loops
    // clear calls before each case.
    w.RunCostComparison = [this] { calls.push_back("comparison"); };
    services.OnMenuEnabled = [this](std::string_view name, bool enabled) {
      if (name == "Mnu_DelProject") deleteEnabled = enabled;
    };
  }
  void SetMetric(bool metric) {
    state.UnitSystem.Metric = core::ToFlag(metric);
    core::SetUnitFactors(state.UnitSystem);
  }
  // A plant that passes every check of Ok.
  void FillValid() {
    w.Show();
    // The focus starts in the first box, away from the concentrations that check themselves
    // when they are left.
    for (int i = 14; i < 18; ++i) w.Text1(i).SetText("");
    w.Text1(0).SetFocus();
    // Boxes 4 and 5 hold the acid and NaOH mass, 10 to 13 the resin volumes, 14 and 15 the
    // solution volumes, 16 and 17 their concentrations. Options are not touched here, so a case
    // that changes one has to allow for it afterwards.
    const char* boxes[14] = {"2", "2", "100", "2000", "300", "150", "20", "10", "30", "4", "0", "3000", "", "2000"};
    for (int i = 0; i < 14; ++i) w.Text1(i).SetText(boxes[i]);
  }
  // Index of the Text1 box with the focus, or -1 when another control or none has it.
  int Focused() const {
    const ui::Control* c = w.ActiveControl();
    return c != nullptr && c->Name() == "Text1" ? c->Index() : -1;
  }
  bool Ran() const { return !calls.empty() && calls.back() == "comparison"; }

  Frm_InFoExist& w = windows.RetrofitReference();
  bool deleteEnabled = false;
};

struct OkCase {
  const char* what;
  std::function<void(Frm_InFoExist&)> change;
  const char* message;  // a part of the message's text; none: Ok goes on to the comparison
  // The box that must have the focus after a refusal; not looked at when message is null.
  int focus;
};

TEST_F(RetrofitReferenceTest, OkChecksStopAtTheBoxConcerned) {
  auto set = [](std::vector<std::pair<int, const char*>> boxes) {
    // The boxes are captured by value because the change runs long after the argument of set is
    // gone.
    return [boxes](Frm_InFoExist& f) {
      for (const auto& [i, text] : boxes) f.Text1(i).SetText(text);
    };
  };
  const char* invalid = "valid number";
  const char* fill = "fill in the boxes";
  const char* limits = "outside of the limits";
  // A comma passes as a thousands separator in "2,000" but not in "1,5". The limits on a
  // concentration depend on the acid and on whether a solution volume is given: 41 % is refused
  // for HCl and taken for H2SO4, and 100 % NaOH is taken as long as box 15 is empty. The H2SO4
  // case picks its option before it fills the boxes, since a change of acid empties 14 and 16.
  const OkCase cases[] = {
      {"valid plant", set({}), nullptr, -1},
      {"comma in a short text", set({{2, "1,5"}}), invalid, 2},
      {"thousands separator in a long text", set({{3, "2,000"}}), nullptr, -1},
      {"letters", set({{9, "4h"}}), invalid, 9},
      {"NaOH beyond any plant", set({{5, "1e308"}}), invalid, 5},
      {"service water below any plant", set({{6, "-1e308"}}), invalid, 6},
      {"lines next to nothing", set({{0, "1e-320"}}), invalid, 0},
      {"negative resin volume", set({{12, "-5"}}), fill, 12},
      {"no DI and no DC water", set({{6, "0"}, {7, ""}}), fill, 7},
      {"no SAC", set({{11, ""}}), fill, 11},
      {"no anion resin", set({{12, "0"}, {13, ""}}), fill, 13},
      {"decimal separator alone as throughput", set({{3, "."}}), fill, 3},
      {"no duration", set({{9, "0"}}), fill, 9},
      {"HCl at 41 %", set({{14, "500"}, {16, "41"}}), limits, 16},
      {"H2SO4 at 41 %",
       [](Frm_InFoExist& f) { f.Option1(1).SetValue(true), f.Text1(14).SetText("500"), f.Text1(16).SetText("41"); },
       nullptr, -1},
      {"acid at 5 %", set({{14, "500"}, {16, "5"}}), limits, 16},
      {"acid volume without concentration", set({{14, "500"}}), limits, 16},
      {"NaOH volume at 100 %", set({{15, "500"}, {17, "100"}}), limits, 17},
      {"solid NaOH at 100 %", set({{17, "100"}}), nullptr, -1},
      {"NaOH volume at 50 %", set({{15, "500"}, {17, "50"}}), nullptr, -1},
  };
  for (const OkCase& c : cases) {
    calls.clear();
    FillValid();
    c.change(w);
    // Queued before the click, because the message comes up while the click is being handled.
    if (c.message != nullptr) Answer(c.message);
    w.CmdContinue.UserClick();
    EXPECT_EQ(Ran(), c.message == nullptr) << c.what;
    if (c.message != nullptr) {
      EXPECT_TRUE(w.IsShown()) << c.what;
      EXPECT_EQ(Focused(), c.focus) << c.what;
    } else {
      EXPECT_FALSE(w.IsShown()) << c.what;
      EXPECT_EQ(windows.Evaluation().ExistingInfoGiven, core::FlagTrue) << c.what;
    }
  }
}

TEST_F(RetrofitReferenceTest, SixLinesAskWhetherToGoOn) {
  for (const int answer : {ui::mb::No, ui::mb::Yes}) {
    calls.clear();
    FillValid();
    w.Text1(1).SetText("6");
    Answer("Your input looks unusual", answer);
    w.CmdContinue.UserClick();
    EXPECT_EQ(Ran(), answer == ui::mb::Yes);
    if (answer == ui::mb::No) {
      // The focus goes to the number of lines, not to the box with the unusual 6.
      EXPECT_EQ(Focused(), 0);
    } else {
      // Six in service on two lines: the lines in service follow the lines.
      EXPECT_EQ(w.Text1(1).Text(), "2");
    }
  }
}

// A solution volume becomes the mass as 100 %: kg from litres, lbs from US gallons, on Ok and
// on leaving the concentration box alike.
struct SolutionCase {
  bool metric;
  bool caustic;
  // Matters for the acid cases alone; the caustic ones use boxes 15, 17 and 5 whatever the acid.
  bool hydrochloric;
  const char* volume;
  const char* concentration;
  const char* mass;
};

TEST_F(RetrofitReferenceTest, SolutionVolumesBecomeMassInBothUnitSystems) {
  const SolutionCase cases[] = {
      {true, false, true, "500", "30", "172"},    // 500 l x 344.7 g/l
      {true, false, false, "1000", "10", "105"},  // H2SO4 at 104.9 g/l
      {true, true, true, "800", "4,5", ""},       // no number: refused before any mass
      {true, true, true, "1000", "40", "572"},    // NaOH at 572.1 g/l
      {false, false, true, "132", "30", "380"},   // 0.5 m3 x 344.7 g/l = 172.4 kg
      {false, true, true, "100", "50", "637"},    // 0.379 m3 x 762.2 g/l = 288.7 kg
      {false, false, false, "264", "10", "231"},  // 1 m3 x 104.9 g/l
  };
  for (const SolutionCase& c : cases) {
    for (const bool onOk : {true, false}) {
      SetMetric(c.metric);
      // Unloading makes the next Show start afresh, with HCl selected and the captions of the unit
      // system just set. The flag marks the unload as the program's own and is lowered again at
      // once.
      if (w.Loaded()) {
        state.RunState.ProgramUnload = core::FlagTrue;
        w.Unload();
        state.RunState.ProgramUnload = core::FlagFalse;
      }
      calls.clear();
      FillValid();
      // Has to come before the volume and concentration, which a change of acid would empty.
      if (!c.hydrochloric) w.Option1(1).SetValue(true);
      const int volume = c.caustic ? 15 : 14, concentration = c.caustic ? 17 : 16, mass = c.caustic ? 5 : 4;
      w.Text1(volume).SetText(c.volume);
      w.Text1(concentration).SetText(c.concentration);
      const std::string what = std::string(c.metric ? "metric " : "US ") + c.volume + " at " + c.concentration +
                               (onOk ? " on Ok" : " on leaving");
      // An empty mass marks the input that is refused as no number. It is checked on Ok alone; the
      // leaving pass has nothing to compare.
      if (*c.mass == 0) {
        if (onOk) {
          Answer("valid number");
          w.CmdContinue.UserClick();
          EXPECT_FALSE(Ran()) << what;
        }
        continue;
      }
      if (onOk) {
        w.CmdContinue.UserClick();
        EXPECT_TRUE(Ran()) << what;
      } else {
        // SetText does not convert anything by itself; the box must gain the focus and lose it
        // again.
        w.Text1(concentration).SetFocus();
        w.Text1(0).SetFocus();
      }
      // FillValid put 300 and 150 into the mass boxes, so a match proves that the computed mass
      // replaced them.
      EXPECT_EQ(w.Text1(mass).Text(), c.mass) << what;
    }
  }
}

TEST_F(RetrofitReferenceTest, LeavingTheConcentrationChecksItsUpperLimit) {
  struct Case {
    int box;
    const char* concentration;
    const char* message;
  };
  const Case cases[] = {
      {16, "41", "outside of the limits"},
      {16, "5", nullptr},  // the box takes it; Ok refuses it
      {17, "100", "outside of the limits"},
      {17, "51", "outside of the limits"},
  };
  for (const Case& c : cases) {
    FillValid();
    // The solution volume is always two boxes before its concentration: 14 for 16, 15 for 17.
    w.Text1(c.box - 2).SetText("500");
    w.Text1(c.box).SetText(c.concentration);
    w.Text1(c.box).SetFocus();
    if (c.message != nullptr) Answer(c.message);
    w.Text1(0).SetFocus();
    // A refused concentration pulls the focus back to its own box, while an accepted one lets it
    // go on to box 0.
    EXPECT_EQ(Focused(), c.message != nullptr ? c.box : 0) << c.box << " at " << c.concentration;
  }
}

TEST_F(RetrofitReferenceTest, OkLeavesTheReferenceVolumesAndTheLayoutLine) {
  struct Case {
    const char* sac;
    bool sacHydrogen;
    const char* sba;
    bool sbaHydroxide;
    // Captions of Label8 for boxes 10 to 13. A typed 0 stays "0" and an empty box stays empty. A
    // SAC volume in the H form is divided by 1.08 (5400 to 5000) and an SBA volume in the OH form
    // by 1.2 (2400 to 2000); the other forms are kept as typed.
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"5400", true, "2400", true, {"0", "5000", "", "2000"}},
      {"5400", false, "2400", false, {"0", "5400", "", "2400"}},
      {"5400", false, "2400", true, {"0", "5400", "", "2000"}},  // each form by its own option
  };
  for (const Case& c : cases) {
    FillValid();
    w.Text1(11).SetText(c.sac);
    w.Text1(13).SetText(c.sba);
    w.Option3(c.sacHydrogen ? 0 : 1).SetValue(true);
    w.Option5(c.sbaHydroxide ? 0 : 1).SetValue(true);
    w.CmdContinue.UserClick();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Label8(i).Caption(), c.labels[static_cast<std::size_t>(i)]) << i;
    const RetrofitFigures f = w.Figures();
    // Box 12 is empty in FillValid, which counts as not given rather than as a volume of zero.
    EXPECT_FALSE(f.WbaVolumeGiven);
    EXPECT_DOUBLE_EQ(f.Volumes[1], std::stod(c.labels[1]));
  }
  // The ticked vessels, in list order, each as " - [name]"; leaving twice changes nothing.
  w.Show();
  // Positions 0, 2, 4 and 8 of the list are the four names in the expected line, which is written
  // when the list loses the focus.
  for (int i : {0, 2, 4, 8}) w.List1.UserSelect(i);
  w.Text1(0).SetFocus();
  w.List1.SetFocus();
  w.Text1(0).SetFocus();
  EXPECT_EQ(windows.Evaluation().ProjectLines[ExistingLineSlot], " - [WAC] - [SAC] - [Deg] - [LBA]");
}

TEST_F(RetrofitReferenceTest, OtherAcidEmptiesItsSolutionBoxesAndTheExampleFillsTheRest) {
  FillValid();
  w.Text1(14).SetText("500");
  w.Text1(16).SetText("30");
  w.Option1(1).SetValue(true);
  EXPECT_EQ(w.Text1(14).Text(), "");
  EXPECT_EQ(w.Text1(16).Text(), "");
  // The mass is still the one from FillValid: 500 at 30 % was typed but never left or confirmed,
  // so it was not converted to 172.
  EXPECT_EQ(w.Text1(4).Text(), "300");
  w.PicBulb.UserClick();
  EXPECT_EQ(w.Text1(3).Text(), "850");
  // The example replaces typed values too, 3000 here, and Ok accepts its thousands separator.
  EXPECT_EQ(w.Text1(11).Text(), "5,500");
  w.CmdContinue.UserClick();
  EXPECT_TRUE(Ran());
}

// The close box leaves the window open; Cancel ends the retrofit sequence as a cancelled file
// pick does: no comparison, the picking over, Delete Project back, the cost input unloaded.
TEST_F(RetrofitReferenceTest, CancelEndsTheSequenceAndCleansUp) {
  stores.WriteWarnFlag(core::StoWarn::CostEvaluationInfoHidden, 1);
  // The sequence starts from the cost input window instead of a plain Show, so that the picking
  // state and the loaded input window are there for Cancel to undo.
  windows.CostInput().ShowInMode(Frm_CostEco::Mode::Start);
  const char* costs[3] = {"200", "100", "400"};
  for (int i = 0; i < 3; ++i) windows.CostInput().Text1(i).SetText(costs[i]);
  windows.CostInput().Text1(5).SetText("1");
  windows.CostInput().Check1.UserClick();
  windows.CostInput().CmdContinue.UserClick();
  EXPECT_TRUE(w.IsShown());
  EXPECT_EQ(windows.Evaluation().Picking, core::FlagTrue);
  w.UserClose();
  EXPECT_TRUE(w.Loaded());
  // The run state and the evaluation each have a flag of this name. Cancel must leave the
  // evaluation's at false and may not touch this one.
  state.RunState.ExistingInfoGiven = core::FlagTrue;  // an existing-plant scan's own flag
  w.CmdCancel.UserClick();
  EXPECT_FALSE(w.Loaded());
  EXPECT_FALSE(Ran());
  EXPECT_EQ(windows.Evaluation().ExistingInfoGiven, core::FlagFalse);
  EXPECT_EQ(windows.Evaluation().Picking, core::FlagFalse);
  EXPECT_TRUE(deleteEnabled);
  EXPECT_FALSE(windows.CostInput().Loaded());
  EXPECT_EQ(state.RunState.ExistingInfoGiven, core::FlagTrue);
  // A later opening starts empty with HCl.
  w.Show();
  EXPECT_EQ(w.Text1(0).Text(), "");
  EXPECT_TRUE(w.Option1(0).Value());
}

TEST_F(RetrofitReferenceTest, UsUnitsSetTheirCaptions) {
  // Set before Show, because the captions are chosen when the window loads.
  SetMetric(false);
  w.Show();
  EXPECT_EQ(w.Label3(2).Caption(), "gpm");
  EXPECT_EQ(w.Label3(3).Caption(), "gals");
  EXPECT_EQ(w.Label3(4).Caption(), "lbs 100% or");
  EXPECT_EQ(w.Label4(1).Caption(), "gals at");
  EXPECT_EQ(w.Frame1.Caption(), "Volume of resin per line (ft3)");
  EXPECT_EQ(w.Text1(0).WhatsThisHelpID(), Frm_InFoExist::PlantSizeHelpTopic);
}

}  // namespace
}  // namespace plz::cost
