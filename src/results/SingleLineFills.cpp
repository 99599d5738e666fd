// The fills of the single-line processes other than softening on SAC: the WAC lines, the WAC
// followed by a softener, SBA dealkalisation, nitrate removal, the organic scavenger and boron
// removal. Each writes the design results and the flow sheet from the design records, the
// regeneration store and the resin models, then runs the chain's closing steps.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Files.h"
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
#include "results/SingleLineResults.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;
namespace P = core::process;
using core::CheckedDiv;

bool Packed(int sys) { return sys == core::regen::Strativ || sys == core::regen::Ufd; }

// The anion column of processes 4 and 8 holds a nitrate-selective or an SBA model; both carry
// the members the fills read.
template <class F>
void WithAnionModel(const design::ResinSlot& slot, F&& f) {
  if (auto* n = slot.As<resins::NitrateResinModel>()) {
    f(*n);
  } else {
    f(slot.Get<resins::SbaResinModel>());
  }
}

core::NumberSeparators Seps(const core::DesignState& s) { return core::SeparatorsFor(s.RunState.DecimalSeparator); }

double DomeVolume(double diameter, double resinVolume) { return 0.13 * std::pow(diameter, 3) * resinVolume; }

}  // namespace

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

double SingleLineResults::BrineDisplacementFlow(double brineFlow, double amount, double brineTime, double area) {
  const core::UnitSystem& u = state_.UnitSystem;
  const double concentrated = CheckedDiv(CheckedDiv(u.Mass * amount, state_.RegenInput.NaclStrength) * 60, brineTime);
  const double q = u.FlowRate * (brineFlow / u.FlowRate - concentrated);
  // A NaCl solution no stronger than the injected brine leaves no dilution water: the
  // displacement then runs at the lowest velocity on the shown area, and the engineer is told.
  const double minimum = 3 * static_cast<double>(u.Velocity);
  if (area > 0 && q / area < minimum) {
    const double raised = minimum * area;
    regen_.TheUi().MsgBox("The displacement flow of the brine comes out below " +
                              core::SingleText(3 * u.Velocity, Seps(state_)) +
                              (core::IsSet(u.Metric) ? " m/h" : " gpm/ft\xC2\xB2") +
                              " (NaCl solution not stronger than the injected brine): it is raised to that velocity.",
                          ui::mb::Exclamation, "Displacement flow");
    return raised;
  }
  return q;
}

// ---------------------------------------------------------------------------------------------
// WAC line

void SingleLineResults::FillWacLineDesign() {
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool metric = core::IsSet(u.Metric);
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
  const double existingVolume = c.WacRegenSys == core::regen::CoFlow ? vols.WacVolumeCoFlow : vols.WacVolume;

  const auto& fw = state_.FeedWater;
  // The row captions and units the section does not hold: also over saved results.
  auto captions = [&] {
    if (p == P::SofteningWac) {
      w.Label1(0).SetCaption("Hardness leak (plateau)");
      w.LblUnit(11).SetCaption(metric ? "meq/l" : "ppm(2)");
    }
    w.Label1(16).SetCaption(fresh && p == P::BrackishSoftening && st.ReadRegenValue(R::FullConversion) == 1
                                ? "Max. hardness leak"
                                : "Hardness leak (avge)");
    w.LblUnit(12).SetCaption(metric ? "meq/l" : "ppm(2)");
    if (!metric && fresh) w.Label12.SetVisible(true);
  };
  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    captions();
  } else if (!shown) {
    w.Load();
    w.Label7(17).SetCaption(core::TrimText(m.NameResin));
    w.Label7(16).SetCaption(core::TrimText(m.GradeResin));
    m.SwellinG = m.f_Swelling();
    if (p == P::SofteningWac || p == P::BrackishSoftening) {
      w.Label7(14).SetCaption("");
    } else {
      Put(w.Label7(14), 100 * st.ReadRegenValue(R::WbaSafetyCoefficientCopy));
    }
    // The diameter the column shows: the design's for a new plant, the vessel's otherwise.
    const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(oneVessel ? Z::LbcDiameter : Z::WacDiameter);
    m.InertDepth = m.f_InertDepth(D);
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
    const double H = fresh ? CheckedDiv(resin * rv, area) : CheckedDiv((existingVolume - Vd) * rv, area);
    const double net = state_.PlantInput.NetFlow;
    const double interval = st.ReadRegenValue(R::WacRegenIntervalExisting);

    Put(w.Label7(0), core::RoundUpTo25((fresh ? resin : existingVolume) * rv, metric));
    Put(w.Label7(1), net);
    Put(w.Label7(2), fresh ? state_.PlantInput.RunTime * net * u.MinutesUs : net * interval * u.MinutesUs);
    Put(w.Label7(3), net);
    Put(w.Label7(4), fresh ? st.ReadRegenValue(R::WacThroughput) : e.Throughput);
    Put(w.Label7(5), fresh ? state_.PlantInput.RunTime : interval);
    Put(w.Label7(7), st.ReadRegenValue(R::RegenResult76) / u.KiloUs);
    const double regenCapacity = st.ReadRegenValue(R::WacOperatingCapacity);
    Put(w.Label7(6), fresh ? (regenCapacity != 0 ? regenCapacity : d.OperatingCapacity) : e.OperatingCapacity);
    if (!metric) Put(w.Label7(6), Read(w.Label7(6)) / 1000);
    w.Label7(8).SetCaption("Hydrogen");
    w.Label7(9).SetCaption(c.AcidType == 0 ? "HCl" : "H2SO4");
    w.Label7(13).SetCaption(WacSystemText(c.WacRegenSys));
    Put(w.Label7(10), CheckedDiv(src.RegenerantAmount, fresh ? resin : existingVolume));
    Put(w.Label7(11), src.RegenerantAmount);
    Put(w.Label7(12), src.RegenRatio);
    captions();
    if (p == P::SofteningWac) {
      Put(w.Label7(14), m.f_HardLeakPlateau(CheckedDiv(fw.Magnesium + fw.Calcium, fw.MAlkalinity)));
    }
    Put(w.Label7(15), fresh && p == P::DealkalisationSoftening
                          ? (fw.Magnesium + fw.Calcium - fw.MAlkalinity) * (metric ? 1 : 17.12)
                          : state_.TreatedWaterSpec.HardnessLeak);

    Put(w.Label8(0), D * rv);
    Put(w.Label8(1), area);
    Put(w.Label8(2), H);
    Put(w.Label8(3), p == P::BrackishSoftening ? m.f_Swelling_Max(regCarb) * H : H);
    Put(w.Label8(4), (p == P::BrackishSoftening ? m.f_Swelling() : m.SwellinG) * H);
    Put(w.Label8(9), src.Velocity);
    if (fresh) {
      const double cyl = p == P::BrackishSoftening ? 1.5 * m.f_Swelling_Max(regCarb) * H : 1.75 * m.f_Swelling() * H;
      Put(w.Label8(8), core::RoundUpTo25(cyl, metric));
    } else {
      Put(w.Label8(8), st.ReadSizeValue(oneVessel ? Z::LbcCylHeight : Z::WacCylHeight) * rv);
    }
    Put(w.Label8(10), m.DpWAC);
    if (m.InertDepth != 0) {
      w.Label8(5).SetCaption(InertText(c.CationInert));
      Put(w.Label8(6), m.InertDepth * rv);
      // The dome under the bed holds inert material only in an existing vessel of type 2.
      double inert = area * m.InertDepth * rv;
      if (!fresh && st.ReadSizeValue(Z::WacVesselType) == 2) inert += DomeVolume(D, rv);
      Put(w.Label8(7), core::RoundUpTo25(inert, metric));
    }
  }

  if (!Loaded() && p == P::BrackishSoftening) {
    w.Label7(17).Move(3800, 200, w.Label7(17).Width(), w.Label7(17).Height());
    w.Label10(9).SetCaption("Na2CO3");
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
      w.Label10(k).SetVisible(false);
      w.Label7(k).SetLeft(3800);
    }
    w.Label10(16).SetVisible(false);
    w.Label10(17).SetVisible(false);
    const double soda = st.ReadRegenValue(R::RegenResult72);
    Put(w.Label10(10), CheckedDiv(soda, fresh ? st.ReadRegenValue(R::WacResinVolume) : vols.WacVolumeCoFlow));
    Put(w.Label10(11), soda);
    w.Label10(13).SetCaption("Co-Current");
  }

  if (p == P::DealkalisationSoftening) {
    if (!shown) FillWacSacSecond();
    const bool one =
        c.CationLayout == core::cation_layout::WacSacLayered || c.CationLayout == core::cation_layout::WacSacPlate;
    for (int k = 1; k <= 5; ++k) {
      w.Label7(k).SetWidth(one ? 2550 : 1100);
      w.Label10(k).SetVisible(!one);
    }
    w.Label7(13).SetWidth(one ? 2750 : 1300);
    w.Label10(13).SetVisible(!one);
    for (int k : {0, 1, 10, 9, 8}) {
      w.Label8(k).SetWidth(one ? 1850 : 900);
      w.Label11(k).SetVisible(!one);
    }
    // A missing picture leaves the image empty.
    core::SkipOnFailure(w.Skips(), [&] {
      const std::filesystem::path file = core::ResolveFileNoCase(
          state_.RunState.StartFolder, WacSacPicture(c.CationLayout, c.CationRegenSys, c.WacRegenSys));
      w.Image1.SetPicture(file.string());
    });
  } else {
    FillWacRegen();
  }
  CheckFilteredLoad();
  CheckDsnDiameter();
  if (w.Label7(16).Caption().empty()) w.Label7(16).SetVisible(false);
  if (w.Label10(14).Caption().empty()) w.Label10(14).SetVisible(false);
  FormatResultLabels(2);
  w.Show();
  CloseChain();
}

