#include "input/RegenParam.h"

namespace plz::input {

RegenParam::RegenParam(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_ReGenPaRam>(context.State, context.Stores, context.Messages, feed,
                                                 context.Services, hooks_, context.Entries, context.Inputs)) {
  inputs_.Register(core::Section::RegParam, window_);
}

RegenParam::~RegenParam() { inputs_.Unregister(core::Section::RegParam); }

}  // namespace plz::input
