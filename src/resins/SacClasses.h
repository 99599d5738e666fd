#pragma once
// The fourteen SAC resin classes of demineralisation: seven for co-flow regeneration (CFR) and
// seven for counter-flow regeneration (RFR). Creating one sets its identity and price record and
// writes its form-offer records.
#include <memory>
#include <span>
#include <string_view>

#include "resins/SacModel.h"

namespace plz::resins {

#define PLZ_SAC_CLASS(Name)            \
  class Name final : public SacModel { \
   public:                             \
    explicit Name(ResinEnv env);       \
  };

PLZ_SAC_CLASS(OrvK1CFR)
PLZ_SAC_CLASS(OrvK2CFR)
PLZ_SAC_CLASS(OrvKMCFR)
PLZ_SAC_CLASS(TKG1CFR)
PLZ_SAC_CLASS(TKG2CFR)
PLZ_SAC_CLASS(Pel710KCFR)
PLZ_SAC_CLASS(Pel640KCFr)
PLZ_SAC_CLASS(OrvK1RFR)
PLZ_SAC_CLASS(OrvK2RFR)
PLZ_SAC_CLASS(OrvKMRFR)
PLZ_SAC_CLASS(TKG1RFR)
PLZ_SAC_CLASS(TKG2RFR)
PLZ_SAC_CLASS(PelK660RFR)

#undef PLZ_SAC_CLASS

// Declares one field more than its sisters.
class Pel710KRFR final : public SacModel {
 public:
  explicit Pel710KRFR(ResinEnv env);
  double KBvH = 0;
};

// The class names in catalogue order, co-flow classes first.
std::span<const std::string_view> SacClassNames();

// Creates the SAC class of that name; nullptr for a name that is no SAC class.
std::unique_ptr<SacResinModel> CreateSacModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
