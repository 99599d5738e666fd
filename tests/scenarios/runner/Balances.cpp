#include "Balances.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MoreBalances.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::scenario {

namespace {

// What the arithmetic of doubles adds to a comparison of figures of this size.
double Slack(double size) { return 1e-9 * (1 + std::abs(size)); }

// The cells of one window, read as they show.
class Cells {
 public:
  explicit Cells(const ui::Form& form) : form_(form) {}
  ShownFigure operator()(std::string_view name, int index) const {
    return ReadShownFigure(CellText(form_, name, index));
  }
  std::string Text(std::string_view name, int index = -1) const { return core::TrimText(CellText(form_, name, index)); }
  // "Label20(3) \"1.25\"" for a fault's line.
  std::string Quote(std::string_view name, int index) const {
    return std::string(name) + "(" + std::to_string(index) + ") \"" + Text(name, index) + "\"";
  }
  const std::string& Window() const { return form_.Name(); }

 private:
  const ui::Form& form_;
};

// A figure made of others (a difference of two flows): its rounding is theirs together.
ShownFigure Combined(const std::vector<std::pair<double, ShownFigure>>& terms) {
  ShownFigure sum;
  for (const auto& [sign, f] : terms) {
    sum.Value += sign * f.Value;
    sum.Rounding += f.Rounding;
    sum.Shown = sum.Shown || f.Shown;
  }
  return sum;
}

using Faults = std::vector<std::string>;

// The volume of a step is its flow times its minutes (metric: m3/h for minutes over 60; US:
// gpm for minutes, gallons).
void CheckStep(const Cells& cells, Faults& faults, const std::string& row, std::string_view flow, int flowAt,
               std::string_view time, int timeAt, std::string_view volume, int volumeAt, double minutes) {
  const ShownFigure f = cells(flow, flowAt);
  const ShownFigure t = cells(time, timeAt);
  const ShownFigure v = cells(volume, volumeAt);
  if (!f.Shown || !t.Shown || !v.Shown || ProductHolds(f, t, minutes, v)) return;
  faults.push_back(cells.Window() + " " + row + ": volume " + cells.Quote(volume, volumeAt) + " is not flow " +
                   cells.Quote(flow, flowAt) + " x time " + cells.Quote(time, timeAt) + " / " + FaultFigure(minutes) +
                   " = " + FaultFigure(f.Value * t.Value / minutes));
}

// A total that is the sum of cells of one column (an empty cell adds nothing).
void CheckSum(const Cells& cells, Faults& faults, const std::string& what, std::string_view column,
              const std::vector<int>& rows, const std::vector<int>& less, std::string_view total, int totalAt) {
  std::vector<std::pair<double, ShownFigure>> terms;
  double sum = 0;
  for (const int r : rows) terms.emplace_back(1.0, cells(column, r));
  for (const int r : less) terms.emplace_back(-1.0, cells(column, r));
  for (const auto& [sign, f] : terms) sum += sign * f.Value;
  if (SumHolds(terms, cells(total, totalAt))) return;
  std::string from;
  for (const int r : rows) from += (from.empty() ? "" : " + ") + FaultFigure(cells(column, r).Value);
  for (const int r : less) from += " - " + FaultFigure(cells(column, r).Value);
  faults.push_back(cells.Window() + " " + what + " " + cells.Quote(total, totalAt) + " is not the sum of " +
                   std::string(column) + ": " + from + " = " + FaultFigure(sum));
}

bool StepNameIs(const Cells& cells, std::string_view name, int row, std::string_view want) {
  return cells.Text(name, row) == want;
}

// Minutes of a flow for an hour: m3/h for minutes gives m3 over 60; gpm for minutes gives gallons.
double MinutesPerVolume(const Cells& cells, std::string_view volumeHeading, int index = -1) {
  return cells.Text(volumeHeading, index) == "gals" ? 1.0 : 60.0;
}

// The regeneration flow sheet of the demineralisation line, the summary that totals it and the
// waste water computed from both.
void DeminBalances(const ui::Ui& ui, Faults& faults) {
  const ui::Form* sheet = LoadedForm(ui, "Frm_ReSultReg");
  if (sheet == nullptr) return;
  const Cells reg(*sheet);
  const double minutes = MinutesPerVolume(reg, "Label12");
  // The steps whose minutes are their volume over their flow (or whose volume is their flow for
  // their minutes): the acid and caustic injections and displacements, the rinses, the
  // scavenger's steps; a backwash or compaction where its volume is not a stored one.
  std::vector<int> steps = {3, 4, 5, 7, 9, 15, 17, 21, 22, 23, 24};
  if (StepNameIs(reg, "Label13", 0, " WAC backwash")) steps.push_back(0);
  if (StepNameIs(reg, "Label13", 1, " LBC compaction")) steps.push_back(1);
  if (StepNameIs(reg, "Label13", 10, " WBA backwash") ||
      (StepNameIs(reg, "Label13", 10, " WBA compaction") && reg.Text("Label13", 11).empty()))
    steps.push_back(10);
  if (StepNameIs(reg, "Label13", 11, " LBA compaction")) steps.push_back(11);
  for (const int r : steps) {
    CheckStep(reg, faults, "row " + std::to_string(r) + " (" + reg.Text("Label13", r) + ")", "Label16", r, "Label18", r,
              "Label20", r, minutes);
  }
  // The acid through the WAC during each sulphuric-acid step: the flow in excess of the
  // injection's, for the step's minutes.
  for (int k = 1; k <= 3; ++k) {
    const ShownFigure excess = Combined({{1.0, reg("Label16", 17 + k)}, {-1.0, reg("Label16", 2 + k)}});
    const ShownFigure t = reg("Label18", 17 + k);
    const ShownFigure v = reg("Label20", 17 + k);
    if (!reg("Label16", 17 + k).Shown || !t.Shown || !v.Shown || ProductHolds(excess, t, minutes, v)) continue;
    faults.push_back(reg.Window() + " row " + std::to_string(17 + k) + " (acid through the WAC, step " +
                     std::to_string(k) + "): volume " + reg.Quote("Label20", 17 + k) + " is not (flow " +
                     reg.Quote("Label16", 17 + k) + " - injection flow " + reg.Quote("Label16", 2 + k) + ") x time " +
                     reg.Quote("Label18", 17 + k) + " / " + FaultFigure(minutes));
  }
  // The acid through the WAC in all: the volumes of its steps, during the injection's minutes.
  // Without the step rows (a single constant step) row 6 holds the raw water that dilutes the acid
  // between SAC and WAC, which the sheet shows nowhere else.
  const ui::Control* stepFrame = sheet->Find("Frame1");
  const bool stepRows = stepFrame == nullptr || stepFrame->Visible() || reg("Label20", 18).Shown ||
                        reg("Label20", 19).Shown || reg("Label20", 20).Shown;
  if (stepRows && reg("Label20", 6).Shown)
    CheckSum(reg, faults, "row 6 volume", "Label20", {18, 19, 20}, {}, "Label20", 6);
  if (reg("Label18", 6).Shown) CheckSum(reg, faults, "row 6 time", "Label18", {3, 4, 5}, {}, "Label18", 6);
  // The water blockage lasts the injection and the displacement.
  if (reg("Label18", 26).Shown) CheckSum(reg, faults, "row 26 time", "Label18", {3, 4, 5, 7}, {}, "Label18", 26);
  if (reg("Label18", 27).Shown) CheckSum(reg, faults, "row 27 time", "Label18", {13, 25, 15}, {}, "Label18", 27);

  if (const ui::Form* summary = LoadedForm(ui, "Frm_ResultNeuTral")) {
    const Cells sum(*summary);
    auto total = [&](const std::string& what, const std::vector<std::pair<double, ShownFigure>>& terms,
                     const ShownFigure& shown, const std::string& cell) {
      if (SumHolds(terms, shown)) return;
      std::string from;
      double value = 0;
      for (const auto& [sign, f] : terms) {
        from += (from.empty() ? "" : sign > 0 ? " + " : " - ") + FaultFigure(f.Value);
        value += sign * f.Value;
      }
      faults.push_back(sum.Window() + " " + what + " " + cell + " is not " + from + " = " + FaultFigure(value));
    };
    auto column = [&](std::string_view name, std::initializer_list<int> rows, int less) {
      std::vector<std::pair<double, ShownFigure>> terms;
      for (const int r : rows) terms.emplace_back(r == less ? 0.0 : 1.0, reg(name, r));
      return terms;
    };
    // The cation side without the acid through the WAC (it runs during the injection), the
    // anion side without the caustic through the WBA.
    total("cation regeneration time", column("Label18", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 6), sum("Label5", 0),
          sum.Quote("Label5", 0));
    // The second caustic injection (row 25) is an anion step too, with water of its own.
    total("anion regeneration time", column("Label18", {10, 11, 12, 13, 14, 15, 16, 17, 25}, 14), sum("Label5", 1),
          sum.Quote("Label5", 1));
    const bool scavenger = sum.Text("Label6", 4).find("(2)") != std::string::npos;
    if (scavenger) {
      total("scavenger regeneration time", column("Label18", {21, 22, 23, 24}, -1), sum("Label5", 8),
            sum.Quote("Label5", 8));
      total("scavenger water", column("Label20", {21, 22, 23, 24}, -1), sum("Label5", 9), sum.Quote("Label5", 9));
    }
    // The waters by the kind each step uses; the water blockage's own rows add theirs.
    auto water = [&](std::string_view kind, int blockage) {
      std::vector<std::pair<double, ShownFigure>> terms;
      for (const int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 25}) {
        if (CellText(*sheet, "Label19", r) == kind) terms.emplace_back(1.0, reg("Label20", r));
      }
      if (blockage >= 0) terms.emplace_back(1.0, reg("Label20", blockage));
      return terms;
    };
    // A water block is counted in the summary (its caption says "(3)") also where the flow sheet
    // of a plant in place shows no row for it: its water then comes on top of the rows shown.
    auto waters = [&](const std::string& what, std::string_view kind, int blockage, int cell) {
      const std::vector<std::pair<double, ShownFigure>> terms = water(kind, blockage);
      const ShownFigure shown = sum("Label5", cell);
      const bool unshownBlock = sum.Text("Label6", cell).ends_with("(3)") && !reg("Label20", blockage).Shown;
      if (!unshownBlock) {
        total(what, terms, shown, sum.Quote("Label5", cell));
        return;
      }
      const ShownFigure rows = Combined(terms);
      if (shown.Value + shown.Rounding + rows.Rounding + Slack(rows.Value) >= rows.Value) return;
      faults.push_back(sum.Window() + " " + what + " " + sum.Quote("Label5", cell) +
                       " is less than the rows of its water and no water block row " + FaultFigure(rows.Value));
    };
    waters("filtered raw water", "Raw", 26, 6);
    waters("decationised water", "Decat", 27, 5);
    // With a scavenger the demineralised water is the line's, the scavenger's included.
    if (!scavenger) total("demineralised water", water("Demin", -1), sum("Label5", 4), sum.Quote("Label5", 4));
    total("total water", {{1.0, sum("Label5", 4)}, {1.0, sum("Label5", 5)}, {1.0, sum("Label5", 6)}}, sum("Label5", 7),
          sum.Quote("Label5", 7));
    // The acid used is the cation salinity and the excess; an excess of nothing or less shows empty.
    const ShownFigure used = sum("Label2", 1);
    const ShownFigure salinity = sum("Label2", 0);
    const ShownFigure excess = sum("Label2", 2);
    if (excess.Shown) {
      total("excess acid", {{1.0, used}, {-1.0, salinity}}, excess, sum.Quote("Label2", 2));
    } else if (used.Value - salinity.Value > used.Rounding + salinity.Rounding + Slack(used.Value)) {
      faults.push_back(sum.Window() + " excess acid " + sum.Quote("Label2", 2) + " is empty, while the acid used " +
                       sum.Quote("Label2", 1) + " is more than the cation salinity " + sum.Quote("Label2", 0));
    }
  }
}

