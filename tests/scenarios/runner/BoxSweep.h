#pragma once
#include "Scenario.h"

namespace plz::scenario {

// run_scenario --sweep: before each line that clicks a button that goes on from a window (and each
// OK of an acknowledged design-parameter dialog), every shown, usable text box of that window is
// given each extreme text (1e308, -1e308, 1e-320, 400 nines, NaN, inf, "abc", empty, "1,5", a CJK
// character) and left with Tab; the box must then give a message or keep what was typed, and no
// error may leave an event handler. A number box that keeps the text is gone on from with it: the
// window must say something and stay. Each box gets its own text back before the line runs.
void AddBoxSweep(Runner& runner);

}  // namespace plz::scenario
