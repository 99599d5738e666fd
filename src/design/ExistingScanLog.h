#pragma once
// The scan logs of the duo-bed trains on given vessels: "OptimCat.txt" with 14-line blocks and
// "OptimAn.txt" with 17-line blocks, in the start folder, written through the shared
// OptimisationLogFile (saved atomically when closed). A block per scan step; "OPTIM", the block of
// the chosen state and "ENDREG" after a scan that hands over to the assisted design, and at the
// close of the anion log. Writing never reports a failure.
#include <optional>
#include <string>
#include <vector>

namespace plz::design {

struct DesignContext;

inline constexpr int kExistingCationBlockLines = 14;
inline constexpr int kExistingAnionBlockLines = 17;

// 1 opens (empties) the log, 2 appends a block; any other step closes it: the cation log with
// "ENDREG", the anion log with "OPTIM", a block and "ENDREG".
void WriteCationScanLogExisting(DesignContext& ctx, int step);
void WriteAnionScanLogExisting(DesignContext& ctx, int step);
// "OPTIM", a block, "ENDREG" and the log closed: the optimum of a scan before the assisted design.
void LogCationOptimumExisting(DesignContext& ctx);
void LogAnionOptimumExisting(DesignContext& ctx);

// The lines of a block for the present state. The cation block also sets
// CationTrainRvp.ResinLoading for the smaller of the two throughputs.
std::vector<std::string> CationScanBlockExisting(DesignContext& ctx);
std::vector<std::string> AnionScanBlockExisting(DesignContext& ctx);

// The captions of the optimum frame read from the bytes of a log: the lines after the first
// "OPTIM" without the block's third line, each cut to 10 characters and trimmed. Reading stops at
// the end of the text or at "ENDREG"; the entries not reached stay empty (nullopt).
std::vector<std::optional<std::string>> ReadExistingOptimum(std::string bytes, int captions);

// Fill the optimum frame of the assisted window from the log in the start folder.
void ShowCationOptimumExisting(DesignContext& ctx);
void ShowAnionOptimumExisting(DesignContext& ctx);

}  // namespace plz::design
