#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace plz::core {

// The regeneration parameters window as the engineer set it. An option group holds the index of
// its set button, -1 while none is; a box its text.
struct RegenInputs {
  int Acid = -1;                              // hydrochloric, sulfuric constant, sulfuric stepwise
  int CausticTemperature = -1;                // the three caustic temperatures
  int Neutralization = -1;                    // effluent neutralisation required, not required
  int RegenerationMode = -1;                  // simultaneous, separate cation/anion regeneration
  int CationCompaction = -1;                  // water for cation bed compaction: raw, demineralised, decationised
  int AnionCompaction = -1;                   // water for anion bed compaction: decationised, demineralised
  int Rinse = -1;                             // rinse to waste, rinse recycling
  int RegenerationWater = -1;                 // condensate, demineralised, other
  int BrineWater = -1;                        // filtered raw, softened
  std::array<std::string, 4> Concentrations;  // % w/w of HCl, H2SO4, NaOH, NaCl
  std::array<std::string, 3> Water;           // regeneration water: °C, °F, TDS

  bool operator==(const RegenInputs&) const = default;
};

// The caustic solution temperature the chosen button stands for, in °C.
inline std::int16_t CausticTemperatureC(const RegenInputs& r) {
  return r.CausticTemperature == 0 ? 15 : r.CausticTemperature == 1 ? 35 : 50;
}

}  // namespace plz::core
