/*
 * Prints the design-basis page of a plant design row by row to env_.Printer, with a layout of its
 * own for the electro-plating processes. PrintDesignBasis first sets the silica floor, the
 * concentration factor and the quality requirements as members, because later blocks read them,
 * and then runs the blocks in page order. That order is binding: fonts and colours set in one
 * block carry on into the next, and the labels are read forward in the order of the page. A
 * statement wrapped in Step is skipped when it fails and the page goes on, while PrintPlatingData
 * has no such guard inside and stops at its first failure. The report title, page count and train
 * codes worked out on the way are left in env_.Job.
 */
#include "printing/DesignReport.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/CationsToTreat.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/inputs/FeedWaterInputs.h"
#include "core/inputs/PlatingInputs.h"
#include "core/inputs/PlatingLoadInputs.h"
#include "core/inputs/QualityInputs.h"
#include "core/inputs/ReferenceInputs.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "printing/TrainCodes.h"
#include "results/ShownResults.h"
#include "shell/FormNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

// A logo whose name starts with "LOGO00", in upper or lower case, is painted without a given size;
// other logos are fitted to 5.5 by 2.5. Position and size are in the printer's current scale mode,
// so the caller has to set that first, as TitleBlock does with centimetres. A name shorter than
// six characters is fine for substr and takes the fitted size.
void PaintReportLogo(ui::Printer& printer, const PrintSettings& settings, double left, double top) {
  if (core::UpperText(settings.Logo.substr(0, 6)) == "LOGO00") {
    printer.PaintPicture(settings.LogoPicture, left, top);
  } else {
    printer.PaintPicture(settings.LogoPicture, left, top, 5.5, 2.5);
  }
}

namespace {

using ui::Tab;
namespace P = core::process;
namespace head = labels::head;

}  // namespace

// ---- helpers

void DesignReport::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

bool DesignReport::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// Formats with the decimal separator held in the run state. Parse uses the same separator, so a
// text read with Parse and written with Fmt keeps its meaning whichever separator is set.
std::string DesignReport::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

std::string DesignReport::ByMagnitude(double value) const { return Fmt(value, core::ChooseFormatByMagnitude(value)); }

