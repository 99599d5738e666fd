#pragma once

#include <cstdlib>
#include <filesystem>

#include "shell/Application.h"

namespace plz::test {

// The options of a program started in FOLDER with the build's shipped files.
inline shell::ApplicationOptions ProgramOptions(const std::filesystem::path& folder) {
  shell::ApplicationOptions options;
  options.StartFolder = folder;
  if (const char* data = std::getenv("PLZ_DATA_DIR")) options.ShippedFolder = data;
  return options;
}

}  // namespace plz::test
