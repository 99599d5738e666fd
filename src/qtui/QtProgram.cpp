#include "qtui/QtProgram.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>

#include "core/StartFolder.h"
#include "shell/Application.h"

namespace fs = std::filesystem;

namespace plz::qtui {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

fs::path FindShippedFolder(const fs::path& executable) {
  if (const std::string overridden = Env("PLZ_DATA_DIR"); !overridden.empty()) return overridden;
  std::error_code ec;
  fs::path exe = fs::canonical(executable, ec);
  if (ec) exe = executable;
  return exe.parent_path().parent_path() / "share" / "plenzo";
}

std::unique_ptr<QMainWindow> CreateMainWindow(shell::Application&) {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle("Plenzo");
  window->resize(1024, 720);
  return window;
}

int RunProgram(int argc, char** argv) {
  QApplication qapp(argc, argv);
  try {
    shell::ApplicationOptions options;
    options.StartFolder = core::DefaultStartFolder(Env("XDG_DATA_HOME"), Env("HOME"));
    options.ShippedFolder = FindShippedFolder(fs::path("/proc/self/exe"));
    shell::Application app(std::move(options));
    auto window = CreateMainWindow(app);
    window->show();
    return qapp.exec();
  } catch (const std::exception& e) {
    std::cerr << "plenzo: " << e.what() << '\n';
    QMessageBox::critical(nullptr, "Plenzo", QString::fromStdString(e.what()));
    return 1;
  }
}

}  // namespace plz::qtui
