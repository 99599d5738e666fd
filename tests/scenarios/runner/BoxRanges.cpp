/*
 * Derives boundary figures for the number boxes a scenario text types and writes them back into
 * that text. TypedBoxes finds each typed figure with its offsets, WindowLimitsOf gives the limits
 * for a box on a road, and EdgeFiguresOf lists the edge names that apply. EdgeOf turns a name back
 * into the index that EdgeFigure and WithEdgeFigure take. The order of the Edge values ties these
 * together: the name list, the slices and the range tests all depend on it. TypedRunTime and
 * WithRunTime work separately, reading and replacing the time between regenerations directly in
 * the text.
 */
#include "BoxRanges.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/VesselLimits.h"

namespace plz::scenario {

namespace {

// The values are indexes into EdgeFigures(), so both lists must keep the same order. The three
// least-limit edges and the three most-limit edges must each stay together, because EdgeFiguresOf
// copies them as ranges.
enum Edge : std::size_t {
  kThousandTimes,
  kThousandth,
  kMost,
  kInsideMost,
  kBeyondMost,
  kLeast,
  kBeyondLeast,
  // A window's own limits.
  kWindowLeast,
  kInsideWindowLeast,
  kBelowWindowLeast,
  kWindowMost,
  kInsideWindowMost,
  kBeyondWindowMost,
  kEdges
};
constexpr std::size_t kBoxEdges = kWindowLeast;
// A thousandth inside or beyond a window's limit.
constexpr double kWindowStep = 0.001;

// A figure as a box shows one: plain digits (no exponent), ten significant ones at the most.
std::string Plain(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  std::string s = buffer;
  if (s.find('e') == std::string::npos) return s;
  // %.10g changes to an exponent from 1e10 up and below 0.0001. 25000000000 comes here as 2.5e+10
  // and leaves as 25000000000; 0.00001 comes as 1e-05 and is printed with ten decimals.
  std::snprintf(buffer, sizeof buffer, v >= 1 ? "%.0f" : "%.10f", v);
  s = buffer;
  // Only zeros after a point may go: 0.0000100000 becomes 0.00001, while the zeros of 25000000000
  // must stay.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// Six significant digits, rounded up or down: a window's limit typed so that it lies on the side
// the edge names.
std::string Rounded(double v, bool up) {
  // Written as a negation so that NaN leaves here too, along with zero and negatives, for which
  // the logarithm below gives no usable scale.
  if (!(v > 0)) return Plain(v);
  // The scale moves six digits ahead of the point. For 123.4567 the logarithm's floor is 2 and the
  // scale 1000, so 123456.7 becomes 123.457 rounded up or 123.456 rounded down.
  const double scale = std::pow(10.0, 5 - std::floor(std::log10(v)));
  const double r = (up ? std::ceil(v * scale) : std::floor(v * scale)) / scale;
  return Plain(r);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

core::UnitSystem UnitsOf(bool metric) {
  core::UnitSystem u;
  u.Metric = core::ToFlag(metric);
  core::SetUnitFactors(u);
  return u;
}

}  // namespace

std::optional<WindowLimits> WindowLimitsOf(const std::string& box, const std::string& road, bool metric) {
  const core::UnitSystem u = UnitsOf(metric);
  const bool condensate = StartsWith(road, "06-");
  const bool scavenger = StartsWith(road, "14-");
  if (box == "Frm_PlantParam.ValPlant(0)") {
    // The boron, ultrapure-water, arsenic and perchlorate windows check no flow per line.
    for (const char* without : {"15-", "16-", "17-", "18-", "19-"}) {
      if (StartsWith(road, without)) return std::nullopt;
    }
    // Any road other than 06- and 07- that gets this far, the 14- roads included, is held to the
    // demineralisation range.
    const int process = condensate                ? core::process::CondensatePolishing
                        : StartsWith(road, "07-") ? core::process::RoPermeate
                                                  : core::process::Demineralisation;
    const core::vessel_limits::LineFlowRange r = core::vessel_limits::LineFlowLimits(u, process);
    // The scavenger's box is its flow per vessel on a new plant; in place and on custom vessels, a
    // line's gross flow as every process's.
    const bool inPlace = road.find("-evaluation") != std::string::npos || road.find("-retrofit") != std::string::npos ||
                         road.find("-custom-vessels") != std::string::npos;
    return WindowLimits{r.Lowest, r.Highest, scavenger && !inPlace ? "net flow per vessel" : "flow rate per line"};
  }
  if (box == "Frm_PlantParam.ValPlant(3)") {
    if (condensate) return std::nullopt;
    // With no upper limit, EdgeFiguresOf leaves out the three edges of the window's most.
    return WindowLimits{scavenger ? 5.0 : 3.0, std::nullopt, "time between two regenerations"};
  }
  const core::vessel_limits::VesselBoxLimits v = core::vessel_limits::ExistingVesselLimits(u, false, 0);
  if (StartsWith(box, "Frm_FeedDaTaRvp.TxtDia(")) return WindowLimits{v.MinDiameter, v.MaxDiameter, "diameter"};
  if (StartsWith(box, "Frm_FeedDaTaRvp.TxtWall(")) return WindowLimits{std::nullopt, v.MaxWall, "wall thickness"};
  if (StartsWith(box, "Frm_FeedDaTaRvp.TxtCyl("))
    return WindowLimits{v.MinCylHeight, v.MaxCylHeight, "cylindrical height"};
  // The rinse and make-up temperatures the plating window takes, in degrees Celsius.
  if (box == "Frm_Eplating.Text2(1)" || box == "Frm_Eplating.Text2(6)") return WindowLimits{4.0, 45.0, "temperature"};
  return std::nullopt;
}

std::vector<TypedBox> TypedBoxes(const std::string& text) {
  std::vector<TypedBox> boxes;
  const std::size_t end = text.find("\noptions done");
  // The walk is cut from the start of the text, so offsets found in it hold in the full text too.
  // Without the end marker the whole text is searched.
  const std::string walk = text.substr(0, end);
  // Takes only unsigned plain numbers at the start of a line; an empty text, a word, a sign or an
  // exponent does not match. Group 4 is the whole figure, decimals included, and gives At and
  // Length.
  static const std::regex typed(R"((^|\n)type ([A-Za-z_0-9]+\.[A-Za-z_0-9]+(\(\d+\))?) "([0-9]+(\.[0-9]+)?)\")");
  std::map<std::string, int> turns;
  for (std::sregex_iterator it(walk.begin(), walk.end(), typed), last; it != last; ++it) {
    const std::smatch& m = *it;
    TypedBox box;
    box.Box = m[2].str();
    const int turn = ++turns[box.Box];
    // The second typing of Frm_PlantParam.ValPlant(0) is named "PlantParam.ValPlant(0) (2)"; the
    // first has no number.
    box.Name =
        (box.Box.size() > 4 && (box.Box.rfind("Frm_", 0) == 0 || box.Box.rfind("frm_", 0) == 0) ? box.Box.substr(4)
                                                                                                : box.Box) +
        (turn > 1 ? " (" + std::to_string(turn) + ")" : "");
    box.At = static_cast<std::size_t>(m.position(4));
    box.Length = static_cast<std::size_t>(m.length(4));
    box.Figure = m[4].str();
    boxes.push_back(box);
  }
  return boxes;
}

const std::vector<std::string>& EdgeFigures() {
  static const std::vector<std::string> names{"a thousand times the road's",
                                              "a thousandth of the road's",
                                              "the most a box takes",
                                              "just inside the most",
                                              "just beyond the most",
                                              "the least a box takes",
                                              "just beyond the least",
                                              "the least its window takes",
                                              "just inside the least its window takes",
                                              "just below the least its window takes",
                                              "the most its window takes",
                                              "just inside the most its window takes",
                                              "just beyond the most its window takes"};
  return names;
}

std::vector<std::string> EdgeFiguresOf(const std::optional<WindowLimits>& limits) {
  const std::vector<std::string>& all = EdgeFigures();
  // A box without window limits gets these seven names, one with a single limit gets ten, and one
  // with both gets thirteen.
  std::vector<std::string> names(all.begin(), all.begin() + kBoxEdges);
  if (limits && limits->Least) names.insert(names.end(), all.begin() + kWindowLeast, all.begin() + kWindowMost);
  if (limits && limits->Most) names.insert(names.end(), all.begin() + kWindowMost, all.end());
  return names;
}

std::size_t EdgeOf(const std::string& name) {
  const std::vector<std::string>& all = EdgeFigures();
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k] == name) return k;
  }
  // An unknown name gives the same index as the first edge, so a caller cannot tell the two apart
  // and should pass names from EdgeFigures().
  return kThousandTimes;
}

