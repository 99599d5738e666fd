#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/NumberText.h"
#include "projectfile/WasteShown.h"
#include "results/SheetRules.h"
#include "results/SingleLineSheet.h"
#include "results/WasteSheet.h"

namespace plz::projectfile {
namespace {

namespace row = results::waste_row;

const core::NumberSeparators kWasteSeps{'.', ','};

// The sheet as the reload makes it of the saved numbers, then with the kept captions over it.
results::WasteSheet Reloaded(const results::WasteSheet& saved, const WasteCellForm& form,
                             const std::vector<ShownCaption>& shown) {
  const LineEncoder enc(kWasteSeps);
  const LineDecoder dec(kWasteSeps);
  results::WasteSheet back;
  for (int r = 0; r < row::Count; ++r) {
    back.Low[r] = ReformattedWaste(dec.Cell(enc.ResultText(saved.Low[r])), form, r, true, kWasteSeps);
    back.High[r] = ReformattedWaste(dec.Cell(enc.ResultText(saved.High[r])), form, r, false, kWasteSeps);
  }
  PutShownWaste(back, shown, enc);
  return back;
}

struct EdgeCase {
  int Row;
  bool Low;
  const char* Shown;  // as the calculation showed it
  bool Kept;          // whether the saved number alone loses it
};

// A volume's pattern follows its value: 99.96 shows "100.0", which its saved 100 brings back as
// "100"; 100.04 shows "100", which it brings back. Both unit systems show the volumes alike.
TEST(WasteShown, EveryCellReadsBackAsShownAndOnlyTheLostOnesAreKept) {
  const EdgeCase cases[] = {
      {row::Volume, true, "100.0", true},          {row::Volume, false, "100", false},
      {row::ScavengerVolume, true, "99.9", false}, {row::ScavengerVolume, false, "100.0", true},
      {row::Calcium, true, "1,500", false},        {row::FreeAcid, true, "0.0", false},
  };
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "US units");
    const WasteCellForm form{false, core::process::Demineralisation, metric};
    results::WasteSheet sheet;
    std::vector<ShownCaption> due;
    for (const EdgeCase& c : cases) {
      (c.Low ? sheet.Low : sheet.High)[c.Row] = c.Shown;
      if (c.Kept) due.push_back({"c" + std::to_string(2 * c.Row + (c.Low ? 0 : 1)), c.Shown});
    }
    const std::vector<ShownCaption> kept = UnlikeSavedWaste(sheet, form, LineEncoder(kWasteSeps));
    std::sort(due.begin(), due.end(), [](const ShownCaption& a, const ShownCaption& b) {
      return std::stoi(a.Key.substr(1)) < std::stoi(b.Key.substr(1));
    });
    EXPECT_EQ(kept, due);
    EXPECT_EQ(Reloaded(sheet, form, kept), sheet);
    // A file written before the captions were kept brings the volume back in its value's pattern.
    EXPECT_EQ(Reloaded(sheet, form, {}).Low[row::Volume], "100");
  }
}

// The single-line block as the reload makes it of its saved lines, then with the kept captions.
results::SingleLineRegenSheet ReloadedDsn(const results::SingleLineRegenSheet& saved, const WasteCellForm& form,
                                          const std::vector<ShownCaption>& shown) {
  const LineEncoder enc(kWasteSeps);
  const LineDecoder dec(kWasteSeps);
  results::SingleLineRegenSheet back;
  for (int r = 0; r < results::kDsnWasteRows; ++r) {
    back.Low[r] = ReformattedWaste(dec.Cell(enc.ResultText(saved.Low[r])), form, r, true, kWasteSeps);
    back.High[r] = ReformattedWaste(dec.Cell(enc.ResultText(saved.High[r])), form, r, false, kWasteSeps);
  }
  PutShownDsnWaste(back, shown, enc);
  return back;
}

