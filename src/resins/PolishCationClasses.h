#pragma once
// The eight cation polisher classes. Creating one sets its identity and price record and, for
// the SAC resins, writes the form-offer records.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/Codes.h"
#include "resins/PolishCationResinModel.h"

namespace plz::resins {

namespace polish {

inline constexpr std::int16_t kNoRecord = -1;  // a form-offer record the class leaves alone

struct ClassData {
  const char* className;
  const char* listEntry;  // the polishing window's SAC list entry, or nullptr
  const char* gradeResin;
  const char* nameResin;
  double priceH;                     // PriceWAC with PlantConfig.CationHForm set
  double priceNa;                    // and with it cleared
  std::int16_t sodiumOffered;        // StoWarn 69, or kNoRecord
  std::int16_t polishSodiumOffered;  // StoWarn 71, or kNoRecord
  double dpA, dpB, dpM;              // gradient exp(a * ln(v) + b) * m
  double swelling;                   // 0: from the operating capacity (the WAC polisher)
  double capacity, capTot;           // eq/m3
  double maxDp, maxDpCondensate;     // kPa outside and in condensate polishing
  double bvh;                        // BV/h
  double backWash;                   // m/h
  bool wac;
};

}  // namespace polish

class PolishCationModel : public PolishCationResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_Swelling() const override;
  double f_Rinse() const override;
  double f_CapTot() const override;
  double f_InertDepth(double VesselDia) const override;

  double f_DpMB(double VeloPoLish) const override;
  double f_Displct() const override;
  double f_Cap_PoLish() const override;
  double f_MaxDpMB() const override;
  double f_Bvh_PoLish() const override;
  double f_RegLevSAC_PoLish() const override;
  double f_RegLevSAC_Min() const override;
  double f_RegLevSAC_Max() const override;
  double f_BackWashMB() const override;
  double f_VelHOH() const override;

  const polish::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity, writes the form-offer records and sets PriceWAC.
  PolishCationModel(ResinEnv env, const polish::ClassData& data);

 private:
  bool Hcl() const { return State().PlantConfig.AcidType == core::acid::Hcl; }

  const polish::ClassData& data_;
};

#define PLZ_POLISH_CLASS(Name)                  \
  class Name final : public PolishCationModel { \
   public:                                      \
    explicit Name(ResinEnv env);                \
  };

PLZ_POLISH_CLASS(OrvK1pOLish)
PLZ_POLISH_CLASS(OrvK2Polish)
PLZ_POLISH_CLASS(OrvKMpoLish)
PLZ_POLISH_CLASS(TKG1poLish)
PLZ_POLISH_CLASS(TKG2polish)
PLZ_POLISH_CLASS(Pel710KpoLish)
PLZ_POLISH_CLASS(Pel640Kpolish)
PLZ_POLISH_CLASS(TWK4poLish)

#undef PLZ_POLISH_CLASS

// The class names in catalogue order.
std::span<const std::string_view> PolishCationClassNames();

// The SAC polisher that the polishing window's SAC list entry chooses ("Orvane K1" ->
// "OrvK1pOLish"); empty for any other entry.
std::string_view PolishCationClassForEntry(std::string_view listEntry);

// Creates the polisher class of that name; nullptr for a name that is no polisher class.
std::unique_ptr<PolishCationResinModel> CreatePolishCationModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
