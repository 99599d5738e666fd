/*
 * Keeps the cells of worksheets in memory, builds whole workbooks from a line-based template text,
 * and saves them as new files. Cells are reached by address text or by column and row, both
 * counted from 1, and the text forms go through the same parser as the templates.
 * ParseWorkbookSource() fills a workbook through the ordinary setters and turns problems into
 * errors that carry the line number. HandOverWorkbook() writes to a temporary file in the target
 * folder, syncs it, moves it to a free name and only then opens it.
 */
#include "ui/Spreadsheet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

namespace {

// These three know ASCII only and don't depend on the locale; unlike the <cctype> functions, they
// also accept the negative char values of UTF-8 bytes.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Parses the column letters alone ("AA"); 0 when they are none or past the sheet.
int ParseColumn(std::string_view letters) {
  // Three letters at most, which also keeps the sum below from overflowing.
  if (letters.empty() || letters.size() > 3) return 0;
  int column = 0;
  for (const char c : letters) {
    if (!IsLetter(c)) return 0;
    // Base 26 without a zero digit: A is 1 and Z is 26, so "AA" is 1 * 26 + 1 = 27.
    column = column * 26 + (Upper(c) - 'A' + 1);
  }
  return column <= kMaxSheetColumns ? column : 0;
}

// Characters of valid UTF-8 text, and its length in UTF-16 units.
std::size_t CharCount(std::string_view utf8) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx; every other byte starts a character.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
std::size_t Utf16Length(std::string_view utf8) {
  std::size_t n = CharCount(utf8);
  // A lead byte from 0xF0 on starts a four-byte character, which takes two UTF-16 units.
  for (const char c : utf8) n += static_cast<unsigned char>(c) >= 0xF0 ? 1 : 0;
  return n;
}

// Bytes outside A to Z stay as they are, so sheet names that differ only in the case of an
// accented letter count as different.
std::string LowerAscii(std::string s) {
  for (char& c : s) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return s;
}

CellAddress CheckedAddress(std::string_view text) {
  const auto address = ParseCellAddress(text);
  if (!address) throw SpreadsheetError("The worksheet has no cell \"" + std::string(text) + "\".");
  return *address;
}

void CheckAddress(CellAddress a) {
  if (a.Column < 1 || a.Column > kMaxSheetColumns || a.Row < 1 || a.Row > kMaxSheetRows) {
    throw SpreadsheetError("The worksheet has no cell at column " + std::to_string(a.Column) + ", row " +
                           std::to_string(a.Row) + ".");
  }
}

}  // namespace

std::optional<CellAddress> ParseCellAddress(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsLetter(text[i])) ++i;
  const int column = ParseColumn(text.substr(0, i));
  const std::string_view digits = text.substr(i);
  // Five digits at most keep the row within an int. A leading zero is refused, so a cell has one
  // spelling of its row: "AB12" is column 28, row 12, but "AB012" is nothing.
  if (column == 0 || digits.empty() || digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int row = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  if (row > kMaxSheetRows) return std::nullopt;
  return CellAddress{column, row};
}