// Both fractions of the waste water carry the whole load: each concentration times its
// fraction's volume is the same in the low and in the high volume.
void CheckFractions(const Cells& cells, Faults& faults, std::string_view low, std::string_view high, int volumeRow,
                    const std::vector<int>& rows) {
  const ShownFigure lowVolume = cells(low, volumeRow);
  const ShownFigure highVolume = cells(high, volumeRow);
  if (!lowVolume.Shown || !highVolume.Shown) return;
  for (const int r : rows) {
    const ShownFigure a = cells(low, r);
    const ShownFigure b = cells(high, r);
    if (!a.Shown && !b.Shown) continue;
    const double left = a.Value * lowVolume.Value;
    const double right = b.Value * highVolume.Value;
    const double rounding = a.Rounding * lowVolume.Value + std::abs(a.Value) * lowVolume.Rounding +
                            a.Rounding * lowVolume.Rounding + b.Rounding * highVolume.Value +
                            std::abs(b.Value) * highVolume.Rounding + b.Rounding * highVolume.Rounding;
    if (std::abs(left - right) <= rounding + Slack(left + right)) continue;
    faults.push_back(cells.Window() + " row " + std::to_string(r) + ": the load of the low volume " +
                     cells.Quote(low, r) + " x " + cells.Quote(low, volumeRow) + " = " + FaultFigure(left) +
                     " is not that of the high volume " + cells.Quote(high, r) + " x " + cells.Quote(high, volumeRow) +
                     " = " + FaultFigure(right));
  }
}

