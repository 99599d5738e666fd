#pragma once
// The strong-acid cation family of demineralisation: 7 classes for co-flow and 7 for counter-flow
// regeneration, held in ResinSlots.Sac (also the cation half of a mixed bed).
#include <cstdint>

#include "resins/CationResinModel.h"

namespace plz::resins {

// Unit of the result of f_NaLeak.
enum class NaLeakUnit {
  PercentOfStrongAnions,  // co-flow classes
  MicrogramsPerLitreNa,   // counter-flow classes (also PelK660RFR under co-flow regeneration)
};

class SacResinModel : public CationResinModel {
 public:
  // The unit in which this class answers f_NaLeak; callers convert with it.
  virtual NaLeakUnit LeakUnit() const = 0;

  // Bed, hydraulic and regeneration-step constants.
  virtual double f_DpSAC(double VelSAC) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_MaxDpSAC() const = 0;
  virtual double f_VelAcidSAC() const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;
  virtual double f_ComPaction() const = 0;  // ten classes

  // Regeneration levels and efficiency bounds.
  virtual double f_RegLevSAC_Min() const = 0;
  virtual double f_RegLevSAC_Max() const = 0;
  virtual double f_RegLevSAC(double EffiSAC, double pNa) const = 0;
  virtual double f_EfficMax(double pNa) const = 0;
  virtual double f_EfficMin(double pNa) const = 0;

  // Capacities.
  virtual double f_BaseCapSAC(double regLevSAC, double pNa, double pAlk) const = 0;
  virtual double f_CapSACinLeak() const = 0;            // seven classes
  virtual double f_KBvH(float BvhSACpolish) const = 0;  // seven classes

  // Capacity correction factors.
  virtual double f_kSAC1(double pNa, double regLevSAC) const = 0;
  virtual double f_kSAC2(double pAlk, double pNa, double regLevSAC) const = 0;
  virtual double f_kSAC3(double HSACest) const = 0;
  virtual double f_kSAC4(double EndCond) const = 0;
  virtual double f_kSAC5(double pNa) const = 0;
  virtual double f_kSAC6(double TimeAcid) const = 0;
  virtual double f_kSAC7(double BvhSAC) const = 0;
  virtual double f_kSAC8(double pMg) const = 0;

  // Sodium leakage.
  virtual double f_NaLeak(double regLevSAC, double pNa, double pAlk) const = 0;
  virtual double f_NaLeakvsHSAC(double HSACest) const = 0;
  virtual double f_K1(std::int16_t WaterForCatComp, double SaltSAC, double pNa) const = 0;

  // Public fields (NameResin, GradeResin, CapTot, SwellinG and Rinse are in the base).
  double PriceSAC = 0;
  double DpSAC = 0;
  double DisplaceRecycl = 0;
  double DisplaceNoRecycl = 0;
  double BaseCapSAC = 0;
  double RegLevSAC = 0;
  double kSAC1 = 0;
  double kSAC2 = 0;
  double kSAC3 = 0;
  double kSAC5 = 0;
  double kSAC4 = 0;
  double kSAC6 = 0;
  double kSAC7 = 0;
  double kSAC8 = 0;
  double EfficMax = 0;
  double EfficMin = 0;
  double MaxDpSAC = 0;
  double NaLeak = 0;
  double NaLeakvsHSAC = 0;
  double ComPaction = 0;
  double VelAcidSAC = 0;
  double InertDepth = 0;
  double BackWash = 0;
  double k1 = 0;
  double CapSACinLeak = 0;

 protected:
  using CationResinModel::CationResinModel;
};

}  // namespace plz::resins
