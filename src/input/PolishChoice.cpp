/*
 * Creates the polishing window, registers it as snapshot section and road step, and joins it to
 * the input book as painter of the polishing page.
 */
#include "input/PolishChoice.h"

#include "shell/FormNames.h"
#include "shell/WindowServices.h"

namespace plz::input {

PolishChoice::PolishChoice(const shell::WindowContext& context)
    : inputs_(context.Inputs),
      entries_(context.Entries),
      window_(context.Ui.AddForm<Frm_ChoicePolish>(context.State, context.Stores, context.Messages, context.Slots,
                                                   context.Services, hooks_)) {
  inputs_.Register(core::Section::Polish, window_);
  context.Services.Road().Register(shell::form::Frm_ChoicePolish, window_);
  // Comes after window_ is bound, since the painter's methods all work through it.
  entries_.Polish.Paint(*this);
}

PolishChoice::~PolishChoice() {
  entries_.Polish.Unpaint(*this);
  inputs_.Unregister(core::Section::Polish);
}

// A held snapshot takes precedence; without one the section is read anew, and the window turns
// either into a record.
core::PolishInputs PolishChoice::Held() const {
  return window_.SnapshotInputs(inputs_.HoldsSnapshot() ? inputs_.HeldSection(core::Section::Polish)
                                                        : inputs_.ReadSection(core::Section::Polish));
}

}  // namespace plz::input
