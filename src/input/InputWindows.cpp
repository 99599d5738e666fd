#include "input/InputWindows.h"

namespace plz::input {

InputWindows::InputWindows(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                           shell::MessageRoutine& messages, shell::MessageInputs& messageInputs)
    : messages_(messages),
      maxDeltaP_(ui.AddForm<Frm_MaxDelTaP>(state, stores, messages, messageInputs, hooks_)),
      customDia_(ui.AddForm<Frm_CusTomDia>(state, stores, messages, maxDeltaP_, hooks_)),
      customLine_(ui.AddForm<Frm_CusTomLine>(state, messages, hooks_)),
      extVessels_(ui.AddForm<Frm_ExtVesselSize>(state, hooks_)),
      defaults_(ui.AddForm<Frm_DefaultValue>(state, stores, messages, hooks_)),
      selection_(state, stores, [this](std::int32_t number) {
        messages_.TheMessage().Number = number;
        messages_.ShowMessage();
      }) {}

void InputWindows::ConnectVesselSelection(core::InputSections& inputs) {
  inputs.SetVesselSelection([this] { selection_.SelectStandardVessels(); });
}

void InputWindows::OpenCustomVesselList(const std::string& mode) {
  customLine_.Unload();
  customLine_.Open(mode);
}

}  // namespace plz::input
