/*
 * Prints two sections of the design report, the polishing stage and the scavenger, by placing
 * labels from the print-language file and cells of the shown results at fixed tab columns. Each
 * section first seeks its marker in the file and prints no rows without it; the labels are then
 * read as the rows are printed, so the order of the calls follows the order of the page. Most
 * statements run through Step, which confines a failure to that one statement. The scavenger's
 * regeneration block is the exception: it runs whole inside a single Step and ends at its first
 * failure. The printer, the language file, the job and the design state are shared through env_,
 * so font, colour and file position carry over from one method to the next.
 */
#include "printing/PolishingPages.h"

#include <array>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "printing/TextEnds.h"
#include "results/ShownResults.h"
#include "shell/FormNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace rsum = results::polish_regen_summary;

namespace prow = results::polish_row;
namespace pcol = results::polish_col;
namespace pstep = results::polish_step;

namespace mk = labels::mixbed;
namespace nk = labels::newpolish;
namespace sk = labels::scavenger;

namespace {

namespace P = core::process;

bool ContainsNoCase(const std::string& text, const std::string& part) {
  return core::UpperText(text).find(core::UpperText(part)) != std::string::npos;
}

}  // namespace

// ---- labels and statements

std::function<std::string()> PolishingPages::LabelOf(const LabelKey& key) {
  // The read is put off until the returned function is called, which StepRow does when it reaches
  // the water column. The key is copied into the function, but the object is held by pointer, so
  // the function must not outlive it.
  return [this, key] { return labels_.Label(key); };
}

// Runs the statement at once; a failure ends that statement and the caller goes on with the next.
// Callers rely on both: they set a local inside the statement and test it on the following line,
// where it still has its starting value if the statement failed.
void PolishingPages::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

void PolishingPages::Tab(int column) {
  Step([&] { env_.Printer.Print({ui::Tab(column)}); });
}

// The text is worked out by the caller before the guard begins, so a failure in working it out is
// not caught here. PutAt takes a function instead, for values that can fail.
void PolishingPages::Put(const std::string& text) {
  Step([&] { env_.Printer.Print({text}); });
}

// A Tab and a value, each a statement of its own: a value that cannot be worked out prints
// nothing after the Tab.
void PolishingPages::PutAt(int column, const std::function<std::string()>& text) {
  Tab(column);
  Step([&] { env_.Printer.Print({text()}); });
}

void PolishingPages::End() {
  Step([&] { env_.Printer.PrintLine(); });
}

// The colour goes back in a statement of its own, so the text after the rule is in the normal
// colour even if the rule itself could not be printed. The rule also ends its line.
void PolishingPages::Rule() {
  Tab(5);
  Blue();
  Step([&] { env_.Printer.PrintLine({kRule104}); });
  TextColour();
}

void PolishingPages::Bold(bool on) {
  Step([&] { env_.Printer.SetFontBold(on); });
}
void PolishingPages::Italic(bool on) {
  Step([&] { env_.Printer.SetFontItalic(on); });
}
void PolishingPages::Size(double points) {
  Step([&] { env_.Printer.SetFontSize(points); });
}
void PolishingPages::Blue() {
  Step([&] { env_.Printer.SetForeColor(kBlue); });
}
void PolishingPages::TextColour() {
  Step([&] { env_.Printer.SetForeColor(ui::sys::ButtonText); });
}

// ---- values

std::string PolishingPages::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

