#pragma once
#include "core/CalcError.h"

namespace plz::results {

// The resin model of a slot, which must hold one.
template <class Model>
Model& Need(Model* model) {
  if (model == nullptr) throw core::CalcError("Object variable not set: the resin slot is empty");
  return *model;
}

}  // namespace plz::results
