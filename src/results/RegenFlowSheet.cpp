/*
 * Fills the regeneration flow sheet: for each backwash, injection, displacement and rinse it
 * writes name, flow, velocity, time, water kind and volume. The filler clears the sheet, then
 * takes one of two routes, a new design whose first failure ends the fill, or a plant in place
 * where failing cells are passed over. Cells hold text and double as working storage: displacement
 * reads the injection row, and the water blockage reads both, so the steps must run in
 * regeneration order. The functions after the filler work on a finished sheet; they give the share
 * of one acid step, tidy unused acid rows, format the cells and restore captions as they were
 * shown.
 */
#include "results/RegenFlowSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "results/RegenFormat.h"

namespace plz::results {

namespace {

namespace col = regen_col;
namespace rv = core::StoRegVa;
namespace cz = core::StoCusPz;
namespace sz = core::StoSizVa;

constexpr const char* kOneTwentieth = "1/20 reg. *";

// The captions no fill writes: the acid-per-step names, the water-blockage names and the
// scavenger's step names, which stand in reverse order (Rinse Scavenger in the name cell of
// row 21, on the backwash's line), with its regenerant remark on the injection line.
void PutFixedCaptions(RegenFlowSheetView& v) {
  // Written into a freshly made sheet as well as after each clearing, so both start from the same
  // captions.
  const char* scav[] = {"Rinse Scavenger", "Chemicals displacement", "Chemicals injection", "Backwash"};
  for (int i = 0; i < 4; ++i) v(regen_row::ScavengerRinse + i, col::StepName) = scav[i];
  v(regen_row::ScavengerRinse, col::Remark) = "10% NaCl+1.25% NaOH";
  for (int k = 0; k < 3; ++k) {
    v(regen_row::WacAcidStep1 + k, col::StepName) = "Step " + std::to_string(k + 1);
    v(regen_row::WacAcidStep1 + k, col::RemarkUnit) = "%";
  }
  v(regen_row::CationWaterBlockage, col::StepName) = " Water blockage flow";
  v(regen_row::AnionWaterBlockage, col::StepName) = " Water blockage flow";
}

// Does one fill of one sheet. Later steps read numbers back from cells written by earlier ones, so
// moving an assignment can change other rows. The New methods let errors travel up to Run, while
// the Existing methods wrap the assignments that may fail in Try.
class FlowSheetFiller {
 public:
  // Keeps references to the inputs and the sheet and copies neither; both must live until Run has
  // returned.
  FlowSheetFiller(const RegenFillInputs& in, RegenFlowSheetView& v) : in_(in), v_(v), u_(in.Units) {}

  void Run();

 private:
  // Cell text and numbers.
  std::string T(double x) const { return core::DoubleText(core::Checked(x), in_.Seps); }
  // Plain reading of a cell. The sums over the acid steps depend on the blank cells of unused
  // steps counting as nothing.
  double N(const std::string& s) const { return core::ParseNumber(s, in_.Seps); }
  // Strict reading for places where a blank or non-numeric cell must stop the step instead of
  // entering the calculation as a number.
  double X(const std::string& s) const {
    if (!core::IsNumeric(s, in_.Seps)) throw core::CalcError("Type mismatch: \"" + s + "\"");
    return core::ParseNumber(s, in_.Seps);
  }
  // Picks the number of decimals from the size of the value, whereas T writes the number without a
  // display pattern.
  std::string Fmt(double x) const { return core::Format(x, core::ChooseFormatByMagnitude(x), in_.Seps); }
  static double Div(double a, double b) { return core::CheckedDiv(a, b); }
  // Turns a missing input into a calculation error that carries the member's name. In a new design
  // this ends the whole fill; for a plant in place it costs the assignments of the surrounding
  // Try.
  static double Need(const std::optional<double>& member, const char* name) {
    if (!member) throw core::CalcError(std::string("Object variable not set: ") + name);
    return *member;
  }
  // Some callers compute the index: 22 + k is the concentration, 28 + k the dosage, 31 + k the
  // flow and 34 + k the velocity through the WAC for acid step k. The entries of the three steps
  // must therefore stay next to each other in the store.
  double R(int n) const { return in_.R[n]; }
  // Here too an index is computed: 9 + k is the custom velocity of acid step k, used for steps 2
  // and 3. A value of 0 means none was entered.
  double C(int n) const { return in_.C[n]; }
  double Sz(int n) const { return in_.Size[n]; }
  std::string& Cell(int row, int c) { return v_(row, c); }
  double NC(int row, int c) const { return N(v_(row, c)); }
  // The existing-plant fill passes over each failing assignment.
  void Try(const std::function<void()>& step) { core::SkipOnFailure(Skips(), step); }
  // The filler's own log is a member, so the returned reference stays valid for the whole fill
  // when the caller supplies no log.
  core::SkipLog& Skips() { return in_.Skips ? *in_.Skips : ownSkips_; }
  bool Metric() const { return core::IsSet(u_.Metric); }
  const char* BvUnit() const { return Metric() ? "Bv" : "gals/ft3"; }
  // Minutes in the time unit of the flow rates. With a factor of 60, a flow of 20 and a volume of
  // 5 give 60 / 20 * 5 = 15 minutes; the volumes use the same relation the other way round.
  double Minutes() const { return u_.MinutesMetric; }

  int L() const { return in_.Plant.CationLayout; }
  int La() const { return in_.Plant.AnionLayout; }
  int S() const { return in_.Plant.CationRegenSys; }
  int Sa() const { return in_.Plant.AnionRegenSys; }
  int A() const { return in_.Plant.AcidType; }
  std::string CationCompactWater() const {
    const int w = in_.Regen.CationCompactWater;
    return w == 0 ? "Raw" : (w == 1 ? "Demin" : "Decat");
  }
  std::string AnionCompactWater() const { return in_.Regen.AnionCompactWater == 0 ? "Decat" : "Demin"; }
  std::string InjectionWater() const { return S() == core::regen::CoFlow ? "Raw" : "Demin"; }
  std::string CausticWater() const {
    return (Sa() == core::regen::CoFlow || La() == core::anion_layout::Wba) ? "Decat" : "Demin";
  }

  // The name of the NaOH injection rows, with the regeneration temperature.
  std::string CausticInjectionName() const {
    const double temp = Metric() ? in_.Regen.RegenTempC : in_.Regen.RegenTempF;
    // The degree sign is written as its two UTF-8 bytes. The unit letter stands in a separate
    // literal because C and F are hexadecimal digits and would otherwise be read as part of the
    // escape.
    return " NaOH injection at " + core::Format(temp, "##0", in_.Seps) +
           (Metric() ? "\xC2\xB0"
                       "C"
                     : "\xC2\xB0"
                       "F");
  }

  void Clear();
  void ScavengerRows();
  void StarsAndTidy();
  void ContactWarning();

  // New design, cation side: the regeneration steps in their order.
  void NewCation();
  void NewCationBackwashes();
  void NewSacBackwash();
  void NewLayeredCationBackwash();
  void NewTrainSacBackwash();
  void NewWacBackwash();
  void NewOneStepAcidInjection();
  void NewStepwiseAcidInjection();
  void NewAcidThroughWac();
  void NewAcidDisplacement();
  void NewCationWaterBlockage();
  void NewCationRinse();
  void NewSingleStepFinish();
  void AddSacCompactionRows();
  void AddSacBackwashRow();
  void SacBackwashFlowFromVelocity(double area);
  void SacBackwashVolumeFromFlow();
  void AcidThroughWacRows(bool existing);
  void AcidThroughWacAvg();
  // New design, anion side.
  void NewAnion();
  void NewAnionBackwashes();
  void NewSbaBackwash();
  void NewLayeredAnionBackwash();
  void NewTrainAnionBackwashes();
  void NewTrainSbaBackwash();
  void NewTrainWbaBackwash();
  void NewCausticInjection();
  void NewSecondCausticInjection();
  void NewCausticDisplacement();
  void NewAnionWaterBlockage();
  void NewAnionRinse();
  void AddAnionCompactionRows(double wbaArea);
  void AddAnionBackwashRows(double wbaArea);
  double NewAnionArea() const;
  double NewAnionResinVolume() const { return R(rv::WbaResinVolume) + R(rv::SbaResinVolume); }
  double NewCausticVolume(double level, double resin, double c) const;
  bool CausticVolumeFromFlow() const;
  void InjectedVolume(int row);
  // Plant in place, cation side. Each failing cell is passed over.
  void ExistingCation();
  void ExistingCationBackwashes();
  void ExistingSacBackwash();
  void ExistingLayeredCationBackwash();
  void ExistingTrainCationBackwashes();
  void ExistingWacBackwash();
  void ExistingSacBackwashFlow(double area);
  void ExistingSacBackwashVolume();
  void ExistingStepwiseAcidInjection();
  void ExistingOneStepAcidInjection();
  void ExistingAcidThroughWac();
  void ExistingAcidDisplacement();
  void ExistingCationRinse();
  void TryDuration(int row);
  double ExistingWacVolume() const;
  double ExistingCationArea() const;
  double ExistingAcidVolume(double dosage, double c) const;
  // Plant in place, anion side.
  void ExistingAnion();
  void ExistingAnionBackwashes();
  void ExistingTrainAnionBackwashes();
  void ExistingLayeredAnionBackwash();
  void ExistingWbaBackwash();
  void ExistingWbaCompaction(const std::string& water);
  void ExistingWbaBackwashVolume();
  void ExistingSbaBackwashFlow();
  void ExistingCausticInjection();
  void ExistingSecondCausticInjection();
  void ExistingCausticDisplacement();
  void ExistingAnionRinse();
  void ExistingSeparateWbaRows();
  double ExistingAnionResinVolume() const;
  double ExistingCausticVolume(double m, double c) const;

  // The area the acid flows through depends on the layout: the single SAC's own vessel, the shared
  // vessel of a layered bed, or the SAC vessel of the train.
  double NewSacArea() const {
    if (L() == core::cation_layout::Sac) return in_.Sac.VesselArea;
    if (core::layout::InOneVessel(L())) return in_.CationTrain.CommonVesselArea;
    return in_.CationTrain.SacVesselArea;
  }
  double NewWacArea() const {
    return core::layout::InOneVessel(L()) ? in_.CationTrain.CommonVesselArea : in_.CationTrain.WacVesselArea;
  }

