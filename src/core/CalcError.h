#pragma once
#include <stdexcept>
#include <string>

namespace plz::core {

// A failure of a calculation step where the arithmetic has no valid result
// (division by zero, logarithm of zero, overflow, an operation a model does not have).
class CalcError : public std::runtime_error {
 public:
  explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace plz::core
