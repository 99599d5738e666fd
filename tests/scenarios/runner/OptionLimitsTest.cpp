#include <gtest/gtest.h>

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
    std::optional<std::vector<std::pair<int, std::string>>> raised;
  };
  const std::vector<Case> cases = {
      // Ca Mg Na | Cl SO4 m-Alk: 5 and 5 meq/l to 40.
      {{{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}},
       40,
       {{{0, "38"}, {1, "1"}, {2, "1"}, {6, "38"}, {8, "1"}, {11, "1"}}}},
      // More cations than anions: the cations reach the salts.
      {{{0, "150"}, {1, "100"}, {2, "50"}, {6, "150"}, {11, "50"}},
       2000,
       {{{0, "1850"}, {1, "100"}, {2, "50"}, {6, "1850"}, {11, "50"}}}},
      // Salts below the feed's own, or no chloride typed: nothing to raise.
      {{{0, "30"}, {2, "20"}, {6, "30"}, {11, "20"}}, 40, std::nullopt},
      {{{0, "3"}, {2, "1"}, {11, "4"}}, 40, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string walk = Analysis(c.typed);
    const std::optional<std::string> salted = FeedWithSalts(walk + "options again\n" + walk, c.salts);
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
  const std::optional<std::string> salted = FeedWithSalts(walk, salts);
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

}  // namespace
}  // namespace plz::scenario
