#pragma once
#include <optional>

namespace plz::results {

// The figures of the reports that come from the calculation's own records (the treated-water
// estimates, the displacement through the WBA, the caustic sent to waste, the single-stage
// leakages), saved with its results so that the reports of the reopened results print them
// again. None in a file saved before they were kept: the reports then work them out as they can.
struct SavedOutletFigures {
  std::optional<double> Conductivity;  // after the cation side, at least 0.25 uS/cm
  std::optional<double> SilicaLeak;    // of the SBA model
  std::optional<double> SbaOrganics;   // mg/l as KMnO4, each at least 1
  std::optional<double> WbaOrganics;
  std::optional<double> PolishOrganics;
  // The WBA's vessel area, for the flow velocity of the displacement through it.
  std::optional<double> WbaArea;
  // The caustic sent to waste ahead of the WBA where silica could precipitate there.
  std::optional<double> ThoroughfareNaoh;
  // The leakages of the single-stage report: hardness (softening) and nitrate (nitrate removal).
  std::optional<double> HardnessLeak;
  std::optional<double> NitrateLeak;
  // An existing plant's conductivity at the end of the run and its SBA's base-form volume (as the
  // performance sheet shows it), which its reopened inputs do not bring back.
  std::optional<double> EndConductivity;
  std::optional<double> SbaBaseVolume;
  // The end-point silica as the design worked to: an existing plant's prediction takes the place
  // of the requirement, which its reopened treated-water window leaves empty, and a requirement
  // the SBA cannot reach or too close to the average is raised, which the reopened window does
  // not show. None for a new polishing line, as its end-of-run conductivity.
  std::optional<double> EndSilica;
  // Sulphuric acid in steps: the concentrations of the second and third steps (0: no such step),
  // and the SAC volume and the acid amount over which the steps' dosages share out the acid.
  std::optional<double> AcidStep2Concentration;
  std::optional<double> AcidStep3Concentration;
  std::optional<double> AcidStepSacVolume;
  std::optional<double> AcidStepBasis;
  bool operator==(const SavedOutletFigures&) const = default;
};

}  // namespace plz::results
