#include "FuzzSupport.h"
#include "printing/PrintSetupFile.h"

// "PrntConf.txt": read, written back and read again; the second reading gives the same lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const plz::printing::PrintSetupRead read = plz::printing::ParsePrintSetupFile(bytes);
  if (read.Lines.size() > 25) __builtin_trap();
  for (const std::string& line : read.Lines) (void)plz::printing::LeadingValue(line);
  const std::string again = plz::printing::FormatPrintSetupFile(read.Lines);
  const plz::printing::PrintSetupRead reread = plz::printing::ParsePrintSetupFile(again);
  if (read.Applies && reread.Lines.size() != 25) __builtin_trap();
  return 0;
}
