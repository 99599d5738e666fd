#include "MoreBalances.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Balances.h"
#include "Scenario.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::scenario {

namespace {

using Faults = std::vector<std::string>;

// The widest swelling from the form a resin is designed in to the form it is delivered in (the
// anion's chloride to hydroxide form the most), and what a delivered volume is rounded up by
// (25 litres; a little under a cubic foot).
constexpr double kMostSwelling = 1.35;
constexpr double kVolumeRoundUpLitres = 25;
constexpr double kVolumeRoundUpFt3 = 0.9;
// How far apart the regeneration's passes leave a resin volume and the volume the unit design
// worked with when they end.
constexpr double kPassVolumeTolerance = 0.005;

ShownFigure Cell(const ui::Form& form, std::string_view name, int index) {
  return ReadShownFigure(CellText(form, name, index));
}

std::string QuotedCell(const ui::Form& form, std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ") \"" + core::TrimText(CellText(form, name, index)) + "\"";
}

// Every row of the demineralisation flow sheet that runs a flow for some minutes shows the water
// it takes: a compaction or backwash without its volume is water that no total of the summary
// counts.
void StepWaters(const ui::Ui& ui, Faults& faults) {
  const ui::Form* sheet = LoadedForm(ui, "Frm_ReSultReg");
  if (sheet == nullptr) return;
  for (int r = 0; r <= 25; ++r) {
    // The acid through the WAC (in all and in steps) and the caustic through the WBA: the
    // injection's own water passing the second vessel.
    if (r == 6 || r == 14 || (r >= 18 && r <= 20)) continue;
    const std::string name = core::TrimText(CellText(*sheet, "Label13", r));
    if (name.empty()) continue;
    const ShownFigure flow = Cell(*sheet, "Label16", r);
    const ShownFigure time = Cell(*sheet, "Label18", r);
    const ShownFigure volume = Cell(*sheet, "Label20", r);
    if (!flow.Shown || !time.Shown || flow.Value <= 0 || time.Value <= 0 || volume.Shown || volume.Text) continue;
    faults.push_back(sheet->Name() + " row " + std::to_string(r) + " (" + name + "): flow " +
                     QuotedCell(*sheet, "Label16", r) + " for " + QuotedCell(*sheet, "Label18", r) +
                     " minutes, but no volume " + QuotedCell(*sheet, "Label20", r) + ": its water is in no total");
  }
}

// A chemical amount is its dosage times the volume designed, which the window shows as delivered:
// the same or up to a swelling larger, rounded up.
void CheckAmount(const ui::Form& form, Faults& faults, const std::string& column, std::string_view cellName,
                 const std::vector<int>& volumeCells, int dosageCell, int amountCell, bool us) {
  const ShownFigure dosage = Cell(form, cellName, dosageCell);
  const ShownFigure amount = Cell(form, cellName, amountCell);
  if (!dosage.Shown || !amount.Shown || dosage.Value <= 0 || amount.Value <= 0) return;
  double volume = 0;
  double rounding = 0;
  for (const int v : volumeCells) {
    const ShownFigure f = Cell(form, cellName, v);
    if (!f.Shown) return;
    volume += f.Value;
    rounding += f.Rounding + (us ? kVolumeRoundUpFt3 : kVolumeRoundUpLitres);
  }
  if (volume <= 0) return;
  // Litres to cubic metres for g/l and kg; cubic feet for lbs/ft3 and lbs.
  const double per = us ? 1.0 : 1000.0;
  const double most = (amount.Value + amount.Rounding) / std::max(dosage.Value - dosage.Rounding, 1e-9) * per;
  const double least = (amount.Value - amount.Rounding) / (dosage.Value + dosage.Rounding) * per;
  if (least <= volume + rounding && most * kMostSwelling >= volume - rounding) return;
  std::string volumes;
  for (const int v : volumeCells) volumes += (volumes.empty() ? "" : " + ") + QuotedCell(form, cellName, v);
  faults.push_back(form.Name() + " " + column + ": chemical amount " + QuotedCell(form, cellName, amountCell) +
                   " is not dosage " + QuotedCell(form, cellName, dosageCell) + " x the resin volume " + volumes +
                   " (a volume of " + FaultFigure(amount.Value / dosage.Value * per) + ")");
}

void ChemicalAmounts(const ui::Ui& ui, Faults& faults) {
  if (const ui::Form* design = LoadedForm(ui, "Frm_ResultDesiGn")) {
    const bool us = core::TrimText(CellText(*design, "Label15", 0)) == "ft3";
    // The cells of the volume, dosage and amount rows by column (the scavenger's chemical rows
    // hold two chemicals).
    CheckAmount(*design, faults, "WAC", "Label16", {0}, 58, 64, us);
    CheckAmount(*design, faults, "SAC", "Label16", {1}, 60, 66, us);
    CheckAmount(*design, faults, "WBA", "Label16", {2}, 61, 67, us);
    CheckAmount(*design, faults, "SBA", "Label16", {3}, 63, 69, us);
    CheckAmount(*design, faults, "second WBA", "Label16", {94}, 106, 107, us);
    CheckAmount(*design, faults, "cation pair", "Label16", {0, 1}, 59, 65, us);
    CheckAmount(*design, faults, "anion pair", "Label16", {2, 3}, 62, 68, us);
  }
  if (const ui::Form* single = LoadedForm(ui, "Frm_ReSultDSN")) {
    const bool us = core::TrimText(CellText(*single, "LblUnit", 0)) == "ft3";
    CheckAmount(*single, faults, "first column", "Label7", {0}, 10, 11, us);
    CheckAmount(*single, faults, "second column", "Label10", {0}, 10, 11, us);
  }
}

// The summary's total regeneration time is its minutes rounded up to the quarter hour: the
// cation and anion times one after the other (or the longer of them, regenerated at the same
// time; the window does not say which) and the rinse recycling.
void QuarterHours(const ui::Ui& ui, Faults& faults) {
  const ui::Form* summary = LoadedForm(ui, "Frm_ResultNeuTral");
  if (summary == nullptr) return;
  const ShownFigure cation = Cell(*summary, "Label5", 0);
  const ShownFigure anion = Cell(*summary, "Label5", 1);
  const ShownFigure recycling = Cell(*summary, "Label5", 2);
  const ShownFigure total = Cell(*summary, "Label5", 3);
  if (!total.Shown || (!cation.Shown && !anion.Shown)) return;
  // The quarter hour the total shows, within the rounding of its digits (25.75 shows "25.8").
  const double hours = std::round(total.Value * 4) / 4;
  const bool quarter = std::abs(hours - total.Value) <= total.Rounding + 1e-6;
  // The minutes are taken to whole minutes first, then up to the next quarter hour.
  auto rounds = [&](double minutes, double rounding) {
    const double least = std::round(minutes - rounding);
    const double most = std::round(minutes + rounding);
    return quarter && least <= hours * 60 + 1e-6 && most > hours * 60 - 15 + 1e-6;
  };
  const double both = cation.Rounding + anion.Rounding + recycling.Rounding;
  const double longer = std::max(cation.Value, anion.Value);
  if (rounds(cation.Value + anion.Value + recycling.Value, both) || rounds(longer + recycling.Value, both)) return;
  faults.push_back(summary->Name() + " total time " + QuotedCell(*summary, "Label5", 3) + " hours is not the cation " +
                   QuotedCell(*summary, "Label5", 0) + ", anion " + QuotedCell(*summary, "Label5", 1) +
                   " and recycling " + QuotedCell(*summary, "Label5", 2) + " minutes rounded up to the quarter hour");
}

// The equivalent weights of the neutralising chemicals: g/eq, or lbs per kilograin as CaCO3.
struct EquivalentWeights {
  double Metric;
  double Us;
};
constexpr EquivalentWeights kNaohWeight{40, 0.1144};
constexpr EquivalentWeights kHclWeight{36.5, 0.1048};
constexpr EquivalentWeights kH2so4Weight{49, 0.1395};

// The last figure of a caption ("HCl consumption as 30 %": 30); 0 when it has none.
double LastFigure(const std::string& caption) {
  double last = 0;
  std::size_t k = 0;
  while (k < caption.size()) {
    if (!std::isdigit(static_cast<unsigned char>(caption[k]))) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < caption.size() && (std::isdigit(static_cast<unsigned char>(caption[end])) || caption[end] == '.'))
      ++end;
    last = core::ReadNumber(caption.substr(k, end - k), core::SeparatorsFor('.')).value_or(0);
    k = end;
  }
  return last;
}

