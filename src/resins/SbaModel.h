#pragma once
// The common implementation of the SBA classes: every class is this model with its own
// description (catalogue identity, which fits it evaluates, its bounds and constants).
#include <cstdint>

#include "resins/SbaFits.h"
#include "resins/SbaResinModel.h"

namespace plz::resins {

namespace sba {

enum class Regeneration { CoFlow, CounterFlow };

// Which delivered-form flags choose between the chloride-form and the hydroxide-form price record.
enum class PriceRule {
  OneRecord,             // the chloride record in every case
  AnionFormOrPolishIn6,  // process 6: PlantConfig.PolishOhForm, else PlantConfig.AnionOhForm
  EitherForm,            // PlantConfig.AnionOhForm or PlantConfig.PolishOhForm
  AnionForm,             // PlantConfig.AnionOhForm only
  Condensate,            // process 6: PolishOhForm between the condensate records, else AnionOhForm
  NitrateProcess,        // the chloride record in process 8, else the hydroxide record
};

inline constexpr std::int16_t kNoRecord = -1;  // a form-offer record the class leaves alone

struct Identity {
  const char* className;
  const char* gradeResin;
  const char* nameResin;
  std::int16_t altProcess;  // in this process the class names itself altName (0: never)
  const char* altName;
  std::int16_t typeSBA;
  PriceRule price;
  double chloride, hydroxide;           // price records
  double condChloride, condHydroxide;   // price records of the Condensate rule in process 6
  std::int16_t hydroxideOffered;        // StoWarn 70, or kNoRecord
  std::int16_t polishHydroxideOffered;  // StoWarn 72, or kNoRecord
};

// ---- hydraulics

enum class Compaction { None, FormA, FormB, One };

struct Hydraulics {
  double dpA, dpC;                    // gradient exp(a ln v + c)
  double dpA6, dpC6;                  // in process 6 (0, 0: the same)
  double maxDp6, maxDp7, maxDpOther;  // kPa
  double swelling8, swellingOther;
  double capTot;    // eq/m3
  double backWash;  // m/h
  Compaction compaction;
  double compactionK;
  bool inertCondensateCodes;
  double bvhMax7;  // BV/h in process 7 (60 elsewhere)
};

// ---- base operating capacity

enum class CapForm {
  CoFlowSets,   // low set up to 150 g/l, high set above, at a level held at highCap
  LevelPoly,    // a polynomial in the level up to the breakpoint
  CausticPoly,  // a polynomial in the level chosen by the caustic temperature
};

enum class Beyond { Hold, Xa, Xb, Xc, Xd, Xe };  // above the breakpoint: the value there, or times a factor
enum class TempFactor { None, Ft, Fk };

// Processes that take a fixed capacity.
struct ProcessRule {
  double capacity;  // eq/m3, 0 for none
  bool p6, p12and13;
};

struct Capacity {
  CapForm form;
  ProcessRule rule;
  bool ruleBeforeLimit;  // the process rule comes before the silica limit
  double silicaLimit;    // 0 for none
  const fits::Bivariate* low;
  const fits::Bivariate* high;
  double highCap;          // the level at which the high set is held
  bool highLevelAsSingle;  // the held level kept as a 32-bit float
  const fits::Poly* poly;  // LevelPoly; or the 15 set of CausticPoly
  double breakpoint;       // g/l
  Beyond beyond;
  TempFactor temp;
  double k;
};

// ---- correction factors (nullptr: the factor is 1)

enum class ChlorideRule { Poly, PolyTimesLevel, Piecewise };

// Silica end-point margin x: a + b ln x, or a + b x, at most cap (0: no cap). In nitrate removal a
// class with a process-8 step returns coFlow8 under co-flow regeneration (system 5), else other8.
struct Margin {
  bool logarithm;
  double a, b, cap;
  double coFlow8, other8;  // 0, 0: no process-8 step
};

enum class RegenerantRule {
  One,                  // 1 in every process
  NitrateLevel,         // process 8: in the temperature and the log of the level, at most 1.05; else 1
  NitrateLinear,        // process 8: a + b T; else 1
  LogTemperature,       // a + b ln T
  Quadratic,            // the quadratic in T
  LevelAndTemperature,  // the two-variable fit, the level held at 120 g/l
};

struct Regenerant {
  RegenerantRule rule;
  double a, b;
};

struct Factors {
  const fits::Poly* k1;
  bool k1Process8;
  const fits::Poly* k2;
  ChlorideRule k2Rule;
  const fits::Poly* k3;
  const fits::Poly* k4;
  double k4Limit;        // 0 for none
  const fits::Poly* k5;  // in the bed depth in mm, kept within 0.75 and 1
  Margin k6;
  Regenerant k7;
};

// ---- silica leakage

enum class LeakForm { CounterFlow, Type2CounterFlow, CoFlow, Type2CoFlow };

struct Leak {
  LeakForm form;
  // Co-flow sets by caustic temperature code 15, 35, other (type 2: by the regenerant temperature).
  const fits::Bivariate* cold;
  const fits::Bivariate* warm;
  const fits::Bivariate* hot;
};

// ---- regeneration volumes, velocity, limits and organics

enum class VelocityRule { Constant, Fit };

struct Velocity {
  VelocityRule rule;
  std::int16_t sys1, sys2;  // the systems that take the fit
  bool setA;                // set A with 1.1, else set B with 1.2
  double other;             // m/h for the constant and the other systems
};

// Level limits in g/l; 0 in a process column stands for "the other processes".
struct Levels {
  double min12and13, min8, min4, minOther;
  double max8, max4, maxOther;
};

struct Regen {
  double displaceRecycl, displaceNoRecycl;  // bed volumes
  double rinse, rinse6, rinseSys7;          // bed volumes; 0 where the case does not apply
  Velocity velocity;
  double recycleTime;  // minutes
  double maxOrg, orgBrine;
  std::int16_t orgEffic;
  Levels levels;
  const Levels* levelsSys7;  // used with anion regeneration system 7 (nullptr: none)
};

// ---- efficiency bounds and regeneration level

// One bound: per caustic temperature 15, 35 and other, the cubic divided by value, or value alone.
struct Bound {
  const fits::Poly* cubic[3];
  double value[3];
};

struct Effic {
  bool readsSilica;  // clamps pSi to 80 in both bounds
  Bound max, min;
};

enum class LevelForm { CoFlowSets, LogCoFlow, Constant80, CausticPoly, FixedOr, LogCounter };

struct RegenLevel {
  LevelForm form;
  const fits::Bivariate* set;  // CoFlowSets
  double divisor[3];           // CoFlowSets by caustic temperature 15, 35, other
  const fits::Poly* poly[3];   // CausticPoly by caustic temperature; FixedOr: poly[0]
  bool fixedInCondensate;      // process 6 gives the fixed level
  bool continuation;           // straight lines above the breakpoints
};

// ---- caustic-to-silica ratio

inline constexpr double kCoFlowFactor = -1;  // 1.5 with co-current regeneration (system 5), else 1

struct Caustic {
  const fits::Poly* cubic;
  double first, second;  // factors in that order; kCoFlowFactor for the system rule
};

// ---- optional operations

enum class NitrateCapacity { None, Ratios, Level };
enum class NitrateLeak { None, CoFlow, Constant3 };

struct Optional {
  bool capSBAtoSI;        // f_CapSBAtoSI
  bool fieldCapSBAtoSI;   // declares the CapSBAtoSI field
  bool fieldOrgEffic;     // declares the OrgEffic field
  bool dealkalisation;    // f_BaseCapSBA_DeALK and f_BaseCapSBA_DeALK_With_OH
  bool chlorideArgument;  // the dealkalisation capacities read their chloride argument
  NitrateCapacity nitrate;
  double k0, k1, k2, k3;  // nitrate capacity from the ratios
  NitrateLeak nitrateLeak;
};

struct ClassData {
  Identity id;
  Regeneration regeneration;
  Hydraulics hydraulics;
  Capacity capacity;
  Factors factors;
  Leak leak;
  Regen regen;
  Effic effic;
  RegenLevel level;
  Caustic caustic;
  Optional optional;
};

}  // namespace sba

class SbaModel : public SbaResinModel {
 public:
  const char* ClassName() const override { return data_.id.className; }

