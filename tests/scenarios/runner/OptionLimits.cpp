#include "OptionLimits.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <sstream>

#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/inputs/FeedWaterInputs.h"
#include "water/FeedWaterLimits.h"
#include "water/FeedWaterUnits.h"

namespace plz::scenario {

namespace {

namespace Row = core::feed_water::Row;

// The lines that type the analysis on the first page of the feed-water window.
const std::regex& AnalysisLine() {
  static const std::regex line(R"re(type Frm_FeedWaTer\.TxtWater\((\d+)\) "([^"]*)")re");
  return line;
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

}  // namespace

double MostFeedSalts(bool metric) { return water::feed_limits::MostSalts(metric); }

bool FeedSaltsLimited(std::int16_t process) { return water::feed_limits::LimitsSalts(process); }

int SaltsRefusedMessage() { return core::Msg::TotalSaltsTooHigh; }

std::optional<std::string> FeedWithSalts(const std::string& text, double salts) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  // The analysis as first typed (the walk after another project types it again alike).
  std::array<double, Row::Count> values{};
  std::map<int, bool> typed;
  for (std::sregex_iterator it(text.begin(), text.end(), AnalysisLine()), end; it != end; ++it) {
    const int row = std::stoi((*it)[1].str());
    if (row < 0 || row > Row::LastEntry || typed.contains(row)) continue;
    typed[row] = true;
    values[static_cast<std::size_t>(row)] = core::ReadNumber((*it)[2].str(), seps).value_or(0);
  }
  if (!typed.contains(Row::Calcium) || !typed.contains(Row::Chloride)) return std::nullopt;
  const double step = salts - Salts(values);
  if (step < 0) return std::nullopt;
  std::string calcium;
  std::string chloride;
  // The texts read back may add up a hair above the salts asked: lowered by a millionth, a few times.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const double lower = salts * 1e-6 * attempt;
    calcium = NumberText(values[Row::Calcium] + step - lower);
    chloride = NumberText(values[Row::Chloride] + step - lower);
    std::array<double, Row::Count> raised = values;
    raised[Row::Calcium] = core::ReadNumber(calcium, seps).value_or(0);
    raised[Row::Chloride] = core::ReadNumber(chloride, seps).value_or(0);
    if (Salts(raised) <= salts) break;
  }
  std::string out;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), AnalysisLine()), end; it != end; ++it) {
    const int row = std::stoi((*it)[1].str());
    if (row != Row::Calcium && row != Row::Chloride) continue;
    out.append(from, (*it)[0].first);
    out += "type Frm_FeedWaTer.TxtWater(" + (*it)[1].str() + ") \"" + (row == Row::Calcium ? calcium : chloride) + "\"";
    from = (*it)[0].second;
  }
  out.append(from, text.cend());
  return out;
}

}  // namespace plz::scenario