// A solution of the chemical is its mass at the strength the consumption row shows: the volume
// of `mass` is `mass` x the consumption's volume / (its mass x the concentration).
void SolutionVolume(const ui::Form& summary, Faults& faults, int massCell, int volumeCell, int usedVolumeCell,
                    int usedMassCell, double percent, const std::string& what) {
  const ShownFigure mass = Cell(summary, "Label2", massCell);
  const ShownFigure volume = Cell(summary, "Label2", volumeCell);
  const ShownFigure usedVolume = Cell(summary, "Label2", usedVolumeCell);
  const ShownFigure usedMass = Cell(summary, "Label2", usedMassCell);
  if (!mass.Shown || !volume.Shown || !usedVolume.Shown || !usedMass.Shown || mass.Value <= 0 ||
      usedVolume.Value <= 0 || usedMass.Value <= 0 || percent <= 0)
    return;
  const double perMass = usedVolume.Value / (usedMass.Value * percent / 100);
  const double want = mass.Value * perMass;
  const double spread = want * (mass.Rounding / mass.Value + usedVolume.Rounding / usedVolume.Value +
                                usedMass.Rounding / usedMass.Value) +
                        volume.Rounding + 1e-6 * want;
  if (std::abs(volume.Value - want) <= spread) return;
  faults.push_back(summary.Name() + " " + what + " " + QuotedCell(summary, "Label2", volumeCell) + " is not its mass " +
                   QuotedCell(summary, "Label2", massCell) + " at the strength of the consumption " +
                   QuotedCell(summary, "Label2", usedVolumeCell) + " for " +
                   QuotedCell(summary, "Label2", usedMassCell) + " at " + FaultFigure(percent) + " % (" +
                   FaultFigure(want) + ")");
}

