/*
 * Prints a cost comparison of up to five columns, three on the first page and the fourth and fifth
 * on a second. One call takes the results sheet, the cost inputs and the comparison values, then
 * runs the same five page parts for a page. The parts share `n_`, the column count, and `p_`, the
 * zero-based first column of the page, and a row goes out as label, unit and cells. Printer
 * statements run in small guarded steps, so a failure costs a piece of the page and not the
 * print-out. Label lines are asked for in one fixed order, whether or not their text is then
 * printed.
 */
#include "printing/CostPrint.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "cost/ShownCost.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"

namespace plz::printing {

namespace {

namespace economics = labels::economics;

// A row with its label line and the line of its unit.
struct KeyedRow {
  int Row;
  LabelKey Label;
  LabelKey Unit;
};

using ui::Tab;

constexpr const char* kMarker = "!!ECONOMICS";
// The zero-based index of the first column on page two. `p_` holds 0 or this value, so comparing
// with it also tells which page is being printed.
constexpr int kSecondPage = 3;

// A rule of up to 104 strokes, as many as fit between the print position and the right margin.
std::string Rule(const ui::Printer& p) {
  // The width is measured in the current font, so callers set size and weight before they ask for
  // a rule. A stroke width of zero would divide by zero and takes the full 104 instead.
  const double stroke = p.TextWidth("_");
  const double room = p.ScaleWidth() - p.CurrentX();
  const double fit = stroke > 0 ? std::floor(room / stroke) : 104;
  // With the print position past the right edge the room is negative; the clamp makes that an
  // empty rule, where a plain cast to size_t would not give a usable length. Room 5000 and stroke
  // 100 give 50 strokes.
  return std::string(static_cast<std::size_t>(std::clamp(fit, 0.0, 104.0)), '_');
}

// A legend that fits the room left on its line: cut in the middle, its end (the layout's
// closing "]") kept.
std::string FitLegend(const ui::Printer& p, const std::string& text) {
  const double room = p.ScaleWidth() - p.CurrentX();
  if (p.TextWidth(text) <= room) return text;
  const std::string gap = "...";
  // The text is split into halves, the tail getting the extra character of an odd length.
  // Characters then go in turn from the end of the head and the front of the tail: "abcdefgh"
  // becomes "abc...efgh", "abc...fgh", "ab...fgh" and so on until it fits. The loop also ends once
  // the head is empty.
  std::string head = text.substr(0, text.size() / 2);
  std::string tail = text.substr(text.size() / 2);
  while (!head.empty() && p.TextWidth(head + gap + tail) > room) {
    head.pop_back();
    // The width is measured again before the tail gives up a character, so no more is cut than
    // needed. The tail keeps at least its last character.
    if (!head.empty() && tail.size() > 1 && p.TextWidth(head + gap + tail) > room) tail.erase(0, 1);
  }
  return head + gap + tail;
}

// Guards the indexing of the sheet's per-column arrays; the row number is not covered and goes to
// the sheet as given.
bool IsColumn(int column) { return column >= 0 && column < cost::CostColumns; }

}  // namespace

// ---- helpers

void CostPrint::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

bool CostPrint::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// With no sheet the cells come out empty, so a page still prints its labels and units.
std::string CostPrint::Result(int row, int column) const {
  return results_ != nullptr && IsColumn(column) ? (*results_)(row, column) : "";
}

std::string CostPrint::Head(int column) const {
  return results_ != nullptr && IsColumn(column) ? results_->Heads[static_cast<std::size_t>(column)] : "";
}

// An index out of range throws. The callers reach this through `Cells`, where the guarded step
// turns that into one blank cell.
std::string CostPrint::ChemicalCost(int chemical) const {
  return input_.ChemicalCosts.at(static_cast<std::size_t>(chemical));
}

std::string CostPrint::Currency() const { return core::TrimText(input_.Currency); }

// The label line is read before the choice, so US units use up the same lines as metric ones. With
// "ft3" passed, metric prints the line and US prints "ft3"; with nothing passed, both print the
// line.
std::string CostPrint::ReadUnit(const LabelKey& key, const char* us) {
  const std::string line = labels_.Label(key);
  return us == nullptr || Metric() ? line : us;
}

void CostPrint::Heading(const LabelKey& key) {
  ui::Printer& p = env_.Printer;
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetForeColor(kBlue);
    p.SetFontBold(true);
    p.SetFontSize(12);
    p.SetFontItalic(true);
  });
  // Read outside the guarded steps, so a printer failure in the lines before cannot leave the
  // label unread.
  const std::string label = labels_.Label(key);
  Step([&] { p.Print({label}); });
  Step([&] { p.SetFontItalic(false); });
  // The rule starts where the label ended and fills the rest of the line, so it has to come after
  // the label and before the font goes back to 10 points.
  Step([&] { p.PrintLine({Rule(p)}); });
  Step([&] {
    p.SetForeColor(ui::sys::ButtonText);
    p.SetFontSize(10);
    p.SetFontBold(false);
  });
}