  double f_DpSBA(double VelSBA) const override;
  double f_MaxDpSBA() const override;
  double f_Swelling() const override;
  double f_CapTot() const override;
  double f_BackWash() const override;
  double f_ComPaction() const override;
  double f_InertDepth(double VesselDia) const override;
  double f_BvHmax() const override;

  double f_BaseCapSBA(double regLevSBA, double& pSi) const override;
  double f_BaseCapSBA(double regLevSBA) const override;

  double f_kSBA1(double& pCO2) const override;
  double f_kSBA2(double pCl) const override;
  double f_kSBA2(double pCl, double regLevSBA) const override;
  double f_kSBA3(double pNO3) const override;
  double f_kSBA4(double& pSi) const override;
  double f_kSBA5(double HSBAest) const override;
  double f_kSBA6(double EndLeakSBA, double leakSBA) const override;
  double f_kSBA7(double TempOH, double regLevSBA) const override;
  double f_kSBA8(double BvhSBA) const override;

  double f_LeakSBA(double regLevSBA, double& pSi, double HSBAest) const override;

  double f_DisplaceRecycl() const override;
  double f_DisplaceNoRecycl() const override;
  double f_Rinse() const override;
  double f_VelNaOH() const override;
  double f_RecycleTime() const override;
  double f_RegLevSBA_Min() const override;
  double f_RegLevSBA_Max() const override;
  double f_MaxOrgSBA() const override;
  double f_OrgSBAbrine() const override;
  double f_OrgEffic() const override;