double DesignReport::Parse(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// Turns an entered text into a number and back, so that figures held as typed get the same
// magnitude-dependent number of decimals as calculated ones.
std::string DesignReport::TextByMagnitude(const std::string& text) const { return ByMagnitude(Parse(text)); }

// The mark printed after the project reference. Design types other than the three named here fall
// to the default and print "- NPDc".
std::string DesignReport::DesignKindMark() const {
  switch (env_.State.RunState.DesignType) {
    case core::design_type::NewPlant: return "- NPD";
    case core::design_type::Evaluation: return "- EPE";
    case core::design_type::Retrofit: return "- EPR";
    default: return "- NPDc";
  }
}

void DesignReport::Blue() { env_.Printer.SetForeColor(kBlue); }
void DesignReport::TextColour() { env_.Printer.SetForeColor(ui::sys::ButtonText); }

// Prints the blue line between sections as one step. The text colour is set back at the end,
// because the colour stays on the printer and the following rows would otherwise come out blue.
void DesignReport::SectionRule() {
  Step([&] {
    env_.Printer.Print({Tab(5)});
    Blue();
    env_.Printer.PrintLine({kRule104});
    TextColour();
  });
}

// Arial stands in both when no settings source is connected and when the settings name no font.
std::string DesignReport::ReportFont() const {
  std::string font = env_.Settings ? env_.Settings().Font : "";
  return font.empty() ? "Arial" : font;
}

// The references as the engineer sees them while their window is loaded; once a calculation has
// unloaded it, as the working snapshot of that calculation holds them. The window is not loaded
// for this.
ReferenceValues DesignReport::ReadReferences() const {
  const core::InputPage<core::ReferenceInputs>& page = env_.Entries.Reference;
  const core::ReferenceInputs in = page.WindowLoaded() ? page.Get() : page.Held();
  ReferenceValues r;
  // HeaderBlock picks these texts by index: 0 is who prepared the project, 1 to 3 the engineering
  // company, its address and the project references, 4 and 5 the plant user and location, 6 the
  // person addressed. A change in the order of the reference lines has to be followed there.
  for (int k = 0; k < core::reference_line::Count; ++k) r.Text[static_cast<std::size_t>(k)] = in.Line(k);
  r.Engineering = in.EngineeringAddressee == 1;
  r.PlantUser = in.PlantUserAddressee == 1;
  r.Courtesy = in.Courtesy;
  return r;
}

// The water's name as the last calculation took it; a project opened and not calculated again
// has it in the feed water's section of the working snapshot.
std::string DesignReport::WaterName() const {
  if (!env_.State.FeedWater.Name.empty()) return env_.State.FeedWater.Name;
  return core::TrimText(env_.Entries.FeedWater.Held().Origin);
}

// The requirements as the working snapshot of the last calculation holds them; without that
// section, as the window shows them while it is loaded. The window is not loaded for this.
QualityValues DesignReport::ReadQuality() const {
  QualityValues q;
  const core::QualityInputs r =
      env_.HeldOrShown(env_.Entries.Quality, core::Section::WaterQual).value_or(core::QualityInputs{});
  // QualityRows relies on this order: 0 average conductivity, 1 end-point conductivity, 2 average
  // silica, 3 end-point silica. Sodium is kept apart, with 0 for the average and 1 for the end
  // point.
  q.Requirement = {r.AvgConductivity, r.EndConductivity, r.AvgSilica, r.EndSilica};
  q.RequirementAltUnits = {r.AvgSodiumPpm, r.EndSodiumPpm};
  // The polishing texts are used by position further on: 3 is the number of polishing units, 7 the
  // conductivity and 8 the silica behind the polisher.
  for (std::size_t k = 0; k < q.PolishingData.size(); ++k) q.PolishingData[k] = r.*core::kQualityPolishing[k];
  return q;
}

// Gathers the plating page's figures from the held snapshot sections alone, so an open plating
// window is neither read nor changed.
PlatingValues DesignReport::ReadPlating() const {
  PlatingValues v;
  const core::PlatingInputs plating = env_.Entries.Plating.Held();
  // A negative entry mode is raised to 0, so it prints as the mode that lists loads by weight per
  // hour.
  v.EntryMode = std::max(0, plating.EntryMode);
  for (int i = 0; i < core::PlatingInputs::PlantDataCount; ++i) v.PlantData[i] = plating.PlantData(i);
  // The loads are stored from 1 here but counted from 0 in the inputs: Load(0) goes to
  // EquivalentLoad[1]. PrintPlatingData prints entries 1 to 3 as cations, weak anions and strong
  // anions.
  for (int i = 1; i <= core::PlatingInputs::LoadCount; ++i) v.EquivalentLoad[i] = plating.Load(i - 1);
  const core::PlatingLoadInputs load = env_.Entries.PlatingLoad.Held();
  for (const core::PlatingLoadItem& held : load.Items) {
    // At most 1000 items are taken; further ones are left out of the table without a message.
    if (v.Items.size() == 1000) break;
    std::array<std::string, 5> item;
    for (std::size_t c = 0; c < item.size(); ++c) item[c] = held.*core::kPlatingLoadColumns[c];
    v.Items.push_back(item);
  }
  return v;
}

// ---- the design-basis page

void DesignReport::PrintDesignBasis() {
  const core::DesignState& s = env_.State;
  // The smallest silica leakage that QualityRows will print. It is 0.005 for an unlocked program
  // or condensate polishing; otherwise it depends on the feed water: 0.02 with feed silica above
  // 0.05, and 0.01 at 0.05 or below.
  if (core::IsSet(s.RunState.Unlocked) || Process() == P::CondensatePolishing) {
    silicaLeakFloor_ = 0.005f;
  } else {
    silicaLeakFloor_ = s.FeedWater.Silica > 0.05 ? 0.02f : 0.01f;
  }
  // FeedWaterBlock multiplies the ion figures by this. Metric figures are printed as they are, in
  // meq/l; the others become ppm as CaCO3, so a stored 2 prints as 34.246 before rounding.
  concentrationFactor_ = Metric() ? 1 : 17.123;
  // Emptied for each page, since FeedWaterBlock fills it for DI polishing alone and QualityRows
  // prints it in its last row.
  keptTemperatureLabel_.clear();
  // Read once and kept, because PlantRows needs the number of polishing units and QualityRows the
  // requirements themselves.
  quality_ = ReadQuality();

  TitleBlock();
  HeaderBlock();
  if (core::IsPlating(Process())) {
    // The plating page ends at its first failure; the design basis ends with it.
    Step([&] { PrintPlatingData(); });
    return;
  }
  FeedWaterBlock();
  // Ultra-pure-water pages have no plant, quality or regenerant rows. They end with the closing
  // block and do not reach Footer, so the version, the coefficients and the page number are not
  // printed from here.
  if (core::IsUpw(Process())) {
    // The rows of the other processes are read past.
    labels_.ReadTo(head::FooterBeforeTheProgramVersion);
    ClosingBlock();
    return;
  }
  PlantRows();
  QualityRows();
  RegenerantRows();
  ClosingBlock();
  Footer();
}

void DesignReport::TitleBlock() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetPrintQuality(ui::kHighPrintQuality); });
  for (int i = 0, n = Metric() ? 3 : 2; i < n; ++i) Step([&] { p.PrintLine(); });
  // The logo's position and size are given in centimetres, so the scale is changed for it alone.
  // Setting it back to twips is a step of its own and still happens when painting the logo fails.
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  Step([&] { PaintReportLogo(p, env_.Settings(), 14.0, 0.1); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
  Step([&] { p.SetFontName(ReportFont()); });
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  // All eight texts are read whatever the process, which leaves the label reading at the same
  // place for the header block. The choice among them is made below by index.
  const std::array<std::string, 8> lines = {labels_.Label(head::PageTitleOfMostProcesses),
                                            labels_.Label(head::PageAndReportTitleElectroPlatingProcesses),
                                            labels_.Label(head::PageTitleDIWaterPolishing),
                                            labels_.Label(head::PageTitleUltraPureWaterWithBoronRemoval),
                                            labels_.Label(head::PageTitleUltraPureWaterFinalLoop),
                                            labels_.Label(head::ReportTitleOfMostProcesses),
                                            labels_.Label(head::ReportTitlePolishingAndUltraPureWater),
                                            labels_.Label(head::MainHeading20Points)};
  Step([&] { Blue(); });
  // Both are indexes into lines: title for the heading on this page, report for the title kept in
  // env_.Job. DI polishing, for instance, prints lines[2] here and keeps lines[6]; a process
  // without a case prints lines[0] and keeps lines[5].
  int title = 0;
  int report = 5;
  switch (Process()) {
    case P::DiPolishing: title = 2, report = 6; break;
    case P::PlatingRinse:
    case P::PlatingRinse2: title = 1, report = 1; break;
    case P::UpwFinalLoop: title = 4, report = 6; break;
    case P::UpwSilicaBoron: title = 3, report = 6; break;
    default: break;
  }
  Step([&] { p.PrintLine({lines[title]}); });
  env_.Job.ReportTitle = lines[report];
  // Tab(5) is printed at 10 points before the size goes up to 20, so the indent is made in the
  // small font and not in the heading's.
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
    p.Print({Tab(5)});
    p.SetFontSize(20);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.PrintLine({lines[7]}); });
  Step([&] {
    TextColour();
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  // One blank line for most processes, two for the plating ones and six for DI polishing, whose
  // page has fewer rows to fill it.
  int blank = 1;
  if (core::IsPlating(Process())) blank += 1;
  if (Process() == P::DiPolishing) blank += 5;
  for (int i = 0; i < blank; ++i) Step([&] { p.PrintLine(); });
}

// Works out the number announced in the header before the other pages exist, from the layouts and
// print settings alone. It has to be kept in step with the pages that are really printed.
std::int16_t DesignReport::PageCount() const {
  const core::PlantConfig& c = env_.State.PlantConfig;
  const int process = Process();
  const bool short2 = process == P::BoronRemoval || core::IsUpw(process);
  std::int16_t pages = 3;
  // The count starts at 3, or at 2 for boron removal, ultra-pure water, DI polishing and working
  // mixed beds. A separate-bed plant with a polishing stage, a design layout and a scavenger gives
  // 3 + 1 + 1 + 1 = 6.
  if (short2 || c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed ||
      process == P::DiPolishing)
    pages = 2;
  // Boron removal and ultra-pure water gain no page for polishing, layout or warnings, so they
  // come to 2, or 3 with a scavenger.
  if (!short2) {
    if (core::layout::HasStage(c.PolishLayout)) ++pages;
    const PrintSettings settings = env_.Settings();
    const int warnings = env_.WarningCount ? env_.WarningCount() : 0;
    // The layout and the warnings together add a single page, not one each. The warning setting
    // counts only when there is at least one warning.
    if (settings.DesignLayout || (settings.WarningReport && warnings > 0)) ++pages;
  }
  if (core::scavenger::IsPlaced(c.ScavengerPos)) ++pages;
  return pages;
}

void DesignReport::HeaderBlock() {
  ui::Printer& p = env_.Printer;
  const PrintSettings settings = env_.Settings();
  const bool upw = core::IsUpw(Process());
  // Prints a blue bold heading bar: a short run of underscores, the label, and a trailing run
  // whose length the caller chooses to suit the label. It leaves the printer at 10 points, upright
  // and in the text colour.
  auto heading = [&](const char* left, const LabelKey& key, int underscores) {
    Step([&] {
      p.Print({Tab(5)});
      Blue();
      p.SetFontBold(true);
      p.SetFontItalic(true);
      p.SetFontSize(12);
      p.Print({left});
    });
    // Labels are read outside the guarded steps throughout, so that a print statement that fails
    // and is skipped does not also skip a label and shift the reading for the rows after it.
    const std::string label = labels_.Label(key);
    Step([&] { p.PrintLine({label, std::string(underscores, '_')}); });
    Step([&] {
      TextColour();
      p.SetFontSize(10);
      p.PrintLine();
      p.SetFontBold(false);
      p.SetFontItalic(false);
    });
  };
  heading("______", head::HeadingBarOfTheHeaderBlock, 74);
  // The references as saved in the working snapshot; a reference window the engineer has
  // open keeps its unsaved edits.
  const ReferenceValues r = ReadReferences();
  const std::string l10 = labels_.Label(head::AddresseeCompany);
  Step([&] {
    p.Print({Tab(6), l10, Tab(33)});
    p.SetFontBold(true);
    // The engineering company wins when both addressees are marked. With neither marked, the place
    // after the label stays empty.
    if (r.Engineering) {
      p.Print({core::TrimText(r.Text[1])});
    } else if (r.PlantUser) {
      p.Print({core::TrimText(r.Text[4])});
    }
    p.SetFontBold(false);
  });
  const std::string l11 = labels_.Label(head::ThePersonTheDesignGoesTo);
  Step([&] {
    p.Print({Tab(70), l11, "   "});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Courtesy), " ", core::TrimText(r.Text[6])});
    p.SetFontBold(false);
  });
  const std::string l13 = labels_.Label(head::BeforeThePageCount);
  // Stored in the job before it is printed, so that later users of env_.Job see the same number as
  // this line.
  env_.Job.PageCount = PageCount();
  const std::string l14 = labels_.Label(head::AfterThePageCount);
  Step([&] { p.PrintLine({Tab(6), l13, "   ", static_cast<int>(env_.Job.PageCount), " ", l14}); });
  Step([&] {
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  const std::string l15 = labels_.Label(head::BeforeTheDesignersTelephoneNumber8Points);
  const std::string l16 = labels_.Label(head::BeforeTheDesignersEMailAddress);
  Step([&] {
    p.Print({Tab(6), l15, "   "});
    p.SetFontBold(true);
    // Positions 8 and 3 of the designer's reference lines are the telephone number and the e-mail
    // address that the two labels announce.
    p.Print({core::TrimText(settings.DesignerReference[8])});
    p.SetFontBold(false);
    p.Print({"        ", l16, "   "});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(settings.DesignerReference[3])});
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  if (core::IsPlating(Process())) Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.SetFontSize(10); });
  if (Process() == P::DiPolishing) {
    for (int i = 0; i < 3; ++i) Step([&] { p.PrintLine(); });
  }
  heading("_____", head::HeadingBarOfTheReferencesBlock, 64);
  const std::string l18 = labels_.Label(head::EngineeringCompanyAddressReferences);
  Step([&] {
    p.Print({Tab(6), l18, Tab(38)});
    p.SetFontBold(true);
    // The project references stand apart from the address they follow.
    const std::string references = core::TrimText(r.Text[3]);
    p.PrintLine({core::TrimText(r.Text[1]) + " - " + core::TrimText(r.Text[2]),
                 references.empty() ? std::string() : " - " + references});
    p.SetFontBold(false);
  });
  const std::string l19 = labels_.Label(head::PlantUserAndLocation);
  Step([&] {
    p.Print({Tab(6), l19, Tab(38)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Text[4]), " - ", core::TrimText(r.Text[5])});
    p.SetFontBold(false);
  });
  const std::string l20 = labels_.Label(head::TodaysDate);
  const std::string l21 = labels_.Label(head::WhoPreparedTheProject);
  Step([&] {
    // The connected date source goes first; without one, the local date of the system clock is
    // printed.
    const core::Date today = env_.Today ? env_.Today() : core::LocalDateTime(std::time(nullptr)).date;
    // A blank preparer in the project falls back to the first line of the designer's own
    // references from the print settings.
    const std::string preparedBy =
        core::TrimText(r.Text[0]).empty() ? settings.DesignerReference[0] : core::TrimText(r.Text[0]);
    p.PrintLine({Tab(6), l20, Tab(38), core::FormatDate(today), Tab(75), l21, "  ", preparedBy});
  });
  Step([&] {
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  const std::string l22 = labels_.Label(head::ProjectFileReferenceAndDesignKind8Points);
  // File and reference may have no source connected and then print as empty texts, so the design
  // kind mark still appears at the end of the row.
  Step([&] {
    p.PrintLine({Tab(6), l22, core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : ""), "  ", DesignKindMark()});
  });
  Step([&] {
    p.SetFontSize(10);
    p.SetFontItalic(false);
  });
  // DI polishing gets no rule here, because its feed water table is not printed and PlantRows
  // opens with a rule of its own.
  if (Process() != P::DiPolishing) {
    Step([&] {
      p.Print({Tab(5)});
      p.SetFontBold(true);
      Blue();
      p.PrintLine({kRule104});
      TextColour();
      // Bold and italic are left on deliberately: the next text printed is the heading of the feed
      // water or plating table, and those blocks switch both off right after it.
      p.SetFontItalic(true);
      p.PrintLine();
    });
  }
  (void)upw;
}

