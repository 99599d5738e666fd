#pragma once
// The ready-to-use mixed beds: delivered fully regenerated and replaced, not regenerated on site;
// two classes, held in ResinSlots.Polishing. Every figure is a constant of the class or a short
// formula; the capacities ignore the level passed to them.
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class ReadyMixedBedResinModel : public AnionResinModel {
 public:
  virtual double f_DpMB(double VeloPoLish) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_SwellingSAC() const = 0;
  virtual double f_SwellingSBA() const = 0;
  virtual double f_MaxDpMB() const = 0;
  virtual double f_Bvh_PoLish() const = 0;
  virtual double f_BvHmax() const = 0;
  virtual double f_PropSACpolish() const = 0;  // per cent of the bed volume

  virtual double f_BaseCapSBA(double RegLevSBA_PoLish) const = 0;
  virtual double f_BaseCapSAC(double RegLevSAC_PoLish) const = 0;
  // A constant silica figure in the regeneration-level unit; the arguments are not read.
  virtual double f_CapSBAtoSI(double TempMix, double SiO2MB) const = 0;
  virtual double f_MaxOrgSBAMB() const = 0;
  virtual double f_OrgEffic(double TempMix) const = 0;  // per cent

  // Identity.
  std::string NameResin;
  std::string GradeResin;
  double PriceMB = 0;

  // Result fields.
  double DpMB = 0;
  double SwellingSAC = 0;
  double SwellingSBA = 0;
  double BaseCapSAC = 0;
  double RegLevSAC_PoLish = 0;
  double kSAC1 = 0;
  double kSAC2 = 0;
  double kSAC5 = 0;
  double CapSBAtoSI = 0;
  double BaseCapSBA = 0;
  double RegLevSBA_PoLish = 0;
  double kSBA1 = 0;
  double kSBA2 = 0;
  double kSBA3 = 0;
  double kSBA4 = 0;
  double kSBA5 = 0;
  double MaxOrgSBAMB = 0;
  double MaxDpMB = 0;
  double Bvh_PoLish = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
