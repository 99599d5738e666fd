#pragma once

namespace plz::scenario {

// Which step of every save fails from now on.
enum class SaveFault { None, Write, Sync, Rename };
void SetSaveFault(SaveFault fault);

}  // namespace plz::scenario
