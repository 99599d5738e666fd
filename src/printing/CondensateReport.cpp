/*
 * Prints the first page of the condensate report block by block, from the logo down to the page
 * number. Nearly every printer call runs inside Step, so one that fails is skipped and the page
 * goes on. Labels are taken from the language file in page order, so a block that is moved, or a
 * label that is no longer read, shifts the ones after it. Font, colour and cursor live in the
 * printer and carry from step to step, which is why many steps only set or restore them. The job
 * object receives the title, page count and footer texts.
 */
#include "printing/CondensateReport.h"

#include <ctime>
#include <utility>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Text.h"
#include "core/inputs/CondensateInputs.h"
#include "printing/CondensateLayouts.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;
namespace k = labels::printcond;

}  // namespace

// ---- helpers

void CondensateReport::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

// In the blocks below this picks unit captions only; the numbers beside them print without
// conversion.
bool CondensateReport::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// The separators are looked up on each call, so a changed decimal setting applies from the next
// number on.
std::string CondensateReport::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

std::string CondensateReport::FmtText(const std::string& text, std::string_view pattern) const {
  return core::FormatText(text, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// The pattern is chosen from the value itself, so two figures in one row can show different
// numbers of decimals.
std::string CondensateReport::ByMagnitude(double value) const {
  return Fmt(value, core::ChooseFormatByMagnitude(value));
}

// Uses the same separator setting as Fmt and FmtText, so that text is read by the convention it is
// printed in.
double CondensateReport::Parse(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// A caption formatted for its own value: an empty or zero caption prints nothing, a text that is
// no number prints as it stands.
std::string CondensateReport::TextByMagnitude(const std::string& text) const {
  // The parsed number serves only to choose the pattern; the text itself is what gets formatted.
  return FmtText(text, core::ChooseFormatByMagnitude(Parse(text)));
}

// The colour stays set until TextColour is called. Neither method guards itself, so callers wrap
// both in a Step.
void CondensateReport::Blue() { env_.Printer.SetForeColor(kBlue); }
void CondensateReport::TextColour() { env_.Printer.SetForeColor(ui::sys::ButtonText); }

void CondensateReport::Rule() {
  Step([&] {
    env_.Printer.Print({Tab(5)});
    Blue();
    env_.Printer.PrintLine({kRule101});
  });
  // Restoring the colour is a step of its own, so a rule that fails halfway does not leave the
  // following text blue.
  Step([&] { TextColour(); });
}

// Falls back to Arial both when no settings source is set and when the settings name no font.
std::string CondensateReport::ReportFont() const {
  std::string font = env_.Settings ? env_.Settings().Font : "";
  return font.empty() ? "Arial" : font;
}

// Printed behind the project file and project reference. Any design type other than the three
// listed gets the default mark.
std::string CondensateReport::DesignKindMark() const {
  switch (env_.State.RunState.DesignType) {
    case core::design_type::NewPlant: return "- NPD";
    case core::design_type::Evaluation: return "- EPE";
    case core::design_type::Retrofit: return "- EPR";
    default: return "- NPDc";
  }
}

// The analysis as the working snapshot of the last calculation holds it; without that section,
// as the window shows it while it is loaded. The window is not loaded for this.
CondensateValues CondensateReport::ReadCondensate() const {
  // Starts as sixteen empty texts and no loads, and is returned like that when neither source has
  // the analysis.
  CondensateValues v;
  std::optional<core::CondensateInputs> held = env_.HeldOrShown(env_.Entries.Condensate, core::Section::CondAnal);
  if (!held) return v;
  core::CondensateInputs& c = *held;
  // The table holds pointers to members, so entry k names the input that fills Text[k]; its order
  // must match the indexes BasisAnalysis uses. Inside the loop, k hides the label alias of the
  // same name.
  for (std::size_t k = 0; k < v.Text.size(); ++k) v.Text[k] = c.*core::kCondensateAnalysis[k];
  v.ChemicalLoads = std::move(c.Concentrations);
  return v;
}

// ---- the first page

void CondensateReport::PrintCondensateBasis() {
  // Without its marker the section's labels print empty; the values still print.
  if (!core::SkipOnFailure(env_.Skips, [&] { env_.File.Seek(env_.Job.LineBuffer, k::kMarker); })) {
    env_.Job.LineBuffer = std::string(PrintJob::kLabelWidth, ' ');
  }
  // The order of these calls is fixed: each block goes on reading labels where the one before it
  // stopped.
  BasisHead();
  BasisReferences();
  BasisAnalysis();
  BasisPlantData();
  BasisClosing();
}

void CondensateReport::BasisHead() {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetPrintQuality(ui::kHighPrintQuality); });
  Step([&] { p.PrintLine(); });
  // Centimetres apply only around the logo call. Twips are set again in a separate step, so a logo
  // that fails to paint does not leave the rest of the page in the wrong scale.
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  Step([&] { PaintReportLogo(p, env_.Settings(), 14.0, 0.2); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
  Step([&] { p.SetFontName(ReportFont()); });
  Step([&] {
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(4)});
    Blue();
  });
  // Labels are fetched outside the step that prints them, so a failed print does not also skip the
  // read and put later labels out of place.
  const std::string l1 = labels_.Label(k::FirstHeadingLineOfTheReport);
  Step([&] { p.PrintLine({l1}); });
  // Stored for later use, not printed here; the read also moves on to the title of this page.
  env_.Job.ReportTitle = labels_.Label(k::ReportTitleKeptForTheHeadingsOfTheLaterPages);
  // Only size and weight are set; italics and blue still hold from the steps above until the plain
  // 10-point text is restored below.
  Step([&] {
    p.SetFontSize(20);
    p.SetFontBold(true);
  });
  const std::string l3 = labels_.Label(k::TitleOfTheFirstPage);
  Step([&] { p.PrintLine({Tab(3), l3}); });
  Step([&] {
    TextColour();
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Step([&] { p.PrintLine(); });
}

void CondensateReport::BasisReferences() {
  ui::Printer& p = env_.Printer;
  const PrintSettings settings = env_.Settings();
  // A block title on its rule: a short run of underscores, the title, a long run.
  auto titledRule = [&](const LabelKey& key, int before, int after) {
    // Print leaves the line open and PrintLine ends it, so the three parts join into one line.
    // With 6 and 87, it is 6 underscores, the title in 12 point, then 87 underscores.
    Step([&] {
      Blue();
      p.Print({Tab(5), std::string(before, '_')});
    });
    const std::string title = labels_.Label(key);
    Step([&] {
      p.SetFontSize(12);
      p.SetFontBold(true);
      p.SetFontItalic(true);
      p.Print({title});
    });
    // Size and style are reset here rather than in the title's step, so they are restored even if
    // the title fails to print.
    Step([&] {
      p.SetFontSize(10);
      p.SetFontBold(false);
      p.SetFontItalic(false);
      p.PrintLine({std::string(after, '_')});
    });
    Step([&] { TextColour(); });
  };
  titledRule(k::TitleOfTheAddresseeBlockOnItsRule, 6, 87);
  Step([&] { p.PrintLine(); });

  const std::string l5 = labels_.Label(k::CaptionOfTheAddresseeCompany);
  Step([&] {
    p.SetFontBold(false);
    // The closing Tab(33) leaves the cursor where the next step prints the company name.
    p.Print({Tab(6), l5, Tab(33)});
  });
  // The references as the last calculation saved them; a reference window the engineer has open
  // keeps its unsaved edits.
  const ReferenceValues r = reader_.ReadReferences();
  // The engineering company wins when both flags are set. With neither set the cell stays blank,
  // and the contact person still follows on the same line.
  Step([&] {
    p.SetFontBold(true);
    if (r.Engineering) {
      p.Print({core::TrimText(r.Text[1])});
    } else if (r.PlantUser) {
      p.Print({core::TrimText(r.Text[4])});
    }
    p.SetFontBold(false);
  });
  const std::string l6 = labels_.Label(k::CaptionOfThePersonTheReportGoesTo);
  Step([&] {
    p.Print({Tab(70), l6, Tab(90)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Courtesy), " ", core::TrimText(r.Text[6])});
  });
  const std::string l7 = labels_.Label(k::CaptionOfTheAddresseesFurtherContactLine);
  Step([&] {
    p.SetFontBold(false);
    p.Print({Tab(6), l7, Tab(33)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Text[7])});
  });
  const std::string l8 = labels_.Label(k::CaptionOfTheNumberOfPages);
  // The total is fixed here from the layout setting, before the later pages are printed: 3 with
  // the design layout, otherwise 2.
  env_.Job.PageCount = static_cast<std::int16_t>(settings.DesignLayout ? 3 : 2);
  const std::string l9 = labels_.Label(k::WordsAfterTheNumberOfPages);
  Step([&] {
    p.SetFontBold(false);
    // The line stays open after Tab(58), so the transmission note continues it in the 8-point
    // italics set next.
    p.Print({Tab(6), l8, Tab(33), static_cast<int>(env_.Job.PageCount), " ", l9, Tab(58)});
    p.SetFontItalic(true);
    p.SetFontSize(8);
  });
  const std::string l10 = labels_.Label(k::NoteBeforeTheTelephoneNumberForABadTransmission);
  Step([&] {
    p.Print({l10, Tab(120)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(settings.DesignerReference[8])});
  });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.PrintLine();
  });
  // Must come before the next title, whose leading underscores are drawn in whatever size is
  // current; it would still be 8.
  Step([&] { p.SetFontSize(10); });
  titledRule(k::TitleOfTheProjectReferenceBlockOnItsRule, 5, 77);
  Step([&] { p.PrintLine(); });

  const std::string l12 = labels_.Label(k::CaptionOfTheEngineeringCompanyRow);
  Step([&] {
    p.Print({Tab(6), l12, Tab(38)});
    p.SetFontBold(true);
    p.Print({core::TrimText(r.Text[1]), " - ", core::TrimText(r.Text[2]), Tab(75), core::TrimText(r.Text[3])});
  });
  Step([&] { p.SetFontBold(false); });
  const std::string l13 = labels_.Label(k::CaptionOfThePlantUserRow);
  Step([&] {
    p.Print({Tab(6), l13, Tab(38)});
    p.SetFontBold(true);
    p.PrintLine({core::TrimText(r.Text[4]), " - ", core::TrimText(r.Text[5])});
  });
  Step([&] { p.SetFontBold(false); });
  const std::string l14 = labels_.Label(k::CaptionOfTheDate);
  const std::string l15 = labels_.Label(k::CaptionOfThePreparersName);
  Step([&] {
    const core::Date today = env_.Today ? env_.Today() : core::LocalDateTime(std::time(nullptr)).date;
    // Trimming is only for the emptiness test. A preparer's name of blanks alone gives way to the
    // designer's from the print setup, while a real name prints as entered.
    const std::string preparedBy = core::TrimText(r.Text[0]).empty() ? settings.DesignerReference[0] : r.Text[0];
    p.PrintLine({Tab(6), l14, Tab(38), core::FormatDate(today), Tab(75), l15, " ", preparedBy});
  });
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  labels_.ReadTo(k::ItalicLineBelowTheReferenceBlock);  // the project file's caption is not printed
  Step([&] {
    // A source that is not set prints as empty text, so the design mark still appears.
    p.PrintLine({core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : ""), "  ", DesignKindMark()});
  });
  Step([&] {
    p.SetFontSize(10);
    p.SetFontItalic(false);
  });
  Rule();
  Step([&] { p.SetFontItalic(true); });
  Step([&] { p.PrintLine(); });
  const std::string l17 = labels_.Label(k::ItalicLineBelowTheReferenceBlock);
  Step([&] { p.PrintLine({Tab(6), l17}); });
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontBold(false);
  });
}

