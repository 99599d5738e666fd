/*
 * Reader and writer both work on a whole file held in memory: the reader moves a position through
 * the bytes, and the writer gathers converted bytes until Close saves them.
 */
#include "core/TextFile.h"

#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"

namespace plz::core {

TextFileReader::TextFileReader(const std::filesystem::path& path) : bytes_(ReadWholeFile(path)) {}

TextFileReader TextFileReader::FromBytes(std::string bytes) {
  TextFileReader r;
  r.bytes_ = std::move(bytes);
  return r;
}

std::string TextFileReader::ReadLine() { return Cp1252ToUtf8(ReadLineBytes()); }

std::string_view TextFileReader::ReadLineBytes() {
  if (AtEnd()) throw FileError("Input past end of file");
  const std::string_view bytes = bytes_;
  const auto end = bytes.find_first_of("\r\n", pos_);
  std::string_view line;
  if (end == std::string_view::npos) {
    line = bytes.substr(pos_);
    pos_ = bytes.size();
  } else {
    line = bytes.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CR and LF together count as one line end; otherwise "a\r\nb" would give an empty line
    // between a and b.
    if (bytes[end] == '\r' && pos_ < bytes.size() && bytes[pos_] == '\n') ++pos_;
  }
  ++lines_;
  return line;
}

TextFileWriter::TextFileWriter(std::filesystem::path path, Mode mode, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  std::error_code ec;
  // Append loads the old text first, because Close replaces the whole file.
  if (mode == Mode::Append && std::filesystem::exists(path_, ec)) bytes_ = ReadWholeFile(path_);
}

void TextFileWriter::Write(std::string_view utf8) {
  if (closed_) throw FileError("Bad file name or number");
  bytes_ += Utf8ToCp1252(utf8);
}

void TextFileWriter::WriteLine(std::string_view utf8) {
  Write(utf8);
  bytes_ += "\r\n";
}

void TextFileWriter::Close() {
  if (closed_) return;
  // Set before the save, so after a failed save a second Close does nothing.
  closed_ = true;
  SaveFileAtomically(path_, bytes_, durability_);
}

}  // namespace plz::core
