/*
 * Fills the numbered text cells of the polishing results from the design records, the size and
 * regeneration stores and the resin models. Run picks one branch by process code, design type and
 * polisher layout; that branch writes its cells, and ReadyToUse goes over them last. Numbers are
 * held as text, so later steps read earlier cells back and the order of writes within a branch
 * matters. A cell number can carry another quantity in another branch. The free functions at the
 * end format a cell for display and test the vessel diameters against a limit.
 */
#include "design/PolishResultsCells.h"

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "design/PolishCommon.h"
#include "design/SingleColumnShared.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"

namespace plz::design {

// The number is written with the separators this object was built with, and Value parses with the
// same ones, so a cell survives the round trip whatever the decimal sign.
void PolishCells::Set(int cell, double value) { SetText(cell, core::DoubleText(value, seps_)); }

// A cell that was never written reads as 0, so sums and "above 0" tests need no check of their
// own. A number outside the cell range throws from at(), and so does a negative one, because the
// cast makes it huge.
double PolishCells::Value(int cell) const {
  const auto& c = Cell.at(static_cast<std::size_t>(cell));
  return c ? core::ParseNumber(*c, seps_) : 0;
}

namespace {

using polish::F;

// The identity of the polishing model, by name whatever its family.
struct ModelNames {
  // CationMb and AnionMb are filled for a mixed bed, which leaves Name empty; the other families
  // fill Name and leave these two empty.
  std::string Grade, Name, CationMb, AnionMb;
};

// Asks the model for its families one after another and takes the first that answers. A slot that
// holds none of the four throws, so callers must not ask for names on layouts that leave the
// polishing slot empty.
ModelNames PolishModelNames(const ResinSlot& slot) {
  PolishModel P(slot);
  if (auto* mb = P.MixedBed()) return {mb->GradeResin, "", mb->NameCationMB, mb->NameAnionMB};
  if (auto* r = P.Ready()) return {r->GradeResin, r->NameResin, "", ""};
  if (auto* u = P.Upw()) return {u->GradeResin, u->NameResin, "", ""};
  if (auto* c = P.Cation()) return {c->GradeResin, c->NameResin, "", ""};
  throw core::CalcError("Object variable not set: the resin slot is empty");
}

std::string NameLine(const std::string& grade, const std::string& name) { return grade + " " + name; }

// Serves one run: Run moves the cells out, so a second call on the same object would start from a
// moved-from result. It keeps references into the context, which must outlive it.
class Filler {
 public:
  Filler(DesignContext& ctx, const UpwFeedTemperature& upw)
      : upw_(upw),
        ctx_(ctx),
        s_(ctx.State),
        u_(ctx.State.UnitSystem),
        d_(ctx.Records.PolishDesign),
        cells_(SeparatorsFor(ctx.State.RunState.DecimalSeparator)) {}

  // The order of the tests decides the outcome. The ultrapure water processes win over any layout,
  // then condensate polishing on given vessels, then the condensate layouts with a lead SAC. A new
  // condensate plant with another layout falls through to the general layout tests below.
  PolishCells Run() {
    Captions();
    const std::int16_t process = s_.RunState.ProcessCode;
    const std::int16_t layout = s_.PlantConfig.PolishLayout;
    if (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron) {
      UpwBed();
    } else if (process == core::process::CondensatePolishing && !NewPlant()) {
      // Every run on given vessels leaves its condensate results in the existing-plant record.
      GivenCondensateVessels();
    } else if (process == core::process::CondensatePolishing &&
               (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac)) {
      LeadSac();
      if (layout == core::polish_layout::SacSbaSac) {
        SeparateSbaAndTrailingSac();
      } else {
        MixedBed();
      }
    } else if (layout == core::polish_layout::SacSba) {
      SacSbaPair();
    } else if (layout >= core::polish_layout::Wac && layout <= core::polish_layout::SacSbaAfterWba) {
      // The range test that leads here relies on the numeric order of the layout codes, so a new
      // code placed between Wac and SacSbaAfterWba would end up in this branch too.
      SingleCationPolisher();
    } else {
      if (s_.PlantConfig.ScavengerPos > 0 && s_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed)
        ScavengerColumn();
      if (NewPlant()) {
        MixedBed();
      } else {
        GivenMixedBed();
      }
    }
    // Has to come after the branch: it blanks regenerant cells the branch has written and adds up
    // the volumes in cells 0 and 1.
    ReadyToUse();
    return std::move(cells_);
  }

 private:
  static core::NumberSeparators SeparatorsFor(char decimal) { return core::SeparatorsFor(decimal); }

