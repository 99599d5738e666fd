/*
 * Turns the commented print-language source into the text of a C++ header. LabelKeysHeader makes
 * one pass over the label lines: a line starting with "!!" closes the open namespace and opens the
 * next, while the other lines are counted and, with one exception, given a key named from their
 * role. The first bad line throws out of the walk, so a caller gets a whole header or none.
 */
#include "printing/LabelKeys.h"

#include <set>

#include "core/FileError.h"
#include "core/Text.h"
#include "printing/LanguageSource.h"

namespace plz::printing {
namespace {

bool IsWordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The marker must be at least two characters long, which the caller's test for "!!" ensures. A run
// of other characters gives one "_", and only between words, so "!!Mixed - Bed" gives "mixed_bed".
std::string SectionName(std::string_view marker) {
  std::string name;
  bool gap = false;
  for (const char c : marker.substr(2)) {
    if (!IsWordChar(c)) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

[[noreturn]] void Fail(int number, const std::string& what) {
  throw core::FileError("line " + std::to_string(number) + ": " + what);
}

}  // namespace

std::string LabelKeyName(std::string_view role) {
  std::string name;
  bool start = true;
  for (const char c : role) {
    if (c == '\'') continue;  // "the designer's telephone" gives DesignersTelephone
    if (!IsWordChar(c)) {
      start = true;
      continue;
    }
    // A C++ name cannot begin with a digit: "185 characters" gives "L185Characters".
    if (name.empty() && c >= '0' && c <= '9') name += 'L';
    name += (start && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    start = false;
  }
  return name;
}

std::string LabelKeysHeader(std::string_view utf8) {
  std::string out =
      "// Generated at build time from the print-language source; every key names one line.\n"
      "#pragma once\n"
      "#include \"printing/LabelKey.h\"\n\n"
      "namespace plz::printing::labels {\n\nnamespace head {\n"
      "inline constexpr std::string_view kMarker = \"\";\n";
  std::string current = "head";
  // "head" is entered at the start, so a marker that comes to the same name fails as a repeat.
  std::set<std::string> sections{"head"};
  std::set<std::string> names;
  int line = 0;
  ForEachSourceLine(utf8, [&](int number, std::string_view text, std::size_t comment) {
    if (comment == std::string_view::npos) Fail(number, "a line without its role after \"##\"");
    const std::string label = core::TrimText(text.substr(0, comment));
    const std::string role = core::TrimText(text.substr(comment + 2));
    if (label.starts_with("!!")) {
      const std::string section = SectionName(label);
      if (section.empty()) Fail(number, "a marker without a name");
      if (!sections.insert(section).second) Fail(number, "the section " + label + " opens a second time");
      out += "}  // namespace " + current + "\n\nnamespace " + section + " {\n";
      out += "inline constexpr std::string_view kMarker = " + Quoted(label) + ";\n";
      current = section;
      names.clear();
      line = 0;
      return;
    }
    // Counted before the keyless line is passed over: if it were not, the keys after it would
    // point one line too early.
    ++line;
    if (EndsWith(role, "read, not printed")) return;
    const std::string name = LabelKeyName(role);
    if (name.empty()) Fail(number, "a line without its role after \"##\"");
    if (!names.insert(name).second) Fail(number, "the key " + name + " is given a second time in its section");
    out += "inline constexpr LabelKey " + name + "{kMarker, " + std::to_string(line) + "};  // " + Quoted(label) + "\n";
  });
  out += "}  // namespace " + current + "\n\n}  // namespace plz::printing::labels\n";
  return out;
}

}  // namespace plz::printing
