/*
 * Fills the polishing regeneration table as text cells: a figure is formatted into its cell, and
 * many later steps parse it back from there, so that flows, volumes and minutes agree with what is
 * shown. FillPolishRegenRows picks the fills by design type, process, regeneration system and
 * polisher layout; they share rows 0 to 16 and some clear rows first, so their order counts. A
 * Fill object carries the sheet, inputs and separators through one pass and guards its statements.
 * TotalPolishRegen and SetPolishExcess work on the filled sheet, BlankPolishRegenCells reads a
 * unit text set by the latter, and FormatPolishRegenSheet rewrites the texts the others parse.
 */
#include "results/PolishRegenSheet.h"

#include <cmath>
#include <functional>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/PolishModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "results/RegenFormat.h"
#include "results/UnitFactors.h"

namespace plz::results {

namespace {

// Index of a row's unit cell in the sheet's Unit list, -1 for rows 0, 1 and 13, which have none.
// The indexes do not follow the rows: row 4 uses cell 9 and row 12 uses cell 4. The list set in
// Initial, and the places that address Unit by a bare index, must change together with this table.
constexpr int kUnitOfRow[PolishRegenSheet::kRows] = {-1, -1, 0, 1, 9, 2, 3, 10, 11, 12, 13, 5, 4, -1, 6, 7, 8};

// One fill: the cells of the sheet, the read-back of a cell and the guarded statements.
class Fill {
 public:
  // Holds references to the sheet and the inputs, so a Fill must not outlive the call that made
  // it. With endOnFailure the statements run unguarded, and the function using the Fill has to
  // catch a failure itself.
  Fill(PolishRegenSheet& sheet, const PolishRegenInputs& in, bool endOnFailure = false)
      : sh_(sheet),
        in_(in),
        s_(in.State),
        u_(in.State.UnitSystem),
        seps_(core::SeparatorsFor(in.State.RunState.DecimalSeparator)),
        end_(endOnFailure) {}

  PolishRegenRow& R(int r) { return sh_.Rows.at(static_cast<std::size_t>(r)); }
  bool Metric() const { return core::IsSet(u_.Metric); }
  const char* M(const char* metric, const char* us) const { return Metric() ? metric : us; }
  // Reads a cell back as a number with the same separators Fmt wrote it with. A figure used this
  // way carries the rounding of its pattern: 12.34 written with "##0.0" goes on as 12.3.
  double P(const std::string& text) const { return core::ParseNumber(text, seps_); }
  std::string Fmt(double v, const char* pattern) const { return core::Format(core::Checked(v), pattern, seps_); }
  static double Div(double a, double b) { return core::CheckedDiv(a, b); }
  double Rec(std::int16_t record) const { return in_.Stores.ReadRegenValue(record); }
  double Size(std::int16_t record) const { return in_.Stores.ReadSizeValue(record); }
  const design::PolishDesign& D() const { return in_.Records.PolishDesign; }
  design::PolishModel Polish() const { return design::PolishModel(in_.Slots.Polishing); }
  double Stock(double amount, double strength, double minutes) const {
    return StockSolutionFlow(u_, amount, strength, minutes);
  }

  // One statement: skipped when it fails, or (for the fills without handling of their own) the
  // end of the fill.
  void S(const std::function<void()>& statement) {
    // With end_ set, a failure passes straight up to the SkipOnFailure that wraps the whole body
    // of such a fill: rows already written stay, and everything after the failing statement is
    // left out.
    if (end_) {
      statement();
    } else {
      core::SkipOnFailure(in_.Skips, statement);
    }
  }
  // The value comes as a function so that record reads, model access and divisions happen inside
  // the guard. When one of them fails the assignment is not reached and the cell keeps its earlier
  // text.
  void Put(std::string& cell, const std::function<double()>& value, const char* pattern) {
    S([&] { cell = Fmt(value(), pattern); });
  }
  void Text(std::string& cell, std::string text) { cell = std::move(text); }
  // Accepts a row without a unit cell and does nothing for it, so loops may run over such rows.
  void ClearUnit(int row) {
    const int u = PolishRegenSheet::UnitOf(row);
    if (u >= 0) sh_.Unit.at(static_cast<std::size_t>(u)).clear();
  }
  // For rows that have a unit cell only: the -1 of any other row turns into a huge index, and at()
  // throws.
  std::string& Unit(int row) { return sh_.Unit.at(static_cast<std::size_t>(PolishRegenSheet::UnitOf(row))); }
  // Passing name as false keeps the row's title while its figures go. The unit cell is not part of
  // the row and has to be cleared by ClearUnit.
  void ClearRow(int r, bool name = true) {
    PolishRegenRow& row = R(r);
    if (name) row.Name.clear();
    row.Value.clear();
    row.Flow.clear();
    row.Velocity.clear();
    row.Duration.clear();
    row.Water.clear();
    row.Volume.clear();
  }
  // Minutes of a row: volume over flow (x 60 in metric, where flows are per hour). They keep
  // two decimals: whole minutes showed a 1.6-minute filling as "2.00", a quarter off its volume.
  void Minutes(int r) {
    // Flow and Volume must be in the row before this runs, since both are parsed from their cells.
    // In metric, a flow of 12.0 and a volume of 3.2 give 60 / 12.0 * 3.2 = 16.00 minutes.
    Put(
        R(r).Duration, [&] { return Div(UnitFactor(u_.MinutesMetric), P(R(r).Flow)) * P(R(r).Volume); }, "##0.00");
  }
  // Works back from the flow as shown, not from the velocity that produced it, so the two cells
  // agree: a shown flow of 12.3 over an area of 2.5 reads 4.9 with one decimal.
  void VelocityOf(int r, double area, const char* pattern) {
    Put(
        R(r).Velocity, [&, area] { return Div(P(R(r).Flow), area); }, pattern);
  }

