/*
 * Connects the controls that the steps have in common to the program's services and reads numbers
 * in its format. ShareStepControls has to run before StepBack or StepContinue is used, because
 * both dereference pointers that are null until then; StepBulb may return null even afterwards.
 */
#include "shell/WizardStep.h"

#include <utility>

#include "core/DesignState.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"

namespace plz::shell {

WizardStep::WizardStep(ui::Ui& ui, std::string name, core::DesignState& state, MessageRoutine& messages,
                       WindowServices& services, int helpTopic)
    : Form(ui, std::move(name)),
      stepState_(state),
      stepMessages_(messages),
      stepServices_(services),
      helpTopic_(helpTopic) {}

// Keeps the addresses of the step's controls, not copies, so they must live as long as the step
// uses them.
void WizardStep::ShareStepControls(const StepControls& controls) {
  bulb_ = controls.PicBulb;
  back_ = &controls.CmdBack;
  continue_ = &controls.CmdContinue;
  // The step buttons carry no picture of their own: a window that names them keeps its captions.
  if (back_->Caption().empty()) back_->SetCaption("Back");
  if (continue_->Caption().empty()) continue_->SetCaption("Continue");
  controls.PicPlenzo.On().Click = [this](int) { stepServices_.ShowAbout(); };
  controls.LblF1.On().Click = [this](int) { HelpLabel(); };
}

void WizardStep::HelpLabel() { stepServices_.OpenHelpIfEnabled(helpTopic_); }

void WizardStep::Say(int message) {
  stepMessages_.TheMessage().Number = message;
  stepMessages_.ShowMessage();
}

core::NumberSeparators WizardStep::Separators() const {
  return core::SeparatorsFor(stepState_.RunState.DecimalSeparator);
}

double WizardStep::Value(const ui::TextBox& box) const { return core::ParseNumber(box.Text(), Separators()); }

}  // namespace plz::shell
