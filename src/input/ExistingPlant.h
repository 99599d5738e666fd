#pragma once
#include "input/ExistingPlantLinks.h"
#include "input/Frm_FeedDaTaRvp.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The existing-plant description window, registered once with the forms layer and as the
// snapshot section of its step. The window keeps a reference to the hooks: the object lives as
// long as the program runs it.
class ExistingPlant {
 public:
  explicit ExistingPlant(const shell::WindowContext& context);
  ExistingPlant(const ExistingPlant&) = delete;
  ExistingPlant& operator=(const ExistingPlant&) = delete;
  ~ExistingPlant();

  Frm_FeedDaTaRvp& Window() const { return window_; }
  ExistingPlantHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }
  // The step after the resin or polishing window: the window shown, or, when the vessels are
  // chosen from the list automatically, the calculation started at once without it.
  void Continue();

 private:
  core::InputSections& inputs_;
  ExistingPlantHooks hooks_;
  Frm_FeedDaTaRvp& window_;
};

}  // namespace plz::input
