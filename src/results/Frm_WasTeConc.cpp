/*
 * Lays out the waste water window and shows one sheet on it. The constructor places the labels and
 * buttons and hooks up the events; loading then resets the page and swaps in the US units. Put
 * loads the window, stores the sheet in the page and paints both value columns, so a later switch
 * needs no new data. Activation shrinks the window when no scavenger is placed, and Command2
 * toggles which column is visible.
 */
#include "results/Frm_WasTeConc.h"

#include "core/Codes.h"
#include "shell/FormNames.h"

namespace plz::results {

namespace {

constexpr int kCaptionLeft = 120, kCaptionWidth = 1935;
constexpr int kValueLeft = 2100, kValueWidth = 1095;
constexpr int kUnitLeft = 3300, kUnitWidth = 1065;
constexpr int kLineHeight = 255;

// Top of line i: the DI block under its heading, the footnotes, then the scavenger block.
int LineTop(int i) { return i <= 9 ? 420 + 300 * i : 4200 + 300 * (i - 10); }

}  // namespace

Frm_WasTeConc::Frm_WasTeConc(ui::Ui& ui, const core::DesignState& state, ResultPage<WasteSheet>& page)
    : Form(ui, shell::form::Frm_WasTeConc), state_(state), page_(page, *this) {
  SetCaption("Estimated waste water composition");
  SetBorderStyle(4);
  SetClientSize(4485, 6255);

  Frame1.SetCaption("");
  Frame1.Move(0, 0, 4485, 6225);

  const char* headings[] = {"DI plant regeneration", "Scavenger regeneration"};
  for (int k = 0; k <= 1; ++k) {
    Label8(k).SetCaption(headings[k]);
    Label8(k).Move(kCaptionLeft, k == 0 ? 120 : 3900, 4200, kLineHeight);
    Label8(k).SetFontBold(true);
    Label8(k).SetContainer(&Frame1);
  }

  const char* captions[] = {
      "Low volume", "Calcium",       "Magnesium",           "Sodium",     "Potassium", "Chloride", "Nitrate",
      "Sulfate",    "Free acid (H)", "Free alkalinity (+)", "Low volume", "NaCl",      "Na2SO4",   ""};
  for (int i = 0; i <= 13; ++i) {
    Label1(i).SetCaption(captions[i]);
    Label1(i).Move(kCaptionLeft, LineTop(i), kCaptionWidth, kLineHeight);
    Label1(i).SetContainer(&Frame1);
  }
  Label1(15).SetCaption("Organic load KMnO4");
  Label1(15).Move(kCaptionLeft, LineTop(14), kCaptionWidth, kLineHeight);
  Label1(15).SetContainer(&Frame1);
  Label1(14).SetCaption("(+) OH + CO3 + SiO3");
  Label1(14).Move(kCaptionLeft, 3420, 2100, kLineHeight);
  Label1(14).SetContainer(&Frame1);
  Label1(16).SetCaption("(*) as CaCO3");
  Label1(16).Move(2400, 3420, 1900, kLineHeight);
  Label1(16).SetContainer(&Frame1);
  Label1(16).SetVisible(false);

  // Both cells of a line get the same place. Hiding Label4 leaves the low-volume figures on view
  // at first, which matches the opening caption of Command2.
  for (int i = 0; i <= 14; ++i) {
    for (ui::Label* cell : {&Label2(i), &Label4(i)}) {
      cell->SetCaption("");
      cell->Move(kValueLeft, LineTop(i), kValueWidth, kLineHeight);
      cell->SetAlignment(1);
      cell->SetBorderStyle(1);
      cell->SetBackColor(ui::sys::WindowBackground);
      cell->SetContainer(&Frame1);
    }
    Label4(i).SetVisible(false);
    Label3(i).SetCaption(i == 0 || i == 10 ? "m3" : (i == 8 || i == 9 ? "meq/l" : "mg/l"));
    Label3(i).Move(kUnitLeft, LineTop(i), kUnitWidth, kLineHeight);
    Label3(i).SetContainer(&Frame1);
  }

  for (int i : {0, 10}) {
    Label1(i).SetFontBold(true);
    Label1(i).SetHelpContextID(kHelpLow);
    Label2(i).SetHelpContextID(kHelpLow);
    Label4(i).SetHelpContextID(kHelpHigh);
    Label2(i).SetMousePointer(ui::pointer::ArrowQuestion);
    Label4(i).SetMousePointer(ui::pointer::ArrowQuestion);
  }
  Label1(0).SetMousePointer(ui::pointer::ArrowQuestion);

  Command2.SetCaption("Show High volume");
  Command2.Move(120, 5700, 2000, 375);
  Command1.SetCaption("&Close");
  Command1.Move(3000, 5700, 1335, 375);
  Command1.SetCancel(true);

  On().Load = [this] {
    // A new load starts from a default sheet, whatever the page held before.
    page_.Held() = WasteSheet{};
    SetUsCaptions();
  };
  On().Activate = [this] { Activated(); };
  Command1.On().Click = [this](int) { Hide(); };
  Command2.On().Click = [this](int) { Switch(); };
}

void Frm_WasTeConc::SetUsCaptions() {
  if (core::IsSet(state_.UnitSystem.Metric)) return;
  Label1(15).SetCaption("Organic load TOC");
  Label3(0).SetCaption("gals");
  // The loop gives rows 1 to 14 the same unit first; rows 8, 9 and 10 are then overwritten, so
  // this order has to stay.
  for (int i = 1; i <= 14; ++i) Label3(i).SetCaption("ppm");
  Label3(8).SetCaption("gr/gal (*)");
  Label3(9).SetCaption("gr/gal (*)");
  Label3(10).SetCaption("gals");
  Label1(16).SetVisible(true);
}

void Frm_WasTeConc::Activated() {
  const bool scavenger = core::scavenger::IsPlaced(state_.PlantConfig.ScavengerPos);
  if (!scavenger) {
    // Compact: the scavenger rows lie below the shortened frame.
    Label8(1).SetVisible(false);
    SetHeight(4900);
    Command1.SetTop(3900);
    Command2.SetTop(3900);
    Frame1.SetHeight(3800);
    // With neither a scavenger block nor a high-volume DI fraction there is nothing left to
    // switch.
    if (state_.RegenInput.RinseMode == core::rinse::Recycled) Command2.SetVisible(false);
  }
}

void Frm_WasTeConc::Switch() {
  // Under rinse recycling the DI block has only its low-volume fraction; only the scavenger
  // block switches.
  const bool recycled = state_.RegenInput.RinseMode == core::rinse::Recycled;
  const int first = recycled ? 10 : 0;
  // The button caption is the state: it names the column the next click shows. While it reads
  // "Show High volume" the low figures are on view, so a click gives showLow = false and the
  // caption turns to "Show Low volume".
  const bool showLow = Command2.Caption() != "Show High volume";
  Command2.SetCaption(showLow ? "Show High volume" : "Show Low volume");
  for (int i = first; i <= 14; ++i) {
    Label2(i).SetVisible(showLow);
    Label4(i).SetVisible(!showLow);
  }
  const char* heading = showLow ? "Low volume" : "High volume";
  const int topic = showLow ? kHelpLow : kHelpHigh;
  for (int i : {0, 10}) {
    if (i == 0 && recycled) continue;
    Label1(i).SetCaption(heading);
    Label1(i).SetHelpContextID(topic);
  }
}

const WasteSheet& Frm_WasTeConc::Sheet() const {
  // Sheet returns a reference, so the fallback has to outlive the call.
  static const WasteSheet kFresh;
  return Loaded() ? page_.Held() : kFresh;
}

void Frm_WasTeConc::Put(const WasteSheet& sheet) {
  // Load comes first because its event resets the held sheet; a sheet stored before it would be
  // lost.
  Load();
  page_.Held() = sheet;
  Paint();
}

void Frm_WasTeConc::Paint() {
  for (int i = 0; i < waste_row::Count; ++i) {
    Label2(i).SetCaption(page_.Held().Low[i]);
    Label4(i).SetCaption(page_.Held().High[i]);
  }
}

}  // namespace plz::results
