/*
 * Tests what a program asks of its user interface: message and input boxes, modal forms, timers,
 * waits and a few system services. Nobody sits at the screen, so a test first queues answers and
 * steps on the headless backend, and the call under test then takes them in order. A call that
 * finds no fitting entry throws a ScriptFailure instead of blocking. Time stands still until a
 * test advances the backend's clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ProbeForm.h"
#include "support/TempFolder.h"

namespace plz::test {
namespace {

using Log = std::vector<std::string>;

// The order of the members matters: the Ui takes the backend by reference, and the three forms are
// added to the Ui. All of them, and `failures`, exist before the constructor body hooks up the
// failure callback.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    backend.OnFailure([this](const std::string& t) { failures.push_back(t); });
  }

  // The failure text of a script that should fail.
  std::string FailureOf(const std::function<void()>& f) {
    // An empty result means that nothing failed. Exceptions of other types pass through and fail
    // the test.
    try {
      f();
    } catch (const ui::ScriptFailure& e) {
      return e.what();
    }
    return "";
  }

  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Frm_Probe& main = ui.AddForm<Frm_Probe>("Frm_Main");
  Frm_Probe& dialog = ui.AddForm<Frm_Probe>("Frm_Dialog");
  Frm_Probe& inner = ui.AddForm<Frm_Probe>("Frm_Inner");
  Log failures;
};

TEST_F(ServicesTest, MessageBoxesTakeTheScriptedAnswersInOrder) {
  // The first answer is tied to a box whose text contains "Delete"; the second names no text and
  // fits any box that has an OK button.
  backend.AnswerMessageBox(ui::mb::Yes, "Delete");
  backend.AnswerMessageBox(ui::mb::OK);
  EXPECT_EQ(ui.MsgBox("Delete the file?", ui::mb::YesNo + ui::mb::Question, "Files"), ui::mb::Yes);
  EXPECT_EQ(ui.MsgBox("Done."), ui::mb::OK);
  ASSERT_EQ(backend.MessageBoxes().size(), 2u);
  EXPECT_EQ(backend.MessageBoxes()[1].Request.Title, "Plenzo");  // the program title by default
  EXPECT_EQ(backend.MessageBoxes()[0].Request.Icon(), ui::mb::Question);
  EXPECT_TRUE(failures.empty());
}

TEST_F(ServicesTest, UnscriptedOrMismatchedMessageBoxesFailNamingTheBox) {
  struct Case {
    const char* name;
    std::function<void(ui::HeadlessBackend&)> script;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"nothing scripted", [](ui::HeadlessBackend&) {},
       "Unexpected message box \"Files\": \"Delete the file?\" [YesNo]"},
      {"answer without a button", [](ui::HeadlessBackend& b) { b.AnswerMessageBox(ui::mb::OK); },
       "Message box \"Files\": \"Delete the file?\" [YesNo] has no OK button for the scripted answer 1"},
      {"other text", [](ui::HeadlessBackend& b) { b.AnswerMessageBox(ui::mb::Yes, "Save"); },
       "Message box \"Files\": \"Delete the file?\" [YesNo] does not contain the expected text \"Save\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a backend and a Ui of its own, so an answer left over from one case cannot
    // serve the next.
    ui::HeadlessBackend b;
    std::vector<std::string> reported;
    b.OnFailure([&](const std::string& t) { reported.push_back(t); });
    ui::Ui u{b};
    c.script(b);
    std::string text;
    try {
      u.MsgBox("Delete the file?", ui::mb::YesNo, "Files");
    } catch (const ui::ScriptFailure& e) {
      text = e.what();
    }
    EXPECT_EQ(text, c.failure);
    // The failure is reported to the callback exactly once, with the same text as the exception,
    // so it is noticed even where the program swallows the exception.
    EXPECT_EQ(reported, (std::vector<std::string>{c.failure}));
  }
}

TEST_F(ServicesTest, InputBoxCancelGivesEmptyText) {
  backend.AnswerInputBox("Plant A", "name");
  // No value stands for Cancel. The third call below finds the queue empty, and its failure text
  // shows the default title.
  backend.AnswerInputBox(std::nullopt);
  EXPECT_EQ(ui.InputBox("Project name", "New", "x"), "Plant A");
  EXPECT_EQ(ui.InputBox("Again"), "");
  EXPECT_EQ(FailureOf([&] { ui.InputBox("Third"); }), "Unexpected input box \"Plenzo\": \"Third\"");
}

TEST_F(ServicesTest, ModalShowReturnsWhenTheFormIsHiddenAndNests) {
  main.Show();
  // Drops the lines of main's own loading and activation, so the check below sees just what the
  // modal forms cause.
  main.log.clear();
  // This replaces the logging handler of the form, so no "CmdOK_Click" appears in the expected
  // log.
  dialog.CmdOK.On().Click = [&](int) {
    // Comes back when the inner form has been unloaded by its step; the line after it proves the
    // order.
    inner.Show(true);
    dialog.log.push_back("inner closed");
    dialog.Hide();
  };
  backend.WhenModal("Frm_Dialog", [&] { dialog.CmdOK.UserClick(); });
  backend.WhenModal("Frm_Inner", [&] { inner.Unload(); });
  dialog.Show(true);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_TRUE(dialog.Loaded());
  // The click takes the focus from TxtValue, which validates it before it loses the focus. The
  // first Deactivate comes from the inner form opening, the second from Hide. Hide ends the modal
  // show but leaves the form loaded.
  EXPECT_EQ(dialog.log, (Log{"Load caption=design", "Activate", "TxtValue_GotFocus", "TxtValue_Validate",
                             "TxtValue_LostFocus", "Deactivate", "Activate", "inner closed", "Deactivate"}));
  // Two modal forms came and went, yet main was left once and entered once, because closing the
  // inner form returned to the dialog.
  EXPECT_EQ(main.log, (Log{"Deactivate", "Activate"}));
  EXPECT_EQ(ui.ActiveForm(), &main);
  EXPECT_EQ(ui.ModalForm(), nullptr);
  EXPECT_EQ(backend.PendingSteps(), 0u);
}

TEST_F(ServicesTest, AHandlerMayUnloadItsOwnModalForm) {
  dialog.CmdOK.On().Click = [&](int) {
    dialog.Unload();
    dialog.log.push_back("after unload");
  };
  // Return presses CmdOK, the form's default button. Its handler goes on after the unload and
  // still writes to the form's log, so the form object has to outlive its unloading.
  backend.WhenModal("Frm_Dialog", [&] { dialog.UserKey(ui::key::Return); });
  dialog.Show(true);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(dialog.log.back(), "after unload");
}

TEST_F(ServicesTest, AModalFormNothingAnswersFails) {
  EXPECT_EQ(FailureOf([&] { dialog.Show(true); }), "Nothing scripted for the modal form Frm_Dialog");
  // The failed show must not leave the form registered as modal, or the next case would start
  // inside it.
  EXPECT_EQ(ui.ModalForm(), nullptr);
  backend.WhenModal("Frm_Other", [] {});
  EXPECT_EQ(FailureOf([&] { inner.Show(true); }),
            "The modal form Frm_Inner came up, but the next scripted step is for modal form Frm_Other");
}

TEST_F(ServicesTest, ShowingAModelessFormOverAModalOneIsAnError) {
  // The error is caught inside the step, so the step can go on to hide the dialog and let the
  // outer Show return.
  backend.WhenModal("Frm_Dialog", [&] {
    try {
      inner.Show();
    } catch (const ui::UiError& e) {
      dialog.log.push_back("error " + std::to_string(e.Number()));
    }
    dialog.Hide();
  });
  dialog.Show(true);
  EXPECT_NE(std::find(dialog.log.begin(), dialog.log.end(), "error 401"), dialog.log.end());
  EXPECT_FALSE(inner.IsShown());
}

TEST_F(ServicesTest, TimersFireOnTheTestClockWhileTheirFormIsLoaded) {
  main.Show();
  main.log.clear();
  main.Timer1.SetEnabled(true);
  backend.Advance(2500);
  // At an interval of 800 the next tick would be due at 3200, past the 2500 reached here.
  EXPECT_EQ(main.log, (Log{"Timer1_Timer 800", "Timer1_Timer 1600", "Timer1_Timer 2400"}));
  main.log.clear();
  main.Timer1.SetInterval(100);  // restarts at 2500
  backend.Advance(250);
  EXPECT_EQ(main.log, (Log{"Timer1_Timer 2600", "Timer1_Timer 2700"}));
  main.log.clear();
  main.Unload();  // timers of an unloaded form stop, and the design state has the timer off
  backend.Advance(5000);
  // Loading brings back the design state, with Timer1 disabled, so the second advance of 5000 adds
  // no tick either. The expected log holds the two unload lines and the new Load.
  main.Load();
  backend.Advance(5000);
  EXPECT_EQ(main.log, (Log{"QueryUnload 1", "Unload", "Load caption=design"}));
}

TEST_F(ServicesTest, WaitsEndByTheClockOrByTheirStopCondition) {
  main.Show();
  // One wait may use up several steps: 3000 and 5000 together make the 8000 asked for.
  backend.WhenWaiting([&] { backend.Advance(3000); });
  backend.WhenWaiting([&] { backend.Advance(5000); });
  std::int64_t start = ui.NowMs();
  ui.Wait(8000);
  EXPECT_EQ(ui.NowMs() - start, 8000);

  bool clicked = false;
  main.CmdOK.On().Click = [&](int) { clicked = true; };
  backend.WhenWaiting([&] { main.CmdOK.UserClick(); });
  ui.Wait(8000, [&] { return clicked; });
  EXPECT_EQ(ui.NowMs() - start, 8000);  // the click ended it before any time passed
  EXPECT_EQ(FailureOf([&] { ui.Wait(10); }), "Nothing scripted for the wait of 10 ms");
}

TEST_F(ServicesTest, DoEventsRunsScriptedStepsAndDueTimers) {
  main.Show();
  bool cancel = false;
  main.CmdCancel.On().Click = [&](int) { cancel = true; };
  backend.OnDoEvents([] {});
  backend.OnDoEvents([&] { main.CmdCancel.UserClick(); });
  int passes = 0;
  // Each pass runs one scripted step: the first does nothing, the second clicks Cancel. The cap of
  // 10 passes stops the loop if the click never arrives.
  while (!cancel && passes < 10) {
    ++passes;
    ui.DoEvents();
  }
  EXPECT_EQ(passes, 2);
}

TEST_F(ServicesTest, AMessageBoxDoesNotChangeTheActiveForm) {
  main.Show();
  main.log.clear();
  backend.AnswerMessageBox(ui::mb::OK);
  ui.MsgBox("Note");
  // Unlike a modal form, the box causes no Deactivate and no Activate.
  EXPECT_TRUE(main.log.empty());
  EXPECT_EQ(ui.ActiveForm(), &main);
}

TEST_F(ServicesTest, ALoopOnDoEventsAloneFailsInsteadOfHanging) {
  std::string text = FailureOf([&] {
    // The loop has no exit of its own; the exception thrown by DoEvents is what ends it.
    for (;;) ui.DoEvents();
  });
  EXPECT_EQ(text,
            "DoEvents ran 1000000 times with nothing happening: a loop that waits for the user must use Ui::WaitUntil");
}

TEST_F(ServicesTest, OtherServices) {
  TempFolder tmp;
  std::ofstream(tmp / "old.prj") << "x";
  EXPECT_TRUE(ui.MoveToTrash(tmp / "old.prj"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "old.prj"));
  EXPECT_FALSE(ui.MoveToTrash(tmp / "missing.prj"));
  ui.ShowHelp(120);
  EXPECT_EQ(backend.HelpTopics(), (std::vector<int>{120}));
  ui.SetScreenMousePointer(ui::pointer::Hourglass);
  ui.SetScreenMousePointer(ui::pointer::Default);
  // The pointer changes are recorded as numbers: Hourglass is 11 and Default is 0.
  EXPECT_EQ(backend.PointerChanges(), (std::vector<int>{11, 0}));
  backend.SetScreenWorkArea({0, 0, 790 * 15, 580 * 15});
  // The width comes back in the unit it was set in: 790 * 15 = 11850.
  EXPECT_EQ(ui.ScreenWorkArea().Width, 11850);
}

}  // namespace
}  // namespace plz::test
