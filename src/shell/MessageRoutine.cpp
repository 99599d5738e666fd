/*
 * Turns the number in the shared message record into a composed message and shows it, either as a
 * plain message box or in the information dialog, as the composed message decides. The result goes
 * back into the same record: a question's button as text, the dialog's outcome as a flag. Some
 * dialogs can be switched off by the user; that choice is kept as a warn flag in the working
 * stores and read before the dialog is prepared.
 */
#include "shell/MessageRoutine.h"

#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::shell {

namespace {

int ButtonSet(core::MsgButtons b) {
  switch (b) {
    case core::MsgButtons::OkCancel: return ui::mb::OKCancel;
    case core::MsgButtons::YesNo: return ui::mb::YesNo;
    case core::MsgButtons::YesNoCancel: return ui::mb::YesNoCancel;
    default: return ui::mb::OKOnly;
  }
}

int IconStyle(core::MsgIcon icon) {
  switch (icon) {
    case core::MsgIcon::Critical: return ui::mb::Critical;
    case core::MsgIcon::Question: return ui::mb::Question;
    case core::MsgIcon::Exclamation: return ui::mb::Exclamation;
    case core::MsgIcon::Information: return ui::mb::Information;
    default: return 0;
  }
}

// The position of the default button from its answer code.
int DefaultStyle(core::MsgButtons b, int answer) {
  if (answer == 0) return ui::mb::DefaultButton1;
  // Which answer sits second depends on the button set: No in Yes/No and Yes/No/Cancel, Cancel in
  // OK/Cancel. So Cancel as default gives button 2 with OK/Cancel and button 3 with Yes/No/Cancel;
  // an answer the set doesn't match falls back to button 1.
  const bool second = (b == core::MsgButtons::YesNo || b == core::MsgButtons::YesNoCancel)
                          ? answer == core::AnswerNo
                          : answer == core::AnswerCancel;
  if (second) return ui::mb::DefaultButton2;
  if (b == core::MsgButtons::YesNoCancel && answer == core::AnswerCancel) return ui::mb::DefaultButton3;
  return ui::mb::DefaultButton1;
}

// An empty caption or a zero width or position leaves the button as it stands; visibility is set
// for each message.
void Apply(ui::CommandButton& button, const core::DialogButtonSpec& spec) {
  if (!spec.Caption.empty()) button.SetCaption(std::string(spec.Caption));
  if (spec.Width > 0) button.SetWidth(spec.Width);
  if (spec.Left > 0) button.SetLeft(spec.Left);
  button.SetVisible(spec.Visible);
}

}  // namespace

MessageRoutine::MessageRoutine(ui::Ui& ui, Message& message, MessageInputs& inputs, Frm_YesNo& dialog,
                               core::WorkingStores& stores, std::filesystem::path startFolder)
    : ui_(ui),
      message_(message),
      inputs_(inputs),
      dialog_(dialog),
      stores_(stores),
      startFolder_(std::move(startFolder)) {}

void MessageRoutine::ShowMessage() {
  const core::ComposedMessage m = core::ComposeMessage(message_.Number, message_.Arg, inputs_);
  if (m.IsDialog()) {
    ShowInDialog(m);
  } else {
    ShowPlainBox(m);
  }
}

void MessageRoutine::ShowPlainBox(const core::ComposedMessage& m) {
  ui::MessageBoxRequest r;
  r.Prompt = m.Text();
  r.Title = m.Title;
  r.Number = message_.Number;
  r.Buttons = ButtonSet(m.Box.Buttons) | IconStyle(m.Box.Icon) | DefaultStyle(m.Box.Buttons, m.Box.DefaultAnswer);
  if (m.Box.HelpTopic > 0) {
    r.Buttons |= ui::mb::HelpButton;
    r.HelpFile = (startFolder_ / core::HelpFileName).string();
    r.HelpTopic = m.Box.HelpTopic;
  }
  const int answer = ui_.MsgBox(r);
  // A box that only informs leaves the answer of the last question as it was.
  if (m.Box.Buttons != core::MsgButtons::Ok) message_.Answer = std::to_string(answer);
}

// The spec is applied to the buttons before the caption of CmdCancel is tested below, so a caption
// "Help" coming from this very spec already selects the help topic.
void MessageRoutine::PrepareDialog(const core::DialogSpec& spec) {
  dialog_.Load();
  Apply(dialog_.CmdNo, spec.No);
  Apply(dialog_.CmdYes, spec.Yes);
  Apply(dialog_.CmdCancel, spec.Cancel);
  if (spec.NoIsDefault) dialog_.CmdNo.SetDefault(true);
  dialog_.Image2.SetVisible(spec.ShowImage2);
  dialog_.ShowCostPanel(spec.ShowFrame3);
  dialog_.CommonDialog1.SetHelpFile((startFolder_ / core::HelpFileName).string());
  if (dialog_.CmdCancel.Caption() == "Help") dialog_.CommonDialog1.SetHelpContext(spec.HelpTopic);
}

void MessageRoutine::ShowInDialog(const core::ComposedMessage& m) {
  const core::DialogSpec& spec = m.Dialog;
  // The user has switched this message off: it counts as not closed by a button, and YNaction
  // keeps the value of an earlier dialog.
  if (spec.HideRecord > 0 && stores_.ReadWarnFlag(static_cast<std::int16_t>(spec.HideRecord)) != 0) {
    message_.DialogResult = false;
    return;
  }
  if (spec.HidesTreatedWaterWindow) {
    if (ui::Form* window = ui_.FindForm(shell::form::Frm_ExWaterQuality); window && window->Loaded()) window->Hide();
  }
  PrepareDialog(spec);
  // The dialog takes exactly five lines: a message of three leaves the last two empty, and lines
  // after the fifth are dropped.
  std::string lines[5];
  for (size_t i = 0; i < 5 && i < m.Lines.size(); ++i) lines[i] = m.Lines[i];
  message_.DialogResult = dialog_.ShowInfoDialog(lines[0], lines[1], lines[2], lines[3], lines[4]);

  if (spec.HideRecord == 0) return;
  const auto record = static_cast<std::int16_t>(spec.HideRecord);
  if (dialog_.YNaction == core::DialogYes) {
    stores_.WriteWarnFlag(record, 0);
  } else if (dialog_.YNaction == core::DialogNo) {
    // Without a confirmation, No hides the message from now on. With one, the box starts on its No
    // button, and declining writes 0, so the message keeps coming.
    std::int16_t hide = 1;
    if (spec.HideAsksConfirmation) {
      const int sure = ui_.MsgBox("Are you sure you want to delete this message?",
                                  ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2, m.Title);
      hide = sure == ui::mb::Yes ? 1 : 0;
    }
    stores_.WriteWarnFlag(record, hide);
  }
}

// The focus moves after the message has been closed, and only into a field that is usable on a
// window being shown.
void MessageRoutine::RejectInvalidNumber(ui::Control& field) {
  message_.Number = core::Msg::InvalidNumber;
  ShowMessage();
  if (field.Usable() && field.Parent().IsShown()) field.SetFocus();
}

}  // namespace plz::shell
