#include <cmath>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/DataSources.h"
#include "support/XlsxReader.h"
#include "ui/Spreadsheet.h"

namespace {

using namespace plz;

// The number a cell shows, whole or not.
bool SameNumber(const ui::CellValue& got, double want) {
  if (const auto* d = std::get_if<double>(&got)) return std::memcmp(d, &want, sizeof want) == 0 || *d == want;
  if (const auto* i = std::get_if<std::int64_t>(&got)) return static_cast<double>(*i) == want;
  return false;
}

// The workbook file read back holds every sheet, cell, value and format of the template.
void CheckWritten(const ui::Workbook& book) {
  const std::filesystem::path file = fuzz::ScratchFolder() / "Fuzz.xlsx";
  ui::WriteWorkbookFile(book, file);
  const test::XlsxWorkbook back = test::ReadXlsxFile(file);
  if (back.Book.SheetCount() != book.SheetCount()) __builtin_trap();
  for (int s = 1; s <= book.SheetCount(); ++s) {
    const ui::Worksheet& want = book.Sheet(s);
    const ui::Worksheet& got = back.Book.Sheet(s);
    if (got.Name() != ui::WorkbookText(want.Name())) __builtin_trap();
    for (const auto& [address, cell] : want.Cells()) {
      const auto it = got.Cells().find(address);
      // An empty text is an empty cell there.
      const auto* text = std::get_if<std::string>(&cell.Value);
      const std::string clean = text != nullptr ? ui::WorkbookText(*text) : std::string();
      const bool blank = std::holds_alternative<std::monostate>(cell.Value) || (text != nullptr && clean.empty());
      const bool shown = cell.Format != ui::CellFormat{} || !blank;
      if (it == got.Cells().end()) {
        if (shown) __builtin_trap();
        continue;
      }
      if (it->second.Format != cell.Format) __builtin_trap();
      if (blank) {
        if (!std::holds_alternative<std::monostate>(it->second.Value)) __builtin_trap();
      } else if (text != nullptr) {
        const auto* read = std::get_if<std::string>(&it->second.Value);
        if (read == nullptr || *read != clean) __builtin_trap();
      } else if (const auto* number = std::get_if<double>(&cell.Value)) {
        if (!SameNumber(it->second.Value, *number)) __builtin_trap();
      }
    }
    for (const auto& [address, cell] : got.Cells()) {
      if (want.Cells().count(address) == 0) __builtin_trap();
    }
    if (back.WidthChars[static_cast<std::size_t>(s - 1)].size() != want.ColumnWidths().size()) __builtin_trap();
  }
}

}  // namespace

// The workbook templates of the start folder: read, then written as a workbook file, which a
// spreadsheet program must read back as the template holds it whatever the template held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  try {
    CheckWritten(ui::ParseWorkbookSource(bytes, "Fuzz"));
  } catch (const core::SourceError&) {
  }
  for (const std::string_view address : {std::string_view(bytes).substr(0, 8), std::string_view(bytes)}) {
    if (const auto a = ui::ParseCellAddress(address)) {
      if (ui::ParseCellAddress(ui::CellName(*a)) != a) __builtin_trap();
    }
  }
  return 0;
}
