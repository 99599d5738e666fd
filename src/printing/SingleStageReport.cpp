/*
 * Prints the report of a single-stage plant: heading, references, then lines with the feed water
 * on the left half and the resin, operating and vessel results on the right.
 * PrintSingleStageResult sets the feed factor, moves the label file to its marker and runs the
 * blocks in page order. Captions come from the label file, result figures from the results shown,
 * feed water and regenerant concentrations from the working state. Print statements run in small
 * groups inside Step, so a failure costs the rest of its own group and the next group still
 * prints. Font, colour and an unfinished line carry over from one step to the next, so the order
 * of steps matters.
 */
#include "printing/SingleStageReport.h"

#include <array>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "results/ShownResults.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;
namespace P = core::process;
namespace row = results::dsn_row;
namespace dealk_soft = labels::print_dealk_soft;
// The two result columns of the page: first is printed at Tab 88 and second at Tab 104. With two
// resins the WAC stands in the first and the SAC in the second.
constexpr int first = results::dsn_col::First;
constexpr int second = results::dsn_col::Second;

// Used twice: as feedFactor_ when the units are not metric, and directly on the total anions in
// VesselRows. Both uses must stay on the same constant, or the total no longer agrees with the
// ions listed above it.
constexpr double kUsFeedFactor = 17.123;

}  // namespace

// labels_ is built from members of env_, not from the parameter, which has been moved from by
// then. Members are initialised in the order the class declares them, so env_ has to be declared
// before labels_.
SingleStageReport::SingleStageReport(ReportEnv env, design::ResinSlots& slots, SingleStageHooks hooks)
    : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), slots_(slots), hooks_(std::move(hooks)) {}

// ---- helpers

void SingleStageReport::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

bool SingleStageReport::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

int SingleStageReport::Process() const { return env_.State.RunState.ProcessCode; }

// The decimal separator is looked up in the run state at each call. Numbers formatted here
// therefore agree with those that Parse reads and Plain writes.
std::string SingleStageReport::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

std::string SingleStageReport::ByMagnitude(double value) const {
  return Fmt(value, core::ChooseFormatByMagnitude(value));
}

