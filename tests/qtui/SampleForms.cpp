/*
 * Builds three small windows for tests of the Qt backend: a form with many kinds of controls, a
 * question with two answers, and a main window with menu, toolbar and status bar. Each constructor
 * sets up its controls first and attaches the handlers last, so the setup leaves nothing in `log`.
 * The handlers of the sample form and the main window add a line such as "OptMode_Click 1", which
 * lets a test check what fired and in which order; only Load and the timer write none.
 */
#include "SampleForms.h"

namespace plz::test {

Frm_QtSample::Frm_QtSample(ui::Ui& ui, bool mdiChild) : Form(ui, mdiChild ? "Frm_QtChild" : "Frm_QtSample") {
  SetMDIChild(mdiChild);
  SetCaption(mdiChild ? "Sample child" : "Sample");
  SetBorderStyle(3);
  // Measures are in twips. The controls reach 6900 to the right (5400 + 1500) and 4560 down (2940
  // + 1620), so they fit into 7200 by 4800 without the added 120 and 405.
  Move(600, 450, 7200 + 120, 4800 + 405);
  LblTitle.SetCaption("Feed water &flow (m3/h):");
  LblTitle.Move(240, 240, 2400, 300);
  TxtFlow.Move(2760, 200, 1500, 315);
  TxtFlow.SetText("120");
  TxtFlow.SetTabIndex(0);
  TxtNote.Move(2760, 600, 1500, 315);
  TxtNote.SetTabIndex(1);
  CmdOK.SetCaption("OK");
  CmdOK.Move(5640, 200, 1215, 375);
  CmdOK.SetDefault(true);
  CmdOK.SetTabIndex(2);
  CmdCancel.SetCaption("Cancel");
  CmdCancel.Move(5640, 660, 1215, 375);
  CmdCancel.SetCancel(true);
  CmdCancel.SetTabIndex(3);
  ChkMetric.SetCaption("Metric units");
  ChkMetric.Move(240, 1080, 2000, 300);
  FraMode.SetCaption("Regeneration");
  FraMode.Move(240, 1500, 2700, 1200);
  // Inside the frame, positions count from its own corner: the tops are 300 and 700, and the
  // second button ends at 1000, within the frame's height of 1200.
  for (int i : {0, 1}) {
    OptMode(i).SetContainer(&FraMode);
    OptMode(i).Move(180, 300 + 400 * i, 2300, 300);
  }
  OptMode(0).SetCaption("Co-flow");
  OptMode(1).SetCaption("Counter-flow");
  OptMode(0).SetValue(true);
  LstResin.Move(3120, 1500, 2000, 1200);
  LstResin.AddItem("Cation SAC");
  LstResin.AddItem("Anion SBA");
  LstResin.AddItem("Mixed bed");
  CboUnit.SetStyle(2);
  CboUnit.Move(5400, 1500, 1500, 315);
  CboUnit.AddItem("m3/h");
  CboUnit.AddItem("gpm");
  PicVessel.Move(240, 2940, 2700, 1620);
  PicVessel.SetBackColor(ui::Rgb(255, 255, 255));
  ShpBed.Move(3120, 2940, 1500, 1500);
  ShpBed.SetShapeKind(2);
  ShpBed.SetFillStyle(0);
  ShpBed.SetFillColor(ui::Rgb(80, 140, 220));
  LinTop.SetEnds(4800, 3000, 6900, 4500);
  LinTop.SetBorderColor(ui::Rgb(200, 0, 0));
  LinTop.SetBorderWidth(2);
  TmrTick.SetInterval(40);
  // The timer starts switched off, so `ticks` stays 0 until a test enables it.
  TmrTick.SetEnabled(false);

  // Each handler keeps its own copy of `note`, so it outlives this constructor. The copies hold
  // `this`, so the form has to stay at its address.
  auto note = [this](std::string s) { log.push_back(std::move(s)); };
  On().Load = [this] {
    PicVessel.DrawBox(150, 150, 2400, 1350, ui::Rgb(0, 0, 160), false);
    // The line halves the box: 750 is midway between 150 and 1350, and both run from 150 to 2400.
    PicVessel.DrawLine(150, 750, 2400, 750, ui::Rgb(0, 120, 0));
    PicVessel.SetCurrentX(300);
    PicVessel.SetCurrentY(300);
    PicVessel.Print("Vessel 1");
  };
  On().QueryUnload = [this, note](bool& cancel, int reason) {
    // Logged before the answer is given, so a refused close leaves its line too.
    note("QueryUnload " + std::to_string(reason));
    cancel = refuseClose;
  };
  On().Unload = [note](bool&) { note("Unload"); };
  TxtFlow.On().KeyPress = [note](int, int& key) {
    // The code is logged before the filter: 'x' gives "TxtFlow_KeyPress 120" and is then dropped
    // by the 0. A capital 'X' (88) passes.
    note("TxtFlow_KeyPress " + std::to_string(key));
    if (key == 'x') key = 0;
  };
  TxtFlow.On().Change = [this, note](int) { note("TxtFlow_Change " + TxtFlow.Text()); };
  TxtFlow.On().GotFocus = [note](int) { note("TxtFlow_GotFocus"); };
  TxtFlow.On().LostFocus = [note](int) { note("TxtFlow_LostFocus"); };
  TxtFlow.On().Validate = [note](int, bool&) { note("TxtFlow_Validate"); };
  TxtNote.On().GotFocus = [note](int) { note("TxtNote_GotFocus"); };
  TxtNote.On().Change = [this, note](int) { note("TxtNote_Change " + TxtNote.Text()); };
  CmdOK.On().Click = [this, note](int) {
    note("CmdOK_Click");
    // The title takes the text as the control holds it at the click, "Flow: 120" if nothing was
    // typed.
    LblTitle.SetCaption("Flow: " + TxtFlow.Text());
  };
  CmdOK.On().GotFocus = [note](int) { note("CmdOK_GotFocus"); };
  CmdCancel.On().Click = [note](int) { note("CmdCancel_Click"); };
  ChkMetric.On().Click = [this, note](int) { note("ChkMetric_Click " + std::to_string(ChkMetric.Value())); };
  OptMode.On().Click = [note](int i) { note("OptMode_Click " + std::to_string(i)); };
  LstResin.On().Click = [this, note](int) { note("LstResin_Click " + std::to_string(LstResin.ListIndex())); };
  CboUnit.On().Click = [this, note](int) { note("CboUnit_Click " + CboUnit.Text()); };
  LblTitle.On().Click = [note](int) { note("LblTitle_Click"); };
  // Counted rather than logged, so that a running timer does not bury the other events.
  TmrTick.On().Timer = [this](int) { ++ticks; };
}

Frm_QtAsk::Frm_QtAsk(ui::Ui& ui) : Form(ui, "Frm_QtAsk") {
  SetCaption("Question");
  SetBorderStyle(3);
  SetClientSize(4200, 1500);
  LblQuestion.SetCaption("Keep the design?");
  LblQuestion.Move(240, 240, 3600, 300);
  CmdYes.SetCaption("&Yes");
  CmdYes.Move(600, 900, 1215, 375);
  CmdYes.SetDefault(true);
  CmdNo.SetCaption("&No");
  CmdNo.Move(2160, 900, 1215, 375);
  CmdNo.SetCancel(true);
  CmdYes.On().Click = [this](int) {
    // The answer is set before the form is hidden, so it is ready when a modal call returns.
    // Hiding keeps the form and its `Answer`: 6 for Yes, 7 for No, 0 while neither was pressed.
    Answer = 6;
    Hide();
  };
  CmdNo.On().Click = [this](int) {
    Answer = 7;
    Hide();
  };
}

Frm_QtMain::Frm_QtMain(ui::Ui& ui) : MDIForm(ui, "Frm_QtMain") {
  SetCaption("Plenzo");
  Move(0, 0, 900 * ui::kTwipsPerPixel, 640 * ui::kTwipsPerPixel);
  MnuFile.SetCaption("&File");
  MnuNew.SetCaption("&New Project");
  MnuNew.SetParentMenu(&MnuFile);
  MnuNew.SetShortcut("Ctrl+N");
  MnuSep.SetCaption("-");
  MnuSep.SetParentMenu(&MnuFile);
  MnuExit.SetCaption("E&xit");
  MnuExit.SetParentMenu(&MnuFile);
  MnuOptions.SetCaption("&Options");
  MnuMetric.SetCaption("&Metric units");
  MnuMetric.SetParentMenu(&MnuOptions);
  MnuMetric.SetChecked(true);
  TbrMain.AddButton({"New", "New", "New project", "", 0, true, true, 0});
  TbrMain.AddButton({"Sep", "", "", "", 3, true, true, 0});
  TbrMain.AddButton({"Metric", "Metric", "Metric units", "", 1, true, true, 1});
  SbrMain.AddPanel({"Status", "Ready", "", "What the program does", 3000, 0, true});
  SbrMain.AddPanel({"Units", "Metric", "", "The unit system", 1500, 1, true});
  auto note = [this](std::string s) { log.push_back(std::move(s)); };
  MnuNew.On().Click = [note](int) { note("MnuNew_Click"); };
  MnuExit.On().Click = [this, note](int) {
    // Logged first, as the next call starts to close the window.
    note("MnuExit_Click");
    Unload();
  };
  MnuMetric.On().Click = [this, note](int) {
    note("MnuMetric_Click");
    // The handler turns the mark itself; it starts checked, so the first click clears it and the
    // second sets it again.
    MnuMetric.SetChecked(!MnuMetric.Checked());
  };
  TbrMain.On().ButtonClick = [this, note](int, const std::string& key) {
    // `Value` is read during the event, so the line tells the button's state at that moment.
    note("TbrMain_ButtonClick " + key + " " + std::to_string(TbrMain.ButtonAt(key).Value));
  };
  SbrMain.On().PanelClick = [this, note](int, const std::string& key) {
    note("SbrMain_PanelClick " + key);
    // Whichever panel is clicked, the text goes to the panel at index 1.
    SbrMain.SetPanelText(1, "Clicked " + key);
  };
}

}  // namespace plz::test
