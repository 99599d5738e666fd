#pragma once
// The two organic-scavenger classes. Creating one sets its identity and price record and writes
// 0 into the polishing hydroxide-form record.
#include <memory>
#include <span>
#include <string_view>

#include "resins/ScavengerResinModel.h"

namespace plz::resins {

namespace scavenger {

struct ClassData {
  const char* className;
  const char* listEntry;
  const char* gradeResin;
  const char* nameResin;
  double priceSBA;
  double c2, c1, c0;  // organics capacity c2 MyReg^2 + c1 MyReg + c0
  double capLimit;    // g/l, the capacity never above it
  double orgEffic;    // per cent
  double capTot;      // eq/m3
  double backWash;    // m/h
};

}  // namespace scavenger

class ScavengerModel : public ScavengerResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_DpSBA(double VelSBA) const override;
  double f_Swelling() const override;
  double f_MaxDpSBA() const override;
  double f_CapTot() const override;
  double f_BackWash() const override;
  double f_Displct() const override;
  double f_Rinse() const override;
  double f_VelBrine() const override;
  double f_RegLevSBA_Min() const override;
  double f_RegLevSBA_Max() const override;
  double f_BaseCapSBA(double MyReg) const override;
  double f_OrgEffic() const override;

 protected:
  ScavengerModel(ResinEnv env, const scavenger::ClassData& data);

 private:
  const scavenger::ClassData& data_;
};

#define PLZ_SCAVENGER_CLASS(Name)            \
  class Name final : public ScavengerModel { \
   public:                                   \
    explicit Name(ResinEnv env);             \
  };

PLZ_SCAVENGER_CLASS(OrvN7scav)
PLZ_SCAVENGER_CLASS(OrvNMscav)

#undef PLZ_SCAVENGER_CLASS

// The class names in catalogue order.
std::span<const std::string_view> ScavengerClassNames();

// The class that the scavenger list entry chooses ("Orvane N7" -> "OrvN7scav"); empty for any
// other entry.
std::string_view ScavengerClassForEntry(std::string_view listEntry);

// Creates the scavenger class of that name; nullptr for a name that is no scavenger class.
std::unique_ptr<ScavengerResinModel> CreateScavengerModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
