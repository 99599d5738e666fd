#pragma once
// The strong-base anion family of demineralisation, dealkalisation and nitrate removal: 21 classes,
// held in ResinSlots.Sba (also the anion half of a working mixed bed and the SBA of the condensate
// polisher).
//
// The co-flow classes take the silica share pSi as a trailing argument of f_BaseCapSBA,
// f_RegLevSBA, f_EfficMax and f_EfficMin; the counter-flow classes accept it and ignore it. The
// overloads without pSi are the calls of the counter-flow classes: a co-flow class refuses them.
#include <cstdint>
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class SbaResinModel : public AnionResinModel {
 public:
  // Pressure drop, bed and hydraulics.
  virtual double f_DpSBA(double VelSBA) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_MaxDpSBA() const = 0;
  virtual double f_Swelling() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_ComPaction() const = 0;  // all but two co-flow classes
  virtual double f_InertDepth(double VesselDia) const = 0;
  virtual double f_BvHmax() const = 0;

  // Base operating capacity.
  virtual double f_BaseCapSBA(double regLevSBA, double& pSi) const = 0;
  virtual double f_BaseCapSBA(double regLevSBA) const = 0;

  // Capacity correction factors 1 to 4. f_kSBA2 takes the level only in the type-2 classes.
  virtual double f_kSBA1(double& pCO2) const = 0;
  virtual double f_kSBA2(double pCl) const = 0;
  virtual double f_kSBA2(double pCl, double regLevSBA) const = 0;
  virtual double f_kSBA3(double pNO3) const = 0;
  virtual double f_kSBA4(double& pSi) const = 0;

  // Capacity correction factors 5 to 8: the bed depth estimate in the length unit, the end-point
  // and average silica in mg/l, the regenerant temperature in deg C with the regeneration level,
  // and the specific flow.
  virtual double f_kSBA5(double HSBAest) const = 0;
  virtual double f_kSBA6(double EndLeakSBA, double leakSBA) const = 0;
  virtual double f_kSBA7(double TempOH, double regLevSBA) const = 0;
  virtual double f_kSBA8(double BvhSBA) const = 0;

  // Silica leakage, mg/l as SiO2 in both unit systems.
  virtual double f_LeakSBA(double regLevSBA, double& pSi, double HSBAest) const = 0;

  // Regeneration volumes and velocity, level limits and organics.
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_VelNaOH() const = 0;
  virtual double f_RecycleTime() const = 0;
  virtual double f_RegLevSBA_Min() const = 0;
  virtual double f_RegLevSBA_Max() const = 0;
  virtual double f_MaxOrgSBA() const = 0;
  virtual double f_OrgSBAbrine() const = 0;
  virtual double f_OrgEffic() const = 0;  // a whole number of per cent

  // Regeneration-efficiency bounds and the level for an efficiency.
  virtual double f_EfficMax(double& pSi) const = 0;
  virtual double f_EfficMax() const = 0;
  virtual double f_EfficMin(double& pSi) const = 0;
  virtual double f_EfficMin() const = 0;
  virtual double f_RegLevSBA(double EffiSBA, double& pSi) const = 0;
  virtual double f_RegLevSBA(double EffiSBA) const = 0;

  // Caustic-to-silica ratio and the silica capacity of the condensate-polisher SBA (five classes).
  virtual double f_MinNaOHtoSi(double TempOH) const = 0;
  virtual double f_CapSBAtoSI(double TempMix, double SiO2MB) const = 0;

  // Dealkalisation in chloride form (three type-2 classes) and nitrate removal (six classes).
  virtual double f_BaseCapSBA_DeALK(double regLevSBA, double Cl) const = 0;
  virtual double f_BaseCapSBA_DeALK_With_OH(double regLevSBA, double Cl) const = 0;
  virtual double f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const = 0;
  virtual double f_BaseCapSBA_NO3(double regLevSBA) const = 0;  // OrvN7RFR only
  virtual double f_LeakNO3(double regLevSBA, double TempOH) const = 0;

  // Fields that only some classes declare: OrgEffic (all but OrvNMCFR, Pel620NCFR and OrvNMRFR)
  // and CapSBAtoSI (OrvNMCFR and Pel620NCFR). Reaching one a class lacks raises CalcError.
  virtual float& OrgEffic() = 0;
  virtual double& CapSBAtoSI() = 0;
  virtual bool DeclaresCapSBAtoSI() const { return true; }

  // Identity.
  std::string NameResin;
  std::string GradeResin;
  std::int16_t TypeSBA = 0;
  double PriceSBA = 0;

  // Result fields.
  double CapTot = 0;
  double DpSBA = 0;
  double SwellinG = 0;
  double DisplaceRecycl = 0;
  double DisplaceNoRecycl = 0;
  double Rinse = 0;
  double BaseCapSBA = 0;
  double RegLevSBA = 0;
  double kSBA1 = 0;
  double kSBA2 = 0;
  double kSBA3 = 0;
  double kSBA4 = 0;
  double kSBA5 = 0;
  double kSBA6 = 0;
  double kSBA7 = 0;
  double kSBA8 = 0;
  double LeakSBA = 0;
  double EfficMax = 0;
  double EfficMin = 0;
  double MaxOrgSBA = 0;
  double OrgSBAbrine = 0;
  double MaxDpSBA = 0;
  double ComPaction = 0;
  double VelNaOH = 0;
  double MinNaOHtoSi = 0;
  double InertDepth = 0;
  double BackWash = 0;
  double RecycleTime = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
