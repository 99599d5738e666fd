#pragma once
// The organic-scavenger family: brine-regenerated strong-base anion beds in chloride form, two
// classes, held in ResinSlots.Scavenger.
#include <cstdint>
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class ScavengerResinModel : public AnionResinModel {
 public:
  virtual double f_DpSBA(double VelSBA) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Swelling() const = 0;
  virtual double f_MaxDpSBA() const = 0;
  virtual double f_CapTot() const = 0;
  virtual double f_BackWash() const = 0;

  // Regeneration: volumes, brine velocity and brine level limits.
  virtual double f_Displct() const = 0;
  virtual double f_Rinse() const = 0;
  virtual double f_VelBrine() const = 0;
  virtual double f_RegLevSBA_Min() const = 0;
  virtual double f_RegLevSBA_Max() const = 0;

  // Organics capacity in g/l as KMnO4 for the brine strength MyReg in g/l (no unit factor on
  // either), and the removal efficiency in per cent.
  virtual double f_BaseCapSBA(double MyReg) const = 0;
  virtual double f_OrgEffic() const = 0;

  // Identity.
  std::string NameResin;
  std::string GradeResin;
  double PriceSBA = 0;
  std::int16_t TypeSBA = 0;

  // Result fields.
  double DpSBA = 0;
  double SwellinG = 0;
  double Displct = 0;
  double Rinse = 0;
  double RegLevSBA = 0;
  double MaxDpSBA = 0;
  double VelBrine = 0;
  double BackWash = 0;
  double RecycleTime = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
