/*
 * Presses Next on the first feed water page and checks whether the water is refused, opens the
 * second page or changes the process on the way. A test reloads the window where it loops, sets
 * units and process, enters the ions with EnterIons, queues the expected answers and calls Next.
 * The outcome is read from the visible frames, the process code, the focus and the text the status
 * panel received. The waters are balanced, apart from small amounts, so that the rule under test
 * decides.
 */
#include <gtest/gtest.h>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

class FeedWaterNext : public WaterFixture {
 protected:
  FeedWaterNext() {
    services.OnCloseProject = [this] { ++closed; };
    // Only the ProgStep text is kept, so a panel3 that stays empty after Next means that this text
    // was not sent.
    services.OnStatusPanel = [this](std::string_view key, const std::string& t) {
      if (key == "ProgStep") panel3 = t;
    };
  }
  void Next() {
    w.CmdNext.UserClick();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
  }
  bool OnSecondPage() const { return w.Frame2.Visible() && !w.Frame7.Visible(); }
  int closed = 0;
  std::string panel3;
};

// Total cations at and above the total-salts limit, in both unit systems.
TEST_F(FeedWaterNext, TotalSaltsLimit) {
  // Sodium and chloride rise together to keep the balance, for example 20 + 20.1 = 38.1 + 2. The
  // limit itself still passes, and 40 meq/l x 50 gives the 2,000 ppm of the US rows.
  const struct {
    bool Us;
    const char* Sodium;
    const char* Chloride;
    bool Refused;
  } cases[] = {
      {false, "20", "38", false},     // 40 meq/l
      {false, "20.1", "38.1", true},  // 40.1
      {true, "1000", "1900", false},  // 2,000 ppm as CaCO3
      {true, "1005", "1905", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sodium);
    Reload();
    if (c.Us) UseUsUnits();
    const char* calcium = c.Us ? "1000" : "20";
    const char* alk = c.Us ? "100" : "2";
    EnterIons({{Row::Calcium, calcium}, {Row::Sodium, c.Sodium}, {Row::Chloride, c.Chloride}, {Row::MAlkalinity, alk}});
    w.Text4.SetText("");
    if (c.Refused) Answer(3);
    Next();
    EXPECT_EQ(OnSecondPage(), !c.Refused);
    // A refused water is left as typed; an accepted one without a name is called "Unknown".
    EXPECT_EQ(w.Text4.Text(), c.Refused ? "" : "Unknown");
  }
}

TEST_F(FeedWaterNext, NoSaltsLimitForBrackishUnlockedOrDefaultWater) {
  // 30 + 30 = 60 meq/l is well above the 40 that otherwise pass. Each round sets one exemption and
  // switches the other two off, so each has to work by itself. The name is needed for the third
  // round, where an empty one would be refused.
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    Reload();
    state.RunState.ProcessCode = variant == 0 ? 11 : 1;
    state.RunState.Unlocked = core::ToFlag(variant == 1);
    main().ChanGeDeFault = core::ToFlag(variant == 2);
    EnterIons({{Row::Calcium, "30"}, {Row::Sodium, "30"}, {Row::Chloride, "58"}, {Row::MAlkalinity, "2"}});
    w.Text4.SetText("Brine");
    Next();
    EXPECT_TRUE(OnSecondPage());
  }
}

