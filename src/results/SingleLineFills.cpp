// The fills of the single-line processes other than softening on SAC: the WAC lines, the WAC
// followed by a softener, SBA dealkalisation, nitrate removal, the organic scavenger and boron
// removal. Each writes the design results and the flow sheet from the design records, the
// regeneration store and the resin models, then runs the chain's closing steps.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/BoronResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "results/DesignStateReadings.h"
#include "results/SheetRules.h"
#include "results/SingleLineFillNames.h"
#include "results/SingleLineResults.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;
namespace P = core::process;
using core::CheckedDiv;

using namespace single_fill;

// The two systems whose beds are compacted instead of backwashed. PackedBed does not count here in
// spite of its name: the fills test it separately, because the cation sheets blank the backwash
// row for it.
bool Packed(int sys) { return sys == core::regen::Strativ || sys == core::regen::Ufd; }

// The anion column of processes 4 and 8 holds a nitrate-selective or an SBA model; both carry
// the members the fills read.
template <class F>
void WithAnionModel(const design::ResinSlot& slot, F&& f) {
  // As gives a null pointer when the slot holds a different model, and the SBA model is taken
  // then. The callable is instantiated for both model types, so a member used inside it has to
  // exist in both of them.
  if (auto* n = slot.As<resins::NitrateResinModel>()) {
    f(*n);
  } else {
    f(slot.Get<resins::SbaResinModel>());
  }
}

// The volume of a vessel dome from its diameter: 2 m gives 0.13 x 8 = 1.04 m3. The last argument
// is the unit factor: 1 keeps the stored unit, for a sum that is scaled later, while the
// ResinVolume factor gives the shown unit at once (1040 litres in metric).
double DomeVolume(double diameter, double resinVolume) { return 0.13 * std::pow(diameter, 3) * resinVolume; }

}  // namespace

// The same names as RegenSystemText gives with lowerCase set. Codes outside the list, 5 among
// them, read "Co-Current".
const char* WacSystemText(int code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air block";
    case 4: return "Water block";
    default: return "Co-Current";
  }
}

// Chooses the diagram from the layout first and the two regeneration systems second. With WAC and
// SAC in separate vessels, a compacted cation system and WAC system 5 give "DSStvCF.bmp"; the same
// cation system with WAC system 3 matches no pair and takes the general two-column picture. In the
// one-vessel layouts the systems play no part, just whether a plate separates the resins.
const char* SingleLineResults::WacSacPicture(int cationLayout, int cationSystem, int wacSystem) {
  if (cationLayout == core::cation_layout::WacSac) {
    if (Packed(cationSystem) && wacSystem == 5) return "DSStvCF.bmp";
    if (Packed(cationSystem) && wacSystem <= 2) return "DSStvAll.bmp";
    if (cationSystem == 2 && wacSystem == 5) return "DSPbedCF.bmp";
    if (cationSystem == 2 && wacSystem == 2) return "DSPbedAL.bmp";
    return "TwoColDS.bmp";
  }
  return cationLayout == core::cation_layout::WacSacPlate ? "DucSepDS.bmp" : "DUCDS.bmp";
}

// The water left for the displacement once the concentrated brine stops: the diluted brine flow
// less the flow of the NaCl solution in it. With unit factors of 1, an amount of 600 at strength
// 250 injected in 30 minutes is 600 / 250 x 60 / 30 = 4.8, so a brine flow of 10 leaves 5.2. The
// call may open a message box, so call it once per flow sheet and not as a plain calculation.
double SingleLineResults::BrineDisplacementFlow(double brineFlow, double amount, double brineTime, double area,
                                                BrineFloor floor) {
  const core::UnitSystem& u = state_.UnitSystem;
  const double concentrated = CheckedDiv(CheckedDiv(u.Mass * amount, state_.RegenInput.NaclStrength) * 60, brineTime);
  const double q = u.FlowRate * (brineFlow / u.FlowRate - concentrated);
  // A NaCl solution little or no stronger than the injected brine leaves too little dilution
  // water (a softener's, none at all): the displacement then runs at the lowest velocity on the
  // shown area, and the engineer is told.
  const double minimum = 3 * static_cast<double>(u.Velocity);
  // The lowest velocity is 3 m/h, and the flow is held against it in m/h in both unit systems:
  // 3 x 0.41 gpm/ft2 is a little more than the flow and area factors make of 3 m/h, so that a
  // displacement just over 3 m/h was raised in US units only.
  const double velocityMh = area > 0 ? (q / static_cast<double>(u.FlowRate)) / (area / static_cast<double>(u.Area)) : 0;
  // The two floors differ for a small positive flow. A flow of 5.2 on 2 m2 runs at 2.6 m/h:
  // LowestVelocity raises it to 3 x 2 = 6, while NoneLeft keeps it, since it raises just a flow of
  // zero or less. Without a positive area there is no velocity to raise to, and the flow is
  // returned as worked out.
  const bool raise = floor == BrineFloor::LowestVelocity ? velocityMh < 3 : q <= 0;
  if (area > 0 && raise) {
    const double raised = minimum * area;
    regen_.TheUi().MsgBox("The displacement flow of the brine comes out below " +
                              core::SingleText(3 * u.Velocity, Seps(state_)) +
                              (core::IsSet(u.Metric) ? " m/h" : " gpm/ft\xC2\xB2") +
                              " (the NaCl solution is too weak for the injected brine): it is raised to that velocity.",
                          ui::mb::Exclamation, "Displacement flow");
    return raised;
  }
  return q;
}

// ---------------------------------------------------------------------------------------------
// WAC line

// The values the WAC column reads, gathered before its cells are written.
struct SingleLineResults::WacLineValues {
  // New plant (true) or existing plant (false); it decides whether the figures below come from the
  // design records or from the vessel sizes entered.
  bool Fresh;
  bool OneVessel;  // process 5 with WAC and SAC in one vessel
  // The acid dosage, freed of its unit factor, over 53 and 1.35; it is the argument of the resin's
  // f_Swelling_Max. A dosage of 143.1 gives 143.1 / 53 / 1.35 = 2.
  double RegCarb;
  double ExistingVolume;
  // A reference to the model in the WAC slot, not a copy: the swelling and inert depth that
  // FillWacLineDesign stores in it before building this struct are what the vessel column reads.
  resins::WacResinModel& Model;
  const design::WacDesign& Src;  // the new design's or the plant's
  double D;                      // the diameter the column shows
  double Area;
  double Resin;
  double H;  // the bed height
};

// Handles three cases. With saved results loaded, the hook brings the cells back and just the
// captions are set; with no results shown yet, the WAC column is worked out; with results already
// shown, the performance and vessel cells stay as they are. After that the second column or the
// WAC flow sheet follows according to the process, then the checks, the formatting and the closing
// steps.
void SingleLineResults::FillWacLineDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const int p = state_.RunState.ProcessCode;
  const auto& c = state_.PlantConfig;
  const bool shown = core::IsSet(state_.RunState.ResultsShown);
  const double regCarb = CheckedDiv(st.ReadRegenValue(R::WacAcidDosage), u.RegenLevel) / 53 / 1.35;
  Frm_ReSultDSN& w = design_;
  auto& m = context_.Slots.Wac.Get<resins::WacResinModel>();
  const design::WacDesign& d = context_.Records.WacDesign;
  const design::WacRvp& e = context_.Records.WacRvp;
  const design::WacDesign& src = fresh ? d : e;
  const design::ResinVolumesRvp& vols = context_.Records.ResinVolumesRvp;
  const double rv = u.ResinVolume;
  const bool oneVessel = p == P::DealkalisationSoftening && (c.CationLayout == core::cation_layout::WacSacLayered ||
                                                             c.CationLayout == core::cation_layout::WacSacPlate);
  // An existing plant has two WAC volumes on record, one for co-flow regeneration and one for the
  // other systems. Dosage, bed height and the volume row have to use the same one, so it is chosen
  // once here.
  const double existingVolume = c.WacRegenSys == core::regen::CoFlow ? vols.WacVolumeCoFlow : vols.WacVolume;

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    WacLineCaptions();
  } else if (!shown) {
    w.Load();
    w.SetCell(perf::Name, kFirst, core::TrimText(m.NameResin));
    w.SetCell(perf::Grade, kFirst, core::TrimText(m.GradeResin));
    // Stored in the model before the columns are written: the vessel column takes the exhausted
    // bed height from SwellinG, so a stale factor would go straight into that row.
    m.SwellinG = m.f_Swelling();
    // For these two processes the row starts blank. WacLinePerformanceColumn later fills it for
    // SofteningWac from the plateau leakage; for brackish-water softening it stays blank. The
    // other processes show the stored coefficient times 100, so 0.05 reads 5.
    if (p == P::SofteningWac || p == P::BrackishSoftening) {
      w.SetCell(perf::Leakage, kFirst, "");
    } else {
      Put(perf::Leakage, kFirst, 100 * st.ReadRegenValue(R::WbaSafetyCoefficientCopy));
    }
    // The diameter the column shows: the design's for a new plant, the vessel's otherwise.
    const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(oneVessel ? Z::LbcDiameter : Z::WacDiameter);
    m.InertDepth = m.f_InertDepth(D);
    // The resin that lies in the dome of a type 3 vessel adds nothing to the height of the
    // cylindrical bed, so its volume is taken off below. The WAC vessel is looked at first and the
    // LBC vessel just when the first is not type 3. The factor 1 keeps the volume in the stored
    // unit.
    double Vd = 0;
    if (!fresh) {
      if (st.ReadSizeValue(Z::WacVesselType) == 3) {
        Vd = DomeVolume(st.ReadSizeValue(Z::WacDiameter), 1);
      } else if (st.ReadSizeValue(Z::LbcVesselType) == 3) {
        Vd = DomeVolume(st.ReadSizeValue(Z::LbcDiameter), 1);
      }
    }
    const double area = fresh ? d.VesselArea : st.ReadSizeValue(Z::WacArea);
    const double resin = st.ReadRegenValue(R::WacResinVolume);
    // The bed height in the shown unit. In an existing vessel, 5.2 m3 with 1.04 m3 in the dome
    // leaves 4.16 m3; on 3.2 m2 that is 1.3 m, shown as 1300 mm. A new design has no dome to take
    // off.
    const double H = fresh ? CheckedDiv(resin * rv, area) : CheckedDiv((existingVolume - Vd) * rv, area);
    // The values go in by position and several neighbours are plain doubles, so a changed order in
    // the struct would still compile and put figures in the wrong rows. Change both places
    // together.
    const WacLineValues v{fresh, oneVessel, regCarb, existingVolume, m, src, D, area, resin, H};
    WacLinePerformanceColumn(v);
    WacLineVesselColumn(v);
  }

  if (!Loaded() && p == P::BrackishSoftening) WacLineSodaColumn();

  // Process 5 has a SAC column as well, and its flow sheet is written on the way by WacSacCells;
  // the other WAC processes get the single-resin flow sheet of FillWacRegen. The SAC column comes
  // after the WAC column because a layered bed overwrites some of the WAC vessel cells.
  if (p == P::DealkalisationSoftening) {
    if (!shown) FillWacSacSecond();
    w.ArrangeWacSac(c.CationLayout == core::cation_layout::WacSacLayered ||
                    c.CationLayout == core::cation_layout::WacSacPlate);
    w.ShowFlowDiagram(WacSacPicture(c.CationLayout, c.CationRegenSys, c.WacRegenSys));
  } else {
    FillWacRegen();
  }
  CheckFilteredLoad();
  CheckDsnDiameter();
  w.HideEmptyGrades();
  FormatResultLabels(2);
  w.Show();
  CloseChain();
}

// The row captions and units the section does not hold: also over saved results.
void SingleLineResults::WacLineCaptions() {
  core::WorkingStores& st = context_.Stores;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const int p = state_.RunState.ProcessCode;
  // The flag is true just for a new brackish-water design with full conversion; an existing plant
  // gets the ordinary captions even if the stored conversion flag is 1.
  design_.ArrangeWacLine(fresh && p == P::BrackishSoftening && st.ReadRegenValue(R::FullConversion) == 1);
}

