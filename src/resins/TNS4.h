#pragma once
// The nitrate-selective class, regenerated with brine. Co-flow regeneration (anion system 5)
// selects its co-flow laws. Creating it sets its identity and price record; it writes no store.
#include "core/Codes.h"
#include "resins/NitrateResinModel.h"

namespace plz::resins {

class TNS4 final : public NitrateResinModel {
 public:
  explicit TNS4(ResinEnv env);

  const char* ClassName() const override { return "TNS4"; }

  double f_DpSBA(double VelSBA) const override;
  double f_Swelling() const override;
  double f_CapTot() const override;
  double f_MaxDpSBA() const override;
  double f_ComPaction() const override;
  double f_InertDepth(double VesselDia) const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;

  double f_DisplaceRecycl() const override;
  double f_DisplaceNoRecycl() const override;
  double f_Rinse() const override;
  double f_VelNaOH() const override;
  double f_RegLevSBA_Min() const override;
  double f_RegLevSBA_Max() const override;

  double f_LeakNO3(double regLevSBA, double TempOH) const override;
  double f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const override;
  double f_kSBA1(double pCO2) const override;
  double f_kSBA6(double EndLeakSBA, double leakSBA) const override;
  double f_kSBA7(double TempOH, double regLevSBA) const override;

  double f_MaxOrgSBA() const override;
  double f_OrgSBAbrine() const override;
  double f_OrgEffic() const override;

  // The price record of the resin, in either delivered form.
  static constexpr double kPriceRecord = 339;

 private:
  bool CoFlow() const { return State().PlantConfig.AnionRegenSys == core::regen::CoFlow; }
  // The brine level in g/l.
  double Level(double regLevSBA) const;
};

}  // namespace plz::resins
