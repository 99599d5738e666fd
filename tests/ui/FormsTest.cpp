#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ProbeForm.h"
#include "support/HeadlessUi.h"

namespace plz::test {
namespace {

using Log = std::vector<std::string>;

class FormsTest : public ::testing::Test {
 protected:
  FormsTest() { ReportScriptFailures(backend); }

  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_Probe& probe = ui.AddForm<Frm_Probe>();
};

TEST_F(FormsTest, TouchingAControlLoadsTheFormOnce) {
  EXPECT_FALSE(probe.Loaded());
  EXPECT_EQ(probe.TxtValue.Text(), "1.5");
  EXPECT_TRUE(probe.Loaded());
  EXPECT_FALSE(probe.IsShown());
  probe.LblInfo.SetCaption("x");
  EXPECT_EQ(probe.loads, 1);
  EXPECT_EQ(probe.log, (Log{"Load caption=design", "LblInfo_Change"}));
}

TEST_F(FormsTest, FirstShowRunsLoadResizeActivateThenFocusesTheFirstControl) {
  probe.On().Resize = [this] { probe.log.push_back("Resize"); };
  probe.Show();
  EXPECT_EQ(probe.log, (Log{"Load caption=design", "Resize", "Activate", "TxtValue_GotFocus"}));
  probe.log.clear();
  probe.Move(0, 0, 9000, 6000);
  probe.Show();  // already shown and active: nothing
  EXPECT_EQ(probe.log, (Log{"Resize"}));
  EXPECT_EQ(probe.ScaleWidth(), 9000 - 120);
}

TEST_F(FormsTest, UnloadPutsControlsBackToDesignAndKeepsFields) {
  probe.Show();
  probe.TxtValue.SetText("7");
  probe.Option1(3).SetValue(true);
  probe.CboUnit.SetListIndex(1);
  probe.LstItems.AddItem("a");
  probe.SetCaption("changed");
  probe.cancelValidate = true;  // a field of the form object
  ASSERT_TRUE(probe.Unload());
  EXPECT_FALSE(probe.Loaded());
  EXPECT_TRUE(probe.cancelValidate);
  EXPECT_EQ(probe.Caption(), "Probe");  // loads again
  EXPECT_EQ(probe.TxtValue.Text(), "1.5");
  EXPECT_TRUE(probe.Option1(0).Value());
  EXPECT_FALSE(probe.Option1(3).Value());
  EXPECT_EQ(probe.CboUnit.ListIndex(), -1);
  EXPECT_EQ(probe.LstItems.ListCount(), 0);
  EXPECT_EQ(probe.loads, 2);
}

// What every control has, as shown.
struct Seen {
  ui::Rect geometry;
  bool visible, enabled;
  ui::Font font;
  std::string tag;
  int tabIndex;
  ui::Control* container;
  int containerTab;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << s.geometry.Left << "," << s.geometry.Top << "," << s.geometry.Width << "," << s.geometry.Height << " visible "
      << s.visible << " enabled " << s.enabled << " bold " << s.font.Bold << " tag '" << s.tag << "' tab index "
      << s.tabIndex << " container " << s.container << " tab " << s.containerTab;
}

Seen SeenOf(ui::Control& c) {
  return Seen{c.Geometry(), c.Visible(), c.Enabled(), c.Font(), c.Tag(), c.TabIndex(), c.Container(), c.ContainerTab()};
}

// A control's properties, common and its own, go back to what the constructor set at each unload:
// whichever of them is the first and only one changed, a second time round as the first, and after
// a load that changed nothing.
TEST_F(FormsTest, UnloadPutsEachChangedPropertyBackToDesignEveryTime) {
  ui::TextBox& txt = probe.TxtOnTab1;
  ui::Label& lbl = probe.LblInfo;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"Move", [&] { txt.Move(10, 20, 300, 400); }},
      {"SetLeft", [&] { txt.SetLeft(11); }},
      {"SetTag", [&] { txt.SetTag("changed"); }},
      {"SetTabIndex", [&] { txt.SetTabIndex(4); }},
      {"SetContainer", [&] { txt.SetContainer(&probe.Frame2); }},
      {"SetVisible", [&] { txt.SetVisible(false); }},
      {"SetEnabled", [&] { txt.SetEnabled(false); }},
      {"SetFontBold", [&] { txt.SetFontBold(true); }},
      {"SetFont",
       [&] {
         txt.SetFont(ui::Font{"Arial", 12});
       }},
      {"label SetCaption", [&] { lbl.SetCaption("changed"); }},
      {"label SetAlignment", [&] { lbl.SetAlignment(2); }},
      {"label SetAutoSize", [&] { lbl.SetAutoSize(true); }},
      {"label SetWordWrap", [&] { lbl.SetWordWrap(true); }},
      {"label SetBorderStyle", [&] { lbl.SetBorderStyle(1); }},
      {"label SetBackStyle", [&] { lbl.SetBackStyle(0); }},
      {"nothing", [] {}},
  };
  auto own = [&] {
    const ui::Label::Props& p = lbl.Data();
    return std::tuple(lbl.Caption(), p.Alignment, p.AutoSize, p.WordWrap, p.BorderStyle, p.BackStyle);
  };
  const Seen design = SeenOf(txt), lblDesign = SeenOf(lbl);
  const auto lblOwn = own();
  EXPECT_EQ(std::get<0>(lblOwn), "design");
  EXPECT_EQ(design.container, &probe.SSTab1);
  for (int round = 0; round < 2; ++round) {
    for (const auto& [what, change] : changes) {
      probe.Show();
      change();
      if (std::string(what) != "nothing") EXPECT_TRUE(SeenOf(txt) != design || own() != lblOwn) << what;
      lbl.SetVisible(false);
      ASSERT_TRUE(probe.Unload());
      EXPECT_EQ(SeenOf(txt), design) << what << ", round " << round;
      EXPECT_EQ(SeenOf(lbl), lblDesign) << what << ", round " << round;
      EXPECT_EQ(own(), lblOwn) << what << ", round " << round;
    }
  }
}

