#pragma once
#include <map>
#include <string>
#include <vector>

#include "UnitSystems.h"
#include "ui/Form.h"

namespace plz::scenario {

// Property 7 of the option generator: a window shows as its options were set directly when each
// list or option group is set to every other value and back, and when the options are set in the
// reverse order. The window's options are set back to the values they held after each round; the
// differences of the window (what it shows, enables, lists and holds) against its look before are
// returned, one a control. An option whose round ends the window (a question sends the walk
// elsewhere) ends the rounds.
std::vector<std::string> OrderFaults(ui::Form& form);

// What a window shows, a line a control: shown, usable, a list's entries and the one chosen, the
// value of an option or check box, a label's caption and a box's text.
std::vector<std::pair<std::string, std::string>> WindowLook(const ui::Form& form);

// The cells of the first calculation's result windows (ResultFigures) that differ between the
// design whose options were set directly and the one whose options went through other values
// first, one a cell (a few at the most).
std::vector<std::string> OrderDesignFaults(const std::map<std::string, ResultCell>& direct,
                                           const std::map<std::string, ResultCell>& rounds);

}  // namespace plz::scenario
