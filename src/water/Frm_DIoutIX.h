#pragma once
#include "ui/Form.h"
#include "water/OutletQualityPopup.h"
#include "water/OutletQualitySheet.h"

namespace plz::water {

// The outlet-quality pop-up of the layout overview. The upper table sets the required beside
// the estimated plant-outlet figures; the frame below holds the sample-point table of average
// and end-point figures. The opener fills it, sets its height (and the frame's top) to show one
// of the two, and shows it; a click on the window or on its frame closes it. The window shows
// its sheet, which the quality estimates write.
class Frm_DIoutIX : public ui::Form, public OutletQualityPopup {
 public:
  explicit Frm_DIoutIX(ui::Ui& ui);

  // Plant-outlet table: row captions Label1(0..5), units Label2(0..4), required Label3(0..5),
  // estimated Label4(0..5); column headings Label5 and Label6.
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 5);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 12);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 9);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 13);
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  // Sample-point table: captions Label2(5..12), cells Label4(6..13), units Label3(6..9).
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  ui::Image& Image1 = Add<ui::Image>("Image1");  // a tap
  ui::Image& Image3 = Add<ui::Image>("Image3");  // a glass of water
  ui::Label& Label7 = Add<ui::Label>("Label7");  // footnote

  void OpenForTank() override;
  void FitFirstTankRow() override;
  void OpenForSamplePoint(const std::filesystem::path& folder) override;
  const OutletQualitySheet& Sheet() const override;
  void Put(const OutletQualitySheet& sheet) override;
  void HideTankRow(int row) override;
  void MarkEstimate(int row, bool withinRequired) override;
  void ShowPopup() override { Show(); }
  void ClosePopup() override { Unload(); }

 private:
  OutletQualitySheet sheet_;
};

}  // namespace plz::water
