/*
 * Drives the tools window through simulated clicks, with no real display, and checks what it
 * shows, which tool it opens and which stored warning flags it changes. The window has two views:
 * the row of tools, and the restorer, reached by clicking Picture2. In the restorer, boxes are
 * enabled from the stored flags, ticked by the user and written back on Ok. Flags are therefore
 * stored before the window opens and read again after it closes.
 */
#include <map>

#include "ToolsFixture.h"
#include "tools/toolkit/Frm_ToolKit.h"

namespace plz::tools {
namespace {

// The existing-plant description window, looked at by name.
class Frm_FeedDaTaRvp : public ui::Form {
 public:
  explicit Frm_FeedDaTaRvp(ui::Ui& ui) : Form(ui, "Frm_FeedDaTaRvp") {}
};

using Records = std::map<std::int16_t, std::int16_t>;

// Adds shortcuts for the restorer's records to the shared fixture. Each test gets fresh stores and
// windows, but cases looping inside one test share them.
class ToolKitTest : public ToolsFixture {
 protected:
  // Bound once and used across unloading and reopening, so tests can still ask Loaded() or read
  // ChosenTool after the window has closed.
  Frm_ToolKit& f = tools.ToolKit();

  // Writes just the records given and leaves the others as they were; callers that need a known
  // start write All(0) first.
  void Flags(const Records& values) {
    for (const auto& [record, value] : values) stores.WriteWarnFlag(record, value);
  }
  Records Stored() {
    Records r;
    for (std::int16_t record : Frm_ToolKit::kRecords) r[record] = stores.ReadWarnFlag(record);
    return r;
  }
  static Records All(std::int16_t value) {
    Records r;
    for (std::int16_t record : Frm_ToolKit::kRecords) r[record] = value;
    return r;
  }
  // Follows the order of kRecords, so expected lists must be in that order too, whatever order the
  // boxes are ticked in.
  std::vector<std::int16_t> EnabledBoxes() {
    std::vector<std::int16_t> v;
    for (std::int16_t record : Frm_ToolKit::kRecords)
      if (f.ChkRestor(record).Enabled()) v.push_back(record);
    return v;
  }
  void OpenRestorer() {
    tools.ShowToolKit();
    f.Picture2.UserClick();
  }
  void Tick(std::int16_t record) { f.ChkRestor(record).UserClick(); }
};

TEST_F(ToolKitTest, OpensOnTheRowOfTools) {
  // No flags are written beforehand, so this is also the state with nothing to restore, as
  // NothingToRestore confirms below.
  tools.ShowToolKit();
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(f.IsModal());
  EXPECT_EQ(f.Caption(), "Plenzo tools");
  EXPECT_EQ(f.BackColor(), ui::Rgb(233, 226, 199));
  EXPECT_EQ(f.ScaleWidth(), 6900);
  EXPECT_EQ(f.ScaleHeight(), 1830);
  EXPECT_EQ(f.Label1(0).Caption(), "Calculator");
  EXPECT_EQ(f.Label1(1).Caption(), "Unit converter");
  EXPECT_EQ(f.Label1(2).Caption(), "Vessel sizer");
  EXPECT_EQ(f.Label1(3).Caption(), "function restorer");
  EXPECT_FALSE(f.Frame3.Visible());
  EXPECT_EQ(f.Frame2.Top(), 1850);  // below the client area
  EXPECT_EQ(f.ChkRestor(118).Caption(), "Restore info on PDF file storage location ");
  EXPECT_EQ(f.Command1.Caption(), "Ok");
  EXPECT_EQ(f.ChosenTool, 0);
  EXPECT_TRUE(f.NothingToRestore);

  // Opened again while open: unchanged.
  f.Picture2.UserClick();
  // A repeated show must not reset the view: Picture1 was hidden by the click on Picture2 and has
  // to stay hidden.
  tools.ShowToolKit();
  EXPECT_FALSE(f.Picture1.Visible());
}

TEST_F(ToolKitTest, TheRestorerView) {
  Flags({{117, 1}});
  // Taken after the window is shown but before the click on Picture2, because that click sets the
  // outer width to 6900.
  const int width = [&] {
    tools.ShowToolKit();
    return f.Width();
  }();
  f.Picture2.UserClick();
  for (ui::Control* c :
       std::vector<ui::Control*>{&f.Picture1, &f.Picture3, &f.Image2, &f.Label1(0), &f.Label1(1), &f.Label1(2)}) {
    EXPECT_FALSE(c->Visible()) << c->Name();
  }
  EXPECT_TRUE(f.Picture2.Visible());
  EXPECT_EQ(f.Picture2.Left(), 150);
  EXPECT_EQ(f.Label1(3).Left(), 135);
  EXPECT_EQ(f.Height(), 6500);
  EXPECT_EQ(f.Width(), 6900);
  EXPECT_NE(width, 6900);            // the designed outer width is wider than the client area
  EXPECT_FALSE(f.Frame3.Visible());  // something to restore: no hint
  EXPECT_EQ(EnabledBoxes(), (std::vector<std::int16_t>{117}));

  // A second click gives the same view.
  f.Picture2.UserClick();
  EXPECT_EQ(f.Picture2.Left(), 150);
  EXPECT_EQ(EnabledBoxes(), (std::vector<std::int16_t>{117}));
}

// A box is enabled by a nonzero flag, but the hint depends on a narrower test: 1 and 99 count as
// switched off, 2 does not, and record 121 is left out. If nothing counts, the hint shows and Ok
// writes nothing. Otherwise Ok sets the ticked records to 0 and keeps the rest, so in "several"
// the unticked 122 stays 1.
TEST_F(ToolKitTest, OkRestoresTheTickedOptions) {
  const struct {
    const char* What;
    Records Before;
    std::vector<std::int16_t> Ticked;
    bool Hint;
    std::vector<std::int16_t> Enabled;
    Records After;
  } cases[] = {
      {"all 0", All(0), {}, true, {}, All(0)},
      {"117 ticked", {{117, 1}}, {117}, false, {117}, All(0)},
      {"117 not ticked",
       {{117, 1}},
       {},
       false,
       {117},
       {{116, 0}, {117, 1}, {118, 0}, {120, 0}, {121, 0}, {122, 0}, {124, 0}}},
      // 2 leaves the box enabled but does not count as switched off: nothing is written.
      {"124 holds 2",
       {{124, 2}},
       {124},
       true,
       {124},
       {{116, 0}, {117, 0}, {118, 0}, {120, 0}, {121, 0}, {122, 0}, {124, 2}}},
      // The price-list record takes no part in the load test.
      {"121 only",
       {{121, 1}},
       {121},
       true,
       {121},
       {{116, 0}, {117, 0}, {118, 0}, {120, 0}, {121, 1}, {122, 0}, {124, 0}}},
      {"116 holds 99", {{116, 99}}, {116}, false, {116}, All(0)},
      // Once something counts, every ticked box is written, 2 and the price list too.
      {"several",
       {{118, 1}, {121, 1}, {122, 1}, {124, 2}},
       {121, 124, 118},
       false,
       {118, 121, 122, 124},
       {{116, 0}, {117, 0}, {118, 0}, {120, 0}, {121, 0}, {122, 1}, {124, 0}}},
      {"all 1", All(1), {116, 117, 118, 120, 121, 122, 124}, false, {116, 117, 118, 120, 121, 122, 124}, All(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The stores carry over from the previous case and Before names just the records of interest,
    // so the rest must be cleared first.
    Flags(All(0));
    Flags(c.Before);
    OpenRestorer();
    EXPECT_EQ(f.Frame3.Visible(), c.Hint);
    if (c.Hint) {
      EXPECT_EQ(f.Frame3.Left(), 1700);
      EXPECT_EQ(f.Label3(0).Caption(), "You can ask PLENZO to de-activate any function");
    }
    EXPECT_EQ(EnabledBoxes(), c.Enabled);
    for (std::int16_t record : c.Ticked) Tick(record);
    f.Command1.UserClick();
    // Ok closes the window even when it has written nothing, which also lets the next case open it
    // anew.
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Stored(), c.After);
  }
}

// Both flags hold 1 and both boxes are ticked, so Ok would have cleared them; closing by the box
// must leave the flags alone and forget the ticks.
TEST_F(ToolKitTest, TheCloseBoxWritesNothing) {
  Flags({{116, 1}, {120, 1}});
  OpenRestorer();
  Tick(116);
  Tick(120);
  f.UserClose();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(stores.ReadWarnFlag(116), 1);
  EXPECT_EQ(stores.ReadWarnFlag(120), 1);

  // Opened again: the tools view, nothing ticked.
  tools.ShowToolKit();
  EXPECT_TRUE(f.Picture1.Visible());
  EXPECT_EQ(f.ChkRestor(116).Value(), 0);
  EXPECT_TRUE(f.ChkRestor(116).Enabled());
}

// The converter is already open with another quantity selected and a value typed. Choosing it from
// the tools window must discard both, not just bring the old window forward.
TEST_F(ToolKitTest, TheUnitConverterOpensAfresh) {
  tools.ShowUnitConverter();
  Frm_UnitConverTer& converter = tools.UnitConverter();
  converter.List1.UserSelect(1);
  converter.Text1(0).UserType("2");

  tools.ShowToolKit();
  f.Picture1.UserClick();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(converter.IsShown());
  EXPECT_FALSE(converter.IsModal());
  EXPECT_EQ(converter.List1.ListIndex(), 0);
  EXPECT_EQ(converter.Text1(0).Text(), "");
  EXPECT_EQ(f.ChosenTool, 2);
}

TEST_F(ToolKitTest, TheVesselSizerOpensAfresh) {
  state.FeedWater.Name = "Well 3";
  state.PlantInput.NetFlow = 80;
  Frm_CalcAid& vessel = tools.VesselCalculator();
  tools.ShowVesselCalculator();
  vessel.Text1(0).UserType("1000");
  vessel.Text1(5).SetText("12");

  // Text1(5) was overwritten with 12; reopening must fill it again from the net flow of 80 in the
  // design state.
  tools.ShowToolKit();
  f.Image2.UserClick();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(vessel.IsShown());
  EXPECT_EQ(vessel.Text1(0).Text(), "");
  EXPECT_EQ(vessel.Text1(5).Text(), "80");

  // Not open before: it just opens.
  vessel.Unload();
  tools.ShowToolKit();
  f.Image2.UserClick();
  EXPECT_TRUE(vessel.IsShown());

  // Its closing closes an open tools window.
  tools.ShowToolKit();
  vessel.UserClose();
  EXPECT_FALSE(f.Loaded());
}

TEST_F(ToolKitTest, TheCalculator) {
  int started = 0;
  // The launcher is replaceable, so no real program starts. Its return value tells the window
  // whether the start succeeded.
  f.StartCalculator = [&] {
    ++started;
    return true;
  };
  tools.ShowToolKit();
  f.Picture3.UserClick();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(f.Loaded());

  // It cannot be started, or the platform has none.
  for (bool haveOne : {true, false}) {
    if (haveOne) {
      f.StartCalculator = [] { return false; };
    } else {
      f.StartCalculator = nullptr;
    }
    tools.ShowToolKit();
    // The answer must be scripted before the click, since the message box comes up while the click
    // is being handled.
    backend.AnswerMessageBox(ui::mb::OK, "No calculator program is installed on this computer.");
    f.Picture3.UserClick();
    // Taking back() of an empty list is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(backend.MessageBoxes().empty());
    const ui::MessageBoxRequest& box = backend.MessageBoxes().back().Request;
    EXPECT_EQ(box.Prompt, "No calculator program is installed on this computer.");
    EXPECT_EQ(box.Buttons, ui::mb::OKOnly);
    EXPECT_EQ(box.Title, "Plenzo");
    EXPECT_FALSE(f.Loaded());
  }
}

TEST_F(ToolKitTest, CaptionsDoNothing) {
  tools.ShowToolKit();
  for (int i = 0; i <= 3; ++i) f.Label1(i).UserClick();
  EXPECT_TRUE(f.IsShown());
  EXPECT_TRUE(f.Picture1.Visible());
  EXPECT_FALSE(tools.UnitConverter().Loaded());
}

TEST_F(ToolKitTest, BesideTheExistingPlantWindowTheOuterWidthIsSet) {
  auto& plant = ui.AddForm<Frm_FeedDaTaRvp>();
  tools.ShowToolKit();
  const int designed = f.Width();
  // The first opening happens with the plant window added but not shown, and keeps the designed
  // width. Unloading lets the second opening size the window again, this time with the plant
  // window showing.
  f.Unload();
  plant.Show();
  tools.ShowToolKit();
  EXPECT_EQ(f.Width(), 6900);
  EXPECT_NE(designed, 6900);
}

}  // namespace
}  // namespace plz::tools
