#pragma once
// The regenerable mixed beds: seven classes, one per cation/anion pair of the catalogue, held in
// ResinSlots.Polishing. When the mixed bed is the working bed of the plant, the models of its
// two component resins are created with it in ResinSlots.Sac and ResinSlots.Sba.
//
// The family also answers the correction factors of the SAC and SBA families (all 1), which
// callers ask of the component models instead.
#include <string>

#include "resins/AnionResinModel.h"

namespace plz::resins {

class MixedBedResinModel : public AnionResinModel {
 public:
  // Pressure-drop gradients of the bed and of separate SAC and SBA polishing vessels, kPa per
  // metre of bed in both unit systems.
  virtual double f_DpMB(double VeloPoLish) const = 0;
  virtual double f_DpSAC(double VeloPoLish) const = 0;
  virtual double f_DpSBA(double VeloPoLish) const = 0;

  // Bed constants.
  virtual double f_SwellingSAC() const = 0;
  virtual double f_SwellingSBA() const = 0;
  virtual double f_MaxDpMB() const = 0;
  virtual double f_Bvh_PoLish() const = 0;
  virtual double f_BvHmax() const = 0;         // BV/h in both unit systems
  virtual double f_PropSACpolish() const = 0;  // per cent of the bed volume

  // Regeneration levels: the recommended levels are g/l in metric and lb/ft3 in US units.
  virtual double f_RegLevSAC_PoLish() const = 0;
  virtual double f_RegLevSBA_PoLish() const = 0;
  virtual double f_RegLevSAC_Min() const = 0;
  virtual double f_RegLevSAC_Max() const = 0;
  virtual double f_RegLevSBA_Min() const = 0;
  virtual double f_RegLevSBA_Max() const = 0;

  // Regeneration steps.
  virtual double f_BackWashMB() const = 0;
  virtual double f_BackWashSBA() const = 0;
  virtual double f_BackWashSAC() const = 0;
  virtual double f_VelHOH() const = 0;
  virtual double f_Displct() const = 0;
  virtual double f_Rinse() const = 0;

  // Capacities (the levels are not read), silica capacity (g of SiO2 per litre of resin),
  // organics and the caustic-to-silica ratio.
  virtual double f_BaseCapSAC(double RegLevSAC_PoLish) const = 0;
  virtual double f_BaseCapSBA(double RegLevSBA_PoLish) const = 0;
  virtual double f_CapSACinLeak() const = 0;  // all but MBGelOrv08
  virtual double f_CapSBAtoSI(double TempMix, double SiO2MB) const = 0;
  virtual double f_MaxOrgSBAMB() const = 0;
  virtual double f_OrgEffic(double TempMix) const = 0;
  virtual double f_MinNaOHtoSi(double TempOH) const = 0;
  virtual double f_KBvH(float BvhSACpolish) const = 0;  // all but MBGelOrv08 and MBGel10mpOrv

  // Correction factors of the component families.
  virtual double f_kSAC1(double pNa) const = 0;
  virtual double f_kSAC2(double pAlk) const = 0;
  virtual double f_kSBA1(double pCO2) const = 0;
  virtual double f_kSBA2(double pCl) const = 0;
  virtual double f_kSBA3(double pNO3) const = 0;
  virtual double f_kSBA4(double pSi) const = 0;

  // Identity.
  std::string NameCationMB;
  std::string NameAnionMB;
  std::string GradeResin;
  double PriceSACMB = 0;
  double PriceSBAMB = 0;

  // Result fields.
  double DpMB = 0;
  double SwellingSAC = 0;
  double SwellingSBA = 0;
  double BaseCapSAC = 0;
  double CapSACinLeak = 0;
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
  double KBvH = 0;
  double MaxOrgSBAMB = 0;
  double MaxDpMB = 0;
  double Bvh_PoLish = 0;
  double DpSAC = 0;
  double DpSBA = 0;
  double BackWashSBA = 0;
  double BackWashSAC = 0;
  double MinNaOHtoSi = 0;

 protected:
  using AnionResinModel::AnionResinModel;
};

}  // namespace plz::resins
