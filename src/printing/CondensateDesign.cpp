/*
 * Prints the design page of a condensate polishing train from the results sheet, the plant
 * configuration and a label reader. The sections follow a fixed order: heading, performance rows,
 * vessel rows, in-leakage block, then the regeneration table or a closing footer. Table values
 * come as text from the results sheet and are reformatted, while the bed depths and the leakage
 * TDS are worked out here. The sections share the printer's font and its open line, so one section
 * may finish a line that another began.
 */
#include <cmath>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Text.h"
#include "input/ShownCondensate.h"
#include "printing/CondensateLayouts.h"
#include "printing/CondensateReport.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "printing/TextEnds.h"
#include "results/ShownResults.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;
namespace k = labels::printcond;

namespace prow = results::polish_row;
namespace pcol = results::polish_col;
namespace pstep = results::polish_step;

// The condenser leak given as an average TDS instead of a leak flow.
constexpr double kAverageTdsGiven = 99999;

// The design-table columns: caption, unit, first SAC vessel, left, shared and right column.
constexpr int kCaption = 6, kUnit = 42, kSac1 = 52, kLeft = 75, kShared = 87, kRight = 99;

}  // namespace

// Looks the sheet up again on each call and keeps no copy here, so the sections of the page read
// the same shown results.
const results::PolishResultsSheet& CondensateReport::Results() const {
  return results::ShownResults(env_.Book).PolishResults();
}
// Hands back the cell's text as a string of its own. Callers that calculate with it go through
// Parse, and they have to deal with an empty cell themselves.
std::string CondensateReport::ResultCell(int row, int col) const { return Results()(row, col); }

const results::PolishRegenSheet& CondensateReport::RegenSheet() const {
  return results::ShownResults(env_.Book).PolishRegen();
}
// at() checks the index and throws for a row outside the table; a negative row becomes a huge
// index in the cast and throws as well. PerformanceRows calls this inside Step, the regeneration
// table without a guard.
const results::PolishRegenRow& CondensateReport::RegenRow(int row) const {
  return RegenSheet().Rows.at(static_cast<std::size_t>(row));
}

// ---- the design page

void CondensateReport::PrintCondensateDesign() {
  DesignHead();
  PerformanceRows();
  VesselRows();
  LeakageBlock();
  // The regeneration table ends with its own version and page-number line, so ClosingLines is
  // needed just for the other design types. The table makes no steps of its own and therefore runs
  // as a single one here.
  if (env_.State.RunState.DesignType == core::design_type::NewPlant) {
    Step([&] { PrintPolishingRegen(); });
  } else {
    ClosingLines();
  }
}

void CondensateReport::DesignHead() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  // The font is set before the Tab because the column is found with the font in force; the other
  // way round the title would shift. The line stays open for the title text.
  Step([&] {
    p.SetFontSize(18);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.Print({Tab(4)});
  });
  const std::string l1 = labels_.Label(k::DesignPageTitle);
  Step([&] {
    Blue();
    p.PrintLine({l1});
  });
  Step([&] {
    TextColour();
    p.SetFontBold(false);
    p.SetFontSize(8);
    // Column 8 is measured in the size 8 font, not in the title's size 18. The line stays open
    // until the project file and reference complete it.
    p.Print({Tab(8), env_.Job.ReportTitle, "   "});
  });
  labels_.ReadTo(k::DesignPageResinNameRow);  // the project file's caption is not printed
  // Either callback may be unset, and calling an unset one would fail, so it is tested first and
  // prints as empty text instead.
  Step([&] {
    p.PrintLine({core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : "")});
  });
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Rule();
  Step([&] { p.PrintLine(); });
}

