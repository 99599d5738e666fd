/*
 * Declares the form that the UI tests drive: public references to its controls, the event log and
 * the switches that make its handlers refuse. The controls are created by the member initialisers,
 * in the order written here, before the constructor body sets them up.
 */
#pragma once
#include <string>
#include <vector>

#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::test {

// A form with one control of most kinds; every handler writes a line to `log`.
class Frm_Probe : public ui::Form {
 public:
  explicit Frm_Probe(ui::Ui& ui, std::string name = "Frm_Probe");

  std::vector<std::string> log;
  bool cancelValidate = false;
  // Puts back cancelValidate alone. The log, the load count and the two unload switches keep their
  // values, so a test can still read the log after an unload.
  void ResetOwnFields() override { cancelValidate = false; }
  bool cancelQueryUnload = false;
  bool cancelUnload = false;
  int loads = 0;

  ui::Label& LblInfo = Add<ui::Label>("LblInfo");
  ui::TextBox& TxtValue = Add<ui::TextBox>("TxtValue");
  ui::TextBox& TxtOther = Add<ui::TextBox>("TxtOther");
  ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CheckBox& ChkOption = Add<ui::CheckBox>("ChkOption");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  // The list has a gap: 3 follows 1, so an index is not the same as a position in the array.
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", {0, 1, 3});
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 1);
  ui::ListBox& LstItems = Add<ui::ListBox>("LstItems");
  ui::ComboBox& CboUnit = Add<ui::ComboBox>("CboUnit");
  ui::UpDown& UpDown1 = Add<ui::UpDown>("UpDown1");
  ui::TabControl& SSTab1 = Add<ui::TabControl>("SSTab1");
  ui::TextBox& TxtOnTab1 = Add<ui::TextBox>("TxtOnTab1");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", {0, 2, 5});
};

}  // namespace plz::test
