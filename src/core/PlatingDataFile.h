#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"

// The electro-plating species and ion tables "EPlating.txt": text, one field a line, CRLF; six
// sections under their titles (padded with blanks to 25 characters) and a last line "ENDFILE".
// Molecular weights are stored as whole thousandths.
namespace plz::core {

namespace plating {
inline constexpr int AlkalineSpecies = 0;
inline constexpr int AcidSpecies = 1;
inline constexpr int AcidCations = 2;
inline constexpr int AcidAnions = 3;
inline constexpr int CyanideCations = 4;
inline constexpr int CyanideAnions = 5;
inline constexpr int TableCount = 6;
inline constexpr std::size_t FieldWidth = 25;
}  // namespace plating

inline constexpr const char* PlatingDataFileName = "EPlating.txt";

// One table: its rows of fields as shown (a species row has 7 fields, a cation row 3, an anion
// row 4); the molecular weight is field 1 of a species and field 2 of an ion.
struct PlatingTable {
  std::vector<std::vector<std::string>> Rows;
  bool operator==(const PlatingTable&) const = default;
};
using PlatingTables = std::array<PlatingTable, plating::TableCount>;

// Fields per row, the weight's field and the section title of table t.
int PlatingFieldCount(int table);
int PlatingWeightField(int table);
std::string_view PlatingTitle(int table);
// A text that the reader would take for a section title or the end line.
bool IsPlatingTitle(std::string_view text);

// The tables the window starts from when no file can be read.
PlatingTables BuiltInPlatingTables();

struct PlatingReadResult {
  PlatingTables Tables;
  std::array<bool, plating::TableCount> Reached{};  // tables the reading got to (and replaced)
  bool Complete = false;                            // "ENDFILE" was reached
};
// Reads the tables over `start`: a table the reading reaches is replaced by what the file holds
// (an unfinished last row dropped), the others keep their rows. Weights come back shown with the
// decimals they need in the given separators.
PlatingReadResult DecodePlatingFile(std::string_view text, const PlatingTables& start, const NumberSeparators& seps);
// The file text; weights are read with the given separators.
std::string EncodePlatingFile(const PlatingTables& tables, const NumberSeparators& seps);

// The readable source of the shipped file: "[title]" lines open the sections, each row is its
// fields separated by "|", '#' starts a comment. SourceError on a malformed line.
PlatingTables ParsePlatingSource(std::string_view text);

}  // namespace plz::core