// The chemical that neutralises the mixed wastes is the excess of the other side: caustic for the
// free acid beyond the free alkalinity, acid for the alkalinity beyond the acid, each as its
// equivalents times its equivalent weight (at most one of the two), and its solution is the mass
// at the strength its consumption row shows.
void NeutralisingChemicals(const ui::Ui& ui, Faults& faults) {
  const ui::Form* summary = LoadedForm(ui, "Frm_ResultNeuTral");
  if (summary == nullptr) return;
  const bool us = core::TrimText(CellText(*summary, "Label3", 0)) == "kgr.";
  const std::string acidName = core::TrimText(CellText(*summary, "Label6", 12));
  const bool sulphuric = acidName.rfind("H2SO4", 0) == 0;
  if (!sulphuric && acidName.rfind("HCl", 0) != 0) return;
  const EquivalentWeights acid = sulphuric ? kH2so4Weight : kHclWeight;
  // Equivalents times g/eq are grams: kilograms in metric units; kilograins times lbs/kgr are lbs.
  const double per = us ? 1.0 : 1000.0;
  const double naohWeight = (us ? kNaohWeight.Us : kNaohWeight.Metric) / per;
  const double acidWeight = (us ? acid.Us : acid.Metric) / per;
  const ShownFigure excessAcid = Cell(*summary, "Label2", 2);
  const ShownFigure excessAlkali = Cell(*summary, "Label2", 5);
  const ShownFigure naoh = Cell(*summary, "Label2", 6);
  const ShownFigure acidMass = Cell(*summary, "Label2", 7);
  if (naoh.Shown && acidMass.Shown && naoh.Value > 0 && acidMass.Value > 0) {
    faults.push_back(summary->Name() + " neutralises with both chemicals: NaOH " + QuotedCell(*summary, "Label2", 6) +
                     " and " + acidName + " " + QuotedCell(*summary, "Label2", 7));
  } else if (excessAcid.Shown && excessAlkali.Shown) {
    // An amount of 0 or less shows empty.
    const double net = excessAcid.Value - excessAlkali.Value;
    const double spread = excessAcid.Rounding + excessAlkali.Rounding;
    auto check = [&](const ShownFigure& shown, double equivalents, double weight, int cell, const std::string& what) {
      const double want = std::max(equivalents, 0.0) * weight;
      const double value = shown.Shown ? shown.Value : 0.0;
      if (std::abs(value - want) <= shown.Rounding + spread * weight + 1e-6 * want) return;
      faults.push_back(summary->Name() + " " + what + " " + QuotedCell(*summary, "Label2", cell) +
                       " is not the excess acid " + QuotedCell(*summary, "Label2", 2) + " less the excess alkalinity " +
                       QuotedCell(*summary, "Label2", 5) + " x its equivalent weight (" + FaultFigure(want) + ")");
    };
    check(naoh, net, naohWeight, 6, "NaOH amount to neutral");
    check(acidMass, -net, acidWeight, 7, acidName);
  }
  SolutionVolume(*summary, faults, 7, 8, 10, 11, LastFigure(CellText(*summary, "Label6", 10)),
                 sulphuric ? "H2SO4 as solution" : "HCl as solution");
  SolutionVolume(*summary, faults, 6, 9, 12, 13, LastFigure(CellText(*summary, "Label6", 8)), "NaOH as solution");
}

}  // namespace