  bool Metric() const { return core::IsSet(u_.Metric); }
  bool NewPlant() const { return s_.RunState.DesignType == core::design_type::NewPlant; }
  double Size(std::int16_t record) { return ctx_.Stores.ReadSizeValue(record); }
  // This factor scales diameters, heights and depths in the methods below as well as resin
  // volumes.
  double Fv() const { return F(u_.ResinVolume); }
  double Mus() const { return F(u_.MinutesUs); }
  double Up25(double v) const { return core::RoundUpTo25(v, Metric()); }
  void Set(int cell, double v) { cells_.Set(cell, v); }
  void Text(int cell, std::string t) { cells_.SetText(cell, std::move(t)); }
  double Back(int cell) const { return cells_.Value(cell); }
  // A quotient by an area or a flow: an empty cell when the divisor is not above 0.
  void SetOver(int cell, double numerator, double divisor) {
    // Written as "above 0" so that a zero, a negative and a NaN divisor all end in the empty text.
    if (divisor > 0) {
      Set(cell, numerator / divisor);
    } else {
      Text(cell, "");
    }
  }
  // A capacity: in US units kgr/ft3, the written value read back and divided by 1000.
  void SetCapacity(int cell, double v) {
    Set(cell, v);
    // With US units a capacity of 24000 is first written as such, read back and then stored as 24.
    // Metric values stay as written.
    if (!Metric()) Set(cell, Back(cell) / 1000);
  }
  // Just the value FlagTrue counts as hydrogen form; any other value, not only 0, reads as sodium.
  // AnionForm treats its flag the same way.
  std::string CationForm() const { return s_.PlantConfig.PolishHForm == core::FlagTrue ? "Hydrogen" : "Sodium"; }
  std::string AnionForm() const { return s_.PlantConfig.PolishOhForm == core::FlagTrue ? "Hydroxide" : "Chloride"; }
  std::string CationChemical() const { return s_.PlantConfig.AcidType == core::acid::Hcl ? "HCl" : "H2SO4"; }
  // When the warning flag is not 0 the callers skip the write, which leaves the silica cell unset
  // rather than empty.
  bool SilicaShown() { return ctx_.Stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak) == 0; }
  resins::SacResinModel& Sac() { return ctx_.Slots.Sac.Get<resins::SacResinModel>(); }
  resins::SbaResinModel& Sba() { return ctx_.Slots.Sba.Get<resins::SbaResinModel>(); }

  void Captions() {
    const bool newPlant = s_.RunState.DesignType == core::design_type::NewPlant;
    const bool upw = s_.RunState.ProcessCode == core::process::UpwFinalLoop ||
                     s_.RunState.ProcessCode == core::process::UpwSilicaBoron;
    // Sets both captions from one temperature, so the pressure drop and the silica load cannot
    // show different ones.
    const auto temp = [&](double t, const char* unit) {
      const std::string text = FormatValue(ctx_, t, "##0") + unit;
      cells_.PressureDropCaption = "Pressure drop at " + text;
      cells_.SilicaCaption = "Silica load as SiO2 at " + text;
    };
    if (Metric()) {
      // The temperature comes from the feed for ultrapure water, from the design record for a new
      // plant and from the existing-plant record otherwise. The US branch follows the same order
      // with the Fahrenheit fields.
      temp(upw ? upw_.Celsius : newPlant ? d_.WaterTemp : ctx_.Records.PolishRvp.WaterTemp, " °C");
    } else {
      temp(upw ? upw_.Fahrenheit : newPlant ? d_.WaterTempF : ctx_.Records.PolishRvp.WaterTempF, " °F");
      cells_.OrganicRowCaption = "Organic load as TOC";
    }
    // Stands after the unit branch because it must replace the TOC caption that US units have just
    // set.
    if (s_.RunState.ProcessCode == core::process::CondensatePolishing) cells_.OrganicRowCaption = "Crud load as Fe";
  }

  // Fills the left column, cells 30 to 47, for the SAC ahead of the mixed bed or of the separate
  // SBA. The caller then fills the remaining columns, and nothing here depends on them.
  void LeadSac() {
    auto& S = Sac();
    cells_.NameLine[0] = NameLine(S.GradeResin, S.NameResin);
    Text(30, CationForm());
    // The design volume is multiplied by the swelling ratio when the resin is in hydrogen form,
    // and the rounding comes after that, on the volume as shown.
    const double swell = s_.PlantConfig.PolishHForm == core::FlagTrue ? S.SwellinG : 1;
    Set(31, Up25(Fv() * d_.LeadSacVolume * swell));
    const double net = s_.PlantInput.NetFlow * s_.PlantInput.PolishRunSac * Mus();
    Set(32, s_.PlantInput.NetFlow);
    Set(33, s_.PlantInput.PolishRunSac);
    Set(34, net);
    Set(35, net + d_.SepRegenWater);
    SetCapacity(36, S.BaseCapSAC);
    Set(38, d_.LeadSacSolidsLoad);
    Text(39, CationChemical());
    Set(40, S.RegLevSAC);
    // The chemical amount uses the design volume, not cell 31, because the regeneration level
    // applies to the volume before swelling, unit conversion and rounding.
    Set(41, d_.LeadSacVolume * S.RegLevSAC);
    Set(42, Fv() * d_.LeadSacDiameter);
    Set(43, d_.LeadSacArea);
    // The height follows from the rounded volume in cell 31, so it agrees with the volume shown:
    // 1500 over an area of 1.5 gives 1000.
    SetOver(44, Back(31), d_.LeadSacArea);
    Set(45, d_.LeadSacCylHeight);
    Set(46, d_.LeadSacVelocity);
    Set(47, S.DpSAC);
  }

