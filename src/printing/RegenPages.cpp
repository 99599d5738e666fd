/*
 * Prints the regeneration step table, then the times, the acid and caustic balance, the
 * neutralising chemical and an optional waste-water table. PrintRegenResults runs the parts of the
 * step table in a fixed order, and PrintRegenTiming seeks its own section of the language file
 * before it prints. Figures come mostly as text from the results shown in the book; records,
 * stores or saved figures supply the rest. A row is built from open Print calls at rising tab
 * columns and closed by PrintLine, so statement order is page layout. Step keeps a failing
 * statement from stopping the page, while the waste-water table stops at its first failure.
 */
#include "printing/RegenPages.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "results/ShownResults.h"
#include "shell/FormNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

namespace design_param = labels::design_param;

using ui::Tab;
namespace rrow = results::regen_row;
namespace R = core::StoRegVa;

// The flow-sheet columns.
constexpr int kNameColumn = results::regen_col::StepName;
// What the remark cell holds depends on the row: a concentration on the injection rows, where "% "
// is printed after it, and a specific volume on the displacement and rinse rows, where a volume
// unit follows. The caller therefore prints the unit, not a shared helper.
constexpr int kRemarkColumn = results::regen_col::Remark;
constexpr int kFlowColumn = results::regen_col::FlowRate;
constexpr int kVelocityColumn = results::regen_col::Velocity;
constexpr int kDurationColumn = results::regen_col::Duration;
constexpr int kWaterColumn = results::regen_col::WaterKind;
constexpr int kVolumeColumn = results::regen_col::Volume;

namespace tcell = results::summary_time;
namespace bcell = results::summary_balance;

