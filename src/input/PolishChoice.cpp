#include "input/PolishChoice.h"

namespace plz::input {

PolishChoice::PolishChoice(const shell::WindowContext& context)
    : inputs_(context.Inputs),
      window_(context.Ui.AddForm<Frm_ChoicePolish>(context.State, context.Stores, context.Messages, context.Slots,
                                                   context.Services, hooks_)) {
  inputs_.Register(core::Section::Polish, window_);
}

PolishChoice::~PolishChoice() { inputs_.Unregister(core::Section::Polish); }

}  // namespace plz::input