// Table 1: the WAC performance column.
void SingleLineResults::WacLinePerformanceColumn(const WacLineValues& v) {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = v.Fresh;
  const int p = state_.RunState.ProcessCode;
  const auto& c = state_.PlantConfig;
  Frm_ReSultDSN& w = design_;
  auto& m = v.Model;
  const design::WacDesign& d = context_.Records.WacDesign;
  const design::WacRvp& e = context_.Records.WacRvp;
  const design::WacDesign& src = v.Src;
  const double rv = u.ResinVolume;
  const double existingVolume = v.ExistingVolume;
  const double resin = v.Resin;
  const auto& fw = state_.FeedWater;
  const double net = state_.PlantInput.NetFlow;
  const double interval = st.ReadRegenValue(R::WacRegenIntervalExisting);

  // The shown volume is rounded up after scaling: 5.21 m3 becomes 5210 litres and then 5225. The
  // dosage further down divides by the unrounded volume, so it need not match the amount over the
  // shown volume exactly.
  Put(perf::Volume, kFirst, core::RoundUpTo25((fresh ? resin : existingVolume) * rv, metric));
  Put(perf::NetFlow, kFirst, net);
  // Flow times running time, where a new plant runs for the entered run time and an existing one
  // for its own regeneration interval. With MinutesUs at 1, a flow of 50 over 20 hours is 1000.
  Put(perf::NetThroughput, kFirst,
      fresh ? state_.PlantInput.RunTime * net * u.MinutesUs : net * interval * u.MinutesUs);
  Put(perf::GrossThroughput, kFirst, fresh ? st.ReadRegenValue(R::WacThroughput) : e.Throughput);
  Put(perf::RunTime, kFirst, fresh ? state_.PlantInput.RunTime : interval);
  // The fills write the gross throughput and the run time rows ahead of this call; keep that order
  // when rows are moved.
  PutGrossFlowOverRun(kFirst, net);
  Put(perf::IonicLoad, kFirst, st.ReadRegenValue(R::RegenResult76) / u.KiloUs);
  // A stored operating capacity takes precedence over the design record for a new plant; zero
  // means that none was stored. An existing plant takes the capacity of its own record.
  const double regenCapacity = st.ReadRegenValue(R::WacOperatingCapacity);
  Put(perf::OperatingCapacity, kFirst,
      fresh ? (regenCapacity != 0 ? regenCapacity : d.OperatingCapacity) : e.OperatingCapacity);
  // In US units the figure is shown in thousands: the cell just written is read back and divided,
  // so 25000 becomes 25. A second pass over the same cell would divide again.
  if (!metric) Put(perf::OperatingCapacity, kFirst, Read(perf::OperatingCapacity, kFirst) / 1000);
  w.SetCell(perf::IonicForm, kFirst, "Hydrogen");
  w.SetCell(perf::Regenerant, kFirst, c.AcidType == core::acid::Hcl ? "HCl" : "H2SO4");
  w.SetCell(perf::RegenSystem, kFirst, WacSystemText(c.WacRegenSys));
  Put(perf::Dosage, kFirst, CheckedDiv(src.RegenerantAmount, fresh ? resin : existingVolume));
  Put(perf::Amount, kFirst, src.RegenerantAmount);
  Put(perf::RegenRatio, kFirst, src.RegenRatio);
  WacLineCaptions();
  // Fills the leakage cell left blank earlier, from the ratio of hardness to alkalinity: calcium 3
  // and magnesium 1 over an alkalinity of 5 give 0.8 as the argument. An alkalinity of zero cannot
  // be divided by.
  if (p == P::SofteningWac) {
    Put(perf::Leakage, kFirst, m.f_HardLeakPlateau(CheckedDiv(fw.Magnesium + fw.Calcium, fw.MAlkalinity)));
  }
  // On the WAC sheets this row carries hardness and not organics. A new dealkalisation and
  // softening plant shows the hardness left beyond the alkalinity: 5 - 3.5 = 1.5, times 17.12 in
  // US units = 25.68. The others show the hardness leakage of the treated-water specification.
  Put(perf::OrganicLoad, kFirst,
      fresh && p == P::DealkalisationSoftening ? (fw.Magnesium + fw.Calcium - fw.MAlkalinity) * (metric ? 1 : 17.12)
                                               : state_.TreatedWaterSpec.HardnessLeak);
}

// Table 2: the WAC vessel.
void SingleLineResults::WacLineVesselColumn(const WacLineValues& v) {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = v.Fresh;
  const int p = state_.RunState.ProcessCode;
  const auto& c = state_.PlantConfig;
  Frm_ReSultDSN& w = design_;
  auto& m = v.Model;
  const double rv = u.ResinVolume;
  const double regCarb = v.RegCarb;
  const double D = v.D;
  const double area = v.Area;
  const double H = v.H;

  PutVessel(vessel::Diameter, kFirst, D * rv);
  PutVessel(vessel::Area, kFirst, area);
  PutVessel(vessel::HeightDelivered, kFirst, H);
  // H is the delivered height, and the other two rows are that height times a swelling factor.
  // Brackish-water softening swells in the regenerated form too, by an amount that depends on the
  // acid dosage; for the other processes the regenerated height equals the delivered one.
  PutVessel(vessel::HeightRegenerated, kFirst, p == P::BrackishSoftening ? m.f_Swelling_Max(regCarb) * H : H);
  PutVessel(vessel::HeightExhausted, kFirst, (p == P::BrackishSoftening ? m.f_Swelling() : m.SwellinG) * H);
  PutVessel(vessel::Velocity, kFirst, v.Src.Velocity);
  if (fresh) {
    // A new vessel gets its free space from a multiple of the swollen bed: 1.5 times for
    // brackish-water softening, 1.75 times otherwise. A bed of 1000 mm with a swelling factor of
    // 1.2 needs 1.75 x 1.2 x 1000 = 2100 mm. The result is rounded up, so that the vessel does not
    // come out shorter than worked out.
    const double cyl = p == P::BrackishSoftening ? 1.5 * m.f_Swelling_Max(regCarb) * H : 1.75 * m.f_Swelling() * H;
    PutVessel(vessel::CylindricalHeight, kFirst, core::RoundUpTo25(cyl, metric));
  } else {
    // With both resins in one vessel the cylinder height belongs to the LBC entry of the sizes,
    // not to the WAC entry.
    PutVessel(vessel::CylindricalHeight, kFirst,
              st.ReadSizeValue(v.OneVessel ? Z::LbcCylHeight : Z::WacCylHeight) * rv);
  }
  PutVessel(vessel::PressureDrop, kFirst, m.DpWAC);
  // A depth of zero means no inert layer, and the three inert rows are then not written at all.
  if (m.InertDepth != 0) {
    w.SetVessel(vessel::InertType, kFirst, InertText(c.CationInert));
    PutVessel(vessel::InertHeight, kFirst, m.InertDepth * rv);
    // The dome under the bed holds inert material only in an existing vessel of type 2.
    double inert = area * m.InertDepth * rv;
    // Both terms are in the shown unit when they are added. On 3 m2 a depth of 0.2 m is 600
    // litres; the dome of a 2 m vessel adds 1040, and the sum of 1640 is rounded up to 1650.
    if (!fresh && st.ReadSizeValue(Z::WacVesselType) == 2) inert += DomeVolume(D, rv);
    PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(inert, metric));
  }
}

// The second column of brackish-water softening: the soda ash regeneration.
void SingleLineResults::WacLineSodaColumn() {
  core::WorkingStores& st = context_.Stores;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::ResinVolumesRvp& vols = context_.Records.ResinVolumesRvp;
  Frm_ReSultDSN& w = design_;
  w.ArrangeBrackishWater();
  w.SetCell(perf::Regenerant, kSecond, "Na2CO3");
  const double soda = st.ReadRegenValue(R::RegenResult72);
  // The soda ash acts on the same resin as the acid, so its dosage is the amount over the WAC
  // volume; this column has no volume of its own. An existing plant uses its co-flow volume here.
  Put(perf::Dosage, kSecond, CheckedDiv(soda, fresh ? st.ReadRegenValue(R::WacResinVolume) : vols.WacVolumeCoFlow));
  Put(perf::Amount, kSecond, soda);
  w.SetCell(perf::RegenSystem, kSecond, "Co-Current");
}

void SingleLineResults::FillWacRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  ClearRegenCells(Step(step::Settling, flow_col::Flow));
  // With one resin the second backwash and rinse have no step behind them, so their captions go
  // blank. The captions are settled before the test for saved results, because they have to be
  // right over saved figures too.
  g.SetName(name::SecondBackwash, "");
  g.SetName(name::SecondRinse, "");
  const int p = state_.RunState.ProcessCode;
  if (p == P::BrackishSoftening) {
    g.SetName(name::SecondInjection, "Na2CO3 through WAC");
    g.SetName(name::SecondDisplacement, "Displacement WAC");
  } else {
    g.SetName(name::SecondInjection, "");
    g.SetName(name::SecondDisplacement, "");
    g.SetConcentration(conc::SecondInjection, "");
    g.SetName(name::SecondPercent, "");
  }
  if (Loaded()) return;

  core::WorkingStores& st = context_.Stores;
  const auto& c = state_.PlantConfig;
  const double shownArea = ReadVessel(vessel::Area, kFirst);
  g.SetName(name::FirstInjection,
            c.AcidType == core::acid::Hcl ? "HCl injection through WAC" : "H2SO4 injection through WAC");
  PutConcentration(conc::FirstInjection, st.ReadRegenValue(R::AcidThroughWacConcentration));
  WacRegenBackwash(shownArea);
  WacRegenAcidRows(shownArea);
  WacRegenRinse(shownArea);
  if (p == P::BrackishSoftening) {
    WacRegenSodaRows();
  } else if (Packed(c.CationRegenSys)) {
    g.SetCell(Step(step::SecondDisplacement, flow_col::Minutes), "10");
  }

  double time = 0;
  // The totals add up the cells as shown, so the rows have to be complete by now. Minutes run to
  // row 8, the settling row, while volumes stop at row 7, the second rinse, since settling uses no
  // water.
  for (int r = 0; r <= 8; ++r) time += ReadRegen(Step(r, flow_col::Minutes));
  PutRegen(kTotalMinutes, time);
  double total = 0;
  for (int r = 0; r <= 7; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  PutRegen(kTotalVolume, total);
}

// The area of the WAC vessel: the design's for a new plant, the vessel's otherwise.
double SingleLineResults::WacRegenArea() {
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  return fresh ? context_.Records.WacDesign.VesselArea : context_.Stores.ReadSizeValue(Z::WacArea);
}

// The WAC backwash or compaction.
void SingleLineResults::WacRegenBackwash(double shownArea) {
  Frm_ReSultDSNreg& g = regen_;
  core::WorkingStores& st = context_.Stores;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const int p = state_.RunState.ProcessCode;
  const auto& m = context_.Slots.Wac.Get<resins::WacResinModel>();
  const double A = WacRegenArea();
  const int sys = state_.PlantConfig.CationRegenSys;
  // Steps that divide are run through this guard one by one, so that a zero divisor costs the
  // sheet that one figure and not the rest of the rows.
  core::StepGuard steps(g.Skips());
  // The system of the cation side decides, not the WAC's own. Mind the store names: the compaction
  // row takes its volume from WacBackwashVolume and the backwash row below from
  // WacCompactionVolume; WacSacBackwashRows pairs them the same way.
  if (Packed(sys)) {
    g.SetName(name::FirstBackwash, "Compaction WAC");
    if (p != P::BrackishSoftening) g.SetName(name::SecondDisplacement, "Resin settling ");
    PutRegen(Step(step::FirstBackwash, flow_col::Flow), A * m.ComPaction);
    PutRegen(Step(step::FirstBackwash, flow_col::Velocity), m.ComPaction);
    g.SetCell(Step(step::FirstBackwash, flow_col::Minutes), "3");
    g.SetCell(Step(step::FirstBackwash, flow_col::Water), "Raw");
    PutRegen(Step(step::FirstBackwash, flow_col::Volume), st.ReadRegenValue(R::WacBackwashVolume));
  } else if (sys == core::regen::PackedBed) {
    g.SetName(name::FirstBackwash, "");
  } else {
    PutRegen(Step(step::FirstBackwash, flow_col::Flow), A * m.BackWash);
    steps.Run([&] {
      // For a new plant the velocity is worked back from the shown flow and the shown area, so the
      // printed row agrees with itself; an existing plant shows the resin's backwash velocity
      // directly.
      PutRegen(Step(step::FirstBackwash, flow_col::Velocity),
               fresh ? CheckedDiv(ReadRegen(Step(step::FirstBackwash, flow_col::Flow)), shownArea) : m.BackWash);
    });
    g.SetCell(Step(step::FirstBackwash, flow_col::Minutes), "15");
    g.SetCell(Step(step::FirstBackwash, flow_col::Water), "Raw");
    PutRegen(Step(step::FirstBackwash, flow_col::Volume), st.ReadRegenValue(R::WacCompactionVolume));
  }
}

