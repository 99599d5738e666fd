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
std::string WordKey(int row, int col) { return "t" + std::to_string(results::DesignCell(row, col)); }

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

// A word loses the blanks at its ends to the padding of its 30-character field ("NaOH " reads
// back "NaOH"): it is kept as one word of the captions line, and put back only over the word it
// came back as.
TEST(DesignShown, AWordKeepsTheBlanksItsFieldTakes) {
  const LineEncoder enc(core::NumberSeparators{'.', ','});
  constexpr int kRegenerantRow = results::design_row::Regenerant;
  const std::string key = WordKey(kRegenerantRow, kSbaColumn);
  struct Case {
    const char* caption;
    const char* kept;  // nullptr: nothing kept
  };
  const Case cases[] = {{"NaOH ", "NaOH%20"}, {" WAC", "%20WAC"},       {"a=b% ", "a%3Db%25%20"},
                        {"NaOH", nullptr},    {"Sodium form", nullptr}, {"   ", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    results::DesignSheet sheet;
    sheet(kRegenerantRow, kSbaColumn) = c.caption;
    const std::vector<ShownCaption> unlike = UnlikeSavedDesign(sheet, enc);
    const std::vector<ShownCaption> due =
        c.kept ? std::vector<ShownCaption>{{key, c.kept}} : std::vector<ShownCaption>{};
    EXPECT_EQ(unlike, due);
    if (!c.kept) continue;
    // Through the file: the field, the captions line and the reload.
    results::DesignSheet back;
    back(kRegenerantRow, kSbaColumn) = LineDecoder(enc.Separators()).Cell(enc.Field30(c.caption));
    PutShownDesign(back, ReadShownCaptionsLine(ShownCaptionsLine(unlike)), enc);
    EXPECT_EQ(back(kRegenerantRow, kSbaColumn), c.caption);
  }
  // Another word in the cell, an empty cell, a broken escape or a key of no cell: passed over.
  results::DesignSheet sheet;
  sheet(kRegenerantRow, kSbaColumn) = "HCl";
  sheet(kRegenerantRow, results::column::Wba) = "";
  sheet(kRegenerantRow, results::column::Wac) = "NaOH";
  PutShownDesign(sheet,
                 {{key, "NaOH%20"},
                  {WordKey(kRegenerantRow, results::column::Wba), "%20"},
                  {WordKey(kRegenerantRow, results::column::Wac), "NaOH%2"},
                  {WordKey(kRegenerantRow, results::column::Wac), "NaOH%G0"},
                  {"t133", "NaOH%20"},
                  {"t", "NaOH%20"}},
                 enc);
  results::DesignSheet due;
  due(kRegenerantRow, kSbaColumn) = "HCl";
  due(kRegenerantRow, results::column::Wac) = "NaOH";
  EXPECT_EQ(sheet.Cells, due.Cells);
}

}  // namespace
}  // namespace plz::projectfile
