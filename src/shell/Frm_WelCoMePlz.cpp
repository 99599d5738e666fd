/*
 * Lays out the welcome window and runs its timed wait. Load resets the state, the first activation
 * without the loading notice starts the timer, and the timer, a key or a click on Frame3 ends the
 * wait through EndWait. Three flags carry the state between these handlers: waitStarted_ and
 * waitEnded_ keep each step to once per load, and waiting_ is true while the wait runs. Closing
 * the window in another way is caught by the Unload handler, so WaitEnded is still called.
 */
#include "shell/Frm_WelCoMePlz.h"

#include "shell/FormNames.h"
#include "shell/ShippedPicture.h"

namespace fs = std::filesystem;

namespace plz::shell {

Frm_WelCoMePlz::Frm_WelCoMePlz(ui::Ui& ui, const fs::path& pictureFolder) : Form(ui, form::Frm_WelCoMePlz) {
  SetCaption("");
  SetBorderStyle(0);
  SetControlBox(false);
  // The form gets key presses before the focused control does, which the KeyPress handler below
  // relies on.
  SetKeyPreview(true);
  SetClientSize(7500, 5400);
  SetBackColor(ui::Rgb(255, 255, 255));

  Frame3.Move(0, 0, 7500, 5100);
  Frame3.SetCaption("");
  Frame3.SetBorderStyle(0);  // a white panel, the picture to its edge
  Frame3.SetBackColor(ui::Rgb(255, 255, 255));

  Picture2.SetContainer(&Frame3);
  Picture2.Move(240, 180, 5100, 1080);
  Picture2.SetBorderStyle(0);
  Picture2.SetBackColor(ui::Rgb(255, 255, 255));
  SetPictureIfShipped(Picture2, pictureFolder / "logo.png");

  Label4(6).SetContainer(&Picture2);
  Label4(6).Move(3720, 480, 1350, 225);
  Label4(6).SetBackStyle(0);
  Label4(6).SetCaption("Version ");

  Picture3.SetContainer(&Frame3);
  Picture3.Move(0, 1320, 7200, 3240);
  Picture3.SetBorderStyle(0);
  SetPictureIfShipped(Picture3, pictureFolder / "welcome.png");

  Picture6.SetContainer(&Frame3);
  Picture6.Move(5400, 180, 1800, 1080);
  Picture6.SetBorderStyle(0);
  Picture6.SetBackColor(ui::Rgb(255, 255, 255));

  Picture4.Move(0, 5100, 7500, 300);
  Picture4.SetBorderStyle(0);
  Picture4.SetBackColor(ui::Rgb(31, 95, 168));

  Frame2.SetContainer(&Frame3);
  Frame2.Move(1800, 3900, 3900, 540);
  Frame2.SetCaption("");
  // The visibility of this frame doubles as the sign that the program is loading: Activate starts
  // no wait while it shows.
  Frame2.SetVisible(false);
  Label4(4).SetContainer(&Frame2);
  Label4(4).Move(120, 150, 3660, 285);
  Label4(4).SetAlignment(2);
  Label4(4).SetFontBold(true);
  Label4(4).SetCaption("is loading, please wait ...");

  Frame1.SetContainer(&Frame3);
  Frame1.Move(240, 4560, 7020, 420);
  Frame1.SetCaption("");
  Line12.SetContainer(&Frame1);
  Line12.SetEnds(0, 30, 7020, 30);
  Label4(5).SetContainer(&Frame1);
  Label4(5).Move(30, 120, 6960, 255);  // inside the frame's border
  Label4(5).SetAlignment(2);
  Label4(5).SetFontSize(7.5);
  Label4(5).SetCaption("Resin names shown in this program are trade names of their makers.");

  TimerWait.SetEnabled(false);
  TimerWait.SetInterval(0);

  // Clearing both flags lets the same form run a new wait after it was unloaded and loaded again.
  On().Load = [this] {
    waitStarted_ = false;
    waitEnded_ = false;
    if (MainWindowGeometry) {
      // Over the main window, as every window of the program is placed.
      const ui::Rect m = MainWindowGeometry();
      // The divisors put the window a little left of and above the centre. For a main window of
      // 15360 by 11520 at 0, 0 and a size of 7500 by 5400, left is 7680 - 3947.4, cut to 3732, and
      // top is 5760 - 3375 = 2385.
      Move(static_cast<int>(m.Left + m.Width / 2 - Width() / 1.9),
           static_cast<int>(m.Top + m.Height / 2 - Height() / 1.6));
    }
    Label4(6).SetCaption("Version " + (Version ? Version() : std::string()));
  };
  // Activated is called at every activation, also during loading; the timer is armed just once, so
  // returning to the window does not restart the 8 seconds.
  On().Activate = [this] {
    if (Activated) Activated();
    // The loading notice is up while the program loads: no wait then.
    if (Frame2.Visible() || waitStarted_) return;
    waitStarted_ = true;
    waiting_ = true;
    TimerWait.SetInterval(static_cast<int>(kWaitMs));
    TimerWait.SetEnabled(true);
  };
  TimerWait.On().Timer = [this](int) {
    // Switched off first, so the timer fires once per wait.
    TimerWait.SetEnabled(false);
    if (waiting_ && IsShown()) EndWait();
  };
  On().KeyPress = [this](int& keyAscii) {
    if (keyAscii != 0) EndWait();
  };
  Frame3.On().Click = [this](int) { EndWait(); };
  // EndWait sets its flags before it unloads, so this handler then skips its own call of
  // WaitEnded. The flags are also set before the callback here, so an EndWait called from it
  // returns at once.
  On().Unload = [this](bool&) {
    // Closed while waiting by other means than the wait's own end: the wait still ends properly,
    // so that the pointer does not stay the hourglass.
    if (waiting_ && !waitEnded_) {
      waitEnded_ = true;
      waiting_ = false;
      if (WaitEnded) WaitEnded();
    }
    waiting_ = false;
  };
}

// Before the wait has started this does nothing, so a key or click during loading does not close
// the window. The order matters: flags first, for the Unload handler, then the unloading, and the
// callback last.
void Frm_WelCoMePlz::EndWait() {
  if (waitEnded_ || !waitStarted_) return;
  waitEnded_ = true;
  waiting_ = false;
  TimerWait.SetEnabled(false);
  Unload();
  if (WaitEnded) WaitEnded();
}

}  // namespace plz::shell
