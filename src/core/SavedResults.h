#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/NumberText.h"

// The part of a project file that "Edit results" reads before it shows the saved results: the
// header and the kind of the saved design-result section.
namespace plz::core {

struct SavedResultsHeader {
  std::string ProcessDescription;  // line 1
  std::string NameRef;             // line 2
  std::int16_t DesignType = 0;     // line 6 rounded to a whole number
  bool HeaderRead = false;         // lines 1 to 6 were there
  bool SectionFound = false;       // a "DESIGN_RESULT" line and the kind line after it were there
  std::string Kind;                // the kind line, trimmed ("DI", "DSN", ...)
};

// Lines of a project file looked at for its design-result section.
inline constexpr int kMaxProjectLines = 100000;

// Header lines 3 to 6 and the lines searched are cut to this width before they are compared.
inline constexpr std::size_t kSavedResultsLineWidth = 30;

// Reads the header and looks for the design-result section. A file that cannot be read, ends
// early or holds no section within kMaxProjectLines leaves SectionFound false.
SavedResultsHeader ReadSavedResultsHeader(const std::filesystem::path& file, const NumberSeparators& seps);
// The same on bytes already read.
SavedResultsHeader ReadSavedResultsHeaderFromBytes(std::string bytes, const NumberSeparators& seps);

}  // namespace plz::core
