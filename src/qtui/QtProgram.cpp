#include "qtui/QtProgram.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/StartFolder.h"
#include "qtui/QtBackend.h"
#include "shell/Application.h"

namespace fs = std::filesystem;

namespace plz::qtui {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Stands in for the program's main window until that window has its own form.
class StartWindow : public ui::MDIForm {
 public:
  explicit StartWindow(ui::Ui& ui) : MDIForm(ui, "StartWindow") {
    SetCaption("Plenzo");
    Move(0, 0, 1024 * ui::kTwipsPerPixel, 720 * ui::kTwipsPerPixel);
  }
};
}  // namespace

fs::path FindShippedFolder(const fs::path& executable) {
  if (const std::string overridden = Env("PLZ_DATA_DIR"); !overridden.empty()) return overridden;
  std::error_code ec;
  fs::path exe = fs::canonical(executable, ec);
  if (ec) exe = executable;
  return exe.parent_path().parent_path() / "share" / "plenzo";
}

QMainWindow* CreateMainWindow(shell::Application& app) {
  auto* backend = dynamic_cast<QtBackend*>(&app.Ui().TheBackend());
  if (!backend) throw std::logic_error("the main window needs the Qt backend");
  ui::Ui& ui = app.Ui();
  ui::Form* main = nullptr;
  for (ui::Form* f : ui.Forms()) {
    if (f->IsMDIForm()) main = f;
  }
  if (!main) main = &ui.AddForm<StartWindow>();
  main->Show();
  backend->Refresh();
  return backend->MainWindow();
}

int RunProgram(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationDisplayName("Plenzo");
  try {
    shell::ApplicationOptions options;
    options.StartFolder = core::DefaultStartFolder(Env("XDG_DATA_HOME"), Env("HOME"));
    options.ShippedFolder = FindShippedFolder(fs::path("/proc/self/exe"));
    auto backend = std::make_unique<QtBackend>(options.ShippedFolder / "help");
    shell::Application app(std::move(options), std::move(backend));
    CreateMainWindow(app);
    return qapp.exec();
  } catch (const std::exception& e) {
    std::cerr << "plenzo: " << e.what() << '\n';
    QMessageBox::critical(nullptr, "Plenzo", QString::fromStdString(e.what()));
    return 1;
  }
}

}  // namespace plz::qtui
