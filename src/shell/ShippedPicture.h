#pragma once

// The picture of a window that shows one when the program ships it.

#include <filesystem>
#include <system_error>

#include "ui/Controls.h"

namespace plz::shell {

// Shows the file in the box when it is there; the box stays empty otherwise.
inline void SetPictureIfShipped(ui::PictureBox& box, const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) box.SetPicture(file.string());
}

}  // namespace plz::shell
