/*
 * Lays out and fills a small popup with the data of up to two resin vessels side by side and, in a
 * frame over them, the carbon dioxide values. The constructor places the controls; loading starts
 * an empty VesselPopupSheet and picks the window title from the plant's layouts; Put stores a
 * whole sheet and copies it into the labels. Put changes captions only and leaves it to its
 * callers which cells are visible and whether the frame is. A click on the window or the frame
 * unloads it.
 */
#include "results/Frm_ShtResult.h"

#include "core/Codes.h"
#include "results/ResultColours.h"
#include "shell/FormNames.h"

namespace plz::results {

namespace {

ui::Font SheetFont(const char* name, double size) {
  ui::Font f;
  f.Name = name;
  f.Size = size;
  f.Bold = true;
  return f;
}

struct Cell {
  int Index, Left, Top, Width, Height;
};

}  // namespace

Frm_ShtResult::Frm_ShtResult(ui::Ui& ui, const core::DesignState& state, ResultBook& book)
    : Form(ui, shell::form::Frm_ShtResult), state_(state), page_(book.VesselPopup, *this) {
  SetBorderStyle(4);
  SetClientSize(7515, 2415);
  Move(1275, 1965);
  SetBackColor(kBackground);

  const char* captions[] = {"Tarvon resin",        "Resin volume as delivered",
                            "Vessel diameter",     "Resin height as delivered",
                            "Regeneration system", "Nozzle plate betw. weak and strong resins"};
  const int tops[] = {150, 495, 855, 1200, 1545, 1905};
  const int widths[] = {1410, 2295, 1395, 2175, 1815, 3645};
  for (int i = 0; i <= 5; ++i) {
    Label1(i).SetCaption(captions[i]);
    Label1(i).Move(120, tops[i], widths[i], i == 0 ? 270 : 240);
    Label1(i).SetFont(SheetFont("Century Gothic", i == 0 ? 11.25 : 9));
    Label1(i).SetBackColor(kBackground);
  }

  // Index picks both the label and its text in unitTexts, so it has to stay within 0 to 2. Put
  // replaces these texts with the sheet's units.
  const Cell units[] = {{0, 2805, 495, 465, 240}, {1, 2800, 850, 360, 240}, {2, 2800, 1200, 360, 240}};
  const char* unitTexts[] = {"liters", "mm", "mm"};
  for (const Cell& c : units) {
    Label2(c.Index).SetCaption(unitTexts[c.Index]);
    Label2(c.Index).Move(c.Left, c.Top, c.Width, c.Height);
    Label2(c.Index).SetFont(SheetFont("Arial", 9.75));
    Label2(c.Index).SetBackColor(kBackground);
  }

  // Cells 0 to 4 belong to the first vessel, 5 to 9 to the second, and 10 to 12 to both. Cell 11
  // lies across 2 and 7, and cell 12 across 4 and 9, so a shared value and the separate ones
  // cannot be read at once.
  const Cell cells[] = {
      {0, 2520, 150, 2115, 240},   {1, 3450, 500, 1200, 300},  {2, 3450, 850, 1200, 300},   {3, 3450, 1200, 1200, 300},
      {4, 3300, 1550, 1500, 300},  {5, 5145, 150, 1965, 240},  {6, 5150, 500, 1200, 300},   {7, 5150, 850, 1200, 300},
      {8, 5150, 1200, 1200, 300},  {9, 5000, 1550, 1500, 300}, {10, 4300, 1900, 1100, 300}, {11, 3950, 850, 1800, 300},
      {12, 3950, 1550, 1800, 300},
  };
  for (const Cell& c : cells) {
    ui::Label& l = Label3(c.Index);
    l.Move(c.Left, c.Top, c.Width, c.Height);
    l.SetAlignment(2);
    const bool name = c.Index == 0 || c.Index == 5;
    l.SetFont(SheetFont("Century Gothic", name ? 9.75 : 9));
    l.SetBackColor(name ? kBackground : kCell);
    if (c.Index <= 4) {
      l.SetForeColor(ui::Rgb(255, 0, 0));
    } else if (c.Index <= 9) {
      l.SetForeColor(ui::Rgb(0, 0, 192));
    } else {
      l.SetForeColor(ui::sys::WindowText);
    }
  }
  // The second vessel's diameter and regeneration system start hidden, since the shared cells 11
  // and 12 reach into their places.
  Label3(7).SetVisible(false);
  Label3(9).SetVisible(false);

  // The frame spans the window from 20 to 5285 of its 7515 width, over the vessel captions, so it
  // starts hidden.
  Frame2.Move(20, 50, 5265, 2350);
  Frame2.SetBackColor(kBackground);
  Frame2.SetVisible(false);
  Label1(6).SetContainer(&Frame2);
  Label1(6).SetCaption("Characteristics to be defined by plant designer ");
  Label1(6).Move(795, 255, 3300, 480);
  Label1(6).SetFont(SheetFont("Century Gothic", 9));
  Label1(6).SetBackColor(kBackground);
  Label2(4).SetContainer(&Frame2);
  Label2(4).SetCaption("Inlet carbon dioxide ");
  Label2(4).Move(150, 1080, 1830, 240);
  Label2(3).SetContainer(&Frame2);
  Label2(3).SetCaption("Outlet carbon dioxide, max.");
  Label2(3).Move(150, 1440, 2445, 240);
  for (int i : {3, 4}) {
    Label2(i).SetFont(SheetFont("Century Gothic", 9));
    Label2(i).SetBackColor(kBackground);
  }
  Label4(0).Move(3350, 1080, 945, 300);
  Label4(1).Move(3350, 1440, 945, 300);
  for (int i : {0, 1}) {
    Label4(i).SetContainer(&Frame2);
    Label4(i).SetFont(SheetFont("Century Gothic", 9));
    Label4(i).SetBackColor(kCell);
    Label4(i).SetAlignment(2);
  }
  Label5.SetContainer(&Frame2);
  Label5.SetCaption("mg/l ");
  Label5.Move(4455, 1200, 465, 240);
  Label5.SetFont(SheetFont("Arial", 9.75));
  Label5.SetBackColor(kBackground);

  On().Load = [this] {
    VesselPopupSheet& held = page_.Held();
    held = VesselPopupSheet{};
    const core::PlantConfig& c = state_.PlantConfig;
    // Polishing layout 6, a mixed bed behind a lone WBA, is a mixed bed too.
    const bool mixedBed =
        c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::MixedBedAfterWba ||
        c.PolishLayout == core::polish_layout::SacMixedBed || c.CationLayout == core::layout::WorkingMixedBed ||
        c.AnionLayout == core::layout::WorkingMixedBed;
    // The order of the tests decides. A ready-to-use plant fails this one even with a mixed bed,
    // and reaches the last only if no polishing layout in between matches: MixedBed with
    // ReadyToUse set gives the ready-to-use title, Sac with it set gives the SAC vessel. With no
    // match the title stays the empty sheet's own.
    if (mixedBed && !core::IsSet(c.ReadyToUse)) {
      held.Caption = "Mixed bed";
    } else if (c.PolishLayout == core::polish_layout::Sac) {
      held.Caption = "Polishing SAC vessel";
    } else if (c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
      held.Caption = "[SAC]-[SBA] polishing vessels";
    } else if (c.PolishLayout == core::polish_layout::Wac) {
      held.Caption = "Polishing WAC vessel";
    } else if (c.PolishLayout == core::polish_layout::SacSba) {
      held.Caption = "Polishing vessels";
    } else if (core::IsSet(c.ReadyToUse)) {
      held.Caption = "Ready-to-use Mixed bed";
    }
    SetCaption(held.Caption);
  };
  On().Click = [this] { Unload(); };
  // The frame reports the clicks on its own area, so it needs a handler of its own to close the
  // window.
  Frame2.On().Click = [this](int) { Unload(); };
}

// The values last only while the popup is loaded; after a click has closed it, this gives the
// fresh sheet again.
const VesselPopupSheet& Frm_ShtResult::Sheet() const {
  static const VesselPopupSheet kFresh;
  return Loaded() ? page_.Held() : kFresh;
}

// Replaces the whole sheet, title included: the title picked while loading lasts only if the given
// sheet carries it.
void Frm_ShtResult::Put(const VesselPopupSheet& sheet) {
  // The load handler clears the held sheet, so it has to run before the copy.
  Load();
  VesselPopupSheet& held = page_.Held();
  held = sheet;
  SetCaption(held.Caption);
  const VesselColumn* columns[] = {&held.First, &held.Second};
  for (int k = 0; k < 2; ++k) {
    const VesselColumn& c = *columns[k];
    // Five labels per vessel: the first starts at Label3(0), the second at Label3(5) and ends with
    // its regeneration system in Label3(9).
    const int first = 5 * k;
    Label3(first).SetCaption(c.Resin);
    Label3(first + 1).SetCaption(c.Volume);
    Label3(first + 2).SetCaption(c.Diameter);
    Label3(first + 3).SetCaption(c.Height);
    Label3(first + 4).SetCaption(c.RegenSystem);
  }
  Label3(10).SetCaption(held.NozzlePlate);
  Label3(11).SetCaption(held.SharedDiameter);
  Label3(12).SetCaption(held.SharedRegenSystem);
  Label1(1).SetCaption(held.VolumeCaption);
  Label1(3).SetCaption(held.HeightCaption);
  Label2(0).SetCaption(held.VolumeUnit);
  Label2(1).SetCaption(held.DiameterUnit);
  Label2(2).SetCaption(held.HeightUnit);
  Label4(0).SetCaption(held.InletCo2);
  Label4(1).SetCaption(held.OutletCo2);
  Label5.SetCaption(held.Co2Unit);
}

}  // namespace plz::results