  // Puts the SBA in the middle column and the trailing SAC in the right one. Both SAC vessels
  // share one resin model, so their differences come from the design record.
  void SeparateSbaAndTrailingSac() {
    auto& S = Sac();
    auto& A = Sba();
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    // The depth depends on the vessel diameter, hence one value per vessel; without inert resin
    // the three cells stay unset.
    if (cfg.CationInert != 0) {
      Set(68, Fv() * S.f_InertDepth(d_.LeadSacDiameter));
      Set(69, Fv() * A.f_InertDepth(d_.SepSbaDiameter));
      Set(70, Fv() * S.f_InertDepth(d_.TrailSacDiameter));
    }
    cells_.NameLine[1] = NameLine(A.GradeResin, A.NameResin);
    Text(24, AnionForm());
    Set(0, Up25(Fv() * d_.SepSbaVolume * (cfg.PolishOhForm == core::FlagTrue ? A.SwellinG : 1)));
    const double sbaNet = pi.NetFlow * pi.PolishRunMb * Mus();
    Set(48, pi.NetFlow);
    Set(49, pi.PolishRunMb);
    Set(50, sbaNet);
    Set(51, sbaNet + d_.SepRegenWater);
    SetCapacity(4, A.BaseCapSBA);
    Set(26, d_.MbSolidsLoad);
    if (SilicaShown()) Set(6, d_.SilicaLoading);
    Text(8, "NaOH");
    Set(10, A.RegLevSBA);
    Set(14, d_.SepSbaVolume * A.RegLevSBA);
    Set(52, Fv() * d_.SepSbaDiameter);
    Set(53, d_.SepSbaArea);
    // Cell 0 already includes swelling when the resin comes in hydroxide form. Otherwise the ratio
    // is applied here, so the height is that of the regenerated resin either way: 1000 in chloride
    // form with a ratio of 1.2 over an area of 1 gives 1200.
    SetOver(18, (cfg.PolishOhForm != 0 ? 1 : A.SwellinG) * Back(0), d_.SepSbaArea);
    Set(54, d_.SepSbaCylHeight);
    Set(55, d_.SepSbaVelocity);
    Set(56, A.DpSBA);

    cells_.NameLine[2] = NameLine(S.GradeResin, S.NameResin);
    Text(25, CationForm());
    Set(1, Up25(Fv() * d_.TrailSacVolume * (cfg.PolishHForm == core::FlagTrue ? S.SwellinG : 1)));
    // The trailing SAC is taken to run 15 times as long as the lead SAC. A lead run of 40 shows as
    // 600 in cell 58, and the throughput here is based on the same 600, so the two factors must
    // change together.
    const double sacNet = 15 * pi.PolishRunSac * pi.NetFlow * Mus();
    Set(57, pi.NetFlow);
    Set(58, 15 * pi.PolishRunSac);
    Set(59, sacNet);
    Set(60, sacNet + d_.SepRegenWater);
    Text(5, "");
    Text(7, "");
    Text(9, CationChemical());
    Set(11, d_.TrailSacRegenLevel);
    // The trailing SAC has its own regeneration level in the design record; the level of the resin
    // model applies to the lead vessel.
    Set(15, d_.TrailSacVolume * d_.TrailSacRegenLevel);
    Set(61, Fv() * d_.TrailSacDiameter);
    Set(62, d_.TrailSacArea);
    SetOver(20, Back(1), d_.TrailSacArea);
    Set(63, d_.TrailSacCylHeight);
    Set(64, d_.TrailSacVelocity);
    Set(65, d_.TrailSacPressureDrop);
  }

  // The single cation polisher behind a demineralisation line. Its throughput record holds the
  // regeneration water already: the net cell shows it without, the gross cell as it is.
  void SingleCationPolisher() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    const std::int16_t layout = cfg.PolishLayout;
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const double G = ctx_.Stores.ReadRegenValue(core::StoRegVa::GrossFlowRate);
    cells_.NameLine[1] = NameLine(names.Grade, names.Name);
    Text(24, cfg.PolishHForm != 0 ? "Hydrogen" : "Sodium");
    // The shown volume grows by swelling for just these two layouts, and then only in hydrogen
    // form; the other layouts in this branch show the design volume.
    const double swell = (layout == core::polish_layout::Sac || layout == core::polish_layout::SacSbaAfterWba) && hForm
                             ? P.SwellinG()
                             : 1;
    Set(0, Up25(Fv() * d_.SacVolume * swell));
    Set(48, G);
    const double net = d_.GrossThroughput - d_.RegenWater;
    // Works the run time back from the throughput. With 1000 gross, 40 of regeneration water, a
    // flow of 10 and a time factor of 1, net is 960 and the run is 96.
    SetOver(49, net, G * Mus());
    Set(50, net);
    Set(51, d_.GrossThroughput);
    SetCapacity(4, F(d_.PolisherCapacity));
    Text(8, CationChemical());
    cells_.HeightRowCaption = "Resin height regen.(exhausted)";
    Set(10, d_.SacRegenLevel);
    Set(14, d_.SacRegenLevel * d_.SacVolume);
    Set(52, Fv() * d_.VesselDiameter);
    Set(53, d_.VesselArea);
    const double A = d_.VesselArea;
    if (A > 0) {
      // Read back from the cell so that both heights match the rounded volume on display.
      const double V = Back(0);
      const char* pattern = Metric() ? "#,##0" : "##0.0";
      // Brings the volume to the regenerated form. It is 1 for Wac and for resin already in
      // hydrogen form; a sodium form resin still has to swell.
      const double k = layout == core::polish_layout::Wac ? 1 : (cfg.PolishHForm != 0 ? 1 : P.SwellinG());
      const double low = k * V / A;
      // This is the exhausted height, shown in brackets. Wac resin swells on exhaustion, while the
      // others shrink by 3 percent. A volume of 1500 over an area of 1.5 gives 1000 (970), or for
      // Wac with a ratio of 1.6, 1000 (1600).
      const double high = layout == core::polish_layout::Wac ? P.SwellinG() * V / A : 0.97 * k * V / A;
      Text(18, FormatValue(ctx_, low, pattern) + " (" + FormatValue(ctx_, high, pattern) + ")");
    } else {
      Text(18, "");
    }
    Set(54, d_.CylindricalHeight);
    Set(55, d_.Velocity);
    Set(56, P.DpMB());
  }