// Process rules: code before, water (Ca, Mg, m-alkalinity, Na, Cl), the message and its answer, code after.
TEST_F(FeedWaterNext, ProcessRules) {
  // Processes 10 and 5 look at the same ratio from opposite sides: at 2 / 2 = 1 both lead to
  // process 3, while 0.9 keeps 10 and 1.01 keeps 5. Process 7 looks at the total cations: 1 + 0.5
  // = 1.5 meq/l passes, 1.51 asks with 158, where No changes to process 1 and Yes keeps 7.
  const struct {
    bool Us;
    std::int16_t Process;
    const char* Ca;
    const char* Alk;
    const char* Na;
    const char* Cl;
    int Message;  // 0 none
    int Reply;
    std::int16_t After;
  } cases[] = {
      {false, 10, "2", "2", "1", "1", 136, ui::mb::Yes, 3},  // hardness / m-alkalinity exactly 1
      {false, 10, "1.8", "2", "1", "0.8", 0, 0, 10},         // 0.9
      {false, 5, "2", "2", "1", "1", 97, ui::mb::OK, 3},
      {false, 5, "2.02", "2", "1", "1.02", 0, 0, 5},  // 1.01
      {false, 7, "1", "0.5", "0.5", "1", 0, 0, 7},    // 1.5 meq/l
      {false, 7, "1", "0.5", "0.51", "1.01", 158, ui::mb::No, 1},
      {true, 7, "50", "25", "25", "50", 0, 0, 7},  // 75 ppm as CaCO3
      {true, 7, "50", "25", "26", "51", 158, ui::mb::Yes, 7},
      {true, 10, "100", "100", "50", "50", 136, ui::mb::Yes, 3},
      {true, 5, "101", "100", "50", "51", 0, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Process) + " " + c.Ca + " " + c.Na);
    Reload();
    if (c.Us) UseUsUnits();
    state.RunState.ProcessCode = c.Process;
    // Cleared so that the Wac layout found afterwards must have been set by Next.
    state.PlantConfig.CationLayout = 0;
    panel3.clear();
    EnterIons({{Row::Calcium, c.Ca}, {Row::Sodium, c.Na}, {Row::Chloride, c.Cl}, {Row::MAlkalinity, c.Alk}});
    if (c.Message) Answer(c.Message, c.Reply);
    Next();
    EXPECT_EQ(state.RunState.ProcessCode, c.After);
    EXPECT_TRUE(OnSecondPage());
    if (c.After == 3) {
      EXPECT_EQ(state.PlantConfig.CationLayout, core::cation_layout::Wac);
      EXPECT_EQ(state.RunState.ProcessTitle, "Water Dealkalization on WAC");
      EXPECT_EQ(panel3, "Water Dealkalization on WAC");
    } else if (c.After == 1) {
      EXPECT_EQ(panel3, "Water demineralization");
    } else {
      EXPECT_EQ(panel3, "");
    }
  }
}

// The ratio is 3 / 2 = 1.5, so 136 comes up as in the rules above, but No closes the project and
// leaves the process code as it was.
TEST_F(FeedWaterNext, WacSofteningRefusedClosesTheProject) {
  state.RunState.ProcessCode = 10;
  EnterIons({{Row::Calcium, "3"}, {Row::Sodium, "1"}, {Row::Chloride, "2"}, {Row::MAlkalinity, "2"}});
  Answer(136, ui::mb::No);
  Next();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(state.RunState.ProcessCode, core::process::SofteningWac);
  EXPECT_FALSE(OnSecondPage());
}

// Nitrate removal: the design limit, the sulfate-to-nitrate ratio and record 107.
TEST_F(FeedWaterNext, NitrateRule) {
  // The ratio is taken by mass, with 48 mg/meq for sulfate and 62 for nitrate: 4.65 x 48 = 223.2
  // and 1.44 x 62 = 89.28 give exactly 2.5, which passes. Above that 88 comes up and the record
  // becomes 1, yet the page still opens. Nitrate below 0.1 meq/l is refused with 87.
  const struct {
    bool Us;
    const char* Nitrate;
    const char* Sulfate;
    int Message;
    std::int16_t Record;
    bool Opens;
  } cases[] = {
      {false, "0.09", "1", 87, -1, false}, {false, "1.44", "4.65", 0, 0, true},  // exactly 2.5
      {false, "1.44", "4.7", 88, 1, true}, {false, "0.1", "", 0, 0, true},       // the missing sulfate becomes 0.01
      {true, "4.5", "100", 87, -1, false}, {true, "48", "155", 0, 0, true},      // exactly 2.5
      {true, "48", "160", 88, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Nitrate) + " " + c.Sulfate);
    Reload();
    if (c.Us) UseUsUnits();
    state.RunState.ProcessCode = 8;
    // -1 is neither of the two results, so it shows when a refused water left the record
    // unwritten.
    stores.WriteWarnFlag(core::StoWarn::NitrateSelectiveState, -1);
    const double f = c.Us ? 50 : 1;
    const double anions =
        core::ParseNumber(c.Nitrate, core::SeparatorsFor('.')) + core::ParseNumber(c.Sulfate, core::SeparatorsFor('.'));
    // Sodium balances the row. In the second one 1.44 + 4.65 + 1 = 7.09, and with calcium 1 both
    // sides come to 8.09.
    const std::string na = core::DoubleText(anions + 1 * f, core::SeparatorsFor('.'));
    EnterIons({{Row::Calcium, c.Us ? "50" : "1"},
               {Row::Sodium, na.c_str()},
               {Row::Chloride, c.Us ? "50" : "1"},
               {Row::MAlkalinity, c.Us ? "50" : "1"},
               {Row::Nitrate, c.Nitrate},
               {Row::Sulfate, c.Sulfate}});
    if (c.Message) Answer(c.Message);
    Next();
    EXPECT_EQ(OnSecondPage(), c.Opens);
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::NitrateSelectiveState), c.Record);
    if (std::string(c.Sulfate).empty()) {
      EXPECT_EQ(Value(Row::Sulfate), "0.01");
    }
  }
}

