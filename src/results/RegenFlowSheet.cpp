#include "results/RegenFlowSheet.h"

#include <cmath>
#include <functional>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/GuardedStep.h"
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

class Filler {
 public:
  Filler(const RegenFillInputs& in, RegenFlowSheetView& v) : in_(in), v_(v), u_(in.Units) {}

  void Run();

 private:
  // Cell text and numbers.
  std::string T(double x) const { return core::DoubleText(core::Checked(x), in_.Seps); }
  double N(const std::string& s) const { return core::ParseNumber(s, in_.Seps); }
  double X(const std::string& s) const {
    if (!core::IsNumeric(s, in_.Seps)) throw core::CalcError("Type mismatch: \"" + s + "\"");
    return core::ParseNumber(s, in_.Seps);
  }
  std::string Fmt(double x) const { return core::Format(x, core::ChooseFormatByMagnitude(x), in_.Seps); }
  static double Div(double a, double b) { return core::CheckedDiv(a, b); }
  static double Need(const std::optional<double>& member, const char* name) {
    if (!member) throw core::CalcError(std::string("Object variable not set: ") + name);
    return *member;
  }
  double R(int n) const { return in_.R[n]; }
  double C(int n) const { return in_.C[n]; }
  double Sz(int n) const { return in_.Size[n]; }
  std::string& Cell(int row, int c) { return v_(row, c); }
  double NC(int row, int c) const { return N(v_(row, c)); }
  // The existing-plant fill passes over each failing assignment.
  void Try(const std::function<void()>& step) { core::SkipOnFailure(Skips(), step); }
  core::SkipLog& Skips() { return in_.Skips ? *in_.Skips : ownSkips_; }
  bool Metric() const { return core::IsSet(u_.Metric); }
  const char* BvUnit() const { return Metric() ? "Bv" : "gals/ft3"; }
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

  void Clear();
  void ScavengerRows();
  void StarsAndTidy();
  void ContactWarning();

  // New design.
  void NewCation();
  void NewAnion();
  void AddSacCompactionRows();
  void AddSacBackwashRow();
  void AddAnionCompactionRows(double wbaArea);
  void AddAnionBackwashRows(double wbaArea);
  void AcidThroughWacRows(bool existing);
  void AcidThroughWacAvg();
  // Plant in place.
  void ExistingCation();
  void ExistingAnion();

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
  double minDisplacementVelocity_ = 0;
};

void Filler::Clear() {
  for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
    if (r <= 17) {
      Cell(r, col::StepName).clear();
      Cell(r, col::RemarkUnit).clear();
      Cell(r, col::Remark) = (r >= 3 && r <= 5 && A() == core::acid::SulfuricStepwise) ? "0" : "";
    }
    for (int c = col::FlowRate; c <= col::Volume; ++c) Cell(r, c).clear();
  }
  for (std::string& d : v_.StepDosage) d.clear();
  for (int i = 0; i < 6; ++i) v_.DosageHidden[i] = false;
  for (auto& row : v_.Hidden) row.fill(false);
  v_.StepFrameVisible = false;
  v_.ContactState = -1;
  v_.DisplacementRaised = false;
  // The fixed captions of the window design.
  for (int k = 1; k <= 3; ++k) {
    Cell(17 + k, col::StepName) = "Step " + std::to_string(k);
    Cell(17 + k, col::RemarkUnit) = "%";
  }
  Cell(26, col::StepName) = Cell(27, col::StepName) = " Water blockage flow";
  Cell(21, col::Remark) = "10% NaCl+1.25% NaOH";
}

void Filler::ScavengerRows() {
  const double area = in_.Scavenger.VesselArea;
  Try([&] {
    if (!(in_.Scavenger.NaOHLevel > 0)) Cell(21, col::Remark) = "10% NaCl";
  });
  Try([&] { Cell(21, col::Velocity) = T(Need(in_.ScavBackWash, "BackWash")); });
  Try([&] { Cell(21, col::FlowRate) = T(area * Need(in_.ScavBackWash, "BackWash")); });
  Try([&] { Cell(21, col::Duration) = "30"; });
  Try([&] { Cell(21, col::Volume) = T(NC(21, col::FlowRate) * (Metric() ? 0.5 : 30.0)); });
  Try([&] { Cell(22, col::FlowRate) = T(R(rv::ScavChemicalFlow)); });
  Try([&] { Cell(22, col::Velocity) = T(Div(R(rv::ScavChemicalFlow), area)); });
  Try([&] { Cell(22, col::Volume) = T(R(rv::ScavChemicalVolume)); });
  Try([&] { Cell(22, col::Duration) = T(Div(R(rv::ScavChemicalVolume) * Minutes(), R(rv::ScavChemicalFlow))); });
  Try([&] {
    const double nacl = N(in_.ScavengerNacl);
    const double b = Div(Div(nacl * u_.Mass, in_.Regen.NaclStrength) * 60, R(rv::ScavChemicalTime));
    Cell(23, col::FlowRate) = T(u_.FlowRate * (R(rv::ScavChemicalFlow) / u_.FlowRate - b));
  });
  Try([&] { Cell(23, col::Velocity) = T(Div(NC(23, col::FlowRate), area)); });
  Try([&] { Cell(23, col::Volume) = T(Need(in_.ScavDisplct, "Displct")); });
  Try([&] { Cell(24, col::FlowRate) = T(R(rv::GrossFlowRate)); });
  Try([&] { Cell(23, col::Duration) = T(Div(Minutes(), NC(23, col::FlowRate)) * NC(23, col::Volume)); });
  Try([&] { Cell(24, col::Velocity) = T(in_.Scavenger.Velocity); });
  Try([&] { Cell(24, col::Volume) = T(Need(in_.ScavRinse, "Rinse")); });
  Try([&] { Cell(24, col::Duration) = T(Div(Minutes(), NC(24, col::FlowRate)) * NC(24, col::Volume)); });
  Cell(21, col::WaterKind) = "Raw";
  for (int r : {22, 23, 24}) Cell(r, col::WaterKind) = "Demin";
}

// ---- New design, cation side ----

void Filler::AddSacCompactionRows() {
  Cell(1, col::StepName) = " SAC compaction";
  Cell(8, col::StepName) = " Resin settling";
  Cell(1, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction"));
  Cell(1, col::Duration) = "3";
  Cell(1, col::WaterKind) = CationCompactWater();
  Cell(8, col::Duration) = "10";
  Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume2));
}

void Filler::AddSacBackwashRow() {
  Cell(1, col::StepName) = " SAC backwash";
  Cell(1, col::Velocity) = T(Need(in_.SacBackWash, "BackWash"));
  Cell(1, col::Duration) = "15";
  Cell(1, col::WaterKind) = "Raw";
  if (core::TrimText(in_.SacRegenSystemText) != "Co-Current") Cell(1, col::Remark) = kOneTwentieth;
}

