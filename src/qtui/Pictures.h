#pragma once
#include <QImage>
#include <filesystem>

namespace plz::qtui {

// Loads a BMP or PNG picture (the format is told by its content, not its name); a null image when
// the file is missing or not a picture.
QImage LoadPicture(const std::filesystem::path& file);

}  // namespace plz::qtui
