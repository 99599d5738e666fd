/*
 * Finds the regeneration-level limits for a kind code in two steps: the kind picks a resin slot,
 * then the type of model held there decides which pair of limit methods is read. An empty slot or
 * an unknown kind gives no value, while a model without the wanted limits raises CalcError. The
 * free function at the end wraps this lookup for the core range check.
 */
#include "design/SlotLevelLimits.h"

#include <string>

#include "core/CalcError.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/PolishCationResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design {

namespace {

[[noreturn]] void Missing(const ResinSlot& slot, const char* member) {
  throw core::CalcError("Object doesn't support this property or method: " + std::string(slot.ClassName()) + "." +
                        member);
}

// A template, so one body serves each model type that offers these SAC methods; the unit flag
// travels with the limits.
template <class Model>
core::RegenLevelLimits SacLimits(const Model& m) {
  return {m.f_RegLevSAC_Min(), m.f_RegLevSAC_Max(), m.MetricUnits()};
}

template <class Model>
core::RegenLevelLimits SbaLimits(const Model& m) {
  return {m.f_RegLevSBA_Min(), m.f_RegLevSBA_Max(), m.MetricUnits()};
}

// Tries the model types in turn and reads the first match. Missing never returns, so no path runs
// off the end; a new model with SAC limits needs its own line here.
core::RegenLevelLimits CationSacLimits(const ResinSlot& slot) {
  if (const auto* m = slot.As<resins::SacResinModel>()) return SacLimits(*m);
  if (const auto* m = slot.As<resins::SofteningResinModel>()) return SacLimits(*m);
  if (const auto* m = slot.As<resins::PolishCationResinModel>()) return SacLimits(*m);
  if (const auto* m = slot.As<resins::MixedBedResinModel>()) return SacLimits(*m);
  Missing(slot, "f_RegLevSAC_Min");
}

core::RegenLevelLimits AnionSbaLimits(const ResinSlot& slot) {
  if (const auto* m = slot.As<resins::SbaResinModel>()) return SbaLimits(*m);
  if (const auto* m = slot.As<resins::NitrateResinModel>()) return SbaLimits(*m);
  if (const auto* m = slot.As<resins::ScavengerResinModel>()) return SbaLimits(*m);
  if (const auto* m = slot.As<resins::MixedBedResinModel>()) return SbaLimits(*m);
  Missing(slot, "f_RegLevSBA_Min");
}

core::RegenLevelLimits WacLimits(const ResinSlot& slot) {
  if (const auto* m = slot.As<resins::WacResinModel>())
    return {m->f_RegLevWAC_Min(), m->f_RegLevWAC_Max(), m->MetricUnits()};
  Missing(slot, "f_RegLevWAC_Min");
}

}  // namespace

std::optional<core::RegenLevelLimits> SlotLevelLimits::RegenLevelLimitsOf(std::int16_t kind) {
  const ResinSlot* slot = nullptr;
  switch (kind) {
    case 1: slot = &slots_.Sac; break;
    case 2: slot = &slots_.Sba; break;
    case 3: slot = &slots_.Scavenger; break;
    case 4: slot = &slots_.Wac; break;
    case 5:
    case 6: slot = &slots_.Polishing; break;
    default: return std::nullopt;
  }
  // Tested before any model is looked at, so an empty slot yields no value instead of the
  // CalcError that a wrong model causes.
  if (slot->Empty()) return std::nullopt;
  switch (kind) {
    case 1:
    case 5: return CationSacLimits(*slot);
    case 4: return WacLimits(*slot);
    // Kinds 2, 3 and 6 arrive here; unknown kinds have already left through the first switch.
    default: return AnionSbaLimits(*slot);
  }
}

bool CheckRegenLevelRange(double level, std::int16_t kind, const ResinSlots& slots, core::RunState& run) {
  SlotLevelLimits limits(slots);
  return core::CheckRegenLevelRange(level, kind, limits, run);
}

}  // namespace plz::design
