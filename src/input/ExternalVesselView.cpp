#include "input/ExternalVesselView.h"

#include "core/Codes.h"

namespace plz::input {

ExternalVesselView FillExternalVessels(const ExternalVesselSizes& sizes, std::int16_t polishLayout,
                                       const core::UnitSystem& units, const core::NumberSeparators& seps) {
  const char* lengthFormat = core::IsSet(units.Metric) ? "#,##0" : "##0.0";
  ExternalVesselView view;
  auto row = [&](int v, const ExternalVessel& vessel) {
    view(v, ext_col::Diameter) =
        core::Format(vessel.Diameter * static_cast<double>(units.ResinVolume), lengthFormat, seps);
    view(v, ext_col::Area) = core::Format(vessel.Area, "#0.00", seps);
    view(v, ext_col::Height) = core::Format(vessel.Height, lengthFormat, seps);
  };
  if (polishLayout < core::polish_layout::SacSbaSac) row(ext_vessel::MixedBed, sizes.MixedBed);
  if (polishLayout > core::polish_layout::MixedBed) row(ext_vessel::Cation, sizes.Cation);
  row(ext_vessel::Anion, sizes.Anion);
  return view;
}

}  // namespace plz::input