std::string PolishingPages::FmtText(const std::string& text, std::string_view pattern) const {
  return core::FormatText(text, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// The pattern is chosen from the value itself, so two cells of the same row can show different
// numbers of decimals.
std::string PolishingPages::ByMagnitude(double value) const { return Fmt(value, core::ChooseFormatByMagnitude(value)); }

std::string PolishingPages::TextByMagnitude(const std::string& text) const { return ByMagnitude(Parse(text)); }

// Reads with the same separators that Fmt writes with. The two must stay in step, because cells
// are read back as numbers and formatted again: with a decimal comma, "1,5" has to come back as
// one and a half.
double PolishingPages::Parse(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// A bed depth: a volume cell over an area cell; a calculation error for an area of 0.
double PolishingPages::Quotient(const std::string& volume, const std::string& area) const {
  return core::CheckedDiv(Parse(volume), Parse(area));
}

bool PolishingPages::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// The temperature at the end of the results window's pressure-drop caption ("25 °C").
std::string PolishingPages::PressureTemperature() const {
  return LastChars(ShownPolish().RowCaptions[prow::PressureDrop], 5);
}

// The result starts as true, so a flag that cannot be read counts as set and the part it governs
// is printed. When the read succeeds, only the value 1 counts as set.
bool PolishingPages::FlagSet(std::int16_t record) {
  bool set = true;
  Step([&] { set = env_.Stores.ReadWarnFlag(record) == 1; });
  return set;
}

bool PolishingPages::ReadyToUse() const { return env_.State.PlantConfig.ReadyToUse != 0; }

// True when either the cation or the anion stage is a working mixed bed. The polishing layout
// plays no part, so callers test that separately.
bool PolishingPages::LayoutNine() const {
  const core::PlantConfig& c = env_.State.PlantConfig;
  return c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
}

// Decides whether the vessel rows use the single mixed-bed column at Tab 75 and whether the mixed
// bed's step table is printed; a working mixed bed counts the same as a polishing one.
bool PolishingPages::AnyMixedBed() const {
  return env_.State.PlantConfig.PolishLayout == core::polish_layout::MixedBed || LayoutNine();
}

bool PolishingPages::Separate() const { return env_.State.PlantConfig.PolishLayout == core::polish_layout::SacSba; }

// A range test, so it depends on the numeric order of the layout codes: a code added between these
// two ends would be treated as a single polisher, with its values in the left column.
bool PolishingPages::SinglePolisher() const {
  const int layout = env_.State.PlantConfig.PolishLayout;
  return layout >= core::polish_layout::Wac && layout <= core::polish_layout::SacSbaAfterWba;
}

// ---- the polishing section

void PolishingPages::PrintPolishingStage() {
  End();
  End();
  // Turned true only after Seek has returned, so a failed search leaves it false.
  bool found = false;
  Step([&] {
    env_.File.Seek(env_.Job.LineBuffer, mk::kMarker);
    found = true;
  });
  // Written to the shared design state, not to a local copy: the layout tests in the methods below
  // all see it, and it stays after the print. It has to come before the heading, which already
  // chooses its title by the layout.
  if (core::IsUpw(env_.State.RunState.ProcessCode)) env_.State.PlantConfig.PolishLayout = 1;
  // Without its marker the file has ended: there is nothing left to print from.
  if (!found) return;

  PolishHeading();
  ServiceRows();
  ChemicalRows();
  VesselRows();
  RegenHeading();
  // Ready-to-use resins have neither step table nor summary. A false return from SeparateBedSteps
  // ends the section, because the summary and the page end take their labels from the same part of
  // the file that could not be found.
  if (!ReadyToUse()) {
    if (AnyMixedBed()) {
      MixedBedSteps();
    } else if (!SeparateBedSteps()) {
      return;
    }
  }
  // The closing rule of the regeneration table, on every path.
  Rule();
  End();
  if (!ReadyToUse()) {
    RegenSummary();
    CondensateFlow();
  }
  PageEnd();
}

void PolishingPages::PolishHeading() {
  const core::PlantConfig& c = env_.State.PlantConfig;
  ui::Printer& p = env_.Printer;
  Size(18);
  Bold(true);
  Italic(true);
  Tab(4);
  // The polishing mixed bed is tested first, so a plant that has both kinds of mixed bed gets the
  // polishing title.
  const std::string title = labels_.Label(c.PolishLayout == core::polish_layout::MixedBed ? mk::SectionTitleAMixedBed
                                          : LayoutNine() ? mk::SectionTitleAWorkingMixedBed
                                                         : mk::SectionTitleTheOtherPolishingLayouts);
  Blue();
  Step([&] { p.PrintLine({title}); });
  TextColour();
  Bold(false);
  Size(8);
  // The report title and the project texts make up one line from two statements, so a failure in
  // the project texts leaves the title standing. A project function that is not set gives an empty
  // text.
  Step([&] { p.Print({ui::Tab(8), env_.Job.ReportTitle, "-"}); });
  Step([&] {
    p.PrintLine({core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : "")});
  });
  Italic(false);
  Size(10);
  Rule();
  End();

  // The brand line and the resin names.
  if (ReadyToUse()) {
    // Ready-to-use resins are one delivered mixture and get one brand and one name at Tab 75.
    // Otherwise the cation resin stands at Tab 60 and the anion resin at Tab 91.
    Tab(75);
    Bold(true);
    Put("Tarvon");
  } else {
    Tab(60);
    Bold(true);
    Put("Tarvon");
    Bold(false);
    Tab(91);
    Bold(true);
    // The same three-way test recurs in the bed-depth and height rows: these are the layouts with
    // something to print in the right column. For the others the line is just ended, and the tests
    // must stay alike or the columns would disagree from row to row.
    if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba ||
        LayoutNine()) {
      Step([&] { p.PrintLine({"Tarvon"}); });
    } else {
      End();
    }
  }
  Bold(false);
  Tab(6);
  Put(labels_.Label(mk::ResinNameLine));
  if (ReadyToUse()) {
    Tab(70);
    Bold(true);
    Step([&] { p.PrintLine({ShownPolish().ResinNames[results::polish_name::MixedBed]}); });
    End();
  } else {
    Bold(false);
    Tab(60);
    Bold(true);
    Put(ShownPolish().ResinNames[results::polish_name::Left]);
    Bold(false);
    Tab(91);
    Bold(true);
    Step([&] { p.PrintLine({ShownPolish().ResinNames[results::polish_name::Right]}); });
  }
  Bold(false);
}

// Prints the rows from the volume to the regenerant's concentration. Three column schemes are in
// use: Tab 75 alone for ready-to-use resins, Tab 60 for a single polisher, and Tabs 60 and 91 for
// two resins, with values that belong to the bed as a whole at Tab 75.
void PolishingPages::ServiceRows() {
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  ui::Printer& p = env_.Printer;
  const bool rtu = ReadyToUse();
  const bool single = SinglePolisher();
  const int process = s.RunState.ProcessCode;
  auto caption = [&](const std::string& text) { PutAt(6, [&] { return text; }); };
  auto unit = [&](const std::string& text) { PutAt(45, [&] { return text; }); };
  // The value is worked out inside the statement that prints it and ends the line, so when it
  // fails neither the value nor the line end is printed.
  auto endWith = [&](int column, const std::function<std::string()>& value) {
    Tab(column);
    Step([&] { p.PrintLine({value()}); });
  };

  // Volume per vessel, its values in bold.
  caption(labels_.Label(mk::VolumeRow));
  // The label is read in both unit systems although only the metric print shows it, so the file is
  // read in the same way whichever units are chosen. The capacity, silica and organic labels below
  // are read ahead likewise.
  const std::string litres = labels_.Label(mk::VolumeUnitMetricUnits);
  unit(Metric() ? litres : "ft3");
  if (rtu) {
    Tab(75);
    Bold(true);
    Put(Mb(prow::VolumePerVessel, pcol::MixedBed));
  } else {
    Tab(60);
    Bold(true);
    Put(Mb(prow::VolumePerVessel, pcol::Left));
    // The columns count in the regular font's width, so the Tab comes between the bold values.
    Bold(false);
    Tab(91);
    Bold(true);
    Step([&] { p.PrintLine({Mb(prow::VolumePerVessel, pcol::Right)}); });
  }
  Bold(false);

  // Ionic form as delivered.
  caption(labels_.Label(mk::IonicFormRow));
  if (rtu) {
    endWith(75, [] { return "H/OH"; });
  } else {
    Tab(60);
    Put(labels_.Label(c.PolishHForm == core::FlagTrue ? mk::CationResinDeliveredInHydrogenForm
                                                      : mk::CationResinDeliveredInSodiumForm));
    Tab(91);
    // A single polisher has no anion resin, so its right column stays empty.
    if (!single) {
      Put(labels_.Label(c.PolishOhForm == core::FlagTrue ? mk::AnionResinDeliveredInHydroxideForm
                                                         : mk::AnionResinDeliveredInChlorideForm));
    }
  }

  // Flow per vessel.
  caption(labels_.Label(mk::FlowRow));
  unit(Unit("m3/h", "gpm"));
  // The single polisher's flow is in the Left cell; the other layouts have it in the MixedBed
  // cell. The run time and the throughputs below follow the same choice, and the column on paper
  // changes with the cell.
  if (single) {
    endWith(60, [&] { return Mb(prow::FlowRate, pcol::Left); });
  } else {
    endWith(75, [&] { return Mb(prow::FlowRate, pcol::MixedBed); });
  }

  // Time between regenerations (the estimated autonomy of ready-to-use resins).
  caption(labels_.Label(rtu ? mk::RunTimeRowReadyToUseResins : mk::RunTimeRow));
  unit(labels_.Label(mk::RunTimeUnit));
  // The final loop shows the caption and the unit without a value; for the net throughput below it
  // shows the caption alone.
  if (process != P::UpwFinalLoop) {
    if (single) {
      endWith(60, [&] { return Mb(prow::RunTime, pcol::Left); });
    } else {
      endWith(75, [&] { return Mb(prow::RunTime, pcol::MixedBed); });
    }
  }

  // Throughputs, rounded to whole units.
  auto throughput = [&](int row) {
    if (single) {
      endWith(60, [&] { return Fmt(Parse(Mb(row, pcol::Left)), "#,###,##0"); });
    } else {
      endWith(75, [&] { return Fmt(Parse(Mb(row, pcol::MixedBed)), "#,###,##0"); });
    }
  };
  caption(labels_.Label(mk::NetThroughputRow));
  if (process != P::UpwFinalLoop) {
    unit(Unit("m3", "gals"));
    throughput(prow::NetThroughput);
  }

  // The gross throughput, capacity, silica and organic rows are left out for the ultrapure-water
  // processes, which go straight from the net throughput to the rule.
  if (!core::IsUpw(process)) {
    caption(labels_.Label(mk::GrossThroughputRow));
    unit(Unit("m3", "gals"));
    throughput(prow::GrossThroughput);

    const std::string capacity = labels_.Label(mk::CapacityRowUSUnitsAddAsCaCO3);
    caption(Metric() ? capacity : capacity + " as CaCO3");
    unit(Unit("meq/l", "kgr./ft3"));
    PutAt(60, [&] { return Mb(prow::OperatingCapacity, pcol::Left); });
    endWith(91, [&] { return Mb(prow::OperatingCapacity, pcol::Right); });

    const std::string silica = labels_.Label(mk::SilicaLoadRowTheTemperatureFollows);
    Tab(6);
    Step([&] { p.Print({silica + " " + PressureTemperature()}); });
    unit("g/l");
    endWith(91, [&] { return Mb(prow::SilicaLoad, pcol::Right); });

    const std::string organic = labels_.Label(mk::OrganicLoadRowMetricUnits);
    caption(Metric() ? organic : "Organic load as TOC");
    unit("g/l");
    endWith(91, [&] { return Mb(prow::OrganicLoad, pcol::Right); });
  }
  Rule();
  End();

  // Regenerant chemical.
  caption(labels_.Label(mk::RegenerantChemicalRow));
  // Ready-to-use resins end here with a label in place of the chemical: no dosage and no
  // concentration follow, and ChemicalRows prints nothing for them either.
  if (rtu) {
    const std::string none = labels_.Label(mk::RegenerantChemicalRowReadyToUseResins);
    endWith(75, [&] { return none; });
    return;
  }
  PutAt(60, [&] { return Mb(prow::RegenerantChemical, pcol::Left); });
  endWith(91, [&] { return Mb(prow::RegenerantChemical, pcol::Right); });

  caption(labels_.Label(mk::DosageRow));
  unit(Unit("g/l", "lbs/ft3"));
  PutAt(60, [&] { return Mb(prow::RegenerantDosage, pcol::Left); });
  endWith(91, [&] { return Mb(prow::RegenerantDosage, pcol::Right); });

  caption(labels_.Label(mk::ConcentrationRow));
  unit("%");
  Tab(60);
  // The concentration comes from the injection rows of the regeneration table, not from the
  // performance cells like the rows above. Each layout has its injections in different rows: acid
  // and caustic for a mixed bed, first and polisher SBA for separate vessels, and one lower row
  // for a single polisher.
  if (AnyMixedBed()) {
    Put(RegRow(pstep::AcidInjection).Value);
    endWith(91, [&] { return RegRow(pstep::CausticInjection).Value; });
  } else if (Separate()) {
    Put(RegRow(pstep::FirstInjection).Value);
    endWith(91, [&] { return RegRow(pstep::PolisherSbaInjection).Value; });
  } else {
    Step([&] { p.PrintLine({RegRow(pstep::LowerInjection).Value}); });
  }
}

void PolishingPages::ChemicalRows() {
  const core::DesignState& s = env_.State;
  ui::Printer& p = env_.Printer;
  if (ReadyToUse()) return;
  PutAt(6, [&] { return labels_.Label(mk::AmountRow); });
  PutAt(45, [&] { return Unit("kg", "lbs"); });
  PutAt(60, [&] { return Mb(prow::RegenerantAmount, pcol::Left); });
  Tab(91);
  Step([&] { p.PrintLine({Mb(prow::RegenerantAmount, pcol::Right)}); });

  // Only layouts with an anion resin regenerated here get the temperature row. Its value is the
  // engineer's input, kept apart for °C and °F, so nothing is converted.
  if (AnyMixedBed() || Separate()) {
    const std::string temperature = labels_.Label(mk::RegenerantTemperatureRow);
    PutAt(6, [&] { return temperature; });
    PutAt(45, [&] { return Unit("°C", "°F"); });
    Tab(91);
    Step([&] { p.PrintLine({Metric() ? s.RegenInput.RegenTempC : s.RegenInput.RegenTempF}); });
  }
}

// A vessel row: the mixed bed's one cell at Tab 75, else the cation (left) column's cell and,
// for separate vessels, the anion (right) column's, both formatted.
void PolishingPages::VesselRow(const std::string& caption, const std::string& unit, int row,
                               const std::function<std::string(const std::string&)>& format) {
  ui::Printer& p = env_.Printer;
  PutAt(6, [&] { return caption; });
  PutAt(45, [&] { return unit; });
  if (AnyMixedBed()) {
    // The mixed bed's cell is printed as it stands; the format applies only to the Left and Right
    // cells below.
    Tab(75);
    Step([&] { p.PrintLine({Mb(row, pcol::MixedBed)}); });
    return;
  }
  PutAt(60, [&] { return format(Mb(row, pcol::Left)); });
  Tab(91);
  if (Separate()) {
    Step([&] { p.PrintLine({format(Mb(row, pcol::Right))}); });
  } else {
    End();
  }
}

// Prints the vessel's dimensions and hydraulics between two rules. The two bed depths are worked
// out here from volume and area and also stored in the job; most of the other values are cells of
// the results.
void PolishingPages::VesselRows() {
  PrintJob& job = env_.Job;
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool rtu = ReadyToUse();
  const std::string length = Unit("mm", "feet");
  auto byMagnitude = [&](const std::string& text) { return TextByMagnitude(text); };
  // The returned function keeps only a view of the pattern, so the pattern's text must outlive it;
  // the string literals passed below do.
  auto fixed = [&](std::string_view pattern) {
    return [this, pattern](const std::string& text) { return FmtText(text, pattern); };
  };
  Rule();
  End();
  VesselRow(labels_.Label(mk::DiameterRow), length, prow::VesselDiameter, byMagnitude);
  VesselRow(labels_.Label(mk::AreaRow), Unit("m²", "ft²"), prow::VesselArea, fixed("#0.00"));

  // The bed depths, volume over area. A depth that cannot be worked out this time prints
  // nothing, and the depths of an earlier print are not shown for it.
  PutAt(6, [&] { return labels_.Label(mk::BedDepthRowVolumeOverArea); });
  PutAt(45, [&] { return length; });
  // Empty until worked out, which keeps a depth that failed apart from a depth of 0. Each depth
  // has its own statement below, so a failure in one leaves the other printable.
  std::optional<double> cationDepth, anionDepth;
  if (!rtu) {
    Tab(60);
    if (SinglePolisher()) {
      Step([&] {
        // No factor is needed in either unit system: litres over m² give mm, and ft3 over ft² give
        // feet. A volume of 1500 l over 1.5 m² prints as a depth of 1000 mm.
        p.Print({ByMagnitude(Quotient(Mb(prow::VolumePerVessel, pcol::Left), Mb(prow::VesselArea, pcol::Left)))});
      });
    } else {
      // Separate vessels have an area each, a polisher pair the mixed bed's one.
      const int cationArea = Separate() ? pcol::Left : pcol::MixedBed;
      const int anionArea = Separate() ? pcol::Right : pcol::MixedBed;
      Step([&] { cationDepth = Quotient(Mb(prow::VolumePerVessel, pcol::Left), Mb(prow::VesselArea, cationArea)); });
      Step([&] { anionDepth = Quotient(Mb(prow::VolumePerVessel, pcol::Right), Mb(prow::VesselArea, anionArea)); });
      // The job's field is overwritten only by a depth worked out this time; after a failure it
      // keeps what it held, which is why the print below uses the local values.
      if (cationDepth) job.CationBedDepth = *cationDepth;
      if (anionDepth) job.AnionBedDepth = *anionDepth;
      if (cationDepth) Put(ByMagnitude(*cationDepth));
    }
  }
  if (AnyMixedBed()) {
    Tab(75);
    // Ready-to-use resins have no separate depths to add, so their one height cell is printed and
    // ends the line. Otherwise the total needs both depths: 600 and 900 give 1500, while with one
    // of them missing the column stays empty.
    if (rtu) {
      Step([&] { p.PrintLine({Mb(prow::RegeneratedHeight, pcol::MixedBed)}); });
    } else if (cationDepth && anionDepth) {
      Put(ByMagnitude(*cationDepth + *anionDepth));
    }
  }
  if (!rtu) {
    Tab(91);
    if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba ||
        LayoutNine()) {
      // A missing depth is printed as an empty text, so the line is ended either way.
      Step([&] { p.PrintLine({anionDepth ? ByMagnitude(*anionDepth) : ""}); });
    } else {
      End();
    }
  }

  // Resin height regenerated.
  PutAt(6, [&] { return labels_.Label(mk::RegeneratedHeightRow); });
  PutAt(45, [&] { return length; });
  if (!rtu) {
    Tab(60);
    // For a single polisher this is the same quotient as in the bed-depth row, so both rows show
    // one value; the other layouts take the height from the results.
    if (SinglePolisher()) {
      Step([&] {
        p.Print({ByMagnitude(Quotient(Mb(prow::VolumePerVessel, pcol::Left), Mb(prow::VesselArea, pcol::Left)))});
      });
    } else {
      Put(Mb(prow::RegeneratedHeight, pcol::Left));
    }
  }
  if (AnyMixedBed()) PutAt(75, [&] { return Mb(prow::RegeneratedHeight, pcol::MixedBed); });
  if (!rtu) {
    Tab(91);
    if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba ||
        LayoutNine()) {
      Step([&] { p.PrintLine({Mb(prow::RegeneratedHeight, pcol::Right)}); });
    } else {
      End();
    }
  }

  // Resin height exhausted: the swollen bed of the WAC polisher.
  if (c.PolishLayout == core::polish_layout::Wac) {
    const std::string exhausted = labels_.Label(mk::ExhaustedHeightRowWACPolisher);
    PutAt(6, [&] { return exhausted; });
    PutAt(45, [&] { return length; });
    Tab(60);
    Step([&] {
      const bool saved = env_.SavedResultsShown && env_.SavedResultsShown();
      // The hook may be unset or return nothing; both leave the swelling empty, to be filled from
      // the saved results or to fail below.
      std::optional<double> swelling = hooks_.PolishSwelling ? hooks_.PolishSwelling() : std::nullopt;
      // Shown from the project file, the swelling and the area are the ones saved with the results
      // (a file written without the swelling leaves the model's).
      if (saved && env_.State.SavedResult.PolishSwelling > 0) swelling = env_.State.SavedResult.PolishSwelling;
      // Throwing ends this one statement: the caption and unit stay without a value, and the next
      // rows are printed as usual.
      if (!swelling) throw core::CalcError("the polishing model has no swelling");
      const double area = saved ? env_.State.SavedResult.PolishVesselArea : env_.Records.PolishDesign.VesselArea;
      // The swelling is a factor on the height, not a percentage: a volume of 1000 over an area of
      // 1 with a swelling of 1.2 gives 1200. The area must come from the same source as the
      // swelling, current design or saved results, or the height would mix two designs.
      const double depth = core::CheckedDiv(Parse(Mb(prow::VolumePerVessel, pcol::Left)), area) * *swelling;
      p.PrintLine({ByMagnitude(depth)});
    });
  }

  VesselRow(labels_.Label(mk::CylindricalHeightRow), length, prow::CylindricalHeight, byMagnitude);
  VesselRow(labels_.Label(mk::VelocityRow), Unit("m/h", "gpm/ft²"), prow::LinearVelocity, fixed("##0.0"));
  const std::string pressure = labels_.Label(mk::PressureDropRowTheTemperatureFollows);
  VesselRow(pressure + " " + PressureTemperature(), Unit("kpa", "psi"), prow::PressureDrop, fixed("#,##0"));
  Rule();
  End();
}

