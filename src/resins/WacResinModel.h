#pragma once
// The weak-acid cation family: one class that stands for the three WAC catalogue entries, held in
// ResinSlots.Wac.
#include "resins/CationResinModel.h"

namespace plz::resins {

class WacResinModel : public CationResinModel {
 public:
  // Bed and hydraulics.
  virtual double f_DpWAC(double VelWAC) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Swelling_Max(double RegCarb) const = 0;
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_MaxDpWAC() const = 0;
  virtual double f_ComPaction() const = 0;
  virtual double f_VelAcidWAC() const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;

  // Regeneration level bounds.
  virtual double f_RegLevWAC_Min() const = 0;
  virtual double f_RegLevWAC_Max() const = 0;

  // Capacity and its correction factors. f_kWAC2 bounds its argument in place.
  virtual double f_BaseCapWAC(double ThtoAlk, double TDSCation, double RegLevWAC) const = 0;
  virtual double f_kWAC1(double BvhWAC) const = 0;
  virtual double f_kWAC2(double& HourIonLoad) const = 0;
  virtual double f_kWAC3() const = 0;
  virtual double f_kWAC4(double ThtoAlk) const = 0;
  virtual double f_kWAC5(double BvhReg) const = 0;

  // Hardness leakage: meq/l in metric units, mg/l as CaCO3 in US units.
  virtual double f_HardLeakAvge(double ThtoAlk) const = 0;
  virtual double f_HardLeakPlateau(double ThtoAlk) const = 0;

  // Public fields (NameResin, GradeResin, CapTot, SwellinG and Rinse are in the base).
  double PriceWAC = 0;
  double DpWAC = 0;
  double DisplaceRecycl = 0;
  double DisplaceNoRecycl = 0;
  double BaseCapWAC = 0;
  double kWAC1 = 0;
  double kWAC2 = 0;
  double kWAC3 = 0;
  double kWAC4 = 0;
  double kWAC5 = 0;
  double MaxDpWAC = 0;
  double ComPaction = 0;
  double VelAcidWAC = 0;
  double InertDepth = 0;
  double BackWash = 0;

 protected:
  using CationResinModel::CationResinModel;
};

}  // namespace plz::resins
