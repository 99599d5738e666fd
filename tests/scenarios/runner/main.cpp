#include <cstdio>

#include "SampleProgram.h"

// run_scenario FILE: runs one scenario against the program; exit code 0 when it passes.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: run_scenario FILE.scn\n");
    return 2;
  }
  plz::scenario::SampleProgram program;
  plz::scenario::Result r = plz::scenario::RunFile(program, argv[1]);
  if (!r.Passed) {
    std::fprintf(stderr, "%s\n", r.Message.c_str());
    return 1;
  }
  std::printf("passed\n");
  return 0;
}