// A softening volume's pattern follows its value as the waste-water sheet's does; the other
// single-line processes show the volume in one pattern, which its saved number brings back.
TEST(WasteShown, EverySingleLineCellReadsBackAsShownAndOnlyTheLostOnesAreKept) {
  struct DsnCase {
    std::int16_t Process;
    bool Metric;
    int Row;
    bool Low;
    const char* Shown;
    bool Kept;
  };
  namespace p = core::process;
  const DsnCase cases[] = {
      {p::Softening, true, 0, true, "100.0", true},         {p::Softening, true, 0, false, "100", false},
      {p::Softening, false, 0, true, "99.9", false},        {p::Softening, false, 0, false, "100.0", true},
      {p::Softening, true, 2, true, "1,500", false},        {p::DealkalisationWac, true, 0, true, "100.0", false},
      {p::DealkalisationWac, false, 0, true, "100", false}, {p::DealkalisationWac, true, 4, false, "0.0", false},
  };
  for (const DsnCase& c : cases) {
    SCOPED_TRACE(std::string(c.Shown) + (c.Metric ? " metric" : " US units") + " row " + std::to_string(c.Row));
    const WasteCellForm form{true, c.Process, c.Metric};
    results::SingleLineRegenSheet sheet;
    (c.Low ? sheet.Low : sheet.High)[c.Row] = c.Shown;
    std::vector<ShownCaption> due;
    // Keyed by the line in the block: the high volume's rows, then the low's.
    if (c.Kept) due.push_back({"c" + std::to_string(c.Row + (c.Low ? results::kDsnWasteRows : 0)), c.Shown});
    const std::vector<ShownCaption> kept = UnlikeSavedDsnWaste(sheet, form, LineEncoder(kWasteSeps));
    EXPECT_EQ(kept, due);
    EXPECT_EQ(ReloadedDsn(sheet, form, kept), sheet);
  }
  // A file written before the captions were kept brings the softening volume back in its value's pattern.
  results::SingleLineRegenSheet sheet;
  sheet.Low[0] = "100.0";
  EXPECT_EQ(ReloadedDsn(sheet, {true, p::Softening, true}, {}).Low[0], "100");
}

// A caption is put back only over the number it was saved with; a key that names no cell is
// passed over.
TEST(WasteShown, PutsBackOnlyWhatStandsForTheSavedNumber) {
  results::WasteSheet sheet;
  sheet.Low[row::Volume] = "100";
  sheet.High[row::Volume] = "100";
  PutShownWaste(sheet, {{"c0", "100.0"}, {"c1", "99.0"}, {"c30", "1"}, {"x2", "1"}, {"c", "1"}},
                LineEncoder(kWasteSeps));
  EXPECT_EQ(sheet.Low[row::Volume], "100.0");
  EXPECT_EQ(sheet.High[row::Volume], "100");
  EXPECT_EQ(sheet.Low[row::Calcium], "");
}

// The step cells of the single-line flow sheet come back from their thousandths, formatted as a
// new design shows them: a figure those lose ("0.0099" shows "0.010", "0.0004" empty) is kept and
// put back over what the reload made of it; the others, and a file without the captions, read as
// they read.
TEST(WasteShown, SingleLineStepCellsReadBackAsShown) {
  const LineEncoder enc(kWasteSeps);
  const LineDecoder dec(kWasteSeps);
  auto reloaded = [&](const results::SingleLineRegenSheet& saved, const std::vector<ShownCaption>& shown) {
    results::SingleLineRegenSheet back;
    for (std::size_t k = 0; k < saved.Cells.size(); ++k) {
      const std::string text = dec.Cell(enc.ResultText(saved.Cells[k]));
      back.Cells[k] = text == "0" ? "" : text;
    }
    // The captions go back before the window formats its cells as a new design shows them.
    PutShownDsnRegen(back, shown, enc);
    for (std::string& cell : back.Cells) cell = results::SingleLineCellText(cell, false, false, kWasteSeps);
    return back;
  };
  struct Case {
    int cell;
    const char* shown;
    bool kept;
    const char* older;  // what a file without the captions brings back
  };
  for (const Case& c : {Case{24, "0.0099", true, "0.010"}, Case{19, "0.0096", true, "0.010"},
                        Case{0, "0.0004", true, ""}, Case{29, "0.010", false, "0.010"}, Case{44, "12.5", false, "12.5"},
                        Case{3, "1,250", false, "1,250"}, Case{5, "", false, ""}}) {
    SCOPED_TRACE(c.shown);
    results::SingleLineRegenSheet sheet;
    sheet.Cells[static_cast<std::size_t>(c.cell)] = c.shown;
    const std::vector<ShownCaption> kept = UnlikeSavedDsnRegen(sheet, enc);
    std::vector<ShownCaption> due;
    if (c.kept) due.push_back({"c" + std::to_string(c.cell), c.shown});
    EXPECT_EQ(kept, due);
    EXPECT_EQ(reloaded(sheet, kept).Cells, sheet.Cells);
    EXPECT_EQ(reloaded(sheet, {}).Cells[static_cast<std::size_t>(c.cell)], c.older);
  }
  // A caption that does not stand for the saved number, or names a cell past the steps, is passed over.
  results::SingleLineRegenSheet sheet;
  sheet.Cells[24] = "0.010";
  PutShownDsnRegen(sheet, {{"c24", "0.0123"}, {"c45", "1"}, {"c99", "1"}}, enc);
  EXPECT_EQ(sheet.Cells[24], "0.010");
  EXPECT_EQ(sheet.Cells[45], "");
}

}  // namespace
}  // namespace plz::projectfile
