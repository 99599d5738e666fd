/*
 * Turns the selections of the process windows into the numeric codes of PlantConfig and then into
 * resin models in their slots. ReadProcessChoices is the entry and runs one step a call: layout
 * codes, polishing options, resin models. The later steps read codes the earlier ones left in
 * PlantConfig, such as PolishLayout and ReadyToUse, so the order matters. Whatever the step, the
 * call ends by clearing the regeneration codes that the process does not use.
 */
#include "design/ProcessChoices.h"

#include <algorithm>
#include <string_view>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "design/ResinCatalogue.h"

namespace plz::design {

using core::FlagFalse;
using core::FlagTrue;
using core::IsSet;
using core::ToFlag;

// Goes by index and not by the order of selection: {3, 1} gives 1. An empty selection gives no
// value, which callers use to keep an earlier code.
std::optional<std::int16_t> ListChoice::First() const {
  if (Selected.empty()) return std::nullopt;
  return *std::min_element(Selected.begin(), Selected.end());
}

std::optional<std::int16_t> ListChoice::Last() const {
  if (Selected.empty()) return std::nullopt;
  return *std::max_element(Selected.begin(), Selected.end());
}

bool ListChoice::IsSelected(std::int16_t index) const {
  return std::find(Selected.begin(), Selected.end(), index) != Selected.end();
}

// The text of the lowest selected item. No selection and an index outside the list both give an
// empty text.
std::string ListChoice::Text() const {
  const auto first = First();
  if (!first || *first < 0 || static_cast<std::size_t>(*first) >= Items.size()) return {};
  return Items[static_cast<std::size_t>(*first)];
}

namespace {

bool OneOf(std::int16_t value, std::initializer_list<std::int16_t> codes) {
  return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// Condensate polishing (process 6): the stage and its regeneration systems.
void ReadCondensateChoices(const ProcessChoiceInput::PolishWindow& polish, core::PlantConfig& config) {
  // Takes the highest selected index, unlike the other lists read here, and no selection counts as
  // 0. The index is then translated: 0 to layout 1, 1 to layout 7, 2 to layout 8.
  const std::int16_t index = polish.LstVesCond.Last().value_or(0);
  switch (index) {
    case 2: config.PolishLayout = 8; break;
    case 1: config.PolishLayout = 7; break;
    case 0: config.PolishLayout = 1; break;
    default: config.PolishLayout = index; break;
  }
  // This option sets the cation code alone and leaves early: the anion code keeps its earlier
  // value, and the inert codes stay 0 from the reset.
  if (polish.Option8_0) {
    config.CationRegenSys = 30;
    return;
  }
  // A provisional code, kept when the layout is SacSbaSac and none of the options below is chosen.
  config.CationRegenSys = 20;
  if (config.PolishLayout != core::polish_layout::SacSbaSac) {
    config.CationRegenSys = 25;
    config.AnionRegenSys = 25;
    return;
  }
  // Option i becomes code 20 + i for both resins, so option 3 gives 23. The loop does not stop at
  // a match: with several options set, the highest one stands.
  for (std::int16_t i : {1, 2, 3, 5}) {
    if (polish.OptReg[static_cast<std::size_t>(i)]) {
      config.CationRegenSys = static_cast<std::int16_t>(20 + i);
      config.AnionRegenSys = static_cast<std::int16_t>(20 + i);
    }
  }
  if (config.CationRegenSys == core::regen::CondensateStrativ) {
    config.CationInert = 1;
    config.AnionInert = 1;
  } else if (config.CationRegenSys == core::regen::CondensatePackedBedFloatingInert) {
    config.CationInert = 2;
    config.AnionInert = 2;
  }
}

// Every other process: the layout window.
void ReadLayoutChoices(const ProcessChoiceInput::LayoutWindow& layout, std::int16_t process,
                       core::PlantConfig& config) {
  // A negative value means no choice, and the position set by ReadLayoutCodes remains.
  if (layout.Option4 >= 0) config.ScavengerPos = layout.Option4;
  config.CationLayout = layout.LstVesCat.First().value_or(0);
  config.AnionLayout = layout.LstVesAn.First().value_or(0);
  config.PolishLayout = layout.LstPolish.First().value_or(0);

  // With WBA alone the polishing layout is recoded first and tested for a stage afterwards. With a
  // polishing stage present, the anion layout becomes 7.
  if (config.AnionLayout == core::anion_layout::Wba) {  // [WBA] alone
    if (config.PolishLayout == core::polish_layout::MixedBed) {
      config.PolishLayout = 6;
    } else if (config.PolishLayout == core::polish_layout::SacSba) {
      config.PolishLayout = 5;
    }
    if (core::layout::HasStage(config.PolishLayout)) config.AnionLayout = 7;
  }

  // List positions count from 0 and regeneration codes from 1, so the first entry gives code 1;
  // the inert lists are taken as they are. Without a selection the earlier regeneration code
  // stays, since ReadLayoutCodes does not reset it.
  if (auto i = layout.LstSysCat.First()) config.CationRegenSys = static_cast<std::int16_t>(*i + 1);
  if (auto i = layout.LstInCat.First()) config.CationInert = *i;
  if (auto i = layout.LstSysAn.First()) config.AnionRegenSys = static_cast<std::int16_t>(*i + 1);

  // Choosing it for one resin is enough: both layouts become 9, replacing those read from the
  // vessel lists.
  if (config.CationRegenSys == core::regen::WorkingMixedBed ||
      config.AnionRegenSys == core::regen::WorkingMixedBed) {  // working mixed bed
    config.CationLayout = 9;
    config.AnionLayout = 9;
    if (layout.Check1) config.ReadyToUse = FlagTrue;
  }

  if (auto i = layout.LstInAn.First()) config.AnionInert = *i;

  // Code 5 needs both a layout with WAC in front of SAC and the first list entry; otherwise WAC
  // follows the cation system. The WBA code works in the same way, which is why both come after
  // the main codes.
  config.WacRegenSys = (config.CationLayout == core::cation_layout::WacSac && layout.LstSysWAC.IsSelected(0))
                           ? 5
                           : config.CationRegenSys;
  config.WbaRegenSys =
      ((config.AnionLayout == core::anion_layout::WbaSba || config.AnionLayout == core::anion_layout::WbaThenLayered) &&
       layout.LstSysWBA.IsSelected(0))
          ? 5
          : config.AnionRegenSys;

  if ((config.PolishLayout == core::polish_layout::MixedBed || config.PolishLayout == core::polish_layout::SacSba) &&
      layout.Option1_2)
    config.ReadyToUse = FlagTrue;

  // Comes last so that it overrides the vessel lists and the working mixed bed: these processes
  // have no vessel on the other side.
  if (OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval})) config.CationLayout = 0;
  if (OneOf(process,
            {core::process::Softening, core::process::DealkalisationWac, core::process::DealkalisationSoftening,
             core::process::SofteningWac, core::process::BrackishSoftening}))
    config.AnionLayout = 0;
}

// Resets the layout, inert and ready-bed codes before reading, so nothing of an earlier choice
// survives in them. CationRegenSys and AnionRegenSys are not among them and keep their values
// until a branch sets them.
void ReadLayoutCodes(const ProcessChoiceInput& input, core::DesignState& state) {
  core::PlantConfig& config = state.PlantConfig;
  const std::int16_t process = state.RunState.ProcessCode;
  config.PolishLayout = 0;
  config.ScavengerPos = core::scavenger::None;
  config.CationLayout = 0;
  config.AnionLayout = 0;
  config.CationInert = 0;
  config.AnionInert = 0;
  config.ReadyToUse = FlagFalse;
  config.WacRegenSys = 0;
  config.WbaRegenSys = 0;
  config.InertBufferDepth = 0;

  if (process == core::process::CondensatePolishing) {
    ReadCondensateChoices(input.Polish, config);
  } else if (process == core::process::OrganicScavenger) {
    config.ScavengerPos = core::scavenger::InFront;
  } else if (process == core::process::BoronRemoval) {
    config.AnionLayout = 1;
  } else {
    ReadLayoutChoices(input.Layout, process, config);
  }
}

void ReadPolishingOptions(const ProcessChoiceInput::PolishWindow& polish, core::DesignState& state) {
  core::PlantConfig& config = state.PlantConfig;
  // Scanned from the last item down, so the lowest selected index stands.
  if (auto i = polish.LstSAC.First()) config.PolisherResin = *i;
  // ReadyToUse must already be set by the layout step. For a ready bed the entry of its own list
  // replaces the resin taken from the SAC list.
  if (IsSet(config.ReadyToUse)) {
    if (auto i = polish.LstMBready.First()) config.PolisherResin = core::polisher_resin::ReadyEntry(*i);
  }
  if (polish.Option6 >= 0) config.MbRegenMode = polish.Option6;
  // A buffer depth of 0.2 m, in the engineer's length unit.
  config.InertBufferDepth = polish.Check1 ? 0.2 * static_cast<double>(state.UnitSystem.Length) : 0.0;
}

// Sets the regeneration code to 0 on the side the process does without. It runs after every step,
// since the lists may have written a code there that later calculations would read.
void ApplyFixedCodeRules(core::DesignState& state) {
  const std::int16_t process = state.RunState.ProcessCode;
  if (OneOf(process,
            {core::process::Softening, core::process::DealkalisationWac, core::process::DealkalisationSoftening,
             core::process::SofteningWac, core::process::BrackishSoftening}))
    state.PlantConfig.AnionRegenSys = 0;
  if (OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval, core::process::OrganicScavenger,
                      core::process::BoronRemoval}))
    state.PlantConfig.CationRegenSys = 0;
}