// Prints one of three things: a short silica, boron and temperature block for ultra-pure water
// with boron removal, nothing at all for DI polishing and the other ultra-pure-water processes, or
// the full analysis table for the rest.
void DesignReport::FeedWaterBlock() {
  ui::Printer& p = env_.Printer;
  const core::FeedWater& f = env_.State.FeedWater;
  const int process = Process();
  if (core::IsUpw(process)) {
    const std::string heading = labels_.Label(head::FeedTableHeadingUPWBlockHeading);
    const std::string silica = labels_.Label(head::FeedTableRow1OtherUPWSilica);
    const std::string boron = labels_.Label(head::UPWBlockBoronNotPrintedInTheTable);
    const std::string temperature = labels_.Label(head::FeedTableRow4OtherKeptForDIWaterPolishing);
    // The four labels above are read before this test, so the reading moves on even for a process
    // that prints none of them.
    if (process != P::UpwSilicaBoron) return;
    Step([&] { p.PrintLine({Tab(6), heading}); });
    Step([&] {
      p.SetFontItalic(false);
      p.SetFontBold(false);
      p.PrintLine();
    });
    Step([&] {
      // The figure under the boron label comes from the Chloride field, so for this process that
      // field has to carry the boron value. Both figures are printed in ppb without the
      // concentration factor.
      p.PrintLine({Tab(6), silica, Tab(32), ByMagnitude(f.Silica), Tab(38), "ppb (µg/l)", Tab(60), boron, Tab(75),
                   ByMagnitude(f.Chloride), Tab(83), "ppb (µg/l)"});
    });
    Step([&] { p.PrintLine({Tab(6), temperature, Tab(32), f.TempC, "°C", "   ", f.TempF, "°F"}); });
    return;
  }
  if (process == P::DiPolishing) {
    // Only the temperature's label is kept, for the quality rows; the table is read past.
    keptTemperatureLabel_ = labels_.Label(head::FeedTableRow4OtherKeptForDIWaterPolishing);
    // Moves the reading beyond the table's rows, so that PlantRows can go on with its own labels.
    labels_.ReadTo(head::FeedTableNoteAtTheEndOfTheTotals);
    return;
  }
  const double cf = concentrationFactor_;
  const bool metric = Metric();
  const char* mgl = metric ? "mg/l" : "ppm";
  // For ion figures only. Silica, carbon dioxide, organics and suspended matter are printed in
  // mg/l or ppm and must not go through this factor.
  auto conc = [&](double v) { return ByMagnitude(v * cf); };
  auto row = [&](const std::function<void()>& statement) { Step(statement); };
  const std::string s1 = labels_.Label(head::FeedTableHeadingUPWBlockHeading);
  row([&] { p.Print({Tab(6), s1, Tab(40), metric ? "meq/l" : "ppm as CaCO3"}); });
  const std::string s2 = labels_.Label(head::FeedTableWaterIdentification);
  row([&] {
    p.SetFontItalic(false);
    p.SetFontBold(false);
    p.Print({Tab(65)});
    p.SetFontBold(true);
    p.Print({s2, "  "});
    p.SetFontBold(false);
    p.PrintLine({WaterName()});
    p.PrintLine();
  });
  const std::string s3 = labels_.Label(head::FeedTableRow1Cations);
  const std::string s4 = labels_.Label(head::FeedTableRow1Anions);
  const std::string s5 = labels_.Label(head::FeedTableRow1OtherUPWSilica);
  row([&] {
    p.PrintLine({Tab(6), s3, Tab(32), conc(f.Calcium), Tab(44), s4, Tab(65), conc(f.Chloride), Tab(75), s5, Tab(100),
                 mgl, Tab(110), ByMagnitude(f.Silica)});
  });
  const std::string s7 = labels_.Label(head::FeedTableRow2Cations);
  const std::string s8 = labels_.Label(head::FeedTableRow2Anions);
  const std::string s9 = labels_.Label(head::FeedTableRow2Other);
  row([&] {
    p.PrintLine({Tab(6), s7, Tab(32), conc(f.Magnesium), Tab(44), s8, Tab(65), conc(f.Nitrate), Tab(75), s9, Tab(100),
                 mgl, Tab(110), ByMagnitude(f.FreeCo2)});
  });
  const std::string s10 = labels_.Label(head::FeedTableRow3Anions);
  const std::string s11 = labels_.Label(head::FeedTableRow3Other);
  row([&] { p.PrintLine({Tab(44), s10, Tab(65), conc(f.Sulfate), Tab(75), s11, Tab(110), Fmt(f.Ph, "#0.0")}); });
  const std::string s12 = labels_.Label(head::FeedTableRow4Cations);
  const std::string s13 = labels_.Label(head::FeedTableRow4Anions);
  const std::string s14 = labels_.Label(head::FeedTableRow4OtherKeptForDIWaterPolishing);
  row([&] {
    p.PrintLine({Tab(6), s12, Tab(32), conc(f.Sodium), Tab(44), s13, Tab(65), conc(f.OtherAnions), Tab(75), s14,
                 Tab(100), metric ? "°C" : "°F", Tab(110), Fmt(metric ? f.TempC : f.TempF, "##0")});
  });
  const std::string s15 = labels_.Label(head::FeedTableRow5Cations);
  const std::string s16 = labels_.Label(head::FeedTableRow5StrongAcidAnions);
  const std::string s17 = labels_.Label(head::FeedTableRow5OrganicsMetricUnits);
  row([&] {
    // The strong acid anions have no stored sum in use here; they are added up before conversion.
    // With 1.0 chloride, 0.2 nitrate, 0.7 sulfate and 0.1 others the row shows 2.0 in metric
    // units.
    const double strong = f.Chloride + f.Nitrate + f.Sulfate + f.OtherAnions;
    const double organics = (f.OrganicsPolar + f.OrganicsNonPolar) / env_.State.UnitSystem.Organics;
    // The label read for organics is worded for metric units, so the other unit system prints a
    // fixed text instead. The label is read in both cases.
    p.PrintLine({Tab(6), s15, Tab(32), conc(f.Potassium), Tab(44), s16, Tab(65), conc(strong), Tab(75),
                 metric ? s17 : std::string("Organics as TOC"), Tab(100), mgl, Tab(110), Fmt(organics, "#0.0")});
  });
  const std::string s18 = labels_.Label(head::FeedTableRow6ShareOfNonPolarOrganics);
  row([&] {
    p.Print({Tab(75), s18, Tab(100), "%", Tab(110)});
    // The share is printed only when both kinds of organics are present, which also keeps the
    // divisor above zero. With 1 non-polar and 3 polar it is 1 * 100 / 4 = 25; with just one kind
    // the place stays empty.
    if (f.OrganicsNonPolar > 0 && f.OrganicsPolar > 0) {
      p.Print({Fmt(f.OrganicsNonPolar * 100 / (f.OrganicsNonPolar + f.OrganicsPolar), "##0")});
    }
  });
  const std::string s19 = labels_.Label(head::FeedTableRow7Anions);
  const std::string s20 = labels_.Label(head::FeedTableRow7Other);
  row([&] {
    p.PrintLine(
        {Tab(44), s19, Tab(65), conc(f.PAlkalinity), Tab(75), s20, Tab(100), mgl, Tab(110), Fmt(f.Suspended, "#0.00")});
  });
  std::string s21 = labels_.Label(head::FeedTableRow8CationsAfterIt);
  // The mark tells that the stored sodium percentage counts the other cations in. Sodium 2,
  // potassium 0.5 and others 0.5 out of a total of 6 make 50, so " (+)" appears when SodiumPct is
  // exactly 50. The test for a zero total comes first, ahead of the division.
  if (f.OtherCations != 0 && f.TotalCations != 0 &&
      (f.Sodium + f.Potassium + f.OtherCations) * 100 / f.TotalCations == f.SodiumPct) {
    s21 += " (+)";
  }
  const std::string s22 = labels_.Label(head::FeedTableRow8Anions);
  const std::string s23 = labels_.Label(head::FeedTableRow8ResidualCarbonDioxide);
  row([&] {
    p.Print({Tab(6), s21, Tab(32), conc(f.OtherCations), Tab(44), s22, Tab(65), conc(f.MAlkalinity), Tab(75), s23,
             Tab(100), mgl});
    // Residual carbon dioxide has a meaning only behind a degasifier, so the value is left out
    // when the plant has none.
    if (env_.State.PlantInput.DegasifierPos != core::degasifier::None)
      p.PrintLine({Tab(110), ByMagnitude(env_.State.PlantInput.ResidualCo2)});
  });
  const std::string s24 = labels_.Label(head::FeedTableTotalsRow);
  const std::string s25 = labels_.Label(head::FeedTableTotalsRowWithSilicaAndCO2);
  const std::string s26 = labels_.Label(head::FeedTableNoteAtTheEndOfTheTotals);
  row([&] {
    // Silica and carbon dioxide are held by weight, so they are divided by 60 and 44 to join the
    // anions in meq/l, and multiplied by 50 for ppm as CaCO3. With total anions 3, silica 12 and
    // carbon dioxide 8.8, metric gives 3 + 0.2 + 0.2 = 3.4; otherwise it is 51.369 + 10 + 10 =
    // 71.369.
    const double anions = metric ? f.TotalAnions + f.Silica / 60 + f.FreeCo2 / 44
                                 : f.TotalAnions * cf + f.Silica / 60 * 50 + f.FreeCo2 / 44 * 50;
    auto bold = [&](const std::string& text) {
      p.SetFontBold(true);
      p.Print({text});
      p.SetFontBold(false);
    };
    p.Print({Tab(6)});
    bold(s24);
    p.Print({Tab(32)});
    bold(conc(f.TotalCations));
    p.Print({Tab(44)});
    bold(s25);
    p.Print({Tab(65)});
    bold(ByMagnitude(anions));
    p.Print({Tab(73)});
    p.SetFontSize(8);
    p.SetFontItalic(true);
    p.PrintLine({s26});
  });
  // The note at the end of the totals row was printed small and italic; size and style are put
  // back here for the plant rows.
  Step([&] {
    p.SetFontSize(10);
    p.SetFontItalic(false);
    p.PrintLine();
  });
}

