#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "input/ChoiceLayoutLinks.h"
#include "input/Frm_ChoiceLaYout.h"
#include "shell/FormNames.h"
#include "shell/Frm_ShowVessel.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/Shell.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The regeneration system and layout window, registered once with the forms layer. The window
// keeps a reference to the hooks: the object lives as long as the program runs it.
class ChoiceLayout {
 public:
  ChoiceLayout(const shell::WindowContext& context, const water::FeedWaterReading& feed)
      : window_(context.Ui.AddForm<Frm_ChoiceLaYout>(context.State, context.Messages, context.MessageInputs,
                                                     context.Services.MainShell().ShowVessel(), feed, context.Services,
                                                     hooks_, context.Entries, context.Inputs)),
        inputs_(context.Inputs) {
    inputs_.Register(core::Section::Layout, window_);
    context.Services.Road().Register(shell::form::Frm_ChoiceLaYout, window_);
  }
  ~ChoiceLayout() { inputs_.Unregister(core::Section::Layout); }
  ChoiceLayout(const ChoiceLayout&) = delete;
  ChoiceLayout& operator=(const ChoiceLayout&) = delete;

  Frm_ChoiceLaYout& Window() const { return window_; }
  ChoiceLayoutHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }
  // The anion layout list: whether an entry is selected; selecting one runs its rules.
  bool AnionLayoutSelected(int entry) const { return window_.LstVesAn.ListIndex() == entry; }
  void SelectAnionLayout(int entry) { window_.LstVesAn.SetListIndex(entry); }

 private:
  ChoiceLayoutHooks hooks_;
  Frm_ChoiceLaYout& window_;
  core::InputSections& inputs_;
};

}  // namespace plz::input
