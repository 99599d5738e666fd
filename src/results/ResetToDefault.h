#pragma once
#include "core/DesignState.h"
#include "core/Msg.h"
#include "shell/MessageRoutine.h"
#include "ui/Types.h"

namespace plz::results {

// Asks whether the design goes back to its default values. Yes leaves the custom-edit flag set for
// the calculation that follows; any other answer clears it.
inline bool ResetToDefaultDesignConfirmed(shell::MessageRoutine& messages, core::DesignState& state) {
  shell::Message& m = messages.TheMessage();
  m.Number = core::Msg::ResetToDefaultDesign;
  messages.ShowMessage();
  const bool yes = m.Answered(ui::mb::Yes);
  state.CustomEdit.Pending = yes ? core::FlagTrue : core::FlagFalse;
  return yes;
}

}  // namespace plz::results
