/*
 * Turns the design state into the ordered list of vessel slots for the layout overview. PlanLayout
 * walks along the water path: a scavenger in front, the cation side, the anion side, then
 * degasifier, polishers or condensate columns. CationSide and AnionSide choose the units by layout
 * code and degasifier position, and the picture functions choose a file name by regeneration
 * system. Units reach the plan through Row, so the order of the Place calls is the order of the
 * slots.
 */
#include "results/LayoutPlan.h"

#include <utility>

#include "core/Codes.h"

namespace plz::results {

namespace {

// Degasifier positions.
constexpr int kDegBeforeSac = 0;
constexpr int kDegBeforeWba = 1;
constexpr int kDegAfterWba = 2;
constexpr int kNoDegasifier = 3;

const char* const kDegasifierPicture = "\\atmodeg.bmp";
const char* const kScavengerPicture = "\\scavcfr.bmp";

// Air and water block systems share one block picture wherever this test is used.
bool Block(int sys) { return sys == core::regen::AirBlock || sys == core::regen::WaterBlock; }
// Strativ and U.F.D. vessels are drawn with the same picture.
bool StrativLike(int sys) { return sys == core::regen::Strativ || sys == core::regen::Ufd; }

// Appends units to the plan. While a slot is open, the next unit fills that slot instead of adding
// one; later units are appended again. It holds a reference, so the plan must outlive it.
class Row {
 public:
  explicit Row(LayoutPlan& plan) : plan_(plan) {}
  void Place(const char* kind, std::string picture) { Place(kind, kind, std::move(picture)); }
  void Place(const char* kind, const char* code, std::string picture) {
    if (slotOpen_) {
      plan_.Slots.back() = PlacedUnit{kind, code, std::move(picture)};
      slotOpen_ = false;
      return;
    }
    plan_.Slots.push_back(PlacedUnit{kind, code, std::move(picture)});
  }
  // The anion side counts its first slot before it knows its unit.
  void OpenSlot() {
    // The empty entry counts as a slot at once and stays empty if no unit follows.
    plan_.Slots.emplace_back();
    slotOpen_ = true;
  }
  void CloseSlot() { slotOpen_ = false; }
  int Count() const { return static_cast<int>(plan_.Slots.size()); }

