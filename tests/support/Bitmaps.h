#pragma once
#include <cstdint>
#include <string>

namespace plz::test {

// A 24-bit BMP of width x height pixels in one grey, with a resolution in dots per metre.
inline std::string MakeBmp(int width, int height, std::int32_t dotsPerMetre, unsigned char grey = 0x80) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(rowBytes * height);
  std::string b;
  auto le16 = [&b](std::uint32_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  auto le32 = [&](std::uint32_t v) {
    le16(v & 0xFFFF);
    le16(v >> 16);
  };
  b += "BM";
  le32(54 + pixels);
  le32(0);
  le32(54);
  le32(40);
  le32(static_cast<std::uint32_t>(width));
  le32(static_cast<std::uint32_t>(height));
  le16(1);
  le16(24);
  le32(0);
  le32(pixels);
  le32(static_cast<std::uint32_t>(dotsPerMetre));
  le32(static_cast<std::uint32_t>(dotsPerMetre));
  le32(0);
  le32(0);
  b.append(pixels, static_cast<char>(grey));
  return b;
}

}  // namespace plz::test