void CondensateReport::BasisAnalysis() {
  ui::Printer& p = env_.Printer;
  const CondensateValues v = ReadCondensate();
  const std::array<std::string, 16>& t = v.Text;
  const bool metric = Metric();
  const char* conc = metric ? "mg/l" : "ppm";
  const char* eq = metric ? "meq/l" : "ppm as CaCO3";
  // The pH in single precision, as the window keeps it.
  const float ph = static_cast<float>(Parse(t[0]));
  Step([&] { p.PrintLine(); });
  const std::string l18 = labels_.Label(k::CondensatePHRow);
  const std::string l19 = labels_.Label(k::CondensateTemperatureRow);
  Step([&] {
    // Both temperatures come from boxes of their own and are printed in either unit system;
    // nothing is converted here.
    p.PrintLine({Tab(10), l18, Tab(40), TextByMagnitude(t[0]), Tab(65), l19, Tab(95), FmtText(t[1], "#0"), " ", "°C",
                 "   ", FmtText(t[2], "##0"), " ", "°F"});
  });
  // Both conductivity captions are read though only one is printed, so the TDS caption is next
  // whatever the pH.
  const std::string l20 = labels_.Label(k::ConductivityRowOfACondensateAtPH83OrMore);
  const std::string l21 = labels_.Label(k::ConductivityRowOfACondensateBelowPH83);
  const std::string l22 = labels_.Label(k::TDSRow);
  Step([&] {
    // The single precision matters at the limit: 8.3 as a float equals 8.3f and takes the first
    // caption, whereas 8.3 as a double is slightly less than 8.3f and would take the second.
    p.PrintLine({Tab(10), ph >= 8.3f ? l20 : l21, Tab(40), TextByMagnitude(t[3]), Tab(49), "µS/cm", Tab(65), l22,
                 Tab(95), TextByMagnitude(t[4]), Tab(105), conc});
  });
  // The pH-control chemicals with a load, each on a line of its own.
  constexpr LabelKey chemicals[] = {
      k::PHControlChemicalOfRow1OfTheChemicalList, k::PHControlChemicalOfRow2OfTheChemicalList,
      k::PHControlChemicalOfRow3OfTheChemicalList, k::PHControlChemicalOfRow4OfTheChemicalList,
      k::PHControlChemicalOfRow5OfTheChemicalList, k::PHControlChemicalOfRow6OfTheChemicalList};
  // All six labels are read, printed or not, to keep the reader in step. Neither Print ends the
  // line; the Tab(10) opening the next row does that.
  for (int row = 0; row < 6; ++row) {
    Step([&] { p.Print({Tab(10)}); });
    const std::string label = labels_.Label(chemicals[row]);
    // The list may hold fewer than six loads; a missing one counts as empty and its row is left
    // out. A load above zero prints as entered, without a number pattern.
    const std::string load = row < static_cast<int>(v.ChemicalLoads.size()) ? v.ChemicalLoads[row] : "";
    if (Parse(load) > 0) Step([&] { p.Print({label, Tab(40), load, Tab(49), conc}); });
  }
  const std::string l29 = labels_.Label(k::HydrazineRow);
  // Starts at column 65, the right half of the page, on the line the chemical loop left open.
  Step([&] { p.PrintLine({Tab(65), l29, Tab(95), TextByMagnitude(t[10]), Tab(105), conc}); });
  const std::string l30 = labels_.Label(k::SilicaRow);
  const std::string l31 = labels_.Label(k::CrudLoadRow);
  Step([&] {
    // The indexes follow the analysis boxes, not the print order: silica is 6 and crud 9, while
    // hydrazine above is 10. Boxes 5, 7, 8, 14 and 15 are not printed in this block.
    p.PrintLine({Tab(10), l30, Tab(40), TextByMagnitude(t[6]), Tab(49), conc, Tab(65), l31, Tab(95),
                 TextByMagnitude(t[9]), Tab(105), conc});
  });
  const std::string l32 = labels_.Label(k::TotalCationsRow);
  const std::string l33 = labels_.Label(k::TotalAnionsRow);
  Step([&] {
    p.PrintLine({Tab(10), l32, Tab(40), TextByMagnitude(t[11]), Tab(49), eq, Tab(65), l33, Tab(95),
                 TextByMagnitude(t[12]), Tab(105), eq});
  });
  labels_.ReadTo(k::CoolingWaterTDSRow);  // the in-leakage heading is not printed
  Step([&] { p.PrintLine(); });
  const std::string l35 = labels_.Label(k::CoolingWaterTDSRow);
  Step([&] {
    p.PrintLine({Tab(10), l35, Tab(40), FmtText(t[13], "#,###,###"), Tab(49), metric ? "mg/l NaCl" : "ppm NaCl"});
  });
  // Stops at the label BasisPlantData reads first, so the two blocks have to change together.
  labels_.ReadTo(k::NetFlowRow);  // nor are the in-leakage rows
}

