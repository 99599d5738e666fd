#include "design/SingleColumnShared.h"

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

double RoundAsShown(const DesignContext& ctx, double value, std::string_view pattern) {
  return core::ParseNumber(FormatValue(ctx, value, pattern), Separators(ctx));
}

double BoxValue(const DesignContext& ctx, const std::string& text) { return core::ParseNumber(text, Separators(ctx)); }

void ShowParameterDialog(DesignContext& ctx, DesignParameterDialog& dialog) {
  ctx.Host.ShowDesignParameters(dialog);
  ctx.State.RunState.ProgramUnload = core::FlagTrue;
  ctx.State.RunState.ProgramUnload = core::FlagFalse;
}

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
  const bool hcl = ctx.State.PlantConfig.AcidType == 0;
  if (metric) return hcl ? 36.5 : 49;
  return hcl ? 0.1048 : 0.1395;
}

double CausticEquivalentWeight(const DesignContext& ctx) {
  return core::IsSet(ctx.State.UnitSystem.Metric) ? 40 : 0.1144;
}

}  // namespace plz::design
