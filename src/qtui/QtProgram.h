#pragma once
#include <filesystem>
#include <memory>

class QMainWindow;

namespace plz::shell {
class Application;
}

namespace plz::qtui {

// The shipped data folder: $PLZ_DATA_DIR when set, else share/plenzo beside the program's bin folder.
std::filesystem::path FindShippedFolder(const std::filesystem::path& executable);

// Builds the program's main window for an application object.
std::unique_ptr<QMainWindow> CreateMainWindow(shell::Application& app);

// main(): the application object with the Qt backend, run until the main window closes.
int RunProgram(int argc, char** argv);

}  // namespace plz::qtui