// Builds the text of the treatment train, such as "[WAC]-[Deg]-[SAC]-" followed by the anion code.
// As a side effect it refreshes the train codes in env_.Job, except for a working mixed bed, where
// the passed label is used and the codes are left alone.
std::string DesignReport::TrainText(const std::string& mixedBed) {
  const core::PlantConfig& c = env_.State.PlantConfig;
  PrintJob& job = env_.Job;
  std::string text;
  if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
    text = mixedBed;
  } else {
    BuildTrainCodes(job, c.CationLayout, c.AnionLayout, c.PolishLayout, c.ScavengerPos);
    const std::string& C = job.CationTrainCode;
    const std::string& A = job.AnionTrainCode;
    switch (env_.State.PlantInput.DegasifierPos) {
      // The degasifier stands inside the cation part here, so the cation code cannot be used whole
      // and the columns are written out. A scavenger behind the WAC has to be named by hand for
      // the same reason.
      case core::degasifier::BeforeSac:
        text =
            (c.ScavengerPos == core::scavenger::BehindWac ? "[WAC]-[Deg]-[Scavenger]-[SAC]-" : "[WAC]-[Deg]-[SAC]-") +
            A;
        break;
      case core::degasifier::BeforeWba: text = C + "-[Deg]-" + A; break;
      case core::degasifier::BeforeSba:
        // Here the degasifier splits the anion part. A layout with both anion columns gives the
        // cation code followed by "-[WBA]-[Deg]-[SBA]"; a layout with the SBA alone leaves "[WBA]"
        // out.
        text = C;
        if (c.AnionLayout != core::anion_layout::Sba) text += "-[WBA]";
        text += "-[Deg]-";
        if (core::layout::HasStrongColumn(c.AnionLayout)) text += "[SBA]";
        break;
      default: text = C + "-" + A; break;
    }
  }
  // Added last, so that it precedes the train for separate beds and working mixed beds alike.
  if (c.ScavengerPos == core::scavenger::InFront) text = "[Scavenger]-" + text;
  return text;
}

