#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "qtui/QtBackend.h"

namespace plz::qtui {

// The program is found on the search path and started as a process of its own; the program
// gets no arguments and no shell ever reads its name.
std::string QtBackend::StartFirstProgram(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (program.isEmpty()) continue;
    if (QProcess::startDetached(program, {})) return name;
  }
  return {};
}

}  // namespace plz::qtui