void Filler::NewCation() {
  // Layouts without a SAC vessel (none, WAC alone, mixed bed) have no cation rows.
  if (L() < core::cation_layout::Sac || L() > core::cation_layout::WacSacPlate) return;
  const int s = S();
  const double sacArea = NewSacArea();
  auto flowFromVelocity = [&](double area) { Cell(1, col::FlowRate) = T(NC(1, col::Velocity) * area); };
  auto volumeFromFlow = [&] { Cell(1, col::Volume) = T(NC(1, col::FlowRate) * NC(1, col::Duration) / Minutes()); };
  // 1. Rows 0, 1 and 8.
  if (L() == core::cation_layout::Sac) {
    if (s == 1 || s == 7) {
      AddSacCompactionRows();
      flowFromVelocity(in_.Sac.VesselArea);
      volumeFromFlow();
    } else if (s == 3 || s == 4) {
      AddSacBackwashRow();
      flowFromVelocity(in_.Sac.VesselArea);
      Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume));
    } else if (s == 5) {
      AddSacBackwashRow();
      flowFromVelocity(in_.Sac.VesselArea);
      volumeFromFlow();
    }
  } else if (core::layout::InOneVessel(L())) {
    if (s == 1 || s == 7) {
      Cell(1, col::StepName) = " LBC compaction";
      Cell(1, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction"));
      Cell(1, col::Duration) = "3";
      Cell(1, col::WaterKind) = CationCompactWater();
      flowFromVelocity(in_.CationTrain.CommonVesselArea);
      volumeFromFlow();
      Cell(8, col::StepName) = " Resin settling";
      Cell(8, col::Duration) = "10";
    } else if (s == 3 || s == 4 || s == 5) {
      Cell(1, col::StepName) = " LBC backwash";
      Cell(1, col::Velocity) = T(Need(in_.SacBackWash, "BackWash"));
      Cell(1, col::Duration) = "15";
      Cell(1, col::WaterKind) = "Raw";
      Cell(1, col::Remark) = kOneTwentieth;
      flowFromVelocity(in_.CationTrain.CommonVesselArea);
      Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume));
    }
  } else {  // layout 3
    if (s == 1 || s == 7) {
      AddSacCompactionRows();
      flowFromVelocity(in_.CationTrain.SacVesselArea);
      if (s == 7) Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume));
    } else if (s == 3 || s == 4 || s == 5) {
      AddSacBackwashRow();
      flowFromVelocity(in_.CationTrain.SacVesselArea);
      Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume));
    }
    const int w = in_.Plant.WacRegenSys;
    if (w == core::regen::Strativ || w == core::regen::Ufd) {
      const double c = Need(in_.WacComPaction, "ComPaction");
      Cell(0, col::StepName) = " WAC compaction";
      Cell(0, col::Velocity) = T(c);
      Cell(0, col::FlowRate) = T(in_.CationTrain.WacVesselArea * c);
      Cell(0, col::Duration) = "3";
      Cell(0, col::WaterKind) = CationCompactWater();
      Cell(0, col::Volume) = T(R(rv::WacBackwashVolume));
    } else if (w != core::regen::PackedBed) {
      const double b = Need(in_.WacBackWash, "BackWash");
      Cell(0, col::StepName) = " WAC backwash";
      Cell(0, col::Velocity) = T(b);
      Cell(0, col::FlowRate) = T(in_.CationTrain.WacVesselArea * b);
      Cell(0, col::Duration) = "15";
      Cell(0, col::WaterKind) = "Raw";
      Cell(0, col::Volume) = T(NC(0, col::FlowRate) * NC(0, col::Duration) / Minutes());
    }
  }

  // 2. Rows 3 to 5.
  if (A() != core::acid::SulfuricStepwise) {
    Cell(3, col::StepName) = A() == core::acid::Hcl ? " HCl injection" : " 1 step H2SO4";
    Cell(4, col::StepName).clear();
    Cell(5, col::StepName).clear();
    Cell(3, col::RemarkUnit) = "%";
    Cell(3, col::Remark) = T(R(rv::AcidStep1Concentration));
    Cell(3, col::FlowRate) = T(R(rv::AcidInjectionFlow) * sacArea);
    Cell(3, col::Velocity) = T(R(rv::AcidInjectionFlow));
    Cell(3, col::WaterKind) = InjectionWater();
    const double level = L() == core::cation_layout::Sac ? in_.Sac.RegenLevel : Need(in_.SacRegLevSAC, "RegLevSAC");
    Cell(3, col::Volume) =
        T(Div(R(rv::SacResinVolume) * level * u_.Mass, 10 * R(rv::AcidStep1Concentration)) * u_.WaterVolume);
    Cell(3, col::Duration) = T(Div(Minutes(), NC(3, col::FlowRate)) * NC(3, col::Volume));
  } else {
    Cell(3, col::StepName) = " H2SO4 step 1";
    Cell(4, col::StepName) = " H2SO4 step 2";
    Cell(5, col::StepName) = " H2SO4 step 3";
    for (int r = 3; r <= 5; ++r) Cell(r, col::RemarkUnit) = "%";
    for (int k = 1; k <= 3; ++k) {
      const int row = 2 + k;
      const bool exists =
          k == 1 || (k == 2 && R(rv::AcidStep2Concentration) > 0) || (k == 3 && R(rv::AcidStep3Concentration) != 0);
      if (!exists) {
        for (int c : {col::FlowRate, col::Velocity, col::WaterKind, col::Volume, col::Duration}) Cell(row, c).clear();
        continue;
      }
      Cell(row, col::Remark) = T(R(22 + k));
      v_.StepDosage[k - 1] = T(R(28 + k));
      v_.StepDosage[k + 2] = Metric() ? "g/l" : "lbs/ft3";
      double vel = R(rv::AcidInjectionFlow);
      if (k > 1 && C(9 + k) > 0) vel = C(9 + k);
      Cell(row, col::Velocity) = T(vel);
      Cell(row, col::FlowRate) = T(vel * sacArea);
      Cell(row, col::WaterKind) = InjectionWater();
      Cell(row, col::Volume) = T(Div(R(28 + k) * R(rv::SacResinVolume) * u_.Mass, 10 * R(22 + k)) * u_.WaterVolume);
      Cell(row, col::Duration) = T(Div(Minutes(), NC(row, col::FlowRate)) * NC(row, col::Volume));
    }
  }

  // 4. Row 6, acid through the WAC.
  if (L() >= core::cation_layout::WacSac && L() <= core::cation_layout::WacSacPlate) {
    Cell(6, col::Remark) =
        T(A() == core::acid::Hcl ? R(rv::AcidStep1Concentration) : R(rv::AcidThroughWacConcentration));
    Cell(6, col::StepName) = " Acid through WAC";
    Cell(6, col::RemarkUnit) = "%";
    AcidThroughWacRows(false);
    // One constant step writes no step rows: the dilution water of the regeneration itself.
    Cell(6, col::Volume) = A() == core::acid::Hcl ? "0"
                           : A() == core::acid::SulfuricConstant
                               ? T(R(rv::WacExtraThroughput))
                               : T(NC(18, col::Volume) + NC(19, col::Volume) + NC(20, col::Volume));
    Cell(6, col::WaterKind) = A() == core::acid::Hcl ? "" : "Raw";
    Cell(6, col::Duration) = T(NC(3, col::Duration) + NC(4, col::Duration) + NC(5, col::Duration));
    if (A() == core::acid::Hcl) {
      Cell(6, col::FlowRate) = T(NC(3, col::FlowRate));
      Cell(6, col::Velocity) = T(Div(NC(6, col::FlowRate), NewWacArea()));
    } else {
      AcidThroughWacAvg();
    }
  }

  // 5. Row 7, acid displacement.
  Cell(7, col::StepName) = " Acid displacement";
  Cell(7, col::RemarkUnit) = BvUnit();
  Cell(7, col::Remark) = T(R(rv::AcidDisplacementValue));
  {
    const double m = core::layout::IsTrain(L()) ? in_.CationTrain.AcidAmount : in_.Sac.RegenerantAmount;
    const double q = Div(60 * u_.Mass * m,
                         in_.Regen.AcidStrength * (R(rv::AcidStep1Term) + R(rv::AcidStep2Term) + R(rv::AcidStep3Term)));
    Cell(7, col::FlowRate) = T(u_.FlowRate * (NC(3, col::FlowRate) / u_.FlowRate - q));
    const double vmin = (S() == core::regen::Strativ || S() == core::regen::Ufd)
                            ? 0.85 * Need(in_.SacVelAcidSAC, "VelAcidSAC")
                            : 3 * u_.Velocity;
    double area = in_.CationTrain.SacVesselArea;
    if (L() == core::cation_layout::Sac) area = in_.Sac.VesselArea;
    if (core::layout::InOneVessel(L())) area = in_.CationTrain.CommonVesselArea;
    if (!(C(cz::AcidStep1Velocity) > 0) && Div(NC(7, col::FlowRate), area) < vmin) {
      Cell(7, col::Velocity) = T(vmin);
      Cell(7, col::FlowRate) = T(vmin * area);
    } else {
      Cell(7, col::Velocity) = T(Div(NC(7, col::FlowRate), area));
    }
    Cell(7, col::WaterKind) = InjectionWater();
    Cell(7, col::Volume) = T((R(rv::WacResinVolume) + R(rv::SacResinVolume)) * NC(7, col::Remark));
    Cell(7, col::Duration) = T(X(Cell(7, col::Volume)) * Div(Minutes(), X(Cell(7, col::FlowRate))));

    // 6. Row 26, cation water blockage.
    if (S() == core::regen::WaterBlock) {
      v_.Row26Shown = true;
      Cell(26, col::Volume) = T(R(rv::BlockWaterVolumeCation));
      Cell(26, col::WaterKind) = "Raw";
      Cell(26, col::FlowRate) = core::Format(1.3 * NC(3, col::FlowRate), "#,##0.0", in_.Seps) + " to " +
                                core::Format(1.3 * NC(7, col::FlowRate), "#,##0.0", in_.Seps);
      Cell(26, col::Duration) =
          T(NC(3, col::Duration) + NC(4, col::Duration) + NC(5, col::Duration) + NC(7, col::Duration));
    }

    // 7. Row 9, cation rinse.
    if (in_.Regen.RinseMode == core::rinse::ToWaste) {
      Cell(9, col::StepName) = " Cation rinse";
      Cell(9, col::RemarkUnit) = BvUnit();
      Cell(9, col::Remark) = T(R(rv::CationRinseValue));
      Cell(9, col::FlowRate) = T(R(rv::GrossFlowRate));
      Cell(9, col::Velocity) = T(Div(R(rv::GrossFlowRate), area));
      Cell(9, col::WaterKind) = "Raw";
      Cell(9, col::Volume) = T((R(rv::WacResinVolume) + R(rv::SacResinVolume)) * NC(9, col::Remark));
      Cell(9, col::Duration) = T(Div(Minutes(), NC(9, col::FlowRate)) * NC(9, col::Volume));
    }
  }

  // 8. Single-step finish.
  if (v_.StepDosage[1].empty()) {
    v_.DosageHidden[0] = v_.DosageHidden[3] = true;
    // Sulfuric acid at constant concentration has no per-step rows: its flow and velocity
    // through the WAC follow the hydrochloric-acid rule.
    if (A() == core::acid::SulfuricStepwise) {
      Cell(6, col::FlowRate) = Cell(18, col::FlowRate);
      Cell(6, col::Velocity) = Cell(18, col::Velocity);
    }
  }
}