// `cell` and `bold` are called with the zero-based column of the whole comparison, not of the
// page. On the first page column 2 is asked for even when `n_` is 1 or 2, so a callback must
// itself give empty text for a column that is not compared.
void CostPrint::Cells(const CellText& cell, const std::function<bool(int)>& bold, bool always80) {
  ui::Printer& p = env_.Printer;
  auto print = [&](int column, int k) {
    // A cell is one guarded step: if its text cannot be had, the tab has already been made and the
    // cells after it still print.
    Step([&] {
      p.Print({Tab(column)});
      const std::string text = cell(k);
      if (bold && bold(k)) p.SetFontBold(true);
      p.Print({text});
      // Switched off whenever a `bold` test was given, even if this cell failed it, so the weight
      // does not run on into the next cell.
      if (bold) p.SetFontBold(false);
    });
  };
  print(60, p_);
  if (always80 || n_ >= 2) print(80, p_ + 1);
  if (p_ == 0) {
    print(103, p_ + 2);
  } else {
    // Page two holds at most columns 3 and 4 counted from zero, since `n_` is limited to 5. The
    // position still moves to the third column before the line ends.
    Step([&] { p.Print({Tab(103)}); });
  }
  Step([&] { p.PrintLine(); });
}

void CostPrint::Label(const LabelKey& key) {
  const std::string label = labels_.Label(key);
  Step([&] { env_.Printer.Print({Tab(5), label}); });
}

void CostPrint::UnitText(const std::string& unit) {
  Step([&] { env_.Printer.Print({Tab(45), unit}); });
}

// The returned function keeps a pointer to this object and looks the cell up when called, so it
// must not outlive the object.
CostPrint::CellText CostPrint::Row(int row) const {
  return [this, row](int k) { return Result(row, k); };
}

// ---- the print-out

void CostPrint::PrintCostEvaluation() {
  ui::Printer& p = env_.Printer;
  // The file and the job's number for it are reset together, on the early return, between the
  // pages and at the end.
  auto close = [&] {
    env_.File.Close();
    env_.Job.FileNumber = 0;
  };
  const cost::ShownCost shown(env_.Ui);
  // May be null when the results window is not loaded; `Result`, `Head` and the bold and saving
  // tests check for that.
  results_ = shown.Results();
  input_ = shown.Input();
  if (hooks_.OpenLanguageFile) hooks_.OpenLanguageFile();
  try {
    // This call is not wrapped in a step: an exception in this block goes to the handler, which
    // shows the message, closes the file and returns before anything is printed.
    p.SetOrientation(ui::orientation::Portrait);
    p_ = 0;
    values_ = hooks_.Comparison ? hooks_.Comparison() : CostComparisonValues{};
    const int existing = values_.Existing ? 1 : 0;
    // The plant in place counts as one more column. Three projects and the plant make 4, which
    // calls for a second page; without a comparison the sum is 0 and is raised to 1.
    n_ = std::clamp(values_.Columns + existing, 1, 5);
  } catch (const std::exception&) {
    if (hooks_.ShowMessage) hooks_.ShowMessage(core::Msg::PrinterNotReady);
    close();
    return;
  }
  // Runs at most twice. With `n_` of 5 it prints with `p_` 0, then with `p_` 3; with `n_` of 3 it
  // stops after the first page.
  for (;;) {
    // A file without the section (or none open) ends the print-out here, before a page is
    // begun for it.
    if (!core::SkipOnFailure(env_.Skips, [&] { env_.File.Seek(env_.Job.LineBuffer, kMarker); })) break;
    if (p_ == kSecondPage) Step([&] { p.NewPage(); });
    PrintPage();
    if (p_ == kSecondPage || n_ <= 3) break;
    p_ = kSecondPage;
    // Page two repeats the same labels, so the file is opened anew and the marker sought from its
    // start. If the reopening fails, the seek fails too and the print-out ends with page one.
    close();
    if (hooks_.OpenLanguageFile) hooks_.OpenLanguageFile();
  }
  close();
}

