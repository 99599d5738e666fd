/*
 * Kills a calculation part way and checks that the store files on disk are still those of the run
 * before. The scenario runs in a child process, so the parent learns the outcome only from how the
 * child ended and from the files it left under a temporary folder. The child copies its stores
 * aside just before the second calculation; the parent compares them byte by byte, then opens a
 * new application on the same folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "core/WorkingStores.h"
#include "design/DesignSteps.h"
#include "results/ResultBook.h"

namespace plz::scenario {
namespace {

namespace fs = std::filesystem;

const char* const kStoreFiles[] = {core::WorkingStores::WarnFile,           core::WorkingStores::RegenFile,
                                   core::WorkingStores::SizeFile,           core::WorkingStores::CustomFile,
                                   core::WorkingStores::MetricDefaultsFile, core::WorkingStores::UsDefaultsFile};

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The demineralisation run of the scenario, up to its first "Calculate same".
std::string FirstRun() {
  std::ifstream in(fs::path(PLZ_SCENARIO_DIR) / "calc-demin-run.scn");
  std::string text;
  // rfind at position 0 tests for a prefix; the marker line itself is left out.
  for (std::string line; std::getline(in, line) && line.rfind("# Calculate same", 0) != 0;) text += line + "\n";
  return text;
}

// A program killed in the middle of a calculation leaves the stores of the run before, each file
// whole, and the next start reads them.
TEST(StoresOnKill, AKillDuringARunLeavesTheStoresOfTheRunBefore) {
  const fs::path temp = fs::temp_directory_path() / ("plz-kill-" + std::to_string(::getpid()));
  fs::remove_all(temp);
  fs::create_directories(temp / "kept");
  // Copied into a string because setenv may invalidate the pointer getenv returned. The child
  // inherits the new TMPDIR, so its start folder is made under temp.
  const std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", temp.c_str(), 1);
  const std::string script = FirstRun() +
                             "keep stores\n"
                             "kill at DesignSbaColumn\n"
                             "command Mnu_popup_StartCalcSame\n"
                             "expect message 31 buttons YesNo\n"
                             "answer message No\n";
  // If the replaced step is never reached, the child exits with 0 or 1 and the signal check fails.
  EXPECT_EXIT(
      {
        PlenzoProgram program;
        Runner runner(program, "kill.scn", script);
        AddPlenzoCommands(runner);
        runner.AddCommand("keep", [&temp](Runner& r, const std::vector<Token>&) {
          for (const char* name : kStoreFiles) {
            if (fs::exists(r.StartFolder() / name)) fs::copy_file(r.StartFolder() / name, temp / "kept" / name);
          }
        });
        runner.AddCommand("kill", [&program](Runner&, const std::vector<Token>& args) {
          *design::FindStep(program.Plenzo().Calc().Steps(), args[1].Text) = [](design::DesignContext&) {
            // SIGKILL cannot be caught, so no destructor or exit handler gets to finish or tidy
            // the files.
            std::raise(SIGKILL);
          };
        });
        const Result r = runner.Run();
        std::fprintf(stderr, "%s\n", r.Message.c_str());
        std::exit(r.Passed ? 0 : 1);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // Done before the first ASSERT, which would return from the test and skip it.
  if (oldTmp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", oldTmp.c_str(), 1);

  fs::path folder;
  for (const auto& entry : fs::directory_iterator(temp)) {
    if (entry.path().filename().string().rfind("plz-scenario-", 0) == 0) folder = entry.path();
  }
  ASSERT_FALSE(folder.empty());
  int kept = 0;
  for (const char* name : kStoreFiles) {
    ASSERT_EQ(fs::exists(folder / name), fs::exists(temp / "kept" / name)) << name;
    if (!fs::exists(folder / name)) continue;
    ++kept;
    EXPECT_EQ(Bytes(folder / name), Bytes(temp / "kept" / name)) << name;
  }
  // Files absent on both sides are skipped above, so this keeps the test from passing with little
  // or nothing compared.
  EXPECT_GE(kept, 4);
  {
    shell::ApplicationOptions options;
    options.StartFolder = folder;
    results::ResultBook book;
    shell::Application next(options, book);
    EXPECT_EQ(next.Stores().ReadRegenValue(122), 85);
    EXPECT_EQ(next.Stores().ReadRegenValue(130), 70);
  }
  fs::remove_all(temp);
}

}  // namespace
}  // namespace plz::scenario