// Prints the heading of the regeneration part and the two heading lines of the step table. The
// tabs 55, 67, 81, 91 and 108 used here are those of StepRow, so a column has to be moved in both
// places.
void PolishingPages::RegenHeading() {
  ui::Printer& p = env_.Printer;
  Bold(true);
  Italic(true);
  Tab(6);
  const std::string heading = labels_.Label(mk::RegenerationHeadingBoldItalic);
  Step([&] {
    p.PrintLine({heading + (env_.State.PlantConfig.PolishLayout == core::polish_layout::MixedBed ? " (*)" : "")});
  });
  Bold(false);
  Italic(false);
  Tab(55);
  if (ReadyToUse()) {
    // The note in place of the regeneration table; the labels of the table and of the summary
    // are passed over, from the separate vessels' marker on, so that the page's last lines are
    // found by their keys.
    Put(labels_.Label(mk::InPlaceOfTheRegenerationTableReadyToUseResins));
    Step([&] { env_.File.Seek(env_.Job.LineBuffer, nk::kMarker); });
    return;
  }
  Put(labels_.Label(mk::StepTableHeadingFlow));
  PutAt(67, [&] { return labels_.Label(mk::StepTableHeadingVelocity); });
  PutAt(81, [&] { return labels_.Label(mk::StepTableHeadingDuration); });
  PutAt(91, [&] { return labels_.Label(mk::StepTableHeadingWater); });
  PutAt(108, [&] { return labels_.Label(mk::StepTableHeadingVolume); });
  // The units start again at Tab 55, each at the tab of its heading.
  PutAt(55, [&] { return Unit("m3/h", "gpm"); });
  PutAt(67, [&] { return Unit("m/h", "gpm/ft²"); });
  PutAt(81, [&] { return labels_.Label(mk::StepTableUnitDuration); });
  PutAt(91, [&] { return labels_.Label(mk::StepTableUnitWater); });
  Tab(108);
  Step([&] { p.PrintLine({Unit("m3", "gals")}); });
}

