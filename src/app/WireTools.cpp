#include "app/Program.h"

namespace plz::app {

// The tools of the main window.
void Program::WireTools() {
  shell::Shell& shell = app_.Shell();
  // The toolbar button "ToolKit" runs this too.
  shell.SetCommand("mnu_Tools", [this] { tools_.ShowToolKit(); });
}

}  // namespace plz::app
