#include "results/QualityEstimates.h"

#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "results/ModelMembers.h"
#include "ui/Ui.h"
#include "water/Frm_DIoutIX.h"
#include "water/Frm_ExWaterQuality.h"

namespace plz::results {

namespace {

namespace P = core::process;

// The pH behind a WBA from the carbon dioxide left, held between 5.5 and 7.0.
double PhBehindWba(double co2) {
  const double ph = 7.177 - 0.294 * core::CheckedLog(co2);
  if (ph < 5.5) return 5.5;
  if (ph > 7.0) return 7.0;
  return ph;
}

// A sodium value in ug/l as the cells show it in mg/l.
std::string SodiumText(double microgram, const core::NumberSeparators& seps) {
  const double mg = microgram / 1000;
  return core::Format(mg, mg < 1 ? "0.000" : "##0.00", seps);
}

// The number of an organics cell; a bounded estimate reads "<=" before its value.
double OrganicsCellValue(const std::string& text, const core::NumberSeparators& seps) {
  const std::string_view v = text.starts_with("<=") ? std::string_view(text).substr(2) : std::string_view(text);
  return core::ParseNumber(v, seps);
}

}  // namespace

QualityEstimates::QualityEstimates(const shell::WindowContext& context, water::Frm_DIoutIX& popup)
    : Estimates(context.State, context.Records, context.Stores, context.Ui.Skips()),
      context_(context),
      state_(context.State),
      popup_(popup) {}

bool QualityEstimates::HasTankEstimate() const {
  const int process = state_.RunState.ProcessCode;
  return process != P::OrganicScavenger && process != P::DealkalisationSba && process != P::BrackishSoftening &&
         !core::IsPlating(process) && !core::IsUpw(process);
}

bool QualityEstimates::HasSampleEstimate() const {
  const int process = state_.RunState.ProcessCode;
  const core::PlantConfig& c = state_.PlantConfig;
  if (process != P::Demineralisation && process != P::RoPermeate && process != P::DiPolishing) return false;
  return c.CationLayout != core::layout::WorkingMixedBed && c.AnionLayout != core::layout::WorkingMixedBed;
}

void QualityEstimates::ShowTank() {
  const int process = state_.RunState.ProcessCode;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  float silicaFloor = 0.005f;
  if (!core::IsSet(state_.RunState.Unlocked)) {
    if (w.Silica > 0.05) {
      silicaFloor = 0.02f;
    } else if (!core::layout::HasStage(c.PolishLayout)) {
      silicaFloor = 0.01f;
    }
  }
  water::Frm_DIoutIX& q = popup_;
  q.Load();
  q.SetHeight(2950);
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };

  if (process == P::NitrateRemoval) {
    q.SetCaption(" Outlet water quality");
    q.SetHeight(1350);
    for (ui::Label* l : {&q.Label1(1), &q.Label2(1), &q.Label3(1), &q.Label4(1)}) l->SetVisible(false);
    q.Label1(0).SetCaption("Outlet Nitrate level");
    q.Label2(0).SetCaption(metric ? "mg/l" : "ppm");
    steps.Run([&] { q.Label4(0).SetCaption("<= " + fmt(model::LeakSBA(context_.Slots.Sba), "##0")); });
  } else {
    q.SetCaption("Plant outlet water quality (average)");
    if (!metric) {
      q.Label2(1).SetCaption("ppm");
      q.Label2(4).SetCaption("ppm");
      q.Label2(2).SetCaption("ppm CaCO3");
      q.Label2(3).SetCaption("ppm CaCO3");
      q.Label1(5).SetCaption("Outlet organics as TOC");
    }
    if (c.CationLayout == core::cation_layout::Wac || process == P::Softening ||
        process == P::DealkalisationSoftening) {
      FillTankSoftening();
    } else {
      FillTankDemineralisation();
    }
  }

  if (process == P::Demineralisation) CheckTankDemineralisation(silicaFloor);
  if (c.PolishLayout == core::polish_layout::Wac || c.PolishLayout == core::polish_layout::Sac) {
    FillTankPolishingStage(silicaFloor);
  }

  if (!(OrganicsCellValue(q.Label4(5).Caption(), seps) > 0)) q.Label4(5).SetCaption("");
  q.Show();
}

