/*
 * Creates the treated-water windows and connects the requirements window to the snapshot sections,
 * the input road and the message texts. The messages get callbacks instead of figures, so a text
 * is made from the boxes and the run state as they are when it is asked for. The callbacks hold
 * this object and, for the silica limit, the feed-water window; both must outlive them, and the
 * destructor withdraws them.
 */
#include "water/TreatedWater.h"

#include "core/MessageValues.h"
#include "core/NumberText.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "water/FeedWaterUnits.h"

namespace plz::water {

namespace {
// The destructor clears the keys in this list. A value added in the constructor needs its key here
// too, or its callback would outlive the object it captures.
constexpr const char* kMessageValues[] = {"Co2Conductivity", "RequiredConductivity", "CondensateMaxTemperature",
                                          "ResidualSilicaLimit"};
}  // namespace

TreatedWater::TreatedWater(const shell::WindowContext& context, Frm_FeedWaTer& feedWater)
    : state_(context.State),
      inputs_(context.Inputs),
      messageInputs_(context.MessageInputs),
      quality_(context.Ui.AddForm<Frm_ExWaterQuality>(context.State, context.Stores, context.Inputs, context.Entries,
                                                      context.Messages, context.Dialog, feedWater, context.Services)),
      warnAnions_(context.Ui.AddForm<Frm_WarnAnions>(context.State, context.Stores, context.Services)),
      outlet_(context.Ui.AddForm<Frm_DIoutIX>()) {
  inputs_.Register(core::Section::WaterQual, quality_);
  context.Services.Road().Register(shell::form::Frm_ExWaterQuality, quality_);
  // Looked up at each call, so a decimal separator changed after construction still shows in the
  // messages.
  auto seps = [this] { return core::SeparatorsFor(state_.RunState.DecimalSeparator); };
  // The conductivity that Next compared, as message 50 quotes it.
  messageInputs_.SetValue("Co2Conductivity",
                          [this, seps] { return core::Format(quality_.Co2Conductivity, "##0.0", seps()); });
  messageInputs_.SetValue("RequiredConductivity",
                          [this, seps] { return core::Format(quality_.Value(quality_.Text1(0)), "##0.0", seps()); });
  messageInputs_.SetValue("CondensateMaxTemperature", [this] { return quality_.Text5(17).Text(); });
  // The residual-silica limit of message 26 with the silica that the feed-water box holds.
  messageInputs_.SetValue("ResidualSilicaLimit", [this, seps, &feedWater] {
    const double silica = core::ParseNumber(feedWater.TxtWater(Box::Silica).Text(), seps());
    return core::DoubleText(
        core::ResidualSilicaLimit(core::IsSet(state_.RunState.Unlocked), state_.RunState.ProcessCode, silica,
                                  state_.PlantConfig.CationLayout, state_.PlantConfig.AnionLayout),
        seps());
  });
}

TreatedWater::~TreatedWater() {
  for (const char* key : kMessageValues) messageInputs_.SetValue(key, nullptr);
  inputs_.Unregister(core::Section::WaterQual);
}

}  // namespace plz::water