void SingleLineResults::FillWacRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  g.Label1(1).SetCaption("");
  g.Label1(7).SetCaption("");
  const int p = state_.RunState.ProcessCode;
  if (p == P::BrackishSoftening) {
    g.Label1(4).SetCaption("Na2CO3 through WAC");
    g.Label1(5).SetCaption("Displacement WAC");
  } else {
    g.Label1(4).SetCaption("");
    g.Label1(5).SetCaption("");
    g.Label3(1).SetCaption("");
    g.Label1(9).SetCaption("");
  }
  if (Loaded()) return;

  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const auto& c = state_.PlantConfig;
  const auto& m = context_.Slots.Wac.Get<resins::WacResinModel>();
  const double A = fresh ? context_.Records.WacDesign.VesselArea : st.ReadSizeValue(Z::WacArea);
  const double M = fresh ? context_.Records.WacDesign.RegenerantAmount : context_.Records.WacRvp.RegenerantAmount;
  const double shownArea = Read(design_.Label8(1));
  const int sys = c.CationRegenSys;
  core::StepGuard steps(g.Skips());

  g.Label1(2).SetCaption(c.AcidType == 0 ? "HCl injection through WAC" : "H2SO4 injection through WAC");
  Put(g.Label3(0), st.ReadRegenValue(R::AcidThroughWacConcentration));
  if (Packed(sys)) {
    g.Label1(0).SetCaption("Compaction WAC");
    if (p != P::BrackishSoftening) g.Label1(5).SetCaption("Resin settling ");
    Put(g.Label4(0), A * m.ComPaction);
    Put(g.Label4(1), m.ComPaction);
    g.Label4(2).SetCaption("3");
    g.Label4(3).SetCaption("Raw");
    Put(g.Label4(4), st.ReadRegenValue(R::WacBackwashVolume));
  } else if (sys == core::regen::PackedBed) {
    g.Label1(0).SetCaption("");
  } else {
    Put(g.Label4(0), A * m.BackWash);
    steps.Run([&] { Put(g.Label4(1), fresh ? CheckedDiv(Read(g.Label4(0)), shownArea) : m.BackWash); });
    g.Label4(2).SetCaption("15");
    g.Label4(3).SetCaption("Raw");
    Put(g.Label4(4), st.ReadRegenValue(R::WacCompactionVolume));
  }

  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  Put(g.Label4(10), acidFlow);
  steps.Run([&] { Put(g.Label4(11), CheckedDiv(acidFlow, shownArea)); });
  Put(g.Label4(12), acidTime);
  g.Label4(13).SetCaption("Raw");
  Put(g.Label4(14), st.ReadRegenValue(R::WacExtraThroughput));

  const double displacement = st.ReadRegenValue(R::RegenResult60);
  steps.Run([&] {
    const double commercial = CheckedDiv(CheckedDiv(u.Mass * M, state_.RegenInput.AcidStrength) * 60, acidTime);
    Put(g.Label4(15), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] { Put(g.Label4(16), CheckedDiv(Read(g.Label4(15)), shownArea)); });
  steps.Run([&] { Put(g.Label4(17), CheckedDiv(displacement * u.MinutesMetric, Read(g.Label4(15)))); });
  g.Label4(18).SetCaption("Raw");
  Put(g.Label4(19), displacement);

  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult64);
  Put(g.Label4(30), net);
  steps.Run([&] { Put(g.Label4(31), CheckedDiv(net, shownArea)); });
  steps.Run([&] { Put(g.Label4(32), CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.Label4(33).SetCaption("Raw");
  Put(g.Label4(34), rinse);

  if (p == P::BrackishSoftening) {
    Put(g.Label3(1), st.ReadRegenValue(R::RegenResult73));
    Put(g.Label4(21), st.ReadRegenValue(R::RegenResult44));
    Put(g.Label4(20), Read(g.Label4(21)) * A);
    steps.Run([&] {
      Put(g.Label4(24), u.WaterVolume * CheckedDiv(u.Mass * st.ReadRegenValue(R::RegenResult72),
                                                   10 * st.ReadRegenValue(R::RegenResult73)));
    });
    steps.Run([&] { Put(g.Label4(22), CheckedDiv(u.MinutesMetric, Read(g.Label4(20))) * Read(g.Label4(24))); });
    g.Label4(23).SetCaption("Raw");
    Put(g.Label4(29), displacement);
    g.Label4(28).SetCaption("Raw");
    g.Label4(25).SetCaption(g.Label4(20).Caption());
    g.Label4(26).SetCaption(g.Label4(21).Caption());
    steps.Run([&] { Put(g.Label4(27), CheckedDiv(u.MinutesMetric, Read(g.Label4(25))) * Read(g.Label4(29))); });
  } else if (Packed(sys)) {
    g.Label4(27).SetCaption("10");
  }

  double time = 0;
  for (int r = 0; r <= 8; ++r) time += Read(g.Label4(5 * r + 2));
  Put(g.Label4(45), time);
  double total = 0;
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  Put(g.Label4(46), total);
}

// ---------------------------------------------------------------------------------------------
// WAC and SAC second stage (process 5)

void SingleLineResults::FillWacSacSecond() {
  if (Loaded()) {
    CheckFilteredLoad();
    return;
  }
  auto& s = context_.Slots.Sac.Get<resins::SofteningResinModel>();
  design_.Label10(15).SetCaption(core::TrimText(s.NameResin));
  design_.Label10(14).SetCaption(core::TrimText(s.GradeResin));
  s.SwellinG = s.f_Swelling();
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    Dome = 0;
    WacSacCells();
  } else {
    FillWacSacSecondExisting();
  }

  Frm_ReSultDSNreg& g = regen_;
  const auto& c = state_.PlantConfig;
  if (Packed(c.CationRegenSys)) {
    g.Label4(42).SetCaption("10");
    g.Label1(10).SetCaption(c.WacRegenSys == core::regen::CoFlow ? "Settling SAC resin bed" : "Settling resin beds");
  } else {
    g.Label1(10).SetCaption("");
  }
  const double wac = Read(g.Label4(2)) + Read(g.Label4(12)) + Read(g.Label4(17)) + Read(g.Label4(32));
  const double sac = Read(g.Label4(7)) + Read(g.Label4(22)) + Read(g.Label4(27)) + Read(g.Label4(37));
  Put(g.Label4(45), state_.RegenInput.RegenMode != 0 ? wac + sac : std::max(wac, sac));
  double total = 0;
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  Put(g.Label4(46), total);
  CheckFilteredLoad();
}

void SingleLineResults::FillWacSacSecondExisting() {
  core::WorkingStores& st = context_.Stores;
  const double rv = state_.UnitSystem.ResinVolume;
  Dome = 0;
  if (st.ReadSizeValue(Z::SacVesselType) == 3) {
    Dome = 0.13 * std::pow(st.ReadSizeValue(Z::SacDiameter), 3) * rv;
  } else if (st.ReadSizeValue(Z::LbcVesselType) == 3) {
    Dome = 0.13 * std::pow(st.ReadSizeValue(Z::LbcDiameter), 3) * rv;
  }
  WacSacCells();
  CheckFilteredLoad();
}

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
  const double V = st.ReadRegenValue(fresh ? R::SacResinVolume : R::SacVolumeAddition);
  const double interval = st.ReadRegenValue(R::SacRegenIntervalExisting);
  const double throughput = fresh ? st.ReadRegenValue(R::SacThroughput) : se.Throughput;
  const double Mw = (fresh ? context_.Records.WacDesign : context_.Records.WacRvp).RegenerantAmount;
  const double D = fresh ? sd.VesselDiameter : st.ReadSizeValue(Z::SacDiameter);
  const double As = fresh ? sd.VesselArea : st.ReadSizeValue(Z::SacArea);
  const double Aw = fresh ? context_.Records.WacDesign.VesselArea : st.ReadSizeValue(Z::WacArea);
  const double net = state_.PlantInput.NetFlow;
  Frm_ReSultDSN& w = design_;

  // Table 1: the SAC performance column.
  Put(w.Label10(0), core::RoundUpTo25(rv * V, metric));
  Put(w.Label10(1), net);
  Put(w.Label10(2), fresh ? state_.PlantInput.RunTime * net * u.MinutesUs : net * interval * u.MinutesUs);
  Put(w.Label10(3), net);
  Put(w.Label10(4), throughput);
  Put(w.Label10(5), fresh ? sd.RunTime : interval);
  Put(w.Label10(7), throughput * ss.Hardness / u.KiloUs);
  Put(w.Label10(6), ss.OperatingCapacity);
  if (!metric) Put(w.Label10(6), Read(w.Label10(6)) / 1000);
  w.Label10(8).SetCaption("Sodium");
  w.Label10(9).SetCaption("NaCl");
  w.Label10(13).SetCaption(RegenSystemText(c.CationRegenSys));
  Put(w.Label10(10), ss.RegenLevel);
  Put(w.Label10(11), ss.RegenerantAmount);
  Put(w.Label10(12), CheckedDiv(CheckedDiv(ss.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                                ss.OperatingCapacity));

  // Table 2: the SAC vessel and the cells the layered bed shares.
  Put(w.Label11(0), rv * D);
  Put(w.Label11(1), As);
  const double shown = Read(w.Label10(0));
  Put(w.Label11(2), CheckedDiv(shown - Dome, As));
  Put(w.Label11(3), CheckedDiv(shown - Dome, As));
  Put(w.Label11(4), s.SwellinG * CheckedDiv(shown - Dome, As));
  Put(w.Label11(9), ss.Velocity);
  s.InertDepth = s.f_InertDepth(D);
  const double I = s.InertDepth;
  Put(w.Label11(6), rv * I);
  if (fresh || I != 0) Put(w.Label11(7), core::RoundUpTo25(rv * As * I, metric));
  if (fresh) {
    const int sys = c.CationRegenSys;
    const double cyl = sys == core::regen::Strativ || sys == core::regen::PackedBed || sys == core::regen::Ufd
                           ? rv * (CheckedDiv(V, As) + I + 0.05 * u.Length)
                           : rv * 1.75 * CheckedDiv(V, As);
    Put(w.Label11(8), core::RoundUpTo25(cyl, metric));
  } else {
    Put(w.Label11(8), rv * st.ReadSizeValue(Z::SacCylHeight));
  }
  if (I != 0) w.Label11(5).SetCaption(InertText(c.CationInert));
  if (layered) {
    if (fresh) {
      Put(w.Label8(8), core::RoundUpTo25(rv * 1.75 * CheckedDiv(V + st.ReadRegenValue(R::WacResinVolume), As), metric));
    }
    Put(w.Label8(9), ss.Velocity);
    Put(w.Label8(10), wm.DpWAC + s.DpSAC);
  }
  Put(w.Label11(10), s.DpSAC);

  // The flow sheet of the process.
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  if (layered) {
    g.Label1(1).SetCaption("Backwash Layered bed");
    g.Label1(0).SetCaption("");
  }
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  Put(g.Label3(0), st.ReadRegenValue(R::AcidThroughWacConcentration));
  core::StepGuard steps(g.Skips());
  const int sys = c.CationRegenSys;
  auto row = [&](int r, double area, double velocity, const char* minutes, const char* water, double volume) {
    Put(g.Label4(5 * r), area * velocity);
    Put(g.Label4(5 * r + 1), velocity);
    g.Label4(5 * r + 2).SetCaption(minutes);
    g.Label4(5 * r + 3).SetCaption(water);
    Put(g.Label4(5 * r + 4), volume);
  };
  const char* soft = state_.RegenInput.RegenWater == 0 ? "Raw" : "Soft";
  // Rows 0 and 1: the WAC backwash or compaction, then the SAC's.
  if (!layered) {
    if (fresh) {
      row(0, Aw, wm.BackWash, "15", "Raw", st.ReadRegenValue(R::WacCompactionVolume));
    } else if (Packed(sys)) {
      g.Label1(0).SetCaption("Compaction WAC");
      row(0, Aw, wm.ComPaction, "3", "Raw", st.ReadRegenValue(R::WacBackwashVolume));
    } else if (sys == core::regen::PackedBed) {
      g.Label1(0).SetCaption("");
    } else {
      row(0, Aw, wm.BackWash, "15", "Raw", st.ReadRegenValue(R::WacCompactionVolume));
    }
  }
  auto sacRow = [&] {
    if (Packed(sys)) {
      g.Label1(1).SetCaption("Compaction SAC");
      if (!fresh && !layered) g.Label1(4).SetCaption("Upward NaCl through SAC");
      row(1, As, s.ComPaction, "3", fresh ? soft : "Raw", st.ReadRegenValue(R::SacBackwashVolume2));
    } else if (sys == core::regen::PackedBed) {
      g.Label1(1).SetCaption("");
    } else {
      row(1, As, s.BackWash, "15", "Raw", st.ReadRegenValue(R::SacBackwashVolume));
      if (fresh) {
        g.Label3(2).SetVisible(sys == core::regen::AirBlock || sys == core::regen::WaterBlock);
      } else if (sys == core::regen::CoFlow) {
        g.Label3(2).SetVisible(false);
      }
    }
  };
  if (!fresh) {
    if (layered) {
      row(1, As, s.BackWash, "15", "Raw", st.ReadRegenValue(R::LayeredCationBackwashExisting));
    } else {
      sacRow();
    }
  }

  // Rows 2 and 3: the acid through the WAC and its displacement.
  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  const double Vd = st.ReadRegenValue(!fresh && layered ? R::RegenResult60 : R::RegenResult63);
  Put(g.Label4(10), acidFlow);
  steps.Run([&] { Put(g.Label4(11), CheckedDiv(acidFlow, Aw)); });
  Put(g.Label4(12), acidTime);
  g.Label4(13).SetCaption("Raw");
  Put(g.Label4(14), st.ReadRegenValue(R::WacExtraThroughput));
  steps.Run([&] {
    const double commercial = CheckedDiv(CheckedDiv(u.Mass * Mw, state_.RegenInput.AcidStrength) * 60, acidTime);
    Put(g.Label4(15), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] { Put(g.Label4(16), CheckedDiv(Read(g.Label4(15)), Aw)); });
  steps.Run([&] { Put(g.Label4(17), CheckedDiv(Vd * u.MinutesMetric, Read(g.Label4(15)))); });
  g.Label4(18).SetCaption("Raw");
  Put(g.Label4(19), Vd);
  if (!layered) {
    const double wacRinse = st.ReadRegenValue(R::RegenResult65);
    Put(g.Label4(30), net);
    steps.Run([&] { Put(g.Label4(31), CheckedDiv(net, Aw)); });
    steps.Run([&] { Put(g.Label4(32), CheckedDiv(wacRinse * u.MinutesMetric, net)); });
    g.Label4(33).SetCaption("Raw");
    Put(g.Label4(34), wacRinse);
  } else {
    g.Label1(7).SetCaption("Rinse layered bed");
    g.Label1(6).SetCaption("");
  }
  Put(g.Label3(1), st.ReadRegenValue(R::DsnChemicalConcentration));
  if (fresh) sacRow();

  // Rows 4, 5 and 7: the brine through the SAC, its displacement and the rinse.
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineVolume = st.ReadRegenValue(R::ScavChemicalVolume);
  Put(g.Label4(24), brineVolume);
  Put(g.Label4(20), brineFlow);
  steps.Run([&] { Put(g.Label4(21), CheckedDiv(brineFlow, As)); });
  steps.Run([&] { Put(g.Label4(22), CheckedDiv(brineVolume * u.MinutesMetric, Read(g.Label4(20)))); });
  g.Label4(23).SetCaption("Raw");
  const double sacDisplacement = st.ReadRegenValue(R::RegenResult60);
  Put(g.Label4(29), sacDisplacement);
  steps.Run([&] {
    if (Packed(sys)) {
      Put(g.Label4(25), brineFlow);
    } else {
      const double concentrated =
          CheckedDiv(CheckedDiv(u.Mass * ss.RegenerantAmount, state_.RegenInput.NaclStrength) * 60,
                     st.ReadRegenValue(R::ScavChemicalTime));
      Put(g.Label4(25), u.FlowRate * (brineFlow / u.FlowRate - concentrated));
    }
  });
  steps.Run([&] { Put(g.Label4(26), CheckedDiv(Read(g.Label4(25)), As)); });
  // The displacement takes its own flow, not the brine's.
  steps.Run([&] { Put(g.Label4(27), CheckedDiv(sacDisplacement * u.MinutesMetric, Read(g.Label4(25)))); });
  g.Label4(28).SetCaption("Raw");
  const double rinse = st.ReadRegenValue(R::RegenResult64) + (layered ? st.ReadRegenValue(R::RegenResult65) : 0);
  Put(g.Label4(39), rinse);
  steps.Run([&] { Put(g.Label4(36), CheckedDiv(net, As)); });
  steps.Run([&] { Put(g.Label4(37), CheckedDiv(u.MinutesMetric, net) * Read(g.Label4(39))); });
  g.Label4(38).SetCaption("Raw");
  Put(g.Label4(35), net);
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
  const bool caustic = src.CausticLevel > 0;
  Frm_ReSultDSN& w = design_;
  const double rv = u.ResinVolume;

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
    if (d.CausticLevel > 0 || e.CausticLevel > 0) {
      for (int i = 0; i <= 14; ++i) w.Label7(i).SetWidth(1100);
    }
    w.Label5.SetVisible(true);
    WithAnionModel(context_.Slots.Sba, [&](auto& m) {
      const double V = fresh ? st.ReadRegenValue(R::SbaResinVolume) : context_.Records.ResinVolumesRvp.SbaVolume;
      const double throughput = fresh ? st.ReadRegenValue(R::SbaThroughput) : e.Throughput;
      const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(Z::SbaDiameter);
      const double A = fresh ? d.VesselArea : st.ReadSizeValue(Z::SbaArea);
      Dome = !fresh && st.ReadSizeValue(Z::SbaVesselType) == 3 ? 0.13 * std::pow(D, 3) * rv : 0;
      m.SwellinG = 1;
      w.Label7(17).SetCaption(core::TrimText(m.NameResin));
      w.Label7(16).SetCaption(core::TrimText(m.GradeResin));
      Put(w.Label7(0), core::RoundUpTo25(rv * V, metric));
      Put(w.Label7(1), fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SbaNetFlowExisting));
      Put(w.Label7(2), state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
      Put(w.Label7(3), state_.PlantInput.NetFlow);
      Put(w.Label7(4), throughput);
      Put(w.Label7(5), state_.PlantInput.RunTime);
      Put(w.Label7(6), src.OperatingCapacity);
      if (!metric) Put(w.Label7(6), Read(w.Label7(6)) / 1000);
      Put(w.Label7(7), throughput * src.IonicLoad / u.KiloUs);
      w.Label7(8).SetCaption("Chloride");
      w.Label7(9).SetCaption("NaCl");
      w.Label10(9).SetCaption(caustic ? "NaOH" : "");
      Put(w.Label7(10), src.RegenLevel);
      Put(w.Label10(10), src.CausticLevel);
      Put(w.Label7(11), V * src.RegenLevel);
      Put(w.Label10(11), V * src.CausticLevel);
      w.Label7(12).SetCaption("");
      w.Label7(13).SetCaption(RegenSystemText(c.AnionRegenSys));
      Put(w.Label7(15), src.OrganicLoad / u.Organics);

      Put(w.Label8(0), rv * D);
      Put(w.Label8(1), A);
      const double shown = Read(w.Label7(0));
      Put(w.Label8(2), CheckedDiv(shown - Dome, A));
      Put(w.Label8(3), CheckedDiv(shown - Dome, A));
      Put(w.Label8(4), CheckedDiv((shown - Dome) * m.SwellinG, A));
      Put(w.Label8(9), src.Velocity);
      m.InertDepth = m.f_InertDepth(D);
      Put(w.Label8(6), rv * m.InertDepth);
      if (fresh) {
        Put(w.Label8(7), core::RoundUpTo25(rv * A * m.InertDepth, metric));
        const int sys = c.AnionRegenSys;
        const double cyl = sys <= core::regen::PackedBed || sys == core::regen::Ufd
                               ? rv * (CheckedDiv(V, A) + m.InertDepth + 0.05 * u.Length)
                               : rv * 1.75 * CheckedDiv(V, A);
        Put(w.Label8(8), core::RoundUpTo25(cyl, metric));
      } else {
        if (m.InertDepth != 0) {
          double inert = rv * A * m.InertDepth;
          if (st.ReadSizeValue(Z::SbaVesselType) == 2) inert += 0.13 * std::pow(D, 3) * rv;
          Put(w.Label8(7), core::RoundUpTo25(inert, metric));
        }
        Put(w.Label8(8), rv * st.ReadSizeValue(Z::SbaCylHeight));
      }
      if (m.InertDepth != 0) w.Label8(5).SetCaption(InertText(c.AnionInert));
      Put(w.Label8(10), m.DpSBA);
    });
    if (!fresh) CheckFilteredLoad();
  }
  CheckFilteredLoad();
  FillDealkSbaRegen();
  if (caustic) {
    w.Label7(17).SetLeft(3800);
    w.Label7(16).SetLeft(3750);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
      w.Label10(i).SetVisible(false);
      w.Label7(i).SetLeft(3800);
    }
    w.Label10(16).SetVisible(false);
    w.Label10(17).SetVisible(false);
    w.Label10(13).SetCaption(RegenSystemText(c.AnionRegenSys));
    w.Label10(13).SetVisible(false);
    w.Label7(13).SetWidth(2300);
  }
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled("mnu_PrinT", true);
  CloseChain();
}

