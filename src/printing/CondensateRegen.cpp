/*
 * Prints the regeneration table of a polishing train: the step lines, the totals, the sizes of the
 * external vessels where there are any, and the closing notes with version and page number.
 * PrintPolishingRegen drives the other three methods in that order and shares the printer's font
 * and colour with them. The figures are ready texts from the regeneration sheet; layout and
 * regeneration system decide which lines appear. Step labels are read ahead of the tests that use
 * them, so the order of reads does not change with the plant.
 */
#include "core/Codes.h"
#include "core/ProgramUnloadGuard.h"
#include "core/Text.h"
#include "input/ShownCondensate.h"
#include "printing/CondensateLayouts.h"
#include "printing/CondensateReport.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "results/ShownResults.h"
#include "shell/FormNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;
namespace k = labels::printcond;
namespace pstep = results::polish_step;

// The columns of the step table.
constexpr int kStep = 6, kConc = 48, kFlow = 55, kVelocity = 67, kMinutes = 81, kWater = 91, kVolume = 108;

}  // namespace

// Nothing here is guarded: the first statement that fails ends the page, and the design page goes
// on after it.
void CondensateReport::PrintPolishingRegen() {
  ui::Printer& p = env_.Printer;
  const bool metric = Metric();
  // The unguarded reader lets a failing label end the table like any other failing statement,
  // instead of the table going on without it.
  LabelReader labels = labels_.Unguarded();
  // The colour is set back right after the rule, or the text that follows would be printed in
  // blue. RegenTotals and ExternalVessels print the same rule with the same steps.
  auto rule = [&] {
    p.Print({Tab(5)});
    Blue();
    p.PrintLine({kRule101});
    TextColour();
  };

  p.SetFontBold(true);
  p.SetFontItalic(true);
  // The title is bold and italic while the column headings on the same line are regular, so both
  // styles are switched off before the next Tab is measured.
  p.Print({Tab(kStep), labels.Label(k::RegenerationTableTitleReadNotPrintedOnOtherDesigns)});
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.Print({Tab(kFlow), labels.Label(k::RegenerationFlowHeading)});
  p.Print({Tab(kVelocity), labels.Label(k::RegenerationVelocityHeading)});
  p.Print({Tab(kMinutes), labels.Label(k::RegenerationDurationHeading)});
  p.Print({Tab(kWater), labels.Label(k::RegenerationWaterHeading)});
  p.Print({Tab(kVolume), labels.Label(k::RegenerationVolumeHeading)});
  // No PrintLine ends the headings. The Tab from column 108 back to column 55 has to start the
  // line of units, so this call must keep a column to the left of the last heading.
  p.Print({Tab(kFlow), metric ? "m3/h" : "gpm", Tab(kVelocity), metric ? "m/h" : "gpm/ft²"});
  p.Print({Tab(kMinutes), labels.Label(k::RegenerationUnitOfTheDuration)});
  p.Print({Tab(kWater), labels.Label(k::RegenerationSecondLineOfTheWaterHeading)});
  p.PrintLine({Tab(kVolume), metric ? "m3" : "gals"});
  // The order is fixed by the page and by the fonts: RegenTotals leaves bold and italic on, and
  // ExternalVessels sets them itself before it prints.
  RegenSteps();
  RegenTotals();
  ExternalVessels();

  const std::int16_t sys = env_.State.PlantConfig.CationRegenSys;
  const std::int16_t layout = env_.State.PlantConfig.PolishLayout;
  // Needed because the totals line ends in bold italic and, without external regeneration, nothing
  // in between resets it. The rule would otherwise be measured and printed in that font.
  p.SetFontBold(false);
  p.SetFontItalic(false);
  rule();
  p.SetFontSize(7);
  p.SetFontItalic(true);
  // The note on the separate downflow regeneration of a mixed bed regenerated in its vessel.
  const std::string note59 = labels.SavedLabel(k::RegenerationNoteOnSeparateDownflowRegeneration);
  // Three things must hold together: a layout with a mixed bed, regeneration inside its own
  // vessel, and the separate downflow mode. Layout 8 never gets this note, whatever its mode field
  // contains.
  if ((layout == kMixedBed || layout == kSacMixedBed) && sys != core::regen::CondensateExternal &&
      env_.State.PlantConfig.MbRegenMode == core::mb_regen::SeparateDownflow) {
    p.PrintLine({Tab(7), note59});
  }
  const std::string note60 = labels.SavedLabel(k::RegenerationNoteOfTheExternalRegeneration);
  // Printed under the same condition that puts the (*) mark on the totals line, so the two have to
  // be changed together.
  if (sys == core::regen::CondensateExternal) p.PrintLine({Tab(7), note60});
  const std::string note61 = labels.SavedLabel(k::RegenerationClosingNoteBold);
  p.SetFontSize(8);
  p.SetFontBold(true);
  p.PrintLine({Tab(7), note61});
  p.SetFontSize(7);
  p.SetFontBold(false);
  p.Print({Tab(7), labels.Label(k::RegenerationBeforeTheProgramVersion), " ", env_.State.RunState.Version, "   "});
  // The size goes back to 10 before Tab(103), so the page number's column is counted in the larger
  // characters and not in those of the version text.
  p.SetFontSize(10);
  p.SetFontItalic(false);
  p.Print({Tab(103), labels.Label(k::RegenerationBeforeThePageNumber)});
  p.PrintLine({p.Page()});
}

