/*
 * Holds what the anion models share: a checked environment, the errors raised for calls a class
 * cannot answer, and the depth rule for the inert layer. The error helpers always throw and put
 * ClassName() in the text, so the message names the concrete model.
 */
#include "resins/AnionResinModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Rounding.h"

namespace plz::resins {

AnionResinModel::AnionResinModel(ResinEnv env) : env_(std::move(env)) {
  // Tests the member, as `env` has been moved from by now.
  if (env_.state == nullptr || env_.stores == nullptr) {
    throw std::invalid_argument("a resin model needs the design state and the working stores");
  }
}

void AnionResinModel::WriteWarnFlag(std::int16_t record, std::int16_t value) const {
  env_.stores->WriteWarnFlag(record, value);
}

void AnionResinModel::Missing(const char* member) const {
  throw core::CalcError(std::string("Object doesn't support this property or method: ") + ClassName() + "." + member);
}

void AnionResinModel::ArgumentMissing(const char* operation) const {
  throw core::CalcError(std::string("Argument not optional: ") + ClassName() + "." + operation);
}

void AnionResinModel::ArgumentTooMany(const char* operation) const {
  throw core::CalcError(std::string("Wrong number of arguments or invalid property assignment: ") + ClassName() + "." +
                        operation);
}

double AnionResinModel::InertDepthRule(double VesselDia, bool condensateCodes) const {
  const double length = Units().Length;
  // The coefficients below expect metres, so the diameter is converted here and the depth
  // converted back on return.
  const double d = core::CheckedDiv(VesselDia, length);
  const std::int16_t s = State().PlantConfig.AnionRegenSys;
  const std::int16_t i = State().PlantConfig.AnionInert;
  const bool strativ =
      s == core::regen::Strativ || s == core::regen::Ufd || (condensateCodes && s == core::regen::CondensateStrativ);
  const bool packed =
      s == core::regen::PackedBed || (condensateCodes && s == core::regen::CondensatePackedBedFloatingInert);
  double depth = 0;  // metres
  if (strativ && i == 1) {
    depth = core::RoundHalfUp(0.085 * d + 0.03, 2);
    if (depth < 0.2) depth = 0.2;
  } else if (i == 2 && packed) {
    // Steps of 0.05 m: d = 3 gives 0.21 / 0.05 = 4.2, rounded to 4, so 0.20 m.
    depth = 0.05 * core::RoundHalfUp((0.05 * d + 0.06) / 0.05, 0);
    if (depth < 0.15) depth = 0.15;
  } else if (i == 3) {
    depth = 0.3;
  } else if (s == core::regen::AirBlock && i != 0) {
    depth = 0.3;
  }
  // A combination no branch takes, such as option 2 without a packed bed or air block, gives 0.
  return depth * length;
}

}  // namespace plz::resins
