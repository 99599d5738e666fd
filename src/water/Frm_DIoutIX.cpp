/*
 * Builds a pop-up with two label tables and keeps the sheet they show. Two constant tables map
 * each row to its label indices, and the constructor, Put and HideTankRow all work from them, so
 * layout and filling cannot drift apart. Put loads the window, stores the sheet and repaints the
 * captions; Sheet hands the stored copy back while the window is loaded. The two Open methods pick
 * a table by window height and the frame's top. Hiding a row or marking an estimate changes the
 * labels alone, not the sheet.
 */
#include "water/Frm_DIoutIX.h"

#include "core/Files.h"
#include "core/GuardedStep.h"
#include "shell/FormNames.h"

namespace plz::water {

namespace {

const ui::Colour kBackground = ui::Rgb(233, 226, 199);

// Plant-outlet rows from the top: the row (its cell index) and its unit label (-1 none).
struct OutletRowCell {
  int Cell;
  int Unit;
};
constexpr OutletRowCell kOutletRowCells[] = {
    {outlet_row::Conductivity, 0}, {outlet_row::Silica, 1}, {outlet_row::HardnessOrSodium, 2},
    {outlet_row::Alkalinity, 3},   {outlet_row::Ph, -1},    {outlet_row::Organics, 4},
};

// Sample-point rows from the top: the row, its caption, average cell, end-point caption and cell
// (-1 none), unit label (-1 none) and the unit's left.
struct SampleCells {
  int Row;
  int Caption;
  int Average;
  int EndCaption;
  int EndPoint;
  int Unit;
  int UnitLeft;
};
// The label indices do not follow the row order, so each row names its own. Conductivity, for
// example, has its caption in Label2(12), its average in Label4(13), its end-point caption in
// Label2(11) and its end-point cell in Label4(12).
constexpr SampleCells kSample[] = {
    {sample_row::Conductivity, 12, 13, 11, 12, 9, 6150},
    {sample_row::Sodium, 6, 6, 7, 7, 6, 6150},
    {sample_row::Silica, 10, 11, 9, 10, 8, 6150},
    {sample_row::Organics, 5, 8, -1, -1, 7, 3900},
    {sample_row::Ph, 8, 9, -1, -1, -1, 0},
};

}  // namespace

Frm_DIoutIX::Frm_DIoutIX(ui::Ui& ui) : Form(ui, shell::form::Frm_DIoutIX) {
  // A default-built sheet supplies the captions and units until Put brings a filled one.
  const OutletQualitySheet fresh;
  SetCaption(fresh.Caption);
  SetClientSize(7065, 4830);
  SetBorderStyle(4);
  SetBackColor(kBackground);
  Label5.SetCaption("Required");
  Label5.Move(4250, 120, 1000, 255);
  Label6.SetCaption("Estimated");
  Label6.Move(5500, 120, 1000, 255);
  for (ui::Label* l : {&Label5, &Label6}) {
    l->SetAlignment(2);
    l->SetBackColor(kBackground);
    l->SetFontBold(true);
  }
  // Six rows 300 apart run from 450 to 1950; the last ends at 2235, just above Frame1 at 2300.
  int top = 450;
  for (const OutletRowCell& r : kOutletRowCells) {
    Label1(r.Cell).SetCaption(fresh.Tank[r.Cell].Caption);
    Label1(r.Cell).Move(195, top + 30, 2850, 255);
    Label1(r.Cell).SetBackColor(kBackground);
    if (r.Unit >= 0) {
      Label2(r.Unit).SetCaption(fresh.Tank[r.Cell].Unit);
      Label2(r.Unit).Move(3100, top + 30, 1100, 255);
      Label2(r.Unit).SetBackColor(kBackground);
    }
    Label3(r.Cell).Move(4250, top, 1000, 285);
    Label3(r.Cell).SetBackColor(ui::Rgb(243, 239, 226));
    Label4(r.Cell).Move(5500, top, 1000, 285);
    Label4(r.Cell).SetBackColor(ui::Rgb(128, 255, 255));
    for (ui::Label* l : {&Label3(r.Cell), &Label4(r.Cell)}) {
      l->SetAlignment(2);
      l->SetBorderStyle(1);
      l->SetCaption("");
    }
    top += 300;
  }

  Frame1.Move(0, 2300, 7095, 2350);
  Frame1.SetBackColor(kBackground);
  Frame1.SetBorderStyle(0);
  Shape1.SetContainer(&Frame1);
  Shape1.Move(120, 220, 780, 1560);
  Shape1.SetBorderColor(ui::Rgb(128, 128, 128));
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(ui::Rgb(255, 255, 255));
  Image1.SetContainer(&Frame1);
  Image1.Move(210, 280, 600, 600);
  Image3.SetContainer(&Frame1);
  Image3.Move(240, 960, 540, 780);
  // Tops are now relative to Frame1. Five rows 310 apart end at 1490 + 285 = 1775, clear of the
  // footnote at 1800.
  top = 250;
  for (const SampleCells& r : kSample) {
    ui::Label& caption = Label2(r.Caption);
    caption.SetContainer(&Frame1);
    caption.SetCaption(fresh.Sample[r.Row].Caption);
    caption.Move(1050, top + 30, 1750, 255);
    caption.SetBackColor(kBackground);
    ui::Label& average = Label4(r.Average);
    average.SetContainer(&Frame1);
    average.Move(2850, top, 855, 285);
    if (r.EndPoint >= 0) {
      ui::Label& end = Label2(r.EndCaption);
      end.SetContainer(&Frame1);
      end.SetCaption("End-point");
      end.Move(3900, top + 30, 1150, 255);
      end.SetBackColor(kBackground);
      ui::Label& endCell = Label4(r.EndPoint);
      endCell.SetContainer(&Frame1);
      endCell.Move(5145, top, 855, 285);
    }
    for (int cell : {r.Average, r.EndPoint}) {
      // Rows without an end-point carry -1, which must not reach the label array as an index.
      if (cell < 0) continue;
      Label4(cell).SetBackColor(ui::Rgb(0, 255, 255));
      Label4(cell).SetAlignment(2);
      Label4(cell).SetBorderStyle(1);
      Label4(cell).SetCaption("");
    }
    if (r.Unit >= 0) {
      ui::Label& unit = Label3(r.Unit);
      unit.SetContainer(&Frame1);
      unit.SetCaption(fresh.Sample[r.Row].Unit);
      // A unit at 3900 takes the place of the missing end-point caption and can be wider; one at
      // 6150 ends at 7050, inside the frame's 7095.
      unit.Move(r.UnitLeft, top + 30, r.UnitLeft == 3900 ? 1800 : 900, 255);
      unit.SetBackColor(kBackground);
    }
    top += 310;
  }
  Label7.SetContainer(&Frame1);
  Label7.SetCaption("(*) Less than or equal to");
  Label7.Move(1050, 1800, 3500, 255);
  Label7.SetBackColor(kBackground);

  On().Load = [this] { sheet_ = OutletQualitySheet{}; };
  On().Click = [this] { Unload(); };
  Frame1.On().Click = [this](int) { Unload(); };
}

void Frm_DIoutIX::OpenForTank() {
  Load();
  SetHeight(2950);
}

void Frm_DIoutIX::FitFirstTankRow() { SetHeight(1350); }

void Frm_DIoutIX::OpenForSamplePoint(const std::filesystem::path& folder) {
  Load();
  SetHeight(2500);
  // Raises the frame over the plant-outlet table: it then reaches from -50 to 2300, past the last
  // outlet row.
  Frame1.SetTop(-50);
  core::StepGuard pictures(Skips());
  pictures.Run([&] { Image1.SetPicture(core::ResolveFileNoCase(folder, "tap.bmp").string()); });
  pictures.Run([&] { Image3.SetPicture(core::ResolveFileNoCase(folder, "glass.bmp").string()); });
}

const OutletQualitySheet& Frm_DIoutIX::Sheet() const {
  // Closing leaves the last figures in sheet_, so an unloaded window answers with a fresh sheet.
  // It is static because a reference to it is returned.
  static const OutletQualitySheet kFresh;
  return Loaded() ? sheet_ : kFresh;
}

void Frm_DIoutIX::Put(const OutletQualitySheet& sheet) {
  // Loading must come first: the Load handler resets sheet_ and would wipe a sheet stored before
  // it.
  Load();
  sheet_ = sheet;
  SetCaption(sheet_.Caption);
  for (const OutletRowCell& r : kOutletRowCells) {
    const OutletRow& row = sheet_.Tank[r.Cell];
    Label1(r.Cell).SetCaption(row.Caption);
    if (r.Unit >= 0) Label2(r.Unit).SetCaption(row.Unit);
    Label3(r.Cell).SetCaption(row.Required);
    Label4(r.Cell).SetCaption(row.Estimated);
  }
  for (const SampleCells& r : kSample) {
    const SampleRow& row = sheet_.Sample[r.Row];
    Label2(r.Caption).SetCaption(row.Caption);
    Label4(r.Average).SetCaption(row.Average);
    if (r.EndPoint >= 0) Label4(r.EndPoint).SetCaption(row.EndPoint);
    if (r.Unit >= 0) Label3(r.Unit).SetCaption(row.Unit);
  }
}

void Frm_DIoutIX::HideTankRow(int row) {
  for (ui::Label* l : {&Label1(row), &Label3(row), &Label4(row)}) l->SetVisible(false);
  // Unit labels are not numbered by row, so the unit is looked up; a row with -1 has none to hide.
  for (const OutletRowCell& r : kOutletRowCells) {
    if (r.Cell == row && r.Unit >= 0) Label2(r.Unit).SetVisible(false);
  }
}

// Both branches set both colours, so a cell once marked red returns to normal when its estimate
// comes within the requirement. Put does not touch these colours.
void Frm_DIoutIX::MarkEstimate(int row, bool withinRequired) {
  if (withinRequired) {
    Label4(row).SetBackColor(ui::Rgb(128, 255, 255));
    Label4(row).SetForeColor(ui::sys::WindowText);
  } else {
    Label4(row).SetBackColor(ui::Rgb(255, 0, 0));
    Label4(row).SetForeColor(ui::Rgb(255, 255, 0));
  }
}

}  // namespace plz::water