// A number as Str writes it: a blank in the sign's place, a point as the decimal separator.
std::string StrText(double value) {
  std::string text = core::PrintedNumber(value, core::SeparatorsFor('.'));
  // One trailing blank is dropped so that a following "%" touches the digits, while the blank in
  // the sign's place stays: 33 gives " 33", and the caller's line shows " 33%".
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// ---- helpers

void RegenPages::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

// Selects unit words, and the top margin in PageFrame. No figure is converted by this test; the
// flows that need conversion use the factors in UnitSystem instead.
bool RegenPages::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// The texts of the results are read with the decimal separator of the run state, the one Fmt and
// FmtText write with. With a comma as separator "12,5" is 12.5; reading it with a fixed point
// would change every figure derived from the sheet.
double RegenPages::Parse(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

std::string RegenPages::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// For cells that are already text and only need another pattern, such as the grouping of thousands
// in the balance.
std::string RegenPages::FmtText(const std::string& text, std::string_view pattern) const {
  return core::FormatText(text, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// Takes the column first, whereas the flow sheet itself is indexed by row first. Both are plain
// ints, so a swapped call compiles and reads another cell.
std::string RegenPages::Sheet(int column, int row) const {
  return results::ShownResults(env_.Book).RegenFlowSheet()(row, column);
}
// Used where a cell is compared with a word or tested for being empty, since padding blanks would
// make both tests fail. Sheet keeps the padding for cells that are only printed.
std::string RegenPages::Trimmed(int column, int row) const { return core::TrimText(Sheet(column, row)); }
std::string RegenPages::Dosage(int step) const {
  return results::ShownResults(env_.Book).RegenFlowSheet().StepDosage[step];
}
std::string RegenPages::Time(int cell) const { return results::ShownResults(env_.Book).RegenSummary().Times[cell]; }
std::string RegenPages::Balance(int cell) const {
  return results::ShownResults(env_.Book).RegenSummary().Balance[cell];
}

// True when either the design record or the Rvp record carries the code. The two are not compared
// with each other, so two different codes can both answer true when the records differ.
bool RegenPages::SilicaRisk(int code) const {
  return env_.Records.RegenDesign.SilicaRisk == code || env_.Records.RegenRvp.SilicaRisk == code;
}

void RegenPages::Blue() { env_.Printer.SetForeColor(kBlue); }
void RegenPages::TextColour() { env_.Printer.SetForeColor(ui::sys::ButtonText); }

// The tab goes out before the colour changes, and the text colour is restored in a step of its
// own. A failure while the line is printed therefore does not leave the rest of the page blue.
void RegenPages::Rule() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.Print({Tab(5)}); });
  Step([&] { Blue(); });
  Step([&] { p.PrintLine({kRule104}); });
  Step([&] { TextColour(); });
}

// Turns the water word of the sheet into the language file's word. The sheet's words are fixed
// texts ("Demin", and "Raw" or "Decat" as passed in other), compared exactly after trimming. Both
// labels are read before the choice, whichever is printed. A cell with another word, or an empty
// one, prints nothing at column 95. The word is returned so that the second caustic row can repeat
// it.
std::string RegenPages::WaterWord(int row, const char* other, const LabelKey& deminKey, const LabelKey& otherKey) {
  ui::Printer& p = env_.Printer;
  const std::string water = Trimmed(kWaterColumn, row);
  const std::string demin = labels_.Label(deminKey);
  const std::string second = labels_.Label(otherKey);
  std::string word;
  if (water == "Demin") word = demin;
  if (water == other) word = second;
  Step([&] { p.Print({Tab(95), word}); });
  return word;
}

// For rows that name raw water only: a cell with "Raw" prints the label and any other content
// prints an empty text. The label is read in both cases, so the reads from the language file do
// not depend on the cell.
void RegenPages::RawWord(int row, const LabelKey& key) {
  const std::string raw = labels_.Label(key);
  const std::string word = Trimmed(kWaterColumn, row) == "Raw" ? raw : "";
  Step([&] { env_.Printer.Print({Tab(95), word}); });
}

// Prints the middle of a row and leaves the line open. The caller has printed the name and remark
// to the left; the water word at 95 and Volume at 108 must follow in that order, because a tab to
// a column already passed starts a new line.
void RegenPages::FlowColumns(int row, bool trim) {
  ui::Printer& p = env_.Printer;
  auto cell = [&](int column) { return trim ? Trimmed(column, row) : Sheet(column, row); };
  Step([&] { p.Print({Tab(55), cell(kFlowColumn)}); });
  Step([&] { p.Print({Tab(67), cell(kVelocityColumn)}); });
  Step([&] { p.Print({Tab(84), cell(kDurationColumn)}); });
}

// Closes the row: this is the PrintLine that ends what the name, FlowColumns and the water word
// left open. A row that leaves it out stays open until a later tab or PrintLine.
void RegenPages::Volume(int row, bool trim) {
  Step([&] { env_.Printer.PrintLine({Tab(108), trim ? Trimmed(kVolumeColumn, row) : Sheet(kVolumeColumn, row)}); });
}

// ---- the flow-sheet page

void RegenPages::PrintRegenResults() {
  // The order matters beyond the look of the page. CationRows can end with an open line that
  // AnionRows closes, AnionRows stores the caustic name and water word for its second step, and
  // Notes puts back the font that Consumption prints in.
  PageFrame();
  CationRows();
  AnionRows();
  AnionTail();
  Notes();
  Consumption();
}

void RegenPages::PageFrame() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const int margin = Metric() ? 3 : 1;
  // The counter is the shared Job.Index, not a local, so the loop leaves a value behind: 4 after
  // the three empty lines of metric units, 2 after the single one otherwise.
  for (env_.Job.Index = 1; env_.Job.Index <= margin; ++env_.Job.Index) Step([&] { p.PrintLine(); });

  Step([&] { p.Print({Tab(5)}); });
  Step([&] { p.SetFontSize(18); });
  Step([&] { p.SetFontBold(true); });
  Step([&] { p.SetFontItalic(true); });
  const std::string title = labels_.Label(design_param::PageTitle18Points);
  Step([&] { Blue(); });
  Step([&] { p.PrintLine({title}); });
  Step([&] { TextColour(); });
  Step([&] { p.SetFontBold(false); });
  Step([&] { p.SetFontSize(8); });

  // The project line, still in italics.
  Step([&] { p.Print({Tab(6), env_.Job.ReportTitle + "-"}); });
  // The whole project line is one step, so a failure in either callback drops the line and not
  // just its own part. A callback that is not set gives an empty text while the separating blanks
  // stay. A file "A1" with reference "B2" on a retrofit prints as "A1  B2  - EPR".
  Step([&] {
    std::string kind;
    switch (s.RunState.DesignType) {
      case core::design_type::NewPlant: kind = "- NPD"; break;
      case core::design_type::Evaluation: kind = "- EPE"; break;
      case core::design_type::Retrofit: kind = "- EPR"; break;
      default: kind = "- NPDc";
    }
    const std::string file = env_.ProjectFile ? core::TrimText(env_.ProjectFile()) : "";
    const std::string reference = env_.ProjectReference ? core::TrimText(env_.ProjectReference()) : "";
    p.PrintLine({file, "  ", reference, "  ", kind});
  });

  Step([&] { p.SetFontItalic(false); });
  Step([&] { p.SetFontSize(10); });
  Rule();
  Step([&] { p.PrintLine(); });

  // Two heading lines; the second starts on a new line by the tab to column 55.
  Step([&] {
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.Print({Tab(6)}); });
  const std::string step = labels_.Label(design_param::HeadingOfTheStepNameColumnBoldItalic);
  Step([&] { p.Print({step}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  const std::pair<int, LabelKey> headings[] = {{55, design_param::HeadingOfTheFlowColumn},
                                               {67, design_param::HeadingOfTheVelocityColumn},
                                               {84, design_param::HeadingOfTheDurationColumn},
                                               {95, design_param::HeadingOfTheWaterColumn},
                                               {108, design_param::HeadingOfTheVolumeColumn}};
  // The array is in the order in which the labels are read as well as printed. Reordering it to
  // move a heading would also change the order of reads from the language file.
  for (const auto& [column, key] : headings) {
    const std::string heading = labels_.Label(key);
    Step([&] { p.Print({Tab(column), heading}); });
  }
  const bool metric = Metric();
  // The unit line skips the name column and begins at 55, left of the volume heading just printed
  // at 108, which is what makes it a line of its own.
  Step([&] { p.Print({Tab(55), metric ? "m3/h" : "gpm"}); });
  Step([&] { p.Print({Tab(67), metric ? "m/h" : "gpm/ft²"}); });
  const std::string minutes = labels_.Label(design_param::SecondHeadingLineDurationUnit);
  Step([&] { p.Print({Tab(84), minutes}); });
  const std::string used = labels_.Label(design_param::SecondHeadingLineUnderTheWaterHeading);
  Step([&] { p.Print({Tab(95), used}); });
  Step([&] { p.PrintLine({Tab(108), metric ? "m3" : "gals"}); });
  Step([&] { p.PrintLine(); });
}

// Prints rows 0 and 1, then hands over to the acid injection, the acid through the WAC and the
// tail. The label for a row is read even when the sheet's own name ends up being printed.
void RegenPages::CationRows() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;

  // Row 0: the WAC backwash or compaction.
  const std::string wac = labels_.Label(design_param::Row0WACBackwash);
  const std::string step0 = Trimmed(kNameColumn, 0);
  // The language file has no line for a WAC compaction: it prints as the window names it.
  const std::string name0 = step0 == "WAC backwash" ? wac : step0;
  // An empty step name leaves out only the name. The remark, flow columns, water word and volume
  // of row 0 are printed regardless, so the row keeps its line on the page.
  if (!name0.empty()) Step([&] { p.Print({Tab(6), name0}); });
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 0)}); });
  FlowColumns(rrow::WacBackwash);
  RawWord(rrow::WacBackwash, design_param::Row0RawWaterWord);
  Volume(rrow::WacBackwash);

  // Row 1: the SAC or the layered cation bed.
  const std::array<std::string, 4> names = {labels_.Label(design_param::Row1SACCompaction),
                                            labels_.Label(design_param::Row1SACBackwash),
                                            labels_.Label(design_param::Row1LayeredCationBedCompaction),
                                            labels_.Label(design_param::Row1LayeredCationBedBackwash)};
  const std::string step1 = Trimmed(kNameColumn, 1);
  // Air block and water block add " (+)" to a backwash name, never to a compaction. Notes tests
  // the same two systems when it prints the explanation of the mark, so a change to this condition
  // belongs there and in AnionRows too.
  const bool holdDown = c.CationRegenSys == core::regen::AirBlock || c.CationRegenSys == core::regen::WaterBlock;
  std::string name;
  if (step1 == "SAC compaction") name = names[0];
  if (step1 == "SAC backwash") name = names[1] + (holdDown ? " (+)" : "");
  if (step1 == "LBC compaction") name = names[2];
  if (step1 == "LBC backwash") name = names[3] + (holdDown ? " (+)" : "");
  // A step the language file has no line for prints as the window names it.
  if (name.empty()) name = step1;
  Step([&] { p.Print({Tab(6), name}); });
  FlowColumns(rrow::SacBackwash, true);
  WaterWord(rrow::SacBackwash, "Raw", design_param::Row1DemineralisedWaterWord, design_param::Row1RawWaterWord);
  Volume(rrow::SacBackwash, true);

  AcidInjection();
  AcidThroughWac();
  CationTail();
}

