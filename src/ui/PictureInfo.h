#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace plz::ui {

// The size of a BMP or PNG picture as its header gives it: pixels and dots per metre (0 when the
// file does not say).
struct PictureInfo {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t DotsPerMetreX = 0;
  std::int64_t DotsPerMetreY = 0;
};

// Reads the header of a BMP or PNG picture (told by its content); none when the bytes are
// neither or the header is cut short or gives no size.
std::optional<PictureInfo> ReadPictureInfo(std::string_view bytes);
std::optional<PictureInfo> ReadPictureInfoFile(const std::filesystem::path& file);

// Width and height at its resolution, in twips (96 dots per inch when the file gives none).
std::pair<double, double> PictureTwips(const PictureInfo& info);

}  // namespace plz::ui