void QualityEstimates::FillTankSoftening() {
  water::Frm_DIoutIX& q = popup_;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  const int process = state_.RunState.ProcessCode;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const float conc = state_.UnitSystem.Concentration;
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const double a = w.MAlkalinity;
  const bool noDegasifier = state_.PlantInput.DegasifierPos == 3;
  auto fivePercent = [&] {
    return metric ? fmt(a * 0.05, "#0.00") : fmt(core::CheckedDiv(a, conc) * 50 * 0.05, "##0.0");
  };
  auto hardnessLeakText = [&] { return fmt(state_.TreatedWaterSpec.HardnessLeak, metric ? "#0.000" : "##0"); };
  if (c.CationLayout == core::cation_layout::Wac) {
    q.Label3(0).SetCaption("");
    q.Label4(1).SetCaption(fmt(w.Silica, "##0.0"));
    steps.Run([&] {
      const double mode = state_.RunState.DesignType == core::design_type::NewPlant
                              ? context_.Records.WacDesign.Param120
                              : context_.Records.WacRvp.Param120;
      if (process == P::SofteningWac) {
        q.Label4(2).SetCaption("6.5");
      } else if (mode != 1) {
        const double r = 100 * context_.Stores.ReadRegenValue(core::StoRegVa::WacEndpointValue);
        double ph = core::ParseNumber(fmt(0.9618 * core::CheckedLog(r) + 2.2854, "#0.0"), seps);
        if (noDegasifier) ph -= 0.5;
        q.Label4(2).SetCaption(core::DoubleText(ph, seps));
      } else {
        q.Label4(2).SetCaption(noDegasifier ? "ab. 4.5" : "ab. 5.5");
      }
    });
    steps.Run([&] {
      const double h = w.Calcium + w.Magnesium;
      std::string text;
      if (core::CheckedDiv(h, a) >= 1) {
        text = metric ? fmt(h - a, "##0.00") : fmt(core::CheckedDiv(h - a, conc) * 50, "##0.0");
      } else {
        text = fmt(state_.TreatedWaterSpec.HardnessLeak, "##0.00");
      }
      if (core::ParseNumber(text, seps) < 0) text = "0";
      q.Label4(3).SetCaption(text);
    });
    if (w.OrganicsPolar > 0) q.Label4(5).SetCaption(fmt(w.OrganicsPolar / state_.UnitSystem.Organics, "#0.00"));
    steps.Run([&] { q.Label4(4).SetCaption(process == P::SofteningWac ? "" : fivePercent()); });
  } else if (process == P::Softening) {
    q.Label3(0).SetCaption("");
    q.Label3(1).SetCaption(fmt(w.Silica, "##0"));
    steps.Run([&] { q.Label3(4).SetCaption(fmt(metric ? a : core::CheckedDiv(a * 50, conc), "##0.0")); });
    q.Label4(2).SetCaption(fmt(w.Ph, "#0.0"));
    q.Label3(3).SetCaption(hardnessLeakText());
    steps.Run([&] { q.Label4(3).SetCaption(fmt(model::LeakTH(context_.Slots.Sac), metric ? "#0.000" : "##0")); });
  } else if (process == P::DealkalisationSoftening) {
    q.Label3(0).SetCaption("");
    q.Label4(1).SetCaption(fmt(w.Silica, "##0"));
    q.Label3(3).SetCaption(hardnessLeakText());
    steps.Run([&] { q.Label4(4).SetCaption(fivePercent()); });
    q.Label4(2).SetCaption(noDegasifier ? "ab. 4.5" : "ab. 5.5");
  }
}

