#pragma once
#include <optional>
#include <string>

namespace plz::core {

// The regeneration system and layout window as the engineer chose it. A list holds the text of
// its selected entry, none while nothing is selected; an option group the index of its set
// button, -1 while none is. Shown in the window, a list that is none, a group at -1 and a check
// box outside 0 to 2 are left as they are.
struct LayoutInputs {
  std::optional<std::string> CationVessel;  // vessel layout of the cation stage
  std::optional<std::string> CationInert;   // inert top layer of the cation vessel
  std::optional<std::string> CationSystem;  // regeneration system of the cation stage
  std::optional<std::string> AnionSystem;
  std::optional<std::string> AnionInert;
  std::optional<std::string> AnionVessel;
  std::optional<std::string> Polishing;  // polishing stage
  std::optional<std::string> WacSystem;  // regeneration system of a separate WAC vessel
  std::optional<std::string> WbaSystem;  // regeneration system of a separate WBA vessel
  int Scavenger = -1;                    // organic scavenger position
  int PolishRegeneration = -1;           // how the polishing stage is regenerated
  int ReadyToUse = 0;                    // fully regenerated ready-to-use resins (check box)

  bool operator==(const LayoutInputs&) const = default;
};

// A record that shows nothing in the window: the reader fills in what it sets.
inline LayoutInputs LayoutToShow() {
  LayoutInputs r;
  r.ReadyToUse = -1;
  return r;
}

}  // namespace plz::core