// The acid through the WAC and its displacement.
void SingleLineResults::WacRegenAcidRows(double shownArea) {
  Frm_ReSultDSNreg& g = regen_;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  // The acid amount that the displacement flow is worked out from; it has to come from the same
  // record as the amount row of the results sheet.
  const double M = fresh ? context_.Records.WacDesign.RegenerantAmount : context_.Records.WacRvp.RegenerantAmount;
  core::StepGuard steps(g.Skips());
  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  PutRegen(Step(step::FirstInjection, flow_col::Flow), acidFlow);
  steps.Run([&] { PutRegen(Step(step::FirstInjection, flow_col::Velocity), CheckedDiv(acidFlow, shownArea)); });
  PutRegen(Step(step::FirstInjection, flow_col::Minutes), acidTime);
  g.SetCell(Step(step::FirstInjection, flow_col::Water), "Raw");
  PutRegen(Step(step::FirstInjection, flow_col::Volume), st.ReadRegenValue(R::WacExtraThroughput));

  const double displacement = st.ReadRegenValue(R::RegenResult60);
  steps.Run([&] {
    // The flow of commercial acid within the dilute acid. What is left of the flow is dilution
    // water, and it goes on alone as the displacement. With unit factors of 1, an amount of 200 at
    // strength 400 in 30 minutes is 200 / 400 x 60 / 30 = 1, so an acid flow of 8 leaves 7.
    const double commercial = CheckedDiv(CheckedDiv(u.Mass * M, state_.RegenInput.AcidStrength) * 60, acidTime);
    PutRegen(Step(step::FirstDisplacement, flow_col::Flow), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] {
    PutRegen(Step(step::FirstDisplacement, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::FirstDisplacement, flow_col::Flow)), shownArea));
  });
  // The time follows from the volume and the flow read back from its cell, so the flow step has to
  // come first. With MinutesMetric at 60, a volume of 3.5 at a flow of 7 takes 30 minutes.
  steps.Run([&] {
    PutRegen(Step(step::FirstDisplacement, flow_col::Minutes),
             CheckedDiv(displacement * u.MinutesMetric, ReadRegen(Step(step::FirstDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::FirstDisplacement, flow_col::Water), "Raw");
  PutRegen(Step(step::FirstDisplacement, flow_col::Volume), displacement);
}

void SingleLineResults::WacRegenRinse(double shownArea) {
  Frm_ReSultDSNreg& g = regen_;
  const core::UnitSystem& u = state_.UnitSystem;
  core::StepGuard steps(g.Skips());
  // The rinse runs at the net service flow, so its time is fixed by the rinse volume: 25 at a flow
  // of 50 takes 25 x 60 / 50 = 30 minutes with MinutesMetric at 60.
  const double net = state_.PlantInput.NetFlow;
  const double rinse = context_.Stores.ReadRegenValue(R::RegenResult64);
  PutRegen(Step(step::FirstRinse, flow_col::Flow), net);
  steps.Run([&] { PutRegen(Step(step::FirstRinse, flow_col::Velocity), CheckedDiv(net, shownArea)); });
  steps.Run([&] { PutRegen(Step(step::FirstRinse, flow_col::Minutes), CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.SetCell(Step(step::FirstRinse, flow_col::Water), "Raw");
  PutRegen(Step(step::FirstRinse, flow_col::Volume), rinse);
}

// Brackish-water softening: the Na2CO3 through the WAC and its displacement.
void SingleLineResults::WacRegenSodaRows() {
  Frm_ReSultDSNreg& g = regen_;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const double A = WacRegenArea();
  // The same stored volume displaces the acid and the soda ash; WacRegenAcidRows reads it as well.
  const double displacement = st.ReadRegenValue(R::RegenResult60);
  core::StepGuard steps(g.Skips());
  PutConcentration(conc::SecondInjection, st.ReadRegenValue(R::RegenResult73));
  // Here the velocity is the given value and the flow follows from it, the reverse of the acid
  // rows. The velocity cell must be written first, since the flow is worked out from what that
  // cell shows.
  PutRegen(Step(step::SecondInjection, flow_col::Velocity), st.ReadRegenValue(R::RegenResult44));
  PutRegen(Step(step::SecondInjection, flow_col::Flow), ReadRegen(Step(step::SecondInjection, flow_col::Velocity)) * A);
  steps.Run([&] {
    // The volume of solution that holds the soda ash, taking a concentration of c percent as 10 x
    // c of chemical per unit of volume: an amount of 300 at 6 percent is 300 / 60 = 5, with unit
    // factors of 1.
    PutRegen(Step(step::SecondInjection, flow_col::Volume),
             u.WaterVolume *
                 CheckedDiv(u.Mass * st.ReadRegenValue(R::RegenResult72), 10 * st.ReadRegenValue(R::RegenResult73)));
  });
  steps.Run([&] {
    PutRegen(Step(step::SecondInjection, flow_col::Minutes),
             CheckedDiv(u.MinutesMetric, ReadRegen(Step(step::SecondInjection, flow_col::Flow))) *
                 ReadRegen(Step(step::SecondInjection, flow_col::Volume)));
  });
  g.SetCell(Step(step::SecondInjection, flow_col::Water), "Raw");
  PutRegen(Step(step::SecondDisplacement, flow_col::Volume), displacement);
  g.SetCell(Step(step::SecondDisplacement, flow_col::Water), "Raw");
  // The displacement keeps the pump setting of the injection. The two cells are copied as text, so
  // both rows read the same to the last digit; the time below then depends just on the
  // displacement volume.
  g.SetCell(Step(step::SecondDisplacement, flow_col::Flow), g.Cell(Step(step::SecondInjection, flow_col::Flow)));
  g.SetCell(Step(step::SecondDisplacement, flow_col::Velocity),
            g.Cell(Step(step::SecondInjection, flow_col::Velocity)));
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Minutes),
             CheckedDiv(u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))) *
                 ReadRegen(Step(step::SecondDisplacement, flow_col::Volume)));
  });
}

// ---------------------------------------------------------------------------------------------
// WAC and SAC second stage (process 5)

void SingleLineResults::FillWacSacSecond() {
  // With saved results loaded the cells are already filled by the hook, so nothing is worked out
  // again and just the filtered load is checked.
  if (Loaded()) {
    CheckFilteredLoad();
    return;
  }
  auto& s = context_.Slots.Sac.Get<resins::SofteningResinModel>();
  design_.SetCell(perf::Name, kSecond, core::TrimText(s.NameResin));
  design_.SetCell(perf::Grade, kSecond, core::TrimText(s.GradeResin));
  s.SwellinG = s.f_Swelling();
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    // Dome is shared state: WacSacVesselColumn subtracts it from the shown volume, so it has to be
    // set before WacSacCells runs. A new design has none, and a value kept from an earlier
    // existing plant would lower the bed height.
    Dome = 0;
    WacSacCells();
  } else {
    FillWacSacSecondExisting();
  }

  Frm_ReSultDSNreg& g = regen_;
  const auto& c = state_.PlantConfig;
  if (Packed(c.CationRegenSys)) {
    g.SetCell(Step(step::Settling, flow_col::Minutes), "10");
    g.SetName(name::Settling, c.WacRegenSys == core::regen::CoFlow ? "Settling SAC resin bed" : "Settling resin beds");
  } else {
    g.SetName(name::Settling, "");
  }
  // Each resin's regeneration time is the sum of its own four rows. These are read from the flow
  // sheet, which WacSacCells must have written by now.
  const double wac = ReadRegen(Step(step::FirstBackwash, flow_col::Minutes)) +
                     ReadRegen(Step(step::FirstInjection, flow_col::Minutes)) +
                     ReadRegen(Step(step::FirstDisplacement, flow_col::Minutes)) +
                     ReadRegen(Step(step::FirstRinse, flow_col::Minutes));
  const double sac = ReadRegen(Step(step::SecondBackwash, flow_col::Minutes)) +
                     ReadRegen(Step(step::SecondInjection, flow_col::Minutes)) +
                     ReadRegen(Step(step::SecondDisplacement, flow_col::Minutes)) +
                     ReadRegen(Step(step::SecondRinse, flow_col::Minutes));
  // A RegenMode other than 0 puts the two regenerations one after the other; with 0 they run side
  // by side and the longer one counts. With 95 and 70 minutes that is 165 or 95. The water volumes
  // below are added up in both modes.
  PutRegen(kTotalMinutes, state_.RegenInput.RegenMode != 0 ? wac + sac : std::max(wac, sac));
  double total = 0;
  for (int r = 0; r <= 7; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  PutRegen(kTotalVolume, total);
  CheckFilteredLoad();
}

void SingleLineResults::FillWacSacSecondExisting() {
  core::WorkingStores& st = context_.Stores;
  const double rv = state_.UnitSystem.ResinVolume;
  Dome = 0;
  // Unlike the WAC dome in FillWacLineDesign, this one is scaled to the shown unit straight away,
  // because it is subtracted from the volume as the cell shows it. The SAC vessel is looked at
  // first, the LBC vessel next; other vessel types leave it at 0.
  if (st.ReadSizeValue(Z::SacVesselType) == 3) {
    Dome = 0.13 * std::pow(st.ReadSizeValue(Z::SacDiameter), 3) * rv;
  } else if (st.ReadSizeValue(Z::LbcVesselType) == 3) {
    Dome = 0.13 * std::pow(st.ReadSizeValue(Z::LbcDiameter), 3) * rv;
  }
  WacSacCells();
  CheckFilteredLoad();
}

// The values the SAC column of process 5 reads, gathered once before any cell is written.
struct SingleLineResults::WacSacValues {
  bool Metric;
  bool Fresh;
  bool Layered;  // WAC and SAC in one vessel
  double Rv;
  // Not const, unlike the WAC model after it: the vessel column stores the inert depth in this
  // model.
  resins::SofteningResinModel& Sac;
  const resins::WacResinModel& Wac;
  const design::SoftSacDesign& Sd;  // the new design's
  const design::SoftSacDesign& Ss;  // the new design's or the plant's
  double V;                         // the SAC resin volume
  double Interval;
  double Throughput;
  double Mw;  // the WAC's regenerant amount
  double D;   // the SAC diameter
  double As;  // the SAC area
  double Aw;  // the WAC area
  double Net;
};

