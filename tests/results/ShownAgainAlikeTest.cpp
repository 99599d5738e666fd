#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "results/DesignSheet.h"
#include "results/MechanicalResults.h"
#include "results/MechanicalSheet.h"
#include "results/PerformanceResults.h"
#include "results/PolishResultsCells.h"
#include "results/PolishResultsSheet.h"
#include "results/RegenFormat.h"
#include "results/SheetRules.h"

namespace plz::results::test {
namespace {

using CellFormat = std::function<std::string(const std::string&, const core::NumberSeparators&)>;

struct Window {
  const char* name;
  CellFormat format;
};

// Every result cell that formats a figure by its magnitude, and the pattern rule it keeps.
constexpr int kSizeCell = SizeCell(size_row::Diameter, 0);
constexpr int kPolishCell = PolishCell(polish_row::VesselDiameter, 0);

std::vector<Window> Windows() {
  return {
      {"performance",
       [](const std::string& t, const core::NumberSeparators& s) {
         return core::FormatByMagnitude(core::ParseNumber(t, s), ResultCellPattern, s);
       }},
      {"vessel sizes",
       [](const std::string& t, const core::NumberSeparators& s) { return FormatSizeCell(kSizeCell, t, s); }},
      {"single line",
       [](const std::string& t, const core::NumberSeparators& s) { return SingleLineCellText(t, false, false, s); }},
      {"single line flow sheet",
       [](const std::string& t, const core::NumberSeparators& s) { return SingleLineCellText(t, false, true, s); }},
      {"flow sheet and summary",
       [](const std::string& t, const core::NumberSeparators& s) { return FormatRegenCell(t, false, s); }},
      {"polishing",
       [](const std::string& t, const core::NumberSeparators& s) { return FormatPolishCell(kPolishCell, t, s); }},
  };
}

// Figures around every edge of the patterns, from just below to a little above: a hundred
// thousandth apart within a hundredth of the edge, ten times as far apart beyond (still ten or
// more to each rounding step of a pattern there).
std::vector<double> FiguresAroundEdges() {
  std::vector<double> figures;
  for (double edge : {0.01, 0.1, 10.0, 100.0, 1000.0}) {
    for (int k = -3000; k <= 8000; k += (k >= -1000 && k < 1000) ? 1 : 10) figures.push_back(edge * (1 + k * 1e-5));
  }
  return figures;
}

TEST(ShownAgainAlike, EveryFigureShowsAlikeWhenItsTextIsFormattedAgain) {
  const std::vector<double> figures = FiguresAroundEdges();
  for (const Window& w : Windows()) {
    for (char decimal : {'.', ','}) {
      const core::NumberSeparators seps = core::SeparatorsFor(decimal);
      int faults = 0;
      for (double x : figures) {
        const std::string shown = w.format(core::DoubleText(x, seps), seps);
        const std::string again = w.format(shown, seps);
        if (again != shown && ++faults <= 5) {
          ADD_FAILURE() << w.name << " '" << decimal << "' " << core::DoubleText(x, seps) << ": \"" << shown
                        << "\" then \"" << again << "\"";
        }
      }
    }
  }
}

TEST(ShownAgainAlike, FiguresAtTheEdgesInTheFormOfWhatTheyRead) {
  struct Case {
    const char* window;
    const char* in;
    const char* out;
  };
  const auto windows = Windows();
  auto find = [&](const std::string& name) -> const CellFormat& {
    for (const Window& w : windows) {
      if (name == w.name) return w.format;
    }
    throw std::logic_error(name);
  };
  for (const Case& c : {
           Case{"performance", "0.103", "0.100"},
           Case{"performance", "0.1049", "0.100"},
           Case{"performance", "0.1", "0.100"},
           Case{"performance", "0.105", "0.11"},
           Case{"performance", "9.996", "10.0"},
           Case{"performance", "99.96", "100"},
           Case{"performance", "0.00996", "0.010"},
           Case{"performance", "12.34996", "12.3"},  // rounded once, in its own pattern
           Case{"single line flow sheet", "0.1", "0.10"},
           Case{"single line flow sheet", "0.0996", "0.10"},
           Case{"single line", "0.0996", "0.100"},
           Case{"flow sheet and summary", "99.96", "100"},
           Case{"flow sheet and summary", "9.9951", "10.0"},
           Case{"flow sheet and summary", "0.0999", "0.10"},
           Case{"vessel sizes", "-9.996", "-10.0"},
           Case{"polishing", "999.6", "1,000"},
       }) {
    EXPECT_EQ(find(c.window)(c.in, core::SeparatorsFor('.')), c.out) << c.window << " " << c.in;
  }
  EXPECT_EQ(find("flow sheet and summary")("9,996", core::SeparatorsFor(',')), "10,0");
  EXPECT_EQ(find("performance")("0,1049", core::SeparatorsFor(',')), "0,100");
}

// A performance cell formatted once more, as the chain walked again and the saved results do,
// shows what it showed: a positive figure that rounds to 0 keeps its "0" or "0.0000"; a cell that
// reads 0 or less on the first format is emptied, as is a text that reads 0 only when unformatted.
TEST(ShownAgainAlike, APerformanceCellFormattedAgainKeepsItsZero) {
  constexpr int kVolume = DesignCell(design_row::Volume, column::Sac);
  constexpr int kFlow = DesignCell(design_row::NetFlow, column::Sac);
  struct Case {
    int cell;
    const char* in;
    const char* shown;
  };
  for (const core::NumberSeparators seps : {core::SeparatorsFor('.'), core::SeparatorsFor(',')}) {
    for (const Case& c : {Case{kVolume, "0.2", "0"}, Case{kVolume, "0.6", "1"}, Case{kVolume, "1234.5", "1,235"},
                          Case{kFlow, "0.00003", "0.0000"}, Case{kFlow, "0.0042", "0.0042"}, Case{kVolume, "0", ""},
                          Case{kFlow, "0", ""}, Case{kFlow, "-0.2", ""}, Case{kFlow, "None", "None"}}) {
      std::string in = c.in, due = c.shown;
      if (seps.decimal == ',') {
        for (std::string* t : {&in, &due}) {
          for (char& ch : *t) ch = ch == '.' ? ',' : ch == ',' ? '.' : ch;
        }
      }
      const std::string shown = FormatDesignCell(c.cell, in, seps);
      EXPECT_EQ(shown, due) << c.in;
      EXPECT_EQ(FormatDesignCell(c.cell, shown, seps, true), shown) << c.in;
      EXPECT_EQ(FormatDesignCell(c.cell, FormatDesignCell(c.cell, shown, seps, true), seps, true), shown) << c.in;
    }
    // Formatted again, a text that reads below 0 is still emptied.
    EXPECT_EQ(FormatDesignCell(kFlow, "-0", seps, true), "");
  }
}

}  // namespace
}  // namespace plz::results::test
