#pragma once
#include <memory>

#include "Scenario.h"
#include "app/Program.h"

namespace plz::scenario {

// The real program with its start-up, on the headless backend.
class PlenzoProgram : public Program {
 public:
  void Build(const std::filesystem::path& startFolder) override;
  void StartUp() override;
  void Stop() override;
  ui::Ui& TheUi() override { return program_->App().Ui(); }
  ui::HeadlessBackend& Backend() override { return *program_->App().Headless(); }
  // "StoWarn.<name or number>", "Screen.MousePointer", "Program.Ended", "RunState.Unlocked".
  std::optional<std::string> ReadRecord(std::string_view name) override;

 private:
  std::unique_ptr<app::Program> program_;
};

// The actions the program's scenarios add to the language:
//   folder "ProjPlz" exists | missing    a folder of the start folder
void AddPlenzoCommands(Runner& runner);

}  // namespace plz::scenario