  const RegenFillInputs& in_;
  RegenFlowSheetView& v_;
  const core::UnitSystem& u_;
  core::SkipLog ownSkips_;  // when the caller gives no log
  // Lowest velocity accepted for the NaOH displacement. Both displacement methods set it anew
  // before they compare against it.
  double minDisplacementVelocity_ = 0;
};

// Brings the sheet to a known blank state, so that a shorter regeneration leaves no rows from an
// earlier fill. Names and remarks are cleared down to the anion rinse, the columns from flow rate
// to volume in every row.
void FlowSheetFiller::Clear() {
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    if (r <= regen_row::AnionRinse) {
      Cell(r, col::StepName).clear();
      Cell(r, col::RemarkUnit).clear();
      // With stepwise sulfuric acid the three concentration cells start at "0" instead of blank,
      // so an unused step still shows a concentration of zero.
      Cell(r, col::Remark) =
          (r >= regen_row::AcidInjection && r <= regen_row::AcidStep3 && A() == core::acid::SulfuricStepwise) ? "0"
                                                                                                              : "";
    }
    for (int c = col::FlowRate; c <= col::Volume; ++c) Cell(r, c).clear();
  }
  for (std::string& d : v_.StepDosage) d.clear();
  for (int i = 0; i < 6; ++i) v_.DosageHidden[i] = false;
  for (auto& row : v_.Hidden) row.fill(false);
  v_.StepFrameVisible = false;
  v_.ContactState = -1;
  v_.DisplacementRaised = false;
  // The fixed captions of the window design, the scavenger's step names with them.
  PutFixedCaptions(v_);
}

// The row constants and the figures run in opposite order: the ScavengerRinse row takes the
// backwash figures and the ScavengerBackwash row the rinse, in line with the reversed step names.
// Each cell is tried on its own in both design types.
void FlowSheetFiller::ScavengerRows() {
  const double area = in_.Scavenger.VesselArea;
  Try([&] {
    if (!(in_.Scavenger.NaOHLevel > 0)) Cell(regen_row::ScavengerRinse, col::Remark) = "10% NaCl";
  });
  Try([&] { Cell(regen_row::ScavengerRinse, col::Velocity) = T(Need(in_.ScavBackWash, "BackWash")); });
  Try([&] { Cell(regen_row::ScavengerRinse, col::FlowRate) = T(area * Need(in_.ScavBackWash, "BackWash")); });
  Try([&] { Cell(regen_row::ScavengerRinse, col::Duration) = "30"; });
  Try([&] {
    // Thirty minutes of flow: half of an hourly flow in metric units, thirty times a flow per
    // minute otherwise. An hourly flow of 12 gives 6.
    Cell(regen_row::ScavengerRinse, col::Volume) =
        T(NC(regen_row::ScavengerRinse, col::FlowRate) * (Metric() ? 0.5 : 30.0));
  });
  Try([&] { Cell(regen_row::ScavengerDisplacement, col::FlowRate) = T(R(rv::ScavChemicalFlow)); });
  Try([&] { Cell(regen_row::ScavengerDisplacement, col::Velocity) = T(Div(R(rv::ScavChemicalFlow), area)); });
  Try([&] { Cell(regen_row::ScavengerDisplacement, col::Volume) = T(R(rv::ScavChemicalVolume)); });
  Try([&] {
    Cell(regen_row::ScavengerDisplacement, col::Duration) =
        T(Div(R(rv::ScavChemicalVolume) * Minutes(), R(rv::ScavChemicalFlow)));
  });
  Try([&] {
    // b is the part of the flow taken up by the salt solution itself; the rest is the flow of this
    // row. With unit factors of 1, 100 of salt at strength 1000 over 60 minutes gives b = 0.1, and
    // a chemical flow of 2 leaves 1.9.
    const double nacl = N(in_.ScavengerNacl);
    const double b = Div(Div(nacl * u_.Mass, in_.Regen.NaclStrength) * 60, R(rv::ScavChemicalTime));
    Cell(regen_row::ScavengerInjection, col::FlowRate) = T(u_.FlowRate * (R(rv::ScavChemicalFlow) / u_.FlowRate - b));
  });
  Try([&] {
    Cell(regen_row::ScavengerInjection, col::Velocity) = T(Div(NC(regen_row::ScavengerInjection, col::FlowRate), area));
  });
  Try([&] { Cell(regen_row::ScavengerInjection, col::Volume) = T(Need(in_.ScavDisplct, "Displct")); });
  Try([&] { Cell(regen_row::ScavengerBackwash, col::FlowRate) = T(R(rv::GrossFlowRate)); });
  // Reads the flow and the volume from the same row, so both have to be written before it.
  Try([&] {
    Cell(regen_row::ScavengerInjection, col::Duration) =
        T(Div(Minutes(), NC(regen_row::ScavengerInjection, col::FlowRate)) *
          NC(regen_row::ScavengerInjection, col::Volume));
  });
  Try([&] { Cell(regen_row::ScavengerBackwash, col::Velocity) = T(in_.Scavenger.Velocity); });
  Try([&] { Cell(regen_row::ScavengerBackwash, col::Volume) = T(Need(in_.ScavRinse, "Rinse")); });
  Try([&] {
    Cell(regen_row::ScavengerBackwash, col::Duration) =
        T(Div(Minutes(), NC(regen_row::ScavengerBackwash, col::FlowRate)) *
          NC(regen_row::ScavengerBackwash, col::Volume));
  });
  Cell(regen_row::ScavengerRinse, col::WaterKind) = "Raw";
  for (int r : {regen_row::ScavengerDisplacement, regen_row::ScavengerInjection, regen_row::ScavengerBackwash})
    Cell(r, col::WaterKind) = "Demin";
}

// ---- New design, cation side ----

void FlowSheetFiller::AddSacCompactionRows() {
  // The names go in first: if the compaction velocity is missing, the error leaves them standing
  // and skips the rest. The flow rate is left to the caller, since the vessel area depends on the
  // layout.
  Cell(regen_row::SacBackwash, col::StepName) = " SAC compaction";
  Cell(regen_row::CationSettling, col::StepName) = " Resin settling";
  Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction"));
  Cell(regen_row::SacBackwash, col::Duration) = "3";
  Cell(regen_row::SacBackwash, col::WaterKind) = CationCompactWater();
  Cell(regen_row::CationSettling, col::Duration) = "10";
  Cell(regen_row::SacBackwash, col::Volume) = Fmt(R(rv::SacBackwashVolume2));
}

void FlowSheetFiller::AddSacBackwashRow() {
  Cell(regen_row::SacBackwash, col::StepName) = " SAC backwash";
  Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacBackWash, "BackWash"));
  Cell(regen_row::SacBackwash, col::Duration) = "15";
  Cell(regen_row::SacBackwash, col::WaterKind) = "Raw";
  // The remark is left off for co-current regeneration. The text is trimmed before the comparison
  // so that padding does not make it look like another system.
  if (core::TrimText(in_.SacRegenSystemText) != "Co-Current") Cell(regen_row::SacBackwash, col::Remark) = kOneTwentieth;
}

void FlowSheetFiller::NewCation() {
  // Layouts without a SAC vessel (none, WAC alone, mixed bed) have no cation rows.
  if (L() < core::cation_layout::Sac || L() > core::cation_layout::WacSacPlate) return;
  // The backwash rows stand alone, but from the injection on each step reads the ones before it:
  // displacement needs the injection flow, and the water blockage needs the flows and times of
  // both.
  NewCationBackwashes();
  if (A() != core::acid::SulfuricStepwise) {
    NewOneStepAcidInjection();
  } else {
    NewStepwiseAcidInjection();
  }
  // Comes after the injection because the steps through the WAC take their times and flows from
  // the injection rows.
  if (L() >= core::cation_layout::WacSac && L() <= core::cation_layout::WacSacPlate) NewAcidThroughWac();
  NewAcidDisplacement();
  if (S() == core::regen::WaterBlock) NewCationWaterBlockage();
  if (in_.Regen.RinseMode == core::rinse::ToWaste) NewCationRinse();
  NewSingleStepFinish();
}

void FlowSheetFiller::SacBackwashFlowFromVelocity(double area) {
  // Needs the velocity already in the row: 10 through an area of 2 gives a flow of 20.
  Cell(regen_row::SacBackwash, col::FlowRate) = T(NC(regen_row::SacBackwash, col::Velocity) * area);
}

void FlowSheetFiller::SacBackwashVolumeFromFlow() {
  // Flow times time: 20 over 15 minutes with a minutes factor of 60 gives 5. The flow and the
  // duration must be in the row first.
  Cell(regen_row::SacBackwash, col::Volume) =
      T(NC(regen_row::SacBackwash, col::FlowRate) * NC(regen_row::SacBackwash, col::Duration) / Minutes());
}

// The backwashes (or compactions) and the cation settling.
void FlowSheetFiller::NewCationBackwashes() {
  if (L() == core::cation_layout::Sac) {
    NewSacBackwash();
  } else if (core::layout::InOneVessel(L())) {
    NewLayeredCationBackwash();
  } else {  // layout 3
    NewTrainSacBackwash();
    NewWacBackwash();
  }
}

// Systems 1 and 7 compact the bed, systems 3, 4 and 5 backwash it, and the other codes write no
// row. Systems 3 and 4 show the stored backwash volume, system 5 the volume from the shown flow
// and time.
void FlowSheetFiller::NewSacBackwash() {
  const int s = S();
  if (s == 1 || s == 7) {
    AddSacCompactionRows();
    SacBackwashFlowFromVelocity(in_.Sac.VesselArea);
    // Replaces the stored volume that AddSacCompactionRows has just written, so that flow, time
    // and volume of the row agree.
    SacBackwashVolumeFromFlow();
  } else if (s == 3 || s == 4) {
    AddSacBackwashRow();
    SacBackwashFlowFromVelocity(in_.Sac.VesselArea);
    Cell(regen_row::SacBackwash, col::Volume) = Fmt(R(rv::SacBackwashVolume));
  } else if (s == 5) {
    AddSacBackwashRow();
    SacBackwashFlowFromVelocity(in_.Sac.VesselArea);
    SacBackwashVolumeFromFlow();
  }
}

// A layered bed is treated as one body in the common vessel, so a single row covers both resins.
// The rows are written here and not by the shared SAC helpers because the captions differ and the
// backwash remark does not depend on the regeneration system text.
void FlowSheetFiller::NewLayeredCationBackwash() {
  const int s = S();
  if (s == 1 || s == 7) {
    Cell(regen_row::SacBackwash, col::StepName) = " LBC compaction";
    Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction"));
    Cell(regen_row::SacBackwash, col::Duration) = "3";
    Cell(regen_row::SacBackwash, col::WaterKind) = CationCompactWater();
    SacBackwashFlowFromVelocity(in_.CationTrain.CommonVesselArea);
    SacBackwashVolumeFromFlow();
    Cell(regen_row::CationSettling, col::StepName) = " Resin settling";
    Cell(regen_row::CationSettling, col::Duration) = "10";
  } else if (s == 3 || s == 4 || s == 5) {
    Cell(regen_row::SacBackwash, col::StepName) = " LBC backwash";
    Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacBackWash, "BackWash"));
    Cell(regen_row::SacBackwash, col::Duration) = "15";
    Cell(regen_row::SacBackwash, col::WaterKind) = "Raw";
    Cell(regen_row::SacBackwash, col::Remark) = kOneTwentieth;
    SacBackwashFlowFromVelocity(in_.CationTrain.CommonVesselArea);
    Cell(regen_row::SacBackwash, col::Volume) = Fmt(R(rv::SacBackwashVolume));
  }
}

void FlowSheetFiller::NewTrainSacBackwash() {
  const int s = S();
  if (s == 1 || s == 7) {
    // Both compaction systems show the compaction water of the regeneration; the backwash water
    // is written for the blocked systems only and is 0 here.
    AddSacCompactionRows();
    SacBackwashFlowFromVelocity(in_.CationTrain.SacVesselArea);
  } else if (s == 3 || s == 4 || s == 5) {
    AddSacBackwashRow();
    SacBackwashFlowFromVelocity(in_.CationTrain.SacVesselArea);
    Cell(regen_row::SacBackwash, col::Volume) = Fmt(R(rv::SacBackwashVolume));
  }
}

void FlowSheetFiller::NewWacBackwash() {
  // The WAC of a train has its own regeneration system, and that one decides between compaction
  // and backwash, not the system of the SAC. A packed bed gets no row.
  const int w = in_.Plant.WacRegenSys;
  if (w == core::regen::Strativ || w == core::regen::Ufd) {
    const double c = Need(in_.WacComPaction, "ComPaction");
    Cell(regen_row::WacBackwash, col::StepName) = " WAC compaction";
    Cell(regen_row::WacBackwash, col::Velocity) = T(c);
    Cell(regen_row::WacBackwash, col::FlowRate) = T(in_.CationTrain.WacVesselArea * c);
    Cell(regen_row::WacBackwash, col::Duration) = "3";
    Cell(regen_row::WacBackwash, col::WaterKind) = CationCompactWater();
    Cell(regen_row::WacBackwash, col::Volume) = T(R(rv::WacBackwashVolume));
  } else if (w != core::regen::PackedBed) {
    const double b = Need(in_.WacBackWash, "BackWash");
    Cell(regen_row::WacBackwash, col::StepName) = " WAC backwash";
    Cell(regen_row::WacBackwash, col::Velocity) = T(b);
    Cell(regen_row::WacBackwash, col::FlowRate) = T(in_.CationTrain.WacVesselArea * b);
    Cell(regen_row::WacBackwash, col::Duration) = "15";
    Cell(regen_row::WacBackwash, col::WaterKind) = "Raw";
    Cell(regen_row::WacBackwash, col::Volume) =
        T(NC(regen_row::WacBackwash, col::FlowRate) * NC(regen_row::WacBackwash, col::Duration) / Minutes());
  }
}

// HCl or sulfuric acid in one step.
void FlowSheetFiller::NewOneStepAcidInjection() {
  // One injection row carries the whole regeneration; the names of the second and third step are
  // cleared so that they do not appear as empty steps.
  const double sacArea = NewSacArea();
  Cell(regen_row::AcidInjection, col::StepName) = A() == core::acid::Hcl ? " HCl injection" : " 1 step H2SO4";
  Cell(regen_row::AcidStep2, col::StepName).clear();
  Cell(regen_row::AcidStep3, col::StepName).clear();
  Cell(regen_row::AcidInjection, col::RemarkUnit) = "%";
  Cell(regen_row::AcidInjection, col::Remark) = T(R(rv::AcidStep1Concentration));
  // The stored injection flow is a velocity. It goes unchanged into the velocity column and is
  // multiplied by the area here: 5 through an area of 3 gives 15.
  Cell(regen_row::AcidInjection, col::FlowRate) = T(R(rv::AcidInjectionFlow) * sacArea);
  Cell(regen_row::AcidInjection, col::Velocity) = T(R(rv::AcidInjectionFlow));
  Cell(regen_row::AcidInjection, col::WaterKind) = InjectionWater();
  const double level = L() == core::cation_layout::Sac ? in_.Sac.RegenLevel : Need(in_.SacRegLevSAC, "RegLevSAC");
  // Volume of diluted acid: resin volume times dosage is the acid mass, and ten times the
  // percentage is the acid in one unit of solution. With unit factors of 1, resin 2, level 60 and
  // 5 % give 120 / 50 = 2.4.
  Cell(regen_row::AcidInjection, col::Volume) =
      T(Div(R(rv::SacResinVolume) * level * u_.Mass, 10 * R(rv::AcidStep1Concentration)) * u_.WaterVolume);
  // The time follows from the flow and the volume of this row, so it has to be the last cell
  // written.
  Cell(regen_row::AcidInjection, col::Duration) =
      T(Div(Minutes(), NC(regen_row::AcidInjection, col::FlowRate)) * NC(regen_row::AcidInjection, col::Volume));
}

