#include "core/RecordAccess.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace plz::core {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens for reading and writing, creating the file when missing, as random access does.
File OpenRandom(const fs::path& file) {
  File f(std::fopen(file.c_str(), "r+b"));
  if (!f) {
    std::error_code ec;
    if (fs::exists(file, ec)) return nullptr;
    f.reset(std::fopen(file.c_str(), "w+b"));
  }
  return f;
}

long Offset(std::int32_t first, std::size_t recordLength) {
  return static_cast<long>(first - 1) * static_cast<long>(recordLength);
}

class FileRecordAccess final : public RecordAccess {
 public:
  bool Read(const fs::path& file, std::int32_t first, std::size_t recordLength, std::span<std::byte> out) override {
    std::fill(out.begin(), out.end(), std::byte{0});
    if (first < 1) return false;
    File f = OpenRandom(file);
    if (!f) return false;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(f.get());
    const long start = Offset(first, recordLength);
    if (size <= start) return true;
    const std::size_t available = std::min(out.size(), static_cast<std::size_t>(size - start));
    if (std::fseek(f.get(), start, SEEK_SET) != 0) return false;
    return std::fread(out.data(), 1, available, f.get()) == available;
  }

  bool Write(const fs::path& file, std::int32_t first, std::size_t recordLength,
             std::span<const std::byte> bytes) override {
    if (first < 1) return false;
    File f = OpenRandom(file);
    if (!f) return false;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(f.get());
    const long start = Offset(first, recordLength);
    for (long gap = size; gap < start; ++gap) {
      if (std::fputc(0, f.get()) == EOF) return false;
    }
    if (std::fseek(f.get(), start, SEEK_SET) != 0) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return false;
    return std::fflush(f.get()) == 0;
  }
};

}  // namespace

std::unique_ptr<RecordAccess> MakeFileRecordAccess() { return std::make_unique<FileRecordAccess>(); }

fs::path FindFileNoCase(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return folder / name;
  const std::string want = Lower(name);
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    if (Lower(e.path().filename().string()) == want) return e.path();
  }
  return folder / name;
}

void PutInt16(std::span<std::byte> out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out[0] = static_cast<std::byte>(u & 0xFF);
  out[1] = static_cast<std::byte>(u >> 8);
}

std::int16_t GetInt16(std::span<const std::byte> in) {
  const auto u = static_cast<std::uint16_t>(std::to_integer<unsigned>(in[0]) | (std::to_integer<unsigned>(in[1]) << 8));
  return static_cast<std::int16_t>(u);
}

void PutDouble(std::span<std::byte> out, double value) {
  const auto u = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::byte>((u >> (8 * i)) & 0xFF);
}

double GetDouble(std::span<const std::byte> in) {
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(std::to_integer<unsigned>(in[static_cast<std::size_t>(i)])) << (8 * i);
  return std::bit_cast<double>(u);
}

}  // namespace plz::core
