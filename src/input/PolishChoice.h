#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "design/ResinSlots.h"
#include "input/Frm_ChoicePolish.h"
#include "input/PolishChoiceLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The polishing stage window, registered once with the forms layer and as the snapshot section
// of its step. The window keeps a reference to the hooks: the object lives as long as the
// program runs it.
class PolishChoice {
 public:
  explicit PolishChoice(const shell::WindowContext& context);
  PolishChoice(const PolishChoice&) = delete;
  PolishChoice& operator=(const PolishChoice&) = delete;
  ~PolishChoice();

  Frm_ChoicePolish& Window() const { return window_; }
  PolishChoiceHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }

 private:
  core::InputSections& inputs_;
  PolishChoiceHooks hooks_;
  Frm_ChoicePolish& window_;
};

}  // namespace plz::input