// Reads text with the same separators that Fmt writes with. With a decimal comma in force, "1,5"
// has to come back as one and a half.
double SingleStageReport::Parse(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// Takes no pattern, unlike Fmt. RegenerantRow uses it for concentrations, where the figure stands
// directly before the percent sign.
std::string SingleStageReport::Plain(double value) const {
  return core::DoubleText(value, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

const results::SingleLineRegenSheet& SingleStageReport::Regen() const {
  return results::ShownResults(env_.Book).SingleLineRegen();
}

// Results reach the page as the text of the shown cell, without parsing or rounding again, so
// paper and window agree. DsnVessel does the same for the vessel block, which has its own row
// numbers starting at 0.
std::string SingleStageReport::Dsn(int row, int col) const {
  return results::ShownResults(env_.Book).SingleLine()(row, col);
}

std::string SingleStageReport::DsnVessel(int row, int col) const {
  return results::ShownResults(env_.Book).SingleLine().Vessel(row, col);
}

// Goes through a number: the cell is parsed and then formatted anew. An empty pattern means that
// the size of the value picks the format. The index is checked by at(), so one out of range throws
// instead of reading a neighbouring cell.
std::string SingleStageReport::NumberCell(int index, std::string_view pattern) const {
  const double v = Parse(Regen().Cells.at(static_cast<std::size_t>(index)));
  return Fmt(v, pattern.empty() ? core::ChooseFormatByMagnitude(v) : std::string(pattern));
}

// Unlike NumberCell, this hands the caption itself to the formatter. The parsed number serves only
// to pick a format when no pattern is given.
std::string SingleStageReport::TextCell(int index, std::string_view pattern) const {
  const std::string caption = Regen().Cells.at(static_cast<std::size_t>(index));
  const std::string format = pattern.empty() ? core::ChooseFormatByMagnitude(Parse(caption)) : std::string(pattern);
  return core::FormatText(caption, format, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

double SingleStageReport::RegenValue(std::int16_t record) const { return env_.Stores.ReadRegenValue(record); }

// The concentration the flow sheet shows beside a step; the working record only when the cell is
// empty, so saved results print what they show.
double SingleStageReport::Concentration(int index, std::int16_t record) const {
  const std::string& shown = Regen().Concentrations.at(static_cast<std::size_t>(index));
  const auto seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
  // The test is whether the shown text is numeric, so a cell holding words falls back to the
  // record just as an empty one does.
  return core::IsNumeric(shown, seps) ? core::ParseNumber(shown, seps) : RegenValue(record);
}

// Needs both the process and the layout: a layered layout code left in the configuration has no
// effect under another process. When true, rows marked as single print one value at Tab 95,
// between the two columns, instead of one value in each.
bool SingleStageReport::Layered() const {
  const int layout = env_.State.PlantConfig.CationLayout;
  return Process() == P::DealkalisationSoftening &&
         (layout == core::cation_layout::WacSacLayered || layout == core::cation_layout::WacSacPlate);
}

// Caustic soda in the brine of the SBA dealkaliser or of the scavenger, new or existing.
bool SingleStageReport::CausticInBrine() const {
  const design::DesignRecords& r = env_.Records;
  if (Process() == P::DealkalisationSba) return r.DealkSbaDesign.CausticLevel > 0 || r.DealkSbaRvp.CausticLevel > 0;
  if (Process() == P::OrganicScavenger) {
    // Saved results bring back the flow sheet, not the design records: its brine remark names the caustic.
    const std::string& brine = Regen().Concentrations[results::dsn_concentration::Chemical];
    // Any one of the three is enough: a level in the new design, a level in the existing one, or
    // the remark on the flow sheet. The search is case-sensitive and finds "NaOH" anywhere in the
    // remark.
    return r.ScavengerDesign.NaOHLevel > 0 || r.ScavengerRvp.NaOHLevel > 0 || brine.find("NaOH") != std::string::npos;
  }
  return false;
}

// The colour stays on the printer until it is changed again. Heading leaves blue in force on
// purpose of the next block, whose bodyStyle in References returns to the text colour.
void SingleStageReport::Blue() { env_.Printer.SetForeColor(kBlue); }
void SingleStageReport::TextColour() { env_.Printer.SetForeColor(ui::sys::ButtonText); }

// ---- the body

void SingleStageReport::PrintSingleStageResult() {
  // Must be set before any feed water row is printed: 1 leaves the stored figures as they are, the
  // other factor converts them for the US report.
  feedFactor_ = Metric() ? 1 : kUsFeedFactor;
  keptWater_.clear();
  // The seek starts with the next line: the line read last is never taken for the marker.
  Step([&] {
    try {
      env_.File.ReadLabel(env_.Job.LineBuffer);
    } catch (...) {
      // A file that ends here still opens the section: its lines then fail to read one by one.
      core::SkipOnFailure(env_.Skips, [&] { env_.File.Seek(env_.Job.LineBuffer, dealk_soft::kMarker); });
      // Passed on after the seek has been tried, so the enclosing Step still learns that the first
      // read failed.
      throw;
    }
    env_.File.Seek(env_.Job.LineBuffer, dealk_soft::kMarker);
  });
  Heading();
  References();
  ResinRow();
  OperatingRows();
  VesselRows();
  RegenerationSteps();
}

// The printer settings go out in steps of their own, so a setting the printer refuses does not
// take the logo or the title with it.
void SingleStageReport::Heading() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetPrintQuality(ui::kHighPrintQuality); });
  // Centimetres are needed only for the logo, whose position is given as 14.0 and 0.0. The scale
  // returns to twips before any text is printed.
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  Step([&] { PaintReportLogo(p, env_.Settings(), 14.0, 0.0); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // An empty font name in the settings falls back to Arial.
    const std::string font = env_.Settings().Font;
    p.SetFontName(font.empty() ? "Arial" : font);
  });

  // The title of the process: one of six lines; a process without one reads only the first.
  Step([&] {
    p.Print({Tab(5)});
    p.SetFontSize(18);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    Blue();
  });
  // Counts from 1, with 0 for a process that has no title. NitrateRemoval gives 3 and so takes
  // titles[2]; the order of the array below must follow the numbers given in this switch.
  int title = 0;
  switch (Process()) {
    case P::Softening:
    case P::SofteningWac:
    case P::BrackishSoftening: title = 1; break;
    case P::DealkalisationWac:
    case P::DealkalisationSba: title = 2; break;
    case P::NitrateRemoval: title = 3; break;
    case P::DealkalisationSoftening: title = 4; break;
    case P::OrganicScavenger: title = 5; break;
    case P::BoronRemoval: title = 6; break;
    default: break;
  }
  constexpr LabelKey titles[] = {
      dealk_soft::TitleOfSofteningProcesses21011, dealk_soft::TitleOfDealkalisationOnWACOrSBA,
      dealk_soft::TitleOfNitrateRemoval,          dealk_soft::TitleOfDealkalisationWithSoftening,
      dealk_soft::TitleOfTheOrganicScavenger,     dealk_soft::TitleOfBoronRemoval};
  // With 0 no label is read and no line is printed. The tab, the large bold italic font and the
  // blue colour of the step above have taken effect all the same.
  if (title > 0) {
    const std::string text = labels_.Label(titles[title - 1]);
    Step([&] { p.PrintLine({text}); });
  }
  // A process without a title of its own prints none; every label after it is read from its own
  // line (read in order, the page took the second title for its heading and each label five early).

  Step([&] {
    // The tab is sent at size 10 and only then does the size go up to 20. headingStyle in
    // References keeps the same order of tab first, size second.
    p.SetFontSize(10);
    p.SetFontBold(false);
    p.Print({Tab(5)});
    p.SetFontSize(20);
    p.SetFontBold(true);
  });
  const std::string report = labels_.Label(dealk_soft::ReportHeading20Points);
  Step([&] { p.PrintLine({report}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
    p.PrintLine();
  });
}

void SingleStageReport::References() {
  ui::Printer& p = env_.Printer;
  // One set of settings serves the whole block. Of the designer's references, entry 0 is the
  // fallback for the preparer's name, 3 is the e-mail address and 8 the number to call.
  const PrintSettings settings = env_.Settings();
  auto headingStyle = [&] {
    p.Print({Tab(5)});
    p.SetFontSize(12);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    Blue();
  };
  // The heading has already ended its own line, so the PrintLine here gives the blank line beneath
  // it. Bold and italic go off only after that.
  auto bodyStyle = [&] {
    TextColour();
    p.SetFontSize(10);
    p.PrintLine();
    p.SetFontBold(false);
    p.SetFontItalic(false);
  };
  Step(headingStyle);
  Step([&] { p.Print({"______"}); });
  const std::string addressBlock = labels_.Label(dealk_soft::HeadingOfTheAddresseeBlock);
  Step([&] { p.PrintLine({addressBlock, std::string(74, '_')}); });
  Step(bodyStyle);

  // The references as the working snapshot holds them; a reference window the engineer has
  // open shows its own edits and is left as it is.
  ReferenceValues r;
  // If the read fails the assignment never happens and r keeps its initial values. The captions
  // below are then still printed, beside whatever an untouched ReferenceValues holds.
  Step([&] { r = DesignReport(env_).ReadReferences(); });
  // The numbers follow from the captions they are printed beside: 0 is the preparer, 1 to 3 belong
  // to the engineering company, 4 and 5 to the plant user, and 6 is the person the design goes to.
  auto text = [&](int n) { return core::TrimText(r.Text[n]); };

  const std::string addressee = labels_.Label(dealk_soft::TheDesignsAddressee);
  Step([&] {
    p.Print({Tab(6), addressee});
    p.SetFontBold(false);
    p.Print({Tab(32)});
    p.SetFontBold(true);
    // The engineering company wins when both flags are set. With neither set the caption stands
    // alone, and the attention text still follows on the same line at Tab 70.
    if (r.Engineering) {
      p.Print({text(1)});
    } else if (r.PlantUser) {
      p.Print({text(4)});
    }
    p.SetFontBold(false);
  });
  const std::string attention = labels_.Label(dealk_soft::ThePersonTheDesignGoesTo);
  Step([&] {
    p.Print({Tab(70), attention, Tab(90)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Courtesy) + " " + text(6)});
  });
  const std::string notice = labels_.Label(dealk_soft::NoticeLine);
  Step([&] {
    p.SetFontBold(false);
    p.PrintLine({Tab(6), notice, Tab(58)});
  });

  const std::string call = labels_.Label(dealk_soft::TheNumberToCall8Points);
  // This step and the next one fill a single line. Size 8 and italic set here stay in force for
  // the e-mail address and are undone only in the step after it.
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontSize(10);
    p.Print({Tab(6)});
    p.SetFontSize(8);
    p.SetFontItalic(true);
    p.Print({call, "   "});
    p.SetFontBold(true);
    p.Print({core::TrimText(settings.DesignerReference[8]), "        "});
  });
  const std::string mail = labels_.Label(dealk_soft::TheDesignersEMailAddress8Points);
  Step([&] {
    p.SetFontBold(false);
    p.Print({mail, "   "});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(settings.DesignerReference[3])});
  });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
    Blue();
    p.PrintLine();
  });

  Step(headingStyle);
  const std::string projectBlock = labels_.Label(dealk_soft::HeadingOfTheProjectBlock);
  Step([&] { p.PrintLine({"_____", projectBlock, std::string(64, '_')}); });
  Step(bodyStyle);

  const std::string engineering = labels_.Label(dealk_soft::EngineeringCompany);
  Step([&] {
    p.Print({Tab(6), engineering, Tab(35)});
    p.SetFontBold(true);
    p.Print({text(1) + " - " + text(2), Tab(67), text(3)});
  });
  const std::string user = labels_.Label(dealk_soft::PlantUser);
  Step([&] {
    p.SetFontBold(false);
    p.Print({Tab(6), user, Tab(35)});
    p.SetFontBold(true);
    p.Print({text(4) + " - " + text(5)});
  });
  const std::string preparer = labels_.Label(dealk_soft::PreparerOfTheProject);
  const std::string date = labels_.Label(dealk_soft::DateFollowedBy);
  Step([&] {
    p.SetFontBold(false);
    // A date supplied by the environment comes first; without one the local date of the machine is
    // used.
    const core::Date today = env_.Today ? env_.Today() : core::LocalDateTime(std::time(nullptr)).date;
    // text() trims, so a preparer made up of blanks counts as empty and the designer's name from
    // the settings is printed instead.
    const std::string preparedBy = text(0).empty() ? settings.DesignerReference[0] : text(0);
    p.PrintLine({Tab(6), preparer + "  ", preparedBy, Tab(75), date, " :", "  ", core::FormatDate(today)});
  });
  const std::string file = labels_.Label(dealk_soft::ProjectFileAndReference8Points);
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(8);
    p.SetFontItalic(true);
    std::string mark;
    // The mark tells the kind of design apart on paper. Any code other than the three named, not
    // just one particular value, prints as "- NPDc".
    switch (env_.State.RunState.DesignType) {
      case core::design_type::NewPlant: mark = "- NPD"; break;
      case core::design_type::Evaluation: mark = "- EPE"; break;
      case core::design_type::Retrofit: mark = "- EPR"; break;
      default: mark = "- NPDc"; break;
    }
    // The project file and the project reference come from optional callbacks. One that is not set
    // prints as empty text, and the mark still follows.
    p.PrintLine({file, " ", core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : ""), "  ", mark});
  });
  Step([&] {
    p.SetFontSize(10);
    p.SetFontItalic(false);
    p.Print({Tab(5)});
    Blue();
    p.PrintLine({std::string(104, '_')});
    TextColour();
  });
}

