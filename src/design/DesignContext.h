#pragma once
#include <string>
#include <string_view>

namespace plz::core {
struct DesignState;
class WorkingStores;
}  // namespace plz::core

namespace plz::design {

struct DesignParameterDialog;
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
