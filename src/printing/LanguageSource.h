#pragma once
#include <string>
#include <string_view>

namespace plz::printing {

// The shipped print-language file from its commented source: every source line but those that
// begin with "#" gives one line, the text before "##" without its trailing blanks; the lines end
// in CR LF and are Windows-1252. FileError for a label longer than 55 characters or a character
// Windows-1252 cannot hold (with the source line's number).
std::string EncodeLanguageSource(std::string_view utf8);

}  // namespace plz::printing
