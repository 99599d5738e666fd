#pragma once
// The contract shared by every cation resin model family (SAC, softening, WAC, cation polisher).
//
// Operations are named f_ plus the quantity and return one value computed from their arguments
// and the current design settings, in the engineer's unit system. A caller that keeps a result
// stores it in the public field of the same name without f_ (f_Swelling -> SwellinG); the
// fields are plain storage that other code reads later. Identity fields are set at creation.
// A family interface lists every operation of the family; a class that lacks one throws
// core::CalcError when it is called.
#include <cstdint>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/WorkingStores.h"

namespace plz::resins {

class CationResinModel;

// The WAC operating capacities that the designs keep for the WAC swelling, in the engineer's
// capacity unit.
enum class WacCapacityRecord {
  WacDesignModelCapacity,           // single WAC column, new plant
  CationTrainDesignWacRunCapacity,  // WAC+SAC train, new plant
  WacRvpModelCapacity,              // single WAC column, existing plant
  CationTrainRvpWacRunCapacity,     // WAC+SAC train, existing plant
};

// The WBA operating capacities that the designs keep, in the engineer's capacity unit.
enum class WbaCapacityRecord {
  WbaDesignOperatingCapacity,            // single WBA column, new plant
  AnionTrainDesignWbaOperatingCapacity,  // WBA+SBA train, new plant
  WbaRvpOperatingCapacity,               // single WBA column, existing plant
  AnionTrainRvpWbaOperatingCapacity,     // WBA+SBA train, existing plant
};

// What a model reads and where its creation writes: the design state of the application object,
// the warning-flag store and the model held in the SAC slot. Copied into each model.
struct ResinEnv {
  const core::DesignState* state = nullptr;
  core::WorkingStores* stores = nullptr;
  // The model currently held in ResinSlots.Sac (nullptr when the slot is empty). When not given,
  // a model that consults the SAC slot asks itself.
  std::function<const CationResinModel*()> sacSlot;
  // The WAC capacity records of the designs; when not given they read 0.
  std::function<double(WacCapacityRecord)> wacCapacity = {};
  // The WBA capacity records of the designs; when not given they read 0.
  std::function<double(WbaCapacityRecord)> wbaCapacity = {};
  // The anion load reaching the polishing stage (PolishDesign.AnionLoad); when not given it reads 0.
  std::function<double()> polishAnionLoad = {};
};

class CationResinModel {
 public:
  virtual ~CationResinModel() = default;
  CationResinModel(const CationResinModel&) = delete;
  CationResinModel& operator=(const CationResinModel&) = delete;

  // The class name of the model ("OrvK1CFR").
  virtual const char* ClassName() const = 0;
  // Whether the model works in metric units (its levels in g/l, else in lbs/ft3).
  bool MetricUnits() const { return core::IsSet(env_.state->UnitSystem.Metric); }

  // Operations every cation family answers.
  virtual double f_Swelling() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_InertDepth(double VesselDia) const = 0;

  // Fields every cation family declares.
  double CapTot = 0;
  std::string NameResin;
  std::string GradeResin;
  double SwellinG = 0;
  double Rinse = 0;

 protected:
  explicit CationResinModel(ResinEnv env);

  const core::DesignState& State() const { return *env_.state; }
  const core::UnitSystem& Units() const { return env_.state->UnitSystem; }
  const ResinEnv& Env() const { return env_; }
  void WriteWarnFlag(std::int16_t record, std::int16_t value) const;
  // The model in ResinSlots.Sac; raises CalcError when the slot is empty.
  const CationResinModel& SacSlot() const;

  // Raises the calculation error of a call of an operation this class does not have.
  [[noreturn]] void Missing(const char* operation) const;

 private:
  ResinEnv env_;
};

}  // namespace plz::resins
