/*
 * Clears in place what the last run left in the shared design records, for new projects and for
 * existing plants alike. Entered or confirmed parameters are not touched, so a later run still
 * finds them.
 */
#include "design/RunMemory.h"

namespace plz::design {

void ForgetRunMemory(DesignRecords& r) {
  // The loops run over addresses, so the assignments reach the records themselves. A list must
  // hold one pointer type: a new field goes into the list of its own type, flags and doubles
  // apart.
  for (core::Flag* asked : {&r.SacRvp.ParamsAsked, &r.SoftSacRvp.ParamsAsked, &r.CationTrainRvp.ParamsAsked,
                            &r.WacRvp.ParamsAsked, &r.SbaRvp.ParamsAsked, &r.AnionTrainRvp.ParamsAsked,
                            &r.WbaRvp.ParamsAsked, &r.NitrateRvp.ParamsAsked, &r.DealkSbaRvp.ParamsAsked}) {
    *asked = core::FlagFalse;
  }
  r.CationTrainDesign.WacInjectionTime = 0;
  r.CationTrainRvp.WacInjectionTime = 0;
  for (double* load : {&r.SbaRvp.OrganicLoad, &r.WbaRvp.OrganicLoad, &r.AnionTrainRvp.SbaOrganicLoad,
                       &r.AnionTrainRvp.WbaOrganicLoad, &r.SbaDesign.OrganicLoad, &r.WbaDesign.OrganicLoad,
                       &r.AnionTrainDesign.SbaOrganicLoad, &r.AnionTrainDesign.WbaOrganicLoad}) {
    *load = 0;
  }
  for (core::Flag* pass : {&r.RegenDesign.Running, &r.RegenRvp.Running, &r.RegenDesign.SbaCapacityFromRegen,
                           &r.RegenDesign.SacCapacityFromRegen, &r.RegenDesign.AnionFlowLimitAsked,
                           &r.RegenDesign.CationFlowLimitAsked, &r.RegenRvp.AnionRunLonger, &r.RegenRvp.CationRunLonger,
                           &r.RegenRvp.WacTimeChanged, &r.RegenDesign.WacTimeChanged}) {
    *pass = core::FlagFalse;
  }
  r.SbaAnswers = {};
  r.RegenDesign.SilicaRisk = core::silica_risk::None;
  r.RegenRvp.SilicaRisk = core::silica_risk::None;
}

}  // namespace plz::design
