#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "SampleProgram.h"
#include "SaveFaults.h"
#include "ui/Text.h"

// run_scenario [--sample] FILE: runs one scenario against the program (with --sample, against the
// small sample windows of the runner's own tests); exit code 0 when it passes.
int main(int argc, char** argv) {
  const bool sample = argc == 3 && std::string(argv[1]) == "--sample";
  if (argc != 2 && !sample) {
    std::fprintf(stderr, "usage: run_scenario [--sample] FILE.scn\n");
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
    plz::scenario::PlenzoProgram program;
    plz::scenario::Runner runner(program, file.filename().string(), text.str());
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