  PolishRegenSheet& sh_;
  const PolishRegenInputs& in_;
  const core::DesignState& s_;
  const core::UnitSystem& u_;
  core::NumberSeparators seps_;
  bool end_;
};

// The four rows of one separate vessel of condensate polishing.
struct VesselMember {
  int Backwash, Injection, Displacement, Rinse;
  std::int16_t Code;
  double BackwashVelocity, Volume, Area, Concentration, Strength;
  // These stay functions because they reach into a resin model. They are called inside the guarded
  // statements, so a slot without the expected model costs the cells that need it and not the
  // whole vessel.
  std::function<double()> InjectionVelocity, Level, DisplacementVolume, RinseVolume;
  std::string Water;
};

// Fills backwash, injection, displacement and rinse of one vessel in that order. Each row leans on
// cells written before it: the displacement flow needs the flow and minutes of the injection, and
// the minutes of a row need its flow and volume.
void FillVesselRegenSteps(Fill& f, const VesselMember& m) {
  const double A = m.Area, V = m.Volume;
  const char* F1 = f.M("##0.0", "##,##0");
  const auto& u = f.u_;
  // Code 22 passes over the backwash row altogether, so its cells keep whatever they held before
  // the call.
  if (m.Code != 22) {
    PolishRegenRow& b = f.R(m.Backwash);
    f.Put(
        b.Velocity, [&] { return m.BackwashVelocity; }, "#0.0");
    f.Put(
        b.Flow, [&] { return f.P(b.Velocity) * A; }, F1);
    b.Duration = m.Code == 21 ? "3" : m.Code == 25 ? "15" : "";
    b.Water = m.Water;
    f.Put(
        b.Volume, [&] { return UnitFactor(u.MinutesUs) * f.P(b.Flow) / 4; }, F1);
  }
  PolishRegenRow& i = f.R(m.Injection);
  f.Put(
      i.Value, [&] { return m.Concentration; }, "0.0");
  f.Put(
      i.Flow, [&] { return m.InjectionVelocity() * A; }, f.M("##0.0", "#,##0"));
  f.VelocityOf(m.Injection, A, "##0.0");
  // The amount of chemical is level times resin volume; dividing by ten times the percentage turns
  // it into a volume of dilute solution. With the unit factors at 1, an amount of 400 at 5.0 %
  // gives 400 / 50 = 8. The concentration is the rounded one from the cell, so i.Value has to be
  // written first.
  f.Put(
      i.Volume,
      [&] { return Fill::Div(m.Level() * V * UnitFactor(u.Mass), f.P(i.Value) * 10) * UnitFactor(u.WaterVolume); }, F1);
  i.Water = m.Water;
  f.Minutes(m.Injection);
  PolishRegenRow& d = f.R(m.Displacement);
  f.Put(
      d.Value, [&] { return m.DisplacementVolume(); }, f.M("0.0", "#0"));
  // Displacement goes on with the dilution water alone: the injection flow less the part that was
  // stock solution. Stock spreads the chemical over the injection minutes, which is why Minutes
  // runs for the injection row before this.
  f.Put(
      d.Flow, [&] { return f.P(i.Flow) - f.Stock(m.Level() * V, m.Strength, f.P(i.Duration)); },
      f.M("##0.0", "###,##0"));
  f.VelocityOf(m.Displacement, A, "##0.0");
  d.Water = m.Water;
  f.Put(
      d.Volume, [&] { return f.P(d.Value) * V; }, F1);
  f.Minutes(m.Displacement);
  PolishRegenRow& r = f.R(m.Rinse);
  // Flow and volume both scale with the resin volume, so the minutes hardly depend on it. In
  // metric, with SpecificFlow at 1, a rinse of 4.0 bed volumes takes 60 / 40 * 4 = 6 minutes,
  // apart from the rounding of the cells.
  f.Put(
      r.Flow, [&] { return 40 * UnitFactor(u.SpecificFlow) * V; }, F1);
  f.Put(
      r.Value, [&] { return m.RinseVolume(); }, f.M("0.0", "#0"));
  f.Put(
      r.Volume, [&] { return f.P(r.Value) * V; }, F1);
  f.Minutes(m.Rinse);
  r.Water = m.Water;
  f.VelocityOf(m.Rinse, A, "##0.0");
}

// Every backwash row that shows figures is named: a compaction under Strativ, none where the
// floating inert leaves the step out, a backwash under every other system (a packed bed without
// floating inert and an external regeneration as under co-flow).
const char* BackwashName(std::int16_t code, const char* compaction, const char* backwash) {
  if (code == core::regen::CondensateStrativ) return compaction;
  if (code == core::regen::CondensatePackedBedFloatingInert) return "";
  return backwash;
}

}  // namespace

// A row outside the table gives -1, the same answer as a row without a unit, so callers need one
// test for both.
int PolishRegenSheet::UnitOf(int row) { return row >= 0 && row < kRows ? kUnitOfRow[row] : -1; }

// The sheet before any fill. Whatever a fill does not write, or skips because a step failed, still
// shows these texts, so a fill that uses a row for another step has to clear or rename it.
PolishRegenSheet PolishRegenSheet::Initial(bool metric) {
  PolishRegenSheet s;
  const char* names[kRows] = {" Backwash MB (separation)",
                              " MB resins settling",
                              " Downward NaOH through SBA",
                              " Downward displacement SBA",
                              " Upward water through SAC",
                              " Downward Acid through SAC",
                              " Downward Displacement SAC",
                              " Downward water through SBA",
                              " Water draining to resin level",
                              " Resin air mixing",
                              " Vessel filling (low flow rate)",
                              " Vessel filling (high flow-rate)",
                              " MB final rinse",
                              " Backwash SAC",
                              " Acid injection through SAC",
                              " Displacement SAC",
                              " Rinse SAC"};
  for (int r = 0; r < kRows; ++r) s.Rows.at(static_cast<std::size_t>(r)).Name = names[r];
  // A range and not a number; FormatPolishRegenSheet leaves texts that are not numeric as they
  // stand.
  s.Rows[9].Value = "0.3-0.5";
  const char* bv = metric ? "Bv" : "gals/ft3";
  // Unit cells by index: rows 2, 3, 5, 6, 12, 11, 14, 15, 16, 4, 7, 8, 9, 10.
  s.Unit = {"%", bv, "%", bv, bv, "", "%", bv, bv, "Bv", "", "", metric ? "kg/cm2" : "psi", ""};
  s.UnitShown.fill(true);
  // Starting levels for US units. The mixed-bed fills overwrite them from the polishing model, and
  // they remain where that step is skipped.
  if (!metric) {
    s.Rows[3].Value = "20";
    s.Rows[6].Value = "20";
    s.Rows[12].Value = "75";
  }
  return s;
}

// The words returned are also keys: TotalPolishRegen compares the Water cells with "Raw" and
// "Demin" letter for letter. Rewording one here without changing the comparison drops its rows
// from a total.
PolishWaterKinds WaterKindsFor(const core::DesignState& s) {
  PolishWaterKinds w;
  const auto& c = s.PlantConfig;
  if (s.RunState.ProcessCode == core::process::CondensatePolishing) {
    if (s.RegenInput.RegenWater == core::regen_water::Condensate) {
      w = {"Condensate", "Condensate"};
    } else if (s.RegenInput.RegenWater == core::regen_water::Demineralised) {
      w = {"Demin", "Demin"};
    } else {
      // Any other regeneration water code of condensate polishing ends here, so an unset or new
      // code is treated as raw water with decationised water.
      w = {"Raw", "Decat"};
    }
  } else if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
    w = {"Raw", "Demin"};
  } else if (c.PolishLayout == core::polish_layout::Wac) {
    // Sets the one field and leaves Dilution at the default of the struct. The plants that match
    // none of these branches keep both defaults.
    w.Rinse = "Raw";
  }
  return w;
}

// Flow of undiluted chemical while it is being injected. In metric, with Mass at 1, an amount of
// 96 at a strength of 480 is 0.2 m3; over 20 minutes that is 0.01 per minute, or 0.6 m3/h.
double StockSolutionFlow(const core::UnitSystem& u, double amount, double strength, double minutes) {
  // m3 of stock solution, per minute, into m3/h (x 60) or gpm (x 264 gal per m3).
  const double perMinute = core::CheckedDiv(core::CheckedDiv(amount * UnitFactor(u.Mass), strength), minutes);
  return perMinute * (core::IsSet(u.Metric) ? 60.0 : UnitFactor(u.WaterVolume));
}

// ---- Scavenger in front of a working mixed bed ----

void FillScavengerSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in) {
  // Takes over rows 13 to 16 for the scavenger, renaming them and dropping their units and levels.
  // The chemical injection comes from the stored regeneration records, while backwash,
  // displacement and rinse draw on the resin model.
  Fill f(sheet, in);
  const design::ScavengerDesign& sc = in.Records.ScavengerDesign;
  const auto& u = f.u_;
  const double A = sc.VesselArea;
  namespace R = core::StoRegVa;
  f.R(13).Name = " Backwash Scavenger";
  f.R(14).ValueShown = false;
  // Unit cell 6 is that of row 14, so the injection row hides its value and its unit together; the
  // concentrations stand in the row's name instead.
  sheet.UnitShown[6] = false;
  f.R(14).Name = sc.NaOHLevel > 0 ? " Chemicals injection - 10% NaCl && 1.25% NaOH" : " Chemical injection - 10% NaCl";
  f.R(15).Name = " Chemical(s) displacement";
  f.R(16).Name = " Rinse Scavenger";
  for (int r : {14, 15, 16}) f.ClearUnit(r);
  for (int r : {14, 15, 16}) f.R(r).Value.clear();
  auto model = [&]() -> const resins::ScavengerResinModel& {
    return in.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  };
  PolishRegenRow &b = f.R(13), &i = f.R(14), &d = f.R(15), &r = f.R(16);
  f.Put(
      b.Velocity, [&] { return model().BackWash; }, "#0.0");
  f.Put(
      b.Flow, [&] { return model().BackWash * A; }, "#0.0");
  b.Duration = "30";
  // Matches the 30 minutes set above. Metric flows are per hour, so half an hour of 12.0 gives
  // 6.0; US flows are per minute, so 50 gives 1,500.
  f.Put(
      b.Volume, [&] { return f.P(b.Flow) * (f.Metric() ? 0.5 : 30); }, f.M("##0.0", "#,##0"));
  f.Put(
      i.Flow, [&] { return f.Rec(R::ScavChemicalFlow); }, f.M("##0.0", "#,##0"));
  f.Put(
      i.Velocity, [&] { return Fill::Div(f.Rec(R::ScavChemicalFlow), A); }, "##0.0");
  f.Put(
      i.Volume, [&] { return f.Rec(R::ScavChemicalVolume); }, f.M("##0.0", "#,##0"));
  f.Put(
      i.Duration,
      [&] { return Fill::Div(UnitFactor(u.MinutesMetric), f.Rec(R::ScavChemicalFlow)) * f.Rec(R::ScavChemicalVolume); },
      "##0.00");
  f.Put(
      d.Flow,
      [&] {
        // Uses the unrounded flow and time from the records, unlike the other fills, which take
        // them from the injection row. What remains is the injection flow without the salt
        // solution.
        return f.Rec(R::ScavChemicalFlow) -
               f.Stock(sc.NaClLevel * sc.ResinVolume, in.State.RegenInput.NaclStrength, f.Rec(R::ScavChemicalTime));
      },
      f.M("##0.0", "##0"));
  f.VelocityOf(15, A, "#0.0");
  f.Put(
      d.Volume, [&] { return model().Displct; }, f.M("##0.0", "#,##0"));
  f.Put(
      r.Flow, [&] { return f.Rec(R::GrossFlowRate); }, f.M("#,##0.0", "#,##0"));
  f.Minutes(15);
  f.Put(
      r.Velocity, [&] { return sc.Velocity; }, f.M("#0", "#0.0"));
  f.Put(
      r.Volume, [&] { return model().Rinse; }, f.M("##0.0", "#,##0"));
  f.Minutes(16);
  b.Water = "Raw";
  for (int k : {14, 15, 16}) f.R(k).Water = "Demin";
  // Has to come last, because the sums are made from the volume and duration cells of the four
  // rows.
  SumScavengerSteps(sheet, f.seps_, in.Skips);
}

