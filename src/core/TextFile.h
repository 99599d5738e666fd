#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Files.h"

// Sequential text files: Windows-1252 with CRLF line ends. Lines are UTF-8 in the program.
namespace plz::core {

// Reads a text file line by line. CRLF, LF and CR all end a line; a last line without
// a line end is still a line. The whole file is read when it is opened.
class TextFileReader {
 public:
  // FileError when the file cannot be read.
  explicit TextFileReader(const std::filesystem::path& path);
  // A reader of bytes already in memory.
  static TextFileReader FromBytes(std::string bytes);

  // True when no line is left.
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The next line without its line end; FileError "Input past end of file" at the end.
  std::string ReadLine();
  // ReadLine without the conversion: the line's bytes as the file holds them (Windows-1252),
  // valid while the reader lives.
  std::string_view ReadLineBytes();
  // Lines read so far.
  int LinesRead() const { return lines_; }

 private:
  TextFileReader() = default;
  std::string bytes_;
  std::size_t pos_ = 0;
  int lines_ = 0;
};

// Writes a text file. Nothing reaches the disk before Close, which saves the whole text
// at once (temporary file and rename): a writer dropped without Close leaves the old
// file untouched.
class TextFileWriter {
 public:
  enum class Mode { Create, Append };
  explicit TextFileWriter(std::filesystem::path path, Mode mode = Mode::Create,
                          Durability durability = Durability::Synced);

  // The text and CRLF.
  void WriteLine(std::string_view utf8 = {});
  // The text without a line end.
  void Write(std::string_view utf8);
  // Saves the file; FileError when that fails. Further writes are refused.
  void Close();
  // The bytes written so far, as they go to the file.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::filesystem::path path_;
  std::string bytes_;
  Durability durability_;
  bool closed_ = false;
};

}  // namespace plz::core
