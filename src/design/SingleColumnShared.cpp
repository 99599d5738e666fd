/*
 * Supplies the conversions and formulas that the column designs have in common, taking units,
 * separators and plant data from ctx or the arguments. Text and numbers go both ways through
 * Separators, which keeps what FormatValue writes readable for BoxValue. The two conductivity
 * functions also change the leakage variable they are given.
 */
#include "design/SingleColumnShared.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"

namespace plz::design {

void NoteLoopCapReached(DesignContext& ctx) { ctx.Stores.WriteWarnFlag(core::StoWarn::DesignLoopNotSettled, 1); }

core::NumberSeparators Separators(const DesignContext& ctx) {
  return core::SeparatorsFor(ctx.State.RunState.DecimalSeparator);
}

std::string FormatValue(const DesignContext& ctx, double value, std::string_view pattern) {
  return core::Format(value, pattern, Separators(ctx));
}

std::string AskQuotingSilicaLeak(DesignContext& ctx, int message, double leakage) {
  return ctx.Host.ShowMessageQuoting(message, {{"LeakSBA", FormatValue(ctx, leakage, "#0.000")}});
}

double RoundAsShown(const DesignContext& ctx, double value, std::string_view pattern) {
  return core::ParseNumber(FormatValue(ctx, value, pattern), Separators(ctx));
}

double BoxValue(const DesignContext& ctx, const std::string& text) { return core::ParseNumber(text, Separators(ctx)); }

void ShowParameterDialog(DesignContext& ctx, DesignParameterDialog& dialog) { ctx.Host.ShowDesignParameters(dialog); }

bool AnswerAnionWarning(DesignContext& ctx, const AnionWarning& warning) {
  if (ctx.Host.KeepSameData()) {
    // The window's Yes with the brine wash accepted, or its No without it.
    const bool accept = ctx.Stores.ReadRegenValue(core::StoRegVa::AcceptBrineWash) == 1;
    ctx.Stores.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, accept ? 1 : 0);
    return accept;
  }
  return ctx.Host.ShowAnionWarning(warning) == 0;
}

double AcidEquivalentWeight(const DesignContext& ctx) {
  const bool metric = core::IsSet(ctx.State.UnitSystem.Metric);
  const bool hcl = ctx.State.PlantConfig.AcidType == core::acid::Hcl;
  if (metric) return hcl ? 36.5 : 49;
  return hcl ? 0.1048 : 0.1395;
}

double CausticEquivalentWeight(const DesignContext& ctx) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? 40 : 0.1144;
}

double CarbonDioxideAfterCation(const core::DesignState& state) {
  const core::FeedWater& fw = state.FeedWater;
  if (state.PlantInput.DegasifierPos != core::degasifier::None) return state.PlantInput.ResidualCo2;
  // With an M alkalinity of 3, a P alkalinity of 0, a Concentration of 1 and 5 mg/l of free CO2
  // this gives 3 * 44 + 5 = 137 mg/l.
  return (fw.MAlkalinity - fw.PAlkalinity) / static_cast<double>(state.UnitSystem.Concentration) * 44 + fw.FreeCo2;
}

double ConductivityBehindSba(double& naLeak) {
  // A second call on the same variable would convert it again. 23 ug/l as Na become 40 as NaOH and
  // give about 0.24 uS/cm.
  naLeak = naLeak * 40 / 23;
  return core::CheckedExp(1.031 * core::CheckedLog(naLeak) - 5.22587);
}

double ConductivityBehindWba(double& naLeak, double co2) {
  naLeak = naLeak * 58.5 / 23;
  // The correlation takes mg/l, hence the 1000: 23 ug/l as Na are 0.0585 mg/l as NaCl and give
  // about 0.13 uS/cm.
  double conductivity = core::CheckedExp(0.991 * core::CheckedLog(naLeak / 1000) + 0.79);
  // Without carbon dioxide the salt alone conducts.
  if (co2 > 0) conductivity += core::CheckedExp(0.552 * core::CheckedLog(co2) + 0.0095);
  return conductivity;
}

double CoFlowSilicaLeakFactor(double sacNaLeak) {
  // Written so that a NaN also yields 1. At 800 ug/l the logarithm below is that of 1, so the
  // factor is 1.11.
  if (!(sacNaLeak > 0)) return 1;
  return 0.303 * core::CheckedLog(0.00125 * sacNaLeak) + 1.11;
}

double ResinLitres(const core::UnitSystem& u, double volume) {
  return static_cast<double>(u.ResinVolume) * volume / static_cast<double>(u.LitreToFt3);
}

}  // namespace plz::design
