#pragma once
// The seven regenerable mixed-bed classes. Creating one sets its identity and price records and
// writes the two polishing form-offer records.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "core/Codes.h"
#include "resins/MixedBedResinModel.h"

namespace plz::resins {

namespace mixedbed {

// Gradient c exp(a ln v - b), v in m/h.
struct PressureLaw {
  double a, b, c;
};

// The silica capacity of a strong-base anion resin, g of SiO2 per litre of resin, for a water
// temperature in deg C (taken as 25 below 25) and a silica content in mg/l as SiO2.
double SilicaCapacity(double TempMix, double SiO2);

enum class OrganicsLaw { Gel, Macroporous };             // removal efficiency 13.333 - 0.1667 T or 36 - 0.4 T
enum class CausticCubic { CoFlow, Nm };                  // the cubic of the caustic-to-silica ratio
enum class FlowFactor { None, AsPassed, InBedVolumes };  // f_KBvH: absent, of the argument, of it in BV/h

struct ClassData {
  const char* className;
  const char* gradeResin;
  const char* nameCation;
  const char* nameAnion;
  std::int16_t sodiumOffered;     // StoWarn 71
  std::int16_t hydroxideOffered;  // StoWarn 72
  double priceH, priceNa;         // PriceSACMB with PlantConfig.PolishHForm -1, and otherwise
  double priceOh, priceCl;        // PriceSBAMB with PlantConfig.PolishOhForm -1, and otherwise
  PressureLaw dpMB, dpSAC, dpSBA;
  double swellingSAC, swellingSBA;
  double maxDp6, maxDp;                         // kPa in condensate polishing and otherwise
  double bvh;                                   // BV/h
  double backWashMB, backWashSAC, backWashSBA;  // m/h
  bool tarvonLevels;                            // the Tarvon KG-2 levels: no condensate-polishing step
  double rinse;                                 // bed volumes outside polishing layout 2
  bool readyToUseShare;                         // cation share 30 % with ready-to-use resins
  double capSAC, capSBA;                        // eq/m3
  double capSACinLeak;                          // eq/m3, 0 for none
  double maxOrg;                                // g/l as KMnO4
  OrganicsLaw organics;
  CausticCubic caustic;
  FlowFactor flowFactor;
};

}  // namespace mixedbed

class MixedBedModel : public MixedBedResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_DpMB(double VeloPoLish) const override;
  double f_DpSAC(double VeloPoLish) const override;
  double f_DpSBA(double VeloPoLish) const override;

  double f_SwellingSAC() const override;
  double f_SwellingSBA() const override;
  double f_MaxDpMB() const override;
  double f_Bvh_PoLish() const override;
  double f_BvHmax() const override;
  double f_PropSACpolish() const override;

  double f_RegLevSAC_PoLish() const override;
  double f_RegLevSBA_PoLish() const override;
  double f_RegLevSAC_Min() const override;
  double f_RegLevSAC_Max() const override;
  double f_RegLevSBA_Min() const override;
  double f_RegLevSBA_Max() const override;

  double f_BackWashMB() const override;
  double f_BackWashSBA() const override;
  double f_BackWashSAC() const override;
  double f_VelHOH() const override;
  double f_Displct() const override;
  double f_Rinse() const override;

  double f_BaseCapSAC(double RegLevSAC_PoLish) const override;
  double f_BaseCapSBA(double RegLevSBA_PoLish) const override;
  double f_CapSACinLeak() const override;
  double f_CapSBAtoSI(double TempMix, double SiO2MB) const override;
  double f_MaxOrgSBAMB() const override;
  double f_OrgEffic(double TempMix) const override;
  double f_MinNaOHtoSi(double TempOH) const override;
  double f_KBvH(float BvhSACpolish) const override;

  double f_kSAC1(double pNa) const override;
  double f_kSAC2(double pAlk) const override;
  double f_kSBA1(double pCO2) const override;
  double f_kSBA2(double pCl) const override;
  double f_kSBA3(double pNO3) const override;
  double f_kSBA4(double pSi) const override;

  const mixedbed::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity, writes the form-offer records and sets the price records.
  MixedBedModel(ResinEnv env, const mixedbed::ClassData& data);

 private:
  double Gradient(const mixedbed::PressureLaw& law, double VeloPoLish) const;
  bool Hcl() const { return State().PlantConfig.AcidType == core::acid::Hcl; }
  bool SeparateVessels() const { return State().PlantConfig.PolishLayout == core::polish_layout::SacSba; }
  // The metric or the US figure of a recommended level.
  double ByUnitSystem(double metric, double us) const;

  const mixedbed::ClassData& data_;
  std::function<double()> anionLoad_;
};

#define PLZ_MIXED_BED_CLASS(Name)           \
  class Name final : public MixedBedModel { \
   public:                                  \
    explicit Name(ResinEnv env);            \
  };

PLZ_MIXED_BED_CLASS(MBGelOrv08)
PLZ_MIXED_BED_CLASS(MBGelOrv10)
PLZ_MIXED_BED_CLASS(MBGel10mpOrv)
PLZ_MIXED_BED_CLASS(MBmpOrvan)
PLZ_MIXED_BED_CLASS(MBGel10)
PLZ_MIXED_BED_CLASS(MBGelPel10)
PLZ_MIXED_BED_CLASS(MBGelPel12)

#undef PLZ_MIXED_BED_CLASS

// The class names in the order of the polishing window's cation list.
std::span<const std::string_view> MixedBedClassNames();

// Creates the mixed-bed class of that name; nullptr for a name that is no regenerable mixed bed.
std::unique_ptr<MixedBedResinModel> CreateMixedBedModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
