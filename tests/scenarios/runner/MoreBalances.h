#pragma once
#include <string>
#include <vector>

namespace plz::ui {
class Ui;
}

namespace plz::scenario {

class Program;

// The balances of the result windows that Balances.cpp leaves: every step of the regeneration
// flow sheet that runs a flow for its minutes shows the water it takes (its volume, which the
// summary's totals add up); each chemical amount of the performance results is its dosage times
// the resin volume (as delivered, a swelling at most apart); the acid in steps takes no negative
// dilution water. One line for each that does not hold.
void MoreBalanceFaults(const ui::Ui& ui, std::vector<std::string>& faults);

// The balances that need a figure no window shows: the WAC's gross throughput is its service
// throughput (the regeneration's record) and the acid through the WAC that the flow sheet shows.
std::vector<std::string> RecordBalanceFaults(const ui::Ui& ui, Program& program);

}  // namespace plz::scenario
