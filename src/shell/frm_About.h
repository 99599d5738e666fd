#pragma once
#include <filesystem>
#include <functional>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The About window: version, logo, a motto uncovered from the left by a timer, and a panel of
// proprietary information.
class frm_About : public ui::Form {
 public:
  static constexpr int kTickMs = 125;
  static constexpr int kStepTwips = 100;

  frm_About(ui::Ui& ui, const std::filesystem::path& pictureFolder);

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::PictureBox& Picture2 = Add<ui::PictureBox>("Picture2");
  ui::PictureBox& Picture4 = Add<ui::PictureBox>("Picture4");
  ui::Shape& Shape2 = Add<ui::Shape>("Shape2");
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::Line& Line2 = Add<ui::Line>("Line2");
  ui::Line& Line3 = Add<ui::Line>("Line3");
  ui::Line& Line4 = Add<ui::Line>("Line4");
  ui::Line& Line5 = Add<ui::Line>("Line5");
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 2);
  ui::Label& LblVersion = Add<ui::Label>("LblVersion");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Label& LblDoIt = Add<ui::Label>("LblDoIt");
  ui::Frame& FrCache = Add<ui::Frame>("FrCache");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::CommandButton& cmdOK = Add<ui::CommandButton>("cmdOK");
  ui::CommandButton& CmdProp = Add<ui::CommandButton>("CmdProp");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::CommandButton& CmdHideInfo = Add<ui::CommandButton>("CmdHideInfo");

  // Set by the shell.
  std::function<std::string()> Version;
  std::function<ui::Rect()> MainWindowGeometry;

  // One step of the uncovering.
  void Tick();
};

}  // namespace plz::shell
