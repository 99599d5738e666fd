#pragma once
#include <string_view>

namespace plz::printing {

// One line of a print-language file by its place: the section's marker ("" for the head, read
// from the file's first line) and the line's number after it, from 1. The keys of the shipped
// lines are generated from the language file's source (printing/PrintLabels.h).
struct LabelKey {
  std::string_view Section;
  int Line = 0;
};

}  // namespace plz::printing
