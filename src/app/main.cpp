/*
 * Gives RunProgram a callback that builds the Program from the options and backend and keeps it
 * alive until RunMainWindow returns.
 */
#include "app/Program.h"
#include "qtui/QtProgram.h"

int main(int argc, char** argv) {
  return plz::qtui::RunProgram(argc, argv,
                               [](plz::shell::ApplicationOptions options, std::unique_ptr<plz::ui::Backend> backend) {
                                 plz::app::Program program(std::move(options), std::move(backend));
                                 return plz::qtui::RunMainWindow(program.App());
                               });
}
