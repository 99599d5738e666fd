#include "shell/Application.h"

#include "core/StartFolder.h"

namespace plz::shell {

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
  core::SeedStartFolder(options_.StartFolder, options_.ShippedFolder);
}

}  // namespace plz::shell
