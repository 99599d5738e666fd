#pragma once
#include <string>

#include "core/InputSections.h"
#include "core/NumberText.h"

namespace plz::core {

// The treated-water requirements window as the engineer filled it: each box's text, each check
// box's value (0, 1 or 2). The rows are named for demineralisation; the softeners keep their
// hardness in the conductivity rows.
struct QualityInputs {
  // Requirements page: the average and end-point values, each in its other units beside it.
  std::string AvgConductivity;  // µS/cm
  std::string AvgSodium;        // µg/l
  std::string EndConductivity;
  std::string EndSodium;
  std::string AvgSilica;  // mg/l
  std::string AvgSilicaPpb;
  std::string EndSilica;
  std::string EndSilicaPpb;
  std::string AvgSodiumPpm;  // mg/l
  std::string OrganicsKmno4;
  std::string EndSodiumPpm;
  std::string OrganicsO2;
  int PredictQuality = 0;
  int PolishAtConductivityBreak = 0;
  int CondensateToDi = 0;
  // Polishing page: the DI water, the polishing stage, its required quality, the condensate.
  std::string DiFlow;
  std::string DiTempC;
  std::string DiTempF;
  std::string PolishingUnits;
  std::string PolishFlow;
  std::string PolishTempC;
  std::string PolishTempF;
  std::string PolishConductivity;
  std::string PolishSilica;
  std::string CondensateFlow;
  std::string CondensatePh;
  std::string CondensateTempC;
  std::string CondensateTempF;
  std::string CondensateAcidConductivity;
  std::string CondensateAmmonia;
  std::string CondensateIron;
  std::string CondensateSilica;
  std::string HighestCondensateTemp;  // hidden: what keeps the mixed feed at 60 °C
  int RemoveSilicaLeak = 0;
};

// The requirement boxes in the order the window, the snapshot and the project file take them:
// each row's conductivity or silica and its other units, then the sodium in mg/l and the organics.
inline constexpr std::string QualityInputs::*kQualityRequirements[] = {
    &QualityInputs::AvgConductivity, &QualityInputs::AvgSodium,    &QualityInputs::EndConductivity,
    &QualityInputs::EndSodium,       &QualityInputs::AvgSilica,    &QualityInputs::AvgSilicaPpb,
    &QualityInputs::EndSilica,       &QualityInputs::EndSilicaPpb, &QualityInputs::AvgSodiumPpm,
    &QualityInputs::OrganicsKmno4,   &QualityInputs::EndSodiumPpm, &QualityInputs::OrganicsO2};

// The polishing page's boxes by their number on the page (0 to 17).
inline constexpr std::string QualityInputs::*kQualityPolishing[] = {&QualityInputs::DiFlow,
                                                                    &QualityInputs::DiTempC,
                                                                    &QualityInputs::DiTempF,
                                                                    &QualityInputs::PolishingUnits,
                                                                    &QualityInputs::PolishFlow,
                                                                    &QualityInputs::PolishTempC,
                                                                    &QualityInputs::PolishTempF,
                                                                    &QualityInputs::PolishConductivity,
                                                                    &QualityInputs::PolishSilica,
                                                                    &QualityInputs::CondensateFlow,
                                                                    &QualityInputs::CondensatePh,
                                                                    &QualityInputs::CondensateTempC,
                                                                    &QualityInputs::CondensateTempF,
                                                                    &QualityInputs::CondensateAcidConductivity,
                                                                    &QualityInputs::CondensateAmmonia,
                                                                    &QualityInputs::CondensateIron,
                                                                    &QualityInputs::CondensateSilica,
                                                                    &QualityInputs::HighestCondensateTemp};

// The record as the window's section of the working snapshot holds it; a line missing reads as
// an empty box, a check box as 0.
inline QualityInputs HeldQuality(SnapshotReader in) {
  auto line = [&] { return in.Next().value_or(""); };
  auto check = [&] {
    const std::string t = line();
    return t == "1" ? 1 : (t == "2" ? 2 : 0);
  };
  QualityInputs q;
  for (std::string QualityInputs::*field : kQualityRequirements) q.*field = line();
  q.PredictQuality = check();
  q.PolishAtConductivityBreak = check();
  q.CondensateToDi = check();
  for (std::string QualityInputs::*field : kQualityPolishing) q.*field = line();
  q.RemoveSilicaLeak = check();
  return q;
}

// The number of polishing lines of DI-water polishing, as the plant input takes it.
inline double PolishingLines(const QualityInputs& q, const NumberSeparators& seps) {
  return ParseNumber(q.PolishingUnits, seps);
}

}  // namespace plz::core
