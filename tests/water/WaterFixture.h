/*
 * Drives the feed water window from tests by simulated typing and clicks, and reads the results
 * back from label captions. A test scripts the answers to message boxes with Answer(), opens the
 * window, enters rows, then checks Value(), Digit() or LastMessageNumber(). The helpers build on
 * one another: EnterIons() opens the window and calls Enter() per row, which picks a unit, types
 * and moves the focus away. They all work on the state, backend and message objects inherited from
 * the shell harness, and GoogleTest builds a new fixture object for each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"
#include "water/Water.h"

namespace plz::water {

// The water windows with the message routine, headless, in a fresh start folder.
class WaterFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  // The harness base and the members declared at the end of the class are built before this body
  // runs, so the Water constructor runs before the start folder, process code and unit factors are
  // set here.
  WaterFixture() {
    state.RunState.StartFolder = folder.Path();
    state.RunState.ProcessCode = 1;
    core::SetUnitFactors(state.UnitSystem);
    test::ReportScriptFailures(backend);
  }

  // The flag has to change first, because SetUnitFactors() works on the same UnitSystem object;
  // changing the flag alone would leave the factors from the constructor in place.
  void UseUsUnits() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }

  // Unloads the window as program code does, so that it starts again from its design.
  void Reload() {
    // The flag is raised only around Unload(), so a later unload in the same test is not taken for
    // one made by the program. The window is not shown again here; call Open() for that.
    state.RunState.ProgramUnload = core::FlagTrue;
    w.Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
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
    // The unit is chosen before typing, so the text is entered under that unit, and Leave() comes
    // last because losing the focus is what converts the box.
    w.OptUnit(unit).UserClick();
    Type(row, text);
    Leave();
  }
  // Returns the caption as displayed, so tests compare text and formatting, not a number.
  std::string Value(int row) const { return w.LblWater(row).Caption(); }
  std::string Digit(int row) const { return w.LblUnit(row).Caption(); }
  // Nothing in this class resets the number, so it can still hold that of an earlier message in
  // the test.
  int LastMessageNumber() const { return message.Number; }
  // Scripts the answer to the next message box, which must be message `number`.
  void Answer(int number, int answer = ui::mb::OK) { backend.AnswerMessageBox(answer, MessageFragment(number)); }
  // Maps a message number to a piece of its text, which Answer() hands to the backend with the
  // scripted reply. Answer(14) thus queues OK together with "Please, fill in". The map is built on
  // the first call and then shared.
  static std::string MessageFragment(int number) {
    static const std::map<int, std::string> fragments = {{1, "valid number"},
                                                         {2, "Calcium, Sodium, Chloride"},
                                                         {3, "Total salts above 40"},
                                                         {4, "in presence of P-Alk"},
                                                         {5, "Silica and pH boxes"},
                                                         {6, "between 4.5 and 11"},
                                                         {7, "Temperatures below 4"},
                                                         {9, "not accepted"},
                                                         {14, "Please, fill in"},
                                                         {37, "does not exist"},
                                                         {42, "condensed water from an evaporator"},
                                                         {43, "Minimum accepted silica"},
                                                         {64, "quite high"},
                                                         {87, "below the design limit"},
                                                         {88, "Sulfate to Nitrate above 2.5"},
                                                         {97, "Softening after dealkalization"},
                                                         {102, "neutralize the condensate"},
                                                         {118, "correct the final temperature"},
                                                         {119, "will be closed now"},
                                                         {120, "equal to 100%"},
                                                         {136, "cannot be achieved"},
                                                         {157, "Plenzo default list"},
                                                         {158, "TDS above 1.5"},
                                                         {163, ""},
                                                         {167, "stepwise mode"},
                                                         {174, "The cost to produce one"},
                                                         {175, "Suspended material level"},
                                                         {176, "Organics in an RO"},
                                                         {183, "Enter now the characteristics of the 2"},
                                                         {192, "switch to RO permeate"},
                                                         {199, "without suspended material"},
                                                         {203, "unbalanced"}};
    // A number not in the map, such as 8, gives an empty string instead of an error, so add an
    // entry before scripting a new message.
    const auto it = fragments.find(number);
    return it == fragments.end() ? std::string() : it->second;
  }
  // Types the ions in the working unit and leaves the last box.
  void EnterIons(std::initializer_list<std::pair<int, const char*>> rows) {
    Open();
    // Rows go in list order, and the unit is looked up for each: Meq when the window is metric,
    // PpmCaCO3 otherwise. With {{3, "2.5"}} in US units, this clicks PpmCaCO3, types 2.5 into box
    // 3 and moves to Text4.
    for (const auto& [row, text] : rows) Enter(row, w.Metric() ? Unit::Meq : Unit::PpmCaCO3, text);
  }
  // Returns a reference, so a test can change the state as well as read it.
  MainWaterState& main() { return water.Main(); }

  core::InputSections& inputs = sections;
  Water water{Context()};
  // Must stay declared after water: members are initialized in declaration order, and this
  // reference is obtained from that object.
  Frm_FeedWaTer& w = water.FeedWater();
};

}  // namespace plz::water
