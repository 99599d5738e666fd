/*
 * Reads the head of a saved results file line by line, then looks for the "DESIGN_RESULT" line and
 * takes the kind from the line after it. A file that ends early returns what was filled so far,
 * with HeaderRead and SectionFound telling how far it got.
 */
#include "core/SavedResults.h"

#include <cmath>
#include <exception>

#include "core/Text.h"
#include "core/TextFile.h"

namespace plz::core {

namespace {

std::string Cut(const std::string& line) { return line.substr(0, std::min(line.size(), kSavedResultsLineWidth)); }

SavedResultsHeader Read(TextFileReader& in, const NumberSeparators& seps) {
  SavedResultsHeader header;
  if (in.AtEnd()) return header;
  header.ProcessDescription = in.ReadLine();
  if (in.AtEnd()) return header;
  header.NameRef = in.ReadLine();
  std::string buffer;
  for (int line = 3; line <= 6; ++line) {
    if (in.AtEnd()) return header;
    buffer = Cut(in.ReadLine());
  }
  const double type = std::round(ParseNumber(buffer, seps));
  // NaN fails both comparisons and gives 0, like a number outside 16 bits.
  header.DesignType = type >= -32768 && type <= 32767 ? static_cast<std::int16_t>(type) : std::int16_t{0};
  header.HeaderRead = true;
  for (int line = 6; line < kMaxProjectLines; ++line) {
    if (TrimText(buffer) == "DESIGN_RESULT") {
      if (in.AtEnd()) return header;
      header.Kind = TrimText(Cut(in.ReadLine()));
      header.SectionFound = true;
      return header;
    }
    if (in.AtEnd()) return header;
    buffer = Cut(in.ReadLine());
  }
  return header;
}

}  // namespace

SavedResultsHeader ReadSavedResultsHeader(const std::filesystem::path& file, const NumberSeparators& seps) {
  try {
    TextFileReader in(file);
    return Read(in, seps);
  } catch (const std::exception&) {
    return {};
  }
}

SavedResultsHeader ReadSavedResultsHeaderFromBytes(std::string bytes, const NumberSeparators& seps) {
  TextFileReader in = TextFileReader::FromBytes(std::move(bytes));
  return Read(in, seps);
}

}  // namespace plz::core
