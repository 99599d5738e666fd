/*
 * Turns a finished polishing design into the texts of the design results window. A filler object
 * chooses one set of vessel columns by process, design type and polishing layout, writes the cells
 * by row and column into a PolishCells, and finally adapts them for ready-to-use resins. Heights
 * and some loads are computed from cells already written, so the order of the writes matters. The
 * mixed bed of a new plant comes from the design record, the one on given vessels from the
 * existing-plant record and the size store. Formatting and the diameter check work on the
 * resulting texts.
 */
#include "results/PolishResultsCells.h"

#include <iterator>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "design/PolishCommon.h"
#include "design/SingleColumnShared.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "results/RegenFormat.h"

namespace plz::results {

using design::DesignContext;
using design::PolishDesign;
using design::PolishModel;
using design::PolishRvp;
using design::ResinSlot;
namespace polish = design::polish;

// Condensate polishing on given vessels is refused because it has its own filler,
// GivenCondensateVessels. A new condensate plant with a cation polisher layout does pass and is
// shown as a single polisher.
bool ShowsSingleCationPolisher(const core::DesignState& s) {
  const std::int16_t process = s.RunState.ProcessCode;
  if (core::IsUpw(process)) return false;
  if (process == core::process::CondensatePolishing && s.RunState.DesignType != core::design_type::NewPlant)
    return false;
  return core::polish_layout::IsCationPolisher(s.PlantConfig.PolishLayout);
}

// Cells hold text, not numbers. What Value later returns is the number parsed from that text with
// the same separators, so writing and reading must share seps_.
void PolishCells::Set(int cell, double value) { SetText(cell, core::DoubleText(value, seps_)); }

// A cell that was never written counts as 0, which lets sums and comparisons run over optional
// cells. A cell number outside the table throws through at().
double PolishCells::Value(int cell) const {
  const auto& c = Cell.at(static_cast<std::size_t>(cell));
  return c ? core::ParseNumber(*c, seps_) : 0;
}

namespace {

using polish::F;

// The identity of the polishing model, by name whatever its family.
struct ModelNames {
  // The fields a resin family does not have stay empty: a mixed bed has no Name, and the other
  // families have no CationMb or AnionMb.
  std::string Grade, Name, CationMb, AnionMb;
};

// The families are tried in turn and the first that the slot holds gives the names. An empty slot
// ends in a CalcError, so a caller never gets a blank identity by accident of a missing model.
ModelNames PolishModelNames(const ResinSlot& slot) {
  PolishModel P(slot);
  if (auto* mb = P.MixedBed()) return {mb->GradeResin, "", mb->NameCationMB, mb->NameAnionMB};
  if (auto* r = P.Ready()) return {r->GradeResin, r->NameResin, "", ""};
  if (auto* u = P.Upw()) return {u->GradeResin, u->NameResin, "", ""};
  if (auto* c = P.Cation()) return {c->GradeResin, c->NameResin, "", ""};
  throw core::CalcError("Object variable not set: the resin slot is empty");
}

// The blank is added even when one part is empty, so a grade without a name ends in a space.
std::string NameLine(const std::string& grade, const std::string& name) { return grade + " " + name; }

class PolishCellFiller {
 public:
  PolishCellFiller(DesignContext& ctx, const UpwFeedTemperature& upw)
      : upw_(upw),
        ctx_(ctx),
        s_(ctx.State),
        u_(ctx.State.UnitSystem),
        d_(ctx.Records.PolishDesign),
        cells_(SeparatorsFor(ctx.State.RunState.DecimalSeparator)) {}

  // Good for one call per filler, since the cells are moved out at the end. The branches go from
  // the special to the general: UPW beds and given condensate vessels are taken out first, and
  // what no branch claims is treated as a mixed bed.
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
      // Given vessels were taken by the branch above, so this is a new condensate plant. The
      // leading SAC fills the first column, and the other columns go either to the separate SBA
      // and trailing SAC or to the mixed bed.
      LeadSac();
      if (layout == core::polish_layout::SacSbaSac) {
        SeparateSbaAndTrailingSac();
      } else {
        MixedBed();
      }
    } else if (layout == core::polish_layout::SacSba) {
      SacSbaPair();
    } else if (ShowsSingleCationPolisher(s_)) {
      SingleCationPolisher();
    } else {
      // The scavenger takes the first column, which the two mixed bed fillers below leave free.
      if (core::scavenger::IsPlaced(s_.PlantConfig.ScavengerPos) &&
          s_.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed)
        ScavengerColumn();
      if (NewPlant()) {
        MixedBed();
      } else {
        GivenMixedBed();
      }
    }
    // This has to come last, because it blanks regenerant cells and replaces a volume that the
    // fillers above have written.
    ReadyToUse();
    return std::move(cells_);
  }

 private:
  static core::NumberSeparators SeparatorsFor(char decimal) { return core::SeparatorsFor(decimal); }

  bool Metric() const { return core::IsSet(u_.Metric); }
  bool NewPlant() const { return s_.RunState.DesignType == core::design_type::NewPlant; }
  double Size(std::int16_t record) { return ctx_.Stores.ReadSizeValue(record); }
  // The resin volume factor also converts diameters and inert depths here. Cylindrical heights
  // differ by source: those of the design record are written as they stand, those of the size
  // store are multiplied by this factor.
  double Fv() const { return F(u_.ResinVolume); }
  // Turns flow times run time into a throughput. Dividing a throughput by flow times this factor
  // gives the run time back.
  double Mus() const { return F(u_.MinutesUs); }
  // Used for new designs, whose heights then follow from the rounded volume. The volumes of given
  // vessels are shown without this rounding.
  double Up25(double v) const { return core::RoundUpTo25(v, Metric()); }
  // A cell by row and vessel column (polish_row, polish_col).
  void Set(int row, int col, double v) { cells_.Set(PolishCell(row, col), v); }
  void Text(int row, int col, std::string t) { cells_.SetText(PolishCell(row, col), std::move(t)); }
  // Reads the written text back, so the cell must be set before it is used; an unset one gives 0.
  double Back(int row, int col) const { return cells_.Value(PolishCell(row, col)); }
  // A quotient by an area or a flow: an empty cell when the divisor is not above 0.
  void SetOver(int row, int col, double numerator, double divisor) {
    // A divisor that is not a number fails this test too and leaves the cell empty. The empty text
    // still marks the cell as written, unlike a cell that was never set.
    if (divisor > 0) {
      Set(row, col, numerator / divisor);
    } else {
      Text(row, col, "");
    }
  }
  // A capacity: in US units kgr/ft3, the written value read back and divided by 1000.
  void SetCapacity(int row, int col, double v) {
    // In US units a capacity of 21500 is first written as such and then replaced by 21.5; in
    // metric units the first write stands.
    Set(row, col, v);
    if (!Metric()) Set(row, col, Back(row, col) / 1000);
  }
  std::string CationForm() const { return s_.PlantConfig.PolishHForm == core::FlagTrue ? "Hydrogen" : "Sodium"; }
  std::string AnionForm() const { return s_.PlantConfig.PolishOhForm == core::FlagTrue ? "Hydroxide" : "Chloride"; }
  std::string CationChemical() const { return s_.PlantConfig.AcidType == core::acid::Hcl ? "HCl" : "H2SO4"; }
  // While this warning flag is set, the callers that ask here leave the silica cell unset instead
  // of showing a load.
  bool SilicaShown() { return ctx_.Stores.ReadWarnFlag(core::StoWarn::PolishAtConductivityBreak) == 0; }
  resins::SacResinModel& Sac() { return ctx_.Slots.Sac.Get<resins::SacResinModel>(); }
  resins::SbaResinModel& Sba() { return ctx_.Slots.Sba.Get<resins::SbaResinModel>(); }

