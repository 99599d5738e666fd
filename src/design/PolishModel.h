#pragma once
// The model in ResinSlots.Polishing as the polishing design reaches it: by operation name, whatever
// its family (regenerable mixed bed, ready-to-use mixed bed, UPW mixed bed, cation polisher). An
// operation or field the family does not have raises the calculation error of a missing member,
// as does an empty slot.
#include "design/ResinSlots.h"
#include "resins/MixedBedResinModel.h"
#include "resins/PolishCationResinModel.h"
#include "resins/ReadyMixedBedResinModel.h"
#include "resins/UpwMixedBedResinModel.h"

namespace plz::design {

class PolishModel {
 public:
  explicit PolishModel(const ResinSlot& slot);

  resins::MixedBedResinModel* MixedBed() const { return mb_; }
  resins::ReadyMixedBedResinModel* Ready() const { return ready_; }
  resins::UpwMixedBedResinModel* Upw() const { return upw_; }
  resins::PolishCationResinModel* Cation() const { return cation_; }

  double f_PropSACpolish() const;
  double f_BvHmax() const;
  double f_Bvh_PoLish() const;
  double f_MaxOrgSBAMB() const;
  double f_OrgEffic(double temp) const;
  double f_MinNaOHtoSi(double temp) const;
  double f_CapSBAtoSI(double temp, double silica) const;
  double f_RegLevSAC_PoLish() const;
  double f_RegLevSBA_PoLish() const;
  double f_BaseCapSAC(double level) const;
  double f_BaseCapSBA(double level) const;
  double f_CapSACinLeak() const;
  double f_SwellingSAC() const;
  double f_SwellingSBA() const;
  double f_Swelling() const;
  double f_DpMB(double velocity) const;
  double f_DpSAC(double velocity) const;
  double f_DpSBA(double velocity) const;
  double f_MaxDpMB() const;
  double f_BackWashMB() const;
  double f_BackWashSAC() const;
  double f_BackWashSBA() const;
  double f_VelHOH() const;
  double f_Displct() const;
  double f_Rinse() const;
  double f_Cap_PoLish() const;

  // Result fields.
  double& CapSBAtoSI() const;
  double& BaseCapSAC() const;
  double& BaseCapSBA() const;
  double& CapSACinLeak() const;
  double& MaxOrgSBAMB() const;
  double& MinNaOHtoSi() const;
  double& SwellingSAC() const;
  double& SwellingSBA() const;
  double& SwellinG() const;
  double& DpMB() const;
  double& MaxDpMB() const;
  double& DpSAC() const;
  double& DpSBA() const;
  double& Bvh_PoLish() const;
  double& RegLevSAC_PoLish() const;
  double& RegLevSBA_PoLish() const;

 private:
  [[noreturn]] void Missing(const char* member) const;

  const ResinSlot& slot_;
  resins::MixedBedResinModel* mb_ = nullptr;
  resins::ReadyMixedBedResinModel* ready_ = nullptr;
  resins::UpwMixedBedResinModel* upw_ = nullptr;
  resins::PolishCationResinModel* cation_ = nullptr;
};

}  // namespace plz::design