// Prints flow, run time, lines, train and polishing. DI polishing has no main train, so it keeps
// just the flow and polishing rows.
void DesignReport::PlantRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool metric = Metric();
  const bool di = Process() == P::DiPolishing;
  const char* flowPattern = metric ? "#,##0.0" : "#,##0";
  SectionRule();
  Step([&] { p.PrintLine(); });
  const std::string l49 = labels_.Label(head::FlowRow);
  Step([&] {
    p.Print({Tab(6), l49, Tab(50)});
    std::string value;
    // The source of the flow depends on the design type. A new plant prints its planned net flow,
    // or the polisher's service flow for DI polishing; a design for an existing plant takes the
    // flow from the design results or, with a working mixed bed, from the stores.
    if (s.RunState.DesignType == core::design_type::NewPlant) {
      double flow = di ? env_.Records.PolishDesign.ServiceFlow : s.PlantInput.NetFlow;
      // Saved results bring back the polisher's shown flow, not the design record.
      if (di && env_.SavedResultsShown && env_.SavedResultsShown()) {
        // The shown result is a text, so it is parsed to a number and then formatted like the
        // flows from the other sources.
        flow = Parse(results::ShownResults(env_.Book).PolishResults()(results::polish_row::FlowRate,
                                                                      results::polish_col::MixedBed));
      }
      value = Fmt(flow, flowPattern);
    } else if (c.AnionLayout == core::anion_layout::Wba ||
               (c.CationLayout != core::layout::WorkingMixedBed && c.AnionLayout != core::layout::WorkingMixedBed)) {
      // The smaller of the two net flows, the SAC flow on a tie.
      const results::DesignSheet& design = results::ShownResults(env_.Book).Design();
      const std::string sac = design(results::design_row::NetFlow, results::column::Sac);
      const std::string other =
          design(results::design_row::NetFlow,
                 c.AnionLayout == core::anion_layout::Wba ? results::column::Wba : results::column::Sba);
      // With a SAC flow of 40 and an anion flow of 38 the row prints 38. Formatted texts are
      // compared as numbers through Parse, since a text comparison would put "100" before "38".
      // For DI polishing the value stays empty.
      if (!di) value = Fmt(Parse(Parse(other) >= Parse(sac) ? sac : other), flowPattern);
    } else {
      value = Fmt(env_.Stores.ReadRegenValue(core::StoRegVa::SacNetFlowExisting), flowPattern);
    }
    p.PrintLine({value, Tab(57), metric ? "m3/h" : "gpm"});
  });
  if (!di) {
    const std::string l50 = labels_.Label(head::RunTimeRow);
    // With saved results on show the run time must come from them too, or the row would mix a
    // saved design with the current input.
    const double runTime =
        env_.SavedResultsShown && env_.SavedResultsShown() ? s.SavedResult.RunTime : s.PlantInput.RunTime;
    const std::string l51 = labels_.Label(head::RunTimeUnit);
    Step([&] { p.PrintLine({Tab(6), l50, Tab(50), Fmt(runTime, "#,##0.0"), Tab(57), l51}); });
    const std::string l52 = labels_.Label(head::LinesRow);
    Step([&] { p.PrintLine({Tab(6), l52, Tab(50), Fmt(s.PlantInput.Lines, "#0")}); });
    const std::string l53 = labels_.Label(head::TrainRow);
    const std::string mixedBed = labels_.Label(head::TrainLineOfAMixedBedDesign);
    Step([&] { p.PrintLine({Tab(6), l53, Tab(50), TrainText(mixedBed)}); });
  }
  const std::string l55 = labels_.Label(head::PolishingRow);
  Step([&] { p.Print({Tab(6), l55, Tab(50)}); });
  const std::string l56 = labels_.Label(head::PolishingRowWithoutAPolishingStage);
  // DI polishing counts as polishing even when no polishing layout is set, since the polisher is
  // the plant itself.
  const bool polishing = c.PolishLayout != core::polish_layout::None || di;
  if (polishing) {
    // The codes are built again here because TrainText may not have done so: it is not called for
    // DI polishing and returns without building them for a working mixed bed.
    BuildTrainCodes(env_.Job, c.CationLayout, c.AnionLayout, c.PolishLayout, c.ScavengerPos);
    Step([&] { p.Print({env_.Job.PolishTrainCode}); });
  } else {
    Step([&] { p.Print({l56}); });
  }
  const std::string l58 = labels_.Label(head::NumberOfPolishingUnits);
  // The number of units only where a polishing stage is.
  Step([&] {
    if (polishing) {
      p.PrintLine({Tab(68), l58 + "  ", Fmt(Parse(quality_.PolishingData[3]), "#0")});
    } else {
      p.PrintLine();
    }
  });
  Step([&] { p.PrintLine(); });
}

