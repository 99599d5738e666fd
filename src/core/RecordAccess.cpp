#include "core/RecordAccess.h"

#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"

namespace fs = std::filesystem;

namespace plz::core {

namespace {

// Every call goes to its file through RecordFile: a write opens, writes and closes it; a read
// looks at the file and reads it again when it was written through this object since its bytes
// were read, or changed otherwise (its size, times or inode).
class FileRecordAccess final : public RecordAccess {
 public:
  bool Read(const fs::path& file, std::int32_t first, std::size_t recordLength, std::span<std::byte> out) override {
    std::fill(out.begin(), out.end(), std::byte{0});
    if (first < 1) return false;
    if (out.empty()) return true;
    try {
      const RecordFile& records = Records(file, recordLength);
      const std::size_t count = (out.size() + recordLength - 1) / recordLength;
      if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
      const std::string bytes = records.ReadRecords(static_cast<int>(first), static_cast<int>(count));
      std::memcpy(out.data(), bytes.data(), out.size());
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  bool Write(const fs::path& file, std::int32_t first, std::size_t recordLength,
             std::span<const std::byte> bytes) override {
    if (first < 1) return false;
    try {
      // Whatever was read of the file is read again after this write.
      Forget(file);
      RecordFile records(file, static_cast<int>(recordLength));
      records.WriteRecords(static_cast<int>(first),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  bool Replace(const fs::path& file, std::span<const std::byte> bytes, std::string& failure) override {
    try {
      std::string data;
      std::error_code ec;
      // Only a file is read; anything else in its place is left to the save to report.
      if (fs::is_regular_file(file, ec)) data = ReadWholeFile(file);
      if (data.size() < bytes.size()) data.resize(bytes.size(), '\0');
      data.replace(0, bytes.size(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
      SaveFileAtomically(file, data);
      Forget(file);
      return true;
    } catch (const FileError& e) {
      failure = e.what();
      return false;
    }
  }

 private:
  // The file's records as last read; a handful of stores are open at once, and a longer list of
  // names (a folder's files looked up in turn) starts again.
  RecordFile& Records(const fs::path& file, std::size_t recordLength) {
    for (RecordFile& records : files_) {
      if (records.RecordLength() == static_cast<int>(recordLength) && records.Path().native() == file.native())
        return records;
    }
    if (files_.size() >= kKept) files_.clear();
    return files_.emplace_back(file, static_cast<int>(recordLength));
  }
  void Forget(const fs::path& file) {
    std::erase_if(files_, [&](const RecordFile& records) { return records.Path().native() == file.native(); });
  }

  static constexpr std::size_t kKept = 16;
  std::vector<RecordFile> files_;
};

}  // namespace

std::unique_ptr<RecordAccess> MakeFileRecordAccess() { return std::make_unique<FileRecordAccess>(); }

}  // namespace plz::core
