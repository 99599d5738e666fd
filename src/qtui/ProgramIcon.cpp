/*
 * Builds the program's icon from whichever shipped PNG sizes exist, or takes it from the desktop's
 * icon theme when none was added.
 */
#include <QIcon>
#include <QString>
#include <array>

#include "qtui/QtProgram.h"

namespace plz::qtui {

QIcon ProgramIcon(const std::filesystem::path& shippedFolder) {
  static constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  if (!shippedFolder.empty()) {
    // The icons lie beside the shipped folder: /a/help leads to /a/icons/hicolor. A trailing slash
    // would give /a/help/icons/hicolor.
    const std::filesystem::path theme = shippedFolder.parent_path() / "icons" / "hicolor";
    for (const int n : kSizes) {
      const std::string size = std::to_string(n) + "x" + std::to_string(n);
      const std::filesystem::path file = theme / size / "apps" / "plenzo.png";
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) icon.addFile(QString::fromStdString(file.string()), QSize(n, n));
    }
  }
  return icon.isNull() ? QIcon::fromTheme(QStringLiteral("plenzo")) : icon;
}

}  // namespace plz::qtui
