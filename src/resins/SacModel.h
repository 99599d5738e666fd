#pragma once
// The common implementation of the SAC classes: every class is this model with its own
// description (catalogue identity, which fits it evaluates, its bounds and constants).
#include <cstdint>

#include "resins/SacFits.h"
#include "resins/SacResinModel.h"

namespace plz::resins {

namespace sac {

enum class Regeneration { CoFlow, CounterFlow };

// Which delivered-form flag chooses between the hydrogen-form and the sodium-form price record.
enum class PriceRule {
  CationForm,              // PlantConfig.CationHForm
  PolishFormInCondensate,  // PlantConfig.PolishHForm in process 6, else CationHForm
  OneRecord,               // the same record in both forms
};

inline constexpr std::int16_t kNoRecord = -1;  // a form-offer record the class leaves alone

struct Identity {
  const char* className;
  const char* gradeResin;
  const char* nameResin;
  double priceH;
  double priceNa;
  PriceRule price;
  std::int16_t sodiumOffered;        // StoWarn 69
  std::int16_t polishSodiumOffered;  // StoWarn 71, or kNoRecord
};

// Process shortcut of the base capacity.
enum class Shortcut {
  Fits,        // the process takes the fits
  Constant,    // value * UnitSystem.Capacity
  ConstantF,   // value * UnitSystem.Capacity * F
  Condensate,  // the condensate formula P6(value)
};
struct CapShortcut {
  Shortcut kind = Shortcut::Fits;
  double value = 0;
};

enum class CapFits {
  CoFlowHcl,   // G * CF-H
  CoFlowS12,   // CF-S1 / CF-S2
  CoFlowS34,   // CF-S3 / CF-S4
  CounterH12,  // RF-H1 / RF-H2, switching at 165 g/l
  CounterH3,   // RF-H3
  CounterS12,  // RF-S1 / RF-S2
  CounterS3,   // RF-S3
  Alkalinity,  // interpolation between RF-A0, RF-A50 and RF-A100
};

struct AcidCapacity {
  double bound;  // level bound B in g/l, 0 for none
  CapShortcut process6;
  CapShortcut process12;
  CapFits fits;
  double F;
  bool levelFactorK;
};

// Rule numbers of the correction factors (0: the factor is 1).
struct FactorRules {
  int kSAC1Hcl, kSAC1Sulfuric;
  double kSAC1SulfuricCap;  // g/l, 0 for none (fits IV and V)
  int kSAC2Hcl, kSAC2Sulfuric;
  int kSAC3;
  int kSAC6Hcl, kSAC6Sulfuric;
};

struct Effic {
  bool cubicHcl;                                    // co-flow: cubics in pNa with hydrochloric acid
  double cubicFactor;                               // multiplies the cubics
  double cubicDivisor;                              // divides the cubics
  double maxHcl, minHcl, maxSulfuric, minSulfuric;  // constants
};

struct LevelLimits {
  // f_RegLevSAC_Min figures: acid 0; acid 0 in process 12/13; acid 1; acid 2;
  // acid 1 in process 12/13; acid 2 in process 12/13.
  double min0, min0Plating, min1, min2, min1Plating, min2Plating;
  double maxHcl, maxSulfuric;
};

struct RegenLevelFit {
  bool fixedInCondensate;
  const fits::LevelSet* hcl;  // set 4: its lower segment, split at 3.29
  const fits::LevelSet* sulfuric;
  double factor;
};

struct LeakChoice {
  const fits::LeakSet* set;
  double p0Factor;
  double sumFactor;
};

struct CoFlowLeak {
  bool boundBySlotMax;         // working level bounded by f_RegLevSAC_Max of the SAC slot
  double capHcl, capSulfuric;  // g/l, else
  bool splitHcl, splitSulfuric;
  LeakChoice hclLow, hclHigh, sulfuricLow, sulfuricHigh;
};

struct CounterFlowLeak {
  const fits::CounterLeakFit* hcl;
  const fits::CounterLeakFit* sulfuric;
};

enum class DpSet { P1, P2, P3, P4, P2ForFirstPolisher };

enum class AcidVelocityRule { V0, V1, V2 };

struct Hydraulics {
  DpSet dpSet;
  double dpFactor;
  double swelling;
  double displaceRecycl, displaceNoRecycl, rinse;   // bed volumes
  double backWash;                                  // m/h
  double maxDpProcess6, maxDpProcess7, maxDpOther;  // kPa
  AcidVelocityRule acidVelocity;
  std::int16_t acidVelocitySystems[2];
  double compactionFactor;  // 0 when the class has no f_ComPaction
  bool inertInCondensate;   // the inert sets include the in-situ condensate systems 21 and 22
};

struct ClassData {
  Identity id;
  Regeneration regeneration;
  NaLeakUnit leakUnit;
  double capTot;
  double capSACinLeak;  // 0 when the class has no f_CapSACinLeak
  bool hasKBvH;
  AcidCapacity capHcl, capSulfuric;
  FactorRules factors;
  LevelLimits limits;
  Effic effic;
  RegenLevelFit regenLevel;
  CoFlowLeak coLeak;
  CounterFlowLeak counterLeak;
  Hydraulics hydraulics;
};

}  // namespace sac

class SacModel : public SacResinModel {
 public:
  const char* ClassName() const override { return data_.id.className; }
  NaLeakUnit LeakUnit() const override { return data_.leakUnit; }

  double f_Swelling() const override;
  double f_Rinse() const override;
  double f_CapTot() const override;
  double f_InertDepth(double VesselDia) const override;

  double f_DpSAC(double VelSAC) const override;
  double f_DisplaceRecycl() const override;
  double f_DisplaceNoRecycl() const override;
  double f_MaxDpSAC() const override;
  double f_VelAcidSAC() const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;
  double f_ComPaction() const override;

  double f_RegLevSAC_Min() const override;
  double f_RegLevSAC_Max() const override;
  double f_RegLevSAC(double EffiSAC, double pNa) const override;
  double f_EfficMax(double pNa) const override;
  double f_EfficMin(double pNa) const override;

  double f_BaseCapSAC(double regLevSAC, double pNa, double pAlk) const override;
  double f_CapSACinLeak() const override;
  double f_KBvH(float BvhSACpolish) const override;

  double f_kSAC1(double pNa, double regLevSAC) const override;
  double f_kSAC2(double pAlk, double pNa, double regLevSAC) const override;
  double f_kSAC3(double HSACest) const override;
  double f_kSAC4(double EndCond) const override;
  double f_kSAC5(double pNa) const override;
  double f_kSAC6(double TimeAcid) const override;
  double f_kSAC7(double BvhSAC) const override;
  double f_kSAC8(double pMg) const override;

  double f_NaLeak(double regLevSAC, double pNa, double pAlk) const override;
  double f_NaLeakvsHSAC(double HSACest) const override;
  double f_K1(std::int16_t WaterForCatComp, double SaltSAC, double pNa) const override;

  const sac::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity, writes the form-offer records and sets PriceSAC.
  SacModel(ResinEnv env, const sac::ClassData& data);

 private:
  bool Hcl() const;
  bool CoFlow() const { return data_.regeneration == sac::Regeneration::CoFlow; }
  double CondensateCapacity(double m) const;

  const sac::ClassData& data_;
};

}  // namespace plz::resins