// Prints required, estimated and polisher figures side by side. Three switches shape the table:
// Pset adds estimates beside the requirements, Q shows predicted values in place of the
// requirements, and P9 reduces the table to one required column at 50 plus the polisher column at
// 92.
void DesignReport::QualityRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const QualityValues& q = quality_;
  const bool P9 = Process() == P::DiPolishing;
  const bool N9 = !P9;
  // The print option of this job: a design with a mixed-bed layout prints no estimate, the
  // stored option stays as the engineer set it.
  const bool Pset = env_.Stores.ReadWarnFlag(core::StoWarn::PrintOutletQuality) == 1 &&
                    c.CationLayout != core::layout::WorkingMixedBed && c.AnionLayout != core::layout::WorkingMixedBed;
  const bool Q = env_.Stores.ReadWarnFlag(core::StoWarn::PredictQuality) == 1;
  const bool E = Pset || Q;
  const bool polishing = core::layout::HasStage(c.PolishLayout) || P9;
  SectionRule();
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  const std::string l59 = labels_.Label(head::QualityHeadingWithEstimatesOrPrediction);
  const std::string l60 = labels_.Label(head::QualityHeadingRequirementsOnly);
  const std::string l61 = labels_.Label(head::QualityColumnsHeadingLine1Column50);
  const std::string l62 = labels_.Label(head::QualityColumnsHeadingLine1Column80);
  Step([&] { p.Print({Tab(6), E ? l59 : l60, Tab(50), l61, Tab(80), l62}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  const std::string l63 = labels_.Label(head::QualityColumnsHeadingLine2Column47);
  const std::string l64 = labels_.Label(head::QualityColumnsHeadingLine2Column72);
  Step([&] {
    p.Print({Tab(P9 ? 50 : 47), l63});
    if (N9) p.Print({Tab(72), l64});
  });
  // Read whether or not the third heading line is printed, so that the row labels after them are
  // found in the same place in either case.
  const std::array<std::string, 4> l65 = {
      labels_.Label(head::HeadingLine3RequiredAverage), labels_.Label(head::HeadingLine3EstimatedAverage),
      labels_.Label(head::HeadingLine3RequiredEndPoint), labels_.Label(head::HeadingLine3EstimatedEndPoint)};
  // Without the estimated columns the required ones move 8 to the right, from 40 and 66 to 48 and
  // 74. With both kinds printed the shift is 0, which matches the heading line printed below.
  int shift = 8;
  if (Pset && N9) {
    shift = 0;
    Step([&] { p.PrintLine({Tab(37), l65[0], Tab(51), l65[1], Tab(63), l65[2], Tab(76), l65[3]}); });
  }
  // Has to run before the rows, which take their estimates from env_.Job. An estimate without a
  // value leaves its column blank through opt.
  EstimateOutletQuality();
  const PrintJob& job = env_.Job;
  auto opt = [](const std::optional<double>& v, const std::function<std::string(double)>& fmt) {
    return v ? fmt(*v) : std::string();
  };
  const int required = P9 ? 50 : 40 + shift;
  const char* mgl = Metric() ? "mg/l" : "ppm";
  // Conductivity.
  const std::string l69 = labels_.Label(head::QualityRowConductivity);
  Step([&] {
    p.Print({Tab(6), l69});
    // Predicted values replace the requirements, so the required columns stay empty then. DI
    // polishing has no predicted columns and keeps its requirement in any case.
    if (!(Q && N9)) p.Print({Tab(required), TextByMagnitude(q.Requirement[0])});
    if (N9) {
      if (E) {
        // No estimate below 0.25 is shown: 0.1 is printed as 0.25. The number pattern is still
        // chosen from the estimate itself, not from the raised value.
        p.Print({Tab(52), opt(job.EstimatedConductivity,
                              [&](double v) { return Fmt(v < 0.25 ? 0.25 : v, core::ChooseFormatByMagnitude(v)); })});
      }
      if (!Q) p.Print({Tab(66 + shift), TextByMagnitude(q.Requirement[1])});
      if (E) {
        const results::SavedOutletFigures saved = env_.SavedOutlet ? env_.SavedOutlet() : results::SavedOutletFigures{};
        // A saved end point takes precedence over the treated water specification. From 10 upwards
        // it is printed without decimals, so 12.4 appears as 12, while 4.2 keeps its decimal.
        const double end = saved.EndConductivity.value_or(s.TreatedWaterSpec.EndConductivity);
        p.Print({Tab(77), Fmt(end, end >= 10 ? "##0" : "##0.0")});
      }
    }
    if (polishing) p.Print({Tab(92), TextByMagnitude(q.PolishingData[7])});
    p.PrintLine({Tab(100), "MicroSiemens/cm"});
  });
  // Sodium.
  const std::string l70 = labels_.Label(head::QualityRowSodium);
  Step([&] {
    // The sodium estimates are held in thousandths of the printed unit: 250 prints as 0.25. The
    // required values are already in that unit and are not divided.
    auto perMille = [&](double v) { return ByMagnitude(v / 1000); };
    p.Print({Tab(6), l70});
    if (!(Q && N9)) p.Print({Tab(required), TextByMagnitude(q.RequirementAltUnits[0])});
    if (N9) {
      if (E) p.Print({Tab(52), opt(job.EstimatedSodium, perMille)});
      if (!Q) p.Print({Tab(66 + shift), TextByMagnitude(q.RequirementAltUnits[1])});
      if (E) p.Print({Tab(77), opt(job.EstimatedSodiumEnd, perMille)});
    }
    if (polishing) p.Print({Tab(92), opt(job.EstimatedPolishSodium, perMille)});
    p.PrintLine({Tab(100), mgl});
  });
  // Silica.
  const std::string l71 = labels_.Label(head::QualityRowSilica);
  Step([&] {
    p.Print({Tab(6), l71});
    if (!(Q && N9)) p.Print({Tab(required), TextByMagnitude(q.Requirement[2])});
    if (N9) {
      if (E) {
        // The saved leakage goes first, then the one from the SBA calculation when that source is
        // connected; with neither the column stays blank.
        std::optional<double> leak = env_.SavedOutlet ? env_.SavedOutlet().SilicaLeak : std::nullopt;
        if (!leak && env_.SbaSilicaLeak) leak = env_.SbaSilicaLeak();
        // Raised to the floor set in PrintDesignBasis: with feed silica of 10 the floor is 0.02,
        // so a leakage of 0.004 prints as 0.020.
        if (leak) p.Print({Tab(52), Fmt(*leak < silicaLeakFloor_ ? silicaLeakFloor_ : *leak, "#0.000")});
      }
      // With feed silica of 0.05 or less, neither the required nor the estimated end point is
      // printed; the averages still are.
      if (s.FeedWater.Silica > 0.05) {
        if (!Q) p.Print({Tab(66 + shift), TextByMagnitude(q.Requirement[3])});
        // A predicted end point comes from the saved results when these are shown.
        const std::optional<double> end = env_.SavedOutlet ? env_.SavedOutlet().EndSilica : std::nullopt;
        if (E) p.Print({Tab(77), ByMagnitude(end.value_or(s.TreatedWaterSpec.EndSilica))});
      }
    }
    if (polishing) p.Print({Tab(92), TextByMagnitude(q.PolishingData[8])});
    p.PrintLine({Tab(100), mgl});
  });
  if (Pset || P9) {
    const std::string l72 = labels_.Label(head::QualityRowPH);
    Step([&] {
      p.Print({Tab(6), l72});
      if (N9) {
        p.Print({Tab(52), opt(job.EstimatedPh, [&](double v) { return Fmt(v, "#0.0"); })});
        // A layout with the weak base column alone prints no end-point pH.
        if (c.AnionLayout != core::anion_layout::Wba)
          p.Print({Tab(77), opt(job.EstimatedPhEnd, [&](double v) { return Fmt(v, "#0.0"); })});
      }
      // The polisher's pH is a fixed 7.0 and not a calculated value. It appears for the two
      // polishing layouts that exchange both cations and anions.
      if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba)
        p.PrintLine({Tab(92), Fmt(7, "#0.0")});
    });
    // Both wordings are read and one is chosen afterwards, so the label reading does not depend on
    // the unit system.
    std::string label = labels_.Label(head::QualityRowOrganicsMetricUnits);
    const std::string l74 = labels_.Label(head::QualityRowOrganicsUSUnits);
    if (!Metric()) label = l74;
    Step([&] {
      const float divisor = s.UnitSystem.Organics;
      // A value of exactly 1.0 before the division is printed as an upper limit: with a divisor of
      // 2 it gives "<0.50". Other values carry no mark.
      auto organics = [&](double v) { return (v == 1.0 ? "<" : "") + Fmt(v / divisor, "#0.00"); };
      p.Print({Tab(6), label, Tab(P9 ? 50 : 52)});
      // For RO permeate the row shows its label and unit but no figures.
      if (Process() != P::RoPermeate) {
        if (P9) {
          p.Print({Fmt(s.FeedWater.OrganicsPolar / divisor, "#0.00")});
        } else if (c.AnionLayout == core::anion_layout::Wba) {
          p.Print({opt(job.EstimatedWbaOrganics, organics)});
        } else {
          p.Print({opt(job.EstimatedSbaOrganics, organics)});
        }
        if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba) {
          p.Print({Tab(92), opt(job.EstimatedPolishOrganics, organics)});
        }
      }
      p.PrintLine({Tab(100), mgl});
    });
    // Uses the label FeedWaterBlock kept when it passed over the table, so that block has to run
    // before this one.
    if (P9) {
      Step([&] {
        p.PrintLine({Tab(6), core::TrimText(keptTemperatureLabel_), Tab(50),
                     Metric() ? s.FeedWater.TempC : s.FeedWater.TempF, " ", Metric() ? "°C" : "°F"});
      });
    }
  }
  SectionRule();
  Step([&] { p.PrintLine(); });
}

