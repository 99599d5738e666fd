#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace plz::core {

// Random access to files of fixed-length records, record n (from 1) at byte (n - 1) x length.
// The plain implementation writes the file on every call and reads what it holds at every call
// (looking at its size, times and inode, it reads the bytes again only when they changed); a
// caching implementation may take its place behind this interface as long as the bytes on disk
// stay the same.
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;

  // Fills `out` from consecutive records starting at `first`; bytes past the end of the file, or of
  // a missing file, read as zero. False when the file cannot be read.
  virtual bool Read(const std::filesystem::path& file, std::int32_t first, std::size_t recordLength,
                    std::span<std::byte> out) = 0;

  // Writes `bytes` as consecutive records starting at `first`, creating the file when missing and
  // filling any gap before them with zero bytes. False when the file cannot be written.
  virtual bool Write(const std::filesystem::path& file, std::int32_t first, std::size_t recordLength,
                     std::span<const std::byte> bytes) = 0;

  // Writes `bytes` from the first record on and keeps what the file holds beyond them, replacing
  // the file as a whole: a failure leaves the old file as it was. False when it cannot be written,
  // with the reason in `failure`.
  virtual bool Replace(const std::filesystem::path& file, std::span<const std::byte> bytes, std::string& failure) = 0;
};

std::unique_ptr<RecordAccess> MakeFileRecordAccess();

}  // namespace plz::core
