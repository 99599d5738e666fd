#include "FuzzSupport.h"
#include "core/FileError.h"
#include "export/SheetExport.h"

// A feed-water source file as the sources workbook reads it: 33 lines, each cut and trimmed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz;
  const auto path = fuzz::AsFile("Source1.txt", fuzz::Bytes(data, size));
  try {
    for (const std::string& line : exports::ReadSourceSheetLines(path)) {
      if (line.size() > 40) __builtin_trap();  // ten characters of at most four bytes
    }
  } catch (const core::FileError&) {
  }
  return 0;
}
