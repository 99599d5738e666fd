#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/DesignWarnings.h"
#include "core/WorkingStores.h"
#include "shell/Frm_WarNingReMinder.h"

namespace plz::shell {

// The design-warning reminder: collects the texts of the warning flags after a calculation,
// shows them in the reminder window and keeps them for the warning report while printing.
class DesignWarningReminder {
 public:
  // `bvhMax` gives `f_BvHmax` of a resin model (fails with CalcError for an empty slot);
  // `printReady` tells whether a print command is running (frm_MaiN.PrintReaDy).
  DesignWarningReminder(core::WorkingStores& stores, const core::DesignState& state, Frm_WarNingReMinder& window,
                        std::function<double(core::WarningResin)> bvhMax, std::function<bool()> printReady);

  // Kind 1 process design, 2 mechanical design, 3 regeneration, 4 polishing; other kinds add nothing.
  void CollectDesignWarnings(std::int16_t kind);

  // The warnings of the detailed report, while its print command runs: when warnings were
  // collected after the calculation, empties the list, collects kinds 1 to 4 again and hands
  // the texts to the warning report.
  void CollectForReport(const std::function<void(const std::vector<std::string>&)>& printWarningReport);

  // How many texts that collection gives for the flags as they stand; collects and shows nothing.
  int ReportCount();

  // The warning flags (record, value) that collection reads and finds set, with the flag that
  // says warnings were collected: what brings the same warnings back. Empty when none were
  // collected after the calculation.
  std::vector<std::pair<std::int16_t, std::int16_t>> FlagsForReport();

  Frm_WarNingReMinder& Window() { return window_; }
  core::WarningReminder& Reminder() { return reminder_; }  // WarningReminder.Count and the texts

 private:
  core::WarningSettings Settings() const;

  core::WorkingStores& stores_;
  const core::DesignState& state_;
  Frm_WarNingReMinder& window_;
  std::function<double(core::WarningResin)> bvhMax_;
  std::function<bool()> printReady_;
  core::WarningReminder reminder_;
};

}  // namespace plz::shell
