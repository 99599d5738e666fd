#pragma once
// The calculation dispatchers: which unit designs run for the process and layout codes, in which
// order, and the stages after them. They compute nothing themselves but the ionic-load check of
// the anion train; every stage keeps its results in its own record and in the stores.
#include "design/DesignContext.h"
#include "design/DesignSteps.h"

namespace plz::design {

// The lowest ionic load per run of an anion train, meq/l x h.
inline constexpr double kMinAnionLoadPerRun = 33;
// The highest time between regenerations the check proposes (the range of a 16-bit count of hours).
inline constexpr double kMaxProposedRunTime = 32767;

// Whether the unit designs run, from the custom changes waiting for the re-run.
bool UnitDesignsRun(const core::DesignState& state);

// The anion load rate of the train, meq/l: strong anions, silica and residual carbon dioxide.
double AnionLoadRate(const core::DesignState& state);
// The time between regenerations that gives the lowest ionic load per run at load rate L,
// rounded up to a whole hour and at least one hour above the current one; 0 for no load.
double CorrectedRunTime(double loadRate, double runTime);
// The ionic-load check of the anion train (message 61); a zero load is not checked.
void CheckAnionIonicLoad(DesignContext& ctx);

void DispatchNewDesignCalc(DesignContext& ctx, const DesignSteps& steps);
void DispatchExistingPlantCalc(DesignContext& ctx, const DesignSteps& steps);

// log10 x as ln x / ln 10; CalcError for x <= 0.
double CalcLog10(double x);
// pH of a caustic leakage x in micrograms per litre as NaOH: log10(x / 40 000 000) + 14.
double CalcPhFromCausticLeakage(double x);

}  // namespace plz::design
