#include "results/SingleLineResults.h"

#include <cmath>
#include <string>

#include "core/CalcError.h"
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
#include "resins/SofteningResinModel.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

core::NumberSeparators Seps(const core::DesignState& s) { return core::SeparatorsFor(s.RunState.DecimalSeparator); }

// The re-format of one cell: empty for a number of 0 or less, else the pattern by magnitude.
void Reformat(ui::Label& cell, bool whole, bool regenPass, const core::NumberSeparators& seps) {
  core::SkipOnFailure(cell.Parent().Skips(), [&] {
    const std::string& t = cell.Caption();
    const double v = core::ParseNumber(t, seps);
    if (core::IsNumeric(t, seps) && v <= 0) {
      cell.SetCaption("");
      return;
    }
    const char* pattern = "0.0000";
    if (v >= 100 || whole) {
      pattern = "#,##0";
    } else if (v >= 10) {
      pattern = "#,##0.0";
    } else if (regenPass ? v >= 0.1 : v > 0.1) {
      pattern = "0.00";
    } else if (v >= 0.01) {
      pattern = "0.000";
    }
    cell.SetCaption(core::FormatText(t, pattern, seps));
  });
}

}  // namespace

const char* RegenSystemText(int code) {
  switch (code) {
    case 1: return "Strativ";
    case 7: return "U.F.D";
    case 2: return "Packed Bed";
    case 3: return "Air Block";
    case 4: return "Water Block";
    default: return "Co-Current";
  }
}

const char* InertText(int code) {
  switch (code) {
    case 0: return "None";
    case 1: return "IN-8";
    case 2: return "IN-7";
    default: return "IX layer";
  }
}

SingleLineResults::SingleLineResults(const shell::WindowContext& context)
    : context_(context),
      state_(context.State),
      design_(context.Ui.AddForm<Frm_ReSultDSN>(context, windowHooks_)),
      regen_(context.Ui.AddForm<Frm_ReSultDSNreg>(context, windowHooks_)) {
  windowHooks_.FormatRegenCells = [this] { FormatDsnRegenLabels(); };
  windowHooks_.CalcWasteComposition = [this] {
    if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  };
}

bool SingleLineResults::Serves() const {
  namespace P = core::process;
  switch (state_.RunState.ProcessCode) {
    case P::Softening:
    case P::DealkalisationWac:
    case P::DealkalisationSba:
    case P::DealkalisationSoftening:
    case P::NitrateRemoval:
    case P::SofteningWac:
    case P::BrackishSoftening:
    case P::OrganicScavenger:
    case P::BoronRemoval: return true;
    default: return false;
  }
}

void SingleLineResults::Next() {
  if (!Serves()) return;
  namespace P = core::process;
  const int p = state_.RunState.ProcessCode;
  core::SkipOnFailure(design_.Skips(), [&] {
    if (state_.PlantConfig.CationLayout == core::cation_layout::Wac || p == P::DealkalisationSoftening) {
      FillWacLineDesign();
    } else if (p == P::Softening) {
      FillSoftSacDesign();
    } else if (p == P::NitrateRemoval) {
      FillNitrateDesign();
    } else if (p == P::DealkalisationSba) {
      FillDealkSbaDesign();
    } else if (p == P::OrganicScavenger) {
      FillScavengerDesign();
    } else if (p == P::BoronRemoval) {
      FillBoronDesign();
    }
  });
  // The fills of saved results clear their flow sheet before they show it: the saved cells go
  // back last, in the format a new design shows them in.
  if (Loaded() && hooks_.LoadSavedDsnResults) {
    core::SkipOnFailure(design_.Skips(), [&] {
      hooks_.LoadSavedDsnResults();
      if (hooks_.WriteSavedWasteNames) hooks_.WriteSavedWasteNames();
      FormatResultLabels(2);
    });
  }
}

void SingleLineResults::Put(ui::Label& cell, double value) { cell.SetCaption(core::DoubleText(value, Seps(state_))); }

double SingleLineResults::Read(const ui::Label& cell) const { return core::ParseNumber(cell.Caption(), Seps(state_)); }