void SingleStageReport::ResinRow() {
  ui::Printer& p = env_.Printer;
  const std::string feed = labels_.Label(dealk_soft::FeedWaterHeadingFollowedByItsUnit);
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontBold(true);
    p.Print({feed, "     ", Metric() ? "meq/l" : "ppm as CaCO3"});
    p.SetFontBold(false);
  });
  const std::string results = labels_.Label(dealk_soft::HeadingOfTheResultsColumn);
  Step([&] {
    p.Print({Tab(88)});
    p.SetFontBold(true);
    p.PrintLine({results});
    p.SetFontBold(false);
    p.PrintLine();
  });

  const std::string calcium = labels_.Label(dealk_soft::FeedCalcium);
  const std::string resin = labels_.Label(dealk_soft::ResinRow);
  Step([&] { p.Print({Tab(6), calcium, Tab(35), Feed(env_.State.FeedWater.Calcium), Tab(45), resin}); });
  // Both callbacks are optional. Without them the row keeps its layout and prints empty text for
  // the grade or the name.
  auto grade = [&](const design::ResinSlot& slot) { return hooks_.GradeResin ? hooks_.GradeResin(slot) : ""; };
  auto name = [&](const design::ResinSlot& slot) { return hooks_.NameResin ? hooks_.NameResin(slot) : ""; };
  // Switches bold on and leaves it on. The caller has to switch it off before any plain text
  // follows.
  auto bold = [&](int column, const std::string& text, bool endLine) {
    p.Print({Tab(column)});
    p.SetFontBold(true);
    if (endLine) {
      p.PrintLine({text});
    } else {
      p.Print({text});
    }
  };
  // Returns before the general case below, so the layout test there never sees this process. The
  // two slots use Tab 88 and Tab 104, the same columns as their results further down.
  if (Process() == P::DealkalisationSoftening) {
    // Two resins: the grades on one line, the names on the next.
    Step([&] {
      bold(88, grade(slots_.Wac), false);
      p.SetFontBold(false);
    });
    Step([&] { bold(104, grade(slots_.Sac), true); });
    Step([&] { p.SetFontBold(false); });
    Step([&] {
      bold(88, name(slots_.Wac), false);
      p.SetFontBold(false);
    });
    Step([&] { bold(104, name(slots_.Sac), true); });
    return;
  }
  Step([&] {
    std::string text;
    const int process = Process();
    const bool anion = process == P::DealkalisationSba || process == P::NitrateRemoval;
    // The layout is tested before the process: with a WAC layout the WAC slot is printed whatever
    // the process code says. Only after that do the anion resins, the scavenger and the boron
    // resin get their turn, and what remains takes the SAC slot.
    if (env_.State.PlantConfig.CationLayout == core::cation_layout::Wac) {
      text = grade(slots_.Wac) + " " + name(slots_.Wac);
    } else if (anion && name(slots_.Sba) == "1") {
      text = "Tarvon NG-0";
    } else if (anion) {
      text = grade(slots_.Sba) + " " + name(slots_.Sba);
    } else if (process == P::OrganicScavenger) {
      text = grade(slots_.Scavenger) + " " + name(slots_.Scavenger);
    } else if (process == P::BoronRemoval) {
      // Boron removal prints the name alone, without a grade.
      text = name(slots_.Wba);
    } else {
      text = grade(slots_.Sac) + " " + name(slots_.Sac);
    }
    bold(87, text, true);
  });
}

