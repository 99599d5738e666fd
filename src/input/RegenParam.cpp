/*
 * Builds the regeneration window, enters it in inputs_ and on the road, and takes it out of
 * inputs_ again on destruction.
 */
#include "input/RegenParam.h"

#include "shell/FormNames.h"
#include "shell/WindowServices.h"

namespace plz::input {

// hooks_ is declared before window_, so it is already constructed when the form takes its
// reference.
RegenParam::RegenParam(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_ReGenPaRam>(context.State, context.Stores, context.Messages, feed,
                                                 context.Services, hooks_, context.Entries, context.Inputs)) {
  inputs_.Register(core::Section::RegParam, window_);
  context.Services.Road().Register(shell::form::Frm_ReGenPaRam, window_);
}

RegenParam::~RegenParam() { inputs_.Unregister(core::Section::RegParam); }

}  // namespace plz::input
