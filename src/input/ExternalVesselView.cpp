/*
 * Turns the external regeneration vessel sizes into display texts, filling a fresh view row by row
 * so that a row which is skipped keeps its empty cells.
 */
#include "input/ExternalVesselView.h"

#include "core/Codes.h"

namespace plz::input {

std::string ExternalVesselText(int col, double value, bool metric, const core::NumberSeparators& seps) {
  // The area test comes first because areas take two decimals in both unit systems; metric only
  // decides the format of lengths.
  const char* format = col == ext_col::Area ? "#0.00" : metric ? "#,##0" : "##0.0";
  return core::Format(value, format, seps);
}

ExternalVesselView FillExternalVessels(const ExternalVesselSizes& sizes, std::int16_t polishLayout,
                                       const core::UnitSystem& units, const core::NumberSeparators& seps) {
  const bool metric = core::IsSet(units.Metric);
  ExternalVesselView view;
  auto row = [&](int v, const ExternalVessel& vessel) {
    view(v, ext_col::Diameter) =
        ExternalVesselText(ext_col::Diameter, vessel.Diameter * static_cast<double>(units.ResinVolume), metric, seps);
    view(v, ext_col::Area) = ExternalVesselText(ext_col::Area, vessel.Area, metric, seps);
    view(v, ext_col::Height) = ExternalVesselText(ext_col::Height, vessel.Height, metric, seps);
  };
  // The two tests overlap: a layout code above MixedBed and below SacSbaSac fills both rows, while
  // MixedBed itself leaves the cation row empty.
  if (polishLayout < core::polish_layout::SacSbaSac) row(ext_vessel::MixedBed, sizes.MixedBed);
  if (polishLayout > core::polish_layout::MixedBed) row(ext_vessel::Cation, sizes.Cation);
  row(ext_vessel::Anion, sizes.Anion);
  return view;
}

}  // namespace plz::input