// Hydrochloric acid takes one row and its commercial-acid line, then returns. Sulphuric acid
// prints its first step marked (1) and, when dosed stepwise, adds rows (2) and (3) where their
// concentration is above zero. With steps 2 and 3 at 4 and 0, for instance, rows (1) and (2)
// appear and (3) is left out.
void RegenPages::AcidInjection() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool hcl = c.AcidType == core::acid::Hcl;

  const std::string hclName = labels_.Label(design_param::Row3HydrochloricAcidInjection);
  std::string name = hclName;
  if (hcl) {
    Step([&] { p.Print({Tab(6), hclName}); });
  } else {
    name = labels_.Label(design_param::Row3SulphuricAcidInjectionPrintedWith1);
    Step([&] { p.Print({Tab(6), name + " (1)"}); });
  }
  // The remark is the concentration of the acid as injected. AcidLine prints the concentration of
  // the commercial acid in the same column one line below, so the two percentages are expected to
  // differ.
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 3)}); });
  Step([&] { p.Print({Tab(46), "% "}); });
  FlowColumns(rrow::AcidInjection);
  // Hydrochloric acid has the water words of the third step.
  if (hcl) {
    WaterWord(rrow::AcidInjection, "Raw", design_param::Row5AndHydrochloricAcidRow3DemineralisedWaterWord,
              design_param::Row5AndHydrochloricAcidRow3RawWaterWord);
  } else {
    WaterWord(rrow::AcidInjection, "Raw", design_param::Row3SulphuricAcidDemineralisedWaterWord,
              design_param::Row3SulphuricAcidRawWaterWord);
  }
  Volume(rrow::AcidInjection);
  AcidLine(rrow::AcidInjection, 1);
  if (hcl) return;

  // The second and third steps of sulphuric acid in steps.
  const bool stepwise = c.AcidType == core::acid::SulfuricStepwise;
  // Read ahead of the test, so the name is taken from the language file even when the row is not
  // printed. The water words of the row are read only inside the branch.
  const std::string second = labels_.Label(design_param::Row4SecondSulphuricAcidStepPrintedWith2);
  if (stepwise && AcidStepConcentration(2) > 0) {
    Step([&] { p.Print({Tab(6), second + " (2)"}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 4)}); });
    Step([&] { p.Print({Tab(46), "% "}); });
    FlowColumns(rrow::AcidStep2);
    WaterWord(rrow::AcidStep2, "Raw", design_param::Row4DemineralisedWaterWord, design_param::Row4RawWaterWord);
    Volume(rrow::AcidStep2);
    AcidLine(rrow::AcidStep2, 2);
  }
  const std::string third = labels_.Label(design_param::Row5ThirdSulphuricAcidStepPrintedWith3);
  if (stepwise && AcidStepConcentration(3) > 0) {
    // A third step without a velocity on the sheet still gets its row, but neither the "% " after
    // the remark nor the commercial-acid line beneath it.
    const bool velocity = !Trimmed(kVelocityColumn, 5).empty();
    Step([&] { p.Print({Tab(6), third + " (3)"}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 5)}); });
    if (velocity) Step([&] { p.Print({Tab(46), "% "}); });
    FlowColumns(rrow::AcidStep3);
    WaterWord(rrow::AcidStep3, "Raw", design_param::Row5AndHydrochloricAcidRow3DemineralisedWaterWord,
              design_param::Row5AndHydrochloricAcidRow3RawWaterWord);
    Volume(rrow::AcidStep3);
    if (velocity) AcidLine(rrow::AcidStep3, 3);
  }
}

// The commercial acid under an injection row: its concentration and its flow during the step.
void RegenPages::AcidLine(int row, int step) {
  // Goes on its own line below the injection row: Volume has closed that row, so only the
  // concentration and the flow are printed here. The step number matters only for acid in steps,
  // where AcidFlow uses it to take that step's share.
  ui::Printer& p = env_.Printer;
  const core::RegenInput& r = env_.State.RegenInput;
  const double conc = env_.State.PlantConfig.AcidType == core::acid::Hcl ? r.HclConc : r.H2so4Conc;
  Step([&] { p.Print({Tab(41), conc}); });
  Step([&] { p.Print({Tab(46), "% "}); });
  Step([&] { p.PrintLine({Tab(55), Fmt(AcidFlow(row, step), "#0.00")}); });
}

// Spreads the acid consumption over the minutes of the given row. For example, with a consumption
// of 600, a ResinVolume factor of 1000, a MinutesMetric of 60 and 30 minutes, the result is 600 /
// 1000 * 60 / 30 = 1.2, printed as 1.20.
double RegenPages::AcidFlow(int row, int step) const {
  const core::DesignState& s = env_.State;
  const core::UnitSystem& u = s.UnitSystem;
  const double acid = Parse(Balance(bcell::AcidConsumption));
  const double minutes = Parse(Sheet(kDurationColumn, row));
  double amount = acid;
  // Only stepwise acid is split, since otherwise one row carries the whole consumption. A share of
  // 0.25 of 600 leaves 150 for this step, and the flow is worked out from that with the step's own
  // duration.
  if (s.PlantConfig.AcidType == core::acid::SulfuricStepwise) amount = AcidStepShare(step) * acid;
  return core::CheckedDiv(core::CheckedDiv(amount, u.ResinVolume) * u.MinutesMetric, minutes);
}

// The saved results shown hold the figures the calculation's records gave; a file saved before
// they were kept gives the step's concentration on the flow sheet.
double RegenPages::AcidStepConcentration(int step) const {
  // An unset SavedResultsShown counts as no saved results. Callers pass step 2 or 3; any number
  // other than 2 is taken as the third step, in this branch and in the store read below.
  if (env_.SavedResultsShown && env_.SavedResultsShown()) {
    const results::SavedOutletFigures saved = env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{};
    const std::optional<double>& figure = step == 2 ? saved.AcidStep2Concentration : saved.AcidStep3Concentration;
    // The steps follow the injection row directly on the sheet, so step 2 reads one row below it
    // and step 3 two rows below. The remark there is text and goes through Parse like any other
    // cell.
    return figure ? *figure : Parse(Sheet(kRemarkColumn, rrow::AcidInjection + step - 1));
  }
  return env_.Stores.ReadRegenValue(step == 2 ? R::AcidStep2Concentration : R::AcidStep3Concentration);
}

// The figures saved with the results shown, or the calculation's records.
double RegenPages::AcidStepShare(int step) const {
  // Gives the fraction of the total acid that belongs to one step. The split itself is done by
  // results::AcidStepShare from the flow sheet; the work here is to choose which volumes go with
  // the results on show, so that saved results are not combined with volumes of the current
  // calculation.
  const results::ShownResults shown(env_.Book);
  const core::NumberSeparators seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
  if (env_.SavedResultsShown && env_.SavedResultsShown()) {
    const results::SavedOutletFigures saved = env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{};
    const double sacDosage = Parse(shown.Design()(results::design_row::Dosage, results::column::Sac));
    return results::AcidStepShare(shown.RegenFlowSheet(), step, saved.AcidStepSacVolume, saved.AcidStepBasis, sacDosage,
                                  seps);
  }
  // A new plant has its SAC volume in the regeneration store; evaluation, retrofit and the
  // remaining design types take it from the Rvp volumes record.
  const double volume = env_.State.RunState.DesignType == core::design_type::NewPlant
                            ? env_.Stores.ReadRegenValue(R::SacResinVolume)
                            : env_.Records.ResinVolumesRvp.SacVolume;
  // The zero stands in the place of the SAC dosage, which is passed on only for saved results.
  return results::AcidStepShare(shown.RegenFlowSheet(), step, volume, env_.Stores.ReadRegenValue(R::AcidBasisVolume), 0,
                                seps);
}

