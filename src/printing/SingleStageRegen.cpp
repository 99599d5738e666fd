/*
 * Prints the regeneration part of the single-stage report: the table of regeneration steps, then
 * the closing block with waste water, disclaimer and footer. RegenerationSteps prints the title
 * and column heads for every process, then either lays out the flow sheet's steps itself or hands
 * over to PrintSingleStageRegen for the combined WAC and SAC table. The closing block,
 * PrintSingleStageRegenOut, seeks its own section of the language file and calls
 * PrintSingleStageWaste for four of the processes. Labels are read in file order, so a branch that
 * leaves some out must still move past them. Both tables run their print statements as guarded
 * steps, whereas the closing block lets a failure through.
 */
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "printing/SingleStageReport.h"
#include "results/ShownResults.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;
namespace dealk_soft = labels::print_dealk_soft;
namespace out = labels::regeout;
namespace P = core::process;
namespace R = core::StoRegVa;
namespace regen_cell = results::dsn_regen_cell;
namespace regen_col = results::dsn_regen_col;
namespace waste = results::dsn_waste_row;

namespace sys = core::regen;

// The two systems whose first step is named compaction instead of backwash and which get an extra
// resin settling line before the rinse.
bool Stratified(int system) { return system == sys::Strativ || system == sys::Ufd; }

}  // namespace

// ---- the regeneration steps of the flow sheet

