#include "app/Program.h"

namespace plz::app {

// The project reference window shows the first input window of a process by its name, and is
// shown by name itself; nothing to join yet.
void Program::WireProjectFile() {}

}  // namespace plz::app