// The parts run in the order in which their labels are taken from the section, so changing the
// order here means changing the language files as well.
void CostPrint::PrintPage() {
  Top();
  PlantRows();
  ChemicalRows();
  CostRows();
  Footer();
}

void CostPrint::Top() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetPrintQuality(ui::kHighPrintQuality); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  Step([&] { p.PaintPicture(env_.Settings().LogoPicture, 14.0, 0.1); });
  // The logo is placed in centimetres. Going back to twips is a step of its own, so a picture that
  // cannot be painted does not leave the page in the wrong scale.
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
  Step([&] {
    p.SetFontName(env_.Settings().Font);
    p.SetFontSize(20);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.Print({Tab(4)}); });
  const std::string title = labels_.Label(economics::CostEvaluationPageTitle20Points);
  Step([&] { p.SetForeColor(kBlue); });
  Step([&] { p.PrintLine({title}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.SetForeColor(ui::sys::ButtonText); });
  Step([&] { p.PrintLine(); });

  // The column headers, then the column numbers of the page.
  Label(economics::CostEvaluationCaptionOfTheColumnHeaderRow);
  // Passing true asks for the second head even with a single column compared.
  Cells([&](int k) { return Head(k); }, {}, true);
  Label(economics::CostEvaluationCaptionOfTheColumnNumberRow);
  // The numbers count from one across both pages. With four columns, page two prints "(4)" at 60
  // and nothing at 80.
  Cells(
      [&](int k) -> std::string {
        if (k >= n_ || k >= p_ + 3) return "";
        return "(" + std::to_string(k + 1) + ")";
      },
      {});
}

