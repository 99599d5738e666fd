#include "input/SpecialInputs.h"

#include "ui/Ui.h"

namespace plz::input {

SpecialInputs::SpecialInputs(const shell::WindowContext& context)
    : inputs_(context.Inputs),
      asPerchlo_(context.Ui.AddForm<Frm_AsPerchlo>(context.State, context.Stores, context.Messages,
                                                   context.Services)),
      condAnal_(context.Ui.AddForm<Frm_CondAnaL>(context.State, context.Stores, context.Messages,
                                                 context.MessageInputs, context.Services)) {
  inputs_.Register(core::Section::CondAnal, condAnal_);
}

SpecialInputs::~SpecialInputs() { inputs_.Unregister(core::Section::CondAnal); }

}  // namespace plz::input