void SingleLineResults::FinishFill(const std::function<void()>& regenFill, bool checks) {
  regenFill();
  if (checks) {
    CheckFilteredLoad();
    CheckDsnDiameter();
  }
  if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  FormatResultLabels(2);
  design_.Show();
  CloseChain();
}

void SingleLineResults::CloseChain() {
  state_.RunState.ResultsShown = core::FlagTrue;
  shell::WindowServices& s = context_.Services;
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    s.SetNavigation(core::nav::ChangeDiameters, true);
    s.SetMenuEnabled("Mnu_CloseProject", true);
  }
  s.SetMenuEnabled("Mnu_PrntDesignResult", true);
  s.SetMenuEnabled("Mnu_PrntShortResult", true);
  if (!Loaded()) {
    s.SetMenuEnabled("mnu_Save", true);
    s.SetMenuEnabled("Mnu_SaveAs", true);
  }
}

// ---------------------------------------------------------------------------------------------
// Softening on SAC

void SingleLineResults::FillSoftSacDesign() {
  if (Loaded()) {
    if (hooks_.LoadSavedDsnResults) hooks_.LoadSavedDsnResults();
  } else if (!core::IsSet(state_.RunState.ResultsShown)) {
    design_.Load();
    namespace R = core::StoRegVa;
    namespace Z = core::StoSizVa;
    core::WorkingStores& st = context_.Stores;
    const core::UnitSystem& u = state_.UnitSystem;
    const bool metric = core::IsSet(u.Metric);
    const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
    auto& model = context_.Slots.Sac.Get<resins::SofteningResinModel>();
    const design::SoftSacDesign& d = context_.Records.SoftSacDesign;
    const design::SoftSacRvp& e = context_.Records.SoftSacRvp;
    const design::SoftSacDesign& src = fresh ? d : e;
    design_.Label7(17).SetCaption(core::TrimText(model.NameResin));
    design_.Label7(16).SetCaption(core::TrimText(model.GradeResin));
    model.SwellinG = model.f_Swelling();

    const double rv = u.ResinVolume;
    const double sizeDia = fresh ? 0 : st.ReadSizeValue(Z::SacDiameter);
    const double vesselType = fresh ? 0 : st.ReadSizeValue(Z::SacVesselType);
    Dome = !fresh && vesselType == 3 ? 0.13 * std::pow(sizeDia, 3) * rv : 0;
    double diameter = fresh ? d.VesselDiameter : sizeDia;
    model.InertDepth = model.f_InertDepth(diameter);
    const double depth = model.InertDepth;
    const double area = fresh ? d.VesselArea : st.ReadSizeValue(Z::SacArea);
    Frm_ReSultDSN& w = design_;

    const double volume =
        fresh ? st.ReadRegenValue(R::SacResinVolume) * rv : context_.Records.ResinVolumesRvp.SacVolume * rv;
    Put(w.Label7(0), core::RoundUpTo25(volume, metric));
    const double netFlow = fresh ? state_.PlantInput.NetFlow : st.ReadRegenValue(R::SacNetFlowExisting);
    Put(w.Label7(1), netFlow);
    Put(w.Label7(2), state_.PlantInput.RunTime * state_.PlantInput.NetFlow * u.MinutesUs);
    Put(w.Label7(3), st.ReadRegenValue(R::GrossFlowRate));
    const double throughput = fresh ? st.ReadRegenValue(R::SacThroughput) : e.Throughput;
    Put(w.Label7(4), throughput);
    Put(w.Label7(5), state_.PlantInput.RunTime);
    Put(w.Label7(6), src.OperatingCapacity);
    if (!metric) Put(w.Label7(6), Read(w.Label7(6)) / 1000);
    Put(w.Label7(7), (state_.FeedWater.Magnesium + state_.FeedWater.Calcium) * throughput / u.KiloUs);
    w.Label7(8).SetCaption("Sodium");
    w.Label7(9).SetCaption("NaCl");
    Put(w.Label7(10), src.RegenLevel);
    Put(w.Label7(11), src.RegenerantAmount);
    Put(w.Label7(12),
        core::CheckedDiv(core::CheckedDiv(src.RegenLevel * 100000, context_.Records.NeutralBalance.NaClEqWeight),
                         src.OperatingCapacity));
    w.Label7(13).SetCaption(RegenSystemText(state_.PlantConfig.CationRegenSys));

    Put(w.Label8(0), diameter * rv);
    Put(w.Label8(1), area);
    const double vol = Read(w.Label7(0));
    const double bed = core::CheckedDiv(vol - Dome, area);
    Put(w.Label8(2), bed);
    Put(w.Label8(3), bed);
    Put(w.Label8(4), core::CheckedDiv((vol - Dome) * model.SwellinG, area));
    if (depth != 0) w.Label8(5).SetCaption(InertText(state_.PlantConfig.CationInert));
    Put(w.Label8(6), depth * rv);
    double inert = area * depth * rv;
    if (!fresh && vesselType == 2) inert += 0.13 * std::pow(sizeDia, 3) * rv;
    Put(w.Label8(7), core::RoundUpTo25(inert, metric));
    const int sys = state_.PlantConfig.CationRegenSys;
    if (fresh) {
      const double resin = st.ReadRegenValue(R::SacResinVolume);
      const double cyl = sys == core::regen::Strativ || sys == core::regen::PackedBed || sys == core::regen::Ufd
                             ? (1.15 * core::CheckedDiv(resin, area) + depth) * rv
                             : 1.75 * core::CheckedDiv(resin, area) * rv;
      Put(w.Label8(8), core::RoundUpTo25(cyl, metric));
    } else {
      Put(w.Label8(8), st.ReadSizeValue(Z::SacCylHeight) * rv);
    }
    Put(w.Label8(9), src.Velocity);
    Put(w.Label8(10), model.DpSAC);
  }
  FinishFill([this] { FillSoftSacRegen(); }, true);
}

