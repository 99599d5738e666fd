#include "core/Msg.h"
#include "input/ChoiceLayoutFixture.h"

namespace plz::input {
namespace {

class LayoutContinueTest : public ChoiceLayoutFixture {
 protected:
  // A demineralisation line the checks accept: packed bed on both sides, [SAC] and the anion layout.
  void Line(int anion = AnVes::Sba) {
    Open();
    Click(w.LstSysCat, Sys::PackedBed);
    Click(w.LstVesCat, CatVes::Sac);
    Click(w.LstSysAn, Sys::PackedBed);
    Click(w.LstVesAn, anion);
  }
  void Continue() { w.CmdContinue.UserClick(); }
  // Back from the next step: the lists are locked until Unlock.
  void Reopen() {
    w.Show();
    w.CmdUnlock.UserClick();
  }
  bool HandedOver() const { return !steps.empty() && steps.back() == "PlantParam"; }
};

TEST_F(LayoutContinueTest, AnAcceptedLayoutIsHandedOverToThePlantStep) {
  Line();
  w.Label3.UserClick();  // loads the picture window
  ASSERT_TRUE(pictures.Loaded());
  Continue();
  EXPECT_FALSE(w.IsShown());
  EXPECT_TRUE(w.Loaded());
  EXPECT_FALSE(pictures.Loaded());
  EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices1", "PlantParam"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LayoutContinueTest, DemineralisedWaterPolishingGoesToTheTreatedWaterStepWithoutChoices) {
  state.RunState.ProcessCode = 9;
  Open();
  Continue();
  EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices1", "ExWaterQuality"}));
}

TEST_F(LayoutContinueTest, LayeredBedsFollowTheSystemsBeforeTheChecks) {
  Line();
  Click(w.LstVesCat, CatVes::Plated);
  Click(w.LstSysCat, Sys::WaterBlock);
  backend.AnswerMessageBox(ui::mb::No, "nozzle plate");  // the list's own question
  Continue();
  EXPECT_EQ(w.LstVesCat.ListIndex(), CatVes::Sac);
  EXPECT_TRUE(HandedOver());

  steps.clear();
  Reopen();
  Click(w.LstSysAn, Sys::Ufd);
  w.LstVesAn.SetListIndex(AnVes::Layered);  // plated under U.F.D by the list already
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Plated);
  Click(w.LstSysAn, Sys::Strativ);
  Click(w.LstVesAn, AnVes::Layered);
  Click(w.LstSysAn, Sys::PackedBed);
  Continue();
  EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Plated);
}

TEST_F(LayoutContinueTest, LowFmaWithAWeakAndStrongAnionPairIsQuestioned) {
  feed[FeedValue::Fma] = "1.2";
  Line(AnVes::WbaSba);
  backend.AnswerMessageBox(ui::mb::No, "low FMA");
  Continue();
  EXPECT_TRUE(w.IsShown());
  EXPECT_TRUE(steps.empty());
  backend.AnswerMessageBox(ui::mb::Yes, "low FMA");
  Continue();
  EXPECT_TRUE(HandedOver());

  // The same water with a single SBA asks nothing; in US units the limit is 75.
  steps.clear();
  Reopen();
  Click(w.LstVesAn, AnVes::Sba);
  Continue();
  EXPECT_TRUE(HandedOver());
  state.UnitSystem.Metric = core::FlagFalse;
  feed[FeedValue::Fma] = "80";
  Reopen();
  Click(w.LstVesAn, AnVes::Plated);
  Continue();
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(LayoutContinueTest, IncompleteChoicesAreRefused) {
  struct Case {
    int Process;
    bool CationSystem, AnionSystem;
    bool Refused;
  };
  const Case cases[] = {
      {2, false, false, true},  // softening: its cation system was taken away
      {4, false, true, false},  // dealkalisation on SBA: only the anion side counts
      {1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Process);
    state.RunState.ProcessCode = static_cast<std::int16_t>(c.Process);
    w.Unload();
    steps.clear();
    Open();
    if (!c.CationSystem) w.LstSysCat.SetListIndex(-1);
    if (c.CationSystem) {
      Click(w.LstSysCat, Sys::PackedBed);
      Click(w.LstVesCat, CatVes::Sac);
    }
    if (c.AnionSystem) Click(w.LstSysAn, Sys::CoCurrent);
    if (c.Refused) backend.AnswerMessageBox(ui::mb::OK, "select at least one");
    Continue();
    EXPECT_EQ(w.IsShown(), c.Refused);
    EXPECT_EQ(HandedOver(), !c.Refused);
  }
}

TEST_F(LayoutContinueTest, HotWaterQuestionsCounterCurrentCationSystemsOnly) {
  feed[FeedValue::TempC] = "85";
  Line();
  backend.AnswerMessageBox(ui::mb::No, "viscosity");
  Continue();
  EXPECT_TRUE(steps.empty());

  Click(w.LstSysCat, Sys::CoCurrent);
  Click(w.LstVesCat, CatVes::Sac);
  Continue();
  EXPECT_TRUE(HandedOver());
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::ViscosityTooLow});
}

