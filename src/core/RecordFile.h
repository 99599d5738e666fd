#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A file of fixed-length records, numbered from 1. Numbers are little-endian (16- and
// 32-bit integers, 32- and 64-bit floats); text is fixed-width Windows-1252 padded with
// blanks. Every call opens the file, reads or writes and closes it again. A record or
// field past the end of the file reads 0 or empty, and reading never creates the file;
// writing creates a missing file and fills any gap before the record with zero bytes.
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
  // Writes the bytes at the start of the record; the rest of the record is left alone.
  void WriteRecord(int record, std::string_view bytes);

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

 private:
  std::string ReadBytes(int record, int offset, int count) const;
  void WriteBytes(int record, int offset, std::string_view bytes);

  std::filesystem::path path_;
  int length_;
};

}  // namespace plz::core
