/*
 * Creates the plant capacity window and registers it both as a snapshot section and as a step of
 * the input road.
 */
#include "input/PlantParam.h"

#include "core/InputBook.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"

namespace plz::input {

// The window receives hooks_ by reference, so hooks_ is declared before window_ and is constructed
// first.
PlantParam::PlantParam(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_PlantParam>(context.State, context.Stores, context.Messages, context.Dialog,
                                                 context.Slots, feed, context.Services, hooks_,
                                                 context.Entries.PlantParam, context.Inputs)) {
  inputs_.Register(core::Section::PlantParam, window_);
  context.Services.Road().Register(shell::form::Frm_PlantParam, window_);
}

PlantParam::~PlantParam() { inputs_.Unregister(core::Section::PlantParam); }

}  // namespace plz::input