// Prints acid and caustic with their concentrations and the neutralisation row. Ready-to-use
// resins are not regenerated on site, so for them a single text replaces all of it.
void DesignReport::RegenerantRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const auto seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  const std::string l75 = labels_.Label(head::RegenerantRow);
  const std::string l76 = labels_.Label(head::RegenerantRowOfReadyToUseResins);
  Step([&] { p.Print({Tab(6), l75}); });
  if (core::IsSet(s.PlantConfig.ReadyToUse)) {
    Step([&] { p.PrintLine({"     ", l76}); });
  } else {
    Step([&] {
      const bool hcl = s.PlantConfig.AcidType == core::acid::Hcl;
      p.PrintLine({Tab(48), hcl ? "HCl" : "H2SO4", "   ",
                   core::DoubleText(hcl ? s.RegenInput.HclConc : s.RegenInput.H2so4Conc, seps) + "%", "          ",
                   "NaOH", "   ", core::DoubleText(s.RegenInput.NaohConc, seps) + "%"});
    });
    const std::string l77 = labels_.Label(head::NeutralisationRow);
    const std::string l78 = labels_.Label(head::NeutralisationRequired);
    const std::string l79 = labels_.Label(head::NeutralisationNotRequired);
    // The stored choice is 0 for required; other values print the "not required" wording.
    Step([&] { p.PrintLine({Tab(6), l77, "   ", s.RegenInput.Neutralisation != 0 ? l79 : l78}); });
  }
  Step([&] { p.SetFontSize(10); });
  if (Process() == P::DiPolishing) {
    for (int i = 0; i < 5; ++i) Step([&] { p.PrintLine(); });
  }
}

// Prints the disclaimer small and italic, and leaves the style so for the footer. Before returning
// it brings the label reading up to the footer, past rows that were not printed.
void DesignReport::ClosingBlock() {
  ui::Printer& p = env_.Printer;
  SectionRule();
  Step([&] {
    p.SetFontSize(8);
    p.Print({Tab(6)});
    p.SetFontItalic(true);
  });
  const PrintSettings settings = env_.Settings();
  for (int i = 0; i < 4; ++i) {
    Step([&] {
      // The indent of the first line was already printed together with the font change above, so
      // only lines two to four bring their own.
      if (i > 0) p.Print({Tab(6)});
      p.PrintLine({settings.Disclaimer[i]});
    });
  }
  labels_.ReadTo(head::FooterBeforeTheProgramVersion);
  Step([&] { p.PrintLine(); });
}

// Prints the program version, four safety coefficients and the page number. The coefficients carry
// no labels, so their order, WAC, SAC, WBA, SBA, is the reader's only guide and must not change.
void DesignReport::Footer() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  namespace R = core::StoRegVa;
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(7);
  });
  const std::string l85 = labels_.Label(head::FooterBeforeTheProgramVersion);
  Step([&] { p.Print({l85, " ", env_.State.RunState.Version, "   "}); });
  const bool workingMb = c.CationRegenSys == core::regen::WorkingMixedBed;
  // A working mixed bed takes its SAC and SBA coefficients from the polishing records; the WAC and
  // WBA ones come from the same records in either case.
  const std::int16_t records[] = {
      R::WacSafetyCoefficientCopy, workingMb ? R::PolishSacSafetyCoefficient : R::SacSafetyCoefficientCopy,
      R::WbaSafetyCoefficientCopy, workingMb ? R::PolishSbaSafetyCoefficient : R::SbaSafetyCoefficientCopy};
  for (int i = 0; i < 4; ++i) {
    Step([&] {
      p.Print({Fmt(env_.Stores.ReadRegenValue(records[i]), "0.00")});
      if (i < 3) p.Print({"      "});
    });
  }
  // Ends the italic that has been on since the closing block and returns to 10 points for the page
  // number at the right edge.
  Step([&] {
    p.SetFontItalic(false);
    p.Print({Tab(145)});
    p.SetFontSize(10);
  });
  const std::string l87 = labels_.Label(head::FooterWordBeforeThePageNumber);
  Step([&] { p.PrintLine({l87, p.Page()}); });
}

// ---- the electro-plating page

void DesignReport::UnloadHiddenWindow(const char* name) {
  ui::Form* form = env_.Ui.FindForm(name);
  // Leaves the window alone unless it exists, is loaded and is hidden. A visible one may hold the
  // engineer's unsaved edits.
  if (form == nullptr || !form->Loaded() || form->Visible()) return;
  // Has to exist before Unload and last until it returns, so that the run state marks the
  // unloading as the program's own and not the user's.
  const core::ProgramUnloadGuard unloading(env_.State.RunState);
  form->Unload();
}

