#pragma once
#include <string_view>
#include <vector>

#include "core/VesselListFile.h"

// The readable source of a shipped vessel list:
//   units metric | units us
//   D  w  H  distribution      one single vessel per line
// D the external diameter (mm, US feet), w the wall (mm, US inch), H the height between the
// plates or the available cylindrical height (mm, US feet), distribution "nozzle", "cross" or
// "bottom". Area and volume are computed as the vessel list window computes them, and the
// entries are put in increasing order of volume as the window's save does.
namespace plz::core {

struct VesselListSource {
  bool Metric = true;
  std::vector<ListEntry> Entries;
};

// SourceError for a line that cannot be read or a missing units line.
VesselListSource ParseVesselListSource(std::string_view text);

}  // namespace plz::core
