#pragma once
#include <filesystem>
#include <functional>
#include <memory>

class QIcon;
class QMainWindow;

namespace plz::shell {
class Application;
struct ApplicationOptions;
}  // namespace plz::shell

namespace plz::ui {
class Backend;
}

namespace plz::qtui {

// The shipped data folder: $PLZ_DATA_DIR when set, else share/plenzo beside the program's bin folder.
std::filesystem::path FindShippedFolder(const std::filesystem::path& executable);

// The program's icon in every size of the icon theme beside the shipped data folder
// (share/icons/hicolor, as installed and in the build tree), else the desktop theme's "plenzo".
QIcon ProgramIcon(const std::filesystem::path& shippedFolder);

// Runs the start-up of an application object on the Qt backend and returns its main window; the
// window belongs to the backend; null when another copy holds the data folder (it has said so). A
// confirmed exit ends the event loop.
QMainWindow* CreateMainWindow(shell::Application& app);

// Starts the main window of an application object on the Qt backend and runs the event loop
// until a confirmed exit ends it; the loop's exit code (1 when the data folder is in use).
int RunMainWindow(shell::Application& app);

// Builds the program from the user's options and the Qt backend and runs it, usually through
// RunMainWindow; returns the exit code.
using ProgramBody = std::function<int(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend)>;

// Names the Qt application "Plenzo" for its dialogs and the desktop entry, without the window
// manager's titles getting the name added to each window's own caption.
void NameTheProgram();

// main(): the Qt application, the options of this user and the Qt backend, handed to the body.
int RunProgram(int argc, char** argv, const ProgramBody& body);

}  // namespace plz::qtui
