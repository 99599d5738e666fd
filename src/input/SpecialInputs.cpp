#include "input/SpecialInputs.h"

#include "ui/Ui.h"

namespace plz::input {

SpecialInputs::SpecialInputs(const shell::WindowContext& context)
    : asPerchlo_(context.Ui.AddForm<Frm_AsPerchlo>(context.State, context.Stores, context.Messages,
                                                   context.Services)) {}

}  // namespace plz::input
