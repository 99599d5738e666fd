/*
 * Turns an in-memory Workbook into an .xlsx file through libxlsxwriter, then has the result read
 * back by CheckWorkbookFile. One XlsxWriter serves one write: Write opens the library's book,
 * WriteSheet adds each worksheet with its widths and cells, SetUpPages sets how it prints, and the
 * closing call packs the file. Sheet names pass through WorkbookText and cell texts through
 * StoredCellText before the library gets them. The sheets share their cell formats through
 * formats_, whose pointers live as long as the open book. Library errors reach the caller as a
 * SpreadsheetError thrown by Fail.
 */
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <variant>

#include "ui/Spreadsheet.h"
#include "ui/Text.h"

namespace plz::ui {

namespace {

// The defaulted comparison gives std::map its order, so cells alike in all three fields find the
// same library format.
struct FormatKey {
  bool Bold;
  int Decimals;
  bool Wrap;
  auto operator<=>(const FormatKey&) const = default;
};

// The number format of fixed decimals: "0", "0.00", ...
std::string DecimalsFormat(int decimals) {
  std::string f = "0";
  if (decimals > 0) f += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return f;
}

// Column widths in the sheet's unit, characters of the default font's digit (7 pixels at 96
// dpi, plus 5 pixels of margin).
double CharacterWidth(double centimetres) {
  // 2.54 cm are 96 pixels, which gives (96 - 5) / 7 = 13 characters. A width under 5 pixels would
  // come out negative and is held at 0.
  const double pixels = centimetres / 2.54 * 96.0;
  return std::max(0.0, (pixels - 5.0) / 7.0);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Frees the book when an exception leaves Write early. The close result is dropped because the
// exception under way already tells the failure. The close still tries to write the file, so one
// may be left at the path.
struct BookCloser {
  void operator()(lxw_workbook* book) const {
    if (book != nullptr) (void)workbook_close(book);
  }
};

class XlsxWriter {
 public:
  XlsxWriter(const Workbook& book, const std::filesystem::path& file, const std::filesystem::path& shownAs)
      : book_(book), file_(file), shownAs_(shownAs.empty() ? file : shownAs) {}

  void Write() {
    const std::string folder = file_.parent_path().string();
    // The library puts its temporary part files in the target's own folder; a bare file name has
    // no parent path and uses the current folder.
    std::string tmpdir = folder.empty() ? std::string(".") : folder;
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    std::unique_ptr<lxw_workbook, BookCloser> out(workbook_new_opt(file_.c_str(), &options));
    if (!out) Fail("the workbook cannot be created");
    out_ = out.get();
    std::string title = book_.Title();
    lxw_doc_properties properties{};
    properties.title = title.data();
    Check(workbook_set_properties(out_, &properties), "its properties");
    for (int s = 1; s <= book_.SheetCount(); ++s) WriteSheet(book_.Sheet(s));
    // The close frees the book and with it the formats that formats_ points to, so neither may be
    // used from here on.
    out_ = nullptr;
    // The close packs and writes the file: its failure is told with the system's reason.
    errno = 0;
    // release() gives up ownership first; otherwise BookCloser would close the same book a second
    // time.
    const lxw_error closed = workbook_close(out.release());
    // Taken at once, since building the message below may itself change errno.
    const int systemError = errno;
    if (closed != LXW_NO_ERROR) {
      Fail(systemError != 0 ? std::string(std::strerror(systemError)) + " (" + lxw_strerror(closed) + ")"
                            : std::string(lxw_strerror(closed)),
           systemError);
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& why, int systemError = 0) const {
    throw SpreadsheetError(
        "The workbook \"" + book_.Title() + "\" cannot be written as " + shownAs_.string() + ": " + why + ".",
        systemError);
  }
  void Check(lxw_error e, const std::string& what) const {
    if (e != LXW_NO_ERROR) Fail(what + ": " + lxw_strerror(e));
  }

  lxw_format* FormatOf(const CellFormat& f, bool wrap) {
    // A null format stands for the library's default. WriteSheet also relies on it to tell an
    // empty cell without formatting from one that must be written.
    if (!f.Bold && f.Decimals < 0 && !wrap) return nullptr;
    const FormatKey key{f.Bold, f.Decimals, wrap};
    // Two bold cells with 2 decimals get one pointer; a bold cell that also wraps gets another.
    if (const auto it = formats_.find(key); it != formats_.end()) return it->second;
    lxw_format* format = workbook_add_format(out_);
    if (format == nullptr) Fail("no memory for a cell format");
    if (f.Bold) format_set_bold(format);
    // Decimals of -1 leaves the general number format, while 0 sets "0", which shows 2.6 as 3.
    if (f.Decimals >= 0) format_set_num_format(format, DecimalsFormat(f.Decimals).c_str());
    if (wrap) format_set_text_wrap(format);
    formats_[key] = format;
    return format;
  }

  void WriteSheet(const Worksheet& sheet) {
    const std::string name = WorkbookText(sheet.Name());
    // Checked ahead of the adding because this call returns an error code that can be worded,
    // whereas workbook_add_worksheet returns just a null pointer.
    if (const lxw_error e = workbook_validate_sheet_name(out_, name.c_str()); e != LXW_NO_ERROR) {
      Fail("the worksheet name \"" + name + "\" " + lxw_strerror(e));
    }
    lxw_worksheet* ws = workbook_add_worksheet(out_, name.c_str());
    if (ws == nullptr) Fail("the worksheet \"" + name + "\" cannot be added");
    for (const auto& [column, cm] : sheet.ColumnWidths()) {
      // The library counts columns and rows from 0, the sheet from 1: column A is 1 here and 0
      // there.
      const auto c = static_cast<lxw_col_t>(column - 1);
      Check(worksheet_set_column(ws, c, c, CharacterWidth(cm), nullptr), "the width of column " + ColumnName(column));
    }
    for (const auto& [address, cell] : sheet.Cells()) {
      const auto row = static_cast<lxw_row_t>(address.Row - 1);
      const auto col = static_cast<lxw_col_t>(address.Column - 1);
      const std::string where = "cell " + CellName(address);
      if (const auto* text = std::get_if<std::string>(&cell.Value)) {
        // WorkbookText has dropped any zero byte, so c_str() below carries the whole text.
        // Wrapping is decided on this cleaned text, because a line end shows as a new line only in
        // a cell that wraps.
        const std::string clean = StoredCellText(*text);
        Check(
            worksheet_write_string(ws, row, col, clean.c_str(), FormatOf(cell.Format, clean.find('\n') != clean.npos)),
            where);
      } else if (const auto* whole = std::get_if<std::int64_t>(&cell.Value)) {
        // A double holds whole numbers exactly up to 9007199254740992 (2^53) in size.
        Check(worksheet_write_number(ws, row, col, static_cast<double>(*whole), FormatOf(cell.Format, false)), where);
      } else if (const auto* number = std::get_if<double>(&cell.Value)) {
        Check(worksheet_write_number(ws, row, col, *number, FormatOf(cell.Format, false)), where);
      } else if (lxw_format* format = FormatOf(cell.Format, false)) {
        Check(worksheet_write_blank(ws, row, col, format), where);
      }
    }
    SetUpPages(ws, sheet);
  }

  static double ColumnCm(const Worksheet& sheet, int column) {
    constexpr double kDefaultColumnCm = 1.8;
    const auto w = sheet.ColumnWidths().find(column);
    return w != sheet.ColumnWidths().end() ? w->second : kDefaultColumnCm;
  }

  // The rightmost column that a one-line text runs on into: the spreadsheet shows a text wider
  // than its cell over the empty cells to its right, and a print area that ends before it cuts it.
  static int LastSpilledColumn(const Worksheet& sheet) {
    // A generous width of one character of the default font, bold a little wider.
    constexpr double kCharCm = 0.19, kBoldCharCm = 0.21;
    // With columns of 1.8 cm, a plain text of 20 characters in A1 needs 3.8 cm: A and B give 3.6,
    // so it runs on into C and the result is 3. A value in C1 would stop it at B. Stays 0 when no
    // cell has a one-line text.
    int last = 0;
    for (const auto& [address, cell] : sheet.Cells()) {
      const auto* text = std::get_if<std::string>(&cell.Value);
      if (text == nullptr || text->empty() || text->find('\n') != std::string::npos) continue;
      double room = ColumnCm(sheet, address.Column);
      const double needed =
          static_cast<double>(text::CodePoints(*text).size()) * (cell.Format.Bold ? kBoldCharCm : kCharCm);
      int column = address.Column;
      while (room < needed && column < kMaxSheetColumns) {
        const auto next = sheet.Cells().find(CellAddress{column + 1, address.Row});
        // A neighbour that has a format but no value counts as empty, so the text runs over it.
        if (next != sheet.Cells().end() && !std::holds_alternative<std::monostate>(next->second.Value)) break;
        ++column;
        room += ColumnCm(sheet, column);
      }
      last = std::max(last, column);
    }
    return last;
  }

  // Prints the cells that hold something, one page wide and as many pages long as they fill;
  // a table wider than an upright page prints across.
  void SetUpPages(lxw_worksheet* ws, const Worksheet& sheet) {
    // The starting values lie outside the sheet so that the first filled cell replaces them all.
    // If `last` is still 0 after the loop, no cell holds a value and the page setup stays
    // untouched.
    int first = kMaxSheetColumns + 1, last = 0, top = kMaxSheetRows + 1, bottom = 0;
    for (const auto& [address, cell] : sheet.Cells()) {
      if (std::holds_alternative<std::monostate>(cell.Value)) continue;
      first = std::min(first, address.Column);
      last = std::max(last, address.Column);
      top = std::min(top, address.Row);
      bottom = std::max(bottom, address.Row);
    }
    if (last == 0) return;
    constexpr double kUprightWidthCm = 18.0;
    double width = 0;
    // Only the columns from the first to the last filled one count here, not those a text spills
    // into: 9 default columns make 16.2 cm and stay upright, 11 make 19.8 and turn the page.
    for (int c = first; c <= last; ++c) width += ColumnCm(sheet, c);
    if (width > kUprightWidthCm) worksheet_set_landscape(ws);
    const int printedLast = std::max(last, LastSpilledColumn(sheet));
    Check(worksheet_print_area(ws, static_cast<lxw_row_t>(top - 1), static_cast<lxw_col_t>(first - 1),
                               static_cast<lxw_row_t>(bottom - 1), static_cast<lxw_col_t>(printedLast - 1)),
          "the print area");
    worksheet_fit_to_pages(ws, 1, 0);
  }

  // Both references are kept, not copied, so the workbook and the path must outlive the writer.
  const Workbook& book_;
  const std::filesystem::path& file_;
  std::filesystem::path shownAs_;
  lxw_workbook* out_ = nullptr;
  std::map<FormatKey, lxw_format*> formats_;
};

}  // namespace

std::string WorkbookText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // 0x80 to 0xC1 and 0xF5 upwards can never start a valid sequence and get length 0.
    const int len = c < 0x80                   ? 1
                    : (c >= 0xC2 && c <= 0xDF) ? 2
                    : (c >= 0xE0 && c <= 0xEF) ? 3
                    : (c >= 0xF0 && c <= 0xF4) ? 4
                                               : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses values written with more bytes than they need: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes start at. Surrogates such as ED A0 80 (0xD800) are refused as well.
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (ok && len > 1 && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    // After a fault only one byte is passed over, so the next is judged afresh: E2 82 41 gives two
    // U+FFFD and then "A".
    i += ok ? static_cast<std::size_t>(len) : 1;
    if (!ok) cp = U'\uFFFD';
    // Characters that no XML text can hold are left out; the line ends stay.
    const bool control = cp < 0x20 && cp != U'\t' && cp != U'\n';
    // A carriage return counts as a control, so "\r\n" is kept as "\n".
    if (control || cp == 0xFFFE || cp == 0xFFFF) continue;
    out += text::FromCodePoint(static_cast<int>(cp));
  }
  return out;
}

// The spreadsheet reads "_xHHHH_" as the character HHHH, so an underscore that starts such a run
// of the text itself is stored as "_x005F_".
std::string StoredCellText(std::string_view shown) {
  const std::string text = WorkbookText(shown);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "_x0041_" is stored as "_x005F_x0041_" and so reads back as typed. Only the underscore is
    // replaced; the closing one is tested in its turn, as it may start another run, as in
    // "_x0041_x0042_".
    const bool escape = text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) &&
                        IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_';
    out += escape ? "_x005F_" : std::string(1, text[i]);
  }
  return out;
}

void WriteWorkbookFile(const Workbook& workbook, const std::filesystem::path& file,
                       const std::filesystem::path& shownAs) {
  XlsxWriter(workbook, file, shownAs).Write();
  // The library does not check the writes of its part files: a part that failed goes in short.
  CheckWorkbookFile(workbook, file, shownAs);
}

}  // namespace plz::ui
