#pragma once
// The 21 strong-base anion classes: co-flow classes (CFR) and counter-flow classes (RFR), the
// Strativ resins always counter-flow and Tarvon NM-3 always co-flow. Creating one sets its
// identity and price record and writes its form-offer records.
#include <memory>
#include <span>
#include <string_view>

#include "resins/SbaModel.h"

namespace plz::resins {

#define PLZ_SBA_CLASS(Name)            \
  class Name final : public SbaModel { \
   public:                             \
    explicit Name(ResinEnv env);       \
  };

PLZ_SBA_CLASS(OrvN1CFR)
PLZ_SBA_CLASS(OrvN1RFR)
PLZ_SBA_CLASS(OrvN2CFR)
PLZ_SBA_CLASS(OrvN2RFR)
PLZ_SBA_CLASS(OrvNLCFR)
PLZ_SBA_CLASS(OrvNLRFR)
PLZ_SBA_CLASS(OrvN7CFR)
PLZ_SBA_CLASS(OrvN7RFR)
PLZ_SBA_CLASS(OrvNMCFR)
PLZ_SBA_CLASS(OrvNMRFR)
PLZ_SBA_CLASS(Pel620NCFR)
PLZ_SBA_CLASS(Pel620NRFR)
PLZ_SBA_CLASS(PelN690RFR)
PLZ_SBA_CLASS(PelN560RFR)
PLZ_SBA_CLASS(PelNM660RFR)
PLZ_SBA_CLASS(PelN2560RFR)
PLZ_SBA_CLASS(TNG1CFR)
PLZ_SBA_CLASS(TNG1RFR)
PLZ_SBA_CLASS(TNG2CFR)
PLZ_SBA_CLASS(TNG2RFR)
PLZ_SBA_CLASS(TNM3CFR)

#undef PLZ_SBA_CLASS

// The class names in catalogue order.
std::span<const std::string_view> SbaClassNames();

// Creates the SBA class of that name; nullptr for a name that is no SBA class.
std::unique_ptr<SbaResinModel> CreateSbaModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
