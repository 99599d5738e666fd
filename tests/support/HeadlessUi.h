#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HeadlessBackend.h"

namespace plz::test {

// Makes every headless script failure (an unexpected message box, a modal form nothing
// answers) a failure of the running test, with its text.
inline void ReportScriptFailures(ui::HeadlessBackend& backend) {
  backend.OnFailure([](const std::string& text) { ADD_FAILURE() << text; });
}

// The catalogue numbers of the message boxes shown so far, in order (0 for an unnumbered box).
inline std::vector<int> MessageNumbers(const ui::HeadlessBackend& backend) {
  std::vector<int> numbers;
  for (const auto& box : backend.MessageBoxes()) numbers.push_back(box.Request.Number);
  return numbers;
}

}  // namespace plz::test
