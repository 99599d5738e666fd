#include "input/ResinChoice.h"

namespace plz::input {

ResinChoice::ResinChoice(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                         core::InputSections& inputs, shell::MessageRoutine& messages)
    : inputs_(inputs), window_(ui.AddForm<Frm_ChoiCeReSin>(state, stores, messages, hooks_)) {
  inputs_.Register(core::Section::Resin, window_);
}

ResinChoice::~ResinChoice() { inputs_.Unregister(core::Section::Resin); }

}  // namespace plz::input
