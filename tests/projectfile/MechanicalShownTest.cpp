#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/MechanicalShown.h"
#include "results/MechanicalSheet.h"

namespace plz::projectfile {
namespace {

using results::size_col::Sac;
using results::size_col::Wac;
using results::size_row::FilteredLoad;

// A figure of four decimals is kept in thousandths and reads back rounded; a figure its
// thousandths bring back, a word and an empty cell are not repeated.
TEST(MechanicalShown, KeepsWhatTheSavedThousandthsDoNotBringBack) {
  struct Case {
    const char* caption;
    bool kept;
  };
  const Case cases[] = {{"0.0099", true}, {"0.0045", true}, {"0.010", false}, {"0.043", false},
                        {"1,234", false}, {"12.5", false},  {"None", false},  {"", false}};
  for (const core::NumberSeparators seps : {core::NumberSeparators{'.', ','}, core::NumberSeparators{',', '.'}}) {
    const LineEncoder enc(seps);
    for (const Case& c : cases) {
      std::string caption = c.caption;
      if (seps.decimal == ',') {
        for (char& ch : caption) ch = ch == '.' ? ',' : ch == ',' ? '.' : ch;
      }
      results::MechanicalSheet sheet;
      sheet(FilteredLoad, Wac) = caption;
      const std::vector<ShownCaption> kept = UnlikeSavedMechanical(sheet, enc);
      const std::vector<ShownCaption> due =
          c.kept ? std::vector<ShownCaption>{{"c" + std::to_string(results::SizeCell(FilteredLoad, Wac)), caption}}
                 : std::vector<ShownCaption>{};
      EXPECT_EQ(kept, due) << caption;
    }
  }
}

// Put back over the sheet the reload made of the numbers only where the caption stands for the
// number the cell was saved with; a key that names no cell is passed over.
TEST(MechanicalShown, PutsBackOnlyWhatStandsForTheSavedNumber) {
  const LineEncoder enc(core::NumberSeparators{'.', ','});
  const std::string wac = "c" + std::to_string(results::SizeCell(FilteredLoad, Wac));
  const std::string sac = "c" + std::to_string(results::SizeCell(FilteredLoad, Sac));
  results::MechanicalSheet sheet;
  sheet(FilteredLoad, Wac) = "0.010";
  sheet(FilteredLoad, Sac) = "0.020";
  PutShownMechanical(sheet, {{wac, "0.0099"}, {sac, "0.0099"}, {"c110", "1"}, {"x1", "1"}, {"c", "1"}, {"c1x", "1"}},
                     enc);
  EXPECT_EQ(sheet(FilteredLoad, Wac), "0.0099");
  EXPECT_EQ(sheet(FilteredLoad, Sac), "0.020");
  const results::MechanicalSheet untouched = [] {
    results::MechanicalSheet s;
    s(FilteredLoad, Wac) = "0.0099";
    s(FilteredLoad, Sac) = "0.020";
    return s;
  }();
  EXPECT_EQ(sheet, untouched);
}

}  // namespace
}  // namespace plz::projectfile