void CondensateReport::PerformanceRows() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool metric = Metric();
  const std::string sacName = Results().ResinNames[results::polish_name::First];
  // The lead cation vessel counts as present when its resin has a name. Without one, its heading,
  // ionic form and concentration are left out; the resin name itself is then printed as empty
  // text, which does no harm to the line.
  const bool sac1 = !sacName.empty();
  // A row of the polishing results, a cell per column that has one; without the mixed bed its
  // column prints nothing.
  auto cells = [&](int row, const std::function<std::string(const std::string&)>& convert, bool mixedBed = true) {
    // Indexed by the result column, so the order has to follow the numbering of polish_col: lead
    // vessel, left, shared, right. A new result column needs a print position here and in
    // VesselRows.
    const int columns[results::polish_col::Count] = {kSac1, kLeft, kShared, kRight};
    for (int col = 0; col < results::polish_col::Count; ++col) {
      // A negative PolishCell means the row has no cell in this column. The column is skipped, but
      // the line is still ended after the loop, so the next caption starts on a fresh one.
      if (results::PolishCell(row, col) < 0 || (col == pcol::MixedBed && !mixedBed)) continue;
      Step([&] { p.Print({Tab(columns[col]), convert(ResultCell(row, col))}); });
    }
    Step([&] { p.PrintLine(); });
  };
  // Formats the cell's text directly, whereas parsed turns it into a number first. Both keep just
  // a view of the pattern, so pass a literal or something else that outlives the call to cells.
  auto pattern = [&](std::string_view fmt) { return [this, fmt](const std::string& t) { return FmtText(t, fmt); }; };
  auto parsed = [&](std::string_view fmt) { return [this, fmt](const std::string& t) { return Fmt(Parse(t), fmt); }; };
  // Leaves the line open for the values: a call of cells, or an explicit PrintLine, has to follow.
  // An empty unit skips the Tab to the unit column too.
  auto caption = [&](const std::string& label, const std::string& unit) {
    Step([&] {
      p.Print({Tab(kCaption), label});
      if (!unit.empty()) p.Print({Tab(kUnit), unit});
    });
  };

  // A bold value at a column of the table: the column is found in the table's regular font, so
  // that the bold rows stand over the same columns as the others.
  auto bold = [&](int column, const std::string& text) {
    // The font stays bold on return. That is why each step that uses this helper is followed by
    // one that turns bold off, before the next regular caption is printed.
    p.SetFontBold(false);
    p.Print({Tab(column)});
    p.SetFontBold(true);
    p.Print({text});
  };
  Step([&] {
    p.SetFontSize(10);
    if (sac1) bold(kSac1, "Tarvon");
    bold(kLeft, "Tarvon");
    bold(kRight, "Tarvon");
    p.PrintLine();
  });
  Step([&] { p.SetFontBold(false); });
  const std::string l3 = labels_.Label(k::DesignPageResinNameRow);
  Step([&] {
    p.Print({Tab(kCaption), l3});
    bold(kSac1, sacName);
    bold(kLeft, core::TrimText(Results().ResinNames[results::polish_name::Left]));
    bold(kRight, core::TrimText(Results().ResinNames[results::polish_name::Right]));
    p.PrintLine();
  });
  Step([&] { p.SetFontBold(false); });
  if (c.CationRegenSys == core::regen::CondensateExternal) Step([&] { p.PrintLine(); });

  const std::string l4 = labels_.Label(k::DesignPageVolumeRow);
  const std::string l5 = labels_.Label(k::DesignPageMetricUnitOfTheVolumeRow);
  Step([&] {
    p.Print({Tab(kCaption), l4, Tab(kUnit), metric ? l5 : std::string("ft3")});
    bold(kSac1, FmtText(ResultCell(prow::VolumePerVessel, pcol::First), "#,###,##0"));
    bold(kLeft, FmtText(ResultCell(prow::VolumePerVessel, pcol::Left), "#,###,##0"));
    bold(kRight, ResultCell(prow::VolumePerVessel, pcol::Right));
    p.PrintLine();
  });
  Step([&] { p.SetFontBold(false); });

  // The five labels are read before any choice is made, so the sequence of reads is the same for
  // each resin form and layout.
  const std::string l6 = labels_.Label(k::DesignPageIonicFormRow);
  const std::string l7 = labels_.Label(k::DesignPageCationResinDeliveredInHydrogenForm);
  const std::string l8 = labels_.Label(k::DesignPageCationResinDeliveredInSodiumForm);
  const std::string l9 = labels_.Label(k::DesignPageAnionResinDeliveredInHydroxideForm);
  const std::string l10 = labels_.Label(k::DesignPageAnionResinDeliveredInChlorideForm);
  const std::string cationForm = core::IsSet(c.PolishHForm) ? l7 : l8;
  const std::string anionForm = core::IsSet(c.PolishOhForm) ? l9 : l10;
  Step([&] {
    p.Print({Tab(kCaption), l6});
    if (sac1) p.Print({Tab(kSac1), cationForm});
    // With three vessels the left column is the anion vessel and the right one the second cation
    // vessel; in a mixed bed the left is the cation layer and the right the anion layer. With
    // hydrogen and hydroxide forms set, layout 8 prints l9 left and l7 right, layout 1 the
    // reverse.
    const bool vessels = c.PolishLayout == kSacSbaSac;
    p.PrintLine({Tab(kLeft), vessels ? anionForm : cationForm, Tab(kRight), vessels ? cationForm : anionForm});
  });

  const std::string l11 = labels_.Label(k::DesignPageFlowRow);
  caption(l11, metric ? "m3/h" : "gpm");
  // As the window shows it: the pattern "###.#" leaves a bare point behind a whole flow ("500.").
  cells(prow::FlowRate, [](const std::string& t) { return t; });
  const std::string l12 = labels_.Label(k::DesignPageRunTimeRow);
  const std::string l13 = labels_.Label(k::DesignPageUnitOfTheRunTimeRow);
  caption(l12, l13);
  cells(prow::RunTime, pattern("#,###,###"));
  const std::string l14 = labels_.Label(k::DesignPageNetThroughputRow);
  caption(l14, metric ? "m3" : "gals");
  cells(prow::NetThroughput, parsed("#,###,###"));
  const std::string l15 = labels_.Label(k::DesignPageGrossThroughputRow);
  caption(l15, metric ? "m3" : "gals");
  // The shared column belongs to a mixed bed. A train of three separate vessels has none, so its
  // cell is suppressed even if the sheet has a place for it.
  cells(prow::GrossThroughput, parsed("#,###,###"), c.PolishLayout != kSacSbaSac);
  const std::string l16 = labels_.Label(k::DesignPageCapacityRow);
  caption(l16, metric ? "meq/l" : "gr./ft3");
  cells(prow::OperatingCapacity, pattern("#,###,###"));

  // The silica row carries the design temperature of the pressure-drop caption.
  const std::string l17 = labels_.Label(k::DesignPageSilicaRowTheDesignTemperatureFollows);
  Step([&] {
    // The design temperature is not held as a number here: it is cut from the end of the
    // pressure-drop caption. The text of that caption must therefore go on ending with it, or this
    // row shows something else.
    const std::string temperature = LastChars(Results().RowCaptions[prow::PressureDrop], 6);
    p.Print({Tab(kCaption), l17 + " " + temperature});
  });
  Step([&] { p.Print({Tab(kUnit), "g/l"}); });
  Step([&] {
    const std::string left = ResultCell(prow::SilicaLoad, pcol::Left);
    if (!left.empty()) p.Print({Tab(kLeft), FmtText(left, "#0.0")});
  });
  Step([&] {
    // A right cell that reads as zero is left out and leaves the line open.
    const std::string right = ResultCell(prow::SilicaLoad, pcol::Right);
    // Reading with the run's own decimal separator decides whether the text is a zero. Text that
    // cannot be read as a number yields no value, is not taken for zero, and is printed.
    const auto value = core::ReadNumber(right, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
    if (!(value && *value == 0)) p.PrintLine({Tab(kRight), FmtText(right, "#0.0")});
  });
  // The crud loads as the window shows them: a mixed bed's own load stands in its column (the
  // left cell moved there), and the right cell, hidden in condensate polishing, prints nothing.
  const std::string l18 = labels_.Label(k::DesignPageCrudLoadRow);
  caption(l18, "g/l");
  const bool mixedBedCrud = c.PolishLayout == kMixedBed || c.PolishLayout == kSacMixedBed;
  // The lead vessel keeps column 52. The left cell goes to column 87 for layouts 1 and 7, where it
  // stands for the whole bed, and to column 75 for layout 8, where it belongs to a vessel.
  for (const auto& place : {std::pair{kSac1, pcol::First}, std::pair{mixedBedCrud ? kShared : kLeft, pcol::Left}}) {
    const auto column = place.first;
    const int col = place.second;
    Step([&] {
      const std::string text = ResultCell(prow::OrganicLoad, col);
      if (!text.empty()) p.Print({Tab(column), text});
    });
  }
  Step([&] { p.PrintLine(); });
  if (c.CationRegenSys == core::regen::CondensateExternal && metric) {
    Rule();
    Step([&] { p.PrintLine(); });
  }
  const std::string l19 = labels_.Label(k::DesignPageChemicalRow);
  caption(l19, "");
  cells(prow::RegenerantChemical, [](const std::string& t) { return t; });
  const std::string l20 = labels_.Label(k::DesignPageDosageRow);
  caption(l20, metric ? "g/l" : "lbs/ft3");
  // The last argument drops the shared column whatever the layout: the dosage belongs to one
  // resin, not to the bed as a whole. The amount row below does the same.
  cells(
      prow::RegenerantDosage, [this](const std::string& t) { return TextByMagnitude(t); }, false);
  const std::string l21 = labels_.Label(k::DesignPageConcentrationRow);
  caption(l21, "%");
  // The concentrations of the injection steps as the flow sheet shows them, under their vessels.
  {
    const bool mixedBed = c.PolishLayout == kMixedBed || c.PolishLayout == kSacMixedBed;
    const bool inPlace = mixedBed && c.CationRegenSys != core::regen::CondensateExternal;
    // The step under each column follows the resin standing there. In place, a mixed bed takes
    // acid left and caustic right. Regenerated outside, it takes SecondSacInjection left and
    // FirstInjection right, since RegenSteps uses the first for the cation and the second for the
    // anion resin. Layout 8 swaps these two, because its anion vessel stands on the left.
    const int left = inPlace ? pstep::AcidInjection : mixedBed ? pstep::SecondSacInjection : pstep::FirstInjection;
    const int right = inPlace ? pstep::CausticInjection : mixedBed ? pstep::FirstInjection : pstep::SecondSacInjection;
    const std::pair<int, int> places[] = {{kSac1, pstep::LowerInjection}, {kLeft, left}, {kRight, right}};
    for (const auto& place : places) {
      if (place.first == kSac1 && !sac1) continue;
      Step([&] {
        // Fetched inside the step, so a row outside the table costs this one cell and not the
        // cells after it.
        const results::PolishRegenRow& step = RegenRow(place.second);
        // Text in the row is not enough: the sheet must also mark the value as shown, so a hidden
        // concentration stays off the page.
        if (step.ValueShown && !step.Value.empty()) p.Print({Tab(place.first), step.Value});
      });
    }
    Step([&] { p.PrintLine(); });
  }
  const std::string l22 = labels_.Label(k::DesignPageAmountRow);
  caption(l22, metric ? "kg" : "lbs");
  cells(prow::RegenerantAmount, pattern("#,###,###"), false);
  const std::string l23 = labels_.Label(k::DesignPageRegenerationSystemRow);
  // The line is left open on purpose. VesselRows has to run next, because it prints the system
  // names behind this caption and ends the line.
  Step([&] { p.Print({Tab(kCaption), l23}); });
}