// A step row of the flow sheet: name, flow, velocity, minutes, the water label read at Tab 91,
// volume.
void PolishingPages::StepRow(const std::string& name, int row, const std::function<std::string()>& water,
                             bool endLine) {
  // With endLine false the row is left open after the volume, as steps B to D of the separate
  // vessels are; the caller then depends on what is printed next to move on.
  ui::Printer& p = env_.Printer;
  PutAt(6, [&] { return name; });
  PutAt(55, [&] { return RegRow(row).Flow; });
  PutAt(67, [&] { return RegRow(row).Velocity; });
  PutAt(81, [&] { return RegRow(row).Duration; });
  Tab(91);
  // The water label is read here, after the first four columns, so the labels leave the file in
  // the order in which they are printed. An empty label prints nothing and the volume keeps its
  // column.
  const std::string w = water();
  if (!w.empty()) Put(w);
  Tab(108);
  if (endLine) {
    Step([&] { p.PrintLine({RegRow(row).Volume}); });
  } else {
    Put(RegRow(row).Volume);
  }
}

// Prints the mixed bed's regeneration table in the order of the steps, then the footnote for the
// mode. It covers both the polishing and the working mixed bed, which differ in the labels for
// their waters, and it finishes by moving the file on to the separate vessels' marker, where
// RegenSummary's labels follow.
void PolishingPages::MixedBedSteps() {
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  ui::Printer& p = env_.Printer;
  const int mode = c.MbRegenMode;
  // True when neither main stage is a mixed bed; the last steps then name the waters of a
  // polishing mixed bed.
  const bool belowNine = !core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout);
  // Steps 4 and 7 exist only in these two modes. In any other mode the table goes from step 3 to 5
  // and from 6 to 8.
  const bool separate = mode == core::mb_regen::SeparateDownflow || mode == core::mb_regen::SeparateCationUpflow;
  // The acid steps are named for the way the acid flows; a mode of neither way names none.
  auto modeName = [&](const LabelKey& down, const LabelKey& up) {
    if (mode == core::mb_regen::SeparateDownflow) return labels_.Label(down);
    // Simultaneous regeneration shares the upflow wording. For a mode not listed the name is
    // empty, but the row's figures are still printed.
    if (mode == core::mb_regen::SeparateCationUpflow || mode == core::mb_regen::Simultaneous) return labels_.Label(up);
    return std::string();
  };

  StepRow(labels_.Label(mk::MixedBedStep0), pstep::Backwash,
          LabelOf(c.PolishLayout == core::polish_layout::MixedBed ? mk::WaterOfStep0AMixedBed
                                                                  : mk::WaterOfStep0AWorkingMixedBed),
          true);
  StepRow(
      labels_.Label(mk::MixedBedStep1), pstep::Settling, [] { return std::string(); }, true);
  StepRow(labels_.Label(mk::MixedBedStep2), pstep::CausticInjection, LabelOf(mk::WaterOfStep2), true);
  StepRow(labels_.Label(mk::MixedBedStep3), pstep::CausticDisplacement, LabelOf(mk::WaterOfStep3), true);
  if (separate) StepRow(labels_.Label(mk::MixedBedStep4), pstep::SacWater, LabelOf(mk::WaterOfStep4), true);
  StepRow(modeName(mk::MixedBedStep5AcidDownflow, mk::MixedBedStep5AcidUpflow), pstep::AcidInjection,
          LabelOf(mk::WaterOfStep5), true);
  StepRow(modeName(mk::MixedBedStep6AcidDownflow, mk::MixedBedStep6AcidUpflow), pstep::AcidDisplacement,
          LabelOf(mk::WaterOfStep6), true);
  if (separate) StepRow(labels_.Label(mk::MixedBedStep7), pstep::SbaWater, LabelOf(mk::WaterOfStep7), true);
  // Water draining to the resin level: name and minutes only, the line left open.
  PutAt(6, [&] { return labels_.Label(mk::MixedBedStep8); });
  PutAt(81, [&] { return RegRow(pstep::Draining).Duration; });
  StepRow(labels_.Label(mk::MixedBedStep9), pstep::AirMixing, LabelOf(mk::WaterColumnOfStep9), true);
  StepRow(labels_.Label(mk::MixedBedStep10), pstep::FillingLow,
          LabelOf(belowNine ? mk::WaterOfStep10APolishingMixedBed : mk::WaterOfStep10AWorkingMixedBed), true);
  StepRow(labels_.Label(mk::MixedBedStep11), pstep::FillingHigh,
          LabelOf(belowNine ? mk::WaterOfStep11APolishingMixedBed : mk::WaterOfStep11AWorkingMixedBed), true);
  // The recycling wording needs both the recycled rinse and a working mixed bed; a polishing mixed
  // bed with a recycled rinse keeps the plain name of the step.
  StepRow(labels_.Label(s.RegenInput.RinseMode == core::rinse::Recycled && LayoutNine()
                            ? mk::MixedBedStep12RinseRecyclingOfAWorkingMixedBed
                            : mk::MixedBedStep12),
          pstep::FinalRinse,
          LabelOf(belowNine ? mk::WaterOfStep12APolishingMixedBed : mk::WaterOfStep12AWorkingMixedBed), true);

  // The footnote naming the regeneration mode; each is read into the kept label.
  End();
  Tab(6);
  Size(8);
  Italic(true);
  constexpr LabelKey notes[] = {mk::FootnoteRegenerationMode0, mk::FootnoteRegenerationMode1,
                                mk::FootnoteRegenerationMode2};
  // The three notes are read whatever the mode is, and at most one is printed; a mode outside 0 to
  // 2 prints none.
  for (int m = 0; m <= 2; ++m) {
    const std::string note = labels_.SavedLabel(notes[m]);
    if (mode == m) Step([&] { p.PrintLine({note}); });
  }
  Size(10);
  Italic(false);
  // The separate vessels' lines are passed over from their marker on, so that the lines after
  // them are found by their keys.
  Step([&] { env_.File.Seek(env_.Job.LineBuffer, nk::kMarker); });
}

