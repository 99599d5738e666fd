/*
 * Walks a vessel list for the flagged vessel kinds: an entry must pass Suits before Store writes
 * its sizes to the size store. The scan positions live in DesignState and outlast a call, so
 * calling SelectStandardVessels again moves a kind on to a later entry rather than back to the
 * same one. RecordsOf links a kind to its flag and size records, and Position to its place in the
 * list. In a series list one entry can serve the SAC and the flagged anion kinds together, and
 * these then move in step.
 */
#include "core/StandardVessels.h"

#include <optional>
#include <vector>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/VesselLimits.h"

namespace plz::core {
namespace {

// Flag, diameter, wall, cylindrical height, area, vessel type, vessel volume, resin volume.
constexpr VesselKindRecords kWac{StoWarn::StdVesselWac, 1, 7, 13, 23, 44, 55, 29, false, false};
// The two zeros mean that a layered kind has no volume records; Store skips them.
constexpr VesselKindRecords kLbc{StoWarn::StdVesselLbc, 2, 8, 14, 24, 45, 0, 0, false, true};
constexpr VesselKindRecords kSac{StoWarn::StdVesselSac, 3, 9, 15, 25, 46, 56, 30, false, false};
constexpr VesselKindRecords kWba{StoWarn::StdVesselWba, 4, 10, 16, 26, 47, 57, 31, true, false};
constexpr VesselKindRecords kLba{StoWarn::StdVesselLba, 5, 11, 17, 27, 48, 0, 0, true, true};
constexpr VesselKindRecords kSba{StoWarn::StdVesselSba, 6, 12, 18, 28, 49, 58, 32, true, false};

// This order decides which kind ShortKind names when several run past the end: the first one to
// fail.
constexpr VesselKind kAllKinds[] = {VesselKind::Wac, VesselKind::Lbc, VesselKind::Sac,
                                    VesselKind::Wba, VesselKind::Lba, VesselKind::Sba};

// Entries a selection looks at, at most: a list of 42-byte records cannot hold more within
// the 16-bit positions.
constexpr int kMaxEntries = 32000;

}  // namespace

const VesselKindRecords& RecordsOf(VesselKind kind) {
  switch (kind) {
    case VesselKind::Wac: return kWac;
    case VesselKind::Lbc: return kLbc;
    case VesselKind::Sac: return kSac;
    case VesselKind::Wba: return kWba;
    case VesselKind::Lba: return kLba;
    case VesselKind::Sba: break;
  }
  return kSba;
}

// The stage numbers do not follow the enum order (stage 1 is Sac, while the second enumerator is
// Lbc), so a cast cannot replace this switch.
std::optional<VesselKind> StageVesselKind(int stage) {
  switch (stage) {
    case 0: return VesselKind::Wac;
    case 1: return VesselKind::Sac;
    case 2: return VesselKind::Lbc;
    case 3: return VesselKind::Wba;
    case 4: return VesselKind::Sba;
    case 5: return VesselKind::Lba;
    default: return std::nullopt;
  }
}

StandardVesselSelection::StandardVesselSelection(DesignState& state, WorkingStores& stores,
                                                 std::function<void(std::int32_t)> showMessage)
    : state_(state), stores_(stores), showMessage_(std::move(showMessage)) {}

// Returns a reference into DesignState, so that assigning to it moves the kind's place for later
// calls too. 0 stands for a kind that has no vessel yet.
std::int16_t& StandardVesselSelection::Position(VesselKind kind) {
  auto& scan = state_.VesselScan;
  switch (kind) {
    case VesselKind::Wac: return scan.WacEntry;
    case VesselKind::Lbc: return scan.LayeredCationEntry;
    case VesselKind::Sac: return scan.SacEntry;
    case VesselKind::Wba: return scan.WbaEntry;
    case VesselKind::Lba: return scan.LayeredAnionEntry;
    case VesselKind::Sba: break;
  }
  return scan.SbaEntry;
}

bool StandardVesselSelection::Suits(VesselKind kind, const ListVessel& vessel) {
  const UnitSystem& u = state_.UnitSystem;
  const VesselKindRecords& k = RecordsOf(kind);
  // Velocity of the net flow through the vessel, as the custom-vessel check of the existing
  // plant window takes it.
  if (!(vessel.Area > 0)) return false;
  const double limit = vessel_limits::MaxVelocity(state_.RunState.ProcessCode) * u.Velocity;
  // Both sides are rounded to float, so a difference beyond single precision does not reject a
  // vessel that lies on the limit; equality passes.
  if (static_cast<float>(state_.PlantInput.NetFlow / vessel.Area) > static_cast<float>(limit)) return false;
  if (IsPredefinedCode(vessel.TypeCode)) {
    // The given resin volume must make a bed no deeper than the swollen-bed limit of the kind.
    const double volume = DisplayedListVolume(vessel.Volume, IsSet(u.Metric));
    // WAC and WBA beds may reach 3, the others 5, times the length factor: 3 in metric units, 3 *
    // 3.281 = 9.843 in US units.
    const double maxDepth = (kind == VesselKind::Wac || kind == VesselKind::Wba ? 3.0 : 5.0) * u.Length;
    return volume / vessel.Area <= maxDepth;
  }
  // Cylindrical height in the list's unit (mm, US feet).
  const double minHeight = (k.Layered ? 2000.0 : 1000.0) * u.LengthMm;
  // Unlocking replaces only the upper limit; the lower one stays. The locked limit in US units is
  // 5000 * 0.003281 = 16.405.
  const double maxHeight =
      IsSet(state_.RunState.Unlocked) ? stores_.ReadDefaultValue(Defaults::MaxVesselCylHeight) : 5000.0 * u.LengthMm;
  return vessel.Height >= minHeight && vessel.Height <= maxHeight;
}

void StandardVesselSelection::Store(VesselKind kind, const ListVessel& v) {
  const UnitSystem& u = state_.UnitSystem;
  const VesselKindRecords& k = RecordsOf(kind);
  const double rv = u.ResinVolume;
  const double volume = DisplayedListVolume(v.Volume, IsSet(u.Metric));
  // ResinVolume is 1000 in metric units and 1 in US units, so a metric diameter of 2000 is stored
  // as 2, while a US one is stored unchanged. A US wall of 0.5 becomes 0.5 / 12 = 0.0417.
  stores_.WriteSizeValue(k.Diameter, v.Diameter / rv);
  stores_.WriteSizeValue(k.Wall, v.Wall / rv * u.InchToFt);
  // A predefined type is judged by its given volume, so its height record gets 0, which also
  // overwrites the height of an earlier vessel.
  stores_.WriteSizeValue(k.CylHeight, IsPredefinedCode(v.TypeCode) ? 0.0 : v.Height / rv);
  stores_.WriteSizeValue(k.Area, v.Area);
  // Series codes are stored without their offset, as the plain vessel type.
  const std::int16_t code =
      IsSeriesCode(v.TypeCode) ? static_cast<std::int16_t>(v.TypeCode - VesselType::SeriesOffset) : v.TypeCode;
  stores_.WriteSizeValue(k.VesselType, code);
  if (k.VesselVolume != 0) stores_.WriteSizeValue(k.VesselVolume, volume);
  if (k.ResinVolume != 0) stores_.WriteSizeValue(k.ResinVolume, volume);
}

const char* ExchangerName(VesselKind kind) {
  switch (kind) {
    case VesselKind::Wac: return "WAC";
    case VesselKind::Lbc: return "WAC+SAC layered";
    case VesselKind::Sac: return "SAC";
    case VesselKind::Wba: return "WBA";
    case VesselKind::Lba: return "WBA+SBA layered";
    case VesselKind::Sba: return "SBA";
  }
  return "";
}

void StandardVesselSelection::SelectStandardVessels() {
  auto& scan = state_.VesselScan;
  scan.ListFits = FlagTrue;
  bool reported = false;
  // Only the first failure of a call sets short_ and shows the message, but the walk goes on for
  // the remaining kinds.
  auto passedEnd = [&](VesselKind kind) {
    scan.ListFits = FlagFalse;
    if (!reported) {
      short_ = kind;
      if (showMessage_) showMessage_(Msg::NoVesselLargeEnough);
    }
    reported = true;
  };

  std::vector<VesselKind> flagged;
  for (VesselKind kind : kAllKinds) {
    if (kind == VesselKind::Lbc && state_.RunState.ProcessCode != core::process::DealkalisationSoftening) continue;
    if (stores_.ReadWarnFlag(RecordsOf(kind).Flag) == 1) flagged.push_back(kind);
  }
  // With nothing flagged the list is not opened and ListFits stays true.
  if (flagged.empty()) return;

  std::optional<VesselListFile> list;
  // A rejected name leaves the list empty; entryAt then yields nothing and each flagged kind ends
  // in passedEnd.
  if (IsSafeFileName(scan.ListName)) list.emplace(ResolveFileNoCase(state_.RunState.StartFolder, scan.ListName));
  const int length = list ? list->EntryLength() : VesselListFile::VesselRecords;
  const bool series = length > VesselListFile::VesselRecords;
  auto entryAt = [&](int number) -> std::optional<ListEntry> {
    if (!list) return std::nullopt;
    // Entry numbers and record positions both start at 1: with a length of 10, entry 3 begins at
    // record 21.
    return list->ReadEntry(1 + length * (number - 1));
  };
  auto isFlagged = [&](VesselKind kind) {
    for (VesselKind f : flagged) {
      if (f == kind) return true;
    }
    return false;
  };
  // The kinds that a series entry chosen for the SAC also serves.
  std::vector<VesselKind> followers;
  // In a plain list, or when the SAC is not flagged, there are no followers and each anion kind
  // walks the list for itself.
  if (series && isFlagged(VesselKind::Sac)) {
    for (VesselKind kind : {VesselKind::Wba, VesselKind::Lba, VesselKind::Sba}) {
      if (isFlagged(kind)) followers.push_back(kind);
    }
  }
  auto isFollower = [&](VesselKind kind) {
    for (VesselKind f : followers) {
      if (f == kind) return true;
    }
    return false;
  };

  for (VesselKind kind : flagged) {
    // Followers get their vessel, or go without, in the SAC's turn; a failure is reported for the
    // SAC alone.
    if (isFollower(kind)) continue;
    const bool anion = RecordsOf(kind).Anion;
    std::int16_t& position = Position(kind);
    bool found = false;
    std::optional<ListEntry> last;
    int lastNumber = 0;
    for (int number = position > 0 ? position : 1; number <= kMaxEntries; ++number) {
      scan.Entry = static_cast<std::int16_t>(number);
      const auto entry = entryAt(number);
      if (!entry) break;
      last = entry;
      lastNumber = number;
      // An anion kind falls back on the cation vessel when the entry holds no anion vessel.
      const ListVessel& own = anion && entry->Anion ? *entry->Anion : entry->Cation;
      if (!Suits(kind, own)) continue;
      bool all = true;
      if (kind == VesselKind::Sac) {
        // An entry without an anion vessel fails here if there are followers. The order of the
        // tests keeps the empty optional from being dereferenced, and Store below relies on that.
        for (VesselKind f : followers) all = all && entry->Anion && Suits(f, *entry->Anion);
      }
      if (!all) continue;
      Store(kind, own);
      // Taking entry 4 leaves 5 here, so the next call starts behind the vessel just tried.
      position = static_cast<std::int16_t>(number + 1);
      if (kind == VesselKind::Sac) {
        for (VesselKind f : followers) {
          Store(f, *entry->Anion);
          // Followers share the SAC's position, so a later call that walks for one of them alone
          // resumes after the common entry.
          Position(f) = position;
        }
      }
      found = true;
      break;
    }
    if (!found) {
      // A kind that has no vessel yet takes the largest one, the last of the list, so that the
      // evaluation runs on it.
      if (position == 0 && last) {
        const ListVessel& own = anion && last->Anion ? *last->Anion : last->Cation;
        Store(kind, own);
        // After the last of 12 entries the position is 13: the next call finds no entry there and,
        // as the position is no longer 0, keeps the stored vessel.
        position = static_cast<std::int16_t>(lastNumber + 1);
        if (kind == VesselKind::Sac && last->Anion) {
          for (VesselKind f : followers) {
            Store(f, *last->Anion);
            Position(f) = position;
          }
        }
      }
      passedEnd(kind);
    }
  }
}

}  // namespace plz::core
