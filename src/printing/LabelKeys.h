#pragma once
#include <string>
#include <string_view>

namespace plz::printing {

// The C++ header of the label keys of a print-language source: a namespace per section (the
// head's is `head`, a marker's is its words in lower case joined by "_", with its marker as
// kMarker) and a LabelKey per line, named by the words of its role (the text after "##"), each
// capitalised and joined. A line whose role ends in "read, not printed" gets no key. FileError
// (with the source line's number) for a line without a role, a name already given in its
// section, a section opened twice or a role without a letter or digit.
std::string LabelKeysHeader(std::string_view utf8);

// The key's name of a role: its words of letters and digits (an apostrophe parts no words), each
// capitalised, joined; "L" before a leading digit. Empty when the role has no letter or digit.
std::string LabelKeyName(std::string_view role);

}  // namespace plz::printing
