/*
 * Builds a form whose event handlers append a line each to `log`, so that a test can compare the
 * exact order of events. The constructor sets the design state first and attaches the handlers
 * afterwards, which is why the setup itself leaves no lines behind. Three flags of the form feed
 * the cancel arguments, so a test can refuse a validation or an unload.
 */
#include "ProbeForm.h"

namespace plz::test {

Frm_Probe::Frm_Probe(ui::Ui& ui, std::string name) : Form(ui, std::move(name)) {
  SetCaption("Probe");
  SetClientSize(6000, 4000);
  LblInfo.SetCaption("design");
  TxtValue.SetText("1.5");
  TxtValue.SetTabIndex(0);
  TxtOther.SetTabIndex(1);
  CmdOK.SetCaption("OK");
  CmdOK.SetDefault(true);
  CmdOK.SetTabIndex(2);
  CmdCancel.SetCaption("Cancel");
  CmdCancel.SetCancel(true);
  CmdCancel.SetTabIndex(3);
  // The two arrays sit in different frames, and each starts with one button set: index 0 in Frame1
  // and index 1 in Frame2.
  for (auto* o : Option1.Elements()) o->SetContainer(&Frame1);
  for (auto* o : Option2.Elements()) o->SetContainer(&Frame2);
  Option1(0).SetValue(true);
  Option2(1).SetValue(true);
  CboUnit.SetStyle(2);
  CboUnit.AddItem("metric");
  CboUnit.AddItem("US");
  UpDown1.SetRange(0, 5);
  UpDown1.SetBuddy(&TxtOther);
  SSTab1.SetTabs(2);
  TxtOnTab1.SetContainer(&SSTab1, 1);
  TxtOnTab1.SetTabIndex(9);
  Timer1.SetInterval(800);
  Timer1.SetEnabled(false);

  // The handlers keep copies of this lambda, and a copy holds the form's address, so the form must
  // stay where it is for as long as a handler can run.
  auto note = [this](std::string s) { log.push_back(std::move(s)); };
  On().Load = [this, note] {
    ++loads;
    note("Load caption=" + LblInfo.Caption());
  };
  On().Activate = [note] { note("Activate"); };
  On().Deactivate = [note] { note("Deactivate"); };
  On().QueryUnload = [this, note](bool& cancel, int reason) {
    // Written before the flag is read, so a refused unload still shows up in the log.
    note("QueryUnload " + std::to_string(reason));
    cancel = cancelQueryUnload;
  };
  On().Unload = [this, note](bool& cancel) {
    note("Unload");
    cancel = cancelUnload;
  };
  LblInfo.On().Change = [note](int) { note("LblInfo_Change"); };
  TxtValue.On().Change = [this, note](int) { note("TxtValue_Change " + TxtValue.Text()); };
  TxtValue.On().GotFocus = [note](int) { note("TxtValue_GotFocus"); };
  TxtValue.On().LostFocus = [note](int) { note("TxtValue_LostFocus"); };
  TxtValue.On().Validate = [this, note](int, bool& cancel) {
    note("TxtValue_Validate");
    cancel = cancelValidate;
  };
  TxtValue.On().KeyPress = [note](int, int& key) {
    // Logs the key as it came in, before the changes below: 'b' is logged as 98 and passed on as
    // 66, 'B'. An 'x' becomes 0, which lies outside 'a' to 'z' and so stays 0.
    note("TxtValue_KeyPress " + std::to_string(key));
    if (key == 'x') key = 0;                  // refused
    if (key >= 'a' && key <= 'z') key -= 32;  // upper case
  };
  TxtOther.On().Change = [this, note](int) { note("TxtOther_Change " + TxtOther.Text()); };
  TxtOther.On().GotFocus = [note](int) { note("TxtOther_GotFocus"); };
  CmdOK.On().Click = [note](int) { note("CmdOK_Click"); };
  CmdCancel.On().Click = [note](int) { note("CmdCancel_Click"); };
  ChkOption.On().Click = [this, note](int) { note("ChkOption_Click " + std::to_string(ChkOption.Value())); };
  Option1.On().Click = [note](int i) { note("Option1_Click " + std::to_string(i)); };
  Option2.On().Click = [note](int i) { note("Option2_Click " + std::to_string(i)); };
  LstItems.On().Click = [this, note](int) { note("LstItems_Click " + std::to_string(LstItems.ListIndex())); };
  CboUnit.On().Click = [this, note](int) { note("CboUnit_Click " + CboUnit.Text()); };
  CboUnit.On().Change = [note](int) { note("CboUnit_Change"); };
  UpDown1.On().Change = [this, note](int) { note("UpDown1_Change " + std::to_string(UpDown1.Value())); };
  SSTab1.On().TabClick = [note](int, int previous) { note("SSTab1_Click " + std::to_string(previous)); };
  Timer1.On().Timer = [this, note](int) { note("Timer1_Timer " + std::to_string(TheUi().NowMs())); };
  Label16.On().Click = [note](int i) { note("Label16_Click " + std::to_string(i)); };
}

}  // namespace plz::test
