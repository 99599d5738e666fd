#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A file of fixed-length records, numbered from 1. Numbers are little-endian (16- and
// 32-bit integers, 32- and 64-bit floats); text is fixed-width Windows-1252 padded with
// blanks. A record or field past the end of the file reads 0 or empty, and reading never
// creates the file; writing creates a missing file and fills any gap before the record with
// zero bytes. Every write opens the file, writes and closes it again. Reads are served from
// the file's bytes, read whole at the first read and again whenever the file's size, times
// or inode differ from what they were then (another writer, a file replaced); a write through
// this object drops them.
namespace plz::core {

class RecordFile {
 public:
  RecordFile(std::filesystem::path path, int recordLength);

  const std::filesystem::path& Path() const { return path_; }
  int RecordLength() const { return length_; }
  // Records the file holds, a partial last record counted; 0 for a missing file.
  int RecordCount() const;

  // The record's bytes, zero bytes where the file ends before it.
  std::string ReadRecord(int record) const;
  // `count` records from `record` in one read, zero bytes past the end.
  std::string ReadRecords(int record, int count) const;
  // Writes the bytes at the start of the record; the rest of the record is left alone.
  void WriteRecord(int record, std::string_view bytes);
  // Writes consecutive records from the start of `record` in one write, the last one in part
  // when the bytes end within it (the rest of it is left alone): the bytes of a write of each.
  void WriteRecords(int record, std::string_view bytes);

  std::int16_t ReadInt16(int record, int offset = 0) const;
  void WriteInt16(int record, std::int16_t value, int offset = 0);
  std::int32_t ReadInt32(int record, int offset = 0) const;
  void WriteInt32(int record, std::int32_t value, int offset = 0);
  // A stored NaN or infinity (a damaged file) reads 0; writing one raises CalcError.
  float ReadSingle(int record, int offset = 0) const;
  void WriteSingle(int record, float value, int offset = 0);
  double ReadDouble(int record, int offset = 0) const;
  void WriteDouble(int record, double value, int offset = 0);

  // Fixed-width text as UTF-8: zero bytes (never written) are dropped, the blank
  // padding is kept.
  std::string ReadText(int record, int width, int offset = 0) const;
  // The text in Windows-1252, cut to `width` bytes or padded with blanks.
  void WriteText(int record, std::string_view utf8, int width, int offset = 0);

  // Numbers at a byte position of bytes read (ReadRecords) as the field reads give them.
  static std::int16_t Int16At(std::string_view bytes, std::size_t at);
  static double DoubleAt(std::string_view bytes, std::size_t at);

 private:
  // What the file was when its bytes were read: a change shows in one of these.
  struct Stamp {
    bool Exists = false;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::int64_t ChangedNs = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Device = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Image {
    Stamp At;
    std::string Bytes;
  };
  std::string ReadBytes(int record, int offset, int count) const;
  void WriteBytes(int record, int offset, std::string_view bytes);
  void WriteAt(int record, int offset, std::string_view bytes);
  // The file's bytes, read again when the file changed since they were read.
  const std::string& Current() const;

  std::filesystem::path path_;
  int length_;
  mutable std::optional<Image> image_;
};

}  // namespace plz::core
