/*
 * Implements a modal dialog whose wording and buttons the caller can adjust before it is shown.
 * ShowInfoDialog loads the form, writes the lines and blocks in Show until a button handler stores
 * its answer in YNaction and hides the form. It then unloads the form, while YNaction keeps the
 * answer for the caller. The message number is read at Load and added to the caption at Activate.
 * ShowCostPanel switches between the plain layout and the taller one with the cost text.
 */
#include "shell/Frm_YesNo.h"

#include "core/MessageCatalogue.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::shell {

namespace {
// One text for each of the seven Label6 elements. The constructor reads this array, kPanelTops and
// kPanelHeights with the same index, so all three need the same length and order.
constexpr const char* kCostLabels[] = {
    "About the Economical Comparison table",
    "The following comprison table allows to select the optimum alternative, based upon the lowest operating cost, "
    "for a 10 years operation period.",
    "Included  in  the  cost are  the  resin  installation  and  replacement,  the  regenerant chemicals, the raw and "
    "service water consumption, and costs incurred during resin cleaning, (extra regenerant, rinse water and manpower "
    "requirements).",
    "Capital cost for plant hardware and equipment, energy consumption and manpower for normal  operation are not "
    "included.  Please  note that in specific system compari- son,  items such compaction pump,  backwash tank, "
    "layered bed  intermediate plate are also not considered.",
    "Up to 5 different alternatives, lay-outs and systems can be compared within one table (default is 2).",
    "Full details of the build-up of the comparison table are available in the help file ",
    "Hide to permanently avoid this mge to be displayed",
};
constexpr const char* kVuv = "  - Vuv";

constexpr int kBoxWidth = 7560, kBoxHeight = 3915, kButtonsTop = 3240;
// The panel's paragraphs, each as high as its text wraps in the panel's width.
constexpr int kPanelTops[] = {120, 480, 960, 1860, 2760, 3240, 3720};
constexpr int kPanelHeights[] = {300, 420, 840, 840, 420, 420, 300};
// The panel starts at 60 and ends at 4200, above the buttons at 4350; these end at 4350 + 495 =
// 4845, inside the client height of 5000. The last paragraph ends at 3720 + 300 = 4020, within the
// panel. Longer texts mean changing these values together.
constexpr int kPanelHeight = 4140, kPanelButtonsTop = 4350, kPanelClientHeight = 5000;
}  // namespace