void SingleLineResults::WacSacCells() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const auto& c = state_.PlantConfig;
  const bool layered =
      c.CationLayout == core::cation_layout::WacSacLayered || c.CationLayout == core::cation_layout::WacSacPlate;
  const double rv = u.ResinVolume;
  auto& s = context_.Slots.Sac.Get<resins::SofteningResinModel>();
  const auto& wm = context_.Slots.Wac.Get<resins::WacResinModel>();
  const design::SoftSacDesign& sd = context_.Records.SoftSacDesign;
  const design::SoftSacRvp& se = context_.Records.SoftSacRvp;
  const design::SoftSacDesign& ss = fresh ? sd : se;
  // An existing plant's SAC volume is kept in the store under SacVolumeAddition; the value read is
  // used as the whole resin volume in the rows and heights that follow.
  const double V = st.ReadRegenValue(fresh ? R::SacResinVolume : R::SacVolumeAddition);
  const double interval = st.ReadRegenValue(R::SacRegenIntervalExisting);
  const double throughput = fresh ? st.ReadRegenValue(R::SacThroughput) : se.Throughput;
  const double Mw = (fresh ? context_.Records.WacDesign : context_.Records.WacRvp).RegenerantAmount;
  const double D = fresh ? sd.VesselDiameter : st.ReadSizeValue(Z::SacDiameter);
  const double As = fresh ? sd.VesselArea : st.ReadSizeValue(Z::SacArea);
  const double Aw = fresh ? context_.Records.WacDesign.VesselArea : st.ReadSizeValue(Z::WacArea);
  const double net = state_.PlantInput.NetFlow;
  // Filled by position: the order must follow the struct, as a swap of two of the doubles would
  // compile without complaint.
  const WacSacValues v{metric, fresh, layered, rv, s, wm, sd, ss, V, interval, throughput, Mw, D, As, Aw, net};

  // The vessel column derives the bed heights from the volume cell, so the performance column has
  // to be written first.
  WacSacPerformanceColumn(v);
  WacSacVesselColumn(v);

  // The flow sheet of the process.
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  // A layered bed is backwashed as one, so the first backwash caption is blanked and the second
  // one names the common step.
  if (layered) {
    g.SetName(name::SecondBackwash, "Backwash Layered bed");
    g.SetName(name::FirstBackwash, "");
  }
  ClearRegenCells(Step(step::Settling, flow_col::Flow));
  PutConcentration(conc::FirstInjection, st.ReadRegenValue(R::AcidThroughWacConcentration));
  WacSacBackwashRows(v);
  WacSacAcidRows(v);
  PutConcentration(conc::SecondInjection, st.ReadRegenValue(R::DsnChemicalConcentration));
  // For an existing plant WacSacBackwashRows has already written the SAC backwash; the test keeps
  // that row from being written a second time.
  if (fresh) WacSacSacBackwash(v);
  WacSacBrineRows(v);
}

// Table 1: the SAC performance column.
void SingleLineResults::WacSacPerformanceColumn(const WacSacValues& v) {
  const core::UnitSystem& u = state_.UnitSystem;
  const auto& c = state_.PlantConfig;
  const design::SoftSacDesign& ss = v.Ss;
  const double net = v.Net;
  Frm_ReSultDSN& w = design_;
  Put(perf::Volume, kSecond, core::RoundUpTo25(v.Rv * v.V, v.Metric));
  Put(perf::NetFlow, kSecond, net);
  Put(perf::NetThroughput, kSecond,
      v.Fresh ? state_.PlantInput.RunTime * net * u.MinutesUs : net * v.Interval * u.MinutesUs);
  Put(perf::GrossThroughput, kSecond, v.Throughput);
  Put(perf::RunTime, kSecond, v.Fresh ? v.Sd.RunTime : v.Interval);
  PutGrossFlowOverRun(kSecond, net);
  Put(perf::IonicLoad, kSecond, v.Throughput * ss.Hardness / u.KiloUs);
  Put(perf::OperatingCapacity, kSecond, ss.OperatingCapacity);
  if (!v.Metric) Put(perf::OperatingCapacity, kSecond, Read(perf::OperatingCapacity, kSecond) / 1000);
  w.SetCell(perf::IonicForm, kSecond, "Sodium");
  w.SetCell(perf::Regenerant, kSecond, "NaCl");
  w.SetCell(perf::RegenSystem, kSecond, RegenSystemText(c.CationRegenSys));
  Put(perf::Dosage, kSecond, ss.RegenLevel);
  Put(perf::Amount, kSecond, ss.RegenerantAmount);
  // The salt used over the capacity gained, in percent. With NaClEqWeight at 58.5, a level of 117
  // gives 117 x 100000 / 58.5 = 200000, and over an operating capacity of 1000 that is 200.
  Put(perf::RegenRatio, kSecond,
      CheckedDiv(CheckedDiv(ss.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                 ss.OperatingCapacity));
}

// Table 2: the SAC vessel and the cells the layered bed shares.
void SingleLineResults::WacSacVesselColumn(const WacSacValues& v) {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const auto& c = state_.PlantConfig;
  const double rv = v.Rv;
  const double As = v.As;
  const double V = v.V;
  auto& s = v.Sac;
  Frm_ReSultDSN& w = design_;
  PutVessel(vessel::Diameter, kSecond, rv * v.D);
  PutVessel(vessel::Area, kSecond, As);
  // The heights start from the rounded volume that the sheet prints, so a reader can check them
  // against it: 5225 litres less a dome of 1040 is 4185, and on 3.1 m2 that makes 1350 mm.
  const double shown = Read(perf::Volume, kSecond);
  PutVessel(vessel::HeightDelivered, kSecond, CheckedDiv(shown - Dome, As));
  PutVessel(vessel::HeightRegenerated, kSecond, CheckedDiv(shown - Dome, As));
  PutVessel(vessel::HeightExhausted, kSecond, s.SwellinG * CheckedDiv(shown - Dome, As));
  PutVessel(vessel::Velocity, kSecond, v.Ss.Velocity);
  // Kept in the model as well as used here, so that later readers of the model find the depth that
  // belongs to this diameter.
  s.InertDepth = s.f_InertDepth(v.D);
  const double I = s.InertDepth;
  PutVessel(vessel::InertHeight, kSecond, rv * I);
  if (v.Fresh || I != 0) PutVessel(vessel::InertVolume, kSecond, core::RoundUpTo25(rv * As * I, v.Metric));
  if (v.Fresh) {
    const int sys = c.CationRegenSys;
    // A vessel run without free space holds the bed, the inert layer and a margin of 0.05 lengths;
    // the others get 1.75 times the bed height. For a bed of 1.5 m with 0.2 m of inert that is
    // 1.75 m against 2.625 m.
    const double cyl = sys == core::regen::Strativ || sys == core::regen::PackedBed || sys == core::regen::Ufd
                           ? rv * (CheckedDiv(V, As) + I + 0.05 * u.Length)
                           : rv * 1.75 * CheckedDiv(V, As);
    PutVessel(vessel::CylindricalHeight, kSecond, core::RoundUpTo25(cyl, v.Metric));
  } else {
    PutVessel(vessel::CylindricalHeight, kSecond, rv * st.ReadSizeValue(Z::SacCylHeight));
  }
  if (I != 0) w.SetVessel(vessel::InertType, kSecond, InertText(c.CationInert));
  // In one vessel the WAC column has to describe the common vessel, so cells that the WAC fill
  // wrote earlier are replaced: the cylinder height from both resin volumes on the SAC area, the
  // SAC velocity, and a pressure drop that is the sum of both beds. This must therefore run after
  // WacLineVesselColumn. The SAC column keeps its own pressure drop.
  if (v.Layered) {
    if (v.Fresh) {
      PutVessel(vessel::CylindricalHeight, kFirst,
                core::RoundUpTo25(rv * 1.75 * CheckedDiv(V + st.ReadRegenValue(R::WacResinVolume), As), v.Metric));
    }
    PutVessel(vessel::Velocity, kFirst, v.Ss.Velocity);
    PutVessel(vessel::PressureDrop, kFirst, v.Wac.DpWAC + s.DpSAC);
  }
  PutVessel(vessel::PressureDrop, kSecond, s.DpSAC);
}

// One backwash or compaction row: flow from the area and velocity, minutes, water and volume.
void SingleLineResults::WacSacStepRow(int r, double area, double velocity, const char* minutes, const char* water,
                                      double volume) {
  // The volume is the stored one and is not worked out from flow and minutes here, so a change to
  // the minutes text does not change the volume.
  Frm_ReSultDSNreg& g = regen_;
  PutRegen(Step(r, flow_col::Flow), area * velocity);
  PutRegen(Step(r, flow_col::Velocity), velocity);
  g.SetCell(Step(r, flow_col::Minutes), minutes);
  g.SetCell(Step(r, flow_col::Water), water);
  PutRegen(Step(r, flow_col::Volume), volume);
}

// Rows 0 and 1: the WAC backwash or compaction, then the SAC's (of a new plant later, after the acid).
void SingleLineResults::WacSacBackwashRows(const WacSacValues& v) {
  core::WorkingStores& st = context_.Stores;
  Frm_ReSultDSNreg& g = regen_;
  const int sys = state_.PlantConfig.CationRegenSys;
  const double Aw = v.Aw;
  const auto& wm = v.Wac;
  if (!v.Layered) {
    // A new plant's WAC is backwashed for 15 minutes whatever the cation system is; for an
    // existing plant the system decides between compaction, no step and backwash.
    if (v.Fresh) {
      WacSacStepRow(step::FirstBackwash, Aw, wm.BackWash, "15", "Raw", st.ReadRegenValue(R::WacCompactionVolume));
    } else if (Packed(sys)) {
      g.SetName(name::FirstBackwash, "Compaction WAC");
      WacSacStepRow(step::FirstBackwash, Aw, wm.ComPaction, "3", "Raw", st.ReadRegenValue(R::WacBackwashVolume));
    } else if (sys == core::regen::PackedBed) {
      g.SetName(name::FirstBackwash, "");
    } else {
      WacSacStepRow(step::FirstBackwash, Aw, wm.BackWash, "15", "Raw", st.ReadRegenValue(R::WacCompactionVolume));
    }
  }
  if (!v.Fresh) {
    if (v.Layered) {
      // The common backwash of a layered bed runs on the SAC area at the SAC velocity and has a
      // stored volume of its own.
      WacSacStepRow(step::SecondBackwash, v.As, v.Sac.BackWash, "15", "Raw",
                    st.ReadRegenValue(R::LayeredCationBackwashExisting));
    } else {
      WacSacSacBackwash(v);
    }
  }
}

// Row 1: the SAC backwash or compaction.
void SingleLineResults::WacSacSacBackwash(const WacSacValues& v) {
  core::WorkingStores& st = context_.Stores;
  Frm_ReSultDSNreg& g = regen_;
  const int sys = state_.PlantConfig.CationRegenSys;
  const bool fresh = v.Fresh;
  const char* soft = state_.RegenInput.RegenWater == core::regen_water::Raw ? "Raw" : "Soft";
  if (Packed(sys)) {
    g.SetName(name::SecondBackwash, "Compaction SAC");
    if (!fresh && !v.Layered) g.SetName(name::SecondInjection, "Upward NaCl through SAC");
    // The volume of a compaction is in SacBackwashVolume2 and that of a backwash in
    // SacBackwashVolume. The water named for a new plant's compaction follows the regeneration
    // water chosen; an existing plant's reads "Raw".
    WacSacStepRow(step::SecondBackwash, v.As, v.Sac.ComPaction, "3", fresh ? soft : "Raw",
                  st.ReadRegenValue(R::SacBackwashVolume2));
  } else if (sys == core::regen::PackedBed) {
    g.SetName(name::SecondBackwash, "");
  } else {
    WacSacStepRow(step::SecondBackwash, v.As, v.Sac.BackWash, "15", "Raw", st.ReadRegenValue(R::SacBackwashVolume));
    // A new plant sets the frequency remark both ways: shown for the air and water block systems,
    // hidden for the rest. For an existing plant this call just hides it for co-flow and otherwise
    // leaves it as it stands.
    if (fresh) {
      g.ShowBackwashFrequency(sys == core::regen::AirBlock || sys == core::regen::WaterBlock);
    } else if (sys == core::regen::CoFlow) {
      g.ShowBackwashFrequency(false);
    }
  }
}

// Rows 2 and 3: the acid through the WAC and its displacement, then the WAC rinse.
void SingleLineResults::WacSacAcidRows(const WacSacValues& v) {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  Frm_ReSultDSNreg& g = regen_;
  core::StepGuard steps(g.Skips());
  const double Aw = v.Aw;
  const double net = v.Net;
  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  // Vd is the volume of displacement water here, not a dome. An existing layered bed shares the
  // stored volume that WacSacBrineRows uses for its own displacement; the other cases have a
  // separate one.
  const double Vd = st.ReadRegenValue(!v.Fresh && v.Layered ? R::RegenResult60 : R::RegenResult63);
  PutRegen(Step(step::FirstInjection, flow_col::Flow), acidFlow);
  steps.Run([&] { PutRegen(Step(step::FirstInjection, flow_col::Velocity), CheckedDiv(acidFlow, Aw)); });
  PutRegen(Step(step::FirstInjection, flow_col::Minutes), acidTime);
  g.SetCell(Step(step::FirstInjection, flow_col::Water), "Raw");
  PutRegen(Step(step::FirstInjection, flow_col::Volume), st.ReadRegenValue(R::WacExtraThroughput));
  steps.Run([&] {
    // The same balance as in WacRegenAcidRows: dilute acid flow less commercial acid flow is the
    // water that carries on as displacement. The velocity and the minutes read the flow cell back,
    // so this step has to stay ahead of them.
    const double commercial = CheckedDiv(CheckedDiv(u.Mass * v.Mw, state_.RegenInput.AcidStrength) * 60, acidTime);
    PutRegen(Step(step::FirstDisplacement, flow_col::Flow), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] {
    PutRegen(Step(step::FirstDisplacement, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::FirstDisplacement, flow_col::Flow)), Aw));
  });
  steps.Run([&] {
    PutRegen(Step(step::FirstDisplacement, flow_col::Minutes),
             CheckedDiv(Vd * u.MinutesMetric, ReadRegen(Step(step::FirstDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::FirstDisplacement, flow_col::Water), "Raw");
  PutRegen(Step(step::FirstDisplacement, flow_col::Volume), Vd);
  if (!v.Layered) {
    const double wacRinse = st.ReadRegenValue(R::RegenResult65);
    PutRegen(Step(step::FirstRinse, flow_col::Flow), net);
    steps.Run([&] { PutRegen(Step(step::FirstRinse, flow_col::Velocity), CheckedDiv(net, Aw)); });
    steps.Run(
        [&] { PutRegen(Step(step::FirstRinse, flow_col::Minutes), CheckedDiv(wacRinse * u.MinutesMetric, net)); });
    g.SetCell(Step(step::FirstRinse, flow_col::Water), "Raw");
    PutRegen(Step(step::FirstRinse, flow_col::Volume), wacRinse);
  } else {
    // A layered bed is rinsed once, through both resins. The WAC rinse row stays empty, and
    // WacSacBrineRows adds the WAC rinse volume to the second rinse.
    g.SetName(name::SecondRinse, "Rinse layered bed");
    g.SetName(name::FirstRinse, "");
  }
}

// Rows 4, 5 and 7: the brine through the SAC, its displacement and the rinse.
void SingleLineResults::WacSacBrineRows(const WacSacValues& v) {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  Frm_ReSultDSNreg& g = regen_;
  core::StepGuard steps(g.Skips());
  const int sys = state_.PlantConfig.CationRegenSys;
  const double As = v.As;
  const double net = v.Net;
  // The store entries named after the scavenger carry the brine of this process: flow, volume and,
  // further down, injection time.
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineVolume = st.ReadRegenValue(R::ScavChemicalVolume);
  PutRegen(Step(step::SecondInjection, flow_col::Volume), brineVolume);
  PutRegen(Step(step::SecondInjection, flow_col::Flow), brineFlow);
  steps.Run([&] { PutRegen(Step(step::SecondInjection, flow_col::Velocity), CheckedDiv(brineFlow, As)); });
  steps.Run([&] {
    PutRegen(Step(step::SecondInjection, flow_col::Minutes),
             CheckedDiv(brineVolume * u.MinutesMetric, ReadRegen(Step(step::SecondInjection, flow_col::Flow))));
  });
  g.SetCell(Step(step::SecondInjection, flow_col::Water), "Raw");
  const double sacDisplacement = st.ReadRegenValue(R::RegenResult60);
  PutRegen(Step(step::SecondDisplacement, flow_col::Volume), sacDisplacement);
  steps.Run([&] {
    // A compacted bed is displaced at the brine's own flow. For the other systems the flow is the
    // dilution water that is left, raised to the lowest velocity when nothing is left at all.
    if (Packed(sys)) {
      PutRegen(Step(step::SecondDisplacement, flow_col::Flow), brineFlow);
    } else {
      PutRegen(Step(step::SecondDisplacement, flow_col::Flow),
               BrineDisplacementFlow(brineFlow, v.Ss.RegenerantAmount, st.ReadRegenValue(R::ScavChemicalTime), As,
                                     BrineFloor::NoneLeft));
    }
  });
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::SecondDisplacement, flow_col::Flow)), As));
  });
  // The displacement takes its own flow, not the brine's.
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Minutes),
             CheckedDiv(sacDisplacement * u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::SecondDisplacement, flow_col::Water), "Raw");
  // For a layered bed the two rinse volumes are added, as the single rinse serves both resins: 20
  // and 12 make 32. The rinse minutes below read this cell, so they cover the sum.
  const double rinse = st.ReadRegenValue(R::RegenResult64) + (v.Layered ? st.ReadRegenValue(R::RegenResult65) : 0);
  PutRegen(Step(step::SecondRinse, flow_col::Volume), rinse);
  steps.Run([&] { PutRegen(Step(step::SecondRinse, flow_col::Velocity), CheckedDiv(net, As)); });
  steps.Run([&] {
    PutRegen(Step(step::SecondRinse, flow_col::Minutes),
             CheckedDiv(u.MinutesMetric, net) * ReadRegen(Step(step::SecondRinse, flow_col::Volume)));
  });
  g.SetCell(Step(step::SecondRinse, flow_col::Water), "Raw");
  PutRegen(Step(step::SecondRinse, flow_col::Flow), net);
}

