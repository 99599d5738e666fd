/*
 * Decodes picture files through QImageReader; a failed read yields a null QImage, not an
 * exception.
 */
#include "qtui/Pictures.h"

#include <QImageReader>

namespace plz::qtui {

QImage LoadPicture(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
  return img;
}

}  // namespace plz::qtui