void SingleStageReport::RegenerationSteps() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  const bool metric = Metric();
  const int process = Process();

  // Labels are read outside the guarded steps and before the choice of what to print, so the place
  // reached in the language file does not depend on a print statement succeeding. Where a branch
  // needs none of the next labels, ReadTo goes forward and stops short of the label it names,
  // which a later Label call can still read.
  const std::string title = labels_.Label(dealk_soft::TitleOfTheRegenerationTable);
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontBold(true);
    p.SetFontSize(10);
    p.Print({title});
    p.SetFontBold(false);
    p.SetFontSize(10);
  });
  const std::string minutes = labels_.Label(dealk_soft::TitleOfTheTimeColumn),
                    water = labels_.Label(dealk_soft::TitleOfTheWaterColumnBehindItForBoronRemoval);
  // The title ended without a line break, so the heads share its line. Tabs 55, 65, 80, 95 and 108
  // are the stops that cells() and the water texts below use again; moving one here means moving
  // it there too.
  Step([&] {
    p.PrintLine({Tab(55), metric ? "m3/h" : "gpm", Tab(65), metric ? "m/h" : "gpm/ft²", Tab(80), minutes, Tab(95),
                 metric ? "m3" : "gals", Tab(108), process == P::BoronRemoval ? water + "(+)" : water});
  });
  // This process shares only the title and the heads. Its rows, its total and its labels belong to
  // PrintSingleStageRegen, so nothing below may be assumed to have run for it.
  if (process == P::DealkalisationSoftening) {
    PrintSingleStageRegen();
    return;
  }

  // W: the rows of a lone WAC column and of the boron resin; K: the kept water label of the
  // scavenger and of boron removal; S: softened water dilutes and displaces the brine.
  const bool wac = c.CationLayout == core::cation_layout::Wac || process == P::BoronRemoval;
  const bool kept = process == P::OrganicScavenger || process == P::BoronRemoval;
  // Softened water needs both a regeneration water other than raw and a layout other than a lone
  // WAC. It selects the label for injection and displacement only; the first step and the rinse
  // have no softened variant.
  const bool softened =
      env_.State.RegenInput.RegenWater != core::regen_water::Raw && c.CationLayout != core::cation_layout::Wac;
  const bool brackish = process == P::BrackishSoftening;
  // Step rows of the regeneration sheet. The WAC set is 0, 2, 3 and 6, the other 1, 4, 5 and 7,
  // the same numbering PrintSingleStageRegen uses for its WAC and SAC rows. A lone WAC therefore
  // takes its rinse from row 6, a softener with a SAC from row 7.
  const int first = wac ? 0 : 1, injection = wac ? 2 : 4, displacement = wac ? 3 : 5, rinse = wac ? 6 : 7;
  auto cells = [&](int row, std::string_view flow, std::string_view velocity, std::string_view time,
                   std::string_view volume, bool numbers) {
    // `numbers` picks between the cell read as a number and the cell read as text; the pattern
    // goes along in both cases.
    auto cell = [&](int col, std::string_view pattern) {
      const int index = results::DsnRegenCell(row, col);
      return numbers ? NumberCell(index, pattern) : TextCell(index, pattern);
    };
    // All four cells are evaluated before Print is called, so one that throws keeps the whole row
    // off the page. The line is left open for the water text at column 108.
    p.Print({Tab(55), cell(regen_col::Flow, flow), Tab(65), cell(regen_col::Velocity, velocity), Tab(80),
             cell(regen_col::Minutes, time), Tab(95), cell(regen_col::Volume, volume)});
  };

  // The first step: compaction, backwash or, for a packed bed, nothing.
  {
    // The indent is a step of its own. For a packed bed it is all that the first step prints, and
    // no line is ended before the injection.
    Step([&] { p.Print({Tab(6)}); });
    const std::string compaction = labels_.Label(dealk_soft::FirstStepOfTheStratifiedBeds);
    // The anion system counts only for nitrate removal and SBA dealkalisation. The cation system
    // counts for every process but the scavenger, so a scavenger with Strativ as its cation system
    // still prints the backwash label.
    const bool anionStratified =
        (process == P::NitrateRemoval || process == P::DealkalisationSba) && Stratified(c.AnionRegenSys);
    if ((process != P::OrganicScavenger && Stratified(c.CationRegenSys)) || anionStratified) {
      Step([&] { p.Print({compaction}); });
      // Passes the backwash label and its remark, which this branch does not print, so that the
      // water labels below are read from the right place.
      labels_.ReadTo(dealk_soft::WaterOfTheFirstStep);
    } else if (c.CationRegenSys == sys::PackedBed) {
      labels_.ReadTo(dealk_soft::WaterOfTheFirstStep);
    } else {
      const std::string backwash = labels_.Label(dealk_soft::FirstStepOfTheOtherBeds);
      const std::string remark = labels_.Label(dealk_soft::BackwashFrequencyRemarkOfTheBlockSystemsAfterTheBackwash);
      Step([&] {
        p.Print({backwash});
        // WaterBlock gets the frequency remark in any process that reaches this branch, AirBlock
        // in softening only.
        if (c.CationRegenSys == sys::WaterBlock || (c.CationRegenSys == sys::AirBlock && process == P::Softening)) {
          p.Print({"  ", remark});
        }
      });
    }
    // Without a first step there are no figures and no water to name either, so both water labels
    // are passed over up to the injection.
    if (c.CationRegenSys == sys::PackedBed) {
      labels_.ReadTo(dealk_soft::BrineInjection);
    } else {
      Step([&] {
        // The text of the flow and the numbers of the others.
        p.Print({Tab(55), TextCell(results::DsnRegenCell(first, regen_col::Flow), "")});
        // A second Print call, after the flow is already out: if one of these number cells throws,
        // the flow still stands on the page.
        p.Print({Tab(65), NumberCell(results::DsnRegenCell(first, regen_col::Velocity), ""), Tab(80),
                 NumberCell(results::DsnRegenCell(first, regen_col::Minutes), "##0"), Tab(95),
                 NumberCell(results::DsnRegenCell(first, regen_col::Volume), "")});
      });
      const std::string raw = labels_.Label(dealk_soft::WaterOfTheFirstStep),
                        boronWater = labels_.Label(dealk_soft::WaterOfTheFirstStepOfBoronRemoval);
      Step([&] {
        p.Print({Tab(108)});
        if (process == P::BoronRemoval) {
          p.Print({boronWater});
        } else if (brackish) {
          p.PrintLine({raw});
        } else {
          // The marks (1) to (4) number first step, injection, displacement and rinse. The waste
          // block refers back to them in its "(2+3+4)" and "(2+3)", so they must stay in line with
          // it.
          p.PrintLine({raw + " (1)"});
        }
      });
    }
  }

  // The regenerant injection.
  {
    Step([&] { p.Print({Tab(6)}); });
    const std::string brine = labels_.Label(dealk_soft::BrineInjection),
                      brineCaustic = labels_.Label(dealk_soft::BrineInjectionWithNaOHAdded),
                      acid = labels_.Label(dealk_soft::AcidInjection);
    const bool caustic = CausticInBrine();
    // Softening and nitrate removal are named brine whatever `caustic` says. SBA dealkalisation
    // and the scavenger are brine only without caustic; with it they get the combined label, as
    // does any remaining process with caustic. What is left is acid.
    Step([&] {
      std::string label = acid;
      if (process == P::Softening || process == P::NitrateRemoval ||
          ((process == P::DealkalisationSba || process == P::OrganicScavenger) && !caustic)) {
        label = brine;
      } else if (caustic) {
        label = brineCaustic;
      }
      std::string concentration;
      const auto seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
      // The concentration follows the process, not the label chosen above. The scavenger with
      // caustic prints a fixed text for both chemicals; without caustic it falls to the last
      // branch and takes the Acid entry. With the pattern "0.0" a value of 10 prints as 10.0%,
      // using the decimal separator of the run.
      if (process == P::Softening || process == P::DealkalisationSba || process == P::NitrateRemoval) {
        concentration =
            core::FormatText(Regen().Concentrations[results::dsn_concentration::Chemical], "0.0", seps) + "%";
      } else if (process == P::OrganicScavenger && caustic) {
        concentration = "NaCl 10%+NaOH 1.25%";
      } else {
        concentration = core::FormatText(Regen().Concentrations[results::dsn_concentration::Acid], "0.0", seps) + "%";
      }
      p.Print({label + " " + concentration});
    });
    Step([&] { cells(injection, "", "##0.0", "#,##0", "", true); });
    // Stored for every process because this is its place in the file. The displacement, the second
    // regenerant and the rinse print it again later, so this read has to come before them.
    keptWater_ = labels_.Label(dealk_soft::WaterOfTheLaterStepsOfTheScavengerAndBoronRemoval);
    const std::string raw = labels_.Label(dealk_soft::WaterOfTheInjection),
                      soft = labels_.Label(dealk_soft::SoftenedDilutionWaterOfTheInjection);
    Step([&] {
      p.Print({Tab(108)});
      if (kept) {
        p.Print({keptWater_ + " "});
      } else if (brackish) {
        p.Print({raw + " "});
      } else {
        p.PrintLine({(softened ? soft : raw) + " (2)"});
      }
    });
  }

  // The displacement.
  {
    const std::string caption = labels_.Label(dealk_soft::Displacement);
    Step([&] { p.Print({Tab(6), caption}); });
    // Same columns and patterns as the injection, but taken as text cells rather than number
    // cells.
    Step([&] { cells(displacement, "", "##0.0", "#,##0", "", false); });
    const std::string raw = labels_.Label(dealk_soft::WaterOfTheDisplacement),
                      soft = labels_.Label(dealk_soft::SoftenedWaterOfTheDisplacement);
    Step([&] {
      p.Print({Tab(108)});
      if (kept) {
        p.Print({keptWater_ + " "});
      } else if (brackish) {
        p.PrintLine({raw});
      } else {
        p.PrintLine({(softened ? soft : raw) + " (3)"});
      }
    });
  }

  // The resin settling of the stratified beds: its time alone.
  {
    const std::string settling = labels_.Label(dealk_soft::ResinSettlingItsTimeAlone);
    const bool anionStratified =
        (process == P::DealkalisationSba || process == P::NitrateRemoval) && Stratified(c.AnionRegenSys);
    // The settling's step row, before the rinse of a lone WAC or of a SAC.
    const int settlingRow = c.CationLayout == core::cation_layout::Wac ? 5 : 6;
    // Holds in exactly the cases in which the first step printed the compaction label, although it
    // is written differently. A change to one condition has to be made in the other, or a bed
    // would show compaction without settling.
    if (process != P::OrganicScavenger && (Stratified(c.CationRegenSys) || anionStratified)) {
      Step([&] {
        p.Print({Tab(6), settling, Tab(80), TextCell(results::DsnRegenCell(settlingRow, regen_col::Minutes), "#,##0")});
      });
    }
  }

  // The second regenerant: the sodium carbonate of brackish-water softening, the
  // neutralisation of the boron resin.
  {
    bool second = brackish;
    bool carbonate = brackish;
    if (process == P::BoronRemoval) {
      // Boron removal decides by two stored values: step 1 with caustic flag 0 prints the soda
      // label, step 1 with flag 1 the caustic one. If the first value cannot be read, `second`
      // stays false and the whole block is left out.
      Step([&] {
        second = RegenValue(R::BoronNeutralizationStep) == 1;
        carbonate = RegenValue(R::BoronNaohNeutralization) == 0;
      });
    }
    if (!second) {
      // Passes the labels of the second regenerant and its displacement in one go, so the rinse
      // caption is the next one read in either case.
      labels_.ReadTo(dealk_soft::Rinse);
    } else {
      const auto seps = core::SeparatorsFor(env_.State.RunState.DecimalSeparator);
      Step([&] { p.Print({Tab(6)}); });
      const std::string soda = labels_.Label(dealk_soft::SecondRegenerantOfBrackishWaterSofteningOrBoronRemoval),
                        naoh = labels_.Label(dealk_soft::CausticSodaNeutralisationOfBoronRemoval);
      Step([&] {
        p.Print({(carbonate ? soda : naoh) + " " +
                 core::FormatText(Regen().Concentrations[results::dsn_concentration::Chemical], "0.0", seps) + "%"});
      });
      // For boron removal rows 4 and 5 are free for the second regenerant and its displacement,
      // since its other steps sit in rows 0, 2, 3 and 6.
      Step([&] { cells(4, "", "", "#,##0", "", false); });
      const std::string injectionWater = labels_.Label(dealk_soft::WaterOfTheSecondRegenerant);
      // Only brackish softening has water labels of its own here; boron removal repeats the label
      // kept at the injection.
      Step([&] { p.PrintLine({Tab(108), brackish ? injectionWater : keptWater_}); });
      const std::string caption = labels_.Label(dealk_soft::DisplacementAfterTheSecondRegenerant);
      Step([&] { p.Print({Tab(6), caption}); });
      Step([&] { cells(5, "", "", "#,##0", "", false); });
      const std::string displacementWater = labels_.Label(dealk_soft::WaterOfThatDisplacement);
      Step([&] { p.PrintLine({Tab(108), brackish ? displacementWater : keptWater_}); });
    }
  }

  // The rinse.
  {
    const std::string caption = labels_.Label(dealk_soft::Rinse);
    Step([&] { p.Print({Tab(6), caption}); });
    Step([&] { cells(rinse, "", "", "#,##0", "", false); });
    const std::string raw = labels_.Label(dealk_soft::WaterOfTheRinse);
    Step([&] {
      p.Print({Tab(108)});
      if (kept) {
        p.Print({keptWater_ + " "});
      } else if (brackish) {
        p.PrintLine({raw});
      } else {
        p.PrintLine({raw + " (4)"});
      }
    });
  }

  const std::string total = labels_.Label(dealk_soft::TotalTimeAndVolumeBold);
  // The minutes go through a pattern, while the volume is printed just as the sheet holds it.
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontBold(true);
    p.Print({total});
    p.SetFontBold(false);
    p.Print({Tab(80)});
    p.SetFontBold(true);
    p.Print({TextCell(regen_cell::TotalMinutes, "#,##0")});
    p.SetFontBold(false);
    p.Print({Tab(95)});
    p.SetFontBold(true);
    p.PrintLine({Regen().Cells[regen_cell::TotalVolume]});
    p.SetFontBold(false);
  });
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(8);
  });
  // Read for every process to keep the reading order, printed for boron removal alone.
  const std::string note = labels_.Label(dealk_soft::NoteOfBoronRemoval8Points);
  if (process == P::BoronRemoval) Step([&] { p.PrintLine({note}); });
  // A separate step, so the size returns to 10 points even when the note fails to print.
  Step([&] { p.SetFontSize(10); });
  // The rows of the WAC and SAC table are not printed here; the page reads on into them as far as
  // the softened water of the SAC displacement, where it has always stopped.
  labels_.ReadTo(dealk_soft::WaterOfTheSACDisplacementSoftenedWater);
}