// Prints the steps vessel by vessel: lead cation vessel, mixed bed in place, anion resin, then the
// second or external cation resin. Each label is read even if its line is not printed; moving a
// read inside its condition would make the sequence depend on the layout.
void CondensateReport::RegenSteps() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const std::int16_t layout = c.PolishLayout;
  const std::int16_t sys = c.CationRegenSys;
  LabelReader labels = labels_.Unguarded();
  // The water words of the step lines.
  const std::string w9 = labels.Label(k::RegenerationWaterWordRegenerationWithCondensate),
                    w10 = labels.Label(k::RegenerationWaterWordRegenerationWithDemineralisedWater),
                    w11 = labels.Label(k::RegenerationWaterWordOfOtherWater),
                    w12 = labels.Label(k::RegenerationAnionSideWaterWordOfOtherWater);
  const std::int16_t water = env_.State.RegenInput.RegenWater;
  namespace rw = core::regen_water;
  // Condensate and demineralised water have one word for both resins. Any other water is named
  // separately for each side: w11 on the cation lines, w12 on the anion lines.
  const std::string general = water == rw::Condensate ? w9 : water == rw::Demineralised ? w10 : w11;
  const std::string anion = water == rw::Condensate ? w9 : water == rw::Demineralised ? w10 : w12;

  // A full step line; an empty label prints the values alone.
  auto full = [&](const std::string& label, int row, bool concentration, const std::string& word) {
    // The values are printed as the sheet holds them, without parsing. The call ends the line, so
    // each step takes exactly one, and the columns have to match the headings in
    // PrintPolishingRegen.
    p.Print({Tab(kStep), label});
    if (concentration) p.Print({Tab(kConc), RegenRow(row).Value + "%"});
    p.PrintLine({Tab(kFlow), RegenRow(row).Flow, Tab(kVelocity), RegenRow(row).Velocity, Tab(kMinutes),
                 RegenRow(row).Duration, Tab(kWater), word, Tab(kVolume), RegenRow(row).Volume});
  };
  // For steps without flow, such as settling and draining, where just the duration means anything.
  auto minutesOnly = [&](const std::string& label, int row) {
    p.PrintLine({Tab(kStep), label, Tab(kMinutes), RegenRow(row).Duration});
  };

  // These flags pick the blocks below. Layout 1 in place sets mixedBed and inPlace; layout 7 with
  // external regeneration sets leadSac, mixedBed and separate; layout 8 sets leadSac and separate.
  // For the three layouts exactly one of inPlace and separate holds, so no resin is listed twice.
  const bool leadSac = layout == kSacMixedBed || layout == kSacSbaSac;
  const bool mixedBed = layout == kMixedBed || layout == kSacMixedBed;
  const bool inPlace = mixedBed && sys != core::regen::CondensateExternal;
  const bool separate = layout == kSacSbaSac || (mixedBed && sys == core::regen::CondensateExternal);
  const bool modeZero = c.MbRegenMode == core::mb_regen::SeparateDownflow;

  // A backwash line that prints figures prints its name, as the flow sheet shows it: a compaction
  // under Strativ, none where the floating inert leaves the step out, a backwash otherwise.
  auto backwash = [](std::int16_t code, const std::string& backwashLabel, const std::string& compaction) {
    return code == core::regen::CondensateStrativ                  ? compaction
           : code == core::regen::CondensatePackedBedFloatingInert ? std::string()
                                                                   : backwashLabel;
  };
  // The lead cation vessel.
  const std::string l13 = labels.Label(k::RegenerationBackwashOfTheLeadCationVessel),
                    l14 = labels.Label(k::RegenerationCompactionOfTheLeadCationVessel);
  // Where backwash returns an empty name the line is still printed with its figures, because the
  // condition looks at the layout and not at the label.
  if (leadSac) full(backwash(sys, l13, l14), pstep::LowerBackwash, false, general);
  const std::string l15 = labels.Label(k::RegenerationAcidInjectionLeadCationVessel);
  if (leadSac) full(l15, pstep::LowerInjection, true, general);
  const std::string l16 = labels.Label(k::RegenerationDisplacementLeadCationVessel);
  if (leadSac) full(l16, pstep::LowerDisplacement, false, general);
  const std::string l17 = labels.Label(k::RegenerationRinseLeadCationVessel);
  if (leadSac) full(l17, pstep::LowerRinse, false, general);
  // The mixed bed.
  const std::string l18 = labels.Label(k::RegenerationBackwashAndSeparationOfTheMixedBed);
  // Stands for both ways of regenerating the bed, since the resins have to be separated first in
  // either case. The in-place steps or the external ones follow from here.
  if (mixedBed) full(l18, pstep::Backwash, false, general);
  const std::string l19 = labels.Label(k::RegenerationTransferOfTheSBAResin);
  // Text alone, without figures: moving the anion resin out of the bed has no row in the step
  // table. In place the resins stay in the vessel and the line is left out.
  if (mixedBed && sys == core::regen::CondensateExternal) p.PrintLine({Tab(kStep), l19});
  const std::string l20 = labels.Label(k::RegenerationSettlingOfTheMixedBedResins);
  if (inPlace) minutesOnly(l20, pstep::Settling);
  const std::string l21 = labels.Label(k::RegenerationCausticThroughTheSBAOfTheMixedBed);
  // The concentration is left off the in-place injections here; the concentration row of the
  // design page takes it from the same sheet row.
  if (inPlace) full(l21, pstep::CausticInjection, false, anion);
  const std::string l22 = labels.Label(k::RegenerationDisplacementThroughTheSBAOfTheMixedBed);
  if (inPlace) full(l22, pstep::CausticDisplacement, false, anion);
  // The water steps through one resin of the bed: the flow sheet shows them in the separate
  // regenerations, the cation upflow included, not only in the downflow one; the print follows it.
  auto waterStep = [&](int row) { return modeZero || !core::TrimText(RegenRow(row).Name).empty(); };
  const std::string l23 = labels.Label(k::RegenerationWaterUpThroughTheSACOfTheMixedBed);
  // Printed in the separate downflow mode in any case, and in the other modes if the sheet gives
  // the row a name. The name is trimmed first, so one made of blanks counts as none.
  if (inPlace && waterStep(pstep::SacWater)) full(l23, pstep::SacWater, false, general);
  // In the modes with upward acid the flow sheet names the acid steps so, and the print follows
  // it: the labels say downflow.
  const bool acidUp =
      c.MbRegenMode == core::mb_regen::Simultaneous || c.MbRegenMode == core::mb_regen::SeparateCationUpflow;
  // Takes the sheet's own step name when the acid flows upward and the name is not blank;
  // otherwise the label stands. The figures come from the same row either way, so just the wording
  // changes.
  auto acidStep = [&](const std::string& label, int row) {
    return acidUp && !core::TrimText(RegenRow(row).Name).empty() ? core::TrimText(RegenRow(row).Name) : label;
  };
  const std::string l24 = labels.Label(k::RegenerationAcidThroughTheSACOfTheMixedBed);
  if (inPlace) full(acidStep(l24, pstep::AcidInjection), pstep::AcidInjection, false, general);
  const std::string l25 = labels.Label(k::RegenerationDisplacementThroughTheSACOfTheMixedBed);
  if (inPlace) full(acidStep(l25, pstep::AcidDisplacement), pstep::AcidDisplacement, false, general);
  const std::string l26 = labels.Label(k::RegenerationWaterDownThroughTheSBAOfTheMixedBed);
  if (inPlace && waterStep(pstep::SbaWater)) full(l26, pstep::SbaWater, false, anion);
  const std::string l27 = labels.Label(k::RegenerationDrainingOfTheMixedBed);
  if (inPlace) minutesOnly(l27, pstep::Draining);
  const std::string l28 = labels.Label(k::RegenerationAirMixingOfTheMixedBed);
  const std::string l29 = labels.Label(k::RegenerationWaterColumnOfTheAirMixing);
  // The water column carries l29 here instead of one of the water words, as this step mixes with
  // air.
  if (inPlace) full(l28, pstep::AirMixing, false, l29);
  const std::string l30 = labels.Label(k::RegenerationFillingTheVesselAtLowFlow);
  if (inPlace) full(l30, pstep::FillingLow, false, general);
  const std::string l31 = labels.Label(k::RegenerationFillingTheVesselAtHighFlow);
  if (inPlace) full(l31, pstep::FillingHigh, false, general);
  const std::string l33 = labels.Label(k::RegenerationFinalRinseOfTheMixedBed);
  if (inPlace) full(l33, pstep::FinalRinse, false, general);
  // The SBA vessel, or the SBA of a mixed bed regenerated outside.
  const std::string l34 = labels.Label(k::RegenerationBackwashOfTheSBAVessel),
                    l35 = labels.Label(k::RegenerationCompactionOfTheSBAVessel);
  // Under external regeneration the SBA follows the cation vessel's system, as on the flow sheet.
  const std::int16_t anionSys = sys == core::regen::CondensateExternal ? sys : c.AnionRegenSys;
  // Just the separate anion vessel has a backwash of its own; an external mixed bed has had its
  // backwash in the separation line above. With AnionRegenSys in force, this vessel may be named a
  // compaction while the lead cation vessel shows a backwash.
  if (layout == kSacSbaSac) full(backwash(anionSys, l34, l35), pstep::FirstBackwash, false, anion);
  const std::string l36 = labels.Label(k::RegenerationCausticInjectionThroughTheSBA);
  // Serves two cases with the same rows: the anion vessel of layout 8 and the anion resin taken
  // out of a mixed bed. The concentration is shown because this is a chemical injection.
  if (separate) full(l36, pstep::FirstInjection, true, anion);
  const std::string l37 = labels.Label(k::RegenerationDisplacementOfTheSBA);
  if (separate) full(l37, pstep::FirstDisplacement, false, anion);
  const std::string l38 = labels.Label(k::RegenerationRinseOfTheSBA);
  if (separate) full(l38, pstep::FirstRinse, false, anion);
  // The second SAC vessel, or the SAC of a mixed bed regenerated outside.
  const std::string suffix = layout <= kSacMixedBed ? " (MB)" : " (2)";
  const std::string l39 = labels.Label(k::RegenerationBackwashOfTheSecondSACOrOfTheMixedBedsSAC),
                    l40 = labels.Label(k::RegenerationCompactionOfTheSecondSAC);
  if (separate) {
    // The backwash of the trailing SAC says which vessel it belongs to, as its other lines and the
    // flow sheet do; the packed bed with floating inert keeps the plain label.
    const bool trailing = layout == kSacSbaSac && sys != core::regen::CondensatePackedBedFloatingInert;
    // Layout 8 with co-flow or external regeneration gives l39 with (2). A mixed bed regenerated
    // outside gives plain l39, because trailing is false and the system is not co-flow. The
    // compaction name is tested first and carries its own (2).
    const std::string label = sys == core::regen::CondensateStrativ              ? l40 + " (2)"
                              : sys == core::regen::CondensateCoFlow || trailing ? l39 + suffix
                                                                                 : l39;
    full(label, pstep::SecondSacBackwash, false, general);
  }
  const std::string l41 = labels.Label(k::RegenerationAcidInjectionOfThatSAC);
  // The suffix tells the reader whose cation resin is meant: (MB) for layouts 1 and 7, (2) for
  // layout 8. The same rows serve both, so without it the lines would look alike.
  if (separate) full(l41 + suffix, pstep::SecondSacInjection, true, general);
  const std::string l42 = labels.Label(k::RegenerationDisplacementOfThatSAC);
  if (separate) full(l42 + suffix, pstep::SecondSacDisplacement, false, general);
  const std::string l43 = labels.Label(k::RegenerationRinseOfThatSAC);
  if (separate) full(l43 + suffix, pstep::SecondSacRinse, false, general);
}

