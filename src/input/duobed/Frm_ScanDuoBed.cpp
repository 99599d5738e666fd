/*
 * Shows that a duo-bed scan is running, in one of two ways chosen when the window loads. For a new
 * plant the scan reveals the step boxes through ShowStep; otherwise a timer sweeps the progress
 * bar. Open loads the window and sets the busy state, ShowModeless displays it, and unloading by
 * Close stops the timer and ends the busy state.
 */
#include "input/duobed/Frm_ScanDuoBed.h"

#include "core/Codes.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// One caption per box, in the order of the box number given to ShowStep: box 0 is 55, box 9 is 10.
// The last step goes from 10 to 3, so a mark cannot be computed from its index.
const char* const kMarks[Frm_ScanDuoBed::kBoxes] = {"55", "50", "45", "40", "35", "30", "25", "20", "15", "10", "3"};

}  // namespace

Frm_ScanDuoBed::Frm_ScanDuoBed(ui::Ui& ui, shell::WindowServices& services, core::RunState& run)
    : Form(ui, shell::form::Frm_ScanDuoBed), services_(services), run_(run) {
  SetCaption("Please Wait...");
  SetBorderStyle(3);
  SetClientSize(6600, 2700);
  Label6.Move(240, 120, 6120, 300);
  Label6.SetAlignment(2);
  Label6.SetCaption("..Scanning in progress, please wait..");
  Label5.Move(240, 420, 6120, 300);
  Label5.SetAlignment(2);
  Label5.SetCaption("<<  Completing this step can require a few minutes >>");
  Label5.SetVisible(false);
  Frame1.Move(240, 480, 6120, 1080);
  Frame1.SetCaption("Specific flow-rate through the weak resin, Bv/h");
  for (int i = 0; i < kBoxes; ++i) {
    const int left = 120 + 540 * i;
    Label1(i).SetContainer(&Frame1);
    Label1(i).Move(left, 300, 480, 240);
    Label1(i).SetAlignment(2);
    Label1(i).SetCaption(kMarks[i]);
    Text1(i).SetContainer(&Frame1);
    Text1(i).Move(left, 600, 480, 300);
    Text1(i).SetLocked(true);
    Text1(i).SetTabStop(false);
    Text1(i).SetBackColor(ui::Rgb(0, 128, 0));
  }
  ProgressBar1.Move(240, 1680, 6120, 300);
  // The temperature frame and the bar share this place, so Form_Load hides the frame and
  // ShowTemperature brings it back.
  Frame2.Move(240, 1680, 2400, 720);
  Frame2.SetCaption("NaOH temperature");
  Label4.SetContainer(&Frame2);
  Label4.Move(120, 300, 2160, 300);
  Label4.SetAlignment(2);
  Label2.Move(3000, 1800, 3360, 300);
  Label2.SetAlignment(2);
  Label2.SetFontBold(true);
  Timer1.SetInterval(500);

  On().Load = [this] { Form_Load(); };
  On().Unload = [this](bool&) { Form_Unload(); };
  Timer1.On().Timer = [this](int) { Timer1_Timer(); };
}

void Frm_ScanDuoBed::Form_Load() {
  services_.CenterOnMainFormHigh(*this);
  run_.ActiveForm = Name();
  const bool automatic =
      run_.CustomVesselMode != core::custom_vessels::None && run_.VesselSelect == core::vessel_select::Automatic;
  if (automatic) Label5.SetVisible(true);
  for (int i = 0; i < kBoxes; ++i) Text1(i).SetVisible(false);
  Frame2.SetVisible(false);
  Label2.SetVisible(false);
  counter_ = 0;
  if (run_.DesignType == core::design_type::NewPlant) {
    ProgressBar1.SetVisible(false);
    Frame1.SetVisible(true);
    Timer1.SetEnabled(false);
    return;
  }
  Frame1.SetVisible(false);
  ProgressBar1.SetVisible(true);
  ProgressBar1.SetValue(ProgressBar1.Min());
  // With one position per tick, a sweep lasts 300 * 0.8 s = 4 minutes in the automatic vessel scan
  // and 90 * 0.5 s = 45 seconds otherwise.
  ProgressBar1.SetMax(automatic ? 300 : 90);
  Timer1.SetInterval(automatic ? 800 : 500);
  Timer1.SetEnabled(true);
}

// The bar sweeps from 1 to its maximum and starts again: it shows activity, not progress.
void Frm_ScanDuoBed::Timer1_Timer() {
  // Form_Load leaves the counter at 0, so the first tick starts the sweep at 1.
  if (counter_ == 0) counter_ = 1;
  ProgressBar1.SetValue(counter_);
  if (counter_ >= ProgressBar1.Max()) {
    counter_ = 1;
    ProgressBar1.SetValue(ProgressBar1.Min());
  } else {
    ++counter_;
  }
}

void Frm_ScanDuoBed::Form_Unload() {
  Timer1.SetEnabled(false);
  services_.SetBusy(false);
}

void Frm_ScanDuoBed::Open(const std::string& caption) {
  // Loading comes first because Form_Load resets the controls that the scan then fills.
  Load();
  services_.SetBusy(true);
  SetCaption(caption);
}

void Frm_ScanDuoBed::ShowTemperature(const std::string& text) {
  Frame2.SetVisible(true);
  Label4.SetCaption(text);
}

void Frm_ScanDuoBed::ShowStep(int box, bool red) {
  // Box numbers outside 0 to 10 are ignored, so the scan may report a step that has no mark.
  if (box < 0 || box >= kBoxes) return;
  Text1(box).SetVisible(true);
  if (red) Text1(box).SetBackColor(ui::Rgb(255, 0, 0));
}

void Frm_ScanDuoBed::Close() {
  if (Loaded()) Unload();
}

}  // namespace plz::input
