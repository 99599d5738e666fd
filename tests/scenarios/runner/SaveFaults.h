#pragma once

namespace plz::scenario {

// Which step of every save fails from now on.
enum class SaveFault { None, Write, Sync, Rename };
void SetSaveFault(SaveFault fault);
// Every fsync succeeds at once, writing nothing to the disk (runs that compare files only).
void SkipSyncs(bool skip);

}  // namespace plz::scenario
