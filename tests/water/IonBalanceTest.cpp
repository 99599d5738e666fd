/*
 * Types a whole analysis into the feed water window and checks what happens when cations and
 * anions do not match. CheckIonBalance returns true when the command may go on. On an unbalanced
 * analysis the first call only shows a frame with three choices and returns false; the next call
 * carries out the choice: correct by hand, balance automatically, or accept after a warning. The
 * use of an unbalanced analysis is kept as a flag in the store.
 */
#include <gtest/gtest.h>

#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

class IonBalance : public WaterFixture {
 protected:
  // Calcium 3, magnesium 1, sodium 1 (C = 5); chloride 2, sulfate 1, m-alkalinity `alk`.
  void EnterAnalysis(const std::string& alk, int chlorideUnit = Unit::Meq, const std::string& chloride = "2") {
    // `alk` sets the imbalance: with chloride at 2 meq/l, A = 2 + 1 + alk against C = 5. Chloride
    // comes last because Type uses the selected unit, and another unit for chloride must not reach
    // the other rows.
    Open();
    for (auto [row, text] :
         {std::pair{Row::Calcium, "3"}, {Row::Magnesium, "1"}, {Row::Sodium, "1"}, {Row::Sulfate, "1"}}) {
      Type(row, text);
    }
    Type(Row::MAlkalinity, alk);
    Leave();
    Enter(Row::Chloride, chlorideUnit, chloride);
  }
  std::int16_t UnbalancedFlag() { return stores.ReadWarnFlag(core::StoWarn::UnbalancedAnalysisUsed); }
};

TEST_F(IonBalance, WithinTwoPercentGoesOn) {
  EnterAnalysis("1.9");  // A = 4.9
  // The flag is raised first to show that a balanced check clears it. The gap of 0.1 is exactly 2
  // % of 5 and still passes.
  stores.WriteWarnFlag(core::StoWarn::UnbalancedAnalysisUsed, 1);
  EXPECT_TRUE(w.CheckIonBalance());
  EXPECT_FALSE(w.Frame6.Visible());
  EXPECT_EQ(UnbalancedFlag(), 0);
}

TEST_F(IonBalance, FirstCheckShowsTheFrameSecondBalancesOnChloride) {
  EnterAnalysis("1.5");  // A = 4.5
  EXPECT_EQ(Value(Row::TotalAnions), "4.50");
  EXPECT_FALSE(w.CheckIonBalance());
  EXPECT_TRUE(w.Frame6.Visible());
  EXPECT_TRUE(w.option2(1).Value());  // the automatic balance is preselected
  EXPECT_TRUE(w.CheckIonBalance());
  EXPECT_FALSE(w.Frame6.Visible());
  // Chloride takes the missing 0.5: 2 + 0.5 = 2.5. The label has three decimals in meq/l, while
  // the box is formatted by size.
  EXPECT_EQ(Value(Row::Chloride), "2.500");
  EXPECT_EQ(w.TxtWater(Row::Chloride).Text(), "2.50");
  EXPECT_EQ(Digit(Row::Chloride), "0");
  EXPECT_EQ(Value(Row::TotalCations), "5.00");
  EXPECT_EQ(Value(Row::TotalAnions), "5.00");
  EXPECT_EQ(w.BalancingInProgress, core::FlagFalse);
}

