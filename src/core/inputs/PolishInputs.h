#pragma once
#include <optional>
#include <string>

// The polishing stage window's boxes. A list is its selected entry's index, an option group its
// set member; -1 when none is.
namespace plz::core {

struct PolishInputs {
  int ResinPair = -1;         // the polishing pair, by its cation's list entry
  int MixedBedMode = -1;      // 0..3: the mixed-bed regeneration mode
  int RegenPlace = -1;        // 0 external, 1 in-situ regeneration
  int CationForm = -1;        // as delivered: 0 hydrogen, 1 sodium
  int AnionForm = -1;         // as delivered: 0 hydroxide, 1 chloride
  int CondensateLayout = -1;  // 0 [MB], 1 [SAC]-[MB], 2 [SAC]-[SBA]-[SAC]
  // The boxes' texts: the run times between two regenerations of the SAC and of the mixed bed,
  // the run time in case of condenser leak, the maximum design flow (velocity for condensate).
  // The window's record holds all four; a record put with one left out keeps what that box shows.
  std::optional<std::string> SacRunTime;
  std::optional<std::string> MixedBedRunTime;
  std::optional<std::string> LeakRunTime;
  std::optional<std::string> MaxDesignFlow;
  int ReadyToUse = -1;   // the ready-to-use mixed resin
  int Scavenger = -1;    // the scavenger of a working mixed bed
  int RegenSystem = -1;  // 1..5: the cation and anion vessels' regeneration system
  int BufferBeads = 0;   // the inert buffer beads layer check box
};

}  // namespace plz::core
