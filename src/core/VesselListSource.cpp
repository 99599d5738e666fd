/*
 * Computes the entries of a vessel list from its text source in one pass over the lines. The units
 * line sets the factors that the geometry of later lines needs, so it must precede the vessels.
 * Volume and area are formatted as text and parsed back, so they carry the rounding of the
 * displayed figures. A line that cannot be used ends the parse with a SourceError, so a caller
 * gets a whole list or none.
 */
#include "core/VesselListSource.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "core/CalcError.h"
#include "core/DataSources.h"
#include "core/VesselGeometry.h"

namespace plz::core {

VesselListSource ParseVesselListSource(std::string_view text) {
  VesselListSource out;
  bool unitsSeen = false;
  UnitSystem units;
  // Fixed here, so that one source gives the same numbers whatever separators the user works with.
  const NumberSeparators seps{'.', ','};
  for (const SourceLine& line : SourceLines(text)) {
    std::istringstream in(line.text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() == 2 && words[0] == "units") {
      if (words[1] != "metric" && words[1] != "us") {
        throw SourceError("line " + std::to_string(line.number) + ": units metric or units us");
      }
      out.Metric = words[1] == "metric";
      units.Metric = ToFlag(out.Metric);
      SetUnitFactors(units);
      unitsSeen = true;
      continue;
    }
    if (!unitsSeen) throw SourceError("line " + std::to_string(line.number) + ": the units line comes first");
    if (words.size() != 4) {
      throw SourceError("line " + std::to_string(line.number) + ": diameter, wall, height and distribution");
    }
    const double d = ParseSourceNumber(words[0], line.number);
    const double w = ParseSourceNumber(words[1], line.number);
    const double h = ParseSourceNumber(words[2], line.number);
    // 0 is no vessel type, so it still stands after the three tests when the word is unknown.
    std::int16_t code = 0;
    if (words[3] == "nozzle") code = VesselType::NozzlePlates;
    if (words[3] == "cross") code = VesselType::CrossDistributors;
    if (words[3] == "bottom") code = VesselType::CrossOnBottom;
    if (code == 0) throw SourceError("line " + std::to_string(line.number) + ": distribution nozzle, cross or bottom");
    // The last test catches a wall that fills the vessel: 1000 mm with a 500 mm wall leaves an
    // internal diameter of 0.
    if (!(d > 0) || w < 0 || !(h > 0) || !(ListInternalDiameter(d, w, units) > 0)) {
      throw SourceError("line " + std::to_string(line.number) + ": the vessel has no inside");
    }
    ListVessel v;
    try {
      const std::string volume = ListVolumeTextFromGeometry(d, w, h, code == VesselType::CrossOnBottom, units, seps);
      // A US volume of "200.00" ft3 becomes "7.06" and is stored as 7.06. Only the volume is cut
      // to five characters; the area keeps its full text.
      v.Volume = StoredListVolume(ListVolumeText(volume, out.Metric, seps), seps);
      v.Area = ParseNumber(ListAreaText(d, w, units, seps), seps);
    } catch (const CalcError&) {
      throw SourceError("line " + std::to_string(line.number) + ": the vessel is too large to compute");
    }
    v.Diameter = d;
    v.Wall = w;
    v.Height = h;
    v.TypeCode = code;
    out.Entries.push_back(ListEntry{v, std::nullopt});
  }
  if (!unitsSeen) throw SourceError("the source has no units line");
  // The cut makes ties likely, as 123.41 and 123.44 m3 are both stored as 123.4; tied vessels keep
  // their source order.
  std::stable_sort(out.Entries.begin(), out.Entries.end(),
                   [](const ListEntry& a, const ListEntry& b) { return a.Cation.Volume < b.Cation.Volume; });
  return out;
}

}  // namespace plz::core
