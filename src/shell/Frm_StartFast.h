#pragma once
#include <filesystem>
#include <span>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The quick process selection: one button per process on five tabs, beside the logo and the
// Help, Open file, Change currency and Close buttons. The project commands set its handlers.
class Frm_StartFast : public ui::Form {
 public:
  Frm_StartFast(ui::Ui& ui, const std::filesystem::path& pictureFolder);

  // The logo file shown in PicPlenzo; the window opens without it when it is missing.
  const std::filesystem::path& LogoFile() const { return logo_; }

  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  // Indexed by process number.
  ui::ControlArray<ui::CommandButton>& CmdCWhat =
      AddArray<ui::CommandButton>("CmdCWhat", {1, 9, 6, 7, 2, 10, 11, 3, 4, 5, 15, 8, 18, 19, 13, 14});
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::CommandButton& CmdHelp = Add<ui::CommandButton>("CmdHelp");
  ui::CommandButton& CmdOpen = Add<ui::CommandButton>("CmdOpen");
  ui::CommandButton& CmdCurr = Add<ui::CommandButton>("CmdCurr");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::ControlArray<ui::Frame>& Frame2 = AddArray<ui::Frame>("Frame2", {0});
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", {0});
  ui::CommonDialog& CommonDialog1 = Add<ui::CommonDialog>("CommonDialog1");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");

 private:
  std::filesystem::path logo_;
};

// A process button of the quick selection: its tab, caption and help topic.
struct QuickProcessButton {
  int Process;
  int Tab;
  const char* Caption;
  int HelpTopic;
};
// In display order, tab by tab.
std::span<const QuickProcessButton> QuickProcessButtons();

}  // namespace plz::shell