  void Captions() {
    const bool newPlant = s_.RunState.DesignType == core::design_type::NewPlant;
    const bool upw = s_.RunState.ProcessCode == core::process::UpwFinalLoop ||
                     s_.RunState.ProcessCode == core::process::UpwSilicaBoron;
    // Both captions are built from one temperature, so they cannot disagree: 25 metric gives
    // "Pressure drop at 25 °C" and the same ending for silica.
    const auto temp = [&](double t, const char* unit) {
      const std::string text = FormatValue(ctx_, t, "##0") + unit;
      cells_.PressureDropCaption = "Pressure drop at " + text;
      cells_.SilicaCaption = "Silica load as SiO2 at " + text;
    };
    if (Metric()) {
      // The temperature has three sources: the value handed in for a UPW bed, the design record
      // for a new plant and the existing-plant record for given vessels. The UPW test comes first,
      // so it wins whatever the design type.
      temp(upw ? upw_.Celsius : newPlant ? d_.WaterTemp : ctx_.Records.PolishRvp.WaterTemp, " °C");
    } else {
      temp(upw ? upw_.Fahrenheit : newPlant ? d_.WaterTempF : ctx_.Records.PolishRvp.WaterTempF, " °F");
      cells_.OrganicRowCaption = "Organic load as TOC";
    }
    // Set after the unit-dependent captions, so that in US units it replaces the TOC caption for
    // condensate.
    if (s_.RunState.ProcessCode == core::process::CondensatePolishing) cells_.OrganicRowCaption = "Crud load as Fe";
  }

  void LeadSac() {
    auto& S = Sac();
    cells_.NameLine[0] = NameLine(S.GradeResin, S.NameResin);
    Text(polish_row::IonicForm, polish_col::First, CationForm());
    // The stored volume is taken before swelling, so the hydrogen form is enlarged by the swelling
    // ratio and the sodium form is shown as it is.
    const double swell = s_.PlantConfig.PolishHForm == core::FlagTrue ? S.SwellinG : 1;
    Set(polish_row::VolumePerVessel, polish_col::First, Up25(Fv() * d_.LeadSacVolume * swell));
    // With a flow of 100, a run of 48 and a time factor of 1 the net throughput is 4800;
    // regeneration water of 120 makes the gross 4920.
    const double net = s_.PlantInput.NetFlow * s_.PlantInput.PolishRunSac * Mus();
    Set(polish_row::FlowRate, polish_col::First, s_.PlantInput.NetFlow);
    Set(polish_row::RunTime, polish_col::First, s_.PlantInput.PolishRunSac);
    Set(polish_row::NetThroughput, polish_col::First, net);
    Set(polish_row::GrossThroughput, polish_col::First, net + d_.SepRegenWater);
    SetCapacity(polish_row::OperatingCapacity, polish_col::First, S.BaseCapSAC);
    Set(polish_row::OrganicLoad, polish_col::First, d_.LeadSacSolidsLoad);
    Text(polish_row::RegenerantChemical, polish_col::First, CationChemical());
    Set(polish_row::RegenerantDosage, polish_col::First, S.RegLevSAC);
    // The amount uses the stored volume, without swelling or rounding. It can therefore differ
    // from the shown volume times the shown dosage.
    Set(polish_row::RegenerantAmount, polish_col::First, d_.LeadSacVolume * S.RegLevSAC);
    Set(polish_row::VesselDiameter, polish_col::First, Fv() * d_.LeadSacDiameter);
    Set(polish_row::VesselArea, polish_col::First, d_.LeadSacArea);
    // The height follows from the volume cell written above, so it includes the swelling and the
    // rounding of that cell.
    SetOver(polish_row::RegeneratedHeight, polish_col::First, Back(polish_row::VolumePerVessel, polish_col::First),
            d_.LeadSacArea);
    Set(polish_row::CylindricalHeight, polish_col::First, d_.LeadSacCylHeight);
    Set(polish_row::LinearVelocity, polish_col::First, d_.LeadSacVelocity);
    Set(polish_row::PressureDrop, polish_col::First, S.DpSAC);
  }

  void SeparateSbaAndTrailingSac() {
    auto& S = Sac();
    auto& A = Sba();
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    // With inert resin the filtered-load row shows the floating inert depth of the three vessels.
    // The models receive the diameters as stored, and the display factor is applied to the
    // resulting depth. The first column is completed here because LeadSac leaves this row unset.
    if (cfg.CationInert != 0) {
      Set(polish_row::FilteredLoad, polish_col::First, Fv() * S.f_InertDepth(d_.LeadSacDiameter));
      Set(polish_row::FilteredLoad, polish_col::Left, Fv() * A.f_InertDepth(d_.SepSbaDiameter));
      Set(polish_row::FilteredLoad, polish_col::Right, Fv() * S.f_InertDepth(d_.TrailSacDiameter));
    }
    cells_.NameLine[1] = NameLine(A.GradeResin, A.NameResin);
    Text(polish_row::IonicForm, polish_col::Left, AnionForm());
    Set(polish_row::VolumePerVessel, polish_col::Left,
        Up25(Fv() * d_.SepSbaVolume * (cfg.PolishOhForm == core::FlagTrue ? A.SwellinG : 1)));
    const double sbaNet = pi.NetFlow * pi.PolishRunMb * Mus();
    Set(polish_row::FlowRate, polish_col::Left, pi.NetFlow);
    Set(polish_row::RunTime, polish_col::Left, pi.PolishRunMb);
    Set(polish_row::NetThroughput, polish_col::Left, sbaNet);
    Set(polish_row::GrossThroughput, polish_col::Left, sbaNet + d_.SepRegenWater);
    SetCapacity(polish_row::OperatingCapacity, polish_col::Left, A.BaseCapSBA);
    Set(polish_row::OrganicLoad, polish_col::Left, d_.MbSolidsLoad);
    // When the load is withheld the cell stays unset, which is not the same as the empty text
    // written for the trailing SAC below.
    if (SilicaShown()) Set(polish_row::SilicaLoad, polish_col::Left, d_.SilicaLoading);
    Text(polish_row::RegenerantChemical, polish_col::Left, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, A.RegLevSBA);
    Set(polish_row::RegenerantAmount, polish_col::Left, d_.SepSbaVolume * A.RegLevSBA);
    Set(polish_row::VesselDiameter, polish_col::Left, Fv() * d_.SepSbaDiameter);
    Set(polish_row::VesselArea, polish_col::Left, d_.SepSbaArea);
    // The height is that of the regenerated resin. In hydroxide form the volume cell already
    // includes the swelling, so the factor is 1; otherwise it is added here. A shown volume of
    // 1000, a ratio of 1.2 and an area of 2 give 600.
    SetOver(polish_row::RegeneratedHeight, polish_col::Left,
            (cfg.PolishOhForm != 0 ? 1 : A.SwellinG) * Back(polish_row::VolumePerVessel, polish_col::Left),
            d_.SepSbaArea);
    Set(polish_row::CylindricalHeight, polish_col::Left, d_.SepSbaCylHeight);
    Set(polish_row::LinearVelocity, polish_col::Left, d_.SepSbaVelocity);
    Set(polish_row::PressureDrop, polish_col::Left, A.DpSBA);

    cells_.NameLine[2] = NameLine(S.GradeResin, S.NameResin);
    Text(polish_row::IonicForm, polish_col::Right, CationForm());
    Set(polish_row::VolumePerVessel, polish_col::Right,
        Up25(Fv() * d_.TrailSacVolume * (cfg.PolishHForm == core::FlagTrue ? S.SwellinG : 1)));
    // The trailing SAC is taken to run fifteen times as long as the leading one: a leading run of
    // 48 gives 720 here. The run time cell below repeats the factor, so both have to be changed
    // together.
    const double sacNet = 15 * pi.PolishRunSac * pi.NetFlow * Mus();
    Set(polish_row::FlowRate, polish_col::Right, pi.NetFlow);
    Set(polish_row::RunTime, polish_col::Right, 15 * pi.PolishRunSac);
    Set(polish_row::NetThroughput, polish_col::Right, sacNet);
    Set(polish_row::GrossThroughput, polish_col::Right, sacNet + d_.SepRegenWater);
    Text(polish_row::OperatingCapacity, polish_col::Right, "");
    Text(polish_row::SilicaLoad, polish_col::Right, "");
    Text(polish_row::RegenerantChemical, polish_col::Right, CationChemical());
    // Both SAC vessels share one resin model, whose regenerant level and pressure drop are shown
    // for the leading vessel. The trailing vessel takes its own values from the design record.
    Set(polish_row::RegenerantDosage, polish_col::Right, d_.TrailSacRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Right, d_.TrailSacVolume * d_.TrailSacRegenLevel);
    Set(polish_row::VesselDiameter, polish_col::Right, Fv() * d_.TrailSacDiameter);
    Set(polish_row::VesselArea, polish_col::Right, d_.TrailSacArea);
    SetOver(polish_row::RegeneratedHeight, polish_col::Right, Back(polish_row::VolumePerVessel, polish_col::Right),
            d_.TrailSacArea);
    Set(polish_row::CylindricalHeight, polish_col::Right, d_.TrailSacCylHeight);
    Set(polish_row::LinearVelocity, polish_col::Right, d_.TrailSacVelocity);
    Set(polish_row::PressureDrop, polish_col::Right, d_.TrailSacPressureDrop);
  }

