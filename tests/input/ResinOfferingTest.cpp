/*
 * Checks which grades each list offers and which one is preselected, depending on process,
 * layouts, regeneration systems and caustic temperature. The parameterised tests write a whole
 * case into the state before Open, since activation filters the lists and makes the preselection.
 * The remaining tests cover the scavenger frame and what happens after a user selects a grade: the
 * window may replace it, or fix the ionic form that goes with it. Lists are compared as vectors,
 * so the order of the grades counts as well.
 */
#include <gtest/gtest.h>

#include "input/ResinChoiceFixture.h"

namespace plz::input {
namespace {

using Strings = std::vector<std::string>;

// One plant and the lists expected for it. An empty vector means that the list offers nothing, and
// "-" that nothing is selected.
struct OfferCase {
  const char* name;
  std::int16_t process, cationLayout, anionLayout, cationSys, anionSys, wacSys, caustic;
  Strings sac, wac, sba, wba;  // items after the load and activation
  const char *sacSel, *wacSel, *sbaSel, *wbaSel;
};

// The kAll lists include the Strativ grades, which the cases below expect with regeneration system
// 1; the shorter lists are the same without them.
const Strings kAllSac{"Orvane K1",         "Orvane K2",   "Orvane KM",  "Pellion 710K",
                      "Strativ Pel K-660", "Tarvon KG-1", "Tarvon KG-2"};
const Strings kSac{"Orvane K1", "Orvane K2", "Orvane KM", "Pellion 710K", "Tarvon KG-1", "Tarvon KG-2"};
const Strings kAllWac{"Tarvon WK-4", "Tarvon WK-4 PX", "Strativ WK-4"};
const Strings kWac{"Tarvon WK-4", "Tarvon WK-4 PX"};
const Strings kSba{"Orvane N7", "Orvane N1",    "Orvane NL",   "Orvane N2",
                   "Orvane NM", "Pellion 620N", "Tarvon NM-3", "Tarvon NG-2"};
const Strings kAllSba{"Orvane N7",         "Orvane N1",          "Orvane NL",          "Orvane N2",
                      "Orvane NM",         "Pellion 620N",       "Strativ Pel N2-560", "Strativ Pel N-560",
                      "Strativ Pel N-690", "Strativ Pel NM-660", "Tarvon NM-3",        "Tarvon NG-2"};
const Strings kWba{"Orvane B1", "Orvane B2", "Tarvon BW-2"};
const Strings kAllWba{"Orvane B1", "Orvane B2", "Strativ Pel B-560", "Tarvon BW-2"};

// Joins the window fixture with the case parameter, so each case gets its own window and state.
class OfferingTest : public ResinChoiceFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferingTest, OffersAndPreselectsTheUsualGrades) {
  const OfferCase& c = GetParam();
  state.RunState.ProcessCode = c.process;
  state.PlantConfig.CationLayout = c.cationLayout;
  state.PlantConfig.AnionLayout = c.anionLayout;
  state.PlantConfig.CationRegenSys = c.cationSys;
  state.PlantConfig.AnionRegenSys = c.anionSys;
  state.PlantConfig.WacRegenSys = c.wacSys;
  state.PlantConfig.CausticTemp = c.caustic;
  Open();
  EXPECT_EQ(Items(w.LstSAC), c.sac);
  EXPECT_EQ(Items(w.LstWAC), c.wac);
  EXPECT_EQ(Items(w.LstSBA), c.sba);
  EXPECT_EQ(Items(w.LstWBA), c.wba);
  EXPECT_EQ(Selected(w.LstSAC), c.sacSel);
  EXPECT_EQ(Selected(w.LstWAC), c.wacSel);
  EXPECT_EQ(Selected(w.LstSBA), c.sbaSel);
  EXPECT_EQ(Selected(w.LstWBA), c.wbaSel);
}

// The cases come in pairs that differ in few inputs. With layered anion (layout 4), caustic at 35
// preselects "Orvane NL", while at 50 the same list is offered with no SBA selected. Process 4
// offers only "Orvane N2" on anion system 2, adds "Strativ Pel N2-560" and prefers it on system 1,
// and selects nothing at 50. WAC system 5 preselects "Tarvon WK-4" even where the Strativ grade is
// in the list. Process 7 keeps the ordinary lists but moves the preselection to "Pellion 710K" and
// "Pellion 620N".
INSTANTIATE_TEST_SUITE_P(
    Rules, OfferingTest,
    ::testing::Values(
        OfferCase{"StrativCoCurrentWac", 1, 3, 3, 1, 1, 5, 15, kAllSac, kAllWac, kAllSba, kAllWba, "Strativ Pel K-660",
                  "Tarvon WK-4", "Strativ Pel N-560", "Strativ Pel B-560"},
        OfferCase{"StrativWac", 1, 3, 6, 1, 1, 1, 15, kAllSac, kAllWac, kAllSba, kAllWba, "Strativ Pel K-660",
                  "Strativ WK-4", "Strativ Pel N-690", "Strativ Pel B-560"},
        OfferCase{"OtherSystems", 1, 3, 3, 2, 2, 2, 15, kSac, kWac, kSba, kWba, "Orvane K1", "Tarvon WK-4 PX",
                  "Orvane N1", "Orvane B1"},
        OfferCase{"WacOnCoCurrent", 1, 3, 3, 2, 2, 5, 15, kSac, kWac, kSba, kWba, "Orvane K1", "Tarvon WK-4",
                  "Orvane N1", "Orvane B1"},
        // [WAC] alone: no SAC preselected and the list emptied; SBA layout 2 has no WBA.
        OfferCase{"WacAlone", 1, 1, 2, 2, 2, 2, 15, {}, kWac, kSba, {}, "-", "Tarvon WK-4 PX", "Orvane N1", "-"},
        OfferCase{"LayeredAnionHotCaustic",
                  1,
                  2,
                  4,
                  2,
                  2,
                  2,
                  50,
                  kSac,
                  {},
                  kSba,
                  {"Orvane B1", "Tarvon BW-2"},
                  "Orvane K1",
                  "-",
                  "-",
                  "Orvane B1"},
        OfferCase{"LayeredAnionLowCaustic",
                  1,
                  2,
                  4,
                  2,
                  2,
                  2,
                  35,
                  kSac,
                  {},
                  kSba,
                  {"Orvane B1", "Tarvon BW-2"},
                  "Orvane K1",
                  "-",
                  "Orvane NL",
                  "Orvane B1"},
        OfferCase{"DealkalisationOnSba", 4, 0, 2, 2, 2, 2, 15, {}, {}, {"Orvane N2"}, {}, "-", "-", "Orvane N2", "-"},
        OfferCase{"DealkalisationOnStrativSba",
                  4,
                  0,
                  2,
                  2,
                  1,
                  2,
                  15,
                  {},
                  {},
                  {"Orvane N2", "Strativ Pel N2-560"},
                  {},
                  "-",
                  "-",
                  "Strativ Pel N2-560",
                  "-"},
        OfferCase{"DealkalisationHotCaustic", 4, 0, 2, 2, 2, 2, 50, {}, {}, {"Orvane N2"}, {}, "-", "-", "-", "-"},
        OfferCase{"RoPermeate",
                  7,
                  2,
                  3,
                  2,
                  2,
                  2,
                  15,
                  kSac,
                  {},
                  kSba,
                  kWba,
                  "Pellion 710K",
                  "-",
                  "Pellion 620N",
                  "Orvane B1"}),
    [](const auto& p) { return std::string(p.param.name); });

// Only the WAC list stays usable. Its first item is taken here, not the "Tarvon WK-4 PX" that WAC
// system 2 gets in process 1.
TEST_F(ResinChoiceFixture, WacProcessesDisableTheOtherListsAndTakeTheFirstWacGrade) {
  state.RunState.ProcessCode = 3;
  state.PlantConfig.CationLayout = 1;
  state.PlantConfig.AnionLayout = 0;
  Open();
  EXPECT_FALSE(w.LstSAC.Enabled());
  EXPECT_FALSE(w.LstSBA.Enabled());
  EXPECT_FALSE(w.LstWBA.Enabled());
  EXPECT_FALSE(w.Label1(0).Enabled());
  EXPECT_EQ(Selected(w.LstWAC), "Tarvon WK-4");
}

TEST_F(ResinChoiceFixture, ListsKeepTheCatalogueWhileAnOlderProjectRestoresThem) {
  // With flag 104 at 1, activation neither filters nor preselects. The systems here are 2, which
  // would otherwise remove the Strativ grades, so the full lists show that the filter was skipped.
  stores.WriteWarnFlag(104, 1);
  state.PlantConfig.CationLayout = 3;
  state.PlantConfig.AnionLayout = 3;
  Open();
  EXPECT_EQ(Items(w.LstSAC), kAllSac);
  EXPECT_EQ(Items(w.LstSBA), kAllSba);
  EXPECT_EQ(Selected(w.LstSAC), "-");
  EXPECT_EQ(Selected(w.LstSBA), "-");
}

// The nitrateState value goes into warn flag 107, and height is the expected height of the SBA
// list box, which grows with the number of grades: 600 for two, 870 for three.
struct NitrateCase {
  std::int16_t anionSys, nitrateState;
  Strings items;
  int height;
  const char* selected;
};

class NitrateListTest : public ResinChoiceFixture, public ::testing::WithParamInterface<NitrateCase> {};

TEST_P(NitrateListTest, ReplacesTheSbaGrades) {
  const NitrateCase& c = GetParam();
  state.RunState.ProcessCode = 8;
  state.PlantConfig.CationLayout = 0;
  state.PlantConfig.AnionLayout = 2;
  state.PlantConfig.AnionRegenSys = c.anionSys;
  // Must be written before Open, because the preselection made on activation depends on it.
  stores.WriteWarnFlag(107, c.nitrateState);
  Open();
  EXPECT_EQ(Items(w.LstSBA), c.items);
  EXPECT_EQ(w.LstSBA.Height(), c.height);
  EXPECT_EQ(Selected(w.LstSBA), c.selected);
  EXPECT_TRUE(w.CmdLegal.Visible());
}

// The last two cases differ only in the flag: the list stays the same, but the preselection moves
// from "Orvane N1" to "Tarvon NS-4".
INSTANTIATE_TEST_SUITE_P(
    Rules, NitrateListTest,
    ::testing::Values(NitrateCase{1, 0, {"Strativ Pel N-560", "Tarvon NS-4"}, 600, "Strativ Pel N-560"},
                      NitrateCase{2, 0, {"Orvane N1", "Tarvon NG-0", "Tarvon NS-4"}, 870, "Orvane N1"},
                      NitrateCase{2, 1, {"Orvane N1", "Tarvon NG-0", "Tarvon NS-4"}, 870, "Tarvon NS-4"}));

TEST_F(ResinChoiceFixture, ScavengerDefaultAndFrame) {
  state.RunState.ProcessCode = 14;
  Open();
  // The test never sets a position; opening the window in process 14 writes this default into the
  // state.
  EXPECT_EQ(state.PlantConfig.ScavengerPos, core::scavenger::InFront);
  EXPECT_EQ(Selected(w.LstSCAV), "Orvane NM");
  EXPECT_TRUE(w.Frame3.Visible());
  // Process 14 never offers an SBA.
  EXPECT_FALSE(w.LstSBA.Enabled());
  EXPECT_EQ(w.LstSBA.ListCount(), 0);
}

TEST_F(ResinChoiceFixture, ScavengerFrameFollowsTheLayoutWindow) {
  bool none = true;
  // The hook reads the local variable by reference. Hiding and reopening activates the window
  // again, which asks the hook once more and picks up the new answer.
  resin.Hooks().ScavengerNoneChosen = [&] { return none; };
  Open();
  EXPECT_FALSE(w.Frame3.Visible());
  w.Hide();
  none = false;
  Open();
  EXPECT_TRUE(w.Frame3.Visible());
}

TEST_F(ResinChoiceFixture, TarvonNm3OutsideCoFlowMovesToOrvaneN2) {
  Open();
  // Queued first, because the message box opens inside the selection handler, before UserSelect
  // returns.
  backend.AnswerMessageBox(ui::mb::OK);
  w.LstSBA.UserSelect(IndexOf(w.LstSBA, "Tarvon NM-3"));
  EXPECT_EQ(Messages(), std::vector<int>{57});
  EXPECT_EQ(Selected(w.LstSBA), "Orvane N2");
  // Orvane N2 comes in chloride form only.
  EXPECT_TRUE(w.option2(1).Value());
  EXPECT_FALSE(w.option2(0).Enabled());
}

// The same click with anion system 5 instead of 2. No answer is queued, since no box may appear.
TEST_F(ResinChoiceFixture, TarvonNm3OnCoFlowStays) {
  state.PlantConfig.AnionRegenSys = 5;
  Open();
  w.LstSBA.UserSelect(IndexOf(w.LstSBA, "Tarvon NM-3"));
  EXPECT_EQ(Selected(w.LstSBA), "Tarvon NM-3");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ResinChoiceFixture, LayeredAnionReplacesTheMacroporousGrades) {
  state.PlantConfig.AnionLayout = 4;
  Open();
  // "Orvane NM" is still in the list under layout 4, so the exchange happens on selection and not
  // by filtering.
  Frm_ChoiCeReSin::SelectText(w.LstSBA, "Orvane NM");
  EXPECT_EQ(Selected(w.LstSBA), "Orvane NL");
}

// Softening needs the sodium form, so option1(1) is ticked and the other option is locked.
// "Pellion 710K" has no sodium form in the fixture's table, and selecting it therefore falls back
// to "Orvane K1".
TEST_F(ResinChoiceFixture, SofteningReplacesPellion710K) {
  state.RunState.ProcessCode = 2;
  state.PlantConfig.AnionLayout = 0;
  Open();
  EXPECT_TRUE(w.option1(1).Value());
  EXPECT_FALSE(w.option1(0).Enabled());
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Pellion 710K");
  EXPECT_EQ(Selected(w.LstSAC), "Orvane K1");
}

TEST_F(ResinChoiceFixture, SacGradeInHydrogenFormOnly) {
  Open();
  // Ticking the sodium form first makes the next selection force a change back, instead of finding
  // the right option already set.
  w.option1(1).UserClick();
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Pellion 710K");
  EXPECT_TRUE(w.option1(0).Value());
  EXPECT_FALSE(w.option1(1).Enabled());
  Frm_ChoiCeReSin::SelectText(w.LstSAC, "Orvane K2");
  // The lock belongs to the grade: moving to one with a sodium form releases the option again.
  EXPECT_TRUE(w.option1(1).Enabled());
  EXPECT_FALSE(core::IsSet(state.PlantConfig.ResinsBuilt));
}

TEST_F(ResinChoiceFixture, FixedIonicFormsStayTicked) {
  Open();
  for (int k = 0; k <= 2; ++k) {
    // A click would normally clear a ticked box; the window has to set it back to 1 each time.
    w.Check2(k).UserClick();
    EXPECT_EQ(w.Check2(k).Value(), 1) << k;
  }
}

}  // namespace
}  // namespace plz::input
