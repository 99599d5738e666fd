#pragma once
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "core/inputs/PolishInputs.h"
#include "design/ResinSlots.h"
#include "input/Frm_ChoicePolish.h"
#include "input/PolishChoiceLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The polishing stage window, registered once with the forms layer and as the snapshot section
// of its step, and the painter of the input book's polishing page. The window keeps a reference
// to the hooks: the object lives as long as the program runs it.
class PolishChoice : public core::InputPainter<core::PolishInputs> {
 public:
  explicit PolishChoice(const shell::WindowContext& context);
  PolishChoice(const PolishChoice&) = delete;
  PolishChoice& operator=(const PolishChoice&) = delete;
  ~PolishChoice();

  bool Loaded() const override { return window_.Loaded(); }
  core::PolishInputs Read() override { return window_.Inputs(); }
  void Put(const core::PolishInputs& record) override { window_.ShowInputs(record); }
  core::PolishInputs Held() const override;

  Frm_ChoicePolish& Window() const { return window_; }
  PolishChoiceHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }

 private:
  core::InputSections& inputs_;
  core::InputBook& entries_;
  PolishChoiceHooks hooks_;
  Frm_ChoicePolish& window_;
};

}  // namespace plz::input