void MoreBalanceFaults(const ui::Ui& ui, Faults& faults) {
  StepWaters(ui, faults);
  ChemicalAmounts(ui, faults);
  QuarterHours(ui, faults);
  NeutralisingChemicals(ui, faults);
}

std::vector<std::string> RecordBalanceFaults(const ui::Ui& ui, Program& program) {
  Faults faults;
  const ui::Form* design = LoadedForm(ui, "Frm_ResultDesiGn");
  const ui::Form* sheet = LoadedForm(ui, "Frm_ReSultReg");
  if (design == nullptr || sheet == nullptr) return faults;
  // The WAC's gross throughput is its service throughput and the acid through the WAC, the
  // water of row 6 of the flow sheet (in steps: the dilution water of the steps, none below 0).
  const ShownFigure gross = Cell(*design, "Label16", 22);
  const ShownFigure through = Cell(*sheet, "Label20", 6);
  if (!gross.Shown || !through.Shown) return faults;
  const auto record = program.ReadRecord("StoRegVa." + std::to_string(core::StoRegVa::WacThroughput));
  if (!record) return faults;
  const auto service = core::ReadNumber(*record, core::SeparatorsFor('.'));
  if (!service || *service <= 0) return faults;
  const double extra = gross.Value - *service;
  // In steps the two stand on two SAC volumes: the regeneration works its steps out on the volume
  // of its last pass, the flow sheet on the volume that pass ends with, and the passes end once
  // these are within half a percent of each other; the dilution water follows the volume.
  const ui::Control* stepFrame = sheet->Find("Frame1");
  const bool inSteps = stepFrame != nullptr && stepFrame->Visible();
  const double passes = inSteps ? kPassVolumeTolerance * std::max(std::abs(extra), std::abs(through.Value)) : 0;
  if (std::abs(extra - through.Value) <= gross.Rounding + through.Rounding + passes + 1e-6 * (1 + gross.Value))
    return faults;
  faults.push_back(design->Name() + " WAC gross throughput " + QuotedCell(*design, "Label16", 22) +
                   " less the service throughput " + FaultFigure(*service) + " is " + FaultFigure(extra) +
                   ", not the acid through the WAC of the flow sheet " + QuotedCell(*sheet, "Label20", 6));
  return faults;
}

}  // namespace plz::scenario
