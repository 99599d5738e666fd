#pragma once
// The boron-selective family of boron removal: one class, held in ResinSlots.Wba. It answers the
// WBA operations that the boron design and its regeneration use with boron figures, and the
// boron leakage. The WBA operations it lacks are declared and fail at the call.
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class BoronResinModel : public AnionResinModel {
 public:
  // Bed and hydraulics.
  virtual double f_DpWBA(double VelWBA) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Swelling() const = 0;
  virtual double f_MaxDpWBA() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_BackWash() const = 0;
  virtual double f_BvHmax() const = 0;

  // Boron capacity (g of boron per m3 of resin in both unit systems) and its factors; CO2WBA is
  // the feed boron in mg/l as B, and f_kWBA3 takes the end point in per cent of the feed boron.
  virtual double f_BaseCapWBA(double CO2WBA, double BvhWBA) const = 0;
  virtual double f_kWBA1() const = 0;
  virtual double f_kWBA2() const = 0;
  virtual double f_kWBA3(double Value) const = 0;
  virtual double f_kWBA4() const = 0;
  // Mean boron leakage, mg/l as B, for the feed boron in mg/l as B.
  virtual double f_LeakBSR(double Value) const = 0;

  // Regeneration.
  virtual double f_DisplaceNoRecycl() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_VelNaOH() const = 0;

  // WBA operations the family does not have.
  virtual double f_DisplaceRecycl() const = 0;
  virtual double f_BaseCapWBA_New(double ServTimeWBA) const = 0;
  virtual double f_MaxOrgWBA() const = 0;
  virtual double f_OrgEffic() const = 0;
  virtual double f_ComPaction() const = 0;
  virtual double f_InertDepth(double VesselDia) const = 0;
  virtual double f_kDpWBA(double OpCapWBA) const = 0;
  virtual double f_RecycleTime() const = 0;

  // Identity.
  std::string NameResin;
  std::string GradeResin;

  // Result fields.
  double DpWBA = 0;
  double SwellinG = 0;
  double DisplaceRecycl = 0;
  double Rinse = 0;
  double BaseCapWBA = 0;
  double kWBA1 = 0;
  double kWBA2 = 0;
  double kWBA3 = 0;
  double kWBA4 = 0;
  double LeakBSR = 0;
  double MaxDpWBA = 0;
  double VelNaOH = 0;
  double CapTot = 0;
  double BackWash = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
