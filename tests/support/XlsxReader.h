#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Spreadsheet.h"

// Reads a written .xlsx workbook back the way a spreadsheet program does: the zip archive
// unpacked, the workbook, styles, shared strings and sheet XML parsed. Only what the program
// writes is understood; anything else is reported as a damaged workbook.
namespace plz::test {

class XlsxError : public std::runtime_error {
 public:
  explicit XlsxError(const std::string& what) : std::runtime_error(what) {}
};

// The members of a zip archive by name, inflated and checked against their CRC.
std::map<std::string, std::string> ReadZipMembers(const std::string& archive);

struct XlsxWorkbook {
  // Sheets, values and formats as a spreadsheet program shows them: a number written without a
  // fraction or exponent reads as a whole number; bold and fixed decimals as the cell's format.
  ui::Workbook Book;
  // Per sheet (from 0), the column widths in characters by column (from 1).
  std::vector<std::map<int, double>> WidthChars;
  std::map<std::string, std::string> Members;
};

XlsxWorkbook ReadXlsxBytes(const std::string& archive);
XlsxWorkbook ReadXlsxFile(const std::filesystem::path& file);

}  // namespace plz::test
