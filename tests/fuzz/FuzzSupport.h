#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// What the harnesses share: the input as text, and a scratch folder of this process in which
// the input becomes a file for the readers that take a path.
namespace plz::fuzz {

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The scratch folder of this process, made on first use and removed with everything in it when
// the harness ends.
class Scratch {
 public:
  Scratch() : path_(std::filesystem::temp_directory_path() / ("plz-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchFolder() {
  static const Scratch folder;
  return folder.Path();
}

// Writes the bytes as `name` in the scratch folder and returns its path.
inline std::filesystem::path AsFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = ScratchFolder() / std::string(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace plz::fuzz
