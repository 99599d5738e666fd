#pragma once
#include <string>
#include <string_view>

namespace plz::water {

// The text without blanks (and tabs) at either end.
std::string TrimText(std::string_view text);
// The text in capitals (ASCII letters).
std::string UpperText(std::string_view text);

}  // namespace plz::water
