#pragma once
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Scenario.h"
#include "app/Program.h"
#include "core/Dates.h"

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
  //   "StoRegVa.<number>", "RunState.CalcRunning", ..., "Step.<call point>" (calls counted).
  std::optional<std::string> ReadRecord(std::string_view name) override;

  app::Program& Plenzo() { return *program_; }
  // The backend of the next start; unset, the plain headless one.
  std::function<std::unique_ptr<ui::HeadlessBackend>()> MakeBackend;
  // The working stores of the next start: held in memory as in the program, or on their files.
  core::StoreMode Stores = core::StoreMode::Held;
  // Called with the start folder each time the program has ended and written its files.
  std::function<void(const std::filesystem::path&)> Stopped;
  // Called just before the program ends, while it still runs.
  std::function<void(app::Program&)> Stopping;
  // A call point of the calculation counted (its own work still runs), or made to fail.
  bool WatchStep(const std::string& name);
  // The call point raises the error, each time or (once) at its next call only.
  bool FailStep(const std::string& name, const std::string& error, bool once = false);

 private:
  std::unique_ptr<app::Program> program_;
  std::filesystem::path folder_;
  // The day the play began: a print compared with a later one shows the same date, also after
  // midnight.
  core::Date today_ = core::LocalDateTime(std::time(nullptr)).date;
  std::map<std::string, int> stepCalls_;
};

// The actions the program's scenarios add to the language:
//   folder "ProjPlz" exists | missing    a folder of the start folder
//   command Mnu_popup_StartCalcSame      runs a main-window command no shown control reaches
//   watch step DesignSacColumn           counts the calls of a call point (Step.<name>)
//   fail step DesignSacColumn "text"     the call point raises a calculation error (once: its next call)
//   mark project [but FeedWater ...]     a mark in the design state and stores; mark nowhere:
//                                        it shows in no window, printed text or saved file
void AddPlenzoCommands(Runner& runner);

}  // namespace plz::scenario
