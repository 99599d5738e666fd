#pragma once
// What the regeneration steps of a new design and of given vessels share: the small conversions,
// the custom values of the flow sheet, the bound of their tuning loops, the resin models of the
// cation and SBA slots, the start of a salt regeneration and the caustic a silica risk sends
// through the WBA.
#include <cstdint>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/DesignRecords.h"
#include "design/ModCalc_Reg.h"
#include "design/RegenDesign.h"
#include "design/ResinSlots.h"
#include "design/UnitFactor.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/SofteningResinModel.h"

namespace plz::design::regen_steps {

// The names the steps use.
using core::CheckedDiv;
namespace p = core::process;
namespace warn = core::StoWarn;
namespace cus = core::StoCusPz;

using design::F;
inline float S(double x) { return static_cast<float>(x); }

// A custom value of the flow sheet, or the fallback when none is set.
inline double CustomOr(DesignContext& ctx, std::int16_t record, double fallback) {
  const double v = ctx.Stores.ReadCustomValue(record);
  return v > 0 ? v : fallback;
}

// Counts the repetitions of one tuning loop; false once the bound is reached, which sets the
// design warning and ends the loop with its last values.
class Repeats {
 public:
  explicit Repeats(DesignContext& ctx) : ctx_(ctx) {}
  bool Next() {
    if (++count_ <= kMaxStepRepeats) return true;
    ctx_.Stores.WriteWarnFlag(core::StoWarn::DesignLoopNotSettled, 1);
    return false;
  }

 private:
  DesignContext& ctx_;
  int count_ = 0;
};

// The model of the cation slot: the SAC of demineralisation or the softening model.
template <class Body>
void WithSacModel(DesignContext& ctx, Body&& body) {
  if (auto* m = ctx.Slots.Sac.As<resins::SofteningResinModel>()) {
    body(*m);
  } else {
    body(ctx.Slots.Sac.Get<resins::SacResinModel>());
  }
}
// The model of the SBA slot: an SBA or a nitrate-selective model.
template <class Body>
void WithSbaModel(DesignContext& ctx, Body&& body) {
  if (auto* m = ctx.Slots.Sba.As<resins::NitrateResinModel>()) {
    body(*m);
  } else {
    body(ctx.Slots.Sba.Get<resins::SbaResinModel>());
  }
}

inline double AcidTimeSum(const RegenDesign& r) { return r.AcidStepTime[1] + r.AcidStepTime[2] + r.AcidStepTime[3]; }

// The cation displacement and rinse (bed volumes) of the flow sheet's custom values while they are
// edited.
inline void CustomCationDisplacement(DesignContext& ctx, double& disp, double& rinse) {
  if (ctx.State.CustomEdit.Regen == core::FlagTrue) {
    disp = CustomOr(ctx, core::StoCusPz::AcidDisplacementValue, disp);
    rinse = CustomOr(ctx, core::StoCusPz::CationRinseValue, rinse);
  }
}

// The start of a salt regeneration (brine, or caustic in the anion processes): its two warnings
// cleared, the concentration of the flow sheet or the custom one (%), and the model's and the
// chosen injection velocity.
struct BrineStart {
  bool Anion = false;
  bool CustomConcentration = false;
  double Concentration = 0;
  double ModelVelocity = 0;
  double Velocity = 0;
};
BrineStart StartBrine(DesignContext& ctx);

// The caustic a silica risk sends through the WBA for the WBA's throughput.
double SilicaThoroughfareCaustic(const DesignContext& ctx, double wbaThroughput);
// The WBA's caustic of a silica risk, ThoroughfareWbaNaoh: none once the engineer has answered
// (or at risk 2), else asked once. False when there is no risk or the engineer declines, which
// ends the risk; the caller's step ends there. The throughput is read when it is needed.
bool AnswerSilicaRisk(DesignContext& ctx, RegenDesign& r, const double& wbaThroughput);

}  // namespace plz::design::regen_steps