void QualityEstimates::CheckTankDemineralisation(float silicaFloor) {
  water::Frm_DIoutIX& q = popup_;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::FeedWater& w = state_.FeedWater;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const bool mixedBedLine =
      c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  if (c.PolishLayout == core::polish_layout::None && !mixedBedLine) {
    steps.Run([&] {
      const double cond = Estimates.CationSideConductivity();
      steps.Run([&] {
        q.Label4(1).SetCaption(c.AnionLayout > core::anion_layout::Wba
                                   ? fmt(model::LeakSBA(context_.Slots.Sba), "#0.000")
                                   : fmt(w.Silica, "##0.0"));
      });
      q.Label4(0).SetCaption(fmt(cond, cond >= 10 ? "##0.0" : "#0.00"));
      if (!unlocked) {
        if (core::ParseNumber(q.Label4(0).Caption(), seps) < 0.25) q.Label4(0).SetCaption(fmt(0.25, "#0.00"));
        if (static_cast<float>(core::ParseNumber(q.Label4(1).Caption(), seps)) < silicaFloor) {
          q.Label4(1).SetCaption(fmt(silicaFloor, "0.000"));
        }
      }
      Estimates.CalcOutletSodium();
      q.Label4(3).SetCaption(SodiumText(Estimates.OutletSodium, seps));
    });
  } else if (core::layout::HasStage(c.PolishLayout)) {
    q.Label4(0).SetCaption(fmt(state_.TreatedWaterSpec.PolishConductivity, "#0.00"));
    if (c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
      steps.Run([&] {
        q.Label4(1).SetCaption(fmt(model::LeakSBA(context_.Slots.Sba), "#0.000"));
        if (static_cast<float>(core::ParseNumber(q.Label4(1).Caption(), seps)) < silicaFloor) {
          q.Label4(1).SetCaption(fmt(silicaFloor, "0.000"));
        }
      });
    } else {
      q.Label4(1).SetCaption(fmt(state_.TreatedWaterSpec.PolishSilica, "##0.00"));
    }
  }
  const std::int16_t predict = context_.Stores.ReadWarnFlag(core::StoWarn::PredictQuality);
  if (predict == 0) {
    for (int row : {0, 1}) {
      const double required = core::ParseNumber(q.Label3(row).Caption(), seps);
      const double estimated = core::ParseNumber(q.Label4(row).Caption(), seps);
      if (required >= estimated) {
        q.Label4(row).SetBackColor(ui::Rgb(128, 255, 255));
        q.Label4(row).SetForeColor(ui::sys::WindowText);
      } else {
        q.Label4(row).SetBackColor(ui::Rgb(255, 0, 0));
        q.Label4(row).SetForeColor(ui::Rgb(255, 255, 0));
      }
    }
  } else if (predict == 1 && c.PolishLayout == core::polish_layout::None) {
    q.Label3(0).SetCaption("");
    q.Label3(1).SetCaption("");
  }
}

void QualityEstimates::FillTankPolishingStage(float silicaFloor) {
  water::Frm_DIoutIX& q = popup_;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  steps.Run([&] { q.Label4(1).SetCaption(fmt(model::LeakSBA(context_.Slots.Sba), "#0.000")); });
  steps.Run([&] {
    const double cond = Estimates.CationSideConductivity();
    const double required = state_.TreatedWaterSpec.PolishConductivity;
    q.Label4(0).SetCaption(cond > required ? fmt(cond / 1.2, "##0.00") : fmt(required, "#0.00"));
  });
  if (!unlocked) {
    if (core::ParseNumber(q.Label4(0).Caption(), seps) < 0.2) q.Label4(0).SetCaption(fmt(0.2, "#0.00"));
    if (static_cast<float>(core::ParseNumber(q.Label4(1).Caption(), seps)) < silicaFloor) {
      q.Label4(1).SetCaption(fmt(silicaFloor, "0.000"));
    }
  }
  steps.Run([&] {
    Estimates.OutletSodium = LeakCorrelation(core::ParseNumber(q.Label4(0).Caption(), seps));
    q.Label4(3).SetCaption(SodiumText(Estimates.OutletSodium, seps));
  });
}