// ---- the regeneration table of the WAC and the SAC

void SingleStageReport::PrintSingleStageRegen() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  // Unlike in RegenerationSteps the layout is not tested here. The choice affects only the brine
  // and the SAC displacement, rows 4 and 5; the WAC rows have a single water label each.
  const bool softened = env_.State.RegenInput.RegenWater != core::regen_water::Raw;
  // S: a stratified SAC with the WAC regenerated in the same system; C: co-current.
  const bool stratified = Stratified(c.CationRegenSys) && c.WacRegenSys != sys::CoFlow;
  const bool coCurrent = c.CationRegenSys == sys::CoFlow;
  // Prints the sheet's cells as they stand, without patterns, and ends the line. The caller has
  // already printed the indent, so the label must come first.
  auto row = [&](const std::string& label, int r, const std::string& water) {
    p.PrintLine({label, Tab(50), Regen()(r, regen_col::Flow), Tab(65), Regen()(r, regen_col::Velocity), Tab(80),
                 Regen()(r, regen_col::Minutes), Tab(95), Regen()(r, regen_col::Volume), Tab(108), water});
  };
  // The indent goes out even where the row after it is left out, as with the SAC backwash of a
  // packed bed.
  auto tab6 = [&] { Step([&] { p.Print({Tab(6)}); }); };

  {
    tab6();
    const std::string backwash = labels_.Label(dealk_soft::WACBackwash),
                      backwashS = labels_.Label(dealk_soft::WACBackwashOfTheStratifiedSystems),
                      water = labels_.Label(dealk_soft::WaterOfTheWACBackwash);
    Step([&] { row(stratified ? backwashS : backwash, 0, water); });
  }
  {
    tab6();
    const std::string backwash = labels_.Label(dealk_soft::SACBackwash);
    // The line after the SAC backwash is never printed.
    const std::string compaction = labels_.Label(dealk_soft::SACCompactionOfTheStratifiedSystems),
                      remark = labels_.Label(dealk_soft::BackwashFrequencyRemarkOfTheBlockSystemsAfterTheSACCompaction),
                      water = labels_.Label(dealk_soft::WaterOfTheSACBackwash);
    if (c.CationRegenSys != sys::PackedBed) {
      Step([&] {
        std::string label = backwash;
        // Tests the SAC's system alone and not `stratified`. With a Strativ SAC beside a CoFlow
        // WAC this row reads compaction, while the WAC rows keep their ordinary labels.
        if (Stratified(c.CationRegenSys)) {
          label = compaction;
        } else if (c.CationRegenSys == sys::AirBlock || c.CationRegenSys == sys::WaterBlock) {
          // Here AirBlock gets the remark without a condition on the process, because this table
          // is printed for one process only.
          label = backwash + "  " + remark;
        }
        row(label, 1, water);
      });
    }
  }
  {
    tab6();
    const std::string acid = labels_.Label(dealk_soft::AcidInjectionWithItsConcentration),
                      acidS = labels_.Label(dealk_soft::AcidInjectionOfTheStratifiedSystems),
                      water = labels_.Label(dealk_soft::WaterOfTheAcid);
    Step([&] {
      const double concentration = Concentration(results::dsn_concentration::Acid, R::AcidThroughWacConcentration);
      // Hydrochloric acid is shown with one decimal, any other acid with two: a value of 5 prints
      // as 5.0% or as 5.00%.
      const std::string text = Fmt(concentration, c.AcidType == core::acid::Hcl ? "0.0" : "0.00") + "%";
      row((stratified ? acidS : acid) + " " + text, 2, water);
    });
  }
  {
    tab6();
    const std::string displacement = labels_.Label(dealk_soft::WACDisplacement),
                      displacementS = labels_.Label(dealk_soft::WACDisplacementOfTheStratifiedSystems),
                      water = labels_.Label(dealk_soft::WaterOfTheWACDisplacement);
    Step([&] { row(stratified ? displacementS : displacement, 3, water); });
  }
  {
    tab6();
    const std::string brineC = labels_.Label(dealk_soft::BrineInjectionOfTheCoCurrentSACWithItsConcentration),
                      brine = labels_.Label(dealk_soft::BrineInjectionWithItsConcentration),
                      raw = labels_.Label(dealk_soft::WaterOfTheBrineFilteredRawWater),
                      soft = labels_.Label(dealk_soft::WaterOfTheBrineSoftenedWater);
    // The concentration is fetched inside the step, so if that fails the whole brine row is
    // dropped and the table goes on with the displacement.
    Step([&] {
      const std::string text =
          Fmt(Concentration(results::dsn_concentration::Chemical, R::DsnChemicalConcentration), "0.0") + "%";
      row((coCurrent ? brineC : brine) + " " + text, 4, softened ? soft : raw);
    });
  }
  {
    tab6();
    const std::string displacementC = labels_.Label(dealk_soft::SACDisplacementOfTheCoCurrentSAC),
                      displacement = labels_.Label(dealk_soft::SACDisplacement),
                      raw = labels_.Label(dealk_soft::WaterOfTheSACDisplacementFilteredRawWater),
                      soft = labels_.Label(dealk_soft::WaterOfTheSACDisplacementSoftenedWater);
    Step([&] { row(coCurrent ? displacementC : displacement, 5, softened ? soft : raw); });
  }
  {
    tab6();
    const std::string settling = labels_.Label(dealk_soft::ResinSettling),
                      settlingCoCurrentWac = labels_.Label(dealk_soft::ResinSettlingBesideACoCurrentWAC);
    if (Stratified(c.CationRegenSys)) {
      Step([&] {
        // Settling has only a time, read from row 8, which lies after the rinses in the sheet
        // although it prints before them. The label depends on whether the WAC is regenerated
        // co-currently.
        p.PrintLine(
            {c.WacRegenSys != sys::CoFlow ? settling : settlingCoCurrentWac, Tab(80), Regen()(8, regen_col::Minutes)});
      });
    }
  }
  {
    tab6();
    const std::string rinse = labels_.Label(dealk_soft::WACRinse),
                      water = labels_.Label(dealk_soft::WaterOfTheWACRinse);
    // Only separate WAC and SAC columns have two rinses. Any other layout skips row 6 and prints
    // row 7 alone, under the layered bed's label.
    if (c.CationLayout == core::cation_layout::WacSac) Step([&] { row(rinse, 6, water); });
  }
  {
    tab6();
    const std::string rinse = labels_.Label(dealk_soft::SACRinse),
                      rinseLayered = labels_.Label(dealk_soft::RinseOfTheLayeredBed),
                      water = labels_.Label(dealk_soft::WaterOfTheLastRinseOfTheWACAndSAC);
    Step([&] { row(c.CationLayout == core::cation_layout::WacSac ? rinse : rinseLayered, 7, water); });
  }
  const std::string total = labels_.Label(dealk_soft::TotalTimeAndVolumeOfTheWACAndSACBold);
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontBold(true);
    p.Print({total});
    p.SetFontBold(false);
    p.Print({Tab(80)});
    p.SetFontBold(true);
    // Both totals are printed as stored here, whereas RegenerationSteps formats its minutes.
    p.Print({Regen().Cells[regen_cell::TotalMinutes]});
    p.SetFontBold(false);
    p.Print({Tab(95)});
    p.SetFontBold(true);
    p.PrintLine({Regen().Cells[regen_cell::TotalVolume]});
    p.SetFontBold(false);
  });
}