// Prints the regeneration table of one polisher or of a cation and anion pair. The result is false
// only when the marker cannot be found, and then no row has been printed.
bool PolishingPages::SeparateBedSteps() {
  const core::PlantConfig& c = env_.State.PlantConfig;
  bool found = false;
  Step([&] {
    env_.File.Seek(env_.Job.LineBuffer, nk::kMarker);
    found = true;
  });
  // Without its marker the file has ended.
  if (!found) return false;
  const bool wac = c.PolishLayout == core::polish_layout::Wac;
  // Only hydrochloric acid is tested for, so any other acid type gets the sulfuric acid wording in
  // step B.
  const bool hcl = c.AcidType == core::acid::Hcl;
  const bool pair = Separate();
  // The SAC of a pair, else the single polisher below the mixed bed's rows.
  const int backwash = pair ? pstep::FirstBackwash : pstep::LowerBackwash;
  const int injection = pair ? pstep::FirstInjection : pstep::LowerInjection;
  const int displacement = pair ? pstep::FirstDisplacement : pstep::LowerDisplacement;
  const int rinse = pair ? pstep::FirstRinse : pstep::LowerRinse;

  // The names depend on whether the polisher is a WAC and the row numbers on whether there is a
  // pair, so a pair shows the SAC names with the figures of its first vessel.
  StepRow(labels_.Label(wac ? nk::SeparateBedStepAWACPolisher : nk::SeparateBedStepASAC), backwash,
          LabelOf(nk::WaterOfStepA), true);
  StepRow(labels_.Label(
              wac ? (hcl ? nk::SeparateBedStepBWACWithHydrochloricAcid : nk::SeparateBedStepBWACWithSulfuricAcid)
                  : (hcl ? nk::SeparateBedStepBSACWithHydrochloricAcid : nk::SeparateBedStepBSACWithSulfuricAcid)),
          injection, LabelOf(nk::WaterOfStepB), false);
  StepRow(labels_.Label(wac ? nk::SeparateBedStepCWACPolisher : nk::SeparateBedStepCSAC), displacement,
          LabelOf(nk::WaterOfStepC), false);
  StepRow(labels_.Label(wac ? nk::SeparateBedStepDWACPolisher : nk::SeparateBedStepDSAC), rinse,
          LabelOf(nk::WaterOfStepD), false);
  // Steps E to H belong to the anion vessel, so a single polisher's table ends with step D.
  if (pair) {
    StepRow(labels_.Label(nk::SeparateBedStepE), pstep::PolisherSbaBackwash, LabelOf(nk::WaterOfStepE), true);
    StepRow(labels_.Label(nk::SeparateBedStepF), pstep::PolisherSbaInjection, LabelOf(nk::WaterOfStepF), true);
    StepRow(labels_.Label(nk::SeparateBedStepG), pstep::PolisherSbaDisplacement, LabelOf(nk::WaterOfStepG), true);
    StepRow(labels_.Label(nk::SeparateBedStepH), pstep::PolisherSbaRinse, LabelOf(nk::WaterOfStepH), true);
  }
  return true;
}

// Prints the totals below the step table, in full or in short form by the layout. It has to run
// before CondensateFlow, because it ends by reading the file on to that method's first label.
void PolishingPages::RegenSummary() {
  const core::PlantConfig& c = env_.State.PlantConfig;
  ui::Printer& p = env_.Printer;
  // With sheet set, the summary shows demineralized and raw water, the excess and the neutralising
  // chemical. The total layouts show just the time and the total water. A working mixed bed
  // without either polishing layout falls in neither group: it has the short form, but not the
  // bold total.
  const bool sheet = c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba;
  const bool total = c.PolishLayout == core::polish_layout::Wac || c.PolishLayout == core::polish_layout::Sac;
  const std::string unit = Unit("m3", "gals");
  Bold(true);
  Italic(true);
  Tab(6);
  Put(labels_.Label(nk::SummaryRegenerationTimeBoldItalic));
  Put("  ");
  Italic(false);
  Put(sheet ? RegSheet().Summary[rsum::TotalTime] : RegSheet().TotalHours);
  Put(" ");
  Put(labels_.Label(nk::SummaryUnitOfTheTime));
  Bold(false);
  Tab(75);
  if (sheet) {
    Put(labels_.Label(nk::SummaryDemineralizedWaterVolume));
    PutAt(110, [&] { return RegSheet().Summary[rsum::DeminWater]; });
    Step([&] { p.PrintLine({" ", unit}); });
    PutAt(6, [&] { return labels_.Label(nk::SummaryExcessToWaste); });
    Step([&] { p.Print({" ", RegSheet().Summary[rsum::Excess], " ", Unit("eq", "kgr.CaCO3"), " "}); });
    // The ion is recognised from the unit's text, whatever its case; a unit without "OH" in it
    // counts as an excess in H ions.
    Put(labels_.Label(ContainsNoCase(RegSheet().ExcessUnit, "OH") ? nk::SummaryTheExcessInOHIons
                                                                  : nk::SummaryTheExcessInHIons));
    PutAt(75, [&] { return labels_.Label(nk::SummaryFilteredRawWaterVolume); });
    const std::string raw = RegSheet().Summary[rsum::RawWater];
    PutAt(110, [&] { return raw; });
    // An empty raw-water cell prints no unit and no line end.
    if (!raw.empty()) Step([&] { p.PrintLine({" ", unit}); });
    PutAt(6, [&] { return labels_.Label(nk::SummaryChemicalAmountToNeutralise); });
    Step([&] { p.Print({" ", RegSheet().Summary[rsum::ChemicalAmount], " ", RegSheet().ChemicalUnit}); });
  }
  Tab(75);
  if (total) {
    Bold(true);
    Italic(true);
  }
  Put(labels_.Label(nk::SummaryTotalWaterVolume));
  // In the short form the value follows its caption directly; in the others it is set at Tab 110,
  // under the volumes above.
  if (total) {
    Put(" ");
  } else {
    Tab(110);
  }
  Italic(false);
  // A working mixed bed fills the summary frame too: its total water is the window's, all the
  // waters of the regeneration, not the totals line's service water.
  const bool summaryTotal = sheet || LayoutNine();
  Step([&] { p.PrintLine({summaryTotal ? RegSheet().Summary[rsum::TotalWater] : RegSheet().TotalWater, " ", unit}); });
  Bold(false);
  // Called for its effect, not its result: it keeps the label that heads the composition printed
  // below, so it must come before the hook.
  labels_.SavedLabel(nk::HeadingOfTheWasteWaterTable);

  // The estimated waste-water composition of a working mixed bed, headed by the label kept. Its
  // lines are passed over when it is not printed, and so is the rest of a table that fails part way.
  if (FlagSet(core::StoWarn::PrintWasteComposition) && LayoutNine() && hooks_.WasteComposition) {
    Step([&] {
      hooks_.WasteComposition(
          {std::nullopt, nk::WasteTableHeadingOfTheFreeAcidColumn, nk::WasteTableHeadingOfTheFreeAlkalinityColumn,
           nk::WasteTableNoteOnFraction1ReadIntoThe185CharacterBuffer, nk::WasteTableNoteOnFraction2});
    });
  }
  labels_.ReadTo(nk::AddedCondensateDIWaterFlow);
}

