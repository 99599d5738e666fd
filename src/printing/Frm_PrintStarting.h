#pragma once
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "ui/Form.h"

namespace plz::printing {

// The notice "Printing now . . ." shown while a print job starts: loading it shows the printer
// and the print language for 3 seconds of the forms clock (events run meanwhile) and hides it.
// With RunState.BusyMode above 0 it is a loading notice that its caller shows and unloads.
class Frm_PrintStarting : public ui::Form {
 public:
  static constexpr int kShowMs = 3000;

  // `printer` and `language` give the selected printer and print language when it loads.
  Frm_PrintStarting(ui::Ui& ui, core::DesignState& state, std::function<std::string()> printer,
                    std::function<std::string()> language);

  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");  // printing
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // loading
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

 private:
  void FormLoad();
  void ShowAndWait();
  void CloseNotice();

  core::DesignState& state_;
  std::function<std::string()> printer_;
  std::function<std::string()> language_;
};

}  // namespace plz::printing
