#pragma once
#include <array>
#include <string>

namespace plz::water {

// The rows of the plant-outlet table from the top of the window's cell order.
namespace outlet_row {
enum : int {
  Conductivity = 0,
  Silica = 1,
  Ph = 2,
  HardnessOrSodium = 3,  // a demineralisation line shows its sodium here
  Alkalinity = 4,
  Organics = 5,
  Count = 6,
};
}  // namespace outlet_row

// The rows of the sample-point table.
namespace sample_row {
enum : int {
  Conductivity = 0,
  Sodium = 1,
  Silica = 2,
  Organics = 3,
  Ph = 4,
  Count = 5,
};
}  // namespace sample_row

// One row of the plant-outlet table. The pH row has no unit.
struct OutletRow {
  std::string Caption;
  std::string Unit;
  std::string Required;
  std::string Estimated;

  bool operator==(const OutletRow&) const = default;
};

// One row of the sample-point table. Organics and pH have no end-point, pH has no unit.
struct SampleRow {
  std::string Caption;
  std::string Unit;
  std::string Average;
  std::string EndPoint;

  bool operator==(const SampleRow&) const = default;
};

// The outlet-quality pop-up as the window shows it: its caption, the plant-outlet table (by
// `outlet_row`) and the sample-point table (by `sample_row`). The fixed headings, colours,
// visibility and size stay with the window. A fresh sheet is the window's design state.
struct OutletQualitySheet {
  std::string Caption = "Outlet water quality";
  std::array<OutletRow, outlet_row::Count> Tank = {{
      {"Outlet Water Conductivity", "MicroS/cm", "", ""},
      {"Outlet Water SiO2", "mg/l", "", ""},
      {"Outlet Water pH", "", "", ""},
      {"Outlet Water hardness", "meq/l", "", ""},
      {"Outlet Water Alkalinity", "meq/l", "", ""},
      {"Outlet organics as KMnO4", "mg/l", "", ""},
  }};
  std::array<SampleRow, sample_row::Count> Sample = {{
      {"Conductivity (*)", "µS/cm", "", ""},
      {"Sodium as Na (*)", "mg/l", "", ""},
      {"Silica as SiO2 (*)", "mg/l", "", ""},
      {"Organics", "mg/l as KMnO4", "", ""},
      {"pH", "", "", ""},
  }};

  bool operator==(const OutletQualitySheet&) const = default;
};

}  // namespace plz::water