void Filler::AcidThroughWacAvg() {
  if (A() == core::acid::SulfuricConstant) {
    Cell(6, col::FlowRate) = T(NC(3, col::FlowRate));
    Cell(6, col::Velocity) =
        T(Div(NC(6, col::FlowRate), in_.DesignType == core::design_type::NewPlant
                                        ? NewWacArea()
                                        : (core::layout::InOneVessel(L()) ? Sz(sz::LbcArea) : Sz(sz::WacArea))));
    return;
  }
  int n = 1;
  if (NC(5, col::Remark) > 0) {
    n = 3;
  } else if (NC(4, col::Remark) > 0) {
    n = 2;
  }
  if (n > 1) Cell(6, col::StepName) = " Acid through WAC (Avge)";
  const double flow = (NC(18, col::FlowRate) + NC(19, col::FlowRate) + NC(20, col::FlowRate)) / n;
  const double vel = (NC(18, col::Velocity) + NC(19, col::Velocity) + NC(20, col::Velocity)) / n;
  const char* pattern = Metric() ? "##0.0" : "###,##0";
  Cell(6, col::FlowRate) = core::Format(flow, pattern, in_.Seps);
  Cell(6, col::Velocity) = core::Format(vel, pattern, in_.Seps);
}

void Filler::AcidThroughWacRows(bool existing) {
  if (!core::layout::IsTrain(L()) || A() != core::acid::SulfuricStepwise) {
    if (existing && R(rv::AcidStep2Concentration) == 0 && R(rv::AcidStep3Concentration) == 0) {
      v_.StepFrameVisible = false;
    }
    return;
  }
  v_.StepFrameVisible = true;
  for (int k = 1; k <= 3; ++k) {
    const int row = 17 + k;
    const bool write =
        existing ? (k < 3 || R(rv::AcidStep3Dosage) != 0)
                 : (k == 1 || (k == 2 && R(rv::AcidStep2Dosage) != 0) || (k == 3 && R(rv::AcidStep3Dosage) != 0));
    if (!write) continue;
    auto step = [&](const std::function<void()>& f) { existing ? Try(f) : f(); };
    step([&] { Cell(row, col::Remark) = T(R(rv::AcidThroughWacConcentration)); });
    step([&] { Cell(row, col::FlowRate) = T(R(31 + k)); });
    step([&] { Cell(row, col::Velocity) = T(R(34 + k)); });
    step([&] { Cell(row, col::Duration) = Cell(2 + k, col::Duration); });
    step([&] { Cell(row, col::WaterKind) = "Raw"; });
    step([&] {
      const double d = existing ? NC(2 + k, col::Duration) : X(Cell(2 + k, col::Duration));
      const double f = existing ? NC(2 + k, col::FlowRate) : X(Cell(2 + k, col::FlowRate));
      Cell(row, col::Volume) = T(d * (NC(row, col::FlowRate) - f) / Minutes());
    });
    if (k == 3) v_.Hidden[20][col::RemarkUnit] = false;
  }
  if (!existing) {
    if (R(rv::AcidStep2Dosage) == 0) {
      for (int c = 0; c < col::Count; ++c) v_.Hidden[18][c] = true;
      for (int c = 0; c < col::Count; ++c) v_.Hidden[19][c] = c != col::Remark;
    }
    if (R(rv::AcidStep3Dosage) == 0) {
      for (int c = 0; c < col::Count; ++c) v_.Hidden[20][c] = c != col::Remark;
    }
  } else if (R(rv::AcidStep2Concentration) == 0 && R(rv::AcidStep3Concentration) == 0) {
    v_.StepFrameVisible = false;
  }
}

// ---- New design, anion side ----