void CondensateReport::VesselRows() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool metric = Metric();
  const char* length = metric ? "mm" : "feet";
  const std::string system = labels_.Label(k::DesignPageRegenerationSystemOfCoFlowAndExternalRegeneration);
  // Co-flow and external regeneration share one label. Any code that is none of the three tested
  // here falls through to the packed-bed name, so a new system needs its own branch.
  const std::string name =
      c.CationRegenSys == core::regen::CondensateCoFlow || c.CationRegenSys == core::regen::CondensateExternal ? system
      : c.CationRegenSys == core::regen::CondensateStrativ ? std::string("Strativ")
                                                           : std::string("Packed-Bed");
  Step([&] {
    // Completes the caption left open by PerformanceRows. Layout 1 has no lead vessel and prints
    // just MB; layout 7 prints the system name and MB; layout 8 prints the name under all three
    // vessels.
    if (c.PolishLayout != kMixedBed) p.Print({Tab(kSac1), name});
    if (c.PolishLayout == kSacSbaSac) {
      p.PrintLine({Tab(kLeft), name, Tab(kRight), name});
    } else {
      p.PrintLine({Tab(kShared), "MB"});
    }
  });
  Rule();
  Step([&] { p.PrintLine(); });

  // Keeps an empty cell empty, so that no text without a number reaches TextByMagnitude.
  auto magnitude = [this](const std::string& t) { return t.empty() ? std::string() : TextByMagnitude(t); };
  // A row of the polishing results, a cell per column that has one.
  auto row = [&](const std::string& label, const std::string& unit, int resultRow,
                 const std::function<std::string(const std::string&)>& convert) {
    Step([&] { p.Print({Tab(kCaption), label, Tab(kUnit), unit}); });
    const int columns[results::polish_col::Count] = {kSac1, kLeft, kShared, kRight};
    for (int col = 0; col < results::polish_col::Count; ++col) {
      if (results::PolishCell(resultRow, col) < 0) continue;
      Step([&] { p.Print({Tab(columns[col]), convert(ResultCell(resultRow, col))}); });
    }
    Step([&] { p.PrintLine(); });
  };
  row(labels_.Label(k::DesignPageDiameterRow), length, prow::VesselDiameter, magnitude);
  row(labels_.Label(k::DesignPageAreaRow), metric ? "m²" : "ft²", prow::VesselArea,
      [this](const std::string& t) { return t.empty() ? std::string() : FmtText(t, "#0.00"); });
  // The depth row comes between area and resin height because its label stands there in the
  // sequence. It leaves its line open, and the next caption's Tab back to column 6 has to start a
  // new one.
  BedDepthRow();
  row(labels_.Label(k::DesignPageRegeneratedResinHeightRow), length, prow::RegeneratedHeight, magnitude);
  if (c.InertBufferDepth > 0) {
    const std::string l29 = labels_.Label(k::DesignPageBufferBeadOrInertLayerRow);
    Step([&] { p.PrintLine({Tab(kCaption), l29, Tab(78), "Pellion 670QB"}); });
    const std::string l30 = labels_.Label(k::DesignPageBufferBeadVolumeRow);
    Step([&] { p.Print({Tab(kCaption), l30, Tab(kUnit)}); });
    const std::string l31 = labels_.Label(k::DesignPageMetricUnitOfTheBufferBeadVolume);
    Step([&] {
      // With an inert buffer, the shared cell of the volume row holds the bead volume.
      // PerformanceRows leaves that cell out when it prints the volumes, so it appears here alone.
      p.PrintLine({metric ? l31 : std::string("ft3"), Tab(kShared), ResultCell(prow::VolumePerVessel, pcol::MixedBed)});
    });
  } else {
    const std::string l29 = labels_.Label(k::DesignPageBufferBeadOrInertLayerRow);
    if (c.CationRegenSys == core::regen::CondensateStrativ ||
        c.CationRegenSys == core::regen::CondensatePackedBedFloatingInert) {
      const char* grade = c.CationRegenSys == core::regen::CondensateStrativ ? "(IN-8)" : "(IN-7)";
      // The height of the inert layer is taken from the FilteredLoad row and printed as a length
      // in mm or feet, whatever the row's name suggests. The other regeneration systems have no
      // such line.
      row(l29 + " " + grade, length, prow::FilteredLoad,
          [this](const std::string& t) { return FmtText(t, "#,###,###"); });
    }
    // The other branch reads two more labels at this point. Naming the next one wanted brings both
    // branches to the same label before the common rows go on.
    labels_.ReadTo(k::DesignPageCylindricalHeightRow);  // the buffer-bead rows are not printed
  }
  row(labels_.Label(k::DesignPageCylindricalHeightRow), length, prow::CylindricalHeight, magnitude);
  row(labels_.Label(k::DesignPageLinearVelocityRow), metric ? "m/h" : "gpm/ft²", prow::LinearVelocity, magnitude);
  const std::string l34 = labels_.Label(k::DesignPagePressureDropRowTheDesignTemperatureFollows);
  // Nine characters are taken here, against six in the silica row, so the clause holds the same
  // temperature with a few characters before it.
  const std::string clause = LastChars(Results().RowCaptions[prow::PressureDrop], 9);
  row(l34 + " " + clause, metric ? "kpa" : "psi", prow::PressureDrop, magnitude);
  Rule();
  Step([&] { p.PrintLine(); });
}

