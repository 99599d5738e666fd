/*
 * Ties the existing-plant window to the forms layer, the input snapshot and the input book.
 * Control arrives through Continue, which either shows the window or loads it and clicks Next at
 * once. Held takes the inputs from the snapshot when there is one and otherwise reads the section,
 * while TakeChangedDiameters writes new diameters back into that same section.
 */
#include "input/ExistingPlant.h"

#include "core/Codes.h"
#include "core/InputSections.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::input {

// hooks_ is declared before window_ in the class, so it is already constructed when AddForm
// receives it; the members must keep that order.
ExistingPlant::ExistingPlant(const shell::WindowContext& context)
    : inputs_(context.Inputs),
      entries_(context.Entries),
      window_(context.Ui.AddForm<Frm_FeedDaTaRvp>(context.State, context.Stores, context.Messages,
                                                  context.MessageInputs, context.Slots, context.Records,
                                                  context.Services, hooks_)) {
  inputs_.Register(core::Section::DataRvp, window_);
  // With custom vessels chosen automatically the step runs on without being shown.
  context.Services.Road().Register(shell::form::Frm_FeedDaTaRvp, window_, [this] { Continue(); });
  entries_.ExistingPlant.Paint(*this);
}

void ExistingPlant::Continue() {
  const core::RunState& run = window_.RunStateOf();
  if (run.CustomVesselMode != core::custom_vessels::None && run.VesselSelect == core::vessel_select::Automatic) {
    window_.Load();
    window_.CmdNext_Click();
    return;
  }
  window_.Show();
}

void ExistingPlant::TakeChangedDiameters(const std::vector<std::pair<int, double>>& columns) {
  if (columns.empty()) return;
  const bool loaded = window_.Loaded();
  // The held section is restored first, so that the rewrite below stores the new diameters
  // together with the other inputs of the run.
  if (!loaded) inputs_.RestoreHeldSection(core::Section::DataRvp);
  for (const auto& [column, diameter] : columns) window_.ShowChangedDiameter(column, diameter);
  inputs_.RewriteSection(core::Section::DataRvp);
  if (loaded) return;
  // As the run left it: unloaded, its lines in the snapshot.
  window_.UnloadByProgram = true;
  window_.Unload();
  window_.UnloadByProgram = false;
}

ExistingPlant::~ExistingPlant() {
  entries_.ExistingPlant.Unpaint(*this);
  inputs_.Unregister(core::Section::DataRvp);
}

core::ExistingPlantInputs ExistingPlant::Held() const {
  return window_.SnapshotInputs(inputs_.HoldsSnapshot() ? inputs_.HeldSection(core::Section::DataRvp)
                                                        : inputs_.ReadSection(core::Section::DataRvp));
}

}  // namespace plz::input