// ---------------------------------------------------------------------------------------------
// SBA dealkalisation (process 4)

void SingleLineResults::FillDealkSbaDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const auto& c = state_.PlantConfig;
  const design::DealkSbaDesign& d = context_.Records.DealkSbaDesign;
  const design::DealkSbaRvp& e = context_.Records.DealkSbaRvp;
  const design::DealkSbaDesign& src = fresh ? d : e;
  // Taken from the record in use. It decides whether the second column stands for caustic dosed
  // along with the salt.
  const bool caustic = src.CausticLevel > 0;
  Frm_ReSultDSN& w = design_;
  const double rv = u.ResinVolume;

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    w.ArrangeAnionColumn(false);
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.ArrangeAnionColumn(d.CausticLevel > 0 || e.CausticLevel > 0);
    w.ShowAnionRemark();
    WithAnionModel(context_.Slots.Sba, [&](auto& m) {
      const double V = fresh ? st.ReadRegenValue(R::SbaResinVolume) : context_.Records.ResinVolumesRvp.SbaVolume;
      const double throughput = fresh ? st.ReadRegenValue(R::SbaThroughput) : e.Throughput;
      const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(Z::SbaDiameter);
      const double A = fresh ? d.VesselArea : st.ReadSizeValue(Z::SbaArea);
      // Set on each calculated fill, also to 0, because the member is shared with the other
      // processes. It is scaled to the shown unit, to be subtracted from the shown volume below.
      Dome = !fresh && st.ReadSizeValue(Z::SbaVesselType) == 3 ? 0.13 * std::pow(D, 3) * rv : 0;
      // With a factor of 1 the exhausted height equals the delivered height; the nitrate fill
      // takes the resin's own swelling instead.
      m.SwellinG = 1;
      w.SetCell(perf::Name, kFirst, core::TrimText(m.NameResin));
      w.SetCell(perf::Grade, kFirst, core::TrimText(m.GradeResin));
      Put(perf::Volume, kFirst, core::RoundUpTo25(rv * V, metric));
      Put(perf::NetFlow, kFirst, fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SbaNetFlowExisting));
      Put(perf::NetThroughput, kFirst, state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
      Put(perf::GrossThroughput, kFirst, throughput);
      Put(perf::RunTime, kFirst, state_.PlantInput.RunTime);
      PutGrossFlowOverRun(kFirst, state_.PlantInput.NetFlow);
      Put(perf::OperatingCapacity, kFirst, src.OperatingCapacity);
      if (!metric) Put(perf::OperatingCapacity, kFirst, Read(perf::OperatingCapacity, kFirst) / 1000);
      Put(perf::IonicLoad, kFirst, throughput * src.IonicLoad / u.KiloUs);
      w.SetCell(perf::IonicForm, kFirst, "Chloride");
      w.SetCell(perf::Regenerant, kFirst, "NaCl");
      w.SetCell(perf::Regenerant, kSecond, caustic ? "NaOH" : "");
      Put(perf::Dosage, kFirst, src.RegenLevel);
      Put(perf::Dosage, kSecond, src.CausticLevel);
      // The amounts use the exact resin volume and not the rounded one: 1.01 m3 at a level of 100
      // gives 101, although the volume row reads 1025 litres.
      Put(perf::Amount, kFirst, V * src.RegenLevel);
      Put(perf::Amount, kSecond, V * src.CausticLevel);
      w.SetCell(perf::RegenRatio, kFirst, "");
      w.SetCell(perf::RegenSystem, kFirst, RegenSystemText(c.AnionRegenSys));
      Put(perf::OrganicLoad, kFirst, src.OrganicLoad / u.Organics);

      PutVessel(vessel::Diameter, kFirst, rv * D);
      PutVessel(vessel::Area, kFirst, A);
      const double shown = Read(perf::Volume, kFirst);
      PutVessel(vessel::HeightDelivered, kFirst, CheckedDiv(shown - Dome, A));
      PutVessel(vessel::HeightRegenerated, kFirst, CheckedDiv(shown - Dome, A));
      PutVessel(vessel::HeightExhausted, kFirst, CheckedDiv((shown - Dome) * m.SwellinG, A));
      PutVessel(vessel::Velocity, kFirst, src.Velocity);
      m.InertDepth = m.f_InertDepth(D);
      PutVessel(vessel::InertHeight, kFirst, rv * m.InertDepth);
      if (fresh) {
        PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(rv * A * m.InertDepth, metric));
        const int sys = c.AnionRegenSys;
        const double cyl = sys <= core::regen::PackedBed || sys == core::regen::Ufd
                               ? rv * (CheckedDiv(V, A) + m.InertDepth + 0.05 * u.Length)
                               : rv * 1.75 * CheckedDiv(V, A);
        PutVessel(vessel::CylindricalHeight, kFirst, core::RoundUpTo25(cyl, metric));
      } else {
        if (m.InertDepth != 0) {
          double inert = rv * A * m.InertDepth;
          // A type 2 vessel has the inert material in its dome as well as above the area, so the
          // dome is added here. It is not part of Dome, which stands for resin in the dome of a
          // type 3 vessel.
          if (st.ReadSizeValue(Z::SbaVesselType) == 2) inert += 0.13 * std::pow(D, 3) * rv;
          PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(inert, metric));
        }
        PutVessel(vessel::CylindricalHeight, kFirst, rv * st.ReadSizeValue(Z::SbaCylHeight));
      }
      if (m.InertDepth != 0) w.SetVessel(vessel::InertType, kFirst, InertText(c.AnionInert));
      PutVessel(vessel::PressureDrop, kFirst, m.DpSBA);
    });
    if (!fresh) CheckFilteredLoad();
  }
  CheckFilteredLoad();
  // Follows the results sheet because the velocities of the flow sheet are worked out on the area
  // that the vessel table shows.
  FillDealkSbaRegen();
  if (caustic) {
    w.SetCell(perf::RegenSystem, kSecond, RegenSystemText(c.AnionRegenSys));
    w.ArrangeSecondChemical();
  }
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled(shell::menu::mnu_PrinT, true);
  CloseChain();
}

// The brine regeneration of the one anion column of dealkalisation on SBA and of nitrate removal:
// the flow sheet cleared of the first column (false while saved results are shown), then
// backwash or compaction, the NaCl injection, its displacement and the rinse, and the totals.
bool SingleLineResults::StartAnionBrine() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  ClearRegenCells(Step(step::Settling, flow_col::Flow));
  // Blanks a run of captions by counting up, which relies on the name indices from FirstBackwash
  // to FirstDisplacement being consecutive. The anion column uses the second set of rows.
  for (int i = name::FirstBackwash; i <= name::FirstDisplacement; ++i) g.SetName(i, "");
  g.SetConcentration(conc::FirstInjection, "");
  g.SetName(name::FirstPercent, "");
  // The anion column is backwashed every cycle, as the total counts it: no "1/20 cycles".
  g.ShowBackwashFrequency(false);
  // The captions above are cleared in both cases; a false result tells the caller to stop before
  // working out any figures.
  return !Loaded();
}