  // The single cation polisher behind a demineralisation line. Its throughput record holds the
  // regeneration water already: the net cell shows it without, the gross cell as it is.
  void SingleCationPolisher() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    const std::int16_t layout = cfg.PolishLayout;
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    // The flow comes from the regeneration store and not from the plant input; the run time below
    // is derived from it.
    const double G = ctx_.Stores.ReadRegenValue(core::StoRegVa::GrossFlowRate);
    cells_.NameLine[1] = NameLine(names.Grade, names.Name);
    Text(polish_row::IonicForm, polish_col::Left, cfg.PolishHForm != 0 ? "Hydrogen" : "Sodium");
    // The swelling ratio enters the volume in just these two layouts, and then only in hydrogen
    // form. In other layouts the volume is shown unswollen even when hydrogen is displayed.
    const double swell = (layout == core::polish_layout::Sac || layout == core::polish_layout::SacSbaAfterWba) && hForm
                             ? P.SwellinG()
                             : 1;
    Set(polish_row::VolumePerVessel, polish_col::Left, Up25(Fv() * d_.SacVolume * swell));
    Set(polish_row::FlowRate, polish_col::Left, G);
    const double net = d_.GrossThroughput - d_.RegenWater;
    // The run time is worked back from the net throughput: 4800 at a flow of 100 and a time factor
    // of 1 gives 48. A flow of 0 leaves the cell empty.
    SetOver(polish_row::RunTime, polish_col::Left, net, G * Mus());
    Set(polish_row::NetThroughput, polish_col::Left, net);
    Set(polish_row::GrossThroughput, polish_col::Left, d_.GrossThroughput);
    SetCapacity(polish_row::OperatingCapacity, polish_col::Left, F(d_.PolisherCapacity));
    Text(polish_row::RegenerantChemical, polish_col::Left, CationChemical());
    cells_.HeightRowCaption = kTwoHeightsCaption;
    Set(polish_row::RegenerantDosage, polish_col::Left, d_.SacRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Left, d_.SacRegenLevel * d_.SacVolume);
    Set(polish_row::VesselDiameter, polish_col::Left, Fv() * d_.VesselDiameter);
    Set(polish_row::VesselArea, polish_col::Left, d_.VesselArea);
    const double A = d_.VesselArea;
    // Two heights go into one cell as text, so the division is guarded here instead of through
    // SetOver.
    if (A > 0) {
      const double V = Back(polish_row::VolumePerVessel, polish_col::Left);
      const char* pattern = Metric() ? "#,##0" : "##0.0";
      // The factor lifts a volume shown in sodium form to its regenerated size. A WAC keeps 1,
      // because its swelling appears in the second height instead.
      const double k = layout == core::polish_layout::Wac ? 1 : (cfg.PolishHForm != 0 ? 1 : P.SwellinG());
      const double low = k * V / A;
      // The figure in brackets is the swollen height for a WAC and 97 % of the first height for
      // the other layouts. With a volume of 2000, an area of 2 and a factor of 1, the cell reads
      // 1000 with 970 in brackets; a WAC swelling by 1.6 has 1600 there.
      const double high = layout == core::polish_layout::Wac ? P.SwellinG() * V / A : 0.97 * k * V / A;
      Text(polish_row::RegeneratedHeight, polish_col::Left,
           FormatValue(ctx_, low, pattern) + " (" + FormatValue(ctx_, high, pattern) + ")");
    } else {
      Text(polish_row::RegeneratedHeight, polish_col::Left, "");
    }
    Set(polish_row::CylindricalHeight, polish_col::Left, d_.CylindricalHeight);
    Set(polish_row::LinearVelocity, polish_col::Left, d_.Velocity);
    Set(polish_row::PressureDrop, polish_col::Left, P.DpMB());
  }

  void SacSbaPair() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    for (int c : {16, 17, 18, 19, 20, 21, 22, 23}) cells_.Hidden.push_back(c);
    // Cells 18 and 20 stand in both lists, so whether they appear depends on the order in which
    // the lists are applied.
    for (int c : {52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 18, 20}) cells_.Shown.push_back(c);
    cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
    cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    Text(polish_row::IonicForm, polish_col::Left, CationForm());
    Text(polish_row::IonicForm, polish_col::Right, AnionForm());
    // The stored volumes are kept apart from the shown ones: the regenerant amounts are computed
    // from the stored volumes, the heights from the swollen and rounded ones.
    const double sacStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSacVolume);
    const double sbaStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSbaVolume);
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    const double Vc = Up25(Fv() * sacStored * (hForm ? P.SwellingSAC() : 1));
    const double Va = Up25(Fv() * sbaStored * (ohForm ? P.SwellingSBA() : 1));
    cells_.ShownCationVolume = Vc;
    cells_.ShownAnionVolume = Va;
    // The middle column holds the inert buffer, its volume being area times depth. Without a
    // buffer this writes 0, which FormatPolishCell turns into an empty cell.
    Set(polish_row::VolumePerVessel, polish_col::MixedBed, Up25(d_.VesselArea * cfg.InertBufferDepth * Fv()));
    Set(polish_row::VolumePerVessel, polish_col::Left, Vc);
    Set(polish_row::VolumePerVessel, polish_col::Right, Va);
    Set(polish_row::FlowRate, polish_col::MixedBed, d_.ServiceFlow);
    Set(polish_row::RunTime, polish_col::MixedBed, s_.PlantInput.PolishRunMb);
    // A capacity of exactly 0 is shown as an empty cell and not as a figure.
    if (d_.SacCapacity == 0) {
      Text(polish_row::OperatingCapacity, polish_col::Left, "");
    } else {
      SetCapacity(polish_row::OperatingCapacity, polish_col::Left, d_.SacCapacity);
    }
    SetCapacity(polish_row::OperatingCapacity, polish_col::Right, d_.SbaCapacity);
    if (SilicaShown()) Set(polish_row::SilicaLoad, polish_col::Right, d_.SilicaLoading);
    const double net = Mus() * d_.ServiceFlow * s_.PlantInput.PolishRunMb;
    Set(polish_row::NetThroughput, polish_col::MixedBed, net);
    Set(polish_row::GrossThroughput, polish_col::MixedBed, net + d_.SepRegenWater);
    Text(polish_row::RegenerantChemical, polish_col::Left, CationChemical());
    Text(polish_row::RegenerantChemical, polish_col::Right, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, d_.SacRegenLevel);
    Set(polish_row::RegenerantDosage, polish_col::Right, d_.SbaRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Left, sacStored * P.RegLevSAC_PoLish());
    Set(polish_row::RegenerantAmount, polish_col::Right, sbaStored * P.RegLevSBA_PoLish());
    Set(polish_row::VesselDiameter, polish_col::Left, Fv() * d_.LeadSacDiameter);
    Set(polish_row::VesselDiameter, polish_col::Right, Fv() * d_.SepSbaDiameter);
    Set(polish_row::VesselArea, polish_col::Left, d_.LeadSacArea);
    Set(polish_row::VesselArea, polish_col::Right, d_.SepSbaArea);
    // Each vessel has its own area here, unlike in a mixed bed. The swelling ratio is applied to
    // the height only when the shown volume does not yet include it.
    SetOver(polish_row::RegeneratedHeight, polish_col::Left, Vc * (hForm ? 1 : P.SwellingSAC()), d_.LeadSacArea);
    SetOver(polish_row::RegeneratedHeight, polish_col::Right, Va * (ohForm ? 1 : P.SwellingSBA()), d_.SepSbaArea);
    // The sum of the two heights goes into the middle column, so both must have been written
    // before.
    Set(polish_row::RegeneratedHeight, polish_col::MixedBed,
        Back(polish_row::RegeneratedHeight, polish_col::Left) + Back(polish_row::RegeneratedHeight, polish_col::Right));
    Set(polish_row::CylindricalHeight, polish_col::Left, d_.LeadSacCylHeight);
    Set(polish_row::CylindricalHeight, polish_col::Right, d_.SepSbaCylHeight);
    Set(polish_row::LinearVelocity, polish_col::Left, d_.LeadSacVelocity);
    Set(polish_row::LinearVelocity, polish_col::Right, d_.SepSbaVelocity);
    Set(polish_row::PressureDrop, polish_col::Left, P.DpSAC());
    Set(polish_row::PressureDrop, polish_col::Right, P.DpSBA());
    // A ready-to-use bed shows an organic load only when a mixed bed also stands in the main line;
    // in other plants the cell is emptied.
    if (polish::ReadyBed(s_) && !core::layout::IsMixedBed(cfg.CationLayout) &&
        !core::layout::IsMixedBed(cfg.AnionLayout)) {
      Text(polish_row::OrganicLoad, polish_col::Right, "");
    } else {
      Set(polish_row::OrganicLoad, polish_col::Right, d_.SbaOrganicLoad / F(u_.Organics));
    }
    // Loads that are not above 0 are replaced by empty text. The left cell is not written earlier
    // in this method, so it reads as 0 and gets its explicit empty text here.
    if (!(Back(polish_row::SilicaLoad, polish_col::Right) > 0)) Text(polish_row::SilicaLoad, polish_col::Right, "");
    if (!(Back(polish_row::SilicaLoad, polish_col::Left) > 0)) Text(polish_row::SilicaLoad, polish_col::Left, "");
  }

  void ScavengerColumn() {
    const auto& sd = ctx_.Records.ScavengerDesign;
    auto& M = ctx_.Slots.Scavenger.Get<resins::ScavengerResinModel>();
    cells_.Shown.push_back(-4);  // heading Label3(4) in place of Label3(0)
    cells_.NameLine[0] = NameLine(M.GradeResin, M.NameResin);
    Set(polish_row::VolumePerVessel, polish_col::First, Up25(Fv() * sd.ResinVolume));
    Set(polish_row::FlowRate, polish_col::First, sd.ServiceFlow);
    // The throughput in the scavenger record already contains the regeneration water, whatever its
    // name says. It is subtracted for the net cell and the run time, while the gross cell shows
    // the record as it is.
    Set(polish_row::NetThroughput, polish_col::First, sd.NetThroughput - sd.RegenWater);
    Set(polish_row::GrossThroughput, polish_col::First, sd.NetThroughput);
    // A record of 1050 with 50 of regeneration water, a flow of 20 and a time factor of 1 gives a
    // run of 50.
    SetOver(polish_row::RunTime, polish_col::First, (sd.NetThroughput - sd.RegenWater) / Mus(), sd.ServiceFlow);
    Text(polish_row::IonicForm, polish_col::First, "Chloride");
    Set(polish_row::OrganicLoad, polish_col::First, sd.OrganicLoading / F(u_.Organics));
    const double V = sd.ResinVolume;
    // With caustic in use, dosage and amount are pairs such as "100.0 + 10.0". A pair is not
    // numeric, so FormatPolishCell passes it through unchanged and both halves must be formatted
    // here.
    if (sd.NaOHLevel > 0) {
      Text(polish_row::RegenerantChemical, polish_col::First, "NaCl + NaOH");
      Text(polish_row::RegenerantDosage, polish_col::First,
           FormatValue(ctx_, sd.NaClLevel, "##0.0") + " + " + FormatValue(ctx_, sd.NaOHLevel, "##0.0"));
      Text(polish_row::RegenerantAmount, polish_col::First,
           FormatValue(ctx_, V * sd.NaClLevel, "#,##0") + " + " + FormatValue(ctx_, V * sd.NaOHLevel, "#,##0"));
    } else {
      Text(polish_row::RegenerantChemical, polish_col::First, "10% NaCl");
      Set(polish_row::RegenerantDosage, polish_col::First, sd.NaClLevel);
      Set(polish_row::RegenerantAmount, polish_col::First, V * sd.NaClLevel);
    }
    Set(polish_row::VesselDiameter, polish_col::First, Fv() * sd.VesselDiameter);
    Set(polish_row::VesselArea, polish_col::First, sd.VesselArea);
    // The bed height has 3 % added, and the cylinder is then 1.75 times that height, rounded up. A
    // volume of 2000 on an area of 2 gives a height of 1030 and 1802.5 before rounding. The second
    // step reads the first one back, so their order is fixed.
    SetOver(polish_row::RegeneratedHeight, polish_col::First,
            Back(polish_row::VolumePerVessel, polish_col::First) * 1.03, sd.VesselArea);
    Set(polish_row::CylindricalHeight, polish_col::First,
        Up25(Back(polish_row::RegeneratedHeight, polish_col::First) * 1.75));
    Set(polish_row::LinearVelocity, polish_col::First, sd.Velocity);
    Set(polish_row::PressureDrop, polish_col::First, M.DpSBA);
    // Throughput and area are read from their cells and divided by the unit factors to leave
    // display units. With factors of 1, a throughput of 500, 10 of suspended solids and an area of
    // 2 give 500 x 10 / 1000 / 2 = 2.5. An area of 0 leaves the cell empty.
    const double Q = Back(polish_row::GrossThroughput, polish_col::First) / F(u_.WaterVolume);
    const double area = Back(polish_row::VesselArea, polish_col::First) / F(u_.Area);
    SetOver(polish_row::FilteredLoad, polish_col::First, Q * s_.FeedWater.Suspended / 1000 * F(u_.AreaLoad), area);
  }

  void MixedBed() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    // The name lines of a ready-to-use bed are left to ReadyToUse, which knows whether it is shown
    // as one bed or as two resins.
    if (!polish::ReadyBed(s_)) {
      cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
      cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    }
    Text(polish_row::IonicForm, polish_col::Left, CationForm());
    Text(polish_row::IonicForm, polish_col::Right, AnionForm());
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    const double sacStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSacVolume);
    const double sbaStored = ctx_.Stores.ReadRegenValue(core::StoRegVa::PolishSbaVolume);
    // The full figures are kept beside the cells because the text cells below hold them formatted.
    // The heights are computed from these figures and so do not suffer from that formatting.
    cells_.ShownCationVolume = Up25(Fv() * sacStored * (hForm ? P.SwellingSAC() : 1));
    cells_.ShownAnionVolume = Up25(Fv() * sbaStored * (ohForm ? P.SwellingSBA() : 1));
    Set(polish_row::VolumePerVessel, polish_col::MixedBed, Up25(d_.VesselArea * cfg.InertBufferDepth * Fv()));
    const double vc = cells_.ShownCationVolume;
    const double va = cells_.ShownAnionVolume;
    // ReadyToUse may read these two texts back to add them, so they must stay parsable with the
    // separators of the run.
    Text(polish_row::VolumePerVessel, polish_col::Left, FormatValue(ctx_, vc, core::ChooseFormatByMagnitude(vc)));
    Text(polish_row::VolumePerVessel, polish_col::Right, FormatValue(ctx_, va, core::ChooseFormatByMagnitude(va)));
    Set(polish_row::FlowRate, polish_col::MixedBed, d_.ServiceFlow);
    Set(polish_row::RunTime, polish_col::MixedBed, pi.PolishRunMb);
    if (d_.SacCapacity == 0) {
      Text(polish_row::OperatingCapacity, polish_col::Left, "");
    } else {
      SetCapacity(polish_row::OperatingCapacity, polish_col::Left, d_.SacCapacity);
    }
    SetCapacity(polish_row::OperatingCapacity, polish_col::Right, d_.SbaCapacity);
    if (SilicaShown()) Set(polish_row::SilicaLoad, polish_col::Right, d_.SilicaLoading);
    const std::int16_t process = s_.RunState.ProcessCode;
    // A working mixed bed is itself the main line: its net throughput follows from the plant's
    // flow and run time, and its gross figure comes from the store. A polishing bed uses its own
    // service flow and run.
    if (polish::WorkingBed(s_)) {
      Set(polish_row::NetThroughput, polish_col::MixedBed, Mus() * pi.NetFlow * pi.RunTime);
      Set(polish_row::GrossThroughput, polish_col::MixedBed, ctx_.Stores.ReadRegenValue(core::StoRegVa::SacThroughput));
    } else {
      const double net = Mus() * d_.ServiceFlow * pi.PolishRunMb;
      Set(polish_row::NetThroughput, polish_col::MixedBed, net);
      // Condensate and DI polishing take their regeneration water from SepRegenWater; the other
      // processes take it from RegenWater.
      Set(polish_row::GrossThroughput, polish_col::MixedBed,
          net + (process == core::process::CondensatePolishing || process == core::process::DiPolishing
                     ? d_.SepRegenWater
                     : d_.RegenWater));
    }
    Text(polish_row::RegenerantChemical, polish_col::Left, CationChemical());
    Text(polish_row::RegenerantChemical, polish_col::Right, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, d_.SacRegenLevel);
    Set(polish_row::RegenerantDosage, polish_col::Right, d_.SbaRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Left, sacStored * d_.SacRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Right, sbaStored * d_.SbaRegenLevel);
    Set(polish_row::VesselDiameter, polish_col::MixedBed, Fv() * d_.VesselDiameter);
    Set(polish_row::VesselArea, polish_col::MixedBed, d_.VesselArea);
    const double A = d_.VesselArea;
    // Both resins stand in one vessel, so both heights are divided by the same area. A resin whose
    // shown volume already includes the swelling gets a factor of 1.
    SetOver(polish_row::RegeneratedHeight, polish_col::Left, (hForm ? 1 : P.SwellingSAC()) * vc, A);
    SetOver(polish_row::RegeneratedHeight, polish_col::Right, (ohForm ? 1 : P.f_SwellingSBA()) * va, A);
    double bed =
        Back(polish_row::RegeneratedHeight, polish_col::Left) + Back(polish_row::RegeneratedHeight, polish_col::Right);
    // The buffer layer adds its volume over the area: heights of 600 and 900 with a buffer of 400
    // on an area of 2 make 1700. The area is tested because this division does not go through
    // SetOver.
    if (cfg.InertBufferDepth != 0 && Back(polish_row::VesselArea, polish_col::MixedBed) > 0)
      bed +=
          Back(polish_row::VolumePerVessel, polish_col::MixedBed) / Back(polish_row::VesselArea, polish_col::MixedBed);
    Set(polish_row::RegeneratedHeight, polish_col::MixedBed, bed);
    Set(polish_row::CylindricalHeight, polish_col::MixedBed, d_.CylindricalHeight);
    Set(polish_row::LinearVelocity, polish_col::MixedBed, d_.Velocity);
    Set(polish_row::PressureDrop, polish_col::MixedBed, P.DpMB());
    Set(polish_row::OrganicLoad, polish_col::Right, d_.SbaOrganicLoad / F(u_.Organics));
    // For condensate the row of organic loads carries crud, which is shown under the cation resin;
    // the flag and the hidden cell go with that change.
    if (process == core::process::CondensatePolishing) {
      cells_.CrudInColumnC = true;
      Set(polish_row::OrganicLoad, polish_col::Left, d_.MbSolidsLoad);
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
    Text(polish_row::IonicForm, polish_col::Left, CationForm());
    Text(polish_row::IonicForm, polish_col::Right, AnionForm());
    // The volumes of installed resins are converted but neither swollen nor rounded up, since the
    // vessels already exist.
    cells_.ShownCationVolume = Fv() * Size(z::SacResinVolume);
    cells_.ShownAnionVolume = Fv() * Size(z::SbaResinVolume);
    if (ready) Set(polish_row::VolumePerVessel, polish_col::MixedBed, Fv() * Size(z::MbResinVolume));
    const double vc = cells_.ShownCationVolume;
    const double va = cells_.ShownAnionVolume;
    Text(polish_row::VolumePerVessel, polish_col::Left, FormatValue(ctx_, vc, core::ChooseFormatByMagnitude(vc)));
    Text(polish_row::VolumePerVessel, polish_col::Right, FormatValue(ctx_, va, core::ChooseFormatByMagnitude(va)));
    Set(polish_row::FlowRate, polish_col::MixedBed, r.ServiceFlow);
    Set(polish_row::RunTime, polish_col::MixedBed, s_.PlantInput.RunTime);
    if (r.SacCapacity == 0) {
      Text(polish_row::OperatingCapacity, polish_col::Left, "");
    } else {
      SetCapacity(polish_row::OperatingCapacity, polish_col::Left, r.SacCapacity);
    }
    SetCapacity(polish_row::OperatingCapacity, polish_col::Right, r.SbaCapacity);
    Set(polish_row::SilicaLoad, polish_col::Right, r.SilicaLoading);
    // For a ready-to-use bed net and gross show the same figure, as no regeneration water
    // separates them. Other beds take their net figure from the store.
    Set(polish_row::NetThroughput, polish_col::MixedBed,
        ready ? r.CationRun : ctx_.Stores.ReadRegenValue(core::StoRegVa::SacNetThroughputExisting));
    Set(polish_row::GrossThroughput, polish_col::MixedBed, r.CationRun);
    Text(polish_row::RegenerantChemical, polish_col::Left, CationChemical());
    Text(polish_row::RegenerantChemical, polish_col::Right, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, r.SacRegenLevel);
    Set(polish_row::RegenerantDosage, polish_col::Right, r.SbaRegenLevel);
    // The chemicals of one regeneration of the installed resins.
    Set(polish_row::RegenerantAmount, polish_col::Left, r.AcidAmount);
    Set(polish_row::RegenerantAmount, polish_col::Right, r.CausticAmount);
    Set(polish_row::VesselDiameter, polish_col::MixedBed, Fv() * Size(z::MbDiameter));
    const double A = Size(z::MbArea);
    Set(polish_row::VesselArea, polish_col::MixedBed, A);
    const bool hForm = cfg.PolishHForm == core::FlagTrue;
    const bool ohForm = cfg.PolishOhForm == core::FlagTrue;
    SetOver(polish_row::RegeneratedHeight, polish_col::Left, (hForm ? 1 : P.SwellingSAC()) * vc, A);
    SetOver(polish_row::RegeneratedHeight, polish_col::Right, (ohForm ? 1 : P.f_SwellingSBA()) * va, A);
    // An evaluated ready-to-use bed is known by its total volume, so its height is that volume
    // over the area. In the other cases the height is built up from the two resin heights.
    if (s_.RunState.DesignType == core::design_type::Evaluation && ready) {
      SetOver(polish_row::RegeneratedHeight, polish_col::MixedBed, Fv() * Size(z::MbResinVolume), A);
    } else {
      double bed = Back(polish_row::RegeneratedHeight, polish_col::Left) +
                   Back(polish_row::RegeneratedHeight, polish_col::Right);
      if (cfg.InertBufferDepth != 0 && Back(polish_row::VesselArea, polish_col::MixedBed) > 0)
        bed += Back(polish_row::VolumePerVessel, polish_col::MixedBed) /
               Back(polish_row::VesselArea, polish_col::MixedBed);
      Set(polish_row::RegeneratedHeight, polish_col::MixedBed, bed);
    }
    Set(polish_row::CylindricalHeight, polish_col::MixedBed, Fv() * Size(z::MbCylHeight));
    Set(polish_row::LinearVelocity, polish_col::MixedBed, r.MbVelocity);
    Set(polish_row::PressureDrop, polish_col::MixedBed, P.DpMB());
    Set(polish_row::OrganicLoad, polish_col::Right, r.SbaOrganicLoad / F(u_.Organics));
  }

  // The vessels of a condensate polishing plant on given vessels.
  void GivenCondensateVessels() {
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    const PolishRvp& r = ctx_.Records.PolishRvp;
    const std::int16_t layout = cfg.PolishLayout;
    namespace z = core::StoSizVa;
    cells_.PlainCells = {16, 1, 0, 52, 61, 3, 42};
    // The comparison relies on the numeric order of the layout codes: a code above
    // MixedBedAfterWba is treated as having a leading SAC. Renumbering the codes or adding one
    // changes which plants fill the first column.
    if (layout > core::polish_layout::MixedBedAfterWba) {
      auto& S = Sac();
      cells_.NameLine[0] = NameLine(S.GradeResin, S.NameResin);
      Text(polish_row::IonicForm, polish_col::First, CationForm());
      Set(polish_row::VolumePerVessel, polish_col::First, Size(z::PolishSacResinVolume) * Fv());
      const double net = pi.PolishRunSac * pi.NetFlow * Mus();
      Set(polish_row::FlowRate, polish_col::First, pi.NetFlow);
      Set(polish_row::RunTime, polish_col::First, pi.PolishRunSac);
      Set(polish_row::NetThroughput, polish_col::First, net);
      Set(polish_row::GrossThroughput, polish_col::First, net + r.RegenWater);
      SetCapacity(polish_row::OperatingCapacity, polish_col::First, S.BaseCapSAC);
      Set(polish_row::OrganicLoad, polish_col::First, r.LeadSacSolidsLoad);
      Text(polish_row::RegenerantChemical, polish_col::First, CationChemical());
      Set(polish_row::RegenerantDosage, polish_col::First, S.RegLevSAC);
      Set(polish_row::RegenerantAmount, polish_col::First, r.LeadSacVolume * S.RegLevSAC);
      Set(polish_row::VesselDiameter, polish_col::First, Size(z::PolishSacDiameter) * Fv());
      Set(polish_row::VesselArea, polish_col::First, Size(z::PolishSacArea));
      // The volume cell already carries the display factor, whereas the area comes straight from
      // the store.
      SetOver(polish_row::RegeneratedHeight, polish_col::First, Back(polish_row::VolumePerVessel, polish_col::First),
              Size(z::PolishSacArea));
      Set(polish_row::CylindricalHeight, polish_col::First, Size(z::PolishSacCylHeight) * Fv());
      Set(polish_row::LinearVelocity, polish_col::First, r.LeadSacVelocity);
      Set(polish_row::PressureDrop, polish_col::First, S.DpSAC);
    }
    // This layout has no mixed bed, so the rest of the method, which fills one, must not run after
    // the separate vessels.
    if (layout == core::polish_layout::SacSbaSac) {
      GivenSeparateVessels();
      return;
    }
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
    cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    Text(polish_row::IonicForm, polish_col::Left, CationForm());
    Text(polish_row::IonicForm, polish_col::Right, AnionForm());
    // The middle column describes the inert buffer. Without one, its name line and form are
    // emptied explicitly and its volume cell stays unset.
    if (cfg.InertBufferDepth > 0) {
      Set(polish_row::VolumePerVessel, polish_col::MixedBed, Size(z::MbResinVolume) * Fv());
      Text(polish_row::IonicForm, polish_col::MixedBed, "Buffer beads");
    } else {
      cells_.NameLine[3] = "";
      Text(polish_row::IonicForm, polish_col::MixedBed, "");
    }
    Set(polish_row::VolumePerVessel, polish_col::Left, Size(z::SacResinVolume) * Fv());
    Set(polish_row::VolumePerVessel, polish_col::Right, Size(z::SbaResinVolume) * Fv());
    Set(polish_row::FlowRate, polish_col::MixedBed, r.ServiceFlow);
    Set(polish_row::RunTime, polish_col::MixedBed, pi.PolishRunMb);
    if (r.SacCapacity == 0) {
      Text(polish_row::OperatingCapacity, polish_col::Left, "");
    } else {
      SetCapacity(polish_row::OperatingCapacity, polish_col::Left, r.SacCapacity);
    }
    SetCapacity(polish_row::OperatingCapacity, polish_col::Right, r.SbaCapacity);
    Set(polish_row::SilicaLoad, polish_col::Right, r.SilicaLoading);
    // The mixed bed uses the service flow of the existing-plant record, while the leading SAC
    // above uses the plant's net flow.
    const double net = Mus() * r.ServiceFlow * pi.PolishRunMb;
    Set(polish_row::NetThroughput, polish_col::MixedBed, net);
    Set(polish_row::GrossThroughput, polish_col::MixedBed, net + r.RegenWater);
    Text(polish_row::RegenerantChemical, polish_col::Left, CationChemical());
    Text(polish_row::RegenerantChemical, polish_col::Right, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, r.SacRegenLevel);
    Set(polish_row::RegenerantDosage, polish_col::Right, r.SbaRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Left, r.AcidAmount);
    Set(polish_row::RegenerantAmount, polish_col::Right, r.CausticAmount);
    Set(polish_row::VesselDiameter, polish_col::MixedBed, Size(z::MbDiameter) * Fv());
    const double A = Size(z::MbArea);
    Set(polish_row::VesselArea, polish_col::MixedBed, A);
    // The regenerated heights: a resin in sodium or chloride form swells by its ratio.
    SetOver(polish_row::RegeneratedHeight, polish_col::Left,
            Size(z::SacResinVolume) * Fv() * (cfg.PolishHForm != core::FlagTrue ? P.f_SwellingSAC() : 1), A);
    SetOver(polish_row::RegeneratedHeight, polish_col::Right,
            Size(z::SbaResinVolume) * Fv() * (cfg.PolishOhForm != core::FlagTrue ? P.f_SwellingSBA() : 1), A);
    // The buffer depth is added directly, with the display factor, and not as volume over area.
    // With a factor of 1000, heights of 600 and 900 and a depth of 0.2 make 1700.
    Set(polish_row::RegeneratedHeight, polish_col::MixedBed,
        Back(polish_row::RegeneratedHeight, polish_col::Left) + Back(polish_row::RegeneratedHeight, polish_col::Right) +
            cfg.InertBufferDepth * Fv());
    cells_.CrudInColumnC = true;
    Set(polish_row::OrganicLoad, polish_col::Left, r.MbSolidsLoad);
    cells_.Hidden.push_back(27);
    Set(polish_row::CylindricalHeight, polish_col::MixedBed, Size(z::MbCylHeight) * Fv());
    Set(polish_row::LinearVelocity, polish_col::MixedBed, r.MbVelocity);
    Set(polish_row::PressureDrop, polish_col::MixedBed, P.DpMB());
  }

  // The separate SBA (left) and the trailing SAC (right) of [SAC]-[SBA]-[SAC] on given vessels.
  void GivenSeparateVessels() {
    // One SAC model serves both the leading vessel, filled by the caller, and the trailing one
    // here. The trailing vessel's own velocity and pressure drop therefore come from the
    // existing-plant record.
    auto& S = Sac();
    auto& A = Sba();
    const auto& cfg = s_.PlantConfig;
    const auto& pi = s_.PlantInput;
    const PolishRvp& r = ctx_.Records.PolishRvp;
    namespace z = core::StoSizVa;
    cells_.NameLine[1] = NameLine(A.GradeResin, A.NameResin);
    Text(polish_row::IonicForm, polish_col::Left, AnionForm());
    Set(polish_row::VolumePerVessel, polish_col::Left, Size(z::PolishSbaResinVolume) * Fv());
    const double sbaNet = pi.PolishRunMb * pi.NetFlow * Mus();
    Set(polish_row::FlowRate, polish_col::Left, pi.NetFlow);
    Set(polish_row::RunTime, polish_col::Left, pi.PolishRunMb);
    Set(polish_row::NetThroughput, polish_col::Left, sbaNet);
    Set(polish_row::GrossThroughput, polish_col::Left, sbaNet + r.RegenWater);
    SetCapacity(polish_row::OperatingCapacity, polish_col::Left, A.BaseCapSBA);
    Set(polish_row::OrganicLoad, polish_col::Left, r.MbSolidsLoad);
    if (SilicaShown()) Set(polish_row::SilicaLoad, polish_col::Left, r.SilicaLoading);
    Text(polish_row::RegenerantChemical, polish_col::Left, "NaOH");
    Set(polish_row::RegenerantDosage, polish_col::Left, A.RegLevSBA);
    Set(polish_row::RegenerantAmount, polish_col::Left, r.SepSbaVolume * A.RegLevSBA);
    Set(polish_row::VesselDiameter, polish_col::Left, Size(z::PolishSbaDiameter) * Fv());
    Set(polish_row::VesselArea, polish_col::Left, Size(z::PolishSbaArea));
    // A volume shown in hydroxide form counts as it is; in chloride form it is multiplied by the
    // swelling ratio, so that the height is that of the regenerated bed.
    SetOver(polish_row::RegeneratedHeight, polish_col::Left,
            (cfg.PolishOhForm != 0 ? 1 : A.f_Swelling()) * Back(polish_row::VolumePerVessel, polish_col::Left),
            Size(z::PolishSbaArea));
    Set(polish_row::CylindricalHeight, polish_col::Left, Size(z::PolishSbaCylHeight) * Fv());
    Set(polish_row::LinearVelocity, polish_col::Left, r.SbaVelocity);
    Set(polish_row::PressureDrop, polish_col::Left, A.DpSBA);

    cells_.NameLine[2] = NameLine(S.GradeResin, S.NameResin);
    Text(polish_row::IonicForm, polish_col::Right, CationForm());
    Set(polish_row::VolumePerVessel, polish_col::Right, Size(z::PolishVessel2ResinVolume) * Fv());
    // The same factor of fifteen as for a new plant: a leading run of 20 is shown as 300, and the
    // throughput grows with it.
    const double sacNet = 15 * pi.PolishRunSac * pi.NetFlow * Mus();
    Set(polish_row::FlowRate, polish_col::Right, pi.NetFlow);
    Set(polish_row::RunTime, polish_col::Right, 15 * pi.PolishRunSac);
    Set(polish_row::NetThroughput, polish_col::Right, sacNet);
    Set(polish_row::GrossThroughput, polish_col::Right, sacNet + r.RegenWater);
    Text(polish_row::OperatingCapacity, polish_col::Right, "");
    Text(polish_row::SilicaLoad, polish_col::Right, "");
    Text(polish_row::RegenerantChemical, polish_col::Right, CationChemical());
    Set(polish_row::RegenerantDosage, polish_col::Right, r.LeadSacRegenLevel);
    Set(polish_row::RegenerantAmount, polish_col::Right, r.TrailSacVolume * S.RegLevSAC);
    Set(polish_row::VesselDiameter, polish_col::Right, Size(z::PolishVessel2Diameter) * Fv());
    Set(polish_row::VesselArea, polish_col::Right, Size(z::PolishVessel2Area));
    SetOver(polish_row::RegeneratedHeight, polish_col::Right, Back(polish_row::VolumePerVessel, polish_col::Right),
            Size(z::PolishVessel2Area));
    Set(polish_row::CylindricalHeight, polish_col::Right, Size(z::PolishVessel2CylHeight) * Fv());
    Set(polish_row::LinearVelocity, polish_col::Right, r.TrailSacVelocity);
    Set(polish_row::PressureDrop, polish_col::Right, r.TrailSacPressureDrop);
    // The store diameters go to the models without the display factor, which is applied to the
    // depth that comes back. This covers the leading vessel too, whose other cells the caller has
    // written.
    if (cfg.CationInert != 0) {
      Set(polish_row::FilteredLoad, polish_col::First, Fv() * S.f_InertDepth(Size(z::PolishSacDiameter)));
      Set(polish_row::FilteredLoad, polish_col::Left, Fv() * A.f_InertDepth(Size(z::PolishSbaDiameter)));
      Set(polish_row::FilteredLoad, polish_col::Right, Fv() * S.f_InertDepth(Size(z::PolishVessel2Diameter)));
    }
  }

  // A UPW bed is one vessel in the mixed bed column. It is not split into cation and anion resin,
  // and its whole volume is read from SacVolume.
  void UpwBed() {
    PolishModel P = polish::Model(ctx_);
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& pi = s_.PlantInput;
    cells_.Shown.push_back(-3);  // name line 3
    cells_.NameLine[3] = NameLine(names.Grade, names.Name);
    cells_.Shown.push_back(66);
    cells_.Shown.push_back(67);
    cells_.Shown.push_back(12);
    Set(polish_row::VolumePerVessel, polish_col::MixedBed, Up25(Fv() * d_.SacVolume));
    Text(polish_row::IonicForm, polish_col::MixedBed, "H/OH");
    Set(polish_row::FlowRate, polish_col::MixedBed, pi.NetFlow);
    Set(polish_row::SilicaLoad, polish_col::Right, d_.SilicaLoading);
    // The bed is not regenerated. ReadyToUse blanks just the left and right regenerant cells, so
    // this text in the middle column survives it.
    Text(polish_row::RegenerantDosage, polish_col::MixedBed, "None");
    Set(polish_row::VesselDiameter, polish_col::MixedBed, Fv() * d_.VesselDiameter);
    Set(polish_row::VesselArea, polish_col::MixedBed, d_.VesselArea);
    // The height is taken from the design record and not derived from the rounded volume above.
    Set(polish_row::RegeneratedHeight, polish_col::MixedBed, Fv() * d_.BedHeight);
    Set(polish_row::CylindricalHeight, polish_col::MixedBed, d_.CylindricalHeight);
    Set(polish_row::LinearVelocity, polish_col::MixedBed, d_.Velocity);
    Set(polish_row::PressureDrop, polish_col::MixedBed, P.DpMB());
    // Run time and throughput are filled for this process alone; for the final loop both cells
    // stay unset.
    if (s_.RunState.ProcessCode == core::process::UpwSilicaBoron) {
      Set(polish_row::RunTime, polish_col::MixedBed, pi.PolishRunMb);
      Set(polish_row::NetThroughput, polish_col::MixedBed, pi.NetFlow * pi.PolishRunMb * Mus());
      cells_.TimeRowCaption = "UPW resins capacity";
    }
  }

  // Ready-to-use resins show no regenerant, and a bed of the ready-to-use list as one bed.
  void ReadyToUse() {
    if (!polish::ReadyBed(s_)) return;
    // Just the left and right columns are emptied. A scavenger or leading SAC in the first column
    // is still regenerated and keeps its chemical, dosage and amount.
    for (int row : {polish_row::RegenerantChemical, polish_row::RegenerantDosage, polish_row::RegenerantAmount}) {
      for (int col : {polish_col::Left, polish_col::Right}) Text(row, col, "");
    }
    const std::int16_t process = s_.RunState.ProcessCode;
    // Leaving here keeps the time caption and the name line that UpwBed has set.
    if (process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron) return;
    cells_.TimeRowCaption = kReadyTimeCaption;
    const ModelNames names = PolishModelNames(ctx_.Slots.Polishing);
    const auto& cfg = s_.PlantConfig;
    if (core::polisher_resin::IsReadyMixture(cfg.PolisherResin)) {
      cells_.Shown.insert(cells_.Shown.end(), std::begin(kReadyBedShown), std::end(kReadyBedShown));
      cells_.Hidden.insert(cells_.Hidden.end(), std::begin(kReadyBedHidden), std::end(kReadyBedHidden));
      cells_.NameLine[3] = NameLine(names.Grade, names.Name);
      Text(polish_row::RegenerantDosage, polish_col::MixedBed, "None");
      // For a new plant the single bed shows the sum of the two resin volumes, for example 600 +
      // 900 = 1500, rounded up again. This replaces the buffer volume MixedBed wrote into the same
      // cell. A given vessel already shows its total from the store.
      if (s_.RunState.DesignType == core::design_type::NewPlant)
        Set(polish_row::VolumePerVessel, polish_col::MixedBed,
            Up25(Back(polish_row::VolumePerVessel, polish_col::Right) +
                 Back(polish_row::VolumePerVessel, polish_col::Left)));
      Text(polish_row::IonicForm, polish_col::MixedBed, "H/OH");
    } else {
      cells_.NameLine[1] = NameLine(names.Grade, names.CationMb);
      cells_.NameLine[2] = NameLine(names.Grade, names.AnionMb);
    }
  }

  UpwFeedTemperature upw_;
  // These references point into the caller's context, so the filler must not outlive it. The feed
  // temperature above is held as a copy.
  DesignContext& ctx_;
  core::DesignState& s_;
  const core::UnitSystem& u_;
  const PolishDesign& d_;
  PolishCells cells_;
};

}  // namespace

