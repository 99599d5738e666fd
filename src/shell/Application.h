#pragma once
#include <filesystem>
#include <memory>

#include "ui/Backend.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::shell {

struct ApplicationOptions {
  std::filesystem::path StartFolder;    // the per-user data folder
  std::filesystem::path ShippedFolder;  // the program's shipped data files; empty for none
};

// The one application object: it owns all program state. Nothing lives outside it.
class Application {
 public:
  // Without a backend the program runs headless (tests).
  explicit Application(ApplicationOptions options, std::unique_ptr<ui::Backend> backend = nullptr);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::filesystem::path& StartFolder() const { return options_.StartFolder; }
  const std::filesystem::path& ShippedFolder() const { return options_.ShippedFolder; }

  // The windows and services of the user interface.
  ui::Ui& Ui() { return *ui_; }
  // The headless backend when the program runs without one of its own, else null.
  ui::HeadlessBackend* Headless() { return headless_; }

 private:
  ApplicationOptions options_;
  std::unique_ptr<ui::Backend> backend_;
  ui::HeadlessBackend* headless_ = nullptr;
  std::unique_ptr<ui::Ui> ui_;
};

}  // namespace plz::shell
