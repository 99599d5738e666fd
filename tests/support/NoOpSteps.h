#pragma once
// Every call point of a calculation set to do nothing; a test replaces the ones it watches.
#include "design/DesignSteps.h"

namespace plz::test {

inline design::DesignSteps NoOpSteps() {
  design::DesignSteps steps;
  for (auto& [name, step] : design::NamedSteps(steps)) *step = [](design::DesignContext&) {};
  return steps;
}

}  // namespace plz::test