// Released after its unload, a form's own variables start afresh; a loaded form keeps them, and
// the release does not load it.
TEST_F(FormsTest, ReleaseResetsTheOwnFieldsOfAnUnloadedFormOnly) {
  probe.Show();
  probe.cancelValidate = true;
  probe.Release();
  EXPECT_TRUE(probe.cancelValidate);
  ASSERT_TRUE(probe.Unload());
  probe.Release();
  EXPECT_FALSE(probe.cancelValidate);
  EXPECT_FALSE(probe.Loaded());
  EXPECT_EQ(probe.loads, 1);
}

// Setting a value from code fires the user's event, only when the value changes.
TEST_F(FormsTest, ProgrammaticChangesFireEventsOnlyWhenTheValueChanges) {
  struct Case {
    const char* name;
    std::function<void(Frm_Probe&)> act;
    Log events;
  };
  const std::vector<Case> cases = {
      {"text changes", [](Frm_Probe& f) { f.TxtValue.SetText("2"); }, {"TxtValue_Change 2"}},
      {"same text", [](Frm_Probe& f) { f.TxtValue.SetText("1.5"); }, {}},
      {"check box", [](Frm_Probe& f) { f.ChkOption.SetValue(1); }, {"ChkOption_Click 1"}},
      {"check box same", [](Frm_Probe& f) { f.ChkOption.SetValue(0); }, {}},
      {"option set", [](Frm_Probe& f) { f.Option1(1).SetValue(true); }, {"Option1_Click 1"}},
      {"option already set", [](Frm_Probe& f) { f.Option1(0).SetValue(true); }, {}},
      {"option cleared", [](Frm_Probe& f) { f.Option1(0).SetValue(false); }, {}},
      {"list index",
       [](Frm_Probe& f) {
         f.LstItems.AddItem("a");
         f.LstItems.SetListIndex(0);
         f.LstItems.SetListIndex(0);
       },
       {"LstItems_Click 0"}},
      {"combo list index", [](Frm_Probe& f) { f.CboUnit.SetListIndex(1); }, {"CboUnit_Click US"}},
      {"combo text selects",
       [](Frm_Probe& f) {
         f.CboUnit.SetText("metric");
         f.CboUnit.SetText("METRIC");
       },
       {"CboUnit_Click metric"}},
      {"label caption",
       [](Frm_Probe& f) {
         f.LblInfo.SetCaption("design");
         f.LblInfo.SetCaption("new");
       },
       {"LblInfo_Change"}},
      {"up-down and buddy", [](Frm_Probe& f) { f.UpDown1.SetValue(3); }, {"TxtOther_Change 3", "UpDown1_Change 3"}},
      {"tab",
       [](Frm_Probe& f) {
         f.SSTab1.SetTab(1);
         f.SSTab1.SetTab(1);
       },
       {"SSTab1_Click 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    probe.Unload();
    probe.Load();
    probe.log.clear();
    c.act(probe);
    EXPECT_EQ(probe.log, c.events);
  }
}

TEST_F(FormsTest, OptionButtonsFormOneGroupPerContainer) {
  probe.Option1(3).SetValue(true);
  EXPECT_FALSE(probe.Option1(0).Value());
  EXPECT_FALSE(probe.Option1(1).Value());
  EXPECT_TRUE(probe.Option1(3).Value());
  EXPECT_TRUE(probe.Option2(1).Value());  // the other frame keeps its choice
}

TEST_F(FormsTest, ControlArraysAllowGapsAndShareOneHandler) {
  EXPECT_EQ(probe.Label16.Count(), 3);
  EXPECT_EQ(probe.Label16.UBound(), 5);
  EXPECT_FALSE(probe.Label16.Exists(1));
  try {
    probe.Label16(1);
    FAIL() << "no error for a missing element";
  } catch (const ui::UiError& e) {
    EXPECT_EQ(e.Number(), 340);
  }
  probe.Show();
  probe.log.clear();
  probe.Label16(5).UserClick();
  probe.Label16(0).UserClick();
  EXPECT_EQ(probe.log, (Log{"Label16_Click 5", "Label16_Click 0"}));
  EXPECT_EQ(probe.Find("label16", 2), &probe.Label16(2));
}

// Indices given out of order, below the first and with gaps: each element is found by its own
// index, the bounds and the order of the elements follow the indices.
class Frm_Arrays : public ui::Form {
 public:
  explicit Frm_Arrays(ui::Ui& ui) : ui::Form(ui, "Frm_Arrays") {}
  ui::ControlArray<ui::Label>& Cells = AddArray<ui::Label>("Cells", {7, 3, -2, 40});
};

TEST_F(FormsTest, ControlArrayIndicesInAnyOrder) {
  Frm_Arrays& form = ui.AddForm<Frm_Arrays>();
  EXPECT_EQ(form.Cells.Count(), 4);
  EXPECT_EQ(form.Cells.LBound(), -2);
  EXPECT_EQ(form.Cells.UBound(), 40);
  std::vector<int> order;
  for (ui::Label* cell : form.Cells.Elements()) order.push_back(cell->Index());
  EXPECT_EQ(order, (std::vector<int>{-2, 3, 7, 40}));
  for (int i : {-2, 3, 7, 40}) EXPECT_EQ(form.Cells(i).Index(), i);
  for (int i : {-3, -1, 0, 4, 39, 41, 1000000}) {
    EXPECT_FALSE(form.Cells.Exists(i)) << i;
    try {
      form.Cells(i);
      ADD_FAILURE() << "no error for element " << i;
    } catch (const ui::UiError& e) {
      EXPECT_EQ(e.Number(), 340) << i;
    }
  }
}

TEST_F(FormsTest, QueryUnloadAndUnloadCanCancel) {
  struct Case {
    bool cancelQuery, cancelUnload, unloaded;
    Log events;
  };
  const std::vector<Case> cases = {
      {false, false, true, {"QueryUnload 0", "Unload"}},
      {true, false, false, {"QueryUnload 0"}},
      {false, true, false, {"QueryUnload 0", "Unload"}},
  };
  for (const Case& c : cases) {
    probe.Show();
    probe.cancelQueryUnload = c.cancelQuery;
    probe.cancelUnload = c.cancelUnload;
    probe.log.clear();
    EXPECT_EQ(probe.UserClose(), c.unloaded);
    EXPECT_EQ(probe.log, c.events);
    EXPECT_EQ(probe.IsShown(), !c.unloaded);
    probe.cancelQueryUnload = probe.cancelUnload = false;
    probe.Unload();
  }
}

TEST_F(FormsTest, FocusRunsValidateAndLostFocusAndRefusesHiddenOrDisabledControls) {
  probe.Show();
  EXPECT_EQ(probe.ActiveControl(), &probe.TxtValue);  // first in tab order
  probe.log.clear();
  probe.cancelValidate = true;
  EXPECT_FALSE(probe.TxtOther.SetFocus());
  EXPECT_EQ(probe.ActiveControl(), &probe.TxtValue);
  probe.cancelValidate = false;
  EXPECT_TRUE(probe.TxtOther.SetFocus());
  EXPECT_EQ(probe.log, (Log{"TxtValue_Validate", "TxtValue_Validate", "TxtValue_LostFocus", "TxtOther_GotFocus"}));

  auto errorOf = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const ui::UiError& e) {
      return e.Number();
    }
    return 0;
  };
  probe.TxtValue.SetEnabled(false);
  EXPECT_EQ(errorOf([&] { probe.TxtValue.SetFocus(); }), 5);
  probe.TxtValue.SetEnabled(true);
  probe.TxtValue.SetVisible(false);
  EXPECT_EQ(errorOf([&] { probe.TxtValue.SetFocus(); }), 5);
  EXPECT_EQ(errorOf([&] { probe.TxtOnTab1.SetFocus(); }), 5);  // on a tab page not shown
  probe.SSTab1.SetTab(1);
  EXPECT_EQ(errorOf([&] { probe.TxtOnTab1.SetFocus(); }), 0);
  probe.Hide();
  EXPECT_EQ(errorOf([&] { probe.TxtOther.SetFocus(); }), 5);
}