bool BeyondRange(std::size_t edge) { return edge == kBeyondMost || edge == kBeyondLeast; }

bool WindowEdge(std::size_t edge) { return edge >= kWindowLeast && edge < kEdges; }

bool BeyondWindowLimit(std::size_t edge) { return edge == kBelowWindowLeast || edge == kBeyondWindowMost; }

std::string EdgeFigure(const std::string& figure, std::size_t edge, const std::optional<WindowLimits>& limits) {
  const double v = core::ReadNumber(figure, core::SeparatorsFor('.')).value_or(0);
  const double least = limits && limits->Least ? *limits->Least : 0;
  const double most = limits && limits->Most ? *limits->Most : 0;
  switch (edge) {
    case kThousandTimes: return Plain(v * 1000);
    case kThousandth: return Plain(v / 1000);
    case kMost: return Plain(core::kLargestTypedQuantity);
    case kInsideMost: return Plain(core::kLargestTypedQuantity * 0.999);
    case kBeyondMost: return Plain(core::kLargestTypedQuantity * 1.001);
    case kLeast: return Plain(core::kSmallestTypedQuantity);
    case kBeyondLeast: return Plain(core::kSmallestTypedQuantity * 0.9);
    // At a limit and inside it the rounding goes inward, beyond it outward, so that six digits
    // never carry a figure across the limit. A least of 3 gives 3, 3.003 just inside and 2.997
    // just below.
    case kWindowLeast: return Rounded(least, true);
    case kInsideWindowLeast: return Rounded(least * (1 + kWindowStep), true);
    case kBelowWindowLeast: return Rounded(least * (1 - kWindowStep), false);
    case kWindowMost: return Rounded(most, false);
    case kInsideWindowMost: return Rounded(most * (1 - kWindowStep), false);
    default: return Rounded(most * (1 + kWindowStep), true);
  }
}

