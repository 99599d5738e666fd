#pragma once
#include "core/DesignState.h"
#include "input/ChoiceLayoutLinks.h"
#include "input/Frm_ChoiceLaYout.h"
#include "shell/Frm_ShowVessel.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "ui/Ui.h"

namespace plz::input {

// The regeneration system and layout window, registered once with the forms layer. The window
// keeps a reference to the hooks: the object lives as long as the program runs it.
class ChoiceLayout {
 public:
  ChoiceLayout(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
               shell::MessageInputs& messageInputs, shell::Frm_ShowVessel& pictures)
      : window_(ui.AddForm<Frm_ChoiceLaYout>(state, messages, messageInputs, pictures, hooks_)) {}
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
};

}  // namespace plz::input