TEST_F(FormsTest, ALostFocusHandlerSendsTheFocusBackAfterItHasArrived) {
  probe.Show();
  // Each box refuses to be left while it holds "bad" and asks for the focus back.
  auto refuseBad = [this](ui::TextBox& box) {
    box.On().LostFocus = [this, &box](int) {
      probe.log.push_back(box.Name() + "_LostFocus");
      if (box.Text() == "bad") box.SetFocus();
    };
  };
  refuseBad(probe.TxtValue);
  refuseBad(probe.TxtOther);
  probe.TxtValue.SetText("bad");
  probe.log.clear();
  EXPECT_TRUE(probe.TxtOther.SetFocus());
  EXPECT_EQ(probe.ActiveControl(), &probe.TxtValue);
  EXPECT_EQ(probe.log, (Log{"TxtValue_Validate", "TxtValue_LostFocus", "TxtOther_GotFocus", "TxtOther_LostFocus",
                            "TxtValue_GotFocus"}));

  // Two refusing boxes do not chase the focus: the way back is one round.
  probe.TxtOther.SetText("bad");
  probe.log.clear();
  EXPECT_TRUE(probe.TxtOther.SetFocus());
  EXPECT_EQ(probe.ActiveControl(), &probe.TxtValue);
  EXPECT_EQ(probe.log, (Log{"TxtValue_Validate", "TxtValue_LostFocus", "TxtOther_GotFocus", "TxtOther_LostFocus",
                            "TxtValue_GotFocus"}));
}

