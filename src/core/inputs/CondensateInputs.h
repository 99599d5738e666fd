#pragma once
#include <string>
#include <vector>

#include "core/InputSections.h"
#include "core/NumberText.h"

namespace plz::core {

// The condensate analysis window as the engineer filled it: the analysis boxes, the pH-control
// chemicals' load and each chemical's concentration, the chemical named for the load.
struct CondensateInputs {
  std::string Ph;
  std::string TempC;
  std::string TempF;
  std::string Conductivity;  // µS/cm
  std::string Tds;           // as NaCl
  std::string ChemicalLoad;  // the chemicals' cation load, as the analysis holds it
  std::string Silica;
  std::string Cations;  // without the TDS
  std::string Anions;
  std::string Crud;  // as Fe
  std::string Hydrazine;
  std::string TotalCations;
  std::string TotalAnions;
  std::string CoolingWaterTds;
  std::string LeakFlow;
  std::string LeakTds;  // the average in-leakage TDS, in place of the two above
  // The chemicals panel: the cation and anion loads of all chemicals added.
  std::string ChemicalCations;
  std::string ChemicalAnions;
  std::vector<std::string> Concentrations;  // mg/l, one per chemical of the list
  std::string Chemical;                     // the chemical named beside the load
  std::string ChemicalUnit;
  // Whether boxes 3 to 10 and their captions all take typing; a put with it set opens them.
  bool AllBoxesOpen = false;
};

// The analysis boxes by their number in the window (0 to 15).
inline constexpr std::string CondensateInputs::*kCondensateAnalysis[] = {
    &CondensateInputs::Ph,          &CondensateInputs::TempC,
    &CondensateInputs::TempF,       &CondensateInputs::Conductivity,
    &CondensateInputs::Tds,         &CondensateInputs::ChemicalLoad,
    &CondensateInputs::Silica,      &CondensateInputs::Cations,
    &CondensateInputs::Anions,      &CondensateInputs::Crud,
    &CondensateInputs::Hydrazine,   &CondensateInputs::TotalCations,
    &CondensateInputs::TotalAnions, &CondensateInputs::CoolingWaterTds,
    &CondensateInputs::LeakFlow,    &CondensateInputs::LeakTds};

// The record as the window's section of the working snapshot holds it: the chemical and its
// unit, the analysis, the count of rows and the rows, the panel's four figures. A line missing
// reads as an empty box; a count beyond the lines that follow ends with the section.
inline CondensateInputs HeldCondensate(SnapshotReader in, const NumberSeparators& seps) {
  auto line = [&] { return in.Next().value_or(""); };
  CondensateInputs c;
  c.Chemical = line();
  c.ChemicalUnit = line();
  for (std::string CondensateInputs::*field : kCondensateAnalysis) c.*field = line();
  const double rows = ParseNumber(line(), seps);
  for (int r = 0; r < rows && !in.AtEnd() && r < 1000; ++r) c.Concentrations.push_back(line());
  line();  // the figures of the chemical selected in the panel
  line();
  c.ChemicalCations = line();
  c.ChemicalAnions = line();
  return c;
}

// The analysis box shows the chemicals' cation load once a project is read.
inline void TakeChemicalLoad(CondensateInputs& c) { c.ChemicalLoad = c.ChemicalCations; }

}  // namespace plz::core