// The operating data of the exchanger beside the rest of the feed water's cations and anions.
void SingleStageReport::OperatingRows() {
  ui::Printer& p = env_.Printer;
  const core::FeedWater& f = env_.State.FeedWater;
  const bool metric = Metric();
  const bool layered = Layered();
  const int process = Process();
  // ResinRow ends with bold still on in both of its branches, so it is switched off before the
  // first row here.
  Step([&] { p.SetFontBold(false); });

  // A right half of label, unit and the two columns; one value across both in the layered case.
  auto pair = [&](const std::string& label, const std::string& unit, int cell, bool oneValue) {
    if (oneValue && layered) {
      p.Print({Tab(45), label, Tab(75), unit, Tab(95), Dsn(cell, first)});
    } else {
      p.PrintLine({Tab(45), label, Tab(75), unit, Tab(88), Dsn(cell, first), Tab(104), Dsn(cell, second)});
    }
  };
  auto left = [&](const std::string& label, double value) { p.Print({Tab(6), label, Tab(35), Feed(value)}); };

  {
    const std::string magnesium = labels_.Label(dealk_soft::FeedMagnesium),
                      volume = labels_.Label(dealk_soft::ResinVolume),
                      litres = labels_.Label(dealk_soft::MetricUnitOfTheResinVolume);
    Step([&] {
      left(magnesium, f.Magnesium);
      // The volume is shown in both columns even for a layered vessel, since each resin has its
      // own. Bold is switched around each figure so that the tabs and the caption stay in plain
      // type.
      p.Print({Tab(45), volume, Tab(75), metric ? litres : "ft3", Tab(88)});
      p.SetFontBold(true);
      p.Print({Dsn(row::Volume, first)});
      p.SetFontBold(false);
      p.Print({Tab(104)});
      p.SetFontBold(true);
      p.PrintLine({Dsn(row::Volume, second)});
      p.SetFontBold(false);
    });
  }
  {
    const std::string sodium = labels_.Label(dealk_soft::FeedSodium), flow = labels_.Label(dealk_soft::NetFlow);
    Step([&] {
      left(sodium, f.Sodium);
      pair(flow, metric ? "m3/h" : "gpm", 1, true);
    });
  }
  {
    const std::string potassium = labels_.Label(dealk_soft::FeedPotassium),
                      throughput = labels_.Label(dealk_soft::NetThroughput);
    Step([&] {
      left(potassium, f.Potassium);
      pair(throughput, metric ? "m3" : "gals", 2, true);
    });
  }
  {
    const std::string others = labels_.Label(dealk_soft::FeedOtherCations),
                      runTime = labels_.Label(dealk_soft::RunTime), hours = labels_.Label(dealk_soft::UnitOfTheRunTime);
    Step([&] {
      left(others, f.OtherCations);
      pair(runTime, hours, 5, true);
    });
  }
  {
    const std::string grossFlow = labels_.Label(dealk_soft::GrossFlow);
    // The two gross rows have nothing on the feed water side, so they start directly at Tab 45.
    Step([&] { pair(grossFlow, metric ? "m3/h" : "gpm", 3, true); });
    const std::string grossThroughput = labels_.Label(dealk_soft::GrossThroughput);
    Step([&] { pair(grossThroughput, metric ? "m3" : "gals", 4, true); });
  }
  {
    const std::string cations = labels_.Label(dealk_soft::FeedTotalCations),
                      capacity = labels_.Label(dealk_soft::OperatingCapacityBehindItForSBADealkalisation),
                      loadMetric = labels_.Label(dealk_soft::OrganicLoadOfTheScavengerMetric),
                      loadUs = labels_.Label(dealk_soft::OrganicLoadOfTheScavengerUSUnits);
    Step([&] {
      left(cations, f.TotalCations);
      // Scavenger and boron removal are stated in g/l in both unit systems. The others use meq/l
      // in metric units and kgr/ft3 otherwise.
      const bool grams = process == P::OrganicScavenger || process == P::BoronRemoval;
      const std::string unit = grams ? "g/l" : (metric ? "meq/l" : "kgr/ft3");
      // The scavenger prints its organic load in place of an operating capacity, in the first
      // column only. Its caption depends on the unit system although the unit printed beside it
      // does not.
      if (process == P::OrganicScavenger) {
        p.PrintLine({Tab(45), metric ? loadMetric : loadUs, Tab(75), unit, Tab(88), Dsn(row::OrganicLoad, first)});
      } else {
        const std::string label = process == P::DealkalisationSba ? capacity + " *" : capacity;
        p.PrintLine({Tab(45), label, Tab(75), unit, Tab(88), Dsn(row::OperatingCapacity, first), Tab(104),
                     Dsn(row::OperatingCapacity, second)});
      }
    });
  }
  // Called at this point because its line belongs between the capacity and the dosage. It fills
  // only the right half.
  RegenerantRow();
  {
    const std::string chloride = labels_.Label(dealk_soft::FeedChloride),
                      dosage = labels_.Label(dealk_soft::RegenerantDosage);
    Step([&] {
      left(chloride, f.Chloride);
      pair(dosage, metric ? "g/l" : "lbs/ft3", 10, false);
    });
    const std::string nitrate = labels_.Label(dealk_soft::FeedNitrate),
                      amount = labels_.Label(dealk_soft::AmountAs100Chemical);
    Step([&] {
      left(nitrate, f.Nitrate);
      pair(amount, metric ? "kg" : "lbs", 11, false);
    });
    const std::string sulfate = labels_.Label(dealk_soft::FeedSulfate),
                      ratio = labels_.Label(dealk_soft::RegenerationRatio);
    Step([&] {
      left(sulfate, f.Sulfate);
      pair(ratio, "%", 12, false);
    });
  }
  IonicFormRow();
  {
    const std::string mineral = labels_.Label(dealk_soft::SumOfChlorideNitrateSulfateAndOtherAnions),
                      system = labels_.Label(dealk_soft::RegenerationSystem);
    Step([&] {
      // The four anions are added in their stored unit and only the sum goes through Feed. Stored
      // values of 1, 2, 1.5 and 0 are passed on as 4.5.
      const double sum = f.Nitrate + f.Chloride + f.Sulfate + f.OtherAnions;
      left(mineral, sum);
      p.Print({Tab(45), system, Tab(88), Dsn(row::RegenSystem, first)});
      // The window hides the second system wherever it has none to show, and beside a caustic
      // brine (a window of saved results is not arranged so).
      const bool causticBrine = (process == P::DealkalisationSba || process == P::OrganicScavenger) && CausticInBrine();
      // The second system needs both conditions: the window shows it, and there is no caustic in
      // the brine. The flag alone is not enough for saved results.
      if (results::ShownResults(env_.Book).SingleLine().SecondSystemShown && !causticBrine)
        p.PrintLine({Tab(104), Dsn(row::RegenSystem, second)});
    });
  }
}

