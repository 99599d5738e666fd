#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "core/DesignState.h"
#include "core/VesselListFile.h"
#include "core/WorkingStores.h"

// The standard-vessel selection of a new plant on custom vessels: each vessel kind flagged in
// the warning-flag store (75 to 80) takes the next vessel of the chosen list that suits it.
namespace plz::core {

// The vessel kinds, in the order they are selected.
enum class VesselKind { Wac, Lbc, Sac, Wba, Lba, Sba };

// What one kind reads and writes: its use-standard-vessel flag and its StoSizVa records
// (0 for none).
struct VesselKindRecords {
  std::int16_t Flag;
  std::int16_t Diameter, Wall, CylHeight, Area, VesselType, VesselVolume, ResinVolume;
  bool Anion;
  bool Layered;
};
const VesselKindRecords& RecordsOf(VesselKind kind);
// The vessel column of a stage of the custom-diameter window (0 WAC, 1 SAC, 2 layered cation,
// 3 WBA, 4 SBA, 5 layered anion); none for the polishing and scavenger stages.
std::optional<VesselKind> StageVesselKind(int stage);

class StandardVesselSelection {
 public:
  // `showMessage` shows a numbered message (149 when the list holds no vessel large enough).
  StandardVesselSelection(DesignState& state, WorkingStores& stores, std::function<void(std::int32_t)> showMessage);

  // Walks the list VesselScan.ListName in the start folder for every flagged kind from the
  // kind's position (entry numbers from 1; 0 means the first entry) to the first vessel that
  // passes the kind's tests, stores its sizes in StoSizVa and keeps the entry after it as the
  // kind's position. In a series list the flagged anion kinds take the anion vessel of the
  // entry the SAC takes (that entry must suit all of them). Sets VesselScan.ListFits; a kind
  // that runs past the end of the list keeps its vessel (one without a vessel yet takes the last
  // of the list), clears ListFits and, once per call, shows message 149.
  void SelectStandardVessels();

  // The tests a vessel of the list must pass for a kind: the velocity of the net flow through
  // its area, its cylindrical height (geometric entries) and the depth of its bed (entries
  // with a given resin volume).
  bool Suits(VesselKind kind, const ListVessel& vessel);

  // The kind whose vessel the list could not give, when message 149 was last shown.
  VesselKind ShortKind() const { return short_; }

 private:
  std::int16_t& Position(VesselKind kind);
  void Store(VesselKind kind, const ListVessel& vessel);

  DesignState& state_;
  WorkingStores& stores_;
  std::function<void(std::int32_t)> showMessage_;
  VesselKind short_ = VesselKind::Sac;
};

// The exchanger of a vessel kind as the engineer reads it: "WAC", "SAC", "WBA+SBA layered", ...
const char* ExchangerName(VesselKind kind);

}  // namespace plz::core
