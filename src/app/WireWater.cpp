#include "app/Program.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::app {

// The water windows: the feed water, the default waters and the treated-water requirements.
void Program::WireWater() {
  shell::Shell& shell = app_.Shell();
  // The toolbar button "FeedWater" runs this too.
  shell.SetCommand(shell::command::mnu_FeedWater, [this] { water_.ShowFeedWaterSummary(); });
  // The "Default water analysis" menu.
  shell.SetCommand(shell::menu::Mnu_EditDefoWaTer, [this] { water_.ViewDefaultWaters(); });
  shell.SetCommand(shell::menu::Mnu_CreateDefoWaTer, [this] { water_.CreateDefaultWater(); });
  shell.SetCommand(shell::menu::Mnu_ChanGeDefoWaTer, [this] { water_.ModifyDefaultWater(); });
  shell.SetCommand(shell::menu::mnu_DeLDefoWaTer, [this] { water_.DeleteDefaultWater(); });
  shell.SetCommand(shell::menu::mnu_DownDefoWater, [this] { water_.DownloadTypicalAnalyses(); });
  shell::Project& project = app_.Project();
  project.Hooks().ForgetSavedResults = [this] { water_.Main().FullReSultOk = core::FlagFalse; };
  // The feed-water window shows the windows after it by name; the treated-water window's hooks
  // are joined with the input steps they read and lead to (WireInputSteps).
}

}  // namespace plz::app
