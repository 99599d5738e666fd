#include "input/ResinChoice.h"

namespace plz::input {

ResinChoice::ResinChoice(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_ChoiCeReSin>(context.State, context.Stores, context.Messages, feed,
                                                  context.Services, hooks_, context.Entries, context.Inputs)) {
  inputs_.Register(core::Section::Resin, window_);
}

ResinChoice::~ResinChoice() { inputs_.Unregister(core::Section::Resin); }

}  // namespace plz::input
