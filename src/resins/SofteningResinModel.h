#pragma once
// The strong-acid cation family of softening with brine (processes 2 and 5): six classes, one per
// catalogue resin for every regeneration direction, held in ResinSlots.Sac.
#include "resins/CationResinModel.h"

namespace plz::resins {

class SofteningResinModel : public CationResinModel {
 public:
  // Bed and hydraulics.
  virtual double f_DpSAC(double VelSAC) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_MaxDpSAC() const = 0;
  virtual double f_ComPaction() const = 0;
  virtual double f_VelBrine() const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;

  // NaCl regeneration level bounds.
  virtual double f_RegLevSAC_Min() const = 0;
  virtual double f_RegLevSAC_Max() const = 0;

  // Capacity and its correction factors. f_kSAC1 and f_kSAC5 bound their argument in place.
  virtual double f_BaseCapSAC(double regLevSAC) const = 0;
  virtual double f_kSAC1(double& pNa) const = 0;
  virtual double f_kSAC2(double TDS) const = 0;
  virtual double f_kSAC3(double HSACest) const = 0;
  virtual double f_kSAC4(double EndHard) const = 0;
  virtual double f_kSAC5(double& TemperaTure) const = 0;
  virtual double f_kSAC6(double Veloce) const = 0;

  // Hardness leakage: meq/l in metric units, mg/l as CaCO3 in US units; f_K1 is its level factor.
  virtual double f_LeakTH(double TDS) const = 0;
  virtual double f_K1(double regLevSAC) const = 0;

  // Public fields (NameResin, GradeResin, CapTot, SwellinG and Rinse are in the base).
  double PriceSAC = 0;
  double DpSAC = 0;
  double DisplaceNoRecycl = 0;
  double BaseCapSAC = 0;
  double RegLevSAC = 0;
  double kSAC1 = 0;
  double kSAC2 = 0;
  double kSAC3 = 0;
  double kSAC5 = 0;
  double kSAC4 = 0;
  double kSAC6 = 0;
  double MaxDpSAC = 0;
  double LeakTH = 0;
  double ComPaction = 0;
  double VelBrine = 0;
  double InertDepth = 0;
  double BackWash = 0;
  double k1 = 0;

 protected:
  using CationResinModel::CationResinModel;
};

}  // namespace plz::resins
