#pragma once
// The three UPW mixed-bed classes. Creating one sets its identity; it has no price record and
// writes no store.
#include <memory>
#include <span>
#include <string_view>

#include "resins/UpwMixedBedResinModel.h"

namespace plz::resins {

namespace upw {

struct ClassData {
  const char* className;
  const char* listEntry;  // the plant window's UPW list entry
  const char* nameResin;
  double dpA, dpB;  // gradient exp(a ln v - b)
  double bvh;       // BV/h
};

}  // namespace upw

class UpwMixedBedModel : public UpwMixedBedResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_DpMB(double VeloPoLish) const override;
  double f_MaxDpMB() const override;
  double f_Bvh_PoLish() const override;
  double f_BvHmax() const override;
  double f_CapSBAtoSI(double TempCelsius, double SiO2) const override;

 protected:
  UpwMixedBedModel(ResinEnv env, const upw::ClassData& data);

 private:
  const upw::ClassData& data_;
};

#define PLZ_UPW_CLASS(Name)                    \
  class Name final : public UpwMixedBedModel { \
   public:                                     \
    explicit Name(ResinEnv env);               \
  };

PLZ_UPW_CLASS(PelMZ3UPW)
PLZ_UPW_CLASS(PelMZ600UPW)
PLZ_UPW_CLASS(PelMZ480UPW)

#undef PLZ_UPW_CLASS

// The class names in the order of the plant window's UPW list.
std::span<const std::string_view> UpwMixedBedClassNames();

// The class that the UPW list entry chooses; empty for any other entry.
std::string_view UpwMixedBedClassForEntry(std::string_view listEntry);

// Creates the UPW class of that name; nullptr for a name that is no UPW class.
std::unique_ptr<UpwMixedBedResinModel> CreateUpwMixedBedModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
