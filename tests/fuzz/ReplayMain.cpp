// Replays a harness's seed corpus: every file of the folders given, once each.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the harness linked with this main, one harness to a program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  int passed = 0;
  for (int a = 1; a < argc; ++a) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[a])) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      // Read whole and in binary, so the harness gets the file's exact bytes; an empty file
      // arrives as size 0.
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++passed;
    }
  }
  // Folders without a regular file make the run fail, so a corpus that was not found cannot pass.
  if (passed == 0) {
    std::fprintf(stderr, "no seed found\n");
    return 1;
  }
  std::printf("%d passed, 0 failed\n", passed);
  return 0;
}
