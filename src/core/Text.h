#pragma once
#include <string>
#include <string_view>

namespace plz::core {

// The text without blanks (and tabs) at either end.
std::string TrimText(std::string_view text);
// The text without blanks at its end, and without any blank at all.
std::string TrimRight(std::string_view text);
std::string WithoutBlanks(std::string_view text);
// The text in capitals, and in small letters (ASCII letters).
std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);

}  // namespace plz::core
