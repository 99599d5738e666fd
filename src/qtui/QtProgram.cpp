#include "qtui/QtProgram.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/StartFolder.h"
#include "qtui/DataFolderLock.h"
#include "qtui/QtBackend.h"
#include "shell/Application.h"

namespace fs = std::filesystem;

namespace plz::qtui {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The user's number format: a one-character decimal and group separator where the locale has
// them (a group separator of another kind counts as none).
core::NumberSeparators LocaleNumbers() {
  const QLocale locale = QLocale::system();
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  auto ascii = [](const QString& s) { return s.size() == 1 && s[0].unicode() > 32 && s[0].unicode() < 127; };
  core::NumberSeparators seps;
  seps.decimal = ascii(decimal) ? static_cast<char>(decimal[0].unicode()) : '.';
  seps.thousands = ascii(group) && group != decimal ? static_cast<char>(group[0].unicode()) : '\0';
  return seps;
}
}  // namespace

fs::path FindShippedFolder(const fs::path& executable) {
  return core::ShippedDataFolder(executable, Env("PLZ_DATA_DIR"));
}

QMainWindow* CreateMainWindow(shell::Application& app) {
  auto* backend = dynamic_cast<QtBackend*>(&app.Ui().TheBackend());
  if (!backend) throw std::logic_error("the main window needs the Qt backend");
  // A confirmed exit ends the event loop at once, without unloading the other windows.
  app.Shell().Hooks().EndProgram = [] { QCoreApplication::exit(0); };
  QApplication::setWindowIcon(ProgramIcon(app.ShippedFolder()));
  // A copy refused its data folder has said so: it shows no main window and ends.
  if (!app.StartUp()) return nullptr;
  backend->Refresh();
  if (QMainWindow* main = backend->MainWindow()) main->setWindowIcon(QApplication::windowIcon());
  return backend->MainWindow();
}

int RunMainWindow(shell::Application& app) {
  if (CreateMainWindow(app) == nullptr) return 1;
  return QApplication::exec();
}

void NameTheProgram() {
  // A display name would be added to every title (the narrow navigation window's "Menu" among
  // them); the application name gives the same fallback to the dialogs without that.
  QApplication::setApplicationName(QStringLiteral("Plenzo"));
  // The desktop entry plenzo.desktop: its icon and name for the program's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("plenzo"));
}

int RunProgram(int argc, char** argv, const ProgramBody& body) {
  QApplication qapp(argc, argv);
  NameTheProgram();
  try {
    shell::ApplicationOptions options;
    options.StartFolder = core::DefaultStartFolder(Env("XDG_DATA_HOME"), Env("HOME"));
    options.ShippedFolder = FindShippedFolder(fs::path("/proc/self/exe"));
    // Without its data the program would start with empty default tables: it says so and ends.
    if (const std::string missing = core::MissingShippedFolderText(options.ShippedFolder); !missing.empty()) {
      std::cerr << "plenzo: " << missing << '\n';
      QMessageBox::critical(nullptr, "Plenzo", QString::fromStdString(missing));
      return 1;
    }
    options.LocaleNumbers = LocaleNumbers;
    options.LockDataFolder = LockDataFolder;
    std::unique_ptr<ui::Backend> backend = std::make_unique<QtBackend>(options.ShippedFolder / "help");
    return body(std::move(options), std::move(backend));
  } catch (const std::exception& e) {
    std::cerr << "plenzo: " << e.what() << '\n';
    QMessageBox::critical(nullptr, "Plenzo", QString::fromStdString(e.what()));
    return 1;
  }
}

}  // namespace plz::qtui
