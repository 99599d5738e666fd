#pragma once
#include <functional>
#include <string>
#include <vector>

namespace plz::scenario {

class Runner;

// The changes an engineer makes to a complete design from the navigation window, each followed by
// a calculation: the resin volumes fine tuned, a vessel's diameter changed, the acid concentration
// through the WAC typed on the regeneration flow sheet, the polishing mixed bed's ratio of its
// resins or its bed volumes per hour one step lower.
struct EditHooks {
  // Picks one of the values ("none" first) of the option "Edit after the design"; its index.
  std::function<int(const std::vector<std::string>& values)> Choose;
  // A line for the configuration's report: what was changed.
  std::function<void(const std::string& note)> Note;
};

// edit choose: the changes the program offers now, one picked by the hooks ("none": the lines up
// to the end are passed over);
// edit when NAME: the lines up to the next "edit when" or "edit done" run for that change only;
// edit volume: the first volume box of the shown fine tuning (the SAC's where it has one) gets half
//   as much again, and the window calculates;
// edit diameter: the first vessel of the diameters dialog gets an eighth more, and the dialog
//   calculates;
// edit acid: the flow sheet's acid through the WAC gets twice its concentration, and the sheet
//   calculates.
void AddEditCommands(Runner& runner, EditHooks hooks);

// The option's name in the configurations and in given.txt.
inline constexpr const char* kEditOption = "Edit after the design";

}  // namespace plz::scenario