// The waste water of the demineralisation line or of its polishing stage.
void WasteBalances(const ui::Ui& ui, Faults& faults) {
  const ui::Form* window = LoadedForm(ui, "Frm_WasTeConc");
  if (window == nullptr) return;
  const Cells waste(*window);
  if (!waste("Label2", 0).Shown) return;
  CheckFractions(waste, faults, "Label2", "Label4", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  CheckFractions(waste, faults, "Label2", "Label4", 10, {11, 12, 14});
  // The fractions' volumes: the demineralisation line's injections and displacements, and its
  // total water less the backwashes; or the polishing stage's rows.
  const ui::Form* sheet = LoadedForm(ui, "Frm_ReSultReg");
  const ui::Form* summary = LoadedForm(ui, "Frm_ResultNeuTral");
  const ui::Form* polish = LoadedForm(ui, "Frm_ReSultRegMB");
  std::vector<std::string> tried;
  auto fractions = [&](const std::vector<std::pair<double, ShownFigure>>& low,
                       const std::vector<std::pair<double, ShownFigure>>& high, const std::string& what) {
    if (SumHolds(low, waste("Label2", 0)) && SumHolds(high, waste("Label4", 0))) return true;
    tried.push_back(what + " " + FaultFigure(Combined(low).Value) + " and " + FaultFigure(Combined(high).Value));
    return false;
  };
  bool holds = false;
  if (sheet != nullptr && summary != nullptr) {
    const Cells reg(*sheet);
    std::vector<std::pair<double, ShownFigure>> low;
    for (const int r : {3, 4, 5, 6, 7, 13, 15}) low.emplace_back(1.0, reg("Label20", r));
    std::vector<std::pair<double, ShownFigure>> high{{1.0, Cells(*summary)("Label5", 7)}};
    for (const int r : {0, 1, 2, 10, 11, 12}) high.emplace_back(-1.0, reg("Label20", r));
    holds = fractions(low, high, "the injections and displacements and the total water less the backwashes");
  }
  if (!holds && polish != nullptr) {
    const Cells mb(*polish);
    std::vector<std::pair<double, ShownFigure>> low;
    std::vector<std::pair<double, ShownFigure>> high;
    for (int r = 2; r <= 12; ++r) {
      if (r <= 8) low.emplace_back(1.0, mb("Label10", r));
      high.emplace_back(1.0, mb("Label10", r));
    }
    holds = fractions(low, high, "the polishing rows 2 to 8 and 2 to 12");
  }
  if (!holds && !tried.empty()) {
    std::string all;
    for (const std::string& t : tried) all += (all.empty() ? "" : "; ") + t;
    faults.push_back(waste.Window() + " low volume " + waste.Quote("Label2", 0) + " and high volume " +
                     waste.Quote("Label4", 0) + " are not " + all);
  }
  // The free acid or alkalinity is the excess acid less the excess caustic of the summary, the
  // one that is more; shown per volume (meq/l, or grains per gallon as CaCO3 of a thousand gallons).
  if (sheet == nullptr || summary == nullptr || (polish != nullptr && !holds)) return;
  const Cells sum(*summary);
  const ShownFigure acid = sum("Label2", 2);
  const ShownFigure caustic = sum("Label2", 5);
  if (!acid.Shown || !caustic.Shown) return;
  const double thousands = waste.Text("Label3", 0) == "gals" ? 1000.0 : 1.0;
  const ShownFigure free = Combined({{1.0, waste("Label2", 8)}, {-1.0, waste("Label2", 9)}});
  const ShownFigure volume = waste("Label2", 0);
  const ShownFigure net = Combined({{1.0, acid}, {-1.0, caustic}});
  const double left = free.Value * volume.Value / thousands;
  const double rounding =
      (free.Rounding * volume.Value + std::abs(free.Value) * volume.Rounding + free.Rounding * volume.Rounding) /
          thousands +
      net.Rounding;
  if (std::abs(left - net.Value) <= rounding + Slack(left)) return;
  faults.push_back(waste.Window() + " free acid " + waste.Quote("Label2", 8) + " less free alkalinity " +
                   waste.Quote("Label2", 9) + " in " + waste.Quote("Label2", 0) + " is " + FaultFigure(left) +
                   ", not the excess acid " + sum.Quote("Label2", 2) + " less the excess alkalinity " +
                   sum.Quote("Label2", 5) + " = " + FaultFigure(net.Value));
}

// The regeneration flow sheet of a single-line process and its waste water.
void SingleLineBalances(const ui::Ui& ui, Faults& faults) {
  const ui::Form* window = LoadedForm(ui, "Frm_ReSultDSNreg");
  if (window == nullptr) return;
  const Cells sheet(*window);
  const double minutes = MinutesPerVolume(sheet, "Label2", 9);
  // Row r: flow 5r, time 5r + 2, volume 5r + 4 of Label4; row 8's name is Label1(10).
  auto name = [&](int r) { return sheet.Text("Label1", r == 8 ? 10 : r); };
  // The organic scavenger's steps are rounded as they are written (whole minutes; flows and
  // volumes to a tenth in metric units, whole gallons and gpm in US units, the backwash's flow to
  // a tenth), and again by the pass that formats the window by magnitude: the coarser counts.
  const std::string brine = name(4);
  const bool scavenger = brine == "Alkaline brine injection (*)" || brine == "NaCl injection through SBA";
  const bool us = minutes == 1.0;
  auto cell = [&](int r, int k) {
    ShownFigure f = sheet("Label4", 5 * r + k);
    if (scavenger && f.Shown) {
      const double written = k == 2 ? (r == 1 ? 0 : 0.5) : (k == 0 && r == 1) || !us ? 0.05 : 0.5;
      f.Rounding = std::max(f.Rounding, written);
    }
    return f;
  };
  // A backwash made once in twenty cycles (its remark says so) has a twentieth of the water. A
  // plant in place blocked by air or water backwashes its SAC or SBA so too, without the remark:
  // the design results show its regeneration system (the second column's where there are two).
  const bool twentieth = [&] {
    const ui::Control* remark = window->Find("Label3", 2);
    const bool remarkShown = remark != nullptr && remark->Visible();
    if (remarkShown) return sheet.Text("Label3", 2).starts_with("1/20");
    const ui::Form* results = LoadedForm(ui, "Frm_ReSultDSN");
    if (results == nullptr) return false;
    const Cells design(*results);
    const std::string second = design.Text("Label10", 13);
    const std::string system = second.empty() ? design.Text("Label7", 13) : second;
    return system == "Air Block" || system == "Water Block";
  }();
  for (int r = 0; r <= 8; ++r) {
    const ShownFigure f = cell(r, 0);
    const ShownFigure t = cell(r, 2);
    const ShownFigure v = cell(r, 4);
    if (!f.Shown || !t.Shown || !v.Shown || ProductHolds(f, t, minutes, v) ||
        (r == 1 && twentieth && ProductHolds(f, t, 20 * minutes, v)))
      continue;
    faults.push_back(sheet.Window() + " row " + std::to_string(r) + " (" + name(r) + "): volume " +
                     sheet.Quote("Label4", 5 * r + 4) + " is not flow " + sheet.Quote("Label4", 5 * r) + " x time " +
                     sheet.Quote("Label4", 5 * r + 2) + " / " + FaultFigure(minutes) + " = " +
                     FaultFigure(f.Value * t.Value / minutes));
  }
  auto cells = [&](int k, std::initializer_list<int> rows) {
    std::vector<std::pair<double, ShownFigure>> terms;
    for (const int r : rows) terms.emplace_back(1.0, cell(r, k));
    return terms;
  };
  // The total time of the rows, or, where a WAC and a softener are regenerated (one after the
  // other, or at the same time), of the WAC's and the softener's steps without the settling.
  ShownFigure time = sheet("Label4", 45);
  if (scavenger) time.Rounding = std::max(time.Rounding, 0.5);
  bool timeHolds = SumHolds(cells(2, {0, 1, 2, 3, 4, 5, 6, 7, 8}), time);
  bool both = false;
  for (int r = 0; r <= 8 && !both; ++r) both = name(r).find("WAC") != std::string::npos;
  bool sac = false;
  for (int r = 0; r <= 8 && !sac; ++r) sac = name(r).find("SAC") != std::string::npos;
  if (!timeHolds && both && sac) {
    const auto wac = cells(2, {0, 2, 3, 6});
    const auto softener = cells(2, {1, 4, 5, 7});
    std::vector<std::pair<double, ShownFigure>> together = wac;
    together.insert(together.end(), softener.begin(), softener.end());
    timeHolds = SumHolds(together, time) ||
                (Combined(wac).Value >= Combined(softener).Value ? SumHolds(wac, time) : SumHolds(softener, time));
  }
  if (!timeHolds) {
    faults.push_back(sheet.Window() + " total time " + sheet.Quote("Label4", 45) +
                     " is not the sum of the rows' times " +
                     FaultFigure(Combined(cells(2, {0, 1, 2, 3, 4, 5, 6, 7, 8})).Value));
  }
  ShownFigure volume = sheet("Label4", 46);
  if (scavenger) volume.Rounding = std::max(volume.Rounding, us ? 0.5 : 0.05);
  if (!SumHolds(cells(4, {0, 1, 2, 3, 4, 5, 6, 7}), volume)) {
    faults.push_back(sheet.Window() + " total volume " + sheet.Quote("Label4", 46) +
                     " is not the sum of the rows' volumes " +
                     FaultFigure(Combined(cells(4, {0, 1, 2, 3, 4, 5, 6, 7})).Value));
  }
  // The waste water: the high volume is the total less the backwashes (rows 0 and 1), the low
  // volume that less the rinses (rows 6 and 7).
  if (!sheet("Label9", 0).Shown) return;
  const std::vector<std::pair<double, ShownFigure>> high = {
      {1.0, sheet("Label4", 46)}, {-1.0, sheet("Label4", 4)}, {-1.0, sheet("Label4", 9)}};
  std::vector<std::pair<double, ShownFigure>> low = high;
  low.emplace_back(-1.0, sheet("Label4", 34));
  low.emplace_back(-1.0, sheet("Label4", 39));
  if (!SumHolds(high, sheet("Label12", 0))) {
    faults.push_back(sheet.Window() + " high volume " + sheet.Quote("Label12", 0) +
                     " is not the total volume less the backwashes " + FaultFigure(Combined(high).Value));
  }
  if (!SumHolds(low, sheet("Label9", 0))) {
    faults.push_back(sheet.Window() + " low volume " + sheet.Quote("Label9", 0) +
                     " is not the total volume less the backwashes and rinses " + FaultFigure(Combined(low).Value));
  }
  CheckFractions(sheet, faults, "Label9", "Label12", 0, {1, 2, 3, 4});
}

// The summary of the polishing regeneration: the waters it totals from the rows by their kind.
void PolishingBalances(const ui::Ui& ui, Faults& faults) {
  const ui::Form* window = LoadedForm(ui, "Frm_ReSultRegMB");
  if (window == nullptr) return;
  const Cells mb(*window);
  const bool us = mb.Text("Label2", 9) == "gals";
  // The water cells are rounded once as they are written ("##0.0" below 10 in metric units, else
  // whole) and again by the pass that formats the window by magnitude: the coarser counts.
  auto water = [&](int k) {
    ShownFigure f = mb("Label15", k);
    const double written = (!us && f.Value < 10) ? 0.05 : 0.5;
    f.Rounding = std::max(f.Rounding, k == 3 ? 0.5 : written);
    return f;
  };
  auto rows = [&](std::string_view kind, int last) {
    std::vector<std::pair<double, ShownFigure>> terms;
    for (int r = 0; r <= last; ++r) {
      if (CellText(*window, "Label9", r) == kind) terms.emplace_back(1.0, mb("Label10", r));
    }
    return terms;
  };
  const ShownFigure total = water(3);
  if (!total.Shown) {
    // A single polishing column: the service water of the totals line is the sum of its rows.
    const ShownFigure line = mb("Label1", 3);
    std::vector<std::pair<double, ShownFigure>> terms;
    for (int r = 13; r <= 16; ++r) terms.emplace_back(1.0, mb("Label10", r));
    if (line.Shown && !SumHolds(terms, line)) {
      faults.push_back(mb.Window() + " total service water " + mb.Quote("Label1", 3) +
                       " is not the sum of rows 13 to 16 " + FaultFigure(Combined(terms).Value));
    }
    return;
  }
  if (!SumHolds({{1.0, water(4)}, {1.0, water(5)}}, total)) {
    faults.push_back(mb.Window() + " total water " + mb.Quote("Label15", 3) + " is not the demineralised " +
                     mb.Quote("Label15", 4) + " and the raw water " + mb.Quote("Label15", 5));
  }
  // The rows run to row 12, or to row 16 for the condensate polishers.
  const bool raw = SumHolds(rows("Raw", 12), water(5)) || SumHolds(rows("Raw", 16), water(5));
  if (!raw) {
    faults.push_back(mb.Window() + " filtered raw water " + mb.Quote("Label15", 5) +
                     " is not the sum of the rows of raw water " + FaultFigure(Combined(rows("Raw", 16)).Value));
  }
  auto notRaw = [&](int last) {
    std::vector<std::pair<double, ShownFigure>> terms;
    for (int r = 0; r <= last; ++r) {
      if (CellText(*window, "Label9", r) != "Raw") terms.emplace_back(1.0, mb("Label10", r));
    }
    return terms;
  };
  // Of condensate polishing the regeneration water is every row's that is not raw water.
  const bool demin = SumHolds(rows("Demin", 12), water(4)) || SumHolds(rows("Demin", 16), water(4)) ||
                     SumHolds(notRaw(12), water(4)) || SumHolds(notRaw(16), water(4));
  if (!demin) {
    faults.push_back(mb.Window() + " demineralised water " + mb.Quote("Label15", 4) +
                     " is not the sum of the rows of demineralised water " +
                     FaultFigure(Combined(rows("Demin", 16)).Value));
  }
  // The service water of the totals line is the demineralised water, rounded as it is written.
  ShownFigure line = mb("Label1", 3);
  line.Rounding = std::max(line.Rounding, (!us && line.Value < 10) ? 0.05 : 0.5);
  if (line.Shown && !SumHolds({{1.0, water(4)}}, line)) {
    faults.push_back(mb.Window() + " total service water " + mb.Quote("Label1", 3) +
                     " is not the demineralised water " + mb.Quote("Label15", 4));
  }
}

}  // namespace

