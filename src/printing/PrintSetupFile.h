#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "PrntConf.txt": the print settings from one run to the next, 25 lines of fixed-width fields.
namespace plz::printing {

inline constexpr const char* kPrintSetupFileName = "PrntConf.txt";
inline constexpr int kPrintSetupLines = 25;

// The width of a line's field: 40 for lines 1 to 21 but 7, 170 for lines 22 to 25, 0 for line 7.
std::size_t PrintSetupFieldWidth(int line);

// The 25 lines in the order of the file (line 1 first); line 7 is the paper option's index.
std::string FormatPrintSetupFile(const std::vector<std::string>& lines);

// What a reading gives: the lines present (each cut to its field's width), at most 25, and
// whether line 2 says the later lines apply.
struct PrintSetupRead {
  std::vector<std::string> Lines;
  bool Applies = false;
};
PrintSetupRead ParsePrintSetupFile(std::string_view bytes);
// Nothing when the file is missing or unreadable.
std::optional<PrintSetupRead> ReadPrintSetupFile(const std::filesystem::path& file);

// The number at the start of a text, blanks before it ignored; 0 when there is none.
double LeadingValue(std::string_view text);

}  // namespace plz::printing
