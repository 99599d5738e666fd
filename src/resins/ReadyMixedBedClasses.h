#pragma once
// The two ready-to-use mixed-bed classes. Creating one sets its identity and price record; it
// writes no store.
#include <memory>
#include <span>
#include <string_view>

#include "resins/ReadyMixedBedResinModel.h"

namespace plz::resins {

namespace readymb {

struct ClassData {
  const char* className;
  const char* listEntry;  // the ready-to-use list entry
  const char* gradeResin;
  const char* nameResin;
  double priceMB;
  double dpA, dpB;     // gradient exp(a ln v - b)
  double bvh;          // BV/h
  double cationShare;  // per cent
  double capSAC;       // eq/m3
  double bvhMax;       // BV/h
  // The component classes of a working mixed bed with this resin.
  const char* sacComponent;
  const char* sbaComponent;
};

}  // namespace readymb

class ReadyMixedBedModel : public ReadyMixedBedResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_DpMB(double VeloPoLish) const override;
  double f_SwellingSAC() const override;
  double f_SwellingSBA() const override;
  double f_MaxDpMB() const override;
  double f_Bvh_PoLish() const override;
  double f_BvHmax() const override;
  double f_PropSACpolish() const override;
  double f_BaseCapSBA(double RegLevSBA_PoLish) const override;
  double f_BaseCapSAC(double RegLevSAC_PoLish) const override;
  double f_CapSBAtoSI(double TempMix, double SiO2MB) const override;
  double f_MaxOrgSBAMB() const override;
  double f_OrgEffic(double TempMix) const override;

  const readymb::ClassData& Data() const { return data_; }

 protected:
  ReadyMixedBedModel(ResinEnv env, const readymb::ClassData& data);

 private:
  const readymb::ClassData& data_;
};

#define PLZ_READY_MB_CLASS(Name)                 \
  class Name final : public ReadyMixedBedModel { \
   public:                                       \
    explicit Name(ResinEnv env);                 \
  };

PLZ_READY_MB_CLASS(MBOrvMZ)
PLZ_READY_MB_CLASS(MBX5)

#undef PLZ_READY_MB_CLASS

// The class names in catalogue order.
std::span<const std::string_view> ReadyMixedBedClassNames();

// The class that the ready-to-use list entry chooses ("Orvane MZ" -> "MBOrvMZ"); empty for any
// other entry.
std::string_view ReadyMixedBedClassForEntry(std::string_view listEntry);

// Creates the ready-to-use class of that name; nullptr for a name that is no such class.
std::unique_ptr<ReadyMixedBedResinModel> CreateReadyMixedBedModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