// Prints the whole plating page after the common header. PrintDesignBasis calls it inside a single
// Step, so a failure here drops the rest of the page and returns there; rows already printed stay.
void DesignReport::PrintPlatingData() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const bool metric = Metric();
  const char* flowUnit = metric ? "m3/h" : "gpm";
  namespace pk = labels::plating;
  // Unguarded reads: the page ends at the first that fails.
  LabelReader unguarded = labels_.Unguarded();
  // The plating labels have a place of their own, so the reading jumps to their marker first. No
  // design-basis label is read after this page, so the moved position disturbs nothing there.
  env_.File.Seek(env_.Job.LineBuffer, pk::kMarker);
  // The inputs of the last calculation from the working snapshot; a plating window the
  // engineer has open is left as it is.
  const PlatingValues v = ReadPlating();
  const std::string l1 = unguarded.Label(pk::Heading);
  const std::string l2 = unguarded.Label(pk::HeadingForTheSecondCase);
  const std::string l3 = unguarded.Label(pk::HeadingForTheFirstCase);
  p.PrintLine({Tab(5), l1, "     ", Process() == P::PlatingRinse2 ? l2 : l3});
  p.SetFontItalic(false);
  p.SetFontBold(false);
  p.PrintLine();
  // The entry mode decides the table: 0 lists the items by weight per hour, 2 gives totals without
  // items, and other modes list items as concentrations.
  const bool species = v.EntryMode == 0;
  const bool direct = v.EntryMode == 2;
  p.Print({Tab(10)});
  p.SetFontBold(true);
  p.Print({unguarded.Label(pk::LoadTableItemColumnBold)});
  p.SetFontBold(false);
  if (species) {
    p.Print({Tab(35), metric ? "g/h" : "lbs/h"});
  } else {
    p.Print({Tab(32), metric ? "* meq/l" : "* ppm CaCO3"});
  }
  const std::string l5 = unguarded.Label(pk::LoadTableCationColumn);
  const std::string l6 = unguarded.Label(pk::LoadTableWeakAnionColumn);
  const std::string l7 = unguarded.Label(pk::LoadTableStrongAnionColumn);
  p.PrintLine({Tab(50), l5, Tab(65), l6, Tab(85), l7, "        ", species ? "(* eq/h)" : "  "});
  // Loads entered directly have no items behind them, so only the totals row follows the heading.
  if (!direct) {
    const int count = static_cast<int>(v.Items.size());
    for (int i = 0; i < count; ++i) {
      const auto& item = v.Items[i];
      p.PrintLine({Tab(10), item[0], Tab(35), item[1], Tab(50), item[2], Tab(65), item[3], Tab(85), item[4]});
    }
  }
  p.Print({Tab(10)});
  p.SetFontBold(true);
  p.Print({unguarded.Label(pk::LoadTableTotalsBold)});
  p.SetFontBold(false);
  p.Print({Tab(50), TextByMagnitude(v.EquivalentLoad[1]), Tab(65), TextByMagnitude(v.EquivalentLoad[2]), Tab(85),
           TextByMagnitude(v.EquivalentLoad[3])});
  const std::string l9 = unguarded.Label(pk::WasteWaterFlowRow);
  // The two water flows are printed as entered, without parsing or rounding: position 0 of the
  // plant data is the waste water, position 3 the make-up water.
  p.PrintLine({Tab(6), l9, "  ", v.PlantData[0], "  ", flowUnit});
  const std::string l10 = unguarded.Label(pk::MakeUpWaterFlowRow);
  const std::string l11 = unguarded.Label(pk::AfterTheMakeUpFlow);
  // The plating window keeps the cations it works out apart from the feed analysis, which a
  // plating design never fills.
  const double cations = metric ? core::CationsToTreat(s) : core::CationsToTreat(s) * 17.12;
  // The cations are converted with this page's own factor of 17.12, not with concentrationFactor_.
  // In the non-metric system 3 becomes 51.36 and prints as 51.4.
  p.Print({Tab(6), l10, "  ", v.PlantData[3], "  ", flowUnit, "        ", l11, "  ",
           Fmt(cations, metric ? "#0.00" : "#,##0.0"), "  ", metric ? "meq/l" : "ppm as CaCO3"});
  // Its last value printed, the plating window goes, unless the engineer has it open.
  UnloadHiddenWindow(shell::form::Frm_Eplating);
  p.PrintLine();
  // The unguarded counterpart of SectionRule, with the blank line included. Using SectionRule here
  // would skip a failure that is meant to end the page.
  auto rule = [&] {
    p.Print({Tab(5)});
    Blue();
    p.PrintLine({kRule104});
    TextColour();
    p.PrintLine();
  };
  rule();
  p.PrintLine({Tab(6), unguarded.Label(pk::FlowRow), Tab(50), Fmt(s.PlantInput.NetFlow, metric ? "###0.0" : "#,##0"),
               Tab(57), flowUnit});
  p.PrintLine();
  const std::string l13 = unguarded.Label(pk::RunTimeRow);
  const std::string l14 = unguarded.Label(pk::RunTimeUnit);
  p.PrintLine({Tab(6), l13, Tab(50), Fmt(s.PlantInput.RunTime, "#,##0.0"), Tab(57), l14});
  p.PrintLine();
  p.PrintLine({Tab(6), unguarded.Label(pk::LinesRow), Tab(50), Fmt(s.PlantInput.Lines, "#0")});
  p.PrintLine();
  const core::PlantConfig& c = s.PlantConfig;
  const std::string l16 = unguarded.Label(pk::TrainRow);
  // Fills the codes in env_.Job that C and A refer to below, so it has to come before the train
  // text is put together.
  BuildTrainCodes(env_.Job, c.CationLayout, c.AnionLayout, c.PolishLayout, c.ScavengerPos);
  std::string train;
  const std::string& C = env_.Job.CationTrainCode;
  const std::string& A = env_.Job.AnionTrainCode;
  // The same degasifier cases as in TrainText, but with this page's wider spacing and "Deg"
  // without brackets. A new degasifier position has to be added in both places.
  switch (s.PlantInput.DegasifierPos) {
    case core::degasifier::BeforeSac: train = "[WAC] - Deg - [SAC] - " + A; break;
    case core::degasifier::BeforeWba: train = C + " - Deg - " + A; break;
    case core::degasifier::BeforeSba:
      train = C;
      if (c.AnionLayout != core::anion_layout::Sba) train += " - [WBA]";
      train += " - Deg - ";
      if (core::layout::HasStrongColumn(c.AnionLayout)) train += "[SBA]";
      break;
    default: train = C + " - " + A; break;
  }
  p.PrintLine({Tab(6), l16, Tab(50), train});
  p.PrintLine();
  rule();
  const auto seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  const bool hcl = c.AcidType == core::acid::Hcl;
  p.PrintLine({Tab(6), unguarded.Label(pk::RegenerantRow), Tab(48), hcl ? "HCl" : "H2SO4", "   ",
               core::DoubleText(hcl ? s.RegenInput.HclConc : s.RegenInput.H2so4Conc, seps) + "%", "          ", "NaOH",
               "   ", core::DoubleText(s.RegenInput.NaohConc, seps) + "%"});
  p.PrintLine();
  rule();
  // Small italic type for the disclaimer; the italic stays on through the version line and is
  // switched off ahead of the page number.
  p.SetFontSize(8);
  p.Print({Tab(6)});
  p.SetFontItalic(true);
  const PrintSettings settings = env_.Settings();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) p.Print({Tab(6)});
    p.PrintLine({settings.Disclaimer[i]});
  }
  // Stops where the version label is still to be read, since the next Label call asks for that
  // same key. The page number's label is approached in the same way.
  unguarded.ReadTo(pk::BeforeTheProgramVersion);
  p.PrintLine();
  p.Print({Tab(6)});
  p.SetFontSize(7);
  p.PrintLine({unguarded.Label(pk::BeforeTheProgramVersion), " ", s.RunState.Version});
  unguarded.ReadTo(pk::WordBeforeThePageNumber);
  p.SetFontItalic(false);
  p.PrintLine();
  p.PrintLine();
  p.Print({Tab(145)});
  p.SetFontSize(10);
  p.PrintLine({unguarded.Label(pk::WordBeforeThePageNumber), p.Page()});
}

}  // namespace plz::printing
