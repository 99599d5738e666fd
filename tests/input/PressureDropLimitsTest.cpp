/*
 * Drives the pressure drop dialog headless and checks what it shows, refuses and stores. Each test
 * sets resin limits, stored custom values or the plant layout first, then loads the dialog or runs
 * it modally with scripted answers. The limits fill the current-value column, typed entries go
 * into the custom column, and OK tests them before writing the custom records and the DpLimits
 * flag. Expectations are read from the labels, the stores and that flag, so the state must be
 * ready before the dialog loads.
 */
#include "core/StoreRecords.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

class PressureDropLimitsTest : public InputFixture {
 protected:
  // Gives rows 1 and 3 a current value, 120 and 100. Rows whose limit a test leaves unset show an
  // empty value and are disabled.
  PressureDropLimitsTest() {
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.RunState.ProcessCode = 1;
    limits[ResinDpLimit::Sac] = 120;
    limits[ResinDpLimit::Sba] = 100;
  }
  // Bound before the constructor body runs, which works because the tests load the dialog only
  // after the state and limits are set.
  Frm_MaxDelTaP& dp = windows.PressureDropLimits();
  // Opens the dialog modally and runs `steps` inside it; the dialog must close by itself.
  void RunDialog(const std::function<void()>& steps) {
    // The steps are registered before Show, since the modal call returns only once they have
    // closed the dialog. Steps that end on a refused OK therefore have to press Cancel as well.
    backend.WhenModal("Frm_MaxDelTaP", steps);
    dp.Show(true);
    EXPECT_FALSE(dp.Loaded());
  }
  void Type(int row, const std::string& text) {
    // The answer is queued before the click, because the click opens the input box and waits for
    // it.
    backend.AnswerInputBox(text);
    dp.LblCustDP(row).UserClick();
  }
};

TEST_F(PressureDropLimitsTest, LoadShowsTheResinLimitsAndDisablesRowsWithout) {
  // 1234.4 proves both parts of the format: the fraction is dropped and the thousands are grouped,
  // giving 1,234.
  limits[ResinDpLimit::Wac] = 1234.4;
  dp.Load();
  EXPECT_EQ(dp.Label2(0).Caption(), "1,234");
  EXPECT_EQ(dp.Label2(1).Caption(), "120");
  EXPECT_EQ(dp.Label2(2).Caption(), "");  // no WBA model
  EXPECT_EQ(dp.Label2(3).Caption(), "100");
  EXPECT_EQ(dp.Label5.Caption(), "kpa");
  EXPECT_TRUE(dp.LblCustDP(1).Enabled());
  EXPECT_FALSE(dp.LblCustDP(2).Enabled());
  EXPECT_FALSE(dp.LblCustDP(4).Enabled());
  EXPECT_FALSE(dp.LblCustDP(5).Visible());
  EXPECT_EQ(dp.Label1(4).Caption(), " Mixed-Bed resins");
}

TEST_F(PressureDropLimitsTest, PolishingOnlyPlantsShowNoColumnRows) {
  // With cation layout 9 the column rows stay empty although the constructor has set a SAC limit
  // of 120. The mixed-bed and scavenger rows still show theirs.
  state.PlantConfig.CationLayout = 9;
  limits[ResinDpLimit::MixedBed] = 150;
  limits[ResinDpLimit::Scavenger] = 80;
  state.PlantConfig.ScavengerPos = core::scavenger::InFront;
  dp.Load();
  EXPECT_EQ(dp.Label2(1).Caption(), "");
  EXPECT_EQ(dp.Label2(4).Caption(), "150");
  EXPECT_EQ(dp.Label2(6).Caption(), "80");
}

