#include "FuzzSupport.h"
#include "core/SavedResults.h"

// The header and the design-result section of a project file, as "Edit results" reads them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = plz::fuzz::AsFile("project.plz", plz::fuzz::Bytes(data, size));
  const plz::core::SavedResultsHeader header = plz::core::ReadSavedResultsHeader(path, plz::core::SeparatorsFor('.'));
  if (header.SectionFound && !header.HeaderRead) __builtin_trap();
  if (header.Kind.size() > plz::core::kSavedResultsLineWidth) __builtin_trap();
  return 0;
}
