#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoxSweep.h"
#include "OptionSpace.h"
#include "PlenzoProgram.h"
#include "RoadChain.h"
#include "SampleProgram.h"
#include "SaveFaults.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "ui/HeadlessBackend.h"
#include "ui/Printer.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;

// Every file of a start folder by its path in the folder, with its bytes.
using FolderFiles = std::map<std::string, std::string>;

FolderFiles ReadFolder(const fs::path& folder) {
  FolderFiles files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Read at its length in one piece: a start folder holds some megabytes of shipped files, read
    // after every end of the program. A file that cannot be read counts as empty.
    std::string bytes;
    try {
      bytes = plz::core::ReadWholeFile(it->path());
    } catch (const plz::core::FileError&) {
    }
    // The iterator's paths all begin with the folder's own: no need to resolve them on the disk.
    files[it->path().lexically_relative(folder).generic_string()] = std::move(bytes);
  }
  return files;
}

// The same with the start folder's own path, where a file names it (a design's master project),
// put as "<start folder>": two runs in two folders then leave the same bytes.
FolderFiles ReadFolderMasked(const fs::path& folder) {
  FolderFiles files = ReadFolder(folder);
  const std::string own = folder.string();
  for (auto& [path, bytes] : files) {
    for (std::size_t at = bytes.find(own); at != std::string::npos; at = bytes.find(own, at)) {
      bytes.replace(at, own.size(), "<start folder>");
    }
  }
  return files;
}

// savefault write|sync|rename|off: every later save fails at that step (or none does).
void AddSaveFaults(plz::scenario::Runner& runner) {
  runner.AddCommand("savefault", [](plz::scenario::Runner& run, const std::vector<plz::scenario::Token>& args) {
    using plz::scenario::SaveFault;
    using plz::ui::text::EqualNoCase;
    if (args.size() != 1) run.Fail("write: savefault write|sync|rename|off");
    const std::string& kind = args[0].Text;
    SaveFault f = SaveFault::None;
    if (EqualNoCase(kind, "write")) {
      f = SaveFault::Write;
    } else if (EqualNoCase(kind, "sync")) {
      f = SaveFault::Sync;
    } else if (EqualNoCase(kind, "rename")) {
      f = SaveFault::Rename;
    } else if (!EqualNoCase(kind, "off")) {
      run.Fail("write: savefault write|sync|rename|off");
    }
    plz::scenario::SetSaveFault(f);
  });
}