// Only a reference to the message is kept, so the message has to outlive the dialog.
Frm_YesNo::Frm_YesNo(ui::Ui& ui, const Message& message) : Form(ui, form::Frm_YesNo), message_(message) {
  SetCaption(std::string(core::DialogCaption));
  SetBorderStyle(3);
  SetClientSize(kBoxWidth, kBoxHeight);

  const int tops[] = {180, 720, 1140, 1560, 1980};
  // The first line is the heading: larger, red and in a higher label than the four below it.
  for (int i = 0; i <= 4; ++i) {
    ui::Label& l = Label1(i);
    l.Move(240, tops[i], 7080, i == 0 ? 420 : 375);
    l.SetWordWrap(true);
    l.SetAlignment(2);
    l.SetFontBold(true);
    l.SetFontSize(i == 0 ? 12 : 9.75);
    l.SetForeColor(i == 0 ? ui::Rgb(255, 0, 0) : ui::Rgb(0, 0, 0));
  }
  Label1(4).SetMousePointer(ui::pointer::Custom);
  Label1(4).SetMouseIcon("YesNoPointer.cur");

  Image2.Move(120, 120, 1215, 1215);
  Image2.SetVisible(false);
  Image3.Move(6240, 120, 1215, 1215);
  Image3.SetVisible(false);
  Picture1.Move(120, 1440, 1215, 1215);
  Picture1.SetVisible(false);

  Frame3.Move(120, 60, 7320, kPanelHeight);
  // Hidden at first, as are the pictures and CmdCancel; without changes by the caller the dialog
  // shows its text lines and No and Yes.
  Frame3.SetVisible(false);
  for (int i = 0; i <= 6; ++i) {
    ui::Label& l = Label6(i);
    l.SetContainer(&Frame3);
    l.Move(120, kPanelTops[i], 7080, kPanelHeights[i]);
    l.SetWordWrap(true);
    l.SetCaption(kCostLabels[i]);
    if (i == 0) l.SetFontBold(true);
  }

  CmdCancel.Move(360, kButtonsTop, 1575, 495);
  CmdCancel.SetCaption("&Cancel");
  CmdCancel.SetVisible(false);
  CmdNo.Move(3600, kButtonsTop, 1575, 495);
  CmdNo.SetCaption("No");
  // Esc therefore answers No, not Cancel.
  CmdNo.SetCancel(true);
  CmdYes.Move(5640, kButtonsTop, 1575, 495);
  CmdYes.SetCaption("Yes");
  CmdYes.SetDefault(true);
  CmdCancel.SetTabIndex(0);
  CmdNo.SetTabIndex(1);
  CmdYes.SetTabIndex(2);

  // Read at Load and not in the constructor, so the dialog takes the number the message has when
  // it is loaded.
  On().Load = [this] { numberText_ = core::ThreeDigitNumber(message_.Number); };
  On().Activate = [this] {
    // The focus follows the default button: a caller that makes CmdNo the default gets the focus
    // there too. Usable is asked first because the caller may have hidden or disabled the button.
    ui::CommandButton& first = CmdNo.Default() ? CmdNo : CmdYes;
    if (first.Usable()) first.SetFocus();
    const std::string suffix = kVuv + numberText_;
    // The length is compared first: for a caption shorter than the suffix the unsigned subtraction
    // would wrap, and compare would throw for a start position past the end.
    const std::string& caption = Caption();
    // Activate comes again when the dialog gets back the focus; the number is added once.
    if (caption.size() < suffix.size() || caption.compare(caption.size() - suffix.size(), suffix.size(), suffix) != 0)
      SetCaption(caption + suffix);
  };
  // The answer is stored before Hide, since hiding ends the modal Show and ShowInfoDialog then
  // reads YNaction.
  CmdNo.On().Click = [this](int) {
    YNaction = core::DialogNo;
    Hide();
  };
  CmdYes.On().Click = [this](int) {
    YNaction = core::DialogYes;
    Hide();
  };
  // The caption decides what the button does. Exactly "Help" makes it a help button; any other
  // text, even "&Help", makes it answer Cancel.
  CmdCancel.On().Click = [this](int) {
    if (CmdCancel.Caption() != "Help") {
      YNaction = core::DialogCancel;
      Hide();
      return;
    }
    CommonDialog1.ShowHelp();  // the dialog stays open, the answer unchanged
  };
}

// Moves the buttons together with the height, in both directions, so they stay below the content.
// The text lines and pictures are not touched; hiding them is up to the caller.
void Frm_YesNo::ShowCostPanel(bool shown) {
  Frame3.SetVisible(shown);
  SetClientSize(kBoxWidth, shown ? kPanelClientHeight : kBoxHeight);
  for (ui::CommandButton* b : {&CmdCancel, &CmdNo, &CmdYes}) b->SetTop(shown ? kPanelButtonsTop : kButtonsTop);
}

// True means that some button answered, so No and Cancel count as well; the caller reads YNaction
// to tell them apart.
bool Frm_YesNo::ShowInfoDialog(const std::string& line1, const std::string& line2, const std::string& line3,
                               const std::string& line4, const std::string& line5) {
  Load();
  const std::string* lines[] = {&line1, &line2, &line3, &line4, &line5};
  for (int i = 0; i <= 4; ++i) Label1(i).SetCaption(*lines[i]);
  // Closing the window without a button must not give the previous showing's answer.
  YNaction = core::DialogNone;
  Show(true);
  // Copied before Unload, so nothing that runs during unloading can alter the result. A button
  // leaves the form hidden but loaded, which is why it is unloaded here; if it was closed by other
  // means it may be unloaded already.
  const std::int16_t answer = YNaction;
  if (Loaded()) Unload();
  return answer != core::DialogNone;
}

}  // namespace plz::shell
