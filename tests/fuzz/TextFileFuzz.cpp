#include "FuzzSupport.h"
#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/TextFile.h"

// Text files line by line, Windows-1252 both ways, and the file-name check of every line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string bytes = plz::fuzz::Bytes(data, size);
  TextFileReader reader = TextFileReader::FromBytes(bytes);
  int lines = 0;
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    (void)IsSafeFileName(line);
    (void)Utf8ToCp1252(line);
    if (++lines > static_cast<int>(size) + 1) __builtin_trap();  // each line consumes input
  }
  try {
    (void)reader.ReadLine();
    __builtin_trap();  // reading past the end must fail
  } catch (const FileError&) {
  }
  const std::string utf8 = Cp1252ToUtf8(bytes);
  if (Utf8ToCp1252(utf8) != bytes) __builtin_trap();  // every Windows-1252 text comes back
  // A name that passes the check stays a name in its folder once in Windows-1252.
  if (IsSafeFileName(bytes)) {
    const std::string stored = Utf8ToCp1252(bytes);
    if (stored.find('/') != std::string::npos || stored.find('\0') != std::string::npos || stored == ".." ||
        stored == ".") {
      __builtin_trap();
    }
  }
  return 0;
}
