#pragma once
#include <memory>

#include "Scenario.h"
#include "shell/Application.h"

namespace plz::scenario {

// The real program: the application object with its start-up, on the headless backend.
class PlenzoProgram : public Program {
 public:
  void Build(const std::filesystem::path& startFolder) override;
  void StartUp() override;
  void Stop() override;
  ui::Ui& TheUi() override { return app_->Ui(); }
  ui::HeadlessBackend& Backend() override { return *app_->Headless(); }
  // "StoWarn.<name or number>", "Screen.MousePointer", "Program.Ended", "RunState.Unlocked".
  std::optional<std::string> ReadRecord(std::string_view name) override;

 private:
  std::unique_ptr<shell::Application> app_;
};

// The actions the program's scenarios add to the language:
//   folder "ProjPlz" exists | missing    a folder of the start folder
void AddPlenzoCommands(Runner& runner);

}  // namespace plz::scenario