// Prints nothing unless a WAC stands ahead of the SAC. Acid in one strength gives a single line
// from row 6; stepwise sulphuric acid gives up to three lines, from rows 18 to 20.
void RegenPages::AcidThroughWac() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  // Written as an exclusion: any cation layout other than a SAC alone or a mixed bed counts as
  // having a WAC. A layout code added later would print these rows unless it is excluded here.
  const bool wacAhead = c.CationLayout != core::cation_layout::Sac && !core::layout::IsMixedBed(c.CationLayout);
  const std::string name = labels_.Label(design_param::Row6AcidFromTheSACThroughTheWAC);
  if (wacAhead && c.AcidType != core::acid::SulfuricStepwise) {
    Step([&] { p.Print({Tab(6), name}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 6) + " %"}); });
    FlowColumns(rrow::AcidThroughWac);
    RawWord(rrow::AcidThroughWac, design_param::Row6RawWaterWordWaterWordOfTheWACSteps);
    Volume(rrow::AcidThroughWac);
    return;
  }
  if (!wacAhead) return;
  // Sulphuric acid in steps: one line per step, all with the same water word.
  const std::string water = labels_.Label(design_param::Row6RawWaterWordWaterWordOfTheWACSteps);
  constexpr LabelKey kSteps[3] = {design_param::Row18AcidOfTheFirstStepThroughTheWAC,
                                  design_param::Row19AcidOfTheSecondStepThroughTheWAC,
                                  design_param::Row20AcidOfTheThirdStepThroughTheWAC};
  for (int i = 0; i < 3; ++i) {
    const std::string stepName = labels_.Label(kSteps[i]);
    // The first step prints without a test; the others need a concentration above zero. The index
    // is zero-based and the step number is not, so i = 1 asks for step 2 and prints row 19. The
    // name has been read before this point, so a step left out still has its label read.
    if (i > 0 && !(AcidStepConcentration(i + 1) > 0)) continue;
    const int row = 18 + i;
    Step([&] { p.Print({Tab(6), stepName}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, row) + " %"}); });
    FlowColumns(row);
    // The word is printed without looking at the water cell of the row, unlike RawWord, which the
    // single-line case above uses.
    Step([&] { p.Print({Tab(95), water}); });
    Volume(row);
  }
}

// Prints the displacement, then the lines that depend on the layout, the regeneration system and
// the rinse mode. The labels that name those lines are read before their conditions, so they are
// read even for a plant that does not show them.
void RegenPages::CationTail() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool metric = Metric();

  // Row 7: the displacement.
  const std::string displacement = labels_.Label(design_param::Row7CationDisplacement);
  Step([&] { p.Print({Tab(6), displacement}); });
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 7)}); });
  const std::string bv = labels_.Label(design_param::Row7SpecificVolumeUnitMetricUnits);
  Step([&] { p.Print({Tab(46), metric ? bv : "gals/ft3"}); });
  FlowColumns(rrow::AcidDisplacement);
  WaterWord(rrow::AcidDisplacement, "Raw", design_param::Row7DemineralisedWaterWord, design_param::Row7RawWaterWord);
  Volume(rrow::AcidDisplacement);

  // The displacement through the WAC of a WAC and SAC in two vessels; the line stays open.
  const std::string throughWac = labels_.Label(design_param::DisplacementThroughTheWACWACAndSACInTwoVessels);
  if (c.CationLayout == core::cation_layout::WacSac) {
    Step([&] { p.Print({Tab(6), throughWac}); });
    // The flow is that of the displacement in row 7, as the same stream goes on through the WAC.
    // Only the velocity is new: the flow divided by the WAC area, so a flow of 12 over an area of
    // 3 prints 4.0.
    Step([&] { p.Print({Tab(55), FmtText(Sheet(kFlowColumn, 7), "#0.0")}); });
    Step([&] {
      const double area =
          Parse(results::ShownResults(env_.Book).Mechanical()(results::size_row::Area, results::size_col::Wac));
      p.Print({Tab(67), Fmt(core::CheckedDiv(Parse(Sheet(kFlowColumn, 7)), area), "#0.0")});
    });
  }

  // Row 8: resin settling of the Strativ and U.F.D systems.
  const std::string settling = labels_.Label(design_param::Row8CationResinSettling);
  if (c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd) {
    Step([&] { p.Print({Tab(6), settling}); });
    // Settling has a duration and nothing else, so the row goes straight from its name to column
    // 84 and closes there instead of passing through FlowColumns and Volume.
    Step([&] { p.PrintLine({Tab(84), Sheet(kDurationColumn, 8)}); });
  }

  // Row 9: the cation rinse, when the rinse goes to waste.
  const std::string rinse = labels_.Label(design_param::Row9CationRinseToWaste);
  // With any other rinse mode no cation rinse row appears; AnionTail then prints one recycling
  // line in place of the anion rinse.
  if (s.RegenInput.RinseMode == core::rinse::ToWaste) {
    Step([&] { p.Print({Tab(6), rinse}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 9)}); });
    const std::string unit = labels_.Label(design_param::Row9SpecificVolumeUnitMetricUnits);
    Step([&] { p.Print({Tab(46), metric ? unit : "gals/ft3"}); });
    FlowColumns(rrow::CationRinse);
    RawWord(rrow::CationRinse, design_param::Row9RawWaterWord);
    Volume(rrow::CationRinse);
  }
}

