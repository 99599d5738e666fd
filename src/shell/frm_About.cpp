/*
 * Lays out the About window once in the constructor, in twips, and leaves the rest to event
 * handlers. Load places the window and fills in the version, Activate starts the timer, and the
 * ticks move the cover step by step off the motto until it has no width left; Unload stops the
 * timer. Version and MainWindowGeometry are read during Load, so they have to be set before then
 * to have an effect.
 */
#include "shell/frm_About.h"

#include <algorithm>

#include "shell/FormNames.h"
#include "shell/ShippedPicture.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {
constexpr ui::Colour kWhite = ui::Rgb(255, 255, 255);
constexpr ui::Colour kBlue = ui::Rgb(31, 95, 168);
}  // namespace

frm_About::frm_About(ui::Ui& ui, const fs::path& pictureFolder) : Form(ui, form::frm_About) {
  SetCaption("About PLENZO");
  SetBorderStyle(3);
  SetClientSize(6600, 5400);
  SetBackColor(kWhite);

  Frame1.Move(0, 0, 6600, 5400);
  Frame1.SetCaption("");
  Frame1.SetBackColor(kWhite);
  Frame1.SetBorderStyle(0);

  Picture2.SetContainer(&Frame1);
  Picture2.Move(240, 240, 5400, 1800);
  Picture2.SetBorderStyle(0);
  Picture2.SetBackColor(kWhite);
  SetPictureIfShipped(Picture2, pictureFolder / "about.png");

  Picture4.SetContainer(&Frame1);
  Picture4.Move(5760, 240, 600, 600);
  Picture4.SetBorderStyle(0);
  Picture4.SetBackColor(kBlue);

  Shape2.SetContainer(&Frame1);
  Shape2.Move(120, 120, 6360, 5160);
  Shape2.SetBorderColor(kBlue);
  Shape2.SetBorderWidth(2);

  ui::Line* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5};
  const double ys[] = {2160, 2190, 3480, 4440, 4470};
  for (int i = 0; i < 5; ++i) {
    lines[i]->SetContainer(&Frame1);
    lines[i]->SetEnds(240, ys[i], 6360, ys[i]);
    lines[i]->SetBorderColor(kBlue);
  }

  const char* subtitle[] = {"Ion exchange plant design", "Sizing, regeneration and waste water",
                            "for new and existing plants"};
  for (int i = 0; i < 3; ++i) {
    Label6(i).SetContainer(&Frame1);
    Label6(i).Move(240, 2280 + i * 270, 4200, 255);
    Label6(i).SetBackStyle(0);
    Label6(i).SetCaption(subtitle[i]);
  }
  Label6(0).SetFontBold(true);

  LblVersion.SetContainer(&Frame1);
  LblVersion.Move(4440, 2280, 1920, 255);
  LblVersion.SetAlignment(1);
  LblVersion.SetBackStyle(0);
  LblVersion.SetCaption(" Version ");

  Frame2.SetContainer(&Frame1);
  Frame2.Move(240, 3600, 6120, 720);
  Frame2.SetCaption("");
  Frame2.SetBorderStyle(0);  // a white panel under the sliding cover
  Frame2.SetBackColor(kWhite);
  LblDoIt.SetContainer(&Frame2);
  LblDoIt.Move(0, 240, 6100, 300);
  LblDoIt.SetAlignment(2);
  LblDoIt.SetFontBold(true);
  LblDoIt.SetFontSize(10);
  LblDoIt.SetForeColor(kBlue);
  LblDoIt.SetBackStyle(0);
  LblDoIt.SetCaption("Clean water, sized right, from the first design.");
  FrCache.SetContainer(&Frame2);
  // 6100 is 61 steps of kStepTwips, so the width comes down to exactly 0; with 6150 a strip of 50
  // would stay over the motto.
  FrCache.Move(0, 0, 6100, 720);  // a whole number of steps wide
  FrCache.SetCaption("");
  FrCache.SetBackColor(kWhite);
  FrCache.SetBorderStyle(0);

  Timer1.SetEnabled(false);
  Timer1.SetInterval(0);

  cmdOK.SetContainer(&Frame1);
  cmdOK.Move(5160, 4680, 1200, 375);
  cmdOK.SetCaption("&Ok");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  CmdProp.SetContainer(&Frame1);
  CmdProp.Move(240, 4680, 1935, 375);
  CmdProp.SetCaption("Proprietary info...");

  // From 2220 to 4560 this panel lies over the subtitle, version and motto, and it ends above the
  // buttons at 4680, so OK remains in reach.
  Frame3.SetContainer(&Frame1);
  Frame3.Move(240, 2220, 6120, 2340);
  Frame3.SetCaption("");
  Frame3.SetBackColor(kWhite);
  Frame3.SetVisible(false);
  Label8.SetContainer(&Frame3);
  Label8.Move(120, 120, 5880, 300);
  Label8.SetFontBold(true);
  Label8.SetCaption("Proprietary Information");
  Picture1.SetContainer(&Frame3);
  Picture1.Move(120, 420, 5880, 1440);
  Picture1.SetBorderStyle(0);
  Picture1.SetBackColor(kWhite);
  SetPictureIfShipped(Picture1, pictureFolder / "proprietary.png");
  CmdHideInfo.SetContainer(&Frame3);
  CmdHideInfo.Move(4800, 1890, 1200, 375);
  CmdHideInfo.SetCaption("Close");

  On().Load = [this] {
    if (MainWindowGeometry) {
      // The content over the middle of the main window, 600 twips left and 2300 twips up.
      const ui::Rect m = MainWindowGeometry();
      const int left = m.Left + m.Width / 2 - Frame1.Width() / 2 - 600;
      // With a main window 9000 high at 0, top is 4500 - 2700 - 2300 = -500, which becomes 0 so
      // that the window does not open at a negative position.
      const int top = m.Top + m.Height / 2 - Frame1.Height() / 2 - 2300;
      Move(std::max(left, 0), std::max(top, 0));
    }
    // An empty std::function throws when called, hence the test; without a Version the caption
    // holds no version text.
    LblVersion.SetCaption(" Version " + (Version ? Version() : std::string()) + " ");
  };
  On().Activate = [this] {
    Timer1.SetInterval(kTickMs);
    Timer1.SetEnabled(true);
    Tick();
  };
  Timer1.On().Timer = [this](int) { Tick(); };
  cmdOK.On().Click = [this](int) { Unload(); };
  Frame1.On().Click = [this](int) { Unload(); };
  CmdProp.On().Click = [this](int) { Frame3.SetVisible(true); };
  CmdHideInfo.On().Click = [this](int) { Frame3.SetVisible(false); };
  On().Unload = [this](bool&) { Timer1.SetEnabled(false); };
}

// Left grows by the amount the width shrinks, so the cover's right edge stays at 6100 while its
// left edge uncovers the motto.
void frm_About::Tick() {
  try {
    TheUi().DoEvents();
    // DoEvents can run a click that unloads the window, so Loaded is asked before the cover is
    // touched.
    if (!Loaded()) return;
    const int width = FrCache.Width() - kStepTwips;
    if (width < 0) return;
    FrCache.SetLeft(FrCache.Left() + kStepTwips);
    FrCache.SetWidth(width);
  } catch (const ui::UiError&) {
    // A tick that fails changes nothing.
  }
}

}  // namespace plz::shell