 private:
  LayoutPlan& plan_;
  bool slotOpen_ = false;
};

// Places the units of the cation side. A layout code without a case adds nothing. The scavenger
// drawn here is the one behind the WAC; the one in front of the line is placed by PlanLayout
// before this call.
void CationSide(const core::DesignState& s, Row& row) {
  const core::PlantConfig& c = s.PlantConfig;
  const int deg = s.PlantInput.DegasifierPos;
  switch (c.CationLayout) {
    case core::cation_layout::WacSac:
      row.Place("WAC", picture::WacOfTrain(s));
      // Degasifier before the SAC: WAC, DEG, SAC, then the scavenger. Otherwise the scavenger
      // follows the WAC directly, and a degasifier is drawn behind the SAC just for dealkalisation
      // with softening; for other processes that position is left to the anion side.
      if (deg == kDegBeforeSac) {
        row.Place("DEG", kDegasifierPicture);
        row.Place("SAC", picture::Sac(s));
        if (c.ScavengerPos == core::scavenger::BehindWac) row.Place("SCA", kScavengerPicture);
      } else {
        if (c.ScavengerPos == core::scavenger::BehindWac) row.Place("SCA", kScavengerPicture);
        row.Place("SAC", picture::Sac(s));
        if (s.RunState.ProcessCode == core::process::DealkalisationSoftening && deg == kDegBeforeWba) {
          row.Place("DEG", kDegasifierPicture);
        }
      }
      break;
    case core::cation_layout::Sac: row.Place("SAC", picture::Sac(s)); break;
    case core::cation_layout::WacSacLayered: row.Place("DUC", picture::LayeredCation(s)); break;
    case core::cation_layout::WacSacPlate: row.Place("DUC", picture::LayeredCationPlate(s)); break;
    case core::cation_layout::Wac:
      row.Place("WAC", picture::WacAlone(s));
      // With no SAC or WBA to stand between, the three degasifier positions come to the same
      // place, directly behind the WAC.
      if (deg == kDegBeforeSac || deg == kDegBeforeWba || deg == kDegAfterWba) row.Place("DEG", kDegasifierPicture);
      break;
    default: break;
  }
}

// Places the units of the anion side. PlanLayout has opened a slot before the call, so the first
// unit placed here takes that slot and the others follow behind it.
void AnionSide(const core::DesignState& s, const design::ResinVolumesRvp& rvp, Row& row) {
  const core::PlantConfig& c = s.PlantConfig;
  const int deg = s.PlantInput.DegasifierPos;
  // For a line with one anion vessel, before and after the WBA both mean ahead of that vessel.
  // Position 0 counts as no degasifier here, since it belongs to the cation side. A position
  // outside 0 to 3 makes both flags false, and the cases that test them draw nothing.
  const bool degFirst = deg == kDegBeforeWba || deg == kDegAfterWba;
  const bool noDeg = deg == kDegBeforeSac || deg == kNoDegasifier;
  // Tested before the switch because the polish layout alone can also ask for a single WBA; its
  // SAC and SBA are then drawn as polishers by PlanLayout.
  if (c.AnionLayout == core::anion_layout::Wba || c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
    if (deg == kDegBeforeWba) row.Place("DEG", kDegasifierPicture);
    row.Place("WBA", picture::WbaAlone(s));
    if (deg == kDegAfterWba) row.Place("DEG", kDegasifierPicture);
    return;
  }
  switch (c.AnionLayout) {
    case core::anion_layout::Sba:
      if (degFirst) row.Place("DEG", kDegasifierPicture);
      if (degFirst || noDeg) row.Place("SBA", picture::Sba(s));
      break;
    case core::anion_layout::WbaSba:
      if (deg == kDegBeforeWba) {
        row.Place("DEG", kDegasifierPicture);
        row.Place("WBA", picture::WbaOfTrainBeforeDegasifier(s));
        row.Place("SBA", picture::SbaOfTrain(s));
      } else if (deg == kDegAfterWba) {
        row.Place("WBA", picture::WbaOfTrain(s));
        row.Place("DEG", kDegasifierPicture);
        row.Place("SBA", picture::Sba(s));
      } else if (deg == kNoDegasifier) {
        row.Place("WBA", picture::WbaOfTrain(s));
        row.Place("SBA", picture::SbaOfTrain(s));
      } else if (deg == kDegBeforeSac) {
        row.Place("WBA", picture::WbaOfTrain(s));
        row.Place("SBA", picture::Sba(s));
      }
      break;
    case core::anion_layout::WbaSbaLayered:
    case core::anion_layout::WbaSbaPlate:
      if (degFirst) row.Place("DEG", kDegasifierPicture);
      if (degFirst || noDeg) {
        row.Place("DUA", c.AnionLayout == core::anion_layout::WbaSbaLayered ? picture::LayeredAnion(s)
                                                                            : picture::LayeredAnionPlate(s));
      }
      break;
    case core::anion_layout::WbaThenLayered:
      if (degFirst) row.Place("DEG", kDegasifierPicture);
      if (degFirst || noDeg) {
        row.Place("WBA", picture::WbaBeforeLayered(s, rvp, degFirst));
        row.Place("DUA", picture::LayeredAnion(s));
      }
      break;
    default: break;
  }
}

}  // namespace

namespace picture {

std::string Sac(const core::DesignState& s) {
  const int sys = s.PlantConfig.CationRegenSys;
  if (Block(sys)) return "\\sacblock.bmp";
  if (sys == core::regen::CoFlow) return "\\saccfr.bmp";
  if (StrativLike(sys)) return "\\sacstv.bmp";
  return "\\sacpbed.bmp";
}

// The WAC's own system decides co-flow first; after that the system of the cation side picks
// between packed bed and Strativ pictures.
std::string WacOfTrain(const core::DesignState& s) {
  if (s.PlantConfig.WacRegenSys == core::regen::CoFlow) return "\\waccfr.bmp";
  if (s.PlantConfig.CationRegenSys == core::regen::PackedBed) return "\\wacpbed.bmp";
  return "\\wacstv.bmp";
}

std::string WacAlone(const core::DesignState& s) {
  const int sys = s.PlantConfig.CationRegenSys;
  const bool newPlant = s.RunState.DesignType == core::design_type::NewPlant;
  if ((newPlant && StrativLike(sys)) || (!newPlant && s.PlantConfig.WacRegenSys != core::regen::CoFlow)) {
    return sys == core::regen::PackedBed ? "\\wacpbed.bmp" : "\\wacstv.bmp";
  }
  return "\\waccfr.bmp";
}

std::string LayeredCation(const core::DesignState& s) {
  return Block(s.PlantConfig.CationRegenSys) ? "\\lbcblock.bmp" : "\\lbccfr.bmp";
}

std::string LayeredCationPlate(const core::DesignState& s) {
  return s.PlantConfig.CationRegenSys == core::regen::PackedBed ? "\\lbcpbed.bmp" : "\\lbcstvsep.bmp";
}

std::string WbaAlone(const core::DesignState& s) {
  const int sys = s.PlantConfig.AnionRegenSys;
  if (StrativLike(sys)) return "\\wbastv.bmp";
  if (sys == core::regen::PackedBed) return "\\wbapbed.bmp";
  if (sys == core::regen::CoFlow) return "\\wbacfr.bmp";
  return "\\wbablock.bmp";
}

std::string WbaOfTrainBeforeDegasifier(const core::DesignState& s) {
  if (s.PlantConfig.WbaRegenSys == core::regen::CoFlow) return "\\wbacfr.bmp";
  if (s.PlantConfig.AnionRegenSys == core::regen::PackedBed) return "\\wbapbed.bmp";
  return "\\wbastv.bmp";
}

// In a train the WBA is drawn co-flow when either its own or the anion side's system is co-flow,
// and also for design types other than retrofit and new plant with custom vessels. The
// regeneration system is looked at further only for those two types.
std::string WbaOfTrain(const core::DesignState& s) {
  const int type = s.RunState.DesignType;
  if (s.PlantConfig.WbaRegenSys == core::regen::CoFlow || s.PlantConfig.AnionRegenSys == core::regen::CoFlow ||
      (type != core::design_type::Retrofit && type != core::design_type::NewPlantCustomVessels)) {
    return "\\wbacfr.bmp";
  }
  if (s.PlantConfig.AnionRegenSys == core::regen::PackedBed) return "\\wbapbed.bmp";
  return "\\wbastv.bmp";
}

std::string WbaBeforeLayered(const core::DesignState& s, const design::ResinVolumesRvp& rvp, bool degasifierFirst) {
  // A separate WBA volume of zero is read as a co-flow vessel.
  if (rvp.WbaSepVolume == 0) return "\\wbacfr.bmp";
  if (!degasifierFirst && s.PlantConfig.CationRegenSys == core::regen::PackedBed) return "\\wbapbed.bmp";
  return "\\wbastv.bmp";
}

std::string Sba(const core::DesignState& s) {
  const int sys = s.PlantConfig.AnionRegenSys;
  if (Block(sys)) return "\\sbablock.bmp";
  if (sys == core::regen::CoFlow) return "\\sbacfr.bmp";
  if (s.PlantConfig.CationRegenSys == core::regen::PackedBed) return "\\sbapbed.bmp";
  return "\\sbastv.bmp";
}

std::string SbaOfTrain(const core::DesignState& s) {
  const int sys = s.PlantConfig.AnionRegenSys;
  if (Block(sys)) return "\\sbablock.bmp";
  if (sys == core::regen::CoFlow) return "\\sbacfr.bmp";
  if (sys == core::regen::PackedBed) return "\\sbapbed.bmp";
  return "\\sbastv.bmp";
}

std::string LayeredAnion(const core::DesignState& s) {
  const int sys = s.PlantConfig.AnionRegenSys;
  return sys == core::regen::AirBlock || sys == core::regen::CoFlow ? "\\lbablock.bmp" : "\\lbastv.bmp";
}

std::string LayeredAnionPlate(const core::DesignState& s) {
  return s.PlantConfig.CationRegenSys == core::regen::PackedBed ? "\\lbapbed.bmp" : "\\lbastvsep.bmp";
}

// Condensate polishing has regeneration codes of its own, so these two functions compare with the
// Condensate constants. Both read the cation system, which keeps the SAC and SBA pictures of one
// line in step.
std::string CondensateSac(const core::DesignState& s) {
  const int sys = s.PlantConfig.CationRegenSys;
  if (sys == core::regen::CondensateCoFlow) return "\\saccfr.bmp";
  if (sys == core::regen::CondensateStrativ) return "\\sacstv.bmp";
  return "\\sacpbed.bmp";
}

std::string CondensateSba(const core::DesignState& s) {
  const int sys = s.PlantConfig.CationRegenSys;
  if (sys == core::regen::CondensateCoFlow) return "\\sbacfr.bmp";
  if (sys == core::regen::CondensateStrativ) return "\\sbastv.bmp";
  return "\\sbapbed.bmp";
}

}  // namespace picture

// Builds the whole row. For an SAC and SBA line without scavenger or degasifier but with a mixed
// bed polisher: slot 1 is SAC, slot 2 is opened and then filled by SBA, the sample label becomes
// "Vessel 2", and slot 3 is the MB unit with code PMB.
LayoutPlan PlanLayout(const core::DesignState& s, const design::ResinVolumesRvp& rvp) {
  LayoutPlan plan;
  // A row holds a few units: room for them at once rather than growing the list unit by unit.
  plan.Slots.reserve(8);
  Row row(plan);
  const core::PlantConfig& c = s.PlantConfig;
  const int process = s.RunState.ProcessCode;
  // Either side may carry the working mixed bed code, so both are tested.
  const bool mixedBedLine =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;

  if (c.ScavengerPos == core::scavenger::InFront) row.Place("SCA", kScavengerPicture);

  if (!core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
      process != core::process::CondensatePolishing && process != core::process::DiPolishing) {
    CationSide(s, row);
    if (core::layout::IsColumnLine(c.AnionLayout)) {
      // The slot is opened whenever the line has anion columns. If AnionSide draws nothing, the
      // empty slot remains in the row and the sample label keeps its own caption.
      row.OpenSlot();
      const int before = row.Count();
      AnionSide(s, rvp, row);
      // The first unit fills the open slot without raising the count, so the count alone would
      // miss a single SBA; the second test catches it. The slot must be closed afterwards, or the
      // next unit, for example a polisher, would overwrite the last entry.
      const bool placed = row.Count() > before || plan.Slots.back().has_value();
      row.CloseSlot();
      // The number is taken before polishers are added, so it names the last vessel of the anion
      // side.
      if (placed) plan.SampleLabel = "Vessel " + std::to_string(row.Count());
    }
  }

  if (mixedBedLine || process == core::process::DiPolishing ||
      (process == core::process::CondensatePolishing && c.PolishLayout != core::polish_layout::SacSbaSac)) {
    if (s.PlantInput.DegasifierPos != kNoDegasifier && c.CationLayout == core::layout::WorkingMixedBed) {
      row.Place("DEG", kDegasifierPicture);
    }
    if (process == core::process::CondensatePolishing && c.PolishLayout == core::polish_layout::SacMixedBed)
      row.Place("SAC", "\\saccfr.bmp");
  }

  // The polishers share the kind MB and differ by code and picture. SAC with SBA takes two slots,
  // and a layout without a case of its own is drawn as a mixed bed, with a different picture when
  // it is ready to use.
  if ((core::layout::HasStage(c.PolishLayout) && c.PolishLayout <= core::polish_layout::SacMixedBed) || mixedBedLine ||
      process == core::process::DiPolishing || core::IsUpw(process)) {
    switch (c.PolishLayout) {
      case core::polish_layout::Wac: row.Place("MB", "PWC", "\\waccfr.bmp"); break;
      case core::polish_layout::Sac: row.Place("MB", "PSC", "\\saccfr.bmp"); break;
      case core::polish_layout::SacSba:
      case core::polish_layout::SacSbaAfterWba:
        row.Place("MB", "PSC", "\\saccfr.bmp");
        row.Place("MB", "PSA", "\\sbacfr.bmp");
        break;
      default: row.Place("MB", "PMB", core::IsSet(c.ReadyToUse) ? "\\MBready.bmp" : "\\mixbed.bmp"); break;
    }
  }

  // This condensate line is kept out of the blocks above and gets its three columns here, the two
  // SAC slots with the same picture.
  if (process == core::process::CondensatePolishing && c.PolishLayout == core::polish_layout::SacSbaSac) {
    row.Place("SAC", picture::CondensateSac(s));
    row.Place("SBA", picture::CondensateSba(s));
    row.Place("SAC", picture::CondensateSac(s));
  }

  if (process == core::process::DiPolishing) {
    plan.DiWaterFeed = true;
    plan.SampleLabel = "Vessel";
  }
  return plan;
}

}  // namespace plz::results