// The bed depth of each vessel or mixed-bed layer: its volume over its area, printed only when
// it is above 0; a depth that cannot be formed (an empty or zero area) prints nothing.
void CondensateReport::BedDepthRow() {
  ui::Printer& p = env_.Printer;
  PrintJob& job = env_.Job;
  const std::int16_t layout = env_.State.PlantConfig.PolishLayout;
  const std::string label = labels_.Label(k::DesignPageBedDepthRow);
  // The volume of one column over the area of another (a mixed bed's layers share its area).
  auto depth = [&](int volumeCol, int areaCol) {
    const double a = Parse(ResultCell(prow::VesselArea, areaCol));
    // No factor is needed: ft3 over ft² gives feet, and a litre over a square metre is one
    // millimetre, so 5000 l on 2.5 m² gives 2000 mm. A zero area is caught before the division.
    const double d = a == 0 ? 0 : Parse(ResultCell(prow::VolumePerVessel, volumeCol)) / a;
    return std::isfinite(d) && d > 0 ? d : 0.0;
  };
  auto shown = [&](double d) { return d > 0 ? ByMagnitude(d) : std::string(); };
  Step([&] { p.Print({Tab(kCaption), label, Tab(kUnit), Metric() ? "mm" : "feet", Tab(kSac1)}); });
  // CationBedDepth first serves for the lead vessel. It has to be printed before the next
  // assignment replaces it with the left column's depth, which is the value the job keeps.
  job.CationBedDepth = depth(pcol::First, pcol::First);
  Step([&] { p.Print({shown(job.CationBedDepth), Tab(kLeft)}); });
  // The two layers of a mixed bed lie in one vessel, so both volumes are divided by the area in
  // the shared column.
  job.CationBedDepth = depth(pcol::Left, pcol::MixedBed);
  job.AnionBedDepth = depth(pcol::Right, pcol::MixedBed);
  // Separate vessels have areas of their own, so both depths are formed again. The two job fields
  // go by column here, left and right, not by resin: the left vessel of this layout is the anion
  // one.
  if (layout == kSacSbaSac) {
    job.CationBedDepth = depth(pcol::Left, pcol::Left);
    job.AnionBedDepth = depth(pcol::Right, pcol::Right);
  }
  Step([&] { p.Print({shown(job.CationBedDepth)}); });
  // The height of the whole bed is the sum of its layers: 900 and 600 give 1500 under the shared
  // column. Layout 8 lies above the limit and has no common bed to add up.
  if (layout <= kSacMixedBed)
    Step([&] { p.Print({Tab(kShared), ByMagnitude(job.CationBedDepth + job.AnionBedDepth)}); });
  Step([&] { p.Print({Tab(kRight), shown(job.AnionBedDepth)}); });
}

