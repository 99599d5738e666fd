#include <QProcess>
#include <QStringList>

#include "qtui/QtBackend.h"

namespace plz::qtui {

// The mail program is started on its own with an argument list, never through a shell, and
// nothing waits for it: the window keeps answering while the engineer writes the message.
ui::MailResult QtBackend::ComposeMail(const ui::MailMessage& message) {
  QStringList args;
  for (const std::string& a : ui::MailArguments(message)) args << QString::fromStdString(a);
  if (!QProcess::startDetached(QString::fromUtf8(ui::kMailProgram), args)) {
    return {false, std::string(ui::kMailProgram) + " could not be started"};
  }
  return {true, {}};
}

}  // namespace plz::qtui