  double f_EfficMax(double& pSi) const override;
  double f_EfficMax() const override;
  double f_EfficMin(double& pSi) const override;
  double f_EfficMin() const override;
  double f_RegLevSBA(double EffiSBA, double& pSi) const override;
  double f_RegLevSBA(double EffiSBA) const override;

  double f_MinNaOHtoSi(double TempOH) const override;
  double f_CapSBAtoSI(double TempMix, double SiO2MB) const override;

  double f_BaseCapSBA_DeALK(double regLevSBA, double Cl) const override;
  double f_BaseCapSBA_DeALK_With_OH(double regLevSBA, double Cl) const override;
  double f_BaseCapSBA_NO3(float Ratio1, float Ratio2, float Ratio3) const override;
  double f_BaseCapSBA_NO3(double regLevSBA) const override;
  double f_LeakNO3(double regLevSBA, double TempOH) const override;

  float& OrgEffic() override;
  double& CapSBAtoSI() override;
  bool DeclaresCapSBAtoSI() const override { return data_.optional.fieldCapSBAtoSI; }

  const sba::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity, writes the form-offer records and sets PriceSBA.
  SbaModel(ResinEnv env, const sba::ClassData& data);

 private:
  bool CoFlow() const { return data_.regeneration == sba::Regeneration::CoFlow; }
  // True when the level, as a 32-bit float, is at most limit g/l times the unit factor as a 32-bit float.
  bool LevelAtMost(double regLevSBA, double limit) const;
  double Capacity(double regLevSBA, double* pSi) const;
  double Level(double EffiSBA, double* pSi) const;
  double EvalBound(const sba::Bound& bound, const double* pSi) const;
  int CausticColumn() const;  // 0 cold, 1 warm, 2 hot
  double DealkalisationChloride(double Cl) const;

  const sba::ClassData& data_;
  float orgEffic_ = 0;
  double capSBAtoSI_ = 0;
};

}  // namespace plz::resins