void CondensateReport::RegenTotals() {
  ui::Printer& p = env_.Printer;
  const std::int16_t sys = env_.State.PlantConfig.CationRegenSys;
  const bool metric = Metric();
  LabelReader labels = labels_.Unguarded();
  p.Print({Tab(5)});
  Blue();
  p.PrintLine({kRule101});
  TextColour();
  p.PrintLine();
  // Empty for regeneration in place, so it can be added to the time and the water volume without a
  // further test.
  const std::string mark = sys == core::regen::CondensateExternal ? " (*)" : "";
  p.Print({Tab(kStep)});
  // Set after the Tab, so that column 6 is found in the regular font. Neither style is switched
  // off in this method; the caller or ExternalVessels does it.
  p.SetFontBold(true);
  p.SetFontItalic(true);
  const std::string l44 = labels.Label(k::RegenerationTotalsLineFirstWords),
                    l45 = labels.Label(k::RegenerationTotalsLineRegenerationInPlace),
                    l46 = labels.Label(k::RegenerationTotalsLineExternalRegeneration);
  // The choice of words goes by the order of the regeneration codes, external and above, so a new
  // code's number decides which wording it gets.
  p.Print({l44, "  ", sys >= core::regen::CondensateExternal ? l46 : l45, "        "});
  const std::string l47 = labels.Label(k::RegenerationTotalsLineCaptionOfTheTime);
  // The total is a ready text from the sheet, as is the water volume below. Nothing is added up
  // from the printed steps, so leaving a line out of the table does not alter it.
  p.Print({l47, "  ", RegenSheet().TotalHours, "  "});
  const std::string l48 = labels.Label(k::RegenerationTotalsLineUnitOfTheTime);
  p.Print({l48, mark, "       "});
  const std::string l49 = labels.Label(k::RegenerationTotalsLineCaptionOfTheWaterVolume);
  p.PrintLine({l49, "  ", RegenSheet().TotalWater, "  ", metric ? "m3" : "gals", mark});
}

