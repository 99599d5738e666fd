/*
 * Helpers for two special parts of a regeneration: the starting values of a salt or caustic
 * injection, and the extra caustic a silica risk calls for. They read the design state, custom
 * values and resin slots through DesignContext, and keep warnings and the engineer's answer in the
 * warning flags, so a later call sees them.
 */
#include "design/RegenStepsShared.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Msg.h"

namespace plz::design::regen_steps {

BrineStart StartBrine(DesignContext& ctx) {
  auto& s = ctx.State;
  const auto& c = s.PlantConfig;
  const std::int16_t process = s.RunState.ProcessCode;
  ctx.Stores.WriteWarnFlag(warn::NaclConcentrationLow, 0);
  ctx.Stores.WriteWarnFlag(warn::NaclVelocityLow, 0);
  BrineStart b;
  b.Anion = process == p::NitrateRemoval || process == p::DealkalisationSba;
  b.CustomConcentration = ctx.Stores.ReadCustomValue(cus::DsnStep1Concentration) > 0;
  // Defaults in %: nitrate removal 8 in co-flow and 6 otherwise, SBA dealkalisation 5, any other
  // process 10. A custom value above 0 replaces them.
  double conc = process == p::NitrateRemoval      ? (c.AnionRegenSys == core::regen::CoFlow ? 8 : 6)
                : process == p::DealkalisationSba ? 5
                                                  : 10;
  b.Concentration = CustomOr(ctx, cus::DsnStep1Concentration, conc);
  double model = 0;
  if (b.Anion) {
    WithSbaModel(ctx, [&](auto& m) { model = m.f_VelNaOH(); });
  } else {
    model = ctx.Slots.Sac.Get<resins::SofteningResinModel>().f_VelBrine();
  }
  b.ModelVelocity = model;
  b.Velocity = CustomOr(ctx, cus::DsnStep2Velocity, model);
  return b;
}

double SilicaThoroughfareCaustic(const DesignContext& ctx, double wbaThroughput) {
  const auto& s = ctx.State;
  const auto& fw = s.FeedWater;
  // With polar organics 5, strong anions 2 and a unit factor of 1, the percentage is 110 + 2 * 2.5
  // = 115.
  return (110 + 2 * CheckedDiv(fw.OrganicsPolar, CheckedDiv(fw.StrongAnions, F(s.UnitSystem.Concentration)))) *
         fw.StrongAnions * wbaThroughput / 100 * ctx.Records.NeutralBalance.NaOHEqWeight / 1000;
}

bool AnswerSilicaRisk(DesignContext& ctx, RegenDesign& r, const double& wbaThroughput) {
  if (r.SilicaRisk == core::silica_risk::None) return false;
  // Either stored answer, 1 or 2, keeps the question from being asked again.
  if (ctx.Stores.ReadWarnFlag(warn::StepwiseSilicaAnswer) >= 1 || r.SilicaRisk == core::silica_risk::TwoSteps) {
    r.ThoroughfareWbaNaoh = 0;
  } else if (ctx.Host.ShowMessage(core::Msg::StepwiseSilicaLoad) == "7") {
    // Clearing the risk as well makes later calls return at the first test.
    r.ThoroughfareWbaNaoh = r.ThoroughfareNaoh = 0;
    r.SilicaRisk = core::silica_risk::None;
    ctx.Stores.WriteWarnFlag(warn::StepwiseSilicaAnswer, 2);
    return false;
  } else {
    ctx.Stores.WriteWarnFlag(warn::StepwiseSilicaAnswer, 1);
    r.ThoroughfareWbaNaoh = SilicaThoroughfareCaustic(ctx, wbaThroughput);
  }
  return true;
}

}  // namespace plz::design::regen_steps