// A feed far too salty for the program is refused by Next before the balance touches a box.
TEST_F(IonBalance, AnAbsurdFeedIsRefusedBeforeTheBalanceChangesIt) {
  EnterIons({{Row::Calcium, "500"}, {Row::Sodium, "1"}, {Row::Chloride, "1"}, {Row::MAlkalinity, "1"}});
  w.Text4.SetText("Brine");
  Answer(core::Msg::TotalSaltsTooHigh);
  w.CmdNext.UserClick();
  // No answer left over means that the message did appear. A balance would have raised chloride
  // from 1 to 500, as C = 501 and A = 2.
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  EXPECT_EQ(w.TxtWater(Row::Chloride).Text(), "1");
  EXPECT_FALSE(w.Frame6.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
}

TEST_F(IonBalance, CationsShortGrowSodiumInItsEntryUnit) {
  Open();
  Enter(Row::Calcium, Unit::Meq, "2.5");
  Enter(Row::Sodium, Unit::PpmIon, "46");  // 2 meq/l; C = 4.5
  Enter(Row::Chloride, Unit::Meq, "5");    // A = 5
  w.AutoBalanceAnalysis();
  EXPECT_EQ(Value(Row::Sodium), "2.50");
  EXPECT_EQ(w.TxtWater(Row::Sodium).Text(), "58");  // 2.5 x 23 = 57.5, "#,##0"
  EXPECT_EQ(Digit(Row::Sodium), "3");
  EXPECT_EQ(Value(Row::TotalCations), "5.00");
}

TEST_F(IonBalance, UsChlorideAsIon) {
  UseUsUnits();
  Open();
  Enter(Row::Calcium, Unit::PpmCaCO3, "250");
  Enter(Row::Chloride, Unit::PpmIon, "71");  // 100 ppm as CaCO3
  Enter(Row::MAlkalinity, Unit::PpmCaCO3, "100");
  // The selected unit now differs from the one chloride was typed in; the box must still follow
  // the row's own unit. A = 100 + 100 against C = 250, so chloride grows by 50 to 150.
  w.OptUnit(Unit::PpmCaCO3).UserClick();
  w.AutoBalanceAnalysis();
  EXPECT_EQ(Value(Row::Chloride), "150.00");
  // 150 x 0.71 as a 32-bit float is just below 106.5.
  EXPECT_EQ(w.TxtWater(Row::Chloride).Text(), "106");
  EXPECT_EQ(Value(Row::TotalAnions), "250");
}

TEST_F(IonBalance, CorrectionByOperatorEndsTheCommand) {
  EnterAnalysis("1.5");
  EXPECT_FALSE(w.CheckIonBalance());
  w.option2(0).UserClick();
  // False here sends the engineer back to the boxes: the frame closes and no value changes.
  EXPECT_FALSE(w.CheckIonBalance());
  EXPECT_FALSE(w.Frame6.Visible());
  EXPECT_EQ(Value(Row::Chloride), "2.00");
}

TEST_F(IonBalance, AcceptingTheUnbalancedAnalysis) {
  EnterAnalysis("1.5");
  EXPECT_FALSE(w.CheckIonBalance());
  w.option2(2).UserClick();
  backend.AnswerMessageBox(ui::mb::Yes, "Please note that an unbalanced feed water analysis");
  EXPECT_TRUE(w.CheckIonBalance());
  EXPECT_EQ(LastMessageNumber(), core::Msg::UnbalancedAnalysisWarning);
  EXPECT_EQ(UnbalancedFlag(), 1);
  EXPECT_EQ(Value(Row::Chloride), "2.00");
}

TEST_F(IonBalance, RefusingTheUnbalancedAnalysis) {
  EnterAnalysis("1.5");
  EXPECT_FALSE(w.CheckIonBalance());
  w.option2(2).UserClick();
  backend.AnswerMessageBox(ui::mb::No);
  EXPECT_FALSE(w.CheckIonBalance());
  // Answering No falls back to correction by hand and leaves the flag at 0.
  EXPECT_TRUE(w.option2(0).Value());
  EXPECT_EQ(UnbalancedFlag(), 0);
}

TEST_F(IonBalance, MixtureSkipsTheCheck) {
  EnterAnalysis("1.5");
  stores.WriteWarnFlag(core::StoWarn::UnbalancedAnalysisUsed, 1);
  w.MixtureFormed = core::FlagTrue;
  EXPECT_TRUE(w.CheckIonBalance());
  EXPECT_FALSE(w.Frame6.Visible());
  // The check is left before it touches the store; a balanced analysis would have reset this flag
  // to 0.
  EXPECT_EQ(UnbalancedFlag(), 1);
}

}  // namespace
}  // namespace plz::water
