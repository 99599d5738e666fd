/*
 * Creates the six special-process windows, links those that depend on each other and enters them
 * where needed. Only the condensate analysis and plating windows are snapshot sections; those two
 * and the perchlorate window are also on the road.
 */
#include "input/SpecialInputs.h"

#include "core/InputBook.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::input {

// Members are built in the header's order, which matters here: the plating window takes epltLoad_,
// and the species window takes eplating_.
SpecialInputs::SpecialInputs(const shell::WindowContext& context, const water::FeedWaterReading& feed)
    : inputs_(context.Inputs),
      asPerchlo_(context.Ui.AddForm<Frm_AsPerchlo>(context.State, context.Stores, context.Messages, context.Services)),
      condAnal_(context.Ui.AddForm<Frm_CondAnaL>(context.State, context.Stores, context.Inputs, context.Entries,
                                                 context.Messages, context.MessageInputs, context.Services)),
      epltLoad_(context.Ui.AddForm<Frm_EpltLoad>(context.State, context.Messages, context.Entries.PlatingLoad,
                                                 context.Inputs)),
      eplating_(context.Ui.AddForm<Frm_Eplating>(context.State, context.Stores, context.Messages, context.Services,
                                                 feed, epltLoad_, context.Entries.Plating, context.Inputs)),
      addSpecie_(context.Ui.AddForm<Frm_AddSpecie>(context.State, context.Messages, eplating_)),
      condLeak_(context.Ui.AddForm<Frm_ConDLeaK>(context.State, context.Messages, context.Slots, context.Services)) {
  // The load window was built before the plating window it works with, so the link back is made
  // once both exist.
  epltLoad_.Join(eplating_);
  inputs_.Register(core::Section::CondAnal, condAnal_);
  inputs_.Register(core::Section::EPlating, eplating_);
  shell::InputRoad& road = context.Services.Road();
  road.Register(shell::form::Frm_AsPerchlo, asPerchlo_);
  road.Register(shell::form::Frm_CondAnaL, condAnal_);
  road.Register(shell::form::Frm_Eplating, eplating_);
}

// Road entries are not withdrawn here, only the two snapshot sections.
SpecialInputs::~SpecialInputs() {
  inputs_.Unregister(core::Section::CondAnal);
  inputs_.Unregister(core::Section::EPlating);
}

}  // namespace plz::input
