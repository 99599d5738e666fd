#pragma once
// The per-pass decisions with which the duo-bed trains choose the specific flow through the weak
// resin: one step of the automatic scan (modes 3, 33, 23 and a stored 0) and one assisted trial
// (mode 2) in the trial window, for each train.
#include "design/DesignContext.h"

namespace plz::design {

void StepCationAutoScan(DesignContext& ctx);
void StepAnionAutoScan(DesignContext& ctx);
void StepCationManualOptim(DesignContext& ctx);
void StepAnionManualOptim(DesignContext& ctx);

// Column 6 of the trial tables emptied (the rows the engineer's trial fills).
void ClearCationOptimColumn(DesignContext& ctx);
void ClearAnionOptimColumn(DesignContext& ctx);

// The progress box of a specific flow: 0..10 for 55, 50, ..., 10, 3 BV/h; -1 between the marks.
int ProgressBoxOf(double flow, float specificFlowFactor);

}  // namespace plz::design