PolishCells FillPolishResultCells(DesignContext& ctx, const UpwFeedTemperature& upw) {
  return PolishCellFiller(ctx, upw).Run();
}

// Texts that are not numbers, such as "None" or a pair of dosages, come back unchanged. Numbers
// not above 0 become empty, volumes lose their decimals, and other values get a pattern by
// magnitude. A volume of 1234.6 is thus shown as 1235 with the thousands separator of seps.
std::string FormatPolishCell(int cell, const std::string& caption, const core::NumberSeparators& seps) {
  if (!core::IsNumeric(caption, seps)) return caption;
  const double v = core::ParseNumber(caption, seps);
  // Written as a negated comparison, so that a value that is not a number ends up empty as well.
  if (!(v > 0)) return "";
  bool volume = false;
  for (int col = 0; col < polish_col::Count; ++col)
    volume = volume || cell == PolishCell(polish_row::VolumePerVessel, col);
  if (volume) return core::Format(v, "#,##0", seps);
  return core::FormatByMagnitude(v, RegenCellPattern, seps);
}

bool PolishDiameterTooLarge(const PolishCells& cells, const core::UnitSystem& units) {
  // The limit is brought into display units, because the cells hold converted diameters. With a
  // metric factor of 1, a diameter of exactly 4000 passes and 4001 is too large.
  const double limit = (core::IsSet(units.Metric) ? 4000 : 5000) * F(units.LengthMm);
  for (int col = 0; col < polish_col::Count; ++col) {
    const int c = PolishCell(polish_row::VesselDiameter, col);
    const auto& text = cells.Cell.at(static_cast<std::size_t>(c));
    // Layouts fill different columns, so cells that are unset or empty are passed over. One
    // diameter above the limit is enough for the warning.
    if (!text || text->empty()) continue;
    if (cells.Value(c) > limit) return true;
  }
  return false;
}

}  // namespace plz::results
