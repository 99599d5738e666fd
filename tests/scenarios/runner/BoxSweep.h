#pragma once
#include "Scenario.h"

namespace plz::scenario {

// run_scenario --sweep: before each line that clicks a button of a window, every shown, usable text
// box of that window is given each extreme text (1e308, -1e308, 1e-320, 400 nines, NaN, inf) and
// left with Tab; the box must then give a message or keep what was typed, and no error may leave
// an event handler. Each box gets its own text back before the line runs.
void AddBoxSweep(Runner& runner);

}  // namespace plz::scenario
