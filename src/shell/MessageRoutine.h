#pragma once
#include <filesystem>

#include "core/MessageCatalogue.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"

namespace plz::ui {
class Control;
class Ui;
}  // namespace plz::ui

namespace plz::shell {

// Shows the numbered messages: plain boxes through the forms layer, the messages that need more
// room in the information dialog Frm_YesNo.
class MessageRoutine {
 public:
  MessageRoutine(ui::Ui& ui, Message& message, MessageInputs& inputs, Frm_YesNo& dialog, core::WorkingStores& stores,
                 std::filesystem::path startFolder);

  // Shows message Message.Number with Message.Arg; leaves a question's button in Message.Answer,
  // the information dialog's result in Message.DialogResult and its button in Frm_YesNo.YNaction.
  void ShowMessage();

  // Invalid numeric input: message 1, then the focus back into the field.
  void RejectInvalidNumber(ui::Control& field);

  Message& TheMessage() { return message_; }

 private:
  void ShowPlainBox(const core::ComposedMessage& m);
  void ShowInDialog(const core::ComposedMessage& m);
  void PrepareDialog(const core::DialogSpec& spec);

  ui::Ui& ui_;
  Message& message_;
  MessageInputs& inputs_;
  Frm_YesNo& dialog_;
  core::WorkingStores& stores_;
  std::filesystem::path startFolder_;
};

}  // namespace plz::shell
