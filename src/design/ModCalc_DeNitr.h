#pragma once
// The nitrate-removal SBA in chloride form (process 8), regenerated with brine: nitrate capacity
// from the ratios of chloride, sulphate and alkalinity to nitrate, the treated share of the flow
// for the nitrate wanted in the blended water, the resin and vessel and the organic load. The
// model in ResinSlots.Sba is a nitrate-selective one or an SBA model in nitrate service. Results
// in ctx.Records.NitrateDesign; the nitrate leakage in the model's LeakSBA.
#include <cstdint>
#include <functional>
#include <string>

#include "design/DesignContext.h"
#include "design/SingleColumnVessels.h"  // SizeNitrateVessel, CheckNitrateSwollenHeight, ...

namespace plz::design {

// The members the nitrate design asks of the model in the SBA slot, whichever family it is.
struct NitrateModel {
  std::function<double()> orgEffic, capTot, maxOrg, orgBrine;
  std::function<double(double, double)> leakNo3, kSba6, kSba7;
  std::function<double(float, float, float)> baseCap;
  std::function<double(double)> kSba1, dpSba;
  std::function<double()> maxDp;
  double *LeakSBA, *BaseCapSBA, *kSBA1, *kSBA6, *kSBA7, *CapTot, *MaxOrgSBA, *OrgSBAbrine, *DpSBA, *MaxDpSBA;
};
// The model in the SBA slot as the nitrate calculations ask it; CalcError when the slot holds
// neither family.
NitrateModel NitrateModelOf(DesignContext& ctx);
// The grade and name of the resin in the SBA slot, as the messages name it.
std::string NitrateResinName(DesignContext& ctx);

// Entry of a new design: the parameters from the dialog (code "SBA", NaCl caption) or the
// stores, then the loop.
void DesignNitrateSba(DesignContext& ctx);
// The design loop; called again by the regeneration.
void RunNitrateLoop(DesignContext& ctx);

// Steps of the loop; the check returns -1 when it accepts, 0 when it corrected the design.
void EvalNitrateCapacity(DesignContext& ctx);
std::int16_t CheckNitrateOrganics(DesignContext& ctx);
// The anion warning window on its organics page; -1 when the engineer chose to correct.
std::int16_t ShowNitrateWarning(DesignContext& ctx);

}  // namespace plz::design