// Sulfuric acid in up to three steps, each with its dosage.
void FlowSheetFiller::NewStepwiseAcidInjection() {
  const double sacArea = NewSacArea();
  Cell(regen_row::AcidInjection, col::StepName) = " H2SO4 step 1";
  Cell(regen_row::AcidStep2, col::StepName) = " H2SO4 step 2";
  Cell(regen_row::AcidStep3, col::StepName) = " H2SO4 step 3";
  for (int r = regen_row::AcidInjection; r <= regen_row::AcidStep3; ++r) Cell(r, col::RemarkUnit) = "%";
  for (int k = 1; k <= 3; ++k) {
    const int row = regen_row::AcidInjection - 1 + k;
    // The first step exists in each stepwise regeneration; the second and third depend on their
    // concentration. For a missing step the figures are cleared, while its name and percent sign
    // stay.
    const bool exists =
        k == 1 || (k == 2 && R(rv::AcidStep2Concentration) > 0) || (k == 3 && R(rv::AcidStep3Concentration) != 0);
    if (!exists) {
      for (int c : {col::FlowRate, col::Velocity, col::WaterKind, col::Volume, col::Duration}) Cell(row, c).clear();
      continue;
    }
    Cell(row, col::Remark) = T(R(22 + k));
    // The first three dosage slots hold the numbers and the last three their units: step 2 uses
    // slots 1 and 4.
    v_.StepDosage[k - 1] = T(R(28 + k));
    v_.StepDosage[k + 2] = Metric() ? "g/l" : "lbs/ft3";
    // Steps 2 and 3 may have their own velocity. Without one they run at the general injection
    // velocity, which step 1 uses in any case.
    double vel = R(rv::AcidInjectionFlow);
    if (k > 1 && C(9 + k) > 0) vel = C(9 + k);
    Cell(row, col::Velocity) = T(vel);
    Cell(row, col::FlowRate) = T(vel * sacArea);
    Cell(row, col::WaterKind) = InjectionWater();
    // The same mass balance as in the one-step injection, with the dosage and concentration of
    // this step. With unit factors of 1, dosage 20, resin 2 and 2 % give 40 / 20 = 2.
    Cell(row, col::Volume) = T(Div(R(28 + k) * R(rv::SacResinVolume) * u_.Mass, 10 * R(22 + k)) * u_.WaterVolume);
    Cell(row, col::Duration) = T(Div(Minutes(), NC(row, col::FlowRate)) * NC(row, col::Volume));
  }
}

void FlowSheetFiller::NewAcidThroughWac() {
  Cell(regen_row::AcidThroughWac, col::Remark) =
      T(A() == core::acid::Hcl ? R(rv::AcidStep1Concentration) : R(rv::AcidThroughWacConcentration));
  Cell(regen_row::AcidThroughWac, col::StepName) = " Acid through WAC";
  Cell(regen_row::AcidThroughWac, col::RemarkUnit) = "%";
  // Fills the step rows through the WAC. It must run before the volume below, which adds up those
  // rows.
  AcidThroughWacRows(false);
  // One constant step writes no step rows: the dilution water of the regeneration itself.
  Cell(regen_row::AcidThroughWac, col::Volume) =
      A() == core::acid::Hcl ? "0"
      : A() == core::acid::SulfuricConstant
          ? T(R(rv::WacExtraThroughput))
          : T(NC(regen_row::WacAcidStep1, col::Volume) + NC(regen_row::WacAcidStep2, col::Volume) +
              NC(regen_row::WacAcidStep3, col::Volume));
  Cell(regen_row::AcidThroughWac, col::WaterKind) = A() == core::acid::Hcl ? "" : "Raw";
  // The acid passes the WAC for as long as it is injected, so the time is the sum of the injection
  // steps; rows of unused steps are blank and add nothing.
  Cell(regen_row::AcidThroughWac, col::Duration) =
      T(NC(regen_row::AcidInjection, col::Duration) + NC(regen_row::AcidStep2, col::Duration) +
        NC(regen_row::AcidStep3, col::Duration));
  // Hydrochloric acid goes through the WAC undiluted: the flow equals the injection flow, the
  // extra volume is 0, and only the velocity changes with the WAC vessel's area.
  if (A() == core::acid::Hcl) {
    Cell(regen_row::AcidThroughWac, col::FlowRate) = T(NC(regen_row::AcidInjection, col::FlowRate));
    Cell(regen_row::AcidThroughWac, col::Velocity) = T(Div(NC(regen_row::AcidThroughWac, col::FlowRate), NewWacArea()));
  } else {
    AcidThroughWacAvg();
  }
}

void FlowSheetFiller::NewAcidDisplacement() {
  Cell(regen_row::AcidDisplacement, col::StepName) = " Acid displacement";
  Cell(regen_row::AcidDisplacement, col::RemarkUnit) = BvUnit();
  Cell(regen_row::AcidDisplacement, col::Remark) = T(R(rv::AcidDisplacementValue));
  const double m = core::layout::IsTrain(L()) ? in_.CationTrain.AcidAmount : in_.Sac.RegenerantAmount;
  // q is the concentrated acid's share of the injection flow. Displacement carries on with the
  // dilution water alone, so q is taken off. With unit factors of 1, 300 of acid at strength 600
  // and step terms adding up to 30 give 1, and an injection flow of 8 leaves 7.
  const double q = Div(60 * u_.Mass * m,
                       in_.Regen.AcidStrength * (R(rv::AcidStep1Term) + R(rv::AcidStep2Term) + R(rv::AcidStep3Term)));
  Cell(regen_row::AcidDisplacement, col::FlowRate) =
      T(u_.FlowRate * (NC(regen_row::AcidInjection, col::FlowRate) / u_.FlowRate - q));
  // Lower limit for the displacement velocity: 85 % of the acid velocity needed by the Strativ and
  // Ufd systems, three velocity units for the others.
  const double vmin = (S() == core::regen::Strativ || S() == core::regen::Ufd)
                          ? 0.85 * Need(in_.SacVelAcidSAC, "VelAcidSAC")
                          : 3 * u_.Velocity;
  const double area = NewSacArea();
  // Velocity and flow are raised together so that they still match the area: a flow of 7 through 3
  // gives 2.33, which becomes velocity 3 and flow 9 at a limit of 3. A custom velocity for the
  // first acid step switches the limit off.
  if (!(C(cz::AcidStep1Velocity) > 0) && Div(NC(regen_row::AcidDisplacement, col::FlowRate), area) < vmin) {
    Cell(regen_row::AcidDisplacement, col::Velocity) = T(vmin);
    Cell(regen_row::AcidDisplacement, col::FlowRate) = T(vmin * area);
  } else {
    Cell(regen_row::AcidDisplacement, col::Velocity) = T(Div(NC(regen_row::AcidDisplacement, col::FlowRate), area));
  }
  Cell(regen_row::AcidDisplacement, col::WaterKind) = InjectionWater();
  Cell(regen_row::AcidDisplacement, col::Volume) =
      T((R(rv::WacResinVolume) + R(rv::SacResinVolume)) * NC(regen_row::AcidDisplacement, col::Remark));
  // Both cells are read strictly, so a blank volume or flow ends the fill here instead of giving a
  // meaningless time.
  Cell(regen_row::AcidDisplacement, col::Duration) =
      T(X(Cell(regen_row::AcidDisplacement, col::Volume)) *
        Div(Minutes(), X(Cell(regen_row::AcidDisplacement, col::FlowRate))));
}

void FlowSheetFiller::NewCationWaterBlockage() {
  // The row is shown on demand, and this flag tells the sheet to show it.
  v_.Row26Shown = true;
  Cell(regen_row::CationWaterBlockage, col::Volume) = T(R(rv::BlockWaterVolumeCation));
  Cell(regen_row::CationWaterBlockage, col::WaterKind) = "Raw";
  // The flow cell holds a range and not a number: injection 10 and displacement 7 read "13.0 to
  // 9.1". It must not be used as input to a calculation.
  Cell(regen_row::CationWaterBlockage, col::FlowRate) =
      core::Format(1.3 * NC(regen_row::AcidInjection, col::FlowRate), "#,##0.0", in_.Seps) + " to " +
      core::Format(1.3 * NC(regen_row::AcidDisplacement, col::FlowRate), "#,##0.0", in_.Seps);
  // The blocking water runs during the injection steps and the displacement, so its time is the
  // sum of theirs. Both must have been written before.
  Cell(regen_row::CationWaterBlockage, col::Duration) =
      T(NC(regen_row::AcidInjection, col::Duration) + NC(regen_row::AcidStep2, col::Duration) +
        NC(regen_row::AcidStep3, col::Duration) + NC(regen_row::AcidDisplacement, col::Duration));
}

void FlowSheetFiller::NewCationRinse() {
  const double area = NewSacArea();
  Cell(regen_row::CationRinse, col::StepName) = " Cation rinse";
  Cell(regen_row::CationRinse, col::RemarkUnit) = BvUnit();
  Cell(regen_row::CationRinse, col::Remark) = T(R(rv::CationRinseValue));
  // The rinse runs at the gross service flow, and its velocity follows from the SAC vessel.
  Cell(regen_row::CationRinse, col::FlowRate) = T(R(rv::GrossFlowRate));
  Cell(regen_row::CationRinse, col::Velocity) = T(Div(R(rv::GrossFlowRate), area));
  Cell(regen_row::CationRinse, col::WaterKind) = "Raw";
  // The remark is a number of bed volumes and applies to both cation resins: 3 with 1 of WAC and 2
  // of SAC gives a volume of 9.
  Cell(regen_row::CationRinse, col::Volume) =
      T((R(rv::WacResinVolume) + R(rv::SacResinVolume)) * NC(regen_row::CationRinse, col::Remark));
  Cell(regen_row::CationRinse, col::Duration) =
      T(Div(Minutes(), NC(regen_row::CationRinse, col::FlowRate)) * NC(regen_row::CationRinse, col::Volume));
}

// Without a second acid step the first step's dosage is not shown.
void FlowSheetFiller::NewSingleStepFinish() {
  // The second dosage stays empty both for a one-step acid and for a stepwise acid with a single
  // step, so this test covers both.
  if (v_.StepDosage[1].empty()) {
    // Slot 0 is the dosage of the first step and slot 3 its unit; they have to be hidden together.
    v_.DosageHidden[0] = v_.DosageHidden[3] = true;
    // Sulfuric acid at constant concentration has no per-step rows: its flow and velocity
    // through the WAC follow the hydrochloric-acid rule.
    if (A() == core::acid::SulfuricStepwise) {
      // With a single step there is nothing to average, so the main WAC row takes the texts of its
      // first step row unchanged.
      Cell(regen_row::AcidThroughWac, col::FlowRate) = Cell(regen_row::WacAcidStep1, col::FlowRate);
      Cell(regen_row::AcidThroughWac, col::Velocity) = Cell(regen_row::WacAcidStep1, col::Velocity);
    }
  }
}

void FlowSheetFiller::AcidThroughWacAvg() {
  // Constant concentration writes no step rows to average. The injection flow is used, with the
  // WAC area of the new design or of the installed plant.
  if (A() == core::acid::SulfuricConstant) {
    Cell(regen_row::AcidThroughWac, col::FlowRate) = T(NC(regen_row::AcidInjection, col::FlowRate));
    Cell(regen_row::AcidThroughWac, col::Velocity) =
        T(Div(NC(regen_row::AcidThroughWac, col::FlowRate),
              in_.DesignType == core::design_type::NewPlant
                  ? NewWacArea()
                  : (core::layout::InOneVessel(L()) ? Sz(sz::LbcArea) : Sz(sz::WacArea))));
    return;
  }
  // Number of steps to average over, found from the highest step with a concentration. Step rows
  // that were not used are blank and add nothing: flows of 10 and 12 with n = 2 give 11.
  int n = 1;
  if (NC(regen_row::AcidStep3, col::Remark) > 0) {
    n = 3;
  } else if (NC(regen_row::AcidStep2, col::Remark) > 0) {
    n = 2;
  }
  if (n > 1) Cell(regen_row::AcidThroughWac, col::StepName) = " Acid through WAC (Avge)";
  const double flow = (NC(regen_row::WacAcidStep1, col::FlowRate) + NC(regen_row::WacAcidStep2, col::FlowRate) +
                       NC(regen_row::WacAcidStep3, col::FlowRate)) /
                      n;
  const double vel = (NC(regen_row::WacAcidStep1, col::Velocity) + NC(regen_row::WacAcidStep2, col::Velocity) +
                      NC(regen_row::WacAcidStep3, col::Velocity)) /
                     n;
  const char* pattern = Metric() ? "##0.0" : "###,##0";
  Cell(regen_row::AcidThroughWac, col::FlowRate) = core::Format(flow, pattern, in_.Seps);
  Cell(regen_row::AcidThroughWac, col::Velocity) = core::Format(vel, pattern, in_.Seps);
}

