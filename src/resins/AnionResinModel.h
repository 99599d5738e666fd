#pragma once
// The contract shared by every anion and polishing resin model family (SBA, nitrate-selective,
// WBA, boron-selective, scavenger and the mixed beds).
//
// Operations are named f_ plus the quantity and return one value computed from their arguments
// and the current design settings, in the engineer's unit system. An argument that an operation
// limits is taken by reference and the limited value is written back into the caller's
// variable; the others are taken by value. A caller that keeps a result stores it in the public
// field of the same name without f_ (f_Swelling -> SwellinG); the fields are plain storage that
// the operations never read. Identity fields are set at creation. A family interface lists every
// operation of the family; a class that lacks one throws core::CalcError when it is called.
#include <cstdint>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "resins/CationResinModel.h"  // ResinEnv

namespace plz::resins {

class AnionResinModel {
 public:
  virtual ~AnionResinModel() = default;
  AnionResinModel(const AnionResinModel&) = delete;
  AnionResinModel& operator=(const AnionResinModel&) = delete;

  // The class name of the model ("OrvN1CFR").
  virtual const char* ClassName() const = 0;
  // Whether the model works in metric units (its levels in g/l, else in lbs/ft3).
  bool MetricUnits() const { return core::IsSet(env_.state->UnitSystem.Metric); }

 protected:
  explicit AnionResinModel(ResinEnv env);

  const core::DesignState& State() const { return *env_.state; }
  const core::UnitSystem& Units() const { return env_.state->UnitSystem; }
  void WriteWarnFlag(std::int16_t record, std::int16_t value) const;

  // Raises the calculation error of a call of an operation or field this class does not have.
  [[noreturn]] void Missing(const char* member) const;
  // Raises the calculation error of a call that leaves out an argument the class declares.
  [[noreturn]] void ArgumentMissing(const char* operation) const;
  // Raises the calculation error of a call with an argument the class does not declare.
  [[noreturn]] void ArgumentTooMany(const char* operation) const;

  // Depth of the inert top layer for a vessel diameter in the length unit, from the anion
  // regeneration system and inert option; `condensateCodes` lets systems 21 and 22 count as 1 and 2.
  double InertDepthRule(double VesselDia, bool condensateCodes) const;

 private:
  ResinEnv env_;
};

}  // namespace plz::resins
