#include "input/PolishChoice.h"

namespace plz::input {

PolishChoice::PolishChoice(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                           core::InputSections& inputs, shell::MessageRoutine& messages, design::ResinSlots& slots)
    : inputs_(inputs), window_(ui.AddForm<Frm_ChoicePolish>(state, stores, messages, slots, hooks_)) {
  inputs_.Register(core::Section::Polish, window_);
}

PolishChoice::~PolishChoice() { inputs_.Unregister(core::Section::Polish); }

}  // namespace plz::input
