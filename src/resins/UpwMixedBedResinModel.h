#pragma once
// The mixed beds of the ultra-pure-water processes: three grades, held in ResinSlots.Polishing.
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class UpwMixedBedResinModel : public AnionResinModel {
 public:
  virtual double f_DpMB(double VeloPoLish) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_MaxDpMB() const = 0;
  virtual double f_Bvh_PoLish() const = 0;
  virtual double f_BvHmax() const = 0;
  // The silica capacity figure of the anion part for the water temperature in deg C and the feed
  // silica in microgram per litre; no unit factor.
  virtual double f_CapSBAtoSI(double TempCelsius, double SiO2) const = 0;

  // Result field and identity.
  double Bvh_PoLish = 0;
  std::string NameResin;
  std::string GradeResin;

  // Result fields.
  double DpMB = 0;
  double MaxDpMB = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