  void SacSbaPair() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    // The single-vessel cells 16 to 23 give way to two sets, 52 to 56 for the cation vessel and 61
    // to 65 for the anion vessel. Cells 18 and 20 stand in both lists, so the list applied last
    // decides whether these two heights appear.
    for (int c : {16, 17, 18, 19, 20, 21, 22, 23}) cells_.Hidden.push_back(c);
    for (int c : {52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 18, 20}) cells_.Shown.push_back(c);
    cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
    cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    Text(24, CationForm());
    Text(25, AnionForm());
    // The stored volumes are kept unscaled because the chemical amounts in cells 14 and 15 are
    // based on them, while Vc and Va carry swelling, units and rounding for display.
    const double sacStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSacVolume);
    const double sbaStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSbaVolume);
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    const double Vc = Up25(Fv() * sacStored * (hForm ? P.SwellingSAC() : 1));
    const double Va = Up25(Fv() * sbaStored * (ohForm ? P.SwellingSBA() : 1));
    cells_.ShownCationVolume = Vc;
    cells_.ShownAnionVolume = Va;
    Set(66, Up25(d_.VesselArea * cfg.InertBufferDepth * Fv()));
    Set(0, Vc);
    Set(1, Va);
    Set(2, d_.ServiceFlow);
    Set(3, s_.PlantInput.PolishRunMb);
    // A capacity of exactly 0 shows as an empty cell rather than as the number 0.
    if (d_.SacCapacity == 0) {
      Text(4, "");
    } else {
      SetCapacity(4, d_.SacCapacity);
    }
    SetCapacity(5, d_.SbaCapacity);
    if (SilicaShown()) Set(7, d_.SilicaLoading);
    const double net = Mus() * d_.ServiceFlow * s_.PlantInput.PolishRunMb;
    Set(28, net);
    Set(29, net + d_.SepRegenWater);
    Text(8, CationChemical());
    Text(9, "NaOH");
    Set(10, d_.SacRegenLevel);
    Set(11, d_.SbaRegenLevel);
    Set(14, sacStored * P.RegLevSAC_PoLish());
    Set(15, sbaStored * P.RegLevSBA_PoLish());
    Set(52, Fv() * d_.LeadSacDiameter);
    Set(61, Fv() * d_.SepSbaDiameter);
    Set(53, d_.LeadSacArea);
    Set(62, d_.SepSbaArea);
    // Vc includes swelling in hydrogen form already; in sodium form the ratio is applied here, so
    // it enters exactly once and the height is that of the regenerated resin.
    SetOver(18, Vc * (hForm ? 1 : P.SwellingSAC()), d_.LeadSacArea);
    SetOver(20, Va * (ohForm ? 1 : P.SwellingSBA()), d_.SepSbaArea);
    Set(19, Back(18) + Back(20));
    Set(54, d_.LeadSacCylHeight);
    Set(63, d_.SepSbaCylHeight);
    Set(55, d_.LeadSacVelocity);
    Set(64, d_.SepSbaVelocity);
    Set(56, P.DpSAC());
    Set(65, P.DpSBA());
    if (polish::ReadyBed(s_) && !core::layout::IsMixedBed(cfg.CationLayout) &&
        !core::layout::IsMixedBed(cfg.AnionLayout)) {
      Text(27, "");
    } else {
      Set(27, d_.SbaOrganicLoad / F(u_.Organics));
    }
    // Blanks silica values that are not above 0, including a cell skipped by SilicaShown. Cell 6
    // is not written in this method, so it reads as 0 and turns from unset into empty.
    if (!(Back(7) > 0)) Text(7, "");
    if (!(Back(6) > 0)) Text(6, "");
  }

  void ScavengerColumn() {
    const auto& sd = ctx_.Records.ScavengerDesign;
    auto& M = ctx_.Slots.Scavenger.Get<resins::ScavengerResinModel>();
    cells_.Shown.push_back(-4);  // heading Label3(4) in place of Label3(0)
    cells_.NameLine[0] = NameLine(M.GradeResin, M.NameResin);
    Set(31, Up25(Fv() * sd.ResinVolume));
    Set(32, sd.ServiceFlow);
    // The throughput record still holds the regeneration water, so cell 34 takes it off and cell
    // 35 shows the record as it is.
    Set(34, sd.NetThroughput - sd.RegenWater);
    Set(35, sd.NetThroughput);
    // Run time from throughput and flow: 2500 less 100 of regeneration water at a flow of 100 and
    // a time factor of 1 gives 24.
    SetOver(33, (sd.NetThroughput - sd.RegenWater) / Mus(), sd.ServiceFlow);
    Text(30, "Chloride");
    Set(38, sd.OrganicLoading / F(u_.Organics));
    const double V = sd.ResinVolume;
    if (sd.NaOHLevel > 0) {
      Text(39, "NaCl + NaOH");
      // A pair of numbers is not numeric text, and FormatPolishCell returns such text unchanged,
      // so the digits are fixed here.
      Text(40, FormatValue(ctx_, sd.NaClLevel, "##0.0") + " + " + FormatValue(ctx_, sd.NaOHLevel, "##0.0"));
      Text(41, FormatValue(ctx_, V * sd.NaClLevel, "#,##0") + " + " + FormatValue(ctx_, V * sd.NaOHLevel, "#,##0"));
    } else {
      Text(39, "10% NaCl");
      Set(40, sd.NaClLevel);
      Set(41, V * sd.NaClLevel);
    }
    Set(42, Fv() * sd.VesselDiameter);
    Set(43, sd.VesselArea);
    // The bed height carries an allowance of 3 percent, and the cylinder height below is 1.75
    // times that before rounding. A volume of 1500 over an area of 1.5 gives a bed of 1030 and a
    // cylinder of 1802.5 to be rounded.
    SetOver(44, Back(31) * 1.03, sd.VesselArea);
    Set(45, Up25(Back(44) * 1.75));
    Set(46, sd.Velocity);
    Set(47, M.DpSBA);
    // Dividing by the unit factors takes the shown throughput and area back to base units, in
    // which the suspended solids are given. Cells 35 and 43 must therefore be written before this
    // point.
    const double Q = Back(35) / F(u_.WaterVolume);
    const double area = Back(43) / F(u_.Area);
    // Solids caught per area in one run. With unit factors of 1, a throughput of 500, 2 of
    // suspended solids and an area of 2, the load is 500 * 2 / 1000 / 2 = 0.5.
    SetOver(68, Q * s_.FeedWater.Suspended / 1000 * F(u_.AreaLoad), area);
  }

  void MixedBed() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    // For a ready-to-use bed the names are left to ReadyToUse, which knows whether it shows as one
    // bed or as two resins.
    if (!polish::ReadyBed(s_)) {
      cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
      cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    }
    Text(24, CationForm());
    Text(25, AnionForm());
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    const double sacStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSacVolume);
    const double sbaStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSbaVolume);
    cells_.ShownCationVolume = Up25(Fv() * sacStored * (hForm ? P.SwellingSAC() : 1));
    cells_.ShownAnionVolume = Up25(Fv() * sbaStored * (ohForm ? P.SwellingSBA() : 1));
    Set(66, Up25(d_.VesselArea * cfg.InertBufferDepth * Fv()));
    const double vc = cells_.ShownCationVolume;
    const double va = cells_.ShownAnionVolume;
    // The formatted text goes to the cell, while the heights below use vc and va, so the format
    // cannot cost them any precision.
    Text(0, FormatValue(ctx_, vc, core::ChooseFormatByMagnitude(vc)));
    Text(1, FormatValue(ctx_, va, core::ChooseFormatByMagnitude(va)));
    Set(2, d_.ServiceFlow);
    Set(3, pi.PolishRunMb);
    if (d_.SacCapacity == 0) {
      Text(4, "");
    } else {
      SetCapacity(4, d_.SacCapacity);
    }
    SetCapacity(5, d_.SbaCapacity);
    if (SilicaShown()) Set(7, d_.SilicaLoading);
    const std::int16_t process = s_.RunState.ProcessCode;
    // A working mixed bed takes its run time from the plant input and its gross throughput from
    // the store; a polisher adds its regeneration water to the net value.
    if (polish::WorkingBed(s_)) {
      Set(28, Mus() * pi.NetFlow * pi.RunTime);
      Set(29, ctx_.Stores.ReadRegenValue(core::StoRegVa::SacThroughput));
    } else {
      const double net = Mus() * d_.ServiceFlow * pi.PolishRunMb;
      Set(28, net);
      // The condensate and DiPolishing processes keep their regeneration water in a separate field
      // of the design record.
      Set(29, net + (process == core::process::CondensatePolishing || process == core::process::DiPolishing
                         ? d_.SepRegenWater
                         : d_.RegenWater));
    }
    Text(8, CationChemical());
    Text(9, "NaOH");
    Set(10, d_.SacRegenLevel);
    Set(11, d_.SbaRegenLevel);
    // Based on the stored volume and not on the shown one, so that swelling and rounding do not
    // raise the chemical demand.
    Set(14, sacStored * d_.SacRegenLevel);
    Set(15, sbaStored * d_.SbaRegenLevel);
    Set(16, Fv() * d_.VesselDiameter);
    Set(17, d_.VesselArea);
    const double A = d_.VesselArea;
    SetOver(18, (hForm ? 1 : P.SwellingSAC()) * vc, A);
    SetOver(20, (ohForm ? 1 : P.f_SwellingSBA()) * va, A);
    // The total is the two resin layers plus the inert layer, whose height is its volume over the
    // vessel area. Layers of 600 and 900 with 300 in cell 66 over an area of 1.5 give 1700.
    double bed = Back(18) + Back(20);
    if (cfg.InertBufferDepth != 0 && Back(17) > 0) bed += Back(66) / Back(17);
    Set(19, bed);
    Set(21, d_.CylindricalHeight);
    Set(22, d_.Velocity);
    Set(23, P.DpMB());
    Set(27, d_.SbaOrganicLoad / F(u_.Organics));
    // Condensate plants report the solids load in cell 26 in place of the organic load, so cell 27
    // is hidden although it has just been written.
    if (process == core::process::CondensatePolishing) {
      cells_.CrudInColumnC = true;
      Set(26, d_.MbSolidsLoad);
      cells_.Hidden.push_back(27);
    }
  }

  // The mixed bed on given vessels, from the existing-plant record and the vessel store.
  void GivenMixedBed() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    const PolishRvp& r = ctx_.Records.PolishRvp;
    const bool ready = polish::ReadyBed(s_);
    namespace z = core::StoSizVa;
    if (!ready) {
      cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
      cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    }
    Text(24, CationForm());
    Text(25, AnionForm());
    // Installed volumes are shown as stored, without the swelling ratio or the rounding that
    // MixedBed applies to a newly sized bed.
    cells_.ShownCationVolume = Fv() * Size(z::SacResinVolume);
    cells_.ShownAnionVolume = Fv() * Size(z::SbaResinVolume);
    if (ready) Set(66, Fv() * Size(z::MbResinVolume));
    const double vc = cells_.ShownCationVolume;
    const double va = cells_.ShownAnionVolume;
    Text(0, FormatValue(ctx_, vc, core::ChooseFormatByMagnitude(vc)));
    Text(1, FormatValue(ctx_, va, core::ChooseFormatByMagnitude(va)));
    Set(2, r.ServiceFlow);
    Set(3, s_.PlantInput.RunTime);
    if (r.SacCapacity == 0) {
      Text(4, "");
    } else {
      SetCapacity(4, r.SacCapacity);
    }
    SetCapacity(5, r.SbaCapacity);
    Set(7, r.SilicaLoading);
    // A ready-to-use bed has no regeneration water to take off, so its net and gross cells show
    // the same run.
    Set(28, ready ? r.CationRun : ctx_.Stores.ReadRegenValue(core::StoRegVa::SacNetThroughputExisting));
    Set(29, r.CationRun);
    Text(8, CationChemical());
    Text(9, "NaOH");
    Set(10, r.SacRegenLevel);
    Set(11, r.SbaRegenLevel);
    // The chemicals of one regeneration of the installed resins.
    Set(14, r.AcidAmount);
    Set(15, r.CausticAmount);
    Set(16, Fv() * Size(z::MbDiameter));
    const double A = Size(z::MbArea);
    Set(17, A);
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    SetOver(18, (hForm ? 1 : P.SwellingSAC()) * vc, A);
    SetOver(20, (ohForm ? 1 : P.f_SwellingSBA()) * va, A);
    // When evaluating a ready-to-use bed, the height comes from the volume of the whole bed
    // instead of the sum of two resin layers.
    if (s_.RunState.DesignType == core::design_type::Evaluation && ready) {
      SetOver(19, Fv() * Size(z::MbResinVolume), A);
    } else {
      double bed = Back(18) + Back(20);
      if (cfg.InertBufferDepth != 0 && Back(17) > 0) bed += Back(66) / Back(17);
      Set(19, bed);
    }
    Set(21, Fv() * Size(z::MbCylHeight));
    Set(22, r.MbVelocity);
    Set(23, P.DpMB());
    Set(27, r.SbaOrganicLoad / F(u_.Organics));
  }

  // The vessels of a condensate polishing plant on given vessels.
  void GivenCondensateVessels() {
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    const PolishRvp& r = ctx_.Records.PolishRvp;
    const std::int16_t layout = cfg.PolishLayout;
    namespace z = core::StoSizVa;
    cells_.PlainCells = {16, 1, 0, 52, 61, 3, 42};
    // Relies on the order of the layout codes: those above MixedBedAfterWba have a lead SAC
    // vessel, whose cells 30 to 47 are filled here before the other vessels.
    if (layout > core::polish_layout::MixedBedAfterWba) {
      auto& S = Sac();
      cells_.NameLine[0] = NameLine(S.GradeResin, S.NameResin);
      Text(30, CationForm());
      Set(31, Size(z::PolishSacResinVolume) * Fv());
      const double net = pi.PolishRunSac * pi.NetFlow * Mus();
      Set(32, pi.NetFlow);
      Set(33, pi.PolishRunSac);
      Set(34, net);
      Set(35, net + r.RegenWater);
      SetCapacity(36, S.BaseCapSAC);
      Set(38, r.LeadSacSolidsLoad);
      Text(39, CationChemical());
      Set(40, S.RegLevSAC);
      // The chemical amount uses the resin volume from the existing-plant record, while cell 31
      // shows the one from the vessel store.
      Set(41, r.LeadSacVolume * S.RegLevSAC);
      Set(42, Size(z::PolishSacDiameter) * Fv());
      Set(43, Size(z::PolishSacArea));
      SetOver(44, Back(31), Size(z::PolishSacArea));
      Set(45, Size(z::PolishSacCylHeight) * Fv());
      Set(46, r.LeadSacVelocity);
      Set(47, S.DpSAC);
    }
    if (layout == core::polish_layout::SacSbaSac) {
      GivenSeparateVessels();
      // Leaves before the polishing slot is read, because this layout takes its resins from the
      // SAC and SBA slots and PolishModelNames throws on an empty slot.
      return;
    }
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
    cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    Text(24, CationForm());
    Text(25, AnionForm());
    if (cfg.InertBufferDepth > 0) {
      Set(66, Size(z::MbResinVolume) * Fv());
      Text(67, "Buffer beads");
    } else {
      cells_.NameLine[3] = "";
      Text(67, "");
    }
    Set(0, Size(z::SacResinVolume) * Fv());
    Set(1, Size(z::SbaResinVolume) * Fv());
    Set(2, r.ServiceFlow);
    Set(3, pi.PolishRunMb);
    if (r.SacCapacity == 0) {
      Text(4, "");
    } else {
      SetCapacity(4, r.SacCapacity);
    }
    SetCapacity(5, r.SbaCapacity);
    Set(7, r.SilicaLoading);
    const double net = Mus() * r.ServiceFlow * pi.PolishRunMb;
    Set(28, net);
    Set(29, net + r.RegenWater);
    Text(8, CationChemical());
    Text(9, "NaOH");
    Set(10, r.SacRegenLevel);
    Set(11, r.SbaRegenLevel);
    Set(14, r.AcidAmount);
    Set(15, r.CausticAmount);
    Set(16, Size(z::MbDiameter) * Fv());
    const double A = Size(z::MbArea);
    Set(17, A);
    // The regenerated heights: a resin in sodium or chloride form swells by its ratio.
    SetOver(18, Size(z::SacResinVolume) * Fv() * (cfg.PolishHForm != core::FlagTrue ? P.f_SwellingSAC() : 1), A);
    SetOver(20, Size(z::SbaResinVolume) * Fv() * (cfg.PolishOhForm != core::FlagTrue ? P.f_SwellingSBA() : 1), A);
    Set(19, Back(18) + Back(20) + cfg.InertBufferDepth * Fv());
    cells_.CrudInColumnC = true;
    Set(26, r.MbSolidsLoad);
    cells_.Hidden.push_back(27);
    Set(21, Size(z::MbCylHeight) * Fv());
    Set(22, r.MbVelocity);
    Set(23, P.DpMB());
  }

  // The separate SBA (left) and the trailing SAC (right) of [SAC]-[SBA]-[SAC] on given vessels.
  void GivenSeparateVessels() {
    auto& S = Sac();
    auto& A = Sba();
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    const PolishRvp& r = ctx_.Records.PolishRvp;
    namespace z = core::StoSizVa;
    cells_.NameLine[1] = NameLine(A.GradeResin, A.NameResin);
    Text(24, AnionForm());
    Set(0, Size(z::PolishSbaResinVolume) * Fv());
    const double sbaNet = pi.PolishRunMb * pi.NetFlow * Mus();
    Set(48, pi.NetFlow);
    Set(49, pi.PolishRunMb);
    Set(50, sbaNet);
    Set(51, sbaNet + r.RegenWater);
    SetCapacity(4, A.BaseCapSBA);
    Set(26, r.MbSolidsLoad);
    if (SilicaShown()) Set(6, r.SilicaLoading);
    Text(8, "NaOH");
    Set(10, A.RegLevSBA);
    Set(14, r.SepSbaVolume * A.RegLevSBA);
    Set(52, Size(z::PolishSbaDiameter) * Fv());
    Set(53, Size(z::PolishSbaArea));
    SetOver(18, (cfg.PolishOhForm != 0 ? 1 : A.f_Swelling()) * Back(0), Size(z::PolishSbaArea));
    Set(54, Size(z::PolishSbaCylHeight) * Fv());
    Set(55, r.SbaVelocity);
    Set(56, A.DpSBA);

    cells_.NameLine[2] = NameLine(S.GradeResin, S.NameResin);
    Text(25, CationForm());
    Set(1, Size(z::PolishVessel2ResinVolume) * Fv());
    // The same factor of 15 lead runs as for a new plant, used here and again in cell 58.
    const double sacNet = 15 * pi.PolishRunSac * pi.NetFlow * Mus();
    Set(57, pi.NetFlow);
    Set(58, 15 * pi.PolishRunSac);
    Set(59, sacNet);
    Set(60, sacNet + r.RegenWater);
    Text(5, "");
    Text(7, "");
    Text(9, CationChemical());
    Set(11, r.LeadSacRegenLevel);
    Set(15, r.TrailSacVolume * S.RegLevSAC);
    Set(61, Size(z::PolishVessel2Diameter) * Fv());
    Set(62, Size(z::PolishVessel2Area));
    SetOver(20, Back(1), Size(z::PolishVessel2Area));
    Set(63, Size(z::PolishVessel2CylHeight) * Fv());
    Set(64, r.TrailSacVelocity);
    Set(65, r.TrailSacPressureDrop);
    if (cfg.CationInert != 0) {
      // The depths follow from the installed diameters, one for each of the three vessels.
      Set(68, Fv() * S.f_InertDepth(Size(z::PolishSacDiameter)));
      Set(69, Fv() * A.f_InertDepth(Size(z::PolishSbaDiameter)));
      Set(70, Fv() * S.f_InertDepth(Size(z::PolishVessel2Diameter)));
    }
  }

  void UpwBed() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& pi = s_.PlantInput;
    cells_.Shown.push_back(-3);  // name line 3
    cells_.NameLine[3] = NameLine(names.Grade, names.Name);
    cells_.Shown.push_back(66);
    cells_.Shown.push_back(67);
    cells_.Shown.push_back(12);
    // The bed is shown as one volume, so cells 0 and 1 for the separate resins stay unset.
    Set(66, Up25(Fv() * d_.SacVolume));
    Text(67, "H/OH");
    Set(2, pi.NetFlow);
    Set(7, d_.SilicaLoading);
    Text(12, "None");
    Set(16, Fv() * d_.VesselDiameter);
    Set(17, d_.VesselArea);
    // The height comes straight from the design record, with no resin layers to add up.
    Set(19, Fv() * d_.BedHeight);
    Set(21, d_.CylindricalHeight);
    Set(22, d_.Velocity);
    Set(23, P.DpMB());
    // Just the silica and boron process has a run length and a throughput; for the final loop
    // cells 3 and 28 stay unset.
    if (s_.RunState.ProcessCode == core::process::UpwSilicaBoron) {
      Set(3, pi.PolishRunMb);
      Set(28, pi.NetFlow * pi.PolishRunMb * Mus());
      cells_.TimeRowCaption = "UPW resins capacity";
    }
  }

  // Ready-to-use resins show no regenerant, and a bed of the ready-to-use list as one bed.
  void ReadyToUse() {
    if (!polish::ReadyBed(s_)) return;
    for (int c : {8, 9, 10, 11, 14, 15}) Text(c, "");
    const std::int16_t process = s_.RunState.ProcessCode;
    // UpwBed has already set the name line, the H/OH label and, where needed, the time caption, so
    // just the blanking above applies to these processes.
    if (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron) return;
    cells_.TimeRowCaption = "Estimated autonomy";
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    // These two resin choices show as a single bed: the separate volumes, forms, heights and name
    // lines are hidden in favour of one name and one volume. Other choices get the two name lines
    // that MixedBed and GivenMixedBed left out.
    if (cfg.PolisherResin == 10 || cfg.PolisherResin == 11) {
      for (int c : {66, 67, 12, -3}) cells_.Shown.push_back(c);
      for (int c : {0, 1, 24, 25, 18, 20, -1, -2}) cells_.Hidden.push_back(c);
      cells_.NameLine[3] = NameLine(names.Grade, names.Name);
      Text(12, "None");
      // For a new plant the sum of the two resin volumes replaces what the branch put in cell 66:
      // 600 and 900 become 1500 before rounding. On given vessels the cell keeps the value it has.
      if (s_.RunState.DesignType == core::design_type::NewPlant) Set(66, Up25(Back(1) + Back(0)));
      Text(67, "H/OH");
    } else {
      cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
      cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    }
  }

  UpwFeedTemperature upw_;
  DesignContext& ctx_;
  core::DesignState& s_;
  const core::UnitSystem& u_;
  // This reference and the two above it point into the context, so the results reflect the records
  // as they stand while Run executes.
  const PolishDesign& d_;
  PolishCells cells_;
};

}  // namespace

