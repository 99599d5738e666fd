#include "water/Frm_DIoutIX.h"

namespace plz::water {

namespace {

const ui::Colour kBackground = ui::Rgb(233, 226, 199);

// Plant-outlet rows from the top: cell index, unit index (-1 none), caption, unit.
struct Row {
  int Cell;
  int Unit;
  const char* Caption;
  const char* UnitText;
};
constexpr Row kRows[] = {
    {0, 0, "Outlet Water Conductivity", "MicroS/cm"},
    {1, 1, "Outlet Water SiO2", "mg/l"},
    {3, 2, "Outlet Water hardness", "meq/l"},
    {4, 3, "Outlet Water Alkalinity", "meq/l"},
    {2, -1, "Outlet Water pH", ""},
    {5, 4, "Outlet organics as KMnO4", "mg/l"},
};

// Sample-point rows from the top: caption, average cell, end-point caption and cell (-1 none),
// unit label (-1 none) and its left.
struct SampleRow {
  int Caption;
  const char* Text;
  int Average;
  int EndCaption;
  int EndPoint;
  int Unit;
  const char* UnitText;
  int UnitLeft;
};
constexpr SampleRow kSample[] = {
    {12, "Conductivity (*)", 13, 11, 12, 9, "µS/cm", 6150},
    {6, "Sodium as Na (*)", 6, 7, 7, 6, "mg/l", 6150},
    {10, "Silica as SiO2 (*)", 11, 9, 10, 8, "mg/l", 6150},
    {5, "Organics", 8, -1, -1, 7, "mg/l as KMnO4", 3900},
    {8, "pH", 9, -1, -1, -1, "", 0},
};

}  // namespace

Frm_DIoutIX::Frm_DIoutIX(ui::Ui& ui) : Form(ui, "Frm_DIoutIX") {
  SetCaption("Outlet water quality");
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
  int top = 450;
  for (const Row& r : kRows) {
    Label1(r.Cell).SetCaption(r.Caption);
    Label1(r.Cell).Move(195, top + 30, 2850, 255);
    Label1(r.Cell).SetBackColor(kBackground);
    if (r.Unit >= 0) {
      Label2(r.Unit).SetCaption(r.UnitText);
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
  top = 250;
  for (const SampleRow& r : kSample) {
    ui::Label& caption = Label2(r.Caption);
    caption.SetContainer(&Frame1);
    caption.SetCaption(r.Text);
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
      if (cell < 0) continue;
      Label4(cell).SetBackColor(ui::Rgb(0, 255, 255));
      Label4(cell).SetAlignment(2);
      Label4(cell).SetBorderStyle(1);
      Label4(cell).SetCaption("");
    }
    if (r.Unit >= 0) {
      ui::Label& unit = Label3(r.Unit);
      unit.SetContainer(&Frame1);
      unit.SetCaption(r.UnitText);
      unit.Move(r.UnitLeft, top + 30, r.UnitLeft == 3900 ? 1800 : 900, 255);
      unit.SetBackColor(kBackground);
    }
    top += 310;
  }
  Label7.SetContainer(&Frame1);
  Label7.SetCaption("(*) Less than or equal to");
  Label7.Move(1050, 1800, 3500, 255);
  Label7.SetBackColor(kBackground);

  On().Click = [this] { Unload(); };
  Frame1.On().Click = [this](int) { Unload(); };
}

}  // namespace plz::water
