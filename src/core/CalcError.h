#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace plz::core {

// A failure of a calculation step where the arithmetic has no valid result
// (division by zero, logarithm of zero, overflow, an operation a model does not have).
class CalcError : public std::runtime_error {
 public:
  explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

// A design that the figures of the plant cannot give: the run ends at the numbered message that
// says what the engineer must change, and is no failure of the program.
class DesignRefused : public std::runtime_error {
 public:
  DesignRefused(int message, const std::string& what, std::string arg = {})
      : std::runtime_error(what), message_(message), arg_(std::move(arg)) {}
  int Message() const { return message_; }
  const std::string& Arg() const { return arg_; }

 private:
  int message_;
  std::string arg_;
};

}  // namespace plz::core