void SingleLineResults::FillSoftSacRegen() {
  Frm_ReSultDSNreg& g = regen_;
  g.Load();
  for (int i = 0; i <= 39; ++i) g.Label4(i).SetCaption("");
  for (int i = 0; i <= 3; ++i) g.Label1(i).SetCaption("");
  g.Label3(0).SetCaption("");
  g.Label1(8).SetCaption("");
  if (Loaded()) return;
  g.Label1(6).SetCaption("");

  namespace R = core::StoRegVa;
  namespace Z = core::StoSizVa;
  core::WorkingStores& st = context_.Stores;
  const core::UnitSystem& u = state_.UnitSystem;
  const bool fresh = state_.RunState.DesignType == core::design_type::NewPlant;
  const auto& model = context_.Slots.Sac.Get<resins::SofteningResinModel>();
  const double area = fresh ? context_.Records.SoftSacDesign.VesselArea : st.ReadSizeValue(Z::SacArea);
  const double A = Read(design_.Label8(1));
  const int sys = state_.PlantConfig.CationRegenSys;
  core::StepGuard steps(g.Skips());

  // Row 1: compaction or backwash.
  const bool compaction = sys == core::regen::Strativ || sys == core::regen::Ufd;
  const bool backwash =
      fresh ? (sys == core::regen::AirBlock || sys == core::regen::WaterBlock || sys == core::regen::CoFlow)
            : (sys > core::regen::PackedBed && sys != core::regen::Ufd);
  if (compaction) {
    g.Label1(1).SetCaption("Compaction SAC");
    g.Label1(6).SetCaption("Resin settling");
    Put(g.Label4(5), area * model.ComPaction);
    Put(g.Label4(6), model.ComPaction);
    g.Label4(7).SetCaption("3");
    g.Label4(8).SetCaption("Raw");
    Put(g.Label4(9), Read(g.Label4(5)) * Read(g.Label4(7)) / u.MinutesMetric);
    g.Label4(32).SetCaption("10");
  } else if (backwash) {
    g.Label1(1).SetCaption(fresh ? " Backwash SAC" : "Backwash SAC");
    Put(g.Label4(5), area * model.BackWash);
    Put(g.Label4(6), model.BackWash);
    g.Label4(7).SetCaption("15");
    g.Label4(8).SetCaption("Raw");
    Put(g.Label4(9), st.ReadRegenValue(R::SacBackwashVolume));
    g.Label3(2).SetVisible(fresh && (sys == core::regen::AirBlock || sys == core::regen::WaterBlock));
  }

  // Row 4: brine injection.
  const double brineFlow = st.ReadRegenValue(R::ScavChemicalFlow);
  const double brineTime = st.ReadRegenValue(R::ScavChemicalTime);
  const char* water = state_.RegenInput.RegenWater == 0 ? "Raw" : "Soft";
  g.Label1(4).SetCaption("NaCl injection through SAC");
  Put(g.Label3(1), st.ReadRegenValue(R::DsnChemicalConcentration));
  Put(g.Label4(20), brineFlow);
  steps.Run([&] { Put(g.Label4(21), core::CheckedDiv(brineFlow, A)); });
  Put(g.Label4(22), brineTime);
  g.Label4(23).SetCaption(water);
  Put(g.Label4(24), st.ReadRegenValue(R::ScavChemicalVolume));

  // Row 5: displacement.
  steps.Run([&] {
    if (compaction) {
      Put(g.Label4(25), brineFlow);
    } else {
      const double amount = (fresh ? context_.Records.SoftSacDesign : context_.Records.SoftSacRvp).RegenerantAmount;
      const double concentrated =
          core::CheckedDiv(core::CheckedDiv(60 * u.Mass * amount, state_.RegenInput.NaclStrength), brineTime);
      Put(g.Label4(25), u.FlowRate * (brineFlow / u.FlowRate - concentrated));
    }
  });
  const double displacement = st.ReadRegenValue(R::RegenResult60);
  steps.Run([&] { Put(g.Label4(26), core::CheckedDiv(Read(g.Label4(25)), A)); });
  steps.Run([&] { Put(g.Label4(27), core::CheckedDiv(displacement * u.MinutesMetric, Read(g.Label4(25)))); });
  g.Label4(28).SetCaption(water);
  Put(g.Label4(29), displacement);

  // Row 7: rinse at the service flow.
  const double net = state_.PlantInput.NetFlow;
  const double rinse = st.ReadRegenValue(R::RegenResult64);
  Put(g.Label4(35), net);
  steps.Run([&] { Put(g.Label4(36), core::CheckedDiv(net, A)); });
  steps.Run([&] { Put(g.Label4(37), core::CheckedDiv(rinse * u.MinutesMetric, net)); });
  g.Label4(38).SetCaption("Raw");
  Put(g.Label4(39), rinse);

  double time = 0;
  for (int r = 0; r <= 8; ++r) time += Read(g.Label4(5 * r + 2));
  Put(g.Label4(45), time);
  double total = 0;
  for (int r = 0; r <= 7; ++r) total += Read(g.Label4(5 * r + 4));
  Put(g.Label4(46), total);
}

