#pragma once
#include <map>
#include <memory>
#include <string>

#include "Scenario.h"
#include "results/ResultBook.h"
#include "shell/Application.h"

namespace plz::scenario {

// A small program that the sample scenarios drive until the real start-up of the program takes
// its place: a welcome window that waits 3 seconds (a click ends the wait), a main window with
// menus, toolbar and status bar, an input window and a modal options dialog.
class SampleProgram : public Program {
 public:
  void Build(const std::filesystem::path& startFolder) override;
  void StartUp() override;
  void Stop() override;
  ui::Ui& TheUi() override { return app_->Ui(); }
  ui::HeadlessBackend& Backend() override { return *app_->Headless(); }
  std::optional<std::string> ReadRecord(std::string_view name) override;

 private:
  results::ResultBook book_;
  std::unique_ptr<shell::Application> app_;
  std::map<std::string, std::string, std::less<>> records_;
};

}  // namespace plz::scenario
