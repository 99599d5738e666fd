/*
 * Runs short scenario texts against the sample program and checks what the runner gives back:
 * whether it passed, the line where it stopped and the exact message. Several tests go through one
 * helper that builds a new program and runner for each text; those that need extra commands build
 * their own pair, register the commands and only then run. Messages are compared whole, so a
 * change of wording or spacing in the runner shows up here. The last tests call the tokenizer and
 * the value substitution directly, without a program.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SampleProgram.h"

namespace plz::scenario {
namespace {

// Each call has its own program and runner, so nothing carries over from one text to the next. The
// program is declared first because the runner is built on it and is destroyed before it. "t.scn"
// is the name that failure messages begin with; the scenario itself comes from the argument.
Result RunText(const std::string& text) {
  SampleProgram program;
  Runner runner(program, "t.scn", text);
  return runner.Run();
}

// The sample's volume is the flow times eight hours, so a flow of 2 gives 16. Other cases rely on
// the same sum: 1 gives 8 and 4 gives 32.
TEST(Scenario, APassingScenario) {
  Result r = RunText(
      "start\n"
      "advance 3s\n"
      "type Frm_SampleInput.TxtFlow \"2\"\n"
      "click Frm_SampleInput.CmdCalc\n"
      "expect Frm_SampleInput.LblVolume.Caption = \"16\"\n");
  EXPECT_TRUE(r.Passed) << r.Message;
}

// Each failure names the file, the line, the line's text and the difference.
TEST(Scenario, FailuresNameTheLineAndTheDifference) {
  struct Case {
    const char* name;
    std::string scenario;
    // Counted from 1 over the whole text, blank lines included. In the "property" case start and
    // advance are 1 and 2, type is 3, the blank line is 4 and click is 5, so the failing expect is
    // 6.
    int line;
    std::string message;
  };
  // The wait lasts 3000 ms, so 3s just ends it. Without the advance Frm_SampleInput is not shown
  // and typing fails, as the "during the start-up wait" case checks.
  const std::string start = "start\nadvance 3s\n";  // past the welcome wait
  const std::vector<Case> cases = {
      {"property",
       start + "type Frm_SampleInput.TxtFlow \"2\"\n\nclick Frm_SampleInput.CmdCalc\n"
               "expect Frm_SampleInput.LblVolume.Caption = \"15\"\n",
       6,
       "t.scn:6: expect Frm_SampleInput.LblVolume.Caption = \"15\"\n"
       "  Frm_SampleInput.LblVolume.Caption differs\n  expected: \"15\"\n  actual:   \"16\""},
      {"unexpected message box",
       start + "click Frm_SampleInput.CmdCalc\nexpect Frm_SampleInput.LblVolume.Caption = \"\"\n", 4,
       "t.scn:4: expect Frm_SampleInput.LblVolume.Caption = \"\"\n"
       "  a message box waits for an answer: \"Sample\": \"Enter the flow.\" [OKOnly]"},
      {"message box at the end", start + "click Frm_SampleInput.CmdCalc\n", 3,
       "t.scn:3: click Frm_SampleInput.CmdCalc\n"
       "  the scenario ended while a message box waited for an answer: \"Sample\": \"Enter the flow.\" [OKOnly]"},
      {"message text", start + "click Frm_SampleInput.CmdCalc\nexpect message \"Enter the flow\"\n", 4,
       "t.scn:4: expect message \"Enter the flow\"\n"
       "  the message text differs\n  expected: \"Enter the flow\"\n  actual:   \"Enter the flow.\""},
      {"answer without a button", start + "click Frm_SampleInput.CmdCalc\nanswer message Yes\n", 4,
       "t.scn:4: answer message Yes\n  the message box has no Yes button: \"Sample\": \"Enter the flow.\" [OKOnly]"},
      {"disabled control", start + "click Frm_SampleInput.CmdSave\n", 3,
       "t.scn:3: click Frm_SampleInput.CmdSave\n  Frm_SampleInput.CmdSave is disabled"},
      {"behind a modal form", start + "click Frm_SampleInput.CmdOptions\nclick Frm_SampleInput.CmdCalc\n", 4,
       "t.scn:4: click Frm_SampleInput.CmdCalc\n  Frm_SampleInput is behind the modal form Frm_SampleOptions"},
      {"modal form open at the end", start + "click Frm_SampleInput.CmdOptions\n", 3,
       "t.scn:3: click Frm_SampleInput.CmdOptions\n"
       "  the scenario ended while the modal form Frm_SampleOptions was still open"},
      {"file lines",
       start + "type Frm_SampleInput.TxtFlow \"1\"\nclick Frm_SampleInput.CmdCalc\n"
               "click Frm_SampleInput.CmdSave\nanswer input \"r\"\n"
               "expect file \"r.txt\" lines\n| Flow;1;m3/h\n| Hours;9\n",
       7,
       "t.scn:7: expect file \"r.txt\" lines\n  line 2 of \"r.txt\" differs\n  expected: \"Hours;9\"\n  actual:   "
       "\"Hours;8\""},
      {"file bytes",
       start + "type Frm_SampleInput.TxtFlow \"1\"\nclick Frm_SampleInput.CmdCalc\n"
               "click Frm_SampleInput.CmdSave\nanswer input \"r\"\n"
               "expect file \"r.txt\" bytes \"Flow;1;m3/h\\nHours;8\\r\\nVolume;8\\r\\n\"\n",
       7,
       "t.scn:7: expect file \"r.txt\" bytes \"Flow;1;m3/h\\nHours;8\\r\\nVolume;8\\r\\n\"\n"
       "  the bytes of \"r.txt\" differ at offset 11 (file 32 bytes, expected 31)\n"
       "  expected: ...\"low;1;m3/h\\nHours;8\\r\\nVolume;8\\r\\n\"\n"
       "  actual:   ...\"low;1;m3/h\\r\\nHours;8\\r\\nVolume;8\\r\""},
      {"missing file", start + "expect file \"none.txt\" exists\n", 3,
       "t.scn:3: expect file \"none.txt\" exists\n  there is no file \"none.txt\" in the start folder"},
      {"file outside the start folder", start + "expect file \"../x\" exists\n", 3,
       "t.scn:3: expect file \"../x\" exists\n  a file of the start folder is named without a folder above it: "
       "\"../x\""},
      {"record",
       start + "type Frm_SampleInput.TxtFlow \"1\"\nclick Frm_SampleInput.CmdCalc\nexpect record Sample.Volume = 9\n",
       5,
       "t.scn:5: expect record Sample.Volume = 9\n  the record Sample.Volume differs\n  expected: \"9\"\n  actual:   "
       "\"8\""},
      {"unknown record", start + "expect record StoWarn.Nothing = 0\n", 3,
       "t.scn:3: expect record StoWarn.Nothing = 0\n  the program has no store record StoWarn.Nothing"},
      {"not started", "click Frm_SampleInput.CmdCalc\n", 1,
       "t.scn:1: click Frm_SampleInput.CmdCalc\n  the program is not started: a scenario begins with start"},
      {"unknown control", start + "click Frm_SampleInput.CmdNone(2)\n", 3,
       "t.scn:3: click Frm_SampleInput.CmdNone(2)\n  Frm_SampleInput has no control CmdNone(2)"},
      {"unknown action", start + "wave Frm_SampleInput\n", 3, "t.scn:3: wave Frm_SampleInput\n  unknown action 'wave'"},
      {"unclosed quote", start + "type Frm_SampleInput.TxtFlow \"2\n", 3,
       "t.scn:3: type Frm_SampleInput.TxtFlow \"2\n  a quoted text is not closed"},
      {"during the start-up wait", "start\ntype Frm_SampleInput.TxtFlow \"2\"\n", 2,
       "t.scn:2: type Frm_SampleInput.TxtFlow \"2\"\n  Frm_SampleInput is not shown"},
      {"start-up wait at the end", "start\n", 1,
       "t.scn:1: start\n  the scenario ended while the wait of 3000 ms was still open"},
      {"no message box", start + "answer message OK\n", 3,
       "t.scn:3: answer message OK\n  no message box is open to answer"},
      {"list entry", start + "select Frm_SampleInput.TxtFlow \"x\"\n", 3,
       "t.scn:3: select Frm_SampleInput.TxtFlow \"x\"\n  cannot select in a TextBox"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure below. The checks are EXPECT, not ASSERT, so the remaining
    // cases still run.
    SCOPED_TRACE(c.name);
    Result r = RunText(c.scenario);
    EXPECT_FALSE(r.Passed);
    EXPECT_EQ(r.Line, c.line);
    EXPECT_EQ(r.Message, c.message);
  }
}

// There is no advance here: the click on the welcome form has to end the wait itself. Passing also
// shows that no wait was left open, since that would fail the scenario at its end.
TEST(Scenario, AClickEndsTheStartUpWait) {
  Result r = RunText("start\nclick Frm_SampleWelcome.LblNotice\nexpect Frm_SampleMain.Shown = True\n");
  EXPECT_TRUE(r.Passed) << r.Message;
}

TEST(Scenario, RestartKeepsTheStartFolder) {
  // After restart the typed flow is gone but kept.txt is still there, so the program is new and
  // the folder is the old one. The second start gets a new folder, where the file is missing.
  Result r = RunText(
      "start\nadvance 3s\ntype Frm_SampleInput.TxtFlow \"1\"\nclick Frm_SampleInput.CmdCalc\n"
      "click Frm_SampleInput.CmdSave\nanswer input \"kept\"\n"
      "restart\nadvance 3s\nexpect Frm_SampleInput.TxtFlow.Text = \"\"\nexpect file \"kept.txt\" exists\n"
      "start\nadvance 3s\nexpect file \"kept.txt\" missing\n");
  EXPECT_TRUE(r.Passed) << r.Message;
  EXPECT_EQ(RunText("restart\n").Message, "t.scn:1: restart\n  restart needs a program that was started");
}

TEST(Scenario, AnArrayNeedsAnIndex) {
  Result r = RunText("start\nadvance 3s\nclick Frm_SampleInput.CmdOptions\nclick Frm_SampleOptions.Option1\n");
  EXPECT_EQ(r.Message,
            "t.scn:4: click Frm_SampleOptions.Option1\n  Option1 is a control array: name an element, Option1(0)");
}

TEST(Scenario, LaterAreasAddTheirOwnCommands) {
  SampleProgram program;
  Runner runner(program, "t.scn",
                "start\nadvance 3s\nset flow 4\nclick Frm_SampleInput.CmdCalc\nexpect record Sample.Volume = 32\n");
  // args holds the words after the command's name: "set flow 4" gives "flow" and "4", hence the
  // count of two and the value in args[1]. The command has to be added before Run, which carries
  // out the whole text.
  runner.AddCommand("set", [](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 2) r.Fail("write: set flow value");
    r.UsableControl("Frm_SampleInput.TxtFlow");
    // The cast is not checked at run time, so it holds only while TxtFlow is a TextBox.
    static_cast<ui::TextBox*>(r.TheUi().FindForm("Frm_SampleInput")->Find("TxtFlow"))->SetText(args[1].Text);
  });
  Result r = runner.Run();
  EXPECT_TRUE(r.Passed) << r.Message;
}

TEST(Scenario, NumberedMessages) {
  struct Case {
    std::string expect;
    std::string message;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"expect message 45 \"Too much silica.\" buttons OKCancel icon Exclamation default 2", ""},
      {"expect message 46",
       "t.scn:4: expect message 46\n  the message number differs\n  expected: \"46\"\n  actual:   \"45\"\n"
       "  box: (message 45) \"Plenzo\": \"Too much silica.\" [OKCancel]"},
      {"expect message containing \"salt\"",
       "t.scn:4: expect message containing \"salt\"\n  the message text does not contain \"salt\"\n  actual: \"Too "
       "much silica.\""},
      {"expect message buttons YesNo",
       "t.scn:4: expect message buttons YesNo\n  the button set of the message differs\n  expected: \"YesNo\"\n"
       "  actual:   \"OKCancel\"\n  box: (message 45) \"Plenzo\": \"Too much silica.\" [OKCancel]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    SampleProgram program;
    Runner runner(program, "t.scn", "start\nadvance 3s\nwarn\n" + c.expect + "\nanswer message Cancel\n");
    runner.AddCommand("warn", [](Runner& r, const std::vector<Token>&) {
      ui::MessageBoxRequest box;
      box.Prompt = "Too much silica.";
      // Button set, icon and default button are added into one value. The first case checks that
      // all three are read back from it, as OKCancel, Exclamation and default 2.
      box.Buttons = ui::mb::OKCancel + ui::mb::Exclamation + ui::mb::DefaultButton2;
      box.Number = 45;
      r.TheUi().MsgBox(box);
    });
    Result r = runner.Run();
    EXPECT_EQ(r.Passed, c.message.empty());
    EXPECT_EQ(r.Message, c.message);
  }
}

TEST(Scenario, Tokenize) {
  // The raw string passes its backslashes on unchanged, so Tokenize itself has to turn \" and \r\n
  // into characters. The index in brackets stays inside its word, and the text from # on gives no
  // token, which leaves four.
  auto t = Tokenize(R"(expect Frm.Lbl(3).Caption = "a \"b\"\r\n" # comment)");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Text, "expect");
  EXPECT_EQ(t[1].Text, "Frm.Lbl(3).Caption");
  EXPECT_EQ(t[2].Text, "=");
  EXPECT_EQ(t[3].Text, "a \"b\"\r\n");
  EXPECT_TRUE(t[3].Quoted);
}

// Names are replaced inside quotes and after # as well, so FLOW becomes 440 twice in the second
// case. RATE is not in the map and "${FLOW" has no closing brace; both throw instead of passing
// the text through.
TEST(Scenario, ValuesReplaceTheirNamesAndAnUnknownNameIsRefused) {
  const std::map<std::string, std::string> values = {{"UNITS", "Mnu_NonMetric"}, {"FLOW", "440"}};
  struct Case {
    std::string text;
    std::string expected;  // empty: refused
  };
  const Case cases[] = {
      {"click Frm_MaiN.${UNITS}\n", "click Frm_MaiN.Mnu_NonMetric\n"},
      {"type F.T \"${FLOW}\" # ${FLOW}", "type F.T \"440\" # 440"},
      {"no names at all", "no names at all"},
      {"type F.T \"${RATE}\"", ""},
      {"type F.T \"${FLOW\"", ""},
  };
  for (const Case& c : cases) {
    if (c.expected.empty()) {
      EXPECT_THROW(SubstituteValues(c.text, values), std::invalid_argument) << c.text;
    } else {
      EXPECT_EQ(SubstituteValues(c.text, values), c.expected);
    }
  }
}

}  // namespace
}  // namespace plz::scenario
