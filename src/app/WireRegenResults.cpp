#include "app/Program.h"

namespace plz::app {

// The regeneration results: the waste composition reads the finished design of the run.
void Program::WireRegenResults() {
  regenResults_.Hooks().WasteInputs = [this] { return design::WasteInputsFromDesign(calc_.Context()); };
}

}  // namespace plz::app