std::string CellText(const ui::Form& form, std::string_view name, int index) {
  const ui::Control* c = form.Find(name, index);
  if (c == nullptr) return {};
  if (const auto* label = dynamic_cast<const ui::Label*>(c)) return label->Caption();
  if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) return box->Text();
  return {};
}

const ui::Form* LoadedForm(const ui::Ui& ui, std::string_view name) {
  const ui::Form* form = ui.FindForm(name);
  return form != nullptr && form->Loaded() ? form : nullptr;
}

std::string FaultFigure(double v) {
  std::ostringstream out;
  out.precision(6);
  out << v;
  return out.str();
}

ShownFigure ReadShownFigure(std::string_view text) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  ShownFigure f;
  const std::string t = core::TrimText(std::string(text));
  if (t.empty()) return f;
  const auto value = core::ReadFormattedNumber(t, seps);
  if (!value) {
    f.Text = true;
    return f;
  }
  f.Shown = true;
  f.Value = *value;
  if (t.find_first_of("eE") != std::string::npos) {
    // A number of full precision, written with its exponent.
    f.Rounding = std::abs(*value) * 1e-14;
    return f;
  }
  const std::size_t point = t.find('.');
  int decimals = 0;
  if (point != std::string::npos) {
    for (std::size_t k = point + 1; k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])); ++k) ++decimals;
  }
  f.Rounding = 0.5 * std::pow(10.0, -decimals);
  return f;
}

bool SumHolds(const std::vector<std::pair<double, ShownFigure>>& terms, const ShownFigure& total) {
  double sum = 0;
  double rounding = total.Rounding;
  double size = std::abs(total.Value);
  for (const auto& [sign, f] : terms) {
    sum += sign * f.Value;
    rounding += std::abs(sign) * f.Rounding;
    size += std::abs(f.Value);
  }
  return std::abs(sum - total.Value) <= rounding + Slack(size);
}

bool ProductHolds(const ShownFigure& a, const ShownFigure& b, double divisor, const ShownFigure& c) {
  const double product = a.Value * b.Value / divisor;
  const double rounding =
      (a.Rounding * std::abs(b.Value) + std::abs(a.Value) * b.Rounding + a.Rounding * b.Rounding) / divisor +
      c.Rounding;
  return std::abs(product - c.Value) <= rounding + Slack(std::abs(product) + std::abs(c.Value));
}

std::vector<std::string> BalanceFaults(const ui::Ui& ui) {
  Faults faults;
  DeminBalances(ui, faults);
  WasteBalances(ui, faults);
  SingleLineBalances(ui, faults);
  PolishingBalances(ui, faults);
  MoreBalanceFaults(ui, faults);
  return faults;
}

}  // namespace plz::scenario