void Filler::AddAnionCompactionRows(double wbaArea) {
  if (La() == core::anion_layout::Wba) {
    const double c = Need(in_.WbaComPaction, "ComPaction");
    Cell(10, col::StepName) = " WBA compaction";
    Cell(10, col::FlowRate) = T(wbaArea * c);
    Cell(10, col::Velocity) = T(c);
    Cell(10, col::Duration) = "3";
    Cell(10, col::WaterKind) = AnionCompactWater();
    Cell(10, col::Volume) = T(NC(10, col::FlowRate) * 3 / Minutes());
    return;
  }
  Cell(11, col::StepName) = " SBA compaction";
  Cell(16, col::StepName) = " Resin settling";
  Cell(11, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction"));
  Cell(11, col::Duration) = "3";
  Cell(11, col::WaterKind) = AnionCompactWater();
  Cell(16, col::Duration) = "10";
}

void Filler::AddAnionBackwashRows(double wbaArea) {
  if (La() == core::anion_layout::Wba) {
    const double b = Need(in_.WbaBackWash, "BackWash");
    Cell(10, col::StepName) = " WBA backwash";
    Cell(10, col::FlowRate) = T(wbaArea * b);
    Cell(10, col::Velocity) = T(b);
    Cell(10, col::Duration) = "15";
    Cell(10, col::WaterKind) = "Decat";
    Cell(10, col::WaterKind) = AnionCompactWater();
    Cell(10, col::Volume) = T(NC(10, col::FlowRate) * 15 / Minutes());
    return;
  }
  Cell(11, col::StepName) = " SBA backwash";
  Cell(11, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash"));
  Cell(11, col::Duration) = "15";
  Cell(11, col::WaterKind) = "Decat";
  if (core::TrimText(in_.SbaRegenSystemText) != "Co-Current") Cell(11, col::Remark) = kOneTwentieth;
}

void Filler::NewAnion() {
  if (!core::layout::IsColumnLine(La())) return;
  const int s = Sa();
  const int la = La();
  const auto& at = in_.AnionTrain;
  // 1. Rows 10, 11 and 16.
  auto sbaRule = [&] {
    Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * at.SbaVesselArea);
    Cell(11, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
  };
  auto wbaRule = [&] {
    const int w = in_.Plant.WbaRegenSys;
    if (w == core::regen::Strativ || w == core::regen::Ufd) {
      const double c = Need(in_.WbaComPaction, "ComPaction");
      Cell(10, col::StepName) = " WBA compaction";
      Cell(10, col::Velocity) = T(c);
      Cell(10, col::Duration) = "3";
      Cell(10, col::WaterKind) = AnionCompactWater();
      Cell(10, col::FlowRate) = T(at.WbaVesselArea * c);
      Cell(10, col::Volume) = T(R(rv::WbaCompactionWater));
    } else if (w != core::regen::PackedBed) {
      const double b = Need(in_.WbaBackWash, "BackWash");
      Cell(10, col::StepName) = " WBA backwash";
      Cell(10, col::Velocity) = T(b);
      Cell(10, col::Duration) = "15";
      Cell(10, col::WaterKind) = "Decat";
      Cell(10, col::FlowRate) = T(at.WbaVesselArea * b);
      Cell(10, col::Volume) = T(NC(10, col::FlowRate) * 15 / Minutes());
    }
  };
  if (la == 2) {
    const double area = in_.Sba.VesselArea;
    if (s == 1 || s == 7) {
      AddAnionCompactionRows(in_.Wba.VesselArea);
      Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * area);
      Cell(11, col::Volume) = s == 1 ? T(NC(11, col::FlowRate) * 3 / Minutes()) : Fmt(R(rv::SbaBackwashVolume));
    } else if (s == 3 || s == 4 || s == 5) {
      AddAnionBackwashRows(in_.Wba.VesselArea);
      Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * area);
      Cell(11, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
    } else if (s == 6) {
      Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * area);
      Cell(11, col::Volume) = T(NC(11, col::FlowRate) * 15 / Minutes());
    }
  } else if (la == 4 || la == 5) {
    if (s == 1 || s == 7) {
      Cell(11, col::StepName) = " LBA compaction";
      Cell(11, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction"));
      Cell(11, col::Duration) = "3";
      Cell(11, col::WaterKind) = AnionCompactWater();
      Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * at.CommonVesselArea);
      Cell(11, col::Volume) = T(NC(11, col::FlowRate) * 3 / Minutes());
      Cell(16, col::StepName) = " Resin settling";
      Cell(16, col::Duration) = "10";
    } else if (s == 3 || s == 4 || s == 5) {
      Cell(11, col::StepName) = " LBA backwash";
      Cell(11, col::Remark) = kOneTwentieth;
      Cell(11, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash"));
      Cell(11, col::Duration) = "15";
      Cell(11, col::WaterKind) = "Decat";
      Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * at.CommonVesselArea);
      Cell(11, col::Volume) = Fmt(R(rv::SbaBackwashVolume));
    }
  } else {
    if (s == 1 || s == 7) {
      AddAnionCompactionRows(in_.Wba.VesselArea);
      if (la != 1) sbaRule();
      if (la != 1) wbaRule();
    } else if (s == 3 || s == 4 || s == 5) {
      AddAnionBackwashRows(in_.Wba.VesselArea);
      if (la != 1) sbaRule();
      if (la != 1) wbaRule();
    } else if (s == 2) {
      if (la != 1) wbaRule();
    } else if (s == 6) {
      if (la != 1) sbaRule();
      if (la != 1) wbaRule();
    }
    if (in_.SilicaRisk == 1) Cell(14, col::Duration) = T(R(rv::NaohThroughWbaTime));
  }

  // 2. Row 13, NaOH injection.
  const bool twoSteps = in_.SilicaRisk == 2;
  const double temp = Metric() ? in_.Regen.RegenTempC : in_.Regen.RegenTempF;
  const std::string name = " NaOH injection at " + core::Format(temp, "##0", in_.Seps) +
                           (Metric() ? "\xC2\xB0"
                                       "C"
                                     : "\xC2\xB0"
                                       "F");
  Cell(13, col::StepName) = name + (twoSteps ? " (1)" : "");
  Cell(13, col::RemarkUnit) = "%";
  Cell(13, col::Remark) = T(R(rv::NaohConcentration));
  double area = at.SbaVesselArea;
  if (la == 1) area = in_.Wba.VesselArea;
  if (la == 2) area = in_.Sba.VesselArea;
  if (la == 4 || la == 5 || la == 6) area = at.CommonVesselArea;
  Cell(13, col::FlowRate) = T(R(rv::NaohInjectionFlow) * area);
  if (la == 3 || la == 7) {
    Cell(14, col::StepName) = " NaOH through WBA";
    Cell(14, col::Remark) = T(R(rv::NaohConcentration));
    Cell(14, col::RemarkUnit) = "%";
    Cell(14, col::FlowRate) = Cell(13, col::FlowRate);
    Cell(14, col::Velocity) = T(Div(NC(14, col::FlowRate), at.WbaVesselArea));
  }
  Cell(13, col::Velocity) = T(R(rv::NaohInjectionFlow));
  Cell(13, col::Duration) = T(R(rv::NaohInjectionTime));
  Cell(13, col::WaterKind) = CausticWater();
  const double ra = R(rv::WbaResinVolume) + R(rv::SbaResinVolume);
  auto caustic = [&](double level, double resin, double c) {
    return Div(level * resin * u_.Mass, 10 * c) * u_.WaterVolume;
  };
  if (la == 1) {
    Cell(13, col::Volume) = T(caustic(in_.Wba.RegenLevel, R(rv::WbaResinVolume), R(rv::NaohConcentration)));
  } else if (la == 2) {
    Cell(13, col::Volume) = T(caustic(in_.Sba.RegenLevel, R(rv::SbaResinVolume), R(rv::NaohConcentration)));
  } else {
    const double h = twoSteps ? 0.5 : 1;
    Cell(13, col::Volume) =
        T(caustic(h * Need(in_.SbaRegLevSBA, "RegLevSBA"), R(rv::SbaResinVolume), R(rv::NaohConcentration)));
  }

  // 3. Row 25, second NaOH injection.
  if (twoSteps) {
    v_.Row25Shown = true;
    Cell(25, col::StepName) = name + " (2)";
    Cell(25, col::Remark) = T(R(rv::NaohConcentration2));
    Cell(25, col::RemarkUnit) = "%";
    Cell(25, col::FlowRate) = Cell(13, col::FlowRate);
    Cell(25, col::Velocity) = Cell(13, col::Velocity);
    Cell(25, col::WaterKind) = Cell(13, col::WaterKind);
    Cell(25, col::Duration) = T(NC(13, col::Duration) / 2);
    Cell(25, col::Volume) =
        T(caustic(0.5 * Need(in_.SbaRegLevSBA, "RegLevSBA"), R(rv::SbaResinVolume), R(rv::NaohConcentration2)));
  }

  // 4. Row 15, NaOH displacement.
  Cell(15, col::StepName) = " NaOH displacement";
  Cell(15, col::RemarkUnit) = BvUnit();
  Cell(15, col::Remark) = T(R(rv::NaohDisplacementValue));
  const bool customVelocity = C(cz::NaohVelocity) > 0;
  minDisplacementVelocity_ =
      ((s == 1 || s == 7) && !customVelocity) ? 0.95 * R(rv::NaohDisplacementFlow) : 3 * double(u_.Velocity);
  double amount = in_.Sba.RegenerantAmount;
  if (la >= 3 && la <= 8) amount = at.CausticAmount;
  if (la == 1) amount = in_.Wba.RegenerantAmount;
  const double q = u_.FlowRate * (NC(13, col::FlowRate) / u_.FlowRate -
                                  Div(Div(60 * u_.Mass * amount, in_.Regen.NaohStrength), R(rv::NaohInjectionTime)));
  Cell(15, col::FlowRate) = T(q);
  if (la == 1) {
    const float r = static_cast<float>(Div(NC(15, col::FlowRate), in_.Wba.VesselArea));
    const float vmin = static_cast<float>(3 * double(u_.Velocity));
    if (vmin > r) {
      Cell(15, col::Velocity) = core::SingleText(vmin, in_.Seps);
      Cell(15, col::FlowRate) = T(double(vmin) * in_.Wba.VesselArea);
    } else {
      Cell(15, col::Velocity) = T(Div(NC(15, col::FlowRate), in_.Wba.VesselArea));
    }
  } else {
    const double r = Div(NC(15, col::FlowRate), area);
    if (r < minDisplacementVelocity_ && (!customVelocity || r <= 0)) {
      // Under a custom NaOH velocity the flow stays as computed unless it leaves no dilution
      // water at all: it is then raised to the minimum too, with a notice on the sheet.
      if (customVelocity) {
        minDisplacementVelocity_ = 3 * double(u_.Velocity);
        v_.DisplacementRaised = true;
      }
      Cell(15, col::Velocity) = T(minDisplacementVelocity_);
      Cell(15, col::FlowRate) = T(minDisplacementVelocity_ * area);
    } else {
      Cell(15, col::Velocity) = T(r);
    }
  }
  Cell(15, col::WaterKind) = CausticWater();
  Cell(15, col::Volume) = T(ra * NC(15, col::Remark));
  Cell(15, col::Duration) = T(Div(Minutes(), X(Cell(15, col::FlowRate))) * X(Cell(15, col::Volume)));

  // 5. Row 27, anion water blockage.
  if (s == 4) {
    v_.Row27Shown = true;
    Cell(27, col::Volume) = T(R(rv::BlockWaterVolumeAnion));
    Cell(27, col::WaterKind) = "Decat";
    Cell(27, col::FlowRate) = core::Format(1.3 * NC(13, col::FlowRate), "#,##0.0", in_.Seps) + " to " +
                              core::Format(1.3 * NC(15, col::FlowRate), "#,##0.0", in_.Seps);
    Cell(27, col::Duration) = T(NC(13, col::Duration) + NC(25, col::Duration) + NC(15, col::Duration));
  }

  // 6. Row 17, anion rinse.
  if (in_.Regen.RinseMode == core::rinse::ToWaste) {
    Cell(17, col::StepName) = " Anion rinse";
    Cell(17, col::RemarkUnit) = BvUnit();
    Cell(17, col::Remark) = T(R(rv::AnionRinseValue));
    Cell(17, col::FlowRate) = T(R(rv::GrossFlowRate));
    Cell(17, col::Velocity) = T(Div(R(rv::GrossFlowRate), area));
    Cell(17, col::WaterKind) = "Decat";
    Cell(17, col::Volume) = T(ra * NC(17, col::Remark));
    Cell(17, col::Duration) = T(Div(Minutes(), NC(17, col::FlowRate)) * NC(17, col::Volume));
  }
}