void SumScavengerSteps(PolishRegenSheet& sheet, const core::NumberSeparators& seps, core::SkipLog& skips) {
  // Adds the texts of the cells in single precision, so the sums are those of the figures on show.
  // Volume and duration are guarded apart: a cell that cannot be read is missing from its own sum
  // and does not stop the other.
  float water = 0, minutes = 0;
  for (int k = polish_step::LowerBackwash; k <= polish_step::LowerBackwash + 3; ++k) {
    const PolishRegenRow& row = sheet.Rows.at(static_cast<std::size_t>(k));
    core::SkipOnFailure(skips, [&] { water += core::ToSingle(core::ParseNumber(row.Volume, seps)); });
    core::SkipOnFailure(skips, [&] { minutes += core::ToSingle(core::ParseNumber(row.Duration, seps)); });
  }
  sheet.Summary[polish_regen_summary::ScavengerWater] = core::SingleText(water, seps);
  sheet.Summary[polish_regen_summary::ScavengerTime] = core::SingleText(minutes, seps);
}

// All conditions must hold: a new plant, a process other than condensate polishing, a polishing
// stage or a cation side regenerated as a working mixed bed, a placed scavenger, and a working
// mixed bed in the cation or anion layout. FillPolishRegenRows asks this only when the polisher is
// regenerated in place.
bool HasScavengerSteps(const core::DesignState& s) {
  const core::PlantConfig& c = s.PlantConfig;
  return s.RunState.DesignType == core::design_type::NewPlant &&
         s.RunState.ProcessCode != core::process::CondensatePolishing &&
         (core::layout::HasStage(c.PolishLayout) || c.CationRegenSys == core::regen::WorkingMixedBed) &&
         core::scavenger::IsPlaced(c.ScavengerPos) &&
         (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed);
}

// ---- Single cation polisher ([WAC], [SAC]) ----

void FillSinglePolisherSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  // One cation vessel in rows 13 to 16, with the SAC level and SAC volume fields of the design
  // used whichever layout in the range called it. All four rows carry the rinse water kind, the
  // injection included.
  Fill f(sheet, in);
  const auto& d = f.D();
  const auto& u = f.u_;
  const double A = d.VesselArea;
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow &b = f.R(13), &i = f.R(14), &x = f.R(15), &r = f.R(16);
  f.Put(
      b.Velocity, [&] { return d.BackwashVelocity; }, "#0.0");
  f.Put(
      b.Flow, [&] { return f.P(b.Velocity) * A; }, F1);
  b.Duration = "15";
  b.Water = w.Rinse;
  // MinutesUs carries a per-minute flow to an hour's volume, and a quarter of it matches the 15
  // minutes set above. With that factor at 1, a flow of 20.0 gives 5.0.
  f.Put(
      b.Volume, [&] { return UnitFactor(u.MinutesUs) * f.P(b.Flow) / 4; }, F1);
  f.Put(
      i.Value, [&] { return d.AcidConcentration; }, "0.0");
  f.Put(
      i.Flow, [&] { return f.Polish().f_VelHOH() * A; }, f.M("##0.0", "#,##0"));
  f.VelocityOf(14, A, "##0.0");
  f.Put(
      i.Volume,
      [&] {
        return Fill::Div(d.SacRegenLevel * d.SacVolume * UnitFactor(u.Mass), f.P(i.Value) * 10) *
               UnitFactor(u.WaterVolume);
      },
      F1);
  i.Water = w.Rinse;
  f.Minutes(14);
  f.Put(
      x.Value, [&] { return f.Polish().f_Displct(); }, f.M("0.0", "#0"));
  f.Put(
      x.Flow,
      [&] {
        // The injection's duration is read from its cell, so Minutes(14) must already have run;
        // the concentration, flow and volume of row 14 come before that in turn.
        return f.P(i.Flow) - f.Stock(d.SacRegenLevel * d.SacVolume, in.State.RegenInput.AcidStrength, f.P(i.Duration));
      },
      f.M("##0.0", "###,##0"));
  f.VelocityOf(15, A, "##0.0");
  x.Water = w.Rinse;
  f.Put(
      x.Volume, [&] { return f.P(x.Value) * d.SacVolume; }, F1);
  f.Minutes(15);
  // The polisher is rinsed at the stored gross service flow, not at a rate per resin volume as the
  // separate condensate vessels are. The minutes of row 16 therefore do change with the resin
  // volume.
  f.Put(
      r.Flow, [&] { return f.Rec(core::StoRegVa::GrossFlowRate); }, F1);
  f.Put(
      r.Value, [&] { return f.Polish().f_Rinse(); }, f.M("0.0", "#0"));
  f.Put(
      r.Volume, [&] { return f.P(r.Value) * d.SacVolume; }, F1);
  f.Minutes(16);
  r.Water = w.Rinse;
  f.VelocityOf(16, A, "##0.0");
}

// ---- Mixed beds: the steps of a new design and of given vessels ----

