#pragma once
// The WAC resin class. Creating it takes the identity and price record of one of the three WAC
// catalogue entries, chosen by the WAC regeneration system; it writes no store.
#include <cstdint>

#include "resins/WacResinModel.h"

namespace plz::resins {

class TWK4 final : public WacResinModel {
 public:
  explicit TWK4(ResinEnv env);

  const char* ClassName() const override { return "TWK4"; }

  double f_Swelling() const override;
  double f_Rinse() const override;
  double f_CapTot() const override;
  double f_InertDepth(double VesselDia) const override;

  double f_DpWAC(double VelWAC) const override;
  double f_Swelling_Max(double RegCarb) const override;
  double f_DisplaceRecycl() const override;
  double f_DisplaceNoRecycl() const override;
  double f_MaxDpWAC() const override;
  double f_ComPaction() const override;
  double f_VelAcidWAC() const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;

  double f_RegLevWAC_Min() const override;
  double f_RegLevWAC_Max() const override;

  double f_BaseCapWAC(double ThtoAlk, double TDSCation, double RegLevWAC) const override;
  double f_kWAC1(double BvhWAC) const override;
  double f_kWAC2(double& HourIonLoad) const override;
  double f_kWAC3() const override;
  double f_kWAC4(double ThtoAlk) const override;
  double f_kWAC5(double BvhReg) const override;

  double f_HardLeakAvge(double ThtoAlk) const override;
  double f_HardLeakPlateau(double ThtoAlk) const override;

 private:
  std::int16_t Process() const { return State().RunState.ProcessCode; }
  double HardLeak(double ThtoAlk, double slope, double intercept) const;
};

}  // namespace plz::resins
