/*
 * Creates the resin window with its hooks, enters it in inputs_ and on the road, and withdraws the
 * section on destruction.
 */
#include "input/ResinChoice.h"

#include "shell/FormNames.h"
#include "shell/WindowServices.h"

namespace plz::input {

// The member order gives the form a hooks_ that is already constructed.
ResinChoice::ResinChoice(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_ChoiCeReSin>(context.State, context.Stores, context.Messages, feed,
                                                  context.Services, hooks_, context.Entries, context.Inputs)) {
  inputs_.Register(core::Section::Resin, window_);
  context.Services.Road().Register(shell::form::Frm_ChoiCeReSin, window_);
}

ResinChoice::~ResinChoice() { inputs_.Unregister(core::Section::Resin); }

}  // namespace plz::input