// Takes its figures straight from the design state, unlike the analysis block, which goes through
// ReadCondensate.
void CondensateReport::BasisPlantData() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const bool metric = Metric();
  Step([&] { p.PrintLine(); });
  Rule();
  Step([&] { p.PrintLine(); });
  const std::string l40 = labels_.Label(k::NetFlowRow);
  Step([&] {
    p.PrintLine({Tab(10), l40, Tab(55), ByMagnitude(s.PlantInput.NetFlow), Tab(65), metric ? "m3/h" : "gpm"});
  });
  Step([&] { p.PrintLine(); });
  const std::string l41 = labels_.Label(k::NumberOfLinesRow);
  Step([&] { p.PrintLine({Tab(10), l41, Tab(55), Fmt(s.PlantInput.Lines, "#0")}); });
  Step([&] { p.PrintLine(); });
  const std::string l42 = labels_.Label(k::PolishingTrainRow);
  Step([&] {
    const std::int16_t layout = s.PlantConfig.PolishLayout;
    // Every layout other than the two tested prints as the three-bed train, so a new layout code
    // needs a case here.
    const char* train = layout == kMixedBed ? "[MB]" : layout == kSacMixedBed ? "[SAC]-[MB]" : "[SAC]-[SBA]-[SAC]";
    p.PrintLine({Tab(10), l42, Tab(55), train});
  });
  Step([&] { p.PrintLine(); });
  Rule();
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  const std::string l43 = labels_.Label(k::HeadingOfTheTreatedWaterQualityBlock);
  Step([&] { p.PrintLine({Tab(6), l43}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  const std::string l44 = labels_.Label(k::HeadingOverTheAverageColumn);
  const std::string l45 = labels_.Label(k::HeadingOverTheEndPointColumn);
  Step([&] { p.Print({Tab(52), l44, Tab(65), l45}); });
  const core::TreatedWaterSpec& q = s.TreatedWaterSpec;
  const std::string l46 = labels_.Label(k::TreatedWaterConductivityRow);
  // The conductivity unit is the same in both unit systems; only the silica row below switches its
  // caption.
  Step([&] {
    p.PrintLine({Tab(6), l46, Tab(54), ByMagnitude(q.AvgConductivity), Tab(67), ByMagnitude(q.EndConductivity), Tab(84),
                 "MicroSiemens/cm"});
  });
  Step([&] { p.PrintLine(); });
  const std::string l47 = labels_.Label(k::TreatedWaterSilicaRow);
  Step([&] {
    p.PrintLine({Tab(6), l47, Tab(54), ByMagnitude(q.AvgSilica), Tab(67), ByMagnitude(q.EndSilica), Tab(84),
                 metric ? "mg/l" : "ppm"});
  });
  Rule();
  Step([&] { p.PrintLine(); });
  const std::string l48 = labels_.Label(k::RegenerantChemicalsRow);
  Step([&] {
    const auto seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
    // Any acid type other than HCl prints as H2SO4. The same flag picks the concentration, so name
    // and figure always belong together: with HCl at 5 the row shows HCl and 5%.
    const bool hcl = s.PlantConfig.AcidType == core::acid::Hcl;
    p.PrintLine({Tab(6), l48, Tab(48), hcl ? "HCl" : "H2SO4", "   ",
                 core::DoubleText(hcl ? s.RegenInput.HclConc : s.RegenInput.H2so4Conc, seps) + "%", "          ",
                 "NaOH", "   ", core::DoubleText(s.RegenInput.NaohConc, seps) + "%"});
  });
  Step([&] { p.PrintLine(); });
}

void CondensateReport::BasisClosing() {
  ui::Printer& p = env_.Printer;
  PrintJob& job = env_.Job;
  Step([&] { p.SetFontSize(10); });
  Rule();
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontSize(8);
    p.Print({Tab(6)});
    p.SetFontItalic(true);
  });
  const PrintSettings settings = env_.Settings();
  // The first line skips the tab because the step above has already set it; the other three set
  // their own.
  for (int i = 0; i < 4; ++i) {
    Step([&] {
      if (i > 0) p.Print({Tab(6)});
      p.PrintLine({settings.Disclaimer[i]});
    });
  }
  // The disclaimer's lines in the file are read, not printed, into the saved label.
  labels_.Label(k::ReadNotPrintedTheDisclaimerLinesComeFromThePrintSetup);
  // Moves on to the footer label, so that the next Label call finds it however many disclaimer
  // lines the file holds.
  labels_.ReadSavedTo(k::FooterBeforeTheProgramVersionAlsoOnTheLaterPages);
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(7);
  });
  // Despite its name, this job field holds the footer text before the version, not a train code.
  // PolishTrainCode and AnionTrainCode below carry footer texts in the same way.
  job.CationTrainCode = labels_.Label(k::FooterBeforeTheProgramVersionAlsoOnTheLaterPages);
  Step([&] { p.Print({job.CationTrainCode, " ", env_.State.RunState.Version}); });
  // The label is kept in the job but not printed; reading it also brings the page-number caption
  // next.
  job.PolishTrainCode = labels_.Label(k::FooterKeptNotPrinted);
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontItalic(false);
    p.Print({Tab(145)});
    p.SetFontSize(10);
  });
  job.AnionTrainCode = labels_.Label(k::FooterBeforeThePageNumberAlsoOnTheLaterPages);
  // The page number comes from the printer at the moment of printing, not from the job's page
  // count.
  Step([&] { p.PrintLine({job.AnionTrainCode, p.Page()}); });
}

}  // namespace plz::printing
