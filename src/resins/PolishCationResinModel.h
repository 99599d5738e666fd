#pragma once
// The single cation polishers of the polishing stage: seven SAC resins and the WAC resin, held in
// ResinSlots.Polishing. They answer the operation names the polishing design asks of a mixed bed.
#include "resins/CationResinModel.h"

namespace plz::resins {

class PolishCationResinModel : public CationResinModel {
 public:
  virtual double f_DpMB(double VeloPoLish) const = 0;  // kPa per metre of bed in both unit systems
  virtual double f_Displct() const = 0;
  virtual double f_Cap_PoLish() const = 0;
  virtual double f_MaxDpMB() const = 0;
  virtual double f_Bvh_PoLish() const = 0;
  // The recommended level, a fixed figure in g/l or lb/ft3 (no unit factor).
  virtual double f_RegLevSAC_PoLish() const = 0;
  virtual double f_RegLevSAC_Min() const = 0;
  virtual double f_RegLevSAC_Max() const = 0;
  virtual double f_BackWashMB() const = 0;
  virtual double f_VelHOH() const = 0;

  // Public fields (NameResin, GradeResin, CapTot, SwellinG and Rinse are in the base).
  double PriceWAC = 0;
  double DpMB = 0;
  double Displct = 0;
  double Cap_PoLish = 0;
  double MaxDpMB = 0;
  double VelAcid = 0;
  double BackWashMB = 0;

 protected:
  using CationResinModel::CationResinModel;
};

}  // namespace plz::resins
