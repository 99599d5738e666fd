#pragma once

#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "input/Frm_ReGenPaRam.h"
#include "input/RegenParamLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The regeneration parameters window, registered once with the forms layer and as the snapshot
// section of its step. The window keeps a reference to the hooks: the object lives as long as
// the program runs it.
class RegenParam {
 public:
  RegenParam(const shell::WindowContext& context, const water::FeedWaterReading& feed);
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
