#include <array>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "export/SheetExport.h"
#include "ui/Spreadsheet.h"

// The variation of nitrate, chloride, sulfate and bicarbonate over one service run of a
// nitrate-removal exchanger: eleven points D to N of rows 4 to 7, at the plant outlet or in
// the blend of treated and raw water.
namespace plz::exports {

namespace {

// Share of the raw-water bicarbonate in the treated water, by band and column F to N.
constexpr std::array<std::array<double, 9>, 6> kBicarbonate{{
    {0.45, 0.65, 0.85, 0.95, 1, 1.05, 1.07, 1.08, 1.07},
    {0.25, 0.45, 0.65, 0.95, 1, 1.05, 1.07, 1.08, 1.07},
    {0.22, 0.25, 0.45, 0.65, 0.85, 0.95, 1, 1.05, 1.07},
    {0.15, 0.22, 0.35, 0.65, 0.85, 0.95, 1, 1.05, 1.07},
    {0.22, 0.25, 0.27, 0.35, 0.65, 0.85, 0.95, 1, 1.05},
    {0.22, 0.25, 0.27, 0.32, 0.4, 0.85, 0.95, 1, 1.05},
}};
// The bicarbonate share subtracted from the total anions for the chloride, by band and column.
constexpr std::array<std::array<double, 9>, 6> kChloride{{
    {0.45, 0.65, 0.85, 0.95, 1, 1.05, 1.07, 1.08, 1.07},
    {0.25, 0.45, 0.65, 0.85, 0.95, 1, 1.05, 1.07, 1.08},
    {0.22, 0.25, 0.45, 0.65, 0.85, 1, 1, 1.05, 1.07},
    {0.15, 0.22, 0.35, 0.65, 0.85, 0.95, 1, 1.05, 1.07},
    {0.22, 0.25, 0.27, 0.35, 0.65, 0.85, 1, 1.05, 1.07},
    {0.22, 0.25, 0.27, 0.32, 0.4, 0.85, 1, 1.05, 1.07},
}};

constexpr const char* kColumns[11] = {"D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"};

std::string At(int column, int row) { return std::string(kColumns[column]) + std::to_string(row); }

// The nitrate leakage factor of the end of the run: lower for the co-flow system.
double EndLeakFactor(std::int16_t anionRegenSys) { return anionRegenSys == core::regen::CoFlow ? 2.5 : 3.5; }

}  // namespace

int ProfileBand(float x) {
  if (x < 25) return 1;
  if (x < 35) return 2;
  if (x < 45) return 3;
  if (x < 55) return 4;
  if (x < 65) return 5;
  return 6;
}

double BicarbonateFactor(int band, int column) {
  return kBicarbonate.at(static_cast<std::size_t>(band - 1)).at(static_cast<std::size_t>(column));
}
double ChlorideFactor(int band, int column) {
  return kChloride.at(static_cast<std::size_t>(band - 1)).at(static_cast<std::size_t>(column));
}

double SheetExport::Leak() const {
  if (!hooks_.NitrateLeak) throw core::CalcError("The nitrate leakage of the anion resin is not known.");
  return core::Checked(hooks_.NitrateLeak());
}

// The nitrate row is charted: numbers rounded as "##0.0" shows them, not texts the chart cannot plot.
double SheetExport::OneDecimal(double value) const {
  const core::NumberSeparators seps = core::SeparatorsFor(ctx_.State.RunState.DecimalSeparator);
  return core::ParseNumber(core::Format(value, "##0.0", seps), seps);
}

void SheetExport::FillIonVariationWorkbook() {
  const core::DesignState& s = ctx_.State;
  const design::DesignRecords& rec = ctx_.Records;
  const core::FeedWater& w = s.FeedWater;
  const double u = s.UnitSystem.Concentration;
  const bool newPlant = s.RunState.DesignType == core::design_type::NewPlant;
  // The profile's coefficients are for g/l and bed volumes: a level held in lb/ft3 and a run in
  // gallons per ft3 are brought back to them, so that both unit systems give the same table.
  const core::UnitSystem& units = s.UnitSystem;
  const double regenLevel = core::CheckedDiv(newPlant ? rec.NitrateDesign.RegenLevel : rec.NitrateRvp.RegenLevel,
                                             static_cast<double>(units.RegenLevel));
  const double c = core::CheckedDiv(w.Chloride, u);
  const float f =
      core::ToSingle((4.4444 * c * c - 64.444 * c + 431.11) * (0.2392 * core::CheckedLog(regenLevel) + 0.016));
  const float g = core::ToSingle(core::CheckedDiv(w.MAlkalinity, w.TotalAnions - w.Chloride) * f);
  const double p = core::CheckedDiv(g, core::CheckedDiv(w.MAlkalinity, u)) * 100;
  const double throughput =
      newPlant ? ctx_.Stores.ReadRegenValue(core::StoRegVa::SbaThroughput) : rec.NitrateRvp.Throughput;
  const double resin =
      newPlant ? ctx_.Stores.ReadRegenValue(core::StoRegVa::SbaResinVolume) : rec.ResinVolumesRvp.SbaVolume;
  const double bedVolumes =
      core::CheckedDiv(throughput / static_cast<double>(units.WaterVolume), resin * static_cast<double>(units.Ft3ToM3));
  AlkBreakPct = core::ToSingle(core::CheckedDiv(p, bedVolumes));

  if (s.PlantInput.TotalFlow == 0) {
    FillOutletIonTable();
  } else {
    FillBlendedIonTable();
  }
  Put("H10", s.RunState.ProcessTitle + "   " + core::TrimText(hooks_.ProjectFileName ? hooks_.ProjectFileName() : "") +
                 "   " + core::TrimText(hooks_.ProjectReference ? hooks_.ProjectReference() : ""));
  Put("H9", s.PlantInput.TotalFlow > 0 ? "Variation of ion concentration in the mixed water"
                                       : "Variation of ion concentration at IX plant outlet");
}

void SheetExport::FillOutletIonTable() {
  const core::DesignState& s = ctx_.State;
  const core::FeedWater& w = s.FeedWater;
  const double u = s.UnitSystem.Concentration;
  const int band = ProfileBand(AlkBreakPct);
  for (int k = 0; k < 11; ++k) Put(At(k, 6), 0.1);

  Put("D4", 0.1);
  const double leak = Leak();
  for (int k = 1; k <= 8; ++k) Put(At(k, 4), OneDecimal(leak));
  Put("M4", OneDecimal(1.5 * leak));
  Put("N4", OneDecimal(EndLeakFactor(s.PlantConfig.AnionRegenSys) * leak));

  Put("D7", 0.1);
  Put("E7", std::int64_t{15});
  for (int k = 2; k < 11; ++k) {
    Put(At(k, 7), core::Checked(BicarbonateFactor(band, k - 2) * w.MAlkalinity / u * 61));
  }

  const double d5 = core::Checked(w.TotalAnions / u * 35.5 + w.FreeCo2);
  Put("D5", d5);
  Put("E5", 0.97 * d5);
  for (int k = 2; k < 11; ++k) {
    const double meq = w.TotalAnions / u - ChlorideFactor(band, k - 2) * w.MAlkalinity / u - leak / 62;
    Put(At(k, 5), core::Checked(meq * 35.5));
  }
}

void SheetExport::FillBlendedIonTable() {
  const core::DesignState& s = ctx_.State;
  const core::FeedWater& w = s.FeedWater;
  const double u = s.UnitSystem.Concentration;
  const double total = s.PlantInput.TotalFlow;
  const double net = s.PlantInput.NetFlow;
  const int band = ProfileBand(AlkBreakPct);
  // Raw water R through the bypass, treated water Q through the exchanger.
  const auto blend = [&](double raw, double treated) {
    return core::CheckedDiv(raw * (total - net) + treated * net, total);
  };

  const double sulfate = w.Sulfate / u * 48;
  for (int k = 0; k < 11; ++k) Put(At(k, 6), blend(sulfate, 0.1));

  const double nitrate = w.Nitrate / u * 62;
  const double leak = Leak();
  for (int k = 0; k <= 8; ++k) Put(At(k, 4), OneDecimal(blend(nitrate, leak)));
  Put("M4", OneDecimal(blend(nitrate, 1.5 * leak)));
  Put("N4", OneDecimal(blend(nitrate, EndLeakFactor(s.PlantConfig.AnionRegenSys) * leak)));

  const double bicarbonate = w.MAlkalinity / u * 61;
  const double d7 = blend(bicarbonate, 15);
  Put("D7", d7);
  Put("E7", d7 * 1.03);
  for (int k = 2; k < 11; ++k) {
    Put(At(k, 7), blend(bicarbonate, BicarbonateFactor(band, k - 2) * w.MAlkalinity / u * 61));
  }

  const double chloride = w.Chloride / u * 35.5;
  const double d5 = blend(chloride, w.TotalAnions / u * 35.5 + w.FreeCo2 * 35.5 / 44);
  Put("D5", d5);
  Put("E5", d5 * 0.97);
  for (int k = 2; k < 11; ++k) {
    const double meq = w.TotalAnions / u - ChlorideFactor(band, k - 2) * w.MAlkalinity / u - leak / 62;
    Put(At(k, 5), blend(chloride, meq * 35.5));
  }
}

}  // namespace plz::exports