// Fills one row per acid step through the WAC for trains on stepwise sulfuric acid; other lines
// return early. The flag selects the error handling as well as the rows: a new design lets a
// failure travel up, a plant in place passes over the single cell.
void FlowSheetFiller::AcidThroughWacRows(bool existing) {
  if (!core::layout::IsTrain(L()) || A() != core::acid::SulfuricStepwise) {
    if (existing && R(rv::AcidStep2Concentration) == 0 && R(rv::AcidStep3Concentration) == 0) {
      v_.StepFrameVisible = false;
    }
    return;
  }
  v_.StepFrameVisible = true;
  for (int k = 1; k <= 3; ++k) {
    const int row = regen_row::WacAcidStep1 - 1 + k;
    // A plant in place writes the first two steps in any case and the third with a dosage; a new
    // design writes a later step only if it has a dosage.
    const bool write =
        existing ? (k < 3 || R(rv::AcidStep3Dosage) != 0)
                 : (k == 1 || (k == 2 && R(rv::AcidStep2Dosage) != 0) || (k == 3 && R(rv::AcidStep3Dosage) != 0));
    if (!write) continue;
    auto step = [&](const std::function<void()>& f) { existing ? Try(f) : f(); };
    step([&] { Cell(row, col::Remark) = T(R(rv::AcidThroughWacConcentration)); });
    step([&] { Cell(row, col::FlowRate) = T(R(31 + k)); });
    step([&] { Cell(row, col::Velocity) = T(R(34 + k)); });
    // Each step takes as long through the WAC as its injection into the SAC, so the time is copied
    // as text from the matching injection row.
    step([&] { Cell(row, col::Duration) = Cell(regen_row::AcidInjection - 1 + k, col::Duration); });
    step([&] { Cell(row, col::WaterKind) = "Raw"; });
    step([&] {
      // The extra dilution water is the flow through the WAC less the injection flow, over the
      // step's time: 20 minutes at 12 against 6 gives 2 with a minutes factor of 60. A new design
      // reads both cells strictly, so a blank one stops the fill.
      const double d = existing ? NC(regen_row::AcidInjection - 1 + k, col::Duration)
                                : X(Cell(regen_row::AcidInjection - 1 + k, col::Duration));
      const double f = existing ? NC(regen_row::AcidInjection - 1 + k, col::FlowRate)
                                : X(Cell(regen_row::AcidInjection - 1 + k, col::FlowRate));
      // A step already weaker than the acid through the WAC takes no dilution water, never a negative volume.
      Cell(row, col::Volume) = T(std::max(0.0, d * (NC(row, col::FlowRate) - f) / Minutes()));
    });
    if (k == 3) v_.Hidden[regen_row::WacAcidStep3][col::RemarkUnit] = false;
  }
  // Hides the step rows that add nothing. Without a second step the first row would repeat the
  // main WAC row, so it is hidden entirely; in the rows of missing steps the remark cell stays
  // visible. Hidden cells keep their text and can still be read.
  if (!existing) {
    if (R(rv::AcidStep2Dosage) == 0) {
      for (int c = 0; c < col::Count; ++c) v_.Hidden[regen_row::WacAcidStep1][c] = true;
      for (int c = 0; c < col::Count; ++c) v_.Hidden[regen_row::WacAcidStep2][c] = c != col::Remark;
    }
    if (R(rv::AcidStep3Dosage) == 0) {
      for (int c = 0; c < col::Count; ++c) v_.Hidden[regen_row::WacAcidStep3][c] = c != col::Remark;
    }
  } else if (R(rv::AcidStep2Concentration) == 0 && R(rv::AcidStep3Concentration) == 0) {
    v_.StepFrameVisible = false;
  }
}

// ---- New design, anion side ----

void FlowSheetFiller::AddAnionCompactionRows(double wbaArea) {
  // For a WBA on its own the row is completed here. For the other layouts only the SBA names,
  // velocity, time and water are written, and the caller adds flow and volume from the area of its
  // own layout.
  if (La() == core::anion_layout::Wba) {
    const double c = Need(in_.WbaComPaction, "ComPaction");
    Cell(regen_row::WbaBackwash, col::StepName) = " WBA compaction";
    Cell(regen_row::WbaBackwash, col::FlowRate) = T(wbaArea * c);
    Cell(regen_row::WbaBackwash, col::Velocity) = T(c);
    Cell(regen_row::WbaBackwash, col::Duration) = "3";
    Cell(regen_row::WbaBackwash, col::WaterKind) = AnionCompactWater();
    Cell(regen_row::WbaBackwash, col::Volume) = T(NC(regen_row::WbaBackwash, col::FlowRate) * 3 / Minutes());
    return;
  }
  Cell(regen_row::SbaBackwash, col::StepName) = " SBA compaction";
  Cell(regen_row::AnionSettling, col::StepName) = " Resin settling";
  Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction"));
  Cell(regen_row::SbaBackwash, col::Duration) = "3";
  Cell(regen_row::SbaBackwash, col::WaterKind) = AnionCompactWater();
  Cell(regen_row::AnionSettling, col::Duration) = "10";
}

void FlowSheetFiller::AddAnionBackwashRows(double wbaArea) {
  // Split like the compaction rows: a complete row for a WBA alone, otherwise an SBA row without
  // flow and volume, which the caller must add.
  if (La() == core::anion_layout::Wba) {
    const double b = Need(in_.WbaBackWash, "BackWash");
    Cell(regen_row::WbaBackwash, col::StepName) = " WBA backwash";
    Cell(regen_row::WbaBackwash, col::FlowRate) = T(wbaArea * b);
    Cell(regen_row::WbaBackwash, col::Velocity) = T(b);
    Cell(regen_row::WbaBackwash, col::Duration) = "15";
    Cell(regen_row::WbaBackwash, col::WaterKind) = "Decat";
    Cell(regen_row::WbaBackwash, col::WaterKind) = AnionCompactWater();
    Cell(regen_row::WbaBackwash, col::Volume) = T(NC(regen_row::WbaBackwash, col::FlowRate) * 15 / Minutes());
    return;
  }
  Cell(regen_row::SbaBackwash, col::StepName) = " SBA backwash";
  Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash"));
  Cell(regen_row::SbaBackwash, col::Duration) = "15";
  Cell(regen_row::SbaBackwash, col::WaterKind) = "Decat";
  // As on the cation side, co-current regeneration goes without the remark.
  if (core::TrimText(in_.SbaRegenSystemText) != "Co-Current") Cell(regen_row::SbaBackwash, col::Remark) = kOneTwentieth;
}

void FlowSheetFiller::NewAnion() {
  // Layouts that are not a column line have no anion rows at all.
  if (!core::layout::IsColumnLine(La())) return;
  NewAnionBackwashes();
  NewCausticInjection();
  if (in_.SilicaRisk == core::silica_risk::TwoSteps) NewSecondCausticInjection();
  // Needs the flow of the caustic injection, and the water blockage after it needs the times of
  // both injections and of the displacement.
  NewCausticDisplacement();
  if (Sa() == core::regen::WaterBlock) NewAnionWaterBlockage();
  if (in_.Regen.RinseMode == core::rinse::ToWaste) NewAnionRinse();
}

// The anion backwashes (or compactions) and settling.
void FlowSheetFiller::NewAnionBackwashes() {
  const int la = La();
  if (la == 2) {
    NewSbaBackwash();
  } else if (la == 4 || la == 5) {
    NewLayeredAnionBackwash();
  } else {
    NewTrainAnionBackwashes();
  }
}

void FlowSheetFiller::NewSbaBackwash() {
  const int s = Sa();
  const double area = in_.Sba.VesselArea;
  if (s == 1 || s == 7) {
    AddAnionCompactionRows(in_.Wba.VesselArea);
    Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * area);
    // System 1 calculates the volume from three minutes of the shown flow, system 7 takes the
    // stored backwash volume.
    Cell(regen_row::SbaBackwash, col::Volume) =
        s == 1 ? T(NC(regen_row::SbaBackwash, col::FlowRate) * 3 / Minutes()) : Fmt(R(rv::SbaBackwashVolume));
  } else if (s == 3 || s == 4 || s == 5) {
    AddAnionBackwashRows(in_.Wba.VesselArea);
    Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * area);
    Cell(regen_row::SbaBackwash, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
  } else if (s == 6) {
    Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * area);
    Cell(regen_row::SbaBackwash, col::Volume) = T(NC(regen_row::SbaBackwash, col::FlowRate) * 15 / Minutes());
  }
}

// As for the layered cation bed, one row stands for both resins and uses the common vessel's area.
// Compaction calculates its volume from three minutes of flow; the backwash shows the stored one.
void FlowSheetFiller::NewLayeredAnionBackwash() {
  const int s = Sa();
  const auto& at = in_.AnionTrain;
  if (s == 1 || s == 7) {
    Cell(regen_row::SbaBackwash, col::StepName) = " LBA compaction";
    Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction"));
    Cell(regen_row::SbaBackwash, col::Duration) = "3";
    Cell(regen_row::SbaBackwash, col::WaterKind) = AnionCompactWater();
    Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * at.CommonVesselArea);
    Cell(regen_row::SbaBackwash, col::Volume) = T(NC(regen_row::SbaBackwash, col::FlowRate) * 3 / Minutes());
    Cell(regen_row::AnionSettling, col::StepName) = " Resin settling";
    Cell(regen_row::AnionSettling, col::Duration) = "10";
  } else if (s == 3 || s == 4 || s == 5) {
    Cell(regen_row::SbaBackwash, col::StepName) = " LBA backwash";
    Cell(regen_row::SbaBackwash, col::Remark) = kOneTwentieth;
    Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash"));
    Cell(regen_row::SbaBackwash, col::Duration) = "15";
    Cell(regen_row::SbaBackwash, col::WaterKind) = "Decat";
    Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * at.CommonVesselArea);
    Cell(regen_row::SbaBackwash, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
  }
}

// The WBA alone, the WBA-SBA train and the lines behind a WBA.
void FlowSheetFiller::NewTrainAnionBackwashes() {
  // Layout 1 is the WBA alone, and the shared helpers write its row completely. The other layouts
  // need the SBA flow added and a WBA row of their own, which is why the layout is tested in each
  // case.
  const int s = Sa();
  const int la = La();
  if (s == 1 || s == 7) {
    AddAnionCompactionRows(in_.Wba.VesselArea);
    if (la != 1) NewTrainSbaBackwash();
    if (la != 1) NewTrainWbaBackwash();
  } else if (s == 3 || s == 4 || s == 5) {
    AddAnionBackwashRows(in_.Wba.VesselArea);
    if (la != 1) NewTrainSbaBackwash();
    if (la != 1) NewTrainWbaBackwash();
  } else if (s == 2) {
    if (la != 1) NewTrainWbaBackwash();
  } else if (s == 6) {
    if (la != 1) NewTrainSbaBackwash();
    if (la != 1) NewTrainWbaBackwash();
  }
  if (in_.SilicaRisk == core::silica_risk::AskStepwise)
    Cell(regen_row::CausticThroughWba, col::Duration) = T(R(rv::NaohThroughWbaTime));
}

