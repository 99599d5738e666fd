#pragma once
#include "ui/Form.h"

namespace plz::water {

// The outlet-quality pop-up of the layout overview: required and estimated figures of the
// treated water, or the average and end-point quality. The opener fills and arranges it; a
// click on the window or on its frame closes it.
class Frm_DIoutIX : public ui::Form {
 public:
  explicit Frm_DIoutIX(ui::Ui& ui);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 5);  // row captions
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 5);  // units
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 5);  // required
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 13);  // estimated; quality frame
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 1);  // column headings
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // the quality frame
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 4);  // its row captions
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 4);  // its units
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 1);  // its column headings
  ui::Label& Label8 = Add<ui::Label>("Label8");  // footnote
};

}  // namespace plz::water
