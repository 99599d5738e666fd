/*
 * Each function returns a new string and leaves its input untouched. Only TrimText counts tabs as
 * blanks.
 */
#include "core/Text.h"

#include <cctype>

namespace plz::core {

// For a text of blanks alone, first runs up to last and the result is empty.
std::string TrimText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string UpperText(std::string_view text) {
  std::string out(text);
  // Without the cast to unsigned char, a byte above 127 could reach toupper as a negative number,
  // which is undefined.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string LowerText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace plz::core