void SingleLineResults::FillAnionBrineSteps(const AnionBrine& b) {
  Frm_ReSultDSNreg& g = regen_;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  // Two areas are in use: A, the vessel's own, gives the backwash flow, while Am, the one shown in
  // the vessel table, gives the velocities of the brine, displacement and rinse rows.
  const double A = b.VesselArea;
  const double Am = ReadVessel(vessel::Area, kFirst);
  const char* W = b.Water;
  const int sys = state_.PlantConfig.AnionRegenSys;
  core::StepGuard steps(g.Skips());
  WithAnionModel(context_.Slots.Sba, [&](auto& m) {
    // Packed beds get an ordinary backwash here, unlike on the cation sheets, where the row is
    // blanked. After a compaction the first rinse row, free in a one-column process, holds ten
    // minutes of settling. Co-flow belongs to this branch just as far as its code falls in the
    // listed range; codes outside it leave both rows without a caption.
    if (Packed(sys) || (sys >= core::regen::PackedBed && sys <= core::regen::WorkingMixedBed) ||
        sys == core::regen::AfterList) {
      const bool compaction = Packed(sys);
      g.SetName(name::SecondBackwash, compaction ? "Compaction SBA" : "Backwash SBA");
      g.SetName(name::FirstRinse, compaction ? "Resin settling" : "");
      const double v = compaction ? m.ComPaction : m.BackWash;
      PutRegen(Step(step::SecondBackwash, flow_col::Flow), A * v);
      PutRegen(Step(step::SecondBackwash, flow_col::Velocity), v);
      g.SetCell(Step(step::SecondBackwash, flow_col::Minutes), compaction ? "3" : "15");
      g.SetCell(Step(step::SecondBackwash, flow_col::Water), "Raw");
      g.SetCell(Step(step::FirstRinse, flow_col::Minutes), compaction ? "10" : "");
      // Worked out from the two cells written just above, so these have to come first: a flow of
      // 20 for 15 minutes is 20 x 15 / 60 = 5, with MinutesMetric at 60.
      PutRegen(Step(step::SecondBackwash, flow_col::Volume),
               ReadRegen(Step(step::SecondBackwash, flow_col::Flow)) *
                   ReadRegen(Step(step::SecondBackwash, flow_col::Minutes)) / u.MinutesMetric);
    } else {
      g.SetName(name::SecondBackwash, "");
      g.SetName(name::FirstRinse, "");
    }
  });
  g.SetName(name::SecondRinse, "Rinse SBA");
  g.SetName(name::SecondDisplacement, "Displacement SBA");
  g.SetName(name::SecondInjection, b.InjectionName);
  PutConcentration(conc::SecondInjection, st.ReadRegenValue(R::DsnChemicalConcentration));
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineTime = st.ReadRegenValue(R::ScavChemicalTime);
  PutRegen(Step(step::SecondInjection, flow_col::Flow), brineFlow);
  steps.Run([&] { PutRegen(Step(step::SecondInjection, flow_col::Velocity), CheckedDiv(brineFlow, Am)); });
  PutRegen(Step(step::SecondInjection, flow_col::Minutes), brineTime);
  g.SetCell(Step(step::SecondInjection, flow_col::Water), W);
  PutRegen(Step(step::SecondInjection, flow_col::Volume), st.ReadRegenValue(R::ScavChemicalVolume));
  const double displacement = st.ReadRegenValue(R::RegenResult58);
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Flow),
             b.PackedTakesBrine && Packed(sys)
                 ? brineFlow
                 : BrineDisplacementFlow(brineFlow, b.RegenerantAmount, brineTime, Am, BrineFloor::LowestVelocity));
  });
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::SecondDisplacement, flow_col::Flow)), Am));
  });
  steps.Run([&] {
    PutRegen(Step(step::SecondDisplacement, flow_col::Minutes),
             CheckedDiv(displacement * u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::SecondDisplacement, flow_col::Water), W);
  PutRegen(Step(step::SecondDisplacement, flow_col::Volume), displacement);
  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult59);
  PutRegen(Step(step::SecondRinse, flow_col::Flow), net);
  steps.Run([&] { PutRegen(Step(step::SecondRinse, flow_col::Velocity), CheckedDiv(net, Am)); });
  steps.Run([&] { PutRegen(Step(step::SecondRinse, flow_col::Minutes), CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.SetCell(Step(step::SecondRinse, flow_col::Water), "Raw");
  PutRegen(Step(step::SecondRinse, flow_col::Volume), rinse);
  double time = 0, total = 0;
  // The caller says how far the minutes count: dealkalisation up to the second rinse, nitrate
  // removal up to the settling row. The volumes stop at the second rinse for both.
  for (int r = 0; r <= b.LastTimedRow; ++r) time += ReadRegen(Step(r, flow_col::Minutes));
  for (int r = 0; r <= step::SecondRinse; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  PutRegen(kTotalMinutes, time);
  PutRegen(kTotalVolume, total);
}

void SingleLineResults::FillDealkSbaRegen() {
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::DealkSbaDesign& src = fresh ? context_.Records.DealkSbaDesign
                                            : static_cast<const design::DealkSbaDesign&>(context_.Records.DealkSbaRvp);
  if (!StartAnionBrine()) return;
  const double area = fresh ? src.VesselArea : context_.Stores.ReadSizeValue(Z::SbaArea);
  // Given in the order of the AnionBrine members: area, water, injection caption, salt amount,
  // whether a compacted bed takes the brine flow, and the last row whose minutes count.
  FillAnionBrineSteps({area, state_.RegenInput.RegenWater == core::regen_water::Raw ? "Raw" : "Soft",
                       src.CausticLevel > 0 ? "Alkaline NaCl brine" : "NaCl injection through SBA",
                       src.RegenerantAmount, false, step::SecondRinse});
}

// ---------------------------------------------------------------------------------------------
// Nitrate removal (process 8)

void SingleLineResults::FillNitrateDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const auto& c = state_.PlantConfig;
  const design::NitrateDesign& d = context_.Records.NitrateDesign;
  const design::NitrateRvp& e = context_.Records.NitrateRvp;
  const design::NitrateDesign& src = fresh ? d : e;
  Frm_ReSultDSN& w = design_;
  const double rv = u.ResinVolume;
  // The waste window is closed before the new design is shown, because its figures belong to the
  // previous one; the waste composition is worked out again after the flow sheet. A failure while
  // closing is skipped and does not stop the fill.
  if (ui::Form* waste = context_.Ui.FindForm(shell::form::Frm_WasTeConc)) {
    core::SkipOnFailure(w.Skips(), [&] { waste->Unload(); });
  }

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    w.ArrangeAnionColumn(false);
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.ArrangeAnionColumn(false);
    WithAnionModel(context_.Slots.Sba, [&](auto& m) {
      const double V = fresh ? st.ReadRegenValue(R::SbaResinVolume) : context_.Records.ResinVolumesRvp.SbaVolume;
      const double throughput = fresh ? st.ReadRegenValue(R::SbaThroughput) : e.Throughput;
      const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(Z::SbaDiameter);
      const double A = fresh ? d.VesselArea : st.ReadSizeValue(Z::SbaArea);
      Dome = !fresh && st.ReadSizeValue(Z::SbaVesselType) == 3 ? 0.13 * std::pow(D, 3) * rv : 0;
      // The anion resin's own swelling factor, stored first because the exhausted height below
      // multiplies the resin volume by it.
      m.SwellinG = m.f_Swelling();
      const std::string name = core::TrimText(m.NameResin);
      // A stored resin name of "1" is replaced by a fixed name for display; the model itself keeps
      // what it holds.
      w.SetCell(perf::Name, kFirst, name == "1" ? "Tarvon NG-0" : name);
      w.SetCell(perf::Grade, kFirst, core::TrimText(m.GradeResin));
      Put(perf::Volume, kFirst, core::RoundUpTo25(rv * V, metric));
      Put(perf::NetFlow, kFirst, fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SbaNetFlowExisting));
      Put(perf::NetThroughput, kFirst, state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
      Put(perf::GrossThroughput, kFirst, throughput);
      Put(perf::RunTime, kFirst, state_.PlantInput.RunTime);
      PutGrossFlowOverRun(kFirst, state_.PlantInput.NetFlow);
      Put(perf::IonicLoad, kFirst, throughput * state_.FeedWater.Nitrate / u.KiloUs);
      Put(perf::OperatingCapacity, kFirst, src.OperatingCapacity);
      if (!metric) Put(perf::OperatingCapacity, kFirst, Read(perf::OperatingCapacity, kFirst) / 1000);
      w.SetCell(perf::IonicForm, kFirst, "Chloride");
      const core::NumberSeparators seps = Seps(state_);
      // The cell carries the brine temperature too, in the unit of the chosen system. The degree
      // sign is written as its two UTF-8 bytes, and the letter stands in a literal of its own
      // because C and F are hexadecimal digits: joined to the escape, they would be read as part
      // of it.
      w.SetCell(perf::Regenerant, kFirst,
                metric ? "NaCl " + core::DoubleText(state_.RegenInput.RegenTempC, seps) +
                             "\xC2\xB0"
                             "C"
                       : "NaCl " + core::DoubleText(state_.RegenInput.RegenTempF, seps) +
                             "\xC2\xB0"
                             "F");
      w.SetCell(perf::RegenSystem, kFirst, RegenSystemText(c.AnionRegenSys));
      Put(perf::Dosage, kFirst, src.RegenLevel);
      Put(perf::Amount, kFirst, src.RegenerantAmount);
      Put(perf::RegenRatio, kFirst,
          CheckedDiv(CheckedDiv(src.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                     src.OperatingCapacity));
      Put(perf::OrganicLoad, kFirst, src.OrganicLoad / u.Organics);

      PutVessel(vessel::Diameter, kFirst, rv * D);
      PutVessel(vessel::Area, kFirst, A);
      const double shown = Read(perf::Volume, kFirst);
      PutVessel(vessel::HeightDelivered, kFirst, CheckedDiv(shown - Dome, A));
      PutVessel(vessel::HeightRegenerated, kFirst, CheckedDiv(shown - Dome, A));
      PutVessel(vessel::HeightExhausted, kFirst, CheckedDiv((shown - Dome) * m.SwellinG, A));
      PutVessel(vessel::Velocity, kFirst, src.Velocity);
      m.InertDepth = m.f_InertDepth(D);
      PutVessel(vessel::InertHeight, kFirst, rv * m.InertDepth);
      if (fresh) {
        PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(rv * A * m.InertDepth, metric));
        const int sys = c.AnionRegenSys;
        const double cyl = sys < core::regen::AirBlock || sys == core::regen::Ufd
                               ? rv * (CheckedDiv(V, A) + m.InertDepth + 0.05 * u.Length)
                               : rv * 1.75 * CheckedDiv(V, A);
        PutVessel(vessel::CylindricalHeight, kFirst, core::RoundUpTo25(cyl, metric));
      } else {
        if (m.InertDepth != 0) {
          // Kept in the stored unit until the dome has been added; the ResinVolume factor is then
          // applied once to the sum. Scaling one of the terms earlier would count the factor
          // twice.
          double inert = A * m.InertDepth;
          if (st.ReadSizeValue(Z::SbaVesselType) == 2) inert += 0.13 * std::pow(D, 3);
          PutVessel(vessel::InertVolume, kFirst, core::RoundUpTo25(rv * inert, metric));
        }
        PutVessel(vessel::CylindricalHeight, kFirst, rv * st.ReadSizeValue(Z::SbaCylHeight));
      }
      if (m.InertDepth != 0) w.SetVessel(vessel::InertType, kFirst, InertText(c.AnionInert));
      PutVessel(vessel::PressureDrop, kFirst, m.DpSBA);
    });
    if (!fresh) CheckFilteredLoad();
  }
  CheckFilteredLoad();
  FillNitrateRegen();
  // Comes after FillNitrateRegen, so that the flow sheet is up to date when the hook runs; without
  // a hook the step is left out.
  if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled(shell::menu::mnu_PrinT, true);
  CloseChain();
}

void SingleLineResults::FillNitrateRegen() {
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::NitrateDesign& src =
      fresh ? context_.Records.NitrateDesign : static_cast<const design::NitrateDesign&>(context_.Records.NitrateRvp);
  if (!StartAnionBrine()) return;
  const double area = fresh ? src.VesselArea : context_.Stores.ReadSizeValue(Z::SbaArea);
  // Water other than raw is named "No nitrate" here. A compacted bed takes the brine flow for its
  // displacement, and the minutes are counted through the settling row.
  FillAnionBrineSteps({area, state_.RegenInput.RegenWater == core::regen_water::Raw ? "Raw" : "No nitrate",
                       "NaCl injection through SBA", src.RegenerantAmount, true, step::Settling});
}

// ---------------------------------------------------------------------------------------------
// Organic scavenger (process 14)

void SingleLineResults::FillScavengerDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::ScavengerDesign& src = fresh
                                           ? context_.Records.ScavengerDesign
                                           : static_cast<const design::ScavengerDesign&>(context_.Records.ScavengerRvp);
  Frm_ReSultDSN& w = design_;
  const double rv = u.ResinVolume;
  auto& m = context_.Slots.Scavenger.Get<resins::ScavengerResinModel>();

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    w.ArrangeAnionColumn(false);
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.ArrangeAnionColumn(context_.Records.ScavengerDesign.NaOHLevel > 0);
    const double V = src.ResinVolume;
    const double A = src.VesselArea;
    w.SetCell(perf::Name, kFirst, core::TrimText(m.NameResin));
    w.SetCell(perf::Grade, kFirst, core::TrimText(m.GradeResin));
    m.SwellinG = 1;
    // A new design rounds the volume up to a size to order by; an existing plant shows the volume
    // it has.
    Put(perf::Volume, kFirst, fresh ? core::RoundUpTo25(rv * V, metric) : rv * V);
    Put(perf::NetFlow, kFirst, state_.PlantInput.NetFlow);
    Put(perf::NetThroughput, kFirst, src.NetThroughput);
    Put(perf::GrossThroughput, kFirst, src.RegenWater + src.NetThroughput);
    // The run time is a result here and not an input: a net throughput of 1000 at a flow of 50 is
    // 20 hours, with MinutesUs at 1. A net flow of zero cannot be divided by.
    Put(perf::RunTime, kFirst, CheckedDiv(CheckedDiv(src.NetThroughput, state_.PlantInput.NetFlow), u.MinutesUs));
    PutGrossFlowOverRun(kFirst, state_.PlantInput.NetFlow);
    w.SetCell(perf::IonicForm, kFirst, "Chloride");
    w.SetCell(perf::Regenerant, kFirst, "NaCl");
    w.SetCell(perf::Regenerant, kSecond, src.NaOHLevel != 0 ? "NaOH" : "");
    Put(perf::Dosage, kFirst, src.NaClLevel);
    Put(perf::Dosage, kSecond, src.NaOHLevel);
    Put(perf::Amount, kFirst, src.NaClLevel * V);
    Put(perf::Amount, kSecond, V * src.NaOHLevel);
    w.SetCell(perf::RegenRatio, kFirst, "");
    w.SetCell(perf::RegenSystem, kFirst, "Co-current");
    // The organics that pass the resin: with 10 in the feed and a removal of 80 percent, 10 x (100
    // - 80) / 100 = 2 is left, before the unit factor.
    Put(perf::Leakage, kFirst, state_.FeedWater.OrganicsPolar * (100 - m.f_OrgEffic()) / 100 / u.Organics);
    Put(perf::OrganicLoad, kFirst, src.OrganicLoading / u.Organics);
    PutVessel(vessel::Diameter, kFirst, rv * src.VesselDiameter);
    PutVessel(vessel::Area, kFirst, A);
    const double shown = Read(perf::Volume, kFirst);
    PutVessel(vessel::HeightDelivered, kFirst, CheckedDiv(shown, A));
    PutVessel(vessel::HeightRegenerated, kFirst, CheckedDiv(shown, A));
    PutVessel(vessel::HeightExhausted, kFirst, CheckedDiv(shown * m.SwellinG, A));
    PutVessel(vessel::CylindricalHeight, kFirst,
              fresh ? core::RoundUpTo25(CheckedDiv(V, A) * 1.75 * rv, metric) : st.ReadSizeValue(Z::SbaCylHeight) * rv);
    PutVessel(vessel::Velocity, kFirst, src.Velocity);
    PutVessel(vessel::PressureDrop, kFirst, m.DpSBA);
  }
  CheckFilteredLoad();
  // Reads the area and the salt amount back from the results sheet, so it has to follow the cells
  // above.
  FillScavengerRegen();
  if (src.NaOHLevel != 0) {
    w.SetCell(perf::RegenSystem, kSecond, "Co-Current");
    w.ArrangeSecondChemical();
  }
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled(shell::menu::mnu_PrinT, true);
  CloseChain();
  shell::WindowServices& s = context_.Services;
  // The scavenger stands alone, so the buttons to the layout, polishing, treated water and
  // regeneration parameter windows are switched off once the closing steps are done.
  for (int b : {core::nav::Layout, core::nav::PolishingStage, core::nav::TreatedWater, core::nav::RegenParameters}) {
    s.SetNavigation(b, false);
  }
}