void SingleLineResults::FillDealkSbaRegen() {
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::DealkSbaDesign& src = fresh ? context_.Records.DealkSbaDesign
                                            : static_cast<const design::DealkSbaDesign&>(context_.Records.DealkSbaRvp);
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  for (int i = 0; i <= 3; ++i) g.Label1(i).SetCaption("");
  g.Label3(0).SetCaption("");
  g.Label1(8).SetCaption("");
  if (Loaded()) return;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const double A = fresh ? src.VesselArea : st.ReadSizeValue(Z::SbaArea);
  const double Am = Read(design_.Label8(1));
  const char* W = state_.RegenInput.RegenWater == 0 ? "Raw" : "Soft";
  const int sys = state_.PlantConfig.AnionRegenSys;
  core::StepGuard steps(g.Skips());
  WithAnionModel(context_.Slots.Sba, [&](auto& m) {
    if (Packed(sys) || (sys >= core::regen::PackedBed && sys <= core::regen::WorkingMixedBed) || sys == 8) {
      const bool compaction = Packed(sys);
      g.Label1(1).SetCaption(compaction ? "Compaction SBA" : "Backwash SBA");
      g.Label1(6).SetCaption(compaction ? "Resin settling" : "");
      const double v = compaction ? m.ComPaction : m.BackWash;
      Put(g.Label4(5), A * v);
      Put(g.Label4(6), v);
      g.Label4(7).SetCaption(compaction ? "3" : "15");
      g.Label4(8).SetCaption("Raw");
      g.Label4(32).SetCaption(compaction ? "10" : "");
      Put(g.Label4(9), Read(g.Label4(5)) * Read(g.Label4(7)) / u.MinutesMetric);
    } else {
      g.Label1(1).SetCaption("");
      g.Label1(6).SetCaption("");
    }
  });
  g.Label1(7).SetCaption("Rinse SBA");
  g.Label1(5).SetCaption("Displacement SBA");
  g.Label1(4).SetCaption(src.CausticLevel > 0 ? "Alkaline NaCl brine" : "NaCl injection through SBA");
  Put(g.Label3(1), st.ReadRegenValue(R::DsnChemicalConcentration));
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineTime = st.ReadRegenValue(R::ScavChemicalTime);
  Put(g.Label4(20), brineFlow);
  steps.Run([&] { Put(g.Label4(21), CheckedDiv(brineFlow, Am)); });
  Put(g.Label4(22), brineTime);
  g.Label4(23).SetCaption(W);
  Put(g.Label4(24), st.ReadRegenValue(R::ScavChemicalVolume));
  const double displacement = st.ReadRegenValue(R::RegenResult58);
  steps.Run([&] { Put(g.Label4(25), BrineDisplacementFlow(brineFlow, src.RegenerantAmount, brineTime, Am)); });
  steps.Run([&] { Put(g.Label4(26), CheckedDiv(Read(g.Label4(25)), Am)); });
  steps.Run([&] { Put(g.Label4(27), CheckedDiv(displacement * u.MinutesMetric, Read(g.Label4(25)))); });
  g.Label4(28).SetCaption(W);
  Put(g.Label4(29), displacement);
  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult59);
  Put(g.Label4(35), net);
  steps.Run([&] { Put(g.Label4(36), CheckedDiv(net, Am)); });
  steps.Run([&] { Put(g.Label4(37), CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.Label4(38).SetCaption("Raw");
  Put(g.Label4(39), rinse);
  double time = 0, total = 0;
  for (int r = 0; r <= 7; ++r) {
    time += Read(g.Label4(5 * r + 2));
    total += Read(g.Label4(5 * r + 4));
  }
  Put(g.Label4(45), time);
  Put(g.Label4(46), total);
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
  if (ui::Form* waste = context_.Ui.FindForm("Frm_WasTeConc")) {
    core::SkipOnFailure(w.Skips(), [&] { waste->Unload(); });
  }

  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
    WithAnionModel(context_.Slots.Sba, [&](auto& m) {
      const double V = fresh ? st.ReadRegenValue(R::SbaResinVolume) : context_.Records.ResinVolumesRvp.SbaVolume;
      const double throughput = fresh ? st.ReadRegenValue(R::SbaThroughput) : e.Throughput;
      const double D = fresh ? d.VesselDiameter : st.ReadSizeValue(Z::SbaDiameter);
      const double A = fresh ? d.VesselArea : st.ReadSizeValue(Z::SbaArea);
      Dome = !fresh && st.ReadSizeValue(Z::SbaVesselType) == 3 ? 0.13 * std::pow(D, 3) * rv : 0;
      m.SwellinG = m.f_Swelling();
      const std::string name = core::TrimText(m.NameResin);
      w.Label7(17).SetCaption(name == "1" ? "Tarvon NG-0" : name);
      w.Label7(16).SetCaption(core::TrimText(m.GradeResin));
      Put(w.Label7(0), core::RoundUpTo25(rv * V, metric));
      Put(w.Label7(1), fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SbaNetFlowExisting));
      Put(w.Label7(2), state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
      Put(w.Label7(3), state_.PlantInput.NetFlow);
      Put(w.Label7(4), throughput);
      Put(w.Label7(5), state_.PlantInput.RunTime);
      Put(w.Label7(7), throughput * state_.FeedWater.Nitrate / u.KiloUs);
      Put(w.Label7(6), src.OperatingCapacity);
      if (!metric) Put(w.Label7(6), Read(w.Label7(6)) / 1000);
      w.Label7(8).SetCaption("Chloride");
      const core::NumberSeparators seps = Seps(state_);
      w.Label7(9).SetCaption(metric ? "NaCl " + core::DoubleText(state_.RegenInput.RegenTempC, seps) +
                                          "\xC2\xB0"
                                          "C"
                                    : "NaCl " + core::DoubleText(state_.RegenInput.RegenTempF, seps) +
                                          "\xC2\xB0"
                                          "F");
      w.Label7(13).SetCaption(RegenSystemText(c.AnionRegenSys));
      Put(w.Label7(10), src.RegenLevel);
      Put(w.Label7(11), src.RegenerantAmount);
      Put(w.Label7(12), CheckedDiv(CheckedDiv(src.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                                   src.OperatingCapacity));
      Put(w.Label7(15), src.OrganicLoad / u.Organics);

      Put(w.Label8(0), rv * D);
      Put(w.Label8(1), A);
      const double shown = Read(w.Label7(0));
      Put(w.Label8(2), CheckedDiv(shown - Dome, A));
      Put(w.Label8(3), CheckedDiv(shown - Dome, A));
      Put(w.Label8(4), CheckedDiv((shown - Dome) * m.SwellinG, A));
      Put(w.Label8(9), src.Velocity);
      m.InertDepth = m.f_InertDepth(D);
      Put(w.Label8(6), rv * m.InertDepth);
      if (fresh) {
        Put(w.Label8(7), core::RoundUpTo25(rv * A * m.InertDepth, metric));
        const int sys = c.AnionRegenSys;
        const double cyl = sys < core::regen::AirBlock || sys == core::regen::Ufd
                               ? rv * (CheckedDiv(V, A) + m.InertDepth + 0.05 * u.Length)
                               : rv * 1.75 * CheckedDiv(V, A);
        Put(w.Label8(8), core::RoundUpTo25(cyl, metric));
      } else {
        if (m.InertDepth != 0) {
          double inert = A * m.InertDepth;
          if (st.ReadSizeValue(Z::SbaVesselType) == 2) inert += 0.13 * std::pow(D, 3);
          Put(w.Label8(7), core::RoundUpTo25(rv * inert, metric));
        }
        Put(w.Label8(8), rv * st.ReadSizeValue(Z::SbaCylHeight));
      }
      if (m.InertDepth != 0) w.Label8(5).SetCaption(InertText(c.AnionInert));
      Put(w.Label8(10), m.DpSBA);
    });
    if (!fresh) CheckFilteredLoad();
  }
  CheckFilteredLoad();
  FillNitrateRegen();
  if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled("mnu_PrinT", true);
  CloseChain();
}

void SingleLineResults::FillNitrateRegen() {
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const design::NitrateDesign& src =
      fresh ? context_.Records.NitrateDesign : static_cast<const design::NitrateDesign&>(context_.Records.NitrateRvp);
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  for (int i = 0; i <= 3; ++i) g.Label1(i).SetCaption("");
  g.Label3(0).SetCaption("");
  g.Label1(8).SetCaption("");
  if (Loaded()) return;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const double A = fresh ? src.VesselArea : st.ReadSizeValue(Z::SbaArea);
  const double S = Read(design_.Label8(1));
  const char* W = state_.RegenInput.RegenWater == 0 ? "Raw" : "No nitrate";
  const int sys = state_.PlantConfig.AnionRegenSys;
  core::StepGuard steps(g.Skips());
  WithAnionModel(context_.Slots.Sba, [&](auto& m) {
    if (Packed(sys) || (sys >= core::regen::PackedBed && sys <= core::regen::WorkingMixedBed) || sys == 8) {
      const bool compaction = Packed(sys);
      g.Label1(1).SetCaption(compaction ? "Compaction SBA" : "Backwash SBA");
      g.Label1(6).SetCaption(compaction ? "Resin settling" : "");
      const double v = compaction ? m.ComPaction : m.BackWash;
      Put(g.Label4(5), A * v);
      Put(g.Label4(6), v);
      g.Label4(7).SetCaption(compaction ? "3" : "15");
      g.Label4(8).SetCaption("Raw");
      Put(g.Label4(9), Read(g.Label4(5)) * Read(g.Label4(7)) / u.MinutesMetric);
      g.Label4(32).SetCaption(compaction ? "10" : "");
    } else {
      g.Label1(1).SetCaption("");
      g.Label1(6).SetCaption("");
    }
  });
  g.Label1(7).SetCaption("Rinse SBA");
  g.Label1(5).SetCaption("Displacement SBA");
  g.Label1(4).SetCaption("NaCl injection through SBA");
  Put(g.Label3(1), st.ReadRegenValue(R::DsnChemicalConcentration));
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineTime = st.ReadRegenValue(R::ScavChemicalTime);
  Put(g.Label4(20), brineFlow);
  steps.Run([&] { Put(g.Label4(21), CheckedDiv(brineFlow, S)); });
  Put(g.Label4(22), brineTime);
  g.Label4(23).SetCaption(W);
  Put(g.Label4(24), st.ReadRegenValue(R::ScavChemicalVolume));
  const double displacement = st.ReadRegenValue(R::RegenResult58);
  steps.Run([&] {
    Put(g.Label4(25), Packed(sys) ? brineFlow : BrineDisplacementFlow(brineFlow, src.RegenerantAmount, brineTime, S));
  });
  steps.Run([&] { Put(g.Label4(26), CheckedDiv(Read(g.Label4(25)), S)); });
  steps.Run([&] { Put(g.Label4(27), CheckedDiv(displacement * u.MinutesMetric, Read(g.Label4(25)))); });
  g.Label4(28).SetCaption(W);
  Put(g.Label4(29), displacement);
  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult59);
  Put(g.Label4(35), net);
  steps.Run([&] { Put(g.Label4(36), CheckedDiv(net, S)); });
  steps.Run([&] { Put(g.Label4(37), CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.Label4(38).SetCaption("Raw");
  Put(g.Label4(39), rinse);
  double time = 0, total = 0;
  for (int r = 0; r <= 8; ++r) time += Read(g.Label4(5 * r + 2));
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  Put(g.Label4(45), time);
  Put(g.Label4(46), total);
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
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    w.Load();
    w.Label1(16).SetCaption(metric ? "Organic load KMnO4" : "Organic load TOC");
    if (context_.Records.ScavengerDesign.NaOHLevel > 0) {
      for (int i = 0; i <= 14; ++i) w.Label7(i).SetWidth(1100);
    }
    const double V = src.ResinVolume;
    const double A = src.VesselArea;
    w.Label7(17).SetCaption(core::TrimText(m.NameResin));
    w.Label7(16).SetCaption(core::TrimText(m.GradeResin));
    m.SwellinG = 1;
    Put(w.Label7(0), fresh ? core::RoundUpTo25(rv * V, metric) : rv * V);
    Put(w.Label7(1), state_.PlantInput.NetFlow);
    Put(w.Label7(2), src.NetThroughput);
    Put(w.Label7(3), state_.PlantInput.NetFlow);
    Put(w.Label7(4), src.RegenWater + src.NetThroughput);
    Put(w.Label7(5), CheckedDiv(CheckedDiv(src.NetThroughput, state_.PlantInput.NetFlow), u.MinutesUs));
    w.Label7(8).SetCaption("Chloride");
    w.Label7(9).SetCaption("NaCl");
    w.Label10(9).SetCaption(src.NaOHLevel != 0 ? "NaOH" : "");
    Put(w.Label7(10), src.NaClLevel);
    Put(w.Label10(10), src.NaOHLevel);
    Put(w.Label7(11), src.NaClLevel * V);
    Put(w.Label10(11), V * src.NaOHLevel);
    w.Label7(12).SetCaption("");
    w.Label7(13).SetCaption("Co-current");
    Put(w.Label7(14), state_.FeedWater.OrganicsPolar * (100 - m.f_OrgEffic()) / 100 / u.Organics);
    Put(w.Label7(15), src.OrganicLoading / u.Organics);
    Put(w.Label8(0), rv * src.VesselDiameter);
    Put(w.Label8(1), A);
    const double shown = Read(w.Label7(0));
    Put(w.Label8(2), CheckedDiv(shown, A));
    Put(w.Label8(3), CheckedDiv(shown, A));
    Put(w.Label8(4), CheckedDiv(shown * m.SwellinG, A));
    Put(w.Label8(8),
        fresh ? core::RoundUpTo25(CheckedDiv(V, A) * 1.75 * rv, metric) : st.ReadSizeValue(Z::SbaCylHeight) * rv);
    Put(w.Label8(9), src.Velocity);
    Put(w.Label8(10), m.DpSBA);
  }
  CheckFilteredLoad();
  FillScavengerRegen();
  if (src.NaOHLevel != 0) {
    w.Label7(17).SetLeft(3800);
    w.Label7(16).SetLeft(3750);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15}) {
      w.Label10(i).SetVisible(false);
      w.Label7(i).SetLeft(3800);
    }
    w.Label10(16).SetVisible(false);
    w.Label10(17).SetVisible(false);
    w.Label10(13).SetCaption("Co-Current");
    w.Label10(13).SetVisible(false);
    w.Label7(13).SetWidth(2300);
  }
  CheckDsnDiameter();
  FormatResultLabels(2);
  w.Show();
  context_.Services.SetMenuEnabled("mnu_PrinT", true);
  CloseChain();
  shell::WindowServices& s = context_.Services;
  for (int b : {core::nav::Layout, core::nav::PolishingStage, core::nav::TreatedWater, core::nav::RegenParameters}) {
    s.SetNavigation(b, false);
  }
}

void SingleLineResults::FillScavengerRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  for (int i = 0; i <= 46; ++i) g.Label4(i).SetCaption("");
  for (int i = 0; i <= 3; ++i) g.Label1(i).SetCaption("");
  g.Label3(0).SetCaption("");
  g.Label1(8).SetCaption("");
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
  const double A = Read(design_.Label8(1));
  const double R68 = st.ReadRegenValue(R::ScavChemicalFlow);
  const double R69 = st.ReadRegenValue(R::ScavChemicalVolume);
  const double R70 = st.ReadRegenValue(R::ScavChemicalTime);
  const char* volumePattern = metric ? "##0.0" : "###,##0";
  const char* flowPattern = metric ? "##0.0" : "##0";
  auto put = [&](int cell, double v, const char* pattern) {
    g.Label4(cell).SetCaption(core::Format(v, pattern, seps));
  };
  core::StepGuard steps(g.Skips());

  g.Label1(1).SetCaption("Backwash SBA");
  g.Label1(6).SetCaption("");
  g.Label1(7).SetCaption("Rinse SBA");
  g.Label1(5).SetCaption("Displacement SBA");
  const bool caustic = src.NaOHLevel > 0;
  g.Label1(4).SetCaption(caustic ? "Alkaline brine injection (*)" : "NaCl injection through SBA");
  if (caustic) {
    g.Label3(1).SetCaption("(*) 10% NaCl + 1.25% NaOH");
    g.Label1(9).SetVisible(false);
    if (fresh) {
      g.Label3(1).SetTop(4700);
      g.Label3(1).SetLeft(1250);
      g.Label3(1).SetAutoSize(true);
      g.Label3(1).SetBorderStyle(0);
      g.Label3(1).SetBackColor(ui::Rgb(233, 226, 199));
    } else {
      g.Label3(1).SetTop(4700);
      g.Label3(1).SetLeft(250);
    }
  } else {
    g.Label3(1).SetCaption("10");
  }
  g.Label3(1).SetForeColor(ui::sys::WindowText);

  put(5, m.BackWash * src.VesselArea, "##0.0");
  put(6, m.BackWash, "#0.0");
  g.Label4(7).SetCaption("15");
  g.Label4(8).SetCaption("Raw");
  put(9, Read(g.Label4(7)) * Read(g.Label4(5)) / u.MinutesMetric, volumePattern);

  put(20, R68, flowPattern);
  steps.Run([&] { put(21, CheckedDiv(R68, A), "#0.0"); });
  put(22, R70, "##0");
  g.Label4(23).SetCaption("Demin");
  put(24, R69, volumePattern);

  steps.Run([&] {
    const double concentrated =
        CheckedDiv(CheckedDiv(u.Mass * Read(design_.Label7(11)), state_.RegenInput.NaclStrength) * 60, R70);
    put(25, u.FlowRate * (R68 / u.FlowRate - concentrated), flowPattern);
  });
  steps.Run([&] { put(26, CheckedDiv(Read(g.Label4(25)), A), "#0.0"); });
  steps.Run([&] { put(27, CheckedDiv(m.Displct * u.MinutesMetric, Read(g.Label4(25))), "##0"); });
  g.Label4(28).SetCaption("Demin");
  put(29, m.Displct, volumePattern);

  const double net = state_.PlantInput.NetFlow;
  put(35, net, flowPattern);
  steps.Run([&] { put(36, CheckedDiv(net, A), "#0.0"); });
  steps.Run([&] { put(37, CheckedDiv(m.Rinse * u.MinutesMetric, net), "##0"); });
  g.Label4(38).SetCaption("Demin");
  put(39, m.Rinse, volumePattern);
  g.Label4(32).SetCaption("");

  double time = 0, total = 0;
  for (int r = 0; r <= 8; ++r) time += Read(g.Label4(5 * r + 2));
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  put(45, time, "##0");
  put(46, total, volumePattern);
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
    w.Load();
    w.Label1(0).SetCaption("Boron endpoint as % of feed");
    w.Label1(16).SetCaption("Mean Boron leakage");
    w.Label1(9).SetCaption("Boron load");
    w.LblUnit(6).SetCaption("g/l");
    w.LblUnit(7).SetCaption("grams");
    w.LblUnit(11).SetVisible(false);
    w.LblUnit(12).SetCaption("ppm");
    w.Label7(17).SetCaption(m.NameResin);
    w.Label7(17).Move(3000, 150, 1600, w.Label7(17).Height());
    w.Label7(16).SetCaption(m.GradeResin);
    w.Label7(16).SetLeft(4000);
    w.Label7(16).SetVisible(false);
    w.Label10(14).SetVisible(false);
  };
  if (Loaded()) captions();
  if (!Loaded() && !core::IsSet(state_.RunState.ResultsShown)) {
    captions();
    const double net = state_.PlantInput.NetFlow;
    const double run = state_.PlantInput.RunTime;
    const double added = st.ReadRegenValue(R::WbaGrossAddition);
    const double boron = state_.FeedWater.Silica;
    Put(w.Label7(0), core::RoundUpTo25(rv * d.ResinVolume, metric));
    Put(w.Label7(1), net);
    Put(w.Label7(2), net * run * u.MinutesUs);
    Put(w.Label7(3), net);
    Put(w.Label7(4), added + u.MinutesUs * net * run);
    Put(w.Label7(5), run);
    Put(w.Label7(7), boron * (added / u.WaterVolume + net / u.FlowRate * run));
    Put(w.Label7(6), d.OperatingCapacity / 1000);
    w.Label7(8).SetCaption("Free base");
    const int acid = state_.PlantConfig.AcidType;
    w.Label7(9).SetCaption(acid == 0 ? "HCl" : "H2SO4");
    w.Label7(13).SetCaption("Co-Current");
    Put(w.Label7(14), st.ReadRegenValue(R::BoronEndpoint));
    m.LeakBSR = m.f_LeakBSR(boron);
    Put(w.Label7(15), m.LeakBSR);
    Put(w.Label7(10), CheckedDiv(d.OrganicLoad, d.ResinVolume));
    Put(w.Label7(11), d.OrganicLoad);
    Put(w.Label7(12), st.ReadRegenValue(acid == 0 ? R::BoronHclRatio : R::BoronH2so4Ratio));
    if (st.ReadRegenValue(R::BoronNeutralizationStep) == 1) {
      const double naoh = st.ReadRegenValue(R::BoronNaohNeutralization);
      Put(w.Label10(10), CheckedDiv(d.RegenerantAmount, d.ResinVolume));
      Put(w.Label10(11), d.RegenerantAmount);
      w.Label10(9).SetCaption(naoh == 0 ? "Na2CO3" : "NaOH");
      Put(w.Label10(12), naoh == 0 ? st.ReadRegenValue(R::BoronSodaAshNeutralization) : naoh);
      w.Label10(13).SetCaption("Co-Current");
    }
    Put(w.Label8(0), rv * d.VesselDiameter);
    Put(w.Label8(1), d.VesselArea);
    const double shown = Read(w.Label7(0));
    Put(w.Label8(2), CheckedDiv(shown, d.VesselArea));
    Put(w.Label8(3), m.f_Swelling() * CheckedDiv(shown, d.VesselArea));
    Put(w.Label8(4), CheckedDiv(shown, d.VesselArea) * 1.03);
    Put(w.Label8(8), core::RoundUpTo25(Read(w.Label8(3)) * 1.75, metric));
    Put(w.Label8(9), CheckedDiv(net, d.VesselArea));
    Put(w.Label8(10), m.DpWBA);
    const double area = Read(w.Label8(1));
    if (area > 0) {
      state_.DesignResult.FilteredLoad =
          Read(w.Label7(4)) / u.WaterVolume * state_.FeedWater.Suspended / (area / u.Area) / 1000 * u.AreaLoad;
      Put(w.Label8(11), state_.DesignResult.FilteredLoad);
    }
  }
  if (!Loaded()) {
    context_.Services.SetMenuEnabled("mnu_Save", true);
    context_.Services.SetMenuEnabled("Mnu_SaveAs", true);
  } else if (hooks_.LoadSavedDsnResults) {
    hooks_.LoadSavedDsnResults();
  }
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
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  g.Label1(1).SetCaption("");
  g.Label1(7).SetCaption("");
  if (Loaded()) return;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const design::WbaDesign& d = context_.Records.WbaDesign;
  const auto& m = context_.Slots.Wba.Get<resins::BoronResinModel>();
  const double S = Read(design_.Label8(1));
  const bool step = st.ReadRegenValue(R::BoronNeutralizationStep) == 1;
  const std::string chemical = st.ReadRegenValue(R::BoronNaohNeutralization) == 0 ? "Na2CO3 " : "NaOH ";
  core::StepGuard steps(g.Skips());

  g.Label1(0).SetCaption("Backwash resin");
  g.Label1(2).SetCaption(std::string(state_.PlantConfig.AcidType == 0 ? "HCl " : "H2SO4 ") + "injection");
  g.Label1(3).SetCaption("Acid displacement");
  if (step) {
    g.Label1(4).SetCaption(chemical + "recirculation");
    g.Label1(5).SetCaption(chemical + "displacement");
  } else {
    g.Label1(4).SetCaption("");
    g.Label1(5).SetCaption("");
    g.Label3(1).SetCaption("");
    g.Label1(9).SetCaption("");
  }
  g.Label1(6).SetCaption("");

  Put(g.Label4(0), d.VesselArea * m.BackWash);
  steps.Run([&] { Put(g.Label4(1), CheckedDiv(Read(g.Label4(0)), S)); });
  g.Label4(2).SetCaption("15");
  g.Label4(3).SetCaption("Permeate");
  Put(g.Label4(4), Read(g.Label4(0)) * Read(g.Label4(2)) / u.MinutesMetric);
  Put(g.Label3(0), st.ReadRegenValue(R::AcidThroughWacConcentration));

  const double acidFlow = st.ReadRegenValue(R::Step1Flow);
  const double acidTime = st.ReadRegenValue(R::RegenResult66);
  const double displacement = st.ReadRegenValue(R::RegenResult58);
  Put(g.Label4(10), acidFlow);
  steps.Run([&] { Put(g.Label4(11), CheckedDiv(acidFlow, S)); });
  Put(g.Label4(12), acidTime);
  g.Label4(13).SetCaption("Permeate");
  Put(g.Label4(14), st.ReadRegenValue(R::WacExtraThroughput));
  steps.Run([&] {
    const double commercial =
        CheckedDiv(CheckedDiv(u.Mass * d.OrganicLoad, state_.RegenInput.AcidStrength) * 60, acidTime);
    Put(g.Label4(15), u.FlowRate * (acidFlow / u.FlowRate - commercial));
  });
  steps.Run([&] { Put(g.Label4(16), CheckedDiv(Read(g.Label4(15)), S)); });
  steps.Run([&] { Put(g.Label4(17), CheckedDiv(displacement * 2 / 3 * u.MinutesMetric, Read(g.Label4(15)))); });
  g.Label4(18).SetCaption("Permeate");
  Put(g.Label4(19), displacement / 3 * 2);

  if (step) {
    Put(g.Label3(1), st.ReadRegenValue(R::NaohConcentration));
    const double flow = st.ReadRegenValue(R::RegenResult71);
    Put(g.Label4(20), flow);
    steps.Run([&] { Put(g.Label4(21), CheckedDiv(flow, S)); });
    Put(g.Label4(22), st.ReadRegenValue(R::NaohInjectionTime));
    g.Label4(23).SetCaption("Permeate");
    steps.Run([&] {
      Put(g.Label4(24),
          u.WaterVolume * CheckedDiv(u.Mass * d.RegenerantAmount, 10 * st.ReadRegenValue(R::NaohConcentration)));
    });
    g.Label4(26).SetCaption(core::SingleText(8 * u.Velocity, Seps(state_)));
    Put(g.Label4(25), Read(g.Label4(26)) * S);
    steps.Run([&] { Put(g.Label4(27), CheckedDiv(displacement / 3 * u.MinutesMetric, Read(g.Label4(25)))); });
    g.Label4(28).SetCaption("Permeate");
    Put(g.Label4(29), displacement / 3);
  }

  double time = 0, total = 0;
  for (int r = 0; r <= 8; ++r) time += Read(g.Label4(5 * r + 2));
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  Put(g.Label4(45), time);
  Put(g.Label4(46), total);
}

}  // namespace plz::results
