#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignState.h"
#include "design/ResinVolumesRvp.h"

// The row of vessel pictures of the layout overview, worked out from the design state alone:
// which unit stands in which slot, under which code and with which picture.
namespace plz::results {

// One unit of the row: its kind ("SAC", "DEG", "MB" ...), the code under its picture ("SAC",
// "PSC" ...; the slot number is appended by the window) and its picture name as the window
// appends it to the start folder ("\\sacstv.bmp").
struct PlacedUnit {
  std::string Kind;
  std::string Code;
  std::string Picture;
  bool operator==(const PlacedUnit&) const = default;
};

struct LayoutPlan {
  // Slot k at index k - 1. An empty entry is a slot that is counted and shown without a picture
  // or codes (an anion layout that draws no unit).
  std::vector<std::optional<PlacedUnit>> Slots;
  // The caption the sample-point label takes ("Vessel 4", "Vessel"); nothing: it keeps its own.
  std::optional<std::string> SampleLabel;
  // Process 9: the feed tank holds DI water.
  bool DiWaterFeed = false;
};

// The pictures of the units by regeneration system (the first rule that holds decides).
namespace picture {
std::string Sac(const core::DesignState& s);
std::string WacOfTrain(const core::DesignState& s);
std::string WacAlone(const core::DesignState& s);
std::string LayeredCation(const core::DesignState& s);
std::string LayeredCationPlate(const core::DesignState& s);
std::string WbaAlone(const core::DesignState& s);
std::string WbaOfTrainBeforeDegasifier(const core::DesignState& s);
std::string WbaOfTrain(const core::DesignState& s);
std::string WbaBeforeLayered(const core::DesignState& s, const design::ResinVolumesRvp& rvp, bool degasifierFirst);
std::string Sba(const core::DesignState& s);
std::string SbaOfTrain(const core::DesignState& s);
std::string LayeredAnion(const core::DesignState& s);
std::string LayeredAnionPlate(const core::DesignState& s);
std::string CondensateSac(const core::DesignState& s);
std::string CondensateSba(const core::DesignState& s);
}  // namespace picture

LayoutPlan PlanLayout(const core::DesignState& state, const design::ResinVolumesRvp& rvp);

// Every picture name the overview may load; the shipped files carry these names.
inline constexpr std::array<std::string_view, 27> kLayoutPictures = {
    "\\scavcfr.bmp",   "\\atmodeg.bmp",  "\\waccfr.bmp",  "\\wacstv.bmp",   "\\wacpbed.bmp", "\\sacblock.bmp",
    "\\saccfr.bmp",    "\\sacstv.bmp",   "\\sacpbed.bmp", "\\lbcblock.bmp", "\\lbccfr.bmp",  "\\lbcpbed.bmp",
    "\\lbcstvsep.bmp", "\\wbablock.bmp", "\\wbacfr.bmp",  "\\wbastv.bmp",   "\\wbapbed.bmp", "\\sbablock.bmp",
    "\\sbacfr.bmp",    "\\sbastv.bmp",   "\\sbapbed.bmp", "\\lbablock.bmp", "\\lbastv.bmp",  "\\lbapbed.bmp",
    "\\lbastvsep.bmp", "\\mixbed.bmp",   "\\MBready.bmp"};

}  // namespace plz::results
