#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "OptionLimits.h"

namespace plz::scenario {
namespace {

std::string Analysis(const std::vector<std::pair<int, std::string>>& rows) {
  std::string text = "click Frm_MaiN.MnuDemin\n";
  for (const auto& [row, value] : rows) {
    text += "type Frm_FeedWaTer.TxtWater(" + std::to_string(row) + ") \"" + value + "\"\n";
  }
  return text + "click Frm_FeedWaTer.CmdNext\n";
}

// Calcium (row 0) and chloride (row 6) are raised by the same equivalents until the larger of
// the totals reaches the salts asked; every other line, and each walk of the analysis, alike.
TEST(OptionLimits, FeedSaltedUpToTheSaltsAsked) {
  struct Case {
    std::vector<std::pair<int, std::string>> typed;
    double salts;
    bool metric;
    std::optional<std::vector<std::pair<int, std::string>>> raised;
  };
  const std::vector<Case> cases = {
      // Ca Mg Na | Cl SO4 m-Alk: 5 and 5 meq/l to 40.
      {{{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}},
       40,
       true,
       {{{0, "38"}, {1, "1"}, {2, "1"}, {6, "38"}, {8, "1"}, {11, "1"}}}},
      // More cations than anions: the cations reach the salts.
      {{{0, "150"}, {1, "100"}, {2, "50"}, {6, "150"}, {11, "50"}},
       2000,
       false,
       {{{0, "1850"}, {1, "100"}, {2, "50"}, {6, "1850"}, {11, "50"}}}},
      // Salts below the feed's own, or no chloride typed: nothing to raise.
      {{{0, "30"}, {2, "20"}, {6, "30"}, {11, "20"}}, 40, true, std::nullopt},
      {{{0, "3"}, {2, "1"}, {11, "4"}}, 40, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string walk = Analysis(c.typed);
    const std::optional<std::string> salted = FeedWithSalts(walk + "options again\n" + walk, c.salts, c.metric);
    ASSERT_EQ(salted.has_value(), c.raised.has_value()) << walk;
    if (!c.raised) continue;
    const std::string expected = Analysis(*c.raised);
    EXPECT_EQ(*salted, expected + "options again\n" + expected);
  }
}

// Where the texts cannot add up to the salts exactly, they stay below them, never above: the
// window takes the most salts it takes.
TEST(OptionLimits, SaltedFeedNeverAboveTheSaltsAsked) {
  const std::string walk = Analysis({{0, "0.1"}, {1, "0.2"}, {2, "0.3"}, {6, "0.3"}, {8, "0.2"}, {11, "0.1"}});
  const double salts = 40.0 / 3;
  const std::optional<std::string> salted = FeedWithSalts(walk, salts, true);
  ASSERT_TRUE(salted.has_value());
  const auto value = [&](int row) {
    const std::string key = "TxtWater(" + std::to_string(row) + ") \"";
    const std::size_t at = salted->find(key) + key.size();
    return std::stod(salted->substr(at, salted->find('"', at) - at));
  };
  const double cations = value(0) + 0.2 + 0.3;
  const double anions = value(6) + 0.2 + 0.1;
  EXPECT_LE(std::max(cations, anions), salts);
  EXPECT_GT(std::max(cations, anions), salts * (1 - 1e-5));
}

// The window adds up the values it shows, each rounded by its magnitude (whole from 50, tenths
// from 10, hundredths from 0.1), and shows the totals alike: the feed is salted so that the
// larger shown total is the salts asked, not the sums of the typed figures.
TEST(OptionLimits, SaltedFeedAddsUpAsTheWindowShowsIt) {
  const auto shown = [](double v) {
    const double unit = v >= 50 ? 1 : v >= 10 ? 0.1 : 0.01;
    return std::round(v / unit) * unit;
  };
  struct Case {
    std::vector<std::pair<int, std::string>> typed;
    double salts;
    bool metric;
  };
  const std::vector<Case> cases = {
      // Ca Mg Na | Cl SO4 m-Alk: the chloride raised as far as the calcium would show 36.3.
      {{{0, "2"}, {1, "1"}, {2, "1"}, {6, "0.25"}, {8, "0.25"}, {11, "3.5"}}, 40, true},
      {{{0, "100"}, {1, "50"}, {2, "50"}, {6, "12.5"}, {8, "12.5"}, {11, "175"}}, 2000, false},
      // In US units the chloride would show 1,992 and the anions 2,001.
      {{{0, "2.5"}, {1, "1"}, {2, "25"}, {6, "20"}, {8, "1"}, {11, "7.5"}}, 2000, false},
      // Just above the most: the window is to refuse it.
      {{{0, "2"}, {1, "1"}, {2, "1"}, {6, "0.25"}, {8, "0.25"}, {11, "3.5"}}, 40.4, true},
  };
  for (const Case& c : cases) {
    const std::string walk = Analysis(c.typed);
    const std::optional<std::string> salted = FeedWithSalts(walk, c.salts, c.metric);
    ASSERT_TRUE(salted.has_value()) << walk;
    const auto typed = [&](int row) {
      const std::string key = "TxtWater(" + std::to_string(row) + ") \"";
      const std::size_t at = salted->find(key) + key.size();
      return std::stod(salted->substr(at, salted->find('"', at) - at));
    };
    double cations = 0;
    double anions = 0;
    for (const auto& [row, text] : c.typed) (row < 6 ? cations : anions) += shown(typed(row));
    EXPECT_NEAR(std::max(shown(cations), shown(anions)), c.salts, 1e-9) << *salted;
    // Raised alike, the rest as typed.
    EXPECT_NEAR(typed(0) - std::stod(c.typed[0].second), typed(6) - std::stod(c.typed[3].second), 1e-9) << *salted;
    for (std::size_t k : {1u, 2u, 4u, 5u}) EXPECT_EQ(typed(c.typed[k].first), std::stod(c.typed[k].second));
  }
}

}  // namespace
}  // namespace plz::scenario