TEST_F(FormsTest, KeysGoThroughKeyPressAndEnterAndEscapeReachDefaultAndCancel) {
  probe.Show();
  probe.log.clear();
  probe.TxtValue.UserType("ax2");
  EXPECT_EQ(probe.TxtValue.Text(), "A2");  // 'x' refused, 'a' changed by the handler
  EXPECT_EQ(probe.log, (Log{"TxtValue_KeyPress 97", "TxtValue_Change A", "TxtValue_KeyPress 120",
                            "TxtValue_KeyPress 50", "TxtValue_Change A2"}));
  probe.log.clear();
  probe.UserKey(ui::key::Return);
  probe.UserKey(ui::key::Escape);
  EXPECT_EQ(probe.log, (Log{"CmdOK_Click", "CmdCancel_Click"}));
  probe.TxtValue.SetLocked(true);
  probe.TxtValue.UserType("9");
  EXPECT_EQ(probe.TxtValue.Text(), "A2");
}

TEST_F(FormsTest, AKeyStrokeRunsKeyDownKeyPressKeyUpWithTheFormFirstUnderKeyPreview) {
  probe.SetKeyPreview(true);
  probe.On().KeyDown = [this](int& code, int) { probe.log.push_back("Form_KeyDown " + std::to_string(code)); };
  probe.On().KeyPress = [this](int& key) {
    probe.log.push_back("Form_KeyPress " + std::to_string(key));
    if (key == '#') key = 0;
  };
  probe.On().KeyUp = [this](int& code, int) { probe.log.push_back("Form_KeyUp " + std::to_string(code)); };
  probe.TxtValue.On().KeyDown = [this](int, int& code, int) {
    probe.log.push_back("TxtValue_KeyDown " + std::to_string(code));
  };
  probe.Show();
  probe.log.clear();
  probe.UserKeyStroke('B', 'b');
  probe.UserKeyStroke('#', '#');
  probe.UserKeyStroke(ui::key::F1, 0);
  EXPECT_EQ(probe.log,
            (Log{"Form_KeyDown 66", "TxtValue_KeyDown 66", "Form_KeyPress 98", "TxtValue_KeyPress 98",
                 "TxtValue_Change B1.5", "Form_KeyUp 66", "Form_KeyDown 35", "TxtValue_KeyDown 35", "Form_KeyPress 35",
                 "Form_KeyUp 35", "Form_KeyDown 112", "TxtValue_KeyDown 112", "Form_KeyUp 112"}));
}

