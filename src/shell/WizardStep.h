#pragma once
#include <string>

#include "core/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::core {
struct DesignState;
}  // namespace plz::core

namespace plz::shell {

class MessageRoutine;
class WindowServices;

// What the wizard steps share, and the result windows built like them: the program picture that
// shows About, the F1 label that opens the step's help topic while the Help menu is enabled, the
// bulb, the Back and Continue buttons, the numbered messages and the program's number format.
// A step creates its controls in its own order (their order is the tab order) and hands the
// shared ones over once with ShareStepControls.
class WizardStep : public ui::Form {
 public:
  struct StepControls {
    ui::PictureBox& PicPlenzo;
    ui::Label& LblF1;
    ui::PictureBox* PicBulb;  // null for a step without a bulb
    ui::CommandButton& CmdBack;
    ui::CommandButton& CmdContinue;
  };

 protected:
  WizardStep(ui::Ui& ui, std::string name, core::DesignState& state, MessageRoutine& messages, WindowServices& services,
             int helpTopic);

  // Joins a click on PicPlenzo to About and a click on LblF1 to HelpLabel.
  void ShareStepControls(const StepControls& controls);
  ui::CommandButton& StepBack() const { return *back_; }
  ui::CommandButton& StepContinue() const { return *continue_; }
  ui::PictureBox* StepBulb() const { return bulb_; }

  // The step's help topic, only while the main window's Help menu is enabled.
  void HelpLabel();
  // Shows numbered message `message`.
  void Say(int message);
  // The program's decimal separator setting, and a box's number in it (0 when it holds none).
  core::NumberSeparators Separators() const;
  double Value(const ui::TextBox& box) const;

 private:
  core::DesignState& stepState_;
  MessageRoutine& stepMessages_;
  WindowServices& stepServices_;
  int helpTopic_;
  ui::PictureBox* bulb_ = nullptr;
  ui::CommandButton* back_ = nullptr;
  ui::CommandButton* continue_ = nullptr;
};

}  // namespace plz::shell
