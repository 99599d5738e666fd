#pragma once
#include <string>
#include <string_view>

// Windows-1252, the single-byte text of every data file, to and from the UTF-8 of the program.
namespace plz::core {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so
// any byte string survives the round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold, and invalid UTF-8, become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');
// True when the text is well-formed UTF-8: shortest forms only, no surrogates.
bool IsValidUtf8(std::string_view text);

}  // namespace plz::core
