#pragma once
#include <filesystem>

class QMainWindow;

namespace plz::shell {
class Application;
}

namespace plz::qtui {

// The shipped data folder: $PLZ_DATA_DIR when set, else share/plenzo beside the program's bin folder.
std::filesystem::path FindShippedFolder(const std::filesystem::path& executable);

// Runs the start-up of an application object on the Qt backend and returns its main window; the
// window belongs to the backend. A confirmed exit ends the event loop.
QMainWindow* CreateMainWindow(shell::Application& app);

// main(): the application object with the Qt backend, run until the main window closes.
int RunProgram(int argc, char** argv);

}  // namespace plz::qtui
