#pragma once
#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Workbooks handed to the engineer's spreadsheet program: worksheets of cells addressed as
// "E8", each holding nothing, a whole number, a number or a text, with a few formats. A
// workbook starts from a template of the program's data, is filled in memory, then written as
// an Office Open XML workbook (.xlsx) and opened by the desktop.
namespace plz::ui {

// A cell or an address text that the worksheet does not have ("Z0", "E", a sheet index 0).
class SpreadsheetError : public std::runtime_error {
 public:
  // `systemError`: the errno of the failed file operation, 0 when none is known.
  explicit SpreadsheetError(const std::string& what, int systemError = 0)
      : std::runtime_error(what), SystemError(systemError) {}
  int SystemError = 0;
};

inline constexpr int kMaxSheetColumns = 1024;  // A to AMJ
inline constexpr int kMaxSheetRows = 65536;
inline constexpr std::size_t kMaxCellTextChars = 32767;
inline constexpr std::size_t kMaxSheetNameChars = 31;

// Column 1 is A, row 1 is the first row. Cells sort row by row, as a sheet is written.
struct CellAddress {
  int Column = 0;
  int Row = 0;
  bool operator==(const CellAddress&) const = default;
  std::strong_ordering operator<=>(const CellAddress& o) const {
    return Row != o.Row ? Row <=> o.Row : Column <=> o.Column;
  }
};
// "E8", "aa10" (letters without regard to case, then the row number); nothing for any other text
// or a cell past the sheet's size.
std::optional<CellAddress> ParseCellAddress(std::string_view text);
std::string CellName(CellAddress address);  // "E8"
std::string ColumnName(int column);         // 1 "A", 27 "AA"

using CellValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct CellFormat {
  bool Bold = false;
  int Decimals = -1;  // digits after the decimal point of a number; -1 as the number comes
  bool operator==(const CellFormat&) const = default;
};

struct Cell {
  CellValue Value;
  CellFormat Format;
};

class Worksheet {
 public:
  explicit Worksheet(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // By address text; SpreadsheetError for an address the sheet does not have or a text longer
  // than a cell holds. Writing a value keeps the cell's format.
  void SetValue(std::string_view address, CellValue value);
  CellValue Value(std::string_view address) const;
  void SetValue(CellAddress address, CellValue value);
  CellValue Value(CellAddress address) const;
  void SetFormat(CellAddress address, CellFormat format);

  void SetColumnWidth(int column, double centimetres);
  const std::map<int, double>& ColumnWidths() const { return widths_; }
  const std::map<CellAddress, Cell>& Cells() const { return cells_; }

 private:
  std::string name_;
  std::map<CellAddress, Cell> cells_;
  std::map<int, double> widths_;
};

// Why a worksheet of that name cannot join sheets of these names; empty when it can: 1 to 31
// characters, none of [ ] : * ? / \, no apostrophe first or last, and no other sheet of the same
// name without regard to case.
std::string SheetNameProblem(std::string_view name, const std::vector<std::string>& others);

class Workbook {
 public:
  explicit Workbook(std::string title = "Workbook") : title_(std::move(title)) {}
  // The name of the file it is written to, without the extension.
  const std::string& Title() const { return title_; }
  // SpreadsheetError for a name that SheetNameProblem refuses.
  Worksheet& AddSheet(std::string name);
  // Worksheets(index), from 1; SpreadsheetError when there is no such sheet.
  Worksheet& Sheet(int index);
  const Worksheet& Sheet(int index) const;
  int SheetCount() const { return static_cast<int>(sheets_.size()); }

 private:
  std::string title_;
  std::vector<Worksheet> sheets_;
};

// A template of the program's data, one statement a line (blank lines and '#' lines left out):
//   sheet | <name>                          starts a worksheet (the first line that is no comment)
//   width | <column letters> | <cm>         column width, 0.2 to 20 cm
//   text | <address> | <text> [| bold]      a text cell
//   number | <address> | <number> [| bold]  a number cell (a point as decimal separator)
//   format | <address>[:<address>] | [bold] [decimals=<0..10>]   formats cells the program fills
// core::SourceError names the line of a statement that cannot be read.
Workbook ParseWorkbookSource(std::string_view text, std::string title);

// Writes the workbook to `file` (replacing it) as an Office Open XML workbook: every worksheet,
// its column widths, values and formats (bold, fixed decimals; a text of several lines wraps).
// SpreadsheetError when it cannot be written; its text names `shownAs` (the file itself when
// empty), the name the engineer is to know the workbook by.
void WriteWorkbookFile(const Workbook& workbook, const std::filesystem::path& file,
                       const std::filesystem::path& shownAs = {});
// Reads a written workbook back: every part of it there, whole and true to its check sum.
// SpreadsheetError naming the first damaged part.
void CheckWorkbookFile(const Workbook& workbook, const std::filesystem::path& file,
                       const std::filesystem::path& shownAs = {});
// A text as the workbook file holds it: valid UTF-8, without the control characters that XML
// cannot hold (tab and line end stay); a byte that starts no valid sequence becomes U+FFFD.
std::string WorkbookText(std::string_view text);
// A cell text as the file stores it (WorkbookText with the spreadsheet's escapes); a cell holds
// at most kMaxCellTextChars characters of it.
std::string StoredCellText(std::string_view text);

// A name for a new file in the folder: "<title>.xlsx", else "<title> (2).xlsx" and up.
inline constexpr const char* kWorkbookExtension = ".xlsx";
std::filesystem::path FreeWorkbookName(const std::filesystem::path& folder, const std::string& title);

// What became of a workbook handed over: the file written, and whether the desktop took it to
// open.
struct WorkbookHandOver {
  std::filesystem::path File;
  bool Opened = false;
  std::string Error;  // why it was not opened
};

}  // namespace plz::ui
