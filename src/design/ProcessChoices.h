#pragma once
// The engineer's process, layout, polishing and resin choices, turned into the codes of
// PlantConfig, and the creation of the resin models of those choices in ResinSlots.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/ChoiceStep.h"
#include "design/ResinSlots.h"

namespace plz::design {

// One list box of a wizard window: its items and the indexes of its selected items.
struct ListChoice {
  std::vector<std::string> Items;
  std::vector<std::int16_t> Selected;  // ascending; empty when nothing is selected

  // A list with one item, selected.
  static ListChoice Chosen(std::string text) { return {{std::move(text)}, {0}}; }
  // A list whose item `index` is the one selected.
  static ListChoice At(std::int16_t index) { return {{}, {index}}; }

  std::optional<std::int16_t> First() const;
  std::optional<std::int16_t> Last() const;
  bool IsSelected(std::int16_t index) const;
  // The text of the selected item; empty when nothing is selected.
  std::string Text() const;
};

// The controls of the three wizard windows that the choices are read from. Each window fills
// its part from its controls before it calls ReadProcessChoices; option arrays give the index of
// the selected button, -1 when none.
struct ProcessChoiceInput {
  // Frm_ChoiceLaYout
  struct LayoutWindow {
    std::int16_t Option4 = -1;  // scavenger position: 0 none, 1 in front of the DI line, 2 behind the WAC
    ListChoice LstVesCat, LstVesAn, LstPolish;
    ListChoice LstSysCat, LstSysAn, LstInCat, LstInAn, LstSysWAC, LstSysWBA;
    bool Check1 = false;     // ready-to-use resins for a working mixed bed
    bool Option1_2 = false;  // ready-to-use polishing resins
  } Layout;

  // Frm_ChoicePolish
  struct PolishWindow {
    ListChoice LstVesCond;
    bool Option8_0 = false;        // external regeneration
    std::array<bool, 6> OptReg{};  // indexes 1 to 5: in-situ regeneration systems
    ListChoice LstSAC, LstSBA, LstMBready, LstScav;
    std::int16_t Option6 = -1;  // mixed-bed regeneration mode 0..3
    bool Option1_0 = false;     // polishing cation delivered in hydrogen form
    bool Option2_0 = false;     // polishing anion delivered in hydroxide form
    bool Check1 = false;        // inert buffer beads
  } Polish;

  // Frm_ChoiCeReSin
  struct ResinWindow {
    ListChoice LstSAC, LstSBA, LstWAC, LstWBA, LstSCAV;
    bool option1_0 = false;  // cation delivered in hydrogen form ("Hydrogen"), else sodium
    bool option2_0 = false;  // anion delivered in hydroxide form ("Hydroxide"), else chloride
  } Resin;
};

// Where the choices go: the design state, the stores written by model creation, and the slots.
struct ChoiceTargets {
  core::DesignState& State;
  core::WorkingStores& Stores;
  ResinSlots& Slots;
};

// Reads one step of the choices (ChoiceStep), then applies the fixed code rules. The wizard
// windows call it when they are confirmed, the project readers when a project is opened, and the
// Calculate commands with ResinModels while PlantConfig.ResinsBuilt is false.
void ReadProcessChoices(ChoiceStep step, const ProcessChoiceInput& input, ChoiceTargets targets);

// Releases the six slots and creates the models of the current choices into them (kept as they
// are during a re-run with another feed water). Called by the ResinModels step.
void CreateResinObjects(const ProcessChoiceInput& input, ChoiceTargets targets);

// The environment a model created into these slots gets: the design state, the stores, the way
// back to the SAC slot and the owner's hooks.
resins::ResinEnv SlotEnv(ChoiceTargets targets);

}  // namespace plz::design