TEST_F(PressureDropLimitsTest, PolishingLayoutCaptions) {
  limits[ResinDpLimit::MixedBed] = 150;
  struct Case {
    std::int16_t layout;
    const char* caption;
    // Layout 2 is the one case here with a separate SBA row. That row has no limit of its own and
    // repeats the mixed-bed figure of 150. The leading blanks in some captions are part of the
    // expected text.
    bool sbaRow;
  } cases[] = {{5, "SAC polisher", false},
               {3, " WAC polisher", false},
               {4, " SAC polisher", false},
               {2, "SAC polisher", true},
               {1, " Mixed-Bed resins", false}};
  for (const auto& c : cases) {
    state.PlantConfig.PolishLayout = c.layout;
    // Each layout needs a fresh load, as the captions and the visibility of row 5 are checked
    // right after it.
    dp.Unload();
    dp.Load();
    EXPECT_EQ(dp.Label1(4).Caption(), c.caption) << c.layout;
    EXPECT_EQ(dp.LblCustDP(5).Visible(), c.sbaRow) << c.layout;
    EXPECT_EQ(dp.Label2(5).Caption(), c.sbaRow ? "150" : "") << c.layout;
  }
}

TEST_F(PressureDropLimitsTest, StoredLimitsAreShownPolishingRowPrefersRecord5) {
  stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 150);
  stores.WriteCustomValue(core::StoCusPz::MaxDpMixedBed, 70);
  // Both polishing records are filled, with 70 and 90, so the 90 in row 4 shows which one wins.
  // Row 0 has no stored value and shows an empty text rather than 0.
  stores.WriteCustomValue(core::StoCusPz::MaxDpPolishCation, 90);
  dp.Load();
  EXPECT_EQ(dp.LblCustDP(1).Caption(), "150");
  EXPECT_EQ(dp.LblCustDP(4).Caption(), "90");
  EXPECT_EQ(dp.LblCustDP(0).Caption(), "");
}

TEST_F(PressureDropLimitsTest, FactorTestAtOk) {
  struct Case {
    bool unlocked;
    const char* entry;
    bool accepted;
  } cases[] = {{false, "180", true}, {false, "181", false}, {true, "240", true}, {true, "241", false}};
  WriteDefault(core::Defaults::MaxPressureDropFactor, 2);
  for (const auto& c : cases) {
    state.RunState.Unlocked = core::ToFlag(c.unlocked);
    // The flag and the stored value are reset in each round, otherwise the 180 accepted in the
    // first case would still be there when 181 is refused.
    state.CustomEdit.DpLimits = core::FlagFalse;
    stores.WriteCustomValue(core::StoCusPz::MaxDpSac, 0);
    RunDialog([&] {
      Type(1, c.entry);
      EXPECT_EQ(dp.LblCustDP(1).Caption(), c.entry);
      if (!c.accepted) {
        // A refused OK leaves the dialog open and the store untouched, so Cancel has to end the
        // modal run.
        backend.AnswerMessageBox(ui::mb::OK, "Maximum factor = ");
        dp.CmdOk.UserClick();
        EXPECT_TRUE(dp.IsShown());
        EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 0);
        dp.CmdCancel.UserClick();
      } else {
        dp.CmdOk.UserClick();
      }
    });
    EXPECT_EQ(state.CustomEdit.DpLimits, core::ToFlag(c.accepted)) << c.entry;
    EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), c.accepted ? std::stod(c.entry) : 0) << c.entry;
  }
  // The last box belongs to the unlocked case of 241, hence the factor 2 in its text.
  EXPECT_NE(backend.MessageBoxes().back().Request.Prompt.find("Maximum factor = 2"), std::string::npos);
}

TEST_F(PressureDropLimitsTest, FloorOf50kPaAndWhatOkWrites) {
  limits[ResinDpLimit::MixedBed] = 200;
  limits[ResinDpLimit::Wac] = 100;
  // Layout 2 brings up row 5, so both polishing rows can be filled.
  state.PlantConfig.PolishLayout = 2;
  stores.WriteCustomValue(core::StoCusPz::MaxDpSba, 77);
  RunDialog([&] {
    // 30 lies under the floor and is stored as 50. The entries 250 and 120 are within 1.5 x 200 =
    // 300 and are stored as typed.
    Type(1, "30");
    Type(4, "250");
    Type(5, "120");
    Type(0, ".");  // the separator alone passes and is stored as 0
    Type(3, "");   // emptied: no custom limit
    dp.CmdOk.UserClick();
  });
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpWac), 0);
  // The floor applies to real entries only: the 0 of row 0 and the emptied row 3 stay 0, and the
  // latter replaces the 77 stored before.
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 50);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpSba), 0);
  // Row 4 is written to two records, the cation polisher and the mixed bed, so both hold 250. Row
  // 5 goes to its own record.
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpPolishCation), 250);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpMixedBed), 250);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpPolishSba), 120);
  EXPECT_EQ(state.CustomEdit.DpLimits, core::FlagTrue);
}