namespace {

// The end of the two injection sides together in simultaneous regeneration.
void Equalise(Fill& f, const std::string& shownCation, const std::string& shownAnion, const char* volumePattern) {
  // Lengthens the displacement of the shorter side until both sides end together. With 30 + 20
  // minutes for the NaOH and 25 + 15 for the acid, row 6 goes from 15 to 30 + 20 - 25 = 25
  // minutes. Rows 2, 3, 5 and 6 need their durations first. The chosen row can only grow or stay:
  // when both sides are equal, row 3 gets its own time back.
  const double t2 = f.P(f.R(2).Duration), t3 = f.P(f.R(3).Duration);
  const double t5 = f.P(f.R(5).Duration), t6 = f.P(f.R(6).Duration);
  const double m = f.Metric() ? 60 : 1;
  const double fv = UnitFactor(f.u_.ResinVolume);
  const bool acidShorter = t5 + t6 < t2 + t3;
  const int row = acidShorter ? 6 : 3;
  PolishRegenRow& x = f.R(row);
  const double minutes = acidShorter ? t2 + t3 - t5 : t5 + t6 - t2;
  x.Duration = core::DoubleText(minutes, f.seps_);
  // Flow stays and the volume follows the new time: at 12.0 m3/h, 25 minutes make 12.0 * 25 / 60 =
  // 5.0. US flows are per minute already, hence the divisor of 1.
  f.Put(
      x.Volume, [&] { return f.P(x.Flow) * f.P(x.Duration) / m; }, volumePattern);
  const std::string& shown = acidShorter ? shownCation : shownAnion;
  // The level is worked back from the new volume and the resin volume shown for the same side:
  // cation for row 6, anion for row 3. With the unit factor at 1, a volume of 5.0 over 2.5 of
  // resin reads 2.0.
  f.Put(
      x.Value, [&] { return Fill::Div(f.P(x.Volume), f.P(shown) / fv); }, "#0.0");
}

namespace R = core::StoRegVa;

// The displacement levels of both sides.
void DisplacementLevels(Fill& f) {
  // Must run before the displacement rows are filled, as their volumes multiply this level by the
  // resin volume.
  f.Put(
      f.R(3).Value, [&] { return f.Polish().f_Displct(); }, f.M("0.0", "#0"));
  f.Put(
      f.R(6).Value, [&] { return f.Polish().f_Displct(); }, f.M("0.0", "#0"));
}

// The backwash of the mixed bed and the settling after it.
void MixedBedBackwash(Fill& f, const std::function<double()>& velocity, double A, const std::string& water) {
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow& r0 = f.R(0);
  // The velocity is handed in as a function and called here inside the guard, because a working
  // mixed bed reads it from a record.
  f.Put(r0.Velocity, velocity, "#0.0");
  f.Put(
      r0.Flow, [&] { return f.P(r0.Velocity) * A; }, F1);
  r0.Duration = "20";
  r0.Water = water;
  // A third of an hour's flow for the 20 minutes above: with MinutesUs at 1, a flow of 15.0 gives
  // 5.0.
  f.Put(
      r0.Volume, [&] { return UnitFactor(f.u_.MinutesUs) * f.P(r0.Flow) / 3; }, F1);
  // Settling uses no water; it counts for its time in the total hours and has no flow or volume.
  f.R(1).Duration = "10";
}

// The block water of one side: the flow of its displacement, the volume stored by a working mixed
// bed or else the sum of the two rows given.
struct BlockWater {
  int Row;
  const char* FlowPattern;
  std::string Water;
  bool Stored;
  std::int16_t Record;
  int First, Second;
};

void BlockWaterRow(Fill& f, const BlockWater& b) {
  PolishRegenRow& r = f.R(b.Row);
  // The displacement of the same side is always the row just above: row 3 for row 4, row 6 for row
  // 7. That row, and the two rows summed below, must be filled before this is called.
  f.Put(
      r.Flow, [&] { return f.P(f.R(b.Row - 1).Flow); }, b.FlowPattern);
  r.Water = b.Water;
  if (b.Stored) {
    // A stored volume picks its pattern by its own size, so the record is read once and serves for
    // both the pattern and the figure.
    f.S([&] {
      const double v = f.Rec(b.Record);
      r.Volume = f.Fmt(v, core::ChooseFormatByMagnitude(v).c_str());
    });
  } else {
    f.Put(
        r.Volume, [&] { return f.P(f.R(b.First).Volume) + f.P(f.R(b.Second).Volume); }, f.M("##0.0", "###,##0"));
  }
}

// The final rinse: none to measure when the rinse water goes round a working mixed bed.
void FinalRinse(Fill& f, double A, bool recycle, const std::function<double()>& resinVolume, const std::string& water) {
  const auto& u = f.u_;
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow& r12 = f.R(12);
  f.Put(
      r12.Flow, [&] { return 25 * UnitFactor(u.Velocity) * A; }, F1);
  // With recycled rinse water there is no level or volume to show, so the row keeps a fixed 10
  // minutes, and unit cell 4, which belongs to row 12, is cleared along with the value. Its flow
  // and velocity stay.
  if (recycle) {
    f.sh_.Unit[4].clear();
    r12.Value.clear();
    r12.Volume.clear();
    r12.Duration = "10";
  } else {
    f.Put(
        r12.Value, [&] { return f.Polish().f_Rinse(); }, f.M("0.0", "#0"));
    f.Put(
        r12.Volume, [&] { return resinVolume() * f.P(r12.Value); }, F1);
    f.Minutes(12);
  }
  r12.Water = water;
  // A fixed text for the velocity behind the flow above. It is not parsed again in this function,
  // so it may be set last.
  r12.Velocity = f.M("25", "10");
}

// Simultaneous regeneration shows no block water.
void ClearBlockWater(Fill& f) {
  // Clears what BlockWaterRow writes, so it has to follow both calls of it. Names and units of
  // rows 4 and 7 are left alone.
  for (int r : {4, 7}) {
    f.R(r).Flow.clear();
    f.R(r).Water.clear();
    f.R(r).Volume.clear();
  }
}

// The rows of a new design, in its own vessel.

// The injection and displacement of NaOH through the SBA.
void NewCausticRows(Fill& f, const PolishRegenInputs& in, const PolishWaterKinds& w, bool line9) {
  // Fills row 2 and then row 3 for a new design. line9 means that the cation or anion layout is a
  // working mixed bed; concentration and flow then come from the stored regeneration records
  // instead of the polisher design.
  const auto& d = f.D();
  const auto& u = f.u_;
  const double A = d.VesselArea;
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow &r2 = f.R(2), &r3 = f.R(3);
  f.Put(
      r2.Value, [&] { return line9 ? f.Rec(R::NaohConcentration) : d.CausticConcentration; }, "0.0");
  f.Put(
      r2.Flow,
      [&] {
        // The record already holds a flow, whereas the designed figure is a velocity times the
        // vessel area. Both are worked out before one is chosen, so a failure in either leaves the
        // cell as it was.
        const double stored = f.Rec(R::RegenResult71), designed = f.Polish().f_VelHOH() * A;
        return line9 ? stored : designed;
      },
      f.M("##0.0", "#,##0"));
  f.VelocityOf(2, A, "##0.00");
  f.Put(
      r2.Volume,
      [&] { return Fill::Div(UnitFactor(u.Mass) * d.CausticAmount, f.P(r2.Value) * 10) * UnitFactor(u.WaterVolume); },
      f.M("##0.0", "###,##0"));
  f.Minutes(2);
  r2.Water = w.Dilution;
  f.Put(
      r3.Flow,
      [&] { return f.P(r2.Flow) - f.Stock(d.CausticAmount, in.State.RegenInput.NaohStrength, f.P(r2.Duration)); },
      f.M("##0.0", "###,##0"));
  f.VelocityOf(3, A, "##0.00");
  r3.Water = w.Dilution;
  // Relies on the level that DisplacementLevels put into row 3; this function does not write
  // r3.Value itself.
  f.Put(
      r3.Volume, [&] { return f.P(r3.Value) * d.SbaVolume; }, F1);
  f.Minutes(3);
}

// The injection and displacement of acid through the SAC.
void NewAcidRows(Fill& f, const PolishRegenInputs& in, const PolishWaterKinds& w, bool line9) {
  // The counterpart of NewCausticRows for rows 5 and 6, with the same order of steps and the level
  // of row 6 again set beforehand by DisplacementLevels.
  const auto& d = f.D();
  const auto& u = f.u_;
  const double A = d.VesselArea;
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow &r5 = f.R(5), &r6 = f.R(6);
  f.Put(
      r5.Value, [&] { return line9 ? f.Rec(R::AcidStep1Concentration) : d.AcidConcentration; }, "0.0");
  f.Put(
      r5.Flow,
      [&] {
        // Here the record is per unit of area and is multiplied by the vessel area, unlike the
        // NaOH record, which is taken as a flow.
        const double stored = f.Rec(R::AcidInjectionFlow) * A, designed = f.Polish().f_VelHOH() * A;
        return line9 ? stored : designed;
      },
      f.M("##0.0", "#,##0"));
  f.VelocityOf(5, A, "##0.00");
  f.Put(
      r5.Volume,
      [&] { return Fill::Div(UnitFactor(u.Mass) * d.AcidAmount, f.P(r5.Value) * 10) * UnitFactor(u.WaterVolume); },
      f.M("##0.00", "##,##0"));
  r5.Water = w.Dilution;
  f.Minutes(5);
  f.Put(
      r6.Flow, [&] { return f.P(r5.Flow) - f.Stock(d.AcidAmount, in.State.RegenInput.AcidStrength, f.P(r5.Duration)); },
      f.M("##0.0", "###,##0"));
  f.VelocityOf(6, A, "##0.00");
  r6.Water = w.Dilution;
  f.Put(
      r6.Volume, [&] { return f.P(r6.Value) * d.SacVolume; }, F1);
  f.Minutes(6);
}

// Mixing by air, filling the vessel and the draining of the water above the bed.
void NewMixingRows(Fill& f, const PolishWaterKinds& w) {
  const auto& d = f.D();
  const auto& u = f.u_;
  const double A = d.VesselArea, Dm = d.VesselDiameter, H = d.CylindricalHeight;
  const char* F1 = f.M("##0.0", "##,##0");
  f.R(9).Velocity = f.M("60", "25");
  PolishRegenRow &r10 = f.R(10), &r11 = f.R(11);
  // Must stand before the flow, which parses this text and multiplies it by the area. Row 11 works
  // from the number 25 directly, so its velocity text can follow later.
  r10.Velocity = f.M("5", "2");
  f.Put(
      r10.Flow, [&] { return f.P(r10.Velocity) * A; }, F1);
  // Slow filling covers the lower 80 % of the cylinder less the resin in it. With all unit factors
  // at 1, an area of 2, a height of 3 and 1.8 of resin give 6 * 0.8 - 1.8 = 3.0.
  f.Put(
      r10.Volume,
      [&] {
        return (A * H * UnitFactor(u.Ft3ToM3) / UnitFactor(u.ResinVolume) * 0.8 -
                (d.SbaVolume + d.SacVolume) * UnitFactor(u.Ft3ToM3)) *
               UnitFactor(u.WaterVolume);
      },
      F1);
  f.Minutes(10);
  r10.Water = w.Rinse;
  f.Put(
      r11.Flow, [&] { return 25 * UnitFactor(u.Velocity) * A; }, F1);
  // Fast filling covers the upper 20 % of the cylinder and a term that grows with the cube of the
  // diameter. With the factors at 1, an area of 2, a height of 3 and a diameter of 1.6 give 1.2 +
  // 0.13 * 4.096 = 1.73.
  f.Put(
      r11.Volume,
      [&] {
        const double dm = Dm / UnitFactor(u.LengthMm) / UnitFactor(u.KiloUs);
        return (H * 0.2 / UnitFactor(u.ResinVolume) * A * UnitFactor(u.Ft3ToM3) + 0.13 * dm * dm * dm) *
               UnitFactor(u.WaterVolume);
      },
      f.M("##0.00", "##,##0"));
  f.Minutes(11);
  r11.Velocity = f.M("25", "10");
  r11.Water = w.Rinse;
}

}  // namespace

void FillMixedBedSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  // The order follows the cells: levels before displacements, each side's injection and
  // displacement before its block water, and both sides before Equalise.
  Fill f(sheet, in);
  const auto& d = f.D();
  const auto& c = in.State.PlantConfig;
  const bool wmb = c.CationRegenSys == core::regen::WorkingMixedBed;
  const bool line9 = c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  const bool simultaneous = c.MbRegenMode == core::mb_regen::Simultaneous;
  // Recycled rinse counts only with a working mixed bed in the layout; any other mixed bed is
  // given a measured final rinse even when the input says recycled.
  const bool recycle = in.State.RegenInput.RinseMode == core::rinse::Recycled && line9;
  if (c.PolishLayout == core::polish_layout::MixedBed) {
    for (int r = 13; r <= 16; ++r) f.ClearRow(r);
    // These are unit cells, not rows: 6, 7 and 8 belong to rows 14, 15 and 16, and 9 belongs to
    // row 4.
    for (int uidx : {6, 7, 8, 9}) sheet.Unit.at(static_cast<std::size_t>(uidx)).clear();
  }
  DisplacementLevels(f);
  MixedBedBackwash(
      f, [&] { return wmb ? f.Rec(R::RegenResult51) : d.BackwashVelocity; }, d.VesselArea, w.Rinse);
  NewCausticRows(f, in, w, line9);
  BlockWaterRow(f, {4, f.M("##0.0", "#,##0"), w.Dilution, wmb, R::BlockWaterVolumeAnion, 3, 2});
  NewAcidRows(f, in, w, line9);
  // Changes the displacement of one side, so it needs the durations of rows 2, 3, 5 and 6. The
  // block water of row 4 was worked out earlier, which does no harm because ClearBlockWater
  // empties it in this mode.
  if (simultaneous) Equalise(f, in.ShownCationVolume, in.ShownAnionVolume, f.M("##0.0", "#,##0"));
  BlockWaterRow(f, {7, f.M("##0.0", "##,##0"), w.Dilution, wmb, R::BlockWaterVolumeCation, 6, 5});
  NewMixingRows(f, w);
  FinalRinse(
      f, d.VesselArea, recycle, [&] { return d.SbaVolume + d.SacVolume; }, w.Rinse);
  if (simultaneous) ClearBlockWater(f);
}

// ---- Condensate polishing in separate vessels ----

namespace {

// The closures hold a reference to the inputs, so the result must be used while those are alive.
// Under external regeneration the steps are worked out on the area of the external cation vessel
// instead of the service vessel.
VesselMember LeadSac(const Fill& f, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  const auto& d = f.D();
  const auto& c = in.State.PlantConfig;
  auto sac = [&in]() -> const resins::SacResinModel& { return in.Slots.Sac.Get<resins::SacResinModel>(); };
  return {13,
          14,
          15,
          16,
          c.CationRegenSys,
          d.SacBackwashVelocity,
          d.LeadSacVolume,
          c.CationRegenSys == core::regen::CondensateExternal ? d.ExtCationVesselArea : d.LeadSacArea,
          d.AcidConcentration,
          in.State.RegenInput.AcidStrength,
          [sac] { return sac().f_VelAcidSAC(); },
          [sac] { return sac().RegLevSAC; },
          [sac] { return sac().f_DisplaceNoRecycl(); },
          [sac] { return sac().f_Rinse(); },
          w.Rinse};
}

}  // namespace

void FillCondensateLeadSacSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  Fill f(sheet, in);
  FillVesselRegenSteps(f, LeadSac(f, in, w));
}

void FillCondensateSbaSacSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  Fill f(sheet, in);
  const auto& d = f.D();
  const auto& c = in.State.PlantConfig;
  const std::int16_t cat = c.CationRegenSys;
  // Under external regeneration the anion code keeps an older value; the SBA then follows the
  // cation vessel's system as well.
  const std::int16_t an = cat == core::regen::CondensateExternal ? cat : c.AnionRegenSys;
  // Rows 0 to 12 are emptied for the SBA in rows 1 to 4 and the second SAC in rows 7 to 10. Rows
  // 13 to 16 are spared because FillPolishRegenRows has already put the leading SAC there; only
  // the name of row 13 is set again.
  for (int r = 0; r <= 12; ++r) f.ClearRow(r);
  for (int r = 2; r <= 12; ++r) f.ClearUnit(r);
  f.R(13).Name = BackwashName(cat, " Compaction SAC", " Backwash SAC");
  f.R(2).Name = " NaOH injection through SBA";
  f.R(3).Name = " Displacement SBA";
  f.R(4).Name = " Rinse SBA";
  f.R(7).Name = BackwashName(an, " Compaction SAC2", " Backwash SAC2");
  f.R(8).Name = " Acid injection through SAC 2";
  f.R(9).Name = " Displacement SAC 2";
  f.R(10).Name = " Rinse SAC 2";
  sheet.SeparatorShown = true;
  sheet.UpperPanelHeight = 1400;
  const char* bv = f.M("Bv", "gals/ft3");
  f.Unit(8) = "%";
  f.Unit(2) = "%";
  for (int r : {3, 4, 9, 10}) f.Unit(r) = bv;
  if (an != core::regen::CondensatePackedBedFloatingInert)
    f.R(1).Name = BackwashName(an, " Compaction SBA", " Backwash SBA");
  auto sba = [&in]() -> const resins::SbaResinModel& { return in.Slots.Sba.Get<resins::SbaResinModel>(); };
  auto sac = [&in]() -> const resins::SacResinModel& { return in.Slots.Sac.Get<resins::SacResinModel>(); };
  const bool external = cat == core::regen::CondensateExternal;
  // The SBA takes its level, velocity, displacement and rinse from its own resin model. Its
  // displacement calls f_DisplaceRecycl, while the SAC below calls f_DisplaceNoRecycl.
  FillVesselRegenSteps(
      f, {1, 2, 3, 4, an, d.SbaBackwashVelocity, d.SepSbaVolume, external ? d.ExtAnionVesselArea : d.SepSbaArea,
          d.CausticConcentration, in.State.RegenInput.NaohStrength, [sba] { return sba().f_VelNaOH(); },
          [sba] { return sba().RegLevSBA; }, [sba] { return sba().f_DisplaceRecycl(); },
          [sba] { return sba().f_Rinse(); }, w.Dilution});
  // The trailing SAC is rinsed with a fixed 20 bed volumes in the unit in use, not with the
  // model's rinse that the leading SAC takes.
  const double bedVolumes = UnitFactor(in.State.UnitSystem.BedVolumes);
  FillVesselRegenSteps(
      f, {7, 8, 9, 10, cat, d.SacBackwashVelocity, d.TrailSacVolume, external ? d.ExtCationVesselArea : d.TrailSacArea,
          d.AcidConcentration, in.State.RegenInput.AcidStrength, [sac] { return sac().f_VelAcidSAC(); },
          [sac] { return sac().RegLevSAC; }, [sac] { return sac().f_DisplaceNoRecycl(); },
          [bedVolumes] { return 20 * bedVolumes; }, w.Rinse});
}

// ---- External regeneration of a condensate mixed bed ----

void FillExternalMbRegenSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  Fill f(sheet, in);
  const auto& d = f.D();
  const auto& u = f.u_;
  const auto& c = in.State.PlantConfig;
  // From the SacMixedBed layout on, rows 13 to 16 hold the leading SAC filled just before this
  // call, so clearing stops at 12. Lower layouts have nothing to keep there and lose all rows.
  const int last = c.PolishLayout >= core::polish_layout::SacMixedBed ? 12 : 16;
  // Row 0 keeps its name, since it is still the backwash that separates the mixed bed; the other
  // names are cleared and set anew below.
  for (int r = 0; r <= last; ++r) f.ClearRow(r, r != 0);
  for (int r = 0; r <= 12; ++r) f.ClearUnit(r);
  if (c.PolishLayout < core::polish_layout::SacSba) {
    for (int r = 14; r <= 16; ++r) f.ClearUnit(r);
  }
  sheet.NamesWithoutHelp = true;
  f.R(1).Name = " Transfer SBA to anion exchanger regeneration vessel";
  f.R(2).Name = " NaOH injection through SBA";
  f.R(3).Name = " Displacement SBA";
  f.R(4).Name = " Rinse SBA";
  f.R(7).Name = " Backwash SAC (MB)";
  f.R(8).Name = " Acid injection through SAC";
  f.R(9).Name = " Displacement SAC";
  f.R(10).Name = " Rinse SAC";
  sheet.SeparatorShown = true;
  const char* bv = f.M("Bv", "gals/ft3");
  f.Unit(2) = "%";
  f.Unit(8) = "%";
  for (int r : {3, 4, 9, 10}) f.Unit(r) = bv;
  const double Amb = d.ExtMbVesselArea, Aan = d.ExtAnionVesselArea;
  const char* F1 = f.M("##0.0", "##,##0");
  // The last argument divides an hour's flow and must match the minutes text: 3 goes with "20" and
  // 4 with "15". The argument is named quarter but holds 3 in the first call.
  auto backwash = [&](int row, double velocity, const char* minutes, double quarter) {
    PolishRegenRow& b = f.R(row);
    f.Put(
        b.Velocity, [&] { return velocity; }, "#0.0");
    f.Put(
        b.Flow, [&] { return f.P(b.Velocity) * Amb; }, F1);
    b.Duration = minutes;
    b.Water = w.Rinse;
    f.Put(
        b.Volume, [&] { return UnitFactor(u.MinutesUs) * f.P(b.Flow) / quarter; }, F1);
  };
  // Fills three rows in sequence from the first: injection, displacement, rinse. The area and the
  // resin volume are given apart, because the resin is regenerated in a vessel other than the one
  // it serves in.
  auto side = [&](int first, double area, double amount, double strength, double resin, const std::string& water) {
    PolishRegenRow &i = f.R(first), &x = f.R(first + 1), &r = f.R(first + 2);
    // Concentration and injection velocity are fixed at 5 % and 4 in this fill and do not come
    // from the design.
    f.Put(
        i.Value, [] { return 5.0; }, "0.0");
    f.Put(
        i.Flow, [&] { return 4 * UnitFactor(u.Velocity) * area; }, f.M("##0.0", "#,##0"));
    f.VelocityOf(first, area, "##0.0");
    f.Put(
        i.Volume, [&] { return Fill::Div(UnitFactor(u.Mass) * amount, f.P(i.Value) * 10) * UnitFactor(u.WaterVolume); },
        F1);
    i.Water = water;
    f.Minutes(first);
    f.Put(
        x.Value, [&] { return f.Polish().f_Displct(); }, f.M("0.0", "#0"));
    f.Put(
        x.Flow, [&] { return f.P(i.Flow) - f.Stock(amount, strength, f.P(i.Duration)); }, f.M("##0.0", "###,##0"));
    f.VelocityOf(first + 1, area, "##0.0");
    x.Water = water;
    f.Put(
        x.Volume, [&] { return f.P(x.Value) * resin; }, F1);
    f.Minutes(first + 1);
    f.Put(
        r.Flow, [&] { return 40 * UnitFactor(u.SpecificFlow) * resin; }, F1);
    f.Put(
        r.Value, [&] { return f.Polish().f_Rinse(); }, f.M("0.0", "#0"));
    f.Put(
        r.Volume, [&] { return f.P(r.Value) * resin; }, F1);
    f.Minutes(first + 2);
    r.Water = water;
    f.VelocityOf(first + 2, area, "##0.0");
  };
  backwash(0, d.BackwashVelocity, "20", 3);
  side(2, Aan, d.CausticAmount, in.State.RegenInput.NaohStrength, d.SbaVolume, w.Dilution);
  backwash(7, d.SacBackwashVelocity, "15", 4);
  // The SAC stays in the vessel where the mixed bed was backwashed, so its rows use Amb, while the
  // SBA rows use the area of the anion vessel.
  side(8, Amb, d.AcidAmount, in.State.RegenInput.AcidStrength, d.SacVolume, w.Rinse);
}

// ---- Mixed bed of a plant on given vessels ----

namespace {

// The injection and displacement of one side in the given vessel.
struct GivenSide {
  int First;
  double Concentration, Flow, Amount, Strength, Resin;
};

// Fills an injection row and the displacement row right after it from figures already read by the
// caller. The displacement level must stand in the second row beforehand, and the water is written
// as "Demin" whatever the plant's water kinds are.
void ExistingSideRows(Fill& f, double A, const GivenSide& s) {
  const auto& u = f.u_;
  const char* F1 = f.M("##0.0", "##,##0");
  PolishRegenRow &i = f.R(s.First), &x = f.R(s.First + 1);
  f.Put(
      i.Value, [&] { return s.Concentration; }, "0.0");
  f.Put(
      i.Flow, [&] { return s.Flow; }, f.M("##0.0", "#,##0"));
  f.VelocityOf(s.First, A, "##0.0");
  f.Put(
      i.Volume, [&] { return Fill::Div(UnitFactor(u.Mass) * s.Amount, f.P(i.Value) * 10) * UnitFactor(u.WaterVolume); },
      f.M("##0.0", "###,##0"));
  f.Minutes(s.First);
  i.Water = "Demin";
  f.Put(
      x.Flow, [&] { return f.P(i.Flow) - f.Stock(s.Amount, s.Strength, f.P(i.Duration)); }, f.M("##0.0", "###,##0"));
  f.VelocityOf(s.First + 1, A, "##0.0");
  x.Water = "Demin";
  f.Put(
      x.Volume, [&] { return s.Resin * f.P(x.Value); }, F1);
  f.Minutes(s.First + 1);
}

// Mixing by air, filling the vessel and the draining of the water above the bed.
void ExistingMixingRows(Fill& f, double A, double H, double Dm, double resin, const std::string& rinseWater) {
  // The same split of the filling as for a new design: 80 % of the cylinder less the resin slowly,
  // then the rest with the diameter term. Here the height, area and diameter are those of the
  // given vessel.
  const auto& u = f.u_;
  const char* F1 = f.M("##0.0", "##,##0");
  f.R(9).Velocity = f.M("60", "25");
  PolishRegenRow &r10 = f.R(10), &r11 = f.R(11);
  r10.Velocity = f.M("5", "2");
  f.Put(
      r10.Flow, [&] { return f.P(r10.Velocity) * A; }, F1);
  f.Put(
      r10.Volume, [&] { return (0.8 * A * H - resin) * UnitFactor(u.Ft3ToM3) * UnitFactor(u.WaterVolume); }, F1);
  f.Minutes(10);
  r10.Water = "Raw";
  f.Put(
      r11.Flow, [&] { return 25 * UnitFactor(u.Velocity) * A; }, F1);
  f.Put(
      r11.Volume,
      [&] {
        const double dm = Dm / UnitFactor(u.LengthMm) / UnitFactor(u.KiloUs);
        return (0.2 * A * H * UnitFactor(u.Ft3ToM3) + 0.13 * dm * dm * dm) * UnitFactor(u.WaterVolume);
      },
      F1);
  f.Minutes(11);
  r11.Velocity = f.M("25", "10");
  r11.Water = rinseWater;
}

}  // namespace

void FillExistingMixedBedSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in) {
  // The Fill ends on failure, and the guard below catches it. A missing record therefore leaves
  // the rows from that point on as they were before the call, including the steps that would not
  // have needed it.
  Fill f(sheet, in, true);
  core::SkipOnFailure(in.Skips, [&] {
    const auto& e = in.Records.PolishRvp;
    const auto& c = in.State.PlantConfig;
    namespace Z = core::StoSizVa;
    const double A = f.Size(Z::MbArea), H = f.Size(Z::MbCylHeight), Dm = f.Size(Z::MbDiameter);
    const double Va = e.SbaVolume, Vc = e.SacVolume;
    const bool wmb = c.CationRegenSys == core::regen::WorkingMixedBed;
    const PolishWaterKinds w = WaterKindsFor(in.State);
    DisplacementLevels(f);
    MixedBedBackwash(
        f, [&] { return f.Rec(R::RegenResult51); }, A, "Raw");
    // The record reads in these braces happen before ExistingSideRows starts, so if one fails the
    // side gets no cells at all. The NaOH flow is taken as stored; the acid record further down is
    // multiplied by the area.
    ExistingSideRows(f, A,
                     {2, f.Rec(R::NaohConcentration), f.Rec(R::RegenResult71), e.CausticAmount,
                      in.State.RegenInput.NaohStrength, Va});
    BlockWaterRow(f, {4, f.M("##0.0", "#,##0"), "Demin", wmb, R::BlockWaterVolumeAnion, 2, 3});
    ExistingSideRows(f, A,
                     {5, f.Rec(R::AcidStep1Concentration), A * f.Rec(R::AcidInjectionFlow), e.AcidAmount,
                      in.State.RegenInput.AcidStrength, Vc});
    if (c.MbRegenMode == core::mb_regen::Simultaneous)
      Equalise(f, in.ShownCationVolume, in.ShownAnionVolume, f.M("##0.0", "#,##0"));
    BlockWaterRow(f, {7, f.M("##0.0", "##,##0"), "Demin", wmb, R::BlockWaterVolumeCation, 5, 6});
    ExistingMixingRows(f, A, H, Dm, Vc + Va, w.Rinse);
    const bool recycle =
        in.State.RegenInput.RinseMode == core::rinse::Recycled &&
        (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed);
    FinalRinse(
        f, A, recycle, [&] { return Vc + Va; }, "Raw");
    if (c.MbRegenMode == core::mb_regen::Simultaneous) ClearBlockWater(f);
  });
}

