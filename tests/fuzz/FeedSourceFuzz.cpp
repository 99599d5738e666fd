#include "FuzzSupport.h"
#include "core/NumberText.h"
#include "water/FeedSources.h"

// The source files of a mixed feed: the input is split into two sources at its first NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz;
  const std::string bytes = fuzz::Bytes(data, size);
  const std::size_t cut = bytes.find('\0');
  const std::filesystem::path folder = fuzz::ScratchFolder() / "sources";
  std::filesystem::create_directories(folder);
  fuzz::AsFile("sources/" + water::SourceFileName(1), bytes.substr(0, cut));
  fuzz::AsFile("sources/" + water::SourceFileName(2), cut == std::string::npos ? bytes : bytes.substr(cut + 1));
  for (const bool meq : {true, false}) {
    (void)water::MixSourceFiles(folder, 2, {false, size % 2 == 1}, meq, core::SeparatorsFor('.'));
  }
  return 0;
}
