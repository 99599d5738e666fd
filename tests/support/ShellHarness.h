#pragma once
#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::test {

// What a window under test needs around it: a start folder, the design state and stores, a
// headless forms layer and the message routine with its information dialog. Test fixtures
// derive from it and add their windows after these members.
struct ShellHarness {
  TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  shell::Message message;
  shell::MessageInputs messageInputs{state, stores};
  shell::Frm_YesNo& dialog = ui.AddForm<shell::Frm_YesNo>(message);
  shell::MessageRoutine routine{ui, message, messageInputs, dialog, stores, folder.Path()};
};

}  // namespace plz::test
