/*
 * Lays out two frames on the same spot and chooses between them at load by RunState.BusyMode. In
 * the printing case the two callbacks fill the labels and the window is shown, waited on and
 * hidden before the load handler returns. The button, the timer path and the end of the wait all
 * finish in CloseNotice.
 */
#include "printing/Frm_PrintStarting.h"

#include "core/Text.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::printing {

Frm_PrintStarting::Frm_PrintStarting(ui::Ui& ui, core::DesignState& state, std::function<std::string()> printer,
                                     std::function<std::string()> language)
    : Form(ui, shell::form::Frm_PrintStarting),
      state_(state),
      printer_(std::move(printer)),
      language_(std::move(language)) {
  SetCaption("Printing now . . .");
  SetClientSize(5280, 1500);
  SetBorderStyle(3);
  Frame2.Move(120, 60, 5040, 1320);
  Frame2.SetCaption("");
  Picture1.SetContainer(&Frame2);
  Picture1.Move(120, 240, 735, 735);
  Picture1.SetBorderStyle(0);
  Label1.SetContainer(&Frame2);
  Label1.Move(1020, 240, 1500, 255);
  Label1.SetCaption("Now printing on ");
  Label2.SetContainer(&Frame2);
  Label2.Move(2520, 240, 2400, 255);
  Label2.SetCaption("printer");
  Label2.SetFont(ui::Font{"MS Sans Serif", 8.25, true});
  Label4.SetContainer(&Frame2);
  Label4.Move(2520, 540, 2400, 255);
  Label3.SetContainer(&Frame2);
  Label3.Move(1020, 900, 2000, 255);
  Label3.SetCaption("Please wait . . . ");
  Command1.SetContainer(&Frame2);
  Command1.Move(3840, 840, 1080, 375);
  Command1.SetCaption("Close");
  Frame1.Move(120, 60, 5040, 1320);
  Frame1.SetCaption("");
  Frame1.SetVisible(false);
  Label5.SetContainer(&Frame1);
  Label5.Move(240, 480, 4560, 375);
  Label5.SetCaption("Plenzo is loading the data. Please wait ...");
  Timer1.SetInterval(10000);
  // Stays off until FormLoad takes the printing branch, so the loading notice is not closed by a
  // tick.
  Timer1.SetEnabled(false);

  On().Load = [this] { FormLoad(); };
  Command1.On().Click = [this](int) { CloseNotice(); };
  Timer1.On().Timer = [this](int) { ShowAndWait(); };
}

void Frm_PrintStarting::FormLoad() {
  if (state_.RunState.BusyMode < 1) {
    // Calling an empty std::function would throw, so a callback that was not given leaves the
    // caption blank.
    Label2.SetCaption(core::TrimText(printer_ ? printer_() : std::string()));
    Label4.SetCaption(core::TrimText(language_ ? language_() : std::string()));
    Timer1.SetInterval(10000);
    Timer1.SetEnabled(true);
    ShowAndWait();
  } else {
    SetCaption("Plenzo User' Information");
    Frame1.SetVisible(true);
    Frame2.SetVisible(false);
  }
}

void Frm_PrintStarting::ShowAndWait() {
  Show();
  TheUi().Wait(kShowMs);
  CloseNotice();
}

void Frm_PrintStarting::CloseNotice() {
  // The timer's handler is ShowAndWait, so a timer left running would bring the hidden notice
  // back.
  Timer1.SetEnabled(false);
  Hide();
}

}  // namespace plz::printing
