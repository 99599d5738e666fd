#include "OptionLimits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/inputs/FeedWaterInputs.h"
#include "water/FeedWaterLimits.h"
#include "water/FeedWaterUnits.h"

namespace plz::scenario {

namespace {

namespace Row = core::feed_water::Row;

// A line that types the analysis on the first page of the feed-water window: where it begins
// and ends in the scenario, its row and the text typed.
struct AnalysisLine {
  std::size_t Begin, End;
  std::string Row, Text;
};

// Each such line, `type Frm_FeedWaTer.TxtWater(ROW) "TEXT"`, in order. Read by hand: the whole
// scenario is read for every configuration played.
std::vector<AnalysisLine> AnalysisLines(const std::string& text) {
  static constexpr std::string_view kTyped = "type Frm_FeedWaTer.TxtWater(";
  std::vector<AnalysisLine> lines;
  for (std::size_t at = text.find(kTyped); at != std::string::npos; at = text.find(kTyped, at + 1)) {
    std::size_t k = at + kTyped.size();
    const std::size_t digits = k;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
    if (k == digits || text.compare(k, 3, ") \"") != 0) continue;
    const std::size_t close = text.find('"', k + 3);
    if (close == std::string::npos) continue;
    lines.push_back({at, close + 1, text.substr(digits, k - digits), text.substr(k + 3, close - k - 3)});
    at = close;
  }
  return lines;
}

std::string NumberText(double v) {
  std::ostringstream out;
  out.precision(10);
  out << v;
  return out.str();
}

double Salts(const std::array<double, Row::Count>& values) {
  const water::IonTotals t = water::ComputeTotals(values);
  return std::max(t.TotalCations, t.TotalAnions);
}

// The larger of the totals as the feed-water window adds them up: each typed row converted into
// the working unit and shown by its magnitude, the totals summed from the shown values and shown
// alike. The window holds these shown totals to the limit, not the sums of the typed figures.
double ShownSalts(const std::array<std::string, Row::Count>& texts, bool metric) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  const int unit = metric ? water::Unit::Meq : water::Unit::PpmCaCO3;
  std::array<double, Row::Count> shown{};
  for (int row = 0; row <= Row::LastEntry; ++row) {
    const std::string& text = texts[static_cast<std::size_t>(row)];
    if (text.empty()) continue;
    const std::optional<double> value = water::ConvertEntry(text, unit, row, metric, seps);
    if (value) shown[static_cast<std::size_t>(row)] = core::ParseNumber(water::ConvertedText(*value, seps), seps);
  }
  const water::IonTotals t = water::ComputeTotals(shown);
  const auto total = [&](double sum) { return core::ParseNumber(water::MagnitudeText(sum, seps), seps); };
  return std::max(total(t.TotalCations), total(t.TotalAnions));
}

}  // namespace

double MostFeedSalts(bool metric) { return water::feed_limits::MostSalts(metric); }

bool FeedSaltsLimited(std::int16_t process) { return water::feed_limits::LimitsSalts(process); }

int SaltsRefusedMessage() { return core::Msg::TotalSaltsTooHigh; }

std::optional<std::string> FeedWithSalts(const std::string& text, double salts, bool metric) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  // The analysis as first typed (the walk after another project types it again alike).
  std::array<double, Row::Count> values{};
  std::array<std::string, Row::Count> texts{};
  std::map<int, bool> typed;
  const std::vector<AnalysisLine> lines = AnalysisLines(text);
  for (const AnalysisLine& line : lines) {
    const int row = std::stoi(line.Row);
    if (row < 0 || row > Row::LastEntry || typed.contains(row)) continue;
    typed[row] = true;
    texts[static_cast<std::size_t>(row)] = line.Text;
    values[static_cast<std::size_t>(row)] = core::ReadNumber(line.Text, seps).value_or(0);
  }
  if (!typed.contains(Row::Calcium) || !typed.contains(Row::Chloride) || !(salts > 0)) return std::nullopt;
  const double exact = salts - Salts(values);
  if (exact < 0) return std::nullopt;
  // The step is searched on a grid a ten-thousandth of the salts' decade fine, around the step
  // that makes the typed figures add up to the salts; the shown totals rise with it.
  const double grid = std::pow(10.0, std::floor(std::log10(salts)) - 4);
  const long reach = std::lround(salts * 0.05 / grid);
  const long lowest = std::max(-reach, -static_cast<long>(std::floor(exact / grid)));
  std::string calcium;
  std::string chloride;
  const auto shownAt = [&](long k) {
    const double step = exact + static_cast<double>(k) * grid;
    calcium = NumberText(values[Row::Calcium] + step);
    chloride = NumberText(values[Row::Chloride] + step);
    std::array<std::string, Row::Count> raised = texts;
    raised[Row::Calcium] = calcium;
    raised[Row::Chloride] = chloride;
    return ShownSalts(raised, metric);
  };
  if (shownAt(lowest) > salts) return std::nullopt;
  // The last step the window still takes (bisection: the shown salts never fall as the step rises),
  const auto lastBelow = [&](long from, long to, const auto& holds) {
    for (int bound = 0; bound < 64 && from < to; ++bound) {
      const long mid = from + (to - from + 1) / 2;
      if (holds(mid)) {
        from = mid;
      } else {
        to = mid - 1;
      }
    }
    return from;
  };
  const long last = lastBelow(lowest, reach, [&](long k) { return shownAt(k) <= salts; });
  // the first that shows as much, and of those the nearest to the exact step.
  const double most = shownAt(last);
  const long first = lastBelow(lowest - 1, last, [&](long k) { return k < lowest || shownAt(k) < most; }) + 1;
  shownAt(std::clamp(0L, first, last));
  std::string out;
  std::size_t from = 0;
  for (const AnalysisLine& line : lines) {
    const int row = std::stoi(line.Row);
    if (row != Row::Calcium && row != Row::Chloride) continue;
    out.append(text, from, line.Begin - from);
    out += "type Frm_FeedWaTer.TxtWater(" + line.Row + ") \"" + (row == Row::Calcium ? calcium : chloride) + "\"";
    from = line.End;
  }
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace plz::scenario