// ---- Plant in place ----

void Filler::ExistingCation() {
  const int l = L();
  const int s = S();
  const bool train = l >= 3 && l <= 8;
  const double wacVolume =
      train ? (in_.Plant.WacRegenSys == core::regen::CoFlow ? in_.Volumes.WacVolumeCoFlow : in_.Volumes.WacVolume) : 0;
  const double sacVolume = in_.Volumes.SacVolume;
  const double area = (l == 4 || l == 5) ? Sz(sz::LbcArea) : Sz(sz::SacArea);
  const std::string water = InjectionWater();
  auto stepDuration = [&](int row) {
    Try([&] { Cell(row, col::Duration) = T(Div(Minutes(), NC(row, col::FlowRate)) * NC(row, col::Volume)); });
  };
  auto wacRow = [&] {
    if (s == 2) return;
    const int w = in_.Plant.WacRegenSys;
    if (w == core::regen::CoFlow) {
      Try([&] { Cell(0, col::StepName) = " WAC backwash"; });
      Try([&] { Cell(0, col::Velocity) = T(Need(in_.WacBackWash, "BackWash")); });
      Try([&] { Cell(0, col::Duration) = "15"; });
      Try([&] { Cell(0, col::WaterKind) = "Raw"; });
      Try([&] { Cell(0, col::FlowRate) = T(Sz(sz::WacArea) * Need(in_.WacBackWash, "BackWash")); });
    } else if (w <= core::regen::PackedBed) {
      Try([&] { Cell(0, col::StepName) = " WAC Compaction"; });
      Try([&] { Cell(0, col::Velocity) = T(Need(in_.WacComPaction, "ComPaction")); });
      Try([&] { Cell(0, col::Duration) = "3"; });
      Try([&] { Cell(0, col::WaterKind) = CationCompactWater(); });
      Try([&] { Cell(0, col::FlowRate) = T(Sz(sz::WacArea) * Need(in_.WacComPaction, "ComPaction")); });
    } else {
      return;
    }
    Try([&] { Cell(0, col::Volume) = T(NC(0, col::FlowRate) * NC(0, col::Duration) / Minutes()); });
  };
  auto writer = [&](void (Filler::*f)()) { Try([&] { (this->*f)(); }); };
  auto flow1 = [&](double a) { Try([&] { Cell(1, col::FlowRate) = T(NC(1, col::Velocity) * a); }); };
  auto backwashVolume = [&] { Try([&] { Cell(1, col::Volume) = Fmt(R(rv::SacBackwashVolume)); }); };

  // 2. Rows 0, 1 and 8.
  if (l == 2) {
    if (s == 1 || s == 7) {
      writer(&Filler::AddSacCompactionRows);
      flow1(Sz(sz::SacArea));
    } else if (s == 3 || s == 4 || s == 5) {
      writer(&Filler::AddSacBackwashRow);
      flow1(Sz(sz::SacArea));
      backwashVolume();
    } else if (s == 6) {
      flow1(Sz(sz::SacArea));
      backwashVolume();
    }
  } else if (l == 4 || l == 5) {
    if (s == 1 || s == 7) {
      Cell(1, col::StepName) = " LBC compaction";
      Try([&] { Cell(1, col::Velocity) = T(Need(in_.SacComPaction, "ComPaction")); });
      Cell(1, col::Duration) = "3";
      Cell(1, col::WaterKind) = CationCompactWater();
      flow1(Sz(sz::LbcArea));
      Try([&] { Cell(1, col::Volume) = T(NC(1, col::FlowRate) * NC(1, col::Duration) / Minutes()); });
      Cell(8, col::StepName) = " Resin settling";
      Cell(8, col::Duration) = "10";
    } else if (s == 3 || s == 4 || s == 5) {
      Cell(1, col::StepName) = " LBC backwash";
      Cell(1, col::Remark) = kOneTwentieth;
      Try([&] { Cell(1, col::Velocity) = T(Need(in_.SacBackWash, "BackWash")); });
      Cell(1, col::Duration) = "15";
      Cell(1, col::WaterKind) = "Raw";
      flow1(Sz(sz::LbcArea));
      backwashVolume();
    }
  } else if (l >= 1 && l <= 8) {
    if (s == 1 || s == 7) {
      writer(&Filler::AddSacCompactionRows);
      flow1(Sz(sz::SacArea));
      wacRow();
    } else if (s == 3 || s == 4 || s == 5) {
      writer(&Filler::AddSacBackwashRow);
      flow1(Sz(sz::SacArea));
      backwashVolume();
      wacRow();
    } else if (s == 2) {
      Cell(1, col::FlowRate) = "0";
    } else if (s == 6) {
      Cell(1, col::FlowRate) = "0";
      backwashVolume();
      wacRow();
    }
  }
  // 3.
  if (NC(0, col::Volume) == 0) Cell(0, col::Volume).clear();

  // 4. Acid injection.
  auto acidVolume = [&](double dosage, double c) { return u_.WaterVolume * u_.Mass * Div(sacVolume * dosage, 10 * c); };
  const bool injectionArea = l >= 2 && l <= 5;
  if (A() == core::acid::SulfuricStepwise) {
    for (int k = 1; k <= 3; ++k) {
      const int row = 2 + k;
      Cell(row, col::StepName) = k == 1 ? " H2SO4 step 1" : (k == 2 ? " H2SO4 step 2" : " H2SO4 step 3");
      Cell(row, col::RemarkUnit) = "%";
      if (k > 1 && R(22 + k) == 0) {
        for (int c : {col::FlowRate, col::Velocity, col::WaterKind, col::Volume, col::Duration}) Cell(row, c).clear();
        continue;
      }
      Try([&] { Cell(row, col::Remark) = T(R(22 + k)); });
      Try([&] { v_.StepDosage[k - 1] = T(R(28 + k)); });
      v_.StepDosage[k + 2] = Metric() ? "g/l" : "lbs/ft3";
      const double vel = (k > 1 && C(9 + k) > 0) ? C(9 + k) : R(rv::AcidInjectionFlow);
      Try([&] { Cell(row, col::Velocity) = T(vel); });
      if (injectionArea) Try([&] { Cell(row, col::FlowRate) = T(vel * area); });
      Cell(row, col::WaterKind) = water;
      Try([&] { Cell(row, col::Volume) = T(acidVolume(R(28 + k), R(22 + k))); });
      stepDuration(row);
    }
  } else {
    Cell(3, col::StepName) = A() == core::acid::Hcl ? " HCl injection" : " 1 step H2SO4";
    Cell(4, col::StepName).clear();
    Cell(5, col::StepName).clear();
    Cell(3, col::RemarkUnit) = "%";
    Try([&] { Cell(3, col::Remark) = T(R(rv::AcidStep1Concentration)); });
    Try([&] { Cell(3, col::Velocity) = T(R(rv::AcidInjectionFlow)); });
    if (injectionArea) Try([&] { Cell(3, col::FlowRate) = T(R(rv::AcidInjectionFlow) * area); });
    Cell(3, col::WaterKind) = water;
    if (l >= 3 && l <= 5) {
      Try([&] {
        Cell(3, col::Volume) = T(acidVolume(Need(in_.SacRegLevSAC, "RegLevSAC"), R(rv::AcidStep1Concentration)));
      });
    } else if (l == 2) {
      Try([&] { Cell(3, col::Volume) = T(acidVolume(in_.SacRvp.RegenLevel, R(rv::AcidStep1Concentration))); });
    }
    stepDuration(3);
  }

  // 5. Row 6.
  if (l != 2 && l < 9) {
    Try([&] {
      Cell(6, col::Remark) =
          T(A() == core::acid::Hcl ? R(rv::AcidStep1Concentration) : R(rv::AcidThroughWacConcentration));
    });
    Cell(6, col::StepName) = " Acid through WAC";
    Cell(6, col::RemarkUnit) = "%";
    AcidThroughWacRows(true);
    Try([&] {
      if (train && A() == core::acid::SulfuricConstant) {
        // One constant step writes no step rows: the dilution water of the regeneration itself.
        Cell(6, col::Volume) = T(R(rv::WacExtraThroughput));
      } else if (train) {
        Cell(6, col::Volume) =
            A() == core::acid::Hcl ? "0" : T(NC(18, col::Volume) + NC(19, col::Volume) + NC(20, col::Volume));
      } else {
        Cell(6, col::Volume) = A() == core::acid::Hcl
                                   ? "0.0"
                                   : T(u_.WaterVolume * u_.Mass *
                                           Div(in_.SacRvp.RegenerantAmount, 10 * R(rv::AcidThroughWacConcentration)) -
                                       (NC(3, col::Volume) + NC(4, col::Volume) + NC(5, col::Volume)));
      }
    });
    Cell(6, col::WaterKind) = A() == core::acid::Hcl ? "" : "Raw";
    Try([&] { Cell(6, col::Duration) = T(NC(3, col::Duration) + NC(4, col::Duration) + NC(5, col::Duration)); });
    if (A() == core::acid::Hcl) {
      Try([&] { Cell(6, col::FlowRate) = T(NC(3, col::FlowRate)); });
      Try([&] {
        Cell(6, col::Velocity) = T(Div(NC(6, col::FlowRate), (l == 4 || l == 5) ? Sz(sz::LbcArea) : Sz(sz::WacArea)));
      });
    } else {
      Try([&] { AcidThroughWacAvg(); });
    }
  }

  // 6. Row 7.
  Cell(7, col::StepName) = " Acid displacement";
  Cell(7, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(7, col::Remark) = T(R(rv::AcidDisplacementValue)); });
  Try([&] {
    const double m = train ? in_.CationTrainRvp.AcidAmount : in_.SacRvp.RegenerantAmount;
    const double t = R(rv::AcidStep1Term) + R(rv::AcidStep2Term) + R(rv::AcidStep3Term);
    const double q =
        u_.FlowRate * (NC(3, col::FlowRate) / u_.FlowRate - Div(Div(60 * u_.Mass * m, in_.Regen.AcidStrength), t));
    double vmin = 3 * double(u_.Velocity);
    if (s == 1 || s == 7) {
      vmin = (C(cz::AcidStep1Velocity) > 0 ? 0.7 : 0.85) * Need(in_.SacVelAcidSAC, "VelAcidSAC");
    }
    bool below = true;
    Try([&] { below = Div(q, area) < vmin; });
    if (below) {
      Cell(7, col::Velocity) = T(vmin);
      Cell(7, col::FlowRate) = T(area * vmin);
    } else {
      Cell(7, col::FlowRate) = T(q);
      Cell(7, col::Velocity) = T(q / area);
    }
  });
  Cell(7, col::WaterKind) = water;
  Try([&] { Cell(7, col::Volume) = T(NC(7, col::Remark) * (wacVolume + sacVolume)); });
  stepDuration(7);

  // 7. Row 9.
  if (in_.Regen.RinseMode == core::rinse::ToWaste) {
    Cell(9, col::StepName) = " Cation rinse";
    Cell(9, col::RemarkUnit) = BvUnit();
    Try([&] { Cell(9, col::Remark) = T(R(rv::CationRinseValue)); });
    Cell(9, col::FlowRate) = in_.GrossFlowSac;
    Try([&] { Cell(9, col::Velocity) = T(Div(N(in_.GrossFlowSac), area)); });
    Cell(9, col::WaterKind) = "Raw";
    Try([&] { Cell(9, col::Volume) = T(NC(9, col::Remark) * (wacVolume + sacVolume)); });
    stepDuration(9);
  }
}

