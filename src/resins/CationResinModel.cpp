/*
 * Checks the environment once at creation, so that the accessors can dereference its pointers
 * untested, and gives the cation models their shared error and slot lookup.
 */
#include "resins/CationResinModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/CalcError.h"

namespace plz::resins {

CationResinModel::CationResinModel(ResinEnv env) : env_(std::move(env)) {
  if (env_.state == nullptr || env_.stores == nullptr) {
    throw std::invalid_argument("a resin model needs the design state and the working stores");
  }
}

void CationResinModel::WriteWarnFlag(std::int16_t record, std::int16_t value) const {
  env_.stores->WriteWarnFlag(record, value);
}

const CationResinModel& CationResinModel::SacSlot() const {
  // Without a lookup function the model itself counts as the slot's; with one, the slot is asked
  // at each call, so a model put there later is found.
  if (!env_.sacSlot) return *this;
  const CationResinModel* model = env_.sacSlot();
  if (model == nullptr) throw core::CalcError("Object variable not set: the SAC slot is empty");
  return *model;
}

void CationResinModel::Missing(const char* operation) const {
  throw core::CalcError(std::string("Object doesn't support this property or method: ") + ClassName() + "." +
                        operation);
}

}  // namespace plz::resins
