#include "shell/Application.h"

#include "core/StartFolder.h"

namespace plz::shell {

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), stores_(options_.StartFolder, state_) {
  core::SeedStartFolder(options_.StartFolder, options_.ShippedFolder);
  state_.RunState.StartFolder = options_.StartFolder;
  core::SetUnitFactors(state_.UnitSystem);
}

}  // namespace plz::shell
