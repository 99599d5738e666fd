#pragma once
#include <cstddef>
#include <string>

namespace plz::printing {

// The last `count` characters of a UTF-8 text (all of it when it is shorter): the degree sign is
// one character, not two bytes.
inline std::string LastChars(const std::string& text, std::size_t count) {
  std::size_t start = text.size();
  for (std::size_t n = 0; n < count && start > 0;) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++n;
  }
  return text.substr(start);
}

}  // namespace plz::printing