void CondensateReport::LeakageBlock() {
  ui::Printer& p = env_.Printer;
  const core::PlantInput& plant = env_.State.PlantInput;
  const bool metric = Metric();
  // The heading is not taken from the return value: it is picked up from the job's SavedLabel
  // further down. No other SavedLabel call may come in between, or the heading would change.
  labels_.SavedLabel(k::DesignPageHeadingOfTheInLeakageBlock);
  const std::string l36 = labels_.Label(k::DesignPageCaptionOfTheThreeInLeakageFlows);
  const std::string l37 = labels_.Label(k::DesignPageCaptionOfTheRunTimeLine);
  const std::string l38 = labels_.Label(k::DesignPageUnitOfTheRunTime);
  // Leaves after the labels are read, so their sequence does not depend on the leak. Written as a
  // negation, the test also stops on a NaN; the closing rule is then skipped too.
  if (!(plant.CondenserLeakTds > 0)) return;
  const bool average = plant.CondenserLeakFlow == kAverageTdsGiven;
  // The in-leakage window's rows; while it is not loaded, the design's own case as the window
  // shows it when opened from the results.
  const input::CondenserLeakView* shown = input::ShownCondensate(env_.Ui).LoadedLeak();
  // With the window loaded, its three rows are used as they stand. Otherwise just row 0 has a
  // value, the design's own leak flow, and rows 1 and 2 print as blanks.
  auto flow = [&](int row) {
    if (shown != nullptr) return shown->Flow[row];
    return row > 0 ? std::string() : Fmt(plant.CondenserLeakFlow, "##0.00");
  };
  auto capacity = [&](int row) {
    if (shown != nullptr) return shown->Capacity[row];
    return row > 0 ? std::string() : Fmt(plant.PolishRunLeak, "##0");
  };
  Step([&] {
    p.Print({Tab(10)});
    p.SetFontBold(true);
    const std::string heading = LabelText(env_.Job.SavedLabel);
    const char* unit = metric ? "meq/l" : "ppm as CaCO3";
    if (average) {
      p.PrintLine({heading, " ", plant.CondenserLeakTds, unit});
    } else {
      // Dividing by 58.5 gives meq/l, and a factor of 50 turns that into ppm as CaCO3. A TDS of
      // 585 prints as 10.0 meq/l in metric units or as 500 ppm in the others.
      const double tds = (metric ? 1.0 : 50.0) * plant.CondenserLeakTds / 58.5;
      p.PrintLine({heading, " ", Fmt(tds, metric ? "##0.0" : "#,###,###"), " ", unit});
    }
  });
  Step([&] { p.SetFontBold(false); });
  if (average) {
    Step([&] { p.Print({Tab(10), l37, "  ", Tab(42), Fmt(plant.PolishRunLeak, "#,##0"), " ", l38}); });
  } else {
    Step([&] { p.Print({Tab(10), l36, "  ", metric ? "m3/h" : "gpm"}); });
    const int columns[3] = {42, 55, 70};
    // In these two loops k is the row of the leak case, 0 to 2, and not the label namespace of the
    // same name.
    for (int k = 0; k < 3; ++k) {
      Step([&] { p.Print({Tab(columns[k]), TextByMagnitude(flow(k))}); });
    }
    Step([&] { p.Print({Tab(10), l37, "  ", l38}); });
    for (int k = 0; k < 3; ++k) Step([&] { p.Print({Tab(columns[k]), capacity(k)}); });
    Step([&] { p.PrintLine(); });
  }
  Rule();
  Step([&] { p.PrintLine(); });
}

void CondensateReport::ClosingLines() {
  ui::Printer& p = env_.Printer;
  Step([&] {
    p.SetFontSize(10);
    p.PrintLine();
  });
  // The Tab is placed before the font shrinks, so column 6 lines up with the captions printed at
  // size 10.
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(7);
    p.Print({env_.Job.CationTrainCode, " ", env_.State.RunState.Version, "   "});
  });
  labels_.Label(k::RegenerationTableTitleReadNotPrintedOnOtherDesigns);  // read, not printed
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontItalic(false);
    // Here the Tab is placed while the font is still size 7, so column 145 is counted in small
    // characters. Setting size 10 first would push the page number further to the right.
    p.Print({Tab(145)});
    p.SetFontSize(10);
    p.PrintLine({env_.Job.AnionTrainCode, p.Page()});
  });
}

}  // namespace plz::printing