// The counterpart of the cation side, with "Decat" in place of "Raw" as the second water word. It
// ends with the caustic injection, printed as one or two steps.
void RegenPages::AnionRows() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;

  // Ends an open displacement line, or leaves an empty line between the two sides.
  Step([&] { p.PrintLine({""}); });

  // Row 10: the WBA backwash or compaction.
  const std::string wba = labels_.Label(design_param::Row10WBABackwash);
  const std::string step10 = Trimmed(kNameColumn, 10);
  // The language file has no line for a WBA compaction: it prints as the window names it.
  const std::string name10 = step10 == "WBA backwash" ? wba : step10;
  if (!name10.empty()) Step([&] { p.Print({Tab(6), name10}); });
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 10)}); });
  // Blanks fill the unit column because a backwash remark has no unit, whereas the injection rows
  // print "% " at this position.
  Step([&] { p.Print({Tab(46), "      "}); });
  FlowColumns(rrow::WbaBackwash);
  WaterWord(rrow::WbaBackwash, "Decat", design_param::Row10DemineralisedWaterWord,
            design_param::Row10DecationisedWaterWord);
  Volume(rrow::WbaBackwash);

  // Row 11: the SBA or the layered anion bed.
  const std::array<std::string, 4> names = {labels_.Label(design_param::Row11SBACompaction),
                                            labels_.Label(design_param::Row11SBABackwash),
                                            labels_.Label(design_param::Row11LayeredAnionBedCompaction),
                                            labels_.Label(design_param::Row11LayeredAnionBedBackwash)};
  const std::string step11 = Trimmed(kNameColumn, 11);
  const bool holdDown = c.AnionRegenSys == core::regen::AirBlock || c.AnionRegenSys == core::regen::WaterBlock;
  std::string name;
  if (step11 == "SBA compaction") name = names[0];
  if (step11 == "SBA backwash") name = names[1] + (holdDown ? " (+)" : "");
  if (step11 == "LBA compaction") name = names[2];
  if (step11 == "LBA backwash") name = names[3] + (holdDown ? " (+)" : "");
  // The name is still empty only when none of the four known step names matched, so an unlisted
  // step shows the sheet's own text.
  if (name.empty()) name = step11;
  Step([&] { p.Print({Tab(6), name}); });
  FlowColumns(rrow::SbaBackwash);
  WaterWord(rrow::SbaBackwash, "Decat", design_param::Row11DemineralisedWaterWord,
            design_param::Row11DecationisedWaterWord);
  Volume(rrow::SbaBackwash);

  // Row 13, the caustic injection; in two steps it is followed by row 25 with the same name.
  const bool twoSteps = SilicaRisk(core::silica_risk::TwoSteps);
  // Kept in a member because the second injection prints the same name again, and there is one
  // label for both. The " (1)" is added only when a second step follows.
  causticName_ = labels_.Label(design_param::Row13CausticInjectionAlsoTheSecondCausticStep);
  Step([&] { p.Print({Tab(6), causticName_ + (twoSteps ? " (1)" : "")}); });
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 13)}); });
  Step([&] { p.Print({Tab(46), "% "}); });
  FlowColumns(rrow::CausticInjection);
  // The returned word is reused for the second injection, so the water of row 25 is taken from row
  // 13 and not looked up on its own row.
  causticWater_ = WaterWord(rrow::CausticInjection, "Decat", design_param::Row13DemineralisedWaterWord,
                            design_param::Row13DecationisedWaterWord);
  Volume(rrow::CausticInjection);
  CausticLine(rrow::CausticInjection);
  if (twoSteps) {
    Step([&] { p.Print({Tab(6), causticName_ + " (2)"}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 25)}); });
    Step([&] { p.Print({Tab(46), "% "}); });
    FlowColumns(rrow::SecondCausticInjection);
    Step([&] { p.Print({Tab(95), causticWater_}); });
    Volume(rrow::SecondCausticInjection);
    CausticLine(rrow::SecondCausticInjection);
  }
}

// As with the acid, this is a separate line under the injection row with the concentration of the
// commercial caustic and its flow during that row's duration.
void RegenPages::CausticLine(int row) {
  ui::Printer& p = env_.Printer;
  Step([&] { p.Print({Tab(41), env_.State.RegenInput.NaohConc}); });
  Step([&] { p.Print({Tab(46), "% "}); });
  Step([&] { p.PrintLine({Tab(55), Fmt(CausticFlow(row), "#0.00")}); });
}

// The same calculation as AcidFlow, with the caustic consumption. With 800 consumed in two steps,
// a ResinVolume factor of 1000, a MinutesMetric of 60 and a row of 40 minutes, the result is 400 /
// 1000 * 60 / 40 = 0.6, printed as 0.60.
double RegenPages::CausticFlow(int row) const {
  const core::UnitSystem& u = env_.State.UnitSystem;
  double caustic = Parse(Balance(bcell::CausticConsumption));
  // Two steps share the caustic equally, so the flows of rows 13 and 25 differ only through their
  // durations.
  if (SilicaRisk(core::silica_risk::TwoSteps)) caustic /= 2;
  return core::CheckedDiv(core::CheckedDiv(caustic, u.ResinVolume) * u.MinutesMetric,
                          Parse(Sheet(kDurationColumn, row)));
}

// Prints the caustic through the WBA, the displacement, the settling and then either the anion
// rinse or the recycling line. As on the cation side, the two-vessel line is left open for the
// next tab to end.
void RegenPages::AnionTail() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool metric = Metric();

  // Row 14: the caustic through the WBA; its water and volume go on the next line.
  const std::string throughWba = labels_.Label(design_param::Row14CausticFromTheSBAThroughTheWBA);
  if (c.AnionLayout == core::anion_layout::WbaSba || c.AnionLayout == core::anion_layout::WbaThenLayered) {
    // The "(*)" appears under the same silica code that makes Notes print the silica note, so mark
    // and note come and go together. Without the code the name just ends in a blank.
    Step([&] { p.Print({Tab(6), throughWba + " " + (SilicaRisk(core::silica_risk::AskStepwise) ? "(*)" : "")}); });
    Step([&] { p.Print({Tab(41), Trimmed(kRemarkColumn, 14)}); });
    Step([&] { p.Print({Tab(46), "% "}); });
    Step([&] { p.Print({Tab(55), Sheet(kFlowColumn, 14)}); });
    Step([&] { p.Print({Tab(67), Sheet(kVelocityColumn, 14)}); });
    Step([&] { p.PrintLine({Tab(84), Sheet(kDurationColumn, 14)}); });
    WaterWord(rrow::CausticThroughWba, "Decat", design_param::Row14DemineralisedWaterWord,
              design_param::Row14DecationisedWaterWord);
    Volume(rrow::CausticThroughWba);
  }

  // Row 15: the caustic displacement.
  const std::string displacement = labels_.Label(design_param::Row15AnionDisplacement);
  Step([&] { p.Print({Tab(6), displacement}); });
  Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 15)}); });
  const std::string bv = labels_.Label(design_param::Row15SpecificVolumeUnitMetricUnits);
  Step([&] { p.Print({Tab(46), metric ? bv : "gals/ft3"}); });
  FlowColumns(rrow::CausticDisplacement);
  WaterWord(rrow::CausticDisplacement, "Decat", design_param::Row15DemineralisedWaterWord,
            design_param::Row15DecationisedWaterWord);
  Volume(rrow::CausticDisplacement);

  // The displacement through the WBA of a WBA and SBA in two vessels; the line stays open.
  const std::string throughWbaLine = labels_.Label(design_param::DisplacementThroughTheWBAWBAAndSBAInTwoVessels);
  if (c.AnionLayout == core::anion_layout::WbaSba) {
    Step([&] { p.Print({Tab(6), throughWbaLine}); });
    Step([&] { p.Print({Tab(55), Sheet(kFlowColumn, 15)}); });
    Step([&] {
      const std::optional<double> saved = env_.SavedOutlet ? env_.SavedOutlet().WbaArea : std::nullopt;
      // A saved area wins whenever there is one. Failing that, a new plant uses the area of its
      // anion train record and the other design types read the size store. The velocity is the
      // flow of row 15 over this area: 10 over 4 prints 2.5.
      const double area = saved ? *saved
                          : s.RunState.DesignType == core::design_type::NewPlant
                              ? env_.Records.AnionTrainDesign.WbaVesselArea
                              : env_.Stores.ReadSizeValue(core::StoSizVa::WbaArea);
      p.Print({Tab(67), Fmt(core::CheckedDiv(Parse(Sheet(kFlowColumn, 15)), area), "#0.0")});
    });
  }

  // Row 16: resin settling of the Strativ and U.F.D systems.
  const std::string settling = labels_.Label(design_param::Row16AnionResinSettling);
  if (c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd) {
    Step([&] { p.Print({Tab(6), settling}); });
    Step([&] { p.PrintLine({Tab(84), Sheet(kDurationColumn, 16)}); });
  }

  // Row 17, the anion rinse to waste, or the rinse-recycling line.
  const std::string rinse = labels_.Label(design_param::Row17AnionRinseToWaste);
  if (s.RegenInput.RinseMode == core::rinse::ToWaste) {
    Step([&] { p.Print({Tab(6), rinse}); });
    Step([&] { p.Print({Tab(41), Sheet(kRemarkColumn, 17)}); });
    const std::string unit = labels_.Label(design_param::Row17SpecificVolumeUnitMetricUnits);
    Step([&] { p.Print({Tab(46), metric ? unit : "gals/ft3"}); });
    FlowColumns(rrow::AnionRinse);
    WaterWord(rrow::AnionRinse, "Decat", design_param::Row17DemineralisedWaterWord,
              design_param::Row17DecationisedWaterWord);
    Volume(rrow::AnionRinse);
  } else {
    // Without a rinse to waste the water circulates, so the line shows the gross flow of the SAC
    // from the design results and the recycling time, with no water word or volume. An empty line
    // sets it apart from the anion steps.
    Step([&] { p.PrintLine({""}); });
    const std::string recycling = labels_.Label(design_param::RinseRecyclingLineWithTheSACGrossFlow);
    Step([&] { p.Print({Tab(6), recycling}); });
    Step([&] {
      p.Print(
          {Tab(55), results::ShownResults(env_.Book).Design()(results::design_row::GrossFlow, results::column::Sac)});
    });
    Step([&] { p.PrintLine({Tab(84), Time(tcell::RecyclingTime)}); });
  }
  // Ends the anion side; Notes relies on the line being closed, since its first text may be
  // printed in a smaller font.
  Step([&] { p.PrintLine({""}); });
}