void FlowSheetFiller::NewTrainSbaBackwash() {
  // Relies on the SBA velocity that the compaction or backwash helper has put into the row just
  // before.
  Cell(regen_row::SbaBackwash, col::FlowRate) =
      T(NC(regen_row::SbaBackwash, col::Velocity) * in_.AnionTrain.SbaVesselArea);
  Cell(regen_row::SbaBackwash, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
}

void FlowSheetFiller::NewTrainWbaBackwash() {
  const auto& at = in_.AnionTrain;
  // The WBA of a train follows its own regeneration system, independent of the SBA's; a packed bed
  // gets no row.
  const int w = in_.Plant.WbaRegenSys;
  if (w == core::regen::Strativ || w == core::regen::Ufd) {
    const double c = Need(in_.WbaComPaction, "ComPaction");
    Cell(regen_row::WbaBackwash, col::StepName) = " WBA compaction";
    Cell(regen_row::WbaBackwash, col::Velocity) = T(c);
    Cell(regen_row::WbaBackwash, col::Duration) = "3";
    Cell(regen_row::WbaBackwash, col::WaterKind) = AnionCompactWater();
    Cell(regen_row::WbaBackwash, col::FlowRate) = T(at.WbaVesselArea * c);
    Cell(regen_row::WbaBackwash, col::Volume) = T(R(rv::WbaCompactionWater));
  } else if (w != core::regen::PackedBed) {
    const double b = Need(in_.WbaBackWash, "BackWash");
    Cell(regen_row::WbaBackwash, col::StepName) = " WBA backwash";
    Cell(regen_row::WbaBackwash, col::Velocity) = T(b);
    Cell(regen_row::WbaBackwash, col::Duration) = "15";
    Cell(regen_row::WbaBackwash, col::WaterKind) = "Decat";
    Cell(regen_row::WbaBackwash, col::FlowRate) = T(at.WbaVesselArea * b);
    Cell(regen_row::WbaBackwash, col::Volume) = T(NC(regen_row::WbaBackwash, col::FlowRate) * 15 / Minutes());
  }
}

// The vessel the NaOH enters: the WBA alone, the SBA alone, the shared vessel, else the train's SBA.
double FlowSheetFiller::NewAnionArea() const {
  const int la = La();
  const auto& at = in_.AnionTrain;
  double area = at.SbaVesselArea;
  if (la == 1) area = in_.Wba.VesselArea;
  if (la == 2) area = in_.Sba.VesselArea;
  if (la == 4 || la == 5 || la == 6) area = at.CommonVesselArea;
  return area;
}

double FlowSheetFiller::NewCausticVolume(double level, double resin, double c) const {
  // Mass balance of the NaOH: level times resin is the mass, ten times the percentage the content
  // of one unit of solution. With unit factors of 1, level 80, resin 2 and 4 % give 160 / 40 = 4.
  return Div(level * resin * u_.Mass, 10 * c) * u_.WaterVolume;
}

void FlowSheetFiller::NewCausticInjection() {
  const int la = La();
  const auto& at = in_.AnionTrain;
  const bool twoSteps = in_.SilicaRisk == core::silica_risk::TwoSteps;
  // The number behind the name appears when the NaOH is given in two steps, to tell this row from
  // the second injection.
  Cell(regen_row::CausticInjection, col::StepName) = CausticInjectionName() + (twoSteps ? " (1)" : "");
  Cell(regen_row::CausticInjection, col::RemarkUnit) = "%";
  Cell(regen_row::CausticInjection, col::Remark) = T(R(rv::NaohConcentration));
  Cell(regen_row::CausticInjection, col::FlowRate) = T(R(rv::NaohInjectionFlow) * NewAnionArea());
  // In these layouts the WBA has its own vessel and receives the same flow after the SBA. Only the
  // velocity differs: a flow of 9 through an area of 3 gives 3.
  if (la == 3 || la == 7) {
    Cell(regen_row::CausticThroughWba, col::StepName) = " NaOH through WBA";
    Cell(regen_row::CausticThroughWba, col::Remark) = T(R(rv::NaohConcentration));
    Cell(regen_row::CausticThroughWba, col::RemarkUnit) = "%";
    Cell(regen_row::CausticThroughWba, col::FlowRate) = Cell(regen_row::CausticInjection, col::FlowRate);
    Cell(regen_row::CausticThroughWba, col::Velocity) =
        T(Div(NC(regen_row::CausticThroughWba, col::FlowRate), at.WbaVesselArea));
  }
  Cell(regen_row::CausticInjection, col::Velocity) = T(R(rv::NaohInjectionFlow));
  Cell(regen_row::CausticInjection, col::Duration) = T(R(rv::NaohInjectionTime));
  Cell(regen_row::CausticInjection, col::WaterKind) = CausticWater();
  // Works from the flow and the duration of the row, both of which are written above.
  if (CausticVolumeFromFlow()) {
    InjectedVolume(regen_row::CausticInjection);
  } else if (la == 1) {
    Cell(regen_row::CausticInjection, col::Volume) =
        T(NewCausticVolume(in_.Wba.RegenLevel, R(rv::WbaResinVolume), R(rv::NaohConcentration)));
  } else if (la == 2) {
    Cell(regen_row::CausticInjection, col::Volume) =
        T(NewCausticVolume(in_.Sba.RegenLevel, R(rv::SbaResinVolume), R(rv::NaohConcentration)));
  } else {
    // With two steps, each gets half of the regeneration level.
    const double h = twoSteps ? 0.5 : 1;
    Cell(regen_row::CausticInjection, col::Volume) =
        T(NewCausticVolume(h * Need(in_.SbaRegLevSBA, "RegLevSBA"), R(rv::SbaResinVolume), R(rv::NaohConcentration)));
  }
}

// The injection time is the caustic solution of the design's NaOH amount over the injection
// flow; the level x resin volume of the sheet differs from that amount (a train's caustic, the
// rounded volumes), so the row's volume is its flow x time, the solution that is injected.
bool FlowSheetFiller::CausticVolumeFromFlow() const { return in_.ProcessCode != core::process::BoronRemoval; }

void FlowSheetFiller::InjectedVolume(int row) {
  // Flow times time: 6 over 40 minutes with a minutes factor of 60 gives 4. Both cells must be in
  // the row already.
  Cell(row, col::Volume) = T(NC(row, col::FlowRate) * NC(row, col::Duration) / Minutes());
}

void FlowSheetFiller::NewSecondCausticInjection() {
  v_.Row25Shown = true;
  Cell(regen_row::SecondCausticInjection, col::StepName) = CausticInjectionName() + " (2)";
  Cell(regen_row::SecondCausticInjection, col::Remark) = T(R(rv::NaohConcentration2));
  Cell(regen_row::SecondCausticInjection, col::RemarkUnit) = "%";
  // The second step continues with the flow, velocity and water of the first, so it can only be
  // filled after it.
  Cell(regen_row::SecondCausticInjection, col::FlowRate) = Cell(regen_row::CausticInjection, col::FlowRate);
  Cell(regen_row::SecondCausticInjection, col::Velocity) = Cell(regen_row::CausticInjection, col::Velocity);
  Cell(regen_row::SecondCausticInjection, col::WaterKind) = Cell(regen_row::CausticInjection, col::WaterKind);
  // The second step lasts half as long as the first: 40 minutes give 20.
  Cell(regen_row::SecondCausticInjection, col::Duration) = T(NC(regen_row::CausticInjection, col::Duration) / 2);
  if (CausticVolumeFromFlow()) {
    InjectedVolume(regen_row::SecondCausticInjection);
  } else {
    Cell(regen_row::SecondCausticInjection, col::Volume) = T(
        NewCausticVolume(0.5 * Need(in_.SbaRegLevSBA, "RegLevSBA"), R(rv::SbaResinVolume), R(rv::NaohConcentration2)));
  }
}

void FlowSheetFiller::NewCausticDisplacement() {
  const int s = Sa();
  const int la = La();
  const double area = NewAnionArea();
  Cell(regen_row::CausticDisplacement, col::StepName) = " NaOH displacement";
  Cell(regen_row::CausticDisplacement, col::RemarkUnit) = BvUnit();
  Cell(regen_row::CausticDisplacement, col::Remark) = T(R(rv::NaohDisplacementValue));
  // A custom NaOH velocity changes the lower limit here and the conditions under which it is
  // applied below.
  const bool customVelocity = C(cz::NaohVelocity) > 0;
  minDisplacementVelocity_ =
      ((s == 1 || s == 7) && !customVelocity) ? 0.95 * R(rv::NaohDisplacementFlow) : 3 * double(u_.Velocity);
  // The NaOH amount comes from the record of the line: the train for layouts 3 to 8, the WBA for
  // layout 1, otherwise the single SBA.
  double amount = in_.Sba.RegenerantAmount;
  if (la >= 3 && la <= 8) amount = in_.AnionTrain.CausticAmount;
  if (la == 1) amount = in_.Wba.RegenerantAmount;
  // Takes the concentrated NaOH out of the injection flow, leaving the dilution water. With unit
  // factors of 1, 200 of NaOH at strength 400 over 30 minutes is 1, so an injection flow of 6
  // leaves 5.
  const double q = u_.FlowRate * (NC(regen_row::CausticInjection, col::FlowRate) / u_.FlowRate -
                                  Div(Div(60 * u_.Mass * amount, in_.Regen.NaohStrength), R(rv::NaohInjectionTime)));
  Cell(regen_row::CausticDisplacement, col::FlowRate) = T(q);
  if (la == 1) {
    // For a WBA alone the comparison is made in single precision and the limit is written as a
    // single-precision text, so a velocity equal to the limit is not raised by its last digits.
    const float r = static_cast<float>(Div(NC(regen_row::CausticDisplacement, col::FlowRate), in_.Wba.VesselArea));
    const float vmin = static_cast<float>(3 * double(u_.Velocity));
    if (vmin > r) {
      Cell(regen_row::CausticDisplacement, col::Velocity) = core::SingleText(vmin, in_.Seps);
      Cell(regen_row::CausticDisplacement, col::FlowRate) = T(double(vmin) * in_.Wba.VesselArea);
    } else {
      Cell(regen_row::CausticDisplacement, col::Velocity) =
          T(Div(NC(regen_row::CausticDisplacement, col::FlowRate), in_.Wba.VesselArea));
    }
  } else {
    // Without a custom velocity, any value under the limit is raised. With one, 1.5 stays as it
    // is, while -0.2 or 0 is lifted to three velocity units and the notice flag is set.
    const double r = Div(NC(regen_row::CausticDisplacement, col::FlowRate), area);
    if (r < minDisplacementVelocity_ && (!customVelocity || r <= 0)) {
      // Under a custom NaOH velocity the flow stays as computed unless it leaves no dilution
      // water at all: it is then raised to the minimum too, with a notice on the sheet.
      if (customVelocity) {
        minDisplacementVelocity_ = 3 * double(u_.Velocity);
        v_.DisplacementRaised = true;
      }
      Cell(regen_row::CausticDisplacement, col::Velocity) = T(minDisplacementVelocity_);
      Cell(regen_row::CausticDisplacement, col::FlowRate) = T(minDisplacementVelocity_ * area);
    } else {
      Cell(regen_row::CausticDisplacement, col::Velocity) = T(r);
    }
  }
  Cell(regen_row::CausticDisplacement, col::WaterKind) = CausticWater();
  Cell(regen_row::CausticDisplacement, col::Volume) =
      T(NewAnionResinVolume() * NC(regen_row::CausticDisplacement, col::Remark));
  // The flow is read strictly after a possible raise, so the time belongs to the flow that is
  // shown.
  Cell(regen_row::CausticDisplacement, col::Duration) =
      T(Div(Minutes(), X(Cell(regen_row::CausticDisplacement, col::FlowRate))) *
        X(Cell(regen_row::CausticDisplacement, col::Volume)));
}

void FlowSheetFiller::NewAnionWaterBlockage() {
  v_.Row27Shown = true;
  Cell(regen_row::AnionWaterBlockage, col::Volume) = T(R(rv::BlockWaterVolumeAnion));
  Cell(regen_row::AnionWaterBlockage, col::WaterKind) = "Decat";
  // Holds a range and not a number, like the cation blockage row, and cannot be used for
  // calculations.
  Cell(regen_row::AnionWaterBlockage, col::FlowRate) =
      core::Format(1.3 * NC(regen_row::CausticInjection, col::FlowRate), "#,##0.0", in_.Seps) + " to " +
      core::Format(1.3 * NC(regen_row::CausticDisplacement, col::FlowRate), "#,##0.0", in_.Seps);
  // The second injection is blank for a one-step regeneration and then adds nothing to the sum.
  Cell(regen_row::AnionWaterBlockage, col::Duration) =
      T(NC(regen_row::CausticInjection, col::Duration) + NC(regen_row::SecondCausticInjection, col::Duration) +
        NC(regen_row::CausticDisplacement, col::Duration));
}

void FlowSheetFiller::NewAnionRinse() {
  Cell(regen_row::AnionRinse, col::StepName) = " Anion rinse";
  Cell(regen_row::AnionRinse, col::RemarkUnit) = BvUnit();
  Cell(regen_row::AnionRinse, col::Remark) = T(R(rv::AnionRinseValue));
  Cell(regen_row::AnionRinse, col::FlowRate) = T(R(rv::GrossFlowRate));
  // The rinse runs at the gross service flow, so its velocity depends on the vessel that takes the
  // NaOH.
  Cell(regen_row::AnionRinse, col::Velocity) = T(Div(R(rv::GrossFlowRate), NewAnionArea()));
  Cell(regen_row::AnionRinse, col::WaterKind) = "Decat";
  Cell(regen_row::AnionRinse, col::Volume) = T(NewAnionResinVolume() * NC(regen_row::AnionRinse, col::Remark));
  Cell(regen_row::AnionRinse, col::Duration) =
      T(Div(Minutes(), NC(regen_row::AnionRinse, col::FlowRate)) * NC(regen_row::AnionRinse, col::Volume));
}

// ---- Plant in place ----

void FlowSheetFiller::ExistingCation() {
  // Follows the order of the new design, because here too displacement reads the injection row. A
  // failed cell does not stop the later rows.
  ExistingCationBackwashes();
  // A volume of zero is blanked, so a line without a WAC backwash does not show a 0 there.
  if (NC(regen_row::WacBackwash, col::Volume) == 0) Cell(regen_row::WacBackwash, col::Volume).clear();
  if (A() == core::acid::SulfuricStepwise) {
    ExistingStepwiseAcidInjection();
  } else {
    ExistingOneStepAcidInjection();
  }
  if (L() != core::cation_layout::Sac && !core::layout::IsMixedBed(L())) ExistingAcidThroughWac();
  ExistingAcidDisplacement();
  if (in_.Regen.RinseMode == core::rinse::ToWaste) ExistingCationRinse();
}

void FlowSheetFiller::TryDuration(int row) {
  // Used as the last step of a row, after flow and volume. If the calculation fails, the duration
  // stays as it was.
  Try([&] { Cell(row, col::Duration) = T(Div(Minutes(), NC(row, col::FlowRate)) * NC(row, col::Volume)); });
}

// The installed WAC volume of a train (counter-flow or co-flow), none without a train.
double FlowSheetFiller::ExistingWacVolume() const {
  // The installed volume is kept under a different member for a co-flow WAC than for the
  // counter-flow systems, so the WAC's own system picks the one to read.
  return core::layout::IsTrain(L())
             ? (in_.Plant.WacRegenSys == core::regen::CoFlow ? in_.Volumes.WacVolumeCoFlow : in_.Volumes.WacVolume)
             : 0;
}

// The vessel the acid and the rinse flow through: the layered bed's or the SAC's.
double FlowSheetFiller::ExistingCationArea() const {
  const int l = L();
  return (l == 4 || l == 5) ? Sz(sz::LbcArea) : Sz(sz::SacArea);
}

void FlowSheetFiller::ExistingSacBackwashFlow(double area) {
  // Reads the velocity from the row, so it has to follow the helper that writes it.
  Try([&] { Cell(regen_row::SacBackwash, col::FlowRate) = T(NC(regen_row::SacBackwash, col::Velocity) * area); });
}

void FlowSheetFiller::ExistingSacBackwashVolume() {
  Try([&] { Cell(regen_row::SacBackwash, col::Volume) = Fmt(R(rv::SacBackwashVolume)); });
}

// The backwashes (or compactions) and the cation settling.
void FlowSheetFiller::ExistingCationBackwashes() {
  const int l = L();
  // Layouts 4 and 5 share one vessel and are taken out before the general range, which would
  // otherwise include them.
  if (l == 2) {
    ExistingSacBackwash();
  } else if (l == 4 || l == 5) {
    ExistingLayeredCationBackwash();
  } else if (l >= 1 && l <= 8) {
    ExistingTrainCationBackwashes();
  }
}

void FlowSheetFiller::ExistingSacBackwash() {
  const int s = S();
  if (s == 1 || s == 7) {
    Try([&] { AddSacCompactionRows(); });
    // Only the flow is added for the compaction: the helper has already put the stored volume into
    // the row.
    ExistingSacBackwashFlow(Sz(sz::SacArea));
  } else if (s == 3 || s == 4 || s == 5) {
    Try([&] { AddSacBackwashRow(); });
    ExistingSacBackwashFlow(Sz(sz::SacArea));
    ExistingSacBackwashVolume();
  } else if (s == 6) {
    ExistingSacBackwashFlow(Sz(sz::SacArea));
    ExistingSacBackwashVolume();
  }
}

void FlowSheetFiller::ExistingLayeredCationBackwash() {
  const int s = S();
  if (s == 1 || s == 7) {
    Cell(regen_row::SacBackwash, col::StepName) = " LBC compaction";
    Try([&] { Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction")); });
    Cell(regen_row::SacBackwash, col::Duration) = "3";
    Cell(regen_row::SacBackwash, col::WaterKind) = CationCompactWater();
    ExistingSacBackwashFlow(Sz(sz::LbcArea));
    // The layered compaction calculates its volume from the shown flow and three minutes, whereas
    // the backwash below uses the stored volume.
    Try([&] {
      Cell(regen_row::SacBackwash, col::Volume) =
          T(NC(regen_row::SacBackwash, col::FlowRate) * NC(regen_row::SacBackwash, col::Duration) / Minutes());
    });
    Cell(regen_row::CationSettling, col::StepName) = " Resin settling";
    Cell(regen_row::CationSettling, col::Duration) = "10";
  } else if (s == 3 || s == 4 || s == 5) {
    Cell(regen_row::SacBackwash, col::StepName) = " LBC backwash";
    Cell(regen_row::SacBackwash, col::Remark) = kOneTwentieth;
    Try([&] { Cell(regen_row::SacBackwash, col::Velocity) = T(Need(in_.SacBackWash, "BackWash")); });
    Cell(regen_row::SacBackwash, col::Duration) = "15";
    Cell(regen_row::SacBackwash, col::WaterKind) = "Raw";
    ExistingSacBackwashFlow(Sz(sz::LbcArea));
    ExistingSacBackwashVolume();
  }
}

// The SAC of a train or behind a WAC, with the WAC's own row.
void FlowSheetFiller::ExistingTrainCationBackwashes() {
  const int s = S();
  if (s == 1 || s == 7) {
    Try([&] { AddSacCompactionRows(); });
    ExistingSacBackwashFlow(Sz(sz::SacArea));
    ExistingWacBackwash();
  } else if (s == 3 || s == 4 || s == 5) {
    Try([&] { AddSacBackwashRow(); });
    ExistingSacBackwashFlow(Sz(sz::SacArea));
    ExistingSacBackwashVolume();
    ExistingWacBackwash();
  } else if (s == 2) {
    Cell(regen_row::SacBackwash, col::FlowRate) = "0";
  } else if (s == 6) {
    Cell(regen_row::SacBackwash, col::FlowRate) = "0";
    ExistingSacBackwashVolume();
    ExistingWacBackwash();
  }
}

void FlowSheetFiller::ExistingWacBackwash() {
  if (S() == core::regen::PackedBed) return;
  const int w = in_.Plant.WacRegenSys;
  // A co-flow WAC is backwashed with raw water for 15 minutes; the other systems up to the
  // packed-bed code are compacted for three. Higher codes leave the row untouched.
  if (w == core::regen::CoFlow) {
    Try([&] { Cell(regen_row::WacBackwash, col::StepName) = " WAC backwash"; });
    Try([&] { Cell(regen_row::WacBackwash, col::Velocity) = T(Need(in_.WacBackWash, "BackWash")); });
    Try([&] { Cell(regen_row::WacBackwash, col::Duration) = "15"; });
    Try([&] { Cell(regen_row::WacBackwash, col::WaterKind) = "Raw"; });
    Try([&] { Cell(regen_row::WacBackwash, col::FlowRate) = T(Sz(sz::WacArea) * Need(in_.WacBackWash, "BackWash")); });
  } else if (w <= core::regen::PackedBed) {
    Try([&] { Cell(regen_row::WacBackwash, col::StepName) = " WAC Compaction"; });
    Try([&] { Cell(regen_row::WacBackwash, col::Velocity) = T(Need(in_.WacComPaction, "ComPaction")); });
    Try([&] { Cell(regen_row::WacBackwash, col::Duration) = "3"; });
    Try([&] { Cell(regen_row::WacBackwash, col::WaterKind) = CationCompactWater(); });
    Try([&] {
      Cell(regen_row::WacBackwash, col::FlowRate) = T(Sz(sz::WacArea) * Need(in_.WacComPaction, "ComPaction"));
    });
  } else {
    return;
  }
  // Shared by both branches, since each has written its own flow and duration by now.
  Try([&] {
    Cell(regen_row::WacBackwash, col::Volume) =
        T(NC(regen_row::WacBackwash, col::FlowRate) * NC(regen_row::WacBackwash, col::Duration) / Minutes());
  });
}

double FlowSheetFiller::ExistingAcidVolume(double dosage, double c) const {
  // The same mass balance as in a new design, applied to the installed SAC volume. With unit
  // factors of 1, volume 2, dosage 60 and 5 % give 2.4.
  return u_.WaterVolume * u_.Mass * Div(in_.Volumes.SacVolume * dosage, 10 * c);
}

// Sulfuric acid in up to three steps, each with its dosage.
void FlowSheetFiller::ExistingStepwiseAcidInjection() {
  const int l = L();
  // Only layouts 2 to 5 have an area for the injection. In the others the flow cell is not written
  // here.
  const bool injectionArea = l >= 2 && l <= 5;
  const double area = ExistingCationArea();
  const std::string water = InjectionWater();
  for (int k = 1; k <= 3; ++k) {
    const int row = regen_row::AcidInjection - 1 + k;
    Cell(row, col::StepName) = k == 1 ? " H2SO4 step 1" : (k == 2 ? " H2SO4 step 2" : " H2SO4 step 3");
    Cell(row, col::RemarkUnit) = "%";
    // A second or third step without a concentration loses its figures but keeps the name and the
    // percent sign written above.
    if (k > 1 && R(22 + k) == 0) {
      for (int c : {col::FlowRate, col::Velocity, col::WaterKind, col::Volume, col::Duration}) Cell(row, c).clear();
      continue;
    }
    Try([&] { Cell(row, col::Remark) = T(R(22 + k)); });
    Try([&] { v_.StepDosage[k - 1] = T(R(28 + k)); });
    v_.StepDosage[k + 2] = Metric() ? "g/l" : "lbs/ft3";
    // A custom velocity applies to steps 2 and 3; the first step keeps the general injection
    // velocity.
    const double vel = (k > 1 && C(9 + k) > 0) ? C(9 + k) : R(rv::AcidInjectionFlow);
    Try([&] { Cell(row, col::Velocity) = T(vel); });
    if (injectionArea) Try([&] { Cell(row, col::FlowRate) = T(vel * area); });
    Cell(row, col::WaterKind) = water;
    Try([&] { Cell(row, col::Volume) = T(ExistingAcidVolume(R(28 + k), R(22 + k))); });
    TryDuration(row);
  }
}

// HCl or sulfuric acid in one step.
void FlowSheetFiller::ExistingOneStepAcidInjection() {
  const int l = L();
  const bool injectionArea = l >= 2 && l <= 5;
  const double area = ExistingCationArea();
  Cell(regen_row::AcidInjection, col::StepName) = A() == core::acid::Hcl ? " HCl injection" : " 1 step H2SO4";
  Cell(regen_row::AcidStep2, col::StepName).clear();
  Cell(regen_row::AcidStep3, col::StepName).clear();
  Cell(regen_row::AcidInjection, col::RemarkUnit) = "%";
  Try([&] { Cell(regen_row::AcidInjection, col::Remark) = T(R(rv::AcidStep1Concentration)); });
  Try([&] { Cell(regen_row::AcidInjection, col::Velocity) = T(R(rv::AcidInjectionFlow)); });
  if (injectionArea) Try([&] { Cell(regen_row::AcidInjection, col::FlowRate) = T(R(rv::AcidInjectionFlow) * area); });
  Cell(regen_row::AcidInjection, col::WaterKind) = InjectionWater();
  // The dosage comes from the train's SAC level in layouts 3 to 5 and from the installed SAC
  // record in layout 2. Other layouts get no volume.
  if (l >= 3 && l <= 5) {
    Try([&] {
      Cell(regen_row::AcidInjection, col::Volume) =
          T(ExistingAcidVolume(Need(in_.SacRegLevSAC, "RegLevSAC"), R(rv::AcidStep1Concentration)));
    });
  } else if (l == 2) {
    Try([&] {
      Cell(regen_row::AcidInjection, col::Volume) =
          T(ExistingAcidVolume(in_.SacRvp.RegenLevel, R(rv::AcidStep1Concentration)));
    });
  }
  TryDuration(regen_row::AcidInjection);
}

void FlowSheetFiller::ExistingAcidThroughWac() {
  const int l = L();
  const bool train = core::layout::IsTrain(L());
  Try([&] {
    Cell(regen_row::AcidThroughWac, col::Remark) =
        T(A() == core::acid::Hcl ? R(rv::AcidStep1Concentration) : R(rv::AcidThroughWacConcentration));
  });
  Cell(regen_row::AcidThroughWac, col::StepName) = " Acid through WAC";
  Cell(regen_row::AcidThroughWac, col::RemarkUnit) = "%";
  // Must come before the volume, which adds up the step rows written here.
  AcidThroughWacRows(true);
  Try([&] {
    if (train && A() == core::acid::SulfuricConstant) {
      // One constant step writes no step rows: the dilution water of the regeneration itself.
      Cell(regen_row::AcidThroughWac, col::Volume) = T(R(rv::WacExtraThroughput));
    } else if (train) {
      Cell(regen_row::AcidThroughWac, col::Volume) =
          A() == core::acid::Hcl
              ? "0"
              : T(NC(regen_row::WacAcidStep1, col::Volume) + NC(regen_row::WacAcidStep2, col::Volume) +
                  NC(regen_row::WacAcidStep3, col::Volume));
    } else {
      // Outside a train the volume is what the whole acid amount needs at the weaker WAC
      // concentration, less what the injection brings already. With unit factors of 1, 100 of acid
      // at 0.8 % is 12.5, and 5 injected leaves 7.5.
      Cell(regen_row::AcidThroughWac, col::Volume) =
          A() == core::acid::Hcl
              ? "0.0"
              : T(u_.WaterVolume * u_.Mass * Div(in_.SacRvp.RegenerantAmount, 10 * R(rv::AcidThroughWacConcentration)) -
                  (NC(regen_row::AcidInjection, col::Volume) + NC(regen_row::AcidStep2, col::Volume) +
                   NC(regen_row::AcidStep3, col::Volume)));
    }
  });
  Cell(regen_row::AcidThroughWac, col::WaterKind) = A() == core::acid::Hcl ? "" : "Raw";
  Try([&] {
    Cell(regen_row::AcidThroughWac, col::Duration) =
        T(NC(regen_row::AcidInjection, col::Duration) + NC(regen_row::AcidStep2, col::Duration) +
          NC(regen_row::AcidStep3, col::Duration));
  });
  if (A() == core::acid::Hcl) {
    Try([&] { Cell(regen_row::AcidThroughWac, col::FlowRate) = T(NC(regen_row::AcidInjection, col::FlowRate)); });
    Try([&] {
      Cell(regen_row::AcidThroughWac, col::Velocity) =
          T(Div(NC(regen_row::AcidThroughWac, col::FlowRate), (l == 4 || l == 5) ? Sz(sz::LbcArea) : Sz(sz::WacArea)));
    });
  } else {
    // The average is one step: if it fails partway, the cells not yet reached stay as they are.
    Try([&] { AcidThroughWacAvg(); });
  }
}

void FlowSheetFiller::ExistingAcidDisplacement() {
  const int s = S();
  const double area = ExistingCationArea();
  Cell(regen_row::AcidDisplacement, col::StepName) = " Acid displacement";
  Cell(regen_row::AcidDisplacement, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(regen_row::AcidDisplacement, col::Remark) = T(R(rv::AcidDisplacementValue)); });
  Try([&] {
    // The acid amount comes from the installed train's record if there is one, otherwise from the
    // single SAC's.
    const double m = core::layout::IsTrain(L()) ? in_.CationTrainRvp.AcidAmount : in_.SacRvp.RegenerantAmount;
    const double t = R(rv::AcidStep1Term) + R(rv::AcidStep2Term) + R(rv::AcidStep3Term);
    const double q = u_.FlowRate * (NC(regen_row::AcidInjection, col::FlowRate) / u_.FlowRate -
                                    Div(Div(60 * u_.Mass * m, in_.Regen.AcidStrength), t));
    double vmin = 3 * double(u_.Velocity);
    // Systems 1 and 7 take a share of the required acid velocity as the limit: 85 % normally and
    // 70 % if a custom velocity was entered. In the new design a custom velocity switches the
    // limit off instead.
    if (s == 1 || s == 7) {
      vmin = (C(cz::AcidStep1Velocity) > 0 ? 0.7 : 0.85) * Need(in_.SacVelAcidSAC, "VelAcidSAC");
    }
    // Starts as true so that a failing comparison, for example without a vessel area, falls back
    // to the lower limit.
    bool below = true;
    Try([&] { below = Div(q, area) < vmin; });
    if (below) {
      // Velocity and flow are written as a pair in both branches, so that they always agree with
      // the area.
      Cell(regen_row::AcidDisplacement, col::Velocity) = T(vmin);
      Cell(regen_row::AcidDisplacement, col::FlowRate) = T(area * vmin);
    } else {
      Cell(regen_row::AcidDisplacement, col::FlowRate) = T(q);
      Cell(regen_row::AcidDisplacement, col::Velocity) = T(q / area);
    }
  });
  Cell(regen_row::AcidDisplacement, col::WaterKind) = InjectionWater();
  Try([&] {
    Cell(regen_row::AcidDisplacement, col::Volume) =
        T(NC(regen_row::AcidDisplacement, col::Remark) * (ExistingWacVolume() + in_.Volumes.SacVolume));
  });
  TryDuration(regen_row::AcidDisplacement);
}

void FlowSheetFiller::ExistingCationRinse() {
  const double area = ExistingCationArea();
  Cell(regen_row::CationRinse, col::StepName) = " Cation rinse";
  Cell(regen_row::CationRinse, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(regen_row::CationRinse, col::Remark) = T(R(rv::CationRinseValue)); });
  // The gross flow arrives as text and is shown unchanged; the velocity below parses the same
  // text.
  Cell(regen_row::CationRinse, col::FlowRate) = in_.GrossFlowSac;
  Try([&] { Cell(regen_row::CationRinse, col::Velocity) = T(Div(N(in_.GrossFlowSac), area)); });
  Cell(regen_row::CationRinse, col::WaterKind) = "Raw";
  Try([&] {
    Cell(regen_row::CationRinse, col::Volume) =
        T(NC(regen_row::CationRinse, col::Remark) * (ExistingWacVolume() + in_.Volumes.SacVolume));
  });
  TryDuration(regen_row::CationRinse);
}

void FlowSheetFiller::ExistingAnion() {
  ExistingAnionBackwashes();
  // A zero volume is blanked as on the cation side, so that no 0 shows for a line without a WBA
  // backwash.
  if (NC(regen_row::WbaBackwash, col::Volume) == 0) Cell(regen_row::WbaBackwash, col::Volume).clear();
  ExistingCausticInjection();
  if (in_.SilicaRisk == core::silica_risk::TwoSteps) ExistingSecondCausticInjection();
  ExistingCausticDisplacement();
  if (in_.Regen.RinseMode == core::rinse::ToWaste) ExistingAnionRinse();
  // Has to be last: it clears velocities that the displacement and the rinse have written, and
  // adds up the times of the injections.
  if (La() == core::anion_layout::WbaThenLayered) ExistingSeparateWbaRows();
}

// Installed WBA: the layered share of a train (layout 6 counts its counter-flow volume) and the
// separate WBA vessel of layout 6; a single WBA of layout 1; none in the other layouts. The
// anion resin is that and the SBA.
double FlowSheetFiller::ExistingAnionResinVolume() const {
  const int la = La();
  const auto& vol = in_.Volumes;
  const bool coFlow = in_.Plant.WbaRegenSys == core::regen::CoFlow;
  double wbaVolume = 0;
  if (la >= 3 && la <= 8) {
    wbaVolume = (coFlow && la != 6 ? vol.WbaVolumeCoFlow : vol.WbaVolume) + vol.WbaSepVolumeCoFlow + vol.WbaSepVolume;
  } else if (la == 1) {
    wbaVolume = coFlow ? vol.WbaVolumeCoFlow : vol.WbaVolume;
  }
  return wbaVolume + vol.SbaVolume;
}

void FlowSheetFiller::ExistingWbaBackwashVolume() {
  Try([&] {
    Cell(regen_row::WbaBackwash, col::Volume) =
        T(NC(regen_row::WbaBackwash, col::FlowRate) * NC(regen_row::WbaBackwash, col::Duration) / Minutes());
  });
}

void FlowSheetFiller::ExistingWbaBackwash() {
  const double wbaArea = Sz(sz::WbaArea);
  Cell(regen_row::WbaBackwash, col::StepName) = " WBA backwash";
  Try([&] { Cell(regen_row::WbaBackwash, col::Velocity) = T(Need(in_.WbaBackWash, "BackWash")); });
  Cell(regen_row::WbaBackwash, col::Duration) = "15";
  Cell(regen_row::WbaBackwash, col::WaterKind) = "Decat";
  Try([&] { Cell(regen_row::WbaBackwash, col::FlowRate) = T(wbaArea * Need(in_.WbaBackWash, "BackWash")); });
}

// The caller chooses the water, because a train's WBA is compacted with decationised water while
// other cases follow the compaction setting of the regeneration.
void FlowSheetFiller::ExistingWbaCompaction(const std::string& water) {
  const double wbaArea = Sz(sz::WbaArea);
  Cell(regen_row::WbaBackwash, col::StepName) = " WBA compaction";
  Try([&] { Cell(regen_row::WbaBackwash, col::Velocity) = T(Need(in_.WbaComPaction, "ComPaction")); });
  Cell(regen_row::WbaBackwash, col::Duration) = "3";
  Cell(regen_row::WbaBackwash, col::WaterKind) = water;
  Try([&] { Cell(regen_row::WbaBackwash, col::FlowRate) = T(wbaArea * Need(in_.WbaComPaction, "ComPaction")); });
}

void FlowSheetFiller::ExistingLayeredAnionBackwash() {
  const int s = Sa();
  const double lbaArea = Sz(sz::LbaArea);
  if (s == 1 || s == 7) {
    Cell(regen_row::SbaBackwash, col::StepName) = " LBA compaction";
    Try([&] { Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction")); });
    Cell(regen_row::SbaBackwash, col::Duration) = "3";
    Cell(regen_row::SbaBackwash, col::WaterKind) = AnionCompactWater();
    Try([&] { Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * lbaArea); });
    Try([&] {
      Cell(regen_row::SbaBackwash, col::Volume) = T(NC(regen_row::SbaBackwash, col::FlowRate) * 3 / Minutes());
    });
    Cell(regen_row::AnionSettling, col::StepName) = " Resin settling";
    Cell(regen_row::AnionSettling, col::Duration) = "10";
  } else if (s == 3 || s == 4 || s == 5) {
    Cell(regen_row::SbaBackwash, col::StepName) = " LBA backwash";
    Cell(regen_row::SbaBackwash, col::Remark) = kOneTwentieth;
    Try([&] { Cell(regen_row::SbaBackwash, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash")); });
    Cell(regen_row::SbaBackwash, col::Duration) = "15";
    Cell(regen_row::SbaBackwash, col::WaterKind) = "Decat";
    Try([&] { Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * lbaArea); });
    Try([&] { Cell(regen_row::SbaBackwash, col::Volume) = Fmt(R(rv::SbaBackwashVolume)); });
  }
}

void FlowSheetFiller::ExistingSbaBackwashFlow() {
  const double sbaArea = Sz(sz::SbaArea);
  // Takes the velocity that the compaction or backwash helper has left in the row. The volume is
  // the stored one and not flow times time.
  Try([&] { Cell(regen_row::SbaBackwash, col::FlowRate) = T(NC(regen_row::SbaBackwash, col::Velocity) * sbaArea); });
  Try([&] { Cell(regen_row::SbaBackwash, col::Volume) = Fmt(R(rv::SbaBackwashVolume)); });
}

// The anion backwashes (or compactions) and settling.
void FlowSheetFiller::ExistingAnionBackwashes() {
  const int la = La();
  const int s = Sa();
  const double wbaArea = Sz(sz::WbaArea);
  if (la == 2) {
    if (s == 1 || s == 7) Try([&] { AddAnionCompactionRows(wbaArea); });
    if (s == 3 || s == 4 || s == 5) Try([&] { AddAnionBackwashRows(wbaArea); });
    if (s != 2) ExistingSbaBackwashFlow();
  } else if (la == 4 || la == 5) {
    ExistingLayeredAnionBackwash();
  } else if (la == 6) {
    // Layout 6 has a separate WBA ahead of the layered bed. A co-flow volume there means a
    // backwash, a counter-flow volume a compaction, and if both are zero the WBA row stays empty.
    if (in_.Volumes.WbaSepVolumeCoFlow != 0) {
      ExistingWbaBackwash();
      ExistingWbaBackwashVolume();
    } else if (in_.Volumes.WbaSepVolume != 0) {
      ExistingWbaCompaction(AnionCompactWater());
    }
    ExistingLayeredAnionBackwash();
  } else if (la >= 1 && la <= 8) {
    ExistingTrainAnionBackwashes();
  }
}

// The WBA alone and the lines of separate WBA and SBA vessels.
void FlowSheetFiller::ExistingTrainAnionBackwashes() {
  const int la = La();
  const int s = Sa();
  const double wbaArea = Sz(sz::WbaArea);
  const int w = in_.Plant.WbaRegenSys;
  // The WBA row follows the WBA's own system, while the SBA rows below follow the system of the
  // anion line. A packed WBA gets neither a backwash nor a compaction here.
  if (w == core::regen::CoFlow) {
    ExistingWbaBackwash();
  } else if (w != core::regen::PackedBed) {
    ExistingWbaCompaction("Decat");
  }
  ExistingWbaBackwashVolume();
  if (s == 1 || s == 7) Try([&] { AddAnionCompactionRows(wbaArea); });
  if (s == 3 || s == 4 || (s == 5 && la != 1)) Try([&] { AddAnionBackwashRows(wbaArea); });
  if (la != 1 && s != 2) ExistingSbaBackwashFlow();
  if (w == core::regen::CoFlow && s == 2) {
    ExistingWbaBackwash();
  } else if (w < core::regen::PackedBed && la < 2) {
    ExistingWbaCompaction(AnionCompactWater());
  }
  // Calculated again because the branches above may have rewritten the flow and the duration of
  // the WBA row.
  ExistingWbaBackwashVolume();
}

double FlowSheetFiller::ExistingCausticVolume(double m, double c) const {
  // Takes the NaOH mass directly, so a caller either multiplies level by resin volume or passes a
  // stored amount. With unit factors of 1, a mass of 160 at 4 % gives 4.
  return u_.WaterVolume * Div(m * u_.Mass, 10 * c);
}

void FlowSheetFiller::ExistingCausticInjection() {
  const int la = La();
  const double wbaArea = Sz(sz::WbaArea);
  const double sbaArea = Sz(sz::SbaArea);
  const auto& vol = in_.Volumes;
  const bool twoSteps = in_.SilicaRisk == core::silica_risk::TwoSteps;
  Cell(regen_row::CausticInjection, col::StepName) = CausticInjectionName() + (twoSteps ? " (1)" : "");
  Cell(regen_row::CausticInjection, col::RemarkUnit) = "%";
  Try([&] { Cell(regen_row::CausticInjection, col::Remark) = T(R(rv::NaohConcentration)); });
  // The layered bed's area is the starting value; layouts 2 and 3 replace it with the SBA vessel
  // and layout 1 with the WBA vessel.
  double area = Sz(sz::LbaArea);
  if (la == 2 || la == 3) area = sbaArea;
  if (la == 1) area = wbaArea;
  Try([&] { Cell(regen_row::CausticInjection, col::FlowRate) = T(R(rv::NaohInjectionFlow) * area); });
  if (la == 3) {
    Cell(regen_row::CausticThroughWba, col::StepName) = " NaOH through WBA";
    Try([&] { Cell(regen_row::CausticThroughWba, col::Remark) = T(R(rv::NaohConcentration)); });
    Cell(regen_row::CausticThroughWba, col::RemarkUnit) = "%";
    // The NaOH leaves the SBA at the flow it entered, so the text is copied; the velocity is then
    // calculated for the WBA vessel.
    Cell(regen_row::CausticThroughWba, col::FlowRate) = Cell(regen_row::CausticInjection, col::FlowRate);
    Try([&] {
      Cell(regen_row::CausticThroughWba, col::Velocity) =
          T(Div(NC(regen_row::CausticThroughWba, col::FlowRate), wbaArea));
    });
  }
  Try([&] { Cell(regen_row::CausticInjection, col::Velocity) = T(R(rv::NaohInjectionFlow)); });
  Try([&] { Cell(regen_row::CausticInjection, col::Duration) = T(R(rv::NaohInjectionTime)); });
  // The time through the WBA is the stored one for the stepwise case with a silica risk, and the
  // full injection time without a risk.
  if (la == 3 || la == 5) {
    if (in_.SilicaRisk == core::silica_risk::AskStepwise)
      Try([&] { Cell(regen_row::CausticThroughWba, col::Duration) = T(R(rv::NaohThroughWbaTime)); });
    if (in_.SilicaRisk == core::silica_risk::None)
      Try([&] {
        Cell(regen_row::CausticThroughWba, col::Duration) = T(NC(regen_row::CausticInjection, col::Duration));
      });
  }
  Cell(regen_row::CausticInjection, col::WaterKind) = CausticWater();
  Try([&] {
    // Needs the flow and the duration written above. The level-based volumes that follow serve the
    // process for which CausticVolumeFromFlow is false.
    if (CausticVolumeFromFlow()) {
      InjectedVolume(regen_row::CausticInjection);
    } else if (la >= 3 && la <= 8) {
      const double h = twoSteps ? 0.5 : 1;
      Cell(regen_row::CausticInjection, col::Volume) =
          T(ExistingCausticVolume(h * Need(in_.SbaRegLevSBA, "RegLevSBA") * vol.SbaVolume, R(rv::NaohConcentration)));
    } else if (la == 2) {
      Cell(regen_row::CausticInjection, col::Volume) =
          T(ExistingCausticVolume(in_.SbaRvp.RegenLevel * vol.SbaVolume, R(rv::NaohConcentration)));
    } else if (la == 1) {
      Cell(regen_row::CausticInjection, col::Volume) =
          T(ExistingCausticVolume(in_.WbaRvp.RegenerantAmount, R(rv::NaohConcentration)));
    }
  });
}

void FlowSheetFiller::ExistingSecondCausticInjection() {
  v_.Row25Shown = true;
  Cell(regen_row::SecondCausticInjection, col::StepName) = CausticInjectionName() + " (2)";
  // The second concentration of a plant in place has its own store entry, different from the one a
  // new design reads.
  Try([&] { Cell(regen_row::SecondCausticInjection, col::Remark) = T(R(rv::NaohConcentration2Existing)); });
  Cell(regen_row::SecondCausticInjection, col::RemarkUnit) = "%";
  Cell(regen_row::SecondCausticInjection, col::FlowRate) = Cell(regen_row::CausticInjection, col::FlowRate);
  Cell(regen_row::SecondCausticInjection, col::Velocity) = Cell(regen_row::CausticInjection, col::Velocity);
  Try([&] {
    // Half the time of the first injection, as in a new design, so the first row must be complete.
    Cell(regen_row::SecondCausticInjection, col::Duration) = T(NC(regen_row::CausticInjection, col::Duration) / 2);
  });
  Cell(regen_row::SecondCausticInjection, col::WaterKind) = Cell(regen_row::CausticInjection, col::WaterKind);
  Try([&] {
    if (CausticVolumeFromFlow()) {
      InjectedVolume(regen_row::SecondCausticInjection);
      return;
    }
    Cell(regen_row::SecondCausticInjection, col::Volume) = T(ExistingCausticVolume(
        0.5 * Need(in_.SbaRegLevSBA, "RegLevSBA") * in_.Volumes.SbaVolume, R(rv::NaohConcentration2Existing)));
  });
}

void FlowSheetFiller::ExistingCausticDisplacement() {
  const int la = La();
  const int s = Sa();
  Cell(regen_row::CausticDisplacement, col::StepName) = " NaOH displacement";
  Cell(regen_row::CausticDisplacement, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(regen_row::CausticDisplacement, col::Remark) = T(R(rv::NaohDisplacementValue)); });
  const bool customVelocity = C(cz::NaohVelocity) > 0;
  // For systems 1 and 7 the limit is 95 % of the stored displacement flow, lowered to 70 % with a
  // custom NaOH velocity. The others use three velocity units.
  minDisplacementVelocity_ =
      (s == 1 || s == 7) ? R(rv::NaohDisplacementFlow) * (customVelocity ? 0.7 : 0.95) : 3 * double(u_.Velocity);
  Try([&] {
    double amount = in_.SbaRvp.RegenerantAmount;
    if (la >= 3 && la <= 8) amount = in_.AnionTrainRvp.CausticAmount;
    if (la == 1) amount = in_.WbaRvp.RegenerantAmount;
    // First writes the unlimited flow: injection flow less the share of concentrated NaOH. The
    // next step reads it back from the cell and may replace it.
    Cell(regen_row::CausticDisplacement, col::FlowRate) =
        T(u_.FlowRate * (NC(regen_row::CausticInjection, col::FlowRate) / u_.FlowRate -
                         Div(60 * u_.Mass * amount, in_.Regen.NaohStrength * R(rv::NaohInjectionTime))));
  });
  Try([&] {
    double vmin = minDisplacementVelocity_;
    // Area for the comparison: the WBA vessel unless the layout names the SBA or the layered bed.
    // Layout 1 also swaps the limit for three velocity units.
    double s15 = Sz(sz::WbaArea);
    if (la == 1) {
      vmin = 3 * double(u_.Velocity);
    } else if (la == 2 || la == 3) {
      s15 = Sz(sz::SbaArea);
    } else if (la >= 4 && la <= 6) {
      s15 = Sz(sz::LbaArea);
    }
    // As in the acid displacement, a comparison that fails counts as below the limit, so the
    // minimum velocity is used.
    bool below = true;
    Try([&] { below = Div(NC(regen_row::CausticDisplacement, col::FlowRate), s15) < vmin; });
    if (below) {
      if (la == 1) {
        Cell(regen_row::CausticDisplacement, col::Velocity) = core::SingleText(static_cast<float>(vmin), in_.Seps);
      } else {
        Cell(regen_row::CausticDisplacement, col::Velocity) = T(vmin);
      }
      Cell(regen_row::CausticDisplacement, col::FlowRate) = T(vmin * s15);
    } else {
      Cell(regen_row::CausticDisplacement, col::Velocity) = T(NC(regen_row::CausticDisplacement, col::FlowRate) / s15);
    }
  });
  Cell(regen_row::CausticDisplacement, col::WaterKind) = CausticWater();
  Try([&] {
    Cell(regen_row::CausticDisplacement, col::Volume) =
        T(NC(regen_row::CausticDisplacement, col::Remark) * ExistingAnionResinVolume());
  });
  TryDuration(regen_row::CausticDisplacement);
}

void FlowSheetFiller::ExistingAnionRinse() {
  const int la = La();
  Cell(regen_row::AnionRinse, col::StepName) = " Anion rinse";
  Cell(regen_row::AnionRinse, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(regen_row::AnionRinse, col::Remark) = T(R(rv::AnionRinseValue)); });
  // The gross flow of the anion side is kept per vessel; only the WBA alone uses its own figure.
  // The text is shown as it came.
  const std::string& gross = la == 1 ? in_.GrossFlowWba : in_.GrossFlowSba;
  Cell(regen_row::AnionRinse, col::FlowRate) = gross;
  double a17 = Sz(sz::SbaArea);
  if (la == 1) a17 = Sz(sz::WbaArea);
  if (la == 4 || la == 5) a17 = Sz(sz::LbaArea);
  Try([&] { Cell(regen_row::AnionRinse, col::Velocity) = T(Div(N(gross), a17)); });
  Cell(regen_row::AnionRinse, col::WaterKind) = "Decat";
  Try([&] {
    Cell(regen_row::AnionRinse, col::Volume) = T(NC(regen_row::AnionRinse, col::Remark) * ExistingAnionResinVolume());
  });
  TryDuration(regen_row::AnionRinse);
}

// Layout 6: the separate WBA ahead of the layered bed shows the NaOH through it.
void FlowSheetFiller::ExistingSeparateWbaRows() {
  // These two velocities are removed after the general anion steps have written them, so this
  // method must stay behind those steps.
  Cell(regen_row::AnionRinse, col::Velocity).clear();
  Cell(regen_row::CausticDisplacement, col::Velocity).clear();
  ExistingWbaBackwashVolume();
  Cell(regen_row::CausticThroughWba, col::StepName) = " NaOH through WBA";
  // With two injections there are two concentrations, so no single one is written for the WBA row.
  if (in_.SilicaRisk != core::silica_risk::TwoSteps) {
    Try([&] { Cell(regen_row::CausticThroughWba, col::Remark) = T(R(rv::NaohConcentration)); });
    Cell(regen_row::CausticThroughWba, col::RemarkUnit) = "%";
  }
  Cell(regen_row::CausticThroughWba, col::FlowRate) = Cell(regen_row::CausticInjection, col::FlowRate);
  Try([&] {
    Cell(regen_row::CausticThroughWba, col::Velocity) =
        T(Div(NC(regen_row::CausticThroughWba, col::FlowRate), Sz(sz::WbaArea)));
  });
  // The WBA sees both injections, so their times are added: 40 and 20 minutes give 60. Without a
  // second injection its cell is blank and adds nothing.
  Try([&] {
    Cell(regen_row::CausticThroughWba, col::Duration) =
        T(NC(regen_row::CausticInjection, col::Duration) + NC(regen_row::SecondCausticInjection, col::Duration));
  });
}

// ---- Common steps ----

void FlowSheetFiller::ContactWarning() {
  // Hydrochloric acid has no contact-time limits here and is reported as in order without looking
  // at the times.
  if (A() == core::acid::Hcl) {
    v_.ContactState = 0;
    return;
  }
  const double t1 = NC(regen_row::AcidInjection, col::Duration), t2 = NC(regen_row::AcidStep2, col::Duration),
               t3 = NC(regen_row::AcidStep3, col::Duration);
  // A time of zero belongs to an unused step and must not count as too short.
  auto shortStep = [](double t) { return t > 0 && t < 5; };
  // The total is tested first, so more than 60 minutes gives state 1 even if one step is short as
  // well.
  if (t1 + t2 + t3 > 60) {
    v_.ContactState = 1;
  } else if (!shortStep(t1) && !shortStep(t2) && !shortStep(t3)) {
    v_.ContactState = 0;
  } else {
    // Names the first step that is too short: times of 10, 3 and 0 give state 4, times of 4, 20
    // and 20 give state 3.
    v_.ContactState = t1 < 5 ? 3 : (t2 < 5 ? 4 : 5);
  }
}

void FlowSheetFiller::StarsAndTidy() { TidyStepwiseAcidRows(v_, in_.Plant.AcidType, in_.Seps); }

void FlowSheetFiller::Run() {
  Clear();
  // The scavenger does not depend on the design type and runs before either route, so a failure in
  // a new design cannot take its rows away.
  if (core::scavenger::IsPlaced(in_.Plant.ScavengerPos)) ScavengerRows();
  if (in_.DesignType == core::design_type::NewPlant) {
    // The first failing step ends the new-design fill; its later rows stay cleared.
    Try([&] {
      NewCation();
      NewAnion();
      AcidThroughWacRows(false);
      ContactWarning();
    });
  } else {
    // No outer guard is needed to keep going here, because the single assignments inside are
    // guarded.
    ExistingCation();
    ExistingAnion();
    AcidThroughWacRows(true);
    ContactWarning();
  }
  // Stands outside the guarded part, so the acid rows are tidied even if a new design ended early.
  StarsAndTidy();
}

}  // namespace

// Gives a sheet that carries the fixed captions but no calculated figures.
RegenFlowSheetView DesignedRegenFlowSheet() {
  RegenFlowSheetView v;
  PutFixedCaptions(v);
  return v;
}

// The filler lives for this one call; what remains of it is the filled sheet and the entries in
// the caller's skip log.
void FillRegenFlowSheet(const RegenFillInputs& in, RegenFlowSheetView& v) { FlowSheetFiller(in, v).Run(); }

// Share of one acid step in the whole, from the best data at hand. With a dosage of 20, a volume
// of 2 and an amount of 100 give 0.4. Without both of those, a total dosage of 50 gives 0.4, and
// without that the three step dosages are added up.
double AcidStepShare(const RegenFlowSheetView& sheet, int step, std::optional<double> sacVolume,
                     std::optional<double> acidAmount, double sacDosage, const core::NumberSeparators& seps) {
  // Steps count from 1 and slots from 0. A step number beyond the array raises an exception
  // through at.
  auto dosage = [&](int k) { return core::ParseNumber(sheet.StepDosage.at(static_cast<std::size_t>(k - 1)), seps); };
  // Volume and acid amount come back from saved results with nine decimals: six decimals of the
  // share keep their last-digit error out of the flows printed from it.
  if (sacVolume && acidAmount) return core::RoundHalfUp(core::CheckedDiv(dosage(step) * *sacVolume, *acidAmount), 6);
  if (sacDosage > 0) return dosage(step) / sacDosage;
  return core::CheckedDiv(dosage(step), dosage(1) + dosage(2) + dosage(3));
}

void TidyStepwiseAcidRows(RegenFlowSheetView& v, std::int16_t acidType, const core::NumberSeparators& seps) {
  auto n = [&](const std::string& s) { return core::ParseNumber(s, seps); };
  // For stepwise acid, steps without a dosage get the remark "0". For other acids the whole third
  // row is cleared along with dosage slot 2 and its unit in slot 5.
  if (acidType == core::acid::SulfuricStepwise) {
    if (n(v.StepDosage[2]) == 0) v(regen_row::AcidStep3, col::Remark) = "0";
    if (n(v(regen_row::AcidStep2, col::Remark)) == 0) v(regen_row::AcidStep2, col::Remark) = "0";
    // The second step is tested twice: a missing concentration or a missing dosage each suffices
    // to show "0".
    if (n(v.StepDosage[1]) == 0) v(regen_row::AcidStep2, col::Remark) = "0";
  } else {
    for (int c = 0; c < col::Count; ++c) v(regen_row::AcidStep3, c).clear();
    v.StepDosage[5].clear();
    v.StepDosage[2].clear();
  }
}

void FormatRegenFlowSheet(RegenFlowSheetView& v, std::int16_t acidType, const core::NumberSeparators& seps) {
  for (int c : {col::Remark, col::FlowRate, col::Velocity, col::Duration, col::Volume}) {
    for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
      // The concentration cells of the three acid steps may show a zero, matching the "0" the fill
      // and the tidying put there for an unused step.
      const bool keepZero =
          c == col::Remark && r >= regen_row::AcidInjection && r <= regen_row::AcidStep3 && acidType == 2;
      // Replaces the working text by its display form, so anything that still calculates from the
      // cells has to run before this.
      v(r, c) = FormatRegenCell(v(r, c), keepZero, seps);
    }
  }
  for (std::string& d : v.StepDosage) d = FormatRegenCell(d, false, seps);
}

// Keeps a caption that was shown earlier if it still stands for the same number, so a cell does
// not change its look through formatting alone.
void PutShownRegenCaptions(RegenFlowSheetView& v, const core::NumberSeparators& seps) {
  // Both texts are compared as whole thousandths: a caption of 2.50 and a cell of 2.4996 both give
  // 2500, so the caption is kept.
  auto thousandths = [&](const std::string& text) {
    return core::Format(core::ParseNumber(text, seps) * 1000.0, "###0", seps);
  };
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    for (int c = 0; c < col::Count; ++c) {
      const std::string& caption = v.Shown[r][c];
      std::string& cell = v(r, c);
      if (caption.empty() || !core::IsNumeric(caption, seps)) continue;
      // An empty cell accepts a caption that amounts to zero, such as "0.0". A filled cell must be
      // numeric and agree to the thousandth.
      if (cell.empty() ? thousandths(caption) == "0"
                       : core::IsNumeric(cell, seps) && thousandths(caption) == thousandths(cell))
        cell = caption;
    }
  }
}

}  // namespace plz::results