void SingleStageReport::RegenerantRow() {
  ui::Printer& p = env_.Printer;
  const core::RegenInput& in = env_.State.RegenInput;
  const std::string regenerant = labels_.Label(dealk_soft::RegenerantAndItsConcentration);
  Step([&] {
    p.Print({Tab(45), regenerant, Tab(88)});
    // Any acid type other than HCl takes the sulfuric acid concentration; there is no third case.
    const double acid = env_.State.PlantConfig.AcidType == core::acid::Hcl ? in.HclConc : in.H2so4Conc;
    const std::string acidText = Dsn(row::Regenerant, first) + " " + Plain(acid) + "%";
    switch (Process()) {
      case P::DealkalisationWac:
      case P::SofteningWac: p.Print({acidText, Tab(104)}); break;
      case P::DealkalisationSoftening:
        p.PrintLine({acidText, Tab(104), Dsn(row::Regenerant, second) + " " + Plain(in.NaclConc) + "%"});
        break;
      // The second regenerant is a fixed text here and carries no concentration, unlike the
      // two-resin case above it.
      case P::BrackishSoftening: p.PrintLine({acidText, Tab(104), "Na2CO3"}); break;
      case P::BoronRemoval: {
        const std::string caustic = Dsn(row::Regenerant, second);
        // The concentration is added only when the cell reads exactly "NaOH". Any other text in
        // the cell is printed without a figure, because NaohConc would not belong to it.
        p.PrintLine({acidText, Tab(104), caustic + " " + (caustic == "NaOH" ? Plain(in.NaohConc) + "%" : "")});
        break;
      }
      default:
        // With caustic in the brine the line is put together from the two concentrations instead
        // of the grid cell. With 10 and 2 it reads NaCl 10% followed by + NaOH 2%. Without caustic
        // the cell names the regenerant and only the NaclConc figure is added.
        if (CausticInBrine()) {
          p.PrintLine({"NaCl " + Plain(in.NaclConc) + "%" + " " + " + NaOH " + Plain(in.NaohConc) + "%"});
        } else {
          p.PrintLine({Dsn(row::Regenerant, first) + " " + Plain(in.NaclConc) + "%"});
        }
        break;
    }
  });
}

