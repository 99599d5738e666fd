/*
 * Converts the label lines to the Windows-1252 bytes of the print-language file, stopping at the
 * first line that does not fit.
 */
#include "printing/LanguageSource.h"

#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Text.h"

namespace plz::printing {

std::string EncodeLanguageSource(std::string_view utf8) {
  std::string out;
  ForEachSourceLine(utf8, [&](int number, std::string_view line, std::size_t comment) {
    const std::string label = core::TrimRight(line.substr(0, comment));
    const std::string bytes = core::Utf8ToCp1252(label, '\x01');
    if (bytes.find('\x01') != std::string::npos || !core::IsValidUtf8(label)) {
      throw core::FileError("line " + std::to_string(number) + ": a character Windows-1252 does not have");
    }
    // Measured after conversion, so "°" counts as one byte, not the two it has in UTF-8.
    if (bytes.size() > 55) throw core::FileError("line " + std::to_string(number) + ": longer than 55 characters");
    out += bytes;
    out += "\r\n";
  });
  return out;
}

}  // namespace plz::printing