void CondensateReport::ExternalVessels() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool metric = Metric();
  LabelReader labels = labels_.Unguarded();
  // Leaves before the window is looked up or a label is read, so the other systems neither touch
  // the sizes window nor print a rule.
  if (c.CationRegenSys != core::regen::CondensateExternal) return;
  // The window fills its cells from the polishing design when it loads; loaded for the print
  // alone, it goes again afterwards.
  ui::Form* sizes = env_.Ui.FindForm(shell::form::Frm_ExtVesselSize);
  // Has to be taken before the view is fetched, since fetching it may load the window. Afterwards
  // it could no longer be told whether the window had been open already.
  const bool loadedHere = sizes != nullptr && !sizes->Loaded();
  struct Unload {
    ui::Form* form;
    core::Flag& flag;
    // Runs on each way out, also when a print call throws, which matters as nothing here is
    // guarded. The form pointer is null if the window was loaded before or was not found, and then
    // nothing happens.
    ~Unload() {
      // A window that has become visible in the meantime is in use and stays loaded; one that did
      // not get loaded needs no unloading.
      if (form == nullptr || !form->Loaded() || form->Visible()) return;
      // The guard lives until the end of the destructor and so covers the whole Unload call,
      // during which the run state's ProgramUnload flag is in its hands.
      const core::ProgramUnloadGuard unloading(flag);
      form->Unload();
    }
  } unload{loadedHere ? sizes : nullptr, env_.State.RunState.ProgramUnload};
  // The reference is used down to the last line of the method. That works because the unload
  // object was declared earlier and acts when the method ends, after the last vessel is printed.
  const input::ExternalVesselView& shown = input::ShownCondensate(env_.Ui).ExternalVessels();
  auto vessel = [&](const std::string& label, int v) {
    namespace col = input::ext_col;
    // Columns 67, 81 and 96 are repeated in the heading and unit lines below; a change to one has
    // to be made in all three.
    p.PrintLine({Tab(kStep), label, Tab(67), shown(v, col::Diameter), Tab(81), shown(v, col::Area), Tab(96),
                 shown(v, col::Height)});
  };

  p.Print({Tab(5)});
  Blue();
  p.PrintLine({kRule101});
  TextColour();
  p.PrintLine();
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print({Tab(kStep), labels.Label(k::RegenerationTitleOfTheExternalVesselBlock)});
  p.SetFontBold(false);
  p.SetFontItalic(false);
  const std::string l51 = labels.Label(k::RegenerationExternalVesselsDiameterHeading),
                    l52 = labels.Label(k::RegenerationExternalVesselsAreaHeading),
                    l53 = labels.Label(k::RegenerationExternalVesselsHeightHeading);
  p.PrintLine({Tab(67), l51, Tab(81), l52, Tab(96), l53});
  const char* length = metric ? "mm" : "feet";
  p.PrintLine({Tab(67), length, Tab(81), metric ? "m²" : "ft²", Tab(96), length});
  const std::string l54 = labels.Label(k::RegenerationCationVesselOfSACMB),
                    l55 = labels.Label(k::RegenerationCationVesselOfSACSBASAC);
  // Layout 1 has no separate cation vessel line and goes straight to the separation vessel.
  // Layouts 7 and 8 print the same cells of the window under different labels.
  if (c.PolishLayout == kSacMixedBed) vessel(l54, input::ext_vessel::Cation);
  if (c.PolishLayout == kSacSbaSac) vessel(l55, input::ext_vessel::Cation);
  const std::string l56 = labels.Label(k::RegenerationMixedBedSeparationVessel);
  if (c.PolishLayout == kMixedBed || c.PolishLayout == kSacMixedBed) vessel(l56, input::ext_vessel::MixedBed);
  const std::string l57 = labels.Label(k::RegenerationAnionVesselOfSACSBASAC),
                    l58 = labels.Label(k::RegenerationAnionVesselOfAMixedBed);
  // Not tied to a layout, since each external regeneration needs a place for the anion resin; just
  // the label differs. Layout 7 thus prints three vessels, l54, l56 and l58, while layout 8 prints
  // l55 and l57.
  vessel(c.PolishLayout == kSacSbaSac ? l57 : l58, input::ext_vessel::Anion);
}

}  // namespace plz::printing