TEST_F(LayoutContinueTest, AWorkingMixedBedExcludesPolishingAndSaltyWater) {
  Open();
  Click(w.LstSysCat, Sys::WorkingMb);
  w.CmdPolish.UserClick();
  backend.AnswerMessageBox(ui::mb::OK, "Working MB");
  w.LstPolish.SetListIndex(Polish::Mb);  // the list refuses it as well
  EXPECT_EQ(w.LstPolish.ListIndex(), Polish::None);

  feed[FeedValue::TotalCations] = "3";
  backend.AnswerMessageBox(ui::mb::No, "mixed bed is not recommended");
  Continue();
  EXPECT_TRUE(steps.empty());

  feed[FeedValue::TotalCations] = "2";
  Continue();
  EXPECT_TRUE(HandedOver());
}

TEST_F(LayoutContinueTest, ARetrofitMayKeepAWbaAheadOfALayeredBed) {
  state.RunState.DesignType = 3;
  Line(AnVes::WbaLayered);
  ASSERT_EQ(w.LstVesAn.ListIndex(), AnVes::WbaLayered);
  Continue();
  EXPECT_TRUE(HandedOver());
  EXPECT_TRUE(Messages().empty());
}

// A retrofit's layered anion bed chosen under Strativ, then the system changed to one that takes a
// plate: Continue settles the layout once and goes on.
TEST_F(LayoutContinueTest, ARetrofitGoesOnOnceWithALayeredAnionBedUnderAPlatedSystem) {
  for (const int system : {Sys::PackedBed, Sys::Ufd}) {
    SCOPED_TRACE("system " + std::to_string(system));
    state.RunState.DesignType = 3;
    steps.clear();
    Open();
    Click(w.LstSysCat, Sys::Strativ);
    Click(w.LstVesCat, CatVes::Sac);
    Click(w.LstSysAn, Sys::Strativ);
    Click(w.LstVesAn, AnVes::Layered);
    Click(w.LstSysAn, system);
    ASSERT_NO_THROW(Continue());
    EXPECT_EQ(w.LstVesAn.ListIndex(), AnVes::Layered);
    EXPECT_EQ(steps, (std::vector<std::string>{"ReadProcessChoices1", "PlantParam"}));
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(LayoutContinueTest, LowAlkalinityQuestionsAWacInDemineralisation) {
  feed[FeedValue::MAlkalinity] = "0.5";
  feed[FeedValue::TotalAnions] = "3";
  Line();
  Click(w.LstVesCat, CatVes::WacSac);
  backend.AnswerMessageBox(ui::mb::No, "alkalinity");
  Continue();
  EXPECT_TRUE(steps.empty());

  Click(w.LstVesCat, CatVes::Sac);
  Continue();
  EXPECT_TRUE(HandedOver());

  // A share of exactly 30 %, and no total anions at all, ask nothing.
  for (const char* anions : {"2", "0"}) {
    feed[FeedValue::TotalAnions] = anions;
    feed[FeedValue::MAlkalinity] = "0.6";
    steps.clear();
    Reopen();
    Click(w.LstVesCat, CatVes::WacSac);
    Continue();
    EXPECT_TRUE(HandedOver()) << anions;
  }
  EXPECT_EQ(Messages(), std::vector<int>{core::Msg::WacNotRecommended});
}

}  // namespace
}  // namespace plz::input
