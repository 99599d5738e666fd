#pragma once
#include <cstdint>
#include <string>

#include "shell/Message.h"
#include "ui/Form.h"

namespace plz::shell {

// The program's own modal information dialog: five text lines, up to three buttons with
// captions of the caller's choice, pictures and the cost-comparison panel.
class Frm_YesNo : public ui::Form {
 public:
  Frm_YesNo(ui::Ui& ui, const Message& message);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 4);
  ui::Image& Image2 = Add<ui::Image>("Image2");
  ui::Image& Image3 = Add<ui::Image>("Image3");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 6);
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdNo = Add<ui::CommandButton>("CmdNo");
  ui::CommandButton& CmdYes = Add<ui::CommandButton>("CmdYes");
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");

  // The answer: 1 CmdNo, 2 CmdYes, 3 CmdCancel, 0 when the dialog closed without a button.
  // It survives the unload, so callers read it after ShowInfoDialog.
  std::int16_t YNaction = 0;

  // Shows or hides the cost-comparison panel; the dialog grows to hold its whole text.
  void ShowCostPanel(bool shown);

  // Writes the five lines, shows the dialog modally, unloads it; true when a button answered.
  bool ShowInfoDialog(const std::string& line1, const std::string& line2, const std::string& line3,
                      const std::string& line4, const std::string& line5);

 private:
  const Message& message_;
  std::string numberText_;
};

}  // namespace plz::shell
