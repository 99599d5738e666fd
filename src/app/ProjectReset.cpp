#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "core/Files.h"
#include "core/StoreRecords.h"
#include "water/FeedSources.h"

namespace plz::app {

namespace {
// The regeneration results, then the design parameters of the unit designs.
constexpr std::size_t kRegenRecords = 155;
}  // namespace

void Program::WireProjectReset() {
  app_.Project().Hooks().ForgetProject = [this] { ForgetProject(); };
}

// A project starts from nothing: every record a project writes goes back to what a program
// just started holds, each record as a whole, so that a field added later is reset too.
//
// Kept on purpose, as the engineer's own across projects: the settings (start and project
// folders, decimal separator), the unit system and its factors, the currency, the program's
// version and the price coefficient read at start-up, the "Unlock controls" option, the designer and the printer set-up
// (with the outlet-quality and waste-water print options of the warning store), the default-water library and a
// default water being created or changed, the e-mail introduction and the messages hidden by
// the engineer (warning records 116 on). The flags of a command running now (busy, running,
// programme unload, the window active last) stay with that command.
void Program::ForgetProject() {
  core::DesignState& state = app_.State();
  core::WorkingStores& stores = app_.Stores();
  app_.Services().Road().ForgetWalked();

  // The sources of a mixed feed end with their project.
  const int sources = stores.ReadWarnFlag(core::StoWarn::SourceCount);
  for (int k = 1; k <= sources + 1 && k <= 99; ++k) {
    std::error_code ec;
    if (const auto file = core::FindFileNoCase(stores.StartFolder(), water::SourceFileName(k)))
      std::filesystem::remove(*file, ec);
  }

  core::DesignState fresh;
  const core::RunState& run = state.RunState;
  fresh.RunState.StartFolder = run.StartFolder;
  fresh.RunState.ProjectsFolder = run.ProjectsFolder;
  fresh.RunState.Version = run.Version;
  fresh.RunState.DecimalSeparator = run.DecimalSeparator;
  fresh.RunState.PriceCoefficient = run.PriceCoefficient;
  fresh.RunState.BusyMode = run.BusyMode;
  fresh.RunState.ActiveForm = run.ActiveForm;
  fresh.RunState.ProgramUnload = run.ProgramUnload;
  fresh.RunState.CalcRunning = run.CalcRunning;
  fresh.RunState.Unlocked = run.Unlocked;
  fresh.UnitSystem = state.UnitSystem;
  fresh.CurrencyState = state.CurrencyState;
  state = std::move(fresh);

  // The unit designs and their existing-plant twins; an optimisation log still open is saved.
  design::DesignRecords& records = app_.Records();
  records.OptimisationLog.Close();
  auto blank = std::make_unique<design::DesignRecords>();
  records = std::move(*blank);

  // Records 1 to n of each working store a project writes.
  stores.WriteRegenValues(1, std::vector<double>(kRegenRecords, 0.0));
  stores.ClearSizeValues();
  stores.ClearCustomValues();
  for (std::int16_t flag = 1; flag <= core::StoWarn::CondensateToDi; ++flag) {
    if (flag == core::StoWarn::PrintOutletQuality || flag == core::StoWarn::PrintWasteComposition ||
        flag == core::StoWarn::MailIntroPending)
      continue;
    stores.WriteWarnFlag(flag, 0);
  }

  calc_.ForgetProject();
  // The water area's state of the project (the saved results shown) goes; a default water being
  // created or changed is the library's. The water chosen in the list is the project's: the next
  // project's list knows no earlier choice.
  water::MainWaterState& main = water_.Main();
  water::MainWaterState freshMain;
  if (main.ChanGeDeFault == core::FlagTrue) freshMain.FileDefaultName = main.FileDefaultName;
  freshMain.DeFaultStep = main.DeFaultStep;
  freshMain.ModifiedDefaultFile = main.ModifiedDefaultFile;
  freshMain.ChanGeDeFault = main.ChanGeDeFault;
  main = std::move(freshMain);
  // The report title and train codes of the last report printed.
  if (!printing_.Busy()) printing_.Job() = printing::PrintJob{};
}

}  // namespace plz::app
