#include "input/PlantParam.h"

namespace plz::input {

PlantParam::PlantParam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                       core::InputSections& inputs, shell::MessageRoutine& messages, shell::Frm_YesNo& dialog,
                       design::ResinSlots& slots)
    : inputs_(inputs), window_(ui.AddForm<Frm_PlantParam>(state, stores, messages, dialog, slots, hooks_)) {
  inputs_.Register(core::Section::PlantParam, window_);
}

PlantParam::~PlantParam() { inputs_.Unregister(core::Section::PlantParam); }

}  // namespace plz::input