// Prints the condensate added to the demineralized water when that choice is set, then the note on
// separate regeneration. The condensate values come from the design report's quality reading, not
// from the polishing results.
void PolishingPages::CondensateFlow() {
  ui::Printer& p = env_.Printer;
  Bold(false);
  Rule();
  End();
  if (FlagSet(core::StoWarn::CondensateToDi)) {
    DesignReport report(env_);
    QualityValues q;
    // If the reading fails, the values keep their initial contents and the captions are still
    // printed.
    Step([&] { q = report.ReadQuality(); });
    const std::array<std::string, 18>& box = q.PolishingData;
    const std::string flow = Unit("m3/h", "gpm");
    const std::string conc = Unit("mg/l", "ppm");
    Tab(6);
    Step([&] { p.Print({labels_.Label(nk::AddedCondensateDIWaterFlow), " ", box[0], " ", flow, " "}); });
    Step([&] { p.PrintLine({labels_.Label(nk::AddedCondensateAfterTheDIWaterFlow)}); });
    Tab(6);
    Put(labels_.Label(nk::AddedCondensateCondensateFlow) + " ");
    // A flow that is not above 0 is shown as "0", whatever text the box holds.
    if (Parse(box[9]) > 0) {
      Put(box[9] + " ");
    } else {
      Step([&] { p.Print({"0", ui::Comma(), " "}); });
    }
    Put(flow + " ");
    Step([&] { p.PrintLine({labels_.Label(nk::AddedCondensateAfterTheCondensateFlow)}); });

    Tab(6);
    Bold(true);
    Italic(true);
    Put(labels_.Label(nk::AddedCondensateHeadingBoldItalic));
    Bold(false);
    Italic(false);
    PutAt(30, [&] { return labels_.Label(nk::AddedCondensateTemperature); });
    PutAt(55, [&] { return Unit("°C", "°F"); });
    PutAt(63, [&] { return FmtText(Metric() ? box[11] : box[12], "##0"); });
    PutAt(85, [&] { return labels_.Label(nk::AddedCondensateIron); });
    PutAt(102, [&] { return conc; });
    PutAt(108, [&] { return TextByMagnitude(box[15]); });

    Tab(30);
    // Starts as true, so a pH that cannot be read gets the caption for 8.3 or more. The limit
    // itself belongs there too: 8.3 takes that caption, 8.2 the other.
    bool basic = true;
    Step([&] { basic = Parse(box[10]) >= 8.3; });
    Put(labels_.Label(basic ? nk::AddedCondensateConductivityPH83OrMore : nk::AddedCondensateConductivityPHBelow83));
    PutAt(55, [&] { return Unit("µS/cm", "µmho/cm"); });
    PutAt(63, [&] { return TextByMagnitude(box[13]); });
    PutAt(85, [&] { return labels_.Label(nk::AddedCondensateSilica); });
    PutAt(102, [&] { return conc; });
    PutAt(108, [&] { return TextByMagnitude(box[16]); });

    PutAt(30, [&] { return labels_.Label(nk::AddedCondensateAmmonia); });
    PutAt(55, [&] { return conc; });
    PutAt(63, [&] { return TextByMagnitude(box[14]); });
    PutAt(85, [&] { return labels_.Label(nk::AddedCondensatePH); });
    PutAt(108, [&] { return FmtText(box[10], "#0.0"); });
    Rule();
    End();
  }
  // The small italic type set here is still on when this method returns; PageEnd uses it for its
  // last lines and sets size 10 and upright type at its end.
  Size(7);
  Italic(true);
  const std::string note = labels_.SavedLabel(nk::NoteMixedBedRegeneratedSeparately);
  const core::PlantConfig& c = env_.State.PlantConfig;
  // The note has been read by now in any case; it is printed only for a polishing mixed bed
  // regenerated in one of the two separate modes.
  if ((c.MbRegenMode == core::mb_regen::SeparateDownflow || c.MbRegenMode == core::mb_regen::SeparateCationUpflow) &&
      c.PolishLayout == core::polish_layout::MixedBed) {
    Tab(7);
    Step([&] { p.PrintLine({note}); });
  }
}

// Ends the polishing page with the working mixed bed's note, the program version and the page
// number, and restores the font for whatever is printed next.
void PolishingPages::PageEnd() {
  ui::Printer& p = env_.Printer;
  const std::string note = labels_.SavedLabel(nk::NoteWorkingMixedBed);
  if (LayoutNine()) {
    Bold(false);
    Tab(7);
    Size(8);
    Bold(true);
    Step([&] { p.PrintLine({note}); });
    Size(10);
    Bold(false);
  }
  Tab(7);
  Size(7);
  const std::string version = labels_.Label(nk::FooterVersionCaption);
  Step([&] { p.Print({version, " ", env_.State.RunState.Version, "   "}); });
  if (ReadyToUse()) {
    // The counter is the job's shared index, not a local, so it stands at 6 after the loop. The
    // loop adds five empty lines ahead of the page number for ready-to-use resins.
    for (env_.Job.Index = 1; env_.Job.Index <= 5; ++env_.Job.Index) Step([&] { p.PrintLine({""}); });
  }
  Size(10);
  Italic(false);
  Tab(103);
  const std::string page = labels_.Label(nk::FooterPageCaption);
  Step([&] { p.PrintLine({page, p.Page()}); });
}

// ---- the scavenger section