// ---- the closing block: waste water, disclaimer and footer

void SingleStageReport::PrintSingleStageRegenOut() {
  ui::Printer& p = env_.Printer;
  const int process = Process();
  // Nothing here is skipped: a failure ends the block and reaches the print job.
  LabelReader unguarded = labels_.Unguarded();
  // The seek to the marker has to come before the label reads below, which go on from that place
  // in the file.
  env_.File.ReadLabel(env_.Job.LineBuffer);
  env_.File.Seek(env_.Job.LineBuffer, out::kMarker);
  // Only these four processes print waste figures. The combined WAC and SAC table has no waste
  // block and takes the other branch.
  const bool waste = process == P::Softening || process == P::DealkalisationWac || process == P::DealkalisationSba ||
                     process == P::NitrateRemoval;
  if (waste) {
    // A block the results screen has filled stays as it is shown.
    const results::ShownResults shown(env_.Book);
    // The composition is calculated only if the regeneration window is loaded, the low volume is
    // not above zero and a hook is set. A low volume of 12.5 is kept; one that parses to 0 is
    // calculated first, since the block prints these cells directly.
    if (shown.WindowLoaded(results::page::SingleLineRegen) && !(Parse(Regen().Low[waste::Volume]) > 0) &&
        hooks_.CalcWasteComposition) {
      hooks_.CalcWasteComposition();
    }
    PrintSingleStageWaste();
  } else {
    // The waste block's six lines, read, not printed, where the waste block reads them.
    unguarded.Skip(6);
  }
  p.Print({Tab(5)});
  p.SetForeColor(kBlue);
  p.PrintLine({std::string(104, '_')});
  p.SetForeColor(ui::sys::ButtonText);
  p.SetFontSize(8);
  p.Print({Tab(7)});
  // Italic stays on for the disclaimer and the whole footer and is switched off by the last
  // statement.
  p.SetFontItalic(true);
  unguarded.ReadTo(out::FirstFooterLineBold);
  const PrintSettings settings = env_.Settings();
  p.PrintLine({settings.Disclaimer[0]});
  // The first disclaimer line used the indent printed above; the other three bring their own.
  for (int k = 1; k < 4; ++k) p.PrintLine({Tab(7), settings.Disclaimer[k]});
  // A blank line that puts the footer one line lower, except for these three processes.
  if (process != P::DealkalisationSba && process != P::DealkalisationSoftening && process != P::NitrateRemoval) {
    p.PrintLine();
  }
  p.Print({Tab(7)});
  p.SetFontBold(true);
  p.Print({unguarded.Label(out::FirstFooterLineBold)});
  p.SetFontBold(false);
  p.Print({Tab(7), unguarded.Label(out::VersionLabel), " ", env_.State.RunState.Version});
  p.Print({Tab(50), unguarded.Label(out::LabelBeforeTheSafetyCoefficients), "      "});
  // The two anion processes have one coefficient, that of the SBA. All others print two, the WAC's
  // before the SAC's.
  if (process == P::DealkalisationSba || process == P::NitrateRemoval) {
    p.Print({Fmt(RegenValue(R::SbaSafetyCoefficientCopy), "0.00")});
  } else {
    p.Print({Fmt(RegenValue(R::WacSafetyCoefficientCopy), "0.00"), "  ",
             Fmt(RegenValue(R::SacSafetyCoefficientCopy), "0.00"), "  "});
  }
  // The report's first page carries its number, as the detailed report's pages do.
  p.PrintLine({Tab(95), "Page", p.Page()});
  p.SetFontItalic(false);
}