// All four names are read before the choice is made, and one or two of them are printed. The row
// uses Print alone, so the line stays open until the first vessel row starts at Tab 6.
void SingleStageReport::IonicFormRow() {
  ui::Printer& p = env_.Printer;
  const std::string others = labels_.Label(dealk_soft::FeedOtherAnions), form = labels_.Label(dealk_soft::IonicForm);
  const std::array<std::string, 4> names = {labels_.Label(dealk_soft::FormOfTheWAC),
                                            labels_.Label(dealk_soft::FormOfTheSofteningSAC),
                                            labels_.Label(dealk_soft::FormOfTheSBANitrateAndScavengerResins),
                                            labels_.Label(dealk_soft::FormOfTheBoronSelectiveResin)};
  const int process = Process();
  Step([&] {
    p.Print({Tab(6), others, Tab(35), Feed(env_.State.FeedWater.OtherAnions), Tab(45), form, Tab(88)});
    // WAC processes with a single resin get here through the layout, not through their process
    // code. Only the two-resin process adds the SAC form in the second column.
    if (env_.State.PlantConfig.CationLayout == core::cation_layout::Wac || process == P::DealkalisationSoftening) {
      p.Print({names[0]});
      if (process == P::DealkalisationSoftening) p.Print({Tab(104), names[1]});
    } else if (process == P::Softening) {
      p.Print({names[1]});
    } else if (process == P::DealkalisationSba || process == P::NitrateRemoval || process == P::OrganicScavenger) {
      p.Print({names[2]});
    } else if (process == P::BoronRemoval) {
      p.Print({names[3]});
    }
  });
}