void CostPrint::PlantRows() {
  Label(economics::CostEvaluationRegenerationSystem);
  Cells(Row(cost::row::RegenSystem));
  Label(economics::CostEvaluationNumberOfDemineralisationLines);
  Cells(Row(cost::row::Lines));
  const KeyedRow volumes[] = {{cost::row::CationVolume, economics::CostEvaluationTotalCationResinVolume,
                               economics::CostEvaluationUnitOfTheCationResinVolumeMetricUnits},
                              {cost::row::AnionVolume, economics::CostEvaluationTotalAnionResinVolume,
                               economics::CostEvaluationUnitOfTheAnionResinVolumeMetricUnits}};
  for (const auto& [r, label, unit] : volumes) {
    Label(label);
    // In US units "ft3" stands in for the label line, which is read all the same.
    UnitText(ReadUnit(unit, "ft3"));
    Cells(Row(r));
  }
  Heading(economics::CostEvaluationSectionHeadingOfTheOperationAndRegeneration12Points);
  const KeyedRow times[] = {{cost::row::RunTime, economics::CostEvaluationTimeBetweenTwoRegenerations,
                             economics::CostEvaluationUnitOfTheTimeBetweenRegenerations},
                            {cost::row::RegenDuration, economics::CostEvaluationDurationOfOneRegeneration,
                             economics::CostEvaluationUnitOfTheRegenerationDuration}};
  for (const auto& [r, label, unit] : times) {
    Label(label);
    UnitText(ReadUnit(unit));
    Cells(Row(r));
  }
  const std::tuple<int, LabelKey, std::string> rows[] = {
      {cost::row::NetFlow, economics::CostEvaluationNetFlowRatePerLine, Pair("m3/h", "gpm")},
      {cost::row::Throughput, economics::CostEvaluationNetUsefulThroughputPerCycle, Pair("m3", "gals")},
      {cost::row::Acid, economics::CostEvaluationAcidOfTheDesign, ""},
      {cost::row::AcidAmount, economics::CostEvaluationAcidAmountPerRegeneration, Pair("kg", "lbs")},
      {cost::row::Caustic, economics::CostEvaluationCausticOfTheDesign, ""},
      {cost::row::NaohAmount, economics::CostEvaluationCausticAmountPerRegeneration, Pair("kg", "lbs")},
      {cost::row::DiPerRegen, economics::CostEvaluationDIServiceWaterPerRegeneration, Pair("m3", "gals")},
      {cost::row::DcPerRegen, economics::CostEvaluationDCServiceWaterPerRegeneration, Pair("m3", "gals")},
      {cost::row::FrPerRegen, economics::CostEvaluationFRServiceWaterPerRegeneration, Pair("m3", "gals")}};
  for (const auto& [r, label, unit] : rows) {
    Label(label);
    // Rows that name a chemical carry an empty unit and go straight from label to cells.
    if (!unit.empty()) UnitText(unit);
    Cells(Row(r));
  }
}

void CostPrint::ChemicalRows() {
  const std::string consumption = Pair("g/m3 DI", "lbs/thd.gals DI");
  const std::pair<int, LabelKey> nets[] = {{cost::row::AcidNet, economics::CostEvaluationNetAcidConsumptionPerDIWater},
                                           {cost::row::NaohNet, economics::CostEvaluationNetNaOHConsumptionPerDIWater}};
  for (const auto& [r, label] : nets) {
    Label(label);
    UnitText(consumption);
    Cells(Row(r));
  }
  Label(economics::CostEvaluationPotentialRegenerationsADay);
  Cells(Row(cost::row::RegensPerDay));

  Heading(economics::CostEvaluationSectionHeadingOfTheYearlyQuantities12Points);
  Label(economics::CostEvaluationRegenerationsAYear);
  Cells(Row(cost::row::RegensPerYear));
  // The weight unit line after each label is not printed.
  const std::pair<int, LabelKey> weights[] = {{cost::row::AcidYear, economics::CostEvaluationYearlyAcid},
                                              {cost::row::NaohYear, economics::CostEvaluationYearlyNaOH}};
  for (const auto& [r, label] : weights) {
    Label(label);
    Step([&] { env_.Printer.Print({Tab(45)}); });
    UnitText(Pair("tons", "thd.lbs"));
    Cells(Row(r));
  }
  const std::string volume = Pair("m3", "thd.gals");
  const std::pair<int, LabelKey> volumes[] = {{cost::row::DiYear, economics::CostEvaluationYearlyDIServiceWater},
                                              {cost::row::DcYear, economics::CostEvaluationYearlyDCServiceWater},
                                              {cost::row::FrYear, economics::CostEvaluationYearlyFRServiceWater}};
  for (const auto& [r, label] : volumes) {
    Label(label);
    UnitText(volume);
    Cells(Row(r));
  }
  // The largest net DI water of the comparison prints bold, as the window frames it.
  Label(economics::CostEvaluationNetDIWaterAYearTheLargestPrintsBold);
  UnitText(volume);
  // The test checks the sheet and the column itself, since `Cells` calls it for the third column
  // of page one whatever `n_` is.
  Cells(Row(cost::row::Production), [&](int k) {
    return results_ != nullptr && IsColumn(k) && results_->LargestProduction[static_cast<std::size_t>(k)];
  });

  // The unit costs the comparison used, chosen by each design's chemicals.
  Heading(economics::CostEvaluationSectionHeadingOfTheUnitCosts12Points);
  const std::string symbol = Currency();
  Label(economics::CostEvaluationCostOfTheDesignsAcid);
  Step([&] { env_.Printer.Print({Tab(45)}); });
  UnitText(symbol + "/" + ReadUnit(economics::CostEvaluationWeightUnitOfTheAcidCostMetricUnits, "thd.lbs"));
  // The page's first column takes the HCl cost for "HCl" and the second entry for whatever else it
  // holds. Later columns must be compared and name their acid exactly: HCl, H2SO4 and a blank
  // print entry 0, entry 1 and nothing.
  Cells([&](int k) -> std::string {
    const std::string acid = core::TrimText(Result(cost::row::Acid, k));
    if (k == p_) return acid == "HCl" ? ChemicalCost(0) : ChemicalCost(1);
    if (k >= n_) return "";
    if (acid == "HCl") return ChemicalCost(0);
    if (acid == "H2SO4") return k == p_ + 1 ? core::TrimText(ChemicalCost(1)) : ChemicalCost(1);
    return "";
  });
  // Shared by the caustic and the feed water rows, so a design whose caustic cell is not "NaOH"
  // shows neither cost.
  auto caustic = [&](int k) { return k < n_ && Result(cost::row::Caustic, k) == "NaOH"; };
  Label(economics::CostEvaluationCostOfTheCaustic);
  Step([&] { env_.Printer.Print({Tab(45)}); });
  UnitText(symbol + "/" + ReadUnit(economics::CostEvaluationWeightUnitOfTheNaOHCostMetricUnits, "thd.lbs"));
  Cells([&](int k) -> std::string { return caustic(k) ? ChemicalCost(2) : ""; });
  Label(economics::CostEvaluationCostOfTheFilteredFeedWater);
  UnitText(symbol + Pair("/m3", "/thd.gals"));
  Cells([&](int k) -> std::string {
    if (!caustic(k) || k >= static_cast<int>(values_.WaterCosts.size())) return "";
    const std::string& text = values_.WaterCosts.at(static_cast<std::size_t>(k));
    const core::NumberSeparators seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
    // A text that is no number prints as it stands.
    if (!core::IsNumeric(text, seps)) return text;
    // Parsed and written with the same separators: with a decimal comma "1,5" prints as "1,50".
    return core::Format(core::ParseNumber(text, seps), "##0.00", seps);
  });
}

