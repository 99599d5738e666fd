#pragma once
#include <optional>
#include <string>

#include "core/inputs/LayoutInputs.h"
#include "ui/Ui.h"

// What a project file of the older format asks of the layout window beyond showing its record;
// nothing while the window is not part of the program.
namespace plz::input {

// Selects the last entry of the list that holds that field, passing over the entries on the way
// so that their notices are not shown.
void SelectLastLayoutEntry(ui::Ui& ui, std::optional<std::string> core::LayoutInputs::*list);
// Offers the second and third polishing regenerations while a polishing stage is chosen.
void OfferPolishRegenerations(ui::Ui& ui);
// Whether a polishing line's key selects a stage: an entry other than "None". A key that equals
// no entry selects nothing, and the list keeps the "None" it is loaded with.
bool SelectsPolishingStage(const std::string& key);

}  // namespace plz::input
