#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "core/SkipLog.h"
#include "core/WorkingStores.h"

// The input windows as seen by the working snapshot "StorData.txt" and by GatherDesignInputs.
// Each input window registers one section; the frame writes the sections in their order under
// their keyword lines, restores one section on request and gathers the inputs into the design
// state.
namespace plz::core {

namespace Section {
inline constexpr std::int16_t Reference = 1;
inline constexpr std::int16_t FeedWater = 2;
inline constexpr std::int16_t CondAnal = 3;
inline constexpr std::int16_t EPlating = 4;
inline constexpr std::int16_t Layout = 5;
inline constexpr std::int16_t PlantParam = 6;
inline constexpr std::int16_t WaterQual = 7;
inline constexpr std::int16_t RegParam = 8;
inline constexpr std::int16_t Resin = 9;
inline constexpr std::int16_t Polish = 10;
inline constexpr std::int16_t DataRvp = 11;
inline constexpr std::int16_t Count = 11;
}  // namespace Section

// The keyword line of a section 1 to 11; empty for any other number.
std::string_view SectionKeyword(std::int16_t section);

// Collects the lines of one section, after its keyword line.
class SnapshotWriter {
 public:
  void Line(std::string_view text) { lines_.emplace_back(text); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The lines that follow a section's keyword line. Each comes through a 40-character field:
// cut to 40 characters, then trimmed. No value once the file ends (or when the section or
// the file is missing), so that the step that wanted the line is skipped.
class SnapshotReader {
 public:
  static constexpr std::size_t FieldWidth = 40;
  explicit SnapshotReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> Next();
  bool AtEnd() const { return next_ >= lines_.size(); }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// What GatherDesignInputs gathers.
enum class GatherMode : std::int16_t {
  AllWindows = 1,       // every window: the inputs of a calculation
  ExistingVessels = 2,  // the vessel data of an existing plant into the vessel-size store
  StandardVessels = 3,  // no window: the standard-vessel selection runs
};

// What an input window contributes to the snapshot and to the gathering of inputs.
class InputSection {
 public:
  virtual ~InputSection() = default;
  // Whether the section is written now (the polishing section only for some layouts).
  virtual bool SnapshotWanted() { return true; }
  // Whether the window holds the inputs now; one unloaded since the last snapshot does not, and
  // keeps its lines of that snapshot.
  virtual bool HoldsInputs() { return true; }
  // The window's controls as lines.
  virtual void WriteSnapshot(SnapshotWriter& out) = 0;
  // Loads the window when it is not loaded and sets its controls from the lines.
  virtual void RestoreSnapshot(SnapshotReader& in) = 0;
  // Copies the window into the design state, as far as the mode asks of it.
  virtual void GatherInputs(GatherMode /*mode*/) {}
};

class InputSections {
 public:
  static constexpr const char* SnapshotFileName = "StorData.txt";

  InputSections(std::filesystem::path startFolder, DesignState& state, WorkingStores& stores);

  // One window per section; registering again replaces it. The window must outlive its
  // registration.
  void Register(std::int16_t section, InputSection& window);
  void Unregister(std::int16_t section);
  // The standard-vessel selection run by GatherDesignInputs(GatherMode::StandardVessels).
  void SetVesselSelection(std::function<void()> selectStandardVessels);
  // Where the failures of windows that are skipped are recorded (the application's log);
  // without one the sections keep their own.
  void SetSkipLog(SkipLog& skips) { skips_ = &skips; }
  // Told the reason when GatherDesignInputs cannot write the snapshot file.
  void SetSnapshotFailureHandler(std::function<void(const std::string&)> handler) {
    onSnapshotFailure_ = std::move(handler);
  }

  // Writes "StorData.txt": every registered section that wants to be written, in section
  // order, each its keyword line and its lines. A section whose writer fails is left out;
  // a file that cannot be saved leaves the old one. A window that holds no inputs (unloaded)
  // writes the lines it had in the snapshot held, when there is one. The lines are also held in memory, file
  // or no file: they are the inputs of the calculation that follows. False, with the reason in
  // SnapshotFailure(), when the file could not be saved.
  bool WriteWorkingSnapshot();
  // Writes the snapshot again with one section taken from its window as it stands and every
  // other as the held snapshot has it (as WriteWorkingSnapshot without one); false as there.
  bool RewriteSection(std::int16_t section);
  const std::string& SnapshotFailure() const { return snapshotFailure_; }

  // The snapshot this program wrote last, as held in memory; none before the first one and
  // after ForgetHeldSnapshot. Another copy of the program may replace the file, never these.
  bool HoldsSnapshot() const { return held_.has_value(); }
  SnapshotReader HeldSection(std::int16_t section) const;
  // Restores the window of one section from the held snapshot; without one the window is
  // loaded and keeps what it shows.
  void RestoreHeldSection(std::int16_t section);
  // A new project: the held snapshot and the file belong to the one before. The file is read
  // again once this program has written the next one.
  void ForgetHeldSnapshot() {
    held_.reset();
    fileForgotten_ = true;
  }

  // Restores the window of one section from the snapshot: the one held in memory, else the
  // file. Nothing is reported: a missing file or section gives the window no lines.
  void RestoreFormSection(std::int16_t section);
  // The lines of one section of the snapshot, without touching its window; none when the file
  // or the section is missing. After ForgetHeldSnapshot, until a new file is written, the lines
  // held in memory (none when nothing is held), never the file of the project before.
  SnapshotReader ReadSection(std::int16_t section) const;

  // Copies the input windows into the design state. First, while RunState.SnapshotSaved is
  // false, writes the snapshot and sets it (a file that cannot be written is told to the
  // handler of SetSnapshotFailureHandler); then recomputes the unit factors. AllWindows clears
  // the custom-value store and the standard-vessel positions and gathers every window;
  // ExistingVessels gathers the existing-plant vessel data unless RunState.ChangeWater is set;
  // StandardVessels selects the standard vessels. A failing window is skipped.
  void GatherDesignInputs(GatherMode mode);
  // The treated-water requirement as the windows gave it at the last AllWindows gathering: a
  // run replaces one it cannot meet with what it achieves, and the next run starts from this.
  const std::optional<TreatedWaterSpec>& GatheredRequirement() const { return gatheredRequirement_; }
  // The feed's sodium share as gathered with it: the SAC capacity raises a low share to its
  // floor in the feed record itself.
  const std::optional<double>& GatheredSodiumShare() const { return gatheredSodiumShare_; }
  // A project that ends takes its requirement with it: the next project's run never starts from it.
  void ForgetGatheredRequirement() {
    gatheredRequirement_.reset();
    gatheredSodiumShare_.reset();
  }

  std::filesystem::path SnapshotPath() const;

 private:
  // WriteWorkingSnapshot, a window's lines kept from the held snapshot where keepHeld says so.
  bool WriteSnapshot(const std::function<bool(std::int16_t, InputSection&)>& keepHeld);
  std::filesystem::path startFolder_;
  DesignState& state_;
  WorkingStores& stores_;
  std::array<InputSection*, Section::Count> windows_{};
  std::optional<std::vector<std::string>> held_;  // the lines of the last snapshot written
  bool fileForgotten_ = false;                    // the file on disk is an earlier project's
  std::string snapshotFailure_;
  std::optional<TreatedWaterSpec> gatheredRequirement_;
  std::optional<double> gatheredSodiumShare_;
  std::function<void(const std::string&)> onSnapshotFailure_;
  std::function<void()> selectStandardVessels_;
  SkipLog ownSkips_;
  SkipLog* skips_ = &ownSkips_;
};

}  // namespace plz::core