// ---- vessel data beside the rest of the feed water, the leakage and the closing bar

void SingleStageReport::VesselRows() {
  ui::Printer& p = env_.Printer;
  const core::FeedWater& f = env_.State.FeedWater;
  const bool metric = Metric();
  const bool layered = Layered();
  const int process = Process();
  const char* length = metric ? "mm" : "feet";
  const char* concentration = metric ? "mg/l" : "ppm";
  const char* degrees = metric ? "°C" : "°F";
  const double temperature = metric ? f.TempC : f.TempF;
  // Only an exact zero prints as blank, which keeps figures that were not given off the page. A
  // small value is still printed: 0.04 with the pattern "#0.0" appears as 0.0.
  auto nothingWhenZero = [&](double v, std::string_view pattern) { return v == 0 ? std::string() : Fmt(v, pattern); };
  // The right half: cell k of both vessel columns; a single value across both in the layered
  // case for the rows the window shows once.
  auto cells = [&](const std::string& label, const std::string& unit, int cell, bool single, bool hasUnit = true) {
    p.Print({Tab(45), label});
    if (hasUnit) p.Print({Tab(75), unit});
    if (single && layered) {
      p.Print({Tab(95), DsnVessel(cell, first)});
    } else {
      p.PrintLine({Tab(88), DsnVessel(cell, first), Tab(104), DsnVessel(cell, second)});
    }
  };
  auto left = [&](const std::string& label, const std::string& value) { p.Print({Tab(6), label, Tab(35), value}); };

  {
    const std::string alkP = labels_.Label(dealk_soft::FeedPAlkalinity),
                      diameter = labels_.Label(dealk_soft::VesselDiameter);
    Step([&] {
      left(alkP, Feed(f.PAlkalinity));
      cells(diameter, length, 0, true);
    });
    const std::string alkM = labels_.Label(dealk_soft::FeedMAlkalinity),
                      area = labels_.Label(dealk_soft::InternalVesselArea);
    Step([&] {
      left(alkM, Feed(f.MAlkalinity));
      cells(area, metric ? "m²" : "ft²", 1, true);
    });
    const std::string regenerated = labels_.Label(dealk_soft::ResinHeightRegenerated);
    Step([&] { cells(regenerated, length, 3, false); });
  }
  {
    const std::string anions = labels_.Label(dealk_soft::TotalAnionsWithSilicaAndCO2),
                      exhausted = labels_.Label(dealk_soft::ResinHeightExhausted);
    Step([&] {
      // Boron removal prints the caption without a total. Its figure in f.Silica is shown under
      // the boron caption further down, so the silica term below would not fit.
      if (process == P::BoronRemoval) {
        p.Print({Tab(6), anions, Tab(35)});
      } else {
        // Does not go through Feed, because silica and CO2 are held by weight and need their own
        // conversion: division by 60 and 44, then times 50 for ppm as CaCO3. With 5 total anions,
        // 12 silica and 8.8 CO2 the metric total is 5 + 0.2 + 0.2 = 5.4; in US units it is 85.615
        // + 10 + 10 = 105.615.
        const double total = metric ? f.TotalAnions + f.Silica / 60 + f.FreeCo2 / 44
                                    : f.TotalAnions * kUsFeedFactor + f.Silica / 60 * 50 + f.FreeCo2 / 44 * 50;
        left(anions, ByMagnitude(total));
      }
      cells(exhausted, length, 4, false);
    });
    const std::string inert = labels_.Label(dealk_soft::InertTopLayer);
    Step([&] { cells(inert, "", 5, false, false); });
  }
  {
    const std::string silica = labels_.Label(dealk_soft::FeedSilicaFollowedByItsUnit),
                      boron = labels_.Label(dealk_soft::FeedBoronOfBoronRemovalFollowedByItsUnit),
                      inertHeight = labels_.Label(dealk_soft::InertResinHeight);
    Step([&] {
      // One field serves two captions: f.Silica is printed as boron for boron removal and as
      // silica for the rest.
      const std::string label = (process == P::BoronRemoval ? boron : silica) + " " + concentration;
      left(label, nothingWhenZero(f.Silica, "#0.0"));
      cells(inertHeight, length, 6, false);
    });
    const std::string temp = labels_.Label(dealk_soft::FeedTemperatureFollowedByItsUnit),
                      inertVolume = labels_.Label(dealk_soft::InertResinVolume),
                      litres = labels_.Label(dealk_soft::MetricUnitOfTheInertResinVolume);
    Step([&] {
      left(temp + " " + degrees, Fmt(temperature, "##0"));
      cells(inertVolume, metric ? litres : "ft3", 7, false);
    });
    const std::string ph = labels_.Label(dealk_soft::FeedPH), cylinder = labels_.Label(dealk_soft::CylindricalHeight);
    Step([&] {
      left(ph, Fmt(f.Ph, "#0.0"));
      cells(cylinder, length, 8, true);
    });
    const std::string co2 = labels_.Label(dealk_soft::FeedFreeCarbonDioxideFollowedByItsUnit),
                      velocity = labels_.Label(dealk_soft::LinearVelocity);
    Step([&] {
      left(co2 + " " + concentration, nothingWhenZero(f.FreeCo2, "###0"));
      cells(velocity, metric ? "m/h" : "gpm/ft²", 9, true);
    });
    const std::string organics = labels_.Label(dealk_soft::FeedOrganicsFollowedByItsUnit),
                      pressure = labels_.Label(dealk_soft::PressureDropFollowedByTheFeedTemperature);
    Step([&] {
      left(organics + " " + concentration, nothingWhenZero(f.OrganicsPolar, "#,##0.0"));
      // The feed temperature as a bare number item: " 15 " between the label and its unit.
      p.Print({Tab(45), pressure, " ", temperature, degrees});
      p.Print({Tab(75), metric ? "kPa" : "psi"});
      // Follows the same column rule as cells() with a single value. It is written out because the
      // caption here carries the temperature and its unit as separate items.
      if (layered) {
        p.Print({Tab(95), DsnVessel(results::dsn_vessel::PressureDrop, first)});
      } else {
        p.PrintLine({Tab(88), DsnVessel(results::dsn_vessel::PressureDrop, first), Tab(104),
                     DsnVessel(results::dsn_vessel::PressureDrop, second)});
      }
    });
  }
  LeakageRow();
  Step([&] {
    p.SetFontSize(10);
    p.Print({Tab(5)});
    Blue();
    p.PrintLine({std::string(104, '_')});
    TextColour();
  });
}

