#pragma once
// Small helpers the single-column designs share: number text, the parameter dialog round trip,
// the anion warning window and the pass limit of their loops.
#include <string>
#include <string_view>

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

// Shows the design-parameter dialog modally and then lets it go with RunState.ProgramUnload set
// around the unload, as the dialog refuses to close otherwise.
void ShowParameterDialog(DesignContext& ctx, DesignParameterDialog& dialog);

// "6" is a Yes of a question box.
inline bool IsYes(const std::string& answer) { return answer == "6"; }

// The anion warning window: answered from StoRegVa.AcceptBrineWash without a window during a
// re-run with the same parameters, else shown. True when the engineer chose to correct.
bool AnswerAnionWarning(DesignContext& ctx, const AnionWarning& warning);

// Equivalent weights of the regenerants in the engineer's units.
double AcidEquivalentWeight(const DesignContext& ctx);
double CausticEquivalentWeight(const DesignContext& ctx);

}  // namespace plz::design
