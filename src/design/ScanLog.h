#pragma once
// The optimisation logs of the duo-bed scans: "OptimCat.txt" (WAC + SAC) and "OptimAn.txt"
// (WBA + SBA) in the start folder, one block of result lines per scan step, "OPTIM" after the
// block of the 3 BV/h step, "ENDREG" at the end. One log is open at a time; the text reaches the
// disk when the log is closed, saved atomically. Writing never reports a failure.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "core/TextFile.h"

namespace plz::design {

struct DesignContext;

inline constexpr const char* kCationLogName = "OptimCat.txt";
inline constexpr const char* kAnionLogName = "OptimAn.txt";
inline constexpr int kCationBlockLines = 14;
inline constexpr int kAnionBlockLines = 21;

// A line of a number in a format pattern (a literal), after a label.
struct LogNumber {
  std::string_view Label;
  double Value = 0;
  const char* Pattern = "";
};

// The shared handle of the two logs.
class OptimisationLogFile {
 public:
  // Creates or empties the file; nothing when a log is open already.
  void Open(const std::filesystem::path& path);
  bool IsOpen() const { return writer_.has_value(); }
  void WriteLine(std::string_view line);
  // Lines of numbers, each as core::Format writes it. Their text is made when the log is saved:
  // a scan adds a block at every step, and a step repeats most numbers of the one before.
  void WriteNumbers(const core::NumberSeparators& seps, const std::vector<LogNumber>& lines);
  // Saves and closes; nothing when no log is open.
  void Close();

 private:
  struct Pending {
    std::string Text;  // a line of text, or the label of a number
    const char* Pattern = nullptr;
    double Value = 0;
    core::NumberSeparators Seps;
  };
  std::optional<core::TextFileWriter> writer_;
  std::vector<Pending> pending_;
};

// 1 open, 2 append the block of the current step, any other value "ENDREG" and close.
void WriteCationScanLog(DesignContext& ctx, int action);
void WriteAnionScanLog(DesignContext& ctx, int action);
// "ENDREG" and close, as the mode-23 end of a train loop does.
void EndScanLog(DesignContext& ctx);

// The lines of the current step, without the "OPTIM" that follows the 3 BV/h step.
std::vector<std::string> CationScanBlock(DesignContext& ctx);
std::vector<std::string> AnionScanBlock(DesignContext& ctx);

// The captions of the "Optimum" column read from the bytes of a log, each cut to 10 characters
// and trimmed; an entry the reader did not reach stays empty (nullopt). The cation reader takes
// the block after the first "OPTIM"; the anion reader goes on to a following "OPTIM" block until
// a line "ENDREG" comes. Both stop at the end of the text and at "ENDREG".
using OptimumCaptions = std::vector<std::optional<std::string>>;
OptimumCaptions ReadCationOptimum(std::string bytes);
OptimumCaptions ReadAnionOptimum(std::string bytes);

// Fill the trial window's "Optimum" column from the log in the start folder.
void ShowCationOptimum(DesignContext& ctx);
void ShowAnionOptimum(DesignContext& ctx);

}  // namespace plz::design
