#include <QProcess>
#include <QStringList>

#include "qtui/QtBackend.h"

namespace plz::qtui {

// The mail program is started with an argument list, never through a shell.
ui::MailResult QtBackend::ComposeMail(const ui::MailMessage& message) {
  QStringList args;
  for (const std::string& a : ui::MailArguments(message)) args << QString::fromStdString(a);
  QProcess process;
  process.setProgram(QString::fromUtf8(ui::kMailProgram));
  process.setArguments(args);
  process.start();
  if (!process.waitForStarted(10000)) return {false, std::string(ui::kMailProgram) + " could not be started"};
  // The tool hands the message to the mail program and ends.
  if (!process.waitForFinished(60000)) return {false, std::string(ui::kMailProgram) + " did not finish"};
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return {false, std::string(ui::kMailProgram) + " failed with code " + std::to_string(process.exitCode())};
  }
  return {true, {}};
}

}  // namespace plz::qtui