// Runs the scenario once with the stores of `mode`; the start folder as each end of the program left it.
plz::scenario::Result Play(const std::string& name, const std::string& text, plz::core::StoreMode mode,
                           std::vector<FolderFiles>* ends, bool sweep = false) {
  plz::scenario::PlenzoProgram program;
  program.Stores = mode;
  // PLZ_KEEP_ENDS=DIR: the project files of every end of the program copied to
  // DIR/<scenario>/<stores>/<end>/, to compare the files of two builds.
  const char* keep = std::getenv("PLZ_KEEP_ENDS");
  const fs::path kept = keep && *keep ? fs::path(keep) / (name + (sweep ? ".sweep" : "")) /
                                            (mode == plz::core::StoreMode::Held ? "held" : "files")
                                      : fs::path();
  auto ended = std::make_shared<int>(0);
  // The text items of every document printed in the run, one line each.
  if (!kept.empty()) {
    program.Stopping = [kept, ended](plz::app::Program& running) {
      const fs::path to = kept / std::to_string(*ended + 1);
      fs::create_directories(to);
      std::ofstream out(to / "printed.txt", std::ios::binary);
      for (const plz::ui::PrintedDocument& document : running.App().Headless()->PrintRecorder().Documents()) {
        out << "==== " << document.PrinterName << " " << document.Title << "\n";
        for (const plz::ui::PrintedPage& page : document.Pages) {
          out << "-- page\n";
          for (const plz::ui::PrintedItem& item : page.Items) {
            out << item.Line << " " << item.Column << " " << item.Text << "\n";
          }
        }
      }
    };
  }
  program.Stopped = [ends, kept, ended](const fs::path& folder) {
    if (ends) ends->push_back(ReadFolderMasked(folder));
    if (kept.empty()) return;
    static const std::regex project(R"(.*\.[kK][0-9]{1,2})");
    const fs::path to = kept / std::to_string(++*ended);
    for (const auto& [path, bytes] : ReadFolder(folder)) {
      if (!std::regex_match(path, project)) continue;
      fs::create_directories((to / path).parent_path());
      std::ofstream(to / path, std::ios::binary) << bytes;
    }
  };
  plz::scenario::Runner runner(program, name, text);
  plz::scenario::AddPlenzoCommands(runner);
  AddSaveFaults(runner);
  if (sweep) plz::scenario::AddBoxSweep(runner);
  plz::scenario::SetSaveFault(plz::scenario::SaveFault::None);
  const plz::scenario::Result r = runner.Run();
  plz::scenario::SetSaveFault(plz::scenario::SaveFault::None);
  return r;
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

// run_scenario [--sample | --compare-stores | --sweep] [--set NAME=VALUE ...] FILE: runs one scenario against
// the program (with --sample, against the small sample windows of the runner's own tests), each
// ${NAME} of the file replaced by its value first; with --compare-stores it runs twice, with the
// stores held in memory and on their files, and the start folders must be the same byte for byte
// after every end of the program; with --sweep the text boxes of each window are swept with
// extreme texts before the engineer goes on from it (BoxSweep.h). Exit code 0 when it passes.
// run_scenario --chain [--set NAME=VALUE ...] FILE (--then | --before) [--set NAME=VALUE ...] FILE ...
// [--chain ...]: each chain's roads played one after another in one program, each after --then
// compared with itself played first, each after --before played only (RoadChain.h).
int PlayChainArgs(int argc, char** argv) {
  std::vector<std::vector<plz::scenario::ChainRoad>> chains;
  std::map<std::string, std::string> values;
  bool compared = false;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--chain") {
      chains.emplace_back();
      compared = false;
      continue;
    }
    if (arg == "--then" || arg == "--before") {
      compared = arg == "--then";
      continue;
    }
    if (arg == "--set" && k + 1 < argc) {
      const std::string pair = argv[++k];
      const std::size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "--set takes NAME=VALUE, not %s\n", pair.c_str());
        return 2;
      }
      values[pair.substr(0, eq)] = pair.substr(eq + 1);
      continue;
    }
    const std::filesystem::path file = arg;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read the scenario\n", arg.c_str());
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    plz::scenario::ChainRoad road;
    road.Name = file.stem().string();
    if (const auto units = values.find("UNITS"); units != values.end()) road.Name += " (" + units->second + ")";
    road.Compared = compared;
    try {
      road.Text = plz::scenario::SubstituteValues(text.str(), values);
    } catch (const std::invalid_argument& e) {
      std::fprintf(stderr, "%s: %s\n", arg.c_str(), e.what());
      return 1;
    }
    chains.back().push_back(std::move(road));
    values.clear();
  }
  // Many saves one after another; what they write is compared, not how it reaches the disk.
  plz::scenario::SkipSyncs(true);
  const plz::scenario::Result r = plz::scenario::PlayChains(chains);
  if (!r.Passed) {
    std::fprintf(stderr, "%s\n", r.Message.c_str());
    return 1;
  }
  std::printf("passed\n");
  return 0;
}