void PolishingPages::PrintScavengerStage() {
  // Prints the scavenger's page: service rows, vessel rows and, last, the regeneration block. Most
  // rows have two possible sources for their value, chosen by the one test below, while the
  // captions, units and columns stay the same.
  ui::Printer& p = env_.Printer;
  bool found = false;
  Step([&] {
    env_.File.Seek(env_.Job.LineBuffer, sk::kMarker);
    found = true;
  });
  // Without its marker the file has ended: nothing is printed.
  if (!found) return;
  // Behind a working mixed bed the scavenger's values are in the First column of the polishing
  // results; otherwise they are in the scavenger column of the performance and mechanical results.
  const bool mb = LayoutNine();
  const bool metric = Metric();
  // The scavenger column of the performance results, and the NaOH half of its chemical rows.
  namespace drow = results::design_row;
  auto scav = [&](int row) { return results::ShownResults(env_.Book).Design()(row, results::column::Scavenger); };
  auto naoh = [&](int row) { return results::ShownResults(env_.Book).Design().Cells[results::ScavengerNaohCell(row)]; };
  const results::MechanicalSheet& size = results::ShownResults(env_.Book).Mechanical();
  namespace size_row = results::size_row;
  auto mech = [&](int row) { return size(row, results::size_col::Scavenger); };

  End();
  End();
  Size(18);
  Bold(true);
  Italic(true);
  Tab(4);
  const std::string title = labels_.Label(sk::SectionTitle);
  Blue();
  Step([&] { p.PrintLine({title}); });
  TextColour();
  Bold(false);
  Size(8);
  End();
  Step([&] { p.Print({ui::Tab(6), env_.Job.ReportTitle, " - "}); });
  const std::string project = labels_.Label(sk::HeadingBeforeTheProjectFile);
  Step([&] {
    p.PrintLine({project, core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : "")});
  });
  Italic(false);
  Size(10);
  Rule();
  End();

  // A row: caption at Tab 10, the unit at Tab 50 where there is one, the value at Tab 75.
  auto row = [&](const std::string& caption, const std::string& unit, const std::function<std::string()>& value,
                 bool bold = false) {
    PutAt(10, [&] { return caption; });
    if (!unit.empty()) PutAt(50, [&] { return unit; });
    Tab(75);
    // Bold goes on after the Tab, so the column is still counted in the regular font, and off in a
    // statement of its own, so a value that fails does not leave the following rows bold.
    if (bold) Bold(true);
    Step([&] { p.PrintLine({value()}); });
    if (bold) Bold(false);
  };
  // A row with a second value at Tab 90.
  auto twoValues = [&](const std::string& caption, const std::string& unit, const std::string& first,
                       const std::string& second) {
    PutAt(10, [&] { return caption; });
    if (!unit.empty()) PutAt(50, [&] { return unit; });
    PutAt(75, [&] { return first; });
    Tab(90);
    Step([&] { p.PrintLine({second}); });
  };

  PutAt(10, [&] { return labels_.Label(sk::ResinBrandRow); });
  Tab(75);
  Bold(true);
  Put("Tarvon");
  Bold(false);
  row(
      labels_.Label(sk::ResinNameRow), "",
      [&] {
        // The polishing results hold the name as one text; the performance results hold grade and
        // name apart, so they are joined with a blank.
        return mb ? ShownPolish().ResinNames[results::polish_name::First]
                  : results::ShownResults(env_.Book)
                            .Design()
                            .Names[results::DesignName(results::design_name::Grade, results::design_name::Scavenger)] +
                        " " +
                        results::ShownResults(env_.Book)
                            .Design()
                            .Names[results::DesignName(results::design_name::Name, results::design_name::Scavenger)];
      },
      true);
  const std::string volumeCaption = labels_.Label(sk::VolumeRow);
  const std::string litres = labels_.Label(sk::VolumeUnitMetricUnits);
  row(
      volumeCaption, metric ? litres : "ft3",
      [&] { return mb ? Mb(prow::VolumePerVessel, pcol::First) : FmtText(scav(drow::Volume), "#,###,##0"); }, true);
  const std::string ionicCaption = labels_.Label(sk::IonicFormRow);
  const std::string ionicForm = labels_.Label(sk::IonicFormOfTheScavenger);
  row(ionicCaption, "", [&] { return ionicForm; });
  const std::string flow = Unit("m3/h", "gpm");
  const std::string volume = Unit("m3", "gals");
  row(labels_.Label(sk::NetFlowRow), flow,
      [&] { return TextByMagnitude(mb ? Mb(prow::FlowRate, pcol::First) : scav(drow::NetFlow)); });
  row(labels_.Label(sk::NetThroughputRow), volume, [&] {
    return mb ? FmtText(Mb(prow::NetThroughput, pcol::First), "#,##0")
              : FmtText(scav(drow::NetThroughput), "#,###,##0");
  });
  // Behind a working mixed bed a single flow cell serves both the net row and this gross row, so
  // the two show the same value; the throughputs have a cell each.
  row(labels_.Label(sk::GrossFlowRow), flow,
      [&] { return TextByMagnitude(mb ? Mb(prow::FlowRate, pcol::First) : scav(drow::GrossFlow)); });
  row(labels_.Label(sk::GrossThroughputRow), volume, [&] {
    return mb ? FmtText(Mb(prow::GrossThroughput, pcol::First), "#,##0")
              : FmtText(scav(drow::GrossThroughput), "#,###,##0");
  });
  const std::string runTime = labels_.Label(sk::RunTimeRow);
  const std::string hours = labels_.Label(sk::RunTimeUnit);
  row(runTime, hours, [&] { return FmtText(mb ? Mb(prow::RunTime, pcol::First) : scav(drow::RunTime), "#,##0.0"); });
  row(labels_.Label(metric ? sk::OrganicLoadRowMetricUnits : sk::OrganicLoadRowUSUnits), "g/l",
      [&] { return FmtText(mb ? Mb(prow::OrganicLoad, pcol::First) : scav(drow::OrganicLoad), "#0.0"); });
  const std::string regenerant = labels_.Label(sk::RegenerantChemicalRow);
  // The performance results have two regenerants, NaCl at Tab 75 and the NaOH cells at Tab 90, for
  // the chemical, the dosage and the amount. The polishing results have one text for each of these
  // rows.
  if (mb) {
    row(regenerant, "", [&] { return Mb(prow::RegenerantChemical, pcol::First); });
  } else {
    twoValues(regenerant, "", "NaCl", naoh(drow::Regenerant));
  }
  const std::string dosage = labels_.Label(sk::DosageRow);
  if (mb) {
    row(dosage, Unit("g/l", "lbs/ft3"), [&] { return Mb(prow::RegenerantDosage, pcol::First); });
  } else {
    twoValues(dosage, Unit("g/l", "lbs/ft3"), scav(drow::Dosage), naoh(drow::Dosage));
  }
  const std::string amount = labels_.Label(sk::AmountRow);
  if (mb) {
    row(amount, Unit("kg", "lbs"), [&] { return Mb(prow::RegenerantAmount, pcol::First); });
  } else {
    twoValues(amount, Unit("kg", "lbs"), scav(drow::ChemicalAmount), naoh(drow::ChemicalAmount));
  }
  const std::string system = labels_.Label(sk::RegenerationSystemRow);
  const std::string coCurrent = labels_.Label(sk::RegenerationSystemOfTheScavenger);
  row(system, "", [&] { return coCurrent; });
  Rule();
  End();

  const std::string length = Unit("mm", "feet");
  row(labels_.Label(sk::DiameterRow), length,
      [&] { return TextByMagnitude(mb ? Mb(prow::VesselDiameter, pcol::First) : mech(size_row::Diameter)); });
  row(labels_.Label(sk::AreaRow), Unit("m²", "ft²"),
      [&] { return FmtText(mb ? Mb(prow::VesselArea, pcol::First) : mech(size_row::Area), "#0.0"); });
  // The polishing side works the height out as volume over area, so an area of 0 fails and leaves
  // the value out; the mechanical side has the delivered height as a cell.
  row(labels_.Label(sk::ResinHeightRow), length, [&] {
    return mb ? ByMagnitude(Quotient(Mb(prow::VolumePerVessel, pcol::First), Mb(prow::VesselArea, pcol::First)))
              : TextByMagnitude(mech(size_row::HeightDelivered));
  });
  // These two heights come from the mechanical results alone, so a plant with a working mixed bed
  // skips both rows.
  if (!mb) {
    row(labels_.Label(sk::RegeneratedHeightRow), length,
        [&] { return TextByMagnitude(mech(size_row::HeightRegenerated)); });
    row(labels_.Label(sk::ExhaustedHeightRow), length,
        [&] { return TextByMagnitude(mech(size_row::HeightExhausted)); });
  }
  row(labels_.Label(sk::CylindricalHeightRow), length, [&] {
    return TextByMagnitude(mb ? Mb(prow::CylindricalHeight, pcol::First) : mech(size_row::CylindricalHeight));
  });
  row(labels_.Label(sk::VelocityRow), Unit("m/h", "gpm/ft²"),
      [&] { return FmtText(mb ? Mb(prow::LinearVelocity, pcol::First) : mech(size_row::Velocity), "#0.0"); });
  const core::FeedWater& f = env_.State.FeedWater;
  const auto seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
  const std::string pressure = labels_.Label(sk::PressureDropRowTheFeedTemperatureFollows);
  // This is the feed water's temperature from the design input, whereas the polishing section
  // takes its temperature from the end of a results caption.
  const std::string temperature =
      metric ? core::DoubleText(f.TempC, seps) + "°C" : core::DoubleText(f.TempF, seps) + "°F";
  row(pressure + " " + temperature, Unit("kPa", "psi"),
      [&] { return TextByMagnitude(mb ? Mb(prow::PressureDrop, pcol::First) : mech(size_row::PressureDrop)); });
  row(labels_.Label(sk::FilteredLoadRow), Unit("kg/m²", "lbs/ft²"), [&] {
    return mb ? FmtText(Mb(prow::FilteredLoad, pcol::First), "#0.0") : FmtText(mech(size_row::FilteredLoad), "#0.00");
  });
  Rule();
  End();
  // The regeneration block ends at its first failure; the section ends with it.
  Step([&] { PrintScavengerRegen(); });
}

