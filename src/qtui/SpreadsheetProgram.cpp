#include <QProcess>
#include <QStringList>

#include "qtui/QtBackend.h"

namespace plz::qtui {

// The desktop's program for the file's type opens the workbook; the file is one argument,
// never part of a command line for a shell. The opener hands the file on and ends.
ui::WorkbookHandOver QtBackend::OpenWorkbook(const std::filesystem::path& file, const ui::Workbook&) {
  QProcess process;
  process.setProgram(QString::fromUtf8(ui::kOpenProgram));
  process.setArguments({QString::fromStdString(file.string())});
  process.start();
  if (!process.waitForStarted(10000)) return {file, false, std::string(ui::kOpenProgram) + " could not be started"};
  if (!process.waitForFinished(60000)) return {file, false, std::string(ui::kOpenProgram) + " did not finish"};
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return {file, false,
            std::string(ui::kOpenProgram) + " found no program for the file (code " +
                std::to_string(process.exitCode()) + ")"};
  }
  return {file, true, {}};
}

}  // namespace plz::qtui
