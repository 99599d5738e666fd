#pragma once
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/SkipLog.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"

// The outlet estimates of the layout overview: average organics after the anion side, after a
// WBA alone and after the polishing stage (mg/l as KMnO4), and the sodium at the outlet and at
// the end-point requirement (ug/l as Na). They keep their last values between clicks.
namespace plz::results {

// The sodium (ug/l) that goes with a conductivity x (uS/cm) when it is present as caustic soda;
// a calculation error for x of 0 or less.
double LeakCorrelation(double x);

class OutletEstimates {
 public:
  OutletEstimates(const core::DesignState& state, const design::DesignRecords& records, core::WorkingStores& stores,
                  core::SkipLog& skips)
      : state_(state), records_(records), stores_(stores), skips_(skips) {}

  // All estimates back to 0, as for a window built anew after a calculation.
  void Reset() {
    OutletOrganicsAnion = OutletOrganicsWba = OutletOrganicsDi = 0;
    OrganicsRetained = OrganicsFed = WbaVolumeInPlace = 0;
    OutletSodium = EndPointSodium = 0;
  }

  void CalcOutletOrganicsAnion();
  void CalcOutletOrganicsDi();  // after CalcOutletOrganicsAnion
  void CalcOutletOrganicsWba();
  // The end-point sodium from the required end-point conductivity, or from the one given.
  void CalcOutletSodium();
  void CalcOutletSodium(double endConductivity);

  // The sodium by the anion layout: from sodium chloride behind a WBA alone, else from caustic
  // soda; 0 for x of 0 or less.
  double LeakCorrelationByLayout(double x) const;
  // The expected conductivity after the cation side, uS/cm.
  double CationSideConductivity() const;
  // The carbon dioxide left at the outlet, mg/l.
  double OutletCo2() const;

  double OutletOrganicsAnion = 0;
  double OutletOrganicsWba = 0;
  double OutletOrganicsDi = 0;
  double OrganicsRetained = 0;
  double OrganicsFed = 0;
  double WbaVolumeInPlace = 0;
  double OutletSodium = 0;
  double EndPointSodium = 0;

 private:
  bool NewPlant() const { return state_.RunState.DesignType == core::design_type::NewPlant; }
  double Litres(double v) const;
  double Cubic(double q) const;
  double PolarAfterScavenger() const;
  double InstalledWba() const;
  // Steps 4 and 5 of an average: the non-polar organics pass every resin; 1 is the least.
  double Bounded(double average) const;

  const core::DesignState& state_;
  const design::DesignRecords& records_;
  core::WorkingStores& stores_;
  core::SkipLog& skips_;
};

}  // namespace plz::results