// ---- [SAC]-[SBA] polishers of a new design ----

void FillSacSbaPolisherSteps(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  // As with given vessels, the first failing statement ends the fill. The clearing below stands
  // outside the guard, so no figures of an earlier fill can remain in rows 0 to 12.
  Fill f(sheet, in, true);
  for (int r = 0; r <= 12; ++r) f.ClearRow(r);
  for (int r : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) f.ClearUnit(r);
  core::SkipOnFailure(in.Skips, [&] {
    const auto& d = f.D();
    const auto& u = f.u_;
    const char* bv = f.M("Bv", "gals/ft3");
    const char* F1 = f.M("##0.0", "##,##0");
    // Fills the four steps of one column; the row numbers are passed one by one because the SBA
    // leaves row 8 empty. The level is a function, so that the model is read within the fill's
    // guard.
    auto column = [&](int bw, int inj, int dis, int rin, double area, double resin, double displacedResin,
                      double backwash, double conc, std::function<double()> level, double strength,
                      const std::string& water, const std::array<std::string, 4>& names) {
      PolishRegenRow &b = f.R(bw), &i = f.R(inj), &x = f.R(dis), &r = f.R(rin);
      // A row named in the call takes its name as it is written, so that a step that fails
      // leaves the rows after it without a name.
      auto name = [](PolishRegenRow& row, const std::string& text) {
        if (!text.empty()) row.Name = text;
      };
      name(b, names[0]);
      f.Put(
          b.Velocity, [&] { return backwash; }, "#0.0");
      f.Put(
          b.Flow, [&] { return f.P(b.Velocity) * area; }, F1);
      b.Duration = "15";
      b.Water = water;
      f.Put(
          b.Volume, [&] { return UnitFactor(u.MinutesUs) * f.P(b.Flow) / 4; }, F1);
      name(i, names[1]);
      f.Put(
          i.Value, [&] { return conc; }, "0.0");
      f.Unit(inj) = "%";
      f.Put(
          i.Flow, [&] { return f.Polish().f_VelHOH() * area; }, f.M("##0.0", "#,##0"));
      f.VelocityOf(inj, area, "##0.0");
      f.Put(
          i.Volume,
          [&] {
            return UnitFactor(u.WaterVolume) * Fill::Div(level() * resin * UnitFactor(u.Mass), f.P(i.Value) * 10);
          },
          F1);
      i.Water = water;
      f.Minutes(inj);
      name(x, names[2]);
      f.Put(
          x.Value, [&] { return f.Polish().f_Displct(); }, f.M("0.0", "#0"));
      f.Unit(dis) = bv;
      f.Put(
          x.Flow, [&] { return f.P(i.Flow) - f.Stock(level() * resin, strength, f.P(i.Duration)); },
          f.M("##0.0", "###,##0"));
      f.VelocityOf(dis, area, "##0.0");
      x.Water = water;
      f.Put(
          x.Volume, [&] { return f.P(x.Value) * displacedResin; }, F1);
      f.Minutes(dis);
      name(r, names[3]);
      // Both columns are rinsed at the service flow of the polisher, not at a rate per resin
      // volume.
      f.Put(
          r.Flow, [&] { return d.ServiceFlow; }, F1);
      f.Put(
          r.Value, [&] { return f.Polish().f_Rinse(); }, f.M("0.0", "#0"));
      f.Unit(rin) = bv;
      f.Put(
          r.Volume, [&] { return f.P(r.Value) * resin; }, F1);
      f.Minutes(rin);
      r.Water = water;
      f.VelocityOf(rin, area, "##0.0");
    };
    const char* acid = in.State.PlantConfig.AcidType == core::acid::Hcl ? " HCl" : " H2SO4";
    column(1, 2, 3, 4, d.LeadSacArea, d.SacVolume, d.LeadSacVolume, d.SacBackwashVelocity, d.AcidConcentration,
           [&f] { return f.Polish().RegLevSAC_PoLish(); }, in.State.RegenInput.AcidStrength, w.Rinse,
           {" Backwash SAC", std::string(acid) + " injection through SAC", " Displacement SAC", " Rinse SAC"});
    // The SBA names are set here and the call below passes none, so all four stand even if its
    // figures break off. They are still missing when the SAC column above has failed.
    f.R(6).Name = " Backwash SBA";
    f.R(7).Name = " NaOH injection through SBA";
    f.R(9).Name = " Displacement SBA";
    f.R(10).Name = " Rinse SBA";
    sheet.SeparatorShown = true;
    sheet.UpperPanelHeight = 1400;
    column(6, 7, 9, 10, d.SepSbaArea, d.SbaVolume, d.SbaVolume, d.SbaBackwashVelocity, d.CausticConcentration,
           [&f] { return f.Polish().RegLevSBA_PoLish(); }, in.State.RegenInput.NaohStrength, w.Dilution, {});
  });
}

// ---- The driver's steps ----

void FillPolishRegenRows(PolishRegenSheet& sheet, const PolishRegenInputs& in, const PolishWaterKinds& w) {
  // Chooses the fills. The layout tests compare codes by size, so a new layout code must be given
  // a place that keeps these ranges true.
  const auto& s = in.State;
  const auto& c = s.PlantConfig;
  const bool condensate = s.RunState.ProcessCode == core::process::CondensatePolishing;
  // A plant that is not new has rows only outside condensate polishing; otherwise the sheet is
  // left as it was passed in.
  if (s.RunState.DesignType != core::design_type::NewPlant) {
    if (!condensate) FillExistingMixedBedSteps(sheet, in);
    return;
  }
  // Condensate polishing counts as regenerated in place below the SacSbaSac layout and with an
  // in-situ system; other processes need a polishing stage or a cation side regenerated as a
  // working mixed bed.
  const bool inPlace =
      condensate ? c.PolishLayout < core::polish_layout::SacSbaSac && core::regen::IsCondensateInSitu(c.CationRegenSys)
                 : core::layout::HasStage(c.PolishLayout) || c.CationRegenSys == core::regen::WorkingMixedBed;
  if (inPlace) {
    if (HasScavengerSteps(s)) FillScavengerSteps(sheet, in);
    if (c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba) {
      FillSinglePolisherSteps(sheet, in, w);
    } else {
      FillMixedBedSteps(sheet, in, w);
    }
  }
  // Goes before the external fill, which checks the same layout limit and leaves rows 13 to 16 to
  // this one.
  if (condensate && c.PolishLayout >= core::polish_layout::SacMixedBed) FillCondensateLeadSacSteps(sheet, in, w);
  if (condensate && c.PolishLayout == core::polish_layout::SacSbaSac) FillCondensateSbaSacSteps(sheet, in, w);
  if (condensate && c.CationRegenSys == core::regen::CondensateExternal &&
      c.PolishLayout < core::polish_layout::SacSbaSac)
    FillExternalMbRegenSteps(sheet, in, w);
  // Comes last because it empties rows 0 to 12 and so replaces whatever a fill above put there.
  if (c.PolishLayout == core::polish_layout::SacSba) FillSacSbaPolisherSteps(sheet, in, w);
}