void CostPrint::CostRows() {
  const std::string symbol = Currency();
  Heading(economics::CostEvaluationSectionHeadingOfTheResinCost12Points);
  Label(economics::CostEvaluationResinCostOfTheDesign);
  UnitText(symbol);
  Cells(Row(cost::row::ResinCost));
  Label(economics::CostEvaluationResinCostAgainstTheCheapest);
  UnitText("%");
  Cells(Row(cost::row::RelativeResinCost));

  Heading(economics::CostEvaluationSectionHeadingOfTheRegenerationCosts12Points);
  const std::pair<int, LabelKey> costs[] = {{cost::row::AcidCost, economics::CostEvaluationYearlyAcidCost},
                                            {cost::row::NaohCost, economics::CostEvaluationYearlyNaOHCost},
                                            {cost::row::WaterCost, economics::CostEvaluationYearlyServiceWaterCost},
                                            {cost::row::RegenCost, economics::CostEvaluationYearlyRegenerationCost}};
  for (const auto& [r, label] : costs) {
    Label(label);
    UnitText(symbol);
    Cells(Row(r));
  }
  // In US units the per-volume regeneration cost has a caption of its own.
  const std::string perVolume = labels_.Label(economics::CostEvaluationRegenerationCostPerM3MetricUnitsOnly);
  Step([&] { env_.Printer.Print({Tab(5), Metric() ? perVolume : std::string("Cost to 1,000 gals DI (gross)")}); });
  UnitText(symbol);
  Cells(Row(cost::row::RegenCostPerM3));

  Heading(economics::CostEvaluationSectionHeadingOfTheOperatingCosts12Points);
  Label(economics::CostEvaluationTenYearOperatingCost);
  UnitText(symbol);
  Cells(Row(cost::row::TenYearCost));
  Label(economics::CostEvaluationProcessCostPerVolume);
  UnitText(symbol + Pair("/m3", "/Thd.gals"));
  Cells(Row(cost::row::ProcessCost));
  Label(economics::CostEvaluationProcessCostAgainstTheCheapest);
  UnitText("%");
  Cells(Row(cost::row::RelativeProcessCost));
  // The saving row only where the window shows it; its label line is read all the same.
  const std::string saving = labels_.Label(economics::CostEvaluationYearlySavingPrintedWhenTheWindowShowsIt);
  // When the row is left out, no line is ended for it and the next row moves up.
  if (results_ != nullptr && results_->Saving == cost::SavingRow::Shown) {
    Step([&] { env_.Printer.Print({Tab(5), saving}); });
    UnitText(symbol);
    Cells(Row(cost::row::RelativeSaving));
  }
  Label(economics::CostEvaluationNetCostPerVolumeOfDIWater);
  UnitText(symbol + Pair("/m3", "/thd.gals"));
  Cells(Row(cost::row::DiWaterCost));
}