void Filler::ExistingAnion() {
  const int la = La();
  const int s = Sa();
  const double wbaArea = Sz(sz::WbaArea);
  const double lbaArea = Sz(sz::LbaArea);
  const double sbaArea = Sz(sz::SbaArea);
  const auto& vol = in_.Volumes;
  // Installed WBA: the layered share of a train (layout 6 counts its counter-flow volume) and the
  // separate WBA vessel of layout 6; a single WBA of layout 1; none in the other layouts.
  const bool coFlow = in_.Plant.WbaRegenSys == core::regen::CoFlow;
  double wbaVolume = 0;
  if (la >= 3 && la <= 8) {
    wbaVolume = (coFlow && la != 6 ? vol.WbaVolumeCoFlow : vol.WbaVolume) + vol.WbaSepVolumeCoFlow + vol.WbaSepVolume;
  } else if (la == 1) {
    wbaVolume = coFlow ? vol.WbaVolumeCoFlow : vol.WbaVolume;
  }
  const double ra = wbaVolume + vol.SbaVolume;
  auto stepDuration = [&](int row) {
    Try([&] { Cell(row, col::Duration) = T(Div(Minutes(), NC(row, col::FlowRate)) * NC(row, col::Volume)); });
  };
  auto volumeFromFlow10 = [&] {
    Try([&] { Cell(10, col::Volume) = T(NC(10, col::FlowRate) * NC(10, col::Duration) / Minutes()); });
  };
  auto wbaBackwash = [&] {
    Cell(10, col::StepName) = " WBA backwash";
    Try([&] { Cell(10, col::Velocity) = T(Need(in_.WbaBackWash, "BackWash")); });
    Cell(10, col::Duration) = "15";
    Cell(10, col::WaterKind) = "Decat";
    Try([&] { Cell(10, col::FlowRate) = T(wbaArea * Need(in_.WbaBackWash, "BackWash")); });
  };
  auto wbaCompaction = [&](const std::string& water) {
    Cell(10, col::StepName) = " WBA compaction";
    Try([&] { Cell(10, col::Velocity) = T(Need(in_.WbaComPaction, "ComPaction")); });
    Cell(10, col::Duration) = "3";
    Cell(10, col::WaterKind) = water;
    Try([&] { Cell(10, col::FlowRate) = T(wbaArea * Need(in_.WbaComPaction, "ComPaction")); });
  };
  auto layered = [&] {
    if (s == 1 || s == 7) {
      Cell(11, col::StepName) = " LBA compaction";
      Try([&] { Cell(11, col::Velocity) = T(Need(in_.SbaComPaction, "ComPaction")); });
      Cell(11, col::Duration) = "3";
      Cell(11, col::WaterKind) = AnionCompactWater();
      Try([&] { Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * lbaArea); });
      Try([&] { Cell(11, col::Volume) = T(NC(11, col::FlowRate) * 3 / Minutes()); });
      Cell(16, col::StepName) = " Resin settling";
      Cell(16, col::Duration) = "10";
    } else if (s == 3 || s == 4 || s == 5) {
      Cell(11, col::StepName) = " LBA backwash";
      Cell(11, col::Remark) = kOneTwentieth;
      Try([&] { Cell(11, col::Velocity) = T(Need(in_.SbaBackWash, "BackWash")); });
      Cell(11, col::Duration) = "15";
      Cell(11, col::WaterKind) = "Decat";
      Try([&] { Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * lbaArea); });
      Try([&] { Cell(11, col::Volume) = Fmt(R(rv::SbaBackwashVolume)); });
    }
  };
  auto sbaFlowVolume = [&] {
    Try([&] { Cell(11, col::FlowRate) = T(NC(11, col::Velocity) * sbaArea); });
    Try([&] { Cell(11, col::Volume) = Fmt(R(rv::SbaBackwashVolume)); });
  };

  // 1. Rows 10, 11 and 16.
  if (la == 2) {
    if (s == 1 || s == 7) Try([&] { AddAnionCompactionRows(wbaArea); });
    if (s == 3 || s == 4 || s == 5) Try([&] { AddAnionBackwashRows(wbaArea); });
    if (s != 2) sbaFlowVolume();
  } else if (la == 4 || la == 5) {
    layered();
  } else if (la == 6) {
    if (vol.WbaSepVolumeCoFlow != 0) {
      wbaBackwash();
      volumeFromFlow10();
    } else if (vol.WbaSepVolume != 0) {
      wbaCompaction(AnionCompactWater());
    }
    layered();
  } else if (la >= 1 && la <= 8) {
    const int w = in_.Plant.WbaRegenSys;
    if (w == core::regen::CoFlow) {
      wbaBackwash();
    } else if (w != core::regen::PackedBed) {
      wbaCompaction("Decat");
    }
    volumeFromFlow10();
    if (s == 1 || s == 7) Try([&] { AddAnionCompactionRows(wbaArea); });
    if (s == 3 || s == 4 || (s == 5 && la != 1)) Try([&] { AddAnionBackwashRows(wbaArea); });
    if (la != 1 && s != 2) sbaFlowVolume();
    if (w == core::regen::CoFlow && s == 2) {
      wbaBackwash();
    } else if (w < core::regen::PackedBed && la < 2) {
      wbaCompaction(AnionCompactWater());
    }
    volumeFromFlow10();
  }
  // 2.
  if (NC(10, col::Volume) == 0) Cell(10, col::Volume).clear();

  // 3. Row 13.
  const bool twoSteps = in_.SilicaRisk == 2;
  const double temp = Metric() ? in_.Regen.RegenTempC : in_.Regen.RegenTempF;
  const std::string name = " NaOH injection at " + core::Format(temp, "##0", in_.Seps) +
                           (Metric() ? "\xC2\xB0"
                                       "C"
                                     : "\xC2\xB0"
                                       "F");
  Cell(13, col::StepName) = name + (twoSteps ? " (1)" : "");
  Cell(13, col::RemarkUnit) = "%";
  Try([&] { Cell(13, col::Remark) = T(R(rv::NaohConcentration)); });
  double area = lbaArea;
  if (la == 2 || la == 3) area = sbaArea;
  if (la == 1) area = wbaArea;
  Try([&] { Cell(13, col::FlowRate) = T(R(rv::NaohInjectionFlow) * area); });
  if (la == 3) {
    Cell(14, col::StepName) = " NaOH through WBA";
    Try([&] { Cell(14, col::Remark) = T(R(rv::NaohConcentration)); });
    Cell(14, col::RemarkUnit) = "%";
    Cell(14, col::FlowRate) = Cell(13, col::FlowRate);
    Try([&] { Cell(14, col::Velocity) = T(Div(NC(14, col::FlowRate), wbaArea)); });
  }
  Try([&] { Cell(13, col::Velocity) = T(R(rv::NaohInjectionFlow)); });
  Try([&] { Cell(13, col::Duration) = T(R(rv::NaohInjectionTime)); });
  if (la == 3 || la == 5) {
    if (in_.SilicaRisk == 1) Try([&] { Cell(14, col::Duration) = T(R(rv::NaohThroughWbaTime)); });
    if (in_.SilicaRisk == 0) Try([&] { Cell(14, col::Duration) = T(NC(13, col::Duration)); });
  }
  Cell(13, col::WaterKind) = CausticWater();
  auto causticVolume = [&](double m, double c) { return u_.WaterVolume * Div(m * u_.Mass, 10 * c); };
  Try([&] {
    if (la >= 3 && la <= 8) {
      const double h = twoSteps ? 0.5 : 1;
      Cell(13, col::Volume) =
          T(causticVolume(h * Need(in_.SbaRegLevSBA, "RegLevSBA") * vol.SbaVolume, R(rv::NaohConcentration)));
    } else if (la == 2) {
      Cell(13, col::Volume) = T(causticVolume(in_.SbaRvp.RegenLevel * vol.SbaVolume, R(rv::NaohConcentration)));
    } else if (la == 1) {
      Cell(13, col::Volume) = T(causticVolume(in_.WbaRvp.RegenerantAmount, R(rv::NaohConcentration)));
    }
  });

  // 4. Row 25.
  if (twoSteps) {
    v_.Row25Shown = true;
    Cell(25, col::StepName) = name + " (2)";
    Try([&] { Cell(25, col::Remark) = T(R(rv::NaohConcentration2Existing)); });
    Cell(25, col::RemarkUnit) = "%";
    Cell(25, col::FlowRate) = Cell(13, col::FlowRate);
    Cell(25, col::Velocity) = Cell(13, col::Velocity);
    Try([&] { Cell(25, col::Duration) = T(NC(13, col::Duration) / 2); });
    Cell(25, col::WaterKind) = Cell(13, col::WaterKind);
    Try([&] {
      Cell(25, col::Volume) = T(
          causticVolume(0.5 * Need(in_.SbaRegLevSBA, "RegLevSBA") * vol.SbaVolume, R(rv::NaohConcentration2Existing)));
    });
  }

  // 5. to 7. Row 15.
  Cell(15, col::StepName) = " NaOH displacement";
  Cell(15, col::RemarkUnit) = BvUnit();
  Try([&] { Cell(15, col::Remark) = T(R(rv::NaohDisplacementValue)); });
  const bool customVelocity = C(cz::NaohVelocity) > 0;
  minDisplacementVelocity_ =
      (s == 1 || s == 7) ? R(rv::NaohDisplacementFlow) * (customVelocity ? 0.7 : 0.95) : 3 * double(u_.Velocity);
  Try([&] {
    double amount = in_.SbaRvp.RegenerantAmount;
    if (la >= 3 && la <= 8) amount = in_.AnionTrainRvp.CausticAmount;
    if (la == 1) amount = in_.WbaRvp.RegenerantAmount;
    Cell(15, col::FlowRate) =
        T(u_.FlowRate * (NC(13, col::FlowRate) / u_.FlowRate -
                         Div(60 * u_.Mass * amount, in_.Regen.NaohStrength * R(rv::NaohInjectionTime))));
  });
  Try([&] {
    double vmin = minDisplacementVelocity_;
    double s15 = wbaArea;
    if (la == 1) {
      vmin = 3 * double(u_.Velocity);
    } else if (la == 2 || la == 3) {
      s15 = sbaArea;
    } else if (la >= 4 && la <= 6) {
      s15 = lbaArea;
    }
    bool below = true;
    Try([&] { below = Div(NC(15, col::FlowRate), s15) < vmin; });
    if (below) {
      if (la == 1) {
        Cell(15, col::Velocity) = core::SingleText(static_cast<float>(vmin), in_.Seps);
      } else {
        Cell(15, col::Velocity) = T(vmin);
      }
      Cell(15, col::FlowRate) = T(vmin * s15);
    } else {
      Cell(15, col::Velocity) = T(NC(15, col::FlowRate) / s15);
    }
  });
  Cell(15, col::WaterKind) = CausticWater();
  Try([&] { Cell(15, col::Volume) = T(NC(15, col::Remark) * ra); });
  stepDuration(15);

  // 8. Row 17.
  if (in_.Regen.RinseMode == core::rinse::ToWaste) {
    Cell(17, col::StepName) = " Anion rinse";
    Cell(17, col::RemarkUnit) = BvUnit();
    Try([&] { Cell(17, col::Remark) = T(R(rv::AnionRinseValue)); });
    const std::string& gross = la == 1 ? in_.GrossFlowWba : in_.GrossFlowSba;
    Cell(17, col::FlowRate) = gross;
    double a17 = sbaArea;
    if (la == 1) a17 = wbaArea;
    if (la == 4 || la == 5) a17 = lbaArea;
    Try([&] { Cell(17, col::Velocity) = T(Div(N(gross), a17)); });
    Cell(17, col::WaterKind) = "Decat";
    Try([&] { Cell(17, col::Volume) = T(NC(17, col::Remark) * ra); });
    stepDuration(17);
  }

  // 9. Layout 6.
  if (la == 6) {
    Cell(17, col::Velocity).clear();
    Cell(15, col::Velocity).clear();
    Try([&] { Cell(10, col::Volume) = T(NC(10, col::FlowRate) * NC(10, col::Duration) / Minutes()); });
    Cell(14, col::StepName) = " NaOH through WBA";
    if (in_.SilicaRisk != 2) {
      Try([&] { Cell(14, col::Remark) = T(R(rv::NaohConcentration)); });
      Cell(14, col::RemarkUnit) = "%";
    }
    Cell(14, col::FlowRate) = Cell(13, col::FlowRate);
    Try([&] { Cell(14, col::Velocity) = T(Div(NC(14, col::FlowRate), wbaArea)); });
    Try([&] { Cell(14, col::Duration) = T(NC(13, col::Duration) + NC(25, col::Duration)); });
  }
}

