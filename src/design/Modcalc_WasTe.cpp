/*
 * Works out what a regeneration sends to waste: the volumes, the ion or salt loads and their
 * concentrations, in a low column for the concentrated part and a high column that adds the
 * rinses. WasteInputsFromDesign gathers the figures from records, stores and resin slot,
 * CalcWasteComposition sends them down the single-line, polishing or demineralisation path, and
 * FormatWasteComposition turns the cells into text. The helpers fill one shared WasteComposition,
 * where the scavenger block reuses volume and load fields of the main block. The main cells must
 * therefore be written before it runs.
 */
#include "design/Modcalc_WasTe.h"

#include <algorithm>

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/ScavengerResinModel.h"

namespace plz::design {
namespace {

namespace p = core::process;

// Ion factors: g per (feed concentration x m3).
struct IonFactors {
  double Ca, Mg, Na, K, Cl, No3, So4;
};
// The metric factors are grams per equivalent, so 3 eq/m3 of calcium in 100 m3 make 3 * 100 * 20 =
// 6000 g. The US factors are the same weights times about 0.3425, so a change to an ion belongs in
// both rows.
constexpr IonFactors kMetric{20, 12.15, 23, 39, 35.5, 62, 48};
constexpr IonFactors kUs{6.85, 4.16, 7.88, 13.36, 12.16, 21.23, 16.44};

// A cell pair: value / fraction for both columns, or empty where the fraction is 0.
void Put(WasteComposition& w, int row, double low, double high, const char* lowPattern, const char* highPattern) {
  w.Low[row] = low;
  w.High[row] = high;
  w.LowPattern[row] = lowPattern;
  w.HighPattern[row] = highPattern;
}
void PerVolume(WasteComposition& w, int row, double load, double lowVolume, double highVolume, const char* lowPattern,
               const char* highPattern) {
  // A load of 6000 over volumes of 3 and 12 gives 2000 and 500. A volume of 0 would divide by
  // zero, so the cell gets 0 and is marked empty, which keeps it from being shown as a real zero.
  Put(w, row, lowVolume != 0 ? load / lowVolume : 0, highVolume != 0 ? load / highVolume : 0, lowPattern, highPattern);
  w.LowEmpty[row] = lowVolume == 0;
  w.HighEmpty[row] = highVolume == 0;
}
// One decimal below 100, none from there on: 85.2 keeps its decimal, 1250 is shown as a whole
// number.
const char* VolumePattern(double shown) { return shown < 100 ? "##0.0" : "###,##0"; }

// Fills rows 0 to 9: volume, seven ions, free acid, free alkalinity. LowVolume and HighVolume are
// in the base unit, so they are multiplied by WaterVolume again for display, while the ion rows
// divide by them as they are.
void DeminCells(WasteComposition& w, const WasteInputs& in) {
  const double wv = in.WaterVolume;
  const double l = w.LowVolume, h = w.HighVolume;
  Put(w, 0, wv * l, wv * h, VolumePattern(wv * l), VolumePattern(wv * h));
  const double loads[] = {w.CalciumLoad,  w.MagnesiumLoad, w.SodiumLoad, w.PotassiumLoad,
                          w.ChlorideLoad, w.NitrateLoad,   w.SulfateLoad};
  // The order of the loads array fixes the rows, calcium in row 1 to sulfate in row 7.
  for (int i = 0; i < 7; ++i) PerVolume(w, 1 + i, loads[i], l, h, "###,##0", "###,##0");
  PerVolume(w, 8, w.FreeAcid, wv * l / in.KiloUs, wv * h / in.KiloUs, "###,##0.0", "###,##0");
  PerVolume(w, 9, w.FreeAlkalinity, wv * l / in.KiloUs, wv * h / in.KiloUs, "###,##0.0", "###,##0");
}

void AddRegenerants(WasteComposition& w, const WasteInputs& in, double acid, double caustic);

// Adds up what the resins took from the feed and what the regenerants bring. The cations follow
// the cation throughput and the anions the anion throughput, since the two runs may differ in
// length.
void Demineralisation(WasteComposition& w, const WasteInputs& in) {
  const IonFactors& f = in.Metric ? kMetric : kUs;
  const auto& v = in.FlowSheetVolume;
  const double wv = in.WaterVolume;
  // The low column takes the acid steps, the acid through the WAC, both displacements and the
  // caustic. Rinses are not among these rows.
  w.LowVolume = (v[3] + v[4] + v[5] + v[6] + v[7] + v[13] + v[15]) / wv;
  float backwash = 0;
  for (int row : {0, 1, 2, 10, 11, 12}) backwash = static_cast<float>(backwash + v[row]);
  // Everything but the backwash and compaction rows, so the rinses contained in TotalWaterVolume
  // dilute this column.
  w.HighVolume = (in.TotalWaterVolume - backwash) / wv;
  const double tc = in.CationThroughput / wv;
  const auto& fw = in.Feed;
  w.CalciumLoad = tc * fw.Calcium * f.Ca;
  w.MagnesiumLoad = tc * fw.Magnesium * f.Mg;
  w.SodiumLoad = tc * fw.Sodium * f.Na;
  w.PotassiumLoad = tc * fw.Potassium * f.K;
  const double ta = in.AnionThroughput / wv;
  w.ChlorideLoad = ta * fw.Chloride * f.Cl;
  w.NitrateLoad = ta * fw.Nitrate * f.No3;
  w.SulfateLoad = ta * fw.Sulfate * f.So4;
  AddRegenerants(w, in, in.AcidAmount, in.CausticAmount);
  // The acid and caustic excesses neutralise each other first.
  if (in.ExcessAcid > in.ExcessAlkalinity) {
    w.FreeAcid = in.ExcessAcid - in.ExcessAlkalinity;
  } else {
    w.FreeAlkalinity = in.ExcessAlkalinity - in.ExcessAcid;
  }
  DeminCells(w, in);
}

// The regenerant ions: acid as chloride or sulfate, caustic as sodium.
void AddRegenerants(WasteComposition& w, const WasteInputs& in, double acid, double caustic) {
  // An acid type other than Hcl is counted as sulfuric acid, the stepwise one included. The whole
  // dose goes in, used or not: with Mass at 1, 36.5 of HCl adds 35500 g of chloride and 40 of
  // caustic adds 23000 g of sodium.
  if (in.AcidType == core::acid::Hcl) {
    w.ChlorideLoad += acid * in.Mass * 1000 * 35.5 / 36.5;
  } else {
    w.SulfateLoad += acid * in.Mass * 1000 * 96 / 98;
  }
  w.SodiumLoad += caustic * in.Mass * 1000 * 23 / 40;
}

void Polishing(WasteComposition& w, const WasteInputs& in) {
  const IonFactors& f = in.Metric ? kMetric : kUs;
  const auto& v = in.PolishVolume;
  const double wv = in.WaterVolume;
  double low = 0, high = 0;
  // Rows 0 and 1 are left out of both columns; rows 9 to 12 reach the high column alone.
  for (int row = 2; row <= 12; ++row) {
    if (row <= 8) low += v[row];
    high += v[row];
  }
  w.LowVolume = low / wv;
  w.HighVolume = high / wv;
  // Both resins of the mixed bed see the same run, so one throughput serves cations and anions.
  const double t = in.PolishThroughput / wv;
  const auto& fw = in.Feed;
  w.CalciumLoad = t * fw.Calcium * f.Ca;
  w.MagnesiumLoad = t * fw.Magnesium * f.Mg;
  w.SodiumLoad = t * fw.Sodium * f.Na;
  w.PotassiumLoad = t * fw.Potassium * f.K;
  w.ChlorideLoad = t * fw.Chloride * f.Cl;
  w.NitrateLoad = t * fw.Nitrate * f.No3;
  w.SulfateLoad = t * fw.Sulfate * f.So4;
  AddRegenerants(w, in, in.PolishAcidAmount, in.PolishCausticAmount);
  // The excess is booked as alkalinity just for a new plant or an evaluation whose caustic excess
  // is the larger. Equal excesses and the other design types put it under free acid.
  const bool caustic = in.BalanceExcessCaustic > in.BalanceExcessAcid &&
                       (in.DesignType == core::design_type::NewPlant || in.DesignType == core::design_type::Evaluation);
  (caustic ? w.FreeAlkalinity : w.FreeAcid) = in.PolishExcess;
  DeminCells(w, in);
}

// Runs after the main block and overwrites its sodium load, sulfate load and volumes; the cells of
// that block are already filled and keep their values. Its own cells are rows 10, 11, 12 and 14.
void Scavenger(WasteComposition& w, const WasteInputs& in) {
  const double wv = in.WaterVolume;
  // Sulfate in equivalents that the resin could have taken from the water in one run.
  double s = in.ScavThroughput / wv * in.Feed.Sulfate / in.Concentration;
  const double v = in.ScavVolumeShown * in.Ft3ToM3 / in.ResinVolume;
  const double cap = in.ScavTotalCapacity / in.Capacity;
  // The resin releases no more sulfate than its total capacity holds.
  if (v > 0 && s / v > cap) s = cap * v;
  // The brine's salt less what was exchanged for sulfate, as grams of NaCl. With Mass at 1, 100 of
  // salt is 1709 equivalents; 650 of sulfate leave 1059, or about 61975 g. The sulfate leaves as
  // Na2SO4, 71 g per equivalent.
  w.SodiumLoad = (in.ScavNaclAmount * 1000 * in.Mass / 58.5 - s) * 58.5;
  w.SulfateLoad = s * 71;
  w.OrganicLoad = in.ScavOrganicCapacity * in.ScavVolumeShown / in.ResinVolume * in.Ft3ToM3 * 1000 * 0.95 / in.Organics;
  w.LowVolume = (in.ScavBrineVolume + in.ScavDisplacementVolume) / wv;
  w.HighVolume = in.ScavRinseVolume / wv + w.LowVolume;
  const double l = w.LowVolume, h = w.HighVolume;
  Put(w, 10, wv * l, wv * h, VolumePattern(wv * l), VolumePattern(wv * h));
  PerVolume(w, 11, w.SodiumLoad, l, h, "#,##0", "#,##0");
  PerVolume(w, 12, w.SulfateLoad, l, h, "#,##0", "#,##0");
  PerVolume(w, 14, w.OrganicLoad, l, h, "#,##0", "#,##0");
  w.Scavenger = true;
}

// The salt names of the single-line block; the free-acid row of the WAC lines.
bool SaltNames(WasteComposition& w, std::int16_t process, bool hcl, bool metric) {
  // The result tells SingleLine whether row 4 holds free acid and so takes one decimal. The names
  // must stay in step with the equivalent weights there, which switch between chloride and sulfate
  // salts on the same acid test.
  switch (process) {
    case p::DealkalisationWac:
    case p::SofteningWac:
    case p::DealkalisationSoftening:
      w.SaltName = {"", hcl ? "NaCl" : "Na2SO4", hcl ? "CaCl2" : "CaSO4", hcl ? "MgCl2" : "MgSO4",
                    std::string(hcl ? "HCl" : "H2SO4") + (metric ? "" : " as CaCO3")};
      w.Unit4 = metric ? "meq/l" : "ppm*";
      return true;
    case p::Softening:
      // A softener's waste holds no fourth salt: its caption is emptied beside the empty cells.
      w.SaltName = {"", "", "CaCl2", "MgCl2", ""};
      w.SaltCleared[4] = true;
      return false;
    default: return false;
  }
}

// The single-line members write cells 0 to 4 of the block.
void SingleLine(WasteComposition& w, const WasteInputs& in) {
  const std::int16_t process = in.ProcessCode;
  const double wv = in.WaterVolume, c = in.Concentration, m = in.Mass;
  const auto& st = in.LineStepVolume;
  w.SingleLine = true;
  // Backwash, steps 0 and 1, counts in neither column. The low column also leaves out the final
  // rinses, steps 6 and 7.
  w.HighVolume = (in.LineTotalVolume - st[0] - st[1]) / wv;
  w.LowVolume = w.HighVolume - (st[6] + st[7]) / wv;
  const auto& fw = in.Feed;
  const double ca = fw.Calcium, mg = fw.Magnesium, alk = fw.MAlkalinity, so4 = fw.Sulfate, no3 = fw.Nitrate;
  const double t = in.LineThroughput / wv;
  const bool hcl = in.AcidType == core::acid::Hcl;
  // Grams per equivalent of the salt formed, chloride or sulfate according to the acid: 55.5 is
  // half a mole of CaCl2, 68 half a mole of CaSO4.
  const double wCa = hcl ? 55.5 : 68, wMg = hcl ? 47.65 : 60, wNa = hcl ? 58.5 : 71, wAcid = hcl ? 36.5 : 49;
  // Free acid is shown in meq/l in metric units and as CaCO3, 50 g per equivalent, in US units.
  const double fAcid = in.Metric ? 1 : 50;
  // Calcium's share of the hardness; without hardness it is 0, which avoids a division by zero.
  const double r = ca + mg > 0 ? ca / (ca + mg) : 0;
  const char* lineVolume = in.Metric ? "##0.0" : "#,##0";
  bool sodiumEmpty = false;
  bool freeAcidRow = false;
  double salt[5] = {};

  // The WAC takes up cations to the extent of the alkalinity. Calcium 3, magnesium 1 and
  // alkalinity 2 give 1.5 and 0.5 in the ratio of the feed, and no sodium. Calcium 1, magnesium 1
  // and alkalinity 3 are taken whole, and sodium makes up the remaining 1.
  auto wacPart = [&] {
    if (ca + mg > alk) {
      w.CalciumLoad = t * alk * r / c * wCa;
      w.MagnesiumLoad = t * alk * (1 - r) / c * wMg;
      w.SodiumLoad = 0;
    } else {
      w.CalciumLoad = t * ca / c * wCa;
      w.MagnesiumLoad = t * mg / c * wMg;
      w.SodiumLoad = t * (alk - ca - mg) / c * wNa;
    }
    // Acid dosed less acid used, in equivalents. In metric units 73 kg of HCl is 2000; alkalinity
    // 3 over 500 m3 uses 1500, so 500 stay free.
    w.FreeAcid = fAcid * (in.LineAcidAmount * m * 1000 / wAcid - alk * t / c);
  };
  auto wacNames = [&] { freeAcidRow = SaltNames(w, process, hcl, in.Metric); };
  switch (process) {
    case p::DealkalisationWac:
      wacPart();
      wacNames();
      sodiumEmpty = w.SodiumLoad == 0;
      break;
    case p::SofteningWac:
      w.CalciumLoad = t * ca / c * wCa;
      w.MagnesiumLoad = t * mg / c * wMg;
      w.SodiumLoad = 0;
      // Here the acid used follows the whole hardness, not the alkalinity, because the whole
      // hardness is taken up.
      w.FreeAcid = fAcid * (in.LineAcidAmount * m * 1000 / wAcid - (ca + mg) * t / c);
      wacNames();
      sodiumEmpty = true;
      break;
    case p::DealkalisationSoftening: {
      wacPart();
      // The softener gets the hardness beyond the alkalinity, over its own throughput. It is
      // regenerated with salt, so its waste is weighed as chlorides even when the WAC runs on
      // sulfuric acid. Calcium 3, magnesium 1 and alkalinity 2 leave it 1.5 and 0.5.
      const double t2 = in.SoftenerThroughput / wv;
      if (ca + mg > alk) {
        w.CalciumLoad += t2 * (ca + mg - alk) * r / c * 55.5;
        w.MagnesiumLoad += t2 * (ca + mg - alk) * (1 - r) / c * 47.65;
      }
      // The salt not used up by the exchange joins any sodium from the WAC part, hence the
      // addition.
      w.SodiumLoad += 58.5 * (in.LineNaclAmount * m * 1000 / 58.5 - in.SoftenerExchange);
      wacNames();
      sodiumEmpty = w.SodiumLoad == 0;
      break;
    }
    case p::Softening:
      w.CalciumLoad = t * ca / c * 55.5;
      w.MagnesiumLoad = t * mg / c * 47.65;
      w.SodiumLoad = 58.5 * (in.LineNaclAmount * m * 1000 / 58.5 - in.SoftenerExchange);
      SaltNames(w, process, hcl, in.Metric);
      break;
    case p::DealkalisationSba: {
      // Equivalents of chloride exchanged for anions, with each mole of CO2 counted as one
      // bicarbonate. At c = 1, 100 m3 with nitrate 0.5, sulfate 1, alkalinity 3 and CO2 44 take
      // 450 + 100 = 550; of 1000 equivalents of salt 450 are left. The CO2 is not divided by c,
      // unlike the three other terms.
      const double a = t * (no3 + so4 + alk) / c + t * fw.FreeCo2 / 44;
      w.SodiumLoad = (in.LineNaclAmount * m / 58.5 * 1000 - a) * 58.5;
      w.NitrateLoad = t * no3 / c * 85;
      w.SulfateLoad = t * so4 / c * 71;
      w.BicarbonateLoad = t * (alk / c + fw.FreeCo2 / 44) * 84;
      break;
    }
    case p::NitrateRemoval: {
      const double s = t * so4 / c, n = t * no3 / c;
      const double all = alk + so4 + no3;
      // Without any of the three anions there is no bicarbonate either.
      const double b = all > 0 ? t * alk / c * (0.98 - 0.9 * alk / all) : 0;
      w.SodiumLoad = 58.5 * (in.LineNaclAmount * m * 1000 / 58.5 - (n + s + b));
      w.NitrateLoad = n * 85;
      w.SulfateLoad = s * 71;
      w.BicarbonateLoad = b * 84;
      break;
    }
    default: return;
  }
  // The same rows carry different salts: nitrate, sulfate and bicarbonate for the two anion lines,
  // calcium, magnesium and free acid for the others. salt[0] stays unused because row 0 is the
  // volume.
  const bool anionSalts = process == p::DealkalisationSba || process == p::NitrateRemoval;
  if (anionSalts) {
    salt[1] = w.SodiumLoad, salt[2] = w.NitrateLoad, salt[3] = w.SulfateLoad, salt[4] = w.BicarbonateLoad;
  } else {
    salt[1] = w.SodiumLoad, salt[2] = w.CalciumLoad, salt[3] = w.MagnesiumLoad, salt[4] = w.FreeAcid;
  }
  const double l = w.LowVolume, h = w.HighVolume;
  if (process == p::Softening) {
    Put(w, 0, wv * l, wv * h, VolumePattern(wv * l), VolumePattern(wv * h));
  } else {
    Put(w, 0, wv * l, wv * h, lineVolume, lineVolume);
  }
  for (int i = 1; i <= 3; ++i) PerVolume(w, i, salt[i], l, h, "#,##0", "#,##0");
  if (freeAcidRow) {
    PerVolume(w, 4, salt[4], l, h, "##0.0", "##0.0");
  } else if (anionSalts) {
    PerVolume(w, 4, salt[4], l, h, "#,##0", "#,##0");
  } else {
    w.LowEmpty[4] = w.HighEmpty[4] = true;
    w.LowPattern[4] = w.HighPattern[4] = "#";
  }
  // Has to follow PerVolume, which sets these flags from the volumes alone and would show a 0
  // here.
  if (sodiumEmpty) w.LowEmpty[1] = w.HighEmpty[1] = true;
}

}  // namespace

// The process code decides first, the layouts second. Three processes return at once with Written
// not set, so a caller can tell that there is nothing to show. A working mixed bed on either side
// selects the polishing rows.
WasteComposition CalcWasteComposition(const WasteInputs& in) {
  WasteComposition w;
  switch (in.ProcessCode) {
    case p::Softening:
    case p::DealkalisationWac:
    case p::DealkalisationSba:
    case p::DealkalisationSoftening:
    case p::NitrateRemoval:
    case p::SofteningWac:
      SingleLine(w, in);
      w.Written = true;
      return w;
    case p::BrackishSoftening:
    case p::PlatingRinse:
    case p::PlatingRinse2: return w;
    default: break;
  }
  if (in.CationLayout == core::layout::WorkingMixedBed || in.AnionLayout == core::layout::WorkingMixedBed) {
    Polishing(w, in);
  } else {
    Demineralisation(w, in);
  }
  w.Written = true;
  if (core::scavenger::IsPlaced(in.ScavengerPos)) Scavenger(w, in);
  return w;
}

// Sets captions and the block flags without any design figures. The two anion lines get the flags,
// but SaltNames has no captions for them.
WasteComposition SingleLineWasteNames(std::int16_t process, std::int16_t acidType, bool metric) {
  WasteComposition w;
  switch (process) {
    case p::Softening:
    case p::DealkalisationWac:
    case p::DealkalisationSba:
    case p::DealkalisationSoftening:
    case p::NitrateRemoval:
    case p::SofteningWac:
      w.SingleLine = true;
      w.Written = true;
      SaltNames(w, process, acidType == 0, metric);
      break;
    default: break;
  }
  return w;
}

// Gives the pattern from row and value alone. It mirrors the patterns chosen in DeminCells,
// Scavenger and SingleLine, so a change there has to be made here too. The low argument matters
// just for rows 8 and 9.
const char* WasteCellPattern(bool singleLine, std::int16_t process, bool metric, int row, bool low, double value) {
  if (singleLine) {
    if (row == 0 && process == p::Softening) return VolumePattern(value);
    if (row == 0) return metric ? "##0.0" : "#,##0";
    if (row == 4 &&
        (process == p::DealkalisationWac || process == p::SofteningWac || process == p::DealkalisationSoftening))
      return "##0.0";
    return "#,##0";
  }
  if (row == 0 || row == 10) return VolumePattern(value);
  if (row == 8 || row == 9) return low ? "###,##0.0" : "###,##0";
  if (row >= 11) return "#,##0";
  return "###,##0";
}

WasteCells FormatWasteComposition(const WasteComposition& w, const WasteInputs& in,
                                  const core::NumberSeparators& seps) {
  (void)in;
  WasteCells cells;
  for (int i = 0; i < 15; ++i) {
    // A cell without a pattern was not written by the path taken, and an empty one has no
    // meaningful value; both are passed over.
    if (!w.LowPattern[i].empty() && !w.LowEmpty[i]) cells.Low[i] = core::Format(w.Low[i], w.LowPattern[i], seps);
    if (!w.HighPattern[i].empty() && !w.HighEmpty[i]) cells.High[i] = core::Format(w.High[i], w.HighPattern[i], seps);
  }
  return cells;
}

// Collects the inputs for every path, whichever one the process will use. A new plant is read from
// the design records and the stores, other design types mainly from the records of the plant in
// place.
WasteInputs WasteInputsFromDesign(DesignContext& ctx) {
  const auto& s = ctx.State;
  const auto& u = s.UnitSystem;
  const auto& c = s.PlantConfig;
  const DesignRecords& d = ctx.Records;
  // A plant on given vessels: its own regeneration and evaluation records.
  const bool fresh = s.RunState.DesignType == core::design_type::NewPlant;
  const RegenDesign& r = fresh ? d.RegenDesign : static_cast<const RegenDesign&>(d.RegenRvp);
  auto& st = ctx.Stores;
  namespace rv = core::StoRegVa;
  WasteInputs in;
  in.ProcessCode = s.RunState.ProcessCode;
  in.DesignType = s.RunState.DesignType;
  in.CationLayout = c.CationLayout;
  in.AnionLayout = c.AnionLayout;
  in.AcidType = c.AcidType;
  in.ScavengerPos = c.ScavengerPos;
  in.Metric = core::IsSet(u.Metric);
  in.WaterVolume = u.WaterVolume;
  in.Mass = u.Mass;
  in.Concentration = u.Concentration;
  in.KiloUs = u.KiloUs;
  in.Organics = u.Organics;
  in.ResinVolume = u.ResinVolume;
  in.Ft3ToM3 = u.Ft3ToM3;
  in.Capacity = u.Capacity;
  in.RegenLevel = u.RegenLevel;
  in.Feed = s.FeedWater;

  // The flow-sheet rows: backwash or compaction (0 to 2, 10 to 12), acid steps (3 to 5), acid
  // through the WAC (6), acid displacement (7), caustic (13), caustic displacement (15), the
  // scavenger's brine, displacement and rinse (22 to 24).
  auto& v = in.FlowSheetVolume;
  v[0] = r.WacBackwashWater + r.WacCompactionWater;
  v[1] = r.SacBackwashVolume + r.SacCompactionWater;
  v[2] = r.LayeredCationCompactionWater;
  // Acid steps 1 to 3 go to rows 3 to 5.
  for (int i = 1; i <= 3; ++i) v[2 + i] = r.AcidStepVolume[i];
  v[6] = r.WacExtraThroughput;
  v[7] = r.CationDisplacementVolume + r.WacDisplacementVolume;
  v[10] = r.WbaBackwashWater + r.WbaCompactionWater;
  v[11] = r.SbaBackwashWater + r.SbaCompactionWater;
  v[12] = r.LayeredAnionCompactionWater;
  v[13] = r.CausticSolutionVolume;
  v[15] = r.AnionDisplacementVolume;
  if (!fresh) {
    v[1] += d.RegenRvp.LayeredCationBackwash;
    v[11] += d.RegenRvp.LayeredAnionBackwash;
  }
  const bool cationTrain = core::layout::IsTrain(c.CationLayout);
  if (!fresh && cationTrain && c.AcidType == core::acid::SulfuricStepwise) {
    // The flow sheet of a train in place shows the water added to each acid step on its way to
    // the WAC: the flow through the WAC less the step's flow, over the step's time.
    v[6] = 0;
    // Replaces the extra throughput set above, hence the reset to 0. A WAC flow of 12, a step flow
    // of 8 and 30 minutes add (12 - 8) * 30 / 60 = 2 if MinutesMetric is 60. A step flow above the
    // WAC's adds nothing instead of reducing the sum, and a third step without dosage is skipped.
    for (int k = 1; k <= 3; ++k) {
      if (k == 3 && r.AcidStepDosage[3] == 0) continue;
      v[6] +=
          std::max(0.0, (r.StepFlow[k] - r.AcidStepFlow[k]) * r.AcidStepTime[k] / static_cast<double>(u.MinutesMetric));
    }
  }
  // Summed after the corrections to the rows. The rinses have no row of their own and are added
  // here, so they reach the high column alone.
  double total = 0;
  for (double x : v) total += x;
  in.TotalWaterVolume = total + r.CationRinseVolume + r.WacRinseVolume + r.AnionRinseVolume;
  const NeutralBalance& nb = d.NeutralBalance;
  in.ExcessAcid = nb.ExcessAcid / u.KiloUs;
  in.ExcessAlkalinity = nb.ExcessCaustic / u.KiloUs;
  const bool anionTrain = core::layout::IsTrain(c.AnionLayout);
  in.CationThroughput = fresh         ? st.ReadRegenValue(rv::SacThroughput)
                        : cationTrain ? d.CationTrainRvp.Throughput
                                      : d.SacRvp.Throughput;
  in.AnionThroughput = fresh        ? st.ReadRegenValue(rv::SbaThroughput)
                       : anionTrain ? d.AnionTrainRvp.Throughput
                                    : d.SbaRvp.Throughput;
  in.AcidAmount = st.ReadRegenValue(rv::CationRegenerantAmount);
  in.CausticAmount = st.ReadRegenValue(rv::AnionRegenerantAmount);

  // The mixed bed's own figures; the flow-sheet rows are the polishing window's.
  const PolishDesign& pd = d.PolishDesign;
  in.PolishThroughput = pd.GrossThroughput;
  in.PolishAcidAmount = fresh ? pd.AcidAmount : st.ReadRegenValue(rv::CationRegenerantAmount);
  in.PolishCausticAmount = fresh ? pd.CausticAmount : st.ReadRegenValue(rv::AnionRegenerantAmount);
  in.BalanceExcessAcid = nb.ExcessAcid;
  in.BalanceExcessCaustic = nb.ExcessCaustic;

  if (core::scavenger::IsPlaced(c.ScavengerPos) || in.ProcessCode == p::OrganicScavenger) {
    const ScavengerDesign& sc = fresh ? d.ScavengerDesign : static_cast<const ScavengerDesign&>(d.ScavengerRvp);
    in.ScavThroughput = sc.NetThroughput;
    // Kept in the displayed unit; Scavenger converts it back to m3 before comparing sulfate with
    // capacity.
    in.ScavVolumeShown = sc.ResinVolume * u.ResinVolume;
    in.ScavNaclAmount = sc.ResinVolume * sc.NaClLevel;
    // If the slot holds no scavenger model, the figures taken from it keep their defaults.
    if (auto* m = ctx.Slots.Scavenger.As<resins::ScavengerResinModel>()) {
      in.ScavTotalCapacity = m->f_CapTot();  // already in the unit system's capacity unit
      in.ScavOrganicCapacity = m->f_BaseCapSBA((2 * sc.NaOHLevel + sc.NaClLevel) / u.RegenLevel);
      in.ScavDisplacementVolume = m->Displct;
      in.ScavRinseVolume = m->Rinse;
    }
    in.ScavBrineVolume = r.DsnChemicalVolume;
  }

  // The single-line flow sheet: backwashes, injection, displacements and rinses of the column.
  auto& line = in.LineStepVolume;
  // SingleLine relies on these positions: 0 and 1 are backwash and compaction, 6 and 7 the final
  // rinses.
  line[0] = r.WacBackwashWater + r.WacCompactionWater;
  line[1] = r.SacBackwashVolume + r.SacCompactionWater + r.SbaBackwashWater + r.SbaCompactionWater;
  line[2] = r.WacExtraThroughput;
  line[3] = r.DsnChemicalVolume;
  line[4] = r.WacDisplacementVolume;
  line[5] = r.CationDisplacementVolume + r.AnionDisplacementVolume;
  line[6] = r.WacRinseVolume;
  line[7] = r.CationRinseVolume + r.AnionRinseVolume;
  in.LineTotalVolume = 0;
  for (double x : line) in.LineTotalVolume += x;
  switch (in.ProcessCode) {
    case p::DealkalisationWac:
    case p::SofteningWac:
    case p::DealkalisationSoftening:
      in.LineThroughput = fresh ? st.ReadRegenValue(rv::WacThroughput) : d.WacRvp.Throughput;
      in.LineAcidAmount = fresh ? d.WacDesign.RegenerantAmount : d.WacRvp.RegenerantAmount;
      // Used by the combined dealkalisation and softening line, whose second column has its own
      // run length.
      in.SoftenerThroughput = fresh ? st.ReadRegenValue(rv::SacThroughput) : d.SoftSacRvp.Throughput;
      break;
    case p::Softening:
      in.LineThroughput = fresh ? st.ReadRegenValue(rv::SacThroughput) : d.SoftSacRvp.Throughput;
      break;
    case p::DealkalisationSba:
      in.LineThroughput = fresh ? st.ReadRegenValue(rv::SbaThroughput) : d.DealkSbaRvp.Throughput;
      break;
    case p::NitrateRemoval:
      in.LineThroughput = fresh ? st.ReadRegenValue(rv::SbaThroughput) : d.NitrateRvp.Throughput;
      break;
    default: break;
  }
  const ResinVolumesRvp& vol = d.ResinVolumesRvp;
  if (in.ProcessCode == p::NitrateRemoval) {
    // Nitrate removal has its salt worked out from resin volume times level; the other lines take
    // a finished amount from their record.
    in.LineNaclAmount = fresh ? st.ReadRegenValue(rv::SbaResinVolume) * d.NitrateDesign.RegenLevel
                              : vol.SbaVolume * d.NitrateRvp.RegenLevel;
  } else if (in.ProcessCode == p::DealkalisationSba) {
    in.LineNaclAmount = fresh ? d.DealkSbaDesign.RegenerantAmount : d.DealkSbaRvp.RegenerantAmount;
  } else {
    in.LineNaclAmount = fresh ? d.SoftSacDesign.RegenerantAmount : d.SoftSacRvp.RegenerantAmount;
  }
  // Hardness taken per cycle: eq per m3 of resin times m3, in either unit system.
  const double softCapacity = fresh ? d.SoftSacDesign.OperatingCapacity : d.SoftSacRvp.OperatingCapacity;
  const double softVolume = fresh ? st.ReadRegenValue(rv::SacResinVolume) : vol.SacVolume;
  // SingleLine subtracts this from the salt dosed: 1000 eq per m3 in 2 m3 is 2000 equivalents, or
  // 117 kg of NaCl used up.
  in.SoftenerExchange = softCapacity / u.Capacity * softVolume * u.Ft3ToM3;
  return in;
}

}  // namespace plz::design
