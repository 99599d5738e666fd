#include "water/Frm_DIoutIX.h"

namespace plz::water {

namespace {
// Required and estimated rows: cell index, caption, unit, line.
struct Row {
  int Cell;
  const char* Caption;
  const char* Unit;
};
constexpr Row kRows[] = {
    {0, "Outlet Water Conductivity", "MicroS/cm"}, {1, "Outlet Water SiO2", "mg/l"},
    {3, "Outlet Water hardness", "meq/l"},         {4, "Outlet Water Alkalinity", "meq/l"},
    {2, "Outlet Water pH", ""},                    {5, "Outlet organics as KMnO4", "mg/l"},
};
// The quality frame: average and end-point cells (-1 none), caption, unit.
struct QualityRow {
  int Average;
  int EndPoint;
  const char* Caption;
  const char* Unit;
};
constexpr QualityRow kQuality[] = {
    {13, 12, "Conductivity (*)", "µS/cm"},
    {6, 7, "Sodium as Na (*)", "mg/l"},
    {11, 10, "Silica as SiO2 (*)", "mg/l"},
    {8, -1, "Organics", "mg/l as KMnO4"},
    {9, -1, "pH", ""},
};
}  // namespace

Frm_DIoutIX::Frm_DIoutIX(ui::Ui& ui) : Form(ui, "Frm_DIoutIX") {
  SetCaption("Outlet water quality");
  SetClientSize(6000, 2700);
  SetBorderStyle(1);
  Label5(0).SetCaption("Required");
  Label5(1).SetCaption("Estimated");
  Label5(0).Move(2900, 120, 1000, 255);
  Label5(1).Move(3950, 120, 1000, 255);
  int line = 0;
  for (const Row& r : kRows) {
    const int top = 420 + 330 * line++;
    Label1(r.Cell).SetCaption(r.Caption);
    Label1(r.Cell).Move(120, top, 2700, 255);
    Label3(r.Cell).Move(2900, top, 1000, 255);
    Label4(r.Cell).Move(3950, top, 1000, 255);
    Label2(r.Cell).SetCaption(r.Unit);
    Label2(r.Cell).Move(5000, top, 950, 255);
    Label3(r.Cell).SetAlignment(1);
    Label4(r.Cell).SetAlignment(1);
  }

  Frame1.Move(120, 120, 5750, 2450);
  Frame1.SetVisible(false);
  Label9(0).SetCaption("Average");
  Label9(1).SetCaption("End-point");
  for (int k = 0; k < 2; ++k) {
    Label9(k).SetContainer(&Frame1);
    Label9(k).Move(2500 + k * 1100, 200, 1000, 255);
  }
  line = 0;
  for (int k = 0; k < 5; ++k) {
    const QualityRow& q = kQuality[k];
    const int top = 500 + 330 * line++;
    Label6(k).SetCaption(q.Caption);
    Label7(k).SetCaption(q.Unit);
    for (ui::Label* l : {&Label6(k), &Label7(k), &Label4(q.Average)}) l->SetContainer(&Frame1);
    Label6(k).Move(120, top, 2300, 255);
    Label4(q.Average).Move(2500, top, 1000, 255);
    Label4(q.Average).SetAlignment(1);
    if (q.EndPoint >= 0) {
      Label4(q.EndPoint).SetContainer(&Frame1);
      Label4(q.EndPoint).Move(3600, top, 1000, 255);
      Label4(q.EndPoint).SetAlignment(1);
    }
    Label7(k).Move(4700, top, 1000, 255);
  }
  Label8.SetCaption("(*) Less than or equal to");
  Label8.SetContainer(&Frame1);
  Label8.Move(120, 2150, 3000, 255);

  On().Click = [this] { Unload(); };
  Frame1.On().Click = [this](int) { Unload(); };
}

}  // namespace plz::water
