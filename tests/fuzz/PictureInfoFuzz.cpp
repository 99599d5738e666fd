#include "FuzzSupport.h"
#include "ui/PictureInfo.h"

// The header of a picture the printer paints at its own size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  if (auto info = plz::ui::ReadPictureInfo(bytes)) {
    const auto [w, h] = plz::ui::PictureTwips(*info);
    if (!(w > 0) || !(h > 0)) __builtin_trap();
  }
  return 0;
}
