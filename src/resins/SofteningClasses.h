#pragma once
// The six SAC resin classes of softening with brine. Creating one sets its identity and price
// record; it writes no store.
#include <memory>
#include <span>
#include <string_view>

#include "resins/SofteningResinModel.h"

namespace plz::resins {

namespace soft {

// The coefficient set of the base capacity polynomial.
enum class CapacitySet { Set1, Set2, Set3 };

struct ClassData {
  const char* className;
  const char* listEntry;  // the SAC list entry that chooses the class
  const char* gradeResin;
  const char* nameResin;
  double priceSAC;
  double dpA, dpB, dpK;  // gradient k * exp(a * ln(v) + b)
  double swelling;
  double rinse;     // bed volumes
  double capTot;    // eq/m3
  double maxDp;     // kPa
  double backWash;  // m/h
  double bvhMax;    // BV/h
  CapacitySet capacitySet;
  double capacityFactor;   // multiplies the base capacity
  double lowLevelFactor;   // multiplies it instead at levels up to 150 g/l; 0 for none
  bool quadraticEndPoint;  // the end-point factor is a quadratic in the end-point hardness
  double leakA, leakB;     // hardness leakage exp(a * ln(t) - b)
  double levelR, levelS;   // level factor exp(s - r * ln(L))
};

}  // namespace soft

// The common implementation of the softening classes.
class SofteningModel : public SofteningResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_Swelling() const override;
  double f_Rinse() const override;
  double f_CapTot() const override;
  double f_InertDepth(double VesselDia) const override;

  double f_DpSAC(double VelSAC) const override;
  double f_DisplaceNoRecycl() const override;
  double f_MaxDpSAC() const override;
  double f_ComPaction() const override;
  double f_VelBrine() const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;

  double f_RegLevSAC_Min() const override;
  double f_RegLevSAC_Max() const override;

  double f_BaseCapSAC(double regLevSAC) const override;
  double f_kSAC1(double& pNa) const override;
  double f_kSAC2(double TDS) const override;
  double f_kSAC3(double HSACest) const override;
  double f_kSAC4(double EndHard) const override;
  double f_kSAC5(double& TemperaTure) const override;
  double f_kSAC6(double Veloce) const override;

  double f_LeakTH(double TDS) const override;
  double f_K1(double regLevSAC) const override;

  const soft::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity and PriceSAC.
  SofteningModel(ResinEnv env, const soft::ClassData& data);

 private:
  const soft::ClassData& data_;
};

#define PLZ_SOFTENING_CLASS(Name)            \
  class Name final : public SofteningModel { \
   public:                                   \
    explicit Name(ResinEnv env);             \
  };

PLZ_SOFTENING_CLASS(OrvK1soft)
PLZ_SOFTENING_CLASS(OrvK2soft)
PLZ_SOFTENING_CLASS(OrvKMsoft)
PLZ_SOFTENING_CLASS(TKG1Soft)
PLZ_SOFTENING_CLASS(TKG2soft)
PLZ_SOFTENING_CLASS(PelK660soft)

#undef PLZ_SOFTENING_CLASS

// The class names in catalogue order.
std::span<const std::string_view> SofteningClassNames();

// The class that the SAC list entry chooses ("Orvane K1" -> "OrvK1soft"); empty for any other entry.
std::string_view SofteningClassForEntry(std::string_view listEntry);

// Creates the softening class of that name; nullptr for a name that is no softening class.
std::unique_ptr<SofteningResinModel> CreateSofteningModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