TEST_F(FormsTest, BackspaceTakesALineEndAsOne) {
  probe.TxtValue.SetMultiLine(true);
  probe.Show();
  probe.TxtValue.SetText("ab");
  probe.TxtValue.SetSelStart(2);
  probe.TxtValue.UserKeyPress(ui::key::Return);
  EXPECT_EQ(probe.TxtValue.Text(), "ab\r\n");
  probe.TxtValue.UserKeyPress(ui::key::Back);
  EXPECT_EQ(probe.TxtValue.Text(), "ab");
  probe.TxtValue.UserKeyPress(ui::key::Back);
  EXPECT_EQ(probe.TxtValue.Text(), "a");
}

TEST_F(FormsTest, OneDefaultButtonPerForm) {
  probe.CmdCancel.SetDefault(true);
  EXPECT_FALSE(probe.CmdOK.Default());
  EXPECT_EQ(probe.DefaultButton(), &probe.CmdCancel);
}

TEST_F(FormsTest, RunawayRecursionRaisesAnError) {
  probe.TxtValue.On().Change = [this](int) { probe.TxtValue.SetText(probe.TxtValue.Text() + "1"); };
  try {
    probe.TxtValue.SetText("0");
    FAIL() << "no error";
  } catch (const ui::UiError& e) {
    EXPECT_EQ(e.Number(), 28);
  }
  EXPECT_EQ(ui.EventDepth(), 0);
  probe.TxtValue.On().Change = nullptr;
  probe.TxtValue.SetText("fine");  // the guard is reset
  EXPECT_EQ(probe.TxtValue.Text(), "fine");
}

}  // namespace
}  // namespace plz::test
