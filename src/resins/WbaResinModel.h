#pragma once
// The weak-base anion family: four classes, held in ResinSlots.Wba.
//
// No operation changes its arguments; the limits of the fits (carbon dioxide, specific flow,
// service time, caustic level) apply to local copies.
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class WbaResinModel : public AnionResinModel {
 public:
  // Bed and hydraulics.
  virtual double f_DpWBA(double VelWBA) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Swelling() const = 0;
  virtual double f_MaxDpWBA() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_InertDepth(double VesselDia) const = 0;
  virtual double f_kDpWBA(double OpCapWBA) const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;

  // Operating capacity and its correction factors.
  virtual double f_BaseCapWBA(double CO2WBA, double BvhWBA) const = 0;  // CO2WBA in mg/l
  virtual double f_kWBA1() const = 0;
  virtual double f_kWBA2() const = 0;
  virtual double f_kWBA3(double CLtoFMA) const = 0;
  virtual double f_kWBA4(double RegLevWBA) const = 0;
  // The capacity of the electro-plating rinse-water processes.
  virtual double f_BaseCapWBA_New(double ServTimeWBA) const = 0;

  // Organics.
  virtual double f_MaxOrgWBA() const = 0;
  virtual double f_OrgEffic() const = 0;  // a whole number of per cent

  // Regeneration.
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_ComPaction() const = 0;
  virtual double f_VelNaOH() const = 0;
  virtual double f_RecycleTime() const = 0;  // minutes

  // Identity.
  std::string NameResin;
  std::string GradeResin;
  double PriceWBA = 0;

  // Result fields.
  double DpWBA = 0;
  double SwellinG = 0;
  double DisplaceRecycl = 0;
  double DisplaceNoRecycl = 0;
  double Rinse = 0;
  double BaseCapWBA = 0;
  double kWBA1 = 0;
  double kWBA2 = 0;
  double kWBA3 = 0;
  double kWBA4 = 0;
  double MaxOrgWBA = 0;
  double MaxDpWBA = 0;
  double ComPaction = 0;
  double VelNaOH = 0;
  double CapTot = 0;
  double InertDepth = 0;
  double kDpWBA = 0;
  double BackWash = 0;
  double RecycleTime = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