// Creates the class into the slot; an empty class name leaves the slot empty.
void Fill(ResinSlot& slot, std::string_view className, ChoiceTargets targets) {
  // The slot is assigned even if nothing was created, so its former model does not remain.
  slot = CreateResinModel(className, SlotEnv(targets));
  if (className == "TNS4" && !slot.Empty()) {
    targets.Stores.WriteWarnFlag(core::StoWarn::NitrateSelectiveState, 2);
  }
}

void CreatePolishingModel(const ProcessChoiceInput::PolishWindow& polish, ChoiceTargets targets) {
  const core::PlantConfig& config = targets.State.PlantConfig;
  // Without a polishing stage the slot is left as it is, including a model the working mixed bed
  // has just put there.
  if (!core::layout::HasStage(config.PolishLayout)) return;
  Fill(targets.Slots.Polishing,
       PolishingClass(config.PolishLayout, IsSet(config.ReadyToUse), polish.LstMBready.Text(), polish.LstSAC.Text(),
                      polish.LstSBA.Text()),
       targets);
}

}  // namespace

// Gives a model its view of the design. The environment holds pointers to the state, the stores
// and the slots, so these must outlive whatever uses it.
resins::ResinEnv SlotEnv(ChoiceTargets targets) {
  resins::ResinEnv env = targets.Slots.Hooks;
  env.state = &targets.State;
  env.stores = &targets.Stores;
  ResinSlots* slots = &targets.Slots;
  // The slot is looked up at the time of the call, so a model created earlier still finds the SAC
  // model that is in place then.
  env.sacSlot = [slots] { return static_cast<const resins::CationResinModel*>(slots->Sac.Cation()); };
  return env;
}

