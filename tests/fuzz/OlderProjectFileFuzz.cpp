#include "FuzzSupport.h"
#include "core/Codes.h"
#include "core/NumberText.h"
#include "projectfile/OlderProjectLayout.h"
#include "projectfile/ProjectLayout.h"

// A project file of the previous format: its structure checked in both number formats and unit
// systems; every section of a file that passed lies inside the file and the parameter blocks
// never read past their limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::projectfile;
  const std::vector<std::string> lines = SplitProjectLines(plz::fuzz::Bytes(data, size));
  for (char decimal : {'.', ','}) {
    for (bool metric : {true, false}) {
      const OlderResult r = ReadOlderProject(lines, metric, plz::core::SeparatorsFor(decimal));
      if (!r.Project) {
        if (r.Mismatch == 0 && r.Error.What.empty()) __builtin_trap();
        if (r.Mismatch == 98 && r.FormatUsed.empty()) __builtin_trap();
        continue;
      }
      const OlderProject& p = *r.Project;
      // Nothing is read past the end of the file: the project holds the file's own lines.
      if (p.Lines.size() != lines.size()) __builtin_trap();
      const Span spans[] = {p.Plating,  p.FeedWater,    p.Condensate, p.PlantParam, p.Layout,   p.WaterQuality,
                            p.PlantEnd, p.Regeneration, p.Resin,      p.Polishing,  p.Existing, p.Scavenger};
      for (const Span& s : spans) {
        if (s.First + s.Count > p.Lines.size()) __builtin_trap();
      }
      if (p.ProcessCode < plz::core::process::Demineralisation || p.ProcessCode > plz::core::process::PlatingRinse2)
        __builtin_trap();
      if (p.Parameters >= p.Lines.size() || p.BlockLimit > p.Lines.size() || p.BlockLimit < p.Parameters)
        __builtin_trap();
      if (p.SafetyFactor && *p.SafetyFactor + 4 >= p.Lines.size()) __builtin_trap();
      if (p.Plating.Present() && p.Plating.Count != 15 + 5 * static_cast<std::size_t>(p.PlatingRows)) __builtin_trap();
      (void)TextBeforeOne(p.Description);
    }
  }
  return 0;
}
