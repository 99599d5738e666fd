#pragma once
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The readable sources from which the shipped record files are generated at build time.
namespace plz::core {

// A source line that cannot be read, with its line number.
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(const std::string& what) : std::runtime_error(what) {}
};

// Splits a source into its data lines: blank lines and lines starting with '#' are left out.
// Each kept line comes with its 1-based line number.
struct SourceLine {
  int number;
  std::string text;
};
std::vector<SourceLine> SourceLines(std::string_view text);

// A number written with a point as decimal separator; SourceError when it is not one.
double ParseSourceNumber(std::string_view text, int line);

// Default table source: one record per line, "record value reason...". Records 1 to 114, each
// at most once; records not listed are 0.
std::vector<double> ParseDefaultTableSource(std::string_view text);

// The bytes of a default table: one little-endian 64-bit float per record.
std::string EncodeDefaultTable(std::span<const double> values);

}  // namespace plz::core
