#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "input/Frm_ChoiCeReSin.h"
#include "input/ResinChoiceLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The resin selection window, registered once with the forms layer and as the snapshot section of
// its step. The window keeps a reference to the hooks: the object lives as long as the program
// runs it.
class ResinChoice {
 public:
  ResinChoice(const shell::WindowContext& context, const water::FeedWaterReading& feed);
  ResinChoice(const ResinChoice&) = delete;
  ResinChoice& operator=(const ResinChoice&) = delete;
  ~ResinChoice();

  Frm_ChoiCeReSin& Window() const { return window_; }
  ResinChoiceHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }

 private:
  core::InputSections& inputs_;
  ResinChoiceHooks hooks_;
  Frm_ChoiCeReSin& window_;
};

}  // namespace plz::input
