/*
 * Keeps a list of the starts and pictures asked for, answers a start from the installed names, and
 * writes a form's picture as a plain white bitmap.
 */
#include "ui/Desktop.h"

#include <algorithm>
#include <cstdint>

#include "core/Files.h"
#include "ui/Form.h"
#include "ui/Types.h"

namespace plz::ui {

std::string HeadlessDesktop::StartFirstProgram(const std::vector<std::string>& names) {
  // Recorded before the search, so a request that finds nothing installed is listed too.
  starts_.push_back(names);
  for (const std::string& name : names) {
    if (std::find(installed_.begin(), installed_.end(), name) != installed_.end()) return name;
  }
  return {};
}

bool HeadlessDesktop::GrabForm(const Form& form, const std::filesystem::path& file) {
  grabbed_.push_back(form.Name());
  // A white 24-bit picture of the client area: bottom-up rows padded to four bytes.
  const std::uint32_t w = static_cast<std::uint32_t>(std::max(1, form.ScaleWidth() / kTwipsPerPixel));
  const std::uint32_t h = static_cast<std::uint32_t>(std::max(1, form.ScaleHeight() / kTwipsPerPixel));
  // Three bytes a pixel, rounded up to a multiple of four: 5 pixels take 15 bytes, so the row is
  // 16.
  const std::uint32_t row = (w * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + row * h;
  // The fill makes the pixels white but also covers the header, so header fields that are zero
  // must be written as well.
  std::string bmp(size, '\xff');
  auto put = [&bmp](std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) bmp[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, size, 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, w, 4);
  put(22, h, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(30, 0, 4);
  put(34, row * h, 4);
  put(38, 3780, 4);
  put(42, 3780, 4);
  put(46, 0, 4);
  put(50, 0, 4);
  core::SaveFileAtomically(file, bmp);
  return true;
}

}  // namespace plz::ui
