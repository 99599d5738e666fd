#pragma once
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::test {

// A form with controls of most kinds at known places; its handlers write what fires to `log`.
class Frm_QtSample : public ui::Form {
 public:
  explicit Frm_QtSample(ui::Ui& ui, bool mdiChild = false);

  std::vector<std::string> log;
  bool refuseClose = false;
  int ticks = 0;

  ui::Label& LblTitle = Add<ui::Label>("LblTitle");
  ui::TextBox& TxtFlow = Add<ui::TextBox>("TxtFlow");
  ui::TextBox& TxtNote = Add<ui::TextBox>("TxtNote");
  ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CheckBox& ChkMetric = Add<ui::CheckBox>("ChkMetric");
  ui::Frame& FraMode = Add<ui::Frame>("FraMode");
  ui::ControlArray<ui::OptionButton>& OptMode = AddArray<ui::OptionButton>("OptMode", 0, 1);
  ui::ListBox& LstResin = Add<ui::ListBox>("LstResin");
  ui::ComboBox& CboUnit = Add<ui::ComboBox>("CboUnit");
  ui::PictureBox& PicVessel = Add<ui::PictureBox>("PicVessel");
  ui::Shape& ShpBed = Add<ui::Shape>("ShpBed");
  ui::Line& LinTop = Add<ui::Line>("LinTop");
  ui::Timer& TmrTick = Add<ui::Timer>("TmrTick");
};

// A small modal question: OK hides it with an answer.
class Frm_QtAsk : public ui::Form {
 public:
  explicit Frm_QtAsk(ui::Ui& ui);
  int Answer = 0;
  ui::Label& LblQuestion = Add<ui::Label>("LblQuestion");
  ui::CommandButton& CmdYes = Add<ui::CommandButton>("CmdYes");
  ui::CommandButton& CmdNo = Add<ui::CommandButton>("CmdNo");
};

// A main window with a menu, a toolbar and a status bar.
class Frm_QtMain : public ui::MDIForm {
 public:
  explicit Frm_QtMain(ui::Ui& ui);
  std::vector<std::string> log;
  ui::Menu& MnuFile = Add<ui::Menu>("MnuFile");
  ui::Menu& MnuNew = Add<ui::Menu>("MnuNew");
  ui::Menu& MnuSep = Add<ui::Menu>("MnuSep");
  ui::Menu& MnuExit = Add<ui::Menu>("MnuExit");
  ui::Menu& MnuOptions = Add<ui::Menu>("MnuOptions");
  ui::Menu& MnuMetric = Add<ui::Menu>("MnuMetric");
  ui::Toolbar& TbrMain = Add<ui::Toolbar>("TbrMain");
  ui::StatusBar& SbrMain = Add<ui::StatusBar>("SbrMain");
};

}  // namespace plz::test