void TotalPolishRegen(PolishRegenSheet& sheet, const core::DesignState& s) {
  // Sums the duration and volume cells as they stand, so it must run after the rows are filled.
  // Which rows count, and whether times add up or overlap, depends on the layout and the
  // regeneration mode.
  const core::NumberSeparators seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  auto P = [&](const std::string& t) { return core::ParseNumber(t, seps); };
  auto row = [&](int r) -> const PolishRegenRow& { return sheet.Rows.at(static_cast<std::size_t>(r)); };
  const auto& c = s.PlantConfig;
  const bool condensate = s.RunState.ProcessCode == core::process::CondensatePolishing;
  const bool metric = core::IsSet(s.UnitSystem.Metric);
  double T = 0, Dw = 0, Rw = 0;
  if (c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba) {
    // A single polisher uses only these four rows, and all their water goes into one total
    // whatever its kind. The function returns here and leaves the summary cells untouched.
    for (int r = 13; r <= 16; ++r) {
      T += P(row(r).Duration);
      Rw += P(row(r).Volume);
    }
    sheet.TotalHours = core::Format(core::RoundUpToQuarterHour(T), "#0.00", seps);
    sheet.TotalWater = core::DoubleText(Rw, seps);
    return;
  }
  auto kinds = [&](int first, int last) {
    // Rows whose water is neither "Raw" nor "Demin", such as settling with no water at all, are
    // added to neither sum.
    for (int r = first; r <= last; ++r) {
      if (row(r).Water == "Raw") Rw += P(row(r).Volume);
      if (row(r).Water == "Demin") Dw += P(row(r).Volume);
    }
  };
  if (c.PolishLayout == core::polish_layout::SacSba) {
    float a = 0, b = 0;
    for (int r = 1; r <= 4; ++r) a += core::ToSingle(P(row(r).Duration));
    for (int r = 6; r <= 10; ++r) b += core::ToSingle(P(row(r).Duration));
    // Columns regenerated one after the other add their times; otherwise the longer one decides.
    // With 100 minutes for the SAC and 80 for the SBA that is 180 or 100 before rounding.
    T = c.MbRegenMode == core::mb_regen::SeparateDownflow ? static_cast<double>(a) + b : (a - b > 0 ? a : b);
    kinds(1, 10);
  } else {
    // Rows 13 to 16 belong to the total only when a leading condensate SAC fills them. Scavenger
    // steps in the same rows are left out, as they have sums of their own.
    const int last = condensate && c.PolishLayout >= core::polish_layout::SacMixedBed ? 16 : 12;
    for (int r = 0; r <= last; ++r) T += P(row(r).Duration);
    kinds(0, last);
    if (condensate) {
      // The regeneration water of condensate polishing is whatever is not raw water, so that
      // the total is the sum of the rows.
      Dw = 0;
      // The sum starts again from 0 because kinds has already added the "Demin" rows. Waters such
      // as "Condensate" or "Decat" count here too.
      for (int r = 0; r <= last; ++r) {
        if (row(r).Water != "Raw") Dw += P(row(r).Volume);
      }
    }
    // The loop above added both sides, but they run at the same time. After Equalise rows 5 and 6
    // last as long as rows 2 and 3, so taking off one pair leaves the true length: 50 + 50 - 50
    // minutes.
    if (c.MbRegenMode == core::mb_regen::Simultaneous) T -= P(row(5).Duration) + P(row(6).Duration);
  }
  T = core::RoundUpToQuarterHour(T);
  // Small metric volumes keep one decimal, so 4.6 is not shown as 5; the combined total in cell 3
  // is always whole.
  auto Fw = [&](double x) { return x < 10 && metric ? "##0.0" : "###,##0"; };
  sheet.Summary[0] = core::Format(T, "#0.00", seps);
  sheet.Summary[4] = core::Format(Dw, Fw(Dw), seps);
  sheet.Summary[5] = core::Format(Rw, Fw(Rw), seps);
  sheet.Summary[3] = core::Format(Dw + Rw, "###,##0", seps);
  sheet.Summary[6] = "0.0";
  sheet.TotalHours = core::Format(T, "#0.00", seps);
  sheet.TotalWater = core::Format(Dw, Fw(Dw), seps);
}

void SetPolishExcess(PolishRegenSheet& sheet, const PolishRegenInputs& in) {
  // Works out which chemical is left over after regeneration and how much of the opposite one
  // neutralises it. Condensate polishing and the single polishers return early, with the cells and
  // unit texts unchanged.
  const auto& s = in.State;
  if (s.RunState.ProcessCode == core::process::CondensatePolishing) return;
  const auto& c = s.PlantConfig;
  if (c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba) return;
  const auto& u = s.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const core::NumberSeparators seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  const auto& nb = in.Records.NeutralBalance;
  const auto& d = in.Records.PolishDesign;
  // With a working mixed bed the polisher is part of the line, so the excess comes from the
  // plant's neutral balance, for a new plant or an evaluation. In every other case the polisher's
  // own design figures are used.
  const bool plantBalance =
      (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) &&
      (s.RunState.DesignType == core::design_type::NewPlant || s.RunState.DesignType == core::design_type::Evaluation);
  const double eOh = plantBalance ? nb.ExcessCaustic : d.ExcessCausticEq;
  const double eH = plantBalance ? nb.ExcessAcid : d.ExcessAcidEq;
  const bool causticExcess = eOh > eH;
  // The difference is never negative. When both sides are equal it is 0 and the texts are those of
  // an acid excess. With KiloUs at 1 and ResinVolume at 1000, 5000 against 3000 leaves 2000, and
  // an equivalent weight of 49 makes 98.00 in cell 2.
  const double x = ((causticExcess ? eOh - eH : eH - eOh)) / UnitFactor(u.KiloUs);
  const double eqWeight = causticExcess ? nb.AcidEqWeight : nb.NaOHEqWeight;
  const double strength = causticExcess ? s.RegenInput.AcidStrength : s.RegenInput.NaohStrength;
  core::SkipOnFailure(in.Skips, [&] { sheet.Summary[1] = core::Format(core::Checked(x), "###,##0", seps); });
  core::SkipOnFailure(in.Skips, [&] {
    // Kept to two decimals: whole kilograms showed 39.3 kg as "39.0" once formatted by magnitude.
    sheet.Summary[2] = core::Format(core::Checked(x * eqWeight / UnitFactor(u.ResinVolume)), "###,##0.00", seps);
  });
  core::SkipOnFailure(in.Skips, [&] {
    // Read back from cell 2, so the stock volume fits the amount shown; the step above must come
    // first.
    const double amount = core::ParseNumber(sheet.Summary[2], seps);
    sheet.Summary[7] = core::Format(
        core::CheckedDiv(UnitFactor(u.Mass) * amount * UnitFactor(u.ResinVolume), strength) * UnitFactor(u.WaterVolume),
        "###,##0", seps);
  });
  const std::string chemical = core::TrimText(in.ChemicalName);
  const auto plain = [&](double v) { return core::TrimText(core::DoubleText(v, seps)); };
  // An excess of caustic is neutralised with the plant's acid, so the units name that chemical and
  // its concentration; an excess of acid names NaOH. BlankPolishRegenCells recognises the NaOH
  // case by the end of ChemicalUnit, so that text must go on ending in the chemical's name.
  if (causticExcess) {
    sheet.ExcessUnit = metric ? "eq as OH ions" : "Kgr. CaCO3 OH ions";
    sheet.ChemicalUnit = std::string(metric ? "kg 100% " : "Lbs 100% ") + chemical;
    const double conc = c.AcidType == core::acid::Hcl ? s.RegenInput.HclConc : s.RegenInput.H2so4Conc;
    sheet.StockUnit = std::string(metric ? "liters " : "Gals ") + chemical + " " + plain(conc) + "%";
  } else {
    sheet.ExcessUnit = metric ? "eq as H ions" : "Kgr. CaCO3 H ions";
    sheet.ChemicalUnit = metric ? "kg 100% NaOH" : "Lbs 100% NaOH";
    sheet.StockUnit = std::string(metric ? "liters NaOH " : "Gals NaOH ") + plain(s.RegenInput.NaohConc) + "%";
  }
}

void BlankPolishRegenCells(PolishRegenSheet& sheet, const core::DesignState& s) {
  // Runs after SetPolishExcess, whose unit text it reads. Unit cell 10 belongs to row 7, which is
  // block water in a mixed bed and empty in simultaneous mode; in the SacSba layout the same row
  // is the NaOH injection and keeps its "%".
  const auto& c = s.PlantConfig;
  if (c.MbRegenMode == core::mb_regen::Simultaneous && c.PolishLayout != core::polish_layout::SacSba)
    sheet.Unit[10].clear();
  // A 100 % caustic has no stock volume; an acid neutraliser keeps its volume.
  const std::string& unit = sheet.ChemicalUnit;
  const bool naoh = unit.size() >= 4 && unit.compare(unit.size() - 4, 4, "NaOH") == 0;
  if (naoh && s.RegenInput.NaohConc == 100) sheet.Summary[7].clear();
}

void FormatPolishRegenSheet(PolishRegenSheet& sheet, const core::NumberSeparators& seps) {
  // Gives the cells their final look and changes their decimals, so steps that parse the sheet
  // should run earlier. Numeric texts of 0 or less become empty, which also removes the "0.0" that
  // TotalPolishRegen puts into cell 6. The total texts, names and water kinds are not touched.
  auto reformat = [&](std::string& t) {
    const double v = core::ParseNumber(t, seps);
    if (core::IsNumeric(t, seps) && v <= 0) {
      t.clear();
      return;
    }
    // Keeps texts that are not numbers, such as the air-mixing range in row 9.
    if (!core::IsNumeric(t, seps)) return;
    t = core::FormatByMagnitude(v, RegenCellPattern, seps);
  };
  for (auto& k : sheet.Summary) reformat(k);
  // Walks the five numeric columns by pointer to member; a new numeric column in the row has to be
  // added here to be formatted.
  for (auto member : {&PolishRegenRow::Value, &PolishRegenRow::Flow, &PolishRegenRow::Velocity,
                      &PolishRegenRow::Duration, &PolishRegenRow::Volume}) {
    for (auto& r : sheet.Rows) reformat(r.*member);
  }
}

}  // namespace plz::results
