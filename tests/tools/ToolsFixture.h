/*
 * Builds the whole chain the tool windows need, from a temporary folder and design state up to
 * ToolWindows, without a real display.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"
#include "tools/ToolWindows.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::tools {

// The tool windows headless, with the message routine they show messages through.
class ToolsFixture : public ::testing::Test {
 protected:
  ToolsFixture() { test::ReportScriptFailures(backend); }

  // Members are built in the order declared, and later ones take references to earlier ones, so
  // the order must stay. The folder comes first and is therefore destroyed last.
  test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  shell::Message message;
  shell::MessageInputs inputs{state, stores};
  shell::Frm_YesNo& dialog = ui.AddForm<shell::Frm_YesNo>(message);
  shell::MessageRoutine routine{ui, message, inputs, dialog, stores, folder.Path()};
  ToolWindows tools{ui, state, stores, routine};
};

}  // namespace plz::tools
