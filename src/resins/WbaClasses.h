#pragma once
// The four WBA classes. Creating one sets its identity and price record; it writes no store.
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "resins/WbaResinModel.h"

namespace plz::resins {

namespace wba {

// Which capacity model the class evaluates.
enum class CapacityModel {
  FitA,     // polynomial in CO2 and specific flow, set A
  FitB,     // the same with set B
  LogRatio  // logarithmic law in the CO2-to-load ratio, reading the running design's capacity
};

struct ClassData {
  const char* className;
  const char* listEntry;  // the resin window's WBA entry
  const char* gradeResin;
  const char* nameResin;
  double priceWBA;
  double swelling;
  double displaceRecycl, displaceNoRecycl, rinse;  // bed volumes
  double maxOrg;
  double capTot;         // eq/m3
  double backWash;       // m/h
  double recycleTime;    // minutes
  double dpA, dpB;       // gradient exp(a ln v + b)
  double compaction[3];  // c2, c1, c0 of c2 T^2 - c1 T + c0
  double velNaOH[3];     // the same, times 1.1
  bool bvhByLayout;      // 40, 45 or 60 BV/h by anion layout; else 40
  CapacityModel capacity;
};

}  // namespace wba

class WbaModel : public WbaResinModel {
 public:
  const char* ClassName() const override { return data_.className; }

  double f_DpWBA(double VelWBA) const override;
  double f_Swelling() const override;
  double f_MaxDpWBA() const override;
  double f_CapTot() const override;
  double f_InertDepth(double VesselDia) const override;
  double f_kDpWBA(double OpCapWBA) const override;
  double f_BackWash() const override;
  double f_BvHmax() const override;

  double f_BaseCapWBA(double CO2WBA, double BvhWBA) const override;
  double f_kWBA1() const override;
  double f_kWBA2() const override;
  double f_kWBA3(double CLtoFMA) const override;
  double f_kWBA4(double RegLevWBA) const override;
  double f_BaseCapWBA_New(double ServTimeWBA) const override;

  double f_MaxOrgWBA() const override;
  double f_OrgEffic() const override;

  double f_DisplaceRecycl() const override;
  double f_DisplaceNoRecycl() const override;
  double f_Rinse() const override;
  double f_ComPaction() const override;
  double f_VelNaOH() const override;
  double f_RecycleTime() const override;

  const wba::ClassData& Data() const { return data_; }

 protected:
  // Creation: sets the identity and PriceWBA.
  WbaModel(ResinEnv env, const wba::ClassData& data);

 private:
  double FitCapacity(double CO2WBA, double BvhWBA) const;
  double RatioCapacity(double CO2WBA, double BvhWBA) const;
  // The WBA operating capacity of the running design (the previous pass of its loop).
  double RunningCapacity() const;

  const wba::ClassData& data_;
  std::function<double(WbaCapacityRecord)> capacityRecord_;
};

#define PLZ_WBA_CLASS(Name)            \
  class Name final : public WbaModel { \
   public:                             \
    explicit Name(ResinEnv env);       \
  };

PLZ_WBA_CLASS(TBW2)
PLZ_WBA_CLASS(PelB560)
PLZ_WBA_CLASS(OrvB1)
PLZ_WBA_CLASS(OrvB2)

#undef PLZ_WBA_CLASS

// The class names in catalogue order.
std::span<const std::string_view> WbaClassNames();

// The class that the resin window's WBA entry chooses ("Orvane B1" -> "OrvB1"); empty for any
// other entry.
std::string_view WbaClassForEntry(std::string_view listEntry);

// Creates the WBA class of that name; nullptr for a name that is no WBA class.
std::unique_ptr<WbaResinModel> CreateWbaModel(std::string_view className, ResinEnv env);

}  // namespace plz::resins