// Prints the waste volumes and then a row per salt, high figure at column 65 and low figure at
// column 85. It uses an unguarded reader, so a failed read leaves through PrintSingleStageRegenOut
// as well.
void SingleStageReport::PrintSingleStageWaste() {
  ui::Printer& p = env_.Printer;
  LabelReader unguarded = labels_.Unguarded();
  p.SetFontSize(10);
  p.PrintLine();
  p.Print({Tab(6)});
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print({unguarded.Label(out::HeadingOfTheWasteWaterBlock)});
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.Print({Tab(65)});
  p.SetFontBold(true);
  // The high volume covers injection, displacement and rinse, the low volume leaves out the rinse,
  // as the step marks printed beside them say.
  p.Print({Regen().High[waste::Volume], " "});
  p.SetFontBold(false);
  p.Print({"(2+3+4)", Tab(85)});
  p.SetFontBold(true);
  p.Print({Regen().Low[waste::Volume], " "});
  p.SetFontBold(false);
  p.PrintLine({"(2+3)", Tab(108), Regen().WasteUnits[waste::Volume]});
  // The block's other lines are read, not printed, where they always were: a file that ends
  // among them ends the block at the same row.
  unguarded.Skip(2);
  for (int k = waste::FirstSalt; k < results::kDsnWasteRows; ++k) {
    p.PrintLine({Tab(15), Regen().Salts[k], Tab(65), Regen().High[k], Tab(85), Regen().Low[k], Tab(108),
                 Regen().WasteUnits[k]});
    // The first salt row reads no line; each later one reads its line after printing. A file that
    // ends at the second salt's line therefore still leaves two salt rows on the page.
    if (k > waste::FirstSalt) unguarded.Skip(1);
  }
}

}  // namespace plz::printing