void QualityEstimates::FillTankDemineralisation() {
  water::Frm_DIoutIX& q = popup_;
  const core::PlantConfig& c = state_.PlantConfig;
  const int process = state_.RunState.ProcessCode;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::StepGuard steps(context_.Ui.Skips());
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  auto organicsText = [&](double v) {
    const std::string text = fmt(v / state_.UnitSystem.Organics, "#0.00");
    return v == 1 ? "<=" + text : text;
  };
  const core::TreatedWaterSpec& spec = state_.TreatedWaterSpec;

  q.Label1(3).SetCaption("Outlet water Na");
  q.Label2(2).SetCaption(metric ? "mg/l" : "ppm");
  if (process == P::DiPolishing || (c.PolishLayout != core::polish_layout::None && process != P::CondensatePolishing)) {
    q.Label3(0).SetCaption(fmt(spec.PolishConductivity, "#0.00"));
    q.Label3(1).SetCaption(fmt(spec.PolishSilica, "##0.000"));
    steps.Run([&] {
      Estimates.OutletSodium = LeakCorrelation(spec.PolishConductivity);
      q.Label3(3).SetCaption(SodiumText(Estimates.OutletSodium, seps));
      q.Label4(3).SetCaption(SodiumText(Estimates.OutletSodium, seps));
    });
  } else {
    // The requirement before polishing as the requirement window last saved it; the window
    // itself, with what the engineer may be editing there, is left alone.
    core::SnapshotReader section = context_.Inputs.ReadSection(core::Section::WaterQual);
    const water::Frm_ExWaterQuality::RequiredAverages required =
        water::Frm_ExWaterQuality::ReadRequiredAverages(section);
    q.Label3(0).SetCaption(core::FormatText(required.Conductivity, "##0.00", seps));
    q.Label3(3).SetCaption(core::FormatText(required.Sodium, "##0.000", seps));
    q.Label3(1).SetCaption(fmt(spec.AvgSilica, "##0.000"));
  }

  steps.Run([&] {
    double ph = 7.0;
    if (process == P::CondensatePolishing) {
      ph = 7.0;
    } else if (c.AnionLayout == core::anion_layout::Wba) {
      ph = PhBehindWba(Estimates.OutletCo2());
      Estimates.CalcOutletOrganicsWba();
      q.Label4(5).SetCaption(organicsText(Estimates.OutletOrganicsWba));
    } else if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba ||
               c.PolishLayout == core::polish_layout::SacSbaAfterWba ||
               c.PolishLayout == core::polish_layout::MixedBedAfterWba ||
               c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
      ph = 7.0;
      Estimates.CalcOutletOrganicsAnion();
      Estimates.CalcOutletOrganicsDi();
      q.Label4(5).SetCaption(organicsText(Estimates.OutletOrganicsDi));
    } else if (c.PolishLayout == core::polish_layout::Wac || c.PolishLayout == core::polish_layout::Sac) {
      ph = 6.0;
      Estimates.CalcOutletOrganicsAnion();
      q.Label4(5).SetCaption(organicsText(Estimates.OutletOrganicsAnion));
    } else {
      Estimates.CalcOutletOrganicsAnion();
      q.Label4(5).SetCaption(organicsText(Estimates.OutletOrganicsAnion));
      ph = core::CalcPhFromCausticLeakage(model::NaLeak(context_.Slots.Sac));
    }
    q.Label4(2).SetCaption(fmt(ph, "#0.0"));
  });
}

