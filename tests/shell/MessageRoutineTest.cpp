/*
 * Drives MessageRoutine through its whole path: a test sets a message number and argument, the
 * routine builds the text from the state, the stores and registered inputs, and then opens either
 * a plain message box or the Frm_YesNo dialog. Box answers come back as text in message.Answer,
 * dialog answers as YNaction and message.DialogResult. The headless backend has no user, so each
 * answer or modal step is queued before the message is shown. All objects share one state and one
 * Message, so values set earlier in a test stay in force.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/MessageCatalogue.h"
#include "core/StoreRecords.h"
#include "shell/MessageRoutine.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::shell {
namespace {

// A test window with a numeric field, to see where the focus goes.
class Frm_Field : public ui::Form {
 public:
  // Other comes first in the tab order, so focus on Value has to come from the code under test.
  explicit Frm_Field(ui::Ui& ui) : Form(ui, "Frm_Field") { Other.SetTabIndex(0); }
  ui::TextBox& Other = Add<ui::TextBox>("Other");
  ui::TextBox& Value = Add<ui::TextBox>("Value");
};

// Members are declared in dependency order: inputs refers to state and stores, dialog is built on
// message, and routine ties them all together. The dialog and the routine must see the same
// Message object, since the number and the answer travel through it.
class MessageRoutineTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  Message message;
  MessageInputs inputs{state, stores};
  Frm_YesNo& dialog = ui.AddForm<Frm_YesNo>(message);
  MessageRoutine routine{ui, message, inputs, dialog, stores, folder.Path()};

  // Sets both fields on each call, so an argument from an earlier message is cleared when none is
  // given.
  void Show(int number, std::string arg = "") {
    message.Number = number;
    message.Arg = std::move(arg);
    routine.ShowMessage();
  }
  // Needs at least one box shown before, as back() on an empty list is undefined.
  const ui::MessageBoxRequest& LastBox() const { return backend.MessageBoxes().back().Request; }
};

TEST_F(MessageRoutineTest, PlainBoxTitleTextAndStyle) {
  backend.AnswerMessageBox(ui::mb::OK);
  Show(core::Msg::InvalidNumber);
  const ui::MessageBoxRequest& r = LastBox();
  // The number in the title is padded to three digits: 1 becomes 001 and 58 becomes 058, while 125
  // stays as it is.
  EXPECT_EQ(r.Title, "Plenzo - User' Information - Vuv001");
  EXPECT_EQ(r.Prompt, "Please fill in the boxes with a valid number");
  EXPECT_EQ(r.ButtonSet(), ui::mb::OKOnly);
  EXPECT_EQ(r.Icon(), ui::mb::Exclamation);
  EXPECT_EQ(message.Number, 1);
}

TEST_F(MessageRoutineTest, QuestionAnswersAsText) {
  // Pairs a message number and the button pressed with the text expected in Answer, which is the
  // button's code in digits: Yes gives "6", No "7", Cancel "2" and OK "1".
  const struct {
    int Number;
    int Answer;
    std::string Text;
  } cases[] = {{106, ui::mb::Yes, "6"}, {106, ui::mb::No, "7"}, {53, ui::mb::Cancel, "2"}, {196, ui::mb::OK, "1"}};
  for (const auto& c : cases) {
    backend.AnswerMessageBox(c.Answer);
    Show(c.Number);
    EXPECT_EQ(message.Answer, c.Text) << c.Number;
    EXPECT_EQ(message.Number, c.Number);
  }
  // The backend keeps the requests in order, so index 0 is the first showing of 106 and index 2
  // the one of 53.
  const ui::MessageBoxRequest& r = backend.MessageBoxes()[0].Request;
  EXPECT_EQ(r.Prompt, "Are you sure you want to exit PLENZO?");
  EXPECT_EQ(r.ButtonSet(), ui::mb::YesNo);
  EXPECT_EQ(r.Icon(), ui::mb::Question);
  // The default button is counted from 0, so 1 is the second button of the Yes/No pair.
  EXPECT_EQ(r.DefaultButton(), 1);  // No
  EXPECT_EQ(backend.MessageBoxes()[2].Request.ButtonSet(), ui::mb::YesNoCancel);
}

TEST_F(MessageRoutineTest, InformationBoxKeepsTheLastAnswer) {
  backend.AnswerMessageBox(ui::mb::No);
  Show(190);
  backend.AnswerMessageBox(ui::mb::OK);
  Show(82);
  // The OK of message 82 must not replace the "7" that the question 190 left, because a caller may
  // still read that answer.
  EXPECT_EQ(message.Answer, "7");
}

TEST_F(MessageRoutineTest, OwnTitlesAndHelpButtons) {
  backend.AnswerMessageBox(ui::mb::Yes);
  Show(125);
  EXPECT_EQ(LastBox().Title, "PLENZO - Norvel Restricted use - Vuv125");
  EXPECT_TRUE(LastBox().HasHelpButton());
  EXPECT_EQ(LastBox().HelpTopic, 523);
  // The help file path is formed from the folder handed to the routine in the fixture.
  EXPECT_EQ(LastBox().HelpFile, (folder.Path() / "vizozoruv.ura").string());
  backend.AnswerMessageBox(ui::mb::Yes);
  Show(126);
  EXPECT_EQ(LastBox().Title, "PLENZO - Norvel Restricted use - Vuv126");
  EXPECT_EQ(LastBox().DefaultButton(), 0);  // Yes
  backend.AnswerMessageBox(ui::mb::OK);
  Show(58);
  EXPECT_EQ(LastBox().Title, "Plenzo - User' Information - Vuv058");
  EXPECT_FALSE(LastBox().HasHelpButton());
}

TEST_F(MessageRoutineTest, TextsReadTheStateAndTheRegisteredValues) {
  state.RunState.ProcessCode = 6;
  backend.AnswerMessageBox(ui::mb::OK);
  Show(7);
  EXPECT_EQ(LastBox().Prompt, "Temperatures below 4 and above 60 °C (40 and 140°F) are not covered by Plenzo");
  // Process 5 with cation layout 4 adds the two closing lines about lower dosage. The same message
  // in the next test, without these settings, ends after the range.
  state.RunState.ProcessCode = 5;
  state.PlantConfig.CationLayout = 4;
  // A registered input supplies the text for its name as a callback, asked for when the message is
  // built.
  inputs.SetValue("RegLevelMin", [] { return "200"; });
  inputs.SetValue("RegLevelMax", [] { return "300"; });
  backend.AnswerMessageBox(ui::mb::OK);
  Show(18);
  EXPECT_EQ(LastBox().Prompt,
            "Value for Regeneration dosage is out of range\nMinimum dosage = 200 - Maximum dosage = 300 g/l resin\n"
            "Lower dosage might give unpredictable performance\nwith this system!");
  state.UnitSystem.Metric = core::FlagFalse;
  backend.AnswerMessageBox(ui::mb::Yes);
  // The argument "WBA" is inserted into the question.
  Show(155, "WBA");
  EXPECT_EQ(LastBox().Prompt, "Are you sure you want to remove the WBA item?");
}

TEST_F(MessageRoutineTest, ValuesReadFromTheStateAndTheStores) {
  // With no input registered, the range comes from the run state and is shown in whole numbers:
  // 39.6 reads as 40.
  state.RunState.RegLevelMin = 39.6f;
  state.RunState.RegLevelMax = 160;
  backend.AnswerMessageBox(ui::mb::OK);
  Show(18);
  EXPECT_EQ(LastBox().Prompt,
            "Value for Regeneration dosage is out of range\nMinimum dosage = 40 - Maximum dosage = 160 g/l resin");

  std::vector<double> table(core::WorkingStores::DefaultRecordCount, 0.0);
  // Record numbers start at 1 and vector positions at 0, hence the subtraction.
  table[core::Defaults::MaxWbaEndpointOverrun - 1] = 95;
  stores.WriteDefaultTable(true, table);
  backend.AnswerMessageBox(ui::mb::OK);
  // The table already holds 95, yet the text says 80 while Unlocked is not set. Once the flag is
  // true, the same message shows the stored 95.
  Show(28);
  EXPECT_EQ(LastBox().Prompt,
            "FMA Leakage at endpoint should be between 0\n(0 = breakthrough point) to maximum 80% of feed");
  state.RunState.Unlocked = core::FlagTrue;
  backend.AnswerMessageBox(ui::mb::OK);
  Show(28);
  EXPECT_EQ(LastBox().Prompt,
            "FMA Leakage at endpoint should be between 0\n(0 = breakthrough point) to maximum 95% of feed");

  // The limit in the text is the sum of both steps, 40 + 25.5 = 65.5, written with the separator
  // from the state as "65,5".
  stores.WriteRegenValue(core::StoRegVa::AcidStep1Dosage, 40);
  stores.WriteRegenValue(core::StoRegVa::AcidStep2Dosage, 25.5);
  state.RunState.DecimalSeparator = ',';
  backend.AnswerMessageBox(ui::mb::OK);
  Show(78);
  EXPECT_EQ(LastBox().Prompt,
            "Please review the values you have entered\nThe sum cannot be higher or lower than 65,5 g/l");
}

TEST_F(MessageRoutineTest, ResidualSilicaLimitFromTheState) {
  state.RunState.ProcessCode = 1;
  // A feed silica of 0.2 gives a limit of 0.02 in the text. The registered value further down
  // takes precedence over this computed one.
  state.FeedWater.Silica = 0.2;
  backend.AnswerMessageBox(ui::mb::OK);
  Show(26);
  // Only the beginning is compared, up to the unit; the rest of the prompt is left open.
  EXPECT_EQ(backend.MessageBoxes().back().Request.Prompt.substr(0, 56),
            "Required residual SiO2 can neither be less than 0.02 mg/");
  inputs.SetValue("ResidualSilicaLimit", [] { return "0.005"; });
  backend.AnswerMessageBox(ui::mb::OK);
  Show(26);
  EXPECT_EQ(LastBox().Prompt.substr(0, 57), "Required residual SiO2 can neither be less than 0.005 mg/");
}

TEST_F(MessageRoutineTest, RecommendedRatioFromTheFeedWater) {
  // Polar organics of 1 against strong anions of 4 lead to a ratio of 111% in the text.
  state.FeedWater.OrganicsPolar = 1;
  state.FeedWater.StrongAnions = 4;
  backend.AnswerMessageBox(ui::mb::Yes);
  Show(24);
  EXPECT_EQ(LastBox().Prompt,
            "Warning\nA regeneration ratio below 111%\nis not recommended\nPlease confirm your choice");
  EXPECT_EQ(message.Answer, "6");
  // Without strong anions there is no ratio to give. The message is still shown, with the number
  // left blank before the percent sign.
  state.FeedWater.StrongAnions = 0;
  backend.AnswerMessageBox(ui::mb::No);
  Show(24);
  EXPECT_EQ(LastBox().Prompt, "Warning\nA regeneration ratio below %\nis not recommended\nPlease confirm your choice");
}

TEST_F(MessageRoutineTest, DialogTitleAndAnswers) {
  std::string caption;
  // The step runs while the dialog is open. The caption has to be copied there, because the dialog
  // is unloaded by the time Show returns.
  backend.WhenModal("Frm_YesNo", [&] {
    caption = dialog.Caption();
    dialog.CmdYes.UserClick();
  });
  Show(71);
  EXPECT_EQ(caption, "Plenzo - User' Information  - Vuv071");
  // Yes is reported as 2 and No as 1, unlike the codes of a plain message box.
  EXPECT_EQ(dialog.YNaction, 2);
  EXPECT_TRUE(message.DialogResult);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_TRUE(backend.MessageBoxes().empty());

  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdNo.UserClick(); });
  Show(71);
  EXPECT_EQ(dialog.YNaction, 1);

  // The three-button choice: Cancel gives 3.
  std::string cancelCaption;
  backend.WhenModal("Frm_YesNo", [&] {
    cancelCaption = dialog.CmdCancel.Caption();
    dialog.CmdCancel.UserClick();
  });
  Show(127);
  EXPECT_EQ(cancelCaption, "Use Plenzo value");
  EXPECT_EQ(dialog.YNaction, 3);
}

// Every dialog keeps its shown buttons apart and inside the window, off its edge.
TEST_F(MessageRoutineTest, DialogButtonsStayApartAndInsideTheWindow) {
  constexpr int kMargin = 120;
  // Walks the whole catalogue, so a new dialog message is covered without a change here.
  for (const core::MessageEntry& entry : core::MessageCatalogue()) {
    // Entries with several forms count only if each form uses the dialog; otherwise the current
    // state could select a plain box, for which no answer is queued.
    const bool dialogShown = std::all_of(entry.Forms.begin(), entry.Forms.end(), [](const core::MessageForm& f) {
      return f.Box.Buttons == core::MsgButtons::InfoDialog;
    });
    if (!dialogShown) continue;
    backend.WhenModal("Frm_YesNo", [&] {
      std::vector<const ui::CommandButton*> shown;
      // Hidden buttons may overlap the others, so they are left out of the comparison.
      for (const ui::CommandButton* b : {&dialog.CmdCancel, &dialog.CmdNo, &dialog.CmdYes})
        if (b->Visible()) shown.push_back(b);
      for (const ui::CommandButton* b : shown) {
        EXPECT_GE(b->Left(), kMargin) << entry.Number << " " << b->Caption();
        EXPECT_LE(b->Left() + b->Width(), dialog.ScaleWidth() - kMargin) << entry.Number << " " << b->Caption();
        for (const ui::CommandButton* o : shown) {
          // Looks at a pair from its left button: that button's right edge may touch the other one
          // but not pass it.
          if (o != b && b->Left() < o->Left()) {
            EXPECT_LE(b->Left() + b->Width(), o->Left())
                << entry.Number << " " << b->Caption() << " / " << o->Caption();
          }
        }
      }
      (dialog.CmdYes.Visible() ? dialog.CmdYes : dialog.CmdNo).UserClick();
    });
    Show(entry.Number);
    // A step still pending means the dialog did not open. Stopping here keeps that step from
    // answering the next message in its place.
    ASSERT_EQ(backend.PendingSteps(), 0u) << entry.Number << " shows no dialog";
  }
}

TEST_F(MessageRoutineTest, DialogKeysAndDefaultButton) {
  // Escape counts as No. Return presses the button that has the focus, which is Yes when the
  // dialog opens.
  backend.WhenModal("Frm_YesNo", [&] { dialog.UserKey(ui::key::Escape); });
  Show(148);
  EXPECT_EQ(dialog.YNaction, 1);
  backend.WhenModal("Frm_YesNo", [&] {
    EXPECT_EQ(dialog.ActiveControl(), &dialog.CmdYes);
    dialog.UserKey(ui::key::Return);
  });
  Show(148);
  EXPECT_EQ(dialog.YNaction, 2);
}

TEST_F(MessageRoutineTest, CallerMakesNoTheDefault) {
  // The window must be loaded first, so that the changed default is made on the instance about to
  // be shown.
  dialog.Load();
  dialog.CmdNo.SetDefault(true);
  backend.WhenModal("Frm_YesNo", [&] {
    EXPECT_EQ(dialog.ActiveControl(), &dialog.CmdNo);
    dialog.UserKey(ui::key::Return);
  });
  // The dialog is called directly here, without the routine, so the number for its title is set by
  // hand.
  message.Number = 6;
  // The result is true although No was chosen; which button it was has to be read from YNaction.
  EXPECT_TRUE(dialog.ShowInfoDialog("a", "b", "c", "d", "e"));
  EXPECT_EQ(dialog.YNaction, 1);
  EXPECT_FALSE(dialog.Loaded());
  // The next showing starts from the design state again: Yes is the default.
  backend.WhenModal("Frm_YesNo", [&] {
    EXPECT_EQ(dialog.Caption(), "Plenzo - User' Information  - Vuv006");
    EXPECT_EQ(dialog.Label1(4).Caption(), "e2");
    dialog.UserKey(ui::key::Return);
  });
  dialog.ShowInfoDialog("a", "b", "c", "d", "e2");
  EXPECT_EQ(dialog.YNaction, 2);
}

TEST_F(MessageRoutineTest, DialogHelpKeepsItOpen) {
  backend.WhenModal("Frm_YesNo", [&] {
    dialog.CmdCancel.UserClick();  // "Help"
    EXPECT_TRUE(dialog.IsShown());
    // Help is no answer: the dialog stays open and YNaction remains 0 until another button is
    // pressed.
    EXPECT_EQ(dialog.YNaction, 0);
    dialog.CmdYes.UserClick();
  });
  Show(98);
  EXPECT_EQ(dialog.YNaction, 2);
  EXPECT_EQ(backend.HelpTopics().size(), 1u);
}

TEST_F(MessageRoutineTest, ClosingTheDialogWithoutAButtonGivesNoAnswer) {
  // The first showing leaves a 2 behind on purpose. The second must reset it to 0, or a closed
  // dialog would look like a Yes.
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdYes.UserClick(); });
  Show(71);
  ASSERT_EQ(dialog.YNaction, 2);
  backend.WhenModal("Frm_YesNo", [&] { dialog.UserClose(); });
  Show(71);
  EXPECT_EQ(dialog.YNaction, 0);
  EXPECT_FALSE(message.DialogResult);
}

TEST_F(MessageRoutineTest, PreparationsDoNotCarryOver) {
  std::string noCaption;
  int yesLeft = 0;
  // Message 137 renames No, moves Yes and shows Image2. The following message must find the dialog
  // back in its design state.
  backend.WhenModal("Frm_YesNo", [&] {
    noCaption = dialog.CmdNo.Caption();
    yesLeft = dialog.CmdYes.Left();
    EXPECT_TRUE(dialog.Image2.Visible());
    dialog.CmdYes.UserClick();
  });
  Show(137);
  EXPECT_EQ(noCaption, "Switch to W.MB");
  EXPECT_EQ(yesLeft, 4100);
  backend.WhenModal("Frm_YesNo", [&] {
    noCaption = dialog.CmdNo.Caption();
    EXPECT_FALSE(dialog.Image2.Visible());
    EXPECT_EQ(dialog.Label1(0).Caption(), "NOTICE");
    dialog.CmdNo.UserClick();
  });
  Show(71);
  EXPECT_EQ(noCaption, "No");
}

TEST_F(MessageRoutineTest, HideNoticesWriteTheirRecord) {
  // Hide, then "Are you sure ..." Yes: hidden for good, not shown again.
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdNo.UserClick(); });
  // This answer is tied to the confirmation text. It follows the dialog: No there means Hide, and
  // Yes here makes it permanent.
  backend.AnswerMessageBox(ui::mb::Yes, "Are you sure you want to delete this message?");
  Show(198);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::CostEvaluationInfoHidden), 1);
  Show(198);  // nothing scripted: it must not show
  EXPECT_FALSE(message.DialogResult);

  // 191 hides without asking; OK of 189 writes 0.
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdNo.UserClick(); });
  Show(191);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::RoPermeateInfoHidden), 1);
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdYes.UserClick(); });
  Show(189);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PdfFolderInfoHidden), 0);
  backend.WhenModal("Frm_YesNo", [&] { dialog.CmdNo.UserClick(); });
  // Hide followed by No in the confirmation must leave the record at 0, so the notice keeps
  // appearing.
  backend.AnswerMessageBox(ui::mb::No);
  Show(189);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PdfFolderInfoHidden), 0);
}

TEST_F(MessageRoutineTest, InvalidNumberPutsTheFocusBack) {
  auto& form = ui.AddForm<Frm_Field>();
  form.Show();
  // The focus starts on the other field, so finding it on Value afterwards proves that the routine
  // moved it.
  form.Other.SetFocus();
  backend.AnswerMessageBox(ui::mb::OK, "valid number");
  routine.RejectInvalidNumber(form.Value);
  EXPECT_EQ(message.Number, 1);
  EXPECT_EQ(form.ActiveControl(), &form.Value);
}

}  // namespace
}  // namespace plz::shell