void SingleLineResults::FillScavengerRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  ClearRegenCells(dsn_regen_cell::Count);
  for (int i = name::FirstBackwash; i <= name::FirstDisplacement; ++i) g.SetName(i, "");
  g.SetConcentration(conc::FirstInjection, "");
  g.SetName(name::FirstPercent, "");
  if (Loaded()) return;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::ScavengerDesign& src = fresh
                                           ? context_.Records.ScavengerDesign
                                           : static_cast<const design::ScavengerDesign&>(context_.Records.ScavengerRvp);
  const auto& m = context_.Slots.Scavenger.Get<resins::ScavengerResinModel>();
  const core::NumberSeparators seps = Seps(state_);
  const double A = ReadVessel(vessel::Area, kFirst);
  const double R68 = st.ReadRegenValue(R::ScavChemicalFlow);
  const double R69 = st.ReadRegenValue(R::ScavChemicalVolume);
  const double R70 = st.ReadRegenValue(R::ScavChemicalTime);
  const char* volumePattern = metric ? "##0.0" : "###,##0";
  const char* flowPattern = metric ? "##0.0" : "##0";
  // This sheet is written with patterns of its own instead of going through PutRegen. Later steps
  // read the cells back, so the pattern also sets the precision of the times, volumes and totals
  // worked out from them.
  auto put = [&](int cell, double v, const char* pattern) { g.SetCell(cell, core::Format(v, pattern, seps)); };
  core::StepGuard steps(g.Skips());

  g.SetName(name::SecondBackwash, "Backwash SBA");
  g.SetName(name::FirstRinse, "");
  g.SetName(name::SecondRinse, "Rinse SBA");
  g.SetName(name::SecondDisplacement, "Displacement SBA");
  const bool caustic = src.NaOHLevel > 0;
  g.SetName(name::SecondInjection, caustic ? "Alkaline brine injection (*)" : "NaCl injection through SBA");
  // With caustic in the brine the concentration cell holds the remark that the (*) in the caption
  // points to. It is then no number, so nothing should calculate from this cell.
  if (caustic) {
    g.SetConcentration(conc::SecondInjection, "(*) 10% NaCl + 1.25% NaOH");
  } else {
    g.SetConcentration(conc::SecondInjection, "10");
  }
  g.ArrangeBrineRemark(caustic, fresh);

  put(Step(step::SecondBackwash, flow_col::Flow), m.BackWash * src.VesselArea, "##0.0");
  put(Step(step::SecondBackwash, flow_col::Velocity), m.BackWash, "#0.0");
  g.SetCell(Step(step::SecondBackwash, flow_col::Minutes), "15");
  g.SetCell(Step(step::SecondBackwash, flow_col::Water), "Raw");
  put(Step(step::SecondBackwash, flow_col::Volume),
      ReadRegen(Step(step::SecondBackwash, flow_col::Minutes)) * ReadRegen(Step(step::SecondBackwash, flow_col::Flow)) /
          u.MinutesMetric,
      volumePattern);

  put(Step(step::SecondInjection, flow_col::Flow), R68, flowPattern);
  steps.Run([&] { put(Step(step::SecondInjection, flow_col::Velocity), CheckedDiv(R68, A), "#0.0"); });
  put(Step(step::SecondInjection, flow_col::Minutes), R70, "##0");
  g.SetCell(Step(step::SecondInjection, flow_col::Water), "Demin");
  put(Step(step::SecondInjection, flow_col::Volume), R69, volumePattern);

  steps.Run([&] {
    // The same balance as in BrineDisplacementFlow, but without a lowest velocity and without a
    // message. The salt amount is read from the results sheet.
    const double concentrated =
        CheckedDiv(CheckedDiv(u.Mass * Read(perf::Amount, kFirst), state_.RegenInput.NaclStrength) * 60, R70);
    put(Step(step::SecondDisplacement, flow_col::Flow), u.FlowRate * (R68 / u.FlowRate - concentrated), flowPattern);
  });
  steps.Run([&] {
    put(Step(step::SecondDisplacement, flow_col::Velocity),
        CheckedDiv(ReadRegen(Step(step::SecondDisplacement, flow_col::Flow)), A), "#0.0");
  });
  steps.Run([&] {
    // Displacement and rinse volumes come from the resin model, not from the regeneration store as
    // in the other processes.
    put(Step(step::SecondDisplacement, flow_col::Minutes),
        CheckedDiv(m.Displct * u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))), "##0");
  });
  g.SetCell(Step(step::SecondDisplacement, flow_col::Water), "Demin");
  put(Step(step::SecondDisplacement, flow_col::Volume), m.Displct, volumePattern);

  const double net = state_.PlantInput.NetFlow;
  put(Step(step::SecondRinse, flow_col::Flow), net, flowPattern);
  steps.Run([&] { put(Step(step::SecondRinse, flow_col::Velocity), CheckedDiv(net, A), "#0.0"); });
  steps.Run(
      [&] { put(Step(step::SecondRinse, flow_col::Minutes), CheckedDiv(m.Rinse * u.MinutesMetric, net), "##0"); });
  g.SetCell(Step(step::SecondRinse, flow_col::Water), "Demin");
  put(Step(step::SecondRinse, flow_col::Volume), m.Rinse, volumePattern);
  g.SetCell(Step(step::FirstRinse, flow_col::Minutes), "");

  double time = 0, total = 0;
  for (int r = 0; r <= 8; ++r) time += ReadRegen(Step(r, flow_col::Minutes));
  for (int r = 0; r <= 7; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  put(kTotalMinutes, time, "##0");
  put(kTotalVolume, total, volumePattern);
}

// ---------------------------------------------------------------------------------------------
// Boron removal (process 15)

