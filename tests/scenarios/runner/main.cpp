#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "SampleProgram.h"
#include "SaveFaults.h"
#include "ui/Text.h"

// run_scenario [--sample] [--set NAME=VALUE ...] FILE: runs one scenario against the program
// (with --sample, against the small sample windows of the runner's own tests), each ${NAME} of
// the file replaced by its value first; exit code 0 when it passes.
int main(int argc, char** argv) {
  bool sample = false;
  std::map<std::string, std::string> values;
  int k = 1;
  for (; k < argc - 1; ++k) {
    const std::string arg = argv[k];
    if (arg == "--sample") {
      sample = true;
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
  if (k != argc - 1) {
    std::fprintf(stderr, "usage: run_scenario [--sample] [--set NAME=VALUE ...] FILE.scn\n");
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
    plz::scenario::PlenzoProgram program;
    plz::scenario::Runner runner(program, file.filename().string(), script);
    plz::scenario::AddPlenzoCommands(runner);
    // savefault write|sync|rename|off: every later save fails at that step (or none does).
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
    r = runner.Run();
  }
  if (!r.Passed) {
    std::fprintf(stderr, "%s\n", r.Message.c_str());
    return 1;
  }
  std::printf("passed\n");
  return 0;
}
