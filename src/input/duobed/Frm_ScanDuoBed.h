#pragma once
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "design/DuoBedWindows.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The progress window of the automatic duo-bed scans, shown without blocking while a train walks
// its specific flow down: one box per mark (55 ... 3 BV/h), the scanning and ratio texts and the
// regenerant temperature of the anion scan. On given vessels its bar sweeps with the clock instead,
// to show that the scan is still at work.
class Frm_ScanDuoBed : public ui::Form, public design::ScanProgressView {
 public:
  static constexpr int kBoxes = 11;

  Frm_ScanDuoBed(ui::Ui& ui, shell::WindowServices& services, core::RunState& run);

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // the step boxes
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, kBoxes - 1);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, kBoxes - 1);  // the marks
  ui::ProgressBar& ProgressBar1 = Add<ui::ProgressBar>("ProgressBar1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");  // "NaOH temperature"
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::Label& Label2 = Add<ui::Label>("Label2");  // regeneration ratio
  ui::Label& Label6 = Add<ui::Label>("Label6");  // scanning text
  ui::Label& Label5 = Add<ui::Label>("Label5");  // "a few minutes", in the automatic vessel scan
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

  // ScanProgressView.
  void Open(const std::string& caption) override;
  void SetScanningText(const std::string& text) override { Label6.SetCaption(text); }
  void SetRatioText(const std::string& text) override { Label2.SetCaption(text); }
  void ShowRatioFrame() override { Label2.SetVisible(true); }
  void ShowTemperature(const std::string& text) override;
  void ShowStep(int box, bool red) override;
  void ShowModeless() override { Show(); }
  void Close() override;
  bool IsOpen() const override { return Loaded(); }

 private:
  void Form_Load();
  void Form_Unload();
  void Timer1_Timer();

  shell::WindowServices& services_;
  core::RunState& run_;
  std::int16_t counter_ = 0;  // the bar's position between ticks
};

}  // namespace plz::input
