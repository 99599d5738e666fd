#include "input/RegenParam.h"

namespace plz::input {

RegenParam::RegenParam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                       core::InputSections& inputs, shell::MessageRoutine& messages)
    : inputs_(inputs), window_(ui.AddForm<Frm_ReGenPaRam>(state, stores, messages, hooks_)) {
  inputs_.Register(core::Section::RegParam, window_);
}

RegenParam::~RegenParam() { inputs_.Unregister(core::Section::RegParam); }

}  // namespace plz::input
