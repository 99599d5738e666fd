#include "shell/Application.h"

#include "core/StartFolder.h"

namespace plz::shell {

Application::Application(ApplicationOptions options, std::unique_ptr<ui::Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {
  if (!backend_) {
    auto headless = std::make_unique<ui::HeadlessBackend>();
    headless_ = headless.get();
    backend_ = std::move(headless);
  }
  ui_ = std::make_unique<ui::Ui>(*backend_);
  core::SeedStartFolder(options_.StartFolder, options_.ShippedFolder);
}

}  // namespace plz::shell
