/*
 * Lets Qt move the file and fills `where` only on success, so a failed move leaves it untouched.
 */
#include "qtui/Trash.h"

#include <QFile>

namespace plz::qtui {

bool MoveToTrash(const std::filesystem::path& file, std::filesystem::path* where) {
  QString inTrash;
  if (!QFile::moveToTrash(QString::fromStdString(file.string()), &inTrash)) return false;
  if (where) *where = std::filesystem::path(inTrash.toStdString());
  return true;
}

}  // namespace plz::qtui
