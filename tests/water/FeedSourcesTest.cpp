/*
 * Checks a feed mixed from several sources, from the text file kept for each source to the window
 * that fills them. The FeedSourceFiles tests build records, write them with SourceFileText and let
 * MixSourceFiles combine the files of a folder by their shares. The MixedFeed tests take the
 * user's way: choose the mixture, give flows or shares in the table, then enter one source after
 * another on the ordinary pages or in the condensate frame. NuMero tells which source is being
 * entered, and a finished one goes to its own file before the next begins. After the last, the
 * mixture stands in the window as one water.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "shell/FormNames.h"
#include "water/FeedSources.h"
#include "water/WaterFixture.h"

namespace plz::water {
namespace {

const core::NumberSeparators kPoint = core::SeparatorsFor('.');

// A field is 40 characters wide plus the line end. The text must not be longer than that: 40 -
// text.size() is unsigned and would wrap to a huge count.
std::string Field(const std::string& text) { return text + std::string(40 - text.size(), ' ') + "\r\n"; }

// The boxes not set here stay empty, which the file keeps as blank fields. Ions[10] is the
// alkalinity that goes into the pH, together with the free CO2.
FeedSourceRecord Normal(const char* share, const char* calcium, const char* tempC, const char* tempF) {
  FeedSourceRecord r;
  r.Share = share;
  r.Ions[0] = calcium;
  r.Ions[10] = "2.00";
  r.Boxes[0] = "5";  // silica
  r.Boxes[2] = "4";  // free CO2
  r.Boxes[3] = tempC;
  r.Boxes[6] = tempF;
  return r;
}

// The boxes are in the order of the condensate frame: pH, temperature in °C and °F, conductivity,
// TDS, cations, anions, then silica. The °F is left empty, so a mixture has to work it out from
// the °C.
FeedSourceRecord Condensate(const char* share, const char* tempC, const char* cations, const char* anions) {
  FeedSourceRecord r;
  r.Share = share;
  r.Condensate = true;
  r.CondensateBoxes = {"7", tempC, "", "10", "4.61", cations, anions, "0.02", "0"};
  return r;
}

// Reads a source file back into the record it was written from.
FeedSourceRecord ReadBack(const std::filesystem::path& file) {
  // The file has no labels, so the order of these reads is the format; a field moved here or in
  // the writer shifts the ones after it.
  core::TextFileReader in(file);
  auto line = [&] { return core::TrimText(in.ReadLine()); };
  FeedSourceRecord r;
  r.Share = line();
  r.Flow = line();
  for (std::string& v : r.Ions) v = line();
  for (std::string& v : r.Boxes) v = line();
  r.Condensate = line() == "1";
  for (std::string& v : r.CondensateBoxes) v = line();
  return r;
}

TEST(FeedSourceFiles, LayoutAndRoundTripByteForByte) {
  test::TempFolder folder;
  FeedSourceRecord normal = Normal("60.0", "2.00", "20", "68");
  normal.Flow = "30";
  std::string expected = Field("60.0") + Field("30") + Field("2.00");
  for (int k = 1; k < 10; ++k) expected += Field("");
  expected += Field("2.00") + Field("5") + Field("") + Field("4") + Field("20") + Field("") + Field("") + Field("68");
  for (int k = 0; k < 3; ++k) expected += Field("");
  // The condensate flag is a bare digit, without the padding of the fields before it.
  expected += "0\r\n";
  // An ordinary source still writes its nine condensate lines, as bare zeros, so files of both
  // kinds have the same number of lines.
  for (int k = 0; k < 9; ++k) expected += "0\r\n";
  EXPECT_EQ(SourceFileText(normal), expected);
  EXPECT_EQ(SourceFileName(2), "Source2.txt");

  const FeedSourceRecord cond = Condensate("40.0", "80", "0.079", "0.079");
  const std::string text = SourceFileText(cond);
  // With the flag at 1 the same nine lines are padded fields, and an empty box is 40 blanks
  // instead of "0".
  EXPECT_NE(text.find("\r\n1\r\n" + Field("7") + Field("80") + Field("")), std::string::npos);
  for (const std::string& bytes : {expected, text}) {
    test::WriteFileBytes(folder / "Source1.txt", bytes);
    EXPECT_EQ(SourceFileText(ReadBack(folder / "Source1.txt")), bytes);
  }
  FeedSourceRecord wide;
  // Too long a text is cut at 40 characters, which keeps the field width; 42 counts the line end.
  wide.Share = std::string(45, '9');
  EXPECT_EQ(SourceFileText(wide).substr(0, 42), std::string(40, '9') + "\r\n");
}

TEST(FeedSourceFiles, Mixing) {
  test::TempFolder folder;
  auto write = [&](int k, const FeedSourceRecord& r) {
    test::WriteFileBytes(folder / SourceFileName(k), SourceFileText(r));
  };

  write(1, Normal("60", "2.0", "20", "68"));
  write(2, Normal("40", "1.0", "20", "68"));
  std::optional<MixedAnalysis> m = MixSourceFiles(folder.Path(), 2, {false, false}, true, kPoint);
  ASSERT_TRUE(m);
  // Weighted by the shares: 0.6 x 2.0 + 0.4 x 1.0 = 1.6.
  EXPECT_DOUBLE_EQ(m->Ions[0], 1.6);
  ASSERT_TRUE(m->Ph);
  // The factor 0.4343 turns the natural logarithm into a decimal one. The alkalinity of 2 meq/l
  // becomes 2 x 50 = 100 ppm, and log10(100 / 4) + 6.3 is about 7.70.
  EXPECT_NEAR(*m->Ph, std::log(2.0 * 50 / 4) * 0.4343 + 6.3, 1e-12);
  EXPECT_NEAR(*MixSourceFiles(folder.Path(), 2, {false, false}, false, kPoint)->Ph, std::log(2.0 / 4) * 0.4343 + 6.3,
              1e-12);  // ppm as CaCO3 entry: the alkalinity as it stands
  m = MixSourceFiles(folder.Path(), 3, {false, false, false}, true, kPoint);
  // One missing file gives no mixture at all, rather than one made of the sources that were found.
  EXPECT_FALSE(m);  // Source3.txt is missing

  // A condensate after an ordinary source, and before it.
  write(1, Normal("70", "2.0", "20", "68"));
  write(2, Condensate("30", "80", "0.05", "0.04"));
  m = MixSourceFiles(folder.Path(), 2, {false, true}, true, kPoint);
  ASSERT_TRUE(m);
  // 0.7 x 20 + 0.3 x 80 = 38 °C, which is 100.4 °F, rounded to 100 below.
  EXPECT_DOUBLE_EQ(m->TempC, 38);
  EXPECT_DOUBLE_EQ(m->TempF, 100);
  // A condensate has one figure for its cations and one for its anions; they are counted under
  // Ions[2] and Ions[5]. The ordinary source left both empty, which adds nothing.
  EXPECT_NEAR(m->Ions[2], 0.3 * 0.05, 1e-15);
  EXPECT_NEAR(m->Ions[5], 0.3 * 0.04, 1e-15);
  EXPECT_NEAR(m->Silica, 0.7 * 5 + 0.3 * 0.02, 1e-12);
  write(1, Condensate("30", "80", "0.05", "0.04"));
  write(2, Normal("70", "2.0", "20", "68"));
  m = MixSourceFiles(folder.Path(), 2, {true, false}, true, kPoint);
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->TempC, 38);
  EXPECT_NEAR(m->TempF, 122.6, 1e-12);

  // No free CO2: no pH.
  FeedSourceRecord dry = Normal("100", "1", "20", "68");
  // The CO2 is the divisor in the pH formula, so without it the pH stays unset while the rest of
  // the mixture is still given.
  dry.Boxes[2] = "";
  write(1, dry);
  m = MixSourceFiles(folder.Path(), 1, {false}, true, kPoint);
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->Ph);
}

class MixedFeed : public WaterFixture {
 protected:
  MixedFeed() {
    state.CurrencyState.Rate = 1;
    // Takes the place of the next window and counts how often it is reached, so a test can tell
    // that the sequence went on exactly once.
    StandInStep(shell::form::Frm_ChoiceLaYout, [this] { ++layout; });
  }
  void ChooseMixture() {
    Open();
    w.option1(1).UserClick();
  }
  void TypeFlow(int k, const std::string& text) {
    // Typing alone is not enough: leaving the box is what brings the shares up to date, so the
    // focus moves on to the name box.
    w.Text3(k).UserType(text);
    w.Text4.SetFocus();
  }
  int layout = 0;
};

TEST_F(MixedFeed, FlowsGiveTheShares) {
  ChooseMixture();
  EXPECT_EQ(w.Frame3.Height(), 2200);
  // Next stays closed until the table of sources has been gone through.
  EXPECT_FALSE(w.CmdNext.Enabled());
  EXPECT_FALSE(w.Frame1.Visible());
  EXPECT_FALSE(w.Text3(3).Enabled());
  TypeFlow(1, "30");
  TypeFlow(2, "10");
  // 30 of 40 in all is 75.0 %. A source without a flow shows 0.0, and the totals are in the two
  // captions below.
  EXPECT_EQ(w.Text5(1).Text(), "75.0");
  EXPECT_EQ(w.Text5(2).Text(), "25.0");
  EXPECT_EQ(w.Text5(3).Text(), "0.0");
  EXPECT_EQ(w.Label26(0).Caption(), "40.0");
  EXPECT_EQ(w.Label26(1).Caption(), "100");
}

TEST_F(MixedFeed, TableChecks) {
  const struct {
    const char* Share1;
    const char* Share2;
    // 183 accepts the table and starts the first source. The shares may miss 100 slightly: 99.9
    // passes, 99 and 100.6 bring 120. A single source is no mixture and brings 1.
    int Message;
  } cases[] = {{"33.3", "66.6", 183}, {"50", "49", 120}, {"60", "40.6", 120}, {"60", "", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Share1) + " " + c.Share2);
    // A fresh window for each case, as an accepted table closes its frame.
    Reload();
    ChooseMixture();
    w.Text5(1).SetText(c.Share1);
    w.Text5(2).SetText(c.Share2);
    Answer(c.Message);
    w.CmdOk.UserClick();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
    EXPECT_EQ(w.Frame3.Visible(), c.Message != 183);
    EXPECT_EQ(w.CmdNext.Enabled(), c.Message != 1);
    if (c.Message == 183) {
      EXPECT_EQ(w.Label15.Caption(), "Source 1");
      // Typed shares are shown again as a percentage; had flows been typed, the caption would hold
      // the flow in m3/h, as in the next test.
      EXPECT_EQ(w.Label16.Caption(), "33.3");
      EXPECT_EQ(w.Label14.Caption(), "%");
    }
  }
}

TEST_F(MixedFeed, OrdinarySourceThenCondensate) {
  ChooseMixture();
  TypeFlow(1, "30");
  TypeFlow(2, "10");
  // Marks source 2 as a condensate, which sends it to its own frame instead of the two ordinary
  // pages.
  w.Check3(2).UserClick();
  Answer(183);
  w.CmdOk.UserClick();
  EXPECT_EQ(w.Label16.Caption(), "30");
  EXPECT_EQ(w.Label14.Caption(), "m3/h");

  // Source 1 on the two ordinary pages.
  for (auto [row, text] :
       {std::pair{Row::Calcium, "2"}, {Row::Sodium, "2"}, {Row::Chloride, "1"}, {Row::MAlkalinity, "3"}}) {
    // Cations 2 + 2 and anions 1 + 3 both give 4 meq/l, so no message about the balance gets in
    // the way.
    Enter(row, Unit::Meq, text);
  }
  w.CmdNext.UserClick();
  ASSERT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(w.NuMero, 1);
  EXPECT_EQ(w.Label28(0).Caption(), "Source 1");
  for (auto [box, text] : {std::pair{Box::Silica, "5"}, {Box::Ph, "7.5"}, {Box::TempC, "20"}, {Box::Suspended, "2"}}) {
    w.TxtWater(box).SetText(text);
  }
  // Stores source 1 in its file, raises NuMero and opens the entry for source 2.
  w.CmdContinue.UserClick();
  EXPECT_TRUE(std::filesystem::exists(folder / "Source1.txt"));
  EXPECT_EQ(w.NuMero, 2);
  ASSERT_TRUE(w.Frame5.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_FALSE(w.CmdNext.Visible());
  EXPECT_EQ(w.Label9(0).Caption(), "Source 2");
  EXPECT_EQ(w.Label9(1).Caption(), "10");
  EXPECT_EQ(w.Label15.Caption(), "Source 2");
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "");  // emptied for the next source

  // Source 2 in the condensate frame.
  auto typeCondensate = [&](int i, const std::string& text) {
    // Leaving the box starts the calculations: 80 °C fills in 176 °F, and the conductivity of 10
    // at pH 7 fills in the TDS and from it both ion figures.
    w.Text6(i).UserType(text);
    w.Text6(8).SetFocus();
  };
  typeCondensate(0, "7");
  typeCondensate(1, "80");
  typeCondensate(3, "10");
  EXPECT_EQ(w.Text6(2).Text(), "176");
  EXPECT_EQ(w.Text6(4).Text(), "4.61");
  EXPECT_EQ(w.Text6(5).Text(), "0.079");
  EXPECT_EQ(w.Text6(6).Text(), "0.079");
  // Asked after the last source; with No the window goes on to form the mixture.
  Answer(199, ui::mb::No);
  w.CmdCondOk.UserClick();
  EXPECT_EQ(backend.PendingAnswers(), 0u);

  EXPECT_EQ(w.MixtureFormed, core::FlagTrue);
  EXPECT_EQ(w.MixtureDone, core::FlagTrue);
  EXPECT_TRUE(w.Frame7.Visible());
  EXPECT_FALSE(w.Frame5.Visible());
  EXPECT_TRUE(w.FrEditSce.Visible());
  EXPECT_EQ(w.Text4.Text(), "Mixture of 2 different sources");
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::SourceCount), 2);
  // 0.75 x 2 = 1.50; the condensate brings no calcium. The temperature below is 0.75 x 20 + 0.25 x
  // 80 = 35.
  EXPECT_EQ(Value(Row::Calcium), "1.50");
  EXPECT_EQ(Value(Row::Sodium), "1.52");  // 0.75 x 2 + 0.25 x 0.079
  EXPECT_EQ(w.TxtWater(Box::TempC).Text(), "35");
  EXPECT_EQ(w.TxtWater(Box::FreeCo2).Text(), "");
  EXPECT_EQ(w.TxtWater(Row::Calcium).Text(), "");
  // The table that was 2200 high is folded up once the mixture is done.
  EXPECT_EQ(w.Frame3.Height(), 615);

  // The mixture goes on as one water: no balance check, no second sequence.
  w.CmdNext.UserClick();
  ASSERT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(w.Label28(0).Caption(), "Feed");
  // Neither source gave free CO2, so the mixture has no calculated pH and one is typed here.
  w.TxtWater(Box::Ph).SetText("7.5");
  w.CmdContinue.UserClick();
  EXPECT_EQ(backend.PendingAnswers(), 0u);
  // The next window was reached once, after the mixture and not after its first source.
  EXPECT_EQ(layout, 1);
}

// A source outside the temperature limits: corrected on request, or the project closed.
TEST_F(MixedFeed, SourceTemperatureOutsideLimits) {
  int closed = 0;
  services.OnCloseProject = [&closed] { ++closed; };
  const struct {
    int Reply;
    int Confirm;  // to message 119; 0 when not asked
    const char* TempC;
    const char* TempF;
  } cases[] = {
      {ui::mb::Yes, 0, "45", "113"}, {ui::mb::No, ui::mb::Yes, "50", "122"}, {ui::mb::No, ui::mb::No, "50", "122"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Confirm);
    Reload();
    // The case before ended with NuMero at 1 or 2, so it is set back before a new mixture is
    // begun.
    w.NuMero = 0;
    ChooseMixture();
    w.Text5(1).SetText("50");
    w.Text5(2).SetText("50");
    Answer(183);
    w.CmdOk.UserClick();
    for (auto [row, text] :
         {std::pair{Row::Calcium, "2"}, {Row::Sodium, "2"}, {Row::Chloride, "1"}, {Row::MAlkalinity, "3"}}) {
      Enter(row, Unit::Meq, text);
    }
    w.CmdNext.UserClick();
    for (auto [box, text] :
         {std::pair{Box::Silica, "5"}, {Box::Ph, "7.5"}, {Box::TempC, "50"}, {Box::Suspended, "2"}}) {
      w.TxtWater(box).SetText(text);
    }
    // Yes corrects the temperature to 45 °C (113 °F) and stores it. No leads to message 119, where
    // Yes closes the project and No stores the 50 °C as typed.
    Answer(118, c.Reply);
    // No answer is prepared when none is expected, since one left over would fail the check on
    // pending answers.
    if (c.Confirm) Answer(119, c.Confirm);
    // The counter runs on through all cases, so each one looks at the difference.
    const int before = closed;
    w.CmdContinue.UserClick();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
    EXPECT_EQ(w.TxtWater(Box::TempC).Text(), c.Confirm == ui::mb::Yes ? "50" : "");  // a stored source is cleared
    const bool closes = c.Confirm == ui::mb::Yes;
    EXPECT_EQ(closed - before, closes ? 1 : 0);
    // Closing stops before the next source, so the count stays at 1.
    EXPECT_EQ(w.NuMero, closes ? 1 : 2);
    if (!closes) {
      // Read only when this case stored the source; after a closing, a file found here could come
      // from an earlier case.
      const std::string stored = test::ReadFileBytes(folder / "Source1.txt");
      EXPECT_NE(stored.find(Field(c.TempC)), std::string::npos);
      EXPECT_NE(stored.find(Field(c.TempF)), std::string::npos);
    }
  }
}

TEST_F(MixedFeed, CondensateBoxes) {
  Open();
  // Brings up the condensate frame directly, without going through the table and source 1.
  w.Frame7.SetVisible(false);
  w.Frame5.SetVisible(true);
  const struct {
    const char* Ph;
    bool Accepted;
  } cases[] = {{"8.3", false}, {"8.29", true}, {"2", true}, {"1.9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ph);
    w.Text6(0).SetText(c.Ph);
    if (!c.Accepted) Answer(102);
    // The check runs when the box is left, so it first needs the focus. A refused value is
    // emptied, not put back.
    w.Text6(0).SetFocus();
    w.Text6(1).SetFocus();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
    EXPECT_EQ(w.Text6(0).Text(), c.Accepted ? c.Ph : "");
  }
  // Conductivity at pH 4 leaves the TDS as typed.
  w.Text6(0).SetText("4");
  // A value the calculation would not give: at pH 7 the same conductivity makes 4.61, so a 3 still
  // standing shows that nothing was calculated.
  w.Text6(4).SetText("3");
  w.Text6(3).SetText("10");
  w.Text6(3).SetFocus();
  w.Text6(1).SetFocus();
  EXPECT_EQ(w.Text6(4).Text(), "3");
  // In US units the same TDS gives ppm as CaCO3.
  UseUsUnits();
  w.Text6(0).SetText("7");
  w.Text6(3).SetFocus();
  w.Text6(1).SetFocus();
  EXPECT_EQ(w.Text6(4).Text(), "4.61");
  // Slightly under 0.079 meq/l x 50 = 3.95, as the 0.079 is itself rounded.
  EXPECT_EQ(w.Text6(5).Text(), "3.9");
}

TEST_F(MixedFeed, PermeateBox) {
  const struct {
    std::int16_t Process;
    int Reply;  // 0: no question
    std::int16_t After;
    int Checked;
  } cases[] = {{1, ui::mb::No, 1, 0}, {1, ui::mb::Yes, 7, 1}, {15, 0, 15, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Process);
    Reload();
    state.RunState.ProcessCode = c.Process;
    Open();
    w.Frame2.SetVisible(true);
    if (c.Reply) Answer(192, c.Reply);
    w.Check2.UserClick();
    EXPECT_EQ(backend.PendingAnswers(), 0u);
    EXPECT_EQ(state.RunState.ProcessCode, c.After);
    EXPECT_EQ(w.Check2.Value(), c.Checked);
    // A ticked box fills in 100 here; after a No the entry stays empty.
    EXPECT_EQ(w.TxtWater(Box::NonPolar).Text(), c.Checked ? "100" : "");
    EXPECT_EQ(w.TxtWater(Box::Suspended).Text(), "0");
  }
  // Checked after the loop, so this is the title as the last case leaves it.
  EXPECT_EQ(state.RunState.ProcessTitle, "RO Permeate Demineralization");
}

}  // namespace
}  // namespace plz::water
