#pragma once
// Small helpers the single-column designs share: number text, the parameter dialog round trip,
// the anion warning window and the pass limit of their loops.
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "design/DesignContext.h"
#include "design/DesignParameterDialog.h"

namespace plz::design {

// Highest number of passes of a design loop; reaching it keeps the last pass and sets the design
// warning StoWarn::DesignLoopNotSettled.
inline constexpr int kMaxDesignPasses = 200;

// Sets the design warning of a loop that reached its pass limit.
void NoteLoopCapReached(DesignContext& ctx);

core::NumberSeparators Separators(const DesignContext& ctx);
// The value under a display pattern ("##0.0"), in the program's separators.
std::string FormatValue(const DesignContext& ctx, double value, std::string_view pattern);
// A value rounded as its display pattern shows it, read back.
double RoundAsShown(const DesignContext& ctx, double value, std::string_view pattern);
// A box of the dialog read back; an empty box reads 0.
double BoxValue(const DesignContext& ctx, const std::string& text);

// Shows the design-parameter dialog modally; the dialog lets itself go as the program's own
// unload, as it refuses to close otherwise.
void ShowParameterDialog(DesignContext& ctx, DesignParameterDialog& dialog);

// A message that quotes the SBA's silica leakage by name ({=LeakSBA}), as "#0.000"; returns the
// answer.
std::string AskQuotingSilicaLeak(DesignContext& ctx, int message, double leakage);

// "6" is a Yes of a question box.
inline bool IsYes(const std::string& answer) { return answer == "6"; }

// The anion warning window: answered from StoRegVa.AcceptBrineWash without a window during a
// re-run with the same parameters, else shown. True when the engineer chose to correct.
bool AnswerAnionWarning(DesignContext& ctx, const AnionWarning& warning);

// Equivalent weights of the regenerants in the engineer's units.
double AcidEquivalentWeight(const DesignContext& ctx);
double CausticEquivalentWeight(const DesignContext& ctx);

}  // namespace plz::design

namespace plz::design {

// The formulas that the designs of new plants and the evaluations on given vessels share.

// Carbon dioxide reaching the anion resin behind the cation, mg/l: without a degasifier the
// alkalinity turned into CO2 plus the free CO2 of the feed, else the residual CO2.
double CarbonDioxideAfterCation(const core::DesignState& state);
// Treated-water conductivity, uS/cm, from the sodium leakage in ug/l as Na (already at least
// 24): behind an SBA the leakage as NaOH; behind a WBA alone the leakage as NaCl and the CO2
// (mg/l) that passes the WBA. The leakage is converted in place, as the model field keeps it.
double ConductivityBehindSba(double& naLeak);
double ConductivityBehindWba(double& naLeak, double co2);
// The silica leakage of an SBA behind a co-flow regenerated SAC grows with that SAC's sodium
// leakage (ug/l as NaOH): the factor on the SBA leakage; 1 without a sodium leakage.
double CoFlowSilicaLeakFactor(double sacNaLeak);
// The silica an SBA may take per run and litre of resin before its capacity is cut, and the load
// the cut aims at, g/l.
inline constexpr double kMaxSilicaLoad = 30;
inline constexpr double kCutSilicaLoad = 29.5;
// Litres of resin (in both unit systems the basis of the loads per litre) of a volume in m3 or ft3.
double ResinLitres(const core::UnitSystem& u, double volume);

}  // namespace plz::design
