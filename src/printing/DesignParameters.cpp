/*
 * Prints the design-parameter page, the plant layout page and the warning report. The parameter
 * page reads the shown results sheets row by row into six print columns; for the WBA-then-layered
 * anion layout a second WBA column is put in at 76 and the columns from there on move right by the
 * job's `ColumnShift`, which has to be set before the first row. Labels are read in a fixed order
 * into locals, also where a unit system or design type leaves them unprinted. The parameter page
 * and the warning report print in guarded steps, while the layout page lets a failure out to its
 * caller. The warning report opens the language file for itself and shares the layout page's sheet
 * when that page is printed.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/inputs/ExistingPlantInputs.h"
#include "input/ShownExistingPlant.h"
#include "printing/DesignReport.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "results/ShownResults.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;

// The print columns of the design-parameter page by results::column: WAC, WAC+SAC, SAC, WBA,
// WBA+SBA, SBA.
constexpr int kColumns[6] = {43, 51, 59, 76, 85, 93};
// The same place as the WBA column without shift. The two do not collide, because the second WBA
// is printed only in the layout that moves the WBA to 93.
constexpr int kSecondWbaColumn = 76;

namespace dp = labels::design_param;

}  // namespace

// With a shift of 17 the columns 76, 85 and 93 become 93, 102 and 110, while 43, 51 and 59 stay.
// Pass the unshifted column: a value already shifted would be moved twice.
int DesignReport::ShiftedColumn(int column) const {
  return column >= 76 ? static_cast<int>(std::lround(column + env_.Job.ColumnShift)) : column;
}

// Decides both the " **" behind the inert volume label and the note that explains it, so the two
// appear together.
bool DesignReport::TopDistributorMark() const {
  if (env_.State.RunState.CustomVesselMode >= core::custom_vessels::Single) return false;
  // The ticks come from the window while it is loaded, and for a new plant in any case; otherwise
  // the held inputs answer.
  const auto& page = env_.Entries.ExistingPlant;
  if (page.WindowLoaded() || env_.State.RunState.DesignType == core::design_type::NewPlant)
    return input::TopDistributorTicked(env_.Ui);
  // The vessels-in-place window closes with the calculation: its ticks are held with the inputs.
  const core::ExistingPlantInputs plant = page.Held();
  // One ticked vessel is enough; with no vessels the answer is false.
  return std::any_of(plant.Vessels.begin(), plant.Vessels.end(),
                     [](const core::ExistingVesselInputs& v) { return v.TopDistributor == 1; });
}

// The view of the results is built anew on each call, so the text is what the sheet shows at that
// moment.
std::string DesignReport::DesignText(int row, int col) const {
  return results::ShownResults(env_.Book).Design()(row, col);
}
std::string DesignReport::BaseVolumeText(int col) const {
  return results::ShownResults(env_.Book).Design().BaseVolume(col);
}
std::string DesignReport::DesignUnit(int row) const { return results::ShownResults(env_.Book).Design().Units[row]; }

// Prints one row of the design sheet across the page. The row is a single guarded step, so a
// failing cell ends it there, line end included, and the next row goes on.
void DesignReport::CellRow(const std::string& label, const std::string& unit, int row) {
  namespace col = results::column;
  ui::Printer& p = env_.Printer;
  const bool six = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
  Step([&] {
    p.Print({Tab(2), label, Tab(34), unit});
    // The column constants serve as indexes into `kColumns`, so they must run without gaps from
    // WAC to SBA in the order of that table.
    for (int c = col::Wac; c <= col::Sba; ++c) {
      // Placed just before the WBA to keep the tabs rising: 59, 76, 93.
      if (c == col::Wba && six) p.Print({Tab(kSecondWbaColumn), DesignText(row, col::SecondWba)});
      p.Print({Tab(ShiftedColumn(kColumns[c])), DesignText(row, c)});
    }
    p.PrintLine();
  });
}

// The counterpart of `CellRow` for the mechanical sheet. That sheet has column constants of its
// own, which must keep the same order because they index the same `kColumns`.
void DesignReport::SizeRow(const std::string& label, const std::string& unit, int row) {
  ui::Printer& p = env_.Printer;
  const bool six = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
  const results::MechanicalSheet& size = results::ShownResults(env_.Book).Mechanical();
  Step([&] {
    p.Print({Tab(2), label, Tab(34), unit});
    for (int c = results::size_col::Wac; c <= results::size_col::Sba; ++c) {
      if (c == results::size_col::Wba && six) p.Print({Tab(kSecondWbaColumn), size(row, results::size_col::SecondWba)});
      p.Print({Tab(ShiftedColumn(kColumns[c])), size(row, c)});
    }
    p.PrintLine();
  });
}

void DesignReport::PrintDesignParameters() {
  // Set before any row is printed, since `ShiftedColumn` reads it; the zero matters as much as the
  // 17, because a job may still hold the shift of an earlier print.
  env_.Job.ColumnShift = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered ? 17.0f : 0.0f;
  ParameterHeading();
  VolumeRows();
  FlowRows();
  LoadRows();
  VesselRows();
  ParameterNotes();
}

void DesignReport::ParameterHeading() {
  ui::Printer& p = env_.Printer;
  for (int i = 0; i < 3; ++i) Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontSize(18);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.Print({Tab(2)});
  });
  // Read between the steps and not inside one, as are the other labels of the page: a failing
  // printer statement then cannot skip a label line and put the following ones out of step.
  const std::string l1 = labels_.Label(dp::Heading18Points);
  Step([&] {
    Blue();
    p.PrintLine({l1});
    TextColour();
    p.SetFontBold(false);
    p.SetFontSize(8);
    p.PrintLine();
  });
  Step([&] { p.Print({Tab(2), env_.Job.ReportTitle, "-"}); });
  Step([&] {
    // The two callbacks may be unset; their part of the line is then empty.
    p.PrintLine({core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
                 core::TrimText(env_.ProjectReference ? env_.ProjectReference() : ""), "  ", DesignKindMark()});
  });
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontSize(10);
    p.Print({Tab(2)});
    Blue();
    p.PrintLine({kRule104});
    TextColour();
    p.PrintLine();
  });
  const bool six = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
  // Prints one of the three lines of resin names in bold. The pair columns at 51 and 85 carry no
  // name; with the second WBA the tabs are 43, 59, 76, 93 and 110.
  auto names = [&](int line) {
    namespace dn = results::design_name;
    auto name = [&](int k) {
      return core::TrimText(results::ShownResults(env_.Book).Design().Names[results::DesignName(line, k)]);
    };
    p.SetFontBold(true);
    p.Print({Tab(43), name(dn::Wac), Tab(59), name(dn::Sac)});
    if (six) p.Print({Tab(kSecondWbaColumn), name(dn::SecondWba)});
    p.PrintLine({Tab(ShiftedColumn(76)), name(dn::Wba), Tab(ShiftedColumn(93)), name(dn::Sba)});
    p.SetFontBold(false);
  };
  const std::string l3 = labels_.Label(dp::FirstResinNameLine);
  Step([&] {
    p.Print({Tab(2), l3});
    names(results::design_name::Maker);
  });
  // The middle name line has no label of its own, so none is read for it.
  Step([&] { names(results::design_name::Grade); });
  const std::string l4 = labels_.Label(dp::ThirdResinNameLine);
  Step([&] {
    p.Print({Tab(2), l4});
    names(results::design_name::Name);
  });
  Step([&] { p.PrintLine(); });
}

void DesignReport::VolumeRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool six = c.AnionLayout == core::anion_layout::WbaThenLayered;
  const bool metric = Metric();
  // Bold goes off again right after the text, so the tabs and units between the values stay in
  // normal weight.
  auto bold = [&](const std::string& text) {
    p.SetFontBold(true);
    p.Print({text});
    p.SetFontBold(false);
  };
  namespace col = results::column;
  auto volume = [&](int c) { return core::TrimText(DesignText(results::design_row::Volume, c)); };
  // Base volume: without the swelling of the delivered ionic form.
  auto base = [&](int c) { return core::TrimText(BaseVolumeText(c)); };
  const std::string l5 = labels_.Label(dp::BaseVolumeRow);
  const std::string l6 = labels_.Label(dp::BaseVolumeUnitMetricUnits);
  // The base volumes are spread over several steps, so a column that fails leaves the others on
  // the line.
  Step([&] {
    p.Print({Tab(2), l5, Tab(34), metric ? l6 : std::string("ft3"), Tab(43)});
    bold(base(col::Wac));
  });
  Step([&] {
    p.Print({Tab(59)});
    bold(BaseVolumeText(col::Sac));
  });
  if (six) Step([&] { p.Print({Tab(kSecondWbaColumn), BaseVolumeText(col::SecondWba)}); });
  Step([&] {
    p.Print({Tab(ShiftedColumn(76))});
    bold(base(col::Wba));
  });
  Step([&] {
    p.Print({Tab(ShiftedColumn(93))});
    bold(base(col::Sba));
    p.PrintLine();
  });
  // The WAC text is left out for a lone SAC and for a mixed bed. The same two flags steer the
  // column texts and the delivered forms below, so a column has both or neither.
  const bool wacText = c.CationLayout != core::cation_layout::Sac && !core::layout::IsMixedBed(c.CationLayout);
  const bool sbaText = core::layout::HasStrongColumn(c.AnionLayout);
  // Column texts.
  const std::string l7 = labels_.Label(dp::ColumnTextRow);
  const std::string l8 = labels_.Label(dp::ColumnTextRowWAC);
  const std::string l9 = labels_.Label(dp::ColumnTextRowSAC);
  const std::string l10 = labels_.Label(dp::ColumnTextRowWBA);
  Step([&] {
    p.Print({Tab(2), l7});
    if (wacText) p.Print({Tab(43), l8});
    p.Print({Tab(59), l9});
    if (six) p.Print({Tab(kSecondWbaColumn), l10});
    // A lone SBA has no WBA column to name. With the second WBA the same text prints twice, at 76
    // and at 93.
    if (c.AnionLayout != core::anion_layout::Sba) p.Print({Tab(ShiftedColumn(76)), l10});
  });
  const std::string l11 = labels_.Label(dp::ColumnTextRowSBA);
  Step([&] {
    p.Print({Tab(ShiftedColumn(93))});
    if (sbaText) {
      p.Print({l11});
    } else {
      p.PrintLine();
    }
  });
  // Delivered volume.
  const bool evaluation = s.RunState.DesignType == core::design_type::Evaluation;
  const std::string l12 = labels_.Label(dp::DeliveredVolumeRow);
  const std::string l13 = labels_.Label(dp::DeliveredVolumeRowPerformanceEvaluation);
  const std::string l14 = labels_.Label(dp::DeliveredVolumeUnitMetricUnits);
  Step([&] {
    p.Print({Tab(2), evaluation ? l13 : l12, Tab(34), metric ? l14 : std::string("ft3"), Tab(43)});
    bold(volume(col::Wac));
    p.Print({Tab(59)});
    bold(volume(col::Sac));
    if (six) {
      p.Print({Tab(kSecondWbaColumn)});
      bold(volume(col::SecondWba));
    }
    p.Print({Tab(ShiftedColumn(76))});
    bold(volume(col::Wba));
    p.Print({Tab(ShiftedColumn(93))});
    bold(volume(col::Sba));
    p.PrintLine();
  });
  // Delivered ionic form.
  const std::string l15 = labels_.Label(dp::DeliveredFormRow);
  const std::string l16 = labels_.Label(dp::DeliveredFormRowPerformanceEvaluation);
  const std::string l17 = labels_.Label(dp::HydrogenFormWACSACInHydrogenForm);
  const std::string l18 = labels_.Label(dp::SodiumFormSAC);
  const std::string l19 = labels_.Label(dp::WBAForm);
  Step([&] {
    p.Print({Tab(2), evaluation ? l16 : l15});
    if (wacText) p.Print({Tab(43), l17});
    // The hydrogen form text serves the WAC whatever the flag says, and the SAC when `CationHForm`
    // is set; otherwise the SAC gets the sodium text.
    p.Print({Tab(59), core::IsSet(c.CationHForm) ? l17 : l18});
    if (six) p.Print({Tab(kSecondWbaColumn), l19});
    if (c.AnionLayout != core::anion_layout::Sba) p.Print({Tab(ShiftedColumn(76)), l19});
  });
  const std::string l20 = labels_.Label(dp::SBAInChlorideForm);
  const std::string l21 = labels_.Label(dp::SBAInHydroxideForm);
  Step([&] {
    p.Print({Tab(ShiftedColumn(93))});
    if (!sbaText) {
      p.PrintLine();
    } else {
      // The chloride or hydroxide text depends on `AnionOhForm`, and is printed only where the
      // layout has a strong column.
      p.Print({core::IsSet(c.AnionOhForm) ? l21 : l20});
    }
    p.PrintLine();
  });
  Step([&] {
    p.Print({Tab(2)});
    Blue();
    p.PrintLine({kRule104});
    TextColour();
    p.PrintLine();
  });
}

void DesignReport::FlowRows() {
  const bool metric = Metric();
  auto unit = [&](int row) { return DesignUnit(row); };
  namespace drow = results::design_row;
  namespace col = results::column;
  CellRow(labels_.Label(dp::NetFlowRow), unit(drow::NetFlow), drow::NetFlow);
  // The throughputs in thousands when the WAC column holds 100000 or more.
  auto throughput = [&](const LabelKey& key, int row) {
    const std::string label = labels_.Label(key);
    Step([&] {
      ui::Printer& p = env_.Printer;
      // The WAC cell alone sets the scale for the whole row, so its values stay comparable. With
      // 120000 there the row prints 120 and a SAC of 45000 prints 45; with 90000 there, a SAC of
      // 150000 prints in full.
      const double divisor = Parse(DesignText(row, col::Wac)) >= 100000 ? 1000 : 1;
      // Net and gross rows both take their unit from the net throughput row, with "thd." in front
      // when the values are divided.
      const std::string caption = core::TrimText(unit(drow::NetThroughput));
      auto value = [&](int c) { return Fmt(Parse(DesignText(row, c)) / divisor, "#,###"); };
      p.Print({Tab(2), label, Tab(34), divisor == 1000 ? "thd." + caption : unit(drow::NetThroughput)});
      const bool six = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
      for (int c = col::Wac; c <= col::Sba; ++c) {
        if (c == col::Wba && six) p.Print({Tab(kSecondWbaColumn), value(col::SecondWba)});
        p.Print({Tab(ShiftedColumn(kColumns[c])), value(c)});
      }
      p.PrintLine();
    });
  };
  throughput(dp::NetThroughputRow, drow::NetThroughput);
  // The unit is cut to its first eight characters; a shorter one is kept whole.
  CellRow(labels_.Label(dp::GrossFlowRow), unit(drow::GrossFlow).substr(0, 8), drow::GrossFlow);
  throughput(dp::GrossThroughputRow, drow::GrossThroughput);
  // Two labels for one call are read into locals first: C++ leaves the order in which arguments
  // are evaluated open, and the lines could otherwise be read the wrong way round.
  const std::string l26 = labels_.Label(dp::RunTimeRow);
  const std::string l27 = labels_.Label(dp::RunTimeUnit);
  CellRow(l26, l27, drow::RunTime);
  // In US units both the capacity and the ionic load are marked as CaCO3.
  const std::string suffix = metric ? "" : " as CaCO3";
  const std::string l28 = labels_.Label(dp::CapacityRow) + suffix;
  if (core::IsPlating(Process())) {
    // The pair column of the anion side stays empty for the electro-plating processes.
    Step([&] {
      ui::Printer& p = env_.Printer;
      p.Print({Tab(2), l28, Tab(34), unit(drow::OperatingCapacity)});
      const bool six = env_.State.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
      for (int c = col::Wac; c <= col::Sba; ++c) {
        // This loop repeats `CellRow` so that a single cell can be blanked; its tab is still made.
        if (c == col::Wba && six) p.Print({Tab(kSecondWbaColumn), DesignText(drow::OperatingCapacity, col::SecondWba)});
        p.Print({Tab(ShiftedColumn(kColumns[c])),
                 c == col::AnionPair ? std::string() : DesignText(drow::OperatingCapacity, c)});
      }
      p.PrintLine();
    });
  } else {
    CellRow(l28, unit(drow::OperatingCapacity), drow::OperatingCapacity);
  }
  CellRow(labels_.Label(dp::IonicLoadRow) + suffix, unit(drow::IonicLoad), drow::IonicLoad);
}

void DesignReport::LoadRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::PlantConfig& c = s.PlantConfig;
  const bool six = c.AnionLayout == core::anion_layout::WbaThenLayered;
  const bool plating = core::IsPlating(Process());
  namespace drow = results::design_row;
  namespace col = results::column;
  // A row of the performance results in print order, with the second WBA beside the SAC; the
  // columns `left` are left out, tab and all.
  auto row = [&](const std::string& label, const std::string& unit, int designRow, const std::vector<int>& left,
                 bool endLine) {
    Step([&] {
      p.Print({Tab(2), label});
      if (!unit.empty()) p.Print({Tab(34), unit});
      // The tabs must rise from entry to entry. Without the shift the second WBA and the WBA are
      // both at 76, and the test on `six` keeps the first of them out.
      const std::pair<int, int> columns[7] = {{col::Wac, 43},
                                              {col::CationPair, 51},
                                              {col::Sac, 59},
                                              {col::SecondWba, kSecondWbaColumn},
                                              {col::Wba, ShiftedColumn(76)},
                                              {col::AnionPair, ShiftedColumn(85)},
                                              {col::Sba, ShiftedColumn(93)}};
      for (const auto& [column, tab] : columns) {
        // A column left out makes no tab either, so the print position goes straight on to the
        // next one that is printed.
        if (std::find(left.begin(), left.end(), column) != left.end() || (column == col::SecondWba && !six)) continue;
        // A regenerant's name is printed without the blank the window keeps after it, which a
        // saved cell does not keep.
        const std::string text = DesignText(designRow, column);
        p.Print({Tab(tab), designRow == drow::Regenerant ? core::TrimText(text) : text});
      }
      if (endLine) p.PrintLine();
    });
  };
  const std::string l30 = labels_.Label(dp::OrganicLoadRowMetricUnits);
  // Electro-plating processes print neither the organic nor the silica load, but both label lines
  // are read.
  if (!plating) {
    // The line is left open so that the "(+)" can follow the last column; the next step ends it,
    // mark or no mark.
    row(Metric() ? l30 : std::string("Organic load as TOC"), "g/l", drow::OrganicLoad, {}, false);
    Step([&] {
      p.Print({" "});
      // The same warning flag brings the note on this mark at the foot of the page.
      if (env_.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1) p.Print({"(+)"});
      p.PrintLine();
    });
  }
  const std::string l31 = labels_.Label(dp::SilicaLoadRow);
  // The second WBA is left out here and in the dosage, amount and ratio rows, but not in the
  // organic load and regenerant rows.
  if (!plating) row(l31, "g/l", drow::SilicaLoad, {col::SecondWba}, true);
  Step([&] { p.PrintLine(); });
  auto rule = [&] {
    Step([&] {
      p.Print({Tab(2)});
      Blue();
      p.PrintLine({kRule104});
      TextColour();
      p.PrintLine();
    });
  };
  rule();
  row(labels_.Label(dp::RegenerantRow), "", drow::Regenerant, {col::CationPair}, true);
  row(labels_.Label(dp::DosageRow), DesignUnit(drow::Dosage), drow::Dosage, {col::SecondWba}, true);
  // The SAC's amount only for a lone SAC.
  row(labels_.Label(dp::AmountRow), DesignUnit(drow::ChemicalAmount), drow::ChemicalAmount,
      c.CationLayout == core::cation_layout::Sac ? std::vector<int>{col::SecondWba}
                                                 : std::vector<int>{col::Sac, col::SecondWba},
      true);
  row(labels_.Label(dp::RatioRow), "%", drow::RegenRatio, {col::SecondWba}, true);
  const std::string l36 = labels_.Label(dp::TemperatureRow);
  Step([&] {
    // The one regeneration temperature is formatted once and repeated under the columns it applies
    // to.
    const std::string t = Fmt(Metric() ? s.RegenInput.RegenTempC : s.RegenInput.RegenTempF, "##0");
    p.Print({Tab(2), l36, Tab(34), Metric() ? "°C" : "°F"});
    // A lone WBA shows the temperature in its own column, a lone SBA at 93. Layouts ordered after
    // the SBA, mixed beds apart, show it under both the pair column and the SBA, so the test
    // relies on the order of the layout constants.
    if (c.AnionLayout == core::anion_layout::Wba) {
      p.Print({Tab(ShiftedColumn(76)), t});
    } else if (c.AnionLayout > core::anion_layout::Sba && !core::layout::IsMixedBed(c.AnionLayout)) {
      p.Print({Tab(ShiftedColumn(85)), t});
    }
    p.Print({Tab(ShiftedColumn(93))});
    if (c.AnionLayout != core::anion_layout::Wba) p.Print({t});
    p.PrintLine({""});
  });
  row(labels_.Label(dp::RegenerationSystemRow), "", drow::RegenSystem, {col::CationPair, col::AnionPair}, true);
  Step([&] { p.PrintLine(); });
  rule();
}

void DesignReport::VesselRows() {
  namespace row = results::size_row;
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const bool metric = Metric();
  const results::MechanicalSheet& size = results::ShownResults(env_.Book).Mechanical();
  auto unit = [&](int r) { return size.Units[r]; };
  SizeRow(labels_.Label(dp::VesselRowsDiameter), unit(row::Diameter), row::Diameter);
  SizeRow(labels_.Label(dp::VesselRowsArea), unit(row::Area), row::Area);
  const std::string l40 = labels_.Label(dp::VesselRowsHeightAsDelivered);
  const std::string l41 = labels_.Label(dp::VesselRowsTheSamePerformanceEvaluation);
  // Both captions were read above; the design type picks one, and the values come from the same
  // row in either case.
  SizeRow(s.RunState.DesignType == core::design_type::Evaluation ? l41 : l40, unit(row::HeightDelivered),
          row::HeightDelivered);
  SizeRow(labels_.Label(dp::VesselRowsHeightRegenerated), unit(row::HeightRegenerated), row::HeightRegenerated);
  SizeRow(labels_.Label(dp::VesselRowsHeightExhausted), unit(row::HeightExhausted), row::HeightExhausted);
  const std::string l44 = labels_.Label(dp::VesselRowsInertLayerType);
  // Written out here instead of calling `SizeRow`, because a layer type has no unit to print at
  // 34.
  Step([&] {
    p.Print({Tab(2), l44});
    const bool six = s.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
    for (int c = results::size_col::Wac; c <= results::size_col::Sba; ++c) {
      if (c == results::size_col::Wba && six)
        p.Print({Tab(kSecondWbaColumn), size(row::InertType, results::size_col::SecondWba)});
      p.Print({Tab(ShiftedColumn(kColumns[c])), size(row::InertType, c)});
    }
    p.PrintLine();
  });
  // The inert height borrows the unit of the exhausted bed height.
  SizeRow(labels_.Label(dp::VesselRowsInertHeight), unit(row::HeightExhausted), row::InertHeight);
  // The mark is part of the label text, so it stands beside the caption and leaves the value
  // columns alone.
  const std::string l46 = labels_.Label(dp::VesselRowsInertVolume) + (TopDistributorMark() ? " **" : "");
  const std::string l47 = labels_.Label(dp::VesselRowsInertVolumeUnitMetricUnits);
  SizeRow(l46, metric ? l47 : std::string("ft3"), row::InertVolume);
  SizeRow(labels_.Label(dp::VesselRowsCylindricalHeight), unit(row::CylindricalHeight), row::CylindricalHeight);
  SizeRow(labels_.Label(dp::VesselRowsLinearVelocity), unit(row::Velocity), row::Velocity);
  // Whole degrees of the feed water in the unit system in use: 24.6 prints as "25°C". It goes
  // behind the pressure drop label, since the drop holds for that temperature.
  const std::string temperature = metric ? Fmt(s.FeedWater.TempC, "##0") + "°C" : Fmt(s.FeedWater.TempF, "##0") + "°F";
  SizeRow(labels_.Label(dp::VesselRowsPressureDropTheFeedTemperatureFollows) + " " + temperature,
          unit(row::PressureDrop), row::PressureDrop);
  const std::string l51 = labels_.Label(dp::VesselRowsFilteredMaterialLoad);
  // The filtered load is a matter of the cation side: just the WAC and SAC cells are printed.
  Step([&] {
    p.PrintLine({Tab(2), l51, Tab(34), unit(row::FilteredLoad), Tab(43),
                 size(row::FilteredLoad, results::size_col::Wac), Tab(59),
                 size(row::FilteredLoad, results::size_col::Sac)});
  });
  Step([&] {
    p.PrintLine();
    p.Print({Tab(2)});
    Blue();
    p.PrintLine({kRule104});
    TextColour();
    p.PrintLine();
  });
}

void DesignReport::ParameterNotes() {
  ui::Printer& p = env_.Printer;
  const core::PlantConfig& c = env_.State.PlantConfig;
  Step([&] {
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  // The note texts are read whether or not their condition holds, which keeps the closing note and
  // the footer on their own lines of the section.
  const std::string l52 = labels_.Label(dp::NoteOfTheInertVolumeMark);
  if (TopDistributorMark()) Step([&] { p.PrintLine({Tab(2), l52}); });
  const std::string l53 = labels_.Label(dp::NoteAlwaysPrinted);
  Step([&] { p.Print({Tab(2), l53}); });
  const std::string l54 = labels_.Label(dp::NoteOfTheOrganicLoadMark);
  if (env_.Stores.ReadWarnFlag(core::StoWarn::AnionOrganicLoadExceeded) == 1) {
    Step([&] { p.Print({Tab(2), l54}); });
  }
  const std::string l55 = labels_.Label(dp::NoteOfPackedBedRegeneration);
  // Packed-bed regeneration on either side is enough for the note.
  if (c.CationRegenSys == core::regen::PackedBed || c.AnionRegenSys == core::regen::PackedBed)
    Step([&] { p.Print({Tab(2), l55}); });
  Step([&] {
    p.SetFontBold(true);
    p.Print({Tab(2)});
  });
  const std::string l56 = labels_.Label(dp::ClosingNoteBold);
  Step([&] {
    p.Print({l56});
    p.SetFontBold(false);
    p.PrintLine({""});
  });
  Step([&] {
    p.Print({Tab(2)});
    p.SetFontSize(7);
  });
  const std::string l57 = labels_.Label(dp::FooterBeforeTheProgramVersion);
  Step([&] { p.Print({l57, " ", env_.State.RunState.Version, "   "}); });
  // Size and slant are put back before the tab to the page number; the footer text before it is
  // printed at 7 points.
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontSize(10);
    p.Print({Tab(105)});
  });
  const std::string l59 = labels_.Label(dp::FooterWordBeforeThePageNumber);
  // The printer's own page count, so the number fits the place of this page within the report.
  Step([&] { p.PrintLine({l59, " ", std::to_string(p.Page())}); });
}

// ---- the plant layout page

void DesignReport::PrintDesignLayout() {
  ui::Printer& p = env_.Printer;
  PrintJob& job = env_.Job;
  namespace k = labels::layout;
  // Nothing on this page is wrapped in a step: an exception from the printer, the file or a label
  // leaves the method at once, and the caller has to deal with it.
  LabelReader unguarded = labels_.Unguarded();
  p.SetScaleMode(ui::scale::Twips);
  // Sought before the first line is printed, so a language file without the section puts no text
  // on the page.
  env_.File.Seek(job.LineBuffer, k::kMarker);
  p.PrintLine();
  p.PrintLine();
  p.SetFontSize(18);
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.Print({Tab(4)});
  const std::string title = unguarded.Label(k::LayoutPageTitle);
  Blue();
  p.PrintLine({title});
  TextColour();
  p.SetFontBold(false);
  p.SetFontSize(8);
  p.Print({Tab(7), job.ReportTitle, "  "});
  p.PrintLine({core::TrimText(env_.ProjectFile ? env_.ProjectFile() : ""), "  ",
               core::TrimText(env_.ProjectReference ? env_.ProjectReference() : ""), "  ", DesignKindMark()});
  p.SetFontItalic(false);
  p.SetFontSize(10);
  p.PrintLine();
  p.PrintLine();
  Blue();
  p.PrintLine({Tab(5), kRule101});
  TextColour();
  // The picture positions below are centimetres. The scale must be back in twips before the text
  // after them.
  p.SetScaleMode(ui::scale::Centimetres);
  // The vessels as the layout overview draws them, side by side: from the window while it is
  // loaded, else from the plan it is drawn from. A slot without picture takes its place.
  std::vector<std::string> pictures;
  if (const results::ShownResults shown(env_.Book); shown.WindowLoaded(results::page::Overview)) {
    for (const results::OverviewSlot& slot : shown.Overview().Slots) {
      // Hidden slots are dropped and take up no room, while a shown slot without a picture is kept
      // as an empty entry.
      if (slot.Shown) pictures.push_back(slot.Picture);
    }
  } else if (env_.PlannedVessels) {
    pictures = env_.PlannedVessels();
    // The plan is limited to eight places across the page; further vessels are not drawn.
    if (pictures.size() > 8) pictures.resize(8);
  }
  const double n = static_cast<double>(pictures.size());
  // More vessels start further left and stand closer together. Four give a start of 8.0 - 4.3 =
  // 3.7 and a step of 3.0 - 0.252 = 2.748, so they are painted at 3.7, 6.448, 9.196 and 11.944.
  double x = 8.0 - 1.075 * n;
  const double d = 3.0 - 0.063 * n;
  for (const std::string& picture : pictures) {
    if (!picture.empty()) p.PaintPicture(picture, x, 3.8);
    // Moves on for an empty picture too, which is what leaves its gap in the row.
    x += d;
  }
  p.SetScaleMode(ui::scale::Twips);
  // Twenty line ends bring the text position down past the band of pictures before the closing
  // rule.
  for (int i = 0; i < 20; ++i) p.PrintLine();
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.SetFontSize(10);
  Blue();
  p.PrintLine({Tab(5), kRule101});
  TextColour();
  p.PrintLine();
  p.Print({Tab(103)});
  const std::string page = unguarded.Label(k::LayoutPageWordBeforeThePageNumber);
  // When the warning report follows, it goes on below on this sheet and prints the page number
  // itself, so the foot is left to it.
  if (!warningReportFollows_) p.PrintLine({page, " ", std::to_string(p.Page())});
}

// ---- the warning report

// The section "!!WARNING" of the language file, 4 lines: the title, the line above the
// warnings, the word before each warning's number and the word before the page number. The
// warnings follow one to a line, numbered, wrapped at 95 characters.
void DesignReport::PrintWarningReport(const std::vector<std::string>& warnings) {
  const PrintSettings settings = env_.Settings();
  if (!settings.WarningReport) return;
  ui::Printer& p = env_.Printer;
  // Its own opening of the file, read into a label buffer of its own.
  PrintLanguageFile file;
  // A separate job keeps this reading away from the line buffer and file number of the report's
  // own job.
  PrintJob own;
  LabelReader reader(file, own, env_.Skips);
  // The file name is matched without regard to case in the start folder. If it is not found or
  // cannot be opened, the report is left out without a message.
  const auto found = core::FindFileNoCase(env_.State.RunState.StartFolder, settings.Language + ".lge");
  if (!found || !file.Open(*found)) return;
  namespace k = labels::warning;
  // Tested before the new page, so a file without the section does not leave a blank sheet behind.
  if (!core::SkipOnFailure(env_.Skips, [&] { file.Seek(own.LineBuffer, k::kMarker); })) return;
  // With the layout page printed the report continues on that page; without it, it needs a page of
  // its own.
  if (!settings.DesignLayout) p.NewPage();
  // The four texts are read in the order of the section and before any printing, the page word
  // included, although it is used last.
  const std::string title = reader.Label(k::Title14PointsBlue);
  const std::string intro = reader.Label(k::LineAboveTheWarnings);
  const std::string word = reader.Label(k::WordBeforeTheNumberOfEachWarning);
  const std::string page = reader.Label(k::WordBeforeThePageNumber);
  Step([&] {
    p.PrintLine();
    p.PrintLine();
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    Blue();
    p.PrintLine({Tab(5), title});
    TextColour();
    p.SetFontSize(10);
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.PrintLine();
    p.PrintLine({Tab(6), intro});
    p.PrintLine();
  });
  constexpr std::size_t kWidth = 95;
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    // A step for each warning: one that fails to print does not hold back those after it.
    Step([&] {
      p.SetFontBold(true);
      p.Print({Tab(6), word + " " + std::to_string(i + 1)});
      p.SetFontBold(false);
      // Long texts go on at column 18 of the next lines, cut at a blank.
      std::string rest = core::TrimText(warnings[i]);
      while (!rest.empty()) {
        std::size_t cut = rest.size();
        if (cut > kWidth) {
          // Looks back from index 95 for a blank. A text of 120 characters with blanks at 90 and
          // 97 is cut at 90; the remaining 29 characters go on the next line.
          cut = rest.rfind(' ', kWidth);
          // A word longer than the line is cut hard at 95. Ruling out a cut of 0 also makes sure
          // the rest gets shorter on each pass, so the loop ends.
          if (cut == std::string::npos || cut == 0) cut = kWidth;
        }
        p.PrintLine({Tab(18), rest.substr(0, cut)});
        // Trimming drops the blank at the cut, so the next line begins with a word at column 18.
        rest = core::TrimText(rest.substr(cut));
      }
      p.PrintLine();
    });
  }
  Step([&] {
    Blue();
    p.PrintLine({Tab(5), kRule101});
    TextColour();
    p.PrintLine({Tab(103), page, " ", std::to_string(p.Page())});
  });
}

}  // namespace plz::printing