// The first water balances, 2 = 1 + 1, so it is the missing sodium that brings up 2.
TEST_F(FeedWaterNext, RefusedEntries) {
  EnterIons({{Row::Calcium, "2"}, {Row::Chloride, "1"}, {Row::MAlkalinity, "1"}});
  Answer(2);
  Next();
  EXPECT_FALSE(OnSecondPage());
  // A decimal comma while the separator is the point: refused as it is typed, as the box is
  // left for the button, and by Next itself.
  Answer(1);
  // This entry uses up the first answer; the two queued below are for the click.
  w.TxtWater(Row::Sodium).SetText("1,5");
  Answer(1);
  Answer(1);
  w.CmdNext.UserClick();
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  EXPECT_EQ(LastMessageNumber(), 1);
  EXPECT_FALSE(OnSecondPage());
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Row::Sodium));
}

// An ordinary water without a name becomes "Unknown", but the default water is refused, since
// Continue later uses the name for its file.
TEST_F(FeedWaterNext, DefaultWaterNeedsItsName) {
  main().ChanGeDeFault = core::FlagTrue;
  EnterIons({{Row::Calcium, "2"}, {Row::Sodium, "1"}, {Row::Chloride, "2"}, {Row::MAlkalinity, "1"}});
  w.Text4.SetText("");
  Answer(14);
  Next();
  EXPECT_FALSE(OnSecondPage());
  EXPECT_EQ(w.ActiveControl(), &w.Text4);
}

// The m-alkalinity already includes the p-alkalinity, so 20 + 20 = 20 + 20 balances without the 5.
// Water with p-alkalinity holds no free CO2, hence the fixed 0 in that box. The total of 40 ppm
// stays under the 75 that process 7 allows without a question.
TEST_F(FeedWaterNext, SecondPagePrepared) {
  UseUsUnits();
  state.RunState.ProcessCode = 7;
  EnterIons({{Row::Calcium, "20"},
             {Row::Sodium, "20"},
             {Row::Chloride, "20"},
             {Row::PAlkalinity, "5"},
             {Row::MAlkalinity, "20"}});
  w.Text4.SetText("Permeate");
  Next();
  ASSERT_TRUE(OnSecondPage());
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "0");
  EXPECT_FALSE(w.TxtWater(Box::FreeCo2).Enabled());
  EXPECT_EQ(w.Check2.Value(), 1);
  EXPECT_FALSE(w.Check2.Enabled());
  EXPECT_EQ(w.TxtWater(Box::NonPolar).Text(), "100");
  EXPECT_EQ(w.TxtWater(Box::Suspended).Text(), "0");
  EXPECT_EQ(w.Label7.Caption(), "Permeate");
  EXPECT_EQ(w.Label19(5).Caption(), "Organics as TOC");
  EXPECT_EQ(w.Label20(0).Caption(), "ppm");
  EXPECT_EQ(w.Label20(2).Caption(), "°C");
  EXPECT_EQ(w.Label28(0).Caption(), "One source");
  EXPECT_EQ(w.ActiveControl(), &w.TxtWater(Box::Silica));
  EXPECT_FALSE(w.OptUnit(Unit::Meq).Enabled());
  EXPECT_TRUE(w.OptUnit(Unit::PpmCaCO3).Enabled());
}

}  // namespace
}  // namespace plz::water
