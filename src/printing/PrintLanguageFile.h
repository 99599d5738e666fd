#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SkipLog.h"
#include "core/TextFile.h"
#include "printing/LabelKey.h"
#include "printing/PrintJob.h"

namespace plz::printing {

// A print-language file: label lines read forward only, one at a time, into the shared label
// buffer (cut or padded to 55 characters); sections open with a marker line "!!" and the
// section's name. Read as Windows-1252; CRLF, LF or a missing last line end all do.
class PrintLanguageFile {
 public:
  // Larger files are refused when opened.
  static constexpr std::size_t kMaxBytes = 4u << 20;

  // Opens the file; false (nothing open) when it is missing, unreadable or too large.
  bool Open(const std::filesystem::path& file);
  // Opens bytes already in memory (false when too large).
  bool OpenBytes(std::string bytes);
  void Close();
  bool IsOpen() const { return reader_.has_value(); }
  // Lines read since the file was opened.
  int LinesRead() const { return reader_ ? reader_->LinesRead() : 0; }

  // Reads the next line into the buffer (cut or padded to `width`); FileError at the end of the
  // file or when no file is open, which leaves the buffer as it was.
  void ReadLabel(std::string& buffer, std::size_t width = 55);
  // Reads on until the trimmed buffer is the marker; the buffer is tested before the first read.
  // Stops with FileError at the end of the file.
  void Seek(std::string& buffer, std::string_view marker);

  // The lines to read before the next read is the key's line: reads are counted from the open
  // file's first line or from the section's marker the last Seek looked for, whether they found
  // a line or not. A key of another section, or one read already, is a fault of the page that
  // asks for it (std::logic_error).
  int LinesBefore(const LabelKey& key) const;

 private:
  std::optional<core::TextFileReader> reader_;
  int reads_ = 0;
  std::string section_;
  int sectionStart_ = 0;
};

// A page's reads of the open language file: each line into the print job's label buffer (the
// saved reads into its saved label, 185 wide), and its text. A read that fails is skipped, kept in
// the log, and leaves the buffer, and so the text, as it was; an unguarded reader's failing read
// raises its FileError instead. A key of another section, or one read already, raises
// std::logic_error (LinesBefore).
class LabelReader {
 public:
  LabelReader(PrintLanguageFile& file, PrintJob& job, core::SkipLog& skips)
      : file_(&file), job_(&job), skips_(&skips) {}

  // The same reads of the same file and buffers, unguarded.
  LabelReader Unguarded() const;

  std::string Next();
  std::string NextSaved();
  // Reads that many lines as Next reads them.
  void Skip(int lines);
  // Reads on to just before the key's line, each line as Next (ReadSavedTo: NextSaved) reads it.
  void ReadTo(const LabelKey& key);
  void ReadSavedTo(const LabelKey& key);
  // ReadTo, then the key's line as Next (SavedLabel: NextSaved) reads it.
  std::string Label(const LabelKey& key);
  std::string SavedLabel(const LabelKey& key);

 private:
  void Read(std::string& buffer, std::size_t width);

  PrintLanguageFile* file_;
  PrintJob* job_;
  core::SkipLog* skips_;  // none: unguarded
};

// A line as the label buffer holds it: its first 55 characters, padded with blanks.
std::string FitLabel(std::string_view utf8, std::size_t width);
// The label to print: the buffer without its blanks at either end.
std::string LabelText(const std::string& buffer);

// The print languages of a folder: every "*.lge" file, less its extension, in name order.
std::vector<std::string> ListPrintLanguages(const std::filesystem::path& folder);

}  // namespace plz::printing