// ---- Common steps ----

void Filler::ContactWarning() {
  if (A() == core::acid::Hcl) {
    v_.ContactState = 0;
    return;
  }
  const double t1 = NC(3, col::Duration), t2 = NC(4, col::Duration), t3 = NC(5, col::Duration);
  auto shortStep = [](double t) { return t > 0 && t < 5; };
  if (t1 + t2 + t3 > 60) {
    v_.ContactState = 1;
  } else if (!shortStep(t1) && !shortStep(t2) && !shortStep(t3)) {
    v_.ContactState = 0;
  } else {
    v_.ContactState = t1 < 5 ? 3 : (t2 < 5 ? 4 : 5);
  }
}

void Filler::StarsAndTidy() {
  if (A() == core::acid::SulfuricStepwise) {
    if (N(v_.StepDosage[2]) == 0) Cell(5, col::Remark) = "0";
    if (NC(4, col::Remark) == 0) Cell(4, col::Remark) = "0";
    if (N(v_.StepDosage[1]) == 0) Cell(4, col::Remark) = "0";
  } else {
    for (int c = 0; c < col::Count; ++c) Cell(5, c).clear();
    v_.StepDosage[5].clear();
    v_.StepDosage[2].clear();
  }
}

void Filler::Run() {
  Clear();
  if (in_.Plant.ScavengerPos > 0) ScavengerRows();
  if (in_.DesignType == core::design_type::NewPlant) {
    // The first failing step ends the new-design fill; its later rows stay cleared.
    Try([&] {
      NewCation();
      NewAnion();
      AcidThroughWacRows(false);
      ContactWarning();
    });
  } else {
    ExistingCation();
    ExistingAnion();
    AcidThroughWacRows(true);
    ContactWarning();
  }
  StarsAndTidy();
}

}  // namespace

