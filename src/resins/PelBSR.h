/*
 * Declares the concrete resin model through which users of BoronResinModel obtain the sizing
 * figures of one resin. The queries are const overrides, so they can be asked through a const
 * reference to the base without naming this class. The class is final: a variant resin needs a
 * class of its own beside it.
 */
#pragma once
// The boron-selective class of boron removal. Creating it sets its identity; it has no price
// record and writes no store.
#include "resins/BoronResinModel.h"

namespace plz::resins {

class PelBSR final : public BoronResinModel {
 public:
  explicit PelBSR(ResinEnv env);

  // The literal has static storage, so the pointer stays valid after the model is gone.
  const char* ClassName() const override { return "PelBSR"; }

  double f_DpWBA(double VelWBA) const override;
  double f_Swelling() const override;
  double f_MaxDpWBA() const override;
  double f_CapTot() const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;

  double f_BaseCapWBA(double CO2WBA, double BvhWBA) const override;
  double f_kWBA1() const override;
  double f_kWBA2() const override;
  double f_kWBA3(double Value) const override;
  double f_kWBA4() const override;
  double f_LeakBSR(double Value) const override;

  double f_DisplaceNoRecycl() const override;
  double f_Rinse() const override;
  double f_VelNaOH() const override;

  double f_DisplaceRecycl() const override;
  double f_BaseCapWBA_New(double ServTimeWBA) const override;
  double f_MaxOrgWBA() const override;
  double f_OrgEffic() const override;
  double f_ComPaction() const override;
  double f_InertDepth(double VesselDia) const override;
  double f_kDpWBA(double OpCapWBA) const override;
  double f_RecycleTime() const override;
};

}  // namespace plz::resins
