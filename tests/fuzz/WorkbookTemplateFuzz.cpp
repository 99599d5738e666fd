#include <string>

#include "FuzzSupport.h"
#include "core/DataSources.h"
#include "ui/Spreadsheet.h"

// The workbook templates of the start folder: read, then written as a flat OpenDocument
// spreadsheet, which must stay well-formed text whatever the template held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz;
  const std::string bytes = fuzz::Bytes(data, size);
  try {
    const ui::Workbook book = ui::ParseWorkbookSource(bytes, "Fuzz");
    const std::string xml = ui::FlatOdsText(book);
    // Every text is escaped: no control character other than the line ends of the writer.
    for (const char c : xml) {
      if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') __builtin_trap();
    }
  } catch (const core::SourceError&) {
  }
  for (const std::string_view address : {std::string_view(bytes).substr(0, 8), std::string_view(bytes)}) {
    if (const auto a = ui::ParseCellAddress(address)) {
      if (ui::ParseCellAddress(ui::CellName(*a)) != a) __builtin_trap();
    }
  }
  return 0;
}