RegenFlowSheetView DesignedRegenFlowSheet() {
  RegenFlowSheetView v;
  // The scavenger's names stand in reverse order, its regenerant remark on the injection line.
  const char* scav[] = {"Rinse Scavenger", "Chemicals displacement", "Chemicals injection", "Backwash"};
  for (int i = 0; i < 4; ++i) v(regen_row::ScavengerRinse + i, col::StepName) = scav[i];
  v(regen_row::ScavengerRinse, col::Remark) = "10% NaCl+1.25% NaOH";
  for (int k = 0; k < 3; ++k) {
    v(regen_row::WacAcidStep1 + k, col::StepName) = "Step " + std::to_string(k + 1);
    v(regen_row::WacAcidStep1 + k, col::RemarkUnit) = "%";
  }
  v(regen_row::CationWaterBlockage, col::StepName) = " Water blockage flow";
  v(regen_row::AnionWaterBlockage, col::StepName) = " Water blockage flow";
  return v;
}

void FillRegenFlowSheet(const RegenFillInputs& in, RegenFlowSheetView& v) { Filler(in, v).Run(); }

void FormatRegenFlowSheet(RegenFlowSheetView& v, std::int16_t acidType, const core::NumberSeparators& seps) {
  for (int c : {col::Remark, col::FlowRate, col::Velocity, col::Duration, col::Volume}) {
    for (int r = 0; r < RegenFlowSheetView::kRows; ++r) {
      const bool keepZero = c == col::Remark && r >= 3 && r <= 5 && acidType == 2;
      v(r, c) = FormatRegenCell(v(r, c), keepZero, seps);
    }
  }
  for (std::string& d : v.StepDosage) d = FormatRegenCell(d, false, seps);
}

}  // namespace plz::results