std::string ColumnName(int column) {
  std::string out;
  // The inverse of ParseColumn(); the n - 1 makes up for the missing zero digit. For 28, 27 % 26 =
  // 1 gives B, then n = 1 gives A in front: "AB". A column of 0 or less gives an empty name.
  for (int n = column; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

std::string CellName(CellAddress a) { return ColumnName(a.Column) + std::to_string(a.Row); }

// ---- worksheets

void Worksheet::SetValue(std::string_view address, CellValue value) {
  SetValue(CheckedAddress(address), std::move(value));
}

CellValue Worksheet::Value(std::string_view address) const { return Value(CheckedAddress(address)); }

void Worksheet::SetValue(CellAddress address, CellValue value) {
  CheckAddress(address);
  // Infinity and NaN are refused before the cell is touched, so a failed call leaves its old
  // value.
  if (const double* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) {
    throw SpreadsheetError("No number can be written into " + CellName(address) + ": the value is not finite.");
  }
  // Stored, a text is at most twice its bytes long: shorter ones need no count.
  const auto* text = std::get_if<std::string>(&value);
  if (text != nullptr && text->size() > kMaxCellTextChars / 2 && CharCount(StoredCellText(*text)) > kMaxCellTextChars) {
    throw SpreadsheetError("The text for " + CellName(address) + " is longer than the " +
                           std::to_string(kMaxCellTextChars) + " characters a cell holds.");
  }
  // Only the value is replaced; a format set earlier stays, and SetFormat() likewise leaves the
  // value alone.
  cells_[address].Value = std::move(value);
}

CellValue Worksheet::Value(CellAddress address) const {
  CheckAddress(address);
  // Looked up with find, so that reading an empty cell doesn't create it.
  const auto it = cells_.find(address);
  return it == cells_.end() ? CellValue{} : it->second.Value;
}

void Worksheet::SetFormat(CellAddress address, CellFormat format) {
  CheckAddress(address);
  cells_[address].Format = format;
}

void Worksheet::SetColumnWidth(int column, double centimetres) {
  // Row 1 merely lets the column go through the common check. The width itself is not checked
  // here; the template parser sets its own limits.
  CheckAddress({column, 1});
  widths_[column] = centimetres;
}

// Returns the problem as a sentence, or an empty string when the name will do. The checks run on
// the name as WorkbookText() gives it, and the other names are compared in that form too.
std::string SheetNameProblem(std::string_view name, const std::vector<std::string>& others) {
  const std::string clean = WorkbookText(name);
  if (clean.empty()) return "A worksheet needs a name.";
  // Counted in UTF-16 units, so a character beyond the basic plane, such as an emoji, counts as
  // two.
  if (Utf16Length(clean) > kMaxSheetNameChars) {
    return "The worksheet name \"" + clean + "\" is longer than " + std::to_string(kMaxSheetNameChars) + " characters.";
  }
  if (clean.find_first_of("[]:*?/\\") != std::string::npos) {
    return "The worksheet name \"" + clean + "\" holds one of [ ] : * ? / \\.";
  }
  if (clean.front() == '\'' || clean.back() == '\'') {
    return "The worksheet name \"" + clean + "\" starts or ends with an apostrophe.";
  }
  for (const std::string& other : others) {
    if (LowerAscii(WorkbookText(other)) == LowerAscii(clean)) {
      return "The workbook has a worksheet \"" + clean + "\" already.";
    }
  }
  return {};
}

Worksheet& Workbook::AddSheet(std::string name) {
  std::vector<std::string> names;
  for (const Worksheet& s : sheets_) names.push_back(s.Name());
  if (const std::string problem = SheetNameProblem(name, names); !problem.empty()) throw SpreadsheetError(problem);
  return sheets_.emplace_back(std::move(name));
}

Worksheet& Workbook::Sheet(int index) {
  // The const overload does the range check; casting const away is allowed because this workbook
  // is not const.
  return const_cast<Worksheet&>(static_cast<const Workbook&>(*this).Sheet(index));
}

const Worksheet& Workbook::Sheet(int index) const {
  if (index < 1 || index > SheetCount()) {
    throw SpreadsheetError("The workbook \"" + title_ + "\" has no worksheet " + std::to_string(index) + ".");
  }
  return sheets_[static_cast<std::size_t>(index - 1)];
}

// ---- templates

namespace {

// Cuts a line at its bars and trims each part. There is always at least one field, so the caller
// may read the first unasked. A bar can't be escaped, hence no value can contain one.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find('|', start);
    // Without a further bar, the length computed from npos is huge, and substr cuts it off at the
    // end of the line.
    out.push_back(core::TrimText(std::string_view(line).substr(start, bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

[[noreturn]] void Bad(int line, const std::string& why) {
  throw core::SourceError("line " + std::to_string(line) + ": " + why);
}

CellAddress SourceAddress(const std::string& text, int line) {
  const auto a = ParseCellAddress(text);
  if (!a) Bad(line, "\"" + text + "\" is no cell address");
  return *a;
}

CellFormat ParseFormat(const std::vector<std::string>& words, std::size_t from, int line) {
  CellFormat f;
  for (std::size_t k = from; k < words.size(); ++k) {
    std::istringstream in(words[k]);
    std::string word;
    // One field can hold several words separated by blanks, as in "bold decimals=2".
    while (in >> word) {
      if (word == "bold") {
        f.Bold = true;
      } else if (word.rfind("decimals=", 0) == 0 && word.size() >= 10) {
        int n = -1;
        // "decimals=" is nine characters long, and the size test above has made sure that
        // something follows.
        const char* first = word.data() + 9;
        const auto [end, ec] = std::from_chars(first, word.data() + word.size(), n);
        // The number must reach to the end of the word, so "decimals=2x" is refused as well as
        // anything outside 0 to 10.
        if (ec != std::errc{} || end != word.data() + word.size() || n < 0 || n > 10) Bad(line, "bad " + word);
        f.Decimals = n;
      } else {
        Bad(line, "unknown format \"" + word + "\"");
      }
    }
  }
  return f;
}

}  // namespace

Workbook ParseWorkbookSource(std::string_view text, std::string title) {
  Workbook book(std::move(title));
  Worksheet* sheet = nullptr;
  for (const core::SourceLine& l : core::SourceLines(text)) {
    const std::vector<std::string> f = Fields(l.text);
    const std::string& kind = f[0];
    if (kind == "sheet") {
      if (f.size() != 2 || f[1].empty()) Bad(l.number, "a sheet needs one name");
      try {
        // Replaced at each sheet line, so statements go to the sheet started last, and no pointer
        // from before the workbook grew is used again.
        sheet = &book.AddSheet(f[1]);
      } catch (const SpreadsheetError& e) {
        Bad(l.number, e.what());
      }
      continue;
    }
    if (sheet == nullptr) Bad(l.number, "no sheet started");
    if (kind == "width") {
      if (f.size() != 3) Bad(l.number, "width | column | cm");
      const int column = ParseColumn(f[1]);
      if (column == 0) Bad(l.number, "\"" + f[1] + "\" is no column");
      const double cm = core::ParseSourceNumber(f[2], l.number);
      // Written as a negated range so that NaN, which fails every comparison, is refused too.
      if (!(cm >= 0.2 && cm <= 20)) Bad(l.number, "a width lies between 0.2 and 20 cm");
      sheet->SetColumnWidth(column, cm);
    } else if (kind == "text" || kind == "number") {
      if (f.size() < 3 || f.size() > 4) Bad(l.number, kind + " | address | value [| format]");
      const CellAddress a = SourceAddress(f[1], l.number);
      if (kind == "text") {
        // SetValue() would refuse such a text as well, but its error carries no line number; the
        // same goes for the finite check on numbers below.
        if (CharCount(StoredCellText(f[2])) > kMaxCellTextChars) Bad(l.number, "a text longer than a cell holds");
        sheet->SetValue(a, f[2]);
      } else {
        const double v = core::ParseSourceNumber(f[2], l.number);
        if (!std::isfinite(v)) Bad(l.number, "a number too large");
        sheet->SetValue(a, v);
      }
      // Without a fourth field, a format given earlier for the cell stays; an empty fourth field
      // sets the default format.
      if (f.size() == 4) sheet->SetFormat(a, ParseFormat(f, 3, l.number));
    } else if (kind == "format") {
      if (f.size() != 3) Bad(l.number, "format | cells | format");
      const std::size_t colon = f[1].find(':');
      // Without a colon, substr takes the whole field, and the single cell becomes a range from
      // itself to itself.
      const CellAddress from = SourceAddress(f[1].substr(0, colon), l.number);
      const CellAddress to = colon == std::string::npos ? from : SourceAddress(f[1].substr(colon + 1), l.number);
      if (to.Column < from.Column || to.Row < from.Row) Bad(l.number, "a range runs from its top-left cell");
      // A1:J1000 is 10 * 1000 = 10000 cells and just passes.
      if ((to.Column - from.Column + 1) * (to.Row - from.Row + 1) > 10000)
        Bad(l.number, "a range of at most 10000 cells");
      const CellFormat format = ParseFormat(f, 2, l.number);
      for (int r = from.Row; r <= to.Row; ++r) {
        for (int c = from.Column; c <= to.Column; ++c) sheet->SetFormat({c, r}, format);
      }
    } else {
      Bad(l.number, "unknown statement \"" + kind + "\"");
    }
  }
  if (book.SheetCount() == 0) throw core::SourceError("the workbook has no sheet");
  return book;
}

std::filesystem::path FreeWorkbookName(const std::filesystem::path& folder, const std::string& title) {
  constexpr int kMaxTries = 10000;
  std::filesystem::path candidate = folder / (title + kWorkbookExtension);
  std::error_code ec;
  // A failed look at the folder counts as "not there" and ends the search, and after the last try
  // the candidate may be taken. The result is thus a proposal; PlaceWithoutReplacing() settles
  // whether the name is really free.
  for (int n = 2; n <= kMaxTries && std::filesystem::exists(candidate, ec); ++n) {
    candidate = folder / (title + " (" + std::to_string(n) + ")" + kWorkbookExtension);
  }
  return candidate;
}

namespace {

// Gives the complete temporary file the first free name of the folder without ever replacing a
// file that appeared there meanwhile; the name it took.
std::filesystem::path PlaceWithoutReplacing(const std::string& temporary, const std::filesystem::path& folder,
                                            const std::string& title) {
  constexpr int kMaxTries = 100;
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    const std::filesystem::path file = FreeWorkbookName(folder, title);
    // The kernel checks and renames in one step, so a file created after the name was looked up
    // makes this fail instead of being overwritten.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return file;
    // Somebody took the name in the meantime: look for the next free one.
    if (errno == EEXIST) continue;
    // A file system without the exclusive rename: a second link, which never replaces either.
    if (errno != EINVAL && errno != ENOSYS) break;
    if (::link(temporary.c_str(), file.c_str()) == 0) {
      ::unlink(temporary.c_str());
      return file;
    }
    if (errno != EEXIST) break;
  }
  // Read at once, before building the message can change errno. After a hundred lost races it
  // still holds EEXIST.
  const std::string why = std::strerror(errno);
  throw core::FileError("The workbook cannot be saved in " + folder.string() + ": " + why + ".");
}

// Whether the file system of the folder has next to no room left for a user's file.
bool FolderFull(const std::filesystem::path& folder) {
  struct statvfs st {};
  // When the file system can't be asked, the folder isn't called full, and the original error
  // stands.
  if (::statvfs(folder.c_str(), &st) != 0) return false;
  constexpr unsigned long long kLeast = 64 * 1024;  // bytes; less cannot hold a workbook
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: with 4096 bytes each,
  // 15 blocks (61440) count as full and 16 (65536) don't.
  return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < kLeast;
}

}  // namespace

WorkbookHandOver Ui::HandOverWorkbook(const Workbook& workbook, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that exists already is no error for create_directories.
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    throw core::FileError("The folder " + folder.string() + " cannot be created.");
  }
  // The whole workbook goes to a hidden temporary file of the folder first, so that a failure
  // never leaves a half-written workbook under the engineer's eyes.
  std::string temporary = (folder / ("." + workbook.Title() + kWorkbookExtension + ".XXXXXX")).string();
  // mkstemp writes the chosen name over the X's in place, so the string must be writable. The file
  // lies in the target folder itself, because a rename can't cross file systems.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    const std::string why = std::strerror(errno);
    throw core::FileError("The workbook cannot be saved in " + folder.string() + ": " + why + ".");
  }
  // Readable by all, as the project files are.
  const int chmodError = ::fchmod(fd, 0644) == 0 ? 0 : errno;
  ::close(fd);
  if (chmodError != 0) {
    const std::string why = std::strerror(chmodError);
    ::unlink(temporary.c_str());
    throw core::FileError("The workbook cannot be saved in " + folder.string() + ": " + why + ".");
  }
  std::filesystem::path file;
  int systemError = 0;
  try {
    // Failures name the workbook as the engineer will know it, never the hidden temporary file.
    WriteWorkbookFile(workbook, temporary, FreeWorkbookName(folder, workbook.Title()));
    // The writer works by path, so the file is opened again just to sync it. This comes before the
    // rename, so that the final name is never given to contents not yet flushed.
    const int done = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = done >= 0 && ::fsync(done) == 0;
    // Kept before close, which may set errno itself.
    systemError = synced ? 0 : errno;
    if (done >= 0) ::close(done);
    if (!synced)
      throw core::FileError("The workbook cannot be saved in " + folder.string() + ": " + std::strerror(systemError) +
                            ".");
    file = PlaceWithoutReplacing(temporary, folder, workbook.Title());
  } catch (const std::exception& e) {
    // The error number the writer passes along, if it has one, decides the disk-full test below.
    if (const auto* sheet = dynamic_cast<const SpreadsheetError*>(&e); sheet != nullptr && sheet->SystemError != 0)
      systemError = sheet->SystemError;
    // A full disk is said as such: the library's own failure text tells nothing of it.
    const bool full = systemError == ENOSPC || systemError == EDQUOT || FolderFull(folder);
    ::unlink(temporary.c_str());
    if (full)
      throw core::FileError("The disk that holds " + folder.string() + " is full (" + std::strerror(ENOSPC) +
                            "): the workbook \"" + workbook.Title() + "\" was not saved.");
    // Rethrows the original exception with its own type, after the temporary file is gone.
    throw;
  }
  // The workbook is in place by now; how the opening went is returned beside its path.
  const OpenResult opened = OpenWrittenFile(file);
  return {file, opened.Opened, opened.Error};
}

}  // namespace plz::ui