void SingleLineResults::WriteWasteBlock(const design::WasteComposition& composition, const design::WasteCells& cells) {
  if (!composition.SingleLine || !composition.Written) return;
  regen_.Load();
  for (int i = 0; i <= 4; ++i) {
    regen_.Label9(i).SetCaption(cells.Low[static_cast<std::size_t>(i)]);
    regen_.Label12(i).SetCaption(cells.High[static_cast<std::size_t>(i)]);
  }
  WriteWasteNames(composition);
}

void SingleLineResults::WriteWasteNames(const design::WasteComposition& composition) {
  if (!composition.SingleLine || !composition.Written) return;
  regen_.Load();
  for (int i = 1; i <= 4; ++i) {
    const std::string& salt = composition.SaltName[static_cast<std::size_t>(i)];
    if (!salt.empty()) regen_.Label8(i).SetCaption(salt);
  }
  if (!composition.Unit4.empty()) regen_.Label10(4).SetCaption(composition.Unit4);
}

// ---------------------------------------------------------------------------------------------
// Re-format and checks

void SingleLineResults::FormatResultLabels(int target) {
  if (target != 2) return;
  const core::NumberSeparators seps = Seps(state_);
  design_.Load();
  for (int i = 0; i <= 17; ++i) {
    if (i != 17) Reformat(design_.Label7(i), i == 0, false, seps);
  }
  for (int i = 0; i <= 11; ++i) Reformat(design_.Label11(i), false, false, seps);
  for (int i = 0; i <= 17; ++i) Reformat(design_.Label10(i), i == 0, false, seps);
  for (int i = 0; i <= 11; ++i) Reformat(design_.Label8(i), false, false, seps);
  regen_.Load();
  for (int i = 0; i <= 2; ++i) Reformat(regen_.Label3(i), false, false, seps);
  for (int i = 0; i <= 46; ++i) Reformat(regen_.Label4(i), false, false, seps);
}

