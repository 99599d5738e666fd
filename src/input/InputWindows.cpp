/*
 * Adds the vessel, default-value and design-parameter windows to the forms layer and keeps
 * references to them. The standard-vessel selection gets a callback that turns a selection it
 * cannot complete into a message naming the exchanger. ConnectVesselSelection makes that selection
 * available to the input sections.
 */
#include "input/InputWindows.h"

#include <string>

#include "shell/MessageInputs.h"

namespace plz::input {

// maxDeltaP_ is handed to the custom-diameter window, so it has to stay declared ahead of
// customDia_ in the class.
InputWindows::InputWindows(const shell::WindowContext& context)
    : messages_(context.Messages),
      maxDeltaP_(context.Ui.AddForm<Frm_MaxDelTaP>(context.State, context.Stores, context.Messages,
                                                   context.MessageInputs, context.Services, hooks_)),
      customDia_(context.Ui.AddForm<Frm_CusTomDia>(context.State, context.Stores, context.Messages, maxDeltaP_,
                                                   context.Services, hooks_)),
      customLine_(context.Ui.AddForm<Frm_CusTomLine>(context.State, context.Messages, context.Services, hooks_)),
      extVessels_(context.Ui.AddForm<Frm_ExtVesselSize>(context.State, context.Services, hooks_)),
      defaults_(context.Ui.AddForm<Frm_DefaultValue>(context.State, context.Stores, context.Messages, context.Services,
                                                     hooks_)),
      inPutParam_(context.Ui.AddForm<Frm_InPutParam>(context)),
      selection_(context.State, context.Stores, [this, &inputs = context.MessageInputs](std::int32_t number) {
        // The box names the exchanger whose vessel the list could not give.
        inputs.SetValue("ShortExchanger", [this] { return std::string(core::ExchangerName(selection_.ShortKind())); });
        // The exchanger name is bound before the message shows and emptied after it, since its
        // reader captures this object.
        messages_.TheMessage().Number = number;
        messages_.ShowMessage();
        inputs.SetValue("ShortExchanger", {});
      }) {}

void InputWindows::ConnectVesselSelection(core::InputSections& inputs) {
  inputs.SetVesselSelection([this] { selection_.SelectStandardVessels(); });
}

void InputWindows::OpenCustomVesselList(const std::string& mode) {
  // Unloading first keeps what an earlier mode left in the window out of this one.
  customLine_.Unload();
  customLine_.Open(mode);
}

}  // namespace plz::input
