#include "core/RecordAccess.h"

#include <string>
#include <string_view>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/RecordFile.h"

namespace fs = std::filesystem;

namespace plz::core {

namespace {

// One record at a time through RecordFile: every record opens and closes the file.
class FileRecordAccess final : public RecordAccess {
 public:
  bool Read(const fs::path& file, std::int32_t first, std::size_t recordLength, std::span<std::byte> out) override {
    std::fill(out.begin(), out.end(), std::byte{0});
    if (first < 1) return false;
    try {
      const RecordFile records(file, static_cast<int>(recordLength));
      for (std::size_t done = 0, r = static_cast<std::size_t>(first); done < out.size(); done += recordLength, ++r) {
        const std::string bytes = records.ReadRecord(static_cast<int>(r));
        const std::size_t n = std::min(recordLength, out.size() - done);
        for (std::size_t i = 0; i < n; ++i) out[done + i] = static_cast<std::byte>(bytes[i]);
      }
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  bool Write(const fs::path& file, std::int32_t first, std::size_t recordLength,
             std::span<const std::byte> bytes) override {
    if (first < 1) return false;
    try {
      RecordFile records(file, static_cast<int>(recordLength));
      const auto* data = reinterpret_cast<const char*>(bytes.data());
      for (std::size_t done = 0, r = static_cast<std::size_t>(first); done < bytes.size(); done += recordLength, ++r) {
        const std::size_t n = std::min(recordLength, bytes.size() - done);
        records.WriteRecord(static_cast<int>(r), std::string_view(data + done, n));
      }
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
      return true;
    } catch (const FileError& e) {
      failure = e.what();
      return false;
    }
  }
};

}  // namespace

std::unique_ptr<RecordAccess> MakeFileRecordAccess() { return std::make_unique<FileRecordAccess>(); }

}  // namespace plz::core