// Prints the explanations of the marks used in the rows above, then returns the font to size 10
// upright whichever notes were printed, and closes the table with a rule.
void RegenPages::Notes() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  auto holdDown = [](int system) { return system == core::regen::AirBlock || system == core::regen::WaterBlock; };

  // The note of the " (+)" mark stays open; the next tab starts a new line.
  const std::string plus = labels_.Label(design_param::NoteOfTheMark);
  // One side with a hold-down system is enough, and the note is printed once even when both sides
  // have one.
  if (holdDown(c.CationRegenSys) || holdDown(c.AnionRegenSys)) {
    Step([&] { p.Print({Tab(6)}); });
    Step([&] { p.SetFontSize(8); });
    Step([&] { p.SetFontItalic(true); });
    Step([&] { p.Print({plus}); });
  }

  // The silica note with the caustic sent to waste.
  if (SilicaRisk(core::silica_risk::AskStepwise)) {
    Step([&] { p.Print({Tab(6)}); });
    Step([&] { p.SetFontSize(7); });
    Step([&] { p.SetFontItalic(true); });
    const std::string first = labels_.SavedLabel(design_param::SilicaNoteFirstLineReadIntoThe185CharacterBuffer);
    Step([&] { p.PrintLine({first}); });
    // Size 10 upright is put back between the two lines of the note, so the tab that starts the
    // second line is printed in the normal font and only the text after it is small.
    Step([&] { p.SetFontSize(10); });
    Step([&] { p.SetFontItalic(false); });
    Step([&] { p.Print({Tab(6)}); });
    Step([&] { p.SetFontSize(7); });
    Step([&] { p.SetFontItalic(true); });
    const std::string before = labels_.Label(design_param::SilicaNoteBeforeTheAmount);
    Step([&] { p.Print({before, " "}); });
    Step([&] {
      const std::optional<double> saved = env_.SavedOutlet ? env_.SavedOutlet().ThoroughfareNaoh : std::nullopt;
      // The amount of caustic sent to waste goes between the two halves of the sentence, from the
      // saved figures if they hold it and otherwise from the store. The pattern groups thousands
      // and drops decimals, so 1234.4 prints as 1,234 with a point as decimal separator.
      p.Print({Fmt(saved ? *saved : env_.Stores.ReadRegenValue(R::ThoroughfareNaoh), "#,###,##0"), " "});
    });
    Step([&] { p.Print({Metric() ? "kg NaOH 100%" : "lbs NaOH 100%", " "}); });
    const std::string after = labels_.SavedLabel(design_param::SilicaNoteAfterTheAmountReadIntoThe185CharacterBuffer);
    Step([&] { p.PrintLine({after}); });
  } else {
    // Read all the same: the waste table of a mixed bed prints the saved label this leaves.
    labels_.SavedLabel(design_param::SilicaNoteFirstLineReadIntoThe185CharacterBuffer);
    labels_.SavedLabel(design_param::SilicaNoteAfterTheAmountReadIntoThe185CharacterBuffer);
  }
  Step([&] { p.SetFontSize(10); });
  Step([&] { p.SetFontItalic(false); });
  Rule();
  Step([&] { p.PrintLine({""}); });
}