void SingleLineResults::FillBoronDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const design::WbaDesign& d = context_.Records.WbaDesign;
  Frm_ReSultDSN& w = design_;
  const double rv = u.ResinVolume;
  auto& m = context_.Slots.Wba.Get<resins::BoronResinModel>();

  // The boron rows' captions and units: also over saved results, whose section does not hold them.
  auto captions = [&] {
    w.ArrangeBoron();
    w.SetCell(perf::Name, kFirst, m.NameResin);
    w.SetCell(perf::Grade, kFirst, m.GradeResin);
  };
  if (Loaded()) captions();
  if (!Loaded() && !core::IsSet(state_.RunState.ResultsShown)) {
    captions();
    const double net = state_.PlantInput.NetFlow;
    const double run = state_.PlantInput.RunTime;
    const double added = st.ReadRegenValue(R::WbaGrossAddition);
    // For boron removal the silica field of the feed water holds the boron content; the ionic load
    // and the leakage are both worked out from it.
    const double boron = state_.FeedWater.Silica;
    Put(perf::Volume, kFirst, core::RoundUpTo25(rv * d.ResinVolume, metric));
    Put(perf::NetFlow, kFirst, net);
    Put(perf::NetThroughput, kFirst, net * run * u.MinutesUs);
    Put(perf::GrossThroughput, kFirst, added + u.MinutesUs * net * run);
    Put(perf::RunTime, kFirst, run);
    PutGrossFlowOverRun(kFirst, net);
    // Both volumes are taken back to the base unit before they are added. With unit factors of 1,
    // a boron content of 5, an extra volume of 50 and a flow of 40 for 20 hours give 5 x (50 +
    // 800) = 4250.
    Put(perf::IonicLoad, kFirst, boron * (added / u.WaterVolume + net / u.FlowRate * run));
    Put(perf::OperatingCapacity, kFirst, d.OperatingCapacity / 1000);
    w.SetCell(perf::IonicForm, kFirst, "Free base");
    const int acid = state_.PlantConfig.AcidType;
    w.SetCell(perf::Regenerant, kFirst, acid == core::acid::Hcl ? "HCl" : "H2SO4");
    w.SetCell(perf::RegenSystem, kFirst, "Co-Current");
    Put(perf::Leakage, kFirst, st.ReadRegenValue(R::BoronEndpoint));
    m.LeakBSR = m.f_LeakBSR(boron);
    Put(perf::OrganicLoad, kFirst, m.LeakBSR);
    // In this process the OrganicLoad field of the WBA record holds the acid amount, and
    // RegenerantAmount holds the neutralising chemical of the second column. FillBoronRegen reads
    // them the same way; swapping them by their names would exchange acid and alkali.
    Put(perf::Dosage, kFirst, CheckedDiv(d.OrganicLoad, d.ResinVolume));
    Put(perf::Amount, kFirst, d.OrganicLoad);
    Put(perf::RegenRatio, kFirst, st.ReadRegenValue(acid == core::acid::Hcl ? R::BoronHclRatio : R::BoronH2so4Ratio));
    if (st.ReadRegenValue(R::BoronNeutralizationStep) == 1) {
      const double naoh = st.ReadRegenValue(R::BoronNaohNeutralization);
      Put(perf::Dosage, kSecond, CheckedDiv(d.RegenerantAmount, d.ResinVolume));
      Put(perf::Amount, kSecond, d.RegenerantAmount);
      // A stored NaOH ratio of 0 means that soda ash neutralises instead, and the ratio then comes
      // from the soda ash entry. FillBoronRegen makes the same test to name the chemical.
      w.SetCell(perf::Regenerant, kSecond, naoh == 0 ? "Na2CO3" : "NaOH");
      Put(perf::RegenRatio, kSecond, naoh == 0 ? st.ReadRegenValue(R::BoronSodaAshNeutralization) : naoh);
      w.SetCell(perf::RegenSystem, kSecond, "Co-Current");
    }
    PutVessel(vessel::Diameter, kFirst, rv * d.VesselDiameter);
    PutVessel(vessel::Area, kFirst, d.VesselArea);
    const double shown = Read(perf::Volume, kFirst);
    PutVessel(vessel::HeightDelivered, kFirst, CheckedDiv(shown, d.VesselArea));
    // The resin is delivered as free base and swells when regenerated with acid, so this is the
    // tallest state by the model's factor; the exhausted bed is taken as 3 percent taller than
    // delivered. The cylinder below starts from this cell: a height of 1560 mm gives 2730, rounded
    // up to 2750.
    PutVessel(vessel::HeightRegenerated, kFirst, m.f_Swelling() * CheckedDiv(shown, d.VesselArea));
    PutVessel(vessel::HeightExhausted, kFirst, CheckedDiv(shown, d.VesselArea) * 1.03);
    PutVessel(vessel::CylindricalHeight, kFirst,
              core::RoundUpTo25(ReadVessel(vessel::HeightRegenerated, kFirst) * 1.75, metric));
    PutVessel(vessel::Velocity, kFirst, CheckedDiv(net, d.VesselArea));
    PutVessel(vessel::PressureDrop, kFirst, m.DpWBA);
    const double area = ReadVessel(vessel::Area, kFirst);
    // The divisions below are plain ones, so the area has to be positive here. The load is
    // throughput times suspended solids over the area: 850 m3 at 2 mg/l on 2 m2 is 850 x 2 / 2 /
    // 1000 = 0.85 kg/m2. It is also kept in the design state.
    if (area > 0) {
      state_.DesignResult.FilteredLoad = Read(perf::GrossThroughput, kFirst) / u.WaterVolume *
                                         state_.FeedWater.Suspended / (area / u.Area) / 1000 * u.AreaLoad;
      PutVessel(vessel::FilteredLoad, kFirst, state_.DesignResult.FilteredLoad);
    }
  }
  // Results that were worked out can now be saved; saved results are loaded instead, after their
  // captions have been set above.
  if (!Loaded()) {
    context_.Services.SetMenuEnabled(shell::menu::mnu_Save, true);
    context_.Services.SetMenuEnabled(shell::menu::Mnu_SaveAs, true);
  } else if (hooks_.LoadSavedDsnResults) {
    hooks_.LoadSavedDsnResults();
  }
  // Formatting and flow sheet are guarded separately: if one of them fails, the other still runs
  // and the window is still shown and closed off properly.
  core::StepGuard steps(w.Skips());
  steps.Run([&] { FormatResultLabels(2); });
  steps.Run([&] { FillBoronRegen(); });
  w.Show();
  // The closing steps of every fill, so that a boron design can be printed.
  CloseChain();
}

void SingleLineResults::FillBoronRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  ClearRegenCells(Step(step::Settling, flow_col::Flow));
  g.SetName(name::SecondBackwash, "");
  g.SetName(name::SecondRinse, "");
  if (Loaded()) return;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const design::WbaDesign& d = context_.Records.WbaDesign;
  const auto& m = context_.Slots.Wba.Get<resins::BoronResinModel>();
  const double S = ReadVessel(vessel::Area, kFirst);
  const bool neutralization = st.ReadRegenValue(R::BoronNeutralizationStep) == 1;
  // The trailing space belongs to the text, as "recirculation" or "displacement" is appended to it
  // for the captions.
  const std::string chemical = st.ReadRegenValue(R::BoronNaohNeutralization) == 0 ? "Na2CO3 " : "NaOH ";
  core::StepGuard steps(g.Skips());

  g.SetName(name::FirstBackwash, "Backwash resin");
  g.SetName(name::FirstInjection,
            std::string(state_.PlantConfig.AcidType == core::acid::Hcl ? "HCl " : "H2SO4 ") + "injection");
  g.SetName(name::FirstDisplacement, "Acid displacement");
  if (neutralization) {
    g.SetName(name::SecondInjection, chemical + "recirculation");
    g.SetName(name::SecondDisplacement, chemical + "displacement");
  } else {
    g.SetName(name::SecondInjection, "");
    g.SetName(name::SecondDisplacement, "");
    g.SetConcentration(conc::SecondInjection, "");
    g.SetName(name::SecondPercent, "");
  }
  g.SetName(name::FirstRinse, "");

  PutRegen(Step(step::FirstBackwash, flow_col::Flow), d.VesselArea * m.BackWash);
  steps.Run([&] {
    PutRegen(Step(step::FirstBackwash, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::FirstBackwash, flow_col::Flow)), S));
  });
  g.SetCell(Step(step::FirstBackwash, flow_col::Minutes), "15");
  g.SetCell(Step(step::FirstBackwash, flow_col::Water), "Permeate");
  // Worked out from the flow and minutes cells written above, so those two have to be in place
  // first.
  PutRegen(Step(step::FirstBackwash, flow_col::Volume), ReadRegen(Step(step::FirstBackwash, flow_col::Flow)) *
                                                            ReadRegen(Step(step::FirstBackwash, flow_col::Minutes)) /
                                                            u.MinutesMetric);
  PutConcentration(conc::FirstInjection, st.ReadRegenValue(R::AcidThroughWacConcentration));

  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  // One stored volume serves both displacements: two thirds follow the acid and one third follows
  // the neutralising chemical. A volume of 9 is split into 6 and 3, and the minutes of each row
  // use the same share as its volume.
  const double displacement = st.ReadRegenValue(R::RegenResult58);
  PutRegen(Step(step::FirstInjection, flow_col::Flow), acidFlow);
  steps.Run([&] { PutRegen(Step(step::FirstInjection, flow_col::Velocity), CheckedDiv(acidFlow, S)); });
  PutRegen(Step(step::FirstInjection, flow_col::Minutes), acidTime);
  g.SetCell(Step(step::FirstInjection, flow_col::Water), "Permeate");
  PutRegen(Step(step::FirstInjection, flow_col::Volume), st.ReadRegenValue(R::WacExtraThroughput));
  steps.Run([&] {
    // The OrganicLoad field is the acid amount here, as on the results sheet. The commercial acid
    // flow is taken off the dilute flow, and the water left over displaces the acid.
    const double commercial =
        CheckedDiv(CheckedDiv(u.Mass * d.OrganicLoad, state_.RegenInput.AcidStrength) * 60, acidTime);
    PutRegen(Step(step::FirstDisplacement, flow_col::Flow), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] {
    PutRegen(Step(step::FirstDisplacement, flow_col::Velocity),
             CheckedDiv(ReadRegen(Step(step::FirstDisplacement, flow_col::Flow)), S));
  });
  steps.Run([&] {
    PutRegen(
        Step(step::FirstDisplacement, flow_col::Minutes),
        CheckedDiv(displacement * 2 / 3 * u.MinutesMetric, ReadRegen(Step(step::FirstDisplacement, flow_col::Flow))));
  });
  g.SetCell(Step(step::FirstDisplacement, flow_col::Water), "Permeate");
  PutRegen(Step(step::FirstDisplacement, flow_col::Volume), displacement / 3 * 2);

  if (neutralization) {
    PutConcentration(conc::SecondInjection, st.ReadRegenValue(R::NaohConcentration));
    const double flow = st.ReadRegenValue(R::RegenResult71);
    PutRegen(Step(step::SecondInjection, flow_col::Flow), flow);
    steps.Run([&] { PutRegen(Step(step::SecondInjection, flow_col::Velocity), CheckedDiv(flow, S)); });
    PutRegen(Step(step::SecondInjection, flow_col::Minutes), st.ReadRegenValue(R::NaohInjectionTime));
    g.SetCell(Step(step::SecondInjection, flow_col::Water), "Permeate");
    steps.Run([&] {
      // The solution volume from the amount and the strength, c percent counting as 10 x c per
      // unit of volume: an amount of 200 at 4 percent is 200 / 40 = 5, with unit factors of 1.
      PutRegen(Step(step::SecondInjection, flow_col::Volume),
               u.WaterVolume * CheckedDiv(u.Mass * d.RegenerantAmount, 10 * st.ReadRegenValue(R::NaohConcentration)));
    });
    // This displacement has a set velocity of 8 m/h, turned into the shown unit, and its flow
    // follows from the area: 16 on 2 m2. A volume of 3 then takes 3 x 60 / 16 = 11.25 minutes with
    // MinutesMetric at 60. Velocity, flow and minutes have to be written in that order.
    g.SetCell(Step(step::SecondDisplacement, flow_col::Velocity), core::SingleText(8 * u.Velocity, Seps(state_)));
    PutRegen(Step(step::SecondDisplacement, flow_col::Flow),
             ReadRegen(Step(step::SecondDisplacement, flow_col::Velocity)) * S);
    steps.Run([&] {
      PutRegen(
          Step(step::SecondDisplacement, flow_col::Minutes),
          CheckedDiv(displacement / 3 * u.MinutesMetric, ReadRegen(Step(step::SecondDisplacement, flow_col::Flow))));
    });
    g.SetCell(Step(step::SecondDisplacement, flow_col::Water), "Permeate");
    PutRegen(Step(step::SecondDisplacement, flow_col::Volume), displacement / 3);
  }

  // Added up from the shown cells once both parts of the sheet are written; without neutralisation
  // the second rows were left as cleared and have no figures to add.
  double time = 0, total = 0;
  for (int r = 0; r <= 8; ++r) time += ReadRegen(Step(r, flow_col::Minutes));
  for (int r = 0; r <= 7; ++r) total += ReadRegen(Step(r, flow_col::Volume));
  PutRegen(kTotalMinutes, time);
  PutRegen(kTotalVolume, total);
}

}  // namespace plz::results