void SingleStageReport::LeakageRow() {
  ui::Printer& p = env_.Printer;
  const bool metric = Metric();
  // The leakages as the calculation left them, or as saved with the results shown.
  const results::SavedOutletFigures saved = env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{};
  // A saved figure takes precedence over the working one. With 0.02 saved and 0.05 in the working
  // state the page shows 0.02, as the results on screen belong to the saved run.
  const double hardness = saved.HardnessLeak.value_or(env_.State.TreatedWaterSpec.HardnessLeak);
  // Sent for every process, so one without a leakage line of its own still gets this tab and
  // nothing after it.
  Step([&] { p.Print({Tab(45)}); });
  const std::array<std::string, 4> lines = {
      labels_.Label(dealk_soft::HardnessLeakageOfTheSofteners), labels_.Label(dealk_soft::NitrateLeakage),
      labels_.Label(dealk_soft::NoteOfSBADealkalisationOnTheLeakageRow), labels_.Label(dealk_soft::MeanBoronLeakage)};
  Step([&] {
    switch (Process()) {
      case P::Softening:
      case P::SofteningWac:
      case P::BrackishSoftening:
        p.PrintLine({lines[0], Tab(75), metric ? "meq/l" : "ppm CaCO3", Tab(88), ByMagnitude(hardness)});
        break;
      case P::DealkalisationSoftening:
        // The hardness leaves the SAC: its column.
        p.PrintLine({lines[0], Tab(75), metric ? "meq/l" : "ppm CaCO3", Tab(104), ByMagnitude(hardness)});
        break;
      case P::NitrateRemoval: {
        p.Print({lines[1], Tab(75), metric ? "mg/l" : "ppm", Tab(88)});
        // Looks for the leakage in order: the saved figure, then the callback, then 0 when neither
        // is there. The caption and unit are already on the page by now, so a failing callback
        // loses only the figure.
        const double leak = saved.NitrateLeak ? *saved.NitrateLeak : hooks_.NitrateLeak ? hooks_.NitrateLeak() : 0;
        p.PrintLine({Fmt(leak, core::ChooseFormatByMagnitude(env_.State.TreatedWaterSpec.AvgSilica))});
        break;
      }
      // Prints a note in place of a figure and does not end the line. The closing bar that follows
      // begins with its own tab.
      case P::DealkalisationSba: p.Print({lines[2]}); break;
      case P::BoronRemoval:
        // The mean boron leakage is taken from the OrganicLoad cell of the grid, the same cell
        // that OperatingRows prints as the load of the scavenger. Its meaning depends on the
        // process.
        p.PrintLine({lines[3], Tab(75), metric ? "mg/l" : "ppm", Tab(88), Dsn(row::OrganicLoad, first)});
        break;
      default: break;
    }
  });
}

}  // namespace plz::printing
