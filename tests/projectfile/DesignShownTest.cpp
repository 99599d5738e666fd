#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "projectfile/DesignShown.h"
#include "results/DesignSheet.h"

namespace plz::projectfile {
namespace {

constexpr int kSacColumn = results::column::Sac;
constexpr int kSbaColumn = results::column::Sba;
constexpr int kSilicaRow = results::design_row::SilicaLoad;
constexpr int kVolumeRow = results::design_row::Volume;

std::string DesignKey(int row, int col) { return "c" + std::to_string(results::DesignCell(row, col)); }

// A figure of four decimals is kept in thousandths and the window formats what reads back by its
// magnitude ("0.0057" comes back as 0.006, shown "0.0060"); a figure its thousandths bring back,
// a volume, a word and an empty cell are not repeated.
TEST(DesignShown, KeepsWhatTheSavedThousandthsDoNotBringBack) {
  struct Case {
    int row;
    const char* caption;
    bool kept;
  };
  const Case cases[] = {{kSilicaRow, "0.0057", true}, {kSilicaRow, "0.0049", true}, {kSilicaRow, "0.0050", false},
                        {kSilicaRow, "0.043", false}, {kSilicaRow, "0.31", false},  {kSilicaRow, "12.5", false},
                        {kVolumeRow, "3,350", false}, {kSilicaRow, "None", false},  {kSilicaRow, "", false}};
  for (const core::NumberSeparators seps : {core::NumberSeparators{'.', ','}, core::NumberSeparators{',', '.'}}) {
    const LineEncoder enc(seps);
    for (const Case& c : cases) {
      std::string caption = c.caption;
      if (seps.decimal == ',') {
        for (char& ch : caption) ch = ch == '.' ? ',' : ch == ',' ? '.' : ch;
      }
      results::DesignSheet sheet;
      sheet(c.row, kSbaColumn) = caption;
      const std::vector<ShownCaption> due =
          c.kept ? std::vector<ShownCaption>{{DesignKey(c.row, kSbaColumn), caption}} : std::vector<ShownCaption>{};
      EXPECT_EQ(UnlikeSavedDesign(sheet, enc), due) << caption;
    }
  }
}

// Put back over what the reload made of the numbers only where the caption stands for the number
// the cell was saved with; a key that names no cell is passed over.
TEST(DesignShown, PutsBackOnlyWhatStandsForTheSavedNumber) {
  const LineEncoder enc(core::NumberSeparators{'.', ','});
  results::DesignSheet sheet;
  sheet(kSilicaRow, kSbaColumn) = "0.006";
  sheet(kSilicaRow, kSacColumn) = "0.007";
  PutShownDesign(sheet,
                 {{DesignKey(kSilicaRow, kSbaColumn), "0.0057"},
                  {DesignKey(kSilicaRow, kSacColumn), "0.0057"},
                  {"c133", "1"},
                  {"x1", "1"},
                  {"c", "1"},
                  {"c1x", "1"}},
                 enc);
  results::DesignSheet due;
  due(kSilicaRow, kSbaColumn) = "0.0057";
  due(kSilicaRow, kSacColumn) = "0.007";
  EXPECT_EQ(sheet.Cells, due.Cells);
}

}  // namespace
}  // namespace plz::projectfile