void QualityEstimates::ShowSamplePoint() {
  const core::FeedWater& w = state_.FeedWater;
  const core::PlantConfig& c = state_.PlantConfig;
  const core::TreatedWaterSpec& spec = state_.TreatedWaterSpec;
  const int process = state_.RunState.ProcessCode;
  const float silicaFloor = w.Silica > 0.05 ? 0.02f : 0.01f;
  water::Frm_DIoutIX& q = popup_;
  q.Load();
  q.SetHeight(2500);
  q.Frame1.SetTop(-50);
  {
    core::StepGuard pictures(context_.Ui.Skips());
    const std::filesystem::path folder = state_.RunState.StartFolder;
    pictures.Run([&] { q.Image1.SetPicture(core::ResolveFileNoCase(folder, "tap.bmp").string()); });
    pictures.Run([&] { q.Image3.SetPicture(core::ResolveFileNoCase(folder, "glass.bmp").string()); });
  }
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  auto fmt = [&](double v, const char* pattern) { return core::Format(v, pattern, seps); };
  auto organicsText = [&](double v) {
    const std::string text = fmt(v / state_.UnitSystem.Organics, "#0.00");
    return v == 1 ? "<=" + text : text;
  };
  core::StepGuard steps(context_.Ui.Skips());
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    q.Label3(9).SetCaption("µmhos");
    q.Label3(8).SetCaption("ppm");
    q.Label3(6).SetCaption("ppm");
    q.Label3(7).SetCaption("ppm TOC");
  }
  // The required end-point conductivity raised to 1.25 times the average shown where it is
  // lower: the figure of this pop-up only, the requirement itself stays as entered.
  auto endPoint = [&] {
    const double average = core::ParseNumber(q.Label4(13).Caption(), seps);
    double end = spec.EndConductivity;
    if (!(end / 1.25 > average)) end = 1.25 * average;
    q.Label4(12).SetCaption(fmt(end, end > 1 ? "#0.0" : "#0.00"));
    return end;
  };
  auto sodium = [&](double end) {
    Estimates.CalcOutletSodium(end);
    q.Label4(6).SetCaption(SodiumText(Estimates.OutletSodium, seps));
    q.Label4(7).SetCaption(SodiumText(Estimates.EndPointSodium, seps));
  };

  if (c.AnionLayout == core::anion_layout::Wba || c.PolishLayout > core::polish_layout::Sac) {
    q.SetCaption("Estimated DI water quality after WBA");
    double ph = 0;
    const bool phKnown = steps.Run([&] { ph = PhBehindWba(Estimates.OutletCo2()); });
    Estimates.CalcOutletOrganicsWba();
    q.Label4(8).SetCaption(organicsText(Estimates.OutletOrganicsWba));
    q.Label4(11).SetCaption(fmt(w.Silica, "##0.0"));
    q.Label4(10).SetCaption(fmt(w.Silica, "##0.0"));
    if (phKnown) q.Label4(9).SetCaption(fmt(ph, "#0.0"));
    steps.Run([&] { q.Label4(13).SetCaption(fmt(Estimates.CationSideConductivity(), "##0.00")); });
    sodium(endPoint());
  } else {
    q.SetCaption("Estimated DI water quality after SBA");
    steps.Run([&] {
      const double ph = process == P::DiPolishing
                            ? core::CalcPhFromCausticLeakage(LeakCorrelation(spec.AvgConductivity))
                            : core::CalcPhFromCausticLeakage(model::NaLeak(context_.Slots.Sac));
      q.Label4(9).SetCaption(fmt(ph, "#0.0"));
    });
    if (process == P::DiPolishing) {
      q.SetCaption("Water quality after SBA");
      q.Label2(8).SetCaption("Estimated pH");
      q.Label4(13).SetCaption(fmt(spec.AvgConductivity, "#0.00"));
      q.Label4(11).SetCaption(fmt(spec.AvgSilica, "#0.000"));
      steps.Run([&] { q.Label4(6).SetCaption(fmt(LeakCorrelation(spec.AvgConductivity) / 1000, "#0.000")); });
      q.Label4(8).SetCaption(fmt(w.OrganicsPolar / state_.UnitSystem.Organics, "#0.00"));
    } else {
      const double cond = Estimates.CationSideConductivity();
      steps.Run([&] { q.Label4(11).SetCaption(fmt(model::LeakSBA(context_.Slots.Sba), "#0.000")); });
      q.Label4(13).SetCaption(fmt(cond, cond >= 10 ? "##0.0" : "#0.00"));
      if (!core::IsSet(state_.RunState.Unlocked)) {
        if (core::ParseNumber(q.Label4(13).Caption(), seps) < 0.25) q.Label4(13).SetCaption(fmt(0.25, "#0.00"));
        if (static_cast<float>(core::ParseNumber(q.Label4(11).Caption(), seps)) < silicaFloor) {
          q.Label4(11).SetCaption(fmt(silicaFloor, "0.000"));
        }
      }
      const double end = endPoint();
      if (w.Silica > 0.05) q.Label4(10).SetCaption(fmt(spec.EndSilica, "0.00"));
      sodium(end);
      Estimates.CalcOutletOrganicsAnion();
      q.Label4(8).SetCaption(organicsText(Estimates.OutletOrganicsAnion));
    }
  }
  if (!(OrganicsCellValue(q.Label4(8).Caption(), seps) > 0)) q.Label4(8).SetCaption("");
  q.Show();
}

}  // namespace plz::results