// Every statement here may end the block: nothing is guarded.
void PolishingPages::PrintScavengerRegen() {
  // Prints the scavenger's step table, its totals, the waste-water table and the page number. The
  // calls go straight to the printer and not through Tab, Put or Bold, which would each confine a
  // failure and let the block run on. What was printed before a failure stays on the page.
  ui::Printer& p = env_.Printer;
  const bool mb = LayoutNine();
  // A failing read ends the block too.
  LabelReader unguarded = labels_.Unguarded();
  // Repeats what Rule does with direct calls, because Rule's guarded statements would hide a
  // failure from the block.
  auto rule = [&] {
    p.Print({ui::Tab(5)});
    p.SetForeColor(kBlue);
    p.PrintLine({kRule104});
    p.SetForeColor(ui::sys::ButtonText);
  };
  const std::string flow = Unit("m3/h", "gpm");
  const std::string velocity = Unit("m/h", "gpm/ft²");
  const std::string volume = Unit("m3", "gals");
  const std::string conc = Unit("mg/l", "ppm");

  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print({ui::Tab(10), unguarded.Label(sk::RegenerationHeadingBoldItalic)});
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.Print({ui::Tab(61), unguarded.Label(sk::StepTableHeadingFlow)});
  p.Print({ui::Tab(72), unguarded.Label(sk::StepTableHeadingVelocity)});
  p.Print({ui::Tab(86), unguarded.Label(sk::StepTableHeadingDuration)});
  p.Print({ui::Tab(96), unguarded.Label(sk::StepTableHeadingVolume)});
  p.Print({ui::Tab(108), unguarded.Label(sk::StepTableHeadingWater)});
  p.Print({ui::Tab(61), flow, ui::Tab(72), velocity, ui::Tab(86), unguarded.Label(sk::StepTableUnitDuration)});
  p.Print({ui::Tab(96), volume, ui::Tab(108)});
  p.PrintLine({unguarded.Label(sk::StepTableUnitWater)});
  p.PrintLine({""});

  // The step number counts from 1, and both tables are addressed as first row - 1 + s: step 1 is
  // the first row and step 4 the third after it. The scavenger's four rows must therefore stay
  // together and in this order in either table.
  auto step = [&](const std::string& caption, int s, const LabelKey& water) {
    p.Print({ui::Tab(10), caption});
    if (mb) {
      // The scavenger's four steps are the rows below the mixed bed's.
      const results::PolishRegenRow& row = RegRow(pstep::LowerBackwash - 1 + s);
      p.Print({ui::Tab(61), row.Flow, ui::Tab(72), row.Velocity, ui::Tab(86), row.Duration, ui::Tab(96), row.Volume});
    } else {
      namespace col = results::regen_col;
      const results::RegenFlowSheetView& sheet = results::ShownResults(env_.Book).RegenFlowSheet();
      const int row = results::regen_row::ScavengerRinse - 1 + s;
      p.Print({ui::Tab(61), sheet(row, col::FlowRate), ui::Tab(72), sheet(row, col::Velocity), ui::Tab(86),
               sheet(row, col::Duration), ui::Tab(96), sheet(row, col::Volume)});
    }
    p.Print({ui::Tab(108)});
    p.PrintLine({unguarded.Label(water)});
  };
  step(unguarded.Label(sk::Step1), 1, sk::WaterOfStep1);
  {
    // Both wordings are read before the choice, so a missing label ends the block whichever one
    // would be printed. The choice looks for "NaOH" in the regenerant's text on the polishing side
    // and for a filled NaOH cell on the performance side.
    const std::string withCaustic = unguarded.Label(sk::Step2WithCaustic);
    const std::string brine = unguarded.Label(sk::Step2BrineAlone);
    // Behind a working mixed bed the scavenger's regenerant stands in the polishing results (the
    // performance results are not filled), as the section above prints it.
    const bool caustic = mb ? Mb(prow::RegenerantChemical, pcol::First).find("NaOH") != std::string::npos
                            : !results::ShownResults(env_.Book)
                                   .Design()
                                   .Cells[results::ScavengerNaohCell(results::design_row::Regenerant)]
                                   .empty();
    step((caustic ? withCaustic : brine) + " (*)", 2, sk::WaterOfStep2);
  }
  step(unguarded.Label(sk::Step3), 3, sk::WaterOfStep3);
  step(unguarded.Label(sk::Step4), 4, sk::WaterOfStep4);

  p.Print({ui::Tab(10)});
  p.SetFontBold(true);
  p.Print({unguarded.Label(sk::TotalsRowBold)});
  // Bold is switched off before each Tab and on again for the value, because the columns are
  // counted in the width of the regular font.
  p.SetFontBold(false);
  p.Print({ui::Tab(86)});
  p.SetFontBold(true);
  const results::RegenSummarySheet& summary = results::ShownResults(env_.Book).RegenSummary();
  // The time stands at Tab 86 and the water at Tab 96, under the step table's duration and volume
  // columns.
  p.Print({mb ? RegSheet().Summary[rsum::ScavengerTime] : summary.Times[results::summary_time::ScavengerTime]});
  p.SetFontBold(false);
  p.Print({ui::Tab(96)});
  p.SetFontBold(true);
  p.PrintLine({mb ? RegSheet().Summary[rsum::ScavengerWater] : summary.Times[results::summary_time::ScavengerWater]});
  p.SetFontBold(false);

  p.Print({ui::Tab(10)});
  p.SetFontSize(8);
  p.SetFontItalic(true);
  // The footnote for the "(*)" placed after the name of step 2.
  p.PrintLine({"(*)", " ",
               results::ShownResults(env_.Book).RegenFlowSheet()(results::regen_row::ScavengerRinse,
                                                                 results::regen_col::Remark)});
  p.SetFontSize(10);
  p.SetFontItalic(false);
  rule();
  p.PrintLine();

  p.Print({ui::Tab(10)});
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print({unguarded.Label(sk::HeadingOfTheWasteWaterTable)});
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.PrintLine({""});
  namespace row = results::waste_row;
  // Results still being worked on: the composition of the current design, whichever windows the
  // engineer opened; the window stays as it was shown.
  if (!(env_.SavedResultsShown && env_.SavedResultsShown()) && hooks_.CalcWasteComposition) {
    const ui::Form* window = env_.Ui.FindForm(shell::form::Frm_WasTeConc);
    // Noted before the calculation, which may load or show the window. A window that the engineer
    // already had open is left open.
    const bool shown = window != nullptr && window->Loaded() && window->Visible();
    hooks_.CalcWasteComposition();
    // The window is looked up again because it may not have existed before the calculation.
    if (ui::Form* f = env_.Ui.FindForm(shell::form::Frm_WasTeConc); f != nullptr && f->Loaded() && !shown) f->Hide();
  }
  // Taken after the calculation, so that the rows below show its figures.
  const results::WasteSheet& sheet = results::ShownResults(env_.Book).Waste();
  auto waste = [&](const std::string& caption, const std::string& unit, int k) {
    p.PrintLine({ui::Tab(10), caption, ui::Tab(50), unit, ui::Tab(70), sheet.Low[k], ui::Tab(90), sheet.High[k]});
  };
  waste(unguarded.Label(sk::WasteWaterVolumeRow), volume, row::ScavengerVolume);
  waste("NaCl", conc, row::ScavengerNacl);
  waste("Na2SO4", conc, row::ScavengerNa2so4);
  {
    // Both captions are read, as every label of the block: a file that ends before the one not
    // printed ends the block here.
    const std::string metricCaption = unguarded.Label(sk::WasteWaterOrganicLoadMetricUnits);
    const std::string usCaption = unguarded.Label(sk::WasteWaterOrganicLoadUSUnits);
    waste(Metric() ? metricCaption : usCaption, conc, row::ScavengerOrganics);
  }
  rule();
  p.PrintLine();
  p.PrintLine();
  // The page number belongs to the block too, so a block that ended early prints none.
  p.Print({ui::Tab(103)});
  p.PrintLine({unguarded.Label(sk::FooterPageCaption), p.Page()});
}

}  // namespace plz::printing
