#pragma once
#include <optional>
#include <string>

namespace plz::core {

// The resin selection window as the engineer chose it: the grade selected in each list (none
// while nothing is selected) and the delivered ionic forms, as the index of the set button (-1
// while none is). Shown in the window, a list that is none and a form at -1 are left as they are.
struct ResinInputs {
  std::optional<std::string> Sac;
  std::optional<std::string> Wac;
  std::optional<std::string> Sba;
  std::optional<std::string> Wba;
  std::optional<std::string> Scavenger;
  int SacForm = -1;  // hydrogen, sodium
  int SbaForm = -1;  // hydroxide, chloride

  bool operator==(const ResinInputs&) const = default;
};

}  // namespace plz::core
