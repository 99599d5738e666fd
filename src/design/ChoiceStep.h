#pragma once
#include <cstdint>

namespace plz::design {

// What ReadProcessChoices reads before the fixed code rules; every step ends with those rules.
enum class ChoiceStep : std::int16_t {
  CodeRulesOnly = 0,     // the fixed code rules alone
  LayoutCodes = 1,       // the layout codes (and the condensate-polishing choices of process 6)
  PolishingOptions = 2,  // the polishing options
  ResinModels = 3,       // builds the resin models of the current choices
};

}  // namespace plz::design