PolishCells FillPolishResultCells(DesignContext& ctx, const UpwFeedTemperature& upw) { return Filler(ctx, upw).Run(); }

// Texts that are not one number, such as chemical names or paired heights, pass through unchanged.
// A number that is not above 0 becomes an empty text.
std::string FormatPolishCell(int cell, const std::string& caption, const core::NumberSeparators& seps) {
  if (!core::IsNumeric(caption, seps)) return caption;
  const double v = core::ParseNumber(caption, seps);
  if (!(v > 0)) return "";
  // These cells hold resin volumes and are shown without decimals at any size: 12.34 gives 12 in
  // cell 0 but 12.3 in cell 3.
  const bool volume = cell == 0 || cell == 1 || cell == 31 || cell == 66;
  // The pattern is chosen on the value before rounding, with more decimals the smaller it is: 0.05
  // shows as 0.050 and 0.005 as 0.0050, while 99.97 stays in the one-decimal range and shows as
  // 100.0.
  const char* pattern = v >= 100 || volume ? "#,##0"
                        : v >= 10          ? "#,##0.0"
                        : v >= 0.1         ? "0.00"
                        : v >= 0.01        ? "0.000"
                                           : "0.0000";
  return core::Format(v, pattern, seps);
}

// Works on the cells as filled, so it must get them with plain numbers in the separators they were
// written with. A diameter equal to the limit still passes.
bool PolishDiameterTooLarge(const PolishCells& cells, const core::UnitSystem& units) {
  // The limit is 4000 mm with metric units and 5000 mm with US units, converted by the length
  // factor before it is compared with the shown diameters.
  const double limit = (core::IsSet(units.Metric) ? 4000 : 5000) * F(units.LengthMm);
  // The diameter cells of the different layouts: 16 for a single vessel, 42 for the left column,
  // 52 and 61 for the separate vessels. Those a layout leaves unset or empty are skipped.
  for (int c : {16, 42, 52, 61}) {
    const auto& text = cells.Cell.at(static_cast<std::size_t>(c));
    if (!text || text->empty()) continue;
    if (cells.Value(c) > limit) return true;
  }
  return false;
}

}  // namespace plz::design