// The box must come from TypedBoxes on this same text, since its offsets are used as they stand.
std::string WithEdgeFigure(const std::string& text, const TypedBox& box, std::size_t edge,
                           const std::optional<WindowLimits>& limits) {
  const std::string figure = EdgeFigure(box.Figure, edge, limits);
  std::string out = text;
  // The same plant designed again after another project ("options again") types the same figure
  // at the same turn of the box: the later one first, so that the first keeps its place.
  const std::string typed = "type " + box.Box + " \"";
  // Becomes the box's turn among the lines that type it. The line's own start lies before box.At,
  // so it is counted too and the first typing gives 1.
  int turn = 0;
  for (std::size_t at = text.find(typed); at != std::string::npos && at < box.At; at = text.find(typed, at + 1)) {
    if (at == 0 || text[at - 1] == '\n') ++turn;
  }
  const std::size_t again = text.find("\noptions again", box.At);
  if (again != std::string::npos) {
    const std::size_t done = text.find("\noptions done", again);
    int seen = 0;
    for (std::size_t at = text.find(typed, again); at != std::string::npos && at < done;
         at = text.find(typed, at + 1)) {
      // Matches in the middle of a line are not counted, because seen rises only after the
      // line-start test passes.
      if (text[at - 1] != '\n' || ++seen < turn) continue;
      const std::size_t from = at + typed.size();
      const std::size_t to = text.find('"', from);
      // A different figure at that turn is left alone, and the search ends there either way.
      if (to != std::string::npos && text.compare(from, to - from, box.Figure) == 0)
        out.replace(from, to - from, figure);
      break;
    }
  }
  // Searches run on the unchanged text and this earlier place is replaced last, so a new figure of
  // another length cannot shift the later offsets.
  out.replace(box.At, box.Length, figure);
  return out;
}

namespace {

// The figure of the next line from `from` on that types the time between regenerations: the place
// and length of its digits (a point and more digits allowed) before the closing quote.
struct RunTimeDigits {
  std::size_t At = 0;
  std::size_t Length = 0;
};
std::optional<RunTimeDigits> NextRunTime(const std::string& text, std::size_t from) {
  static constexpr std::string_view kLine = "type Frm_PlantParam.ValPlant(3) \"";
  const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  // Each pass moves on past a line end, so the text's length bounds the search.
  for (std::size_t at = from;; ++at) {
    // A matching line at the very start of the text has no line end before it, so it is tested
    // here; every other line is reached through its preceding line end.
    if (at > 0 || text.compare(0, kLine.size(), kLine) != 0) {
      at = text.find('\n', at);
      if (at == std::string::npos) return std::nullopt;
      if (text.compare(at + 1, kLine.size(), kLine) != 0) continue;
      ++at;
    }
    const std::size_t first = at + kLine.size();
    std::size_t end = first;
    while (isDigit(end)) ++end;
    if (end == first) continue;
    // A point counts only with a digit after it: 12.5 gives a length of 4, while "12." stops at
    // the point, fails the closing-quote test and is passed over.
    if (end < text.size() && text[end] == '.' && isDigit(end + 1)) {
      ++end;
      while (isDigit(end)) ++end;
    }
    if (end < text.size() && text[end] == '"') return RunTimeDigits{first, end - first};
  }
}

}  // namespace

std::optional<std::string> TypedRunTime(const std::string& text) {
  const std::optional<RunTimeDigits> figure = NextRunTime(text, 0);
  if (!figure) return std::nullopt;
  return text.substr(figure->At, figure->Length);
}

std::string WithRunTime(const std::string& text, const std::string& hours) {
  std::string out;
  std::size_t copied = 0;
  // Offsets always refer to the source text, so the length of the new figure does not matter. Each
  // search resumes after the digits just replaced, which keeps the same line from being found
  // twice.
  for (std::optional<RunTimeDigits> f = NextRunTime(text, 0); f; f = NextRunTime(text, f->At + f->Length)) {
    out.append(text, copied, f->At - copied);
    out += hours;
    copied = f->At + f->Length;
  }
  // Adds what follows the last figure, or the whole text unchanged where none was found.
  out.append(text, copied);
  return out;
}

}  // namespace plz::scenario
