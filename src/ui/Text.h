#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plz::ui::text {

bool EqualNoCase(std::string_view a, std::string_view b);
std::string Lower(std::string_view s);
// "List(2)" gives {"List", "2"}; "Caption" gives {"Caption", nullopt}.
std::pair<std::string, std::optional<std::string>> SplitArgument(std::string_view name);
int ToInt(std::string_view s);  // error 13 "Type mismatch" when it is no integer
// UTF-8 code points of a text, and back.
std::vector<int> CodePoints(std::string_view s);
std::string FromCodePoint(int cp);
// The access key of a caption ("&" before a character other than "&"), in lower case; 0 for none.
char AccessKeyOf(std::string_view caption);
// A caption that has no access key gets one: "&" before its first letter not in `taken` (lower
// case), a word's first letter before the others. Unchanged when it has one or every letter is taken.
std::string WithAccessKey(std::string_view caption, std::string_view taken);

}  // namespace plz::ui::text
