#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"
#include "water/Water.h"

namespace plz::water {

// The water windows with the message routine, headless, in a fresh start folder.
class WaterFixture : public ::testing::Test {
 protected:
  WaterFixture() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    core::SetUnitFactors(state.UnitSystem);
    test::ReportScriptFailures(backend);
  }

  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }

  // Shows the window on its first page.
  Frm_FeedWaTer& Open() {
    w.Show();
    return w;
  }
  // Types into a box (the box takes the focus, so the box left before converts).
  void Type(int box, const std::string& text) { w.TxtWater(box).UserType(text); }
  // Leaves the current box for the name box.
  void Leave() { w.Text4.SetFocus(); }
  // Types into a row in a unit and leaves it.
  void Enter(int row, int unit, const std::string& text) {
    w.OptUnit(unit).UserClick();
    Type(row, text);
    Leave();
  }
  std::string Value(int row) const { return w.LblWater(row).Caption(); }
  std::string Digit(int row) const { return w.LblUnit(row).Caption(); }
  int LastMessageNumber() const { return message.Number; }
  MainWaterState& main() { return water.Main(); }

  test::TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  core::InputSections inputs{folder.Path(), state, stores};
  ui::HeadlessBackend backend;
  ui::Ui ui{backend};
  shell::Message message;
  shell::MessageInputs messageInputs{state, stores};
  shell::Frm_YesNo& dialog = ui.AddForm<shell::Frm_YesNo>(message);
  shell::MessageRoutine routine{ui, message, messageInputs, dialog, stores, folder.Path()};
  Water water{ui, state, stores, inputs, routine, messageInputs};
  Frm_FeedWaTer& w = water.FeedWater();
};

}  // namespace plz::water
