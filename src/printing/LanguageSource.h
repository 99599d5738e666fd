#pragma once
#include <string>
#include <string_view>

namespace plz::printing {

// Walks the source's label lines: every line but those that begin with "#", without its CR.
// Calls f(number, label, comment) with the 1-based source line number, the text before "##"
// and the position of "##" in the line (npos when there is none).
template <class F>
void ForEachSourceLine(std::string_view utf8, F&& f) {
  int number = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t end = utf8.find('\n', pos);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '#') continue;
    f(number, line, line.find("##"));
  }
}

// The shipped print-language file from its commented source: every source line but those that
// begin with "#" gives one line, the text before "##" without its trailing blanks; the lines end
// in CR LF and are Windows-1252. FileError for a label longer than 55 characters or a character
// Windows-1252 cannot hold (with the source line's number).
std::string EncodeLanguageSource(std::string_view utf8);

}  // namespace plz::printing
