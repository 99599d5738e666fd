#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SkipLog.h"

namespace plz::core {
struct DesignState;
class WorkingStores;
}  // namespace plz::core

namespace plz::design {

struct DesignParameterDialog;
struct DuoBedWindows;

// The figures of the anion warning window (organic load or silica load) as the anion designs
// fill it; cells as Label18(0..7), in the engineer's units, already divided as shown.
struct AnionWarning {
  std::int16_t Kind = 1;          // 1 organic load, 2 silica load
  std::array<double, 8> Cells{};  // 0, 1 WBA load and maximum; 2, 3 SBA load and maximum; 4 silica load;
                                  // 5 NaOH per silica; 6 minimum ratio; 7 SBA maximum with brine wash
  std::array<bool, 8> Empty{};    // cells shown empty
  bool HighlightLoad = false;     // Label18(2) red on yellow
  bool HighlightWba = false;      // Label18(0) red on yellow
  bool HighlightSilica = false;   // Label18(4) red on yellow
  // A re-run with the same parameters: the window is filled and answered No (keep the design)
  // without being shown, with the brine-wash choice of the design parameters.
  bool KeepWithoutAsking = false;
};
struct DesignRecords;
struct ResinSlots;

// What a running calculation asks of the windows around it. The design modules never touch a
// window; the program implements this over the message routine and the windows that exchange
// values with a running calculation.
class DesignHost {
 public:
  virtual ~DesignHost() = default;
  // A numbered message (core::Msg) with the value its text takes; returns the answer as the
  // message record holds it ("6" Yes, "7" No, "2" Cancel, "1" OK; unchanged for OK-only boxes).
  virtual std::string ShowMessage(int number, const std::string& arg = {}) = 0;
  // A numbered message whose text quotes values by name ({=Name}), each given as its text.
  virtual std::string ShowMessageQuoting(int number, const std::vector<std::pair<std::string, std::string>>& values) {
    (void)values;
    return ShowMessage(number);
  }
  // The design-parameter dialog for the exchanger code in the record ("SAC", "WAC", "SBA", ...),
  // shown modally; the record carries the values both ways.
  virtual void ShowDesignParameters(DesignParameterDialog& dialog) = 0;
  // A window of another area by its form name, modal or not (the anion warning window, the scan
  // progress and the trial windows); false when it is not built.
  virtual bool ShowWindow(std::string_view formName, bool modal) = 0;
  // Lets the event loop run once (the wait loops of the scan and trial windows).
  virtual void DoEvents() = 0;
  // The busy pointer.
  virtual void SetBusy(bool busy) = 0;

  // The anion warning window shown modally with these figures; its buttons set warning flag 16.
  // Returns its Ack: 0 after Yes (correct the design), -1 after No. Not built: No.
  virtual std::int16_t ShowAnionWarning(const AnionWarning& warning) {
    (void)warning;
    return -1;
  }
  // frm_MaiN.KeepSameData: a re-run with the same design parameters answers from stored choices.
  virtual bool KeepSameData() const { return false; }
  // The number of the message shown last (Message.Number); 0 before any.
  virtual int LastMessageNumber() const { return 0; }
  // The button that closed the last five-line dialog (Frm_YesNo.YNaction): 1 No, 2 Yes, 0 none.
  virtual std::int16_t DialogAnswer() const { return 0; }
  // The custom diameter of a stage (0 WAC, 1 SAC, 2 layered cation, 3 WBA, 4 SBA, 8 scavenger) in
  // m (US ft), while CustomEdit.Diameters is set and the stage's entry is not empty.
  virtual std::optional<double> CustomStageDiameter(int stage) const {
    (void)stage;
    return std::nullopt;
  }
  // The progress and assisted-trial windows of the duo-bed trains; nullptr when not built.
  virtual DuoBedWindows* TrainWindows() { return nullptr; }
  // Where a design records the failures of the steps it skips; the program's log when the host
  // gives one.
  virtual core::SkipLog& Skips() { return ownSkips_; }

 private:
  core::SkipLog ownSkips_;
};

// Everything a design module reads and writes: the design state, the working stores, the resin
// models, the unit design records, and the host for what the engineer must see or answer.
struct DesignContext {
  core::DesignState& State;
  core::WorkingStores& Stores;
  ResinSlots& Slots;
  DesignRecords& Records;
  DesignHost& Host;
};

}  // namespace plz::design
