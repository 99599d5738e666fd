#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "SampleProgram.h"

namespace {

namespace fs = std::filesystem;

// Every file of a start folder by its path in the folder, with its bytes.
using FolderFiles = std::map<std::string, std::string>;

FolderFiles ReadFolder(const fs::path& folder) {
  FolderFiles files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(it->path(), folder).generic_string()] = bytes.str();
  }
  return files;
}

// Runs the scenario once with the stores of `mode`; the start folder as each end of the program left it.
plz::scenario::Result Play(const std::string& name, const std::string& text, plz::core::StoreMode mode,
                           std::vector<FolderFiles>* ends) {
  plz::scenario::PlenzoProgram program;
  program.Stores = mode;
  if (ends) program.Stopped = [ends](const fs::path& folder) { ends->push_back(ReadFolder(folder)); };
  plz::scenario::Runner runner(program, name, text);
  plz::scenario::AddPlenzoCommands(runner);
  return runner.Run();
}

// The first difference between the folders the held and the file-backed stores left; empty when none.
std::string CompareEnds(const std::vector<FolderFiles>& held, const std::vector<FolderFiles>& files) {
  if (held.size() != files.size()) return "the program ended a different number of times";
  for (std::size_t end = 0; end < held.size(); ++end) {
    const std::string when = " at end " + std::to_string(end + 1) + " of the program";
    for (const auto& [path, bytes] : files[end]) {
      const auto it = held[end].find(path);
      if (it == held[end].end()) return "\"" + path + "\" is missing with the stores held in memory" + when;
      if (it->second != bytes) {
        std::size_t at = 0;
        while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
        return "\"" + path + "\" differs at byte " + std::to_string(at) + " (" + std::to_string(it->second.size()) +
               " bytes held, " + std::to_string(bytes.size()) + " on files)" + when;
      }
    }
    for (const auto& [path, bytes] : held[end]) {
      if (!files[end].contains(path)) return "\"" + path + "\" is only written with the stores held in memory" + when;
    }
  }
  return {};
}

}  // namespace

// run_scenario [--sample | --compare-stores] FILE: runs one scenario against the program (with
// --sample, against the small sample windows of the runner's own tests); with --compare-stores it
// runs twice, with the stores held in memory and on their files, and the start folders must be
// the same byte for byte after every end of the program. Exit code 0 when it passes.
int main(int argc, char** argv) {
  const std::string option = argc == 3 ? argv[1] : "";
  const bool sample = option == "--sample";
  const bool compare = option == "--compare-stores";
  if (argc != 2 && !sample && !compare) {
    std::fprintf(stderr, "usage: run_scenario [--sample | --compare-stores] FILE.scn\n");
    return 2;
  }
  const std::filesystem::path file = argv[argc - 1];
  plz::scenario::Result r;
  if (sample) {
    plz::scenario::SampleProgram program;
    r = plz::scenario::RunFile(program, file);
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read the scenario\n", file.string().c_str());
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string name = file.filename().string();
    std::vector<FolderFiles> held;
    std::vector<FolderFiles> files;
    r = Play(name, text.str(), plz::core::StoreMode::Held, compare ? &held : nullptr);
    if (r.Passed && compare) {
      const plz::scenario::Result onFiles = Play(name, text.str(), plz::core::StoreMode::Files, &files);
      if (!onFiles.Passed) {
        r = onFiles;
        r.Message = "with the stores on their files: " + r.Message;
      } else if (const std::string difference = CompareEnds(held, files); !difference.empty()) {
        r.Passed = false;
        r.Message = name + ": the stores held in memory leave other files: " + difference;
      }
    }
  }
  if (!r.Passed) {
    std::fprintf(stderr, "%s\n", r.Message.c_str());
    return 1;
  }
  std::printf("passed\n");
  return 0;
}
