#pragma once

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "input/Frm_ReGenPaRam.h"
#include "input/RegenParamLinks.h"
#include "shell/MessageRoutine.h"
#include "ui/Ui.h"

namespace plz::input {

// The regeneration parameters window, registered once with the forms layer and as the snapshot
// section of its step. The window keeps a reference to the hooks: the object lives as long as
// the program runs it.
class RegenParam {
 public:
  RegenParam(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, core::InputSections& inputs,
             shell::MessageRoutine& messages);
  RegenParam(const RegenParam&) = delete;
  RegenParam& operator=(const RegenParam&) = delete;
  ~RegenParam();

  Frm_ReGenPaRam& Window() const { return window_; }
  RegenParamHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }
  // Loads it without showing it: with ready-to-use resins it passes itself on.
  void Load() { window_.Load(); }

 private:
  core::InputSections& inputs_;
  RegenParamHooks hooks_;
  Frm_ReGenPaRam& window_;
};

}  // namespace plz::input