void CreateResinObjects(const ProcessChoiceInput& input, ChoiceTargets targets) {
  core::DesignState& state = targets.State;
  core::PlantConfig& config = state.PlantConfig;
  ResinSlots& slots = targets.Slots;
  const std::int16_t process = state.RunState.ProcessCode;

  // Must precede the release: on a change of water the existing models are kept and none is
  // created.
  if (IsSet(state.RunState.ChangeWater)) return;
  slots.ReleaseAll();

  if (process == core::process::BoronRemoval) {
    Fill(slots.Wba, "PelBSR", targets);
    return;
  }

  if (core::scavenger::IsPlaced(config.ScavengerPos)) {
    // A working mixed bed takes its scavenger from the polishing window, other plants from the
    // resin window.
    const bool workingMixedBed =
        config.CationLayout == core::layout::WorkingMixedBed || config.AnionLayout == core::layout::WorkingMixedBed;
    const std::string entry = workingMixedBed ? input.Polish.LstScav.Text() : input.Resin.LstSCAV.Text();
    Fill(slots.Scavenger, ScavengerClass(entry), targets);
  }

  if (process == core::process::OrganicScavenger) return;

  // The delivered forms of the polishing resins, read before the models whose price records
  // follow them are created.
  const auto& polish = input.Polish;
  if ((config.CationRegenSys == core::regen::WorkingMixedBed ||
       (core::layout::HasStage(config.PolishLayout) && config.PolishLayout != core::polish_layout::Wac)) &&
      state.RunState.DesignType != core::design_type::Evaluation) {
    config.PolishHForm = ToFlag(IsSet(config.ReadyToUse) || polish.Option1_0);
    config.PolishOhForm = ToFlag(IsSet(config.ReadyToUse) || polish.Option2_0);
  }

  if (process == core::process::CondensatePolishing) {
    const CondensateClasses classes = CondensateClassesFor(polish.LstSAC.Text(), polish.LstSBA.Text());
    // The leading SAC exists in both layouts, a separate SBA just in the second. The mixed bed
    // itself gets its model from CreatePolishingModel at the end.
    if (config.PolishLayout == core::polish_layout::SacMixedBed ||
        config.PolishLayout == core::polish_layout::SacSbaSac)
      Fill(slots.Sac, classes.Sac, targets);
    if (config.PolishLayout == core::polish_layout::SacSbaSac) Fill(slots.Sba, classes.Sba, targets);
  } else if (config.CationRegenSys == core::regen::WorkingMixedBed) {
    const WorkingMixedBedClasses classes = WorkingMixedBedClassesFor(IsSet(config.ReadyToUse), polish.LstMBready.Text(),
                                                                     polish.LstSAC.Text(), polish.LstSBA.Text());
    Fill(slots.Polishing, classes.Polishing, targets);
    Fill(slots.Sac, classes.Sac, targets);
    Fill(slots.Sba, classes.Sba, targets);
  } else {
    const auto& resin = input.Resin;
    // In an evaluation the delivered forms already in PlantConfig are kept, as they are for the
    // polishing resins above.
    if (process != core::process::DiPolishing && state.RunState.DesignType != core::design_type::Evaluation) {
      config.CationHForm = ToFlag(resin.option1_0);
      config.AnionOhForm = ToFlag(resin.option2_0);
    }
    // Relies on the order of the layout codes: those above Wac include a SAC resin. The anion side
    // compares with Wba in the same way, so a new code has to respect this order.
    if (config.CationLayout > core::cation_layout::Wac) {
      const std::string entry = resin.LstSAC.Text();
      Fill(slots.Sac,
           (process == core::process::Softening || process == core::process::DealkalisationSoftening)
               ? SofteningSacClass(entry)
               : DemineralisationSacClass(entry, config.CationRegenSys == core::regen::CoFlow),
           targets);
    }
    if (config.AnionLayout > core::anion_layout::Wba)
      Fill(slots.Sba, SbaClass(resin.LstSBA.Text(), config.AnionRegenSys == core::regen::CoFlow), targets);
    // The weak resin is present in every layout with a stage except the one with the strong resin
    // alone; a combined layout therefore fills two slots.
    if (core::layout::HasStage(config.CationLayout) && config.CationLayout != core::cation_layout::Sac)
      Fill(slots.Wac, WacClass(resin.LstWAC.Text()), targets);
    if (core::layout::HasStage(config.AnionLayout) && config.AnionLayout != core::anion_layout::Sba)
      Fill(slots.Wba, WbaClass(resin.LstWBA.Text()), targets);
  }

  CreatePolishingModel(polish, targets);
}

void ReadProcessChoices(ChoiceStep step, const ProcessChoiceInput& input, ChoiceTargets targets) {
  core::DesignState& state = targets.State;
  switch (step) {
    case ChoiceStep::LayoutCodes: ReadLayoutCodes(input, state); break;
    case ChoiceStep::PolishingOptions: ReadPolishingOptions(input.Polish, state); break;
    case ChoiceStep::ResinModels:
      // These codes have to stand before the models are created, because the models are given
      // access to the state.
      if (state.RunState.ProcessCode == core::process::OrganicScavenger) state.PlantConfig.AnionRegenSys = 5;
      if (state.RunState.ProcessCode == core::process::BoronRemoval) {
        state.PlantConfig.AnionLayout = 1;
        state.PlantConfig.AnionRegenSys = 5;
      }
      CreateResinObjects(input, targets);
      // Set on return from CreateResinObjects, also when a change of water made it keep the
      // existing models.
      state.PlantConfig.ResinsBuilt = FlagTrue;
      break;
    case ChoiceStep::CodeRulesOnly:
    default: break;
  }
  // Outside the switch, so that the step without an action of its own also applies the rules.
  ApplyFixedCodeRules(state);
}

}  // namespace plz::design