TEST_F(PressureDropLimitsTest, UsFloorIs50TimesThePressureFactor) {
  UseUsUnits();
  limits[ResinDpLimit::Sac] = 17;
  RunDialog([&] {
    EXPECT_EQ(dp.Label5.Caption(), "psi");
    // 3 psi is below the converted floor and is raised to 7.15, which is well within the factor
    // test against 17.
    Type(1, "3");
    dp.CmdOk.UserClick();
  });
  // 50 x 0.143 in single precision.
  EXPECT_NEAR(stores.ReadCustomValue(core::StoCusPz::MaxDpSac), 7.15, 1e-5);
}

TEST_F(PressureDropLimitsTest, AskingRepeatsOnANonNumberAndCancelOfTheBoxEmptiesTheRow) {
  dp.Load();
  // Answers are used in the order they are queued: abc brings the message, then the box opens
  // again and takes 150.
  backend.AnswerInputBox("abc", "To modify the  Strong Acid Cation exchanger current value");
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  backend.AnswerInputBox("150");
  dp.LblCustDP(1).UserClick();
  EXPECT_EQ(dp.LblCustDP(1).Caption(), "150");
  EXPECT_EQ(backend.InputBoxes().front().Title, "Plenzo - Pressure drop limitation");
  // No value stands for the Cancel button of the input box. It clears the 150 entered before
  // instead of keeping it.
  backend.AnswerInputBox(std::nullopt);
  dp.LblCustDP(1).UserClick();
  EXPECT_EQ(dp.LblCustDP(1).Caption(), "");
}

TEST_F(PressureDropLimitsTest, AStoredLimitOnARowWithoutCurrentValueBlocksOk) {
  // The 90 comes from the store, as the row is disabled for want of a current value. A factor
  // cannot be formed against an empty current value, and OK refuses.
  stores.WriteCustomValue(core::StoCusPz::MaxDpWba, 90);
  state.CustomEdit.DpLimits = core::FlagTrue;
  RunDialog([&] {
    EXPECT_EQ(dp.LblCustDP(2).Caption(), "90");
    EXPECT_FALSE(dp.LblCustDP(2).Enabled());
    backend.AnswerMessageBox(ui::mb::OK, "pressure drop factor");
    dp.CmdOk.UserClick();
    EXPECT_TRUE(dp.IsShown());
    dp.CmdCancel.UserClick();
  });
  // Cancel stores nothing and clears the flag set by an earlier OK.
  EXPECT_EQ(state.CustomEdit.DpLimits, core::FlagFalse);
  EXPECT_DOUBLE_EQ(stores.ReadCustomValue(core::StoCusPz::MaxDpWba), 90);
}

TEST_F(PressureDropLimitsTest, AWrongDecimalSeparatorIsRefused) {
  RunDialog([&] {
    // Refused where it is typed: the limit is asked for again, and a cancel leaves it empty.
    backend.AnswerMessageBox(ui::mb::OK, "valid number");
    backend.AnswerInputBox("");
    Type(1, "1,5");
    EXPECT_EQ(dp.LblCustDP(1).Caption(), "");
    EXPECT_TRUE(dp.IsShown());
    // The help label reports topic 93 and does not close the dialog, so Cancel follows.
    dp.LblF1.UserClick();
    dp.CmdCancel.UserClick();
  });
  EXPECT_EQ(helpTopics, std::vector<int>{93});
}

}  // namespace
}  // namespace plz::input