// run_scenario --options pairwise|each|all|random|estimate [--given FILE] [--known FILE] [--limit N] --road NAME
// (--units SYSTEM
// [--set NAME=VALUE
// ...]) ... FILE: the road's configurations over the options of its input windows (OptionSpace.h),
// in each unit system with its values.
int PlayOptionArgs(int argc, char** argv) {
  plz::scenario::OptionRoad road;
  plz::scenario::Sampling sampling = plz::scenario::Sampling::Pairwise;
  std::vector<plz::scenario::KnownFailure> known;
  std::size_t limit = 100000;
  std::string file;
  std::string given;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    const bool hasValue = k + 1 < argc;
    if (arg == "--options" && hasValue) {
      const std::string how = argv[++k];
      if (how != "pairwise" && how != "each" && how != "all" && how != "estimate" && how != "random") {
        std::fprintf(stderr, "--options takes pairwise, each, all, random or estimate, not %s\n", how.c_str());
        return 2;
      }
      sampling = how == "all"        ? plz::scenario::Sampling::All
                 : how == "estimate" ? plz::scenario::Sampling::Estimate
                 : how == "random"   ? plz::scenario::Sampling::Random
                 : how == "each"     ? plz::scenario::Sampling::Each
                                     : plz::scenario::Sampling::Pairwise;
    } else if (arg == "--given" && hasValue) {
      given = argv[++k];
    } else if (arg == "--known" && hasValue) {
      known = plz::scenario::ReadKnownFailures(argv[++k]);
    } else if (arg == "--limit" && hasValue) {
      limit = static_cast<std::size_t>(std::stoul(argv[++k]));
    } else if (arg == "--road" && hasValue) {
      road.Name = argv[++k];
    } else if (arg == "--units" && hasValue) {
      road.Units.emplace_back(argv[++k], std::map<std::string, std::string>{});
    } else if (arg == "--set" && hasValue && !road.Units.empty()) {
      const std::string pair = argv[++k];
      const std::size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "--set takes NAME=VALUE, not %s\n", pair.c_str());
        return 2;
      }
      road.Units.back().second[pair.substr(0, eq)] = pair.substr(eq + 1);
    } else if (k == argc - 1) {
      file = arg;
    } else {
      std::fprintf(stderr, "run_scenario --options: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  std::ifstream in(file, std::ios::binary);
  if (!in || road.Units.empty() || road.Name.empty()) {
    std::fprintf(
        stderr,
        "usage: run_scenario --options pairwise|each|all|random|estimate [--given FILE] [--known FILE] [--limit N] "
        "--road NAME "
        "--units SYSTEM [--set NAME=VALUE ...] ... FILE\n");
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  road.Text = text.str();
  if (!given.empty()) road.Given = plz::scenario::ReadGivenConfigurations(given, road.Name);
  plz::scenario::SkipSyncs(true);
  std::ostringstream report;
  int rc = 1;
  try {
    rc = plz::scenario::PlayOptionSpace(road, sampling, known, limit, report);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
    return 1;
  }
  std::fputs(report.str().c_str(), stdout);
  return rc;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--chain") return PlayChainArgs(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--options") return PlayOptionArgs(argc, argv);
  bool sample = false;
  bool compare = false;
  bool sweep = false;
  std::map<std::string, std::string> values;
  int k = 1;
  for (; k < argc - 1; ++k) {
    const std::string arg = argv[k];
    if (arg == "--sample") {
      sample = true;
    } else if (arg == "--compare-stores") {
      compare = true;
    } else if (arg == "--sweep") {
      sweep = true;
    } else if (arg == "--set" && k + 1 < argc - 1) {
      const std::string pair = argv[++k];
      const std::size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "--set takes NAME=VALUE, not %s\n", pair.c_str());
        return 2;
      }
      values[pair.substr(0, eq)] = pair.substr(eq + 1);
    } else {
      break;
    }
  }
  if (k != argc - 1 || (sample && (compare || sweep))) {
    std::fprintf(stderr,
                 "usage: run_scenario [--sample | --compare-stores | --sweep] [--set NAME=VALUE ...] FILE.scn\n");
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
    std::string script;
    try {
      script = plz::scenario::SubstituteValues(text.str(), values);
    } catch (const std::invalid_argument& e) {
      std::fprintf(stderr, "%s: %s\n", file.string().c_str(), e.what());
      return 1;
    }
    const std::string name = file.filename().string();
    std::vector<FolderFiles> held;
    std::vector<FolderFiles> files;
    r = Play(name, script, plz::core::StoreMode::Held, compare ? &held : nullptr, sweep);
    if (r.Passed && compare) {
      const plz::scenario::Result onFiles = Play(name, script, plz::core::StoreMode::Files, &files);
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
