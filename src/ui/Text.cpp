/*
 * Stateless text helpers for the user interface: comparing without case, taking names and numbers
 * apart, converting between UTF-8 and code points, and giving captions an access key. CodePoints
 * and FromCodePoint undo each other for valid UTF-8.
 */
#include "ui/Text.h"

#include <cctype>
#include <charconv>

#include "ui/Types.h"

namespace plz::ui::text {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char above 0x7F may be, hence
    // the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::pair<std::string, std::optional<std::string>> SplitArgument(std::string_view name) {
  auto open = name.find('(');
  // "Box" has no argument, while "Box()" has an empty one. The split is at the first "(", so
  // "A(B(1))" gives "A" and "B(1)".
  if (open == std::string_view::npos || name.back() != ')') return {std::string(name), std::nullopt};
  return {std::string(name.substr(0, open)), std::string(name.substr(open + 1, name.size() - open - 2))};
}

int ToInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that does not fit, so the end must be reached: "12a",
  // "+5" and " 5" are refused, as is a number too large for int.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) {
    throw UiError(13, "Type mismatch: '" + std::string(s) + "' is not a whole number");
  }
  return v;
}

std::vector<int> CodePoints(std::string_view s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // More lenient than WorkbookText: a stray byte or a sequence cut off by the end counts as one
    // code point of its own value, and following bytes are not checked.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > s.size()) len = 1;
    // Keeps the payload bits of the first byte: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    int cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string FromCodePoint(int cp) {
  std::string r;
  auto u = static_cast<unsigned>(cp);
  if (u < 0x80) {
    r += static_cast<char>(u);
  } else if (u < 0x800) {
    r += static_cast<char>(0xC0 | (u >> 6));
    r += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    // 0x20AC becomes E2 82 AC.
    r += static_cast<char>(0xE0 | (u >> 12));
    r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (u >> 18));
    r += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (u & 0x3F));
  }
  return r;
}

char AccessKeyOf(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    // "Save && &Quit" thus gives 'q'.
    ++i;  // "&&" is a drawn "&"
  }
  return 0;
}

std::string WithAccessKey(std::string_view caption, std::string_view taken) {
  if (AccessKeyOf(caption) != 0) return std::string(caption);
  auto free = [&](size_t i) {
    const auto c = static_cast<unsigned char>(caption[i]);
    // `taken` must hold lower-case letters, since the lowered letter is looked up in it.
    return c < 0x80 && std::isalpha(c) && taken.find(static_cast<char>(std::tolower(c))) == std::string_view::npos;
  };
  auto startsWord = [&](size_t i) { return i == 0 || caption[i - 1] == ' '; };
  std::optional<size_t> at;
  // Word starts are preferred, then any free letter: "Save As" becomes "Save &As" when "s" is
  // taken and "Sa&ve As" when "sa" is. With none free the caption stays as it is.
  for (size_t i = 0; i < caption.size() && !at; ++i)
    if (startsWord(i) && free(i)) at = i;
  for (size_t i = 0; i < caption.size() && !at; ++i)
    if (caption[i] != '&' && free(i)) at = i;
  if (!at) return std::string(caption);
  std::string out(caption);
  out.insert(*at, 1, '&');
  return out;
}

}  // namespace plz::ui::text
