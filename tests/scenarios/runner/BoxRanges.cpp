#include "BoxRanges.h"

#include <cstdio>
#include <map>
#include <regex>
#include <string>

#include "core/NumberText.h"

namespace plz::scenario {

namespace {

enum Edge : std::size_t { kThousandTimes, kThousandth, kMost, kInsideMost, kBeyondMost, kLeast, kBeyondLeast };

// A figure as a box shows one: plain digits (no exponent), ten significant ones at the most.
std::string Plain(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  std::string s = buffer;
  if (s.find('e') == std::string::npos) return s;
  std::snprintf(buffer, sizeof buffer, v >= 1 ? "%.0f" : "%.10f", v);
  s = buffer;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

std::vector<TypedBox> TypedBoxes(const std::string& text) {
  std::vector<TypedBox> boxes;
  const std::size_t end = text.find("\noptions done");
  const std::string walk = text.substr(0, end);
  static const std::regex typed(R"((^|\n)type ([A-Za-z_0-9]+\.[A-Za-z_0-9]+(\(\d+\))?) "([0-9]+(\.[0-9]+)?)\")");
  std::map<std::string, int> turns;
  for (std::sregex_iterator it(walk.begin(), walk.end(), typed), last; it != last; ++it) {
    const std::smatch& m = *it;
    TypedBox box;
    box.Box = m[2].str();
    const int turn = ++turns[box.Box];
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
  static const std::vector<std::string> names{
      "a thousand times the road's", "a thousandth of the road's", "the most a box takes", "just inside the most",
      "just beyond the most",        "the least a box takes",      "just beyond the least"};
  return names;
}

bool BeyondRange(std::size_t edge) { return edge == kBeyondMost || edge == kBeyondLeast; }

std::string EdgeFigure(const std::string& figure, std::size_t edge) {
  const double v = core::ReadNumber(figure, core::SeparatorsFor('.')).value_or(0);
  switch (edge) {
    case kThousandTimes: return Plain(v * 1000);
    case kThousandth: return Plain(v / 1000);
    case kMost: return Plain(core::kLargestTypedQuantity);
    case kInsideMost: return Plain(core::kLargestTypedQuantity * 0.999);
    case kBeyondMost: return Plain(core::kLargestTypedQuantity * 1.001);
    case kLeast: return Plain(core::kSmallestTypedQuantity);
    default: return Plain(core::kSmallestTypedQuantity * 0.9);
  }
}

std::string WithEdgeFigure(const std::string& text, const TypedBox& box, std::size_t edge) {
  std::string out = text;
  const std::string figure = EdgeFigure(box.Figure, edge);
  // The same plant designed again after another project ("options again") types the same figure
  // at the same turn of the box: the later one first, so that the first keeps its place.
  const std::string typed = "type " + box.Box + " \"";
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
      if (text[at - 1] != '\n' || ++seen < turn) continue;
      const std::size_t from = at + typed.size();
      const std::size_t to = text.find('"', from);
      if (to != std::string::npos && text.compare(from, to - from, box.Figure) == 0)
        out.replace(from, to - from, figure);
      break;
    }
  }
  out.replace(box.At, box.Length, figure);
  return out;
}

namespace {

const std::regex& RunTimeLine() {
  static const std::regex line(R"re((^|\n)type Frm_PlantParam\.ValPlant\(3\) "([0-9]+(\.[0-9]+)?)")re");
  return line;
}

}  // namespace

std::optional<std::string> TypedRunTime(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, RunTimeLine())) return std::nullopt;
  return m[2].str();
}

std::string WithRunTime(const std::string& text, const std::string& hours) {
  return std::regex_replace(text, RunTimeLine(), "$1type Frm_PlantParam.ValPlant(3) \"" + hours + "\"");
}

}  // namespace plz::scenario
