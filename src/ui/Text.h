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

}  // namespace plz::ui::text
