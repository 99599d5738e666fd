#include "printing/PrintLanguageFile.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Text.h"

namespace plz::printing {

bool PrintLanguageFile::Open(const std::filesystem::path& file) {
  Close();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxBytes) return false;
  try {
    return OpenBytes(core::ReadWholeFile(file));
  } catch (const core::FileError&) {
    return false;
  }
}

bool PrintLanguageFile::OpenBytes(std::string bytes) {
  Close();
  if (bytes.size() > kMaxBytes) return false;
  reader_.emplace(core::TextFileReader::FromBytes(std::move(bytes)));
  return true;
}

void PrintLanguageFile::Close() {
  reader_.reset();
  reads_ = 0;
  section_.clear();
  sectionStart_ = 0;
}

void PrintLanguageFile::ReadLabel(std::string& buffer, std::size_t width) {
  ++reads_;
  if (!reader_) throw core::FileError("Bad file name or number");
  buffer = FitLabel(reader_->ReadLine(), width);
}

void PrintLanguageFile::Seek(std::string& buffer, std::string_view marker) {
  section_ = marker;
  // A search that ends at the file's end still opens the section: its lines then fail to read as
  // they did before.
  struct Start {
    PrintLanguageFile& file;
    ~Start() { file.sectionStart_ = file.reads_; }
  } start{*this};
  // Each pass reads one line, so the file's end bounds the search. Only a line with the marker in
  // it can be the marker's: the others are passed over without fitting them as labels, and the
  // buffer holds the last line read, fitted, as it would after reading each.
  if (core::TrimText(buffer) == marker) return;
  if (!reader_) {
    ++reads_;
    throw core::FileError("Bad file name or number");
  }
  // A plain-ASCII marker is looked for in the line's bytes: Windows-1252 and UTF-8 spell ASCII
  // alike and every other character with bytes above it, so only the lines that hold it are
  // converted.
  const bool ascii =
      std::all_of(marker.begin(), marker.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::string_view line;
  bool read = false;
  try {
    for (;;) {
      ++reads_;
      line = reader_->ReadLineBytes();
      read = true;
      if (ascii && line.find(marker) == std::string_view::npos) continue;
      const std::string utf8 = core::Cp1252ToUtf8(line);
      if (!ascii && utf8.find(marker) == std::string::npos) continue;
      buffer = FitLabel(utf8, 55);
      read = false;
      if (core::TrimText(buffer) == marker) return;
    }
  } catch (const core::FileError&) {
    if (read) buffer = FitLabel(core::Cp1252ToUtf8(line), 55);
    throw;
  }
}

int PrintLanguageFile::LinesBefore(const LabelKey& key) const {
  const int before = sectionStart_ + key.Line - 1 - reads_;
  const bool fault = key.Section != section_ || key.Line < 1 || before < 0;
  if (fault) {
    throw std::logic_error("label " + std::to_string(key.Line) + " of section \"" + std::string(key.Section) +
                           "\" asked for out of order");
  }
  return before;
}

LabelReader LabelReader::Unguarded() const {
  LabelReader unguarded = *this;
  unguarded.skips_ = nullptr;
  return unguarded;
}

void LabelReader::Read(std::string& buffer, std::size_t width) {
  if (skips_ == nullptr) {
    file_->ReadLabel(buffer, width);
  } else {
    core::SkipOnFailure(*skips_, [&] { file_->ReadLabel(buffer, width); });
  }
}

std::string LabelReader::Next() {
  Read(job_->LineBuffer, PrintJob::kLabelWidth);
  return LabelText(job_->LineBuffer);
}

std::string LabelReader::NextSaved() {
  Read(job_->SavedLabel, PrintJob::kSavedLabelWidth);
  return LabelText(job_->SavedLabel);
}

void LabelReader::Skip(int lines) {
  for (int n = lines; n > 0; --n) Next();
}

void LabelReader::ReadTo(const LabelKey& key) { Skip(file_->LinesBefore(key)); }

void LabelReader::ReadSavedTo(const LabelKey& key) {
  for (int n = file_->LinesBefore(key); n > 0; --n) NextSaved();
}

std::string LabelReader::Label(const LabelKey& key) {
  ReadTo(key);
  return Next();
}

std::string LabelReader::SavedLabel(const LabelKey& key) {
  ReadTo(key);
  return NextSaved();
}

std::string FitLabel(std::string_view utf8, std::size_t width) {
  // The bytes of the first `width` characters, then the blanks that make up the width.
  std::size_t chars = 0;
  std::size_t i = 0;
  for (; i < utf8.size() && chars < width; ++chars) {
    std::size_t len = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC0) len = 2;
    i += std::min(len, utf8.size() - i);
  }
  std::string out;
  out.reserve(i + (width - chars));
  out.append(utf8.substr(0, i));
  out.append(width - chars, ' ');
  return out;
}

std::string LabelText(const std::string& buffer) { return core::TrimText(buffer); }

std::vector<std::string> ListPrintLanguages(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const std::string& name : core::ListFiles(folder, "*.lge")) {
    if (name.size() > 4) out.push_back(name.substr(0, name.size() - 4));
  }
  return out;
}

}  // namespace plz::printing
