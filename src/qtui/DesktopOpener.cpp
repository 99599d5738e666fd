#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "qtui/QtBackend.h"

namespace plz::qtui {

namespace {
// The desktop's opener of files, for platforms whose Qt has no desktop services of its own.
constexpr const char* kDesktopOpener = "xdg-open";
}  // namespace

// The desktop's handler for the file's type opens it (through the portal where there is one);
// nothing here waits for it, so the window keeps answering while that program runs.
ui::OpenResult QtBackend::OpenWrittenFile(const std::filesystem::path& file) {
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  if (QDesktopServices::openUrl(url)) return {true, {}};
  // A platform without desktop services (offscreen, a bare frame buffer): the opener started
  // on its own, the file's URL one argument, never through a shell.
  if (QProcess::startDetached(QString::fromUtf8(kDesktopOpener), {url.toString()})) return {true, {}};
  return {false, std::string("the desktop has no program to open it (") + kDesktopOpener + " could not be started)"};
}

}  // namespace plz::qtui
