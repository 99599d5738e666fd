#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ui/HeadlessBackend.h"

namespace plz::test {

// Makes every headless script failure (an unexpected message box, a modal form nothing
// answers) a failure of the running test, with its text.
inline void ReportScriptFailures(ui::HeadlessBackend& backend) {
  backend.OnFailure([](const std::string& text) { ADD_FAILURE() << text; });
}

}  // namespace plz::test
