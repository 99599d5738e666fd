#pragma once
#include <filesystem>

#include "core/DesignState.h"
#include "core/WorkingStores.h"

namespace plz::shell {

struct ApplicationOptions {
  std::filesystem::path StartFolder;    // the per-user data folder
  std::filesystem::path ShippedFolder;  // the program's shipped data files; empty for none
};

// The one application object: it owns all program state. Nothing lives outside it.
class Application {
 public:
  explicit Application(ApplicationOptions options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::filesystem::path& StartFolder() const { return options_.StartFolder; }
  const std::filesystem::path& ShippedFolder() const { return options_.ShippedFolder; }

  core::DesignState& State() { return state_; }
  const core::DesignState& State() const { return state_; }
  core::WorkingStores& Stores() { return stores_; }

 private:
  ApplicationOptions options_;
  core::DesignState state_;
  core::WorkingStores stores_;
};

}  // namespace plz::shell