void SingleLineResults::FormatDsnRegenLabels() {
  const core::NumberSeparators seps = Seps(state_);
  regen_.Load();
  for (int i = 0; i <= 2; ++i) Reformat(regen_.Label3(i), false, true, seps);
  for (int i = 0; i <= 46; ++i) Reformat(regen_.Label4(i), false, true, seps);
}

void SingleLineResults::CheckFilteredLoad() {
  namespace W = core::StoWarn;
  core::WorkingStores& st = context_.Stores;
  st.WriteWarnFlag(W::FilteredLoadClass, 0);
  const auto& c = state_.PlantConfig;
  if (!(state_.FeedWater.Suspended > 0) || c.ScavengerPos == 1) return;
  const core::UnitSystem& u = state_.UnitSystem;
  const double T = Read(design_.Label7(4));
  const double A = Read(design_.Label8(1));
  // An area of 0 has no load to show; every fill writes an area above 0.
  if (A == 0) return;
  const double L = (T / u.WaterVolume) * state_.FeedWater.Suspended / (A / u.Area) / 1000 * u.AreaLoad;
  state_.DesignResult.FilteredLoad = L;
  const core::NumberSeparators seps = Seps(state_);
  design_.Label8(11).SetCaption(core::Format(L, core::ChooseFormatByMagnitude(L), seps));
  const double f = u.AreaLoad;
  const bool wacNotBlock = !(c.WacRegenSys >= core::regen::AirBlock && c.WacRegenSys <= core::regen::WorkingMixedBed);
  const bool ruleA =
      ((c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd) && wacNotBlock) ||
      (c.AnionLayout == core::anion_layout::Sba &&
       (c.AnionRegenSys == core::regen::Strativ || c.AnionRegenSys == core::regen::Ufd));
  const bool ruleB = (c.CationRegenSys == core::regen::PackedBed && wacNotBlock) ||
                     (c.AnionLayout == core::anion_layout::Sba && c.AnionRegenSys == core::regen::PackedBed);
  std::int16_t cls = 0;
  if (ruleA) {
    if (L > 0.5 * f) cls = 3;
    else if (L > 0.35 * f) cls = 2;
    else if (L > 0.3 * f) cls = 1;
  } else if (ruleB) {
    if (L > 0.4 * f) cls = 6;
    else if (L > 0.3 * f) cls = 5;
    else if (L > 0.2 * f) cls = 4;
  }
  if (cls != 0) st.WriteWarnFlag(W::FilteredLoadClass, cls);
  if (st.ReadWarnFlag(W::FilteredLoadClass) > 0) {
    design_.Label8(11).SetBackColor(ui::Rgb(255, 0, 0));
    design_.Label8(11).SetForeColor(ui::Rgb(255, 255, 0));
  } else {
    design_.Label8(11).SetBackColor(ui::Rgb(243, 239, 226));
    design_.Label8(11).SetForeColor(ui::Rgb(0, 0, 0));
  }
  if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
}

void SingleLineResults::CheckDsnDiameter() {
  const core::UnitSystem& u = state_.UnitSystem;
  const float limit = core::IsSet(u.Metric) ? 4000 * u.LengthMm : 5000 * u.LengthMm;
  if (Read(design_.Label8(0)) > limit || Read(design_.Label11(0)) > limit) {
    context_.Stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);
    if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
  }
}

}  // namespace plz::results