void CostPrint::Footer() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetForeColor(kBlue);
    p.SetFontSize(14);
    p.SetFontBold(true);
  });
  // Measured at 14 points bold, which gives fewer strokes for the same room than the 10-point text
  // would.
  Step([&] { p.PrintLine({Rule(p)}); });
  Step([&] {
    p.SetForeColor(ui::sys::ButtonText);
    p.SetFontBold(false);
    p.SetFontSize(10);
  });
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetFontSize(10);
    p.Print({Tab(5)});
    p.SetFontSize(8);
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });

  // The legend: the project line of each column number, two to a line.
  const std::string title = labels_.Label(economics::CostEvaluationTitleOfTheLegend8Points);
  Step([&] { p.Print({title}); });
  auto project = [&](int k) {
    Step([&] {
      // The plant in place has no project file: its column is named by its layout.
      const bool plant = k == values_.Columns && values_.Existing;
      // Only the right end of the plant's line is trimmed, so a blank at its start stays as the
      // gap after "Existing".
      const std::string line = plant ? "Existing" + core::TrimRight(values_.ExistingLine)
                                     : core::TrimText(values_.ProjectLines.at(static_cast<std::size_t>(k)));
      // Fitted at the moment of printing, because the room depends on the position: an entry at
      // tab 78 has far less than one at 32.
      p.Print({FitLegend(p, "(" + std::to_string(k + 1) + ") " + line)});
    });
  };
  Step([&] { p.Print({Tab(32)}); });
  project(0);
  Step([&] { p.Print({Tab(78)}); });
  // Entries go in pairs at 32 and 78, so five columns take three lines: 1 and 2, 3 and 4, then 5.
  // Both pages list the whole comparison, not just their own columns.
  if (n_ >= 2) {
    project(1);
    Step([&] { p.PrintLine(); });
  }
  Step([&] { p.Print({Tab(32)}); });
  if (n_ > 2) {
    project(2);
    if (n_ > 3) {
      Step([&] { p.Print({Tab(78)}); });
      project(3);
      Step([&] { p.PrintLine(); });
    }
  }
  if (n_ > 4) {
    Step([&] { p.Print({Tab(32)}); });
    project(4);
    Step([&] { p.PrintLine(); });
  }

  // The version and the page number.
  Step([&] {
    p.SetFontSize(10);
    p.Print({Tab(5)});
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  Step([&] { p.Print({"Plenzo version " + env_.State.RunState.Version}); });
  Step([&] {
    p.SetFontSize(10);
    p.Print({Tab(105)});
  });
  const std::string page = labels_.Label(economics::CostEvaluationBeforeThePageNumber);
  // The number comes from `p_` and not from the printer's page count, so the comparison counts
  // from 1 wherever it starts in a print job.
  Step([&] { p.PrintLine({page + " " + (p_ == kSecondPage ? "2" : "1")}); });
}

}  // namespace plz::printing
