#pragma once
// The nitrate-selective anion family of nitrate removal: one class, held in ResinSlots.Sba in
// place of an SBA model. It answers the SBA operations of nitrate removal and the nitrate
// capacity and leakage; it has no silica, efficiency-bound or demineralisation capacity.
#include <cstdint>
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class NitrateResinModel : public AnionResinModel {
 public:
  // Bed and hydraulics.
  virtual double f_DpSBA(double VelSBA) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Swelling() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_MaxDpSBA() const = 0;
  virtual double f_ComPaction() const = 0;
  virtual double f_InertDepth(double VesselDia) const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;

  // Regeneration volumes, velocity and brine level limits.
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_VelNaOH() const = 0;
  virtual double f_RegLevSBA_Min() const = 0;
  virtual double f_RegLevSBA_Max() const = 0;

  // Nitrate leakage (mg/l as NO3), capacity and its correction factors. The nitrate design passes
  // the brine level as pCO2 and the brine temperature as TempOH.
  virtual double f_LeakNO3(double regLevSBA, double TempOH) const = 0;
  virtual double f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const = 0;
  virtual double f_kSBA1(double pCO2) const = 0;
  virtual double f_kSBA6(double EndLeakSBA, double leakSBA) const = 0;
  virtual double f_kSBA7(double TempOH, double regLevSBA) const = 0;

  // Organics.
  virtual double f_MaxOrgSBA() const = 0;
  virtual double f_OrgSBAbrine() const = 0;
  virtual double f_OrgEffic() const = 0;  // a whole number of per cent

  // Identity.
  std::string NameResin;
  std::string GradeResin;
  std::int16_t TypeSBA = 0;
  double PriceSBA = 0;

  // Result fields; in nitrate removal LeakSBA holds the nitrate leakage and BaseCapSBA the
  // nitrate capacity.
  double CapTot = 0;
  double DpSBA = 0;
  double SwellinG = 0;
  double DisplaceRecycl = 0;
  double DisplaceNoRecycl = 0;
  double Rinse = 0;
  double BaseCapSBA = 0;
  double RegLevSBA = 0;
  double kSBA1 = 0;
  double kSBA6 = 0;
  double kSBA7 = 0;
  double LeakSBA = 0;
  double MaxOrgSBA = 0;
  double OrgSBAbrine = 0;
  float OrgEffic = 0;
  double MaxDpSBA = 0;
  double ComPaction = 0;
  double VelNaOH = 0;
  double InertDepth = 0;
  double BackWash = 0;
  double RecycleTime = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
