/*
 * Reads the pixel size and resolution of a BMP or PNG from its first bytes, without decoding the
 * picture. The signature picks one of two header readers, and each checks the length before it
 * reads a field and the size before it returns. A file that cannot be read gives the same empty
 * result as one that is no picture. The size found can then be turned into twips for layout.
 */
#include "ui/PictureInfo.h"

#include <string>

#include "core/Files.h"

namespace plz::ui {

namespace {

constexpr std::int64_t kMaxSide = 1 << 20;   // pixels; anything larger is taken for a broken header
constexpr std::size_t kMaxHeader = 1 << 16;  // bytes read of a file

// The caller must have checked that four bytes exist at this place. Each byte goes through
// unsigned char, or one above 127 would be sign-extended and spoil the higher bits.
std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint32_t Be32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

bool Plausible(const PictureInfo& p) {
  return p.Width > 0 && p.Height > 0 && p.Width <= kMaxSide && p.Height <= kMaxSide;
}

std::optional<PictureInfo> ReadBmp(std::string_view b) {
  // 26 bytes reach the end of the height in both kinds of header; the resolution needs 46 and is
  // optional.
  if (b.size() < 26) return std::nullopt;
  PictureInfo p;
  const std::uint32_t header = Le32(b, 14);
  if (header == 12) {  // the old core header: 16-bit sides
    p.Width = static_cast<unsigned char>(b[18]) | static_cast<unsigned char>(b[19]) << 8;
    p.Height = static_cast<unsigned char>(b[20]) | static_cast<unsigned char>(b[21]) << 8;
  } else if (header >= 40) {
    p.Width = static_cast<std::int32_t>(Le32(b, 18));
    // Held in 64 bits so that negating the lowest 32-bit value cannot overflow; Plausible then
    // refuses it as too large.
    const std::int64_t h = static_cast<std::int32_t>(Le32(b, 22));
    p.Height = h < 0 ? -h : h;  // a negative height is a top-down picture
    if (b.size() >= 46) {
      p.DotsPerMetreX = static_cast<std::int32_t>(Le32(b, 38));
      p.DotsPerMetreY = static_cast<std::int32_t>(Le32(b, 42));
      if (p.DotsPerMetreX < 0) p.DotsPerMetreX = 0;
      if (p.DotsPerMetreY < 0) p.DotsPerMetreY = 0;
    }
  } else {
    return std::nullopt;
  }
  if (!Plausible(p)) return std::nullopt;
  return p;
}

std::optional<PictureInfo> ReadPng(std::string_view b) {
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  PictureInfo p;
  p.Width = Be32(b, 16);
  p.Height = Be32(b, 20);
  if (!Plausible(p)) return std::nullopt;
  // The chunks after the header, for the physical size; at most as many as the bytes allow.
  std::size_t at = 8;
  // A chunk is length, type, data and checksum, so it takes 12 bytes plus its data: the 13 bytes
  // of IHDR lead from 8 to 33.
  while (at + 12 <= b.size()) {
    const std::uint32_t length = Be32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    if (type == "IDAT" || type == "IEND") break;
    if (type == "pHYs" && length >= 9 && at + 8 + 9 <= b.size()) {
      if (b[at + 16] == 1) {  // unit: metre
        p.DotsPerMetreX = Be32(b, at + 8);
        p.DotsPerMetreY = Be32(b, at + 12);
      }
      break;
    }
    // Compared by subtraction so that a huge length cannot overflow the sum; the loop condition
    // keeps the difference from going below zero.
    if (length > b.size() - at - 12) break;
    at += 12 + static_cast<std::size_t>(length);
  }
  return p;
}

}  // namespace

std::optional<PictureInfo> ReadPictureInfo(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") return ReadBmp(bytes);
  if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return ReadPng(bytes);
  return std::nullopt;
}

std::optional<PictureInfo> ReadPictureInfoFile(const std::filesystem::path& file) {
  std::string bytes;
  try {
    bytes = core::ReadFileStart(file, kMaxHeader);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return ReadPictureInfo(bytes);
}

std::pair<double, double> PictureTwips(const PictureInfo& info) {
  auto side = [](std::int64_t pixels, std::int64_t dpm) {
    // 0.0254 metres make an inch and 1440 twips too: 96 pixels without a resolution give 1440.
    const double dpi = dpm > 0 ? static_cast<double>(dpm) * 0.0254 : 96.0;
    return static_cast<double>(pixels) / dpi * 1440.0;
  };
  return {side(info.Width, info.DotsPerMetreX), side(info.Height, info.DotsPerMetreY)};
}

}  // namespace plz::ui