// Puts the total acid and caustic on one line as volumes of the commercial solutions, so each
// amount is followed by the chemical and its strength: 120 at 33 percent reads "120 gals HCl 33%"
// outside metric units.
void RegenPages::Consumption() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::RegenInput& r = s.RegenInput;
  const core::NumberSeparators seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  const bool metric = Metric();

  Step([&] { p.Print({Tab(10)}); });
  const std::string heading = labels_.Label(design_param::ConsumptionLineHeadingBoldItalic);
  Step([&] {
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.Print({heading}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  const std::string litres = labels_.Label(design_param::ConsumptionVolumeUnitMetricUnits);
  const std::string unit = metric ? litres : "gals";
  Step([&] {
    const bool hcl = s.PlantConfig.AcidType == core::acid::Hcl;
    const std::string chemical = hcl ? " HCl " : " H2SO4 ";
    const double conc = hcl ? r.HclConc : r.H2so4Conc;
    p.Print({Tab(55), Balance(bcell::AcidConsumption) + " " + unit + chemical + core::DoubleText(conc, seps) + "%"});
  });
  Step([&] {
    p.PrintLine({Tab(84), Balance(bcell::CausticConsumption) + " " + unit + " NaOH " +
                              core::DoubleText(r.NaohConc, seps) + "%"});
  });
  Step([&] { p.PrintLine({""}); });
  Rule();
}

// ---- times, balance, neutralisation and footer

void RegenPages::PrintRegenTiming() {
  // Can follow the step table on the same page but shares no local state with it. It starts by
  // finding its own section of the language file, then prints times, balance, neutralisation, the
  // waste table if wanted, and the footer.
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::RegenInput& r = s.RegenInput;
  const bool metric = Metric();
  const int process = s.RunState.ProcessCode;
  const std::string volumeUnit = metric ? "m3" : "gals";

  // The section's marker; a language file whose page above has other lines finds it as well.
  namespace k = labels::regetime;
  Step([&] { env_.File.Seek(env_.Job.LineBuffer, k::kMarker); });

  // Times and water volumes.
  auto boldItalic = [&](bool on) {
    Step([&] {
      p.SetFontBold(on);
      p.SetFontItalic(on);
    });
  };
  Step([&] { p.Print({Tab(10)}); });
  boldItalic(true);
  const std::string total = labels_.Label(k::TimesRow1TotalTimeBoldItalic);
  Step([&] { p.Print({total}); });
  boldItalic(false);
  Step([&] { p.Print({Tab(45), Time(tcell::TotalTime)}); });
  const std::string hours = labels_.Label(k::TimesRow1UnitOfTheTotalTime);
  Step([&] { p.Print({Tab(50), hours}); });
  Step([&] { p.Print({Tab(69)}); });
  boldItalic(true);
  const std::string totalWater = labels_.Label(k::TimesRow1TotalWaterBoldItalic);
  Step([&] { p.Print({totalWater}); });
  boldItalic(false);
  Step([&] { p.Print({Tab(95), Time(tcell::TotalWater)}); });
  Step([&] { p.PrintLine({Tab(105), volumeUnit}); });
  Step([&] { p.PrintLine(); });
  // Cation, anion and rinse recycling times beside the demineralised, decationised and raw waters.
  constexpr LabelKey kTimes[3][2] = {{k::TimesRow2CationTime, k::TimesRow2DemineralisedWater},
                                     {k::TimesRow3AnionTime, k::TimesRow3DecationisedWater},
                                     {k::TimesRow4RinseRecyclingTime, k::TimesRow4FilteredRawWater}};
  // Both columns are addressed by adding i to a first cell, so the summary must keep the cation,
  // anion and recycling times next to each other, and the three waters likewise, in the order of
  // kTimes. For i = 1 the line pairs the anion time with the decationised water.
  for (int i = 0; i < 3; ++i) {
    const std::string time = labels_.Label(kTimes[i][0]);
    Step([&] { p.Print({Tab(10), time}); });
    Step([&] { p.Print({Tab(45), Time(tcell::CationTime + i)}); });
    Step([&] { p.Print({Tab(50), "min"}); });
    const std::string water = labels_.Label(kTimes[i][1]);
    Step([&] { p.Print({Tab(69), water}); });
    Step([&] { p.Print({Tab(95), Time(tcell::DeminWater + i)}); });
    Step([&] { p.PrintLine({Tab(105), volumeUnit}); });
  }
  Rule();
  Step([&] { p.PrintLine(); });

  // The H/OH balance.
  Step([&] { p.Print({Tab(6)}); });
  boldItalic(true);
  const std::string balance = labels_.Label(k::BalanceHeadingBoldItalic);
  Step([&] { p.Print({balance, "     "}); });
  // Only bold is switched off here; the unit note and the end of the line are still in italics,
  // which go off two steps later.
  Step([&] { p.SetFontBold(false); });
  if (!metric) Step([&] { p.Print({"(kgr. as CaCO3)"}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.SetFontItalic(false); });
  Step([&] { p.PrintLine(); });

  const std::string unit = metric ? "eq" : "kgr.";
  // One line of the balance, with acid or cations on the left and caustic or anions on the right.
  // The left label is read and printed before the right one is read, which keeps the reads in the
  // order of the columns.
  auto row = [&](const LabelKey& leftKey, const std::string& cation, const LabelKey& rightKey,
                 const std::string& anion) {
    const std::string left = labels_.Label(leftKey);
    Step([&] { p.Print({Tab(6), left}); });
    Step([&] { p.Print({Tab(47), cation}); });
    Step([&] { p.Print({Tab(55), unit}); });
    const std::string right = labels_.Label(rightKey);
    Step([&] { p.Print({Tab(64), right}); });
    Step([&] { p.Print({Tab(105), anion}); });
    Step([&] { p.PrintLine({Tab(113), unit}); });
  };
  const std::string grouped = "#,###,##0";
  row(k::BalanceRow1CationSalinity, Balance(bcell::CationSalinity), k::BalanceRow1AnionSalinity,
      FmtText(Balance(bcell::AnionSalinity), grouped));
  row(k::BalanceRow2AcidUsed, FmtText(Balance(bcell::AcidUsed), grouped), k::BalanceRow2NaOHUsed,
      FmtText(Balance(bcell::CausticUsed), grouped));
  // The dashes sit at the tab columns of the two figures, 47 and 105, as the line under a sum; the
  // excess row below is the result. Moving the figures means moving these as well.
  Step([&] { p.PrintLine({Tab(47), "_______", Tab(105), "_______"}); });
  row(k::BalanceRow3ExcessAcid, Balance(bcell::ExcessAcid), k::BalanceRow3ExcessAlkalinity,
      FmtText(Balance(bcell::ExcessAlkalinity), grouped));
  Step([&] { p.PrintLine(); });

  // The chemical that neutralises the waste: caustic when no acid is needed.
  if (process != core::process::PlatingRinse2) {
    const std::string label = labels_.Label(k::NeutralisationLineBoldItalic);
    const std::string litres = labels_.Label(k::NeutralisationLineSolutionVolumeUnitMetricUnits);
    Step([&] {
      // These four are filled together by one branch, so the amount, the chemical, the solution
      // volume and the strength on the line belong to the same chemical.
      std::string amount, mass, volume;
      double conc = 0;
      // The balance holds the acid as text, hence the parse before the comparison. With an acid
      // amount of 0 and a caustic amount of 45 the line starts "45    Lbs NaOH 100%" outside
      // metric units; with any other acid amount the plant's own acid is named.
      if (Parse(Balance(bcell::AcidToNeutralise)) == 0) {
        amount = Balance(bcell::CausticToNeutralise);
        mass = metric ? "Kg NaOH 100%" : "Lbs NaOH 100%";
        volume = Balance(bcell::CausticToNeutraliseVolume);
        conc = r.NaohConc;
      } else if (s.PlantConfig.AcidType == core::acid::Hcl) {
        amount = Balance(bcell::AcidToNeutralise);
        mass = metric ? "Kg HCl 100%" : "Lbs HCl 100%";
        volume = Balance(bcell::AcidToNeutraliseVolume);
        conc = r.HclConc;
      } else {
        amount = Balance(bcell::AcidToNeutralise);
        mass = metric ? "Kg H2SO4 100%" : "Lbs H2SO4 100%";
        volume = Balance(bcell::AcidToNeutraliseVolume);
        conc = r.H2so4Conc;
      }
      p.SetFontBold(true);
      p.SetFontItalic(true);
      p.PrintLine({Tab(25), label, "  ", amount, "    ", mass, "    ", volume, "  ", metric ? litres : "gals", " ",
                   StrText(conc) + "%"});
    });
    // Stands outside the step above, so bold and italics are switched off even if that step fails
    // after turning them on.
    boldItalic(false);
  }

  // The waste-water table, when the print setup asks for it.
  bool waste = false;
  // The flag starts as false and is set inside the step, so a store read that fails leaves the
  // table out. Plating processes get no table even when the setup asks for one.
  Step([&] {
    waste = env_.Stores.ReadWarnFlag(core::StoWarn::PrintWasteComposition) == 1 && !core::IsPlating(process);
  });
  // A table that fails part way leaves the rest of its lines unread; the footer reads on past them.
  if (waste) {
    // The table has no guard of its own, so this step is what keeps a failure in it from reaching
    // the caller; the footer is printed either way.
    Step([&] {
      PrintWasteComposition({k::WasteTableTitleBoldItalicReadIntoThe185CharacterBuffer,
                             k::WasteTableHeadingOfTheFreeAcidColumn, k::WasteTableHeadingOfTheFreeAlkalinityColumn,
                             k::WasteTableNoteOnFraction1ReadIntoThe185CharacterBuffer, k::WasteTableNoteOnFraction2});
    });
  }

  // The footer.
  Rule();
  Step([&] { p.PrintLine(); });
  Step([&] { p.Print({Tab(6)}); });
  // The program line is set in size 7 italics, and the normal font returns before the page number,
  // which shares the line at column 103.
  Step([&] { p.SetFontSize(7); });
  Step([&] { p.SetFontItalic(true); });
  const std::string program = labels_.Label(k::FooterBeforeTheProgramVersion);
  Step([&] { p.Print({program, " ", s.RunState.Version, "   "}); });
  Step([&] { p.SetFontSize(10); });
  Step([&] { p.SetFontItalic(false); });
  const std::string page = labels_.Label(k::FooterWordBeforeThePageNumber);
  Step([&] { p.PrintLine({Tab(103), page, p.Page()}); });
}

// ---- the waste-water table

void RegenPages::PrintWasteComposition(const WasteLabels& labels) {
  // Prints the composition of the waste water as fraction (1) and, when the rinse goes to waste,
  // fraction (2). Every print here is a direct call instead of a Step, including the rule at the
  // top, which is why Rule() is not used.
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const bool metric = Metric();
  const bool toWaste = s.RegenInput.RinseMode == core::rinse::ToWaste;
  PrintJob& job = env_.Job;
  // The table's reads do not skip: the first that fails ends it.
  LabelReader unguarded = labels_.Unguarded();

  // Results still being worked on: the composition of the current design, the window hidden.
  if (!(env_.SavedResultsShown && env_.SavedResultsShown())) {
    // Must come before the sheet is taken below, so that the table shows figures of the current
    // design. Saved results skip it and keep the composition saved with them. The window is looked
    // up afterwards and hidden only if it is loaded.
    if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
    if (ui::Form* f = env_.Ui.FindForm(shell::form::Frm_WasTeConc); f != nullptr && f->Loaded()) f->Hide();
  }
  const results::WasteSheet& sheet = results::ShownResults(env_.Book).Waste();
  // Small volumes keep one decimal and larger ones are grouped without decimals: 9.46 prints as
  // 9.5 and 12345 as 12,345. The limit is tested before rounding, so 9.97 prints as 10.0.
  auto volume = [&](const std::string& text) { return FmtText(text, Parse(text) < 10 ? "#0.0" : "#,###,##0"); };

  p.Print({Tab(5)});
  Blue();
  p.PrintLine({kRule104});
  TextColour();
  p.PrintLine();

  // The title is printed from job.SavedLabel, not from a return value. A caller that passes no
  // title gets the text left there by an earlier SavedLabel read, so the reads made before this
  // call decide what heads the table.
  if (labels.Title) unguarded.SavedLabel(*labels.Title);
  const std::string unit = metric ? "m3" : "gals";
  p.Print({Tab(6)});
  p.SetFontItalic(true);
  p.SetFontBold(true);
  p.Print(
      {LabelText(job.SavedLabel), "          ", volume(sheet.Low[results::waste_row::Volume]), " ", unit, " ", "(1)"});
  if (toWaste) p.Print({"     ", volume(sheet.High[results::waste_row::Volume]), " ", unit, " ", "(2)"});
  p.SetFontItalic(false);
  p.SetFontBold(false);
  p.PrintLine();

  p.Print({Tab(10), "Ca", Tab(18), "Mg", Tab(26), "Na", Tab(34), "K", Tab(42), "Cl", Tab(50), "NO3", Tab(58), "SO4"});
  // Unlike the ion symbols, these two headings are translated. The heading line stays open after
  // the second one, and the first tab of fraction (1) ends it.
  p.Print({Tab(75), unguarded.Label(labels.FreeAcid)});
  p.Print({Tab(90), unguarded.Label(labels.FreeAlkalinity)});

  // One row per fraction; the first tab of a row starts its line.
  const std::string grouped = "#,###,##0";
  namespace row = results::waste_row;
  using Cells = std::array<std::string, row::Count>;
  auto fraction = [&](const char* mark, const Cells& cells) {
    p.Print({Tab(6), mark});
    constexpr std::array<int, 7> kColumns = {10, 18, 26, 34, 42, 50, 58};
    // The index i - 1 needs Calcium to be 1 and Sulfate to be 7 at most, with the ions in the
    // order of the headings Ca, Mg, Na, K, Cl, NO3, SO4. The positions repeat the tabs of the
    // heading line, so the two must be changed together.
    for (int i = row::Calcium; i <= row::Sulfate; ++i) p.Print({Tab(kColumns[i - 1]), FmtText(cells[i], grouped)});
    p.Print({Tab(68), metric ? "mg/l" : "ppm"});
    p.Print({Tab(75), FmtText(cells[row::FreeAcid], grouped)});
    p.Print({Tab(90), FmtText(cells[row::FreeAlkalinity], grouped)});
    p.PrintLine({Tab(100), metric ? "meq/l" : "gr.as CaCO3/gal"});
  };
  fraction("(1)", sheet.Low);
  // Fraction (2) follows the same condition as its volume in the title and its note below, so the
  // mark (2) does not appear without its row.
  if (toWaste) fraction("(2)", sheet.High);

  const std::string lowNote = unguarded.SavedLabel(labels.LowNote);
  p.Print({Tab(6)});
  p.SetFontSize(7);
  p.SetFontItalic(true);
  p.Print({lowNote});
  // Read in both cases and printed only with fraction (2). When it is not printed, the line with
  // the first note stays open, and the tab of the next rule starts a new one.
  const std::string highNote = unguarded.Label(labels.HighNote);
  if (toWaste) p.PrintLine({"     ", highNote});
  p.SetFontSize(10);
  p.SetFontItalic(false);
}

}  // namespace plz::printing
